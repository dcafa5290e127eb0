/*
 * Computes critical stresses and load factors of plain and stiffened plates, the reduction factors
 * that follow from slenderness, and the checks that combine them. The functions share constants
 * but no state, so they can be called in any order. CriticalFactor yields the per-stress factors
 * that FieldCriticalFactor merges into one for the whole field. The stiffened plate has two
 * routes: closed formulas for one stiffener between two panels, and an energy method for any
 * number of them, built on the eigenvalue solver. Input without a usable result is answered by a
 * neutral value, by infinity or, in KSigmaZ, by ThrowErrNo.
 */
#include "reduced_stress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "ferrant_errno.h"
#include "reduction_factor.h"

namespace Ferrant::redstress {

namespace {

// pi² · 21000 / (12 (1 - 0.3²)) kN/cm², the Euler stress of a plate strip.
constexpr double kEulerFactor = 18980.0;
constexpr double kPi2 = std::numbers::pi * std::numbers::pi;
constexpr double kPoisson2 = 0.09;

// k_sigma,z: columns a/b, rows c/a.
constexpr std::array<double, 10> kAspect{0.5, 1.0, 2.0, 3.0, 4.0, 6.0, 8.0, 10.0, 20.0, 30.0};
constexpr std::array<double, 6> kSpread{0.0, 0.1, 0.2, 0.4, 0.6, 1.0};
constexpr double kKSigmaZ[6][10] = {
    {12.5, 3.23, 1.17, 0.73, 0.52, 0.34, 0.25, 0.2, 0.1, 0.01},
    {13.0, 3.27, 1.21, 0.79, 0.59, 0.47, 0.4, 0.35, 0.24, 0.19},
    {13.5, 3.35, 1.27, 0.86, 0.68, 0.6, 0.54, 0.51, 0.42, 0.37},
    {15.0, 3.67, 1.45, 1.06, 0.91, 0.84, 0.8, 0.77, 0.7, 0.67},
    {17.0, 4.22, 1.72, 1.33, 1.19, 1.12, 1.09, 1.06, 1.0, 0.98},
    {21.0, 6.08, 2.55, 2.03, 1.93, 1.81, 1.77, 1.72, 1.68, 1.65},
};
// Also keeps the divisors of a / b and c / a away from zero.
constexpr double kLeastKSigmaZInput = 0.01;

// The interval of `axis` that holds x: lower index and weight of the upper
// one; beyond the ends the end value alone.  false when none holds x (NaN).
template <std::size_t N>
bool Interval(const std::array<double, N>& axis, double x, std::size_t& lower, double& weight) {
  if (x <= axis.front()) {
    lower = 0, weight = 0.0;
    return true;
  }
  // The last index has no upper neighbour: the weight is 0, and the caller must clamp lower + 1
  // before it reads the table.
  if (x >= axis.back()) {
    lower = N - 1, weight = 0.0;
    return true;
  }
  for (std::size_t k = 0; k + 1 < N; ++k) {
    if (axis[k] <= x && x < axis[k + 1]) {
      lower = k;
      weight = (x - axis[k]) / (axis[k + 1] - axis[k]);
      return true;
    }
  }
  return false;
}

}  // namespace

// In kN/cm², a tenth of the number plate::EulerStress gives in N/mm²: t/b = 0.01 yields 1.898 here
// and 18.98 there.
double EulerStress(double t, double b) { return kEulerFactor * (t / b) * (t / b); }

PatchLoading PatchLoadingOfWeb(double hw, double tw, double tf, double bf, double a, double ss,
                               double E, double fy) {
  PatchLoading p;
  p.kF = 6.0 + 2.0 * (hw / a) * (hw / a);
  p.Fcr = 0.9 * p.kF * (0.1 * E) * tw * tw * tw / hw;
  const double m1 = bf / tw;  // (6.8) with fyf = fyw
  double m2 = 0.02 * (hw / tf) * (hw / tf);
  // (6.9): m2 only counts for lambdaF above 0.5.
  for (int pass = 0; pass < 2; ++pass) {
    // With hw 100, tw 1, tf 2, bf 20, a 200, ss 10, fy 235 and E 210000: m1 = 20, m2 = 50, ly =
    // 47.5, lambdaF = 0.95, so m2 stays and Leff is about 24.9.
    p.ly = std::min(a, ss + 2.0 * tf * (1.0 + std::sqrt(m1 + m2)));
    p.Fy = p.ly * tw * 0.1 * fy;
    p.lambdaF = std::sqrt(p.Fy / p.Fcr);
    // Fcr does not depend on ly, and dropping m2 can only shorten ly. The second pass therefore
    // keeps lambdaF below 0.5, and the two passes cannot contradict each other.
    if (!(p.lambdaF < 0.5 && m2 > 0.0)) break;
    m2 = 0.0;
  }
  p.chiF = GuardedReduction(p.lambdaF, [&] { return std::min(0.5 / p.lambdaF, 1.0); });
  p.Leff = p.chiF * p.ly;
  return p;
}

// Web slenderness over its limit, so a value above 1 exceeds it. E and fy need the same unit. No
// compression flange area gives 0, which also avoids the division by zero.
double FlangeInducedRatio(double hw, double tw, double Afc, double k, double E, double fy) {
  if (!(Afc > 0.0)) return 0.0;
  return (hw / tw) / (k * E / fy * std::sqrt(hw * tw / Afc));
}

double RhoAnnexB(double lambdaP, double alphaP, double lambdaP0) {
  // On the plateau phi² - lambdaP may turn negative: the plate is stocky.
  if (lambdaP <= lambdaP0) return 1.0;
  return GuardedReduction(lambdaP, [&] {
    // For alphaP >= 0, phi is at least (1 + lambdaP) / 2 here, so phi² - lambdaP is at least ((1 -
    // lambdaP) / 2)² and the root stays real. With alphaP 0.34, lambdaP0 0.8 and lambdaP 1.2: phi
    // = 1.168, rho = 0.636.
    const double phi = 0.5 * (1.0 + alphaP * (lambdaP - lambdaP0) + lambdaP);
    return std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - lambdaP)));
  });
}

