// The narrow build's lateral-torsional buckling by profile: hollow sections
// as the full build takes them, an I-section of type 136 needs its ideal
// moment given, every other shape is refused, and each refusal says why.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "Ferrant.h"
#include "JqxReg.h"
#include "lt_hollow_cases.h"
#include "narrow_test_support.h"

namespace {

using namespace narrow_test;

// An h member of the standard database and an i member over its profile,
// gamma_M = 1.
struct Pair {
  Pair(const char* folder, const char* name, const char* norm)
      : h(StartDb(folder, name, norm)),
        i(FRT_iStart(FRT_hGetIndexPro(h), norm, 0, 1.0, 1.0, 1.25)) {}
  ~Pair() {
    FRT_iClose(i);
    FRT_hClose(h);
  }
  Pair(const Pair&) = delete;
  Pair& operator=(const Pair&) = delete;
  int h, i;
};

// An i member over a generated shape of the test's own.
struct ShapeMember {
  ShapeMember(int shape, const double (&d)[7], const char* norm) : profile(JQX_PRO_Create()) {
    JQX_PRO_GenerateProfile(profile, shape, d[0], d[1], d[2], d[3], d[4], d[5], d[6]);
    JQX_PRO_Calculate(profile);
    i = FRT_iStart(profile, norm, 0, 1.0, 1.0, 1.25);
  }
  ~ShapeMember() {
    FRT_iClose(i);
    JQX_PRO_Delete(profile);
  }
  ShapeMember(const ShapeMember&) = delete;
  ShapeMember& operator=(const ShapeMember&) = delete;
  int profile, i = 0;
};

struct Outcome {
  int result;
  FRT_ResLTBuckling res;
  std::string error;
};

// Fork supports over 3 m, uniform moment, n = 2.5; the record starts filled
// with a pattern so that its clearing shows.
Outcome LT(int member, bool iFamily, FRT_InternalForces f, double Mkiy = 0.0) {
  Outcome run{};
  std::memset(&run.res, 0x5A, sizeof run.res);
  LastError();
  auto* calc = iFamily ? FRT_iCalcLTBuckling : FRT_hCalcLTBuckling;
  run.result = calc(member, 235.0, &f, 3.0, 3.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 2.5, Mkiy,
                    &run.res);
  run.error = LastError();
  return run;
}

bool IsCleared(const FRT_ResLTBuckling& r) {
  FRT_ResLTBuckling c;
  std::memset(&c, 0x5A, sizeof c);
  FRT_ResLTBucklingClear(&c);
  return std::memcmp(&r, &c, sizeof r) == 0;
}

// The table of which sections buckle laterally under which forces, as the
// full build's tests run it: this build answers alike (EN 1993-1-1
// 6.3.2.1(2), DIN 18800-2 El. 309).
TEST(NarrowLateralTorsional, HollowSectionsByCaseAndProfile) {
  lt_cases::RunCases();
}

// The hand cases of the full build's tests give the same here (this build
// used to end every hollow section with the cleared record, utilisation 0):
// RHS 100x50x5, S355, My = Mpl,y, zeta 1.127, L = 4 m: chi_LT = 0.8566 by
// EN 1993-1-1 6.3.2.2 on curve d, utilisation 1.167 (the check's Mcr 0.5 %
// lower); RHS 400x200x16, S355, My 300 kNm, given Mcr 900 kNm: chi_LT =
// 0.4969, utilisation 0.754.
TEST(NarrowLateralTorsional, RectangularHollowSectionsAsTheFullBuild) {
  struct Case {
    const char* name;
    double My, ksi, Mkiy, chi, utl, tolerance;
  };
  const Case cases[] = {{"RHS 100x50x5", 15.126, 1.127, 0.0, 0.8566, 1.1674, 1.5e-3},
                        {"RHS 400x200x16", 300.0, 1.0, 900.0, 0.4969, 0.7540, 1e-4}};
  for (const Case& c : cases) {
    const int h = FRT_hStart(JQX_STANDARD_DB, "RHS", c.name, "EC", 0, 1.0, 1.0, 1.25);
    ASSERT_GT(h, 0) << c.name;
    FRT_InternalForces f = Forces(0.0, c.My);
    FRT_ResLTBuckling r{};
    ASSERT_EQ(FRT_hCalcLTBuckling(h, 355.0, &f, 4.0, 4.0, 1.0, 1.0, 1.0, 1.0, 1.0, c.ksi, 0.0, 0.0,
                                  2.5, c.Mkiy, &r),
              1)
        << LastError();
    EXPECT_NEAR(r.kappa_M, c.chi, c.tolerance * c.chi) << c.name;
    EXPECT_NEAR(r.utl, c.utl, c.tolerance * c.utl) << c.name;
    EXPECT_EQ(r.Knicklinie, 'd');
    FRT_hClose(h);
  }
}

// An I with unequal flanges is type 136 here: the check takes it, but
// computes the ideal moment of doubly symmetric sections only, so one
// moment needs Mkiy given; with it lambdaBar_M = sqrt(Mpl,y / Mkiy).  A
// channel is refused outright.
TEST(NarrowLateralTorsional, ISectionOfType136NeedsItsIdealMoment) {
  const double mono[7] = {27.86, 0.71, 15, 1.07, 12, 1.07, 1.5};
  ShapeMember i136(0, mono, "DIN");
  ASSERT_GT(i136.i, 0) << LastError();
  ASSERT_EQ(FRT_iGetProfTyp(i136.i), 136);
  double plastic[8] = {};
  ASSERT_EQ(FRT_iGetPlasticValues(i136.i, 235.0, plastic), 1);
  struct Case {
    FRT_InternalForces forces;
    const char* method;
  };
  const Case cases[] = {{Forces(0.0, 60.0), "Calc_Kipp"}, {Forces(-100.0, 60.0), "Calc_LT1"}};
  for (const Case& c : cases) {
    const Outcome refused = LT(i136.i, true, c.forces);
    EXPECT_EQ(refused.result, 0) << c.method;
    EXPECT_EQ(refused.error, std::string("Illegal Profil in function:  C1Ferrant::") + c.method +
                                 ": Mki is computed for doubly symmetric sections only, give Mkiy");
    EXPECT_TRUE(IsCleared(refused.res)) << c.method;
    const Outcome given = LT(i136.i, true, c.forces, 150.0);
    EXPECT_EQ(given.result, 1) << given.error;
    EXPECT_NEAR(given.res.lambda_M, std::sqrt(plastic[4] / 150.0), 1e-9) << c.method;
  }

  const double channel[7] = {20, 0.8, 8, 1.2, 8, 1.2, 0};
  ShapeMember u(2, channel, "EC");
  ASSERT_GT(u.i, 0) << LastError();
  const Outcome run = LT(u.i, true, Forces(0.0, 20.0));
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.error, "Illegal Profil in function:  C1Ferrant::Calc_LT");
}

}  // namespace
