// Member length, mirroring of reversed members and the static system.
#include <gmock/gmock.h>

#include "writer_fixture.h"
#include "writer_steps.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// Checks how a model's supports become the fields of the static system, and how a member given
// from its other end is turned round. Support builds one support from a position and up to seven
// springs, taken in the order cx, cy, cz, cmx, cmy, cmz, cwoelb, and AddSupports hands a list of
// them to the model. A test then calls WriteSupports or WriteSystem and reads the fields back
// through Lengths and Numbers. Some tests look at the model as well, because WriteSupports also
// sets the member length and may rewrite the supports themselves.
SSupport Support(double x, std::initializer_list<double> springs = {}) {
  SSupport s;
  s.x = x;
  double* f[] = {&s.cx, &s.cy, &s.cz, &s.cmx, &s.cmy, &s.cmz, &s.cwoelb};
  int k = 0;
  for (double v : springs) *f[k++] = v;
  return s;
}

void AddSupports(ZQ_Model& m, std::initializer_list<SSupport> supports) {
  for (const SSupport& s : supports) m.SetSupport(&s);
}

std::vector<double> Lengths(const std::vector<ZQDOM_HELEM>& fields) {
  std::vector<double> out;
  for (ZQDOM_HELEM f : fields) out.push_back(ZQDOM_GetDouble(f, "length"));
  return out;
}

std::vector<int> Numbers(const std::vector<ZQDOM_HELEM>& fields) {
  std::vector<int> out;
  for (ZQDOM_HELEM f : fields) out.push_back(ZQDOM_GetInt(f, "fieldNr"));
  return out;
}

using ::testing::ElementsAre;

// A field's length is the distance from the support before it, so positions 0, 4 and 9 give 0, 4
// and 5, and the member length becomes 9.
TEST_F(WriterTest, SpansOfABeamRunBetweenItsSupports) {
  ZQDOM_HDOC doc = NewDoc("VELK", "B1", {"input\\system\\field"});
  auto m = NewModel(doc);
  m->iComponentKind = 3;
  AddSupports(*m, {Support(0, {1, 2, 3, 4, 5, 6, 7}), Support(4), Support(9)});
  EXPECT_EQ(WriteSupports(*m), 1);
  EXPECT_EQ(m->dMemberLength, 9.0);
  // The template's field is replaced.
  const auto fields = Children(At(doc, "input\\system"), "field");
  EXPECT_THAT(Lengths(fields), ElementsAre(0.0, 4.0, 5.0));
  EXPECT_THAT(Numbers(fields), ElementsAre(0, 1, 2));
  ZQDOM_HELEM s0 = ZQDOM_FindFirstChild(fields[0], "support");
  EXPECT_EQ(ZQDOM_GetDouble(s0, "cx"), 1.0);
  // The sixth spring passed to Support is cmz. The seventh, cwoelb, is set in the model too, but
  // this module gets no attribute for it.
  EXPECT_EQ(ZQDOM_GetDouble(s0, "cmz"), 6.0);
  EXPECT_EQ(ZQDOM_GetInt(s0, "art"), 0);
  EXPECT_EQ(ZQDOM_GetInt(s0, "cz_type"), 0);
  EXPECT_EQ(ZQDOM_GetDouble(s0, "breite"), 20.0);
  EXPECT_FALSE(Has(s0, "cwoelb"));
}

// Numbering starts one lower than for the beam, and nFields counts the spans: three supports give
// the numbers -1, 0, 1 and the count 3 - 1 = 2.
TEST_F(WriterTest, SlabSpansAreNumberedFromMinusOne) {
  ZQDOM_HDOC doc = NewDoc("SOLK", "G1");
  auto m = NewModel(doc);
  AddSupports(*m, {Support(0), Support(4), Support(9)});
  EXPECT_EQ(WriteSupports(*m), 1);
  const auto fields = Children(At(doc, "input\\system"), "field");
  EXPECT_THAT(Numbers(fields), ElementsAre(-1, 0, 1));
  EXPECT_THAT(Lengths(fields), ElementsAre(0.0, 4.0, 5.0));
  EXPECT_EQ(ZQDOM_GetInt(At(doc, "input\\system"), "nFields"), 2);
}

