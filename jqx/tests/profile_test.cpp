// Profile store, topology, lazy recalculation, databases and bad input.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <limits>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <sqlite3.h>

#include "JqxReg.h"
#include "fail_hook.h"
#include "hostile_saves.h"
#include "other_roots.h"
#include "profile_store.h"
#include "read_only_modes.h"
#include "scoped_environment.h"
#include "tsv_input.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

JqxWallLine Line(double ya, double za, double ye, double ze, double t, char kind = 0) {
  JqxWallLine l{};
  l.kind = kind;
  l.yA = ya, l.zA = za, l.yE = ye, l.zE = ze, l.ta = l.te = t;
  return l;
}

int Ipe300() {
  const int p = JQX_PRO_Create();
  EXPECT_EQ(JQX_PRO_GenerateProfile(p, 0, 27.86, 0.71, 15, 1.07, 15, 1.07, 1.5), 0);
  return p;
}

TEST(Topology, JunctionsAndCrossingsSplitLines) {
  const int p = JQX_PRO_Create();
  EXPECT_EQ(JQX_PRO_AddWLine(p, Line(-10, 0, 10, 0, 1)), 0);
  EXPECT_EQ(JQX_PRO_AddWLine(p, Line(0, -5, 0, 5, 1)), 1);       // crossing
  EXPECT_EQ(JQX_PRO_AddWLine(p, Line(5, 0.005, 5, 8, 1)), 2);    // T-junction within 0.01
  EXPECT_EQ(JQX_PRO_GetnTqe(p, 0), 6);
  EXPECT_EQ(JQX_PRO_GetnTqs(p), 1);
  JqxElementValues e;
  ASSERT_EQ(JQX_PRO_GetResultTqe(p, 0, 1, &e), 0);  // second piece of the first line
  EXPECT_EQ(e.wallLine, 0);
  EXPECT_DOUBLE_EQ(e.ya, 0);
  EXPECT_DOUBLE_EQ(e.ye, 5);
  int list[8];
  EXPECT_EQ(JQX_PRO_GetTqeConn(p, 0, 1, 0, -1, list), 3);  // the crossing node
  EXPECT_EQ(JQX_PRO_GetTqeConn(p, 0, 1, 1, -1, nullptr), 2);
  EXPECT_EQ(JQX_PRO_GetTqeConn(p, 0, 1, 1, 0, list), 2);
  EXPECT_EQ(JQX_PRO_GetTqeConn(p, 0, 1, 1, 2, list), -1);
  // A separate plate is a second part.
  JQX_PRO_AddWLine(p, Line(30, 0, 40, 0, 1));
  EXPECT_EQ(JQX_PRO_GetnTqs(p), 2);
  JQX_PRO_Delete(p);
}

TEST(GeneratedShapes, IGroupsAndShapeRecord) {
  const int p = Ipe300();
  ASSERT_EQ(JQX_PRO_GetnTqe(p, 0), 5);
  const char* groups[] = {"HN_", "HN_", "HP_", "HP_", "V__"};
  char name[32];
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(JQX_PRO_GetWLineGroup(p, i, name), 0);
    EXPECT_STREQ(name, groups[i]);
  }
  JqxShapeValuesEx s;
  ASSERT_EQ(JQX_PRO_GetResultSqsEx(p, &s, 1), 0);
  EXPECT_EQ(s.base.shape, 0);
  EXPECT_EQ(s.base.thickWalled, 0);
  EXPECT_DOUBLE_EQ(s.base.d1, 27.86);
  EXPECT_DOUBLE_EQ(s.base.b2, 15);
  EXPECT_DOUBLE_EQ(s.rBottomRight, 1.5);
  // Lines added afterwards: no longer the generated shape.
  JQX_PRO_AddWLine(p, Line(-7.5, 20, 7.5, 20, 1));
  EXPECT_EQ(JQX_PRO_GetResultSqs(p, &s.base), -1);
  JQX_PRO_Delete(p);
}

TEST(GeneratedShapes, RefusedCodesAndDimensions) {
  const int p = JQX_PRO_Create();
  for (int code : {1, 7, -1, 10})
    EXPECT_EQ(JQX_PRO_GenerateProfile(p, code, 20, 1, 10, 1, 10, 1, 0), -1) << code;
  EXPECT_EQ(JQX_PRO_GenerateProfile(p, 0, 20, kNaN, 10, 1, 10, 1, 0), -1);
  EXPECT_EQ(JQX_PRO_GenerateProfile(p, 0, 20, 1, 10, -1, 10, 1, 0), -1);
  EXPECT_EQ(JQX_PRO_GenerateProfile(p, 8, 10, 5, 0, 0, 0, 0, 0), -1);  // no bore
  // Fillets larger than their room: the outstand (10 - 1)/2, half the web 20/2,
  // the stem, the angle's inner leg.
  EXPECT_EQ(JQX_PRO_GenerateProfile(p, 0, 20, 1, 10, 1, 10, 1, 4.5), 0);
  EXPECT_EQ(JQX_PRO_GenerateProfile(p, 0, 20, 1, 10, 1, 10, 1, 4.6), -1);
  EXPECT_EQ(JQX_PRO_GenerateProfile(p, 0, 8, 1, 30, 1, 30, 1, 4.1), -1);
  EXPECT_EQ(JQX_PRO_GenerateProfile(p, 2, 20, 1, 10, 1, 10, 1, 9.5), -1);
  EXPECT_EQ(JQX_PRO_GenerateProfile(p, 3, 3, 1, 20, 1, 0, 0, 3.5), -1);
  EXPECT_EQ(JQX_PRO_GenerateProfile(p, 5, 10, 1, 10, 1, 0, 0, 9.5), -1);
  EXPECT_EQ(JQX_PRO_GenerateProfile(p, 5, 10, 1, 10, 1, 0, 0, 9), 0);
  for (int code : {0, 2, 3, 4, 5, 6, 8, 9}) {
    EXPECT_EQ(JQX_PRO_GenerateProfile(p, code, 20, 1, 10, 1, code == 3 || code == 5 ? 0 : 10, 1, 0), 0) << code;
    EXPECT_EQ(JQX_PRO_Calculate(p), 1) << code;
    JqxDrawingPoint points[JQX_MAX_DRAWING_POINTS];
    int n = 0;
    EXPECT_EQ(JQX_PRO_GetDrawingPoints(p, points, &n), 0);
    EXPECT_GE(n, 4);
    EXPECT_EQ(points[0].newLoop, 1);
  }
  JQX_PRO_Delete(p);
}

