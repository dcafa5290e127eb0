// Roofs: the members of the roof variant under input\syst, their supports,
// and the roof's dead and imposed loads with the snow and wind settings.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "document_access.h"
#include "entry_values.h"
#include "writer_steps.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// Texts by the model's codes (Windows-1252); a code beyond a table writes
// no text.  DIN EN 1991-1-3/NA snow load zones, DIN EN 1991-1-4/NA wind
// zones and terrain categories with the mixed profiles.
constexpr std::array<const char*, 5> kSnowZones = {"Zone 1", "Zone 1a", "Zone 2", "Zone 2a",
                                                   "Zone 3"};
constexpr std::array<const char*, 4> kWindZones = {"Windzone 1", "Windzone 2", "Windzone 3",
                                                   "Windzone 4"};
// The position in the table is the code, so the order is fixed: the mixed profiles sit between the
// categories, and code 2 gives "Geländekategorie II", not code 1. A hex escape swallows every hex
// digit after it; it ends here because n and s are none. A text with a letter from a to f right
// after the escape would need its literal split.
constexpr std::array<const char*, 6> kTerrainCategories = {
    "Gel\xE4ndekategorie I",  "Mischprofil K\xFCste",       "Gel\xE4ndekategorie II",
    "Mischprofil Binnenland", "Gel\xE4ndekategorie III", "Gel\xE4ndekategorie IV"};

template <std::size_t N>
void SetText(ZQDOM_HELEM e, const char* attr, const std::array<const char*, N>& table, int code) {
  // A negative code is turned away like one past the end, and the attribute then keeps whatever it
  // held. N comes from the table, so the bound follows when entries are added.
  if (code >= 0 && code < static_cast<int>(N)) ZQDOM_SetString(e, attr, table[code]);
}

// A length cut towards zero to the int the module keeps; NaN gives 0.
int CutToInt(double v) {
  // NaN has to go first: clamp would hand it through, and casting it to int is undefined.
  if (std::isnan(v)) return 0;
  // Both int limits are exact as doubles, so the clamped value always fits the cast: 3e9 gives
  // 2147483647, and -2.7 gives -2.
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  return static_cast<int>(std::trunc(std::clamp(v, lo, hi)));
}

// "art" is the key by which WriteRoofSupport finds a member again, so the numbers the callers pass
// must stay distinct within one roof: 1 and 2 for rafters, 3 and 4 for the beams between them, 5
// or 6 for the single member of the other variants.
ZQDOM_HELEM AddMember(ZQDOM_HELEM syst, int art) {
  ZQDOM_HELEM b = ZQDOM_AddChildElement(syst, "bauteil");
  ZQDOM_SetInt(b, "exist", 1);
  ZQDOM_SetInt(b, "art", art);
  return b;
}

// A rafter's share of a collar beam at height h_k: similar triangles; a
// rafter without height gives none.
double CollarShare(double rafterLength, double collarHeight, double rafterHeight) {
  // A rafter of length 5 and height 4 with the beam at height 2 gives 5 * 2 / 4 = 2.5. The test
  // keeps a zero height from dividing.
  return rafterHeight != 0.0 ? rafterLength * collarHeight / rafterHeight : 0.0;
}

// One pair is worked out per roof from its variant and put on each rafter and collar beam alike.
struct MemberFlags {
  int ridgeHinge;       // "firstgelenk"
  int collarStiffens;   // "kehlbalkenAussteifend"
};

void SetFlags(ZQDOM_HELEM b, const MemberFlags& f) {
  ZQDOM_SetInt(b, "firstgelenk", f.ridgeHinge);
  ZQDOM_SetInt(b, "kehlbalkenAussteifend", f.collarStiffens);
}

