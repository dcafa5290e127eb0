// Moments of plane areas about the origin of their coordinates: rectangles,
// quarter discs and the thin-walled strips of plate elements.  Signed sums of
// them describe composite regions exactly.
#pragma once

#include <numbers>

#include "geometry.h"

namespace jqx {

struct AreaMoments {
  double a = 0;                   // integral of dA
  double y = 0, z = 0;            // of y dA, z dA
  double yy = 0, zz = 0, yz = 0;  // of y² dA, z² dA, y z dA
};

inline AreaMoments operator+(AreaMoments p, const AreaMoments& q) {
  p.a += q.a, p.y += q.y, p.z += q.z, p.yy += q.yy, p.zz += q.zz, p.yz += q.yz;
  return p;
}
inline AreaMoments operator-(AreaMoments p, const AreaMoments& q) {
  p.a -= q.a, p.y -= q.y, p.z -= q.z, p.yy -= q.yy, p.zz -= q.zz, p.yz -= q.yz;
  return p;
}

// [y0, y1] × [z0, z1]; nothing unless both sides are positive.
inline AreaMoments Rectangle(double y0, double y1, double z0, double z1) {
  if (!(y1 > y0 && z1 > z0)) return {};
  const double w = y1 - y0, d = z1 - z0, a = w * d, ym = (y0 + y1) / 2, zm = (z0 + z1) / 2;
  return {a, a * ym, a * zm, d * (y1 * y1 * y1 - y0 * y0 * y0) / 3, w * (z1 * z1 * z1 - z0 * z0 * z0) / 3,
          a * ym * zm};
}

// The quarter of the disc about c of radius r that lies towards (sy, sz),
// each ±1.
inline AreaMoments QuarterDisc(Point c, double r, double sy, double sz) {
  constexpr double pi = std::numbers::pi;
  const double a = pi * r * r / 4, s = r * r * r / 3;  // s: first moment about the straight edge
  const double own = pi * r * r * r * r / 16, product = r * r * r * r / 8;
  return {a,
          a * c.y + sy * s,
          a * c.z + sz * s,
          a * c.y * c.y + 2 * c.y * sy * s + own,
          a * c.z * c.z + 2 * c.z * sz * s + own,
          a * c.y * c.z + (c.y * sz + c.z * sy) * s + sy * sz * product};
}

// Gauss-Legendre rule with three points: exact for the polynomials up to
// degree five that linear geometry and linear thickness give.
inline constexpr double kGaussX[3] = {-0.7745966692414834, 0.0, 0.7745966692414834};
inline constexpr double kGaussW[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};

template <class F>
double Integrate(double a, double b, F&& f) {
  if (b <= a) return 0;
  const double h = (b - a) / 2, m = (a + b) / 2;
  double sum = 0;
  for (int i = 0; i < 3; ++i) sum += kGaussW[i] * f(m + h * kGaussX[i]);
  return sum * h;
}

// A thin-walled strip along a + s u (u a unit vector) for s in [s0, s1] of
// thickness t(s), about the origin o: the centre line carries the area, and
// the strip's own bending across its thickness adds t³/12 about the normal.
template <class Thickness>
AreaMoments StripMoments(Point a, Point u, double s0, double s1, Thickness&& thickness, Point o) {
  AreaMoments m;
  if (s1 <= s0) return m;
  const Point n = Normal(u);
  const double h = (s1 - s0) / 2, mid = (s0 + s1) / 2;
  for (int i = 0; i < 3; ++i) {
    const double s = mid + h * kGaussX[i], t = thickness(s), w = kGaussW[i] * h;
    const Point p = a + s * u - o;
    const double own = t * t * t / 12;
    m.a += w * t;
    m.y += w * p.y * t;
    m.z += w * p.z * t;
    m.yy += w * (p.y * p.y * t + n.y * n.y * own);
    m.zz += w * (p.z * p.z * t + n.z * n.z * own);
    m.yz += w * (p.y * p.z * t + n.y * n.z * own);
  }
  return m;
}

}  // namespace jqx
