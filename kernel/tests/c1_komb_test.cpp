// Actions, load-case slots and the names of situations and duration classes.
#include "c1_komb.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <memory>
#include <vector>

#include "c1_exception.h"
#include "text1252.h"

namespace {

std::vector<int> Ints(std::span<const int> s) { return {s.begin(), s.end()}; }

class C1KombEinwirkung : public ::testing::Test {
 protected:
  // The object is megabytes large: always on the heap.
  std::unique_ptr<C1Komb> komb = std::make_unique<C1Komb>(C1KombVariant::MurvexG());
  C1Komb& k = *komb;

  // One load case for each action, situation 1 only: the single combination.
  const C1Komb::SLastKomb& Tragfaehigkeit(std::initializer_list<int> actions) {
    for (int nr : actions) k.SetLastfall(nr, 1);
    k.SetArt2(false);
    k.SetArt5(false);
    k.Calc(2, 0);
    EXPECT_EQ(k.GetLastKombAnz(), 1);
    static const C1Komb::SLastKomb kLeer;
    const C1Komb::SLastKomb* c = k.GetLastKombPtr(1);
    return c ? *c : kLeer;
  }
};

TEST_F(C1KombEinwirkung, NormalisesLetterKindAndDurationClass) {
  EXPECT_EQ(k.SetEinwirkung(1, 'g', 5, 0, "st\xE4ndig", 0, false, false, false), 1);
  const auto* g = k.GetEinwirkung(1);
  EXPECT_EQ(g->cArt, 'G');
  EXPECT_EQ(g->EinwArt, 0);
  EXPECT_EQ(g->KLED, 1);
  EXPECT_EQ(g->use, 1);
  EXPECT_EQ(k.SetEinwirkung(3, 'q', -4, 3, "", 0, true, true, true), 1);
  const auto* q = k.GetEinwirkung(3);
  EXPECT_EQ(q->cArt, 'Q');
  EXPECT_EQ(q->EinwArt, 1);
  EXPECT_EQ(q->KLED, 3);
  EXPECT_TRUE(q->Brandlast && q->NichtBemessen && q->Temperaturlast);
  EXPECT_EQ(k.GetEinwAnz(), 3);
  EXPECT_EQ(Ints(k.GetGEinwListe()), std::vector<int>{1});
  EXPECT_EQ(Ints(k.GetQEinwListe()), std::vector<int>{3});
}

TEST_F(C1KombEinwirkung, RefusesWithoutChange) {
  EXPECT_EQ(k.SetEinwirkung(3, 'X', 1, 1, "", 0, false, false, false), 0);
  EXPECT_EQ(k.SetEinwirkungKurz(0, 'Q', 1, 1, 0, false), 0);
  EXPECT_EQ(k.SetEinwirkungKurz(50, 'Q', 1, 1, 0, false), 0);
  // A group beyond the group table would be decoded out of bounds.
  EXPECT_EQ(k.SetEinwirkungKurz(4, 'Q', 1, 1, 50, false), 0);
  EXPECT_EQ(k.SetEinwirkungKurz(4, 'Q', 1, 1, -1, false), 0);
  EXPECT_EQ(k.GetEinwirkung(3)->cArt, ' ');
  EXPECT_EQ(k.GetEinwirkung(4)->use, 0);
  EXPECT_EQ(k.GetEinwAnz(), 0);
  EXPECT_TRUE(k.GetQEinwListe().empty());
  EXPECT_EQ(k.SetEinwirkungKurz(4, 'Q', 1, 1, 49, false), 1);
  EXPECT_EQ(k.SetEinwirkungUse(0, true), 0);
  EXPECT_EQ(k.SetEinwirkungUse(50, true), 0);
  EXPECT_EQ(k.GetEinwirkung(50), nullptr);
}

TEST_F(C1KombEinwirkung, ActionIsListedOnceHoweverOftenDefined) {
  k.SetEinwirkungKurz(2, 'S', 1, 1, 0, false);
  k.SetEinwirkungKurz(2, 'Q', 1, 1, 0, false);
  EXPECT_EQ(Ints(k.GetQEinwListe()), std::vector<int>{2});
  EXPECT_EQ(k.GetEinwirkung(2)->cArt, 'Q');
  // Switched off and defined again (as the wall does with its built-in
  // actions): still once, or its load cases would act twice.
  k.SetEinwirkungUse(2, false);
  k.SetEinwirkungKurz(2, 'Q', 1, 1, 0, false);
  k.SetEinwirkungUse(2, false);
  k.SetEinwirkungKurz(2, 'S', 1, 1, 0, false);
  EXPECT_EQ(Ints(k.GetQEinwListe()), std::vector<int>{2});
  k.SetEinwirkungKurz(1, 'G', 0, 1, 0, false);
  EXPECT_EQ(Tragfaehigkeit({1, 2}).Anz, 2);
}

// Switched off and defined again under a letter of another list: it moves
// to that list, or it would sit in both and its load cases act twice.
TEST_F(C1KombEinwirkung, ActionDefinedAgainUnderAnotherLetterMovesList) {
  k.SetEinwirkungKurz(1, 'G', 0, 1, 0, false);
  k.SetEinwirkungKurz(2, 'Q', 1, 1, 0, false);
  k.SetEinwirkungKurz(3, 'A', 8, 1, 0, false);
  k.SetEinwirkungUse(2, false);
  k.SetEinwirkungKurz(2, 'G', 0, 1, 0, false);
  k.SetEinwirkungUse(3, false);
  k.SetEinwirkungKurz(3, 'S', 1, 1, 0, false);
  EXPECT_EQ(Ints(k.GetGEinwListe()), (std::vector<int>{1, 2}));
  EXPECT_EQ(Ints(k.GetQEinwListe()), std::vector<int>{3});
  EXPECT_TRUE(k.GetAEinwListe().empty());
  EXPECT_EQ(Tragfaehigkeit({1, 2, 3}).Anz, 3);  // each load case once
}

// Defined again under another letter while in use: it moves all the same.
// Left in the permanent list, the imposed load would only ever accompany at
// psi0 = 0.7 and never lead at 1.5 (EN 1990 6.10).
TEST_F(C1KombEinwirkung, ActionInUseDefinedAgainUnderAnotherLetterMovesList) {
  k.SetEinwirkungKurz(1, 'G', 0, 1, 0, false);
  k.SetEinwirkungKurz(2, 'G', 0, 1, 0, false);
  k.SetEinwirkungKurz(2, 'Q', 1, 1, 0, false);
  EXPECT_EQ(Ints(k.GetGEinwListe()), std::vector<int>{1});
  EXPECT_EQ(Ints(k.GetQEinwListe()), std::vector<int>{2});
  EXPECT_EQ(k.GetEinwAnz(), 2);
  const C1Komb::SLastKomb& c = Tragfaehigkeit({1, 2});
  ASSERT_EQ(c.Anz, 2);
  EXPECT_EQ(c.Lf[2], 2);
  EXPECT_DOUBLE_EQ(c.ga_o[2] * c.ksi[2], 1.5);
}

TEST_F(C1KombEinwirkung, PermanentLoadCasesShareTheirActionsSlot) {
  k.SetEinwirkungKurz(1, 'G', 0, 1, 0, false);
  EXPECT_EQ(k.SetLastfall(1, 1), 1);
  EXPECT_EQ(k.SetLastfall(1, 5), 1);
  EXPECT_EQ(k.GetEinwirkung(1)->AnzLf, 1);
  k.SetEinwirkungKurz(7, 'G', 0, 1, 0, false);
  EXPECT_EQ(k.SetLastfall(7, 1), 2);
  EXPECT_EQ(k.SetLastfall(1, 2), 1);
  EXPECT_EQ(k.SetLastfall(7, 3), 2);
  EXPECT_EQ(k.GetEinwOfLastfall(2), 7);
  EXPECT_EQ(k.GetLfAnz(), 2);
}

TEST_F(C1KombEinwirkung, QKeepsItsLoadCasesApartSGathersThem) {
  k.SetEinwirkungKurz(1, 'G', 0, 1, 0, false);
  k.SetEinwirkungKurz(2, 'Q', 1, 3, 0, false);
  k.SetEinwirkungKurz(3, 'S', 1, 4, 0, false);
  k.SetLastfall(1, 1);
  EXPECT_EQ(k.SetLastfall(2, 1), 2);
  EXPECT_EQ(k.SetLastfall(3, 1), 3);
  EXPECT_EQ(k.SetLastfall(2, 2), 4);
  EXPECT_EQ(k.SetLastfall(3, 2), 3);
  EXPECT_EQ(k.SetLastfall(2, 1), 2);
  EXPECT_EQ(k.GetEinwirkung(2)->AnzLf, 2);
  EXPECT_EQ(k.GetEinwirkung(3)->AnzLf, 1);
  const auto* slot = k.GetLastfallRec(4);
  EXPECT_EQ(slot->cArt, 'Q');
  EXPECT_EQ(slot->used, 1);
  EXPECT_EQ(slot->einw, 2);
  EXPECT_EQ(slot->sub, 2);
  EXPECT_EQ(slot->KLED, 3);
  EXPECT_EQ(k.SetLastfall(0, 1), 0);
  EXPECT_EQ(k.SetLastfall(50, 1), 0);
  EXPECT_EQ(k.SetLastfall(9, 1), 0);  // never defined
  EXPECT_EQ(k.GetEinwOfLastfall(80), 0);
  EXPECT_EQ(k.GetEinwOfLastfall(-1), 0);
}

TEST_F(C1KombEinwirkung, NoSlotLeftGivesSlotZero) {
  k.SetEinwirkungKurz(2, 'Q', 1, 1, 0, false);
  for (int sub = 1; sub <= 78; ++sub) ASSERT_EQ(k.SetLastfall(2, sub), sub + 1);
  EXPECT_EQ(k.SetLastfall(2, 79), 0);
  EXPECT_EQ(k.GetEinwirkung(2)->AnzLf, 79);
  EXPECT_EQ(k.GetLfAnz(), 79);
}

// A permanent action defined again as a variable one while in use takes
// free slots from 2 on, never the slot of another permanent action (which
// would then hold the loads of both), and its slot list stays within 79.
TEST_F(C1KombEinwirkung, PermanentActionTurnedVariableTakesOnlyFreeSlots) {
  k.SetEinwirkungKurz(1, 'G', 0, 1, 0, false);
  k.SetEinwirkungKurz(7, 'G', 0, 1, 0, false);
  k.SetEinwirkungKurz(3, 'G', 0, 1, 0, false);
  k.SetEinwirkungKurz(3, 'Q', 1, 1, 0, false);
  EXPECT_EQ(k.SetLastfall(1, 1), 1);
  EXPECT_EQ(k.SetLastfall(7, 1), 2);
  for (int sub = 0; sub <= 76; ++sub) ASSERT_EQ(k.SetLastfall(3, sub), sub + 3);
  EXPECT_EQ(k.SetLastfall(3, 77), 0);  // no slot left
  EXPECT_EQ(k.SetLastfall(3, 500), 0);
  EXPECT_EQ(k.GetEinwirkung(3)->AnzLf, 78);
  EXPECT_EQ(k.GetEinwOfLastfall(2), 7);
  EXPECT_EQ(k.GetLastfallRec(2)->cArt, 'G');
}

// Sub-indices anywhere in the int range only tell a 'Q' action's load cases
// apart; none overflows on the way to a slot.
TEST_F(C1KombEinwirkung, AnySubIndexOfAVariableActionGetsAFreeSlot) {
  k.SetEinwirkungKurz(1, 'Q', 1, 1, 0, false);
  EXPECT_EQ(k.SetLastfall(1, INT_MAX), 2);
  EXPECT_EQ(k.SetLastfall(1, -7), 3);
  EXPECT_EQ(k.SetLastfall(1, INT_MIN), 4);
  EXPECT_EQ(k.SetLastfall(1, INT_MAX), 2);
  EXPECT_EQ(k.GetEinwirkung(1)->AnzLf, 3);
}

TEST_F(C1KombEinwirkung, AccidentalBecomesVariableAfterAUnitGeneration) {
  k.SetEinwirkungKurz(1, 'G', 0, 1, 0, false);
  k.SetEinwirkungKurz(2, 'a', 8, 1, 0, false);
  EXPECT_EQ(k.GetEinwirkung(2)->cArt, 'A');
  EXPECT_FALSE(k.IstKonvertiert());
  k.Calc(1, 0);
  k.SetEinwirkungKurz(3, 'a', 8, 1, 0, false);
  EXPECT_EQ(k.GetEinwirkung(3)->cArt, 'S');
  EXPECT_TRUE(k.GetEinwirkung(3)->konvertiert);
  EXPECT_TRUE(k.IstKonvertiert());
  EXPECT_EQ(Ints(k.GetQEinwListe()), std::vector<int>{3});
}

TEST_F(C1KombEinwirkung, InitResetsAllButTheFactorTable) {
  C1SicherheitsbeiwerteEinw t;
  t.SetGamma_go(1.5);
  k.SetSicherheitsbeiwerte(t);
  k.SetEinwirkungKurz(1, 'G', 0, 1, 0, false);
  k.SetLastfall(1, 1);
  k.Calc(2, 0);
  EXPECT_EQ(k.Init(), 1);
  EXPECT_EQ(k.GetSicherheitsbeiwerte().GetGamma_go(), 1.5);
  EXPECT_EQ(k.GetLastKombAnz(), 0);
  EXPECT_EQ(k.GetEinwAnz(), 0);
  EXPECT_EQ(k.GetLfAnz(), 0);
  EXPECT_EQ(k.GetArtKomb1(), 0);
  EXPECT_EQ(k.GetEinwirkung(1)->cArt, ' ');
  EXPECT_EQ(k.GetLastfallRec(1)->used, 0);
  EXPECT_TRUE(k.GetGEinwListe().empty());
  EXPECT_EQ(k.GetKLEDMode(), "kurz");
  const bool expected[] = {false, true, true, false, false, true, false};
  for (int s = 1; s <= 6; ++s) EXPECT_EQ(k.GetArt(s), expected[s]) << s;
}

TEST(C1KombNamen, SituationAndDurationNamesAreWindows1252) {
  // The UTF-8 spelling converted by the text layer, and the bytes themselves.
  EXPECT_EQ(std::string(C1Komb::GetArtName(1)), platform::Utf8ToCp1252("Tragfähigkeit"));
  EXPECT_EQ(std::string(C1Komb::GetArtName(2)),
            platform::Utf8ToCp1252("Außergewöhnliche Situation"));
  EXPECT_EQ(std::string(C1Komb::GetArtName(5)), platform::Utf8ToCp1252("quasi-ständig"));
  EXPECT_EQ(std::string(C1Komb::GetArtName(4)), platform::Utf8ToCp1252("häufig"));
  EXPECT_EQ(std::string(C1Komb::GetArtName(3)), "selten");
  EXPECT_EQ(static_cast<unsigned char>(C1Komb::GetArtName(1)[5]), 0xE4);
  EXPECT_EQ(static_cast<unsigned char>(C1Komb::GetArtName(2)[2]), 0xDF);
  EXPECT_EQ(std::string(C1Komb::GetArtName(2)).size(), 26u);
  EXPECT_EQ(std::string(C1Komb::GetArtName(6)), "");
  EXPECT_EQ(std::string(C1Komb::GetArtName(7)), "");
  EXPECT_EQ(std::string(C1Komb::GetKLEDName(1)), platform::Utf8ToCp1252("ständig"));
  EXPECT_EQ(std::string(C1Komb::GetKLEDName(5)), "sehr kurz");
  EXPECT_EQ(std::string(C1Komb::GetKLEDName(0)), "");
}

TEST(C1KombVariant, RefusesATableTooSmallForTheUnitCombinations) {
  EXPECT_THROW(C1Komb(C1KombVariant{2, false}), C1Exception);
}

}  // namespace
