// Caller-given load cases and combinations.
#include "c1_kombx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <climits>
#include <memory>
#include <vector>

#include "c1_exception.h"

namespace {

// Every test starts with a fresh object: records are added first, and TransformDataToC1Komb then
// turns them into actions, slots and combinations that the tests read through the getters.
class C1KombXTest : public ::testing::Test {
 protected:
  // The count comes from lc alone and both vectors are passed as bare pointers, so fac needs at
  // least as many entries as lc.
  void Komb(int kind, std::vector<int> lc, std::vector<double> fac) {
    k.AddLoadCombination(kind, int(lc.size()), lc.data(), fac.data());
  }
  // Ids 0 to 3 become actions 1 to 4. Kind 3 is left out on purpose, so kind and action number
  // part from there on: kind 4 is action 3, kind 5 is action 4.
  void FourLoadCases() {
    k.AddLoadCase(0, 1);
    k.AddLoadCase(1, 2);
    k.AddLoadCase(2, 4);
    k.AddLoadCase(3, 5);
  }

  // Megabytes large: on the heap.
  std::unique_ptr<C1KombX> komb = std::make_unique<C1KombX>();
  // Bound to the heap object, so it must stay declared after komb: members are initialised in the
  // order of their declaration.
  C1KombX& k = *komb;
};

TEST_F(C1KombXTest, TranslatesLoadCasesIntoActionsAndTakesCombinationsAsGiven) {
  FourLoadCases();
  // Entries are load case ids from 0, while the resulting table counts from 1: id 2 with factor
  // 0.9 ends up as Lf[3] = 3 and ga_o[3] = 0.9.
  Komb(1, {0, 1, 2}, {1.35, 1.5, 0.9});
  EXPECT_TRUE(k.IsExplicit());
  EXPECT_EQ(k.TransformDataToC1Komb(), 1);

  struct Expected {
    char cArt;
    int group;
    const char* desc;
  };
  const Expected actions[] = {{'G', 0, "Eigengewicht"},
                              {'S', 0, "Nutzlast links"},
                              {'S', 1, "Winddruck"},
                              {'S', 1, "Windsog"}};
  const int kinds[] = {1, 2, 4, 5};
  for (int nr = 1; nr <= 4; ++nr) {
    const auto* e = k.GetEinwirkung(nr);
    EXPECT_EQ(e->cArt, actions[nr - 1].cArt) << nr;
    EXPECT_EQ(e->alternativgruppe, actions[nr - 1].group) << nr;
    EXPECT_EQ(e->desc, actions[nr - 1].desc) << nr;
    EXPECT_EQ(e->EinwArt, kinds[nr - 1]) << nr;
    EXPECT_EQ(e->use, 1) << nr;
    // The translation fills the slots without counting them, so AnzLf and GetLfAnz stay 0 although
    // each slot already names its action.
    EXPECT_EQ(e->AnzLf, 0) << nr;
    EXPECT_EQ(k.GetEinwOfLastfall(nr), nr) << nr;
  }
  EXPECT_EQ(k.GetLastfallRec(2)->sub, 1);
  EXPECT_EQ(k.GetLfAnz(), 0);
  ASSERT_EQ(k.GetLastKombAnz(), 1);
  const auto* c = k.GetLastKombPtr(1);
  EXPECT_EQ(c->Art, 1);
  ASSERT_EQ(c->Anz, 3);
  // Index 0 is only a filler, as the entries of a combination start at 1.
  const double fac[] = {0, 1.35, 1.5, 0.9};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(c->Lf[i], i);
    EXPECT_EQ(c->ga_o[i], fac[i]);
    EXPECT_EQ(c->ga_u[i], fac[i]);
    // The caller's factor goes whole into ga_o and ga_u; with ksi at 1.0 the product is still the
    // given factor.
    EXPECT_EQ(c->ksi[i], 1.0);
  }
  EXPECT_EQ(k.GetEinwOfLoadKind(4), 3);
  EXPECT_EQ(k.GetEinwOfLoadKind(3), -1);
  EXPECT_EQ(k.GetLastfall(3, 1), 3);
  EXPECT_EQ(k.Calc(7, 0), 1);  // nothing is generated
  EXPECT_EQ(k.GetLastKombAnz(), 1);
  // A second calculation rebuilds the same from the records.
  EXPECT_EQ(k.TransformDataToC1Komb(), 1);
  EXPECT_EQ(k.GetLastKombAnz(), 1);
  EXPECT_EQ(k.GetEinwAnz(), 4);
}

