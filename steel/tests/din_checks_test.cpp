// The DIN 18800 paths by hand: the b/t verdict of DIN 18800-1 and what it
// decides (plastic reserve, plastic or elastic resistances), the plate
// buckling check of DIN 18800-3 and the interaction terms of DIN 18800-1
// and -2.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "c1_ferrant.h"
#include "plate_buckling_din.h"
#include "steel_test_support.h"

namespace {

using steel_test::LastError;
using steel_test::ChiOfCurve;
using steel_test::Forces;

// S355 under DIN 18800: fy,k = 360 N/mm², gamma_M = 1.1.
constexpr double kFyk355 = 360.0;
constexpr double kFyd355 = kFyk355 / 1.1;

// A welded doubly symmetric I-girder (no root fillets) of the h family,
// gamma_M = 1.1; dimensions in cm.
class Girder {
 public:
  Girder(double hw, double tw, double b, double tf, const char* norm = "DIN")
      : h_(FRT_hStartGenerateProfile(norm, 0, 1.1, 1.1, 1.25, 0, hw, tw, b, tf, b, tf, 0.0, 0.0, "")),
        hw_(hw), tw_(tw), b_(b), tf_(tf) {}
  ~Girder() { FRT_hClose(h_); }
  Girder(const Girder&) = delete;
  Girder& operator=(const Girder&) = delete;
  int h() const { return h_; }
  double Height() const { return hw_ + 2 * tf_; }
  // By hand (cm⁴, cm³, cm²).
  double Iy() const {
    const double d = 0.5 * (hw_ + tf_);
    return tw_ * hw_ * hw_ * hw_ / 12 + 2 * (b_ * tf_ * tf_ * tf_ / 12 + b_ * tf_ * d * d);
  }
  double Wel() const { return Iy() / (0.5 * Height()); }
  double A() const { return hw_ * tw_ + 2 * b_ * tf_; }
  // The moment (kNm) that gives sigma (N/mm²) at the web's edges.
  double MomentForWebEdgeStress(double sigma) const { return 0.1 * sigma * Iy() / (0.5 * hw_) / 100; }

  std::unique_ptr<FRT_ResElastic> Elastic(double fy, FRT_InternalForces f, int reserve = 1) const {
    auto r = std::make_unique<FRT_ResElastic>();
    EXPECT_EQ(FRT_hCalcElastic(h_, fy, &f, reserve, r.get()), 1) << LastError();
    return r;
  }
  int Web(const FRT_ResElastic& r) const {
    for (int i = 0; i < r.nElements; ++i) {
      if (r.element[i].typ == 3 || r.element[i].typ == 4) return i;
    }
    return -1;
  }

