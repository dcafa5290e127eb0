/* Ferrant: steel member design, the narrow build for hosts of the older
 * interface.
 *
 * The same members, checks, records and error handling as FerrantG.h, which
 * describes each check in full; this header lists what a host of Ferrant
 * calls.  The differences: at most 49 plate elements per member (records of
 * 50 entries); Start functions without rotation angle and trace path (a
 * member is never rotated and writes no trace); error numbers 0 to 17 with
 * 17 "FatalError" and no message for 15 and 16; the flat-result X functions;
 * the element query of the i family; the crane-rail weld check.
 *
 * Every function returns 0 on failure; FRT_hGetLastError then gives the
 * reason, except after an unknown handle, which records nothing.  Texts are
 * Windows-1252 bytes.  Not thread-safe: call from one thread at a time.
 * Ferrant and FerrantG may be loaded into one process; each keeps its own
 * members, handles and last error.
 *
 * Units, unless a declaration says otherwise: forces kN, moments kNm, the
 * bimoment kNm², lengths and section values cm, strengths and stresses
 * N/mm².
 *
 * Force sets.  This library and the cross-section library (JqxReg.h) order
 * their eight forces differently, and the cross-section library's plastic
 * utilisation takes its strength in another unit.  A set or a strength
 * handed from one to the other unconverted is taken silently and gives
 * wrong results (fy in N/mm² where kN/cm² belongs: 0.10 of the true
 * utilisation; this library's set in the other order: My read as Vy, ...):
 *
 *   slot                  0  1   2   3   4   5   6    7    strength
 *   FRT_InternalForces    N  Vy  Vz  Mx  My  Mz  Mxs  Mw   fy  N/mm²
 *   JqxExtForces          N  Vy  Vz  Mx  My  Mz  Mxs  Mw   fyd N/mm² (JqxExtTSVUtilization)
 *   JQX_PRO_GetSpan,      N  My  Mz  Mw  Vy  Vz  Mx   Mxs  fyd kN/cm² (JQX_TSV_Utilization)
 *   JQX_TSV_Utilization
 *
 * N tension positive, in both libraries.
 */
#ifndef FERRANT_H
#define FERRANT_H

#define FRT_ELEMENT_ENTRIES 50 /* at most 49 plate elements per member */
#include "FerrantRecords.h"

/* Room the last-error buffer must have: message (23), " in function:  C1Ferrant::"
 * (26), method name (255) and the terminator. */
#define FRT_LAST_ERROR_SIZE 330

#if defined(__GNUC__)
#define FRT_API __attribute__((visibility("default")))
#else
#define FRT_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Opening and closing members ----------------------------------------
 * norm: "EC", "DIN", "DIN4114", "AISC" or "CSA", in any case ("SIA" is
 * "EC"); "AISC" and "CSA" take the Eurocode coefficients here.  gamma0..2:
 * gamma M0, M1, M2 (at least 0.001 for h members). */

/* The profile folder\name of the cross-section database at dbPath, moved to
 * its centroid; folder and name as in FerrantG.h (folder "HEA", name the
 * full profile name "HEA 300", not "300"; folder + "\" + name without
 * regard to case).  An empty dbPath gives an empty profile. */
FRT_API int FRT_hStart(const char* dbPath, const char* folder, const char* name, const char* norm,
                       int n, double gamma0, double gamma1, double gamma2);
/* An empty profile: add wall lines with FRT_hAddLine, then FRT_hCalculate. */
FRT_API int FRT_hStartOnTheFly(const char* norm, int n, double gamma0, double gamma1, double gamma2);
/* A member over the caller's JqxReg profile (never calculated, moved or
 * deleted by the member). */
FRT_API int FRT_iStart(int profile, const char* norm, int n, double gamma0, double gamma1,
                       double gamma2);
