// The narrow build's own behaviour through its exports: error numbers and
// texts, the older Start signatures, its queries, and the flat-result
// exports against the records of the checks they run.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "Ferrant.h"
#include "JqxReg.h"
#include "fail_hook.h"
#include "handle_registry.h"
#include "message_box.h"
#include "narrow_test_support.h"

namespace {

using namespace narrow_test;

TEST(NarrowErrors, ParameterErrorsHaveNoMessageAndTheFatalErrorIsSeventeen) {
  ASSERT_EQ(FRT_hCalcCt(StartDb("IPE", "IPE 300"), 99, 0, 235, nullptr, nullptr, 0, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr),
            0);
  // Codes 15 and 16 carry no message: the text begins with the separator.
  EXPECT_EQ(LastError(), " in function:  C1Ferrant::Calc_ct");
  const int h = FRT_hStartOnTheFly("EC", 0, 1.0, 1.0, 1.25);
  EXPECT_EQ(FRT_hAddLine(h, 2, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0), 0);
  EXPECT_EQ(LastError(), " in function:  C1Ferrant::AddLine");
  EXPECT_EQ(Ferrant::kFerrantTraits.fatalError, 17);
  EXPECT_STREQ(Ferrant::kFerrantTraits.errorTexts[17], "FatalError");
  EXPECT_EQ(Ferrant::kFerrantTraits.errorTexts[18], nullptr);
  FRT_hClose(h);
}

// A plastic utilisation that cannot be computed is error 6 here, where the
// full build returns it negative.
TEST(NarrowErrors, FailedPlasticUtilisationIsError6) {
  const int h = FRT_hStartOnTheFly("EC", 0, 1.0, 1.0, 1.25);
  FRT_InternalForces f = Forces(-10.0);
  double u = 7.0;
  EXPECT_EQ(FRT_hCalcPlastic(h, 235.0, &f, &u), 0);
  EXPECT_EQ(LastError(), "Illegal TSVCalculation in function:  C1Ferrant::CalcTSV_Util");
  FRT_hClose(h);
}

// A profile library that cannot give the effective section's profile ends
// the check with this build's fatal error: it has no "kOtherError" (19).
TEST(NarrowErrors, EffectiveSectionWithoutAProfileIsTheFatalError) {
  WeldedI section;  // web c/t > 42 eps: class 4 under compression
  const int i = FRT_iStart(section.profile(), "EC", 0, 1.0, 1.1, 1.25);
  ASSERT_GT(i, 0) << LastError();
  FRT_InternalForces f = Forces(-100.0);
  FRT_ResKranBuckling r{};
  ASSERT_EQ(FRT_iCalc_PlateBuckling_EffCrossection(i, 235.0, &f, 1000.0, false, nullptr, nullptr,
                                                   &r),
            1)
      << LastError();
  JQX_TEST_FailNext(JQX_FAIL_CREATE);
  EXPECT_EQ(FRT_iCalc_PlateBuckling_EffCrossection(i, 235.0, &f, 1000.0, false, nullptr, nullptr,
                                                   &r),
            0);
  JQX_TEST_FailNext(0);
  EXPECT_EQ(LastError(), "FatalError in function:  C1Ferrant::Calc_PB_EffCrossection");
  FRT_iClose(i);
}

// A rolled I known by its shape: a flange outstand ends at the web's face
// and root, the web at the flanges'.  IPE 300 (h 300, b 150, tw 7.1, tf
// 10.7, r 15 mm), EN 1993-1-1 Table 5.2: outstand c = (b - tw - 2r) / 2 =
// 5.645 cm, web c = h - 2 tf - 2 r = 24.86 cm.
TEST(NarrowPreparation, RolledIEndZonesFromItsShapeDimensions) {
  const int h = StartDb("IPE", "IPE 300");
  ASSERT_GT(h, 0) << LastError();
  int flanges = 0, webs = 0;
  FRT_ElementLagerung e{};
  for (int i = 0; FRT_hGetElementValues(h, i, &e) == 1; ++i) {
    if (e.Typ == 1 || e.Typ == 2) {
      ++flanges;
      EXPECT_EQ(e.nConnected, 1) << i;
      EXPECT_NEAR(e.ba ? e.da : e.de, 0.5 * 0.71 + 1.5, 1e-9) << i;
      EXPECT_NEAR(e.c, 5.645, 1e-6) << i;
    } else if (e.Typ == 3 || e.Typ == 4) {
      ++webs;
      EXPECT_NEAR(e.da, 0.5 * 1.07 + 1.5, 1e-9);
      EXPECT_NEAR(e.de, 0.5 * 1.07 + 1.5, 1e-9);
      EXPECT_NEAR(e.c, 24.86, 1e-6);
    }
  }
  EXPECT_EQ(flanges, 4);
  EXPECT_EQ(webs, 1);
  FRT_hClose(h);
}

// A cover plate ("HN2") on the top flange, held by an eccentricity link at
// the web: flange and cover plate act as one plate of 1 + 1 cm with one
// supported edge, the link's edges supporting nothing; the flange halves
// either side of the web are one plate, not two.
TEST(NarrowPreparation, StackedFlangePlatesTakeTheirSummedThickness) {
  const int p = JQX_PRO_Create();
  auto line = [&](double yA, double zA, double yE, double zE, double t, const char* group,
                  char kind = 0) {
    JqxWallLine l{};
    l.kind = kind, l.yA = yA, l.zA = zA, l.yE = yE, l.zE = zE, l.ta = l.te = t;
    JQX_PRO_SetWLineGroup(p, JQX_PRO_AddWLine(p, l), group);
  };
  for (double y : {-10.0, 10.0}) {
    line(y, -30.5, 0, -30.5, 1.0, "HN_");
    line(y, -31.5, 0, -31.5, 1.0, "HN2");
    line(y, 30.5, 0, 30.5, 1.0, "HP_");
  }
  line(0, -31.5, 0, -30.5, 0.0, "L__", 1);
  line(0, -30.5, 0, 30.5, 0.5, "V__");
  ASSERT_EQ(JQX_PRO_Calculate(p), 1);
  JqxExtGroupData top{}, bottom{};
  ASSERT_EQ(JqxExtGetGroupData(p, &top, &bottom), 0);
  EXPECT_EQ(top.nPlates, 2);
  EXPECT_DOUBLE_EQ(top.tSum, 2.0);
  EXPECT_EQ(bottom.nPlates, 1);

  const int i = FRT_iStart(p, "EC", 0, 1.0, 1.1, 1.25);
  ASSERT_GT(i, 0) << LastError();
  int stacked = 0, covers = 0;
  FRT_ElementLagerung e{};
  for (int k = 0; FRT_iGetElementValues(i, k, &e) == 1; ++k) {
    if (e.Typ == 1 || e.Typ == 5) {
      ++stacked;
      covers += e.further ? 1 : 0;
      EXPECT_EQ(e.further, e.Typ == 5) << k;
      EXPECT_EQ(e.ta, 2.0) << k;
      EXPECT_EQ(e.te, 2.0) << k;
      EXPECT_EQ(e.nConnected, 1) << k;
      EXPECT_EQ(e.be, 0) << k;  // the link's end at the web
    } else if (e.Typ == 2) {
      EXPECT_EQ(e.ta, 1.0) << k;
      EXPECT_EQ(e.nConnected, 1) << k;
    }
  }
  EXPECT_EQ(stacked, 4);
  EXPECT_EQ(covers, 2);
  FRT_iClose(i);
  JQX_PRO_Delete(p);
}

// The plastic values of a section from lines come from the search over the
// extension's plastic utilisation, every component at the reference
// strength (the utilisation applies 1/sqrt(3) to shear itself).  Welded I,
// flanges 20 x 1, web 60 x 0.5 between the flanges, fy 235 (EN 1993-1-1
// 6.2.3 to 6.2.6): Npl = 70 * 23.5 = 1645 kN; Vpl,z = 30 * 23.5 / sqrt(3) =
// 407.03 kN (the web), Vpl,y = 40 * 23.5 / sqrt(3) = 542.71 kN (the
// flanges); Wpl,y = 2 * 20 * 30.5 + 0.5 * 60² / 4 = 1670 cm³, Mpl,y =
// 392.45 kNm; Wpl,z = 2 * 20² / 4 + 60 * 0.5² / 4 = 203.75 cm³, Mpl,z =
// 47.88 kNm.
TEST(NarrowPlastic, ValuesOfAWeldedIAtTheReferenceStrength) {
  WeldedI section;
  const int i = FRT_iStart(section.profile(), "EC", 0, 1.0, 1.1, 1.25);
  ASSERT_GT(i, 0) << LastError();
  double v[8] = {};
  ASSERT_EQ(FRT_iGetPlasticValues(i, 235.0, v), 1) << LastError();
  const double fy = 23.5, root3 = std::sqrt(3.0);
  const std::array<std::pair<int, double>, 5> expected{{{0, 70.0 * fy},
                                                        {1, 40.0 * fy / root3},
                                                        {2, 30.0 * fy / root3},
                                                        {4, 1670.0 * fy / 100.0},
                                                        {5, 203.75 * fy / 100.0}}};
  for (const auto& [k, value] : expected) EXPECT_NEAR(v[k], value, 1e-3 * value) << k;
  FRT_iClose(i);
}

// An equal-leg angle keeps its geometric axes: the member is moved to its
// centroid but never turned, so its principal axes stay 45 degrees off.
TEST(NarrowStart, NeverRotates) {
  const int h = FRT_hStartOnTheFly("EC", 0, 1.0, 1.0, 1.25);
  ASSERT_EQ(FRT_hAddLine(h, 0, 0, 0, 10, 0, 1, 1, 0, 0, 0, 0), 1);
  ASSERT_EQ(FRT_hAddLine(h, 0, 0, 0, 0, 10, 1, 1, 0, 0, 0, 0), 1);
  ASSERT_EQ(FRT_hCalculate(h), 1) << LastError();
  double v[23];
  v[21] = v[22] = -5.0;
  ASSERT_EQ(FRT_hGetTqsValues(h, v), 1);
  EXPECT_NEAR(std::fabs(v[4]), M_PI / 4, 1e-6);
  EXPECT_NEAR(v[11], 0.0, 0.01);
  // 21 values: the two after them are not written.
  EXPECT_EQ(v[21], -5.0);
  EXPECT_EQ(v[22], -5.0);
  FRT_hClose(h);
}

TEST(NarrowQueries, DimensionsEndWithTheCornerRadiiAndProfileTypesAreTheExtensionsCodes) {
  const int h = StartDb("IPE", "IPE 300");
  ASSERT_GT(h, 0) << LastError();
  double d[16];
  d[15] = -5.0;
  ASSERT_EQ(FRT_hGetDimensions(h, d), 1);
  // IPE 300 (EN 10365): r = 15 mm at all four roots.
  for (int i = 11; i < 15; ++i) EXPECT_NEAR(d[i], 1.5, 1e-9) << i;
  EXPECT_EQ(d[15], -5.0);
  EXPECT_EQ(FRT_hGetProfTyp(h), 138);
  FRT_hClose(h);

  WeldedI unequal;
  const int i = FRT_iStart(unequal.profile(), "EC", 0, 1.0, 1.1, 1.25);
  ASSERT_GT(i, 0) << LastError();
  EXPECT_EQ(FRT_iGetProfTyp(i), 0);  // built from lines
  EXPECT_EQ(FRT_iGetDimensions(i, d), 0);
  FRT_ElementLagerung e{};
  EXPECT_EQ(FRT_iGetElementValues(i, 2, &e), 1);
  EXPECT_STREQ(e.Name, "V__");
  EXPECT_EQ(FRT_iGetElementValues(i, 5, &e), 0);
  FRT_iClose(i);
}

TEST(NarrowSetters, AdditionalValuesTakeUpToSeven) {
  const int h = StartDb("IPE", "IPE 300");
  ASSERT_GT(h, 0);
  C1Ferrant* m = Ferrant::Registries().Find(Ferrant::Family::kH, h);
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->WeldFlag());
  const double v[8] = {205000, 79000, 12.0, 1.0, 8.0, 0.5, 3.0, 99.0};
  ASSERT_EQ(FRT_hSetAdditionalValues(h, v, 8), 1);
  EXPECT_EQ(m->E(), 205000);
  EXPECT_TRUE(m->WeldFlag());
  EXPECT_EQ(m->WeldH(), 8.0);
  EXPECT_EQ(m->WeldE(), 0.5);
  EXPECT_EQ(m->SeventhValue(), 3.0);
  const double off[4] = {205000, 79000, 12.0, 0.0};
  ASSERT_EQ(FRT_hSetAdditionalValues(h, off, 4), 1);
  EXPECT_FALSE(m->WeldFlag());
  FRT_hClose(h);
}

