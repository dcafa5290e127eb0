// The keyed hash is SipHash: the reference function (2-4) gives the
// published test vectors of Aumasson and Bernstein ("SipHash: a fast
// short-input PRF", 2012, appendix A: key 00..0f, message 00..0e).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unordered_set>

#include "keyed_hash.h"

namespace {

using platform::SipHash;
using platform::SipKey;

constexpr SipKey kReferenceKey{0x0706050403020100ull, 0x0f0e0d0c0b0a0908ull};

TEST(KeyedHash, SipHash24GivesThePublishedVectors) {
  unsigned char message[64];
  for (int i = 0; i < 64; ++i) message[i] = static_cast<unsigned char>(i);
  struct Case {
    size_t length;
    uint64_t expected;
  };
  const Case cases[] = {
      {0, 0x726fdb47dd0e0e31ull},   // first vector of the paper's table
      {15, 0xa129ca6149be45e5ull},  // the paper's worked example
  };
  for (const Case& c : cases) {
    EXPECT_EQ((SipHash<2, 4>(kReferenceKey, message, c.length)), c.expected) << c.length;
  }
}

TEST(KeyedHash, TheProcessKeyIsDrawnNotFixed) {
  const SipKey& key = platform::ProcessHashKey();
  EXPECT_FALSE(key.k0 == 0 && key.k1 == 0);
  EXPECT_EQ(&key, &platform::ProcessHashKey());
  // Every length up to two blocks hashes apart from its neighbours.
  std::unordered_set<uint64_t> seen;
  std::string text;
  for (int i = 0; i < 17; ++i, text += 'a') EXPECT_TRUE(seen.insert(platform::KeyedHash(text)).second) << i;
}

}  // namespace
