/*
 * Turns wall lines into a graph of nodes and plate elements. The constructor first works out each
 * line's geometry, then cuts each line where others touch or cross it; ends and cuts that fall
 * within the node tolerance share one node, and this sharing is what connects separate lines. The
 * node-to-element lists and the part numbers are derived afterwards from the finished elements.
 */
#include "topology.h"

#include <algorithm>
#include <numeric>

namespace jqx {

// A wall line's direction and reach, worked out once for all its pairs.
struct LineGeometry {
  Point a, e, d, u;
  double len = 0;
  Point lo, hi;  // bounding box grown by the node tolerance

  explicit LineGeometry(const JqxWallLine& l) : a{l.yA, l.zA}, e{l.yE, l.zE}, d(e - a), len(Length(d)) {
    u = (1.0 / len) * d;
    lo = {std::min(a.y, e.y) - kNodeTolerance, std::min(a.z, e.z) - kNodeTolerance};
    hi = {std::max(a.y, e.y) + kNodeTolerance, std::max(a.z, e.z) + kNodeTolerance};
  }
  // Whether anything of the other line can come within the tolerance.
  bool Near(const LineGeometry& m) const {
    return m.lo.y <= hi.y && lo.y <= m.hi.y && m.lo.z <= hi.z && lo.z <= m.hi.z;
  }
};

namespace {

Point End(const JqxWallLine& l) { return {l.yE, l.zE}; }

// Parameter of p along line l when p lies on its interior, else -1.
double InteriorParameter(const LineGeometry& l, Point p) {
  const double s = Dot(p - l.a, l.u);
  // Hits within the tolerance of either end don't count, since the line's own end nodes cover
  // them.
  if (s <= kNodeTolerance || s >= l.len - kNodeTolerance) return -1;
  if (std::abs(Cross(l.u, p - l.a)) >= kNodeTolerance) return -1;
  return s;
}

// Parameter along l of a proper crossing with m, else -1.
double CrossingParameter(const LineGeometry& l, const LineGeometry& m) {
  const double den = Cross(l.d, m.d);
  // The cross product is both lengths times the sine of the angle, so this limit rejects
  // near-parallel pairs whatever their size.
  if (std::abs(den) < 1e-12 * l.len * m.len) return -1;
  const Point ca = m.a - l.a;
  // For l from (0,0) to (10,0) and m from (4,-5) to (4,5), tl = 0.4 and tm = 0.5, a cut at 4 along
  // l.
  const double tl = Cross(ca, m.d) / den, tm = Cross(ca, l.d) / den;
  if (tm <= 0 || tm >= 1) return -1;
  return InteriorParameter(l, l.a + tl * l.d);
}

}  // namespace

Topology::Topology(const std::vector<JqxWallLine>& lines) {
  std::vector<LineGeometry> geometry;
  geometry.reserve(lines.size());
  for (const JqxWallLine& l : lines) geometry.emplace_back(l);
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) SplitLine(lines, geometry, i);
  // Must follow the splitting, which is still adding nodes until its last line.
  atNode_.assign(nodes_.size(), {});
  for (int e = 0; e < static_cast<int>(elements_.size()); ++e) {
    atNode_[elements_[e].nodeA].push_back(e);
    atNode_[elements_[e].nodeB].push_back(e);
  }
  FindParts();
}

// The first node within the tolerance in both coordinates wins, so node positions depend on the
// order of the lines.
int Topology::NodeFor(Point p) {
  for (int n = 0; n < static_cast<int>(nodes_.size()); ++n)
    if (std::abs(nodes_[n].y - p.y) < kNodeTolerance && std::abs(nodes_[n].z - p.z) < kNodeTolerance)
      return n;
  nodes_.push_back(p);
  return static_cast<int>(nodes_.size()) - 1;
}

void Topology::SplitLine(const std::vector<JqxWallLine>& lines,
                         const std::vector<LineGeometry>& geometry, int i) {
  const JqxWallLine& l = lines[i];
  const LineGeometry& g = geometry[i];
  const Point a = g.a, u = g.u;
  const double len = g.len;
  std::vector<double> cuts{0.0, len};
  for (int j = 0; j < static_cast<int>(lines.size()); ++j) {
    const LineGeometry& m = geometry[j];
    if (j == i || !g.Near(m)) continue;
    for (double s : {InteriorParameter(g, m.a), InteriorParameter(g, m.e), CrossingParameter(g, m)})
      if (s > 0) cuts.push_back(s);
  }
  std::sort(cuts.begin(), cuts.end());
  std::vector<int> nodes;
  for (double s : cuts) {
    // len went into the cuts unchanged, so the exact comparison holds and the end keeps its given
    // coordinates, free of rounding.
    const int n = NodeFor(s == len ? End(l) : a + s * u);
    if (nodes.empty() || nodes.back() != n) nodes.push_back(n);
  }
  for (size_t k = 0; k + 1 < nodes.size(); ++k) {
    PlateElement e;
    e.nodeA = nodes[k];
    e.nodeB = nodes[k + 1];
    e.line = i;
    e.a = nodes_[e.nodeA];
    e.b = nodes_[e.nodeB];
    e.length = Length(e.b - e.a);
    if (e.length <= 0) continue;
    e.u = (1.0 / e.length) * (e.b - e.a);
    // A shared node may lie slightly off this line; clamping keeps the thickness between ta and
    // te. With ta = 1, te = 2, len = 10, a cut at 4 gives 1.4 on both sides.
    const double sa = std::clamp(Dot(e.a - a, u), 0.0, len), sb = std::clamp(Dot(e.b - a, u), 0.0, len);
    e.ta = l.ta + (l.te - l.ta) * sa / len;
    e.te = l.ta + (l.te - l.ta) * sb / len;
    e.link = l.kind == 1;
    // Only the first and last pieces take the line's end values; an uncut line takes all four.
    if (k == 0) e.r[0] = l.r1, e.r[2] = l.r3;
    if (k + 2 == nodes.size()) e.r[1] = l.r2, e.r[3] = l.r4;
    elements_.push_back(e);
  }
}

void Topology::Translate(Point d) {
  // Elements hold copies of their end points, so both must move together.
  for (Point& n : nodes_) n = n + d;
  for (PlateElement& e : elements_) e.a = e.a + d, e.b = e.b + d;
}

void Topology::FindParts() {
  std::vector<int> parent(nodes_.size());
  std::iota(parent.begin(), parent.end(), 0);
  // Union-find root search, shortening the path as it climbs.
  auto find = [&](int x) {
    while (parent[x] != x) x = parent[x] = parent[parent[x]];
    return x;
  };
  for (const PlateElement& e : elements_) parent[find(e.nodeA)] = find(e.nodeB);
  std::vector<int> partOfRoot(nodes_.size(), -1);
  for (PlateElement& e : elements_) {
    int& p = partOfRoot[find(e.nodeA)];
    // Parts are numbered from 0 in the order their first element appears.
    if (p < 0) p = parts_++;
    e.part = p;
  }
}

}  // namespace jqx
