/* Records the steel member design library exchanges with its host.
 *
 * Both builds of the library share these layouts.  The element-indexed
 * records (one entry per plate element) come in two sizes: FerrantG.h
 * defines FRT_ELEMENT_ENTRIES as 150, the narrow build's header as 50, before
 * including this file.  Without FRT_ELEMENT_ENTRIES only the records of fixed
 * size are declared (the library's own code uses no others).
 *
 * Little-endian, doubles IEEE 754, ints 32-bit.  Lengths cm, forces kN,
 * moments kNm, warping moment kNm², stresses N/mm².
 */
#ifndef FERRANT_RECORDS_H
#define FERRANT_RECORDS_H

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Internal forces at the checked cross-section.  The flexural and the
 * lateral-torsional buckling checks turn Vy, Vz, My and Mz into the principal
 * axes in place. */
typedef struct FRT_InternalForces {
  double N;   /* 0: normal force, tension positive */
  double Vy;  /* 8 */
  double Vz;  /* 16 */
  double Mx;  /* 24: torsion */
  double My;  /* 32 */
  double Mz;  /* 40 */
  double Mxs; /* 48: secondary torsion */
  double Mw;  /* 56: warping moment (bimoment), kNm² */
} FRT_InternalForces; /* 64 bytes */

/* The elastic result of one plate element. */
typedef struct FRT_ResElasticElement {
  int32_t typ;          /* 0: the element's Typ */
  char name[36];        /* 4: the element's Name, zero-terminated */
  double sigma;         /* 40: largest normal stress, sign kept */
  double tau;           /* 48: largest shear stress within the clear width */
  double sigmaV;        /* 56: largest comparison stress */
  double utlSigma;      /* 64: sigma / fy */
  double utlSigmaV;     /* 72: sigmaV / fy */
  double utlTau;        /* 80: tau / (fy / sqrt 3) */
  int32_t crossClass;   /* 88: width-to-thickness class 1 to 4, 0 unclassified */
  int32_t pad92;
  double ct;            /* 96: c/t; 999999.0 for a plate too thin to measure (class 4) */
  double limit1;        /* 104: c/t limit of class 1 */
  double limit2;        /* 112: of class 2 */
  double limit3;        /* 120: of class 3 */
  double limit3b;       /* 128: second limit of class 3 */
  double shearLimit;    /* 136: web slenderness limit for shear buckling */
} FRT_ResElasticElement; /* 144 bytes */

/* Where a summary maximum occurs. */
typedef struct FRT_ResPlace {
  int32_t element;      /* 0 */
  int32_t fibre;        /* 4: -1, 0 or +1 */
  double xl;            /* 8: position along the element, 0 to 1 */
} FRT_ResPlace;         /* 16 bytes */

/* Result of flexural buckling.  Every field is finite: a slenderness, a
 * utilisation or a DIN term delta n beyond double range is written as 999.0,
 * a reduction factor of such a slenderness is 0.0. */
typedef struct FRT_ResBuckling {
  double utl;           /* 0 */
  char Knicklinie_y;    /* 8: curve letter, ' ' when cleared */
  char Knicklinie_z;    /* 9 */
  char pad10[6];
  double dn_y;          /* 16 */
  double dn_z;          /* 24 */
  double lambda_y;      /* 32 */
  double lambdaBar_y;   /* 40 */
  double kappa_y;       /* 48 */
  double utl_y;         /* 56 */
  double lambda_z;      /* 64 */
  double lambdaBar_z;   /* 72 */
  double kappa_z;       /* 80 */
  double utl_z;         /* 88 */
} FRT_ResBuckling;      /* 96 bytes */

/* Result of lateral-torsional buckling; finite as FRT_ResBuckling.  Which
 * equation each field holds in which case: FRT_hCalcLTBuckling in
 * FerrantG.h. */
