// Concrete and timber cross-sections: each module keeps section dimensions
// in elements of its own, so refusals, parents and member maps are tables.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "document_access.h"
#include "steel_sections.h"
#include "writer_steps.h"

namespace ZQ_TEKTRA_Interface {
namespace {

constexpr double kPlateWidth = 99.9;  // cm: a wider concrete section is a slab

// Shapes a module cannot take (rectangular 0, flanged 1, circular 2).
struct Refusal {
  // A shape code as in SCrossSectionConcreteTimber::iType. The array's unused places are empty
  // patterns, which MatchesAnyOf passes over.
  int iType;
  std::array<std::string_view, 6> modules;
};
const Refusal kRefusals[] = {
    {0, {"DORV/B2", "BAXT/G0"}},
    {1, {"DORV/B2", "DORV/B4", "VELK/B4", "ZARP/B*", "MOXT/B*", "BAXT"}},
    {2, {"DORV/B1", "DORV/B4", "VELK/B*", "MOXT/B*", "SOLK"}},
};

// Codes outside 0 to 2 are refused except for ZARP/B3, whose writer maps an unknown code to its
// own type 2. Known codes are looked up in kRefusals, where a bare family such as "BAXT" covers
// its variants and "ZARP/B*" covers the variants beginning with B.
bool Refused(const ModuleIdentity& id, int iType) {
  if (iType < 0 || iType > 2) return id.Slashed() != "ZARP/B3";
  for (const Refusal& r : kRefusals) {
    if (r.iType == iType && id.MatchesAnyOf(r.modules)) return true;
  }
  return false;
}

// The element below "input" that holds a module's concrete sections.
struct ParentRow {
  // Patterns in the forms ModuleIdentity::Matches takes. A null name means the module has no such
  // parent at all.
  std::array<std::string_view, 4> modules;
  const char* name;
  bool add;  // added when missing
};
const ParentRow kParents[] = {
    {{"ZARP/B1", "ZARP/B4"}, "querBeton", true},
    {{"ZARP/B2", "ZARP/B5", "MOXT/B1", "MOXT/B2"}, "quer", true},
    {{"ZARP/B3", "SOLK"}, "system", false},
    {{"BAXT"}, "geom", true},
    {{"DORV"}, nullptr, false},
    {{"VELK/B4"}, "querschnitte", false},
};

// The first matching row decides, and a module without a row uses "querschnitte", added when
// missing. Null can mean that the module needs no parent (DORV) or that a required element is
// absent. WriteConcreteSections tells these cases apart.
ZQDOM_HELEM ConcreteParent(const ModuleIdentity& id, ZQDOM_HELEM input) {
  for (const ParentRow& p : kParents) {
    if (!id.MatchesAnyOf(p.modules)) continue;
    if (!p.name) return nullptr;
    return p.add ? ChildOrAdd(input, p.name) : ZQDOM_FindFirstChild(input, p.name);
  }
  return ChildOrAdd(input, "querschnitte");
}

// snprintf cuts the text at 159 characters, so a very large number shortens the description
// instead of overrunning the buffer.
std::string Format2(const char* format, double a, double b) {
  char text[160];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

// "exp" = "tl" on the element's "l" child marks a section that runs to the
// member's end.
void MarkToMemberEnd(ZQDOM_HELEM quer, double l, double member_length, bool add_new) {
  // The comparison is exact: the mark appears only when both lengths are the same double, not when
  // they are merely close.
  if (l != member_length) return;
  ZQDOM_HELEM lchild = add_new ? ZQDOM_AddChildElement(quer, "l") : ChildOrAdd(quer, "l");
  ZQDOM_SetString(lchild, "exp", "tl");
}

// Spans of the static system that lie inside the section's stretch.
int WriteSpanSections(const ModuleIdentity& id, ZQDOM_HELEM system,
                      const SCrossSectionConcreteTimber& s) {
  const bool b3 = id.Slashed() == "ZARP/B3";
  double start = 0.0;
  double end = 0.0;
  int written = 0;
  ForEachChild(system, "field", [&](ZQDOM_HELEM field) {
    // Returning before the length is added keeps this stretch out of the sums, so x = 0 lies at
    // the first support.
    if (ZQDOM_GetInt(field, "fieldNr") == -1) return;  // stretch before the first support
    end += ZQDOM_GetDouble(field, "length");
    // The field must lie wholly inside the section's stretch; a partly covered field is skipped.
    // Touching ends count as inside.
    if (start >= s.x && s.x + s.l >= end) {
      if (ZQDOM_HELEM q = ChildOrAdd(field, "quer")) {
        ++written;
        if (b3) {
          // This module numbers shapes differently: rectangular stays 0, circular 2 becomes 1, and
          // the rest become 2.
          const int type = s.iType == 0 ? 0 : s.iType == 2 ? 1 : 2;
          ZQDOM_SetInt(q, "type", type);
          SetDouble(q, "bx", s.bx);
          // A circular section has its diameter in bx, so both directions take bx and hy is not
          // read.
          SetDouble(q, "dy", s.iType == 2 ? s.bx : s.hy);
          ZQDOM_SetInt(q, "bewType", 0);
          ZQDOM_SetInt(q, "teilung", 5);
          SetDouble(q, "ex", 0.0);
          SetDouble(q, "ey", 0.0);
          SetDouble(q, "bdx", s.dx);
          SetDouble(q, "bdy", s.dy);
          SetDouble(q, "as", 2.01);
          SetDouble(q, "theta", 45.0);
        } else {
          ZQDOM_SetInt(q, "type", s.iType == 0 ? 0 : 1);
          ZQDOM_SetInt(q, "art", 0);
          ZQDOM_SetInt(q, "lage", s.lage);
          // The limit itself does not count as a slab: bx = 99.9 gives 0 and bx = 100 gives 1.
          ZQDOM_SetInt(q, "Schub", s.bx > kPlateWidth ? 1 : 0);
          ZQDOM_SetInt(q, "Teilung", 10);
          SetDouble(q, "breite", s.bx);
          SetDouble(q, "hoehe", s.hy);
          SetDouble(q, "d1", s.d1z);
          SetDouble(q, "d2", s.d2z);
          SetDouble(q, "flanschbreite", s.flanschbreite);
          SetDouble(q, "flanschhoehe", s.flanschhoehe);
          SetDouble(q, "theta", 45.0);
          for (const char* a : {"breite1", "hoehe1", "flanschbreite1", "flanschhoehe1"}) {
            SetDouble(q, a, 0.0);
          }
        }
      }
    }
    // Moved on for skipped fields too, otherwise the next field would begin at the wrong position.
    start = end;
  });
  return written > 0 ? 1 : 0;
}

// Column stubs and walls of the footing modules.  "wanddicke" takes the
// host's width in m for the wall footings (m x 100 = cm).
void WriteFootingSection(const ModuleIdentity& id, ZQDOM_HELEM geom,
                         const SCrossSectionConcreteTimber& s) {
  // Each group of variants has its own attribute names and units. This first group takes the
  // dimensions in cm as they come, while G5 and G6 below divide by 100 to store m, so a width of
  // 30 becomes 0.3.
  if (id.MatchesAny({"BAXT/G1", "BAXT/G2", "BAXT/G3", "BAXT/G4"})) {
    ZQDOM_SetInt(geom, "querschnitt", s.iType == 0 ? 0 : 1);
    SetDouble(geom, "astue", s.bx);
    SetDouble(geom, "bstue", s.hy);
    ZQDOM_SetInt(geom, "wand", s.bx > kPlateWidth ? 1 : 0);
  } else if (id.Matches("BAXT/G5")) {
    if (s.iType == 0) {
      ZQDOM_SetInt(geom, "form", 1);
      SetDouble(geom, "stuetze_breitex", s.bx / 100);
      SetDouble(geom, "stuetze_breitey", s.hy / 100);
    } else {
      ZQDOM_SetInt(geom, "form", 0);
      SetDouble(geom, "stuetze_radius", s.bx / 100);
    }
  } else if (id.Matches("BAXT/G6")) {
    SetDouble(geom, "sdreh", 0.0);
    // The form is 2 for a shape that is not rectangular, 1 for a square and 0 for a rectangle with
    // unequal sides. A 30 x 30 stub gives 1, and 30 x 40 gives 0.
    ZQDOM_SetInt(geom, "sform", s.iType != 0 ? 2 : s.bx == s.hy ? 1 : 0);
    SetDouble(geom, "slaenge", s.bx / 100);
    SetDouble(geom, "sbreite", s.hy / 100);
    ZQDOM_SetInt(geom, "sanzahl", 1);
    SetDouble(geom, "sabstand", 0.0);
    SetDouble(geom, "stana", 0.0005);
  } else if (id.MatchesAny({"BAXT/G7", "BAXT/G8", "BAXT/G9"})) {
    SetDouble(geom, "wanddicke", s.bx * 100);
  }
}

// Adds one "querschnitt" per call and never looks for an old one. Repeated calls build up the
// list, and the caller must have emptied the parent before the first.
void WriteColumnSection(const ModuleIdentity& id, ZQDOM_HELEM parent,
                        const SCrossSectionConcreteTimber& s) {
  ZQDOM_HELEM q = ZQDOM_AddChildElement(parent, "querschnitt");
  ZQDOM_SetInt(q, "art", s.iType == 0 ? 0 : 1);
  ZQDOM_SetInt(q, "wand", 0);
  SetDouble(q, "xa", s.x);
  SetDouble(q, "l", s.l);
  // The ZARP columns take width and depth the other way round.
  const bool swapped = id.MatchesAny({"ZARP/B1", "ZARP/B2", "ZARP/B4", "ZARP/B5"});
  SetDouble(q, "bx", swapped ? s.hy : s.bx);
  SetDouble(q, "by", swapped ? s.bx : s.hy);
  // The record has one edge distance per direction, so the two opposite sides get the same value.
  SetDouble(q, "d1x", s.dx);
  SetDouble(q, "d2x", s.dx);
  SetDouble(q, "d1y", s.dy);
  SetDouble(q, "d2y", s.dy);
  SetDouble(q, "dd", s.bx);
  SetDouble(q, "dd1", s.dx);
}

// Adds one "quer" and fills it by shape. The numbered value attributes depend on "type": value2 is
// the slab flag for a rectangular section but the flange width for a flanged one. Their count in
// "anzValues" must match the highest index written, 4 for value0 to value3 and 8 for value0 to
// value7.
int WriteBeamSection(const ModuleIdentity& id, ZQDOM_HELEM input, ZQDOM_HELEM parent,
                     const SCrossSectionConcreteTimber& s, double member_length) {
  const bool b4 = id.Slashed() == "VELK/B4";
  // VELK/B4 keeps its sections directly below "input", so the parent may be null for it.
  ZQDOM_HELEM q = ZQDOM_AddChildElement(b4 ? input : parent, "quer");
  if (!q) return 0;
  if (s.iType == 0 && b4) {
    ZQDOM_SetInt(q, "art", 1);
    SetDouble(q, "b", s.bx);
    SetDouble(q, "d", s.hy);
    SetDouble(q, "e", 0.0);
    SetDouble(q, "alpha", 0.0);
  } else if (s.iType == 0) {
    ZQDOM_SetInt(q, "type", 0);
    SetDouble(q, "x", s.x);
    SetDouble(q, "l", s.l);
    MarkToMemberEnd(q, s.l, member_length, false);
    const bool plate = s.bx > kPlateWidth;
    // The description repeats the dimensions as text, for example "Balken, b= 30.00, h= 50.00",
    // and so has to be built from the same values as value0 and value1.
    ZQDOM_SetString(q, "desc",
                    Format2(plate ? "Platte, b= %.2lf, h= %.2lf" : "Balken, b= %.2lf, h= %.2lf", s.bx, s.hy)
                        .c_str());
    ZQDOM_SetInt(q, "value2", plate ? 1 : 0);
    ZQDOM_SetInt(q, "anzValues", 4);
    SetDouble(q, "value0", s.bx);
    SetDouble(q, "value1", s.hy);
    SetDouble(q, "value3", s.hz);
  } else if (s.iType == 1) {
    ZQDOM_SetInt(q, "type", 1);
    SetDouble(q, "x", s.x);
    SetDouble(q, "l", s.l);
    MarkToMemberEnd(q, s.l, member_length, true);
    // lage 0 puts the flange on top; other values put it at the bottom. The description and value5
    // both follow this one flag and so agree.
    const bool top = s.lage == 0;
    ZQDOM_SetString(q, "desc",
                    Format2(top ? "Plattenbalken obenliegend, bm= %.2lf, h= %.2lf"
                                : "Plattenbalken untenliegend, bm= %.2lf, h= %.2lf",
                            s.flanschbreite, s.hy)
                        .c_str());
    ZQDOM_SetInt(q, "value5", top ? 0 : 1);
    ZQDOM_SetInt(q, "anzValues", 8);
    SetDouble(q, "value0", s.bx);
    SetDouble(q, "value1", s.hy);
    SetDouble(q, "value2", s.flanschbreite);
    SetDouble(q, "value3", s.flanschhoehe);
    SetDouble(q, "value4", 0.0);
    ZQDOM_SetInt(q, "value6", 0);
    SetDouble(q, "value7", s.hz);
  }
  return 1;
}

// The outline lines of the section-design module, in document order.
void WriteSectionOutline(ZQDOM_HELEM system, const SCrossSectionConcreteTimber& s) {
  // Writes one value into each successive sibling of that name. It stops at the first missing
  // sibling and adds none, so the document must already hold the lines, and lines beyond the list
  // keep their values.
  auto setValues = [system](const char* name, std::initializer_list<double> values) {
    ZQDOM_HELEM e = ZQDOM_FindFirstChild(system, name);
    for (double v : values) {
      if (!e) return;
      SetDouble(e, "Wert", v);
      e = ZQDOM_FindNextChild(e, name);
    }
  };
  setValues("Liniendaten", {s.hy, s.bx, s.hy, s.hy});
  setValues("MassLiniendaten", {s.hy, s.bx});
}

// Timber connection members: the section's x is the member number.
struct KelmMember {
  // The variant is compared as a whole, so "H1" does not also match "H10". Unused places in
  // elements are null.
  std::string_view variant;
  double member;  // 0: every member
  std::array<const char*, 5> elements;
};
const KelmMember kKelmMembers[] = {
    {"H1", 1, {"balken_0"}},
    {"H1", 2, {"balken_1"}},
    {"H2", 0, {"balken"}},
    {"H10", 0, {"balken"}},
    {"H5", 0, {"balken", "blech"}},
    {"H3", 1, {"Stuetze"}},
    {"H3", 2, {"Riegel"}},
    {"H4", 1, {"balken"}},
    {"H4", 2, {"lasche"}},
    {"H6", 1, {"balken"}},
    {"H6", 2, {"strebe_0"}},
    {"H6", 3, {"strebe_1"}},
    {"H7", 1, {"balken_1"}},
    {"H7", 2, {"balken_0"}},
    {"H7", 3, {"balken_1"}},
    {"H7", 4, {"balken_0"}},
    {"H7", 5, {"balken_1"}},
    {"H8", 1, {"Sparren_links", "Sparren_Kehl1", "Sparren_Kehl2", "Sparren_Fuss", "Sparren_Auskl"}},
    {"H8", 2, {"Sparren_rechts"}},
    {"H8", 3, {"Kehlbalken1"}},
    {"H8", 4, {"Mittelpfette", "Fusspfette"}},
    {"H9", 1, {"Stuetze1", "Stuetze2"}},
    {"H9", 2, {"Schwelle"}},
};

// Fills the elements of the first row that fits the variant and member number, then stops. For H8
// and x = 1 this gives five rafter elements the same width and height. Elements absent from the
// document are skipped, not added, and a member without a row changes nothing.
void WriteConnectionMember(const ModuleIdentity& id, ZQDOM_HELEM input,
                           const SCrossSectionConcreteTimber& s) {
  for (const KelmMember& m : kKelmMembers) {
    if (m.variant != id.variant || (m.member != 0 && m.member != s.x)) continue;
    for (const char* name : m.elements) {
      if (!name) continue;
      ZQDOM_HELEM e = ZQDOM_FindFirstChild(input, name);
      if (!e) continue;
      if (std::string_view(name) == "blech") {
        // The plate takes only hy, converted from cm: 0.8 becomes 8. Its "b" is left untouched.
        SetDouble(e, "h", s.hy * 10.0);  // the plate's thickness, mm
        continue;
      }
      SetDouble(e, "b", s.bx);
      SetDouble(e, "h", s.hy);
    }
    // Writing the third member of H6 also resets the one-sided flag of the connection, since this
    // row stands for a second strut.
    if (m.variant == "H6" && m.member == 3) {
      ZQDOM_SetInt(ZQDOM_FindFirstChild(input, "anschluss"), "Einseitig", 0);
    }
    return;
  }
}

// Roof members by member number: width and depth attribute names.
struct RoofMember {
  double member;
  const char* width;
  const char* depth;
  const char* count;  // the member count of a collar beam, or null
  const char* offset;
};
const RoofMember kRoofMembers[] = {
    {1, "lb", "ld", nullptr, nullptr},   {2, "rb", "rd", nullptr, nullptr},
    {3, "k1b", "k1d", "k1nt", "k1skz"}, {4, "k2b", "k2d", "k2nt", "k2skz"},
    {5, "lbK", "ldK", nullptr, nullptr}, {6, "rbK", "rdK", nullptr, nullptr},
};

// The roof members share one element and differ in attribute names, so successive calls fill it up
// bit by bit. For x = 3 the width goes to k1b and the depth to k1d, with k1nt = 1 and k1skz = 0. A
// number outside the table returns 0 before anything is set.
int WriteRoofMember(ZQDOM_HELEM quer, const SCrossSectionConcreteTimber& s) {
  const auto m = std::find_if(std::begin(kRoofMembers), std::end(kRoofMembers),
                              [&](const RoofMember& r) { return r.member == s.x; });
  if (m == std::end(kRoofMembers)) return 0;
  SetDouble(quer, m->width, s.bx);
  SetDouble(quer, m->depth, s.hy);
  if (m->count) {
    ZQDOM_SetInt(quer, m->count, 1);
    SetDouble(quer, m->offset, 0.0);
  }
  SetDouble(quer, "t", 2.0);
  SetDouble(quer, "e", 0.67);
  return 1;
}

}  // namespace

// Writes one section per call; the caller passes first = true once to replace the old list, then
// false to append. Returns 0 when the shape is refused or a required element is missing.
int WriteConcreteSections(ZQDOM_HDOC doc, int, const SCrossSectionConcreteTimber* section,
                          double member_length, bool first) {
  const auto id = ReadModuleIdentity(doc);
  if (!id || !section) return 0;
  const SCrossSectionConcreteTimber& s = *section;
  // Checked before any deletion, so a refused section leaves the document as it was.
  if (Refused(*id, s.iType)) return 0;
  ZQDOM_HELEM input = id->Input();
  if (!input) return 0;

  const bool b4 = id->Slashed() == "VELK/B4";
  const bool spans = id->Slashed() == "ZARP/B3" || id->family == "SOLK";
  // These deletions must come before ConcreteParent. It adds a fresh "geom", and deleting
  // afterwards would leave parent pointing to a removed element.
  if (first) {
    if (b4) {
      DeleteChildren(input, "quer");
    } else if (id->family == "BAXT") {
      DeleteChildren(input, "geom");
    }
  }
  ZQDOM_HELEM parent = ConcreteParent(*id, input);
  // Two modules may go on without a parent: VELK/B4 writes below "input", and DORV looks up its
  // "system" itself further down.
  if (!parent && !b4 && id->family != "DORV") return 0;
  // For the span modules the parent is "system", and emptying it would remove the very fields that
  // WriteSpanSections fills.
  if (first && !spans) DeleteChildren(parent);

  if (spans) return WriteSpanSections(*id, parent, s);
  if (id->family == "BAXT") {
    WriteFootingSection(*id, parent, s);
    return 1;
  }
  if (id->MatchesAny({"ZARP/B1", "ZARP/B2", "ZARP/B4", "ZARP/B5", "MOXT/B1", "MOXT/B2"})) {
    WriteColumnSection(*id, parent, s);
    return 1;
  }
  if (id->family == "DORV") {
    ZQDOM_HELEM system = ZQDOM_FindFirstChild(input, "system");
    if (!system) return 0;
    WriteSectionOutline(system, s);
    return 1;
  }
  return WriteBeamSection(*id, input, parent, s, member_length);
}

// Works like WriteConcreteSections, with first = true replacing the old list, but without a table
// of refused shapes.
int WriteTimberSections(ZQDOM_HDOC doc, int, const SCrossSectionConcreteTimber* section,
                        double member_length, bool first) {
  const auto id = ReadModuleIdentity(doc);
  if (!id || !section) return 0;
  const SCrossSectionConcreteTimber& s = *section;
  ZQDOM_HELEM input = id->Input();
  if (!input) return 0;
  const bool zarpH1 = id->Slashed() == "ZARP/H1";
  if (first) {
    // KELM is left out of the deletion because WriteConnectionMember only fills existing elements
    // and could not restore them.
    if (zarpH1) {
      DeleteChildren(input, "querHolz");
    } else if (id->family != "KELM") {
      DeleteChildren(input, "quer");
    }
  }
  if (id->family == "KELM") {
    WriteConnectionMember(*id, input, s);
    return 1;
  }

  // The first call adds this container after the deletion above, and later calls find it again and
  // add to it.
  ZQDOM_HELEM quer = ChildOrAdd(input, zarpH1 ? "querHolz" : "quer");
  if (!quer) return 0;
  if (id->family == "TULP") return WriteRoofMember(quer, s);
  if (id->MatchesAny({"VELK/H1", "VELK/H2", "VELK/H3"})) {
    // The sections are "quer" elements nested in the outer "quer", one for each call.
    ZQDOM_HELEM q = ZQDOM_AddChildElement(quer, "quer");
    ZQDOM_SetInt(q, "art", 1);
    SetDouble(q, "xa", s.x);
    SetDouble(q, "xl", s.l);
    MarkToMemberEnd(q, s.l, member_length, false);
    SetDouble(q, "b", s.bx);
    SetDouble(q, "d", s.hy);
    SetDouble(q, "hz", s.hz);
    SetDouble(q, "e", 1.0);
    SetDouble(q, "alpha", 0.0);
  } else if (id->MatchesAny({"ZARP/H1", "ZARP/H2"})) {
    // Found again rather than added, so a later section overwrites the earlier one. Width and
    // depth are exchanged as for the ZARP concrete columns: bx receives hy.
    ZQDOM_HELEM q = ChildOrAdd(quer, "querschnitt");
    ZQDOM_SetInt(q, "art", s.iType == 0 ? 0 : 1);
    SetDouble(q, "xa", s.x);
    SetDouble(q, "l", s.l);
    SetDouble(q, "bx", s.hy);
    SetDouble(q, "by", s.bx);
    SetDouble(q, "dd", s.bx);
  } else if (id->Slashed() == "DORV/H1") {
    ZQDOM_SetInt(quer, "iQuer", s.iType == 0 ? 0 : 1);
    SetDouble(quer, "b", s.bx);
    SetDouble(quer, "d", s.hy);
  }
  return 1;
}

// Finds where section i, counted from 0, belongs in a steel document. Some branches add missing
// elements, so a lookup can change the document. A module not listed gives null.
ZQDOM_HELEM FindSectionElement(ZQDOM_HDOC doc, int i, const std::string& joined) {
  ZQDOM_HELEM input = ChildPath(ZQDOM_GetRootElement(doc), {"input"});
  if (!input) return nullptr;
  if (joined == "VELKS1") return ChildOrAdd(ZQDOM_FindFirstChild(input, "system"), "profile");
  if (joined == "VELKS2" || joined == "ZARPS2") {
    ZQDOM_HELEM found = nullptr;
    ForEachChild(ZQDOM_FindFirstChild(input, "system"), "field", [&](ZQDOM_HELEM f) {
      // ForEachChild cannot be stopped early, so the test on found keeps the first match. Field
      // numbers start at 1: i = 0 looks for fieldNr 1.
      if (!found && ZQDOM_GetInt(f, "fieldNr") == i + 1) found = f;
    });
    return found;
  }
  if (joined == "VELKS3" || joined == "VELKS4" || joined == "FOSKS1" || joined == "FOSKS2") {
    ZQDOM_HELEM field =
        ZQDOM_FindFirstChild(ZQDOM_FindFirstChild(input, "system"), NumberedName("field", i + 1).c_str());
    return ChildOrAdd(field, "section");
  }
  if (joined == "ZARPS1") return ChildOrAdd(ChildOrAdd(input, "querStahl"), "querschnitt");
  return nullptr;
}

// Runs the writer for the model's material once per section. A failure does not stop the loop, but
// it leaves the overall result at 0.
int WriteCrossSections(ZQ_Model& m) {
  const std::string joined = JoinedModuleId(m.hDoc);
  const bool oneForAll = joined == "VELKS2" || joined == "ZARPS2";
  // For these two modules one record serves all spans: 4 supports give 3 passes, each reading
  // record 0. Clamping to at least 1 support keeps the count from going below 0.
  const int count = oneForAll ? std::clamp(m.nSupports, 1, 20) - 1 : std::clamp(m.nSections, 0, 20);

  // Opened only for steel and kept through the loop, because the passes share the databases and
  // SaveAndEmbed needs them afterwards.
  std::optional<SteelDatabases> steel;
  if (m.iMaterial == 1) steel.emplace();
  int result = 1;
  for (int i = 0; i < count; ++i) {
    const int slot = oneForAll ? 0 : i;
    const bool first = i == 0;
    int r = 1;
    switch (m.iMaterial) {
      case 0:
        r = WriteConcreteSections(m.hDoc, i, &m.sectionsConcrete[slot], m.dMemberLength, first);
        break;
      case 1:
        r = WriteSteelSection(m.hDoc, i, &m.sectionsSteel[slot], steel->user, steel->project);
        break;
      case 2:
        r = WriteTimberSections(m.hDoc, i, &m.sectionsTimber[slot], m.dMemberLength, first);
        break;
      default:
        break;
    }
    if (r == 0) result = 0;
  }
  if (steel && steel->SaveAndEmbed(m, count, joined) == 0) result = 0;
  return result;
}

}  // namespace ZQ_TEKTRA_Interface
