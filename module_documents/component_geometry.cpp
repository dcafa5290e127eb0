// Component geometry: masonry wall over three storey levels, footing, and
// the slab outline of points and lines.
#include <algorithm>
#include <iterator>
#include <string>

#include "document_access.h"
#include "writer_steps.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// The static type of the value picks the overload, so 12.0 goes through SetDouble and 2 through
// ZQDOM_SetInt. Keep the decimal point on literals. A long or unsigned argument would fit both
// overloads equally well and fail to compile.
void Set(ZQDOM_HELEM e, const char* name, int value) { ZQDOM_SetInt(e, name, value); }
void Set(ZQDOM_HELEM e, const char* name, double value) { SetDouble(e, name, value); }

// The slab on one side of a storey: attribute names and record fields.
struct SlabSide {
  // Five attribute names come first, then five member pointers in the same order. The initializers
  // are positional and neighbouring fields share types, so a swapped pair would still compile.
  const char* vorhanden;
  const char* spannw;
  const char* dicke;
  const char* breite;
  const char* ende;
  // Each member pointer selects an array of two in SWallGeometry, with one entry per storey slab.
  int32_t (SWallGeometry::*present)[2];
  double (SWallGeometry::*span)[2];
  double (SWallGeometry::*thickness)[2];
  double (SWallGeometry::*width)[2];
  int32_t (SWallGeometry::*end)[2];
};
using W = SWallGeometry;
// Both rows go through the same loop in WriteStorey, so a new slab attribute needs a name and a
// field in each row as well as a Set call there.
constexpr SlabSide kSlabSides[] = {
    {"decke_l_vorhanden", "decke_l_spannw", "decke_l_dicke", "decke_l_breite", "decke_l_ende",
     &W::decke_l_vorhanden, &W::decke_l_spannw, &W::decke_l_dicke, &W::decke_l_breite, &W::decke_l_ende},
    {"decke_r_vorhanden", "decke_r_spannw", "decke_r_dicke", "decke_r_breite", "decke_r_ende",
     &W::decke_r_vorhanden, &W::decke_r_spannw, &W::decke_r_dicke, &W::decke_r_breite, &W::decke_r_ende},
};

// The wall and slab values of storey "geso" (slab 0) or "gesu" (slab 1).
void WriteStorey(ZQDOM_HELEM storey, const SWallGeometry& w, int slab) {
  // The caller passes the lookup result straight in, so a document without this storey is skipped
  // here.
  if (!storey) return;
  // The wall arrays have three levels with level 0 written to "nago", while the slab arrays have
  // two entries. Slab 0 therefore goes with wall level 1, and slab 1 with level 2.
  const int level = slab + 1;
  Set(storey, "wand_hoehe", w.hoehe[level]);
  Set(storey, "wand_dicke", w.dicke[level]);
  Set(storey, "wand_breite", w.breite[level]);
  for (const SlabSide& side : kSlabSides) {
    // The parentheses are required: indexing binds tighter than the member pointer operator, so
    // the array has to be selected before slab picks its entry.
    Set(storey, side.vorhanden, (w.*side.present)[slab]);
    Set(storey, side.spannw, (w.*side.span)[slab]);
    Set(storey, side.dicke, (w.*side.thickness)[slab]);
    Set(storey, side.breite, (w.*side.width)[slab]);
    Set(storey, side.ende, (w.*side.end)[slab]);
  }
}

