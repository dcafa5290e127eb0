#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "murvex_fire_tables.h"

using namespace Murvex;

namespace {

constexpr double X = kFireNotCovered;
using Columns = std::array<double, 7>;  // columns 1 to 7
using Na1Columns = std::array<double, 5>;  // columns 1, 3, 4, 5, 6

SMate Unit(int type, int group = 1, int mortar = 0, double rho = 1000.0, double fb = 10.0) {
  SMate m{};
  m.Type = type, m.iFireGrp = group, m.iMrtGrp = mortar, m.dRohdichte = rho, m.dUnitStrength = fb;
  return m;
}

using Table = double (*)(const SMate&, int, int, int, double, double, double, bool*);

// The table's answer for columns 1 to 7.
Columns Read(Table table, const SMate& m, int kind, int variant, double alpha, double L, double t) {
  Columns c{};
  for (int col = 1; col <= 7; ++col) c[col - 1] = table(m, col, kind, variant, alpha, L, t, nullptr);
  return c;
}

// The annex-1 rows cover columns 1, 3, 4, 5 and 6 only.
Columns Na1(const Na1Columns& v) { return {v[0], X, v[1], v[2], v[3], v[4], X}; }

// ---------------------------------------------------------------------------
// Annex-1 table, wall rows: every row at the lower and the upper end of its α
// band; a level a row set does not list reads the next level above it.

struct Na1WallCase {
  int type, kind, variant;
  double alpha;
  Na1Columns v;
};

constexpr Na1WallCase kNa1WallGrid[] = {
    {1, 1, 1, 0.0, {11.5, 11.5, 11.5, 11.5, 17.5}},
    {1, 1, 1, 0.15, {11.5, 11.5, 11.5, 11.5, 17.5}},
    {1, 1, 1, 0.16, {11.5, 11.5, 14, 17.5, 24}},
    {1, 1, 1, 0.42, {11.5, 11.5, 14, 17.5, 24}},
    {1, 1, 1, 0.43, {11.5, 11.5, 17.5, 24, 24}},
    {1, 1, 1, 0.7, {11.5, 11.5, 17.5, 24, 24}},
    {1, 1, 2, 0.0, {11.5, 11.5, 11.5, 11.5, 11.5}},
    {1, 1, 2, 0.42, {11.5, 11.5, 11.5, 11.5, 11.5}},
    {1, 1, 2, 0.43, {11.5, 11.5, 11.5, 14, 17.5}},
    {1, 1, 2, 0.7, {11.5, 11.5, 11.5, 14, 17.5}},
    {1, 0, 1, 0.0, {11.5, 11.5, 17.5, 24, 24}},
    {1, 0, 1, 0.15, {11.5, 11.5, 17.5, 24, 24}},
    {1, 0, 1, 0.16, {11.5, 11.5, 17.5, 24, 30}},
    {1, 0, 1, 0.42, {11.5, 11.5, 17.5, 24, 30}},
    {1, 0, 1, 0.43, {11.5, 11.5, 24, 36.5, 49}},
    {1, 0, 1, 0.7, {11.5, 11.5, 24, 36.5, 49}},
    {1, 0, 2, 0.0, {11.5, 11.5, 11.5, 11.5, 17.5}},
    {1, 0, 2, 0.15, {11.5, 11.5, 11.5, 11.5, 17.5}},
    {1, 0, 2, 0.16, {11.5, 11.5, 11.5, 11.5, 20}},
    {1, 0, 2, 0.42, {11.5, 11.5, 11.5, 11.5, 20}},
    {1, 0, 2, 0.43, {11.5, 11.5, 11.5, 17.5, 24}},
    {1, 0, 2, 0.7, {11.5, 11.5, 11.5, 17.5, 24}},
    {2, 1, 1, 0.0, {11.5, 11.5, 11.5, 11.5, 15}},
    {2, 1, 1, 0.15, {11.5, 11.5, 11.5, 11.5, 15}},
    {2, 1, 1, 0.16, {11.5, 11.5, 11.5, 14, 17.5}},
    {2, 1, 1, 0.42, {11.5, 11.5, 11.5, 14, 17.5}},
    {2, 1, 1, 0.43, {11.5, 11.5, 11.5, 15, 20}},
    {2, 1, 1, 0.7, {11.5, 11.5, 11.5, 15, 20}},
    {2, 1, 2, 0.0, {11.5, 11.5, 11.5, 11.5, 14}},
    {2, 1, 2, 0.42, {11.5, 11.5, 11.5, 11.5, 14}},
    {2, 1, 2, 0.43, {11.5, 11.5, 11.5, 14, 17.5}},
    {2, 1, 2, 0.7, {11.5, 11.5, 11.5, 14, 17.5}},
    {2, 0, 1, 0.0, {11.5, 11.5, 11.5, 14, 15}},
    {2, 0, 1, 0.15, {11.5, 11.5, 11.5, 14, 15}},
    {2, 0, 1, 0.16, {11.5, 11.5, 14, 15, 15}},
    {2, 0, 1, 0.42, {11.5, 11.5, 14, 15, 15}},
    {2, 0, 1, 0.43, {11.5, 11.5, 14, 15, 17.5}},
    {2, 0, 1, 0.7, {11.5, 11.5, 14, 15, 17.5}},
    {2, 0, 2, 0.0, {11.5, 11.5, 11.5, 11.5, 14}},
    {2, 0, 2, 0.42, {11.5, 11.5, 11.5, 11.5, 14}},
    {2, 0, 2, 0.43, {11.5, 11.5, 11.5, 15, 15}},
    {2, 0, 2, 0.7, {11.5, 11.5, 11.5, 15, 15}},
    {3, 1, 1, 0.0, {11.5, 11.5, 11.5, 14, 14}},
    {3, 1, 1, 0.15, {11.5, 11.5, 11.5, 14, 14}},
    {3, 1, 1, 0.16, {14, 14, 17.5, 17.5, 19}},
    {3, 1, 1, 0.42, {14, 14, 17.5, 17.5, 19}},
    {3, 1, 1, 0.43, {17.5, 17.5, 17.5, 19, 24}},
    {3, 1, 1, 0.7, {17.5, 17.5, 17.5, 19, 24}},
    {3, 1, 2, 0.0, {11.5, 11.5, 11.5, 11.5, 11.5}},
    {3, 1, 2, 0.15, {11.5, 11.5, 11.5, 11.5, 11.5}},
    {3, 1, 2, 0.16, {11.5, 11.5, 11.5, 14, 17.5}},
    {3, 1, 2, 0.42, {11.5, 11.5, 11.5, 14, 17.5}},
    {3, 1, 2, 0.43, {14, 14, 14, 17.5, 19}},
    {3, 1, 2, 0.7, {14, 14, 14, 17.5, 19}},
    {3, 0, 1, 0.0, {11.5, 14, 14, 14, 17.5}},
    {3, 0, 1, 0.15, {11.5, 14, 14, 14, 17.5}},
    {3, 0, 1, 0.16, {14, 17.5, 19, 24, 24}},
    {3, 0, 1, 0.42, {14, 17.5, 19, 24, 24}},
    {3, 0, 1, 0.43, {17.5, 17.5, 24, 30, 30}},
    {3, 0, 1, 0.7, {17.5, 17.5, 24, 30, 30}},
    {3, 0, 2, 0.0, {11.5, 11.5, 11.5, 11.5, 11.5}},
    {3, 0, 2, 0.15, {11.5, 11.5, 11.5, 11.5, 11.5}},
    {3, 0, 2, 0.16, {11.5, 14, 17.5, 19, 24}},
    {3, 0, 2, 0.42, {11.5, 14, 17.5, 19, 24}},
    {3, 0, 2, 0.43, {14, 17.5, 17.5, 24, 24}},
    {3, 0, 2, 0.7, {14, 17.5, 17.5, 24, 24}},
    {4, 1, 1, 0.0, {11.5, 11.5, 11.5, 11.5, 15}},
    {4, 1, 1, 0.15, {11.5, 11.5, 11.5, 11.5, 15}},
    {4, 1, 1, 0.16, {11.5, 11.5, 15, 15, 17.5}},
    {4, 1, 1, 0.42, {11.5, 11.5, 15, 15, 17.5}},
    {4, 1, 1, 0.43, {11.5, 15, 17.5, 17.5, 20}},
    {4, 1, 1, 0.7, {11.5, 15, 17.5, 17.5, 20}},
    {4, 1, 2, 0.0, {11.5, 11.5, 11.5, 11.5, 11.5}},
    {4, 1, 2, 0.15, {11.5, 11.5, 11.5, 11.5, 11.5}},
    {4, 1, 2, 0.16, {11.5, 11.5, 11.5, 15, 17.5}},
    {4, 1, 2, 0.42, {11.5, 11.5, 11.5, 15, 17.5}},
    {4, 1, 2, 0.43, {11.5, 11.5, 15, 17.5, 20}},
    {4, 1, 2, 0.7, {11.5, 11.5, 15, 17.5, 20}},
    {4, 0, 1, 0.0, {11.5, 15, 15, 15, 17.5}},
    {4, 0, 1, 0.15, {11.5, 15, 15, 15, 17.5}},
    {4, 0, 1, 0.16, {17.5, 17.5, 24, 30, 30}},
    {4, 0, 1, 0.7, {17.5, 17.5, 24, 30, 30}},
    {4, 0, 2, 0.0, {11.5, 11.5, 11.5, 11.5, 11.5}},
    {4, 0, 2, 0.15, {11.5, 11.5, 11.5, 11.5, 11.5}},
    {4, 0, 2, 0.16, {15, 15, 17.5, 24, 24}},
    {4, 0, 2, 0.7, {15, 15, 17.5, 24, 24}},
};

TEST(FireTablesNa1, WallRowsByBand) {
  for (const Na1WallCase& c : kNa1WallGrid) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " kind " << c.kind << " variant " << c.variant
                                    << " alpha " << c.alpha);
    EXPECT_EQ(Read(GetMinDickeNA1, Unit(c.type), c.kind, c.variant, c.alpha, 2.0, 0.24), Na1(c.v));
  }
}