/* 1, or 0 for an unknown handle. */
FRT_API int FRT_hClose(int handle);
FRT_API int FRT_iClose(int handle);
/* The reason of the last failure into text (FRT_LAST_ERROR_SIZE bytes);
 * clears it.  1, or 0 for a null buffer.  The text is the message of the
 * error number (nothing for 15 and 16), " in function:  C1Ferrant::" and the
 * failing method.  The numbers of this build differ from FerrantG's from 15
 * on: its fatal error is 17, not 20, and a shape code of no generated shape
 * reports 17 "FatalError" as well.
 *
 *    no  message
 *     0  "NoError"                  nothing failed
 *     1  "Illegal Norm"             a norm the check does not know
 *     2  "Illegal DataBase"         the cross-section database cannot be opened
 *     3  "Illegal Profil"           no such profile, or a section the check refuses
 *     4  "Illegal ProfHandle"       (in the message table only)
 *     5  "Illegal ProfCalculation"  the cross-section library cannot compute it
 *     6  "Illegal TSVCalculation"   the plastic utilisation cannot be computed
 *     7  "TooManyElements"          more plate elements than a member holds
 *     8  "Illegal Ksi"              lateral-torsional buckling: ksi not positive
 *     9  "Illegal InternalForce"    forces the check refuses
 *    10  "Illegal Gamma"            a partial factor below 0.001 or not finite
 *    11  "kIllegalPlateBuckling_L"  a plate panel length the check refuses
 *    12  "kNoFlangeTElement"        crane checks: no top flange found
 *    13  "kNoFlangeBElement"        crane checks: no bottom flange found
 *    14  "kNoWebElement"            crane checks: no web found
 *    15  (none)                     an argument out of range or not finite
 *    16  (none)                     a refused wall line
 *    17  "FatalError"               any failure that is no error number above
 */
FRT_API int FRT_hGetLastError(char* text);
FRT_API int FRT_iGetLastError(char* text);

/* ---- Building a cross-section (h only) ---------------------------------- */
FRT_API int FRT_hAddLine(int handle, int kind, double yA, double zA, double yE, double zE,
                         double ta, double te, double r1, double r2, double r3, double r4);
FRT_API int FRT_hCalculate(int handle);

/* ---- Setters and queries -------------------------------------------------- */
FRT_API int FRT_hGetLastValues(int handle, double* values);
FRT_API int FRT_iGetLastValues(int handle, double* values);
FRT_API int FRT_hGetIndexPro(int handle);
FRT_API int FRT_iGetIndexPro(int handle);
/* Up to seven values (count of them; all finite): E, G (N/mm², at least
 * 10), the length of the crane fatigue check (m), the weld flag of the
 * crane-rail weld check (nonzero: the flange and rail are welded), h and e
 * of that check (cm), and the value the crane fatigue check reads.  A new
 * member holds 210000, 81000, 0, false, 0, 0, 0. */
FRT_API int FRT_hSetAdditionalValues(int handle, const double* values, int count);
FRT_API int FRT_iSetAdditionalValues(int handle, const double* values, int count);
/* Profile type: 138 I-section with equal flanges and equal root radii, 136
 * other I, 132 channel, 137 T, 134 Z, 135 angle, 206 solid rectangle, 108
 * circular hollow, 109 rectangular hollow; 0 built from lines. */
FRT_API int FRT_hGetProfTyp(int handle);
FRT_API int FRT_iGetProfTyp(int handle);
FRT_API int FRT_hGetProfTypFei(int handle);
FRT_API int FRT_iGetProfTypFei(int handle);
FRT_API int FRT_hSetBLines(int handle, char curveY, char curveZ);
FRT_API int FRT_iSetBLines(int handle, char curveY, char curveZ);
FRT_API int FRT_hSetLTBLines(int handle, char curveLT);
FRT_API int FRT_iSetLTBLines(int handle, char curveLT);

/* ---- Checks and queries of the cross-section (as FerrantG.h) --------------
 * As there, a plate whose own stress (the mean of its faces) is zero or
 * tension along its whole width limits nothing for the class (EN 1993-1-1
 * Table 5.2, DIN 18800-1 Tables 12 to 15): the web of an I under Mz alone. */
