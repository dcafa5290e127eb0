/* A host in C that calls every C export of libFerrantG.so once, through
 * nothing but the header, and prints the name of each export it called
 * ("called NAME"), so that the list can be held against FerrantG.exports.
 * Members: an IPE 300 of the standard profile database given as the first
 * argument (h), a member over its profile (i), a generated and an on-the-fly
 * welded girder.  Exit code 0 when every call gave its documented result. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "FerrantG.h"

/* Each export goes through CALL, CALL_VOID or Called, which print its name and count a wrong
   result in failures; main turns that count into the exit code. The h member is opened first, and
   the i member is then opened on the same profile through the index that h reports, so both
   families work on one section. The IPE 300 pair serves the queries and the member checks, while a
   welded girder pair serves the crane and effective-section checks. Most numeric results are not
   compared, since the return value is what counts here. Single closes come before the calls that
   close everything. */
static int failures = 0;

/* The export has already run when this is entered, because its result is an argument. The name is
   printed before ok is looked at, so the list on stdout also holds calls that failed. The error
   text is read through the h family's function for i calls too. */
static void Called(const char* name, int ok) {
  printf("called %s\n", name);
  if (!ok) {
    char text[FRT_LAST_ERROR_SIZE];
    FRT_hGetLastError(text);
    fprintf(stderr, "host_every_export: %s: %s\n", name, text);
    ++failures;
  }
}

/* Calls the export `name` with the arguments that follow; ok when the
 * result equals `expected`. */
#define CALL(expected, name, ...) Called(#name, name(__VA_ARGS__) == (expected))
/* The record functions return nothing. */
#define CALL_VOID(name, ...) (name(__VA_ARGS__), Called(#name, 1))

/* Zeroing the whole record first leaves every component other than N, My and Vz at 0, so a check
   sees no stray forces. A negative N is compression. */
static FRT_InternalForces Forces(double N, double My, double Vz) {
  FRT_InternalForces f;
  memset(&f, 0, sizeof f);
  f.N = N;
  f.My = My;
  f.Vz = Vz;
  return f;
}

/* A welded girder of centre lines (cm): flanges 30 x 2, web 1 x 102. */
static int Girder(void) {
  const int h = FRT_hStartOnTheFly("EC", 0, 1.0, 1.1, 1.25, 0.0, "");
  Called("FRT_hStartOnTheFly", h != 0);
  /* The coordinates are centre lines, so the web runs from 0 to 102: 100 clear between the flanges
     plus half of each 2 cm flange. Only this first line is recorded; the next two repeat an export
     already listed. */
  CALL(1, FRT_hAddLine, h, 0, -15.0, 0.0, 15.0, 0.0, 2.0, 2.0, 0.0, 0.0, 0.0, 0.0);
  FRT_hAddLine(h, 0, 0.0, 0.0, 0.0, 102.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0);
  FRT_hAddLine(h, 0, -15.0, 102.0, 15.0, 102.0, 2.0, 2.0, 0.0, 0.0, 0.0, 0.0);
  /* Runs once all three plates are in place. The handle is returned open and stays so until main
     closes everything. */
  CALL(1, FRT_hCalculate, h);
  return h;
}

