/* Murvex: masonry wall design, records passed as arrays of doubles.
 *
 * The narrower build of MurvexG (see MurvexG.h for the calling order and the
 * meaning of the fields): the library's built-in actions only (no caller
 * load cases, combinations or additional loads), 20 material rows, up to 1499
 * combinations.  Every record but the check switches and the fire inputs is
 * an array of doubles with one element per field, in the field order of the
 * MurvexG record (padding has none): an int field as a whole number
 * (truncated toward zero; the far-end code of a floor side that is present
 * only as a whole number: 2.5 is refused), a bool as 0.0 or any other value.
 * An array with an input value that is not finite is refused, a floor array
 * also, on a side that is present, with a span, width, slab, g, q or far end
 * below 0 (far ends 0 free, 1 pinned, 2 or more fixed), and with a floor on
 * either side with E below 0; a side that is not present need only hold
 * numbers; MURA_CalcWall and MURA_CheckModeSimple then refuse the wall until
 * that row is set validly (error 2; MurvexG.h says more, and how the floors
 * load the wall).  Floor row 1, which no calculation reads, is refused so
 * when it names a floor (element 0 or 1 not 0.0, or no number); a row 1
 * without floor is taken.  The output elements of the wall data are not
 * read.
 *
 * MURA_Start opens a wall object and returns its handle (never 0; 0 on
 * failure); a handle that is not open makes a function return 0 at once and
 * record nothing.  After a result 0 (MURA_CalcWall: the negated error number)
 * MURA_GetLastError gives the reason.  A null pointer where an array, an
 * output or a text buffer belongs gives 0, writes nothing and records error
 * 1 "FatalError" (MURA_CalcWall: -1).  A refused or failed MURA_CalcWall
 * (any negative result) leaves no results: MURA_GetNoLoad 0 and every index
 * refused, as before the first calculation, and the wall data and summary
 * arrays as given.  Texts are Windows-1252 bytes, written without a length:
 * each buffer must hold the size given below.  Threads as in MurvexG.h:
 * different handles in different threads at once, one handle from one
 * thread at a time, the last error kept per thread.  What a utilisation of
 * 999 means, the signs (axial forces compression positive), the rules of
 * each annex code, the node moments and the numbers MURA_CalcWall refuses
 * as describing no wall (-2) are as MurvexG.h says.
 */
#ifndef MURVEX_H
#define MURVEX_H

#if defined(__GNUC__)
#define MURA_API __attribute__((visibility("default")))
#else
#define MURA_API
#endif

/* Room each text buffer must have, terminating null included. */
#define MURA_LAST_ERROR_SIZE 80   /* MURA_GetLastError */
#define MURA_SIMPLE_TEXT_SIZE 96  /* MURA_CheckModeSimple */
#define MURA_LOAD_TEXT_SIZE 65    /* MURA_GetLoad */
#define MURA_KOMB_TEXT_SIZE 512   /* MURA_GetKombination: entries that would not fit are left out */
#define MURA_MATE_NAME_SIZE 64    /* MURAMate_GetGrp names */
#define MURA_MATE_MORTARS 10
#define MURA_MATE_CLASSES 12
#define MURA_MATE_VALUES 13
#define MURA_MATE_ROWS 20         /* material rows 0 to 19 */

/* Number of doubles of each array. */
#define MURA_GEOM_DOUBLES 5      /* height (m), thickness (cm), length (m), in-plane shear flag, pinned */
#define MURA_FLOOR_DOUBLES 21    /* left?, right?, spans, slabs, widths, far ends, g, q (left, right),
                                    NG, NQ, MG, MQ, form, E, base fixity */
#define MURA_MATE_DOUBLES 15     /* class value, mortar group, fk, fvk0, fbtcal, unit weight, plaster,
                                    creep, E, 8e-6, fk table, unit type, gross density, fire group,
                                    unit strength */
#define MURA_SYSTEM_DOUBLES 11   /* held edges, distance of cross walls, reduced fd?, bearing depth,
                                    no floor moment?, clamped?, unit height, unit length, overlap,
                                    (unread), perpends open */
#define MURA_FACTORS_DOUBLES 9   /* gG, gQ, (unused), psi0, psi1, psi2 live, psi0, psi1, psi2 wind */
#define MURA_WALLDATA_DOUBLES 30 /* elements 16 to 21 are outputs */
#define MURA_SHEAR_DOUBLES 12    /* V, sigma, accidental, in plane, dim1, dim2, factor, perpends open;
                                    out: tau, fvd friction, fvd tensile, utilisation */
#define MURA_SUMMARY_DOUBLES 167 /* the summary of MURA_CalcWall; pass it cleared */

