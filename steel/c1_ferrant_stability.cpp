// What the flexural and the lateral-torsional buckling checks share: the
// refusal of input they cannot compute with, the principal second moments
// and the buckling of one principal axis.
#include <cmath>

#include "c1_ferrant.h"
#include "check_input.h"
#include "ltb_terms.h"

using Ferrant::ThrowErrNo;

namespace {

// Utilisation of a demand on a resistance that is gone.
constexpr double kNoResistance = 999.0;

}  // namespace

void C1Ferrant::RequireStabilityInput(const char* method, double fy,
                                      const FRT_InternalForces& forces,
                                      std::initializer_list<double> lengths,
                                      std::initializer_list<double> factors,
                                      bool needsResistances) const {
  Ferrant::CheckForces(&forces, method);
  Ferrant::CheckDesignStrength(fy, method);
  // A member over a caller's profile may carry a partial factor of 0; the
  // design strength fy / gamma_M1 would then be infinite and every
  // utilisation 0, a pass for any force.
  if (!(Gamma1() > 0.0) || !std::isfinite(Gamma1())) ThrowErrNo(Ferrant::kIllegalGamma, method);
  // Written so that NaN is refused too.
  bool refused = false;
  for (double length : lengths) refused = refused || !(length >= 0.0) || !std::isfinite(length);
  for (double factor : factors) refused = refused || !std::isfinite(factor);
  if (refused) ThrowErrNo(Ferrant::kIllegalParameter, method);
  if (!(section_.A > 0.0) || !(PrincipalIy() > 0.0) || !(PrincipalIz() > 0.0)) {
    ThrowErrNo(Ferrant::kIllegalProfil, method);
  }
  // A section without resistances is refused before anything is computed:
  // an "EC" section of class 4 whose effective section has not been built
  // (at this fy) first, which EN 1993-1-1 6.3 takes with its effective area
  // and moduli (the gross section would be checked unsafely as class 3), or
  // a "DIN" section beyond the elastic-elastic grenz(b/t).
  if (needsResistances) RequireMemberBasis(method);
}

// A negative moment factor would turn a moment into relief.
void C1Ferrant::RequireMomentFactors(const char* method, std::initializer_list<double> factors) {
  for (double factor : factors) {
    if (factor < 0.0) ThrowErrNo(Ferrant::kIllegalParameter, method);
  }
}

// Only "DIN" and "EC" have an interaction of axial force and bending or a
// reduction factor for lateral-torsional buckling; under "AISC" and "CSA" a
// case with bending would check nothing and pass.
void C1Ferrant::RequireBendingInteraction(const char* method) const {
  if (norm_ != "DIN" && norm_ != "EC") ThrowErrNo(Ferrant::kIllegalNorm, method);
}

// The forces are turned into the principal axes when the angle is 0.01 rad
// or more; the second moments must then be the principal ones too.
double C1Ferrant::PrincipalIy() const {
  return TurnsForces() ? section_.I1 : section_.Iy;
}

double C1Ferrant::PrincipalIz() const {
  return TurnsForces() ? section_.I2 : section_.Iz;
}

C1Ferrant::AxisBuckling C1Ferrant::BucklingOfAxis(char axis, double sk, double fy) {
  const bool aboutY = axis == 'Y' || axis == 'y';
  const double i = std::sqrt((aboutY ? PrincipalIy() : PrincipalIz()) / section_.A);
  AxisBuckling b;
  b.lambda = 100.0 * sk / i;
  b.lambdaBar = b.lambda / Ferrant::ltb::Lambda1(E_, fy);
  // EN 1993-1-1 (6.51): lambdaBar = sqrt(Aeff fy / Ncr), Ncr of the gross section.
  if (class4_.active) b.lambdaBar *= std::sqrt(class4_.A / section_.A);
  b.curve = GetBucklingCurve(axis, fy);
  b.chi = CalcChi(b.curve, b.lambdaBar, 0.0);
  return b;
}

double C1Ferrant::Utilisation(double demand, double resistance) {
  if (demand == 0.0) return 0.0;
  return resistance > 0.0 ? demand / resistance : kNoResistance;
}

C1Ferrant::Class4Basis C1Ferrant::EffectiveBasis(double fy, const FRT_InternalForces& f) const {
  Class4Basis b;
  if (norm_ != "EC" || MemberClass() < 4 || !effCrossection_ || effFy_ != fy) return b;
  const C1Ferrant& eff = *effCrossection_;
  b.A = eff.section_.A;
  b.Wy = eff.ElasticModulus(Ferrant::kMy);
  b.Wz = eff.ElasticModulus(Ferrant::kMz);
  // The moments of N about the shifted centroid, in the principal axes.
  FRT_InternalForces shift{};
  shift.My = f.N * eNzStored_ / 100.0;
  shift.Mz = -f.N * eNyStored_ / 100.0;  // sigma = My z / Iy - Mz y / Iz
  RotateForces(&shift);
  b.dMy = std::fabs(shift.My);
  b.dMz = std::fabs(shift.Mz);
  b.active = b.A > 0.0 && b.Wy > 0.0 && b.Wz > 0.0;
  return b;
}

FRT_InternalForces C1Ferrant::WithShiftMoments(const FRT_InternalForces& f) const {
  FRT_InternalForces s = f;
  if (!class4_.active) return s;
  s.My = std::copysign(std::fabs(f.My) + class4_.dMy, f.My);
  s.Mz = std::copysign(std::fabs(f.Mz) + class4_.dMz, f.Mz);
  return s;
}

Ferrant::ltb::SectionTerms C1Ferrant::LTSectionTerms() const {
  Ferrant::ltb::SectionTerms s;
  s.A = section_.A;
  s.Iy = PrincipalIy();
  s.Iz = PrincipalIz();
  // Closed cells: their Bredt constant.
  const bool hollow = profileType_ == Ferrant::kProfileCHS || profileType_ == Ferrant::kProfileRHS;
  s.It = hollow ? section_.ItBredt : section_.It;
  s.Iw = section_.Iw;
  s.zM = shape_.zM;
  return s;
}
