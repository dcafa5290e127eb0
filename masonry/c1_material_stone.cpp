#include "c1_material_stone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include "murvex_design.h"
#include "murvex_error.h"

namespace {

struct StrengthClass {
  const char* name;
  double fst;  // N/mm², for the calculated tensile strength
};

constexpr std::array<StrengthClass, 12> kClasses = {{
    {"2", 2.5}, {"4", 5.0}, {"6", 7.5}, {"8", 10.0}, {"10", 12.5}, {"12", 15.0},
    {"16", 20.0}, {"20", 25.0}, {"28", 35.0}, {"36", 45.0}, {"48", 60.0}, {"60", 75.0}}};

struct MortarGroup {
  const char* name;
  double fvk0;  // N/mm²
};

constexpr std::array<MortarGroup, 7> kMortars = {{{"NM II", 0.08},
                                                  {"NM IIa", 0.18},
                                                  {"NM III", 0.22},
                                                  {"NM IIIa", 0.26},
                                                  {"LM 21", 0.18},
                                                  {"LM 36", 0.18},
                                                  {"D\xFCnnbettm\xF6rtel", 0.22}}};

// fk (N/mm²) per column, one value per class of the groups using the table.
struct FkTable {
  int classes;
  int columns;
  double cells[4][11];  // [column][class position]
};

constexpr std::array<FkTable, 12> kFk = {{
    // 0: groups 0 to 5, NM II, NM IIa, NM III, NM IIIa, classes "4" to "60"
    {11, 4,
     {{2.1, 2.7, 3.1, 3.5, 3.9, 4.6, 5.3, 5.3, 5.3, 5.3, 5.3},
      {2.4, 3.1, 3.9, 4.5, 5.0, 5.9, 6.7, 6.7, 6.7, 6.7, 6.7},
      {2.9, 3.7, 4.4, 5.0, 5.6, 6.6, 7.5, 9.2, 10.2, 12.2, 14.2},
      {3.3, 4.2, 4.9, 5.6, 6.3, 7.4, 8.4, 10.3, 11.9, 14.1, 16.0}}},
    // 1: groups 6 to 8, classes "4" to "20"
    {7, 4,
     {{1.7, 2.2, 2.5, 2.8, 3.1, 3.1, 3.1},
      {2.0, 2.5, 3.2, 3.6, 4.0, 4.0, 4.0},
      {2.3, 2.9, 3.5, 4.0, 4.5, 4.5, 4.5},
      {2.6, 3.3, 4.0, 4.5, 5.0, 5.1, 5.0}}},
    // 2: groups 9 to 11, classes "4" to "60"; 0.0 where the combination has no value
    {11, 4,
     {{2.8, 3.6, 4.2, 4.8, 5.4, 6.4, 7.2, 8.8, 10.2, 10.2, 10.2},
      {0.0, 4.0, 4.7, 5.2, 6.0, 7.1, 8.1, 9.9, 11.4, 11.4, 11.4},
      {0.0, 0.0, 0.0, 6.0, 6.7, 8.0, 9.1, 11.0, 12.7, 15.1, 15.1},
      {0.0, 0.0, 0.0, 0.0, 7.5, 8.9, 10.1, 12.4, 14.2, 16.9, 16.8}}},
    // 3: groups 12 to 16, columns KS XL, KS XL-N and KS XL-E, KS P, KS L-P
    {11, 4,
     {{2.9, 4.0, 5.0, 6.0, 9.4, 11.2, 12.9, 16.0, 16.0, 16.0, 16.0},
      {2.9, 4.0, 5.0, 6.0, 7.0, 8.8, 10.5, 13.8, 13.8, 13.8, 13.8},
      {2.9, 4.0, 5.0, 6.0, 7.0, 8.8, 10.5, 13.8, 16.8, 16.8, 16.8},
      {2.9, 3.7, 4.4, 5.0, 5.6, 6.6, 7.6, 7.6, 7.6, 7.6, 7.6}}},
    // 4: groups 17, 18, LM 21, LM 36, classes "2" to "28"
    {9, 2,
     {{1.2, 1.6, 2.2, 2.5, 2.8, 3.0, 3.0, 3.0, 3.0},
      {1.3, 2.2, 2.9, 3.3, 3.3, 3.3, 3.3, 3.3, 3.3}}},
    // 5: group 19, NM II, NM IIa, NM III, classes "2" to "12"
    {6, 3, {{1.4, 2.2, 2.9, 2.9, 2.9, 2.9}, {1.5, 2.4, 3.1, 3.7, 4.3, 4.8}, {1.7, 2.6, 3.3, 4.0, 4.6, 5.1}}},
    // 6: group 20, classes "2" to "20"
    {8, 3,
     {{1.5, 2.5, 3.4, 3.4, 3.4, 3.4, 3.4, 3.4},
      {1.6, 2.7, 3.7, 4.5, 5.4, 6.1, 6.1, 6.1},
      {1.8, 3.0, 4.0, 5.0, 5.9, 6.7, 8.3, 9.8}}},
    // 7: group 21, classes "4" to "20"
    {7, 3,
     {{2.8, 3.6, 3.6, 3.6, 3.6, 3.6, 3.6},
      {2.9, 4.0, 4.7, 5.4, 6.0, 6.0, 6.0},
      {2.9, 4.0, 5.0, 6.0, 6.7, 8.0, 9.1}}},
    // 8: group 22, classes "2" to "12"
    {6, 3, {{1.4, 2.1, 2.7, 2.7, 2.7, 2.7}, {1.6, 2.4, 3.1, 3.9, 4.5, 5.0}, {1.8, 2.9, 3.7, 4.4, 5.0, 5.6}}},
    // 9: groups 23, 24, LM 21 and LM 36 alike, classes "2" to "8"
    {4, 1, {{1.4, 2.3, 3.0, 3.6}}},
    // 10: group 25, classes "2" to "8"
    {4, 1, {{1.8, 3.0, 4.1, 5.1}}},
    // 11: group 26, freely defined: the caller gives its own values
    {11, 1, {{}}},
}};

struct GroupRow {
  const char* name;
  int iGrpFk, SteinArt;
  std::initializer_list<int> mortars;
  int iKlasseMin, iKlasseMax, Type;
  double Wichte, Rohdichte;
};

// SteinArt, the rule of the calculated tensile strength of the units, follows
// the kind of unit of DIN EN 1996-1-1/NA: 0 hollow blocks (0.020 fst), 1
// perforated units and units with grip holes (0.026 fst), 2 solid units
// (0.032 fst).  No row takes more than its kind allows (the kind is noted
// where the name does not make it plain); the clay units with hole patterns
// A, B and W keep their lower rule.  Rule 3 belongs to autoclaved aerated
// concrete and the freely defined group.
const GroupRow kGroups[] = {
    {"Hochlochziegel HLzA", 0, 0, {0, 1, 2, 3}, 1, 11, 1, 12.0, 1.2},
    {"Hochlochziegel HLzB", 0, 0, {0, 1, 2, 3}, 1, 11, 1, 12.0, 1.2},
    {"Hochlochziegel HLzB-T1", 0, 0, {0, 1, 2, 3}, 1, 11, 1, 12.0, 1.2},
    {"Mauertafelziegel T1", 0, 1, {0, 1, 2, 3}, 1, 11, 1, 12.0, 1.2},  // perforated
    {"Kalksandstein-Lochstein mit Normalmauerm\xF6rtel", 0, 1, {0, 1, 2, 3}, 1, 11, 2, 16.0, 1.6},
    {"Hohlblockstein mit Normalmauerm\xF6rtel", 0, 0, {0, 1, 2, 3}, 1, 11, 0, 18.0, 1.8},  // hollow
    {"Hochlochziegel HLzW", 1, 0, {0, 1, 2, 3}, 1, 7, 1, 12.0, 1.2},
    {"Mauertafelziegel T2, T3, T4", 1, 1, {0, 1, 2, 3}, 1, 7, 1, 12.0, 1.2},  // perforated
    {"Leichlanglochziegel LLZ mit Normalmauerm\xF6rtel", 1, 1, {0, 1, 2, 3}, 1, 7, 1, 12.0, 1.2},
    {"Vollziegel mit Normalm\xF6rtel", 2, 2, {0, 1, 2, 3}, 1, 11, 1, 12.0, 0.75},
    {"Kalksandstein-Vollstein mit Normalm\xF6rtel", 2, 2, {0, 1, 2, 3}, 1, 11, 2, 16.0, 1.4},
    {"Kalksandstein-Blockstein mit Normalm\xF6rtel", 2, 2, {0, 1, 2, 3}, 1, 11, 2, 18.0, 1.8},
    {"Kalksandstein Planelemente KS XL", 3, 2, {6}, 1, 11, 2, 18.0, 1.8},
    {"Kalksandstein Planelemente KS XL-N", 3, 2, {6}, 1, 11, 2, 18.0, 1.8},
    {"Kalksandstein Planelemente KS XL-E", 3, 2, {6}, 1, 11, 2, 18.0, 1.8},
    {"Kalksandstein Plansteine KS P", 3, 2, {6}, 1, 11, 2, 18.0, 1.8},
    {"Kalksandstein Plansteine KS L-P", 3, 1, {6}, 1, 11, 2, 18.0, 1.8},  // perforated (L)
    // Lightweight mortar is laid with perforated units as a rule, and these
    // groups do not tell solid ones apart: perforated.
    {"Mauerziegel mit Leichtmauerm\xF6rtel", 4, 1, {4, 5}, 0, 8, 1, 18.0, 1.8},
    {"Kalkandstein mit Leichtmauerm\xF6rtel", 4, 1, {4, 5}, 0, 8, 2, 18.0, 1.8},
    {"Leichtbetonsteine Hbl, Hbn", 5, 0, {0, 1, 2, 3}, 0, 5, 3, 9.0, 0.7},       // hollow
    {"Leichtbetonsteine V, Vbl", 6, 2, {0, 1, 2, 3}, 0, 7, 3, 9.0, 0.7},         // solid
    {"Leichtbetonsteine Vn, Vbn, Vm, Vmb", 7, 2, {0, 1, 2, 3}, 1, 7, 3, 14.0, 1.4},  // solid
    {"Leichtbetonvollbl\xF6" "cke mit Schlitzen mit Normalmauerm\xF6rtel", 8, 2, {0, 1, 2, 3}, 0, 5, 3, 9.0,
     0.7},
    {"Vollsteine aus Leichtbeton mit Leichtmauerm\xF6rtel", 9, 2, {4, 5}, 0, 3, 3, 9.0, 0.7},
    {"Lochsteine aus Leichtbeton mit Leichtmauerm\xF6rtel", 9, 1, {4, 5}, 0, 3, 3, 9.0, 0.7},
    {"Porenbeton mit D\xFCnnbettm\xF6rtel", 10, 3, {6}, 0, 3, 4, 9.0, 0.8},
    {"Frei Definierte Werte", 11, 3, {0, 1, 2, 3, 4, 5, 6}, 1, 11, 4, 11.0, 0.8},
};

// Calculated tensile strength of the units from the class value.
double Fbtcal(int steinArt, double fst) {
  switch (steinArt) {
    case 0: return 0.02 * fst;
    case 1: return 0.026 * fst;
    case 2: return 0.032 * fst;
    default: return 0.0656 * fst / (std::sqrt(fst / 25.0) + 0.7);
  }
}

bool Contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

C1MaterialStone g_materialStone;

}  // namespace

