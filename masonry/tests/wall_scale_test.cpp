// A wall of 2^16 combination variants: the calculation keeps no record per
// variant, and every result stays readable through the queries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wall_calc_fixture.h"

using namespace Murvex;

namespace {

// One caller combination of 16 load cases, each with a vertical load of its
// own and the factor 1.35 (upper and lower), so that every variant carries
// the same forces.
TEST(WallScale, SixtyFiveThousandVariantsStayReadable) {
  auto wall = wallcalc::MiddleWall();
  const SFloor floor = wallcalc::Floor(5.0, 4.0, 20.0, 20.0);
  wall->SetFloor(0, &floor);
  C1KombX& k = wall->GetKomb();
  constexpr int kCases = 16;
  std::vector<int> ids;
  double total = 0.0;
  constexpr int kKinds[] = {1, 2, 4, 5};  // permanent, live, wind pressure and suction
  for (int id = 0; id < kCases; ++id) {
    k.AddLoadCase(id, kKinds[id % 4]);
    ids.push_back(id);
    const SLoadAdditional load{id + 1, 0, 0, 0, 1.0 + id, 0.0, 0.0, 2.75, 0.0};
    ASSERT_EQ(wall->SetLoadAdditional(&load), 1);
    total += 1.0 + id;
  }
  const std::vector<double> factors(kCases, 1.35);
  k.AddLoadCombination(1, kCases, ids.data(), factors.data());

  wallcalc::Records rec;
  SResult out;
  out.Init();
  ResultSummary summary(out);
  ASSERT_EQ(wall->CalcWall(0, 1, 1, 0, rec.checks, rec.fire, rec.factors, rec.data, 3000.0, 3000.0,
                           rec.system, summary),
            1);
  constexpr int kVariants = 1 << kCases;
  ASSERT_EQ(wall->GetNoResult(), kVariants);
  EXPECT_TRUE(wall->Results().empty());  // no record was kept

  // Every variant weighs each load case with 1.35: the first and the last
  // carry the same forces, 1.35 times the additional loads above the wall's
  // own weight at the top.
  SInternalForces first, last;
  ASSERT_EQ(wall->GetInternalForces(0, first), 1);
  ASSERT_EQ(wall->GetInternalForces(kVariants - 1, last), 1);
  EXPECT_EQ(first.No, last.No);
  EXPECT_EQ(first.Nu, last.Nu);
  EXPECT_GT(first.No, 1.35 * total - 1e-9);
  EXPECT_EQ(wall->GetInternalForces(kVariants, last), 0);

  EXPECT_EQ(wall->ResultPattern(0).substr(1, kCases), std::string(kCases, '1'));
  EXPECT_EQ(wall->ResultPattern(kVariants - 1).substr(1, kCases), std::string(kCases, '0'));
  EXPECT_EQ(wall->ResultKombination(kVariants - 1), 1);
  std::string text;
  ASSERT_EQ(wall->GetKombination(kVariants - 1, text, 511), 1);
  EXPECT_EQ(text.substr(0, 6), "1.35*g");
  EXPECT_GT(out.utlo, 0.0);
  EXPECT_GE(out.iGov[int(Gov::Utlo)], 0);
  EXPECT_LT(out.iGov[int(Gov::Utlo)], kVariants);
}

}  // namespace
