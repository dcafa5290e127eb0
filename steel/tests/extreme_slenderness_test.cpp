// Members and plates beyond what can be computed: a slenderness whose square
// leaves double range, moduli of elasticity below any material, norms that
// have no check of bending in a stability case, plates too thin to measure.
// Through the exports of both handle families, with an ordinary value beside
// each boundary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <string>

#include "buckling_curves.h"
#include "ltb_terms.h"
#include "plate_buckling_din.h"
#include "steel_test_support.h"

namespace {

using steel_test::ErrorText;
using steel_test::LastError;

constexpr double kS235 = 235.0;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Slenderness values whose square is no double, and NaN.
constexpr double kBeyond[] = {1.5e154, 1e200, kInf, kNaN};

using steel_test::ChiOfCurve;

// Every reduction factor is 0 beyond range, and its norm's value at
// lambdaBar = 1 (curve b, psi = 1 where a stress ratio enters).
TEST(ReductionFactorGuard, EveryFactorIsZeroBeyondRange) {
  namespace ltb = Ferrant::ltb;
  namespace plate = Ferrant::plate;
  struct Case {
    const char* what;
    double (*factor)(double lambdaBar);
    double atOne;  // source in `what`
  };
  const Case cases[] = {
      {"chi, EN 1993-1-1 (6.49), phi = 1.136",
       [](double l) { return Ferrant::ReductionFactor(0.34, l); }, 0.5970231915935528},
      {"chi_LT rolled, EN 1993-1-1 (6.57), lambda_0 0.4, beta 0.75",
       [](double l) { return ltb::ChiLTRolled(l, 0.34); }, 0.6996682329115606},
      {"chi_LT general, EN 1993-1-1 (6.56)", [](double l) { return ltb::ChiLTGeneral(l, 0.34); },
       0.5970231915935528},
      {"kappa_M, DIN 18800-2 (7), n = 2.5: 0.5^0.4", [](double l) { return ltb::KappaMDin(l, 2.5); },
       0.757858283255199},
      {"kappa internal, DIN 18800-3 Table 1: 1 - 0.22",
       [](double l) { return plate::KappaInternal(l, 1.0); }, 0.78},
      {"kappa outstand, DIN 18800-3 Table 1: 1 / 1.51",
       [](double l) { return plate::KappaOutstand(l, false); }, 1 / 1.51},
      {"kappa outstand of an I-section, DIN 18800-3 Table 1: the smaller of 0.7 and 1 / 1.51",
       [](double l) { return plate::KappaOutstand(l, true); }, 1 / 1.51},
      {"kappa_tau, DIN 18800-3 Table 1: 0.84", [](double l) { return plate::KappaTau(l); }, 0.84},
      {"rho internal, EN 1993-1-5 (4.2): 1 - 0.055 (3 + 1)",
       [](double l) { return plate::RhoInternal(l, 1.0); }, 0.78},
      {"rho outstand, EN 1993-1-5 (4.3): 1 - 0.188", [](double l) { return plate::RhoOutstand(l); },
       0.812},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.factor(1.0), c.atOne, 1e-12) << c.what;
    for (double l : kBeyond) EXPECT_EQ(c.factor(l), 0.0) << c.what << " at " << l;
  }
  // chi_w of EN 1993-1-5 5.3: a web too thin to measure carries no shear.
  const Ferrant::plate::WebShear thin =
      Ferrant::plate::WebShearBuckling(235, 1.1, 5.34, 1e-300, 30);
  EXPECT_EQ(thin.chiW, 0.0);
  EXPECT_EQ(thin.VbRd, 0.0);
  // hw / tw = 300: lambda_w = 0.76 sqrt(fy / tau_cr) by (5.3), chi_w = 0.83 / lambda_w.
  const Ferrant::plate::WebShear web = Ferrant::plate::WebShearBuckling(235, 1.0, 5.34, 0.1, 30);
  EXPECT_NEAR(web.chiW, 0.83 / web.lambdaW, 1e-12);
}

