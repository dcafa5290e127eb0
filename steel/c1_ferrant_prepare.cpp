// Preparation of the plate elements: supported edges, end zones, clear
// widths and plate types, the rolled-I torsion constant, web and flanges.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "c1_ferrant.h"

using Ferrant::ThrowErrNo;

namespace Ferrant {

namespace {

// Wall-line group names (first three characters) and the plate types they
// give.
constexpr std::pair<const char*, int> kGroupTypes[] = {
    {"HN_", kPlateTopFlange},         {"HN1", kPlateTopFlange},
    {"HP_", kPlateBottomFlange},      {"HP1", kPlateBottomFlange},
    {"VN_", kPlateVerticalNegative},  {"VP_", kPlateVerticalPositive},
    {"V__", kPlateVerticalPositive},  {"HN2", kPlateFurtherTop},
    {"HN3", kPlateFurtherTop},        {"HN4", kPlateFurtherTop},
    {"HN5", kPlateFurtherTop},        {"HP2", kPlateFurtherBottom},
    {"HP3", kPlateFurtherBottom},     {"HP4", kPlateFurtherBottom},
    {"HP5", kPlateFurtherBottom},
};

}  // namespace

// The wall-line group of the plates along the rounded corners of a hollow
// rectangle.
constexpr char kCornerGroup[] = "R__";

// Plates within this distance (cm) of an extreme face count as flanges;
// plates whose ends differ less than it in z (y) as horizontal (vertical).
constexpr double kFaceTolerance = 1.0;

static double LargestRadius(double a, double b) { return std::max({0.0, a, b}); }

int PlateTypeOfGroup(const char* group) {
  if (!group) return kPlateOther;
  for (const auto& [name, type] : kGroupTypes) {
    if (std::strncmp(group, name, 3) == 0) return type;
  }
  return kPlateOther;
}

double RolledITorsionConstant(double hw, double tw, double b, double tf, double r) {
  const double alpha = (0.145 + 0.1 * r / tf) * tw / tf;
  const double D = ((tf + r) * (tf + r) + (r + 0.25 * tw) * tw) / (2.0 * r + tf);
  return 2.0 * (1.0 / 3.0) * b * tf * tf * tf * (1.0 - 0.63 * tf / b) +
         (1.0 / 3.0) * hw * tw * tw * tw + 2.0 * alpha * std::pow(D, 4);
}

}  // namespace Ferrant

using Ferrant::kFaceTolerance;
using Ferrant::LargestRadius;

int C1Ferrant::PrepareCalculation() {
  try {
    DoPrepare();
    return 1;
  } catch (Ferrant::Ferrant_ErrNo code) {
    elementCount_ = 0;
    database_.Close();
    trace_.Close();
    ThrowErrNo(code, "PrepareCalculation");
  } catch (...) {
    elementCount_ = 0;
    database_.Close();
    trace_.Close();
    ThrowErrNo(traits_.fatalError, "PrepareCalculation");
  }
}

void C1Ferrant::DoPrepare() {
  elementCount_ = 0;
  const int n = JQX_PRO_GetnTqe(profile_.Handle(), 0);
  if (n > traits_.maxElements) ThrowErrNo(Ferrant::kTooManyElements, "PrepareCalculation");
  if (n <= 0) ThrowErrNo(Ferrant::kIllegalProfil, "PrepareCalculation");

  std::fill(elements_.begin(), elements_.end(), FRT_ElementLagerung{});
  jqxElements_.assign(std::size_t(n), JqxElementValues{});
  ForgetPreparedStresses();
  for (int i = 0; i < n; ++i) {
    JQX_PRO_GetResultTqe(profile_.Handle(), 0, i, &jqxElements_[std::size_t(i)]);
  }
  elementCount_ = n;

  ReadProfile();
  ReplaceRolledITorsionConstant();
  for (int i = 0; i < n; ++i) FillElementRecord(i);
  for (int i = 0; i < n; ++i) TypeFromGroup(i);
  if (!thickWalled_) ClassifyPlates();
  OutstandEndZones();
  FindWebAndFlanges();
  if (!effective_) TraceElements();
}

