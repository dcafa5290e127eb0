/*
 * Changes the registry file by editing its lines in memory. Every public operation here checks its
 * key path, then hands EditRegistryFile a callback that finds its target through the parsed
 * sections and alters the lines; the error number it returns decides whether anything is written.
 * The sections hold line numbers of the text as parsed, so a callback has to finish its look-ups
 * before it moves lines. Key and value names are compared in folded form, while new lines carry
 * the caller's spelling or the one already in the file.
 */
#include "registry_edit.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <utility>

#include "case_fold.h"
#include "whole_file.h"

namespace platform {
namespace registry_internal {
namespace {

// The folder's lock: the file itself is replaced by each write, so its own
// lock would not hold across one.
class FolderLock {
 public:
  // flock belongs to this open descriptor, so it also keeps threads of one process apart, and
  // closing the descriptor releases it. An edit that started another edit in the same folder would
  // wait for itself.
  explicit FolderLock(const std::string& folder) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool held() const { return fd_ >= 0; }

 private:
  int fd_;
};

// Removes the sections that `pick` chooses, each with the blank line before
// it; answers where the first one stood (the end when none).
template <class Pick>
size_t RemoveSections(ParsedFile& file, Pick&& pick) {
  // Lines are marked first and dropped in one pass, since erasing at once would shift the numbers
  // of the sections still to come.
  std::vector<bool> drop(file.lines.size(), false);
  for (const Section& s : file.sections) {
    if (!pick(s)) continue;
    std::fill(drop.begin() + s.header_line, drop.begin() + s.last_line + 1, true);
    if (s.header_line > 0 && IsBlank(file.lines[s.header_line - 1])) drop[s.header_line - 1] = true;
  }
  std::vector<std::string> kept;
  size_t first = std::string::npos;
  for (size_t i = 0; i < file.lines.size(); ++i) {
    if (!drop[i]) {
      kept.push_back(std::move(file.lines[i]));
    } else if (first == std::string::npos) {
      first = kept.size();
    }
  }
  file.lines = std::move(kept);
  file.sections.clear();  // their line numbers are gone
  return first == std::string::npos ? file.lines.size() : first;
}

}  // namespace

std::string Folder(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The registry file's path, a link resolved: a rewrite replaces the target.
std::string ResolvedRegistryPath() {
  std::string path = RegistryFilePath();
  if (path.empty()) return path;
  // realpath fails for a file that does not exist yet; the path then stays as given, so that the
  // file can be created there.
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    path = real;
    std::free(real);
  }
  return path;
}

bool IsMissing(const std::string& path) {
  struct stat st;
  // lstat looks at a link itself, so a link to nothing is not missing: Load answers 5 for it, and
  // create_missing does not write over the link.
  return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

// 0, or 2 when the file is missing, 5 when it cannot be read, 1009 when it
// does not parse.
uint32_t Load(const std::string& path, LoadedFile& out) {
  if (!ReadWholeFile(path, out.text)) return IsMissing(path) ? kErrorFileNotFound : kErrorAccessDenied;
  std::optional<ParsedFile> parsed = Parse(out.text);
  if (!parsed) return kErrorBadDatabase;
  out.parsed = std::move(*parsed);
  return kErrorSuccess;
}

uint32_t EditRegistryFile(const std::function<uint32_t(ParsedFile&)>& edit, bool create_missing) {
  const std::string path = ResolvedRegistryPath();
  if (path.empty()) return kErrorFileNotFound;
  // The lock comes before the read: a file read earlier could miss another writer's change, and
  // the rewrite would undo it.
  FolderLock lock(Folder(path));
  if (!lock.held()) return kErrorPathNotFound;
  LoadedFile file;
  uint32_t error = Load(path, file);
  if (error == kErrorFileNotFound && create_missing) {
    file.text.clear();
    file.parsed.lines = {std::string(kHeader)};
    error = kErrorSuccess;
  }
  if (error != kErrorSuccess) return error;
  error = edit(file.parsed);
  if (error != kErrorSuccess) return error;
  const std::string out = Compose(file.parsed.lines, file.text);
  if (out == file.text) return kErrorSuccess;
  return WriteFileAtomically(path, out) ? kErrorSuccess : kErrorCantWrite;
}

void InsertBlock(std::vector<std::string>& lines, size_t pos, std::vector<std::string> block) {
  // No blank line is added at the file's start or end, nor beside one that is already there: after
  // a last line of text, {"[K]"} goes in as "", "[K]".
  if (pos < lines.size() && !IsBlank(lines[pos])) block.emplace_back();
  if (pos > 0 && !IsBlank(lines[pos - 1])) block.insert(block.begin(), "");
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(pos), block.begin(), block.end());
}

size_t AppendSection(const ParsedFile& file, const Section& s, std::vector<std::string>& block) {
  if (!block.empty()) block.emplace_back();
  const size_t header = block.size();
  for (size_t i = s.header_line; i <= s.last_line; ++i)
    if (i != s.hive_line) block.push_back(file.lines[i]);
  return header;
}

size_t RemoveTree(ParsedFile& file, std::u16string_view key, bool keep_parent) {
  key = Unslashed(key);
  const std::u16string wanted = FoldCase(key);
  const size_t slash = key.rfind(u'\\');
  std::optional<std::u16string_view> parent;
  // For "HKEY_CURRENT_USER\a\b" the parent "HKEY_CURRENT_USER\a" qualifies; for
  // "HKEY_CURRENT_USER\a" it is a root, recognised by having no '\' left.
  if (keep_parent && slash != std::u16string_view::npos && key.substr(0, slash).find(u'\\') != std::u16string_view::npos)
    parent = key.substr(0, slash);
  if (parent) {
    const std::u16string folded_parent = FoldCase(*parent);
    // A section in the parent's tree but outside the removed one still holds the parent. This must
    // be settled before RemoveSections, which clears the sections.
    for (const Section& s : file.sections)
      if (IsInTree(s.key, folded_parent) && !IsInTree(s.key, wanted)) parent.reset();
  }
  const size_t pos = RemoveSections(file, [&](const Section& s) { return IsInTree(s.key, wanted); });
  if (parent) InsertBlock(file.lines, pos, {SectionHeader(*parent)});
  return pos;
}

}  // namespace registry_internal

using namespace registry_internal;

bool WriteRegistryValue(std::u16string_view key, std::u16string_view name, const RegistryValue& value) {
  if (!IsValidKeyPath(key) || !IsValidValueName(name)) return false;
  const std::u16string wanted = NormalisedKey(key);
  return EditRegistryFile([&](ParsedFile& file) {
    if (!KeyIsKnown(file, wanted)) return kErrorFileNotFound;
    // The setting that reads win: the value's last line; else the end of the
    // key's last section; else a new section at the end for a key that exists
    // only through the keys below it.
    const std::u16string folded = FoldCase(name);
    const Entry* last_entry = nullptr;
    const Section* last_section = nullptr;
    for (const Section& s : file.sections) {
      if (s.key != wanted) continue;
      last_section = &s;
      for (const Entry& e : s.entries) {
        if (FoldCase(e.name) == folded) last_entry = &e;
      }
    }
    std::vector<std::string>& lines = file.lines;
    const std::u16string& spelled = last_entry ? last_entry->name : std::u16string(name);
    const std::string line = FormatValueLine(spelled, value);
    if (last_entry) {
      lines.erase(lines.begin() + last_entry->first_line + 1, lines.begin() + last_entry->last_line + 1);
      lines[last_entry->first_line] = line;
    } else if (last_section) {
      lines.insert(lines.begin() + last_section->last_line + 1, line);
    } else {
      InsertBlock(lines, lines.size(), {SectionHeader(Unslashed(key)), line});
    }
    return kErrorSuccess;
  }) == kErrorSuccess;
}

uint32_t CreateRegistryKey(std::u16string_view key, bool* created) {
  if (!IsValidKeyPath(key)) return kErrorInvalidParameter;
  bool made = false;
  const uint32_t error = EditRegistryFile(
      [&](ParsedFile& file) {
        made = !KeyIsKnown(file, NormalisedKey(key));
        if (made) InsertBlock(file.lines, file.lines.size(), {SectionHeader(Unslashed(key))});
        return kErrorSuccess;
      },
      /*create_missing=*/true);
  // A key counts as created only once the file is written; after a failed rewrite the answer is
  // false.
  if (created) *created = made && error == kErrorSuccess;
  return error;
}

uint32_t DeleteRegistryKey(std::u16string_view key) {
  if (!IsValidKeyPath(key)) return kErrorInvalidParameter;
  const std::u16string wanted = NormalisedKey(key);
  return EditRegistryFile([&](ParsedFile& file) {
    if (!KeyIsKnown(file, wanted)) return kErrorFileNotFound;
    for (const Section& s : file.sections)
      if (IsBelow(s.key, wanted)) return kErrorAccessDenied;
    RemoveTree(file, key, /*keep_parent=*/true);
    return kErrorSuccess;
  });
}

uint32_t DeleteRegistryValue(std::u16string_view key, std::u16string_view name) {
  if (!IsValidKeyPath(key)) return kErrorInvalidParameter;
  const std::u16string wanted = NormalisedKey(key);
  const std::u16string folded = FoldCase(name);
  return EditRegistryFile([&](ParsedFile& file) {
    std::vector<std::pair<size_t, size_t>> spans;
    for (const Section& s : file.sections)
      if (s.key == wanted)
        for (const Entry& e : s.entries)
          if (FoldCase(e.name) == folded) spans.emplace_back(e.first_line, e.last_line);
    if (spans.empty()) return kErrorFileNotFound;
    for (auto it = spans.rbegin(); it != spans.rend(); ++it)
      file.lines.erase(file.lines.begin() + it->first, file.lines.begin() + it->second + 1);
    return kErrorSuccess;
  });
}

}  // namespace platform
