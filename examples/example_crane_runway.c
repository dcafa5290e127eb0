/* A host of libFerrantG.so: a crane runway girder HEB 400 in S235 from the
 * standard cross-section database, a simple beam of 6 m without
 * intermediate web stiffeners, under a crane of two wheels of 100 kN, 3.6 m
 * apart, on a flat rail 50 x 30 mm bedded on a 6 mm elastomeric pad.  With
 * one wheel at midspan (the other beyond the support), it checks the local
 * stresses under the wheel (EN 1993-6 5.7), plate buckling of every plate by
 * the reduced-stress method with patch loading of the web (EN 1993-1-5 6,
 * 10) and the fatigue of the web under the wheel for a crane of class S3
 * (EN 1993-6 9, EN 1993-1-9), and prints one line per check. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include "FerrantG.h"
#include "crane_runway_girder.h"

#ifndef JQX_STANDARD_DB
#define JQX_STANDARD_DB "JqxStandard.jqz"
#endif

static const double kFy = CRANE_FY;
static const double kSpan = CRANE_SPAN;
static const double kWheel = CRANE_WHEEL;
static const double kSelfWeight = 1.55 * 1.35; /* kN/m, HEB 400 with gamma_G */

static int Fail(const char* what) {
  char text[FRT_LAST_ERROR_SIZE];
  FRT_hGetLastError(text);
  fprintf(stderr, "%s failed: %s\n", what, text);
  return 1;
}

static double largest = -1.0;
static const char* governing = "";

static void Row(const char* check, const char* detail, double utilisation) {
  printf("  %-30s %-62s %6.3f  %s\n", check, detail, utilisation,
         utilisation <= 1.0 ? "ok" : "FAILS");
  if (utilisation > largest) {
    largest = utilisation;
    governing = check;
  }
}

