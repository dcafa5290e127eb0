// The text form of the registry file (registry_file.h): its lines parsed
// into sections and values, and values formatted back into lines.  Edits
// change the lines themselves, so that a rewrite keeps what it does not
// touch (comments, order, spelling, line ends) as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "registry_file.h"

namespace platform::registry_internal {

inline constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
// The comment that marks a subtree loaded from a hive file, right after the
// section header of its key.
constexpr std::string_view kHiveMarker = "; hive file: ";

// One value line (or lines joined by a trailing '\') of the file.
struct Entry {
  std::u16string name;
  RegistryValue value;
  size_t first_line = 0;
  size_t last_line = 0;
};

struct Section {
  std::u16string key;      // folded, without trailing '\'
  std::u16string spelled;  // as the header spells it, without trailing '\'
  size_t header_line = 0;
  size_t last_line = 0;  // its header, hive marker or last value line
  std::string hive;      // the hive file it was loaded from; empty when none
  size_t hive_line = std::string::npos;
  std::vector<Entry> entries;
};

struct ParsedFile {
  std::vector<std::string> lines;
  std::vector<Section> sections;
};

// A key path without trailing '\'; folded too, as sections compare.
std::u16string_view Unslashed(std::u16string_view key);
std::u16string NormalisedKey(std::u16string_view key);
// Folded keys: strictly below `root`; `root` or below it.
bool IsBelow(const std::u16string& key, const std::u16string& root);
bool IsInTree(const std::u16string& key, const std::u16string& root);
// A key exists while it or a key below it has a section.
bool KeyIsKnown(const ParsedFile& file, const std::u16string& key);
bool IsBlank(std::string_view line);

// Lines and sections of a file's text; none when it does not parse.
std::optional<ParsedFile> Parse(std::string text);

std::string FormatValueLine(std::u16string_view name, const RegistryValue& v);
std::string SectionHeader(std::u16string_view spelled);
// The lines as a file in the form of `like` (byte-order mark, line ends).
std::string Compose(const std::vector<std::string>& lines, std::string_view like);

}  // namespace platform::registry_internal
