// Characteristic internal forces of the wall, one record per load.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>
#include <string>

#include "wall_calc_fixture.h"

using namespace Murvex;
using wallcalc::Records;

namespace {

class WallLoads : public ::testing::Test {
 protected:
  std::unique_ptr<C1Murvex> wall = wallcalc::MiddleWall();
  Records rec;

  void Derive(int m3 = 1, int m4 = 0) {
    wall->SetCalcRecords(rec.checks, rec.fire, rec.factors, rec.data, rec.system);
    wallcalc::DefineActions(*wall, rec, m4);
    wall->CalcSchnittgr(0, m3, m4, 3000.0, 3000.0);
  }

  const SInternalForces* Load(const char* text) const {
    for (const SInternalForces& f : wall->Loads())
      if (std::strcmp(f.strDesc, text) == 0) return &f;
    return nullptr;
  }

  int Count(const char* text) const {
    int n = 0;
    for (const SInternalForces& f : wall->Loads()) n += std::strcmp(f.strDesc, text) == 0;
    return n;
  }

  void SetFloor(int row, const SFloor& f) { wall->SetFloor(row, &f); }
};

// Weight of masonry and plaster over the clear height: W = hs·l·(ρ·t + 2ρp).
TEST_F(WallLoads, WallWeightAndTheStateTheChecksRead) {
  SFloor top = wallcalc::Floor(5.0, 5.0, 0.0, 0.0);
  top.dSlabLeft = 18.0;
  SetFloor(0, top);
  Derive();
  const double hs = 2.75 - 0.20;
  const double W = hs * 1.0 * (18.0 * 0.24 + 2 * 0.2);
  const SInternalForces* f = Load("Wandgewicht (incl. Putz)");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->iEinw, 1);
  EXPECT_DOUBLE_EQ(f->Nu, W);
  EXPECT_DOUBLE_EQ(f->Nf, W / 2);
  EXPECT_EQ(f->No, 0.0);

  const C1Murvex::SWallState& s = wall->WallState();
  EXPECT_DOUBLE_EQ(s.h, 2.75);
  EXPECT_DOUBLE_EQ(s.hClear, hs);
  EXPECT_DOUBLE_EQ(s.t, 24.0);
  EXPECT_DOUBLE_EQ(s.l, 1.0);
  EXPECT_EQ(s.codeTop, 2);
  EXPECT_EQ(s.codeBottom, 2);
  EXPECT_DOUBLE_EQ(s.E, 3000.0 / 1.5);  // modulus over γM1
}

// Simplified form: N·e with e = min(0.05·(L1 - L2), t/300), towards the
// longer span; in a middle storey half of it at the top and half at the bottom.
TEST_F(WallLoads, SimplifiedFloorFormIsNTimesTheSpanEccentricity) {
  SetFloor(0, wallcalc::Floor(6.0, 4.0, 5.0, 3.0));
  Derive();
  const SInternalForces* f = Load("st\xE4ndige Last aus Decken");
  ASSERT_NE(f, nullptr);
  const double e = std::min(0.05 * 2.0, 0.00333 * 24.0);
  EXPECT_DOUBLE_EQ(f->No, 8.0);
  EXPECT_DOUBLE_EQ(f->Nu, 8.0);
  EXPECT_DOUBLE_EQ(f->Mo, 0.5 * 8.0 * e);
  EXPECT_DOUBLE_EQ(f->Mu, 0.5 * 8.0 * e);
  EXPECT_DOUBLE_EQ(f->Qo, 0.0);

  SetFloor(0, wallcalc::Floor(4.0, 6.0, 5.0, 3.0));
  Derive();
  EXPECT_DOUBLE_EQ(Load("st\xE4ndige Last aus Decken")->Mo, -0.5 * 8.0 * e);
}

