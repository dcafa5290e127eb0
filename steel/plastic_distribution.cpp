#include "plastic_distribution.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Ferrant::plastic {

namespace {

constexpr double kPi = std::numbers::pi;
// Bisection steps for the neutral axis' offset, turns of its angle, and the
// angle (rad) within which the plastic moment points as the applied one.
constexpr int kOffsetSteps = 80;
constexpr int kTurns = 100;
constexpr double kAngleTolerance = 1e-7;

double Wrap(double angle) { return std::remainder(angle, 2.0 * kPi); }

// One plate seen across a neutral axis of normal n (towards the tension
// side): the ordinate s along n of its centreline at either end (relative to
// the centroid), the half of its thickness that lies along n, its length
// and its coordinates relative to the centroid.
struct Across {
  double sa, se, h, length;
  double ya, za, ye, ze, ta, te;
};

// What the distribution of offset d gives: the compressed area (cm²) and the
// moment of the stresses +-1 (cm³) in the applied moment's sense.
struct Resultant {
  double compressed = 0.0, My = 0.0, Mz = 0.0;
};

class Section {
 public:
  Section(std::span<const Plate> plates, const Actions& a) : actions_(a) {
    for (const Plate& p : plates) {
      const double length = std::hypot(p.ye - p.ya, p.ze - p.za);
      area_ += 0.5 * (p.ta + p.te) * length;
    }
    plates_ = plates;
  }
  double Area() const { return area_; }

  // The plates across the axis of normal angle theta.
  std::vector<Across> Turned(double theta) const {
    const double ny = std::cos(theta), nz = std::sin(theta);
    std::vector<Across> out;
    out.reserve(plates_.size());
    for (const Plate& p : plates_) {
      Across c{};
      c.ya = p.ya - actions_.yS, c.za = p.za - actions_.zS;
      c.ye = p.ye - actions_.yS, c.ze = p.ze - actions_.zS;
      c.ta = p.ta, c.te = p.te;
      c.length = std::hypot(c.ye - c.ya, c.ze - c.za);
      c.sa = ny * c.ya + nz * c.za;
      c.se = ny * c.ye + nz * c.ze;
      // The plate's normal (-dz, dy) / length.
      const double across = c.length > 0.0 ? std::fabs(-(c.ze - c.za) * ny + (c.ye - c.ya) * nz) / c.length : 1.0;
      c.h = 0.25 * (p.ta + p.te) * across;
      out.push_back(c);
    }
    return out;
  }

  // Compressed share of the thickness at the point xi of plate c, the axis at
  // offset d: the fibres with s below d are compressed.
  static double CompressedAt(const Across& c, double xi, double d) {
    const double s = c.sa + (c.se - c.sa) * xi;
    if (c.h <= 0.0) return s < d ? 1.0 : 0.0;
    return std::clamp((d - (s - c.h)) / (2.0 * c.h), 0.0, 1.0);
  }

  // The compressed area and, with `moments`, the moments of the stresses.
  // The offset's search asks for the area alone: the same sums in the same
  // order, without the moments it would throw away.
  static Resultant Of(const std::vector<Across>& plates, double d, bool moments = true) {
    Resultant r;
    for (const Across& c : plates) {
      // The compressed share is linear between these points along the plate.
      std::array<double, 4> cuts{0.0, 1.0, 0.0, 1.0};
      const double ds = c.se - c.sa;
      if (ds != 0.0) {
        cuts[2] = std::clamp((d - c.h - c.sa) / ds, 0.0, 1.0);
        cuts[3] = std::clamp((d + c.h - c.sa) / ds, 0.0, 1.0);
      }
      std::sort(cuts.begin(), cuts.end());
      for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        const double x0 = cuts[k], x1 = cuts[k + 1];
        if (!(x1 > x0)) continue;
        // The share inside the piece, from two inner points: exact for its
        // linear course and clear of a step at the piece's ends.
        const double q1 = CompressedAt(c, x0 + 0.25 * (x1 - x0), d);
        const double q3 = CompressedAt(c, x0 + 0.75 * (x1 - x0), d);
        auto share = [&](double u) { return q1 + (q3 - q1) * (u - 0.25) / 0.5; };
        // Simpson's rule: exact for the cubic integrands.
        const double w[3] = {1.0, 4.0, 1.0}, u[3] = {0.0, 0.5, 1.0};
        for (int j = 0; j < 3; ++j) {
          const double xi = x0 + u[j] * (x1 - x0);
          const double weight = w[j] / 6.0 * (x1 - x0) * c.length * (c.ta + (c.te - c.ta) * xi);
          const double q = share(u[j]);
          r.compressed += weight * q;
          if (!moments) continue;
          const double sigma = 1.0 - 2.0 * q;  // tension +1, compression -1
          const double y = c.ya + (c.ye - c.ya) * xi, z = c.za + (c.ze - c.za) * xi;
          r.My += weight * sigma * z;
          r.Mz -= weight * sigma * y;
        }
      }
    }
    return r;
  }