void C1Ferrant::ReadProfile() {
  ReadSectionValues(section_);
  hasShape_ = ReadShapeValues(shape_, shapeRadii_);
  profileType_ = GetProfTyp();
  // JqxReg gives a circular hollow section by its outer and inner radius;
  // the checks read the diameter (d1) and the wall (d2).
  if (profileType_ == Ferrant::kProfileCHS) {
    const double outer = shape_.d1, inner = shape_.d2;
    shape_.d1 = 2.0 * outer;
    shape_.d2 = outer - inner;
  }
  thickWalled_ = shape_.thickWalled == 1;
  sinPhi_ = std::sin(section_.phi);
  cosPhi_ = std::cos(section_.phi);
}

void C1Ferrant::ReplaceRolledITorsionConstant() {
  largestRadius_ = 0.0;
  if (!hasShape_ || thickWalled_ || JQX_PRO_GetnTqs(profile_.Handle()) != 1) return;
  for (const JqxElementValues& e : jqxElements_) {
    largestRadius_ = std::max({largestRadius_, e.r1, e.r2, e.r3, e.r4});
  }
  const bool rolledSymmetricI = shape_.thickWalled == 0 && shape_.shape == 0 &&
                                std::fabs(shape_.b1 - shape_.b2) < 0.00001 &&
                                std::fabs(shape_.t1 - shape_.t2) < 0.00001;
  if (rolledSymmetricI) {
    section_.It = Ferrant::RolledITorsionConstant(shape_.d1, shape_.d2, shape_.b1, shape_.t1,
                                                  largestRadius_);
  }
}

bool C1Ferrant::SharesNode(int i, int j) const {
  const JqxElementValues& a = jqxElements_[std::size_t(i)];
  const JqxElementValues& b = jqxElements_[std::size_t(j)];
  return a.nodeA == b.nodeA || a.nodeA == b.nodeB || a.nodeB == b.nodeA || a.nodeB == b.nodeB;
}

bool C1Ferrant::IsNodeContinued(int element, int node) const {
  const int n = int(jqxElements_.size());
  if (element < 0 || element >= n) return false;
  auto hasNode = [&](int j) {
    const JqxElementValues& e = jqxElements_[std::size_t(j)];
    return e.nodeA == node || e.nodeB == node;
  };
  for (int j = 0; j < n; ++j) {
    if (j != element && !IsLink(j) && hasNode(j)) return true;
  }
  // A plate joined through an eccentricity link continues as well.
  for (int j = 0; j < n; ++j) {
    if (j == element || !IsLink(j) || !hasNode(j)) continue;
    for (int k = 0; k < n; ++k) {
      if (k != element && !IsLink(k) && SharesNode(k, j)) return true;
    }
  }
  return false;
}

int C1Ferrant::FindVerticalNeighbour(int element) const {
  const int n = int(jqxElements_.size());
  if (element < 0 || element >= n) return -1;
  const JqxElementValues& e = jqxElements_[std::size_t(element)];
  const int node = IsNodeContinued(element, e.nodeA) ? e.nodeA : e.nodeB;
  for (int j = 0; j < n; ++j) {
    const JqxElementValues& c = jqxElements_[std::size_t(j)];
    if (IsLink(j) || (c.nodeA != node && c.nodeB != node)) continue;
    if (std::fabs(c.ya - c.ye) < 0.001) return j;
  }
  return -1;
}