int main(int argc, char** argv) {
  const char* db = argc > 1 ? argv[1] : JQX_STANDARD_DB;
  /* gamma_M0 = 1.0, gamma_M1 = 1.1, gamma_M2 = 1.25 */
  const int h = FRT_hStart(db, "HEB", "HEB 400", "EC", 0, 1.0, 1.1, 1.25, 0.0, "");
  if (h == 0) return Fail("FRT_hStart");
  /* E, G and the spacing of the web stiffeners (m): the span. */
  const double additional[3] = {210000.0, 81000.0, kSpan};
  FRT_hSetAdditionalValues(h, additional, 3);

  double tqs[23];
  if (!FRT_hGetTqsValues(h, tqs)) return Fail("FRT_hGetTqsValues");
  const double Iy = tqs[1]; /* cm⁴ */

  /* Midspan with a wheel over it: M = F L / 4 + g L² / 8, V = F / 2. */
  FRT_InternalForces f = {0};
  f.My = kWheel * kSpan / 4.0 + kSelfWeight * kSpan * kSpan / 8.0;
  f.Vz = kWheel / 2.0;
  printf("HEB 400, S235, crane runway girder of %.1f m (EN 1993-6, EN 1993-1-5, EN 1993-1-9)\n",
         kSpan);
  printf("two wheels of %.0f kN, %.1f m apart, rail 50 x 30 mm on a 6 mm elastomeric pad\n",
         kWheel, CRANE_WHEEL_SPACING);
  printf("at midspan with a wheel over it: My = %.1f kNm, Vz = %.1f kN\n\n", f.My, f.Vz);
  printf("  %-30s %-62s %6s\n", "check", "what the utilisation is", "utl");

  char detail[128];
  FRT_ResElastic* elastic = malloc(sizeof *elastic);
  if (!elastic) return 1;
  FRT_InternalForces given = f;
  if (!FRT_hCalcElastic(h, kFy, &given, 0, elastic)) return Fail("FRT_hCalcElastic");
  snprintf(detail, sizeof detail, "sigma = %.1f N/mm2 / fy, class %d", fabs(elastic->summary.sigma),
           elastic->crossClass);
  Row("elastic stresses", detail, elastic->utl);
  free(elastic);

  FRT_KranData crane = CraneRunwayWheel();
  FRT_ResKranLocal local;
  if (!FRT_hCalcKranLocal(h, &crane, &local, false)) return Fail("FRT_hCalcKranLocal");
  snprintf(detail, sizeof detail, "sigma_oz = F/((leff + 2r) tw) = %.1f N/mm2 / fy, leff %.1f cm",
           -local.sigmaOz, local.leff);
  Row("local stress under the wheel", detail, -local.sigmaOz / kFy);

  FRT_ResKranBuckling buckling;
  given = f;
  if (!FRT_hCalc_PlateBuckling_RedStress(h, kFy, &given, 100.0 * kSpan, false, true, &crane, NULL,
                                         &buckling)) {
    return Fail("FRT_hCalc_PlateBuckling_RedStress");
  }
  /* EN 1993-1-5 6.6 (6.14): eta2 = F / (fy Leff tw / gM1), Leff = chi_F ly. */
  const double tw = CRANE_TW, gammaM1 = 1.1;
  snprintf(detail, sizeof detail, "F / (fy Leff tw/gM1), Leff = chi_F ly = %.1f cm", buckling.Leff);
  Row("patch loading of the web", detail,
      buckling.Leff > 0.0 ? local.F / (0.1 * kFy * buckling.Leff * tw / gammaM1) : 999.0);
  Row("reduced stress, sigma_z", "sigma_z / (rho_z fy/gM1) of the web under the wheel",
      buckling.utlSigmaZ);
  Row("reduced stress, sigma_x", "sigma_x / (rho_x fy/gM1), largest of the plates",
      buckling.utlSigmaX);
  Row("reduced stress, tau", "tau / (chi_w fy/(gM1 sqrt 3)), largest of the plates",
      buckling.utlTau);
  double plates = 0.0;
  for (int i = 0; i < FRT_ELEMENT_ENTRIES; ++i) plates = fmax(plates, buckling.utl[i]);
  Row("reduced stress, interaction", "EN 1993-1-5 (10.5), largest of the plates", plates);
  Row("flange-induced buckling", "hw/tw over its limit (EN 1993-1-5 8)", buckling.utlFlangeInd);

  /* Fatigue of the web under the wheel, class S3: one wheel passing over
   * midspan takes the stress at the top of the web from 0 to M z / Iy and
   * the shear there from +F/2 to -F/2; EN 1993-1-9 Table 8.10 detail 1
   * (rolled section, 160 N/mm²), gamma_Mf = 1.15, principal stress with the
   * shear (mode 2).  lambda of S3 on the global ranges, of S4 on the wheel's
   * (two wheels). */
  const double sigmaTop = CraneWebTopSigma(kWheel * kSpan / 4.0, Iy);
  const double tau = CraneWebTau(0.5 * kWheel);
  FRT_ResKranFat fat;
  if (!FRT_hCalcKranFat(h, 0.0, sigmaTop, tau, -tau, 1.15, 2, 3, 160, 2, 0.0, 0.0, &crane, NULL,
                        &fat)) {
    return Fail("FRT_hCalcKranFat");
  }
  double last[100];
  FRT_hGetLastValues(h, last);
  snprintf(detail, sizeof detail, "gMf lambda dsigma_x / dsigma_C, principal %.1f N/mm2",
           fat.value[0]);
  Row("fatigue S3, web: x", detail, fat.value[3]);
  snprintf(detail, sizeof detail, "gMf lambda dsigma_z / dsigma_C, %.1f N/mm2 (sigma_T %.1f)",
           fat.value[1], last[16]);
  Row("fatigue S3, web: z", detail, fat.value[5]);
  snprintf(detail, sizeof detail, "gMf lambda dtau / dtau_C, wheel shear %.1f N/mm2", last[23]);
  Row("fatigue S3, web: shear", detail, fat.value[6]);
  double damage = 0.0;
  if (!FRT_hCalcKranFatInteraktion(h, fat.value[3], fat.value[5], 0.0, fat.value[6], &damage)) {
    return Fail("FRT_hCalcKranFatInteraktion");
  }
  Row("fatigue S3, web: interaction", "EN 1993-1-9 (8.3): x^3 + z^3 + tau^5", damage);

  printf("\n  governing: %s, %.3f: the girder %s\n", governing, largest,
         largest <= 1.0 ? "is sufficient" : "is not sufficient");
  FRT_hClose(h);
  return 0;
}
