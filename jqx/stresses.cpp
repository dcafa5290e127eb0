/*
 * Evaluates sigma and tau per unit force from precomputed element data without integrating,
 * leaving Combine to scale them by actual forces.
 */
#include "stresses.h"

#include <algorithm>
#include <cmath>

namespace jqx {
namespace {
constexpr double kCmPerM = 100.0;
// Below these the section has no warping or torsion stiffness: the
// corresponding stresses are not defined and stay 0.
constexpr double kTinyInertia = 1e-12;
}  // namespace

UnitStresses UnitStressesAt(const PlateElement& e, const ElementSection& es, const JqxSectionValues& sv,
                            int fibre, double xl) {
  UnitStresses u;
  const double s = xl * e.length;
  const double t = std::max(0.0, e.ThicknessAt(s));
  const Point p = e.a + s * e.u + (fibre * t / 2) * Normal(e.u);
  const double y = p.y - sv.yS, z = p.z - sv.zS;
  const double det = sv.Iy * sv.Iz - sv.Iyz * sv.Iyz;
  const double w = es.wa + (es.wb - es.wa) * xl;
  u.sigma[kN] = 1.0 / sv.A;
  // With Iyz = 0 these two reduce to z/Iy and -y/Iz, so a positive Mz gives negative sigma at +y.
  u.sigma[kMy] = kCmPerM * (sv.Iz * z - sv.Iyz * y) / det;
  u.sigma[kMz] = kCmPerM * (sv.Iyz * z - sv.Iy * y) / det;
  if (sv.Iw > kTinyInertia) u.sigma[kMw] = kCmPerM * kCmPerM * w / sv.Iw;
  // Sigma is already set; tau stays 0, which also keeps t = 0 out of the divisions below.
  if (!e.CarriesMaterial() || t <= 0) return u;
  const double qy = es.Q(kFy, s, es.s0, es.s1), qz = es.Q(kFz, s, es.s0, es.s1);
  u.tau[kVy] = -(sv.Iy * qy - sv.Iyz * qz) / det / t;
  u.tau[kVz] = -(sv.Iz * qz - sv.Iyz * qy) / det / t;
  if (sv.Iw > kTinyInertia) u.tau[kMxs] = -kCmPerM * es.Q(kFw, s, es.s0, es.s1) / (sv.Iw * t);
  // The psi flow is uniform across the wall, while the open part vanishes at fibre 0 and has
  // opposite signs at the faces.
  if (sv.It > kTinyInertia) u.tau[kMx] = kCmPerM * (es.psi / t - fibre * t) / sv.It;
  return u;
}

}  // namespace jqx
