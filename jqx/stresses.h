// Stresses at a point of a plate element, per unit force: the normal stress
// from N, biaxial bending in the profile's axes and the bimoment, the shear
// stress from the shear flows of Vy, Vz and Mxs (with the circulation of
// closed cells) and from St Venant torsion.
#pragma once

#include <array>

#include "section_values.h"
#include "topology.h"

namespace jqx {

// Force order: N, My, Mz, Mw, Vy, Vz, Mx, Mxs (kN, kNm, kNm²).
enum Force { kN = 0, kMy, kMz, kMw, kVy, kVz, kMx, kMxs, kForceCount };

struct UnitStresses {
  std::array<double, kForceCount> sigma{};  // kN/cm² per unit force
  std::array<double, kForceCount> tau{};
};

// fibre: -1, 0, +1 (+1 on the side of the normal (-uz, uy)); xl in [0, 1].
UnitStresses UnitStressesAt(const PlateElement& element, const ElementSection& section,
                            const JqxSectionValues& values, int fibre, double xl);

inline double Combine(const std::array<double, kForceCount>& unit, const double* forces) {
  double v = 0;
  for (int i = 0; i < kForceCount; ++i) v += unit[i] * forces[i];
  return v;
}

}  // namespace jqx
