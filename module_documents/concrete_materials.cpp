// The material step, and concrete and reinforcement: material objects at the
// module's paths, or for the id modules the grades' positions in the material
// database's lists.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "document_access.h"
#include "mate_handler.h"
#include "material_objects.h"
#include "text1252.h"
#include "writer_steps.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// Every module and design standard names the German national annex.
constexpr MaterialLabels kConcreteLabels{"Normalbeton", "Beton", "Normalbeton", "EC2 NA (DE)"};
constexpr MaterialLabels kReinforcementLabels{"Betonstahl", "Stahl", "Betonstahl", "EC2 NA (DE)"};

// Object paths below the root by module, the first matching row deciding.
struct ConcretePathRow {
  // The arrays have a fixed size, and places a row does not fill hold empty views. The path loops
  // in WriteConcreteMaterials skip those.
  std::array<std::string_view, 10> modules;
  std::array<std::string_view, 2> concrete;
  std::array<std::string_view, 3> reinforcement;
  // Keeps a module that needs no object apart from one without a row, for which
  // WriteConcreteMaterials returns 0.
  bool nothing_to_write = false;  // the module takes no object: 1
};

// Exactly one row is used per module, so a pattern for a whole family placed above a row for one
// of its variants would hide that row.
constexpr ConcretePathRow kConcretePaths[] = {
    {{"GUSK/G1", "BAXT/G0", "JALK/G1"}, {}, {}, true},
    {{"QUIN/S3"}, {"input\\fusspunkte\\platte\\betonwerte\\objekt"}, {}},
    {{"GUSK/G2"}, {"input\\mate\\beton\\objekt"}, {"input\\mate\\betonstahl\\objekt"}},
    {{"WEDO"},
     {"input\\mate\\beton_konsole\\objekt", "input\\mate\\beton_balken\\objekt"},
     {"input\\mate\\betonstahl_konsole\\objekt", "input\\mate\\betonstahl_balken\\objekt"}},
    {{"BAXT/G1", "BAXT/G2", "BAXT/G3", "BAXT/G4"},
     {"input\\mate\\beton_fundament\\objekt", "input\\mate\\beton_stuetze\\objekt"},
     {"input\\mate\\betonstahl_fundament\\objekt", "input\\mate\\betonstahl_buegel\\objekt",
      "input\\mate\\betonstahl_stuetze\\objekt"}},
    {{"BAXT/G5"},
     {"input\\mate\\beton_fundament\\objekt", "input\\mate\\beton_stuetze\\objekt"},
     {"input\\mate\\betonstahl_fundament\\objekt", "input\\mate\\betonstahl_stuetze\\objekt"}},
    {{"BAXT/G6"}, {"input\\mate\\beton\\objekt"}, {"input\\mate\\betonstahl\\objekt"}},
    {{"ZARP/S4"}, {"input\\mate\\beton_fundament\\objekt"}, {}},
    {{"BAXT/G7", "BAXT/G8", "BAXT/G9", "PIKO"},
     {"input\\mate\\beton_fundament\\objekt", "input\\mate\\beton_wand\\objekt"},
     {"input\\mate\\betonstahl_fundament\\objekt", "input\\mate\\betonstahl_wand\\objekt"}},
    {{"VELK/B1", "VELK/B2", "VELK/B3", "VELK/B4", "ZARP/B1", "ZARP/B2", "ZARP/B4", "ZARP/B5", "MOXT/B1",
      "MOXT/B2"},
     {"input\\mate\\beton\\Objekt"},
     {"input\\mate\\stahl_biegebewehrung\\Objekt", "input\\mate\\stahl_schubbewehrung\\Objekt"}},
    {{"VELK/B5"},
     {"input\\mate\\beton\\objekt"},
     {"input\\mate\\betonstahl_oben\\objekt", "input\\mate\\betonstahl_unten\\objekt"}},
    {{"LUNK"},
     {"input\\mate\\beton_lauf\\objekt", "input\\mate\\beton_pode\\objekt"},
     {"input\\mate\\betonstahl_lauf\\objekt", "input\\mate\\betonstahl_pode\\objekt"}},
};

// The modules that identify their grades by list position.
constexpr std::string_view kIdModules[] = {"PRAV", "SOLK", "DORV/B*", "DERV"};

