#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "murvex_double_arrays.h"
#include "murvex_results.h"
#include "murvex_variant.h"

using namespace Murvex;

namespace {

TEST(Records, HostBoolsAreBytesAndAnyNonzeroByteIsTrue) {
  // The record is built as raw bytes because a flag value such as 0x02 is what a host may store.
  // Going out as doubles, both flags must become exactly 1.0, not 2 or 255.
  unsigned char host[sizeof(SFloor)] = {};
  host[0] = 0x02;  // left floor: a host's "true" that is not 1
  host[1] = 0xFF;
  SFloor floor{};
  ASSERT_TRUE(ReadHostRecord<MurvexGVariant>(host, floor));
  EXPECT_TRUE(IsSet(floor.bLeft));
  EXPECT_TRUE(IsSet(floor.bRight));
  double doubles[21] = {};
  ToDoubles(floor, doubles);
  EXPECT_EQ(doubles[0], 1.0);
  EXPECT_EQ(doubles[1], 1.0);
}

TEST(Records, DoubleArraysTruncateIntsTowardZeroAndKeepFieldOrder) {
  // -2.9 tells truncation from rounding down: it must give -2, not -3.
  const double in[5] = {2.75, 24.0, 4.5, -2.9, 1.0};
  SGeom geom{};
  ASSERT_TRUE(FromDoubles(in, geom));
  EXPECT_EQ(geom.dHeight, 2.75);
  EXPECT_EQ(geom.dThickness, 24.0);
  EXPECT_EQ(geom.dLength, 4.5);
  EXPECT_EQ(geom.iShearFlag, -2);
  EXPECT_EQ(geom.dPinned, 1.0);

  double mate[15] = {12, 3.9, 5.6, 0.22, 0.48, 12, 0.48, 1.5, 5320, 8e-6, 0, 1, 1200, 2, 15};
  SMate row{};
  ASSERT_TRUE(FromDoubles(mate, row));
  EXPECT_EQ(row.iKlasse, 12);
  EXPECT_EQ(row.iMrtGrp, 3);  // 3.9 truncated
  EXPECT_EQ(row.fk, 5.6);
  EXPECT_EQ(row.iGrpFk, 0);
  EXPECT_EQ(row.Type, 1);
  EXPECT_EQ(row.iFireGrp, 2);
  EXPECT_EQ(row.dUnitStrength, 15.0);

  double back[15];
  ToDoubles(row, back);
  // 3.9 is the one element that loses its fraction on the way in, so it alone is adjusted before
  // the round trip is compared.
  mate[1] = 3.0;
  for (int i = 0; i < 15; ++i) EXPECT_EQ(back[i], mate[i]) << i;
}

TEST(Records, SystemBoolsOfTheDoubleFormCountAnyNonzeroValue) {
  // Flags are tested against zero before any conversion to an integer: truncated first, -0.5 and
  // 1e-300 would both become 0 and read as false.
  const double in[11] = {3, 4.0, -0.5, 17.5, 0.0, 1e-300, 23.8, 49.8, 12.5, 0, 2};
  SSystem sys{};
  ASSERT_TRUE(FromDoubles(in, sys));
  EXPECT_EQ(sys.iEdges, 3);
  EXPECT_TRUE(IsSet(sys.bReducedFd));
  EXPECT_FALSE(IsSet(sys.bNoFloorMoment));
  EXPECT_TRUE(IsSet(sys.bClamp));
  EXPECT_EQ(sys.iPerpendOpen, 2);
}

TEST(Records, NumbersThatAreNotNumbersAreRefusedAndTheRecordIsUntouched) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    int element;
    // Element 3 is the integer field: 3e9 is finite but exceeds the largest 32-bit int,
    // 2147483647, so it is refused like NaN and infinity.
    double value;
  } cases[] = {{0, nan}, {2, inf}, {3, nan}, {3, 3e9}, {3, -inf}};
  for (const Case& c : cases) {
    double in[5] = {1, 2, 3, 4, 5};
    in[c.element] = c.value;
    // The nines show a partial write: with element 3 bad, elements 0 to 2 are valid, yet dHeight
    // must still be 9 and not 1.
    SGeom geom{9, 9, 9, 9, 9};
    EXPECT_FALSE(FromDoubles(in, geom)) << c.element;
    EXPECT_EQ(geom.dHeight, 9.0);
    EXPECT_EQ(geom.iShearFlag, 9);
  }
  SGeom geom{};
  EXPECT_FALSE(FromDoubles(static_cast<const double*>(nullptr), geom));

  SGeom host{2.5, 24, nan, 0, 0};
  EXPECT_FALSE(ReadHostRecord<MurvexGVariant>(&host, geom));
  double doubles[5] = {2.5, 24, 4, 0, inf};
  EXPECT_FALSE(ReadHostRecord<MurvexVariant>(doubles, geom));
  EXPECT_FALSE(ReadHostRecord<MurvexGVariant>(nullptr, geom));
}