void C1Ferrant::FillElementRecord(int i) {
  FRT_ElementLagerung& rec = elements_[std::size_t(i)];
  rec = {};
  if (thickWalled_ || IsLink(i)) return;
  const JqxElementValues& e = jqxElements_[std::size_t(i)];
  rec.nodeA = e.nodeA;
  rec.nodeB = e.nodeB;
  rec.ba = IsNodeContinued(i, e.nodeA) ? 1 : 0;
  rec.be = IsNodeContinued(i, e.nodeB) ? 1 : 0;
  rec.nConnected = rec.ba + rec.be;
  for (int j = 0; j < elementCount_; ++j) {
    if (j == i || !IsLink(j)) continue;
    const JqxElementValues& link = jqxElements_[std::size_t(j)];
    if (link.nodeA == e.nodeA || link.nodeB == e.nodeA) rec.linkA = 1;
    if (link.nodeA == e.nodeB || link.nodeB == e.nodeB) rec.linkB = 1;
  }
  rec.ta = e.ta;
  rec.te = e.te;
  rec.c = std::hypot(e.ya - e.ye, e.za - e.ze);
  char group[JQX_GROUP_NAME_SIZE] = {};
  JQX_PRO_GetWLineGroup(profile_.Handle(), i, group);
  std::memcpy(rec.Name, group, sizeof rec.Name - 1);
}

void C1Ferrant::TypeFromGroup(int i) {
  FRT_ElementLagerung& rec = elements_[std::size_t(i)];
  if (IsLink(i)) {
    rec.Typ = Ferrant::kPlateLink;
    return;
  }
  char group[JQX_GROUP_NAME_SIZE] = {};
  JQX_PRO_GetWLineGroup(profile_.Handle(), i, group);
  group[JQX_GROUP_NAME_SIZE - 1] = '\0';
  rec.Typ = Ferrant::PlateTypeOfGroup(group);
}

void C1Ferrant::ClassifyPlates() {
  if (traits_.shapeEndZones) {
    JqxExtGroupData top{}, bottom{};
    if (JqxExtGetGroupData(profile_.Handle(), &top, &bottom) != 0) top = bottom = {};
    const bool allTyped = std::all_of(elements_.begin(), elements_.begin() + elementCount_,
                                      [](const FRT_ElementLagerung& r) { return r.Typ != Ferrant::kPlateOther; });
    if (allTyped && (hasShape_ || top.nPlates > 1 || bottom.nPlates > 1)) {
      ShapeEndZones(top, bottom);
      return;
    }
  }
  ClassifyByGeometry();
}

// End zones from the shape dimensions: a flange's at the web (half its
// thickness d2 and the root radius on that side), a web's at the flange it
// meets (t1 at the top, t2 at the bottom, and that flange's larger root
// radius).  Stacked flange plates carry their group's summed thickness and
// hang on one supported edge; an edge held only by an eccentricity link
// supports nothing.
void C1Ferrant::ShapeEndZones(const JqxExtGroupData& top, const JqxExtGroupData& bottom) {
  // Named values, not a structured binding: the lambda below captures them.
  const double rTopLeft = shapeRadii_[0], rTopRight = shapeRadii_[1];
  const double rBottomLeft = shapeRadii_[2], rBottomRight = shapeRadii_[3];
  for (int i = 0; i < elementCount_; ++i) {
    if (IsLink(i)) continue;
    FRT_ElementLagerung& rec = elements_[std::size_t(i)];
    const JqxElementValues& e = jqxElements_[std::size_t(i)];
    const int type = rec.Typ;
    const bool flange = type == Ferrant::kPlateTopFlange || type == Ferrant::kPlateBottomFlange;
    const bool web = type == Ferrant::kPlateVerticalNegative || type == Ferrant::kPlateVerticalPositive;
    // The zone at an edge (y, z) of the plate whose other end is (yo, zo).
    auto zone = [&](double y, double z, double yo, double zo) {
      if (web) {
        return z <= zo ? 0.5 * shape_.t1 + std::max(rTopLeft, rTopRight)
                       : 0.5 * shape_.t2 + std::max(rBottomLeft, rBottomRight);
      }
      const bool left = yo < y;
      const double r = type == Ferrant::kPlateTopFlange ? (left ? rTopLeft : rTopRight)
                                                        : (left ? rBottomLeft : rBottomRight);
      return 0.5 * shape_.d2 + r;
    };
    if (flange || web) {
      const double da = rec.ba ? zone(e.ya, e.za, e.ye, e.ze) : 0.0;
      const double de = rec.be ? zone(e.ye, e.ze, e.ya, e.za) : 0.0;
      if (e.length > da + de) {
        rec.da = da;
        rec.de = de;
        rec.c -= da + de;
      }
    }
    if (type == Ferrant::kPlateFurtherTop || type == Ferrant::kPlateFurtherBottom) rec.further = true;
    const bool topGroup = type == Ferrant::kPlateTopFlange || type == Ferrant::kPlateFurtherTop;
    const bool bottomGroup = type == Ferrant::kPlateBottomFlange || type == Ferrant::kPlateFurtherBottom;
    const JqxExtGroupData* group = topGroup ? &top : bottomGroup ? &bottom : nullptr;
    if (group && group->nPlates > 1) {
      rec.ta = rec.te = group->tSum;
      rec.nConnected = 1;
      if (rec.linkA) rec.ba = 0;
      if (rec.linkB) rec.be = 0;
    }
  }
}

