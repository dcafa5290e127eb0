// Reduction factors of plate buckling by DIN 18800-3, the reduction factor
// rho of class-4 plates by EN 1993-1-5 4.4 (what the division into effective
// parts takes) and the web's shear buckling by EN 1993-1-5 section 5: the
// formulas, free of the member.
#pragma once

namespace Ferrant::plate {

// sigma_e = pi² E / (12 (1 - nu²)) · (t / b)² in N/mm² for steel.
double EulerStress(double t, double b);

// DIN 18800-3 Table 1: kappa for normal stress of a plate supported on
// both longitudinal edges (internal) or on one (outstand: 1 / (lambdaBar² +
// 0.51); the flanges of I-sections take 0.7 / lambdaBar where that is
// smaller), and kappa_tau = 0.84 / lambdaBar for shear.  lambdaBar =
// sqrt(fy,k / sigma_Pi), for shear sqrt(fy,k / (sqrt(3) tau_Pi)).
double KappaInternal(double lambdaBar, double psi);
double KappaOutstand(double lambdaBar, bool iSection);
double KappaTau(double lambdaBar);

// DIN 18800-3 (9) without a transverse stress (kappa_y = 1): (sigma /
// sigma_P,R,d)^e1 + (tau / tau_P,R,d)^e_tau with e1 = 1 + kappa^4, e_tau = 1
// + kappa kappa_y kappa_tau² (both 1 where either ratio is negligible).  A ratio above 1 fails by itself and is not raised to a
// power: the utilisation stays a measure of the shortfall.
double DinInteraction(double uSigma, double uTau, double kappa, double kappaTau);

// The stress check of a plate that needs no plate check (DIN 18800-1 El.
// 746 to 748): sigma / fyd, tau / (fyd / sqrt(3)) and sigma_v / fyd, the
// last only where sigma and tau both reach half their limit.
double DinStressUtilisation(double sigma, double tau, double fyd);

// DIN 18800-3 Table 1, rows 1 to 4: k_sigma of an internal plate whose
// field is shorter than wide (alpha = a/b < 1) at the stress ratio psi:
// (alpha + 1/alpha)² 2.1 / (psi + 1.1) for 0 <= psi <= 1; at psi = -1
// 15.87 + 1.87/alpha² + 8.6 alpha² below alpha = 2/3, else 23.9; between,
// (1 + psi) k' - psi k'' + 10 psi (1 + psi).  Below psi = -1 and from
// alpha = 1 on, `longPlate` (the long plate's value) stays.
double KSigmaShortInternal(double psi, double alpha, double longPlate);

// DIN 18800-3 El. 602: the reduction factor of a short field of aspect
// ratio alpha between plate and column behaviour, (1 - rho²) kappaP + rho²
// chiC; lambdaC the column slenderness, kappaP the field's own plate factor
// (Table 1), chiC the column's.  It takes the place of kappaP; a long field
// (rho <= 0) keeps kappaP.
double ColumnLikeFactor(double lambdaC, double alpha, double kappaP, double chiC);
// The plate's column slenderness over the field width, of the
// characteristic strength fy (N/mm²).
double ColumnSlenderness(double fy, double sigmaE);

// EN 1993-1-5 4.4(2): the plate slenderness lambdaBar_p = (b/t) / (28.4 eps
// sqrt(k_sigma)) with eps = sqrt(235 / fy) (fy in N/mm²), and rho of an
// internal plate (stress ratio psi) and of an outstand, at most 1.
double PlateSlenderness(double bOverT, double fy, double kSigma);
double RhoInternal(double lambdaP, double psi);
double RhoOutstand(double lambdaP);

// eta of EN 1993-1-5 5.1(2) for the characteristic strength fy (N/mm²), as
// the effective-width checks take it: 1.2 up to 356 N/mm², 1.05 above.  It
// also bounds the shear area of I-sections (EN 1993-1-1 6.2.6(3)).
double WebShearEta(double fy);

// EN 1993-1-5 5.2, 5.3 and Table 5.1 with a non-rigid end post: fy (N/mm²),
// gamma_M1, k_tau and the web's thickness and height (cm).  lambdaW =
// 0.76 sqrt(fyw / tau_cr) with fyw itself (5.3(3)); Vbw,Rd = chi_w fyw hw
// tw / (sqrt 3 gamma_M1) (5.2(1)), chi_w at most eta.
struct WebShear {
  double lambdaW = 0.0;  // relative slenderness
  double chiW = 0.0;     // reduction factor
  double VbRd = 0.0;     // kN
};
WebShear WebShearBuckling(double fy, double gammaM1, double kTau, double tw, double hw);

}  // namespace Ferrant::plate
