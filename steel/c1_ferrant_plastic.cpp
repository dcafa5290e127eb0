// Plastic values of the member's cross-section at fy_ref = 235 / gamma0 (by
// closed forms or by a search over JqxReg's plastic utilisation), the
// plastic utilisation of a force set, and the design resistances derived
// from the plastic values.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "c1_ferrant.h"
#include "check_input.h"
#include "plate_buckling_din.h"

using Ferrant::ThrowErrNo;

namespace {

const double kSqrt3 = std::sqrt(3.0);
// Forces within this of zero do not act.
constexpr double kForceMargin = 0.001;
// The utilisation of an effect on a resistance of zero.
constexpr double kNoResistance = 999.0;
// The cross-section check where the section has no resistance to check.
constexpr double kNoUtilisation = -1.0;
// A cross-section check knows no transverse stiffeners: its plates are long
// panels, of plate-like behaviour (EN 1993-1-5 4.4; the column-like
// behaviour of 4.5.4 belongs to short panels), cm.
constexpr double kLongPanel = 1.0e6;
// DIN 18800-1 El. 755: the plastic shape factor alpha_pl = Mpl / Mel
// counts up to 1.25 (Grenzschnittgroessen im plastischen Zustand).
constexpr double kLargestShapeFactor = 1.25;
// A class-4 "DIN" member: what its refused buckling checks add to their name.
constexpr const char* kDinPlatesBuckle =
    ": plates beyond grenz(b/t) of DIN 18800-1 Tables 12 to 14,"
    " check them by FRT_hCalcPlateBuckling (DIN 18800-3)";

// The force record's fields in the order of the plastic values.
constexpr double FRT_InternalForces::*kComponent[] = {
    &FRT_InternalForces::N,  &FRT_InternalForces::Vy, &FRT_InternalForces::Vz,
    &FRT_InternalForces::Mx, &FRT_InternalForces::My, &FRT_InternalForces::Mz,
    &FRT_InternalForces::Mxs, &FRT_InternalForces::Mw,
};

double Ratio(double effect, double resistance) {
  if (resistance > 0.0) return effect / resistance;
  return effect > 0.0 ? kNoResistance : 0.0;
}

// A solid rectangle under N, M and V in one plane, EN 1993-1-1: its shear
// area is the whole section (6.2.6(3)(h)), so beyond V = 0.5 Vpl all of it
// yields at (1 - rho) fy, rho = (2 V / Vpl - 1)² (6.2.8(3)), and N and M meet
// the rectangle's parabola (N / Npl,V)² + M / Mpl,V <= 1 with the reduced
// Npl,V and Mpl,V.  The utilisation is the inverse of the load factor by
// which the three together reach it.  Magnitudes, resistances above 0.
double SolidRectangleShearUtilisation(double N, double M, double V, double Npl, double Mpl,
                                      double Vpl) {
  auto reaches = [&](double lambda) {  // whether lambda times the forces exceed it
    const double r = lambda * V / Vpl;
    if (r > 1.0) return true;
    const double keep = r <= 0.5 ? 1.0 : 1.0 - (2.0 * r - 1.0) * (2.0 * r - 1.0);
    if (keep <= 0.0) return N > 0.0 || M > 0.0;
    const double n = lambda * N / (keep * Npl);
    return n * n + lambda * M / (keep * Mpl) > 1.0;
  };
  // Without shear: a lambda² + b lambda = 1.
  const double a = (N / Npl) * (N / Npl), b = M / Mpl;
  double free = INFINITY;
  if (a > 0.0) {
    free = 2.0 / (b + std::sqrt(b * b + 4.0 * a));
  } else if (b > 0.0) {
    free = 1.0 / b;
  }
  double hi = V > 0.0 ? std::min(free, Vpl / V) : free;
  if (!std::isfinite(hi)) return 0.0;  // nothing acts
  if (!reaches(hi)) return 1.0 / hi;
  double lo = 0.0;
  for (int i = 0; i < 60; ++i) {
    const double mid = 0.5 * (lo + hi);
    (reaches(mid) ? hi : lo) = mid;
  }
  return 1.0 / hi;
}

}  // namespace