typedef struct FRT_ResLTBuckling {
  double utl;           /* 0 */
  double lambda_K;      /* 8: relative slenderness of the axial force:
                           lambdaBar_K of flexural-torsional buckling
                           (compression alone; "DIN" with moments), the
                           larger of lambdaBar_y, lambdaBar_z ("EC"
                           interaction); 0 for one moment without axial
                           force */
  double lambda_M;      /* 16: relative slenderness of lateral-torsional
                           buckling, sqrt(Mpl,y / Mcr) (lambdaBar_M,
                           lambdaBar_LT); 0 for an axial force alone */
  double kappa_M;       /* 24: its reduction factor kappa_M ("DIN") or chi_LT
                           ("EC") */
  double kappa_N;       /* 32: reduction factor of the axial force (kappa of
                           lambda_K, 1 under tension; "EC" interaction: the
                           smaller of chi_y, chi_z); 0 as lambda_K */
  char Knicklinie;      /* 40: curve letter of kappa_M (of kappa_N for
                           compression alone) */
  char pad41[7];
  FRT_ResBuckling buckling; /* 48: "EC" interaction only: utl_y (6.61), utl_z
                               (6.62); otherwise cleared */
} FRT_ResLTBuckling;    /* 144 bytes */

/* Support conditions and geometry of one plate element. */
typedef struct FRT_ElementLagerung {
  int32_t Typ;          /* 0: 0 other, 1 top flange, 2 bottom flange, 3 and 4 webs,
                           5 and 6 further top / bottom plates, 7 eccentricity link */
  char Name[32];        /* 4: wall-line group name, zero-terminated */
  int32_t nodeA;        /* 36 */
  int32_t nodeB;        /* 40 */
  char ba;              /* 44: 1 when another plate continues at the start node */
  char be;              /* 45: the same at the end node */
  char linkA;           /* 46: 1 when an eccentricity link meets the start node */
  char linkB;           /* 47: the same at the end node */
  int32_t nConnected;   /* 48: number of supported edges, 0 to 2 */
  int32_t pad52;
  double ta;            /* 56 */
  double te;            /* 64 */
  double da;            /* 72: length at the start not counted in c */
  double de;            /* 80: the same at the end */
  double c;             /* 88: clear width */
  bool further;         /* 96 */
  char pad97[7];
} FRT_ElementLagerung;  /* 104 bytes */

/* Result of the crane runway local-stress check. */
typedef struct FRT_ResKranLocal {
  double leff;          /* 0 */
  double sigmaOz;       /* 8: -sigma_oz */
  double tauOxz;        /* 16 */
  double F;             /* 24: wheel load used */
  double pos[3][2];     /* 32 */
  int32_t element[3][2];/* 80: -1 none */
  double sigmaOx[3][2]; /* 104 */
  double sigmaOy[3][2]; /* 152 */
  double t[3][2];       /* 200 */
  double utl[2];        /* 248 */
} FRT_ResKranLocal;     /* 264 bytes */

/* Result of the crane runway fatigue check. */
typedef struct FRT_ResKranFat {
  double value[8];      /* 0 */
} FRT_ResKranFat;       /* 64 bytes */

/* Crane input, filled by the caller. */
typedef struct FRT_KranData {
  int32_t mode;         /* 0: 0 wheel on the top flange, 1 on the bottom flange */
  int32_t pad4;
  double fyFlange;      /* 8 */
  double F1;            /* 16 */
  double F2;            /* 24 */
  double spacing;       /* 32: m */
  int32_t nWheels;      /* 40 */
  int32_t railFixing;   /* 44 */
  double bfr;           /* 48 */
  double hr;            /* 56 */
  double tPad;          /* 64 */
  double Ar;            /* 72 */
  double Ir;            /* 80 */
  double er;            /* 88 */
  int32_t bAtWeldToe;   /* 96 */
  int32_t endType;      /* 100 */
  double xw;            /* 104: m */
  double nTip;          /* 112 */
  double sigmaFlange[2];/* 120 */
} FRT_KranData;         /* 136 bytes */

/* Input of the crane load generation. */
typedef struct FRT_KranLoadInput {
  int32_t loadCase;     /* 0: 1 to 15 */
  int32_t pad4;
  double D[21];         /* 8 */
} FRT_KranLoadInput;    /* 176 bytes */


/* The cold-formed description of a member, in the caller's memory (64-bit
 * layout).  The library reads it at every effective-section build and never
 * keeps or frees it.  Element i describes the wall line iWallLine of the
 * member's profile; a group lists indices into the element array, in order
 * along the group. */
typedef struct FRT_ColdFormedElement {
  double width;         /* 0: flat width (cm); from 0.001 on it replaces the plate length */
  int32_t bCorner;      /* 8: nonzero for a corner (bend) */
  int32_t iWallLine;    /* 12: wall line of the member's profile */
} FRT_ColdFormedElement; /* 16 bytes */