// side indexes the left (0) and right (1) values of the geometry, and side + 1 becomes the
// member's "art".
void AddRafter(ZQDOM_HELEM syst, const SRoofGeometry& g, int side, const MemberFlags& f) {
  ZQDOM_HELEM b = AddMember(syst, side + 1);
  if (!b) return;
  SetDoubles(b, {{"l", g.l[side]}, {"lku", g.lku[side]}, {"lko", 0.0}, {"h", g.h[side]},
                 {"alpha", g.alpha[side]}});
  ZQDOM_SetInt(b, "aufhaengung", 0);
  ZQDOM_SetString(b, "desc", side == 0 ? "Sparren links" : "Sparren rechts");
  SetFlags(b, f);
}

// number must be 1 or 2, since number - 1 indexes the descriptions; it also picks the height and
// the suspension, and gives "art" 3 or 4. collar changes the description only.
void AddCollarBeam(ZQDOM_HELEM syst, const SRoofGeometry& g, int number, bool collar,
                   const MemberFlags& f) {
  ZQDOM_HELEM b = AddMember(syst, number + 2);
  if (!b) return;
  const double hk = number == 1 ? g.hKehlbalken1 : g.hKehlbalken2;
  // The length is the sum of both rafters' shares, so a side without height adds nothing: shares
  // of 2.5 and 2 give 4.5.
  SetDoubles(b, {{"l", CollarShare(g.l[0], hk, g.h[0]) + CollarShare(g.l[1], hk, g.h[1])},
                 {"lku", 0.0}, {"lko", 0.0}, {"h", hk}, {"alpha", 0.0}});
  ZQDOM_SetInt(b, "aufhaengung", number == 1 ? g.aufhaengung1 : g.aufhaengung2);
  const char* desc[2][2] = {{"Holzbalkendecke 1", "Holzbalkendecke 2"},
                            {"Kehlbalken 1", "Kehlbalken 2"}};
  ZQDOM_SetString(b, "desc", desc[collar][number - 1]);
  SetFlags(b, f);
}

// A roof module's document with its input\syst (null when missing).
struct RoofSystem {
  // syst is set only once id has been read, so a caller that has tested syst may use id without a
  // further test.
  std::optional<ModuleIdentity> id;
  ZQDOM_HELEM syst = nullptr;
};

RoofSystem FindRoofSystem(ZQDOM_HDOC doc) {
  RoofSystem r{ReadModuleIdentity(doc)};
  if (r.id && r.id->family == "TULP") r.syst = ChildPath(r.id->root, {"input", "syst"});
  return r;
}

}  // namespace

int WriteRoofGeometry(ZQDOM_HDOC doc, const SRoofGeometry* g) {
  const RoofSystem roof = FindRoofSystem(doc);
  ZQDOM_HELEM syst = roof.syst;
  if (!syst || !g) return 0;
  // Old members go first, so that a second run replaces them and does not append. Their "lager"
  // children go with them, which is why the supports must be written after the geometry.
  DeleteChildren(syst, "bauteil");
  const std::string& v = roof.id->variant;
  // H1 gives 1 and 1, H2 gives 0 and 0, H3 and H4 give 1 and 0.
  const MemberFlags flags{v == "H2" ? 0 : 1, v == "H1" ? 1 : 0};
  ZQDOM_SetInt(syst, "dachtyp", g->dachtyp ? 3 : 4);
  if (v == "H1" || v == "H2" || v == "H3" || v == "H4") {
    AddRafter(syst, *g, 0, flags);
    // H4 has the left rafter alone, and its collar beam switches are not looked at.
    if (v != "H4") {
      AddRafter(syst, *g, 1, flags);
      if (g->bKehlbalken1) AddCollarBeam(syst, *g, 1, v == "H1", flags);
      if (g->bKehlbalken2) AddCollarBeam(syst, *g, 2, v == "H1", flags);
    }
  } else if (v == "H5") {
    if (ZQDOM_HELEM b = AddMember(syst, 5)) {
      SetDoubles(b, {{"lh", g->lh}, {"lwt", g->lwt}, {"lwf", g->lwf}, {"hh", g->hh},
                     {"lkh", g->lkh}});
      ZQDOM_SetString(b, "desc", "Gratsparren");
    }
  } else if (ZQDOM_HELEM b = AddMember(syst, 6)) {
    SetDoubles(b, {{"lh", g->lh}, {"ln", g->ln}, {"lkh", g->lkh}, {"hn", g->hn}, {"a", g->a},
                   {"dhn", g->dhn}});
    ZQDOM_SetInt(b, "FirstpfetteTragend", g->FirstpfetteTragend);
    SetDouble(b, "LastBreiteAndereSeite", g->LastBreiteAndereSeite);
    ZQDOM_SetString(b, "desc", "Kehlsparren");
  }
  return 0;
}

