// Case-insensitive comparison of names as the platform's file system and
// registry compare them: letters of the Latin-1 range and of Windows-1252
// fold to lower case, everything else compares as it is.
#pragma once

#include <string>
#include <string_view>

namespace platform {

char16_t FoldCase(char16_t c);
std::u16string FoldCase(std::u16string_view text);
// UTF-8 in, folded UTF-16 out: the key under which a file name is compared.
std::u16string FoldCaseUtf8(std::string_view text_utf8);

// Case-insensitive order; names that fold alike are ordered by their bytes,
// so that every listing has one order.
bool FoldedLess(std::string_view a_utf8, std::string_view b_utf8);

}  // namespace platform