static void Queries(int h, int i) {
  double values[100], tqs[23], dims[15], plastic[8];
  /* The first two values are E and G in N/mm², and the count 3 passed along with the array must
     match its length. */
  const double additional[3] = {210000.0, 81000.0, 3.0};
  FRT_ElementLagerung element;
  CALL(1, FRT_hGetLastValues, h, values);
  CALL(1, FRT_iGetLastValues, i, values);
  const int profile = FRT_hGetIndexPro(h);
  Called("FRT_hGetIndexPro", profile > 0);
  /* Comparing with the index from h, not just with a positive number, shows that i really sits on
     the profile h opened. */
  CALL(profile, FRT_iGetIndexPro, i);
  CALL(1, FRT_hSetAdditionalValues, h, additional, 3);
  CALL(1, FRT_iSetAdditionalValues, i, additional, 3);
  CALL(138, FRT_hGetProfTyp, h);
  CALL(138, FRT_iGetProfTyp, i);
  CALL(6, FRT_hGetProfTypFei, h);
  CALL(6, FRT_iGetProfTypFei, i);
  /* These are the letters the library picks itself for an IPE 300 in S235 under EC: h/b = 30/15 =
     2 gives a about y and b about z, and b for lateral-torsional buckling. They stay set for the
     stability checks that follow on the same members. */
  CALL(1, FRT_hSetBLines, h, 'a', 'b');
  CALL(1, FRT_iSetBLines, i, 'a', 'b');
  CALL(1, FRT_hSetLTBLines, h, 'b');
  CALL(1, FRT_iSetLTBLines, i, 'b');
  CALL(1, FRT_hGetPlasticValues, h, 235.0, plastic);
  CALL(1, FRT_iGetPlasticValues, i, 235.0, plastic);
  CALL(1, FRT_hGetTqsValues, h, tqs);
  CALL(1, FRT_iGetTqsValues, i, tqs);
  CALL(1, FRT_hGetDimensions, h, dims);
  CALL(1, FRT_iGetDimensions, i, dims);
  /* Here 0 is the expected answer, not a sign of failure. */
  CALL(0, FRT_hIsDickwandig, h);
  CALL(0, FRT_iIsDickwandig, i);
  CALL(1, FRT_hGetElementValues, h, 0, &element);
}

static void CrossSectionChecks(int h, int i) {
  static FRT_ResElastic elastic;
  /* Equal values at both ends describe a plate in uniform compression, without a stress gradient. */
  const double start[3] = {-100.0, -100.0, -100.0}, end[3] = {-100.0, -100.0, -100.0};
  double ct[6], utl = 0.0, c = 0.0;
  FRT_InternalForces f = Forces(-300.0, 60.0, 48.0);
  CALL(1, FRT_hCalcElastic, h, 235.0, &f, 0, &elastic);
  CALL(1, FRT_iCalcElastic, i, 235.0, &f, 0, &elastic);
  CALL(1, FRT_hCalcCt, h, 0, -300.0, 235.0, start, end, 0.0, &ct[0], &ct[1], &ct[2], &ct[3],
       &ct[4], &ct[5]);
  CALL(1, FRT_iCalcCt, i, 0, -300.0, 235.0, start, end, 0.0, &ct[0], &ct[1], &ct[2], &ct[3],
       &ct[4], &ct[5]);
  CALL(1, FRT_hCalcPlastic, h, 235.0, &f, &utl);
  CALL(1, FRT_iCalcPlastic, i, 235.0, &f, &utl);
  CALL(1, FRT_hCalcDrehbettung, h, 210000.0, 10.0, 1.0, 1, 0.0, 0.0, &c);
  CALL(1, FRT_iCalcDrehbettung, i, 210000.0, 10.0, 1.0, 1, 0.0, 0.0, &c);
}

