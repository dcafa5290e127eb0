// The simplified method on a whole wall: a basement wall's verdict by the
// basement rule (EN 1996-3 4.5), the floors' absent sides, and the clamping
// of the effective height (EN 1996-1-1 5.5.1.2) where no floor bears on the
// top of the wall.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "c1_murvex.h"
#include "wall_calc_fixture.h"

using namespace Murvex;

namespace {

const std::string kNo = "Vereinfachtes Verfahren ist nicht erlaubt, da";

// Annex code 1, a 24 cm wall 2.5 m high and 1 m long in the lowest storey,
// cross walls 10 m apart; a floor on the left of the top node (slab 20 cm,
// no load of its own) and none below; fill 2.0 m of soil of 19 kN/m³.
// Solid masonry fk 6.0 N/mm², 18 kN/m³, plaster 0.2 kN/m² a face.
struct BasementWall {
  const WallVariant* variant = &MurvexGVariant::kWall;
  int annex = 1;
  SGeom geom = wallcalc::Geom(2.5, 24.0, 1.0);
  SFloor top{};
  SFloor bottom{};
  bool bBottom = false;
  SMate mate = wallcalc::Mate();
  wallcalc::Records rec;
  SResult summary;
  std::unique_ptr<C1Murvex> wall;

  BasementWall() {
    top.bLeft = 1;
    top.dSpanLeft = 5.0, top.dSlabLeft = 20.0, top.dWidthLeft = 1.0;
    top.iForm = 1;
    rec.checks = {1, 1, 1, 1};
    rec.system.iEdges = 4;
    rec.system.dL = 10.0;
    rec.system.dOverlap = 12.5;
    rec.data.iEarth = 1;
    rec.data.dFillHeight = 2.0;
    rec.data.dSoilWeight = 19.0;
    rec.data.dEarthCoeff = 0.33;
  }

  C1Murvex& Open() {
    wall = std::make_unique<C1Murvex>(*variant, "EC", annex, 1.5, 1.3, 1.0);
    for (int row = 0; row < 3; ++row) wall->SetGeom(row, &geom);
    wall->SetFloor(0, &top);
    if (bBottom) wall->SetFloor(2, &bottom);
    wall->SetMate(0, &mate);
    return *wall;
  }

  int Calc(int m2 = 0, int m3 = 2, int m4 = 1) {
    Open();
    summary.Init();
    ResultSummary sink(summary);
    return wall->CalcWall(0, m2, m3, m4, rec.checks, rec.fire, rec.factors, rec.data, 3000.0,
                          3000.0, rec.system, sink);
  }

