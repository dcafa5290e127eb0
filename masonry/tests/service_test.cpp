#include <gtest/gtest.h>

#include <cstring>

#include "check_fixture.h"

using namespace Murvex;

namespace {

class Serviceability : public Murvex::testing::CheckWall {
 protected:
  static constexpr double kEd = 0.1 * 5000.0 / 1.5;  // kN/cm²
};

// e < t/3 in the characteristic combination: t = 24 cm, e = 6 cm is 0.75 of
// the admissible 8 cm.  A wall not bent in its plane keeps the edge-strain
// fields of a fresh record.
TEST_F(Serviceability, EccentricityOutOfThePlane) {
  auto wall = Wall();
  forces.Nu = 100.0, forces.Mu = 6.0;
  wall->CalcMWGebrauch(3, 0, 0, 1, 0, 0.0, forces, result);
  EXPECT_NEAR(result.t3Utl, 0.75, 1e-12);
  EXPECT_NEAR(result.t3EAdm, 8.0, 1e-12);
  EXPECT_EQ(result.t3N, 100.0);
  EXPECT_EQ(result.t3M, 6.0);
  EXPECT_EQ(result.edgeUtl, 0.0);
  EXPECT_EQ(result.edgeEAdm, 0.0);
  EXPECT_EQ(result.l3Utl, 0.0);
}

// Edge strain of a wall bent in its plane (Lw = 100 cm): with eS = 25 cm the
// compressed length is 3·(50 − 25) = 75 cm; within the kern (eS ≤ Lw/6) the
// check does not apply; without a compressed length the wall is fully
// cracked.
TEST_F(Serviceability, EdgeStrainInThePlane) {
  auto wall = Wall();
  forces.Nu = 100.0, forces.MSu = 25.0;
  wall->CalcMWGebrauch(3, 0, 0, 1, 0, 0.0, forces, result);
  const double strain = (25.0 * (2.0 * 100.0 / 75.0) / 75.0) / kEd;
  EXPECT_NEAR(result.edgeStrain, strain, 1e-12);
  EXPECT_NEAR(result.edgeUtl, strain / 0.001, 1e-9);
  EXPECT_NEAR(result.edgeEAdm, 100.0 / 6.0, 1e-12);
  EXPECT_EQ(result.edgeM, 25.0);
  EXPECT_EQ(result.edgeE, 25.0);

  forces.MSu = 15.0;
  wall->CalcMWGebrauch(3, 0, 0, 1, 0, 0.0, forces, result);
  EXPECT_EQ(result.edgeUtl, -0.001);

  for (double MSu : {50.0, 80.0}) {
    forces.MSu = MSu;
    wall->CalcMWGebrauch(3, 0, 0, 1, 0, 0.0, forces, result);
    EXPECT_EQ(result.edgeUtl, kUtilisationNotComputable) << MSu;
  }
}

// e < l/3 in the frequent combination, for walls lower than half their
// length only.
TEST_F(Serviceability, EccentricityInThePlaneOfLowWalls) {
  forces.Nu = 100.0, forces.MSu = 50.0;
  state.h = 2.4;
  for (const auto& [l, utl] : {std::pair{6.0, 50.0 / 200.0}, {4.0, -0.001}, {4.8, -0.001}}) {
    state.l = l;
    auto wall = Wall();
    result.Init();
    wall->CalcMWGebrauch(4, 0, 0, 1, 0, 0.0, forces, result);
    EXPECT_NEAR(result.l3Utl, utl, 1e-12) << l;
    EXPECT_NEAR(result.l3EAdm, 100.0 * l / 3.0, 1e-12);
    EXPECT_EQ(result.t3Utl, 0.0);  // e < t/3 is the characteristic check
  }
}

TEST_F(Serviceability, OtherSituationsAndSwitchWriteNothing) {
  forces.Nu = 100.0, forces.Mu = 6.0, forces.MSu = 25.0;
  const SResult fresh;
  auto wall = Wall();
  for (int art : {1, 2, 5, 6}) wall->CalcMWGebrauch(art, 0, 0, 1, 0, 0.0, forces, result);
  checks.iService = 0;
  auto off = Wall();
  for (int art : {3, 4}) off->CalcMWGebrauch(art, 0, 0, 1, 0, 0.0, forces, result);
  EXPECT_EQ(std::memcmp(&result, &fresh, sizeof result), 0);
}

class Basement : public Murvex::testing::CheckWall {
 protected:
  void SetUp() override {
    CheckWall::SetUp();
    mate.fk = 3.0;  // fd = 0.3/1.5 kN/cm² = 2000 kN/m²
    state.t = 30.0, state.l = 5.0, state.h = 2.5;
    sys.dL = 5.0;
    wallData.iEarth = 1, wallData.dSoilWeight = 19.0, wallData.dFillHeight = 2.0;
  }
  int Run(int m2 = 0, int m3 = 2, int m4 = 1) {
    auto wall = Wall();
    result.Init();
    const int status = wall->CalcKellerwand(0, m2, m3, m4, forces, result);
    EXPECT_EQ(status, result.iBasementStatus);
    EXPECT_EQ(result.iBasementDone, 1);
    return status;
  }
};

// EN 1996-3 (4.11)/(4.12): NEd,max ≤ t·b·fd/3, NEd,min ≥ ρe·b·h·he²/(β·t);
// fd = 2000 kN/m², t = 0.3 m, b = 5 m, h = 2.5 m: Nmax = 1000 kN; ρe = 19,
// he = 2.0 m, β = 20: Nmin = 158.33 kN.
TEST_F(Basement, AdmissibleAxialForces) {
  EXPECT_EQ(Run(), 0);
  EXPECT_NEAR(result.NBasementMax, 1000.0, 1e-9);
  EXPECT_NEAR(result.NBasementMin, 158.3333, 1e-4);
}

// β = 20 for bc ≥ 2h, 60 − 20bc/h between h and 2h, 40 below h, bc the
// distance of the cross walls; 20 whenever the units overlap by less than
// 0.4 of their height.  The limits themselves hold for the loaded wall
// length b = 5 m (DIN EN 1996-3/NA 4.5), whatever the cross walls' distance.
TEST_F(Basement, BetaByTheDistanceOfTheCrossWalls) {
  const double base = 19.0 * 2.5 * 4.0 / 0.3;  // ρe·h·he²/t
  for (const auto& [bc, beta] : {std::pair{5.0, 20.0}, {3.75, 30.0}, {2.5, 40.0}, {2.0, 40.0}}) {
    sys.dL = bc;
    EXPECT_EQ(Run(), 0);
    EXPECT_NEAR(result.NBasementMin, base * 5.0 / beta, 1e-9) << bc;
    EXPECT_NEAR(result.NBasementMax, 1000.0, 1e-9) << bc;
  }
  sys.dL = 2.0, sys.dUnitHeight = 25.0, sys.dOverlap = 9.0;
  Run();
  EXPECT_NEAR(result.NBasementMin, base * 5.0 / 20.0, 1e-9);
  sys.dOverlap = 10.0;
  Run();
  EXPECT_NEAR(result.NBasementMin, base * 5.0 / 40.0, 1e-9);
}

// DIN EN 1996-3/NA 4.5 per metre of wall: t = 0.30 m, hs = 2.5 m, he = 1.8 m,
// γe = 18 kN/m³, cross walls 3.5 m apart: β = 60 − 20·3.5/2.5 = 32,
// Nmin = 18·2.5·1.8²/(32·0.30) = 15.1875 kN/m, Nmax = 0.30·fd/3 = 200 kN/m
// with fd = 2000 kN/m².
TEST_F(Basement, LimitsPerMetreOfWall) {
  state.l = 1.0;
  sys.dL = 3.5;
  wallData.dSoilWeight = 18.0, wallData.dFillHeight = 1.8;
  EXPECT_EQ(Run(), 0);
  EXPECT_NEAR(result.NBasementMin, 15.1875, 1e-9);
  EXPECT_NEAR(result.NBasementMax, 200.0, 1e-9);
}

// The clear height takes half of the thicker slab at each node; without
// earth pressure nothing is required.
TEST_F(Basement, ClearHeightAndEarthPressureSwitch) {
  SFloor top{}, bottom{};
  top.bLeft = top.bRight = bottom.bRight = 1;
  top.dSlabLeft = 20.0, top.dSlabRight = 18.0, bottom.dSlabRight = 16.0;
  state.h = 2.68;
  auto wall = Wall();
  wall->SetFloor(0, &top);
  wall->SetFloor(2, &bottom);
  EXPECT_EQ(wall->CalcKellerwand(0, 0, 2, 1, forces, result), 0);
  EXPECT_NEAR(result.NBasementMin, 19.0 * 2.5 * 4.0 * 5.0 / (20.0 * 0.3), 1e-9);
  wallData.iEarth = 0, state.h = 2.5;
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(result.NBasementMin, 0.0);
}

// A side without floor may hold any number, a negative slab too; it must
// not lengthen the wall.  Top slab 20 cm: hs = 2.5 - 0.005·20 = 2.4 m, and a
// fill of 2.8 m > 1.15·2.4 = 2.76 m leaves the rule out (status 11), with
// the bottom's slabs 0 as with -20 cm (which would make hs 2.5 m and let the
// rule stand in for the strength checks: 2.8 < 2.875).
TEST_F(Basement, SlabsOfAbsentSidesDoNotLengthenTheWall) {
  SFloor top{}, bottom{};
  top.bLeft = 1;
  top.dSlabLeft = 20.0;
  wallData.dFillHeight = 2.8;
  for (double slab : {0.0, -20.0}) {
    bottom.dSlabLeft = bottom.dSlabRight = slab;
    auto wall = Wall();
    ASSERT_EQ(wall->SetFloor(0, &top), 1);
    ASSERT_EQ(wall->SetFloor(2, &bottom), 1);
    result.Init();
    EXPECT_EQ(wall->CalcKellerwand(0, 0, 2, 1, forces, result), 11) << slab;
  }
}

// Why the rule does not apply, in the order of the tests; the limits stay
// as a fresh record has them.
TEST_F(Basement, StatusWhenTheRuleDoesNotApply) {
  EXPECT_EQ(Run(1), 1);
  EXPECT_EQ(Run(0, 1), 2);
  EXPECT_EQ(Run(0, 2, 0), 3);
  EXPECT_EQ(result.NBasementMax, 9999.0);
  state.t = 17.5;
  EXPECT_EQ(Run(), 13);
  wallData.dFillHeight = 1.2 * 2.5;
  EXPECT_EQ(Run(), 11);  // before the thickness
  state.t = 30.0, wallData.dFillHeight = 2.0, state.h = 2.7;
  EXPECT_EQ(Run(), 12);
  state.h = 2.5, wallData.dSurchargeQ = 5.5;
  EXPECT_EQ(Run(), 14);
  EXPECT_EQ(result.NBasementMax, 9999.0);
  EXPECT_EQ(result.NBasementMin, 0.0);
  wallData.iEarth = 0;  // the surcharge counts only with earth pressure
  EXPECT_EQ(Run(), 0);
}

}  // namespace