// The footing's plan, thickness and stub by variant.
void WriteFootingBlock(ZQDOM_HELEM geom, const ModuleIdentity& id, const SFootingGeometry& f) {
  // The variant decides both the attribute names and the scale. The same field afu is written as
  // "fundbreite" times 100 for one variant and as "radius" unscaled for another.
  const std::string slashed = id.Slashed();
  if (slashed == "BAXT/G7") {
    // Width and thickness are scaled by 100 here, so an afu of 0.5 is written as 50, while bedu
    // goes out as stored.
    Set(geom, "fundbreite", f.afu * 100.0);
    Set(geom, "funddicke", f.hfu * 100.0);
    Set(geom, "ferghoehe", f.bedu);
    Set(geom, "material", static_cast<int>(f.material));
    Set(geom, "rundung", 5.0);
  } else if (slashed == "BAXT/G5") {
    Set(geom, "radius", f.afu);
    Set(geom, "delta", 0.05);
    Set(geom, "dicke", f.hfu);
    Set(geom, "betondeckung", f.bedu);
    Set(geom, "vonlaengs", 12.0);
    Set(geom, "anzahl", 2);
  } else if (slashed == "BAXT/G6") {
    // Equality is tested first: 1.5 by 1.5 gives 1, 1.5 by 0 gives 2 and 1.5 by 2.0 gives 0. With
    // both sides 0 the result is 1, not 2.
    Set(geom, "fform", f.afu == f.bfu ? 1 : f.bfu == 0.0 ? 2 : 0);
    Set(geom, "fdreh", 0.0);
    Set(geom, "flaenge", f.afu);
    Set(geom, "fbreite", f.bfu);
    Set(geom, "fdelta", 0.05);
    Set(geom, "fdicke", f.hfu);
    Set(geom, "fergh", f.bedu);
  } else if (slashed == "BAXT/G8" || slashed == "BAXT/G9") {
    // These two variants share the scaled "fundbreite" and "funddicke" of BAXT/G7 and add the
    // wall, slab and storey values.
    Set(geom, "deckung", f.bedkoe);
    Set(geom, "funddicke", f.hfu * 100.0);
    Set(geom, "ferghoehe", f.bedu);
    Set(geom, "material", static_cast<int>(f.material));
    Set(geom, "fundbreite", f.afu * 100.0);
    Set(geom, "rundung", 5.0);
    Set(geom, "wandabstand", f.wandabstand);
    Set(geom, "deckendicke", f.deckendicke);
    Set(geom, "versatz", f.versatz);
    Set(geom, "sohldicke", f.sohldicke);
    Set(geom, "biegesteif", static_cast<int>(f.biegesteif));
    Set(geom, "geschosshoehe", f.geschosshoehe);
    Set(geom, "einspanngrad", f.einspanngrad);
  } else {
    // The caller admits the BAXT family alone, so this branch takes its remaining variants, with
    // lengths written unscaled.
    Set(geom, "ax", f.ax);
    Set(geom, "ay", f.ay);
    Set(geom, "afu", f.afu);
    Set(geom, "bfu", f.bfu);
    Set(geom, "hfu", f.hfu);
    // The switch is derived rather than stored: one nonzero value of ax or ay is enough to make it
    // 1.
    Set(geom, "kauschk", f.ax != 0.0 || f.ay != 0.0 ? 1 : 0);
    Set(geom, "kaus", f.kaus);
    Set(geom, "kglatt", f.kglatt);
    Set(geom, "anschluss", f.anschluss);
    Set(geom, "alo", f.alo);
    Set(geom, "alu", f.alu);
    Set(geom, "blo", f.blo);
    Set(geom, "blu", f.blu);
    Set(geom, "tkoe", f.tkoe);
    Set(geom, "dab", 0.05);
    Set(geom, "fertigteil_f", f.fertigteil_f);
    Set(geom, "fertigteil_s", f.fertigteil_s);
    Set(geom, "akoe", f.akoe);
    Set(geom, "bkoe", f.bkoe);
    Set(geom, "hkoe", f.hkoe);
  }
}

}  // namespace

// Returns 0 when the module, the record or the input element does not fit. Once past those checks
// it returns 1, even if some of the child elements below are absent.
int WriteWallGeometry(ZQDOM_HDOC doc, const SWallGeometry* w) {
  const auto id = ReadModuleIdentity(doc);
  if (!id || !w || !id->MatchesAny({"MOXT/M1", "MOXT/M2"})) return 0;
  ZQDOM_HELEM input = id->Input();
  if (!input) return 0;
  if (ZQDOM_HELEM steu = ZQDOM_FindFirstChild(input, "steu")) Set(steu, "berart", 1);
  // Level 0 of the wall arrays belongs to this element. The other two levels go through
  // WriteStorey.
  if (ZQDOM_HELEM nago = ZQDOM_FindFirstChild(input, "nago")) {
    Set(nago, "geschossart", w->geschossart);
    Set(nago, "hoehe", w->hoehe[0]);
    Set(nago, "dicke", w->dicke[0]);
    Set(nago, "breite", w->breite[0]);
    Set(nago, "ausschnitt", w->ausschnitt);
    Set(nago, "nseitig", w->nseitig);
    Set(nago, "abst", w->abst);
    Set(nago, "pfeiler", w->pfeiler);
    Set(nago, "a", w->a);
    Set(nago, "mauerwerk", w->mauerwerk);
  }
  WriteStorey(ZQDOM_FindFirstChild(input, "geso"), *w, 0);
  WriteStorey(ZQDOM_FindFirstChild(input, "gesu"), *w, 1);
  return 1;
}