double CriticalFactor(double critical, double acting) {
  // An absent stress gets a large finite factor, so its reciprocal in FieldCriticalFactor all but
  // vanishes. The sign of the stress is dropped.
  return acting == 0.0 ? 999999.0 : std::fabs(critical / acting);
}

double FieldCriticalFactor(double alphaX, double alphaZ, double alphaTau) {
  const double A = 0.5 / alphaX + 0.5 / alphaZ;
  // With one stress acting this returns that stress's own factor. alphaX 2 and alphaTau 3, without
  // alphaZ: A = 0.25, the root 0.417, the result 1.5.
  return 1.0 / (A + std::sqrt(A * A + 1.0 / (alphaTau * alphaTau)));
}

double InteractionRatio(double etaX, double etaZ, double etaTau, double etaXAtZ, double rhoX,
                        double rhoZ) {
  // The mixed term relieves the sum when both stresses are positive, and V shrinks that relief.
  // For etaX = etaXAtZ = 0.8, etaZ 0.5 and V 0.72 the ratio is 0.776, against 0.7 with V = 1. With
  // opposite signs the term adds to the sum in full.
  const double V = etaXAtZ > 0.0 && etaZ > 0.0 ? rhoX * rhoZ : 1.0;
  const double sum = etaX * etaX + etaZ * etaZ - V * etaXAtZ * etaZ + etaTau * etaTau;
  // etaXAtZ may differ from etaX; where V times it exceeds twice etaX, the sum can fall below
  // zero.
  return std::sqrt(std::max(0.0, sum));
}

double ColumnLikeInterpolation(double rho, double chiC, double xi) {
  if (!(xi > 0.0 && xi < 1.0)) return rho;
  // The weight xi (2 - xi) levels off at xi = 1, so the curve runs into rho without a kink. At xi
  // 0.5 it is 0.75: rho 0.8 and chiC 0.4 give 0.7.
  return (rho - chiC) * xi * (2.0 - xi) + chiC;
}

