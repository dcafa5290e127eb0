// Asymmetry (Wagner) coefficients of a cross-section and the design wheel
// forces of the crane load groups.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "steel_test_support.h"

namespace {

using steel_test::ErrorText;
using steel_test::LastError;

class SectionCoefficients : public ::testing::Test {
 protected:
  void SetUp() override { LastError(); }
  void TearDown() override {
    FRT_hCloseAll();
    FRT_iCloseAll();
  }
};

// A T of flange 20 x t and web 20 x t (line model, z downwards): A 40 t, zS
// 5 below the flange, Iy = 1666.7 t, the shear centre at the junction (zM -
// zS = -5).  Int z (y² + z²) dA about the centroid: flange -5 (2000/3 +
// 500) t = -5833.3 t, web (15⁴ - 5⁴)/4 t = 12500 t; rz = 6666.7/1666.7 + 10
// = 14.0 cm; ry = 0 (symmetric); a T does not warp.  JqxReg leaves out the
// web's overlap with the flange (zS 5.06 at t = 1 cm), which lowers rz of
// the 1 cm T by 0.06 cm.
TEST_F(SectionCoefficients, WagnerCoefficientsOfATee) {
  double rz = 0.0;
  for (auto [t, tolerance] : {std::pair{0.1, 0.01}, std::pair{1.0, 0.07}}) {
    const int h = FRT_hStartOnTheFly("EC", 0, 1.0, 1.0, 1.25, 0.0, "");
    FRT_hAddLine(h, 0, -10, 0, 10, 0, t, t, 0, 0, 0, 0);
    FRT_hAddLine(h, 0, 0, 0, 0, 20, t, t, 0, 0, 0, 0);
    ASSERT_EQ(FRT_hCalculate(h), 1);
    double ry = -1, rw = -1;
    ASSERT_EQ(FRT_hCalcRyRzRw(h, &ry, &rz, &rw), 1);
    EXPECT_NEAR(rz, 14.0, tolerance) << t;
    EXPECT_NEAR(ry, 0.0, 1e-9) << t;
    EXPECT_EQ(rw, 0.0) << t;
  }

  // The same T over a caller's profile that is not centred: the integral is
  // taken about the centroid all the same.
  steel_test::Profile tee;
  tee.Line(40, 30, 60, 30, 1.0);
  tee.Line(50, 30, 50, 50, 1.0);
  ASSERT_EQ(JQX_PRO_Calculate(tee.handle()), 1);
  const int i = FRT_iStart(tee.handle(), "EC", 0, 1.0, 1.0, 1.25, 0.0, "");
  double iry = -1, irz = -1, irw = -1;
  ASSERT_EQ(FRT_iCalcRyRzRw(i, &iry, &irz, &irw), 1);
  EXPECT_NEAR(irz, rz, 1e-9);
  EXPECT_NEAR(iry, 0.0, 1e-9);
  EXPECT_EQ(FRT_hCalcRyRzRw(i, &iry, &irz, &irw), 0);  // an i handle is no h handle
  EXPECT_EQ(FRT_iCalcRyRzRw(i, &iry, nullptr, &irw), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "CalcRyRzRw"));
}

// Turned on its side the T is asymmetric about z: ry takes the part of rz.
TEST_F(SectionCoefficients, DoublySymmetricAndTurnedSections) {
  const int ipe = FRT_hStartGenerateProfile("EC", 0, 1.0, 1.0, 1.25, 0, 27.86, 0.71, 15.0, 1.07,
                                            15.0, 1.07, 1.5, 0.0, "");
  ASSERT_NE(ipe, 0);
  double ry = -1, rz = -1, rw = -1;
  ASSERT_EQ(FRT_hCalcRyRzRw(ipe, &ry, &rz, &rw), 1);
  EXPECT_NEAR(ry, 0.0, 1e-6);
  EXPECT_NEAR(rz, 0.0, 1e-6);
  EXPECT_NEAR(rw, 0.0, 1e-6);

  const int side = FRT_hStartOnTheFly("EC", 0, 1.0, 1.0, 1.25, 0.0, "");
  FRT_hAddLine(side, 0, 0, -10, 0, 10, 1, 1, 0, 0, 0, 0);
  FRT_hAddLine(side, 0, 0, 0, 20, 0, 1, 1, 0, 0, 0, 0);
  ASSERT_EQ(FRT_hCalculate(side), 1);
  ASSERT_EQ(FRT_hCalcRyRzRw(side, &ry, &rz, &rw), 1);
  EXPECT_NEAR(ry, 13.94, 0.01);  // the 1 cm T above
  EXPECT_NEAR(rz, 0.0, 1e-9);
}