 private:
  int h_;
  double hw_, tw_, b_, tf_;
};

// DIN 18800-1 Tables 12, 15 and 18 on a welded S355 girder, web 1200 x 8
// (c/t = 150), flanges 400 x 25 (outstand c/t = (400 - 8) / 2 / 25 = 7.84).
// Web in bending (psi = -1, alpha = 0.5): elastic-elastic 133 sqrt(240 /
// (sigma1 gamma_M)), elastic-plastic 37 / 0.5 sqrt(240 / 360) = 60.4,
// plastic-plastic 32 / 0.5 sqrt(240 / 360) = 52.3.  Flange in uniform
// compression: elastic-plastic 11 sqrt(240 / 360) = 8.98, plastic-plastic
// 9 sqrt(240 / 360) = 7.35: class 2.
TEST(DinVerdict, WeldedS355GirderByTables12To18) {
  Girder g(120.0, 0.8, 40.0, 2.5);
  ASSERT_NE(g.h(), 0);
  const double e = std::sqrt(240.0 / kFyk355);
  // sigma1 = 150 N/mm² at the web's edges: 133 sqrt(240 / 165) = 160.4 >
  // 150, elastic-elastic holds (the former scaling sqrt(fyd / sigma1) gave
  // 196.2, 22 % more).
  auto r = g.Elastic(kFyk355, Forces(0.0, g.MomentForWebEdgeStress(150.0)));
  const int web = g.Web(*r);
  ASSERT_GE(web, 0);
  const FRT_ResElasticElement& w = r->element[web];
  EXPECT_NEAR(w.ct, 150.0, 1e-9);
  EXPECT_NEAR(w.limit3, 133 * std::sqrt(240 / (150.0 * 1.1)), 0.1);
  EXPECT_EQ(w.limit3b, w.limit3);
  EXPECT_NEAR(w.limit2, 74 * e, 1e-9);
  EXPECT_NEAR(w.limit1, 64 * e, 1e-9);
  EXPECT_EQ(w.crossClass, 3);
  EXPECT_EQ(r->crossClass, 3);
  for (int i = 0; i < r->nElements; ++i) {
    if (r->element[i].typ != 1 && r->element[i].typ != 2) continue;
    if (r->element[i].sigma > 0.0) continue;  // the flange in tension is not rated
    EXPECT_NEAR(r->element[i].ct, 7.84, 1e-9) << i;
    EXPECT_NEAR(r->element[i].limit2, 11 * e, 1e-9) << i;
    EXPECT_NEAR(r->element[i].limit1, 9 * e, 1e-9) << i;
    EXPECT_EQ(r->element[i].crossClass, 2) << i;
  }
  // El. 750: no plastic reserve beyond Table 15; the utilisation is the
  // extreme fibre's sigma / fyd.
  const double sigmaMax = 150.0 * 0.5 * g.Height() / 60.0;
  EXPECT_NEAR(r->summary.utlSigma, sigmaMax / kFyd355, 1e-3);
  EXPECT_NEAR(r->utl, sigmaMax / kFyd355, 1e-3);

  // sigma1 = 250 N/mm²: 133 sqrt(240 / 275) = 124.2 < 150, beyond elastic-
  // elastic: class 4, the plate check of DIN 18800-3 is required.
  r = g.Elastic(kFyk355, Forces(0.0, g.MomentForWebEdgeStress(250.0)));
  EXPECT_EQ(r->element[web].crossClass, 4);
  EXPECT_EQ(r->crossClass, 4);
  EXPECT_NEAR(r->element[web].limit3, 133 * std::sqrt(240 / 275.0), 0.1);

  // A web of 20 mm (c/t = 60 <= 60.4) meets elastic-plastic: class 2, and
  // the reserve alpha_pl = 1.14 of El. 750 applies.
  Girder stocky(120.0, 2.0, 40.0, 2.5);
  const double M = stocky.MomentForWebEdgeStress(150.0);
  r = stocky.Elastic(kFyk355, Forces(0.0, M));
  EXPECT_EQ(r->crossClass, 2);
  const double sigma = M * 100 / stocky.Wel();  // kN/cm²
  EXPECT_NEAR(r->summary.utlSigma, sigma / 1.14 / (kFyd355 / 10), 1e-3);
}

// The member checks take Mel,d = Wel fyd when the plates do not meet Table
// 15 (DIN 18800-2 El. 314 with the elastic-elastic method), and the plastic
// check reports the elastic utilisation there (DIN 18800-1 7.5.3): 0.477
// elastic, where the plastic resistance alone would give 0.437.  Under "EC"
// the web (c/t 150 > 124 eps sqrt(327.3 / 150) = 148, EN 1993-1-1 Table 5.2
// and 5.5.2(9)) is class 4: the check takes the effective section (it gave
// the gross section's 0.477).  By hand, EN 1993-1-5 4.4(2) on the web's
// wall line b = 122.5 between the flanges' mid-planes, psi = -1, k_sigma
// 23.9: lambda_p = 153.1 / (28.4 0.808 4.889) = 1.365, rho = (lambda_p -
// 0.11) / lambda_p² = 0.6735; of bc = 61.25, be1 = 0.4 rho bc = 16.50 from
// the top flange's mid-plane and be2 = 0.6 rho bc = 24.75 above the axis
// stay (Table 4.1): Ieff = 844663 cm⁴, its centroid 1.985 cm lower,
// sigma at the top fibre 2164.0 100 (62.5 + 1.985) / 844663 = 16.52 kN/cm²,
// 0.5048 of fyd.  The section's own iteration (EN 1993-1-5 4.3(5)) moves
// the axis once more: 0.5068.
TEST(DinVerdict, SlenderWebTakesTheElasticResistance) {
  Girder g(120.0, 0.8, 40.0, 2.5);
  const double My = g.MomentForWebEdgeStress(150.0);
  const double MelD = g.Wel() * kFyd355 / 1000.0;  // kNm
  FRT_InternalForces f = Forces(0.0, My);
  auto r = g.Elastic(kFyk355, f);
  ASSERT_EQ(r->crossClass, 3);

  double u = 0.0;
  ASSERT_EQ(FRT_hCalcPlastic(g.h(), kFyk355, &f, &u), 1);
  EXPECT_NEAR(u, My / MelD, 1e-3);
  EXPECT_NEAR(u, 0.4775, 5e-4);
  Girder ec(120.0, 0.8, 40.0, 2.5, "EC");
  double plastic = 0.0;
  ASSERT_EQ(FRT_hCalcPlastic(ec.h(), kFyk355, &f, &plastic), 1);
  EXPECT_NEAR(plastic, 0.5048, 0.0025);
  EXPECT_NEAR(plastic, 0.5068, 1e-4);

  // El. 314 with N = -10 kN over short lengths (kappa = 1, delta n = 0):
  // N / Npl,d + M / Mel,d.
  FRT_ResBuckling b;
  FRT_InternalForces g1 = Forces(-10.0, My);
  ASSERT_EQ(FRT_hCalcBuckling(g.h(), kFyk355, &g1, 0.001, 0.001, 1.0, 1.0, &b), 1);
  EXPECT_NEAR(b.utl_y, 10.0 / (g.A() * kFyd355 / 10) + My / MelD, 1e-3);
  // With a stocky web the plastic moment stands.
  Girder stocky(120.0, 2.0, 40.0, 2.5);
  stocky.Elastic(kFyk355, f);
  FRT_InternalForces g2 = Forces(-10.0, My);
  double values[8] = {};
  FRT_hGetPlasticValues(stocky.h(), kFyd355, values);
  ASSERT_EQ(FRT_hCalcBuckling(stocky.h(), kFyk355, &g2, 0.001, 0.001, 1.0, 1.0, &b), 1);
  EXPECT_NEAR(b.utl_y, 10.0 / values[0] + My / values[4], 1e-3);
}

// ---- Plate buckling, DIN 18800-3 --------------------------------------------

// A generated member over its own profile, gamma_M = 1.1.
std::unique_ptr<C1Ferrant> Generated(int shape, std::array<double, 7> dims) {
  return std::make_unique<C1Ferrant>(Ferrant::kFerrantGTraits, "DIN", 0, 1.1, 1.1, 1.25, shape, dims,
                                     0.0, "");
}

int FirstOfType(const C1Ferrant& m, int typ) {
  for (int i = 0; i < m.ElementCount(); ++i) {
    if (m.Element(i).Typ == typ) return i;
  }
  return -1;
}

// sigma_e = 189800 (t / b)² N/mm²; lambdaBar_P = sqrt(fy,k / sigma_Pi).
double LambdaP(double fyk, double k, double t, double b) {
  return std::sqrt(fyk / (k * 189800.0 * (t / b) * (t / b)));
}

// DIN 18800-1 El. 740: the flange of an IPE 300 (c/t = 5.28) lies within
// its elastic-elastic grenz(b/t) 12.9 sqrt(240 / (1.1 sigma1)): no plate
// check, its utilisation is that of the stress check, sigma / fyd = 0.50,
// though the member buckles (kappa 0.23 about z over 6 m).  It reported
// (0.50 / (0.23 kappa))^2, about 4.7, a failure.
TEST(DinPlateChecks, CompactRolledFlangeNeedsNoPlateCheck) {
  const int h = FRT_hStart(JQX_STANDARD_DB, "IPE", "IPE 300", "DIN", 0, 1.1, 1.1, 1.25, 0.0, "");
  ASSERT_NE(h, 0);
  double tqs[23] = {};
  FRT_hGetTqsValues(h, tqs);
  const double A = tqs[0], Wel = tqs[7];
  FRT_InternalForces f = Forces(-200.0, 40.0);
  auto elastic = std::make_unique<FRT_ResElastic>();
  ASSERT_EQ(FRT_hCalcElastic(h, 240.0, &f, 0, elastic.get()), 1);
  auto plates = std::make_unique<FRT_ResPlateBuckling>();
  ASSERT_EQ(FRT_hCalcPlateBuckling(h, 240.0, &f, 6.0, 6.0, 500.0, 0, 0, plates.get()), 1);
  FRT_ResBuckling member;
  FRT_hCalcBuckling(h, 240.0, &f, 6.0, 6.0, 1.0, 1.0, &member);
  EXPECT_LT(member.kappa_z, 0.25);
  const double fyd = 240.0 / 1.1;
  const double sigma = (200.0 / A + 100 * 40.0 / std::fabs(Wel)) * 10;  // N/mm², compressed flange
  int compressed = 0;
  for (int i = 0; i < elastic->nElements; ++i) {
    if (elastic->element[i].typ != 1) continue;  // the top flange, compressed by My > 0
    ++compressed;
    EXPECT_NEAR(plates->utl[i], sigma / fyd, 2e-3) << i;
    EXPECT_NEAR(plates->utl[i], 0.50, 0.01) << i;
    EXPECT_EQ(plates->kappaP[i], 1.0) << i;
    EXPECT_EQ(plates->kappaK[i], 1.0) << i;
    EXPECT_EQ(plates->kappaPK[i], 1.0) << i;
    EXPECT_NEAR(plates->kSigma[i], 0.43, 0.01) << i;
  }
  EXPECT_EQ(compressed, 2);
  FRT_hClose(h);
}

// DIN 18800-3 Table 1, outstand with the free edge more compressed: a
// channel 200 x 100 x 4 (flange c/t = 9.6 / 0.4 = 24) under Mz = 2.5 kNm
// compresses the flange tips (psi about -0.30, the web edge in tension).
// k_sigma = 0.57 - 0.21 psi + 0.07 psi² = 0.64, where the row of the
// supported edge gave 1.7 - 5 psi + 17.1 psi² = 4.7; kappa = 1 / (lambdaBar²
// + 0.51) = 0.61 and the flange holds 0.88 (sigma alone: the interaction is
// linear), where it passed at 0.53.
TEST(DinPlateChecks, ChannelFlangeWithTheTipMoreCompressed) {
  auto m = Generated(2, {20.0, 0.4, 10.0, 0.4, 10.0, 0.4, 0.0});
  ASSERT_EQ(m->ProfileType(), 132);
  FRT_InternalForces f = Forces(0.0, 0.0, 2.5);
  const int flange = FirstOfType(*m, 1);
  ASSERT_GE(flange, 0);
  double sa = 0, se = 0, ta = 0, te = 0;
  m->CalcElementEndStresses(flange, &f, &sa, &se, &ta, &te);
  ASSERT_TRUE(m->Element(flange).ba);
  ASSERT_GT(sa, 0.0);  // supported edge in tension
  ASSERT_LT(se, 0.0);  // tip compressed
  const double psi = sa / se;
  EXPECT_NEAR(psi, -0.30, 0.01);
  const double kSigma = 0.57 - 0.21 * psi + 0.07 * psi * psi;
  const double c = m->Element(flange).c;
  EXPECT_NEAR(c, 9.6, 1e-9);
  const double kappa = 1 / (std::pow(LambdaP(240, kSigma, 0.4, c), 2) + 0.51);
  const double uSigma = std::fabs(se) / (kappa * 240 / 1.1);
  ASSERT_LT(uSigma, 1.0);

  auto elastic = std::make_unique<FRT_ResElastic>();
  m->CalcElastic(240.0, &f, 0, Ferrant::RefTo(*elastic));
  EXPECT_EQ(elastic->element[flange].crossClass, 4);  // beyond Table 13 (free edge)
  auto plates = std::make_unique<FRT_ResPlateBuckling>();
  ASSERT_EQ(m->Calc_PB(240.0, &f, 1.0, 1.0, 100.0, 0, 0, plates.get()), 1);
  EXPECT_NEAR(plates->kSigma[flange], kSigma, 1e-6);
  EXPECT_NEAR(plates->kSigma[flange], 0.64, 0.005);
  EXPECT_NEAR(plates->kappaP[flange], kappa, 1e-6);
  EXPECT_NEAR(plates->utl[flange], uSigma, 1e-6);
  EXPECT_NEAR(plates->utl[flange], 0.88, 0.01);
}

// DIN 18800-3 Table 1 on the flange of a welded I-girder (400 x 10, web
// 1200 x 8, S235, gamma_M = 1.1) in uniform compression sigma = 120 N/mm²:
// c = (40 - 0.8) / 2 = 19.6 cm (from the web's face, EN 1993-1-1 Table 5.2
// and EN 1993-1-5 4.4(2), the width the classification takes), k_sigma =
// 0.43, lambdaBar_P = sqrt(240 / (0.43 · 494.1)) = 1.063 with fy,k, kappa =
// 1 / (lambdaBar² + 0.51) = 0.610; utilisation 120 / (0.610 · 218.2) =
// 0.902 (sigma alone: linear).  From the face of the thicker plate at the
// joint (19.5 cm) it was 0.896.
TEST(DinPlateChecks, WeldedFlangeOutstand) {
  auto m = Generated(0, {120.0, 0.8, 40.0, 1.0, 40.0, 1.0, 0.0});
  ASSERT_TRUE(m->IsWelded());
  const int flange = m->TopFlangeIndex();
  ASSERT_GE(flange, 0);
  const double c = m->Element(flange).c;
  EXPECT_NEAR(c, 19.6, 1e-9);
  FRT_InternalForces f = Forces(-120.0 / 10 * m->SectionValues().A);
  double sa = 0, se = 0, ta = 0, te = 0;
  m->CalcElementEndStresses(flange, &f, &sa, &se, &ta, &te);
  EXPECT_NEAR(sa, -120.0, 0.5);
  const double lambdaP = LambdaP(240, 0.43, 1.0, c);
  EXPECT_NEAR(lambdaP, 1.063, 1e-3);
  const double kappa = 1 / (lambdaP * lambdaP + 0.51);
  EXPECT_NEAR(kappa, 0.610, 1e-3);
  const double uSigma = std::fabs(sa) / (kappa * 240 / 1.1);

  auto plates = std::make_unique<FRT_ResPlateBuckling>();
  ASSERT_EQ(m->Calc_PB(240.0, &f, 0.001, 0.001, 500.0, 0, 0, plates.get()), 1);
  EXPECT_NEAR(plates->kSigma[flange], 0.43, 1e-9);
  EXPECT_NEAR(plates->kappaP[flange], kappa, 1e-6);
  EXPECT_EQ(plates->kappaK[flange], 1.0);
  EXPECT_EQ(plates->kappaPK[flange], 1.0);
  EXPECT_NEAR(plates->utl[flange], uSigma, 1e-6);
  EXPECT_NEAR(plates->utl[flange], 0.902, 2e-3);
}

// DIN 18800-3 on a web panel (1200 x 8, flanges 400 x 25, a = 2400 mm,
// alpha = 2, k_tau = 5.34 + 4 / 4 = 6.34) under Vz = 300 kN: the field's
// shear stress is its mean over the clear width, V S / (I t) averaged:
// 30.96 N/mm², 0.99 V / (hw tw), where the edges carry 26.7 (14 % less).
// lambdaBar_P,tau = sqrt(fy,k / (sqrt(3) tau_Pi)) = 1.610, kappa_tau =
// 0.84 / 1.610 = 0.522.
TEST(DinPlateChecks, WebPanelTakesItsMeanShearStress) {
  auto m = Generated(0, {120.0, 0.8, 40.0, 2.5, 40.0, 2.5, 0.0});
  const int web = m->WebIndex();
  ASSERT_GE(web, 0);
  FRT_InternalForces f{};
  f.Vz = 300.0;
  // Thin-walled: S(z) = b tf d + tw (d² - z²) / 2 with d = 61.25 cm.
  const double d = 61.25, I = m->SectionValues().Iy;
  const double meanS = 40 * 2.5 * d + 0.8 * (d * d - 60.0 * 60.0 / 3) / 2;
  const double edgeS = 40 * 2.5 * d + 0.8 * (d * d - 60.0 * 60.0) / 2;
  const double tauMean = 10 * 300.0 * meanS / (I * 0.8);  // N/mm²
  EXPECT_NEAR(tauMean, 30.96, 0.05);
  EXPECT_NEAR(tauMean, 0.99 * 10 * 300.0 / (120 * 0.8), 0.1);
  double sa = 0, se = 0, ta = 0, te = 0;
  m->CalcElementEndStresses(web, &f, &sa, &se, &ta, &te);
  EXPECT_NEAR(std::fabs(ta), 10 * 300.0 * edgeS / (I * 0.8), 0.01 * std::fabs(ta));

  const double sigmaE = 189800.0 * (0.8 / 120) * (0.8 / 120);
  const double lambdaTau = std::sqrt(240.0 / (std::sqrt(3.0) * 6.34 * sigmaE));
  EXPECT_NEAR(lambdaTau, 1.610, 1e-3);
  const double kappaTau = 0.84 / lambdaTau;
  auto plates = std::make_unique<FRT_ResPlateBuckling>();
  ASSERT_EQ(m->Calc_PB(240.0, &f, 0.001, 0.001, 240.0, 0, 0, plates.get()), 1);
  EXPECT_NEAR(plates->kTau[web], 6.34, 1e-9);
  // No normal stress: the shear term alone, linear.
  EXPECT_NEAR(plates->utl[web], tauMean / (kappaTau * 240 / 1.1 / std::sqrt(3.0)), 0.01 * plates->utl[web]);
  EXPECT_NEAR(plates->utl[web], 0.471, 0.005);
}

// DIN 18800-3 (9) on a web panel of a welded S355 girder (web 1200 x 8,
// flanges 300 x 20, fy,k 360 N/mm², gamma_M 1.1, a = 2400 mm) under My 1500
// kNm and Vz 400 kN; no sigma_y, kappa_y = 1.  Web: sigma = 150000 · 60 /
// 561760 = 160.2 N/mm² at the field's edges (psi = -1, k_sigma 23.9),
// lambdaBar_P = 1.336, kappa = (1 / 1.336 - 0.22 / 1.336²) 1.25 = 0.781;
// tau the field's mean 41.6 N/mm², k_tau = 5.34 + 4 / 2² = 6.34,
// lambdaBar_tau = 1.971, kappa_tau = 0.426.  e1 = 1 + kappa^4 = 1.373,
// e_tau = 1 + kappa kappa_y kappa_tau² = 1.142: (0.626)^1.373 +
// (0.516)^1.142 = 0.996 (with the former e_tau = 1 + kappa kappa_tau^6 =
// 1.005 it was 1.041); with the section library's shear flow 0.990 (1.035
// before).
TEST(DinPlateChecks, ShearExponentOfEquation9) {
  auto m = std::make_unique<C1Ferrant>(Ferrant::kFerrantGTraits, "DIN", 0, 1.1, 1.1, 1.25, 0,
                                       std::array<double, 7>{120.0, 0.8, 30.0, 2.0, 30.0, 2.0, 0.0}, 0.0, "");
  const int web = m->WebIndex();
  ASSERT_GE(web, 0);
  FRT_InternalForces f{};
  f.My = 1500.0;
  f.Vz = 400.0;
  const double Iy = 0.8 * 120 * 120 * 120 / 12 + 2 * (30 * 8.0 / 12 + 60 * 61.0 * 61.0);
  const double sigma = 10 * 150000.0 * 60 / Iy;
  const double sigmaE = 189800.0 * (0.8 / 120) * (0.8 / 120);
  const double lambdaP = std::sqrt(kFyk355 / (23.9 * sigmaE));
  const double kappa = (1 / lambdaP - 0.22 / (lambdaP * lambdaP)) * 1.25;
  const double tau = 10 * 400.0 * (30 * 2.0 * 61 + 0.8 * (61.0 * 61 - 60.0 * 60 / 3) / 2) / (Iy * 0.8);
  const double lambdaTau = std::sqrt(kFyk355 / (std::sqrt(3.0) * 6.34 * sigmaE));
  const double kappaTau = 0.84 / lambdaTau;
  const double uSigma = sigma / (kappa * kFyd355), uTau = tau / (kappaTau * kFyd355 / std::sqrt(3.0));
  EXPECT_NEAR(kappa, 0.781, 5e-4);
  EXPECT_NEAR(kappaTau, 0.426, 5e-4);
  const double e1 = 1 + std::pow(kappa, 4), eTau = 1 + kappa * kappaTau * kappaTau;
  const double byHand = std::pow(uSigma, e1) + std::pow(uTau, eTau);
  EXPECT_NEAR(byHand, 0.996, 1e-3);
  EXPECT_NEAR(std::pow(uSigma, e1) + std::pow(uTau, 1 + kappa * std::pow(kappaTau, 6)), 1.041, 1e-3);

  auto plates = std::make_unique<FRT_ResPlateBuckling>();
  ASSERT_EQ(m->Calc_PB(kFyk355, &f, 0.001, 0.001, 240.0, 0, 0, plates.get()), 1);
  // psi lies a hair above -1 (the offset of the stress ratio).
  EXPECT_NEAR(plates->kSigma[web], 23.9, 0.05);
  EXPECT_NEAR(plates->kTau[web], 6.34, 1e-9);
  EXPECT_NEAR(plates->kappaP[web], kappa, 1e-3);
  // The section library's shear flow lies 1.3 % below the thin-walled
  // formula above (edge 32.6 against 33.0 N/mm²): 0.990.
  EXPECT_NEAR(plates->utl[web], 0.990, 1e-3);
  EXPECT_NEAR(plates->utl[web], byHand, 0.01);
}

// ---- Interaction terms -------------------------------------------------------

// DIN 18800-1 El. 749: sigma_v may reach 1.1 fyd only where |sigma_N| +
// |sigma_M| <= 0.8 fyd.  IPE 300, fy = 240, gamma_M = 1, Vz = 200 kN.
TEST(DinInteraction, ComparisonStressAllowanceComparesMagnitudes) {
  const int h = FRT_hStart(JQX_STANDARD_DB, "IPE", "IPE 300", "DIN", 0, 1.0, 1.0, 1.25, 0.0, "");
  ASSERT_NE(h, 0);
  auto run = [&](FRT_InternalForces f, int reserve) {
    f.Vz = 200.0;
    auto r = std::make_unique<FRT_ResElastic>();
    EXPECT_EQ(FRT_hCalcElastic(h, 240.0, &f, reserve, r.get()), 1);
    return r->summary.utlSigmaV;
  };
  // N = -500 kN with My = 90 kNm: sigma_N = -9.3, sigma_M = 16.2 kN/cm²;
  // the signed sum 6.9 passed the condition, the magnitudes 25.5 exceed
  // 0.8 · 24 = 19.2: no allowance.
  const FRT_InternalForces heavy = Forces(-500.0, 90.0);
  ASSERT_GT(run(heavy, 0), 0.0);
  EXPECT_EQ(run(heavy, 1), run(heavy, 0));
  // Biaxial bending without N, each stress 0.7 fyd: the allowance holds.
  double tqs[23] = {};
  FRT_hGetTqsValues(h, tqs);
  const FRT_InternalForces light = Forces(0.0, 0.7 * 24 * tqs[7] / 100, 0.7 * 24 * tqs[9] / 100);
  ASSERT_GT(run(light, 0), 0.0);
  EXPECT_NEAR(run(light, 1), run(light, 0) / 1.1, 1e-12);
  FRT_hClose(h);
}

// HEB 200 of the standard database under "DIN" (S235: fy,k = 240, gamma_M
// = 1.1) with its design resistances.
class Heb200 {
 public:
  Heb200() : h_(FRT_hStart(JQX_STANDARD_DB, "HEB", "HEB 200", "DIN", 0, 1.1, 1.1, 1.25, 0.0, "")) {
    EXPECT_NE(h_, 0);
    FRT_hGetPlasticValues(h_, kFyd, plastic_);
    FRT_hGetTqsValues(h_, tqs_);
  }
  ~Heb200() { FRT_hClose(h_); }
  Heb200(const Heb200&) = delete;
  Heb200& operator=(const Heb200&) = delete;
  static constexpr double kFyk = 240.0, kFyd = kFyk / 1.1;
  int h() const { return h_; }
  double Npl() const { return plastic_[0]; }
  double VplZ() const { return plastic_[2]; }
  double MplY() const { return plastic_[4]; }
  double MplZ() const { return plastic_[5]; }
  double A() const { return tqs_[0]; }
  double Iy() const { return tqs_[1]; }
  double WelY() const { return tqs_[7]; }
  double WelZ() const { return tqs_[9]; }

