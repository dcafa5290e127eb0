// Preparation of the plate elements.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>

#include "c1_ferrant.h"
#include "steel_test_support.h"

namespace {

using Ferrant::kFerrantGTraits;
using steel_test::ErrorText;
using steel_test::Ipe300;
using steel_test::LastError;

// The seven dimensions are the web's depth and thickness, each flange's width and thickness, then
// the root radius. Both flanges get the same pair, and the torsion test relies on this equality.
std::unique_ptr<C1Ferrant> GeneratedIpe300() {
  return std::make_unique<C1Ferrant>(kFerrantGTraits, "EC", 0, 1.0, 1.1, 1.25, 0,
                                     std::array<double, 7>{Ipe300::hw, Ipe300::tw, Ipe300::b, Ipe300::tf,
                                                           Ipe300::b, Ipe300::tf, Ipe300::r},
                                     0.0, "");
}

// The constructor already prepares the elements: tests read them without calling Calculate, and a
// profile that cannot be prepared throws from here. Callers declare the profile before the result,
// so the result is destroyed first.
std::unique_ptr<C1Ferrant> Over(const steel_test::Profile& profile) {
  return std::make_unique<C1Ferrant>(kFerrantGTraits, profile.handle(), "EC", 0, "", false, 1.0,
                                     1.0, 1.25, 0.0);
}

TEST(Prepare, GeneratedIpe300HasFlangeHalvesAndAWebWithItsClearWidth) {
  auto m = GeneratedIpe300();
  // Five elements are two halves for each flange plus the web. The loop below uses a fixed 5, so a
  // wrong count must stop the test here.
  ASSERT_EQ(m->ElementCount(), 5);
  int top = 0, bottom = 0, web = -1;
  for (int i = 0; i < 5; ++i) {
    const FRT_ElementLagerung& e = m->Element(i);
    if (e.Typ == Ferrant::kPlateTopFlange) ++top;
    if (e.Typ == Ferrant::kPlateBottomFlange) ++bottom;
    if (e.Typ == Ferrant::kPlateVerticalPositive) web = i;
  }
  EXPECT_EQ(top, 2);
  EXPECT_EQ(bottom, 2);
  ASSERT_GE(web, 0);
  EXPECT_EQ(m->WebIndex(), web);
  const FRT_ElementLagerung& w = m->Element(web);
  EXPECT_STREQ(w.Name, "V__");
  EXPECT_EQ(w.nConnected, 2);
  // End zones: half the flange thickness and the root radius at both ends;
  // the clear width is d = h - 2 tf - 2 r = 248.6 mm of EN 10365.
  EXPECT_NEAR(w.da, 0.5 * Ipe300::tf + Ipe300::r, 1e-12);
  EXPECT_NEAR(w.de, 0.5 * Ipe300::tf + Ipe300::r, 1e-12);
  // Worked in cm: the web line runs between the flange centre lines, 30 - 1.07 = 28.93; each end
  // zone takes 0.535 + 1.5 = 2.035, which leaves 28.93 - 4.07 = 24.86.
  EXPECT_NEAR(w.c, 24.86, 1e-9);

  // Flange halves: one supported edge, at the web.
  const int half = m->TopFlangeIndex();
  ASSERT_GE(half, 0);
  const FRT_ElementLagerung& f = m->Element(half);
  EXPECT_EQ(f.nConnected, 1);
  // The clear width and the two end zones share out the whole half flange, 7.5 cm here, so a
  // change to da or de has to be balanced in c.
  EXPECT_NEAR(f.c + f.da + f.de, Ipe300::b / 2, 1e-9);
  EXPECT_NEAR(m->TopFlangeWidth(), Ipe300::b, 1e-9);
  EXPECT_NEAR(m->BottomFlangeWidth(), Ipe300::b, 1e-9);
  EXPECT_EQ(m->Element(m->BottomFlangeIndex()).Typ, Ferrant::kPlateBottomFlange);
  EXPECT_EQ(m->FindVerticalNeighbour(half), web);
  // An index beyond the elements is answered with -1, the same value as no neighbour, and not with
  // an exception.
  EXPECT_EQ(m->FindVerticalNeighbour(99), -1);
  EXPECT_EQ(m->LargestFilletRadius(), Ipe300::r);
}

TEST(Prepare, RolledITorsionConstantOfIpe300) {
  // EN 10365, IPE 300: It = 20.12 cm⁴.
  EXPECT_NEAR(Ferrant::RolledITorsionConstant(Ipe300::hw, Ipe300::tw, Ipe300::b, Ipe300::tf, Ipe300::r),
              20.12, 0.005);
  // The same value must come out of the formula called directly, of a generated section and of the
  // database section below. The tolerance of 0.005 is half a unit of the last tabulated digit.
  EXPECT_NEAR(GeneratedIpe300()->SectionValues().It, 20.12, 0.005);
  auto db = std::make_unique<C1Ferrant>(kFerrantGTraits, JQX_STANDARD_DB, "IPE", "IPE 300", "EC", 0,
                                        "", 1.0, 1.1, 1.25, 0.0);
  EXPECT_NEAR(db->SectionValues().It, 20.12, 0.005);
  EXPECT_EQ(db->Name(), "IPE 300");
}

TEST(Prepare, FlangesThatDifferKeepTheLibrarysTorsionConstant) {
  // One flange is 0.00001 cm thicker than the other. That is enough to count as unequal, so any
  // tolerance in the flange comparison has to stay below it.
  auto m = std::make_unique<C1Ferrant>(kFerrantGTraits, "EC", 0, 1.0, 1.1, 1.25, 0,
                                       std::array<double, 7>{Ipe300::hw, Ipe300::tw, Ipe300::b, Ipe300::tf,
                                                             Ipe300::b, Ipe300::tf + 0.00001, Ipe300::r},
                                       0.0, "");
  JqxSectionValues library{};
  JQX_PRO_GetResultTqs(m->ProfileHandle(), 0, &library);
  // Exact equality is intended: the library's number must be passed through, not recomputed to
  // something close.
  EXPECT_EQ(m->SectionValues().It, library.It);
}

TEST(Prepare, ElementCountLimits) {
  auto zigzag = [](steel_test::Profile& p, int n) {
    for (int i = 0; i < n; ++i) p.Line(i, (i % 2) * 1.0, i + 1, ((i + 1) % 2) * 1.0, 0.2);
  };
  steel_test::Profile most, tooMany, none;
  zigzag(most, 149);
  zigzag(tooMany, 150);
  // Confirms that the library itself sees 149 plates, so the next check tests the limit and not a
  // chain that was merged or split beforehand.
  ASSERT_EQ(JQX_PRO_GetnTqe(most.handle(), 0), 149);
  EXPECT_EQ(Over(most)->ElementCount(), 149);
  LastError();
  EXPECT_THROW(Over(tooMany), Ferrant::Ferrant_ErrNo);
  EXPECT_EQ(LastError(), ErrorText("TooManyElements", "PrepareCalculation"));
  // A profile without plates throws the same exception type as one with too many; only the stored
  // message tells the two apart.
  EXPECT_THROW(Over(none), Ferrant::Ferrant_ErrNo);
  EXPECT_EQ(LastError(), ErrorText("Illegal Profil", "PrepareCalculation"));
}

TEST(Prepare, AFailedRecalculationLeavesNoStaleElementsAndNoTrace) {
  namespace fs = std::filesystem;
  const fs::path trace = fs::temp_directory_path() / "steel_prepare_failure_trace.txt";
  C1Ferrant m(kFerrantGTraits, "", "", "", "EC", 0, trace.c_str(), 1.0, 1.1, 1.25, 0.0);
  for (int i = 0; i < 100; ++i) m.AddLine(0, i, (i % 2) * 1.0, i + 1, ((i + 1) % 2) * 1.0, 0.2, 0.2, 0, 0, 0, 0);
  // This run has to succeed first. Without 100 elements and a trace to lose, the zero count and
  // the false flags after the failure would prove nothing.
  m.Calculate();
  EXPECT_EQ(m.ElementCount(), 100);
  EXPECT_TRUE(m.HasTrace());
  for (int i = 100; i < 150; ++i) m.AddLine(0, i, (i % 2) * 1.0, i + 1, ((i + 1) % 2) * 1.0, 0.2, 0.2, 0, 0, 0, 0);
  LastError();
  EXPECT_THROW(m.Calculate(), Ferrant::Ferrant_ErrNo);
  EXPECT_EQ(LastError(), ErrorText("TooManyElements", "PrepareCalculation"));
  EXPECT_FALSE(m.IsPrepared());
  // The count falls to 0 and does not stay at the 100 of the earlier run, so callers cannot read
  // plates that no longer match the lines.
  EXPECT_EQ(m.ElementCount(), 0);
  EXPECT_FALSE(m.HasTrace());
  EXPECT_FALSE(m.HasPlasticValues());
  fs::remove(trace);
}

TEST(Prepare, GroupNamesAreComparedCaseSensitively) {
  struct Case {
    const char* group;
    int type;
  };
  // The first three characters decide: HN1a counts as HN1, while HN is too short. HN2 and HN5 give
  // 5 but HN6 gives 0, as do lower case, an empty name and null.
  const Case cases[] = {{"HN_", 1}, {"HN1a", 1}, {"HP_", 2}, {"HP1", 2}, {"VN_", 3}, {"VP_", 4},
                        {"V__", 4}, {"HN2", 5},  {"HN5", 5}, {"HP3", 6}, {"hn_", 0}, {"HN6", 0},
                        {"HN", 0},  {"", 0},     {nullptr, 0}};
  for (const Case& c : cases) EXPECT_EQ(Ferrant::PlateTypeOfGroup(c.group), c.type) << (c.group ? c.group : "null");
}

TEST(Prepare, UnnamedPlatesAreTypedByTheirPlace) {
  // A box 20 x 10 with a middle plate between the webs, and an I without
  // group names.
  steel_test::Profile box;
  box.Line(-5, -10, 5, -10, 1.0);
  box.Line(-5, 10, 5, 10, 1.0);
  box.Line(-5, -10, -5, 10, 0.6);
  box.Line(5, -10, 5, 10, 0.8);
  box.Line(-5, 0, 5, 0, 0.5);
  // The middle plate meets both webs at z = 0 and splits each in two, so the five lines become 1 +
  // 1 + 1 + 2 + 2 = 7 elements. The top flange is the one at the smaller z.
  auto m = Over(box);
  int types[8] = {};
  for (int i = 0; i < m->ElementCount(); ++i) ++types[m->Element(i).Typ];
  EXPECT_EQ(types[1], 1);
  EXPECT_EQ(types[2], 1);
  EXPECT_EQ(types[0], 1) << "the middle plate lies away from the extreme faces";
  EXPECT_EQ(types[3], 2) << "upper and lower part of the left web";
  EXPECT_EQ(types[4], 2) << "of the right web";
  // The right web is 0.8 thick against 0.6 on the left, so the chosen web is one of the type 4
  // parts.
  EXPECT_EQ(m->Element(m->WebIndex()).Typ, 4) << "the thicker web";

  steel_test::Profile i;
  i.Line(-5, -10, 5, -10, 1.0);
  i.Line(-5, 10, 5, 10, 1.0);
  i.Line(0, -10, 0, 10, 0.6);
  auto single = Over(i);
  ASSERT_GE(single->WebIndex(), 0);
  EXPECT_EQ(single->Element(single->WebIndex()).Typ, 3) << "a single web gets type 3";
}

TEST(Prepare, EccentricityLinksJoinPlates) {
  steel_test::Profile p;
  p.Line(0, 0, 10, 0, 1.0, "HN_");
  // The link has no thickness; the last argument, 1, marks it. It bridges the 2 cm step between
  // the centre lines of the two flange parts.
  p.Line(10, 0, 10, 2, 0.0, nullptr, 1);
  p.Line(10, 2, 20, 2, 1.0, "HN_");
  p.Line(0, 0, 0, 15, 1.0, "VN_");
  auto m = Over(p);
  int link = -1;
  for (int i = 0; i < m->ElementCount(); ++i) {
    if (m->Element(i).Typ == Ferrant::kPlateLink) link = i;
  }
  ASSERT_GE(link, 0);
  EXPECT_EQ(m->Element(link).nodeA, 0) << "a link keeps a reset record";
  // The part at the web is supported at both edges, the outer part at the
  // link only; each sees the link at one end.
  int connected[3] = {};
  for (int i = 0; i < m->ElementCount(); ++i) {
    const FRT_ElementLagerung& e = m->Element(i);
    if (e.Typ != Ferrant::kPlateTopFlange) continue;
    // nConnected serves as the array index, so it must lie between 0 and 2.
    ++connected[e.nConnected];
    EXPECT_EQ(e.linkA + e.linkB, 1);
  }
  EXPECT_EQ(connected[1], 1);
  EXPECT_EQ(connected[2], 1);
}

TEST(Prepare, ThickWalledSectionKeepsResetRecordsAndIsItsOwnWeb) {
  // Only the first two dimensions are set; the flange sizes and the radius are zero for this
  // section type.
  auto m = std::make_unique<C1Ferrant>(kFerrantGTraits, "EC", 0, 1.0, 1.1, 1.25, 6,
                                       std::array<double, 7>{20, 10, 0, 0, 0, 0, 0}, 0.0, "");
  EXPECT_TRUE(m->IsThickWalled());
  ASSERT_EQ(m->ElementCount(), 1);
  // Only the type is set on top of the reset record. The clear width stays 0, so code that divides
  // by c has to rule out thick-walled sections first.
  const FRT_ElementLagerung& e = m->Element(0);
  EXPECT_EQ(e.Typ, Ferrant::kPlateVerticalPositive);
  EXPECT_EQ(e.c, 0.0);
  EXPECT_EQ(e.Name[0], '\0');
  EXPECT_EQ(m->WebIndex(), 1);
  EXPECT_EQ(m->TopFlangeIndex(), 1);
  EXPECT_EQ(m->BottomFlangeIndex(), 1);
}

}  // namespace