int WriteRoofSupports(ZQ_Model& m) {
  // The count is held to the size of the table, so a wrong count in the model cannot read past it.
  const int n = std::clamp(m.nRoofSupports, 0, static_cast<int>(std::size(m.roofSupports)));
  int result = 1;
  for (int i = 0; i < n; ++i) {
    if (WriteRoofSupport(m.hDoc, &m.roofSupports[i], i == 0) == 0) result = 0;
  }
  return result;
}

int WriteRoofSupport(ZQDOM_HDOC doc, const SRoofSupport* s, bool first) {
  ZQDOM_HELEM syst = FindRoofSystem(doc).syst;
  if (!syst || !s) return 0;
  // Supports of all members are cleared on the first call only; clearing on a later one would
  // remove those just written. It happens before the member is looked up, so it takes place even
  // if the first support matches none.
  if (first) {
    ForEachChild(syst, "bauteil", [](ZQDOM_HELEM b) { DeleteChildren(b, "lager"); });
  }
  ZQDOM_HELEM member = nullptr, support = nullptr;
  // The search ends at the first member whose "art" equals iBauteil, because support is then set.
  // Without a match no support is added.
  for (ZQDOM_HELEM b = ZQDOM_FindFirstChild(syst, "bauteil"); b && !support;
       b = ZQDOM_FindNextChild(b, "bauteil")) {
    if (ZQDOM_GetInt(b, "art") != s->iBauteil) continue;
    member = b;
    support = ZQDOM_AddChildElement(b, "lager");
  }
  if (!support) return 0;
  ZQDOM_SetInt(support, "bauteil", ZQDOM_GetInt(member, "art"));
  struct Kind {
    int art;
    const char* desc;
    const char* artdesc;
  };
  // Codes 0 and 3 are the intermediate and the ridge support. Code 1 and all the rest are foot
  // supports with the same "art", told apart only by the letters A and B.
  const Kind kind = s->iArt == 0   ? Kind{3, "D", "Zwischenlager"}
                    : s->iArt == 3 ? Kind{2, "C", "Firstlager"}
                    : s->iArt == 1 ? Kind{1, "A", "Fu\xDFlager"}
                                   : Kind{1, "B", "Fu\xDFlager"};
  // Only an intermediate support uses its own x, cut to whole units: 250.9 becomes 250. A ridge
  // support stands at the member's length, read back from the document, so the geometry must be
  // there already. A foot support stands at 0.
  const int x = s->iArt == 0   ? CutToInt(s->x)
                : s->iArt == 3 ? CutToInt(ZQDOM_GetDouble(member, "l"))
                               : 0;
  SetInts(support, {{"art", kind.art}, {"ausb", 1}});
  ZQDOM_SetString(support, "desc", kind.desc);
  ZQDOM_SetInt(support, "x", x);
  ZQDOM_SetString(support, "artdesc", kind.artdesc);
  // Any value other than 0, a negative one too, sets the flag and is written as a double. Zero
  // clears both flag and value, so the two attributes always agree.
  auto spring = [support](const char* flag, const char* attr, double value) {
    ZQDOM_SetInt(support, flag, value != 0.0 ? 1 : 0);
    if (value != 0.0) {
      SetDouble(support, attr, value);
    } else {
      ZQDOM_SetInt(support, attr, 0);
    }
  };
  spring("vertikal", "feder_cv", s->feder_cv);
  spring("horizontal", "feder_ch", s->feder_ch);
  return 0;
}

