// The plastic stress distribution under N, My and Mz, checked against a
// reference of its own: every plate as the quadrilateral between its faces,
// clipped by the neutral axis (Sutherland-Hodgman), areas and moments by the
// shoelace formulas, the offset and the axis' angle by bisection.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "FerrantG.h"
#include "plastic_distribution.h"
#include "steel_test_support.h"

namespace {

using Ferrant::plastic::Plate;
using Ferrant::plastic::Section;
constexpr double kPi = std::numbers::pi;
constexpr double kF = steel_test::kF;

// ---- The reference ------------------------------------------------------------

using Point = std::array<double, 2>;
using Polygon = std::vector<Point>;

// The plate between its faces: corners in order around it.
Polygon Quadrilateral(const Plate& p) {
  const double dy = p.ye - p.ya, dz = p.ze - p.za, l = std::hypot(dy, dz);
  const double ny = -dz / l, nz = dy / l;
  return {{p.ya - 0.5 * p.ta * ny, p.za - 0.5 * p.ta * nz},
          {p.ye - 0.5 * p.te * ny, p.ze - 0.5 * p.te * nz},
          {p.ye + 0.5 * p.te * ny, p.ze + 0.5 * p.te * nz},
          {p.ya + 0.5 * p.ta * ny, p.za + 0.5 * p.ta * nz}};
}

// Area, first and second moments of a polygon (shoelace, either
// orientation): A, Sy = ∫y, Sz = ∫z, Iyy = ∫y², Izz = ∫z², Iyz = ∫yz.
struct Moments {
  double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;
};
Moments Of(const Polygon& poly) {
  Moments m;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const auto [y0, z0] = poly[i];
    const auto [y1, z1] = poly[(i + 1) % poly.size()];
    const double c = y0 * z1 - y1 * z0;
    m.A += c / 2;
    m.Sy += (y0 + y1) * c / 6;
    m.Sz += (z0 + z1) * c / 6;
    m.Iyy += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12;
    m.Izz += (z0 * z0 + z0 * z1 + z1 * z1) * c / 12;
    m.Iyz += (y0 * z1 + 2 * y0 * z0 + 2 * y1 * z1 + y1 * z0) * c / 24;
  }
  if (m.A < 0) m = {-m.A, -m.Sy, -m.Sz, -m.Iyy, -m.Izz, -m.Iyz};
  return m;
}

// The part of a polygon where n·p < d.
Polygon Below(const Polygon& poly, double ny, double nz, double d) {
  Polygon out;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Point a = poly[i], b = poly[(i + 1) % poly.size()];
    const double sa = ny * a[0] + nz * a[1] - d, sb = ny * b[0] + nz * b[1] - d;
    if (sa < 0) out.push_back(a);
    if ((sa < 0) != (sb < 0)) {
      const double t = sa / (sa - sb);
      out.push_back({a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])});
    }
  }
  return out;
}

struct Reference {
  std::vector<Plate> plates;
  std::vector<Polygon> quads;
  Moments whole;
  double yS = 0, zS = 0, Iy = 0, Iz = 0, Iyz = 0;

  explicit Reference(std::vector<Plate> p) : plates(std::move(p)) {
    for (const Plate& plate : plates) quads.push_back(Quadrilateral(plate));
    for (const Polygon& q : quads) {
      const Moments m = Of(q);
      whole.A += m.A, whole.Sy += m.Sy, whole.Sz += m.Sz;
      whole.Iyy += m.Iyy, whole.Izz += m.Izz, whole.Iyz += m.Iyz;
    }
    yS = whole.Sy / whole.A, zS = whole.Sz / whole.A;
    Iy = whole.Izz - whole.A * zS * zS;
    Iz = whole.Iyy - whole.A * yS * yS;
    Iyz = whole.Iyz - whole.A * yS * zS;
  }
  Section Prepared() const { return Section(plates, yS, zS, Iy, Iz, Iyz); }

