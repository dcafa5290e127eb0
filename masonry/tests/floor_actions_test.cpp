// The floors' loads on an interior wall through the exports, in both builds:
// the reaction of a slab continuous over the wall where its continuity
// counts, the imposed load of the floors as one action, and the floor rows
// refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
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

// The sample wall in MurvexG's frame: its rows, its calculation (general
// method, a middle storey, wind as two actions) with the greatest N at the
// top and the combinations of it and of the top's utilisation.
struct Typed {
  using F = G;
  static int SetFloor(int h, int row, const SFloor* floor) { return G::SetFloor(h, row, floor); }
  static void SetRows(int h, const SampleWall& s) {
    for (int row = 0; row < 3; ++row) EXPECT_EQ(G::SetGeom(h, row, &s.geom[row]), 1);
    EXPECT_EQ(G::SetMate(h, 0, &s.mate), 1);
  }
  static int Calc(int h, const SampleWall& s, Designed& d, int m2 = 1) {
    SResult summary;
    summary.Init();
    SWallData data = s.wallData;
    const int result = G::CalcWall(h, 0, m2, 1, 1, &s.checks, &s.fire, &s.factors, &data, 0.0,
                                   0.0, &s.system, &summary);
    char text[MURA_KOMB_TEXT_SIZE] = "";
    d.maxNo = summary.maxNo;
    G::GetKombination(h, summary.iGov[MURA_GOV_MAX_NO], text);
    d.maxNoText = text;
    G::GetKombination(h, summary.iGov[MURA_GOV_UTLO], text);
    d.utloText = text;
    return result;
  }
  static int CheckModeSimple(int h, const SampleWall& s, std::string* reason = nullptr) {
    char text[MURA_SIMPLE_TEXT_SIZE] = "a reason of an earlier call";
    const int result = G::CheckModeSimple(h, 0, 0, 1, 0, &s.system, text);
    if (reason) *reason = text;
    return result;
  }
};

// The same through Murvex's frame, its records as arrays of doubles.
struct Doubles {
  using F = M;
  static int SetFloor(int h, int row, const SFloor* floor) {
    double doubles[kDoubleCount<SFloor>];
    if (floor) ToDoubles(*floor, doubles);
    return M::SetFloor(h, row, floor ? doubles : nullptr);
  }
  static void SetRows(int h, const SampleWall& s) {
    double geom[kDoubleCount<SGeom>], mate[kDoubleCount<SMate>];
    for (int row = 0; row < 3; ++row) {
      ToDoubles(s.geom[row], geom);
      EXPECT_EQ(M::SetGeom(h, row, geom), 1);
    }
    ToDoubles(s.mate, mate);
    EXPECT_EQ(M::SetMate(h, 0, mate), 1);
  }
  static int Calc(int h, const SampleWall& s, Designed& d, int m2 = 1) {
    double factors[kDoubleCount<SFactors>], data[kDoubleCount<SWallData>],
        system[kDoubleCount<SSystem>];
    ToDoubles(s.factors, factors), ToDoubles(s.wallData, data), ToDoubles(s.system, system);
    std::vector<double> summary(kSummaryDoubles, 0.0);
    const int result = M::CalcWall(h, 0, m2, 1, 1, &s.checks, &s.fire, factors, data, 0.0, 0.0,
                                   system, summary.data());
    d.maxNo = summary[77];  // the greatest N at the top
    char text[MURA_KOMB_TEXT_SIZE] = "";
    M::GetKombination(h, int(summary[125]), text);  // its result
    d.maxNoText = text;
    return result;
  }
  static int CheckModeSimple(int h, const SampleWall& s, std::string* reason = nullptr) {
    double system[kDoubleCount<SSystem>];
    ToDoubles(s.system, system);
    char text[MURA_SIMPLE_TEXT_SIZE] = "a reason of an earlier call";
    const int result = M::CheckModeSimple(h, 0, 0, 1, 0, system, text);
    if (reason) *reason = text;
    return result;
  }
};

// A wall of one build with the sample's rows and its floors in rows 0 and 2.
template <class B>
int OpenSample(const SampleWall& s) {
  const int h = B::F::Start("EC", 0, 1.5, 1.3, 1.0);
  B::SetRows(h, s);
  for (int row : {0, 2}) EXPECT_EQ(B::SetFloor(h, row, &s.floor[row]), 1);
  return h;
}