TEST(Profiles, LazyRecalculationAfterMoveAndRotation) {
  const int p = Ipe300();
  JqxSectionValues v;
  ASSERT_EQ(JQX_PRO_GetResultTqs(p, 0, &v), 0);
  const double iy = v.Iy, iz = v.Iz;
  JQX_PRO_Move(p, 2, -1);
  JQX_PRO_Move(p, 1, 0);
  ASSERT_EQ(JQX_PRO_GetResultTqs(p, 0, &v), 0);
  EXPECT_NEAR(v.yS, 3, 1e-12);
  EXPECT_NEAR(v.zS, -1, 1e-12);
  JQX_PRO_Rotate(p, 45);
  JQX_PRO_Rotate(p, 90);  // absolute
  ASSERT_EQ(JQX_PRO_GetResultTqs(p, 0, &v), 0);
  EXPECT_NEAR(v.Iy, iz, 1e-6 * iy);
  EXPECT_NEAR(v.Iz, iy, 1e-6 * iy);
  EXPECT_NEAR(v.phi, std::numbers::pi / 2, 1e-9);  // the major axis now lies along z
  EXPECT_NEAR(v.I1, iy, 1e-6 * iy);
  JqxWallLine l;
  ASSERT_EQ(JQX_PRO_GetWLine(p, 2, &l), 0);
  EXPECT_DOUBLE_EQ(l.yA, 0);  // lines stay in input coordinates
  JQX_PRO_Delete(p);
}

// A calculated profile moves with its values: after a move its section
// values, element values and stresses are those of a profile whose lines
// were drawn at the moved place (a channel with a closed cell beside it, so
// that centroid, shear centre, warping and Bredt flows all take part).
TEST(Profiles, AMoveOfACalculatedProfileGivesTheValuesOfTheMovedLines) {
  const double dy = 7.25, dz = -3.5;
  auto build = [](double oy, double oz) {
    const int p = JQX_PRO_Create();
    JQX_PRO_Init(p, 0);
    const double pts[][4] = {{0, 0, 0, 30}, {0, 0, 12, 0}, {0, 30, 12, 30}, {12, 0, 20, 0},
                             {20, 0, 20, 10}, {20, 10, 12, 10}, {12, 10, 12, 0}};
    for (const auto& q : pts) JQX_PRO_AddWLine(p, Line(q[0] + oy, q[1] + oz, q[2] + oy, q[3] + oz, 0.8));
    return p;
  };
  const int moved = build(0, 0), drawn = build(dy, dz);
  JqxSectionValues before{}, after{}, expected{};
  ASSERT_EQ(JQX_PRO_GetResultTqs(moved, 0, &before), 0);  // calculated before the move
  ASSERT_EQ(JQX_PRO_Move(moved, dy, dz), 0);
  ASSERT_EQ(JQX_PRO_GetResultTqs(moved, 0, &after), 0);
  ASSERT_EQ(JQX_PRO_GetResultTqs(drawn, 0, &expected), 0);
  const double a[] = {after.yS, after.zS, after.yM, after.zM, after.A, after.It, after.ItBredt, after.Iy,
                      after.Iz, after.Iyz, after.Iw, after.Iww, after.I1, after.I2, after.phi,
                      after.yMin, after.yMax, after.zMin, after.zMax};
  const double e[] = {expected.yS, expected.zS, expected.yM, expected.zM, expected.A, expected.It,
                      expected.ItBredt, expected.Iy, expected.Iz, expected.Iyz, expected.Iw, expected.Iww,
                      expected.I1, expected.I2, expected.phi, expected.yMin, expected.yMax,
                      expected.zMin, expected.zMax};
  for (std::size_t k = 0; k < std::size(a); ++k) EXPECT_NEAR(a[k], e[k], 1e-9 * (1 + std::fabs(e[k]))) << k;
  EXPECT_NEAR(after.yS, before.yS + dy, 1e-12);
  const int n = JQX_PRO_GetnTqe(moved, 0);
  ASSERT_EQ(n, JQX_PRO_GetnTqe(drawn, 0));
  const double forces[8] = {-100, 20, -8, 3, 15, -12, 2, 1};
  for (int i = 0; i < n; ++i) {
    JqxElementValues m{}, d{};
    ASSERT_EQ(JQX_PRO_GetResultTqe(moved, 0, i, &m), 0);
    ASSERT_EQ(JQX_PRO_GetResultTqe(drawn, 0, i, &d), 0);
    EXPECT_EQ(m.nodeA, d.nodeA);
    EXPECT_EQ(m.nodeB, d.nodeB);
    EXPECT_NEAR(m.ya, d.ya, 1e-12);
    EXPECT_NEAR(m.ze, d.ze, 1e-12);
    EXPECT_NEAR(m.wa, d.wa, 1e-9 * (1 + std::fabs(d.wa)));
    for (int fibre : {-1, 0, 1})
      for (double xl : {0.0, 0.3, 1.0}) {
        double sm[2] = {}, sd[2] = {};
        ASSERT_EQ(JQX_PRO_GetSpan(moved, 0, i, fibre, xl, sm, forces), 1);
        ASSERT_EQ(JQX_PRO_GetSpan(drawn, 0, i, fibre, xl, sd, forces), 1);
        EXPECT_NEAR(sm[0], sd[0], 1e-9 * (1 + std::fabs(sd[0])));
        EXPECT_NEAR(sm[1], sd[1], 1e-9 * (1 + std::fabs(sd[1])));
      }
  }
  JQX_PRO_Delete(moved);
  JQX_PRO_Delete(drawn);
}

TEST(Profiles, FailureHook) {
  JQX_TEST_FailNext(JQX_FAIL_CREATE | JQX_FAIL_CALCULATE);
  EXPECT_EQ(JQX_PRO_Create(), -1);
  const int p = Ipe300();
  EXPECT_EQ(JQX_PRO_Calculate(p), 0);
  EXPECT_EQ(JQX_PRO_Calculate(p), 1);  // once only
  JQX_TEST_FailNext(JQX_FAIL_INIT);
  EXPECT_EQ(JQX_PRO_Init(p, 0), -1);
  EXPECT_EQ(JQX_PRO_Init(p, 0), 0);
  EXPECT_EQ(JQX_PRO_Calculate(p), 0);  // empty
  JQX_PRO_Delete(p);
}

