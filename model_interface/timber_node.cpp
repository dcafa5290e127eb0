// Timber node classification: which joint of the connection module family
// fits the members meeting at one node.
//
// A fixed sequence of geometric tests; the first that succeeds names the
// connection.  Each test returns at its first failing condition and writes the
// members' roles (and, for some joints, their inclination) only when it
// succeeds, so a node that fits nothing comes back with its roles unchanged.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "ZQ_TEKTRA_Interface.h"
#include "text_field.h"

namespace ZQ_TEKTRA_Interface {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = 180.0 / kPi;

// Roles written into STimberBeam::dRole.
constexpr double kThrough = 1.0;
constexpr double kAttached = 2.0;
constexpr double kSecondAttached = 3.0;  // also the collar beam
constexpr double kCrossPressure = 4.0;
constexpr double kNotchedSupport = 5.0;

// b - t <= a <= b + t; false when a value is not a number.
bool IsApproxEqual(double a, double b, double t) { return b - t <= a && a <= b + t; }

bool IsNull(const STimberBeam& m) {
  return IsApproxEqual(m.dX, 0.0, 1e-4) && IsApproxEqual(m.dY, 0.0, 1e-4) && IsApproxEqual(m.dZ, 0.0, 1e-4);
}
bool IsHorizontal(const STimberBeam& m) { return IsApproxEqual(m.dZ, 0.0, 1e-4); }
bool IsVertical(const STimberBeam& m, double t = 1e-4) {
  return IsApproxEqual(m.dX, 0.0, t) && IsApproxEqual(m.dY, 0.0, t);
}

// Between 0 and pi/2.
double PlanAngle(const STimberBeam& m) { return std::atan(std::fabs(m.dY) / std::fabs(m.dX)); }
// Between -pi/2 and pi/2, signed.
double PlanSlope(const STimberBeam& m) { return std::atan(m.dY / m.dX); }
double PlanLength(const STimberBeam& m) { return std::sqrt(m.dX * m.dX + m.dY * m.dY); }
double Elevation(const STimberBeam& m) { return std::atan(m.dZ / PlanLength(m)); }
double InclinationDegrees(const STimberBeam& m) { return std::atan(std::fabs(m.dZ) / PlanLength(m)) * kDegree; }

int Quadrant(const STimberBeam& m) {
  constexpr double e = 1e-5;
  if (m.dX >= -e && m.dY > e) return 4;
  if (m.dX <= e && m.dY < -e) return 2;
  if (m.dX < -e && m.dY >= -e) return 3;
  return 1;
}

// The plan angle turned into the member's quadrant, 0 to 2 pi.
double DirectionAngle(const STimberBeam& m) {
  const double a = PlanAngle(m);
  switch (Quadrant(m)) {
    case 2: return kPi - a;
    case 3: return kPi + a;
    case 4: return 2.0 * kPi - a;
    default: return a;
  }
}

// A member without a name counts as named "".
bool SameName(const STimberBeam& a, const STimberBeam& b) {
  return std::strcmp(a.pszName != nullptr ? a.pszName : "", b.pszName != nullptr ? b.pszName : "") == 0;
}

bool AnyForceFlag(const STimberConnection& c) { return c.bFlag1 || c.bFlag2 || c.bFlag3; }

// The derived directions of one member, computed once per test so that the
// pair searches over many members stay cheap.
struct Direction {
  bool vertical;
  int quadrant;
  double planAngle;
  double elevation;
  double dZ;

