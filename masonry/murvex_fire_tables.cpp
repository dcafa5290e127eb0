#include "murvex_fire_tables.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

namespace Murvex {

namespace {

constexpr double X = kFireNotCovered;
constexpr double kAny = std::numeric_limits<double>::infinity();

// Calcium-silicate units of unit group 3 laid in thin-bed mortar have values
// of their own in the annex-1 table.
bool IsThinBedGroup3CalciumSilicate(const SMate& m) { return m.Type == 2 && m.iFireGrp == 3 && m.iMrtGrp == 6; }

void MarkPillar(bool* bPillar, bool value) {
  if (bPillar) *bPillar = value;
}

// ---------------------------------------------------------------------------
// Annex-1 table.  Its rows hold the columns 1, 3, 4, 5 and 6 only.

std::optional<int> Na1Cell(int iColumn) {
  switch (iColumn) {
    case 1: return 0;
    case 3: return 1;
    case 4: return 2;
    case 5: return 3;
    case 6: return 4;
    default: return std::nullopt;
  }
}

using Na1Values = std::array<double, 5>;

// Rows of one unit type, kind and variant stand in rising α order: the first
// row whose bound α does not exceed answers, so a level a row set does not
// list takes the values of the next level listed above it.
struct Na1WallRow {
  int type;
  int kind;
  int variant;
  double alphaMax;
  Na1Values v;
};

constexpr Na1WallRow kNa1Walls[] = {
    {1, 1, 1, 0.15, {11.5, 11.5, 11.5, 11.5, 17.5}},
    {1, 1, 1, 0.42, {11.5, 11.5, 14, 17.5, 24}},
    {1, 1, 1, 0.7, {11.5, 11.5, 17.5, 24, 24}},
    {1, 1, 2, 0.42, {11.5, 11.5, 11.5, 11.5, 11.5}},
    {1, 1, 2, 0.7, {11.5, 11.5, 11.5, 14, 17.5}},
    {1, 0, 1, 0.15, {11.5, 11.5, 17.5, 24, 24}},
    {1, 0, 1, 0.42, {11.5, 11.5, 17.5, 24, 30}},
    {1, 0, 1, 0.7, {11.5, 11.5, 24, 36.5, 49}},
    {1, 0, 2, 0.15, {11.5, 11.5, 11.5, 11.5, 17.5}},
    {1, 0, 2, 0.42, {11.5, 11.5, 11.5, 11.5, 20}},
    {1, 0, 2, 0.7, {11.5, 11.5, 11.5, 17.5, 24}},
    {2, 1, 1, 0.15, {11.5, 11.5, 11.5, 11.5, 15}},
    {2, 1, 1, 0.42, {11.5, 11.5, 11.5, 14, 17.5}},
    {2, 1, 1, 0.7, {11.5, 11.5, 11.5, 15, 20}},
    {2, 1, 2, 0.42, {11.5, 11.5, 11.5, 11.5, 14}},
    {2, 1, 2, 0.7, {11.5, 11.5, 11.5, 14, 17.5}},
    {2, 0, 1, 0.15, {11.5, 11.5, 11.5, 14, 15}},
    {2, 0, 1, 0.42, {11.5, 11.5, 14, 15, 15}},
    {2, 0, 1, 0.7, {11.5, 11.5, 14, 15, 17.5}},
    {2, 0, 2, 0.42, {11.5, 11.5, 11.5, 11.5, 14}},
    {2, 0, 2, 0.7, {11.5, 11.5, 11.5, 15, 15}},
    {3, 1, 1, 0.15, {11.5, 11.5, 11.5, 14, 14}},
    {3, 1, 1, 0.42, {14, 14, 17.5, 17.5, 19}},
    {3, 1, 1, 0.7, {17.5, 17.5, 17.5, 19, 24}},
    {3, 1, 2, 0.15, {11.5, 11.5, 11.5, 11.5, 11.5}},
    {3, 1, 2, 0.42, {11.5, 11.5, 11.5, 14, 17.5}},
    {3, 1, 2, 0.7, {14, 14, 14, 17.5, 19}},
    {3, 0, 1, 0.15, {11.5, 14, 14, 14, 17.5}},
    {3, 0, 1, 0.42, {14, 17.5, 19, 24, 24}},
    {3, 0, 1, 0.7, {17.5, 17.5, 24, 30, 30}},
    {3, 0, 2, 0.15, {11.5, 11.5, 11.5, 11.5, 11.5}},
    {3, 0, 2, 0.42, {11.5, 14, 17.5, 19, 24}},
    {3, 0, 2, 0.7, {14, 17.5, 17.5, 24, 24}},
    {4, 1, 1, 0.15, {11.5, 11.5, 11.5, 11.5, 15}},
    {4, 1, 1, 0.42, {11.5, 11.5, 15, 15, 17.5}},
    {4, 1, 1, 0.7, {11.5, 15, 17.5, 17.5, 20}},
    {4, 1, 2, 0.15, {11.5, 11.5, 11.5, 11.5, 11.5}},
    {4, 1, 2, 0.42, {11.5, 11.5, 11.5, 15, 17.5}},
    {4, 1, 2, 0.7, {11.5, 11.5, 15, 17.5, 20}},
    {4, 0, 1, 0.15, {11.5, 15, 15, 15, 17.5}},
    {4, 0, 1, 0.7, {17.5, 17.5, 24, 30, 30}},
    {4, 0, 2, 0.15, {11.5, 11.5, 11.5, 11.5, 11.5}},
    {4, 0, 2, 0.7, {15, 15, 17.5, 24, 24}},
};

// Minimum lengths of pillars, for every variant.  The rows of one thickness
// band stand together in rising α order; kAny as α bound holds for every α.
struct Na1PillarRow {
  int type;
  bool thinBedGroup3;
  double tMax;  // m
  double alphaMax;
  Na1Values v;
};

constexpr Na1PillarRow kNa1Pillars[] = {
    {1, false, 0.1151, 0.42, {61.5, 73.5, 99, X, X}},
    {1, false, 0.1151, 0.7, {99, 99, X, X, X}},
    {1, false, 0.1751, 0.42, {49, 61.5, 73, 99, X}},
    {1, false, 0.1751, 0.7, {61.5, 73, 99, X, X}},
    {1, false, 0.2401, 0.42, {20, 24, 30, 36.5, 49}},
    {1, false, 0.2401, 0.7, {36.5, 49, 61.5, X, X}},
    {1, false, 0.3001, 0.42, {20, 20, 24, 36.5, 49}},
    {1, false, 0.3001, 0.7, {30, 36.5, 49, X, X}},
    {2, false, 0.1151, kAny, {36.5, 49, 73, X, X}},
    {2, false, 0.1501, kAny, {30, 30, 30, 49, X}},
    {2, false, 0.1751, kAny, {24, 24, 30, 30, 49}},
    {2, false, 0.2401, kAny, {17.5, 17.5, 24, 24, 36.5}},
    {2, true, 0.1151, kAny, {36.5, 49, 73, X, X}},
    {2, true, 0.1501, kAny, {89.7, 89.7, X, X, X}},
    {2, true, 0.1751, kAny, {61.5, 73, 89.7, X, X}},
    {2, true, 0.2401, kAny, {36.5, 49, 61.5, 73, 89.7}},
    {3, false, 0.1751, 0.42, {24, 36.5, 49, X, X}},
    {3, false, 0.1751, 0.7, {36.5, 49, X, X, X}},
    {3, false, 0.2401, 0.42, {17.5, 24, 30, 36.5, 49}},
    {3, false, 0.2401, 0.7, {24, 30, 36.5, X, X}},
    {3, false, 0.3651, 0.42, {19, 24, 24, 30, 36.5}},
    {3, false, 0.3651, 0.7, {24, 24, 30, 36.5, 49}},
    {4, false, 0.1751, 0.7, {49, 49, X, X, X}},
    {4, false, 0.2001, 0.7, {36.5, 49, X, X, X}},
    {4, false, 0.2401, 0.7, {30, 36.5, 61.5, 73, 73}},
    {4, false, 0.3001, 0.7, {24, 30, 49, 49, 61.5}},
    {4, false, 0.3651, 0.7, {24, 24, 36.5, 49, 61.5}},
};

// Wall kinds 2 and 4: one thickness per unit type and variant, whatever the
// column, α, L and t.
struct Na1FireWall {
  int type;
  bool thinBedGroup3;
  double variant1;
  double variant2;
  double otherVariant;
};

constexpr Na1FireWall kNa1FireWalls[] = {
    {1, false, 36.5, 24, X}, {2, false, 20, 20, 20}, {2, true, 30, 30, 30},
    {3, false, 30, 24, 24},  {4, false, 24, 24, 24},
};

std::optional<double> Na1Wall(const SMate& m, int kind, int variant, double alpha, int cell) {
  // Autoclaved aerated concrete takes any variant up to 1 as variant 1.
  if (m.Type == 4 && variant <= 1) variant = 1;
  for (const Na1WallRow& r : kNa1Walls)
    if (r.type == m.Type && r.kind == kind && r.variant == variant && alpha <= r.alphaMax) return r.v[cell];
  return std::nullopt;
}

// The first thickness band whose bound t does not exceed chooses the rows;
// an α above every row of that band, or a t above every band, is not covered.
double Na1Pillar(const SMate& m, double alpha, double t, int cell) {
  const bool special = IsThinBedGroup3CalciumSilicate(m);
  const std::span<const Na1PillarRow> rows(kNa1Pillars);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Na1PillarRow& band = rows[i];
    if (band.type != m.Type || band.thinBedGroup3 != special || !(t <= band.tMax)) continue;
    for (std::size_t j = i; j < rows.size() && rows[j].type == band.type &&
                            rows[j].thinBedGroup3 == special && rows[j].tMax == band.tMax;
         ++j)
      if (alpha <= rows[j].alphaMax) return rows[j].v[cell];
    return X;
  }
  return X;
}

double Na1FireWallValue(const SMate& m, int variant) {
  const bool special = IsThinBedGroup3CalciumSilicate(m);
  for (const Na1FireWall& w : kNa1FireWalls) {
    if (w.type != m.Type || w.thinBedGroup3 != special) continue;
    return variant == 1 ? w.variant1 : variant == 2 ? w.variant2 : w.otherVariant;
  }
  return X;
}

// ---------------------------------------------------------------------------
// Annex-3 and recommended tables: sections of entries keyed by unit group,
// mortar, unit strength fb and gross density ρ, walked in order.

using Values = std::array<double, 7>;  // columns 1 to 7
constexpr Values kNone = {X, X, X, X, X, X, X};

enum class Serves : std::uint8_t { UpToVariant1, Variant2 };

bool ServesVariant(Serves s, int variant) {
  switch (s) {
    case Serves::UpToVariant1: return variant <= 1;
    case Serves::Variant2: return variant == 2;
  }
  return false;
}

// A wall row has no thickness bound; a pillar row is a thickness band.
struct Row {
  Serves serves;
  double tMax;  // m
  Values v;
};
using Rows = std::span<const Row>;

constexpr Row W1(const Values& v) { return {Serves::UpToVariant1, kAny, v}; }
constexpr Row W2(const Values& v) { return {Serves::Variant2, kAny, v}; }
constexpr Row B1(double tMax, const Values& v) { return {Serves::UpToVariant1, tMax, v}; }
constexpr Row B2(double tMax, const Values& v) { return {Serves::Variant2, tMax, v}; }

// Not yet covered: values of the recommended table that are not sourced.  A
// row for either variant ends the walk with kFireNotCovered.
constexpr Row kPending[] = {W1(kNone), W2(kNone)};

enum class Mortar : std::uint8_t { NormalOrThinBed, Normal, ThinBed, UpTo5, Any };

bool MortarFits(Mortar k, int group) {
  const bool normal = group >= 0 && group <= 3;
  const bool thinBed = group == 6;
  switch (k) {
    case Mortar::NormalOrThinBed: return normal || thinBed;
    case Mortar::Normal: return normal;
    case Mortar::ThinBed: return thinBed;
    case Mortar::UpTo5: return group <= 5;
    case Mortar::Any: return true;
  }
  return false;
}

// Which unit groups an entry serves.  Open: the entry waits for the decision
// which groups it is meant for and serves none until then.
enum class Groups : std::uint8_t { One, AllButZero, Open };

struct Range {
  double lo;
  double hi;
  bool Holds(double x) const { return lo <= x && x <= hi; }  // false for NaN
};
constexpr Range kAnyRange = {-kAny, kAny};

struct Entry {
  Groups groups;
  int group;
  Mortar mortar;
  Range fb;   // N/mm²
  Range rho;  // kg/m³
  bool outright;  // the key holding gives kFireNotCovered
  Rows above;     // α above 0.6
  Rows upTo;      // α up to 0.6

