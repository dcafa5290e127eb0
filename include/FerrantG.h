/* FerrantG: steel member design.
 *
 * A Start function opens a steel member over a cross-section and returns its
 * handle (0 on failure); the checks and queries take that handle; Close frees
 * it.  h functions work on members that own their cross-section (read from a
 * cross-section database, generated, or built from wall lines), i functions on
 * members over a JqxReg profile the caller holds.  The two families never
 * share a handle: an h handle is unknown to every i function and vice versa.
 *
 * Every function returns 0 on failure (unknown handle, refused argument, null
 * pointer, failed calculation); FRT_hGetLastError then gives the reason,
 * except after an unknown handle, which records nothing.
 *
 * The caller's arrays hold 8 doubles (FRT_hGetPlasticValues, FRT_ResKranFat),
 * 11 (FRT_hGetDimensions), 15 (FRT_iGetDimensions), 23 (FRT_hGetTqsValues)
 * and 100 (FRT_hGetLastValues).  After a failure: an unknown handle or a
 * failed query has written nothing; a check has cleared its result record
 * when it started (FRT_hCalcFat: left it as it was) and it holds zeros, or
 * what the check found before the refusal.
 *
 * Threads: calls on different handles may run in different threads at once.
 * Calls on one handle from several threads at once are the caller's to
 * serialise; so are an i member's calls and the caller's own calls on its
 * JqxReg profile, and FRT_hCloseAll/FRT_iCloseAll, which close handles other
 * threads may be using.  The last error is kept per thread: FRT_hGetLastError
 * reads the calling thread's (a host of one thread sees one last error for
 * all members).
 *
 * Texts are Windows-1252 bytes.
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
#ifndef FERRANTG_H
#define FERRANTG_H

#define FRT_ELEMENT_ENTRIES 150 /* at most 149 plate elements per member */
#include "FerrantRecords.h"

/* Room the last-error buffer must have: message (47), " in function:  C1Ferrant::"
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
 * norm: "EC", "DIN", "DIN4114", "AISC" or "CSA", in any case; "SIA" is taken
 * as "EC".  n: an option handed on to objects made from this one.  gamma0..2:
 * the partial factors gamma M0, M1, M2 (at least 0.001 for h members).
 * angle: rotation of the section in degrees (positive turns +y towards +z),
 * applied when the member calculates its own profile.  tracePath: file that
 * receives the member's trace; null, "" or "NUL" traces nowhere, and so
 * does a file that cannot be written or whose owner may not write it
 * (read-only, left as it was, also for root). */

/* The profile folder\name of the cross-section database at dbPath: folder
 * the database folder it lies in ("HEA"; nested folders joined by
 * backslashes), name the profile's full name as the database holds it
 * ("HEA 300", not "300").  The member opens folder + "\" + name: case does
 * not matter (Windows-1252), backslashes at the ends of the folder do not
 * count, blanks do ("HEA  300" is another name).  An empty folder with
 * "HEA 300" finds nothing in the standard database, which keeps every
 * profile in the folder of its series.  No such profile: 0,
 * "Illegal Profil" under "ctor"; a database that cannot be opened:
 * "Illegal DataBase".  An empty dbPath gives an empty profile, as
 * FRT_hStartOnTheFly. */
FRT_API int FRT_hStart(const char* dbPath, const char* folder, const char* name, const char* norm,
                       int n, double gamma0, double gamma1, double gamma2, double angle,
                       const char* tracePath);
/* An empty profile: add wall lines with FRT_hAddLine, then FRT_hCalculate. */
FRT_API int FRT_hStartOnTheFly(const char* norm, int n, double gamma0, double gamma1, double gamma2,
                               double angle, const char* tracePath);
/* A generated shape: shape code 0 or 2 to 9 and its seven dimensions (cm)
 * as JQX_PRO_GenerateProfile takes them. */
FRT_API int FRT_hStartGenerateProfile(const char* norm, int n, double gamma0, double gamma1,
                                      double gamma2, int shape, double p1, double p2, double p3,
                                      double p4, double p5, double p6, double p7, double angle,
                                      const char* tracePath);
/* A member over the caller's JqxReg profile, which it never calculates,
 * rotates, moves or deletes; the angle is stored only. */
FRT_API int FRT_iStart(int profile, const char* norm, int n, double gamma0, double gamma1,
                       double gamma2, double angle, const char* tracePath);

/* 1, or 0 for an unknown handle.  Closing an h member deletes the profile it
 * created; an i member leaves the caller's profile alone. */
FRT_API int FRT_hClose(int handle);
FRT_API int FRT_iClose(int handle);
/* Closes every member of the family; 1. */
FRT_API int FRT_hCloseAll(void);
FRT_API int FRT_iCloseAll(void);

/* The reason of the last failure in the calling thread ("NoError in
 * function:  C1Ferrant::" when none) into text, which must hold
 * FRT_LAST_ERROR_SIZE bytes; clears it.  1, or 0 for a null buffer.
 * The text is the message of the error number, " in function:  C1Ferrant::"
 * and the failing method.  The error numbers and their messages (the narrow
 * build, Ferrant.h, has other numbers from 15 on):
 *
 *    no  message
 *     0  "NoError"                      nothing failed
 *     1  "Illegal Norm"                 a norm the check does not know
 *     2  "Illegal DataBase"             the cross-section database cannot be opened
 *     3  "Illegal Profil"               no such profile, or a section the check refuses
 *     4  "Illegal ProfHandle"           (in the message table only)
 *     5  "Illegal ProfCalculation"      the cross-section library cannot compute it
 *     6  "Illegal TSVCalculation"       the plastic utilisation cannot be computed
 *     7  "TooManyElements"              more plate elements than a member holds
 *     8  "Illegal Ksi"                  lateral-torsional buckling: ksi not positive
 *     9  "Illegal InternalForce"        forces the check refuses
 *    10  "Illegal Gamma"                a partial factor below 0.001 or not finite
 *    11  "kIllegalPlateBuckling_L"      a plate panel length the check refuses
 *    12  "kNoFlangeTElement"            crane checks: no top flange found
 *    13  "kNoFlangeBElement"            crane checks: no bottom flange found
 *    14  "kNoWebElement"                crane checks: no web found
 *    15  "kIllegalParameter"            an argument out of range or not finite
 *    16  "kIllegalWLine"                a refused wall line
 *    17  "kIllegalProfilType"           a shape code of no generated shape
 *    18  "kIllegalStiffener"            (in the message table only)
 *    19  "kOtherError"                  unusable cold-formed or stiffener data
 *    20  "FatalError"                   any failure that is no error number above
 *    21  "No class4 -> a new crossection is not necessary"
 *                                       (in the message table only)
 *    22  "Too many stiffener in plate"  more than two stiffeners in a plate
 */
FRT_API int FRT_hGetLastError(char* text);
FRT_API int FRT_iGetLastError(char* text);

/* ---- Building a cross-section (h only) ---------------------------------- */

/* kind 0 wall, 1 eccentricity link; coordinates, thicknesses and fillet
 * radii as JqxWallLine.  0 for a refused line ("kIllegalWLine"). */
FRT_API int FRT_hAddLine(int handle, int kind, double yA, double zA, double yE, double zE,
                         double ta, double te, double r1, double r2, double r3, double r4);
/* Calculates the profile, rotates it by the Start angle (once), moves its
 * centroid to the origin and prepares its plate elements. */
FRT_API int FRT_hCalculate(int handle);

/* ---- Setters and queries -------------------------------------------------- */

/* The member's last-values list into values: nothing while it is empty,
 * 100 doubles after a crane fatigue check (FRT_hCalcKranFat). */
FRT_API int FRT_hGetLastValues(int handle, double* values);
FRT_API int FRT_iGetLastValues(int handle, double* values);
/* The JqxReg profile handle the member works on. */
FRT_API int FRT_hGetIndexPro(int handle);
FRT_API int FRT_iGetIndexPro(int handle);
/* values[0] E, values[1] G (N/mm², finite and at least 10), values[2] a length
 * in m read by the crane fatigue check; count says how many are given (below
 * 1: nothing changes).  0, changing nothing, for a refused value. */
FRT_API int FRT_hSetAdditionalValues(int handle, const double* values, int count);
FRT_API int FRT_iSetAdditionalValues(int handle, const double* values, int count);
/* Profile type: 138 doubly symmetric I, 130 other I, 132 channel, 133 T,
 * 134 Z, 135 angle, 206 solid rectangle, 108 circular hollow, 109
 * rectangular hollow; 0 unknown or built from lines. */
