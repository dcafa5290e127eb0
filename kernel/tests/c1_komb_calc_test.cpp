// Combination generation, clean-up, duration classes and the listing, in
// both builds of the object.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <vector>

#include "c1_exception.h"
#include "c1_komb.h"
#include "trace_sink.h"

namespace {}  // namespace

void PrintTo(const C1KombVariant& v, std::ostream* os) {
  *os << v.maxKomb << (v.unfallAusBrandKomb ? " with" : " without") << " pre-pass";
}

namespace {

struct Entry {
  int lf;
  double ga_o, ga_u, ksi;
};

void ExpectEntries(const C1Komb& k, int nr, std::initializer_list<Entry> expected) {
  const C1Komb::SLastKomb* c = k.GetLastKombPtr(nr);
  ASSERT_NE(c, nullptr) << "combination " << nr;
  ASSERT_EQ(c->Anz, int(expected.size())) << "combination " << nr;
  int i = 1;
  for (const Entry& e : expected) {
    EXPECT_EQ(c->Lf[i], e.lf) << "combination " << nr << " entry " << i;
    EXPECT_DOUBLE_EQ(c->ga_o[i], e.ga_o) << "combination " << nr << " entry " << i;
    EXPECT_DOUBLE_EQ(c->ga_u[i], e.ga_u) << "combination " << nr << " entry " << i;
    EXPECT_DOUBLE_EQ(c->ksi[i], e.ksi) << "combination " << nr << " entry " << i;
    ++i;
  }
}

std::vector<int> Slots(const C1Komb& k, int nr) {
  const C1Komb::SLastKomb* c = k.GetLastKombPtr(nr);
  return c ? std::vector<int>(c->Lf.begin() + 1, c->Lf.begin() + 1 + c->Anz) : std::vector<int>{};
}

class C1KombCalc : public ::testing::TestWithParam<C1KombVariant> {
 protected:
  // An action with one load case.
  void Einw(int nr, char art, int kind, int group = 0, int kled = 1) {
    ASSERT_EQ(k.SetEinwirkungKurz(nr, art, kind, kled, group, false), 1);
    ASSERT_GT(k.SetLastfall(nr, 1), 0);
  }
  // Only the given situations switched on.
  void Nur(std::initializer_list<int> situations) {
    bool on[6] = {};
    for (int s : situations) on[s] = true;
    k.SetArt1(on[1]);
    k.SetArt2(on[2]);
    k.SetArt3(on[3]);
    k.SetArt4(on[4]);
    k.SetArt5(on[5]);
  }
  // G, a category-A imposed load (kind 1) and wind (kind 4): slots 1, 2, 3.
  void GQW() {
    Einw(1, 'G', 0);
    Einw(2, 'Q', 1);
    Einw(3, 'Q', 4);
  }

