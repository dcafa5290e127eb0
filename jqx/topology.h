// Topology of a profile: coincident wall-line ends merged into nodes, wall
// lines split into plate elements where other lines join or cross them, and
// the connected parts.
#pragma once

#include <vector>

#include "JqxReg.h"
#include "geometry.h"

namespace jqx {

struct LineGeometry;

struct PlateElement {
  int nodeA = 0, nodeB = 0;
  int line = 0;  // parent wall line
  int part = 0;  // connected part
  Point a, b;
  double ta = 0, te = 0;
  double r[4] = {0, 0, 0, 0};  // r1..r4 where the element holds the line's ends
  bool link = false;
  double length = 0;
  Point u;  // unit direction a -> b

  double ThicknessAt(double s) const { return ta + (te - ta) * s / length; }
  bool CarriesMaterial() const { return !link && (ta > 0 || te > 0); }
};

class Topology {
 public:
  // lines in the coordinates to calculate in; lines of zero length are
  // dropped by the caller.
  explicit Topology(const std::vector<JqxWallLine>& lines);

  const std::vector<Point>& Nodes() const { return nodes_; }
  const std::vector<PlateElement>& Elements() const { return elements_; }
  // Elements meeting at a node, in element order.
  const std::vector<int>& AtNode(int node) const { return atNode_[node]; }
  int PartCount() const { return parts_; }
  // The same topology moved by d: what the moved lines would give.
  void Translate(Point d);

 private:
  int NodeFor(Point p);
  void SplitLine(const std::vector<JqxWallLine>& lines, const std::vector<LineGeometry>& geometry,
                 int i);
  void FindParts();

  std::vector<Point> nodes_;
  std::vector<PlateElement> elements_;
  std::vector<std::vector<int>> atNode_;
  int parts_ = 0;
};

}  // namespace jqx