int C1Ferrant::CalcPlasticValues() {
  if (plastic_.available) return 1;
  Ferrant::LastErrorState::Clear();
  plastic_ = {};
  const double fyRef = 235.0 / Gamma0();
  const bool usable = elementCount_ > 0 && std::isfinite(fyRef) && fyRef > 0.0 &&
                      std::isfinite(section_.A) && section_.A > 0.0;
  if (!usable) return 0;
  plastic_.fyRef = fyRef;
  const double f = fyRef / 10.0;
  plastic_.values[Ferrant::kN] = section_.A * f;
  if (!ClosedFormPlasticValues(f)) {
    for (int k = Ferrant::kVy; k <= Ferrant::kMw; ++k) plastic_.values[std::size_t(k)] = FindPlasticValue(k);
    trace_.Print("\nPlastic-Values (mit TSV)  fyd=%6.2lf N/mm2\n", fyRef);
    trace_.Print("fyd  = %10.2lf N/mm2\n", fyRef);
    TracePlasticValues(nullptr);
    if (profileType_ == Ferrant::kProfileRolledI) RolledIPlasticValues(f);
  }
  HollowSectionShearAreas(f);
  // A reference strength near the end of double range (gamma0 next to 0)
  // overflows the resistances: none are usable then.
  for (double v : plastic_.values) {
    if (!std::isfinite(v)) {
      plastic_ = {};
      return 0;
    }
  }
  plastic_.available = true;
  return 1;
}

// The solid rectangle, the circular and the sharp-cornered rectangular hollow
// section with equal flanges; false for every other section.
bool C1Ferrant::ClosedFormPlasticValues(double f) {
  auto& v = plastic_.values;
  const double A = section_.A;
  switch (profileType_) {
    case Ferrant::kProfileSolid: {
      const double h = shape_.d1, b = shape_.d2;
      v[Ferrant::kVy] = v[Ferrant::kVz] = A * f / kSqrt3;
      v[Ferrant::kMy] = b * h * h / 4.0 * f / 100.0;
      v[Ferrant::kMz] = h * b * b / 4.0 * f / 100.0;
      return true;
    }
    case Ferrant::kProfileCHS: {
      const double D = shape_.d1, t = shape_.d2, dm = D - t;
      v[Ferrant::kMy] = v[Ferrant::kMz] = t * dm * dm * f / 100.0;
      v[Ferrant::kVy] = v[Ferrant::kVz] = 2.0 * t * dm * f / kSqrt3;
      v[Ferrant::kMx] = 0.0157 * t * dm * dm * f / kSqrt3;
      return true;
    }
    case Ferrant::kProfileRHS: {
      // Unequal flanges move the plastic neutral axis, and rounded corners
      // (r, the outer radius) take material the sharp outline counts: the
      // search over the actual section finds both.
      if (!Ferrant::IsEqual(shape_.t1, shape_.t2) || shape_.r > 0.0) return false;
      const double h = shape_.d1, tw = shape_.d2, b = shape_.b1, tf = shape_.t1;
      const double hw = h - shape_.t1 - shape_.t2, bw = b - 2.0 * tw;
      v[Ferrant::kMy] = (b * tf * (h - tf) + tw * hw * hw / 2.0) * f / 100.0;
      v[Ferrant::kMz] = ((b - tw) * h * tw + tf * bw * bw / 2.0) * f / 100.0;
      v[Ferrant::kVz] = 2.0 * hw * tw * f / kSqrt3;
      v[Ferrant::kVy] = 2.0 * bw * tf * f / kSqrt3;
      return true;
    }
    default:
      return false;
  }
}

// Doubly symmetric I-sections: N, V and M by closed forms over the search's
// torsion and warping values.
void C1Ferrant::RolledIPlasticValues(double f) {
  auto& v = plastic_.values;
  const double hw = shape_.d1, tw = shape_.d2, b = shape_.b1, tf = shape_.t1;
  const double h = hw + shape_.t1 + shape_.t2;
  const double r = traits_.closedFormFillets ? largestRadius_ : 0.0;
  const double Af = 2.0 * 0.2146 * r * r;
  const double Sy = b * tf * (h - tf) / 2.0 + tw * hw * hw / 8.0 + Af * (h / 2.0 - tf - 0.2234 * r);
  const double Sz = b * b * tf / 4.0 + hw * tw * tw / 8.0 + Af * (tw / 2.0 + 0.2234 * r);
  v[Ferrant::kMy] = 2.0 * Sy * f / 100.0;
  v[Ferrant::kMz] = 2.0 * Sz * f / 100.0;
  // DIN 18800-1 Table 16: the web between the flange centroids, (h - tf) tw.
  // EN 1993-1-1 6.2.6(3)(a) with the root radius, in both builds (the
  // lower bound eta hw tw needs the grade: WebShearFloor).
  double Av = (hw + tf) * tw;
  if (norm_ == "EC") Av = std::max(Av, section_.A - 2.0 * b * tf + (tw + 2.0 * largestRadius_) * tf);
  v[Ferrant::kVz] = Av * f / kSqrt3;
  v[Ferrant::kVy] = 2.0 * b * tf * f / kSqrt3;
  TracePlasticValues("\nPlastic-Values (Korrektur: I-Profile\n");
}