TEST(Records, WallDataComesBackWithItsOutputsInBothLayouts) {
  SWallData wall{};
  wall.iWind = 1;
  wall.iEarth = 1;
  wall.outWindPressure = 0.52;
  wall.dInPlaneWindSHeight = 2.1;
  SWallData typed{};
  WriteHostRecord<MurvexGVariant>(wall, &typed);
  EXPECT_EQ(std::memcmp(&typed, &wall, sizeof wall), 0);
  double doubles[30];
  WriteHostRecord<MurvexVariant>(wall, doubles);
  EXPECT_EQ(doubles[0], 1.0);
  EXPECT_EQ(doubles[10], 1.0);
  EXPECT_EQ(doubles[16], 0.52);
  EXPECT_EQ(doubles[29], 2.1);
}

// Slots 16 to 21 of the wall data are outputs: whatever the host holds there
// before the call, also no number at all, is neither read nor refused.
TEST(Records, WallDataOutputsAreNotReadFromTheHost) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  SWallData host{};
  host.dVelocityPressure = 0.65;
  host.outWindPressure = nan, host.outEarthBaseQ = std::numeric_limits<double>::infinity();
  SWallData typed{};
  EXPECT_TRUE(ReadHostRecord<MurvexGVariant>(&host, typed));
  EXPECT_EQ(typed.dVelocityPressure, 0.65);

  double doubles[30] = {};
  doubles[1] = 0.65;
  for (int slot = 16; slot <= 21; ++slot) doubles[slot] = nan;
  SWallData narrow{};
  // A stale value in the target must come back as 0, so the read clears the outputs instead of
  // leaving them as they were.
  narrow.outWindSuction = 3.0;
  ASSERT_TRUE(ReadHostRecord<MurvexVariant>(doubles, narrow));
  EXPECT_EQ(narrow.dVelocityPressure, 0.65);
  EXPECT_EQ(narrow.outWindSuction, 0.0);
  // An input slot that is no number is still refused.
  doubles[15] = nan;
  EXPECT_FALSE(ReadHostRecord<MurvexVariant>(doubles, narrow));
  host.dEarthCoeff = nan;
  EXPECT_FALSE(ReadHostRecord<MurvexGVariant>(&host, typed));
}

TEST(InternalForces, NonZeroOnlyAboveOneThousandthInMagnitude) {
  SInternalForces f;
  // The limit itself does not count as a force. Three forces at the limit still give false
  // although their magnitudes add up to 0.003, so each is compared on its own.
  f.No = 0.001, f.Mo = -0.001, f.QSf = 0.001;
  EXPECT_FALSE(f.IsNonZero());
  f.QSf = -0.0011;
  EXPECT_TRUE(f.IsNonZero());
  SInternalForces g;
  g.MSu = 0.0011;
  EXPECT_TRUE(g.IsNonZero());
}

