// Concrete and timber sections in each module's own elements.
#include <gmock/gmock.h>

#include <climits>

#include "writer_fixture.h"
#include "writer_steps.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// Makes a rectangle, which is iType 0. Tests that need another shape change iType afterwards, and
// the flange fields keep their defaults until a test sets them.
SCrossSectionConcreteTimber Rect(double bx, double hy, double x = 0, double l = 0) {
  SCrossSectionConcreteTimber s;
  s.iType = 0;
  s.bx = bx;
  s.hy = hy;
  s.x = x;
  s.l = l;
  return s;
}

// The 120 by 20 section is described as "Platte" with value2 1, the 99.9 by 50 one as "Balken"
// with value2 0. The first runs from 0 to 6.0 and so reaches the member length passed in, which
// earns it the "exp" text "tl"; the second ends at 5.999.
TEST_F(WriterTest, BeamSectionDescriptionsAndMemberEnd) {
  ZQDOM_HDOC doc = NewDoc("VELK", "B1", {"input\\querschnitte\\quer"});
  const auto slab = Rect(120.0, 20.0, 0.0, 6.0);
  const auto beam = Rect(99.9, 50.0, 0.0, 6.0 - 0.001);
  // Only the first call passes true. Two entries remain instead of three, so that call drops the
  // template's entry and the second one appends.
  EXPECT_EQ(WriteConcreteSections(doc, 0, &slab, 6.0, true), 1);
  EXPECT_EQ(WriteConcreteSections(doc, 1, &beam, 6.0, false), 1);
  // The template's entry is replaced.
  const auto q = Children(At(doc, "input\\querschnitte"), "quer");
  ASSERT_EQ(q.size(), 2u);
  EXPECT_STREQ(ZQDOM_GetString(q[0], "desc"), "Platte, b= 120.00, h= 20.00");
  EXPECT_EQ(ZQDOM_GetInt(q[0], "value2"), 1);
  EXPECT_EQ(ZQDOM_GetInt(q[0], "anzValues"), 4);
  EXPECT_STREQ(ZQDOM_GetString(ZQDOM_FindFirstChild(q[0], "l"), "exp"), "tl");
  EXPECT_STREQ(ZQDOM_GetString(q[1], "desc"), "Balken, b= 99.90, h= 50.00");
  EXPECT_EQ(ZQDOM_GetInt(q[1], "value2"), 0);
  // One millimetre short of the member's end: no "exp".
  EXPECT_EQ(ZQDOM_FindFirstChild(q[1], "l"), nullptr);
}

// The document has no querschnitte element, so the writer has to create the list. The description
// names the flange width of 150 and the full height of 60, not the flange height of 18.
TEST_F(WriterTest, FlangedBeamSection) {
  ZQDOM_HDOC doc = NewDoc("VELK", "B2", {"input"});
  auto t = Rect(30.0, 60.0, 0.0, 5.0);
  t.iType = 1;
  t.flanschbreite = 150.0;
  t.flanschhoehe = 18.0;
  t.lage = 1;
  t.hz = 3.0;
  EXPECT_EQ(WriteConcreteSections(doc, 0, &t, 5.0, true), 1);
  ZQDOM_HELEM q = At(doc, "input\\querschnitte\\quer");
  EXPECT_STREQ(ZQDOM_GetString(q, "desc"), "Plattenbalken untenliegend, bm= 150.00, h= 60.00");
  EXPECT_EQ(ZQDOM_GetInt(q, "value5"), 1);
  EXPECT_EQ(ZQDOM_GetInt(q, "anzValues"), 8);
  // For a flanged section value2 holds the flange width, whereas a rectangle uses the same
  // attribute for its slab or beam mark. A reader must know the shape first.
  EXPECT_EQ(ZQDOM_GetDouble(q, "value2"), 150.0);
  EXPECT_EQ(ZQDOM_GetDouble(q, "value7"), 3.0);
  EXPECT_STREQ(ZQDOM_GetString(ZQDOM_FindFirstChild(q, "l"), "exp"), "tl");
}

