// The narrow build rates the section as the full build does: the compressed
// share alpha of a plate in the plastic stress distribution (EN 1993-1-1
// Table 5.2, DIN 18800-1 Tables 15 and 18), member checks under their own
// forces whatever ran before, and DIN plate buckling refusing forces whose
// stresses cannot be computed.  The hand values are those of the full
// build's tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "Ferrant.h"
#include "JqxReg.h"
#include "narrow_test_support.h"

namespace {

using namespace narrow_test;

// A generated JqxReg shape of the test's own.
class Shape {
 public:
  Shape(int code, std::array<double, 7> d) : profile_(JQX_PRO_Create()) {
    JQX_PRO_GenerateProfile(profile_, code, d[0], d[1], d[2], d[3], d[4], d[5], d[6]);
    JQX_PRO_Calculate(profile_);
  }
  ~Shape() { JQX_PRO_Delete(profile_); }
  Shape(const Shape&) = delete;
  Shape& operator=(const Shape&) = delete;
  int profile() const { return profile_; }

 private:
  int profile_;
};

// Mz = 5 kNm compressing the tips of the channel (shape 2: 20, 0.6, 10, 0.5,
// 10, 0.5, 0 cm): sigma = -Mz (y - yS) / Iz.
FRT_InternalForces TipsCompressed(int profile) {
  JqxSectionValues s{};
  JQX_PRO_GetResultTqs(profile, 0, &s);
  JqxElementValues flange{};
  JQX_PRO_GetResultTqe(profile, 0, 0, &flange);
  const double tip = std::fabs(flange.ya - s.yS) > std::fabs(flange.ye - s.yS) ? flange.ya : flange.ye;
  return Forces(0.0, 0.0, tip > s.yS ? 5.0 : -5.0);
}

// EN 1993-1-1 Table 5.2: alpha = 1, 10 eps = 10 and 21 eps sqrt(k_sigma) =
// 16.6 below c/t = 18.8: class 4.  DIN 18800-1: beyond Table 13, the plate
// check of DIN 18800-3 gives 1.040.
TEST(NarrowClassification, ChannelUnderMinorAxisBending) {
  Shape channel(2, {20.0, 0.6, 10.0, 0.5, 10.0, 0.5, 0.0});
  FRT_InternalForces f = TipsCompressed(channel.profile());
  static FRT_ResElastic r;
  const int ec = FRT_iStart(channel.profile(), "EC", 0, 1.0, 1.0, 1.25);
  ASSERT_GT(ec, 0) << LastError();
  ASSERT_EQ(FRT_iCalcElastic(ec, 235.0, &f, 0, &r), 1) << LastError();
  int flange = -1;
  for (int i = 0; i < r.nElements; ++i) {
    if ((r.element[i].typ == 1 || r.element[i].typ == 2) && r.element[i].sigma < 0.0) flange = i;
  }
  ASSERT_GE(flange, 0);
  EXPECT_NEAR(r.element[flange].ct, 18.8, 1e-9);
  EXPECT_NEAR(r.element[flange].limit2, 10.0, 1e-9);
  EXPECT_NEAR(r.element[flange].limit3, 16.6, 0.05);
  EXPECT_EQ(r.crossClass, 4);

  const int din = FRT_iStart(channel.profile(), "DIN", 0, 1.1, 1.1, 1.25);
  ASSERT_GT(din, 0) << LastError();
  ASSERT_EQ(FRT_iCalcElastic(din, 240.0, &f, 0, &r), 1) << LastError();
  EXPECT_NEAR(r.element[flange].limit2, 11.0, 1e-9);
  EXPECT_EQ(r.element[flange].crossClass, 4);
  static FRT_ResPlateBuckling p;
  ASSERT_EQ(FRT_iCalcPlateBuckling(din, 240.0, &f, 0.0, 0.0, 100.0, 0.0, 0.0, &p), 1) << LastError();
  EXPECT_NEAR(p.utl[flange], 1.040, 0.002);
  FRT_iClose(ec);
  FRT_iClose(din);
}

// Welded S355 girder (web 1200 x 8, flanges 300 x 20), N -300 kN, My 1500
// kNm, sk 10 / 5 m: the same result on a fresh member and after the elastic
// check.  "DIN" (fy,k 360, gamma_M 1.1): beyond DIN 18800-1 Table 12,
// refused with the reason, the plates left to the plate check of DIN
// 18800-3 (it passed with El. 314 0.552, El. 323 0.723 on the gross
// section's Mel,d); "EC" (fy 355): class 4 at fy, refused without the
// effective section.
TEST(NarrowClassification, MemberChecksRateTheSectionThemselves) {
  Shape girder(0, {120.0, 0.8, 30.0, 2.0, 30.0, 2.0, 0.0});
  struct Case {
    const char* norm;
    double fy, gamma0;
    int returned;
    double utlBuckling, utlLT;
    const char* reason;
  } cases[] = {{"DIN", 360.0, 1.1, 0, 0.0, 0.0,
                ": plates beyond grenz(b/t) of DIN 18800-1 Tables 12 to 14, check them by "
                "FRT_hCalcPlateBuckling (DIN 18800-3)"},
               {"EC", 355.0, 1.0, 0, 0.0, 0.0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.norm);
    const int i = FRT_iStart(girder.profile(), c.norm, 0, c.gamma0, 1.1, 1.25);
    ASSERT_GT(i, 0) << LastError();
    for (int pass = 0; pass < 2; ++pass) {
      if (pass == 1) {
        static FRT_ResElastic e;
        FRT_InternalForces f = Forces(-300.0, 1500.0);
        ASSERT_EQ(FRT_iCalcElastic(i, c.fy, &f, 0, &e), 1) << LastError();
      }
      FRT_InternalForces f = Forces(-300.0, 1500.0);
      FRT_ResBuckling b{};
      EXPECT_EQ(FRT_iCalcBuckling(i, c.fy, &f, 10.0, 5.0, 1.0, 1.0, &b), c.returned) << pass;
      if (c.returned == 0) {
        EXPECT_EQ(LastError(), std::string("Illegal Profil in function:  C1Ferrant::Calc_B") + c.reason)
            << pass;
        continue;
      }
      EXPECT_NEAR(b.utl, c.utlBuckling, 0.001) << pass;
      f = Forces(-300.0, 1500.0);
      FRT_ResLTBuckling lt{};
      EXPECT_EQ(FRT_iCalcLTBuckling(i, c.fy, &f, 10.0, 5.0, 1.1, 1.1, 1.0, 1.0, 1.0, 1.0, 0.0, 0.0,
                                    2.0, 0.0, &lt),
                1)
          << LastError();
      EXPECT_NEAR(lt.utl, c.utlLT, 0.001) << pass;
    }
    FRT_iClose(i);
  }
}

// The plastic check by class and the tip case of an outstand, as in the
// full build.  HEA 300 under N -700 kN, My 120, Mz 20 kNm: at S355 class 3
// (flange c/t 8.48 > 10 eps = 8.14, EN 1993-1-1 Table 5.2), so the check
// gives N / (A fy) + My / (Wel,y fy) + Mz / (Wel,z fy) = 0.5775 with EN
// 10365's A 112.5 cm², Wel,y 1260 and Wel,z 420.6 cm³ (6.2.1(7)); at S235,
// class 1, My 120 kNm alone keeps My / (Wpl,y fy) = 120 / (1383 * 0.235)
// (6.2.5).  The T's stem under N +791.85 kN, My 50.892, Mz 86.082 kNm: the
// plastic distribution compresses its +y face over 3.99 cm from the tip,
// alpha = 3.99 / 24.0, tip in compression: 9 eps / alpha (Table 5.2).
TEST(NarrowClassification, PlasticCheckByClassAndTheTipOfAnOutstand) {
  static FRT_ResElastic r;
  struct Case {
    double fy, N, My, Mz;
    int cls;
    double expected;
  } cases[] = {
      {355.0, -700.0, 120.0, 20.0, 3, (700 / 112.5 + 12000 / 1260.0 + 2000 / 420.6) / 35.5},
      {235.0, 0.0, 120.0, 0.0, 1, 12000 / (1383 * 23.5)},
  };
  for (const Case& c : cases) {
    const int h = StartDb("HEA", "HEA 300");
    ASSERT_GT(h, 0) << LastError();
    FRT_InternalForces f = Forces(c.N, c.My, c.Mz);
    ASSERT_EQ(FRT_hCalcElastic(h, c.fy, &f, 0, &r), 1) << LastError();
    EXPECT_EQ(r.crossClass, c.cls);
    double u = 0.0;
    ASSERT_EQ(FRT_hCalcPlastic(h, c.fy, &f, &u), 1) << LastError();
    EXPECT_NEAR(u, c.expected, 1e-3) << c.fy;
    FRT_hClose(h);
  }

  Shape tee(3, {25.0, 1.0, 20.0, 1.5, 0.0, 0.0, 1.0});
  const int t = FRT_iStart(tee.profile(), "EC", 0, 1.0, 1.0, 1.25);
  ASSERT_GT(t, 0) << LastError();
  FRT_InternalForces f = Forces(791.85, 50.892, 86.082);
  ASSERT_EQ(FRT_iCalcElastic(t, 235.0, &f, 0, &r), 1) << LastError();
  int stem = -1;
  for (int i = 0; i < r.nElements; ++i) {
    if (r.element[i].typ == 4) stem = i;
  }
  ASSERT_GE(stem, 0);
  EXPECT_NEAR(r.element[stem].ct, 24.0, 1e-9);
  EXPECT_NEAR(r.element[stem].limit1, 9.0 / (3.987 / 24.0), 0.01);
  FRT_iClose(t);
}

// Class 4 as in the full build: under "EC" the effective section for the
// forces with the shift e_N (welded I, web 78 x 0.5, flanges 25 x 2.0,
// S355, N -1500 kN: 0.3848 by EN 1993-1-5 4.4(2), where the gross section
// gives 0.304); under "DIN" a negative value with the reason.  A tube of 20
// slender sides (0.936 in the full build) has an effective section of 60
// plates, more than this build's 49: a negative value with the reason.
TEST(NarrowClassification, ClassFourOnTheEffectiveSection) {
  Shape welded(0, {78.0, 0.5, 25.0, 2.0, 25.0, 2.0, 0.0});
  for (const char* norm : {"EC", "DIN"}) {
    const int i = FRT_iStart(welded.profile(), norm, 0, 1.0, 1.0, 1.25);
    ASSERT_GT(i, 0) << LastError();
    FRT_InternalForces f = Forces(-1500.0);
    double u = 0.0;
    ASSERT_EQ(FRT_iCalcPlastic(i, 355.0, &f, &u), 1) << LastError();
    if (std::string(norm) == "EC") {
      EXPECT_NEAR(u, 0.3848, 1e-4);
      EXPECT_EQ(LastError(), "NoError in function:  C1Ferrant::");
    } else {
      EXPECT_EQ(u, -1.0);
      EXPECT_EQ(LastError(), "Illegal Profil in function:  C1Ferrant::CalcTSV_Util");
    }
    FRT_iClose(i);
  }

  const int h = FRT_hStartOnTheFly("EC", 0, 1.0, 1.0, 1.25);
  for (int k = 0; k < 20; ++k) {
    const double a0 = M_PI * k / 10, a1 = M_PI * (k + 1) / 10;
    FRT_hAddLine(h, 0, 100 * std::cos(a0), 100 * std::sin(a0), 100 * std::cos(a1), 100 * std::sin(a1),
                 0.5, 0.5, 0, 0, 0, 0);
  }
  ASSERT_EQ(FRT_hCalculate(h), 1) << LastError();
  FRT_InternalForces f = Forces(-5000.0);
  double u = 0.0;
  ASSERT_EQ(FRT_hCalcPlastic(h, 235.0, &f, &u), 1) << LastError();
  EXPECT_EQ(u, -1.0);
  EXPECT_EQ(LastError(), "TooManyElements in function:  C1Ferrant::Make_EffCrossection");
  FRT_hClose(h);
}

// Class 4 under Mz as in the full build: welded I, web 60 x 0.8, flanges 40
// x 1.2, S355.  The compressed flange tips (free edge in compression, psi 0:
// k_sigma 0.57, EN 1993-1-5 Table 4.2) lose (1 - rho) c with rho 0.85: Mz
// 250 gives 1.30 to 1.33 by hand (1.100 on the gross section); N -600, My
// 100, Mz 150 gives 1.03 to 1.05 (0.882), the web between the flanges'
// mid-planes a little above.  A repeated force set gives the same value.
TEST(NarrowClassification, ClassFourUnderMz) {
  Shape welded(0, {60.0, 0.8, 40.0, 1.2, 40.0, 1.2, 0.0});
  const int i = FRT_iStart(welded.profile(), "EC", 0, 1.0, 1.0, 1.25);
  ASSERT_GT(i, 0) << LastError();
  struct Case {
    double N, My, Mz, low, high;
  };
  for (const Case& c : {Case{0, 0, 250, 1.30, 1.35}, Case{-600, 100, 150, 1.03, 1.06}}) {
    double u = 0.0, again = 0.0;
    FRT_InternalForces f = Forces(c.N, c.My, c.Mz);
    ASSERT_EQ(FRT_iCalcPlastic(i, 355.0, &f, &u), 1) << LastError();
    EXPECT_GE(u, c.low);
    EXPECT_LE(u, c.high);
    ASSERT_EQ(FRT_iCalcPlastic(i, 355.0, &f, &again), 1) << LastError();
    EXPECT_EQ(again, u);
  }
  FRT_iClose(i);
}

// IPE 300 "DIN": a fine plate check, then Mw = 1e308 kNm²: refused with
// error 9 as on a fresh member; the flat-result form rates every plate also
// on a member without an elastic result.
TEST(NarrowClassification, DinPlateBucklingRefusesOverflowingForces) {
  FRT_InternalForces f{};
  f.N = -20.0, f.Vy = 1.0, f.Vz = 5.0, f.My = 30.0, f.Mz = 3.0;
  FRT_InternalForces overflowing = f;
  overflowing.Mw = 1e308;
  static FRT_ResPlateBuckling r;
  const std::string refused = "Illegal InternalForce in function:  C1Ferrant::Calc_PB";

  const int fresh = StartDb("IPE", "IPE 300", "DIN");
  ASSERT_GT(fresh, 0);
  std::array<double, 18> o;
  o.fill(-7.0);
  double* p = o.data();
  ASSERT_EQ(FRT_hCalcPlateBucklingX(fresh, 240.0, &f, 3, 3, 100, 0, 0, p, p + 1, p + 2, p + 3, p + 4,
                                    p + 5, p + 6, p + 7, p + 8, p + 9, p + 10, p + 11, p + 12,
                                    p + 13, p + 14, p + 15, p + 16, p + 17),
            1)
      << LastError();
  // The top flange and the web are compressed (the bottom flange in tension).
  EXPECT_GT(o[5], 0.0);
  EXPECT_GT(o[17], 0.0);
  EXPECT_EQ(FRT_hCalcPlateBuckling(fresh, 240.0, &overflowing, 3.0, 3.0, 100.0, 0, 0, &r), 0);
  EXPECT_EQ(LastError(), refused);

  const int h = StartDb("IPE", "IPE 300", "DIN");
  static FRT_ResElastic e;
  FRT_InternalForces copy = f;
  ASSERT_EQ(FRT_hCalcElastic(h, 240.0, &copy, 0, &e), 1);
  ASSERT_EQ(FRT_hCalcPlateBuckling(h, 240.0, &f, 3.0, 3.0, 100.0, 0, 0, &r), 1) << LastError();
  EXPECT_GT(*std::max_element(std::begin(r.utl), std::end(r.utl)), 0.0);
  EXPECT_EQ(FRT_hCalcPlateBuckling(h, 240.0, &overflowing, 3.0, 3.0, 100.0, 0, 0, &r), 0);
  EXPECT_EQ(LastError(), refused);
  FRT_hClose(fresh);
  FRT_hClose(h);
}

}  // namespace
