// The floors' loads on an interior wall through the exports, in both builds:
// the reaction of a slab continuous over its first interior support, and the
// imposed load of the floors as one action.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "murvex_export_frame.h"
#include "MurvexG.h"
#include "sample_wall.h"

using namespace Murvex;
using Murvex::testing::SampleWall;

namespace {

using G = Frame<MurvexGVariant>;
using M = Frame<MurvexVariant>;

// Spans 4 m (left) and 6 m (right), pinned at their far ends, q on both:
// three-moment equation M_B = -q(l1³ + l2³)/(8(l1 + l2)), the reaction over
// the wall q·l/2 + |M_B|/l of each span; with one span loaded only
// M_B = -q·l³/(8(l1 + l2)).
double TwoSpanReaction(double l1, double l2, double q1, double q2) {
  const double MB = (q1 * l1 * l1 * l1 + q2 * l2 * l2 * l2) / (8.0 * (l1 + l2));
  return q1 * l1 / 2.0 + q2 * l2 / 2.0 + MB / l1 + MB / l2;
}

struct Designed {
  double floorG = 0.0;             // characteristic reaction of the permanent floor load
  std::vector<double> floorQ;      // of the imposed loads, in the order of the loads
  std::vector<int> floorQActions;  // their actions
  double maxNo = 0.0;              // greatest design axial force at the top
  std::string maxNoText;           // its combination
  std::string utloText;            // the combination that governs the top
};

// The characteristic floor loads at the top of the wall, by their texts.
template <class F>
void ReadFloorLoads(int h, Designed& d) {
  for (int i = 0; i < F::GetNoLoad(h); ++i) {
    int action = 0;
    double f[13];
    char text[MURA_LOAD_TEXT_SIZE];
    F::GetLoad(h, i, &action, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9],
               &f[10], &f[11], &f[12], text);
    if (std::strcmp(text, "st\xE4ndige Last aus Decken") == 0) d.floorG = f[0];
    if (std::strcmp(text, "Nutzlast aus Decken") == 0)
      d.floorQ.push_back(f[0]), d.floorQActions.push_back(action);
  }
}

// The sample wall with the top floors' spans as given, designed through
// MurvexG's frame (general method, a middle storey, wind as two actions).
Designed DesignTyped(const SampleWall& s) {
  Designed d;
  const int h = G::Start("EC", 0, 1.5, 1.3, 1.0);
  for (int row = 0; row < 3; ++row) G::SetGeom(h, row, &s.geom[row]);
  G::SetFloor(h, 0, &s.floor[0]);
  G::SetFloor(h, 2, &s.floor[2]);
  G::SetMate(h, 0, &s.mate);
  SResult summary;
  summary.Init();
  SWallData data = s.wallData;
  EXPECT_EQ(G::CalcWall(h, 0, 1, 1, 1, &s.checks, &s.fire, &s.factors, &data, 0.0, 0.0, &s.system,
                        &summary),
            1);
  ReadFloorLoads<G>(h, d);
  char text[MURA_KOMB_TEXT_SIZE];
  d.maxNo = summary.maxNo;
  G::GetKombination(h, summary.iGov[MURA_GOV_MAX_NO], text);
  d.maxNoText = text;
  G::GetKombination(h, summary.iGov[MURA_GOV_UTLO], text);
  d.utloText = text;
  G::Close(h);
  return d;
}

// The same through Murvex's frame, its records as arrays of doubles.
Designed DesignDoubles(const SampleWall& s) {
  Designed d;
  const int h = M::Start("EC", 0, 1.5, 1.3, 1.0);
  double geom[kDoubleCount<SGeom>], floor[kDoubleCount<SFloor>], mate[kDoubleCount<SMate>];
  for (int row = 0; row < 3; ++row) ToDoubles(s.geom[row], geom), M::SetGeom(h, row, geom);
  for (int row : {0, 2}) ToDoubles(s.floor[row], floor), M::SetFloor(h, row, floor);
  ToDoubles(s.mate, mate);
  M::SetMate(h, 0, mate);
  double factors[kDoubleCount<SFactors>], data[kDoubleCount<SWallData>], system[kDoubleCount<SSystem>];
  ToDoubles(s.factors, factors), ToDoubles(s.wallData, data), ToDoubles(s.system, system);
  std::vector<double> summary(kSummaryDoubles, 0.0);
  EXPECT_EQ(M::CalcWall(h, 0, 1, 1, 1, &s.checks, &s.fire, factors, data, 0.0, 0.0, system,
                        summary.data()),
            1);
  ReadFloorLoads<M>(h, d);
  d.maxNo = summary[77];  // the greatest N at the top
  char text[MURA_KOMB_TEXT_SIZE];
  M::GetKombination(h, int(summary[125]), text);  // its result
  d.maxNoText = text;
  M::Close(h);
  return d;
}

