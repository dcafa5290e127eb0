// The class a check rates the section by: the compressed share alpha of a
// plate in the plastic stress distribution under the check's forces (EN
// 1993-1-1 Table 5.2, DIN 18800-1 Tables 15 and 18), every member check
// rating the section under its own forces whatever ran before, and the DIN
// plate check refusing forces whose stresses cannot be computed.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "FerrantG.h"
#include "plastic_distribution.h"
#include "steel_test_support.h"

namespace {

using steel_test::ErrorText;
using steel_test::Forces;
using steel_test::LastError;

// ---- The plastic stress distribution ----------------------------------------

// A doubly symmetric welded I (cm): flanges b x tf, web hw x tw between the
// flanges' mid-planes, y to the right, z downward, centroid at 0.
std::vector<Ferrant::plastic::Plate> WeldedI(double b, double tf, double hw, double tw) {
  const double d = 0.5 * (hw + tf);
  return {{-0.5 * b, -d, 0.5 * b, -d, tf, tf, 0.0, 1.0},
          {0.0, -d, 0.0, d, tw, tw, tf / (2 * d) / 2, 1.0 - tf / (2 * d) / 2},
          {-0.5 * b, d, 0.5 * b, d, tf, tf, 0.0, 1.0}};
}

// N with My about the strong axis: the neutral axis lies in the web at
// |N| / (2 fy tw) from the centroid, so the web's clear width is compressed
// over alpha = 0.5 (1 + |N| / (fy tw c)) (EN 1993-1-1 Table 5.2 sheet 1),
// the compressed flange wholly.  Welded girder 300 x 20, web 1200 x 8, fy
// 355: N = -300 kN gives alpha = 0.5 (1 + 300 / (35.5 · 0.8 · 120)) = 0.544.
TEST(PlasticDistribution, WebOfAnISectionUnderAxialForceAndBending) {
  const auto plates = WeldedI(30.0, 2.0, 120.0, 0.8);
  const double Iy = 0.8 * 120 * 120 * 120 / 12 + 2 * (30 * 8.0 / 12 + 60 * 61.0 * 61.0);
  const double Iz = 2 * 2.0 * 30 * 30 * 30 / 12;
  const Ferrant::plastic::Actions a{-300.0, 1500.0, 0.0, 0.0, 0.0, Iy, Iz, 0.0, 35.5};
  const auto alpha = Ferrant::plastic::CompressedShares(plates, a);
  ASSERT_TRUE(alpha.has_value());
  // My > 0 compresses the top (z < 0).
  EXPECT_EQ((*alpha)[0], 1.0);
  EXPECT_EQ((*alpha)[2], 0.0);
  const double c = 122.0 * (1.0 - 2.0 / 122.0);
  EXPECT_NEAR((*alpha)[1], 0.5 * (1 + 300 / (35.5 * 0.8 * c)), 1e-9);
  EXPECT_NEAR((*alpha)[1], 0.544, 5e-4);
  // Biaxial bending turns the axis until the plastic moment points as the
  // applied one; the shares stay between 0 and 1.
  const Ferrant::plastic::Actions biaxial{-300.0, 1500.0, 100.0, 0.0, 0.0, Iy, Iz, 0.0, 35.5};
  const auto turned = Ferrant::plastic::CompressedShares(plates, biaxial);
  ASSERT_TRUE(turned.has_value());
  for (double s : *turned) EXPECT_TRUE(s >= 0.0 && s <= 1.0) << s;
  // The web (from the top, its end a, downward) is compressed at its top
  // edge only: its tip case, were it an outstand, would be that of end a.
  Ferrant::plastic::Section section(plates, 0.0, 0.0, Iy, Iz, 0.0);
  const auto d = section.Distribute(-300.0, 1500.0, 0.0, 35.5);
  ASSERT_TRUE(d.has_value());
  EXPECT_TRUE(d->edges[1].start && !d->edges[1].end);
  EXPECT_TRUE(d->edges[0].start && d->edges[0].end);
  EXPECT_TRUE(!d->edges[2].start && !d->edges[2].end);
  // An axial force beyond the plastic resistance compresses everything;
  // without a strength there is no distribution.
  const Ferrant::plastic::Actions crushing{-1e6, 1.0, 0.0, 0.0, 0.0, Iy, Iz, 0.0, 35.5};
  EXPECT_EQ(*Ferrant::plastic::CompressedShares(plates, crushing), std::vector<double>(3, 1.0));
  const Ferrant::plastic::Actions none{-300.0, 1500.0, 0.0, 0.0, 0.0, Iy, Iz, 0.0, 0.0};
  EXPECT_FALSE(Ferrant::plastic::CompressedShares(plates, none).has_value());
}

// ---- Tension with bending ----------------------------------------------------

// Welded I, web 400 x 10, flanges 300 x 12 mm, S235, gamma_M0 1.0, N +2000
// kN, My 120 kNm.  Elastically every fibre is in tension: sigma = N / A -+
// My / Wel = 17.86 -+ 7.09 kN/cm² (A 112 cm², Iy 35896 cm^4, Wel 1693 cm³),
// so the bottom fibre is at 24.94 / 23.5 = 1.0615.  Plastically the neutral
// axis lies in the top flange (compressed area (112 - 2000 / 23.5) / 2 = 13.4
// cm² < 36 cm²), which is wholly compressed: its outstands, c / t = 14.5 /
// 1.2 = 12.08, exceed 10 eps (EN 1993-1-1 5.5.2, Table 5.2 sheet 2) and 11 e
// = 11 sqrt(240 / (1.1 fyd)) = 10.62 (DIN 18800-1 Table 15): class 3, so the
// plastic check gives the elastic 1.0615 (EN 1993-1-1 6.2.1(7); DIN 18800-1
// 7.5.3) where the plastic resistance alone would pass (0.981).  The elastic
// limit of class 3 follows the elastic stresses, which have no compression.
TEST(TensionWithBending, PlateCompressedOnlyPlasticallyGetsItsPlasticLimits) {
  struct Case {
    const char* norm;
    double N;
    int cls;
    double limit1, limit2;
  };
  const double e = std::sqrt(240.0 / (1.1 * 235.0));
  const Case cases[] = {
      {"EC", 2000.0, 3, 9.0, 10.0},
      {"DIN", 2000.0, 3, 9.0 * e, 11.0 * e},
      // Less tension leaves the top fibre compressed (4.46 - 7.09 kN/cm²):
      // the elastic stresses rate the flange, as they did before.
      {"EC", 500.0, 3, 9.0, 10.0},
  };
  for (const Case& c : cases) {
    const int h = FRT_hStartGenerateProfile(c.norm, 0, 1.0, 1.0, 1.25, 0, 40.0, 1.0, 30.0, 1.2, 30.0, 1.2,
                                            0.0, 0.0, "");
    ASSERT_NE(h, 0);
    FRT_InternalForces f = Forces(c.N, 120.0);
    auto r = std::make_unique<FRT_ResElastic>();
    ASSERT_EQ(FRT_hCalcElastic(h, 235.0, &f, 0, r.get()), 1) << LastError();
    EXPECT_EQ(r->crossClass, c.cls) << c.norm << " " << c.N;
    // The top flange's outstands (z < 0 is compressed by My > 0).
    int outstands = 0;
    for (int i = 0; i < r->nElements; ++i) {
      const FRT_ResElasticElement& el = r->element[i];
      if (std::fabs(el.ct - 14.5 / 1.2) > 1e-9 || el.limit1 > 1e5) continue;
      ++outstands;
      EXPECT_NEAR(el.limit1, c.limit1, 1e-12) << c.norm << " " << c.N;
      EXPECT_NEAR(el.limit2, c.limit2, 1e-12) << c.norm << " " << c.N;
      if (c.N == 2000.0) {
        EXPECT_EQ(el.limit3, 999999.0);
      }
    }
    EXPECT_EQ(outstands, 2) << c.norm << " " << c.N;
    // The plastic check itself falls back to the elastic stresses of a
    // section beyond class 2, under either norm.
    if (c.N == 2000.0) {
      double plastic = 0.0;
      f = Forces(c.N, 120.0);
      ASSERT_EQ(FRT_hCalcPlastic(h, 235.0, &f, &plastic), 1);
      EXPECT_NEAR(plastic, r->utl, 1e-12);
    }
    if (c.N == 2000.0 && std::string(c.norm) == "EC") {
      const double Iy = 40.0 * 40.0 * 40.0 / 12.0 + 2.0 * (30.0 * 1.2 * 1.2 * 1.2 / 12.0 + 36.0 * 20.6 * 20.6);
      EXPECT_NEAR(r->utl, (2000.0 / 112.0 + 12000.0 * 21.2 / Iy) / 23.5, 1e-6);
      EXPECT_NEAR(r->utl, 1.0615, 5e-4);
    }
    FRT_hClose(h);
  }
}

// ---- The tip case of an outstand ------------------------------------------------

// Generated T (shape 3: stem 250 x 10 below a flange 200 x 15, r 10 mm),
// S235, gamma_M0 1.0.  The stem is an outstand supported at the flange:
// clear width c = 25.75 - 0.75 - 1.0 = 24.0 cm from the flange's mid-plane,
// c/t = 24.  EN 1993-1-1 Table 5.2 sheet 2 takes "tip in compression" (9 eps
// / alpha, 10 eps / alpha) or "tip in tension" (9 eps / (alpha sqrt alpha),
// 10 eps / (alpha sqrt alpha)) from the plastic distribution that gives
// alpha; DIN 18800-1 Tables 18 and 15 likewise with 9 e and 11 e, e =
// sqrt(240 / (1.1 fyd)).
//
// N +791.85 kN, My 50.892 kNm, Mz 86.082 kNm: the stem's elastic stresses
// are tension throughout, more at the tip (+371 and +457 N/mm² on its
// faces) than at the root (+42, +128).  Plastically (23.5 kN/cm² on every
// fibre of the plates, the stem counted from the flange's mid-plane, A =
// 30 + 25.75 = 55.75 cm²) (A - N / fy) / 2 = (55.75 - 33.70) / 2 = 11.03 cm²
// are compressed: the neutral axis, 7.43 degrees off the z axis, cuts the
// flange 3.24 to 3.44 cm beside the stem (9.99 cm² at its +y end) and the
// stem's +y face 3.99 cm above its tip (1.04 cm²); this distribution's
// moments, 18.61 and 31.48 kNm, point as the applied ones (31.48 / 18.61 =
// 86.082 / 50.892), taken about the section's centroid where the forces
// act (6.734 cm below the flange's top face, the fillets counted).  About
// the plates' own centroid (6.697 cm) the stem would be compressed over
// 4.02 cm (9 / alpha = 53.7), and the section drawn with its fillets gives
// 3.94 cm (54.8): the tip case is the same in each, and c/t = 24 lies far
// below every one.  The tip is compressed, alpha = 3.99 / 24.0 = 0.166:
// 9 / alpha = 54.2, where the elastic stresses' tip in tension gave 9 /
// (alpha sqrt alpha) = 132.9.  The stem's class-3 limit follows the elastic
// stresses, which have no compression: none.
// N -300 kN, My 30 kNm bends the T about y alone: the flange (30 cm²) and
// 34.26 - 30 = 4.26 cm of the stem below the flange's mid-plane are
// compressed, 4.26 - 1.75 = 2.51 cm of its clear width from the root: alpha
// = 2.51 / 24.0 = 0.105, tip in tension elastically and plastically, as
// before.
TEST(OutstandTip, TakenFromThePlasticDistributionThatGivesAlpha) {
  struct Case {
    const char* norm;
    double N, My, Mz;
    double alpha;
    bool tipCompressed;
  };
  const double e = std::sqrt(240.0 / (1.1 * 235.0));
  const Case cases[] = {
      {"EC", 791.85, 50.892, 86.082, 3.987 / 24.0, true},
      {"DIN", 791.85, 50.892, 86.082, 3.987 / 24.0, true},
      {"EC", -300.0, 30.0, 0.0, 2.508 / 24.0, false},
      {"DIN", -300.0, 30.0, 0.0, 2.508 / 24.0, false},
  };
  for (const Case& c : cases) {
    const bool din = std::string(c.norm) == "DIN";
    const int h = FRT_hStartGenerateProfile(c.norm, 0, 1.0, 1.0, 1.25, 3, 25.0, 1.0, 20.0, 1.5, 0.0, 0.0, 1.0,
                                            0.0, "");
    ASSERT_NE(h, 0) << LastError();
    FRT_InternalForces f = Forces(c.N, c.My, c.Mz);
    auto r = std::make_unique<FRT_ResElastic>();
    ASSERT_EQ(FRT_hCalcElastic(h, 235.0, &f, 0, r.get()), 1) << LastError();
    int stem = -1;
    for (int i = 0; i < r->nElements; ++i) {
      if (r->element[i].typ == 4) stem = i;
    }
    ASSERT_GE(stem, 0);
    const FRT_ResElasticElement& el = r->element[stem];
    EXPECT_NEAR(el.ct, 24.0, 1e-9);
    const double share = c.tipCompressed ? c.alpha : c.alpha * std::sqrt(c.alpha);
    const double limit1 = (din ? 9.0 * e : 9.0) / share, limit2 = (din ? 11.0 * e : 10.0) / share;
    EXPECT_NEAR(el.limit1, limit1, 2e-4 * limit1) << c.norm << " " << c.N;
    EXPECT_NEAR(el.limit2, limit2, 2e-4 * limit2) << c.norm << " " << c.N;
    if (c.tipCompressed) {
      EXPECT_GT(el.sigma, 0.0);
      EXPECT_EQ(el.limit3, 999999.0);
      if (!din) {
        EXPECT_NEAR(el.limit1, 54.2, 0.05);
      }
    }
    FRT_hClose(h);
  }
}

// ---- The channel of the hand case --------------------------------------------

// Generated channel (shape 2: 20, 0.6, 10, 0.5, 10, 0.5, 0 cm) under Mz = 5
// kNm with the flange tips compressed: c = 10 - 0.6 = 9.4 cm, c/t = 18.8.
// Plastically the neutral axis lies in the web (its 12 cm² exceed half the
// section), so each flange is wholly compressed or wholly in tension: alpha =
// 1, not the 0.5 of a plate with a tension edge.
class Channel : public ::testing::Test {
 protected:
  static int Start(const char* norm, double gamma) {
    return FRT_hStartGenerateProfile(norm, 0, gamma, gamma, 1.25, 2, 20.0, 0.6, 10.0, 0.5, 10.0, 0.5,
                                     0.0, 0.0, "");
  }
  // The flange whose tip is compressed, -1 when none.
  static int CompressedFlange(const FRT_ResElastic& r) {
    for (int i = 0; i < r.nElements; ++i) {
      const FRT_ResElasticElement& e = r.element[i];
      if ((e.typ == 1 || e.typ == 2) && e.sigma < 0.0) return i;
    }
    return -1;
  }
  // Mz of 5 kNm in the sense that compresses the tips: sigma = -Mz (y -
  // yS) / Iz, negative at a tip on the open side of the channel.
  static FRT_InternalForces TipsCompressed(int h) {
    const int profile = FRT_hGetIndexPro(h);
    JqxSectionValues s{};
    JQX_PRO_GetResultTqs(profile, 0, &s);
    for (int i = 0;; ++i) {
      FRT_ElementLagerung e{};
      if (FRT_hGetElementValues(h, i, &e) != 1) break;
      if (e.Typ != 1 && e.Typ != 2) continue;
      JqxElementValues v{};
      JQX_PRO_GetResultTqe(profile, 0, i, &v);
      const double tip = e.ba ? v.ye : v.ya;
      return Forces(0.0, 0.0, tip > s.yS ? 5.0 : -5.0);
    }
    return Forces(0.0, 0.0, 5.0);
  }
};

// EN 1993-1-1 Table 5.2 sheet 2, tip in compression, fy 235 (eps 1):
// class 2 needs c/t <= 10 eps / alpha = 10 with alpha = 1; class 3 21 eps
// sqrt(k_sigma) = 16.6 (EN 1993-1-5 Table 4.2, k_sigma 0.625 at the flange's
// stress ratio) < 18.8: class 4 (it was class 2 with alpha 0.5, 20 > 18.8).
TEST_F(Channel, ClassFourUnderEc) {
  const int h = Start("EC", 1.0);
  ASSERT_NE(h, 0) << LastError();
  FRT_InternalForces f = TipsCompressed(h);
  auto r = std::make_unique<FRT_ResElastic>();
  ASSERT_EQ(FRT_hCalcElastic(h, 235.0, &f, 0, r.get()), 1) << LastError();
  const int flange = CompressedFlange(*r);
  ASSERT_GE(flange, 0);
  const FRT_ResElasticElement& e = r->element[flange];
  EXPECT_NEAR(e.ct, 18.8, 1e-9);
  EXPECT_NEAR(e.limit2, 10.0, 1e-9);
  EXPECT_NEAR(e.limit1, 9.0, 1e-9);
  EXPECT_NEAR(e.limit3, 16.6, 0.05);
  EXPECT_EQ(e.crossClass, 4);
  EXPECT_EQ(r->crossClass, 4);
  // The elastic utilisation, a lower bound of what the effective section
  // gives.
  EXPECT_NEAR(r->utl, 0.788, 0.001);
  FRT_hClose(h);
}

// DIN 18800-1 Table 15 with alpha = 1: 11 e = 11 < 18.8, and beyond the
// elastic-elastic grenz(b/t) of Table 13: the plate check of DIN 18800-3
// governs; the cross-section check has no value of its own (it reported
// the elastic stresses, 7.5.3) and says so.  The
// field's edge stresses 45.0 and -185.2 N/mm² (tip) give psi = -0.243,
// k_sigma = 0.57 - 0.21 psi + 0.07 psi² = 0.625 (Table 1, free edge more
// compressed), sigma_e = 189800 (0.5 / 9.4)² = 537.0, lambdaBar_P =
// sqrt(240 / (0.625 · 537.0)) = 0.846, kappa = 1 / (lambdaBar² + 0.51) =
// 0.816: 185.2 / (0.816 · 218.2) = 1.040.
TEST_F(Channel, BeyondElasticElasticUnderDin) {
  const int h = Start("DIN", 1.1);
  ASSERT_NE(h, 0) << LastError();
  FRT_InternalForces f = TipsCompressed(h);
  auto r = std::make_unique<FRT_ResElastic>();
  ASSERT_EQ(FRT_hCalcElastic(h, 240.0, &f, 0, r.get()), 1) << LastError();
  const int flange = CompressedFlange(*r);
  ASSERT_GE(flange, 0);
  EXPECT_NEAR(r->element[flange].limit2, 11.0, 1e-9);
  EXPECT_EQ(r->element[flange].crossClass, 4);
  double u = 0.0;
  ASSERT_EQ(FRT_hCalcPlastic(h, 240.0, &f, &u), 1);
  EXPECT_EQ(u, -1.0);
  EXPECT_EQ(LastError(), ErrorText("Illegal Profil", "CalcTSV_Util"));
  auto plates = std::make_unique<FRT_ResPlateBuckling>();
  ASSERT_EQ(FRT_hCalcPlateBuckling(h, 240.0, &f, 0.0, 0.0, 100.0, 0.0, 0.0, plates.get()), 1)
      << LastError();
  EXPECT_NEAR(plates->kSigma[flange], 0.625, 5e-4);
  EXPECT_NEAR(plates->kappaP[flange], 0.816, 5e-4);
  EXPECT_NEAR(plates->utl[flange], 1.040, 0.001);
  FRT_hClose(h);
}

// ---- Member checks rate the section themselves ---------------------------------

// Welded S355 girder, web 1200 x 8, flanges 300 x 20, N -300 kN, My 1500
// kNm, sk 10 / 5 m.  The web (c/t 150) is beyond every plastic limit and
// beyond the elastic-elastic ones: the checks answer alike whether or not
// an elastic check ran before (they used to bend plastically before:
// "DIN" El. 323 0.651, El. 314 0.495).
struct MemberCase {
  const char* norm;
  double fy, gamma0;
  int buckling;  // return of FRT_hCalcBuckling
  double utlBuckling, utlLT;
};

class MemberChecks : public ::testing::TestWithParam<MemberCase> {
 protected:
  static int Start(const MemberCase& c) {
    return FRT_hStartGenerateProfile(c.norm, 0, c.gamma0, 1.1, 1.25, 0, 120.0, 0.8, 30.0, 2.0, 30.0,
                                     2.0, 0.0, 0.0, "");
  }
  struct Results {
    int buckling = 0, lt = 0;
    double utlBuckling = 0.0, utlLT = 0.0;
    std::string error;
  };
  static Results Run(int h, const MemberCase& c) {
    Results out;
    FRT_InternalForces f = Forces(-300.0, 1500.0);
    FRT_ResBuckling b{};
    out.buckling = FRT_hCalcBuckling(h, c.fy, &f, 10.0, 5.0, 1.0, 1.0, &b);
    out.error = LastError();
    out.utlBuckling = b.utl;
    f = Forces(-300.0, 1500.0);
    FRT_ResLTBuckling lt{};
    out.lt = FRT_hCalcLTBuckling(h, c.fy, &f, 10.0, 5.0, 1.1, 1.1, 1.0, 1.0, 1.0, 1.0, 0.0, 0.0,
                                 2.0, 0.0, &lt);
    out.utlLT = lt.utl;
    return out;
  }
};

TEST_P(MemberChecks, SameResultOnAFreshMemberAndAfterTheElasticCheck) {
  const MemberCase& c = GetParam();
  const int h = Start(c);
  ASSERT_NE(h, 0) << LastError();
  const Results fresh = Run(h, c);
  FRT_InternalForces f = Forces(-300.0, 1500.0);
  auto elastic = std::make_unique<FRT_ResElastic>();
  ASSERT_EQ(FRT_hCalcElastic(h, c.fy, &f, 0, elastic.get()), 1) << LastError();
  const Results after = Run(h, c);
  EXPECT_EQ(fresh.buckling, c.buckling) << fresh.error;
  EXPECT_EQ(after.buckling, fresh.buckling);
  EXPECT_EQ(after.error, fresh.error);
  EXPECT_EQ(after.utlBuckling, fresh.utlBuckling);
  EXPECT_EQ(after.lt, fresh.lt);
  EXPECT_EQ(after.utlLT, fresh.utlLT);
  if (c.buckling == 1) {
    EXPECT_NEAR(fresh.utlBuckling, c.utlBuckling, 0.001);
    EXPECT_NEAR(fresh.utlLT, c.utlLT, 0.001);
  } else if (std::string(c.norm) == "DIN") {
    // DIN 18800-1 Tables 12 to 14: the plates are the plate check's.
    EXPECT_EQ(fresh.error, ErrorText("Illegal Profil", "Calc_B") +
                               ": plates beyond grenz(b/t) of DIN 18800-1 Tables 12 to 14, "
                               "check them by FRT_hCalcPlateBuckling (DIN 18800-3)");
  } else {
    // EN 1993-1-1 6.3 takes a class-4 section with its effective section.
    EXPECT_EQ(fresh.error, ErrorText("Illegal Profil", "Calc_B"));
  }
  FRT_hClose(h);
}

INSTANTIATE_TEST_SUITE_P(
    GirderS355, MemberChecks,
    ::testing::Values(
        // Beyond DIN 18800-1 Table 12 (c/t 150): refused, the plates left to
        // the plate check of DIN 18800-3 (it passed with El. 314 0.552 and
        // El. 323 0.723 on the gross section's Mel,d, fy,k 360, gamma_M 1.1).
        MemberCase{"DIN", 360.0, 1.1, 0, 0.0, 0.0},
        // Class 4 at fy (EN 1993-1-1 5.5.2(10)): refused without the
        // effective section (it passed with 0.484 on a fresh member).
        MemberCase{"EC", 355.0, 1.0, 0, 0.0, 0.0}),
    [](const auto& info) { return std::string(info.param.norm); });

// ---- DIN plate buckling refuses what it cannot compute --------------------------

// IPE 300 "DIN": a fine plate check, then the same forces with Mw = 1e308
// kNm², whose stresses overflow: refused with the elastic check's error 9,
// as on a fresh member, never a pass with every utilisation 0.
TEST(DinPlateBucklingRefusal, OverflowingForcesAfterAFineCheck) {
  auto start = [] {
    return FRT_hStart(JQX_STANDARD_DB, "IPE", "IPE 300", "DIN", 0, 1.1, 1.1, 1.25, 0.0, "");
  };
  FRT_InternalForces f{};
  f.N = -20.0, f.Vy = 1.0, f.Vz = 5.0, f.My = 30.0, f.Mz = 3.0;
  FRT_InternalForces overflowing = f;
  overflowing.Mw = 1e308;
  auto r = std::make_unique<FRT_ResPlateBuckling>();

  const int fresh = start();
  ASSERT_NE(fresh, 0);
  EXPECT_EQ(FRT_hCalcPlateBuckling(fresh, 240.0, &overflowing, 3.0, 3.0, 100.0, 0, 0, r.get()), 0);
  const std::string freshError = LastError();
  EXPECT_EQ(freshError, ErrorText("Illegal InternalForce", "Calc_PB"));

  const int h = start();
  ASSERT_NE(h, 0);
  auto elastic = std::make_unique<FRT_ResElastic>();
  ASSERT_EQ(FRT_hCalcElastic(h, 240.0, &f, 0, elastic.get()), 1);
  ASSERT_EQ(FRT_hCalcPlateBuckling(h, 240.0, &f, 3.0, 3.0, 100.0, 0, 0, r.get()), 1) << LastError();
  double largest = 0.0;
  for (double u : r->utl) largest = std::max(largest, u);
  EXPECT_GT(largest, 0.0);
  EXPECT_EQ(FRT_hCalcPlateBuckling(h, 240.0, &overflowing, 3.0, 3.0, 100.0, 0, 0, r.get()), 0);
  EXPECT_EQ(LastError(), freshError);
  for (double u : r->utl) EXPECT_EQ(u, 0.0);
  FRT_hClose(fresh);
  FRT_hClose(h);
}

}  // namespace
