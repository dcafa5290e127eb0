/* The crane runway girder of example_crane_runway and of its benchmark: an
 * HEB 400 in S235 of 6 m span without intermediate web stiffeners, two
 * wheels of 100 kN, 3.6 m apart, on a flat rail 50 x 30 mm (Ir = 5 * 3³ / 12
 * cm⁴, centroid 1.5 cm below its top) bedded on a 6 mm elastomeric pad. */
#ifndef CRANE_RUNWAY_GIRDER_H
#define CRANE_RUNWAY_GIRDER_H

#include <string.h>

#include "FerrantG.h"

#define CRANE_FY 235.0            /* S235, N/mm² */
#define CRANE_SPAN 6.0            /* m */
#define CRANE_WHEEL 100.0         /* kN, design wheel load */
#define CRANE_WHEEL_SPACING 3.6   /* m */
/* HEB 400 (cm): web thickness, clear web height h - 2 tf, the top of the
 * web below the centroid h/2 - tf. */
#define CRANE_TW 1.35
#define CRANE_HW (40.0 - 2.0 * 2.4)
#define CRANE_Z_WEB_TOP (20.0 - 2.4)

static inline FRT_KranData CraneRunwayWheel(void) {
  FRT_KranData d;
  memset(&d, 0, sizeof d);
  d.mode = 0;
  d.fyFlange = CRANE_FY;
  d.F1 = CRANE_WHEEL;
  d.F2 = CRANE_WHEEL;
  d.spacing = CRANE_WHEEL_SPACING;
  d.nWheels = 2;
  d.railFixing = 1;
  d.bfr = 5.0;
  d.hr = 3.0;
  d.tPad = 0.6;
  d.Ar = 15.0;
  d.Ir = 5.0 * 27.0 / 12.0;
  d.er = 1.5;
  d.nTip = 5.0; /* the rail head's width, which sets the wheel's eccentricity */
  return d;
}

/* Stresses at the top of the web under the wheel (N/mm²) from My (kNm) and
 * Vz (kN), Iy in cm⁴. */
static inline double CraneWebTopSigma(double My, double Iy) {
  return -My * 100.0 * CRANE_Z_WEB_TOP / Iy * 10.0;
}
static inline double CraneWebTau(double Vz) { return Vz / (CRANE_HW * CRANE_TW) * 10.0; }

#endif /* CRANE_RUNWAY_GIRDER_H */
