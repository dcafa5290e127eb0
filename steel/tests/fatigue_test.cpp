// Fatigue: stress ranges against the detail category (EN 1993-1-9 7.2.1,
// 8), the damage-equivalence factors of EN 1991-3 Table 2.12 and the crane
// runway web under the wheel (EN 1993-6 5.7).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "steel_test_support.h"

namespace {

using steel_test::ErrorText;
using steel_test::LastError;

// A welded girder of centre lines (cm): top flange 30 x 2 at z = 0, web
// 1 thick down to the bottom flange 30 x 2 at z = 102, so hw = 100.
int StartGirder() {
  const int h = FRT_hStartOnTheFly("EC", 0, 1.0, 1.0, 1.25, 0.0, "");
  FRT_hAddLine(h, 0, -15, 0, 15, 0, 2, 2, 0, 0, 0, 0);
  FRT_hAddLine(h, 0, 0, 0, 0, 102, 1, 1, 0, 0, 0, 0);
  FRT_hAddLine(h, 0, -15, 102, 15, 102, 2, 2, 0, 0, 0, 0);
  return FRT_hCalculate(h) == 1 ? h : 0;
}

// A wheel of 100 kN on a rail with a 6 cm head, bedded without a pad.
FRT_KranData Wheel(int nWheels = 2) {
  FRT_KranData d{};
  d.mode = 0;
  d.F1 = 100.0;
  d.F2 = 100.0;
  d.spacing = 10.0;
  d.nWheels = nWheels;
  d.railFixing = 0;
  d.bfr = 10.0;
  d.hr = 8.0;
  d.Ir = 1000.0;
  d.nTip = 6.0;
  return d;
}

// The arguments of FRT_hCalcFat; x range only, no factors but 1.
struct Fat {
  double sx[2] = {0, 0}, sy[2] = {0, 0}, sz[2] = {0, 0}, dTau = 0, dTauWheel = 0;
  double fSigma = 1, fTau = 1, fSigmaLoc = 1, fTauLoc = 1, gammaMf = 1;
  int detailCat = 80;
  bool reduce = false;
  int mode = 0;
  double kNum = 0, kDen = 0;

