// Names that std::hash<std::u16string> or std::hash<std::string> maps to one
// value, as many as wanted: the names a file would hold to put every entry of
// a table hashed that way into one bucket, whatever its bucket count.
//
// libstdc++ hashes a string's bytes with its 64-bit Murmur hash under a fixed
// seed.  Each 8-byte block b (four UTF-16 characters, eight bytes) takes the state h to
// (h ^ mix(b)) * m, with mix(b) = shift(b * m) * m and shift(v) = v ^ (v >> 47):
// an odd factor and a shift of at least half the width, both undone exactly.
// So for every first block there is a second block that brings the state to
// a chosen value; where its characters are characters a name may hold,
// the pair of blocks is one more colliding name.  A test must check the
// names against std::hash: another library's hash is not undone this way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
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

// The characters of one 8-byte block as the hash loads them (little-endian):
// four UTF-16 characters or eight bytes.
template <class Char>
inline constexpr size_t kPerBlock = 8 / sizeof(Char);

template <class Char>
uint64_t Block(std::basic_string_view<Char> chars) {
  using Unit = std::make_unsigned_t<Char>;
  uint64_t b = 0;
  for (size_t i = 0; i < kPerBlock<Char>; ++i) b |= uint64_t{static_cast<Unit>(chars[i])} << (8 * sizeof(Char) * i);
  return b;
}

template <class Char>
std::basic_string<Char> Characters(uint64_t block) {
  std::basic_string<Char> chars(kPerBlock<Char>, Char(0));
  for (size_t i = 0; i < kPerBlock<Char>; ++i) chars[i] = static_cast<Char>(block >> (8 * sizeof(Char) * i));
  return chars;
}

}  // namespace murmur

// A character a registry name or a file's text keeps as it is: no control
// character, no half of a surrogate pair, not changed by case folding.
inline bool IsPlainNameCharacter(char16_t c) {
  return c >= 0x20 && c != 0x7F && (c < 0xD800 || c > 0xDFFF) && platform::FoldCase(c) == c;
}

// A byte an 8-bit name keeps through any document: printable ASCII, no blank.
inline bool IsPlainNameByte(char c) { return c > 0x20 && c < 0x7F; }

// `count` names of `prefix` (whole blocks) and two blocks more, all of one
// std::hash value, where every character of the second block is `plain`;
// the first block counts through lower-case letters.
template <class Char, class Plain>
std::vector<std::basic_string<Char>> NamesOfOneStdHash(std::basic_string_view<Char> prefix, size_t count,
                                                       Plain plain) {
  using namespace murmur;
  constexpr size_t kBlock = kPerBlock<Char>;
  const size_t length = prefix.size() + 2 * kBlock;
  uint64_t start = kSeed ^ (length * sizeof(Char) * kMul);
  for (size_t i = 0; i + kBlock <= prefix.size(); i += kBlock) start = (start ^ Mix(Block(prefix.substr(i, kBlock)))) * kMul;
  std::vector<std::basic_string<Char>> names;
  uint64_t target = 0;  // the state after the two blocks, the same for all
  uint64_t letters = 1;
  for (size_t i = 0; i < kBlock; ++i) letters *= 26;
  for (uint64_t n = 0; names.size() < count && n < letters; ++n) {
    std::basic_string<Char> first(kBlock, Char('a'));
    uint64_t rest = n;
    for (size_t i = 0; i < kBlock; ++i, rest /= 26) first[i] = static_cast<Char>('a' + rest % 26);
    const uint64_t middle = (start ^ Mix(Block<Char>(first))) * kMul;
    if (names.empty()) target = (middle ^ Mix(Block<Char>(std::basic_string<Char>(kBlock, Char('z'))))) * kMul;
    const std::basic_string<Char> second = Characters<Char>(Unmix((target * kMulInverse) ^ middle));
    bool all_plain = true;
    for (Char c : second) all_plain = all_plain && plain(c);
    if (all_plain) names.push_back(std::basic_string<Char>(prefix) + first + second);
  }
  return names;
}

// `count` names of `prefix` (a multiple of four characters, folded) and
// eight characters more, all of one std::hash value, folded (case folding
// leaves them as they are): some 400,000 of them.
inline std::vector<std::u16string> NamesOfOneStdHash(std::u16string_view prefix, size_t count) {
  return NamesOfOneStdHash(prefix, count, IsPlainNameCharacter);
}

// `count` 8-bit names of `prefix` (a multiple of eight bytes) and sixteen
// bytes more, all of one std::hash value, of plain bytes (IsPlainNameByte).
inline std::vector<std::string> NamesOfOneStdHash(std::string_view prefix, size_t count) {
  return NamesOfOneStdHash(prefix, count, IsPlainNameByte);
}

}  // namespace platform::testing_support