// The exports of one family.
struct Family {
  const char* name;
  int (*buckling)(int, double, FRT_InternalForces*, double, double, double, double,
                  FRT_ResBuckling*);
  int (*lt)(int, double, FRT_InternalForces*, double, double, double, double, double, double,
            double, double, double, double, double, double, FRT_ResLTBuckling*);
  int (*plates)(int, double, const FRT_InternalForces*, double, double, double, double, double,
                FRT_ResPlateBuckling*);
  int (*additional)(int, const double*, int);
  int (*elastic)(int, double, FRT_InternalForces*, int, FRT_ResElastic*);
  int (*close)(int);
};
const Family kFamilies[] = {
    {"h", FRT_hCalcBuckling, FRT_hCalcLTBuckling, FRT_hCalcPlateBuckling, FRT_hSetAdditionalValues,
     FRT_hCalcElastic, FRT_hClose},
    {"i", FRT_iCalcBuckling, FRT_iCalcLTBuckling, FRT_iCalcPlateBuckling, FRT_iSetAdditionalValues,
     FRT_iCalcElastic, FRT_iClose},
};

// IPE 300 of the standard database (EN 10365), gamma_M0 = gamma_M1 = 1: as
// an h member, or as an i member over a profile the test loads itself.
class Ipe300 {
 public:
  Ipe300(const Family& family, const char* norm) : family_(family) {
    if (family.name[0] == 'h') {
      handle_ = FRT_hStart(JQX_STANDARD_DB, "IPE", "IPE 300", norm, 0, 1.0, 1.0, 1.25, 0.0, "");
    } else {
      const int db = JQX_DB_Open(JQX_STANDARD_DB, 0);
      JQX_DB_GetProject(db, "IPE\\IPE 300", profile_.handle());
      JQX_DB_Close(db);
      JQX_PRO_Calculate(profile_.handle());
      handle_ = FRT_iStart(profile_.handle(), norm, 0, 1.0, 1.0, 1.25, 0.0, "");
    }
    EXPECT_NE(handle_, 0) << family.name << " " << norm;
  }
  ~Ipe300() { family_.close(handle_); }
  Ipe300(const Ipe300&) = delete;
  Ipe300& operator=(const Ipe300&) = delete;

  int Buckling(FRT_InternalForces f, double sk, FRT_ResBuckling& r, double fy = kS235) const {
    return family_.buckling(handle_, fy, &f, sk, sk, 1.0, 1.0, &r);
  }
  // Fork supports, uniform moment, load at the shear centre.
  int LT(FRT_InternalForces f, double sk, FRT_ResLTBuckling& r) const {
    return family_.lt(handle_, kS235, &f, sk, sk, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 2.5,
                      0.0, &r);
  }
  int Plates(FRT_InternalForces f, double sk, FRT_ResPlateBuckling& r) const {
    return family_.plates(handle_, kS235, &f, sk, sk, 500.0, 0.0, 0.0, &r);
  }
  int Additional(double E, double G) const {
    const double values[2] = {E, G};
    return family_.additional(handle_, values, 2);
  }
  int Handle() const { return handle_; }
  double NplRef() const {  // Npl at 235 N/mm²
    double values[8] = {};
    FRT_hGetPlasticValues(handle_, kS235, values);
    if (family_.name[0] == 'i') FRT_iGetPlasticValues(handle_, kS235, values);
    return values[0];
  }

 private:
  const Family& family_;
  steel_test::Profile profile_;
  int handle_ = 0;
};

FRT_InternalForces Forces(double N, double My = 0.0, double Mz = 0.0) {
  FRT_InternalForces f{};
  f.N = N, f.My = My, f.Mz = Mz;
  return f;
}

// A welded girder whose web (1200 x 8, c/t = 150) lies beyond the elastic-
// elastic grenz(b/t) of DIN 18800-1 under compression, so that it needs
// the plate check of DIN 18800-3; "DIN", gamma_M = 1.
class SlenderGirder {
 public:
  explicit SlenderGirder(const Family& family) : family_(family) {
    if (family.name[0] == 'h') {
      handle_ = FRT_hStartGenerateProfile("DIN", 0, 1.0, 1.0, 1.25, 0, 120, 0.8, 40, 2.5, 40, 2.5, 0, 0.0, "");
    } else {
      JQX_PRO_GenerateProfile(profile_.handle(), 0, 120, 0.8, 40, 2.5, 40, 2.5, 0);
      JQX_PRO_Calculate(profile_.handle());
      handle_ = FRT_iStart(profile_.handle(), "DIN", 0, 1.0, 1.0, 1.25, 0.0, "");
    }
    EXPECT_NE(handle_, 0) << family.name;
  }
  ~SlenderGirder() { family_.close(handle_); }
  SlenderGirder(const SlenderGirder&) = delete;
  SlenderGirder& operator=(const SlenderGirder&) = delete;
  int Plates(FRT_InternalForces f, double sk, FRT_ResPlateBuckling& r) const {
    return family_.plates(handle_, kS235, &f, sk, sk, 500.0, 0.0, 0.0, &r);
  }