typedef struct FRT_ColdFormedGroup {
  const int32_t* plates;/* 0: nPlates indices into the element array */
  int32_t nPlates;      /* 8: 1 to 150 */
  int32_t iStiffenerKind; /* 12: 0 plain (web, flange), 1 intermediate, 2 edge stiffener */
  char cPart;           /* 16: 1 web, 2 flange, other values neither */
  char pad17[7];
  double bp;            /* 24: notional flat width (cm); below 0.001 the plate length */
  double r;             /* 32: corner radius (cm) */
  double phi;           /* 40: corner angle (rad) */
} FRT_ColdFormedGroup;  /* 48 bytes */

typedef struct FRT_ColdFormedData {
  const FRT_ColdFormedElement* elements; /* 0 */
  int32_t nElements;    /* 8: 0 to 150 */
  int32_t nGroups;      /* 12: 0 to 150 */
  const FRT_ColdFormedGroup* groups; /* 16 */
  double t;             /* 24: design wall thickness (cm) of the stiffener springs */
} FRT_ColdFormedData;   /* 32 bytes */

#ifdef __cplusplus
} /* extern "C" */
#define FRT_STATIC_ASSERT(c, m) static_assert(c, m)
#else
#define FRT_STATIC_ASSERT(c, m) _Static_assert(c, m)
#endif

FRT_STATIC_ASSERT(sizeof(FRT_InternalForces) == 64, "FRT_InternalForces");
FRT_STATIC_ASSERT(offsetof(FRT_InternalForces, N) == 0 && offsetof(FRT_InternalForces, Vy) == 8 &&
                  offsetof(FRT_InternalForces, Vz) == 16 && offsetof(FRT_InternalForces, Mx) == 24 &&
                  offsetof(FRT_InternalForces, My) == 32 && offsetof(FRT_InternalForces, Mz) == 40 &&
                  offsetof(FRT_InternalForces, Mxs) == 48 && offsetof(FRT_InternalForces, Mw) == 56,
                  "FRT_InternalForces fields");
FRT_STATIC_ASSERT(sizeof(FRT_ResElasticElement) == 144, "FRT_ResElasticElement");
FRT_STATIC_ASSERT(offsetof(FRT_ResElasticElement, typ) == 0 &&
                  offsetof(FRT_ResElasticElement, name) == 4 &&
                  offsetof(FRT_ResElasticElement, sigma) == 40 &&
                  offsetof(FRT_ResElasticElement, tau) == 48 &&
                  offsetof(FRT_ResElasticElement, sigmaV) == 56 &&
                  offsetof(FRT_ResElasticElement, utlSigma) == 64 &&
                  offsetof(FRT_ResElasticElement, utlSigmaV) == 72 &&
                  offsetof(FRT_ResElasticElement, utlTau) == 80 &&
                  offsetof(FRT_ResElasticElement, crossClass) == 88 &&
                  offsetof(FRT_ResElasticElement, ct) == 96 &&
                  offsetof(FRT_ResElasticElement, limit1) == 104 &&
                  offsetof(FRT_ResElasticElement, limit2) == 112 &&
                  offsetof(FRT_ResElasticElement, limit3) == 120 &&
                  offsetof(FRT_ResElasticElement, limit3b) == 128 &&
                  offsetof(FRT_ResElasticElement, shearLimit) == 136,
                  "FRT_ResElasticElement fields");
FRT_STATIC_ASSERT(sizeof(FRT_ResPlace) == 16 && offsetof(FRT_ResPlace, element) == 0 &&
                  offsetof(FRT_ResPlace, fibre) == 4 && offsetof(FRT_ResPlace, xl) == 8,
                  "FRT_ResPlace");
FRT_STATIC_ASSERT(sizeof(FRT_ResBuckling) == 96, "FRT_ResBuckling");
FRT_STATIC_ASSERT(offsetof(FRT_ResBuckling, utl) == 0 && offsetof(FRT_ResBuckling, Knicklinie_y) == 8 &&
                  offsetof(FRT_ResBuckling, Knicklinie_z) == 9 &&
                  offsetof(FRT_ResBuckling, dn_y) == 16 && offsetof(FRT_ResBuckling, dn_z) == 24 &&
                  offsetof(FRT_ResBuckling, lambda_y) == 32 &&
                  offsetof(FRT_ResBuckling, lambdaBar_y) == 40 &&
                  offsetof(FRT_ResBuckling, kappa_y) == 48 && offsetof(FRT_ResBuckling, utl_y) == 56 &&
                  offsetof(FRT_ResBuckling, lambda_z) == 64 &&
                  offsetof(FRT_ResBuckling, lambdaBar_z) == 72 &&
                  offsetof(FRT_ResBuckling, kappa_z) == 80 && offsetof(FRT_ResBuckling, utl_z) == 88,
                  "FRT_ResBuckling fields");
