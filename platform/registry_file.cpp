#include "registry_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "case_fold.h"
#include "text1252.h"
#include "whole_file.h"

namespace platform {
namespace {

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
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

std::u16string_view Unslashed(std::u16string_view key) {
  while (!key.empty() && key.back() == u'\\') key.remove_suffix(1);
  return key;
}

std::u16string NormalisedKey(std::u16string_view key) { return FoldCase(Unslashed(key)); }

bool IsBelow(const std::u16string& key, const std::u16string& root) {
  return key.size() > root.size() && key.starts_with(root) && key[root.size()] == u'\\';
}

bool IsInTree(const std::u16string& key, const std::u16string& root) { return key == root || IsBelow(key, root); }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A quoted text at s[0]; advances past the closing quote.
std::optional<std::string> ParseQuoted(std::string_view& s) {
  if (s.empty() || s.front() != '"') return std::nullopt;
  std::string out;
  for (size_t i = 1; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') {
      s.remove_prefix(i + 1);
      return out;
    }
    if (c == '\\') {
      if (i + 1 >= s.size() || (s[i + 1] != '\\' && s[i + 1] != '"')) return std::nullopt;
      out += s[++i];
    } else {
      out += c;
    }
  }
  return std::nullopt;
}

std::optional<std::vector<uint8_t>> ParseHexBytes(std::string_view s) {
  std::vector<uint8_t> bytes;
  s = Trim(s);
  if (s.empty()) return bytes;
  while (true) {
    s = Trim(s);
    if (s.size() < 2) return std::nullopt;
    const int hi = HexDigit(s[0]);
    const int lo = HexDigit(s[1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
    s = Trim(s.substr(2));
    if (s.empty()) return bytes;
    if (s.front() != ',') return std::nullopt;
    s.remove_prefix(1);
  }
}

std::optional<RegistryValue> ParseData(std::string_view s) {
  RegistryValue v;
  if (!s.empty() && s.front() == '"') {
    std::optional<std::string> text = ParseQuoted(s);
    if (!text || !Trim(s).empty()) return std::nullopt;
    v.type = kRegSz;
    v.data = StringValueBytes(Utf8ToUtf16(*text));
    return v;
  }
  if (s.starts_with("dword:")) {
    s.remove_prefix(6);
    if (s.empty() || s.size() > 8) return std::nullopt;
    uint32_t n = 0;
    for (char c : s) {
      const int d = HexDigit(c);
      if (d < 0) return std::nullopt;
      n = n * 16 + static_cast<uint32_t>(d);
    }
    v.type = kRegDword;
    for (int k = 0; k < 4; ++k) v.data.push_back(static_cast<uint8_t>(n >> (8 * k)));
    return v;
  }
  if (s.starts_with("hex:")) {
    v.type = kRegBinary;
    s.remove_prefix(4);
  } else if (s.starts_with("hex(")) {
    const size_t close = s.find("):");
    if (close == std::string_view::npos || close == 4 || close > 12) return std::nullopt;
    uint32_t type = 0;
    for (char c : s.substr(4, close - 4)) {
      const int d = HexDigit(c);
      if (d < 0) return std::nullopt;
      type = type * 16 + static_cast<uint32_t>(d);
    }
    v.type = type;
    s.remove_prefix(close + 2);
  } else {
    return std::nullopt;
  }
  std::optional<std::vector<uint8_t>> bytes = ParseHexBytes(s);
  if (!bytes) return std::nullopt;
  v.data = std::move(*bytes);
  return v;
}

std::optional<Entry> ParseValueLine(std::string_view s) {
  Entry e;
  if (s.front() == '@') {
    s.remove_prefix(1);
  } else {
    std::optional<std::string> name = ParseQuoted(s);
    if (!name) return std::nullopt;
    e.name = Utf8ToUtf16(*name);
  }
  s = Trim(s);
  if (s.empty() || s.front() != '=') return std::nullopt;
  std::optional<RegistryValue> value = ParseData(Trim(s.substr(1)));
  if (!value) return std::nullopt;
  e.value = std::move(*value);
  return e;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<ParsedFile> Parse(std::string text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  ParsedFile file;
  file.lines = SplitLines(text);
  bool first = true;
  for (size_t i = 0; i < file.lines.size(); ++i) {
    std::string_view line = Trim(file.lines[i]);
    if (line.empty()) continue;
    if (line.front() == ';') {
      Section* s = file.sections.empty() ? nullptr : &file.sections.back();
      if (s && s->last_line == s->header_line && s->header_line + 1 == i && line.starts_with(kHiveMarker)) {
        s->hive = line.substr(kHiveMarker.size());
        s->hive_line = s->last_line = i;
      }
      continue;
    }
    const bool was_first = std::exchange(first, false);
    if (line == kHeader) {
      if (!was_first) return std::nullopt;
      continue;
    }
    if (line.front() == '[') {
      if (line.back() != ']' || line.size() < 3 || line[1] == '-') return std::nullopt;
      const std::u16string spelled(Unslashed(Utf8ToUtf16(line.substr(1, line.size() - 2))));
      file.sections.push_back({FoldCase(spelled), spelled, i, i, {}, std::string::npos, {}});
      continue;
    }
    if (line.front() != '"' && line.front() != '@') return std::nullopt;
    if (file.sections.empty()) return std::nullopt;
    const size_t first_line = i;
    std::string joined(line);
    while (!joined.empty() && joined.back() == '\\' && i + 1 < file.lines.size()) {
      joined.pop_back();
      joined += Trim(file.lines[++i]);
    }
    std::optional<Entry> entry = ParseValueLine(joined);
    if (!entry) return std::nullopt;
    entry->first_line = first_line;
    entry->last_line = i;
    file.sections.back().entries.push_back(std::move(*entry));
    file.sections.back().last_line = i;
  }
  return file;
}

bool KeyIsKnown(const ParsedFile& file, const std::u16string& key) {
  return std::any_of(file.sections.begin(), file.sections.end(),
                     [&](const Section& s) { return IsInTree(s.key, key); });
}

std::string EscapeQuoted(std::u16string_view text) {
  std::string out = "\"";
  for (char c : Utf16ToUtf8(text)) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out + '"';
}

// A string value that the quoted form gives back byte for byte.
bool FitsQuotedForm(const RegistryValue& v, std::u16string& text) {
  if (v.type != kRegSz || v.data.size() < 2 || v.data.size() % 2 != 0) return false;
  text.clear();
  for (size_t i = 0; i + 2 < v.data.size(); i += 2) {
    const char16_t c = static_cast<char16_t>(v.data[i] | (v.data[i + 1] << 8));
    if (c < 0x20 || (c >= 0xD800 && c <= 0xDFFF)) return false;
    text += c;
  }
  return v.data[v.data.size() - 2] == 0 && v.data.back() == 0;
}

std::string FormatValueLine(std::u16string_view name, const RegistryValue& v) {
  std::string line = name.empty() ? "@" : EscapeQuoted(name);
  line += '=';
  std::u16string text;
  if (FitsQuotedForm(v, text)) return line + EscapeQuoted(text);
  char buf[16];
  if (v.type == kRegDword && v.data.size() == 4) {
    const uint32_t n = v.data[0] | (v.data[1] << 8) | (v.data[2] << 16) | (uint32_t{v.data[3]} << 24);
    std::snprintf(buf, sizeof buf, "dword:%08x", n);
    return line + buf;
  }
  if (v.type == kRegBinary) {
    line += "hex:";
  } else {
    std::snprintf(buf, sizeof buf, "hex(%x):", v.type);
    line += buf;
  }
  for (size_t i = 0; i < v.data.size(); ++i) {
    std::snprintf(buf, sizeof buf, i == 0 ? "%02x" : ",%02x", v.data[i]);
    line += buf;
  }
  return line;
}

std::string Folder(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The folder's lock: the file itself is replaced by each write, so its own
// lock would not hold across one.
class FolderLock {
 public:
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

bool IsBlank(std::string_view line) { return Trim(line).empty(); }

// The registry file's path, a link resolved: a rewrite replaces the target.
std::string ResolvedRegistryPath() {
  std::string path = RegistryFilePath();
  if (path.empty()) return path;
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    path = real;
    std::free(real);
  }
  return path;
}

bool IsMissing(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

// A file read and parsed: its text (for the form of a rewrite) and lines.
struct LoadedFile {
  std::string text;
  ParsedFile parsed;
};

// 0, or 2 when the file is missing, 5 when it cannot be read, 1009 when it
// does not parse.
uint32_t Load(const std::string& path, LoadedFile& out) {
  if (!ReadWholeFile(path, out.text)) return IsMissing(path) ? kErrorFileNotFound : kErrorAccessDenied;
  std::optional<ParsedFile> parsed = Parse(out.text);
  if (!parsed) return kErrorBadDatabase;
  out.parsed = std::move(*parsed);
  return kErrorSuccess;
}

// The lines as a file in the form of `like` (byte-order mark, line ends).
std::string Compose(const std::vector<std::string>& lines, std::string_view like) {
  const bool crlf = like.find("\r\n") != std::string::npos;
  std::string out;
  if (like.starts_with("\xEF\xBB\xBF")) out = "\xEF\xBB\xBF";
  for (const std::string& l : lines) out += l + (crlf ? "\r\n" : "\n");
  return out;
}

// Runs `edit` (uint32_t(ParsedFile&), editing the lines) on the registry file
// under its folder's lock and writes the lines it leaves when they differ.
template <class Edit>
uint32_t EditRegistryFile(Edit&& edit, bool create_missing = false) {
  const std::string path = ResolvedRegistryPath();
  if (path.empty()) return kErrorFileNotFound;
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

// Inserts a block of lines at `pos`, set apart from its neighbours by blank
// lines.
void InsertBlock(std::vector<std::string>& lines, size_t pos, std::vector<std::string> block) {
  if (pos < lines.size() && !IsBlank(lines[pos])) block.emplace_back();
  if (pos > 0 && !IsBlank(lines[pos - 1])) block.insert(block.begin(), "");
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(pos), block.begin(), block.end());
}

// Removes the sections that `pick` chooses, each with the blank line before
// it; answers where the first one stood (the end when none).
template <class Pick>
size_t RemoveSections(ParsedFile& file, Pick&& pick) {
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

std::string SectionHeader(std::u16string_view spelled) {
  std::string header = "[";
  header += Utf16ToUtf8(spelled);
  header += ']';
  return header;
}

// Appends a section's lines without a hive marker, after a blank line;
// answers where its header went.
size_t AppendSection(const ParsedFile& file, const Section& s, std::vector<std::string>& block) {
  if (!block.empty()) block.emplace_back();
  const size_t header = block.size();
  for (size_t i = s.header_line; i <= s.last_line; ++i)
    if (i != s.hive_line) block.push_back(file.lines[i]);
  return header;
}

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

// Removes the key and its subtree; answers where they stood.  With
// `keep_parent`, a parent that nothing else holds keeps a section of its own
// there (the roots need none).
size_t RemoveTree(ParsedFile& file, std::u16string_view key, bool keep_parent) {
  key = Unslashed(key);
  const std::u16string wanted = FoldCase(key);
  const size_t slash = key.rfind(u'\\');
  std::optional<std::u16string_view> parent;
  if (keep_parent && slash != std::u16string_view::npos && key.substr(0, slash).find(u'\\') != std::u16string_view::npos)
    parent = key.substr(0, slash);
  if (parent) {
    const std::u16string folded_parent = FoldCase(*parent);
    for (const Section& s : file.sections)
      if (IsInTree(s.key, folded_parent) && !IsInTree(s.key, wanted)) parent.reset();
  }
  const size_t pos = RemoveSections(file, [&](const Section& s) { return IsInTree(s.key, wanted); });
  if (parent) InsertBlock(file.lines, pos, {SectionHeader(*parent)});
  return pos;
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

std::vector<uint8_t> StringValueBytes(std::u16string_view text) {
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() * 2 + 2);
  for (char16_t c : text) {
    bytes.push_back(static_cast<uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<uint8_t>(c >> 8));
  }
  bytes.push_back(0);
  bytes.push_back(0);
  return bytes;
}

std::string RegistryFilePath() {
  if (const char* file = std::getenv(kRegistryFileVariable); file && *file) return file;
  std::string config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    config = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    config = std::string(home) + "/.config";
  } else {
    return "";
  }
  return config + "/quarvel/registry.reg";
}

// Builds the keys of a parsed file: every section's key and every key above
// it, with their values (moved out of the file) and the names one level
// below.
class RegistryIndexBuilder {
 public:
  using Keys = std::unordered_map<std::u16string, RegistryKey>;

  static Keys Build(ParsedFile& file, int64_t last_write_ns) {
    Keys keys;
    std::unordered_map<std::u16string, std::unordered_set<std::u16string>> seen_subkeys;
    for (Section& s : file.sections) {
      for (size_t slash = s.key.find(u'\\'); slash != std::u16string::npos; slash = s.key.find(u'\\', slash + 1)) {
        const std::u16string parent = s.key.substr(0, slash);
        const size_t first = slash + 1;
        const size_t length = s.key.find(u'\\', first) - first;  // npos - first: to the end
        RegistryKey& above = keys[parent];
        if (seen_subkeys[parent].insert(s.key.substr(first, length)).second)
          above.subkeys.push_back(s.spelled.substr(first, length));
      }
      RegistryKey& own = keys[s.key];
      own.values.reserve(own.values.size() + s.entries.size());
      own.index_.reserve(own.index_.size() + s.entries.size());
      for (Entry& e : s.entries) {
        const auto [at, added] = own.index_.try_emplace(FoldCase(e.name), own.values.size());
        if (added) {
          own.values.push_back({std::move(e.name), std::move(e.value)});
        } else {
          own.values[at->second].value = std::move(e.value);
        }
      }
    }
    for (auto& [name, key] : keys) {
      key.last_write_ns = last_write_ns;
      for (const std::u16string& sub : key.subkeys)
        key.max_subkey_name = std::max(key.max_subkey_name, static_cast<uint32_t>(sub.size()));
      for (const NamedRegistryValue& v : key.values) {
        key.max_value_name = std::max(key.max_value_name, static_cast<uint32_t>(v.name.size()));
        key.max_value_bytes = std::max(key.max_value_bytes, static_cast<uint32_t>(v.value.data.size()));
      }
    }
    return keys;
  }
};

namespace {

// What tells one state of the file from another without reading it.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  int64_t modified_ns = 0;
  int64_t changed_ns = 0;
  bool operator==(const FileStamp&) const = default;
};

int64_t Nanoseconds(const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileStamp{st.st_dev, st.st_ino, st.st_size, Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)};
}

// The change time cannot be set back by a caller, so a file whose change
// time lies a settle time in the past changes its stamp with any later write.
bool HasSettled(const FileStamp& stamp) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return Nanoseconds(now) - stamp.changed_ns >=
         std::chrono::duration_cast<std::chrono::nanoseconds>(kRegistrySettleTime).count();
}

// A text of the registry file and its keys (none when it does not parse).
struct ParsedRegistry {
  std::string text;
  int64_t modified_ns = 0;
  std::optional<RegistryIndexBuilder::Keys> keys;
};

// The registry file as last read for a read.
struct ReadCache {
  std::mutex mutex;
  std::string path;
  FileStamp stamp;
  bool reusable = false;  // without reading the file again
  std::shared_ptr<const ParsedRegistry> parsed;
};

ReadCache& TheReadCache() {
  static ReadCache cache;
  return cache;
}

std::atomic<uint64_t> file_reads{0};

std::shared_ptr<const RegistryIndexBuilder::Keys> KeysOf(const std::shared_ptr<const ParsedRegistry>& parsed) {
  if (!parsed || !parsed->keys) return nullptr;
  return {parsed, &*parsed->keys};
}

// The keys of the registry file as it reads now; null when it is missing,
// cannot be read or does not parse.
std::shared_ptr<const RegistryIndexBuilder::Keys> CurrentKeys() {
  const std::string path = RegistryFilePath();
  if (path.empty()) return nullptr;
  const std::optional<FileStamp> before = StampOf(path);
  if (!before) return nullptr;
  ReadCache& cache = TheReadCache();
  std::shared_ptr<const ParsedRegistry> previous;
  {
    std::lock_guard lock(cache.mutex);
    if (cache.path == path) {
      if (cache.reusable && cache.stamp == *before) return KeysOf(cache.parsed);
      previous = cache.parsed;
    }
  }
  file_reads.fetch_add(1, std::memory_order_relaxed);
  std::string text;
  if (!ReadWholeFile(path, text)) return nullptr;
  const std::optional<FileStamp> after = StampOf(path);
  const int64_t modified_ns = after ? after->modified_ns : before->modified_ns;
  std::shared_ptr<const ParsedRegistry> parsed;
  if (previous && previous->modified_ns == modified_ns && previous->text == text) {
    parsed = previous;  // a file that has not settled yet, read again as it was
  } else {
    auto fresh = std::make_shared<ParsedRegistry>();
    if (std::optional<ParsedFile> file = Parse(text)) fresh->keys = RegistryIndexBuilder::Build(*file, modified_ns);
    fresh->text = std::move(text);
    fresh->modified_ns = modified_ns;
    parsed = std::move(fresh);
  }
  std::lock_guard lock(cache.mutex);
  cache.path = path;
  cache.stamp = *before;
  // Changed while it was read: the text may be of either state.
  cache.reusable = after == before && HasSettled(*before);
  cache.parsed = parsed;
  return KeysOf(parsed);
}

}  // namespace

const RegistryValue* RegistryKey::Find(std::u16string_view name) const {
  const auto at = index_.find(FoldCase(name));
  return at == index_.end() ? nullptr : &values[at->second].value;
}

std::shared_ptr<const RegistryKey> FindRegistryKey(std::u16string_view key) {
  const std::shared_ptr<const RegistryIndexBuilder::Keys> keys = CurrentKeys();
  if (!keys) return nullptr;
  const auto at = keys->find(NormalisedKey(key));
  if (at == keys->end()) return nullptr;
  return std::shared_ptr<const RegistryKey>(keys, &at->second);
}

std::optional<RegistryKey> ReadRegistryKeyWithSubkeys(std::u16string_view key) {
  const std::shared_ptr<const RegistryKey> found = FindRegistryKey(key);
  if (!found) return std::nullopt;
  return *found;
}

uint64_t RegistryFileReads() { return file_reads.load(std::memory_order_relaxed); }

std::optional<std::vector<NamedRegistryValue>> ReadRegistryKey(std::u16string_view key) {
  std::optional<RegistryKey> k = ReadRegistryKeyWithSubkeys(key);
  if (!k) return std::nullopt;
  return std::move(k->values);
}

bool IsValidValueName(std::u16string_view name) {
  return std::none_of(name.begin(), name.end(), [](char16_t c) { return c < 0x20 || c == 0x7F; });
}

bool IsValidKeyPath(std::u16string_view key) {
  key = Unslashed(key);
  if (key.empty() || !IsValidValueName(key)) return false;
  for (size_t i = 0; i + 1 < key.size(); ++i)
    if (key[i] == u'\\' && key[i + 1] == u'\\') return false;
  return key.front() != u'\\';
}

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

uint32_t ErrorNumberOf(int errno_value) {
  switch (errno_value) {
    case ENOENT:
    case ENOTDIR:
      return kErrorFileNotFound;
    case EACCES:
    case EPERM:
      return kErrorAccessDenied;
    case EMFILE:
    case ENFILE:
      return kErrorTooManyOpenFiles;
    case ENOMEM:
      return kErrorNotEnoughMemory;
    default:
      return kErrorNoSystemResources;
  }
}

RegistryChangeWatch::RegistryChangeWatch() {
  const std::string path = ResolvedRegistryPath();
  if (path.empty()) {
    error_ = kErrorFileNotFound;
    return;
  }
  path_ = path;
  name_ = path.substr(path.rfind('/') + 1);  // npos + 1: the whole path
  const int fd = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (fd < 0) {
    error_ = ErrorNumberOf(errno);
    return;
  }
  constexpr uint32_t kChanges = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_DELETE_SELF;
  if (::inotify_add_watch(fd, Folder(path).c_str(), kChanges) < 0) {
    error_ = ErrorNumberOf(errno);
    ::close(fd);
    return;
  }
  inotify_ = fd;
}

RegistryChangeWatch::~RegistryChangeWatch() {
  if (inotify_ >= 0) ::close(inotify_);
}

bool RegistryChangeWatch::Wait(int stop_fd) {
  if (inotify_ < 0) return false;
  for (;;) {
    pollfd fds[2] = {{inotify_, POLLIN, 0}, {stop_fd, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (fds[1].revents != 0) return false;
    if (TakeChanges()) return true;
  }
}

bool RegistryChangeWatch::TakeChanges() {
  if (inotify_ < 0) return false;
  alignas(inotify_event) char buffer[4096];
  bool changed = false;
  for (;;) {
    const ssize_t n = ::read(inotify_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return changed;
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
      // The folder itself going, or events lost, may hide the change; a
      // folder gone is watched no more.
      if ((e->mask & (IN_DELETE_SELF | IN_IGNORED)) != 0) lost_ = true;
      if ((e->mask & (IN_DELETE_SELF | IN_IGNORED | IN_Q_OVERFLOW)) != 0) changed = true;
      if (e->len > 0 && name_ == e->name) changed = true;
      at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
    }
  }
}

bool RegistryChangeWatch::IsCurrent() const { return valid() && !lost_ && ResolvedRegistryPath() == path_; }

}  // namespace platform
