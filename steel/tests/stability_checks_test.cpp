// Flexural buckling, lateral-torsional buckling and DIN plate buckling of
// members from the standard database, through the exports.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>

#include "c1_ferrant.h"
#include "elastic_result.h"
#include "steel_test_support.h"

namespace {

using steel_test::ErrorText;
using steel_test::LastError;
using steel_test::Forces;

constexpr double kS235 = 235.0;

// A member of the standard database with gamma_M0 = gamma_M1 = 1.
class Member {
 public:
  Member(const char* folder, const char* name, const char* norm, double angle = 0.0)
      : h_(FRT_hStart(JQX_STANDARD_DB, folder, name, norm, 0, 1.0, 1.0, 1.25, angle, "")) {}
  ~Member() { FRT_hClose(h_); }
  Member(const Member&) = delete;
  Member& operator=(const Member&) = delete;
  int h() const { return h_; }

  FRT_ResBuckling Buckling(FRT_InternalForces f, double sky, double skz, int* result = nullptr) {
    FRT_ResBuckling r;
    const int ok = FRT_hCalcBuckling(h_, kS235, &f, sky, skz, 1.0, 1.0, &r);
    if (result) *result = ok;
    return r;
  }
  // Fork supports, uniform moment (ksi = 1), load at the shear centre.
  FRT_ResLTBuckling LT(FRT_InternalForces f, double skz, int* result = nullptr) {
    FRT_ResLTBuckling r;
    const int ok = FRT_hCalcLTBuckling(h_, kS235, &f, skz, skz, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.0,
                                       0.0, 2.5, 0.0, &r);
    if (result) *result = ok;
    return r;
  }
  double MplY() {
    double values[8] = {};
    FRT_hGetPlasticValues(h_, kS235, values);
    return values[4];
  }

