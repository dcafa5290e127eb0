// The exports that read the member's cross-section: section values,
// standard-shape dimensions, the thick-walled flag, element records and the
// classification of one element.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "steel_test_support.h"

namespace {

using steel_test::ErrorText;
using steel_test::Ipe300;
using steel_test::LastError;

class SectionQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    LastError();
    // An I with unequal flanges, centred on its centroid.
    h = FRT_hStartGenerateProfile("EC", 0, 1.0, 1.0, 1.25, 0, 30.0, 1.0, 20.0, 2.0, 10.0, 1.0, 0.0, 0.0, "");
    // A fatal failure here skips the test body, so no test runs on handle 0; TearDown still runs.
    ASSERT_NE(h, 0);
  }
  void TearDown() override {
    // Tests open further members and never close them one by one, so both handle families are
    // emptied here.
    FRT_hCloseAll();
    FRT_iCloseAll();
  }
  int h = 0;
};

TEST_F(SectionQueries, SectionValuesInTheirPublishedOrder) {
  std::vector<double> v(24, -7.0);
  ASSERT_EQ(FRT_hGetTqsValues(h, v.data()), 1);
  JqxSectionValues s{};
  // The reference comes straight from the profile behind the handle; the exact comparisons below
  // therefore allow no rounding or unit conversion in the export.
  JQX_PRO_GetResultTqs(FRT_hGetIndexPro(h), 0, &s);
  EXPECT_EQ(v[0], s.A);
  EXPECT_EQ(v[1], s.Iy);
  EXPECT_EQ(v[2], s.Iz);
  EXPECT_EQ(v[3], s.Iw);
  EXPECT_EQ(v[4], s.phi);
  EXPECT_EQ(v[6], s.ItBredt);
  EXPECT_EQ(v[7], s.Iy / s.zMax);
  // The modulus is a signed quotient: it takes the sign of zMin, with no absolute value.
  EXPECT_EQ(v[8], s.Iy / s.zMin);
  EXPECT_EQ(v[9], s.Iz / s.yMax);
  EXPECT_EQ(v[10], s.Iz / s.yMin);
  EXPECT_EQ(v[16], s.zM);
  EXPECT_EQ(v[17], s.yMax);
  EXPECT_EQ(v[20], s.zMin);
  EXPECT_EQ(v[21], s.I1);
  EXPECT_EQ(v[22], s.I2);
  // The marker survives in the last of 24 slots, so callers need room for 23 values, indices 0 to
  // 22.
  EXPECT_EQ(v[23], -7.0);
  // The member's It is the rolled-I closed form only for equal flanges.
  EXPECT_EQ(v[5], s.It);
  // A handle of the h family is refused by the i family.
  EXPECT_EQ(FRT_iGetTqsValues(h, v.data()), 0);
}

TEST_F(SectionQueries, DimensionsOfTheStandardShape) {
  std::vector<double> d(16, -7.0);
  ASSERT_EQ(FRT_hGetDimensions(h, d.data()), 1);
  EXPECT_EQ(d[4], 30.0);   // web height
  EXPECT_EQ(d[5], 1.0);    // web thickness
  EXPECT_EQ(d[7], 20.0);   // top flange
  EXPECT_EQ(d[8], 2.0);
  EXPECT_EQ(d[9], 10.0);   // bottom flange
  EXPECT_EQ(d[10], 1.0);
  EXPECT_EQ(d[11], -7.0);
  // Unequal flanges: the shear centre lies off the centroid.
  EXPECT_NE(d[3], d[1]);
  EXPECT_EQ(FRT_hIsDickwandig(h), 0);

  steel_test::Profile lines;
  lines.Line(-5, 0, 5, 0, 1.0);
  lines.Line(0, 0, 0, 10, 1.0);
  const int i = FRT_iStart(lines.handle(), "EC", 0, 1.0, 1.0, 1.25, 0.0, "");
  // Restores the markers: d[0] must survive the refused call below, and d[15] the later successful
  // one.
  std::fill(d.begin(), d.end(), -7.0);
  EXPECT_EQ(FRT_iGetDimensions(i, d.data()), 0);  // built from lines: no shape
  EXPECT_EQ(d[0], -7.0);

  const int solid = FRT_hStartGenerateProfile("EC", 0, 1, 1, 1.25, 6, 20, 10, 0, 0, 0, 0, 0, 0, "");
  EXPECT_EQ(FRT_hIsDickwandig(solid), 1);
  steel_test::Profile generated;
  JQX_PRO_GenerateProfile(generated.handle(), 9, 20, 0.8, 10, 0.8, 0, 0.8, 0);
  JQX_PRO_Calculate(generated.handle());
  const int rhs = FRT_iStart(generated.handle(), "EC", 0, 1.0, 1.0, 1.25, 0.0, "");
  ASSERT_EQ(FRT_iGetDimensions(rhs, d.data()), 1);
  EXPECT_EQ(d[7], 10.0);
  EXPECT_EQ(d[11], 0.0);
  EXPECT_EQ(d[14], 0.0);
  EXPECT_EQ(d[15], -7.0);
  EXPECT_EQ(FRT_iGetProfTypFei(rhs), 41);
  EXPECT_EQ(FRT_iIsDickwandig(rhs), 0);
}