C1MaterialStone::MateGroups::MateGroups(std::string_view name, int iGrpFk, int SteinArt, int iKlasseMin,
                                        int iKlasseMax, std::initializer_list<int> mortars, int Type,
                                        double Wichte, double Rohdichte)
    : name(name),
      iGrpFk(iGrpFk),
      SteinArt(SteinArt),
      iKlasseMin(iKlasseMin),
      iKlasseMax(iKlasseMax),
      Type(Type),
      Wichte(Wichte),
      Rohdichte(Rohdichte) {
  std::fill(std::begin(MrtGruppen), std::end(MrtGruppen), -1);
  std::copy_n(mortars.begin(), std::min<std::size_t>(mortars.size(), kMortarSlots), MrtGruppen);
}

void C1MaterialStone::MateGroups::Init() { *this = MateGroups("", 0, 0, 0, 11, {}, 0, 0.0, 0.0); }

int C1MaterialStone::MateGroups::MortarCount() const {
  return int(std::count_if(std::begin(MrtGruppen), std::end(MrtGruppen), [](int m) { return m != -1; }));
}

C1MaterialStone::C1MaterialStone() { InitMaterialGroups(); }

C1MaterialStone& C1MaterialStone::Instance() { return g_materialStone; }

int C1MaterialStone::GetGrpsNo() const {
  const std::shared_lock lock(mutex_);
  return GroupCount();
}

