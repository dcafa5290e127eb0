#include "plastic_distribution.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "bracketed_root.h"

namespace Ferrant::plastic {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kInf = std::numeric_limits<double>::infinity();
// The axis' angle is found to this (rad), in at most this many turns of
// the search (a few dozen at worst; at the cap the best angle found).
constexpr double kAngleTolerance = 1e-12;
constexpr int kMaxTurns = 100;
// A moment this close to the applied direction (rad) needs no further turn:
// a few roundings of the moments' sums.
constexpr double kExactMiss = 1e-13;
// Beyond this many plates the tables would cost more than they save.
constexpr std::size_t kTablePlates = 64;
// An axis whose normal lies this close to a principal direction bends about
// that principal axis.
constexpr double kPrincipalMatch = 1e-9;
// Offset passes that may jump past the next breakpoint before the search
// goes on breakpoint by breakpoint (which always ends).
constexpr int kJumps = 8;

double Wrap(double angle) { return std::remainder(angle, 2.0 * kPi); }

// The smallest x >= 0 with c x² + b x = r (r > 0, b >= 0); infinite when
// there is none.
double SmallestRoot(double c, double b, double r) {
  if (c == 0.0) return b > 0.0 ? r / b : kInf;
  const double disc = b * b + 4.0 * c * r;
  if (disc < 0.0) return kInf;
  const double denominator = b + std::sqrt(disc);
  return denominator > 0.0 ? 2.0 * r / denominator : kInf;
}

// The compressed area of a triangle of area T whose corners lie at the
// sorted ordinates s below the offset, as the quadratic piece valid on one
// side of x: its value, slope and curvature at x.
struct Piece {
  double value = 0.0, slope = 0.0, curvature = 0.0;
};
Piece PieceAt(const std::array<double, 3>& s, double T, double x, bool right) {
  int piece = 0;
  for (double sk : s) piece += right ? (sk <= x) : (sk < x);
  switch (piece) {
    case 0:
      return {};
    case 1: {
      const double k = T / ((s[1] - s[0]) * (s[2] - s[0])), u = x - s[0];
      return {k * u * u, 2.0 * k * u, 2.0 * k};
    }
    case 2: {
      const double k = T / ((s[2] - s[0]) * (s[2] - s[1])), u = s[2] - x;
      return {T - k * u * u, 2.0 * k * u, -2.0 * k};
    }
    default:
      return {T, 0.0, 0.0};
  }
}

}  // namespace

Section::Section(std::span<const Plate> plates, double yS, double zS, double Iy, double Iz,
                 double Iyz)
    : plates_(plates.begin(), plates.end()), yS_(yS), zS_(zS), Iy_(Iy), Iz_(Iz), Iyz_(Iyz) {
  for (const Plate& p : plates_) {
    const double dy = p.ye - p.ya, dz = p.ze - p.za, length = std::hypot(dy, dz);
    if (!(length > 0.0) || !std::isfinite(length)) continue;
    // Half the thickness along the plate's normal, at either end.
    const double ny = -dz / length, nz = dy / length;
    const double ya = p.ya - yS, za = p.za - zS, ye = p.ye - yS, ze = p.ze - zS;
    const double ha = 0.5 * p.ta, he = 0.5 * p.te;
    const std::array<double, 2> a0{ya - ha * ny, za - ha * nz}, a1{ya + ha * ny, za + ha * nz};
    const std::array<double, 2> e0{ye - he * ny, ze - he * nz}, e1{ye + he * ny, ze + he * nz};
    for (const auto& [p0, p1, p2] : {std::array{a0, a1, e1}, std::array{a0, e1, e0}}) {
      const double T = 0.5 * std::fabs((p1[0] - p0[0]) * (p2[1] - p0[1]) - (p1[1] - p0[1]) * (p2[0] - p0[0]));
      if (!(T > 0.0) || !std::isfinite(T)) continue;
      Triangle t{{p0[0], p1[0], p2[0]}, {p0[1], p1[1], p2[1]}, T, 0.0, 0.0};
      t.gy = T * (t.y[0] + t.y[1] + t.y[2]) / 3.0;
      t.gz = T * (t.z[0] + t.z[1] + t.z[2]) / 3.0;
      area_ += T;
      gy_ += t.gy;
      gz_ += t.gz;
      triangles_.push_back(t);
    }
  }
  turned_.resize(triangles_.size());
}