// Pillar rows (minimum lengths): every band at its lower and upper thickness,
// each row at the ends of its α band, for any variant.

struct Na1PillarCase {
  int type;
  bool thinBedGroup3;  // calcium silicate of unit group 3 in thin-bed mortar
  double t, alpha;
  Na1Columns v;
};

constexpr Na1PillarCase kNa1PillarGrid[] = {
    {1, false, 0.0, 0.0, {61.5, 73.5, 99, X, X}},
    {1, false, 0.1151, 0.42, {61.5, 73.5, 99, X, X}},
    {1, false, 0.0, 0.43, {99, 99, X, X, X}},
    {1, false, 0.1151, 0.7, {99, 99, X, X, X}},
    {1, false, 0.1152, 0.0, {49, 61.5, 73, 99, X}},
    {1, false, 0.1751, 0.42, {49, 61.5, 73, 99, X}},
    {1, false, 0.1152, 0.43, {61.5, 73, 99, X, X}},
    {1, false, 0.1751, 0.7, {61.5, 73, 99, X, X}},
    {1, false, 0.1752, 0.0, {20, 24, 30, 36.5, 49}},
    {1, false, 0.2401, 0.42, {20, 24, 30, 36.5, 49}},
    {1, false, 0.1752, 0.43, {36.5, 49, 61.5, X, X}},
    {1, false, 0.2401, 0.7, {36.5, 49, 61.5, X, X}},
    {1, false, 0.2402, 0.0, {20, 20, 24, 36.5, 49}},
    {1, false, 0.3001, 0.42, {20, 20, 24, 36.5, 49}},
    {1, false, 0.2402, 0.43, {30, 36.5, 49, X, X}},
    {1, false, 0.3001, 0.7, {30, 36.5, 49, X, X}},
    {2, false, 0.0, 0.0, {36.5, 49, 73, X, X}},
    {2, false, 0.1151, 0.95, {36.5, 49, 73, X, X}},
    {2, false, 0.1152, 0.0, {30, 30, 30, 49, X}},
    {2, false, 0.1501, 0.95, {30, 30, 30, 49, X}},
    {2, false, 0.1502, 0.0, {24, 24, 30, 30, 49}},
    {2, false, 0.1751, 0.95, {24, 24, 30, 30, 49}},
    {2, false, 0.1752, 0.0, {17.5, 17.5, 24, 24, 36.5}},
    {2, false, 0.2401, 0.95, {17.5, 17.5, 24, 24, 36.5}},
    {2, true, 0.0, 0.0, {36.5, 49, 73, X, X}},
    {2, true, 0.1151, 0.95, {36.5, 49, 73, X, X}},
    {2, true, 0.1152, 0.0, {89.7, 89.7, X, X, X}},
    {2, true, 0.1501, 0.95, {89.7, 89.7, X, X, X}},
    {2, true, 0.1502, 0.0, {61.5, 73, 89.7, X, X}},
    {2, true, 0.1751, 0.95, {61.5, 73, 89.7, X, X}},
    {2, true, 0.1752, 0.0, {36.5, 49, 61.5, 73, 89.7}},
    {2, true, 0.2401, 0.95, {36.5, 49, 61.5, 73, 89.7}},
    {3, false, 0.0, 0.0, {24, 36.5, 49, X, X}},
    {3, false, 0.1751, 0.42, {24, 36.5, 49, X, X}},
    {3, false, 0.0, 0.43, {36.5, 49, X, X, X}},
    {3, false, 0.1751, 0.7, {36.5, 49, X, X, X}},
    {3, false, 0.1752, 0.0, {17.5, 24, 30, 36.5, 49}},
    {3, false, 0.2401, 0.42, {17.5, 24, 30, 36.5, 49}},
    {3, false, 0.1752, 0.43, {24, 30, 36.5, X, X}},
    {3, false, 0.2401, 0.7, {24, 30, 36.5, X, X}},
    {3, false, 0.2402, 0.0, {19, 24, 24, 30, 36.5}},
    {3, false, 0.3651, 0.42, {19, 24, 24, 30, 36.5}},
    {3, false, 0.2402, 0.43, {24, 24, 30, 36.5, 49}},
    {3, false, 0.3651, 0.7, {24, 24, 30, 36.5, 49}},
    {4, false, 0.0, 0.0, {49, 49, X, X, X}},
    {4, false, 0.1751, 0.7, {49, 49, X, X, X}},
    {4, false, 0.1752, 0.0, {36.5, 49, X, X, X}},
    {4, false, 0.2001, 0.7, {36.5, 49, X, X, X}},
    {4, false, 0.2002, 0.0, {30, 36.5, 61.5, 73, 73}},
    {4, false, 0.2401, 0.7, {30, 36.5, 61.5, 73, 73}},
    {4, false, 0.2402, 0.0, {24, 30, 49, 49, 61.5}},
    {4, false, 0.3001, 0.7, {24, 30, 49, 49, 61.5}},
    {4, false, 0.3002, 0.0, {24, 24, 36.5, 49, 61.5}},
    {4, false, 0.3651, 0.7, {24, 24, 36.5, 49, 61.5}},
};

