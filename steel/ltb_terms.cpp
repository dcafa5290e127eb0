/*
 * Turns section properties and lengths into ideal loads and moments, and relative slendernesses
 * into reduction factors. The c² of IdealMomentC2 enters both LambdaKi and IdealMoment; the
 * slenderness from LambdaKi in turn sets IdealBucklingLoad. The reduction factors return 1 up to
 * their plateau and pass anything above it through GuardedReduction. No state is kept between
 * calls.
 */
#include "ltb_terms.h"

#include <algorithm>
#include <cmath>

#include "reduction_factor.h"

namespace Ferrant::ltb {

namespace {

// N/mm² to kN/cm².
constexpr double kToKnCm2 = 0.1;
// kNcm to kNm.
constexpr double kMomentUnit = 0.01;
// Factors of the ideal-moment term and of the shear-centre term.
constexpr double kC2Factor = 0.039;
constexpr double kZmFactor = 0.093;

constexpr double kEcPlateau = 0.2;
constexpr double kEcLambda0 = 0.4;
constexpr double kEcBeta = 0.75;
constexpr double kDinPlateau = 0.4;
// Depth over width that separates the Eurocode curve letters.
constexpr double kCurveLimit = 2.0;
// DIN 18800-2 El. 309: h / b against 10 / lambdaBar_z.
constexpr double kDinHollowLimit = 10.0;

// 1 / (phi + sqrt(phi² - beta · lambdaBar²)) of the buckling curves.
double ReductionOf(double phi, double betaLambda2) {
  return 1.0 / (phi + std::sqrt(phi * phi - betaLambda2));
}

}  // namespace

double Lambda1(double E, double fy) { return kPi * std::sqrt(E / fy); }

double IdealMomentC2(const SectionTerms& s, double L, double beta0, double betaZ, double teta) {
  // The restraint acts as extra torsion constant, growing with L², so teta = 0 leaves It alone.
  const double itEff = s.It + teta * L * L / kPiSquaredG;
  const double ratio = betaZ / beta0;
  const double lz = betaZ * L;
  return (s.Iw * ratio * ratio + kC2Factor * lz * lz * itEff) / s.Iz;
}

double LambdaKi(const SectionTerms& s, double L, double beta0, double betaZ, double c2) {
  const double ip2 = (s.Iy + s.Iz) / s.A;
  const double iM2 = ip2 + s.zM * s.zM;
  const double iz = std::sqrt(s.Iz / s.A);
  const double ratio = betaZ / beta0;
  const double sum = c2 + iM2;
  const double inner = 1.0 - 4.0 * c2 * (ip2 + kZmFactor * (ratio * ratio - 1.0) * s.zM * s.zM) /
                                 (sum * sum);
  // Needs c2 above 0. With zM = 0 this reduces to max(1, ip2 / c2): c2 = 100 and ip2 = 400 give
  // inner = 0.36 and x = 2.5 · 1.6 = 4.
  const double x = sum / (2.0 * c2) * (1.0 + std::sqrt(inner));
  return betaZ * L / iz * std::sqrt(x);
}

double IdealBucklingLoad(double E, double A, double lambdaKi) {
  return E * kToKnCm2 * kPiSquared * A / (lambdaKi * lambdaKi);
}

double EulerLoadZ(double E, double Iz, double L) { return kPiSquared * E * kToKnCm2 * Iz / (L * L); }

double IdealMoment(double ksi, double N, double zp, double c2) {
  // The sign of zp matters: with c2 = 100, zp = 15 gives 12.5 + 7.5 = 20, but zp = -15 gives 5.
  return ksi * kMomentUnit * N * (std::sqrt(0.25 * zp * zp + c2) + 0.5 * zp);
}

double ChiLTRolled(double lambdaBar, double alpha) {
  if (lambdaBar <= kEcPlateau) return 1.0;
  return GuardedReduction(lambdaBar, [&] {
    const double l2 = lambdaBar * lambdaBar;
    const double phi = 0.5 * (1.0 + alpha * (lambdaBar - kEcLambda0) + kEcBeta * l2);
    // At lambdaBar = 0.4 phi is 0.56 and the curve gives 1 / (0.56 + 0.44) = 1; below that the cap
    // of 1 governs. The 1 / l2 cap can only bite above lambdaBar = 1.
    return std::min({ReductionOf(phi, kEcBeta * l2), 1.0, 1.0 / l2});
  });
}

double ChiLTGeneral(double lambdaBar, double alpha) {
  if (lambdaBar <= kEcPlateau) return 1.0;
  return GuardedReduction(lambdaBar, [&] {
    const double l2 = lambdaBar * lambdaBar;
    const double phi = 0.5 * (1.0 + alpha * (lambdaBar - kEcPlateau) + l2);
    return std::min(ReductionOf(phi, l2), 1.0);
  });
}

double KappaMDin(double lambdaBar, double n) {
  if (lambdaBar <= kDinPlateau) return 1.0;
  return GuardedReduction(lambdaBar, [&] {
    // For n = 2.5 and lambdaBar = 1 this is 0.5^0.4, about 0.76.
    return std::pow(1.0 / (1.0 + std::pow(lambdaBar, 2.0 * n)), 1.0 / n);
  });
}

bool DinHollowNeedsCheck(double h, double b, double lambdaBarZ) {
  // h / b > 10 / lambdaBar_z, without dividing by a slenderness of 0.
  return h * lambdaBarZ > kDinHollowLimit * b;
}

char EcLTCurveOfI(double h, double b, bool welded) {
  // A ratio of exactly 2 still takes the more favourable letter.
  const bool deep = h / b > kCurveLimit;
  if (welded) return deep ? 'd' : 'c';
  return deep ? 'c' : 'b';
}

char EcLTCurveOfExtents(double extentZ, double extentY) {
  return EcLTCurveOfI(extentZ, extentY, true);
}

}  // namespace Ferrant::ltb
