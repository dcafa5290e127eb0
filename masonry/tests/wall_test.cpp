/*
 * Checks how a C1Murvex is built, how its row tables accept and refuse records, and a few of its
 * design values. A failing step throws a Murvex_ErrNo, while the text for it waits in state shared
 * by all objects of the class. GetLastError hands that text out once and resets it, and a new
 * construction clears it too. A test therefore reads the text right after the failure it belongs
 * to, before it builds another wall. The WallRows tests run once for each of the two build
 * variants.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "c1_murvex.h"
#include "leaves_no_file.h"

using namespace Murvex;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

namespace Murvex {
// Has to stand in the namespace of WallVariant, because GoogleTest finds it by argument-dependent
// lookup. Without it a failing parameterized test would show the raw bytes of the variant.
void PrintTo(const WallVariant& v, std::ostream* os) { *os << v.mateRows << " material rows"; }
}  // namespace Murvex

namespace {

// Reading resets the stored text, so two calls in a row give different results; call it once per
// expected failure.
std::string LastErrorText() {
  char text[256];
  C1Murvex::GetLastError(text);
  return text;
}

// The factors 1.5 and 1.3 come back as divisors in the values WallDesignValues expects, so
// changing them here changes those results.
std::unique_ptr<C1Murvex> Wall(const WallVariant& v = MurvexGVariant::kWall, int annex = 0) {
  return std::make_unique<C1Murvex>(v, "EC", annex, 1.5, 1.3, 1.0);
}

// Runs a step that must fail; gives the code it threw.
template <class F>
int Fails(F step) {
  // Only Murvex_ErrNo is caught; an exception of another type leaves the helper and fails the test
  // in GoogleTest itself.
  try {
    step();
  } catch (Murvex_ErrNo code) {
    return code;
  }
  // ADD_FAILURE does not end the test, so a value must still be returned; 0 is what StartCase uses
  // for "accepted".
  ADD_FAILURE() << "no error";
  return 0;
}

struct StartCase {
  const char* norm;
  double g1, g2, g3;
  int code;  // 0: accepted
  const char* text;
};

TEST(WallStart, NormAndPartialFactors) {
  // The cases enclose the limit for the first two factors: 0.001 is accepted, 0.0009 is refused.
  // When factor and norm are both wrong, the factor's code 5 wins over the norm's code 4.
  const StartCase cases[] = {
      {"EC", 1.5, 1.3, 0.0, 0, ""},  // gamma_M3 is not checked
      {"sia", 1.5, 1.3, 1.0, 0, ""},
      {"Ec", 0.001, 0.001, 1.0, 0, ""},
      {"EC", 0.0009, 1.3, 1.0, 5, "Illegal Gamma in function:  C1Murvex::ctor"},
      {"EC", 1.5, 0.0, 1.0, 5, "Illegal Gamma in function:  C1Murvex::ctor"},
      {"DIN", 0.0, 1.3, 1.0, 5, "Illegal Gamma in function:  C1Murvex::ctor"},  // 5 before 4
      {"DIN", 1.5, 1.3, 1.0, 4, "Illegal Norm in function:  C1Murvex::ctor"},
      {"", 1.5, 1.3, 1.0, 4, "Illegal Norm in function:  C1Murvex::ctor"},
      // Factors that are not numbers are no factors.
      {"EC", kNaN, 1.3, 1.0, 5, "Illegal Gamma in function:  C1Murvex::ctor"},
      {"EC", 1.5, kInf, 1.0, 5, "Illegal Gamma in function:  C1Murvex::ctor"},
      {"EC", 1.5, 1.3, kNaN, 5, "Illegal Gamma in function:  C1Murvex::ctor"},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(std::string(c.norm) + " " + std::to_string(c.g1));
    // Declared outside the try block so that the accepted cases can still query the object after
    // it.
    std::unique_ptr<C1Murvex> wall;
    int code = 0;
    try {
      wall = std::make_unique<C1Murvex>(MurvexGVariant::kWall, c.norm, 3, c.g1, c.g2, c.g3);
    } catch (Murvex_ErrNo e) {
      code = e;
    }
    EXPECT_EQ(code, c.code);
    if (c.code) {
      EXPECT_EQ(LastErrorText(), c.text);
    } else {
      // Holds for each accepted spelling, "sia" and "Ec" included: the object reports "EC", not
      // the text it was given.
      EXPECT_EQ(wall->Norm(), "EC");
      EXPECT_EQ(wall->Annex(), 3);
      EXPECT_EQ(wall->Gamma().gM3, c.g3);
    }
  }
}

TEST(WallStart, ConstructionClearsAnUnreadErrorAndTextResetsAfterReading) {
  // The text of this failure is left unread on purpose, so that the next construction has
  // something to clear.
  EXPECT_EQ(Fails([] { Wall()->SetGeom(3, nullptr); }), IllegalRow);
  auto wall = Wall();
  EXPECT_EQ(LastErrorText(), "NoError in function:  C1Murvex::");

  EXPECT_EQ(Fails([&] { wall->SetGeom(3, nullptr); }), IllegalRow);
  // IllegalRow has no wording of its own, so the text starts with the blank before "in".
  EXPECT_EQ(LastErrorText(), " in function:  C1Murvex::SetGeom");
  EXPECT_EQ(LastErrorText(), "NoError in function:  C1Murvex::");
}

// GoogleTest sets the parameter before it constructs the fixture, which lets the member
// initializer below call GetParam. Each test gets a fresh wall and fresh records.
class WallRows : public ::testing::TestWithParam<WallVariant> {
 protected:
  std::unique_ptr<C1Murvex> wall = Wall(GetParam());
  SGeom geom{2.75, 24.0, 4.0, 0, 0.0};
  SFloor floor{};
  SMate mate{};
};

TEST_P(WallRows, RowsAreRefusedOutsideTheirRangeWithTheMethodName) {
  const int mateRows = GetParam().mateRows;
  struct Refusal {
    std::function<void()> step;
    const char* text;
  };
  // The steps capture by reference and run only in the loop below, while the fixture and mateRows
  // are still alive.
  const Refusal refusals[] = {
      {[&] { wall->SetGeom(3, &geom); }, " in function:  C1Murvex::SetGeom"},
      {[&] { wall->SetGeom(-1, &geom); }, " in function:  C1Murvex::SetGeom"},
      {[&] { wall->SetFloor(3, &floor); }, " in function:  C1Murvex::SetFloor"},
      {[&] { wall->SetMate(mateRows, &mate); }, " in function:  C1Murvex::SetMate"},
      {[&] { wall->SetMate(-1, &mate); }, " in function:  C1Murvex::SetMate"},
  };
  for (const Refusal& r : refusals) {
    EXPECT_EQ(Fails(r.step), IllegalRow);
    EXPECT_EQ(LastErrorText(), r.text);
  }
  // The refused calls left nothing behind. The count below follows the material rows alone:
  // setting the last one, mateRows - 1, gives mateRows, whatever geometry and floor rows are set.
  EXPECT_EQ(wall->RowsInUse(), 0);
  EXPECT_EQ(wall->SetGeom(2, &geom), 1);
  EXPECT_EQ(wall->SetFloor(0, &floor), 1);
  EXPECT_EQ(wall->SetMate(mateRows - 1, &mate), 1);
  EXPECT_EQ(wall->RowsInUse(), mateRows);
}

TEST_P(WallRows, RecordsWithNumbersThatAreNotFiniteAreRefusedAndChangeNothing) {
  ASSERT_EQ(wall->SetGeom(1, &geom), 1);
  SGeom bad = geom;
  bad.dThickness = kNaN;
  EXPECT_EQ(Fails([&] { wall->SetGeom(1, &bad); }), IllegalRow);
  EXPECT_EQ(LastErrorText(), " in function:  C1Murvex::SetGeom");
  // The row keeps its earlier record: the refused NaN did not overwrite the 24.0.
  EXPECT_EQ(wall->Geom(1)->dThickness, 24.0);

  floor.dFixity = kInf;
  EXPECT_EQ(Fails([&] { wall->SetFloor(2, &floor); }), IllegalRow);
  EXPECT_EQ(wall->Floor(2), nullptr);

  mate.fk = -kInf;
  // Row 4 lies within the range, so it is the infinite fk that gets refused; likewise row 0 below
  // fails for its null record.
  EXPECT_EQ(Fails([&] { wall->SetMate(4, &mate); }), IllegalRow);
  EXPECT_EQ(Fails([&] { wall->SetMate(0, nullptr); }), IllegalRow);
  EXPECT_EQ(wall->RowsInUse(), 0);
}

// The count is the highest index plus one, not the number of records: row 5 alone gives 6 with
// rows 0 to 4 still null, and filling row 2 later leaves it at 6.
TEST_P(WallRows, RowsInUseCountUpToTheHighestRowSet) {
  ASSERT_EQ(wall->SetMate(5, &mate), 1);
  EXPECT_EQ(wall->RowsInUse(), 6);
  for (int row = 0; row < 5; ++row) EXPECT_EQ(wall->Mate(row), nullptr);
  ASSERT_NE(wall->Mate(5), nullptr);
  ASSERT_EQ(wall->SetMate(2, &mate), 1);
  EXPECT_EQ(wall->RowsInUse(), 6);
}

TEST_P(WallRows, CombinationTableAndCallerLoadsFollowTheBuild) {
  const WallVariant& v = GetParam();
  EXPECT_EQ(wall->GetKomb().Variant().maxKomb, v.komb.maxKomb);
  EXPECT_FALSE(wall->GetKomb().IsExplicit());
  EXPECT_EQ(wall->GetNoLoad(), 0);

  SLoadAdditional load{};
  load.P = 5.0;
  // A build without caller loads answers 0 and stores nothing; it does not throw.
  EXPECT_EQ(wall->SetLoadAdditional(&load), v.callerLoads ? 1 : 0);
  EXPECT_EQ(wall->AdditionalLoads().size(), v.callerLoads ? 1u : 0u);
}

// Test names must be unique within the suite, so the name generator relies on the two variants
// differing in callerLoads.
INSTANTIATE_TEST_SUITE_P(Builds, WallRows,
                         ::testing::Values(MurvexGVariant::kWall, MurvexVariant::kWall),
                         [](const auto& info) { return info.param.callerLoads ? "MurvexG" : "Murvex"; });

// The limit applies to the magnitude of P, q1 or q2, and one value reaching it is enough: q1 =
// -0.001 passes, while 0.0009 and -0.0009 together do not. Refusals return 0 here instead of
// throwing.
TEST(WallAdditionalLoads, KeptOnlyWithALoadValueOfAtLeastOneThousandth) {
  auto wall = Wall();
  SLoadAdditional load{};
  load.P = 0.0009, load.q1 = -0.0009, load.q2 = 0.0;
  EXPECT_EQ(wall->SetLoadAdditional(&load), 0);
  load.q2 = 0.001;
  EXPECT_EQ(wall->SetLoadAdditional(&load), 1);
  load.q2 = 0.0, load.q1 = -0.001;
  EXPECT_EQ(wall->SetLoadAdditional(&load), 1);
  load.P = kNaN;  // would pass as a load: refused
  EXPECT_EQ(wall->SetLoadAdditional(&load), 0);
  // P alone would qualify the load, so this shows that the position has to be finite as well.
  load.P = 1.0, load.x = kInf;
  EXPECT_EQ(wall->SetLoadAdditional(&load), 0);
  EXPECT_EQ(wall->SetLoadAdditional(nullptr), 0);
  EXPECT_EQ(wall->AdditionalLoads().size(), 2u);
}

TEST(WallDesignValues, ReadTheRowsPartialFactorsAndSection) {
  auto wall = Wall();
  SInternalForces forces;
  EXPECT_EQ(wall->CalcFd(0, 2400.0, forces, false), 0.0);  // row never set
  SMate mate{};
  mate.fk = 5.6, mate.fvk0 = 0.22, mate.fbtcal = 0.48, mate.dE = 0.0;
  ASSERT_EQ(wall->SetMate(0, &mate), 1);
  // With fk = 5.6 this is 0.56 / 1.5, about 0.373; setting bFire swaps the divisor for 1.3 and
  // gives about 0.431.
  EXPECT_DOUBLE_EQ(wall->CalcFd(0, 2400.0, forces, false), 0.1 * 5.6 / 1.5);
  forces.bFire = 1;
  EXPECT_DOUBLE_EQ(wall->CalcFd(0, 2400.0, forces, false), 0.1 * 5.6 / 1.3);

  // Without axial force only the initial shear strength remains.
  wall->SetWallState({2.75, 2.55, 24.0, 1.0, 2, 2, 0.0});
  // 0.022 is 0.1 · 0.22, taken from fvk0 with no partial factor divided out.
  EXPECT_DOUBLE_EQ(wall->CalcFvd(0, 0.0, forces, 1, false, nullptr, nullptr), 0.022);

  // SetMate accepted the record with dE = 0.0; the error comes only when CalcE needs the value.
  EXPECT_EQ(Fails([&] { wall->CalcE(0, forces); }), IllegalMaterialValue);
  EXPECT_EQ(LastErrorText(), " in function:  C1Murvex::CalcE");
  // No system options yet: no edge support the effective height knows.
  EXPECT_EQ(Fails([&] { wall->CalcSk(2.75, 0.0); }), IllegalEdgeSupport);
  EXPECT_EQ(LastErrorText(), " in function:  C1Murvex::CalcSk");
  // The object stays usable after its errors.
  EXPECT_EQ(wall->SetMate(1, &mate), 1);
}

TEST(WallAnnex, RuleGroupsSelectTheRecommendedRulesButForAnnexCodeOne) {
  // Annex codes 8 and -1 in the loop below answer as code 1 does, although neither equals 1.
  for (int annex : {0, 2, 3, 7}) EXPECT_TRUE(Wall(MurvexGVariant::kWall, annex)->IsNotAnnex1(2));
  for (int annex : {1, 8, -1}) EXPECT_FALSE(Wall(MurvexGVariant::kWall, annex)->IsNotAnnex1(2));
}

// The trace goes to the null device "NUL", which is no file here.
TEST(WallTrace, NoFileIsCreatedNotEvenOnAnError) {
  EXPECT_TRUE(LeavesNoFile("wall_trace", [] {
    auto wall = Wall();
    EXPECT_EQ(Fails([&] { wall->SetGeom(7, nullptr); }), IllegalRow);
    // The factors of 1.0 are valid, so the constructor gets as far as the norm; this covers an
    // error raised before any object exists.
    EXPECT_EQ(Fails([] { C1Murvex(MurvexVariant::kWall, "DIN", 0, 1.0, 1.0, 1.0); }), IllegalNorm);
  }));
}

}  // namespace
