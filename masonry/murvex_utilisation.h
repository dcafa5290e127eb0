// Utilisations of the design checks.  A utilisation that cannot be computed
// (no resistance, a number that is not a number) must never read as a pass:
// it is reported as kUtilisationNotComputable, and any utilisation that is
// not finite fails.
#pragma once

#include <cmath>

namespace Murvex {

inline constexpr double kUtilisationNotComputable = 999.0;

// The utilisation as it is written into a result.
inline double CheckedUtilisation(double utl) {
  return std::isfinite(utl) ? utl : kUtilisationNotComputable;
}

// Demand over resistance; not computable without a positive, finite
// resistance (an infinite one comes only from an overflow, as a strength near
// the largest double over a small partial factor, and would pass any demand).
inline double Utilisation(double demand, double resistance) {
  if (!(resistance > 0.0) || !std::isfinite(resistance)) return kUtilisationNotComputable;
  return CheckedUtilisation(demand / resistance);
}

// Axial force over the axial resistance.  Masonry has no tensile strength:
// a wall in net tension (N below -0.001 kN) cannot carry its force, and a
// negative ratio must not read as a pass.
inline double AxialUtilisation(double N, double NRd) {
  if (N < -0.001) return kUtilisationNotComputable;
  return Utilisation(N, NRd);
}

// A strength check fails above 1.0, and whenever its utilisation is not a
// finite number.
inline bool UtilisationFails(double utl) { return !std::isfinite(utl) || utl > 1.0; }

}  // namespace Murvex
