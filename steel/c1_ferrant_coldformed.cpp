// The plate groups of a cold-formed member: the caller's description
// checked and turned into groups with their neighbours, their end points
// and their direction, and the small group queries the effective widths and
// the stiffener springs ask.
#include <algorithm>
#include <cmath>

#include "c1_ferrant.h"

using Ferrant::ThrowErrNo;

namespace {

constexpr const char* kPrepare = "PrepareColdFormedCalculation";
constexpr const char* kNoPlates = "PrepareColdFormedCalculation: Group has no plates";
// Direction given to a group whose flat part is vertical.
constexpr double kVertical = 1.57075;

bool IsFinite(double v) { return std::isfinite(v); }

// The elements of a plate element's node (end 0 start, 1 end) in the profile.
std::vector<int> Connected(int profile, int element, int end) {
  // The first call passes no buffer and only fetches the count, which sizes the list for the
  // second call. Slots start at -1, so one that is not filled fails the q >= 0 test in the
  // neighbour search.
  const int n = JQX_PRO_GetTqeConn(profile, 0, element, end, -1, nullptr);
  if (n <= 0) return {};
  std::vector<int> list(std::size_t(n), -1);
  JQX_PRO_GetTqeConn(profile, 0, element, end, -1, list.data());
  return list;
}

}  // namespace

namespace Ferrant {

// Group plates are element indices from 0 up, so asking for -1, the mark for no neighbour, gives
// false.
bool SGroup::HasPlate(int element) const {
  return std::find(iPlates.begin(), iPlates.end(), element) != iPlates.end();
}

// The flat width is extended by the tangent length r tan(phi/2) of the corner, with phi in
// radians. With flatWidth 20, r 3 and phi of a right angle the result is 20 + 3 * 1 = 23. Groups
// of stiffener kind 0 have no notional width and give 0.
double SGroup::GetNotionalWidth() const {
  if (iStiffenerKind == 0) return 0.0;
  return flatWidth + r * std::tan(phi * 0.5);
}

void SGroup::Trace(platform::TraceSink& trace, int index) const {
  if (!trace.IsOpen()) return;
  trace.Print("\nSGroup %d,   nPlates=%d\n", index, nPlates);
  trace.Print("yA=%7.2lf, zA=%7.2lf, yE=%7.2lf, zE=%7.2lf, alpha=%6.2lf rad\n", yA, zA, yE, zE,
              alpha);
  trace.Print("iPlateNachbar1=%2d, iPlateNachbar2=%2d\n", iPlateNachbar1, iPlateNachbar2);
  trace.Print("iGroupNachbar1=%2d, iGroupNachbar2=%2d, iGroupOtherFlange=%2d  bPressure=%d\n",
              iGroupNachbar1, iGroupNachbar2, iGroupOtherFlange, int(bPressure));
  int slot[10];
  // The format takes exactly ten numbers, so missing plates print as -1 and plates after the tenth
  // are left out.
  for (int k = 0; k < 10; ++k) slot[k] = k < nPlates ? iPlates[std::size_t(k)] : -1;
  trace.Print("iPlates:    %2d, %2d %2d, %2d, %2d, %2d, %2d, %2d, %2d, %2d\n", slot[0], slot[1],
              slot[2], slot[3], slot[4], slot[5], slot[6], slot[7], slot[8], slot[9]);
}

}  // namespace Ferrant

