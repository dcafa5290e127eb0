// A profile: wall lines in input coordinates with their group names (or a
// generated shape), an absolute rotation, accumulated moves and the plate
// model.  Calculated lazily: every query sees values of the current input.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "JqxReg.h"
#include "section_values.h"
#include "shape_generator.h"
#include "topology.h"

namespace jqx {

struct Calculation {
  Topology topology;
  SectionValues section;
};

class Profile {
 public:
  void Clear();
  bool Generate(int code, const ShapeDimensions& v);
  // -> index of the new line, -1 when refused.
  int AddLine(const JqxWallLine& line);
  bool SetGroup(int line, std::string_view group);
  // False, changing nothing, when a placed coordinate or a placed line's
  // values would leave the finite range.
  bool Rotate(double degrees);
  bool Move(double dy, double dz);
  bool SetModel(PlateModel model);

  const std::vector<JqxWallLine>& Lines() const { return lines_; }
  const std::string& Group(int line) const { return groups_[line]; }
  const std::optional<GeneratedShape>& Shape() const { return shape_; }
  double Rotation() const { return rotation_; }
  Point Moved() const { return move_; }
  PlateModel Model() const { return model_; }

  // The calculation of the current input; null when the profile is empty
  // or degenerate.
  const Calculation* Calculated();
  // The shape record with centroid and shear centre; nothing for profiles
  // from lines or when the calculation fails.
  std::optional<JqxShapeValuesEx> ShapeRecord();
  // The input lines in calculation coordinates (rotated, then moved).
  std::vector<JqxWallLine> PlacedLines() const;
  JqxWallLine Placed(JqxWallLine line) const;
  // The generated shape's lumps in calculation coordinates.
  std::vector<Lump> PlacedLumps() const;
  Point Place(Point p) const;
  // Closed loops of the outline in calculation coordinates.
  std::vector<std::vector<Point>> Outline() const;

 private:
  void Changed() { calculation_.reset(), calculated_ = false; }
  bool IsPlacementFinite() const;

  std::vector<JqxWallLine> lines_;
  std::vector<std::string> groups_;
  std::optional<GeneratedShape> shape_;
  double rotation_ = 0;  // degrees
  Point move_;
  PlateModel model_ = PlateModel::kSolid;
  bool calculated_ = false;
  std::unique_ptr<Calculation> calculation_;
};

// Whether a wall line is acceptable: kind 0/1, finite, non-negative
// thicknesses and radii, not of zero length, and its length, area and
// second moments finite.
bool IsValidLine(const JqxWallLine& line);

}  // namespace jqx