 private:
  int h_;
  double plastic_[8] = {};
  double tqs_[23] = {};
};

// DIN 18800-1 Table 16 (doubly symmetric I, N <= 0.1 Npl) at V / Vpl =
// 0.6: M / Mpl <= (1 - 0.37 · 0.6) / 0.88 = 0.884, below the 1.1 - 0.3 ·
// 0.6 = 0.92 taken so far (4 % less resistance).  Through El. 314 with N =
// -1 kN over short lengths (kappa = 1, delta n = 0).
TEST(DinInteraction, MomentWithShearByTable16) {
  Heb200 heb;
  FRT_InternalForces f = Forces(-1.0, 50.0);
  f.Vz = 0.6 * heb.VplZ();
  FRT_ResBuckling b;
  ASSERT_EQ(FRT_hCalcBuckling(heb.h(), Heb200::kFyk, &f, 0.001, 0.001, 1.0, 1.0, &b), 1);
  const double table16 = (1 - 0.37 * 0.6) / 0.88;
  EXPECT_NEAR(table16, 0.884, 1e-3);
  EXPECT_NEAR(b.utl_y, 1.0 / heb.Npl() + 50.0 / (table16 * heb.MplY()), 1e-6);
  // Up to V / Vpl = 0.33 the moment is not reduced.
  f = Forces(-1.0, 50.0);
  f.Vz = 0.3 * heb.VplZ();
  ASSERT_EQ(FRT_hCalcBuckling(heb.h(), Heb200::kFyk, &f, 0.001, 0.001, 1.0, 1.0, &b), 1);
  EXPECT_NEAR(b.utl_y, 1.0 / heb.Npl() + 50.0 / heb.MplY(), 1e-6);
}

// DIN 18800-2 El. 321 on a HEB 200 (S235: fy,k = 240, gamma_M = 1.1), sk =
// 4 m about both axes, N = -500 kN, My = 30, Mz = 15 kNm, beta_M = 1.1
// (uniform moment): curves b and c, lambdaBar 0.504 and 0.850, kappa 0.8825
// and 0.6310; alpha_pl,y = Mpl / Mel = 1.089, alpha_pl,z = 1.51 -> 1.25;
// a_y = 0.504 (2.2 - 4) + 0.089 = -0.819, k_y = 1.272; a_z = -1.28, k_z =
// 1.595 -> 1.5.  Mz,R,d = min(Mpl,z,d, 1.25 Mel,z,d) (DIN 18800-1 El. 755).
// N / (kappa_z Npl,d) + k_y My / Mpl,y,d + k_z Mz / Mz,R,d = 0.465 + 0.282
// + 0.412 = 1.159 (1.087 with Mpl,z,d), where the form with delta n gives
// 1.046.
TEST(DinInteraction, BiaxialFlexuralBucklingByElement321) {
  Heb200 heb;
  const double Npl = heb.Npl(), MplY = heb.MplY(), fyd = Heb200::kFyd;
  const double MplZ = std::min(heb.MplZ(), 1.25 * heb.WelZ() * fyd / 1000);
  EXPECT_LT(MplZ, heb.MplZ());
  FRT_InternalForces f = Forces(-500.0, 30.0, 15.0);
  FRT_ResBuckling b;
  ASSERT_EQ(FRT_hCalcBuckling(heb.h(), Heb200::kFyk, &f, 4.0, 4.0, 1.1, 1.1, &b), 1);
  EXPECT_EQ(b.Knicklinie_y, 'b');
  EXPECT_EQ(b.Knicklinie_z, 'c');
  EXPECT_NEAR(b.kappa_y, ChiOfCurve(b.lambdaBar_y, 0.34), 1e-9);
  EXPECT_NEAR(b.kappa_z, ChiOfCurve(b.lambdaBar_z, 0.49), 1e-9);
  const double alphaY = std::min(1.25, MplY / (heb.WelY() * fyd / 1000));
  const double alphaZ = std::min(1.25, heb.MplZ() / (heb.WelZ() * fyd / 1000));
  EXPECT_NEAR(alphaY, 1.089, 1e-3);
  EXPECT_EQ(alphaZ, 1.25);
  auto k = [&](double lambdaBar, double kappa, double alpha) {
    const double a = std::min(0.8, lambdaBar * (2 * 1.1 - 4) + alpha - 1);
    return std::clamp(1 - 500.0 / (kappa * Npl) * a, 0.0, 1.5);
  };
  const double ky = k(b.lambdaBar_y, b.kappa_y, alphaY), kz = k(b.lambdaBar_z, b.kappa_z, alphaZ);
  EXPECT_NEAR(ky, 1.272, 1e-3);
  EXPECT_EQ(kz, 1.5);
  const double el321 = 500.0 / (b.kappa_z * Npl) + ky * 30.0 / MplY + kz * 15.0 / MplZ;
  EXPECT_NEAR(el321, 1.159, 1e-3);
  EXPECT_NEAR(b.utl, el321, 1e-9);
  EXPECT_EQ(b.utl_y, b.utl);
  EXPECT_EQ(b.utl_z, b.utl);
  // The form with delta n (kappa_z < kappa_y: the z axis governs, k_My =
  // (1 - n0 lambdaBar_z²) / (1 - n0 lambdaBar_y²)) stays below.
  const double n0 = 500.0 / Npl;
  const double kMy = (1 - n0 * b.lambdaBar_z * b.lambdaBar_z) / (1 - n0 * b.lambdaBar_y * b.lambdaBar_y);
  const double n = 500.0 / (b.kappa_z * Npl);
  const double dn = std::min(0.1, n * (1 - n) * std::pow(b.kappa_z * b.lambdaBar_z, 2));
  const double withDeltaN = 1.1 * 15.0 / MplZ + 1.1 * 30.0 / MplY * kMy + n + dn;
  EXPECT_NEAR(withDeltaN, 1.046, 1e-3);
  EXPECT_NEAR(b.dn_y, dn, 1e-9);
}

// DIN 18800-2 El. 323 on the same column with lateral-torsional buckling
// (fork supports, zeta = 1, n = 2.5): k_z takes beta_M,z and alpha_pl,z -
// 1 = 0.25, a_z = lambdaBar_K (2 beta_M,z - 4) + 0.25 <= 0.8, k_z <= 1.5.
// With beta_M,y = 1.8 and beta_M,z = 1.1 a_z = -1.28 (it was (2 · 1.8 - 4)
// lambdaBar_K + 0.14 = -0.20 with beta_M,y).
TEST(DinInteraction, BiaxialLateralTorsionalBucklingByElement323) {
  Heb200 heb;
  const double Npl = heb.Npl(), MplY = heb.MplY();
  // Mz,R,d = 1.25 Mel,z,d (DIN 18800-1 El. 755).
  const double MplZ = std::min(heb.MplZ(), 1.25 * heb.WelZ() * Heb200::kFyd / 1000);
  FRT_InternalForces f = Forces(-500.0, 30.0, 15.0);
  FRT_ResLTBuckling r;
  auto run = [&](double betaMy, double betaMz, FRT_ResLTBuckling& res) {
    return FRT_hCalcLTBuckling(heb.h(), Heb200::kFyk, &f, 4.0, 4.0, betaMy, betaMz, 1.0, 1.0, 1.0, 1.0,
                               0.0, 0.0, 2.5, 0.0, &res);
  };
  ASSERT_EQ(run(1.8, 1.1, r), 1);
  const double lambdaK = r.lambda_K, chiZ = r.kappa_N;
  EXPECT_NEAR(chiZ, ChiOfCurve(lambdaK, 0.49), 1e-9);
  const double lambdaY = 400.0 / std::sqrt(heb.Iy() / heb.A()) / (std::numbers::pi * std::sqrt(210000 / 240.0));
  const double chiY = ChiOfCurve(lambdaY, 0.34);
  const double ay = std::min(0.9, 0.15 * lambdaK * 1.8 - 0.15);
  const double ky = std::clamp(1 - 500.0 / (chiY * Npl) * ay, 0.0, 1.0);
  const double az = std::min(0.8, lambdaK * (2 * 1.1 - 4) + 0.25);
  EXPECT_NEAR(az, -1.28, 0.02);
  const double kz = std::clamp(1 - 500.0 / (chiZ * Npl) * az, 0.0, 1.5);
  EXPECT_EQ(kz, 1.5);
  const double utl = 500.0 / (chiZ * Npl) + ky * 30.0 / (r.kappa_M * MplY) + kz * 15.0 / MplZ;
  EXPECT_NEAR(r.utl, utl, 2e-3);
  // beta_M,z now counts: a larger one gives a smaller k_z.
  FRT_ResLTBuckling r2;
  f = Forces(-500.0, 30.0, 15.0);
  ASSERT_EQ(run(1.8, 1.8, r2), 1);
  EXPECT_LT(r2.utl, r.utl);
}

// DIN 18800-2 El. 311: kappa_M = (1 / (1 + lambdaBar_M^(2n)))^(1/n) with n
// = 2.5 for rolled and 2.0 for welded sections: a welded girder asked with
// n = 2.5 takes 2.0; a rolled one keeps 2.5.
TEST(DinInteraction, WeldedSectionsTakeTheExponentTwo) {
  struct Case {
    double r;  // fillet radius: 0 welded
    double n;  // exponent taken
  };
  for (const Case& c : {Case{0.0, 2.0}, Case{1.5, 2.5}}) {
    const int h = FRT_hStartGenerateProfile("DIN", 0, 1.1, 1.1, 1.25, 0, 27.86, 0.71, 15.0, 1.07, 15.0,
                                            1.07, c.r, 0.0, "");
    ASSERT_NE(h, 0);
    FRT_InternalForces f = Forces(0.0, 40.0);
    FRT_ResLTBuckling r;
    ASSERT_EQ(FRT_hCalcLTBuckling(h, 240.0, &f, 5.0, 5.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 2.5, 0.0, &r), 1);
    ASSERT_GT(r.lambda_M, 0.4);
    EXPECT_NEAR(r.kappa_M, std::pow(1 / (1 + std::pow(r.lambda_M, 2 * c.n)), 1 / c.n), 1e-12) << c.r;
    FRT_hClose(h);
  }
}

}  // namespace
