// Plane geometry of cross-sections: points in (y, z), y to the right, z
// downwards, cm.
#pragma once

#include <cmath>

namespace jqx {

struct Point {
  double y = 0, z = 0;
};

inline Point operator+(Point a, Point b) { return {a.y + b.y, a.z + b.z}; }
inline Point operator-(Point a, Point b) { return {a.y - b.y, a.z - b.z}; }
inline Point operator*(double f, Point a) { return {f * a.y, f * a.z}; }
inline double Dot(Point a, Point b) { return a.y * b.y + a.z * b.z; }
inline double Cross(Point a, Point b) { return a.y * b.z - a.z * b.y; }
inline double Length(Point a) { return std::hypot(a.y, a.z); }
// The normal on the "+1" side of a direction u: (-uz, uy).
inline Point Normal(Point u) { return {-u.z, u.y}; }
// Rotation by an angle whose cosine and sine are given; +y turns to +z.
inline Point Rotated(Point p, double c, double s) { return {c * p.y - s * p.z, s * p.y + c * p.z}; }

// Points closer than this are one node.
inline constexpr double kNodeTolerance = 0.01;

}  // namespace jqx
