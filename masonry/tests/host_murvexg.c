/* A host in C that knows only libMurvexG.so and its header: designs the
 * sample wall (a 2.75 m storey, 24 cm calcium-silicate wall, 5 m floors on
 * both sides, wind) in the calling order of the library, then the same wall
 * with loads of its own.  Exit code 0 when every answer is right. */
#include <math.h>
#include <stddef.h>
#include <stdio.h>
#include <string.h>

#include "MurvexG.h"
#include "sample_wall_host.h"

/* Pins the layout of the records at compile time, then drives the library through four independent
   scenarios. Each scenario starts its own handle; sample_rows loads the sample wall into it where
   a complete wall is wanted, and calc runs the calculation into a freshly initialised result.
   Texts, loads and forces are read back by index afterwards, so those queries depend on a
   preceding calc. The scenarios share the failures count, which decides the exit code, and the
   material catalogue, which is addressed without a handle. */
_Static_assert(sizeof(SGeom) == 40, "SGeom");
_Static_assert(sizeof(SFloor) == 152, "SFloor");
_Static_assert(sizeof(SMate) == 104, "SMate");
_Static_assert(sizeof(SSystem) == 72, "SSystem");
_Static_assert(sizeof(SFactors) == 72, "SFactors");
_Static_assert(sizeof(SWallData) == 240, "SWallData");
_Static_assert(sizeof(SFire) == 16 && sizeof(SChecks) == 16, "SFire, SChecks");
_Static_assert(sizeof(SShear) == 88, "SShear");
_Static_assert(sizeof(SLoadAdditional) == 56, "SLoadAdditional");
_Static_assert(sizeof(SLoadCombinationIn) == 248, "SLoadCombinationIn");
_Static_assert(sizeof(SLoadCase) == 8, "SLoadCase");
_Static_assert(sizeof(SInternalForces) == 248, "SInternalForces");
_Static_assert(sizeof(SResult) == 1280, "SResult");
/* Sizes alone would not notice two members changing places, so selected offsets are pinned too.
   Here dFixity at 144 leaves 8 bytes up to the 152 asserted above, room for one double. */
_Static_assert(offsetof(SFloor, iForm) == 128 && offsetof(SFloor, dFixity) == 144, "SFloor");
/* The odd offset 33 only suits a member with one-byte alignment; widening such a flag to an int
   would shift it and fail here. */
_Static_assert(offsetof(SSystem, bClamp) == 33 && offsetof(SSystem, iPerpendOpen) == 68, "SSystem");
_Static_assert(offsetof(SWallData, iEarth) == 80 && offsetof(SWallData, outWindPressure) == 128,
               "SWallData");
_Static_assert(offsetof(SResult, No) == 80 && offsetof(SResult, utlo) == 312, "SResult");
_Static_assert(offsetof(SResult, NBasementMax) == 376 && offsetof(SResult, iRuleSu) == 544, "SResult");
_Static_assert(offsetof(SResult, fireUtl) == 608 && offsetof(SResult, l3Utl) == 736, "SResult");
_Static_assert(offsetof(SResult, maxNo) == 744 && offsetof(SResult, iGov) == 1128, "SResult");

static int failures = 0;

static void expect(int condition, const char* what) {
  if (!condition) {
    fprintf(stderr, "host_murvexg: %s\n", what);
    ++failures;
  }
}

/* Needs a started handle and leaves it ready for calc: three geometry rows, floors in rows 0 and
   2, one material row. The strengths come from the catalogue by position (group 10, class 4,
   mortar 2), so reordering the catalogue would change the wall. */
static void sample_rows(int handle) {
  SGeom geom = {2.75, 24.0, 1.0, 0, 0.0};
  SFloor floor;
  SMate mate;
  double v[MURA_MATE_VALUES];
  int row;
  SampleWallFloor(&floor);
  expect(MURAMate_GetMaterialValues(10, 4, 2, 0, v) == 1, "material values of group 10");
  SampleWallMate(v, &mate);
  for (row = 0; row < 3; ++row) expect(MURA_SetGeom(handle, row, &geom) == 1, "geometry row");
  expect(MURA_SetFloor(handle, 0, &floor) == 1 && MURA_SetFloor(handle, 2, &floor) == 1, "floors");
  expect(MURA_SetMate(handle, 0, &mate) == 1, "material row 0");
}

/* Returns the library's code unchanged: 1 for success, -7 when the material is missing. Both are
   true in C, so callers must compare with 1. The result is initialised before each call so that
   nothing from the stack is read as an answer; what the library writes into wallData is dropped on
   return. */
static int calc(int handle, SResult* summary) {
  SChecks checks = {1, 1, 1, 1};
  SFire fire = {0, 0, 0, 0};
  SFactors factors = {1.35, 1.5, 1.0, 0.7, 0.5, 0.3, 0.6, 0.2, 0.0};
  SWallData wallData;
  SSystem system;
  SampleWallData(&wallData);
  SampleWallSystem(&system);
  MurvexResultInit(summary);
  return MURA_CalcWall(handle, 0, 1, 1, 1, &checks, &fire, &factors, &wallData, 0.0, 0.0, &system,
                       summary);
}

