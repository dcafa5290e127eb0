// Plate and web shear buckling formulas.
#include "plate_buckling_din.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Ferrant::plate;

TEST(DinPlateBuckling, ReductionFactorsOfTable1) {
  // DIN 18800-3 Table 1: internal plate kappa = c (1/l - 0.22/l²), c =
  // 1.25 - 0.25 psi <= 1.25; three-sided support 1 / (l² + 0.51); rolled
  // outstands 0.7 / l; shear 0.84 / l.
  EXPECT_NEAR(KappaInternal(1.0, 1.0), 0.78, 1e-12);
  EXPECT_NEAR(KappaInternal(1.0, -1.0), 0.78 * 1.25, 1e-12);
  EXPECT_NEAR(KappaInternal(2.0, 0.0), 1.0 * (0.5 - 0.055) * 1.25 / 1.0, 1e-12);
  EXPECT_NEAR(KappaOutstand(1.0, false), 1 / 1.51, 1e-12);
  EXPECT_NEAR(KappaOutstand(1.4, true), 0.5, 1e-12);
  EXPECT_NEAR(KappaTau(1.2), 0.7, 1e-12);
  EXPECT_EQ(KappaTau(0.5), 1.0);
  // Stocky plates carry their full stress: the curve turns back below
  // 0.44 and must not reduce them (at 0.22 it would give 0).
  for (double l : {0.0, 0.1, 0.22, 0.25, 0.3, 0.44}) EXPECT_EQ(KappaInternal(l, 1.0), 1.0) << l;
  EXPECT_EQ(KappaOutstand(0.0, false), 1.0);
}

TEST(DinPlateBuckling, StressRatioStaysFinite) {
  EXPECT_NEAR(DinStressRatio(50, -100), 50 / -99.9999, 1e-12);
  EXPECT_EQ(DinStressRatio(-100, -100), 1.0);
  EXPECT_EQ(DinStressRatio(100, -30), -3.0);
  EXPECT_EQ(DinStressRatio(0.0005, 5), 1.0);
  // The offset cancels the compression: no ratio, no NaN.
  EXPECT_EQ(DinStressRatio(0.0, -0.0001), 1.0);
  EXPECT_TRUE(std::isfinite(DinStressRatio(-0.0001, -0.0001)));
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
  const WebShear w = WebShearBuckling(235, 1.0, 1.0, 5.34, 1.0, 100.0);
  EXPECT_NEAR(w.lambdaW, 100 / (37.4 * std::sqrt(5.34)), 2e-3);
  EXPECT_NEAR(w.chiW, 0.83 / w.lambdaW, 1e-12);
  EXPECT_NEAR(w.VbRd, w.chiW * 23.5 * 100 / std::sqrt(3.0), 1e-9);
  // Stocky web: chi_w = eta = 1.2 up to fy = 356, 1.05 above.
  const WebShear stocky = WebShearBuckling(356.0, 1.0, 1.0, 5.34, 1.0, 20.0);
  EXPECT_EQ(stocky.chiW, 1.2);
  EXPECT_NEAR(stocky.VbRd, 1.2 * 35.6 * 20 / std::sqrt(3.0), 1e-9);
  EXPECT_EQ(WebShearBuckling(356.1, 1.0, 1.0, 5.34, 1.0, 20.0).chiW, 1.05);
}

}  // namespace
