// Timber connections: kind and angles by the connection label, the governing
// internal-force sets and the load entries of each connection module.
#include <gmock/gmock.h>

#include <cstring>
#include <vector>

#include "document_access.h"
#include "writer_fixture.h"
#include "writer_steps.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// Checks which internal-force sets are chosen for a timber connection, how they are written as
// load entries, and what a connection label writes as kind and angles. Forces builds a set from
// its duration class and a few components given by index. The Connections tests fill a model with
// such sets and either inspect the buffer of CollectConnectionForces or let WriteConnectionForces
// write to the document; others call WriteConnectionLoad directly on a document of their own. The
// parameterized ConnectionGeometry tests run a table of labels through
// WriteTimberConnectionGeometry.
SInternalForces Forces(int kled, std::initializer_list<std::pair<int, double>> values) {
  SInternalForces f;
  f.iKLED = kled;
  for (const auto& [k, v] : values) f.dForces[k] = v;
  return f;
}

// Model replaces doc_ at each call, and Entry reads from doc_, so Entry sees the document of the
// latest model. The earlier documents stay open until the fixture is destroyed.
class Connections : public WriterTest {
 protected:
  std::unique_ptr<ZQ_Model> Model(const char* variant, const char* label = "",
                                  double angle2 = 0.0) {
    // The document starts with an old list, entries 0 and 4 and a count of 5, so that a test can
    // tell whether the list was replaced or merely extended.
    doc_ = NewDoc("KELM", variant, {"input\\anschluss", "input\\lasten_0", "input\\lasten_4"});
    ZQDOM_SetInt(At(doc_, "input"), "Anzahl", 5);
    // The variant goes in twice: the selected module decides which components are compared, while
    // the document's own identity decides what is written.
    const std::string module = std::string("ZQ-KELM/") + variant;
    auto m = NewModel(doc_, module.c_str());
    std::strcpy(m->timberConnectionGeometry.szConnection, label);
    m->timberConnectionGeometry.dAngle2 = angle2;
    return m;
  }
  ZQDOM_HELEM Entry(int i) const { return At(doc_, "input\\" + NumberedName("lasten", i)); }
  ZQDOM_HDOC doc_ = nullptr;
};

// Thirty sets of one class: c = 3 components, d = 1 class, 2*3*1 = 6 <= 30
// records, the largest and smallest of components 0, 1, 2 in turn.
TEST_F(Connections, TheGoverningSetsOfEachComponentAreWritten) {
  auto m = Model("H2");
  for (int i = 0; i < 30; ++i) {
    const SInternalForces f = Forces(2, {{0, i - 10.0}, {1, 100.0 - i}, {2, (i % 7) * 1.5}});
    m->SetInternalForces(&f);
  }
  EXPECT_EQ(WriteConnectionForces(*m), 1);
  EXPECT_EQ(ZQDOM_GetInt(At(doc_, "input"), "Anzahl"), 6);
  // Component 0 runs from -10 to 19, so its largest is set 29 and its smallest set 0. Component 1
  // falls from 100 to 71, which picks sets 0 and 29. Component 2 first reaches its largest, 9, at
  // set 6 (Nb = 6 - 10 = -4) and its smallest, 0, at set 0.
  const double expectedNb[] = {19.0, -10.0, -10.0, 19.0, -4.0, -10.0};
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(Entry(i)) << i;
    EXPECT_EQ(ZQDOM_GetDouble(Entry(i), "Nb"), expectedNb[i]) << i;
    EXPECT_EQ(ZQDOM_GetInt(Entry(i), "HZ"), 2);
  }
  EXPECT_FALSE(Entry(6));
}

// Choosing would give 2 * 3 * 1 = 6 records, more than the five sets there are, so the sets are
// copied as they stand.
TEST_F(Connections, FewSetsPassThroughInTableOrder) {
  auto m = Model("H2");
  for (int i = 0; i < 5; ++i) {
    const SInternalForces f = Forces(2, {{0, i + 1.0}});
    m->SetInternalForces(&f);
  }
  EXPECT_EQ(WriteConnectionForces(*m), 1);
  EXPECT_EQ(ZQDOM_GetInt(At(doc_, "input"), "Anzahl"), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ZQDOM_GetDouble(Entry(i), "Nb"), i + 1.0);
}

