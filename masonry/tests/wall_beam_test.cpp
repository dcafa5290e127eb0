#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "c1_murvex.h"

using namespace Murvex;

namespace {

struct BeamResult {
  int ok;
  double x, Mf, M1, Mn, Q1, Qn;
};

class WallBeam : public ::testing::Test {
 protected:
  std::unique_ptr<C1Murvex> wall =
      std::make_unique<C1Murvex>(MurvexGVariant::kWall, "EC", 0, 1.5, 1.3, 1.0);

  // Line load q over the whole wall of 3 m, point load P at a.
  BeamResult Solve(int code1, int coden, double q, double P = 0.0, double a = 0.0,
                   bool bSoften = false, double L = 3.0) const {
    BeamResult r{};
    r.ok = wall->CalcEinfeldTraeger(L, code1, coden, bSoften, q, q, P, a, 0.0, r.x, r.Mf, r.M1,
                                    r.Mn, r.Q1, r.Qn);
    return r;
  }
};

// Simply supported beam: end shears qL/2, span moment qL²/8 (PL/4 for a
// central point load).
TEST_F(WallBeam, PinnedEndsGiveTheSimpleBeamValues) {
  const BeamResult r = Solve(1, 1, 2.0);
  EXPECT_EQ(r.ok, 1);
  EXPECT_NEAR(r.Q1, 3.0, 0.005);
  EXPECT_NEAR(r.Qn, -3.0, 0.005);
  EXPECT_NEAR(r.M1, 0.0, 0.005);
  EXPECT_NEAR(r.Mn, 0.0, 0.005);
  EXPECT_NEAR(r.Mf, 2.25, 1e-9);
  EXPECT_NEAR(r.x, 1.5, 1e-9);

  const BeamResult p = Solve(1, 1, 0.0, 4.0, 1.5);
  EXPECT_NEAR(p.Mf, 3.0, 1e-9);
}

// Cantilever fixed at its base: base moment -qL²/2, base shear qL.
TEST_F(WallBeam, CantileverFixedAtTheBase) {
  const BeamResult r = Solve(2, 0, 2.0);
  EXPECT_EQ(r.ok, 1);
  EXPECT_NEAR(r.M1, -9.0, 0.01);
  EXPECT_NEAR(r.Q1, 6.0, 0.005);
  EXPECT_NEAR(r.Mn, 0.0, 0.005);
  EXPECT_NEAR(r.Qn, 0.0, 0.005);
  // The field extreme is the largest hogging moment of the field, near 0.2 L.
  EXPECT_LT(r.Mf, -5.5);
  EXPECT_LT(r.x, 0.7);
}

// Beam fixed at both ends: end moments -qL²/12, span moment qL²/24.
TEST_F(WallBeam, FixedEndsAndTheirSofteningToHalfFixity) {
  const BeamResult r = Solve(2, 2, 2.0);
  EXPECT_NEAR(r.M1, -1.5, 0.01);
  EXPECT_NEAR(r.Mn, -1.5, 0.01);
  EXPECT_NEAR(r.Mf, 0.75, 1e-6);

  const BeamResult soft = Solve(2, 2, 2.0, 0.0, 0.0, true);
  const BeamResult half = Solve(-50, -50, 2.0);
  EXPECT_DOUBLE_EQ(soft.M1, half.M1);
  EXPECT_DOUBLE_EQ(soft.Mn, half.Mn);
  EXPECT_LT(std::fabs(soft.M1), std::fabs(r.M1) - 0.1);
  EXPECT_GT(std::fabs(soft.M1), 0.1);
  // Softening needs both ends fixed.
  EXPECT_DOUBLE_EQ(Solve(2, 1, 2.0, 0.0, 0.0, true).M1, Solve(2, 1, 2.0).M1);
}

TEST_F(WallBeam, DegreeOfFixityStaysBelowAHundredPercent) {
  const BeamResult r99 = Solve(-99, 1, 2.0);
  for (int code : {-100, -150, -100000}) {
    const BeamResult r = Solve(code, 1, 2.0);
    EXPECT_EQ(r.ok, 1);
    EXPECT_DOUBLE_EQ(r.M1, r99.M1);
    EXPECT_DOUBLE_EQ(r.Mf, r99.Mf);
  }
  EXPECT_LT(r99.M1, -1.0);  // nearly the fixed-end moment -qL²/8 = -2.25
}

// A suction load on pinned ends is the mirror of a pressure load: -qL²/8,
// not the smallest sample of the field.
TEST_F(WallBeam, FieldExtremeOfASuctionLoadIsTheFullSpanMoment) {
  const BeamResult r = Solve(1, 1, -2.0);
  EXPECT_NEAR(r.Mf, -2.25, 1e-9);
  EXPECT_NEAR(r.x, 1.5, 1e-9);
}

TEST_F(WallBeam, ABeamThatCannotBeSolvedGivesZeros) {
  for (const BeamResult& r : {Solve(1, 1, 2.0, 0.0, 0.0, false, 0.0),
                              Solve(1, 1, std::numeric_limits<double>::quiet_NaN()),
                              Solve(1, 1, 2.0, 0.0, 0.0, false, std::numeric_limits<double>::infinity()),
                              Solve(2, 0, 2.0, 0.0, 0.0, false, std::numeric_limits<double>::quiet_NaN()),
                              Solve(1, 1, 2.0, std::numeric_limits<double>::infinity(), 1.0)}) {
    EXPECT_EQ(r.ok, 0);
    for (double v : {r.x, r.Mf, r.M1, r.Mn, r.Q1, r.Qn}) EXPECT_EQ(v, 0.0);
  }
}

class WallNode : public ::testing::Test {
 protected:
  struct NodeResult {
    double zero, R, MUpper, MLower;
  };