FRT_API int FRT_hCalcElastic(int handle, double fy, FRT_InternalForces* forces,
                             int allowPlasticReserve, FRT_ResElastic* result);
FRT_API int FRT_iCalcElastic(int handle, double fy, FRT_InternalForces* forces,
                             int allowPlasticReserve, FRT_ResElastic* result);
FRT_API int FRT_hCalcCt(int handle, int element, double N, double fyd, const double* sigmaStart,
                        const double* sigmaEnd, double unused, double* ct, double* limit1,
                        double* limit2, double* limit3, double* limit3b, double* shearLimit);
FRT_API int FRT_iCalcCt(int handle, int element, double N, double fyd, const double* sigmaStart,
                        const double* sigmaEnd, double unused, double* ct, double* limit1,
                        double* limit2, double* limit3, double* limit3b, double* shearLimit);
/* The cross-section check as in FerrantG.h, by the class of the section
 * under these forces: the plastic utilisation for class 1 or 2 (under "DIN"
 * with alpha_pl <= 1.25, DIN 18800-1 El. 755, by the rule FerrantG.h
 * gives: each moment scaled by alpha_pl / 1.25 of its axis before the
 * interaction, the resultant of a turned section's by that of its own
 * axis, never below a moment alone at min(Mpl, 1.25 Mel)); the elastic
 * utilisation of FRT_hCalcElastic for class 3 ("EC" and "DIN"); for class 4
 * under "EC" the elastic utilisation of the effective section for these
 * forces with the moments N e_N of its shift (EN 1993-1-5 4.3(5), 4.4; EN
 * 1993-1-1 6.2.2.5(4), (6.44)), the same value as FerrantG gives, though
 * this build has no FRT_hMake_EffCrossection.  A class-4 section never gets
 * its gross section's value: where its effective section cannot be built
 * (more than this build's 49 plates: "TooManyElements"; no profile from the
 * cross-section library: "FatalError"; a section without area: "Illegal
 * ProfCalculation", each under "Make_EffCrossection"), and under "DIN"
 * ("Illegal Profil" under "CalcTSV_Util": the plates beyond the
 * elastic-elastic grenz(b/t) are FRT_hCalcPlateBuckling's, DIN 18800-3),
 * *utilisation is -1 with the reason in FRT_hGetLastError, and the function
 * returns 1.  A plastic utilisation that cannot be computed (class 1 or 2,
 * or a thick-walled section) is an error here ("Illegal TSVCalculation",
 * CalcTSV_Util), not a negative value. */
FRT_API int FRT_hCalcPlastic(int handle, double fy, FRT_InternalForces* forces, double* utilisation);
FRT_API int FRT_iCalcPlastic(int handle, double fy, FRT_InternalForces* forces, double* utilisation);
/* The plastic values as FerrantG.h gives them, Mpl of rolled I-sections with
 * their root fillets.  Shear areas as there: "EC" EN 1993-1-1 6.2.6(3) (I:
 * A - 2 b tf + (tw + 2 r) tf, at least eta hw tw; RHS and SHS: A h / (b + h)
 * for Vz, A b / (b + h) for Vy), "DIN" the webs ((h - tf) tw of DIN 18800-1
 * Table 16; 2 (h - t) t of a hollow section). */
FRT_API int FRT_hGetPlasticValues(int handle, double fy, double* values);
FRT_API int FRT_iGetPlasticValues(int handle, double fy, double* values);
/* The first 21 section values of FerrantG's FRT_hGetTqsValues (A to zMin). */
FRT_API int FRT_hGetTqsValues(int handle, double* values);
FRT_API int FRT_iGetTqsValues(int handle, double* values);
/* The 11 standard-shape dimensions of FerrantG, then the four corner radii
 * of the shape (top left, top right, bottom left, bottom right): 15 values.
 * 0 for a section built from lines. */