FRT_API int FRT_hGetProfTyp(int handle);
FRT_API int FRT_iGetProfTyp(int handle);
/* The same in the codes of the second family: 51, 41, 7, 11, 8, 31, 21, 6; 0. */
FRT_API int FRT_hGetProfTypFei(int handle);
FRT_API int FRT_iGetProfTypFei(int handle);
/* Buckling curve letters 'a' to 'd'; any other character leaves the
 * member's letter (blank: the check chooses). */
FRT_API int FRT_hSetBLines(int handle, char curveY, char curveZ);
FRT_API int FRT_iSetBLines(int handle, char curveY, char curveZ);
FRT_API int FRT_hSetLTBLines(int handle, char curveLT);
FRT_API int FRT_iSetLTBLines(int handle, char curveLT);

/* ---- Checks and queries of the cross-section ------------------------------
 * fy: yield strength (N/mm², finite and positive); the checks divide it by
 * gamma0.  forces: N, Vy, Vz, Mx, My, Mz, Mxs (kN, kNm), Mw (kNm²), all
 * finite.  A check returns 1, or 0 with the reason in FRT_hGetLastError
 * ("kIllegalParameter" for a refused strength or a null pointer, "Illegal
 * InternalForce" for a force that is not finite).  Finite input near the
 * ends of double range whose utilisation or resistance would overflow is
 * refused too ("kIllegalParameter"; stresses beyond range "Illegal
 * InternalForce"), never reported as an infinite or NaN result. */

/* Stresses, utilisations (to fy/gamma0) and width-to-thickness classes of
 * every plate element and of the section into result, which the member also
 * keeps.  allowPlasticReserve (nonzero) lets "DIN" use the plastic reserve of
 * doubly symmetric I-sections.  The comparison stress counts at every point
 * (EN 1993-1-1 (6.1)); only "DIN" leaves it out where |sigma| < 0.5 fy/gamma0
 * or |tau| < 0.5 fy/(gamma0 sqrt 3) (DIN 18800-1 El. 748).  The class of an
 * outstand flange takes c of EN 1993-1-1 Table 5.2: (b - tw - 2r)/2 for I-
 * and T-sections, b - tw - r for channels; the element record keeps its own
 * clear width.  The class reported is that for the cross-section check,
 * with the class-3 limit raised for the actual compressive stress (EN
 * 1993-1-1 5.5.2(9)); the buckling checks classify the same plates at fy
 * (5.5.2(10)).  The limits of classes 1 and 2 take the compressed share of
 * each plate in the plastic stress distribution under the forces, also for
 * a plate whose elastic stresses are all tension (under a large tensile
 * force the plastic neutral axis may still lie in a flange); its class-3
 * limit follows the elastic stresses and stays 999999.  An outstand's case
 * for classes 1 and 2, tip in compression (9 eps / alpha) or in tension (9
 * eps / (alpha sqrt alpha)), comes from the same plastic distribution as
 * its alpha, under "DIN" likewise for Tables 15 and 18; its class-3 limit
 * takes the case of the elastic stresses (with biaxial bending the two may
 * differ).  A plate is rated only where its own (membrane) stress, the mean
 * of its two faces, is compressive somewhere across its width: one whose
 * own stress is zero or tension along its whole width limits nothing,
 * though a face may be compressed (EN 1993-1-1 Table 5.2 and DIN 18800-1
 * Tables 12 to 15 rate each plate from its own stresses).  So the web of an
 * I under Mz alone, on the neutral axis, leaves IPE 400 (S235) and HEA 600
 * (S355) class 1 with their plastic reserve about z.  Under "DIN" the class
 * is the verdict of DIN 18800-1: 1
 * plastic-plastic (Table 18), 2 elastic-plastic (Table 15), 3 elastic-
 * elastic (Tables 12 and 13, grenz(b/t) scaled by sqrt(240 / (sigma1
 * gamma0)) for the largest compression sigma1), 4 beyond elastic-elastic:
 * the plates then need the plate buckling check of DIN 18800-3
 * (FRT_hCalcPlateBuckling).  The plastic reserve (1.14 about y, 1.25 about
 * z, El. 750) counts only for classes 1 and 2, and so do the plastic
 * resistances of the member checks: from class 3 on they take Mel,d. */
FRT_API int FRT_hCalcElastic(int handle, double fy, FRT_InternalForces* forces,
                             int allowPlasticReserve, FRT_ResElastic* result);
FRT_API int FRT_iCalcElastic(int handle, double fy, FRT_InternalForces* forces,
                             int allowPlasticReserve, FRT_ResElastic* result);
/* Classification of one element from the normal stresses at the start and
 * the end of its clear width (three each: fibres -1, 0, +1; N/mm²) under the
 * normal force N (kN) at the design strength fyd (N/mm²): c/t, the limits of
 * classes 1, 2 and 3, the class-3 limit raised for the actual stress, and
 * the web slenderness limit for shear buckling (999999 where none applies);
 * under "DIN" the limits of DIN 18800-1 Tables 18, 15 and 12/13, the last
 * twice (it holds for the actual stress already).  The plate's own stress
 * at an edge is the mean of fibres -1 and +1, or fibre 0 where both are 0:
 * where it is nowhere compressive, all limits are 999999.
 * The double before ct is not read.  0 for an element outside 0 to count-1. */
FRT_API int FRT_hCalcCt(int handle, int element, double N, double fyd, const double* sigmaStart,
                        const double* sigmaEnd, double unused, double* ct, double* limit1,
                        double* limit2, double* limit3, double* limit3b, double* shearLimit);
FRT_API int FRT_iCalcCt(int handle, int element, double N, double fyd, const double* sigmaStart,
                        const double* sigmaEnd, double unused, double* ct, double* limit1,
                        double* limit2, double* limit3, double* limit3b, double* shearLimit);
/* The cross-section check at fy/gamma0 into *utilisation, on the basis the
 * class of the section under these forces gives (as FRT_hCalcElastic rates
 * it: "EC" EN 1993-1-1 Table 5.2 with the class-3 limit raised for the
 * actual stress, 5.5.2(9); "DIN" the grenz(b/t) of DIN 18800-1 Tables 12 to
 * 15):
 * - class 1 or 2: the plastic utilisation: the inverse of the load factor
 *   by which all forces together (scaled in proportion) reach the plastic
 *   resistance of the section; negative when it cannot be computed (bending
 *   of a solid rectangle in both planes, torsion of a solid rectangle, a
 *   member whose section is not calculated, and whatever else
 *   JQX_TSV_Utilization of JqxReg.h leaves negative: a bimoment on a closed
 *   section, forces near the ends of double range).  Under "DIN" no
 *   plastic moment counts more than 1.25 times the elastic one about the
 *   same axis (alpha_pl = Mpl / Mel <= 1.25, DIN 18800-1 El. 755): each
 *   moment is scaled by alpha_pl / 1.25 of its axis, where that exceeds
 *   1, before the plastic interaction (the interaction with min(Mpl, 1.25
 *   Mel) in place of Mpl, as DIN 18800-1 Table 17 takes it), and the
 *   result is never below the forces' own plastic utilisation nor below
 *   each moment alone at M / min(Mpl, 1.25 Mel).  A section whose
 *   principal axes are turned against y and z (angles, Z) bends
 *   unsymmetrically under My and Mz: there their resultant is scaled by
 *   alpha_pl / 1.25 of its own axis (Mel by the extreme fibre of
 *   unsymmetric bending) and bounds the result alone, so that a moment
 *   about a leg alone gets exactly M / min(Mpl, 1.25 Mel) about the leg.
 *   A moment alone thus gets exactly M / min(Mpl, 1.25 Mel), and an axial
 *   or shear force added never lowers that.  HEB 300, fy 240, gamma 1.1,
 *   Mz 50 kNm: 50 / (1.25 Wel,z fyd) = 0.3212 (Mpl,z would give 0.2634).
 *   "EC" has no such cap.  Under "EC" a solid rectangle bent in one plane
 *   takes EN 1993-1-1 (6.32), Mpl (1 - n²), and beyond V = 0.5 Vpl the
 *   whole section at (1 - rho) fy (6.2.6(3)(h), 6.2.8(3)); a rectangular
 *   or square hollow section is never below V / Vpl,Rd with the shear areas
 *   of 6.2.6(3)(f);
 * - class 3: the elastic utilisation of FRT_hCalcElastic under the same
 *   forces (EN 1993-1-1 6.2.1(5) and (7); the elastic-elastic method of DIN
 *   18800-1);
 * - class 4, "EC": the elastic utilisation of the effective section for
 *   these forces, built as FRT_hMake_EffCrossection builds it with bRebuild
 *   (one section from the stresses of all forces together, iterated: EN
 *   1993-1-5 4.3(5), 4.4; every plate a long panel, without the column-like
 *   behaviour of 4.5.4), under the forces with the moments N e_N of its
 *   shift (EN 1993-1-1 6.2.2.5(4), (6.44)).  The member's own effective
 *   section, which the buckling checks take, is neither made nor replaced.
 *   The same forces at the same fy again (on an unchanged section that is
 *   not cold-formed) give the last result without building it anew.
 *   Where none can be built: -1, and FRT_hGetLastError gives the reason
 *   under "Make_EffCrossection" ("kOtherError": the cross-section library
 *   gives no profile, or the cold-formed description is unusable; "Illegal
 *   ProfCalculation": a section without area; "TooManyElements": more than
 *   149 plates);
 * - class 4, "DIN": -1 with "Illegal Profil" under "CalcTSV_Util": plates
 *   beyond the elastic-elastic grenz(b/t) are checked by the plate buckling
 *   check of DIN 18800-3 (FRT_hCalcPlateBuckling), which the elastic
 *   stresses of the gross section cannot replace.
 * A class-4 section never gets its gross section's value: a negative value
 * is no utilisation, and the function still returns 1.  An effective
 * section (a handle of FRT_hMake_EffCrossection) is always checked by its
 * elastic stresses, whatever class its remaining plates take (EN 1993-1-1
 * 6.2.2.5(4), (6.44)), under forces at its own centroid (with N e_N added,
 * as FRT_hMake_EffCrossection adds them).  A thick-walled section has no
 * class and always gets the plastic utilisation; the norms "DIN4114",
 * "AISC" and "CSA" rate every plate class 1.  The member's stored elastic
 * result is not changed. */
