// The material database handler over databases the tests write, through a
// stand-in of the material database library that counts its calls.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "ZQDOMU.h"
#include "ZQ_TEKTRA_Interface.h"
#include "mate_handler.h"
#include "writer_steps.h"
#include "message_box.h"
#include "scoped_environment.h"

namespace ZQ_TEKTRA_Interface {
namespace {

using platform::testing_support::TempFolder;

// One "Objekt" entry of a test database. The priority is text so that a test can write values out
// of range, such as "-1", or leave the element out altogether.
struct Grade {
  std::string name;
  std::string priority;  // "" for none
};

// The stand-in library: opens the documents the test wrote.
struct FakeLibrary {
  // Everything here is static because Source() hands out plain function addresses, which carry no
  // object. A test sets the paths before it constructs a handler, since the handler opens both
  // databases in its constructor.
  static inline std::string standard_path, user_path;
  static inline int opens = 0, closes = 0;
  static inline std::vector<ZQDOM_HDOC> open_docs;

  static ZQDOM_HELEM Open(const std::string& path) {
    // Counted before the open is tried, so a failed attempt counts as a call too.
    ++opens;
    ZQDOM_HDOC d = ZQDOM_OpenDoc(path.c_str());
    if (!d) return nullptr;
    // The list keeps the document handle, because the handler receives only the root element. The
    // fixture's destructor closes the documents from it.
    open_docs.push_back(d);
    return ZQDOM_GetRootElement(d);
  }
  static ZQDOM_HELEM OpenStandard() { return Open(standard_path); }
  static ZQDOM_HELEM OpenUser() { return Open(user_path); }
  // Only counts. The document stays open until the fixture is torn down, so elements obtained
  // earlier remain readable for the rest of the test.
  static int Close(ZQDOM_HELEM) {
    ++closes;
    return 1;
  }
  static MaterialDatabaseSource Source() { return {&OpenStandard, &OpenUser, &Close}; }
};

class MateHandlerTest : public ::testing::Test {
 protected:
  MateHandlerTest() {
    // Both databases start out valid but without grades, so a test replaces only the one it is
    // about. The counters are reset because they are static and carry over from the previous test.
    FakeLibrary::standard_path = WriteDatabase("standard.zqx", {});
    FakeLibrary::user_path = WriteDatabase("user.zqx", {});
    FakeLibrary::opens = FakeLibrary::closes = 0;
    // Records each box instead of showing it and answers OK at once. Tests check boxes_ for the
    // number of boxes as well as the text.
    old_hook_ = platform::SetMessageBoxHook([this](const std::string& text, const std::string&, unsigned flags) {
      boxes_.push_back(text);
      EXPECT_EQ(flags, platform::kMbOk);
      return platform::kIdOk;
    });
  }
  ~MateHandlerTest() override {
    // The hook captures this fixture, so it has to be removed before boxes_ is destroyed. Handlers
    // are locals of the test bodies and are gone by now, so closing the documents leaves none of
    // them with a dangling element.
    platform::SetMessageBoxHook(old_hook_);
    for (ZQDOM_HDOC d : FakeLibrary::open_docs) ZQDOM_CloseDoc(d);
    FakeLibrary::open_docs.clear();
  }

  // A database holding Beton\Normalbeton\<norm> with the grades, in a
  // document of the library's file form.
  std::string WriteDatabase(const std::string& file, const std::vector<Grade>& grades,
                            const std::string& norm = "EC2") {
    // Names and norm go into the markup unescaped, so they must not contain characters such as <
    // or &.
    std::string objects;
    for (const Grade& g : grades) {
      objects += "<e n=\"Objekt\"><s n=\"Name\">" + g.name + "</s>";
      if (!g.priority.empty()) objects += "<s n=\"Prioritaet\">" + g.priority + "</s>";
      objects += "</e>";
    }
    // The category "Stahl" comes before "Beton", and it has no groups: a lookup that took the
    // first category instead of comparing names would find no grades.
    return folder_
        .Write(file, "<zqdoc format=\"1\"><e n=\"ZQMate\">"
                     "<e n=\"Kategorie\"><s n=\"Name\">Stahl</s></e>"
                     "<e n=\"Kategorie\"><s n=\"Name\">Beton</s><e n=\"Gruppe\"><s n=\"Name\">Normalbeton</s>"
                     "<e n=\"Norm\"><s n=\"Name\">" +
                         norm + "</s>" + objects + "</e></e></e></e></zqdoc>")
        .string();
  }

  std::vector<std::u16string> Collect(mateHandler& h, const std::u16string& norm = u"EC2") {
    // The entry "stale" shows that the call replaces the contents of the list and does not append,
    // also when it finds nothing. The returned count has to equal the list size, empty positions
    // included.
    std::vector<std::u16string> out{u"stale"};
    const int n = h.CollectMaterialNames(u"Beton", u"Normalbeton", norm, out);
    EXPECT_EQ(n, static_cast<int>(out.size()));
    return out;
  }