  bool Holds(const SMate& m) const {
    const bool groupFits = groups == Groups::One ? m.iFireGrp == group
                           : groups == Groups::AllButZero ? m.iFireGrp != 0
                                                          : false;
    return groupFits && MortarFits(mortar, m.iMrtGrp) && fb.Holds(m.dUnitStrength) && rho.Holds(m.dRohdichte);
  }
};

constexpr Entry E(int g, Mortar mortar, Range fb, Range rho, Rows above, Rows upTo) {
  return {Groups::One, g, mortar, fb, rho, false, above, upTo};
}
constexpr Entry Pending(int g, Mortar mortar, Range fb, Range rho) { return E(g, mortar, fb, rho, kPending, kPending); }
constexpr Entry Outright(int g, Mortar mortar = Mortar::Any, Range fb = kAnyRange, Range rho = kAnyRange) {
  return {Groups::One, g, mortar, fb, rho, true, {}, {}};
}

// Wall entries answer from the first row that serves the variant and let the
// walk go on when none does; a pillar entry answers from the first band that
// holds t and serves the variant, or ends the walk uncovered.
double Walk(std::span<const Entry> entries, bool pillars, const SMate& m, int column, int variant, double alpha,
            double t) {
  for (const Entry& e : entries) {
    if (!e.Holds(m)) continue;
    if (e.outright) return X;
    for (const Row& r : alpha > 0.6 ? e.above : e.upTo)
      if (t <= r.tMax && ServesVariant(r.serves, variant)) return r.v[column - 1];
    if (pillars) return X;
  }
  return X;
}

enum class Place : std::uint8_t { Kind1, Walls0, Pillars0, Kind2 };

struct Section {
  int type;
  Place place;
  std::span<const Entry> entries;
};

constexpr auto N = Mortar::Normal;
constexpr auto T = Mortar::ThinBed;
constexpr auto NT = Mortar::NormalOrThinBed;
constexpr auto AnyMortar = Mortar::Any;

// --- Annex-3 table: wall kind 1 only, no fb bound.

constexpr Row kNa3ClayG0Above[] = {W1({9, X, 9, 10, 10, 17, 17}), W2({9, X, 9, 9, 10, 14, 14})};
constexpr Row kNa3ClayG0UpTo[] = {W1({9, X, 9, 10, 10, 17, 17}), W2({9, X, 9, 9, 10, 10, 14})};
constexpr Row kNa3ClayG1Above[] = {W1({10, X, 10, 10, 14, 20, 20}), W2({9, X, 10, 10, 10, 17, 17})};
constexpr Row kNa3ClayG1UpTo[] = {W1({9, X, 10, 10, 14, 17, 20}), W2({9, X, 9, 10, 10, 17, 17})};
constexpr Row kNa3ClayG2Above[] = {W1({10, X, 13, 21.5, 21.5, 24, 24}), W2({10, X, 13, 21.5, 21.5, 21.5, 24})};
constexpr Row kNa3ClayG2UpTo[] = {W1({10, X, 13, 21.5, 21.5, 24, 24}), W2({10, X, 13, 21.5, 21.5, 21.5, 24})};
constexpr Row kNa3SilicateG0Above[] = {W1({9, X, 9, 10, 10, 19, 19}), W2({9, X, 9, 9, 10, 14, 19})};
constexpr Row kNa3SilicateG0UpTo[] = {W1({9, X, 9, 10, 10, 17, 19}), W2({9, X, 9, 9, 10, 10, 19})};
constexpr Row kNa3SilicateG1Above[] = {W1({10, X, 10, 10, 19, 20, 20}), W2({9, X, 10, 10, 10, 17, 17})};
constexpr Row kNa3SilicateG1UpTo[] = {W1({9, X, 10, 10, 17, 19, 20}), W2({9, X, 9, 10, 10, 17, 17})};
constexpr Row kNa3LightweightG1Above[] = {W1({9, X, 9, 10, 10, 14, 15}), W2({9, X, 9, 9, 9, 10, 10})};
constexpr Row kNa3LightweightG1UpTo[] = {W1({7, X, 7.5, 9, 9, 10, 10}), W2({6, X, 6, 7.5, 7.5, 9, 9})};
constexpr Row kNa3LightweightG2Above[] = {W1({9, X, 10, 10, 10, 14, 15}), W2({9, X, 9, 9, 10, 14, 14})};
constexpr Row kNa3LightweightG2UpTo[] = {W1({7.5, X, 9, 9, 10, 12.5, 14}), W2({7.5, X, 7.5, 7.5, 9, 10, 12.5})};

// The clay entry of unit group 1 takes densities up to 1000 kg/m³.
constexpr Entry kNa3Clay[] = {
    E(0, NT, kAnyRange, {1200, kAny}, kNa3ClayG0Above, kNa3ClayG0UpTo),
    E(1, NT, kAnyRange, {-kAny, 1000}, kNa3ClayG1Above, kNa3ClayG1UpTo),
    E(2, NT, kAnyRange, {700, kAny}, kNa3ClayG2Above, kNa3ClayG2UpTo),
};
constexpr Entry kNa3Silicate[] = {
    E(0, NT, kAnyRange, {1600, kAny}, kNa3SilicateG0Above, kNa3SilicateG0UpTo),
    E(1, NT, kAnyRange, {1000, kAny}, kNa3SilicateG1Above, kNa3SilicateG1UpTo),
};
constexpr Entry kNa3Lightweight[] = {
    E(1, AnyMortar, kAnyRange, {400, 1700}, kNa3LightweightG1Above, kNa3LightweightG1UpTo),
    E(2, AnyMortar, kAnyRange, {240, 1300}, kNa3LightweightG2Above, kNa3LightweightG2UpTo),
};

constexpr Section kNa3[] = {
    {1, Place::Kind1, kNa3Clay},
    {2, Place::Kind1, kNa3Silicate},
    {3, Place::Kind1, kNa3Lightweight},
};

// --- Recommended table.  Only the values below are sourced; every other
// entry is Pending (kFireNotCovered) until its values are.

// Clay, wall kind 1.
constexpr Row kClayG0Above[] = {W1({9, 9, 9, 10, 14, 19, 19}), W2({9, 9, 9, 9, 14, 14, 19})};
constexpr Row kClayG0UpTo[] = {W1({9, 9, 9, 10, 14, 17, 17}), W2({9, 9, 9, 9, 14, 14, 17})};
constexpr Row kClayG1DenseAbove[] = {W1({10, 10, 10, 17, 17, 19, 21}), W2({9, 9, 9, 9, 14, 17, 19})};
constexpr Row kClayG1DenseUpTo[] = {W1({10, 10, 10, 14, 17, 17, 20}), W2({9, 9, 9, 9, 14, 17, 19})};
constexpr Row kClayG1LightAbove[] = {W1({10, 20, 20, 20, 36.5, 36.5, 37}), W2({10, 17, 17, 17, 30, 30, 37})};
constexpr Row kClayG1LightUpTo[] = {W1({10, 17, 17, 20, 36.5, 36.5, 37}), W2({10, 14, 14, 17, 30, 30, 37})};
constexpr Row kClayG2DenseAbove[] = {W1({10, 10, 10, 17, 24, 24, 24}), W2({10, 10, 10, 14, 14, 24, 24})};
constexpr Row kClayG2DenseUpTo[] = {W1({10, 10, 10, 14, 24, 24, 24}), W2({9, 9, 10, 14, 14, 19, 19})};
constexpr Row kClayG2MediumAbove[] = {W1(kNone), W2({10, 10, 17, 24, 30, 36.5, X})};
constexpr Row kClayG2MediumUpTo[] = {W1(kNone), W2({10, 10, 14, 17, 30, 30, 30})};
constexpr Row kClayG2LightAbove[] = {W2({10, 17, 17, 24, 30, 36.5, X})};
constexpr Row kClayG2LightUpTo[] = {W2({10, 14, 14, 17, 30, 30, X})};
constexpr Row kClayG3Above[] = {W2({10, 20, 24, 30, 36.5, 42.5, X})};
constexpr Values kClayG3UpToValues = {36.5, 36.5, 36.5, 36.5, 36.5, 36.5, 36.5};
constexpr Row kClayG3UpTo[] = {W1(kClayG3UpToValues), W2(kClayG3UpToValues)};
constexpr Row kClayG5Above[] = {W1({10, 10, 10, 17, 24, 24, 24}), W2({10, 10, 10, 10, 14, 19, 19})};
constexpr Row kClayG5UpTo[] = {W1({10, 10, 10, 14, 17, 24, 24}), W2({10, 10, 10, 14, 14, 19, 19})};
constexpr Row kClayG4Above[] = {W1(kNone), W2({24, 24, 24, 30, 36.5, 42.5, X})};
constexpr Row kClayG4UpTo[] = {W1(kNone), W2({24, 24, 24, 24, 30, 36.5, X})};

// Unit group 0 of clay has two alternative keys: normal mortar up to fb 75,
// thin-bed mortar up to fb 50.
constexpr Entry kClayKind1[] = {
    E(0, N, {5, 75}, {1000, 2400}, kClayG0Above, kClayG0UpTo),
    E(0, T, {5, 50}, {1000, 2400}, kClayG0Above, kClayG0UpTo),
    E(1, NT, {5, 75}, {800, 2400}, kClayG1DenseAbove, kClayG1DenseUpTo),
    E(1, NT, {5, 25}, {500, 800}, kClayG1LightAbove, kClayG1LightUpTo),
    E(2, NT, {5, 75}, {800, 2200}, kClayG2DenseAbove, kClayG2DenseUpTo),
    E(2, AnyMortar, {5, 25}, {700, 800}, kClayG2MediumAbove, kClayG2MediumUpTo),
    E(2, AnyMortar, {5, 25}, {500, 900}, kClayG2LightAbove, kClayG2LightUpTo),
    E(3, AnyMortar, {5, 35}, {500, 1200}, kClayG3Above, kClayG3UpTo),
    E(5, NT, {10, 35}, {500, 1200}, kClayG5Above, kClayG5UpTo),
    E(4, AnyMortar, {5, 35}, {500, 1200}, kClayG4Above, kClayG4UpTo),
};

// Clay, wall kind 0, walls.
constexpr Row kClayWallG0Above[] = {W1({10, 10, 10, 24, 36.5, 49, X}), W2({10, 10, 10, 10, 17, 24, X})};
constexpr Row kClayWallG0UpTo[] = {W1({10, 10, 10, 17, 24, 30, X}), W2({10, 10, 10, 10, 10, 20, X})};

constexpr Entry kClayWalls0[] = {
    E(0, N, {5, 75}, {1000, 2400}, kClayWallG0Above, kClayWallG0UpTo),
    E(0, T, {5, 50}, {1000, 2400}, kClayWallG0Above, kClayWallG0UpTo),
    Pending(1, NT, {5, 75}, {800, 2400}),
    Pending(1, NT, {5, 25}, {500, 800}),
    Pending(2, NT, {5, 35}, {800, 2200}),
    Pending(2, NT, {5, 25}, {700, 800}),
    Pending(2, AnyMortar, {5, 25}, {500, 900}),
    Pending(3, AnyMortar, {5, 35}, {500, 1200}),
    Pending(5, NT, {10, 35}, {500, 1200}),
    Pending(4, AnyMortar, {5, 35}, {500, 1200}),
};

// Clay, wall kind 0, pillars (minimum lengths).  Pending entries use the
// bands 0.10, 0.17, 0.24 and 0.30 m, and 0.365 m (variant 1 exactly) in the
// α-up-to-0.6 set of the third group-2 entry and in the group-3 entry.
constexpr Row kClayPillarG1DenseUpTo[] = {
    B1(0.10, {60, 73, 73, 99, X, X, X}),       B2(0.10, {36.5, 49, 49, 60, 73, X, X}),
    B1(0.17, {49, 60, 60, 73, 99, X, X}),      B2(0.17, {24, 24, 24, 24, 30, X, X}),
    B1(0.24, {20, 24, 24, 30, 36.5, 49, X}),   B2(0.24, {17, 17, 17, 17, 24, 30, X}),
    B1(0.30, {20, 20, 20, 24, 36.5, 49, X}),   B2(0.30, {17, 17, 17, 17, 17, 24, X}),
};

constexpr Entry kClayPillars0[] = {
    Outright(0),
    E(1, NT, {5, 75}, {800, 2400}, kPending, kClayPillarG1DenseUpTo),
    Pending(1, NT, {5, 25}, {500, 800}),
    Pending(2, NT, {5, 35}, {800, 2200}),
    Pending(2, NT, {5, 25}, {700, 800}),
    Pending(2, NT, {5, 25}, {500, 900}),
    Pending(3, Mortar::UpTo5, {5, 25}, {500, 1200}),
    Pending(5, NT, {10, 35}, {500, 1200}),
    Outright(4),
};

// Clay, wall kind 2.  Once filled: the α-up-to-0.6 rows of the second and
// third group-2 entries serve exactly variant 1; group 4 is not covered.
constexpr Entry kClayKind2[] = {
    Pending(0, N, {5, 75}, {1000, 2400}),
    Pending(0, T, {5, 50}, {1000, 2400}),
    Pending(1, NT, {5, 75}, {800, 2400}),
    Pending(1, NT, {5, 25}, {500, 800}),
    Pending(2, NT, {5, 35}, {800, 2200}),
    Pending(2, AnyMortar, {5, 25}, {700, 800}),
    Pending(2, AnyMortar, {5, 25}, {500, 900}),
    Pending(3, AnyMortar, {5, 35}, {500, 1200}),
    Pending(5, NT, {10, 35}, {500, 1200}),
    Pending(4, AnyMortar, {5, 35}, {500, 1200}),
};

// Calcium silicate.  Pillar entries use the bands 0.10, 0.14, 0.15, 0.17,
// 0.20, 0.24, 0.30 and 0.365 m.
constexpr Entry kSilicateKind1[] = {
    Pending(0, N, {12, 15}, {1700, 2400}), Pending(0, T, {12, 15}, {1700, 2400}),
    Pending(1, N, {12, 75}, {1400, 2400}), Pending(1, T, {12, 75}, {1400, 2400}),
    Pending(2, N, {6, 35}, {700, 1600}),   Pending(2, T, {6, 35}, {700, 1600}),
};

constexpr Row kSilicateWallG0Above[] = {W1({10, 10, 10, 14, 20, 24, X}), W2({10, 10, 10, 10, 17, 19, X})};
constexpr Row kSilicateWallG0UpTo[] = {W1({10, 10, 10, 14, 17, 20, X}), W2({10, 10, 10, 10, 17, 17, X})};

constexpr Entry kSilicateWalls0[] = {
    E(0, N, {15, 75}, {1700, 2400}, kSilicateWallG0Above, kSilicateWallG0UpTo),
    E(0, T, {15, 75}, {1700, 2400}, kSilicateWallG0Above, kSilicateWallG0UpTo),
    Pending(1, N, {12, 75}, {1400, 2400}),
    Pending(1, T, {12, 75}, {1400, 2400}),
    Pending(2, N, {6, 35}, {700, 1600}),
    Pending(2, T, {6, 35}, {700, 1600}),
};

// The second entry's unit groups are undecided (Groups::Open).
constexpr Entry kSilicatePillars0[] = {
    Outright(0),
    {Groups::Open, 0, NT, {15, 75}, {1700, 2400}, false, kPending, kPending},
};

constexpr Entry kSilicateKind2[] = {
    Pending(0, N, {12.5, 35}, {1700, 2400}), Pending(0, T, {12.5, 35}, {1700, 2400}),
    Pending(1, N, {12.5, 35}, {1400, 2400}), Pending(1, T, {5, 25}, {500, 800}),
    Pending(2, N, {6, 35}, {700, 1600}),     Pending(2, T, {6, 35}, {700, 1600}),
};

// Lightweight concrete.  Pillar entries use one band row each: 0.10 m
// (variant 1), 0.17 m (variant 2), 0.24 m (variant 1), 0.30 m (variant 2).
constexpr Row kLightweightG1Above[] = {W1({17, 17, 17, 17, 19, 24, 30}), W2({14, 14, 14, 14, 17, 19, 24})};
constexpr Row kLightweightG1UpTo[] = {W1({14, 14, 14, 17, 17, 19, 24}), W2({10, 10, 10, 10, 14, 17, 19})};

constexpr Entry kLightweightKind1[] = {
    Outright(0),
    E(1, AnyMortar, {2, 15}, {400, 1600}, kLightweightG1Above, kLightweightG1UpTo),
    Pending(2, AnyMortar, {2, 15}, {240, 1200}),
    Outright(3, AnyMortar, {2, 10}, {160, 1000}),
};

// Walls and pillars of wall kind 0 and wall kind 2 share these keys; the
// α-up-to-0.6 set of wall kind 2 is not covered for any variant.
constexpr Entry kLightweightOther[] = {
    Outright(0),
    Pending(1, AnyMortar, {2, 8}, {400, 1400}),
    Pending(2, AnyMortar, {2, 8}, {400, 1400}),
    Outright(3, AnyMortar, {2, 10}, {400, 1400}),
};

// Autoclaved aerated concrete.  The unit groups of the wall-kind-1 and pillar
// entries are undecided; in wall kind 2 the second entry serves every unit
// group but 0 and column 7 is not covered.  Pillar bands as calcium silicate.
constexpr Entry kAeratedKind1AndPillars[] = {
    {Groups::Open, 0, NT, {2, 4}, {350, 500}, false, kPending, kPending},
    {Groups::Open, 0, NT, {4, 8}, {500, 1000}, false, kPending, kPending},
};

constexpr Entry kAeratedKind2[] = {
    Outright(0),
    Pending(1, NT, {2, 4}, {350, 500}),
    {Groups::AllButZero, 0, NT, {4, 8}, {500, 1000}, false, kPending, kPending},
};

constexpr Section kRecommended[] = {
    {1, Place::Kind1, kClayKind1},
    {1, Place::Walls0, kClayWalls0},
    {1, Place::Pillars0, kClayPillars0},
    {1, Place::Kind2, kClayKind2},
    {2, Place::Kind1, kSilicateKind1},
    {2, Place::Walls0, kSilicateWalls0},
    {2, Place::Pillars0, kSilicatePillars0},
    {2, Place::Kind2, kSilicateKind2},
    {3, Place::Kind1, kLightweightKind1},
    {3, Place::Walls0, kLightweightOther},
    {3, Place::Pillars0, kLightweightOther},
    {3, Place::Kind2, kLightweightOther},
    {4, Place::Kind1, kAeratedKind1AndPillars},
    {4, Place::Pillars0, kAeratedKind1AndPillars},
    {4, Place::Kind2, kAeratedKind2},
};

double WalkSection(std::span<const Section> table, Place place, const SMate& m, int column, int variant, double alpha,
                   double t, bool* bPillar) {
  for (const Section& s : table) {
    if (s.type != m.Type || s.place != place) continue;
    const bool pillars = place == Place::Pillars0;
    MarkPillar(bPillar, pillars);
    return Walk(s.entries, pillars, m, column, variant, alpha, t);
  }
  return X;
}

// A column the rows do not have, or numbers that are not finite, are never
// covered: a NaN compares false everywhere and would otherwise slip into
// whatever branch is taken on a failed comparison.
bool Readable(int column, double alpha, double L, double t) {
  return column >= 1 && column <= 7 && std::isfinite(alpha) && std::isfinite(L) && std::isfinite(t);
}

}  // namespace