// Sets of a class outside 0 to 5 belong to no class but are still copied
// when every set is passed on.
TEST_F(Connections, SetsOfNoClassPassThroughWithTheOthers) {
  auto m = Model("H2");
  for (int kled : {-1, 2, 6, 2}) {
    const SInternalForces f = Forces(kled, {{0, 1.0 + kled}});
    m->SetInternalForces(&f);
  }
  SInternalForces buffer[100];
  // One class counts as present, so 6 records stand against 4 sets and the copying branch is
  // taken, which does not look at the class.
  ASSERT_EQ(CollectConnectionForces(*m, buffer), 4);
  const int expected[] = {-1, 2, 6, 2};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(buffer[i].iKLED, expected[i]) << i;
}

// Classes 1 and 3 with three components give 2 * 3 * 2 = 12 records. Class 1 fills buffer[0] to
// buffer[5] from the even sets, class 3 buffer[6] to buffer[11] from the odd ones.
TEST_F(Connections, SlotsRunByClassThenComponent) {
  auto m = Model("H2");
  for (int i = 0; i < 40; ++i) {
    const SInternalForces f = Forces(i % 2 ? 3 : 1, {{0, i}, {1, -i}, {2, 1.0}});
    m->SetInternalForces(&f);
  }
  // A set of class 7 belongs to no class: never chosen.
  const SInternalForces stray = Forces(7, {{0, 1000.0}});
  m->SetInternalForces(&stray);
  SInternalForces buffer[100];
  EXPECT_EQ(CollectConnectionForces(*m, buffer), 12);
  EXPECT_EQ(buffer[0].iKLED, 1);
  EXPECT_EQ(buffer[0].dForces[0], 38.0);  // class 1, component 0, largest
  EXPECT_EQ(buffer[1].dForces[0], 0.0);
  EXPECT_EQ(buffer[6].iKLED, 3);
  EXPECT_EQ(buffer[6].dForces[0], 39.0);
  EXPECT_EQ(buffer[7].dForces[0], 1.0);
  // Runs over the whole buffer, so the stray set must not turn up behind the 12 records either.
  for (const SInternalForces& f : buffer) EXPECT_NE(f.dForces[0], 1000.0);
}

// A force of 0.005 still counts as empty. The skipped set must not use up the first flag, or the
// old list would stay and the new entry would be appended behind it.
TEST_F(Connections, EmptySetsAreSkippedAndTheNextTakesTheFirstFlag) {
  auto m = Model("H2");
  const SInternalForces empty = Forces(2, {{0, 0.005}});
  const SInternalForces full = Forces(2, {{1, 3.0}});
  m->SetInternalForces(&empty);
  m->SetInternalForces(&full);
  EXPECT_EQ(WriteConnectionForces(*m), 1);
  EXPECT_EQ(ZQDOM_GetInt(At(doc_, "input"), "Anzahl"), 1);
  EXPECT_EQ(ZQDOM_GetDouble(Entry(0), "My"), 3.0);
  EXPECT_FALSE(Entry(4));  // the template's list is gone
}

// A label unknown to H8 gives no components and thus no records, although a set is there. For H6
// the second angle decides: 15 gives five components and 2 * 5 = 10 records, 0 gives four and 8.
TEST_F(Connections, ComponentsDependOnTheLabel) {
  const SInternalForces f = Forces(1, {{0, 1.0}});
  auto other = Model("H8", "ZQ-KELM/H8 Something else");
  other->SetInternalForces(&f);
  SInternalForces buffer[100];
  EXPECT_EQ(CollectConnectionForces(*other, buffer), 0);
  auto collar = Model("H8", "ZQ-KELM/H8 Collar beam connection");
  for (int i = 0; i < 10; ++i) collar->SetInternalForces(&f);
  EXPECT_EQ(CollectConnectionForces(*collar, buffer), 10);  // 2 * 5 * 1
  auto skew = Model("H6", "", 15.0);
  for (int i = 0; i < 10; ++i) skew->SetInternalForces(&f);
  EXPECT_EQ(CollectConnectionForces(*skew, buffer), 10);
  auto plain = Model("H6");
  for (int i = 0; i < 10; ++i) plain->SetInternalForces(&f);
  EXPECT_EQ(CollectConnectionForces(*plain, buffer), 8);
}

