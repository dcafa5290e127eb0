// Load cases into actions: grouping by alternative group and category, the
// action codes, and the renumbering of member loads to actions.
#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <vector>

#include "document_access.h"
#include "writer_fixture.h"
#include "writer_steps.h"

namespace ZQ_TEKTRA_Interface {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Leaves every field not named here at the default of SLoadCase. An alternative of 0 puts the case
// in no alternative group, so a grouping module matches it by category instead.
SLoadCase Case(int number, int action, int category, int alternative = 0) {
  SLoadCase c;
  c.loadCase = number;
  c.iAction = action;
  c.iCategory = category;
  c.iAlternatveGrp = alternative;
  return c;
}

class LoadCases : public WriterTest {
 protected:
  // Fills doc_ as well as returning the model, so a test has to call it before Actions() or
  // LoadCaseRows(), which read doc_. The template paths give each of the two lists one row to
  // start with; a successful step has to clear these rows, and a failed one has to leave them.
  std::unique_ptr<ZQ_Model> Model(const char* module, std::initializer_list<SLoadCase> cases) {
    doc_ = NewDoc("VELK", "S3", {"input\\lastUeberlagerung\\einwirkungen\\einwirkung",
                                 "input\\lastUeberlagerung\\lastfaelle\\lastfall"});
    auto m = NewModel(doc_, module);
    for (const SLoadCase& c : cases) m->SetLoadCase(&c);
    return m;
  }
  std::vector<ZQDOM_HELEM> Actions() const {
    return Children(At(doc_, "input\\lastUeberlagerung\\einwirkungen"), "einwirkung");
  }
  // Pairs the load case number with the number of the action it was assigned to, in document
  // order, so one matcher checks membership and sequence together.
  std::vector<std::pair<int, int>> LoadCaseRows() const {
    std::vector<std::pair<int, int>> rows;
    for (ZQDOM_HELEM e : Children(At(doc_, "input\\lastUeberlagerung\\lastfaelle"), "lastfall")) {
      rows.emplace_back(ZQDOM_GetInt(e, "lf"), ZQDOM_GetInt(e, "einw"));
    }
    return rows;
  }
  ZQDOM_HDOC doc_ = nullptr;
};

TEST_F(LoadCases, CasesOfOneCategoryFormOneActionInAGroupingModule) {
  // Case 1 has action 0 and stays on its own. Cases 2 and 3 share category 3 and form one action,
  // which takes the number of its first member: rows (2,2) and (3,2), list "2,3".
  auto m = Model("ZQ-VELK/S3", {Case(1, 0, 0), Case(2, 1, 3), Case(3, 1, 3)});
  EXPECT_EQ(WriteLoadCasesToZQX(*m), 1);
  EXPECT_THAT(LoadCaseRows(), ElementsAre(Pair(1, 1), Pair(2, 2), Pair(3, 2)));
  const auto actions = Actions();
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(ZQDOM_GetInt(actions[0], "einw"), 1);
  // A case without an action still gets an action row, but its member list stays empty. A real
  // action with a single member lists that member, as case 4 does in the alternative group test.
  EXPECT_STREQ(ZQDOM_GetString(actions[0], "lastfaelle"), "");
  EXPECT_EQ(ZQDOM_GetInt(actions[0], "indexGruppe"), 0);
  EXPECT_EQ(ZQDOM_GetInt(actions[1], "einw"), 2);
  EXPECT_STREQ(ZQDOM_GetString(actions[1], "lastfaelle"), "2,3");
  EXPECT_EQ(ZQDOM_GetInt(actions[1], "indexGruppe"), 1);
  EXPECT_EQ(ZQDOM_GetInt(actions[1], "indexGruppeHHHH"), 1);
  // Category 3 maps to category code 1 and duration class 2, the pair that the table in
  // EveryCategoryOfTheTable holds at index 3.
  EXPECT_EQ(ZQDOM_GetInt(actions[1], "indexKategorie"), 1);
  EXPECT_EQ(ZQDOM_GetInt(actions[1], "indexKLED"), 2);
  EXPECT_EQ(ZQDOM_GetInt(actions[1], "einwNichtAufteilen"), 0);
}

TEST_F(LoadCases, EveryCaseIsAnActionOutsideTheGroupingModules) {
  // Cases 2 and 3 share category 3 and would be grouped in S3. Here they stay separate, and the
  // template's load case row is removed without a replacement.
  auto m = Model("ZQ-VELK/B1", {Case(1, 0, 0), Case(2, 1, 3), Case(3, 2, 3)});
  EXPECT_EQ(WriteLoadCasesToZQX(*m), 1);
  EXPECT_TRUE(LoadCaseRows().empty());
  const auto actions = Actions();
  ASSERT_EQ(actions.size(), 3u);
  for (ZQDOM_HELEM a : actions) EXPECT_STREQ(ZQDOM_GetString(a, "lastfaelle"), "");
  EXPECT_EQ(ZQDOM_GetInt(actions[0], "indexGruppe"), 0);
  EXPECT_EQ(ZQDOM_GetInt(actions[1], "indexGruppe"), 1);
  EXPECT_EQ(ZQDOM_GetInt(actions[2], "indexGruppe"), 1);  // group 3 only where grouped
}

TEST_F(LoadCases, AnAlternativeGroupGathersItsCasesWhateverTheirCategory) {
  // Cases 2 and 3 differ in category (3 and 5) but share alternative group 1, which decides. Case
  // 4 has no group and a category of its own, so it becomes a second action.
  SLoadCase c2 = Case(2, 1, 3, 1);
  c2.bNoSeperate = 1;
  auto m = Model("ZQ-FOSK/S1", {c2, Case(3, 1, 5, 1), Case(4, 2, 6)});
  EXPECT_EQ(WriteLoadCasesToZQX(*m), 1);
  const auto actions = Actions();
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_STREQ(ZQDOM_GetString(actions[0], "lastfaelle"), "2,3");
  EXPECT_EQ(ZQDOM_GetInt(actions[0], "indexGruppe"), 2);
  EXPECT_EQ(ZQDOM_GetInt(actions[0], "alternativgruppe"), 1);
  // The flag comes from bNoSeperate of case 2, the first member; case 3 does not set it.
  EXPECT_EQ(ZQDOM_GetInt(actions[0], "einwNichtAufteilen"), 1);
  EXPECT_STREQ(ZQDOM_GetString(actions[1], "lastfaelle"), "4");
  EXPECT_EQ(ZQDOM_GetInt(actions[1], "indexGruppe"), 3);
  // Category 6 gives category code 4 and duration class 1. The group code is 3 because the case
  // has action 2 and the module groups.
  EXPECT_EQ(ZQDOM_GetInt(actions[1], "indexKategorie"), 4);
  EXPECT_EQ(ZQDOM_GetInt(actions[1], "indexKLED"), 1);
  EXPECT_THAT(LoadCaseRows(), ElementsAre(Pair(2, 2), Pair(3, 2), Pair(4, 4)));
}

// A category match on a load case that already joined another action joins
// that action's head, so that the list is written and "einw" names an action.
TEST_F(LoadCases, ACategoryMatchJoinsTheHeadOfAnAlreadyJoinedCase) {
  // Case 2 joins case 1 through alternative group 1. Case 3 has no group and matches only the
  // category of case 2, as case 1 has category 2. Joining case 2 itself would point "einw" at 2,
  // which has no action row; following it to its head gives 1.
  auto m = Model("ZQ-VELK/S2", {Case(1, 1, 2, 1), Case(2, 1, 3, 1), Case(3, 1, 3)});
  EXPECT_EQ(WriteLoadCasesToZQX(*m), 1);
  const auto actions = Actions();
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(ZQDOM_GetInt(actions[0], "einw"), 1);
  EXPECT_STREQ(ZQDOM_GetString(actions[0], "lastfaelle"), "1,2,3");
  EXPECT_THAT(LoadCaseRows(), ElementsAre(Pair(1, 1), Pair(2, 1), Pair(3, 1)));
}

TEST(ActionCodes, GroupCodeOfTheSecondActionKindDependsOnGrouping) {
  ZQ_Model m;
  // No mapping yields -5, so an output that the function failed to write would show. The outputs
  // are, in order, duration class, group code and category code.
  int k = -5, g = -5, c = -5;
  EXPECT_TRUE(MapLoadCaseToActionCodes(m, Case(1, 2, 3), true, k, g, c));
  EXPECT_EQ(g, 3);
  EXPECT_TRUE(MapLoadCaseToActionCodes(m, Case(1, 2, 3), false, k, g, c));
  EXPECT_EQ(g, 1);
  // A nonzero alternative group turns the group code of action 1 from 1 into 2.
  EXPECT_TRUE(MapLoadCaseToActionCodes(m, Case(1, 1, 3, 4), true, k, g, c));
  EXPECT_EQ(g, 2);
  // No action: all codes 0, whatever the category.
  EXPECT_TRUE(MapLoadCaseToActionCodes(m, Case(1, 0, 11), true, k, g, c));
  // The call before left 2, 2 and 1 in k, g and c, so the zeros show that all three outputs were
  // written and not merely kept.
  EXPECT_EQ(k, 0);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(c, 0);
}

TEST(ActionCodes, EveryCategoryOfTheTable) {
  // category -> {duration class, category code}; -1: no mapping.
  const int table[17][2] = {{2, 0}, {2, 0}, {3, 1}, {2, 1},  {1, 2},  {2, 3},  {1, 4},
                            {3, 5}, {3, 6}, {3, 7}, {2, 8},  {-1, -1}, {3, 9}, {3, 10},
                            {-1, -1}, {3, 13}, {3, 14}};
  ZQ_Model m;
  for (int cat = 0; cat < 17; ++cat) {
    int k = 0, g = 0, c = 0;
    const bool mapped = MapLoadCaseToActionCodes(m, Case(1, 1, cat), false, k, g, c);
    // The return value alone tells whether a category is mapped. For 11 and 14 the outputs are not
    // checked, so callers should not read them after false.
    EXPECT_EQ(mapped, table[cat][0] != -1) << cat;
    if (!mapped) continue;
    EXPECT_EQ(k, table[cat][0]) << cat;
    EXPECT_EQ(c, table[cat][1]) << cat;
    EXPECT_EQ(g, 1) << cat;
  }
  int k = 0, g = 0, c = 0;
  // 17 and -1 are the first values beyond either end of the table; both must be refused before
  // they serve as an index.
  EXPECT_FALSE(MapLoadCaseToActionCodes(m, Case(1, 1, 17), false, k, g, c));
  EXPECT_FALSE(MapLoadCaseToActionCodes(m, Case(1, 1, -1), false, k, g, c));
}

// The first append finds an empty string and adds no comma; each later one puts the comma in front
// of its number.
TEST(ActionCodes, ListsAreCommaSeparated) {
  std::string list;
  AppendIntToList(3, list);
  AppendIntToList(-4, list);
  AppendIntToList(17, list);
  EXPECT_EQ(list, "3,-4,17");
}

// Categories 11 and 14 have no code: the step fails before the document or
// the model changes, so that a retry after correcting the model starts clean.
TEST_F(LoadCases, ACategoryWithoutCodeFailsBeforeAnythingChanges) {
  // The valid case stands first on purpose: a step that checked and wrote case by case would
  // already have changed the document by the time it met category 11.
  auto m = Model("ZQ-VELK/S3", {Case(1, 1, 3), Case(2, 1, 11)});
  SLoading load;
  load.loadCase = 2;
  m->SetLoad(&load);
  try {
    WriteLoadCasesToZQX(*m);
    FAIL() << "no exception";
  } catch (const ZQ_TEKTRA_Exception& e) {
    EXPECT_EQ(e.GetErrorCode(), 2);
    // The conversion to u16string compares the characters; comparing the raw text with the literal
    // would compare addresses.
    EXPECT_EQ(std::u16string(e.szText), u"wrong loadcategory in WriteLoadCasesToZQX");
  }
  // An unchanged number with an empty LCGen shows that the renumbering had not begun. The load
  // refers to case 2, so it lies on the failing case itself.
  EXPECT_EQ(m->loads[0].loadCase, 2);
  EXPECT_STREQ(m->loads[0].LCGen, "");
  EXPECT_EQ(Actions().size(), 1u);  // the template's
  EXPECT_EQ(LoadCaseRows().size(), 1u);
}

TEST_F(LoadCases, RenumberingModulesNameActionsInLoadsAndKeepTheOldNumberAsText) {
  // Both cases have category 3 and form action 2, so a load on case 3 has to name 2 afterwards and
  // keep "3" in LCGen.
  auto m = Model("ZQ-VELK/S3", {Case(2, 1, 3), Case(3, 1, 3)});
  SLoading a, b;
  a.loadCase = 3;
  b.loadCase = 77;  // of no load case: kept
  m->SetLoad(&a);
  m->SetLoad(&b);
  SLoadingImposedDisplacement d;
  d.loadCase = 3;
  m->SetLoadDisplacement(&d);
  EXPECT_EQ(WriteLoadCasesToZQX(*m), 1);
  EXPECT_EQ(m->loads[0].loadCase, 2);
  EXPECT_STREQ(m->loads[0].LCGen, "3");
  EXPECT_EQ(m->loads[1].loadCase, 77);
  // LCGen is filled even where the number has no matching case, so after the step it holds the
  // former number for both loads.
  EXPECT_STREQ(m->loads[1].LCGen, "77");
  EXPECT_EQ(m->displacements[0].loadCase, 2);
  EXPECT_STREQ(m->displacements[0].LCGen, "3");
}

TEST_F(LoadCases, LargeLoadCaseNumbersAreRenumberedToo) {
  // Case 250 joins action 100. The numbers are far larger than the count of cases, so a lookup
  // indexed by load case number must not assume small values.
  auto m = Model("ZQ-ZARP/S2", {Case(100, 1, 3), Case(250, 1, 3)});
  SLoading a;
  a.loadCase = 250;
  m->SetLoad(&a);
  EXPECT_EQ(WriteLoadCasesToZQX(*m), 1);
  EXPECT_EQ(m->loads[0].loadCase, 100);
  EXPECT_STREQ(m->loads[0].LCGen, "250");
}

TEST_F(LoadCases, NoLoadCasesLeaveEmptyLists) {
  // An empty model still counts as success and returns 1. The counts of 0 show that the template's
  // row is removed from both lists although nothing replaces it.
  auto m = Model("ZQ-VELK/S3", {});
  EXPECT_EQ(WriteLoadCasesToZQX(*m), 1);
  EXPECT_EQ(ChildCount(At(doc_, "input\\lastUeberlagerung\\einwirkungen")), 0);
  EXPECT_EQ(ChildCount(At(doc_, "input\\lastUeberlagerung\\lastfaelle")), 0);
}

TEST_F(WriterTest, WithoutTheSuperpositionBlockNothingIsWritten) {
  // Built by hand because Model() would create the block. The step reports 0 and must not create
  // the missing elements, hence the check that "input" still has no children.
  ZQDOM_HDOC doc = NewDoc("VELK", "S3", {"input"});
  auto m = NewModel(doc, "ZQ-VELK/S3");
  const SLoadCase c = Case(1, 1, 3);
  m->SetLoadCase(&c);
  EXPECT_EQ(WriteLoadCasesToZQX(*m), 0);
  EXPECT_EQ(ChildCount(At(doc, "input")), 0);
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
