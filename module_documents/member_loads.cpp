// Member loads and imposed displacements of beams, columns and walls brought
// into the module's conventions (directions, signs, positions from the
// module's member start), sorted, merged where adjacent line loads agree,
// and handed to the module's entry writers.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document_access.h"
#include "saturating.h"
#include "writer_steps.h"

namespace ZQ_TEKTRA_Interface {
namespace {

constexpr double kAtPoint = 0.01;      // a load stands at a member end or a support
constexpr double kEndInset = 0.001;    // end loads stand this far inside the member
constexpr double kMergeTol = 0.1;      // intensities and touching ends of merged loads
constexpr double kStiffSpring = 0.5;   // a spring above it takes a load directly
constexpr int kSelfWeight = 0;         // load type

enum Kind { kColumnOrWall, kBeam, kOther };

Kind KindOf(const ZQ_Model& m) {
  if (m.iComponentKind == 1 || m.iComponentKind == 2) return kColumnOrWall;
  return m.iComponentKind == 3 ? kBeam : kOther;
}

bool IsLineLoad(const SLoading& l) { return l.iType == 1 || l.iType == 2; }

// Everything the member-load step needs of the model, in one place.
class MemberLoadTransform {
 public:
  explicit MemberLoadTransform(ZQ_Model& m)
      : m_(m),
        kind_(KindOf(m)),
        nSupports_(std::clamp(m.nSupports, 0, static_cast<int>(std::size(m.supports)))),
        loads_(m.loads, static_cast<std::size_t>(
                            std::clamp(m.nLoads, 0, static_cast<int>(std::size(m.loads))))),
        displacements_(m.displacements,
                       static_cast<std::size_t>(std::clamp(
                           m.nDisplacements, 0, static_cast<int>(std::size(m.displacements))))) {}

  // Steps in order; each runs over the whole table before the next.
  void Transform() {
    const double L = m_.dMemberLength;
    for (SLoading& l : loads_) {
      if (l.iDirection == 0 && l.iType == 1) {  // axial line load: its resultant at its middle
        l.F = l.p1 * l.l;
        if (l.bEnd) l.F = -l.F;
        l.x += l.l / 2.0;
        l.l = 0.0;
        l.iType = 3;
      }
    }
    for (SLoading& l : loads_) MoveIntoLastSpan(l);
    for (SLoading& l : loads_) {
      const double a = HostPosition(l);
      if (std::fabs(a) < kAtPoint) {
        l.iField = 1, l.x = kEndInset;
      } else if (std::fabs(L - a) < kAtPoint) {
        l.iField = 1, l.x = L - kEndInset;
      }
    }
    if (kind_ == kBeam) {
      for (SLoading& l : loads_) {
        if ((l.iDirection == 2 && std::fabs(HostPosition(l)) < kAtPoint) || l.iDirection == 1) {
          l.M = -l.M;
        }
      }
      if (!m_.bZAxisTopDown) {
        for (SLoading& l : loads_) {
          if (l.iDirection == 1 || l.iDirection == 2) {
            l.F = -l.F, l.M = -l.M, l.p1 = -l.p1, l.p2 = -l.p2;
          }
        }
        for (SLoadingImposedDisplacement& d : displacements_) {
          if (d.iDirection == 1 || d.iDirection == 2) d.f = -d.f;
        }
      }
    } else {
      for (SLoading& l : loads_) {
        if (l.bEnd && l.iDirection == 2) l.M = -l.M;
      }
      TurnColumnAxes();
    }
    for (SLoading& l : loads_) ReleaseToStiffSupport(l);
    for (SLoading& l : loads_) {
      if (IsLineLoad(l)) l.x = Position(l), l.iField = 1;
    }
    // NaN positions sort last, so that the order stays defined.
    std::stable_sort(loads_.begin(), loads_.end(), [](const SLoading& a, const SLoading& b) {
      if (a.iType != b.iType) return a.iType < b.iType;
      if (std::isnan(a.x) || std::isnan(b.x)) return !std::isnan(a.x) && std::isnan(b.x);
      return a.x < b.x;
    });
  }

