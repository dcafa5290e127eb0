// Effective parts of a class-4 plate.
#include <gtest/gtest.h>

#include <cmath>

#include <vector>

#include "c1_ferrant.h"
#include "plate_buckling_din.h"

namespace {

struct Split {
  std::vector<double> w;
  std::vector<bool> effective;
};

Split Divide(bool ba, bool be, const char* norm, bool coldFormed, double rho, double psi, double sa,
          double se) {
  double w[4] = {-1, -1, -1, -1};
  bool eff[4] = {};
  const int n = C1Ferrant::SplitEffectiveWidth(ba, be, norm, coldFormed, w, eff, rho, psi, sa, se);
  return {std::vector<double>(w, w + n), std::vector<bool>(eff, eff + n)};
}

void ExpectParts(const Split& s, std::vector<double> w, std::vector<bool> effective) {
  ASSERT_EQ(s.w.size(), w.size());
  for (std::size_t k = 0; k < w.size(); ++k) EXPECT_NEAR(s.w[k], w[k], 1e-4) << "part " << k;
  EXPECT_EQ(s.effective, effective);
}

// EN 1993-1-5 4.4(2): internal plate rho = (l - 0.055 (3 + psi)) / l², outstand
// (l - 0.188) / l², both 1 up to their plateau.
TEST(EffectiveWidthRho, En1993_1_5Section44) {
  using namespace Ferrant::plate;
  EXPECT_NEAR(RhoInternal(1.0, 1.0), 0.780, 1e-12);
  EXPECT_NEAR(RhoOutstand(1.0), 0.812, 1e-12);
  // b/t = 50, S355, k_sigma = 4: eps = 0.8136, lambdaBar_p = 1.0819.
  const double lambdaP = PlateSlenderness(50.0, 355.0, 4.0);
  EXPECT_NEAR(lambdaP, 1.0819, 1e-4);
  EXPECT_NEAR(RhoInternal(lambdaP, 1.0), 0.7363, 1e-4);
  // psi = -1: lambda - 0.11; plateau 0.5 + sqrt(0.085 + 0.055) = 0.8742.
  EXPECT_NEAR(RhoInternal(1.0, -1.0), 0.89, 1e-12);
  EXPECT_EQ(RhoInternal(0.673, 1.0), 1.0);
  EXPECT_EQ(RhoInternal(0.87, -1.0), 1.0);
  EXPECT_LT(RhoInternal(0.88, -1.0), 1.0);
  EXPECT_EQ(RhoOutstand(0.748), 1.0);
  EXPECT_LT(RhoOutstand(0.75), 1.0);
}

// EN 1993-1-5 Table 4.1 with rho = 0.7363 (b/t = 50, S355, k_sigma = 4 by
// 4.4(2)): psi = 1 be1 = be2 = 0.5 beff; psi = 0 be1 = 0.4 beff, be2 =
// 0.6 beff; psi = -1 bc = b/2, be1 = 0.4 beff, be2 = 0.6 beff.
TEST(SplitEffectiveWidth, InternalPlatesByTable41) {
  const double rho = 0.7363;
  ExpectParts(Divide(true, true, "EC", false, rho, 1.0, -100, -100), {0.5 * rho, 1 - rho, 0.5 * rho},
              {true, false, true});
  ExpectParts(Divide(true, true, "EC", false, rho, 0.0, -100, 0), {0.4 * rho, 1 - rho, 0.6 * rho},
              {true, false, true});
  ExpectParts(Divide(true, true, "EC", false, rho, 0.0, 0, -100), {0.6 * rho, 1 - rho, 0.4 * rho},
              {true, false, true});
  ExpectParts(Divide(true, true, "EC", false, rho, -1.0, -100, 100),
              {0.4 * rho * 0.5, (1 - rho) * 0.5, 0.6 * rho * 0.5, 0.5}, {true, false, true, true});
  ExpectParts(Divide(true, true, "EC", false, 0.9, -0.5, -100, 50), {0.24, 0.0667, 0.36, 0.3333},
              {true, false, true, true});
}

// EN 1993-1-5 Table 4.2.
TEST(SplitEffectiveWidth, OutstandsByTable42) {
  ExpectParts(Divide(true, false, "EC", false, 0.812, 1.0, -100, -100), {0.812, 0.188}, {true, false});
  ExpectParts(Divide(false, true, "EC", false, 0.812, 1.0, -100, -100), {0.188, 0.812}, {false, true});
  // Supported at a, tip compressed, psi = -1: bc = c/2.
  ExpectParts(Divide(true, false, "EC", false, 0.7, -1.0, 100, -100), {0.5, 0.35, 0.15},
              {true, true, false});
}

TEST(SplitEffectiveWidth, AiscInternalPlate) {
  // b1 = be / (3 - psi), b2 = be / 2; psi = -1: c = 0.5, gap = max(0, c - b1 - b2).
  ExpectParts(Divide(true, true, "AISC", false, 0.8, -1.0, -100, 100),
              {0.2, 0.0, 0.4, 0.5}, {true, false, true, true});
  ExpectParts(Divide(true, true, "CSA", false, 0.8, 0.5, -100, -50), {0.32, 0.2, 0.48},
              {true, false, true});
}

TEST(SplitEffectiveWidth, UnsplitAndTinyParts) {
  EXPECT_TRUE(Divide(true, true, "EC", false, 0.999, 1.0, -100, -100).w.empty());
  EXPECT_TRUE(Divide(false, false, "EC", false, 0.5, 1.0, -100, -100).w.empty());
  EXPECT_TRUE(Divide(true, true, "EC", false, 0.5, 1.0, 10, 20).w.empty());
  // Cold-formed, unreduced: the empty middle part is dropped.
  ExpectParts(Divide(true, true, "EC", true, 1.0, 1.0, -100, -100), {0.5, 0.5}, {true, true});
  // Two tiny parts side by side: the scan drops the first only.
  // (0.4 rho c = 0.01592 and (1 - rho) c = 0.0002 at c = 0.04.)
  ExpectParts(Divide(true, true, "EC", true, 0.995, -24.0, -4, 96), {0.0002, 0.02388, 0.96},
              {false, true, true});
}

TEST(SplitEffectiveWidth, RefusesBadInput) {
  double w[4];
  bool eff[4];
  EXPECT_THROW(C1Ferrant::SplitEffectiveWidth(true, true, "EC", false, w, eff, NAN, 1, -1, -1),
               Ferrant::Ferrant_ErrNo);
  EXPECT_THROW(C1Ferrant::SplitEffectiveWidth(true, true, "EC", false, w, eff, -0.2, 1, -1, -1),
               Ferrant::Ferrant_ErrNo);
  EXPECT_THROW(C1Ferrant::SplitEffectiveWidth(true, false, "EC", true, w, eff, 1.2, 1, -1, -1),
               Ferrant::Ferrant_ErrNo);
  // Not cold-formed, the plate stays whole from 0.999 on.
  EXPECT_EQ(C1Ferrant::SplitEffectiveWidth(true, true, "EC", false, w, eff, 1.2, 1, -1, -1), 0);
  EXPECT_THROW(C1Ferrant::SplitEffectiveWidth(true, true, "EC", false, nullptr, eff, 0.5, 1, -1, -1),
               Ferrant::Ferrant_ErrNo);
}

}  // namespace