// Not interchangeable with plate::WebShearEta: fy 420 gives 1.2 here and 1.05 there.
double ShearEta(double fy) { return fy <= 460.0 ? 1.2 : 1.0; }

double ChiW(double lambdaW, double eta, bool rigidEndPost) {
  // At 0.83 / eta the curve 0.83 / lambdaW equals eta, so there is no step; for eta 1.2 that is
  // 0.692.
  if (lambdaW < 0.83 / eta) return eta;
  return GuardedReduction(lambdaW, [&] {
    if (rigidEndPost && lambdaW >= 1.08) return 1.37 / (0.7 + lambdaW);
    return 0.83 / lambdaW;
  });
}

double StiffenerWaveLength(double Isl, double t, double b1, double b2) {
  return 4.33 * std::pow(Isl * b1 * b1 * b2 * b2 / (t * t * t * (b1 + b2)), 0.25);
}

double StiffenerCriticalStress(double Isl, double Asl, double t, double b1, double b2, double a,
                               double Ek) {
  const double b = b1 + b2;
  const double t3 = t * t * t;
  // The wave length is where (A.6) has its minimum over a, and (A.5) is that minimum up to
  // rounding. A longer plate buckles in waves of this length, so a drops out. b1 and b2 must not
  // be zero.
  if (a >= StiffenerWaveLength(Isl, t, b1, b2)) {
    return 1.05 * Ek * std::sqrt(Isl * t3 * b) / (Asl * b1 * b2);  // (A.5)
  }
  return kPi2 * Ek * Isl / (Asl * a * a) +
         Ek * t3 * b * a * a / (4.0 * kPi2 * (1.0 - kPoisson2) * Asl * b1 * b1 * b2 * b2);  // (A.6)
}