// EN 1993-1-1 6.2.6(3)(f): the shear areas of a rectangular hollow section
// of uniform thickness under "EC" are A h / (b + h) for the load parallel to
// its depth and A b / (b + h) parallel to its width, A the whole section's
// (corners included).  "DIN" keeps the webs alone, as the plates carry
// shear in the plastic stress distribution.
void C1Ferrant::HollowSectionShearAreas(double f) {
  if (norm_ != "EC" || profileType_ != Ferrant::kProfileRHS) return;
  const double h = shape_.d1, b = shape_.b1;
  const bool uniform = Ferrant::IsEqual(shape_.d2, shape_.t1) && Ferrant::IsEqual(shape_.t1, shape_.t2);
  if (!uniform || !(h > 0.0) || !(b > 0.0)) return;
  plastic_.values[Ferrant::kVz] = section_.A * h / (b + h) * f / kSqrt3;
  plastic_.values[Ferrant::kVy] = section_.A * b / (b + h) * f / kSqrt3;
}

// EN 1993-1-1 6.2.6(3)(a) and (d): under "EC" the shear area of an I-section
// parallel to its web is not less than eta hw tw, eta of EN 1993-1-5 5.1(2)
// for the grade fy (N/mm²); that resistance at the strength fs (N/mm²), kN,
// or 0 where the bound does not apply.
double C1Ferrant::WebShearFloor(double fy, double fs) const {
  if (norm_ != "EC" || profileType_ != Ferrant::kProfileRolledI) return 0.0;
  return Ferrant::plate::WebShearEta(fy) * shape_.d1 * shape_.d2 * fs / 10.0 / kSqrt3;
}

// head null: all eight lines; else the head and the lines of the values the
// closed form of I-sections replaces.
void C1Ferrant::TracePlasticValues(const char* head) {
  const auto& v = plastic_.values;
  if (head) trace_.Print("%s", head);
  trace_.Print("Npl  = %10.2lf kN   \n", v[Ferrant::kN]);
  trace_.Print("Qypl = %10.2lf kN   \n", v[Ferrant::kVy]);
  trace_.Print("Qzpl = %10.2lf kN   \n", v[Ferrant::kVz]);
  if (!head) trace_.Print("Mxpl = %10.2lf kNm  \n", v[Ferrant::kMx]);
  trace_.Print("Mypl = %10.2lf kNm  \n", v[Ferrant::kMy]);
  trace_.Print("Mzpl = %10.2lf kNm  \n", v[Ferrant::kMz]);
  if (head) return;
  trace_.Print("Mxspl= %10.2lf kNm2 \n", v[Ferrant::kMxs]);
  trace_.Print("Mwpl = %10.2lf kNm2 \n", v[Ferrant::kMw]);
}

// JqxReg's utilisation takes the yield strength and applies 1/sqrt(3) to
// shear and torsion itself, so every component is evaluated at fy_ref.  A
// component the section does not resist (JqxReg cannot compute its
// utilisation) has the plastic value 0.
double C1Ferrant::FindPlasticValue(int k) const {
  if (k < Ferrant::kVy || k > Ferrant::kMw) ThrowErrNo(Ferrant::kIllegalParameter, "FindPlasticValue");
  constexpr int kEvaluations = 10;
  double force = 10.0;
  double u = 0.0;
  for (int n = 0; n < kEvaluations; ++n) {
    // The trial force acts along the principal axis; JqxReg takes it in the
    // axes of the profile.
    FRT_InternalForces trial{};
    trial.*kComponent[k] = force;
    Ferrant::RotateIntoPrincipalAxes(-section_.phi, -sinPhi_, cosPhi_, trial);
    u = PlasticUtilisation(plastic_.fyRef, trial);
    if (u < 0.0) return 0.0;
    if (u > traits_.plasticSearchLow && u < 1.2) break;
    if (n + 1 < kEvaluations) force *= u <= traits_.plasticSearchLow ? 3.0 : 0.2;
  }
  return u > 0.001 ? force / u : 0.0;
}

void C1Ferrant::RequirePlasticValues(const char* method) {
  if (!HasPlasticValues() && CalcPlasticValues() == 0) ThrowErrNo(Ferrant::kIllegalProfil, method);
}