  explicit Direction(const STimberBeam& m)
      : vertical(IsVertical(m)), quadrant(Quadrant(m)), planAngle(PlanAngle(m)), elevation(Elevation(m)), dZ(m.dZ) {}
};

// Two members mirrored through the node: in plan, and unless planOnly also in
// elevation.  Two vertical members pointing apart are always a pair.
bool IsSymmetricPair(const Direction& i, const Direction& j, bool planOnly) {
  if (i.vertical) {
    if (!j.vertical) return false;
    if (i.dZ * j.dZ < 0.0) return true;
  }
  if (std::abs(i.quadrant - j.quadrant) != 2) return false;
  if (!IsApproxEqual(i.planAngle, j.planAngle, 1e-3)) return false;
  return planOnly || IsApproxEqual(i.elevation + j.elevation, 0.0, 1e-3);
}

bool IsSymmetricPair(const STimberBeam& i, const STimberBeam& j, bool planOnly) {
  return IsSymmetricPair(Direction(i), Direction(j), planOnly);
}

// Two pieces of one member on both sides of the node: the same section, or
// the section turned by 90 degrees with width and height swapped.
bool AreMatchingHalves(const STimberBeam& a, const STimberBeam& b) {
  const double s = a.bAngleSense == b.bAngleSense ? a.dRotation + b.dRotation : a.dRotation - b.dRotation;
  if (IsApproxEqual(s, 0.0, 0.1))
    return IsApproxEqual(a.dHeight, b.dHeight, 0.01) && IsApproxEqual(a.dWidth, b.dWidth, 0.01);
  if (IsApproxEqual(std::fabs(s), 90.0, 0.1))
    return IsApproxEqual(a.dHeight, b.dWidth, 0.01) && IsApproxEqual(a.dWidth, b.dHeight, 0.01);
  return false;
}

// Fills the first free of two places; false when both are taken.
bool TakePlace(STimberBeam*& first, STimberBeam*& second, STimberBeam& m) {
  if (first == nullptr) {
    first = &m;
  } else if (second == nullptr) {
    second = &m;
  } else {
    return false;
  }
  return true;
}

class Node {
 public:
  explicit Node(STimberConnection& c) : c_(c), beams_(c.pBeams, c.pBeams + c.nBeams) {}

  // A through member with a hanging post.
  bool IsHanging() {
    if (c_.nBeams != 3) return false;
    STimberBeam *h1 = nullptr, *h2 = nullptr, *v = nullptr;
    for (STimberBeam& m : beams_) {
      if (IsNull(m)) return false;
      if (IsHorizontal(m)) {
        if (!TakePlace(h1, h2, m)) return false;
      } else if (IsVertical(m)) {
        if (v != nullptr) return false;
        v = &m;
      }
    }
    if (h1 == nullptr || h2 == nullptr || v == nullptr) return false;
    if (v->dZ > 0.0) return false;
    for (const STimberBeam& m : beams_) {
      if (m.iKind < 0 || m.iKind > 6) return false;
    }
    if (!SameName(*h1, *h2) || !IsApproxEqual(h1->dHeight, h2->dHeight, 0.01) ||
        !IsApproxEqual(h1->dWidth, h2->dWidth, 0.01))
      return false;
    if (v->iValue != 1 || !v->bAttached || h1->bAttached || h2->bAttached) return false;
    if (!IsSymmetricPair(*h1, *h2, false) || !IsApproxEqual(h1->dRotation, 0.0, 1e-3) ||
        !IsApproxEqual(h2->dRotation, 0.0, 1e-3))
      return false;

    // Direction of the through member and the post's turn, both as angles
    // about the vertical; the post fits in line or across.
    const double alpha = DirectionAngle(*h1);
    double beta = v->dRotation / kDegree;
    if (!v->bAngleSense) beta = 2.0 * kPi - beta;
    // The angle between them, whichever way round: a post turned by 270
    // degrees stands as one turned by 90.
    double d = std::fmod(std::fabs(beta - alpha), 2.0 * kPi);
    d = std::min(d, 2.0 * kPi - d);
    const bool across = IsApproxEqual(d, kPi / 2.0, 0.1);
    if (!across && !IsApproxEqual(d, 0.0, 0.1) && !IsApproxEqual(d, kPi, 0.1)) return false;
    if (!IsApproxEqual(across ? v->dHeight : v->dWidth, h1->dWidth, 0.01)) return false;

    h1->dRole = kThrough;
    h2->dRole = kThrough;
    v->dRole = kAttached;
    return true;
  }