namespace {

// The sine terms across the plate and the half-waves along it of the
// Rayleigh quotient.
constexpr int kAcrossTerms = 12;
constexpr int kJacobiSweeps = 50;
// Every m up to this; beyond it the half-wave lengths of a long plate's
// buckles, 0.25 b to 1.5 b, in kLongPlateSteps steps.
constexpr int kEveryHalfWave = 12;
constexpr int kLongPlateSteps = 16;

// The largest eigenvalue of the symmetric matrix c (n x n, destroyed) and
// its unit eigenvector, by cyclic Jacobi rotations.
double LargestEigen(std::vector<double>& c, int n, std::vector<double>& vector) {
  std::vector<double> v(std::size_t(n * n), 0.0);
  for (int i = 0; i < n; ++i) v[std::size_t(i * n + i)] = 1.0;
  auto at = [&](std::vector<double>& m, int i, int j) -> double& { return m[std::size_t(i * n + j)]; };
  for (int sweep = 0; sweep < kJacobiSweeps; ++sweep) {
    double off = 0.0, diag = 0.0;
    for (int i = 0; i < n; ++i) {
      diag += at(c, i, i) * at(c, i, i);
      for (int j = i + 1; j < n; ++j) off += at(c, i, j) * at(c, i, j);
    }
    // Relative to the diagonal, so the scale of the matrix does not matter. A zero matrix stops
    // here and returns 0.
    if (off <= 1e-24 * diag) break;
    for (int p = 0; p < n; ++p) {
      for (int q = p + 1; q < n; ++q) {
        const double apq = at(c, p, q);
        if (apq == 0.0) continue;
        const double theta = (at(c, q, q) - at(c, p, p)) / (2.0 * apq);
        // The smaller root of tn² + 2 theta tn - 1 = 0, which keeps the rotation within 45 degrees
        // and brings c(p, q) to zero. Equal diagonal entries give tn = 1: {2, 1; 1, 2} turns into
        // the diagonal 1, 3.
        const double tn = (theta >= 0.0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
        const double cs = 1.0 / std::sqrt(tn * tn + 1.0), sn = tn * cs;
        for (int k = 0; k < n; ++k) {
          const double ckp = at(c, k, p), ckq = at(c, k, q);
          at(c, k, p) = cs * ckp - sn * ckq;
          at(c, k, q) = sn * ckp + cs * ckq;
        }
        for (int k = 0; k < n; ++k) {
          const double cpk = at(c, p, k), cqk = at(c, q, k);
          at(c, p, k) = cs * cpk - sn * cqk;
          at(c, q, k) = sn * cpk + cs * cqk;
        }
        // v gathers the rotations, so its column k ends as the eigenvector of diagonal entry k.
        for (int k = 0; k < n; ++k) {
          const double vkp = at(v, k, p), vkq = at(v, k, q);
          at(v, k, p) = cs * vkp - sn * vkq;
          at(v, k, q) = sn * vkp + cs * vkq;
        }
      }
    }
  }
  int best = 0;
  for (int i = 1; i < n; ++i) {
    if (at(c, i, i) > at(c, best, best)) best = i;
  }
  vector.assign(std::size_t(n), 0.0);
  for (int k = 0; k < n; ++k) vector[std::size_t(k)] = at(v, k, best);
  return at(c, best, best);
}

}  // namespace

// Finds the plain plate's buckling shape for each half-wave number, then puts the stiffeners into
// the energy quotient of that same shape; the least quotient is the critical stress at the edge y
// = 0. Stiffeners do not alter the shape. Invalid dimensions return infinity.
double StiffenedPlateRayleighStress(double a, double b, double t, double psi, double Ek,
                                    const std::vector<PlateStiffener>& stiffeners) {
  double least = INFINITY;
  if (!(a > 0.0 && b > 0.0 && t > 0.0 && Ek > 0.0) || !std::isfinite(psi)) return least;
  constexpr int N = kAcrossTerms;
  const double D = Ek * t * t * t / (12.0 * (1.0 - kPoisson2));
  const double pi = std::numbers::pi;
  // The half-waves along the plate: a plain plate buckles in half-waves
  // of 0.25 b (psi -3) to b (psi 1) long.
  std::vector<int> halfWaves;
  for (int m = 1; m <= kEveryHalfWave && m <= 1.5 * a / b + 2.0; ++m) halfWaves.push_back(m);
  for (int k = 0; k <= kLongPlateSteps; ++k) {
    // The length grows from 0.25 b by equal ratios to 1.5 b. For a / b = 20 that runs from m = 80
    // down to 13; rounding can repeat a number, hence the search.
    const double m = std::round(a / (0.25 * b * std::pow(6.0, double(k) / kLongPlateSteps)));
    if (m > kEveryHalfWave && m < 1e6 && std::ranges::find(halfWaves, int(m)) == halfWaves.end()) {
      halfWaves.push_back(int(m));
    }
  }
  std::vector<double> K(N), c(std::size_t(N * N)), vec;
  for (int m : halfWaves) {
    const double km = m * pi / a;
    // Plate bending (diagonal) and the work of sigma(y) on the sine terms:
    // integral of sigma(y) sin(n pi y/b) sin(k pi y/b) over the width.
    for (int n = 1; n <= N; ++n) {
      const double r = (m / a) * (m / a) + (n / b) * (n / b);
      K[std::size_t(n - 1)] = D * a * b / 4.0 * pi * pi * pi * pi * r * r;
    }
    for (int n = 1; n <= N; ++n) {
      for (int k = 1; k <= N; ++k) {
        double integral = 0.0;
        if (n == k) {
          // Terms of equal parity do not couple, as the linear part of the stress cancels about
          // mid-width. At psi 1 only the diagonal is left.
          integral = b * (1.0 + psi) / 4.0;
        } else if ((n - k) % 2 != 0) {
          integral = (1.0 - psi) * b / (pi * pi) *
                     (1.0 / double((n - k) * (n - k)) - 1.0 / double((n + k) * (n + k)));
        }
        const double g = km * km * a / 2.0 * t * integral;
        // Dividing by the roots of both stiffnesses makes this an ordinary symmetric eigenvalue
        // problem, whose largest value is the inverse of the plain plate's critical stress.
        // LargestEigen destroys c, so each m must fill it completely.
        c[std::size_t((n - 1) * N + k - 1)] = g / std::sqrt(K[std::size_t(n - 1)] * K[std::size_t(k - 1)]);
      }
    }
    const double mu = LargestEigen(c, N, vec);
    if (!(mu > 0.0)) continue;
    // The shape's amplitudes: sum K A² = 1 and its work at sigma_c = 1 is mu.
    double energy = 1.0, work = mu;
    for (const PlateStiffener& s : stiffeners) {
      double w = 0.0;
      for (int n = 1; n <= N; ++n) w += vec[std::size_t(n - 1)] / std::sqrt(K[std::size_t(n - 1)]) * std::sin(n * pi * s.y / b);
      // The stress is 1 at y = 0 and psi at y = b. A stiffener in the tension zone does negative
      // work and so raises the critical stress.
      const double sigma = 1.0 - (1.0 - psi) * s.y / b;
      energy += s.EI * km * km * km * km * a / 2.0 * w * w;
      work += s.area * sigma * km * km * a / 2.0 * w * w;
    }
    if (work > 0.0) least = std::min(least, energy / work);
  }
  return least;
}

double StiffenedShearCoefficient(double a, double b, double t, double sumIsl,
                                 const std::vector<double>& subPanels) {
  const double alpha = a / b;
  const double relative = (sumIsl / 3.0) / (t * t * t * b);
  double kTau = 0.0;
  if (alpha < 3.0) {
    kTau = 4.1 + (6.3 + 0.18 * relative) / (alpha * alpha) + 2.2 * std::cbrt(relative);  // (A.6)
  } else {
    // The second value equals 2.1 times the cube root of `relative`, a floor that does not fall
    // with alpha. At alpha 3 and relative 16 the first governs, 8.0 against 5.3.
    const double kTauSl = std::max(9.0 / (alpha * alpha) * std::pow(relative, 0.75),
                                   2.1 / t * std::cbrt(sumIsl / 3.0 / b));  // (A.5)
    kTau = kTauSl + (alpha >= 1.0 ? 5.34 + 4.0 / (alpha * alpha) : 4.0 + 5.34 / (alpha * alpha));
  }
  for (double W : subPanels) {
    const double r = (W / a) * (W / a);
    kTau = std::min(kTau, a >= W ? 5.34 + 4.0 * r : 4.0 + 5.34 * r);
  }
  return kTau;
}

double KSigmaZ(double a, double b, double c) {
  constexpr const char* kNames[] = {"Calc_PB_Calc_kSigmaZ (Parameter a)",
                                    "Calc_PB_Calc_kSigmaZ (Parameter b)",
                                    "Calc_PB_Calc_kSigmaZ (Parameter c)"};
  const double given[] = {a, b, c};
  for (int k = 0; k < 3; ++k) {
    // Negated so that NaN is rejected too.
    if (!(given[k] >= kLeastKSigmaZInput)) ThrowErrNo(kIllegalParameter, kNames[k]);
  }
  std::size_t col = 0, row = 0;
  double wx = 0.0, wy = 0.0;
  if (!Interval(kAspect, a / b, col, wx) || !Interval(kSpread, c / a, row, wy)) {
    ThrowErrNo(kOtherError, "Calc_PB_Calc_kSigmaZ (value not found)");
  }
  const std::size_t col1 = std::min(col + 1, kAspect.size() - 1);
  const std::size_t row1 = std::min(row + 1, kSpread.size() - 1);
  const double low = kKSigmaZ[row][col] + wx * (kKSigmaZ[row][col1] - kKSigmaZ[row][col]);
  const double high = kKSigmaZ[row1][col] + wx * (kKSigmaZ[row1][col1] - kKSigmaZ[row1][col]);
  // For a 150, b 100, c 45: a/b = 1.5 and c/a = 0.3 lie midway between their grid values, so low =
  // 2.31, high = 2.56 and the result is 2.435.
  return low + wy * (high - low);
}

}  // namespace Ferrant::redstress