double C1Ferrant::DesignValue(int k, double fyd, const char* method) {
  RequirePlasticValues(method);
  // Shear keeps its plastic resistance; N and the moments follow the basis.
  if (k != Ferrant::kN && k != Ferrant::kMy && k != Ferrant::kMz) return Scaled(k, fyd);
  // A class-4 section in a buckling check: Aeff fyd and Weff fyd.
  if (RequireMemberBasis(method).kind != Ferrant::ResistanceBasis::kEffective) {
    return k == Ferrant::kN ? Scaled(k, fyd) : PlasticMoment(k, fyd);
  }
  if (k == Ferrant::kN) return class4_.A * fyd / 10.0;
  return (k == Ferrant::kMy ? class4_.Wy : class4_.Wz) * fyd / 1000.0;
}

void C1Ferrant::GetPlasticValues(double fy, double* values) {
  const char* kMethod = "GetPlasticValues";
  Ferrant::CheckPointer(values, kMethod);
  Ferrant::CheckDesignStrength(fy, kMethod);
  RequirePlasticValues(kMethod);
  double scaled[8];
  for (int k = Ferrant::kN; k <= Ferrant::kMw; ++k) {
    scaled[k] = Scaled(k, fy);
    if (k == Ferrant::kVz) scaled[k] = std::max(scaled[k], WebShearFloor(fy, fy));
    Ferrant::CheckResults({scaled[k]}, kMethod);
  }
  std::copy(std::begin(scaled), std::end(scaled), values);
}

double C1Ferrant::CalcTSV_Util(double fy, const FRT_InternalForces* forces) {
  const char* kMethod = "CalcTSV_Util";
  Ferrant::LastErrorState::Clear();
  const double fyd = Ferrant::DesignStrength(fy, Gamma0(), kMethod);
  const FRT_InternalForces& f = Ferrant::CheckForces(forces, kMethod);
  // A member whose section is not (or no longer) calculated has nothing to
  // resist the forces with.
  double u = -1.0;
  if (IsPrepared()) {
    Ferrant::ElasticResult elastic;
    const Ferrant::ResistanceBasis basis = CrossSectionBasis(f, fyd, elastic);
    switch (basis.kind) {
      case Ferrant::ResistanceBasis::kElastic:
        return elastic.utl;
      case Ferrant::ResistanceBasis::kEffective:
        return EffectiveUtilisation(fy, fyd, f, elastic);
      case Ferrant::ResistanceBasis::kNone:
        // Never the gross section's value: a negative one, the reason kept.
        Ferrant::LastErrorState::Store(basis.error, kMethod);
        return kNoUtilisation;
      case Ferrant::ResistanceBasis::kPlastic:
        u = PlasticUtilisation(fyd, f);
        if (u < 0.0 && profileType_ == Ferrant::kProfileSolid) {
          u = SolidRectangleUtilisation(u, f, fyd);
        } else if (CapsShapeFactor()) {
          u = CappedPlasticUtilisation(u, fyd, f);
        }
        if (u >= 0.0) u = std::max(u, HollowRectangleShearUtilisation(f, fyd));
        break;
    }
  }
  if (u < 0.0 && traits_.tsvFailureIsError) ThrowErrNo(Ferrant::kIllegalTSVCalculation, kMethod);
  return u;
}

// The one decision between plastic, elastic and effective resistances.  An
// effective section is checked by its elastic stresses, whatever class its
// remaining plates take (EN 1993-1-1 6.2.2.5(4), (6.44)).  Otherwise the
// plastic resistance counts only where the plates allow it: classes 1 and 2
// (EN 1993-1-1 5.5.2, 6.2.1(6); DIN 18800-1 7.5.3 with the elastic-plastic
// grenz(b/t) of Table 15); class 3 is checked by its elastic stresses (EN
// 1993-1-1 6.2.1(5) and (7); the elastic-elastic method of DIN 18800-1);
// class 4 under "EC" by those of its effective section (EN 1993-1-5 4.3,
// EN 1993-1-1 6.2.2.5).  Under "DIN" plates beyond the elastic-elastic
// grenz(b/t) (DIN 18800-1 Tables 12 to 14) are left to the plate buckling
// check of DIN 18800-3: neither the cross-section check nor the member
// checks have a verdict of their own to give (the gross section's A and
// Mel,d would lie on the unsafe side of the thin plates' effective widths).
Ferrant::ResistanceBasis C1Ferrant::BasisOfClass(int sectionClass,
                                                 Ferrant::ResistanceBasis::Use use) const {
  using Basis = Ferrant::ResistanceBasis;
  if (effective_) return {Basis::kElastic};
  if (!HasClasses() || sectionClass <= 2) return {Basis::kPlastic};
  if (sectionClass == 3) return {Basis::kElastic};
  if (norm_ == "EC") return {Basis::kEffective};
  if (use == Basis::kMember) return Basis::None(Ferrant::kIllegalProfil, kDinPlatesBuckle);
  return Basis::None(Ferrant::kIllegalProfil);
}