// Earlier groups and plate data are dropped before the description is checked, so a refused
// description cannot leave the previous member's groups in use. The passes build on each other:
// neighbours, flanges and directions need the complete group list. Rebuilding groups_ invalidates
// pointers to its former entries.
void C1Ferrant::PrepareColdFormedCalculation() {
  groups_.clear();
  // Indexed by plate element of the profile, not by position in the caller's description;
  // elementOf translates between the two.
  cfPlates_.assign(std::size_t(elementCount_), Ferrant::ColdFormedPlate{});
  const FRT_ColdFormedData* data = coldFormedData_;
  if (!data) ThrowErrNo(Ferrant::kOtherError, kPrepare);
  const int profile = profile_.Handle();

  if (trace_.IsOpen()) {
    trace_.Print("\n\nQuerschnitt m_iProfIndex in PrepareColdFormedCalculation() testen\n");
    const int lines = JQX_PRO_GetnWLine(profile);
    for (int i = 0; i < lines; ++i) {
      JqxWallLine w{};
      JQX_PRO_GetWLine(profile, i, &w);
      trace_.Print(
          "Wand %2d, type=%d  PAy=%6.2lf, PEy=%6.2lf,  Paz=%6.2lf, PEz=%6.2lf,  ta=%5.2lf, "
          "te=%5.2lf\n",
          i, int(w.kind), w.yA, w.yE, w.zA, w.zE, w.ta, w.te);
    }
  }

  // Lists and counts within their room, numbers finite: nothing is read
  // outside the caller's arrays.
  const bool listsOk = data->nElements >= 0 && data->nElements <= Ferrant::kMaxColdFormedElements &&
                       (data->nElements == 0 || data->elements) && data->nGroups >= 0 &&
                       data->nGroups <= Ferrant::kMaxColdFormedGroups &&
                       (data->nGroups == 0 || data->groups) && IsFinite(data->t) && data->t >= 0.0;
  if (!listsOk) ThrowErrNo(Ferrant::kOtherError, kPrepare);
  cfThickness_ = data->t;

  // Each description entry names a wall line; JqxReg must have kept that
  // line as one plate element.
  std::vector<int> elementOf(std::size_t(data->nElements), -1);
  for (int k = 0; k < data->nElements; ++k) {
    const FRT_ColdFormedElement& d = data->elements[k];
    if (!IsFinite(d.width)) ThrowErrNo(Ferrant::kOtherError, kPrepare);
    int found = -1, count = 0;
    for (int i = 0; i < elementCount_; ++i) {
      if (jqxElements_[std::size_t(i)].wallLine != d.iWallLine) continue;
      found = i;
      ++count;
    }
    // Both no match and several matches are refused, so afterwards each entry of elementOf is a
    // valid index into cfPlates_ and jqxElements_.
    if (count != 1) ThrowErrNo(Ferrant::kOtherError, kPrepare);
    elementOf[std::size_t(k)] = found;
    cfPlates_[std::size_t(found)] = {d.width, d.bCorner != 0};
  }

  // Groups, in the order of the description.
  for (int g = 0; g < data->nGroups; ++g) {
    const FRT_ColdFormedGroup& d = data->groups[g];
    // An empty group is reported with its own message; a negative count falls to the general check
    // below. The end point pass relies on this when it takes the front and back plate.
    if (d.nPlates == 0) ThrowErrNo(Ferrant::kOtherError, kNoPlates);
    const bool ok = d.nPlates > 0 && d.nPlates <= Ferrant::kMaxGroupPlates && d.plates &&
                    IsFinite(d.bp) && IsFinite(d.r) && IsFinite(d.phi);
    if (!ok) ThrowErrNo(Ferrant::kOtherError, kPrepare);
    Ferrant::SGroup group;
    group.nPlates = d.nPlates;
    group.iStiffenerKind = d.iStiffenerKind;
    group.cPart = d.cPart;
    group.bp = d.bp;
    group.r = d.r;
    group.phi = d.phi;
    bool flatSeen = false;
    for (int k = 0; k < d.nPlates; ++k) {
      const int entry = d.plates[k];
      // The group lists positions in the description's element list, not wall line numbers, so the
      // range is checked before elementOf is read.
      if (entry < 0 || entry >= data->nElements) ThrowErrNo(Ferrant::kOtherError, kPrepare);
      group.iPlates.push_back(elementOf[std::size_t(entry)]);
      // Only the first plate that is no corner sets the flat width: corner, 30, corner, 12 gives
      // 30.
      if (!flatSeen && data->elements[entry].bCorner == 0) {
        group.flatWidth = data->elements[entry].width;
        flatSeen = true;
      }
    }
    groups_.push_back(std::move(group));
  }

  // Neighbours: the first element outside the group met at a plate start
  // and at a plate end.
  for (Ferrant::SGroup& group : groups_) {
    int start = -1, end = -1;
    for (int p : group.iPlates) {
      for (int q : Connected(profile, p, 0)) {
        if (start == -1 && q >= 0) start = q;
      }
      for (int q : Connected(profile, p, 1)) {
        if (end == -1 && q >= 0) end = q;
      }
      // A candidate inside the group is dropped so that the next plate can supply one. For plates
      // 4 and 5 in a chain 3-4-5-6, plate 4 finds start 3 and end 5; 5 belongs to the group and is
      // reset, then plate 5 finds end 6. The neighbours are 3 and 6.
      if (group.HasPlate(start)) start = -1;
      if (group.HasPlate(end)) end = -1;
    }
    group.iPlateNachbar1 = start;
    group.iPlateNachbar2 = end;
    for (int h = 0; h < GroupCount(); ++h) {
      // A neighbour that belongs to no group leaves the group index as it was.
      if (start >= 0 && groups_[std::size_t(h)].HasPlate(start)) group.iGroupNachbar1 = h;
      if (end >= 0 && groups_[std::size_t(h)].HasPlate(end)) group.iGroupNachbar2 = h;
    }
  }

  // Flanges are each other's other flange.
  for (int g = 0; g < GroupCount(); ++g) {
    if (!groups_[std::size_t(g)].IsFlange()) continue;
    for (int h = 0; h < GroupCount(); ++h) {
      if (h == g || !groups_[std::size_t(h)].IsFlange()) continue;
      groups_[std::size_t(g)].iGroupOtherFlange = h;
      groups_[std::size_t(h)].iGroupOtherFlange = g;
    }
  }

  // End points and the direction of the flat part.
  for (Ferrant::SGroup& group : groups_) {
    const JqxElementValues& first = jqxElements_[std::size_t(group.iPlates.front())];
    const JqxElementValues& last = jqxElements_[std::size_t(group.iPlates.back())];
    group.yA = first.ya;
    group.zA = first.za;
    group.yE = last.ye;
    group.zE = last.ze;
    const JqxElementValues* p1 = nullptr;
    const JqxElementValues* p2 = nullptr;
    for (int p : group.iPlates) {
      // The direction runs from the start of the first flat plate to the end of the last; with a
      // single flat plate both pointers name it.
      if (cfPlates_[std::size_t(p)].corner) continue;
      if (!p1) p1 = &jqxElements_[std::size_t(p)];
      p2 = &jqxElements_[std::size_t(p)];
    }
    // A group of corners only takes the direction of its end points.
    const double y1 = p1 ? p1->ya : group.yA, z1 = p1 ? p1->za : group.zA;
    const double y2 = p2 ? p2->ye : group.yE, z2 = p2 ? p2->ze : group.zE;
    // The angle does not depend on the order of the end points: (0,0) to (10,10) and the reverse
    // both give atan(1) = 0.785. The threshold keeps a nearly vertical part out of the division.
    group.alpha = std::fabs(y2 - y1) > 0.001 ? std::atan((z2 - z1) / (y2 - y1)) : kVertical;
  }

  for (int g = 0; g < GroupCount(); ++g) groups_[std::size_t(g)].Trace(trace_, g);
}

