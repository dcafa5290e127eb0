#include "tsv_general.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace jqx {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kStrips = 160;  // strips along all plates together

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

// ceil(x) within [lo, hi]; hi for what is too large or not a number (a
// plate far thicker than long, or of overflowing size).
int CountWithin(double x, int lo, int hi) {
  if (!(x < hi)) return hi;
  if (x <= lo) return lo;
  return static_cast<int>(std::ceil(x));
}

double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Solves the leading n×n block of m·x = b; false when it is singular.
bool SolveSmall(int n, Mat3 m, Vec3 b, Vec3& x) {
  double scale = 0;
  for (int i = 0; i < n; ++i) scale = std::max(scale, std::abs(m[i][i]));
  for (int c = 0; c < n; ++c) {
    int p = c;
    for (int r = c + 1; r < n; ++r) {
      if (std::abs(m[r][c]) > std::abs(m[p][c])) p = r;
    }
    if (!(std::abs(m[p][c]) > 1e-10 * scale)) return false;
    std::swap(m[p], m[c]);
    std::swap(b[p], b[c]);
    for (int r = c + 1; r < n; ++r) {
      const double k = m[r][c] / m[c][c];
      for (int j = c; j < n; ++j) m[r][j] -= k * m[c][j];
      b[r] -= k * b[c];
    }
  }
  for (int c = n - 1; c >= 0; --c) {
    double s = b[c];
    for (int j = c + 1; j < n; ++j) s -= m[c][j] * x[j];
    x[c] = s / m[c][c];
  }
  return true;
}

struct Plate {
  double ya, za, ye, ze;  // from the centroid
  double length, t;       // t: mean thickness
  double ey, ez;          // unit direction
  double wa, we;          // sectorial coordinate given with the plate
  double area() const { return length * t; }
};

struct Fibre {
  double y, z, area;
  int plate;  // -1: a fillet
  double s;   // position along the plate, 0..1
};

// The section as fibres about its centroid.
struct StripModel {
  std::vector<Plate> plates;
  std::vector<const TsvPlate*> links;
  std::vector<Fibre> fibres;
  double size = 0;  // the largest fibre distance from the centroid

  bool Build(const TsvSection& s) {
    double total = 0;
    for (const TsvPlate& p : s.plates) {
      const double v[] = {p.ya, p.za, p.ye, p.ze, p.ta, p.te};
      for (double x : v) {
        if (!std::isfinite(x)) return false;
      }
      if (p.link) {
        links.push_back(&p);
        continue;
      }
      const double l = std::hypot(p.ye - p.ya, p.ze - p.za);
      if (p.ta < 0 || p.te < 0) return false;
      if (l <= 0 || p.ta + p.te <= 0) continue;
      plates.push_back({p.ya - s.yS, p.za - s.zS, p.ye - s.yS, p.ze - s.zS, l, 0.5 * (p.ta + p.te),
                        (p.ye - p.ya) / l, (p.ze - p.za) / l, p.wa, p.we});
      total += l;
    }
    if (plates.empty()) return false;
    // At most kStrips + 2 strips per plate (each at least two, rounded
    // up), each of at most eight layers.
    fibres.reserve((kStrips + 2 * plates.size()) * 8 + s.lumps.size());
    int index = 0;
    for (const TsvPlate& p : s.plates) {
      if (p.link) continue;
      const double l = std::hypot(p.ye - p.ya, p.ze - p.za);
      if (l <= 0 || p.ta + p.te <= 0) continue;
      const Plate& q = plates[index];
      const int n = CountWithin(kStrips * l / total, 2, 64);
      for (int j = 0; j < n; ++j) {
        const double u = (j + 0.5) / n;
        const double t = p.ta + u * (p.te - p.ta);
        const double y = q.ya + u * (q.ye - q.ya), z = q.za + u * (q.ze - q.za);
        // Layers across the thickness keep the plate's bending across it;
        // about as many as make the cells square, at least two.
        const int layers = CountWithin(t * n / l, 2, 8);
        for (int k = 0; k < layers; ++k) {
          const double side = (k + 0.5) / layers - 0.5;
          fibres.push_back({y - side * t * q.ez, z + side * t * q.ey, t * l / (n * layers), index, u});
        }
      }
      ++index;
    }
    for (const TsvLump& l : s.lumps) {
      if (!std::isfinite(l.y) || !std::isfinite(l.z) || !(l.area >= 0)) return false;
      if (l.area > 0) fibres.push_back({l.y - s.yS, l.z - s.zS, l.area, -1, 0});
    }
    for (const Fibre& f : fibres) size = std::max({size, std::abs(f.y), std::abs(f.z)});
    return size > 0;
  }

