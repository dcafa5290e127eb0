// Design-standard codes of the module document: each module family states
// its standard in its own attributes and numbers, so both tables below are
// data rows read top to bottom, the first matching row deciding.
#include <array>
#include <climits>
#include <cstring>
#include <string_view>

#include "document_access.h"
#include "writer_steps.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// The standard of SControlValues as the tables' columns.  EC-2 (the timber
// annex) and other EC annexes, and unknown codes, write nothing unless a row
// says otherwise.
enum Column { kDin, kEc0, kEc1, kEc2, kEcOther, kSia, kOther, kColumns };

Column ColumnOf(const SControlValues& v) {
  switch (v.Code) {
    case 0:
      return kDin;
    case 2:
      return kSia;
    case 1:
      return v.annex == 0 ? kEc0 : v.annex == 1 ? kEc1 : v.annex == 2 ? kEc2 : kEcOther;
    default:
      return kOther;
  }
}

constexpr int kNo = INT_MIN;  // nothing written in this column
using Ints = std::array<int, kColumns>;
using Texts = std::array<const char*, kColumns>;

// Where a row writes, below the root.
enum class Target { kNone, kInfo, kInput, kSystem, kSteu, kWindLast, kFieldSections };

struct CodeWrite {
  Target target = Target::kNone;
  const char* attr = nullptr;
  Ints value{};
};

// After the row: go on with the header block, or stop with 1.
enum class Then { kHeaderBlock, kReturn1 };
// A missing element: the writer stops with 0, or goes on to "then" without
// writing the row.
enum class Missing { kFail, kSkip };

struct CodeRow {
  std::array<std::string_view, 10> modules;
  std::array<CodeWrite, 3> writes;
  Texts steuNorm{};  // input\steu "norm" text, null: none
  Then then = Then::kHeaderBlock;
  Missing missingInput = Missing::kFail;
  Missing missingTarget = Missing::kFail;
  bool knownCodesOnly = false;  // a Code other than 0, 1, 2 stops with 0
};

//                                      DIN   EC-0  EC-1  EC-2  EC-x  SIA   other
constexpr Ints kAlways1 = {1, 1, 1, 1, 1, 1, 1};

const CodeRow kCodeRows[] = {
    {{"ZARP/B3"},
     {{{Target::kSystem, "iNorm", {0, 1, 10, kNo, kNo, 2, kNo}}}}},
    // "ZARP/B4" states no SIA text.
    {{"ZARP/B4"},
     {},
     {"DIN 1045-I", "EC2", "EC2 NA (DE)", nullptr, nullptr, nullptr, nullptr},
     Then::kHeaderBlock, Missing::kSkip, Missing::kFail},
    {{"VELK/B1", "VELK/B2", "VELK/B3", "VELK/B4", "ZARP/B1", "ZARP/B2", "ZARP/B5", "MOXT/B1",
      "MOXT/B2"},
     {},
     {"DIN 1045-I", "EC2", "EC2 NA (DE)", nullptr, nullptr, "SIA 262:2003", nullptr},
     Then::kHeaderBlock, Missing::kSkip, Missing::kFail},
    {{"ZARP/S1"},
     {},
     {"DIN 18800", "EC 3", "EC3 NA (DE)", nullptr, nullptr, "SIA 263:2003", nullptr}},
    {{"KELM", "MIRN"},
     {{{Target::kInfo, "Hubvane", kAlways1},
       {Target::kInput, "Norm", {1, 2, 2, 2, kNo, 3, kNo}},
       {Target::kInput, "NAD", {kNo, 0, 1, 3, kNo, kNo, kNo}}}},
     {}, Then::kReturn1},
    {{"GUSK", "WEDO", "VELK/B5"},
     {{{Target::kInfo, "norm", {1, 0, 30, kNo, kNo, 12, kNo}},
       {Target::kInfo, "lknorm", {0, 3, 3, kNo, kNo, 0, kNo}}}},
     {}, Then::kReturn1},
    {{"TORM"},
     {{{Target::kInfo, "norm", {7, 8, 31, kNo, kNo, kNo, kNo}},
       {Target::kInfo, "lknorm", {3, 3, 3, kNo, kNo, kNo, kNo}}}},
     {}, Then::kReturn1},
    {{"PRAV"},
     {{{Target::kSystem, "Norm", {1, 2, 11, kNo, kNo, 3, kNo}}}},
     {}, Then::kReturn1},
    {{"SOLK", "RIVO"},
     {{{Target::kSystem, "Norm", {0, 1, 10, kNo, kNo, 2, kNo}}}},
     {}, Then::kReturn1},
    {{"DORV"},
     {{{Target::kSystem, "Norm", {0, 1, 10, kNo, kNo, 2, kNo}}}},
     {}, Then::kReturn1, Missing::kFail, Missing::kFail, true},
    {{"NUBE"},
     {{{Target::kInfo, "norm", {1, 4, 4, 4, 4, kNo, kNo}},
       {Target::kWindLast, "NormEC", {0, 1, 1, 1, 1, kNo, kNo}},
       {Target::kWindLast, "NormNAD", {0, 0, 1, kNo, kNo, kNo, kNo}}}},
     {}, Then::kReturn1},
    {{"VELK/S3", "VELK/S4"},
     {{{Target::kFieldSections, "iNorm", {7, 8, 31, kNo, kNo, 13, kNo}}}},
     {}, Then::kHeaderBlock, Missing::kSkip, Missing::kSkip},
};

