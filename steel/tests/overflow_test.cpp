// Finite input near the ends of double range (forces of 1e300, a yield
// strength of 1e-300): the checks overflow to infinity or NaN, which must be
// refused with an error rather than reported as a result.  The cases are
// the fuzz target's findings (steel/fuzz/corpus), reduced to one call each.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "c1_ferrant.h"
#include "elastic_result.h"
#include "steel_test_support.h"

namespace {

using steel_test::ErrorText;
using steel_test::Ipe300;
using steel_test::LastError;

struct OverflowCase {
  const char* what;
  const char* norm;
  std::function<int(int)> call;
  const char* message;
  const char* method;
};

FRT_InternalForces Forces(double N, double My, double Mz) {
  FRT_InternalForces f{};
  f.N = N, f.My = My, f.Mz = Mz;
  return f;
}

int Elastic(int h, double fy, FRT_InternalForces f) {
  auto res = std::make_unique<FRT_ResElastic>();
  return FRT_hCalcElastic(h, fy, &f, 0, res.get());
}

int Buckling(int h, double fy, FRT_InternalForces f, double sk) {
  FRT_ResBuckling res;
  return FRT_hCalcBuckling(h, fy, &f, sk, sk, 1.0, 1.0, &res);
}

int LateralTorsional(int h, double fy, FRT_InternalForces f, double sk) {
  FRT_ResLTBuckling res;
  return FRT_hCalcLTBuckling(h, fy, &f, sk, sk, 1.0, 1.0, 1.0, 1.0, 1.0, 1.12, 0.0, 0.0, 2.5, 0.0,
                             &res);
}

const OverflowCase kCases[] = {
    {"stresses beyond double range", "EC",
     [](int h) { return Elastic(h, 355.0, Forces(0.0, 0.0, -1.7e308)); }, "Illegal InternalForce",
     "CalcElastic"},
    {"utilisations beyond double range", "EC",
     [](int h) { return Elastic(h, 1e-310, Forces(0.0, 100.0, 0.0)); }, "kIllegalParameter",
     "CalcElastic"},
    {"c/t limits of a vanishing design strength", "EC",
     [](int h) {
       const double s[3] = {-100.0, -100.0, -100.0};
       double out[6];
       return FRT_hCalcCt(h, 0, -500.0, 1e-320, s, s, 0.0, &out[0], &out[1], &out[2], &out[3],
                          &out[4], &out[5]);
     },
     "kIllegalParameter", "SetMaxct"},
    {"flexural buckling at a vanishing strength", "EC",
     [](int h) { return Buckling(h, 1e-310, Forces(-500.0, 0.0, 0.0), 5.0); }, "kIllegalParameter",
     "Calc_B"},
    {"flexural buckling of huge forces over huge lengths", "DIN",
     [](int h) { return Buckling(h, 1e-300, Forces(-1e300, 0.0, 0.0), 1e300); },
     "kIllegalParameter", "Calc_B"},
    {"lateral-torsional buckling at a vanishing strength", "EC",
     [](int h) { return LateralTorsional(h, 1e-310, Forces(-500.0, 100.0, 0.0), 5.0); },
     "kIllegalParameter", "Calc_LT"},
};

TEST(Overflow, ChecksRefuseResultsBeyondDoubleRange) {
  for (const OverflowCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const int h = FRT_hStartGenerateProfile(c.norm, 0, 1.0, 1.0, 1.25, 0, Ipe300::hw, Ipe300::tw,
                                            Ipe300::b, Ipe300::tf, Ipe300::b, Ipe300::tf,
                                            Ipe300::r, 0.0, "");
    ASSERT_NE(h, 0) << LastError();
    EXPECT_EQ(c.call(h), 0);
    EXPECT_EQ(LastError(), ErrorText(c.message, c.method));
    FRT_hClose(h);
  }
}


// The comparison stress of stresses near 1e300 is near 1e300 too, not the
// infinity of squaring them first.
TEST(Overflow, ComparisonStressOfHugeStressesStaysFinite) {
  const int h = FRT_hStartGenerateProfile("EC", 0, 1.0, 1.0, 1.25, 0, Ipe300::hw, Ipe300::tw,
                                          Ipe300::b, Ipe300::tf, Ipe300::b, Ipe300::tf, Ipe300::r,
                                          0.0, "");
  FRT_InternalForces f = Forces(0.0, 0.0, -1e300);
  f.Vy = 1e300;
  auto res = std::make_unique<FRT_ResElastic>();
  ASSERT_EQ(FRT_hCalcElastic(h, 355.0, &f, 0, res.get()), 1) << LastError();
  EXPECT_TRUE(std::isfinite(res->utl));
  EXPECT_GT(res->utl, 1e290);
  FRT_hClose(h);
}


// The plastic resistances at fy of a member whose partial factor gamma0 is
// next to 0 (a member over a caller's profile takes any factor): Npl = A fy
// whatever the reference strength 235 / gamma0 they were found at; at an fy
// beyond double range they are refused.
TEST(Overflow, PlasticValuesOfExtremeStrengths) {
  steel_test::Profile profile;
  ASSERT_EQ(JQX_PRO_GenerateProfile(profile.handle(), 0, Ipe300::hw, Ipe300::tw, Ipe300::b,
                                    Ipe300::tf, Ipe300::b, Ipe300::tf, Ipe300::r),
            0);
  ASSERT_EQ(JQX_PRO_Calculate(profile.handle()), 1);
  const int i = FRT_iStart(profile.handle(), "EC", 0, 1e-303, 1.0, 1.25, 0.0, "");
  ASSERT_NE(i, 0) << LastError();
  double values[8];
  ASSERT_EQ(FRT_iGetPlasticValues(i, 235.0, values), 1) << LastError();
  // IPE 300: A = 53.8 cm² (EN 10365).
  EXPECT_NEAR(values[0], 53.8 * 23.5, 0.01 * 53.8 * 23.5);
  for (double v : values) EXPECT_TRUE(std::isfinite(v));
  EXPECT_EQ(FRT_iGetPlasticValues(i, 1e308, values), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "GetPlasticValues"));
  FRT_iClose(i);
}