// EN 1993-1-5 Table 4.1 with the narrow build's -6.25 psi and psi taken as
// -1 at most.
TEST(NarrowKSigma, InternalPlateTakesTheOlderTermAndPsiFromMinusOne) {
  const int h = StartDb("IPE", "IPE 300");
  C1Ferrant* m = Ferrant::Registries().Find(Ferrant::Family::kH, h);
  ASSERT_NE(m, nullptr);
  double k = 0, kt = 0;
  m->CalcKSigma(2, 0, "EC", &k, &kt, -0.5, 1.0, -10, 5);
  EXPECT_NEAR(k, 7.81 + 6.25 * 0.5 + 9.78 * 0.25, 1e-12);
  m->CalcKSigma(2, 0, "EC", &k, &kt, -3.0, 1.0, -10, 30);
  EXPECT_NEAR(k, 23.9, 1e-12);
  // No "AISC" coefficients in this build.
  m->CalcKSigma(2, 0, "AISC", &k, &kt, 0.5, 1.0, -10, -5);
  EXPECT_NEAR(k, 8.2 / 1.55, 1e-12);
  FRT_hClose(h);
}

TEST(NarrowMessages, ICalcRyRzRwShowsItsMessage) {
  std::string shown;
  platform::SetMessageBoxHook([&](const std::string& text, const std::string&, unsigned) {
    shown += text + ";";
    return platform::kIdOk;
  });
  WeldedI section;
  const int i = FRT_iStart(section.profile(), "EC", 0, 1.0, 1.1, 1.25);
  const int h = StartDb("IPE", "IPE 300");
  double ry = 0, rz = 0, rw = 0;
  EXPECT_EQ(FRT_iCalcRyRzRw(i, &ry, &rz, &rw), 1);
  EXPECT_EQ(FRT_hCalcRyRzRw(h, &ry, &rz, &rw), 1);
  platform::SetMessageBoxHook({});
  EXPECT_EQ(shown, "FRT_iCalcRy...;");
  FRT_iClose(i);
  FRT_hClose(h);
}

