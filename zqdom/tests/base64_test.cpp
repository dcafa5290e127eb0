#include "base64.h"

#include <gtest/gtest.h>

namespace zqdom {
namespace {

// RFC 4648, section 10 (test vectors).
TEST(Base64, Rfc4648Section10Vectors) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(EncodeBase64(plain), encoded);
    std::string decoded;
    ASSERT_TRUE(DecodeBase64(encoded, decoded)) << encoded;
    EXPECT_EQ(decoded, plain);
  }
}

TEST(Base64, EveryByteValueRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  for (size_t n = 0; n <= all.size(); n += 85) {
    std::string decoded;
    ASSERT_TRUE(DecodeBase64(EncodeBase64(all.substr(n)), decoded));
    EXPECT_EQ(decoded, all.substr(n));
  }
  // '+' and '/' are the last two letters of the standard alphabet (RFC 4648, table 1).
  EXPECT_EQ(EncodeBase64("\xfb\xff"), "+/8=");
}

TEST(Base64, RefusesNonCanonicalText) {
  // Characters outside the alphabet must be refused (RFC 4648, section 3.3),
  // as must padding anywhere but at the end and non-zero pad bits (3.5).
  for (const char* bad : {"Zg=", "Zg", "Z===", "Zg=a", "Zh==", "Zm9=", "Zg==Zg==", "Zm 9v",
                          "Zm9v\n", "Zm-v", "=Zg="}) {
    std::string decoded;
    EXPECT_FALSE(DecodeBase64(bad, decoded)) << bad;
  }
}

}  // namespace
}  // namespace zqdom