// The sample wall with the floors as given, designed through one build.
template <class B>
Designed Design(const SampleWall& s) {
  Designed d;
  const int h = OpenSample<B>(s);
  EXPECT_EQ(B::Calc(h, s, d), 1);
  ReadFloorLoads<typename B::F>(h, d);
  B::F::Close(h);
  return d;
}

Designed DesignTyped(const SampleWall& s) { return Design<Typed>(s); }
Designed DesignDoubles(const SampleWall& s) { return Design<Doubles>(s); }

std::string LastError() {
  char text[MURA_LAST_ERROR_SIZE] = "";
  G::GetLastError(text);
  return text;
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

// The floor over the wall as one beam on knife-edge supports, far ends as
// given, uniform load q on span 1 (left, l1) and q2 on span 2 (right, l2),
// equal stiffness; the reaction at the wall.
//  - A cantilever lc beside a span l: the cantilever's load, and the couple
//    of its end moment q·lc²/2 carried by the span, with the carry-over 1/2
//    to a fixed far end: q·lc + (q·lc²/2)·(1 + c)/l, c = 0 pinned, 1/2 fixed;
//    the span's own load q·l/2 pinned, 3q·l/8 fixed (propped cantilever).
//  - Two spans fixed at their far ends (slope-deflection, EI = 1): the wall
//    rotates by θ = (q2·l2² - q1·l1²)/12 / (4/l1 + 4/l2); each span's end
//    moments sum to 6θ/l, so R = q1·l1/2 + q2·l2/2 + 6θ(1/l1² - 1/l2²).
//  - Span 1 pinned, span 2 fixed at its far end (slope-deflection, EI = 1,
//    end moments clockwise): θ = -(q1·l1²/8 - q2·l2²/12)/(3/l1 + 4/l2),
//    M_BA = 3θ/l1 + q1·l1²/8, M_BC = 4θ/l2 - q2·l2²/12,
//    M_CB = 2θ/l2 + q2·l2²/12, R = q1·l1/2 + M_BA/l1 + q2·l2/2 - (M_BC + M_CB)/l2.
double CantileverReaction(double lc, double l, double qc, double qs, bool bFixed) {
  const double c = bFixed ? 0.5 : 0.0;
  return qc * lc + qc * lc * lc / 2.0 * (1.0 + c) / l + qs * l * (bFixed ? 3.0 / 8.0 : 0.5);
}

double FixedTwoSpanReaction(double l1, double l2, double q1, double q2) {
  const double theta = (q2 * l2 * l2 - q1 * l1 * l1) / 12.0 / (4.0 / l1 + 4.0 / l2);
  return q1 * l1 / 2.0 + q2 * l2 / 2.0 + 6.0 * theta * (1.0 / (l1 * l1) - 1.0 / (l2 * l2));
}

double PinnedFixedReaction(double l1, double l2, double q1, double q2) {
  const double theta = -(q1 * l1 * l1 / 8.0 - q2 * l2 * l2 / 12.0) / (3.0 / l1 + 4.0 / l2);
  const double MBA = 3.0 * theta / l1 + q1 * l1 * l1 / 8.0;
  const double MBC = 4.0 * theta / l2 - q2 * l2 * l2 / 12.0;
  const double MCB = 2.0 * theta / l2 + q2 * l2 * l2 / 12.0;
  return q1 * l1 / 2.0 + MBA / l1 + q2 * l2 / 2.0 - (MBC + MCB) / l2;
}

// The freely rotating floor: every span simply supported at its far end; a
// cantilever (lc, qc) beside a span l pinned at its far end.
double FreeCantileverReaction(double lc, double l, double qc, double qs) {
  return qc * lc + qc * lc * lc / (2.0 * l) + qs * l / 2.0;
}

// DIN 1053-1 6.2.1 (kept by DIN EN 1996-1-1/NA and DIN EN 1996-3/NA): the
// floor reactions of a wall as of single spans (the floor freely rotating
// over its supports), but with the slab's continuity at a first interior
// support (a far end pinned) and at every other support where the smaller
// span is less than 0.7 of the larger, there the two-span beam with the far
// ends' conditions; a cantilever beside a span always, or the floor is not in
// equilibrium.  The continuity adds to the wall's load, never takes from it:
// each load takes the larger of the beam and the freely rotating floor.  Per
// m of wall, g = 6.5 on both sides (both at once), q = 2.0 kN/m² on the left
// span alone and on the right span alone; at the top N_Ed = 1.35·g +
// 1.5·(ql + qr) (EN 1990 (6.10), the floors' imposed load one action); both
// builds.
TEST(FloorActions, ReactionsOfTheFloorAsOneBeamOverTheWall) {
  struct Case {
    const char* what;
    double lLeft, lRight;
    int farLeft, farRight;
    double g, ql, qr;  // the reactions by statics
  };
  const Case cases[] = {
      // A cantilever beside a pinned span: the beam is the freely rotating
      // floor.  3.450 (3.238 with the moment of one distribution step),
      // 4.800 (4.424), from q on the cantilever alone.
      {"cantilever 1.5 m beside 5 m pinned", 1.5, 5.0, 0, 1, 27.4625, 3.45, 5.0},
      {"cantilever 2.0 m beside 5 m pinned", 2.0, 5.0, 0, 1, 31.85, 4.8, 5.0},
      // Beside a fixed far end the beam takes the span's load from the wall:
      // g 24.131 and q on the span 3.750 as a beam, 27.463 and 5.000 freely
      // rotating, which stay; q on the cantilever 3.675 as a beam (3.450
      // freely rotating) stays.  N_Ed 43.715 before, 50.087 (49.749 with
      // the freely rotating floor throughout).
      {"cantilever 1.5 m beside 5 m fixed", 1.5, 5.0, 0, 2, 27.4625, 3.675, 5.0},
      {"5 m fixed beside a cantilever 1.5 m", 5.0, 1.5, 2, 0, 27.4625, 5.0, 3.675},
      // g 19.663 and 3.750 as a beam; N_Ed 35.619 before, 42.540.
      {"cantilever 1.0 m beside 5 m fixed", 1.0, 5.0, 0, 2, 23.4, 2.3, 5.0},
      // Both far ends fixed, spans in a ratio below 0.7: the beam's g and
      // q on the long span stay (50.781 and 14.000 where the freely
      // rotating floor gives 32.5 and 8.0), q on the short span 1.625 as a
      // beam gives way to 2.000.
      {"2 m and 8 m fixed", 2.0, 8.0, 2, 2, 50.78125, 2.0, 14.0},
      {"3 m and 7 m fixed", 3.0, 7.0, 2, 2, 38.69047619047619, 3.0, 9.333333333333334},
      // A first interior support with the other far end fixed: q on the
      // fixed span 4.643 as a beam gives way to 5.000.
      {"5 m pinned beside 5 m fixed", 5.0, 5.0, 1, 2, 260.0 / 7.0, 95.0 / 14.0, 5.0},
      // Unchanged: the sample wall (pinned far ends, a first interior
      // support), pinned spans 4 m and 6 m (three-moment equation), fixed
      // far ends in a ratio of 0.7 or more (single spans).
      {"5 m and 5 m pinned", 5.0, 5.0, 1, 1, 40.625, 6.25, 6.25},
      {"4 m and 6 m pinned", 4.0, 6.0, 1, 1, 41.979166666666667, 4.666666666666667, 8.25},
      {"5 m and 5 m fixed", 5.0, 5.0, 2, 2, 32.5, 5.0, 5.0},
      {"4 m and 5 m fixed", 4.0, 5.0, 2, 2, 29.25, 4.0, 5.0},
      // Any code from 2 on is a fixed far end.
      {"cantilever 1.5 m beside 5 m, code 3", 1.5, 5.0, 0, 3, 27.4625, 3.675, 5.0},
      {"2 m and 8 m, codes 7 and 1000", 2.0, 8.0, 7, 1000, 50.78125, 2.0, 14.0},
  };
  // The table's numbers against the closed forms above: the beam, the
  // freely rotating floor, and the larger of the two.
  const struct {
    double beam, free, table;
  } statics[] = {
      {CantileverReaction(1.5, 5.0, 2.0, 0.0, false), FreeCantileverReaction(1.5, 5.0, 2.0, 0.0), 3.45},
      {CantileverReaction(2.0, 5.0, 2.0, 0.0, false), FreeCantileverReaction(2.0, 5.0, 2.0, 0.0), 4.8},
      {CantileverReaction(1.5, 5.0, 6.5, 6.5, false), FreeCantileverReaction(1.5, 5.0, 6.5, 6.5), 27.4625},
      {CantileverReaction(2.0, 5.0, 6.5, 6.5, false), FreeCantileverReaction(2.0, 5.0, 6.5, 6.5), 31.85},
      {CantileverReaction(1.5, 5.0, 6.5, 6.5, true), FreeCantileverReaction(1.5, 5.0, 6.5, 6.5), 27.4625},
      {CantileverReaction(1.5, 5.0, 2.0, 0.0, true), FreeCantileverReaction(1.5, 5.0, 2.0, 0.0), 3.675},
      {CantileverReaction(1.5, 5.0, 0.0, 2.0, true), FreeCantileverReaction(1.5, 5.0, 0.0, 2.0), 5.0},
      {CantileverReaction(1.0, 5.0, 6.5, 6.5, true), FreeCantileverReaction(1.0, 5.0, 6.5, 6.5), 23.4},
      {CantileverReaction(1.0, 5.0, 2.0, 0.0, true), FreeCantileverReaction(1.0, 5.0, 2.0, 0.0), 2.3},
      {CantileverReaction(1.0, 5.0, 0.0, 2.0, true), FreeCantileverReaction(1.0, 5.0, 0.0, 2.0), 5.0},
      {FixedTwoSpanReaction(2.0, 8.0, 6.5, 6.5), 6.5 * 5.0, 50.78125},
      {FixedTwoSpanReaction(2.0, 8.0, 2.0, 0.0), 2.0, 2.0},
      {FixedTwoSpanReaction(2.0, 8.0, 0.0, 2.0), 8.0, 14.0},
      {FixedTwoSpanReaction(3.0, 7.0, 6.5, 6.5), 6.5 * 5.0, 38.69047619047619},
      {FixedTwoSpanReaction(3.0, 7.0, 2.0, 0.0), 3.0, 3.0},
      {FixedTwoSpanReaction(3.0, 7.0, 0.0, 2.0), 7.0, 9.333333333333334},
      {PinnedFixedReaction(5.0, 5.0, 6.5, 6.5), 6.5 * 5.0, 260.0 / 7.0},
      {PinnedFixedReaction(5.0, 5.0, 2.0, 0.0), 5.0, 95.0 / 14.0},
      {PinnedFixedReaction(5.0, 5.0, 0.0, 2.0), 5.0, 5.0},
      {TwoSpanReaction(4.0, 6.0, 6.5, 6.5), 6.5 * 5.0, 41.979166666666667},
  };
  for (const auto& v : statics) EXPECT_NEAR(std::max(v.beam, v.free), v.table, 1e-12) << v.table;
  // What changed, as a beam before: 24.131, 3.750, 1.625, 2.571, 4.643.
  EXPECT_NEAR(CantileverReaction(1.5, 5.0, 6.5, 6.5, true), 24.13125, 1e-12);
  EXPECT_NEAR(CantileverReaction(1.5, 5.0, 0.0, 2.0, true), 3.75, 1e-12);
  EXPECT_NEAR(FixedTwoSpanReaction(2.0, 8.0, 2.0, 0.0), 1.625, 1e-12);
  EXPECT_NEAR(PinnedFixedReaction(5.0, 5.0, 0.0, 2.0), 65.0 / 14.0, 1e-12);
  // The design loads at the top beside the cantilever of 1.5 m, now and as a
  // beam before.
  EXPECT_NEAR(1.35 * 27.4625 + 1.5 * (3.675 + 5.0), 50.086875, 1e-12);
  EXPECT_NEAR(1.35 * 24.13125 + 1.5 * (3.675 + 3.75), 43.7146875, 1e-12);

  for (const Case& c : cases) {
    SampleWall s;
    for (int row : {0, 2}) {
      SFloor& f = s.floor[row];
      f.dSpanLeft = c.lLeft, f.dSpanRight = c.lRight;
      f.iFarEndLeft = c.farLeft, f.iFarEndRight = c.farRight;
    }
    for (const Designed& d : {DesignTyped(s), DesignDoubles(s)}) {
      EXPECT_NEAR(d.floorG, c.g, 1e-9) << c.what;
      ASSERT_EQ(d.floorQ.size(), 2u) << c.what;
      EXPECT_NEAR(d.floorQ[0], c.ql, 1e-9) << c.what;
      EXPECT_NEAR(d.floorQ[1], c.qr, 1e-9) << c.what;
      EXPECT_NEAR(d.maxNo, 1.35 * c.g + 1.5 * (c.ql + c.qr), 1e-9) << c.what;
    }
  }
}

// The sample wall refused for its floor row `row`: the calculation (-2) and
// the simplified-method test (0, no reason: refused, not "not allowed"),
// each naming the row.
template <class B>
void ExpectWallRefused(int h, const SampleWall& s, int row, const std::string& what) {
  Designed d;
  const std::string text = " (floor row " + std::to_string(row) + " refused)";
  EXPECT_EQ(B::Calc(h, s, d), -2) << what;
  EXPECT_EQ(LastError(), " in function:  C1Murvex::CalcWall" + text) << what;
  std::string reason;
  EXPECT_EQ(B::CheckModeSimple(h, s, &reason), 0) << what;
  EXPECT_EQ(reason, "") << what;
  EXPECT_EQ(LastError(), " in function:  C1Murvex::CheckModeSimple" + text) << what;
}

// The sample wall designed with both its floors: N_Ed,top 73.594 kN/m (see
// above), the simplified method allowed.
template <class B>
void ExpectSampleDesigned(int h, const SampleWall& s, const std::string& what) {
  Designed d;
  EXPECT_EQ(B::Calc(h, s, d), 1) << what;
  EXPECT_NEAR(d.maxNo, 73.59375, 1e-9) << what;
  EXPECT_EQ(B::CheckModeSimple(h, s), 1) << what;
}

// A floor row the node cannot carry is refused as a row out of range is, in
// both builds: 0, error 2 with "SetFloor".  A span of 0 is no floor on that
// side; a side without floor (its flag 0) is zeroed before anything reads it,
// so its values need only be numbers.
TEST(FloorActions, FloorRowsRefused) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    void (*edit)(SFloor&);
    int result;
  };
  const Case cases[] = {
      {"left span -5 m", [](SFloor& f) { f.dSpanLeft = -5.0; }, 0},
      {"right span -0.001 m", [](SFloor& f) { f.dSpanRight = -0.001; }, 0},
      {"far end -1", [](SFloor& f) { f.iFarEndLeft = -1; }, 0},
      {"g -0.1", [](SFloor& f) { f.dGLeft = -0.1; }, 0},
      {"q -2", [](SFloor& f) { f.dQRight = -2.0; }, 0},
      {"span not a number", [](SFloor& f) { f.dSpanLeft = kNaN; }, 0},
      {"g infinite", [](SFloor& f) { f.dGRight = kInf; }, 0},
      {"q infinite downwards", [](SFloor& f) { f.dQLeft = kInf; }, 0},
      {"width -1 m", [](SFloor& f) { f.dWidthLeft = -1.0; }, 0},
      {"slab -20 cm", [](SFloor& f) { f.dSlabRight = -20.0; }, 0},
      {"modulus -30000", [](SFloor& f) { f.dE = -30000.0; }, 0},
      {"no right floor, its span not a number",
       [](SFloor& f) { f.bRight = 0, f.dSpanRight = kNaN; }, 0},
      {"no left floor, its slab infinite", [](SFloor& f) { f.bLeft = 0, f.dSlabLeft = kInf; }, 0},
      // Accepted: no floor on the right, the far ends free and fixed, no load.
      {"right span 0", [](SFloor& f) { f.dSpanRight = 0.0; }, 1},
      {"far ends 0 and 2", [](SFloor& f) { f.iFarEndLeft = 0, f.iFarEndRight = 2; }, 1},
      {"g and q 0", [](SFloor& f) { f.dGLeft = f.dGRight = f.dQLeft = f.dQRight = 0.0; }, 1},
      // Any code from 2 on is a fixed far end.
      {"far end 3", [](SFloor& f) { f.iFarEndRight = 3; }, 1},
      {"far end 1e9", [](SFloor& f) { f.iFarEndLeft = 1000000000; }, 1},
      // A side without floor: whatever numbers it holds.
      {"no right floor, its span -5 m", [](SFloor& f) { f.bRight = 0, f.dSpanRight = -5.0; }, 1},
      {"no left floor, all its values negative",
       [](SFloor& f) {
         f.bLeft = 0;
         f.dSpanLeft = f.dSlabLeft = f.dWidthLeft = f.dGLeft = f.dQLeft = -1.0;
         f.iFarEndLeft = -1;
       },
       1},
      // The modulus serves the floors' stiffness alone: a row without floor
      // on either side does not read it.
      {"no floor on either side, modulus -30000",
       [](SFloor& f) { f.bLeft = f.bRight = 0, f.dE = -30000.0; }, 1},
      {"no left floor, modulus -30000", [](SFloor& f) { f.bLeft = 0, f.dE = -30000.0; }, 0},
  };
  const SampleWall sample;
  for (const Case& c : cases) {
    SFloor floor = sample.floor[0];
    c.edit(floor);
    const int hG = G::Start("EC", 0, 1.5, 1.3, 1.0), hM = M::Start("EC", 0, 1.5, 1.3, 1.0);
    EXPECT_EQ(Typed::SetFloor(hG, 0, &floor), c.result) << c.what;
    EXPECT_EQ(Doubles::SetFloor(hM, 0, &floor), c.result) << c.what;
    EXPECT_EQ(LastError(), c.result ? "NoError in function:  C1Murvex::"
                                    : " in function:  C1Murvex::SetFloor")
        << c.what;
    G::Close(hG), M::Close(hM);
  }
  // Murvex's far-end codes are whole numbers: 2.5 is none (MurvexG's int
  // cannot hold it); from 2 on they are fixed.
  double doubles[kDoubleCount<SFloor>];
  ToDoubles(sample.floor[0], doubles);
  const int hM = M::Start("EC", 0, 1.5, 1.3, 1.0);
  for (double code : {2.5, -0.5, -1.0}) {
    doubles[8] = code;  // iFarEndLeft
    EXPECT_EQ(M::SetFloor(hM, 0, doubles), 0) << code;
  }
  for (double code : {2.0, 3.0, 1e9}) {
    doubles[8] = code;
    EXPECT_EQ(M::SetFloor(hM, 0, doubles), 1) << code;
  }
  // A side without floor does not read its far end: any finite number, as
  // MurvexG's int takes any; not a number still refuses the row.
  doubles[0] = 0.0;  // bLeft
  for (double code : {2.5, -0.5, 1e12, -1e12}) {
    doubles[8] = code;
    EXPECT_EQ(M::SetFloor(hM, 0, doubles), 1) << code;
  }
  doubles[8] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(M::SetFloor(hM, 0, doubles), 0);
  M::Close(hM);
}