// A module's norm code and the material database's norm it names.
struct NormCode {
  // These codes have to agree with what WriteControlValues puts into the document. A code changed
  // there needs the same change in the table here.
  int code;
  const char* norm;
};
// Holds the codes as PRAV states them. SOLK counts one lower and is shifted before the lookup.
constexpr NormCode kPravSolkNorms[] = {{1, "DIN 1045-1"}, {2, "EC2"}, {11, "EC2 NA (DE)"}, {3, "SIA 262:2003"}};
constexpr NormCode kDorvNorms[] = {{0, "DIN 1045-1"}, {1, "EC2"}, {10, "EC2 NA (DE)"}, {2, "SIA 262:2003"}};
// The codes equal those of the letter B row in the header block's table, which are written to info
// "norm".
constexpr NormCode kInfoNorms[] = {{1, "DIN 1045-1"}, {0, "EC2"}, {30, "EC2 NA (DE)"}, {12, "SIA 262:2003"}};

// A code the table lacks gives an empty norm rather than an error, and the caller carries on with
// it.
template <size_t N>
std::string NormOf(const NormCode (&table)[N], int code) {
  for (const NormCode& n : table)
    if (n.code == code) return n.norm;
  return {};
}

// The smallest position of the grade in the list; -1 when it has none.  An
// empty name is no grade: it must not take the place of a gap in the list.
int PositionIn(const std::vector<std::u16string>& list, const std::string& grade) {
  if (grade.empty()) return -1;
  // The lists are UTF-16 while the grade is in code page 1252, so it is converted once before the
  // exact comparison.
  const std::u16string wide = platform::Cp1252ToUtf16(grade);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == wide) return static_cast<int>(i);
  return -1;
}

}  // namespace

// Dispatches on the model's material kind and passes on the writer's result, 1 for success and 0
// for failure.
int WriteMaterials(ZQ_Model& m) {
  switch (m.iMaterial) {
    case 0: {
      // The result is kept because ZARP/S4 continues with the steel, and only if the concrete part
      // succeeded. Otherwise the 0 is returned as it is.
      const int r = WriteConcreteMaterials(m.hDoc, &m.materialConcrete, &m.materialReinforcement);
      // The column module takes its footing's concrete and its column's steel.
      if (r != 0 && std::string_view(m.selectedModul) == "ZQ-ZARP/S4") return WriteSteelMaterials(m.hDoc, &m.materialSteel);
      return r;
    }
    case 1:
      return WriteSteelMaterials(m.hDoc, &m.materialSteel);
    case 2:
      return WriteTimberMaterials(m.hDoc, &m.materialTimber);
    case 3: {
      // The minimum lets one failure decide the result without ending the loop: 1, 0, 1 gives 0,
      // yet the third level is still written.
      int result = 1;
      for (const SMaterialMasonry& level : m.materialMasonry) result = std::min(result, WriteMasonryMaterials(m.hDoc, &level));
      return result;
    }
    // A material kind without a writer counts as nothing to do, not as a failure.
    default:
      return 1;
  }
}

int WriteConcreteMaterials(ZQDOM_HDOC doc, SMaterialConcrete* concrete, SMaterialReinforcement* reinforcement) {
  const auto id = ReadModuleIdentity(doc);
  if (!id || !concrete || !reinforcement) return 0;
  // This comes before the letter check and the path table, since these modules take list positions
  // and have no row in the table.
  if (id->MatchesAnyOf(kIdModules)) return WriteConcreteMaterialIds(doc, concrete, reinforcement);
  if (id->Letter() == 'H') return 0;
  const std::string concrete_grade = NormalizeRecordName(concrete->Name);
  const std::string reinforcement_grade = NormalizeRecordName(reinforcement->Name);

  // This module takes the two grade names as plain text attributes, with no material object.
  if (id->Slashed() == "ZARP/B3") {
    ZQDOM_HELEM system = ChildPath(id->root, {"input", "system"});
    if (!system) return 0;
    ZQDOM_SetString(system, "sBeton", concrete_grade.c_str());
    ZQDOM_SetString(system, "sStahl", reinforcement_grade.c_str());
    return 1;
  }
  // The body returns once a row matches, so the loop reaches a second row only when the first one
  // does not fit.
  for (const ConcretePathRow& row : kConcretePaths) {
    if (!id->MatchesAnyOf(row.modules)) continue;
    if (row.nothing_to_write) return 1;
    // Concrete objects are written before reinforcement, and the first failure ends the step.
    // Objects written up to then stay in the document.
    for (std::string_view path : row.concrete) {
      if (!path.empty() && !WriteMaterialObject(id->root, path, kConcreteLabels, concrete_grade, concrete,
                                                &WriteConcreteProperties))
        return 0;
    }
    for (std::string_view path : row.reinforcement) {
      if (!path.empty() && !WriteMaterialObject(id->root, path, kReinforcementLabels, reinforcement_grade,
                                                reinforcement, &WriteReinforcementProperties))
        return 0;
    }
    return 1;
  }
  return 0;
}