TEST(FireTablesNa1, PillarRowsByBand) {
  const int variants[] = {1, 2, 0, 7};
  int i = 0;
  for (const Na1PillarCase& c : kNa1PillarGrid) {
    const int variant = variants[i++ % 4];
    SCOPED_TRACE(testing::Message() << "type " << c.type << " special " << c.thinBedGroup3 << " t " << c.t
                                    << " alpha " << c.alpha << " variant " << variant);
    const SMate m = c.thinBedGroup3 ? Unit(2, 3, 6) : Unit(c.type, 1, 0);
    EXPECT_EQ(Read(GetMinDickeNA1, m, 0, variant, c.alpha, 0.5, c.t), Na1(c.v));
  }
}

// ---------------------------------------------------------------------------
// Annex-3 table: every row, with densities at the bounds of the entries and
// the mortar groups they take; variant 0 reads the variant-1 row.

struct Na3Case {
  int type, group, mortar;
  double rho, alpha;
  int variant;
  Columns v;
};

constexpr Na3Case kNa3Grid[] = {
    {1, 0, 0, 1200.0, 0.61, 1, {9, X, 9, 10, 10, 17, 17}},
    {1, 0, 6, 2400.0, 5.0, 0, {9, X, 9, 10, 10, 17, 17}},
    {1, 0, 6, 1200.0, 0.61, 2, {9, X, 9, 9, 10, 14, 14}},
    {1, 0, 3, 2400.0, 5.0, 2, {9, X, 9, 9, 10, 14, 14}},
    {1, 0, 3, 1200.0, 0.6, 1, {9, X, 9, 10, 10, 17, 17}},
    {1, 0, 1, 2400.0, 0.0, 0, {9, X, 9, 10, 10, 17, 17}},
    {1, 0, 1, 1200.0, 0.6, 2, {9, X, 9, 9, 10, 10, 14}},
    {1, 0, 0, 2400.0, 0.0, 2, {9, X, 9, 9, 10, 10, 14}},
    {1, 1, 0, 1000.0, 0.61, 1, {10, X, 10, 10, 14, 20, 20}},
    {1, 1, 6, 300.0, 5.0, 0, {10, X, 10, 10, 14, 20, 20}},
    {1, 1, 6, 1000.0, 0.61, 2, {9, X, 10, 10, 10, 17, 17}},
    {1, 1, 3, 300.0, 5.0, 2, {9, X, 10, 10, 10, 17, 17}},
    {1, 1, 3, 1000.0, 0.6, 1, {9, X, 10, 10, 14, 17, 20}},
    {1, 1, 1, 300.0, 0.0, 0, {9, X, 10, 10, 14, 17, 20}},
    {1, 1, 1, 1000.0, 0.6, 2, {9, X, 9, 10, 10, 17, 17}},
    {1, 1, 0, 300.0, 0.0, 2, {9, X, 9, 10, 10, 17, 17}},
    {1, 2, 0, 700.0, 0.61, 1, {10, X, 13, 21.5, 21.5, 24, 24}},
    {1, 2, 6, 2000.0, 5.0, 0, {10, X, 13, 21.5, 21.5, 24, 24}},
    {1, 2, 6, 700.0, 0.61, 2, {10, X, 13, 21.5, 21.5, 21.5, 24}},
    {1, 2, 3, 2000.0, 5.0, 2, {10, X, 13, 21.5, 21.5, 21.5, 24}},
    {1, 2, 3, 700.0, 0.6, 1, {10, X, 13, 21.5, 21.5, 24, 24}},
    {1, 2, 1, 2000.0, 0.0, 0, {10, X, 13, 21.5, 21.5, 24, 24}},
    {1, 2, 1, 700.0, 0.6, 2, {10, X, 13, 21.5, 21.5, 21.5, 24}},
    {1, 2, 0, 2000.0, 0.0, 2, {10, X, 13, 21.5, 21.5, 21.5, 24}},
    {2, 0, 0, 1600.0, 0.61, 1, {9, X, 9, 10, 10, 19, 19}},
    {2, 0, 6, 2200.0, 5.0, 0, {9, X, 9, 10, 10, 19, 19}},
    {2, 0, 6, 1600.0, 0.61, 2, {9, X, 9, 9, 10, 14, 19}},
    {2, 0, 3, 2200.0, 5.0, 2, {9, X, 9, 9, 10, 14, 19}},
    {2, 0, 3, 1600.0, 0.6, 1, {9, X, 9, 10, 10, 17, 19}},
    {2, 0, 1, 2200.0, 0.0, 0, {9, X, 9, 10, 10, 17, 19}},
    {2, 0, 1, 1600.0, 0.6, 2, {9, X, 9, 9, 10, 10, 19}},
    {2, 0, 0, 2200.0, 0.0, 2, {9, X, 9, 9, 10, 10, 19}},
    {2, 1, 0, 1000.0, 0.61, 1, {10, X, 10, 10, 19, 20, 20}},
    {2, 1, 6, 2000.0, 5.0, 0, {10, X, 10, 10, 19, 20, 20}},
    {2, 1, 6, 1000.0, 0.61, 2, {9, X, 10, 10, 10, 17, 17}},
    {2, 1, 3, 2000.0, 5.0, 2, {9, X, 10, 10, 10, 17, 17}},
    {2, 1, 3, 1000.0, 0.6, 1, {9, X, 10, 10, 17, 19, 20}},
    {2, 1, 1, 2000.0, 0.0, 0, {9, X, 10, 10, 17, 19, 20}},
    {2, 1, 1, 1000.0, 0.6, 2, {9, X, 9, 10, 10, 17, 17}},
    {2, 1, 0, 2000.0, 0.0, 2, {9, X, 9, 10, 10, 17, 17}},
    {3, 1, 4, 400.0, 0.61, 1, {9, X, 9, 10, 10, 14, 15}},
    {3, 1, 5, 1700.0, 5.0, 0, {9, X, 9, 10, 10, 14, 15}},
    {3, 1, 5, 400.0, 0.61, 2, {9, X, 9, 9, 9, 10, 10}},
    {3, 1, 4, 1700.0, 5.0, 2, {9, X, 9, 9, 9, 10, 10}},
    {3, 1, 4, 400.0, 0.6, 1, {7, X, 7.5, 9, 9, 10, 10}},
    {3, 1, 5, 1700.0, 0.0, 0, {7, X, 7.5, 9, 9, 10, 10}},
    {3, 1, 5, 400.0, 0.6, 2, {6, X, 6, 7.5, 7.5, 9, 9}},
    {3, 1, 4, 1700.0, 0.0, 2, {6, X, 6, 7.5, 7.5, 9, 9}},
    {3, 2, 4, 240.0, 0.61, 1, {9, X, 10, 10, 10, 14, 15}},
    {3, 2, 5, 1300.0, 5.0, 0, {9, X, 10, 10, 10, 14, 15}},
    {3, 2, 5, 240.0, 0.61, 2, {9, X, 9, 9, 10, 14, 14}},
    {3, 2, 4, 1300.0, 5.0, 2, {9, X, 9, 9, 10, 14, 14}},
    {3, 2, 4, 240.0, 0.6, 1, {7.5, X, 9, 9, 10, 12.5, 14}},
    {3, 2, 5, 1300.0, 0.0, 0, {7.5, X, 9, 9, 10, 12.5, 14}},
    {3, 2, 5, 240.0, 0.6, 2, {7.5, X, 7.5, 7.5, 9, 10, 12.5}},
    {3, 2, 4, 1300.0, 0.0, 2, {7.5, X, 7.5, 7.5, 9, 10, 12.5}},
};

