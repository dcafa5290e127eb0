#include "section_values.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "area_moments.h"
#include "linear_solve.h"

namespace jqx {
namespace {

constexpr double kPi = std::numbers::pi;
// A plate without thickness or a link closes no cell: its flexibility
// ds/t is taken this many times its length.
constexpr double kOpenFlexibility = 1e9;

// Fillet spandrel of radius 1 between two perpendicular faces.
constexpr double kSpandrelArea = 1 - kPi / 4;
constexpr double kSpandrelCentroid = (10 - 3 * kPi) / (3 * (4 - kPi));  // 0.2234
constexpr double kSpandrelOwn = 1 - 5 * kPi / 16 - kSpandrelArea * kSpandrelCentroid * kSpandrelCentroid;
constexpr double kSpandrelProduct =
    19.0 / 24 - kPi / 4 - kSpandrelArea * kSpandrelCentroid * kSpandrelCentroid;

// Principal values this close count as equal (tubes, squares): every axis is
// principal, and the rounding left in Iy - Iz and Iyz must not turn them.
constexpr double kEqualPrincipal = 1e-9;

// The angle that turns +y onto the major axis, in (-pi/2, pi/2]; 0 when the
// principal values are equal, so that y stays the major axis.
double PrincipalAngle(double iy, double iz, double iyz, bool equal) {
  if (equal) return 0;
  double phi = 0.5 * std::atan2(-2 * iyz, iy - iz);
  if (phi <= -kPi / 2 + 1e-15) phi += kPi;
  return phi;
}

double Thickness(const PlateElement& e, double s) { return std::max(0.0, e.ThicknessAt(s)); }
bool OpensCells(const PlateElement& e) { return e.link || e.ta <= 0 || e.te <= 0; }

double Flexibility(const PlateElement& e) {
  if (OpensCells(e)) return kOpenFlexibility * std::max(e.length, 1.0);
  if (std::abs(e.te - e.ta) < 1e-12 * e.ta) return e.length / e.ta;
  return e.length * std::log(e.te / e.ta) / (e.te - e.ta);
}

struct EndView {
  int element;
  Point d;       // direction away from the node
  double t;      // thickness at the node
};

}  // namespace

double ElementSection::Q(int f, double s, double s0c, double s1c) const {
  const Moment& m = q[f];
  auto g = [&](double x) { return x * (m.c0 + x * (m.c1 / 2 + x * m.c2 / 3)); };
  return m.k + g(std::clamp(s, s0c, s1c)) - g(s0c);
}

// The steps of one calculation, sharing the topology and the results.
struct SectionValues::Build {
  const Topology& topo;
  PlateModel model;
  SectionValues out;
  std::vector<double> trimA, trimB;  // > 0 trims, < 0 extends
  // Spanning forest and cells.
  std::vector<int> order, parentNode, parentEdge;
  std::vector<bool> tree;
  std::vector<std::vector<std::pair<int, int>>> cells;  // (element, sign)
  std::vector<std::vector<std::pair<int, int>>> cellsOf;  // per element: (cell, sign)
  std::vector<double> flex;
  std::vector<double> nodeW;  // warping ordinate per node

  Build(const Topology& t, PlateModel m) : topo(t), model(m) {}

  const std::vector<PlateElement>& El() const { return topo.Elements(); }

  std::vector<EndView> MaterialAt(int node) const {
    std::vector<EndView> v;
    for (int e : topo.AtNode(node)) {
      const PlateElement& pe = El()[e];
      if (!pe.CarriesMaterial()) continue;
      const bool atA = pe.nodeA == node;
      const double t = atA ? pe.ta : pe.te;
      if (t <= 0) continue;
      v.push_back({e, atA ? pe.u : -1.0 * pe.u, t});
    }
    return v;
  }

  void SetTrim(int e, int node, double amount) {
    (El()[e].nodeA == node ? trimA : trimB)[e] = amount;
  }

