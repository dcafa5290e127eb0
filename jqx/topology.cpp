#include "topology.h"

#include <algorithm>
#include <numeric>

namespace jqx {
namespace {

Point Start(const JqxWallLine& l) { return {l.yA, l.zA}; }
Point End(const JqxWallLine& l) { return {l.yE, l.zE}; }

// Parameter of p along line l when p lies on its interior, else -1.
double InteriorParameter(const JqxWallLine& l, Point p) {
  const Point a = Start(l), d = End(l) - a;
  const double len = Length(d);
  const Point u = (1.0 / len) * d;
  const double s = Dot(p - a, u);
  if (s <= kNodeTolerance || s >= len - kNodeTolerance) return -1;
  if (std::abs(Cross(u, p - a)) >= kNodeTolerance) return -1;
  return s;
}

// Parameter along l of a proper crossing with m, else -1.
double CrossingParameter(const JqxWallLine& l, const JqxWallLine& m) {
  const Point a = Start(l), d = End(l) - a;
  const Point c = Start(m), e = End(m) - c;
  const double den = Cross(d, e);
  if (std::abs(den) < 1e-12 * Length(d) * Length(e)) return -1;
  const double tl = Cross(c - a, e) / den, tm = Cross(c - a, d) / den;
  if (tm <= 0 || tm >= 1) return -1;
  return InteriorParameter(l, a + tl * d);
}

}  // namespace

Topology::Topology(const std::vector<JqxWallLine>& lines) {
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) SplitLine(lines, i);
  atNode_.assign(nodes_.size(), {});
  for (int e = 0; e < static_cast<int>(elements_.size()); ++e) {
    atNode_[elements_[e].nodeA].push_back(e);
    atNode_[elements_[e].nodeB].push_back(e);
  }
  FindParts();
}

int Topology::NodeFor(Point p) {
  for (int n = 0; n < static_cast<int>(nodes_.size()); ++n)
    if (std::abs(nodes_[n].y - p.y) < kNodeTolerance && std::abs(nodes_[n].z - p.z) < kNodeTolerance)
      return n;
  nodes_.push_back(p);
  return static_cast<int>(nodes_.size()) - 1;
}

void Topology::SplitLine(const std::vector<JqxWallLine>& lines, int i) {
  const JqxWallLine& l = lines[i];
  const Point a = Start(l);
  const double len = Length(End(l) - a);
  std::vector<double> cuts{0.0, len};
  for (int j = 0; j < static_cast<int>(lines.size()); ++j) {
    if (j == i) continue;
    for (double s : {InteriorParameter(l, Start(lines[j])), InteriorParameter(l, End(lines[j])),
                     CrossingParameter(l, lines[j])})
      if (s > 0) cuts.push_back(s);
  }
  std::sort(cuts.begin(), cuts.end());
  const Point u = (1.0 / len) * (End(l) - a);
  std::vector<int> nodes;
  for (double s : cuts) {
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
    const double sa = std::clamp(Dot(e.a - a, u), 0.0, len), sb = std::clamp(Dot(e.b - a, u), 0.0, len);
    e.ta = l.ta + (l.te - l.ta) * sa / len;
    e.te = l.ta + (l.te - l.ta) * sb / len;
    e.link = l.kind == 1;
    if (k == 0) e.r[0] = l.r1, e.r[2] = l.r3;
    if (k + 2 == nodes.size()) e.r[1] = l.r2, e.r[3] = l.r4;
    elements_.push_back(e);
  }
}

void Topology::FindParts() {
  std::vector<int> parent(nodes_.size());
  std::iota(parent.begin(), parent.end(), 0);
  auto find = [&](int x) {
    while (parent[x] != x) x = parent[x] = parent[parent[x]];
    return x;
  };
  for (const PlateElement& e : elements_) parent[find(e.nodeA)] = find(e.nodeB);
  std::vector<int> partOfRoot(nodes_.size(), -1);
  for (PlateElement& e : elements_) {
    int& p = partOfRoot[find(e.nodeA)];
    if (p < 0) p = parts_++;
    e.part = p;
  }
}

}  // namespace jqx
