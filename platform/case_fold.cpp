/*
 * Folds UTF-16 text unit by unit, so its length never changes, and orders UTF-8 names by their
 * folded copies.
 */
#include "case_fold.h"

#include "text1252.h"

namespace platform {

char16_t FoldCase(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 0x20);
  // 0xD7 is the multiplication sign, which has no lower case.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 0x20);
  switch (c) {
    case 0x0160: return 0x0161;  // Š
    case 0x0152: return 0x0153;  // Œ
    case 0x017D: return 0x017E;  // Ž
    case 0x0178: return 0x00FF;  // Ÿ
    default: return c;
  }
}

std::u16string FoldCase(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out) c = FoldCase(c);
  return out;
}

std::u16string FoldCaseUtf8(std::string_view text) { return FoldCase(Utf8ToUtf16(text)); }

bool FoldedLess(std::string_view a, std::string_view b) {
  const std::u16string fa = FoldCaseUtf8(a);
  const std::u16string fb = FoldCaseUtf8(b);
  if (fa != fb) return fa < fb;
  // "A" and "a" fold alike, so their bytes decide and "A" comes first.
  return a < b;
}

}  // namespace platform