static void builtin_actions(void) {
  char text[MURA_KOMB_TEXT_SIZE];
  char simple[MURA_SIMPLE_TEXT_SIZE];
  char desc[MURA_LOAD_TEXT_SIZE];
  SResult summary;
  SSystem system;
  SShear shear;
  double f[13], table;
  int action;
  const int handle = MURA_Start("EC", 0, 1.5, 1.3, 1.0);
  expect(handle != 0, "MURA_Start");
  sample_rows(handle);

  expect(calc(handle, &summary) == 1, "MURA_CalcWall");
  expect(summary.utlo > 0.0 && summary.utlo < 1.0, "the sample wall carries its load at the top");
  expect(summary.utlf > 0.0 && summary.utlu > 0.0, "middle and bottom are checked");
  expect(summary.iMate == 0 && summary.NBasementMax == 9999.0, "summary of row 0");

  expect(MURA_GetNoLoad(handle) > 0, "loads of the calculation");
  expect(MURA_GetLoad(handle, 0, &action, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7],
                      &f[8], &f[9], &f[10], &f[11], &f[12], desc) == 1,
         "the first load");
  expect(action == 1 && strcmp(desc, "Wandgewicht (incl. Putz)") == 0, "the wall's weight first");

  /* iGov holds, for each check, the number of the combination that governs it; the same number
     selects both the text here and the forces below. */
  expect(MURA_GetKombination(handle, summary.iGov[MURA_GOV_UTLO], text) == 1, "governing combination");
  expect(strncmp(text, "1.35*g", 6) == 0, "governed by the upper permanent factor");
  expect(MURA_GetInternalForces(handle, summary.iGov[MURA_GOV_UTLO], &f[0], &f[1], &f[2], &f[3], &f[4],
                                &f[5], &f[6], &f[7], &f[8], &f[9], &f[10], &f[11]) == 1,
         "forces of the governing combination");
  expect(fabs(f[0] - summary.No) < 1e-9 && f[3] == 0.0, "the governing forces are the summary's");

  /* Only the edges and the bearing are given, so the other members must be zeroed rather than left
     undefined. */
  memset(&system, 0, sizeof system);
  system.iEdges = 2;
  system.dBearing = 24.0;
  expect(MURA_CheckModeSimple(handle, 0, 0, 1, 0, &system, simple) == 1 && simple[0] == '\0',
         "simplified method allowed");
  expect(MURA_TestFireProtectionTables(handle, 1, 1, 1, 0.5, 1.0, 0.24, &table) == 1 && table > 0.0,
         "fire table");
  memset(&shear, 0, sizeof shear);
  shear.dV = 10.0, shear.dDim1 = 100.0, shear.dDim2 = 24.0;
  expect(MURA_CalcShear(handle, &shear) == 1 && fabs(shear.outTau - 0.0694444) < 1e-6,
         "shear of one section");

  expect(MURA_Close(handle) == 1 && MURA_Close(handle) == 0, "closed once");
  expect(MURA_GetNoLoad(handle) == 0, "a closed handle is unknown");
}

/* EN 1990 (6.10) with the built-in actions, live load on the left floors
 * only: gamma_G 1.35 (1.00 favourable), gamma_Q 1.50, psi0 0.7 live, 0.6 wind. */
