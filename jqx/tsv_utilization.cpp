// The plastic utilisation of a cross-section under its eight internal forces.
//
// Which forces each shape family treats exactly:
//   - I-sections, doubly or mono-symmetric, with or without fillets: the
//     partial internal forces method (tsv_i_section.h).  Every force alone
//     gives the plastic resistance of the plate model; N, My, Vz, Vy
//     together exactly; Mz, Mw, Mx and Mxs with them on the safe side.
//   - Every other thin-walled shape (channels, T, Z, angles, hollow
//     sections, sections built from lines, and I-sections that are not
//     symmetric about the web): the strip model (tsv_general.h), exact for
//     N, My and Mz with the plates' yield reduced for shear and for shear
//     alone; on the safe side for shear with other forces, torsion and
//     warping.
//   - Thick-walled solid rectangles: none (-1); the steel member has closed
//     forms for them.
// Bad input (fyd not positive, a force not finite, a section without
// plates or with numbers that are not finite) gives -1, never NaN.
#include <cmath>

#include "tsv_general.h"
#include "tsv_i_section.h"
#include "tsv_load.h"
#include "tsv_section.h"

namespace jqx {

namespace {

bool SectionIsUsable(const TsvSection& s) {
  const double values[] = {s.yS, s.zS, s.yM, s.zM, s.A};
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return !s.plates.empty();
}

}  // namespace

double TsvUtilization(const TsvSection& section, double fyd, const TsvForces& forces) {
  if (!(fyd > 0) || !std::isfinite(fyd)) return -1;
  for (double f : forces) {
    if (!std::isfinite(f)) return -1;
  }
  if (section.shape == TsvShape::kSolidRect || !SectionIsUsable(section)) return -1;
  const TsvLoad load = TsvLoad::From(forces);
  if (load.IsZero()) return 0;
  if (const auto i = TsvIGeometry::Detect(section)) return TsvIUtilization(*i, section, fyd, load);
  return TsvGeneralUtilization(section, fyd, load);
}

}  // namespace jqx