// ---- Flat results -------------------------------------------------------------

struct ElasticXOut {
  double sigma = 0, tau = 0, sigmaV = 0, utl = 0;
  int cls = 0;
  std::array<double, 36> b{};
  double& At(int limit, int group, int value) { return b[std::size_t(FRT_ELASTIC_X_BLOCK(limit, group, value))]; }
};

int ElasticX(bool hFamily, int handle, FRT_InternalForces f, ElasticXOut& o) {
  double* b = o.b.data();
  auto call = hFamily ? FRT_hCalcElasticX : FRT_iCalcElasticX;
  return call(handle, 235.0, &f, 0, &o.sigma, &o.tau, &o.sigmaV, &o.utl, &o.cls, b, b + 1, b + 2,
              b + 3, b + 4, b + 5, b + 6, b + 7, b + 8, b + 9, b + 10, b + 11, b + 12, b + 13,
              b + 14, b + 15, b + 16, b + 17, b + 18, b + 19, b + 20, b + 21, b + 22, b + 23,
              b + 24, b + 25, b + 26, b + 27, b + 28, b + 29, b + 30, b + 31, b + 32, b + 33,
              b + 34, b + 35);
}

int GroupOf(int typ) { return typ == 1 ? 0 : typ == 2 ? 1 : (typ == 3 || typ == 4) ? 2 : -1; }

