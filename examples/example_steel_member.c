/* A host of libFerrantG.so: an IPE 300 beam-column in S235 from the
 * standard cross-section database, a simple beam of 5 m under a uniform load
 * (My = 60 kNm at midspan) and N = -300 kN, checked for elastic stresses,
 * plastic utilisation, flexural and lateral-torsional buckling.  Prints one
 * line per check and the governing one. */
#include <stdio.h>
#include <stdlib.h>

#include "FerrantG.h"

#ifndef JQX_STANDARD_DB
#define JQX_STANDARD_DB "JqxStandard.jqz"
#endif

static const double kFy = 235.0;      /* S235, N/mm² */
static const double kLength = 5.0;    /* m, buckling and lateral-torsional length */
/* The parabolic moment of the uniform load between fork supports: C1 of the
 * ideal moment 1.127 (load at the shear centre), C_my = C_mLT = 0.95
 * (EN 1993-1-1 Table B.3). */
static const double kC1 = 1.127;
static const double kCm = 0.95;

static FRT_InternalForces Forces(void) {
  FRT_InternalForces f = {0};
  f.N = -300.0;
  f.My = 60.0;
  f.Vz = 48.0; /* at the supports: q L / 2 with q = 8 My / L² = 19.2 kN/m */
  return f;
}

static const char* governing = "";
static double largest = -1.0;

static void Row(const char* check, const char* detail, double utilisation) {
  printf("  %-28s %-50s %6.3f  %s\n", check, detail, utilisation,
         utilisation <= 1.0 ? "ok" : "FAILS");
  if (utilisation > largest) {
    largest = utilisation;
    governing = check;
  }
}

static int Fail(const char* what) {
  char text[FRT_LAST_ERROR_SIZE];
  FRT_hGetLastError(text);
  fprintf(stderr, "%s failed: %s\n", what, text);
  return 1;
}

int main(int argc, char** argv) {
  const char* db = argc > 1 ? argv[1] : JQX_STANDARD_DB;
  /* gamma_M0 = 1.0, gamma_M1 = 1.1, gamma_M2 = 1.25 */
  const int h = FRT_hStart(db, "IPE", "IPE 300", "EC", 0, 1.0, 1.1, 1.25, 0.0, "");
  if (h == 0) return Fail("FRT_hStart");

  printf("IPE 300, S235, EN 1993-1-1 (gamma_M0 = 1.0, gamma_M1 = 1.1)\n");
  printf("member length %.2f m, N = %.1f kN, My = %.1f kNm, Vz = %.1f kN\n\n", kLength,
         Forces().N, Forces().My, Forces().Vz);
  printf("  %-28s %-50s %6s\n", "check", "", "utl");

  FRT_ResElastic* elastic = malloc(sizeof *elastic);
  if (!elastic) return 1;
  FRT_InternalForces f = Forces();
  if (!FRT_hCalcElastic(h, kFy, &f, 0, elastic)) return Fail("FRT_hCalcElastic");
  char detail[64];
  snprintf(detail, sizeof detail, "sigma = %.1f N/mm2, class %d", elastic->summary.sigma,
           elastic->crossClass);
  Row("elastic stresses", detail, elastic->utl);
  free(elastic);

  double plastic = 0.0;
  f = Forces();
  if (!FRT_hCalcPlastic(h, kFy, &f, &plastic)) return Fail("FRT_hCalcPlastic");
  Row("plastic utilisation", "partial internal forces", plastic);

  FRT_ResBuckling b;
  f = Forces();
  if (!FRT_hCalcBuckling(h, kFy, &f, kLength, kLength, kCm, kCm, &b)) {
    return Fail("FRT_hCalcBuckling");
  }
  snprintf(detail, sizeof detail, "y: curve %c, chi = %.3f", b.Knicklinie_y, b.kappa_y);
  Row("flexural buckling, y", detail, b.utl_y);
  snprintf(detail, sizeof detail, "z: curve %c, chi = %.3f", b.Knicklinie_z, b.kappa_z);
  Row("flexural buckling, z", detail, b.utl_z);

  /* Fork supports (beta0 = betaZ = 1), load at the shear centre, no
   * rotational restraint; the ideal moment is computed.  With N and My the
   * check is EN 1993-1-1 (6.61)/(6.62) with the factors of Annex B. */
  FRT_ResLTBuckling lt;
  f = Forces();
  if (!FRT_hCalcLTBuckling(h, kFy, &f, kLength, kLength, kCm, kCm, kCm, 1.0, 1.0, kC1, 0.0, 0.0,
                           2.0, 0.0, &lt)) {
    return Fail("FRT_hCalcLTBuckling");
  }
  double plastic8[8] = {0.0};
  FRT_hGetPlasticValues(h, kFy, plastic8);
  const double mcr = lt.lambda_M > 0.0 ? plastic8[4] / (lt.lambda_M * lt.lambda_M) : 0.0;
  snprintf(detail, sizeof detail, "Mcr = %.1f kNm, lambda_LT = %.3f, chi_LT = %.3f", mcr,
           lt.lambda_M, lt.kappa_M);
  Row("lateral-torsional buckling", detail, lt.utl);
  printf("\n  governing: %s, %.3f: the member %s\n", governing, largest,
         largest <= 1.0 ? "is sufficient" : "is not sufficient");

  FRT_hClose(h);
  return 0;
}
