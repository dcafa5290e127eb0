/*
 * Checks a set of load factors and a table of numbered rows, each with a description and three
 * coefficients: the start values, the limits of what the setters accept, and assignment. A setter
 * answers 1 when it takes a value and 0 when it refuses it, leaving the old one in place. Reading
 * an empty or invalid row gives 0.0 or an empty text, so HatBeiwerte is needed to tell it from a
 * stored zero.
 */
#include "c1_sicherheitsbeiwerte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(C1SicherheitsbeiwerteEinw, StartsWithTheCombinationFactorsOfEightKinds) {
  const C1SicherheitsbeiwerteEinw t;
  EXPECT_EQ(t.GetGamma_go(), 1.35);
  EXPECT_EQ(t.GetGamma_gu(), 1.0);
  EXPECT_EQ(t.GetGamma_qo(), 1.5);
  EXPECT_EQ(t.GetGamma_qu(), 0.0);
  // EN 1990 Table A1.2(A): equilibrium 1.10 unfavourable, 0.90 favourable.
  EXPECT_EQ(t.GetGamma_g_equ_o(), 1.1);
  EXPECT_EQ(t.GetGamma_g_equ_u(), 0.9);
  EXPECT_EQ(t.GetGamma_go_qs() + t.GetGamma_gu_qs() + t.GetGamma_qo_qs() + t.GetGamma_qu_qs(), 0.0);
  // EN 1990 Table A1.1: category A 0.7/0.5/0.3; snow above 1000 m
  // 0.7/0.5/0.2; category E (storage) 1.0/0.9/0.8.
  const struct {
    int row;
    // Umlauts are single bytes here. The literal is split after \xFC because the hex escape would
    // otherwise swallow the b and e that follow.
    const char* desc;
    double psi[3];
  } kFullRows[] = {{1, "Wohnhaus", {0.7, 0.5, 0.3}},
                   {7, "Schneelasten \xFC""ber NN +1000 m", {0.7, 0.5, 0.2}},
                   {8, "Lagerr\xE4ume", {1.0, 0.9, 0.8}}};
  for (const auto& r : kFullRows) {
    EXPECT_EQ(t.GetDesc(r.row), r.desc);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(t.GetKsi(r.row, k), r.psi[k - 1]) << r.row << ", " << k;
  }
  // Wind psi0 0.6, psi2 0; category C psi2 0.6.
  EXPECT_EQ(t.GetDesc(4), "Windlasten");
  EXPECT_EQ(t.GetKsi(4, 1), 0.6);
  EXPECT_EQ(t.GetKsi(4, 3), 0.0);
  EXPECT_EQ(t.GetDesc(6), "alle anderen Lasten");
  EXPECT_EQ(t.GetKsi(6, 2), 0.7);
  EXPECT_EQ(t.GetKsi(2, 3), 0.6);
  // Rows beyond are not rows of zeros but none, until SetKsi gives them.
  EXPECT_TRUE(t.HatBeiwerte(8));
  EXPECT_FALSE(t.HatBeiwerte(9));
  EXPECT_FALSE(t.HatBeiwerte(0));
  EXPECT_EQ(t.GetDesc(9), "");
  EXPECT_EQ(t.GetKsi(9, 1), 0.0);
  C1SicherheitsbeiwerteEinw given = t;
  // A refused value must not bring the row into being, whereas the 0.0 set below does.
  EXPECT_EQ(given.SetKsi(9, 2, std::nan("")), 0);
  EXPECT_FALSE(given.HatBeiwerte(9));
  EXPECT_EQ(given.SetKsi(9, 2, 0.0), 1);
  EXPECT_TRUE(given.HatBeiwerte(9));
}

TEST(C1SicherheitsbeiwerteEinw, RefusesRowsColumnsAndValuesOutsideTheTable) {
  C1SicherheitsbeiwerteEinw t;
  // Rows 1 to 49 and columns 1 to 3 are valid, so 50, 4 and 0 lie just outside.
  EXPECT_EQ(t.SetKsi(50, 1, 0.5), 0);
  EXPECT_EQ(t.SetKsi(3, 4, 0.5), 0);
  EXPECT_EQ(t.SetKsi(0, 1, 0.5), 0);
  EXPECT_EQ(t.SetKsi(3, 0, 0.5), 0);
  EXPECT_EQ(t.SetKsi(3, 1, std::nan("")), 0);
  EXPECT_EQ(t.SetGamma_go(std::numeric_limits<double>::infinity()), 0);
  EXPECT_EQ(t.GetGamma_go(), 1.35);
  EXPECT_EQ(t.GetKsi(3, 1), 0.8);
  EXPECT_EQ(t.GetKsi(0, 1), 0.0);
  // Row 49 is valid but still empty, so it reads as 0.0 until the SetKsi below.
  EXPECT_EQ(t.GetKsi(49, 1), 0.0);
  EXPECT_EQ(t.SetDesc(50, "x"), 0);
  EXPECT_EQ(t.SetDesc(0, "x"), 0);
  EXPECT_EQ(t.GetDesc(0), "");
  EXPECT_EQ(t.GetDesc(-1), "");
  EXPECT_EQ(t.SetKsi(49, 3, 0.25), 1);
  EXPECT_EQ(t.GetKsi(49, 3), 0.25);
}

TEST(C1SicherheitsbeiwerteEinw, AssignmentCopiesEveryField) {
  C1SicherheitsbeiwerteEinw a;
  EXPECT_EQ(a.SetAnz(2), 1);
  EXPECT_EQ(a.SetGamma_go(1.2), 1);
  EXPECT_EQ(a.SetGamma_gu(0.8), 1);
  EXPECT_EQ(a.SetGamma_qo(1.4), 1);
  EXPECT_EQ(a.SetGamma_qu(0.1), 1);
  EXPECT_EQ(a.SetGamma_z(1.3), 1);
  // Row 12 is accepted although SetAnz was given 2, and it has to be copied as well.
  EXPECT_EQ(a.SetKsi(12, 2, 0.45), 1);
  EXPECT_EQ(a.SetDesc(12, "Radlast"), 1);
  C1SicherheitsbeiwerteEinw b;
  // b already exists with its start values, so this runs the assignment operator and not the copy
  // constructor.
  b = a;
  EXPECT_EQ(b.GetGamma_go(), 1.2);
  EXPECT_EQ(b.GetGamma_gu(), 0.8);
  EXPECT_EQ(b.GetGamma_qo(), 1.4);
  EXPECT_EQ(b.GetGamma_qu(), 0.1);
  EXPECT_EQ(b.GetKsi(12, 2), 0.45);
  EXPECT_EQ(b.GetDesc(12), "Radlast");
  EXPECT_EQ(b.GetDesc(1), "Wohnhaus");
}

}  // namespace
