// Names that std::hash<std::u16string> maps to one value, as many as wanted:
// the names a file would hold to put every entry of a table hashed that way
// into one bucket, whatever its bucket count.
//
// libstdc++ hashes a string's bytes with its 64-bit Murmur hash under a fixed
// seed.  Each 8-byte block b (four characters) takes the state h to
// (h ^ mix(b)) * m, with mix(b) = shift(b * m) * m and shift(v) = v ^ (v >> 47):
// an odd factor and a shift of at least half the width, both undone exactly.
// So for every first block there is a second block that brings the state to
// a chosen value; where its four characters are characters a name may hold,
// the pair of blocks is one more colliding name.  A test must check the
// names against std::hash: another library's hash is not undone this way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "case_fold.h"

namespace platform::testing_support {

namespace murmur {

inline constexpr uint64_t kMul = (uint64_t{0xc6a4a793} << 32) + 0x5bd1e995;
inline constexpr uint64_t kSeed = 0xc70f6907;

constexpr uint64_t Shift(uint64_t v) { return v ^ (v >> 47); }

constexpr uint64_t Inverse(uint64_t odd) {
  uint64_t x = odd;  // right in its lowest 3 bits; each step doubles them
  for (int i = 0; i < 5; ++i) x *= 2 - odd * x;
  return x;
}

inline constexpr uint64_t kMulInverse = Inverse(kMul);

constexpr uint64_t Mix(uint64_t block) { return Shift(block * kMul) * kMul; }
constexpr uint64_t Unmix(uint64_t mixed) { return Shift(mixed * kMulInverse) * kMulInverse; }

// Four characters as the hash loads them (little-endian).
inline uint64_t Block(std::u16string_view four) {
  uint64_t b = 0;
  for (size_t i = 0; i < 4; ++i) b |= uint64_t{four[i]} << (16 * i);
  return b;
}

inline std::u16string Characters(uint64_t block) {
  std::u16string four(4, u'\0');
  for (size_t i = 0; i < 4; ++i) four[i] = static_cast<char16_t>(block >> (16 * i));
  return four;
}

}  // namespace murmur

// A character a registry name or a file's text keeps as it is: no control
// character, no half of a surrogate pair, not changed by case folding.
inline bool IsPlainNameCharacter(char16_t c) {
  return c >= 0x20 && c != 0x7F && (c < 0xD800 || c > 0xDFFF) && platform::FoldCase(c) == c;
}

// `count` names of `prefix` (a multiple of four characters, folded) and
// eight characters more, all of one std::hash value, folded (case folding
// leaves them as they are).
inline std::vector<std::u16string> NamesOfOneStdHash(std::u16string_view prefix, size_t count) {
  using namespace murmur;
  const size_t length = prefix.size() + 8;
  uint64_t start = kSeed ^ (length * sizeof(char16_t) * kMul);
  for (size_t i = 0; i + 4 <= prefix.size(); i += 4) start = (start ^ Mix(Block(prefix.substr(i, 4)))) * kMul;
  std::vector<std::u16string> names;
  uint64_t target = 0;  // the state after the two blocks, the same for all
  // First blocks of lower-case letters, counting: some 400,000 names.
  for (uint32_t n = 0; names.size() < count && n < 26u * 26 * 26 * 26; ++n) {
    std::u16string first(4, u'a');
    for (uint32_t rest = n, i = 0; i < 4; ++i, rest /= 26) first[i] = static_cast<char16_t>(u'a' + rest % 26);
    const uint64_t middle = (start ^ Mix(Block(first))) * kMul;
    if (names.empty()) target = (middle ^ Mix(Block(u"zzzz"))) * kMul;
    const std::u16string second = Characters(Unmix((target * kMulInverse) ^ middle));
    bool plain = true;
    for (char16_t c : second) plain = plain && IsPlainNameCharacter(c);
    if (plain) names.push_back(std::u16string(prefix) + first + second);
  }
  return names;
}

}  // namespace platform::testing_support
