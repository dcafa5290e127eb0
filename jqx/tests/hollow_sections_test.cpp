// Hot-finished rectangular hollow sections with rounded corners against the
// closed forms of EN 10210-2 (outer corner radius ro = 1.5 t, inner ri = t),
// derived here from the exact outline: rectangles and quarter discs.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "JqxReg.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Moments of a signed part of the section about the axes y = 0 and z = 0.
struct Part {
  double A = 0, y = 0, z = 0, yy = 0, zz = 0, absZ = 0;  // ∫dA, ∫y, ∫z, ∫y², ∫z², ∫|z|
};

Part operator*(double f, Part p) { return {f * p.A, f * p.y, f * p.z, f * p.yy, f * p.zz, f * p.absZ}; }
Part operator+(Part p, const Part& q) {
  return {p.A + q.A, p.y + q.y, p.z + q.z, p.yy + q.yy, p.zz + q.zz, p.absZ + q.absZ};
}

Part Box(double y0, double y1, double z0, double z1) {
  const double w = y1 - y0, d = z1 - z0;
  auto halfSquare = [](double z) { return z * std::abs(z) / 2; };  // antiderivative of |z|
  return {w * d,
          w * d * (y0 + y1) / 2,
          w * d * (z0 + z1) / 2,
          d * (y1 * y1 * y1 - y0 * y0 * y0) / 3,
          w * (z1 * z1 * z1 - z0 * z0 * z0) / 3,
          w * (halfSquare(z1) - halfSquare(z0))};
}

// Quarter of the disc about (cy, cz) towards (sy, sz); it lies on one side
// of z = 0.  About its centre: ∫u dA = r³/3, ∫u² dA = πr⁴/16, ∫uv dA = r⁴/8.
Part QuarterOfDisc(double cy, double cz, double r, double sy, double sz) {
  const double A = kPi * r * r / 4, m1 = r * r * r / 3, m2 = kPi * r * r * r * r / 16;
  const double z = A * cz + sz * m1;
  return {A, A * cy + sy * m1, z, A * cy * cy + 2 * cy * sy * m1 + m2, A * cz * cz + 2 * cz * sz * m1 + m2,
          std::abs(z)};
}

// [y0, y1] × [z0, z1] with its top corners rounded by rTop and its bottom
// corners by rBottom: each corner's r × r square replaced by a quarter disc.
Part RoundedRectangle(double y0, double y1, double z0, double z1, double rTop, double rBottom) {
  Part p = Box(y0, y1, z0, z1);
  for (double sy : {-1.0, 1.0})
    for (double sz : {-1.0, 1.0}) {
      const double r = sz < 0 ? rTop : rBottom, y = sy < 0 ? y0 : y1, z = sz < 0 ? z0 : z1;
      const double cy = y - sy * r, cz = z - sz * r;
      p = p + (-1.0) * Box(std::min(y, cy), std::max(y, cy), std::min(z, cz), std::max(z, cz));
      p = p + QuarterOfDisc(cy, cz, r, sy, sz);
    }
  return p;
}

struct Exact {
  double A, Iy, Iz, yS, zS;
  Part part;
};

// The hollow section h × b, walls t1 (top), t2 (bottom), tw, outer radius ro;
// inner radii half the mean wall of their corner below ro.
Exact HollowRectangle(double h, double b, double tw, double t1, double t2, double ro) {
  const double riTop = std::max(0.0, ro - (t1 + tw) / 4), riBottom = std::max(0.0, ro - (t2 + tw) / 4);
  const Part p = RoundedRectangle(-b / 2, b / 2, -h / 2, h / 2, ro, ro) +
                 (-1.0) * RoundedRectangle(-b / 2 + tw, b / 2 - tw, -h / 2 + t1, h / 2 - t2, riTop, riBottom);
  const double yS = p.y / p.A, zS = p.z / p.A;
  return {p.A, p.zz - p.A * zS * zS, p.yy - p.A * yS * yS, yS, zS, p};
}

// EN 10210-2 torsion constant: It = t³ p / 3 + 2 K Ah, K = 2 Ah t / p, on the
// centre line rounded with Rc = (ro + ri) / 2.
struct Torsion {
  double It, Bredt, Ah;
};
Torsion En10210Torsion(double h, double b, double t) {
  const double rc = (1.5 * t + t) / 2;
  const double Ah = (b - t) * (h - t) - rc * rc * (4 - kPi);
  const double p = 2 * ((b - t) + (h - t)) - 2 * rc * (4 - kPi);
  const double K = 2 * Ah * t / p;
  return {t * t * t * p / 3 + 2 * K * Ah, 2 * K * Ah, Ah};
}

