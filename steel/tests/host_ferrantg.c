/* A host that knows only libFerrantG.so and its header: opens the IPE 300 of
 * the standard profile database given as the first argument, queries it and
 * closes it.  Exit code 0 when every answer is right. */
#include <stdio.h>
#include <string.h>

#include "FerrantG.h"

/* Takes one IPE 300 member through queries, an elastic check and a plastic check whose answers can
   be worked out by hand, then tests how handles behave when closed. Failures are counted and the
   run goes on, except when the start fails. */
static int failures = 0;

static void expect(int condition, const char* what) {
  if (!condition) {
    fprintf(stderr, "host_ferrantg: %s\n", what);
    ++failures;
  }
}

int main(int argc, char** argv) {
  char text[FRT_LAST_ERROR_SIZE];
  FRT_ResBuckling buckling;
  static FRT_ResElastic elastic;
  FRT_InternalForces forces;
  double plastic[8], utilisation = -1.0, sigma;
  int handle;

  if (argc < 2) {
    fprintf(stderr, "usage: host_ferrantg <standard profile database>\n");
    return 2;
  }
  handle = FRT_hStart(argv[1], "IPE", "IPE 300", "EC", 0, 1.0, 1.1, 1.25, 0.0, "");
  if (handle == 0) {
    FRT_hGetLastError(text);
    fprintf(stderr, "host_ferrantg: FRT_hStart failed: %s\n", text);
    return 1;
  }
  expect(FRT_hGetProfTyp(handle) == 138, "IPE 300 is a doubly symmetric I-section (138)");
  expect(FRT_hGetProfTypFei(handle) == 6, "its code in the second family is 6");
  expect(FRT_hGetIndexPro(handle) > 0, "it works on a profile");
  /* The number is valid in the h family only; the i family answers 0. */
  expect(FRT_iGetProfTyp(handle) == 0, "an h handle is unknown to the i family");
  expect(FRT_hSetBLines(handle, 'b', 'c') == 1, "curve letters are set");
  expect(FRT_hGetLastError(text) == 1 && strcmp(text, "NoError in function:  C1Ferrant::") == 0,
         "no error is pending");

  memset(&forces, 0, sizeof forces);
  forces.My = 100.0;
  expect(FRT_hCalcElastic(handle, 235.0, &forces, 0, &elastic) == 1, "the elastic check runs");
  expect(elastic.nElements == 5 && elastic.crossClass == 1, "five plates of class 1");
  sigma = elastic.summary.sigma < 0.0 ? -elastic.summary.sigma : elastic.summary.sigma;
  /* With Wel,y = 557 cm³, 100 kNm gives about 179.5 N/mm². The sign is dropped first because the
     governing flange may be in compression. */
  expect(sigma > 178.0 && sigma < 181.0, "sigma = My / Wel,y at the flanges");
  expect(FRT_hGetPlasticValues(handle, 235.0, plastic) == 1, "plastic values");
  memset(&forces, 0, sizeof forces);
  /* The record is zeroed again so that My does not linger. plastic[0] is the section's full axial
     resistance, and applying it as compression must give a utilisation of 1. */
  forces.N = -plastic[0];
  expect(FRT_hCalcPlastic(handle, 235.0, &forces, &utilisation) == 1, "the plastic check runs");
  expect(utilisation > 0.999 && utilisation < 1.001, "the squash load utilises 1.0");

  FRT_ResBucklingClear(&buckling);
  expect(buckling.Knicklinie_y == ' ' && buckling.utl == 0.0, "a cleared buckling record");

  expect(FRT_iClose(handle) == 0, "the i family cannot close it");
  expect(FRT_hClose(handle) == 1, "closed");
  /* A second close must be refused with 0, so it has to follow the successful one. */
  expect(FRT_hClose(handle) == 0, "closed only once");
  return failures == 0 ? 0 : 1;
}