TEST(BadInput, WallLinesAreChecked) {
  const int p = JQX_PRO_Create();
  EXPECT_EQ(JQX_PRO_AddWLine(p, Line(0, 0, 10, 0, 1, 2)), -1);
  EXPECT_EQ(JQX_PRO_AddWLine(p, Line(0, 0, 0.001, 0, 1)), -1);
  EXPECT_EQ(JQX_PRO_AddWLine(p, Line(0, kNaN, 10, 0, 1)), -1);
  EXPECT_EQ(JQX_PRO_AddWLine(p, Line(0, 0, INFINITY, 0, 1)), -1);
  EXPECT_EQ(JQX_PRO_AddWLine(p, Line(0, 0, 10, 0, -1)), -1);
  EXPECT_EQ(JQX_PRO_GetnWLine(p), 0);
  EXPECT_EQ(JQX_PRO_AddWLine(p, Line(0, 0, 10, 0, 0)), 0);  // zero thickness accepted
  EXPECT_EQ(JQX_PRO_Calculate(p), 0);                         // but nothing to calculate
  JqxSectionValues v;
  EXPECT_EQ(JQX_PRO_GetResultTqs(p, 0, &v), -1);
  EXPECT_EQ(JQX_PRO_SetWLineGroup(p, 0, "0123456789012345678901234567890"), 0);
  EXPECT_EQ(JQX_PRO_SetWLineGroup(p, 0, "01234567890123456789012345678901"), -1);
  EXPECT_EQ(JQX_PRO_SetWLineGroup(p, 1, "HN_"), -1);
  EXPECT_EQ(JQX_PRO_Rotate(p, kNaN), -1);
  EXPECT_EQ(JQX_PRO_Move(p, 0, INFINITY), -1);
  JQX_PRO_Delete(p);
}

// Lines whose own values (length, area t·l, second moments t·l³/12 and
// A·r² about the origin) leave double range are refused like non-finite
// ones; a line of ordinary size beside them is taken.
TEST(BadInput, WallLinesBeyondDoubleRangeAreRefused) {
  struct Case {
    const char* what;
    JqxWallLine line;
    int expected;
  };
  const Case cases[] = {
      {"thickness 1e308 cm", Line(0, 0, 10, 0, 1e308), -1},
      {"thickness 1e200 cm (t³ overflows)", Line(0, 0, 10, 0, 1e200), -1},
      {"ends 2e308 apart", Line(-1e308, 0, 1e308, 0, 1), -1},
      {"length 1e160 cm (l³ overflows)", Line(0, 0, 1e160, 0, 1), -1},
      {"at 1e160 cm from the origin", Line(1e160, 0, 1e160 + 1e145, 0, 1), -1},
      {"ordinary plate", Line(0, 0, 10, 0, 1), 0},
  };
  for (const Case& c : cases) {
    const int p = JQX_PRO_Create();
    EXPECT_EQ(JQX_PRO_AddWLine(p, c.line), c.expected) << c.what;
    EXPECT_EQ(JQX_PRO_GetnWLine(p), c.expected == 0 ? 1 : 0) << c.what;
    JQX_PRO_Delete(p);
  }
}

// Moves add up and a rotation turns: one that would carry a coordinate
// beyond double range is refused and leaves the profile as it was, so that
// the drawing never holds a non-finite point.
TEST(BadInput, MovesAndRotationsBeyondDoubleRangeAreRefused) {
  const int p = JQX_PRO_Create();
  ASSERT_EQ(JQX_PRO_AddWLine(p, Line(0, 0, 10, 0, 1)), 0);
  ASSERT_EQ(JQX_PRO_Move(p, 1e10, 0), 0);
  EXPECT_EQ(JQX_PRO_Move(p, 1e308, 0), -1);  // A·r² about the origin overflows
  EXPECT_EQ(JQX_PRO_Move(p, 1e150, 0), -1);  // the plate's ends fall together
  ASSERT_EQ(JQX_PRO_Move(p, -1e10, 0), 0);
  const int q = JQX_PRO_Create();
  ASSERT_EQ(JQX_PRO_GenerateProfile(q, 0, 27.86, 0.71, 15, 1.07, 15, 1.07, 1.5), 0);
  ASSERT_EQ(JQX_PRO_Move(q, 1e10, 0), 0);
  EXPECT_EQ(JQX_PRO_Move(q, 1e308, 0), -1);
  EXPECT_EQ(JQX_PRO_Move(q, 1e308, 0), -1);
  ASSERT_EQ(JQX_PRO_Move(q, -1e10, 1.0), 0);
  const int r = JQX_PRO_Create();
  ASSERT_EQ(JQX_PRO_AddWLine(r, Line(1.3e308, 1.3e308, 1.2e308, 1.3e308, 0)), 0);
  EXPECT_EQ(JQX_PRO_Rotate(r, 45), -1);  // z of the turned start: 1.84e308
  EXPECT_EQ(JQX_PRO_Rotate(r, 180), 0);
  for (int h : {p, q, r}) {
    JqxDrawingPoint points[JQX_MAX_DRAWING_POINTS];
    int n = -1;
    JQX_PRO_GetDrawingPoints(h, points, &n);
    ASSERT_GT(n, 0);
    for (int k = 0; k < n; ++k) {
      EXPECT_TRUE(std::isfinite(points[k].y) && std::isfinite(points[k].z)) << h << " " << k;
    }
  }
  // Only the moves that were taken count: the centroid lies at (0, 1).
  JqxSectionValues v;
  ASSERT_EQ(JQX_PRO_GetResultTqs(q, 0, &v), 0);
  EXPECT_NEAR(v.yS, 0.0, 1e-9);
  EXPECT_NEAR(v.zS, 1.0, 1e-9);
  for (int h : {p, q, r}) JQX_PRO_Delete(h);
}