// Lowest storey with 50 % base fixity: the bottom moment S·p·t/3 of the
// axial force S on a base that takes half the rotation.
TEST_F(WallLoads, BaseFixityOfTheLowestStorey) {
  SetFloor(0, wallcalc::Floor(5.0, 5.0, 6.0, 4.0));
  SFloor base{};
  base.dFixity = 50.0;
  SetFloor(2, base);
  Derive(2);
  EXPECT_EQ(wall->WallState().codeBottom, -50);
  const SInternalForces* weight = Load("Wandgewicht (incl. Putz)");
  const SInternalForces* floor = Load("st\xE4ndige Last aus Decken");
  ASSERT_NE(floor, nullptr);
  EXPECT_DOUBLE_EQ(floor->Mu, (weight->Nu + 10.0) * 0.5 * 0.01 * 24.0 / 3.0);
  EXPECT_DOUBLE_EQ(floor->Mo, 0.0);
}

// A floor on one side under a middle-storey wall bends the wall's foot
// (EN 1996-1-1 Annex C): members at the bottom node 0.75·EI/L with the legs
// of half the storey, 1.256727 (this wall, E 2000), 1.885091 (the wall
// below, E 3000) and 2.187 (5 m floor, 18 cm, E 30000): the foot takes
// 25 · 1.256727/5.328818 = 5.896 kNm of the fixed-end moment 8·5²/8, capped at
// the reaction 20 kN times 0.45·t: 2.16 kNm.
TEST_F(WallLoads, FloorBelowBendsTheFootOfTheWall) {
  SFloor bottom{};
  bottom.bLeft = 1;
  bottom.dSpanLeft = 5.0;
  bottom.dSlabLeft = 18.0;
  bottom.dWidthLeft = 1.0;
  bottom.dGLeft = 8.0;
  bottom.iFarEndLeft = 1;
  bottom.dE = 30000.0;
  SetFloor(2, bottom);
  Derive(1);
  const SInternalForces* f = Load("st\xE4ndige Last aus Decken");
  ASSERT_NE(f, nullptr);
  EXPECT_DOUBLE_EQ(f->Mu, -2.16);
  EXPECT_DOUBLE_EQ(f->Mo, 0.0);
  EXPECT_DOUBLE_EQ(f->Mf, -1.08);
  EXPECT_DOUBLE_EQ(f->Qu, 2.16 / 2.75);
}

TEST_F(WallLoads, TopStoreyWithAndWithoutFloorAndPinnedEnds) {
  Derive(0);
  EXPECT_EQ(wall->WallState().codeTop, 0);
  SetFloor(0, wallcalc::Floor(5.0, 0.0, 1.0, 0.0));
  Derive(0);
  EXPECT_EQ(wall->WallState().codeTop, 1);
  SGeom above = wallcalc::Geom(2.75, 24.0, 1.0);
  above.dPinned = 1.0;
  wall->SetGeom(0, &above);
  Derive(1);
  EXPECT_EQ(wall->WallState().codeTop, 1);
  EXPECT_EQ(wall->WallState().codeBottom, 1);
}

// A top-storey wall under wind is a cantilever fixed at its base:
// Mu = -q·h²/2, Qu = q·h.
TEST_F(WallLoads, WindOnACantilever) {
  rec.data.iWind = 1;
  rec.data.dVelocityPressure = 0.8;
  rec.data.dWindWidth = 1.0;
  rec.data.dPressureCoeff = 1.25;   // 1.0 kN/m
  rec.data.dSuctionCoeff = -0.5;
  Derive(0);
  const SInternalForces* p = Load("Winddruck");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->iEinw, 4);
  EXPECT_NEAR(p->Mu, -1.0 * 2.75 * 2.75 / 2, 0.01);
  EXPECT_NEAR(p->Qu, 2.75, 0.01);
  EXPECT_NEAR(p->Mo, 0.0, 0.01);
  EXPECT_EQ(p->No, 0.0);
  const SInternalForces* s = Load("Windsog");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->iEinw, 5);
  EXPECT_NEAR(s->Mu, 0.4 * 2.75 * 2.75 / 2, 0.01);
  EXPECT_DOUBLE_EQ(wall->WallData().outWindPressure, 1.0);
  EXPECT_DOUBLE_EQ(wall->WallData().outWindSuction, -0.4);
}

