#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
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
    return CalcInto(wall, m1, m2, 1, m4);
  }

  // Folds into the summary as it stands (the caller's reset is left out).
  int CalcInto(C1Murvex& wall, int m1, int m2, int m3, int m4) {
    ResultSummary sink(summary);
    SWallData data = s.wallData;
    return wall.CalcWall(m1, m2, m3, m4, s.checks, s.fire, s.factors, data, 0.0, 0.0, s.system,
                         sink);
  }

  static bool InUse(const C1Murvex& wall, int action) {
    const C1Komb::SEinwirkung* e = const_cast<C1Murvex&>(wall).GetKomb().GetEinwirkung(action);
    return e && e->use != 0;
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

// EN 1990 with EN 1991-1-1 6.2.1(1): the imposed load of the floors left and
// right is one action; its arrangements (left, right, both) all take its
// factors, γQ = 1.5 where it leads and ψ0·γQ = 1.05 where it accompanies,
// never one side leading with the other at ψ0.  The texts name each side.
TEST_F(WallCalc, ImposedLoadOfBothFloorsIsOneAction) {
  auto wall = s.Open();
  ASSERT_EQ(Calc(*wall), 1);
  const std::set<std::string> texts = Texts(*wall);
  for (const char* expected :
       {"1.35*g + 1.50*ql + 1.50*qr + 0.90*wd", "1.35*g + 1.50*ql + 0.90*wd",
        "1.35*g + 1.50*qr + 0.90*wd", "1.35*g + 1.50*wd + 1.05*ql + 1.05*qr",
        "1.35*g + 1.50*wd + 1.05*ql", "1.35*g + 1.50*wd + 1.05*qr"})
    EXPECT_TRUE(texts.count(expected)) << expected;
  for (const std::string& text : texts) {
    const bool bLeads = text.find("1.50*ql") != std::string::npos ||
                        text.find("1.50*qr") != std::string::npos;
    EXPECT_FALSE(bLeads && text.find("1.05*q") != std::string::npos) << text;
  }
}

TEST_F(WallCalc, FireActionIsLeftOutOfTheText) {
  s.fire = SFire{2, 1, 1, 0};
  auto wall = s.Open();
  wall->KeepResultRecords(true);  // the test reads the whole records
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
  wall->KeepResultRecords(true);  // the test reads the whole records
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

// A material row without compressive strength describes no masonry: the
// calculation refuses it (error 2).  Rows of next to no strength are
// designed and fail, every utilisation a number.
TEST_F(WallCalc, NoUtilisationThatIsNoNumberPassesOrHides) {
  auto wall = s.Open();
  wall->KeepResultRecords(true);  // the test reads the whole records
  SMate broken = s.mate;
  broken.fk = 0.0;  // no compressive strength at all
  wall->SetMate(0, &broken);
  EXPECT_THROW(Calc(*wall, 1), Murvex_ErrNo);
  EXPECT_EQ(WallLastError().Code(), IllegalRow);
  EXPECT_EQ(wall->GetNoResult(), 0);
  broken.fk = 1e-9;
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
  wall->KeepResultRecords(true);  // the test reads the whole records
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

// The calculation behind the span limit checks everything in MurvexG, only
// the axial force with bending in the narrower build; its results are the
// ones the queries read afterwards.
TEST_F(WallCalc, SpanLimitCalculationChecksWhatTheBuildChecks) {
  for (const WallVariant* variant : {&MurvexGVariant::kWall, &MurvexVariant::kWall}) {
    auto wall = s.Open(*variant);
    wall->KeepResultRecords(true);  // the test reads the whole records
    ASSERT_EQ(Calc(*wall, 0, 1, 1), 1);
    std::string text;
    ASSERT_EQ(wall->CheckModeSimple(0, 0, 1, 0, s.system, text), 1) << text;
    const auto results = wall->Results();
    auto any = [&](double SResult::*utl) {
      return std::any_of(results.begin(), results.end(), [&](const SResult& r) { return r.*utl > 0.0; });
    };
    EXPECT_TRUE(any(&SResult::utlo));
    EXPECT_EQ(any(&SResult::utlPo), variant->callerLoads);
    for (const SResult& r : results) EXPECT_EQ(r.Mo, 0.0);  // by the simplified method
  }
}

// With any other stored wind model the span limit runs no calculation: the
// results of the last one stay readable as they were.
TEST_F(WallCalc, SpanLimitWithoutItsCalculationKeepsTheResults) {
  auto wall = s.Open();
  wall->KeepResultRecords(true);  // the test reads the whole records
  ASSERT_EQ(Calc(*wall, 0, 1, 0), 1);  // m4 = 0 stored
  const int n = wall->GetNoResult();
  ASSERT_GT(n, 0);
  const double utlo = wall->Results()[n - 1].utlo;
  std::string before, after, text;
  wall->GetKombination(n - 1, before, 511);
  s.floor[0].dSpanLeft = 7.0;  // beyond 6.9 m, not beyond 7.0 m
  wall->SetFloor(0, &s.floor[0]);
  EXPECT_EQ(wall->CheckModeSimple(0, 0, 1, 0, s.system, text), 1) << text;
  ASSERT_EQ(wall->GetNoResult(), n);
  EXPECT_EQ(wall->Results()[n - 1].utlo, utlo);
  wall->GetKombination(n - 1, after, 511);
  EXPECT_EQ(after, before);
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

// Without trying rows only row 0 counts: the other rows set do not stand in.
TEST_F(WallCalc, WithoutTryingRowsRowZeroMustBeSet) {
  auto wall = std::make_unique<C1Murvex>(MurvexGVariant::kWall, "EC", 0, 1.5, 1.3, 1.0);
  for (int row = 0; row < 3; ++row) wall->SetGeom(row, &s.geom[row]);
  wall->SetFloor(0, &s.floor[0]);
  wall->SetFloor(2, &s.floor[2]);
  wall->SetMate(1, &s.mate);
  wall->SetMate(2, &s.mate);
  try {
    Calc(*wall, 0);
    ADD_FAILURE() << "row 0 is not set";
  } catch (Murvex_ErrNo e) {
    EXPECT_EQ(e, MissingMaterial);
  }
  char text[128];
  C1Murvex::GetLastError(text);
  EXPECT_STREQ(text, "Missing Material in function:  C1Murvex::CalcWall");
  ASSERT_EQ(Calc(*wall, 1), 1);
  EXPECT_EQ(summary.iMate, 1);
}

// A row that passes ends the search: the rows after it are never designed.
TEST_F(WallCalc, FirstRowThatPassesIsKept) {
  auto wall = s.Open();
  wall->KeepResultRecords(true);  // the test reads the whole records
  SMate weak = s.mate;
  weak.fk *= 0.01;
  wall->SetMate(2, &weak);
  ASSERT_EQ(Calc(*wall, 1), 1);
  EXPECT_EQ(summary.iMate, 0);
  EXPECT_LE(std::max({summary.utlo, summary.utlu, summary.utlf}), 1.0);
  for (const SResult& r : wall->Results()) EXPECT_EQ(r.iMate, 0);
}

// A wall with no floor load under strong wind: its characteristic
// eccentricity exceeds t/3 (EN 1996-1-1 serviceability) while the strong
// units carry the design forces.  Serviceability does not decide the row.
// Annex code 1 (η = 0.85 on fd, hence fk 80): under the other codes the
// wind's moment at a top without axial force leaves the wall no resistance
// there (EN 1996-1-1 (6.5)).
TEST_F(WallCalc, ServiceabilityAloneDoesNotFailARow) {
  for (SFloor& f : s.floor) f.dGLeft = f.dGRight = f.dQLeft = f.dQRight = 0.0;
  s.mate.fk = 80.0, s.mate.fvk0 = 5.0, s.mate.fbtcal = 5.0;
  s.wallData.dVelocityPressure = 4.0;
  auto wall = s.Open(MurvexGVariant::kWall, 1);
  wall->SetMate(1, &s.mate);
  ASSERT_EQ(Calc(*wall, 1), 1);
  EXPECT_GT(summary.t3Utl, 1.0);
  const double utls[] = {summary.utlo,  summary.utlu,  summary.utlf,  summary.utlPo,
                         summary.utlPu, summary.utlPf, summary.utlSo, summary.utlSu,
                         summary.utlSf, summary.fireUtl};
  for (std::size_t i = 0; i < std::size(utls); ++i) EXPECT_LE(utls[i], 1.0) << i;
  EXPECT_EQ(summary.iMate, 0);  // row 0 passed, row 1 was not tried
}

// A long, heavily loaded wall of strong units carries more than 9999 kN at
// its foot.  Checked by the general method the basement-wall rule never runs,
// so the placeholder limits of an unevaluated result must not fail the row.
TEST_F(WallCalc, ResultsWithoutTheBasementRuleAreNotHeldToItsLimits) {
  for (SGeom& g : s.geom) g.dLength = 40.0;
  for (int row : {0, 2}) {
    s.floor[row].dWidthLeft = s.floor[row].dWidthRight = 40.0;
    s.floor[row].dGLeft = s.floor[row].dGRight = 60.0;
  }
  s.mate.fk = 60.0, s.mate.fvk0 = 5.0, s.mate.fbtcal = 5.0;
  auto wall = s.Open();
  wall->KeepResultRecords(true);  // the test reads the whole records
  wall->SetMate(1, &s.mate);
  ASSERT_EQ(Calc(*wall, 1), 1);
  const auto& results = wall->Results();
  ASSERT_TRUE(std::any_of(results.begin(), results.end(),
                          [](const SResult& r) { return r.Nf > 9999.0 && r.iBasementDone == 0; }));
  EXPECT_LE(std::max({summary.utlo, summary.utlu, summary.utlf}), 1.0);
  EXPECT_EQ(summary.iMate, 0);  // row 0 passed, row 1 was not tried
}

// The simplified method of the German annex takes neither the floor moments
// nor shear forces; the other annexes keep the shear of the wind.
TEST_F(WallCalc, SimplifiedMethodOfAnnexOneTakesNoMomentsNorShear) {
  auto wall = s.Open(MurvexGVariant::kWall, 1);
  ASSERT_EQ(Calc(*wall, 0, 0), 1);
  ASSERT_GT(wall->GetNoLoad(), 0);
  for (const SInternalForces& f : wall->Loads())
    for (double v : {f.Mo, f.Mu, f.Mf, f.Qo, f.Qu, f.Qf}) EXPECT_EQ(v, 0.0) << f.strDesc;

  auto other = s.Open(MurvexGVariant::kWall, 0);
  ASSERT_EQ(Calc(*other, 0, 0), 1);
  EXPECT_TRUE(std::any_of(other->Loads().begin(), other->Loads().end(),
                          [](const SInternalForces& f) { return f.Qo != 0.0; }));
}

// Basement wall by the simplified method: the middle force lies between the
// bottom and the top force at half the fill height over the storey height;
// the general method keeps the middle force of the wall.
TEST_F(WallCalc, BasementMiddleForceFollowsTheFill) {
  s.wallData.iEarth = 1;
  s.wallData.dFillHeight = 1.5;
  s.wallData.dSoilWeight = 19.0;
  s.wallData.dEarthCoeff = 0.33;
  const double share = 0.5 * 1.5 / 2.75;
  auto middleFromFill = [share](const SInternalForces& f) {
    return f.Nu + (f.No - f.Nu) * share;
  };
  auto wall = s.Open();
  summary.Init();
  ASSERT_EQ(CalcInto(*wall, 0, 0, 2, 1), 1);
  for (const SInternalForces& f : wall->Loads())
    EXPECT_NEAR(f.Nf, middleFromFill(f), 1e-12) << f.strDesc;

  summary.Init();
  ASSERT_EQ(CalcInto(*wall, 0, 1, 2, 1), 1);
  EXPECT_TRUE(std::any_of(wall->Loads().begin(), wall->Loads().end(), [&](const SInternalForces& f) {
    return std::abs(f.Nf - middleFromFill(f)) > 1e-6;
  }));
}

// No fire-resistance class: no fire action, no combination holds one.
TEST_F(WallCalc, WithoutFireClassNoCombinationHoldsFire) {
  auto wall = s.Open();
  wall->KeepResultRecords(true);  // the test reads the whole records
  ASSERT_EQ(Calc(*wall), 1);
  ASSERT_GT(wall->GetNoResult(), 0);
  for (const SResult& r : wall->Results())
    EXPECT_FALSE(wall->GetKomb().KombHatBrandlast(r.iKomb));
  EXPECT_FALSE(InUse(*wall, 6));
}

// An action whose loads are all zero stays off: without wind no combination
// names wind.
TEST_F(WallCalc, ActionWithoutLoadTakesNoPart) {
  s.wallData.iWind = 0;
  auto wall = s.Open();
  ASSERT_EQ(Calc(*wall), 1);
  EXPECT_FALSE(InUse(*wall, 4));
  EXPECT_FALSE(InUse(*wall, 5));
  for (const std::string& text : Texts(*wall)) {
    EXPECT_EQ(text.find("wd"), std::string::npos) << text;
    EXPECT_EQ(text.find("ws"), std::string::npos) << text;
  }
}

// The summary is the caller's: without its reset the greatest values of the
// call before stay.
TEST_F(WallCalc, WithoutResetTheGreatestValuesStay) {
  auto wall = s.Open();
  ASSERT_EQ(Calc(*wall), 1);
  const double heavy = summary.maxNu;
  SFloor light = s.floor[0];
  light.dGLeft = light.dGRight = 1.0;
  wall->SetFloor(0, &light);
  ASSERT_EQ(CalcInto(*wall, 0, 1, 1, 1), 1);
  EXPECT_EQ(summary.maxNu, heavy);
  ASSERT_EQ(Calc(*wall), 1);
  EXPECT_LT(summary.maxNu, heavy);
}

// An action is written with the factor of its first load case in the
// combination: when that is the lower factor of a live load (0.0), the
// action is left out even where a later load case of it takes 1.5.  The
// narrower build's live action keeps the floors of each side apart.
TEST_F(WallCalc, ActionIsNamedByItsFirstLoadCase) {
  auto wall = s.Open(MurvexVariant::kWall);
  wall->KeepResultRecords(true);  // the test reads the whole records
  ASSERT_EQ(Calc(*wall), 1);
  const C1KombX& komb = wall->GetKomb();
  int seen = 0;
  for (int i = 0; i < wall->GetNoResult(); ++i) {
    const C1Komb::SLastKomb* k = komb.GetLastKombPtr(wall->Results()[i].iKomb);
    ASSERT_NE(k, nullptr);
    const std::string pattern = wall->ResultPattern(i);
    std::vector<int> live;  // the load cases of action 2 ("q"), in the record's order
    for (int e = 1; e <= k->Anz; ++e)
      if (komb.GetEinwOfLastfall(k->Lf[e]) == 2) live.push_back(e);
    if (live.size() < 2 || pattern[std::size_t(k->Lf[live[0]])] != '0') continue;
    if (!std::any_of(live.begin() + 1, live.end(), [&](int e) {
          return pattern[std::size_t(k->Lf[e])] == '1' && k->ksi[e] * k->ga_o[e] > 0.001;
        }))
      continue;
    ++seen;
    std::string text;
    ASSERT_EQ(wall->GetKombination(i, text, 511), 1);
    EXPECT_EQ(text.find("*q"), std::string::npos) << text;
    EXPECT_EQ(text.rfind(" + ", 0), std::string::npos) << text;
  }
  EXPECT_GT(seen, 0);
}

}  // namespace
