// Plate buckling by the reduced-stress method in the narrow build (EN
// 1993-1-5 section 10 with the reduction factors of 4.4 and Annex B).
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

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

// A welded girder of centre lines (cm): flanges b x tf at the top (z = 0)
// and the bottom, the web tw thick between them.
int Girder(double gammaM1, double b, double tf, double hw, double tw) {
  const int h = FRT_hStartOnTheFly("EC", 0, 1.0, gammaM1, 1.25);
  const double z = hw + tf;
  FRT_hAddLine(h, 0, -b / 2, 0, b / 2, 0, tf, tf, 0, 0, 0, 0);
  FRT_hAddLine(h, 0, 0, 0, 0, z, tw, tw, 0, 0, 0, 0);
  FRT_hAddLine(h, 0, -b / 2, z, b / 2, z, tf, tf, 0, 0, 0, 0);
  return FRT_hCalculate(h) == 1 ? h : 0;
}

int WebOf(int h) {
  FRT_ElementLagerung e{};
  for (int i = 0; FRT_hGetElementValues(h, i, &e) == 1; ++i) {
    if (e.Typ == 3 || e.Typ == 4) return i;
  }
  return -1;
}

// EN 1993-1-5 5.1 and 10, as the full build: web 1200 x 8 mm, flanges 300
// x 20 mm, S355, a = 2400 mm, Vz = 800 kN: tau = VEd / (hw tw) = 8.333
// kN/cm² (not the 6.52 at the web's ends), k_tau 6.34, tau_cr 5.348,
// lambda_p 1.958, chi_w 0.424: 0.959 with gamma_M1 1.0, 1.055 with 1.1.
TEST(NarrowRedStress, MeanShearOfAWeldedGirderWeb) {
  for (const auto& [gammaM1, expected] : {std::pair{1.0, 0.959}, std::pair{1.1, 1.055}}) {
    const int h = Girder(gammaM1, 30, 2, 120, 0.8);
    ASSERT_GT(h, 0) << LastError();
    FRT_InternalForces f{};
    f.Vz = 800;
    FRT_ResKranBuckling r{};
    ASSERT_EQ(FRT_hCalc_PlateBuckling_RedStress(h, 355, &f, 240, false, false, nullptr, nullptr, &r), 1)
        << LastError();
    EXPECT_NEAR(r.utl[WebOf(h)], expected, 5e-4) << gammaM1;
    FRT_hClose(h);
  }
}

// EN 1993-1-5 10 on a crane web (hw 100, tw 1, flanges 30 x 2, a = 200,
// wheel 100 kN over leff = bfr = 30 cm: sigma_z = 3.333, sigma_cr,z =
// 12.947 kN/cm²), by hand as in the full build's test: rho_z of Annex B
// with lambda_p of (10.2) and lambda_p0 0.80; (10.5) with V = rho_x rho_z
// when sigma_x compresses the wheel's edge (N = -1000 kN: 0.61270), with
// the signed product when it pulls it (My = -300 kNm: 0.46820).
TEST(NarrowRedStress, CraneWebInteractionTakesTheSignedStresses) {
  const int h = Girder(1.0, 30, 2, 100, 1);
  ASSERT_GT(h, 0) << LastError();
  FRT_KranData d{};
  d.mode = 0, d.F1 = 100, d.F2 = 100, d.spacing = 10, d.railFixing = -1, d.bfr = 30;
  FRT_InternalForces f{};
  f.N = -1000;
  FRT_ResKranBuckling r{};
  ASSERT_EQ(FRT_hCalc_PlateBuckling_RedStress(h, 235, &f, 200, false, false, &d, nullptr, &r), 1)
      << LastError();
  EXPECT_NEAR(r.utl[WebOf(h)], 0.61270, 1e-4);
  f.N = 0, f.My = -300;
  ASSERT_EQ(FRT_hCalc_PlateBuckling_RedStress(h, 235, &f, 200, false, false, &d, nullptr, &r), 1)
      << LastError();
  EXPECT_NEAR(r.utl[WebOf(h)], 0.46820, 1e-3);
  FRT_hClose(h);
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
