// Width-to-thickness classification of the plate elements: c/t, the limits
// of classes 1 to 3 by norm for the stress distribution across the plate,
// and the class.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "c1_ferrant.h"
#include "check_input.h"
#include "plate_buckling_din.h"
#include "steel_ksigma.h"

using Ferrant::ThrowErrNo;

namespace {

// A limit that does not apply.
constexpr double kNoLimit = 999999.0;
// Stresses within this of zero count as zero.
constexpr double kStressMargin = 0.001;

enum Limit { kLimit1, kLimit2, kLimit3, kLimit4 };
// The least compressed share the plastic limits take: a plate that the
// distribution leaves all but wholly in tension meets any plastic limit.
constexpr double kSmallestShare = 0.01;

bool IsOutstand(const FRT_ElementLagerung& e) { return e.nConnected == 1; }

// The plate's own (membrane) stress at one edge of its width: the mean of
// its two faces, or the mid fibre where the faces carry none (a caller's
// single fibre, the plate buckling check's field stresses).
double MembraneStress(const double* fibres) {
  if (fibres[0] != 0.0 || fibres[2] != 0.0) return 0.5 * (fibres[0] + fibres[2]);
  return fibres[1];
}

int ClassOf(double ct, const double limits[4]) {
  if (ct <= limits[kLimit1]) return 1;
  if (ct <= limits[kLimit2]) return 2;
  if (ct <= limits[kLimit3] || ct <= limits[kLimit4]) return 3;
  return 4;
}

// Share alpha of the plate in compression for the plastic limits (classes
// 1 and 2; EN 1993-1-1 Table 5.2, DIN 18800-1 Tables 15 and 18): the whole
// plate unless one edge is in tension beyond the margin; else its share in
// the plastic stress distribution of the section under the check's forces,
// plastic, where that is at hand.  Without it an outstand counts as wholly
// compressed (a channel's flange under Mz with its tips compressed is), an
// internal plate with a compressive normal force N (kN) takes the share the
// force needs when this plate alone carried it, and one half otherwise.
double CompressedShare(double N, double fyd, double t, double c, double sMax, bool outstand,
                       std::optional<double> plastic) {
  if (sMax <= kStressMargin) return 1.0;
  if (plastic) return std::clamp(*plastic, kSmallestShare, 1.0);
  if (outstand) return 1.0;
  if (N < 0.0) return std::min(1.0, 0.5 * (1.0 - N / (0.1 * fyd * t * c)));
  return 0.5;
}

// DIN grenz(b/t) of the elastic method for the stress ratio psi, k scaling
// it for the actual stress (DIN 18800-1 Tables 12 and 13).
double DinElasticLimit(bool outstand, bool freeEdge, double psi, double k) {
  auto root = [](double x) { return std::sqrt(x); };
  const double freeEdgeCoefficient = 0.57 - 0.21 * psi + 0.07 * psi * psi;
  if (std::fabs(psi - 1.0) < kStressMargin) return (outstand ? 12.9 : 37.8) * k;
  if (std::fabs(psi) < kStressMargin) return (outstand ? (freeEdge ? 14.9 : 25.7) : 75.8) * k;
  if (psi > 0.0) {
    if (!outstand) return 27.1 * k * root(8.2 / (psi + 1.05)) * (1.0 - 0.278 * psi - 0.025 * psi * psi);
    return 19.7 * k * root(freeEdge ? freeEdgeCoefficient : 0.578 / (psi + 0.34));
  }
  if (psi > -1.0) {
    if (!outstand) return 27.1 * k * root(7.81 - 6.29 * psi + 9.78 * psi * psi);
    return 19.7 * k * root(freeEdge ? freeEdgeCoefficient : 1.7 - 5.0 * psi + 17.1 * psi * psi);
  }
  return (outstand ? (freeEdge ? 18.2 : 96.1) : 133.0) * k;
}

}  // namespace