  // Two rafters meeting at the ridge.
  bool IsRidgePoint() {
    const std::vector<Direction> dirs = Directions();
    const int n = c_.nBeams;
    std::optional<std::pair<int, int>> pair;
    for (int i = 0; i < n && !pair; ++i) {
      for (int j = 1; j < n; ++j) {
        if (IsSymmetricPair(dirs[i], dirs[j], true)) {
          pair = {i, j};
          break;
        }
      }
    }
    if (!pair) return false;
    STimberBeam& a = beams_[pair->first];
    STimberBeam& b = beams_[pair->second];
    for (const STimberBeam* m : {&a, &b}) {
      if (IsNull(*m) || IsVertical(*m) || IsHorizontal(*m) || m->dZ < 0.0) return false;
    }
    if ((a.bAttached != 0) == (b.bAttached != 0)) return false;
    if (!IsApproxEqual(a.dRotation, 0.0, 1e-3) || !IsApproxEqual(b.dRotation, 0.0, 1e-3) ||
        !IsApproxEqual(a.dWidth, b.dWidth, 0.1))
      return false;

    a.dRole = kThrough;
    b.dRole = kAttached;
    a.dInclination = InclinationDegrees(a);
    b.dInclination = InclinationDegrees(b);
    return true;
  }

  // A rafter running through the node with a horizontal collar beam attached.
  bool IsCollarBeamConnection() {
    const std::vector<Direction> dirs = Directions();
    const int n = c_.nBeams;
    STimberBeam *p = nullptr, *q = nullptr, *collar = nullptr;
    for (int i = 0; i < n && !(p && q && collar); ++i) {
      STimberBeam& m = beams_[i];
      if (IsNull(m)) continue;
      if (IsHorizontal(m)) {
        if (collar != nullptr) return false;
        collar = &m;
        continue;
      }
      for (int j = 1; j < n; ++j) {
        const STimberBeam& o = beams_[j];
        if (IsSymmetricPair(dirs[i], dirs[j], false) && (o.dX != 0.0 || o.dY != 0.0)) {
          p = m.dZ < 0.0 ? &beams_[j] : &m;
          q = o.dZ < 0.0 ? &beams_[j] : &m;
          break;
        }
      }
    }
    if (p == nullptr || q == nullptr || collar == nullptr) return false;

    // Stays in the caller's records whatever follows.
    for (STimberBeam* m : {p, q, collar}) {
      if (std::fabs(m->dX) < 1e-5) m->dX = 0.0;
      if (std::fabs(m->dY) < 1e-5) m->dY = 0.0;
    }
    if (!IsSymmetricPair(*p, *collar, true)) return false;
    if (!SameName(*q, *p) || q->bAttached || p->bAttached || !collar->bAttached) return false;
    if (q->dX * collar->dX < 0.0 || q->dY * collar->dY < 0.0) return false;
    if (!IsApproxEqual(q->dHeight, p->dHeight, 0.1) || !IsApproxEqual(q->dWidth, p->dWidth, 0.1)) return false;

    p->dRole = kThrough;
    q->dRole = kThrough;
    collar->dRole = kSecondAttached;
    const double inclinationP = InclinationDegrees(*p);
    p->dInclination = InclinationDegrees(*q);
    q->dInclination = inclinationP;
    return true;
  }

