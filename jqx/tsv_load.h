// Shared pieces of the plastic utilisation: the forces in the units the
// section is measured in, and the search for the largest load factor.
#pragma once

#include <cmath>

#include "tsv_section.h"

namespace jqx {

// The eight forces in kN and cm: moments in kNcm, the bimoment in kNcm².
struct TsvLoad {
  double N = 0, My = 0, Mz = 0, Mw = 0, Vy = 0, Vz = 0, Mx = 0, Mxs = 0;

  static TsvLoad From(const TsvForces& f) {
    return {f[0], f[1] * 100, f[2] * 100, f[3] * 1e4, f[4], f[5], f[6] * 100, f[7] * 100};
  }
  bool IsZero() const {
    return N == 0 && My == 0 && Mz == 0 && Mw == 0 && Vy == 0 && Vz == 0 && Mx == 0 && Mxs == 0;
  }
};

// Reduction of the yield strength for normal stresses by the shear stress τ
// of a plate (von Mises): sqrt(1 - (τ/τR)²), zero once τ reaches τR.
inline double ShearReduction(double tau, double tauR) {
  const double v = tau / tauR;
  return v >= 1 ? 0.0 : std::sqrt(1 - v * v);
}

// The largest load factor λ in [0, hi] at which margin(λ) >= 0, where the
// margin is non-negative at 0 and changes sign once (the carried set is
// convex and contains the unloaded state).  Regula falsi in the Illinois
// form, falling back to bisection whenever three steps have not halved the
// bracket, so that a kinked margin cannot stall it.
template <class Margin>
double LargestFactor(Margin&& margin, double hi) {
  double mhi = margin(hi);
  if (mhi >= 0) return hi;
  double lo = 0, mlo = margin(0.0);
  if (!(mlo >= 0)) return 0;
  int side = 0;
  double checkpoint = hi - lo;
  for (int i = 1; i <= 200 && hi - lo > 1e-9 * hi; ++i) {
    const bool bisect = !(mlo - mhi > 0) || (i % 3 == 0 && hi - lo > 0.5 * checkpoint);
    if (i % 3 == 0) checkpoint = hi - lo;
    double x = bisect ? 0.5 * (lo + hi) : hi - mhi * (hi - lo) / (mhi - mlo);
    if (!(x > lo && x < hi)) x = 0.5 * (lo + hi);
    const double m = margin(x);
    if (m >= 0) {
      lo = x, mlo = m;
      if (side == -1) mhi *= 0.5;
      side = -1;
    } else {
      hi = x, mhi = m;
      if (side == 1) mlo *= 0.5;
      side = 1;
    }
  }
  return lo;
}

// Utilisation from the load factor: its reciprocal; negative when the
// forces cannot be carried at all (no resistance against one of them).
inline double UtilizationFromFactor(double lambda) {
  return lambda > 1e-12 && std::isfinite(lambda) ? 1 / lambda : -1.0;
}

}  // namespace jqx
