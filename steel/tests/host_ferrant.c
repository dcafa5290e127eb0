/* A host that knows only libFerrant.so and its header: opens the IPE 300 of
 * the standard profile database given as the first argument, queries it,
 * runs the elastic check with its flat result and closes it.  Exit code 0
 * when every answer is right. */
#include <stdio.h>
#include <string.h>

#include "Ferrant.h"

/* Opens one rolled section, compares its type, dimensions and area with known values, then runs
   the same elastic check twice: once into a record and once into separate output variables. The
   two results must agree. A failed expectation is reported and counted but does not stop the run;
   only a missing argument or a failed start ends it early. */
static int failures = 0;

static void expect(int condition, const char* what) {
  if (!condition) {
    fprintf(stderr, "host_ferrant: %s\n", what);
    ++failures;
  }
}

int main(int argc, char** argv) {
  char text[FRT_LAST_ERROR_SIZE];
  static FRT_ResElastic elastic;
  FRT_InternalForces forces;
  double dims[15], values[21], blocks[36], sigma, tau, sigmaV, utl;
  int handle, cls, i;

  if (argc < 2) {
    fprintf(stderr, "usage: host_ferrant <standard profile database>\n");
    return 2;
  }
  handle = FRT_hStart(argv[1], "IPE", "IPE 300", "EC", 0, 1.0, 1.1, 1.25);
  if (handle == 0) {
    FRT_hGetLastError(text);
    fprintf(stderr, "host_ferrant: FRT_hStart failed: %s\n", text);
    return 1;
  }
  expect(FRT_hGetProfTyp(handle) == 138, "IPE 300 is a doubly symmetric I-section (138)");
  /* Dimensions are in cm, so the 15 mm radius must come back as about 1.5. */
  expect(FRT_hGetDimensions(handle, dims) == 1 && dims[14] > 1.4 && dims[14] < 1.6,
         "15 dimensions, the last a root radius of 15 mm");
  expect(FRT_hGetTqsValues(handle, values) == 1 && values[0] > 53.0 && values[0] < 54.0,
         "A of IPE 300 is 53.8 cm2");

  memset(&forces, 0, sizeof forces);
  forces.My = 100.0;
  expect(FRT_hCalcElastic(handle, 235.0, &forces, 0, &elastic) == 1, "the elastic check runs");
  expect(elastic.nElements == 5 && elastic.crossClass == 1, "five plates of class 1");
  expect(FRT_hCalcElasticX(handle, 235.0, &forces, 0, &sigma, &tau, &sigmaV, &utl, &cls,
                           &blocks[0], &blocks[1], &blocks[2], &blocks[3], &blocks[4], &blocks[5],
                           &blocks[6], &blocks[7], &blocks[8], &blocks[9], &blocks[10], &blocks[11],
                           &blocks[12], &blocks[13], &blocks[14], &blocks[15], &blocks[16],
                           &blocks[17], &blocks[18], &blocks[19], &blocks[20], &blocks[21],
                           &blocks[22], &blocks[23], &blocks[24], &blocks[25], &blocks[26],
                           &blocks[27], &blocks[28], &blocks[29], &blocks[30], &blocks[31],
                           &blocks[32], &blocks[33], &blocks[34], &blocks[35]) == 1,
         "the flat elastic result");
  /* Exact comparison is intended: both calls get the same member, forces and yield strength, so
     the values should match bit for bit. */
  expect(sigma == elastic.summary.sigma && utl == elastic.utl && cls == 1,
         "its head values are the record's");
  /* The 36 values form 12 groups of three, and 999999.0 in a group's first value marks one without
     plates. */
  for (i = 0; i < 36; i += 3) expect(blocks[i] != 999999.0, "every group of an I-section has plates");

  expect(FRT_hClose(handle) == 1, "closed");
  /* Read after the close, so the text also shows that closing left no error behind. */
  expect(FRT_hGetLastError(text) == 1 && strcmp(text, "NoError in function:  C1Ferrant::") == 0,
         "no error is pending");
  return failures == 0 ? 0 : 1;
}
