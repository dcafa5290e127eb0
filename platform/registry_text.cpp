/*
 * Parses registry text into sections of typed values and formats headers and values back into that
 * syntax. Parse goes line by line and hands each value line to the parsers of the name and of the
 * data; a line that fits no form rejects the whole text. Sections and entries keep the positions
 * of their lines in the parsed file's `lines`, which ties them to the text they came from.
 * FormatValueLine takes a readable form only where parsing it gives the same bytes and falls back
 * to hex bytes.
 */
#include "registry_text.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <utility>

#include "case_fold.h"
#include "text1252.h"

namespace platform {
namespace registry_internal {
namespace {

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
      // A backslash may only stand before another backslash or a quote. Before anything else, or
      // at the very end, it fails the text rather than being kept.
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
  // Nothing after the colon is a value of no bytes, while a comma with nothing behind it fails:
  // 01,02, leaves fewer than two characters for the next pass.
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
    // Eight digits are the most that 32 bits hold, so n cannot overflow. Fewer are accepted:
    // dword:1f gives the bytes 1f 00 00 00.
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
    // The digits start at position 4, so closing at 4 means none and at 12 means eight. hex(7):
    // closes at 5 and gives type 7.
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
  // Parse passes only lines that begin with a quote or @, so front() has a character to read. The
  // @ leaves the name empty, which FormatValueLine turns back into @.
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
  // Stops before the last two bytes, which must be the terminator. A zero unit earlier is below
  // 0x20 and fails, as does a line feed, which would split the line; surrogates fail even in
  // pairs.
  for (size_t i = 0; i + 2 < v.data.size(); i += 2) {
    const char16_t c = static_cast<char16_t>(v.data[i] | (v.data[i + 1] << 8));
    if (c < 0x20 || (c >= 0xD800 && c <= 0xDFFF)) return false;
    text += c;
  }
  return v.data[v.data.size() - 2] == 0 && v.data.back() == 0;
}

}  // namespace

std::u16string_view Unslashed(std::u16string_view key) {
  while (!key.empty() && key.back() == u'\\') key.remove_suffix(1);
  return key;
}

std::u16string NormalisedKey(std::u16string_view key) { return FoldCase(Unslashed(key)); }

bool IsBelow(const std::u16string& key, const std::u16string& root) {
  // The '\' after the root keeps a key ab from counting as below a.
  return key.size() > root.size() && key.starts_with(root) && key[root.size()] == u'\\';
}

bool IsInTree(const std::u16string& key, const std::u16string& root) { return key == root || IsBelow(key, root); }

std::optional<ParsedFile> Parse(std::string text) {
  // Left in place, the mark would become part of the first line, and that line would then fit no
  // form.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  ParsedFile file;
  file.lines = SplitLines(text);
  bool first = true;
  for (size_t i = 0; i < file.lines.size(); ++i) {
    std::string_view line = Trim(file.lines[i]);
    if (line.empty()) continue;
    if (line.front() == ';') {
      Section* s = file.sections.empty() ? nullptr : &file.sections.back();
      // The marker counts only directly under the header, before any value or blank line;
      // elsewhere it is an ordinary comment.
      if (s && s->last_line == s->header_line && s->header_line + 1 == i && line.starts_with(kHiveMarker)) {
        s->hive = line.substr(kHiveMarker.size());
        s->hive_line = s->last_line = i;
      }
      continue;
    }
    // The first line that is neither blank nor a comment uses up the one place where the header
    // may stand; the header can also be absent.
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
  // A key with no section of its own is known through one below it: a section a\b makes a known.
  return std::any_of(file.sections.begin(), file.sections.end(),
                     [&](const Section& s) { return IsInTree(s.key, key); });
}

std::string FormatValueLine(std::u16string_view name, const RegistryValue& v) {
  std::string line = name.empty() ? "@" : EscapeQuoted(name);
  line += '=';
  std::u16string text;
  if (FitsQuotedForm(v, text)) return line + EscapeQuoted(text);
  // Enough for the longest prefixes, dword: or hex(): with eight digits, which take 14 characters
  // and the closing zero.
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

bool IsBlank(std::string_view line) { return Trim(line).empty(); }

// The lines as a file in the form of `like` (byte-order mark, line ends).
std::string Compose(const std::vector<std::string>& lines, std::string_view like) {
  const bool crlf = like.find("\r\n") != std::string::npos;
  std::string out;
  if (like.starts_with("\xEF\xBB\xBF")) out = "\xEF\xBB\xBF";
  for (const std::string& l : lines) out += l + (crlf ? "\r\n" : "\n");
  return out;
}

std::string SectionHeader(std::u16string_view spelled) {
  std::string header = "[";
  header += Utf16ToUtf8(spelled);
  header += ']';
  return header;
}

}  // namespace registry_internal

// The low byte of each unit comes first and two zero bytes close the text, the layout
// FitsQuotedForm tests for: the text a gives 61 00 00 00.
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

}  // namespace platform