static void StabilityChecks(int h, int i) {
  FRT_ResBuckling b;
  FRT_ResLTBuckling lt;
  static FRT_ResPlateBuckling pb;
  FRT_InternalForces f = Forces(-300.0, 60.0, 48.0);
  CALL(1, FRT_hCalcBuckling, h, 235.0, &f, 5.0, 5.0, 0.95, 0.95, &b);
  CALL(1, FRT_iCalcBuckling, i, 235.0, &f, 5.0, 5.0, 0.95, 0.95, &b);
  /* After the two buckling lengths of 5 m come C_my, C_mz and C_mLT, all 0.95; 1.127 is the zeta
     factor of Mcr. */
  CALL(1, FRT_hCalcLTBuckling, h, 235.0, &f, 5.0, 5.0, 0.95, 0.95, 0.95, 1.0, 1.0, 1.127, 0.0,
       0.0, 2.0, 0.0, &lt);
  CALL(1, FRT_iCalcLTBuckling, i, 235.0, &f, 5.0, 5.0, 0.95, 0.95, 0.95, 1.0, 1.0, 1.127, 0.0,
       0.0, 2.0, 0.0, &lt);
  /* Plate buckling by the DIN method: a member of its own under "DIN". */
  const int din = FRT_hStartGenerateProfile("DIN", 0, 1.1, 1.1, 1.25, 0, 27.86, 0.71, 15.0, 1.07,
                                            15.0, 1.07, 1.5, 0.0, "");
  /* The generated section has the IPE 300's outline: a clear web height of 27.86 plus two flanges
     of 1.07 gives 30 cm, with 1.5 cm root fillets. */
  Called("FRT_hStartGenerateProfile", din != 0);
  static FRT_ResElastic elastic;
  /* The elastic check runs on this member with the same forces and yield strength before its plate
     buckling check. It is not recorded, since CrossSectionChecks has already listed the export. */
  FRT_hCalcElastic(din, 235.0, &f, 0, &elastic);
  CALL(1, FRT_hCalcPlateBuckling, din, 235.0, &f, 5.0, 5.0, 100.0, 0.0, 0.0, &pb);
  const int dinI = FRT_iStart(FRT_hGetIndexPro(din), "DIN", 0, 1.1, 1.1, 1.25, 0.0, "");
  FRT_iCalcElastic(dinI, 235.0, &f, 0, &elastic);
  CALL(1, FRT_iCalcPlateBuckling, dinI, 235.0, &f, 5.0, 5.0, 100.0, 0.0, 0.0, &pb);
  /* The i member was opened on din's profile, so it is closed before din. Both close functions are
     printed again at the end of main, so the output holds these names twice. */
  CALL(1, FRT_iClose, dinI);
  CALL(1, FRT_hClose, din);
}

static FRT_KranData Wheel(void) {
  FRT_KranData d;
  memset(&d, 0, sizeof d);
  d.F1 = 100.0;
  d.F2 = 100.0;
  d.spacing = 3.6;
  d.nWheels = 2;
  d.bfr = 10.0;
  d.hr = 8.0;
  d.Ir = 1000.0;
  d.nTip = 6.0;
  return d;
}

