// Section values against independent sources: closed forms and the
// published tables of rolled and hollow sections.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <numbers>

#include "JqxReg.h"

namespace {

JqxWallLine Line(double ya, double za, double ye, double ze, double t) {
  JqxWallLine l{};
  l.yA = ya, l.zA = za, l.yE = ye, l.zE = ze, l.ta = l.te = t;
  return l;
}

JqxSectionValues Values(int p) {
  JqxSectionValues v{};
  EXPECT_EQ(JQX_PRO_GetResultTqs(p, 0, &v), 0);
  return v;
}

// Welded I of wall lines at the flange centre lines (z = ±20), web 40 between them.
int WeldedI() {
  const int p = JQX_PRO_Create();
  JQX_PRO_AddWLine(p, Line(-10, -20, 10, -20, 1.0));
  JQX_PRO_AddWLine(p, Line(-10, 20, 10, 20, 1.0));
  JQX_PRO_AddWLine(p, Line(0, -20, 0, 20, 0.8));
  return p;
}

TEST(Anchors, WeldedICentreLineModel) {
  const int p = WeldedI();
  ASSERT_EQ(JQX_PRO_SetCalcType(p, -1, 1, 0), 0);
  const JqxSectionValues v = Values(p);
  // Centre-line model, overlaps counted: A = 2·20·1 + 40·0.8; Iy = 2·20·20² + 0.8·40³/12 + 2·20·1³/12.
  EXPECT_NEAR(v.A, 72.0, 1e-9);
  EXPECT_NEAR(v.Iy, 20270.0, 0.01);
  EXPECT_EQ(JQX_PRO_GetnTqe(p, 0), 5);
  JQX_PRO_Delete(p);
}

TEST(Anchors, WeldedISolidModel) {
  const int p = WeldedI();
  const JqxSectionValues v = Values(p);
  // The web stops at the flanges' faces: clear height 39.
  EXPECT_NEAR(v.A, 40 + 39 * 0.8, 1e-9);
  EXPECT_NEAR(v.Iy, 2 * (20.0 / 12 + 20 * 400) + 0.8 * 39 * 39 * 39 / 12, 1e-6);
  EXPECT_NEAR(v.zS, 0, 1e-12);
  EXPECT_NEAR(v.phi, 0, 1e-12);
  EXPECT_NEAR(v.I1, v.Iy, 1e-9);
  EXPECT_NEAR(v.I2, v.Iz, 1e-9);
  JQX_PRO_Delete(p);
}

struct Published {
  const char* name;
  double A, Iy, Iz, It, Iw;  // cm², cm⁴, cm⁶ (0: not checked)
};

class Rolled : public testing::TestWithParam<Published> {};

// EN 10365 tables; the database is generated from the published h, b, tw, tf, r.
TEST_P(Rolled, MatchesEn10365) {
  const Published& pub = GetParam();
  const int db = JQX_DB_Open(JQX_STANDARD_DB, 0);
  ASSERT_GT(db, 0);
  const int p = JQX_PRO_Create();
  ASSERT_EQ(JQX_DB_GetProject(db, pub.name, p), 0);
  const JqxSectionValues v = Values(p);
  auto within = [](double value, double published) { EXPECT_NEAR(value / published, 1.0, 0.005) << value; };
  within(v.A, pub.A);
  within(v.Iy, pub.Iy);
  within(v.Iz, pub.Iz);
  within(v.I1, pub.Iy);
  within(v.I2, pub.Iz);
  if (pub.It > 0) within(v.It, pub.It);
  if (pub.Iw > 0) within(v.Iw, pub.Iw);
  EXPECT_EQ(v.phi, 0.0);
  JQX_PRO_Delete(p);
  JQX_DB_Close(db);
}

INSTANTIATE_TEST_SUITE_P(Tables, Rolled,
                         testing::Values(Published{"\\IPE\\IPE 300", 53.81, 8356, 603.8, 20.12, 125.9e3},
                                         Published{"HEB\\HEB 200", 78.08, 5696, 2003, 59.28, 171.1e3},
                                         Published{"\\HEA\\HEA 200", 53.83, 3692, 1336, 0, 0}),
                         [](const testing::TestParamInfo<Published>& i) {
                           std::string n = i.param.name;
                           std::erase_if(n, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return n;
                         });

// EN 10210-2: CHS 168.3 x 5.
TEST(Anchors, CircularHollowSection) {
  const int p = JQX_PRO_Create();
  ASSERT_EQ(JQX_PRO_GenerateProfile(p, 8, 16.83, 0.5, 0, 0, 0, 0, 0), 0);
  const JqxSectionValues v = Values(p);
  EXPECT_NEAR(v.A / 25.65, 1, 0.005);
  EXPECT_NEAR(v.Iy / 855.8, 1, 0.005);
  EXPECT_NEAR(v.Iz / 855.8, 1, 0.005);
  EXPECT_NEAR(v.It / (2 * 855.8), 1, 0.005);
  // Bredt for the thin tube: 4 A_m² / (perimeter / t) = 2 π r_m³ t.
  const double rm = (16.83 - 0.5) / 2;
  EXPECT_NEAR(v.ItBredt / (2 * std::numbers::pi * rm * rm * rm * 0.5), 1, 0.005);
  EXPECT_NEAR(v.Iw, 0, 1.0);
  JQX_PRO_Delete(p);
}

// Thin-walled channel, centre-line dimensions b (flange) and h (web):
// shear centre e = 3 b² tf / (6 b tf + h tw) behind the web centre line.
TEST(Anchors, ChannelShearCentre) {
  const double hw = 20, tw = 0.1, b = 8, tf = 0.1;
  const int p = JQX_PRO_Create();
  ASSERT_EQ(JQX_PRO_GenerateProfile(p, 2, hw, tw, b, tf, b, tf, 0), 0);
  JQX_PRO_SetCalcType(p, -1, 1, 0);
  const JqxSectionValues v = Values(p);
  const double bc = b - tw / 2, h = hw + tf;
  const double e = 3 * bc * bc * tf / (6 * bc * tf + h * tw);
  EXPECT_NEAR(v.yM, -e, 0.005 * e);
  EXPECT_NEAR(v.zM, 0, 1e-9);
  JQX_PRO_Delete(p);
}

TEST(Anchors, EqualAnglePrincipalAxes) {
  const double b = 10, t = 1;
  const int p = JQX_PRO_Create();
  ASSERT_EQ(JQX_PRO_GenerateProfile(p, 5, b, t, b, t, 0, 0, 0), 0);
  const JqxSectionValues v = Values(p);
  // Legs along +y and +z (down) from the corner: the material spreads along
  // y = -z, so the major axis runs along y = z, +45° from +y towards +z.
  EXPECT_NEAR(v.phi, std::numbers::pi / 4, 1e-9);
  // Equal angle of two rectangles: A = 2bt - t², centroid e from the backs,
  // I = (t (b-e)³ + b e³ - (b-t)(e-t)³) / 3; principal values I ± |Iyz|,
  // Iyz from the two legs' own centroids.
  const double A = 2 * b * t - t * t, e = (b * b + b * t - t * t) / (2 * (2 * b - t));
  const double I = (t * std::pow(b - e, 3) + b * e * e * e - (b - t) * std::pow(e - t, 3)) / 3;
  const double leg1 = b * t, leg2 = (b - t) * t;  // full leg along y, the rest of the other leg
  const double iyz = leg1 * (b / 2 - e) * (t / 2 - e) + leg2 * (t / 2 - e) * (t + (b - t) / 2 - e);
  EXPECT_NEAR(v.A, A, 1e-9);
  EXPECT_NEAR(v.Iy, I, 1e-9);
  EXPECT_NEAR(v.Iz, I, 1e-9);
  EXPECT_NEAR(std::abs(v.Iyz), std::abs(iyz), 1e-9);
  EXPECT_NEAR(v.I1, I + std::abs(iyz), 1e-9);
  EXPECT_NEAR(v.I2, I - std::abs(iyz), 1e-9);
  JQX_PRO_Delete(p);
}

// phi turns +y onto the major axis: turning the profile back by phi brings
// the major axis onto y (Iy = I1, Iyz = 0, phi = 0), for an unequal angle
// with root radius as for any section.
TEST(Anchors, PrincipalAngleTurnsYOntoTheMajorAxis) {
  const int p = JQX_PRO_Create();
  ASSERT_EQ(JQX_PRO_GenerateProfile(p, 5, 15, 1, 10, 1, 0, 0, 1), 0);
  const JqxSectionValues v = Values(p);
  EXPECT_GT(v.phi, 0);
  EXPECT_LT(v.phi, std::numbers::pi / 4);  // the longer leg is vertical: steeper than 45° is the minor axis
  ASSERT_EQ(JQX_PRO_Rotate(p, -v.phi * 180 / std::numbers::pi), 0);
  const JqxSectionValues turned = Values(p);
  EXPECT_NEAR(turned.phi, 0, 1e-9);
  EXPECT_NEAR(turned.Iyz, 0, 1e-9 * v.I1);
  EXPECT_NEAR(turned.Iy, v.I1, 1e-9 * v.I1);
  EXPECT_NEAR(turned.Iz, v.I2, 1e-9 * v.I1);
  EXPECT_NEAR(turned.I1, v.I1, 1e-9 * v.I1);
  JQX_PRO_Delete(p);
}

// Equal principal values (circular tube, square tube): every axis is
// principal, so y is the major one and phi is 0, whatever rounding is left
// in Iy - Iz and Iyz, also when the profile is turned.  A tilted phi would
// turn the caller's forces (a square tube's corner stress under My alone
// rises by cos + sin of the tilt).
TEST(Anchors, EqualPrincipalValuesKeepY) {
  struct Case {
    int code;
    double v[7];
  };
  const Case cases[] = {{8, {16.83, 0.5, 0, 0, 0, 0, 0}},
                        {9, {20, 1, 20, 1, 0, 1, 0}},
                        {9, {20, 1, 20, 1, 0, 1, 1.5}}};
  const int p = JQX_PRO_Create();
  for (const Case& c : cases) {
    ASSERT_EQ(JQX_PRO_GenerateProfile(p, c.code, c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5], c.v[6]), 0);
    for (double angle : {0.0, 37.0, 90.0}) {
      ASSERT_EQ(JQX_PRO_Rotate(p, angle), 0);
      const JqxSectionValues v = Values(p);
      EXPECT_EQ(v.phi, 0.0) << c.code << " " << c.v[6] << " at " << angle;
      EXPECT_NEAR(v.I1, v.Iy, 1e-9 * v.Iy);
    }
  }
  JQX_PRO_Delete(p);
}

}  // namespace
