/*
 * Checks the conversion between numbers and their text in both directions. Doubles are formatted,
 * parsed back and compared by their bits, a few texts are fixed literally, and malformed or
 * out-of-range texts must be refused.
 */
#include "number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace zqdom {
namespace {

// Plain == will not do here: a NaN differs from itself, and -0.0 equals 0.0.
uint64_t Bits(double d) { return std::bit_cast<uint64_t>(d); }

TEST(NumberText, DoublesRoundTripBitExact) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  // Several NaNs with different bits are in the list, so "nan" alone cannot stand for all of them.
  const double cases[] = {0.1, 1e308, 5e-324, -0.0, 0.0, -inf, inf,
                          std::numeric_limits<double>::quiet_NaN(),
                          -std::numeric_limits<double>::quiet_NaN(),
                          std::bit_cast<double>(uint64_t{0x7ff0000000000001}),  // signalling
                          std::bit_cast<double>(uint64_t{0xfff80000deadbeef}),  // payload
                          std::numeric_limits<double>::max(), 2.2250738585072009e-308,
                          1.0 / 3.0, -123456.789};
  for (const double d : cases) {
    double back = 0;
    ASSERT_TRUE(ParseDouble(FormatDouble(d), back)) << FormatDouble(d);
    EXPECT_EQ(Bits(back), Bits(d)) << FormatDouble(d);
  }
}

TEST(NumberText, ShortestText) {
  EXPECT_EQ(FormatDouble(0.1), "0.1");
  // Shortest means just enough digits to read back the same double; 17 digits would give
  // 4.9406564584124654e-324.
  EXPECT_EQ(FormatDouble(5e-324), "5e-324");
  EXPECT_EQ(FormatDouble(-0.0), "-0");
  EXPECT_EQ(FormatDouble(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(FormatDouble(std::numeric_limits<double>::quiet_NaN()), "nan");
}

TEST(NumberText, RefusesWhatIsNoNumber) {
  double d = 0;
  for (const char* bad : {"", "1e400", "0.1x", " 0.1", "+1", "nan(0x1)", "nan(0xzz)", "--1"}) {
    EXPECT_FALSE(ParseDouble(bad, d)) << bad;
  }
  int i = 0;
  // The second and third texts lie one beyond either end of int.
  for (const char* bad : {"", "2147483648", "-2147483649", "1.5", "+1", "0x10", " 1"}) {
    EXPECT_FALSE(ParseInt(bad, i)) << bad;
  }
  ASSERT_TRUE(ParseInt("-2147483648", i));
  EXPECT_EQ(i, std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace zqdom