  // Joints: at a corner of two plates the lower-numbered one runs through
  // to the outer face; at a junction with a continuous plate the joining
  // plates stop at its face.  Skewed joints of less than 30° are left as
  // they are (polygonal tubes).
  void Trim() {
    trimA.assign(El().size(), 0);
    trimB.assign(El().size(), 0);
    if (model != PlateModel::kSolid) return;
    for (int n = 0; n < static_cast<int>(topo.Nodes().size()); ++n) {
      const std::vector<EndView> v = MaterialAt(n);
      if (v.size() == 2) {
        const double sine = std::abs(Cross(v[0].d, v[1].d));
        if (sine < 0.5) continue;
        SetTrim(v[0].element, n, -v[1].t / (2 * sine));
        SetTrim(v[1].element, n, v[0].t / (2 * sine));
      } else if (v.size() > 2) {
        int bj = -1, bk = -1;
        double best = 0;
        for (size_t j = 0; j < v.size(); ++j)
          for (size_t k = j + 1; k < v.size(); ++k)
            if (std::abs(Cross(v[j].d, v[k].d)) < 0.05 && Dot(v[j].d, v[k].d) < 0 &&
                v[j].t + v[k].t > best)
              best = v[j].t + v[k].t, bj = static_cast<int>(j), bk = static_cast<int>(k);
        if (bj < 0) continue;
        const double through = std::max(v[bj].t, v[bk].t);
        for (size_t i = 0; i < v.size(); ++i) {
          if (static_cast<int>(i) == bj || static_cast<int>(i) == bk) continue;
          const double sine = std::abs(Cross(v[i].d, v[bj].d));
          if (sine >= 0.5) SetTrim(v[i].element, n, through / (2 * sine));
        }
      }
    }
  }

  // A fillet spandrel in the corner between element e and the plate that
  // meets it at the node on the given side.
  void AddSpandrel(int e, int node, Point side, double r) {
    if (r <= 0) return;
    const PlateElement& pe = El()[e];
    const bool atA = pe.nodeA == node;
    const Point d = atA ? pe.u : -1.0 * pe.u;
    const double ti = atA ? pe.ta : pe.te;
    const EndView* other = nullptr;
    double best = 0.5;
    const std::vector<EndView> v = MaterialAt(node);
    for (const EndView& w : v)
      if (w.element != e && Dot(w.d, side) > best) best = Dot(w.d, side), other = &w;
    if (!other) return;
    Lump l;
    l.node = node;
    l.area = kSpandrelArea * r * r;
    const double c = kSpandrelCentroid * r;
    l.p = topo.Nodes()[node] + (other->t / 2 + c) * d + (ti / 2 + c) * side;
    const double own = kSpandrelOwn * r * r * r * r, prod = kSpandrelProduct * r * r * r * r;
    // Local axes: along d and along side.
    l.jyy = d.y * d.y * own + side.y * side.y * own + 2 * d.y * side.y * prod;
    l.jzz = d.z * d.z * own + side.z * side.z * own + 2 * d.z * side.z * prod;
    l.jyz = d.y * d.z * own + side.y * side.z * own + (d.y * side.z + d.z * side.y) * prod;
    out.lumps_.push_back(l);
  }

  void ShapeLumps(const std::vector<Lump>& lumps) {
    if (model != PlateModel::kSolid) return;
    const std::vector<Point>& nodes = topo.Nodes();
    for (Lump l : lumps) {
      auto distance = [&](const Point& n) { return Length(n - l.p); };
      l.node = static_cast<int>(std::min_element(nodes.begin(), nodes.end(), [&](const Point& x, const Point& y) {
                                  return distance(x) < distance(y);
                                }) - nodes.begin());
      out.lumps_.push_back(l);
    }
  }

  void Spandrels() {
    if (model != PlateModel::kSolid) return;
    for (int e = 0; e < static_cast<int>(El().size()); ++e) {
      const PlateElement& pe = El()[e];
      if (!pe.CarriesMaterial()) continue;
      const Point n1 = Normal(pe.u), n2 = -1.0 * n1;
      AddSpandrel(e, pe.nodeA, n1, pe.r[0]);
      AddSpandrel(e, pe.nodeB, n1, pe.r[1]);
      AddSpandrel(e, pe.nodeA, n2, pe.r[2]);
      AddSpandrel(e, pe.nodeB, n2, pe.r[3]);
    }
  }

