// Plate and web shear buckling formulas.
#include "plate_buckling_din.h"
#include "steel_ksigma.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "c1_ferrant.h"
#include "handle_registry.h"
#include "steel_test_support.h"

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
  // Long field: the plate's own factor.
  EXPECT_EQ(ColumnLikeFactor(1.0, 3.0, 0.6, 0.4), 0.6);
  // alpha = 0.5 with lambda_c = 1: Lambda = 2 (lower limit), rho = 1, column.
  EXPECT_NEAR(ColumnLikeFactor(1.0, 0.5, 0.6, 0.4), 0.4, 1e-12);
  EXPECT_NEAR(EulerStress(1.0, 10.0), 1898.0, 1e-9);
  EXPECT_NEAR(ColumnSlenderness(235, 1898.0 / 4), std::sqrt(235 / 1898.0), 1e-12);
}

TEST(DinPlateBuckling, ShortFieldBucklingCoefficientsOfTable1) {
  // DIN 18800-3 Table 1, internal plate with alpha = a/b < 1.
  EXPECT_NEAR(KSigmaShortInternal(1.0, 0.48, 4.0), (0.48 + 1 / 0.48) * (0.48 + 1 / 0.48), 1e-12);  // 6.57068
  EXPECT_NEAR(KSigmaShortInternal(0.0, 0.5, 7.81), 6.25 * 2.1 / 1.1, 1e-12);                         // 11.932
  EXPECT_NEAR(KSigmaShortInternal(-1.0, 0.5, 23.9), 15.87 + 1.87 * 4 + 8.6 * 0.25, 1e-12);            // 25.5
  EXPECT_NEAR(KSigmaShortInternal(-1.0, 0.8, 23.9), 23.9, 1e-12);
  // Row 4: (1 + psi) k' - psi k'' + 10 psi (1 + psi) = 5.966 + 12.75 - 2.5.
  EXPECT_NEAR(KSigmaShortInternal(-0.5, 0.5, 13.4), 0.5 * 6.25 * 2.1 / 1.1 + 0.5 * 25.5 - 2.5, 1e-12);
  // From alpha = 1 on, and below psi = -1, the long plate's value stays.
  EXPECT_EQ(KSigmaShortInternal(1.0, 1.0, 4.0), 4.0);
  EXPECT_EQ(KSigmaShortInternal(-2.0, 0.5, 53.82), 53.82);
}

// A welded girder under "DIN" (gamma_M1 1.0): flanges 30 x 2, web 100 x 1
// cm between them, fy 240 N/mm², uniform compression of the web, field a =
// 48 cm (alpha 0.48).  DIN 18800-3 by hand: sigma_e = 189800 (1/100)² =
// 18.98 N/mm²; k_sigma = (0.48 + 1/0.48)² = 6.57068 (Table 1); lambdaBar_P
// = sqrt(240 / 124.711) = 1.38724; kappa_P = 1/1.3873 - 0.22/1.3873² =
// 0.60654 (Table 1, c = 1 at psi = 1); column-like (El. 602): lambdaBar_c
// = sqrt(240 / (4 · 18.98)) = 1.7780, Lambda = 3.6612, rho = (3.6612 - 4 ·
// 0.48²) / 2.66122 = 1.02946, chi_c = 1 / 1.7780² = 0.31634, kappa_PK =
// (1 - rho²) kappa_P + rho² chi_c = 0.29898.  The stress ratio is sigma /
// (kappa_PK fyd): kappa_PK takes kappa_P's place.  Counting kappa_P again
// (and the long plate's k_sigma 4: kappa 0.49284) gave 1.98 times that.
TEST(DinPlateBuckling, ShortFieldReducesOnceByItsColumnLikeFactor) {
  const int h = FRT_hStartOnTheFly("DIN", 0, 1.0, 1.0, 1.25, 0.0, "");
  FRT_hAddLine(h, 0, -15, 0, 15, 0, 2, 2, 0, 0, 0, 0);
  FRT_hAddLine(h, 0, 0, 0, 0, 102, 1, 1, 0, 0, 0, 0);
  FRT_hAddLine(h, 0, -15, 102, 15, 102, 2, 2, 0, 0, 0, 0);
  ASSERT_EQ(FRT_hCalculate(h), 1);
  FRT_InternalForces f{};
  f.N = -1600;
  auto r = std::make_unique<FRT_ResPlateBuckling>();
  ASSERT_EQ(FRT_hCalcPlateBuckling(h, 240.0, &f, 0.0, 0.0, 48.0, 0.0, 0.0, r.get()), 1)
      << steel_test::LastError();
  C1Ferrant* m = Ferrant::Registries().Find(Ferrant::Family::kH, h);
  int web = -1;
  FRT_ElementLagerung e{};
  for (int i = 0; FRT_hGetElementValues(h, i, &e) == 1; ++i) {
    if (e.Typ == 3 || e.Typ == 4) web = i;
  }
  ASSERT_GE(web, 0);
  ASSERT_EQ(FRT_hGetElementValues(h, web, &e), 1);
  ASSERT_NEAR(e.c, 100.0, 1e-9);
  double s1 = 0, s2 = 0, t1 = 0, t2 = 0;
  m->CalcElementEndStresses(web, &f, &s1, &s2, &t1, &t2);
  ASSERT_NEAR(s1, s2, 1e-9);
  const double sigma = std::fabs(s1);  // N/mm²
  EXPECT_NEAR(r->kSigma[web], 6.57068, 1e-5);
  EXPECT_NEAR(r->kappaP[web], 0.60654, 1e-5);
  EXPECT_NEAR(r->kappaPK[web] * r->kappaP[web], 0.29898, 1e-5);
  EXPECT_EQ(r->kappaK[web], 1.0);
  EXPECT_NEAR(r->utl[web], sigma / (0.29898 * 240.0), 1e-4 * r->utl[web]);
  FRT_hClose(h);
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