  int Run(int h, FRT_ResKranFat* out, bool iFamily = false) const {
    auto* f = iFamily ? FRT_iCalcFat : FRT_hCalcFat;
    return f(h, sx[0], sx[1], sy[0], sy[1], sz[0], sz[1], dTau, dTauWheel, fSigma, fTau,
             fSigmaLoc, fTauLoc, gammaMf, detailCat, 0.0, reduce, mode, kNum, kDen, out);
  }
};

class Fatigue : public ::testing::Test {
 protected:
  void SetUp() override {
    LastError();
    h_ = StartGirder();
    ASSERT_NE(h_, 0);
  }
  void TearDown() override {
    FRT_hCloseAll();
    FRT_iCloseAll();
  }
  int h_ = 0;
};

// EN 1991-3 Table 2.12 rounds 2^((k - 7)/3) and 2^((k - 7)/5) of class Sk.
TEST_F(Fatigue, DamageEquivalenceFactorsOfTable212) {
  for (int k = 0; k <= 9; ++k) {
    double ls = 0, lt = 0;
    ASSERT_EQ(FRT_hCalc_KranFatLambda(h_, k, &ls, &lt), 1) << k;
    EXPECT_NEAR(ls, std::pow(2.0, (k - 7) / 3.0), 0.002) << "S" << k;
    EXPECT_NEAR(lt, std::pow(2.0, (k - 7) / 5.0), 0.002) << "S" << k;
    if (k == 7) {
      EXPECT_EQ(ls, 1.0);
      EXPECT_EQ(lt, 1.0);
    }
  }
  for (int k : {10, -1}) {
    double ls = 7, lt = 7;
    EXPECT_EQ(FRT_hCalc_KranFatLambda(h_, k, &ls, &lt), 0);
    EXPECT_EQ(LastError(),
              ErrorText("kIllegalParameter", "Calc_Fat: unzul\xE4ssige Schadensklasse"));
    EXPECT_EQ(ls, 7);
  }
}

// EN 1993-1-9 8 (8.2): gamma_Ff lambda delta sigma / (delta sigma_C /
// gamma_Mf) <= 1, and (8.3) on the ratios.
TEST_F(Fatigue, RatiosOfSection8) {
  FRT_ResKranFat out{};
  Fat f;
  f.sx[0] = 50, f.gammaMf = 1.35;
  ASSERT_EQ(f.Run(h_, &out), 1);
  EXPECT_NEAR(out.value[0], 50.0, 1e-9);
  EXPECT_NEAR(out.value[3], 0.84375, 1e-12);
  EXPECT_NEAR(out.value[7], 0.84375, 1e-12);
  // Class S4, lambda 0.5.
  f.sx[0] = 60, f.gammaMf = 1.0, f.fSigma = 0.5;
  ASSERT_EQ(f.Run(h_, &out), 1);
  EXPECT_NEAR(out.value[3], 0.375, 1e-12);

  double sum = 0;
  ASSERT_EQ(FRT_hCalcKranFatInteraktion(h_, 0.5, 0.5, 0.5, 0.5, &sum), 1);
  EXPECT_NEAR(sum, 0.40625, 1e-12);
  // A ratio given with its sign never lowers the sum.
  ASSERT_EQ(FRT_hCalcKranFatInteraktion(h_, -0.5, 0.5, 0.5, -0.5, &sum), 1);
  EXPECT_NEAR(sum, 0.40625, 1e-12);
}

// EN 1993-1-9 7.2.1(1): only the compressive part of a range counts with 0.6.
TEST_F(Fatigue, ReducedCompressiveRanges) {
  struct Case {
    double max, min, range;
  } cases[] = {{100, -50, 130}, {-20, -100, 48}, {100, 20, 80}, {-50, 100, 130}};
  for (const Case& c : cases) {
    FRT_ResKranFat out{};
    Fat f;
    f.reduce = true;
    f.sx[0] = c.max, f.sx[1] = c.min;
    f.sz[0] = c.max, f.sz[1] = c.min;
    ASSERT_EQ(f.Run(h_, &out), 1);
    EXPECT_NEAR(out.value[0], c.range, 1e-9) << c.max << " " << c.min;
    EXPECT_NEAR(out.value[1], c.range, 1e-9) << c.max << " " << c.min;
  }
  // Without the reduction the full range; shear alone leaves the x range out.
  FRT_ResKranFat out{};
  Fat f;
  f.sx[0] = 100, f.sx[1] = -50;
  ASSERT_EQ(f.Run(h_, &out), 1);
  EXPECT_NEAR(out.value[0], 150, 1e-9);
  f.reduce = true, f.mode = 1, f.dTau = 40;
  ASSERT_EQ(f.Run(h_, &out), 1);
  EXPECT_EQ(out.value[0], 0.0);
  EXPECT_NEAR(out.value[2], 40, 1e-9);
}

// Mode 2: the principal stress range 0.5 (dx + sqrt(dx² + 4 dtau²)); the
// wheel's shear counts with twice its value.
TEST_F(Fatigue, PrincipalRangeAndWheelShear) {
  FRT_ResKranFat out{};
  Fat f;
  f.mode = 2, f.sx[0] = 60, f.dTau = 40;
  ASSERT_EQ(f.Run(h_, &out), 1);
  EXPECT_NEAR(out.value[0], 80, 1e-9);
  EXPECT_EQ(out.value[2], 0.0);
  f.mode = 1, f.dTauWheel = 10, f.fTauLoc = 0.5;
  ASSERT_EQ(f.Run(h_, &out), 1);
  EXPECT_NEAR(out.value[2], 40 + 2 * 0.5 * 10, 1e-9);
  // kNum / kDen scales every range.
  f.kNum = 2, f.kDen = 4;
  ASSERT_EQ(f.Run(h_, &out), 1);
  EXPECT_NEAR(out.value[2], 25, 1e-9);
}

// EN 1993-1-9 7.2.1 and 8 with EN 1991-3 2.12: the principal range of the
// factored ranges, delta sigma' = lambda_sigma delta sigma_x, delta tau' =
// lambda_tau delta tau: 0.5 (delta sigma' + sqrt(delta sigma'² + 4 delta
// tau'²)).
TEST_F(Fatigue, PrincipalRangeOfTheFactoredRanges) {
  FRT_ResKranFat out{};
  Fat f;
  f.mode = 2, f.detailCat = 100;
  // Pure shear range 100 N/mm², class S3 (0.397, 0.575): 0.575 (0.397 when
  // fSigma scaled the unfactored principal range).
  f.dTau = 100, f.fSigma = 0.397, f.fTau = 0.575;
  ASSERT_EQ(f.Run(h_, &out), 1);
  EXPECT_NEAR(out.value[0], 57.5, 1e-9);
  EXPECT_NEAR(out.value[3], 0.575, 1e-12);
  EXPECT_NEAR(out.value[7], 0.575, 1e-12);
  EXPECT_EQ(out.value[2], 0.0);
  // 60 and 40 N/mm²: 0.5 (23.82 + sqrt(23.82² + 4 · 23²)) = 37.81 N/mm².
  f.sx[0] = 60, f.dTau = 40;
  ASSERT_EQ(f.Run(h_, &out), 1);
  const double s = 0.397 * 60, t = 0.575 * 40;
  EXPECT_NEAR(out.value[0], 0.5 * (s + std::sqrt(s * s + 4 * t * t)), 1e-9);
  EXPECT_NEAR(out.value[0], 37.81, 0.005);
  // gamma_Mf divides the detail category.
  f.gammaMf = 1.35;
  ASSERT_EQ(f.Run(h_, &out), 1);
  EXPECT_NEAR(out.value[3], out.value[0] / (100 / 1.35), 1e-12);
}

// The ranges stay within 1.5 fyd,ref = 352.5 N/mm² at gamma_M0 1.0.
TEST_F(Fatigue, RangeLimit) {
  FRT_ResKranFat out{};
  Fat f;
  f.sx[0] = 352.5;
  EXPECT_EQ(f.Run(h_, &out), 1);
  f.sx[0] = 360;
  out.value[0] = 7;
  EXPECT_EQ(f.Run(h_, &out), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_Fat: delta Sigmax > 1.5fy"));
  EXPECT_EQ(out.value[0], 7);
  f.sx[0] = 0, f.dTauWheel = 210;
  EXPECT_EQ(f.Run(h_, &out), 0);
  EXPECT_EQ(LastError(),
            ErrorText("kIllegalParameter", "Calc_Fat: delta Tau(Radlast) > 1.5fy/sqrt(3)"));
}

TEST_F(Fatigue, RefusedArguments) {
  struct Case {
    const char* name;
    Fat fat;
    const char* message;
  };
  Fat gamma, category, mode, stress, factor, negative;
  gamma.gammaMf = 0.0005;
  category.detailCat = 0;
  mode.mode = 3;
  stress.sx[0] = std::nan("");
  factor.fSigma = INFINITY;
  negative.sx[0] = 100, negative.fSigmaLoc = -1.0;
  const Case cases[] = {{"gamma", gamma, "Illegal Gamma"},
                        {"category", category, "kIllegalParameter"},
                        {"mode", mode, "kIllegalParameter"},
                        {"stress", stress, "Illegal InternalForce"},
                        {"factor", factor, "kIllegalParameter"},
                        {"negative factor", negative, "kIllegalParameter"}};
  for (const Case& c : cases) {
    FRT_ResKranFat out{};
    out.value[7] = 5;
    EXPECT_EQ(c.fat.Run(h_, &out), 0) << c.name;
    EXPECT_EQ(LastError(), ErrorText(c.message, "Calc_Fat")) << c.name;
    EXPECT_EQ(out.value[7], 5) << c.name;
  }
  EXPECT_EQ(Fat{}.Run(h_, nullptr), 0);
  EXPECT_EQ(FRT_hCalcKranFatInteraktion(h_, NAN, 0, 0, 0, nullptr), 0);
  double sum = 0;
  EXPECT_EQ(FRT_hCalcKranFatInteraktion(h_, NAN, 0, 0, 0, &sum), 0);
  EXPECT_EQ(sum, 0.0);
}

std::vector<double> LastValues(int h) {
  std::vector<double> v(100, -1.0);
  FRT_hGetLastValues(h, v.data());
  return v;
}

// EN 1993-6 5.7.3 (5.13): a = 300 cm, hw = 100, tw = 1, flange 30 x 2 (It =
// 80 cm⁴), F = 100 kN at e = 6/4 cm: sigma_T = 6 T eta tanh(eta) / (a tw²)
// = 41.38 N/mm².
TEST_F(Fatigue, WebUnderTheWheelWithEccentricity) {
  const double extra[3] = {210000, 81000, 3.0};
  ASSERT_EQ(FRT_hSetAdditionalValues(h_, extra, 3), 1);
  FRT_KranData d = Wheel();
  FRT_ResKranLocal local{};
  ASSERT_EQ(FRT_hCalcKranLocal(h_, &d, &local, false), 1);
  const double sz = -local.sigmaOz;  // N/mm², no corner radius

  FRT_ResKranFat out{};
  // Class S3 with two wheels: the local stresses take S4's factors.
  ASSERT_EQ(FRT_hCalcKranFat(h_, 50, -10, 0, 0, 1.0, 2, 3, 80, 0, 0, 1.0, &d, nullptr, &out), 1);
  const std::vector<double> v = LastValues(h_);
  EXPECT_EQ(v[0], 2.0);
  EXPECT_NEAR(v[16], 41.38, 0.005);
  EXPECT_NEAR(v[15], sz, 1e-9);
  EXPECT_NEAR(v[17], sz + v[16], 1e-9);
  EXPECT_NEAR(v[3], local.leff, 1e-12);
  EXPECT_EQ(v[4], 100.0);
  EXPECT_NEAR(v[1], 0.397, 1e-12);
  EXPECT_NEAR(v[18], 0.500, 1e-12);
  EXPECT_NEAR(v[19], 0.660, 1e-12);
  EXPECT_EQ(v[23], 0.0);  // mode 0 passes no wheel shear
  EXPECT_NEAR(out.value[1], 0.5 * v[17], 1e-9);
  EXPECT_NEAR(out.value[0], 0.397 * 60, 1e-9);
  EXPECT_NEAR(v[12], out.value[5], 1e-15);
  EXPECT_EQ(v[24], out.value[7]);

  // Below S3 no eccentricity stress.
  ASSERT_EQ(FRT_hCalcKranFat(h_, 50, -10, 0, 0, 1.0, 2, 2, 80, 0, 0, 1.0, &d, nullptr, &out), 1);
  EXPECT_EQ(LastValues(h_)[16], 0.0);
  EXPECT_NEAR(LastValues(h_)[17], sz, 1e-9);
}

TEST_F(Fatigue, WheelCountRaisesTheLocalClass) {
  FRT_KranData d = Wheel(4);
  FRT_ResKranFat out{};
  // Class S8 with four wheels: 8 + 2 is limited to S9.
  ASSERT_EQ(FRT_hCalcKranFat(h_, 50, 0, 20, 0, 1.0, 1, 8, 160, 2, 1, 1.0, &d, nullptr, &out), 1);
  const std::vector<double> v = LastValues(h_);
  EXPECT_NEAR(v[1], 1.260, 1e-12);
  EXPECT_NEAR(v[2], 1.149, 1e-12);
  EXPECT_NEAR(v[18], 1.587, 1e-12);
  EXPECT_EQ(v[0], 1.0);
}

// The web's thickness of a cleared local-stress record (0) is the element's.
TEST_F(Fatigue, ClearedLocalRecordTakesTheElementThickness) {
  const double extra[3] = {210000, 81000, 3.0};
  ASSERT_EQ(FRT_hSetAdditionalValues(h_, extra, 3), 1);
  FRT_KranData d = Wheel();
  FRT_ResKranLocal cleared;
  FRT_ResKranLocalClear(&cleared);
  FRT_ResKranFat withRecord{}, without{};
  ASSERT_EQ(FRT_hCalcKranFat(h_, 50, 0, 0, 0, 1.0, 2, 5, 80, 2, 0, 1.0, &d, &cleared, &withRecord),
            1);
  ASSERT_EQ(FRT_hCalcKranFat(h_, 50, 0, 0, 0, 1.0, 2, 5, 80, 2, 0, 1.0, &d, nullptr, &without), 1);
  EXPECT_EQ(std::memcmp(&withRecord, &without, sizeof without), 0);
  EXPECT_GT(without.value[7], 0.0);
}

TEST_F(Fatigue, RefusedCraneCases) {
  FRT_KranData d = Wheel();
  FRT_ResKranFat out{};
  // Location 2 from S3 without the stiffener spacing.
  EXPECT_EQ(FRT_hCalcKranFat(h_, 50, 0, 0, 0, 1.0, 2, 3, 80, 0, 0, 1.0, &d, nullptr, &out), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_KranFat"));
  // A rail head of negative width would lower the torsion stress.
  const double extra[3] = {210000, 81000, 3.0};
  ASSERT_EQ(FRT_hSetAdditionalValues(h_, extra, 3), 1);
  FRT_KranData negative = d;
  negative.nTip = -6.0;
  EXPECT_EQ(FRT_hCalcKranFat(h_, 50, 0, 0, 0, 1.0, 2, 3, 80, 0, 0, 1.0, &negative, nullptr, &out),
            0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_KranFat"));
  // Class outside S0 to S9.
  EXPECT_EQ(FRT_hCalcKranFat(h_, 50, 0, 0, 0, 1.0, 0, 10, 80, 0, 0, 1.0, &d, nullptr, &out), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_KranFat"));
  // A bottom-flange wheel has no spread over the web.
  FRT_KranData bottom = d;
  bottom.mode = 1;
  bottom.fyFlange = 235;
  bottom.nTip = 5;
  EXPECT_EQ(FRT_hCalcKranFat(h_, 50, 0, 0, 0, 1.0, 2, 1, 80, 0, 0, 1.0, &bottom, nullptr, &out), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_KranFat"));
  // Without crane data the global ranges alone.
  ASSERT_EQ(FRT_hCalcKranFat(h_, 50, 0, 0, 0, 1.0, 2, 7, 100, 0, 0, 1.0, nullptr, nullptr, &out),
            1);
  EXPECT_NEAR(out.value[3], 0.5, 1e-12);
  const int din = FRT_hStartOnTheFly("DIN", 0, 1, 1, 1.25, 0, "");
  ASSERT_NE(din, 0);
  EXPECT_EQ(FRT_hCalcKranFat(din, 50, 0, 0, 0, 1.0, 0, 1, 80, 0, 0, 1.0, nullptr, nullptr, &out), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal Norm", "Calc_KranFat"));
}

// Both families over one profile give the same records and last values.
TEST_F(Fatigue, BothFamiliesAgree) {
  const int i = FRT_iStart(FRT_hGetIndexPro(h_), "EC", 0, 1.0, 1.0, 1.25, 0.0, "");
  ASSERT_NE(i, 0);
  const double extra[3] = {210000, 81000, 3.0};
  FRT_hSetAdditionalValues(h_, extra, 3);
  FRT_iSetAdditionalValues(i, extra, 3);
  FRT_KranData d = Wheel();
  FRT_ResKranFat hOut{}, iOut{};
  ASSERT_EQ(FRT_hCalcKranFat(h_, 80, -20, 30, 0, 1.15, 2, 4, 71, 2, 0, 1, &d, nullptr, &hOut), 1);
  ASSERT_EQ(FRT_iCalcKranFat(i, 80, -20, 30, 0, 1.15, 2, 4, 71, 2, 0, 1, &d, nullptr, &iOut), 1);
  EXPECT_EQ(std::memcmp(&hOut, &iOut, sizeof hOut), 0);
  std::vector<double> hv(100), iv(100);
  FRT_hGetLastValues(h_, hv.data());
  FRT_iGetLastValues(i, iv.data());
  EXPECT_EQ(hv, iv);
  Fat f;
  f.sx[0] = 100, f.sx[1] = -50, f.reduce = true, f.mode = 2, f.dTau = 20;
  ASSERT_EQ(f.Run(h_, &hOut), 1);
  ASSERT_EQ(f.Run(i, &iOut, true), 1);
  EXPECT_EQ(std::memcmp(&hOut, &iOut, sizeof hOut), 0);
  // A handle of the other family is unknown.
  EXPECT_EQ(f.Run(i, &hOut), 0);
}

}  // namespace

namespace {

// A detail check alone keeps the last error and writes into the last values
// only once a crane check has made the list: entry 6 the factored y range
// (kN/cm²), entry 8 zero.
TEST_F(Fatigue, DetailCheckKeepsLastErrorAndWritesTwoLastValues) {
  FRT_ResKranFat out{};
  Fat f;
  f.sy[0] = 40, f.fSigma = 0.5;
  double untouched[100];
  std::fill(std::begin(untouched), std::end(untouched), -1.0);
  ASSERT_EQ(f.Run(h_, &out), 1);
  FRT_hGetLastValues(h_, untouched);
  EXPECT_EQ(untouched[6], -1.0);  // no list yet

  EXPECT_EQ(FRT_hCalc_KranFatLambda(h_, 11, &untouched[0], &untouched[1]), 0);
  ASSERT_EQ(f.Run(h_, &out), 1);
  EXPECT_EQ(LastError(),
            ErrorText("kIllegalParameter", "Calc_Fat: unzul\xE4ssige Schadensklasse"));

  ASSERT_EQ(FRT_hCalcKranFat(h_, 50, 0, 0, 0, 1.0, 0, 7, 80, 0, 0, 0, nullptr, nullptr, &out), 1);
  ASSERT_EQ(f.Run(h_, &out), 1);
  const std::vector<double> v = LastValues(h_);
  EXPECT_NEAR(v[6], 0.1 * 40 * 0.5, 1e-12);
  EXPECT_EQ(v[8], 0.0);
  EXPECT_NEAR(out.value[4], 20.0 / 80.0, 1e-12);
}

}  // namespace
