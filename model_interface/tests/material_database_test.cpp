// The sample installation's material databases, generated from the material
// table, read back through the material database library and checked against
// the published values they come from.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "ZQDOMU.h"
#include "ZQMateU.h"

namespace {

// Opens the standard material database before a test and closes it afterwards, so tests share no
// handle. Tests walk down from the root by the "Name" attribute: category, group, norm, grade.
// Below a grade, property rows are found by "Kurzname" and their value is read from "Wert01". Two
// tests walk all "Objekt" children of a norm instead, to check rules that must hold for each grade
// and not just for chosen ones.
class SampleMaterialDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    standard_ = ZQMATE_OpenStandard();
    // A failed open skips the test body, but gtest still runs TearDown, which then passes a null
    // handle to ZQMATE_Close.
    ASSERT_TRUE(standard_);
  }
  void TearDown() override { ZQMATE_Close(standard_); }

  // Each lookup searches the element found by the one before, so the names must come in tree
  // order. No level is checked here; a caller that needs a clear failure asserts on the final
  // result.
  static ZQDOM_HELEM Norm(ZQDOM_HELEM top, const char* category, const char* group, const char* norm) {
    ZQDOM_HELEM c = ZQDOM_FindFirstChildWithAttr(top, "Name", category);
    return ZQDOM_FindFirstChildWithAttr(ZQDOM_FindFirstChildWithAttr(c, "Name", group), "Name", norm);
  }
  ZQDOM_HELEM Grade(const char* category, const char* group, const char* norm, const char* grade) const {
    return ZQDOM_FindFirstChildWithAttr(Norm(standard_, category, group, norm), "Name", grade);
  }
  // "Wert01" of the row with that short name; NaN when there is none.
  static double Value(ZQDOM_HELEM grade, const char* short_name) {
    // NaN fails every equality, near and greater-or-equal expectation, so a missing row cannot
    // pass as a value of zero.
    ZQDOM_HELEM row = ZQDOM_FindFirstChildWithAttr(grade, "Kurzname", short_name);
    return row ? ZQDOM_GetDouble(row, "Wert01") : NAN;
  }
  // The attribute is text, and std::stoi throws when it does not start with a number. Callers
  // therefore need a grade that exists and carries a position.
  static int Position(ZQDOM_HELEM grade) { return std::stoi(ZQDOM_GetString(grade, "Prioritaet")); }

  ZQDOM_HELEM standard_ = nullptr;
};

struct Anchor {
  const char* source;
  const char* category;
  const char* group;
  const char* norm;
  const char* grade;
  // Keyed by "Kurzname". Only the properties listed here are compared; further rows of the grade
  // are not looked at.
  std::map<std::string, double> values;
};

TEST_F(SampleMaterialDatabase, GradesCarryThePublishedValues) {
  const Anchor anchors[] = {
      {"EN 1992-1-1 Table 3.1", "Beton", "Normalbeton", "EC2 NA (DE)", "C20/25",
       {{"fck", 20}, {"fctm", 2.2}, {"Ecm", 30000}}},
      {"EN 1992-1-1 Table 3.1", "Beton", "Normalbeton", "DIN 1045-1", "C30/37",
       {{"fck", 30}, {"fctm", 2.9}, {"Ecm", 33000}, {"epsilon_c1u", -3.5}}},
      {"EN 1992-1-1 Annex C, 3.2.7", "Stahl", "Betonstahl", "EC2", "B500B", {{"fyk", 500}, {"E", 200000}}},
      {"EN 1993-1-1 Table 3.1", "Stahl", "Baustahl", "EC3 NA (DE)", "S235",
       {{"fyk", 235}, {"fykt", 215}, {"fuk", 360}}},
      {"EN 1993-1-1 Table 3.1", "Stahl", "Baustahl", "EC3 NA (DE)", "S355",
       {{"fyk", 355}, {"fykt", 335}, {"fuk", 490}, {"fukt", 470}}},
      {"EN 338:2009 Table 1", "Holz", "Natur- u. Brettschichtholz", "EC5 NA (DE)", "NH C 24",
       {{"fmk", 24}, {"ft0k", 14}, {"fc0k", 21}, {"fc90k", 2.5}, {"fvk", 4.0}, {"E0", 11000}, {"E90", 370},
        {"G", 690}, {"rho", 350}}},
      {"EN 338:2009 Table 1 (the model's default grade)", "Holz", "Natur- u. Brettschichtholz", "EC5 NA (DE)",
       "C 16", {{"fmk", 16}, {"ft0k", 10}, {"ft90k", 0.4}, {"fc0k", 17}, {"E0", 8000}, {"G", 500}}},
      {"EN 14080:2013 Table 5", "Holz", "Natur- u. Brettschichtholz", "EC5 NA (DE)", "GL 24 h",
       {{"fmk", 24}, {"ft0k", 19.2}, {"fc0k", 24}, {"E0", 11500}, {"rho", 385}}},
  };
  for (const Anchor& a : anchors) {
    // Names the table and grade in each failure message, since all anchors run through the same
    // lines below.
    SCOPED_TRACE(std::string(a.source) + " " + a.grade + " (" + a.norm + ")");
    ZQDOM_HELEM g = Grade(a.category, a.group, a.norm, a.grade);
    // A missing grade ends the whole test, so the anchors after it are not checked in that run.
    ASSERT_TRUE(g);
    for (const auto& [name, expected] : a.values) EXPECT_DOUBLE_EQ(Value(g, name.c_str()), expected) << name;
  }
}

