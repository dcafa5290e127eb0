#include "shape_generator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace jqx {
namespace {

constexpr int kCircleSegments = 48;  // stays below the narrow build's 49 plates

// The shape codes.
enum Code { kI = 0, kChannel = 2, kT = 3, kZ = 4, kAngle = 5, kSolid = 6, kCHS = 8, kRHS = 9 };

class Builder {
 public:
  explicit Builder(GeneratedShape& s) : s_(s) {}
  void Line(Point a, Point e, double t, const char* group, std::array<double, 4> r = {0, 0, 0, 0}) {
    JqxWallLine l{};
    l.kind = 0;
    l.yA = a.y, l.zA = a.z, l.yE = e.y, l.zE = e.z;
    l.ta = l.te = t;
    l.r1 = r[0], l.r2 = r[1], l.r3 = r[2], l.r4 = r[3];
    s_.lines.push_back(l);
    s_.groups.emplace_back(group);
  }
  void Loop(std::vector<Point> p) { s_.outline.push_back(std::move(p)); }

 private:
  GeneratedShape& s_;
};

// Rolled I-sections: the flanges as plates with the reduction for their
// free edges, the web, and the web-to-flange junctions with their fillets.
double RolledITorsion(double hw, double tw, double b1, double t1, double b2, double t2, double r) {
  auto flange = [&](double b, double tf) {
    const double alpha = (0.145 + 0.1 * r / tf) * tw / tf;
    const double d = ((tf + r) * (tf + r) + (r + 0.25 * tw) * tw) / (2 * r + tf);
    return b * tf * tf * tf / 3 * (1 - 0.63 * tf / b) + alpha * std::pow(d, 4);
  };
  return flange(b1, t1) + flange(b2, t2) + hw * tw * tw * tw / 3;
}

// Solid rectangle of sides a >= c.
double RectangleTorsion(double a, double c) {
  const double q = c / a;
  return a * c * c * c * (1.0 / 3 - 0.21 * q * (1 - std::pow(q, 4) / 12));
}

void Record(GeneratedShape& s, double d1, double d2, double h, double b, double b1, double t1, double b2,
            double t2, std::array<double, 4> radii) {
  JqxShapeValues& r = s.record.base;
  r.shape = s.code;
  r.thickWalled = s.code == kSolid ? 1 : 0;
  r.d1 = d1, r.d2 = d2, r.h = h, r.b = b, r.r = s.dimensions[6];
  r.b1 = b1, r.t1 = t1, r.b2 = b2, r.t2 = t2;
  s.record.rTopLeft = radii[0], s.record.rTopRight = radii[1];
  s.record.rBottomLeft = radii[2], s.record.rBottomRight = radii[3];
}

// I, channel and Z: a web on y = 0 between two flanges.  side: where each
// flange points (0 both ways, +1 to +y, -1 to -y).
bool WebAndFlanges(GeneratedShape& s, int topSide, int bottomSide) {
  const ShapeDimensions& v = s.dimensions;
  const double hw = v[0], tw = v[1], b1 = v[2], t1 = v[3], b2 = v[4], t2 = v[5], r = v[6];
  const double need1 = topSide == 0 ? tw : tw / 2, need2 = bottomSide == 0 ? tw : tw / 2;
  if (!(hw > 0 && tw > 0 && t1 > 0 && t2 > 0 && b1 > need1 && b2 > need2)) return false;
  Builder g(s);
  const double zt = -(hw + t1) / 2, zb = (hw + t2) / 2;
  auto flangeEnds = [&](int side, double b) {
    if (side == 0) return std::pair{-b / 2, b / 2};
    return std::pair{0.0, side * (b - tw / 2)};
  };
  const auto [ta, te] = flangeEnds(topSide, b1);
  const auto [ba, be] = flangeEnds(bottomSide, b2);
  g.Line({ta, zt}, {te, zt}, t1, "HN_");
  g.Line({ba, zb}, {be, zb}, t2, "HP_");
  // Web from top to bottom: r1/r2 on its -y side, r3/r4 on its +y side.
  auto onSide = [&](int side, int wanted) { return side == 0 || side == wanted ? r : 0.0; };
  g.Line({0, zt}, {0, zb}, tw, "V__", {onSide(topSide, -1), onSide(bottomSide, -1), onSide(topSide, 1),
                                       onSide(bottomSide, 1)});
  const double top = zt - t1 / 2, bottom = zb + t2 / 2, wl = -tw / 2, wr = tw / 2;
  auto flangeY = [&](int side, double b) {
    if (side == 0) return std::pair{-b / 2, b / 2};
    return side > 0 ? std::pair{wl, b + wl} : std::pair{wr - b, wr};
  };
  const auto [tl, tr] = flangeY(topSide, b1);
  const auto [bl, br] = flangeY(bottomSide, b2);
  g.Loop({{tl, top}, {tr, top}, {tr, top + t1}, {wr, top + t1},
          {wr, bottom - t2}, {br, bottom - t2}, {br, bottom}, {bl, bottom}, {bl, bottom - t2},
          {wl, bottom - t2}, {wl, top + t1}, {tl, top + t1}});
  Record(s, hw, tw, hw + t1 + t2, std::max(tr, br) - std::min(tl, bl), b1, t1, b2, t2,
         {onSide(topSide, -1), onSide(topSide, 1), onSide(bottomSide, -1), onSide(bottomSide, 1)});
  if (topSide == 0 && bottomSide == 0) s.torsion = RolledITorsion(hw, tw, b1, t1, b2, t2, r);
  return true;
}

bool TSection(GeneratedShape& s) {
  const auto [hw, tw, b1, t1, unused4, unused5, r] = s.dimensions;
  if (!(hw > 0 && tw > 0 && t1 > 0 && b1 > tw)) return false;
  Builder g(s);
  g.Line({-b1 / 2, 0}, {b1 / 2, 0}, t1, "HN_");
  g.Line({0, 0}, {0, t1 / 2 + hw}, tw, "V__", {r, 0, r, 0});
  const double top = -t1 / 2, under = t1 / 2, tip = t1 / 2 + hw;
  g.Loop({{-b1 / 2, top}, {b1 / 2, top}, {b1 / 2, under}, {tw / 2, under}, {tw / 2, tip}, {-tw / 2, tip},
          {-tw / 2, under}, {-b1 / 2, under}});
  Record(s, hw, tw, hw + t1, b1, b1, t1, 0, 0, {0, 0, r, r});
  return true;
}

bool Angle(GeneratedShape& s) {
  const auto [h, tv, b, th, unused4, unused5, r] = s.dimensions;
  if (!(h > th && tv > 0 && b > tv && th > 0)) return false;
  Builder g(s);
  g.Line({0, 0}, {b - tv / 2, 0}, th, "HN_");
  g.Line({0, 0}, {0, h - th / 2}, tv, "VN_", {0, 0, r, 0});
  const double l = -tv / 2, t = -th / 2;
  g.Loop({{l, t}, {l + b, t}, {l + b, t + th}, {l + tv, t + th}, {l + tv, t + h}, {l, t + h}});
  Record(s, h, tv, h, b, b, th, 0, 0, {0, r, 0, 0});
  return true;
}

bool SolidRectangle(GeneratedShape& s) {
  const double h = s.dimensions[0], b = s.dimensions[1];
  if (!(h > 0 && b > 0)) return false;
  Builder g(s);
  g.Line({0, -h / 2}, {0, h / 2}, b, "V__");
  g.Loop({{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}});
  Record(s, h, b, h, b, 0, 0, 0, 0, {0, 0, 0, 0});
  s.torsion = RectangleTorsion(std::max(h, b), std::min(h, b));
  return true;
}

// The mean circle as a polygon of the same perimeter, so that the area is
// exact; It from the closed form of the tube (2 I).
bool CircularHollow(GeneratedShape& s) {
  const double d = s.dimensions[0], t = s.dimensions[1];
  if (!(d > 0 && t > 0 && 2 * t < d)) return false;
  Builder g(s);
  const double pi = std::numbers::pi, n = kCircleSegments;
  const double rm = (d - t) / 2, rv = rm * (pi / n) / std::sin(pi / n);
  auto at = [&](double radius, int k) {
    const double a = 2 * pi * k / n;
    return Point{radius * std::cos(a), radius * std::sin(a)};
  };
  std::vector<Point> outer, inner;
  for (int k = 0; k < kCircleSegments; ++k) {
    g.Line(at(rv, k), at(rv, k + 1), t, "V__");
    outer.push_back(at(d / 2, k));
    inner.push_back(at(d / 2 - t, k));
  }
  g.Loop(outer);
  g.Loop(inner);
  Record(s, d / 2, d / 2 - t, d, d, 0, 0, 0, 0, {0, 0, 0, 0});
  s.torsion = pi * (std::pow(d, 4) - std::pow(d - 2 * t, 4)) / 32;
  return true;
}

bool RectangularHollow(GeneratedShape& s) {
  const auto [h, tw, b, t1, unused4, t2, unused6] = s.dimensions;
  if (!(tw > 0 && t1 > 0 && t2 > 0 && b > 2 * tw && h > t1 + t2)) return false;
  Builder g(s);
  const double yl = -(b - tw) / 2, yr = (b - tw) / 2, zt = -h / 2 + t1 / 2, zb = h / 2 - t2 / 2;
  g.Line({yl, zt}, {yr, zt}, t1, "HN_");
  g.Line({yl, zb}, {yr, zb}, t2, "HP_");
  g.Line({yl, zt}, {yl, zb}, tw, "VN_");
  g.Line({yr, zt}, {yr, zb}, tw, "VP_");
  g.Loop({{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}});
  g.Loop({{-b / 2 + tw, -h / 2 + t1}, {b / 2 - tw, -h / 2 + t1}, {b / 2 - tw, h / 2 - t2},
          {-b / 2 + tw, h / 2 - t2}});
  Record(s, h, tw, h, b, b, t1, b, t2, {0, 0, 0, 0});
  return true;
}

}  // namespace

std::optional<GeneratedShape> GenerateShape(int code, const ShapeDimensions& v) {
  for (double x : v)
    if (!std::isfinite(x) || x < 0) return std::nullopt;
  GeneratedShape s;
  s.code = code;
  s.dimensions = v;
  bool ok = false;
  switch (code) {
    case kI: ok = WebAndFlanges(s, 0, 0); break;
    case kChannel: ok = WebAndFlanges(s, 1, 1); break;
    case kZ: ok = WebAndFlanges(s, 1, -1); break;
    case kT: ok = TSection(s); break;
    case kAngle: ok = Angle(s); break;
    case kSolid: ok = SolidRectangle(s); break;
    case kCHS: ok = CircularHollow(s); break;
    case kRHS: ok = RectangularHollow(s); break;
    default: break;
  }
  if (!ok) return std::nullopt;
  return s;
}

}  // namespace jqx