// "DIN4114", "AISC" and "CSA" rate every plate class 1; a thick-walled
// section has no plates to rate.
bool C1Ferrant::HasClasses() const { return !thickWalled_ && (norm_ == "EC" || norm_ == "DIN"); }

Ferrant::ResistanceBasis C1Ferrant::CrossSectionBasis(const FRT_InternalForces& f, double fyd,
                                                      Ferrant::ElasticResult& elastic) const {
  using Basis = Ferrant::ResistanceBasis;
  if (!effective_ && !HasClasses()) return BasisOfClass(0, Basis::kCrossSection);
  EvaluateForCheck(f, fyd, elastic);
  return BasisOfClass(elastic.crossClass, Basis::kCrossSection);
}

void C1Ferrant::EvaluateForCheck(const FRT_InternalForces& f, double fyd,
                                 Ferrant::ElasticResult& elastic) const {
  elastic.element.assign(lastElastic_.element.size(), FRT_ResElasticElement{});
  Ferrant::RaiseUnder(traits_, "CalcTSV_Util", [&] {
    EvaluateSection(f, fyd, Ferrant::RefTo(elastic));
    return 1;
  });
}

// One effective section from the stresses of all the forces together,
// found by iteration (EN 1993-1-5 4.3(5)), checked by its elastic stresses
// under the forces with the moments N e_N of its shift (EN 1993-1-1
// 6.2.2.5(4), (6.44)).  The member's own effective section (the one its
// buckling checks take) stays as it is.  A section that cannot be built
// leaves a negative utilisation and the reason under "Make_EffCrossection".
double C1Ferrant::EffectiveUtilisation(double fy, double fyd, const FRT_InternalForces& f,
                                       Ferrant::ElasticResult& memberResult) {
  LastEffectiveCheck& last = lastEffectiveCheck_;
  // A cold-formed description lies in the caller's memory and may change
  // unseen: such sections are built every time.
  const bool same = last.valid && !IsColdFormed() && last.fy == fy && last.gamma0 == Gamma0() &&
                    last.profile == profile_.Handle() && last.elements == elementCount_ &&
                    std::memcmp(&last.forces, &f, sizeof f) == 0 &&
                    std::memcmp(&last.section, &section_, sizeof section_) == 0;
  if (same) return last.utilisation;
  last.valid = false;
  EffectiveBuild built;
  try {
    // A cold-formed description is read afresh, and the plates rated again
    // with it.
    const bool coldFormed = IsColdFormed();
    if (coldFormed) PrepareColdFormedCalculation();
    built = BuildEffectiveSection(fy, f, kLongPanel, nullptr, Ferrant::RefTo(memberResult), !coldFormed);
  } catch (Ferrant::Ferrant_ErrNo code) {
    Ferrant::LastErrorState::Store(code, "Make_EffCrossection");
    return kNoUtilisation;
  }
  Ferrant::ElasticResult elastic;
  built.section->directStresses_ = true;
  built.section->EvaluateForCheck(built.forces, fyd, elastic);
  last = {true, fy, Gamma0(), elastic.utl, f, section_, profile_.Handle(), elementCount_};
  return elastic.utl;
}