int C1Ferrant::FindPlateGroup(int element) const {
  for (int g = 0; g < GroupCount(); ++g) {
    if (groups_[std::size_t(g)].HasPlate(element)) return g;
  }
  return -1;
}

// The group is found by address, so g must point into groups_; a copy gives null, as does the
// first group.
const Ferrant::SGroup* C1Ferrant::GetPreviousGroup(const Ferrant::SGroup* g) const {
  if (groups_.size() < 2) return nullptr;
  for (std::size_t k = 1; k < groups_.size(); ++k) {
    if (&groups_[k] == g) return &groups_[k - 1];
  }
  return nullptr;
}

// Returns 1 if b meets the start of a, 2 if it meets the end, 0 if neither. The start is tested
// first and wins if b is listed at both.
int C1Ferrant::GetWallLineConnection(int profile, int a, int b) {
  for (int end = 0; end < 2; ++end) {
    const std::vector<int> list = Connected(profile, a, end);
    if (std::find(list.begin(), list.end(), b) != list.end()) return end + 1;
  }
  return 0;
}

// Only the first two flanges are paired, each receiving the other's bp: widths 60 and 40 store 40
// and 60. A lone flange is left unchanged. The groups must have been prepared before.
void C1Ferrant::PairFlangeWidths() {
  Ferrant::SGroup* first = nullptr;
  for (Ferrant::SGroup& group : groups_) {
    if (!group.IsFlange()) continue;
    if (!first) {
      first = &group;
      continue;
    }
    first->bOtherFlange = group.bp;
    group.bOtherFlange = first->bp;
    return;
  }
}
