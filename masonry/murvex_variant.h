// The two deliverables built from this one code base differ only in what is
// described here: the full MurvexG takes typed records and the caller's own
// load cases; the narrower Murvex takes arrays of doubles.
#pragma once

#include <cstring>

#include "c1_komb.h"
#include "murvex_double_arrays.h"

namespace Murvex {

enum class RecordLayout { Typed, Doubles };

// What the wall object knows of its deliverable.  One wall object serves both:
// it embeds a C1KombX whose table is sized by `komb`; without caller loads it
// never switches to caller-given load cases and works as a plain C1Komb.
struct WallVariant {
  int mateRows;         // material rows 0 .. mateRows - 1
  C1KombVariant komb;   // combination table: combinations 1 .. komb.maxKomb - 1
  bool callerLoads;     // caller-given load cases, combinations, additional loads
};

struct MurvexGVariant {
  static constexpr RecordLayout kLayout = RecordLayout::Typed;
  static constexpr WallVariant kWall{30, C1KombVariant::MurvexG(), true};
};

struct MurvexVariant {
  static constexpr RecordLayout kLayout = RecordLayout::Doubles;
  static constexpr WallVariant kWall{20, C1KombVariant::Murvex(), false};
};

// Copies a host record in the variant's layout into a typed record; false,
// the record untouched, for a null pointer or a number that is not finite
// (or, as a double, no int).
template <class Variant, class R>
bool ReadHostRecord(const void* host, R& record) {
  if constexpr (Variant::kLayout == RecordLayout::Doubles) {
    return FromDoubles(static_cast<const double*>(host), record);
  } else {
    if (!host) return false;
    R copy;
    std::memcpy(static_cast<void*>(&copy), host, sizeof copy);
    if (!AllFinite(copy)) return false;
    record = copy;
    return true;
  }
}

// Writes a typed record back into the host's record in the variant's layout.
template <class Variant, class R>
void WriteHostRecord(const R& record, void* host) {
  if (!host) return;
  if constexpr (Variant::kLayout == RecordLayout::Doubles)
    ToDoubles(record, static_cast<double*>(host));
  else
    std::memcpy(host, static_cast<const void*>(&record), sizeof record);
}

}  // namespace Murvex