  // Megabytes large: on the heap.
  std::unique_ptr<C1Komb> komb = std::make_unique<C1Komb>(GetParam());
  C1Komb& k = *komb;
};

// EN 1990 (6.10) with Table A1.2(B) and A1.1: 1.35 G + 1.5 Q1 + 1.5 psi0 Q2,
// psi0 = 0.7 for category A and 0.6 for wind; G favourable 1.0, Q 0.
TEST_P(C1KombCalc, UltimateLimitStateLeadingAndAccompanying) {
  GQW();
  Nur({1});
  EXPECT_EQ(k.Calc(2, 0), 1);
  ASSERT_EQ(k.GetLastKombAnz(), 2);
  EXPECT_EQ(k.GetLastKombPtr(1)->Art, 1);
  ExpectEntries(k, 1, {{1, 1.35, 1.0, 1.0}, {2, 1.5, 0.0, 1.0}, {3, 1.5, 0.0, 0.6}});
  ExpectEntries(k, 2, {{1, 1.35, 1.0, 1.0}, {3, 1.5, 0.0, 1.0}, {2, 1.5, 0.0, 0.7}});
  EXPECT_TRUE(k.GetArt(1));
  EXPECT_FALSE(k.GetArt(2));
  EXPECT_FALSE(k.GetArt(5));
}

// EN 1990 (6.14b): G + Q1 + psi0 Qi.
TEST_P(C1KombCalc, RareCombination) {
  GQW();
  Nur({3});
  k.Calc(2, 0);
  ASSERT_EQ(k.GetLastKombAnz(), 2);
  EXPECT_EQ(k.GetLastKombPtr(1)->Art, 3);
  ExpectEntries(k, 1, {{1, 1.0, 1.0, 1.0}, {2, 1.0, 0.0, 1.0}, {3, 1.0, 0.0, 0.6}});
  ExpectEntries(k, 2, {{1, 1.0, 1.0, 1.0}, {3, 1.0, 0.0, 1.0}, {2, 1.0, 0.0, 0.7}});
}

// EN 1990 (6.15b): G + psi1 Q1 + psi2 Qi; category A psi1 0.5, psi2 0.3;
// wind psi2 0 drops out.
TEST_P(C1KombCalc, FrequentCombination) {
  GQW();
  Nur({4});
  k.Calc(2, 0);
  ASSERT_EQ(k.GetLastKombAnz(), 2);
  EXPECT_EQ(k.GetLastKombPtr(1)->Art, 4);
  ExpectEntries(k, 1, {{1, 1.0, 1.0, 1.0}, {2, 1.0, 0.0, 0.5}});
  ExpectEntries(k, 2, {{1, 1.0, 1.0, 1.0}, {3, 1.0, 0.0, 0.5}, {2, 1.0, 0.0, 0.3}});
}

// EN 1990 (6.16b): G + psi2 Q; the second combination holds G alone.
TEST_P(C1KombCalc, QuasiPermanentCombination) {
  GQW();
  Nur({5});
  k.Calc(2, 0);
  ASSERT_EQ(k.GetLastKombAnz(), 2);
  EXPECT_EQ(k.GetLastKombPtr(2)->Art, 5);
  ExpectEntries(k, 1, {{1, 1.0, 1.0, 1.0}, {2, 1.0, 0.0, 0.3}});
  ExpectEntries(k, 2, {{1, 1.0, 1.0, 1.0}});
  EXPECT_TRUE(k.GetArt(5));
  EXPECT_FALSE(k.GetArt(1));
}

// EN 1990 (6.11b): G + Ad + psi1 Q1 + psi2 Qi, one block per accidental
// action, each combination closed by it.
TEST_P(C1KombCalc, AccidentalSituationOneBlockPerAccidentalAction) {
  GQW();
  Einw(4, 'A', 0);
  Einw(5, 'A', 0);
  Nur({2});
  k.Calc(2, 0);
  ASSERT_EQ(k.GetLastKombAnz(), 4);
  for (int blk = 0; blk < 2; ++blk) {
    const int a = 4 + blk;
    ExpectEntries(k, 1 + 2 * blk, {{1, 1.0, 1.0, 1.0}, {2, 1.0, 0.0, 0.5}, {a, 1.0, 1.0, 1.0}});
    ExpectEntries(k, 2 + 2 * blk,
                  {{1, 1.0, 1.0, 1.0}, {3, 1.0, 0.0, 0.5}, {2, 1.0, 0.0, 0.3}, {a, 1.0, 1.0, 1.0}});
    EXPECT_EQ(k.GetLastKombPtr(1 + 2 * blk)->Art, 2);
    EXPECT_TRUE(k.KombHatAEinwirkung(1 + 2 * blk));
  }
  EXPECT_TRUE(k.GetArt(2));
}

TEST_P(C1KombCalc, AccidentalSituationWithoutAccidentalActionGivesNothing) {
  GQW();
  Nur({1, 2, 3});
  k.Calc(2, 0);
  EXPECT_EQ(k.GetLastKombAnz(), 4);
  EXPECT_TRUE(k.GetArt(1));
  EXPECT_FALSE(k.GetArt(2));
  EXPECT_TRUE(k.GetArt(3));
  EXPECT_FALSE(k.KombHatAEinwirkung(1));
  EXPECT_FALSE(k.KombHatAEinwirkung(0));
  EXPECT_FALSE(k.KombHatBrandlast(1));
}

// EN 1990 Table A1.2(A): equilibrium 1.10 / 0.90 on permanent actions.
TEST_P(C1KombCalc, FactorsOfOneAction) {
  GQW();
  Einw(4, 'A', 0);
  double ksi = -1, go = -1, gu = -1;
  EXPECT_EQ(k.GetKsiGamma(6, 1, 0, ksi, go, gu), 1);
  EXPECT_DOUBLE_EQ(go, 1.10);
  EXPECT_DOUBLE_EQ(gu, 0.90);
  EXPECT_DOUBLE_EQ(ksi, 1.0);
  EXPECT_EQ(k.GetKsiGamma(6, 3, 0, ksi, go, gu), 1);
  EXPECT_DOUBLE_EQ(go, 1.5);
  EXPECT_DOUBLE_EQ(ksi, 0.6);
  EXPECT_EQ(k.GetKsiGamma(2, 4, 0, ksi, go, gu), 1);
  EXPECT_DOUBLE_EQ(go * gu * ksi, 1.0);
  EXPECT_EQ(k.GetKsiGamma(1, 4, 0, ksi, go, gu), 1);
  EXPECT_DOUBLE_EQ(go + gu + ksi, 0.0);
  for (auto [art, einw] : {std::pair{0, 1}, {7, 1}, {1, 0}, {1, 50}, {1, 9}}) {
    ksi = go = gu = -1;
    EXPECT_EQ(k.GetKsiGamma(art, einw, 0, ksi, go, gu), 0);
    EXPECT_EQ(go + gu + ksi, 0.0);
  }
}

// Modes 4 and 5 are names of mode 2: EN 1990 (6.10) takes accompanying
// actions at gamma_Q psi0 = 1.5 * 0.6 for wind, and (6.11b) the permanent
// actions at 1.0 beside the accidental one (Table A1.3).
TEST_P(C1KombCalc, ModesFourAndFiveAreTheRulesOfModeTwo) {
  for (int mode : {4, 5}) {
    k.Init();
    GQW();
    Einw(4, 'A', 0);
    Nur({1, 2});
    k.Calc(mode, 0);
    ASSERT_EQ(k.GetLastKombAnz(), 4) << "mode " << mode;
    ExpectEntries(k, 1, {{1, 1.35, 1.0, 1.0}, {2, 1.5, 0.0, 1.0}, {3, 1.5, 0.0, 0.6}});
    ExpectEntries(k, 3, {{1, 1.0, 1.0, 1.0}, {2, 1.0, 0.0, 0.5}, {4, 1.0, 1.0, 1.0}});
  }
}

TEST_P(C1KombCalc, AlternativeGroupsTakeOneMemberAtATime) {
  Einw(1, 'G', 0);
  Einw(2, 'S', 1);
  Einw(4, 'S', 1, 1);
  Einw(5, 'S', 1, 1);
  Nur({1});
  k.Calc(2, 0);
  EXPECT_EQ(k.GetVorhandeneAusschlussEinwirkungen(), 2);
  EXPECT_EQ(k.GetMaxAusschlussGruppe(), 1);
  ASSERT_EQ(k.GetLastKombAnz(), 4);
  // Slots: G 1, action 2 -> 2, 4 -> 3, 5 -> 4; the leader second.
  EXPECT_EQ(Slots(k, 1), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Slots(k, 2), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(Slots(k, 3), (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(Slots(k, 4), (std::vector<int>{1, 4, 2}));
  EXPECT_DOUBLE_EQ(k.GetLastKombPtr(3)->ksi[2], 1.0);
  EXPECT_DOUBLE_EQ(k.GetLastKombPtr(3)->ksi[3], 0.7);
}

TEST_P(C1KombCalc, AlternativeGroupsWithoutUngroupedActions) {
  Einw(1, 'G', 0);
  Einw(4, 'S', 1, 1);
  Einw(5, 'S', 1, 1);
  Nur({1});
  k.Calc(2, 0);
  ASSERT_EQ(k.GetLastKombAnz(), 2);
  EXPECT_EQ(Slots(k, 1), (std::vector<int>{1, 2}));
  EXPECT_EQ(Slots(k, 2), (std::vector<int>{1, 3}));
}

TEST_P(C1KombCalc, PermanentActionAloneGivesOneCombination) {
  Einw(1, 'G', 0);
  Nur({1});
  k.Calc(2, 0);
  ASSERT_EQ(k.GetLastKombAnz(), 1);
  ExpectEntries(k, 1, {{1, 1.35, 1.0, 1.0}});
}

TEST_P(C1KombCalc, EqualCombinationsToTwoDecimalsAreEmptiedInPlace) {
  // Action 3 has no load case and is switched off, but as leader it still
  // opens a combination: G with action 2 accompanying at psi0.
  for (const auto& [psi0, equal] : {std::pair{1.004, true}, {1.006, false}}) {
    k.Init();
    C1SicherheitsbeiwerteEinw t;
    t.SetKsi(1, 1, psi0);
    k.SetSicherheitsbeiwerte(t);
    Einw(1, 'G', 0);
    Einw(2, 'Q', 1);
    k.SetEinwirkungKurz(3, 'Q', 1, 1, 0, false);
    Nur({1});
    k.Calc(2, 0);
    ASSERT_EQ(k.GetLastKombAnz(), 2);
    const C1Komb::SLastKomb* c = k.GetLastKombPtr(2);
    if (equal) {
      EXPECT_EQ(c->Art, 0);
      EXPECT_EQ(c->Anz, 0);
      EXPECT_EQ(c->KLED, 0);
    } else {
      EXPECT_EQ(c->Art, 1);
      EXPECT_EQ(c->Anz, 2);
    }
  }
}

TEST_P(C1KombCalc, UnitModeTakesEverySlotAsItIs) {
  GQW();
  k.SetEinwirkungUse(3, false);
  EXPECT_EQ(k.Calc(1, 0), 1);
  ASSERT_EQ(k.GetLastKombAnz(), 2);
  EXPECT_EQ(k.GetLastKombPtr(1)->Art, 1);
  EXPECT_EQ(k.GetLastKombPtr(2)->Art, 5);
  for (int nr = 1; nr <= 2; ++nr)
    ExpectEntries(k, nr, {{1, 1.0, 1.0, 1.0}, {2, 1.0, 0.0, 1.0}, {3, 1.0, 0.0, 1.0}});
}

TEST_P(C1KombCalc, UnitModeWithGroupsGivesTheVariantsOfBothSituations) {
  Einw(1, 'G', 0);
  Einw(4, 'S', 1, 1);
  Einw(5, 'S', 1, 1);
  k.Calc(1, 0);
  ASSERT_EQ(k.GetLastKombAnz(), 4);
  EXPECT_EQ(Slots(k, 1), (std::vector<int>{1, 2}));
  EXPECT_EQ(Slots(k, 2), (std::vector<int>{1, 3}));
  EXPECT_EQ(k.GetLastKombPtr(3)->Art, 5);
  ExpectEntries(k, 4, {{1, 1.0, 1.0, 1.0}, {3, 1.0, 0.0, 1.0}});
}

TEST_P(C1KombCalc, SimplifiedMode) {
  GQW();
  Nur({3, 4});
  k.Calc(3, 0);
  // 0.9 on all variable actions together, then each alone; the
  // quasi-permanent combination takes 0.9 in place of psi2 as well.  The
  // characteristic (6.14b) and frequent (6.15b) combinations are those of
  // mode 2, as they have no simplified form.
  ASSERT_EQ(k.GetLastKombAnz(), 8);
  ExpectEntries(k, 1, {{1, 1.35, 1.0, 1.0}, {2, 1.5, 0.0, 0.9}, {3, 1.5, 0.0, 0.9}});
  ExpectEntries(k, 2, {{1, 1.35, 1.0, 1.0}, {2, 1.5, 0.0, 1.0}});
  ExpectEntries(k, 3, {{1, 1.35, 1.0, 1.0}, {3, 1.5, 0.0, 1.0}});
  ExpectEntries(k, 4, {{1, 1.0, 1.0, 1.0}, {2, 1.0, 0.0, 1.0}, {3, 1.0, 0.0, 0.6}});
  EXPECT_EQ(k.GetLastKombPtr(4)->Art, 3);
  ExpectEntries(k, 6, {{1, 1.0, 1.0, 1.0}, {2, 1.0, 0.0, 0.5}});
  EXPECT_EQ(k.GetLastKombPtr(6)->Art, 4);
  ExpectEntries(k, 8, {{1, 1.0, 1.0, 1.0}, {2, 1.0, 0.0, 0.9}, {3, 1.0, 0.0, 0.9}});
  EXPECT_EQ(k.GetLastKombPtr(8)->Art, 5);
}

// The simplified factor 0.9 never falls below an action's psi0: storage
// (category E, EN 1990 Table A1.1 psi0 1.0, row 8 of the starting table)
// acts in full beside the others, so 1.5 (Q_E + 0.9 Q_A) is never below
// (6.10) with Q_E leading.  In alternative groups the variants take the
// same factor, not psi0 (wind 0.6 and category A 0.7 would give 0.6..0.7
// of the (6.10) value where a wind leads with Q_A beside it).
TEST_P(C1KombCalc, SimplifiedModeNeverTakesLessThanPsi0OrThePlainAccompanyingFactor) {
  Einw(1, 'G', 0);
  Einw(2, 'Q', 1);
  Einw(3, 'Q', 8);
  Nur({});
  k.Calc(3, 0);
  ExpectEntries(k, 1, {{1, 1.35, 1.0, 1.0}, {2, 1.5, 0.0, 0.9}, {3, 1.5, 0.0, 1.0}});

  k.Init();
  Einw(1, 'G', 0);
  Einw(2, 'S', 1);
  Einw(4, 'S', 4, 1);
  Einw(5, 'S', 4, 1);
  k.Calc(3, 0);
  // Slots: G 1, action 2 -> 2, 4 -> 3, 5 -> 4; one variant per wind.
  ExpectEntries(k, 1, {{1, 1.35, 1.0, 1.0}, {2, 1.5, 0.0, 0.9}, {3, 1.5, 0.0, 0.9}});
  ExpectEntries(k, 2, {{1, 1.35, 1.0, 1.0}, {2, 1.5, 0.0, 0.9}, {4, 1.5, 0.0, 0.9}});
}

// A variable action of a kind whose factor row was never given has no psi
// to act with: modes 2 to 5 refuse the generation before anything changes.
// A row given as zeros (roofs, category H: 0/0/0) is a row.
TEST_P(C1KombCalc, VariableActionWithoutFactorsIsRefused) {
  Einw(1, 'G', 0);
  Einw(2, 'Q', 9);
  for (int mode : {2, 3, 4, 5}) {
    try {
      k.Calc(mode, 0);
      ADD_FAILURE() << "mode " << mode << " generated";
    } catch (const C1Exception& e) {
      EXPECT_EQ(e.Text(), "C1Komb::Calc, Einwirkung 2 ohne Kombinationsbeiwerte (Zeile 9)");
    }
    EXPECT_EQ(k.GetArtKomb1(), 0);
    EXPECT_EQ(k.GetLastKombAnz(), 0);
  }
  EXPECT_EQ(k.Calc(1, 0), 1);  // the loads as they are need no factors

  k.Init();
  C1SicherheitsbeiwerteEinw t;
  for (int c = 1; c <= 3; ++c) t.SetKsi(9, c, 0.0);
  k.SetSicherheitsbeiwerte(t);
  Einw(1, 'G', 0);
  Einw(2, 'Q', 9);
  Nur({1});
  EXPECT_EQ(k.Calc(2, 0), 1);
  ExpectEntries(k, 1, {{1, 1.35, 1.0, 1.0}, {2, 1.5, 0.0, 1.0}});
}

TEST_P(C1KombCalc, WheelLoadsCarryTheirOwnUpperFactor) {
  for (const auto& [desc, factor] : {std::pair{"Radlast", 1.35}, {"Radlast/Radpr", 1.1}}) {
    k.Init();
    C1SicherheitsbeiwerteEinw t;
    t.SetDesc(2, desc);
    k.SetSicherheitsbeiwerte(t);
    Einw(1, 'G', 0);
    Einw(2, 'Q', 2);
    Nur({1, 3});
    k.Calc(2, 0);
    ASSERT_EQ(k.GetLastKombAnz(), 2);
    EXPECT_DOUBLE_EQ(k.GetLastKombPtr(1)->ga_o[2], factor) << desc;
    EXPECT_DOUBLE_EQ(k.GetLastKombPtr(2)->ga_o[2], factor) << desc;
    EXPECT_DOUBLE_EQ(k.GetLastKombPtr(1)->ga_o[1], 1.35);  // row 1 for G: no wheel load
  }
}

TEST_P(C1KombCalc, UnknownModeThrowsBeforeAnythingChanges) {
  GQW();
  for (int mode : {0, 6, 12, -1}) {
    try {
      k.Calc(mode, 0);
      FAIL() << mode;
    } catch (const C1Exception& e) {
      EXPECT_EQ(e.Text(), "C1Komb::Calc, unzul. Parameter ArtKomb1");
    }
  }
  EXPECT_EQ(k.GetArtKomb1(), 0);
  EXPECT_EQ(k.GetLastKombAnz(), 0);
  // The marker mode: only the first unit combination counts, factors 2.
  EXPECT_EQ(k.Calc(11, 0), 1);
  ASSERT_EQ(k.GetLastKombAnz(), 1);
  ExpectEntries(k, 1, {{1, 2.0, 2.0, 1.0}, {2, 2.0, 0.0, 1.0}, {3, 2.0, 0.0, 1.0}});
}

TEST_P(C1KombCalc, AppendingChecksActionTableAndEntries) {
  const int cap = GetParam().maxKomb;
  Einw(2, 'Q', 1);
  k.SetEinwirkungKurz(3, 'Q', 1, 1, 0, false);
  k.SetEinwirkungUse(3, false);
  EXPECT_EQ(k.SetLastKomb(cap, 3, 1, 1, 1), 0);
  try {
    k.SetLastKomb(cap, 2, 1, 1, 1);
    FAIL();
  } catch (const C1Exception& e) {
    EXPECT_EQ(e.Text(), "C1Komb::SetLastKomb, zu viele Lastkombinationen");
  }
  EXPECT_EQ(k.SetLastKomb(cap - 1, 2, 1, 1, 1), 1);
  EXPECT_EQ(k.SetLastKomb(0, 2, 1, 1, 1), 0);
  EXPECT_EQ(k.SetLastKomb(1, 0, 1, 1, 1), 0);
  try {
    k.SetLastKomb(1, 50, 1, 1, 1);
    FAIL();
  } catch (const C1Exception& e) {
    EXPECT_EQ(e.Text(), "C1Komb::SetLastKomb, zu viele Einwirkungen");
  }
  for (int sub = 2; sub <= 60; ++sub) k.SetLastfall(2, sub);  // 60 slots
  EXPECT_EQ(k.SetLastKomb(1, 2, 1, 1, 1), 1);
  try {
    k.SetLastKomb(1, 2, 1, 1, 1);
    FAIL();
  } catch (const C1Exception& e) {
    EXPECT_EQ(e.Text(), "C1Komb::SetLastKomb, zu viele Lastf\xE4lle");
  }
  EXPECT_EQ(k.GetLastKombAnz(), 0);  // appending alone counts nothing
}

// Generations of an exact size: with groups of sizes c and u ungrouped
// variable actions, each of the situations 1, 3, 4 gives (u + groups) * prod(c)
// combinations and situation 5 prod(c).
struct Umfang {
  std::vector<int> gruppen;
  int ungrouped;
  std::vector<int> situationen;
  int anzahl;
};

void Fuellen(C1Komb& k, const Umfang& u, bool permanent) {
  int nr = 1;
  if (permanent) {
    k.SetEinwirkungKurz(nr, 'G', 0, 1, 0, false);
    k.SetLastfall(nr++, 1);
  }
  for (int g = 0; g < int(u.gruppen.size()); ++g)
    for (int m = 0; m < u.gruppen[g]; ++m) {
      k.SetEinwirkungKurz(nr, 'Q', 1 + m % 6, 1, g + 1, false);
      k.SetLastfall(nr++, 1);
    }
  for (int i = 0; i < u.ungrouped; ++i) {
    k.SetEinwirkungKurz(nr, 'Q', 1 + i % 6, 1, 0, false);
    k.SetLastfall(nr++, 1);
  }
  bool on[6] = {};
  for (int s : u.situationen) on[s] = true;
  k.SetArt1(on[1]);
  k.SetArt2(on[2]);
  k.SetArt3(on[3]);
  k.SetArt4(on[4]);
  k.SetArt5(on[5]);
}

TEST_P(C1KombCalc, GenerationStopsAtTheEndOfTheTable) {
  const int cap = GetParam().maxKomb;
  const Umfang umfaenge[] = {
      {{5, 5}, 18, {1, 3, 4}, 1500},
      {{7, 7}, 15, {1, 3, 4}, 2499},
      {{5, 5}, 31, {1, 3, 4, 5}, 2500},
  };
  for (const Umfang& u : umfaenge) {
    // Without a permanent action the first write to a record is its
    // situation: it too must be checked against the table.
    for (bool permanent : {true, false}) {
      k.Init();
      Fuellen(k, u, permanent);
      if (u.anzahl < cap) {
        EXPECT_EQ(k.Calc(2, 0), 1);
        EXPECT_EQ(k.GetLastKombAnz(), u.anzahl);
      } else {
        try {
          k.Calc(2, 0);
          FAIL() << u.anzahl;
        } catch (const C1Exception& e) {
          EXPECT_EQ(e.Text(), "C1Komb::SetLastKomb, zu viele Lastkombinationen");
        }
        EXPECT_EQ(k.GetLastKombAnz(), 0);
        EXPECT_EQ(k.GetLastKombPtr(1), nullptr);
      }
    }
  }
}

TEST_P(C1KombCalc, QueriesOutsideTheCombinations) {
  GQW();
  Nur({1});
  k.Calc(2, 0);
  C1Komb::SLastKomb out;
  out.Art = 42;
  EXPECT_EQ(k.GetLastKomb(0, out), 0);
  EXPECT_EQ(k.GetLastKomb(3, out), 0);
  EXPECT_EQ(out.Art, 42);
  EXPECT_EQ(k.GetLastKomb(2, out), 1);
  EXPECT_EQ(out.Anz, 3);
  EXPECT_EQ(k.GetLastKombPtr(3), nullptr);
  EXPECT_FALSE(k.KombHatAEinwirkung(3));
}

TEST_P(C1KombCalc, FireCombinationsLeaveAccidentalLoadsOutOnlyWithThePrePass) {
  C1SicherheitsbeiwerteEinw t;
  t.SetKsi(8, 1, 0.5);
  k.SetSicherheitsbeiwerte(t);
  Einw(1, 'G', 0);
  ASSERT_EQ(k.SetEinwirkungKurz(2, 'Q', 6, 1, 0, true), 1);
  k.SetLastfall(2, 1);
  Einw(3, 'Q', 8);
  Nur({1});
  k.Calc(2, 0);
  ASSERT_EQ(k.GetLastKombAnz(), 2);
  if (GetParam().unfallAusBrandKomb)
    EXPECT_EQ(Slots(k, 1), (std::vector<int>{1, 2}));
  else
    EXPECT_EQ(Slots(k, 1), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Slots(k, 2), (std::vector<int>{1, 3, 2}));  // led by kind 8: untouched
  EXPECT_TRUE(k.KombHatBrandlast(1));
  EXPECT_FALSE(k.KombHatAEinwirkung(1));
}

TEST_P(C1KombCalc, DurationClassOfCombinationsAndAdmissibility) {
  Einw(1, 'G', 0, 0, 1);
  Einw(2, 'Q', 1, 0, 4);
  Nur({1});
  k.Calc(2, 0);
  // Mode "kurz": row c marks the slots whose class lies above c.
  for (int c = 1; c <= 5; ++c) {
    EXPECT_EQ(k.GetZulaessigkeit(c, 1), 0) << c;
    EXPECT_EQ(k.GetZulaessigkeit(c, 2), c < 4 ? 1 : 0) << c;
    EXPECT_EQ(k.GetZulaessigkeit(c, 3), 0) << c;
  }
  EXPECT_EQ(k.GetZulaessigkeit(7, 2), 0);
  EXPECT_EQ(k.SetKLED("LANG"), 1);
  EXPECT_EQ(k.GetLastKombPtr(1)->KLED, 1);
  EXPECT_EQ(k.SetKLED("Kurz"), 1);
  EXPECT_EQ(k.GetLastKombPtr(1)->KLED, 4);
  try {
    k.SetKLED("mittel");
    FAIL();
  } catch (const C1Exception& e) {
    EXPECT_EQ(e.Text(), "C1Komb::SetKLED, Parameter unzul\xE4ssig");
  }
  EXPECT_EQ(k.GetKLEDMode(), "mittel");
}

TEST_P(C1KombCalc, DurationModeLangMarksLongerLoads) {
  EXPECT_EQ(k.SetKLED("mittel"), 1);  // nothing to classify yet
  EXPECT_EQ(k.SetKLED("lang"), 1);
  Einw(1, 'G', 0, 0, 1);
  Einw(2, 'Q', 1, 0, 4);
  Nur({1});
  k.Calc(2, 0);
  for (int c = 1; c <= 5; ++c) {
    EXPECT_EQ(k.GetZulaessigkeit(c, 1), c > 1 ? 1 : 0) << c;
    EXPECT_EQ(k.GetZulaessigkeit(c, 2), c > 4 ? 1 : 0) << c;
  }
}

TEST_P(C1KombCalc, DumpListsActionsAndCombinations) {
  EXPECT_EQ(k.Dump(nullptr), 0);
  GQW();
  Nur({1});
  k.Calc(2, 0);
  const auto path =
      std::filesystem::temp_directory_path() /
      ("komb_dump_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
       std::to_string(GetParam().maxKomb) + ".txt");
  {
    platform::TraceSink sink(path.string());
    ASSERT_TRUE(sink.IsOpen());
    EXPECT_EQ(k.Dump(&sink), 1);
  }
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::filesystem::remove(path);
  const std::string s = text.str();
  EXPECT_NE(s.find("\n------------   \nEinwirkungen   \n------------   \n"), std::string::npos);
  EXPECT_NE(s.find("  2   cArt =Q   Art =  1   AnzLf =  1  use =  1  Brandlast=  0  "
                   "NichtBemessen=  0  Tempeaturlast=  0  desc=  Lf=  2 \n"),
            std::string::npos);
  EXPECT_NE(s.find("mQEinwAnz 2\nmAEinwAnz 0\nmLfAnz    3\n"), std::string::npos);
  EXPECT_NE(s.find("  2    Art =  1    Anz =  3   KLED =  1  \n"), std::string::npos);
  EXPECT_NE(
      s.find("    Einw=  2 |  Lf =  2 |  ga_o =   1.50 |  ga_u =    0.00 |  ksi =    0.70 \n"),
      std::string::npos);
  EXPECT_EQ(s.substr(s.size() - 2), "\n\n");
}

INSTANTIATE_TEST_SUITE_P(Builds, C1KombCalc,
                         ::testing::Values(C1KombVariant::MurvexG(), C1KombVariant::Murvex()),
                         [](const auto& info) {
                           return std::string(info.param.unfallAusBrandKomb ? "MurvexG" : "Murvex");
                         });

TEST(GetLastMuster, RunsThroughEveryPatternFromAllOnToAllOff) {
  const char* expected[] = {"111", "111", "110", "101", "100", "011", "010", "001", "000", "000"};
  for (int k = 0; k <= 9; ++k) {
    int flags[4] = {7, 7, 7, 7};
    EXPECT_EQ(GetLastMuster(3, k, flags), 1);
    std::string s;
    for (int j = 1; j <= 3; ++j) s += char('0' + flags[j]);
    EXPECT_EQ(s, expected[k]) << k;
    EXPECT_EQ(flags[0], 0);
  }
}

TEST(GetLastMuster, CountsInSixtyFourBits) {
  int flags[63] = {};
  GetLastMuster(40, 2, flags);
  for (int j = 1; j < 40; ++j) EXPECT_EQ(flags[j], 1) << j;
  EXPECT_EQ(flags[40], 0);
  GetLastMuster(62, std::int64_t(1) << 62, flags);
  for (int j = 1; j <= 62; ++j) ASSERT_EQ(flags[j], 0) << j;
  GetLastMuster(32, (std::int64_t(1) << 31) + 1, flags);  // 2^32 - (2^31 + 1)
  EXPECT_EQ(flags[1], 0);
  for (int j = 2; j <= 32; ++j) ASSERT_EQ(flags[j], 1) << j;
  EXPECT_THROW(GetLastMuster(63, 1, flags), C1Exception);
  EXPECT_THROW(GetLastMuster(-1, 1, flags), C1Exception);
  EXPECT_THROW(GetLastMuster(3, 1, nullptr), C1Exception);
  EXPECT_EQ(GetLastMuster(0, 1, nullptr), 1);
}

}  // namespace