FRT_API int FRT_hCalcPlastic(int handle, double fy, FRT_InternalForces* forces, double* utilisation);
FRT_API int FRT_iCalcPlastic(int handle, double fy, FRT_InternalForces* forces, double* utilisation);
/* Npl, Vpl,y, Vpl,z, Mpl,x, Mpl,y, Mpl,z, Mpl,xs (kN, kNm), Mpl,w (kNm²) at
 * the strength fy itself (no gamma applied) into values[8]; a resistance the
 * section does not have is 0.  Shear forces and moments about the principal
 * axes, into which the buckling checks turn the forces.  This build's
 * Mpl of rolled I-sections leaves the root fillets out, while the narrow
 * build (libFerrant.so) counts them: HEB 240 at 355 N/mm² Mpl,y 360.7 kNm
 * against 373.8 kNm with the table's Wpl,y = 1053 cm³; conservative, and
 * kept so.  Npl = A fy keeps them: A is the section's area with its
 * fillets.  Shear areas by norm, the same in both builds:
 * - "EC", EN 1993-1-1 6.2.6(3): doubly symmetric I-sections (a), (d) A - 2
 *   b tf + (tw + 2 r) tf with the root radius r, not less than eta hw tw
 *   (eta 1.2 up to fy 356 N/mm², 1.05 above, as the plate buckling checks
 *   take it): HEB 300 at 355 N/mm² Vpl,z 972.5 kN (47.45 cm²), a welded I
 *   with a web of 46.8 x 1.0 cm at 235 N/mm² 762.0 kN; rectangular and
 *   square hollow sections of uniform wall (f) A h / (b + h) for Vz
 *   (parallel to the depth h) and A b / (b + h) for Vy: RHS 50x30x4 at 355
 *   N/mm² Vpl,z 71.59 kN.
 * - "DIN": doubly symmetric I-sections the web between the flange
 *   centroids, (h - tf) tw (DIN 18800-1 Table 16); hollow sections their
 *   webs alone, 2 (h - t) t (RHS 50x30x4: 75.43 kN): DIN 18800-1 gives no
 *   shear area of its own for them, and the webs carry Vz in the plastic
 *   distribution of the partial internal forces.
 * Other sections take the plastic distribution of JqxReg's utilisation.
 * The values are the plastic ones for every norm: the "DIN" checks cap the
 * moments at 1.25 Mel themselves. */
FRT_API int FRT_hGetPlasticValues(int handle, double fy, double* values);
FRT_API int FRT_iGetPlasticValues(int handle, double fy, double* values);
/* Section values into values[23]: A, Iy, Iz, Iw, phi, It, It of the closed
 * cells, Iy/zMax, Iy/zMin, Iz/yMax, Iz/yMin (0 where the distance is 0),
 * yS, zS, 0, phi, yM, zM, yMax, yMin, zMax, zMin, I1, I2. */
FRT_API int FRT_hGetTqsValues(int handle, double* values);
FRT_API int FRT_iGetTqsValues(int handle, double* values);
/* Standard-shape dimensions into dims[11]: centroid y, z, shear centre y, z,
 * d1, d2, overall depth, b1, t1, b2, t2 (a circular hollow section: d1 the
 * diameter, d2 the wall); the i form writes four zeros after them (15).  0
 * for a section built from lines. */
FRT_API int FRT_hGetDimensions(int handle, double* dims);
FRT_API int FRT_iGetDimensions(int handle, double* dims);
/* 1 for a thick-walled section (the solid rectangle), else 0. */
FRT_API int FRT_hIsDickwandig(int handle);
FRT_API int FRT_iIsDickwandig(int handle);
/* The prepared record of plate element `element`; 0 outside 0 to count-1. */
FRT_API int FRT_hGetElementValues(int handle, int element, FRT_ElementLagerung* out);

/* ---- Stability checks -----------------------------------------------------
 * fy: yield strength (N/mm²); forces as FRT_InternalForces.  The flexural
 * and the lateral-torsional buckling checks turn Vy, Vz, My and Mz of the
 * caller's record into the principal axes of the section in place (when the
 * principal angle is 0.01 rad or more); the caller reads them afterwards.
 * Each returns 1, or 0 after an error (FRT_hGetLastError); the record then
 * holds what was written before.  Refused: forces that are not finite
 * ("Illegal InternalForce"), fy that is not positive, negative lengths and
 * factors that would divide by zero ("kIllegalParameter"). */

/* Buckling curves: a letter set with FRT_hSetBLines / FRT_hSetLTBLines wins;
 * otherwise the section chooses.  An I-section of standard shape (from the
 * database or generated) counts as welded when it has no root fillets
 * (fillet radius 0) and takes the welded rows: EN 1993-1-1 Table 6.2 and
 * DIN 18800-2 Table 5 b about y and c about z up to tf = 40 mm, c and d
 * above; lateral-torsional buckling ("EC", Tables 6.4/6.5) c up to h/b = 2,
 * d above.  With fillets the rolled rows hold.  A section built from wall
 * lines has no standard shape: curve c about both axes, and the welded rows
 * of lateral-torsional buckling by its depth over width.
 *
 * Hollow sections take curve b (a rectangular one under "EC" from 460
 * N/mm² a; a circular one c) unless the caller's letters say otherwise:
 * EN 1993-1-1 Table 6.2 gives a for hot-finished and c for cold-formed
 * hollow sections, so a host with a cold-formed rectangular section sets c
 * with FRT_hSetBLines.
 *
 * Class: each buckling check rates the section itself under its own forces
 * and fy, whatever ran before, and keeps nothing of it (the member's stored
 * elastic result stays the last FRT_hCalcElastic's).  Under "EC" it takes
 * the class at fy itself (EN 1993-1-1 5.5.2(10)); under "DIN" the b/t
 * verdict of DIN 18800-1 under those forces: classes 1 and 2 take the
 * plastic moments Mpl,d, at most 1.25 Mel,d about each principal axis (DIN
 * 18800-1 El. 755: also in lambdaBar_M and in the moment resistances of
 * DIN 18800-2 El. 311 to 323), class 3 the elastic Mel,d (DIN 18800-2 El.
 * 314, 323).  A section whose plates lie beyond the elastic-elastic
 * grenz(b/t) (DIN 18800-1 Tables 12 to 14) under those forces is refused
 * ("Illegal Profil", the check's name Calc_B or Calc_LT, then ": plates
 * beyond grenz(b/t) of DIN 18800-1 Tables 12 to 14, check them by
 * FRT_hCalcPlateBuckling (DIN 18800-3)"): the gross section's A and Mel,d
 * would lie on the unsafe side of the thin plates' effective widths, which
 * these checks do not build; FRT_hCalcPlateBuckling checks such a section.
 * Where FRT_hCalcBuckling has nothing to buckle (below) it returns 1 with
 * the record cleared all the same, under either norm.  An effective section (a handle of
 * FRT_hMake_EffCrossection) bends elastically, with its own W, whatever its
 * plates rate (EN 1993-1-1 6.2.2.5, 6.3).  The plastic
 * limits take the compressed share alpha of each plate in the plastic stress
 * distribution under the forces (Table 5.2; DIN 18800-1 Tables 15 and 18).
 * Forces whose stresses cannot be computed are refused as FRT_hCalcElastic
 * refuses them.  A section that is class 4 at fy ("EC")
 * needs its effective section: once FRT_hMake_EffCrossection has built it
 * (without rebuild, at the same fy), these checks take Aeff, Weff and its
 * shift e_N (EN 1993-1-1 6.3.1.1 (6.48), 6.3.1.3 (6.51): lambdaBar =
 * sqrt(Aeff fy / Ncr); 6.3.2.1 (6.55) and (6.56) with Weff,y; 6.3.3 with
 * |My| + |N eNz| and |Mz| + |N eNy|); without it they refuse the section
 * ("Illegal Profil") instead of checking the gross section as class 3,
 * where they have something to check: a case that has nothing (tension in
 * the flexural check; a section that does not buckle laterally under these
 * forces) answers 1 with the record cleared first.
 *
 * The interaction of EN 1993-1-1 6.3.3 takes Annex B by 6.3.3(1) and (4):
 * FRT_hCalcBuckling (chi_LT = 1) stands for a member not susceptible to
 * torsional deformations (a hollow section, or lateral-torsional buckling
 * prevented) and takes Table B.1 for every section: k_zy = 0.6 k_yy
 * (classes 1 and 2) or 0.8 k_yy (classes 3 and 4), k_yy of the y axis
 * (lambdaBar_y, n_y, C_my); FRT_hCalcLTBuckling stands for a member
 * susceptible to them and takes Table B.2: k_zy = max(1 - 0.1 lambdaBar_z
 * n_z / (C_mLT - 0.25), 1 - 0.1 n_z / (C_mLT - 0.25)), for lambdaBar_z <
 * 0.4 at most 0.6 + lambdaBar_z (classes 3 and 4: 0.05, no such branch),
 * for I-sections and rectangular hollow sections alike; C_mLT below 0.4
 * (Table B.3's least) is refused there ("kIllegalParameter", Calc_LT2).
 * Both take k_yy, k_yz and k_zz of Table B.1, rectangular and square hollow
 * sections from their own rows (k_zz = C_mz (1 + (lambdaBar_z - 0.2) n_z)
 * <= C_mz (1 + 0.8 n_z), plastic). */