  double Area() const {
    double a = 0;
    for (const Fibre& f : fibres) a += f.area;
    return a;
  }
};

// ---------------------------------------------------------------- shear

// The row of one plate in the shear equilibrium: its direction and its
// lever about the shear centre (scaled by the section size).
Vec3 ShearRow(const Plate& p, double yM, double zM, double size) {
  const double ym = 0.5 * (p.ya + p.ye) - yM, zm = 0.5 * (p.za + p.ze) - zM;
  return {p.ey, p.ez, (ym * p.ez - zm * p.ey) / size};
}

// Plate shear forces from Vy, Vz and the torque t about the shear centre
// (see the header); torqueTaken false when the plates give no lever for it.
// False when the plates cannot take the shear forces at all.
bool SplitShear(const StripModel& m, double yM, double zM, double vy, double vz, double t,
                std::vector<double>& forces, bool& torqueTaken) {
  const double size = m.size;
  auto row = [&](const Plate& p) { return ShearRow(p, yM, zM, size); };
  Mat3 g{};
  for (const Plate& p : m.plates) {
    const Vec3 r = row(p);
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) g[i][j] += p.area() * r[i] * r[j];
    }
  }
  Vec3 c{};
  torqueTaken = SolveSmall(3, g, {vy, vz, t / size}, c);
  if (!torqueTaken && !SolveSmall(2, g, {vy, vz, 0}, c)) {
    // All plates parallel: only a force along them is carried.
    const Plate& p0 = m.plates.front();
    if (std::abs(vy * p0.ez - vz * p0.ey) > 1e-12 * (std::abs(vy) + std::abs(vz))) return false;
    double a = 0;
    for (const Plate& p : m.plates) a += p.area() * (p.ey * p0.ey + p.ez * p0.ez);
    c = {(vy * p0.ey + vz * p0.ez) / a * p0.ey, (vy * p0.ey + vz * p0.ez) / a * p0.ez, 0};
  }
  if (!torqueTaken) c[2] = 0;
  forces.clear();
  for (const Plate& p : m.plates) forces.push_back(p.area() * Dot(row(p), c));
  return true;
}

// The largest plate shear stress of a split.
double LargestShearStress(const StripModel& m, const std::vector<double>& forces) {
  double worst = 0;
  for (size_t i = 0; i < forces.size(); ++i) worst = std::max(worst, std::abs(forces[i]) / m.plates[i].area());
  return worst;
}

// The split of the same resultants with the least largest plate shear
// stress: the plastic shear resistance of the plates, where every plate
// that helps works at the same stress (a tube: all round, 2A/pi against the
// A/2 of the split above).  Its dual is min Σ A_i·|r_i·c| over c·F = 1,
// found by iteratively reweighted least squares (weights 1/|r_i·c|); every
// iterate meets the resultants exactly, so the best one found is an
// admissible split.  False when the resultants cannot be met.
bool EvenShear(const StripModel& m, double yM, double zM, int dims, const Vec3& resultants,
               std::vector<double>& forces) {
  const size_t n = m.plates.size();
  std::vector<Vec3> rows;
  for (const Plate& p : m.plates) rows.push_back(ShearRow(p, yM, zM, m.size));
  std::vector<double> weight(n, 1.0), trial(n);
  double best = kInf;
  for (int iteration = 0; iteration < 40; ++iteration) {
    Mat3 g{};
    for (size_t i = 0; i < n; ++i) {
      for (int a = 0; a < dims; ++a) {
        for (int b = 0; b < dims; ++b) g[a][b] += m.plates[i].area() * weight[i] * rows[i][a] * rows[i][b];
      }
    }
    Vec3 c{};
    if (!SolveSmall(dims, g, resultants, c)) return best < kInf;
    if (dims < 3) c[2] = 0;
    double largest = 0;
    for (size_t i = 0; i < n; ++i) largest = std::max(largest, std::abs(Dot(rows[i], c)));
    if (!(largest > 0) || !std::isfinite(largest)) return best < kInf;
    for (size_t i = 0; i < n; ++i) trial[i] = m.plates[i].area() * weight[i] * Dot(rows[i], c);
    const double worst = LargestShearStress(m, trial);
    if (worst < best * (1 - 1e-9)) {
      best = worst;
      forces = trial;
    } else if (worst >= best) {
      break;  // no longer improving
    }
    for (size_t i = 0; i < n; ++i) weight[i] = 1 / std::max(std::abs(Dot(rows[i], c)), 1e-6 * largest);
  }
  return best < kInf;
}