bool C1Ferrant::FreeEdgeMoreCompressed(int i, double sa, double sb) const {
  const FRT_ElementLagerung& e = Element(i);
  if (e.nConnected != 1) return false;
  if (!e.ba) return sb > sa && sa < -kStressMargin;
  return sa > sb && sb < -kStressMargin;
}

// An outstand is supported at its start when ba is set, else at its end.
bool C1Ferrant::PlasticTipCompressed(int i, const Ferrant::PlasticShare& share) const {
  return Element(i).ba ? share.edges.end : share.edges.start;
}

double C1Ferrant::ShearLimit(double fyd) const {
  if (norm_ != "EC") return kNoLimit;
  // Members over the caller's profile take any factors; a ratio that is not
  // positive would make every web stocky enough never to buckle in shear.
  const double ratio = Gamma1() / Gamma0();
  if (!(std::isfinite(ratio) && ratio > 0.0)) ThrowErrNo(Ferrant::kIllegalGamma, "SetMaxct");
  const double eta = Ferrant::plate::WebShearEta(Gamma0() * fyd);
  return 72.0 * std::sqrt(235.0 / fyd) / (eta * ratio);
}

int C1Ferrant::SetMaxct(int i, const double* start, const double* end,
                        Ferrant::ElasticResultRef res, double N, double fyd,
                        std::optional<Ferrant::PlasticShare> share) const {
  return Ferrant::RaiseUnder(traits_, "SetMaxct", [&] {
    if (thickWalled_) return 0;
    const FRT_ElementLagerung& e = Element(i);
    double limits[4] = {kNoLimit, kNoLimit, kNoLimit, kNoLimit};
    // Only a plate in compression can buckle locally: one whose own stress
    // is zero or tension along its whole width limits nothing (EN 1993-1-1
    // Table 5.2 and DIN 18800-1 Tables 12 to 15 rate each plate from its own
    // stresses), though its faces may be compressed (a web on the neutral
    // axis of Mz).  Its faces rate a compressed plate.
    const bool ownCompression =
        std::min(MembraneStress(start), MembraneStress(end)) < -kStressMargin;
    bool compressed = false;
    for (int fibre = 0; fibre < 3 && ownCompression; ++fibre) {
      const double sMin = std::min(start[fibre], end[fibre]);
      const double sMax = std::max(start[fibre], end[fibre]);
      if (!(sMin < -kStressMargin)) continue;
      compressed = true;
      double fibreLimits[4];
      CalcGrenzct(i, FreeEdgeMoreCompressed(i, start[fibre], end[fibre]), &fibreLimits[0],
                  &fibreLimits[1], &fibreLimits[2], &fibreLimits[3], N, fyd, sMin, sMax, share);
      for (int k = 0; k < 4; ++k) limits[k] = std::min(limits[k], fibreLimits[k]);
    }
    // A face in compression without compression of the plate's own: the
    // plate lies along the neutral axis, which cuts its thickness (a web
    // under Mz).  The plastic distribution, which rates a plate by its more
    // compressed face, moves the axis off it only by a normal force: a
    // tensile one leaves the plate in tension as well.
    const bool alongTheAxis =
        !ownCompression && std::min({start[0], start[2], end[0], end[2]}) < -kStressMargin;
    const bool plasticOnly = !compressed && !alongTheAxis && share && share->alpha > 0.0;
    if (plasticOnly) PlasticOnlyLimits(i, *share, fyd, limits);
    // A plate without thickness carries nothing and so cannot buckle.
    const double t = std::min(e.ta, e.te);
    // Corner plates are no plate panels and never govern the section.
    const bool panel = !IsCornerPlate(i);
    double ct = (e.further || !panel || !(t > 0.0)) ? 0.0 : e.c / t;
    const bool chsCompressed = std::min(start[2], end[2]) < -kStressMargin || plasticOnly;
    if (profileType_ == Ferrant::kProfileCHS && chsCompressed) ct = shape_.d1 / shape_.d2;

    const double shearLimit = ShearLimit(fyd);
    // Only a design strength or stresses near the ends of double range make
    // a limit overflow: no class can be told then.
    for (double limit : {limits[kLimit1], limits[kLimit2], limits[kLimit3], limits[kLimit4], shearLimit}) {
      if (!std::isfinite(limit)) ThrowErrNo(Ferrant::kIllegalParameter, "SetMaxct");
    }
    FRT_ResElasticElement& entry = res.element[std::size_t(i)];
    entry.crossClass = ClassOf(ct, limits);
    // A plate thinner than its width can measure (c/t beyond double range)
    // stays class 4; its c/t is written as the marker of no limit.
    entry.ct = std::isfinite(ct) ? ct : kNoLimit;
    entry.limit1 = limits[kLimit1];
    entry.limit2 = limits[kLimit2];
    entry.limit3 = limits[kLimit3];
    entry.limit3b = limits[kLimit4];
    entry.shearLimit = shearLimit;
    // Among elements of the highest class the last one governs.
    if (panel && entry.crossClass >= res.summary.crossClass) {
      res.summary.crossClass = entry.crossClass;
      res.summary.ct = entry.ct;
      res.summary.limit1 = entry.limit1;
      res.summary.limit2 = entry.limit2;
      res.summary.limit3 = entry.limit3;
      res.summary.limit3b = entry.limit3b;
      res.summary.shearLimit = entry.shearLimit;
      res.crossClass = entry.crossClass;
    }
    return 1;
  });
}