void C1MaterialStone::InitMaterialGroups() {
  norm_ = "EC";
  annex_ = 1;
  ClearError();

  groups_.clear();
  for (const GroupRow& g : kGroups)
    groups_.emplace_back(g.name, g.iGrpFk, g.SteinArt, g.iKlasseMin, g.iKlasseMax, g.mortars, g.Type, g.Wichte,
                         g.Rohdichte);
  classNames_.clear();
  for (const StrengthClass& c : kClasses) classNames_.emplace_back(c.name);
  mortarNames_.clear();
  for (const MortarGroup& m : kMortars) mortarNames_.emplace_back(m.name);

  OpenTrace();
  trace_.Print("Materialgruppen\n");
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    const MateGroups& g = groups_[i];
    trace_.Print(
        "%2d, %-40.40s: iGrpFk=%2d, SteinArt=%d,  MrtGruppen(%2d, %2d, %2d, %2d, %2d, %2d), "
        "Steinklassen-index(%d, %d)\n",
        int(i), g.name.c_str(), g.iGrpFk, g.SteinArt, g.MrtGruppen[0], g.MrtGruppen[1], g.MrtGruppen[2],
        g.MrtGruppen[3], g.MrtGruppen[4], g.MrtGruppen[5], g.iKlasseMin, g.iKlasseMax);
  }
  trace_.Print("\n");
}

