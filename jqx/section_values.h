// Section values of a profile's plate elements: area, centroid, second
// moments and principal axes, sectorial values with shear centre and warping
// constant, St Venant torsion with closed cells (Bredt), and per element the
// data that makes a stress at a point an O(1) evaluation.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "JqxReg.h"
#include "topology.h"

namespace jqx {

// How the plates are joined.
enum class PlateModel {
  kSolid = 0,       // overlaps at joints counted once, fillet spandrels added
  kCentreLine = 1,  // every plate at its full centre-line length, no fillets
};

// Concentrated material outside the plate rectangles: a fillet spandrel, or
// what a generated shape's rounded corner holds beyond its plates.
struct Lump {
  int node = 0;  // where its first moment enters the shear flow
  Point p;
  double area = 0;
  double jyy = 0, jzz = 0, jyz = 0;  // own second moments about its centroid
};

// Per element: where it carries material and its first-moment functions.
struct ElementSection {
  double s0 = 0, s1 = 0;   // material range along the element (trims, extensions)
  double wa = 0, wb = 0;   // warping ordinates at a and b (shear centre)
  double area = 0;
  double psi = 0;          // closed-cell torsion flow per unit G*theta'
  // Q(s) = K + G(clamp(s, s0, s1)) - G(s0) with G(x) = c0 x + c1 x²/2 + c2 x³/3:
  // the first moment of y', z' or w over the material on the a side of s,
  // including the closed-cell corrections.
  struct Moment {
    double k = 0, c0 = 0, c1 = 0, c2 = 0;
  };
  std::array<Moment, 3> q{};  // y', z', w

  double Q(int f, double s, double s0c, double s1c) const;
};

enum Functional { kFy = 0, kFz = 1, kFw = 2 };

class SectionValues {
 public:
  // Returns nothing for a degenerate profile (no area or no bending
  // stiffness).  itOverride replaces the St Venant constant (closed forms of
  // generated shapes); shapeLumps (in the topology's coordinates, node
  // ignored) join the solid model at the node nearest to each.
  static std::optional<SectionValues> Calculate(const Topology& topology, PlateModel model,
                                                std::optional<double> itOverride,
                                                const std::vector<Lump>& shapeLumps);

  const JqxSectionValues& Values() const { return values_; }
  const std::vector<ElementSection>& Elements() const { return elements_; }
  const std::vector<Lump>& Lumps() const { return lumps_; }
  bool HasClosedCells() const { return cells_ > 0; }
  // The values of the same plates moved by d: centroid, shear centre and
  // lumps move; every value taken about them stays.
  void Translate(Point d);

 private:
  struct Build;
  JqxSectionValues values_{};
  std::vector<ElementSection> elements_;
  std::vector<Lump> lumps_;
  int cells_ = 0;
};

}  // namespace jqx
