/*
 * Picks a flexural buckling curve letter from the norm, the section's proportions and the steel,
 * turns a letter into an imperfection factor, and that factor with a slenderness into chi. The
 * free functions hold the rules and keep no state; the member's methods at the end feed them from
 * the prepared section. A letter set by the caller overrides the automatic choice. CalcChi joins
 * the last two steps and refuses NaN before they run.
 */
#include "buckling_curves.h"

#include <algorithm>
#include <cmath>

#include "c1_ferrant.h"
#include "ferrant_errno.h"
#include "reduction_factor.h"

namespace Ferrant {

namespace {

constexpr int kRhs = 109;
constexpr int kAngle = 135;
constexpr int kRolledI = 138;

// Letters for y and z.
struct CurvePair {
  char y, z;
};

// Rolled I-sections under "DIN": flange thickness limits 4 and 8 cm.
CurvePair DinRolledI(double hb, double t) {
  // The ratio h/b counts only for flanges up to 4 cm: h/b = 1.5 gives a and b at t = 3, but b and
  // c at t = 5, the same as a stocky section.
  if (hb > 1.2 && t <= 4.0) return {'a', 'b'};
  if (t <= 8.0) return {'b', 'c'};
  return {'d', 'd'};
}

// Rolled I-sections under "EC": flange thickness limits 4 and 10 cm; the
// second column serves steels of 460 N/mm² and more.
CurvePair EcRolledI(double hb, double t, bool highStrength) {
  if (hb > 1.2) {
    if (t <= 4.0) return highStrength ? CurvePair{'a', 'a'} : CurvePair{'a', 'b'};
    if (t <= 10.0) return highStrength ? CurvePair{'a', 'a'} : CurvePair{'b', 'c'};
    return {'d', 'd'};
  }
  if (t <= 10.0) return highStrength ? CurvePair{'a', 'a'} : CurvePair{'b', 'c'};
  return highStrength ? CurvePair{'c', 'c'} : CurvePair{'d', 'd'};
}

// Welded I-sections, EN 1993-1-1 Table 6.2 and DIN 18800-2 Table 5 alike:
// flanges up to 4 cm thick b and c, thicker c and d.
CurvePair WeldedI(double t) { return t <= 4.0 ? CurvePair{'b', 'c'} : CurvePair{'c', 'd'}; }

// Every other section: one letter for both axes.
char EcOther(int profileType, bool highStrength) {
  if (profileType == kRhs) return highStrength ? 'a' : 'b';
  if (profileType == kAngle) return 'b';
  return 'c';
}

char Pick(const CurvePair& p, char axis) { return axis == 'y' ? p.y : p.z; }

}  // namespace

char AutomaticBucklingCurve(const std::string& norm, const CurveSection& s, char axis, double fy) {
  if (axis == 'Y') axis = 'y';
  if (axis == 'Z') axis = 'z';
  const bool din = norm == "DIN", ec = norm == "EC";
  if (!din && !ec) return 'd';
  const double h = s.d1 + s.t1 + s.t2;
  const double b = std::max(s.b1, s.b2);
  const double t = std::max(s.t1, s.t2);
  // A section without flange width counts as slender (h/b above 1.2) instead of dividing by zero.
  const double hb = b > 0.001 ? h / b : 9999.0;
  // Negated, so that a strength of 0.001 or less, or NaN, takes the high-strength column as well.
  const bool highStrength = !(fy > 0.001 && fy < 459.9);
  if (s.profileType == kRolledI) {
    if (axis != 'y' && axis != 'z') return 'd';
    if (s.welded) return Pick(WeldedI(t), axis);
    return Pick(din ? DinRolledI(hb, t) : EcRolledI(hb, t, highStrength), axis);
  }
  if (din) return s.profileType == kRhs ? 'b' : 'c';
  return EcOther(s.profileType, highStrength);
}

double ImperfectionFactor(char curve) {
  switch (curve) {
    case 'a': return 0.21;
    case 'b': return 0.34;
    case 'c': return 0.49;
    case 'd': return 0.76;
    default: return 0.0;
  }
}

double ReductionFactor(double alpha, double lambdaBar) {
  // The formula below also gives 1 at 0.2 (phi 0.52, root 0.48), so chi has no jump here. NaN
  // fails this comparison and goes on to the guarded part.
  if (lambdaBar <= 0.2) return 1.0;
  return GuardedReduction(lambdaBar, [&] {
    alpha = std::max(alpha, 0.0);
    // For alpha = 0.34 and lambdaBar = 1.0: phi = 0.5 (1 + 0.272 + 1) = 1.136, root = 0.539, chi =
    // 1 / 1.675 = 0.597.
    const double phi = 0.5 * (1.0 + alpha * (lambdaBar - 0.2) + lambdaBar * lambdaBar);
    // With alpha 0 the difference is exactly zero at lambdaBar = 1; the floor keeps rounding from
    // putting a negative number under the root.
    const double root = std::sqrt(std::max(phi * phi - lambdaBar * lambdaBar, 0.0));
    return std::min(1.0, 1.0 / (phi + root));
  });
}

}  // namespace Ferrant

char C1Ferrant::GetBucklingCurve(char axis, double fy) const {
  if (axis == 'Y') axis = 'y';
  if (axis == 'Z') axis = 'z';
  // A blank marks a curve the caller has not set.
  if (axis == 'y' && curveY_ > ' ') return curveY_;
  if (axis == 'z' && curveZ_ > ' ') return curveZ_;
  const Ferrant::CurveSection section{profileType_, shape_.d1, shape_.b1, shape_.t1,
                                      shape_.b2,    shape_.t2, IsWelded()};
  return Ferrant::AutomaticBucklingCurve(norm_, section, axis, fy);
}

bool C1Ferrant::IsWelded() const {
  const bool iSection = IsISection();
  // Without standard-shape values the radius r says nothing, so the section is not taken as
  // welded; a single rounded corner of any element rules it out too.
  if (!hasShape_ || !iSection || shape_.r > 0.0) return false;
  return std::ranges::none_of(jqxElements_, [](const JqxElementValues& e) {
    return std::max({e.r1, e.r2, e.r3, e.r4}) > 0.0;
  });
}

double C1Ferrant::GetAlpha(char curve) const {
  // Under these norms the letter has no influence, and CalcChi adds dAlpha to 1.0.
  if (traits_.aiscRules && (norm_ == "AISC" || norm_ == "CSA")) return 1.0;
  return Ferrant::ImperfectionFactor(curve);
}

double C1Ferrant::CalcChi(char curve, double lambdaBar, double dAlpha) const {
  if (std::isnan(lambdaBar) || std::isnan(dAlpha)) Ferrant::ThrowErrNo(Ferrant::kIllegalParameter, "CalcChi");
  return Ferrant::ReductionFactor(GetAlpha(curve) + dAlpha, lambdaBar);
}
