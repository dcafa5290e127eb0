// Asymmetry (Wagner) coefficients of the cross-section, integrated exactly
// over its straight plate elements about the centroid.
#include <cmath>

#include "c1_ferrant.h"

namespace {

// The coefficient is taken as 0 where its second moment is too small to
// divide by (a single plate has no warping resistance worth the name).
constexpr double kLeastWarping = 1.0;

}  // namespace

void C1Ferrant::CalcRyRzRw(double* ry, double* rz, double* rw) const {
  *ry = *rz = *rw = 0.0;
  JqxSectionValues sv{};
  if (JQX_PRO_GetResultTqs(profile_.Handle(), 0, &sv) != 0) return;
  const int n = JQX_PRO_GetnTqe(profile_.Handle(), 0);
  double Sy = 0.0, Sz = 0.0, Sw = 0.0;
  for (int i = 0; i < n; ++i) {
    JqxElementValues e{};
    if (JQX_PRO_GetResultTqe(profile_.Handle(), 0, i, &e) != 0 || e.link == 1) continue;
    // Coordinates about the centroid: a caller's profile need not be centred.
    const double ym = 0.5 * (e.ya + e.ye) - sv.yS, zm = 0.5 * (e.za + e.ze) - sv.zS;
    const double wm = 0.5 * (e.wa + e.we);
    const double dy = e.ye - e.ya, dz = e.ze - e.za, dw = e.we - e.wa;
    const double dA = std::hypot(dy, dz) * 0.5 * (e.ta + e.te);
    // Integrals of y (y² + z²), z (y² + z²), w (y² + z²) along the element,
    // each of y, z, w linear in the running coordinate.
    Sy += dA * (ym * ym * ym + ym * dy * dy / 4.0 + ym * zm * zm + (2.0 * zm * dy * dz + ym * dz * dz) / 12.0);
    Sz += dA * (zm * zm * zm + zm * dz * dz / 4.0 + zm * ym * ym + (2.0 * ym * dy * dz + zm * dy * dy) / 12.0);
    Sw += dA * (wm * (ym * ym + zm * zm) + (2.0 * ym * dw * dy + wm * dy * dy) / 12.0 +
                (2.0 * zm * dw * dz + wm * dz * dz) / 12.0);
  }
  if (sv.Iz > 0.0) *ry = Sy / sv.Iz - 2.0 * (sv.yM - sv.yS);
  if (sv.Iy > 0.0) *rz = Sz / sv.Iy - 2.0 * (sv.zM - sv.zS);
  if (sv.Iw > kLeastWarping) *rw = Sw / sv.Iw;
}