FRT_STATIC_ASSERT(sizeof(FRT_ResLTBuckling) == 144, "FRT_ResLTBuckling");
FRT_STATIC_ASSERT(offsetof(FRT_ResLTBuckling, utl) == 0 && offsetof(FRT_ResLTBuckling, lambda_K) == 8 &&
                  offsetof(FRT_ResLTBuckling, lambda_M) == 16 &&
                  offsetof(FRT_ResLTBuckling, kappa_M) == 24 &&
                  offsetof(FRT_ResLTBuckling, kappa_N) == 32 &&
                  offsetof(FRT_ResLTBuckling, Knicklinie) == 40 &&
                  offsetof(FRT_ResLTBuckling, buckling) == 48,
                  "FRT_ResLTBuckling fields");
FRT_STATIC_ASSERT(sizeof(FRT_ElementLagerung) == 104, "FRT_ElementLagerung");
FRT_STATIC_ASSERT(offsetof(FRT_ElementLagerung, Typ) == 0 && offsetof(FRT_ElementLagerung, Name) == 4 &&
                  offsetof(FRT_ElementLagerung, nodeA) == 36 &&
                  offsetof(FRT_ElementLagerung, nodeB) == 40 &&
                  offsetof(FRT_ElementLagerung, ba) == 44 && offsetof(FRT_ElementLagerung, be) == 45 &&
                  offsetof(FRT_ElementLagerung, linkA) == 46 &&
                  offsetof(FRT_ElementLagerung, linkB) == 47 &&
                  offsetof(FRT_ElementLagerung, nConnected) == 48 &&
                  offsetof(FRT_ElementLagerung, ta) == 56 && offsetof(FRT_ElementLagerung, te) == 64 &&
                  offsetof(FRT_ElementLagerung, da) == 72 && offsetof(FRT_ElementLagerung, de) == 80 &&
                  offsetof(FRT_ElementLagerung, c) == 88 &&
                  offsetof(FRT_ElementLagerung, further) == 96 && sizeof(bool) == 1,
                  "FRT_ElementLagerung fields");
FRT_STATIC_ASSERT(sizeof(FRT_ResKranLocal) == 264, "FRT_ResKranLocal");
FRT_STATIC_ASSERT(offsetof(FRT_ResKranLocal, leff) == 0 && offsetof(FRT_ResKranLocal, sigmaOz) == 8 &&
                  offsetof(FRT_ResKranLocal, tauOxz) == 16 && offsetof(FRT_ResKranLocal, F) == 24 &&
                  offsetof(FRT_ResKranLocal, pos) == 32 &&
                  offsetof(FRT_ResKranLocal, element) == 80 &&
                  offsetof(FRT_ResKranLocal, sigmaOx) == 104 &&
                  offsetof(FRT_ResKranLocal, sigmaOy) == 152 &&
                  offsetof(FRT_ResKranLocal, t) == 200 && offsetof(FRT_ResKranLocal, utl) == 248,
                  "FRT_ResKranLocal fields");
FRT_STATIC_ASSERT(sizeof(FRT_ResKranFat) == 64 && offsetof(FRT_ResKranFat, value) == 0,
                  "FRT_ResKranFat");