void C1Ferrant::ClassifyByGeometry() {
  struct Extent {
    double max = -999999.0;
    double min = 999999.0;
    void Add(double centre, double t) {
      max = std::max(max, centre + 0.5 * t);
      min = std::min(min, centre - 0.5 * t);
    }
  };
  std::vector<int> horizontal, verticalInternal;
  Extent zExtent, yExtent;

  const bool roundedRhs = profileType_ == Ferrant::kProfileRHS && shape_.r > 0.0;
  for (int i = 0; i < elementCount_; ++i) {
    // Corner plates are no plate panels: no end zones, never flange or web.
    if (IsLink(i) || IsCornerPlate(i)) continue;
    const JqxElementValues& ei = jqxElements_[std::size_t(i)];
    FRT_ElementLagerung& rec = elements_[std::size_t(i)];
    // End zones: half the thickest plate and the largest fillet meeting there.
    double RA = LargestRadius(ei.r1, ei.r3), RB = LargestRadius(ei.r2, ei.r4);
    double tA = 0.0, tB = 0.0;
    for (const JqxElementValues& ej : jqxElements_) {
      const double Rja = LargestRadius(ej.r1, ej.r3), Rjb = LargestRadius(ej.r2, ej.r4);
      if (ej.nodeA == ei.nodeA) tA = std::max(tA, ej.ta), RA = std::max(RA, Rja);
      if (ej.nodeB == ei.nodeA) tA = std::max(tA, ej.te), RA = std::max(RA, Rjb);
      if (ej.nodeB == ei.nodeB) tB = std::max(tB, ej.te), RB = std::max(RB, Rjb);
      if (ej.nodeA == ei.nodeB) tB = std::max(tB, ej.ta), RB = std::max(RB, Rja);
    }
    const double da = rec.ba ? 0.5 * tA + RA : 0.0;
    const double de = rec.be ? 0.5 * tB + RB : 0.0;
    if (ei.length > da + de) {
      rec.da = da;
      rec.de = de;
      rec.c -= da + de;
    }
    if (roundedRhs && rec.Typ != Ferrant::kPlateOther) {
      rec.da = rec.de = 0.0;
      rec.c = RoundedRhsClearWidth(i);
    }

    if (std::fabs(ei.za - ei.ze) < kFaceTolerance) {
      horizontal.push_back(i);
      zExtent.Add(ei.za, ei.ta);
    }
    if (std::fabs(ei.ya - ei.ye) < kFaceTolerance && rec.nConnected == 2) {
      verticalInternal.push_back(i);
      yExtent.Add(ei.ya, ei.ta);
    }
  }

  // Flanges are the horizontal plates at the extreme faces; the top one
  // (negative z) wins when a plate is both.
  for (int i : horizontal) {
    FRT_ElementLagerung& rec = elements_[std::size_t(i)];
    if (rec.Typ != Ferrant::kPlateOther) continue;
    const JqxElementValues& e = jqxElements_[std::size_t(i)];
    if (std::fabs(e.za + 0.5 * e.ta - zExtent.max) < kFaceTolerance) rec.Typ = Ferrant::kPlateBottomFlange;
    if (std::fabs(e.za - 0.5 * e.ta - zExtent.min) < kFaceTolerance) rec.Typ = Ferrant::kPlateTopFlange;
  }
  for (int i : verticalInternal) {
    FRT_ElementLagerung& rec = elements_[std::size_t(i)];
    if (rec.Typ != Ferrant::kPlateOther) continue;
    const JqxElementValues& e = jqxElements_[std::size_t(i)];
    if (Ferrant::IsEqual(e.ya + 0.5 * e.ta, yExtent.max)) rec.Typ = Ferrant::kPlateVerticalPositive;
    if (Ferrant::IsEqual(e.ya - 0.5 * e.ta, yExtent.min)) rec.Typ = Ferrant::kPlateVerticalNegative;
  }
}