  // A horizontal or vertical main member with one or two attached members.
  bool IsSkewNotch() {
    STimberBeam *m1 = nullptr, *m2 = nullptr, *s1 = nullptr, *s2 = nullptr;
    int count = 0;
    for (STimberBeam& m : beams_) {
      if (IsNull(m)) continue;
      if (!(m.bAttached ? TakePlace(s1, s2, m) : TakePlace(m1, m2, m))) return false;
      ++count;
    }
    if (m1 == nullptr || s1 == nullptr) return false;
    if (count == 3 && m2 == nullptr && s2 == nullptr) return false;
    if (count == 4 && (m2 == nullptr || s2 == nullptr)) return false;
    if (s1->iValue != 2 || (s2 != nullptr && s2->iValue != 2)) return false;
    if (m2 != nullptr &&
        (!SameName(*m1, *m2) || !IsSymmetricPair(*m1, *m2, false) || !AreMatchingHalves(*m1, *m2)))
      return false;

    double a1 = 0.0, a2 = 0.0;
    bool drop1 = false, drop2 = false;
    if (IsHorizontal(*m1)) {
      // The attached members must run in the main member's vertical plane.
      a1 = std::fabs(Elevation(*s1));
      drop1 = std::fabs(PlanSlope(*s1) - PlanSlope(*m1)) > 0.1;
      if (s2 != nullptr) {
        a2 = std::fabs(Elevation(*s2));
        drop2 = std::fabs(PlanSlope(*s2) - PlanSlope(*m1)) > 0.1;
      }
      if (m1->dRotation != 0.0) return false;
    } else if (IsVertical(*m1)) {
      // ... or in the plane the post's section is turned to.
      const auto offPlane = [&](const STimberBeam& s) {
        const double slope = PlanSlope(s) * kDegree;
        return std::fabs(slope - m1->dRotation) > 0.1 &&
               (m2 == nullptr || std::fabs(slope - m2->dRotation) > 0.1);
      };
      a1 = std::fabs(std::atan(PlanLength(*s1) / s1->dZ));
      drop1 = offPlane(*s1);
      if (s2 != nullptr) {
        a2 = std::fabs(std::atan(PlanLength(*s2) / s2->dZ));
        drop2 = offPlane(*s2);
      }
    } else {
      return false;
    }
    if (s2 == nullptr) drop2 = true;
    if (drop1 && drop2) return false;
    if (drop1) {
      s1 = s2;
      a1 = a2;
      s2 = nullptr;
    } else if (drop2) {
      s2 = nullptr;
    }

    if (s1->dRotation != 0.0 || (s2 != nullptr && s2->dRotation != 0.0)) return false;
    if (s2 != nullptr) {
      const double product = s1->dX == 0.0 ? s1->dY * s2->dY : s1->dX * s2->dX;
      if (m1->dZ == 0.0) {
        if (product < 0.0) return false;
      } else if (product > 0.0 || s1->dZ * s2->dZ < 0.0) {
        return false;
      }
    }

    m1->dRole = kThrough;
    if (m2 != nullptr) m2->dRole = kThrough;
    s1->dRole = kAttached;
    s1->dInclination = a1 * kDegree;
    if (s2 != nullptr) {
      s2->dRole = kSecondAttached;
      s2->dInclination = a2 * kDegree;
    }
    return true;
  }

  bool IsJoistHanger() { return c_.iValue1 == 1 && IsTJunction(false); }
  bool IsTenon() { return !(c_.iValue1 == 1 && c_.iValue2 != 1) && IsTJunction(true); }

  // Two members in line, with or without attached members.
  bool IsSheet() {
    const int n = c_.nBeams;
    if (n < 2) return false;
    STimberBeam *a = nullptr, *b = nullptr;
    if (n >= 3) {
      for (STimberBeam& m : beams_) {
        if (!m.bAttached && !TakePlace(a, b, m)) return false;
      }
    }
    if (a == nullptr) a = &beams_[0];
    if (b == nullptr) b = &beams_[1];
    if (!SameName(*a, *b) || !IsSymmetricPair(*a, *b, false) || !AreMatchingHalves(*a, *b)) return false;
    if (a->bAttached && b->bAttached) return false;

    a->dRole = kThrough;
    b->dRole = kThrough;
    return true;
  }

