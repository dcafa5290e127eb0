/* A host in C that knows only libMurvex.so and its header: designs the
 * sample wall (a 2.75 m storey, 24 cm calcium-silicate wall, 5 m floors on
 * both sides, wind) with records as arrays of doubles, in the calling order
 * of the library.  Exit code 0 when every answer is right. */
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "Murvex.h"

/* Runs one calculation from material choice to closed handle and checks the answers on the way.
   The catalogue supplies values that go into a material record; geometry, floor and material rows
   then go to the handle, and MURA_CalcWall fills the summary. The combination numbers in that
   summary are the keys for reading texts and forces back, so those queries must follow the
   calculation. A wrong answer raises failures without stopping the run, and main turns the count
   into the exit code. */
static int failures = 0;

static void expect(int condition, const char* what) {
  if (!condition) {
    fprintf(stderr, "host_murvex: %s\n", what);
    ++failures;
  }
}

int main(void) {
  double geom[MURA_GEOM_DOUBLES] = {2.75, 24.0, 1.0, 0.0, 0.0};
  double floor[MURA_FLOOR_DOUBLES] = {1, 1, 5.0, 5.0, 20.0, 20.0, 1.0, 1.0, 1, 1, 6.5,
                                      6.5, 2.0, 2.0, 0, 0, 0, 0, 0, 30000.0, 0};
  double mate[MURA_MATE_DOUBLES] = {0};
  double v[MURA_MATE_VALUES];
  double factors[MURA_FACTORS_DOUBLES] = {1.35, 1.5, 1.0, 0.7, 0.5, 0.3, 0.6, 0.2, 0.0};
  double wallData[MURA_WALLDATA_DOUBLES] = {1, 0.65, 0.8, -0.5, 1.0};
  double system[MURA_SYSTEM_DOUBLES] = {2, 0, 0, 24.0, 0, 0, 23.8, 24.8, 12.5, 0, 0};
  double summary[MURA_SUMMARY_DOUBLES] = {0};
  double shear[MURA_SHEAR_DOUBLES] = {10.0, 0, 0, 0, 100.0, 24.0, 0, 0};
  double f[13];
  const int checks[4] = {1, 1, 1, 1};
  const int fire[4] = {0, 0, 0, 0};
  char text[MURA_KOMB_TEXT_SIZE];
  char error[MURA_LAST_ERROR_SIZE];
  char simple[MURA_SIMPLE_TEXT_SIZE];
  char groupName[MURA_MATE_NAME_SIZE];
  char mortarNames[MURA_MATE_MORTARS][MURA_MATE_NAME_SIZE];
  char classNames[MURA_MATE_CLASSES][MURA_MATE_NAME_SIZE];
  char* mortarPtr[MURA_MATE_MORTARS];
  char* classPtr[MURA_MATE_CLASSES];
  double table;
  int handle, row, action, i, nMortar, nClass;

  expect(MURAMate_Start("EC", 0) == 1 && MURAMate_GetGrpsNo() == 27, "catalogue");
  for (i = 0; i < MURA_MATE_MORTARS; ++i) mortarPtr[i] = mortarNames[i];
  for (i = 0; i < MURA_MATE_CLASSES; ++i) classPtr[i] = classNames[i];
  /* The order of the && terms matters: GetGrp has to fill nClass before it is tested, and only a
     count above 4 means that position 4 holds a class name to compare. */
  expect(MURAMate_GetGrp(10, groupName, &nMortar, &nClass, mortarPtr, classPtr) == 1 &&
             nClass > 4 && strcmp(classNames[4], "12") == 0,
         "class 12 of group 10");
  expect(MURAMate_GetMaterialValues(10, 4, 2, 0, v) == 1, "material values of group 10");
  /* The loop starts at 1 because v[0] is the catalogue's class index, whereas this record carries
     the class 12 itself. Element 14 is the unit strength, 1.25 x 12 = 15. */
  mate[0] = 12;
  for (i = 1; i < MURA_MATE_VALUES; ++i) mate[i] = v[i];
  mate[13] = 1;
  mate[14] = 15.0;

  handle = MURA_Start("EC", 0, 1.5, 1.3, 1.0);
  expect(handle != 0, "MURA_Start");
  for (row = 0; row < 3; ++row) expect(MURA_SetGeom(handle, row, geom) == 1, "geometry row");
  expect(MURA_SetFloor(handle, 0, floor) == 1 && MURA_SetFloor(handle, 2, floor) == 1, "floors");
  /* Valid rows are 0 to 19, so 20 is the first one refused. */
  expect(MURA_SetMate(handle, 20, mate) == 0, "20 material rows only");
  MURA_GetLastError(error);
  expect(strcmp(error, " in function:  C1Murvex::SetMate") == 0, "text of row 20");
  expect(MURA_SetMate(handle, 0, mate) == 1, "material row 0");

  expect(MURA_CalcWall(handle, 0, 1, 1, 1, checks, fire, factors, wallData, 0.0, 0.0, system,
                       summary) == 1,
         "MURA_CalcWall");
  expect(summary[MURA_SUM_UTLO] > 0.0 && summary[MURA_SUM_UTLO] < 1.0, "utilisation at the top");
  expect(summary[79] < 9999.0, "least No enveloped");
  /* Element 16 goes in as zero, so a positive value shows that MURA_CalcWall wrote into the
     caller's array. */
  expect(wallData[16] > 0.0, "wind pressure line load comes back");
  expect(MURA_GetNoLoad(handle) > 0, "loads");
  expect(MURA_GetLoad(handle, MURA_GetNoLoad(handle), &action, &f[0], &f[1], &f[2], &f[3], &f[4],
                      &f[5], &f[6], &f[7], &f[8], &f[9], &f[10], &f[11], &f[12], text) == 0 &&
             text[0] == '\0',
         "no load at the count");
  /* The summary keeps the combination number as a double, hence the cast. Comparing 15 characters
     stops right after the live-load term, so a wind term may follow. */
  expect(MURA_GetKombination(handle, (int)summary[MURA_SUM_GOV_UTLO], text) == 1 &&
             strncmp(text, "1.35*g + 1.50*q", 15) == 0,
         "governing combination in the narrower codes");
  expect(MURA_GetInternalForces(handle, (int)summary[MURA_SUM_GOV_UTLO], &f[0], &f[1], &f[2], &f[3],
                                &f[4], &f[5], &f[6], &f[7], &f[8], &f[9], &f[10], &f[11]) == 1 &&
             fabs(f[0] - summary[MURA_SUM_NO]) < 1e-9 && f[3] == 0.0,
         "forces of the governing combination are the summary's");
  expect(MURA_CheckModeSimple(handle, 0, 0, 1, 0, system, simple) == 1 && simple[0] == '\0',
         "simplified method allowed");
  expect(MURA_TestFireProtectionTables(handle, 1, 1, 1, 0.5, 1.0, 0.24, &table) == 1 && table > 0.0,
         "fire table");
  /* The initialiser sets elements 0 to 7; element 8 starts at zero and receives the result. */
  expect(MURA_CalcShear(handle, shear) == 1 && fabs(shear[8] - 0.0694444) < 1e-6, "shear");
  expect(MURA_Close(handle) == 1 && MURA_Close(handle) == 0, "closed once");
  /* Neither the second close nor the query leaves an error, and the refusal of row 20 no longer
     stands either. */
  expect(MURA_GetNoLoad(handle) == 0 && MURA_GetLastError(error) == 1 &&
             strcmp(error, "NoError in function:  C1Murvex::") == 0,
         "a closed handle is unknown and records nothing");
  return failures == 0 ? 0 : 1;
}
