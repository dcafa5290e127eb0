#include "text1252.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Text1252, EveryByteSurvivesTheRoundTripThroughUtf16AndUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  bool lossless = false;
  EXPECT_EQ(Utf16ToCp1252(Cp1252ToUtf16(all), &lossless), all);
  EXPECT_TRUE(lossless);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all), &lossless), all);
  EXPECT_TRUE(lossless);
}

// Code points from the Windows-1252 code chart of the Unicode Consortium's
// mapping table (bestfit/cp1252): the bytes that differ from Latin-1 and the
// five undefined bytes that iconv refuses.
TEST(Text1252, HighBytesMapLikeThePlatform) {
  const std::pair<unsigned char, char16_t> cases[] = {
      {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F},
      {0x90, 0x0090}, {0x93, 0x201C}, {0x96, 0x2013}, {0x9D, 0x009D}, {0x9F, 0x0178},
      {0xE4, 0x00E4}, {0xDF, 0x00DF}, {0xFC, 0x00FC}, {0x41, 0x0041},
  };
  for (auto [byte, cp] : cases) EXPECT_EQ(Cp1252ToUnicode(byte), cp) << int(byte);
}

TEST(Text1252, GermanTextsBecomeTheExactBytes) {
  EXPECT_EQ(Utf8ToCp1252("Tragfähigkeit"), "Tragf\xE4higkeit");
  EXPECT_EQ(Utf8ToCp1252("Außergewöhnliche Situation"), "Au\xDF" "ergew\xF6hnliche Situation");
  EXPECT_EQ(Utf8ToCp1252("quasi-ständig"), "quasi-st\xE4ndig");
  EXPECT_EQ(Cp1252ToUtf8("Feldl\xE4nge \x80"), "Feldlänge €");
}

TEST(Text1252, UnmappableAndMalformedInputBecomesQuestionMarks) {
  bool lossless = true;
  EXPECT_EQ(Utf8ToCp1252("a\xE2\x88\x9E" "b", &lossless), "a?b");  // U+221E infinity
  EXPECT_FALSE(lossless);
  EXPECT_EQ(Utf8ToCp1252("\xC3"), "?");          // cut sequence
  EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"), "??");     // overlong '/'
  EXPECT_EQ(Utf8ToCp1252("\xED\xA0\x80"), "???");  // encoded surrogate
  EXPECT_EQ(Utf16ToCp1252(u"\xD800x", &lossless), "?x");  // unpaired surrogate
  EXPECT_EQ(Utf16ToCp1252(u"\U0001F600"), "?");  // one pair, one character
}

TEST(Text1252, Utf16AndUtf8ConvertDirectly) {
  const std::u16string text = u"Stütze \U0001F600 \x2264";
  EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
  EXPECT_EQ(Utf16ToUtf8(u"\xDC00"), "\xEF\xBF\xBD");
}

TEST(Text1252, CaseMappingCoversAccentedLetters) {
  EXPECT_EQ(ToLower1252("DEBUG \xC4\xD6\xDC\x8A\x9F"), "debug \xE4\xF6\xFC\x9A\xFF");
  EXPECT_EQ(ToUpper1252("ec \xE4\xDF\xF7\xFF"), "EC \xC4\xDF\xF7\x9F");
}

}  // namespace
}  // namespace platform