// Which shapes are accepted depends on the module: a rectangle is refused by BAXT/G0 and DORV/B2
// but taken by VELK/B1, which in turn refuses iType 3.
TEST_F(WriterTest, RefusedShapesWriteNothing) {
  struct {
    const char* family;
    const char* variant;
    int iType;
  } cases[] = {{"MOXT", "B1", 1}, {"VELK", "B3", 2}, {"BAXT", "G0", 0}, {"BAXT", "G2", 1},
               {"SOLK", "G1", 2}, {"DORV", "B2", 0}, {"VELK", "B1", 3}};
  for (const auto& c : cases) {
    ZQDOM_HDOC doc = NewDoc(c.family, c.variant, {"input\\system", "input\\quer"});
    auto s = Rect(30, 50);
    s.iType = c.iType;
    EXPECT_EQ(WriteConcreteSections(doc, 0, &s, 0.0, true), 0) << c.family << c.variant;
    // Although the calls pass true for the first section, both children of input survive, so a
    // refusal comes before any list is emptied or created.
    EXPECT_EQ(ChildCount(At(doc, "input")), 2) << c.family << c.variant;
  }
}

// Three supports give three fields: index 0 is the stretch before the first support, index 1 runs
// from 0 to 4 and index 2 from 4 to 9. A section of length 9 covers both spans. One of length 5
// ends inside the second, and a span covered only in part gets no section.
TEST_F(WriterTest, SlabSectionsGoIntoTheSpansTheyCover) {
  // Supports at 0, 4, 9: spans of 4 and 5 m after the stretch before the
  // first support.
  for (double l : {9.0, 5.0}) {
    ZQDOM_HDOC doc = NewDoc("SOLK", "G1");
    auto m = NewModel(doc);
    for (double x : {0.0, 4.0, 9.0}) {
      SSupport s;
      s.x = x;
      m->SetSupport(&s);
    }
    // The fields come from this step, so it must run before the sections are written into them.
    WriteSupports(*m);
    auto s = Rect(100.0, 25.0, 0.0, l);
    EXPECT_EQ(WriteConcreteSections(doc, 0, &s, m->dMemberLength, true), 1);
    const auto fields = Children(At(doc, "input\\system"), "field");
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(ZQDOM_FindFirstChild(fields[0], "quer"), nullptr);
    ZQDOM_HELEM q1 = ZQDOM_FindFirstChild(fields[1], "quer");
    EXPECT_EQ(ZQDOM_GetDouble(q1, "breite"), 100.0);
    EXPECT_EQ(ZQDOM_GetInt(q1, "Schub"), 1);
    EXPECT_EQ(ZQDOM_GetInt(q1, "Teilung"), 10);
    // Comparing the doubles exactly is fine here, because l is one of the two literals of the loop
    // and was never calculated.
    EXPECT_EQ(ZQDOM_FindFirstChild(fields[2], "quer") != nullptr, l == 9.0) << l;
  }
}

TEST_F(WriterTest, ColumnSectionsOfTheSupportModule) {
  ZQDOM_HDOC doc = NewDoc("ZARP", "B3");
  auto m = NewModel(doc);
  for (double x : {0.0, 3.0}) {
    SSupport s;
    s.x = x;
    m->SetSupport(&s);
  }
  WriteSupports(*m);
  // A circle carries its size in bx alone, here 40, and leaves hy at 0. The shape numbers differ
  // as well: iType 2 in the model is written as type 1.
  auto circle = Rect(40.0, 0.0, 0.0, 3.0);
  circle.iType = 2;
  EXPECT_EQ(WriteConcreteSections(doc, 0, &circle, 3.0, true), 1);
  ZQDOM_HELEM q = At(doc, "input\\system\\field");
  // The first field is the stretch before the first support, so the section is looked for in the
  // one after it.
  q = ZQDOM_FindFirstChild(ZQDOM_FindNextChild(q, "field"), "quer");
  EXPECT_EQ(ZQDOM_GetInt(q, "type"), 1);
  EXPECT_EQ(ZQDOM_GetDouble(q, "dy"), 40.0);
  EXPECT_EQ(ZQDOM_GetDouble(q, "as"), 2.01);
}