TEST(InternalForces, AddAndScaleTouchOnlyTheThirteenForces) {
  SInternalForces a;
  a.iEinw = 2, a.iLf = 3, a.iKomb = 4, a.bFire = 1;
  std::memcpy(a.strDesc, "Nutzlast", 9);
  a.No = 10, a.Mf = 2, a.QSf = -1;
  SInternalForces b;
  b.iEinw = 7;
  b.No = 5, b.Mf = 1, b.QSf = 3, b.Qu = 4;
  a += b;
  a *= 1.5;
  // The sum comes first, then the factor: (10 + 5) · 1.5 = 22.5, and for QSf (-1 + 3) · 1.5 = 3.
  // The identifying fields stay those of the left operand, so iEinw remains 2 although b has 7.
  EXPECT_DOUBLE_EQ(a.No, 22.5);
  EXPECT_DOUBLE_EQ(a.Mf, 4.5);
  EXPECT_DOUBLE_EQ(a.QSf, 3.0);
  EXPECT_DOUBLE_EQ(a.Qu, 6.0);
  EXPECT_EQ(a.iEinw, 2);
  EXPECT_EQ(a.iLf, 3);
  EXPECT_EQ(a.iKomb, 4);
  EXPECT_TRUE(IsSet(a.bFire));
  EXPECT_STREQ(a.strDesc, "Nutzlast");
  SInternalForces copy = a;
  EXPECT_EQ(std::memcmp(&copy, &a, sizeof a), 0);
}

TEST(Result, InitLeavesZeroExceptTheBasementLimitAndTheRuleNumbers) {
  SResult r;
  // Filling the record with a nonzero pattern first exposes any byte that Init leaves unwritten; a
  // newly constructed record could hide it.
  std::memset(static_cast<void*>(&r), 0x5A, sizeof r);
  r.Init();
  const auto* bytes = reinterpret_cast<const unsigned char*>(&r);
  double at376;
  std::memcpy(&at376, bytes + 376, 8);
  EXPECT_EQ(at376, 9999.0);
  for (int offset : {544, 548, 552}) {
    std::int32_t rule;
    std::memcpy(&rule, bytes + offset, 4);
    EXPECT_EQ(rule, -1) << offset;
  }
  // Every remaining byte must be zero, padding included. Moving a field with a nonzero default
  // means changing the offsets here too.
  for (int offset = 0; offset < 1280; ++offset) {
    if ((offset >= 376 && offset < 384) || (offset >= 544 && offset < 556)) continue;
    ASSERT_EQ(bytes[offset], 0) << offset;
  }
}

TEST(Result, TakesCombinationNumberPatternAndForcesFromACombination) {
  SInternalForces f;
  f.iKomb = 17;
  f.iEinw = 3;
  std::memset(f.strPattern, '1', kPatternChars);
  f.strPattern[1] = '0';
  f.No = 1, f.Mo = 2, f.Qo = 3, f.Nu = 4, f.Mu = 5, f.Qu = 6, f.Nf = 7, f.Mf = 8, f.Qf = 9;
  f.MSu = 10, f.QSu = 11, f.MSf = 12, f.QSf = 13;
  SResult r;
  // A utilisation left from an earlier combination must be gone afterwards: taking over new forces
  // also resets the rest of the record, with NBasementMax back at 9999.
  r.utlo = 5.0;
  r.SetFromInternalForces(f);
  EXPECT_EQ(r.iKomb, 17);
  EXPECT_EQ(std::strlen(r.strPattern), 64u);
  EXPECT_EQ(r.strPattern[1], '0');
  EXPECT_EQ(r.utlo, 0.0);
  EXPECT_EQ(r.NBasementMax, 9999.0);
  // The forces were numbered 1 to 13 in this same order, so two swapped fields would show up.
  const double got[13] = {r.No, r.Mo, r.Qo, r.Nu, r.Mu, r.Qu, r.Nf, r.Mf, r.Qf, r.MSu, r.QSu, r.MSf, r.QSf};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(got[i], i + 1.0);
  // Index 64 lies one past the last pattern character and reads as '0'.
  EXPECT_EQ(f.PatternAt(64), '0');
  EXPECT_EQ(f.PatternAt(63), '1');
}

TEST(Records, AdditionalLoadKeptOnlyWithALoadValueOfOneThousandth) {
  SLoadAdditional load{};
  // Here the limit is inclusive, unlike IsNonZero for the internal forces: a magnitude of exactly
  // 0.001 keeps the load, and 0.0009 in two values does not add up to one.
  load.P = 0.0009, load.q1 = -0.0009, load.q2 = 0.0;
  EXPECT_FALSE(HasLoad(load));
  load.q2 = 0.001;
  EXPECT_TRUE(HasLoad(load));
  load.q2 = 0.0, load.q1 = -0.001;
  EXPECT_TRUE(HasLoad(load));
}

}  // namespace
