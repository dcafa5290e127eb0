// Records the masonry library exchanges with its host, in the host's byte
// layout (MurvexG).  They are declared once, in the public MurvexRecords.h;
// this header adds the library's C++ operations of the two result records
// (defined in murvex_results.cpp) and checks every layout.  Every field the
// host writes is read from these records only after a copy; bools are plain
// bytes, any nonzero byte meaning true, so that a host's 0xFF or 2 is never an
// invalid C++ bool.
#pragma once

// The records must get their operations in every translation unit of the
// library: a unit that saw the plain public records first would declare the
// same classes differently.
#ifdef MURVEX_RECORDS_H
#error "include murvex_records.h before MurvexG.h or MurvexRecords.h"
#endif

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace Murvex {
class SummarySink;
}  // namespace Murvex

#define MURVEX_FORCES_OPERATIONS                                          \
  SInternalForces() { Init(); }                                           \
  void Init();                                                            \
  SInternalForces& operator+=(const SInternalForces& other);              \
  SInternalForces& operator*=(double factor);                             \
  /* Adds factor times other, field by field, without a scaled copy. */   \
  SInternalForces& AddScaled(const SInternalForces& other, double factor);\
  bool IsNonZero() const;                                                 \
  bool IsFinite() const;                                                  \
  /* Pattern character k; positions from 64 on count as '0'. */           \
  char PatternAt(int k) const { return (k >= 0 && k < 64) ? strPattern[k] : '0'; }

#define MURVEX_RESULT_OPERATIONS                                          \
  SResult() { Init(); }                                                   \
  void SetFromInternalForces(const SInternalForces& forces);              \
  /* Folds this result into a summary record, or into either layout's */  \
  /* summary. */                                                          \
  void Envelope(SResult& summary) const;                                  \
  void Envelope(SummarySink& summary) const;

#include "MurvexRecords.h"

