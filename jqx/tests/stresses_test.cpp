// Stresses at a point against closed forms of beam theory.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "JqxReg.h"

namespace {

constexpr int kTopOutstand = 0, kWeb = 4;  // elements of a generated I

class Ipe300 : public testing::Test {
 protected:
  void SetUp() override {
    p_ = JQX_PRO_Create();
    ASSERT_EQ(JQX_PRO_GenerateProfile(p_, 0, 27.86, 0.71, 15, 1.07, 15, 1.07, 1.5), 0);
    ASSERT_EQ(JQX_PRO_GetResultTqs(p_, 0, &v_), 0);
  }
  void TearDown() override { JQX_PRO_Delete(p_); }
  double Sigma(int element, int fibre, double xl, const double (&f)[8]) { return Span(element, fibre, xl, f)[0]; }
  double Tau(int element, int fibre, double xl, const double (&f)[8]) { return Span(element, fibre, xl, f)[1]; }
  std::array<double, 2> Span(int element, int fibre, double xl, const double (&f)[8]) {
    std::array<double, 2> out{NAN, NAN};
    EXPECT_EQ(JQX_PRO_GetSpan(p_, 0, element, fibre, xl, out.data(), f), 1);
    return out;
  }
  int p_ = 0;
  JqxSectionValues v_{};
};

// Force order: N, My, Mz, Mw, Vy, Vz, Mx, Mxs.
TEST_F(Ipe300, BendingAtFlangeFaces) {
  const double my[8] = {0, 100, 0, 0, 0, 0, 0, 0};
  // sigma = My z / Iy, faces at z = -15 (outer, fibre -1) and -13.93 (inner, fibre +1).
  EXPECT_NEAR(Sigma(kTopOutstand, -1, 0.5, my), 100 * 100 * -15.0 / v_.Iy, 1e-9);
  EXPECT_NEAR(Sigma(kTopOutstand, 1, 0.5, my), 100 * 100 * -13.93 / v_.Iy, 1e-9);
  EXPECT_NEAR(Sigma(kWeb, 0, 1.0, my), 100 * 100 * 14.465 / v_.Iy, 1e-9);
  const double n[8] = {-100, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_NEAR(Sigma(kWeb, 1, 0.3, n), -100 / v_.A, 1e-12);
}

TEST_F(Ipe300, ShearAtWebCentre) {
  // tau = V S / (I t) with S = Wpl,y / 2 = 628.4 / 2 cm³ (EN 10365).
  const double vz[8] = {0, 0, 0, 0, 0, 100, 0, 0};
  EXPECT_NEAR(Tau(kWeb, 0, 0.5, vz) / (100 * 314.2 / (8356 * 0.71)), 1, 0.005);
  // Free flange tips carry no shear.
  EXPECT_NEAR(Tau(kTopOutstand, 0, 0.0, vz), 0, 1e-12);
}

TEST_F(Ipe300, StVenantTorsionOnFaces) {
  const double mx[8] = {0, 0, 0, 0, 0, 0, 1, 0};
  const double expected = 100 * 1.07 / v_.It;  // Mx t / It, kNcm
  EXPECT_NEAR(std::abs(Tau(kTopOutstand, 1, 0.5, mx)), expected, 1e-9);
  EXPECT_NEAR(Tau(kTopOutstand, 1, 0.5, mx), -Tau(kTopOutstand, -1, 0.5, mx), 1e-12);
  EXPECT_NEAR(Tau(kTopOutstand, 0, 0.5, mx), 0, 1e-12);
}

TEST_F(Ipe300, WarpingAtFlangeTips) {
  // Bimoment: sigma = Mw w / Iw with |w| = b/2 · hs/2 at the tips.
  const double mw[8] = {0, 0, 0, 1, 0, 0, 0, 0};
  const double w = 7.5 * (30 - 1.07) / 2;
  EXPECT_NEAR(std::abs(Sigma(kTopOutstand, 0, 0.0, mw)), 1e4 * w / v_.Iw, 1e-9);
  // Secondary torsion: shear flow of one flange, Mxs / hs, with its maximum
  // 1.5 (Mxs/hs) / (b tf) at the web.
  const double mxs[8] = {0, 0, 0, 0, 0, 0, 0, 1};
  const double vf = 100 / (30 - 1.07);
  EXPECT_NEAR(std::abs(Tau(kTopOutstand, 0, 1.0, mxs)) / (1.5 * vf / (15 * 1.07)), 1, 0.01);
}

// Thin tube in torsion: tau = T / (2 A_m t) (Bredt), the same on the faces but
// for the small open-plate part.
TEST(ClosedCells, TubeTorsion) {
  const int p = JQX_PRO_Create();
  ASSERT_EQ(JQX_PRO_GenerateProfile(p, 8, 20, 0.4, 0, 0, 0, 0, 0), 0);
  const double mx[8] = {0, 0, 0, 0, 0, 0, 2, 0};
  double out[2];
  ASSERT_EQ(JQX_PRO_GetSpan(p, 0, 7, 0, 0.5, out, mx), 1);
  const double rm = (20 - 0.4) / 2, am = std::numbers::pi * rm * rm;
  EXPECT_NEAR(std::abs(out[1]) / (200 / (2 * am * 0.4)), 1, 0.01);
  // Shear of a tube: 2 V / A at the neutral axis.
  const double vz[8] = {0, 0, 0, 0, 0, 10, 0, 0};
  JqxSectionValues v;
  JQX_PRO_GetResultTqs(p, 0, &v);
  double best = 0;
  for (int e = 0; e < JQX_PRO_GetnTqe(p, 0); ++e) {
    ASSERT_EQ(JQX_PRO_GetSpan(p, 0, e, 0, 0.5, out, vz), 1);
    best = std::max(best, std::abs(out[1]));
  }
  EXPECT_NEAR(best / (2 * 10 / v.A), 1, 0.01);
  JQX_PRO_Delete(p);
}

// Box girder under Vz: the two webs share the shear equally and the flow
// at the middle of the flanges vanishes by symmetry.
TEST(ClosedCells, BoxShearIsSymmetric) {
  const int p = JQX_PRO_Create();
  ASSERT_EQ(JQX_PRO_GenerateProfile(p, 9, 30, 1, 20, 1.5, 0, 1.5, 0), 0);
  const double vz[8] = {0, 0, 0, 0, 0, 50, 0, 0};
  double left[2], right[2];
  ASSERT_EQ(JQX_PRO_GetSpan(p, 0, 2, 0, 0.5, left, vz), 1);
  ASSERT_EQ(JQX_PRO_GetSpan(p, 0, 3, 0, 0.5, right, vz), 1);
  EXPECT_NEAR(left[1], right[1], 1e-9);
  EXPECT_GT(left[1], 0);
  double flange[2];
  ASSERT_EQ(JQX_PRO_GetSpan(p, 0, 0, 0, 0.5, flange, vz), 1);
  EXPECT_NEAR(flange[1], 0, 1e-9);
  JQX_PRO_Delete(p);
}

}  // namespace
