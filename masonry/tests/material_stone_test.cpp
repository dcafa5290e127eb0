#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>

#include "c1_material_stone.h"
#include "leaves_no_file.h"
#include "murvex_error.h"

namespace {

struct GroupTexts {
  char name[128] = "untouched";
  char mortar[10][32];
  char klasse[12][8];
  char* mortarPtr[10];
  char* klassePtr[12];
  int nMortar = -1, nClass = -1;
  GroupTexts() {
    for (int i = 0; i < 10; ++i) mortarPtr[i] = mortar[i], std::snprintf(mortar[i], 32, "x");
    for (int i = 0; i < 12; ++i) klassePtr[i] = klasse[i], std::snprintf(klasse[i], 8, "x");
  }
  int Read(const C1MaterialStone& stone, int grp) {
    return stone.GetGrp(grp, name, &nMortar, &nClass, mortarPtr, klassePtr);
  }
};

TEST(MaterialStone, GroupsWithTheirMortarsAndClasses) {
  C1MaterialStone stone;
  EXPECT_EQ(stone.GetGrpsNo(), 27);
  GroupTexts g;
  ASSERT_EQ(g.Read(stone, 0), 1);
  EXPECT_STREQ(g.name, "Hochlochziegel HLzA");
  EXPECT_EQ(g.nMortar, 4);
  EXPECT_STREQ(g.mortar[0], "NM II");
  EXPECT_STREQ(g.mortar[3], "NM IIIa");
  for (int slot = 4; slot < 10; ++slot) EXPECT_STREQ(g.mortar[slot], "");
  EXPECT_EQ(g.nClass, 11);
  EXPECT_STREQ(g.klasse[0], "4");
  EXPECT_STREQ(g.klasse[10], "60");
  EXPECT_STREQ(g.klasse[11], "x");

  ASSERT_EQ(g.Read(stone, 26), 1);
  EXPECT_EQ(g.nMortar, 7);
  EXPECT_STREQ(g.mortar[6], "D\xFCnnbettm\xF6rtel");
  EXPECT_EQ(g.nClass, 11);

  ASSERT_EQ(g.Read(stone, 17), 1);
  EXPECT_EQ(g.nMortar, 2);
  EXPECT_STREQ(g.mortar[0], "LM 21");
  EXPECT_STREQ(g.mortar[1], "LM 36");
  EXPECT_EQ(g.nClass, 9);
  EXPECT_STREQ(g.klasse[0], "2");
  EXPECT_STREQ(g.klasse[8], "28");

  // The longest name, in Windows-1252 bytes.
  ASSERT_EQ(g.Read(stone, 22), 1);
  EXPECT_EQ(std::string(g.name), "Leichtbetonvollbl\xF6" "cke mit Schlitzen mit Normalmauerm\xF6rtel");
  EXPECT_EQ(std::string(g.name).size(), 57u);
}

TEST(MaterialStone, RefusedGroupClearsNameAndCountsOnly) {
  C1MaterialStone stone;
  for (int grp : {-1, 27}) {
    GroupTexts g;
    EXPECT_EQ(g.Read(stone, grp), 0);
    EXPECT_STREQ(g.name, "");
    EXPECT_EQ(g.nMortar, 0);
    EXPECT_EQ(g.nClass, 0);
    EXPECT_STREQ(g.mortar[0], "x");
    EXPECT_STREQ(g.klasse[0], "x");
  }
}

TEST(MaterialStone, MaterialValuesOfAChoice) {
  C1MaterialStone stone;
  double v[13];
  ASSERT_EQ(stone.GetMaterialValues(0, 0, 0, 0, v), 1);
  const double expected[13] = {1, 0, 2.1, 0.08, 0.1, 12.0, 0.48, 1.5, 1995.0, 8.0e-6, 0, 1, 1200.0};
  for (int i = 0; i < 13; ++i) EXPECT_DOUBLE_EQ(v[i], expected[i]) << i;

  // KS XL-N reads column 1 by its name.
  ASSERT_EQ(stone.GetMaterialValues(13, 4, 0, 0, v), 1);
  EXPECT_EQ(v[2], 7.0);
  EXPECT_EQ(v[1], 6.0);
  EXPECT_EQ(v[3], 0.22);
  EXPECT_DOUBLE_EQ(v[4], 0.032 * 15.0);

  // NM IIIa of lightweight concrete reads the NM III column.  The units are
  // solid: fbtcal = 0.032 fst (DIN EN 1996-1-1/NA), not rule 3's
  // 0.0656 fst / (sqrt(fst/25) + 0.7) = 0.1614.
  ASSERT_EQ(stone.GetMaterialValues(20, 0, 3, 0, v), 1);
  EXPECT_EQ(v[2], 1.8);
  EXPECT_EQ(v[1], 3.0);
  EXPECT_EQ(v[3], 0.26);
  EXPECT_DOUBLE_EQ(v[4], 0.032 * 2.5);

  // LM 36 reads the single column of table 9.
  ASSERT_EQ(stone.GetMaterialValues(24, 2, 1, 0, v), 1);
  EXPECT_EQ(v[2], 3.0);
  EXPECT_EQ(v[1], 5.0);

  for (int klasse = 0; klasse < 11; ++klasse) {
    ASSERT_EQ(stone.GetMaterialValues(26, klasse, 6, 0, v), 1);
    EXPECT_EQ(v[2], 0.0);
    EXPECT_EQ(v[8], 0.0);
  }
  // The last class, "60" (fst 75), by rule 3.
  EXPECT_DOUBLE_EQ(v[4], 0.0656 * 75.0 / (std::sqrt(75.0 / 25.0) + 0.7));
}

// DIN EN 1996-1-1/NA tables of fk for single-leaf masonry (N/mm²), as the
// catalogue holds them: clay units with hole patterns A and B (table 0) and
// solid units (table 2) with general-purpose mortar, class 12.
TEST(MaterialStone, CharacteristicStrengthsOfTheNationalAnnex) {
  C1MaterialStone stone;
  double v[13];
  const double hlz12[4] = {3.9, 5.0, 5.6, 6.3};  // NM II, IIa, III, IIIa
  for (int slot = 0; slot < 4; ++slot) {
    ASSERT_EQ(stone.GetMaterialValues(0, 4, slot, 0, v), 1);
    EXPECT_EQ(v[0], 5.0);  // class index of "12"
    EXPECT_EQ(v[2], hlz12[slot]) << slot;
  }
  ASSERT_EQ(stone.GetMaterialValues(9, 4, 0, 0, v), 1);
  EXPECT_EQ(v[2], 5.4);
}

// DIN EN 1996-1-1/NA: the mean unit strength is fst = 1.25 x the strength
// class; the calculated tensile strength of the units is a fixed share of it
// (0.020, 0.026 or 0.032 by the kind of unit).
TEST(MaterialStone, UnitStrengthIsOneAndAQuarterTimesTheStrengthClass) {
  C1MaterialStone stone;
  GroupTexts g;
  const double share[3] = {0.020, 0.026, 0.032};
  int checked = 0;
  for (int grp = 0; grp < stone.GetGrpsNo(); ++grp) {
    const C1MaterialStone::MateGroups& group = stone.Group(grp);
    ASSERT_EQ(g.Read(stone, grp), 1);
    if (group.SteinArt > 2) continue;
    for (int k = 0; k < g.nClass; ++k) {
      double v[13];
      ASSERT_EQ(stone.GetMaterialValues(grp, k, 0, 0, v), 1);
      const double fst = 1.25 * std::atof(g.klasse[k]);
      EXPECT_NEAR(v[4], share[group.SteinArt] * fst, 1e-12) << grp << " " << g.klasse[k];
      ++checked;
    }
  }
  EXPECT_GT(checked, 150);
}

// DIN EN 1996-1-1/NA, calculated tensile strength of the units:
// fbt,cal = 0.020 fst for hollow blocks, 0.026 fst for perforated units and
// units with grip holes, 0.032 fst for solid units.  No group gives more than
// its kind of unit allows; the clay units with hole patterns A, B and W keep
// their lower 0.020 fst.  Autoclaved aerated concrete and the free group keep
// rule 3.
TEST(MaterialStone, UnitTensileStrengthAtMostThatOfTheKindOfUnit) {
  enum Kind { kHollow, kPerforated, kSolid, kOwnRule };
  const double share[3] = {0.020, 0.026, 0.032};
  const struct {
    int group;
    Kind kind;
    double expected;  // share of fst the group gives
  } groups[] = {
      {0, kPerforated, 0.020}, {1, kPerforated, 0.020}, {2, kPerforated, 0.020},  // HLzA, HLzB, HLzB-T1
      {3, kPerforated, 0.026},  // Mauertafelziegel T1
      {4, kPerforated, 0.026},  // KS-Lochstein
      {5, kHollow, 0.020},      // Hohlblockstein
      {6, kPerforated, 0.020},  // HLzW
      {7, kPerforated, 0.026},  // Mauertafelziegel T2, T3, T4
      {8, kPerforated, 0.026},  // Leichtlanglochziegel
      {9, kSolid, 0.032},  {10, kSolid, 0.032}, {11, kSolid, 0.032},  // Vollziegel, KS-Voll-, KS-Blockstein
      {12, kSolid, 0.032}, {13, kSolid, 0.032}, {14, kSolid, 0.032},  // KS XL, XL-N, XL-E
      {15, kSolid, 0.032},                                              // KS P
      {16, kPerforated, 0.026},                                         // KS L-P
      {17, kPerforated, 0.026}, {18, kPerforated, 0.026},               // with lightweight mortar
      {19, kHollow, 0.020},                                             // lightweight concrete Hbl, Hbn
      {20, kSolid, 0.032}, {21, kSolid, 0.032},                         // V, Vbl; Vn, Vbn, Vm, Vmb
      {22, kSolid, 0.032}, {23, kSolid, 0.032},                         // Vbl with slots; V with LM
      {24, kPerforated, 0.026},                                         // lightweight concrete, perforated
      {25, kOwnRule, 0.0}, {26, kOwnRule, 0.0},                         // aerated concrete, free values
  };
  C1MaterialStone stone;
  ASSERT_EQ(std::size(groups), std::size_t(stone.GetGrpsNo()));
  GroupTexts g;
  for (const auto& k : groups) {
    ASSERT_EQ(g.Read(stone, k.group), 1);
    for (int klasse = 0; klasse < g.nClass; ++klasse) {
      double v[13];
      ASSERT_EQ(stone.GetMaterialValues(k.group, klasse, 0, 0, v), 1);
      const double fst = 1.25 * std::atof(g.klasse[klasse]);
      if (k.kind == kOwnRule) {
        EXPECT_DOUBLE_EQ(v[4], 0.0656 * fst / (std::sqrt(fst / 25.0) + 0.7)) << k.group;
        continue;
      }
      EXPECT_LE(v[4], share[k.kind] * fst + 1e-12) << k.group << " " << g.klasse[klasse];
      EXPECT_NEAR(v[4], k.expected * fst, 1e-12) << k.group << " " << g.klasse[klasse];
    }
  }
  // Hollow lightweight-concrete blocks, class "2": 0.020 x 2.5 = 0.05 N/mm²
  // (rule 3 would give 0.1614, more than three times as much).
  double v[13];
  ASSERT_EQ(stone.GetMaterialValues(19, 0, 0, 0, v), 1);
  EXPECT_DOUBLE_EQ(v[4], 0.05);
  // Hollow blocks of class "12": 0.020 x 15 = 0.30 N/mm² instead of 0.39.
  ASSERT_EQ(stone.GetMaterialValues(5, 4, 0, 0, v), 1);
  EXPECT_DOUBLE_EQ(v[4], 0.3);
}

// DIN EN 1996-1-1/NA: fk = K fst^alpha fm^beta with alpha, beta > 0, so fk
// grows (or stays, where the annex caps it) with the strength class and with
// the mortar group.  Two cells of the catalogue fall by rounding and are kept
// as they are: class "16" of table 1 with NM IIIa (5.1 between 5.0 and 5.0)
// and class "48" of table 2 with NM IIIa (16.9 before 16.8).
TEST(MaterialStone, StrengthGrowsWithClassAndMortarButForTwoRoundedCells) {
  C1MaterialStone stone;
  const auto fk = [&](int grp, int k, int slot) {
    double v[13];
    EXPECT_EQ(stone.GetMaterialValues(grp, k, slot, 0, v), 1) << grp << " " << k << " " << slot;
    return v[2];
  };
  int falls = 0;
  for (int grp = 0; grp < stone.GetGrpsNo(); ++grp) {
    const C1MaterialStone::MateGroups& group = stone.Group(grp);
    for (int slot = 0; slot < group.MortarCount(); ++slot)
      for (int k = 1; k < group.ClassCount(); ++k) {
        if (fk(grp, k, slot) >= fk(grp, k - 1, slot)) continue;
        ++falls;
        const bool known = (group.iGrpFk == 1 && k == 6 && slot == 3) ||
                           (group.iGrpFk == 2 && k == 10 && slot == 3);
        EXPECT_TRUE(known) << grp << " " << k << " " << slot;
      }
    // Mortar groups of one kind in ascending strength; 0.0 marks a
    // combination without a value.
    for (int slot = 1; slot < group.MortarCount(); ++slot)
      for (int k = 0; k < group.ClassCount(); ++k) {
        const double weaker = fk(grp, k, slot - 1), stronger = fk(grp, k, slot);
        if (stronger != 0.0) {
          EXPECT_GE(stronger, weaker) << grp << " " << k << " " << slot;
        }
      }
  }
  EXPECT_EQ(falls, 3 + 3);  // each of the two tables serves three groups
  EXPECT_EQ(fk(6, 5, 3), 5.1);
  EXPECT_EQ(fk(6, 6, 3), 5.0);
  EXPECT_EQ(fk(9, 9, 3), 16.9);
  EXPECT_EQ(fk(9, 10, 3), 16.8);
}

// DIN EN 1996-1-1/NA power law of the characteristic compressive strength of
// single-leaf masonry of solid units in general-purpose mortar:
// fk = 0.95 fst^0.585 fm^0.162, fst = 1.25 x strength class, fm = 2.5, 5, 10
// and 20 N/mm² for NM II, IIa, III and IIIa.  The catalogue's table of solid
// units (groups 9 to 11) holds that law rounded to 0.1 N/mm², held constant
// beyond fst = 45 N/mm² (NM II, IIa) or 60 N/mm² (NM III, IIIa) and 0.0 below
// the least class of a mortar; four cells lie a little lower (at most
// 0.25 N/mm²) and stay as they are.
TEST(MaterialStone, SolidUnitsFollowTheAnnexPowerLaw) {
  C1MaterialStone stone;
  GroupTexts g;
  ASSERT_EQ(g.Read(stone, 9), 1);  // "Vollziegel mit Normalm\xF6rtel"
  const double fm[4] = {2.5, 5.0, 10.0, 20.0};
  const double fstCap[4] = {45.0, 45.0, 60.0, 60.0};
  int exact = 0, valued = 0;
  for (int slot = 0; slot < 4; ++slot)
    for (int k = 0; k < g.nClass; ++k) {
      double v[13];
      ASSERT_EQ(stone.GetMaterialValues(9, k, slot, 0, v), 1);
      if (v[2] == 0.0) continue;
      ++valued;
      const double fst = std::min(1.25 * std::atof(g.klasse[k]), fstCap[slot]);
      const double law = 0.95 * std::pow(fst, 0.585) * std::pow(fm[slot], 0.162);
      EXPECT_NEAR(v[2], law, 0.25) << g.klasse[k] << " " << slot;
      EXPECT_LE(v[2], law + 0.05) << g.klasse[k] << " " << slot;
      if (std::fabs(v[2] - std::round(law * 10.0) / 10.0) < 1e-9) ++exact;
    }
  EXPECT_EQ(valued, 36);
  EXPECT_EQ(exact, valued - 4);
  // Class "12" with NM II: 0.95 x 15^0.585 x 2.5^0.162 = 5.37.
  double v[13];
  ASSERT_EQ(stone.GetMaterialValues(9, 4, 0, 0, v), 1);
  EXPECT_EQ(v[2], 5.4);
}

// fvk0 of the mortar groups: DIN EN 1996-1-1/NA, initial shear strength.
TEST(MaterialStone, InitialShearStrengthOfTheMortars) {
  C1MaterialStone stone;
  double v[13];
  const double fvk0[4] = {0.08, 0.18, 0.22, 0.26};
  for (int slot = 0; slot < 4; ++slot) {
    ASSERT_EQ(stone.GetMaterialValues(5, 0, slot, 0, v), 1);
    EXPECT_EQ(v[3], fvk0[slot]) << slot;
  }
}

TEST(MaterialStone, IndexesTheGroupDoesNotHaveAreRefusedAndNothingIsWritten) {
  C1MaterialStone stone;
  const struct {
    int grp, klasse, slot;
  } refused[] = {
      {27, 0, 0}, {-1, 0, 0}, {0, 12, 0}, {0, -1, 0}, {0, 0, 7}, {0, 0, -1},
      {0, 11, 0},  // group 0 has 11 classes: positions 0 to 10
      {19, 6, 0},  // six classes
      {12, 0, 1},  // one mortar (thin-bed)
      {0, 0, 4},   // four mortars; slot 4 holds none
      {25, 4, 0},
  };
  for (const auto& r : refused) {
    double v[13];
    std::fill(std::begin(v), std::end(v), -3.0);
    EXPECT_EQ(stone.GetMaterialValues(r.grp, r.klasse, r.slot, 0, v), 0) << r.grp << " " << r.klasse << " " << r.slot;
    for (double x : v) EXPECT_EQ(x, -3.0);
  }
  EXPECT_EQ(stone.GetMaterialValues(0, 0, 0, 0, nullptr), 0);
  // The last class and mortar of a group are served.
  double v[13];
  EXPECT_EQ(stone.GetMaterialValues(0, 10, 3, 0, v), 1);
  EXPECT_EQ(v[2], 16.0);
  EXPECT_EQ(stone.GetMaterialValues(19, 5, 3, 0, v), 1);
  EXPECT_EQ(v[2], 5.1);
}

TEST(MaterialStone, StartAcceptsTheEurocodeAndReportsAnotherNormOnce) {
  C1MaterialStone stone;
  EXPECT_EQ(stone.Start("sia", 3), 1);
  EXPECT_EQ(stone.Norm(), "EC");
  EXPECT_EQ(stone.Annex(), 3);

  try {
    stone.Start("din", 2);
    FAIL() << "no error";
  } catch (Murvex::Murvex_ErrNo code) {
    EXPECT_EQ(code, Murvex::IllegalNorm);
  }
  EXPECT_EQ(stone.Norm(), "DIN");
  EXPECT_EQ(stone.Annex(), 1);
  EXPECT_EQ(stone.GetGrpsNo(), 27);
  // The wall objects' state is a different one.
  EXPECT_EQ(Murvex::WallLastError().Code(), Murvex::NoError);

  char text[128];
  C1MaterialStone::GetLastError(text);
  EXPECT_STREQ(text, "Illegal Norm in function:  C1MaterialStone::ctor");
  C1MaterialStone::GetLastError(text);
  EXPECT_STREQ(text, "NoError in function:  C1MaterialStone::");

  EXPECT_EQ(stone.Start("EC", 0), 1);
  EXPECT_EQ(stone.Annex(), 0);
}

// The catalogue traces to the null device "NUL", which is no file here.
TEST(MaterialStone, TracingCreatesNoFile) {
  EXPECT_TRUE(LeavesNoFile("stone_trace", [] {
    C1MaterialStone stone;
    double v[13];
    EXPECT_EQ(stone.Start("EC", 1), 1);
    EXPECT_EQ(stone.GetMaterialValues(0, 0, 0, 0, v), 1);
    EXPECT_THROW(stone.Start("DIN", 1), Murvex::Murvex_ErrNo);
  }));
  char text[128];
  C1MaterialStone::GetLastError(text);
}

TEST(MaterialStone, OneCatalogueForTheProcess) {
  EXPECT_EQ(&C1MaterialStone::Instance(), &C1MaterialStone::Instance());
  EXPECT_EQ(C1MaterialStone::Instance().GetGrpsNo(), 27);
}

}  // namespace
