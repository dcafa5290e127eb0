// Murvex takes its records as arrays of doubles, one element per field in
// record order (padding has none): ints as whole numbers, truncated toward
// zero, but codes (of a few values, such as a floor's far end) only as whole
// numbers: 2.5 is no code; bools as 0.0 or any other value.  These
// converters move a record between that form and the typed record the
// calculation works on.  Output fields are written back to the host but
// never read from it: what a host holds there before the call (also no
// number at all) does not matter.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "murvex_records.h"

namespace Murvex {

enum class FieldKind : std::uint8_t { Double, Int, Code, Bool, Output };

struct FieldDesc {
  std::uint16_t offset;
  FieldKind kind;
  // The element of the flag without which the field is not read (a floor
  // side's far end without that floor): such a field need only be a finite
  // number.  -1: always read.
  std::int8_t readIf = -1;
};

// RecordFields<R>::kFields lists the fields of R in record order.
template <class R>
struct RecordFields;

// Generic forms over a field list.
bool FieldsFromDoubles(std::span<const FieldDesc> fields, const double* in, void* record);
void FieldsToDoubles(std::span<const FieldDesc> fields, const void* record, double* out);
bool FieldsFinite(std::span<const FieldDesc> fields, const void* record);

// False, the record untouched, for a null array, an input value that is not
// finite, an int field beyond the range of an int or a code that is not a
// whole number (a field not read: any finite number, kept truncated where an
// int holds it, else 0).  Output fields become 0.
template <class R>
bool FromDoubles(const double* in, R& record) {
  return FieldsFromDoubles(RecordFields<R>::kFields, in, &record);
}

template <class R>
void ToDoubles(const R& record, double* out) {
  FieldsToDoubles(RecordFields<R>::kFields, &record, out);
}

// Every double input field of the record is finite.
template <class R>
bool AllFinite(const R& record) {
  return FieldsFinite(RecordFields<R>::kFields, &record);
}

template <class R>
inline constexpr std::size_t kDoubleCount = RecordFields<R>::kFields.size();

// The record forms of Murvex; their sizes are the element counts hosts pass.
template <>
struct RecordFields<SGeom> {
  static constexpr std::array<FieldDesc, 5> kFields = {{
      {offsetof(SGeom, dHeight), FieldKind::Double},
      {offsetof(SGeom, dThickness), FieldKind::Double},
      {offsetof(SGeom, dLength), FieldKind::Double},
      {offsetof(SGeom, iShearFlag), FieldKind::Int},
      {offsetof(SGeom, dPinned), FieldKind::Double},
  }};
};

template <>
struct RecordFields<SFloor> {
  static constexpr std::array<FieldDesc, 21> kFields = {{
      {offsetof(SFloor, bLeft), FieldKind::Bool},
      {offsetof(SFloor, bRight), FieldKind::Bool},
      {offsetof(SFloor, dSpanLeft), FieldKind::Double},
      {offsetof(SFloor, dSpanRight), FieldKind::Double},
      {offsetof(SFloor, dSlabLeft), FieldKind::Double},
      {offsetof(SFloor, dSlabRight), FieldKind::Double},
      {offsetof(SFloor, dWidthLeft), FieldKind::Double},
      {offsetof(SFloor, dWidthRight), FieldKind::Double},
      {offsetof(SFloor, iFarEndLeft), FieldKind::Code, 0},   // read with bLeft
      {offsetof(SFloor, iFarEndRight), FieldKind::Code, 1},  // read with bRight
      {offsetof(SFloor, dGLeft), FieldKind::Double},
      {offsetof(SFloor, dGRight), FieldKind::Double},
      {offsetof(SFloor, dQLeft), FieldKind::Double},
      {offsetof(SFloor, dQRight), FieldKind::Double},
      {offsetof(SFloor, dNG), FieldKind::Double},
      {offsetof(SFloor, dNQ), FieldKind::Double},
      {offsetof(SFloor, dMG), FieldKind::Double},
      {offsetof(SFloor, dMQ), FieldKind::Double},
      {offsetof(SFloor, iForm), FieldKind::Int},
      {offsetof(SFloor, dE), FieldKind::Double},
      {offsetof(SFloor, dFixity), FieldKind::Double},
  }};
};

template <>
struct RecordFields<SMate> {
  static constexpr std::array<FieldDesc, 15> kFields = {{
      {offsetof(SMate, iKlasse), FieldKind::Int},
      {offsetof(SMate, iMrtGrp), FieldKind::Int},
      {offsetof(SMate, fk), FieldKind::Double},
      {offsetof(SMate, fvk0), FieldKind::Double},
      {offsetof(SMate, fbtcal), FieldKind::Double},
      {offsetof(SMate, dWichte), FieldKind::Double},
      {offsetof(SMate, dPlaster), FieldKind::Double},
      {offsetof(SMate, dCreep), FieldKind::Double},
      {offsetof(SMate, dE), FieldKind::Double},
      {offsetof(SMate, dAfterE), FieldKind::Double},
      {offsetof(SMate, iGrpFk), FieldKind::Int},
      {offsetof(SMate, Type), FieldKind::Int},
      {offsetof(SMate, dRohdichte), FieldKind::Double},
      {offsetof(SMate, iFireGrp), FieldKind::Int},
      {offsetof(SMate, dUnitStrength), FieldKind::Double},
  }};
};

template <>
struct RecordFields<SSystem> {
  static constexpr std::array<FieldDesc, 11> kFields = {{
      {offsetof(SSystem, iEdges), FieldKind::Int},
      {offsetof(SSystem, dL), FieldKind::Double},
      {offsetof(SSystem, bReducedFd), FieldKind::Bool},
      {offsetof(SSystem, dBearing), FieldKind::Double},
      {offsetof(SSystem, bNoFloorMoment), FieldKind::Bool},
      {offsetof(SSystem, bClamp), FieldKind::Bool},
      {offsetof(SSystem, dUnitHeight), FieldKind::Double},
      {offsetof(SSystem, dUnitLength), FieldKind::Double},
      {offsetof(SSystem, dOverlap), FieldKind::Double},
      {offsetof(SSystem, bUnread), FieldKind::Bool},
      {offsetof(SSystem, iPerpendOpen), FieldKind::Int},
  }};
};

template <>
struct RecordFields<SFactors> {
  static constexpr std::array<FieldDesc, 9> kFields = {{
      {offsetof(SFactors, gG), FieldKind::Double},
      {offsetof(SFactors, gQ), FieldKind::Double},
      {offsetof(SFactors, gFurther), FieldKind::Double},
      {offsetof(SFactors, psi0Live), FieldKind::Double},
      {offsetof(SFactors, psi1Live), FieldKind::Double},
      {offsetof(SFactors, psi2Live), FieldKind::Double},
      {offsetof(SFactors, psi0Wind), FieldKind::Double},
      {offsetof(SFactors, psi1Wind), FieldKind::Double},
      {offsetof(SFactors, psi2Wind), FieldKind::Double},
  }};
};

template <>
struct RecordFields<SWallData> {
  static constexpr std::array<FieldDesc, 30> kFields = {{
      {offsetof(SWallData, iWind), FieldKind::Int},
      {offsetof(SWallData, dVelocityPressure), FieldKind::Double},
      {offsetof(SWallData, dPressureCoeff), FieldKind::Double},
      {offsetof(SWallData, dSuctionCoeff), FieldKind::Double},
      {offsetof(SWallData, dWindWidth), FieldKind::Double},
      {offsetof(SWallData, dWindFrom), FieldKind::Double},
      {offsetof(SWallData, iHorizontal), FieldKind::Int},
      {offsetof(SWallData, dHG), FieldKind::Double},
      {offsetof(SWallData, dHQ), FieldKind::Double},
      {offsetof(SWallData, dHHeight), FieldKind::Double},
      {offsetof(SWallData, iEarth), FieldKind::Int},
      {offsetof(SWallData, dFillHeight), FieldKind::Double},
      {offsetof(SWallData, dSoilWeight), FieldKind::Double},
      {offsetof(SWallData, dSurchargeG), FieldKind::Double},
      {offsetof(SWallData, dSurchargeQ), FieldKind::Double},
      {offsetof(SWallData, dEarthCoeff), FieldKind::Double},
      {offsetof(SWallData, outWindPressure), FieldKind::Output},
      {offsetof(SWallData, outWindSuction), FieldKind::Output},
      {offsetof(SWallData, outEarthTopG), FieldKind::Output},
      {offsetof(SWallData, outEarthBaseG), FieldKind::Output},
      {offsetof(SWallData, outEarthTopQ), FieldKind::Output},
      {offsetof(SWallData, outEarthBaseQ), FieldKind::Output},
      {offsetof(SWallData, dInPlaneG), FieldKind::Double},
      {offsetof(SWallData, dInPlaneGHeight), FieldKind::Double},
      {offsetof(SWallData, dInPlaneQ), FieldKind::Double},
      {offsetof(SWallData, dInPlaneQHeight), FieldKind::Double},
      {offsetof(SWallData, dInPlaneWindP), FieldKind::Double},
      {offsetof(SWallData, dInPlaneWindPHeight), FieldKind::Double},
      {offsetof(SWallData, dInPlaneWindS), FieldKind::Double},
      {offsetof(SWallData, dInPlaneWindSHeight), FieldKind::Double},
  }};
};

template <>
struct RecordFields<SShear> {
  static constexpr std::array<FieldDesc, 12> kFields = {{
      {offsetof(SShear, dV), FieldKind::Double},
      {offsetof(SShear, dSigma), FieldKind::Double},
      {offsetof(SShear, iAccidental), FieldKind::Int},
      {offsetof(SShear, iInPlane), FieldKind::Int},
      {offsetof(SShear, dDim1), FieldKind::Double},
      {offsetof(SShear, dDim2), FieldKind::Double},
      {offsetof(SShear, dFactor), FieldKind::Double},
      {offsetof(SShear, iPerpendOpen), FieldKind::Int},
      {offsetof(SShear, outTau), FieldKind::Double},
      {offsetof(SShear, outFvdFriction), FieldKind::Double},
      {offsetof(SShear, outFvdTensile), FieldKind::Double},
      {offsetof(SShear, outUtl), FieldKind::Double},
  }};
};

static_assert(kDoubleCount<SGeom> == 5 && kDoubleCount<SFloor> == 21 && kDoubleCount<SMate> == 15);
static_assert(kDoubleCount<SSystem> == 11 && kDoubleCount<SFactors> == 9);
static_assert(kDoubleCount<SWallData> == 30 && kDoubleCount<SShear> == 12);

}  // namespace Murvex
