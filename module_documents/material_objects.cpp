// Grade names, element paths and the four property tables of the material
// objects.
#include "material_objects.h"

#include <array>
#include <cstring>

#include "document_access.h"
#include "text1252.h"
#include "text_field.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// The host's grade names and the material database's; the first row whose
// left texts hold the name wins.
struct GradeNameRow {
  // A row with a single host spelling leaves the second pointer null, and the lookup has to skip
  // it.
  std::array<const char16_t*, 2> from;
  const char16_t* to;
};

// No text on the right also stands on the left, and that is what makes a second pass change
// nothing: "C24" becomes "NH C 24", which matches no row. A new row must keep this up.
constexpr GradeNameRow kGradeNames[] = {
    {{u"D30"}, u"LH D30"},
    {{u"D35"}, u"LH D35"},
    {{u"D40"}, u"LH D40"},
    {{u"D50"}, u"LH D50"},
    {{u"D60"}, u"LH D60"},
    {{u"D70"}, u"LH D70"},
    {{u"GL24c"}, u"GL 24 c"},
    {{u"GL24h"}, u"GL 24 h"},
    {{u"GL28c"}, u"GL 28 c"},
    {{u"GL28h"}, u"GL 28 h"},
    {{u"GL32c"}, u"GL 32 c"},
    {{u"GL32h"}, u"GL 32 h"},
    {{u"GL36c"}, u"GL 36 c"},
    {{u"GL36h"}, u"GL 36 h"},
    {{u"C24", u"NH C24"}, u"NH C 24"},
    {{u"C30", u"NH C30"}, u"NH C 30"},
    {{u"C40", u"NH C40"}, u"NH C 40"},
    {{u"BSt 500A"}, u"B500A"},
    {{u"BSt 500B"}, u"B500B"},
};

// The unit texts are 8-bit Windows-1252, like the names in the tables below: byte B2 is the raised
// 2, byte B3 the raised 3. Saving them as UTF-8 would change what the document receives.
constexpr const char* kMNm2 = "MN/m\xB2";
constexpr const char* kKNm3 = "KN/m\xB3";
constexpr const char* kMNm3 = "MN/m\xB3";

using ConcreteRow = PropertyRow<SMaterialConcrete>;
using C = SMaterialConcrete;
// Rows are written in this order. A literal is split after an escape when the next letter is a hex
// digit, as in "au\xDF" "ergew", because the escape would otherwise swallow the e. The formula
// texts only accompany G and Ec0m; their values still come from the record. tau_cm and fbd are
// written as constant 0.0.
constexpr ConcreteRow kConcreteRows[] = {
    {"Mittlerer Elastizit\xE4tsmodul", "Ecm", "F/L2", kMNm2, &C::Ecm},
    {"Schubmodul", "G", "F/L2", kMNm2, &C::G, "Ecm/(2*(1+mue))"},
    {"Elastizit\xE4tsmodul (Tangentenmodul)", "Ec0m", "F/L2", kMNm2, &C::Ec0m, "1.1*Ecm"},
    {"Druckfestigkeit", "fck", "F/L2", kMNm2, &C::fck},
    {"Grundwert Schubspannung", "tau_cm", "F/L2", kMNm2, 0.0},
    {"Mittlere Zugfestigkeit", "fctm", "F/L2", kMNm2, &C::fctm},
    {"Zul\xE4ssige Betonstauchung", "epsilon_c1u", "", "", &C::epsilon_c1u},
    {"Proportionalit\xE4tsgrenze", "epsilon_c1", "", "", &C::epsilon_c1},
    {"Zul\xE4ssige Betonstauchung (PR)", "epsilon_c2u", "", "", &C::epsilon_c2u},
    {"Proportionalit\xE4tsgrenze (PR)", "epsilon_c2", "", "", &C::epsilon_c2},
    {"Kriechbeiwert", "phi", "", "", &C::phi},
    {"Bemessungswert der Verbundspannung", "fbd", "F/L2", kMNm2, 0.0},
    {"Teilsicherheitsbeiwert", "gamma_cg", "", "", &C::gamma_cg},
    {"Teilsicherheitsbeiwert au\xDF" "ergew\xF6hnlich", "gamma_ca", "", "", &C::gamma_ca},
    {"Teilsicherheitsbeiwert unbewehrt", "gamma_cgu", "", "", &C::gamma_cgu},
    {"Teilsicherheitsbeiwert au\xDF" "ergew\xF6hnlich unbewehrt", "gamma_cau", "", "", &C::gamma_cau},
    {"Teilsicherheitsbeiwert Fertigteil", "gamma_cgf", "", "", &C::gamma_cgf},
    {"Teilsicherheitsbeiwert au\xDF" "ergew\xF6hnlich Fertigteil", "gamma_caf", "", "", &C::gamma_caf},
    {"spezifisches Gewicht (bewehrt)", "gamma", "F/L3", kKNm3, &C::gamma},
    {"spezifisches Gewicht (unbewehrt)", "gamma_u", "F/L3", kKNm3, &C::gamma_u},
    {"Querkontraktion", "mue", "", "", &C::mue},
    {"Temperatur-Beiwert", "alpha_t", "", "", &C::alpha_t},
};

