// Subtrees saved to, restored from, loaded from and unloaded back to hive
// files (registry_file.h).
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "case_fold.h"
#include "registry_edit.h"
#include "whole_file.h"

namespace platform {
namespace {

using namespace registry_internal;

// The key's subtree as a hive file's sections: the key's own section first
// (an empty one when the file's first section of the tree is another).
std::vector<std::string> TreeBlock(const ParsedFile& file, std::u16string_view key) {
  const std::u16string wanted = NormalisedKey(key);
  std::vector<std::string> block;
  for (const Section& s : file.sections) {
    if (!IsInTree(s.key, wanted)) continue;
    if (block.empty() && s.key != wanted) block.push_back(SectionHeader(Unslashed(key)));
    AppendSection(file, s, block);
  }
  return block;
}

std::string HiveText(const std::vector<std::string>& block, std::string_view like) {
  std::vector<std::string> lines{std::string(kHeader), ""};
  lines.insert(lines.end(), block.begin(), block.end());
  return Compose(lines, like);
}

// A hive file: 2 missing, 5 unreadable, 1009 when it does not parse, holds no
// section or holds one outside its first section's tree.
uint32_t LoadHive(const std::string& path, LoadedFile& hive) {
  const uint32_t error = Load(path, hive);
  if (error != kErrorSuccess) return error;
  const std::vector<Section>& sections = hive.parsed.sections;
  if (sections.empty()) return kErrorBadDatabase;
  for (const Section& s : sections)
    if (!IsInTree(s.key, sections.front().key)) return kErrorBadDatabase;
  return kErrorSuccess;
}

// The hive's sections moved onto `key`; headers that already name it stay as
// they are spelled.
std::vector<std::string> RebasedBlock(const ParsedFile& hive, std::u16string_view key) {
  key = Unslashed(key);
  const bool same = FoldCase(key) == hive.sections.front().key;
  const size_t root_length = hive.sections.front().spelled.size();
  std::vector<std::string> block;
  for (const Section& s : hive.sections) {
    const size_t header = AppendSection(hive, s, block);
    if (!same) block[header] = SectionHeader(std::u16string(key) + s.spelled.substr(root_length));
  }
  return block;
}

// Writes a hive file; 3 when its folder is missing, 5 when it cannot be
// written.
uint32_t WriteHive(const std::string& path, const std::string& text) {
  struct stat st;
  if (::stat(Folder(path).c_str(), &st) != 0) return kErrorPathNotFound;
  return WriteFileAtomically(path, text) ? kErrorSuccess : kErrorAccessDenied;
}

// Replaces the key's subtree (the key included) by the hive's.
void ReplaceTree(ParsedFile& file, std::u16string_view key, const ParsedFile& hive) {
  InsertBlock(file.lines, RemoveTree(file, key, false), RebasedBlock(hive, key));
}

}  // namespace

uint32_t SaveRegistryTree(std::u16string_view key, const std::string& hive_path) {
  if (!IsValidKeyPath(key)) return kErrorInvalidParameter;
  const std::string path = ResolvedRegistryPath();
  LoadedFile file;
  if (const uint32_t error = Load(path, file); error != kErrorSuccess) return error;
  if (!KeyIsKnown(file.parsed, NormalisedKey(key))) return kErrorFileNotFound;
  if (!IsMissing(hive_path)) return kErrorAlreadyExists;
  return WriteHive(hive_path, HiveText(TreeBlock(file.parsed, key), file.text));
}

uint32_t RestoreRegistryTree(std::u16string_view key, const std::string& hive_path) {
  if (!IsValidKeyPath(key)) return kErrorInvalidParameter;
  LoadedFile hive;
  if (const uint32_t error = LoadHive(hive_path, hive); error != kErrorSuccess) return error;
  return EditRegistryFile([&](ParsedFile& file) {
    if (!KeyIsKnown(file, NormalisedKey(key))) return kErrorFileNotFound;
    ReplaceTree(file, key, hive.parsed);
    return kErrorSuccess;
  });
}

uint32_t LoadRegistryTree(std::u16string_view key, const std::string& hive_path) {
  if (!IsValidKeyPath(key) || hive_path.find_first_of("\r\n") != std::string::npos) return kErrorInvalidParameter;
  LoadedFile hive;
  if (const uint32_t error = LoadHive(hive_path, hive); error != kErrorSuccess) return error;
  std::error_code ec;
  const std::string absolute = std::filesystem::absolute(hive_path, ec).string();
  if (ec) return kErrorFileNotFound;
  return EditRegistryFile([&](ParsedFile& file) {
    if (KeyIsKnown(file, NormalisedKey(key))) return kErrorAlreadyExists;
    std::vector<std::string> block = RebasedBlock(hive.parsed, key);
    block.insert(block.begin() + 1, std::string(kHiveMarker) + absolute);
    InsertBlock(file.lines, file.lines.size(), std::move(block));
    return kErrorSuccess;
  });
}

uint32_t UnloadRegistryTree(std::u16string_view key) {
  if (!IsValidKeyPath(key)) return kErrorInvalidParameter;
  const std::u16string wanted = NormalisedKey(key);
  return EditRegistryFile([&](ParsedFile& file) {
    if (!KeyIsKnown(file, wanted)) return kErrorFileNotFound;
    const auto loaded = std::find_if(file.sections.begin(), file.sections.end(),
                                     [&](const Section& s) { return s.key == wanted && !s.hive.empty(); });
    if (loaded == file.sections.end()) return kErrorInvalidParameter;
    const std::string hive_path = loaded->hive;
    if (const uint32_t error = WriteHive(hive_path, HiveText(TreeBlock(file, key), "")); error != kErrorSuccess)
      return error;
    RemoveTree(file, key, /*keep_parent=*/true);
    return kErrorSuccess;
  });
}

uint32_t ReplaceRegistryTree(std::u16string_view key, const std::string& new_hive_path,
                             const std::string& old_hive_path) {
  if (!IsValidKeyPath(key)) return kErrorInvalidParameter;
  LoadedFile hive;
  if (const uint32_t error = LoadHive(new_hive_path, hive); error != kErrorSuccess) return error;
  bool saved = false;
  const uint32_t error = EditRegistryFile([&](ParsedFile& file) {
    if (!KeyIsKnown(file, NormalisedKey(key))) return kErrorFileNotFound;
    if (!IsMissing(old_hive_path)) return kErrorAlreadyExists;
    if (const uint32_t e = WriteHive(old_hive_path, HiveText(TreeBlock(file, key), "")); e != kErrorSuccess) return e;
    saved = true;
    ReplaceTree(file, key, hive.parsed);
    return kErrorSuccess;
  });
  // The old content stays where it was, so its copy goes.
  if (error != kErrorSuccess && saved) ::unlink(old_hive_path.c_str());
  return error;
}

}  // namespace platform