// ---------------------------------------------------------------- warping

// The sectorial coordinate about the shear centre at the two ends of every
// plate, from plates whose ends meet (and the links between them); empty
// when the walls do not form one open tree.
std::vector<std::pair<double, double>> TreeSectorial(const TsvSection& s, const StripModel& m) {
  const double tol = 1e-6 * m.size;
  struct Edge {
    double ya, za, ye, ze;
  };
  std::vector<Edge> edges;
  for (const Plate& p : m.plates) edges.push_back({p.ya, p.za, p.ye, p.ze});
  for (const TsvPlate* p : m.links) edges.push_back({p->ya - s.yS, p->za - s.zS, p->ye - s.yS, p->ze - s.zS});

  std::vector<std::pair<double, double>> nodes;
  auto node = [&](double y, double z) {
    for (size_t i = 0; i < nodes.size(); ++i) {
      if (std::abs(nodes[i].first - y) <= tol && std::abs(nodes[i].second - z) <= tol) return static_cast<int>(i);
    }
    nodes.emplace_back(y, z);
    return static_cast<int>(nodes.size() - 1);
  };
  std::vector<std::pair<int, int>> ends;
  for (const Edge& e : edges) ends.emplace_back(node(e.ya, e.za), node(e.ye, e.ze));
  if (ends.size() + 1 != nodes.size()) return {};  // a closed cell, or apart

  const double yM = s.yM - s.yS, zM = s.zM - s.zS;
  std::vector<double> omega(nodes.size(), kInf);
  omega[0] = 0;
  for (bool grown = true; grown;) {
    grown = false;
    for (const auto& [a, b] : ends) {
      const bool ka = std::isfinite(omega[a]), kb = std::isfinite(omega[b]);
      if (ka == kb) continue;
      const int from = ka ? a : b, to = ka ? b : a;
      const double y1 = nodes[from].first - yM, z1 = nodes[from].second - zM;
      const double y2 = nodes[to].first - yM, z2 = nodes[to].second - zM;
      omega[to] = omega[from] + (y1 * z2 - z1 * y2);
      grown = true;
    }
  }
  for (double w : omega) {
    if (!std::isfinite(w)) return {};
  }
  std::vector<std::pair<double, double>> plateEnds;
  for (size_t i = 0; i < m.plates.size(); ++i) plateEnds.emplace_back(omega[ends[i].first], omega[ends[i].second]);
  return plateEnds;
}

// The sectorial coordinate about the shear centre at every fibre, made free
// of N, My and Mz; empty when the section has none.  A section whose plates
// carry it (the profile's own, from the joined centre lines: its plates are
// trimmed at the joints and no longer meet) takes theirs.
std::vector<double> Sectorial(const TsvSection& s, const StripModel& m) {
  std::vector<std::pair<double, double>> plateEnds;
  if (s.warping) {
    for (const Plate& p : m.plates) plateEnds.emplace_back(p.wa, p.we);
  } else {
    plateEnds = TreeSectorial(s, m);
  }
  if (plateEnds.empty()) return {};

  std::vector<double> values;
  for (const Fibre& f : m.fibres) {
    if (f.plate >= 0) {
      const auto [a, b] = plateEnds[f.plate];
      values.push_back(a + f.s * (b - a));
      continue;
    }
    // A fillet takes the value of the nearest plate end.
    double best = kInf, w = 0;
    for (size_t i = 0; i < m.plates.size(); ++i) {
      const Plate& p = m.plates[i];
      const double da = std::hypot(p.ya - f.y, p.za - f.z), de = std::hypot(p.ye - f.y, p.ze - f.z);
      if (da < best) best = da, w = plateEnds[i].first;
      if (de < best) best = de, w = plateEnds[i].second;
    }
    values.push_back(w);
  }
  // Remove the part that N, My and Mz would see (least squares on 1, y, z).
  Mat3 g{};
  Vec3 r{};
  for (size_t k = 0; k < m.fibres.size(); ++k) {
    const Fibre& f = m.fibres[k];
    const Vec3 basis{1, f.y / m.size, f.z / m.size};
    for (int i = 0; i < 3; ++i) {
      r[i] += f.area * basis[i] * values[k];
      for (int j = 0; j < 3; ++j) g[i][j] += f.area * basis[i] * basis[j];
    }
  }
  Vec3 c{};
  if (!SolveSmall(3, g, r, c)) return {};
  for (size_t k = 0; k < m.fibres.size(); ++k) {
    const Fibre& f = m.fibres[k];
    values[k] -= c[0] + c[1] * f.y / m.size + c[2] * f.z / m.size;
  }
  return values;
}

