// Timber connections: the kind and angles of the connection the node
// classification chose, and the governing internal-force sets per duration
// class for the force components the connection module designs for.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document_access.h"
#include "saturating.h"
#include "text_field.h"
#include "writer_steps.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// Writes what a timber connection module needs from the model: the connection's kind and angles,
// and the internal-force sets that govern its design. WriteTimberConnectionGeometry looks the
// label up in a table and writes to the elements below "input". WriteConnectionForces has
// CollectConnectionForces fill a buffer with the chosen sets and passes the non-empty ones to
// WriteConnectionLoad, which appends one load entry per call. The entry count in the document is
// the state these calls share, so the first call of a run must carry the first flag, which clears
// the old list.
constexpr int kBufferSize = 100;
constexpr int kDurationClasses = 6;  // 0 to 5

// What a connection label writes below "input".
enum class GeometryKind {
  kCircularDowel, kSlottedSheet, kSkewNotch, kJoistHanger, kCrossPressure, kNotchedSupport,
  kTenon, kRidgePoint, kCollarBeam, kBaseFormedPart, kBaseCrossPressure
};

struct ConnectionLabel {
  std::string_view label;
  std::string_view variant;  // the module variant the label belongs to
  GeometryKind kind;
};

// Labels are compared as a whole and with their case. ChosenComponents tests for some of the same
// texts, so a label changed here must be changed there too.
constexpr ConnectionLabel kLabels[] = {
    {"ZQ-KELM/H3 Circular dowel connection", "H3", GeometryKind::kCircularDowel},
    {"ZQ-KELM/H5 Slotted sheet", "H5", GeometryKind::kSlottedSheet},
    {"ZQ-KELM/H6 Skew notch", "H6", GeometryKind::kSkewNotch},
    {"ZQ-KELM/H7 Joist hanger", "H7", GeometryKind::kJoistHanger},
    {"ZQ-KELM/H7 Cross pressure", "H7", GeometryKind::kCrossPressure},
    {"ZQ-KELM/H7 Notched beam support", "H7", GeometryKind::kNotchedSupport},
    {"ZQ-KELM/H7 Tenon", "H7", GeometryKind::kTenon},
    {"ZQ-KELM/H8 Ridge point", "H8", GeometryKind::kRidgePoint},
    {"ZQ-KELM/H8 Collar beam connection", "H8", GeometryKind::kCollarBeam},
    {"ZQ-KELM/H9 Column base with formed steel part", "H9", GeometryKind::kBaseFormedPart},
    {"ZQ-KELM/H9 Column base with cross pressure", "H9", GeometryKind::kBaseCrossPressure},
};

void SetAngle(ZQDOM_HELEM input, const char* member, double angle) {
  ZQDOM_HELEM e = ZQDOM_FindFirstChild(input, member);
  SetDouble(e, "Alpha", angle);
  SetDouble(e, "WinkG", angle);
}

// The number has a meaning only within one module variant: 1 is written for cross pressure in H7
// and H9 but for the ridge point in H8.
void SetKind(ZQDOM_HELEM input, int art) {
  ZQDOM_SetInt(ZQDOM_FindFirstChild(input, "anschluss"), "Art", art);
}

// The force components (indices into dForces) a module designs for.
std::vector<int> ChosenComponents(const ZQ_Model& m) {
  // Taken from the model's selected module, with the prefix "ZQ-", not from the document's
  // identity as in WriteConnectionLoad. The order of the returned indices sets the order of the
  // records.
  const std::string_view module = FieldText(m.selectedModul);
  const std::string_view label = FieldText(m.timberConnectionGeometry.szConnection);
  if (module == "ZQ-KELM/H1") return {0, 1, 2, 3};
  if (module == "ZQ-KELM/H2" || module == "ZQ-KELM/H3" || module == "ZQ-KELM/H4" ||
      module == "ZQ-KELM/H5") {
    return {0, 1, 2};
  }
  if (module == "ZQ-KELM/H6") {
    // Component 5, written as N2, takes part in the choice only when there is a second angle.
    // WriteTimberConnectionGeometry uses the same test for strebe_1.
    if (m.timberConnectionGeometry.dAngle2 == 0.0) return {0, 1, 2, 4};
    return {0, 1, 2, 4, 5};
  }
  if (module == "ZQ-KELM/H7") {
    if (label == "ZQ-KELM/H7 Joist hanger") return {3, 8};
    if (label == "ZQ-KELM/H7 Tenon") return {0, 1, 2, 3};
    // H7 falls back to component 3 for its other labels, whereas an unknown H8 or H9 label gives
    // an empty list and so no chosen sets.
    return {3};
  }
  if (module == "ZQ-KELM/H8") {
    if (label == "ZQ-KELM/H8 Ridge point") return {0, 2};
    if (label == "ZQ-KELM/H8 Collar beam connection") return {0, 1, 2, 6, 7};
    return {};
  }
  if (module == "ZQ-KELM/H9") {
    if (label == "ZQ-KELM/H9 Column base with formed steel part") return {3, 8, 9, 10, 11};
    if (label == "ZQ-KELM/H9 Column base with cross pressure") return {3};
    return {};
  }
  if (module == "ZQ-KELM/H10") return {0, 1, 2, 12, 13, 14};
  return {};
}

