/*
 * Turns slendernesses, stress ratios and stresses into plate-buckling factors and utilisations, as
 * free functions without shared state. The slenderness a curve takes comes from a critical stress
 * such as that of EulerStress; DinInteraction then joins the factors for normal stress and shear.
 * The curves run inside GuardedReduction, some behind an early return for stocky plates.
 * WebShearBuckling works in kN/cm² and takes its factor from redstress::ChiW.
 */
#include "plate_buckling_din.h"

#include <algorithm>
#include <cmath>

#include "reduced_stress.h"
#include "reduction_factor.h"

namespace Ferrant::plate {

namespace {

// pi² E / (12 (1 - 0.3²)) with E = 210000 N/mm², rounded as the norm
// tables give it.
constexpr double kEulerFactor = 189800.0;
constexpr double kSqrt3 = 1.7320508075688772;
// Below this slenderness the internal-plate curve turns back; the plate
// is stocky and carries its full stress.
constexpr double kInternalCurvePeak = 0.44;
// A stress ratio below this is no stress: the interaction is linear.
constexpr double kNoStressRatio = 0.0001;

}  // namespace

double EulerStress(double t, double b) { return kEulerFactor * (t / b) * (t / b); }

double KappaInternal(double lambdaBar, double psi) {
  if (lambdaBar <= kInternalCurvePeak) return 1.0;
  return GuardedReduction(lambdaBar, [&] {
    const double cPsi = std::min(1.25, 1.25 - 0.25 * psi);
    const double kappa = (1.0 / lambdaBar - 0.22 / (lambdaBar * lambdaBar)) * cPsi;
    return std::min(1.0, kappa);
  });
}

double KappaOutstand(double lambdaBar, bool iSection) {
  return GuardedReduction(lambdaBar, [&] {
    double kappa = 1.0 / (lambdaBar * lambdaBar + 0.51);
    // 0.7 / lambdaBar lies below the first curve only between 0.7 and about 0.729, so iSection
    // changes the result there alone.
    if (iSection) kappa = std::min(kappa, 0.7 / lambdaBar);
    return kappa < 0.0 ? 1.0 : std::min(1.0, kappa);
  });
}

double KappaTau(double lambdaBar) {
  return GuardedReduction(lambdaBar, [&] {
    const double kappa = 0.84 / lambdaBar;
    return kappa < 0.0 ? 1.0 : std::min(1.0, kappa);
  });
}

double ColumnSlenderness(double fy, double sigmaE) { return std::sqrt(fy / (4.0 * sigmaE)); }

double DinInteraction(double uSigma, double uTau, double kappa, double kappaTau) {
  double e1 = 1.0 + std::pow(kappa, 4);
  // The sixth power of (9) belongs to V = (kappa_x kappa_y)^6, the factor of
  // the sigma_x sigma_y term, which needs a transverse stress.
  double e2 = 1.0 + kappa * kappaTau * kappaTau;
  // With one stress alone the exponent would shrink the utilisation: 0.8 at kappa 1 would count as
  // 0.8² = 0.64 instead of 0.8.
  if (uSigma <= kNoStressRatio || uTau <= kNoStressRatio) e1 = e2 = 1.0;
  auto term = [](double u, double e) { return u > 1.0 ? u : std::pow(u, e); };
  return term(uSigma, e1) + term(uTau, e2);
}

double DinStressUtilisation(double sigma, double tau, double fyd) {
  const double uSigma = std::fabs(sigma) / fyd;
  const double uTau = std::fabs(tau) * kSqrt3 / fyd;
  double u = std::max(uSigma, uTau);
  // uTau already holds sqrt(3), so the hypotenuse is sigma_v / fyd: 0.8 and 0.6 give 1.0, where
  // the larger one alone gives 0.8.
  if (uSigma >= 0.5 && uTau >= 0.5) u = std::max(u, std::hypot(uSigma, uTau));
  return u;
}

double KSigmaShortInternal(double psi, double alpha, double longPlate) {
  if (!(alpha > 0.0 && alpha < 1.0) || psi < -1.0 || psi > 1.0) return longPlate;
  const double square = (alpha + 1.0 / alpha) * (alpha + 1.0 / alpha);
  auto compressed = [&](double p) { return square * 2.1 / (p + 1.1); };  // row 2 (row 1 at psi 1)
  // The two branches meet at alpha = 2/3: 15.87 + 4.21 + 3.82 = 23.9.
  const double bending = alpha < 2.0 / 3.0 ? 15.87 + 1.87 / (alpha * alpha) + 8.6 * alpha * alpha
                                           : 23.9;  // row 3
  if (psi >= 0.0) return compressed(psi);
  // The last term vanishes at psi 0 and -1, so the curve joins rows 2 and 3 without a step. At
  // alpha 0.5 and psi -0.5: 5.97 + 12.75 - 2.5 = 16.2.
  return (1.0 + psi) * compressed(0.0) - psi * bending + 10.0 * psi * (1.0 + psi);  // row 4
}

double ColumnLikeFactor(double lambdaC, double alpha, double kappaP, double chiC) {
  // The lower bound keeps the divisor big - 1 at 1 or more; the upper bound makes rho <= 0 for
  // every alpha from 1 on.
  const double big = std::clamp(lambdaC * lambdaC + 0.5, 2.0, 4.0);
  const double rho = (big - 4.0 * alpha * alpha) / (big - 1.0);
  if (rho <= 0.0) return kappaP;
  return (1.0 - rho * rho) * kappaP + rho * rho * chiC;
}

double PlateSlenderness(double bOverT, double fy, double kSigma) {
  return bOverT / (28.4 * std::sqrt(235.0 / fy) * std::sqrt(kSigma));
}

double RhoInternal(double lambdaP, double psi) {
  // The limit is the larger root of rho = 1, so the curve starts without a step; psi 1 gives
  // 0.673.
  if (lambdaP <= 0.5 + std::sqrt(0.085 - 0.055 * psi)) return 1.0;
  return GuardedReduction(lambdaP, [&] {
    return std::min(1.0, (lambdaP - 0.055 * (3.0 + psi)) / (lambdaP * lambdaP));
  });
}

double RhoOutstand(double lambdaP) {
  // Just past 0.748 the curve still gives about 1.001, which the minimum trims.
  if (lambdaP <= 0.748) return 1.0;
  return GuardedReduction(lambdaP, [&] { return std::min(1.0, (lambdaP - 0.188) / (lambdaP * lambdaP)); });
}

double WebShearEta(double fy) { return fy <= 356.0 ? 1.2 : 1.05; }

WebShear WebShearBuckling(double fy, double gammaM1, double kTau, double tw, double hw) {
  const double fyw = 0.1 * fy;  // kN/cm²
  // The factor 0.1 turns N/mm² into kN/cm². For hw 100, tw 1, kTau 5.34, fy 235 and gammaM1 1:
  // tauCr 10.1, lambdaW 1.16, chiW 0.72, VbRd about 973 kN.
  const double tauCr = kTau * 0.1 * kEulerFactor * (tw / hw) * (tw / hw);
  WebShear r;
  r.lambdaW = 0.76 * std::sqrt(fyw / tauCr);
  r.chiW = Ferrant::redstress::ChiW(r.lambdaW, WebShearEta(fy), false);
  r.VbRd = r.chiW * fyw * hw * tw / (kSqrt3 * gammaM1);
  return r;
}

}  // namespace Ferrant::plate