// A refused floor row leaves the wall without the floor its host gave (the
// row keeps what it held, if anything): a host that does not look at
// SetFloor's result would get a design without the floor's loads, for the
// sample wall N_Ed,top 0 in place of 73.594 kN/m (1.35·40.625 + 1.5·12.5, as
// above).  The wall's calculations refuse it, error 2 naming the row, until
// the row is set validly; a row out of range refuses nothing (row 1: below).
// Both builds, each way of refusing a row.
template <class B>
void RefusedFloorRowsRefuseTheWall() {
  const SampleWall s;
  struct Case {
    const char* what;
    int row;
    bool bSetBefore;        // the row was set validly before
    void (*edit)(SFloor&);  // null: a null record
  };
  const Case cases[] = {
      {"row 0 never set, a negative span", 0, false, [](SFloor& f) { f.dSpanLeft = -5.0; }},
      {"row 2 set before, g not a number", 2, true,
       [](SFloor& f) { f.dGRight = std::numeric_limits<double>::quiet_NaN(); }},
      {"row 0 set before, a null record", 0, true, nullptr},
      {"row 2 never set, a negative far end", 2, false, [](SFloor& f) { f.iFarEndLeft = -1; }},
  };
  for (const Case& c : cases) {
    const int h = B::F::Start("EC", 0, 1.5, 1.3, 1.0);
    B::SetRows(h, s);
    const int other = 2 - c.row;
    EXPECT_EQ(B::SetFloor(h, other, &s.floor[other]), 1);
    if (c.bSetBefore) {
      EXPECT_EQ(B::SetFloor(h, c.row, &s.floor[c.row]), 1);
    }
    SFloor bad = s.floor[c.row];
    if (c.edit) c.edit(bad);
    EXPECT_EQ(B::SetFloor(h, c.row, c.edit ? &bad : nullptr), 0) << c.what;
    EXPECT_EQ(LastError(), c.edit ? " in function:  C1Murvex::SetFloor"
                                  : "FatalError in function:  C1Murvex::SetFloor")
        << c.what;
    ExpectWallRefused<B>(h, s, c.row, c.what);
    // A row out of range refuses nothing.
    EXPECT_EQ(B::SetFloor(h, 3, &s.floor[0]), 0) << c.what;

    EXPECT_EQ(B::SetFloor(h, c.row, &s.floor[c.row]), 1) << c.what;
    ExpectSampleDesigned<B>(h, s, c.what);
    B::F::Close(h);
  }
}