static void CraneChecks(int h, int i) {
  FRT_KranData d = Wheel();
  FRT_ResKranLocal local;
  static FRT_ResKranBuckling rs;
  FRT_ResKranFat fat;
  FRT_KranLoadInput load;
  double width = 0.0, factor = 0.0, ry, rz, rw, ls, lt, sum, loads[3];
  int computed = -1;
  FRT_InternalForces f = Forces(0.0, 150.0, 50.0);
  const double additional[3] = {210000.0, 81000.0, 3.0};
  /* Queries set these values on the IPE 300 members only; the girder's handles are separate
     members and need their own. */
  FRT_hSetAdditionalValues(h, additional, 3);
  FRT_iSetAdditionalValues(i, additional, 3);
  CALL(1, FRT_hCalcKranLocal, h, &d, &local, false);
  CALL(1, FRT_iCalcKranLocal, i, &d, &local, false);
  CALL(1, FRT_hCalc_bEff, h, 0, 0, 0, 6.0, &width, &factor, &computed);
  CALL(1, FRT_iCalc_bEff, i, 0, 0, 0, 6.0, &width, &factor, &computed);
  CALL(1, FRT_hCalcRyRzRw, h, &ry, &rz, &rw);
  CALL(1, FRT_iCalcRyRzRw, i, &ry, &rz, &rw);
  CALL(1, FRT_hCalc_PlateBuckling_RedStress, h, 235.0, &f, 300.0, false, false, &d, NULL, &rs);
  CALL(1, FRT_iCalc_PlateBuckling_RedStress, i, 235.0, &f, 300.0, false, false, &d, NULL, &rs);
  /* With the other stresses 0 and the factors 1, the result can be worked out by hand: 50 x 1.35 /
     80 = 0.84375. */
  CALL(1, FRT_hCalcFat, h, 50.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0, 1.35, 80,
       0.0, false, 0, 0.0, 0.0, &fat);
  /* Must stay ahead of the next call, which overwrites fat. The tolerance allows for 1.35 having
     no exact binary form. This prints an extra line whose text is not a bare export name. */
  Called("FRT_hCalcFat gives 0.84375", fabs(fat.value[3] - 0.84375) < 1e-12);
  CALL(1, FRT_iCalcFat, i, 50.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0, 1.35, 80,
       0.0, false, 0, 0.0, 0.0, &fat);
  CALL(1, FRT_hCalc_KranFatLambda, h, 7, &ls, &lt);
  CALL(1, FRT_iCalc_KranFatLambda, i, 7, &ls, &lt);
  CALL(1, FRT_hCalcKranFat, h, 50.0, -10.0, 0.0, 0.0, 1.0, 2, 3, 80, 0, 0.0, 1.0, &d, NULL, &fat);
  CALL(1, FRT_iCalcKranFat, i, 50.0, -10.0, 0.0, 0.0, 1.0, 2, 3, 80, 0, 0.0, 1.0, &d, NULL, &fat);
  CALL(1, FRT_hCalcKranFatInteraktion, h, 0.5, 0.5, 0.5, 0.5, &sum);
  CALL(1, FRT_iCalcKranFatInteraktion, i, 0.5, 0.5, 0.5, 0.5, &sum);
  /* Added after the plate buckling calls above, so those run without this stiffener. Nothing here
     removes it before the handles go on to EffectiveSections. */
  CALL(1, FRT_hCalc_PlateBucklingAddStiffener, h, 1, 50.0, 5.0, 100.0, 3.0);
  CALL(1, FRT_iCalc_PlateBucklingAddStiffener, i, 1, 50.0, 5.0, 100.0, 3.0);
  memset(&load, 0, sizeof load);
  load.loadCase = 1;
  load.D[0] = 10.0;
  load.D[1] = 100.0;
  CALL(1, FRT_GenerateKranLoad, &load, loads);
}

/* The effective section of the girder's slender web, and plate buckling
 * with it; the cold-formed description set and cleared. */
static void EffectiveSections(int h, int i) {
  static FRT_ResElastic res;
  static FRT_ResKranBuckling rk;
  /* The width 102 is the girder's web length between flange centre lines, and bp below repeats it. */
  static const FRT_ColdFormedElement web = {102.0, 0, 1};
  static const int32_t plates[1] = {0};
  FRT_ColdFormedGroup group;
  FRT_ColdFormedData data;
  double u, eNy, eNz, A, Iy, Iz;
  FRT_InternalForces f = Forces(-500.0, 150.0, 50.0);
  memset(&group, 0, sizeof group);
  group.plates = plates;
  group.nPlates = 1;
  group.cPart = 1;
  group.bp = 102.0;
  memset(&data, 0, sizeof data);
  data.elements = &web;
  data.nElements = 1;
  data.groups = &group;
  data.nGroups = 1;
  data.t = 1.0;
  /* The description is passed as an address in an integer. It points to group and data, which live
     on this function's stack, so it is cleared again before the function returns. */
  CALL(1, FRT_hSetColdFormedData, h, (intptr_t)&data);
  /* Uses Called directly because any nonzero result passes, while CALL tests for one exact value.
     The last flag is true only here, while the cold-formed description is set. */
  Called("FRT_hMake_EffCrossection",
         FRT_hMake_EffCrossection(h, 235.0, &f, 300.0, false, &u, &res, &eNy, &eNz, &A, &Iy, &Iz,
                                  NULL, false, true) != 0);
  CALL(1, FRT_hSetColdFormedData, h, (intptr_t)0);
  /* No description was set on i, so this also shows that clearing an empty one returns 1. */
  CALL(1, FRT_iSetColdFormedData, i, (intptr_t)0);
  Called("FRT_iMake_EffCrossection",
         FRT_iMake_EffCrossection(i, 235.0, &f, 300.0, false, &u, &res, &eNy, &eNz, &A, &Iy, &Iz,
                                  NULL, false, false) != 0);
  CALL(1, FRT_hCalc_PlateBuckling_EffCrossection, h, 235.0, &f, 300.0, false, NULL, NULL, &rk,
       false);
  CALL(1, FRT_iCalc_PlateBuckling_EffCrossection, i, 235.0, &f, 300.0, false, NULL, NULL, &rk,
       false);
}