// Writes to whichever of the three target elements exist, so a result of 0 can still leave part of
// the values in the document.
int WriteFootingGeometry(ZQDOM_HDOC doc, const SFootingGeometry* f) {
  const auto id = ReadModuleIdentity(doc);
  if (!id || !f || id->family != "BAXT") return 0;
  ZQDOM_HELEM input = id->Input();
  if (!input) return 0;
  // The variants that keep "berart" under "steu" are listed here; the rest of the family keeps it
  // under "wahl".
  const bool steu = id->MatchesAny({"BAXT/G7", "BAXT/G8", "BAXT/G9"});
  ZQDOM_HELEM control = ZQDOM_FindFirstChild(input, steu ? "steu" : "wahl");
  if (control) Set(control, "berart", f->berart);
  ZQDOM_HELEM geom = ZQDOM_FindFirstChild(input, "geom");
  if (geom) WriteFootingBlock(geom, *id, *f);
  ZQDOM_HELEM beme = ZQDOM_FindFirstChild(input, "beme");
  if (beme) {
    Set(beme, "bedu", f->bedu);
    Set(beme, "bedo", f->bedo);
    Set(beme, "bedkoe", f->bedkoe);
  }
  // Unlike the wall step, this one reports 1 only when all three elements were found.
  return control && geom && beme ? 1 : 0;
}

// The tables are read from index 1, so x and y need points + 1 entries and the line tables lines +
// 1. Entry 0 is not read.
int WriteSlabOutline(ZQDOM_HDOC doc, int points, int lines, const double* x, const double* y,
                     const int* line_start, const int* line_end) {
  if (!doc) return 0;
  // Every document with input\system gets the two lists, empty but for the
  // slab module's.
  ZQDOM_HELEM root = ZQDOM_GetRootElement(doc);
  ZQDOM_HELEM system = ChildPath(root, {"input", "system"});
  // The old lists go before new ones are added, so that running the step again does not pile up a
  // second pair.
  DeleteChildren(system, "DXFPunktDaten");
  DeleteChildren(system, "DXFLinienDaten");
  ZQDOM_HELEM point_list = ZQDOM_AddChildElement(system, "DXFPunktDaten");
  ZQDOM_HELEM line_list = ZQDOM_AddChildElement(system, "DXFLinienDaten");

  // The module is checked only after the lists are in place, because other modules need them too.
  // For those the function returns 0 although the document has changed.
  const auto id = ReadModuleIdentity(doc);
  if (!id || id->Slashed() != "RIVO/B1") return 0;
  // Numbers without their coordinate tables: nothing to write.
  if (points > 0 && (!x || !y)) return 0;
  if (lines > 0 && (!line_start || !line_end)) return 0;
  for (int i = 1; i <= points; ++i) {
    ZQDOM_HELEM p = ZQDOM_AddChildElement(point_list, "DXFPunkt");
    Set(p, "DXFPunktNummer", i);
    // Identifiers start at 16 and rise by nine: points 1, 2 and 3 get 16, 25 and 34.
    Set(p, "DXFPunktUID", (i - 1) * 9 + 16);
    Set(p, "DXFPunktColor", 7);
    Set(p, "XKoord", x[i]);
    Set(p, "YKoord", y[i]);
  }
  for (int j = 1; j <= lines; ++j) {
    ZQDOM_HELEM l = ZQDOM_AddChildElement(line_list, "DXFLinie");
    Set(l, "DXFLinienNummer", j);
    Set(l, "DXFLinienColor", 7);
    Set(l, "StartDXFPunkt", line_start[j]);
    Set(l, "EndDXFPunkt", line_end[j]);
  }
  return 1;
}

// The steps, on the model's document.
int WriteWallGeometry(ZQ_Model& m) { return WriteWallGeometry(m.hDoc, &m.wallGeometry); }
int WriteFootingGeometry(ZQ_Model& m) { return WriteFootingGeometry(m.hDoc, &m.footingGeometry); }
int WriteSlabOutline(ZQ_Model& m) {
  // The model's tables hold point numbers up to 1999 and line numbers up to
  // 499: counts beyond them would read past the tables.
  const int points = std::clamp(m.nSlabPoints, 0, static_cast<int>(std::size(m.slabPointX)) - 1);
  // A table of 500 entries allows 499 lines because entry 0 is unused: a count of 600 becomes 499,
  // and -1 becomes 0. std::size needs the real array, so this has to happen here, before the
  // tables are passed on as pointers.
  const int lines = std::clamp(m.nSlabLines, 0, static_cast<int>(std::size(m.slabLineStart)) - 1);
  return WriteSlabOutline(m.hDoc, points, lines, m.slabPointX, m.slabPointY, m.slabLineStart, m.slabLineEnd);
}

}  // namespace ZQ_TEKTRA_Interface
