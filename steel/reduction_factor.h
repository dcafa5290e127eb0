// The one road of every reduction factor of the buckling checks (chi,
// chi_LT, kappa_M, the DIN plate factors kappa, rho of class-4 plates,
// chi_w of web shear).  The curves are written for slenderness values whose
// square is a double; beyond that (an infinitely slender member or plate)
// phi overflows and the formula turns into NaN or 1.  Such a member carries
// nothing: its factor is 0, so that the utilisation it divides can never
// pass.
#pragma once

#include <cmath>

namespace Ferrant {

// curve() computes the factor of slenderness lambdaBar; 0 when lambdaBar
// is NaN, infinite or squares beyond double range, or when the curve gives
// no finite value.
template <class Curve>
double GuardedReduction(double lambdaBar, Curve&& curve) {
  if (!std::isfinite(lambdaBar * lambdaBar)) return 0.0;
  const double factor = curve();
  return std::isfinite(factor) ? factor : 0.0;
}

}  // namespace Ferrant
