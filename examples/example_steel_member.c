/* A host of libFerrantG.so: an IPE 300 beam-column in S235 from the
 * standard cross-section database, a simple beam of 5 m under a uniform load
 * (My = 60 kNm at midspan) and N = -300 kN, checked for elastic stresses,
 * plastic utilisation, flexural and lateral-torsional buckling.  Prints one
 * line per utilisation with what it is (an axial ratio, or the value of the
 * interaction EN 1993-1-1 (6.61) or (6.62) with its k factor) and the
 * governing one. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include "FerrantG.h"

#ifndef JQX_STANDARD_DB
#define JQX_STANDARD_DB "JqxStandard.jqz"
#endif

static const double kFy = 235.0;      /* S235, N/mm² */
static const double kGammaM1 = 1.1;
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

/* EN 1993-1-1 Annex B, classes 1 and 2 of an I-section: the factors the
 * library takes for (6.61) and (6.62); n = N / (chi N_Rk/gM1).  kyy of Table
 * B.1 serves both checks; kzy is Table B.1's 0.6 kyy for flexural buckling
 * (a member not susceptible to torsional deformations, 6.3.3(1)) and Table
 * B.2's rule below for lateral-torsional buckling. */
static double Kyy(double cmy, double lambdaY, double ny) {
  return fmin(cmy * (1.0 + (lambdaY - 0.2) * ny), cmy * (1.0 + 0.8 * ny));
}

static double Kzy(double cmLT, double lambdaZ, double nz) {
  const double a = 1.0 - 0.1 * lambdaZ * nz / (cmLT - 0.25);
  if (lambdaZ < 0.4) return fmin(0.6 + lambdaZ, a);
  return fmax(a, 1.0 - 0.1 * nz / (cmLT - 0.25));
}

static void Row(const char* check, const char* detail, double utilisation) {
  printf("  %-34s %-58s %6.3f  %s\n", check, detail, utilisation,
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
  printf("  %-34s %-58s %6s\n", "check", "what the utilisation is", "utl");

  FRT_ResElastic* elastic = malloc(sizeof *elastic);
  if (!elastic) return 1;
  FRT_InternalForces f = Forces();
  if (!FRT_hCalcElastic(h, kFy, &f, 0, elastic)) return Fail("FRT_hCalcElastic");
  char detail[96];
  snprintf(detail, sizeof detail, "sigma = %.1f N/mm2 / fy, class %d", elastic->summary.sigma,
           elastic->crossClass);
  Row("elastic stresses", detail, elastic->utl);
  free(elastic);

  double plastic = 0.0;
  f = Forces();
  if (!FRT_hCalcPlastic(h, kFy, &f, &plastic)) return Fail("FRT_hCalcPlastic");
  Row("plastic utilisation", "1 / load factor on all forces together", plastic);

  /* Resistances at fy: N_Rk = A fy, M_y,Rk = Wpl,y fy (class 1). */
  double rk[8] = {0.0};
  if (!FRT_hGetPlasticValues(h, kFy, rk)) return Fail("FRT_hGetPlasticValues");
  const double nEd = fabs(Forces().N), myEd = fabs(Forces().My);
  const double nRd = rk[0] / kGammaM1, myRd = rk[4] / kGammaM1;

  /* Flexural buckling: each axis's axial ratio, and the interaction of
   * (6.61)/(6.62) with lateral-torsional buckling left out (chi_LT = 1). */
  FRT_ResBuckling b;
  f = Forces();
  if (!FRT_hCalcBuckling(h, kFy, &f, kLength, kLength, kCm, kCm, &b)) {
    return Fail("FRT_hCalcBuckling");
  }
  const double ny = nEd / (b.kappa_y * nRd), nz = nEd / (b.kappa_z * nRd);
  snprintf(detail, sizeof detail, "N/(chi_y N_Rk/gM1), curve %c, chi_y = %.3f", b.Knicklinie_y,
           b.kappa_y);
  Row("flexural buckling y, axial", detail, ny);
  snprintf(detail, sizeof detail, "N/(chi_z N_Rk/gM1), curve %c, chi_z = %.3f", b.Knicklinie_z,
           b.kappa_z);
  Row("flexural buckling z, axial", detail, nz);
  const double kyy = Kyy(kCm, b.lambdaBar_y, ny), kzy = Kzy(kCm, b.lambdaBar_z, nz);
  snprintf(detail, sizeof detail, "(6.61) chi_LT = 1: n_y + kyy My/My,Rd, kyy = %.3f", kyy);
  Row("flexural buckling, (6.61)", detail, b.utl_y);
  snprintf(detail, sizeof detail, "(6.62) chi_LT = 1, Table B.1: kzy = 0.6 kyy = %.3f", 0.6 * kyy);
  Row("flexural buckling, (6.62)", detail, nz + 0.6 * kyy * myEd / myRd);
  printf("  %-34s %-58s %6.3f\n", "", "the check's utilisation (the largest)", b.utl);

  /* Fork supports (beta0 = betaZ = 1), load at the shear centre, no
   * rotational restraint; the ideal moment is computed.  With N and My the
   * check is EN 1993-1-1 (6.61)/(6.62) with the factors of Annex B and
   * chi_LT of 6.3.2.3 (rolled sections: lambda_LT,0 = 0.4, beta = 0.75),
   * taken without the modification factor f of 6.3.2.3(2). */
  FRT_ResLTBuckling lt;
  f = Forces();
  if (!FRT_hCalcLTBuckling(h, kFy, &f, kLength, kLength, kCm, kCm, kCm, 1.0, 1.0, kC1, 0.0, 0.0,
                           2.0, 0.0, &lt)) {
    return Fail("FRT_hCalcLTBuckling");
  }
  const double mcr = lt.lambda_M > 0.0 ? rk[4] / (lt.lambda_M * lt.lambda_M) : 0.0;
  printf("  lateral-torsional buckling: Mcr = %.1f kNm, lambda_LT = %.3f, curve %c,\n"
         "  chi_LT = %.3f by EN 1993-1-1 6.3.2.3 without f\n",
         mcr, lt.lambda_M, lt.Knicklinie, lt.kappa_M);
  snprintf(detail, sizeof detail, "(6.61): n_y + kyy My/(chi_LT My,Rd), kyy = %.3f", kyy);
  Row("lateral-torsional b., (6.61)", detail, lt.buckling.utl_y);
  snprintf(detail, sizeof detail, "(6.62): n_z + kzy My/(chi_LT My,Rd), kzy = %.3f", kzy);
  Row("lateral-torsional b., (6.62)", detail, lt.buckling.utl_z);
  printf("\n  governing: %s, %.3f: the member %s\n", governing, largest,
         largest <= 1.0 ? "is sufficient" : "is not sufficient");

  FRT_hClose(h);
  return 0;
}
