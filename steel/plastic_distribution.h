// The plastic stress distribution of a thin-walled section under an axial
// force and bending: every fibre at +-f, the neutral axis placed so that the
// section carries the axial force and turned so that its moment points as
// the applied one does.  It gives the compressed share alpha of each plate
// that the plastic width-to-thickness limits take (EN 1993-1-1 Table 5.2,
// DIN 18800-1 Tables 15 and 18).
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace Ferrant::plastic {

// One straight plate: its ends (cm) in the section's axes, its thickness at
// each end (cm) and the stretch of its length, as shares 0 to 1 from end a,
// whose compressed share is asked for (the clear width between its end
// zones).
struct Plate {
  double ya = 0.0, za = 0.0, ye = 0.0, ze = 0.0;
  double ta = 0.0, te = 0.0;
  double from = 0.0, to = 1.0;
};

// The applied actions: N (kN, compression negative), My and Mz (kNm) as the
// cross-section library defines them (sigma = My (Iz z - Iyz y) / det +
// Mz (Iyz z - Iy y) / det), the centroid (cm), the second moments (cm^4) and
// the strength f (kN/cm²).
struct Actions {
  double N = 0.0, My = 0.0, Mz = 0.0;
  double yS = 0.0, zS = 0.0;
  double Iy = 0.0, Iz = 0.0, Iyz = 0.0;
  double f = 0.0;
};

// The compressed share of each plate's stretch (0 to 1, in plate order); a
// plate counts as compressed where its more compressed face is.  Empty when
// no such distribution can be found (no material, no strength, or a neutral
// axis whose moment never turns to the applied direction).
std::optional<std::vector<double>> CompressedShares(std::span<const Plate> plates,
                                                    const Actions& a);

}  // namespace Ferrant::plastic