void Section::Turn(double theta) {
  const double ny = std::cos(theta), nz = std::sin(theta);
  lo_ = kInf, hi_ = -kInf;
  for (std::size_t i = 0; i < triangles_.size(); ++i) {
    const Triangle& t = triangles_[i];
    Sorted& out = turned_[i];
    std::array<double, 3> s{ny * t.y[0] + nz * t.z[0], ny * t.y[1] + nz * t.z[1], ny * t.y[2] + nz * t.z[2]};
    std::array<std::uint8_t, 3> v{0, 1, 2};
    if (s[v[1]] < s[v[0]]) std::swap(v[0], v[1]);
    if (s[v[2]] < s[v[1]]) std::swap(v[1], v[2]);
    if (s[v[1]] < s[v[0]]) std::swap(v[0], v[1]);
    out.s = {s[v[0]], s[v[1]], s[v[2]]};
    out.vertex = v;
    lo_ = std::min(lo_, out.s[0]);
    hi_ = std::max(hi_, out.s[2]);
  }
}

// The offset whose compressed area is `target`, from `start` on: on the
// piece of the area function around the trial offset the quadratic gives the
// offset at once when it lies on that piece, else the trial moves on to the
// neighbouring breakpoint (or where the quadratic points, while that stays
// within what is known).
double Section::Offset(double target, double start) const {
  double d = std::clamp(start, lo_, hi_);
  // What is known: the area below target at `below`, above it at `above`.
  double below = -kInf, above = kInf, areaBelow = 0.0, areaAbove = area_;
  const int passes = kJumps + 3 * int(turned_.size()) + 2;
  for (int pass = 0; pass < passes; ++pass) {
    double value = 0.0, slopeR = 0.0, curvR = 0.0, slopeL = 0.0, curvL = 0.0;
    double prev = -kInf, next = kInf;
    for (std::size_t i = 0; i < turned_.size(); ++i) {
      const std::array<double, 3>& s = turned_[i].s;
      const double T = triangles_[i].area;
      bool corner = false;
      for (double sk : s) {
        if (sk < d) prev = std::max(prev, sk);
        if (sk > d) next = std::min(next, sk);
        corner |= sk == d;
      }
      // The pieces either side of d differ only at a corner.
      const Piece r = PieceAt(s, T, d, true), l = corner ? PieceAt(s, T, d, false) : r;
      value += r.value;
      slopeR += r.slope, curvR += r.curvature;
      slopeL += l.slope, curvL += l.curvature;
    }
    if (value == target) return d;
    const bool rising = value < target;
    if (rising) {
      below = d, areaBelow = value;
    } else {
      above = d, areaAbove = value;
    }
    // The quadratic of the piece on the far side of d, in the distance x
    // towards the target.
    const double slope = rising ? slopeR : slopeL, curvature = rising ? curvR : -curvL;
    const double miss = std::fabs(target - value), x = SmallestRoot(0.5 * curvature, slope, miss);
    const double edge = rising ? next : prev, reach = std::fabs(edge - d);
    if (x <= reach) return rising ? d + x : d - x;
    if (!std::isfinite(edge)) return d;
    // Beyond this piece: where its quadratic (or else its tangent) points,
    // while that lies within what is known, else where the chord of what is
    // known points; failing both, the next breakpoint.
    double jump = std::isfinite(x) ? x : (slope > 0.0 ? miss / slope : kInf);
    jump = rising ? d + jump : d - jump;
    if (!(jump > below && jump < above) && std::isfinite(below) && std::isfinite(above)) {
      jump = below + (above - below) * (target - areaBelow) / (areaAbove - areaBelow);
    }
    const bool beyondEdge = rising ? jump > edge : jump < edge;
    d = pass < kJumps && beyondEdge && jump > below && jump < above ? jump : edge;
  }
  return d;
}

double Section::TableOffset(const AreaTable& table, double target) const {
  const auto first = std::lower_bound(table.area.begin(), table.area.end(), target);
  if (first == table.area.end()) return table.at.back();
  const std::size_t k = std::size_t(first - table.area.begin());
  if (*first == target || k == 0) return table.at[k];
  const double x = SmallestRoot(0.5 * table.curvature[k - 1], table.slope[k - 1], target - table.area[k - 1]);
  return std::min(table.at[k - 1] + x, table.at[k]);
}

Section::AreaTable Section::BuildTable(double theta) {
  Turn(theta);
  AreaTable table;
  table.theta = theta;
  for (const Sorted& t : turned_) table.at.insert(table.at.end(), t.s.begin(), t.s.end());
  std::sort(table.at.begin(), table.at.end());
  table.at.erase(std::unique(table.at.begin(), table.at.end()), table.at.end());
  for (double b : table.at) {
    Piece sum;
    for (std::size_t i = 0; i < turned_.size(); ++i) {
      const Piece p = PieceAt(turned_[i].s, triangles_[i].area, b, true);
      sum.value += p.value, sum.slope += p.slope, sum.curvature += p.curvature;
    }
    table.area.push_back(sum.value);
    table.slope.push_back(sum.slope);
    table.curvature.push_back(sum.curvature);
  }
  // Rounding must not let the area fall between breakpoints.
  for (std::size_t k = 1; k < table.area.size(); ++k) table.area[k] = std::max(table.area[k], table.area[k - 1]);
  return table;
}