TEST_F(SampleMaterialDatabase, ConcreteShearModulusFollowsFromPoissonsRatio) {
  // EN 1992-1-1 3.1.3 (4): nu = 0.2, so G = Ecm / (2 (1 + 0.2)) = Ecm / 2.4.
  ZQDOM_HELEM norm = Norm(standard_, "Beton", "Normalbeton", "EC2 NA (DE)");
  // Counted so that a norm without grades, for which the loop body never runs, fails below instead
  // of passing unseen.
  int grades = 0;
  for (ZQDOM_HELEM g = ZQDOM_FindFirstChild(norm, "Objekt"); g; g = ZQDOM_FindNextChild(g, "Objekt"), ++grades) {
    EXPECT_DOUBLE_EQ(Value(g, "mue"), 0.2);
    // G is a quotient, so it gets a small absolute tolerance rather than a comparison of the last
    // digits.
    EXPECT_NEAR(Value(g, "G"), Value(g, "Ecm") / (2 * (1 + 0.2)), 1e-9) << ZQDOM_GetString(g, "Name");
  }
  EXPECT_EQ(grades, 9);  // C12/15 to C50/60
  // Worked value from a second norm: Ecm = 33000 for C30/37, and 33000 / 2.4 = 13750.
  EXPECT_NEAR(Value(Grade("Beton", "Normalbeton", "EC2", "C30/37"), "G"), 13750.0, 1e-9);
}

TEST_F(SampleMaterialDatabase, ReinforcementB500BIsDuctilityClassB) {
  // EN 1992-1-1 Annex C Table C.1: class B k >= 1.08, eps_uk >= 5 %; 3.2.7 (4):
  // Es = 200 000; eps_yd = fyd / Es = 500 / 1.15 / 200 000 = 2.17 per mille.
  ZQDOM_HELEM b = Grade("Stahl", "Betonstahl", "EC2 NA (DE)", "B500B");
  // The ratio is formed from the two strength rows and compared with the same bound as the
  // separate "k" row, so neither can drift below the class limit alone.
  EXPECT_GE(Value(b, "ftk") / Value(b, "fyk"), 1.08);
  EXPECT_GE(Value(b, "k"), 1.08);
  // Strains are stored in per mille: 50.0 is the 5 % of class B, and the 25.0 for B500A below is
  // 2.5 %.
  EXPECT_GE(Value(b, "epsilon_uk"), 50.0);
  // The unrounded result is 2.1739, which lies 0.0039 from 2.17 and so inside the tolerance of
  // 0.005.
  EXPECT_NEAR(Value(b, "epsilon_yd"), 2.17, 0.005);
  ZQDOM_HELEM a = Grade("Stahl", "Betonstahl", "EC2 NA (DE)", "B500A");
  EXPECT_GE(Value(a, "ftk") / Value(a, "fyk"), 1.05);  // class A
  EXPECT_GE(Value(a, "epsilon_uk"), 25.0);
}