/* Flexural buckling: buckling lengths sky, skz (m) about the principal axes;
 * moment factors beta_My, beta_Mz ("DIN": beta_m of DIN 18800-2 Table 11,
 * 1.0 for a uniform moment; "EC": C_my, C_mz).  Under "DIN" with both
 * moments the result is the larger of the form with delta n and El. 321
 * (N / (kappa Npl,d) + k_y My / Mpl,y,d + k_z Mz / Mpl,z,d, a = lambdaBar
 * (2 beta - 4) + (alpha_pl - 1) <= 0.8 with the same factors, alpha_pl =
 * Mpl / Mel <= 1.25, k <= 1.5).  DIN moment resistances with shear: Mpl,d
 * (1.1 - 0.3 V / Vpl), and for doubly symmetric I-sections about y with N
 * <= 0.1 Npl at most (1 - 0.37 V / Vpl) / 0.88 Mpl,d (DIN 18800-1 Table
 * 16), Mpl,d at most 1.25 Mel,d (El. 755).  What res holds (N_Rd = A fy / gamma_M1, or Aeff fy / gamma_M1;
 * chi, kappa the reduction factors of Knicklinie_y/z):
 *   axial force alone: utl_y = N / (chi_y N_Rd), utl_z = N / (chi_z N_Rd),
 *     utl the larger ("EC" (6.46), "DIN" N / (kappa Npl,d));
 *   "EC", My alone (|Mz| at most 0.001 kNm):
 *     utl_y = (6.61) with chi_LT = 1 and the factors of Table B.1, utl_z = the
 *     axial ratio N / (chi_z N_Rd), NOT (6.62): (6.62) shows only in utl,
 *     the largest of (6.61), (6.62) and both axial ratios.  Mz alone the
 *     other way round: utl_z = (6.62), utl_y = N / (chi_y N_Rd), (6.61)
 *     only in utl.  FRT_hCalcLTBuckling's buckling.utl_z always holds (6.62)
 *     (with chi_LT of lateral-torsional buckling);
 *   "EC", My and Mz: utl_y = (6.61), utl_z = (6.62), utl the larger;
 *   "DIN", one moment: the moment's axis utl = beta_m M / M_R,d + n + delta
 *     n with its dn = delta n, the other axis the axial ratio, utl the
 *     largest; both moments: utl_y = utl_z = utl (the larger of the form
 *     with delta n and El. 321), dn_y = dn_z = delta n;
 *   "EC" dn_y = dn_z = 0; lambda_y/z the slenderness sk / i, lambdaBar_y/z
 *     the relative slenderness.  Under
 * "AISC" and "CSA" only axial force is checked; compression with bending is
 * refused ("Illegal Norm", Calc_B1 or Calc_B2).  A member too slender for
 * its slenderness to be squared in double range has the reduction factor 0:
 * its utilisation overflows and is refused ("kIllegalParameter").  Nothing
 * buckles without compression (N above -0.001 kN) or when both lengths are
 * below 1 mm: 1 with the record cleared (utilisation 0); the strength of the
 * section is the elastic and plastic checks' to tell.  Every compression
 * from -0.001 kN on takes the whole interaction, and a length below 1 mm
 * about one axis leaves that axis chi = 1, not the interaction out. */
FRT_API int FRT_hCalcBuckling(int handle, double fy, FRT_InternalForces* forces, double sky,
                              double skz, double beta_My, double beta_Mz, FRT_ResBuckling* res);
FRT_API int FRT_iCalcBuckling(int handle, double fy, FRT_InternalForces* forces, double sky,
                              double skz, double beta_My, double beta_Mz, FRT_ResBuckling* res);
