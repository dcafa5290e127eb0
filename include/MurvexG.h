/* MurvexG: masonry wall design, with typed records.
 *
 * MURA_Start opens a wall object and returns its handle (never 0; 0 on
 * failure); the other MURA_ functions take that handle; MURA_Close frees it.
 * A handle that is not open (never given, or closed) makes a function return
 * 0 at once and record nothing.  After a result 0 (MURA_CalcWall: a negative
 * result, the negated error number) MURA_GetLastError gives the reason.
 * A null pointer where a record, an output or a text buffer belongs gives 0,
 * writes nothing and records error 1 "FatalError" (MURA_CalcWall: -1; an
 * unknown handle is looked at first and records nothing; MURA_GetLastError
 * with a null buffer gives 0 and leaves the error to be read); so does every
 * failure that is no error of the wall (error 1).
 *
 * Calling order: MURA_Start; MURA_SetGeom (rows 0 to 2), MURA_SetFloor (rows
 * 0 and 2), MURA_SetMate (one or more rows); for the caller's own loads
 * MURA_SetLoadCase, MURA_SetLoadCombination and MURA_SetLoadAdditional;
 * Murvex::SResult::Init on the summary; MURA_CalcWall; then MURA_GetNoLoad,
 * MURA_GetLoad, MURA_GetKombination, MURA_GetInternalForces,
 * MURA_CheckModeSimple, MURA_TestFireProtectionTables, MURA_CalcShear;
 * MURA_Close.  Objects never closed are destroyed when the library unloads.
 * The MURAMate_ functions read the catalogue of masonry units and mortars.
 *
 * Utilisations: demand over resistance, a check passing at 1.0 or below.  A
 * utilisation of 999 says that the check has no resistance to compare with:
 * the resultant at or beyond the face of the section (e >= t/2), a section
 * without a compressed length or thickness, a material row without
 * strength, an axial force of tension (masonry carries none) or a number
 * that was not finite.  It fails, as every utilisation above 1.0 does.
 *
 * Units: forces kN, moments kNm, heights, spans and lengths m, thicknesses,
 * eccentricities and unit sizes cm, strengths and moduli N/mm2.  Axial forces
 * of the wall (No, Nf, Nu; SLoadAdditional.P of type 0; SFloor.dNG, dNQ)
 * are compression positive, unlike the steel library FerrantG, whose N is
 * tension positive.  Texts are
 * Windows-1252 bytes, written with their terminating null and without a
 * length: each buffer must hold the size given below.
 *
 * Threads: calls on different handles may run in different threads at once,
 * and the MURAMate_ functions in any thread (MURAMate_Start waits for the
 * readers of the catalogue and they for it).  Calls on one handle from
 * several threads at once are the caller's to serialise.  The last errors
 * are kept per thread: MURA_GetLastError and MURAMate_GetLastError read the
 * calling thread's (a host of one thread sees one for all wall objects).
 */
#ifndef MURVEXG_H
#define MURVEXG_H

#include "MurvexRecords.h"

/* Room each text buffer must have, terminating null included. */
#define MURA_LAST_ERROR_SIZE 80   /* MURA_GetLastError, MURAMate_GetLastError */
#define MURA_SIMPLE_TEXT_SIZE 96  /* MURA_CheckModeSimple (longest reason: 77 characters) */
#define MURA_LOAD_TEXT_SIZE 65    /* MURA_GetLoad (a load's description) */
#define MURA_KOMB_TEXT_SIZE 512   /* MURA_GetKombination: entries that would not fit are left out */
#define MURA_MATE_NAME_SIZE 64    /* MURAMate_GetGrp: group, mortar and class names */
#define MURA_MATE_MORTARS 10      /* mortar name buffers MURAMate_GetGrp fills */
#define MURA_MATE_CLASSES 12      /* class name buffers it may fill */
#define MURA_MATE_VALUES 13       /* doubles MURAMate_GetMaterialValues writes */
#define MURA_MATE_ROWS 30         /* material rows 0 to 29 */

/* Governing result indexes in SResult.iGov (the index to give
   MURA_GetKombination and MURA_GetInternalForces). */
