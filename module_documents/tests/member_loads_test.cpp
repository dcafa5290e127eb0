// Member loads: transformation into the module's conventions, merging, and
// the single entries of each module family's load list.
#include <gmock/gmock.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "document_access.h"
#include "throw.h"
#include "writer_fixture.h"
#include "writer_steps.h"

namespace ZQ_TEKTRA_Interface {
namespace {

using ::testing::ElementsAre;

SLoading Load(int type, int direction, double x, double l = 0.0, double p1 = 0.0,
              double p2 = 0.0, double F = 0.0, double M = 0.0, int field = 1, int lc = 1) {
  SLoading d;
  d.iType = type, d.iDirection = direction, d.x = x, d.l = l, d.p1 = p1, d.p2 = p2;
  d.F = F, d.M = M, d.iField = field, d.loadCase = lc;
  return d;
}

SSupport Support(double x, double spring = 0.0) {
  SSupport s;
  s.x = x;
  s.cx = s.cy = s.cz = s.cmx = s.cmy = s.cmz = spring;
  return s;
}

// The "loads" entries of a steel module in number order.
std::vector<ZQDOM_HELEM> Numbered(ZQDOM_HELEM loads) {
  std::vector<ZQDOM_HELEM> out;
  for (int i = 0;; ++i) {
    ZQDOM_HELEM e = ZQDOM_FindFirstChild(loads, NumberedName("load", i).c_str());
    if (!e) return out;
    out.push_back(e);
  }
}

class MemberLoads : public WriterTest {
 protected:
  // A model of the kind on a "VELK/S3" document (entries in "loads"), with
  // supports at the given positions and the member length set as the
  // supports step leaves it.
  std::unique_ptr<ZQ_Model> Model(int kind, std::initializer_list<double> supports,
                                  std::initializer_list<SLoading> loads, const char* variant = "S3") {
    doc_ = NewDoc("VELK", variant, {"input\\loads", "input\\lasten", "input\\ctrl"});
    auto m = NewModel(doc_, "ZQ-VELK/S3");
    m->iComponentKind = kind;
    for (double x : supports) {
      const SSupport s = Support(x);
      m->SetSupport(&s);
      m->dMemberLength = x;
    }
    for (const SLoading& l : loads) m->SetLoad(&l);
    return m;
  }
  std::vector<ZQDOM_HELEM> Entries() const { return Numbered(At(doc_, "input\\loads")); }
  static double D(ZQDOM_HELEM e, const char* a) { return ZQDOM_GetDouble(e, a); }
  static int I(ZQDOM_HELEM e, const char* a) { return ZQDOM_GetInt(e, a); }
  ZQDOM_HDOC doc_ = nullptr;
};

// Statics: the resultant of a uniform line load is p*l at the load's middle.
TEST_F(MemberLoads, AnAxialLineLoadBecomesItsResultantForce) {
  auto m = Model(3, {0.0, 6.0}, {Load(1, 0, 1.0, 4.0, 2.0, 2.0)});
  EXPECT_EQ(WriteMemberLoads(*m), 1);
  EXPECT_EQ(m->loads[0].iType, 3);
  EXPECT_EQ(m->loads[0].F, -8.0);
  EXPECT_EQ(m->loads[0].x, 3.0);
  EXPECT_EQ(m->loads[0].l, 0.0);
  const auto e = Entries();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(I(e[0], "ltype"), 10);
  EXPECT_EQ(D(e[0], "val0"), -8.0);
  EXPECT_EQ(D(e[0], "offset"), 3.0);
}

TEST_F(MemberLoads, EndLoadsMoveJustInsideTheMember) {
  auto m = Model(3, {0.0, 2.0, 6.0},
                 {Load(3, 2, 0.005, 0, 0, 0, 1.0), Load(3, 2, 3.996, 0, 0, 0, 2.0, 0, 2)});
  EXPECT_EQ(WriteMemberLoads(*m), 1);
  EXPECT_EQ(m->loads[0].x, 0.001);
  EXPECT_EQ(m->loads[0].iField, 1);
  EXPECT_EQ(m->loads[1].x, 6.0 - 0.001);
  EXPECT_EQ(m->loads[1].iField, 1);
}

// A two-span member with spans of 4 and 6 m (supports 0, 4, 10): the host
// counts a force or moment back from the last support (iField 3, x < 0), a
// span the member does not have.  It is written in span 2 from support 2,
// its place unchanged: x + 6.  One at the support itself (|x| <= 0.01) is an
// end load as before.
TEST_F(MemberLoads, AForceCountedBackFromTheLastSupportStandsInTheLastSpan) {
  struct Case {
    SLoading load;
    int field;    // in the model afterwards
    double x;
  };
  const Case cases[] = {
      {Load(3, 2, -2.0, 0, 0, 0, 5.0, 0, 3), 2, 4.0},
      {Load(4, 2, -0.5, 0, 0, 0, 0, 3.0, 3), 2, 5.5},
      {Load(3, 2, -7.0, 0, 0, 0, 5.0, 0, 3), 1, 3.0},     // further back: at 3 m, in span 1
      {Load(3, 2, -0.005, 0, 0, 0, 5.0, 0, 3), 1, 9.999},  // at the member end
      {Load(3, 2, -2.0, 0, 0, 0, 5.0, 0, 2), 2, -2.0},      // an existing span keeps its x
  };
  for (const Case& c : cases) {
    auto m = Model(3, {0.0, 4.0, 10.0}, {c.load});
    EXPECT_EQ(WriteMemberLoads(*m), 1);
    EXPECT_EQ(m->loads[0].iField, c.field) << c.load.x;
    EXPECT_DOUBLE_EQ(m->loads[0].x, c.x) << c.load.x;
    const auto e = Entries();
    ASSERT_EQ(e.size(), 1u) << c.load.x;
    EXPECT_EQ(I(e[0], "node"), c.field - 1) << c.load.x;
    EXPECT_DOUBLE_EQ(D(e[0], "offset"), c.x) << c.load.x;
  }
  // x = -0.01 itself, on a 20 m member where the end's 0.01 m does not reach
  // it in doubles (20 - 19.99 > 0.01): in the last span, 15.99 m into it.
  auto m = Model(3, {0.0, 4.0, 20.0}, {Load(3, 2, -0.01, 0, 0, 0, 5.0, 0, 3)});
  EXPECT_EQ(WriteMemberLoads(*m), 1);
  EXPECT_EQ(m->loads[0].iField, 2);
  EXPECT_NEAR(m->loads[0].x, 15.99, 1e-9);
  const auto e = Entries();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(I(e[0], "node"), 1);
}

TEST_F(MemberLoads, BeamMomentSigns) {
  // Direction 2: negated at the member start only; direction 1: always.
  auto m = Model(3, {0.0, 6.0},
                 {Load(4, 2, 0.0, 0, 0, 0, 0, 3.0), Load(4, 2, 3.0, 0, 0, 0, 0, 3.0),
                  Load(4, 1, 4.0, 0, 0, 0, 0, 3.0)});
  EXPECT_EQ(WriteMemberLoads(*m), 1);
  EXPECT_EQ(m->loads[0].M, -3.0);
  EXPECT_EQ(m->loads[1].M, 3.0);
  EXPECT_EQ(m->loads[2].M, -3.0);
}

TEST_F(MemberLoads, ABeamWithItsZAxisUpwardsFlipsTransverseValues) {
  auto m = Model(3, {0.0, 6.0}, {Load(3, 2, 2.0, 0, 0, 0, 5.0)});
  m->bZAxisTopDown = 0;
  SLoadingImposedDisplacement d;
  d.iNode = 1, d.iDirection = 2, d.f = 0.01;
  m->SetLoadDisplacement(&d);
  EXPECT_EQ(WriteMemberLoads(*m), 1);
  EXPECT_EQ(D(Entries()[0], "val0"), -5.0);
  EXPECT_EQ(m->displacements[0].f, -0.01);

  auto up = Model(3, {0.0, 6.0}, {Load(3, 2, 2.0, 0, 0, 0, 5.0)});
  EXPECT_EQ(WriteMemberLoads(*up), 1);
  EXPECT_EQ(D(Entries()[0], "val0"), 5.0);
}

TEST_F(MemberLoads, ColumnAxesTurn) {
  // Host direction 0 (along the column) becomes the module's 2, negated,
  // whichever end the load is given from.
  for (uint8_t end : {uint8_t{1}, uint8_t{0}}) {
    SLoading l = Load(3, 0, 2.0, 0, 0, 0, 7.0);
    l.bEnd = end;
    auto m = Model(1, {0.0, 4.0}, {l});
    EXPECT_EQ(WriteMemberLoads(*m), 1);
    EXPECT_EQ(m->loads[0].iDirection, 2);
    EXPECT_EQ(m->loads[0].F, -7.0);
    EXPECT_EQ(Entries().size(), 1u);
  }
  // Host direction 2 becomes direction 1: two entries, the force second.
  auto m = Model(1, {0.0, 4.0}, {Load(3, 2, 2.0, 0, 0, 0, 7.0)});
  EXPECT_EQ(WriteMemberLoads(*m), 1);
  const auto e = Entries();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(I(e[0], "direction"), 1);
  EXPECT_EQ(D(e[0], "val0"), 0.0);
  EXPECT_EQ(D(e[1], "val0"), 7.0);
}

// A line load across a column reaches the module once: with the entry that
// carries the force of its direction.
TEST_F(MemberLoads, AColumnLineLoadIsWrittenOnce) {
  auto m = Model(1, {0.0, 4.0}, {Load(2, 1, 1.0, 2.0, 3.0, 4.0)});  // becomes direction 0
  EXPECT_EQ(WriteMemberLoads(*m), 1);
  const auto e = Entries();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(D(e[0], "val0"), 3.0);  // host direction 1 from the set end: factor +1
  EXPECT_EQ(D(e[0], "val1"), 4.0);
  EXPECT_EQ(D(e[1], "val0"), 0.0);
  EXPECT_EQ(D(e[1], "val1"), 0.0);
}

TEST_F(MemberLoads, ALoadAtAStiffSupportGoesIntoTheSupport) {
  for (double spring : {1.0, 0.4}) {
    auto m = Model(3, {0.0, 3.0, 6.0}, {Load(3, 2, 3.0, 0, 0, 0, 5.0)});
    m->supports[1].cz = spring;
    EXPECT_EQ(WriteMemberLoads(*m), 1);
    EXPECT_EQ(Entries().size(), spring > 0.5 ? 0u : 1u) << spring;
  }
}

TEST_F(MemberLoads, AdjacentEqualLineLoadsMerge) {
  // 3.0 over 1.0-2.0 and 3.05 over 2.05-4.0 touch within 0.1 and agree
  // within 0.1: one entry 1.0-4.0 at 3.0.
  auto m = Model(3, {0.0, 6.0}, {Load(1, 2, 2.05, 1.95, 3.05), Load(1, 2, 1.0, 1.0, 3.0)});
  EXPECT_EQ(WriteMemberLoads(*m), 1);
  auto e = Entries();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(D(e[0], "offset"), 1.0);
  EXPECT_DOUBLE_EQ(D(e[0], "length"), 3.0);
  EXPECT_EQ(D(e[0], "val0"), 3.0);
  // Sorted and with p2 = p1 in the model.
  EXPECT_EQ(m->loads[0].x, 1.0);
  EXPECT_EQ(m->loads[1].p2, 3.05);

  auto apart = Model(3, {0.0, 6.0}, {Load(1, 2, 1.0, 1.0, 3.0), Load(1, 2, 2.5, 1.5, 3.05)});
  EXPECT_EQ(WriteMemberLoads(*apart), 1);
  EXPECT_EQ(Entries().size(), 2u);

  auto trapezoids =
      Model(3, {0.0, 6.0}, {Load(2, 2, 1.0, 1.0, 2.0, 4.0), Load(2, 2, 2.0, 1.0, 2.0, 4.0)});
  EXPECT_EQ(WriteMemberLoads(*trapezoids), 1);
  EXPECT_EQ(Entries().size(), 2u);
}

TEST_F(MemberLoads, ALineLoadWithoutLengthRunsToTheMemberEnd) {
  auto m = Model(3, {0.0, 6.0}, {Load(1, 2, 1.5, 0.0, 2.0)});
  EXPECT_EQ(WriteMemberLoads(*m), 1);
  EXPECT_DOUBLE_EQ(D(Entries()[0], "length"), 4.5);
}

TEST_F(MemberLoads, LineLoadsTakeAbsolutePositions) {
  auto m = Model(3, {0.0, 2.0, 6.0}, {Load(1, 2, 1.0, 1.0, 2.0, 0, 0, 0, 2)});
  EXPECT_EQ(WriteMemberLoads(*m), 1);
  EXPECT_EQ(m->loads[0].x, 3.0);
  EXPECT_EQ(m->loads[0].iField, 1);
}

// A span the support table does not have starts at 0.0.
TEST_F(MemberLoads, ASpanBeyondTheSupportsStartsAtZero) {
  auto m = Model(3, {0.0, 2.0, 6.0}, {Load(1, 2, 1.0, 1.0, 2.0, 0, 0, 0, 9),
                                      Load(1, 2, 1.0, 1.0, 2.0, 0, 0, 0, -3)});
  EXPECT_EQ(WriteMemberLoads(*m), 1);
  EXPECT_EQ(m->loads[0].x, 1.0);
  EXPECT_EQ(m->loads[1].x, 1.0);
}

TEST_F(MemberLoads, AReversedColumnIsDescribedFromItsOtherEnd) {
  SLoading trapezoid = Load(2, 1, 1.0, 2.0, 3.0, 5.0);
  trapezoid.bEnd = 0;  // makes the member reversed
  auto m = Model(1, {0.0, 6.0}, {trapezoid});
  SLoadingImposedDisplacement d;
  d.iNode = 1, d.iDirection = 0, d.f = 0.02;
  m->SetLoadDisplacement(&d);
  ASSERT_TRUE(IsMemberReversed(*m));
  EXPECT_EQ(WriteMemberLoads(*m), 1);
  EXPECT_EQ(m->loads[0].x, 6.0 - 1.0 - 2.0);
  EXPECT_EQ(m->loads[0].p1, -5.0);  // direction 1 with bEnd clear: factor -1, ends swapped
  EXPECT_EQ(m->loads[0].p2, -3.0);
  EXPECT_EQ(m->displacements[0].iNode, 2);
  EXPECT_EQ(m->displacements[0].iDirection, 2);
  EXPECT_EQ(m->displacements[0].f, -0.02);
}

// The host counts spans from its own end: span 2 of the host's supports 0,
// 2, 5 starts at 2, so a force 1.0 into it stands 3.0 from the host's end
// and 5 - 3 = 2.0 from the module's.  (The supports step has mirrored the
// table to 0, 3, 5.)
TEST_F(MemberLoads, AReversedColumnReadsTheHostsSpansFromItsEnd) {
  SLoading force = Load(3, 0, 1.0, 0, 0, 0, 4.0, 0, 2);
  force.bEnd = 0;
  auto m = Model(1, {0.0, 3.0, 5.0}, {force});
  EXPECT_EQ(WriteMemberLoads(*m), 1);
  EXPECT_EQ(m->loads[0].x, 2.0);
  EXPECT_EQ(m->loads[0].iField, 1);
}

// Field and node numbers count from 1, the steel modules' nodes from 0: a
// host's number at the end of the int range moves by one without overflow
// (the nearest int).
TEST_F(MemberLoads, EndsOfTheIntRangeBecomeNodes) {
  for (const auto& [number, node] : {std::pair{INT_MIN, INT_MIN}, {0, -1}, {2, 1}, {INT_MAX, INT_MAX - 1}}) {
    SLoading l = Load(3, 2, 1.0, 0, 0, 0, 2.0);
    l.iField = number;
    auto m = Model(0, {0.0, 6.0}, {l});  // a kind the member loads go out as they are
    SLoadingImposedDisplacement d;
    d.iNode = number, d.f = 0.01;
    m->SetLoadDisplacement(&d);
    EXPECT_EQ(WriteMemberLoads(*m), 1);
    const auto e = Entries();
    ASSERT_EQ(e.size(), 2u) << number;
    EXPECT_EQ(I(e[0], "node"), node) << number;
    EXPECT_EQ(I(e[1], "ltype"), 5) << number;
    EXPECT_EQ(I(e[1], "node"), node) << number;
  }
}

// A reversed column numbers its supports from the other end: support n of
// N becomes N + 1 - n, the nearest int where that leaves the range.
TEST_F(MemberLoads, AReversedColumnsNodeNumbersStayInTheIntRange) {
  for (const auto& [number, mirrored] : {std::pair{INT_MIN, INT_MAX}, {1, 2}, {INT_MAX, 3 - INT_MAX}}) {
    SLoading l = Load(3, 2, 1.0, 0, 0, 0, 2.0);
    l.bEnd = 0;  // makes the member reversed
    auto m = Model(1, {0.0, 6.0}, {l});
    SLoadingImposedDisplacement d;
    d.iNode = number, d.f = 0.01;
    m->SetLoadDisplacement(&d);
    ASSERT_TRUE(IsMemberReversed(*m));
    EXPECT_EQ(WriteMemberLoads(*m), 1);
    EXPECT_EQ(m->displacements[0].iNode, mirrored) << number;
  }
}

// Finite input whose arithmetic overflows: the resultant F = p1 l of an
// axial line load of DBL_MAX kN/m over 1e308 m is infinite, and the entry
// that would carry it is refused.
TEST_F(MemberLoads, AnOverflowingResultantIsNotWritten) {
  auto m = Model(3, {0.0, 6.0}, {Load(1, 0, 1e300, 1e308, DBL_MAX)});
  try {
    WriteMemberLoads(*m);
    ADD_FAILURE() << "the infinite resultant was written";
  } catch (const NonFiniteNumber& e) {
    EXPECT_EQ(e.What(), "load_0.val0");
    EXPECT_EQ(e.Value(), -std::numeric_limits<double>::infinity());
  }
}

// The order stays defined; the writer then refuses the NaN it would write
// (input finishing refuses such a model before any step runs).
TEST_F(MemberLoads, NaNPositionsSortLast) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  auto m = Model(3, {0.0, 6.0},
                 {Load(3, 2, nan, 0, 0, 0, 1.0), Load(3, 2, 2.0, 0, 0, 0, 2.0),
                  Load(3, 2, 1.0, 0, 0, 0, 3.0)});
  try {
    WriteMemberLoads(*m);
    ADD_FAILURE() << "the NaN position was written";
  } catch (const NonFiniteNumber& e) {
    EXPECT_EQ(e.GetErrorCode(), 2);
    EXPECT_EQ(e.What(), "load_2.offset");
  }
  const auto e = Entries();
  ASSERT_GE(e.size(), 2u);
  EXPECT_EQ(D(e[0], "offset"), 1.0);
  EXPECT_EQ(D(e[1], "offset"), 2.0);
  EXPECT_EQ(m->loads[0].x, 1.0);
  EXPECT_EQ(m->loads[1].x, 2.0);
  EXPECT_TRUE(std::isnan(m->loads[2].x));
}

// The first entry written drops the template's list, also when the first
// load in the table is not written.
TEST_F(MemberLoads, TheFirstEntryWrittenReplacesTheTemplatesList) {
  auto m = Model(3, {0.0, 6.0}, {Load(3, 2, 1.0, 0, 0, 0, 0.001), Load(3, 2, 2.0, 0, 0, 0, 4.0)});
  ZQDOM_HELEM loads = At(doc_, "input\\loads");
  ZQDOM_SetInt(loads, "numOfLoads", 1);
  ZQDOM_SetInt(ZQDOM_AddChildElement(loads, "load_0"), "ltype", 0);
  EXPECT_EQ(WriteMemberLoads(*m), 1);
  const auto e = Entries();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(D(e[0], "val0"), 4.0);
  EXPECT_EQ(I(At(doc_, "input\\loads"), "numOfLoads"), 1);
}

TEST_F(MemberLoads, WithoutLoadsTheFirstDisplacementReplacesTheList) {
  auto m = Model(3, {0.0, 6.0}, {});
  ZQDOM_SetInt(ZQDOM_AddChildElement(At(doc_, "input\\loads"), "load_0"), "ltype", 0);
  ZQDOM_SetInt(At(doc_, "input\\loads"), "numOfLoads", 1);
  SLoadingImposedDisplacement d;
  d.iNode = 2, d.f = 0.01;
  m->SetLoadDisplacement(&d);
  EXPECT_EQ(WriteMemberLoads(*m), 1);
  const auto e = Entries();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(I(e[0], "ltype"), 5);
  EXPECT_EQ(I(e[0], "node"), 1);
}

// A self-weight load has no values of its own; it still reaches the module
// as the module's self-weight entry, once, also on a column.
TEST_F(MemberLoads, SelfWeightIsWrittenThoughItCarriesNoValues) {
  auto m = Model(3, {0.0, 6.0}, {Load(0, 2, 0.0)});
  EXPECT_EQ(WriteMemberLoads(*m), 1);
  auto e = Entries();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(I(e[0], "ltype"), 11);
  EXPECT_EQ(D(e[0], "val0"), 78.5);

  auto column = Model(1, {0.0, 4.0}, {Load(0, 2, 1.0)});
  EXPECT_EQ(WriteMemberLoads(*column), 1);
  e = Entries();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(I(e[0], "ltype"), 11);
}

TEST(LoadOrder, ByTypeThenPosition) {
  EXPECT_EQ(CompareLoadsByTypeAndPosition(Load(1, 0, 5.0), Load(2, 0, 1.0)), -1);
  EXPECT_EQ(CompareLoadsByTypeAndPosition(Load(3, 0, 1.0), Load(2, 0, 5.0)), 1);
  EXPECT_EQ(CompareLoadsByTypeAndPosition(Load(1, 0, 1.0), Load(1, 0, 2.0)), -1);
  EXPECT_EQ(CompareLoadsByTypeAndPosition(Load(1, 0, 2.0), Load(1, 0, 1.0)), 1);
  EXPECT_EQ(CompareLoadsByTypeAndPosition(Load(1, 0, 2.0), Load(1, 0, 2.0)), 0);
}

// --- single entries per module family ----------------------------------------------

class Entry : public WriterTest {
 protected:
  static double D(ZQDOM_HELEM e, const char* a) { return ZQDOM_GetDouble(e, a); }
  static int I(ZQDOM_HELEM e, const char* a) { return ZQDOM_GetInt(e, a); }
};

TEST_F(Entry, BeamForceWithoutDirectionCode) {
  ZQDOM_HDOC doc = NewDoc("VELK", "B2", {"input\\lasten\\last"});
  const SLoading l = Load(3, 2, 1.5, 0, 0, 0, 12.0, 0, 1, 3);
  EXPECT_EQ(WriteMemberLoad(doc, &l, true), 1);
  const auto last = Children(At(doc, "input\\lasten"), "last");
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(I(last[0], "art"), 10);
  EXPECT_EQ(I(last[0], "feld"), 1);
  EXPECT_EQ(I(last[0], "einwirkung"), 3);
  EXPECT_EQ(D(last[0], "q1"), 12.0);
  EXPECT_EQ(D(last[0], "q2"), 0.0);
  EXPECT_EQ(D(last[0], "la"), 1.5);
  EXPECT_EQ(D(last[0], "ll"), 0.0);
  EXPECT_FALSE(Has(last[0], "richtung"));
}

TEST_F(Entry, ColumnModuleMomentIsNegatedTwice) {
  ZQDOM_HDOC doc = NewDoc("ZARP", "B1", {"input"});
  const SLoading l = Load(4, 1, 1.0, 0, 0, 0, 0, 4.0);
  EXPECT_EQ(WriteMemberLoad(doc, &l, true), 1);
  ZQDOM_HELEM last = At(doc, "input\\lasten\\last");
  EXPECT_EQ(I(last, "art"), 10);
  EXPECT_EQ(I(last, "richtung"), 2);
  EXPECT_EQ(D(last, "q1"), 0.0);
  EXPECT_EQ(D(last, "q2"), 4.0);
}

TEST_F(Entry, TimberBeamSelfWeight) {
  for (const auto& [variant, weight] : {std::pair{"H2", 5.0}, std::pair{"B4", 25.0}}) {
    ZQDOM_HDOC doc = NewDoc("VELK", variant, {"input"});
    const SLoading l = Load(0, 2, 3.0, 1.0);
    EXPECT_EQ(WriteMemberLoad(doc, &l, true), 1);
    ZQDOM_HELEM last = At(doc, "input\\lasten\\last");
    EXPECT_EQ(I(last, "art"), 2);
    EXPECT_EQ(I(last, "richtung"), 1);
    EXPECT_EQ(D(last, "qa"), weight);
    EXPECT_EQ(D(last, "qe"), weight);
    EXPECT_EQ(D(last, "la"), 0.0);
    EXPECT_EQ(D(last, "ll"), 0.0);
    EXPECT_EQ(I(last, "lastfallEG"), 1);
  }
  ZQDOM_HDOC doc = NewDoc("VELK", "H1", {"input\\lasten\\last"});
  const SLoading axial = Load(3, 0, 1.0, 0, 0, 0, 2.0);
  EXPECT_EQ(WriteMemberLoad(doc, &axial, false), 0);
  EXPECT_EQ(Children(At(doc, "input\\lasten"), "last").size(), 1u);
}

TEST_F(Entry, SteelBeamListIsNumberedAndCounted) {
  ZQDOM_HDOC doc = NewDoc("VELK", "S3", {"input\\loads\\load_0", "input\\loads\\load_7"});
  ZQDOM_SetInt(At(doc, "input\\loads"), "numOfLoads", 8);
  for (int i = 0; i < 3; ++i) {
    SLoading l = Load(1, 2, i, 1.0, 2.0);
    std::snprintf(l.LCGen, sizeof l.LCGen, "%d", 10 + i);
    EXPECT_EQ(WriteMemberLoad(doc, &l, i == 0), 1);
  }
  ZQDOM_HELEM loads = At(doc, "input\\loads");
  EXPECT_EQ(ChildCount(loads), 3);
  EXPECT_EQ(I(loads, "numOfLoads"), 3);
  const auto e = Numbered(loads);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(I(e[2], "ltype"), 0);
  EXPECT_EQ(D(e[2], "offset"), 2.0);
  EXPECT_STREQ(ZQDOM_GetString(e[2], "LCGen"), "12");
}

TEST_F(Entry, ConstructionStagesKeepTheirOtherLoadsAndTakePointLoadsAtZero) {
  ZQDOM_HDOC doc = NewDoc("ZARP", "B3", {"input\\impact\\BauZustand\\load"});
  ZQDOM_HELEM kept = At(doc, "input\\impact\\BauZustand\\load");
  ZQDOM_SetInt(kept, "ltype", 0);
  ZQDOM_HELEM own = ZQDOM_AddChildElement(At(doc, "input\\impact\\BauZustand"), "load");
  ZQDOM_SetInt(own, "ltype", 11);
  RemoveTransferredLoads(doc);
  const SLoading l = Load(3, 2, 2.5, 0, 0, 0, 3.0);
  EXPECT_EQ(WriteMemberLoad(doc, &l, true), 1);
  const auto loads = Children(At(doc, "input\\impact\\BauZustand"), "load");
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(I(loads[0], "ltype"), 0);
  EXPECT_EQ(I(loads[1], "ltype"), 10);
  EXPECT_EQ(D(loads[1], "offset"), 0.0);
  EXPECT_FALSE(Has(loads[1], "LCGen"));
}

TEST_F(Entry, SteelMomentSignDependsOnTheModule) {
  for (const auto& [variant, expected] : {std::pair{"S1", -2.0}, std::pair{"S2", 2.0}}) {
    ZQDOM_HDOC doc = NewDoc("VELK", variant, {"input\\ctrl"});
    const SLoading l = Load(4, 1, 1.0, 0, 0, 0, 0, 2.0);
    EXPECT_EQ(WriteMemberLoad(doc, &l, true), 1);
    EXPECT_EQ(D(At(doc, "input\\impact\\load"), "val1"), expected);
    EXPECT_EQ(I(At(doc, "input\\ctrl"), "LKManuell"), 1);
  }
}

TEST_F(Entry, Displacements) {
  ZQDOM_HDOC beam = NewDoc("ZARP", "B2", {"input"});
  SLoadingImposedDisplacement d;
  d.iNode = 2, d.iDirection = 0, d.f = 0.01, d.loadCase = 4;
  EXPECT_EQ(WriteImposedDisplacement(beam, &d, true), 1);
  ZQDOM_HELEM last = At(beam, "input\\lasten\\last");
  EXPECT_EQ(I(last, "art"), 5);
  EXPECT_EQ(I(last, "richtung"), 1);
  EXPECT_EQ(D(last, "q1"), -0.01);

  // "FOSK/S1" counts from the new list's missing "numOfLoads": 0.
  ZQDOM_HDOC slab = NewDoc("FOSK", "S1", {"input\\loads\\load_0"});
  EXPECT_EQ(WriteImposedDisplacement(slab, &d, true), 1);
  EXPECT_EQ(WriteImposedDisplacement(slab, &d, false), 1);
  ZQDOM_HELEM loads = At(slab, "input\\loads");
  EXPECT_EQ(I(loads, "numOfLoads"), 2);
  EXPECT_EQ(I(ZQDOM_FindFirstChild(loads, "load_0"), "ltype"), 5);
  EXPECT_EQ(I(ZQDOM_FindFirstChild(loads, "load_1"), "node"), 1);

  ZQDOM_HDOC none = NewDoc("VELK", "S1", {"input\\lasten\\last"});
  EXPECT_EQ(WriteImposedDisplacement(none, &d, true), 1);
  EXPECT_EQ(ChildCount(At(none, "input\\lasten")), 0);
}

// Self-weight entries of a steel beam's template leave its list, which
// closes up.
TEST_F(Entry, SelfWeightEntriesLeaveANumberedList) {
  ZQDOM_HDOC doc = NewDoc("VELK", "S4", {"input\\loads"});
  ZQDOM_HELEM loads = At(doc, "input\\loads");
  const int types[] = {11, 0, 11, 10};
  for (int i = 0; i < 4; ++i) {
    ZQDOM_HELEM e = ZQDOM_AddChildElement(loads, NumberedName("load", i).c_str());
    ZQDOM_SetInt(e, "ltype", types[i]);
    ZQDOM_SetDouble(e, "val0", i);
    ZQDOM_SetString(e, "LCGen", std::to_string(i).c_str());
  }
  ZQDOM_SetInt(loads, "numOfLoads", 4);
  RemoveTransferredLoads(doc);
  EXPECT_EQ(I(loads, "numOfLoads"), 2);
  const auto e = Numbered(loads);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(I(e[0], "ltype"), 0);
  EXPECT_EQ(D(e[0], "val0"), 1.0);
  EXPECT_EQ(I(e[1], "ltype"), 10);
  EXPECT_STREQ(ZQDOM_GetString(e[1], "LCGen"), "3");
  EXPECT_EQ(ChildCount(loads), 2);
}

TEST_F(Entry, WithoutInputNothingIsWritten) {
  ZQDOM_HDOC doc = NewDoc("VELK", "B1", {"info"});
  const SLoading l = Load(3, 2, 1.0);
  SLoadingImposedDisplacement d;
  EXPECT_EQ(WriteMemberLoad(doc, &l, true), 0);
  EXPECT_EQ(WriteImposedDisplacement(doc, &d, true), 0);
  RemoveTransferredLoads(doc);
  EXPECT_EQ(WriteMemberLoad(nullptr, &l, true), 0);
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