// ---------------------------------------------------------------- N, My, Mz

// The largest factor on (N, My, Mz) that fibres of the given strengths carry.
// By duality it is min Σ w_k·|a_k·n| over n with F·n = 1 (a_k = (1, z, -y),
// w_k = A_k·f_k): the plastic neutral axis a_k·n = 0 whose fully plastic
// state gives the least load factor.  The plane F·n = 1 is spanned by two
// directions p, q; on it n = f + u·p + v·q and a_k·n = α_k + u·π_k + v·β_k.
// The sum is convex and linear between the lines where a fibre lies on the
// axis, so its least value lies where two such lines cross (an axis through
// two fibres).  Along any straight line of the plane the least value is a
// weighted median, exact in linear time; the search walks from crossing to
// crossing along the line of the fibre that the last step put on the axis,
// until no line through the crossing descends.  The optimum moves little
// between the calls of one root search, so each call starts at the last one.
class AxisSearch {
 public:
  AxisSearch(const StripModel& m, Vec3 force) {
    const double s = m.size;
    lines_.reserve(m.fibres.size());
    Vec3 f{force[0], force[1] / s, force[2] / s};
    norm_ = std::sqrt(Dot(f, f));
    for (double& x : f) x /= norm_;
    // p, q: an orthonormal pair across f.
    Vec3 e{0, 0, 0};
    int k = 0;
    for (int i = 1; i < 3; ++i) {
      if (std::abs(f[i]) < std::abs(f[k])) k = i;
    }
    e[k] = 1;
    Vec3 p = Cross(f, e);
    const double pn = std::sqrt(Dot(p, p));
    for (double& x : p) x /= pn;
    const Vec3 q = Cross(f, p);
    for (const Fibre& fibre : m.fibres) {
      const Vec3 a{1, fibre.z / s, -fibre.y / s};
      lines_.push_back({Dot(a, f), Dot(a, p), Dot(a, q), fibre.area});
    }
    points_.reserve(lines_.size());
    weights_.resize(lines_.size());
    residuals_.resize(lines_.size());
  }

  double Factor(const std::vector<double>& strengths) {
    for (size_t k = 0; k < lines_.size(); ++k) weights_[k] = lines_[k].area * strengths[k];
    // The first step finds the least along v; it lands on a fibre's line
    // (the point it starts from lies on the same line, so it cannot rise).
    const Step first = Minimise(start_, {0, 1});
    Point x = first.at;
    double h = first.value;
    int fibre = first.fibre;
    for (int step = 0; step < kSteps && fibre >= 0; ++step) {
      const Step next = Minimise(x, Across(fibre));
      if (next.value < h) {
        x = next.at, h = next.value, fibre = next.fibre;
        continue;
      }
      // No descent along this line: another line through the crossing may
      // still descend (several fibres on the axis).
      const int k = DescendingLine(x);
      if (k < 0) break;
      const Step other = Minimise(x, Across(k));
      if (!(other.value < h)) break;
      x = other.at, h = other.value, fibre = other.fibre;
    }
    start_ = x;
    return h / norm_;
  }

 private:
  static constexpr int kSteps = 200;

  struct Line {
    double alpha, pi, beta;  // a·f, a·p, a·q
    double area;
  };
  struct Point {
    double u, v;
  };
  struct Candidate {  // a point of a line where a fibre comes onto the axis
    double t, w;
    int fibre;
  };
  struct Step {
    Point at;
    double value;
    int fibre;  // the fibre the step put on the axis, -1 for none
  };