TEST(FloorActions, RefusedFloorRowsRefuseTheWall) {
  RefusedFloorRowsRefuseTheWall<Typed>();
  RefusedFloorRowsRefuseTheWall<Doubles>();
}

// Row 1 lies between the two nodes and no calculation reads it: a host that
// gave the sample wall's top floor there got a design without that floor's
// loads, passed (N_Ed,top 0 in place of 73.594 kN/m).  A row 1 naming a
// floor on either side is refused as any refused row: 0, error 2, and the
// wall with it until row 1 is set validly.  A row 1 without floor, such as
// the zeros of a host that fills every row, is taken; one without floor
// holding a number that is not finite is refused (error 2) but refuses no
// wall, as a null record there (error 1).  Both builds.
template <class B>
void FloorBetweenTheNodes() {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const SampleWall s;
  struct Case {
    const char* what;
    void (*edit)(SFloor&);  // on the sample's floor; null: a null record
    int result;
    bool bRefusesWall;
  };
  const Case cases[] = {
      {"floors on both sides", [](SFloor&) {}, 0, true},
      {"a left floor only", [](SFloor& f) { f.bRight = 0; }, 0, true},
      {"a right floor only", [](SFloor& f) { f.bLeft = 0; }, 0, true},
      {"a left floor, its g not a number", [](SFloor& f) { f.bRight = 0, f.dGLeft = kNaN; }, 0,
       true},
      {"no floor, zeros", [](SFloor& f) { f = SFloor{}; }, 1, false},
      {"no floor, the sample's values", [](SFloor& f) { f.bLeft = f.bRight = 0; }, 1, false},
      {"no floor, a span not a number",
       [](SFloor& f) { f.bLeft = f.bRight = 0, f.dSpanLeft = kNaN; }, 0, false},
      {"a null record", nullptr, 0, false},
  };
  for (const Case& c : cases) {
    const int h = OpenSample<B>(s);
    SFloor between = s.floor[0];
    if (c.edit) c.edit(between);
    EXPECT_EQ(B::SetFloor(h, 1, c.edit ? &between : nullptr), c.result) << c.what;
    EXPECT_EQ(LastError(), c.result ? "NoError in function:  C1Murvex::"
                           : c.edit ? " in function:  C1Murvex::SetFloor"
                                    : "FatalError in function:  C1Murvex::SetFloor")
        << c.what;
    if (c.bRefusesWall) {
      ExpectWallRefused<B>(h, s, 1, c.what);
      const SFloor none{};
      EXPECT_EQ(B::SetFloor(h, 1, &none), 1) << c.what;
    }
    ExpectSampleDesigned<B>(h, s, c.what);
    B::F::Close(h);
  }
}

