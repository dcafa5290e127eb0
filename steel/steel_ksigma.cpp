/*
 * Evaluates plate-buckling expressions branch by branch over the stress ratio psi. CalcKSigma
 * picks the internal or the outstand table by kind, adds the shear coefficient, and for the norms
 * AISC and CSA hands the base value to a second table that may replace it. PlateStressRatio forms
 * a bounded ratio from two edge stresses; CalcKSigma does not call it but takes psi from its
 * caller.
 */
#include "steel_ksigma.h"

#include <algorithm>
#include <cmath>

#include "c1_ferrant.h"
#include "check_input.h"

namespace Ferrant {

namespace {

double FreeEdgeExpression(double psi) { return 0.57 - 0.21 * psi + 0.07 * psi * psi; }

}  // namespace

// The comparisons with 1, 0 and -1 are exact: the tabulated values at those
// points are the ones the tables print, not the neighbouring expressions.
double KSigmaInternal(double psi, double psiTerm) {
  if (psi == 1.0) return 4.0;
  if (psi < 1.0 && psi > 0.0) return 8.2 / (psi + 1.05);
  if (psi == 0.0) return 7.81;
  if (psi < 0.0 && psi > -1.0) return 7.81 - psiTerm * psi + 9.78 * psi * psi;
  if (psi == -1.0) return 23.9;
  if (psi < -1.0) return 5.98 * (1.0 - psi) * (1.0 - psi);
  return 0.0;
}

double KSigmaOutstand(double psi) {
  if (psi == 1.0) return 0.43;
  if (psi < 1.0 && psi > 0.0) return 0.578 / (psi + 0.34);
  if (psi == 0.0) return 1.7;
  if (psi < 0.0 && psi > -1.0) return 1.7 - 5.0 * psi + 17.1 * psi * psi;
  if (psi <= -1.0) return 23.8;
  return 0.0;
}

double KSigmaOutstandFreeEdge(double psi) {
  // The negated test turns NaN away as well. Below -3 the result stays at 0.57 + 0.63 + 0.63 =
  // 1.83.
  if (!(psi <= 1.0)) return 0.0;
  return FreeEdgeExpression(std::max(psi, -3.0));
}

double KTau(double alpha) {
  // Both expressions give 9.34 at alpha = 1, so the switch makes no jump.
  if (alpha >= 1.0) return 5.34 + 4.0 / (alpha * alpha);
  return 4.0 + 5.34 / (alpha * alpha);
}

double KSigmaAisc(int supportedEdges, double kSigma, double psi, double sigmaA, double sigmaE) {
  if (supportedEdges == 1) {
    const bool startMoreStressed = std::fabs(sigmaA) > std::fabs(sigmaE);
    if (psi > 0.0) return startMoreStressed ? 0.578 / (psi + 0.34) : FreeEdgeExpression(psi);
    if (psi == 0.0) return startMoreStressed ? 1.7 : 0.57;
    if (psi >= -1.0) return sigmaE < 0.0 ? 1.7 - 5.0 * psi + 17.1 * psi * psi : FreeEdgeExpression(psi);
    // Below -1, and for NaN, the base value stands.
    return kSigma;
  }
  if (psi == 1.0) return 4.0;
  if (psi == 0.0) return 7.81;
  if (psi == -1.0) return 23.9;
  // psi = 0.5 gives m = 0.5 and 4 + 0.25 + 1 = 5.25.
  const double m = 1.0 - psi;
  return 4.0 + 2.0 * m * m * m + 2.0 * m;
}

double PlateStressRatio(double sigmaA, double sigmaE, double offset) {
  constexpr double kLowest = -3.0, kHighest = 1.0;
  const double larger = std::max(sigmaA, sigmaE);
  // Compression is negative, so min finds the most compressed edge: -10 and 5 give 5 / -9.9999,
  // about -0.5, while -10 and -10 come out just above 1 and are clamped.
  const double denominator = std::min(sigmaA, sigmaE) + offset;
  if (denominator == 0.0) {
    // Negligible compression: tension at the other edge dominates.
    if (larger > 0.0) return kLowest;
    return larger < 0.0 ? kHighest : 0.0;
  }
  const double ratio = larger / denominator;
  // A stress that is no number: uniform compression, the least k_sigma.
  if (std::isnan(ratio)) return kHighest;
  return std::clamp(ratio, kLowest, kHighest);
}

}  // namespace Ferrant

int C1Ferrant::CalcKSigma(int kind, int /*i*/, const std::string& norm, double* kSigma,
                          double* kTau, double psi, double alpha, double sigmaA,
                          double sigmaE) const {
  Ferrant::CheckPointer(kSigma, "CalcKSigma");
  Ferrant::CheckPointer(kTau, "CalcKSigma");
  // This has to precede the tables: with the trait set, psi = -2 gives an internal plate 23.9
  // instead of 5.98 · 9 = 53.82.
  if (traits_.kSigmaPsiFromMinusOne) psi = std::max(psi, -1.0);
  *kSigma = kind == 2 ? Ferrant::KSigmaInternal(psi, traits_.kSigmaPsiTerm)
                      : Ferrant::KSigmaOutstand(psi);
  *kTau = Ferrant::KTau(alpha);
  if (traits_.aiscRules && (norm == "AISC" || norm == "CSA")) {
    *kSigma = Ferrant::KSigmaAisc(kind, *kSigma, psi, sigmaA, sigmaE);
  }
  return 1;
}
