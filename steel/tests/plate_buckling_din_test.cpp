// Plate and web shear buckling formulas.
#include "plate_buckling_din.h"
#include "steel_ksigma.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Ferrant::plate;

TEST(DinPlateBuckling, ReductionFactorsOfTable1) {
  // DIN 18800-3 Table 1: internal plate kappa = c (1/l - 0.22/l²), c =
  // 1.25 - 0.25 psi <= 1.25; three-sided support 1 / (l² + 0.51); the
  // outstands of I-sections take 0.7 / l only where it is smaller, which
  // is only between l = 0.700 and 0.729 (by at most 0.03 %): at l = 1.4
  // Table 1 gives 0.405, where 0.7 / l gave 0.5; shear 0.84 / l.
  EXPECT_NEAR(KappaInternal(1.0, 1.0), 0.78, 1e-12);
  EXPECT_NEAR(KappaInternal(1.0, -1.0), 0.78 * 1.25, 1e-12);
  EXPECT_NEAR(KappaInternal(2.0, 0.0), 1.0 * (0.5 - 0.055) * 1.25 / 1.0, 1e-12);
  EXPECT_NEAR(KappaOutstand(1.0, false), 1 / 1.51, 1e-12);
  EXPECT_NEAR(KappaOutstand(1.4, true), 1 / (1.96 + 0.51), 1e-12);
  for (double l : {0.5, 0.69, 0.73, 1.0, 2.0, 5.0}) EXPECT_EQ(KappaOutstand(l, true), KappaOutstand(l, false)) << l;
  EXPECT_NEAR(KappaOutstand(0.714, true), 0.7 / 0.714, 1e-12);
  EXPECT_NEAR(KappaTau(1.2), 0.7, 1e-12);
  EXPECT_EQ(KappaTau(0.5), 1.0);
  // Stocky plates carry their full stress: the curve turns back below
  // 0.44 and must not reduce them (at 0.22 it would give 0).
  for (double l : {0.0, 0.1, 0.22, 0.25, 0.3, 0.44}) EXPECT_EQ(KappaInternal(l, 1.0), 1.0) << l;
  EXPECT_EQ(KappaOutstand(0.0, false), 1.0);
}

TEST(DinPlateBuckling, InteractionOfNormalAndShearStress) {
  // DIN 18800-3 (9) with kappa_y = 1: e1 = 1 + kappa^4, e_tau = 1 + kappa
  // kappa_y kappa_tau² (the sixth power is V's, of the sigma_x sigma_y term).
  EXPECT_NEAR(DinInteraction(0.5, 0.5, 1.0, 1.0), 0.5, 1e-12);
  EXPECT_NEAR(DinInteraction(0.6, 0.5, 0.8, 0.9), std::pow(0.6, 1.4096) + std::pow(0.5, 1 + 0.8 * 0.9 * 0.9),
              1e-12);
  // A ratio above 1 fails as it is: 1.2, not 1.2^1.41 = 1.29.
  EXPECT_NEAR(DinInteraction(1.2, 0.5, 0.8, 0.9), 1.2 + std::pow(0.5, 1 + 0.8 * 0.9 * 0.9), 1e-12);
  // One stress alone: linear.
  EXPECT_EQ(DinInteraction(0.7, 0.0, 0.8, 0.9), 0.7);
}

TEST(DinPlateBuckling, StressCheckOfAPlateWithoutPlateCheck) {
  // DIN 18800-1 El. 746 to 748 at fyd = 200 N/mm².
  EXPECT_NEAR(DinStressUtilisation(-100, 0, 200), 0.5, 1e-12);
  // sigma 0.75 fyd and tau 0.61 fyd / sqrt(3): sigma_v = sqrt(sigma² + 3 tau²).
  EXPECT_NEAR(DinStressUtilisation(150, 70, 200), std::sqrt(150.0 * 150 + 3 * 70.0 * 70) / 200, 1e-12);
  // sigma below half its limit: no sigma_v (El. 748).
  EXPECT_NEAR(DinStressUtilisation(80, 70, 200), 70 * std::sqrt(3.0) / 200, 1e-12);
}

// DIN plate buckling takes the one stress ratio of the plate checks.
TEST(DinPlateBuckling, StressRatioStaysFinite) {
  EXPECT_NEAR(Ferrant::PlateStressRatio(50, -100), 50 / -99.9999, 1e-12);
  EXPECT_EQ(Ferrant::PlateStressRatio(-100, -100), 1.0);
  EXPECT_EQ(Ferrant::PlateStressRatio(100, -30), -3.0);
  EXPECT_EQ(Ferrant::PlateStressRatio(0.0005, 5), 1.0);
  // The offset cancels the compression: the limit of the ratio, no NaN (0
  // at one edge: psi 0, the triangle).
  EXPECT_EQ(Ferrant::PlateStressRatio(0.0, -0.0001), 0.0);
  EXPECT_TRUE(std::isfinite(Ferrant::PlateStressRatio(-0.0001, -0.0001)));
}

TEST(DinPlateBuckling, ColumnLikeBehaviour) {
  // Long field: plate behaviour.
  EXPECT_EQ(ColumnLikeFactor(1.0, 3.0, 0.6, 0.4), 1.0);
  // alpha = 0.5 with lambda_c = 1: Lambda = 2 (lower limit), rho = 1, column.
  EXPECT_NEAR(ColumnLikeFactor(1.0, 0.5, 0.6, 0.4), 0.4, 1e-12);
  EXPECT_NEAR(EulerStress(1.0, 10.0), 1898.0, 1e-9);
  EXPECT_NEAR(ColumnSlenderness(235, 1898.0 / 4), std::sqrt(235 / 1898.0), 1e-12);
}

TEST(WebShearBuckling, En1993_1_5Section5) {
  // hw/tw = 100, S235, k_tau = 5.34: (5.3) lambdaBar_w = hw / (37.4 tw eps
  // sqrt(k_tau)) = 1.157; Table 5.1, non-rigid end post: chi_w = 0.83 /
  // lambdaBar_w.
  const WebShear w = WebShearBuckling(235, 1.0, 5.34, 1.0, 100.0);
  EXPECT_NEAR(w.lambdaW, 100 / (37.4 * std::sqrt(5.34)), 2e-3);
  EXPECT_NEAR(w.chiW, 0.83 / w.lambdaW, 1e-12);
  EXPECT_NEAR(w.VbRd, w.chiW * 23.5 * 100 / std::sqrt(3.0), 1e-9);
  // gamma_M1 divides the resistance alone (5.2(1)); lambdaBar_w takes fyw
  // itself (5.3(3)).
  const WebShear w11 = WebShearBuckling(235, 1.1, 5.34, 1.0, 100.0);
  EXPECT_EQ(w11.lambdaW, w.lambdaW);
  EXPECT_NEAR(w11.VbRd, w.VbRd / 1.1, 1e-9);
  // Stocky web: chi_w = eta = 1.2 up to fy = 356, 1.05 above.
  const WebShear stocky = WebShearBuckling(356.0, 1.0, 5.34, 1.0, 20.0);
  EXPECT_EQ(stocky.chiW, 1.2);
  EXPECT_NEAR(stocky.VbRd, 1.2 * 35.6 * 20 / std::sqrt(3.0), 1e-9);
  EXPECT_EQ(WebShearBuckling(356.1, 1.0, 5.34, 1.0, 20.0).chiW, 1.05);
}

}  // namespace