  // The offset whose compressed area is `target`.
  static double Offset(const std::vector<Across>& plates, double target) {
    double lo = 0.0, hi = 0.0;
    for (const Across& c : plates) {
      lo = std::min({lo, c.sa - c.h, c.se - c.h});
      hi = std::max({hi, c.sa + c.h, c.se + c.h});
    }
    lo -= 1.0, hi += 1.0;
    for (int k = 0; k < kOffsetSteps; ++k) {
      const double mid = 0.5 * (lo + hi);
      const bool adjacent = mid == lo || mid == hi;
      (Of(plates, mid, false).compressed < target ? lo : hi) = mid;
      // With the bounds next to each other, every further step would ask for
      // the same offset again and change nothing.
      if (adjacent) break;
    }
    return 0.5 * (lo + hi);
  }

 private:
  std::span<const Plate> plates_;
  const Actions& actions_;
  double area_ = 0.0;
};

// Share of the stretch [from, to] of plate c whose more compressed face lies
// below the offset d.
double StretchShare(const Across& c, const Plate& p, double d) {
  const double from = std::clamp(p.from, 0.0, 1.0), to = std::clamp(p.to, from, 1.0);
  const double ds = c.se - c.sa;
  if (!(to > from) || ds == 0.0) return c.sa + ds * 0.5 * (from + to) - c.h < d ? 1.0 : 0.0;
  // s(xi) - h < d for xi on one side of the cut.
  const double cut = (d + c.h - c.sa) / ds;
  const double inside = ds > 0.0 ? std::clamp(cut, from, to) - from : to - std::clamp(cut, from, to);
  return inside / (to - from);
}

}  // namespace

std::optional<std::vector<double>> CompressedShares(std::span<const Plate> plates,
                                                    const Actions& a) {
  const Section section(plates, a);
  const double A = section.Area();
  const double det = a.Iy * a.Iz - a.Iyz * a.Iyz;
  if (!(A > 0.0) || !(a.f > 0.0) || !std::isfinite(a.f) || !(det > 0.0)) return std::nullopt;
  // The area in compression that carries N with the rest in tension.
  const double target = 0.5 * (A - a.N / a.f);
  const bool bends = std::hypot(a.My, a.Mz) > 0.0;
  if (!std::isfinite(target)) return std::nullopt;
  if (target >= A || !bends) return std::vector<double>(plates.size(), a.N < 0.0 ? 1.0 : 0.0);
  if (target <= 0.0) return std::vector<double>(plates.size(), 0.0);

  // The elastic neutral axis gives the first turn: its normal points where
  // the moments' stresses grow.
  const double gy = -a.My * a.Iyz - a.Mz * a.Iy, gz = a.My * a.Iz + a.Mz * a.Iyz;
  const double wanted = std::atan2(a.Mz, a.My);
  double theta = std::atan2(gz, gy);
  double prevTheta = 0.0, prevMiss = 0.0;
  for (int turn = 0; turn < kTurns; ++turn) {
    const std::vector<Across> turned = section.Turned(theta);
    const double d = Section::Offset(turned, target);
    const Resultant r = Section::Of(turned, d);
    const double miss = Wrap(wanted - std::atan2(r.Mz, r.My));
    if (std::fabs(miss) < kAngleTolerance) {
      std::vector<double> shares;
      shares.reserve(plates.size());
      for (std::size_t i = 0; i < plates.size(); ++i) shares.push_back(StretchShare(turned[i], plates[i], d));
      return shares;
    }
    // A secant step once two turns are known, else the miss itself.
    double step = miss;
    if (turn > 0 && miss != prevMiss) {
      const double secant = -miss * (theta - prevTheta) / (miss - prevMiss);
      if (std::fabs(secant) < 0.5 * kPi) step = secant;
    }
    prevTheta = theta;
    prevMiss = miss;
    theta += step;
  }
  return std::nullopt;
}

}  // namespace Ferrant::plastic