  Point At(const PlateElement& e, double s) const { return e.a + s * e.u; }

  static AreaMoments PlateMoments(const PlateElement& e, const ElementSection& es, Point origin) {
    return StripMoments(e.a, e.u, es.s0, es.s1, [&](double s) { return Thickness(e, s); }, origin);
  }

  // Area, centroid and second moments.  Returns false when degenerate.
  bool Moments() {
    JqxSectionValues& sv = out.values_;
    out.elements_.assign(El().size(), {});
    double A = 0, Sy = 0, Sz = 0;  // Sy = integral of y dA, Sz = of z dA
    for (size_t i = 0; i < El().size(); ++i) {
      const PlateElement& e = El()[i];
      ElementSection& es = out.elements_[i];
      es.s0 = trimA[i];
      es.s1 = std::max(es.s0, e.length - trimB[i]);
      if (!e.CarriesMaterial()) es.s1 = es.s0;
      const AreaMoments m = PlateMoments(e, es, {0, 0});
      es.area = m.a;
      A += m.a, Sy += m.y, Sz += m.z;
    }
    for (const Lump& l : out.lumps_) A += l.area, Sy += l.area * l.p.y, Sz += l.area * l.p.z;
    if (!(A > 1e-12) || !std::isfinite(A)) return false;
    sv.A = A;
    sv.yS = Sy / A;
    sv.zS = Sz / A;
    const Point S{sv.yS, sv.zS};
    double iyy = 0, izz = 0, iyz = 0;  // integrals of y'², z'², y'z'
    for (size_t i = 0; i < El().size(); ++i) {
      const AreaMoments m = PlateMoments(El()[i], out.elements_[i], S);
      iyy += m.yy, izz += m.zz, iyz += m.yz;
    }
    for (const Lump& l : out.lumps_) {
      const Point p = l.p - S;
      iyy += l.area * p.y * p.y + l.jyy;
      izz += l.area * p.z * p.z + l.jzz;
      iyz += l.area * p.y * p.z + l.jyz;
    }
    sv.Iz = iyy;
    sv.Iy = izz;
    sv.Iyz = iyz;
    if (!(sv.Iy * sv.Iz - sv.Iyz * sv.Iyz > 1e-12 * (sv.Iy + sv.Iz) * (sv.Iy + sv.Iz)) ||
        !std::isfinite(sv.Iy + sv.Iz + sv.Iyz))
      return false;
    const double mean = (sv.Iy + sv.Iz) / 2, rad = std::hypot((sv.Iy - sv.Iz) / 2, sv.Iyz);
    sv.phi = PrincipalAngle(sv.Iy, sv.Iz, sv.Iyz, rad <= kEqualPrincipal * mean);
    sv.I1 = mean + rad;
    sv.I2 = mean - rad;
    return true;
  }

  void Extremes() {
    JqxSectionValues& sv = out.values_;
    double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
    bool first = true;
    for (size_t i = 0; i < El().size(); ++i) {
      const PlateElement& e = El()[i];
      const ElementSection& es = out.elements_[i];
      if (es.s1 <= es.s0) continue;
      const Point n = Normal(e.u);
      for (double s : {es.s0, es.s1})
        for (double side : {-0.5, 0.5}) {
          const Point p = At(e, s) + side * Thickness(e, s) * n;
          if (first) ymin = ymax = p.y, zmin = zmax = p.z, first = false;
          ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
          zmin = std::min(zmin, p.z), zmax = std::max(zmax, p.z);
        }
    }
    sv.yMin = ymin - sv.yS;
    sv.yMax = ymax - sv.yS;
    sv.zMin = zmin - sv.zS;
    sv.zMax = zmax - sv.zS;
  }

