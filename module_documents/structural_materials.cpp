// Structural steel, timber and masonry materials of the module documents.
#include <algorithm>
#include <array>
#include <string_view>

#include "document_access.h"
#include "material_objects.h"
#include "text1252.h"
#include "writer_steps.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// Serves the two forms that go through WriteMaterialObject; field objects and the bare element get
// none of these labels.
constexpr MaterialLabels kSteelLabels{nullptr, "Stahl", "Baustahl", "EC3 NA (DE)"};

// How a steel module takes its material.
enum class SteelForm {
  kObjects,          // objects at the row's paths
  kObjectsAndFields, // the object, then "strMaterial" on the fields that have a number
  kFieldObjects,     // one object per numbered field
  kBareElement,      // "matName" and the rows on input\mate itself
};

// Up to four modules share a form and up to four object paths. Slots left out are empty views, and
// WriteSteelMaterials skips an empty path.
struct SteelRow {
  std::array<std::string_view, 4> modules;
  SteelForm form;
  std::array<std::string_view, 4> paths;
};

// The first matching row decides, since each form returns from the loop. A new row whose pattern
// overlaps a later one therefore takes its place.
constexpr SteelRow kSteelRows[] = {
    {{"QUIN/S1"},
     SteelForm::kObjects,
     {"input\\rahmenecke\\linkerriegel\\stahlwerte\\objekt", "input\\rahmenecke\\rechterriegel\\stahlwerte\\objekt",
      "input\\rahmenecke\\stuetze\\stahlwerte\\objekt"}},
    {{"QUIN/S2"},
     SteelForm::kObjects,
     {"input\\traegeranschluss\\linkerquertraeger\\stahlwerte\\objekt",
      "input\\traegeranschluss\\rechterquertraeger\\stahlwerte\\objekt",
      "input\\traegeranschluss\\haupttraeger\\stahlwerte\\objekt"}},
    {{"QUIN/S3"},
     SteelForm::kObjects,
     {"input\\fusspunkte\\platte\\stahlwerte\\objekt", "input\\fusspunkte\\anker\\stahlwerte\\objekt",
      "input\\fusspunkte\\stuetze\\stahlwerte\\objekt", "input\\fusspunkte\\knagge\\stahlwerte\\objekt"}},
    {{"ZARP/S1"}, SteelForm::kObjects, {"input\\mate\\Objekt"}},
    {{"ZARP/S4"}, SteelForm::kObjects, {"input\\mate\\baustahl_stuetze\\objekt"}},
    {{"HOSP"}, SteelForm::kBareElement, {}},
    {{"VELK/S1"}, SteelForm::kObjects, {"input\\system\\mate\\Objekt"}},
    {{"VELK/S2", "ZARP/S2"}, SteelForm::kObjectsAndFields, {"input\\system\\mate\\Objekt"}},
    {{"VELK/S3", "VELK/S4", "FOSK/S1", "FOSK/S2"}, SteelForm::kFieldObjects, {}},
};

// One object per numbered field ("field_1", "field_2", ... up to the first
// number missing) below the field's section; 1 when one was written.
int WriteFieldSteelObjects(ZQDOM_HELEM root, const SMaterialSteel* steel, const std::string& grade) {
  ZQDOM_HELEM system = ChildPath(root, {"input", "system"});
  if (!system) return 0;
  bool written = false;
  // Counting starts at 1, although WriteSystem names its spans from "field_0". That first span
  // runs from the member start to the first support (length 0 for a support at 0 m) and gets no
  // material here. With field_1, field_2 and field_4 present, the loop ends at the missing field_3
  // and field_4 stays unwritten.
  for (int n = 1;; ++n) {
    ZQDOM_HELEM field = ZQDOM_FindFirstChild(system, NumberedName("field", n).c_str());
    if (!field) break;
    ZQDOM_HELEM section = ChildOrAdd(field, "section");
    if (!section) continue;
    ZQDOM_SetString(section, "strMaterial", grade.c_str());
    ZQDOM_HELEM mate = ChildOrAdd(section, "mate");
    ZQDOM_HELEM object = ChildOrAdd(mate, "Objekt");
    // The grade on the section is written before this test, but the result counts a field just
    // when its object exists too.
    if (mate && object) {
      ZQDOM_SetString(object, "Name", grade.c_str());
      WriteSteelProperties(object, steel);
      written = true;
    }
  }
  return written ? 1 : 0;
}

// Timber connection and timber wall modules: the member elements naming
// their grade in "Mat".
struct TimberMemberRow {
  // Unused variants are empty views and unused members null pointers; readers of the table have to
  // skip both. The H8 row fills all 13 member slots, so a longer list needs a larger array.
  std::string_view family;
  std::array<std::string_view, 3> variants;
  std::array<const char*, 13> members;
};