// Must run after WriteControlValues, as the norm is read back from the document. Null arguments
// give 0, but a document whose module cannot be identified gives 1.
int WriteConcreteMaterialIds(ZQDOM_HDOC doc, SMaterialConcrete* concrete, SMaterialReinforcement* reinforcement) {
  if (!doc || !concrete || !reinforcement) return 0;
  const auto id = ReadModuleIdentity(doc);
  if (!id) return 1;

  // The norm, from the codes the design-standard step wrote for the module.
  std::string norm;
  // A missing input element leaves the norm empty and the step goes on, whereas an input without
  // "system" stops it with 0.
  if (id->MatchesAny({"PRAV", "SOLK"})) {
    if (ZQDOM_HELEM input = id->Input()) {
      ZQDOM_HELEM system = ZQDOM_FindFirstChild(input, "system");
      if (!system) return 0;
      // SOLK's codes are one below PRAV's, so its 10 becomes 11 and finds "EC2 NA (DE)", just as
      // PRAV's own 11 does.
      norm = NormOf(kPravSolkNorms, ZQDOM_GetInt(system, "Norm") + (id->family == "SOLK" ? 1 : 0));
    }
  } else {
    // The info element is required for DORV as well, although its code is then read from
    // input\system.
    ZQDOM_HELEM info = ZQDOM_FindFirstChild(id->root, "info");
    if (!info) return 0;
    if (id->family == "DORV") {
      if (ZQDOM_HELEM system = ChildPath(id->root, {"input", "system"}))
        norm = NormOf(kDorvNorms, ZQDOM_GetInt(system, "Norm"));
    } else {
      norm = NormOf(kInfoNorms, ZQDOM_GetInt(info, "norm"));
    }
  }

  const std::string concrete_grade = NormalizeRecordName(concrete->Name);
  const std::string reinforcement_grade = NormalizeRecordName(reinforcement->Name);
  mateHandler& handler = TheMateHandler();
  handler.OpenStandard(true);
  handler.OpenUser(true);
  const std::u16string wide_norm = platform::Cp1252ToUtf16(norm);
  // One vector serves both queries, so the concrete position has to be taken before the second
  // call changes the list.
  std::vector<std::u16string> list;
  handler.CollectMaterialNames(u"Beton", u"Normalbeton", wide_norm, list);
  const int concrete_id = PositionIn(list, concrete_grade);
  handler.CollectMaterialNames(u"Stahl", u"Betonstahl", wide_norm, list);
  const int reinforcement_id = PositionIn(list, reinforcement_grade);

  const std::string path = ToStdString(u"input\\system");
  // The number is a position in the list for this norm, so the same grade can have another number
  // under another norm. A grade that is not found is written as -1.
  ZQDOM_SetIntByPath(doc, path.c_str(), "BetonID", concrete_id);
  // There is one reinforcement record, so where a module has two steel attributes both get the
  // same position. DERV gets the first of them only.
  if (id->MatchesAny({"DORV/B*", "SOLK", "DERV"})) {
    ZQDOM_SetIntByPath(doc, path.c_str(), "BiegeStahlID", reinforcement_id);
    if (id->family != "DERV") ZQDOM_SetIntByPath(doc, path.c_str(), "SchubStahlID", reinforcement_id);
  } else if (id->family == "PRAV") {
    // The module reads the id under this spelling.
    ZQDOM_SetIntByPath(doc, path.c_str(), "BetontahlID", reinforcement_id);
  }
  return 1;
}

}  // namespace ZQ_TEKTRA_Interface