JqxSectionValues Values(int p) {
  JqxSectionValues v{};
  EXPECT_EQ(JQX_PRO_GetResultTqs(p, 0, &v), 0);
  return v;
}

int HotFinished(double h, double b, double t) {
  const int p = JQX_PRO_Create();
  EXPECT_EQ(JQX_PRO_GenerateProfile(p, 9, h, t, b, t, 0, t, 1.5 * t), 0);
  return p;
}

// The plastic moment about y from the utilisation: My / Mpl at fyd.
double PlasticModulusY(int p) {
  const double fyd = 23.5, probe = 10;  // kN/cm², kNm
  const double forces[8] = {0, probe, 0, 0, 0, 0, 0, 0};
  const double u = JQX_TSV_Utilization(p, 0, fyd, forces);
  EXPECT_GT(u, 0);
  return probe * 100 / (u * fyd);
}

struct Size {
  double h, b, t;  // cm
};

class HotFinishedRhs : public testing::TestWithParam<Size> {};

TEST_P(HotFinishedRhs, MatchesEn10210ClosedForms) {
  const auto [h, b, t] = GetParam();
  const int p = HotFinished(h, b, t);
  const JqxSectionValues v = Values(p);
  const Exact x = HollowRectangle(h, b, t, t, t, 1.5 * t);
  // EN 10210-2: A = 2t(b + h - 2t) - (4 - π)(ro² - ri²).
  const double ro = 1.5 * t, ri = t;
  EXPECT_NEAR(v.A, 2 * t * (b + h - 2 * t) - (4 - kPi) * (ro * ro - ri * ri), 1e-9 * v.A);
  EXPECT_NEAR(v.A, x.A, 1e-9 * v.A);
  EXPECT_NEAR(v.Iy, x.Iy, 1e-9 * v.Iy);
  EXPECT_NEAR(v.Iz, x.Iz, 1e-9 * v.Iz);
  EXPECT_NEAR(v.Iyz, 0, 1e-9 * v.Iy);
  EXPECT_NEAR(v.yS, 0, 1e-12);
  EXPECT_NEAR(v.zS, 0, 1e-12);
  // Elastic moduli from the flat faces.
  EXPECT_NEAR(v.zMax, h / 2, 1e-12);
  EXPECT_NEAR(v.yMin, -b / 2, 1e-12);
  // Torsion along the rounded centre line: the polygon of the corner is as
  // long as its arc, so only the enclosed area differs slightly.
  const Torsion it = En10210Torsion(h, b, t);
  EXPECT_NEAR(v.It / it.It, 1, 1e-3);
  EXPECT_NEAR(v.ItBredt / it.Bredt, 1, 1e-3);
  // Plastic modulus: twice the first moment of the half section.
  EXPECT_NEAR(PlasticModulusY(p) / x.part.absZ, 1, 0.005);
  EXPECT_EQ(JQX_PRO_GetnTqe(p, 0), 36);  // within the narrow build's 49 plates
  JQX_PRO_Delete(p);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HotFinishedRhs,
                         testing::Values(Size{10, 10, 1}, Size{20, 10, 0.5}, Size{30, 20, 1.6}, Size{4, 4, 0.4},
                                         Size{10, 5, 0.63}, Size{40, 20, 1.6}));

// EN 10210-2, hot-finished SHS 100 × 100 × 10: A 34.9 cm², I 462 cm⁴,
// Wel 92.4 cm³, Wpl 116 cm³, It 761 cm⁴ (values to three figures).
TEST(HotFinishedRhsTables, Shs100x100x10FromTheStandardDatabase) {
  const int db = JQX_DB_Open(JQX_STANDARD_DB, 0);
  ASSERT_GT(db, 0);
  const int p = JQX_PRO_Create();
  ASSERT_EQ(JQX_DB_GetProject(db, "\\SHS\\SHS 100x100x10", p), 0);
  const JqxSectionValues v = Values(p);
  EXPECT_NEAR(v.A, 34.9, 0.05);
  EXPECT_NEAR(v.Iy, 462, 0.5);
  EXPECT_NEAR(v.Iz, 462, 0.5);
  EXPECT_NEAR(v.Iy / v.zMax, 92.4, 0.05);
  EXPECT_NEAR(PlasticModulusY(p), 116, 0.5);
  EXPECT_NEAR(v.It, 761, 0.5);
  JqxShapeValuesEx s{};
  ASSERT_EQ(JQX_PRO_GetResultSqsEx(p, &s, 1), 0);
  EXPECT_EQ(s.base.shape, 9);
  EXPECT_DOUBLE_EQ(s.base.r, 1.5);
  // A rectangular one: the closed form of the area.
  ASSERT_EQ(JQX_DB_GetProject(db, "\\RHS\\RHS 200x100x10", p), 0);
  EXPECT_NEAR(Values(p).A, 2 * 1.0 * (20 + 10 - 2) - (4 - kPi) * (1.5 * 1.5 - 1), 1e-9);
  JQX_PRO_Delete(p);
  JQX_DB_Close(db);
}