  std::string Simple(int m3 = 2) {
    std::string text;
    wall->CheckModeSimple(0, 0, m3, 0, rec.system, text);
    return text;
  }
};

// EN 1996-3 4.5 (4.10), (4.11) per metre of wall: hs = 2.5 − (20 + 0)/200 =
// 2.4 m; β = 20 (cross walls 10 m ≥ 2·hs apart); nmin = 19·2.4·2.0²/(20·0.24)
// = 38.0 kN/m; fd = 0.85·6.0/1.5 = 3.4 N/mm², nmax = 0.24·3400/3 = 272.0 kN/m.
// The wall's own weight alone (2.3 m between the slabs: 2.3·(18·0.24 + 2·0.2)
// = 10.856 kN) gives at half the fill height, 0.4 of the storey from the
// base, 0.6·10.856 = 6.5136 kN with γG 1.0: 38.0/6.5136 = 5.834, the wall
// fails.  With 1,200 kN/m from above, γG 1.35: n = 1620 + 1.35·6.5136 =
// 1628.79 kN/m over 272.0: 5.988.
TEST(BasementWallVerdict, FailsWithItsUtilisation) {
  for (const WallVariant* variant : {&MurvexGVariant::kWall, &MurvexVariant::kWall}) {
    BasementWall w;
    w.variant = variant;
    ASSERT_EQ(w.Calc(), 1);
    EXPECT_EQ(w.summary.iBasementStatus, 0);
    EXPECT_NEAR(w.summary.NBasementMin, 38.0, 1e-9);
    EXPECT_NEAR(w.summary.NBasementMax, 272.0, 1e-9);
    EXPECT_NEAR(w.summary.utlf, 38.0 / 6.5136, 1e-9);
    EXPECT_NEAR(w.summary.Nf, 6.5136, 1e-9);
    EXPECT_EQ(w.Simple(), kNo + " Auflast der Kellerwand < min N");

    w.top.dNG = 1200.0;
    ASSERT_EQ(w.Calc(), 1);
    EXPECT_NEAR(w.summary.Nf, 1620.0 + 1.35 * 6.5136, 1e-9);
    EXPECT_NEAR(w.summary.utlf, (1620.0 + 1.35 * 6.5136) / 272.0, 1e-9);
    EXPECT_EQ(w.Simple(), kNo + " Auflast der Kellerwand > t*b*fd/3");

    // 100 kN/m from above: 100 + 6.51 ≥ 38.0 and 135 + 8.79 ≤ 272.0.
    w.top.dNG = 100.0;
    ASSERT_EQ(w.Calc(), 1);
    EXPECT_NEAR(w.summary.utlf, (135.0 + 1.35 * 6.5136) / 272.0, 1e-9);
    EXPECT_EQ(w.Simple(), "");

    // m4 = 0 runs no basement rule: the simplified method then shows nothing
    // of the earth pressure.
    ASSERT_EQ(w.Calc(0, 2, 0), 1);
    EXPECT_EQ(w.summary.iBasementStatus, 3);
    EXPECT_EQ(w.Simple(), kNo + " Kellerwand ohne Erddrucknachweis (m4 = 0)");
  }
}

// Without cross walls (two held edges, no distance) the wall arches between
// none: β = 20, not the 40 of cross walls closer than hs.  With three held
// edges the distance is that to the free edge: β = 20 too.
TEST(BasementWallVerdict, WithoutCrossWallsBetaIs20) {
  BasementWall w;
  w.top.dNG = 100.0;
  for (const auto& [edges, L] : {std::pair{2, 0.0}, {3, 2.0}, {4, 2.0}}) {
    w.rec.system.iEdges = edges, w.rec.system.dL = L;
    ASSERT_EQ(w.Calc(), 1);
    EXPECT_NEAR(w.summary.NBasementMin, edges == 4 ? 19.0 : 38.0, 1e-9) << edges;
  }
}

// A side whose flag says no floor has no slab: slabs of 16 cm on the present
// sides of both nodes, 40 cm left on the absent ones.  H 2.70 m: hs = 2.70 −
// 0.005·(16 + 16) = 2.54 m, nmin = 19·2.54·4/(20·0.24) = 40.217 kN/m (not
// the 36.42 of hs 2.30 m).  H 2.80 m: hs = 2.64 m > 2.6 m, the rule does not
// apply and the simplified method cannot show the wall.
TEST(BasementWallVerdict, AbsentSidesHaveNoSlab) {
  BasementWall w;
  w.top.dNG = 100.0;
  w.top.dSlabLeft = 16.0, w.top.dSlabRight = 40.0;
  w.bottom = w.top;
  w.bBottom = true;
  w.geom.dHeight = 2.7;
  ASSERT_EQ(w.Calc(), 1);
  EXPECT_EQ(w.summary.iBasementStatus, 0);
  EXPECT_NEAR(w.summary.NBasementMin, 19.0 * 2.54 * 4.0 / (20.0 * 0.24), 1e-9);
  w.geom.dHeight = 2.8;
  ASSERT_EQ(w.Calc(), 1);
  EXPECT_EQ(w.summary.iBasementStatus, 12);
  EXPECT_EQ(w.Simple(), kNo + " lichte Kellerwandh\xF6he > 2.6 m");
}

// The span and the live load of an absent side neither refuse the method
// (annex code 0: 9 m > 7 m, 8 kN/m² > 5 kN/m² on the right) nor reduce the
// capacity at the wall's end: annex code 1, one floor side of 5 m at the
// bottom of the wall above, Φ = min(1.6 − 5/6, 0.9·24/24) = 0.7667.
TEST(BasementWallVerdict, AbsentSidesHaveNoSpanOrLoad) {
  BasementWall w;
  w.rec.data.iEarth = 0;
  w.top.dSpanRight = 9.0, w.top.dQRight = 8.0;
  w.annex = 0;
  w.Open();
  EXPECT_EQ(w.Simple(1), "");
  w.top.dSpanRight = 12.0;
  w.annex = 1;
  ASSERT_EQ(w.Calc(0, 1), 1);
  EXPECT_NEAR(w.summary.phiu, 1.6 - 5.0 / 6.0, 1e-9);
}

// EN 1996-1-1 5.5.1.2(10): ρ2 = 0.75 for a wall restrained by floors at its
// top and bottom; a wall between others with no floor at its top node is
// not clamped there (annex code 0, full bearing, clamping switch set):
// hef = hs = 2.5 m, with the floor 0.75·(2.5 − 0.2) = 1.725 m.
TEST(BasementWallVerdict, NoClampingWithoutFloorAtTheTop) {
  BasementWall w;
  w.annex = 0;
  w.rec.data.iEarth = 0;
  w.rec.system.iEdges = 2;
  w.rec.system.bClamp = 1;
  w.top.dNG = 100.0;
  ASSERT_EQ(w.Calc(0, 1), 1);
  EXPECT_NEAR(w.summary.hef, 0.75 * 2.3, 1e-9);
  w.top.bLeft = 0;
  ASSERT_EQ(w.Calc(0, 1), 1);
  EXPECT_NEAR(w.summary.hef, 2.5, 1e-9);
}

}  // namespace