// DIN 1053-1 6.2.1, kept by DIN EN 1996-1-1/NA and DIN EN 1996-3/NA: floor
// reactions of interior walls as of single spans, but the continuity of the
// slab always at the first interior support.  The sample wall's floors of 5 m
// on both sides, pinned at their far ends, make it one: 1.25·q·l from each
// load, 40.625 kN/m from g = 6.5 kN/m² (32.5 as single spans).  EN 1990
// 6.4.3.2 (6.10) with EN 1991-1-1 6.2.1(1): the imposed load of the floors
// is one action, all of it at γQ = 1.5 where it leads:
//   N_Ed,top = 1.35·40.625 + 1.5·(6.25 + 6.25) = 73.59375 kN/m
// (56.625 before: 1.35·32.5 + 1.5·5 + 0.7·1.5·5).
TEST(FloorActions, SampleWallFirstInteriorSupportAndOneImposedAction) {
  const SampleWall s;
  const double g = 1.25 * 6.5 * 5.0, q = 0.625 * 2.0 * 5.0;
  const double N = 1.35 * g + 1.5 * (q + q);
  for (const Designed& d : {DesignTyped(s), DesignDoubles(s)}) {
    EXPECT_NEAR(d.floorG, 40.625, 1e-9);
    ASSERT_EQ(d.floorQ.size(), 2u);
    for (double v : d.floorQ) EXPECT_NEAR(v, q, 1e-9);
    EXPECT_EQ(d.floorQActions, (std::vector<int>{2, 2}));  // one action
    EXPECT_NEAR(d.maxNo, N, 1e-9);
    EXPECT_NEAR(d.maxNo, 73.59375, 1e-9);
  }
  const Designed typed = DesignTyped(s);
  EXPECT_EQ(typed.maxNoText, "1.35*g + 1.50*ql + 1.50*qr + 0.90*wd");
  EXPECT_EQ(typed.utloText, "1.35*g + 1.50*ql + 1.50*qr + 0.90*wd");
  EXPECT_EQ(DesignDoubles(s).maxNoText, "1.35*g + 1.50*q + 0.90*wd");
}

// Spans 4 m and 6 m by the three-moment equation (DIN 1053-1 6.2.1, as
// above): g = 6.5 kN/m² gives 6.5·(20 + 8.75 + 30 + 5.833)/10 = 41.979 kN/m,
// q = 2 kN/m² on the left span 4.667, on the right 8.25 kN/m; at the top
// N_Ed = 1.35·41.979 + 1.5·(4.667 + 8.25) = 76.047 kN/m.
TEST(FloorActions, SpansOfFourAndSixMetres) {
  SampleWall s;
  s.floor[0].dSpanLeft = 4.0;
  s.floor[0].dSpanRight = 6.0;
  const double g = TwoSpanReaction(4.0, 6.0, 6.5, 6.5);
  const double ql = TwoSpanReaction(4.0, 6.0, 2.0, 0.0), qr = TwoSpanReaction(4.0, 6.0, 0.0, 2.0);
  EXPECT_NEAR(g, 41.979166667, 1e-8);
  EXPECT_NEAR(ql, 4.666666667, 1e-8);
  EXPECT_NEAR(qr, 8.25, 1e-12);
  for (const Designed& d : {DesignTyped(s), DesignDoubles(s)}) {
    EXPECT_NEAR(d.floorG, g, 1e-9);
    ASSERT_EQ(d.floorQ.size(), 2u);
    EXPECT_NEAR(d.floorQ[0], ql, 1e-9);
    EXPECT_NEAR(d.floorQ[1], qr, 1e-9);
    EXPECT_NEAR(d.maxNo, 1.35 * g + 1.5 * (ql + qr), 1e-9);
  }
  EXPECT_EQ(DesignTyped(s).maxNoText, "1.35*g + 1.50*ql + 1.50*qr + 0.90*wd");
}

// A single span beside the wall stays a single span: q·l/2.
TEST(FloorActions, OneSidedFloorIsASingleSpan) {
  SampleWall s;
  s.floor[0].bRight = s.floor[2].bRight = 0;
  const Designed d = DesignTyped(s);
  EXPECT_NEAR(d.floorG, 6.5 * 5.0 / 2.0, 1e-9);
  ASSERT_EQ(d.floorQ.size(), 1u);
  EXPECT_NEAR(d.floorQ[0], 5.0, 1e-9);
  EXPECT_EQ(d.maxNoText, "1.35*g + 1.50*ql + 0.90*wd");
}

}  // namespace