  // Compressed area and its first moments (about the centroid) for the axis
  // of normal theta at offset d from the centroid.
  Moments Compressed(double theta, double d) const {
    const double ny = std::cos(theta), nz = std::sin(theta);
    Moments c;
    for (const Polygon& q : quads) {
      const Moments m = Of(Below(q, ny, nz, d + ny * yS + nz * zS));
      c.A += m.A, c.Sy += m.Sy - m.A * yS, c.Sz += m.Sz - m.A * zS;
    }
    return c;
  }
  double Offset(double theta, double target) const {
    double lo = -1e3, hi = 1e3;
    for (int k = 0; k < 200; ++k) {
      const double mid = 0.5 * (lo + hi);
      if (mid == lo || mid == hi) break;
      (Compressed(theta, mid).A < target ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
  }
  // The direction of the plastic moment (My = ∫σz, Mz = -∫σy, tension +1).
  double Direction(double theta, double d) const {
    const Moments c = Compressed(theta, d);
    const double Sy = whole.Sy - whole.A * yS, Sz = whole.Sz - whole.A * zS;
    return std::atan2(-(Sy - 2 * c.Sy), Sz - 2 * c.Sz);
  }
  double Miss(double w, double theta, double target) const {
    return std::remainder(w - Direction(theta, Offset(theta, target)), 2 * kPi);
  }
  // The axis' angle: a coarse sweep of the normals for the miss' change of
  // sign, then bisection.
  double Angle(double w, double target) const {
    constexpr int kSweep = 24;
    double lo = w, hi = w + 2 * kPi;
    double prev = Miss(w, w, target);
    for (int k = 1; k <= kSweep; ++k) {
      const double theta = w + 2 * kPi * k / kSweep, m = Miss(w, theta, target);
      if (prev > 0 && m <= 0 && std::fabs(prev - m) < kPi) {
        lo = theta - 2 * kPi / kSweep, hi = theta;
        break;
      }
      prev = m;
    }
    for (int k = 0; k < 80 && hi - lo > 1e-15; ++k) {
      const double mid = 0.5 * (lo + hi);
      (Miss(w, mid, target) > 0 ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
  }
  // The compressed share of each plate's stretch: where its more compressed
  // face lies below the axis.
  std::vector<double> Shares(double theta, double d) const {
    const double ny = std::cos(theta), nz = std::sin(theta);
    std::vector<double> out;
    for (const Plate& p : plates) {
      const double l = std::hypot(p.ye - p.ya, p.ze - p.za);
      const double g = std::fabs(-(p.ze - p.za) * ny + (p.ye - p.ya) * nz) / l;
      auto face = [&](double xi) {
        const double y = p.ya + xi * (p.ye - p.ya) - yS, z = p.za + xi * (p.ze - p.za) - zS;
        return ny * y + nz * z - 0.5 * (p.ta + xi * (p.te - p.ta)) * g;
      };
      // The face is linear along the plate: its zero from its two ends.
      const double f0 = face(p.from) - d, f1 = face(p.to) - d;
      double share;
      if ((f0 < 0) == (f1 < 0)) {
        share = f0 < 0 ? 1.0 : 0.0;
      } else {
        const double t = f0 / (f0 - f1);
        share = f0 < 0 ? t : 1 - t;
      }
      out.push_back(share);
    }
    return out;
  }
};

// ---- Sections (cm; y to the right, z downward) ------------------------------

Plate P(double ya, double za, double ye, double ze, double t, double from = 0, double to = 1) {
  return {ya, za, ye, ze, t, t, from, to};
}

// An I of flanges bt x tt (top) and bb x tb (bottom), web h x tw between the
// flanges' mid-planes; the flanges as halves from the web, as members have
// them.
std::vector<Plate> I(double bt, double tt, double bb, double tb, double h, double tw) {
  const double zt = -h / 2, zb = h / 2;
  return {P(0, zt, -bt / 2, zt, tt), P(0, zt, bt / 2, zt, tt), P(0, zb, -bb / 2, zb, tb),
          P(0, zb, bb / 2, zb, tb), P(0, zt, 0, zb, tw, 0.5 * tt / h, 1 - 0.5 * tb / h)};
}

struct Shape {
  std::string name;
  std::vector<Plate> plates;
};

std::vector<Shape> Shapes() {
  std::vector<Shape> s;
  // IPE 300 as plates (h - tf between the flanges' mid-planes).
  s.push_back({"rolled I", I(15, 1.07, 15, 1.07, 30 - 1.07, 0.71)});
  s.push_back({"welded I", I(30, 2.0, 30, 2.0, 122, 0.8)});
  s.push_back({"monosymmetric I", I(20, 1.5, 30, 2.0, 60, 1.0)});
  s.push_back({"channel", {P(0, -10, 0, 10, 0.6), P(0, -10, 8, -10, 0.9), P(0, 10, 8, 10, 0.9)}});
  s.push_back({"T", {P(-10, 0, 0, 0, 1.2), P(0, 0, 10, 0, 1.2), P(0, 0, 0, 15, 1.0, 0.05, 1)}});
  s.push_back({"angle", {P(0, 0, 10, 0, 1.0, 0.05, 1), P(0, 0, 0, 10, 1.0, 0.05, 1)}});
  s.push_back({"RHS", {P(-10, -5, 10, -5, 0.8), P(10, -5, 10, 5, 0.8), P(10, 5, -10, 5, 0.8),
                       P(-10, 5, -10, -5, 0.8)}});
  std::vector<Plate> chs;
  constexpr int kSides = 24;
  for (int k = 0; k < kSides; ++k) {
    const double a0 = 2 * kPi * k / kSides, a1 = 2 * kPi * (k + 1) / kSides;
    chs.push_back(P(10 * std::cos(a0), 10 * std::sin(a0), 10 * std::cos(a1), 10 * std::sin(a1), 0.5));
  }
  s.push_back({"CHS", chs});
  // A T whose stem tapers from 1.6 to 0.6 cm.
  s.push_back({"tapered", {P(-12, 0, 0, 0, 1.4), P(0, 0, 12, 0, 1.4), {0, 0, 0, 30, 1.6, 0.6, 0.03, 1}}});
  return s;
}

// The compressed shares where the angle decides them to within 1e-9: the
// reference's shares a hair either side of its angle agree.
bool WellDefined(const Reference& r, double theta, double target) {
  const auto a = r.Shares(theta - 1e-10, r.Offset(theta - 1e-10, target));
  const auto b = r.Shares(theta + 1e-10, r.Offset(theta + 1e-10, target));
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::fabs(a[i] - b[i]) > 1e-10) return false;
  }
  return true;
}

// Every section, 360 directions of the moment, N from tension to
// compression: a distribution is found in a few turns, it carries N and its
// moment points as the applied one (both by the reference), and where the
// reference's own search is well defined the shares agree with it.
TEST(PlasticDistribution, EveryDirectionAgreesWithTheReference) {
  int compared = 0;
  for (const Shape& shape : Shapes()) {
    const Reference ref(shape.plates);
    Section section = ref.Prepared();
    const double Npl = ref.whole.A * kF;
    ASSERT_NEAR(section.Area(), ref.whole.A, 1e-12 * ref.whole.A) << shape.name;
    int mostTurns = 0;
    for (double n : {0.8, 0.3, 0.0, -0.1, -0.5, -0.9}) {
      const double N = n * Npl, target = 0.5 * (ref.whole.A - N / kF);
      for (int k = 0; k < 360; ++k) {
        const double w = std::remainder(2 * kPi * k / 360 + 0.001, 2 * kPi);
        const auto d = section.Distribute(N, 100 * std::cos(w), 100 * std::sin(w), kF);
        ASSERT_TRUE(d.has_value()) << shape.name << " n " << n << " k " << k;
        mostTurns = std::max(mostTurns, d->turns);
        const std::string at = shape.name + " n " + std::to_string(n) + " k " + std::to_string(k);
        EXPECT_NEAR(ref.Compressed(d->theta, d->offset).A, target, 1e-11 * ref.whole.A) << at;
        EXPECT_NEAR(std::remainder(w - ref.Direction(d->theta, d->offset), 2 * kPi), 0.0, 1e-9) << at;
        if (k % 30 != 7) continue;
        const double theta = ref.Angle(w, target);
        if (!WellDefined(ref, theta, target)) continue;
        const auto alpha = ref.Shares(theta, ref.Offset(theta, target));
        for (std::size_t i = 0; i < alpha.size(); ++i) EXPECT_NEAR(d->shares[i], alpha[i], 1e-9) << at << " plate " << i;
        ++compared;
      }
    }
    // Near a symmetry plane the moment's direction hardly changes until the
    // axis reaches the flanges' tips, and then fast: bisection's share.
    EXPECT_LE(mostTurns, 25) << shape.name;
  }
  EXPECT_GT(compared, 100);
}

// IPE 300 as plates.  With plates as centre lines the web carried no Mz:
// the axis turned by about a radian for Mz 3000 times smaller than My and
// the search stalled.  Between its faces the web carries Mz = f tw³ dtheta
// / 6 for a small turn dtheta of the axis, so the axis turns in proportion
// to Mz / My (by 0.0093 rad at 1e-6) and the web's more compressed face,
// which the share counts, moves by tw dtheta / 2: 1.3e-4 of its width at
// Mz = 1e-6 My, a tenth of that at 1e-7.
TEST(PlasticDistribution, SmallWeakAxisMomentTurnsTheAxisALittle) {
  const Reference ref(Shapes()[0].plates);
  constexpr std::size_t kWeb = 4;
  for (double N : {-50.0, -300.0, 200.0}) {
    const auto uniaxial = ref.Prepared().Distribute(N, 10.0, 0.0, kF);
    ASSERT_TRUE(uniaxial.has_value());
    for (double ratio : {1e-6, 1e-7}) {
      const auto turned = ref.Prepared().Distribute(N, 10.0, 10.0 * ratio, kF);
      ASSERT_TRUE(turned.has_value());
      EXPECT_NEAR(turned->shares[kWeb], uniaxial->shares[kWeb], 150 * ratio) << N << " " << ratio;
      EXPECT_NEAR(turned->theta, uniaxial->theta, 2e4 * ratio) << N << " " << ratio;
    }
  }
  // The force set that stalled (N -50.45 kN, My 10.08 kNm, Mz 0.003 kNm),
  // on a section that has seen no other.
  const auto stalled = ref.Prepared().Distribute(-50.45, 10.08, 0.003, kF);
  ASSERT_TRUE(stalled.has_value());
  EXPECT_LE(stalled->turns, 20);
  const double target = 0.5 * (ref.whole.A + 50.45 / kF);
  const double theta = ref.Angle(std::atan2(0.003, 10.08), target);
  const auto alpha = ref.Shares(theta, ref.Offset(theta, target));
  EXPECT_NEAR(stalled->shares[kWeb], alpha[kWeb], 1e-9);
}

// N with My on a doubly symmetric I: the axis lies in the web at |N| / (2 f
// tw) from the centroid, so its clear width c is compressed over alpha =
// 0.5 (1 + |N| / (f tw c)) (EN 1993-1-1 Table 5.2 sheet 1), found in one
// turn from the table of the principal direction.
TEST(PlasticDistribution, UniaxialBendingInOneTurn) {
  const Reference ref(Shapes()[1].plates);  // welded I, web 122 x 0.8 between mid-planes
  Section section = ref.Prepared();
  const double c = 120.0;
  for (double N : {-300.0, 300.0, -1000.0}) {
    for (double My : {1500.0, -1500.0}) {
      const auto d = section.Distribute(N, My, 0.0, 35.5);
      ASSERT_TRUE(d.has_value());
      EXPECT_EQ(d->turns, 1);
      const double web = 0.5 * (1 - N / (35.5 * 0.8 * c));
      EXPECT_NEAR(d->shares[4], web, 1e-12) << N << " " << My;
    }
  }
}

// The elastic check of an IPE 300 of the profile database rates the plates
// under N with bending about either axis by the same plastic limits as
// before the distribution counted the plates' thickness (the limits of
// classes 1 and 2 depend on alpha): to 1e-12.  The axis lies in the web,
// so alpha = 0.5 (1 - N / (f tw c)) over its clear width c, and the limits
// are those of EN 1993-1-1 Table 5.2 sheet 1 (eps = 1): 396 / (13 alpha -
// 1) and 456 / (13 alpha - 1) for alpha > 0.5, else 36 / alpha and 41.5 /
// alpha.
TEST(PlasticDistribution, RolledIUniaxialLimitsKept) {
  struct Case {
    double N, My, Mz;
    int element;
    double limit1, limit2;
  };
  const Case cases[] = {
      {-50, 10, 0, 4, 63.021892941406492, 72.570664599195354},
      {-300, 80, 0, 4, 38.819022262226369, 44.700692301957638},
      {100, 40, 0, 4, 94.872456511359488, 109.36685958948387},
  };
  const int h = FRT_hStart(JQX_STANDARD_DB, "IPE", "IPE 300", "EC", 0, 1.0, 1.1, 1.25, 0.0, "");
  ASSERT_NE(h, 0);
  auto r = std::make_unique<FRT_ResElastic>();
  for (const Case& c : cases) {
    FRT_InternalForces f = steel_test::Forces(c.N, c.My, c.Mz);
    ASSERT_EQ(FRT_hCalcElastic(h, 235.0, &f, 0, r.get()), 1);
    const FRT_ResElasticElement& e = r->element[c.element];
    EXPECT_NEAR(e.limit1, c.limit1, 1e-12 * c.limit1) << c.N << " " << c.My << " " << c.Mz;
    EXPECT_NEAR(e.limit2, c.limit2, 1e-12 * c.limit2) << c.N << " " << c.My << " " << c.Mz;
    const double tw = 0.71, web = e.ct * tw;
    const double alpha = 0.5 * (1.0 - c.N / (kF * tw * web));
    const bool mostly = alpha > 0.5;
    EXPECT_NEAR(e.limit1, mostly ? 396.0 / (13.0 * alpha - 1.0) : 36.0 / alpha, 1e-9) << c.N;
    EXPECT_NEAR(e.limit2, mostly ? 456.0 / (13.0 * alpha - 1.0) : 41.5 / alpha, 1e-9) << c.N;
  }
  FRT_hClose(h);
}

// What cannot be computed has no distribution; what needs no search has its
// shares at once.
TEST(PlasticDistribution, WithoutMaterialOrFiniteForces) {
  const Reference ref(Shapes()[0].plates);
  Section section = ref.Prepared();
  EXPECT_FALSE(section.Distribute(-50, 10, 0, 0.0).has_value());
  EXPECT_FALSE(section.Distribute(-50, NAN, 0, kF).has_value());
  EXPECT_FALSE(section.Distribute(-50, 10, INFINITY, kF).has_value());
  EXPECT_FALSE(section.Distribute(-50, 10, 0, INFINITY).has_value());
  EXPECT_FALSE(Section({}, 0, 0, 1, 1, 0).Distribute(-50, 10, 0, kF).has_value());
  EXPECT_EQ(section.Distribute(-1e6, 10, 0, kF)->shares, std::vector<double>(5, 1.0));
  EXPECT_EQ(section.Distribute(1e6, 10, 5, kF)->shares, std::vector<double>(5, 0.0));
  EXPECT_EQ(section.Distribute(-50, 0, 0, kF)->shares, std::vector<double>(5, 1.0));
  // Forces from the ends of double range still find their axis.
  const auto huge = section.Distribute(-1e-300, 1e300, 1e299, kF);
  ASSERT_TRUE(huge.has_value());
  EXPECT_LE(huge->turns, 20);
}

}  // namespace