FRT_API int FRT_hGetDimensions(int handle, double* dims);
FRT_API int FRT_iGetDimensions(int handle, double* dims);
FRT_API int FRT_hIsDickwandig(int handle);
FRT_API int FRT_iIsDickwandig(int handle);
/* The prepared record of plate element `element`; 0 outside 0 to count-1. */
FRT_API int FRT_hGetElementValues(int handle, int element, FRT_ElementLagerung* out);
FRT_API int FRT_iGetElementValues(int handle, int element, FRT_ElementLagerung* out);

/* ---- Stability checks (as FerrantG.h) -----------------------------------
 * The interaction of EN 1993-1-1 6.3.3 as FerrantG.h: FRT_hCalcBuckling
 * takes Annex B Table B.1 (a member not susceptible to torsional
 * deformations, chi_LT = 1), FRT_hCalcLTBuckling Table B.2, whose k_zy
 * holds for rectangular hollow sections too.  A case with nothing to check
 * answers 1 with the record cleared before anything else is required of
 * the section.
 * Lateral-torsional buckling takes profile types 138, 136, 108 and 109 and
 * refuses every other ("Illegal Profil", Calc_LT).  Hollow sections as
 * FerrantG.h describes them, with the same results: a rectangular one (109,
 * depth other than width) bent by My about its major axis is checked with
 * its own ideal moment ("EC": chi_LT by EN 1993-1-1 6.3.2.2 on curve d;
 * "DIN": where DIN 18800-2 El. 309 asks it, h / b > 10 / lambdaBar_z); a
 * square or circular one, and a rectangular one without My, returns 1 with
 * the cleared record, except that the biaxial case takes a given Mkiy (for
 * a circular one from 999999 kNm on, refused below).  An
 * I-section of type 136 needs its ideal moment given (Mkiy): without it a
 * moment is refused ("Illegal Profil", the case's name, then ": Mki is
 * computed for doubly symmetric sections only, give Mkiy"); the biaxial
 * case (both moments, an axial force with Mz, and under "EC" an axial
 * force with My) refuses it below 999999 kNm ("Illegal Profil", Calc_LT2).
 * An ideal moment at or below 0.01 kNm (given so, or computed so for a load
 * far above the shear centre) is refused with error 15, which has no
 * message here: the text reads " in function:  C1Ferrant::", the case's
 * name and ": ideal moment Mki at or below 0.01 kNm".  Under "DIN" the
 * plastic moments count at most 1.25 Mel (DIN 18800-1 El. 755), and a
 * section whose plates lie beyond the elastic-elastic grenz(b/t) (DIN
 * 18800-1 Tables 12 to 14) is refused by both checks, as FerrantG.h says
 * ("Illegal Profil", Calc_B or Calc_LT with the reason naming
 * FRT_hCalcPlateBuckling, which checks such a section). */
FRT_API int FRT_hCalcBuckling(int handle, double fy, FRT_InternalForces* forces, double sky,
                              double skz, double beta_My, double beta_Mz, FRT_ResBuckling* res);
FRT_API int FRT_iCalcBuckling(int handle, double fy, FRT_InternalForces* forces, double sky,
                              double skz, double beta_My, double beta_Mz, FRT_ResBuckling* res);
FRT_API int FRT_hCalcLTBuckling(int handle, double fy, FRT_InternalForces* forces, double sky,
                                double skz, double beta_My, double beta_Mz, double beta_lt,
                                double beta0, double betaZ, double ksi, double zp, double teta,
                                double n, double Mkiy, FRT_ResLTBuckling* res);
FRT_API int FRT_iCalcLTBuckling(int handle, double fy, FRT_InternalForces* forces, double sky,
                                double skz, double beta_My, double beta_Mz, double beta_lt,
                                double beta0, double betaZ, double ksi, double zp, double teta,
                                double n, double Mkiy, FRT_ResLTBuckling* res);
FRT_API int FRT_hCalcPlateBuckling(int handle, double fy, const FRT_InternalForces* forces,
                                   double sky, double skz, double a, double kSigma, double kTau,
                                   FRT_ResPlateBuckling* res);