  // Breadth-first spanning forest in element order; every other element
  // closes one cell.
  void Forest() {
    const size_t nn = topo.Nodes().size(), ne = El().size();
    parentNode.assign(nn, -1);
    parentEdge.assign(nn, -1);
    tree.assign(ne, false);
    std::vector<bool> seen(nn, false);
    std::vector<int> depth(nn, 0);
    for (size_t root = 0; root < nn; ++root) {
      if (seen[root]) continue;
      seen[root] = true;
      size_t head = order.size();
      order.push_back(static_cast<int>(root));
      while (head < order.size()) {
        const int v = order[head++];
        for (int e : topo.AtNode(v)) {
          const int w = El()[e].nodeA == v ? El()[e].nodeB : El()[e].nodeA;
          if (seen[w]) continue;
          seen[w] = true;
          tree[e] = true;
          parentNode[w] = v;
          parentEdge[w] = e;
          depth[w] = depth[v] + 1;
          order.push_back(w);
        }
      }
    }
    cellsOf.assign(ne, {});
    for (size_t e = 0; e < ne; ++e) {
      if (tree[e]) continue;
      // Cell: e from a to b, then back through the tree from b to a.
      std::vector<std::pair<int, int>> cell{{static_cast<int>(e), 1}};
      int x = El()[e].nodeB, y = El()[e].nodeA;
      std::vector<std::pair<int, int>> down;
      while (x != y) {
        if (depth[x] >= depth[y]) {
          const int pe = parentEdge[x];
          cell.push_back({pe, El()[pe].nodeA == x ? 1 : -1});
          x = parentNode[x];
        } else {
          const int pe = parentEdge[y];
          down.push_back({pe, El()[pe].nodeB == y ? 1 : -1});
          y = parentNode[y];
        }
      }
      cell.insert(cell.end(), down.rbegin(), down.rend());
      const int k = static_cast<int>(cells.size());
      for (auto [el, sign] : cell) cellsOf[el].push_back({k, sign});
      cells.push_back(std::move(cell));
    }
    out.cells_ = static_cast<int>(cells.size());
    flex.resize(ne);
    for (size_t e = 0; e < ne; ++e) flex[e] = Flexibility(El()[e]);
  }

  std::vector<double> CellMatrix() const {
    const size_t nc = cells.size();
    std::vector<double> F(nc * nc, 0.0);
    for (size_t e = 0; e < El().size(); ++e)
      for (auto [k, sk] : cellsOf[e])
        for (auto [l, sl] : cellsOf[e]) F[k * nc + l] += sk * sl * flex[e];
    return F;
  }

  double EdgeSum(int e, const std::vector<double>& perCell) const {
    double v = 0;
    for (auto [k, s] : cellsOf[e]) v += s * perCell[k];
    return v;
  }

  // Bredt flows, warping ordinates about the centroid, shear centre and
  // warping constant.
  void Sectorial(const LinearSolver& cellSolver) {
    JqxSectionValues& sv = out.values_;
    const Point S{sv.yS, sv.zS};
    const size_t ne = El().size();
    std::vector<double> dw(ne);
    for (size_t e = 0; e < ne; ++e) dw[e] = Cross(El()[e].a - S, El()[e].b - El()[e].a);
    std::vector<double> b(cells.size(), 0.0);
    for (size_t k = 0; k < cells.size(); ++k)
      for (auto [e, s] : cells[k]) b[k] += s * dw[e];
    const std::vector<double> psi = cellSolver.Solve(b);
    double bredt = 0;
    for (size_t k = 0; k < cells.size(); ++k) bredt += psi[k] * b[k];
    sv.ItBredt = cells.empty() ? 0.0 : bredt;
    for (size_t e = 0; e < ne; ++e) out.elements_[e].psi = EdgeSum(static_cast<int>(e), psi);

    nodeW.assign(topo.Nodes().size(), 0.0);
    for (int v : order) {
      const int e = parentEdge[v];
      if (e < 0) continue;
      const double step = dw[e] - out.elements_[e].psi * flex[e];
      nodeW[v] = nodeW[parentNode[v]] + (El()[e].nodeB == v ? step : -step);
    }
    NormaliseW();
    double iyw = 0, izw = 0, iww = 0, pyy = 0, pzz = 0, pyz = 0;
    ForPlates([&](const PlateElement& e, double s, double t, double w) {
      const Point p = At(e, s) - S;
      iyw += p.y * w * t, izw += p.z * w * t, iww += w * w * t;
      pyy += p.y * p.y * t, pzz += p.z * p.z * t, pyz += p.y * p.z * t;
    });
    sv.Iyw = iyw;
    sv.Izw = izw;
    sv.Iww = iww;
    // Shear centre relative to the centroid: the pole about which the
    // warping ordinate is orthogonal to y and z.
    const double det = pyy * pzz - pyz * pyz;
    const double yM = det > 0 ? (pyy * izw - pyz * iyw) / det : 0;
    const double zM = det > 0 ? (pyz * izw - pzz * iyw) / det : 0;
    sv.yM = S.y + yM;
    sv.zM = S.z + zM;
    for (size_t n = 0; n < nodeW.size(); ++n) {
      const Point p = topo.Nodes()[n] - S;
      nodeW[n] += -yM * p.z + zM * p.y;
    }
    NormaliseW();
    double iw = 0;
    ForPlates([&](const PlateElement&, double, double t, double w) { iw += w * w * t; });
    sv.Iw = iw;
    for (size_t e = 0; e < ne; ++e) {
      out.elements_[e].wa = nodeW[El()[e].nodeA];
      out.elements_[e].wb = nodeW[El()[e].nodeB];
    }
  }

