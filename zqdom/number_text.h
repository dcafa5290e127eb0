// Numbers as the document file and the text readers hold them: shortest
// exact decimal text that reads back to the same bits.
#pragma once

#include <string>
#include <string_view>

namespace zqdom {

std::string FormatInt(int value);
// Whole text, optional '-', decimal digits, within int range.
bool ParseInt(std::string_view text, int& value);

// to_chars' shortest round-trip form; "inf", "-inf", "nan", "-nan" for the
// quiet NaN, and "nan(0x<64 bits>)" for any other NaN so that its payload
// survives too.
std::string FormatDouble(double value);
// The inverse of FormatDouble, over the whole text.
bool ParseDouble(std::string_view text, double& value);

// Blanks (space, tab, CR, LF) cut from both ends.
std::string_view TrimBlanks(std::string_view text);

}  // namespace zqdom