void SetForces(ZQDOM_HELEM e, const SInternalForces& f,
               std::initializer_list<std::pair<const char*, int>> components) {
  for (const auto& [name, k] : components) SetDouble(e, name, f.dForces[k]);
}

void SetZeros(ZQDOM_HELEM e, std::initializer_list<const char*> names) {
  for (const char* n : names) SetDouble(e, n, 0.0);
}

// The connection module's load of "KELM/H10": one "last" in "Lasten".
int WriteH10Load(ZQDOM_HELEM input, const SInternalForces& f) {
  ZQDOM_HELEM loads = ChildOrAdd(input, "Lasten");
  if (!loads) return 0;
  // The joint must already be there; it is looked up and not added, and without it no load is
  // written.
  ZQDOM_HELEM joint = ZQDOM_FindFirstChild(input, "anschluss");
  if (!joint) return 0;
  ZQDOM_SetInt(joint, "Design", 1);
  ZQDOM_HELEM last = ZQDOM_AddChildElement(loads, "last");
  SetForces(last, f, {{"N", 0}, {"Qy", 12}, {"Qz", 2}, {"Mx", 13}, {"My", 1}, {"Mz", 14}});
  ZQDOM_SetInt(last, "kled", f.iKLED);
  return 1;
}

// "KELM/H8" keeps five lists side by side in one entry, each counted.
void WriteH8Entry(ZQDOM_HELEM input, ZQDOM_HELEM e, const SInternalForces& f, int count) {
  const int k = f.iKLED;
  SetForces(e, f, {{"Ns", 0}, {"Qzs", 2}, {"Mys", 1}});
  ZQDOM_SetInt(e, "kled", k);
  ZQDOM_SetInt(input, "AnzahlFi", count);
  SetForces(e, f, {{"N_Fi", 0}, {"Q_Fi", 2}});
  ZQDOM_SetInt(e, "KLED_Fi", k);
  ZQDOM_SetInt(input, "AnzahlFu", count);
  SetZeros(e, {"N_Fu", "Q_Fu", "M_Fu"});
  ZQDOM_SetInt(e, "KLED_Fu", k);
  ZQDOM_SetInt(input, "AnzahlK0", count);
  SetForces(e, f, {{"N_Kb1", 0}, {"Q_Kb1", 2}, {"M_Kb1", 1}, {"Nk_Kb1", 6}, {"Qk_Kb1", 7}});
  ZQDOM_SetInt(e, "KLED_Kb1", k);
  SetZeros(e, {"N_Kb2", "Q_Kb2", "M_Kb2", "Nk_Kb2", "Qk_Kb2"});
  ZQDOM_SetInt(e, "KLED_Kb2", k);
  ZQDOM_SetInt(input, "AnzahlAk", count);
  SetZeros(e, {"N_A", "Q_A", "M_A", "A_A", "A_Ah"});
  ZQDOM_SetInt(e, "KLED_A", k);
  ZQDOM_SetInt(e, "Dach", 0);
}

// "KELM/H9": the values with the formed part's flags of the forces present.
void WriteH9Entry(ZQDOM_HELEM input, ZQDOM_HELEM e, const SInternalForces& f) {
  ZQDOM_HELEM part = ChildOrAdd(input, "Formteil");
  // Compares with exactly 0 and writes nothing for an absent force. As a flag is never lowered
  // here, it tells over several entries whether one of them had the force.
  auto flag = [&](const char* name, int component) {
    if (f.dForces[component] != 0.0) ZQDOM_SetInt(part, name, 1);
  };
  SetForces(e, f, {{"Nb", 9}});
  flag("H1vorh", 9);
  SetForces(e, f, {{"Qz", 8}});
  flag("H2vorh", 8);
  SetForces(e, f, {{"Az1", 3}});
  // Component 3 raises both F1vorh and F2vorh, though it is written once, as Az1.
  flag("F1vorh", 3);
  flag("F2vorh", 3);
  SetForces(e, f, {{"Mx", 10}});
  flag("M1vorh", 10);
  SetForces(e, f, {{"My", 11}});
  flag("M2vorh", 11);
  SetDouble(e, "Mz", 0.0);
  ZQDOM_SetInt(e, "HZ", f.iKLED);
}

}  // namespace

