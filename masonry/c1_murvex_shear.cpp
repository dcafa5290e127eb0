// Shear checks: the wall's shear out of its plane and in its plane for one
// combination variant, and the stand-alone check of a given section.
#include <algorithm>
#include <cmath>

#include "c1_murvex.h"

using namespace Murvex;

namespace {

// The design shear strength of the stand-alone check in kN/cm², before the
// partial factor.
struct StandAloneShear {
  double fvk;   // friction rule
  double fvlt;  // unit tensile rule; 0 where it does not apply
  double f;     // the one that governs
};

// Friction and, in the plane, the tensile strength of the units
// (DIN EN 1996-1-1/NA: fvlt = 0.45 fbt sqrt(1 + σ/fbt)).  Without a tensile
// strength of the units that rule is not evaluated and does not govern.
StandAloneShear StandAloneStrength(double fvk0, double fbt, double sigma, bool bInPlane,
                                 bool bPerpendOpen) {
  if (!bInPlane) {
    const double fvk = (bPerpendOpen ? 0.667 : 1.0) * fvk0 + 0.6 * sigma;
    return {fvk, 0.0, fvk};
  }
  const double fvk = (bPerpendOpen ? 0.5 : 1.0) * fvk0 + 0.4 * sigma;
  if (!(fbt > 0.0)) return {fvk, 0.0, fvk};
  const double fvlt = 0.45 * fbt * std::sqrt(sigma / fbt + 1.0);
  return {fvk, fvlt, std::min(fvk, fvlt)};
}

}  // namespace

int C1Murvex::CalcShear(double V, double sigma, int iAccidental, int iInPlane, double d1,
                        double d2, double c, int iPerpendOpen, double& fvkd, double& fvltd,
                        double& tau, double& utl) {
  fvkd = fvltd = 0.0;
  tau = utl = kUtilisationNotComputable;
  for (double v : {V, sigma, d1, d2, c})
    if (!std::isfinite(v)) return 1;
  if (std::fabs(c) < 0.01) c = 0.9;
  sigma = std::max(sigma, 0.0);

  const SMate* mate = Mate(0);  // a row never set has no strengths
  const double fvk0 = mate ? 0.1 * mate->fvk0 : 0.0;
  const double fbt = mate ? 0.1 * mate->fbtcal : 0.0;
  const double gM = iAccidental != 0 ? gamma_.gM2 : gamma_.gM1;
  const StandAloneShear s = StandAloneStrength(fvk0, fbt, sigma, iInPlane != 0, iPerpendOpen != 0);
  fvkd = s.fvk / gM;
  fvltd = s.fvlt / gM;

  // Peak shear stress of the section; the shear force acts either way.
  const double area = d1 * d2 * c;
  if (!(d1 > 0.0 && d2 > 0.0 && area > 0.0)) return 1;
  tau = CheckedUtilisation(1.5 * std::fabs(V) / area);
  utl = Utilisation(tau, s.f / gM);
  return 1;
}