using R = SMaterialReinforcement;
// The blank at the end of "Streckgrenze " belongs to the written name, here and in the steel
// table.
constexpr PropertyRow<R> kReinforcementRows[] = {
    {"Elastizit\xE4tsmodul", "E", "F/L2", kMNm2, &R::E},
    {"spezifisches Gewicht", "gamma", "F/L3", kKNm3, &R::gamma},
    {"Streckgrenze ", "fyk", "F/L2", kMNm2, &R::fyk},
    {"Zugfestigkeit", "ftk", "F/L2", kMNm2, &R::ftk},
    {"Teilsicherheitsbeiwert 0", "gamma_sg", "", "", &R::gamma_sg},
    {"Teilsicherheitsbeiwert (Unfall)", "gamma_sa", "", "", &R::gamma_sa},
    {"Temperatur-Beiwert", "alpha_t", "", "", &R::alpha_t},
    {"Dehnung Streckgrenze", "epsilon_yd", "", "", &R::epsilon_yd},
    {"Zul\xE4ssige Dehnung", "epsilon_szul", "", "", &R::epsilon_szul},
    {"Duktilit\xE4t", "duk", "", "", &R::duk},
};

using S = SMaterialSteel;
// Every value but the last is copied from the record; minStressSigV is a constant 0.0. "Erm\xFC"
// "dung" is split because d is a hex digit.
constexpr PropertyRow<S> kSteelRows[] = {
    {"Elastizit\xE4tsmodul", "E", "F/L2", kMNm2, &S::E},
    {"Schubmodul", "G", "F/L2", kMNm2, &S::G},
    {"Streckgrenze ", "fyk", "F/L2", kMNm2, &S::fyk},
    {"Streckgrenze t>40mm", "fykt", "F/L2", kMNm2, &S::fykt},
    {"Zugfestigkeit", "fuk", "F/L2", kMNm2, &S::fuk},
    {"Temperatur-Beiwert", "alpha_t", "", "", &S::alpha_t},
    {"Teilsicherheitsbeiwert 0", "gamma_m", "", "", &S::gamma_m},
    {"Teilsicherheitsbeiwert 1", "gamma_m1", "", "", &S::gamma_m1},
    {"Teilsicherheitsbeiwert 2", "gamma_m2", "", "", &S::gamma_m2},
    {"Teilsicherheitsbeiwert(Aussergew.) 0", "gamma_ma", "", "", &S::gamma_ma},
    {"Teilsicherheitsbeiwert(Aussergew.) 1", "gamma_ma1", "", "", &S::gamma_ma1},
    {"Teilsicherheitsbeiwert(Aussergew.) 2", "gamma_ma2", "", "", &S::gamma_ma2},
    {"Teilsicherheitsbeiwert Erm\xFC" "dung", "gamma_mf", "", "", &S::gamma_mf},
    {"spezifisches Gewicht", "gamma", "F/L3", kKNm3, &S::gamma},
    {"Untergrenze Biege/Schubausnutzung f\xFCr sigV", "minStressSigV", "", "", 0.0},
};