void C1MaterialStone::OpenTrace() {
  if (traceOpened_) return;
  trace_.Open("NUL");
  traceOpened_ = true;
}

void C1MaterialStone::SetError(int code, std::string_view method) {
  Murvex::MaterialLastError().Set(code, method);
  throw Murvex::Murvex_ErrNo(code);
}

void C1MaterialStone::ClearError() { Murvex::MaterialLastError().Clear(); }

int C1MaterialStone::Start(std::string_view norm, int annex) {
  const std::unique_lock lock(mutex_);
  InitMaterialGroups();
  ClearError();
  norm_ = Murvex::NormCode(norm);
  if (norm_ != "EC") SetError(Murvex::IllegalNorm, "ctor");
  annex_ = annex;
  return 1;
}

void C1MaterialStone::GetLastError(char* text) { Murvex::MaterialLastError().TakeText(text); }

int C1MaterialStone::GetGrp(int grp, char* name, int* nMortar, int* nClass, char* const mortarNames[kMortarSlots],
                            char* const classNames[]) const {
  if (nMortar) *nMortar = 0;
  if (nClass) *nClass = 0;
  Murvex::CopyToHost("", name);
  const std::shared_lock lock(mutex_);
  if (grp < 0 || grp >= GroupCount()) return 0;

  const MateGroups& g = groups_[grp];
  Murvex::CopyToHost(g.name, name);
  int mortars = 0;
  for (int slot = 0; slot < kMortarSlots; ++slot) {
    const int m = g.MrtGruppen[slot];
    if (mortarNames) Murvex::CopyToHost(m != -1 ? std::string_view(mortarNames_[m]) : "", mortarNames[slot]);
    if (m != -1) ++mortars;
  }
  int classes = 0;
  for (int k = g.iKlasseMin; k <= g.iKlasseMax; ++k, ++classes)
    if (classNames) Murvex::CopyToHost(classNames_[k], classNames[classes]);
  if (nMortar) *nMortar = mortars;
  if (nClass) *nClass = classes;
  return 1;
}

int C1MaterialStone::FkColumn(const MateGroups& group, int slot) const {
  int column = slot;
  switch (group.iGrpFk) {
    case 3:
      // The KS plan units read their column from the unit name; a later
      // match replaces an earlier one ("KS XL-N" also contains "KS XL").
      if (Contains(group.name, "KS XL")) column = 0;
      if (Contains(group.name, "KS XL-N")) column = 1;
      if (Contains(group.name, "KS XL-E")) column = 1;
      if (Contains(group.name, "KS P")) column = 2;
      if (Contains(group.name, "KS L-P")) column = 3;
      break;
    case 5: case 6: case 7: case 8:
      if (column == 3) column = 2;  // NM IIIa reads the NM III column
      break;
    case 9:
      if (column == 1) column = 0;  // one column for LM 21 and LM 36
      break;
  }
  return column;
}

int C1MaterialStone::GetMaterialValues(int grp, int klasse, int slot, int /*spare*/, double* out) {
  const std::shared_lock lock(mutex_);
  if (!out || grp < 0 || grp >= GroupCount() || klasse < 0 || klasse > 11 || slot < 0 || slot > 6) return 0;
  const MateGroups& g = groups_[grp];
  // A class or mortar slot the group does not have has no fk cell.
  if (klasse >= g.ClassCount() || slot >= g.MortarCount()) return 0;

  const FkTable& table = kFk[g.iGrpFk];
  const int column = FkColumn(g, slot);
  const double fk = (g.iGrpFk == 11 || column >= table.columns) ? 0.0 : table.cells[column][klasse];
  const int classIndex = klasse + g.iKlasseMin;
  const int mortar = g.MrtGruppen[slot];
  const double fvk0 = kMortars[mortar].fvk0;
  const double fbtcal = Fbtcal(g.SteinArt, kClasses[classIndex].fst);

  const double values[kMaterialValues] = {
      double(classIndex), double(mortar), fk, fvk0, fbtcal, g.Wichte, 0.48, 1.5, 950.0 * fk, 8.0e-6,
      double(g.iGrpFk), double(g.Type), g.Rohdichte * 1000.0};
  std::copy(std::begin(values), std::end(values), out);
  trace_.Print("indexGrp=%d, iKlasse=%d, iMrtGrp=%d, fk=%6.3lf, fvk0=%6.3lf, fbtcal=%6.3lf, iGrpFke=%2d,  Type=%d\n",
               grp, classIndex, mortar, fk, fvk0, fbtcal, g.iGrpFk, g.Type);
  return 1;
}