// Wind model 2 adds pressure and suction into one load in the sense of the
// pressure, 0.5 + |-0.3|: no load bends the wall the suction's way, as the
// suction of the two alternative loads of any other model does.
TEST_F(WallLoads, OneWindLoadUnderWindModelTwo) {
  rec.data.iWind = 1;
  rec.data.dVelocityPressure = 1.0;
  rec.data.dWindWidth = 1.0;
  rec.data.dPressureCoeff = 0.5;
  rec.data.dSuctionCoeff = -0.3;
  Derive(1, 0);
  ASSERT_NE(Load("Winddruck"), nullptr);
  ASSERT_NE(Load("Windsog"), nullptr);
  const double pressureMf = Load("Winddruck")->Mf, suctionMf = Load("Windsog")->Mf;
  EXPECT_LT(pressureMf * suctionMf, 0.0);
  Derive(1, 2);
  EXPECT_DOUBLE_EQ(wall->WallData().outWindPressure, 0.8);
  EXPECT_DOUBLE_EQ(wall->WallData().outWindSuction, 0.0);
  EXPECT_EQ(Count("Wind"), 1);
  EXPECT_EQ(Count("Windsog"), 0);
  EXPECT_EQ(Count("Winddruck"), 0);
  const SInternalForces* w = Load("Wind");
  ASSERT_NE(w, nullptr);
  EXPECT_NEAR(w->Mf, pressureMf * 0.8 / 0.5, 1e-9);
}

// Earth pressure over the full height of a wall pinned at both ends: a
// triangular load q0 at the base gives the base reaction q0·h/3, the top
// reaction q0·h/6 and the span moment q0·h²/(9·√3).
TEST_F(WallLoads, EarthPressureOnAPinnedWall) {
  SGeom above = wallcalc::Geom(2.75, 24.0, 1.0);
  above.dPinned = 1.0;
  wall->SetGeom(0, &above);
  rec.data.iEarth = 1;
  rec.data.dFillHeight = 2.75;
  rec.data.dSoilWeight = 20.0;
  rec.data.dEarthCoeff = 0.4;
  rec.data.dSurchargeQ = 5.0;
  Derive(2);
  const double h = 2.75, q0 = 20.0 * 0.4 * h;
  EXPECT_DOUBLE_EQ(wall->WallData().outEarthBaseG, q0);
  EXPECT_DOUBLE_EQ(wall->WallData().outEarthTopG, 0.0);
  EXPECT_DOUBLE_EQ(wall->WallData().outEarthTopQ, 2.0);
  const SInternalForces* g = Load("Erddruck (st\xE4ndige Lasten)");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->iEinw, 1);
  EXPECT_EQ(g->iLf, 1);  // the action number
  // End shears are taken 1 mm inside the supports.
  EXPECT_NEAR(g->Qu, q0 * h / 3 - q0 * 0.001, 0.003);
  EXPECT_NEAR(g->Qo, -q0 * h / 6, 0.003);
  EXPECT_NEAR(g->Mf, q0 * h * h / (9 * std::sqrt(3.0)), 0.01);
  // The live surcharge: a uniform 2 kN/m, span moment q·h²/8.
  const SInternalForces* q = Load("Erddruck (Nutzlasten)");
  ASSERT_NE(q, nullptr);
  EXPECT_NEAR(q->Mf, 2.0 * h * h / 8, 0.001);
}