// Two top-flange plates of equal limits: limit and sigma of the later one,
// c/t of the last; the record's head values as they are.
TEST(FlatResults, ElasticXAgainstItsRecord) {
  const int h = StartDb("IPE", "IPE 300");
  ASSERT_GT(h, 0);
  const FRT_InternalForces f = Forces(-200.0, 60.0, 8.0);
  static FRT_ResElastic r;
  FRT_InternalForces copy = f;
  ASSERT_EQ(FRT_hCalcElastic(h, 235.0, &copy, 0, &r), 1);
  ElasticXOut o;
  ASSERT_EQ(ElasticX(true, h, f, o), 1);
  EXPECT_EQ(o.sigma, r.summary.sigma);
  EXPECT_EQ(o.tau, r.summary.tau);
  EXPECT_EQ(o.sigmaV, r.summary.sigmaV);
  EXPECT_EQ(o.utl, r.utl);
  EXPECT_EQ(o.cls, r.crossClass);
  for (int g = 0; g < 3; ++g) {
    int last = -1;
    for (int i = 0; i < r.nElements; ++i) {
      if (GroupOf(r.element[i].typ) == g) last = i;
    }
    ASSERT_GE(last, 0) << g;
    for (int limit = 0; limit < 4; ++limit) {
      EXPECT_EQ(o.At(limit, g, 0), r.element[last].ct);
      double smallest = 999999.0, sigma = 999999.0;
      for (int i = 0; i < r.nElements; ++i) {
        if (GroupOf(r.element[i].typ) != g) continue;
        const double lim[4] = {r.element[i].limit1, r.element[i].limit2, r.element[i].limit3,
                               r.element[i].limit3b};
        if (lim[limit] <= smallest) smallest = lim[limit], sigma = r.element[i].sigma;
      }
      EXPECT_EQ(o.At(limit, g, 1), smallest);
      EXPECT_EQ(o.At(limit, g, 2), sigma);
    }
  }
  // Under My and Mz the two top-flange halves have equal limits of class 1
  // and different stresses: the later one's sigma stands.
  int a1 = -1, a2 = -1;
  for (int i = 0; i < r.nElements; ++i) {
    if (r.element[i].typ == 1) (a1 < 0 ? a1 : a2) = i;
  }
  ASSERT_GE(a2, 0);
  EXPECT_EQ(r.element[a1].limit1, r.element[a2].limit1);
  EXPECT_NE(r.element[a1].sigma, r.element[a2].sigma);
  EXPECT_EQ(o.At(0, 0, 2), r.element[a2].sigma);
  FRT_hClose(h);
}