FRT_STATIC_ASSERT(sizeof(FRT_KranData) == 136, "FRT_KranData");
FRT_STATIC_ASSERT(offsetof(FRT_KranData, mode) == 0 && offsetof(FRT_KranData, fyFlange) == 8 &&
                  offsetof(FRT_KranData, F1) == 16 && offsetof(FRT_KranData, F2) == 24 &&
                  offsetof(FRT_KranData, spacing) == 32 &&
                  offsetof(FRT_KranData, nWheels) == 40 &&
                  offsetof(FRT_KranData, railFixing) == 44 && offsetof(FRT_KranData, bfr) == 48 &&
                  offsetof(FRT_KranData, hr) == 56 && offsetof(FRT_KranData, tPad) == 64 &&
                  offsetof(FRT_KranData, Ar) == 72 && offsetof(FRT_KranData, Ir) == 80 &&
                  offsetof(FRT_KranData, er) == 88 && offsetof(FRT_KranData, bAtWeldToe) == 96 &&
                  offsetof(FRT_KranData, endType) == 100 && offsetof(FRT_KranData, xw) == 104 &&
                  offsetof(FRT_KranData, nTip) == 112 &&
                  offsetof(FRT_KranData, sigmaFlange) == 120,
                  "FRT_KranData fields");
FRT_STATIC_ASSERT(sizeof(FRT_KranLoadInput) == 176 && offsetof(FRT_KranLoadInput, loadCase) == 0 &&
                      offsetof(FRT_KranLoadInput, D) == 8,
                  "FRT_KranLoadInput");

FRT_STATIC_ASSERT(sizeof(FRT_ColdFormedElement) == 16 && offsetof(FRT_ColdFormedElement, width) == 0 &&
                      offsetof(FRT_ColdFormedElement, bCorner) == 8 &&
                      offsetof(FRT_ColdFormedElement, iWallLine) == 12,
                  "FRT_ColdFormedElement");
#if UINTPTR_MAX == 0xFFFFFFFFFFFFFFFFu
FRT_STATIC_ASSERT(sizeof(FRT_ColdFormedGroup) == 48 && offsetof(FRT_ColdFormedGroup, plates) == 0 &&
                      offsetof(FRT_ColdFormedGroup, nPlates) == 8 &&
                      offsetof(FRT_ColdFormedGroup, iStiffenerKind) == 12 &&
                      offsetof(FRT_ColdFormedGroup, cPart) == 16 &&
                      offsetof(FRT_ColdFormedGroup, bp) == 24 && offsetof(FRT_ColdFormedGroup, r) == 32 &&
                      offsetof(FRT_ColdFormedGroup, phi) == 40,
                  "FRT_ColdFormedGroup");
FRT_STATIC_ASSERT(sizeof(FRT_ColdFormedData) == 32 && offsetof(FRT_ColdFormedData, elements) == 0 &&
                      offsetof(FRT_ColdFormedData, nElements) == 8 &&
                      offsetof(FRT_ColdFormedData, nGroups) == 12 &&
                      offsetof(FRT_ColdFormedData, groups) == 16 && offsetof(FRT_ColdFormedData, t) == 24,
                  "FRT_ColdFormedData");
#endif

#endif /* FERRANT_RECORDS_H */

/* The element-indexed records, at the capacity of the including build. */
#if defined(FRT_ELEMENT_ENTRIES) && !defined(FERRANT_ELEMENT_RECORDS_H)
#define FERRANT_ELEMENT_RECORDS_H

#ifdef __cplusplus
extern "C" {
#endif

/* Result of the elastic check; the member keeps a copy of the last one. */
typedef struct FRT_ResElastic {
  int32_t nElements;    /* 0 */
  int32_t pad4;
  double utl;           /* 8 */
  int32_t crossClass;   /* 16: the highest element class */
  int32_t pad20;
  FRT_ResElasticElement element[FRT_ELEMENT_ENTRIES]; /* 24 */
  FRT_ResElasticElement summary;
  FRT_ResPlace placeSigma;
  FRT_ResPlace placeTau;
  FRT_ResPlace placeSigmaV;
} FRT_ResElastic;

/* Result of plate buckling by the DIN method: six arrays, entry i for
 * element i. */
typedef struct FRT_ResPlateBuckling {
  double utl[FRT_ELEMENT_ENTRIES];
  double kSigma[FRT_ELEMENT_ENTRIES];
  double kTau[FRT_ELEMENT_ENTRIES];
  double kappaPK[FRT_ELEMENT_ENTRIES];
  double kappaK[FRT_ELEMENT_ENTRIES];
  double kappaP[FRT_ELEMENT_ENTRIES];
} FRT_ResPlateBuckling;

/* Result of the EC plate-buckling checks. */
typedef struct FRT_ResKranBuckling {
  double utlSigmaX;     /* 0 */
  double utlSigmaZ;     /* 8 */
  double utlTau;        /* 16 */
  double utlInteraction;/* 24 */
  double FyLy;          /* 32 */
  double Leff;          /* 40 */
  double utlFlangeInd;  /* 48 */
  double utl[FRT_ELEMENT_ENTRIES]; /* 56 */
} FRT_ResKranBuckling;

#ifdef __cplusplus
} /* extern "C" */
#endif