  std::vector<SLoading> Merge() {
    std::vector<SLoading> merged;
    merged.reserve(loads_.size());
    for (SLoading& l : loads_) {
      if (l.iType == 1) l.p2 = l.p1;
      if (!merged.empty() && IsLineLoad(l) && Agree(merged.back(), l)) {
        SLoading& e = merged.back();
        if (std::fabs(l.x - (e.x + e.l)) < kMergeTol) {
          e.l = l.x + l.l - e.x;
          continue;
        }
        if (std::fabs(e.x - (l.x + l.l)) < kMergeTol) {
          e.x = l.x;
          e.l += l.l;
          continue;
        }
      }
      merged.push_back(l);
    }
    return merged;
  }

  // Writes the entries, then the displacements; 0 when a writer did.
  // Untransformed loads of other components go out one by one as they are.
  int Write(std::span<const SLoading> entries, bool transformed) {
    int result = 1;
    bool first = true;
    auto write = [&](const SLoading& l) {
      if (WriteMemberLoad(m_.hDoc, &l, first) == 0) result = 0;
      first = false;
    };
    for (SLoading e : entries) {
      // A self-weight load carries no values: the entry writers give the
      // module's own self-weight entry for it, once.
      if (!transformed || e.iType == kSelfWeight) {
        write(e);
        continue;
      }
      if (std::fabs(e.p1) < kAtPoint && std::fabs(e.p2) < kAtPoint && std::fabs(e.F) < kAtPoint &&
          std::fabs(e.M) < kAtPoint) {
        continue;
      }
      if (IsLineLoad(e) && e.l <= kEndInset) e.l = m_.dMemberLength - e.x;
      if (kind_ == kColumnOrWall && (e.iDirection == 0 || e.iDirection == 1)) {
        // Two entries: the force of direction 0 and the moment of direction 1
        // in the first, the rest in the second.  The line load goes with the
        // force, so that it reaches the module once.  A direction the module
        // does not know is written once, as given: split, it would leave
        // both entries without its force and moment.
        SLoading a = e, b = e;
        a.F = e.iDirection == 0 ? e.F : 0.0;
        a.M = e.iDirection == 1 ? e.M : 0.0;
        b.F = e.iDirection == 1 ? e.F : 0.0;
        b.M = e.iDirection == 0 ? e.M : 0.0;
        SLoading& bare = e.iDirection == 0 ? b : a;
        bare.p1 = bare.p2 = 0.0;
        write(a);
        write(b);
      } else {
        write(e);
      }
    }
    for (std::size_t i = 0; i < displacements_.size(); ++i) {
      if (WriteImposedDisplacement(m_.hDoc, &displacements_[i], i == 0 && first) == 0) result = 0;
    }
    return result;
  }

 std::span<const SLoading> Loads() const { return loads_; }

 private:
  // The x of the support that starts the load's span; 0.0 for a span the
  // support table does not have.
  double SpanStart(int field) const {
    return field >= 1 && field <= nSupports_ ? m_.supports[field - 1].x : 0.0;
  }
  // The load's position from the module's member start.
  double Position(const SLoading& l) const { return l.x + SpanStart(l.iField); }

  // The x of the host's support that starts the span.  The supports step has
  // already mirrored the table of a reversed member; the host's span starts
  // are read back from the other end.
  double HostSpanStart(int field) const {
    if (!reversed_ || field < 1 || field > nSupports_) return SpanStart(field);
    return m_.dMemberLength - m_.supports[nSupports_ - field].x;
  }
  // The load's position from the host's member start.
  double HostPosition(const SLoading& l) const { return l.x + HostSpanStart(l.iField); }