// Returns 0 and writes nothing when the document is no KELM module, has no "input", or when the
// label is unknown or belongs to another variant. The angles are used by the kinds that have
// inclined members; the others ignore them.
int WriteTimberConnectionGeometry(ZQDOM_HDOC doc, std::string_view connection, double angle1,
                                  double angle2) {
  const auto id = ReadModuleIdentity(doc);
  if (!id || id->family != "KELM") return 0;
  ZQDOM_HELEM input = id->Input();
  if (!input) return 0;
  const auto row = std::find_if(std::begin(kLabels), std::end(kLabels),
                                [&](const ConnectionLabel& c) { return c.label == connection; });
  if (row == std::end(kLabels) || row->variant != id->variant) return 0;
  switch (row->kind) {
    case GeometryKind::kCircularDowel:
      SetDouble(ZQDOM_FindFirstChild(input, "Riegel"), "WinkG", angle1);
      // The result is 0 although the angle has been written, so for H3 a caller cannot read 0 as
      // "nothing changed".
      return 0;
    case GeometryKind::kSlottedSheet:
      ZQDOM_SetInt(ZQDOM_FindFirstChild(input, "anschluss"), "Stirnplatte", 1);
      break;
    case GeometryKind::kSkewNotch:
      SetAngle(input, "strebe_0", angle1);
      // Without a second angle strebe_1 keeps the values it has.
      if (angle2 != 0.0) SetAngle(input, "strebe_1", angle2);
      break;
    case GeometryKind::kJoistHanger:
      SetKind(input, 0);
      SetDouble(input, "Zapfen_dh", 0.0);
      break;
    case GeometryKind::kCrossPressure: SetKind(input, 1); break;
    case GeometryKind::kNotchedSupport: SetKind(input, 2); break;
    case GeometryKind::kTenon:
      SetKind(input, 3);
      SetDouble(input, "Zapfen_dh", 0.0);
      break;
    case GeometryKind::kRidgePoint:
      SetKind(input, 1);
      SetAngle(input, "Sparren_links", angle1);
      SetAngle(input, "Sparren_rechts", angle2);
      break;
    case GeometryKind::kCollarBeam:
      SetKind(input, 4);
      SetAngle(input, "Sparren_Kehl1", angle1);
      break;
    case GeometryKind::kBaseFormedPart: SetKind(input, 0); break;
    case GeometryKind::kBaseCrossPressure: SetKind(input, 1); break;
  }
  return 1;
}

// Fills the buffer and returns the number of records. If choosing would give more records than
// there are sets, the sets are copied unchanged; otherwise each present class and component gets
// two records, the largest and then the smallest. One set may fill several records, as duplicates
// are kept.
int CollectConnectionForces(const ZQ_Model& m, SInternalForces* buffer) {
  const std::vector<int> components = ChosenComponents(m);
  // Keeps the span inside the model's array even if the stored count is negative or too large.
  const int n = std::clamp(m.nInternalForces, 0, static_cast<int>(std::size(m.internalForces)));
  const std::span<const SInternalForces> sets(m.internalForces, static_cast<std::size_t>(n));

  // Position of each present duration class among the present ones; a set
  // of a class outside 0 to 5 belongs to none.
  std::array<int, kDurationClasses> classSlot;
  classSlot.fill(-1);
  for (const SInternalForces& s : sets) {
    if (s.iKLED >= 0 && s.iKLED < kDurationClasses) classSlot[s.iKLED] = 0;
  }
  int present = 0;
  for (int& p : classSlot) {
    // Turns the mark 0 into a rank and leaves absent classes at -1. With classes 1 and 3 present,
    // class 1 gets 0 and class 3 gets 1, so the slots have no gaps.
    if (p == 0) p = present++;
  }
  const int c = static_cast<int>(components.size());
  // The longest component list has six entries, so this is at most 2 * 6 * 6 = 72. The copying
  // branch returns fewer than that, and both fit the 100 places of WriteConnectionForces.
  const int records = 2 * c * present;
  if (records > n) {
    std::copy(sets.begin(), sets.end(), buffer);
    return n;
  }

  struct Extremes {
    double max = -999999.0, min = 999999.0;
    const SInternalForces* atMax = nullptr;
    const SInternalForces* atMin = nullptr;
  };
  std::vector<Extremes> slots(static_cast<std::size_t>(c * present));
  for (const SInternalForces& s : sets) {
    // Needed before the lookup below, where such a class would index outside classSlot.
    if (s.iKLED < 0 || s.iKLED >= kDurationClasses) continue;
    for (int q = 0; q < c; ++q) {
      // Slots run by class rank, then component: with three components, rank 1 and component
      // position 0 give slot 3, which ends up in buffer[6] and buffer[7].
      Extremes& x = slots[static_cast<std::size_t>(classSlot[s.iKLED] * c + q)];
      const double v = s.dForces[components[q]];
      // The comparison is strict, so among equal values the first set in table order is kept. The
      // pointers refer to the model's own sets, which do not change during the call.
      if (v > x.max) x.max = v, x.atMax = &s;
      if (v < x.min) x.min = v, x.atMin = &s;
    }
  }
  for (std::size_t k = 0; k < slots.size(); ++k) {
    if (slots[k].atMax) buffer[2 * k] = *slots[k].atMax;
    if (slots[k].atMin) buffer[2 * k + 1] = *slots[k].atMin;
  }
  return records;
}

