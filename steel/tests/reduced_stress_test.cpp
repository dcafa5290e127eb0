// Plate buckling by the reduced-stress method (EN 1993-1-5 section 10) with
// patch loading (section 6), flange-induced buckling (section 8), Annex B,
// and longitudinally stiffened plates (Annex A, 4.5.3, A.3).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "buckling_curves.h"
#include "c1_ferrant.h"
#include "ferrant_errno.h"
#include "handle_registry.h"
#include "reduced_stress.h"
#include "steel_test_support.h"

namespace {

using steel_test::ErrorText;
using steel_test::LastError;
namespace rs = Ferrant::redstress;

// ---- Formulas --------------------------------------------------------------

constexpr double kPi2Formulas = std::numbers::pi * std::numbers::pi;

// EN 1993-1-5 6 and 8: hw 100, tw 1, flange 30 x 2, a 200, leff 30 (ss = 30
// - 2 tf = 26), S235.  kF = 6 + 2 (100/200)² = 6.5 (6.6); Fcr = 0.9 · 6.5 ·
// 21000 · 1³ / 100 = 1228.5 kN (6.5); m1 = 30, m2 = 0.02 (100/2)² = 50 (6.8);
// ly = 26 + 2 · 2 (1 + sqrt 80) = 65.777 (6.10); Fy = 65.777 · 23.5 = 1545.8;
// lambdaF = sqrt(1545.8 / 1228.5) = 1.1217 (6.4); chiF = 0.5 / 1.1217 =
// 0.4457 (6.3); Leff = 29.32 cm.
TEST(ReducedStressFormulas, PatchLoadingOfSection6) {
  const rs::PatchLoading p = rs::PatchLoadingOfWeb(100, 1, 2, 30, 200, 26, 210000, 235);
  EXPECT_NEAR(p.kF, 6.5, 1e-12);
  EXPECT_NEAR(p.Fcr, 1228.5, 1e-9);
  EXPECT_NEAR(p.ly, 65.777, 0.001);
  EXPECT_NEAR(p.Fy, 1545.8, 0.05);
  EXPECT_NEAR(p.lambdaF, 1.1217, 0.0001);
  EXPECT_NEAR(p.chiF, 0.4457, 0.0001);
  EXPECT_NEAR(p.Leff, 29.32, 0.005);
  // (6.10): ly is at most the panel length.
  EXPECT_NEAR(rs::PatchLoadingOfWeb(100, 1, 2, 30, 50, 26, 210000, 235).ly, 50.0, 1e-12);
  // (6.9): below lambdaF 0.5, m2 = 0: a stocky web (tw 3) takes ly =
  // 26 + 4 (1 + sqrt 10) = 42.649.
  const rs::PatchLoading stocky = rs::PatchLoadingOfWeb(100, 3, 2, 30, 200, 26, 210000, 235);
  EXPECT_NEAR(stocky.ly, 26 + 4 * (1 + std::sqrt(10.0)), 1e-9);
  EXPECT_EQ(stocky.chiF, 1.0);
}

// EN 1993-1-5 (8.1): hw/tw = 100 against 0.55 · 210000/235 · sqrt(100/60).
TEST(ReducedStressFormulas, FlangeInducedBucklingOfSection8) {
  EXPECT_NEAR(rs::FlangeInducedRatio(100, 1, 60, 0.55, 210000, 235), 0.1576, 0.0001);
  EXPECT_NEAR(rs::FlangeInducedRatio(100, 1, 60, 0.4, 210000, 235), 0.1576 * 0.55 / 0.4, 0.0001);
  EXPECT_EQ(rs::FlangeInducedRatio(100, 1, 0, 0.55, 210000, 235), 0.0);
}

// EN 1993-1-5 Annex B (B.1) and Table B.1.
TEST(ReducedStressFormulas, AnnexBReductionFactor) {
  EXPECT_NEAR(rs::RhoAnnexB(1.0, 0.34, 0.70), 0.72758, 0.00001);
  EXPECT_NEAR(rs::RhoAnnexB(1.2, 0.13, 0.80), 0.72122, 0.00001);
  // On the plateau phi² < lambda for alpha_p 0.34, lambda_p0 0.80 and lambda
  // 0.40 to 0.74: the plate is stocky, rho = 1 (never NaN).
  for (double l : {0.1, 0.4, 0.5, 0.74, 0.8}) EXPECT_EQ(rs::RhoAnnexB(l, 0.34, 0.80), 1.0) << l;
  EXPECT_LT(rs::RhoAnnexB(0.81, 0.34, 0.80), 1.0);
}

// EN 1993-1-5 Table 5.1 with eta 1.2 (S235 to S460) and 1.0 above.
TEST(ReducedStressFormulas, ShearReductionOfTable51) {
  EXPECT_EQ(rs::ShearEta(460), 1.2);
  EXPECT_EQ(rs::ShearEta(460.5), 1.0);
  EXPECT_NEAR(rs::ChiW(0.5, 1.2, true), 1.2, 1e-12);
  EXPECT_NEAR(rs::ChiW(1.0, 1.2, true), 0.83, 1e-12);
  EXPECT_NEAR(rs::ChiW(1.2, 1.2, true), 0.72105, 0.00001);  // 1.37 / (0.7 + 1.2)
  EXPECT_NEAR(rs::ChiW(1.2, 1.2, false), 0.83 / 1.2, 1e-12);
  // 0.83 / lambda is never above eta: the cap holds to lambda = 0.83 / eta.
  EXPECT_NEAR(rs::ChiW(0.6, 1.2, false), 1.2, 1e-12);
  EXPECT_NEAR(rs::ChiW(0.6, 1.0, false), 1.0, 1e-12);
}

// EN 1993-1-5 A.2.2: Isl 100 cm⁴, Asl 20 cm², t 1, b1 = b2 = 50 cm.  ac =
// 4.33 (100 · 50² · 50² / 100)^(1/4) = 216.5 cm (A.4); a >= ac: 1.05 · 21000
// sqrt(100 · 100) / (20 · 50 · 50) = 44.10 kN/cm² (A.5); a = 150: pi² 21000
// 100 / (20 · 150²) + 21000 · 100 · 150² / (4 pi² 0.91 · 20 · 50² · 50²) =
// 46.06 + 10.52 = 56.58 (A.6).
TEST(ReducedStressFormulas, StiffenerColumnOfA22) {
  EXPECT_NEAR(rs::StiffenerWaveLength(100, 1, 50, 50), 216.5, 0.05);
  EXPECT_NEAR(rs::StiffenerCriticalStress(100, 20, 1, 50, 50, 300, 21000), 44.10, 0.005);
  EXPECT_NEAR(rs::StiffenerCriticalStress(100, 20, 1, 50, 50, 216.6, 21000), 44.10, 0.005);
  EXPECT_NEAR(rs::StiffenerCriticalStress(100, 20, 1, 50, 50, 150, 21000), 56.58, 0.005);
}

// EN 1993-1-5 A.3 with the stiffeners' second moment taken as a third
// (5.3(4)): b = 100, t = 1, sum Isl = 300 cm⁴ gives Isl/(t³ b) = 1.
// The plate's own critical stress with stiffeners, against closed forms:
// sigma_E = pi² D / (b² t).  Without stiffeners, uniform compression and a
// = b: k = 4; pure bending at a/b = 2/3: k = 23.9 (EN 1993-1-5 Table 4.1;
// the sine series bounds it from above).  One stiffener at mid-width
// under uniform compression (Timoshenko and Gere, Theory of Elastic
// Stability, 9.12): k = ((1 + beta²)² + 2 gamma) / (beta² (1 + 2 delta))
// with gamma = EI / (b D), delta = A / (b t), beta = a/b = 1.47; and a
// stiffener of no stiffness leaves the plate's own value.
TEST(ReducedStressFormulas, StiffenedPlateCriticalStressOfItsBuckledShapes) {
  const double Ek = 21000.0, t = 1.0, b = 102.0;
  const double D = Ek * t * t * t / (12.0 * 0.91);
  const double sigmaE = kPi2Formulas * D / (b * b * t);
  EXPECT_NEAR(rs::StiffenedPlateRayleighStress(b, b, t, 1.0, Ek, {}), 4.0 * sigmaE, 1e-9 * sigmaE);
  const double bending = rs::StiffenedPlateRayleighStress(b * 2.0 / 3.0, b, t, -1.0, Ek, {});
  EXPECT_GE(bending, 23.9 * sigmaE * 0.999);
  EXPECT_LE(bending, 23.9 * sigmaE * 1.005);
  const double a = 150.0, beta = a / b, EI = Ek * 38.7167, A = 5.0;
  const double gamma = EI / (b * D), delta = A / (b * t);
  const double k = ((1 + beta * beta) * (1 + beta * beta) + 2 * gamma) / (beta * beta * (1 + 2 * delta));
  EXPECT_NEAR(rs::StiffenedPlateRayleighStress(a, b, t, 1.0, Ek, {{b / 2, EI, A}}), k * sigmaE, 1e-9 * k * sigmaE);
  const double plain = rs::StiffenedPlateRayleighStress(290.0, 147.5, 0.8, -0.97, Ek, {});
  EXPECT_NEAR(rs::StiffenedPlateRayleighStress(290.0, 147.5, 0.8, -0.97, Ek, {{72.5, Ek * 1e-6, 1e-6}}), plain,
              1e-6 * plain);
}

TEST(ReducedStressFormulas, ShearCoefficientOfStiffenedWebsA3) {
  // alpha = 1 < 3 (A.6): 4.1 + (6.3 + 0.18) / 1 + 2.2 · 1 = 12.78.
  EXPECT_NEAR(rs::StiffenedShearCoefficient(100, 100, 1, 300, {}), 12.78, 1e-9);
  // alpha = 4 (A.5): k_tau,sl = max(9/16 · 1, 2.1 · cbrt(100/100)) = 2.1;
  // k_tau = 5.34 + 4/16 + 2.1 = 7.69.
  EXPECT_NEAR(rs::StiffenedShearCoefficient(400, 100, 1, 300, {}), 7.69, 1e-9);
  // Never more than a sub-panel's own: W = 50, a = 100: 5.34 + 4 · 0.25.
  EXPECT_NEAR(rs::StiffenedShearCoefficient(100, 100, 1, 300, {50, 50}), 6.34, 1e-9);
}

// The k_sigma,z table of the check: exact entries, one interpolation, the
// table's edges; inputs below 0.01 cm refused.
TEST(ReducedStressFormulas, TransverseBucklingCoefficientTable) {
  EXPECT_NEAR(C1Ferrant::Calc_PB_Calc_kSigmaZ(100, 100, 10), 3.27, 1e-12);
  EXPECT_NEAR(C1Ferrant::Calc_PB_Calc_kSigmaZ(400, 100, 10), 0.5375, 1e-12);
  EXPECT_NEAR(C1Ferrant::Calc_PB_Calc_kSigmaZ(10, 100, 20), 21.0, 1e-12);
  EXPECT_NEAR(C1Ferrant::Calc_PB_Calc_kSigmaZ(4000, 100, 20), 0.01 + (0.19 - 0.01) * 0.05, 1e-12);
  EXPECT_NEAR(C1Ferrant::Calc_PB_Calc_kSigmaZ(150, 100, 150), (6.08 + 2.55) / 2, 1e-12);
  EXPECT_NO_THROW(C1Ferrant::Calc_PB_Calc_kSigmaZ(100, 100, 0.01));
  const char* names[] = {"Calc_PB_Calc_kSigmaZ (Parameter a)", "Calc_PB_Calc_kSigmaZ (Parameter b)",
                         "Calc_PB_Calc_kSigmaZ (Parameter c)"};
  for (int k = 0; k < 3; ++k) {
    double in[3] = {100, 100, 10};
    in[k] = 0.009;
    EXPECT_THROW(C1Ferrant::Calc_PB_Calc_kSigmaZ(in[0], in[1], in[2]), Ferrant::Ferrant_ErrNo);
    EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", names[k]));
  }
  EXPECT_THROW(C1Ferrant::Calc_PB_Calc_kSigmaZ(100, 1e308, std::nan("")), Ferrant::Ferrant_ErrNo);
}

// ---- The check on members -------------------------------------------------

// A welded girder of centre lines (cm): flanges 30 x 2 at z = 0 and z = 102,
// web 1 cm between them (clear width 100, full width 102, hw = 100), drawn
// from the top flange down or from the bottom flange up.
int StartGirder(const char* norm = "EC", bool webUpwards = false) {
  const int h = FRT_hStartOnTheFly(norm, 0, 1.0, 1.0, 1.25, 0.0, "");
  FRT_hAddLine(h, 0, -15, 0, 15, 0, 2, 2, 0, 0, 0, 0);
  if (webUpwards) {
    FRT_hAddLine(h, 0, 0, 102, 0, 0, 1, 1, 0, 0, 0, 0);
  } else {
    FRT_hAddLine(h, 0, 0, 0, 0, 102, 1, 1, 0, 0, 0, 0);
  }
  FRT_hAddLine(h, 0, -15, 102, 15, 102, 2, 2, 0, 0, 0, 0);
  return FRT_hCalculate(h) == 1 ? h : 0;
}

int WebOf(int h) {
  FRT_ElementLagerung e{};
  for (int i = 0; FRT_hGetElementValues(h, i, &e) == 1; ++i) {
    if (e.Typ == 3 || e.Typ == 4) return i;
  }
  return -1;
}

FRT_ResKranBuckling Check(int h, const FRT_InternalForces& f, double a, FRT_KranData* crane = nullptr,
                          int* ok = nullptr, FRT_ResKranLocal* local = nullptr) {
  FRT_ResKranBuckling r;
  std::memset(&r, 0x41, sizeof r);
  const int result = FRT_hCalc_PlateBuckling_RedStress(h, 235, &f, a, false, false, crane, local, &r);
  if (ok) *ok = result;
  return r;
}

// A wheel of 100 kN (a second 10 m away) without a rail: leff = bfr = 30 cm.
FRT_KranData WheelWithoutRail() {
  FRT_KranData d{};
  d.mode = 0;
  d.F1 = 100;
  d.F2 = 100;
  d.spacing = 10;
  d.railFixing = -1;
  d.bfr = 30;
  return d;
}

// Uniform compression N = -1000 kN on A = 220 cm²: sigma_x = 4.5455 kN/cm²
// in every plate (psi = 1, no shear, no crane): alpha_cr = sigma_cr,x /
// sigma_x, so lambda_p is the (b/t) / (28.4 eps sqrt(k_sigma)) of EN 1993-1-5
// 4.4(2), and utl = sigma_x / (rho fy) with rho of (4.2) and (4.3).
TEST(ReducedStress, UniformCompressionFollowsClause44) {
  const int h = StartGirder();
  ASSERT_NE(h, 0);
  FRT_InternalForces f{};
  f.N = -1000;
  int ok = 0;
  const FRT_ResKranBuckling r = Check(h, f, 1000, nullptr, &ok);
  ASSERT_EQ(ok, 1) << LastError();
  const double sigma = 1000.0 / 220.0;
  FRT_ElementLagerung e{};
  for (int i = 0; FRT_hGetElementValues(h, i, &e) == 1; ++i) {
    const bool internal = e.nConnected == 2;
    const double kSigma = internal ? 4.0 : 0.43;
    const double lambdaP = (e.c / e.ta) / (28.4 * std::sqrt(kSigma));
    const double rho = internal ? std::min(1.0, (lambdaP - 0.055 * 4) / (lambdaP * lambdaP))
                                : std::min(1.0, (lambdaP - 0.188) / (lambdaP * lambdaP));
    // 28.4 is sqrt(189800 / 235) rounded: agreement to 0.1 %.
    EXPECT_NEAR(r.utl[i], sigma / (rho * 23.5), 1e-3 * r.utl[i]) << i;
  }
  EXPECT_NEAR(r.utlSigmaX, sigma / (0.49731 * 23.5), 1e-4);  // the web: lambda_p 1.7594
  EXPECT_EQ(r.utlSigmaZ, 0.0);
  EXPECT_EQ(r.utlTau, 0.0);
  EXPECT_EQ(r.utlInteraction, 0.0);
  EXPECT_EQ(r.FyLy, 0.0);
  EXPECT_EQ(r.Leff, 0.0);
  EXPECT_EQ(r.utl[5], 0.0);  // beyond the elements
  FRT_hClose(h);
}

// EN 1993-1-5 4.5.4 (4.13): a short panel, a = 60 cm against the web's 100:
// sigma_cr,c = 18980 (1/60)² = 5.272, xi = 4 (60/100)² - 1 = 0.44, column
// curve a at lambda_c = sqrt(23.5/5.272) = 2.1112: chi_c = 0.2016; rho_c =
// (0.4973 - 0.2016) 0.44 (2 - 0.44) + 0.2016 = 0.4046.
TEST(ReducedStress, ShortPanelInterpolatesTowardsTheColumn) {
  const int h = StartGirder();
  FRT_InternalForces f{};
  f.N = -1000;
  int ok = 0;
  const FRT_ResKranBuckling r = Check(h, f, 60, nullptr, &ok);
  ASSERT_EQ(ok, 1);
  const double chiC = Ferrant::ReductionFactor(0.21, 2.1112374);
  EXPECT_NEAR(chiC, 0.2016, 0.0001);
  const double rhoC = (0.497313 - chiC) * 0.44 * (2 - 0.44) + chiC;
  EXPECT_NEAR(r.utl[WebOf(h)], (1000.0 / 220.0) / (rhoC * 23.5), 1e-4);
  FRT_hClose(h);
}

// Pure shear of the web: utlTau = tau / (chi_w fy / sqrt 3) (EN 1993-1-5
// (10.5), 5.2); tau of the web is its mean VEd / (hw tw) = 100 / (100 · 1)
// = 1.0 kN/cm² (5.1, with the whole Vz), not the smaller value at the ends
// of its clear width.  The web: k_tau(a = 1000 / 100) = 5.34 + 4/100 (the
// check's k_tau), tau_cr = 5.38 · 1.898, chi_w = 0.83 / lambda_p with
// lambda_p = sqrt(fy / (sqrt 3 tau_cr)): utl 0.10236 (0.07920 with the end
// value).
TEST(ReducedStress, ShearRatioIsAgainstTheShearStrength) {
  const int h = StartGirder();
  FRT_InternalForces f{};
  f.Vz = 100;
  int ok = 0;
  const FRT_ResKranBuckling r = Check(h, f, 1000, nullptr, &ok);
  ASSERT_EQ(ok, 1);
  const int web = WebOf(h);
  double s1, s2, t1, t2;
  C1Ferrant* m = Ferrant::Registries().Find(Ferrant::Family::kH, h);
  ASSERT_NE(m, nullptr);
  m->CalcElementEndStresses(web, &f, &s1, &s2, &t1, &t2);
  EXPECT_LT(0.1 * std::max(std::fabs(t1), std::fabs(t2)), 0.8);
  const double tau = 100.0 / (100.0 * 1.0);
  const double tauCr = (5.34 + 4.0 / 100.0) * 18980 * 1e-4;
  const double lambdaP = std::sqrt(23.5 / (std::sqrt(3.0) * tauCr));
  const double chiW = std::min(1.2, 0.83 / lambdaP);
  EXPECT_NEAR(r.utl[web], tau / (chiW * 23.5 / std::sqrt(3.0)), 1e-6);
  EXPECT_NEAR(r.utl[web], 0.10236, 1e-5);
  EXPECT_NEAR(r.utlTau, r.utl[web], 1e-12);
  FRT_hClose(h);
}

// EN 1993-1-5 5.1 and 10: a welded girder, web 1200 x 8 mm, flanges 300 x
// 20 mm, S355, a = 2400 mm, Vz = 800 kN.  tau = VEd / (hw tw) = 800 / (120
// · 0.8) = 8.333 kN/cm² (65.2 N/mm² at the web's ends); k_tau = 5.34 + 4
// (120/240)² = 6.34, tau_cr = 6.34 · 18980 (0.8/120)² = 5.348 kN/cm²,
// lambda_p = sqrt(35.5 / (sqrt 3 · 5.348)) = 1.958 (10.2), chi_w = 0.83 /
// 1.958 = 0.424: utlTau = 8.333 / (0.424 · 35.5 / (gamma_M1 sqrt 3)) =
// 0.959 with gamma_M1 1.0, 1.055 with 1.1 (0.750 and 0.825 from the end
// value).
TEST(ReducedStress, MeanShearOfAWeldedGirderWeb) {
  for (const auto& [gammaM1, expected] : {std::pair{1.0, 0.959}, std::pair{1.1, 1.055}}) {
    const int h = FRT_hStartOnTheFly("EC", 0, 1.0, gammaM1, 1.25, 0.0, "");
    FRT_hAddLine(h, 0, -15, 0, 15, 0, 2, 2, 0, 0, 0, 0);
    FRT_hAddLine(h, 0, 0, 0, 0, 122, 0.8, 0.8, 0, 0, 0, 0);
    FRT_hAddLine(h, 0, -15, 122, 15, 122, 2, 2, 0, 0, 0, 0);
    ASSERT_EQ(FRT_hCalculate(h), 1);
    FRT_InternalForces f{};
    f.Vz = 800;
    FRT_ResKranBuckling r{};
    ASSERT_EQ(FRT_hCalc_PlateBuckling_RedStress(h, 355, &f, 240, false, false, nullptr, nullptr, &r), 1)
        << LastError();
    const int web = WebOf(h);
    C1Ferrant* m = Ferrant::Registries().Find(Ferrant::Family::kH, h);
    double s1, s2, t1, t2;
    m->CalcElementEndStresses(web, &f, &s1, &s2, &t1, &t2);
    EXPECT_NEAR(std::max(std::fabs(t1), std::fabs(t2)), 65.2, 0.2);
    EXPECT_NEAR(r.utlTau, expected, 5e-4) << gammaM1;
    EXPECT_NEAR(r.utl[web], r.utlTau, 1e-12);
    // The sign of Vz does not matter.
    f.Vz = -800;
    FRT_ResKranBuckling negative{};
    ASSERT_EQ(FRT_hCalc_PlateBuckling_RedStress(h, 355, &f, 240, false, false, nullptr, nullptr, &negative), 1);
    EXPECT_NEAR(negative.utlTau, r.utlTau, 1e-12);
    FRT_hClose(h);
  }
}

// The crane web under a wheel of 100 kN with leff 30 cm (no rail: leff =
// bfr), a = 200: Leff, FyLy of section 6 and the ratio of section 8 as in
// PatchLoadingOfSection6; sigma_z = 100 / (30 · 1) = 3.333 kN/cm²,
// sigma_cr,z = 2 · 1.898 · 100 / 29.32 = 12.947, alone in the field:
// lambda_p = sqrt(23.5 / 12.947) = 1.3473 (10.2), rho_z (Annex B, alpha_p
// 0.34, lambda_p0 0.80 of Table B.1 for transverse stress) = 0.56375: eta_z
// = 3.333 / (0.56375 · 23.5) = 0.25161.
TEST(ReducedStress, CraneWebPatchLoadingAndFlangeInducedBuckling) {
  const int h = StartGirder();
  FRT_KranData d = WheelWithoutRail();
  FRT_InternalForces f{};
  int ok = 0;
  const FRT_ResKranBuckling r = Check(h, f, 200, &d, &ok);
  ASSERT_EQ(ok, 1) << LastError();
  EXPECT_NEAR(r.Leff, 29.32, 0.005);
  EXPECT_NEAR(r.FyLy, 1545.8, 0.05);
  EXPECT_NEAR(r.utlFlangeInd, 0.1576, 0.0001);
  EXPECT_NEAR(r.utlSigmaZ, 0.25161, 0.00001);
  EXPECT_NEAR(r.utl[WebOf(h)], 0.25161, 0.00001);
  // gamma_M1 = 1.1: FyLy is the design value ly tw fy / gamma_M1, but
  // lambda_F takes fy itself (EN 1993-1-5 (6.4)): Leff stays.
  const int h11 = FRT_hStartOnTheFly("EC", 0, 1.0, 1.1, 1.25, 0.0, "");
  FRT_hAddLine(h11, 0, -15, 0, 15, 0, 2, 2, 0, 0, 0, 0);
  FRT_hAddLine(h11, 0, 0, 0, 0, 102, 1, 1, 0, 0, 0, 0);
  FRT_hAddLine(h11, 0, -15, 102, 15, 102, 2, 2, 0, 0, 0, 0);
  ASSERT_EQ(FRT_hCalculate(h11), 1);
  const FRT_ResKranBuckling r11 = Check(h11, f, 200, &d, &ok);
  ASSERT_EQ(ok, 1);
  EXPECT_NEAR(r11.Leff, 29.32, 0.005);
  EXPECT_NEAR(r11.FyLy, 1545.76 / 1.1, 0.05);
  FRT_hClose(h11);
  // A wheel on the bottom flange puts no transverse stress into the web.
  d.mode = 1;
  const FRT_ResKranBuckling bottom = Check(h, f, 200, &d, &ok);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(bottom.utlSigmaZ, 0.0);
  EXPECT_EQ(bottom.Leff, 0.0);
  FRT_hClose(h);
}

// EN 1993-1-5 (10.5) on the crane web of the previous case (sigma_z =
// 3.333, sigma_cr,z = 12.947 kN/cm², a = 200, rho by (10.2) with Annex B
// for z):
// - N = -1000 kN, sigma_x = 1000/220 = 4.5455 compressing the wheel's edge
//   too: sigma_cr,x = 4 · 1.898 = 7.592; alpha_cr,x 1.6702, alpha_cr,z
//   3.8841, alpha_cr = 1 / (0.5/1.6702 + 0.5/3.8841) = 1.1680 (10.6);
//   sigma_v = sqrt(3.333² + 4.5455² - 3.333 · 4.5455) = 4.0769; lambda_p =
//   sqrt(23.5 / (1.1680 · 4.0769)) = 2.2215; rho_x = (2.2215 - 0.22) /
//   2.2215² = 0.40556 (4.4(2)); rho_z = 0.33871 (Annex B, lambda_p0 0.80);
//   eta_x = 0.47693, eta_z = 0.41878; both compressive: V = rho_x rho_z,
//   utl = sqrt(0.47693² + 0.41878² - 0.13737 · 0.47693 · 0.41878) = 0.61270
//   (0.45068 with V = 1).
// - My = -300 kNm, the wheel's edge in tension: sigma_x = 30000 · 50 /
//   395493 = 3.7927 at either edge (Iy = 2 (60 · 51² + 20) + 100³/12), psi =
//   -1, sigma_cr,x = 23.9 · 1.898 = 45.362; alpha_cr = 2.9319, sigma_v =
//   3.5852, lambda_p = 1.4952, rho_x = (1.4952 - 0.11) / 1.4952² = 0.61960,
//   rho_z = 0.50653; eta_x = 0.26048, eta_z = 0.28003; V = 1 with the signed
//   product, which adds: utl = sqrt(0.26048² + 0.28003² + 0.26048 · 0.28003)
//   = 0.46820 (0.27078 when it subtracts).
TEST(ReducedStress, CraneWebInteractionTakesTheSignedStresses) {
  const int h = StartGirder();
  const int web = WebOf(h);
  FRT_KranData d = WheelWithoutRail();
  FRT_InternalForces compressed{};
  compressed.N = -1000;
  int ok = 0;
  const FRT_ResKranBuckling c = Check(h, compressed, 200, &d, &ok);
  ASSERT_EQ(ok, 1) << LastError();
  EXPECT_NEAR(c.utlSigmaX, 0.47693, 1e-5);
  EXPECT_NEAR(c.utlSigmaZ, 0.41878, 1e-5);
  EXPECT_NEAR(c.utl[web], 0.61270, 1e-5);

  FRT_InternalForces hogging{};
  hogging.My = -300;
  const FRT_ResKranBuckling t = Check(h, hogging, 200, &d, &ok);
  ASSERT_EQ(ok, 1) << LastError();
  C1Ferrant* m = Ferrant::Registries().Find(Ferrant::Family::kH, h);
  double s1, s2, t1, t2;
  m->CalcElementEndStresses(web, &hogging, &s1, &s2, &t1, &t2);
  EXPECT_NEAR(0.1 * s1, 3.7927, 1e-4);  // the web's start, at the top flange
  EXPECT_NEAR(0.1 * s2, -3.7927, 1e-4);
  EXPECT_NEAR(t.utlSigmaZ, 0.28003, 2e-4);
  EXPECT_NEAR(t.utl[web], 0.46820, 5e-4);

  // The web drawn from the bottom flange up has its wheel's edge at its end.
  const int up = StartGirder("EC", true);
  const FRT_ResKranBuckling u = Check(up, hogging, 200, &d, &ok);
  ASSERT_EQ(ok, 1) << LastError();
  EXPECT_NEAR(u.utl[WebOf(up)], t.utl[web], 1e-9);
  FRT_hClose(up);
  FRT_hClose(h);
}

// The member's stored elastic result is the last FRT_hCalcElastic's: the
// check's own evaluation does not replace it.
TEST(ReducedStress, KeepsTheStoredElasticResult) {
  const int h = StartGirder();
  FRT_InternalForces f{};
  f.My = 50;
  FRT_ResElastic stored{};
  ASSERT_EQ(FRT_hCalcElastic(h, 235, &f, 0, &stored), 1);
  C1Ferrant* m = Ferrant::Registries().Find(Ferrant::Family::kH, h);
  const double before = m->LastElastic().utl;
  FRT_InternalForces other{};
  other.N = -2000;
  int ok = 0;
  Check(h, other, 300, nullptr, &ok);
  ASSERT_EQ(ok, 1);
  EXPECT_EQ(m->LastElastic().utl, before);
  EXPECT_EQ(m->LastElastic().utl, stored.utl);
  FRT_hClose(h);
}

TEST(ReducedStress, PureTensionChecksNoPlate) {
  const int h = StartGirder();
  FRT_InternalForces f{};
  f.N = 500;
  int ok = 0;
  const FRT_ResKranBuckling r = Check(h, f, 300, nullptr, &ok);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(r.utlSigmaX, 0.0);
  for (double u : r.utl) EXPECT_EQ(u, 0.0);
  FRT_hClose(h);
}

// Refused input: never a cleared record reported as a pass.
TEST(ReducedStress, RefusedInput) {
  FRT_InternalForces f{};
  f.N = -100;
  struct Case {
    const char* name;
    double fy, a;
    double force;
    const char* message;
  } cases[] = {
      {"fy 0", 0.0, 300, -100, "kIllegalParameter"},
      {"fy NaN", std::nan(""), 300, -100, "kIllegalParameter"},
      {"a 0.001", 235, 0.001, -100, "kIllegalPlateBuckling_L"},
      {"a infinite", 235, INFINITY, -100, "kIllegalPlateBuckling_L"},
      {"N infinite", 235, 300, INFINITY, "Illegal InternalForce"},
  };
  const int h = StartGirder();
  for (const Case& c : cases) {
    FRT_InternalForces g{};
    g.N = c.force;
    FRT_ResKranBuckling r{};
    EXPECT_EQ(FRT_hCalc_PlateBuckling_RedStress(h, c.fy, &g, c.a, false, false, nullptr, nullptr, &r), 0)
        << c.name;
    EXPECT_EQ(LastError(), ErrorText(c.message, "Calc_PB_RedStress")) << c.name;
  }
  FRT_ResKranBuckling r{};
  EXPECT_EQ(FRT_hCalc_PlateBuckling_RedStress(h, 235, nullptr, 300, false, false, nullptr, nullptr, &r), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_PB_RedStress"));
  EXPECT_EQ(FRT_hCalc_PlateBuckling_RedStress(h, 235, &f, 300, false, false, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(FRT_iCalc_PlateBuckling_RedStress(h, 235, &f, 300, false, false, nullptr, nullptr, &r), 0);
  // A kept index must name a plate of the right type.
  FRT_ResKranLocal local;
  FRT_ResKranLocalClear(&local);
  local.element[0][0] = 0;  // a top flange half, not the web
  EXPECT_EQ(FRT_hCalc_PlateBuckling_RedStress(h, 235, &f, 300, false, false, nullptr, &local, &r), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_KranLocal"));
  local.element[0][0] = 99;
  EXPECT_EQ(FRT_hCalc_PlateBuckling_RedStress(h, 235, &f, 300, false, false, nullptr, &local, &r), 0);
  FRT_hClose(h);

  const int din = StartGirder("DIN");
  EXPECT_EQ(FRT_hCalc_PlateBuckling_RedStress(din, 235, &f, 300, false, false, nullptr, nullptr, &r), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal Norm", "Calc_PB_RedStress"));
  FRT_hClose(din);

  // gamma_M1 below 0.001 on a member over the caller's profile.
  steel_test::Profile p;
  p.Line(-15, 0, 15, 0, 2);
  p.Line(0, 0, 0, 102, 1);
  p.Line(-15, 102, 15, 102, 2);
  JQX_PRO_Calculate(p.handle());
  const int i = FRT_iStart(p.handle(), "EC", 0, 1.0, 0.0005, 1.25, 0.0, "");
  ASSERT_NE(i, 0);
  EXPECT_EQ(FRT_iCalc_PlateBuckling_RedStress(i, 235, &f, 300, false, false, nullptr, nullptr, &r), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal Gamma", "Calc_PB_RedStress"));
  FRT_iClose(i);
}

// Both families run the same check.
TEST(ReducedStress, BothFamiliesAgree) {
  steel_test::Profile p;
  p.Line(-15, 0, 15, 0, 2);
  p.Line(0, 0, 0, 102, 1);
  p.Line(-15, 102, 15, 102, 2);
  JQX_PRO_Calculate(p.handle());
  JQX_PRO_Move(p.handle(), 0, -51);
  JQX_PRO_Calculate(p.handle());
  const int i = FRT_iStart(p.handle(), "EC", 0, 1.0, 1.0, 1.25, 0.0, "");
  const int h = StartGirder();
  FRT_InternalForces f{};
  f.N = -300;
  f.My = 80;
  f.Vz = 150;
  FRT_ResKranBuckling ri{}, rh{};
  ASSERT_EQ(FRT_iCalc_PlateBuckling_RedStress(i, 235, &f, 250, true, true, nullptr, nullptr, &ri), 1);
  ASSERT_EQ(FRT_hCalc_PlateBuckling_RedStress(h, 235, &f, 250, true, true, nullptr, nullptr, &rh), 1);
  EXPECT_NEAR(ri.utlSigmaX, rh.utlSigmaX, 1e-9);
  EXPECT_NEAR(ri.utlTau, rh.utlTau, 1e-9);
  EXPECT_GT(rh.utlSigmaX, 0.0);
  FRT_iClose(i);
  FRT_hClose(h);
}

// ---- Stiffened plates (EN 1993-1-5 Annex A, 4.5.3, A.3) -------------------

constexpr double kPi2 = std::numbers::pi * std::numbers::pi;

int CheckInto(int h, const FRT_InternalForces& f, double a, FRT_ResKranBuckling& r) {
  return FRT_hCalc_PlateBuckling_RedStress(h, 235, &f, a, false, false, nullptr, nullptr, &r);
}

// EN 1993-1-5 4.4(2) for the internal plate of width c (t = 1) at psi = 1.
double RhoInternal(double c) {
  const double lambdaP = c / (28.4 * 2.0);
  return std::min(1.0, (lambdaP - 0.22) / (lambdaP * lambdaP));
}

TEST(Stiffeners, AddingIsCheckedAtOnceAndTheCountAtTheCheck) {
  const int h = StartGirder();
  const int web = WebOf(h);
  EXPECT_EQ(FRT_hCalc_PlateBucklingAddStiffener(h, -1, 50, 10, 100, 5), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "AddStiffener"));
  EXPECT_EQ(FRT_hCalc_PlateBucklingAddStiffener(h, 5, 50, 10, 100, 5), 0);  // 5 elements
  EXPECT_EQ(FRT_hCalc_PlateBucklingAddStiffener(h, web, NAN, 10, 100, 5), 0);
  EXPECT_EQ(FRT_iCalc_PlateBucklingAddStiffener(h, web, 50, 10, 100, 5), 0);  // no i handle
  // A third stiffener on one plate is refused when the check runs.
  for (double pos : {20.0, 50.0, 80.0}) {
    EXPECT_EQ(FRT_hCalc_PlateBucklingAddStiffener(h, web, pos, 10, 100, 5), 1);
  }
  FRT_InternalForces f{};
  f.N = -500;
  FRT_ResKranBuckling r{};
  EXPECT_EQ(CheckInto(h, f, 300, r), 0);
  EXPECT_EQ(LastError(), ErrorText("Too many stiffener in plate", "Calc_PB_RedStress"));
  FRT_hClose(h);

  // 150 stiffeners at most per member.
  const int full = StartGirder();
  for (int k = 0; k < 150; ++k) ASSERT_EQ(FRT_hCalc_PlateBucklingAddStiffener(full, 0, 5, 1, 1, 0), 1);
  EXPECT_EQ(FRT_hCalc_PlateBucklingAddStiffener(full, 0, 5, 1, 1, 0), 0);
  EXPECT_EQ(LastError(), ErrorText("TooManyElements", "AddStiffener"));
  FRT_hClose(full);
}

TEST(Stiffeners, PositionsMustLeaveSubPanels) {
  FRT_InternalForces f{};
  f.N = -500;
  for (auto positions : {std::pair{0.0, -1.0}, std::pair{102.0, -1.0}, std::pair{40.0, 40.0005},
                         std::pair{-3.0, -1.0}}) {
    const int h = StartGirder();
    FRT_hCalc_PlateBucklingAddStiffener(h, WebOf(h), positions.first, 10, 100, 5);
    if (positions.second >= 0) FRT_hCalc_PlateBucklingAddStiffener(h, WebOf(h), positions.second, 10, 100, 5);
    FRT_ResKranBuckling r{};
    EXPECT_EQ(CheckInto(h, f, 300, r), 0) << positions.first;
    EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_PB_RedStress"));
    FRT_hClose(h);
  }
}

// A stiff stiffener at mid-depth (area 10, I 1000, e 5): the stiffened web
// (A.2.2 (A.5): sigma_cr,p = 48 kN/cm², rho 0.98) is never better than its
// sub-panels (clear width 50: lambda_p 0.880, rho 0.8525), so the slender
// web (100 wide: rho 0.497) is lowered to the sub-panel's ratio.  The
// sub-panel runs from the flange's face to the stiffener: 51 - 1 = 50 cm.  The
// plates without stiffeners keep their own check.
TEST(Stiffeners, MidDepthStiffenerLowersTheWebToItsSubPanel) {
  FRT_InternalForces f{};
  f.N = -1000;
  const double sigma = 1000.0 / 220.0;
  const int plain = StartGirder();
  const int stiffened = StartGirder();
  const int web = WebOf(stiffened);
  ASSERT_EQ(FRT_hCalc_PlateBucklingAddStiffener(stiffened, web, 51, 10, 1000, 5), 1);
  FRT_ResKranBuckling p{}, s{};
  ASSERT_EQ(CheckInto(plain, f, 1000, p), 1);
  ASSERT_EQ(CheckInto(stiffened, f, 1000, s), 1) << LastError();
  EXPECT_NEAR(p.utl[web], sigma / (RhoInternal(100) * 23.5), 1e-3 * p.utl[web]);
  EXPECT_NEAR(s.utl[web], sigma / (RhoInternal(50) * 23.5), 1e-3 * s.utl[web]);
  EXPECT_NEAR(s.utlSigmaX, s.utl[web], 1e-12);
  for (int i = 0; i < 5; ++i) {
    if (i == web) continue;
    EXPECT_NEAR(s.utl[i], p.utl[i], 1e-9) << i;
  }
  FRT_hClose(plain);
  FRT_hClose(stiffened);
}

// EN 1993-1-5 4.5.3 with a stiffener of I 38.72 cm⁴ alone at mid-depth (no
// area, no eccentricity): with its attached plating batt = 25.5 + 1 + 25.5
// = 52 cm (A.2.1, psi = 1), Isl = 52/12 + 38.72 = 43.05 cm⁴, Asl = 52 cm².
// a = 150 < ac: sigma_cr,sl = pi² E Isl / (Asl a²) + E t³ b a² / (4 pi² (1 -
// nu²) Asl b1² b2²) (A.6).  Under uniform compression the stiffener's
// stress is the edge's: sigma_cr,p = sigma_cr,sl and the column sigma_cr,c
// = pi² E Isl / (Asl a²) (4.5.3(3), bc / b_sl,1 = 1; doubling both as if
// the far edge were a zero-stress line overrated sigma_cr,p twice); xi =
// 0.5.  Column-like buckling of an open stiffener takes alpha_e = 0.49 +
// 0.09 / (i/e) = 0.49 (e = 0), not curve a's 0.21.
TEST(Stiffeners, ColumnLikeBucklingOfTheStiffenedWeb) {
  const int h = StartGirder();
  const int web = WebOf(h);
  const double Isl = 52.0 / 12.0 + 38.7167, Asl = 52.0, a = 150.0, E = 21000.0;
  ASSERT_EQ(FRT_hCalc_PlateBucklingAddStiffener(h, web, 51, 0, 38.7167, 0), 1);
  FRT_InternalForces f{};
  f.N = -1000;
  FRT_ResKranBuckling r{};
  ASSERT_EQ(CheckInto(h, f, a, r), 1) << LastError();
  const double column = kPi2 * E * Isl / (Asl * a * a);
  const double plate = E * 102.0 * a * a / (4 * kPi2 * 0.91 * Asl * 51.0 * 51.0 * 51.0 * 51.0);
  const double sigmaCrP = column + plate, sigmaCrC = column;
  const double xi = sigmaCrP / sigmaCrC - 1;
  EXPECT_NEAR(xi, 0.5, 0.001);
  const double lambdaP = std::sqrt(23.5 / sigmaCrP);
  const double rho = (lambdaP - 0.22) / (lambdaP * lambdaP);
  const double lambdaC = std::sqrt(23.5 / sigmaCrC);
  const double phi = 0.5 * (1 + 0.49 * (lambdaC - 0.2) + lambdaC * lambdaC);
  const double chiC = 1 / (phi + std::sqrt(phi * phi - lambdaC * lambdaC));
  const double rhoC = (rho - chiC) * xi * (2 - xi) + chiC;
  EXPECT_LT(rhoC, RhoInternal(50));  // the whole web governs, not a sub-panel
  EXPECT_NEAR(r.utl[web], (1000.0 / 220.0) / (rhoC * 23.5), 1e-6);
  FRT_hClose(h);
}

// EN 1993-1-5 A.3 (A.6), alpha = 295.8 / 102 = 2.9 < 3, the stiffener of
// the previous case without its own second moment: Isl = 52/12 = 4.333
// cm⁴, taken as a third (5.3(4)): k_tau = 4.1 + (6.3 + 0.18 · 0.014161) /
// 2.9² + 2.2 · 0.014161^(1/3) = 5.3816 (the sub-panels' 5.4589 is larger);
// lambda_w = 102 / (37.4 · 1 · sqrt 5.3816) = 1.1757 (5.3 (5.6)), chi_w =
// 1.37 / (0.7 + 1.1757) = 0.7304 (Table 5.1, rigid end post): utlTau = tau
// / (chi_w fy / sqrt 3) with tau = VEd / (hw tw) = 200 / (100 · 1) (5.1,
// the whole Vz): 0.20181 (0.15615 from the end value).
TEST(Stiffeners, ShearBucklingOfTheStiffenedWeb) {
  const int h = StartGirder();
  const int web = WebOf(h);
  ASSERT_EQ(FRT_hCalc_PlateBucklingAddStiffener(h, web, 51, 0, 0, 0), 1);
  FRT_InternalForces f{};
  f.Vz = 200;
  FRT_ResKranBuckling r{};
  ASSERT_EQ(CheckInto(h, f, 295.8, r), 1) << LastError();
  C1Ferrant* m = Ferrant::Registries().Find(Ferrant::Family::kH, h);
  double s1, s2, t1, t2;
  m->CalcElementEndStresses(web, &f, &s1, &s2, &t1, &t2);
  EXPECT_LT(0.1 * std::max(std::fabs(t1), std::fabs(t2)), 1.6);
  const double tau = 200.0 / (100.0 * 1.0);
  const double relative = (52.0 / 12.0 / 3.0) / 102.0;
  const double kTau = 4.1 + (6.3 + 0.18 * relative) / (2.9 * 2.9) + 2.2 * std::cbrt(relative);
  EXPECT_NEAR(kTau, 5.3816, 0.0001);
  const double lambdaW = 102.0 / (37.4 * std::sqrt(kTau));
  const double chiW = 1.37 / (0.7 + lambdaW);
  EXPECT_NEAR(chiW, 0.7304, 0.0001);
  EXPECT_NEAR(r.utl[web], tau / (chiW * 23.5 / std::sqrt(3.0)), 1e-6);
  EXPECT_NEAR(r.utl[web], 0.20181, 1e-5);
  EXPECT_NEAR(r.utlTau, r.utl[web], 1e-12);
  FRT_hClose(h);
}

// A stiffened crane web still reports the wheel: the transverse stress,
// patch loading on its sub-panel at the top flange (hw = 51 - 2 = 49 cm,
// EN 1993-1-5 6: kF = 6 + 2 (49/200)², ly = 26 + 4 (1 + sqrt(30 + 0.02
// (49/2)²)), and flange-induced buckling.
TEST(Stiffeners, StiffenedCraneWebKeepsPatchLoading) {
  const int h = StartGirder();
  const int web = WebOf(h);
  ASSERT_EQ(FRT_hCalc_PlateBucklingAddStiffener(h, web, 51, 10, 1000, 5), 1);
  FRT_KranData d{};
  d.mode = 0;
  d.F1 = 100;
  d.spacing = 10;
  d.railFixing = -1;
  d.bfr = 30;
  FRT_InternalForces f{};
  f.My = 50;
  FRT_ResKranBuckling r{};
  ASSERT_EQ(FRT_hCalc_PlateBuckling_RedStress(h, 235, &f, 200, false, false, &d, nullptr, &r), 1)
      << LastError();
  const double ly = 26 + 4 * (1 + std::sqrt(30 + 0.02 * 24.5 * 24.5));
  const double Fcr = 0.9 * (6 + 2 * 0.245 * 0.245) * 21000 / 49;
  const double chiF = std::min(1.0, 0.5 / std::sqrt(ly * 23.5 / Fcr));
  EXPECT_NEAR(r.FyLy, ly * 23.5, 1e-6);
  EXPECT_NEAR(r.Leff, chiF * ly, 1e-6);
  EXPECT_NEAR(r.utlFlangeInd, 49.0 / (0.55 * 210000 / 235 * std::sqrt(49.0 / 60)), 1e-6);
  EXPECT_GT(r.utlSigmaZ, 0.0);
  EXPECT_GE(r.utl[web], r.utlSigmaZ);
  FRT_hClose(h);
}

// EN 1993-1-5 (10.5) on a stiffened crane web: sigma_x at the web's edge
// under the wheel enters signed.  Hogging (the edge in tension): V = 1 and
// the product adds, utl above sqrt(eta_x² + eta_z²); sagging (both
// compressive): V = rho_x rho_z, utl between sqrt(eta_x² + eta_z² - eta_x
// eta_z) and sqrt(eta_x² + eta_z²).
TEST(Stiffeners, StiffenedCraneWebTakesTheSignedInteraction) {
  const int h = StartGirder();
  const int web = WebOf(h);
  ASSERT_EQ(FRT_hCalc_PlateBucklingAddStiffener(h, web, 51, 10, 1000, 5), 1);
  FRT_KranData d = WheelWithoutRail();
  for (double My : {-150.0, 150.0}) {
    FRT_InternalForces f{};
    f.My = My;
    FRT_ResKranBuckling r{};
    ASSERT_EQ(FRT_hCalc_PlateBuckling_RedStress(h, 235, &f, 200, false, false, &d, nullptr, &r), 1)
        << LastError();
    const double x = r.utlSigmaX, z = r.utlSigmaZ;
    ASSERT_GT(x, 0.0);
    ASSERT_GT(z, 0.0);
    EXPECT_EQ(r.utlTau, 0.0);
    if (My < 0) {
      EXPECT_GT(r.utl[web], std::hypot(x, z)) << My;
    } else {
      EXPECT_LT(r.utl[web], std::hypot(x, z)) << My;
      EXPECT_GT(r.utl[web], std::sqrt(x * x + z * z - x * z)) << My;
    }
  }
  // A wheel of no load puts no transverse stress into the web.
  d.F1 = d.F2 = 0.0;
  FRT_InternalForces f{};
  f.My = 150;
  FRT_ResKranBuckling r{};
  ASSERT_EQ(FRT_hCalc_PlateBuckling_RedStress(h, 235, &f, 200, false, false, &d, nullptr, &r), 1)
      << LastError();
  EXPECT_EQ(r.utlSigmaZ, 0.0);
  EXPECT_GT(r.utl[web], 0.0);
  FRT_hClose(h);
}

// The same plate checked from either end: mirrored stiffener positions give
// the same result.
TEST(Stiffeners, EitherCompressedEndGivesTheSameResult) {
  FRT_InternalForces f{};
  f.My = 150;  // the top flange in compression
  f.N = -200;
  const int down = StartGirder("EC", false), up = StartGirder("EC", true);
  ASSERT_EQ(FRT_hCalc_PlateBucklingAddStiffener(down, WebOf(down), 22, 8, 200, 3), 1);
  ASSERT_EQ(FRT_hCalc_PlateBucklingAddStiffener(up, WebOf(up), 102 - 22, 8, 200, 3), 1);
  FRT_ResKranBuckling a{}, b{};
  ASSERT_EQ(CheckInto(down, f, 250, a), 1) << LastError();
  ASSERT_EQ(CheckInto(up, f, 250, b), 1) << LastError();
  EXPECT_GT(a.utl[WebOf(down)], 0.0);
  EXPECT_NEAR(a.utl[WebOf(down)], b.utl[WebOf(up)], 1e-9);
  FRT_hClose(down);
  FRT_hClose(up);
}

// A welded I-girder of centre lines (cm): flanges b x tf at z = 0 and z = h
// - tf, the web tw thick from the top flange down; gamma_M1 1.1.
int StartWeldedI(double h, double b, double tf, double tw) {
  const int g = FRT_hStartOnTheFly("EC", 0, 1.0, 1.1, 1.25, 0.0, "");
  FRT_hAddLine(g, 0, -b / 2, 0, b / 2, 0, tf, tf, 0, 0, 0, 0);
  FRT_hAddLine(g, 0, 0, 0, 0, h - tf, tw, tw, 0, 0, 0, 0);
  FRT_hAddLine(g, 0, -b / 2, h - tf, b / 2, h - tf, tf, tf, 0, 0, 0, 0);
  return FRT_hCalculate(g) == 1 ? g : 0;
}

// A stiffener of no stiffness (area and I 1e-6 cm², cm⁴) near the web's
// zero-stress line under My cannot raise sigma_cr of the web: the web's
// utilisation stays the plain web's (EN 1993-1-5 10 with 4.5.2, A.2.1).
// The strut of A.2.1 alone, extrapolated by bc / b_sl,1 from 1.25 cm
// beside the zero-stress line, gave sigma_cr,p some 60 times the plate's,
// and the sub-panel (supported at the stiffener as if it were rigid)
// governed: 0.47495 where the plain web gives 0.52180 (1500 x 400 x 25 / 8,
// S460).
TEST(Stiffeners, StiffenerOfNoStiffnessLeavesThePlainWeb) {
  struct Case {
    double h, b, tf, tw, fy, a, My, pos;
  };
  for (const Case& c : {Case{150, 40, 2.5, 0.8, 460, 290, 2001.6, 72.5},
                        Case{150, 40, 2.5, 0.8, 235, 290, 1000.0, 72.5},
                        Case{100, 30, 2.0, 0.8, 460, 200, 800.0, 48.0},
                        Case{100, 30, 2.0, 0.8, 460, 200, -800.0, 50.0}}) {
    const int plain = StartWeldedI(c.h, c.b, c.tf, c.tw), stiffened = StartWeldedI(c.h, c.b, c.tf, c.tw);
    const int web = WebOf(stiffened);
    ASSERT_EQ(FRT_hCalc_PlateBucklingAddStiffener(stiffened, web, c.pos, 1e-6, 1e-6, 0.0), 1);
    FRT_InternalForces f{};
    f.My = c.My;
    FRT_ResKranBuckling p{}, s{};
    ASSERT_EQ(FRT_hCalc_PlateBuckling_RedStress(plain, c.fy, &f, c.a, false, false, nullptr, nullptr, &p), 1);
    ASSERT_EQ(FRT_hCalc_PlateBuckling_RedStress(stiffened, c.fy, &f, c.a, false, false, nullptr, nullptr, &s), 1)
        << LastError();
    EXPECT_GT(p.utl[web], 0.1) << c.h << " " << c.fy << " " << c.My;
    EXPECT_NEAR(s.utl[web], p.utl[web], 1e-9 * p.utl[web]) << c.h << " " << c.fy << " " << c.My;
    EXPECT_NEAR(s.utlSigmaX, p.utlSigmaX, 1e-9 * p.utlSigmaX);
    FRT_hClose(plain);
    FRT_hClose(stiffened);
  }
}

// A flat 160 x 12 mm at a fifth of the depth from the compressed flange
// (area 19.2 cm², I 409.6 cm⁴, e 8.4 cm) stiffens the same S460 web: its
// utilisation falls, and it is never below its compressed sub-panel's.
TEST(Stiffeners, StiffenerInTheCompressionZoneRaisesTheResistance) {
  const int plain = StartWeldedI(150, 40, 2.5, 0.8), stiffened = StartWeldedI(150, 40, 2.5, 0.8);
  const int web = WebOf(stiffened);
  FRT_InternalForces f{};
  f.My = 2001.6;
  C1Ferrant* m = Ferrant::Registries().Find(Ferrant::Family::kH, plain);
  double s1, s2, t1, t2;
  m->CalcElementEndStresses(web, &f, &s1, &s2, &t1, &t2);
  const double pos = s1 < s2 ? 0.2 * 147.5 : 0.8 * 147.5;
  ASSERT_EQ(FRT_hCalc_PlateBucklingAddStiffener(stiffened, web, pos, 19.2, 409.6, 8.4), 1);
  FRT_ResKranBuckling p{}, s{};
  ASSERT_EQ(FRT_hCalc_PlateBuckling_RedStress(plain, 460, &f, 290, false, false, nullptr, nullptr, &p), 1);
  ASSERT_EQ(FRT_hCalc_PlateBuckling_RedStress(stiffened, 460, &f, 290, false, false, nullptr, nullptr, &s), 1)
      << LastError();
  EXPECT_NEAR(p.utl[web], 0.52180, 5e-5);
  EXPECT_LT(s.utl[web], 0.9 * p.utl[web]);
  FRT_hClose(plain);
  FRT_hClose(stiffened);
}

// The temporary section of each stiffened check is deleted from JqxReg.
TEST(Stiffeners, TemporarySectionsAreDeleted) {
  const int h = StartGirder();
  ASSERT_EQ(FRT_hCalc_PlateBucklingAddStiffener(h, WebOf(h), 40, 8, 200, 3), 1);
  FRT_InternalForces f{};
  f.N = -300;
  const int first = JQX_PRO_Create();
  for (int k = 0; k < 20; ++k) {
    FRT_ResKranBuckling r{};
    ASSERT_EQ(CheckInto(h, f, 250, r), 1);
  }
  const int last = JQX_PRO_Create();
  EXPECT_GT(last - first, 20);  // handles are never reused
  for (int p = first + 1; p < last; ++p) EXPECT_EQ(JQX_PRO_GetnTqe(p, 0), -1) << p;
  JQX_PRO_Delete(first);
  JQX_PRO_Delete(last);
  FRT_hClose(h);
}

}  // namespace