// The shear buckling check of the web divides by gamma_M0 and gamma_M1,
// which a member over a caller's profile takes as given: a factor that is
// not positive is refused as such, one so small that the slenderness
// overflows as an illegal parameter, never an infinite or NaN eta_3.
TEST(Overflow, WebShearBucklingRefusesFactorsItCannotDivideBy) {
  struct Case {
    double gamma0, gamma1;
    int error;
  };
  const Case cases[] = {{1.0, 0.0, Ferrant::kIllegalGamma},
                        {1.0, -1.0, Ferrant::kIllegalGamma},
                        {0.0, 1.0, Ferrant::kIllegalGamma},
                        {1.0, 1e-308, Ferrant::kIllegalParameter}};
  steel_test::Profile profile;
  ASSERT_EQ(JQX_PRO_GenerateProfile(profile.handle(), 0, Ipe300::hw, Ipe300::tw, Ipe300::b,
                                    Ipe300::tf, Ipe300::b, Ipe300::tf, Ipe300::r),
            0);
  ASSERT_EQ(JQX_PRO_Calculate(profile.handle()), 1);
  FRT_InternalForces f = Forces(0.0, 50.0, 0.0);
  f.Vz = -200.0;
  // The elastic result at ordinary factors (the check itself would refuse
  // the case's).
  auto elastic = std::make_unique<FRT_ResElastic>();
  C1Ferrant(Ferrant::kFerrantGTraits, profile.handle(), "EC", 0, "", false, 1.0, 1.0, 1.25, 0.0)
      .CalcElastic(235.0, &f, 0, Ferrant::RefTo(*elastic));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gamma1);
    C1Ferrant member(Ferrant::kFerrantGTraits, profile.handle(), "EC", 0, "", false, c.gamma0,
                     c.gamma1, 1.25, 0.0);
    double lambdaW = 0.0, chiW = 0.0;
    try {
      member.Calc_PBSchub(&f, elastic.get(), &lambdaW, &chiW, 235.0, 500.0);
      ADD_FAILURE() << "accepted";
    } catch (Ferrant::Ferrant_ErrNo code) {
      EXPECT_EQ(code, c.error);
    }
    LastError();
  }
}

}  // namespace