FRT_API int FRT_iCalcPlateBuckling(int handle, double fy, const FRT_InternalForces* forces,
                                   double sky, double skz, double a, double kSigma, double kTau,
                                   FRT_ResPlateBuckling* res);
FRT_API int FRT_hCalcDrehbettung(int handle, double E, double I, double a, int nSpans, double cA,
                                 double cP, double* c);
FRT_API int FRT_iCalcDrehbettung(int handle, double E, double I, double a, int nSpans, double cA,
                                 double cP, double* c);

/* ---- Flat results ------------------------------------------------------------
 * Each runs the check named without X with a record of its own and writes
 * fields of it through the pointers (none may be null: 0, "kIllegalParameter");
 * it returns the check's result.  When the check fails nothing is written. */

/* Flexural buckling: dn_y, dn_z, kappa_y, kappa_z, the curve letters y and z
 * (as ints), lambda_y, lambda_z, lambdaBar_y, lambdaBar_z, utl_y, utl_z, utl. */
FRT_API int FRT_hCalcBucklingX(int handle, double fy, FRT_InternalForces* forces, double sky,
                               double skz, double beta_My, double beta_Mz, double* dn_y,
                               double* dn_z, double* kappa_y, double* kappa_z, int* curve_y,
                               int* curve_z, double* lambda_y, double* lambda_z,
                               double* lambdaBar_y, double* lambdaBar_z, double* utl_y,
                               double* utl_z, double* utl);
FRT_API int FRT_iCalcBucklingX(int handle, double fy, FRT_InternalForces* forces, double sky,
                               double skz, double beta_My, double beta_Mz, double* dn_y,
                               double* dn_z, double* kappa_y, double* kappa_z, int* curve_y,
                               int* curve_z, double* lambda_y, double* lambda_z,
                               double* lambdaBar_y, double* lambdaBar_z, double* utl_y,
                               double* utl_z, double* utl);
/* Lateral-torsional buckling: the curve letter (as an int), kappa_N,
 * kappa_M, lambda_K, lambda_M, utl. */
FRT_API int FRT_hCalcLTBucklingX(int handle, double fy, FRT_InternalForces* forces, double sky,
                                 double skz, double beta_My, double beta_Mz, double beta_lt,
                                 double beta0, double betaZ, double ksi, double zp, double teta,
                                 double n, double Mkiy, int* curve, double* kappa_N,
                                 double* kappa_M, double* lambda_K, double* lambda_M, double* utl);
FRT_API int FRT_iCalcLTBucklingX(int handle, double fy, FRT_InternalForces* forces, double sky,
                                 double skz, double beta_My, double beta_Mz, double beta_lt,
                                 double beta0, double betaZ, double ksi, double zp, double teta,
                                 double n, double Mkiy, int* curve, double* kappa_N,
                                 double* kappa_M, double* lambda_K, double* lambda_M, double* utl);
/* Elastic check: the largest sigma, tau and sigma_v (N/mm²), the
 * utilisation and the class; then four blocks, one per c/t limit (class 1,
 * class 2, class 3, the raised class 3), each of three groups (A top
 * flanges, type 1; B bottom flanges, type 2; C webs, types 3 and 4) of
 * three values: c/t of the group's last element, the group's smallest limit
 * and the sigma of the element that has it (a later element wins a tie).
 * A group without elements gets 999999.0 throughout. */
#define FRT_ELASTIC_X_BLOCK(limit, group, value) ((limit) * 9 + (group) * 3 + (value))
FRT_API int FRT_hCalcElasticX(
    int handle, double fy, FRT_InternalForces* forces, int allowPlasticReserve, double* sigma,
    double* tau, double* sigmaV, double* utl, int* crossClass,
    double* ctA1, double* limA1, double* sigA1, double* ctB1, double* limB1, double* sigB1,
    double* ctC1, double* limC1, double* sigC1, double* ctA2, double* limA2, double* sigA2,
    double* ctB2, double* limB2, double* sigB2, double* ctC2, double* limC2, double* sigC2,
    double* ctA3, double* limA3, double* sigA3, double* ctB3, double* limB3, double* sigB3,
    double* ctC3, double* limC3, double* sigC3, double* ctA4, double* limA4, double* sigA4,
    double* ctB4, double* limB4, double* sigB4, double* ctC4, double* limC4, double* sigC4);