TEST(FireTablesNa3, EveryRow) {
  for (const Na3Case& c : kNa3Grid) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " group " << c.group << " mortar " << c.mortar
                                    << " rho " << c.rho << " alpha " << c.alpha << " variant " << c.variant);
    EXPECT_EQ(Read(GetMinDickeNA3, Unit(c.type, c.group, c.mortar, c.rho), 1, c.variant, c.alpha, 2.0, 0.24),
              c.v);
  }
}

TEST(FireTablesNa1, BandEdgesAndVariants) {
  const SMate clay = Unit(1), aerated = Unit(4);
  // Clay, wall kind 1, variant 1, column 6 across the α bands.
  EXPECT_EQ(GetMinDickeNA1(clay, 6, 1, 1, 0.15, 2.0, 0.24), 17.5);
  EXPECT_EQ(GetMinDickeNA1(clay, 6, 1, 1, 0.16, 2.0, 0.24), 24.0);
  EXPECT_EQ(GetMinDickeNA1(clay, 6, 1, 1, 0.71, 2.0, 0.24), X);
  // Variants: clay takes exactly 1 or 2, autoclaved aerated concrete takes
  // any variant up to 1 as variant 1.
  EXPECT_EQ(GetMinDickeNA1(clay, 6, 1, 0, 0.1, 2.0, 0.24), X);
  EXPECT_EQ(GetMinDickeNA1(clay, 6, 1, 3, 0.1, 2.0, 0.24), X);
  EXPECT_EQ(GetMinDickeNA1(aerated, 6, 1, 0, 0.1, 2.0, 0.24), 15.0);
  EXPECT_EQ(GetMinDickeNA1(aerated, 6, 1, -4, 0.1, 2.0, 0.24), 15.0);
  EXPECT_EQ(GetMinDickeNA1(aerated, 6, 1, 3, 0.1, 2.0, 0.24), X);
  // A wall of kind 1 reads wall rows whatever its length and thickness.
  EXPECT_EQ(GetMinDickeNA1(clay, 1, 1, 1, 0.1, 0.2, 0.9), 11.5);
}

