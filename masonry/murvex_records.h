// Input records the masonry library takes from its host, in the host's byte
// layout (MurvexG).  Every field the host writes is read from these records
// only after a copy; bools are plain bytes, any nonzero byte meaning true, so
// that a host's 0xFF or 2 is never an invalid C++ bool.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Murvex {

inline bool IsSet(std::uint8_t flag) { return flag != 0; }

// One geometry row: 0 the wall above, 1 the wall designed, 2 the wall below.
struct SGeom {
  double dHeight;          // storey height (m)
  double dThickness;       // cm
  double dLength;          // m
  std::int32_t iShearFlag; // not 0: in-plane shear distribution factor 1.0
  double dPinned;          // row 0 only: not 0.0 pins both ends of the wall
};

// One floor row: 0 the floors at the top node, 2 those at the bottom node.
struct SFloor {
  std::uint8_t bLeft;
  std::uint8_t bRight;
  double dSpanLeft;        // m
  double dSpanRight;
  double dSlabLeft;        // cm
  double dSlabRight;
  double dWidthLeft;       // m of floor strip carried
  double dWidthRight;
  std::int32_t iFarEndLeft;   // 0 free, 1 pinned, 2 fixed
  std::int32_t iFarEndRight;
  double dGLeft;           // kN/m² (kN/m of wall in the simplified form)
  double dGRight;
  double dQLeft;
  double dQRight;
  double dNG;              // extra axial force per m of the adjacent wall (kN/m)
  double dNQ;
  double dMG;              // extra node moment per m (kNm/m)
  double dMQ;
  std::int32_t iForm;      // 0 loads per area; not 0 the simplified form
  double dE;               // modulus of both floor spans (N/mm²)
  double dFixity;          // row 2 only: base fixity (%) without a wall below
};

// One material row; the fields from iMrtGrp to dRohdichte are the material
// values of the catalogue in the same order.
struct SMate {
  std::int32_t iKlasse;    // strength class value of the units
  std::int32_t iMrtGrp;    // mortar group 0 to 6
  double fk;               // N/mm²
  double fvk0;
  double fbtcal;
  double dWichte;          // kN/m³
  double dPlaster;         // kN/m² per face
  double dCreep;           // final creep coefficient
  double dE;               // N/mm²
  double dAfterE;          // 8.0e-6 in the catalogue; read by no calculation
  std::int32_t iGrpFk;     // fk table 0 to 11; also the fire factor's group
  std::int32_t Type;       // unit type 0 to 4 for the fire tables
  double dRohdichte;       // kg/m³
  std::int32_t iFireGrp;   // unit group of the fire tables
  double dUnitStrength;    // N/mm², read by the fire tables
};

struct SSystem {
  std::int32_t iEdges;     // held edges 1 to 4
  double dL;               // distance of the holding walls or to the free edge (m)
  std::uint8_t bReducedFd; // annex code 1: fd × 0.8
  double dBearing;         // bearing depth of the floors (cm)
  std::uint8_t bNoFloorMoment;
  std::uint8_t bClamp;     // the floors clamp the wall (factor 0.75)
  double dUnitHeight;      // cm
  double dUnitLength;      // cm
  double dOverlap;         // cm
  std::uint8_t bUnread;
  std::int32_t iPerpendOpen;  // not 0: perpend joints unfilled
};

struct SFactors {
  double gG = 1.35;        // upper partial factor of permanent actions
  double gQ = 1.5;         // upper partial factor of variable actions
  double gFurther = 1.0;   // stored in the factor table, not used
  double psi0Live = 0.7;
  double psi1Live = 0.5;
  double psi2Live = 0.3;
  double psi0Wind = 0.6;
  double psi1Wind = 0.2;
  double psi2Wind = 0.0;
};

// 30 slots of 8 bytes; slots 0, 6 and 10 are ints in their first 4 bytes,
// slots 16 to 21 are written by the calculation.
struct SWallData {
  std::int32_t iWind;
  double dVelocityPressure;   // kN/m²
  double dPressureCoeff;
  double dSuctionCoeff;
  double dWindWidth;          // m
  double dWindFrom;           // height above the base (m)
  std::int32_t iHorizontal;
  double dHG;                 // permanent horizontal point load (kN)
  double dHQ;
  double dHHeight;            // m
  std::int32_t iEarth;
  double dFillHeight;         // m
  double dSoilWeight;         // kN/m³
  double dSurchargeG;         // kN/m²
  double dSurchargeQ;
  double dEarthCoeff;
  double outWindPressure;     // kN/m
  double outWindSuction;
  double outEarthTopG;
  double outEarthBaseG;
  double outEarthTopQ;
  double outEarthBaseQ;
  double dInPlaneG;           // kN
  double dInPlaneGHeight;     // m
  double dInPlaneQ;
  double dInPlaneQHeight;
  double dInPlaneWindP;
  double dInPlaneWindPHeight;
  double dInPlaneWindS;
  double dInPlaneWindSHeight;
};

struct SFire {
  std::int32_t iColumn;    // fire resistance class 1 to 7; 0 no fire check
  std::int32_t iWallKind;
  std::int32_t iVariant;
  std::int32_t iMustBeZero;
};

struct SChecks {
  std::int32_t iAxial = 1;
  std::int32_t iShear = 1;
  std::int32_t iFire = 1;
  std::int32_t iService = 1;
};

// In-out record of one shear check.
struct SShear {
  double dV;                 // kN
  double dSigma;             // kN/cm², negative counts as 0
  std::int32_t iAccidental;
  std::int32_t iInPlane;
  double dDim1;              // cm
  double dDim2;
  double dFactor;            // below 0.01 in magnitude counts as 0.9
  std::int32_t iPerpendOpen;
  double outTau;             // N/mm²
  double outFvdFriction;
  double outFvdTensile;
  double outUtl;
};

struct SLoadAdditional {
  std::int32_t iEinw;        // action number
  std::int32_t iUnread;
  std::int32_t iType;        // 0 vertical, 1 out of the plane, 2 in the plane
  std::int32_t iEccentric;   // type 0 only
  double P;                  // kN
  double q1;                 // kN/m
  double q2;
  double x;                  // start height above the base (m)
  double dLength;            // m; 0 or less: up to the top
};

inline constexpr int kMaxCombinationEntries = 20;

struct SLoadCombinationIn {
  std::int32_t iKind;        // 1 to 7
  std::int32_t n;            // 0 to 20
  std::int32_t iLoadCase[kMaxCombinationEntries];
  double dFactor[kMaxCombinationEntries];
};

// The load-case record MURA_SetLoadCase receives is the combination object's
// own C1KombX::SLoadCase (8 bytes, asserted with it).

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

}  // namespace Murvex

namespace Murvex {

// An additional load is kept only when one of its load values is at least
// 0.001 in magnitude.
inline bool HasLoad(const SLoadAdditional& load) {
  auto counts = [](double v) { return !(v > -0.001 && v < 0.001); };
  return counts(load.P) || counts(load.q1) || counts(load.q2);
}

}  // namespace Murvex