int C1Ferrant::MemberClass() const {
  return checkClass_ ? *checkClass_ : ClassAtYield(lastElastic_);
}

int C1Ferrant::ClassAtYield(const Ferrant::ElasticResult& r) {
  if (r.crossClass == 0) return 0;
  int governing = 0;
  const int n = std::min<int>(r.nElements, int(r.element.size()));
  for (int i = 0; i < n; ++i) {
    const FRT_ResElasticElement& e = r.element[std::size_t(i)];
    if (e.crossClass == 0) continue;
    const double atYield[4] = {e.limit1, e.limit2, e.limit3, -1.0};
    governing = std::max(governing, ClassOf(e.ct, atYield));
  }
  return governing;
}

int C1Ferrant::ClassForCheck(double fy, const FRT_InternalForces& f, const char* method) const {
  Ferrant::ElasticResult own;
  own.element.assign(lastElastic_.element.size(), FRT_ResElasticElement{});
  Ferrant::RaiseUnder(traits_, method, [&] {
    EvaluateElastic(fy, &f, Ferrant::RefTo(own));
    return 1;
  });
  return ClassAtYield(own);
}

int C1Ferrant::Calc_ct(int i, const double* start, const double* end, double N, double fyd,
                       double* ct, double* limit1, double* limit2, double* limit3, double* limit4,
                       double* shearLimit) const {
  const char* kMethod = "Calc_ct";
  if (i < 0 || i >= elementCount_) ThrowErrNo(Ferrant::kIllegalParameter, kMethod);
  for (const void* p : {static_cast<const void*>(start), static_cast<const void*>(end),
                        static_cast<const void*>(ct), static_cast<const void*>(limit1),
                        static_cast<const void*>(limit2), static_cast<const void*>(limit3),
                        static_cast<const void*>(limit4), static_cast<const void*>(shearLimit)}) {
    Ferrant::CheckPointer(p, kMethod);
  }
  Ferrant::CheckDesignStrength(fyd, kMethod);
  Ferrant::CheckFinite(N, kMethod);
  for (int fibre = 0; fibre < 3; ++fibre) {
    Ferrant::CheckFinite(start[fibre], kMethod);
    Ferrant::CheckFinite(end[fibre], kMethod);
  }
  Ferrant::ElasticResult scratch;
  scratch.element.assign(std::size_t(i) + 1, FRT_ResElasticElement{});
  SetMaxct(i, start, end, Ferrant::RefTo(scratch), N, fyd);
  const FRT_ResElasticElement& entry = scratch.element[std::size_t(i)];
  *ct = entry.ct;
  *limit1 = entry.limit1;
  *limit2 = entry.limit2;
  *limit3 = entry.limit3;
  *limit4 = entry.limit3b;
  *shearLimit = entry.shearLimit;
  return 1;
}