/* Lateral-torsional buckling of doubly symmetric I-sections and rectangular
 * hollow sections.  "EC": chi_LT of EN 1993-1-1 6.3.2.3 (lambda_LT,0 = 0.4,
 * beta = 0.75) for I-sections of standard shape, 6.3.2.2 for hollow
 * sections (curve d of Table 6.4, "other cross-sections", unless
 * FRT_hSetLTBLines sets a letter) and for sections built from wall lines,
 * all without the modification factor f; with an axial force
 * res.buckling.utl_y and utl_z hold (6.61) and (6.62) with the factors of
 * Annex B Table B.2 (above).  What res
 * holds, by the forces (an axial force counts from 0.001 kN in magnitude):
 *   compression alone (flexural-torsional buckling): utl = N / (kappa_N
 *     Npl,d); lambda_K its relative slenderness lambdaBar_K (lateral
 *     bending with torsion), kappa_N its reduction factor on Knicklinie (the
 *     curve about z); lambda_M = kappa_M = 0; buckling cleared.  Tension
 *     alone: 1 with the record cleared;
 *   an axial force with a moment, or both moments, "EC": utl = buckling.utl
 *     = the larger of buckling.utl_y = (6.61) and buckling.utl_z = (6.62)
 *     (tension counts as N = 0 in them; My alone with tension is the last
 *     case); lambda_K the larger of lambdaBar_y and lambdaBar_z, kappa_N the
 *     smaller of chi_y and chi_z, lambda_M = lambdaBar_LT, kappa_M = chi_LT,
 *     Knicklinie the curve of lateral-torsional buckling; buckling's axis
 *     fields as FRT_hCalcBuckling's, dn_y = dn_z = 0;
 *   the same, "DIN": utl = N / (kappa_N Npl,d) + k_y My / (kappa_M Mpl,y,d)
 *     (+ k_z Mz / Mpl,z,d with Mz, El. 323); lambda_K = lambdaBar_K, kappa_N
 *     its reduction factor (1 under tension), lambda_M = lambdaBar_M =
 *     sqrt(Mpl,y / Mki,y), kappa_M its reduction factor (exponent n),
 *     Knicklinie the curve of kappa_M; buckling cleared;
 *   one moment without axial force: utl = My / (kappa_M My,Rd) + Mz /
 *     Mz,Rd; lambda_M, kappa_M as above ("EC": lambdaBar_LT, chi_LT),
 *     lambda_K = kappa_N = 0; buckling cleared.
 * skz is also the length of lateral-torsional buckling;
 * beta_My, beta_Mz: "DIN" the moment factors beta_M of DIN 18800-2 Table 10
 * (1.1 for a uniform moment; beta_Mz enters k_z of El. 323 with biaxial
 * bending), "EC" C_my, C_mz; beta_lt C_mLT ("EC"); beta0, betaZ the length
 * factors of warping and of lateral bending (> 0); ksi the moment factor of
 * the ideal moment (> 0, else "Illegal Ksi"); zp the ordinate of the load
 * from the shear centre (cm), z downward as DIN 18800-2: negative for a
 * load above the shear centre (on the top flange), which lowers the ideal
 * moment; a host whose z points upward changes its sign; teta a rotational
 * restraint (kNm/m per rad, >= 0); n the exponent of the DIN kappa_M (> 0;
 * El. 311: 2.5 rolled, 2.0 welded; a section that counts as welded, see
 * the buckling curves above, takes at most 2.0); Mkiy a given ideal moment
 * (kNm; 0: computed).  Profile types taken: 138 (doubly symmetric I),
 * 109 (rectangular and square hollow) and 108 (circular hollow); every
 * other is refused ("Illegal Profil", Calc_LT), as the ideal moment here is
 * that of a doubly symmetric section: I-sections with unequal flanges
 * (130), channels (132), T (133), Z (134), angles (135), solid rectangles
 * (206) and sections built from lines (0).  Which of them buckle laterally,
 * one rule for every combination of forces:
 *   an I-section (138) always, its ideal moment computed unless Mkiy is
 *     given;
 *   a rectangular hollow section (109, depth h other than width b) in
 *     every case with a moment My about its major axis (the forces turned
 *     into the principal axes, y the major one): My alone, an axial force
 *     with My, both moments.  Its ideal moment comes from its own It (of
 *     the closed cell) and Iw by the I-section's formula (warping
 *     negligible: for a fork-supported span with the load at the shear
 *     centre Mcr = ksi pi / L sqrt(E Iz G It)), or is Mkiy where given.
 *     "DIN": only where DIN 18800-2 El. 309 asks the check, h / b > 10 /
 *     lambdaBar_z (h, b its outer depth and width about the major axis,
 *     lambdaBar_z = betaZ skz / i_z / lambda_a); where it asks none, as a
 *     square one;
 *   a square or circular hollow section (EN 1993-1-1 6.3.2.1(2)), and a
 *     rectangular one under axial force alone or without My, never: 1
 *     with the record cleared (utilisation 0); their (6.61) and (6.62)
 *     with chi_LT = 1 come from FRT_hCalcBuckling.  Only a given Mkiy
 *     changes that where an axial force meets Mz or both moments act: a
 *     rectangular or square one then takes the interaction above with that
 *     ideal moment, a circular one is refused below 999999 kNm ("Illegal
 *     Profil", Calc_LT2) and takes it from there on.
 * lambdaBar_M of the "DIN" check is sqrt(min(Mpl,y, 1.25 Mel,y) / Mki,y)
 * (DIN 18800-1 El. 755) also for sections of class 3, whose moment
 * resistance is elastic: a larger slenderness, so conservative, and kept
 * so.  A given ideal moment at or
 * below 0.01 kNm, or one computed so (a load far above the shear centre),
 * is refused ("kIllegalParameter", the case's name, then ": ideal moment
 * Mki at or below 0.01 kNm").  Under "AISC" and "CSA" only axial force is
 * checked; a case with bending of a section that buckles laterally is
 * refused ("Illegal Norm", Calc_LT1, Calc_LT2 or Calc_Kipp).  The rule of
 * hollow sections above is EN 1993-1-1's and DIN 18800-2's: under "AISC"
 * and "CSA" a hollow section without a given Mkiy has nothing to check, 1
 * with the record cleared.  Which case the forces make, and whether it has
 * anything to check, is asked first: a case with nothing answers 1 with the
 * record cleared before anything else is required of the section (an "EC"
 * class-4 section's effective section among it). */
FRT_API int FRT_hCalcLTBuckling(int handle, double fy, FRT_InternalForces* forces, double sky,
                                double skz, double beta_My, double beta_Mz, double beta_lt,
                                double beta0, double betaZ, double ksi, double zp, double teta,
                                double n, double Mkiy, FRT_ResLTBuckling* res);
FRT_API int FRT_iCalcLTBuckling(int handle, double fy, FRT_InternalForces* forces, double sky,
                                double skz, double beta_My, double beta_Mz, double beta_lt,
                                double beta0, double betaZ, double ksi, double zp, double teta,
                                double n, double Mkiy, FRT_ResLTBuckling* res);
/* Plate buckling of every plate element by DIN 18800-3 ("DIN" members
 * only): field length a (cm, above 0.001), k_sigma and k_tau (below 0.01:
 * computed per plate).  The check computes the stresses of the section
 * under its own forces and fy, whatever ran before, and keeps nothing of
 * them (the member's elastic result stays the last FRT_hCalcElastic's):
 * forces whose stresses cannot be computed are refused as FRT_hCalcElastic
 * refuses them ("Illegal InternalForce" or "kIllegalParameter", under
 * "Calc_PB").  The forces are not changed.  A plate within
 * the elastic-elastic grenz(b/t) of DIN 18800-1 (Tables 12 and 13 under the
 * field's edge stresses) whose shear does not buckle it (kappa_tau = 1)
 * needs no plate check (El. 740): its utl is that of the stress check
 * (sigma / fyd, tau / (fyd / sqrt 3), and sigma_v / fyd where both reach
 * half their limit) and its kappaPK, kappaK and kappaP are 1.  A checked
 * plate: lambdaBar_P = sqrt(fy / sigma_Pi) and sqrt(fy / (sqrt 3 tau_Pi))
 * with the characteristic fy; tau the mean shear stress over the field's
 * width; an outstand whose free edge is the more compressed takes k_sigma
 * = 0.57 - 0.21 psi + 0.07 psi²; outstands kappa = 1 / (lambdaBar² + 0.51)
 * (DIN 18800-3 Table 1); an internal plate whose field is shorter than
 * wide (a < c) takes the short field's k_sigma of Table 1 ((alpha +
 * 1/alpha)² 2.1 / (psi + 1.1) and its rows for psi < 0); a short field
 * reduces by the column-like factor of El. 602, (1 - rho²) kappaP + rho²
 * chi_c, in place of kappaP, not on top of it: kappaPK reports that factor
 * over kappaP (1 for a long field), so that sigma / (kappaPK kappaK kappaP
 * fyd) is the stress ratio; the interaction (9) without a transverse
 * stress, e1 = 1 + kappa^4 and e_tau = 1 + kappa kappa_tau² with kappa =
 * kappaPK kappaP; a ratio above 1 in it counts as it is, not raised to its
 * exponent. */
FRT_API int FRT_hCalcPlateBuckling(int handle, double fy, const FRT_InternalForces* forces,
                                   double sky, double skz, double a, double kSigma, double kTau,
                                   FRT_ResPlateBuckling* res);
FRT_API int FRT_iCalcPlateBuckling(int handle, double fy, const FRT_InternalForces* forces,
                                   double sky, double skz, double a, double kSigma, double kTau,
                                   FRT_ResPlateBuckling* res);
/* The rotational restraint c (kNm/m per rad) a decking gives a beam: E
 * (N/mm²) and I (cm^4/m) of the decking, its span a (m) and number of spans,
 * the connection and distortion stiffnesses cA, cP; a stiffness at or below
 * 0.001 counts as rigid, and c is 0 when all are.  The member is only
 * looked up. */
FRT_API int FRT_hCalcDrehbettung(int handle, double E, double I, double a, int nSpans, double cA,
                                 double cP, double* c);
FRT_API int FRT_iCalcDrehbettung(int handle, double E, double I, double a, int nSpans, double cA,
                                 double cP, double* c);

/* ---- Crane runway girders and section coefficients -------------------------
 * Lengths in cm unless stated, wheel spacing and distances from the member
 * end in m, forces kN, stresses N/mm² (compression negative). */

/* Local stresses under a crane wheel (kranData->mode 0: on the top flange,
 * EN 1993-6 5.7; 1: on the bottom flange of an underslung crane, EN 1993-6
 * 5.8 and 6.7, "EC" members only; other modes compute nothing) into result.
 * Mode 0: leff (Table 5.1: 3.25, or 4.25 on an elastomeric pad of at least
 * 6 mm, times the cube root of the rail's and flange's second moment over
 * tw; a rail on a pad is taken as not acting with the flange; railFixing -1:
 * leff = bfr), -sigma_oz = -F/((leff + 2r) tw) with r the largest corner
 * radius of web and top flange, tau_oxz = 0.2 sigma_oz; F = F1, or F1 + F2
 * when the wheels are closer than leff + 2r.  Mode 1: sigma_ox, sigma_oy at
 * the root, the wheel and the tip of each flange half (Table 5.2, or 5.3
 * above a flange slope of 7.9 degrees; the flange thickness at the wheel
 * for all three points), and F/Ff,Rd of each half (6.7, Table 6.2; 999 when
 * the flange stress leaves no resistance); all times 0.75 for members
 * started with n = 1.  With an end type 2 a second wheel never lengthens a
 * half beyond its own effective length.  bKeep (nonzero): the element
 * indices already in result are used, and become the member's web and
 * flange elements for later checks (the web must be a vertical plate, the
 * flanges top / bottom flange plates); otherwise result is cleared first.
 * 0 for null kranData ("kIllegalParameter"), no top flange, web or bottom
 * flange, a wheel outside its flange half, fyFlange <= 0, xw <= 0 with end
 * type 2, an end type outside 0 to 2, gamma0 < 0.001. */
