// What every module-document writer shares: the module a document is for,
// element walks, list replacement, the numbers it writes, bounded reading of
// the records' fixed text fields (text_field.h) and the 8-bit text
// conversion.
//
// A missing element is a null handle; the document library lets it pass
// through lookups, additions and sets harmlessly, so a writer need test only
// the elements the module requires.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ZQDOMU.h"
#include "text_field.h"

namespace ZQ_TEKTRA_Interface {

// The module a document is written for, from its root's "progname" (family,
// "VELK") and "modulename" (variant, "S2").  Comparisons are exact bytes.
struct ModuleIdentity {
  ZQDOM_HELEM root = nullptr;
  std::string family;
  std::string variant;

  std::string Slashed() const { return family + "/" + variant; }  // "VELK/S2"
  std::string Joined() const { return family + variant; }         // "VELKS2"
  // The "input" element every module reads its input from; null when the
  // document has none.
  ZQDOM_HELEM Input() const { return ZQDOM_FindFirstChild(root, "input"); }
  // The first letter of the variant, 0 for an empty variant.
  char Letter() const { return variant.empty() ? '\0' : variant[0]; }

  // One pattern: a family ("KELM"), a slashed id ("VELK/B1") or a slashed-id
  // prefix ending in '*' ("ZARP/B*").
  bool Matches(std::string_view pattern) const;
  bool MatchesAny(std::initializer_list<std::string_view> patterns) const {
    return MatchesAnyOf(patterns);
  }
  // Any non-empty pattern of a range of patterns.
  template <class Range>
  bool MatchesAnyOf(const Range& patterns) const {
    for (std::string_view p : patterns) {
      if (!p.empty() && Matches(p)) return true;
    }
    return false;
  }
};

// Null document or no root: nothing.
std::optional<ModuleIdentity> ReadModuleIdentity(ZQDOM_HDOC doc);
// The module a selected module code names ("ZQ-VELK/S2": VELK, S2), before
// its template is open; no root.
ModuleIdentity ModuleOfCode(std::string_view code);

// The joined id ("VELKS2") of the document's module; empty for a null
// document or one without root.
std::string JoinedModuleId(ZQDOM_HDOC doc);

// The child of that name, added when the parent has none.
ZQDOM_HELEM ChildOrAdd(ZQDOM_HELEM parent, const char* name);
// root\a\b... by first children; null when one is missing.
ZQDOM_HELEM ChildPath(ZQDOM_HELEM parent, std::initializer_list<const char*> names);

// Calls f(child) for each child of that name in document order; f may
// delete the child it is given.
template <class F>
void ForEachChild(ZQDOM_HELEM parent, const char* name, F&& f) {
  ZQDOM_HELEM c = ZQDOM_FindFirstChild(parent, name);
  while (c) {
    ZQDOM_HELEM next = ZQDOM_FindNextChild(c, name);
    f(c);
    c = next;
  }
}

// Deletes each child of that name (of any name for a null name) for which
// doomed(child) holds.
template <class Pred>
void DeleteChildrenIf(ZQDOM_HELEM parent, const char* name, Pred&& doomed) {
  if (name) {
    ForEachChild(parent, name, [&](ZQDOM_HELEM c) {
      if (doomed(c)) ZQDOM_DeleteElement(c);
    });
    return;
  }
  ZQDOM_HELEM c = ZQDOM_GetFirstChild(parent);
  while (c) {
    ZQDOM_HELEM next = ZQDOM_GetNextChild(c);
    if (doomed(c)) ZQDOM_DeleteElement(c);
    c = next;
  }
}

// Deletes every child of that name (every child for a null name).
void DeleteChildren(ZQDOM_HELEM parent, const char* name = nullptr);
// "field_%i"
std::string NumberedName(std::string_view base, int number);
// Deletes every child named base + "_" + decimal digits, whatever gaps the
// numbering has, so that no stale entry survives a list replacement.
void DeleteNumberedChildren(ZQDOM_HELEM parent, std::string_view base);

// Every number a writer puts into a document goes through these, never
// through ZQDOM_SetDouble or ZQDOM_SetBinData directly: a number that is not
// finite (the writer's arithmetic overflowed on large input) would have the
// module calculate on it, so it is refused with NonFiniteNumber (code 2,
// "<element>.<attribute> = -inf ...") and nothing is set.  A null element
// takes nothing and refuses nothing.
void SetDouble(ZQDOM_HELEM e, const char* attribute, double value);
// The values as one binary block of doubles.
void SetDoubleBlock(ZQDOM_HELEM e, const char* attribute, std::span<const double> values);

// What input finishing refuses before it writes: code 3 "<table>[<row>]<what>
// in FinshInputFromAD" ("loads[4].iField = 0 names no span ..."); `what`
// follows the row's name and is Windows-1252.
[[noreturn]] void RefuseRecord(const char* table, int row, const std::string& what);
// A position or length as the refusals give it in m: "9.999", "15".
std::string Metres(double v);

// Wide text to 8-bit Windows-1252 text (characters without a byte: '?').
std::string ToStdString(std::u16string_view text);

// The file-system path of a Windows path ("C:\Projekte\a.jqz") as 8-bit
// text: a drive path lands below $ZQ_DRIVE_ROOT.  Empty when the path has no
// place here.  The document and cross-section libraries map the paths they
// are given themselves.
std::string FileSystemPath(std::string_view windows_path);

}  // namespace ZQ_TEKTRA_Interface