TEST(FloorActions, FloorBetweenTheNodesIsRefused) {
  FloorBetweenTheNodes<Typed>();
  FloorBetweenTheNodes<Doubles>();
  // Murvex's flag that is no number names a floor all the same.
  const SampleWall s;
  double doubles[kDoubleCount<SFloor>];
  ToDoubles(s.floor[0], doubles);
  doubles[0] = std::numeric_limits<double>::quiet_NaN();  // bLeft
  doubles[1] = 0.0;                                       // bRight
  const int h = OpenSample<Doubles>(s);
  EXPECT_EQ(M::SetFloor(h, 1, doubles), 0);
  ExpectWallRefused<Doubles>(h, s, 1, "a left flag not a number");
  M::Close(h);
}

// A queried wall never calculated: no loads, no results; each index is
// refused, an empty text and nothing else written.
template <class F>
void ExpectNoResults(int h, const std::string& what) {
  EXPECT_EQ(F::GetNoLoad(h), 0) << what;
  int action = -5;
  double f[13];
  std::fill(std::begin(f), std::end(f), -5.0);
  char text[MURA_KOMB_TEXT_SIZE] = "untouched";
  EXPECT_EQ(F::GetLoad(h, 0, &action, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8],
                       &f[9], &f[10], &f[11], &f[12], text),
            0)
      << what;
  EXPECT_STREQ(text, "") << what;
  std::strcpy(text, "untouched");
  EXPECT_EQ(F::GetKombination(h, 0, text), 0) << what;
  EXPECT_STREQ(text, "") << what;
  EXPECT_EQ(F::GetInternalForces(h, 0, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7],
                                 &f[8], &f[9], &f[10], &f[11]),
            0)
      << what;
  EXPECT_EQ(action, -5) << what;
  for (double v : f) EXPECT_EQ(v, -5.0) << what;
}