FRT_API int FRT_hCalcKranLocal(int handle, FRT_KranData* kranData, FRT_ResKranLocal* result,
                               bool bKeep);
FRT_API int FRT_iCalcKranLocal(int handle, FRT_KranData* kranData, FRT_ResKranLocal* result,
                               bool bKeep);
/* Shear-lag effective width of flange element `element` ("EC" members; EN
 * 1993-1-5 3.2.1 Table 3.1 with alpha0 = 1, kappa = b0/Le): L the effective
 * span Le (m, > 0); location 0 sagging (beta1), 1 hogging (beta2), 2 end
 * support (beta0), 3 cantilever; mode > 10 elastic: *width = beta b0 and
 * *factor = sigma2/sigma1 = 1.25 (beta - 0.2) (3.2.2); otherwise
 * elastic-plastic: *width = b0 max(beta^kappa, beta) (3.3) and *factor 1.
 * *width starts as the element's full width b0 (cm); *computed = 1 when the
 * width is reduced, else 0 (no flange element, beta above 0.999, an
 * element outside 0 to count-1: then *width is not written). */
FRT_API int FRT_hCalc_bEff(int handle, int element, int mode, int location, double L,
                           double* width, double* factor, int* computed);
FRT_API int FRT_iCalc_bEff(int handle, int element, int mode, int location, double L,
                           double* width, double* factor, int* computed);
/* Asymmetry (Wagner) coefficients about the centroid of the section as the
 * member holds it: ry = Int y (y² + z²) dA / Iz - 2 (yM - yS), rz = Int z
 * (y² + z²) dA / Iy - 2 (zM - zS) (cm) and rw = Int w (y² + z²) dA / Iw
 * (1/cm, 0 where Iw <= 1 cm^6). */
FRT_API int FRT_hCalcRyRzRw(int handle, double* ry, double* rz, double* rw);
FRT_API int FRT_iCalcRyRzRw(int handle, double* ry, double* rz, double* rw);
/* Plate buckling of every plate element by the reduced-stress method ("EC"
 * members only; EN 1993-1-5 section 10) into result: fy (N/mm²), a the panel
 * length between transverse stiffeners (cm, above 0.001), bPlasticFlange
 * (flange-induced buckling with k = 0.4, else 0.55), bHotRolled (Annex B
 * with alpha_p 0.13, else 0.34).  Per plate: alpha_cr of sigma_x
 * (k_sigma from the edge stresses), of tau (k_tau of a / c) and of sigma_z,
 * lambda_p = sqrt(fy / (alpha_cr sigma_v)); rho_x of 4.4(2) interpolated
 * towards column-like buckling (4.5.4, curve a); rho_z of Annex B (1 up to
 * lambda_p0); chi_w = 0.83 / lambda_p, at most eta (1.2 up to S460, else
 * 1.0); utl[i] the largest of the ratios and of the interaction (10.5).
 * utlSigmaX, utlSigmaZ, utlTau are the largest sigma_x / (rho_x fy/gM1),
 * sigma_z / (rho_z fy/gM1) and tau / (chi_w fy/(gM1 sqrt 3)) of all plates.
 * With kranData of mode 0 the web carries the wheel (FRT_hCalcKranLocal
 * gives leff; sigma_z = F / (leff tw)): patch loading (EN 1993-1-5 6, kF = 6
 * + 2 (hw/a)², ly at most a, lambda_F = sqrt(ly tw fy / Fcr)) gives Leff =
 * chi_F ly (cm) and FyLy = ly tw fy/gM1 (kN), and utlFlangeInd the ratio of
 * hw/tw to its limit of section 8 (compression flange by the sign of My).
 * kranLocal (may be null): its web (element[0][0]) and top flange
 * (element[1][0]) indices, where >= 0, become the member's for good; they
 * must name a vertical plate and a top-flange plate ("Calc_KranLocal",
 * "kIllegalParameter").  The member's stored elastic result (FRT_hCalcElastic)
 * is left as it was.  0 for another norm, null forces or result, forces that
 * are not finite, gamma_M0 or gamma_M1 below 0.001, fy <= 0, a <= 0.001
 * ("Calc_PB_RedStress"), and the errors of FRT_hCalcElastic and
 * FRT_hCalcKranLocal. */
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
/* A longitudinal stiffener on plate element `plate` for the reduced-stress
 * checks that follow (kept until the member is closed; at most 150 per
 * member, "TooManyElements"; a plate outside the elements or a value that is
 * not finite, a negative area or second moment: "kIllegalParameter";
 * "AddStiffener"): pos its distance from the element's start (cm), area
 * (cm²) and inertia (cm⁴) of the stiffener alone about its own centroid,
 * ecc the distance of that centroid from the plate's mid-plane (cm).
 * Once a member has stiffeners, FRT_hCalc_PlateBuckling_RedStress cuts each
 * stiffened plate into sub-panels, checks them as plates, and checks the
 * stiffened plate as a whole: each stiffener and the compressed ones lumped
 * as columns on an elastic foundation (EN 1993-1-5 A.2.1, A.2.2; plating
 * attached as in Table 4.1), each extrapolated to the compressed edge along
 * the linear stress (bc / b_sl,1 from the zero-stress line, inside the
 * plate or beyond it: 1 under uniform compression), sigma_cr,p of a plate
 * supported on both edges not above
 * the Rayleigh quotient of the plain plate's buckled shapes with the
 * stiffeners in them (E(I + A ecc²) about the mid-plane), so that a
 * stiffener of no stiffness leaves the plain plate's sigma_cr and the
 * plate never reduces more than without its stiffeners (rho not below the
 * plain plate's); column-like buckling of 4.5.3 with alpha_e =
 * 0.49 + 0.09 / (i/e) (open stiffeners: the record cannot tell a closed
 * one, so curve a's 0.21 is not taken), shear by A.3 with the stiffeners'
 * second moment taken as a third (5.3(4), sum Isl / 3) and never above a
 * sub-panel's k_tau, chi_w of Table 5.1 with a rigid end post; a crane web
 * also under the wheel with k_sigma,z of a table over a/b and leff/a.  The
 * web is never better than its sub-panels.  Refused when the check runs
 * ("Calc_PB_RedStress"): more than two stiffeners on a plate ("Too many
 * stiffener in plate"), a stiffener within 0.001 cm of a plate end or of
 * another one, or on a plate the section no longer has. */
FRT_API int FRT_hCalc_PlateBucklingAddStiffener(int handle, int plate, double pos, double area,
                                                double inertia, double ecc);
FRT_API int FRT_iCalc_PlateBucklingAddStiffener(int handle, int plate, double pos, double area,
                                                double inertia, double ecc);
/* Design wheel forces of load group input->loadCase (EN 1991-3 Table 2.2 for
 * groups 1 to 10, further combinations 11 to 15) from the characteristic
 * actions D0 Qc, D1 Qh, D2 HL, D3 HT, D4 HS, D5 HT3, D6 wind, D7 QT, D8 and
 * D9 buffer forces (longitudinal, transverse), D10 HTA (kN), the dynamic
 * factors D11 to D17 phi1 to phi7, D18 the factor on Qc and D19 on Qh (and
 * HT) of groups 14 and 15, D20 the proportion of the hoist load of group 7:
 * loads[0] vertical, loads[1] longitudinal, loads[2] transverse (kN).  A
 * group outside 1 to 15 gives three zeros.  1; 0 for a null pointer or a
 * load that is not finite. */
FRT_API int FRT_GenerateKranLoad(const FRT_KranLoadInput* input, double* loads);

/* ---- Effective and cold-formed cross-sections ------------------------------ */
/* The cold-formed description (FRT_ColdFormedData, FerrantRecords.h) by
 * address: the member keeps the address, not a copy, and reads the
 * description at every effective-section build, so the caller keeps it
 * alive and unchanged while the member may build one; 0 clears it.  1.  A
 * description the build cannot use (counts or plate indices outside the
 * lists, more than 150 elements, groups or plates of a group, a wall line
 * the cross-section library split into several plate elements or that does
 * not exist, numbers that are not finite, t < 0) makes the build fail with
 * "kOtherError" ("PrepareColdFormedCalculation"); a group without plates with
 * "PrepareColdFormedCalculation: Group has no plates". */