TEST_F(WallLoads, InPlaneForcesAndTheFireLoad) {
  rec.data.dInPlaneG = 10.0;
  rec.data.dInPlaneGHeight = 2.0;
  rec.data.dInPlaneWindP = 4.0;
  rec.data.dInPlaneWindPHeight = 1.0;
  rec.fire.iColumn = 3;
  Derive();
  const SInternalForces* g = Load("st\xE4ndige Last in Scheibenrichtung");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->iEinw, 1);
  EXPECT_DOUBLE_EQ(g->QSu, 10.0);
  EXPECT_DOUBLE_EQ(g->MSu, 20.0);
  EXPECT_DOUBLE_EQ(g->QSf, 10.0);
  EXPECT_DOUBLE_EQ(g->MSf, 10.0 * (2.0 - 1.375));
  const SInternalForces* w = Load("Winddruck in Scheibenrichtung");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->iEinw, 4);
  EXPECT_DOUBLE_EQ(w->QSf, 0.0);  // acting below mid-height
  const SInternalForces* fire = Load("virtuelle Last f\xFCr Brandschutz");
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->iEinw, 6);
  EXPECT_DOUBLE_EQ(fire->Nu, 0.01);
  EXPECT_TRUE(IsSet(fire->bFire));
}

TEST_F(WallLoads, LiveFloorSidesAreRegisteredOnlyWithLoad) {
  SFloor top = wallcalc::Floor(5.0, 5.0, 0.0, 0.0);
  top.dQRight = 2.0;
  SetFloor(0, top);
  Derive();
  ASSERT_EQ(Count("Nutzlast aus Decken"), 1);
  const SInternalForces* q = Load("Nutzlast aus Decken");
  EXPECT_EQ(q->iEinw, 2);
  for (const SInternalForces& f : wall->Loads()) EXPECT_NE(f.iEinw, 3) << f.strDesc;
}

TEST_F(WallLoads, AdditionalLoads) {
  const double h = 2.75;
  SLoadAdditional vertical{2, 0, 0, 0, 10.0, 0.0, 0.0, 0.5 * h, 0.0};
  SLoadAdditional line{2, 0, 1, 0, 0.0, 2.0, 2.0, 1.75, 0.0};
  ASSERT_EQ(wall->SetLoadAdditional(&vertical), 1);
  ASSERT_EQ(wall->SetLoadAdditional(&line), 1);
  SGeom above = wallcalc::Geom(h, 24.0, 1.0);
  above.dPinned = 1.0;
  wall->SetGeom(0, &above);
  Derive();
  const SInternalForces* v = Load("zus. Last 0");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->No, 0.0);
  EXPECT_EQ(v->Nf, 10.0);
  EXPECT_EQ(v->Nu, 10.0);
  // Length 0: the line load runs from 1.75 m to the top of the pinned wall;
  // the top reaction is q·c·(h - c/2)/h with c = 1.0 m loaded.
  const SInternalForces* l = Load("zus. Last 1");
  ASSERT_NE(l, nullptr);
  const double c = h - 1.75;
  EXPECT_NEAR(-l->Qo, 2.0 * c * (h - c / 2) / h, 0.01);
  EXPECT_NEAR(l->Qu, 2.0 * c - 2.0 * c * (h - c / 2) / h, 0.01);
}

// The built-in actions number after the load kinds: an additional load on
// action 3 joins the live load of the left floors, now load case 2 of the
// one imposed action 2, one on action 2 that of the right floors.
TEST_F(WallLoads, AdditionalLoadsJoinTheFloorsImposedLoad) {
  SFloor top = wallcalc::Floor(5.0, 5.0, 6.0, 6.0);
  top.dQLeft = top.dQRight = 2.0;
  SetFloor(0, top);
  const SLoadAdditional left{3, 0, 0, 0, 10.0, 0.0, 0.0, 2.75, 0.0};
  const SLoadAdditional right{2, 0, 0, 0, 10.0, 0.0, 0.0, 2.75, 0.0};
  ASSERT_EQ(wall->SetLoadAdditional(&left), 1);
  ASSERT_EQ(wall->SetLoadAdditional(&right), 1);
  Derive();
  std::vector<const SInternalForces*> floors;
  for (const SInternalForces& f : wall->Loads())
    if (std::strcmp(f.strDesc, "Nutzlast aus Decken") == 0) floors.push_back(&f);
  ASSERT_EQ(floors.size(), 2u);
  const SInternalForces* l = Load("zus. Last 0");
  const SInternalForces* r = Load("zus. Last 1");
  for (const SInternalForces* f : {floors[0], floors[1], l, r}) EXPECT_EQ(f->iEinw, 2);
  EXPECT_EQ(l->iLf, floors[0]->iLf);
  EXPECT_EQ(r->iLf, floors[1]->iLf);
  EXPECT_NE(l->iLf, r->iLf);
}