 private:
  const Family& family_;
  steel_test::Profile profile_;
  int handle_ = 0;
};

bool AllFinite(const FRT_ResBuckling& r) {
  for (double v : {r.utl, r.dn_y, r.dn_z, r.lambda_y, r.lambdaBar_y, r.kappa_y, r.utl_y, r.lambda_z,
                   r.lambdaBar_z, r.kappa_z, r.utl_z}) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// A buckling length of 1e156 m (lambdaBar about 1e156) has chi = 0: the
// utilisation N / (0 · Npl) is refused, never a pass; at 3 m the axial case
// keeps chi of (6.49) with the record's own slenderness (AISC, CSA: alpha 1).
TEST(ExtremeSlenderness, AxialBucklingOfAnInfinitelySlenderMemberIsRefused) {
  struct Case {
    const char* norm;
    double alphaZ;  // curve of the z axis of a rolled I with h/b > 1.2
  };
  for (const Family& family : kFamilies) {
    for (const Case& c : {Case{"EC", 0.34}, Case{"DIN", 0.34}, Case{"AISC", 1.0}, Case{"CSA", 1.0}}) {
      SCOPED_TRACE(std::string(family.name) + " " + c.norm);
      Ipe300 m(family, c.norm);
      FRT_ResBuckling r;
      EXPECT_EQ(m.Buckling(Forces(-100), 1e156, r), 0);
      EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_B"));
      EXPECT_TRUE(AllFinite(r));
      EXPECT_EQ(r.kappa_z, 0.0);

      ASSERT_EQ(m.Buckling(Forces(-100), 3.0, r), 1);
      const double chi = ChiOfCurve(r.lambdaBar_z, c.alphaZ);
      EXPECT_NEAR(r.kappa_z, chi, 1e-12);
      EXPECT_NEAR(r.utl_z, 100.0 / (chi * m.NplRef()), 1e-9);
    }
  }
}

// The same in lateral-torsional buckling under axial force alone and in
// DIN plate buckling, whose member factor is chi of both axes.
TEST(ExtremeSlenderness, TorsionalAndPlateBucklingOfAnInfinitelySlenderMemberAreRefused) {
  for (const Family& family : kFamilies) {
    SCOPED_TRACE(family.name);
    Ipe300 ec(family, "EC");
    FRT_ResLTBuckling lt;
    // 1e150 m: chi of lambdaBar about 1e150 is 0; 1e156 m: c² of the ideal
    // moment already leaves range.
    EXPECT_EQ(ec.LT(Forces(-100), 1e150, lt), 0);
    EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_LT"));
    EXPECT_EQ(ec.LT(Forces(-100), 1e156, lt), 0);
    EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_LT0"));
    EXPECT_EQ(ec.LT(Forces(-100), 3.0, lt), 1);
    EXPECT_GT(lt.kappa_N, 0.0);
    EXPECT_LT(lt.utl, 1.0);

    // The web of the girder needs a plate check (N = -2000 kN, sigma = 69
    // N/mm²: 37.8 sqrt(240 / 69) = 70.5 < 150).
    SlenderGirder din(family);
    auto plates = std::make_unique<FRT_ResPlateBuckling>();
    EXPECT_EQ(din.Plates(Forces(-2000), 1e156, *plates), 0);
    EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_PB_Field"));
    ASSERT_EQ(din.Plates(Forces(-2000), 3.0, *plates), 1);
    EXPECT_GT(*std::max_element(std::begin(plates->kappaK), std::end(plates->kappaK)), 0.0);
    EXPECT_LT(*std::min_element(std::begin(plates->kappaP), std::begin(plates->kappaP) + 5), 1.0);
    // The plates of an IPE 300 lie within their grenz(b/t): no plate check
    // (DIN 18800-1 El. 740), so no member factor and nothing to refuse.
    Ipe300 ipe(family, "DIN");
    ASSERT_EQ(ipe.Plates(Forces(-100), 1e156, *plates), 1);
    EXPECT_EQ(plates->kappaK[0], 1.0);
  }
}

// DIN 18800-2 (28) with moments about both axes: a member beyond its
// critical load (a length of 1e100 m, chi 0) fails with 999, and every field
// of the record is finite (delta n 999, reduction factors 0).  A yield
// strength of 1e-308 makes every stress utilisation overflow: the check,
// which rates the plates under its own forces, refuses it (error 15) as the
// elastic check does, with a cleared record.
TEST(ExtremeSlenderness, DinBiaxialBucklingWritesFiniteFields) {
  struct Case {
    const char* what;
    double fy, sk;
    int returned;
    bool fails;
  };
  const Case cases[] = {
      {"yield strength 1e-308", 1e-308, 3.0, 0, true},
      {"length 1e100 m", kS235, 1e100, 1, true},
      {"ordinary member", kS235, 3.0, 1, false},
  };
  for (const Family& family : kFamilies) {
    Ipe300 m(family, "DIN");
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(family.name) + " " + c.what);
      FRT_ResBuckling r;
      ASSERT_EQ(m.Buckling(Forces(-100, 10, 2), c.sk, r, c.fy), c.returned);
      EXPECT_TRUE(AllFinite(r));
      if (c.returned == 0) {
        EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_B"));
        EXPECT_EQ(r.utl, 0.0);
      } else if (c.fails) {
        EXPECT_EQ(r.utl, 999.0);
      } else {
        EXPECT_LT(r.utl, 1.0);
        EXPECT_GT(r.dn_y, 0.0);
        EXPECT_LE(r.dn_y, 0.1);
      }
    }
  }
}

