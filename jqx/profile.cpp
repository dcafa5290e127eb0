#include "profile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace jqx {

namespace {

// Whether the plate's own values stay finite: its length, area and second
// moments about its centre and about the origin, and its outline corners.
// A line of 1e308 cm thickness or of ends 2e308 apart would otherwise drop
// out of every section value without a word.
bool HasFiniteValues(const JqxWallLine& l) {
  const double length = std::hypot(l.yE - l.yA, l.zE - l.zA);
  const double t = std::max(l.ta, l.te);
  const double area = length * t;
  const double reach = std::max({std::fabs(l.yA), std::fabs(l.zA), std::fabs(l.yE), std::fabs(l.zE)}) + t;
  for (double v : {length, area, area * length * length, area * t * t, area * reach * reach})
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

bool IsValidLine(const JqxWallLine& l) {
  if (l.kind != 0 && l.kind != 1) return false;
  for (double v : {l.yA, l.zA, l.yE, l.zE, l.ta, l.te, l.r1, l.r2, l.r3, l.r4})
    if (!std::isfinite(v)) return false;
  for (double v : {l.ta, l.te, l.r1, l.r2, l.r3, l.r4})
    if (v < 0) return false;
  return HasFiniteValues(l) && std::hypot(l.yE - l.yA, l.zE - l.zA) >= kNodeTolerance;
}

void Profile::Clear() {
  lines_.clear();
  groups_.clear();
  shape_.reset();
  rotation_ = 0;
  move_ = {};
  model_ = PlateModel::kSolid;
  Changed();
}

bool Profile::Generate(int code, const ShapeDimensions& v) {
  std::optional<GeneratedShape> s = GenerateShape(code, v);
  if (!s) return false;
  lines_ = s->lines;
  groups_ = s->groups;
  shape_ = std::move(s);
  Changed();
  return true;
}

int Profile::AddLine(const JqxWallLine& line) {
  if (!IsValidLine(line)) return -1;
  JqxWallLine copy = line;
  std::fill(std::begin(copy.pad), std::end(copy.pad), 0);
  lines_.push_back(copy);
  groups_.emplace_back();
  shape_.reset();  // no longer the generated shape alone
  Changed();
  return static_cast<int>(lines_.size()) - 1;
}

bool Profile::SetGroup(int line, std::string_view group) {
  if (line < 0 || line >= static_cast<int>(lines_.size()) || group.size() >= JQX_GROUP_NAME_SIZE)
    return false;
  groups_[line] = std::string(group);
  return true;
}

bool Profile::Rotate(double degrees) {
  const double before = rotation_;
  rotation_ = degrees;
  if (!IsPlacementFinite()) {
    rotation_ = before;
    return false;
  }
  Changed();
  return true;
}

bool Profile::Move(double dy, double dz) {
  const Point before = move_;
  move_ = move_ + Point{dy, dz};
  if (!IsPlacementFinite()) {
    move_ = before;
    return false;
  }
  // A calculated profile moves with its values: a move changes no value
  // taken about the centroid or the shear centre, and a host centring an
  // effective section would otherwise pay for a second calculation.
  if (calculation_) {
    calculation_->topology.Translate({dy, dz});
    calculation_->section.Translate({dy, dz});
  } else {
    Changed();
  }
  return true;
}

bool Profile::IsPlacementFinite() const {
  if (!std::isfinite(move_.y) || !std::isfinite(move_.z)) return false;
  for (const JqxWallLine& l : lines_)
    if (!IsValidLine(Placed(l))) return false;
  // A valid line's outline lies within its reach, finite by the check above;
  // a generated shape's outline and lumps are its own.
  if (!shape_) return true;
  for (const Lump& l : PlacedLumps())
    if (!std::isfinite(l.p.y) || !std::isfinite(l.p.z)) return false;
  for (const std::vector<Point>& loop : Outline())
    for (const Point& p : loop)
      if (!std::isfinite(p.y) || !std::isfinite(p.z)) return false;
  return true;
}

bool Profile::SetModel(PlateModel model) {
  model_ = model;
  Changed();
  return true;
}

Point Profile::Place(Point p) const {
  const double a = rotation_ * std::numbers::pi / 180;
  return Rotated(p, std::cos(a), std::sin(a)) + move_;
}

JqxWallLine Profile::Placed(JqxWallLine l) const {
  const Point a = Place({l.yA, l.zA}), e = Place({l.yE, l.zE});
  l.yA = a.y, l.zA = a.z, l.yE = e.y, l.zE = e.z;
  return l;
}

std::vector<JqxWallLine> Profile::PlacedLines() const {
  std::vector<JqxWallLine> placed;
  placed.reserve(lines_.size());
  for (const JqxWallLine& l : lines_) placed.push_back(Placed(l));
  return placed;
}

std::vector<Lump> Profile::PlacedLumps() const {
  std::vector<Lump> placed = shape_ ? shape_->lumps : std::vector<Lump>{};
  const double a = rotation_ * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  for (Lump& l : placed) {
    l.p = Place(l.p);
    const double yy = l.jyy, zz = l.jzz, yz = l.jyz;
    l.jyy = c * c * yy - 2 * c * s * yz + s * s * zz;
    l.jzz = s * s * yy + 2 * c * s * yz + c * c * zz;
    l.jyz = c * s * (yy - zz) + (c * c - s * s) * yz;
  }
  return placed;
}

const Calculation* Profile::Calculated() {
  if (calculated_) return calculation_.get();
  calculated_ = true;
  const std::vector<JqxWallLine> placed = PlacedLines();
  for (const JqxWallLine& l : placed)
    if (!IsValidLine(l)) return nullptr;  // a move or rotation beyond the finite range
  Topology topology(placed);
  const std::optional<double> torsion =
      shape_ && model_ == PlateModel::kSolid ? shape_->torsion : std::nullopt;
  std::optional<SectionValues> section = SectionValues::Calculate(topology, model_, torsion, PlacedLumps());
  if (section)
    calculation_ = std::make_unique<Calculation>(Calculation{std::move(topology), std::move(*section)});
  return calculation_.get();
}

std::optional<JqxShapeValuesEx> Profile::ShapeRecord() {
  if (!shape_) return std::nullopt;
  const Calculation* c = Calculated();
  if (!c) return std::nullopt;
  JqxShapeValuesEx r = shape_->record;
  const JqxSectionValues& sv = c->section.Values();
  r.base.yS = sv.yS, r.base.zS = sv.zS, r.base.yM = sv.yM, r.base.zM = sv.zM;
  return r;
}

std::vector<std::vector<Point>> Profile::Outline() const {
  std::vector<std::vector<Point>> loops;
  if (shape_) {
    loops = shape_->outline;
  } else {
    for (const JqxWallLine& l : lines_) {
      if (l.kind != 0) continue;
      const Point a{l.yA, l.zA}, e{l.yE, l.zE};
      const Point n = Normal((1.0 / Length(e - a)) * (e - a));
      loops.push_back({a + (l.ta / 2) * n, e + (l.te / 2) * n, e - (l.te / 2) * n, a - (l.ta / 2) * n});
    }
  }
  for (auto& loop : loops)
    for (Point& p : loop) p = Place(p);
  return loops;
}

}  // namespace jqx