enum {
  MURA_GOV_MAX_NO = 0, MURA_GOV_MIN_NO = 1, MURA_GOV_MAX_MO = 2, MURA_GOV_MIN_MO = 3,
  MURA_GOV_UTLO = 25, MURA_GOV_UTLF = 26, MURA_GOV_UTLU = 27,
  MURA_GOV_UTLPO = 28, MURA_GOV_UTLPF = 29, MURA_GOV_UTLPU = 30,
  MURA_GOV_UTLSO = 31, MURA_GOV_UTLSF = 32, MURA_GOV_UTLSU = 33,
  MURA_GOV_FIRE = 34, MURA_GOV_T3 = 35, MURA_GOV_EDGE = 36, MURA_GOV_L3 = 37
};

#ifdef __cplusplus
#define MURA_NS(name) Murvex::name
extern "C" {
#else
#define MURA_NS(name) name
#endif

/* ---- Wall objects ------------------------------------------------------
 * norm: "EC" (or "SIA"), any case.  annex: national annex code; 1 selects
 * the rules of DIN EN 1996-1-1/NA and DIN EN 1996-3/NA, every other code
 * those of EN 1996-1-1 and EN 1996-3 with the recommended values.  The
 * general method, by annex code:
 *   top and bottom, Phi = 1 - 2 e/t: annex code 1 takes e = M/N capped at
 *     t/3 and at least t/20, without initial eccentricity; the other codes
 *     EN 1996-1-1 (6.5), e = M/N + hef/450 (at least t/20), without a cap:
 *     the wind's moment counts in full, and where e reaches t/2 the section
 *     carries nothing (utilisation 999);
 *   middle: e_mk by (6.6) to (6.8) with e_init = hef/450; annex code 1
 *     Phi_m = 1.14 (1 - 2 e_mk/t) - 0.024 hef/t <= 1 - 2 e_mk/t, the other
 *     codes EN 1996-1-1 Annex G with lambda = hef/t sqrt(fk/E) of the
 *     material row (SMate.fk, SMate.dE); nothing where e_mk reaches t/2;
 *   floors bearing on part of the thickness (SSystem.dBearing a < t): in the
 *     middle their reaction, not the load from above, is taken (t - a)/2 off
 *     the axis;
 *   the clamping floors' factor 0.75 on hef (annex codes other than 1)
 *     holds unless the eccentricity at the top of the wall exceeds t/4
 *     (EN 1996-1-1 5.5.1.2), at the top, the middle and the bottom alike.
 * Shear strength by friction (the wall's checks and MURA_CalcShear): annex
 * code 1 (DIN EN 1996-1-1/NA) out of the plane f_vk = f_vk0 + 0.6 sigma_d
 * (0.667 f_vk0 with unfilled perpend joints), in the plane f_vk0 +
 * 0.4 sigma_d (0.5 f_vk0 unfilled); the other codes, in and out of the
 * plane, EN 1996-1-1 3.6.2(3), (4): f_vk0 + 0.4 sigma_d <= 0.065 f_b
 * (unfilled: 0.5 f_vk0 + 0.4 sigma_d <= 0.045 f_b), f_b from
 * SMate.dUnitStrength, where 0 the class SMate.iKlasse, where both are 0
 * no limit.  In the plane every code further limits it by the units'
 * tensile strength, f_vlt = 0.45 f_bt sqrt(1 + sigma_d/f_bt) (DIN EN
 * 1996-1-1/NA).  The wall's check at its top and bottom takes the thickness
 * in compression by the eccentricity of the axial check there (annex code 1
 * at most t/3), and sigma_d on that thickness: none, and utilisation 999,
 * where it reaches t/2 (annex code 1: no sigma_d where M/N reaches t/2).
 * gM1, gM2 (at
 * least 0.001), gM3: partial factors gamma_M of the masonry, one per design
 * situation:
 *   gM1  persistent and transient situations (every combination that is
 *        neither accidental nor fire; also the design modulus E / gM1 of
 *        the wall in the node moments);
 *   gM2  accidental situations and fire (the combinations of an accidental
 *        action and those of fire; MURA_CalcShear with SShear.iAccidental
 *        set);
 *   gM3  a third situation that no combination of the library raises: it
 *        is stored and used by no check. */
MURA_API int MURA_Start(const char* norm, int annex, double gM1, double gM2, double gM3);
MURA_API int MURA_Close(int handle);
/* The last error of any wall object, then cleared; always 1 (0: null buffer).
 * The text is the message of the error number, then " in function:  C1Murvex::"
 * (MURAMate_GetLastError: "C1MaterialStone::") and the failing method; the
 * numbers without a message start with " in function:".
 *
 *    no  message                when
 *     0  "NoError"              nothing failed
 *     1  "FatalError"           a null record or buffer, a number that is not
 *                               finite, m2 outside 0 and 1, any failure that
 *                               is no error of the wall
 *     2  (none)                 a geometry, floor or material row out of range,
 *                               or a number in it that is not finite; a floor
 *                               row with a negative E, or on a present side a
 *                               negative span, width, slab, g, q or far end;
 *                               a floor in floor row 1; MURA_CalcWall and
 *                               MURA_CheckModeSimple while a floor row stands
 *                               refused ("CalcWall (floor row 0 refused)");
 *                               MURA_CalcWall for numbers that describe no
 *                               wall (see there)
 *     3  "Illegal Array"        a combination with n outside 0 to 20
 *     4  "Illegal Norm"         a norm other than "EC" ("SIA"); also
 *                               MURAMate_Start
 *     5  "Illegal Gamma"        gM1 or gM2 below 0.001, or not a number
 *     6  "Illegal StoneHandle"  (in the message table only; never raised)
 *     7  "Missing Material"     no material row set
 *     8  (none)                 held edges the effective height does not handle
 *     9  (none)                 a material value the strengths cannot use (fk
 *                               not finite, dE below 0.01, no fire factor)
 *    10  (none)                 SFire.iMustBeZero not 0
 *    11  (none)                 more than 16777216 (2^24) combination variants
 *    12  (none)                 a wall without positive height, thickness,
 *                               length or clear height, a load of a kind or
 *                               action the caller's load cases lack, forces
 *                               beyond the range of doubles
 *    13  (none)                 load cases or combinations refused
 * MURA_CalcWall returns the negated number. */
MURA_API int MURA_GetLastError(char* text);

/* Rows: geometry 0 the wall above, 1 this wall, 2 the wall below; floors 0
   at the top node, 2 at the bottom node; materials 0 to 29.  0 for a row out
   of range (error 2), a null record (error 1) or a number that is not
   finite (error 2).  Floor row 1 lies between the nodes and no calculation
   reads it: a row 1 that names a floor on either side (bLeft or bRight not
   0) is refused (0, error 2) and, as any refused floor row, refuses the wall
   until it is set validly; a row 1 without floor is taken (zeros, say, from a
   host that fills every row), and one without floor that is refused, or a
   null record there, refuses no wall.  MURA_SetFloor also,
   on a side that is present (bLeft, bRight), for a span below 0 (0: no
   floor on that side), a width or slab below 0, a negative far end
   (iFarEndLeft, iFarEndRight: 0 free, 1 pinned, 2 or more fixed) or a floor
   load dG or dQ below 0 (they act downwards), and with a floor on either
   side for dE below 0.  A side that is not present counts as no floor: its
   values are only to be numbers, and no calculation reads its span, slab,
   width or loads (neither the wall's loads nor the simplified method's span
   lf, the conditions of MURA_CheckModeSimple or the clear heights of those
   conditions and of the basement rule).  Without a floor on either side of
   the top node nothing clamps the wall there: SSystem.bClamp then leaves
   the effective height at rho2 = 1.0 (EN 1996-1-1 5.5.1.2).  A refused floor
   row 0 or 2 (also a null record) keeps what it held, but MURA_CalcWall and
   MURA_CheckModeSimple refuse the wall (error 2 naming the row) until that
   row is set validly: a wall without the floor its host gave is no design.
   Setting rows after a calculation leaves its results to be read until the
   next calculation.
   Floor reactions: as of single spans (q l / 2 of a span, q l of a
   cantilever), but the floor as one beam over the wall, with each far end's
   condition, where a far end is pinned (a first interior support), where
   the smaller span is less than 0.7 of the larger, and where a cantilever
   meets a span (which carries its end moment); between spans fixed at
   their far ends in a ratio of 0.7 or more the single spans stay.  The
   beam's continuity adds load, never takes it: each load (g, the live load
   of the left, of the right floors) gives the wall at least what the freely
   rotating floor gives, each span simply supported at its far end, a
   cantilever lc beside a span l w lc + w lc^2 / (2 l).  The live load on
   both sides is the sum of the two, each so taken: it may exceed both the
   beam's and the freely rotating floor's reaction to both at once (q 2.0
   kN/m2 on a cantilever of 1.5 m and on a span of 5 m fixed at its far
   end: 3.675 + 5.000 = 8.675 kN/m, the beam 7.425, the free floor 8.450). */
MURA_API int MURA_SetGeom(int handle, int row, const MURA_NS(SGeom)* geom);
MURA_API int MURA_SetFloor(int handle, int row, const MURA_NS(SFloor)* floor);
MURA_API int MURA_SetMate(int handle, int row, const MURA_NS(SMate)* mate);

/* The caller's own loads.  1 stored; SetLoadAdditional 0 when all three load
   values are below 0.001; SetLoadCombination 0 and error 3 "Illegal Array"
   for n outside 0 to 20.  Ids are checked by MURA_CalcWall (error 13). */
MURA_API int MURA_SetLoadAdditional(int handle, const MURA_NS(SLoadAdditional)* load);
MURA_API int MURA_SetLoadCase(int handle, const MURA_NS(SLoadCase)* loadCase);
MURA_API int MURA_SetLoadCombination(int handle, const MURA_NS(SLoadCombinationIn)* combination);

/* The design of the wall.  m1: 0 material row 0 only, else rows 0 up to the
   highest set, the first that passes kept; m2: 0 simplified, 1 general
   method (anything else: -1, error 1); m3: 0 top storey, 2 lowest storey,
   else between; m4: the wind model (below).  wallData
   slots 16 to 21 come back as outputs (what they held is not read).  A
   number that is not finite in factors, the inputs of wallData, system or
   the moduli: -1, error 1, nothing calculated; so are factors gG or gQ
   below 1.0 and any of psi0Live, psi1Live, psi2Live, psi0Wind, psi1Wind,
   psi2Wind outside 0 to 1 (a zeroed SFactors is refused).  summary: reset
   with Murvex::SResult::Init before; the envelope of all results.  1, or the
   negated error number.  A refused or failed call (any negative result)
   leaves no results, neither its own nor those of the calculation before:
   MURA_GetNoLoad 0 and every index of MURA_GetLoad, MURA_GetKombination
   and MURA_GetInternalForces refused, as before the first calculation;
   wallData and summary stay as the host gave them.  -1 error 1 (above); -2
   a floor row MURA_SetFloor refused and not set validly since; -7 "Missing
   Material" (no material row set); -11 more than 16777216 (2^24)
   combination variants to check in all, the combinations together (a
   combination of n load cases has 2^n, a caller's at most 2^20 with its 20
   entries): a variant takes about 0.3 to 0.5 us per material row tried,
   2^24 some 5 to 9 s per row; -12 a wall without positive height,
   thickness, length or clear height, a load whose load-case kind or action
   the caller's load cases do not have, or loads so large that their
   forces, or their sum in a combination, leave the range of doubles; -13
   load cases or combinations refused (an id outside 0 to 48, a combination
   kind outside 1 to 7, an entry naming no load case given, a factor that
   is not finite, more than 2499 combinations).
   Wind model m4: any value but 2 makes wind pressure and wind suction two
   alternative actions, each bending the wall in its own sense.  m4 = 2 adds
   them into ONE action, pressure + |suction| in the sense of the pressure:
   the wall is then bent one way only and never checked with suction bending
   it outward, which may govern an exterior wall.  Give m4 = 2 only where
   both really act together in one sense; for an exterior wall give another
   value.
   EAbove, EBelow: the moduli of elasticity (N/mm², the unit of SMate.dE and
   SFloor.dE) of the masonry of the wall above and of the wall below, the
   stiffness of those wall legs in the node moments; the wall itself takes
   its material row's dE / gM1.  0 leaves that leg without stiffness.
   Node moments (floors with iForm 0): at each node (floor row 0 at the top,
   floor row 2 at the bottom) one step of moment distribution over four
   members, the left and the right floor span and the wall legs above and
   below the node (at the top node 0.5 h of the wall above, and 0.5 h of
   this wall, 0.66 h without a wall above; at the bottom node 0.5 h of this
   wall and of the wall below).  Fixed-end moments q l^2 / 12 of a span
   fixed at its far end, q l^2 / 8 pinned, q l^2 / 2 a cantilever; stiffness
   E I / l times 1.0 (far end fixed), 0.75 (pinned; the wall legs always), 0
   (cantilever); the unbalanced moment, with SFloor.dMG and dMQ, is
   distributed by these stiffnesses and carried over nowhere.  Annex code 1
   reduces the wall moments by 1 - k/4 (k the floors' over the walls'
   stiffness, at most 2; EN 1996-1-1 Annex C).  The moment a node gives the
   wall is at most its floor reaction at 0.45 t (annex code 1: t/3), the
   reaction then bearing at the face of the wall (EN 1996-1-1 Annex C); the
   moments of wind and the other loads are not limited.  The simplified form
   (iForm not 0) takes N e with e = 5 % of the difference of the spans, at
   most t/300.  Without a wall below (m3 = 2) the base takes SFloor.dFixity
   % of a fixed end.
   Numbers that describe no wall are refused with -2 (error 2, naming
   "geometry row 1", "bearing" or "material row n"): a thickness below 1 cm
   or above 1000 cm, a storey above 1000 m, a wall longer than 10000 m, a
   bearing dBearing below 0 or above the thickness, and in a material row
   tried fk not above 0 or above 1000 N/mm2, fvk0, dWichte or dPlaster below
   0 or above 1000, fbtcal above 1000, dCreep below 0 or above 100, dE above
   1e7 N/mm2. */
MURA_API int MURA_CalcWall(int handle, int m1, int m2, int m3, int m4,
                           const MURA_NS(SChecks)* checks, const MURA_NS(SFire)* fire,
                           const MURA_NS(SFactors)* factors, MURA_NS(SWallData)* wallData,
                           double EAbove, double EBelow, const MURA_NS(SSystem)* system,
                           MURA_NS(SResult)* summary);
/* 1 when the simplified method may be used (text empty), 0 when not (text:
   the reason, MURA_SIMPLE_TEXT_SIZE); 0 with the text empty when the call is
   refused (MURA_GetLastError: a floor row refused, say).  wallCase (annex
   code 1): 0 interior, 1 exterior wall.  Where the last calculation ran
   with m4 = 1 (annex codes other than 1), and for a basement wall (m3 = 2
   with earth pressure in the last calculation's wallData), it runs one of
   its own by the simplified method with the last m4, whose results then
   replace the last ones; if that one fails (0, its error to be read), it
   leaves no results, as a failed MURA_CalcWall does.  The simplified method
   bends no wall: under earth pressure it shows the wall only by the basement
   rule of EN 1996-3 4.5, so a basement wall outside that rule's conditions
   (fill above 1.15 h, clear height above 2.6 m, t below 20 cm, surcharge
   above 5 kN/m2, or m4 = 0, for which the rule is not run) or with a design
   axial force below the least required or above t b fd / 3 gives 0 with
   that reason (the last one found). */
MURA_API int MURA_CheckModeSimple(int handle, int unused1, int unused2, int m3, int wallCase,
                                  const MURA_NS(SSystem)* system, char* text);

/* Results of the last calculation, while it stands: none before the first
   and none after a refused or failed one (MURA_GetNoLoad 0, every index
   refused). */
MURA_API int MURA_GetNoLoad(int handle);
/* Characteristic load `index` (0 to GetNoLoad - 1): its action, forces and
   description (MURA_LOAD_TEXT_SIZE); 0 and an empty text for another index. */
MURA_API int MURA_GetLoad(int handle, int index, int* action, double* No, double* Nf, double* Nu,
                          double* Mo, double* Mf, double* Mu, double* Qo, double* Qf, double* Qu,
                          double* MSf, double* MSu, double* QSf, double* QSu, char* text);
/* The combination of result `index` (the governing indexes of the summary)
   as "1.35*g + 1.50*ql + 0.90*wd" (MURA_KOMB_TEXT_SIZE); codes g permanent,
   qr/ql live right/left, wd/ws wind pressure/suction, E earthquake,
   A accidental; the fire action is left out.  With the built-in actions the
   live loads of the floors are one action: ql and qr show which of its
   arrangements (left, right, both) a result took, each at the action's
   factors. */
MURA_API int MURA_GetKombination(int handle, int index, char* text);
/* The design forces of result `index`; QSo is always 0. */
MURA_API int MURA_GetInternalForces(int handle, int index, double* No, double* Mo, double* Qo,
                                    double* QSo, double* Nf, double* Mf, double* Qf, double* QSf,
                                    double* Nu, double* Mu, double* Qu, double* QSu);

/* The fire-resistance table of the annex code for material row 0: the
   required thickness (or length of a short wall) in cm; 999 not covered.
   L and t in m. */
MURA_API int MURA_TestFireProtectionTables(int handle, int column, int wallKind, int variant,
                                           double alpha6, double L, double t, double* result);
/* Shear check of one section with material row 0; writes the outputs.  An
   input that is not finite: 0, nothing written, error 1.  The strengths by
   annex code as at MURA_Start.
   The shear stress is tau = 1.5 V / (dim1 dim2 c): the factor c DIVIDES
   (below 0.01 in magnitude it counts as 0.9), whereas the factor c of DIN EN
   1996-1-1/NA NCI zu 6.2 multiplies (V_Rd = l_cal f_vd t / c, so
   tau = c V / (l_cal t), c from 1.0 for h/l <= 1 to 1.5 for h/l >= 2, and
   1.5 out of the plane).  Passing that c here makes the stress smaller where
   the clause makes it larger (1.5 / c^2 times the clause's stress: for
   c = 1.5 a third too small).  To check by the clause give dim1 dim2 = l_cal t and
   the factor 1.5 / c. */
MURA_API int MURA_CalcShear(int handle, MURA_NS(SShear)* shear);

/* ---- Catalogue of masonry units and mortars ----------------------------
 * A null pointer (norm, name, counts, name arrays, values) gives 0, writes
 * nothing and records error 1 "FatalError" for MURAMate_GetLastError;
 * MURAMate_GetLastError with a null buffer gives 0 and keeps the error. */
MURA_API int MURAMate_Start(const char* norm, int annex);
MURA_API int MURAMate_GetLastError(char* text);
MURA_API int MURAMate_GetGrpsNo(void);
/* mortarNames: MURA_MATE_MORTARS buffers, classNames: MURA_MATE_CLASSES,
   each MURA_MATE_NAME_SIZE. */
MURA_API int MURAMate_GetGrp(int group, char* name, int* nMortar, int* nClass,
                             char* mortarNames[], char* classNames[]);
/* klasse: the class's position among the group's classes (0 for its first,
   as MURAMate_GetGrp lists them), mortarSlot: the mortar's position among
   the group's mortars (0 to 6).
   MURA_MATE_VALUES doubles: class index, mortar group, fk, fvk0, fbtcal,
   unit weight, plaster, creep, E, 8e-6, fk table, unit type, gross density.
   values[0] is the class INDEX, the position 0 to 11 in the catalogue's
   class list "2", "4", "6", "8", "10", "12", "16", "20", "28", "36", "48",
   "60"; SMate.iKlasse takes the class VALUE, the number of that name
   (index 5 is class 12), which the fire check reads.  values[1] to
   values[12] go into SMate.iMrtGrp to SMate.dRohdichte as they are.
   fbtcal is the calculated tensile strength of the units by their kind (DIN
   EN 1996-1-1/NA, fst = 1.25 x the class): 0.020 fst hollow blocks, 0.026 fst
   perforated units (the clay units HLzA, HLzB, HLzW keep a lower 0.020 fst),
   0.032 fst solid units.  The solid-unit groups assume units without grip
   holes: for units with grip holes set 0.026 fst in the material row.
   Autoclaved aerated concrete and the free group take
   0.0656 fst / (sqrt(fst/25) + 0.7). */
MURA_API int MURAMate_GetMaterialValues(int group, int klasse, int mortarSlot, int unused,
                                        double* values);

#ifdef __cplusplus
}  /* extern "C" */
#elif defined(__GNUC__)
/* Murvex::SResult::Init for a C host: the member function under its own
   (Itanium) name, with the record as its object. */
void MurvexResultInit(SResult* result) __asm__("_ZN6Murvex7SResult4InitEv");
#endif

#endif /* MURVEXG_H */