// Here the number is part of the element name. Positions 0, 5 and 11 give lengths 0, 5 and 6 in
// field_0 to field_2, and numOfFields counts the three fields, not the two spans.
TEST_F(WriterTest, NumberedFieldsOfASteelBeamAndTheirCount) {
  ZQDOM_HDOC doc = NewDoc("VELK", "S3", {"input\\system\\field_0", "input\\system\\field_2"});
  auto m = NewModel(doc);
  AddSupports(*m, {Support(0, {1, 2, 3, 4, 5, 6, 7}), Support(5), Support(11)});
  EXPECT_EQ(WriteSupports(*m), 1);
  ZQDOM_HELEM system = At(doc, "input\\system");
  // Every old numbered field is gone, also beyond a gap in the numbering.
  EXPECT_EQ(ChildCount(system), 3);
  EXPECT_EQ(ZQDOM_GetDouble(ZQDOM_FindFirstChild(system, "field_0"), "length"), 0.0);
  EXPECT_EQ(ZQDOM_GetDouble(ZQDOM_FindFirstChild(system, "field_1"), "length"), 5.0);
  EXPECT_EQ(ZQDOM_GetDouble(ZQDOM_FindFirstChild(system, "field_2"), "length"), 6.0);
  EXPECT_EQ(ZQDOM_GetInt(system, "numOfFields"), 3);
  ZQDOM_HELEM s0 = At(doc, "input\\system\\field_0\\support");
  EXPECT_EQ(ZQDOM_GetDouble(s0, "cwoelb"), 7.0);
  EXPECT_EQ(ZQDOM_GetInt(s0, "cwTyp"), 0);
  EXPECT_FALSE(Has(s0, "breite"));
}

TEST_F(WriterTest, ReversedColumnIsMirroredAndItsSpringsTurned) {
  // Supports at 0 (1,2,3 | 10,20,30) and 3 (4,5,6 | 40,50,60), a load
  // given from the other end: slot 0 becomes the former top support at 0,
  // the axes turned x,y,z -> module z,x,y.
  ZQDOM_HDOC doc = NewDoc("ZARP", "B1");
  auto m = NewModel(doc);
  m->iComponentKind = 1;
  AddSupports(*m, {Support(0, {1, 2, 3, 10, 20, 30, 7}), Support(3, {4, 5, 6, 40, 50, 60, 8})});
  SLoading load;
  load.bEnd = 0;
  m->SetLoad(&load);
  // Asserted first, because the mirrored values below mean nothing unless the model counts as
  // reversed.
  ASSERT_TRUE(HasLoadWithEndFlagCleared(*m));
  ASSERT_TRUE(IsMemberReversed(*m));
  EXPECT_EQ(WriteSupports(*m), 1);

  // The model's own array is rewritten. Positions are measured from the other end: 3 - 3 = 0 for
  // the former top, 3 - 0 = 3 for the former bottom. Springs 4, 5, 6 become cx = 5 (old cy), cy =
  // 6 (old cz), cz = 4 (old cx); the rotational springs turn alike, and cwoelb moves with its
  // support unchanged.
  const SSupport& a = m->supports[0];
  const SSupport& b = m->supports[1];
  EXPECT_EQ(a.x, 0.0);
  EXPECT_EQ(std::vector<double>({a.cx, a.cy, a.cz, a.cmx, a.cmy, a.cmz, a.cwoelb}),
            std::vector<double>({5, 6, 4, 50, 60, 40, 8}));
  EXPECT_EQ(b.x, 3.0);
  EXPECT_EQ(std::vector<double>({b.cx, b.cy, b.cz, b.cmx, b.cmy, b.cmz, b.cwoelb}),
            std::vector<double>({2, 3, 1, 20, 30, 10, 7}));

  const auto fields = Children(At(doc, "input\\system"), "field");
  // An assertion that stops the test, since fields[1] below would read past a shorter vector.
  ASSERT_EQ(fields.size(), 2u);
  ZQDOM_HELEM s0 = ZQDOM_FindFirstChild(fields[0], "support");
  ZQDOM_HELEM s1 = ZQDOM_FindFirstChild(fields[1], "support");
  EXPECT_EQ(ZQDOM_GetDouble(s0, "cx"), 5.0);
  EXPECT_EQ(ZQDOM_GetDouble(s0, "cmz"), 40.0);
  EXPECT_EQ(ZQDOM_GetDouble(s1, "cx"), 2.0);
  EXPECT_EQ(ZQDOM_GetDouble(s1, "cmz"), 10.0);
  EXPECT_EQ(ZQDOM_GetDouble(fields[1], "length"), 3.0);
  // The column's height is the last support's position.
  EXPECT_EQ(ZQDOM_GetDouble(At(doc, "input\\system"), "h"), 3.0);
  EXPECT_EQ(ZQDOM_GetInt(At(doc, "input\\system"), "indexStuetzenTyp"), 0);
}