// Component 8 goes to Qz and raises H2vorh. The flags of zero components must be missing
// altogether, not written as 0.
TEST_F(Connections, ColumnBaseFlagsTheForcesPresent) {
  ZQDOM_HDOC doc = NewDoc("KELM", "H9", {"input"});
  const SInternalForces f = Forces(2, {{8, 2.5}});
  EXPECT_EQ(WriteConnectionLoad(doc, &f, true), 1);
  ZQDOM_HELEM e = At(doc, "input\\lasten_0");
  EXPECT_EQ(ZQDOM_GetDouble(e, "Nb"), 0.0);
  EXPECT_EQ(ZQDOM_GetDouble(e, "Qz"), 2.5);
  ZQDOM_HELEM part = At(doc, "input\\Formteil");
  EXPECT_EQ(ZQDOM_GetInt(part, "H2vorh"), 1);
  for (const char* flag : {"H1vorh", "F1vorh", "F2vorh", "M1vorh", "M2vorh"}) {
    EXPECT_FALSE(Has(part, flag)) << flag;
  }
}

// The second call passes false for first and so appends: each of the five counts reaches 2 and the
// new values are in lasten_1.
TEST_F(Connections, BeamConnectionKeepsItsListsSideBySide) {
  ZQDOM_HDOC doc = NewDoc("KELM", "H8", {"input"});
  const SInternalForces f = Forces(3, {{0, 1.0}, {1, 2.0}, {2, 3.0}, {6, 4.0}, {7, 5.0}});
  EXPECT_EQ(WriteConnectionLoad(doc, &f, true), 1);
  EXPECT_EQ(WriteConnectionLoad(doc, &f, false), 1);
  ZQDOM_HELEM input = At(doc, "input");
  for (const char* count : {"Anzahl", "AnzahlFi", "AnzahlFu", "AnzahlK0", "AnzahlAk"}) {
    EXPECT_EQ(ZQDOM_GetInt(input, count), 2) << count;
  }
  ZQDOM_HELEM e = At(doc, "input\\lasten_1");
  EXPECT_EQ(ZQDOM_GetDouble(e, "Qk_Kb1"), 5.0);
  EXPECT_EQ(ZQDOM_GetDouble(e, "M_Kb1"), 2.0);
  EXPECT_EQ(ZQDOM_GetInt(e, "KLED_A"), 3);
}

// The old "last" has to go, so exactly one remains. The components are deliberately out of order
// here: Qy comes from index 12 and Mz from index 14.
TEST_F(Connections, TheGeneralConnectionTakesOneLoadList) {
  ZQDOM_HDOC doc = NewDoc("KELM", "H10", {"input\\anschluss", "input\\Lasten\\last"});
  const SInternalForces f = Forces(4, {{0, 1.0}, {12, 2.0}, {2, 3.0}, {13, 4.0}, {1, 5.0}, {14, 6.0}});
  EXPECT_EQ(WriteConnectionLoad(doc, &f, true), 1);
  const auto last = Children(At(doc, "input\\Lasten"), "last");
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(ZQDOM_GetDouble(last[0], "Qy"), 2.0);
  EXPECT_EQ(ZQDOM_GetDouble(last[0], "Mz"), 6.0);
  EXPECT_EQ(ZQDOM_GetInt(last[0], "kled"), 4);
  EXPECT_EQ(ZQDOM_GetInt(At(doc, "input\\anschluss"), "Design"), 1);
}

// The variant H1 would fit, but the family does not. The refusal has to come before the deletion,
// so the old entry is still there.
TEST_F(Connections, OtherModulesTakeNoConnectionLoad) {
  ZQDOM_HDOC doc = NewDoc("VELK", "H1", {"input\\lasten_0"});
  const SInternalForces f = Forces(1, {{0, 1.0}});
  EXPECT_EQ(WriteConnectionLoad(doc, &f, true), 0);
  EXPECT_TRUE(At(doc, "input\\lasten_0"));
}

