// Plate buckling by DIN 18800-3 in the narrow build: a short field.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "narrow_test_support.h"

namespace {

using namespace narrow_test;

// A welded girder under "DIN" (gamma_M1 1.0): flanges 30 x 2, web 100 x 1
// cm between them, fy 240 N/mm², uniform compression, field a = 48 cm
// (alpha 0.48).  DIN 18800-3 by hand: sigma_e = 18.98 N/mm²; k_sigma =
// (0.48 + 1/0.48)² = 6.57068 (Table 1); lambdaBar_P = 1.38724; kappa_P =
// 0.60654; column-like (El. 602): lambdaBar_c = 1.7780, Lambda = 3.6612,
// rho = 1.02946, chi_c = 0.31634, kappa_PK = (1 - rho²) kappa_P + rho²
// chi_c = 0.29898 in kappa_P's place: utl = sigma / (0.29898 fyd).
TEST(NarrowDinPlateBuckling, ShortFieldReducesOnceByItsColumnLikeFactor) {
  const int h = FRT_hStartOnTheFly("DIN", 0, 1.0, 1.0, 1.25);
  FRT_hAddLine(h, 0, -15, 0, 15, 0, 2, 2, 0, 0, 0, 0);
  FRT_hAddLine(h, 0, 0, 0, 0, 102, 1, 1, 0, 0, 0, 0);
  FRT_hAddLine(h, 0, -15, 102, 15, 102, 2, 2, 0, 0, 0, 0);
  ASSERT_EQ(FRT_hCalculate(h), 1);
  int web = -1;
  FRT_ElementLagerung e{};
  for (int i = 0; FRT_hGetElementValues(h, i, &e) == 1; ++i) {
    if (e.Typ == 3 || e.Typ == 4) web = i;
  }
  ASSERT_GE(web, 0);
  double tqs[21];
  ASSERT_EQ(FRT_hGetTqsValues(h, tqs), 1);
  const FRT_InternalForces f = Forces(-1600.0);
  auto r = std::make_unique<FRT_ResPlateBuckling>();
  ASSERT_EQ(FRT_hCalcPlateBuckling(h, 240.0, &f, 0.0, 0.0, 48.0, 0.0, 0.0, r.get()), 1) << LastError();
  const double sigma = 10.0 * 1600.0 / tqs[0];  // N/mm²
  EXPECT_NEAR(r->kSigma[web], 6.57068, 1e-5);
  EXPECT_NEAR(r->kappaP[web], 0.60654, 1e-5);
  EXPECT_NEAR(r->kappaPK[web] * r->kappaP[web], 0.29898, 1e-5);
  EXPECT_NEAR(r->utl[web], sigma / (0.29898 * 240.0), 1e-4 * r->utl[web]);
  FRT_hClose(h);
}

}  // namespace
