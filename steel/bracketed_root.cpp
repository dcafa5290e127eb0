#include "bracketed_root.h"

#include <algorithm>
#include <limits>

namespace Ferrant::roots {

double ToleranceAt(double x, double tolerance) {
  return 2.0 * std::numeric_limits<double>::epsilon() * std::fabs(x) + 0.5 * tolerance;
}

bool Converged(Point a, Point b, Point c, double tol, bool falling) {
  const double xm = 0.5 * (c.x - b.x);
  // The root by the last secant lies within tol / 2 of b.  (a and b are
  // always probed points; only c may be a far end known by its sign.)
  const double slope = (b.x - a.x) / (b.f - a.f);
  const bool sloped = falling ? slope < 0.0 : slope > 0.0;
  const bool near = std::isfinite(slope) && sloped && std::fabs(b.f * slope) <= 0.5 * tol;
  return std::fabs(xm) <= tol || b.f == 0.0 || near;
}

Steps NextStep(Point a, Point b, Point c, double tol, Steps last) {
  const double xm = 0.5 * (c.x - b.x);
  // Bisection, unless the last steps shrank and interpolation stays safe.
  if (!(std::fabs(last.e) >= tol && std::fabs(a.f) > std::fabs(b.f))) return {xm, xm};
  const double s = b.f / a.f;
  double p, q;
  if (a.x == c.x) {
    // Secant.
    p = 2.0 * xm * s;
    q = 1.0 - s;
  } else {
    // Inverse quadratic interpolation.
    const double qa = a.f / c.f, r = b.f / c.f;
    p = s * (2.0 * xm * qa * (qa - r) - (b.x - a.x) * (r - 1.0));
    q = (qa - 1.0) * (r - 1.0) * (s - 1.0);
  }
  if (p > 0.0) q = -q;
  p = std::fabs(p);
  // Within three quarters of the way to c and less than half the step
  // before last, else bisection.
  if (2.0 * p < std::min(3.0 * xm * q - std::fabs(tol * q), std::fabs(last.e * q))) {
    return {p / q, last.d};
  }
  return {xm, xm};
}

double NextX(Point b, Point c, double tol, const Steps& step) {
  const double xm = 0.5 * (c.x - b.x);
  return b.x + (std::fabs(step.d) > tol ? step.d : (xm > 0.0 ? tol : -tol));
}

}  // namespace Ferrant::roots
