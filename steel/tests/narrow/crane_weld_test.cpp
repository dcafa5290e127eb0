// The fillet welds of a crane rail on the top flange: EN 1993-1-8 4.5.3.3
// (simplified method, fvw,d = fu / (sqrt 3 beta_w gamma_M2)) under the wheel
// pressure of EN 1993-6 5.7.1 (Table 5.1).
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "handle_registry.h"
#include "narrow_test_support.h"

namespace {

using namespace narrow_test;


class Weld : public ::testing::Test {
 protected:
  void SetUp() override {
    member = FRT_iStart(section.profile(), "EC", 0, 1.0, 1.1, 1.25);
    ASSERT_GT(member, 0) << LastError();
  }
  void TearDown() override { FRT_iClose(member); }
  int Check(double a, double Hy, double qx, double Vz, const FRT_KranData& d) {
    return FRT_iCalcKranSchieneSchweissnaht(member, a, Hy, qx, Vz, 0, 0, &d, 0, r.data());
  }
  WeldedI section;
  int member = 0;
  std::array<double, 6> r{};
};

// EN 1993-1-8 4.5.3.3 with Table 4.1 (S235: fu 360, beta_w 0.8) and gamma_M2
// 1.25: fvw,d = 360 / (sqrt 3 0.8 1.25) = 207.85 N/mm².
TEST_F(Weld, DesignStrengthOfS235) {
  C1Ferrant* m = Ferrant::Registries().Find(Ferrant::Family::kI, member);
  ASSERT_NE(m, nullptr);
  EXPECT_NEAR(m->WeldDesignStrength(), 36.0 / (std::sqrt(3.0) * 0.8 * 1.25), 1e-12);
  EXPECT_NEAR(m->WeldDesignStrength(), 20.7846, 5e-5);
}

// EN 1993-6 Table 5.1 (a): leff = 3.25 ((Ir + If,eff) / tw)^(1/3) with
// beff = bfr + hr + tf = 19 cm: 40.97 cm; w1 = F / (2 a leff) (no root
// radius on a welded section), w2 = Hy / (2 a bfr).
TEST_F(Weld, WheelPressureAndTransverseForce) {
  ASSERT_EQ(Check(0.4, 10.0, 0.0, 80.0, Wheel()), 1) << LastError();
  const double leff = 3.25 * std::cbrt((1000.0 + 19.0 / 12.0) / 0.5);
  EXPECT_NEAR(leff, 40.97, 0.005);
  EXPECT_NEAR(r[2], 100.0 / (2 * 0.4 * leff), 1e-9);
  EXPECT_NEAR(r[2], 3.051, 5e-4);
  EXPECT_NEAR(r[3], 1.25, 1e-12);
  // railFixing 0: no shear flow whatever Vz.
  EXPECT_EQ(r[4], 0.0);
  EXPECT_NEAR(r[1], 3.297, 5e-4);
  EXPECT_NEAR(r[0], 0.1586, 5e-5);
  EXPECT_NEAR(r[0], r[1] / 20.7846, 1e-5);
  EXPECT_EQ(r[5], 100.0);
  EXPECT_EQ(LastError(), "NoError in function:  C1Ferrant::");
}

// EN 1993-6 5.7.1 and Table 5.1 with EN 1993-1-8 4.5.3.3: a flat rail 50 x
// 30 (bfr 5, hr 3 cm, Ar 15 cm², Ir 11.25 cm⁴, er 1.5 cm) welded on a HEB 400
// (tw 1.35, tf 2.4 cm, r 2.7 cm) with two throats of 5 mm; F 150 kN, Hy 10
// kN, qx 0.2 kN/cm, Vz 200 kN, S235, gamma_M2 1.25 (fvw,d 20.785 kN/cm²).
// The welds lie above the flange: w1 = F / (2 a leff), without the spread
// through the root radius (leff + 2r) that the web's own stress takes.
// - Rail fixed rigidly (case a): beff = 5 + 3 + 2.4 = 10.4 cm, the rail
//   and the flange as one: I = 91.53 cm⁴, leff = 3.25 (91.53 / 1.35)^(1/3)
//   = 13.25 cm; w1 = 150 / (2 · 0.5 · 13.25) = 11.32, w2 = 10 / (2 · 0.5 ·
//   5) = 2.0, T = 0.2 / 1.0 + 200 · 15 · 17.3 / (2 · 57680 · 0.5) = 1.10
//   kN/cm²: R = 11.55, utilisation 0.556 (0.402 over leff + 2r).
// - Rail loose (case b): I = 11.25 + 10.4 · 2.4³ / 12 = 23.23 cm⁴, leff =
//   8.39 cm; w1 = 17.88, no shear flow: T = 0.2; R = 17.99, 0.866 (0.532).
TEST(WeldOnHEB400, WheelPressureOverTheRailsEffectiveLength) {
  const int h = StartDb("HEB", "HEB 400");
  ASSERT_GT(h, 0) << LastError();
  FRT_KranData d{};
  d.mode = 0, d.fyFlange = 235.0, d.F1 = 150.0, d.F2 = 0.0, d.spacing = 10.0, d.nWheels = 1;
  d.bfr = 5.0, d.hr = 3.0, d.Ar = 15.0, d.Ir = 11.25, d.er = 1.5;
  struct Case {
    int railFixing;
    double leff, w1, T, utl;
  } cases[] = {{1, 13.25, 11.32, 1.10, 0.556}, {0, 8.39, 17.88, 0.2, 0.866}};
  for (const Case& c : cases) {
    d.railFixing = c.railFixing;
    std::array<double, 6> r{};
    ASSERT_EQ(FRT_hCalcKranSchieneSchweissnaht(h, 0.5, 10.0, 0.2, 200.0, 0, 0, &d, 0, r.data()), 1)
        << LastError();
    FRT_ResKranLocal local{};
    ASSERT_EQ(FRT_hCalcKranLocal(h, &d, &local, false), 1);
    EXPECT_NEAR(local.leff, c.leff, 0.005) << c.railFixing;
    EXPECT_NEAR(r[2], 150.0 / (2 * 0.5 * local.leff), 1e-9) << c.railFixing;
    EXPECT_NEAR(r[2], c.w1, 0.005) << c.railFixing;
    EXPECT_NEAR(r[3], 2.0, 1e-12);
    EXPECT_NEAR(r[4], c.T, 0.005) << c.railFixing;
    EXPECT_NEAR(r[0], c.utl, 5e-4) << c.railFixing;
    EXPECT_EQ(r[5], 150.0);
  }
  FRT_hClose(h);
}

TEST_F(Weld, ShearFlowOfARigidlyFixedRailAndSigns) {
  FRT_KranData d = Wheel();
  d.railFixing = 1;
  ASSERT_EQ(Check(0.4, -10.0, -0.5, -80.0, d), 1) << LastError();
  const std::array<double, 6> negative = r;
  ASSERT_EQ(Check(0.4, 10.0, 0.5, 80.0, d), 1);
  EXPECT_EQ(negative, r);
  // T = qx / (2a) + Vz Ar z / (2 Iy a), z = |za + er - zS| = 30.5 - 4 cm.
  double tqs[21];
  ASSERT_EQ(FRT_iGetTqsValues(member, tqs), 1);
  const double w3 = 80.0 * 50.0 * std::fabs(-30.5 + 4.0) / (2 * tqs[1] * 0.4);
  EXPECT_NEAR(r[4], 0.5 / 0.8 + w3, 1e-9);
  EXPECT_NEAR(r[1], std::sqrt(r[2] * r[2] + r[3] * r[3] + r[4] * r[4]), 1e-12);
  d.railFixing = -1;
  ASSERT_EQ(Check(0.4, 10.0, 0.5, 80.0, d), 1);
  EXPECT_NEAR(r[4], 0.5 / 0.8, 1e-12);
}

TEST_F(Weld, WeldFlagScalesTheTransverseAndLongitudinalTerms) {
  const double values[6] = {210000, 81000, 0, 1.0, 8.0, 2.0};
  ASSERT_EQ(FRT_iSetAdditionalValues(member, values, 6), 1);
  ASSERT_EQ(Check(0.4, 10.0, 0.5, 0.0, Wheel()), 1);
  const double k = (8.0 + 2.0) / 8.0;
  EXPECT_NEAR(r[3], 1.25 * k, 1e-12);
  EXPECT_NEAR(r[4], 2 * 0.5 / 0.8 * k, 1e-12);
  // h at most 0.01: k = 1, the longitudinal shear still counts twice.
  const double flat[5] = {210000, 81000, 0, 1.0, 0.0};
  ASSERT_EQ(FRT_iSetAdditionalValues(member, flat, 5), 1);
  ASSERT_EQ(Check(0.4, 10.0, 0.5, 0.0, Wheel()), 1);
  EXPECT_NEAR(r[3], 1.25, 1e-12);
  EXPECT_NEAR(r[4], 2 * 0.5 / 0.8, 1e-12);
}

TEST_F(Weld, RefusalsLeaveTheResult) {
  r.fill(-4.0);
  FRT_KranData d = Wheel();
  d.mode = 1;
  EXPECT_EQ(Check(0.4, 10.0, 0.0, 0.0, d), 0);
  EXPECT_EQ(LastError(), "NoError in function:  C1Ferrant::");
  EXPECT_EQ(FRT_iCalcKranSchieneSchweissnaht(member, 0.4, 1, 0, 0, 0, 0, nullptr, 0, r.data()), 0);
  EXPECT_EQ(LastError(), "NoError in function:  C1Ferrant::");
  // A throat or rail foot of no width would give an infinite stress.
  EXPECT_EQ(Check(0.0, 10.0, 0.0, 0.0, Wheel()), 0);
  EXPECT_EQ(LastError(), " in function:  C1Ferrant::Calc_KranSchieneSchweissnaht");
  d = Wheel();
  d.bfr = 0.0;
  EXPECT_EQ(Check(0.4, 10.0, 0.0, 0.0, d), 0);
  EXPECT_EQ(LastError(), " in function:  C1Ferrant::Calc_KranSchieneSchweissnaht");
  EXPECT_EQ(FRT_iCalcKranSchieneSchweissnaht(member, 0.4, 1, 0, 0, 0, 0, &d, 0, nullptr), 0);
  for (double v : r) EXPECT_EQ(v, -4.0);
  // Another norm: error 1 under the crane checks' name.
  const int din = FRT_iStart(section.profile(), "DIN", 0, 1.0, 1.1, 1.25);
  EXPECT_EQ(FRT_iCalcKranSchieneSchweissnaht(din, 0.4, 1, 0, 0, 0, 0, &d, 0, r.data()), 0);
  EXPECT_EQ(LastError(), "Illegal Norm in function:  C1Ferrant::Calc_KranFat");
  FRT_iClose(din);
}

}  // namespace