int C1Ferrant::CalcGrenzct(int i, bool freeEdge, double* limit1, double* limit2, double* limit3,
                           double* limit4, double N, double fyd, double sMin, double sMax,
                           std::optional<Ferrant::PlasticShare> share) const {
  return Ferrant::RaiseUnder(traits_, "CalcGrenzct", [&] {
    double limits[4] = {kNoLimit, kNoLimit, kNoLimit, kNoLimit};
    const FRT_ElementLagerung& e = Element(i);
    const double t = 0.5 * (e.ta + e.te);
    const double psi = std::fabs(sMin) > kStressMargin ? sMax / sMin : 999.0;
    const bool outstand = IsOutstand(e);
    std::optional<double> alpha;
    if (share) alpha = share->alpha;
    // The tip case of classes 1 and 2 comes from the distribution that
    // gives alpha (EN 1993-1-1 Table 5.2); class 3 keeps the elastic one.
    const PlasticCase plastic{CompressedShare(N, fyd, t, e.c, sMax, outstand, alpha),
                              share ? PlasticTipCompressed(i, *share) : freeEdge};
    if (norm_ == "DIN") {
      DinLimits(i, freeEdge, plastic, psi, fyd, sMin, limits);
    } else if (norm_ == "EC") {
      EcLimits(i, freeEdge, plastic, psi, t > 0.0 ? e.c / t : 0.0, fyd, sMin, sMax, limits);
    }
    *limit1 = limits[kLimit1];
    *limit2 = limits[kLimit2];
    *limit3 = limits[kLimit3];
    *limit4 = limits[kLimit4];
    return 1;
  });
}

// DIN 18800-1: limit 1 the grenz(b/t) of the plastic-plastic method (Table
// 18), limit 2 that of the elastic-plastic method (Table 15), limit 3 that
// of the elastic-elastic method (Tables 12 and 13).  The elastic limit holds
// for the actual largest compression sigma1 already, scaled by
// sqrt(240 / (sigma1 gamma_M)) with sigma1 gamma_M compared with the 240
// N/mm² of S235 whatever the steel, so limit 4 is that limit again.
void C1Ferrant::DinLimits(int i, bool freeEdge, PlasticCase plastic, double psi, double fyd,
                          double sMin, double limits[4]) const {
  if (profileType_ == Ferrant::kProfileCHS) return;
  const bool outstand = IsOutstand(Element(i));
  const double k = std::sqrt(240.0 / (Gamma0() * std::fabs(sMin)));
  const double e = DinE(fyd);
  limits[kLimit3] = limits[kLimit4] = DinElasticLimit(outstand, freeEdge, psi, k);
  DinPlasticLimits(outstand, plastic, e, limits);
}

// e = sqrt(240 / fy,k) of DIN 18800-1 Tables 15 and 18, fy,k taken as 1.1
// fy,d as the limits have always taken it.
double C1Ferrant::DinE(double fyd) { return std::sqrt(240.0 / (1.1 * fyd)); }

// epsilon of EN 1993-1-1 Table 5.2 at the characteristic strength.
double C1Ferrant::EcEpsilon(double fyd) const { return std::sqrt(235.0 / (Gamma0() * fyd)); }

// The grenz(b/t) of the plastic methods (DIN 18800-1 Tables 15 and 18) for
// the compressed share alpha.
void C1Ferrant::DinPlasticLimits(bool outstand, PlasticCase plastic, double e, double limits[4]) {
  // An outstand whose free edge is the more compressed keeps its plastic
  // share alpha; with the free edge in tension it is alpha sqrt(alpha).
  const double alpha = plastic.alpha;
  const double share = outstand && !plastic.tipCompressed ? alpha * std::sqrt(alpha) : alpha;
  limits[kLimit1] = (outstand ? 9.0 : 32.0) * e / share;
  limits[kLimit2] = (outstand ? 11.0 : 37.0) * e / share;
}