FRT_API int FRT_iCalcElasticX(
    int handle, double fy, FRT_InternalForces* forces, int allowPlasticReserve, double* sigma,
    double* tau, double* sigmaV, double* utl, int* crossClass,
    double* ctA1, double* limA1, double* sigA1, double* ctB1, double* limB1, double* sigB1,
    double* ctC1, double* limC1, double* sigC1, double* ctA2, double* limA2, double* sigA2,
    double* ctB2, double* limB2, double* sigB2, double* ctC2, double* limC2, double* sigC2,
    double* ctA3, double* limA3, double* sigA3, double* ctB3, double* limB3, double* sigB3,
    double* ctC3, double* limC3, double* sigC3, double* ctA4, double* limA4, double* sigA4,
    double* ctB4, double* limB4, double* sigB4, double* ctC4, double* limC4, double* sigC4);
/* DIN plate buckling: per group A, B, C (as above) kappaP, kappaK, kappaPK,
 * kSigma, kTau, utl of the group's element with the largest utl (a later
 * element wins a tie), over every element of the section under the
 * check's own forces (nothing of them kept, forces whose stresses cannot
 * be computed refused as the elastic check refuses them); a group without
 * elements gets utl 0.0 and keeps the other five. */
FRT_API int FRT_hCalcPlateBucklingX(
    int handle, double fy, const FRT_InternalForces* forces, double sky, double skz, double a,
    double kSigma, double kTau, double* kappaA, double* kappaKA, double* kappaPKA,
    double* kSigmaA, double* kTauA, double* utlA, double* kappaB, double* kappaKB,
    double* kappaPKB, double* kSigmaB, double* kTauB, double* utlB, double* kappaC,
    double* kappaKC, double* kappaPKC, double* kSigmaC, double* kTauC, double* utlC);
FRT_API int FRT_iCalcPlateBucklingX(
    int handle, double fy, const FRT_InternalForces* forces, double sky, double skz, double a,
    double kSigma, double kTau, double* kappaA, double* kappaKA, double* kappaPKA,
    double* kSigmaA, double* kTauA, double* utlA, double* kappaB, double* kappaKB,
    double* kappaPKB, double* kSigmaB, double* kTauB, double* utlB, double* kappaC,
    double* kappaKC, double* kappaPKC, double* kSigmaC, double* kTauC, double* utlC);

/* ---- Crane runway girders and section coefficients (as FerrantG.h) ------ */
FRT_API int FRT_hCalcKranLocal(int handle, FRT_KranData* kranData, FRT_ResKranLocal* result,
                               bool bKeep);
FRT_API int FRT_iCalcKranLocal(int handle, FRT_KranData* kranData, FRT_ResKranLocal* result,
                               bool bKeep);
FRT_API int FRT_hCalc_bEff(int handle, int element, int mode, int location, double L,
                           double* width, double* factor, int* computed);
FRT_API int FRT_iCalc_bEff(int handle, int element, int mode, int location, double L,
                           double* width, double* factor, int* computed);
/* The i form first shows the message "FRT_iCalcRy..." (the platform's
 * message box; by default a line on stderr, never waiting). */
FRT_API int FRT_hCalcRyRzRw(int handle, double* ry, double* rz, double* rw);
FRT_API int FRT_iCalcRyRzRw(int handle, double* ry, double* rz, double* rw);
/* Plate buckling of every plate element by the reduced-stress method ("EC"
 * members; EN 1993-1-5 section 10) as FerrantG.h describes it, with these
 * differences: a plate's sigma_x is the larger magnitude of its end
 * stresses (a tension end counts as compression, on the safe side), its
 * stress ratio max / (min + 0.001) (k_sigma with psi from -1), rho_z of
 * Annex B from the plate slenderness lambda_p; no stiffeners.  The result
 * holds the utilisation of each plate; of the summary only what a crane web
 * under the wheel gives (kranData mode 0): FyLy, Leff, utlFlangeInd and
 * utlSigmaZ = F / (Leff tw fy / gamma_M1) (EN 1993-1-5 (6.14));
 * utlSigmaX, utlTau and utlInteraction stay 0. */