// Header block, info "norm" and "lknorm" by the variant's first letter.
struct LetterRow {
  char letter;
  std::array<std::array<int, 2>, 4> codes;  // DIN, EC-0, EC-1, SIA
};
const LetterRow kLetterRows[] = {
    {'B', {{{1, 0}, {0, 3}, {30, 4}, {12, 2}}}},
    {'H', {{{4, 0}, {3, 3}, {32, 4}, {14, 2}}}},
    {'S', {{{7, 1}, {8, 3}, {31, 4}, {13, 2}}}},
    {'M', {{{10, 0}, {35, 3}, {36, 4}, {15, 2}}}},
};
// EC-1 "lknorm" of single modules, first match.
struct LkNormOverride {
  char letter;
  std::array<std::string_view, 2> modules;
  int lknorm;
};
const LkNormOverride kEc1LkNorm[] = {
    {'B', {"LUNK", "PIKO"}, 3},
    {'S', {"QUIN"}, 0},
    {'M', {"MOXT/M1", "MOXT/M2"}, 3},
    {'M', {"MOXT/M*"}, 0},
};

// The four standards of the letter table; -1 for the others.
int LetterColumn(Column c) {
  switch (c) {
    case kDin:
      return 0;
    case kEc0:
      return 1;
    case kEc1:
      return 2;
    case kSia:
      return 3;
    default:
      return -1;
  }
}

enum class RowResult { kFailed, kHeaderBlock, kReturn1 };

// The element a write goes to; null when missing.  `input_missing` tells
// which of the two missing-element policies applies.
ZQDOM_HELEM ResolveTarget(ZQDOM_HELEM root, Target t, bool& input_missing) {
  input_missing = false;
  if (t == Target::kInfo) return ZQDOM_FindFirstChild(root, "info");
  ZQDOM_HELEM input = ZQDOM_FindFirstChild(root, "input");
  if (!input) {
    input_missing = true;
    return nullptr;
  }
  switch (t) {
    case Target::kInput:
      return input;
    case Target::kSystem:
    case Target::kFieldSections:
      return ZQDOM_FindFirstChild(input, "system");
    case Target::kSteu:
      return ZQDOM_FindFirstChild(input, "steu");
    case Target::kWindLast:
      return ChildPath(input, {"wind", "last"});
    default:
      return nullptr;
  }
}

// Every numbered field's "section" from "field_0" up to the first missing
// number; a field without a section gets one.
void SetOnFieldSections(ZQDOM_HELEM system, const char* attr, int value) {
  for (int nr = 0;; ++nr) {
    ZQDOM_HELEM field = ZQDOM_FindFirstChild(system, NumberedName("field", nr).c_str());
    if (!field) return;
    ZQDOM_HELEM section = ChildOrAdd(field, "section");
    if (section) ZQDOM_SetInt(section, attr, value);
  }
}