FRT_API int FRT_hSetColdFormedData(int handle, intptr_t data);
FRT_API int FRT_iSetColdFormedData(int handle, intptr_t data);
/* The class-4 effective cross-section after EN 1993-1-5 4.3, 4.4 and 4.5.4
 * (column-like interpolation with curve a over the panel length a, cm, above
 * 0.001): every compressed plate of class 4 is divided into effective parts
 * and ineffective ones (rho of 4.4(2), slenderness over the plate's centre-line
 * length or the description's flat width; "AISC"/"CSA": Winter's formula);
 * each plate's effective width comes from its own membrane (mid-plane)
 * stresses at its two ends under all the forces together, with its own psi
 * and k_sigma (EN 1993-1-5 Table 4.1 for a plate supported on both edges,
 * Table 4.2 for an outstand: the upper part where its free edge is the more
 * compressed, as a flange under Mz); the shift e_N of the centroid adds N
 * e_N to the moments (My + N eNz/100, Mz - N eNy/100: sigma = My z / Iy -
 * Mz y / Iz), and the plates are computed again until Iy (and, under Mz,
 * Iz) changes by less than 0.5 % (at most four passes).
 * A cold-formed member (description set) has its edge and intermediate
 * stiffeners reduced for distortional buckling after EN 1993-1-3 5.5.3: the
 * spring of (5.10b) with b1 from the flange's junction with the web to the
 * stiffener's centroid, sigma_cr,s of (5.15), chi_d of (5.12) (0 where the
 * spring or the stiffener section gives no positive sigma_cr,s) on the
 * thickness of the stiffener and of the adjoining part of its flange; an
 * edge fold takes k_sigma of (5.13b).
 * Without bRebuild the section is the one for uniform compression (half the
 * squash load fy A / gamma_M0) and is kept by the member: later calls with
 * the same fy and a return it again, with the same handle, and evaluate the
 * caller's forces on it (My + N eNz/100, Mz - N eNy/100); another fy or a,
 * or a new FRT_hCalculate of the member, builds it anew.  With bRebuild it is
 * built for the caller's forces, not kept, and res is the member's own
 * elastic result under them (classes as the build takes them: class 3 only
 * by the raised limit counts as 4).  res: the elastic result of the forces on
 * the effective section; bForceClass4 sets its overall class to 4; eNy, eNz
 * the member's centroid minus the effective section's (cm); Aeff (cm²),
 * Iyeff, Izeff (cm4); utilPlastic, when bPlastic, what FRT_hCalcPlastic
 * gives on the effective section under those forces: its elastic
 * utilisation, whatever class its plates take (EN 1993-1-1 6.2.2.5(4),
 * (6.44)), else 0.  tracePath: the
 * trace of the new member (null: none).  The member's own stored elastic
 * result is left as it was.
 * Returns the handle of the effective section, always of the h family (also
 * from FRT_iMake_EffCrossection), closed with FRT_hClose.  Every check runs
 * on it but FRT_hCalcLTBuckling, which refuses it as a section of wall
 * lines ("Illegal Profil", Calc_LT): lateral-torsional buckling is the
 * member's own handle's, which takes this section's Aeff, Weff and shift
 * once it is built (see the buckling checks).  A handle stays valid until FRT_hClose: closing the member first
 * leaves it alive, and a section the member replaces (rebuild, new fy or
 * a) is only let go by the member.  0 on failure: null pointers, forces not
 * finite, fy <= 0, gamma_M0 below 0.001, a <= 0.001
 * ("kIllegalPlateBuckling_L"), a profile the cross-section library cannot
 * create ("kOtherError"), a new section without area or of more than 149
 * plates ("TooManyElements"), all under "Make_EffCrossection" unless said. */
FRT_API int FRT_hMake_EffCrossection(int handle, double fy, FRT_InternalForces* forces, double a,
                                     bool bPlastic, double* utilPlastic, FRT_ResElastic* res,
                                     double* eNy, double* eNz, double* Aeff, double* Iyeff,
                                     double* Izeff, const char* tracePath, bool bForceClass4,
                                     bool bRebuild);
FRT_API int FRT_iMake_EffCrossection(int handle, double fy, FRT_InternalForces* forces, double a,
                                     bool bPlastic, double* utilPlastic, FRT_ResElastic* res,
                                     double* eNy, double* eNz, double* Aeff, double* Iyeff,
                                     double* Izeff, const char* tracePath, bool bForceClass4,
                                     bool bRebuild);

/* Plate buckling of an "EC" member by the effective-width method (EN
 * 1993-1-5 4 to 8) into result: fy (N/mm²), a the panel length (cm, above
 * 0.001).  The effective section is built as FRT_hMake_EffCrossection does
 * without rebuild (and let go afterwards: a handle to it stays valid).
 * utlSigmaX = eta_1, the largest sigma / (fy / gamma_M0) on the effective
 * section times gamma_M1 / gamma_M0; utlTau = eta_3 of the gross web: |Vz| /
 * Vpl,Rd (fy / gamma_M0, the shear area of FRT_hGetPlasticValues) where every
 * plate keeps c/t within 72 eps / eta and the web yields before it buckles
 * in shear (EN 1993-1-5 5.1(2), EN 1993-1-1 6.2.6), else |Vz| / Vbw,Rd with
 * Vbw,Rd = chi_w fy hw tw / (sqrt 3 gamma_M1), chi_w of Table 5.1 (non-
 * rigid end post; eta up to lambda_w < 0.83 / eta) and lambda_w = 0.76
 * sqrt(fy / tau_cr) (5.2, 5.3; hw the web's clear width); with kranData of mode 0 (FRT_hCalcKranLocal gives
 * leff) utlSigmaZ = eta_2 = F gamma_M1 / (fy Leff tw) of patch loading (6: kF
 * = 6 + 2 (hw/a)², ly at most a, lambda_F = sqrt(ly tw fy / Fcr)), FyLy =
 * ly tw fy / gamma_M1 (kN), Leff = chi_F ly (cm) and utlFlangeInd the ratio of
 * section 8 (the compression flange by the sign of My; 0 without one), as
 * FRT_hCalc_PlateBuckling_RedStress computes them; else these four are 0.
 * utlInteraction: the largest of eta_1, eta_2, (eta_2 + 0.8 eta_1) / 1.4
 * (7.2) and, for eta_3 > 0.5 and eta1Bar = max(eta_1, |My|/My,Rd +
 * |Mz|/Mz,Rd) at least Mf,Rd / Mpl,Rd, eta1Bar + (1 - Mf,Rd / Mpl,Rd)(2
 * eta_3 - 1)² (7.1(1); Mf,Rd the plastic moment of the smaller flange at the
 * distance of the flange centroids, 0 without a pair of flanges), else
 * max(eta_1, eta_3); My,Rd and Mz,Rd the plastic moments of the effective
 * section.  utl[i], per plate element i of the member, the largest over the
 * effective plates it gave: sigma / fyd when the effective section is class
 * 4 (bForceClass4), else c/t over its class-2 (bPlastic) or raised class-3
 * limit; 0 for links.  kranLocal (may be null): its web and top flange
 * indices become the member's, as in FRT_hCalcKranLocal.  0 for another norm
 * ("Illegal Norm"), forces not finite, gamma_M0 or gamma_M1 below 0.001, fy
 * <= 0, a <= 0.001, a moment on a section without plastic moment about its
 * axis ("Illegal Profil"), a profile the cross-section library cannot create
 * ("kOtherError"), all under "Calc_PB_EffCrossection", and the errors of
 * FRT_hMake_EffCrossection and FRT_hCalcKranLocal. */
FRT_API int FRT_hCalc_PlateBuckling_EffCrossection(int handle, double fy,
                                                  const FRT_InternalForces* forces, double a,
                                                  bool bPlastic, FRT_KranData* kranData,
                                                  FRT_ResKranLocal* kranLocal,
                                                  FRT_ResKranBuckling* result, bool bForceClass4);
FRT_API int FRT_iCalc_PlateBuckling_EffCrossection(int handle, double fy,
                                                  const FRT_InternalForces* forces, double a,
                                                  bool bPlastic, FRT_KranData* kranData,
                                                  FRT_ResKranLocal* kranLocal,
                                                  FRT_ResKranBuckling* result, bool bForceClass4);

/* ---- Fatigue ("EC" rules; EN 1993-1-9, EN 1991-3, EN 1993-6 9) ------------
 * Stresses in N/mm², compression negative.  A failed check leaves out
 * unwritten (FRT_hCalcFat) or cleared (FRT_hCalcKranFat); its reason is in
 * FRT_hGetLastError. */