namespace Murvex {

inline bool IsSet(std::uint8_t flag) { return flag != 0; }

// Sides of a floor row that hold a floor (0, 1 or 2).
inline int FloorSideCount(const SFloor& f) { return int(IsSet(f.bLeft)) + int(IsSet(f.bRight)); }

// The floor row as the calculations read it: a side whose flag says no floor
// has no span, slab, width or load, whatever numbers the host left there.
inline SFloor PresentSides(const SFloor& f) {
  SFloor p = f;
  if (!IsSet(f.bLeft)) p.dSpanLeft = p.dSlabLeft = p.dWidthLeft = p.dGLeft = p.dQLeft = 0.0;
  if (!IsSet(f.bRight)) p.dSpanRight = p.dSlabRight = p.dWidthRight = p.dGRight = p.dQRight = 0.0;
  return p;
}

// The thicker slab of the present sides of a floor row (cm), as the clear
// heights take it (no thinner than 0).
inline double ThickerSlab(const SFloor& f) {
  const SFloor p = PresentSides(f);
  return std::max({0.0, p.dSlabLeft, p.dSlabRight});
}

// The longer span of the present sides (m).
inline double LongerSpan(const SFloor& f) {
  const SFloor p = PresentSides(f);
  return std::max(p.dSpanLeft, p.dSpanRight);
}

inline constexpr int kMaxCombinationEntries = 20;

// The load-case record MURA_SetLoadCase receives is the combination object's
// own C1KombX::SLoadCase (8 bytes, asserted with it and with SLoadCase).

#define MURVEX_FIELD_AT(R, f, off) static_assert(offsetof(R, f) == (off), #R "::" #f)

static_assert(sizeof(SGeom) == 40);
MURVEX_FIELD_AT(SGeom, dHeight, 0);
MURVEX_FIELD_AT(SGeom, dThickness, 8);
MURVEX_FIELD_AT(SGeom, dLength, 16);
MURVEX_FIELD_AT(SGeom, iShearFlag, 24);
MURVEX_FIELD_AT(SGeom, dPinned, 32);

static_assert(sizeof(SFloor) == 152);
MURVEX_FIELD_AT(SFloor, bLeft, 0);
MURVEX_FIELD_AT(SFloor, bRight, 1);
MURVEX_FIELD_AT(SFloor, dSpanLeft, 8);
MURVEX_FIELD_AT(SFloor, dSpanRight, 16);
MURVEX_FIELD_AT(SFloor, dSlabLeft, 24);
MURVEX_FIELD_AT(SFloor, dSlabRight, 32);
MURVEX_FIELD_AT(SFloor, dWidthLeft, 40);
MURVEX_FIELD_AT(SFloor, dWidthRight, 48);
MURVEX_FIELD_AT(SFloor, iFarEndLeft, 56);
MURVEX_FIELD_AT(SFloor, iFarEndRight, 60);
MURVEX_FIELD_AT(SFloor, dGLeft, 64);
MURVEX_FIELD_AT(SFloor, dGRight, 72);
MURVEX_FIELD_AT(SFloor, dQLeft, 80);
MURVEX_FIELD_AT(SFloor, dQRight, 88);
MURVEX_FIELD_AT(SFloor, dNG, 96);
MURVEX_FIELD_AT(SFloor, dNQ, 104);
MURVEX_FIELD_AT(SFloor, dMG, 112);
MURVEX_FIELD_AT(SFloor, dMQ, 120);
MURVEX_FIELD_AT(SFloor, iForm, 128);
MURVEX_FIELD_AT(SFloor, dE, 136);
MURVEX_FIELD_AT(SFloor, dFixity, 144);

static_assert(sizeof(SMate) == 104);
MURVEX_FIELD_AT(SMate, iKlasse, 0);
MURVEX_FIELD_AT(SMate, iMrtGrp, 4);
MURVEX_FIELD_AT(SMate, fk, 8);
MURVEX_FIELD_AT(SMate, fvk0, 16);
MURVEX_FIELD_AT(SMate, fbtcal, 24);
MURVEX_FIELD_AT(SMate, dWichte, 32);
MURVEX_FIELD_AT(SMate, dPlaster, 40);
MURVEX_FIELD_AT(SMate, dCreep, 48);
MURVEX_FIELD_AT(SMate, dE, 56);
MURVEX_FIELD_AT(SMate, dAfterE, 64);
MURVEX_FIELD_AT(SMate, iGrpFk, 72);
MURVEX_FIELD_AT(SMate, Type, 76);
MURVEX_FIELD_AT(SMate, dRohdichte, 80);
MURVEX_FIELD_AT(SMate, iFireGrp, 88);
MURVEX_FIELD_AT(SMate, dUnitStrength, 96);

static_assert(sizeof(SSystem) == 72);
MURVEX_FIELD_AT(SSystem, iEdges, 0);
MURVEX_FIELD_AT(SSystem, dL, 8);
MURVEX_FIELD_AT(SSystem, bReducedFd, 16);
MURVEX_FIELD_AT(SSystem, dBearing, 24);
MURVEX_FIELD_AT(SSystem, bNoFloorMoment, 32);
MURVEX_FIELD_AT(SSystem, bClamp, 33);
MURVEX_FIELD_AT(SSystem, dUnitHeight, 40);
MURVEX_FIELD_AT(SSystem, dUnitLength, 48);
MURVEX_FIELD_AT(SSystem, dOverlap, 56);
MURVEX_FIELD_AT(SSystem, bUnread, 64);
MURVEX_FIELD_AT(SSystem, iPerpendOpen, 68);

static_assert(sizeof(SFactors) == 72);
MURVEX_FIELD_AT(SFactors, gG, 0);
MURVEX_FIELD_AT(SFactors, gQ, 8);
MURVEX_FIELD_AT(SFactors, gFurther, 16);
MURVEX_FIELD_AT(SFactors, psi0Live, 24);
MURVEX_FIELD_AT(SFactors, psi1Live, 32);
MURVEX_FIELD_AT(SFactors, psi2Live, 40);
MURVEX_FIELD_AT(SFactors, psi0Wind, 48);
MURVEX_FIELD_AT(SFactors, psi1Wind, 56);
MURVEX_FIELD_AT(SFactors, psi2Wind, 64);

static_assert(sizeof(SWallData) == 240);
MURVEX_FIELD_AT(SWallData, iWind, 0);
MURVEX_FIELD_AT(SWallData, dVelocityPressure, 8);
MURVEX_FIELD_AT(SWallData, dPressureCoeff, 16);
MURVEX_FIELD_AT(SWallData, dSuctionCoeff, 24);
MURVEX_FIELD_AT(SWallData, dWindWidth, 32);
MURVEX_FIELD_AT(SWallData, dWindFrom, 40);
MURVEX_FIELD_AT(SWallData, iHorizontal, 48);
MURVEX_FIELD_AT(SWallData, dHG, 56);
MURVEX_FIELD_AT(SWallData, dHQ, 64);
MURVEX_FIELD_AT(SWallData, dHHeight, 72);
MURVEX_FIELD_AT(SWallData, iEarth, 80);
MURVEX_FIELD_AT(SWallData, dFillHeight, 88);
MURVEX_FIELD_AT(SWallData, dSoilWeight, 96);
MURVEX_FIELD_AT(SWallData, dSurchargeG, 104);
MURVEX_FIELD_AT(SWallData, dSurchargeQ, 112);
MURVEX_FIELD_AT(SWallData, dEarthCoeff, 120);
MURVEX_FIELD_AT(SWallData, outWindPressure, 128);
MURVEX_FIELD_AT(SWallData, outWindSuction, 136);
MURVEX_FIELD_AT(SWallData, outEarthTopG, 144);
MURVEX_FIELD_AT(SWallData, outEarthBaseG, 152);
MURVEX_FIELD_AT(SWallData, outEarthTopQ, 160);
MURVEX_FIELD_AT(SWallData, outEarthBaseQ, 168);
MURVEX_FIELD_AT(SWallData, dInPlaneG, 176);
MURVEX_FIELD_AT(SWallData, dInPlaneGHeight, 184);
MURVEX_FIELD_AT(SWallData, dInPlaneQ, 192);
MURVEX_FIELD_AT(SWallData, dInPlaneQHeight, 200);
MURVEX_FIELD_AT(SWallData, dInPlaneWindP, 208);
MURVEX_FIELD_AT(SWallData, dInPlaneWindPHeight, 216);
MURVEX_FIELD_AT(SWallData, dInPlaneWindS, 224);
MURVEX_FIELD_AT(SWallData, dInPlaneWindSHeight, 232);

static_assert(sizeof(SFire) == 16);
MURVEX_FIELD_AT(SFire, iColumn, 0);
MURVEX_FIELD_AT(SFire, iWallKind, 4);
MURVEX_FIELD_AT(SFire, iVariant, 8);
MURVEX_FIELD_AT(SFire, iMustBeZero, 12);

static_assert(sizeof(SChecks) == 16);
MURVEX_FIELD_AT(SChecks, iAxial, 0);
MURVEX_FIELD_AT(SChecks, iShear, 4);
MURVEX_FIELD_AT(SChecks, iFire, 8);
MURVEX_FIELD_AT(SChecks, iService, 12);

static_assert(sizeof(SShear) == 88);
MURVEX_FIELD_AT(SShear, dV, 0);
MURVEX_FIELD_AT(SShear, dSigma, 8);
MURVEX_FIELD_AT(SShear, iAccidental, 16);
MURVEX_FIELD_AT(SShear, iInPlane, 20);
MURVEX_FIELD_AT(SShear, dDim1, 24);
MURVEX_FIELD_AT(SShear, dDim2, 32);
MURVEX_FIELD_AT(SShear, dFactor, 40);
MURVEX_FIELD_AT(SShear, iPerpendOpen, 48);
MURVEX_FIELD_AT(SShear, outTau, 56);
MURVEX_FIELD_AT(SShear, outFvdFriction, 64);
MURVEX_FIELD_AT(SShear, outFvdTensile, 72);
MURVEX_FIELD_AT(SShear, outUtl, 80);

static_assert(sizeof(SLoadAdditional) == 56);
MURVEX_FIELD_AT(SLoadAdditional, iEinw, 0);
MURVEX_FIELD_AT(SLoadAdditional, iUnread, 4);
MURVEX_FIELD_AT(SLoadAdditional, iType, 8);
MURVEX_FIELD_AT(SLoadAdditional, iEccentric, 12);
MURVEX_FIELD_AT(SLoadAdditional, P, 16);
MURVEX_FIELD_AT(SLoadAdditional, q1, 24);
MURVEX_FIELD_AT(SLoadAdditional, q2, 32);
MURVEX_FIELD_AT(SLoadAdditional, x, 40);
MURVEX_FIELD_AT(SLoadAdditional, dLength, 48);

static_assert(sizeof(SLoadCombinationIn) == 248);
MURVEX_FIELD_AT(SLoadCombinationIn, iKind, 0);
MURVEX_FIELD_AT(SLoadCombinationIn, n, 4);
MURVEX_FIELD_AT(SLoadCombinationIn, iLoadCase, 8);
MURVEX_FIELD_AT(SLoadCombinationIn, dFactor, 88);
static_assert(sizeof(SLoadCombinationIn::iLoadCase) / sizeof(std::int32_t) == kMaxCombinationEntries);

static_assert(sizeof(SLoadCase) == 8);
MURVEX_FIELD_AT(SLoadCase, id, 0);
MURVEX_FIELD_AT(SLoadCase, kind, 4);

}  // namespace Murvex

namespace Murvex {

// An additional load is kept only when one of its load values is at least
// 0.001 in magnitude.
inline bool HasLoad(const SLoadAdditional& load) {
  auto counts = [](double v) { return !(v > -0.001 && v < 0.001); };
  return counts(load.P) || counts(load.q1) || counts(load.q2);
}

}  // namespace Murvex