// From the same 30 by 50 section ZARP's element gets the two sizes exchanged, and MOXT's gets them
// in the order given. Unequal sides are needed for the test to notice a swap.
TEST_F(WriterTest, ColumnAndWallModulesSwapWidthAndDepth) {
  ZQDOM_HDOC zarp = NewDoc("ZARP", "B1", {"input"});
  ZQDOM_HDOC moxt = NewDoc("MOXT", "B1", {"input"});
  const auto s = Rect(30.0, 50.0, 0.0, 3.0);
  EXPECT_EQ(WriteConcreteSections(zarp, 0, &s, 3.0, true), 1);
  EXPECT_EQ(WriteConcreteSections(moxt, 0, &s, 3.0, true), 1);
  ZQDOM_HELEM z = At(zarp, "input\\querBeton\\querschnitt");
  ZQDOM_HELEM x = At(moxt, "input\\quer\\querschnitt");
  EXPECT_EQ(ZQDOM_GetDouble(z, "bx"), 50.0);
  EXPECT_EQ(ZQDOM_GetDouble(z, "by"), 30.0);
  EXPECT_EQ(ZQDOM_GetDouble(x, "bx"), 30.0);
  EXPECT_EQ(ZQDOM_GetDouble(x, "by"), 50.0);
  EXPECT_EQ(ZQDOM_GetDouble(x, "dd"), 30.0);
}

// Sizes are converted in opposite directions. The stub of G6 turns 40 into 0.4, while the wall of
// G8 turns 0.3 into 30. Equal sides give sform 1, and 40 by 50 gives 0.
TEST_F(WriterTest, FootingColumnStubsAndWalls) {
  ZQDOM_HDOC g6 = NewDoc("BAXT", "G6", {"input\\geom"});
  const auto square = Rect(40.0, 40.0);
  EXPECT_EQ(WriteConcreteSections(g6, 0, &square, 0.0, true), 1);
  ZQDOM_HELEM geom = At(g6, "input\\geom");
  EXPECT_EQ(ZQDOM_GetInt(geom, "sform"), 1);
  EXPECT_EQ(ZQDOM_GetDouble(geom, "slaenge"), 0.4);
  EXPECT_EQ(ZQDOM_GetDouble(geom, "sbreite"), 0.4);
  ZQDOM_HDOC g6b = NewDoc("BAXT", "G6", {"input\\geom"});
  const auto oblong = Rect(40.0, 50.0);
  WriteConcreteSections(g6b, 0, &oblong, 0.0, true);
  EXPECT_EQ(ZQDOM_GetInt(At(g6b, "input\\geom"), "sform"), 0);
  // The wall footings take the wall's thickness in m.
  ZQDOM_HDOC g8 = NewDoc("BAXT", "G8", {"input\\geom"});
  const auto wall = Rect(0.3, 3.0);
  EXPECT_EQ(WriteConcreteSections(g8, 0, &wall, 0.0, true), 1);
  // The comparison allows for rounding, since 0.3 has no exact binary form.
  EXPECT_DOUBLE_EQ(ZQDOM_GetDouble(At(g8, "input\\geom"), "wanddicke"), 30.0);
}