/* Stress ranges of one detail against its detail category detailCat (N/mm²)
 * into out (8 doubles): [0] the factored x range, [1] the factored z range,
 * [2] the factored shear range (N/mm²), [3] to [6] the x, y, z and shear
 * ratios gammaMf range / detailCat, [7] the largest ratio.
 * Ranges: |sxMax - sxMin|, |syMax - syMin|, |szMax - szMin|, |dTau|,
 * |dTauWheel|; each must stay within 1.5 fyd,ref = 1.5 * 235 / gamma_M0
 * (shear within 1.5 fyd,ref / sqrt 3) whatever the grade, else
 * "Calc_Fat: delta Sigmax > 1.5fy" (Sigmay, Sigmaz, "delta Tau > 1.5fy/sqrt(3)",
 * "delta Tau(Radlast) > 1.5fy/sqrt(3)").  bReduceCompression (EN 1993-1-9
 * 7.2.1): a range max + 0.6 |min| when min < 0 < max, 0.6 times the range
 * when max <= 0, the full range when min >= 0.  iMode 0 the normal ranges
 * only, 1 the shear ranges only, 2 the principal range 0.5 (dx + sqrt(dx² +
 * 4 dTau²)) with the wheel's shear.  kNum / kDen scales every range when
 * both exceed 0.01.  Factors: fSigma on x and y, fSigmaLoc on z, fTau on
 * dTau, fTauLoc on 2 |dTauWheel| (the wheel's shear reverses as it passes).
 * One detail category serves normal and shear ranges: where the two
 * categories differ, pass the smaller.  The last-error state is not
 * cleared; while the last-values list holds 100 entries it receives the
 * factored y range (kN/cm²) in [6] and 0 in [8].  0 for gammaMf < 0.001
 * ("Illegal Gamma"), detailCat <= 0, iMode outside 0 to 2, a null out, a
 * negative factor, a factor or kNum / kDen that is not finite
 * ("kIllegalParameter"), a stress
 * that is not finite ("Illegal InternalForce"). */
FRT_API int FRT_hCalcFat(int handle, double sxMax, double sxMin, double syMax, double syMin,
                         double szMax, double szMin, double dTau, double dTauWheel, double fSigma,
                         double fTau, double fSigmaLoc, double fTauLoc, double gammaMf,
                         int detailCat, double unused, bool bReduceCompression, int iMode,
                         double kNum, double kDen, FRT_ResKranFat* out);
FRT_API int FRT_iCalcFat(int handle, double sxMax, double sxMin, double syMax, double syMin,
                         double szMax, double szMin, double dTau, double dTauWheel, double fSigma,
                         double fTau, double fSigmaLoc, double fTauLoc, double gammaMf,
                         int detailCat, double unused, bool bReduceCompression, int iMode,
                         double kNum, double kDen, FRT_ResKranFat* out);
/* EN 1991-3 Table 2.12: the damage-equivalence factors of crane class
 * iClass (S0 to S9) for normal and for shear stresses.  0 for a class
 * outside 0 to 9 ("Calc_Fat: unzul\xE4ssige Schadensklasse", Windows-1252). */
FRT_API int FRT_hCalc_KranFatLambda(int handle, int iClass, double* lambdaSigma, double* lambdaTau);
FRT_API int FRT_iCalc_KranFatLambda(int handle, int iClass, double* lambdaSigma, double* lambdaTau);
/* Crane runway fatigue ("Calc_KranFat") of class iClass (0 to 9) at
 * iLocation into out (8 doubles as FRT_hCalcFat) and the member's
 * last-values list (100 doubles, FRT_hGetLastValues).  sigMax, sigMin,
 * tauMax, tauMin: the global stress extremes of the crossing; the normal
 * ranges take lambda of the class, the local stresses that of the class
 * raised by 1 for 2 or 3 wheels, 2 for 4, 3 for more (at most S9).  With
 * kranData (the wheel, FRT_hCalcKranLocal; kranLocal, may be null, gives
 * its element indices and thicknesses):
 * 1 web under the stiff bearing (kranData of mode 0, kDen > 0.01): sigma_z =
 *   F / ((leff - 2 tf) tw), the ranges scaled by tw / (2 kDen);
 * 2 web under the wheel (mode 0): sigma_z = F / ((leff + 2 r) tw), the wheel
 *   shear 0.2 sigma_z; from class S3 the torsion stress of the eccentric
 *   wheel (EN 1993-6 5.7.3, e = rail head nTip / 4, web stiffeners the third
 *   additional value apart, m) is added; ranges scaled by tw / kDen;
 * 3, 4, 5 bottom flange at the root, the wheel, the tip: sigma_ox added to
 *   the x range, sigma_oy as the y range, scaled by tf / kDen;
 * any other location, or no crane data: the global ranges scaled by
 * kNum / kDen.  Last values: [0] iLocation, [1] [2] lambda of the class
 * (0 without a normal / shear range), [3] the spread length (cm), [4] F
 * (kN), [5] [7] [9] out[0..2], [6] the factored y range (kN/cm²), [10] to
 * [14] out[3..7], [15] sigma_z before and [16] sigma_T at location 2,
 * [17] [20] [21] the z, x and y stresses, [18] [19] lambda of the raised
 * class, [22] [23] the shear and wheel shear passed (N/mm²), [24] out[7].
 * 0 for another norm, a class outside 0 to 9, kranData of mode 1 or a
 * spread that is not positive at locations 1 and 2, a stiffener spacing
 * that is not positive or a negative rail head at location 2 from S3, and
 * the errors of FRT_hCalcFat and FRT_hCalcKranLocal. */
FRT_API int FRT_hCalcKranFat(int handle, double sigMax, double sigMin, double tauMax, double tauMin,
                             double gammaMf, int iLocation, int iClass, int detailCat, int iMode,
                             double kNum, double kDen, FRT_KranData* kranData,
                             FRT_ResKranLocal* kranLocal, FRT_ResKranFat* out);
FRT_API int FRT_iCalcKranFat(int handle, double sigMax, double sigMin, double tauMax, double tauMin,
                             double gammaMf, int iLocation, int iClass, int detailCat, int iMode,
                             double kNum, double kDen, FRT_KranData* kranData,
                             FRT_ResKranLocal* kranLocal, FRT_ResKranFat* out);
/* *out = |a|³ + |b|³ + |c|³ + |d|⁵: three damage ratios of normal stresses
 * and one of shear (EN 1993-1-9 (8.3)).  0 for another norm ("Calc_KranFat"),
 * a ratio that is not finite or a null out. */
FRT_API int FRT_hCalcKranFatInteraktion(int handle, double a, double b, double c, double d,
                                        double* out);
FRT_API int FRT_iCalcKranFatInteraktion(int handle, double a, double b, double c, double d,
                                        double* out);

/* ---- Record functions (a null record is ignored; a Copy onto itself does
 * nothing) ------------------------------------------------------------------ */
FRT_API void FRT_ResElasticElementClear(FRT_ResElasticElement* r);
FRT_API void FRT_ResElasticElementCopy(FRT_ResElasticElement* dest, const FRT_ResElasticElement* src);
FRT_API void FRT_ResElasticClear(FRT_ResElastic* r);
FRT_API void FRT_ResElasticCopy(FRT_ResElastic* dest, const FRT_ResElastic* src);
FRT_API void FRT_ResBucklingClear(FRT_ResBuckling* r);
FRT_API void FRT_ResLTBucklingClear(FRT_ResLTBuckling* r);
FRT_API void FRT_ResPlateBucklingClear(FRT_ResPlateBuckling* r);
FRT_API void FRT_ElementLagerungClear(FRT_ElementLagerung* r);
FRT_API void FRT_ResKranLocalClear(FRT_ResKranLocal* r);
FRT_API void FRT_ResKranLocalCopy(FRT_ResKranLocal* dest, const FRT_ResKranLocal* src);
FRT_API void FRT_ResKranBucklingClear(FRT_ResKranBuckling* r);
FRT_API void FRT_ResKranBucklingCopy(FRT_ResKranBuckling* dest, const FRT_ResKranBuckling* src);
FRT_API void FRT_ResKranFatClear(FRT_ResKranFat* r);
FRT_API void FRT_ResKranFatCopy(FRT_ResKranFat* dest, const FRT_ResKranFat* src);

#ifdef __cplusplus
} /* extern "C" */

/* An empty class kept for hosts that link against it. */
class FRT_API CFerrant {
 public:
  CFerrant& operator=(const CFerrant& other);
};
#endif

#endif /* FERRANTG_H */