TEST_F(C1KombXTest, LoadCaseNumbersAreCheckedAgainstTheLoadCasesGiven) {
  FourLoadCases();
  // An entry of -1 is accepted and becomes slot 0. Id 4 in the next combination is refused, since
  // four load cases end at id 3.
  Komb(1, {0, -1}, {1.0, 2.0});
  Komb(1, {0, 4}, {1.0, 1.0});
  Komb(2, {0}, {1.0});
  EXPECT_EQ(k.TransformDataToC1Komb(), -1);
  ASSERT_EQ(k.GetLastKombAnz(), 1);  // the one before the refused stays
  EXPECT_EQ(k.GetLastKombPtr(1)->Lf[2], 0);
  // The load cases are translated even though the call reports -1 for the combinations.
  EXPECT_EQ(k.GetEinwAnz(), 4);
}

TEST_F(C1KombXTest, FireCombinationAddsAnAccidentalActionToFindByKind) {
  for (int kind = 1; kind <= 5; ++kind) k.AddLoadCase(kind - 1, kind);
  // Adding a record leaves the slots alone; sub changes from 0 to 2 only with the translation
  // below.
  EXPECT_EQ(k.GetLastfallRec(3)->sub, 0);
  // No load case has kind 6, so the combination itself brings in an action behind the five given
  // ones, which makes it number 6.
  Komb(6, {0, 1}, {1.0, 1.0});
  EXPECT_EQ(k.TransformDataToC1Komb(), 1);
  EXPECT_EQ(k.GetLastfallRec(3)->sub, 2);  // "Nutzlast rechts"
  const auto* fire = k.GetEinwirkung(6);
  EXPECT_EQ(fire->cArt, 'A');
  EXPECT_EQ(fire->EinwArt, 6);
  EXPECT_EQ(fire->alternativgruppe, 1);
  EXPECT_FALSE(fire->Brandlast);
  EXPECT_EQ(k.GetEinwOfLoadKind(6), 6);
  EXPECT_EQ(k.GetLastKombPtr(1)->Art, 2);
}

TEST_F(C1KombXTest, UnknownLoadCaseKindsArePermanentActionsOfThatKind) {
  k.AddLoadCase(0, -5);
  k.AddLoadCase(1, 100);
  Komb(1, {0, 1}, {1.0, 1.0});
  EXPECT_EQ(k.TransformDataToC1Komb(), 1);
  EXPECT_EQ(k.GetEinwirkung(1)->cArt, 'G');
  EXPECT_EQ(k.GetEinwirkung(1)->EinwArt, -5);
  EXPECT_EQ(k.GetEinwirkung(2)->desc, "");
  double ksi, go, gu;
  EXPECT_EQ(k.GetKsiGamma(1, 1, 0, ksi, go, gu), 1);
  EXPECT_EQ(go, 1.35);
  EXPECT_EQ(k.GetKsiGamma(1, 2, 0, ksi, go, gu), 1);
  EXPECT_EQ(gu, 1.0);
}

