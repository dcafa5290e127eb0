// The checks of every combination variant: one result per variant, the
// checks its design situation calls for.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "wall_calc_fixture.h"

using namespace Murvex;
using wallcalc::Records;

namespace {

SFloor Floors(double g, double q) {
  SFloor f = wallcalc::Floor(5.0, 4.0, g, g);
  f.dQRight = q;
  return f;
}

class VariantChecks : public ::testing::Test {
 protected:
  std::unique_ptr<C1Murvex> wall = wallcalc::MiddleWall();
  Records rec;

  VariantChecks() {
    wall->KeepResultRecords(true);  // the tests read the whole records
    const SFloor f = Floors(20.0, 10.0);
    wall->SetFloor(0, &f);
  }

  void Check(int m2, int m3 = 1, int m4 = 0) {
    wallcalc::Prepare(*wall, rec, m3, m4);
    wall->CalcMWNachweis(0, m2, m3, m4, 5.0);
  }

  int Art(const SResult& r) const { return wall->GetKomb().GetLastKombPtr(r.iKomb)->Art; }
};

TEST_F(VariantChecks, OneResultPerVariantWithTheChecksOfItsSituation) {
  Check(1);
  const auto results = wall->Results();
  ASSERT_EQ(std::int64_t(results.size()), wall->VariantCount(3));
  int ultimate = 0, rare = 0;
  for (std::size_t i = 0; i < results.size(); ++i) {
    const SResult& r = results[i];
    EXPECT_EQ(r.iIndex, int(i));
    EXPECT_EQ(r.iMate, 0);
    // The forces are the variant's: recomputed from its whole pattern.
    const std::string pattern = wall->ResultPattern(int(i));
    ASSERT_EQ(pattern.size(), 80u);
    EXPECT_EQ(std::string_view(r.strPattern), pattern.substr(0, 64));
    EXPECT_EQ(wall->ResultKombination(int(i)), r.iKomb);
    SInternalForces f;
    wall->CalcSchnittgrKomb(r.iKomb, pattern, f);
    // Summed from zero for the query, carried on from the variant before for
    // the checks: the same bits.
    for (auto [checked, summed] : {std::pair{r.No, f.No}, {r.Mo, f.Mo}, {r.Qo, f.Qo}, {r.Nu, f.Nu},
                                   {r.Mu, f.Mu}, {r.Qu, f.Qu}, {r.Nf, f.Nf}, {r.Mf, f.Mf},
                                   {r.Qf, f.Qf}, {r.MSu, f.MSu}, {r.QSu, f.QSu}, {r.MSf, f.MSf},
                                   {r.QSf, f.QSf}})
      EXPECT_EQ(std::memcmp(&checked, &summed, sizeof checked), 0);
    if (Art(r) == 1) {
      ++ultimate;
      EXPECT_GT(r.utlo, 0.0);
      EXPECT_GT(r.utlf, 0.0);
      EXPECT_GT(r.VrdPu, 0.0);
      EXPECT_EQ(r.t3Utl, 0.0);
      EXPECT_EQ(r.iBasementDone, 0);
    }
    if (Art(r) == 3) {
      ++rare;
      EXPECT_EQ(r.utlo, 0.0);
      EXPECT_GT(r.t3Utl, 0.0);
    }
  }
  EXPECT_GT(ultimate, 0);
  EXPECT_GT(rare, 0);
  EXPECT_TRUE(wall->ResultPattern(int(results.size())).empty());
  EXPECT_TRUE(wall->ResultPattern(-1).empty());
}

// A lowest-storey wall under earth pressure, simplified method: the
// basement-wall rule stands in for axial force with bending and shear
// where it applies (m4 not 0); where it does not, the wall is checked
// as any other and the record keeps why.
TEST_F(VariantChecks, BasementWallRuleOnlyWhereItApplies) {
  const SGeom g = wallcalc::Geom(2.5, 24.0, 1.0);
  wall->SetGeom(1, &g);
  rec.data.iEarth = 1;
  rec.data.dFillHeight = 1.5;
  rec.data.dSoilWeight = 19.0;
  rec.data.dEarthCoeff = 0.33;
  rec.system.dL = 4.0;

  Check(0, 2, 1);
  bool any = false;
  for (const SResult& r : wall->Results()) {
    if (Art(r) != 1) continue;
    any = true;
    EXPECT_EQ(r.iBasementDone, 1);
    EXPECT_EQ(r.iBasementStatus, 0);
    EXPECT_EQ(r.utlo, 0.0);
    EXPECT_EQ(r.utlPu, 0.0);
  }
  EXPECT_TRUE(any);

  Check(0, 2, 0);
  for (const SResult& r : wall->Results()) {
    if (Art(r) != 1) continue;
    EXPECT_EQ(r.iBasementStatus, 3);
    EXPECT_GT(r.utlo, 0.0);
    EXPECT_GT(r.utlPu, 0.0);
  }

  Check(1, 2, 1);
  for (const SResult& r : wall->Results()) {
    EXPECT_EQ(r.iBasementDone, 0);
    if (Art(r) == 1) {
      EXPECT_GT(r.utlo, 0.0);
    }
  }
}

// EN 1996-1-1 2.4.3: γM of the accidental situation (here 1.3) in fire.
TEST_F(VariantChecks, FireCombinationsUseTheAccidentalFactor) {
  rec.fire = {4, 1, 1, 0};
  Check(1);
  int fire = 0;
  for (const SResult& r : wall->Results()) {
    if (Art(r) != 1 && Art(r) != 2) continue;
    const bool bFire = wall->GetKomb().KombHatBrandlast(r.iKomb);
    EXPECT_NEAR(r.fdf, bFire ? 6.0 / 1.3 : 6.0 / 1.5, 1e-12);
    if (bFire) {
      ++fire;
      EXPECT_GT(r.fireUtl, 0.0);
    } else {
      EXPECT_EQ(r.fireUtl, 0.0);
    }
  }
  EXPECT_GT(fire, 0);
}

// 2^24 + 2 variants (sixteen caller combinations of the most entries, 20,
// and one of one) exceed what a calculation checks: refused before any
// check, not wrapped.
TEST_F(VariantChecks, TooManyVariantsAreRefused) {
  C1KombX& k = wall->GetKomb();
  for (auto [id, kind] : {std::pair{0, 1}, {1, 2}, {2, 4}, {3, 5}}) k.AddLoadCase(id, kind);
  std::vector<int> ids(20);
  for (int i = 0; i < 20; ++i) ids[std::size_t(i)] = i % 4;
  const std::vector<double> fac(20, 1.0);
  for (int c = 0; c < 16; ++c) k.AddLoadCombination(1, 20, ids.data(), fac.data());
  k.AddLoadCombination(1, 1, ids.data(), fac.data());
  wallcalc::Prepare(*wall, rec);
  ASSERT_EQ(C1Murvex::kMaxVariants, std::int64_t(1) << 24);
  ASSERT_EQ(wall->VariantCount(3), C1Murvex::kMaxVariants + 2);
  C1Murvex::ClearError();
  try {
    wall->CalcMWNachweis(0, 1, 1, 0, 5.0);
    FAIL() << "not refused";
  } catch (Murvex_ErrNo e) {
    EXPECT_EQ(e, TooManyVariants);
  }
  char text[128];
  C1Murvex::GetLastError(text);
  EXPECT_STREQ(text, " in function:  C1Murvex::CalcMWNachweis");
  EXPECT_TRUE(wall->Results().empty());
}

// A caller's combination of the most entries (20) and one more: 2^20 + 2
// variants, all checked (refused before the total was raised to 2^24).  The
// combination of 20 is quasi-permanent, which no check is due for, so that
// the test stays quick; its variants still each get their result.
TEST(VariantLimit, CombinationOfTwentyAndOneMoreIsChecked) {
  std::unique_ptr<C1Murvex> wall = wallcalc::MiddleWall();
  const SFloor f = Floors(20.0, 10.0);
  wall->SetFloor(0, &f);
  C1KombX& k = wall->GetKomb();
  for (auto [id, kind] : {std::pair{0, 1}, {1, 2}, {2, 4}, {3, 5}}) k.AddLoadCase(id, kind);
  std::vector<int> ids(20);
  for (int i = 0; i < 20; ++i) ids[std::size_t(i)] = i % 4;
  const std::vector<double> fac(20, 1.0);
  k.AddLoadCombination(4, 20, ids.data(), fac.data());
  const double ultimate[] = {1.35};
  k.AddLoadCombination(1, 1, ids.data(), ultimate);
  Records rec;
  wallcalc::Prepare(*wall, rec);
  ASSERT_EQ(wall->VariantCount(3), (std::int64_t(1) << 20) + 2);
  SResult out;
  out.Init();
  ResultSummary summary(out);
  SWallData data = rec.data;
  ASSERT_EQ(wall->CalcWall(0, 1, 1, 0, rec.checks, rec.fire, rec.factors, data, 3000.0, 3000.0,
                           rec.system, summary),
            1);
  EXPECT_EQ(wall->GetNoResult(), (1 << 20) + 2);
  EXPECT_EQ(wall->ResultKombination(1 << 20), 2);
  std::string text;
  ASSERT_EQ(wall->GetKombination((1 << 20) + 1, text, 511), 1);
  EXPECT_EQ(text, "1.35*g");
  EXPECT_GT(out.utlo, 0.0);  // the ultimate combination was checked
}

// A load case numbered 64 or more: the record's pattern ends at 63, the wall
// keeps the whole pattern the variant was checked with.
TEST_F(VariantChecks, WholePatternBeyondTheRecordsSixtyFourPositions) {
  const SFloor f = Floors(20.0, 0.0);
  wall->SetFloor(0, &f);
  SLoadAdditional extra{7, 0, 0, 0, 30.0, 0.0, 0.0, 2.75, 0.0};
  wall->SetLoadAdditional(&extra);
  wall->SetCalcRecords(rec.checks, rec.fire, rec.factors, rec.data, rec.system);
  wallcalc::DefineActions(*wall, rec, 0);
  C1KombX& k = wall->GetKomb();
  // An imposed action that keeps its load cases apart fills slots 2 to 70.
  k.SetEinwirkung(2, 'Q', 1, 1, "Nutzlast", 0, false, false, false);
  k.SetEinwirkungUse(2, false);
  for (int sub = 1; sub <= 69; ++sub) k.SetLastfall(2, sub);
  k.SetEinwirkung(7, 'Q', 1, 1, "zus\xE4tzlich", 0, false, false, false);
  k.SetEinwirkungUse(7, false);
  wall->CalcSchnittgr(0, 1, 0, 3000.0, 3000.0);
  wallcalc::Generate(*wall);
  wall->CalcMWNachweis(0, 1, 1, 0, 5.0);

  const SInternalForces& load = wall->Loads().back();
  ASSERT_EQ(load.iEinw, 7);
  const int slot = load.iLf;
  ASSERT_GE(slot, 64);
  bool checked = false;
  for (const SResult& r : wall->Results()) {
    const std::string p = wall->ResultPattern(r.iIndex);
    if (p[std::size_t(slot)] != '1') continue;
    checked = true;
    // The record cannot hold the choice; the checks used the upper factor.
    EXPECT_EQ(std::strlen(r.strPattern), 64u);
    SInternalForces upper, lower;
    wall->CalcSchnittgrKomb(r.iKomb, p, upper);
    wall->CalcSchnittgrKomb(r.iKomb, r.strPattern, lower);
    EXPECT_EQ(r.No, upper.No);
    EXPECT_GT(r.No, lower.No);
    // The queries read the same whole pattern: the forces and the text the
    // host gets are those the variant was checked with.
    SInternalForces queried;
    ASSERT_EQ(wall->GetInternalForces(r.iIndex, queried), 1);
    EXPECT_EQ(queried.No, r.No);
    std::string text;
    wall->GetKombination(r.iIndex, text, 511);
    EXPECT_NE(text.find("*E"), std::string::npos) << text;  // action 7 with its upper factor
  }
  EXPECT_TRUE(checked);
}

TEST(VariantChecksMurvex, NarrowerBuildChecksItsVariants) {
  auto wall = wallcalc::MiddleWall(MurvexVariant::kWall);
  wall->KeepResultRecords(true);  // the test reads the whole records
  const SFloor f = Floors(20.0, 10.0);
  wall->SetFloor(0, &f);
  Records rec;
  rec.fire = {4, 1, 1, 0};
  wallcalc::Prepare(*wall, rec);
  wall->CalcMWNachweis(0, 1, 1, 0, 5.0);
  ASSERT_EQ(std::int64_t(wall->Results().size()), wall->VariantCount(3));
  double fire = 0.0;
  for (const SResult& r : wall->Results()) fire = std::max(fire, r.fireUtl);
  EXPECT_GT(fire, 0.0);
}

}  // namespace
