#include "registry_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "case_fold.h"
#include "text1252.h"
#include "whole_file.h"

namespace platform {
namespace {

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";

// One value line (or lines joined by a trailing '\') of the file.
struct Entry {
  std::u16string name;
  RegistryValue value;
  size_t first_line = 0;
  size_t last_line = 0;
};

struct Section {
  std::u16string key;  // folded, without trailing '\'
  size_t last_line = 0;  // its header or its last value line
  std::vector<Entry> entries;
};

struct ParsedFile {
  std::vector<std::string> lines;
  std::vector<Section> sections;
};

std::u16string NormalisedKey(std::u16string_view key) {
  while (!key.empty() && key.back() == u'\\') key.remove_suffix(1);
  return FoldCase(key);
}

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
    if (line.empty() || line.front() == ';') continue;
    const bool was_first = std::exchange(first, false);
    if (line == kHeader) {
      if (!was_first) return std::nullopt;
      continue;
    }
    if (line.front() == '[') {
      if (line.back() != ']' || line.size() < 3 || line[1] == '-') return std::nullopt;
      file.sections.push_back({NormalisedKey(Utf8ToUtf16(line.substr(1, line.size() - 2))), i, {}});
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

std::optional<std::string> ReadFile(const std::string& path) {
  std::string text;
  if (!ReadWholeFile(path, text)) return std::nullopt;
  return text;
}

bool KeyIsKnown(const ParsedFile& file, const std::u16string& key) {
  for (const Section& s : file.sections) {
    if (s.key == key || (s.key.size() > key.size() && s.key.starts_with(key) && s.key[key.size()] == u'\\'))
      return true;
  }
  return false;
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

std::optional<std::vector<NamedRegistryValue>> ReadRegistryKey(std::u16string_view key) {
  const std::string path = RegistryFilePath();
  if (path.empty()) return std::nullopt;
  std::optional<std::string> text = ReadFile(path);
  if (!text) return std::nullopt;
  std::optional<ParsedFile> file = Parse(std::move(*text));
  const std::u16string wanted = NormalisedKey(key);
  if (!file || !KeyIsKnown(*file, wanted)) return std::nullopt;
  std::vector<NamedRegistryValue> values;
  for (const Section& s : file->sections) {
    if (s.key != wanted) continue;
    for (const Entry& e : s.entries) {
      const std::u16string folded = FoldCase(e.name);
      auto same = [&](const NamedRegistryValue& v) { return FoldCase(v.name) == folded; };
      auto it = std::find_if(values.begin(), values.end(), same);
      if (it == values.end()) {
        values.push_back({e.name, e.value});
      } else {
        it->value = e.value;
      }
    }
  }
  return values;
}

bool WriteRegistryValue(std::u16string_view key, std::u16string_view name, const RegistryValue& value) {
  // A registry file that is a link is rewritten where the link points.
  std::string path = RegistryFilePath();
  if (path.empty()) return false;
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    path = real;
    std::free(real);
  }
  FolderLock lock(Folder(path));
  if (!lock.held()) return false;
  std::optional<std::string> text = ReadFile(path);
  if (!text) return false;
  std::optional<ParsedFile> file = Parse(*text);
  const std::u16string wanted = NormalisedKey(key);
  if (!file || !KeyIsKnown(*file, wanted)) return false;

  // The setting that reads win: the value's last line; else the end of the
  // key's last section; else a new section at the end for a key that exists
  // only through the keys below it.
  const std::u16string folded = FoldCase(name);
  const Entry* last_entry = nullptr;
  const Section* last_section = nullptr;
  for (const Section& s : file->sections) {
    if (s.key != wanted) continue;
    last_section = &s;
    for (const Entry& e : s.entries) {
      if (FoldCase(e.name) == folded) last_entry = &e;
    }
  }
  std::vector<std::string>& lines = file->lines;
  const std::u16string& spelled = last_entry ? last_entry->name : std::u16string(name);
  const std::string line = FormatValueLine(spelled, value);
  if (last_entry) {
    lines.erase(lines.begin() + last_entry->first_line + 1, lines.begin() + last_entry->last_line + 1);
    lines[last_entry->first_line] = line;
  } else if (last_section) {
    lines.insert(lines.begin() + last_section->last_line + 1, line);
  } else {
    if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
    std::string section = "[";
    section += Utf16ToUtf8(key);
    section += ']';
    lines.push_back(std::move(section));
    lines.push_back(line);
  }
  const bool crlf = text->find("\r\n") != std::string::npos;
  std::string out;
  if (text->starts_with("\xEF\xBB\xBF")) out = "\xEF\xBB\xBF";
  for (const std::string& l : lines) out += l + (crlf ? "\r\n" : "\n");
  return WriteFileAtomically(path, out);
}

}  // namespace platform