TEST(FireTablesNa1, WallOrPillarByLength) {
  const SMate clay = Unit(1), silicate = Unit(2), lightweight = Unit(3);
  bool pillar = true;
  // Clay from 0.999 m reads the wall rows first and the pillar rows below 1 m
  // when the wall rows give nothing.
  EXPECT_EQ(GetMinDickeNA1(clay, 1, 0, 1, 0.1, 0.9995, 0.1, &pillar), 11.5);
  EXPECT_FALSE(pillar);
  EXPECT_EQ(GetMinDickeNA1(clay, 1, 0, 3, 0.1, 0.9995, 0.1, &pillar), 61.5);
  EXPECT_TRUE(pillar);
  EXPECT_EQ(GetMinDickeNA1(clay, 1, 0, 1, 0.1, 0.999, 0.1), 11.5);
  EXPECT_EQ(GetMinDickeNA1(clay, 1, 0, 1, 0.1, 0.9989, 0.1, &pillar), 61.5);
  EXPECT_TRUE(pillar);
  EXPECT_EQ(GetMinDickeNA1(clay, 1, 0, 3, 0.1, 1.0, 0.1, &pillar), X);  // a wall: no pillar rows
  EXPECT_FALSE(pillar);
  // α above 0.7 gives no wall value, so a short clay wall falls to its pillar
  // rows, which end at 0.7 as well.
  EXPECT_EQ(GetMinDickeNA1(clay, 1, 0, 1, 0.8, 0.9995, 0.1), X);
  // Calcium silicate is a pillar up to 1 m; its pillar rows hold for every α.
  EXPECT_EQ(GetMinDickeNA1(silicate, 1, 0, 3, 0.1, 1.0, 0.14), 30.0);
  EXPECT_EQ(GetMinDickeNA1(silicate, 1, 0, 1, 0.8, 1.0, 0.14), 30.0);
  EXPECT_EQ(GetMinDickeNA1(silicate, 1, 0, 1, 0.1, 1.0, 0.14), 11.5);
  // Lightweight concrete: a pillar just below 1 m, a wall at 1 m.
  EXPECT_EQ(GetMinDickeNA1(lightweight, 1, 0, 1, 0.1, 0.9995, 0.24, &pillar), 17.5);
  EXPECT_TRUE(pillar);
  EXPECT_EQ(GetMinDickeNA1(lightweight, 1, 0, 1, 0.1, 1.0, 0.24, &pillar), 11.5);
  EXPECT_FALSE(pillar);
}

TEST(FireTablesNa1, PillarBands) {
  // Calcium silicate of unit group 3 in thin-bed mortar has pillar rows of
  // its own; any other group or mortar reads the common ones.
  EXPECT_EQ(GetMinDickeNA1(Unit(2, 3, 6), 1, 0, 1, 0.5, 0.5, 0.14), 89.7);
  EXPECT_EQ(GetMinDickeNA1(Unit(2, 3, 0), 1, 0, 1, 0.5, 0.5, 0.14), 30.0);
  EXPECT_EQ(GetMinDickeNA1(Unit(2, 2, 6), 1, 0, 1, 0.5, 0.5, 0.14), 30.0);
  // A thickness above the last band of the unit type is not covered.
  EXPECT_EQ(GetMinDickeNA1(Unit(1), 1, 0, 1, 0.1, 0.5, 0.3002), X);
  EXPECT_EQ(GetMinDickeNA1(Unit(2), 1, 0, 1, 0.1, 0.5, 0.2402), X);
  EXPECT_EQ(GetMinDickeNA1(Unit(3), 1, 0, 1, 0.1, 0.5, 0.3652), X);
  EXPECT_EQ(GetMinDickeNA1(Unit(4), 1, 0, 1, 0.1, 0.5, 0.3652), X);
  EXPECT_EQ(GetMinDickeNA1(Unit(3), 1, 0, 1, 0.71, 0.5, 0.2), X);
}

TEST(FireTablesNa1, WallKindsTwoAndFour) {
  struct Case {
    SMate m;
    int variant;
    double expected;
  };
  const Case cases[] = {
      {Unit(1), 1, 36.5}, {Unit(1), 2, 24.0}, {Unit(1), 3, X},     {Unit(1), 0, X},
      {Unit(2), 1, 20.0}, {Unit(2), 5, 20.0}, {Unit(2, 3, 6), 2, 30.0}, {Unit(2, 3, 0), 2, 20.0},
      {Unit(3), 1, 30.0}, {Unit(3), 3, 24.0}, {Unit(3), 0, 24.0},  {Unit(4), 9, 24.0},
      {Unit(0), 1, X},    {Unit(5), 1, X},
  };
  for (const Case& c : cases)
    for (int kind : {2, 4})
      for (int col : {1, 3, 6}) {
        SCOPED_TRACE(testing::Message() << "type " << c.m.Type << " variant " << c.variant << " kind " << kind);
        // Neither α, L nor t is read.
        EXPECT_EQ(GetMinDickeNA1(c.m, col, kind, c.variant, 0.95, 0.3, 0.5), c.expected);
      }
}

TEST(FireTablesNa1, UncoveredKindsUnitsAndColumns) {
  EXPECT_EQ(GetMinDickeNA1(Unit(1), 1, 3, 1, 0.1, 2.0, 0.24), X);
  EXPECT_EQ(GetMinDickeNA1(Unit(1), 1, -1, 1, 0.1, 2.0, 0.24), X);
  EXPECT_EQ(GetMinDickeNA1(Unit(0), 1, 1, 1, 0.1, 2.0, 0.24), X);
  EXPECT_EQ(GetMinDickeNA1(SMate{}, 1, 0, 1, 0.1, 0.5, 0.1), X);  // a row never set
  // Columns 2 and 7 and any column outside 1 to 7 are never covered, also
  // for the fixed thicknesses of wall kinds 2 and 4.
  for (int col : {2, 7, 0, 8, -1, INT_MIN, INT_MAX})
    for (int kind : {0, 1, 2, 4}) {
      SCOPED_TRACE(testing::Message() << "column " << col << " kind " << kind);
      EXPECT_EQ(GetMinDickeNA1(Unit(1), col, kind, 1, 0.1, 0.5, 0.2), X);
    }
}

// ---------------------------------------------------------------------------