Section::Evaluation Section::Evaluate(double theta, double target, double start,
                                      const AreaTable* table) {
  Turn(theta);
  double d;
  if (table && Wrap(theta - table->theta) == 0.0) {
    d = TableOffset(*table, target);
  } else if (table) {
    // The opposite normal: what lies below -d there lies above d here.
    d = -TableOffset(*table, area_ - target);
  } else {
    d = Offset(target, start);
  }
  // The first moments of the compressed area.
  double fy = 0.0, fz = 0.0;
  for (std::size_t i = 0; i < turned_.size(); ++i) {
    const Sorted& t = turned_[i];
    const Triangle& g = triangles_[i];
    const double s1 = t.s[0], s2 = t.s[1], s3 = t.s[2];
    if (d <= s1) continue;
    if (d >= s3) {
      fy += g.gy, fz += g.gz;
      continue;
    }
    const double y1 = g.y[t.vertex[0]], y2 = g.y[t.vertex[1]], y3 = g.y[t.vertex[2]];
    const double z1 = g.z[t.vertex[0]], z2 = g.z[t.vertex[1]], z3 = g.z[t.vertex[2]];
    if (d <= s2) {
      // The corner below the axis.
      const double u = (d - s1) / (s2 - s1), v = (d - s1) / (s3 - s1), a = g.area * u * v;
      fy += a * (y1 + ((y2 - y1) * u + (y3 - y1) * v) / 3.0);
      fz += a * (z1 + ((z2 - z1) * u + (z3 - z1) * v) / 3.0);
    } else {
      // The whole less the corner above it.
      const double p = (s3 - d) / (s3 - s1), q = (s3 - d) / (s3 - s2), a = g.area * p * q;
      fy += g.gy - a * (y3 + ((y1 - y3) * p + (y2 - y3) * q) / 3.0);
      fz += g.gz - a * (z3 + ((z1 - z3) * p + (z2 - z3) * q) / 3.0);
    }
  }
  // Tension +1, compression -1: the whole section less twice its compressed
  // part.
  return {theta, d, gz_ - 2.0 * fz, -(gy_ - 2.0 * fy)};
}

void Section::Uniform(bool compressed, Distribution& out) const {
  out.shares.assign(plates_.size(), compressed ? 1.0 : 0.0);
  out.edges.assign(plates_.size(), Edges{compressed, compressed});
}

void Section::Shares(double theta, double d, Distribution& out) const {
  const double ny = std::cos(theta), nz = std::sin(theta);
  std::vector<double>& shares = out.shares;
  shares.clear();
  shares.reserve(plates_.size());
  out.edges.clear();
  out.edges.reserve(plates_.size());
  for (const Plate& p : plates_) {
    const double dy = p.ye - p.ya, dz = p.ze - p.za, length = std::hypot(dy, dz);
    // The half thickness seen across the axis, on the more compressed face.
    const double across = length > 0.0 ? std::fabs(-dz * ny + dy * nz) / length : 1.0;
    const double fa = ny * (p.ya - yS_) + nz * (p.za - zS_) - 0.5 * p.ta * across;
    const double fe = ny * (p.ye - yS_) + nz * (p.ze - zS_) - 0.5 * p.te * across;
    const double from = std::clamp(p.from, 0.0, 1.0), to = std::clamp(p.to, from, 1.0);
    const double df = fe - fa;
    out.edges.push_back({fa + df * from < d, fa + df * to < d});
    if (!(to > from) || df == 0.0) {
      shares.push_back(fa + df * 0.5 * (from + to) < d ? 1.0 : 0.0);
      continue;
    }
    // The face lies below the axis on one side of the cut.
    const double cut = (d - fa) / df;
    const double inside = df > 0.0 ? std::clamp(cut, from, to) - from : to - std::clamp(cut, from, to);
    shares.push_back(inside / (to - from));
  }
}

