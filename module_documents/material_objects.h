// Material objects of the module documents: a parent element naming the
// material's category, group, norm and grade, and below it the object with
// the grade name and "Eigenschaft" rows copied from the model's record.
// Grade names are brought to the material database's spelling first.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "ZQDOMU.h"
#include "ZQ_TEKTRA_Interface.h"

namespace ZQ_TEKTRA_Interface {

// The host's grade name in the material database's spelling ("GL24h" ->
// "GL 24 h", "BSt 500B" -> "B500B"); a name no row knows stays.  Applying it
// twice gives what applying it once gives.
void NormalizeGradeName(std::u16string& name);

// A record's Name (read up to its 64 bytes), normalised and copied back
// terminated; returns the new name as 8-bit text.
std::string NormalizeRecordName(char (&name)[64]);
// A record's Name as 8-bit text, read up to its 64 bytes.
std::string RecordName(const char (&name)[64]);

// The element at the backslash path below `root` ("input\mate\beton\objekt"),
// each missing element on the way added; a path ending in a backslash ends
// at the element before it.  Null when an element cannot be had.
ZQDOM_HELEM FindOrAddPath(ZQDOM_HELEM root, std::string_view path);

// One "Eigenschaft" row: texts, the value (a field of the record, a constant
// or a text made from the record) and, for some rows, a formula text.
template <class R>
struct PropertyRow {
  struct IntConstant {
    int value;
  };
  using Value = std::variant<double R::*, int32_t R::*, double, IntConstant, const char* (*)(const R&)>;
  const char* name;
  const char* short_name;
  const char* dimension;
  const char* unit;
  Value value;
  const char* formula = nullptr;
};

// Replaces the object's "Eigenschaft" rows by the table's; nothing happens
// for a missing object.
void WriteConcreteProperties(ZQDOM_HELEM object, const SMaterialConcrete* c);
void WriteReinforcementProperties(ZQDOM_HELEM object, const SMaterialReinforcement* r);
void WriteSteelProperties(ZQDOM_HELEM object, const SMaterialSteel* s);
void WriteTimberProperties(ZQDOM_HELEM object, const SMaterialTimber* t);

std::span<const PropertyRow<SMaterialConcrete>> ConcretePropertyTable();
std::span<const PropertyRow<SMaterialReinforcement>> ReinforcementPropertyTable();
std::span<const PropertyRow<SMaterialSteel>> SteelPropertyTable();
std::span<const PropertyRow<SMaterialTimber>> TimberPropertyTable();

// What a material object's parent says of it ("unterkategorie" only where
// not null).
struct MaterialLabels {
  const char* unterkategorie;
  const char* kategorie;
  const char* gruppe;
  const char* din;
};

// Writes one material object at `path` below the root: the parent's labels
// and "spez", the object's "Name", then its property rows (by `write`).
// False when the object or its parent cannot be had.
template <class R>
bool WriteMaterialObject(ZQDOM_HELEM root, std::string_view path, const MaterialLabels& labels,
                         const std::string& grade, const R* record,
                         void (*write)(ZQDOM_HELEM, const R*)) {
  ZQDOM_HELEM object = FindOrAddPath(root, path);
  ZQDOM_HELEM parent = ZQDOM_GetParentElement(object);
  if (!object || !parent) return false;
  if (labels.unterkategorie) ZQDOM_SetString(parent, "unterkategorie", labels.unterkategorie);
  ZQDOM_SetString(parent, "kategorie", labels.kategorie);
  ZQDOM_SetString(parent, "gruppe", labels.gruppe);
  ZQDOM_SetString(parent, "din", labels.din);
  ZQDOM_SetString(parent, "spez", grade.c_str());
  ZQDOM_SetString(object, "Name", grade.c_str());
  write(object, record);
  return true;
}

}  // namespace ZQ_TEKTRA_Interface