FRT_API int FRT_hCalc_PlateBuckling_RedStress(int handle, double fy,
                                              const FRT_InternalForces* forces, double a,
                                              bool bPlasticFlange, bool bHotRolled,
                                              FRT_KranData* kranData, FRT_ResKranLocal* kranLocal,
                                              FRT_ResKranBuckling* result);
FRT_API int FRT_iCalc_PlateBuckling_RedStress(int handle, double fy,
                                              const FRT_InternalForces* forces, double a,
                                              bool bPlasticFlange, bool bHotRolled,
                                              FRT_KranData* kranData, FRT_ResKranLocal* kranLocal,
                                              FRT_ResKranBuckling* result);
/* Plate buckling of the "EC" member by its effective cross-section (EN
 * 1993-1-5 4 to 8) as FerrantG.h describes FRT_hCalc_PlateBuckling_
 * EffCrossection, without its last argument: the section is made effective
 * only where its plates are class 4; no cold-formed sections. */
FRT_API int FRT_hCalc_PlateBuckling_EffCrossection(int handle, double fy,
                                                  const FRT_InternalForces* forces, double a,
                                                  bool bPlastic, FRT_KranData* kranData,
                                                  FRT_ResKranLocal* kranLocal,
                                                  FRT_ResKranBuckling* result);
FRT_API int FRT_iCalc_PlateBuckling_EffCrossection(int handle, double fy,
                                                  const FRT_InternalForces* forces, double a,
                                                  bool bPlastic, FRT_KranData* kranData,
                                                  FRT_ResKranLocal* kranLocal,
                                                  FRT_ResKranBuckling* result);
/* Fatigue of a crane runway girder at a location (EN 1993-6 9, EN 1993-1-9)
 * with the arguments of FerrantG.h's FRT_hCalcKranFat: sigMax, sigMin,
 * tauMax, tauMin (N/mm²), gammaMf, iLocation (1 web under the wheel at the
 * flange weld, 2 web at the root, 3 to 5 the bottom flange's points, other:
 * the global ranges only), iClass (S0 to S9), detailCat (N/mm²), iMode (0
 * normal, 1 shear, 2 both), kNum, kDen (a thickness ratio), kranData,
 * kranLocal (may be null), res.  The ranges are verified without limits:
 * x = lambda dsigma_x / R, y, z = lambda_loc dsigma_z / R, tau = (lambda_tau
 * dtau + 2 lambda_tau,loc dtau_wheel) / R with R = detailCat / gammaMf; res
 * = (10 xf, 10 zf, 10 tauf, x, y, z, tau, their maximum), the last values'
 * entry 24 their damage sum x³ + y³ + z³ + tau⁵.  With a thickness ratio
 * (kDen, kNum > 0.01; location 1 doubles kDen and takes the web's
 * thickness) the scaled ranges give one equivalent range: res holds only
 * E / R in res[7].  At location 1 the seventh additional value e7 moves the
 * wheel off the web's line: F' = 2 F ((1 - e7/bfr)(kDen + bfr) + kDen/2) /
 * (2 kDen + bfr) for the scaled range.  0 for another norm, iClass outside
 * 0 to 9, gammaMf < 0.001, detailCat <= 0, iMode outside 0 to 2, bfr <=
 * 0.001 with e7 > 0.001 ("Calc_KranFat"), and the errors of
 * FRT_hCalcKranLocal. */
FRT_API int FRT_hCalcKranFat(int handle, double sigMax, double sigMin, double tauMax, double tauMin,
                             double gammaMf, int iLocation, int iClass, int detailCat, int iMode,
                             double kNum, double kDen, FRT_KranData* kranData,
                             FRT_ResKranLocal* kranLocal, FRT_ResKranFat* out);
