/* A host in C of the installed libFerrantG.so: the HEB 300 of the installed
 * standard profile database (first argument) under its squash load in S355.
 * Exit code 0 when the answers are right. */
#include <stdio.h>
#include <string.h>

#include "FerrantG.h"

int main(int argc, char** argv) {
  char text[FRT_LAST_ERROR_SIZE];
  FRT_InternalForces forces;
  double plastic[8], utilisation = -1.0;
  int handle, ok;

  if (argc < 2) {
    fprintf(stderr, "usage: steel_host <standard profile database>\n");
    return 2;
  }
  handle = FRT_hStart(argv[1], "HEB", "HEB 300", "EC", 0, 1.0, 1.1, 1.25, 0.0, "");
  if (handle == 0) {
    FRT_hGetLastError(text);
    fprintf(stderr, "steel_host: FRT_hStart failed: %s\n", text);
    return 1;
  }
  /* Npl = A fy: HEB 300 A = 149.1 cm2 (EN 10365), fy = 35.5 kN/cm2: 5293 kN. */
  ok = FRT_hGetPlasticValues(handle, 355.0, plastic) == 1 && plastic[0] > 5240.0 && plastic[0] < 5350.0;
  memset(&forces, 0, sizeof forces);
  forces.N = -plastic[0];
  ok = ok && FRT_hCalcPlastic(handle, 355.0, &forces, &utilisation) == 1 && utilisation > 0.999 &&
       utilisation < 1.001;
  printf("HEB 300, S355: Npl = %.0f kN, utilisation under -Npl %.3f\n", plastic[0], utilisation);
  FRT_hClose(handle);
  return ok ? 0 : 1;
}