// "Art": the kind of timber as the modules spell it.
const char* TimberKindText(const SMaterialTimber& t) {
  // The position is the Holzart number: 0 gives "NH", 3 gives "FSH", 6 gives "OSB4". The order
  // must therefore not change, and the bound in the next line must grow with the list.
  static constexpr const char* kKinds[] = {"NH", "LH", "BS", "FSH", "OSB2", "OSB3", "OSB4"};
  return t.Holzart >= 0 && t.Holzart < 7 ? kKinds[t.Holzart] : "";
}

using T = SMaterialTimber;
// Density and weight are labelled in MN here, whereas the other three tables label gamma in KN.
// Values are copied without conversion, so the unit is a mere label for what the record holds.
// "Art" is the one value made by a function, and the IntConstant of "NAD" has it written as an
// integer instead of a double.
constexpr PropertyRow<T> kTimberRows[] = {
    {"Elastizit\xE4tsmodul parallel", "E0", "F/L2", kMNm2, &T::E0},
    {"Elastizit\xE4tsmodul senkrecht", "E90", "F/L2", kMNm2, &T::E90},
    {"Schubmodul", "G", "F/L2", kMNm2, &T::G},
    {"Rohdichte", "rho", "F/L3", kMNm3, &T::rho},
    {"Wichte", "gamma", "F/L3", kMNm3, &T::gamma},
    {"Zul. Biegung", "fmk", "F/L2", kMNm2, &T::fmk},
    {"Zul. Zug parallel", "ft0k", "F/L2", kMNm2, &T::ft0k},
    {"Zul. Zug senkrecht", "ft90k", "F/L2", kMNm2, &T::ft90k},
    {"Zul. Druck parallel", "fc0k", "F/L2", kMNm2, &T::fc0k},
    {"Zul. Druck senkrecht", "fc90k", "F/L2", kMNm2, &T::fc90k},
    {"Zul. Schub infolge Querkraft und Torsion", "fvk", "F/L2", kMNm2, &T::fvk},
    {"Holzart", "Art", "", "", &TimberKindText},
    {"Nationales Anwendungsdokument", "NAD", "", "", PropertyRow<T>::IntConstant{0}},
    {"Teilsicherheitsbeiwert Grundkombinationen", "gamma_mg", "", "", &T::gamma_mg},
    {"Teilsicherheitsbeiwert Unfall-Last", "gamma_ma", "", "", &T::gamma_ma},
};

template <class Rec>
void WriteProperties(ZQDOM_HELEM object, std::span<const PropertyRow<Rec>> rows, const Rec& record) {
  if (!object) return;
  // The old rows go first, so writing an object twice does not double them.
  DeleteChildren(object, "Eigenschaft");
  using Row = PropertyRow<Rec>;
  for (const Row& row : rows) {
    ZQDOM_HELEM e = ZQDOM_AddChildElement(object, "Eigenschaft");
    ZQDOM_SetString(e, "Name", row.name);
    ZQDOM_SetString(e, "Kurzname", row.short_name);
    ZQDOM_SetString(e, "Dimension", row.dimension);
    ZQDOM_SetString(e, "Einheit", row.unit);
    // The type held by the variant picks the setter at compile time. Field pointers are read from
    // the record, constants are written as they stand, and the last branch takes whatever is left
    // as a function of the record. A new alternative in Value needs its own branch before that
    // one.
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, double Rec::*>) {
            SetDouble(e, "Wert01", record.*v);
          } else if constexpr (std::is_same_v<V, int32_t Rec::*>) {
            ZQDOM_SetInt(e, "Wert01", record.*v);
          } else if constexpr (std::is_same_v<V, double>) {
            SetDouble(e, "Wert01", v);
          } else if constexpr (std::is_same_v<V, typename Row::IntConstant>) {
            ZQDOM_SetInt(e, "Wert01", v.value);
          } else {
            ZQDOM_SetString(e, "Wert01", v(record));
          }
        },
        row.value);
    // Rows without a formula get no "Formel" attribute at all, not an empty one.
    if (row.formula) ZQDOM_SetString(e, "Formel", row.formula);
  }
}

}  // namespace