// A variant may stand in one row per family, because SetTimberMaterialNames stops after the first
// row that matches.
constexpr TimberMemberRow kTimberMembers[] = {
    {"KELM", {"H1"}, {"balken_0", "balken_1", "balken_2"}},
    {"KELM", {"H7"}, {"balken_0", "balken_1"}},
    {"KELM", {"H2", "H5", "H10"}, {"balken"}},
    {"KELM", {"H3"}, {"Riegel", "Stuetze"}},
    {"KELM", {"H4"}, {"balken", "lasche"}},
    {"KELM", {"H6"}, {"balken", "strebe_0", "strebe_1"}},
    {"KELM",
     {"H8"},
     {"Sparren_links", "Sparren_rechts", "Sparren_Kehl1", "Sparren_Kehl2", "Sparren_Fuss", "Sparren_Auskl",
      "Kehlbalken1", "Kehlbalken2", "Firstlasche", "KBLaschen1", "KBLaschen2", "Fusspfette", "Mittelpfette"}},
    {"KELM", {"H9"}, {"Schwelle", "Stuetze1", "Stuetze2"}},
    {"MIRN", {"Q1", "Q2"}, {"Q1", "Q2", "Q3"}},
};

// Mortar by index: the module's index and name.
struct Mortar {
  // This is the number the module gets, not the position in the table. It starts again at 0 within
  // the list: position 3 is 3 "NM IIIa", but position 4 is 0 "LM 21". Index and name therefore
  // have to be written together.
  int index;
  const char* name;
};
// Positions are what a record's indexMrt selects, so the order must stay. The umlauts are single
// bytes of code page 1252, escaped to be independent of the source file's encoding.
constexpr Mortar kMortars[] = {{0, "NM II"}, {1, "NM IIa"}, {2, "NM III"},         {3, "NM IIIa"},
                               {0, "LM 21"}, {1, "LM 36"},  {0, "D\xFCnnbettm\xF6rtel"}};

}  // namespace

// Gives 0 for a missing document or record, a module that is not a steel one, and a steel module
// without a row in kSteelRows.
int WriteSteelMaterials(ZQDOM_HDOC doc, const SMaterialSteel* steel) {
  const auto id = ReadModuleIdentity(doc);
  if (!id || !steel || id->Letter() != 'S') return 0;
  const std::string grade = RecordName(steel->Name);
  for (const SteelRow& row : kSteelRows) {
    if (!id->MatchesAnyOf(row.modules)) continue;
    switch (row.form) {
      case SteelForm::kBareElement: {
        ZQDOM_HELEM mate = FindOrAddPath(id->root, "input\\mate");
        if (!mate) return 0;
        ZQDOM_SetString(mate, "matName", grade.c_str());
        WriteSteelProperties(mate, steel);
        return 1;
      }
      case SteelForm::kFieldObjects:
        return WriteFieldSteelObjects(id->root, steel, grade);
      case SteelForm::kObjects:
      case SteelForm::kObjectsAndFields:
        // The first object that cannot be written ends the call with 0; objects written at earlier
        // paths stay in the document.
        for (std::string_view path : row.paths) {
          if (!path.empty() &&
              !WriteMaterialObject(id->root, path, kSteelLabels, grade, steel, &WriteSteelProperties))
            return 0;
        }
        if (row.form == SteelForm::kObjectsAndFields) {
          ForEachChild(ChildPath(id->root, {"input", "system"}), "field", [&](ZQDOM_HELEM field) {
            // Number 0 is the span up to the first support, which takes no material, as in
            // WriteFieldSteelObjects.
            if (ZQDOM_GetInt(field, "fieldNr") != 0) ZQDOM_SetString(field, "strMaterial", grade.c_str());
          });
        }
        return 1;
    }
  }
  return 0;
}

int WriteTimberMaterials(ZQDOM_HDOC doc, SMaterialTimber* timber) {
  if (!doc || !timber) return 0;
  const std::string grade = NormalizeRecordName(timber->Name);
  const auto id = ReadModuleIdentity(doc);
  if (!id) return 0;
  // These families carry the grade on their member elements. The branch has to come before the
  // test for 'H', which the Q variants of MIRN would not pass.
  if (id->MatchesAny({"KELM", "MIRN"})) return SetTimberMaterialNames(doc, timber);
  if (id->Letter() != 'H') return 0;
  ZQDOM_HELEM input = id->Input();
  if (!input) return 0;

  // The listed modules keep the material at input\quer\material, the other timber modules at
  // input\mate.
  const bool cross_section_material =
      id->MatchesAny({"TULP", "VELK/H4", "VELK/H5", "VELK/H6", "VELK/H7", "VELK/H8"});
  ZQDOM_HELEM material =
      cross_section_material ? ChildOrAdd(ChildOrAdd(input, "quer"), "material") : ChildOrAdd(input, "mate");
  if (!material) return 0;

  if (id->MatchesAny({"TULP", "VELK", "ZARP"})) {
    ZQDOM_SetString(material, "kategorie", "Holz");
    ZQDOM_SetString(material, "gruppe", "Natur- u. Brettschichtholz");
    ZQDOM_SetString(material, "spez", grade.c_str());
    ZQDOM_SetString(material, "din", "EC5 NA (DE)");
    // The spelling differs by module: VELK/H1 takes input\mate\Objekt, while VELK/H4 takes
    // input\quer\material\objekt.
    const char* object_name = id->MatchesAny({"VELK/H1", "VELK/H2", "VELK/H3", "ZARP"}) ? "Objekt" : "objekt";
    if (ZQDOM_HELEM object = ChildOrAdd(material, object_name)) {
      ZQDOM_SetString(object, "Name", grade.c_str());
      WriteTimberProperties(object, timber);
    }
    return 1;
  }
  ZQDOM_SetString(material, "matName", grade.c_str());
  WriteTimberProperties(material, timber);
  return 1;
}