  // A force or moment the host counts back from the last support (x below
  // 0) stands in a span before it: the member has no span numbered by its
  // last support.  It keeps its place, counted from the first support of the
  // span that holds it (further back than the last span, an earlier one), so
  // that one within 0.01 m of the member end still becomes an end load
  // below; moving only those beyond the 0.01 m would leave x = -0.01 itself
  // in no span.
  void MoveIntoLastSpan(SLoading& l) const {
    if ((l.iType != 3 && l.iType != 4) || nSupports_ < 2 || l.iField != nSupports_ || !(l.x < 0.0)) return;
    const double at = HostPosition(l);
    int field = nSupports_ - 1;
    while (field > 1 && at < HostSpanStart(field)) --field;
    l.iField = field;
    l.x = at - HostSpanStart(field);
  }

  // The host's x, y, z of a column or wall become the module's z, x, y.
  void TurnColumnAxes() {
    const double L = m_.dMemberLength;
    for (SLoading& l : loads_) {
      const double bySide = l.bEnd ? 1.0 : -1.0;
      double f = 1.0, fm = 1.0;
      switch (l.iDirection) {
        case 0: l.iDirection = 2, f = -1.0, fm = bySide; break;
        case 1: l.iDirection = 0, f = bySide; break;
        case 2: l.iDirection = 1, fm = bySide; break;
        default: break;
      }
      l.p1 *= f, l.p2 *= f, l.F *= f, l.M *= fm;
    }
    if (reversed_) {
      for (SLoading& l : loads_) {
        l.x = L - HostPosition(l) - (IsLineLoad(l) ? l.l : 0.0);
        l.iField = 1;
        if (l.iType == 2) std::swap(l.p1, l.p2);
      }
    }
    for (SLoadingImposedDisplacement& d : displacements_) {
      switch (d.iDirection) {
        case 0: d.iDirection = 2, d.f = -d.f; break;
        case 1: d.iDirection = 0, d.f = d.bEnd ? d.f : -d.f; break;
        case 2: d.iDirection = 1; break;
        default: break;
      }
      if (reversed_) d.iNode = NearestInt(std::int64_t{nSupports_} + 1 - d.iNode);
    }
  }

  // A force or moment at a support whose spring in its direction is stiff
  // goes straight into the support.
  void ReleaseToStiffSupport(SLoading& l) const {
    if ((l.iType != 3 && l.iType != 4) || l.iDirection < 0 || l.iDirection > 2) return;
    const double a = Position(l);
    const SSupport* at = nullptr;
    for (const SSupport& s : std::span(m_.supports, static_cast<std::size_t>(nSupports_))) {
      if (std::fabs(s.x - a) <= kAtPoint) at = &s;
    }
    if (!at) return;
    const double springs[2][3] = {{at->cx, at->cy, at->cz}, {at->cmx, at->cmy, at->cmz}};
    if (std::fabs(springs[l.iType - 3][l.iDirection]) > kStiffSpring) {
      (l.iType == 3 ? l.F : l.M) = 0.0;
    }
  }

  static bool Agree(const SLoading& a, const SLoading& b) {
    return a.iType == b.iType && a.iField == b.iField && a.loadCase == b.loadCase &&
           a.iDirection == b.iDirection && std::fabs(a.p1 - a.p2) <= kMergeTol &&
           std::fabs(b.p1 - b.p2) <= kMergeTol && std::fabs(a.p1 - b.p1) <= kMergeTol;
  }

