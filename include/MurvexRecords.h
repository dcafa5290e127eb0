/* The records the masonry wall design library MurvexG exchanges with its
 * host (MurvexG.h declares the functions), and the library's own view of
 * them: one declaration serves both.  C and C++ (namespace Murvex).
 *
 * Little-endian, doubles IEEE 754, ints 32-bit, fields aligned to their size;
 * bools are one byte, 0 false and any other value true.  Units: forces kN,
 * moments kNm, heights, spans and lengths m, thicknesses, eccentricities and
 * unit sizes cm, strengths and moduli N/mm2.
 */
#ifndef MURVEX_RECORDS_H
#define MURVEX_RECORDS_H

#include <stdint.h>

#ifndef MURA_API
#if defined(__GNUC__)
#define MURA_API __attribute__((visibility("default")))
#else
#define MURA_API
#endif
#endif

/* Default values a C++ host gets for SFactors and SChecks. */
#ifdef __cplusplus
#define MURA_INIT(value) = value
#else
#define MURA_INIT(value)
#endif

/* The library's own build adds its C++ operations to the two result records
   here; a host sees the plain records (and Murvex::SResult::Init). */
#ifndef MURVEX_FORCES_OPERATIONS
#define MURVEX_FORCES_OPERATIONS
#endif
#ifndef MURVEX_RESULT_OPERATIONS
#define MURVEX_RESULT_OPERATIONS
#endif