int SetTimberMaterialNames(ZQDOM_HDOC doc, SMaterialTimber* timber) {
  const auto id = ReadModuleIdentity(doc);
  if (!id || !timber) return 0;
  const std::string grade = NormalizeRecordName(timber->Name);
  for (const TimberMemberRow& row : kTimberMembers) {
    // The test for empty keeps a document without a variant from matching the unused slots of a
    // row.
    const auto named = [&](std::string_view v) { return !v.empty() && v == id->variant; };
    if (id->family != row.family || std::none_of(row.variants.begin(), row.variants.end(), named)) continue;
    for (const char* member : row.members) {
      // A result of 0 means that the root or "input" is missing. A member the template lacks, say
      // "balken_2", is skipped and the remaining ones are still named.
      if (member && SetMaterialAtPath(doc, std::string("input\\") + member, "Mat", grade) == 0) return 0;
    }
    break;
  }
  // A module without a row in the table also ends here with 1, with nothing written.
  return 1;
}

int SetMaterialAtPath(ZQDOM_HDOC doc, std::string_view path, const char* attribute, const std::string& value) {
  ZQDOM_HELEM e = ZQDOM_GetRootElement(doc);
  if (!e) return 0;
  // The first element of the path is required; a later one that the template
  // lacks is skipped.
  bool first = true;
  while (!path.empty()) {
    // For "input\balken_0" the first cut is 5 and six characters go; the second finds no
    // separator, so the cut is the remaining length, 8. The limit on remove_prefix matters there,
    // since removing 9 of 8 characters would be undefined.
    const size_t cut = std::min(path.find('\\'), path.size());
    e = ZQDOM_FindFirstChild(e, std::string(path.substr(0, cut)).c_str());
    if (!e) return first ? 0 : 1;
    path.remove_prefix(std::min(cut + 1, path.size()));
    first = false;
  }
  ZQDOM_SetString(e, attribute, value.c_str());
  return 1;
}

int WriteMasonryMaterials(ZQDOM_HDOC doc, const SMaterialMasonry* m) {
  const auto id = ReadModuleIdentity(doc);
  if (!id || !m || !id->MatchesAny({"MOXT/M1", "MOXT/M2"})) return 0;
  ZQDOM_HELEM input = id->Input();
  if (!input) return 0;
  // Level 0 has one "mateEC" nested in another. Any level except 0 and 1, negative ones included,
  // goes to "gesu".
  ZQDOM_HELEM target = m->iLevel == 0   ? ChildPath(input, {"nago", "mateEC", "mateEC"})
                       : m->iLevel == 1 ? ChildPath(input, {"geso", "mateEC"})
                                        : ChildPath(input, {"gesu", "mateEC"});
  if (!target) return 0;

  ZQDOM_SetString(target, "nameGrp", RecordName(m->Name).c_str());
  ZQDOM_SetInt(target, "nameKlasse", m->nameKlasse);
  // No mortar has a negative index: such a record names no mortar.
  if (m->indexMrt >= 0) {
    // An index past the table takes the last mortar: 9 becomes min(9, 6) = 6. The cast to size_t
    // relies on the check above, as a negative index would turn into a huge one.
    const Mortar& mortar = kMortars[std::min<size_t>(static_cast<size_t>(m->indexMrt), std::size(kMortars) - 1)];
    ZQDOM_SetInt(target, "indexMrt", mortar.index);
    ZQDOM_SetString(target, "nameMrt", mortar.name);
  }
  const std::pair<const char*, double> first_doubles[] = {
      {"fk", m->fk},   {"fvk0", m->fvk0}, {"fbtcal", m->fbtcal}, {"gWall", m->gWall},
      {"gStucco", m->gStucco}, {"phi", m->phi}, {"E", m->E},    {"alphaT", m->alphaT}};
  for (const auto& [name, value] : first_doubles) SetDouble(target, name, value);
  ZQDOM_SetInt(target, "iGrpFk", m->iGrpFk);
  ZQDOM_SetInt(target, "iType", m->iType);
  // Written as a double despite the integer prefix of its name, unlike iGrpFk and iType.
  SetDouble(target, "iRohdichte", m->iRohdichte);
  SetDouble(target, "EDecke", m->EDecke);
  return 1;
}

}  // namespace ZQ_TEKTRA_Interface