// E and G divide every slenderness: below 10 N/mm² (or not finite) they are
// refused and the member keeps its values; from 10 N/mm² on they are taken.
TEST(ExtremeSlenderness, ModuliBelowAPhysicalFloorAreRefused) {
  struct Case {
    double E, G;
    int expected;
  };
  const Case cases[] = {
      {1e-308, 81000, 0}, {5e-324, 81000, 0}, {9.99, 81000, 0}, {0, 81000, 0},
      {-210000, 81000, 0}, {kInf, 81000, 0}, {kNaN, 81000, 0}, {210000, 1e-308, 0},
      {210000, 9.99, 0}, {210000, kInf, 0}, {210000, 81000, 1}, {10, 10, 1}, {1e300, 1e300, 1},
  };
  for (const Family& family : kFamilies) {
    Ipe300 m(family, "EC");
    FRT_ResBuckling before, after;
    ASSERT_EQ(m.Buckling(Forces(-100), 3.0, before), 1);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(family.name) + " E " + std::to_string(c.E) + " G " + std::to_string(c.G));
      ASSERT_EQ(m.Additional(210000, 81000), 1);
      EXPECT_EQ(m.Additional(c.E, c.G), c.expected);
      if (c.expected == 0) {
        EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "SetAdditionalValues"));
        ASSERT_EQ(m.Buckling(Forces(-100), 3.0, after), 1);
        EXPECT_EQ(after.utl, before.utl);
      }
    }
  }
}