// JqxReg leaves solid sections to the member: closed forms for bending in
// one plane with shear and axial force (under "EC" the rectangle's own, with
// shear by 6.2.8(3); under "DIN" the reduced moment of the member checks);
// torsion, warping and bending in both planes keep u (could not be
// computed).
double C1Ferrant::SolidRectangleUtilisation(double u, const FRT_InternalForces& given, double fyd) {
  // The closed forms hold about the rectangle's own axes.
  FRT_InternalForces f = given;
  RotateForces(&f);
  auto acts = [](double x) { return std::fabs(x) > kForceMargin; };
  if (acts(f.Mx) || acts(f.Mxs) || acts(f.Mw)) return u;
  const bool yPlane = acts(f.My) || acts(f.Vz), zPlane = acts(f.Mz) || acts(f.Vy);
  if (yPlane && zPlane) return u;
  const double N = std::fabs(f.N);
  if (norm_ == "EC") {
    const double Npl = GetNplRd(fyd);
    const double M = std::fabs(zPlane ? f.Mz : f.My), V = std::fabs(zPlane ? f.Vy : f.Vz);
    const double Mpl = zPlane ? DesignValue(Ferrant::kMz, fyd, "GetMplzRd") : GetMplyRd(fyd);
    const double Vpl = zPlane ? GetVplyRd(fyd) : GetVplzRd(fyd);
    if (Npl > 0.0 && Mpl > 0.0 && Vpl > 0.0) return SolidRectangleShearUtilisation(N, M, V, Npl, Mpl, Vpl);
  }
  if (yPlane) {
    u = std::max(Ratio(std::fabs(f.My), GetMyRdNV(fyd, N, std::fabs(f.Vz))),
                 Ratio(std::fabs(f.Vz), GetVplzRd(fyd)));
  }
  if (zPlane) {
    u = std::max(Ratio(std::fabs(f.Mz), GetMzRdNV(fyd, N, std::fabs(f.Vy))),
                 Ratio(std::fabs(f.Vy), GetVplyRd(fyd)));
  }
  return std::max(u, Ratio(N, GetNplRd(fyd)));
}

// EN 1993-1-1 6.2.6(1), (3)(f): a rectangular hollow section carries Vy on
// A b / (b + h) and Vz on A h / (b + h).  The plastic distribution of the
// cross-section check puts Vy on the flanges alone, which for a square
// section is up to 7 % below that bound: it holds beside the distribution.
double C1Ferrant::HollowRectangleShearUtilisation(const FRT_InternalForces& given, double fyd) {
  if (norm_ != "EC" || profileType_ != Ferrant::kProfileRHS) return 0.0;
  FRT_InternalForces f = given;
  RotateForces(&f);
  return std::max(Ratio(std::fabs(f.Vy), GetVplyRd(fyd)), Ratio(std::fabs(f.Vz), GetVplzRd(fyd)));
}

double C1Ferrant::GetNplRd(double fyd) { return DesignValue(Ferrant::kN, fyd, "GetNplRd"); }

double C1Ferrant::GetVplyRd(double fyd) { return DesignValue(Ferrant::kVy, fyd, "GetVplyRd"); }

double C1Ferrant::GetVplzRd(double fyd) {
  return std::max(DesignValue(Ferrant::kVz, fyd, "GetVplzRd"), WebShearFloor(Gamma0() * fyd, fyd));
}

double C1Ferrant::GetMplyRd(double fyd) { return DesignValue(Ferrant::kMy, fyd, "GetMplyRd"); }

double C1Ferrant::GetMyRdNV(double fyd, double N, double V) {
  RequirePlasticValues("GetMyRdNV");
  return ReducedMoment(Ferrant::kMy, Ferrant::kVz, fyd, N, V);
}

double C1Ferrant::GetMzRdNV(double fyd, double N, double V) {
  RequirePlasticValues("GetMzRdNV");
  return ReducedMoment(Ferrant::kMz, Ferrant::kVy, fyd, N, V);
}

// The plastic moment reduced for small shares of N and V being ignored; the
// factor stays within 0 and 1, so a section exhausted by N and V resists no
// moment at all.
double C1Ferrant::ReducedMoment(int moment, int shear, double fyd, double N, double V) {
  const double Md = PlasticMoment(moment, fyd), Nd = Scaled(Ferrant::kN, fyd), Vd = Scaled(shear, fyd);
  const double n = N > 0.1 * Nd ? N : 0.0;
  const double v = V > 0.3 * Vd ? V : 0.0;
  if (std::fabs(n) + std::fabs(v) <= kForceMargin) return Md;
  auto share = [](double x, double d) { return d > 0.0 ? x / d : (x > 0.0 ? INFINITY : 0.0); };
  double factor = 1.1 - 1.1 * share(n, Nd) - 0.3 * share(v, Vd);
  // DIN 18800-1 Table 16 (doubly symmetric I-sections, My with Vz, N <=
  // 0.1 Npl): 0.88 M / Mpl + 0.37 V / Vpl <= 1 from V / Vpl = 0.33 on, which
  // lies below the form above (4 % at 0.6, 9.5 % at 0.9): the smaller holds.
  const bool table16 = norm_ == "DIN" && profileType_ == Ferrant::kProfileRolledI &&
                       moment == Ferrant::kMy && n == 0.0 && share(v, Vd) > 0.33;
  if (table16) factor = std::min(factor, (1.0 - 0.37 * share(v, Vd)) / 0.88);
  return Md * std::clamp(factor, 0.0, 1.0);
}