TEST_F(C1KombXTest, CombinationsStayAsTheCallerGaveThem) {
  FourLoadCases();
  k.AddLoadCase(4, 6);
  // An unknown combination kind is kept with Art 0, and an entry with factor 0.0 still counts
  // towards Anz.
  Komb(9, {0, 1}, {1.0, 0.0});
  Komb(1, {0, 1}, {1.35, 1.5});
  // The same combination twice on purpose: duplicates are not merged, so this one is number 3 and
  // the next number 4.
  Komb(1, {0, 1}, {1.35, 1.5});
  Komb(5, {0, 4}, {1.0, 1.0});
  EXPECT_EQ(k.TransformDataToC1Komb(), 1);
  ASSERT_EQ(k.GetLastKombAnz(), 4);
  EXPECT_EQ(k.GetLastKombPtr(1)->Art, 0);
  EXPECT_EQ(k.GetLastKombPtr(1)->Anz, 2);
  EXPECT_EQ(k.GetLastKombPtr(1)->ga_o[2], 0.0);
  EXPECT_EQ(k.GetLastKombPtr(3)->Anz, 2);
  EXPECT_TRUE(k.KombHatBrandlast(4));
  EXPECT_TRUE(k.KombHatAEinwirkung(4));
  EXPECT_FALSE(k.KombHatAEinwirkung(2));
}

TEST_F(C1KombXTest, WithoutCombinationsTheObjectGenerates) {
  FourLoadCases();
  EXPECT_FALSE(k.IsExplicit());
  EXPECT_EQ(k.TransformDataToC1Komb(), -1);
  // Without combinations a kind is its own action number: kind 5 gives 5 here, but would give 4
  // with a combination present. Kinds 0 and 9 give -1.
  EXPECT_EQ(k.GetEinwOfLoadKind(5), 5);
  EXPECT_EQ(k.GetEinwOfLoadKind(0), -1);
  EXPECT_EQ(k.GetEinwOfLoadKind(9), -1);
  // The same call returns 1 once combinations are given, because nothing is generated then.
  EXPECT_THROW(k.Calc(7, 0), C1Exception);
  k.SetEinwirkungKurz(1, 'G', 0, 1, 0, false);
  // In this mode asking for a load case also enters it, as the count of 1 on the next line shows.
  EXPECT_EQ(k.GetLastfall(1, 1), 1);
  EXPECT_EQ(k.GetEinwirkung(1)->AnzLf, 1);
  EXPECT_EQ(k.Calc(2, 0), 1);
  // Situations 1 and 5; the second quasi-permanent one equals the first.
  EXPECT_EQ(k.GetLastKombAnz(), 3);
  // The repeated combination still counts among the three but carries Art 0.
  EXPECT_EQ(k.GetLastKombPtr(3)->Art, 0);
}

// A build whose wall takes no caller loads embeds the object with its own
// table and gets exactly the plain object's combinations.
TEST(C1KombXVariant, WithoutCallerCombinationsItIsThePlainObject) {
  auto x = std::make_unique<C1KombX>(C1KombVariant::Murvex());
  auto plain = std::make_unique<C1Komb>(C1KombVariant::Murvex());
  EXPECT_EQ(x->Variant().maxKomb, 1500);
  // Both objects are set up through the base class, so they receive identical calls. Actions 3 and
  // 4 share group 1, which brings alternatives into the comparison.
  for (C1Komb* k : {static_cast<C1Komb*>(x.get()), plain.get()}) {
    k->SetEinwirkungKurz(1, 'G', 0, 1, 0, false);
    k->SetEinwirkungKurz(2, 'Q', 1, 1, 0, false);
    k->SetEinwirkungKurz(3, 'S', 2, 1, 1, false);
    k->SetEinwirkungKurz(4, 'S', 2, 1, 1, false);
    for (int e = 1; e <= 4; ++e) k->SetLastfall(e, 1);
    k->SetArt1(true), k->SetArt3(true);
  }
  ASSERT_EQ(x->Calc(2, 3), 1);
  ASSERT_EQ(plain->Calc(2, 3), 1);
  ASSERT_EQ(x->GetLastKombAnz(), plain->GetLastKombAnz());
  // Keeps the loop below from passing on an empty or trivial table.
  ASSERT_GT(x->GetLastKombAnz(), 4);
  for (int n = 1; n <= x->GetLastKombAnz(); ++n) {
    const C1Komb::SLastKomb& a = *x->GetLastKombPtr(n);
    const C1Komb::SLastKomb& b = *plain->GetLastKombPtr(n);
    EXPECT_EQ(a.Art, b.Art);
    EXPECT_EQ(a.Anz, b.Anz);
    EXPECT_EQ(a.Lf, b.Lf);
    EXPECT_EQ(a.ga_o, b.ga_o);
    EXPECT_EQ(a.ksi, b.ksi);
  }
}

