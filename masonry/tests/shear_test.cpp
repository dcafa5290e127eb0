#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "check_fixture.h"

using namespace Murvex;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct ShearOut {
  double fvkd = -1, fvltd = -1, tau = -1, utl = -1;
};

class StandAloneShear : public Murvex::testing::CheckWall {
 protected:
  ShearOut Run(C1Murvex& wall, double V, double sigma, int inPlane, double d1, double d2, double c,
               int accidental = 0, int open = 0) {
    ShearOut o;
    EXPECT_EQ(wall.CalcShear(V, sigma, accidental, inPlane, d1, d2, c, open, o.fvkd, o.fvltd, o.tau,
                             o.utl),
              1);
    return o;
  }
};

// The peak shear stress of a rectangle is 1.5 V / A (c = 1); a factor of 0
// counts as 0.9.
TEST_F(StandAloneShear, PeakStressOfTheSection) {
  auto wall = Wall();
  EXPECT_NEAR(10.0 * Run(*wall, 10.0, 0.0, 0, 100.0, 24.0, 1.0).tau, 0.0625, 1e-12);
  EXPECT_NEAR(10.0 * Run(*wall, 10.0, 0.0, 0, 100.0, 24.0, 0.0).tau, 0.069444, 1e-6);
  EXPECT_NEAR(10.0 * Run(*wall, 10.0, 0.0, 0, 100.0, 24.0, 0.005).tau, 0.069444, 1e-6);
  // A shear force acting the other way is as large.
  EXPECT_NEAR(10.0 * Run(*wall, -10.0, 0.0, 0, 100.0, 24.0, 1.0).tau, 0.0625, 1e-12);
}

// DIN EN 1996-1-1/NA (NCI zu 6.2): fvlt = 0.45 fbt sqrt(1 + σ/fbt);
// fbt = 0.1, σ = 0.05 kN/cm² gives 0.05511 kN/cm².
TEST_F(StandAloneShear, InPlaneUnitTensileRule) {
  mate.fvk0 = 1.0, mate.fbtcal = 1.0;  // kN/cm² 0.1 each
  auto wall = Wall();
  const ShearOut o = Run(*wall, 10.0, 0.05, 1, 100.0, 24.0, 1.0);
  EXPECT_NEAR(o.fvltd * 1.5, 0.055114, 1e-6);
  EXPECT_NEAR(o.fvkd * 1.5, 0.1 + 0.4 * 0.05, 1e-12);
  // The smaller of the two governs.
  EXPECT_NEAR(o.utl, o.tau / o.fvltd, 1e-12);
  // Unfilled perpend joints halve the initial shear strength; accidental
  // combinations take γM2.
  const ShearOut open = Run(*wall, 10.0, 0.05, 1, 100.0, 24.0, 1.0, 1, 1);
  EXPECT_NEAR(open.fvkd * 1.3, 0.05 + 0.02, 1e-12);
}

TEST_F(StandAloneShear, OutOfPlaneHasNoUnitTensileRule) {
  auto wall = Wall();
  const ShearOut o = Run(*wall, 10.0, 0.1, 0, 100.0, 24.0, 1.0);
  EXPECT_EQ(o.fvltd, 0.0);
  EXPECT_NEAR(o.fvkd * 1.5, 0.02 + 0.06, 1e-12);
  EXPECT_NEAR(o.utl, o.tau / o.fvkd, 1e-12);
  const ShearOut open = Run(*wall, 10.0, 0.0, 0, 100.0, 24.0, 1.0, 0, 1);
  EXPECT_NEAR(open.fvkd * 1.5, 0.667 * 0.02, 1e-12);
  // A tensile stress counts as none.
  EXPECT_NEAR(Run(*wall, 10.0, -0.5, 0, 100.0, 24.0, 1.0).fvkd * 1.5, 0.02, 1e-12);
}

// Without a tensile strength of the units the tensile rule does not govern:
// the friction rule stands alone instead of a utilisation of NaN.
TEST_F(StandAloneShear, NoUnitTensileStrength) {
  mate.fbtcal = 0.0;
  auto wall = Wall();
  const ShearOut o = Run(*wall, 10.0, 0.05, 1, 100.0, 24.0, 1.0);
  EXPECT_EQ(o.fvltd, 0.0);
  EXPECT_NEAR(o.utl, o.tau / o.fvkd, 1e-12);
}

// An unset material row has no strength and a section without area has no
// stress: the utilisation is 999, never inf or NaN.
TEST_F(StandAloneShear, NothingToComputeIsNotAPass) {
  auto unset = Wall(0, false);
  for (int inPlane : {0, 1}) {
    const ShearOut o = Run(*unset, 10.0, 0.0, inPlane, 100.0, 24.0, 1.0);
    EXPECT_EQ(o.utl, kUtilisationNotComputable);
    EXPECT_EQ(o.fvkd, 0.0);
  }

  auto wall = Wall();
  const struct {
    double V, sigma, d1, d2, c;
  } cases[] = {{10, 0, 0, 24, 1},   {10, 0, 100, 0, 1},    {10, 0, -100, 24, 1},
               {10, 0, 100, 24, -1}, {kNaN, 0, 100, 24, 1}, {10, kNaN, 100, 24, 1},
               {10, 0, 100, 24, std::numeric_limits<double>::infinity()}};
  for (const auto& k : cases) {
    const ShearOut r = Run(*wall, k.V, k.sigma, 1, k.d1, k.d2, k.c);
    EXPECT_EQ(r.utl, kUtilisationNotComputable) << k.V << " " << k.d1 << " " << k.d2 << " " << k.c;
    EXPECT_TRUE(std::isfinite(r.tau) && std::isfinite(r.fvkd) && std::isfinite(r.fvltd));
  }
}

}  // namespace