// The writer fills lines that already stand in the document, so the test adds four outline and two
// dimension lines first. The dimension lines take the height of 60 before the width of 30.
TEST_F(WriterTest, SectionDesignOutlineLines) {
  ZQDOM_HDOC doc = NewDoc("DORV", "B1", {"input\\system"});
  ZQDOM_HELEM system = At(doc, "input\\system");
  for (int k = 0; k < 4; ++k) ZQDOM_AddChildElement(system, "Liniendaten");
  for (int k = 0; k < 2; ++k) ZQDOM_AddChildElement(system, "MassLiniendaten");
  const auto s = Rect(30.0, 60.0);
  EXPECT_EQ(WriteConcreteSections(doc, 0, &s, 0.0, true), 1);
  std::vector<double> lines, dims;
  for (ZQDOM_HELEM e : Children(system, "Liniendaten")) lines.push_back(ZQDOM_GetDouble(e, "Wert"));
  for (ZQDOM_HELEM e : Children(system, "MassLiniendaten")) dims.push_back(ZQDOM_GetDouble(e, "Wert"));
  EXPECT_THAT(lines, ::testing::ElementsAre(60.0, 30.0, 60.0, 60.0));
  EXPECT_THAT(dims, ::testing::ElementsAre(60.0, 30.0));
}

// The number in s.x picks the connection member: 4.0 selects balken_0 in H7 and 3.0 selects
// strebe_1 in H6.
TEST_F(WriterTest, TimberConnectionMembersByNumber) {
  ZQDOM_HDOC h7 = NewDoc("KELM", "H7", {"input\\balken_0", "input\\balken_1"});
  auto s = Rect(12.0, 24.0, 4.0);
  EXPECT_EQ(WriteTimberSections(h7, 0, &s, 0.0, true), 1);
  EXPECT_EQ(ZQDOM_GetDouble(At(h7, "input\\balken_0"), "b"), 12.0);
  EXPECT_FALSE(Has(At(h7, "input\\balken_1"), "b"));
  // 4.5 must not be cut down to 4. The changed width of 99 would show up in balken_0 if it were,
  // and the call still returns 1 for a section it passes over.
  s.x = 4.5;
  s.bx = 99.0;
  EXPECT_EQ(WriteTimberSections(h7, 1, &s, 0.0, false), 1);
  EXPECT_EQ(ZQDOM_GetDouble(At(h7, "input\\balken_0"), "b"), 12.0);
  EXPECT_FALSE(Has(At(h7, "input\\balken_1"), "b"));

  ZQDOM_HDOC h6 = NewDoc("KELM", "H6", {"input\\strebe_1", "input\\anschluss"});
  s.x = 3.0;
  WriteTimberSections(h6, 0, &s, 0.0, true);
  EXPECT_EQ(ZQDOM_GetDouble(At(h6, "input\\strebe_1"), "h"), 24.0);
  EXPECT_EQ(ZQDOM_GetInt(At(h6, "input\\anschluss"), "Einseitig"), 0);
  // Has tells a written 0 from an attribute that is not there.
  EXPECT_TRUE(Has(At(h6, "input\\anschluss"), "Einseitig"));

  ZQDOM_HDOC h5 = NewDoc("KELM", "H5", {"input\\balken", "input\\blech"});
  s.x = 9.0;
  WriteTimberSections(h5, 0, &s, 0.0, true);
  // The plate's height is written ten times as large as given, 24 becoming 240, and its width is
  // not written at all.
  EXPECT_EQ(ZQDOM_GetDouble(At(h5, "input\\blech"), "h"), 240.0);
  EXPECT_FALSE(Has(At(h5, "input\\blech"), "b"));
}