// EN 1993-1-1 Table 5.2 and EN 1993-1-5 4.4(2): the width c of an outstand
// runs from the face of the plate that supports it and its fillet, e.g. (b
// - tw - 2 r) / 2 for the flange of an I-section, for the classification
// and the plate checks alike.  The end zone at its supported edge is half
// the supporting plates' thickness and the fillet; a plate in line with the
// outstand (the other half of an I-section's flange) supports nothing there.
void C1Ferrant::OutstandEndZones() {
  for (int i = 0; i < elementCount_; ++i) {
    FRT_ElementLagerung& rec = elements_[std::size_t(i)];
    if (thickWalled_ || IsLink(i) || rec.nConnected != 1 || !(rec.da + rec.de > 0.0)) continue;
    const JqxElementValues& ei = jqxElements_[std::size_t(i)];
    const int32_t node = rec.ba ? ei.nodeA : ei.nodeB;
    const double dy = ei.ye - ei.ya, dz = ei.ze - ei.za;
    double support = 0.0;
    double radius = rec.ba ? LargestRadius(ei.r1, ei.r3) : LargestRadius(ei.r2, ei.r4);
    for (int j = 0; j < elementCount_; ++j) {
      const JqxElementValues& ej = jqxElements_[std::size_t(j)];
      if (j == i || IsLink(j) || (ej.nodeA != node && ej.nodeB != node)) continue;
      const double ey = ej.ye - ej.ya, ez = ej.ze - ej.za;
      const double cross = std::fabs(dy * ez - dz * ey);
      if (cross <= 1e-6 * std::hypot(dy, dz) * std::hypot(ey, ez)) continue;
      const bool atA = ej.nodeA == node;
      support = std::max(support, atA ? ej.ta : ej.te);
      radius = std::max(radius, atA ? LargestRadius(ej.r1, ej.r3) : LargestRadius(ej.r2, ej.r4));
    }
    if (!(support > 0.0)) continue;
    const double zone = 0.5 * support + radius;
    if (!(ei.length > zone)) continue;
    (rec.ba ? rec.da : rec.de) = zone;
    rec.c = ei.length - zone;
  }
}

bool C1Ferrant::IsCornerPlate(int i) const {
  return std::strncmp(elements_[std::size_t(i)].Name, Ferrant::kCornerGroup, 3) == 0;
}

// A flat wall of a hollow rectangle with rounded corners spans the outer
// width (depth) less three wall thicknesses, the flat part of a hot-finished
// wall whose outer corner radius is 1.5 t; the straight plate between the
// corners' tangent points bounds it from below when the corners are tighter.
double C1Ferrant::RoundedRhsClearWidth(int i) const {
  const FRT_ElementLagerung& rec = elements_[std::size_t(i)];
  const bool flange = rec.Typ == Ferrant::kPlateTopFlange || rec.Typ == Ferrant::kPlateBottomFlange;
  const double outer = flange ? shape_.b1 : shape_.d1;
  return std::max(outer - 3.0 * std::max(rec.ta, rec.te), jqxElements_[std::size_t(i)].length);
}