  double WAt(const PlateElement& e, double s) const {
    return nodeW[e.nodeA] + (nodeW[e.nodeB] - nodeW[e.nodeA]) * s / e.length;
  }

  // f(element, s, t, w) * ds summed exactly over the plates' material.
  template <class F>
  void ForPlates(F&& f) const {
    for (size_t i = 0; i < El().size(); ++i) {
      const PlateElement& e = El()[i];
      const ElementSection& es = out.elements_[i];
      if (es.s1 <= es.s0) continue;
      const double h = (es.s1 - es.s0) / 2, m = (es.s0 + es.s1) / 2;
      for (int g = 0; g < 3; ++g) {
        const double s = m + h * kGaussX[g];
        f(e, s, Thickness(e, s) * kGaussW[g] * h, WAt(e, s));
      }
    }
  }

  void NormaliseW() {
    double a = 0, aw = 0;
    ForPlates([&](const PlateElement&, double, double t, double w) { a += t, aw += w * t; });
    if (a <= 0) return;
    for (double& w : nodeW) w -= aw / a;
  }

  void Torsion(std::optional<double> itOverride) {
    JqxSectionValues& sv = out.values_;
    double open = 0;
    for (size_t i = 0; i < El().size(); ++i) {
      const PlateElement& e = El()[i];
      const ElementSection& es = out.elements_[i];
      open += Integrate(es.s0, es.s1, [&](double s) { return std::pow(Thickness(e, s), 3) / 3; });
    }
    sv.It = itOverride ? *itOverride : open + sv.ItBredt;
  }

