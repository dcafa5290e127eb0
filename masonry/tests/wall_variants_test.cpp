// Combination variants: one per choice of upper or lower factor of each
// load case, numbered across the combinations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wall_calc_fixture.h"

using namespace Murvex;
using wallcalc::Records;

namespace {

SFloor LoadedFloor() {
  SFloor f = wallcalc::Floor(6.0, 4.0, 5.0, 3.0);
  f.dQRight = 2.0;
  return f;
}

class WallVariants : public ::testing::Test {
 protected:
  std::unique_ptr<C1Murvex> wall = wallcalc::MiddleWall();
  Records rec;

  WallVariants() {
    const SFloor f = LoadedFloor();
    wall->SetFloor(0, &f);
    rec.data.iWind = 1;
    rec.data.dVelocityPressure = 1.0;
    rec.data.dWindWidth = 1.0;
    rec.data.dPressureCoeff = 0.8;
    rec.data.dSuctionCoeff = -0.5;
  }

  // Caller load cases: 0 permanent, 1 live (right floors), 2 wind pressure,
  // 3 wind suction; actions and slots are the ids + 1.
  void CallerCombinations(const std::vector<std::pair<int, std::vector<int>>>& combinations) {
    C1KombX& k = wall->GetKomb();
    for (auto [id, kind] : {std::pair{0, 1}, {1, 2}, {2, 4}, {3, 5}}) k.AddLoadCase(id, kind);
    for (const auto& [kind, ids] : combinations) {
      std::vector<double> fac(ids.size(), 1.0);
      for (std::size_t i = 0; i < ids.size(); ++i) fac[i] = 1.0 + 0.25 * double(ids[i]);
      k.AddLoadCombination(kind, int(ids.size()), ids.data(), fac.data());
    }
    wallcalc::Prepare(*wall, rec);
  }