// EN 1991-3 Table 2.2, group 1: phi1 Qc + phi2 Qh, phi5 HL, phi5 HT (+ the
// in-service wind): Qc 100, Qh 200, phi1 1.1, phi2 1.2, HL 10, HT 5, phi5
// 1.5, wind 2 give 350, 15, 9.5 kN.
TEST_F(SectionCoefficients, CraneLoadGroupOne) {
  FRT_KranLoadInput in{};
  in.loadCase = 1;
  in.D[0] = 100, in.D[1] = 200, in.D[2] = 10, in.D[3] = 5, in.D[6] = 2;
  in.D[11] = 1.1, in.D[12] = 1.2, in.D[15] = 1.5;
  double loads[3] = {-1, -1, -1};
  ASSERT_EQ(FRT_GenerateKranLoad(&in, loads), 1);
  EXPECT_NEAR(loads[0], 350.0, 1e-12);
  EXPECT_NEAR(loads[1], 15.0, 1e-12);
  EXPECT_NEAR(loads[2], 9.5, 1e-12);
}

// Every group by the roles of EN 1991-3 Table 2.2 (groups 1 to 10) and the
// further combinations: each action and factor a distinct power of two, so
// that any swapped field shows.
TEST_F(SectionCoefficients, CraneLoadGroupsByRole) {
  FRT_KranLoadInput in{};
  for (int k = 0; k < 21; ++k) in.D[k] = std::ldexp(1.0, k);
  const double* D = in.D;
  const double Qc = D[0], Qh = D[1], HL = D[2], HT = D[3], HS = D[4], HT3 = D[5], W = D[6],
               QT = D[7], BL = D[8], BT = D[9], HTA = D[10], p1 = D[11], p2 = D[12], p3 = D[13],
               p4 = D[14], p5 = D[15], p6 = D[16], p7 = D[17], fc = D[18], fh = D[19], eta = D[20];
  const std::array<double, 3> expected[17] = {
      {0, 0, 0},                                  // 0: no group
      {p1 * Qc + p2 * Qh, p5 * HL, p5 * HT + W},  // 1
      {p1 * Qc + p3 * Qh, p5 * HL, p5 * HT + W},  // 2
      {Qc, p5 * HL, p5 * HT + W},                 // 3
      {p4 * (Qc + Qh), p5 * HL, p5 * HT + W},     // 4
      {p4 * (Qc + Qh), 0, HS + W},                // 5: skewing, no longitudinal force
      {p4 * (Qc + Qh), 0, HT3},                   // 6: crab, no wind
      {Qc + eta * Qh, 0, 0},                      // 7
      {p1 * Qc + p6 * QT, p5 * HL, p5 * HT + W},  // 8: test load
      {Qc + Qh, p7 * BL, p7 * BT},                // 9: buffer
      {Qc + Qh, 0, HTA},                          // 10: tilting
      {Qc + Qh, 0, 0},                            // 11
      {Qc + Qh, 0, HS + W},                       // 12
      {Qc + Qh, HL, HT + W},                      // 13: without phi5
      {fc * Qc + fh * Qh, 0, 0},                  // 14
      {fc * Qc + fh * Qh, 0, fh * HT},            // 15
      {0, 0, 0},                                  // 16: no group
  };
  for (int group = 0; group <= 16; ++group) {
    in.loadCase = group;
    double loads[3] = {-1, -1, -1};
    ASSERT_EQ(FRT_GenerateKranLoad(&in, loads), 1) << group;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(loads[k], expected[group][k]) << group << " " << k;
  }
}

TEST_F(SectionCoefficients, CraneLoadsRefused) {
  FRT_KranLoadInput in{};
  double loads[3] = {-1, -1, -1};
  EXPECT_EQ(FRT_GenerateKranLoad(nullptr, loads), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "GenerateKranLoad"));
  EXPECT_EQ(FRT_GenerateKranLoad(&in, nullptr), 0);
  in.loadCase = 1;
  in.D[0] = 1e308;
  in.D[11] = 10.0;
  EXPECT_EQ(FRT_GenerateKranLoad(&in, loads), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal InternalForce", "GenerateKranLoad"));
  EXPECT_EQ(loads[0], 0.0);
  // A non-finite action the group does not use does not matter.
  in.D[0] = 1.0;
  in.D[10] = NAN;
  EXPECT_EQ(FRT_GenerateKranLoad(&in, loads), 1);
}

}  // namespace