TEST_F(SectionQueries, ElementRecordsWithinTheCount) {
  FRT_ElementLagerung e{};
  e.Typ = 99;
  EXPECT_EQ(FRT_hGetElementValues(h, -1, &e), 0);
  EXPECT_EQ(FRT_hGetElementValues(h, 5, &e), 0);
  EXPECT_EQ(e.Typ, 99);
  ASSERT_EQ(FRT_hGetElementValues(h, 4, &e), 1);
  EXPECT_NE(e.Typ, 99);
  // Index 0 is valid, so only the null record can cause this refusal.
  EXPECT_EQ(FRT_hGetElementValues(h, 0, nullptr), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "GetElementValues"));
}

TEST_F(SectionQueries, ClassificationOfOneElementThroughTheExport) {
  int web = -1;
  FRT_ElementLagerung e{};
  for (int k = 0; k < 5; ++k) {
    FRT_hGetElementValues(h, k, &e);
    // Either type code counts as the web; if none matches, web stays -1 and the assertion below
    // stops the test.
    if (e.Typ == 4 || e.Typ == 3) web = k;
  }
  ASSERT_GE(web, 0);
  // Stresses from -100 to 100 give psi = -1, and fy = 235 gives eps = 1. The class 3 limit is then
  // 62 · (1 + 1) · sqrt(1) = 124, not the 42 / (0.67 - 0.33) = 123.5 of the neighbouring formula.
  const double start[3] = {-100, -100, -100}, end[3] = {100, 100, 100};
  double out[6] = {};
  ASSERT_EQ(FRT_hCalcCt(h, web, 0.0, 235.0, start, end, 12345.0, &out[0], &out[1], &out[2], &out[3],
                        &out[4], &out[5]),
            1);
  // EN 1993-1-1 Table 5.2, bending: 72, 83, 124 eps.
  EXPECT_NEAR(out[0], 30.0 / 1.0, 0.01);
  EXPECT_NEAR(out[1], 72.0, 1e-9);
  EXPECT_NEAR(out[2], 83.0, 1e-9);
  EXPECT_NEAR(out[3], 124.0, 1e-9);
  EXPECT_EQ(FRT_hCalcCt(h, 5, 0.0, 235.0, start, end, 0.0, &out[0], &out[1], &out[2], &out[3], &out[4],
                        &out[5]),
            0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_ct"));
  EXPECT_EQ(FRT_iCalcCt(h, web, 0.0, 235.0, start, end, 0.0, &out[0], &out[1], &out[2], &out[3],
                        &out[4], &out[5]),
            0);
}

TEST_F(SectionQueries, NullPointersAreRefusedAndNothingIsWritten) {
  FRT_InternalForces f{};
  f.N = -100.0;
  double u = 7.0, out[6] = {};
  const double stresses[3] = {-100, -100, -100};
  struct Case {
    const char* method;
    // Deferred calls let the loop read the error text right after each refusal, before the next
    // one.
    std::function<int()> call;
  };
  const Case cases[] = {
      {"CalcTSV_Util", [&] { return FRT_hCalcPlastic(h, 235.0, nullptr, &u); }},
      {"CalcTSV_Util", [&] { return FRT_hCalcPlastic(h, 235.0, &f, nullptr); }},
      {"GetPlasticValues", [&] { return FRT_hGetPlasticValues(h, 235.0, nullptr); }},
      {"GetTqsValues", [&] { return FRT_hGetTqsValues(h, nullptr); }},
      {"GetDimensions", [&] { return FRT_hGetDimensions(h, nullptr); }},
      {"Calc_ct", [&] {
         return FRT_hCalcCt(h, 0, 0.0, 235.0, nullptr, stresses, 0.0, &out[0], &out[1], &out[2],
                            &out[3], &out[4], &out[5]);
       }},
      {"Calc_ct", [&] {
         return FRT_hCalcCt(h, 0, 0.0, 235.0, stresses, stresses, 0.0, &out[0], &out[1], nullptr,
                            &out[3], &out[4], &out[5]);
       }},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.call(), 0) << c.method;
    EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", c.method));
  }
  EXPECT_EQ(u, 7.0);
  // Both Calc_ct cases pass a valid first output, so its zero shows that the pointers are checked
  // before any result is stored there.
  EXPECT_EQ(out[0], 0.0);
}

}  // namespace
