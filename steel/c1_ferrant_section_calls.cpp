// The member's calls into the cross-section library that differ between the
// builds: the full build asks JqxReg's profile functions, the narrow build
// the extension calls (JqxExt*) over the same profiles.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "c1_ferrant.h"

using Ferrant::PreparedPoints;

namespace {

// Profile types of the extension's shape code.
constexpr int kNarrowI = Ferrant::kProfileNarrowI;
constexpr int kLowestType = 108;
constexpr int kHighestType = 138;

constexpr std::size_t kForceCount = 8;

// The stress of a point under forces in JqxReg's order from its stresses per
// unit force.
double Combine(const double (&unit)[kForceCount], const std::array<double, kForceCount>& forces) {
  double v = 0.0;
  for (std::size_t k = 0; k < kForceCount; ++k) v += unit[k] * forces[k];
  return v;
}

JqxExtForces ExtForces(const std::array<double, 8>& jqx) {
  // JqxReg's order N, My, Mz, Mw, Vy, Vz, Mx, Mxs into the steel order.
  return {jqx[0], jqx[4], jqx[5], jqx[6], jqx[1], jqx[2], jqx[7], jqx[3]};
}

}  // namespace

bool C1Ferrant::ReadSectionValues(JqxSectionValues& out) const {
  out = {};
  const int profile = profile_.Handle();
  const int status = traits_.extensionLibrary ? JqxExtGetSectionValues(profile, &out)
                                              : JQX_PRO_GetResultTqs(profile, 0, &out);
  return status == 0;
}

bool C1Ferrant::ReadShapeValues(JqxShapeValues& out, std::array<double, 4>& radii) const {
  radii = {};
  if (!traits_.extensionLibrary) {
    out = {};
    return JQX_PRO_GetResultSqs(profile_.Handle(), &out) != -1;
  }
  JqxShapeValuesEx ex{};
  const bool found = JQX_PRO_GetResultSqsEx(profile_.Handle(), &ex, 1) != -1;
  out = ex.base;
  if (found) radii = {ex.rTopLeft, ex.rTopRight, ex.rBottomLeft, ex.rBottomRight};
  return found;
}

int C1Ferrant::NarrowProfileType() const {
  int code = 0;
  if (JqxExtGetShapeCode(profile_.Handle(), &code) < 0) return 0;
  if (code == kNarrowI) {
    JqxShapeValues shape{};
    std::array<double, 4> r{};
    if (!ReadShapeValues(shape, r)) return kNarrowI;
    // Equal flanges with equally rounded roots: the rolled doubly symmetric I.
    const bool symmetric = Ferrant::IsEqual(shape.b1, shape.b2) &&
                           Ferrant::IsEqual(shape.t1, shape.t2) &&
                           Ferrant::IsEqual(std::max(r[2], r[3]), std::max(r[0], r[1]));
    return symmetric ? Ferrant::kProfileRolledI : kNarrowI;
  }
  if (code == Ferrant::kProfileSolid || (code >= kLowestType && code <= kHighestType)) return code;
  return 0;
}

double C1Ferrant::PlasticUtilisation(double fyd, const FRT_InternalForces& f) const {
  if (traits_.extensionLibrary) {
    const JqxExtForces forces{f.N, f.Vy, f.Vz, f.Mx, f.My, f.Mz, f.Mxs, f.Mw};
    return JqxExtTSVUtilization(profile_.Handle(), fyd, &forces);
  }
  return JQX_TSV_Utilization(profile_.Handle(), 0, fyd / 10.0, Ferrant::JqxForces(f).data());
}

bool C1Ferrant::StressAt(int i, int fibre, double xl, const std::array<double, 8>& jqxForces,
                         double out[2]) const {
  if (traits_.extensionLibrary) {
    const JqxElementValues& element = jqxElements_.at(std::size_t(i));
    const PreparedPoints::Point& point = preparedPoints_.Find(i, fibre, xl, [&](JqxExtPoint& p) {
      return JqxExtStressAtPoint(section_, element, fibre, xl, &p) == 0;
    });
    if (!point.valid) return false;
    const JqxExtForces forces = ExtForces(jqxForces);
    return JqxExtGetSpan(1, &section_, &element, out, &point.unit, &forces) == 1;
  }
  if (i < 0 || std::size_t(i) >= jqxElements_.size()) return false;
  if (directStresses_) {
    // The library's own sum of the same terms: the same stresses to the bit.
    double s[2] = {0.0, 0.0};
    if (JQX_PRO_GetSpan(profile_.Handle(), 0, i, fibre, xl, s, jqxForces.data()) == 0) return false;
    out[0] = 10.0 * s[0];
    out[1] = 10.0 * s[1];
    return std::isfinite(out[0]) && std::isfinite(out[1]);
  }
  const PreparedPoints::Point& point =
      preparedPoints_.Find(i, fibre, xl, [&](JqxExtPoint& p) { return UnitStressesOf(i, fibre, xl, p); });
  if (!point.valid) return false;
  // Summed in the library's order, as JQX_PRO_GetSpan sums them: the same
  // stresses to the last bit.  Only a product with a force beyond range
  // differs from zero where the unit stress is zero.
  const bool finite = std::all_of(jqxForces.begin(), jqxForces.end(), [](double f) { return std::isfinite(f); });
  const double sigma = finite ? PreparedPoints::Sum(point.sigmaTerms, point.unit.sigma, jqxForces.data())
                              : Combine(point.unit.sigma, jqxForces);
  const double tau = finite ? PreparedPoints::Sum(point.tauTerms, point.unit.tau, jqxForces.data())
                            : Combine(point.unit.tau, jqxForces);
  if (!std::isfinite(sigma) || !std::isfinite(tau)) return false;
  out[0] = 10.0 * sigma;
  out[1] = 10.0 * tau;
  return true;
}

bool C1Ferrant::UnitStressesOf(int i, int fibre, double xl, JqxExtPoint& point) const {
  // JQX_PRO_GetSpan under a unit force gives that force's stresses exactly
  // (every other term is a product with zero).  It fails for every force set
  // when it fails for one: a stress beyond range spoils every sum.
  for (std::size_t k = 0; k < kForceCount; ++k) {
    std::array<double, kForceCount> unit{};
    unit[k] = 1.0;
    double s[2] = {0.0, 0.0};
    if (JQX_PRO_GetSpan(profile_.Handle(), 0, i, fibre, xl, s, unit.data()) == 0) return false;
    point.sigma[k] = s[0];
    point.tau[k] = s[1];
  }
  point.profile = profile_.Handle();
  point.element = i;
  point.fibre = fibre;
  point.xl = xl;
  return true;
}