double GetMinDickeNA1(const SMate& mate, int iColumn, int iWallKind, int iVariant, double dAlpha, double dL,
                      double dT, bool* bPillar) {
  MarkPillar(bPillar, false);
  if (!Readable(iColumn, dAlpha, dL, dT)) return X;
  const std::optional<int> cell = Na1Cell(iColumn);
  if (!cell) return X;
  switch (iWallKind) {
    case 1: return Na1Wall(mate, 1, iVariant, dAlpha, *cell).value_or(X);
    case 0: {
      // Clay and calcium silicate count as walls from 0.999 m; clay counts as
      // a pillar below 1 m, the other units up to 1 m.  Where both hold, the
      // wall rows are tried first.
      const bool twoEarly = mate.Type == 1 || mate.Type == 2;
      const bool wall = dL >= (twoEarly ? 0.999 : 1.0);
      const bool pillar = mate.Type == 1 ? dL < 1.0 : dL <= 1.0;
      if (wall)
        if (const std::optional<double> v = Na1Wall(mate, 0, iVariant, dAlpha, *cell)) return *v;
      if (!pillar) return X;
      MarkPillar(bPillar, true);
      return Na1Pillar(mate, dAlpha, dT, *cell);
    }
    case 2:
    case 4: return Na1FireWallValue(mate, iVariant);
    default: return X;
  }
}