RowResult WriteRow(const CodeRow& row, ZQDOM_HELEM root, Column col) {
  const RowResult then = row.then == Then::kReturn1 ? RowResult::kReturn1 : RowResult::kHeaderBlock;
  auto missing = [&](bool input_missing) {
    const Missing m = input_missing ? row.missingInput : row.missingTarget;
    return m == Missing::kFail ? RowResult::kFailed : then;
  };
  if (row.steuNorm[0]) {
    bool input_missing = false;
    ZQDOM_HELEM steu = ResolveTarget(root, Target::kSteu, input_missing);
    if (!steu) return missing(input_missing);
    if (row.steuNorm[col]) ZQDOM_SetString(steu, "norm", row.steuNorm[col]);
  }
  for (const CodeWrite& w : row.writes) {
    if (w.target == Target::kNone) continue;
    bool input_missing = false;
    ZQDOM_HELEM e = ResolveTarget(root, w.target, input_missing);
    if (!e) return missing(input_missing);
    if (w.value[col] == kNo) continue;
    if (w.target == Target::kFieldSections) {
      SetOnFieldSections(e, w.attr, w.value[col]);
    } else {
      ZQDOM_SetInt(e, w.attr, w.value[col]);
    }
  }
  if (row.knownCodesOnly && col == kOther) return RowResult::kFailed;
  return then;
}

// Header flags and the letter table; 0 for a variant letter the table lacks.
int WriteHeaderBlock(const ModuleIdentity& id, ZQDOM_HELEM info, const SControlValues& v,
                     Column col) {
  ZQDOM_SetInt(info, "Hubvane", 1);
  ZQDOM_SetInt(info, "laendercode", id.family == "FOSK" && v.annex != 1 ? 1 : 0);

  char letter = id.Letter();
  if (letter == 'G' || id.Slashed() == "ZARP/S4") letter = 'B';
  const LetterRow* row = nullptr;
  for (const LetterRow& r : kLetterRows) {
    if (r.letter == letter) row = &r;
  }
  if (!row) return 0;
  if (id.Slashed() == "JALK/G1") {
    ZQDOM_SetInt(info, "norm", 1);
    ZQDOM_SetInt(info, "lknorm", 0);
    return 1;
  }
  const int c = LetterColumn(col);
  if (c < 0) return 1;
  const int norm = row->codes[c][0];
  int lknorm = row->codes[c][1];
  if (col == kEc1) {
    for (const LkNormOverride& o : kEc1LkNorm) {
      if (o.letter == letter && id.MatchesAnyOf(o.modules)) {
        lknorm = o.lknorm;
        break;
      }
    }
  }
  ZQDOM_SetInt(info, "norm", norm);
  ZQDOM_SetInt(info, "lknorm", lknorm);
  if (letter == 'S') {
    ZQDOM_HELEM lu = ChildPath(id.root, {"input", "lastUeberlagerung"});
    if (lu) ZQDOM_SetInt(lu, "lknorm", lknorm);
  }
  return 1;
}

}  // namespace

int WriteControlValues(ZQDOM_HDOC doc, const SControlValues* values, bool empty) {
  const auto id = ReadModuleIdentity(doc);
  if (!id || !values) return 0;
  ZQDOM_HELEM info = ZQDOM_FindFirstChild(id->root, "info");
  if (!info) return 0;
  if (empty) {
    ZQDOM_SetInt(info, "bIsTemplate", 1);
    return 1;
  }
  ZQDOM_SetInt(info, "bIsTemplate", 0);
  if (id->Slashed() == "BAXT/G0") return 1;

  const Column col = ColumnOf(*values);
  for (const CodeRow& row : kCodeRows) {
    if (!id->MatchesAnyOf(row.modules)) continue;
    switch (WriteRow(row, id->root, col)) {
      case RowResult::kFailed:
        return 0;
      case RowResult::kReturn1:
        return 1;
      case RowResult::kHeaderBlock:
        return WriteHeaderBlock(*id, info, *values, col);
    }
  }
  return WriteHeaderBlock(*id, info, *values, col);
}

int WriteControlFlags(ZQ_Model& model) {
  ZQDOM_HELEM input = ChildPath(ZQDOM_GetRootElement(model.hDoc), {"input"});
  const std::string_view selected = FieldText(model.selectedModul);
  if (selected == "ZQ-VELK/S2" || selected == "ZQ-ZARP/S2") {
    ZQDOM_SetInt(ZQDOM_FindFirstChild(input, "ctrl"), "LKManuell", 1);
  } else if (selected == "ZQ-ZARP/B5") {
    ZQDOM_SetInt(ZQDOM_FindFirstChild(input, "ausg"), "protBrandSchutz", 0);
  }
  return 1;
}

int WriteEmptyStep(ZQ_Model&) { return 1; }

}  // namespace ZQ_TEKTRA_Interface