TEST(FireTablesNa3, KeysAndVariants) {
  // The clay entry of unit group 1 takes densities up to 1000 kg/m³.
  EXPECT_EQ(GetMinDickeNA3(Unit(1, 1, 0, 1000.0), 1, 1, 1, 0.5, 2.0, 0.24), 9.0);
  EXPECT_EQ(GetMinDickeNA3(Unit(1, 1, 0, 1001.0), 1, 1, 1, 0.5, 2.0, 0.24), X);
  EXPECT_EQ(GetMinDickeNA3(Unit(1, 0, 0, 1199.0), 1, 1, 1, 0.5, 2.0, 0.24), X);
  EXPECT_EQ(GetMinDickeNA3(Unit(3, 1, 0, 1701.0), 1, 1, 1, 0.5, 2.0, 0.24), X);
  EXPECT_EQ(GetMinDickeNA3(Unit(3, 2, 0, 239.0), 1, 1, 1, 0.5, 2.0, 0.24), X);
  // Clay and calcium silicate need normal or thin-bed mortar; lightweight
  // concrete takes any mortar.
  EXPECT_EQ(GetMinDickeNA3(Unit(1, 0, 4, 1500.0), 1, 1, 1, 0.5, 2.0, 0.24), X);
  EXPECT_EQ(GetMinDickeNA3(Unit(2, 0, 5, 1800.0), 1, 1, 1, 0.5, 2.0, 0.24), X);
  EXPECT_EQ(GetMinDickeNA3(Unit(3, 1, 5, 1000.0), 1, 1, 2, 0.5, 2.0, 0.24), 6.0);
  // Lightweight concrete of unit group 0 and units of other types or groups
  // have no entry.
  EXPECT_EQ(GetMinDickeNA3(Unit(3, 0, 0, 1000.0), 1, 1, 1, 0.5, 2.0, 0.24), X);
  EXPECT_EQ(GetMinDickeNA3(Unit(2, 2, 0, 1800.0), 1, 1, 1, 0.5, 2.0, 0.24), X);
  EXPECT_EQ(GetMinDickeNA3(Unit(4, 1, 0, 500.0), 1, 1, 1, 0.5, 2.0, 0.24), X);
  // Variants other than up to 1 and 2, wall kinds other than 1.
  EXPECT_EQ(GetMinDickeNA3(Unit(1, 0, 0, 1500.0), 1, 1, 3, 0.5, 2.0, 0.24), X);
  for (int kind : {0, 2, 4})
    for (int type : {1, 2, 3}) EXPECT_EQ(GetMinDickeNA3(Unit(type, 1, 0, 1000.0), 1, kind, 1, 0.5, 2.0, 0.24), X);
}

// ---------------------------------------------------------------------------
// Recommended table.

struct EcWallCase {
  int type, kind;
  double L;
  int group, mortar;
  double fb, rho;
  Columns aboveV1, aboveV2, upToV1, upToV2;  // α above 0.6 / up to 0.6, variants 1 and 2
};

constexpr Columns kNone = {X, X, X, X, X, X, X};

// Every entry of clay wall kind 1, a material inside its key each (the first
// in normal and in thin-bed mortar), and the other entries with values.
const EcWallCase kEcWallEntries[] = {
    {1, 1, 2.0, 0, 0, 75, 1000,
     {9, 9, 9, 10, 14, 19, 19}, {9, 9, 9, 9, 14, 14, 19}, {9, 9, 9, 10, 14, 17, 17}, {9, 9, 9, 9, 14, 14, 17}},
    {1, 1, 2.0, 0, 6, 50, 2400,
     {9, 9, 9, 10, 14, 19, 19}, {9, 9, 9, 9, 14, 14, 19}, {9, 9, 9, 10, 14, 17, 17}, {9, 9, 9, 9, 14, 14, 17}},
    {1, 1, 2.0, 1, 3, 5, 800,
     {10, 10, 10, 17, 17, 19, 21}, {9, 9, 9, 9, 14, 17, 19}, {10, 10, 10, 14, 17, 17, 20}, {9, 9, 9, 9, 14, 17, 19}},
    {1, 1, 2.0, 1, 6, 25, 500,
     {10, 20, 20, 20, 36.5, 36.5, 37}, {10, 17, 17, 17, 30, 30, 37},
     {10, 17, 17, 20, 36.5, 36.5, 37}, {10, 14, 14, 17, 30, 30, 37}},
    {1, 1, 2.0, 2, 0, 75, 2200,
     {10, 10, 10, 17, 24, 24, 24}, {10, 10, 10, 14, 14, 24, 24}, {10, 10, 10, 14, 24, 24, 24}, {9, 9, 10, 14, 14, 19, 19}},
    {1, 1, 2.0, 2, 4, 25, 750,
     kNone, {10, 10, 17, 24, 30, 36.5, X}, kNone, {10, 10, 14, 17, 30, 30, 30}},
    {1, 1, 2.0, 2, 5, 10, 600,
     kNone, {10, 17, 17, 24, 30, 36.5, X}, kNone, {10, 14, 14, 17, 30, 30, X}},
    {1, 1, 2.0, 3, 4, 35, 1200,
     kNone, {10, 20, 24, 30, 36.5, 42.5, X},
     {36.5, 36.5, 36.5, 36.5, 36.5, 36.5, 36.5}, {36.5, 36.5, 36.5, 36.5, 36.5, 36.5, 36.5}},
    {1, 1, 2.0, 5, 6, 10, 500,
     {10, 10, 10, 17, 24, 24, 24}, {10, 10, 10, 10, 14, 19, 19}, {10, 10, 10, 14, 17, 24, 24}, {10, 10, 10, 14, 14, 19, 19}},
    {1, 1, 2.0, 4, 5, 5, 500,
     kNone, {24, 24, 24, 30, 36.5, 42.5, X}, kNone, {24, 24, 24, 24, 30, 36.5, X}},
    // Clay, wall kind 0, a wall of unit group 0.
    {1, 0, 1.0, 0, 2, 30, 1500,
     {10, 10, 10, 24, 36.5, 49, X}, {10, 10, 10, 10, 17, 24, X}, {10, 10, 10, 17, 24, 30, X}, {10, 10, 10, 10, 10, 20, X}},
    // Calcium silicate, wall kind 0, walls of unit group 0 in normal and in
    // thin-bed mortar.
    {2, 0, 3.0, 0, 1, 15, 1700,
     {10, 10, 10, 14, 20, 24, X}, {10, 10, 10, 10, 17, 19, X}, {10, 10, 10, 14, 17, 20, X}, {10, 10, 10, 10, 17, 17, X}},
    {2, 0, 3.0, 0, 6, 75, 2400,
     {10, 10, 10, 14, 20, 24, X}, {10, 10, 10, 10, 17, 19, X}, {10, 10, 10, 14, 17, 20, X}, {10, 10, 10, 10, 17, 17, X}},
    // Lightweight concrete, wall kind 1, unit group 1, any mortar.
    {3, 1, 2.0, 1, 4, 2, 1600,
     {17, 17, 17, 17, 19, 24, 30}, {14, 14, 14, 14, 17, 19, 24}, {14, 14, 14, 17, 17, 19, 24}, {10, 10, 10, 10, 14, 17, 19}},
};