/* Needs no member. Each record is cleared before it is copied from; l1 and f1 are automatic
   variables and hold indeterminate values until then. */
static void RecordFunctions(void) {
  static FRT_ResElastic e1, e2;
  static FRT_ResPlateBuckling pb;
  static FRT_ResKranBuckling k1, k2;
  FRT_ResBuckling b;
  FRT_ResLTBuckling lt;
  FRT_ElementLagerung el;
  FRT_ResKranLocal l1, l2;
  FRT_ResKranFat f1, f2;
  CALL_VOID(FRT_ResElasticElementClear, &e1.summary);
  CALL_VOID(FRT_ResElasticElementCopy, &e2.summary, &e1.summary);
  CALL_VOID(FRT_ResElasticClear, &e1);
  CALL_VOID(FRT_ResElasticCopy, &e2, &e1);
  CALL_VOID(FRT_ResBucklingClear, &b);
  CALL_VOID(FRT_ResLTBucklingClear, &lt);
  CALL_VOID(FRT_ResPlateBucklingClear, &pb);
  CALL_VOID(FRT_ElementLagerungClear, &el);
  CALL_VOID(FRT_ResKranLocalClear, &l1);
  CALL_VOID(FRT_ResKranLocalCopy, &l2, &l1);
  CALL_VOID(FRT_ResKranBucklingClear, &k1);
  CALL_VOID(FRT_ResKranBucklingCopy, &k2, &k1);
  CALL_VOID(FRT_ResKranFatClear, &f1);
  CALL_VOID(FRT_ResKranFatCopy, &f2, &f1);
}

int main(int argc, char** argv) {
  char text[FRT_LAST_ERROR_SIZE];
  /* A missing argument exits with 2, which keeps it apart from 1 for failed calls. */
  if (argc < 2) {
    fprintf(stderr, "usage: host_every_export <standard profile database>\n");
    return 2;
  }
  const int h = FRT_hStart(argv[1], "IPE", "IPE 300", "EC", 0, 1.0, 1.1, 1.25, 0.0, "");
  Called("FRT_hStart", h != 0);
  const int i = FRT_iStart(FRT_hGetIndexPro(h), "EC", 0, 1.0, 1.1, 1.25, 0.0, "");
  Called("FRT_iStart", i != 0);
  CALL(1, FRT_hGetLastError, text);
  CALL(1, FRT_iGetLastError, text);
  Queries(h, i);
  CrossSectionChecks(h, i);
  StabilityChecks(h, i);
  RecordFunctions();

  const int girder = Girder();
  const int girderI = FRT_iStart(FRT_hGetIndexPro(girder), "EC", 0, 1.0, 1.1, 1.25, 0.0, "");
  CraneChecks(girder, girderI);
  EffectiveSections(girder, girderI);

  CALL(1, FRT_iClose, i);
  CALL(1, FRT_hClose, h);
  /* The girder pair is still open at this point. Run earlier, the two CloseAll calls would leave
     nothing for the single closes, which return 0 for a handle already closed. */
  CALL(1, FRT_iCloseAll);
  CALL(1, FRT_hCloseAll);
  return failures == 0 ? 0 : 1;
}
