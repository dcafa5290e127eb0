// The two deliverables built from this one code base differ only in what is
// described here: the full MurvexG takes typed records and the caller's own
// load cases; the narrower Murvex takes arrays of doubles.
#pragma once

#include <cstring>

#include "c1_komb.h"
#include "murvex_double_arrays.h"

namespace Murvex {

enum class RecordLayout { Typed, Doubles };

// Where one load of the wall is registered with the combination object: the
// action (a load-case kind to look up, or the action number itself) and the
// sub-index of its load case.
struct LoadAction {
  int number;
  int sub;
};

// A force in the plane of the wall and the action and sub-index of its load
// case; force -1 registers the action's load case without a load.
struct InPlaneAction {
  int action;
  int force;  // 0 permanent, 1 live, 2 wind pressure, 3 wind suction
  int sub = 3;
};

// The action numbering of the wall's loads.  With the caller's own load cases
// MurvexG finds its actions by load-case kind.  The built-in actions are
// fixed: 1 permanent; 2 the imposed load of the floors, one action whose
// arrangements left, right and both are its load cases (EN 1990 with EN
// 1991-1-1 6.2.1(1)), so that each arrangement takes the action's factors;
// then wind and fire (MurvexG 4, 5, 6; Murvex 3, 4, 5).  The permanent earth
// pressure and horizontal point load take the action number as their load
// case.
struct WallLoadActions {
  bool byKind;
  LoadAction permanent;     // wall weight, floors, extra permanent loads
  LoadAction liveLeft;      // live load of the left floors
  LoadAction liveRight;
  LoadAction liveOther;     // extra live loads, earth pressure and point loads from live loads
  LoadAction windPressure;  // also the one wind action of wind model 2
  LoadAction windSuction;
  LoadAction fire;          // the virtual fire load
  InPlaneAction inPlane[5];
  int inPlaneCount;
  // An additional load on action `number` joins the load case `to` (else its
  // action's load case 1).
  struct Alias {
    int number;
    LoadAction to;
  } alias = {0, {0, 0}};
  // The load cases of the extra live loads and of the forces in the plane are
  // registered even without a load.  Not so where one of them would put an
  // empty arrangement of the imposed action into its combinations.
  bool registerEmpty = true;
};

inline constexpr WallLoadActions kActionsByKind{
    true,   {1, 1}, {3, 1}, {2, 2}, {2, 3}, {4, 1}, {5, 1}, {6, 3},
    {{1, 0}, {2, 1}, {3, -1}, {4, 2}, {5, 3}}, 5};

// MurvexG's built-in actions, numbered after the load kinds but for the
// live load of the left floors (kind 3): the live loads of the right floors,
// with the extra live loads, are load case 1 of action 2, as they were, and
// those of the left floors load case 2, where an additional load on action 3
// joins them.
inline constexpr WallLoadActions kBuiltInActions{
    false,  {1, 1}, {2, 2}, {2, 1}, {2, 1}, {4, 1}, {5, 1}, {6, 3},
    {{1, 0}, {2, 1, 1}, {4, 2}, {5, 3}}, 4, {3, {2, 2}}, false};

inline constexpr WallLoadActions kFixedActions{
    false,  {1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {4, 1}, {5, 3},
    {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {0, -1}}, 4};

// What the wall object knows of its deliverable.  One wall object serves both:
// it embeds a C1KombX whose table is sized by `komb`; without caller loads it
// never switches to caller-given load cases and works as a plain C1Komb.
struct WallVariant {
  int mateRows;         // material rows 0 .. mateRows - 1
  C1KombVariant komb;   // combination table: combinations 1 .. komb.maxKomb - 1
  bool callerLoads;     // caller-given load cases, combinations, additional loads
  WallLoadActions actions = kBuiltInActions;       // the built-in actions
  WallLoadActions callerActions = kActionsByKind;  // with the caller's load cases
  bool traceLoads = true;  // the checks trace the characteristic loads first
};

struct MurvexGVariant {
  static constexpr RecordLayout kLayout = RecordLayout::Typed;
  static constexpr WallVariant kWall{30, C1KombVariant::MurvexG(), true, kBuiltInActions,
                                     kActionsByKind, true};
};

struct MurvexVariant {
  static constexpr RecordLayout kLayout = RecordLayout::Doubles;
  static constexpr WallVariant kWall{20, C1KombVariant::Murvex(), false, kFixedActions,
                                     kFixedActions, false};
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

// Whether the host's floor record names a floor on either side, by its two
// flags alone, also where another of its numbers is refused; a flag that is
// no number names one.  False for a null record.
template <class Variant>
bool HostNamesFloor(const void* host) {
  if (!host) return false;
  if constexpr (Variant::kLayout == RecordLayout::Doubles) {
    constexpr auto& fields = RecordFields<SFloor>::kFields;
    static_assert(fields[0].offset == offsetof(SFloor, bLeft) &&
                  fields[1].offset == offsetof(SFloor, bRight));
    const auto* in = static_cast<const double*>(host);
    return in[0] != 0.0 || in[1] != 0.0;
  } else {
    SFloor floor;
    std::memcpy(static_cast<void*>(&floor), host, sizeof floor);
    return FloorSideCount(floor) > 0;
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