// An empty element means "input" itself. A null attr marks a label that must be refused, and then
// value is not used.
struct GeometryCase {
  const char* variant;
  const char* label;
  int result;
  const char* element;  // below "input"
  const char* attr;
  double value;
};

// GoogleTest finds this overload by its name and prints the case with it in place of the raw
// bytes.
void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.variant << " " << c.label; }

class ConnectionGeometry : public WriterTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(ConnectionGeometry, WritesTheKindAndAngles) {
  const GeometryCase& c = GetParam();
  ZQDOM_HDOC doc = NewDoc("KELM", c.variant,
                          {"input\\anschluss", "input\\Riegel", "input\\strebe_0",
                           "input\\strebe_1", "input\\Sparren_links", "input\\Sparren_rechts",
                           "input\\Sparren_Kehl1"});
  EXPECT_EQ(WriteTimberConnectionGeometry(doc, c.label, 30.0, 15.0), c.result);
  ZQDOM_HELEM e = *c.element ? At(doc, std::string("input\\") + c.element) : At(doc, "input");
  if (c.attr) {
    EXPECT_EQ(ZQDOM_GetDouble(e, c.attr), c.value);
  } else {
    // A refused label must leave the connection element without a kind.
    EXPECT_EQ(ZQDOM_GetString(At(doc, "input\\anschluss"), "Art"), std::string());
  }
}

// The angles passed are 30 and 15, so the expected value shows which of the two reached the
// element. H3 expects the result 0 although its angle is written.
INSTANTIATE_TEST_SUITE_P(
    Labels, ConnectionGeometry,
    ::testing::Values(
        GeometryCase{"H3", "ZQ-KELM/H3 Circular dowel connection", 0, "Riegel", "WinkG", 30.0},
        GeometryCase{"H5", "ZQ-KELM/H5 Slotted sheet", 1, "anschluss", "Stirnplatte", 1},
        GeometryCase{"H6", "ZQ-KELM/H6 Skew notch", 1, "strebe_1", "Alpha", 15.0},
        GeometryCase{"H7", "ZQ-KELM/H7 Joist hanger", 1, "anschluss", "Art", 0},
        GeometryCase{"H7", "ZQ-KELM/H7 Cross pressure", 1, "anschluss", "Art", 1},
        GeometryCase{"H7", "ZQ-KELM/H7 Notched beam support", 1, "anschluss", "Art", 2},
        GeometryCase{"H7", "ZQ-KELM/H7 Tenon", 1, "anschluss", "Art", 3},
        GeometryCase{"H8", "ZQ-KELM/H8 Ridge point", 1, "Sparren_rechts", "WinkG", 15.0},
        GeometryCase{"H8", "ZQ-KELM/H8 Collar beam connection", 1, "anschluss", "Art", 4},
        GeometryCase{"H9", "ZQ-KELM/H9 Column base with formed steel part", 1, "anschluss", "Art", 0},
        GeometryCase{"H9", "ZQ-KELM/H9 Column base with cross pressure", 1, "anschluss", "Art", 1},
        // Another variant's label, an unknown label, a label of other case.
        GeometryCase{"H8", "ZQ-KELM/H7 Tenon", 0, "", nullptr, 0},
        GeometryCase{"H7", "ZQ-KELM/H7 Unknown", 0, "", nullptr, 0},
        GeometryCase{"H7", "zq-kelm/h7 tenon", 0, "", nullptr, 0}));

// The value 2 is set beforehand so that the reset to 0 can be seen. The second document has the
// same variant in another family and is refused.
TEST_F(WriterTest, TenonHasNoPinHole) {
  ZQDOM_HDOC doc = NewDoc("KELM", "H7", {"input\\anschluss"});
  ZQDOM_SetDouble(At(doc, "input"), "Zapfen_dh", 2.0);
  EXPECT_EQ(WriteTimberConnectionGeometry(doc, "ZQ-KELM/H7 Tenon", 0, 0), 1);
  EXPECT_EQ(ZQDOM_GetDouble(At(doc, "input"), "Zapfen_dh"), 0.0);
  ZQDOM_HDOC steel = NewDoc("VELK", "H7", {"input\\anschluss"});
  EXPECT_EQ(WriteTimberConnectionGeometry(steel, "ZQ-KELM/H7 Tenon", 0, 0), 0);
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
