// Rectangular hollow sections with rounded corners: plastic values from the
// actual section, clear widths of the flat walls, corner plates that are
// neither flange nor web; sharp corners as before.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "c1_ferrant.h"
#include "steel_test_support.h"

namespace {

using Ferrant::kFerrantGTraits;
using steel_test::kF;
using steel_test::kSqrt3;

class RoundedRhs : public ::testing::Test {
 protected:
  void TearDown() override { FRT_hCloseAll(); }
  static std::unique_ptr<C1Ferrant> Shs100x10() {
    return std::make_unique<C1Ferrant>(kFerrantGTraits, JQX_STANDARD_DB, "SHS", "SHS 100x100x10", "EC",
                                       0, "", 1.0, 1.0, 1.25, 0.0);
  }
  static std::unique_ptr<C1Ferrant> Generated(const std::array<double, 7>& dims) {
    return std::make_unique<C1Ferrant>(kFerrantGTraits, "EC", 0, 1.0, 1.1, 1.25, 9, dims, 0.0, "");
  }
  static std::string Group(const C1Ferrant& m, int i) { return std::string(m.Element(i).Name, 3); }
  // The element of the wall-line group, -1 when there is none.
  static int WallOf(const C1Ferrant& m, const char* group) {
    for (int i = 0; i < m.ElementCount(); ++i) {
      if (Group(m, i) == group) return i;
    }
    return -1;
  }
};

TEST_F(RoundedRhs, Shs100x10PlasticValuesFromTheRoundedSection) {
  auto m = Shs100x10();
  ASSERT_EQ(m->ProfileType(), Ferrant::kProfileRHS);
  ASSERT_DOUBLE_EQ(m->ShapeValues().r, 1.5);
  ASSERT_TRUE(m->HasPlasticValues());
  const double A = m->SectionValues().A;
  EXPECT_NEAR(A, 34.9, 0.05);  // EN 10210-2
  EXPECT_NEAR(m->PlasticValue(Ferrant::kN), A * kF, 1e-9);
  // EN 10210-2: Wpl = 116 cm³, 27.26 kNm; the sharp outline's closed form
  // would give 122 cm³ (28.67 kNm).
  const double Mpl = 116.0 * kF / 100;
  EXPECT_NEAR(m->PlasticValue(Ferrant::kMy), Mpl, 0.01 * Mpl);
  EXPECT_NEAR(m->PlasticValue(Ferrant::kMz), Mpl, 0.01 * Mpl);
  // The search also gives torsion, which the closed form leaves at 0.
  EXPECT_GT(m->PlasticValue(Ferrant::kMx), 0.0);
  // Shear through the webs: at most the full webs' depth 2 h t.
  EXPECT_GT(m->PlasticValue(Ferrant::kVz), 0.0);
  EXPECT_LT(m->PlasticValue(Ferrant::kVz), 2 * 10.0 * 1.0 * kF / kSqrt3);
}

TEST_F(RoundedRhs, Shs100x10FlatWallsSpanBMinus3tAndCornerPlatesAreOther) {
  auto m = Shs100x10();
  int corners = 0;
  for (int i = 0; i < m->ElementCount(); ++i) {
    if (Group(*m, i) != "R__") continue;
    ++corners;
    EXPECT_EQ(m->Element(i).Typ, Ferrant::kPlateOther) << i;
    EXPECT_NE(i, m->WebIndex());
    EXPECT_NE(i, m->TopFlangeIndex());
    EXPECT_NE(i, m->BottomFlangeIndex());
  }
  EXPECT_EQ(corners, 32);
  // EN 1993-1-1 Table 5.2, hot-finished RHS: c = b - 3 t = 10 - 3 = 7 cm.
  const std::pair<const char*, int> walls[] = {{"HN_", Ferrant::kPlateTopFlange},
                                               {"HP_", Ferrant::kPlateBottomFlange},
                                               {"VN_", Ferrant::kPlateVerticalNegative},
                                               {"VP_", Ferrant::kPlateVerticalPositive}};
  for (const auto& [group, type] : walls) {
    const int i = WallOf(*m, group);
    ASSERT_GE(i, 0) << group;
    const FRT_ElementLagerung& e = m->Element(i);
    EXPECT_EQ(e.Typ, type) << group;
    EXPECT_NEAR(e.c, 7.0, 1e-9) << group;
    EXPECT_EQ(e.da, 0.0) << group;
    EXPECT_EQ(e.de, 0.0) << group;
  }
  EXPECT_EQ(m->TopFlangeIndex(), WallOf(*m, "HN_"));
  EXPECT_EQ(m->BottomFlangeIndex(), WallOf(*m, "HP_"));
  EXPECT_NEAR(m->TopFlangeWidth(), 7.0, 1e-9);
  EXPECT_NEAR(m->BottomFlangeWidth(), 7.0, 1e-9);

  // Under compression the flange's c/t is 7 (class 1 up to 33 epsilon).
  auto res = std::make_unique<FRT_ResElastic>();
  FRT_InternalForces f{};
  f.N = -100.0;
  Ferrant::ElasticResultRef r = Ferrant::RefTo(*res);
  ASSERT_EQ(m->CalcElastic(235.0, &f, 0, r), 1);
  EXPECT_NEAR(res->element[WallOf(*m, "HN_")].ct, 7.0, 1e-9);
  // The corner plates are no panels: they neither get nor set a c/t.
  for (int i = 0; i < m->ElementCount(); ++i) {
    if (Group(*m, i) == "R__") {
      EXPECT_EQ(res->element[i].ct, 0.0) << i;
    }
  }
  EXPECT_NEAR(res->summary.ct, 7.0, 1e-9);
  EXPECT_EQ(res->crossClass, 1);
}

TEST_F(RoundedRhs, TightCornersKeepTheStraightWallAsClearWidth) {
  // ro = 0.5 cm, t = 1 cm: ri = 0, the centre line turns on 0.25 cm, so the
  // straight plate (10 - 1 - 0.5 = 8.5 cm) is wider than b - 3 t = 7 cm.
  auto m = Generated({10, 1, 10, 1, 0, 1, 0.5});
  const int top = WallOf(*m, "HN_");
  ASSERT_GE(top, 0);
  EXPECT_NEAR(m->Element(top).c, 8.5, 1e-9);
}

TEST_F(RoundedRhs, SharpCornersUnchanged) {
  // RHS 200 x 100 x 8, sharp: closed forms Wpl,y = (b h² - bi hi²) / 4 and
  // Av = A h / (b + h) ("EC"); the flange spans the centre line less half a wall at each
  // end: 10 - 0.8 - 0.8 = 8.4 cm.
  auto m = Generated({20, 0.8, 10, 0.8, 0, 0.8, 0});
  EXPECT_NEAR(m->PlasticValue(Ferrant::kMy), (10 * 400 - 8.4 * 18.4 * 18.4) / 4 * kF / 100, 1e-9);
  // EN 1993-1-1 6.2.6(3)(f): Av = A h / (b + h), A = 2 t (b + h - 2 t).
  EXPECT_NEAR(m->PlasticValue(Ferrant::kVz), 2 * 0.8 * 28.4 * 20 / 30 * kF / kSqrt3, 1e-9);
  EXPECT_EQ(m->PlasticValue(Ferrant::kMx), 0.0);
  EXPECT_EQ(m->ElementCount(), 4);
  const int top = WallOf(*m, "HN_");
  ASSERT_GE(top, 0);
  EXPECT_EQ(m->TopFlangeIndex(), top);
  EXPECT_NEAR(m->Element(top).c, 8.4, 1e-9);
  EXPECT_NEAR(m->Element(top).da, 0.4, 1e-9);
  EXPECT_NEAR(m->TopFlangeWidth(), 9.2, 1e-9);
}

}  // namespace