TEST(FireTablesEc, WallEntries) {
  for (const EcWallCase& c : kEcWallEntries) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " kind " << c.kind << " group " << c.group << " mortar "
                                    << c.mortar << " fb " << c.fb << " rho " << c.rho);
    const SMate m = Unit(c.type, c.group, c.mortar, c.rho, c.fb);
    // α has no upper bound; any variant up to 1 reads the variant-1 row.
    EXPECT_EQ(Read(GetMinDickeEC, m, c.kind, 1, 0.61, c.L, 0.24), c.aboveV1);
    EXPECT_EQ(Read(GetMinDickeEC, m, c.kind, 0, 3.0, c.L, 0.24), c.aboveV1);
    EXPECT_EQ(Read(GetMinDickeEC, m, c.kind, 2, 0.61, c.L, 0.24), c.aboveV2);
    EXPECT_EQ(Read(GetMinDickeEC, m, c.kind, 1, 0.6, c.L, 0.24), c.upToV1);
    EXPECT_EQ(Read(GetMinDickeEC, m, c.kind, -1, -0.5, c.L, 0.24), c.upToV1);
    EXPECT_EQ(Read(GetMinDickeEC, m, c.kind, 2, 0.0, c.L, 0.24), c.upToV2);
    EXPECT_EQ(Read(GetMinDickeEC, m, c.kind, 3, 0.3, c.L, 0.24), kNone);
  }
}

TEST(FireTablesEc, ClayPillarBands) {
  const SMate m = Unit(1, 1, 0, 800.0, 75.0);
  struct Band {
    double t;
    Columns v1, v2;
  };
  const Band bands[] = {
      {0.10, {60, 73, 73, 99, X, X, X}, {36.5, 49, 49, 60, 73, X, X}},
      {0.17, {49, 60, 60, 73, 99, X, X}, {24, 24, 24, 24, 30, X, X}},
      {0.24, {20, 24, 24, 30, 36.5, 49, X}, {17, 17, 17, 17, 24, 30, X}},
      {0.30, {20, 20, 20, 24, 36.5, 49, X}, {17, 17, 17, 17, 17, 24, X}},
  };
  double lower = 0.0;
  for (const Band& b : bands) {
    SCOPED_TRACE(testing::Message() << "band up to " << b.t);
    for (double t : {lower, b.t}) {
      EXPECT_EQ(Read(GetMinDickeEC, m, 0, 1, 0.6, 0.99, t), b.v1);
      EXPECT_EQ(Read(GetMinDickeEC, m, 0, 0, 0.2, 0.5, t), b.v1);
      EXPECT_EQ(Read(GetMinDickeEC, m, 0, 2, 0.0, 0.5, t), b.v2);
      EXPECT_EQ(Read(GetMinDickeEC, m, 0, 3, 0.0, 0.5, t), kNone);
    }
    lower = b.t + 0.001;
  }
  bool pillar = false;
  EXPECT_EQ(GetMinDickeEC(m, 1, 0, 1, 0.5, 0.5, 0.31, &pillar), X);  // thicker than the last band
  EXPECT_TRUE(pillar);
  EXPECT_EQ(GetMinDickeEC(m, 1, 0, 1, 0.5, 0.5, 0.1, &pillar), 60.0);
  EXPECT_TRUE(pillar);
  // The same unit as a wall of 1 m or a wall of kind 1 is no pillar.
  GetMinDickeEC(m, 1, 0, 1, 0.5, 1.0, 0.1, &pillar);
  EXPECT_FALSE(pillar);
  EXPECT_EQ(GetMinDickeEC(m, 1, 1, 1, 0.5, 0.5, 0.1, &pillar), 10.0);
  EXPECT_FALSE(pillar);
  // Unit group 0 and 4 pillars are not covered.
  EXPECT_EQ(GetMinDickeEC(Unit(1, 0, 0, 1500.0, 20.0), 1, 0, 1, 0.5, 0.5, 0.2), X);
  EXPECT_EQ(GetMinDickeEC(Unit(1, 4, 0, 1000.0, 20.0), 1, 0, 1, 0.5, 0.5, 0.2), X);
}

TEST(FireTablesEc, WalkOrderAndKeyBounds) {
  // Unit group 2, fb 10, ρ 600: only the third group-2 entry holds; it has
  // no variant-1 row and the walk runs out.
  EXPECT_EQ(GetMinDickeEC(Unit(1, 2, 0, 600.0, 10.0), 1, 1, 1, 0.7, 2.0, 0.24), X);
  EXPECT_EQ(GetMinDickeEC(Unit(1, 2, 0, 600.0, 10.0), 2, 1, 2, 0.7, 2.0, 0.24), 17.0);
  // ρ 750 is held by the second and the third group-2 entry: the second answers.
  EXPECT_EQ(GetMinDickeEC(Unit(1, 2, 0, 750.0, 10.0), 2, 1, 2, 0.7, 2.0, 0.24), 10.0);
  EXPECT_EQ(GetMinDickeEC(Unit(1, 2, 0, 750.0, 10.0), 2, 1, 1, 0.7, 2.0, 0.24), X);
  // ρ 800 belongs to the first group-2 entry (bounds included).
  EXPECT_EQ(GetMinDickeEC(Unit(1, 2, 0, 800.0, 10.0), 7, 1, 1, 0.7, 2.0, 0.24), 24.0);
  // Unit group 0: thin-bed mortar ends at fb 50, lightweight mortar has no entry.
  EXPECT_EQ(GetMinDickeEC(Unit(1, 0, 6, 1500.0, 60.0), 1, 1, 1, 0.7, 2.0, 0.24), X);
  EXPECT_EQ(GetMinDickeEC(Unit(1, 0, 0, 1500.0, 60.0), 1, 1, 1, 0.7, 2.0, 0.24), 9.0);
  EXPECT_EQ(GetMinDickeEC(Unit(1, 0, 4, 1500.0, 20.0), 1, 1, 1, 0.7, 2.0, 0.24), X);
  // Outside the fb and ρ bounds of every entry of the unit group.
  EXPECT_EQ(GetMinDickeEC(Unit(1, 1, 0, 2401.0, 20.0), 1, 1, 1, 0.7, 2.0, 0.24), X);
  EXPECT_EQ(GetMinDickeEC(Unit(1, 1, 0, 1000.0, 4.9), 1, 1, 1, 0.7, 2.0, 0.24), X);
  EXPECT_EQ(GetMinDickeEC(Unit(1, 5, 0, 1000.0, 9.9), 1, 1, 1, 0.7, 2.0, 0.24), X);
  EXPECT_EQ(GetMinDickeEC(Unit(3, 1, 0, 1000.0, 15.1), 1, 1, 1, 0.7, 2.0, 0.24), X);
  // Calcium silicate of unit group 0 in kind 0 walls starts at fb 15.
  EXPECT_EQ(GetMinDickeEC(Unit(2, 0, 0, 2000.0, 14.9), 1, 0, 1, 0.7, 2.0, 0.24), X);
}