  // First-moment functions of y', z' and w along each element, with the
  // circulation of closed cells chosen so that no cell twists.
  void FirstMoments(const LinearSolver& cellSolver) {
    const JqxSectionValues& sv = out.values_;
    const size_t ne = El().size();
    auto value = [&](int f, const PlateElement& e, double s) {
      const Point p = At(e, s);
      return f == kFy ? p.y - sv.yS : f == kFz ? p.z - sv.zS : WAt(e, s);
    };
    for (size_t i = 0; i < ne; ++i) {
      const PlateElement& e = El()[i];
      for (int f = 0; f < 3; ++f) {
        // (f0 + f1 s)(t0 + t1 s)
        const double f0 = value(f, e, 0), f1 = (value(f, e, e.length) - f0) / e.length;
        const double t0 = e.ta, t1 = (e.te - e.ta) / e.length;
        ElementSection::Moment& m = out.elements_[i].q[f];
        if (out.elements_[i].s1 <= out.elements_[i].s0) continue;
        m.c0 = f0 * t0;
        m.c1 = f0 * t1 + f1 * t0;
        m.c2 = f1 * t1;
      }
    }
    auto full = [&](int i, int f) {
      const ElementSection& es = out.elements_[i];
      return es.Q(f, es.s1, es.s0, es.s1) - es.q[f].k;
    };
    const size_t nn = topo.Nodes().size();
    for (int f = 0; f < 3; ++f) {
      std::vector<double> sub(nn, 0.0);
      if (f != kFw)
        for (const Lump& l : out.lumps_) sub[l.node] += l.area * (f == kFy ? l.p.y - sv.yS : l.p.z - sv.zS);
      for (size_t i = 0; i < ne; ++i)
        if (!tree[i]) sub[El()[i].nodeB] += full(static_cast<int>(i), f);
      for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const int v = *it, e = parentEdge[v];
        if (e >= 0) sub[parentNode[v]] += sub[v] + full(e, f);
      }
      for (size_t i = 0; i < ne; ++i) {
        double& k = out.elements_[i].q[f].k;
        if (!tree[i]) k = 0;
        else if (parentNode[El()[i].nodeA] == El()[i].nodeB) k = sub[El()[i].nodeA];
        else k = -(sub[El()[i].nodeB] + full(static_cast<int>(i), f));
      }
      if (cells.empty()) continue;
      std::vector<double> g(cells.size(), 0.0);
      for (size_t k = 0; k < cells.size(); ++k)
        for (auto [e, s] : cells[k]) g[k] += s * FlowIntegral(e, f);
      for (double& x : g) x = -x;
      const std::vector<double> kappa = cellSolver.Solve(g);
      for (size_t i = 0; i < ne; ++i) out.elements_[i].q[f].k += EdgeSum(static_cast<int>(i), kappa);
    }
  }

  // Integral of Q/t ds along element e.
  double FlowIntegral(int i, int f) const {
    const PlateElement& e = El()[i];
    const ElementSection& es = out.elements_[i];
    if (OpensCells(e)) return es.Q(f, e.length / 2, es.s0, es.s1) * flex[i];
    const double a = std::clamp(es.s0, 0.0, e.length), b = std::clamp(es.s1, a, e.length);
    auto piece = [&](double x0, double x1) {
      return Integrate(x0, x1, [&](double s) { return es.Q(f, s, es.s0, es.s1) / e.ThicknessAt(s); });
    };
    // Q is a cubic inside [a, b] and linear outside; t is linear.  Split
    // for accuracy of the three-point rule on 1/t.
    double sum = 0;
    const int n = 4;
    for (auto [x0, x1] : {std::pair{0.0, a}, std::pair{a, b}, std::pair{b, e.length}})
      for (int j = 0; j < n; ++j) sum += piece(x0 + (x1 - x0) * j / n, x0 + (x1 - x0) * (j + 1) / n);
    return sum;
  }
};

std::optional<SectionValues> SectionValues::Calculate(const Topology& topology, PlateModel model,
                                                      std::optional<double> itOverride,
                                                      const std::vector<Lump>& shapeLumps) {
  if (topology.Elements().empty()) return std::nullopt;
  Build b(topology, model);
  b.Trim();
  b.Spandrels();
  b.ShapeLumps(shapeLumps);
  if (!b.Moments()) return std::nullopt;
  b.Extremes();
  b.Forest();
  const LinearSolver cellSolver(b.CellMatrix(), b.cells.size());
  b.Sectorial(cellSolver);
  b.Torsion(itOverride);
  b.FirstMoments(cellSolver);
  // Plates of overflowing size with next to no area can leave any value out
  // of range (an extreme fibre beyond the doubles, say): such a profile is
  // degenerate, not calculated.
  const JqxSectionValues& sv = b.out.values_;
  double all[sizeof(JqxSectionValues) / sizeof(double)];
  static_assert(sizeof all == sizeof(JqxSectionValues));
  std::memcpy(all, &sv, sizeof all);
  for (double v : all)
    if (!std::isfinite(v)) return std::nullopt;
  return std::move(b.out);
}

void SectionValues::Translate(Point d) {
  values_.yS += d.y, values_.zS += d.z;
  values_.yM += d.y, values_.zM += d.z;
  for (Lump& l : lumps_) l.p = l.p + d;
}

}  // namespace jqx
