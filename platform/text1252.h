// Windows-1252 text, the 8-bit text every library takes and returns, and its
// conversion to UTF-16 and UTF-8 at the edges (file names, message boxes,
// wide exception texts).
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The code point of one Windows-1252 byte.  The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of
// the same value, as the platform's own conversion does, so that every byte
// survives a round trip.
char16_t Cp1252ToUnicode(unsigned char byte);

// The Windows-1252 byte of a code point; false when the code page has none.
bool UnicodeToCp1252(char32_t code_point, unsigned char& byte);

// Characters without a Windows-1252 byte (and malformed input) become '?'.
// `lossless`, when given, tells whether every character was kept.
std::u16string Cp1252ToUtf16(std::string_view text);
std::string Utf16ToCp1252(std::u16string_view text, bool* lossless = nullptr);
std::string Cp1252ToUtf8(std::string_view text);
std::string Utf8ToCp1252(std::string_view text, bool* lossless = nullptr);

// Between the two Unicode forms; unpaired surrogates and malformed bytes
// become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);

// Lower and upper case of Windows-1252 letters, including the accented ones
// (ä <-> Ä, š <-> Š, ÿ <-> Ÿ); ß and the other bytes stay.
char ToLower1252(char c);
char ToUpper1252(char c);
std::string ToLower1252(std::string_view text);
std::string ToUpper1252(std::string_view text);

}  // namespace platform