TEST(FireTablesEc, UnsourcedEntriesAreNotCovered) {
  // Entries whose values are not yet sourced answer kFireNotCovered.
  EXPECT_EQ(GetMinDickeEC(Unit(1, 1, 0, 1000.0, 20.0), 1, 2, 1, 0.5, 2.0, 0.24), X);       // clay kind 2
  EXPECT_EQ(GetMinDickeEC(Unit(1, 1, 0, 1000.0, 20.0), 1, 0, 1, 0.5, 2.0, 0.24), X);       // clay kind 0 wall
  EXPECT_EQ(GetMinDickeEC(Unit(1, 1, 0, 1000.0, 20.0), 1, 0, 1, 0.7, 0.5, 0.1), X);        // pillar, α above 0.6
  EXPECT_EQ(GetMinDickeEC(Unit(2, 1, 0, 2000.0, 20.0), 1, 1, 1, 0.5, 2.0, 0.24), X);       // calcium silicate kind 1
  EXPECT_EQ(GetMinDickeEC(Unit(2, 1, 0, 2000.0, 20.0), 1, 0, 1, 0.5, 0.5, 0.24), X);       // calcium silicate pillar
  EXPECT_EQ(GetMinDickeEC(Unit(3, 2, 0, 1000.0, 5.0), 1, 1, 1, 0.5, 2.0, 0.24), X);        // lightweight group 2
  EXPECT_EQ(GetMinDickeEC(Unit(4, 1, 0, 400.0, 3.0), 1, 1, 1, 0.5, 2.0, 0.24), X);         // aerated kind 1
  EXPECT_EQ(GetMinDickeEC(Unit(4, 1, 0, 400.0, 3.0), 1, 0, 1, 0.5, 2.0, 0.24), X);         // aerated kind 0 wall
  EXPECT_EQ(GetMinDickeEC(Unit(4, 2, 0, 600.0, 5.0), 1, 2, 1, 0.5, 2.0, 0.24), X);         // aerated kind 2
  // Unit types and wall kinds without a section, and a row never set.
  EXPECT_EQ(GetMinDickeEC(Unit(0, 0, 0, 1500.0, 20.0), 1, 1, 1, 0.5, 2.0, 0.24), X);
  EXPECT_EQ(GetMinDickeEC(Unit(5, 0, 0, 1500.0, 20.0), 1, 1, 1, 0.5, 2.0, 0.24), X);
  EXPECT_EQ(GetMinDickeEC(Unit(1, 0, 0, 1500.0, 20.0), 1, 4, 1, 0.5, 2.0, 0.24), X);
  EXPECT_EQ(GetMinDickeEC(SMate{}, 1, 1, 1, 0.5, 2.0, 0.24), X);
}

// ---------------------------------------------------------------------------
// All three tables.

TEST(FireTables, ColumnOutsideOneToSevenIsNotCovered) {
  const SMate clay = Unit(1, 0, 0, 1500.0, 20.0);  // covered by all three in columns 1 to 7
  for (Table table : {GetMinDickeNA1, GetMinDickeNA3, GetMinDickeEC}) {
    EXPECT_LT(table(clay, 1, 1, 1, 0.1, 2.0, 0.24, nullptr), X);
    for (int col : {0, 8, -1, 100, INT_MIN, INT_MAX}) EXPECT_EQ(table(clay, col, 1, 1, 0.1, 2.0, 0.24, nullptr), X);
  }
}

TEST(FireTables, NumbersNotFiniteAreNotCovered) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const SMate clay = Unit(1, 0, 0, 1500.0, 20.0);
  for (Table table : {GetMinDickeNA1, GetMinDickeNA3, GetMinDickeEC})
    for (double bad : {nan, inf, -inf}) {
      EXPECT_EQ(table(clay, 1, 1, 1, bad, 2.0, 0.24, nullptr), X);
      EXPECT_EQ(table(clay, 1, 1, 1, 0.1, bad, 0.24, nullptr), X);
      EXPECT_EQ(table(clay, 1, 1, 1, 0.1, 2.0, bad, nullptr), X);
    }
  // A pillar of NaN thickness in a band-keyed table.
  EXPECT_EQ(GetMinDickeNA1(clay, 1, 0, 1, 0.1, 0.5, nan), X);
  // Material values that are not finite fail the keys of the recommended table.
  EXPECT_EQ(GetMinDickeEC(Unit(1, 0, 0, nan, 20.0), 1, 1, 1, 0.1, 2.0, 0.24), X);
  EXPECT_EQ(GetMinDickeEC(Unit(1, 0, 0, 1500.0, nan), 1, 1, 1, 0.1, 2.0, 0.24), X);
  EXPECT_EQ(GetMinDickeNA3(Unit(1, 0, 0, nan), 1, 1, 1, 0.1, 2.0, 0.24), X);
}

TEST(FireTables, ChooserByAnnexCode) {
  // Clay of unit group 1, ρ 900 kg/m³, wall kind 1, variant 1, α 0.5,
  // column 4: each table answers with its own value.
  const SMate clay = Unit(1, 1, 0, 900.0, 20.0);
  EXPECT_EQ(TestFireProtectionTables(1, clay, 4, 1, 1, 0.5, 2.0, 0.24), 17.5);
  EXPECT_EQ(TestFireProtectionTables(3, clay, 4, 1, 1, 0.5, 2.0, 0.24), 10.0);
  for (int annex : {0, 2, 4, 7, -1, 99}) EXPECT_EQ(TestFireProtectionTables(annex, clay, 4, 1, 1, 0.5, 2.0, 0.24), 14.0);
  // The pillar flag passes through.
  bool pillar = false;
  EXPECT_EQ(TestFireProtectionTables(1, Unit(1), 1, 0, 1, 0.1, 0.5, 0.1, &pillar), 61.5);
  EXPECT_TRUE(pillar);
  EXPECT_EQ(TestFireProtectionTables(3, Unit(1), 1, 0, 1, 0.1, 0.5, 0.1, &pillar), X);
  EXPECT_FALSE(pillar);
}

}  // namespace
