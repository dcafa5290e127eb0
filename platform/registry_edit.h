// Changes of the registry file: each reads the file afresh under a lock of
// its folder, edits its lines and rewrites it atomically when they changed,
// so that writers in several processes lose nothing of each other's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "registry_text.h"

namespace platform::registry_internal {

// The folder of a native path ("." for a bare name).
std::string Folder(const std::string& path);
// The registry file's path, a link resolved: a rewrite replaces the target.
std::string ResolvedRegistryPath();
bool IsMissing(const std::string& path);

// A file read and parsed: its text (for the form of a rewrite) and lines.
struct LoadedFile {
  std::string text;
  ParsedFile parsed;
};

// 0, or 2 when the file is missing, 5 when it cannot be read, 1009 when it
// does not parse.
uint32_t Load(const std::string& path, LoadedFile& out);

// Runs `edit` (editing the lines; an error number, 0 to go on) on the
// registry file under its folder's lock and writes the lines it leaves when
// they differ.  A missing file starts as its header line with
// `create_missing`.
uint32_t EditRegistryFile(const std::function<uint32_t(ParsedFile&)>& edit, bool create_missing = false);

// Inserts a block of lines at `pos`, set apart from its neighbours by blank
// lines.
void InsertBlock(std::vector<std::string>& lines, size_t pos, std::vector<std::string> block);

// Appends a section's lines without a hive marker, after a blank line;
// answers where its header went.
size_t AppendSection(const ParsedFile& file, const Section& s, std::vector<std::string>& block);

// Removes the key and its subtree; answers where they stood.  With
// `keep_parent`, a parent that nothing else holds keeps a section of its own
// there (the roots need none).
size_t RemoveTree(ParsedFile& file, std::u16string_view key, bool keep_parent);

}  // namespace platform::registry_internal
