#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "sample_wall.h"

using namespace Murvex;
using Murvex::testing::SampleWall;

namespace {

class WallCalc : public ::testing::Test {
 protected:
  SampleWall s;
  SResult summary;

  int Calc(C1Murvex& wall, int m1 = 0, int m2 = 1, int m4 = 1) {
    summary.Init();
    ResultSummary sink(summary);
    SWallData data = s.wallData;
    return wall.CalcWall(m1, m2, 1, m4, s.checks, s.fire, s.factors, data, 0.0, 0.0, s.system, sink);
  }

  static std::set<std::string> Texts(const C1Murvex& wall) {
    std::set<std::string> texts;
    for (int i = 0; i < wall.GetNoResult(); ++i) {
      std::string text;
      wall.GetKombination(i, text, 511);
      texts.insert(text);
    }
    return texts;
  }
};

// EN 1990 (6.10) with γG = 1.35 / 1.00, γQ = 1.50 and ψ0 = 0.6 for the wind:
// a leading live load with accompanying wind, and the reverse.
TEST_F(WallCalc, UltimateCombinationsOfTheBuiltInActions) {
  s.floor[0].dQRight = s.floor[2].dQRight = 0.0;  // live load on the left floors only
  auto wall = s.Open();
  ASSERT_EQ(Calc(*wall), 1);
  const std::set<std::string> texts = Texts(*wall);
  for (const char* expected : {"1.35*g + 1.50*ql + 0.90*wd", "1.35*g + 1.50*wd + 1.05*ql",
                               "1.00*g + 1.50*ql + 0.90*wd", "1.35*g + 1.50*ql", "1.35*g"})
    EXPECT_TRUE(texts.count(expected)) << expected;
  EXPECT_FALSE(texts.count("")) << "every combination holds a factored action";
}

TEST_F(WallCalc, FireActionIsLeftOutOfTheText) {
  s.fire = SFire{2, 1, 1, 0};
  auto wall = s.Open();
  ASSERT_EQ(Calc(*wall), 1);
  bool bFireSeen = false;
  for (int i = 0; i < wall->GetNoResult(); ++i) {
    const C1Komb::SLastKomb* k = wall->GetKomb().GetLastKombPtr(wall->Results()[i].iKomb);
    if (!wall->GetKomb().KombHatBrandlast(wall->Results()[i].iKomb)) continue;
    bFireSeen = true;
    std::string text;
    wall->GetKombination(i, text, 511);
    EXPECT_EQ(text.find("*A"), std::string::npos);
    EXPECT_EQ(text.substr(0, 1) == " ", false) << "no leading ' + '";
    ASSERT_NE(k, nullptr);
  }
  EXPECT_TRUE(bFireSeen);
}

// The caller's actions are named by the kind of their load case: a permanent
// load case with id 5 is not taken for the fire action, a wind case with id 2
// not for the left live load.
TEST_F(WallCalc, CallerLoadCasesAreNamedByTheirKind) {
  auto wall = s.Open();
  C1KombX& komb = wall->GetKomb();
  for (auto [id, kind] : {std::pair{0, 1}, {1, 2}, {2, 4}, {3, 3}, {4, 5}, {5, 1}})
    komb.AddLoadCase(id, kind);
  const int lc[] = {0, 3, 2, 5};
  const double fac[] = {1.35, 1.5, 0.9, 1.35};
  komb.AddLoadCombination(1, 4, lc, fac);
  ASSERT_EQ(Calc(*wall), 1);
  std::string text;
  ASSERT_EQ(wall->GetKombination(0, text, 511), 1);
  EXPECT_EQ(text, "1.35*g + 1.50*ql + 0.90*wd + 1.35*g");
}

TEST_F(WallCalc, QueriesRefuseIndexesOutsideTheLists) {
  auto wall = s.Open();
  std::string text = "stale";
  SInternalForces f;
  EXPECT_EQ(wall->GetKombination(0, text, 511), 0);  // before any calculation
  EXPECT_EQ(text, "");
  ASSERT_EQ(Calc(*wall), 1);
  const int n = wall->GetNoResult();
  for (int i : {-1, n}) {
    EXPECT_EQ(wall->GetKombination(i, text, 511), 0);
    EXPECT_EQ(wall->GetInternalForces(i, f), 0);
  }
  EXPECT_EQ(wall->GetLoad(wall->GetNoLoad(), f), 0);
}

TEST_F(WallCalc, InternalForcesOfAResultAreItsCheckedForces) {
  auto wall = s.Open();
  ASSERT_EQ(Calc(*wall), 1);
  for (int i = 0; i < wall->GetNoResult(); ++i) {
    const SResult& r = wall->Results()[i];
    SInternalForces f;
    ASSERT_EQ(wall->GetInternalForces(i, f), 1);
    EXPECT_DOUBLE_EQ(f.No, r.No);
    EXPECT_DOUBLE_EQ(f.Nu, r.Nu);
    EXPECT_DOUBLE_EQ(f.Mf, r.Mf);
    EXPECT_DOUBLE_EQ(f.Qu, r.Qu);
  }
}

TEST_F(WallCalc, TextsLeaveOutEntriesBeyondTheCap) {
  auto wall = s.Open();
  ASSERT_EQ(Calc(*wall), 1);
  std::string full, capped;
  wall->GetKombination(0, full, 511);
  ASSERT_GT(full.size(), 6u);
  wall->GetKombination(0, capped, 6);
  EXPECT_EQ(capped, full.substr(0, 6));  // "1.35*g" alone fits
}

TEST_F(WallCalc, MaterialRowsAreTriedUntilOnePasses) {
  auto wall = s.Open();
  SMate weak = s.mate;
  weak.fk *= 0.01;
  wall->SetMate(0, &weak);
  wall->SetMate(2, &s.mate);
  wall->SetMate(3, &weak);
  ASSERT_EQ(Calc(*wall, 1), 1);
  EXPECT_EQ(summary.iMate, 2);  // row 1 unset and skipped, row 3 never tried
  EXPECT_LE(summary.utlo, 1.0);

  wall->SetMate(2, &weak);
  ASSERT_EQ(Calc(*wall, 1), 1);  // none passes: the last row tried stays
  EXPECT_EQ(summary.iMate, 3);
  EXPECT_GT(std::max({summary.utlo, summary.utlu, summary.utlf}), 1.0);
}

// Trying rows from 1 on (row 0 unset) designs the same wall: its own weight
// and its node moments come from the first row tried, not from a row that
// holds nothing.
TEST_F(WallCalc, LoadsComeFromTheFirstRowTried) {
  auto first = s.Open();
  ASSERT_EQ(Calc(*first, 1), 1);
  const SResult withRowZero = summary;
  const std::vector<SInternalForces> loads(first->Loads().begin(), first->Loads().end());

  auto wall = std::make_unique<C1Murvex>(MurvexGVariant::kWall, "EC", 0, 1.5, 1.3, 1.0);
  for (int row = 0; row < 3; ++row) wall->SetGeom(row, &s.geom[row]);
  wall->SetFloor(0, &s.floor[0]);
  wall->SetFloor(2, &s.floor[2]);
  wall->SetMate(1, &s.mate);
  ASSERT_EQ(Calc(*wall, 1), 1);
  EXPECT_EQ(summary.iMate, 1);
  ASSERT_EQ(wall->GetNoLoad(), int(loads.size()));
  for (std::size_t i = 0; i < loads.size(); ++i) {
    EXPECT_DOUBLE_EQ(wall->Loads()[i].Nu, loads[i].Nu) << loads[i].strDesc;
    EXPECT_DOUBLE_EQ(wall->Loads()[i].Mo, loads[i].Mo) << loads[i].strDesc;
  }
  EXPECT_DOUBLE_EQ(summary.utlu, withRowZero.utlu);
  EXPECT_DOUBLE_EQ(summary.maxNu, withRowZero.maxNu);
}

TEST_F(WallCalc, NoUtilisationThatIsNoNumberPassesOrHides) {
  auto wall = s.Open();
  SMate broken = s.mate;
  broken.fk = 0.0;  // no compressive strength at all
  wall->SetMate(0, &broken);
  wall->SetMate(1, &broken);
  ASSERT_EQ(Calc(*wall, 1), 1);
  EXPECT_EQ(summary.iMate, 1);  // row 0 did not pass
  EXPECT_TRUE(std::isfinite(summary.utlo));
  EXPECT_GT(summary.utlo, 1.0);
  for (const SResult& r : wall->Results())
    for (double u : {r.utlo, r.utlu, r.utlf, r.utlPo, r.utlPu, r.fireUtl, r.t3Utl})
      EXPECT_FALSE(std::isnan(u));
}

TEST_F(WallCalc, SimplifiedMethodTakesNoFloorMoments) {
  auto wall = s.Open();
  ASSERT_EQ(Calc(*wall, 0, 0), 1);
  for (const SResult& r : wall->Results()) {
    EXPECT_EQ(r.Mo, 0.0);
    EXPECT_EQ(r.Mu, 0.0);
  }
}

TEST_F(WallCalc, SpanLimitOfTheSimplifiedMethodRunsItsOwnCalculation) {
  auto wall = s.Open();
  ASSERT_EQ(Calc(*wall, 0, 1, 1), 1);  // m4 = 1 stored
  std::string text;
  // t = 24 cm, fk > 0.25 kN/cm²: L0 = min(0.1 t + 4.5, 7.0) = 6.9 m.
  EXPECT_EQ(wall->CheckModeSimple(0, 0, 1, 0, s.system, text), 1) << text;
  s.floor[0].dSpanLeft = 7.0;
  wall->SetFloor(0, &s.floor[0]);
  EXPECT_EQ(wall->CheckModeSimple(0, 0, 1, 0, s.system, text), 0);
  EXPECT_EQ(text, "Vereinfachtes Verfahren ist nicht erlaubt, da St\xFCtzweite zu gro\xDF");
}

// A calculation that fails leaves none of the loads and results of the one
// before: their combinations are gone with the rebuilt combination object.
TEST_F(WallCalc, AFailedCalculationLeavesNothingOfTheOneBefore) {
  auto wall = s.Open();
  ASSERT_EQ(Calc(*wall), 1);
  ASSERT_GT(wall->GetNoResult(), 0);
  ASSERT_GT(wall->GetNoLoad(), 0);
  SGeom flat = s.geom[1];
  flat.dHeight = 0.0;
  wall->SetGeom(1, &flat);
  EXPECT_THROW(Calc(*wall), Murvex_ErrNo);
  EXPECT_EQ(wall->GetNoResult(), 0);
  EXPECT_EQ(wall->GetNoLoad(), 0);
  std::string text;
  SInternalForces f;
  EXPECT_EQ(wall->GetKombination(0, text, 511), 0);
  EXPECT_EQ(wall->GetInternalForces(0, f), 0);
}

TEST_F(WallCalc, SameInputsGiveTheSameSummary) {
  auto wall = s.Open();
  ASSERT_EQ(Calc(*wall), 1);
  const SResult first = summary;
  ASSERT_EQ(Calc(*wall), 1);
  EXPECT_EQ(std::memcmp(&first.utlo, &summary.utlo, 3 * sizeof(double)), 0);
  EXPECT_EQ(std::memcmp(first.iGov, summary.iGov, sizeof summary.iGov), 0);
}

}  // namespace