FRT_STATIC_ASSERT(sizeof(FRT_ResElastic) == 24 + 144 * (FRT_ELEMENT_ENTRIES + 1) + 48 &&
                  offsetof(FRT_ResElastic, nElements) == 0 && offsetof(FRT_ResElastic, utl) == 8 && offsetof(FRT_ResElastic, crossClass) == 16 &&
                  offsetof(FRT_ResElastic, element) == 24 &&
                  offsetof(FRT_ResElastic, summary) == 24 + 144 * FRT_ELEMENT_ENTRIES &&
                  offsetof(FRT_ResElastic, placeSigma) == 24 + 144 * (FRT_ELEMENT_ENTRIES + 1) &&
                  offsetof(FRT_ResElastic, placeTau) == 40 + 144 * (FRT_ELEMENT_ENTRIES + 1) &&
                  offsetof(FRT_ResElastic, placeSigmaV) == 56 + 144 * (FRT_ELEMENT_ENTRIES + 1),
                  "FRT_ResElastic");
FRT_STATIC_ASSERT(sizeof(FRT_ResPlateBuckling) == 48 * FRT_ELEMENT_ENTRIES &&
                  offsetof(FRT_ResPlateBuckling, utl) == 0 &&
                  offsetof(FRT_ResPlateBuckling, kSigma) == 8 * FRT_ELEMENT_ENTRIES &&
                  offsetof(FRT_ResPlateBuckling, kTau) == 16 * FRT_ELEMENT_ENTRIES &&
                  offsetof(FRT_ResPlateBuckling, kappaPK) == 24 * FRT_ELEMENT_ENTRIES &&
                  offsetof(FRT_ResPlateBuckling, kappaK) == 32 * FRT_ELEMENT_ENTRIES &&
                  offsetof(FRT_ResPlateBuckling, kappaP) == 40 * FRT_ELEMENT_ENTRIES,
                  "FRT_ResPlateBuckling");
FRT_STATIC_ASSERT(sizeof(FRT_ResKranBuckling) == 56 + 8 * FRT_ELEMENT_ENTRIES &&
                  offsetof(FRT_ResKranBuckling, utlSigmaX) == 0 &&
                  offsetof(FRT_ResKranBuckling, utlSigmaZ) == 8 &&
                  offsetof(FRT_ResKranBuckling, utlTau) == 16 &&
                  offsetof(FRT_ResKranBuckling, utlInteraction) == 24 &&
                  offsetof(FRT_ResKranBuckling, FyLy) == 32 && offsetof(FRT_ResKranBuckling, Leff) == 40 &&
                  offsetof(FRT_ResKranBuckling, utlFlangeInd) == 48 &&
                  offsetof(FRT_ResKranBuckling, utl) == 56,
                  "FRT_ResKranBuckling");
/* The two builds' published sizes. */
FRT_STATIC_ASSERT(FRT_ELEMENT_ENTRIES != 150 ||
                      (sizeof(FRT_ResElastic) == 21816 &&
                       offsetof(FRT_ResElastic, summary) == 21624 &&
                       offsetof(FRT_ResElastic, placeSigma) == 21768 &&
                       sizeof(FRT_ResPlateBuckling) == 7200 && sizeof(FRT_ResKranBuckling) == 1256),
                  "FerrantG record sizes");
FRT_STATIC_ASSERT(FRT_ELEMENT_ENTRIES != 50 ||
                      (sizeof(FRT_ResElastic) == 7416 && offsetof(FRT_ResElastic, summary) == 7224 &&
                       offsetof(FRT_ResElastic, placeSigma) == 7368 &&
                       offsetof(FRT_ResElastic, placeTau) == 7384 &&
                       offsetof(FRT_ResElastic, placeSigmaV) == 7400 &&
                       sizeof(FRT_ResPlateBuckling) == 2400 && sizeof(FRT_ResKranBuckling) == 456),
                  "Ferrant record sizes");

#endif /* FRT_ELEMENT_ENTRIES */