  static Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  }

  double Residual(size_t k, const Point& x) const {
    return lines_[k].alpha + x.u * lines_[k].pi + x.v * lines_[k].beta;
  }
  double Slope(size_t k, const Point& d) const { return d.u * lines_[k].pi + d.v * lines_[k].beta; }
  // The direction of the line on which fibre k lies on the axis.
  Point Across(size_t k) const { return {-lines_[k].beta, lines_[k].pi}; }

  double Value(const Point& x) const {
    double h = 0;
    for (size_t k = 0; k < lines_.size(); ++k) h += weights_[k] * std::abs(Residual(k, x));
    return h;
  }

  // The least of Σ w·|r_k + t·e_k| over the line x + t·d: the weighted
  // median of the points t = -r_k/e_k, weighted w_k·|e_k|.
  Step Minimise(const Point& x, const Point& d) {
    points_.clear();
    double total = 0;
    for (size_t k = 0; k < lines_.size(); ++k) {
      residuals_[k] = Residual(k, x);
      const double e = Slope(k, d);
      const double w = weights_[k] * std::abs(e);
      if (w > 0) {
        points_.push_back({-residuals_[k] / e, w, static_cast<int>(k)});
        total += w;
      }
    }
    if (points_.empty()) return {x, Value(x), -1};
    const Median m = WeightedMedian(0.5 * total);
    const Point at{x.u + m.t * d.u, x.v + m.t * d.v};
    double h = 0;
    for (size_t k = 0; k < lines_.size(); ++k) h += weights_[k] * std::abs(residuals_[k] + m.t * Slope(k, d));
    return {at, h, m.fibre};
  }

  // A fibre on the axis at x along whose line the sum descends, -1 when
  // there is none.  The sum is linear between the lines through x, so x is
  // the least when it rises both ways along each of them.  Derivative along
  // d: Σ off the axis w·sign(r)·e + Σ on it w·|e|.
  int DescendingLine(const Point& x) {
    onAxis_.clear();
    double gu = 0, gv = 0;
    for (size_t k = 0; k < lines_.size(); ++k) {
      if (!(weights_[k] > 0)) continue;
      const Line& l = lines_[k];
      const double r = Residual(k, x);
      const double scale = std::abs(l.alpha) + std::abs(x.u * l.pi) + std::abs(x.v * l.beta);
      if (std::abs(r) <= 1e-10 * scale) {
        onAxis_.push_back(static_cast<int>(k));
      } else {
        const double w = r > 0 ? weights_[k] : -weights_[k];
        gu += w * l.pi, gv += w * l.beta;
      }
    }
    for (const int k : onAxis_) {
      const Point d = Across(k);
      double kink = 0, size = std::abs(gu * d.u) + std::abs(gv * d.v);
      for (const int j : onAxis_) kink += weights_[j] * std::abs(Slope(j, d));
      size += kink;
      if (kink - std::abs(gu * d.u + gv * d.v) < -1e-12 * size) return k;
    }
    return -1;
  }

  struct Median {
    double t;
    int fibre;
  };
  // The point where the weights of the points below first reach half: the
  // least of Σ w·|t - x| over t.  Selection, not sorting: linear time.
  Median WeightedMedian(double half) {
    auto first = points_.begin(), last = points_.end();
    double below = 0;  // weight of the points left of [first, last)
    while (last - first > 1) {
      const auto mid = first + (last - first) / 2;
      std::nth_element(first, mid, last, [](const Candidate& a, const Candidate& b) { return a.t < b.t; });
      double left = below;
      for (auto it = first; it != mid; ++it) left += it->w;
      if (left + mid->w < half) {
        below = left + mid->w;
        first = mid + 1;
      } else if (left >= half) {
        last = mid;
      } else {
        return {mid->t, mid->fibre};
      }
    }
    const Candidate& m = first == points_.end() ? points_.back() : *first;
    return {m.t, m.fibre};
  }

  std::vector<Line> lines_;
  std::vector<double> weights_, residuals_;
  std::vector<Candidate> points_;
  std::vector<int> onAxis_;
  Point start_{0, 0};
  double norm_ = 1;
};

}  // namespace