  ZQ_Model& m_;
  Kind kind_;
  int nSupports_;
  bool reversed_ = kind_ == kColumnOrWall && IsMemberReversed(m_);
  std::span<SLoading> loads_;
  std::span<SLoadingImposedDisplacement> displacements_;
};

// "2 spans", "1 support".
std::string Counted(int n, const char* noun) {
  std::string text = std::to_string(n);
  ((text += ' ') += noun) += n == 1 ? "" : "s";
  return text;
}

}  // namespace

void RequireLoadsOnMember(const ZQ_Model& m) {
  const std::string_view selected = FieldText(m.selectedModul);
  const ModuleIdentity module = ModuleOfCode(selected);
  // Only the modules whose load-case step renumbers look up the action of a
  // load's or displacement's load case; the others write the number as it
  // comes, and the module takes it up with the load cases it has.
  const bool renumbered = RenumbersToActions(selected);
  const std::span<const SLoadCase> cases(
      m.loadCases, static_cast<std::size_t>(std::clamp(m.nLoadCases, 0, static_cast<int>(std::size(m.loadCases)))));
  auto requireLoadCase = [&](const char* table, int row, int loadCase) {
    if (!renumbered) return;
    if (std::none_of(cases.begin(), cases.end(), [&](const SLoadCase& c) { return c.loadCase == loadCase; })) {
      RefuseRecord(table, row, ".loadCase = " + std::to_string(loadCase) + " names no load case of the model");
    }
  };
  // Only a beam, column or wall is placed on the member its supports span;
  // other components' loads and displacements go to the module as they come.
  const bool placed = KindOf(m) != kOther;
  const int nSupports = std::clamp(m.nSupports, 0, static_cast<int>(std::size(m.supports)));
  const int spans = std::max(nSupports - 1, 0);
  const double L = MemberLength(m);
  const bool writesLoads = WritesMemberLoads(module);
  const int nLoads = std::clamp(m.nLoads, 0, static_cast<int>(std::size(m.loads)));
  for (int i = 0; i < nLoads; ++i) {
    const SLoading& l = m.loads[i];
    requireLoadCase("loads", i, l.loadCase);
    // Self-weight has no position: the module gives it its own entry.  A
    // module without a load list writes no load at all.  A direction
    // outside 0 to 2 is none the modules convert; it is written as given.
    if (!writesLoads || l.iType == kSelfWeight || !placed) continue;
    // x counts from the support that starts the span, and may reach into
    // the next spans; counted from the last support, x 0 is the member end
    // (where the member-load step takes end loads) and x below 0 reaches
    // back onto the member (into its last span).
    if (l.iField < 1 || l.iField > nSupports) {
      RefuseRecord("loads", i, ".iField = " + std::to_string(l.iField) + " names no span of the member (" +
                                   Counted(spans, "span") + ")");
    }
    // The member runs from 0 to its last support.
    const double start = l.x + m.supports[l.iField - 1].x;
    if (start <= -kAtPoint || start >= L + kAtPoint) {
      RefuseRecord("loads", i, " starts at " + Metres(start) + " m, off the member from 0 to " + Metres(L) + " m,");
    }
    // A line load of no length runs to the member end; a longer one must end
    // on the member.
    if (IsLineLoad(l) && l.l > kEndInset && start + l.l >= L + kAtPoint) {
      RefuseRecord("loads", i,
                   " ends at " + Metres(start + l.l) + " m, beyond the member end at " + Metres(L) + " m,");
    }
  }
  const bool writesDisplacements = WritesImposedDisplacements(module);
  const int nDisplacements = std::clamp(m.nDisplacements, 0, static_cast<int>(std::size(m.displacements)));
  for (int i = 0; i < nDisplacements; ++i) {
    const SLoadingImposedDisplacement& d = m.displacements[i];
    requireLoadCase("displacements", i, d.loadCase);
    if (!writesDisplacements) continue;
    // iNode counts the supports from 1; the module takes the support of
    // that number (or of the mirrored one on a reversed column or wall).
    if (placed && (d.iNode < 1 || d.iNode > nSupports)) {
      RefuseRecord("displacements", i, ".iNode = " + std::to_string(d.iNode) + " names no support of the member (" +
                                           Counted(nSupports, "support") + ")");
    }
  }
}

int CompareLoadsByTypeAndPosition(const SLoading& a, const SLoading& b) {
  if (a.iType != b.iType) return a.iType < b.iType ? -1 : 1;
  if (a.x < b.x) return -1;
  return a.x > b.x ? 1 : 0;
}

int WriteMemberLoads(ZQ_Model& m) {
  MemberLoadTransform t(m);
  if (KindOf(m) == kOther) return t.Write(t.Loads(), false);
  RemoveTransferredLoads(m.hDoc);
  t.Transform();
  return t.Write(t.Merge(), true);
}

}  // namespace ZQ_TEKTRA_Interface
