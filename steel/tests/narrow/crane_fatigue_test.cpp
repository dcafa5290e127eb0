// The crane fatigue check of the narrow build: ranges by the damage-
// equivalence factors of EN 1991-3 Table 2.12 against the detail category
// (EN 1993-1-9 8 (8.2), the damage sum (8.3)), without range limits.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "narrow_test_support.h"

namespace {

using namespace narrow_test;

// Class S3 (lambda_sigma 0.397, lambda_tau 0.575); two wheels shift the
// local stresses to S4 (0.500).
constexpr double kLambdaS3 = 0.397, kLambdaTauS3 = 0.575, kLambdaS4 = 0.500;


class KranFat : public ::testing::Test {
 protected:
  void SetUp() override {
    member = FRT_iStart(section.profile(), "EC", 0, 1.0, 1.1, 1.25);
    ASSERT_GT(member, 0) << LastError();
  }
  void TearDown() override { FRT_iClose(member); }
  std::array<double, 100> LastValues() {
    std::array<double, 100> v{};
    FRT_iGetLastValues(member, v.data());
    return v;
  }
  WeldedI section;
  int member = 0;
  FRT_ResKranFat r{};
};

// Global ranges only: 400 N/mm² is no error, just a large ratio; entry 24
// holds the damage sum x³ + tau⁵, not the maximum.
TEST_F(KranFat, GlobalRangesWithoutLimitsAndTheDamageSum) {
  ASSERT_EQ(FRT_iCalcKranFat(member, 400.0, 0.0, 60.0, -20.0, 1.15, 0, 3, 71, 2, 0.0, 0.0, nullptr,
                             nullptr, &r),
            1)
      << LastError();
  const double R = 7.1 / 1.15;
  const double x = kLambdaS3 * 40.0 / R, tau = kLambdaTauS3 * 8.0 / R;
  EXPECT_NEAR(r.value[0], 10 * kLambdaS3 * 40.0, 1e-12);
  EXPECT_NEAR(r.value[3], x, 1e-12);
  EXPECT_NEAR(r.value[6], tau, 1e-12);
  EXPECT_NEAR(r.value[7], std::max(x, tau), 1e-12);
  EXPECT_GT(r.value[7], 2.5);
  const auto v = LastValues();
  EXPECT_NEAR(v[24], x * x * x + std::pow(tau, 5.0), 1e-9);
  EXPECT_EQ(v[0], 0.0);
  EXPECT_EQ(v[1], kLambdaS3);
  EXPECT_EQ(v[2], kLambdaTauS3);
}

// Location 1 (web at the flange weld) with the flange thickness as kDen:
// the web thickness over twice it scales every range, and one equivalent
// range is verified: only utlMax = E / R is reported.
TEST_F(KranFat, LocationOneWithScalingReportsOnlyTheEquivalentRange) {
  FRT_KranData d = Wheel();
  FRT_ResKranLocal local{};
  ASSERT_EQ(FRT_iCalcKranLocal(member, &d, &local, false), 1) << LastError();
  const double L1 = local.leff - 2.0 * 1.0;
  const double sz = 100.0 / (L1 * 0.5);
  const double k = 0.5 / (2.0 * 1.0);
  ASSERT_EQ(FRT_iCalcKranFat(member, 100.0, 0.0, 0.0, 0.0, 1.15, 1, 3, 71, 0, 0.0, 1.0, &d,
                             nullptr, &r),
            1)
      << LastError();
  const double E = kLambdaS3 * 10.0 * k + kLambdaS4 * sz * k;
  for (int i = 0; i < 7; ++i) EXPECT_EQ(r.value[i], 0.0) << i;
  EXPECT_NEAR(r.value[7], E / (7.1 / 1.15), 1e-9);
  const auto v = LastValues();
  EXPECT_NEAR(v[3], L1, 1e-12);
  EXPECT_EQ(v[4], 100.0);
  EXPECT_NEAR(v[8], 10.0 * E, 1e-9);
  EXPECT_NEAR(v[24], E / (7.1 / 1.15), 1e-9);

  // A wheel 2 cm off the web's line (seventh additional value): F' for the
  // scaled range.
  const double values[7] = {210000, 81000, 0, 0, 0, 0, 2.0};
  ASSERT_EQ(FRT_iSetAdditionalValues(member, values, 7), 1);
  ASSERT_EQ(FRT_iCalcKranFat(member, 100.0, 0.0, 0.0, 0.0, 1.15, 1, 3, 71, 0, 0.0, 1.0, &d,
                             nullptr, &r),
            1);
  const double factor = 2.0 * ((1.0 - 2.0 / 10.0) * (1.0 + 10.0) + 0.5) / (2.0 + 10.0);
  EXPECT_NEAR(r.value[7], (kLambdaS3 * 10.0 * k + kLambdaS4 * sz * factor * k) / (7.1 / 1.15),
              1e-9);
  // No rail foot to move the wheel on: refused, not divided by.
  d.bfr = 0.0;
  EXPECT_EQ(FRT_iCalcKranFat(member, 100.0, 0.0, 0.0, 0.0, 1.15, 1, 3, 71, 0, 0.0, 1.0, &d,
                             nullptr, &r),
            0);
}

TEST_F(KranFat, Refusals) {
  const auto fat = [&](double gammaMf, int iClass, int detail, int iMode) {
    return FRT_iCalcKranFat(member, 100.0, 0.0, 0.0, 0.0, gammaMf, 0, iClass, detail, iMode, 0.0,
                            0.0, nullptr, nullptr, &r);
  };
  EXPECT_EQ(fat(0.0, 3, 71, 0), 0);
  EXPECT_EQ(LastError(), "Illegal Gamma in function:  C1Ferrant::Calc_KranFat");
  EXPECT_EQ(fat(1.15, 10, 71, 0), 0);
  EXPECT_EQ(fat(1.15, 3, 0, 0), 0);
  EXPECT_EQ(fat(1.15, 3, 71, 3), 0);
  EXPECT_EQ(LastError(), " in function:  C1Ferrant::Calc_KranFat");
  double sum = 0.0;
  EXPECT_EQ(FRT_iCalcKranFatInteraktion(member, 0.5, 0.5, 0.0, 0.5, &sum), 1);
  EXPECT_NEAR(sum, 0.125 + 0.125 + 0.03125, 1e-12);
}

}  // namespace
