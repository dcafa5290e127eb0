// What the plastic utilisation needs to know of a calculated profile.  The
// profile store fills it; the utilisation reads nothing else, so the two can
// be built and tested apart.
//
// Coordinates are the profile's own (y to the right, z downwards, cm), after
// any rotation and move of the profile.  Forces refer to these axes: N at the
// centroid, My and Mz about axes through the centroid parallel to y and z;
// Vy, Vz, Mx (primary torsion), Mxs (secondary torsion) and Mw (bimoment)
// refer to the shear centre.
#pragma once

#include <array>
#include <vector>

namespace jqx {

// The shape codes of the generator; kLines for a profile built from lines.
enum class TsvShape : int {
  kLines = -1,
  kI = 0,
  kChannel = 2,
  kT = 3,
  kZ = 4,
  kAngle = 5,
  kSolidRect = 6,
  kCHS = 8,
  kRHS = 9,
};

// One plate element: its centre line from a to e, thickness varying
// linearly from ta to te.  Links carry nothing.
struct TsvPlate {
  double ya = 0, za = 0, ye = 0, ze = 0;  // cm
  double ta = 0, te = 0;                  // cm
  bool link = false;
  std::array<char, 32> group{};  // the parent wall line's group name
  // Sectorial coordinate about the shear centre at a and e (cm²), when the
  // section gives it (TsvSection::warping).
  double wa = 0, we = 0;
};

// Material outside the plates' rectangles: the fillet spandrels of rolled
// sections, as concentrated areas at their centroids.
struct TsvLump {
  double y = 0, z = 0;  // cm
  double area = 0;      // cm²
};

struct TsvSection {
  TsvShape shape = TsvShape::kLines;
  // Generated shapes: the seven generator values as the shape record reports
  // them (cm): d1 web height / depth, d2 web thickness, b1, t1 top flange,
  // b2, t2 bottom flange, r fillet radius.
  double d1 = 0, d2 = 0, b1 = 0, t1 = 0, b2 = 0, t2 = 0, r = 0;

  std::vector<TsvPlate> plates;
  std::vector<TsvLump> lumps;
  bool closed = false;  // the section has at least one closed cell
  // The plates carry their sectorial coordinate (wa, we): the profile's own
  // from its joined centre lines.  Otherwise it is built from plates whose
  // ends meet.
  bool warping = false;

  double yS = 0, zS = 0;  // centroid
  double yM = 0, zM = 0;  // shear centre
  double phi = 0;         // principal angle, rad
  double A = 0;           // cm²
  double Iy = 0, Iz = 0, Iyz = 0;  // about the centroid, profile axes, cm⁴
  double It = 0;          // St Venant torsion constant, cm⁴
  double Iw = 0;          // warping constant at the shear centre, cm⁶
};

// Force order: N, My, Mz, Mw, Vy, Vz, Mx, Mxs (kN, kNm, kNm²).
using TsvForces = std::array<double, 8>;

// The plastic utilisation of the section under the forces at the design
// yield strength fyd (kN/cm²); negative when none can be computed.
double TsvUtilization(const TsvSection& section, double fyd, const TsvForces& forces);

}  // namespace jqx
