// Footing load groups into input\last\lastgruppe in the layout of the
// footing variant.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "document_access.h"
#include "entry_values.h"
#include "saturating.h"
#include "text_field.h"
#include "writer_steps.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// The largest int attribute among the list's groups, 0 when there are none.
int LargestOf(ZQDOM_HELEM list, const char* attr) {
  // The first group's value is taken as it is, not compared with 0. Groups with -3 and -1
  // therefore give -1.
  int largest = 0;
  bool any = false;
  ForEachChild(list, "lastgruppe", [&](ZQDOM_HELEM g) {
    const int v = ZQDOM_GetInt(g, attr);
    largest = any ? std::max(largest, v) : v;
    any = true;
  });
  return largest;
}

}  // namespace

// Writes the model's groups in order, with the count held within the array. Only the first call
// clears the old list, and one failed group makes the result 0 without stopping the rest.
int WriteFootingLoads(ZQ_Model& m) {
  const int n = std::clamp(m.nFootingLoads, 0, static_cast<int>(std::size(m.footingLoadings)));
  int result = 1;
  for (int i = 0; i < n; ++i) {
    // A copy, so that turning the signs below does not change the model.
    SFootingLoading g = m.footingLoadings[i];
    if (!m.bZAxisTopDown) {
      // The vertical force has a separate field for different variants, so all four are turned: dN
      // for G1 to G4, vertikal for G5, vertikalB for G6 and vertikalC for G0.
      g.dN = -g.dN, g.vertikal = -g.vertikal, g.vertikalB = -g.vertikalB;
      g.vertikalC = -g.vertikalC;
    }
    if (WriteFootingLoad(m.hDoc, &g, i == 0) == 0) result = 0;
  }
  return result;
}

int WriteFootingLoad(ZQDOM_HDOC doc, const SFootingLoading* group, bool first) {
  const auto id = ReadModuleIdentity(doc);
  ZQDOM_HELEM input = id ? id->Input() : nullptr;
  if (!input || !group || id->family != "BAXT") return 0;
  // Must precede ChildOrAdd, which then creates an empty list. Later calls find that list and
  // append to it.
  if (first) DeleteChildren(input, "last");
  ZQDOM_HELEM list = ChildOrAdd(input, "last");
  if (!list) return 0;
  const SFootingLoading& g = *group;
  const std::string& v = id->variant;

  if (v == "G1" || v == "G2" || v == "G3" || v == "G4") {
    // One above the largest number present: groups 1 and 4 give 5, and an empty list gives 1. Gaps
    // are not filled.
    const int number = SaturatingAdd(LargestOf(list, "nr"), 1);
    ZQDOM_HELEM e = ZQDOM_AddChildElement(list, "lastgruppe");
    if (!e) return 0;
    ZQDOM_SetInt(e, "nr", number);
    ZQDOM_SetInt(e, "lf", g.iLC);
    ZQDOM_SetString(e, "bezeichnung", "");
    SetDoubles(e, {{"p", g.dN}, {"hx", g.dHx}, {"hy", g.dHy}, {"mx", g.dMx}, {"mx2", g.mx2},
                   {"my", g.dMy}, {"my2", g.my2}, {"linie_links", g.linie_links},
                   {"linie_oben", g.linie_oben}, {"linie_rechts", g.linie_rechts},
                   {"linie_unten", g.linie_unten}, {"flaeche_links", g.flaeche_links},
                   {"flaeche_rechts", g.flaeche_rechts}});
    return 1;
  }
  if (v == "G5") {
    ZQDOM_HELEM e = ZQDOM_AddChildElement(list, "lastgruppe");
    if (!e) return 0;
    ZQDOM_SetInt(e, "lf", g.iLC);
    ZQDOM_SetString(e, "bezeichnung", "");
    SetDoubles(e, {{"vertikal", g.vertikal}, {"moment1", g.moment1}, {"moment2", g.moment2},
                   {"horizontal", g.horizontal}});
    return 1;
  }
  if (v == "G6") {
    // This factor belongs to the list, not to a group, so each call sets it again to the same
    // value.
    SetDouble(list, "beiwert", 1.35);
    ZQDOM_HELEM e = ZQDOM_AddChildElement(list, "lastgruppe");
    if (!e) return 0;
    ZQDOM_SetString(e, "bezeichnung", "");
    SetDoubles(e, {{"horizontal", g.horizontalB}, {"vertikal", g.vertikalB},
                   {"moment", g.momentB}});
    return 1;
  }
  if (v == "G7" || v == "G8" || v == "G9") {
    // The action number is taken over from the groups before, as it stands.
    const int action = LargestOf(list, "einwnr");
    ZQDOM_HELEM e = ZQDOM_AddChildElement(list, "lastgruppe");
    if (!e) return 0;
    ZQDOM_SetInt(e, "einwnr", action);
    ZQDOM_SetInt(e, "art", g.art);
    // The record's text goes to "auspos", while "bezeichnung" is left empty. The std::string
    // supplies the terminating null that c_str needs.
    ZQDOM_SetString(e, "auspos", std::string(FieldText(g.bezeichnung)).c_str());
    ZQDOM_SetString(e, "bezeichnung", "");
    SetDoubles(e, {{"h", g.h}, {"d", g.d}, {"g", g.g}, {"q", g.q}});
    ZQDOM_SetInt(e, "typ", g.typ);
    return 1;
  }
  if (v == "G0") {
    ZQDOM_HELEM e = ZQDOM_AddChildElement(list, "lastgruppe");
    if (!e) return 0;
    ZQDOM_SetString(e, "bezeichnung", "");
    ZQDOM_SetInt(e, "aktiv", 1);
    ZQDOM_SetInt(e, "sohldruck", 1);
    // G0 reads the fields ending in C, plus y and z for the position; phi is fixed at 0.
    SetDoubles(e, {{"vertikal", g.vertikalC}, {"moment1", g.moment1C}, {"moment2", g.moment2C},
                   {"y", g.y}, {"z", g.z}, {"phi", 0.0}});
    return 1;
  }
  return 0;
}

}  // namespace ZQ_TEKTRA_Interface
