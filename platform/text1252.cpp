/*
 * Converts text between Windows-1252, UTF-16 and UTF-8, and changes the case of Windows-1252
 * letters. Conversions go through single code points: a decoder takes one from the input and moves
 * the index on, then an encoder appends it to the result. Bad input never stops a conversion; it
 * turns into U+FFFD, which becomes '?' on the way to Windows-1252. The only shared state is two
 * constant tables, so calls need no order.
 */
#include "text1252.h"

#include <array>

namespace platform {
namespace {

// 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The code point of every byte.
constexpr std::array<char16_t, 256> kCodePage = [] {
  std::array<char16_t, 256> t{};
  for (unsigned b = 0; b < 256; ++b)
    t[b] = b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : static_cast<char16_t>(b);
  return t;
}();

// Does not check `cp`: the decoders and the code page table yield no surrogate and nothing above
// 0x10FFFF. Example: 0x20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at text[i]; advances i.  Malformed, overlong and
// surrogate sequences give U+FFFD after one byte.
char32_t NextUtf8(std::string_view text, size_t& i) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int len = 0;
  char32_t cp = 0;
  // The smallest code point that needs `len` bytes. C0 80 would decode to 0, below 0x80, and is
  // refused as overlong.
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) { len = 2; cp = b0 & 0x1F; min = 0x80; }
  else if ((b0 & 0xF0) == 0xE0) { len = 3; cp = b0 & 0x0F; min = 0x800; }
  else if ((b0 & 0xF8) == 0xF0) { len = 4; cp = b0 & 0x07; min = 0x10000; }
  // `len` stays 0 for a stray continuation byte and for 0xF8 and above. The size test also keeps
  // the loop below from reading past the end of a cut-off sequence.
  if (len == 0 || i + len > text.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) {
      // Skips the lead byte only, so the byte that broke the sequence is decoded afresh: E2 41 42
      // gives U+FFFD, 'A', 'B'.
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += len;
  return cp;
}

// Decodes one UTF-16 unit or surrogate pair at text[i]; advances i.  An
// unpaired surrogate gives U+FFFD.
char32_t NextUtf16(std::u16string_view text, size_t& i) {
  const char32_t u = text[i++];
  if (u < 0xD800 || u > 0xDFFF) return u;
  // The second unit is consumed only when it completes the pair; otherwise the next call decodes
  // it by itself. Example: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
  if (u <= 0xDBFF && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF) {
    return 0x10000 + ((u - 0xD800) << 10) + (text[i++] - 0xDC00);
  }
  return 0xFFFD;
}

// Only ever clears `lossless`, so one flag can gather the result of a whole loop. A '?' already in
// the text is an ordinary character and leaves it set.
char ToByte(char32_t cp, bool& lossless) {
  unsigned char b = 0;
  if (UnicodeToCp1252(cp, b)) return static_cast<char>(b);
  lossless = false;
  return '?';
}

}  // namespace

char16_t Cp1252ToUnicode(unsigned char byte) { return kCodePage[byte]; }

// On false `byte` is left as it was.
bool UnicodeToCp1252(char32_t cp, unsigned char& byte) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
    byte = static_cast<unsigned char>(cp);
    return true;
  }
  // The index gives the byte: 0x0160 is entry 10, hence 0x8A.
  for (unsigned i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == cp) {
      byte = static_cast<unsigned char>(0x80 + i);
      return true;
    }
  }
  // The undefined bytes are in the table as themselves; any other C1
  // control has no byte.
  return false;
}

std::u16string Cp1252ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char c : text) out += Cp1252ToUnicode(static_cast<unsigned char>(c));
  return out;
}

std::string Utf16ToCp1252(std::u16string_view text, bool* lossless) {
  std::string out;
  out.reserve(text.size());
  bool ok = true;
  // No increment here: the decoder advances `i` by at least one unit. A surrogate pair gives a
  // single '?'.
  for (size_t i = 0; i < text.size();) out += ToByte(NextUtf16(text, i), ok);
  if (lossless) *lossless = ok;
  return out;
}

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (char c : text) AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp1252(std::string_view text, bool* lossless) {
  std::string out;
  out.reserve(text.size());
  bool ok = true;
  for (size_t i = 0; i < text.size();) out += ToByte(NextUtf8(text, i), ok);
  if (lossless) *lossless = ok;
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) AppendUtf8(out, NextUtf16(text, i));
  return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  // Enough for any input: no sequence yields more units than it has bytes, four bytes giving two.
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const char32_t cp = NextUtf8(text, i);
    if (cp >= 0x10000) {
      // The reverse of NextUtf16: 0x1F600 less 0x10000 is 0xF600, which splits into D83D and DE00.
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

char ToLower1252(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
  // 0xD7 is the multiplication sign; adding 32 would turn it into the division sign, 0xF7.
  if ((b >= 0xC0 && b <= 0xDE && b != 0xD7)) return static_cast<char>(b + 32);
  if (b == 0x8A || b == 0x8C || b == 0x8E) return static_cast<char>(b + 16);
  // This pair lies 96 apart, so neither offset above fits.
  if (b == 0x9F) return static_cast<char>(0xFF);
  return c;
}

char ToUpper1252(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
  // Starts at 0xE0 and so leaves out ß (0xDF), which has no capital in the code page.
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 32);
  if (b == 0x9A || b == 0x9C || b == 0x9E) return static_cast<char>(b - 16);
  if (b == 0xFF) return static_cast<char>(0x9F);
  return c;
}

std::string ToLower1252(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToLower1252(c);
  return out;
}

std::string ToUpper1252(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToUpper1252(c);
  return out;
}

}  // namespace platform