// "AISC" and "CSA" have no interaction of compression with bending nor a
// lateral-torsional reduction factor here: a case with bending is refused
// under the name of the case; axial force alone is checked.
TEST(ExtremeSlenderness, AiscAndCsaRefuseStabilityCasesWithBending) {
  struct Case {
    const char* what;
    bool lt;
    FRT_InternalForces forces;
    const char* method;  // null: checked
  };
  const Case cases[] = {
      {"buckling, N and My", false, Forces(-100, 20), "Calc_B1"},
      {"buckling, N and Mz", false, Forces(-100, 0, 5), "Calc_B1"},
      {"buckling, N, My and Mz", false, Forces(-100, 20, 5), "Calc_B2"},
      {"lateral-torsional, N and My", true, Forces(-100, 20), "Calc_LT1"},
      {"lateral-torsional, N, My and Mz", true, Forces(-100, 20, 5), "Calc_LT2"},
      {"lateral-torsional, My and Mz", true, Forces(0, 20, 5), "Calc_LT2"},
      {"lateral-torsional, My", true, Forces(0, 20), "Calc_Kipp"},
      {"buckling, N", false, Forces(-100), nullptr},
      {"lateral-torsional, N", true, Forces(-100), nullptr},
  };
  for (const Family& family : kFamilies) {
    for (const char* norm : {"AISC", "CSA"}) {
      Ipe300 m(family, norm);
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(family.name) + " " + norm + " " + c.what);
        FRT_ResBuckling b;
        FRT_ResLTBuckling lt;
        const int ok = c.lt ? m.LT(c.forces, 3.0, lt) : m.Buckling(c.forces, 3.0, b);
        const double utl = c.lt ? lt.utl : b.utl;
        if (c.method) {
          EXPECT_EQ(ok, 0);
          EXPECT_EQ(LastError(), ErrorText("Illegal Norm", c.method));
        } else {
          EXPECT_EQ(ok, 1);
          EXPECT_GT(utl, 0.0);
        }
      }
    }
  }
}

// DIN 18800-3 plate buckling checks the plates of the member's elastic
// result: on a member that holds none, the elastic check runs first on the
// same forces, so the plates are checked as after an explicit one and never
// read as a cleared record of zero utilisations.
TEST(ExtremeSlenderness, PlateBucklingWithoutAnElasticCheckRunsItFirst) {
  for (const Family& family : kFamilies) {
    SCOPED_TRACE(family.name);
    auto first = std::make_unique<FRT_ResPlateBuckling>();
    {
      Ipe300 fresh(family, "DIN");
      ASSERT_EQ(fresh.Plates(Forces(-600), 5.0, *first), 1) << LastError();
    }
    EXPECT_GT(*std::max_element(std::begin(first->utl), std::end(first->utl)), 0.0);

    Ipe300 checked(family, "DIN");
    FRT_InternalForces f = Forces(-600);
    auto elastic = std::make_unique<FRT_ResElastic>();
    ASSERT_EQ(family.elastic(checked.Handle(), kS235, &f, 0, elastic.get()), 1) << LastError();
    auto after = std::make_unique<FRT_ResPlateBuckling>();
    ASSERT_EQ(checked.Plates(Forces(-600), 5.0, *after), 1) << LastError();
    for (std::size_t i = 0; i < std::size(after->utl); ++i) EXPECT_EQ(first->utl[i], after->utl[i]) << i;
  }
}