// Whole names are compared, case included: "GL24h" is replaced, while "GL24H" or "GL24h " stays as
// it is.
void NormalizeGradeName(std::u16string& name) {
  for (const GradeNameRow& row : kGradeNames) {
    for (const char16_t* from : row.from) {
      // The null test must come first, since comparing a string with a null pointer is undefined.
      if (from && name == from) {
        name = row.to;
        return;
      }
    }
  }
}

std::string RecordName(const char (&name)[64]) { return std::string(FieldText(name)); }

// The 8-bit name is widened for the lookup, because the table is in UTF-16, and narrowed again for
// the record.
std::string NormalizeRecordName(char (&name)[64]) {
  std::u16string wide = platform::Cp1252ToUtf16(RecordName(name));
  NormalizeGradeName(wide);
  const std::string normalized = platform::Utf16ToCp1252(wide);
  CopyText(name, normalized.c_str());
  // Reading the field back returns what the record now holds, not what was meant to go into it.
  return RecordName(name);
}

// Walks down one name at a time. "input\mate\beton\objekt" passes the loop three times, and the
// last line handles "objekt"; "input\mate\" ends inside the loop at "mate".
ZQDOM_HELEM FindOrAddPath(ZQDOM_HELEM root, std::string_view path) {
  ZQDOM_HELEM current = root;
  for (size_t cut; (cut = path.find('\\')) != std::string_view::npos;) {
    // The piece is copied into a string because a view into the path has no terminator of its own.
    current = ChildOrAdd(current, std::string(path.substr(0, cut)).c_str());
    path.remove_prefix(cut + 1);
    if (path.empty()) return current;
  }
  return ChildOrAdd(current, std::string(path).c_str());
}

// The spans point at constants that live as long as the program, so callers may keep them.
std::span<const PropertyRow<SMaterialConcrete>> ConcretePropertyTable() { return kConcreteRows; }
std::span<const PropertyRow<SMaterialReinforcement>> ReinforcementPropertyTable() { return kReinforcementRows; }
std::span<const PropertyRow<SMaterialSteel>> SteelPropertyTable() { return kSteelRows; }
std::span<const PropertyRow<SMaterialTimber>> TimberPropertyTable() { return kTimberRows; }

// A null record leaves the object's existing rows untouched, since the deletion happens inside
// WriteProperties. WriteMaterialObject has set the labels and the name by then and still returns
// true.
void WriteConcreteProperties(ZQDOM_HELEM object, const SMaterialConcrete* c) {
  if (c) WriteProperties(object, ConcretePropertyTable(), *c);
}
// The table is passed as a span because the template cannot deduce the record type from a plain
// array.
void WriteReinforcementProperties(ZQDOM_HELEM object, const SMaterialReinforcement* r) {
  if (r) WriteProperties(object, ReinforcementPropertyTable(), *r);
}
void WriteSteelProperties(ZQDOM_HELEM object, const SMaterialSteel* s) {
  if (s) WriteProperties(object, SteelPropertyTable(), *s);
}
void WriteTimberProperties(ZQDOM_HELEM object, const SMaterialTimber* t) {
  if (t) WriteProperties(object, TimberPropertyTable(), *t);
}

}  // namespace ZQ_TEKTRA_Interface
