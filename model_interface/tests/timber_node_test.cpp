// Timber node classification: one node per connection label, the negative
// cases of each joint, the geometry the tests write back, and a property run
// over random nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ZQ_TEKTRA_Interface.h"

namespace ZQ_TEKTRA_Interface {
namespace {

STimberBeam Beam(double x, double y, double z, double width = 10.0, double height = 20.0) {
  STimberBeam b;
  b.dX = x;
  b.dY = y;
  b.dZ = z;
  b.dWidth = width;
  b.dHeight = height;
  b.pszName = "Pfette";
  return b;
}

STimberBeam Attached(STimberBeam b, int value = 0) {
  b.bAttached = 1;
  b.iValue = value;
  b.pszName = "Anschluss";
  return b;
}

// A node over its own members, classified by a model.
struct Node {
  std::vector<STimberBeam> beams;
  STimberConnection c;
  char label[256];

  explicit Node(std::vector<STimberBeam> b, int value1 = 0, int value2 = 0) : beams(std::move(b)) {
    c.iValue1 = value1;
    c.iValue2 = value2;
    std::memset(label, 'x', sizeof label);
  }
  Node& Flags(bool f1, bool f2, bool f3) {
    c.bFlag1 = f1;
    c.bFlag2 = f2;
    c.bFlag3 = f3;
    return *this;
  }
  bool Check() {
    c.nBeams = static_cast<int32_t>(beams.size());
    c.pBeams = beams.data();
    // The classification reads nothing of the model: one serves every node.
    static const auto model = std::make_unique<ZQ_Model>();
    return model->CheckNodeForConnections(&c, label);
  }
  std::string Label() const { return label; }
  std::vector<double> Roles() const {
    std::vector<double> r;
    for (const STimberBeam& b : beams) r.push_back(b.dRole);
    return r;
  }
};

// --- One node per label -------------------------------------------------------

// Two halves of a through member along x with a post hanging below.
Node Hanging(double postRotation = 0.0, bool angleSense = true) {
  STimberBeam post = Attached(Beam(0, 0, -1, 10.0, 10.0), 1);
  post.dRotation = postRotation;
  post.bAngleSense = angleSense;
  return Node({Beam(1, 0, 0), Beam(-1, 0, 0), post});
}

Node RidgePoint(double rise = 1.0) {
  return Node({Beam(1, 0, rise), Attached(Beam(-1, 0, rise))});
}

// A rafter through the node (up and down) and a horizontal collar beam.
Node CollarBeam() {
  return Node({Beam(1, 0, 1), Beam(-1, 0, -1), Attached(Beam(-1, 0, 0))});
}

// A horizontal main member in two halves with a strut in its vertical plane.
Node SkewNotch() { return Node({Beam(1, 0, 0), Beam(-1, 0, 0), Attached(Beam(1, 0, 1), 2)}); }

// Halves along x and a cross member along y, all horizontal; 20/10 sections.
Node TJunction(int value1) { return Node({Beam(1, 0, 0), Beam(-1, 0, 0), Attached(Beam(0, 1, 0))}, value1); }

Node Sheet() { return Node({Beam(1, 0, 0), Beam(-1, 0, 0)}); }

// A post standing on the node and a member inclined below it, both round
// timber of at least 35 cm.
Node CircularDowel() {
  STimberBeam post = Beam(0, 0, 1, 40.0, 40.0);
  STimberBeam strut = Beam(1, 1, -1, 40.0, 40.0);
  post.iKind = strut.iKind = 2;
  post.pszName = "Stiel";
  post.dRotation = -45.0;  // turned towards the strut, seen from the node
  return Node({post, strut});
}

Node NotchedBeamSupport() { return std::move(Node({Beam(1, 0, 0)}, 1).Flags(false, true, false)); }
Node SlottedSheet() { return std::move(Node({Beam(1, 0, 0)}, 0).Flags(true, false, false)); }

// Two halves whose heights differ by more than a sheet allows.
Node CrossPressure() {
  Node n({Beam(1, 0, 0, 10.0, 20.0), Beam(-1, 0, 0, 10.0, 20.05)}, 1);
  n.Flags(false, true, false);
  return n;
}

Node ColumnBase(int value1 = 0) { return std::move(Node({Beam(0, 0, -1)}, value1).Flags(false, false, true)); }
Node GluedFasteners() { return std::move(Node({Beam(1, 0, 1)}).Flags(true, false, false)); }

struct LabelCase {
  const char* label;
  Node (*make)();
  std::vector<double> roles;
};

// One node per label, in the order the classification tries them.
std::vector<LabelCase> LabelCases() {
  return {
      {"ZQ-KELM/H1 Hanging", [] { return Hanging(); }, {1, 1, 2}},
      {"ZQ-KELM/H8 Ridge point", [] { return RidgePoint(); }, {1, 2}},
      {"ZQ-KELM/H8 Collar beam connection", CollarBeam, {1, 1, 3}},
      {"ZQ-KELM/H6 Skew notch", SkewNotch, {1, 1, 2}},
      {"ZQ-KELM/H7 Joist hanger", [] { return TJunction(1); }, {1, 1, 2}},
      {"ZQ-KELM/H7 Tenon", [] { return TJunction(0); }, {1, 1, 2}},
      {"ZQ-KELM/H2 Sheet", Sheet, {1, 1}},
      {"ZQ-KELM/H3 Circular dowel connection", CircularDowel, {1, 2}},
      {"ZQ-KELM/H7 Notched beam support", NotchedBeamSupport, {5}},
      {"ZQ-KELM/H5 Slotted sheet", SlottedSheet, {1}},
      {"ZQ-KELM/H7 Cross pressure", CrossPressure, {4, 4}},
      {"ZQ-KELM/H9 Column base with formed steel part", [] { return ColumnBase(); }, {1}},
      {"ZQ-KELM/H10 Glued fasteners", GluedFasteners, {1}},
  };
}

TEST(TimberNode, EachConnectionHasItsNode) {
  const std::vector<LabelCase> cases = LabelCases();
  for (const LabelCase& c : cases) {
    Node n = c.make();
    EXPECT_TRUE(n.Check()) << c.label;
    EXPECT_EQ(n.Label(), c.label);
    EXPECT_EQ(n.Roles(), c.roles) << c.label;
  }
}

TEST(TimberNode, UnusableNodesGiveFalseAndAnEmptyLabel) {
  Node invalid = Hanging();
  invalid.beams[2].bValid = 0;
  EXPECT_FALSE(invalid.Check());
  EXPECT_EQ(invalid.Label(), "");
  EXPECT_EQ(invalid.Roles(), (std::vector<double>{-1, -1, -1}));

  Node empty({});
  EXPECT_FALSE(empty.Check());
  EXPECT_EQ(empty.Label(), "");

  // Members announced but not handed over; no node; no label buffer.
  ZQ_Model model;
  STimberConnection c;
  c.nBeams = 2;
  char label[256] = "x";
  EXPECT_FALSE(model.CheckNodeForConnections(&c, label));
  EXPECT_STREQ(label, "");
  std::strcpy(label, "x");
  EXPECT_FALSE(model.CheckNodeForConnections(nullptr, label));
  EXPECT_STREQ(label, "");
  Node sheet = Sheet();
  sheet.c.nBeams = 2;
  sheet.c.pBeams = sheet.beams.data();
  EXPECT_FALSE(model.CheckNodeForConnections(&sheet.c, nullptr));
  EXPECT_EQ(sheet.Roles(), (std::vector<double>{-1, -1}));
}

TEST(TimberNode, NullNamesCountAsEmpty) {
  Node n = Sheet();
  n.beams[0].pszName = nullptr;
  n.beams[1].pszName = "";
  EXPECT_TRUE(n.Check());
  EXPECT_EQ(n.Label(), "ZQ-KELM/H2 Sheet");
  n.beams[1].pszName = "Pfette";
  EXPECT_FALSE(n.Check());
}

// --- Hanging joint ----------------------------------------------------------------

TEST(TimberNode, PostPointingUpIsNoHangingJoint) {
  Node n = Hanging();
  n.beams[2].dZ = 1.0;
  n.Check();
  // The halves still form a sheet with an attached member.
  EXPECT_EQ(n.Label(), "ZQ-KELM/H2 Sheet");
}

// A post turned by 90 or 270 degrees stands across the through member (its
// height against the member's width); 0, 180 and 360 degrees in line.  A
// post turned by 0 degrees in the clear sense is the same post.
TEST(TimberNode, PostTurnedAboutItsAxis) {
  struct Case {
    double rotation;
    bool sense;
    double postWidth, postHeight;
    bool hanging;
  };
  const Case cases[] = {
      {0, true, 10, 99, true},    {180, true, 10, 99, true},  {360, true, 10, 99, true},
      {0, false, 10, 99, true},   {90, true, 99, 10, true},   {270, true, 99, 10, true},
      {270, false, 99, 10, true}, {-90, true, 99, 10, true},  {450, true, 99, 10, true},
      {90, true, 10, 99, false},  {45, true, 10, 10, false},  {270, true, 10, 99, false},
  };
  for (const Case& c : cases) {
    Node n = Hanging(c.rotation, c.sense);
    n.beams[2].dWidth = c.postWidth;
    n.beams[2].dHeight = c.postHeight;
    n.Check();
    EXPECT_EQ(n.Label() == "ZQ-KELM/H1 Hanging", c.hanging) << c.rotation << " sense " << c.sense;
  }
}

// Halves of a through member must have the same section within 0.01 cm: for
// a sheet, a hanging joint and a T joint alike.
TEST(TimberNode, HalvesDifferingInHeight) {
  struct Pattern {
    Node (*make)();
    const char* label;
  };
  const Pattern patterns[] = {
      {Sheet, "ZQ-KELM/H2 Sheet"},
      {[] { return Hanging(); }, "ZQ-KELM/H1 Hanging"},
      {[] { return TJunction(1); }, "ZQ-KELM/H7 Joist hanger"},
  };
  for (const Pattern& p : patterns) {
    Node accepted = p.make();
    accepted.beams[1].dHeight += 0.005;
    accepted.Check();
    EXPECT_EQ(accepted.Label(), p.label);
    Node refused = p.make();
    refused.beams[1].dHeight += 0.02;
    refused.Check();
    EXPECT_NE(refused.Label(), "ZQ-KELM/H2 Sheet") << p.label;
    EXPECT_NE(refused.Label(), "ZQ-KELM/H1 Hanging") << p.label;
    EXPECT_NE(refused.Label(), "ZQ-KELM/H7 Joist hanger") << p.label;
  }
}

TEST(TimberNode, HalvesTurnedAgainstEachOtherSwapWidthAndHeight) {
  struct Case {
    double r0, r1;
    bool sense0, sense1;
    bool swapped;
    bool match;
  };
  const Case cases[] = {
      {0, 90, true, true, true, true},   {45, 45, true, true, true, true},  {0, 90, true, true, false, false},
      {90, 0, false, true, true, true},  {30, 30, true, false, false, true}, {0, 0, true, true, true, false},
  };
  for (const Case& c : cases) {
    Node n = Sheet();
    n.beams[0].dRotation = c.r0;
    n.beams[1].dRotation = c.r1;
    n.beams[0].bAngleSense = c.sense0;
    n.beams[1].bAngleSense = c.sense1;
    if (c.swapped) std::swap(n.beams[1].dWidth, n.beams[1].dHeight);
    EXPECT_EQ(n.Check(), c.match) << c.r0 << "/" << c.r1;
  }
}

// --- Geometry written back ------------------------------------------------------

// Inclination of a rafter rising 1 or 2 on a run of 1: atan(1) = 45 degrees,
// atan(2) = 63.4349488 degrees.
TEST(TimberNode, RidgeRaftersGetTheirInclination) {
  for (const auto& [rise, degrees] : {std::pair{1.0, 45.0}, std::pair{2.0, 63.43494882292201}}) {
    Node n = RidgePoint(rise);
    ASSERT_TRUE(n.Check());
    EXPECT_EQ(n.Label(), "ZQ-KELM/H8 Ridge point");
    EXPECT_NEAR(n.beams[0].dInclination, degrees, 1e-12);
    EXPECT_NEAR(n.beams[1].dInclination, degrees, 1e-12);
  }
  Node both = RidgePoint();
  both.beams[0].bAttached = 1;
  both.Check();
  EXPECT_NE(both.Label(), "ZQ-KELM/H8 Ridge point");
}

// The strut of a skew notch in the main member's plane takes its elevation;
// a dowel's inclined member atan(1 / sqrt 2) = 35.2643897 degrees.
TEST(TimberNode, InclinedMembersOfNotchAndDowel) {
  Node notch = SkewNotch();
  ASSERT_TRUE(notch.Check());
  EXPECT_NEAR(notch.beams[2].dInclination, 45.0, 1e-12);
  Node dowel = CircularDowel();
  ASSERT_TRUE(dowel.Check());
  EXPECT_EQ(dowel.beams[0].dInclination, 0.0);
  EXPECT_NEAR(dowel.beams[1].dInclination, 35.26438968275465, 1e-12);

  // A strut out of the main member's plane is no skew notch.
  Node skewed = SkewNotch();
  skewed.beams[2].dY = 0.5;
  skewed.Check();
  EXPECT_NE(skewed.Label(), "ZQ-KELM/H6 Skew notch");
  // A post not turned towards the strut holds no circular dowel.
  Node turned = CircularDowel();
  turned.beams[0].dRotation = 45.0;
  turned.Check();
  EXPECT_NE(turned.Label(), "ZQ-KELM/H3 Circular dowel connection");
}

TEST(TimberNode, CollarBeamTestClearsTinyDirectionsEvenWhenItFails) {
  Node n = CollarBeam();
  n.beams[2] = Attached(Beam(5e-6, 1, 0));  // across the rafter's plane
  n.Check();
  EXPECT_NE(n.Label(), "ZQ-KELM/H8 Collar beam connection");
  EXPECT_EQ(n.beams[2].dX, 0.0);
  EXPECT_EQ(n.beams[2].dY, 1.0);
}

TEST(TimberNode, TenonNeedsItsProportions) {
  Node flat = TJunction(0);
  flat.beams[2].dHeight = 30.0;  // 30/10 = 3 > 2.5
  flat.Check();
  EXPECT_NE(flat.Label(), "ZQ-KELM/H7 Tenon");
  // With iValue1 2 the proportions are not asked.
  Node any = TJunction(2);
  any.beams[2].dHeight = 30.0;
  any.Check();
  EXPECT_EQ(any.Label(), "ZQ-KELM/H7 Tenon");
}

TEST(TimberNode, ColumnBaseAndGluedFastenersRefuseValue2) {
  Node column = ColumnBase(2);
  EXPECT_FALSE(column.Check());
  EXPECT_EQ(column.Label(), "");
  Node glued = GluedFasteners();
  glued.c.iValue1 = 2;
  EXPECT_FALSE(glued.Check());
  Node bare = GluedFasteners();
  bare.Flags(false, false, false);
  EXPECT_FALSE(bare.Check());
}

// --- Random nodes ---------------------------------------------------------------------

// Any node: no crash, a known label or none, and roles changed only when a
// connection was named.  The nodes are the labelled ones above with a few
// fields changed at random, so that every joint is met near its limits, and
// wholly random ones.
TEST(TimberNode, RandomNodesKeepTheContract) {
  const std::vector<LabelCase> cases = LabelCases();
  std::set<std::string> labels = {""};
  for (const LabelCase& c : cases) labels.insert(c.label);

  std::mt19937 rng(20240607);
  const double components[] = {-1.0, 0.0, 0.0, 1.0, 2.0, 5e-6, -5e-6, 0.5, 1e-3, NAN, INFINITY};
  const double sizes[] = {10.0, 20.0, 20.05, 40.0, 0.0, -5.0, NAN};
  const double rotations[] = {0.0, 45.0, 90.0, -90.0, 270.0, 0.05, 1e300, NAN};
  const char* names[] = {"Pfette", "Anschluss", "", nullptr};
  auto pick = [&](const auto& values) { return values[rng() % std::size(values)]; };
  auto randomBeam = [&] {
    STimberBeam b = Beam(pick(components), pick(components), pick(components), pick(sizes), pick(sizes));
    b.pszName = pick(names);
    return b;
  };
  auto mutate = [&](Node& n) {
    if (n.beams.empty() || rng() % 8 == 0) {
      n.beams.push_back(randomBeam());
      return;
    }
    STimberBeam& b = n.beams[rng() % n.beams.size()];
    switch (rng() % 14) {
      case 0: b.dX = pick(components); break;
      case 1: b.dY = pick(components); break;
      case 2: b.dZ = pick(components); break;
      case 3: b.bAngleSense = !b.bAngleSense; break;
      case 4: b.bAttached = !b.bAttached; break;
      case 5: b.iValue = static_cast<int32_t>(rng() % 3); break;
      case 6: b.dWidth = pick(sizes); break;
      case 7: b.dHeight = pick(sizes); break;
      case 8: b.dRotation = pick(rotations); break;
      case 9: b.iKind = static_cast<int32_t>(rng() % 9) - 1; break;
      case 10: b.bValid = rng() % 4 != 0; break;
      case 11: b.pszName = pick(names); break;
      case 12: n.c.iValue1 = static_cast<int32_t>(rng() % 4) - 1; n.c.iValue2 = static_cast<int32_t>(rng() % 3); break;
      default: n.Flags(rng() % 2, rng() % 2, rng() % 2); break;
    }
  };

  std::set<std::string> seen;
  for (int round = 0; round < 20000; ++round) {
    Node n = rng() % 4 == 0 ? Node({}) : cases[rng() % cases.size()].make();
    for (int k = static_cast<int>(rng() % 4); k >= 0; --k) mutate(n);
    const bool found = n.Check();
    ASSERT_TRUE(labels.count(n.Label())) << n.Label();
    EXPECT_EQ(found, !n.Label().empty());
    if (!found) {
      EXPECT_EQ(n.Roles(), std::vector<double>(n.beams.size(), -1.0));
    }
    for (double role : n.Roles()) EXPECT_TRUE(role == -1.0 || (role >= 1.0 && role <= 5.0)) << role;
    seen.insert(n.Label());
  }
  EXPECT_EQ(seen, labels);
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
