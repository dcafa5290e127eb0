// The plastic utilisation through the library's own call, on profiles as the
// steel library gets them (standard database, generated shapes, wall
// lines), against published plastic values and closed forms.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "JqxReg.h"

namespace {

constexpr double kF = 23.5;  // kN/cm², S235
const double kTauR = kF / std::sqrt(3.0);

enum Component { kN, kMy, kMz, kMw, kVy, kVz, kMx, kMxs };

double Single(int profile, Component c, double value, double fyd = kF) {
  double f[8] = {};
  f[c] = value;
  return JQX_TSV_Utilization(profile, 0, fyd, f);
}

JqxSectionValues Values(int p) {
  JqxSectionValues v{};
  EXPECT_EQ(JQX_PRO_GetResultTqs(p, 0, &v), 0);
  return v;
}

class StandardIpe300 : public testing::Test {
 protected:
  void SetUp() override {
    db_ = JQX_DB_Open(JQX_STANDARD_DB, 0);
    ASSERT_GT(db_, 0);
    p_ = JQX_PRO_Create();
    ASSERT_EQ(JQX_DB_GetProject(db_, "\\IPE\\IPE 300", p_), 0);
  }
  void TearDown() override {
    JQX_PRO_Delete(p_);
    JQX_DB_Close(db_);
  }
  int db_ = -1, p_ = -1;
};

// EN 10365 IPE 300: Wpl,y 628.4 cm³, Wpl,z 125.2 cm³ (with the fillets).
// Vz: the method's shear area is the web between the flanges, hw·tw.
TEST_F(StandardIpe300, SingleForcesReachThePublishedPlasticValues) {
  const JqxSectionValues v = Values(p_);
  EXPECT_NEAR(Single(p_, kN, v.A * kF), 1.0, 1e-9);
  EXPECT_NEAR(Single(p_, kN, -v.A * kF), 1.0, 1e-9);
  EXPECT_NEAR(Single(p_, kMy, 628.4 * kF / 100), 1.0, 1e-3);
  EXPECT_NEAR(Single(p_, kMy, -628.4 * kF / 100), 1.0, 1e-3);
  EXPECT_NEAR(Single(p_, kMz, 125.2 * kF / 100), 1.0, 1e-3);
  EXPECT_NEAR(Single(p_, kVz, (30 - 2 * 1.07) * 0.71 * kTauR), 1.0, 1e-9);
  // The shear area of EN 1993-1-1 6.2.6(3) (A - 2b·tf + (tw + 2r)·tf =
  // 25.68 cm²) is larger: the method lies on the safe side of it.
  EXPECT_GT(Single(p_, kVz, 25.68 * kTauR), 1.0);
}

// Without fillets Wpl,y = b·tf·(h - tf) + tw·(h - 2tf)²/4 = 602.1 cm³ and
// Wpl,z = 2·tf·b²/4 + (h - 2tf)·tw²/4 = 123.9 cm³.
TEST(PlasticUtilisation, Ipe300WithoutFillets) {
  const int p = JQX_PRO_Create();
  ASSERT_EQ(JQX_PRO_GenerateProfile(p, 0, 27.86, 0.71, 15, 1.07, 15, 1.07, 0), 0);
  EXPECT_NEAR(Single(p, kMy, 602.1 * kF / 100), 1.0, 1e-3);
  EXPECT_NEAR(Single(p, kMz, (2 * 1.07 * 15 * 15 / 4 + 27.86 * 0.71 * 0.71 / 4) * kF / 100), 1.0, 1e-3);
  JQX_PRO_Delete(p);
}

// EN 1993-1-1 6.2.9.1 (6.36) against the method on the database profile:
// the code's straight line lies up to about 3 % outside the exact plastic
// interaction, never inside it.  Below n of about 0.25 the formula exceeds
// Mpl and the code caps it (neglecting N, 6.2.9.1(4)); there the exact
// interaction lies up to 7 % lower, so those n are not compared.
TEST_F(StandardIpe300, NormalForceWithBendingAgainstTheCodeFormula) {
  const JqxSectionValues v = Values(p_);
  const double npl = v.A * kF, mpl = 628.4 * kF / 100;
  const double a = std::min((v.A - 2 * 15 * 1.07) / v.A, 0.5);
  for (double n : {0.3, 0.45, 0.6, 0.8}) {
    const double mn = std::min(mpl, mpl * (1 - n) / (1 - 0.5 * a));
    const double f[8] = {-n * npl, mn, 0, 0, 0, 0, 0, 0};
    const double u = JQX_TSV_Utilization(p_, 0, kF, f);
    EXPECT_GE(u, 0.999) << "n = " << n;  // the code is never on the safe side of us
    EXPECT_LE(u, 1.03) << "n = " << n;
  }
}

// Scaling every force by k scales the utilisation by k for one force, and
// never lowers it for several together.
TEST_F(StandardIpe300, ScalingIsMonotonic) {
  for (int c = 0; c < 8; ++c) {
    const double u = Single(p_, static_cast<Component>(c), 1.0);
    ASSERT_GT(u, 0) << c;
    for (double k : {0.25, 3.0, 40.0}) EXPECT_NEAR(Single(p_, static_cast<Component>(c), k), k * u, 1e-7 * k * u) << c;
  }
  const double f[8] = {-300, 60, 8, 0.5, 20, 90, 0.5, 3};
  double previous = 0;
  for (double k : {0.1, 0.5, 1.0, 1.5, 3.0}) {
    double g[8];
    for (int i = 0; i < 8; ++i) g[i] = k * f[i];
    const double u = JQX_TSV_Utilization(p_, 0, kF, g);
    EXPECT_GE(u, previous) << k;
    previous = u;
  }
}

// Welded I, flanges 20 × 1, web 40 × 0.8 between the flange centre lines
// (centre-line model): A = 72 cm², Npl = 1692 kN, Wpl,y = 2·20·20 +
// 0.8·40²/4 = 1120 cm³, Mpl,y = 263.2 kNm.
TEST(PlasticUtilisation, WeldedIFromWallLines) {
  const int p = JQX_PRO_Create();
  for (const JqxWallLine& l : {JqxWallLine{0, {}, -10, -20, 10, -20, 1, 1, 0, 0, 0, 0},
                               JqxWallLine{0, {}, -10, 20, 10, 20, 1, 1, 0, 0, 0, 0},
                               JqxWallLine{0, {}, 0, -20, 0, 20, 0.8, 0.8, 0, 0, 0, 0}})
    ASSERT_GE(JQX_PRO_AddWLine(p, l), 0);
  ASSERT_EQ(JQX_PRO_SetCalcType(p, -1, 1, 0), 0);
  EXPECT_NEAR(Single(p, kN, 1692), 1.0, 1e-9);
  EXPECT_NEAR(Single(p, kMy, 263.2), 1.0, 1e-9);
  EXPECT_NEAR(Single(p, kVz, 40 * 0.8 * kTauR), 1.0, 1e-9);
  JQX_PRO_Delete(p);
}

// EN 10210-2 CHS 168.3 × 5: Wpl = (D³ - d³)/6; the 48 plates of the mean
// circle lie within 0.3 % of the round tube.
TEST(PlasticUtilisation, CircularHollowSectionClosedForms) {
  const int p = JQX_PRO_Create();
  ASSERT_EQ(JQX_PRO_GenerateProfile(p, 8, 16.83, 0.5, 0, 0, 0, 0, 0), 0);
  const double D = 16.83, d = D - 2 * 0.5, wpl = (D * D * D - d * d * d) / 6;
  EXPECT_NEAR(Single(p, kN, Values(p).A * kF), 1.0, 1e-9);
  EXPECT_NEAR(Single(p, kMy, wpl * kF / 100), 1.0, 3e-3);
  EXPECT_NEAR(Single(p, kMz, -wpl * kF / 100), 1.0, 3e-3);
  // EN 1993-1-1 6.2.6(3) g: shear area 2A/π.
  EXPECT_NEAR(Single(p, kVz, 2 * Values(p).A / std::numbers::pi * kTauR), 1.0, 3e-3);
  JQX_PRO_Delete(p);
}

// Rectangular tube 300 × 200 × 10, sharp corners: Wpl = (b·h² - bi·hi²)/4
// about either axis (the tube as a full rectangle less its bore).
TEST(PlasticUtilisation, RectangularHollowSectionClosedForms) {
  const int p = JQX_PRO_Create();
  ASSERT_EQ(JQX_PRO_GenerateProfile(p, 9, 30, 1, 20, 1, 0, 1, 0), 0);
  const double h = 30, b = 20, hi = 28, bi = 18;
  EXPECT_NEAR(Single(p, kN, (b * h - bi * hi) * kF), 1.0, 1e-9);
  EXPECT_NEAR(Single(p, kMy, (b * h * h - bi * hi * hi) / 4 * kF / 100), 1.0, 2e-3);
  EXPECT_NEAR(Single(p, kMz, (h * b * b - hi * bi * bi) / 4 * kF / 100), 1.0, 2e-3);
  // Vz: the two webs between the flanges, 2·hi·t.
  EXPECT_NEAR(Single(p, kVz, 2 * hi * 1 * kTauR), 1.0, 1e-6);
  JQX_PRO_Delete(p);
}

// A channel with fillets under all eight forces: the warping and shear
// reductions leave the least neutral axis on a crossing of several fibres,
// where only some of the lines through it descend.  Reference: a golden-
// section search over the axes of the same strips (to 1e-9 of their span),
// an independent way to the same least value.
TEST(PlasticUtilisation, ChannelUnderAllForcesFindsTheLeastAxis) {
  const int p = JQX_PRO_Create();
  ASSERT_EQ(JQX_PRO_GenerateProfile(p, 2, 27, 0.7, 10, 1.5, 10, 1.5, 1.2), 0);
  const double f[8] = {190, 0, -17.4, -0.67, 57, 125, 0.32, -1.1};
  EXPECT_NEAR(JQX_TSV_Utilization(p, 0, kF, f), 0.8933663502, 1e-9);
  JQX_PRO_Delete(p);
}

TEST(PlasticUtilisation, SolidRectangleAndBadInputAreRefused) {
  const int solid = JQX_PRO_Create();
  ASSERT_EQ(JQX_PRO_GenerateProfile(solid, 6, 20, 10, 0, 0, 0, 0, 0), 0);
  EXPECT_LT(Single(solid, kN, 100), 0);
  const int ipe = JQX_PRO_Create();
  ASSERT_EQ(JQX_PRO_GenerateProfile(ipe, 0, 27.86, 0.71, 15, 1.07, 15, 1.07, 1.5), 0);
  for (double fyd : {0.0, -23.5, double(NAN), double(INFINITY)}) {
    const double u = Single(ipe, kMy, 10, fyd);
    EXPECT_LT(u, 0) << fyd;
  }
  for (double bad : {double(NAN), double(INFINITY)}) {
    const double u = Single(ipe, kVz, bad);
    EXPECT_LT(u, 0);
  }
  EXPECT_LT(JQX_TSV_Utilization(ipe, 1, kF, std::array<double, 8>{1}.data()), 0);  // only set 0
  JQX_PRO_Delete(solid);
  JQX_PRO_Delete(ipe);
}

}  // namespace