// Each family has its own layout. VELK empties the quer list before adding its entry, TULP puts
// everything into attributes of one element, and ZARP exchanges the two sizes as it does for
// concrete, so bx becomes 20.
TEST_F(WriterTest, TimberBeamsAndRoofs) {
  ZQDOM_HDOC velk = NewDoc("VELK", "H2", {"input\\quer\\old"});
  const auto s = Rect(10.0, 20.0, 0.0, 4.0);
  EXPECT_EQ(WriteTimberSections(velk, 0, &s, 4.0, true), 1);
  ZQDOM_HELEM q = At(velk, "input\\quer\\quer");
  EXPECT_EQ(At(velk, "input\\quer\\old"), nullptr);
  EXPECT_EQ(ZQDOM_GetDouble(q, "xl"), 4.0);
  EXPECT_STREQ(ZQDOM_GetString(ZQDOM_FindFirstChild(q, "l"), "exp"), "tl");

  ZQDOM_HDOC tulp = NewDoc("TULP", "H1", {"input"});
  auto collar = Rect(8.0, 16.0, 3.0);
  EXPECT_EQ(WriteTimberSections(tulp, 0, &collar, 0.0, true), 1);
  ZQDOM_HELEM roof = At(tulp, "input\\quer");
  EXPECT_EQ(ZQDOM_GetDouble(roof, "k1d"), 16.0);
  EXPECT_EQ(ZQDOM_GetInt(roof, "k1nt"), 1);
  EXPECT_EQ(ZQDOM_GetDouble(roof, "e"), 0.67);
  collar.x = 7.0;
  // The roof module answers an unknown member number with 0, whereas the connection module above
  // passes over its 4.5 and returns 1.
  EXPECT_EQ(WriteTimberSections(tulp, 1, &collar, 0.0, false), 0);

  ZQDOM_HDOC zarp = NewDoc("ZARP", "H1", {"input"});
  EXPECT_EQ(WriteTimberSections(zarp, 0, &s, 4.0, true), 1);
  EXPECT_EQ(ZQDOM_GetDouble(At(zarp, "input\\querHolz\\querschnitt"), "bx"), 20.0);
}

// The step hands the stored sections to the writer in table order, so the 30 wide one comes second
// and both entries survive.
TEST_F(WriterTest, SectionStepWalksTheMaterialsTable) {
  ZQDOM_HDOC doc = NewDoc("VELK", "B1", {"input"});
  auto m = NewModel(doc);
  m->iMaterial = 0;
  m->dMemberLength = 5.0;
  for (double b : {120.0, 30.0}) {
    auto s = Rect(b, 20.0, 0.0, 5.0);
    m->SetCrossectionConcrete(&s);
  }
  EXPECT_EQ(WriteCrossSections(*m), 1);
  const auto q = Children(At(doc, "input\\querschnitte"), "quer");
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(ZQDOM_GetDouble(q[1], "value0"), 30.0);
  // A shape the module refuses makes the step's result 0.
  m->sectionsConcrete[1].iType = 2;
  // One refused section is enough for a 0, even though the first section of the table is still
  // acceptable.
  EXPECT_EQ(WriteCrossSections(*m), 0);
}

// The beam and column modules of one section for all spans take it once per
// span: a support count the host wrote into the model, whatever int it
// holds, gives 0 to 19 spans.
TEST_F(WriterTest, OneSectionForAllSpansWhateverTheSupportCount) {
  const struct {
    // The spans are the support count less one, held between 0 and 19: 3 gives 2, 20 gives 19 and
    // INT_MAX gives 19 too. INT_MIN is in the list because subtracting one from it would overflow.
    int supports, spans;
  } cases[] = {{INT_MIN, 0}, {-1, 0}, {0, 0}, {1, 0}, {3, 2}, {20, 19}, {INT_MAX, 19}};
  for (const auto& c : cases) {
    ZQDOM_HDOC doc = NewDoc("VELK", "S2", {"input"});
    auto m = NewModel(doc);
    m->iMaterial = 0;
    auto s = Rect(30.0, 50.0);
    m->SetCrossectionConcrete(&s);
    // The count is set directly and no support is added, so it disagrees with the support table,
    // as a host's own value may.
    m->nSupports = c.supports;
    // No spans at all still counts as success, with nothing written to the list.
    EXPECT_EQ(WriteCrossSections(*m), 1) << c.supports;
    EXPECT_EQ(Children(At(doc, "input\\querschnitte"), "quer").size(), static_cast<std::size_t>(c.spans))
        << c.supports;
  }
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
