// Test sections for the plastic utilisation, filled the way the profile
// store fills them: centre-line plates, fillets as lumps, section values
// computed from the same plates.  cm throughout.
#pragma once

#include <cmath>
#include <numbers>

#include "tsv_section.h"

namespace jqx::test {

class SectionBuilder {
 public:
  explicit SectionBuilder(TsvShape shape = TsvShape::kLines) { s_.shape = shape; }

  SectionBuilder& Plate(double ya, double za, double ye, double ze, double t) {
    TsvPlate p;
    p.ya = ya, p.za = za, p.ye = ye, p.ze = ze, p.ta = p.te = t;
    s_.plates.push_back(p);
    return *this;
  }
  SectionBuilder& Lump(double y, double z, double area) {
    s_.lumps.push_back({y, z, area});
    return *this;
  }
  SectionBuilder& Closed() {
    s_.closed = true;
    return *this;
  }
  // Area, centroid and second moments from the plates and lumps; the shear
  // centre as given (relative to the centroid when `fromCentroid`).
  TsvSection Finish(double yM, double zM, bool fromCentroid = true) {
    double a = 0, sy = 0, sz = 0;
    for (const TsvPlate& p : s_.plates) {
      const double ap = Length(p) * p.ta;
      a += ap, sy += ap * 0.5 * (p.ya + p.ye), sz += ap * 0.5 * (p.za + p.ze);
    }
    for (const TsvLump& l : s_.lumps) a += l.area, sy += l.area * l.y, sz += l.area * l.z;
    s_.A = a, s_.yS = sy / a, s_.zS = sz / a;
    for (const TsvPlate& p : s_.plates) {
      const double l = Length(p), ap = l * p.ta;
      const double yc = 0.5 * (p.ya + p.ye) - s_.yS, zc = 0.5 * (p.za + p.ze) - s_.zS;
      const double dy = p.ye - p.ya, dz = p.ze - p.za;
      s_.Iy += ap * (zc * zc + dz * dz / 12) + l * std::pow(p.ta, 3) / 12 * dy * dy / (l * l);
      s_.Iz += ap * (yc * yc + dy * dy / 12) + l * std::pow(p.ta, 3) / 12 * dz * dz / (l * l);
      s_.It += l * std::pow(p.ta, 3) / 3;
    }
    s_.yM = fromCentroid ? s_.yS + yM : yM;
    s_.zM = fromCentroid ? s_.zS + zM : zM;
    return s_;
  }

 private:
  static double Length(const TsvPlate& p) { return std::hypot(p.ye - p.ya, p.ze - p.za); }
  TsvSection s_;
};

// Fillet spandrel of radius r: area (1 - π/4)·r², centroid 0.2234·r from
// each leg.
inline double FilletArea(double r) { return (1 - std::numbers::pi / 4) * r * r; }
inline double FilletOffset(double r) { return 0.2234 * r; }

// Rolled I: flanges b × tf at their full width, the web between the
// flanges' inner faces (no overlap counted twice), four fillets.
inline TsvSection RolledI(double h, double b, double tw, double tf, double r) {
  SectionBuilder sb(TsvShape::kI);
  const double zf = (h - tf) / 2, zi = h / 2 - tf;
  sb.Plate(-b / 2, -zf, b / 2, -zf, tf).Plate(-b / 2, zf, b / 2, zf, tf);
  sb.Plate(0, -zi, 0, zi, tw);
  if (r > 0) {
    const double e = tw / 2 + FilletOffset(r), z = zi - FilletOffset(r);
    for (double sy : {-1.0, 1.0}) {
      for (double sz : {-1.0, 1.0}) sb.Lump(sy * e, sz * z, FilletArea(r));
    }
  }
  return sb.Finish(0, 0);
}

inline TsvSection Ipe300(bool fillets = true) { return RolledI(30, 15, 0.71, 1.07, fillets ? 1.5 : 0); }

// Welded I in the centre-line model: the web of height hw between the
// flange centre lines; top flange b1 × t1 at z < 0.
inline TsvSection WeldedI(double b1, double t1, double hw, double tw, double b2, double t2) {
  SectionBuilder sb(TsvShape::kI);
  sb.Plate(-b1 / 2, 0, b1 / 2, 0, t1).Plate(-b2 / 2, hw, b2 / 2, hw, t2).Plate(0, 0, 0, hw, tw);
  // Shear centre of the two flanges: distance from the top flange
  // hw·I2/(I1 + I2).
  const double i1 = t1 * b1 * b1 * b1, i2 = t2 * b2 * b2 * b2;
  return sb.Finish(0, hw * i2 / (i1 + i2), false);
}

// Channel, centre lines: web of height h at y = 0, flanges of width b to +y.
// Shear centre at e = 3·b²·tf / (6·b·tf + h·tw) behind the web.
inline TsvSection Channel(double h, double b, double tw, double tf) {
  SectionBuilder sb(TsvShape::kChannel);
  sb.Plate(0, -h / 2, 0, h / 2, tw).Plate(0, -h / 2, b, -h / 2, tf).Plate(0, h / 2, b, h / 2, tf);
  const double e = 3 * b * b * tf / (6 * b * tf + h * tw);
  return sb.Finish(-e, 0, false);
}

// Equal-leg angle, centre lines meeting at the origin; shear centre there.
inline TsvSection Angle(double a, double t) {
  SectionBuilder sb(TsvShape::kAngle);
  sb.Plate(0, 0, a, 0, t).Plate(0, 0, 0, a, t);
  return sb.Finish(0, 0, false);
}

// T: flange b × tf on the centre line z = 0, web of height h downwards;
// shear centre at the junction.
inline TsvSection Tee(double b, double tf, double h, double tw) {
  SectionBuilder sb(TsvShape::kT);
  sb.Plate(-b / 2, 0, b / 2, 0, tf).Plate(0, 0, 0, h, tw);
  return sb.Finish(0, 0, false);
}

// Circular hollow section of outside diameter d and wall t as a polygon of
// n plates on the mean diameter.
inline TsvSection Chs(double d, double t, int n) {
  SectionBuilder sb(TsvShape::kCHS);
  const double rm = (d - t) / 2;
  for (int i = 0; i < n; ++i) {
    const double a1 = 2 * std::numbers::pi * i / n, a2 = 2 * std::numbers::pi * (i + 1) / n;
    sb.Plate(rm * std::cos(a1), rm * std::sin(a1), rm * std::cos(a2), rm * std::sin(a2), t);
  }
  return sb.Closed().Finish(0, 0);
}

// Rectangular hollow section h × b, flanges tf at full width, webs tw
// between the flanges' inner faces (corners counted once).
inline TsvSection Rhs(double h, double b, double tw, double tf) {
  SectionBuilder sb(TsvShape::kRHS);
  const double zf = (h - tf) / 2, yw = (b - tw) / 2, zi = h / 2 - tf;
  sb.Plate(-b / 2, -zf, b / 2, -zf, tf).Plate(-b / 2, zf, b / 2, zf, tf);
  sb.Plate(-yw, -zi, -yw, zi, tw).Plate(yw, -zi, yw, zi, tw);
  return sb.Closed().Finish(0, 0);
}

}  // namespace jqx::test