 private:
  int h_;
};

// EN 1993-1-1 6.3.1, IPE 300 in S235 (A = 53.81 cm², i_y = 12.46 cm, i_z =
// 3.35 cm): lambdaBar_z = 500 / 3.35 / 93.9 = 1.589, curve b chi = 0.3113,
// Nb,Rd = 393.7 kN; about y curve a (h/b > 1.2, tf <= 40 mm) chi = 0.9455.
TEST(FlexuralBuckling, Ipe300AxialForceByEurocode) {
  Member ipe("IPE", "IPE 300", "EC");
  ASSERT_NE(ipe.h(), 0);
  int ok = 0;
  const FRT_ResBuckling r = ipe.Buckling(Forces(-300), 5.0, 5.0, &ok);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(r.Knicklinie_z, 'b');
  EXPECT_NEAR(r.lambdaBar_z, 1.589, 2e-3);
  EXPECT_NEAR(r.kappa_z, 0.3113, 5e-4);
  EXPECT_NEAR(r.utl_z, 300.0 / 393.7, 2e-3);
  EXPECT_EQ(r.Knicklinie_y, 'a');
  EXPECT_NEAR(r.kappa_y, 0.9455, 5e-4);
  EXPECT_NEAR(r.lambda_z, 500 / 3.35, 0.2);
  EXPECT_DOUBLE_EQ(r.utl, r.utl_z);
}

// HEB 200 (i_z = 5.07 cm), sk,z = 4 m, curve c: lambdaBar = 0.841, chi = 0.6365.
TEST(FlexuralBuckling, Heb200AboutZ) {
  Member heb("HEB", "HEB 200", "EC");
  ASSERT_NE(heb.h(), 0);
  const FRT_ResBuckling r = heb.Buckling(Forces(-500), 0.0, 4.0);
  EXPECT_EQ(r.Knicklinie_z, 'c');
  EXPECT_NEAR(r.lambdaBar_z, 0.841, 1e-3);
  EXPECT_NEAR(r.kappa_z, 0.6365, 1e-3);
  EXPECT_EQ(r.kappa_y, 1.0);
}

TEST(FlexuralBuckling, NothingToCheckWithoutCompression) {
  Member ipe("IPE", "IPE 300", "EC");
  FRT_ResBuckling r = ipe.Buckling(Forces(-0.0005, 80, 10), 5.0, 5.0);
  EXPECT_EQ(r.utl, 0.0);
  EXPECT_EQ(r.Knicklinie_y, ' ');
  r = ipe.Buckling(Forces(-300), 0.0005, 0.0005);
  EXPECT_EQ(r.utl, 0.0);
}

TEST(FlexuralBuckling, DinDeltaNNeverLowersAnOverload) {
  Member ipe("IPE", "IPE 300", "DIN");
  // DIN 18800-2 (24): n = N / (kappa Npl,d) above 1 must not be reduced by
  // delta n = n (1 - n) kappa² lambdaBar².
  const FRT_ResBuckling over = ipe.Buckling(Forces(-1250, 10.0), 5.0, 0.0);
  const double n = 1250.0 / (over.kappa_y * 53.81 * 23.5);
  ASSERT_GT(n, 1.0);
  EXPECT_EQ(over.dn_y, 0.0);
  EXPECT_GT(over.utl_y, n);
  // Below 1 delta n adds, at most 0.1.
  const FRT_ResBuckling under = ipe.Buckling(Forces(-600, 10.0), 5.0, 0.0);
  EXPECT_GT(under.dn_y, 0.0);
  EXPECT_LE(under.dn_y, 0.1);
  // Never below the axial check of either axis.
  EXPECT_GE(under.utl, under.utl_z);
}

TEST(FlexuralBuckling, EurocodeBendingRunsTheInteraction) {
  Member ipe("IPE", "IPE 300", "EC");
  const FRT_ResBuckling axial = ipe.Buckling(Forces(-300), 5.0, 5.0);
  const FRT_ResBuckling bent = ipe.Buckling(Forces(-300, 60.0), 5.0, 5.0);
  // The z axis keeps the axial check; about y (6.61) adds kyy My / My,Rd.
  EXPECT_DOUBLE_EQ(bent.utl_z, axial.utl_z);
  EXPECT_GT(bent.utl_y, axial.utl_y + 60.0 / ipe.MplY());
  const FRT_ResBuckling biaxial = ipe.Buckling(Forces(-300, 60.0, 5.0), 5.0, 5.0);
  EXPECT_GT(biaxial.utl, bent.utl);
  EXPECT_EQ(biaxial.dn_y, 0.0);
}

TEST(FlexuralBuckling, RefusedInput) {
  Member ipe("IPE", "IPE 300", "EC");
  int ok = 1;
  FRT_InternalForces f = Forces(-300);
  // A negative length would count as short: refused.
  ipe.Buckling(f, -5.0, 5.0, &ok);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_B"));
  f.My = NAN;
  ipe.Buckling(f, 5.0, 5.0, &ok);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal InternalForce", "Calc_B"));
  FRT_ResBuckling r;
  f = Forces(-300);
  EXPECT_EQ(FRT_hCalcBuckling(ipe.h(), 0.0, &f, 5, 5, 1, 1, &r), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_B"));
  EXPECT_EQ(FRT_iCalcBuckling(ipe.h(), kS235, &f, 5, 5, 1, 1, &r), 0);  // h handle, i family
}

TEST(FlexuralBuckling, ForcesTurnIntoThePrincipalAxes) {
  // The same IPE turned by 90 degrees: its principal y axis is the global z.
  Member upright("IPE", "IPE 300", "EC");
  Member turned("IPE", "IPE 300", "EC", 90.0);
  ASSERT_NE(turned.h(), 0);
  FRT_InternalForces global = Forces(-300, 0.0, 60.0);
  global.Vy = 20.0;
  FRT_ResBuckling r;
  ASSERT_EQ(FRT_hCalcBuckling(turned.h(), kS235, &global, 5, 5, 1, 1, &r), 1);
  EXPECT_NEAR(std::fabs(global.My), 60.0, 1e-9);
  EXPECT_NEAR(std::fabs(global.Mz), 0.0, 1e-9);
  EXPECT_NEAR(std::fabs(global.Vz), 20.0, 1e-9);
  const FRT_ResBuckling reference = upright.Buckling(Forces(-300, 60.0), 5.0, 5.0);
  EXPECT_NEAR(r.utl, reference.utl, 1e-6);
  EXPECT_NEAR(r.kappa_z, reference.kappa_z, 1e-9);
}

// SN003a / EN 1993-1-1 6.3.2: IPE 300, L = 3 m, fork supports, uniform
// moment: Mcr = 250.9 kNm; lambdaBar_LT = sqrt(Mpl,y / Mcr); rolled I
// (h/b = 2) curve b.
TEST(LateralTorsionalBuckling, Ipe300UniformMoment) {
  Member ipe("IPE", "IPE 300", "EC");
  int ok = 0;
  const FRT_ResLTBuckling r = ipe.LT(Forces(0, 60.0), 3.0, &ok);
  ASSERT_EQ(ok, 1);
  EXPECT_EQ(r.Knicklinie, 'b');
  const double mpl = ipe.MplY();
  EXPECT_NEAR(mpl / (r.lambda_M * r.lambda_M), 250.9, 0.5);
  const double l2 = r.lambda_M * r.lambda_M;
  const double phi = 0.5 * (1 + 0.34 * (r.lambda_M - 0.4) + 0.75 * l2);
  EXPECT_NEAR(r.kappa_M, 1 / (phi + std::sqrt(phi * phi - 0.75 * l2)), 1e-9);
  EXPECT_NEAR(r.utl, 60.0 / (r.kappa_M * mpl), 1e-6);
}

TEST(LateralTorsionalBuckling, AxialForceAloneIsFlexuralTorsional) {
  Member ipe("IPE", "IPE 300", "EC");
  const FRT_ResLTBuckling r = ipe.LT(Forces(-300), 3.0);
  // lambda_Ki = L / i_z = 300 / 3.35 (flexural buckling about z governs).
  EXPECT_NEAR(r.lambda_K, 300 / 3.35 / 93.91, 3e-3);
  EXPECT_EQ(r.Knicklinie, 'b');
  EXPECT_EQ(r.kappa_M, 0.0);
  // Tension alone: nothing to check.
  EXPECT_EQ(ipe.LT(Forces(100), 3.0).utl, 0.0);
}

TEST(LateralTorsionalBuckling, DinKappaM) {
  Member ipe("IPE", "IPE 300", "DIN");
  const FRT_ResLTBuckling r = ipe.LT(Forces(0, 60.0), 3.0);
  // DIN 18800-2 (7) with n = 2.5.
  EXPECT_NEAR(r.kappa_M, std::pow(1 / (1 + std::pow(r.lambda_M, 5.0)), 0.4), 1e-12);
  const FRT_ResLTBuckling withN = ipe.LT(Forces(-100, 60.0), 3.0);
  EXPECT_GT(withN.utl, r.utl);
  EXPECT_GT(withN.kappa_N, 0.0);
}

TEST(LateralTorsionalBuckling, EurocodeBiaxialAndMzWithoutCompressionCount) {
  Member ipe("IPE", "IPE 300", "EC");
  const FRT_ResLTBuckling biaxial = ipe.LT(Forces(-200, 30.0, 5.0), 3.0);
  EXPECT_DOUBLE_EQ(biaxial.utl, std::max(biaxial.buckling.utl_y, biaxial.buckling.utl_z));
  EXPECT_DOUBLE_EQ(biaxial.buckling.utl, biaxial.utl);
  EXPECT_DOUBLE_EQ(biaxial.kappa_N, std::min(biaxial.buckling.kappa_y, biaxial.buckling.kappa_z));
  // Tension with biaxial bending: Mz must still count.
  const FRT_ResLTBuckling myOnly = ipe.LT(Forces(50, 30.0), 3.0);
  const FRT_ResLTBuckling tension = ipe.LT(Forces(50, 30.0, 5.0), 3.0);
  EXPECT_GT(tension.utl, myOnly.utl + 0.1);
  // Mz alone is no lateral-torsional buckling, but it is a moment.
  const FRT_ResLTBuckling mzOnly = ipe.LT(Forces(0, 0, 5.0), 3.0);
  EXPECT_GT(mzOnly.utl, 0.1);
}

TEST(LateralTorsionalBuckling, RefusedInput) {
  Member ipe("IPE", "IPE 300", "EC");
  FRT_InternalForces f = Forces(-100, 20.0);
  FRT_ResLTBuckling r;
  auto run = [&](double beta0, double ksi, double n, double beta_lt) {
    return FRT_hCalcLTBuckling(ipe.h(), kS235, &f, 3, 3, 1, 1, beta_lt, beta0, 1, ksi, 0, 0, n, 0, &r);
  };
  EXPECT_EQ(run(1, 0, 2.5, 1), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal Ksi", "Calc_LT"));
  EXPECT_EQ(run(0, 1, 2.5, 1), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_LT"));
  // Table B.2 divides by C_mLT - 0.25 (here beta_My stands in its place).
  f = Forces(-100, 20.0, 5.0);
  EXPECT_EQ(run(1, 1, 2.5, 0.25), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_LT2"));
  f = Forces(-100, 20.0);
  f.Mx = 0.01;
  EXPECT_EQ(run(1, 1, 2.5, 1), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal InternalForce", "Calc_LT"));
  f.Mx = 0.0099;
  EXPECT_EQ(run(1, 1, 2.5, 1), 1);
  Member din("IPE", "IPE 300", "DIN");
  f = Forces(-100, 20.0);
  EXPECT_EQ(FRT_hCalcLTBuckling(din.h(), kS235, &f, 3, 3, 1, 1, 1, 1, 1, 1, 0, 0, 0.0, 0, &r), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_LT"));
}

// EN 1993-1-1 Annex BB (BB.2.2): 1/c = 1/c_M + 1/c_A + 1/c_P, c_M = k E I / a.
TEST(Drehbettung, DeckingRestraint) {
  Member ipe("IPE", "IPE 300", "EC");
  double c = -1;
  EXPECT_EQ(FRT_hCalcDrehbettung(ipe.h(), 210000, 10, 1, 1, 0, 0, &c), 1);
  EXPECT_NEAR(c, 42.0, 1e-9);
  FRT_hCalcDrehbettung(ipe.h(), 210000, 10, 1, 3, 0, 0, &c);
  EXPECT_NEAR(c, 84.0, 1e-9);
  FRT_hCalcDrehbettung(ipe.h(), 210000, 0.01, 1, 1, 0, 0, &c);
  EXPECT_EQ(c, 0.0);
  // c_M = 2 · 210000 · 1000 · I e-8 / a = 10 with I = 10 / 4.2, a = 1.
  FRT_hCalcDrehbettung(ipe.h(), 210000, 10 / 4.2, 1, 1, 10, 10, &c);
  EXPECT_NEAR(c, 10.0 / 3, 1e-9);
  FRT_hCalcDrehbettung(ipe.h(), 210000, 10, 1, 0, 10, 10, &c);
  EXPECT_NEAR(c, 5.0, 1e-9);
  EXPECT_EQ(FRT_iCalcDrehbettung(ipe.h(), 210000, 10, 1, 1, 0, 0, &c), 0);
  EXPECT_EQ(FRT_hCalcDrehbettung(ipe.h(), NAN, 10, 1, 1, 0, 0, &c), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "CalcDrehbettung"));
}

// DIN 18800-3 plate buckling over the last elastic check.
TEST(DinPlateBuckling, Ipe300UnderCompression) {
  Member ipe("IPE", "IPE 300", "DIN");
  FRT_InternalForces f = Forces(-600);
  auto plates = std::make_unique<FRT_ResPlateBuckling>();
  // No elastic check yet: it runs first on the same forces, so the plates
  // are checked as after one (never a cleared record that reads as a pass).
  ASSERT_EQ(FRT_hCalcPlateBuckling(ipe.h(), kS235, &f, 5, 5, 500, 0, 0, plates.get()), 1);
  const auto first = std::make_unique<FRT_ResPlateBuckling>(*plates);
  EXPECT_GT(*std::max_element(std::begin(first->utl), std::end(first->utl)), 0.0);

  auto elastic = std::make_unique<FRT_ResElastic>();
  ASSERT_EQ(FRT_hCalcElastic(ipe.h(), kS235, &f, 0, elastic.get()), 1);
  ASSERT_EQ(FRT_hCalcPlateBuckling(ipe.h(), kS235, &f, 5, 5, 500, 0, 0, plates.get()), 1);
  for (std::size_t i = 0; i < std::size(plates->utl); ++i) EXPECT_EQ(plates->utl[i], first->utl[i]);
  int web = -1;
  for (int i = 0; i < elastic->nElements; ++i) {
    if (elastic->element[i].typ == 3 || elastic->element[i].typ == 4) web = i;
  }
  ASSERT_GE(web, 0);
  // Uniform compression of an internal plate: k_sigma = 4 (DIN 18800-3
  // Table 1).  The web (c/t = 24.86 / 0.71 = 35) lies within the elastic-
  // elastic grenz(b/t) 37.8 sqrt(240 / 111.5) = 55.5 (DIN 18800-1 Table
  // 12): it needs no plate check (El. 740), so no factor reduces it and its
  // utilisation is sigma / fyd = 0.474 with sigma = N / A (it was divided by
  // the member's chi, 0.474 / 0.33 = 1.43, a failure the member check of
  // DIN 18800-2 covers on its own).
  EXPECT_NEAR(plates->kSigma[web], 4.0, 1e-9);
  EXPECT_EQ(plates->kappaK[web], 1.0);
  EXPECT_EQ(plates->kappaPK[web], 1.0);
  EXPECT_EQ(plates->kappaP[web], 1.0);
  EXPECT_NEAR(plates->utl[web], 600 / (53.81 * 23.5), 2e-3);
  // A given k_sigma is used and reported.
  FRT_hCalcPlateBuckling(ipe.h(), kS235, &f, 5, 5, 500, 3.0, 0, plates.get());
  EXPECT_EQ(plates->kSigma[web], 3.0);

  EXPECT_EQ(FRT_hCalcPlateBuckling(ipe.h(), kS235, &f, 5, 5, 0.001, 0, 0, plates.get()), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalPlateBuckling_L", "Calc_PB"));
  EXPECT_EQ(FRT_hCalcPlateBuckling(ipe.h(), kS235, &f, 5, 5, 0.0011, 0, 0, plates.get()), 1);
  Member ec("IPE", "IPE 300", "EC");
  EXPECT_EQ(FRT_hCalcPlateBuckling(ec.h(), kS235, &f, 5, 5, 500, 0, 0, plates.get()), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal Norm", "Calc_PB"));
}

// EN 1993-1-5 5.2 and 5.3 on the web of an IPE 300 (EN 10365).
TEST(WebShearBuckling, EtaThreeOfAnIpe300) {
  C1Ferrant ipe(Ferrant::kFerrantGTraits, JQX_STANDARD_DB, "IPE", "IPE 300", "EC", 0, "", 1.0,
                1.0, 1.25, 0.0);
  FRT_InternalForces f = Forces(0, 50.0);
  f.Vz = -200.0;
  auto elastic = std::make_unique<FRT_ResElastic>();
  ipe.CalcElastic(235.0, &f, 0, Ferrant::RefTo(*elastic));
  double lambdaW = -1, chiW = -1;
  // A compact web (c/t below 72 eps / eta) yields in shear before it
  // buckles (EN 1993-1-5 5.1(2)): eta_3 = |Vz| / Vpl,Rd with Avz = 25.68 cm²
  // of EN 1993-1-1 6.2.6(3)(a), 0.574 (the ratio of c/t to its limit, 0.584
  // whatever Vz, was no utilisation).
  const double eta3 = ipe.Calc_PBSchub(&f, elastic.get(), &lambdaW, &chiW, 235.0, 500.0);
  EXPECT_NEAR(eta3, 200.0 / (25.68 * 23.5 / std::sqrt(3.0)), 0.003);
  const FRT_ElementLagerung& web = ipe.Element(ipe.WebIndex());
  const double hw = web.c, tw = std::min(web.ta, web.te);
  // lambdaBar_w = hw / (37.4 tw eps sqrt(k_tau)), k_tau = 5.34 + 4 (hw/a)².
  const double kTau = 5.34 + 4 * (hw / 500) * (hw / 500);
  EXPECT_NEAR(lambdaW, hw / (37.4 * tw * std::sqrt(kTau)), 2e-3);
  EXPECT_EQ(chiW, 1.2);
  EXPECT_THROW(ipe.Calc_PBSchub(&f, elastic.get(), &lambdaW, &chiW, 235.0, 0.0),
               Ferrant::Ferrant_ErrNo);
  // A count beyond the record's entries reads only the entries.
  elastic->nElements = 100000;
  EXPECT_NEAR(ipe.Calc_PBSchub(&f, elastic.get(), &lambdaW, &chiW, 235.0, 500.0), eta3, 1e-12);
}

// EN 1993-1-5 5.2, 5.3 (non-rigid end post) on the slender web of a welded
// girder: lambdaBar_w = hw / (37.4 tw eps sqrt(k_tau)) with k_tau = 5.34 +
// 4 (hw/a)² (Annex A.3), chi_w = 0.83 / lambdaBar_w, V_b,Rd = chi_w fy hw tw
// / sqrt(3) at gamma_M1 = 1; eta_3 = |Vz| / V_b,Rd.
TEST(WebShearBuckling, EtaThreeOfASlenderWeb) {
  C1Ferrant girder(Ferrant::kFerrantGTraits, "", "", "", "EC", 0, "", 1.0, 1.0, 1.25, 0.0);
  girder.AddLine(0, -15, -76, 15, -76, 2.0, 2.0, 0, 0, 0, 0);
  girder.AddLine(0, 0, -76, 0, 76, 0.8, 0.8, 0, 0, 0, 0);
  girder.AddLine(0, -15, 76, 15, 76, 2.0, 2.0, 0, 0, 0, 0);
  girder.Calculate();
  ASSERT_GE(girder.WebIndex(), 0);
  const FRT_ElementLagerung& web = girder.Element(girder.WebIndex());
  const double hw = web.c, tw = std::min(web.ta, web.te), a = 300.0;
  ASSERT_GT(hw / tw, 72 / 1.2);
  FRT_InternalForces f = Forces(0, 100.0);
  f.Vz = 300.0;
  auto elastic = std::make_unique<FRT_ResElastic>();
  girder.CalcElastic(235.0, &f, 0, Ferrant::RefTo(*elastic));
  double lambdaW = 0, chiW = 0;
  const double eta3 = girder.Calc_PBSchub(&f, elastic.get(), &lambdaW, &chiW, 235.0, a);
  const double kTau = 5.34 + 4 * (hw / a) * (hw / a);
  const double lambdaByHand = hw / (37.4 * tw * std::sqrt(kTau));
  EXPECT_NEAR(lambdaW, lambdaByHand, 2e-3 * lambdaByHand);
  EXPECT_NEAR(chiW, 0.83 / lambdaW, 1e-12);
  EXPECT_NEAR(eta3, 300.0 / (0.83 / lambdaByHand * 23.5 * hw * tw / std::sqrt(3.0)), 3e-3 * eta3);
  EXPECT_GT(eta3, 0.0);
  f.Vz = -300.0;
  EXPECT_DOUBLE_EQ(girder.Calc_PBSchub(&f, elastic.get(), &lambdaW, &chiW, 235.0, a), eta3);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(LateralTorsionalBuckling, TraceBlockOfEachCase) {
  // Of this process alone: test runs of other trees share the folder.
  const std::filesystem::path trace = std::filesystem::temp_directory_path() /
                                      ("steel_lt_trace_test_" + std::to_string(getpid()) + ".txt");
  const int h = FRT_hStart(JQX_STANDARD_DB, "IPE", "IPE 300", "EC", 0, 1.0, 1.0, 1.25, 0.0,
                           trace.string().c_str());
  ASSERT_NE(h, 0);
  FRT_InternalForces f = Forces(0, 60.0);
  FRT_ResLTBuckling r;
  ASSERT_EQ(FRT_hCalcLTBuckling(h, kS235, &f, 3, 3, 1, 1, 1, 1, 1, 1, 0, 0, 2, 0, &r), 1);
  f = Forces(-100, 20.0);
  ASSERT_EQ(FRT_hCalcLTBuckling(h, kS235, &f, 3, 3, 1, 1, 1, 1, 1, 1, 0, 0, 2, 0, &r), 1);
  FRT_hClose(h);
  const std::string text = ReadFile(trace);
  std::filesystem::remove(trace);
  EXPECT_NE(text.find("\n" + std::string(81, '-') + "\nBiegedrillknicken Calc_Kipp\n"
                      "N=      0.00,  My=     60.00,  Mz=      0.00,  fyk=  235.00\n"),
            std::string::npos);
  // Axial force with My under "EC": the interaction's block, then the case's.
  const std::size_t lt2 = text.find("Biegedrillknicken Calc_LT2");
  ASSERT_NE(lt2, std::string::npos);
  EXPECT_NE(text.find("Biegedrillknicken Calc_LT1", lt2), std::string::npos);
  EXPECT_NE(text.find("Knicklinie=b,  lambda_K="), std::string::npos);
}

using steel_test::ChiOfCurve;

// The README's beam-column: IPE 300, S235, simple beam of 5 m under a
// uniform load (My = 60 kNm) and N = -300 kN, gamma_M1 = 1.1.  By hand:
// Mcr = C1 pi² E Iz / L² sqrt(Iw/Iz + L² G It / (pi² E Iz)) with C1 = 1.127
// (SN003a, load at the shear centre), chi_LT by EN 1993-1-1 6.3.2.3 curve b,
// chi_y curve a, chi_z curve b (6.3.1.2), and (6.61)/(6.62) with the Annex B
// factors of class 1 sections, C_my = C_mLT = 0.95 (Table B.3).  About 1.45:
// the z-axis interaction governs (N alone takes 0.84 of it).
TEST(LateralTorsionalBuckling, EurocodeBeamColumnByHand) {
  const int h = FRT_hStart(JQX_STANDARD_DB, "IPE", "IPE 300", "EC", 0, 1.0, 1.1, 1.25, 0.0, "");
  ASSERT_NE(h, 0);
  double tqs[23] = {}, plastic[8] = {};
  FRT_hGetTqsValues(h, tqs);
  FRT_hGetPlasticValues(h, kS235, plastic);
  const double A = tqs[0], Iy = tqs[1], Iz = tqs[2], Iw = tqs[3], It = tqs[5];
  const double mpl = plastic[4];
  const double E = 21000, G = 8100, L = 500, pi = std::numbers::pi, gammaM1 = 1.1;
  const double c1 = 1.127, cm = 0.95, N = 300, My = 60;

  const double ncrZ = pi * pi * E * Iz / (L * L);
  const double mcr = c1 * ncrZ * std::sqrt(Iw / Iz + L * L * G * It / (pi * pi * E * Iz)) / 100;
  const double lambdaLT = std::sqrt(mpl / mcr);
  const double phiLT = 0.5 * (1 + 0.34 * (lambdaLT - 0.4) + 0.75 * lambdaLT * lambdaLT);
  const double chiLT = std::min(
      {1.0, 1 / (lambdaLT * lambdaLT),
       1 / (phiLT + std::sqrt(phiLT * phiLT - 0.75 * lambdaLT * lambdaLT))});
  const double lambda1 = pi * std::sqrt(210000 / kS235);
  const double lambdaY = L / std::sqrt(Iy / A) / lambda1;
  const double lambdaZ = L / std::sqrt(Iz / A) / lambda1;
  const double chiY = ChiOfCurve(lambdaY, 0.21), chiZ = ChiOfCurve(lambdaZ, 0.34);
  const double nRd = A * 23.5 / gammaM1, myRd = mpl / gammaM1;
  const double ny = N / (chiY * nRd), nz = N / (chiZ * nRd);
  const double kyy = cm * std::min(1 + (lambdaY - 0.2) * ny, 1 + 0.8 * ny);
  ASSERT_GE(lambdaZ, 0.4);
  const double kzy = std::max(1 - 0.1 * lambdaZ * nz / (cm - 0.25), 1 - 0.1 * nz / (cm - 0.25));
  const double etaY = ny + kyy * My / (chiLT * myRd);
  const double etaZ = nz + kzy * My / (chiLT * myRd);

  FRT_InternalForces f = Forces(-N, My);
  f.Vz = 48.0;
  FRT_ResLTBuckling r;
  ASSERT_EQ(FRT_hCalcLTBuckling(h, kS235, &f, 5, 5, cm, cm, cm, 1, 1, c1, 0, 0, 2, 0, &r), 1);
  FRT_hClose(h);
  EXPECT_NEAR(mcr, 130.3, 0.2);
  EXPECT_NEAR(r.lambda_M, lambdaLT, 1e-3);
  EXPECT_NEAR(r.kappa_M, chiLT, 1e-3);
  EXPECT_NEAR(r.buckling.utl_y, etaY, 2e-3);
  EXPECT_NEAR(r.buckling.utl_z, etaZ, 2e-3);
  EXPECT_NEAR(r.utl, std::max(etaY, etaZ), 2e-3);
  EXPECT_GT(r.utl, 1.4);
}

// Input that no check can compute with is refused with its error number.
TEST(StabilityChecks, RefusedInputOfEachCheck) {
  Member ec("IPE", "IPE 300", "EC");
  Member din("IPE", "IPE 300", "DIN");
  struct Case {
    const char* what;
    double fy, N, sky, skz, beta0, betaZ, ksi, teta, n;
    bool dinMember;
    const char* message;
  };
  const double inf = INFINITY;
  const Case cases[] = {
      {"negative sky", kS235, -100, -3, 3, 1, 1, 1, 0, 2, false, "kIllegalParameter"},
      {"negative skz", kS235, -100, 3, -3, 1, 1, 1, 0, 2, false, "kIllegalParameter"},
      {"NaN length", kS235, -100, NAN, 3, 1, 1, 1, 0, 2, false, "kIllegalParameter"},
      {"fy 0", 0.0, -100, 3, 3, 1, 1, 1, 0, 2, false, "kIllegalParameter"},
      {"fy negative", -235, -100, 3, 3, 1, 1, 1, 0, 2, false, "kIllegalParameter"},
      {"fy NaN", NAN, -100, 3, 3, 1, 1, 1, 0, 2, false, "kIllegalParameter"},
      {"N NaN", kS235, NAN, 3, 3, 1, 1, 1, 0, 2, false, "Illegal InternalForce"},
      {"N infinite", kS235, -inf, 3, 3, 1, 1, 1, 0, 2, false, "Illegal InternalForce"},
  };
  for (const Case& c : cases) {
    Member& m = c.dinMember ? din : ec;
    FRT_InternalForces f = Forces(c.N, 20.0);
    FRT_ResBuckling b;
    EXPECT_EQ(FRT_hCalcBuckling(m.h(), c.fy, &f, c.sky, c.skz, 1, 1, &b), 0) << c.what;
    EXPECT_EQ(LastError(), ErrorText(c.message, "Calc_B")) << c.what;
    f = Forces(c.N, 20.0);
    FRT_ResLTBuckling r;
    EXPECT_EQ(FRT_hCalcLTBuckling(m.h(), c.fy, &f, c.sky, c.skz, 1, 1, 1, c.beta0, c.betaZ, c.ksi,
                                  0, c.teta, c.n, 0, &r),
              0)
        << c.what;
    EXPECT_EQ(LastError(), ErrorText(c.message, "Calc_LT")) << c.what;
  }
  // Plate buckling (DIN) over an elastic check.
  auto elastic = std::make_unique<FRT_ResElastic>();
  auto plates = std::make_unique<FRT_ResPlateBuckling>();
  FRT_InternalForces f = Forces(-100);
  ASSERT_EQ(FRT_hCalcElastic(din.h(), kS235, &f, 0, elastic.get()), 1);
  for (const Case& c : cases) {
    f = Forces(c.N);
    EXPECT_EQ(FRT_hCalcPlateBuckling(din.h(), c.fy, &f, c.sky, c.skz, 500, 0, 0, plates.get()), 0)
        << c.what;
    EXPECT_EQ(LastError(), ErrorText(c.message, "Calc_PB")) << c.what;
  }
  // The inputs of lateral-torsional buckling alone.
  const Case ltCases[] = {
      {"beta0 0", kS235, -100, 3, 3, 0, 1, 1, 0, 2, false, "kIllegalParameter"},
      {"betaZ 0", kS235, -100, 3, 3, 1, 0, 1, 0, 2, false, "kIllegalParameter"},
      {"betaZ negative", kS235, -100, 3, 3, 1, -1, 1, 0, 2, false, "kIllegalParameter"},
      {"teta negative", kS235, -100, 3, 3, 1, 1, 1, -5, 2, false, "kIllegalParameter"},
      {"n 0 (DIN)", kS235, -100, 3, 3, 1, 1, 1, 0, 0, true, "kIllegalParameter"},
      {"n negative (DIN)", kS235, -100, 3, 3, 1, 1, 1, 0, -2, true, "kIllegalParameter"},
      {"ksi 0", kS235, -100, 3, 3, 1, 1, 0, 0, 2, false, "Illegal Ksi"},
      {"ksi negative", kS235, -100, 3, 3, 1, 1, -1, 0, 2, true, "Illegal Ksi"},
  };
  for (const Case& c : ltCases) {
    Member& m = c.dinMember ? din : ec;
    FRT_InternalForces g = Forces(c.N, 20.0);
    FRT_ResLTBuckling r;
    EXPECT_EQ(FRT_hCalcLTBuckling(m.h(), c.fy, &g, c.sky, c.skz, 1, 1, 1, c.beta0, c.betaZ, c.ksi,
                                  0, c.teta, c.n, 0, &r),
              0)
        << c.what;
    EXPECT_EQ(LastError(), ErrorText(c.message, "Calc_LT")) << c.what;
    EXPECT_EQ(r.utl, 0.0) << c.what;
  }
}

TEST(StabilityChecks, NegativeMomentFactorsAreRefused) {
  Member ipe("IPE", "IPE 300", "EC");
  FRT_ResBuckling b;
  FRT_ResLTBuckling r;
  for (int k = 0; k < 3; ++k) {
    double beta[3] = {1.0, 1.0, 1.0};
    beta[k] = -0.5;
    FRT_InternalForces f = Forces(-200, 30.0, 5.0);
    if (k < 2) {
      EXPECT_EQ(FRT_hCalcBuckling(ipe.h(), kS235, &f, 5, 5, beta[0], beta[1], &b), 0) << k;
      EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_B")) << k;
    }
    f = Forces(-200, 30.0, 5.0);
    EXPECT_EQ(FRT_hCalcLTBuckling(ipe.h(), kS235, &f, 5, 5, beta[0], beta[1], beta[2], 1, 1, 1, 0,
                                  0, 2, 0, &r),
              0)
        << k;
    EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_LT")) << k;
  }
}

// A member whose axial force exceeds its buckling resistance: the moments,
// however large, never lower the utilisation (the interaction factors stay
// at 0 or above).
TEST(StabilityChecks, MomentsNeverRelieveAnOverloadedMember) {
  {
    // DIN 18800-2: N / (kappa_z Npl,d) about 1.3 makes k_z = 1 - 1.3 · 0.8 < 0.
    Member ipe("IPE", "IPE 300", "DIN");
    FRT_ResLTBuckling small, large;
    FRT_InternalForces f = Forces(-1000, 20.0, 0.002);
    ASSERT_EQ(
        FRT_hCalcLTBuckling(ipe.h(), kS235, &f, 3, 3, 2.5, 1, 1, 1, 1, 1, 0, 0, 2.5, 0, &small), 1);
    f = Forces(-1000, 20.0, 60.0);
    ASSERT_EQ(
        FRT_hCalcLTBuckling(ipe.h(), kS235, &f, 3, 3, 2.5, 1, 1, 1, 1, 1, 0, 0, 2.5, 0, &large), 1);
    ASSERT_GT(1000 / (small.kappa_N * 53.81 * 23.5), 1.25);
    EXPECT_GE(large.utl, small.utl);
  }
  {
    // EN 1993-1-1 Annex B: a stocky HEB 200 (lambdaBar_z about 0.1) under n
    // = 2.7 would get kzz = 1 + (2 lambdaBar - 0.6) n < 0.
    Member heb("HEB", "HEB 200", "EC");
    const FRT_ResBuckling small = heb.Buckling(Forces(-5000, 10.0, 0.002), 0.5, 0.5);
    const FRT_ResBuckling large = heb.Buckling(Forces(-5000, 10.0, 60.0), 0.5, 0.5);
    EXPECT_GT(small.utl, 2.5);
    EXPECT_GE(large.utl, small.utl);
    EXPECT_GE(large.utl_z, small.utl_z);
  }
}

// Table B.2 divides by C_mLT - 0.25 and its k_zy falls below 0 for C_mLT
// under the 0.4 of Table B.3: such factors are refused, 0.4 is computed,
// for I-sections and rectangular hollow sections alike.
TEST(LateralTorsionalBuckling, MomentFactorBelowTableB3IsRefused) {
  Member ipe("IPE", "IPE 300", "EC");
  FRT_ResLTBuckling r;
  for (double cmLT : {0.25, 0.26, 0.3, 0.399}) {
    FRT_InternalForces f = Forces(-200, 30.0, 5.0);
    EXPECT_EQ(FRT_hCalcLTBuckling(ipe.h(), kS235, &f, 5, 5, 1, 1, cmLT, 1, 1, 1, 0, 0, 2, 0, &r), 0)
        << cmLT;
    EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_LT2")) << cmLT;
  }
  FRT_InternalForces f = Forces(-200, 30.0, 5.0);
  ASSERT_EQ(FRT_hCalcLTBuckling(ipe.h(), kS235, &f, 5, 5, 1, 1, 0.4, 1, 1, 1, 0, 0, 2, 0, &r), 1);
  EXPECT_GT(r.buckling.utl_z, 200.0 / (r.buckling.kappa_z * 53.81 * 23.5));
  // The flexural check takes Table B.1 (no torsional deformations), which
  // has no C_mLT: its k_zy = 0.6 k_yy divides by nothing.
  FRT_ResBuckling b;
  f = Forces(-200, 30.0);
  EXPECT_EQ(FRT_hCalcBuckling(ipe.h(), kS235, &f, 5, 5, 0.3, 1, &b), 1) << LastError();
  EXPECT_GT(b.utl_y, 200.0 / (b.kappa_y * 53.81 * 23.5));
}

// Without compression under "EC": biaxial bending is the interaction with N =
// 0; one moment is Calc_Kipp, which also counts Mz / Mz,Rd.
TEST(LateralTorsionalBuckling, EurocodeWithoutCompression) {
  Member ipe("IPE", "IPE 300", "EC");
  const FRT_ResLTBuckling tension = ipe.LT(Forces(50, 30.0, 5.0), 3.0);
  const FRT_ResLTBuckling noForce = ipe.LT(Forces(0, 30.0, 5.0), 3.0);
  EXPECT_DOUBLE_EQ(tension.utl, noForce.utl);
  EXPECT_DOUBLE_EQ(tension.buckling.utl_y, noForce.buckling.utl_y);
  // With N = 0 (6.61): kyy = C_my = 1, kyz = 0.6 kzz = 0.6 C_mz.
  double plastic[8] = {};
  FRT_hGetPlasticValues(ipe.h(), kS235, plastic);
  EXPECT_NEAR(noForce.buckling.utl_y, 30.0 / (noForce.kappa_M * plastic[4]) + 0.6 * 5.0 / plastic[5],
              1e-9);
  // Mz alone (and with tension): its plastic moment (class 1, gamma_M1 = 1).
  EXPECT_NEAR(ipe.LT(Forces(0, 0, 5.0), 3.0).utl, 5.0 / plastic[5], 1e-9);
  const FRT_ResLTBuckling myOnly = ipe.LT(Forces(0, 30.0), 3.0);
  EXPECT_NEAR(ipe.LT(Forces(0, 30.0, 0.0005), 3.0).utl, myOnly.utl + 0.0005 / plastic[5], 1e-9);
  EXPECT_NEAR(ipe.LT(Forces(50, 30.0), 3.0).utl, myOnly.utl, 1e-9);
}

TEST(LateralTorsionalBuckling, ForcesTurnIntoThePrincipalAxes) {
  Member upright("IPE", "IPE 300", "EC");
  Member turned("IPE", "IPE 300", "EC", 90.0);
  FRT_InternalForces global = Forces(-100, 0.0, 40.0);
  global.Vy = 20.0;
  FRT_ResLTBuckling r;
  ASSERT_EQ(FRT_hCalcLTBuckling(turned.h(), kS235, &global, 3, 3, 1, 1, 1, 1, 1, 1, 0, 0, 2, 0, &r),
            1);
  EXPECT_NEAR(std::fabs(global.My), 40.0, 1e-9);
  EXPECT_NEAR(std::fabs(global.Mz), 0.0, 1e-9);
  EXPECT_NEAR(std::fabs(global.Vz), 20.0, 1e-9);
  EXPECT_EQ(global.N, -100.0);
  const FRT_ResLTBuckling reference = upright.LT(Forces(-100, 40.0), 3.0);
  EXPECT_NEAR(r.utl, reference.utl, 1e-6);
  EXPECT_NEAR(r.lambda_M, reference.lambda_M, 1e-6);
}

TEST(FlexuralBuckling, DinBiaxialDeltaNNeverNegative) {
  Member ipe("IPE", "IPE 300", "DIN");
  const FRT_ResBuckling over = ipe.Buckling(Forces(-1250, 10.0, 2.0), 5.0, 1.0);
  EXPECT_EQ(over.dn_y, 0.0);
  EXPECT_EQ(over.dn_z, 0.0);
  EXPECT_GT(over.utl, 1250.0 / (std::min(over.kappa_y, over.kappa_z) * 53.81 * 23.5));
}

// The i family on the profile of a database member gives the h family's
// results: both reach the same checks.
TEST(StabilityChecks, BothHandleFamiliesGiveTheSameResults) {
  Member ipe("IPE", "IPE 300", "DIN");
  const int i = FRT_iStart(FRT_hGetIndexPro(ipe.h()), "DIN", 0, 1.0, 1.0, 1.25, 0.0, "");
  ASSERT_NE(i, 0);
  FRT_InternalForces fh = Forces(-200, 30.0, 4.0), fi = fh;
  FRT_ResBuckling bh, bi;
  ASSERT_EQ(FRT_hCalcBuckling(ipe.h(), kS235, &fh, 5, 5, 1, 1, &bh), 1);
  ASSERT_EQ(FRT_iCalcBuckling(i, kS235, &fi, 5, 5, 1, 1, &bi), 1);
  EXPECT_DOUBLE_EQ(bi.utl, bh.utl);
  EXPECT_GT(bi.utl, 0.0);
  FRT_ResLTBuckling lh, li;
  fh = fi = Forces(-200, 30.0, 4.0);
  ASSERT_EQ(FRT_hCalcLTBuckling(ipe.h(), kS235, &fh, 5, 5, 1, 1, 1, 1, 1, 1, 0, 0, 2.5, 0, &lh), 1);
  ASSERT_EQ(FRT_iCalcLTBuckling(i, kS235, &fi, 5, 5, 1, 1, 1, 1, 1, 1, 0, 0, 2.5, 0, &li), 1);
  EXPECT_DOUBLE_EQ(li.utl, lh.utl);
  EXPECT_GT(li.utl, 0.0);
  auto elastic = std::make_unique<FRT_ResElastic>();
  auto ph = std::make_unique<FRT_ResPlateBuckling>(), pi = std::make_unique<FRT_ResPlateBuckling>();
  fh = fi = Forces(-600, 20.0);
  ASSERT_EQ(FRT_hCalcElastic(ipe.h(), kS235, &fh, 0, elastic.get()), 1);
  ASSERT_EQ(FRT_iCalcElastic(i, kS235, &fi, 0, elastic.get()), 1);
  ASSERT_EQ(FRT_hCalcPlateBuckling(ipe.h(), kS235, &fh, 5, 5, 500, 0, 0, ph.get()), 1);
  ASSERT_EQ(FRT_iCalcPlateBuckling(i, kS235, &fi, 5, 5, 500, 0, 0, pi.get()), 1);
  for (int k = 0; k < elastic->nElements; ++k) EXPECT_DOUBLE_EQ(pi->utl[k], ph->utl[k]) << k;
  double c = 0.0;
  EXPECT_EQ(FRT_iCalcDrehbettung(i, 210000, 10, 1, 3, 0, 0, &c), 1);
  EXPECT_NEAR(c, 84.0, 1e-9);
  EXPECT_EQ(FRT_iClose(i), 1);
}

// A member over a caller's profile may be opened with gamma_M1 = 0; the
// stability checks must then refuse instead of dividing the strength by it and
// passing any force.
TEST(StabilityChecks, MemberWithoutPartialFactorIsRefused) {
  Member ipe("IPE", "IPE 300", "EC");
  const int i = FRT_iStart(FRT_hGetIndexPro(ipe.h()), "EC", 0, 1.0, 0.0, 1.25, 0.0, "");
  ASSERT_NE(i, 0);
  char text[330];
  FRT_InternalForces f = Forces(-5000, 0.0);
  FRT_ResBuckling b;
  EXPECT_EQ(FRT_iCalcBuckling(i, kS235, &f, 5, 5, 1, 1, &b), 0);
  FRT_iGetLastError(text);
  EXPECT_STREQ(text, "Illegal Gamma in function:  C1Ferrant::Calc_B");
  FRT_ResLTBuckling lt;
  f = Forces(-5000, 30.0);
  EXPECT_EQ(FRT_iCalcLTBuckling(i, kS235, &f, 5, 5, 1, 1, 1, 1, 1, 1, 0, 0, 2.5, 0, &lt), 0);
  auto pb = std::make_unique<FRT_ResPlateBuckling>();
  f = Forces(-5000, 0.0);
  EXPECT_EQ(FRT_iCalcPlateBuckling(i, kS235, &f, 5, 5, 500, 0, 0, pb.get()), 0);
  EXPECT_EQ(FRT_iClose(i), 1);
}

FRT_ResLTBuckling RunLT(int h, FRT_InternalForces f, double skz, double Mkiy, int* result) {
  FRT_ResLTBuckling r;
  *result = FRT_hCalcLTBuckling(h, kS235, &f, skz, skz, 1, 1, 1, 1, 1, 1, 0, 0, 2.5, Mkiy, &r);
  return r;
}

// Which combinations the lateral-torsional buckling check computes, which it
// leaves as cleared, and where it finds no ideal moment.
TEST(LateralTorsionalBuckling, CasesWithoutResult) {
  // Hollow sections: the table of lateral_torsional_profiles_test.cpp.
  Member ipe("IPE", "IPE 300", "EC");
  ASSERT_TRUE(ipe.h());
  int ok = -1;
  // A given ideal moment counts by its magnitude.
  const FRT_ResLTBuckling given = RunLT(ipe.h(), Forces(0, 20.0), 3.0, 150.0, &ok);
  EXPECT_DOUBLE_EQ(RunLT(ipe.h(), Forces(0, 20.0), 3.0, -150.0, &ok).utl, given.utl);
  EXPECT_NEAR(given.lambda_M, std::sqrt(ipe.MplY() / 150.0), 1e-9);
  // skz = 0.001 m: the axial case still computes, a moment case does not.
  EXPECT_GT(RunLT(ipe.h(), Forces(-100), 0.001, 0.0, &ok).utl, 0.0);
  EXPECT_EQ(RunLT(ipe.h(), Forces(0, 20.0), 0.001, 0.0, &ok).utl, 0.0);
  EXPECT_EQ(ok, 1);
  // "DIN4114" has no such check.
  Member old("IPE", "IPE 300", "DIN4114");
  RunLT(old.h(), Forces(0, 20.0), 3.0, 0.0, &ok);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal Norm", "Calc_LT"));
  // Nor "AISC" a reduction factor for one moment alone.
  Member aisc("IPE", "IPE 300", "AISC");
  RunLT(aisc.h(), Forces(0, 20.0), 3.0, 0.0, &ok);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal Norm", "Calc_Kipp"));
}

// DIN 18800-2 element 323, (27) to (30), by hand: IPE 300 in S235, L = 3 m,
// fork supports, uniform moment (zeta = 1), load at the shear centre,
// N = -100 kN, My = 60 kNm, beta_M,y = 1, n = 2.5, gamma_M = 1.  M_Ki =
// zeta N_Ki sqrt(c²) with c² = (I_w + 0.039 L² I_T) / I_z and N_Ki = pi² E
// I_z / L² (c² > i_p²: flexural buckling about z governs); kappa by curve b
// (rolled I, h/b > 1.2) at lambdaBar_K = (L / i_z) / lambda_a.
TEST(LateralTorsionalBuckling, DinBeamColumnByHand) {
  Member ipe("IPE", "IPE 300", "DIN");
  double tqs[23] = {};
  FRT_hGetTqsValues(ipe.h(), tqs);
  const double A = tqs[0], Iz = tqs[2], Iw = tqs[3], It = tqs[5];
  const double E = 21000, L = 300, pi = std::numbers::pi, N = 100, My = 60;
  const double c2 = (Iw + 0.039 * L * L * It) / Iz;
  ASSERT_GT(c2, (tqs[1] + Iz) / A);
  const double nKi = pi * pi * E * Iz / (L * L);
  const double mKi = nKi * std::sqrt(c2) / 100;
  const double mpl = ipe.MplY();
  const double lambdaM = std::sqrt(mpl / mKi);
  const double kappaM = std::pow(1 / (1 + std::pow(lambdaM, 5.0)), 1 / 2.5);
  const double lambdaK = L / std::sqrt(Iz / A) / (pi * std::sqrt(210000 / kS235));
  const double kappa = ChiOfCurve(lambdaK, 0.34);
  const double npl = A * 23.5;
  const double ay = std::min(0.9, 0.15 * lambdaK * 1.0 - 0.15);
  const double ky = std::min(1.0, 1 - N / (kappa * npl) * ay);
  const double utl = N / (kappa * npl) + ky * My / (kappaM * mpl);

  FRT_InternalForces f = Forces(-N, My);
  FRT_ResLTBuckling r;
  ASSERT_EQ(FRT_hCalcLTBuckling(ipe.h(), kS235, &f, 3, 3, 1, 1, 1, 1, 1, 1, 0, 0, 2.5, 0, &r), 1);
  EXPECT_EQ(r.Knicklinie, 'b');
  EXPECT_NEAR(r.lambda_K, lambdaK, 1e-3);
  EXPECT_NEAR(r.kappa_N, kappa, 1e-3);
  EXPECT_NEAR(r.lambda_M, lambdaM, 1e-3);
  EXPECT_NEAR(r.kappa_M, kappaM, 1e-3);
  EXPECT_NEAR(r.utl, utl, 2e-3);
}

// DIN 18800-3 under My alone: the web takes psi = -1 (k_sigma = 23.9, Table
// 1), the flange in tension is not checked, the compressed one is, with the
// member factor 1 (no axial compression).
TEST(DinPlateBuckling, Ipe300UnderBending) {
  Member ipe("IPE", "IPE 300", "DIN");
  FRT_InternalForces f = Forces(0, 100.0);
  auto elastic = std::make_unique<FRT_ResElastic>();
  auto plates = std::make_unique<FRT_ResPlateBuckling>();
  ASSERT_EQ(FRT_hCalcElastic(ipe.h(), kS235, &f, 0, elastic.get()), 1);
  ASSERT_EQ(FRT_hCalcPlateBuckling(ipe.h(), kS235, &f, 5, 5, 500, 0, 0, plates.get()), 1);
  int checkedFlanges = 0, skippedFlanges = 0, webs = 0;
  for (int i = 0; i < elastic->nElements; ++i) {
    const int typ = elastic->element[i].typ;
    if (typ == 3 || typ == 4) {
      ++webs;
      EXPECT_NEAR(plates->kSigma[i], 23.9, 0.05) << i;
      EXPECT_EQ(plates->kappaK[i], 1.0) << i;
      EXPECT_GT(plates->utl[i], 0.0) << i;
    } else if (typ == 1 || typ == 2) {
      if (plates->utl[i] == 0.0) {
        ++skippedFlanges;
        for (const double* column : {plates->kSigma, plates->kTau, plates->kappaPK, plates->kappaK,
                                     plates->kappaP}) {
          EXPECT_EQ(column[i], 0.0) << i;
        }
      } else {
        ++checkedFlanges;
        EXPECT_EQ(plates->kappaK[i], 1.0) << i;
        // An outstand under uniform compression: k_sigma = 0.43.
        EXPECT_NEAR(plates->kSigma[i], 0.43, 1e-9) << i;
      }
    }
  }
  EXPECT_EQ(webs, 1);
  EXPECT_GT(checkedFlanges, 0);
  EXPECT_EQ(skippedFlanges, checkedFlanges);
}

}  // namespace

namespace {

// EN 1993-1-1 5.5.2(9)/(10): a welded I (web 40 x 0.6, flanges 20 x 1.5)
// whose web under N = -10 kN (sigma = 1.19 N/mm²) is class 3 only with the
// limit raised for that stress (42 eps sqrt(fy / sigma) = 590 > c/t 66.7 >
// 42): member buckling takes the class at fy, 4, and refuses the section
// under "EC" rather than checking its gross section as class 3.  Each member
// check rates the plates under its own forces, whatever ran before: N = -200
// kN with My = 50 kNm leaves the web class 3 (psi = -0.18: 42 eps / 0.61 =
// 68.9 > 66.7), and the check runs on a member whose last elastic check
// found class 4.
TEST(StabilityChecks, MemberBucklingTakesTheClassAtTheYieldStrength) {
  const std::array<double, 7> dims{40.0, 0.6, 20.0, 1.5, 20.0, 1.5, 0.0};
  C1Ferrant ec(Ferrant::kFerrantGTraits, "EC", 0, 1.0, 1.0, 1.25, 0, dims, 0.0, "");
  auto elastic = std::make_unique<FRT_ResElastic>();
  FRT_InternalForces f = Forces(-10.0);
  ec.CalcElastic(kS235, &f, 0, Ferrant::RefTo(*elastic));
  EXPECT_EQ(elastic->crossClass, 3);
  EXPECT_EQ(ec.GoverningClass(), 3);
  EXPECT_EQ(ec.MemberClass(), 4);
  FRT_ResBuckling b;
  f = Forces(-10.0, 0.1);
  EXPECT_THROW(ec.Calc_B(kS235, &f, 4, 4, 1, 1, &b), Ferrant::Ferrant_ErrNo);
  EXPECT_EQ(LastError(), ErrorText("Illegal Profil", "Calc_B"));
  FRT_ResLTBuckling lt;
  f = Forces(-10.0, 0.1);
  EXPECT_THROW(ec.Calc_LT(kS235, &f, 4, 4, 1, 1, 1, 1, 1, 1, 0, 0, 2, 0, &lt), Ferrant::Ferrant_ErrNo);
  EXPECT_EQ(LastError(), ErrorText("Illegal Profil", "Calc_LT"));
  f = Forces(-200.0, 50.0);
  EXPECT_EQ(ec.Calc_B(kS235, &f, 4, 4, 1, 1, &b), 1);
  // The web in bending is class 1 (c/t 66.7 <= 72).
  f = Forces(0.0, 50.0);
  ec.CalcElastic(kS235, &f, 0, Ferrant::RefTo(*elastic));
  EXPECT_EQ(ec.MemberClass(), 1);
  f = Forces(-200.0, 50.0);
  EXPECT_EQ(ec.Calc_B(kS235, &f, 4, 4, 1, 1, &b), 1);
  // A check's own class is not kept.
  EXPECT_EQ(ec.MemberClass(), 1);
  f = Forces(-10.0, 0.1);
  EXPECT_THROW(ec.Calc_B(kS235, &f, 4, 4, 1, 1, &b), Ferrant::Ferrant_ErrNo);
  // DIN 18800-2 checks the member with the plates checked by DIN 18800-3.
  C1Ferrant din(Ferrant::kFerrantGTraits, "DIN", 0, 1.1, 1.1, 1.25, 0, dims, 0.0, "");
  f = Forces(-10.0);
  din.CalcElastic(240.0, &f, 0, Ferrant::RefTo(*elastic));
  f = Forces(-200.0, 50.0);
  EXPECT_EQ(din.Calc_B(240.0, &f, 4, 4, 1, 1, &b), 1);
}

}  // namespace