// The web's nodes and those the corner plates carry on to: a flat flange of
// a hollow rectangle with rounded corners meets the web through them.
std::vector<int32_t> C1Ferrant::WebNodes() const {
  std::vector<int32_t> nodes;
  if (webIndex_ < 0) return nodes;
  const FRT_ElementLagerung& web = elements_[std::size_t(webIndex_)];
  nodes = {web.nodeA, web.nodeB};
  auto known = [&](int32_t node) { return std::ranges::find(nodes, node) != nodes.end(); };
  for (bool grown = true; grown;) {
    grown = false;
    for (int i = 0; i < elementCount_; ++i) {
      const FRT_ElementLagerung& rec = elements_[std::size_t(i)];
      if (!IsCornerPlate(i) || known(rec.nodeA) == known(rec.nodeB)) continue;
      nodes.push_back(known(rec.nodeA) ? rec.nodeB : rec.nodeA);
      grown = true;
    }
  }
  return nodes;
}

void C1Ferrant::FindWebAndFlanges() {
  webIndex_ = topFlangeIndex_ = bottomFlangeIndex_ = -1;
  topWidth_ = bottomWidth_ = 0.0;
  double thickest = 0.0;
  for (int i = 0; i < elementCount_; ++i) {
    const FRT_ElementLagerung& rec = elements_[std::size_t(i)];
    const bool vertical =
        rec.Typ == Ferrant::kPlateVerticalNegative || rec.Typ == Ferrant::kPlateVerticalPositive;
    if (vertical && std::max(rec.ta, rec.te) > thickest) {
      thickest = std::max(rec.ta, rec.te);
      webIndex_ = i;
    }
  }
  const std::vector<int32_t> webNodes = WebNodes();
  auto touchesWeb = [&](const FRT_ElementLagerung& rec) {
    return std::ranges::find(webNodes, rec.nodeA) != webNodes.end() ||
           std::ranges::find(webNodes, rec.nodeB) != webNodes.end();
  };
  for (int i = 0; i < elementCount_; ++i) {
    const FRT_ElementLagerung& rec = elements_[std::size_t(i)];
    const double width = rec.c + rec.da + rec.de;
    if (rec.Typ == Ferrant::kPlateTopFlange) {
      topWidth_ += width;
      if (touchesWeb(rec)) topFlangeIndex_ = i;
    } else if (rec.Typ == Ferrant::kPlateBottomFlange) {
      bottomWidth_ += width;
      if (touchesWeb(rec)) bottomFlangeIndex_ = i;
    }
  }
  // The solid rectangle is its own web and flanges.
  if (profileType_ == 206) webIndex_ = topFlangeIndex_ = bottomFlangeIndex_ = 1;
}

void C1Ferrant::TraceElements() {
  if (!trace_.IsOpen()) return;
  trace_.Print("\nFRT_ElementLagerung\n");
  for (int i = 0; i < elementCount_; ++i) {
    const FRT_ElementLagerung& r = elements_[std::size_t(i)];
    trace_.Print(
        "i=%2d, Name=%16s, Typ=%d, ba=%d, be=%d, ta=%5.2lf, te=%5.2lf, da=%6.2lf,  de=%6.2lf, "
        "c=%6.2lf\n",
        i, r.Name, r.Typ, r.ba, r.be, r.ta, r.te, r.da, r.de, r.c);
  }
  trace_.Print("\n");
  for (int i = 0; i < elementCount_; ++i) {
    const JqxElementValues& e = jqxElements_[std::size_t(i)];
    trace_.Print(
        "i=%2d, Typ=%s, l=%6.2lf, ya=%6.2lf, ye=%6.2lf, za=%6.2lf, ze=%6.2lf, ta=%5.2lf, "
        "te=%5.2lf \n",
        i, IsLink(i) ? "X" : "E", e.length, e.ya, e.ye, e.za, e.ze, e.ta, e.te);
  }
  trace_.Print("m_iBlechOG=%d,  m_iBlechUG=%d,  m_iBlechSt=%d, m_bOG=%7.2lf\n\n", topFlangeIndex_,
               bottomFlangeIndex_, webIndex_, topWidth_);
}