TEST(FlatResults, ElasticXWithoutBottomFlangeKeepsGroupBAt999999) {
  WeldedI tee(false);
  const int i = FRT_iStart(tee.profile(), "EC", 0, 1.0, 1.1, 1.25);
  ASSERT_GT(i, 0) << LastError();
  ElasticXOut o;
  ASSERT_EQ(ElasticX(false, i, Forces(-100.0, 20.0), o), 1);
  for (int limit = 0; limit < 4; ++limit) {
    for (int v = 0; v < 3; ++v) {
      EXPECT_EQ(o.At(limit, 1, v), 999999.0);
      EXPECT_NE(o.At(limit, 0, v), 999999.0);
    }
  }
  FRT_iClose(i);
}

TEST(FlatResults, FailedCheckWritesNothing) {
  const int h = StartDb("IPE", "IPE 300");
  ElasticXOut o;
  o.b.fill(-3.0);
  o.sigma = -3.0;
  FRT_InternalForces bad = Forces(NAN);
  EXPECT_EQ(ElasticX(true, h, bad, o), 0);
  EXPECT_EQ(o.sigma, -3.0);
  EXPECT_EQ(o.b[0], -3.0);
  EXPECT_EQ(ElasticX(true, 987654, Forces(-1.0), o), 0);
  double* none = nullptr;
  FRT_InternalForces f = Forces(-1.0);
  double x = 0;
  int c = 0;
  EXPECT_EQ(FRT_hCalcBucklingX(h, 235, &f, 3, 3, 1, 1, &x, &x, &x, &x, &c, &c, &x, &x, &x, &x,
                               &x, &x, none),
            0);
  EXPECT_EQ(LastError(), " in function:  C1Ferrant::CalcBucklingX");
  FRT_hClose(h);
}

// chi of EN 1993-1-1 6.3.1.2 (6.49) from the section values: HEA 200
// (h/b <= 1.2, tf <= 100 mm) takes curve b (alpha 0.34) about y and c (0.49)
// about z.
TEST(FlatResults, BucklingXAgainstItsRecordAndTheCurves) {
  const int h = StartDb("HEA", "HEA 200");
  ASSERT_GT(h, 0);
  double tqs[21];
  ASSERT_EQ(FRT_hGetTqsValues(h, tqs), 1);
  const double A = tqs[0], Iy = tqs[1], Iz = tqs[2];
  const double lambda1 = M_PI * std::sqrt(210000.0 / 235.0);
  const double sk = 4.0;
  auto chi = [](double lb, double alpha) {
    const double phi = 0.5 * (1 + alpha * (lb - 0.2) + lb * lb);
    return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lb * lb)));
  };
  const double lby = 100 * sk / std::sqrt(Iy / A) / lambda1;
  const double lbz = 100 * sk / std::sqrt(Iz / A) / lambda1;

  FRT_InternalForces f = Forces(-300.0), g = f;
  FRT_ResBuckling r;
  ASSERT_EQ(FRT_hCalcBuckling(h, 235.0, &g, sk, sk, 1.0, 1.0, &r), 1) << LastError();
  double dny, dnz, ky, kz, ly, lz, lby2, lbz2, uy, uz, u;
  int cy, cz;
  ASSERT_EQ(FRT_hCalcBucklingX(h, 235.0, &f, sk, sk, 1.0, 1.0, &dny, &dnz, &ky, &kz, &cy, &cz,
                               &ly, &lz, &lby2, &lbz2, &uy, &uz, &u),
            1);
  const double fields[][2] = {{dny, r.dn_y}, {dnz, r.dn_z}, {ky, r.kappa_y}, {kz, r.kappa_z},
                              {ly, r.lambda_y}, {lz, r.lambda_z}, {lby2, r.lambdaBar_y},
                              {lbz2, r.lambdaBar_z}, {uy, r.utl_y}, {uz, r.utl_z}, {u, r.utl}};
  for (const auto& p : fields) EXPECT_EQ(p[0], p[1]);
  EXPECT_EQ(cy, 'b');
  EXPECT_EQ(cz, 'c');
  EXPECT_NEAR(lby2, lby, 1e-9);
  EXPECT_NEAR(lbz2, lbz, 1e-9);
  EXPECT_NEAR(ky, chi(lby, 0.34), 1e-9);
  EXPECT_NEAR(kz, chi(lbz, 0.49), 1e-9);
  FRT_hClose(h);
}