double GetMinDickeNA3(const SMate& mate, int iColumn, int iWallKind, int iVariant, double dAlpha, double dL,
                      double dT, bool* bPillar) {
  MarkPillar(bPillar, false);
  if (!Readable(iColumn, dAlpha, dL, dT) || iWallKind != 1) return X;
  return WalkSection(kNa3, Place::Kind1, mate, iColumn, iVariant, dAlpha, dT, bPillar);
}

double GetMinDickeEC(const SMate& mate, int iColumn, int iWallKind, int iVariant, double dAlpha, double dL,
                     double dT, bool* bPillar) {
  MarkPillar(bPillar, false);
  if (!Readable(iColumn, dAlpha, dL, dT)) return X;
  Place place;
  switch (iWallKind) {
    case 1: place = Place::Kind1; break;
    case 0: place = dL >= 1.0 ? Place::Walls0 : Place::Pillars0; break;
    case 2: place = Place::Kind2; break;
    default: return X;
  }
  return WalkSection(kRecommended, place, mate, iColumn, iVariant, dAlpha, dT, bPillar);
}

double TestFireProtectionTables(int iAnnex, const SMate& mate, int iColumn, int iWallKind, int iVariant,
                                double dAlpha, double dL, double dT, bool* bPillar) {
  switch (iAnnex) {
    case 1: return GetMinDickeNA1(mate, iColumn, iWallKind, iVariant, dAlpha, dL, dT, bPillar);
    case 3: return GetMinDickeNA3(mate, iColumn, iWallKind, iVariant, dAlpha, dL, dT, bPillar);
    default: return GetMinDickeEC(mate, iColumn, iWallKind, iVariant, dAlpha, dL, dT, bPillar);
  }
}

}  // namespace Murvex