#ifdef __cplusplus
namespace Murvex {
#endif

// One geometry row: 0 the wall above, 1 the wall designed, 2 the wall below.
typedef struct SGeom {
  double dHeight;          // storey height (m)
  double dThickness;       // cm
  double dLength;          // m: the real length of the wall, not a strip of 1 m (the
                           // wall's weight, the extra loads per m and the in-plane
                           // checks take the whole length)
  int32_t iShearFlag;      // not 0: in-plane shear distribution factor 1.0
  double dPinned;          // row 0 only: not 0.0 pins both ends of the wall
} SGeom;

// One floor row: 0 the floors at the top node, 2 those at the bottom node
// (row 1, between them, holds no floor: MURA_SetFloor refuses one there).
typedef struct SFloor {
  uint8_t bLeft;           // not 0: a floor on the left; 0: none there, and the left
  uint8_t bRight;          // values need only be numbers
  double dSpanLeft;        // m
  double dSpanRight;
  double dSlabLeft;        // cm
  double dSlabRight;
  double dWidthLeft;       // m of floor strip carried
  double dWidthRight;
  int32_t iFarEndLeft;     // 0 free, 1 pinned, 2 or more fixed
  int32_t iFarEndRight;
  double dGLeft;           // kN/m² (kN/m of wall in the simplified form), the slab's
  double dGRight;          // self-weight included: dSlabLeft/Right add no weight, they give
                           // the floor's stiffness and the wall's clear height only
  double dQLeft;           // live load, as dG…
  double dQRight;
  double dNG;              // extra axial force per m of the adjacent wall (kN/m)
  double dNQ;
  double dMG;              // extra node moment per m (kNm/m)
  double dMQ;
  int32_t iForm;           // 0 loads per area; not 0 the simplified form
  double dE;               // modulus of both floor spans (N/mm²)
  double dFixity;          // row 2 only: base fixity (%) without a wall below
} SFloor;

// One material row; the fields from iMrtGrp to dRohdichte are the material
// values of the catalogue in the same order.
typedef struct SMate {
  int32_t iKlasse;         // strength class value of the units
  int32_t iMrtGrp;         // mortar group 0 to 6
  double fk;               // N/mm²
  double fvk0;
  double fbtcal;
  double dWichte;          // kN/m³
  double dPlaster;         // kN/m² per face
  double dCreep;           // final creep coefficient
  double dE;               // N/mm²
  double dAfterE;          // 8.0e-6 in the catalogue; read by no calculation
  int32_t iGrpFk;          // fk table 0 to 11; also the fire factor's group
  int32_t Type;            // unit type 0 to 4 for the fire tables
  double dRohdichte;       // kg/m³
  int32_t iFireGrp;        // unit group of the fire tables
  double dUnitStrength;    // N/mm², fb: the fire tables, and under annex codes other
                           // than 1 the limit 0.065 fb of the shear strength in and
                           // out of the plane (0: the class iKlasse stands for fb)
} SMate;

// System options of the wall.
typedef struct SSystem {
  int32_t iEdges;          // held edges 1 to 4
  double dL;               // distance of the holding walls or to the free edge (m);
                           // basement rule: of the cross walls, 0 none (beta 20)
  uint8_t bReducedFd;      // annex code 1: fd × 0.8
  double dBearing;         // bearing depth of the floors (cm)
  uint8_t bNoFloorMoment;
  uint8_t bClamp;          // the floors clamp the wall (factor 0.75); not
                           // without a floor at the top node
  double dUnitHeight;      // cm
  double dUnitLength;      // cm
  double dOverlap;         // cm
  uint8_t bUnread;
  int32_t iPerpendOpen;    // not 0: perpend joints unfilled
} SSystem;

// Partial and combination factors of the actions (in C++ EN 1990 with the
// recommended values for live loads of category A and wind).
typedef struct SFactors {
  double gG MURA_INIT(1.35);        // upper partial factor of permanent actions
  double gQ MURA_INIT(1.5);         // upper partial factor of variable actions
  double gFurther MURA_INIT(1.0);   // stored in the factor table, not used
  double psi0Live MURA_INIT(0.7);
  double psi1Live MURA_INIT(0.5);
  double psi2Live MURA_INIT(0.3);
  double psi0Wind MURA_INIT(0.6);
  double psi1Wind MURA_INIT(0.2);
  double psi2Wind MURA_INIT(0.0);
} SFactors;

// 30 slots of 8 bytes; slots 0, 6 and 10 are ints in their first 4 bytes,
// slots 16 to 21 are written by the calculation.
typedef struct SWallData {
  int32_t iWind;
  double dVelocityPressure;   // kN/m²
  double dPressureCoeff;
  double dSuctionCoeff;       // negative for suction (as -0.5): the line load
                              // dVelocityPressure dWindWidth dSuctionCoeff then acts
                              // against the pressure; a positive value pushes the wall
                              // as the pressure does (m4 = 2 takes its magnitude only)
  double dWindWidth;          // m
  double dWindFrom;           // height above the base (m)
  int32_t iHorizontal;
  double dHG;                 // permanent horizontal point load (kN)
  double dHQ;
  double dHHeight;            // m
  int32_t iEarth;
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
} SWallData;

// Fire inputs.
typedef struct SFire {
  int32_t iColumn;         // fire resistance class 1 to 7; 0 no fire check
  int32_t iWallKind;
  int32_t iVariant;
  int32_t iMustBeZero;
} SFire;

// Check switches (in C++ all on): axial force with bending, shear, fire,
// serviceability.
typedef struct SChecks {
  int32_t iAxial MURA_INIT(1);
  int32_t iShear MURA_INIT(1);
  int32_t iFire MURA_INIT(1);
  int32_t iService MURA_INIT(1);
} SChecks;

// In-out record of one shear check (MURA_CalcShear).
typedef struct SShear {
  double dV;                 // in: design shear force (kN)
  double dSigma;             // in: design compressive stress (kN/cm²), negative counts as 0
  int32_t iAccidental;       // in: not 0 accidental situation (gM2), else gM1
  int32_t iInPlane;          // in: not 0 shear in the plane of the wall, 0 out of it
  double dDim1;              // in: first dimension of the shear section (cm)
  double dDim2;              // in: second dimension of the shear section (cm)
  double dFactor;            // in: divides the stress (see MURA_CalcShear); below 0.01
                             // in magnitude counts as 0.9
  int32_t iPerpendOpen;      // in: not 0 perpend joints unfilled
  double outTau;             // out: shear stress 1.5 dV / (dDim1 dDim2 dFactor) (N/mm²)
  double outFvdFriction;     // out: design shear strength by friction (N/mm²)
  double outFvdTensile;      // out: design shear strength by the units' tensile
                             // strength, in the plane only, else 0 (N/mm²)
  double outUtl;             // out: utilisation
} SShear;

// An additional load of the caller.
typedef struct SLoadAdditional {
  int32_t iEinw;           // action number
  int32_t iUnread;
  int32_t iType;           // 0 vertical, 1 out of the plane, 2 in the plane
  int32_t iEccentric;      // type 0 only
  double P;                  // kN; type 0: downwards, compression positive (as the
                             // wall's N; the steel library's N is tension positive);
                             // type 1: across the wall in the sense of the wind
                             // pressure; P, q1, q2 of types 1, 2 act on the wall as a beam
  double q1;                 // kN/m
  double q2;
  double x;                  // start height above the base (m)
  double dLength;            // m; 0 or less: up to the top
} SLoadAdditional;

// A combination of the caller: n entries of load-case id and factor.
typedef struct SLoadCombinationIn {
  int32_t iKind;           // 1 to 7
  int32_t n;               // 0 to 20
  int32_t iLoadCase[20];
  double dFactor[20];
} SLoadCombinationIn;

// The internal forces of one load or combination (not passed by the exports;
// the first fields of SResult follow it).  Suffix o the top of the wall, u its
// bottom, f its middle; M and Q out of the plane, MS and QS in it.
typedef struct SInternalForces {
  int32_t iEinw;
  int32_t iLf;
  double No, Mo, Qo;
  double Nu, Mu, Qu;
  double Nf, Mf, Qf;
  double MSu, QSu, MSf, QSf;
  int32_t iKomb;
  // Upper ('1') or lower ('0') factor per load case of a combination variant;
  // all 64 bytes are characters, no terminator.
  char strPattern[64];
  uint8_t bAccidental;
  uint8_t bFire;
  uint8_t bThird;          // tested by the design values, set by no step
  char strDesc[65];
#ifdef __cplusplus
  MURVEX_FORCES_OPERATIONS
#endif
} SInternalForces;

// Results of one combination variant with one material row, and the summary
// record of MURA_CalcWall: the fields from maxNo on are the envelope, the
// utilisations and their fields those of the governing variants, iGov their
// result indexes.
typedef struct SResult {
  int32_t iIndex;
  int32_t iMate;
  int32_t iKomb;
  char strPattern[68];
  double No, Nu, Nf, Qo, Qu, Qf, Mo, Mu, Mf, QSu, QSf, MSu, MSf;
  double eo, eu, ef;        // cm.  eo, eu (general method): max(e, t/20) + hef/450,
                            // the e that Phi takes, to which the value kept adds
                            // hs/450 (clear height); under annex code 1 e_init is 0
                            // there: max(e, t/20), as Phi takes it.  ef: Mf / Nf
                            // (the middle's e_mk is emf)
  double eSu, eSf;          // in-plane eccentricity, bottom and middle (cm)
  double phio, phiu, phif;
  double phiSu, phiSf;      // in-plane capacity reduction, bottom and middle
  double Nrdo, Nrdu, Nrdf;
  double fdo, fdu, fdf;     // N/mm²
  double utlo, utlu, utlf;  // a basement wall under the basement rule:
                            // utlf = max(NBasementMin / Nf, Nf / NBasementMax),
                            // Nf at half the fill height; utlo, utlu 0
  double hef;               // m
  double dOne;              // 1.0
  double phiSimple;
  double emf;               // middle eccentricity out of the plane as used (cm)
  double emSf;              // the same in the plane
  double NBasementMax;      // 9999.0 after Init
  double NBasementMin;
  int32_t iBasementDone;
  int32_t iBasementStatus;
  double VrdPo, VrdPu, VrdPf;
  double fvdPo, fvdPu, fvdPf;
  double utlPo, utlPu, utlPf;
  double VrdSo, VrdSu, VrdSf;
  double fvdSo, fvdSu, fvdSf;
  double utlSo, utlSu, utlSf;
  int32_t iRuleSu, iRuleSo, iRuleSf;  // -1 after Init
  double fireN, fireM, fireAl6, fireOmega, fireMinT, fireMintL, fireUtl;
  double t3N, t3M, t3E, t3EAdm, t3Utl;                    // e < t/3, characteristic
  double edgeN, edgeM, edgeE, edgeEAdm, edgeStrain, edgeUtl;
  double l3N, l3M, l3E, l3EAdm, l3Utl;                    // e < l/3, frequent
  double maxNo, maxNo_Mo, minNo, minNo_Mo, maxMo, maxMo_No, minMo, minMo_No, maxQo, maxQo_No;
  double maxNf, maxNf_Mf, minNf, minNf_Mf, maxMf, maxMf_Nf, minMf, minMf_Nf, maxQf, maxQf_Nf;
  double maxNu, maxNu_Mu, minNu, minNu_Mu, maxMu, maxMu_Nu, minMu, minMu_Nu, maxQu, maxQu_Nu;
  double maxNfS, maxNfS_MSf, minNfS, minNfS_MSf, maxMSf, maxMSf_Nf, minMSf, minMSf_Nf;
  double maxNuS, maxNuS_MSu, minNuS, minNuS_MSu, maxMSu, maxMSu_Nu, minMSu, minMSu_Nu, maxQSu,
      maxQSu_Nu;
  int32_t iGov[38];
#ifdef __cplusplus
  /* Resets the record: every number 0, texts empty, NBasementMax 9999.0,
     the three rule numbers -1. */
  MURA_API void Init();
  MURVEX_RESULT_OPERATIONS
#endif
} SResult;

/* A caller-given load case (the library's C1KombX::SLoadCase): id from 0 to
   48, kind 1 permanent, 2 live load of the right floors (and the wall's other
   live loads, "qr"), 3 live load of the left floors ("ql"), 4 wind pressure,
   5 wind suction, 6 fire, 7 earthquake, 8 accidental.  The wall's loads and
   the combination texts find the caller's actions by these kinds. */
typedef struct SLoadCase {
  int32_t id;
  int32_t kind;
} SLoadCase;

#ifdef __cplusplus
}  /* namespace Murvex */
#endif

#endif /* MURVEX_RECORDS_H */
