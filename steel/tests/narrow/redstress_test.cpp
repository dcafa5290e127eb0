// Plate buckling by the reduced-stress method in the narrow build (EN
// 1993-1-5 section 10 with the reduction factors of 4.4 and Annex B).
#include <gtest/gtest.h>

#include <cmath>

#include "narrow_test_support.h"
#include "steel_ksigma.h"

namespace {

using namespace narrow_test;

// sigma_E = pi² E t² / (12 (1 - nu²) b²), E = 21000 kN/cm², nu = 0.3.
double EulerStress(double t, double b) {
  return M_PI * M_PI * 21000.0 / (12.0 * (1.0 - 0.09)) * (t / b) * (t / b);
}

class RedStress : public ::testing::Test {
 protected:
  void SetUp() override {
    member = FRT_iStart(section.profile(), "EC", 0, 1.0, 1.1, 1.25);
    ASSERT_GT(member, 0) << LastError();
  }
  void TearDown() override { FRT_iClose(member); }
  WeldedI section;
  int member = 0;
  FRT_ResKranBuckling r{};
};

// The web (60 x 0.5 cm clear) under N alone: uniform compression, psi = 1,
// k_sigma = 4; lambda_p = sqrt(fy / sigma_cr) (alpha_cr sigma_v = sigma_cr),
// rho_x = (lambda_p - 0.055 (3 + psi)) / lambda_p² (4.4(2)); the panel of
// 300 cm is far from column-like (sigma_cr / sigma_cr,c - 1 > 1).
TEST_F(RedStress, WebUnderAxialForceByTheReductionFactorOfItsClearWidth) {
  FRT_ElementLagerung web{};
  ASSERT_EQ(FRT_iGetElementValues(member, 2, &web), 1);
  ASSERT_NEAR(web.c, 60.0, 1e-9);
  double tqs[21];
  ASSERT_EQ(FRT_iGetTqsValues(member, tqs), 1);
  const FRT_InternalForces f = Forces(-500.0);
  ASSERT_EQ(FRT_iCalc_PlateBuckling_RedStress(member, 235.0, &f, 300.0, false, false, nullptr,
                                              nullptr, &r),
            1)
      << LastError();
  const double sigma = 500.0 / tqs[0];  // kN/cm²
  const double lambdaP = std::sqrt(23.5 / (4.0 * EulerStress(0.5, 60.0)));
  const double rho = (lambdaP - 0.055 * 4.0) / (lambdaP * lambdaP);
  EXPECT_NEAR(r.utl[2], sigma / (rho * 23.5 / 1.1), 1e-3 * r.utl[2]);
  // Without crane data no summary field is set.
  for (double v : {r.utlSigmaX, r.utlSigmaZ, r.utlTau, r.utlInteraction, r.FyLy, r.Leff,
                   r.utlFlangeInd}) {
    EXPECT_EQ(v, 0.0);
  }
}

// The stress ratio takes the more compressed end as reference: an end
// without stress beside a compressed one is psi = 0 (k_sigma 7.81), not
// -5000 (which k_sigma would take as -1, 23.9: three times too stiff).
TEST(NarrowStressRatio, MoreCompressedEndIsTheReference) {
  EXPECT_NEAR(Ferrant::PlateStressRatio(0.0, -5.0, 0.001), 0.0, 1e-12);
  EXPECT_NEAR(Ferrant::PlateStressRatio(-5.0, 0.0, 0.001), 0.0, 1e-12);
  EXPECT_NEAR(Ferrant::PlateStressRatio(-10.0, 20.0, 0.001), 20.0 / -9.999, 1e-12);
  EXPECT_NEAR(Ferrant::PlateStressRatio(-10.0, 5.0, 0.001), 5.0 / -9.999, 1e-12);
  // A denominator of zero is guarded.
  EXPECT_TRUE(std::isfinite(Ferrant::PlateStressRatio(-0.001, 3.0, 0.001)));
}

// A wheel on the web: the summary holds the patch-loading values (EN
// 1993-1-5 6), utlSigmaZ = F / (Leff tw fy / gamma_M1) (6.14).
TEST_F(RedStress, CraneWebGivesThePatchLoadingRatio) {
  FRT_KranData d{};
  d.mode = 0, d.fyFlange = 235.0, d.F1 = 100.0, d.F2 = 0.0, d.spacing = 10.0, d.nWheels = 1;
  d.railFixing = 0, d.bfr = 10.0, d.hr = 8.0, d.Ar = 50.0, d.Ir = 1000.0, d.er = 4.0;
  const FRT_InternalForces f = Forces(0.0, 100.0);
  ASSERT_EQ(FRT_iCalc_PlateBuckling_RedStress(member, 235.0, &f, 300.0, false, false, &d, nullptr,
                                              &r),
            1)
      << LastError();
  ASSERT_GT(r.Leff, 0.0);
  EXPECT_NEAR(r.utlSigmaZ, 100.0 / (r.Leff * 0.5 * 23.5 / 1.1), 1e-12);
  EXPECT_GT(r.FyLy, 0.0);
  EXPECT_GT(r.utlFlangeInd, 0.0);
  EXPECT_EQ(r.utlSigmaX, 0.0);
  EXPECT_EQ(r.utlTau, 0.0);
  EXPECT_EQ(r.utlInteraction, 0.0);
  EXPECT_GT(r.utl[2], 0.0);
}

TEST_F(RedStress, KranLocalIndicesMustNameTheRightPlates) {
  FRT_KranData d{};
  d.mode = 0, d.F1 = 100.0, d.bfr = 10.0, d.hr = 8.0, d.Ir = 1000.0, d.spacing = 10.0;
  FRT_ResKranLocal local{};
  for (auto& pair : local.element) pair[0] = pair[1] = -1;
  local.element[0][0] = 0;  // a flange as web
  const FRT_InternalForces f = Forces(-100.0);
  EXPECT_EQ(FRT_iCalc_PlateBuckling_RedStress(member, 235.0, &f, 300.0, false, false, &d, &local,
                                              &r),
            0);
  EXPECT_EQ(LastError(), " in function:  C1Ferrant::Calc_KranLocal");
}

}  // namespace