TEST_F(SampleMaterialDatabase, PositionsRunFromZeroInAscendingStrength) {
  struct Case {
    const char* category;
    const char* group;
    const char* norm;
    const char* grade;
    int position;
  };
  // Positions count from zero within one norm: C30/37 is fifth in its list and has 4, and C50/60,
  // the ninth, has 8.
  const Case cases[] = {
      {"Beton", "Normalbeton", "DIN 1045-1", "C12/15", 0}, {"Beton", "Normalbeton", "EC2 NA (DE)", "C30/37", 4},
      {"Beton", "Normalbeton", "SIA 262:2003", "C30/37", 4}, {"Beton", "Normalbeton", "EC2", "C50/60", 8},
      {"Stahl", "Betonstahl", "EC2 NA (DE)", "B500A", 0},   {"Stahl", "Betonstahl", "SIA 262:2003", "B500B", 1},
      {"Stahl", "Baustahl", "EC3 NA (DE)", "S235", 0},     {"Stahl", "Baustahl", "EC3 NA (DE)", "S450", 3},
  };
  for (const Case& c : cases) {
    ZQDOM_HELEM g = Grade(c.category, c.group, c.norm, c.grade);
    // Must come before Position, which reads an attribute of the grade.
    ASSERT_TRUE(g) << c.grade << " " << c.norm;
    EXPECT_EQ(Position(g), c.position) << c.grade << " " << c.norm;
  }
  // Every norm: positions 0 .. n-1, each once.
  for (ZQDOM_HELEM cat = ZQDOM_GetFirstChild(standard_); cat; cat = ZQDOM_GetNextChild(cat))
    for (ZQDOM_HELEM grp = ZQDOM_GetFirstChild(cat); grp; grp = ZQDOM_GetNextChild(grp))
      for (ZQDOM_HELEM norm = ZQDOM_GetFirstChild(grp); norm; norm = ZQDOM_GetNextChild(norm)) {
        // The set drops duplicates while n counts every grade. Positions 0, 1, 1 give size 2
        // against n = 3 and fail.
        std::set<int> positions;
        int n = 0;
        for (ZQDOM_HELEM g = ZQDOM_FindFirstChild(norm, "Objekt"); g; g = ZQDOM_FindNextChild(g, "Objekt"), ++n)
          positions.insert(Position(g));
        EXPECT_EQ(static_cast<int>(positions.size()), n) << ZQDOM_GetString(norm, "Name");
        // With distinct positions, a smallest of 0 and a largest of n-1 leave no gap: 0, 1, 3
        // fails because 3 is not 2. An empty norm must be let through first, since begin() and
        // rbegin() of an empty set may not be dereferenced.
        EXPECT_TRUE(n == 0 || (*positions.begin() == 0 && *positions.rbegin() == n - 1));
      }
}

TEST_F(SampleMaterialDatabase, SiaNormsNameTheGradesWithoutValues) {
  ZQDOM_HELEM g = Grade("Beton", "Normalbeton", "SIA 262:2003", "C25/30");
  // Separates a grade that is absent from one that is present without property rows; only the
  // second is wanted.
  ASSERT_TRUE(g);
  EXPECT_EQ(ZQDOM_FindFirstChild(g, "Eigenschaft"), nullptr);
}

TEST_F(SampleMaterialDatabase, RowsUseTheModuleDocumentsVocabularyInWindows1252) {
  ZQDOM_HELEM row = ZQDOM_FindFirstChildWithAttr(Grade("Beton", "Normalbeton", "EC2", "C20/25"), "Kurzname", "Ecm");
  // One byte per special character: \xE4 is "ä" and \xB2 below is "²". In UTF-8 each would take
  // two bytes and the comparison would fail.
  EXPECT_STREQ(ZQDOM_GetString(row, "Name"), "Mittlerer Elastizit\xE4tsmodul");
  EXPECT_STREQ(ZQDOM_GetString(row, "Einheit"), "MN/m\xB2");
  EXPECT_STREQ(ZQDOM_GetString(row, "Dimension"), "F/L2");
  row = ZQDOM_FindFirstChildWithAttr(Grade("Stahl", "Baustahl", "EC3 NA (DE)", "S235"), "Kurzname", "fyk");
  // The blank at the end belongs to the expected name.
  EXPECT_STREQ(ZQDOM_GetString(row, "Name"), "Streckgrenze ");
  // This row holds text in "Wert01", so it is read as a string and not through Value.
  EXPECT_STREQ(ZQDOM_GetString(ZQDOM_FindFirstChildWithAttr(Grade("Holz", "Natur- u. Brettschichtholz",
                                                                   "EC5 NA (DE)", "GL 24 h"),
                                                             "Kurzname", "Art"),
                               "Wert01"),
               "BS");
}

TEST(SampleUserMaterialDatabase, HoldsTheLevelsAndNoGrade) {
  ZQDOM_HELEM user = ZQMATE_OpenUser();
  ASSERT_TRUE(user);
  // Counted in the innermost loop step, so an empty tree cannot satisfy the test by having nothing
  // to check.
  int norms = 0;
  for (ZQDOM_HELEM cat = ZQDOM_GetFirstChild(user); cat; cat = ZQDOM_GetNextChild(cat))
    for (ZQDOM_HELEM grp = ZQDOM_GetFirstChild(cat); grp; grp = ZQDOM_GetNextChild(grp))
      for (ZQDOM_HELEM norm = ZQDOM_GetFirstChild(grp); norm; norm = ZQDOM_GetNextChild(norm), ++norms)
        EXPECT_EQ(ZQDOM_GetFirstChild(norm), nullptr);
  EXPECT_EQ(norms, 4 + 4 + 1 + 1);  // concrete and reinforcement: 4 norms each; steel, timber: 1
  EXPECT_TRUE(ZQDOM_FindFirstChildWithAttr(
      ZQDOM_FindFirstChildWithAttr(ZQDOM_FindFirstChildWithAttr(user, "Name", "Stahl"), "Name", "Betonstahl"),
      "Name", "SIA 262:2003"));
  ZQMATE_Close(user);
}

}  // namespace