Ferrant::ResistanceBasis C1Ferrant::MemberBasis() const {
  Ferrant::ResistanceBasis basis = BasisOfClass(MemberClass(), Ferrant::ResistanceBasis::kMember);
  // EN 1993-1-1 6.3 takes a class-4 section with A_eff and W_eff: without
  // the effective section at this fy there are none.
  if (basis.kind == Ferrant::ResistanceBasis::kEffective && !class4_.active) {
    basis = Ferrant::ResistanceBasis::None(Ferrant::kIllegalProfil);
  }
  return basis;
}

Ferrant::ResistanceBasis C1Ferrant::RequireMemberBasis(const char* method) const {
  const Ferrant::ResistanceBasis basis = MemberBasis();
  if (basis.kind == Ferrant::ResistanceBasis::kNone) {
    ThrowErrNo(basis.error, basis.reason ? std::string(method) + basis.reason : std::string(method));
  }
  return basis;
}

// Whether the bending resistances of the member checks are plastic: up to
// class 2 at fy of the check's forces (of the last elastic check outside a
// check, and before any).  Under "DIN" that is where the plates meet the
// elastic-plastic grenz(b/t) of DIN 18800-1 Table 15; beyond it the
// elastic-elastic method holds with Mel,d.
bool C1Ferrant::BendsPlastically() const {
  return MemberBasis().kind == Ferrant::ResistanceBasis::kPlastic;
}

// The plastic moment kMy or kMz, or the elastic moment about that axis (of
// the effective section for class 4), kNm.
double C1Ferrant::MomentByClass(int moment, double fyd, const char* method) {
  RequirePlasticValues(method);
  switch (RequireMemberBasis(method).kind) {
    case Ferrant::ResistanceBasis::kPlastic:
      return PlasticMoment(moment, fyd);
    case Ferrant::ResistanceBasis::kEffective:
      return DesignValue(moment, fyd, method);
    default:
      return ElasticModulus(moment) * fyd / 1000.0;
  }
}

double C1Ferrant::PlasticShapeFactor(int moment) {
  RequirePlasticValues("PlasticShapeFactor");
  if (!BendsPlastically()) return 1.0;
  const double elastic = ElasticModulus(moment) * plastic_.fyRef / 1000.0;
  if (!(elastic > 0.0)) return 1.0;
  return std::clamp(plastic_.values[std::size_t(moment)] / elastic, 1.0, kLargestShapeFactor);
}

double C1Ferrant::ElasticModulus(int moment) const {
  const bool y = moment == Ferrant::kMy;
  if (!TurnsForces()) {
    const double e = y ? std::max(std::fabs(section_.zMin), std::fabs(section_.zMax))
                       : std::max(std::fabs(section_.yMin), std::fabs(section_.yMax));
    return (y ? section_.Iy : section_.Iz) / e;
  }
  // Bending about the major axis (cos, sin) stresses the fibres by their
  // distance v = -sin y + cos z from it; about the minor axis by u = cos y +
  // sin z.
  const double I = y ? PrincipalIy() : PrincipalIz();
  return y ? PlateCornerModulus(-sinPhi_ / I, cosPhi_ / I) : PlateCornerModulus(cosPhi_ / I, sinPhi_ / I);
}

// The extreme fibres are the corners of the plates: each end of a plate and
// half its thickness across it.
double C1Ferrant::PlateCornerModulus(double gy, double gz) const {
  const double g = std::hypot(gy, gz);
  double largest = 0.0;
  for (const JqxElementValues& el : jqxElements_) {
    if (el.link == 1) continue;
    const double dy = el.ye - el.ya, dz = el.ze - el.za;
    const double length = std::hypot(dy, dz);
    // The gradient's share across the plate: along its normal (-dz, dy).
    const double across = length > 0.0 ? std::fabs(-dz * gy + dy * gz) / length : g;
    const double sa = (el.ya - section_.yS) * gy + (el.za - section_.zS) * gz;
    const double se = (el.ye - section_.yS) * gy + (el.ze - section_.zS) * gz;
    largest = std::max({largest, std::fabs(sa) + 0.5 * el.ta * across, std::fabs(se) + 0.5 * el.te * across});
  }
  return 1.0 / largest;
}

