// The narrow build's lateral-torsional buckling by profile: hollow sections
// end with the cleared record, an I-section of type 136 needs its ideal
// moment given, every other shape is refused, and each refusal says why.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "Ferrant.h"
#include "JqxReg.h"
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

// EN 1993-1-1 6.3.2.1(2): a closed hollow section does not buckle
// laterally.  SHS 150x150x10 under an axial force with both moments, both
// norms, both families.
TEST(NarrowLateralTorsional, HollowSectionEndsWithTheClearedRecord) {
  struct Case {
    const char* norm;
    FRT_InternalForces forces;
  };
  const Case cases[] = {{"EC", Forces(-148.0, -117.3, 1.4)}, {"DIN", Forces(-820.3, -123.8, 17.3)}};
  for (const Case& c : cases) {
    Pair shs("SHS", "SHS 150x150x10", c.norm);
    ASSERT_TRUE(shs.h > 0 && shs.i > 0);
    for (bool iFamily : {false, true}) {
      const Outcome run = LT(iFamily ? shs.i : shs.h, iFamily, c.forces);
      EXPECT_EQ(run.result, 1) << c.norm;
      EXPECT_TRUE(IsCleared(run.res)) << c.norm;
      EXPECT_EQ(run.error, "NoError in function:  C1Ferrant::") << c.norm;
    }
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
                                 ": Mki is computed for doubly symmetric I-sections only, give Mkiy");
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