int WriteRoofLoads(ZQ_Model& m) { return WriteRoofLoadData(m.hDoc, &m.roofLoading); }

// The checks all come before the first write, so a return of 0 means the document was left as it
// was.
int WriteRoofLoadData(ZQDOM_HDOC doc, const SRoofLoading* r) {
  const auto id = ReadModuleIdentity(doc);
  if (!id || !r || id->family != "TULP") return 0;
  ZQDOM_HELEM last = ChildPath(id->root, {"input", "last"});
  if (!last) return 0;
  SetDoubles(last, {{"g_l", r->g[0]}, {"g_r", r->g[1]}, {"g_K1", r->g_K1}, {"g_K2", 0.0},
                    {"q_K1", r->q_K1}, {"q_K2", 0.0}});
  // One additional load per side fills the first two fields, and the other five are set to 0 so
  // that no earlier value stays in them: ga[0] = 0.5 gives 0.5 in ga_1_l and ga_2_l.
  SetDoubles(last, {{"ga_1_l", r->ga[0]}, {"ga_2_l", r->ga[0]}, {"ga_3_l", 0.0}, {"ga_4_l", 0.0},
                    {"ga_5_l", 0.0}, {"ga_6_l", 0.0}, {"ga_7_l", 0.0}});
  SetDoubles(last, {{"ga_1_r", r->ga[1]}, {"ga_2_r", r->ga[1]}, {"ga_3_r", 0.0}, {"ga_4_r", 0.0},
                    {"ga_5_r", 0.0}, {"ga_6_r", 0.0}, {"ga_7_r", 0.0}});
  SetDoubles(last, {{"ga_krag_lu", r->ga_krag[0]}, {"ga_krag_lo", 0.0},
                    {"ga_krag_ru", r->ga_krag[1]}, {"ga_krag_ro", 0.0}});
  // Eurocode with the German annex; snow and wind as the model gives them.
  SetInts(last, {{"NormEC", 1}, {"NormNAD", 1}, {"schneeKlima", 1}});
  SetDoubles(last, {{"schneeCest", 2.3}, {"schneeCe", 1.0}, {"schneeCt", 1.0}, {"windCo", 1.0}});
  ZQDOM_SetInt(last, "schneeZone", r->schneeZone);
  SetDoubles(last, {{"schneeGelaendeH", r->schneeGelaendeH}, {"sk", 0.0}});
  SetInts(last, {{"schneeZusatzBetrachtung", r->schneeZusatzBetrachtung}, {"schneeGitterL", 0},
                 {"schneeGitterR", 0}, {"schneeAnsammHL", 0}, {"schneeAnsammHR", 0},
                 {"schneeAnsammSL", 0}, {"schneeAnsammSR", 0}, {"schneeAbminTraufe", 1}});
  SetInts(last, {{"iWindZone", r->iWindZone}, {"windGelKat", r->windGelKat}});
  SetDoubles(last, {{"windBauH", r->windBauH}, {"windHausL", r->windHausL}, {"windHausB", 0.0},
                    {"windxaSparren", 0.0}, {"q", 0.0}, {"unterWindLU", r->unterWindLU},
                    {"unterWindRU", r->unterWindRU}, {"unterWindLO", 0.0}});
  SetInts(last, {{"windLNicht", 0}, {"windRNicht", 0}, {"windGNicht", 0}, {"windRandNicht", 0},
                 {"windMitteNicht", 0}});
  for (const char* t : {"txtbundesland", "txtlandkreis", "txtgemeinde"}) {
    ZQDOM_SetString(last, t, "");
  }
  // The texts use the same codes as the numbers written above, counted from 0: iWindZone 0 gives
  // "Windzone 1". For iWindZone 4 the number is still written, but the text is left alone.
  SetText(last, "schneeZoneDesc", kSnowZones, r->schneeZone);
  SetText(last, "windZoneDesc", kWindZones, r->iWindZone);
  SetText(last, "windGelKatDesc", kTerrainCategories, r->windGelKat);
  return 1;
}

}  // namespace ZQ_TEKTRA_Interface