  struct Variant {
    int ret, k;
    std::string pattern;
    SInternalForces forces;
  };
  Variant Nth(std::int64_t n, int mode = 3) const {
    Variant v;
    v.ret = wall->CalcSchnittgrUeberlagerung(n, mode, v.k, v.pattern, v.forces);
    return v;
  }
};

TEST_F(WallVariants, TwoLoadCasesGiveFourPatternsUpperFirst) {
  CallerCombinations({{1, {0, 1}}});
  const char* expected[] = {"11", "10", "01", "00"};
  for (int n = 1; n <= 4; ++n) {
    const Variant v = Nth(n);
    ASSERT_EQ(v.ret, 0);
    EXPECT_EQ(v.k, 1);
    ASSERT_EQ(v.pattern.size(), 80u);
    EXPECT_EQ(v.pattern.substr(1, 2), expected[n - 1]) << n;
    EXPECT_EQ(v.pattern[0], '0');
    EXPECT_EQ(v.pattern.find('1', 3), std::string::npos);
  }
  const Variant none = Nth(5);
  EXPECT_EQ(none.ret, 1);
  EXPECT_EQ(none.k, 0);
  EXPECT_TRUE(none.pattern.empty());
  EXPECT_EQ(Nth(0).ret, 1);
}

TEST_F(WallVariants, VariantsAreNumberedAcrossCombinations) {
  CallerCombinations({{1, {0}}, {1, {0, 1}}, {1, {0, 1, 2}}});
  EXPECT_EQ(wall->VariantCount(3), 14);
  for (auto [n, k] : {std::pair{1, 1}, {2, 1}, {3, 2}, {6, 2}, {7, 3}, {14, 3}}) {
    EXPECT_EQ(Nth(n).k, k) << n;
  }
  EXPECT_EQ(Nth(15).ret, 1);
  EXPECT_EQ(Nth(15).k, 0);
}

// Combination kind 2 is the rare (serviceability) situation.
TEST_F(WallVariants, SelectionModesCountOnlyTheirSituations) {
  CallerCombinations({{2, {0, 1}}, {1, {0}}, {2, {1}}});
  EXPECT_EQ(wall->VariantCount(1), 2);
  EXPECT_EQ(wall->VariantCount(2), 6);
  EXPECT_EQ(wall->VariantCount(3), 8);
  EXPECT_EQ(wall->VariantCount(7), 0);
  EXPECT_EQ(Nth(1, 1).k, 2);
  EXPECT_EQ(Nth(5, 2).k, 3);
  EXPECT_EQ(Nth(3, 1).ret, 1);
}

// Upper and lower factors of the generated ultimate combination: the
// permanent loads with 1.35 or 1.0, the live load with 1.5 or 0.0.
TEST_F(WallVariants, EachPatternTakesItsFactorsAndAllRecordsOfALoadCase) {
  rec.data.iWind = 0;
  wallcalc::Prepare(*wall, rec);
  double G = 0.0, Q = 0.0;
  int gRecords = 0;
  for (const SInternalForces& f : wall->Loads()) {
    if (f.iEinw == 1) G += f.Nu, ++gRecords;
    if (f.iEinw == 2) Q += f.Nu;
  }
  ASSERT_GE(gRecords, 2);  // the wall weight and the floors share a load case
  ASSERT_GT(Q, 0.0);

  const C1KombX& komb = wall->GetKomb();
  int k = 0;
  for (int i = 1; i <= komb.GetLastKombAnz() && !k; ++i) {
    const C1Komb::SLastKomb* c = komb.GetLastKombPtr(i);
    if (c->Art == 1 && c->Anz == 2 && komb.GetEinwOfLastfall(c->Lf[2]) == 2 && c->ksi[2] == 1.0)
      k = i;
  }
  ASSERT_NE(k, 0);
  const C1Komb::SLastKomb* c = komb.GetLastKombPtr(k);
  auto pattern = [&](char g, char q) {
    std::string p(80, '0');
    p[std::size_t(c->Lf[1])] = g;
    p[std::size_t(c->Lf[2])] = q;
    return p;
  };
  // EN 1990 (6.10): 1.35·G + 1.5·Q; favourable: 1.0·G.
  SInternalForces f;
  ASSERT_EQ(wall->CalcSchnittgrKomb(k, pattern('1', '1'), f), 1);
  EXPECT_NEAR(f.Nu, 1.35 * G + 1.5 * Q, 1e-9);
  wall->CalcSchnittgrKomb(k, pattern('0', '0'), f);
  EXPECT_NEAR(f.Nu, 1.0 * G, 1e-9);
  wall->CalcSchnittgrKomb(k, pattern('0', '1'), f);
  EXPECT_NEAR(f.Nu, 1.0 * G + 1.5 * Q, 1e-9);
  // A pattern too short for a load case gives it its lower factor.
  wall->CalcSchnittgrKomb(k, "", f);
  EXPECT_NEAR(f.Nu, 1.0 * G, 1e-9);

  SInternalForces untouched;
  untouched.No = 7.0;
  EXPECT_EQ(wall->CalcSchnittgrKomb(komb.GetLastKombAnz() + 1, pattern('1', '1'), untouched), 0);
  EXPECT_EQ(untouched.No, 7.0);
}

TEST_F(WallVariants, EmptyCombinationAndLoadCaseWithoutLoadGiveZeroForces) {
  // Load case 3 (wind suction of a wall with no suction coefficient) has no
  // characteristic record; a combination without entries has one variant.
  rec.data.dSuctionCoeff = 0.0;
  CallerCombinations({{1, {}}, {1, {3}}});
  EXPECT_EQ(wall->VariantCount(3), 3);
  const Variant empty = Nth(1);
  EXPECT_EQ(empty.k, 1);
  EXPECT_FALSE(empty.forces.IsNonZero());
  EXPECT_EQ(Nth(2).k, 2);
  EXPECT_FALSE(Nth(2).forces.IsNonZero());
}

// Counting in 64 bits: a combination of 40 load cases has 2^40 variants,
// numbered without wrapping; 79 saturate the count instead of overflowing.
TEST_F(WallVariants, VariantCountsBeyondThirtyTwoBits) {
  std::vector<int> forty(40, 0), most(79, 1);
  most[0] = 0;
  for (int i = 0; i < 40; ++i) forty[std::size_t(i)] = i % 4;
  CallerCombinations({{1, forty}, {1, {0}}});
  const std::int64_t n = std::int64_t(1) << 40;
  EXPECT_EQ(wall->VariantCount(3), n + 2);
  const Variant last = Nth(n);
  EXPECT_EQ(last.k, 1);
  EXPECT_EQ(last.pattern.find('1'), std::string::npos);
  EXPECT_EQ(Nth(n + 1).k, 2);

  auto other = wallcalc::MiddleWall();
  C1KombX& k = other->GetKomb();
  for (auto [id, kind] : {std::pair{0, 1}, {1, 2}, {2, 4}, {3, 5}}) k.AddLoadCase(id, kind);
  const std::vector<double> fac(79, 1.0);
  k.AddLoadCombination(1, 79, most.data(), fac.data());
  wallcalc::Prepare(*other, rec);
  EXPECT_EQ(other->VariantCount(3), std::numeric_limits<std::int64_t>::max());
  int kk = 0;
  std::string p;
  SInternalForces f;
  EXPECT_EQ(other->CalcSchnittgrUeberlagerung(std::int64_t(1) << 62, 3, kk, p, f), 0);
  EXPECT_EQ(p[1], '1');  // the first load case still on its upper factor
}

}  // namespace
