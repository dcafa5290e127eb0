// Generated shapes: wall lines, group names, shape record, closed-form
// torsion constants and outline of the shape codes of JQX_PRO_GenerateProfile.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "JqxReg.h"
#include "geometry.h"
#include "section_values.h"

namespace jqx {

using ShapeDimensions = std::array<double, 7>;

struct GeneratedShape {
  int code = 0;
  ShapeDimensions dimensions{};
  std::vector<JqxWallLine> lines;
  std::vector<std::string> groups;
  JqxShapeValuesEx record{};          // centroid and shear centre filled later
  std::optional<double> torsion;      // closed form of It where the plate model falls short
  std::vector<Lump> lumps;            // material beyond the plates (rounded corners)
  std::vector<std::vector<Point>> outline;  // closed loops
};

// Nothing for codes 1, 7, unknown codes and invalid dimensions.
std::optional<GeneratedShape> GenerateShape(int code, const ShapeDimensions& v);

}  // namespace jqx
