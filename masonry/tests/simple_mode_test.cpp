/*
 * Checks whether the simplified method is admitted for a sample wall, comparing the return value
 * and the reason text. A table of walls drives one parameterised test: each row is written into a
 * fresh sample, opened and checked once, and result 1 goes with an empty text, 0 with a reason.
 * Three single tests add line loads, a wall without top floor and an unknown edge support, which
 * throws. Where several conditions fail the text names the last one tested, so the order of the
 * checks is part of what the table expects.
 */
#include <gtest/gtest.h>

#include <string>

#include "murvex_export_frame.h"
#include "sample_wall.h"

using namespace Murvex;
using Murvex::testing::SampleWall;

namespace {

// The reasons as Windows-1252 bytes.
const std::string kNo = "Vereinfachtes Verfahren ist nicht erlaubt, da";

struct SimpleCase {
  // Becomes the suffix of the test name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  int annex;
  int wallCase;
  double h, t;           // storey height (m), thickness (cm)
  double L1, L2, q1, q2; // top floors
  double a;              // bearing depth (cm)
  double hu, ov;         // unit height, overlap (cm)
  int group;             // fk table group of row 0
  double creep;
  // The whole text, prefix kNo included; empty means the method is admitted and the check returns
  // 1.
  std::string expected;
};

// Several rows sit close to a limit: 12·24 = 288 cm admits a height of 2.87 m but not 2.9 m, and
// an overlap of 13 cm exceeds 12.5 cm but not 0.2·70 = 14 cm. LastConditionWins breaks two
// conditions, span 7.5 m > 7.0 m and bearing 8 cm < 0.4·30 = 12 cm, and expects only the second.
// An overlap of 0 gives no bond reason. The split literals end the escape \xDC, which would
// otherwise take the b and e after it as hex digits.
const SimpleCase kCases[] = {
    {"AllHold", 0, 0, 2.75, 24, 5, 5, 2, 2, 24, 23.8, 12.5, 2, 1.5, ""},
    {"LastConditionWins", 0, 0, 2.75, 30, 7.5, 5, 2, 2, 8, 23.8, 12.5, 2, 1.5,
     kNo + " Auflagertiefe < 0.4*t"},
    {"SpanRight", 0, 0, 2.75, 24, 5, 7.1, 2, 2, 24, 23.8, 12.5, 2, 1.5,
     kNo + ", St\xFCtzweite > 7.0m"},
    {"LiveLoad", 0, 0, 2.75, 24, 5, 5, 2, 5.5, 24, 23.8, 12.5, 2, 1.5,
     kNo + ", ver\xE4nderliche Last > 5.0 kN/m2"},
    {"Bearing75", 0, 0, 2.75, 15, 5, 5, 2, 2, 7, 23.8, 12.5, 2, 1.5,
     kNo + " Auflagertiefe < 7.5 cm"},
    {"Creep", 0, 0, 2.75, 24, 5, 5, 2, 2, 24, 23.8, 12.5, 2, 2.5,
     kNo + " Endkriechwert phi > 2.0"},
    // DIN EN 1996-3/NA: hef/t <= 27 (wall case 2 tests only that and the bond).
    {"Slender", 1, 2, 6.6, 24, 5, 5, 2, 2, 24, 23.8, 0, 2, 1.5, kNo + ", Schlankheit>27"},
    {"NotSlender", 1, 2, 6.0, 24, 5, 5, 2, 2, 24, 23.8, 0, 2, 1.5, ""},
    {"Bearing10", 1, 2, 2.75, 15, 5, 5, 2, 2, 9, 23.8, 0, 2, 1.5, kNo + " Auflagertiefe < 10 cm"},
    {"BearingHalf", 1, 2, 2.75, 24, 5, 5, 2, 2, 11, 23.8, 0, 2, 1.5, kNo + " Auflagertiefe < t/2"},
    {"Bearing045", 1, 2, 2.75, 40, 5, 5, 2, 2, 17, 23.8, 0, 2, 1.5,
     kNo + " Auflagertiefe < 0.45*t/2"},
    {"Bearing045Holds", 1, 2, 2.75, 40, 5, 5, 2, 2, 18, 23.8, 0, 2, 1.5, ""},
    {"OverlapPlanUnits", 1, 2, 2.75, 24, 5, 5, 2, 2, 24, 70, 13, 3, 1.5,
     kNo + " \xDC" "berbindma\xDF < 0.2*hu"},
    {"OverlapShort", 1, 2, 2.75, 24, 5, 5, 2, 2, 24, 23.8, 10, 3, 1.5,
     kNo + " \xDC" "berbindma\xDF < 12.5 cm"},
    {"OverlapOther", 1, 2, 2.75, 24, 5, 5, 2, 2, 24, 50, 15, 2, 1.5,
     kNo + " \xDC" "berbindma\xDF < 0.4*hu"},
    {"Thin", 1, 0, 2.75, 11, 5, 5, 2, 2, 24, 23.8, 0, 2, 1.5, kNo + " Wanddicke < 11.5 cm"},
    {"ThinExterior", 1, 1, 1.2, 11, 5, 5, 2, 2, 24, 23.8, 0, 2, 1.5, kNo + " Wanddicke < 11,5"},
    {"HighInterior", 1, 0, 2.9, 17.5, 5, 5, 2, 2, 24, 23.8, 0, 2, 1.5,
     kNo + " Wandh\xF6he > 2.75 m"},
    {"ThickInteriorAnyHeight", 1, 0, 3.5, 24, 5, 5, 2, 2, 24, 23.8, 0, 2, 1.5, ""},
    {"FloorLong", 1, 0, 2.75, 24, 6.5, 5, 2, 2, 24, 23.8, 0, 2, 1.5,
     kNo + " Deckenl\xE4nge > 6.0 m"},
    {"LiveInterior", 1, 0, 2.75, 24, 5, 5, 5.5, 2, 24, 23.8, 0, 2, 1.5,
     kNo + " Nutzlasten > 5.0 kN/m2"},
    // Exterior walls: 3.0 kN/m² below 24 cm (the text names 5.0 below 17.5 cm).
    {"LiveExterior15", 1, 1, 2.75, 15, 5, 5, 4, 2, 24, 23.8, 0, 2, 1.5,
     kNo + " Nutzlasten > 5.0 kN/m2"},
    {"LiveExterior20", 1, 1, 2.75, 20, 5, 5, 4, 2, 24, 23.8, 0, 2, 1.5,
     kNo + " Nutzlasten > 3.0 kN/m2"},
    // Exterior walls of 24 cm and more: height up to 12 t.
    {"Exterior24At12t", 1, 1, 2.87, 24, 5, 5, 2, 2, 24, 23.8, 0, 2, 1.5, ""},
    {"Exterior24Above12t", 1, 1, 2.9, 24, 5, 5, 2, 2, 24, 23.8, 0, 2, 1.5,
     kNo + " Wandh\xF6he > 2.75 m"},
    {"Exterior30At35", 1, 1, 3.5, 30, 5, 5, 2, 2, 24, 23.8, 0, 2, 1.5, ""},
    {"Exterior30At37", 1, 1, 3.7, 30, 5, 5, 2, 2, 24, 23.8, 0, 2, 1.5,
     kNo + " Wandh\xF6he > 2.75 m"},
};

class SimpleMode : public ::testing::TestWithParam<SimpleCase> {};

TEST_P(SimpleMode, GivesTheLastConditionThatHolds) {
  const SimpleCase& c = GetParam();
  SampleWall s;
  s.geom[1].dHeight = c.h;
  s.geom[1].dThickness = c.t;
  s.floor[0].dSpanLeft = c.L1, s.floor[0].dSpanRight = c.L2;
  s.floor[0].dQLeft = c.q1, s.floor[0].dQRight = c.q2;
  s.floor[0].dSlabLeft = s.floor[0].dSlabRight = 0.0;  // clear height = storey height
  s.mate.iGrpFk = c.group;
  s.mate.dCreep = c.creep;
  s.system.dBearing = c.a;
  s.system.dUnitHeight = c.hu;
  s.system.dOverlap = c.ov;
  auto wall = s.Open(MurvexGVariant::kWall, c.annex);

  // Filled beforehand, so that a wall that passes shows the check empties the text rather than
  // leaving it untouched.
  std::string text = "stale";
  const int result = wall->CheckModeSimple(0, 0, 1, c.wallCase, s.system, text);
  EXPECT_EQ(text, c.expected);
  EXPECT_EQ(result, c.expected.empty() ? 1 : 0);
  // Strictly less, which leaves a byte for a terminating zero.
  EXPECT_LT(text.size(), kSimpleTextSize) << "the room the headers give";
}

INSTANTIATE_TEST_SUITE_P(Conditions, SimpleMode, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The divisor is half the span: 12/(4/2) = 6 kN/m² exceeds the limit of 5, while the full span
// would give 3 kN/m² and pass.
TEST(SimpleModeInput, LiveLoadsPerMetreOfWallAreSpreadOverHalfTheSpan) {
  SampleWall s;
  s.floor[0].iForm = 1;
  s.floor[0].dQLeft = 12.0;  // kN/m of wall over a 4 m span: 6 kN/m²
  s.floor[0].dSpanLeft = 4.0;
  auto wall = s.Open();
  std::string text;
  EXPECT_EQ(wall->CheckModeSimple(0, 0, 1, 0, s.system, text), 0);
  EXPECT_EQ(text, kNo + ", ver\xE4nderliche Last > 5.0 kN/m2");
}

// The wall is put together by hand with geometry and material only, since no floor may be set
// here.
TEST(SimpleModeInput, WithoutTopFloorNoSpanOrLoadConditionHolds) {
  SampleWall s;
  auto wall = std::make_unique<C1Murvex>(MurvexGVariant::kWall, "EC", 1, 1.5, 1.3, 1.0);
  wall->SetGeom(1, &s.geom[1]);
  wall->SetMate(0, &s.mate);
  std::string text;
  EXPECT_EQ(wall->CheckModeSimple(0, 0, 1, 0, s.system, text), 1) << text;
}

// A failed condition gives 0 and a reason, but an unknown edge code gives no result at all, so
// only the exception is checked.
TEST(SimpleModeInput, UnknownEdgeSupportRaisesAndLeavesTheTextToTheCaller) {
  SampleWall s;
  s.system.iEdges = 7;
  auto wall = s.Open(MurvexGVariant::kWall, 1);
  std::string text;
  EXPECT_THROW(wall->CheckModeSimple(0, 0, 1, 0, s.system, text), Murvex_ErrNo);
}

}  // namespace