// A web of 1e-300 cm is class 4 (EN 1993-1-1 Table 5.2: c/t beyond every
// limit) with every field finite; a web of 0.71 cm beside it
// keeps c/t = c / t (an I of IPE 300 plates without fillet under N alone:
// c = 28.93 - 1.07 = 27.86 between the flange faces, 27.86 / 0.71 = 39.2,
// between 38 and 42 of an internal part in compression: class 3).
TEST(ExtremeSlenderness, PlateTooThinToCarryIsClassFourWithFiniteFields) {
  struct Case {
    double tw;
    int webClass;
  };
  for (const Case& c : {Case{1e-300, 4}, Case{0.71, 3}}) {
    SCOPED_TRACE(c.tw);
    // An I of three wall lines (flanges 15 x 1.07, web 27.86 x tw), built
    // by the h member itself and by the test for the i member: both must
    // classify it alike.
    const double lines[3][5] = {{-7.5, -14.465, 7.5, -14.465, 1.07},
                                {-7.5, 14.465, 7.5, 14.465, 1.07},
                                {0.0, -14.465, 0.0, 14.465, c.tw}};
    const int h = FRT_hStartOnTheFly("EC", 0, 1.0, 1.0, 1.25, 0.0, "");
    steel_test::Profile profile;
    for (const auto& l : lines) {
      ASSERT_NE(FRT_hAddLine(h, 0, l[0], l[1], l[2], l[3], l[4], l[4], 0, 0, 0, 0), 0) << LastError();
      profile.Line(l[0], l[1], l[2], l[3], l[4]);
    }
    ASSERT_NE(FRT_hCalculate(h), 0) << LastError();
    ASSERT_NE(JQX_PRO_Calculate(profile.handle()), 0);
    const int i = FRT_iStart(profile.handle(), "EC", 0, 1.0, 1.0, 1.25, 0.0, "");
    ASSERT_NE(i, 0) << LastError();

    FRT_InternalForces f = Forces(-100);
    auto r = std::make_unique<FRT_ResElastic>();
    auto ri = std::make_unique<FRT_ResElastic>();
    ASSERT_EQ(FRT_hCalcElastic(h, kS235, &f, 0, r.get()), 1) << LastError();
    ASSERT_EQ(FRT_iCalcElastic(i, kS235, &f, 0, ri.get()), 1) << LastError();
    ASSERT_EQ(ri->nElements, r->nElements);
    int webs = 0;
    for (int k = 0; k < r->nElements; ++k) {
      const FRT_ResElasticElement& e = r->element[k];
      for (double v : {e.ct, e.limit1, e.limit2, e.limit3, e.limit3b, e.shearLimit}) {
        EXPECT_TRUE(std::isfinite(v)) << k;
      }
      EXPECT_EQ(ri->element[k].ct, e.ct) << k;
      EXPECT_EQ(ri->element[k].crossClass, e.crossClass) << k;
      FRT_ElementLagerung el;
      ASSERT_EQ(FRT_hGetElementValues(h, k, &el), 1);
      if (el.Typ != 3 && el.Typ != 4) continue;
      ++webs;
      EXPECT_NEAR(e.ct, el.c / c.tw, 1e-9 * e.ct);
      EXPECT_EQ(e.crossClass, c.webClass);
    }
    EXPECT_EQ(webs, 1);
    FRT_hClose(h);
    FRT_iClose(i);
  }
}

// A web so thin that c/t would leave double range (27.86 / 1e-307) gives a
// section whose values cannot be computed: the calculation is refused in
// both families instead of classifying it.
TEST(ExtremeSlenderness, PlateBeyondMeasureIsRefusedByTheSectionCalculation) {
  const int h = FRT_hStartOnTheFly("EC", 0, 1.0, 1.0, 1.25, 0.0, "");
  steel_test::Profile profile;
  const double lines[3][5] = {{-7.5, -14.465, 7.5, -14.465, 1.07},
                              {-7.5, 14.465, 7.5, 14.465, 1.07},
                              {0.0, -14.465, 0.0, 14.465, 1e-307}};
  for (const auto& l : lines) {
    ASSERT_NE(FRT_hAddLine(h, 0, l[0], l[1], l[2], l[3], l[4], l[4], 0, 0, 0, 0), 0) << LastError();
    profile.Line(l[0], l[1], l[2], l[3], l[4]);
  }
  EXPECT_EQ(FRT_hCalculate(h), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal ProfCalculation", "ctor"));
  EXPECT_EQ(JQX_PRO_Calculate(profile.handle()), 0);
  FRT_hClose(h);
}

// A wall line whose thickness, length or second moments leave double range
// is refused by the h member's own profile as JqxReg refuses it for the i
// member's (the profile keeps its lines); an ordinary line beside it is taken.
TEST(ExtremeSlenderness, WallLinesBeyondDoubleRangeAreRefused) {
  const int h = FRT_hStartOnTheFly("EC", 0, 1.0, 1.0, 1.25, 0.0, "");
  for (const double t : {1e308, 1e200}) {
    EXPECT_EQ(FRT_hAddLine(h, 0, 0, 0, 10, 0, t, t, 0, 0, 0, 0), 0) << t;
    EXPECT_EQ(LastError(), ErrorText("kIllegalWLine", "AddLine")) << t;
  }
  EXPECT_EQ(FRT_hAddLine(h, 0, 0, 0, 1e160, 0, 1, 1, 0, 0, 0, 0), 0);
  EXPECT_EQ(FRT_hAddLine(h, 0, 0, 0, 10, 0, 1, 1, 0, 0, 0, 0), 1) << LastError();
  FRT_hClose(h);
}

}  // namespace