static void fundamental_combinations(void) {
  /* With live load leading, wind is reduced to 1.50 x 0.6 = 0.90; with wind leading, live load is
     reduced to 1.50 x 0.7 = 1.05. */
  static const char* const expected[] = {"1.35*g + 1.50*ql + 0.90*wd", "1.35*g + 1.50*wd + 1.05*ql",
                                         "1.00*g + 1.50*ql + 0.90*wd", "1.35*g + 1.50*ql",
                                         "1.35*g"};
  int found[sizeof expected / sizeof expected[0]] = {0};
  char text[MURA_KOMB_TEXT_SIZE];
  /* Both buffers start with a marker, so the checks can tell a text that was emptied from one that
     was never written. */
  char untouched[MURA_SIMPLE_TEXT_SIZE] = "untouched";
  char desc[MURA_LOAD_TEXT_SIZE] = "stale";
  SResult summary;
  SFloor floor;
  SSystem system;
  double f[13];
  int action, index;
  size_t k;
  const int handle = MURA_Start("EC", 0, 1.5, 1.3, 1.0);
  sample_rows(handle);
  SampleWallFloor(&floor);
  /* Each side's live load is an action of its own here; without the right one the texts carry a
     single live term, ql. Setting rows 0 and 2 again replaces what sample_rows stored. */
  floor.dQRight = 0.0;
  MURA_SetFloor(handle, 0, &floor);
  MURA_SetFloor(handle, 2, &floor);
  expect(calc(handle, &summary) == 1, "MURA_CalcWall, live load on the left");
  /* The first refused index ends the walk, leaving index as the number of combinations and text
     emptied by that last call. */
  for (index = 0; MURA_GetKombination(handle, index, text) == 1; ++index)
    for (k = 0; k < sizeof expected / sizeof expected[0]; ++k)
      if (strcmp(text, expected[k]) == 0) found[k] = 1;
  expect(index > 0 && text[0] == '\0', "texts up to the last result, then an empty one");
  /* The missing texts are printed first because the expect below reports the same message for each
     of them. */
  for (k = 0; k < sizeof expected / sizeof expected[0]; ++k)
    if (!found[k]) fprintf(stderr, "host_murvexg: no combination \"%s\"\n", expected[k]);
  for (k = 0; k < sizeof expected / sizeof expected[0]; ++k) expect(found[k], "EN 1990 (6.10)");

  index = MURA_GetNoLoad(handle);
  expect(MURA_GetLoad(handle, index, &action, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7],
                      &f[8], &f[9], &f[10], &f[11], &f[12], desc) == 0 && desc[0] == '\0',
         "no load at the count, an empty text");
  expect(MURA_Close(handle) == 1, "closed");
  SampleWallSystem(&system);
  /* The handle was closed just above on purpose. Unlike the refused load index, which empties its
     text, an unknown handle leaves the buffer as it was. */
  expect(MURA_CheckModeSimple(handle, 0, 0, 1, 0, &system, untouched) == 0 &&
             strcmp(untouched, "untouched") == 0,
         "an unknown handle writes nothing");
}

/* Sets geometry but no material, so that calc has to fail. Wall errors and catalogue errors are
   read through separate functions, each after the call that caused them. */
static void errors(void) {
  char text[MURA_LAST_ERROR_SIZE];
  char name[MURA_MATE_NAME_SIZE];
  SGeom geom = {2.75, 24.0, 1.0, 0, 0.0};
  SResult summary;
  const int handle = MURA_Start("EC", 0, 1.5, 1.3, 1.0);
  int row;
  for (row = 0; row < 3; ++row) MURA_SetGeom(handle, row, &geom);
  expect(MURA_SetGeom(handle, 3, &geom) == 0, "row 3");
  expect(MURA_GetLastError(text) == 1 && strcmp(text, " in function:  C1Murvex::SetGeom") == 0,
         "text of row 3");
  expect(calc(handle, &summary) == -7, "no material row");
  MURA_GetLastError(text);
  expect(strcmp(text, "Missing Material in function:  C1Murvex::CalcWall") == 0, "missing material");
  expect(MURAMate_Start("DIN", 0) == 0, "DIN catalogue");
  MURAMate_GetLastError(text);
  expect(strncmp(text, "Illegal Norm", 12) == 0, "catalogue error");
  /* Starting again with "EC" after the refused norm leaves the catalogue in order for own_loads,
     which reads its material from it. */
  expect(MURAMate_Start("EC", 0) == 1 && MURAMate_GetGrpsNo() == 27, "27 groups");
  /* This object is never closed: the library destroys it when it unloads. */
  (void)name;
}

static void own_loads(void) {
  /* The first number of each pair equals its index, so the combination's entries 0, 2 and 3 select
     the pairs {0, 1}, {2, 3} and {3, 4}, which the text shows as g, ql and wd. The other two cases
     are set but stay out of the combination. */
  static const SLoadCase cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}};
  SLoadCombinationIn combination;
  SResult summary;
  char text[MURA_KOMB_TEXT_SIZE];
  size_t i;
  const int handle = MURA_Start("EC", 0, 1.5, 1.3, 1.0);
  sample_rows(handle);
  for (i = 0; i < sizeof cases / sizeof cases[0]; ++i)
    expect(MURA_SetLoadCase(handle, &cases[i]) == 1, "load case");
  memset(&combination, 0, sizeof combination);
  combination.iKind = 1, combination.n = 3;
  combination.iLoadCase[0] = 0, combination.dFactor[0] = 1.35;
  combination.iLoadCase[1] = 2, combination.dFactor[1] = 1.5;
  combination.iLoadCase[2] = 3, combination.dFactor[2] = 0.9;
  /* Load cases and combination must be in place before calc; the text is then found at index 0. */
  expect(MURA_SetLoadCombination(handle, &combination) == 1, "combination");
  expect(calc(handle, &summary) == 1, "MURA_CalcWall with own loads");
  expect(MURA_GetKombination(handle, 0, text) == 1 && strcmp(text, "1.35*g + 1.50*ql + 0.90*wd") == 0,
         "EN 1990 (6.10) text of the own combination");
  expect(MURA_Close(handle) == 1, "closed");
}

int main(void) {
  builtin_actions();
  fundamental_combinations();
  errors();
  own_loads();
  return failures == 0 ? 0 : 1;
}
