// Supports and the static system: one span ("field") per support with the
// support's springs below it.
#include <algorithm>
#include <array>
#include <string>

#include "document_access.h"
#include "saturating.h"
#include "writer_steps.h"

namespace ZQ_TEKTRA_Interface {
namespace {

bool IsColumnOrWall(const ZQ_Model& m) { return m.iComponentKind == 1 || m.iComponentKind == 2; }

// How a module lays out its spans: a list of "field" children numbered by
// "fieldNr", or children named "field_0", "field_1", ...
enum class Layout { kNone, kFieldList, kNumberedFields };

Layout LayoutOf(const ModuleIdentity& id) {
  if (id.MatchesAny({"SOLK", "VELK/B*", "VELK/H1", "VELK/H2", "VELK/H3", "VELK/S1", "VELK/S2",
                     "ZARP/B*", "ZARP/H*", "ZARP/S*", "MOXT/B*"})) {
    return Layout::kFieldList;
  }
  if (id.MatchesAny({"FOSK", "VELK/S3", "VELK/S4"})) return Layout::kNumberedFields;
  return Layout::kNone;
}

// Modules of the field layouts that take no static system from this step.
bool WritesNoSystem(const ModuleIdentity& id) { return id.MatchesAny({"VELK/B5", "ZARP/S4"}); }

void SetSprings(ZQDOM_HELEM e, const SSupport& s) {
  SetDouble(e, "cx", s.cx);
  SetDouble(e, "cy", s.cy);
  SetDouble(e, "cz", s.cz);
  SetDouble(e, "cmx", s.cmx);
  SetDouble(e, "cmy", s.cmy);
  SetDouble(e, "cmz", s.cmz);
}

void SetSpringTypes(ZQDOM_HELEM e) {
  for (const char* t : {"cxTyp", "cyTyp", "czTyp", "cmxTyp", "cmyTyp", "cmzTyp", "cwTyp"}) {
    ZQDOM_SetInt(e, t, 0);
  }
}

// The four construction stages of "ZARP/B3", each with the full springs.
void AddConstructionStages(ZQDOM_HELEM support, const SSupport& s) {
  for (int stage = 0; stage < 4; ++stage) {
    ZQDOM_HELEM bz = ZQDOM_AddChildElement(support, "BauZustand");
    if (!bz) continue;
    ZQDOM_SetInt(bz, "bzNr", stage);
    SetSprings(bz, s);
    SetDouble(bz, "cwoelb", s.cwoelb);
    SetSpringTypes(bz);
  }
}

// The support's attributes beyond its springs.
void SetSupportKind(const ModuleIdentity& id, ZQDOM_HELEM support, const SSupport& s) {
  if (id.MatchesAny({"VELK/B1", "VELK/B2", "VELK/B3"})) {
    ZQDOM_SetInt(support, "art", 0);
    ZQDOM_SetInt(support, "cmy_type", 0);
    ZQDOM_SetInt(support, "cz_type", 0);
  } else if (id.MatchesAny({"VELK/B4", "VELK/H1", "VELK/H2", "VELK/H3"})) {
  } else if (id.MatchesAny({"ZARP/B1", "ZARP/B4", "ZARP/H*", "ZARP/S1"})) {
    ZQDOM_SetInt(support, "art", 0);
  } else if (id.MatchesAny({"ZARP/B2", "ZARP/B5", "MOXT/B*"})) {
    ZQDOM_SetInt(support, "cmx_type", 0);
    ZQDOM_SetInt(support, "cmy_type", 0);
    ZQDOM_SetInt(support, "art", 0);
  } else {
    SetDouble(support, "cwoelb", s.cwoelb);
    SetSpringTypes(support);
    return;
  }
  SetDouble(support, "breite", 20.0);
}

// Whether WriteSystem writes the module's spans.
bool WritesStaticSystem(const ModuleIdentity& id) { return LayoutOf(id) != Layout::kNone && !WritesNoSystem(id); }

}  // namespace

void RequireSupportsInOrder(const ZQ_Model& m) {
  if (!WritesStaticSystem(ModuleOfCode(FieldText(m.selectedModul)))) return;
  // Each span is written as the distance from the support before: the
  // supports must follow one another along the member.  A span of 0 is no
  // span of a continuous beam either.
  const int n = std::clamp(m.nSupports, 0, 20);
  // The first span runs from the member start to the first support.
  if (n > 0 && m.supports[0].x < 0.0) {
    const double first = m.supports[0].x;
    RefuseRecord("supports", 0, " stands at " + Metres(first) + " m, before the member start at 0 m (a span of " +
                                    Metres(first) + " m),");
  }
  for (int i = 1; i < n; ++i) {
    const double from = m.supports[i - 1].x, to = m.supports[i].x;
    if (to > from) continue;
    RefuseRecord("supports", i, " stands at " + Metres(to) + " m, not beyond supports[" + std::to_string(i - 1) +
                                    "] at " + Metres(from) + " m (a span of " + Metres(to - from) + " m),");
  }
}

bool HasLoadWithEndFlagCleared(const ZQ_Model& m) {
  if (!IsColumnOrWall(m)) return false;
  const int nLoads = std::clamp(m.nLoads, 0, 500);
  const int nDisp = std::clamp(m.nDisplacements, 0, 500);
  return std::any_of(m.loads, m.loads + nLoads, [](const SLoading& l) { return l.bEnd == 0; }) ||
         std::any_of(m.displacements, m.displacements + nDisp,
                     [](const SLoadingImposedDisplacement& d) { return d.bEnd == 0; });
}

bool IsMemberReversed(const ZQ_Model& m) { return IsColumnOrWall(m) && HasLoadWithEndFlagCleared(m); }

double MemberLength(const ZQ_Model& m) {
  const int n = std::clamp(m.nSupports, 0, 20);
  double length = 0.0;
  for (int i = 0; i < n; ++i) {
    if (m.supports[i].x >= length) length = m.supports[i].x;
  }
  return length;
}

int WriteSupports(ZQ_Model& m) {
  const int n = std::clamp(m.nSupports, 0, 20);
  const double length = MemberLength(m);
  m.dMemberLength = length;

  if (IsMemberReversed(m)) {
    std::array<SSupport, 20> mirrored;
    for (int i = 0; i < n; ++i) {
      mirrored[n - 1 - i] = m.supports[i];
      mirrored[n - 1 - i].x = length - m.supports[i].x;
    }
    for (int i = 0; i < n; ++i) m.supports[i] = mirrored[i];
  }

  int result = 1;
  for (int i = 0; i < n; ++i) {
    SSupport& s = m.supports[i];
    if (IsColumnOrWall(m)) {
      // The module's member axis runs along the column: the host's x, y, z
      // become the module's z, x, y.
      const SSupport o = s;
      s.cx = o.cy, s.cy = o.cz, s.cz = o.cx;
      s.cmx = o.cmy, s.cmy = o.cmz, s.cmz = o.cmx;
    }
    if (WriteSystem(m.hDoc, &s, i == 0) == 0) result = 0;
  }
  return result;
}

int WriteSystem(ZQDOM_HDOC doc, const SSupport* s, bool first) {
  const auto id = ReadModuleIdentity(doc);
  if (!id || !s) return 0;
  if (WritesNoSystem(*id)) return 0;
  ZQDOM_HELEM input = id->Input();
  if (!input) return 0;
  ZQDOM_HELEM system = ChildOrAdd(input, "system");
  if (!system) return 0;

  const Layout layout = LayoutOf(*id);
  if (first) {
    if (layout == Layout::kFieldList) DeleteChildren(system, "field");
    if (layout == Layout::kNumberedFields) DeleteNumberedChildren(system, "field");
  }

  // The new span starts where the spans written so far end.
  const bool countsFromMinus2 = id->family == "SOLK" || id->Slashed() == "ZARP/B3";
  double sum = 0.0;
  int nr = 0;
  ZQDOM_HELEM field = nullptr;
  if (layout == Layout::kFieldList) {
    nr = countsFromMinus2 ? -2 : -1;
    ForEachChild(system, "field", [&](ZQDOM_HELEM f) {
      sum += ZQDOM_GetDouble(f, "length");
      nr = ZQDOM_GetInt(f, "fieldNr");
    });
    field = ZQDOM_AddChildElement(system, "field");
    if (id->family == "SOLK") ZQDOM_SetInt(system, "nFields", std::max(nr + 2, 0));
  } else if (layout == Layout::kNumberedFields) {
    for (ZQDOM_HELEM f = ZQDOM_FindFirstChild(system, "field_0"); f;
         f = ZQDOM_FindFirstChild(system, NumberedName("field", nr).c_str())) {
      sum += ZQDOM_GetDouble(f, "length");
      ++nr;
    }
    field = ZQDOM_AddChildElement(system, NumberedName("field", nr).c_str());
  } else {
    return 0;
  }
  if (!field) return 0;
  if (layout == Layout::kFieldList) ZQDOM_SetInt(field, "fieldNr", ++nr);
  SetDouble(field, "length", s->x - sum);

  ZQDOM_HELEM support = ZQDOM_AddChildElement(field, "support");
  if (!support) return 0;
  if (id->Slashed() == "ZARP/B3") {
    AddConstructionStages(support, *s);
    ZQDOM_SetInt(system, "nFields", nr + 1);
    return 1;
  }
  SetSprings(support, *s);
  SetSupportKind(*id, support, *s);

  if (id->MatchesAny({"FOSK", "VELK/S*", "ZARP/S2"})) {
    ZQDOM_SetInt(system, "numOfFields", nr == 0 ? 1 : SaturatingAdd(ZQDOM_GetInt(system, "numOfFields"), 1));
  } else if (id->MatchesAny({"ZARP/B1", "ZARP/B4", "ZARP/H1", "ZARP/S1"})) {
    ZQDOM_SetInt(system, "indexStuetzenTyp", 0);
    for (const char* a : {"h", "sky", "skz", "sKipp"}) SetDouble(system, a, s->x);
  }
  return 1;
}

}  // namespace ZQ_TEKTRA_Interface