std::optional<Distribution> Section::Distribute(double N, double My, double Mz, double f) {
  if (!(area_ > 0.0) || !(f > 0.0) || !std::isfinite(f)) return std::nullopt;
  if (!std::isfinite(N) || !std::isfinite(My) || !std::isfinite(Mz)) return std::nullopt;
  // The area in compression that carries N with the rest in tension.
  const double target = 0.5 * (area_ - N / f);
  if (!std::isfinite(target)) return std::nullopt;
  Distribution out;
  if (target >= area_ || (My == 0.0 && Mz == 0.0)) {
    Uniform(N < 0.0, out);
    return out;
  }
  if (target <= 0.0) {
    Uniform(false, out);
    return out;
  }

  // The normal lies within half a turn past the applied moment's direction
  // w: the plastic moment of an axis of normal theta points within a
  // quarter turn of theta - pi/2.  The miss w - (the moment's direction)
  // falls from + to - across that bracket.
  const double w = std::atan2(Mz, My), lo = w, hi = w + kPi;
  // The angle turned by whole turns into the bracket, where it lies there.
  auto inside = [&](double theta) -> std::optional<double> {
    const double x = theta - 2.0 * kPi * std::floor((theta - lo) / (2.0 * kPi));
    if (x > lo && x < hi) return x;
    return std::nullopt;
  };
  Evaluation last{};
  auto miss = [&](double theta, const AreaTable* table) {
    last = Evaluate(theta, target, last.offset, table);
    ++out.turns;
    return Wrap(w - std::atan2(last.Mz, last.My));
  };
  auto found = [&] {
    out.theta = last.theta;
    out.offset = last.offset;
    Shares(last.theta, last.offset, out);
    return out;
  };

  // The elastic neutral axis: its normal points where the moments' stresses
  // grow.
  const double gy = -My * Iyz_ - Mz * Iy_, gz = My * Iz_ + Mz * Iyz_;
  const bool elastic = std::isfinite(gy) && std::isfinite(gz) && (gy != 0.0 || gz != 0.0);
  const double thetaElastic = elastic ? std::atan2(gz, gy) : 0.5 * (lo + hi);

  // Bending about a principal axis: the axis stays there where the section
  // is symmetric about the bending plane, which the moment's direction
  // tells.
  double theta = 0.0;
  if (elastic) {
    if (const AreaTable* table = PrincipalTable(thetaElastic, &theta)) {
      if (std::fabs(miss(theta, table)) <= kExactMiss) return found();
    }
  }

  // Else the axis turns from the last force set's angle, or the elastic
  // one, until its moment points as the applied one.
  std::optional<double> x0 = out.turns > 0 ? inside(theta) : std::nullopt;
  if (!x0 && lastTheta_) x0 = inside(*lastTheta_);
  if (!x0) x0 = inside(thetaElastic);
  if (!x0) x0 = 0.5 * (lo + hi);
  // Brent's method on the miss, each point with the distribution found
  // there.
  using Probe = roots::Probe<Evaluation>;
  auto probe = [&](double x) {
    const double f = miss(x, nullptr);
    return Probe{x, f, last, true};
  };
  auto done = [&](const Probe& p, std::optional<double> slope) {
    last = p.at;
    return Remember(found(), slope);
  };
  const Probe a = probe(*x0);
  if (std::fabs(a.f) <= kExactMiss) return done(a, std::nullopt);
  // The first step as the last force set's slope foretells; the bracket's
  // far end has its sign, not its value, until it is reached.
  constexpr double kFarMiss = 0.5 * kPi;
  const Probe far{a.f > 0.0 ? hi : lo, a.f > 0.0 ? -kFarMiss : kFarMiss, {}, false};
  const roots::Root<Evaluation> root =
      roots::FindRoot(probe, a, far, a.f * lastSlope_, {kAngleTolerance, kMaxTurns});
  // The turn per radian of the moment's direction, for the next force set.
  const Probe& b = root.best;
  return done(b, -(b.x - root.previous.x) / (b.f - root.previous.f));
}

std::optional<Distribution> Section::Remember(Distribution d, std::optional<double> slope) {
  lastTheta_ = d.theta;
  // The turn per radian of the moment's direction, for the next force
  // set's first step.
  if (slope && std::isfinite(*slope) && *slope > 0.0 && *slope < 1e6) lastSlope_ = *slope;
  return d;
}

const Section::AreaTable* Section::PrincipalTable(double thetaElastic, double* theta) {
  if (plates_.size() > kTablePlates || triangles_.empty()) return nullptr;
  if (tables_.empty()) {
    // The principal directions: eigenvectors of [[∫y², ∫yz], [∫yz, ∫z²]].
    const double phi = 0.5 * std::atan2(2.0 * Iyz_, Iz_ - Iy_);
    if (!std::isfinite(phi)) return nullptr;
    tables_.push_back(BuildTable(phi));
    tables_.push_back(BuildTable(phi + 0.5 * kPi));
  }
  for (const AreaTable& t : tables_) {
    for (double turn : {0.0, kPi}) {
      if (std::fabs(Wrap(thetaElastic - t.theta - turn)) < kPrincipalMatch) {
        *theta = t.theta + turn;
        return &t;
      }
    }
  }
  return nullptr;
}

std::optional<std::vector<double>> CompressedShares(std::span<const Plate> plates, const Actions& a) {
  Section section(plates, a.yS, a.zS, a.Iy, a.Iz, a.Iyz);
  std::optional<Distribution> d = section.Distribute(a.N, a.My, a.Mz, a.f);
  if (!d) return std::nullopt;
  return std::move(d->shares);
}

}  // namespace Ferrant::plastic