  static std::unique_ptr<C1Murvex> Wall(int annex, double t) {
    auto wall = std::make_unique<C1Murvex>(MurvexGVariant::kWall, "EC", annex, 1.5, 1.3, 1.0);
    C1Murvex::SWallState state;
    state.t = t;
    wall->SetWallState(state);
    return wall;
  }

  // Legs 2 m, I 10000 cm⁴, E 1000; the floors as given.
  static NodeResult Node(const C1Murvex& wall, double lLeft, double lRight, double qLeft,
                         double qRight, int codeLeft, int codeRight, double IFloor = 10000.0,
                         double Mext = 0.0) {
    NodeResult r{};
    wall.CalcKnotenMoment(2.0, 2.0, lLeft, lRight, qLeft, qRight, codeLeft, codeRight, 10000.0,
                          10000.0, IFloor, IFloor, 1000.0, 1000.0, 1000.0, 1000.0, Mext, r.zero,
                          r.R, r.MUpper, r.MLower);
    return r;
  }
};

TEST_F(WallNode, OneStepOfMomentDistribution) {
  auto wall = Wall(0, 100.0);
  // Four equally stiff members (k = 0.75 each): each leg takes a quarter
  // of the left span's fixed-end moment qL²/8 = 5, of opposite signs.  Both
  // spans pinned at their far ends: a first interior support, whose reaction
  // is the two-span slab's with the left span loaded, 0.625·qL = 12.5 (DIN
  // 1053-1 6.2.1; 10 as a single span before).
  const NodeResult r = Node(*wall, 2.0, 2.0, 10.0, 0.0, 1, 1);
  EXPECT_EQ(r.zero, 0.0);
  EXPECT_NEAR(r.R, 12.5, 1e-9);
  EXPECT_DOUBLE_EQ(r.MLower, 1.25);
  EXPECT_DOUBLE_EQ(r.MUpper, -1.25);

  // An external moment that balances the span's fixed-end moment leaves
  // nothing to distribute either; the reaction stays.
  const NodeResult e = Node(*wall, 2.0, 2.0, 10.0, 0.0, 1, 1, 10000.0, 5.0);
  EXPECT_EQ(e.MLower, 0.0);
  EXPECT_NEAR(e.R, 12.5, 1e-9);
  // Against it, the wall takes a quarter of twice the moment.
  EXPECT_DOUBLE_EQ(Node(*wall, 2.0, 2.0, 10.0, 0.0, 1, 1, 10000.0, -5.0).MLower, 2.5);

  // Balanced node: nothing to distribute.
  const NodeResult b = Node(*wall, 4.0, 4.0, 5.0, 5.0, 2, 2);
  EXPECT_EQ(b.MLower, 0.0);
  EXPECT_DOUBLE_EQ(b.R, 20.0);
}

TEST_F(WallNode, FloorReactions) {
  auto wall = Wall(0, 100.0);
  // One span only: half its load, all of it from a cantilever.
  EXPECT_DOUBLE_EQ(Node(*wall, 4.0, 0.0, 10.0, 0.0, 1, 1).R, 20.0);
  EXPECT_DOUBLE_EQ(Node(*wall, 4.0, 0.0, 10.0, 0.0, 0, 1).R, 40.0);
  // A span ratio of 0.8 shifts nothing; at 0.6 the slab is continuous over
  // the wall (DIN 1053-1 6.2.1).  Spans 3 m and 5 m fixed at their far ends,
  // by slope-deflection (EI = 1): the wall rotates by
  // θ = q(l2² - l1²)/12 / (4/l1 + 4/l2) = 6.25, each span's end moments sum
  // to 6θ/l, R = q(l1 + l2)/2 + 6θ(1/l1² - 1/l2²) = 40 + 8/3 (41.108 before,
  // from the moments of one distribution step with the walls' stiffness).
  EXPECT_DOUBLE_EQ(Node(*wall, 4.0, 5.0, 10.0, 10.0, 2, 2).R, 45.0);
  EXPECT_NEAR(Node(*wall, 3.0, 5.0, 10.0, 10.0, 2, 2).R, 40.0 + 8.0 / 3.0, 1e-9);
}

// DIN 1053-1 6.2.1 (kept by DIN EN 1996-1-1/NA and DIN EN 1996-3/NA): the
// floor reactions as of single spans, but the continuity of the slab always
// at the first interior support, a wall with spans on both sides of which one
// is pinned at its far end.  Its reaction is that of the slab continuous over
// the wall (three-moment equation, knife-edge supports); the other
// supports keep the single spans while adjacent spans differ by no more than
// the ratio 0.7.
TEST_F(WallNode, FirstInteriorSupportTakesTheContinuousSlab) {
  auto wall = Wall(0, 100.0);
  struct Case {
    double lLeft, lRight, qLeft, qRight;
    int codeLeft, codeRight;
    double R;
  };
  const Case cases[] = {
      // Two equal spans: 1.25·qL (the sample wall: 5 m, g 6.5 kN/m², 40.625
      // kN/m in place of 32.5).
      {5.0, 5.0, 6.5, 6.5, 1, 1, 1.25 * 6.5 * 5.0},
      // 4 m and 6 m: M_B = -q(l1³ + l2³)/(8(l1 + l2)) = -35 kNm;
      // R = ql1/2 + |M_B|/l1 + ql2/2 + |M_B|/l2.
      {4.0, 6.0, 10.0, 10.0, 1, 1, 20.0 + 35.0 / 4.0 + 30.0 + 35.0 / 6.0},
      // One span loaded: M_B = -ql1³/(8(l1 + l2)) = -15.625, 0.625·qL.
      {5.0, 5.0, 10.0, 0.0, 1, 1, 31.25},
      {5.0, 5.0, 0.0, 10.0, 1, 1, 31.25},
      // The far end of the right span fixed: 4M_B + M_C = -ql²/2 and
      // M_B + 2M_C = -ql²/4 give M_B = -26.786, M_C = -17.857;
      // R = 25 + 26.786/5 + 25 + (26.786 - 17.857)/5 = 400/7.
      {5.0, 5.0, 10.0, 10.0, 1, 2, 400.0 / 7.0},
      {5.0, 5.0, 10.0, 10.0, 2, 1, 400.0 / 7.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Node(*wall, c.lLeft, c.lRight, c.qLeft, c.qRight, c.codeLeft, c.codeRight).R, c.R,
                1e-6)
        << c.lLeft << " " << c.lRight << " " << c.codeLeft << c.codeRight;
  // Slabs of different stiffness: the three-moment equation with l/I,
  // l1 = 4 m with I1 = 2 I2, l2 = 6 m, q = 10 on both:
  // 2M_B(l1/I1 + l2/I2) = -q(l1³/I1 + l2³/I2)/4, M_B = -620/16 = -38.75.
  NodeResult stiff{};
  wall->CalcKnotenMoment(2.0, 2.0, 4.0, 6.0, 10.0, 10.0, 1, 1, 10000.0, 10000.0, 20000.0, 10000.0,
                         1000.0, 1000.0, 1000.0, 1000.0, 0.0, stiff.zero, stiff.R, stiff.MUpper,
                         stiff.MLower);
  EXPECT_NEAR(stiff.R, 50.0 + 38.75 / 4.0 + 38.75 / 6.0, 1e-6);
  // Interior supports between spans fixed at their far ends stay single
  // spans at a ratio of 0.8.
  EXPECT_DOUBLE_EQ(Node(*wall, 4.0, 5.0, 10.0, 10.0, 2, 2).R, 45.0);
}

// A cantilever beside a span: the floor is one beam over the wall, and the
// span carries the cantilever's end moment q·lc²/2, with the carry-over 1/2
// to a fixed far end.  Left cantilever 1 m, right span 5 m, q = 10:
//   pinned far end: R = 10 + 5/5 + 25 = 36 (statically determinate; 40.375
//   before, the span's moment from the distribution step with the walls);
//   the cantilever alone loaded: 10 + 1 pinned, 10 + 1.5 fixed.
// A fixed far end draws the span's own load away from the wall (propped
// cantilever, 3/8 of it: 10 + 1.5 + 18.75 = 30.25 with both loaded), which
// DIN 1053-1 6.2.1 does not allow: the freely rotating floor's 36 stays.
TEST_F(WallNode, SpanBesideACantileverCarriesItsEndMoment) {
  auto wall = Wall(0, 100.0);
  EXPECT_NEAR(Node(*wall, 1.0, 5.0, 10.0, 10.0, 0, 1).R, 36.0, 1e-9);
  EXPECT_NEAR(Node(*wall, 1.0, 5.0, 10.0, 10.0, 0, 2).R, 36.0, 1e-9);
  EXPECT_NEAR(Node(*wall, 1.0, 5.0, 10.0, 0.0, 0, 1).R, 11.0, 1e-9);
  EXPECT_NEAR(Node(*wall, 5.0, 1.0, 0.0, 10.0, 2, 0).R, 11.5, 1e-9);
  // A cantilever shorter than 1 cm is still one; shorter than 1 mm none: the
  // span alone, q·l/2.
  EXPECT_NEAR(Node(*wall, 0.005, 5.0, 10.0, 10.0, 1, 1).R,
              0.05 + 10.0 * 0.005 * 0.005 / 2.0 / 5.0 + 25.0, 1e-9);
  EXPECT_DOUBLE_EQ(Node(*wall, 0.0005, 5.0, 10.0, 10.0, 1, 2).R, 25.0);
}

// EN 1996-1-1 Annex C (C.1): the wall moment is reduced by 1 - k/4, k the
// ratio of floor to wall stiffness taken at most 2; n is 4 for a member
// fixed at both ends, 3 otherwise.
TEST_F(WallNode, AnnexCodeOneReducesTheWallMoments) {
  auto annex0 = Wall(0, 100.0);
  auto annex1 = Wall(1, 100.0);
  // Floors and legs (n = 4) of equal EI/L: k = (n_left + n_right)/8.
  const struct {
    int codeLeft, codeRight;
    double factor;
  } cases[] = {
      {1, 1, 1.0 - 0.75 / 4.0},   // pinned, n = 3: k = 6/8
      {2, 2, 1.0 - 1.0 / 4.0},    // fixed, n = 4: k = 8/8
      {3, 3, 1.0 - 1.0 / 4.0},    // any code from 2 on is fixed (0.6875 with n = 5)
      {1, 1000, 1.0 - 0.875 / 4.0},
  };
  for (const auto& c : cases) {
    const double m0 = Node(*annex0, 2.0, 2.0, 10.0, 0.0, c.codeLeft, c.codeRight).MLower;
    EXPECT_DOUBLE_EQ(Node(*annex1, 2.0, 2.0, 10.0, 0.0, c.codeLeft, c.codeRight).MLower / m0,
                     c.factor)
        << c.codeLeft << " " << c.codeRight;
  }
  // Everywhere a code is read, 3 or more is the fixed end of 2: the fixed-end
  // moment, the stiffness, the slab as one beam (spans 2 m and 5 m).
  for (int code : {3, 7, 1000000}) {
    const NodeResult fixed = Node(*annex1, 2.0, 5.0, 10.0, 4.0, 2, 2);
    const NodeResult r = Node(*annex1, 2.0, 5.0, 10.0, 4.0, code, code);
    EXPECT_EQ(r.R, fixed.R) << code;
    EXPECT_EQ(r.MLower, fixed.MLower) << code;
    EXPECT_EQ(r.MUpper, fixed.MUpper) << code;
  }
  // Fixed floors (n = 4) three times as stiff: k = 3, taken as 2.
  const double s0 = Node(*annex0, 2.0, 2.0, 10.0, 0.0, 2, 2, 30000.0).MLower;
  EXPECT_DOUBLE_EQ(Node(*annex1, 2.0, 2.0, 10.0, 0.0, 2, 2, 30000.0).MLower / s0, 0.5);
}

// EN 1996-1-1 Annex C (C.1): a wall between two storeys (legs 2.75 m,
// 24 cm x 1 m, I = 115200 cm⁴, E = 1000) with a floor on one side only
// (5.0 m pinned at its far end, 18 cm x 1 m, I = 48600 cm⁴, E = 3000,
// w = 8 kN/m).  With n = 3 for every member:
//   M1 = M2 = 3·EIw/h / (2·3·EIw/h + 3·EIf/l) · w·l²/(4·(3 - 1))
//      = 0.418909 / (2·0.418909 + 0.2916) · 25 = 9.27267 kNm,
// above the node (the foot of the wall above) as below it.  The reaction is
// w·l/2 = 20 kN; at t = 24 cm both moments are capped at 20·0.45·24/100.
TEST_F(WallNode, FootAndHeadOfTheWallsAtAOneSidedFloor) {
  const auto node = [](const C1Murvex& wall) {
    NodeResult r{};
    wall.CalcKnotenMoment(2.75, 2.75, 5.0, 0.0, 8.0, 0.0, 1, 0, 115200.0, 115200.0, 48600.0, 0.0,
                          1000.0, 1000.0, 3000.0, 3000.0, 0.0, r.zero, r.R, r.MUpper, r.MLower);
    return r;
  };
  const NodeResult wide = node(*Wall(0, 300.0));  // cap 27 kNm, out of reach
  EXPECT_DOUBLE_EQ(wide.R, 20.0);
  EXPECT_NEAR(wide.MUpper, -9.272675, 1e-6);
  EXPECT_NEAR(wide.MLower, 9.272675, 1e-6);
  const NodeResult capped = node(*Wall(0, 24.0));
  EXPECT_DOUBLE_EQ(capped.MUpper, -2.16);
  EXPECT_DOUBLE_EQ(capped.MLower, 2.16);
  // Annex code 1: k = 3·0.2916 / (2·4·0.418909) = 0.261035, factor 1 - k/4;
  // the cap t/3: 20·0.3333·24/100.
  EXPECT_NEAR(node(*Wall(1, 300.0)).MUpper, -9.272675 * (1 - 0.261035 / 4), 1e-5);
  EXPECT_DOUBLE_EQ(node(*Wall(1, 24.0)).MUpper, -20.0 * 0.3333 * 24.0 / 100.0);
}

TEST_F(WallNode, MomentsAreCappedAtTheAdmissibleEccentricity) {
  // R = 20 kN, t = 24 cm: at most 20 * 0.45 * 24 / 100 = 2.16 kNm.
  auto wall = Wall(0, 24.0);
  EXPECT_DOUBLE_EQ(wall->CalcMomentAusE(3.0, 20.0, true), 2.16);
  EXPECT_DOUBLE_EQ(wall->CalcMomentAusE(-3.0, 20.0, true), -2.16);
  EXPECT_DOUBLE_EQ(wall->CalcMomentAusE(1.0, 20.0, true), 1.0);
  EXPECT_DOUBLE_EQ(Wall(1, 24.0)->CalcMomentAusE(3.0, -20.0, true), 20.0 * 0.3333 * 24.0 / 100.0);

  EXPECT_EQ(wall->CalcExzentrizitaet(1.0, 0.0, false), 99999.0);
  EXPECT_DOUBLE_EQ(wall->CalcExzentrizitaet(1.0, 0.0, true), 0.45 * 24.0);
  EXPECT_DOUBLE_EQ(wall->CalcExzentrizitaet(-1.0, -50.0, false), 2.0);
  EXPECT_EQ(wall->CalcMomentAusE(5.0, 0.0, true), 0.0);

  // At the node: the lower leg's 1.25 kNm against R = 12.5 kN (the two-span
  // slab's reaction, DIN 1053-1 6.2.1; 10 kN before) of a 2 cm wall.
  const NodeResult r = Node(*Wall(0, 2.0), 2.0, 2.0, 10.0, 0.0, 1, 1);
  EXPECT_NEAR(r.MLower, 12.5 * 0.45 * 2.0 / 100.0, 1e-12);
}

TEST_F(WallNode, BaseFixityIsTakenBetweenNoneAndFull) {
  auto wall = Wall(0, 24.0);
  EXPECT_EQ(wall->FixityEndCode(2), 2);  // floor row 2 not set
  EXPECT_EQ(wall->CalcEinspannMoment(100.0), 0.0);

  struct Case {
    double pB;
    int code;
    double moment;  // of S = 100 kN: S * pB/100 * t/3 (t in m)
  };
  const Case cases[] = {
      {50.0, -50, 100.0 * 0.5 * 0.24 / 3.0},  {50.9, -50, 100.0 * 0.509 * 0.24 / 3.0},
      {100.0, -99, 100.0 * 0.24 / 3.0},       {150.0, -99, 100.0 * 0.24 / 3.0},
      {1.0, 2, 100.0 * 0.01 * 0.24 / 3.0},    {-50.0, 2, 0.0},
  };
  SFloor base{};
  for (const Case& c : cases) {
    base.dFixity = c.pB;
    ASSERT_EQ(wall->SetFloor(2, &base), 1);
    EXPECT_EQ(wall->FixityEndCode(2), c.code) << c.pB;
    EXPECT_DOUBLE_EQ(wall->CalcEinspannMoment(100.0), c.moment) << c.pB;
  }
}

}  // namespace