// The component kind outranks the end flag: with kind 3 a displacement with bEnd 0 leaves position
// and springs as given, while the same displacement reverses the member once the kind is 2.
TEST_F(WriterTest, ABeamIsNeverMirrored) {
  ZQDOM_HDOC doc = NewDoc("VELK", "B1");
  auto m = NewModel(doc);
  m->iComponentKind = 3;
  AddSupports(*m, {Support(0, {1, 2, 3}), Support(3)});
  SLoadingImposedDisplacement d;
  d.bEnd = 0;
  m->SetLoadDisplacement(&d);
  EXPECT_FALSE(IsMemberReversed(*m));
  WriteSupports(*m);
  EXPECT_EQ(m->supports[0].x, 0.0);
  EXPECT_EQ(m->supports[0].cx, 1.0);
  // A wall with only a displacement from the other end is reversed.
  m->iComponentKind = 2;
  EXPECT_TRUE(IsMemberReversed(*m));
}

// The length is preset to 7, so a 0 afterwards proves that WriteSupports sets it even without
// supports. With supports at -2 and -1 it stays 0 and does not turn negative.
TEST_F(WriterTest, MemberLengthOfNoOrNegativeSupports) {
  ZQDOM_HDOC doc = NewDoc("VELK", "B1");
  auto m = NewModel(doc);
  m->dMemberLength = 7.0;
  EXPECT_EQ(WriteSupports(*m), 1);
  EXPECT_EQ(m->dMemberLength, 0.0);
  EXPECT_EQ(ChildCount(At(doc, "input\\system")), 0);
  AddSupports(*m, {Support(-2), Support(-1)});
  WriteSupports(*m);
  EXPECT_EQ(m->dMemberLength, 0.0);
}

// The springs sit in four BauZustand children, bzNr 0 to 3, so the support itself carries no cx.
// Two supports are numbered -1 and 0, and nFields is 2 - 1 = 1.
TEST_F(WriterTest, ConstructionStagesOfTheColumnModule) {
  ZQDOM_HDOC doc = NewDoc("ZARP", "B3");
  auto m = NewModel(doc);
  AddSupports(*m, {Support(0, {1, 2, 3, 4, 5, 6, 7}), Support(3)});
  EXPECT_EQ(WriteSupports(*m), 1);
  const auto fields = Children(At(doc, "input\\system"), "field");
  EXPECT_THAT(Numbers(fields), ElementsAre(-1, 0));
  EXPECT_EQ(ZQDOM_GetInt(At(doc, "input\\system"), "nFields"), 1);
  const auto stages = Children(ZQDOM_FindFirstChild(fields[0], "support"), "BauZustand");
  ASSERT_EQ(stages.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(ZQDOM_GetInt(stages[k], "bzNr"), k);
    EXPECT_EQ(ZQDOM_GetDouble(stages[k], "cwoelb"), 7.0);
    EXPECT_EQ(ZQDOM_GetInt(stages[k], "cmzTyp"), 0);
  }
  EXPECT_FALSE(Has(ZQDOM_FindFirstChild(fields[0], "support"), "cx"));
}

TEST_F(WriterTest, ModulesWithoutAStaticSystem) {
  for (const char* variant : {"B5"}) {
    ZQDOM_HDOC doc = NewDoc("VELK", variant, {"input"});
    // The temporary support lives until the end of the full expression, so the pointer from get()
    // holds throughout the call.
    EXPECT_EQ(WriteSystem(doc, std::make_unique<SSupport>().get(), true), 0);
    EXPECT_EQ(At(doc, "input\\system"), nullptr);
  }
  // Outside both groups: only an empty system is left.
  ZQDOM_HDOC mirn = NewDoc("MIRN", "T1", {"input"});
  auto m = NewModel(mirn);
  AddSupports(*m, {Support(0), Support(2)});
  EXPECT_EQ(WriteSupports(*m), 0);
  ASSERT_NE(At(mirn, "input\\system"), nullptr);
  EXPECT_EQ(ChildCount(At(mirn, "input\\system")), 0);
  // No input, no document.
  EXPECT_EQ(WriteSystem(NewDoc("VELK", "B1", {}), &m->supports[0], true), 0);
  EXPECT_EQ(WriteSystem(nullptr, &m->supports[0], true), 0);
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