double TsvGeneralUtilization(const TsvSection& s, double fyd, const TsvLoad& load) {
  StripModel model;
  if (!model.Build(s)) return -1;
  const double tauR = fyd / std::sqrt(3.0);
  const double yM = s.yM - s.yS, zM = s.zM - s.zS;

  // Shear forces of the plates at the given forces.
  double plateTorque = s.closed ? 0 : load.Mx;
  const double flowTorque = s.closed ? load.Mx + load.Mxs : load.Mxs;
  std::vector<double> shear;
  bool torqueTaken = false;
  if (!SplitShear(model, yM, zM, load.Vy, load.Vz, flowTorque, shear, torqueTaken)) return -1;
  if (!torqueTaken) plateTorque += flowTorque;
  double torsionModulus = 0;
  for (const Plate& p : model.plates) torsionModulus += 0.5 * p.length * p.t * p.t;
  const double tauTorsion = std::abs(plateTorque) / torsionModulus;

  // Warping stresses.
  std::vector<double> warping(model.fibres.size(), 0.0);
  if (load.Mw != 0) {
    if (s.closed) return -1;
    const std::vector<double> omega = Sectorial(s, model);
    if (omega.empty()) return -1;
    double inertia = 0, scale = 0;
    for (size_t k = 0; k < omega.size(); ++k) {
      inertia += model.fibres[k].area * omega[k] * omega[k];
      scale += model.fibres[k].area;
    }
    scale *= std::pow(model.size, 4);
    if (!(inertia > 1e-9 * scale)) return -1;  // no resistance to a bimoment
    for (size_t k = 0; k < omega.size(); ++k) warping[k] = std::abs(load.Mw * omega[k] / inertia);
  }

  std::optional<AxisSearch> search;
  if (load.N != 0 || load.My != 0 || load.Mz != 0) search.emplace(model, Vec3{load.N, load.My, load.Mz});
  // The utilisation with the plates' shear forces as given.
  auto utilisationWith = [&](const std::vector<double>& plateShear) {
    // The shear stress of every plate, and last the largest, which the
    // fillets take.
    std::vector<double> tau;
    double worstTau = 0;
    for (size_t i = 0; i < model.plates.size(); ++i) {
      tau.push_back(std::abs(plateShear[i]) / model.plates[i].area() + tauTorsion);
      worstTau = std::max(worstTau, tau.back());
    }
    tau.push_back(worstTau);
    auto tauOf = [&](const Fibre& f) { return f.plate >= 0 ? static_cast<size_t>(f.plate) : tau.size() - 1; };
    // Fibre strengths at the load factor l, and the factor at which the
    // first fibre has none left.
    double worst = 0;  // of the squared utilisations by shear and warping alone
    for (size_t k = 0; k < model.fibres.size(); ++k) {
      const double a = fyd * tau[tauOf(model.fibres[k])] / tauR, b = warping[k];
      worst = std::max(worst, a * a + b * b);
    }
    const double limit = worst > 0 ? fyd / std::sqrt(worst) : kInf;
    if (!search) return UtilizationFromFactor(limit);
    std::vector<double> strengths(model.fibres.size()), reduced(tau.size());
    auto strengthsAt = [&](double l) -> const std::vector<double>& {
      for (size_t i = 0; i < tau.size(); ++i) reduced[i] = fyd * ShearReduction(l * tau[i], tauR);
      for (size_t k = 0; k < strengths.size(); ++k) {
        strengths[k] = std::max(0.0, reduced[tauOf(model.fibres[k])] - l * warping[k]);
      }
      return strengths;
    };
    if (!std::isfinite(limit)) return UtilizationFromFactor(search->Factor(strengthsAt(0)));
    const double factor = LargestFactor(
        [&](double l) { return search->Factor(strengthsAt(l)) - l; }, limit);
    return UtilizationFromFactor(factor);
  };
  double u = utilisationWith(shear);

  // The split above spreads the shear like the elastic flow; where another
  // split lowers the largest plate shear stress (tubes, sloping walls), the
  // section carries at least what that one allows too: both are admissible
  // stress states, so the smaller utilisation holds.  Not for the torque of
  // a closed cell: plates working each on their own would let the corners
  // count twice and pass Bredt's plastic torque, which only a flow of one
  // size round the cell reaches.
  const double elastic = LargestShearStress(model, shear);
  std::vector<double> even;
  if (elastic > 0 && !(s.closed && flowTorque != 0) &&
      EvenShear(model, yM, zM, torqueTaken ? 3 : 2, {load.Vy, load.Vz, flowTorque / model.size}, even) &&
      LargestShearStress(model, even) < 0.99 * elastic) {
    const double other = utilisationWith(even);
    if (other >= 0 && (u < 0 || other < u)) u = other;
  }
  return u;
}

}  // namespace jqx