void C1Ferrant::EcLimits(int i, bool freeEdge, PlasticCase plastic, double psi, double ct,
                         double fyd, double sMin, double sMax, double limits[4]) const {
  const double eps = EcEpsilon(fyd);
  const bool bending = std::fabs(psi + 1.0) < kStressMargin;
  auto set = [&](double l1, double l2, double l3) {
    limits[kLimit1] = l1 * eps;
    limits[kLimit2] = l2 * eps;
    limits[kLimit3] = l3 * eps;
  };
  const bool outstand = IsOutstand(Element(i));
  if (outstand && bending) {
    set(9.0, 10.0, 14.0);
  } else if (outstand) {
    // The tip in compression buckles at the lower coefficient of its own case.
    double kSigma = 0.0, kTau = 0.0;
    if (freeEdge) {
      kSigma = Ferrant::KSigmaOutstandFreeEdge(psi);
    } else {
      CalcKSigma(1, i, norm_, &kSigma, &kTau, psi, ct, sMin, sMax);
    }
    EcPlasticLimits(true, plastic, eps, limits);
    limits[kLimit3] = 21.0 * std::sqrt(kSigma) * eps;
  } else if (bending) {
    set(72.0, 83.0, 124.0);
  } else if (sMax < 0.0) {
    set(33.0, 38.0, 42.0);
  } else {
    EcPlasticLimits(false, plastic, eps, limits);
    limits[kLimit3] = (psi > -1.0 ? 42.0 / (0.67 + 0.33 * psi) : 62.0 * (1.0 - psi) * std::sqrt(-psi)) * eps;
  }
  if (profileType_ == Ferrant::kProfileAngle) limits[kLimit3] = 15.0 * eps;
  if (profileType_ == Ferrant::kProfileCHS) {
    limits[kLimit1] = 50.0 * eps * eps;
    limits[kLimit2] = 70.0 * eps * eps;
    limits[kLimit3] = 90.0 * eps * eps;
  }
  limits[kLimit4] = limits[kLimit3] * std::sqrt(fyd / std::fabs(sMin));
}

// The limits of classes 1 and 2 of EN 1993-1-1 Table 5.2 for the compressed
// share alpha.
void C1Ferrant::EcPlasticLimits(bool outstand, PlasticCase plastic, double eps, double limits[4]) {
  const double alpha = plastic.alpha;
  if (outstand) {
    const double share = plastic.tipCompressed ? alpha : alpha * std::sqrt(alpha);
    limits[kLimit1] = 9.0 / share * eps;
    limits[kLimit2] = 10.0 / share * eps;
    return;
  }
  const bool mostlyCompressed = alpha > 0.5;
  limits[kLimit1] = (mostlyCompressed ? 396.0 / (13.0 * alpha - 1.0) : 36.0 / alpha) * eps;
  limits[kLimit2] = (mostlyCompressed ? 456.0 / (13.0 * alpha - 1.0) : 41.5 / alpha) * eps;
}

// A plate whose elastic stresses are all tension that the plastic
// distribution compresses over the share alpha: classes 1 and 2 take their
// limits from that share and its tip case (EN 1993-1-1 5.5.2 and Table
// 5.2; DIN 18800-1 Tables 15 and 18), class 3 follows the elastic stresses
// and has none.
void C1Ferrant::PlasticOnlyLimits(int i, const Ferrant::PlasticShare& share, double fyd,
                                  double limits[4]) const {
  const bool outstand = IsOutstand(Element(i));
  const PlasticCase plastic{std::clamp(share.alpha, kSmallestShare, 1.0), PlasticTipCompressed(i, share)};
  if (norm_ == "DIN") {
    if (profileType_ == Ferrant::kProfileCHS) return;
    DinPlasticLimits(outstand, plastic, DinE(fyd), limits);
  } else if (norm_ == "EC") {
    const double eps = EcEpsilon(fyd);
    if (profileType_ == Ferrant::kProfileCHS) {
      limits[kLimit1] = 50.0 * eps * eps;
      limits[kLimit2] = 70.0 * eps * eps;
      return;
    }
    EcPlasticLimits(outstand, plastic, eps, limits);
  }
}