// A calculation refused or failing on the way leaves no results.  The sample
// wall calculated, a floor row then refused: CalcWall rightly gave -2, but
// the queries still answered with the calculation before (6 loads, the
// floor's 40.625 kN/m, N_Ed,top 73.594 kN/m), read as success.  Now they
// answer as on a wall never calculated, whichever way the call fails: refused
// by the wall or where the frame reads the records, or stopped by a check
// after the loads and part of the results.  Input changed after a
// calculation keeps its results until the next one.  Both builds.
template <class B>
void FailedCalculationsLeaveNoResults() {
  struct Case {
    const char* what;
    int result;
    void (*spoil)(SampleWall&, int h);
    int m2;
  };
  const Case cases[] = {
      {"floor row 0 refused", -2,
       [](SampleWall& s, int h) {
         SFloor bad = s.floor[0];
         bad.dSpanLeft = -5.0;
         EXPECT_EQ(B::SetFloor(h, 0, &bad), 0);
       },
       1},
      {"method 5", -1, [](SampleWall&, int) {}, 5},
      {"gamma G 0.9", -1, [](SampleWall& s, int) { s.factors.gG = 0.9; }, 1},
      {"psi0 not a number, refused by the frame", -1,
       [](SampleWall& s, int) { s.factors.psi0Live = std::numeric_limits<double>::quiet_NaN(); },
       1},
      {"fourth fire input 1, after the loads", -10,
       [](SampleWall& s, int) { s.fire = SFire{2, 1, 0, 1}; }, 1},
  };
  for (const Case& c : cases) {
    SampleWall s;
    const int h = OpenSample<B>(s);
    Designed d;
    ASSERT_EQ(B::Calc(h, s, d), 1) << c.what;
    EXPECT_NEAR(d.maxNo, 73.59375, 1e-9) << c.what;
    const int loads = B::F::GetNoLoad(h);
    ASSERT_GT(loads, 0) << c.what;

    c.spoil(s, h);
    LastError();
    EXPECT_EQ(B::F::GetNoLoad(h), loads) << c.what;  // input alone drops nothing
    EXPECT_EQ(B::Calc(h, s, d, c.m2), c.result) << c.what;
    EXPECT_EQ(d.maxNo, 0.0) << c.what;  // the summary as given
    ExpectNoResults<typename B::F>(h, c.what);
    B::F::Close(h);
  }
}

TEST(FloorActions, FailedCalculationsLeaveNoResults) {
  FailedCalculationsLeaveNoResults<Typed>();
  FailedCalculationsLeaveNoResults<Doubles>();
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