  TempFolder folder_;
  std::vector<std::string> boxes_;
  platform::MessageBoxHook old_hook_;
};

using Names = std::vector<std::u16string>;

TEST_F(MateHandlerTest, GradesStandAtTheirPriorities) {
  FakeLibrary::standard_path = WriteDatabase("s.zqx", {{"A", "1"}, {"B", "0"}, {"C", ""}});
  mateHandler h(FakeLibrary::Source());
  // A priority is a zero-based position: B at 0, A at 1. C has none and goes behind the placed
  // grades, to position 2.
  EXPECT_EQ(Collect(h), (Names{u"B", u"A", u"C"}));

  // The user database adds D at 5: positions 3 and 4 stay empty.
  FakeLibrary::user_path = WriteDatabase("u.zqx", {{"D", "5"}});
  // A new handler is needed because h opened the earlier user file when it was constructed. D at 5
  // stretches the list to six entries.
  mateHandler h2(FakeLibrary::Source());
  EXPECT_EQ(Collect(h2), (Names{u"B", u"A", u"C", u"", u"", u"D"}));
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(MateHandlerTest, UserGradeOverridesTheStandardOne) {
  FakeLibrary::standard_path = WriteDatabase("s.zqx", {{"A", "1"}});
  FakeLibrary::user_path = WriteDatabase("u.zqx", {{"A", "4"}});
  mateHandler h(FakeLibrary::Source());
  // The user's priority 4 replaces the standard's 1, so A stands only at index 4 and positions 0
  // to 3 are blank. Placing both would leave a second A at index 1.
  EXPECT_EQ(Collect(h), (Names{u"", u"", u"", u"", u"A"}));
}

TEST_F(MateHandlerTest, PriorityOutsideTheListShowsOneBoxAndPlacesNothing) {
  FakeLibrary::standard_path = WriteDatabase("s.zqx", {{"A", "0"}, {"N", "-1"}});
  mateHandler h(FakeLibrary::Source());
  // The mismatch drops only the offending grade; A keeps its place and the call still returns a
  // usable list.
  EXPECT_EQ(Collect(h), (Names{u"A"}));
  EXPECT_EQ(boxes_, (std::vector<std::string>{"mateHandler: priority mismatch!"}));

  // A huge priority would size the list by it (INT_MAX + 1 overflows):
  // refused like a negative one.
  boxes_.clear();
  FakeLibrary::standard_path = WriteDatabase("s2.zqx", {{"A", "0"}, {"H", std::to_string(INT_MAX)}, {"C", ""}});
  mateHandler h2(FakeLibrary::Source());
  // C has no priority and lands directly behind A, so the refused H reserves no position.
  EXPECT_EQ(Collect(h2), (Names{u"A", u"C"}));
  EXPECT_EQ(boxes_.size(), 1u);

  boxes_.clear();
  FakeLibrary::standard_path = WriteDatabase("s3.zqx", {{"L", std::to_string(kMaxMaterialPriority)}});
  mateHandler h3(FakeLibrary::Source());
  // The limit itself is allowed. Positions start at 0, so a grade at the limit needs a list of
  // limit + 1 entries.
  EXPECT_EQ(Collect(h3).size(), static_cast<size_t>(kMaxMaterialPriority) + 1);
  EXPECT_TRUE(boxes_.empty());

  // One beyond the limit is refused.
  FakeLibrary::standard_path = WriteDatabase("s4.zqx", {{"A", "0"}, {"M", std::to_string(kMaxMaterialPriority + 1)}});
  mateHandler h4(FakeLibrary::Source());
  EXPECT_EQ(Collect(h4), (Names{u"A"}));
  EXPECT_EQ(boxes_.size(), 1u);
}

TEST_F(MateHandlerTest, NormDin1045WithCapitalIFindsTheDatabaseNorm) {
  FakeLibrary::standard_path = WriteDatabase("s.zqx", {{"C20/25", "0"}}, "DIN 1045-1");
  mateHandler h(FakeLibrary::Source());
  // The caller's norm ends in a capital I, the database's in the digit 1. They match only because
  // the name is corrected before the search.
  EXPECT_EQ(Collect(h, u"DIN 1045-I"), (Names{u"C20/25"}));
  EXPECT_EQ(Collect(h, u"EC2"), Names{});
}

TEST_F(MateHandlerTest, FixNormNameCorrectsTheMatchWhereverItStands) {
  struct Case {
    std::u16string in, out;
  };
  for (const Case& c : {Case{u"DIN 1045-I", u"DIN 1045-1"}, Case{u"xDIN 1045-I", u"xDIN 1045-1"},
                        Case{u"Norm DIN 1045-I:2008", u"Norm DIN 1045-1:2008"}, Case{u"EC2", u"EC2"},
                        Case{u"DIN 1045-", u"DIN 1045-"}, Case{u"", u""}}) {
    std::u16string t = c.in;
    FixNormName(t);
    EXPECT_EQ(t, c.out);
  }
}

TEST_F(MateHandlerTest, ClosedStandardDatabaseGivesAnEmptyList) {
  FakeLibrary::standard_path = WriteDatabase("s.zqx", {{"A", "0"}});
  FakeLibrary::user_path = WriteDatabase("u.zqx", {{"B", "0"}});
  mateHandler h(FakeLibrary::Source());
  // Passing false closes the database. The user database stays open with grade B in it, yet the
  // result is empty: user grades are only added to a standard list.
  h.OpenStandard(false);
  EXPECT_EQ(h.Standard(), nullptr);
  EXPECT_NE(h.User(), nullptr);
  EXPECT_EQ(Collect(h), Names{});
}

TEST_F(MateHandlerTest, OpensAtConstructionOnceAndClosesAtDestruction) {
  {
    // The inner block ends the handler's life before the close count is read. Construction opens
    // each database once, which gives 2.
    mateHandler h(FakeLibrary::Source());
    EXPECT_EQ(FakeLibrary::opens, 2);
    ZQDOM_HELEM standard = h.Standard();
    h.OpenStandard(true);
    h.OpenUser(true);
    EXPECT_EQ(FakeLibrary::opens, 2);  // already open: the library is not asked again
    EXPECT_EQ(h.Standard(), standard);
  }
  EXPECT_EQ(FakeLibrary::closes, 2);
}

TEST_F(MateHandlerTest, DatabaseThatCannotBeOpenedStaysClosedUntilAskedAgain) {
  // No such file exists, so the open function returns null and the constructor must cope with it.
  // The handler does not retry by itself; OpenStandard(true) makes it ask the library again, this
  // time with a valid path.
  FakeLibrary::standard_path = (folder_.path() / "missing.zqx").string();
  mateHandler h(FakeLibrary::Source());
  EXPECT_EQ(h.Standard(), nullptr);
  FakeLibrary::standard_path = WriteDatabase("s.zqx", {{"A", "0"}});
  h.OpenStandard(true);
  EXPECT_EQ(Collect(h), (Names{u"A"}));
}

TEST(TheMateHandler, HoldsTheSampleInstallationsDatabases) {
  // Opened when the library was loaded, from the registry's installation.
  std::vector<std::u16string> names;
  EXPECT_EQ(TheMateHandler().CollectMaterialNames(u"Beton", u"Normalbeton", u"EC2 NA (DE)", names), 9);
  EXPECT_EQ(names[4], u"C30/37");
  EXPECT_EQ(TheMateHandler().CollectMaterialNames(u"Stahl", u"Betonstahl", u"DIN 1045-I", names), 2);
  EXPECT_EQ(names[1], u"B500B");
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface

namespace ZQ_TEKTRA_Interface {
namespace {

TEST(TheMateHandler, ClosedDatabasesAreOpenedAgainByTheIdStep) {
  // As after a load that found no database: the id step opens them itself.
  TheMateHandler().OpenStandard(false);
  TheMateHandler().OpenUser(false);
  ASSERT_EQ(TheMateHandler().Standard(), nullptr);
  // The records keep their default grade names, and the ids expected below follow from those
  // defaults.
  auto c = std::make_unique<SMaterialConcrete>();
  auto r = std::make_unique<SMaterialReinforcement>();
  platform::testing_support::TempFolder folder;
  const std::string file = folder.Write("prav.zqx",
                                        "<zqdoc format=\"1\"><e n=\"m\"><s n=\"progname\">PRAV</s><s n=\"modulename\">B1</s>"
                                        "<e n=\"info\"/><e n=\"input\"><e n=\"system\"><i n=\"Norm\">2</i></e></e></e></zqdoc>")
                               .string();
  ZQDOM_HDOC doc = ZQDOM_OpenDoc(file.c_str());
  EXPECT_EQ(WriteConcreteMaterialIds(doc, c.get(), r.get()), 1);
  EXPECT_NE(TheMateHandler().Standard(), nullptr);
  ZQDOM_HELEM system = ZQDOM_FindFirstChild(ZQDOM_FindFirstChild(ZQDOM_GetRootElement(doc), "input"), "system");
  EXPECT_EQ(ZQDOM_GetInt(system, "BetonID"), 2);      // C20/25 in EC2
  EXPECT_EQ(ZQDOM_GetInt(system, "BetontahlID"), 0);  // BSt 500A -> B500A
  ZQDOM_CloseDoc(doc);
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