  // A post and an inclined member.
  bool IsCircularDowelConnection() {
    STimberBeam *post = nullptr, *inclined = nullptr;
    double angle = 0.0;
    for (STimberBeam& m : beams_) {
      if (!(m.dHeight >= 35.0) || m.iKind != 2 || m.bAttached || IsNull(m)) continue;
      if (m.dZ > 0.0) {
        if (!IsVertical(m)) continue;
        if (post != nullptr) return false;
        post = &m;
      } else if (!IsVertical(m, 0.1)) {
        if (inclined != nullptr) return false;
        inclined = &m;
        angle = std::atan(std::fabs(m.dZ) / PlanLength(m));
      }
    }
    if (post == nullptr || inclined == nullptr) return false;
    const double slope = PlanSlope(*inclined) * kDegree;
    if (!IsApproxEqual(post->dRotation, post->bAngleSense ? -slope : slope, 0.1)) return false;

    post->dRole = kThrough;
    inclined->dRole = kAttached;
    post->dInclination = 0.0;
    inclined->dInclination = angle * kDegree;
    return true;
  }

  bool IsNotchedBeamSupport() { return c_.iValue1 == 1 && IsHorizontalBearing(false); }

  // A single horizontal member with forces of the joint.
  bool IsSlottedSheet() {
    if (c_.nBeams != 1) return false;
    STimberBeam& m = beams_[0];
    if (m.bAttached || IsNull(m) || !IsHorizontal(m) || !AnyForceFlag(c_)) return false;
    m.dRole = kThrough;
    return true;
  }

  bool IsCrossPressure() { return c_.iValue1 == 1 && IsHorizontalBearing(true); }

  // A column standing on a formed steel part.  (The variant with cross
  // pressure would need bFlag2 alone, which this test accepts first, so it
  // never names a node and is not run.)
  bool IsColumnBase() {
    if (c_.iValue1 == 2) return false;
    for (STimberBeam& m : beams_) {
      if (m.dZ < 0.0 && IsVertical(m, 1e-3)) {
        if (!AnyForceFlag(c_)) return false;
        m.dRole = kThrough;
        return true;
      }
    }
    return false;
  }

  bool IsGluedFasteners() {
    if (c_.iValue1 == 2 || (c_.iValue1 == 1 && c_.iValue2 != 1)) return false;
    if (c_.nBeams != 1 || !AnyForceFlag(c_)) return false;
    beams_[0].dRole = kThrough;
    return true;
  }

 private:
  std::vector<Direction> Directions() const {
    std::vector<Direction> dirs;
    dirs.reserve(beams_.size());
    for (const STimberBeam& m : beams_) dirs.emplace_back(m);
    return dirs;
  }

  // Three horizontal members: two halves of a through member and a cross
  // member at right angles (joist hanger, or tenon with tenon proportions).
  bool IsTJunction(bool tenon) {
    STimberBeam* h[3] = {};
    int count = 0;
    for (STimberBeam& m : beams_) {
      if (!IsHorizontal(m)) continue;
      if (count == 3) return false;
      h[count++] = &m;
    }
    if (count < 3) return false;
    const double sa = PlanSlope(*h[0]), sb = PlanSlope(*h[1]), sc = PlanSlope(*h[2]);
    const double dAB = std::fabs(sa - sb), dAC = std::fabs(sa - sc), dBC = std::fabs(sb - sc);
    const auto perpendicular = [](double d) {
      return std::fabs(d - kPi / 2.0) < 0.02 || std::fabs(d - 3.0 * kPi / 2.0) < 0.02;
    };
    const auto parallel = [](double d) { return std::fabs(d - kPi) < 1e-4 || std::fabs(d) < 1e-4; };

    STimberBeam *half1 = nullptr, *half2 = nullptr, *cross = nullptr;
    const auto choose = [&](int a, int b, int c) {
      half1 = h[a];
      half2 = h[b];
      cross = h[c];
    };
    if (perpendicular(dAC) && parallel(dBC)) choose(1, 2, 0);
    if (perpendicular(dBC) && parallel(dAC)) choose(0, 2, 1);
    if (perpendicular(dAC) && parallel(dAB)) choose(0, 1, 2);
    if (cross == nullptr) return false;

    if (!SameName(*half1, *half2) || !AreMatchingHalves(*half1, *half2)) return false;
    if (tenon && c_.iValue1 == 0) {
      const auto proportioned = [](const STimberBeam& m) {
        const double r = m.dHeight / m.dWidth;
        return r >= 1.5 && r <= 2.5;
      };
      if (!proportioned(*half1) || !proportioned(*cross)) return false;
    }
    if (!cross->bAttached || half1->bAttached || half2->bAttached) return false;

    half1->dRole = kThrough;
    half2->dRole = kThrough;
    cross->dRole = kAttached;
    return true;
  }