// A moment about a principal axis of a section that keeps its axes has the
// modulus of that axis; any other its stresses as JqxReg gives them, sigma
// = My (Iz z - Iyz y) / det + Mz (Iyz z - Iy y) / det (unsymmetric bending).
double C1Ferrant::ElasticModulusAlong(double My, double Mz) const {
  if (!TurnsForces() && (My == 0.0 || Mz == 0.0)) return ElasticModulus(My != 0.0 ? Ferrant::kMy : Ferrant::kMz);
  const double M = std::hypot(My, Mz);
  const double my = My / M, mz = Mz / M;
  const double det = section_.Iy * section_.Iz - section_.Iyz * section_.Iyz;
  return PlateCornerModulus(-(my * section_.Iyz + mz * section_.Iy) / det,
                            (my * section_.Iz + mz * section_.Iyz) / det);
}

double C1Ferrant::PlasticMoment(int moment, double fyd) const {
  const double plastic = Scaled(moment, fyd);
  if (!CapsShapeFactor()) return plastic;
  const double cap = kLargestShapeFactor * ElasticModulus(moment) * (fyd / 1000.0);
  return cap > 0.0 && cap < plastic ? cap : plastic;
}

double C1Ferrant::CappedMoment(double My, double Mz, double fyd) const {
  return kLargestShapeFactor * ElasticModulusAlong(My, Mz) * (fyd / 1000.0);
}

// DIN 18800-1 El. 755 with forces together: the moments scaled by alpha_pl
// / 1.25, where above 1, before the plastic interaction, and the result
// never below the forces' own plastic utilisation nor below a moment alone
// with its capped resistance.  Where the section keeps its axes (they are
// its principal ones) each moment takes the factor of its own axis (the
// interaction with min(Mpl, 1.25 Mel) in place of Mpl about each axis, as
// DIN 18800-1 Table 17 takes it), and each moment alone bounds the result.
// A section whose principal axes are turned (angles, Z) bends
// unsymmetrically under the caller's moments: their resultant takes the
// factor of its own axis (Mel by the extreme fibre of unsymmetric bending)
// and bounds the result alone; a moment about a leg alone is then checked
// exactly against min(Mpl, 1.25 Mel) about that leg.
double C1Ferrant::CappedPlasticUtilisation(double u, double fyd, const FRT_InternalForces& f) const {
  if (u < 0.0 || (f.My == 0.0 && f.Mz == 0.0)) return u;
  double out = u;
  double scaleY = 1.0, scaleZ = 1.0;
  // The moment (My, Mz) alone with its capped resistance, and the factor
  // that scales its plastic utilisation up to that; false where JqxReg
  // gives none.
  auto bound = [&](double My, double Mz, double& scale) {
    FRT_InternalForces alone{};
    alone.My = My;
    alone.Mz = Mz;
    const double plastic = PlasticUtilisation(fyd, alone);
    if (plastic < 0.0) return false;
    const double cap = CappedMoment(My, Mz, fyd);
    const double capped = cap > 0.0 && std::isfinite(cap) ? std::max(plastic, std::hypot(My, Mz) / cap) : plastic;
    if (plastic > 0.0) scale = capped / plastic;
    out = std::max(out, capped);
    return true;
  };
  if (TurnsForces()) {
    if (!bound(f.My, f.Mz, scaleY)) return -1.0;
    scaleZ = scaleY;
  } else {
    if (f.My != 0.0 && !bound(f.My, 0.0, scaleY)) return -1.0;
    if (f.Mz != 0.0 && !bound(0.0, f.Mz, scaleZ)) return -1.0;
  }
  if (scaleY > 1.0 || scaleZ > 1.0) {
    FRT_InternalForces scaled = f;
    scaled.My *= scaleY;
    scaled.Mz *= scaleZ;
    const double us = PlasticUtilisation(fyd, scaled);
    if (us < 0.0) return us;
    out = std::max(out, us);
  }
  return out;
}

double C1Ferrant::GetMyRdEl(double fyd) { return MomentByClass(Ferrant::kMy, fyd, "GetMyRdEl"); }
double C1Ferrant::GetMzRdEl(double fyd) { return MomentByClass(Ferrant::kMz, fyd, "GetMzRdEl"); }

double C1Ferrant::GetMyRd(double fyd, double N, double V) {
  return BendsPlastically() ? GetMyRdNV(fyd, N, V) : GetMyRdEl(fyd);
}

double C1Ferrant::GetMzRd(double fyd, double N, double V) {
  return BendsPlastically() ? GetMzRdNV(fyd, N, V) : GetMzRdEl(fyd);
}