// An additional load on an action the combination object does not have
// would take part in no combination: the wall would pass without it.
TEST_F(WallLoads, AdditionalLoadOnAnUnknownActionIsRefused) {
  for (int action : {0, 9, 60}) {
    auto w = wallcalc::MiddleWall();
    SLoadAdditional load{action, 0, 0, 0, 500.0, 0.0, 0.0, 2.75, 0.0};
    ASSERT_EQ(w->SetLoadAdditional(&load), 1);
    w->SetCalcRecords(rec.checks, rec.fire, rec.factors, rec.data, rec.system);
    wallcalc::DefineActions(*w, rec, 0);
    C1Murvex::ClearError();
    EXPECT_THROW(w->CalcSchnittgr(0, 1, 0, 3000.0, 3000.0), Murvex_ErrNo) << action;
    char text[128];
    C1Murvex::GetLastError(text);
    EXPECT_STREQ(text, " in function:  C1Murvex::CalcSchnittgr");
  }
  // With the caller's load cases: an action is a load case of theirs.
  C1KombX& k = wall->GetKomb();
  for (int id = 0; id < 5; ++id) k.AddLoadCase(id, id + 1);
  const int lc[] = {0};
  const double fac[] = {1.35};
  k.AddLoadCombination(1, 1, lc, fac);
  SLoadAdditional known{2, 0, 0, 0, 500.0, 0.0, 0.0, 2.75, 0.0};
  SLoadAdditional unknown{8, 0, 0, 0, 500.0, 0.0, 0.0, 2.75, 0.0};
  ASSERT_EQ(wall->SetLoadAdditional(&known), 1);
  Derive();
  EXPECT_EQ(Load("zus. Last 0")->iLf, 2);
  ASSERT_EQ(wall->SetLoadAdditional(&unknown), 1);
  EXPECT_THROW(Derive(), Murvex_ErrNo);
}

TEST_F(WallLoads, CallerLoadCasesWithoutWindPressureAreRefused) {
  SFloor top = wallcalc::Floor(5.0, 5.0, 6.0, 4.0);
  top.dQLeft = 2.0;
  SetFloor(0, top);
  C1KombX& k = wall->GetKomb();
  k.AddLoadCase(0, 1);
  k.AddLoadCase(1, 3);
  k.AddLoadCase(2, 2);
  const int lc[] = {0, 1};
  const double fac[] = {1.35, 1.5};
  k.AddLoadCombination(1, 2, lc, fac);
  wall->SetCalcRecords(rec.checks, rec.fire, rec.factors, rec.data, rec.system);
  wallcalc::DefineActions(*wall, rec, 0);
  C1Murvex::ClearError();
  try {
    wall->CalcSchnittgr(0, 1, 0, 3000.0, 3000.0);
    FAIL() << "no error";
  } catch (Murvex_ErrNo e) {
    EXPECT_EQ(e, 12);
  }
  char text[128];
  C1Murvex::GetLastError(text);
  EXPECT_STREQ(text, " in function:  C1Murvex::CalcSchnittgr");
  // The loads up to the floors' live load were derived.
  EXPECT_EQ(Count("Wandgewicht (incl. Putz)"), 1);
  EXPECT_EQ(Count("Nutzlast aus Decken"), 1);
  EXPECT_EQ(Load("Nutzlast aus Decken")->iEinw, 2);  // load case id 1 + 1
}