FRT_API int FRT_iCalcKranFat(int handle, double sigMax, double sigMin, double tauMax, double tauMin,
                             double gammaMf, int iLocation, int iClass, int detailCat, int iMode,
                             double kNum, double kDen, FRT_KranData* kranData,
                             FRT_ResKranLocal* kranLocal, FRT_ResKranFat* out);
/* The damage sum of four ratios, EN 1993-1-9 (8.3): |a|³ + |b|³ + |c|³ +
 * |d|^5 into *out ("EC" members). */
FRT_API int FRT_hCalcKranFatInteraktion(int handle, double a, double b, double c, double d,
                                        double* out);
FRT_API int FRT_iCalcKranFatInteraktion(int handle, double a, double b, double c, double d,
                                        double* out);
/* The two fillet welds of a crane rail on the top flange ("EC" members, a
 * wheel on the top flange, kranData->mode 0): throat a (cm, above 0.001),
 * transverse force Hy over the rail foot width bfr (kN), longitudinal shear
 * qx (kN/cm), the girder's shear force Vz (kN); magnitudes count.  The
 * wheel pressure is the wheel load F of FRT_hCalcKranLocal over its
 * effective length leff (EN 1993-6 5.7.1, Table 5.1) and the two throats:
 * w1 = F / (2 a leff), without the spread through the web's root radius and
 * the weld-toe reduction of the web's own stress; w2 = Hy / (2 a bfr); T = qx / (2a) + Vz Ar z / (2 Iy a), the shear flow only for a
 * rigidly fixed rail (railFixing >= 1; z from the centroid to the top
 * flange's line moved by er).  With the weld flag of
 * FRT_hSetAdditionalValues (h, e): k = (h + e) / h (1 for h <= 0.01), T =
 * (qx / a + Vz Ar z / (2 Iy a)) k, w2 = k w2.  R = sqrt(T² + w2² + w1²)
 * against fvw,d = fu / (sqrt 3 beta_w gamma_M2) of EN 1993-1-8 4.5.3.3 for
 * S235 (fu 360 N/mm², beta_w 0.8).  result[6]: R / fvw,d, R, w1, w2, T
 * (kN/cm²), the wheel load F (kN).  The three ints are not read.  0 with
 * nothing written for null kranData or another mode (no error), another
 * norm ("Illegal Norm", Calc_KranFat), a, bfr <= 0.001 or a null result
 * ("kIllegalParameter"), and the errors of FRT_hCalcKranLocal. */
FRT_API int FRT_hCalcKranSchieneSchweissnaht(int handle, double a, double Hy, double qx, double Vz,
                                             int unused1, int unused2,
                                             const FRT_KranData* kranData, int unused3,
                                             double* result);
FRT_API int FRT_iCalcKranSchieneSchweissnaht(int handle, double a, double Hy, double qx, double Vz,
                                             int unused1, int unused2,
                                             const FRT_KranData* kranData, int unused3,
                                             double* result);
FRT_API int FRT_GenerateKranLoad(const FRT_KranLoadInput* input, double* loads);

/* ---- Record functions (a null record is ignored) ------------------------- */
FRT_API void FRT_ResElasticElementClear(FRT_ResElasticElement* r);
FRT_API void FRT_ResElasticElementCopy(FRT_ResElasticElement* dest, const FRT_ResElasticElement* src);
FRT_API void FRT_ResElasticClear(FRT_ResElastic* r);
FRT_API void FRT_ResElasticCopy(FRT_ResElastic* dest, const FRT_ResElastic* src);
FRT_API void FRT_ResBucklingClear(FRT_ResBuckling* r);
FRT_API void FRT_ResLTBucklingClear(FRT_ResLTBuckling* r);
FRT_API void FRT_ResPlateBucklingClear(FRT_ResPlateBuckling* r);
FRT_API void FRT_ElementLagerungClear(FRT_ElementLagerung* r);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* FERRANT_H */
