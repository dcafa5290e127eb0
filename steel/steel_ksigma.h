// Plate buckling coefficients of one plate: k_sigma for normal stress from
// its support and its stress ratio psi = sigma2 / sigma1 (sigma1 the larger
// compression, compression negative, so psi = 1 is uniform compression),
// and k_tau for shear from the aspect ratio of the buckling field.
#pragma once

namespace Ferrant {

// Plate supported on both longitudinal edges.  psi above 1 (or NaN) gives 0.
// psiTerm: 6.29 as EN 1993-1-5 Table 4.1 prints it; the narrow build takes 6.25.
double KSigmaInternal(double psi, double psiTerm = 6.29);
// Outstand whose supported edge carries the larger compression; also the
// outstand value every check but the classification takes.
double KSigmaOutstand(double psi);
// Outstand whose free edge carries the larger compression.  psi is taken as
// -3 below -3, where the tabulated expression ends.
double KSigmaOutstandFreeEdge(double psi);
// Shear, aspect ratio alpha = a / b; alpha 0 gives an infinite value (a
// field without length does not buckle).
double KTau(double alpha);

// The coefficients of the norms "AISC" and "CSA", replacing the base value
// kSigma of a plate with `supportedEdges` (1 outstand, anything else
// internal); sigmaA, sigmaE are the edge stresses at the plate's two ends.
double KSigmaAisc(int supportedEdges, double kSigma, double psi, double sigmaA, double sigmaE);

// The stress ratio of two edge stresses as the plate-buckling checks take
// it: max / (min + 0.0001), limited to -3 to 1.  A denominator of zero
// gives the limit its sign points to; a stress that is NaN gives 1.  The
// one ratio of the EC and the DIN plate checks.
double PlateStressRatio(double sigmaA, double sigmaE, double offset = 0.0001);

}  // namespace Ferrant