/* Elements of the summary. */
enum {
  MURA_SUM_NO = 1, MURA_SUM_NU = 2, MURA_SUM_NF = 3,  /* then Qo, Qu, Qf, Mo, Mu, Mf, QSu, QSf, MSu, MSf */
  MURA_SUM_UTLO = 30, MURA_SUM_UTLU = 31, MURA_SUM_UTLF = 32,
  MURA_SUM_UTLPO = 39, MURA_SUM_UTLPU = 40, MURA_SUM_UTLPF = 41,
  MURA_SUM_UTLSO = 48, MURA_SUM_UTLSU = 49, MURA_SUM_UTLSF = 50,
  MURA_SUM_FIRE_UTL = 60, MURA_SUM_T3_UTL = 65, MURA_SUM_EDGE_UTL = 70, MURA_SUM_L3_UTL = 76,
  /* governing result indexes of the extremes: 125 to 129 are shared by the top
     and the bottom ones (the bottom written last), 130 to 143 middle and in-plane */
  MURA_SUM_GOV_UTLO = 145, /* then utlf, utlu, utlPo, utlPf, utlPu, utlSo, utlSf, utlSu, fire,
                              e < t/3, edge strain, e < l/3 (146 to 157) */
  MURA_SUM_HEF = 158,
  MURA_SUM_BASEMENT_MAX = 163, MURA_SUM_BASEMENT_MIN = 164, MURA_SUM_BASEMENT_STATUS = 165,
  MURA_SUM_MATE_ROW = 166
};

#ifdef __cplusplus
extern "C" {
#endif

MURA_API int MURA_Start(const char* norm, int annex, double gM1, double gM2, double gM3);
MURA_API int MURA_Close(int handle);
MURA_API int MURA_GetLastError(char* text);
MURA_API int MURA_SetGeom(int handle, int row, const double* geom);
MURA_API int MURA_SetFloor(int handle, int row, const double* floor);
MURA_API int MURA_SetMate(int handle, int row, const double* mate);
/* checks: 4 ints (axial, shear, fire, serviceability); fire: 4 ints (column,
   wall kind, variant, 0).  factors (MURA_FACTORS_DOUBLES): gG and gQ at
   least 1.0, the six psi between 0 and 1, else -1 (error 1) as for a number
   that is not finite.  Wind model m4: any value but 2 makes wind pressure
   and wind suction two alternative actions, each bending the wall in its own
   sense.  m4 = 2 adds them into ONE action, pressure + |suction| in the sense
   of the pressure: the wall is then bent one way only and never checked with
   suction bending it outward, which may govern an exterior wall.  Give
   m4 = 2 only where both really act together in one sense; for an exterior
   wall give another value. */
MURA_API int MURA_CalcWall(int handle, int m1, int m2, int m3, int m4, const int* checks,
                           const int* fire, const double* factors, double* wallData,
                           double EAbove, double EBelow, const double* system, double* summary);
/* As in MurvexG.h, a basement wall (m3 = 2 with earth pressure) included. */
MURA_API int MURA_CheckModeSimple(int handle, int unused1, int unused2, int m3, int wallCase,
                                  const double* system, char* text);
MURA_API int MURA_GetNoLoad(int handle);
MURA_API int MURA_GetLoad(int handle, int index, int* action, double* No, double* Nf, double* Nu,
                          double* Mo, double* Mf, double* Mu, double* Qo, double* Qf, double* Qu,
                          double* MSf, double* MSu, double* QSf, double* QSu, char* text);
/* Codes: g permanent, q live, wd/ws wind pressure/suction; fire left out. */
MURA_API int MURA_GetKombination(int handle, int index, char* text);
MURA_API int MURA_GetInternalForces(int handle, int index, double* No, double* Mo, double* Qo,
                                    double* QSo, double* Nf, double* Mf, double* Qf, double* QSf,
                                    double* Nu, double* Mu, double* Qu, double* QSu);
MURA_API int MURA_TestFireProtectionTables(int handle, int column, int wallKind, int variant,
                                           double alpha6, double L, double t, double* result);
/* Shear check of one section with material row 0 (MURA_SHEAR_DOUBLES).
   The shear stress is tau = 1.5 V / (dim1 dim2 factor): the factor DIVIDES
   (below 0.01 in magnitude it counts as 0.9), whereas the factor c of DIN EN
   1996-1-1/NA NCI zu 6.2 multiplies (V_Rd = l_cal f_vd t / c, c from 1.0 for
   h/l <= 1 to 1.5 for h/l >= 2, and 1.5 out of the plane).  Passing that c
   here makes the stress smaller where the clause makes it larger (for
   c = 1.5 a third too small).  To check by the clause give dim1 dim2 =
   l_cal t and the factor 1.5 / c.  An input that is not finite: 0, nothing
   written, error 1. */
MURA_API int MURA_CalcShear(int handle, double* shear);

/* A null pointer gives 0 and writes nothing (the material catalogue's error
   1 is recorded, but Murvex has no MURAMate_GetLastError to read it). */

MURA_API int MURAMate_Start(const char* norm, int annex);
MURA_API int MURAMate_GetGrpsNo(void);
MURA_API int MURAMate_GetGrp(int group, char* name, int* nMortar, int* nClass,
                             char* mortarNames[], char* classNames[]);
/* fbtcal (the fifth value): the calculated tensile strength of the units by
   their kind, as MurvexG.h says; the solid-unit groups assume units without
   grip holes. */
MURA_API int MURAMate_GetMaterialValues(int group, int klasse, int mortarSlot, int unused,
                                        double* values);

#ifdef __cplusplus
}
#endif

#endif /* MURVEX_H */
