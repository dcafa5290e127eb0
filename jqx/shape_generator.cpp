#include "shape_generator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "area_moments.h"

namespace jqx {
namespace {

constexpr int kCircleSegments = 48;  // stays below the narrow build's 49 plates

// The shape codes.
enum Code { kI = 0, kChannel = 2, kT = 3, kZ = 4, kAngle = 5, kSolid = 6, kCHS = 8, kRHS = 9 };

class Builder {
 public:
  explicit Builder(GeneratedShape& s) : s_(s) {}
  void Line(Point a, Point e, double t, const char* group, std::array<double, 4> r = {0, 0, 0, 0}) {
    Line(a, e, t, t, group, r);
  }
  void Line(Point a, Point e, double ta, double te, const char* group, std::array<double, 4> r = {0, 0, 0, 0}) {
    JqxWallLine l{};
    l.kind = 0;
    l.yA = a.y, l.zA = a.z, l.yE = e.y, l.zE = e.z;
    l.ta = ta, l.te = te;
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
  // A fillet larger than the room it fills would add material the shape
  // has not: it must fit between the flanges and on every outstand.
  auto outstand = [&](int side, double b) { return side == 0 ? (b - tw) / 2 : b - tw; };
  if (!(2 * r <= hw && r <= outstand(topSide, b1) && r <= outstand(bottomSide, b2))) return false;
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
  if (!(hw > 0 && tw > 0 && t1 > 0 && b1 > tw && r <= hw && r <= (b1 - tw) / 2)) return false;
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
  if (!(h > th && tv > 0 && b > tv && th > 0 && r <= h - th && r <= b - tv)) return false;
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

// Rounded corners of hollow rectangles: the wall's centre line follows an
// arc of radius rc = (ro + ri) / 2 between the straight walls, as plates
// whose joints turn by less than 30° (so no plate is trimmed there); a lump
// per corner adds what the true corner holds beyond the plates.
constexpr int kCornerPlates = 8;
constexpr int kCornerOutlineSegments = 6;
// cm: rc >= ro / 2 keeps each corner plate over twice the node tolerance long.
constexpr double kMinCornerRadius = 0.25;

// The inner corner radius that goes with the outer one: hot-finished
// sections keep their inner radius half a wall thickness below the outer
// (ro = 1.5 t, ri = t).
double InnerCornerRadius(double ro, double tf, double tw) { return std::max(0.0, ro - (tf + tw) / 4); }

// The corner's plates: a polygon from tangent point to tangent point whose
// inner vertices lie at f rc, so that it is as long as the arc (perimeter
// and open torsion part exact).  Its cell area falls short of the arc's by
// 0.0025 rc² per corner: It within 0.1 % even for the stoutest sections.
// End segments run from radius 1 to f over the angle d, the others at
// radius f: 2 sqrt(1 + f² - 2 f cos d) + 2 (k - 2) f sin(d/2) = pi/2.
double CornerVertexRadius() {
  const double pi = std::numbers::pi, d = pi / 2 / kCornerPlates, arc = pi / 2;
  const double m = 2 * (kCornerPlates - 2) * std::sin(d / 2), c = std::cos(d);
  const double qa = 4 - m * m, qb = 2 * arc * m - 8 * c, qc = 4 - arc * arc;
  return (-qb + std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
}

// One corner of the hollow rectangle: q the outer corner, (sy, sz) pointing
// into the section along both faces, tf the thickness of the flange and tw
// that of the web meeting there, ro the outer radius.
struct Corner {
  Point q;
  double sy, sz, tf, tw, ro;

  double Ri() const { return InnerCornerRadius(ro, tf, tw); }
  double Rc() const { return (ro + Ri()) / 2; }
  // Along the flange (u) and the web (v) from q to the tangent points.
  double Zu() const { return tw / 2 + Rc(); }
  double Zv() const { return tf / 2 + Rc(); }
  Point Local(double u, double v) const { return q + Point{sy * u, sz * v}; }
  // The centre-line polygon from the flange's tangent point to the web's.
  std::vector<Point> CentreLine() const {
    static const double f = CornerVertexRadius();
    const double pi = std::numbers::pi, rc = Rc();
    std::vector<Point> p;
    for (int j = 0; j <= kCornerPlates; ++j) {
      const double phi = pi / 2 * j / kCornerPlates, r = j == 0 || j == kCornerPlates ? rc : f * rc;
      p.push_back(Local(Zu() - r * std::sin(phi), Zv() - r * std::cos(phi)));
    }
    return p;
  }
  double ThicknessAt(int vertex) const { return tf + (tw - tf) * vertex / kCornerPlates; }
};

// Square corner of side r at (u0, v0) less the quarter disc that rounds it,
// the material lying towards +u, +v.
AreaMoments Spandrel(double u0, double v0, double r) {
  return Rectangle(u0, u0 + r, v0, v0 + r) - QuarterDisc({u0 + r, v0 + r}, r, -1, -1);
}

// The corner's material that the straight walls and the corner plates leave
// out, as a lump; nothing when the corner holds none (no valid corner).
std::optional<Lump> CornerLump(const Corner& c) {
  const double zu = c.Zu(), zv = c.Zv(), tw = c.tw, tf = c.tf;
  // In the corner's own frame (u, v >= 0 inwards from q), within the box
  // [0, U] × [0, V] beyond which the straight walls are the section: the
  // sharp corner (walls of thickness tw at u <= tw and tf at v <= tf) less
  // the straight walls' parts in the box (which overlap there for small
  // radii), rounded outside with ro and inside with ri.
  const double U = std::max(zu, tw), V = std::max(zv, tf);
  const AreaMoments sharp =
      Rectangle(0, U, 0, V) - Rectangle(tw, U, tf, V) - Rectangle(zu, U, 0, tf) - Rectangle(0, tw, zv, V);
  const AreaMoments local = sharp - Spandrel(0, 0, c.ro) + Spandrel(tw, tf, c.Ri());
  AreaMoments m{local.a, c.sy * local.y, c.sz * local.z, local.yy, local.zz, c.sy * c.sz * local.yz};
  const std::vector<Point> p = c.CentreLine();
  for (int j = 0; j < kCornerPlates; ++j) {
    const double length = Length(p[j + 1] - p[j]), ta = c.ThicknessAt(j), te = c.ThicknessAt(j + 1);
    m = m - StripMoments(p[j], (1.0 / length) * (p[j + 1] - p[j]), 0, length,
                         [&](double s) { return ta + (te - ta) * s / length; }, c.q);
  }
  if (!(m.a > 0)) return std::nullopt;
  const Point centroid{m.y / m.a, m.z / m.a};
  Lump l;
  l.p = c.q + centroid;
  l.area = m.a;
  l.jyy = m.yy - m.a * centroid.y * centroid.y;
  l.jzz = m.zz - m.a * centroid.z * centroid.z;
  l.jyz = m.yz - m.a * centroid.y * centroid.z;
  return l;
}

// Whether the rounded corners fit: the outer and inner roundings of
// neighbouring corners stay apart, the straight walls keep a length, and
// the wall across the corner's diagonal stays positive.
bool CornersFit(const std::array<Corner, 4>& corners, double h, double b) {
  const Corner &top = corners[0], &bottom = corners[3];
  const double tw = top.tw, ro = top.ro;
  if (ro == 0) return true;
  const double flat = 2 * kNodeTolerance;
  const bool fit = ro >= kMinCornerRadius && 2 * ro <= std::min(h, b) && 2 * top.Ri() <= b - 2 * tw &&
                   2 * bottom.Ri() <= b - 2 * tw && top.Ri() + bottom.Ri() <= h - top.tf - bottom.tf &&
                   b - 2 * top.Zu() >= flat && b - 2 * bottom.Zu() >= flat && h - top.Zv() - bottom.Zv() >= flat;
  if (!fit) return false;
  for (const Corner& c : corners)
    if ((1 - std::sqrt(0.5)) * (c.ro - c.Ri()) >= std::min(c.tf, c.tw)) return false;
  return true;
}

// A closed loop round [y0, y1] × [z0, z1] with the top corners rounded by
// rTop and the bottom ones by rBottom (0: sharp).
std::vector<Point> RoundedLoop(double y0, double y1, double z0, double z1, double rTop, double rBottom) {
  const double pi = std::numbers::pi;
  std::vector<Point> loop;
  auto corner = [&](Point k, double r, double sy, double sz, double fromAngle) {
    if (r <= 0) return loop.push_back(k);
    const Point centre = k + Point{sy * r, sz * r};
    for (int j = 0; j <= kCornerOutlineSegments; ++j) {
      const double a = fromAngle + pi / 2 * j / kCornerOutlineSegments;
      loop.push_back(centre + Point{r * std::cos(a), r * std::sin(a)});
    }
  };
  corner({y0, z0}, rTop, 1, 1, pi);
  corner({y1, z0}, rTop, -1, 1, 1.5 * pi);
  corner({y1, z1}, rBottom, -1, -1, 0);
  corner({y0, z1}, rBottom, 1, -1, pi / 2);
  return loop;
}

// Straight walls between the corners' tangent points, then per corner its
// plates (from the flange to the web) and its lump.  Sharp corners (ro = 0)
// leave the four walls meeting at the centre-line corners.
bool RectangularHollow(GeneratedShape& s) {
  const auto [h, tw, b, t1, unused4, t2, ro] = s.dimensions;
  if (!(tw > 0 && t1 > 0 && t2 > 0 && b > 2 * tw && h > t1 + t2)) return false;
  const std::array<Corner, 4> corners{Corner{{-b / 2, -h / 2}, 1, 1, t1, tw, ro},
                                      Corner{{b / 2, -h / 2}, -1, 1, t1, tw, ro},
                                      Corner{{-b / 2, h / 2}, 1, -1, t2, tw, ro},
                                      Corner{{b / 2, h / 2}, -1, -1, t2, tw, ro}};
  if (!CornersFit(corners, h, b)) return false;
  const Corner &tl = corners[0], &tr = corners[1], &bl = corners[2], &br = corners[3];
  auto tangent = [](const Corner& c, bool flange) { return flange ? c.CentreLine().front() : c.CentreLine().back(); };
  Builder g(s);
  g.Line(tangent(tl, true), tangent(tr, true), t1, "HN_");
  g.Line(tangent(bl, true), tangent(br, true), t2, "HP_");
  g.Line(tangent(tl, false), tangent(bl, false), tw, "VN_");
  g.Line(tangent(tr, false), tangent(br, false), tw, "VP_");
  if (ro > 0) {
    for (const Corner& c : corners) {
      const std::optional<Lump> lump = CornerLump(c);
      if (!lump) return false;
      s.lumps.push_back(*lump);
      const std::vector<Point> p = c.CentreLine();
      for (int j = 0; j < kCornerPlates; ++j) g.Line(p[j], p[j + 1], c.ThicknessAt(j), c.ThicknessAt(j + 1), "R__");
    }
  }
  g.Loop(RoundedLoop(-b / 2, b / 2, -h / 2, h / 2, ro, ro));
  g.Loop(RoundedLoop(-b / 2 + tw, b / 2 - tw, -h / 2 + t1, h / 2 - t2, tl.Ri(), bl.Ri()));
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