TEST(FlatResults, LTBucklingXAgainstItsRecord) {
  const int h = StartDb("IPE", "IPE 300");
  FRT_InternalForces f = Forces(0.0, 80.0), g = f;
  FRT_ResLTBuckling r;
  ASSERT_EQ(FRT_hCalcLTBuckling(h, 235, &g, 5, 5, 1, 1, 1, 1, 1, 1.12, 0, 0, 2.5, 0, &r), 1)
      << LastError();
  int curve = 0;
  double kN, kM, lK, lM, u;
  ASSERT_EQ(FRT_hCalcLTBucklingX(h, 235, &f, 5, 5, 1, 1, 1, 1, 1, 1.12, 0, 0, 2.5, 0, &curve, &kN,
                                 &kM, &lK, &lM, &u),
            1);
  EXPECT_EQ(curve, r.Knicklinie);
  EXPECT_EQ(kN, r.kappa_N);
  EXPECT_EQ(kM, r.kappa_M);
  EXPECT_EQ(lK, r.lambda_K);
  EXPECT_EQ(lM, r.lambda_M);
  EXPECT_EQ(u, r.utl);
  EXPECT_GT(u, 0.0);
  FRT_hClose(h);
}

// Each group by its element of the largest utilisation, over the elements
// of the member's elastic result.
TEST(FlatResults, PlateBucklingXAgainstItsRecord) {
  WeldedI section;
  const int i = FRT_iStart(section.profile(), "DIN", 0, 1.1, 1.1, 1.25);
  ASSERT_GT(i, 0) << LastError();
  const FRT_InternalForces f = Forces(-400.0, 150.0);
  static FRT_ResElastic e;
  FRT_InternalForces copy = f;
  ASSERT_EQ(FRT_iCalcElastic(i, 235.0, &copy, 0, &e), 1);
  FRT_ResPlateBuckling r;
  ASSERT_EQ(FRT_iCalcPlateBuckling(i, 235.0, &f, 3, 3, 100, 0, 0, &r), 1) << LastError();
  std::array<double, 18> o;
  o.fill(-7.0);
  double* p = o.data();
  ASSERT_EQ(FRT_iCalcPlateBucklingX(i, 235.0, &f, 3, 3, 100, 0, 0, p, p + 1, p + 2, p + 3, p + 4,
                                    p + 5, p + 6, p + 7, p + 8, p + 9, p + 10, p + 11, p + 12,
                                    p + 13, p + 14, p + 15, p + 16, p + 17),
            1);
  double total = 0.0;
  for (int k = 0; k < 3; ++k) {
    int el = -1;
    for (int j = 0; j < e.nElements; ++j) {
      if (GroupOf(e.element[j].typ) == k && (el < 0 || r.utl[j] >= r.utl[el])) el = j;
    }
    ASSERT_GE(el, 0) << k;
    const double want[6] = {r.kappaP[el], r.kappaK[el], r.kappaPK[el],
                            r.kSigma[el], r.kTau[el],   r.utl[el]};
    for (int v = 0; v < 6; ++v) EXPECT_EQ(o[std::size_t(6 * k + v)], want[v]) << k << v;
    total += want[5];
  }
  EXPECT_GT(total, 0.0);
  FRT_iClose(i);
}

}  // namespace
