#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "check_fixture.h"

using namespace Murvex;

namespace {

bool Untouched(const SResult& r) {
  const SResult fresh;
  return std::memcmp(static_cast<const void*>(&r), static_cast<const void*>(&fresh), sizeof r) == 0;
}

class AxialCheck : public Murvex::testing::CheckWall {
 protected:
  static constexpr double kFd = 0.1 * 5.0 / 1.5;  // kN/cm², fk 5 N/mm², γM1 1.5
  static constexpr double kA = 2400.0;            // 100 × 24 cm²
  SFloor oneSide{};

  void SetUp() override {
    CheckWall::SetUp();
    oneSide.bLeft = 1;
  }
};

// EN 1996-1-1 (6.4)/(6.5): Φi = 1 − 2ei/t with ei = M/N + hef/450;
// t = 24 cm, hef = 2.4 m, M/N = 2.0 cm: Φ = 1 − 2·2.5333/24 = 0.7889.
// The clamped floors make hef = 0.75·hs, so the second pass shows the clear
// height: e = 2.5333 + 320/450 = 3.2444 cm is the value stored.
TEST_F(AxialCheck, GeneralMethodAtTheTop) {
  sys.bClamp = 1, sys.dBearing = 24.0;
  state.hClear = 3.2;
  auto wall = Wall();
  SFloor floors{};
  floors.bLeft = floors.bRight = 1;  // what clamps the wall at its top
  wall->SetFloor(0, &floors);
  forces.No = 100.0, forces.Mo = 2.0;
  wall->CalcMWNM(0, 0, 1, 1, 0, 0.0, forces, result);
  EXPECT_NEAR(result.phio, 0.788889, 1e-6);
  EXPECT_NEAR(result.eo, 2.0 + 240.0 / 450.0 + 320.0 / 450.0, 1e-12);
  EXPECT_NEAR(result.fdo, 10.0 * kFd, 1e-12);
  EXPECT_NEAR(result.Nrdo, 0.788889 * kA * kFd, 1e-3);
  EXPECT_NEAR(result.utlo, 100.0 / result.Nrdo, 1e-12);
  EXPECT_EQ(result.utlu, 0.0);  // the bottom is a call of its own
}

// The minimum eccentricity 0.05·t governs a small moment; annex code 1 takes
// no initial eccentricity: e = 1.2 cm in both passes, Φ = 0.9.
TEST_F(AxialCheck, MinimumAndInitialEccentricity) {
  forces.No = 100.0, forces.Mo = 0.5;
  auto wall = Wall();
  wall->CalcMWNM(0, 0, 1, 1, 0, 0.0, forces, result);
  EXPECT_NEAR(result.phio, 1.0 - 2.0 * (1.2 + 240.0 / 450.0) / 24.0, 1e-12);
  auto annex1 = Wall(1);
  annex1->CalcMWNM(0, 0, 1, 1, 0, 0.0, forces, result);
  EXPECT_NEAR(result.eo, 1.2, 1e-12);
  EXPECT_NEAR(result.phio, 0.9, 1e-12);
}

// In-plane bending at the bottom: Φ2 = 1 − 2·eS/l, eS = 10 cm on l = 1 m.
TEST_F(AxialCheck, InPlaneFactorAtTheBottom) {
  forces.Nu = 100.0, forces.Mu = 0.0, forces.MSu = 10.0;
  auto wall = Wall();
  wall->CalcMWNM(1, 0, 1, 1, 0, 0.0, forces, result);
  EXPECT_NEAR(result.eSu, 10.0, 1e-12);
  EXPECT_NEAR(result.phiSu, 0.8, 1e-12);
  EXPECT_NEAR(result.Nrdu, result.phiu * 0.8 * kA * kFd, 1e-9);
  EXPECT_EQ(result.utlo, 0.0);
}

// EN 1996-3 (4.4): floors on one side, Φ = 1.3 − lf/8 ≤ 0.85 (lf = 5 m:
// 0.675); DIN EN 1996-3/NA: Φ = 1.6 − lf/6 ≤ 0.9·a/t (0.7667), under a roof
// slab 0.333.  The top counts the floors of row 2, the bottom those of row 0.
TEST_F(AxialCheck, SimplifiedMethodAtTheEnds) {
  sys.dBearing = 24.0;
  SFloor both = oneSide;
  both.bRight = 1;
  const struct {
    int annex, place, m3, floorRow;
    const SFloor* floor;
    double phi;
  } cases[] = {
      {0, 0, 1, 2, &oneSide, 0.675},  {1, 0, 1, 2, &oneSide, 0.766667},
      {0, 1, 0, 0, &oneSide, 0.4},    {1, 1, 0, 0, &oneSide, 0.333},
      {0, 1, 1, 0, &oneSide, 0.675},  {0, 0, 1, 0, &oneSide, 1.0},  // row 0 does not count at the top
      {0, 0, 1, 2, &both, 1.0},       {9, 0, 1, 2, &oneSide, 1.0},  // unknown annex code
  };
  for (const auto& k : cases) {
    auto wall = Wall(k.annex);
    wall->SetFloor(k.floorRow, k.floor);
    forces.No = forces.Nu = 100.0;
    result.Init();
    wall->CalcMWNM(k.place, 0, 0, k.m3, 0, 5.0, forces, result);
    const double phi = k.place == 0 ? result.phio : result.phiu;
    const double NRd = k.place == 0 ? result.Nrdo : result.Nrdu;
    const double fd = 0.1 * (k.place == 0 ? result.fdo : result.fdu);
    EXPECT_NEAR(phi, k.phi, 1e-6) << k.annex << " place " << k.place << " m3 " << k.m3;
    EXPECT_NEAR(NRd, phi * kA * fd, 1e-9);
  }
  // A long span cannot drive the factor below its floor.
  auto wall = Wall();
  wall->SetFloor(2, &oneSide);
  wall->CalcMWNM(0, 0, 0, 1, 0, 20.0, forces, result);
  EXPECT_EQ(result.phio, 0.001);
}

// DIN EN 1996-3/NA, end support on one side: Φ1 = 1.6 − lf/6 ≤ 0.9·a/t for
// fk ≥ 1.8 N/mm², Φ1 = 1.6 − lf/5 ≤ 0.9·a/t for fk < 1.8 N/mm²;
// a = t = 24 cm (cap 0.9).
TEST_F(AxialCheck, SimplifiedEndSupportByTheMasonryStrength) {
  sys.dBearing = 24.0;
  const struct {
    double fk, lf, phi;
  } cases[] = {
      {5.0, 5.5, 1.6 - 5.5 / 6.0},  // 0.6833
      {1.8, 5.5, 1.6 - 5.5 / 6.0},  // the boundary belongs to the stronger branch
      {1.79, 5.5, 0.5},             // 1.6 − 5.5/5
      {1.5, 4.0, 0.8},              // 1.6 − 4/5
      {1.5, 3.0, 0.9},              // 1.0, capped at 0.9·a/t
  };
  for (const auto& k : cases) {
    mate.fk = k.fk;
    auto wall = Wall(1);
    wall->SetFloor(2, &oneSide);
    forces.No = 100.0;
    result.Init();
    wall->CalcMWNM(0, 0, 0, 1, 0, k.lf, forces, result);
    EXPECT_NEAR(result.phio, k.phi, 1e-12) << k.fk << " " << k.lf;
  }
}

// EN 1996-1-1 (6.8): φ∞ = 1.5, hef/t = 10, t = 24 cm, em = 2.0 cm:
// ek = 0.002·1.5·10·sqrt(24·2.0) = 0.2078 cm; Annex G with E = 1000 fk
// (λ = 0.31623): Φm = 0.751187 (annex code 1, DIN EN 1996-1-1/NA
// Φm = min(1.14(1 − 2emk/t) − 0.024 hef/t, 1 − 2emk/t) = 0.6903).
TEST_F(AxialCheck, GeneralMethodInTheMiddle) {
  sys.dBearing = 24.0;  // floors over the full thickness: no bearing offset
  auto wall = Wall();
  forces.Nf = 300.0, forces.Mf = 300.0 * (2.0 - 240.0 / 450.0) / 100.0;  // em = 2.0 cm
  wall->CalcPhiM(0, 1, 1, 0, 0.0, forces, result);
  EXPECT_NEAR(result.emf, 2.0 + 0.2078, 1e-4);
  EXPECT_NEAR(result.phif, 0.751187, 1e-6);
  Wall(1)->CalcPhiM(0, 1, 1, 0, 0.0, forces, result);
  EXPECT_NEAR(result.phif, 0.6903, 1e-4);
  wall->CalcPhiM(0, 1, 1, 0, 0.0, forces, result);
  EXPECT_NEAR(result.hef, 2.4, 1e-12);
  EXPECT_EQ(result.phiSimple, 1.0);
  EXPECT_EQ(result.dOne, 1.0);
  // In the plane the same rule over the wall length (l = 100 cm, hs = 240 cm):
  // emk = 0.533333 + 0.002·1.5·2.4·√(100·0.533333) = 0.585915, λ = 0.075895,
  // Φ = 0.988282·exp(−0.017831²/2) = 0.988125.
  EXPECT_NEAR(result.emSf, 0.585915, 1e-6);
  EXPECT_NEAR(result.phiSf, 0.988125, 1e-6);
  EXPECT_NEAR(result.Nrdf, result.phif * result.phiSf * kA * kFd, 1e-9);
  EXPECT_NEAR(result.utlf, 300.0 / result.Nrdf, 1e-12);

  // Floors bearing on part of the thickness put their reaction (t − a)/2
  // off the axis; here the floors carry the whole axial force.
  sys.dBearing = 20.0;
  auto offset = Wall();
  offset->SetVariantFloorReaction(300.0);
  offset->CalcPhiM(0, 1, 1, 0, 0.0, forces, result);
  const double em2 = 4.0;
  EXPECT_NEAR(result.emf, em2 + 0.002 * 1.5 * 10.0 * std::sqrt(24.0 * em2), 1e-9);
}

// EN 1996-3 (4.3): Φs = 0.85 − 0.0011(hef/t)²; hef/t = 10 gives 0.74.
TEST_F(AxialCheck, SimplifiedMethodInTheMiddle) {
  sys.dBearing = 12.0;
  forces.Nf = 100.0;
  auto wall = Wall();
  wall->CalcPhiM(0, 0, 1, 0, 0.0, forces, result);
  EXPECT_NEAR(result.phif, 0.74, 1e-12);
  EXPECT_NEAR(result.phiSimple, 0.74, 1e-12);
  EXPECT_EQ(result.phiSf, 1.0);
  EXPECT_EQ(result.emf, 0.0);
  EXPECT_NEAR(result.Nrdf, 0.74 * kA * kFd, 1e-9);
  // Annex code 1 reduces by the bearing depth: 0.85·12/24 − 0.11.
  auto annex1 = Wall(1);
  annex1->CalcPhiM(0, 0, 1, 0, 0.0, forces, result);
  EXPECT_NEAR(result.phif, 0.315, 1e-12);
  // A slender wall keeps its unbounded factor beside the bounded one.
  state.hClear = 7.2;
  auto slender = Wall();
  slender->CalcPhiM(0, 0, 1, 0, 0.0, forces, result);
  EXPECT_NEAR(result.phiSimple, 0.85 - 0.0011 * 900.0, 1e-12);
  EXPECT_EQ(result.phif, 0.001);
}

TEST_F(AxialCheck, SwitchedOffWritesNothing) {
  checks.iAxial = 0;
  auto wall = Wall();
  forces.No = forces.Nu = forces.Nf = 100.0;
  wall->CalcMWNM(0, 0, 1, 1, 0, 5.0, forces, result);
  wall->CalcMWNM(1, 0, 1, 1, 0, 5.0, forces, result);
  wall->CalcPhiM(0, 1, 1, 0, 5.0, forces, result);
  EXPECT_TRUE(Untouched(result));
}

TEST_F(AxialCheck, NeitherMethod) {
  auto wall = Wall();
  forces.No = forces.Nf = 100.0;
  wall->CalcMWNM(0, 0, 2, 1, 0, 5.0, forces, result);
  wall->CalcPhiM(0, 2, 1, 0, 5.0, forces, result);
  EXPECT_EQ(result.Nrdo, 0.0);
  EXPECT_EQ(result.utlo, 0.0);
  EXPECT_EQ(result.phio, 1.0);
  EXPECT_EQ(result.Nrdf, 0.0);
  EXPECT_EQ(result.utlf, 0.0);
  EXPECT_EQ(result.phif, 1.0);
}

// No axial force: nothing used of a finite resistance.  No resistance at all
// (a material row without strength) is not a pass.
TEST_F(AxialCheck, UtilisationWithoutForceOrResistance) {
  auto wall = Wall();
  wall->CalcMWNM(0, 0, 1, 1, 0, 0.0, forces, result);
  EXPECT_EQ(result.utlo, 0.0);
  mate.fk = 0.0;
  auto weak = Wall();
  forces.No = forces.Nf = 100.0;
  weak->CalcMWNM(0, 0, 1, 1, 0, 0.0, forces, result);
  weak->CalcPhiM(0, 0, 1, 0, 0.0, forces, result);
  EXPECT_EQ(result.utlo, kUtilisationNotComputable);
  EXPECT_EQ(result.utlf, kUtilisationNotComputable);
  EXPECT_TRUE(UtilisationFails(result.utlo));
  // Forces that are not numbers give no utilisation either.
  forces.No = forces.Nf = std::numeric_limits<double>::quiet_NaN();
  wall->CalcMWNM(0, 0, 1, 1, 0, 0.0, forces, result);
  wall->CalcPhiM(0, 1, 1, 0, 0.0, forces, result);
  EXPECT_EQ(result.utlo, kUtilisationNotComputable);
  EXPECT_EQ(result.utlf, kUtilisationNotComputable);
}

// Masonry carries no tension: an uplifted wall fails its axial checks
// instead of showing a negative utilisation.
TEST_F(AxialCheck, NetTensionFails) {
  auto wall = Wall();
  forces.No = forces.Nu = forces.Nf = -20.0;
  wall->CalcMWNM(0, 0, 1, 1, 0, 0.0, forces, result);
  wall->CalcMWNM(1, 0, 1, 1, 0, 0.0, forces, result);
  wall->CalcPhiM(0, 1, 1, 0, 0.0, forces, result);
  EXPECT_EQ(result.utlo, kUtilisationNotComputable);
  EXPECT_EQ(result.utlu, kUtilisationNotComputable);
  EXPECT_EQ(result.utlf, kUtilisationNotComputable);
  forces.No = -0.0005;  // rounding noise around zero still passes
  wall->CalcMWNM(0, 0, 1, 1, 0, 0.0, forces, result);
  EXPECT_FALSE(UtilisationFails(result.utlo));
}

TEST(Utilisation, NotANumberFails) {
  EXPECT_FALSE(UtilisationFails(1.0));
  EXPECT_FALSE(UtilisationFails(-0.001));
  EXPECT_TRUE(UtilisationFails(1.0000001));
  EXPECT_TRUE(UtilisationFails(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_TRUE(UtilisationFails(-std::numeric_limits<double>::infinity()));
  EXPECT_EQ(Utilisation(1.0, 0.0), kUtilisationNotComputable);
  EXPECT_EQ(Utilisation(0.0, 0.0), kUtilisationNotComputable);
  EXPECT_EQ(Utilisation(0.0, 5.0), 0.0);
  EXPECT_EQ(Utilisation(1.0, std::numeric_limits<double>::infinity()), kUtilisationNotComputable);
}

}  // namespace