TEST(BadInput, UnknownAndDeletedHandles) {
  const int deleted = Ipe300();
  EXPECT_EQ(JQX_PRO_Delete(deleted), 0);
  EXPECT_EQ(JQX_PRO_Delete(deleted), -1);
  const double f[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  for (int h : {deleted, 0, -1, 999999}) {
    JqxSectionValues sv;
    JqxElementValues ev;
    JqxShapeValues shv;
    JqxWallLine wl{};
    JqxDrawingPoint dp[JQX_MAX_DRAWING_POINTS];
    double out[2] = {7, 7};
    int n = 0;
    char name[32];
    EXPECT_EQ(JQX_PRO_Init(h, 0), -1);
    EXPECT_EQ(JQX_PRO_Calculate(h), 0);
    EXPECT_EQ(JQX_PRO_GenerateProfile(h, 0, 20, 1, 10, 1, 10, 1, 0), -1);
    EXPECT_EQ(JQX_PRO_AddWLine(h, Line(0, 0, 1, 0, 1)), -1);
    EXPECT_EQ(JQX_PRO_GetWLine(h, 0, &wl), -1);
    EXPECT_EQ(JQX_PRO_GetnWLine(h), -1);
    EXPECT_EQ(JQX_PRO_Rotate(h, 1), -1);
    EXPECT_EQ(JQX_PRO_Move(h, 1, 1), -1);
    EXPECT_EQ(JQX_PRO_SetCalcType(h, -1, 0, 0), -1);
    EXPECT_EQ(JQX_PRO_GetnTqs(h), -1);
    EXPECT_EQ(JQX_PRO_GetnTqe(h, 0), -1);
    EXPECT_EQ(JQX_PRO_GetResultTqe(h, 0, 0, &ev), -1);
    EXPECT_EQ(JQX_PRO_GetTqeConn(h, 0, 0, 0, -1, nullptr), -1);
    EXPECT_EQ(JQX_PRO_GetResultTqs(h, 0, &sv), -1);
    EXPECT_EQ(JQX_PRO_GetResultSqs(h, &shv), -1);
    EXPECT_EQ(JQX_PRO_GetWLineGroup(h, 0, name), -1);
    EXPECT_EQ(JQX_PRO_GetSpan(h, 0, 0, 0, 0.5, out, f), 0);
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(JQX_PRO_GetDrawingPoints(h, dp, &n), -1);
    EXPECT_LT(JQX_TSV_Utilization(h, 0, 23.5, f), 0);
    EXPECT_EQ(JQX_DB_Close(h), -1);
    EXPECT_EQ(JQX_DB_GetProject(h, "\\IPE\\IPE 300", h), -1);
    EXPECT_EQ(JqxExtGetShapeCode(h, &n), -1);
    EXPECT_EQ(JqxExtGetSectionValues(h, &sv), -1);
    JqxExtGroupData top, bottom;
    EXPECT_EQ(JqxExtGetGroupData(h, &top, &bottom), -1);
    const JqxExtForces steel{1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_LT(JqxExtTSVUtilization(h, 235, &steel), 0);
    JqxElementValues stale{};
    stale.profile = h;
    JqxExtPoint point{};
    EXPECT_EQ(JqxExtStressAtPoint(sv, stale, 0, 0.5, &point), -1);
  }
}

// Lines of overflowing size beside an ordinary one: either the profile is
// degenerate or every value it reports is a number (found by fuzzing: an
// extreme fibre at infinity once passed as calculated).
TEST(BadInput, OverflowingLinesNeverGiveValuesThatAreNoNumbers) {
  for (double big : {1e103, 1e160, 1e231, 1e300}) {
    for (double thick : {3.0, 1e100, 1e235}) {
      const int p = JQX_PRO_Create();
      JQX_PRO_AddWLine(p, Line(0, 0, -big, -big, thick));
      JQX_PRO_AddWLine(p, Line(1e-300, 0, big, 1e-300, thick));
      JQX_PRO_AddWLine(p, Line(0, 20, 0.8, 0.8, 6e-5));
      if (JQX_PRO_Calculate(p) == 1) {
        JqxSectionValues v;
        ASSERT_EQ(JQX_PRO_GetResultTqs(p, 0, &v), 0);
        const double* all = &v.yMin;
        for (size_t i = 0; i < sizeof(v) / sizeof(double); ++i) EXPECT_TRUE(std::isfinite(all[i])) << big << " " << i;
        const double f[8] = {10, 5, 5, 1, 3, 3, 1, 1};
        EXPECT_FALSE(std::isnan(JQX_TSV_Utilization(p, 0, 23.5, f)));
      }
      JQX_PRO_Delete(p);
    }
  }
}

TEST(BadInput, StressPointsOutOfRange) {
  const int p = Ipe300();
  const double f[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  const double nan[8] = {kNaN, 0, 0, 0, 0, 0, 0, 0};
  double out[2];
  EXPECT_EQ(JQX_PRO_GetSpan(p, 0, 5, 0, 0.5, out, f), 0);
  EXPECT_EQ(JQX_PRO_GetSpan(p, 0, -1, 0, 0.5, out, f), 0);
  EXPECT_EQ(JQX_PRO_GetSpan(p, 0, 0, 2, 0.5, out, f), 0);
  EXPECT_EQ(JQX_PRO_GetSpan(p, 0, 0, 0, 1.5, out, f), 0);
  EXPECT_EQ(JQX_PRO_GetSpan(p, 0, 0, 0, kNaN, out, f), 0);
  EXPECT_EQ(JQX_PRO_GetSpan(p, 1, 0, 0, 0.5, out, f), 0);
  EXPECT_EQ(JQX_PRO_GetSpan(p, 0, 0, 0, 0.5, nullptr, f), 0);
  EXPECT_EQ(JQX_PRO_GetSpan(p, 0, 0, 0, 0.5, out, nullptr), 0);
  EXPECT_EQ(JQX_PRO_GetSpan(p, 0, 0, 0, 0.5, out, nan), 0);
  EXPECT_LT(JQX_TSV_Utilization(p, 0, kNaN, f), 0);
  EXPECT_LT(JQX_TSV_Utilization(p, 0, 23.5, nan), 0);
  JQX_PRO_Delete(p);
}

TEST(Databases, InMemoryFileRoundTrip) {
  const std::string path = testing::TempDir() + "jqx_round_trip.jqz";
  std::remove(path.c_str());
  const int db = JQX_DB_Open("", 1);
  ASSERT_GT(db, 0);
  EXPECT_EQ(JQX_DB_Save(db, nullptr), -1);  // in memory: no file of its own
  const int p = Ipe300();
  EXPECT_EQ(JQX_DB_AddProject(db, "\\Hubvane\\A", p), -1);  // no such folder
  EXPECT_EQ(JQX_DB_MakeFolder(db, "\\Hubvane"), 0);
  EXPECT_EQ(JQX_DB_MakeFolder(db, "Hubvane"), 0);
  EXPECT_EQ(JQX_DB_AddProject(db, "\\Hubvane\\A", p), 0);
  // Lines with a group, rotated and moved: stored as they are.
  const int q = JQX_PRO_Create();
  JQX_PRO_AddWLine(q, Line(0, 0, 10, 0, 1));
  JQX_PRO_AddWLine(q, Line(0, 0, 0, 10, 1, 0));
  JQX_PRO_SetWLineGroup(q, 1, "VN_\xE4");
  JQX_PRO_Rotate(q, 30);
  JQX_PRO_Move(q, 1, 2);
  EXPECT_EQ(JQX_DB_AddProject(db, "\\Hubvane\\A", q), 0);  // replaces
  EXPECT_EQ(JQX_DB_AddProject(db, "\\B", p), 0);           // root folder
  ASSERT_EQ(JQX_DB_Save(db, path.c_str()), 0);
  JQX_DB_Close(db);

  const int file = JQX_DB_Open(path.c_str(), 0);
  ASSERT_GT(file, 0);
  const int r = JQX_PRO_Create();
  ASSERT_EQ(JQX_DB_GetProject(file, "hubvane\\a", r), 0);
  EXPECT_EQ(JQX_PRO_GetnWLine(r), 2);
  char name[32];
  ASSERT_EQ(JQX_PRO_GetWLineGroup(r, 1, name), 0);
  EXPECT_STREQ(name, "VN_\xE4");
  JqxSectionValues a, b;
  JQX_PRO_GetResultTqs(q, 0, &a);
  JQX_PRO_GetResultTqs(r, 0, &b);
  EXPECT_DOUBLE_EQ(a.yS, b.yS);
  EXPECT_DOUBLE_EQ(a.Iyz, b.Iyz);
  EXPECT_EQ(JQX_DB_DeleteProject(file, "\\Hubvane\\A"), 0);
  EXPECT_EQ(JQX_DB_DeleteProject(file, "\\Hubvane\\A"), -1);
  EXPECT_EQ(JQX_DB_GetProject(file, "\\Hubvane\\A", r), -1);
  EXPECT_EQ(JQX_PRO_GetnWLine(r), 2);  // a failed load leaves the profile alone
  EXPECT_EQ(JQX_DB_Save(file, nullptr), 0);  // back where it came from
  JQX_DB_Close(file);
  const int again = JQX_DB_Open(path.c_str(), 0);
  EXPECT_EQ(JQX_DB_GetProject(again, "\\Hubvane\\A", r), -1);
  EXPECT_EQ(JQX_DB_GetProject(again, "B", r), 0);
  JQX_DB_Close(again);
  for (int h : {p, q, r}) JQX_PRO_Delete(h);
  std::remove(path.c_str());
}

TEST(Databases, RefusesWhatIsNoDatabase) {
  EXPECT_EQ(JQX_DB_Open("/nonexistent/x.jqz", 0), -1);
  EXPECT_EQ(JQX_DB_Open("", 0), -1);
  EXPECT_EQ(JQX_DB_Open("x", 1), -1);
  EXPECT_EQ(JQX_DB_Open(nullptr, 1), -1);
  const std::string path = testing::TempDir() + "jqx_not_a_db.jqz";
  std::ofstream(path) << "not a database";
  EXPECT_EQ(JQX_DB_Open(path.c_str(), 0), -1);
  std::remove(path.c_str());
}

// A FIFO is no database: refused at once, for opening and saving, never
// waited on for a writer; so is a database with a FIFO under its journal's
// name, which SQLite would open.  A call that waits anyway is let go by
// opening the FIFO's other end, and fails the test.
TEST(Databases, AFifoIsRefusedWithoutWaiting) {
  const platform::testing_support::TempFolder folder;
  const std::string fifo = (folder.path() / "fifo.jqz").string();
  const std::string database = (folder.path() / "profiles.jqz").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int db = JQX_DB_Open("", 1);
  ASSERT_EQ(JQX_DB_Save(db, database.c_str()), 0);
  ASSERT_EQ(::mkfifo((database + "-journal").c_str(), 0600), 0);
  for (const auto& [path, pipe] : {std::pair{fifo, fifo}, std::pair{database, database + "-journal"}}) {
    for (const bool save : {false, true}) {
      SCOPED_TRACE(testing::Message() << (save ? "JQX_DB_Save " : "JQX_DB_Open ") << path);
      auto result = std::async(std::launch::async, [&, &path = path] {
        return save ? JQX_DB_Save(db, path.c_str()) : JQX_DB_Open(path.c_str(), 0);
      });
      if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "waited on the FIFO";
        const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
      }
      EXPECT_EQ(result.get(), -1);
    }
  }
  JQX_DB_Close(db);
}

// A drive root of the test's own with the folder Q:\Quarvel, and a new
// database holding the project A with an IPE 300.
class DatabasesOnADrive : public ::testing::Test {
 protected:
  DatabasesOnADrive() {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ + "/Q/Quarvel");
    if (const char* old = std::getenv("ZQ_DRIVE_ROOT")) old_root_ = old;
    ::setenv("ZQ_DRIVE_ROOT", root_.c_str(), 1);
    EXPECT_EQ(JQX_DB_AddProject(db_, "\\A", p_), 0);
  }
  ~DatabasesOnADrive() override {
    JQX_DB_Close(db_);
    JQX_PRO_Delete(p_);
    if (old_root_) {
      ::setenv("ZQ_DRIVE_ROOT", old_root_->c_str(), 1);
    } else {
      ::unsetenv("ZQ_DRIVE_ROOT");
    }
    std::filesystem::remove_all(root_);
  }

  // Tests run side by side: a root of each test's own.
  const std::string root_ =
      testing::TempDir() + "jqx_drive_root_" + testing::UnitTest::GetInstance()->current_test_info()->name();
  std::optional<std::string> old_root_;
  const int db_ = JQX_DB_Open("", 1);
  const int p_ = Ipe300();
};

// A host's drive path ("Q:\\...") lies below the drive root, as the
// documents' do; without a drive root it has no place here.
TEST_F(DatabasesOnADrive, DrivePathsLieBelowTheDriveRoot) {
  EXPECT_EQ(JQX_DB_Save(db_, "q:\\Quarvel\\profiles.jqz"), 0);
  EXPECT_TRUE(std::filesystem::exists(root_ + "/Q/Quarvel/profiles.jqz"));
  // Reads forgive letter case, as the platform does.
  const int again = JQX_DB_Open("Q:\\QUARVEL\\Profiles.JQZ", 0);
  EXPECT_GT(again, 0);
  EXPECT_EQ(JQX_DB_GetProject(again, "A", p_), 0);
  JQX_DB_Close(again);
  ::unsetenv("ZQ_DRIVE_ROOT");
  EXPECT_EQ(JQX_DB_Open("Q:\\Quarvel\\profiles.jqz", 0), -1);
  const int unsaved = JQX_DB_Open("", 1);
  EXPECT_EQ(JQX_DB_Save(unsaved, "Q:\\Quarvel\\other.jqz"), -1);
  JQX_DB_Close(unsaved);
}

// ".." of a drive path stays inside the drive, for saves and opens alike; a
// path from the root of the current drive, of a share or of a device ("//x"
// too) has no place here, even where this machine has the file.
TEST_F(DatabasesOnADrive, DotsStayInsideTheDriveAndOtherRootsHaveNoPlace) {
  EXPECT_EQ(JQX_DB_Save(db_, "Q:\\..\\..\\Quarvel\\profiles.jqz"), 0);
  EXPECT_TRUE(std::filesystem::exists(root_ + "/Q/Quarvel/profiles.jqz"));
  const int again = JQX_DB_Open("Q:\\Quarvel\\..\\..\\..\\Quarvel\\profiles.jqz", 0);
  EXPECT_GT(again, 0);
  JQX_DB_Close(again);
  const std::string native = root_ + "/native.jqz";
  EXPECT_EQ(JQX_DB_Save(db_, native.c_str()), 0);
  for (const std::string& other_root : platform::testing_support::OtherRootNames(native)) {
    EXPECT_EQ(JQX_DB_Open(other_root.c_str(), 0), -1) << other_root;
    EXPECT_EQ(JQX_DB_Save(db_, (other_root + ".new").c_str()), -1) << other_root;
  }
  EXPECT_FALSE(std::filesystem::exists(native + ".new"));
}

// A read-only database file (root may open it for writing all the same) is
// not saved over, under its name or in place: -1, and the file stays as it
// was.  Any other file takes the save.
TEST_F(DatabasesOnADrive, AReadOnlyFileIsNotSavedOver) {
  using platform::testing_support::StateOf;
  const std::string path = root_ + "/Q/Quarvel/profiles.jqz";
  for (const platform::testing_support::ModeCase& m : platform::testing_support::kReadOnlyModes) {
    SCOPED_TRACE(testing::Message() << std::oct << m.mode);
    const int old = JQX_DB_Open("", 1);
    ASSERT_EQ(JQX_DB_AddProject(old, "\\Old", p_), 0);
    ASSERT_EQ(JQX_DB_Save(old, path.c_str()), 0);
    JQX_DB_Close(old);
    const int opened = JQX_DB_Open("Q:\\Quarvel\\profiles.jqz", 0);
    ASSERT_GT(opened, 0);
    ASSERT_EQ(JQX_DB_AddProject(opened, "\\InPlace", p_), 0);
    ASSERT_EQ(::chmod(path.c_str(), m.mode), 0);
    const auto before = StateOf(path);
    EXPECT_EQ(JQX_DB_Save(opened, nullptr), m.read_only ? -1 : 0);
    EXPECT_EQ(JQX_DB_Save(db_, "Q:\\Quarvel\\profiles.jqz"), m.read_only ? -1 : 0);
    JQX_DB_Close(opened);
    if (m.read_only) {
      EXPECT_EQ(StateOf(path), before);
    } else {
      EXPECT_EQ(StateOf(path).mode, m.mode);
      ASSERT_EQ(::chmod(path.c_str(), 0600), 0);  // readable without root
      const int saved = JQX_DB_Open(path.c_str(), 0);
      EXPECT_EQ(JQX_DB_GetProject(saved, "A", p_), 0);
      JQX_DB_Close(saved);
    }
    std::filesystem::remove(path);
  }
}

// A save writes where a document save would: through at most 40 links, into
// a regular file (SQLite alone follows up to 100 and opens a device).  What
// is refused stays as it was, and no journal is left beside the link or what
// it names.
TEST(Databases, SavesFollowAtMost40LinksAndWriteOnlyARegularFile) {
  using platform::testing_support::LinkedSave;
  using platform::testing_support::Names;
  const platform::testing_support::TempFolder folder;
  const std::string target = (folder.path() / "target.jqz").string();
  const int empty = JQX_DB_Open("", 1);
  const int db = JQX_DB_Open("", 1);
  const int p = Ipe300();
  ASSERT_EQ(JQX_DB_AddProject(db, "\\A", p), 0);
  ASSERT_EQ(JQX_DB_Save(empty, target.c_str()), 0);
  const std::vector<LinkedSave> cases = platform::testing_support::LinkedSaves(folder.path(), "target.jqz");
  ASSERT_FALSE(cases.empty());
  const std::set<std::string> names = Names(folder.path());
  const std::set<std::string> devices = platform::testing_support::BesideTheNullDevice();
  for (const LinkedSave& c : cases) {
    SCOPED_TRACE(c.saved.filename().string());
    ASSERT_EQ(JQX_DB_Save(empty, target.c_str()), 0);
    EXPECT_EQ(JQX_DB_Save(db, c.saved.c_str()), c.written ? 0 : -1);
    const int saved = JQX_DB_Open(target.c_str(), 0);
    EXPECT_EQ(JQX_DB_GetProject(saved, "A", p), c.written ? 0 : -1);
    JQX_DB_Close(saved);
    EXPECT_EQ(Names(folder.path()), names);
  }
  EXPECT_EQ(platform::testing_support::BesideTheNullDevice(), devices);
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  for (int h : {empty, db}) JQX_DB_Close(h);
  JQX_PRO_Delete(p);
}

// A user other than root saves no database over a file he may not write,
// as the platform would not (the user nobody, in a child; the folder open to
// all); one he may write takes the save and stays its owner's.
TEST(Databases, AUserSavesOnlyOverAFileHeMayWrite) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
  using platform::testing_support::StateOf;
  const int db = JQX_DB_Open("", 1);
  const int p = Ipe300();
  ASSERT_EQ(JQX_DB_AddProject(db, "\\A", p), 0);
  for (const auto& [mode, saved] : {std::pair{0644u, false}, std::pair{0666u, true}}) {
    SCOPED_TRACE(testing::Message() << "root's file " << std::oct << mode);
    const platform::testing_support::TempFolder folder;
    const std::string path = (folder.path() / "profiles.jqz").string();
    const int empty = JQX_DB_Open("", 1);
    ASSERT_EQ(JQX_DB_Save(empty, path.c_str()), 0);
    JQX_DB_Close(empty);
    ASSERT_TRUE(platform::testing_support::Own(path, 0, 0, mode));
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
    const auto before = StateOf(path);
    EXPECT_EQ(platform::testing_support::AsOtherUser([&] { return JQX_DB_Save(db, path.c_str()) == 0; }), saved);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, 0u);  // written in place: still root's file
    if (saved) {
      const int again = JQX_DB_Open(path.c_str(), 0);
      EXPECT_EQ(JQX_DB_GetProject(again, "A", p), 0);
      JQX_DB_Close(again);
    } else {
      EXPECT_EQ(StateOf(path), before);
    }
    EXPECT_EQ(platform::testing_support::Names(folder.path()), std::set<std::string>{"profiles.jqz"});
  }
  JQX_DB_Close(db);
  JQX_PRO_Delete(p);
}