// Walls of three thicknesses: the corners join flange and web plates of
// different thickness, and the section is no longer symmetric about y.
TEST(HotFinishedRhsGeometry, UnequalWalls) {
  const double h = 30, b = 20, tw = 0.8, t1 = 1.2, t2 = 2.0, ro = 2.0;
  const int p = JQX_PRO_Create();
  ASSERT_EQ(JQX_PRO_GenerateProfile(p, 9, h, tw, b, t1, 0, t2, ro), 0);
  const JqxSectionValues v = Values(p);
  const Exact x = HollowRectangle(h, b, tw, t1, t2, ro);
  EXPECT_NEAR(v.A, x.A, 1e-9 * x.A);
  EXPECT_NEAR(v.zS, x.zS, 1e-9);
  EXPECT_NEAR(v.Iy, x.Iy, 1e-9 * x.Iy);
  EXPECT_NEAR(v.Iz, x.Iz, 1e-9 * x.Iz);
  EXPECT_NEAR(v.zMin, -h / 2 - x.zS, 1e-9);
  JQX_PRO_Delete(p);
}

// Rotated and moved, the corner material turns with the section.
TEST(HotFinishedRhsGeometry, RotationAndMoveKeepThePrincipalValues) {
  const int p = HotFinished(20, 10, 1);
  const Exact x = HollowRectangle(20, 10, 1, 1, 1, 1.5);
  ASSERT_EQ(JQX_PRO_Rotate(p, 30), 0);
  ASSERT_EQ(JQX_PRO_Move(p, 3, -4), 0);
  const JqxSectionValues v = Values(p);
  EXPECT_NEAR(v.I1, x.Iy, 1e-9 * x.Iy);
  EXPECT_NEAR(v.I2, x.Iz, 1e-9 * x.Iy);
  EXPECT_NEAR(v.phi, kPi / 6, 1e-12);
  EXPECT_NEAR(v.yS, 3, 1e-12);
  EXPECT_NEAR(v.zS, -4, 1e-12);
  ASSERT_EQ(JQX_PRO_Rotate(p, 90), 0);
  const JqxSectionValues turned = Values(p);
  EXPECT_NEAR(turned.Iz, x.Iy, 1e-9 * x.Iy);
  EXPECT_NEAR(turned.Iy, x.Iz, 1e-9 * x.Iy);
  JQX_PRO_Delete(p);
}

// The centre-line model keeps the rounded centre line but no corner lumps.
TEST(HotFinishedRhsGeometry, CentreLineModelHasPlatesOnly) {
  const double h = 20, b = 10, t = 1;
  const int p = HotFinished(h, b, t);
  ASSERT_EQ(JQX_PRO_SetCalcType(p, -1, 1, 0), 0);
  // Perimeter of the rounded centre line times t.
  const double rc = 1.25 * t;
  EXPECT_NEAR(Values(p).A, t * (2 * (b - t + h - t) - 2 * rc * (4 - kPi)), 1e-9);
  JQX_PRO_Delete(p);
}

// St Venant torsion: the Bredt flow Mx_cell / (2 Ah) along the walls.
TEST(HotFinishedRhsStresses, BredtFlowOnTheRoundedCentreLine) {
  const double h = 20, b = 10, t = 0.5, mx = 10;  // kNm
  const int p = HotFinished(h, b, t);
  const Torsion it = En10210Torsion(h, b, t);
  const double forces[8] = {0, 0, 0, 0, 0, 0, mx, 0};
  for (int element : {0, 2, 9, 20}) {  // top flange, left web, corner plates
    double out[2];
    ASSERT_EQ(JQX_PRO_GetSpan(p, 0, element, 0, 0.5, out, forces), 1);
    EXPECT_NEAR(std::abs(out[1]) / (mx * 100 * (it.Bredt / it.It) / (2 * it.Ah * t)), 1, 0.005) << element;
  }
  JQX_PRO_Delete(p);
}