// Records beyond the tables are refused, not written past them.
TEST_F(C1KombXTest, RefusesWhatTheTablesCannotHold) {
  // Each row breaks one rule and is otherwise valid, so a refusal can be traced to it. Id 49, for
  // instance, would need action 50.
  struct Case {
    const char* what;
    int loadCaseId;
    int n;
    double factor;
  };
  const Case cases[] = {
      {"load case beyond action 49", 49, 1, 1.0},
      {"load case below -1", -2, 1, 1.0},
      {"80 entries", 0, 80, 1.0},
      {"negative count", 0, -1, 1.0},
      {"factor not a number", 0, 1, std::nan("")},
      {"infinite factor", 0, 1, INFINITY},
  };
  for (const Case& c : cases) {
    auto x = std::make_unique<C1KombX>();
    x->AddLoadCase(c.loadCaseId, 1);
    // At least one element, so that data() points to something and a count of -1 never becomes a
    // huge vector size.
    std::vector<int> lc(std::max(c.n, 1), 0);
    std::vector<double> fac(std::max(c.n, 1), c.factor);
    x->AddLoadCombination(1, c.n, lc.data(), fac.data());
    EXPECT_EQ(x->TransformDataToC1Komb(), -1) << c.what;
    EXPECT_EQ(x->GetLastKombAnz(), 0) << c.what;
  }
  // Entries naming load cases at the ends of the int range are refused
  // without overflowing.
  for (int entry : {INT_MAX, INT_MIN}) {
    auto x = std::make_unique<C1KombX>();
    x->AddLoadCase(0, 1);
    const double one = 1.0;
    x->AddLoadCombination(1, 1, &entry, &one);
    EXPECT_EQ(x->TransformDataToC1Komb(), -1) << entry;
  }
  // More entries than a record holds are not copied past it.
  std::vector<int> lc(200, 0);
  std::vector<double> fac(200, 1.0);
  auto x = std::make_unique<C1KombX>();
  x->AddLoadCase(0, 1);
  x->AddLoadCombination(1, 200, lc.data(), fac.data());
  x->AddLoadCombination(1, 2, nullptr, nullptr);
  // The excessive count is kept as given and null pointers are recorded as count -1; adding
  // reports nothing, and the refusal comes with the translation.
  EXPECT_EQ(x->LoadCombinations()[0].n, 200);
  EXPECT_EQ(x->LoadCombinations()[1].n, -1);
  EXPECT_EQ(x->TransformDataToC1Komb(), -1);
  // Load case 48 is action 49, the last.
  x = std::make_unique<C1KombX>();
  for (int id = 0; id <= 48; ++id) x->AddLoadCase(id, 2);
  // The temporary vector is gone after this statement, so the entries must have been copied by the
  // time they are translated.
  x->AddLoadCombination(1, 1, std::vector<int>{48}.data(), fac.data());
  EXPECT_EQ(x->TransformDataToC1Komb(), 1);
  EXPECT_EQ(x->GetLastKombPtr(1)->Lf[1], 49);
  EXPECT_EQ(x->GetEinwirkung(49)->cArt, 'S');
}

TEST_F(C1KombXTest, RefusesTheCombinationBeyondTheTable) {
  k.AddLoadCase(0, 1);
  const int lc[] = {0};
  const double fac[] = {1.0};
  // 2499 is the last usable number in the default table. One more record can still be added, but
  // translating then returns -1 and leaves the first 2499 in place.
  for (int i = 1; i <= 2499; ++i) k.AddLoadCombination(1, 1, lc, fac);
  EXPECT_EQ(k.TransformDataToC1Komb(), 1);
  EXPECT_EQ(k.GetLastKombAnz(), 2499);
  k.AddLoadCombination(1, 1, lc, fac);
  EXPECT_EQ(k.TransformDataToC1Komb(), -1);
  EXPECT_EQ(k.GetLastKombAnz(), 2499);
}

}  // namespace