// A save writes the file in place as one SQLite transaction: a reader in
// the middle of a read of the database in write-ahead mode goes on reading
// the old one whole while the save goes through, the next read finds the
// new one, and the file stays the same file.
TEST(Databases, ASaveIsOneTransactionOfTheFile) {
  const platform::testing_support::TempFolder folder;
  const std::string path = (folder.path() / "profiles.jqz").string();
  const int empty = JQX_DB_Open("", 1);
  ASSERT_EQ(JQX_DB_Save(empty, path.c_str()), 0);
  struct stat old_state {};
  ASSERT_EQ(::stat(path.c_str(), &old_state), 0);
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &reader), SQLITE_OK);
  auto count = [&] {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(reader, "SELECT count(*) FROM projects", -1, &s, nullptr);
    const int n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    return n;
  };
  ASSERT_EQ(sqlite3_exec(reader, "PRAGMA journal_mode = WAL; BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(count(), 0);
  const int db = JQX_DB_Open("", 1);
  const int p = Ipe300();
  ASSERT_EQ(JQX_DB_AddProject(db, "\\A", p), 0);
  ASSERT_EQ(JQX_DB_Save(db, path.c_str()), 0);
  EXPECT_EQ(count(), 0);
  ASSERT_EQ(sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(count(), 1);
  sqlite3_close(reader);
  struct stat now {};
  ASSERT_EQ(::stat(path.c_str(), &now), 0);
  EXPECT_EQ(now.st_ino, old_state.st_ino);
  const int saved = JQX_DB_Open(path.c_str(), 0);
  EXPECT_EQ(JQX_DB_GetProject(saved, "A", p), 0);
  EXPECT_EQ(platform::testing_support::Names(folder.path()), std::set<std::string>{"profiles.jqz"});
  for (int h : {empty, db, saved}) JQX_DB_Close(h);
  JQX_PRO_Delete(p);
}

// A file under the name that SQLite does not read as a database stays as
// it is, also one that begins with SQLite's header; an empty one is a
// database not yet written and takes the save.
TEST(Databases, ASaveLeavesAFileOfOtherDataAlone) {
  const platform::testing_support::TempFolder folder;
  const int db = JQX_DB_Open("", 1);
  const int p = Ipe300();
  ASSERT_EQ(JQX_DB_AddProject(db, "\\A", p), 0);
  for (const auto& [content, saved] : {std::pair{std::string("notes, not a database\n"), false},
                                       std::pair{std::string("SQLite format"), false},
                                       std::pair{std::string("SQLite format 3", 16) + std::string(4096, 'x'), false},
                                       std::pair{std::string(), true}}) {
    SCOPED_TRACE(content);
    const std::string path = (folder.path() / "profiles.jqz").string();
    std::ofstream(path, std::ios::binary) << content;
    EXPECT_EQ(JQX_DB_Save(db, path.c_str()), saved ? 0 : -1);
    std::ifstream in(path, std::ios::binary);
    const std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(now == content, !saved);
    EXPECT_EQ(platform::testing_support::Names(folder.path()), std::set<std::string>{"profiles.jqz"});
  }
  JQX_DB_Close(db);
  JQX_PRO_Delete(p);
}

// A database another program switched to write-ahead journaling still opens
// and reads as before.
TEST(Databases, OpensAFileInWriteAheadMode) {
  const std::string path = testing::TempDir() + "jqx_wal.jqz";
  std::remove(path.c_str());
  const int db = JQX_DB_Open("", 1);
  const int p = Ipe300();
  ASSERT_EQ(JQX_DB_AddProject(db, "\\A", p), 0);
  ASSERT_EQ(JQX_DB_Save(db, path.c_str()), 0);
  JQX_DB_Close(db);
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(raw, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(raw);
  const int file = JQX_DB_Open(path.c_str(), 0);
  ASSERT_GT(file, 0);
  const int q = JQX_PRO_Create();
  EXPECT_EQ(JQX_DB_GetProject(file, "A", q), 0);
  JqxSectionValues a, b;
  JQX_PRO_GetResultTqs(p, 0, &a);
  JQX_PRO_GetResultTqs(q, 0, &b);
  EXPECT_DOUBLE_EQ(a.A, b.A);
  JQX_DB_Close(file);
  for (int h : {p, q}) JQX_PRO_Delete(h);
  for (const char* suffix : {"", "-wal", "-shm"}) std::remove((path + suffix).c_str());
}

// A database file altered outside the library: a wall-line kind beyond
// 0/1 and a rotation or move that is no finite number are refused on
// loading, not cut down or carried into the profile.
TEST(Databases, RefusesAlteredProjects) {
  const std::string path = testing::TempDir() + "jqx_altered.jqz";
  std::remove(path.c_str());
  const int db = JQX_DB_Open("", 1);
  const int p = JQX_PRO_Create();
  JQX_PRO_AddWLine(p, Line(0, 0, 10, 0, 1));
  JQX_PRO_AddWLine(p, Line(0, 0, 0, 10, 1));
  for (const char* name : {"\\K", "\\R", "\\M", "\\Good"}) ASSERT_EQ(JQX_DB_AddProject(db, name, p), 0);
  ASSERT_EQ(JQX_DB_Save(db, path.c_str()), 0);
  JQX_DB_Close(db);
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
  // Keys are stored as blobs: "\\K" is X'5C4B'.
  ASSERT_EQ(sqlite3_exec(raw,
                         "UPDATE lines SET kind = 257 WHERE project = X'5C4B' AND idx = 1;"
                         "UPDATE projects SET rotation = 1e999 WHERE key = X'5C52';"
                         "UPDATE projects SET dz = -1e999 WHERE key = X'5C4D';",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(raw);
  const int file = JQX_DB_Open(path.c_str(), 0);
  ASSERT_GT(file, 0);
  const int q = JQX_PRO_Create();
  for (const char* name : {"K", "R", "M"}) EXPECT_EQ(JQX_DB_GetProject(file, name, q), -1) << name;
  EXPECT_EQ(JQX_PRO_GetnWLine(q), 0);
  EXPECT_EQ(JQX_DB_GetProject(file, "Good", q), 0);
  EXPECT_EQ(JQX_PRO_GetnWLine(q), 2);
  JQX_DB_Close(file);
  JQX_PRO_Delete(p);
  JQX_PRO_Delete(q);
  std::remove(path.c_str());
}

TEST(NarrowBuild, GroupDataShapeCodeAndStresses) {
  const int p = Ipe300();
  JqxExtGroupData top, bottom;
  ASSERT_EQ(JqxExtGetGroupData(p, &top, &bottom), 0);
  EXPECT_EQ(top.nPlates, 1);
  EXPECT_DOUBLE_EQ(top.tSum, 1.07);
  int code = 0;
  EXPECT_EQ(JqxExtGetShapeCode(p, &code), 136);
  JqxSectionValues sv;
  JqxElementValues ev;
  ASSERT_EQ(JqxExtGetSectionValues(p, &sv), 0);
  ASSERT_EQ(JQX_PRO_GetResultTqe(p, 0, 4, &ev), 0);
  JqxExtPoint point;
  ASSERT_EQ(JqxExtStressAtPoint(sv, ev, 0, 0.5, &point), 0);
  // Same stress as JQX_PRO_GetSpan, in N/mm² and the steel force order.
  const JqxExtForces steel{10, 2, 30, 1, 40, 5, 0.5, 0.2};
  const double ours[8] = {10, 40, 5, 0.2, 2, 30, 1, 0.5};
  double a[2], b[2];
  ASSERT_EQ(JqxExtGetSpan(1, &sv, &ev, a, &point, &steel), 1);
  ASSERT_EQ(JQX_PRO_GetSpan(p, 0, 4, 0, 0.5, b, ours), 1);
  EXPECT_NEAR(a[0], 10 * b[0], 1e-9);
  EXPECT_NEAR(a[1], 10 * b[1], 1e-9);
  JQX_PRO_Move(p, 1, 0);  // the records are stale now
  EXPECT_EQ(JqxExtStressAtPoint(sv, ev, 0, 0.5, &point), 0);  // moving keeps A and Iy
  JQX_PRO_Delete(p);
}

// The narrow build's utilisation: N/mm² and the steel order N, Vy, Vz, Mx,
// My, Mz, Mxs, Mw; bad input negative as in the wide call.
TEST(NarrowBuild, PlasticUtilisationInTheSteelOrder) {
  const int p = Ipe300();
  const JqxExtForces steel{100, 20, 80, 0.5, 60, 8, 0.3, 0.2};
  const double ours[8] = {100, 60, 8, 0.2, 20, 80, 0.5, 0.3};
  const double u = JQX_TSV_Utilization(p, 0, 23.5, ours);
  EXPECT_GT(u, 0.1);
  EXPECT_DOUBLE_EQ(JqxExtTSVUtilization(p, 235, &steel), u);
  EXPECT_LT(JqxExtTSVUtilization(p, 0, &steel), 0);
  EXPECT_LT(JqxExtTSVUtilization(p, 235, nullptr), 0);
  JQX_PRO_Delete(p);
  EXPECT_LT(JqxExtTSVUtilization(p, 235, &steel), 0);
}

TEST(PlasticInput, RolledISection) {
  jqx::Profile profile;
  ASSERT_TRUE(profile.Generate(0, {27.86, 0.71, 15, 1.07, 15, 1.07, 1.5}));
  const std::optional<jqx::TsvSection> t = jqx::MakeTsvSection(profile);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->shape, jqx::TsvShape::kI);
  ASSERT_EQ(t->plates.size(), 5u);
  EXPECT_STREQ(t->plates[0].group.data(), "HN_");
  EXPECT_STREQ(t->plates[4].group.data(), "V__");
  // The web stops at the flanges' faces; four fillets.
  EXPECT_NEAR(t->plates[4].za, -27.86 / 2, 1e-9);
  EXPECT_NEAR(t->plates[4].ze, 27.86 / 2, 1e-9);
  ASSERT_EQ(t->lumps.size(), 4u);
  double area = t->lumps[0].area * 4;
  for (const jqx::TsvPlate& p : t->plates)
    area += std::hypot(p.ye - p.ya, p.ze - p.za) * (p.ta + p.te) / 2;
  EXPECT_NEAR(area, t->A, 1e-9);
  EXPECT_DOUBLE_EQ(t->d1, 27.86);
  EXPECT_FALSE(t->closed);
}

// A bimoment on open sections outside the I method (a channel, an I turned
// out of its axes) is an elastic warping stress Mw·ω/Iw: with joints and
// fillets modelled it must still be carried, not refused.  Thin-walled
// channel, b = 9.5 and h = 29.5 between centre lines, tf 1.5, tw 1:
// e = 3b²tf/(6b·tf + h·tw), Iw = tf·b³h²/12·(3b·tf + 2h·tw)/(6b·tf + h·tw),
// ω at the flange tips h/2·(b - e).  IPE 300: ω = hf·b/4 at the tips.
TEST(PlasticInput, BimomentOnOpenSectionsOutsideTheIMethod) {
  constexpr double f = 23.5;
  const double bimoment[8] = {0, 0, 0, 1, 0, 0, 0, 0};  // 1 kNm² = 10⁴ kNcm²
  const double b = 9.5, h = 29.5, tf = 1.5, tw = 1;
  const double e = 3 * b * b * tf / (6 * b * tf + h * tw);
  const double iw = tf * b * b * b * h * h / 12 * (3 * b * tf + 2 * h * tw) / (6 * b * tf + h * tw);
  const int channel = JQX_PRO_Create();
  ASSERT_EQ(JQX_PRO_GenerateProfile(channel, 2, 28, 1, 10, 1.5, 10, 1.5, 0), 0);
  // The strips sample the stress at their middles, just inside the tips.
  const double channelElastic = 1e4 * h / 2 * (b - e) / iw / f;
  EXPECT_NEAR(JQX_TSV_Utilization(channel, 0, f, bimoment), channelElastic, 0.04 * channelElastic);

  const int ipe = Ipe300();
  ASSERT_EQ(JQX_PRO_Rotate(ipe, 37), 0);
  JqxSectionValues sv;
  ASSERT_EQ(JQX_PRO_GetResultTqs(ipe, 0, &sv), 0);
  const double ipeElastic = 1e4 * (30 - 1.07) * 15 / 4 / sv.Iw / f;
  EXPECT_NEAR(JQX_TSV_Utilization(ipe, 0, f, bimoment), ipeElastic, 0.04 * ipeElastic);
  JQX_PRO_Delete(channel);
  JQX_PRO_Delete(ipe);
}

}  // namespace
