// Fire-resistance tables: for a masonry wall and a requested fire-resistance
// class, the minimum wall thickness the class needs or, for a short wall
// (pillar), its minimum length.  Three tables: the annex-1 table, the annex-3
// table and the recommended table for every other annex code.  They hold no
// state; the wall object forwards its table methods here with the material
// row they are to read.
//
// Arguments of every table: the fire-resistance column (1 to 7), the wall kind
// (0 wall or pillar by its length, 1, 2 and, in the annex-1 table, 4), the
// variant (1 or 2), the utilisation in fire α, the wall length L (m) and the
// wall thickness t (m).  Result in cm; kFireNotCovered when the table has no
// value for the case, which makes the fire check fail on the safe side.  A
// column outside 1 to 7 or an α, L or t that is not finite is never covered.
//
// The optional bPillar output tells whether the value is a minimum length
// (from a pillar entry) rather than a minimum thickness.
#pragma once

#include "murvex_records.h"

namespace Murvex {

inline constexpr double kFireNotCovered = 999.0;

// Annex-1 table (annex code 1).
double GetMinDickeNA1(const SMate& mate, int iColumn, int iWallKind, int iVariant, double dAlpha, double dL,
                      double dT, bool* bPillar = nullptr);
// Annex-3 table (annex code 3): wall kind 1 only; L and t are not read.
double GetMinDickeNA3(const SMate& mate, int iColumn, int iWallKind, int iVariant, double dAlpha, double dL,
                      double dT, bool* bPillar = nullptr);
// Recommended table (every other annex code).
double GetMinDickeEC(const SMate& mate, int iColumn, int iWallKind, int iVariant, double dAlpha, double dL,
                     double dT, bool* bPillar = nullptr);

// The table of the annex code: 1 the annex-1 table, 3 the annex-3 table,
// any other code the recommended one.
double TestFireProtectionTables(int iAnnex, const SMate& mate, int iColumn, int iWallKind, int iVariant,
                                double dAlpha, double dL, double dT, bool* bPillar = nullptr);

}  // namespace Murvex