// A wall without positive, finite dimensions would divide by zero.
TEST_F(WallLoads, WallWithoutDimensionsIsRefused) {
  for (const SGeom& g : {wallcalc::Geom(0.0, 24.0, 1.0), wallcalc::Geom(2.75, -1.0, 1.0),
                         wallcalc::Geom(2.75, 24.0, 0.0)}) {
    wall->SetGeom(1, &g);
    EXPECT_THROW(Derive(), Murvex_ErrNo);
    EXPECT_TRUE(wall->Loads().empty());
  }
  auto fresh = std::make_unique<C1Murvex>(MurvexGVariant::kWall, "EC", 0, 1.5, 1.3, 1.0);
  EXPECT_THROW(fresh->CalcSchnittgr(0, 1, 0, 0.0, 0.0), Murvex_ErrNo);
  wall->SetGeom(1, &static_cast<const SGeom&>(wallcalc::Geom(2.75, 24.0, 1.0)));
  EXPECT_THROW(wall->CalcSchnittgr(0, 1, 0, std::nan(""), 0.0), Murvex_ErrNo);

  // The narrower build refuses it the same way.
  wall = wallcalc::MiddleWall(MurvexVariant::kWall);
  const SGeom thin = wallcalc::Geom(2.75, 0.0, 1.0);
  wall->SetGeom(1, &thin);
  C1Murvex::ClearError();
  EXPECT_THROW(Derive(), Murvex_ErrNo);
  char text[128];
  C1Murvex::GetLastError(text);
  EXPECT_STREQ(text, " in function:  C1Murvex::CalcSchnittgr");
  EXPECT_TRUE(wall->Loads().empty());
}

// A top slab as thick as the storey leaves no clear height, which the
// in-plane shear divides by (an infinite resistance would pass any force).
TEST_F(WallLoads, WallWithoutClearHeightIsRefused) {
  SFloor top = wallcalc::Floor(5.0, 5.0, 6.0, 4.0);
  for (double slab : {275.0, 300.0}) {
    top.dSlabLeft = slab;
    SetFloor(0, top);
    C1Murvex::ClearError();
    EXPECT_THROW(Derive(), Murvex_ErrNo) << slab;
    char text[128];
    C1Murvex::GetLastError(text);
    EXPECT_STREQ(text, " in function:  C1Murvex::CalcSchnittgr");
  }
  top.dSlabLeft = 274.0;
  SetFloor(0, top);
  EXPECT_NO_THROW(Derive());
  EXPECT_NEAR(wall->WallState().hClear, 0.01, 1e-12);
}

// The narrower build: fixed actions 1 permanent, 2 live, 3 and 4 wind,
// 5 fire; in-plane forces on actions 1 to 4.
TEST(WallLoadsMurvex, FixedActionNumbers) {
  auto wall = wallcalc::MiddleWall(MurvexVariant::kWall);
  SFloor top = wallcalc::Floor(5.0, 5.0, 6.0, 4.0);
  top.dQLeft = 2.0;
  top.dQRight = 1.0;
  wall->SetFloor(0, &top);
  Records rec;
  rec.data.iWind = 1;
  rec.data.dVelocityPressure = 1.0;
  rec.data.dWindWidth = 1.0;
  rec.data.dPressureCoeff = 0.8;
  rec.data.dSuctionCoeff = -0.5;
  rec.data.dInPlaneWindS = 3.0;
  rec.data.dInPlaneWindSHeight = 2.0;
  rec.fire.iColumn = 2;
  wall->SetCalcRecords(rec.checks, rec.fire, rec.factors, rec.data, rec.system);
  wallcalc::DefineActions(*wall, rec, 0);
  wall->CalcSchnittgr(0, 1, 0, 3000.0, 3000.0);
  std::string actions;
  for (const SInternalForces& f : wall->Loads()) actions += char('0' + f.iEinw);
  // weight, floors g, live left, live right, wind pressure, suction,
  // in-plane suction, fire.
  EXPECT_EQ(actions, "11223445");
  const C1KombX& k = wall->GetKomb();
  const auto& loads = wall->Loads();
  EXPECT_EQ(k.GetLastfallRec(loads[2].iLf)->sub, 1);
  EXPECT_EQ(k.GetLastfallRec(loads[3].iLf)->sub, 2);
}

}  // namespace
