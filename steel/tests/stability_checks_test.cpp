// Flexural buckling, lateral-torsional buckling and DIN plate buckling of
// members from the standard database, through the exports.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "c1_ferrant.h"
#include "elastic_result.h"
#include "steel_test_support.h"

namespace {

using steel_test::ErrorText;
using steel_test::LastError;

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

FRT_InternalForces Forces(double N, double My = 0.0, double Mz = 0.0) {
  FRT_InternalForces f{};
  f.N = N;
  f.My = My;
  f.Mz = Mz;
  return f;
}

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

TEST(LateralTorsionalBuckling, ProfileTypes) {
  Member chs("CHS", "CHS 168.3x8", "EC");
  ASSERT_NE(chs.h(), 0);
  FRT_InternalForces f = Forces(0, 20.0, 10.0);
  FRT_ResLTBuckling r;
  EXPECT_EQ(FRT_hCalcLTBuckling(chs.h(), kS235, &f, 3, 3, 1, 1, 1, 1, 1, 1, 0, 0, 2, 0, &r), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal Profil", "Calc_LT2"));
  f = Forces(0, 20.0, 10.0);
  EXPECT_EQ(FRT_hCalcLTBuckling(chs.h(), kS235, &f, 3, 3, 1, 1, 1, 1, 1, 1, 0, 0, 2, 999999, &r), 1);
  EXPECT_GT(r.utl, 0.0);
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
  // No elastic check yet: nothing to check.
  ASSERT_EQ(FRT_hCalcPlateBuckling(ipe.h(), kS235, &f, 5, 5, 500, 0, 0, plates.get()), 1);
  for (double u : plates->utl) EXPECT_EQ(u, 0.0);

  auto elastic = std::make_unique<FRT_ResElastic>();
  ASSERT_EQ(FRT_hCalcElastic(ipe.h(), kS235, &f, 0, elastic.get()), 1);
  ASSERT_EQ(FRT_hCalcPlateBuckling(ipe.h(), kS235, &f, 5, 5, 500, 0, 0, plates.get()), 1);
  int web = -1;
  for (int i = 0; i < elastic->nElements; ++i) {
    if (elastic->element[i].typ == 3 || elastic->element[i].typ == 4) web = i;
  }
  ASSERT_GE(web, 0);
  // Uniform compression of an internal plate: k_sigma = 4 (DIN 18800-3
  // Table 1); the member factor is the smaller flexural chi.
  EXPECT_NEAR(plates->kSigma[web], 4.0, 1e-9);
  FRT_ResBuckling b;
  FRT_InternalForces g = f;
  FRT_hCalcBuckling(ipe.h(), kS235, &g, 5, 5, 1, 1, &b);
  EXPECT_NEAR(plates->kappaK[web], std::min(b.kappa_y, b.kappa_z), 1e-9);
  EXPECT_EQ(plates->kappaP[web], 1.0);  // a stocky web
  // No shear: utl = sigma / (kappa_K fyd) with sigma = N / A.
  EXPECT_NEAR(plates->utl[web], 600 / (53.81 * 23.5) / plates->kappaK[web], 2e-3);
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

}  // namespace

namespace {

// EN 1993-1-5 5.2 and 5.3 on the web of an IPE 300 (EN 10365).
TEST(WebShearBuckling, EtaThreeOfAnIpe300) {
  C1Ferrant ipe(Ferrant::kFerrantGTraits, JQX_STANDARD_DB, "IPE", "IPE 300", "EC", 0, "", 1.0,
                1.0, 1.25, 0.0);
  FRT_InternalForces f = Forces(0, 50.0);
  f.Vz = -200.0;
  auto elastic = std::make_unique<FRT_ResElastic>();
  ipe.CalcElastic(235.0, &f, 0, Ferrant::RefTo(*elastic));
  double lambdaW = -1, chiW = -1;
  // A compact web (c/t below 72 eps / eta): eta_3 is the largest c/t ratio
  // to its limit, whatever Vz.
  const double eta3 = ipe.Calc_PBSchub(&f, elastic.get(), &lambdaW, &chiW, 235.0, 500.0);
  EXPECT_GT(eta3, 0.0);
  EXPECT_LE(eta3, 1.0);
  const FRT_ElementLagerung& web = ipe.Element(ipe.WebIndex());
  const double hw = web.c, tw = std::min(web.ta, web.te);
  EXPECT_NEAR(eta3, hw / tw / (72 / 1.2), 1e-9);
  // lambdaBar_w = hw / (37.4 tw eps sqrt(k_tau)), k_tau = 5.34 + 4 (hw/a)².
  const double kTau = 5.34 + 4 * (hw / 500) * (hw / 500);
  EXPECT_NEAR(lambdaW, hw / (37.4 * tw * std::sqrt(kTau)), 2e-3);
  EXPECT_EQ(chiW, 1.2);
  EXPECT_THROW(ipe.Calc_PBSchub(&f, elastic.get(), &lambdaW, &chiW, 235.0, 0.0),
               Ferrant::Ferrant_ErrNo);
}

}  // namespace

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(LateralTorsionalBuckling, TraceBlockOfEachCase) {
  const std::filesystem::path trace =
      std::filesystem::temp_directory_path() / "steel_lt_trace_test.txt";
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

}  // namespace