  // One horizontal member bearing on a support (notched beam support), or one
  // or two halves pressed across the grain (cross pressure).
  bool IsHorizontalBearing(bool crossPressure) {
    STimberBeam *h1 = nullptr, *h2 = nullptr;
    for (STimberBeam& m : beams_) {
      if (IsHorizontal(m) && !TakePlace(h1, h2, m)) return false;
    }
    if (h1 == nullptr) return false;
    if (h2 != nullptr) {
      if (!crossPressure) return false;
      if (!SameName(*h1, *h2) || h1->dRotation != 0.0 || h2->dRotation != 0.0 ||
          !IsApproxEqual(h1->dHeight, h2->dHeight, 0.1) || !IsApproxEqual(h1->dWidth, h2->dWidth, 0.1) ||
          !IsSymmetricPair(*h1, *h2, false) || h1->bAttached || h2->bAttached)
        return false;
    }
    if (!c_.bFlag2 || c_.bFlag1 || c_.bFlag3) return false;

    if (!crossPressure) {
      h1->dRole = kNotchedSupport;
    } else {
      h1->dRole = kCrossPressure;
      if (h2 != nullptr) h2->dRole = kCrossPressure;
    }
    return true;
  }

  STimberConnection& c_;
  std::span<STimberBeam> beams_;
};

struct ConnectionTest {
  bool (Node::*test)();
  const char* label;
};

// In the order they are tried.
constexpr ConnectionTest kConnectionTests[] = {
    {&Node::IsHanging, "ZQ-KELM/H1 Hanging"},
    {&Node::IsRidgePoint, "ZQ-KELM/H8 Ridge point"},
    {&Node::IsCollarBeamConnection, "ZQ-KELM/H8 Collar beam connection"},
    {&Node::IsSkewNotch, "ZQ-KELM/H6 Skew notch"},
    {&Node::IsJoistHanger, "ZQ-KELM/H7 Joist hanger"},
    {&Node::IsTenon, "ZQ-KELM/H7 Tenon"},
    {&Node::IsSheet, "ZQ-KELM/H2 Sheet"},
    {&Node::IsCircularDowelConnection, "ZQ-KELM/H3 Circular dowel connection"},
    {&Node::IsNotchedBeamSupport, "ZQ-KELM/H7 Notched beam support"},
    {&Node::IsSlottedSheet, "ZQ-KELM/H5 Slotted sheet"},
    {&Node::IsCrossPressure, "ZQ-KELM/H7 Cross pressure"},
    {&Node::IsColumnBase, "ZQ-KELM/H9 Column base with formed steel part"},
    {&Node::IsGluedFasteners, "ZQ-KELM/H10 Glued fasteners"},
};

}  // namespace

bool ZQ_Model::CheckNodeForConnections(STimberConnection* pConnection, char* pszConnection) {
  if (pszConnection == nullptr) return false;
  pszConnection[0] = '\0';
  if (pConnection == nullptr || pConnection->nBeams < 1 || pConnection->pBeams == nullptr) return false;
  for (int i = 0; i < pConnection->nBeams; ++i) {
    if (!pConnection->pBeams[i].bValid) return false;
  }

  Node node(*pConnection);
  for (const ConnectionTest& t : kConnectionTests) {
    if ((node.*t.test)()) {
      CopyText(pszConnection, 256, t.label);
      return true;
    }
  }
  return false;
}

}  // namespace ZQ_TEKTRA_Interface