// A failed entry makes the result 0 but does not stop the loop. If there is nothing to write,
// WriteConnectionLoad is not called, so the old list stays and the result is 1.
int WriteConnectionForces(ZQ_Model& m) {
  std::vector<SInternalForces> buffer(kBufferSize);
  const int n = CollectConnectionForces(m, buffer.data());
  int result = 1;
  bool first = true;
  for (int i = 0; i < n; ++i) {
    if (buffer[i].IsEmpty()) continue;
    if (WriteConnectionLoad(m.hDoc, &buffer[i], first) == 0) result = 0;
    first = false;
  }
  return result;
}

int WriteConnectionLoad(ZQDOM_HDOC doc, const SInternalForces* forces, bool first) {
  const auto id = ReadModuleIdentity(doc);
  ZQDOM_HELEM input = id ? id->Input() : nullptr;
  if (!input || !forces) return 0;
  const SInternalForces& f = *forces;
  // The connection modules "KELM/H1" to "KELM/H10".
  const std::string& v = id->variant;
  const bool h10 = id->Slashed() == "KELM/H10";
  // The length is tested before the characters are read. What passes is H1 to H9 or H10, which the
  // final else further down relies on.
  if (id->family != "KELM" || (!h10 && (v.size() != 2 || v[0] != 'H' || v[1] < '1' || v[1] > '9'))) {
    return 0;
  }
  if (first) {
    if (h10) {
      DeleteChildren(input, "Lasten");
    } else {
      DeleteNumberedChildren(input, "lasten");
      // The count must go back to 0 with the entries, because it also numbers the next one: with
      // an old count of 5 the new list would begin at lasten_5.
      ZQDOM_SetInt(input, "Anzahl", 0);
    }
  }
  if (h10) return WriteH10Load(input, f);

  const int n = ZQDOM_GetInt(input, "Anzahl");
  ZQDOM_HELEM e = ChildOrAdd(input, NumberedName("lasten", n).c_str());
  if (!e) return 0;
  ZQDOM_SetInt(input, "Anzahl", SaturatingAdd(n, 1));
  if (v == "H1") {
    SetForces(e, f, {{"Nb", 0}, {"Qz", 2}, {"My", 1}, {"Ab", 3}});
    for (const char* q : {"Nq", "Qq", "Mq", "Aq"}) ZQDOM_SetInt(e, q, 0);
  } else if (v == "H2" || v == "H3" || v == "H4" || v == "H5") {
    SetForces(e, f, {{"Nb", 0}, {"Qz", 2}, {"My", 1}});
  } else if (v == "H6") {
    // N2 is written even when component 5 had no part in choosing the set.
    SetForces(e, f, {{"Nb", 0}, {"N1", 4}, {"N2", 5}});
    SetDouble(e, "Qy", 0.0);
    SetForces(e, f, {{"Qz", 2}});
    SetDouble(e, "Mx", 0.0);
    SetForces(e, f, {{"My", 1}});
    SetDouble(e, "Mz", 0.0);
  } else if (v == "H7") {
    // The same five values are written for each H7 label; the label affects only which sets were
    // chosen.
    SetForces(e, f, {{"Nb", 0}, {"Qz", 2}, {"My", 1}, {"Ay", 8}, {"Az", 3}});
  } else if (v == "H8") {
    WriteH8Entry(input, e, f, SaturatingAdd(n, 1));
    // Returns before "HZ" is set, since an H8 entry holds its duration class in "kled" and the
    // KLED_ attributes.
    return 1;
  } else {
    WriteH9Entry(input, e, f);
    return 1;
  }
  ZQDOM_SetInt(e, "HZ", f.iKLED);
  return 1;
}

}  // namespace ZQ_TEKTRA_Interface
