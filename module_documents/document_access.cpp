/*
 * Gives the document writers their common ground: it reads which module a document belongs to,
 * finds, adds and deletes elements, and checks numbers on their way in. A writer usually starts
 * with ReadModuleIdentity and uses Matches to choose its layout. Numbers pass through
 * RequireFinite before the library sees them. The text helpers at the end convert between
 * encodings and build refusal messages.
 */
#include "document_access.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "module_code.h"
#include "paths.h"
#include "text1252.h"
#include "throw.h"

namespace ZQ_TEKTRA_Interface {

// A pattern without a slash is compared with the family alone, so a '*' has no special meaning
// there. "ZARP/B*" loses its star and matches "ZARP/B3" by prefix.
bool ModuleIdentity::Matches(std::string_view pattern) const {
  if (pattern.find('/') == std::string_view::npos) return family == pattern;
  const std::string slashed = Slashed();
  if (!pattern.empty() && pattern.back() == '*') {
    pattern.remove_suffix(1);
    return std::string_view(slashed).starts_with(pattern);
  }
  return slashed == pattern;
}

namespace {

// The null test comes first, so a bad number for a missing element raises nothing.
void RequireFinite(ZQDOM_HELEM e, const char* attribute, double value) {
  if (e == nullptr || std::isfinite(value)) return;
  throw NonFiniteNumber(std::string(ZQDOM_GetElementName(e)) + "." + attribute, value);
}

}  // namespace

void SetDouble(ZQDOM_HELEM e, const char* attribute, double value) {
  RequireFinite(e, attribute, value);
  ZQDOM_SetDouble(e, attribute, value);
}

void SetDoubleBlock(ZQDOM_HELEM e, const char* attribute, std::span<const double> values) {
  // The whole block is checked before it is written, so one bad value leaves the attribute
  // unchanged.
  for (double v : values) RequireFinite(e, attribute, v);
  ZQDOM_SetBinData(e, attribute, static_cast<int>(values.size_bytes()), values.data(), 1);
}

std::optional<ModuleIdentity> ReadModuleIdentity(ZQDOM_HDOC doc) {
  ZQDOM_HELEM root = ZQDOM_GetRootElement(doc);
  if (!root) return std::nullopt;
  ModuleIdentity id;
  id.root = root;
  id.family = ZQDOM_GetString(root, "progname");
  id.variant = ZQDOM_GetString(root, "modulename");
  return id;
}

ModuleIdentity ModuleOfCode(std::string_view code) {
  const auto [family, variant] = SplitModuleCode(code);
  ModuleIdentity id;
  id.family = family;
  id.variant = variant;
  return id;
}

std::string JoinedModuleId(ZQDOM_HDOC doc) {
  const auto id = ReadModuleIdentity(doc);
  return id ? id->Joined() : std::string();
}

ZQDOM_HELEM ChildOrAdd(ZQDOM_HELEM parent, const char* name) {
  ZQDOM_HELEM c = ZQDOM_FindFirstChild(parent, name);
  return c ? c : ZQDOM_AddChildElement(parent, name);
}

ZQDOM_HELEM ChildPath(ZQDOM_HELEM parent, std::initializer_list<const char*> names) {
  ZQDOM_HELEM e = parent;
  for (const char* n : names) e = ZQDOM_FindFirstChild(e, n);
  return e;
}

void DeleteChildren(ZQDOM_HELEM parent, const char* name) {
  DeleteChildrenIf(parent, name, [](ZQDOM_HELEM) { return true; });
}

std::string NumberedName(std::string_view base, int number) {
  // Large enough for any int: the longest text, "_-2147483648", has 12 characters.
  char digits[16];
  std::snprintf(digits, sizeof digits, "_%i", number);
  return std::string(base) + digits;
}

void DeleteNumberedChildren(ZQDOM_HELEM parent, std::string_view base) {
  auto numbered = [base](std::string_view name) {
    // The length test demands at least one digit and keeps the index within the name. For base
    // "field", "field_12" matches, but "field_", "field_1a" and "fields_1" do not.
    if (name.size() <= base.size() + 1 || !name.starts_with(base) || name[base.size()] != '_') {
      return false;
    }
    const std::string_view digits = name.substr(base.size() + 1);
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  DeleteChildrenIf(parent, nullptr, [&](ZQDOM_HELEM c) { return numbered(ZQDOM_GetElementName(c)); });
}

void RefuseRecord(const char* table, int row, const std::string& what) {
  // Appended piece by piece: "[" + std::to_string(...) draws a false
  // -Wrestrict from GCC 12.
  std::string text = table;
  ((text += '[') += std::to_string(row)) += ']';
  text += what;
  text += " in FinshInputFromAD";
  Throw(3, platform::Cp1252ToUtf16(text).c_str());
}

std::string Metres(double v) {
  char text[32];
  // %g keeps six significant digits and drops trailing zeros.
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

std::string ToStdString(std::u16string_view text) { return platform::Utf16ToCp1252(text); }

std::string FileSystemPath(std::string_view windows_path) {
  const auto native = platform::MapPath(platform::Cp1252ToUtf8(windows_path));
  return native ? platform::Utf8ToCp1252(*native) : std::string();
}

}  // namespace ZQ_TEKTRA_Interface