TEST(HotFinishedRhsShape, PlatesGroupsOutlineAndRecord) {
  const int p = HotFinished(20, 10, 1);
  const char* expected[] = {"HN_", "HP_", "VN_", "VP_"};
  for (int e = 0; e < 36; ++e) {
    char group[JQX_GROUP_NAME_SIZE] = {};
    ASSERT_EQ(JQX_PRO_GetWLineGroup(p, e, group), 0);
    EXPECT_EQ(std::string(group), e < 4 ? expected[e] : "R__") << e;
    JqxElementValues ev{};
    ASSERT_EQ(JQX_PRO_GetResultTqe(p, 0, e, &ev), 0);
    EXPECT_EQ(ev.r1 + ev.r2 + ev.r3 + ev.r4, 0) << e;  // a corner is no fillet
  }
  // The flat walls between the tangent points of the rounded centre line.
  JqxElementValues flange{};
  ASSERT_EQ(JQX_PRO_GetResultTqe(p, 0, 0, &flange), 0);
  EXPECT_NEAR(flange.length, 10 - 1 - 2 * 1.25, 1e-12);
  JqxShapeValuesEx s{};
  ASSERT_EQ(JQX_PRO_GetResultSqsEx(p, &s, 1), 0);
  EXPECT_EQ(s.base.shape, 9);
  EXPECT_DOUBLE_EQ(s.base.d1, 20);
  EXPECT_DOUBLE_EQ(s.base.d2, 1);
  EXPECT_DOUBLE_EQ(s.base.b1, 10);
  EXPECT_DOUBLE_EQ(s.base.b2, 10);
  EXPECT_DOUBLE_EQ(s.base.t1, 1);
  EXPECT_DOUBLE_EQ(s.base.t2, 1);
  EXPECT_DOUBLE_EQ(s.base.r, 1.5);
  EXPECT_EQ(s.rTopLeft + s.rTopRight + s.rBottomLeft + s.rBottomRight, 0);
  // Outer loop rounded with ro, inner with ri, each within the section's box.
  JqxDrawingPoint points[JQX_MAX_DRAWING_POINTS];
  int n = 0;
  ASSERT_EQ(JQX_PRO_GetDrawingPoints(p, points, &n), 0);
  ASSERT_EQ(n, 56);
  EXPECT_EQ(points[28].newLoop, 1);
  for (int i = 0; i < n; ++i) {
    const double cy = 5 - 1.5, cz = 10 - 1.5;  // centre of the outer arcs
    if (i < 28 && std::abs(points[i].y) > cy && std::abs(points[i].z) > cz) {
      EXPECT_NEAR(std::hypot(std::abs(points[i].y) - cy, std::abs(points[i].z) - cz), 1.5, 1e-9) << i;
    }
    EXPECT_LE(std::abs(points[i].y), 5 + 1e-12);
    EXPECT_LE(std::abs(points[i].z), 10 + 1e-12);
  }
  JQX_PRO_Delete(p);
}

TEST(HotFinishedRhsShape, CornerRadiusRange) {
  const int p = JQX_PRO_Create();
  EXPECT_EQ(JQX_PRO_GenerateProfile(p, 9, 20, 1, 10, 1, 0, 1, 0.2), -1);  // below 0.25 cm
  EXPECT_EQ(JQX_PRO_GenerateProfile(p, 9, 20, 1, 10, 1, 0, 1, 5.5), -1);   // beyond half the width
  EXPECT_EQ(JQX_PRO_GenerateProfile(p, 9, 20, 1, 10, 1, 0, 1, 4.6), -1);   // inner roundings overlap
  EXPECT_EQ(JQX_PRO_GenerateProfile(p, 9, 20, 1, 10, 1, 0, 1, -1.5), -1);
  // The smallest radius: no inner rounding (ri = 0), all plates kept apart.
  EXPECT_EQ(JQX_PRO_GenerateProfile(p, 9, 20, 1, 10, 1, 0, 1, 0.25), 0);
  EXPECT_EQ(JQX_PRO_GetnTqe(p, 0), 36);
  const Exact x = HollowRectangle(20, 10, 1, 1, 1, 0.25);
  EXPECT_NEAR(Values(p).A, x.A, 1e-9 * x.A);
  EXPECT_NEAR(Values(p).Iy, x.Iy, 1e-9 * x.Iy);
  EXPECT_EQ(JQX_PRO_GenerateProfile(p, 9, 20, 1, 10, 1, 0, 1, 0), 0);
  EXPECT_EQ(JQX_PRO_GetnTqe(p, 0), 4);  // sharp corners as before
  JQX_PRO_Delete(p);
}

}  // namespace
