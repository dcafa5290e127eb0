// A keyed hash for tables that names from files fill.
//
// std::hash is the same function in every process, so a file can be built
// whose names all fall into one bucket and turn every lookup into a walk.
// SipHash-1-3 under a key drawn once per process from the system's random
// source cannot be predicted by whoever writes the file.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace platform {

struct SipKey {
  uint64_t k0;
  uint64_t k1;
};

// The process's key: random, drawn on first use, the same for every table.
const SipKey& ProcessHashKey();

namespace sip_detail {

inline uint64_t Rotl(uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

inline uint64_t Load64(const unsigned char* p) {
  uint64_t m;
  std::memcpy(&m, p, 8);
  if constexpr (std::endian::native == std::endian::big) m = __builtin_bswap64(m);
  return m;  // little-endian by definition
}

template <int Rounds>
inline void SipRounds(uint64_t& v0, uint64_t& v1, uint64_t& v2, uint64_t& v3) {
  for (int i = 0; i < Rounds; ++i) {
    v0 += v1; v1 = Rotl(v1, 13); v1 ^= v0; v0 = Rotl(v0, 32);
    v2 += v3; v3 = Rotl(v3, 16); v3 ^= v2;
    v0 += v3; v3 = Rotl(v3, 21); v3 ^= v0;
    v2 += v1; v1 = Rotl(v1, 17); v1 ^= v2; v2 = Rotl(v2, 32);
  }
}

}  // namespace sip_detail

// SipHash with C compression and D finalisation rounds (2-4 is the reference
// function, 1-3 the one the tables use).  Inline: the tables hash on every
// lookup.
template <int C = 1, int D = 3>
inline uint64_t SipHash(const SipKey& key, const void* data, size_t size) {
  using namespace sip_detail;
  uint64_t v0 = key.k0 ^ 0x736f6d6570736575ull, v1 = key.k1 ^ 0x646f72616e646f6dull;
  uint64_t v2 = key.k0 ^ 0x6c7967656e657261ull, v3 = key.k1 ^ 0x7465646279746573ull;
  const auto* p = static_cast<const unsigned char*>(data);
  const size_t whole = size - size % 8;
  for (size_t i = 0; i < whole; i += 8) {
    const uint64_t m = Load64(p + i);
    v3 ^= m;
    SipRounds<C>(v0, v1, v2, v3);
    v0 ^= m;
  }
  uint64_t last = uint64_t{size & 0xff} << 56;
  for (size_t i = whole; i < size; ++i) last |= uint64_t{p[i]} << (8 * (i - whole));
  v3 ^= last;
  SipRounds<C>(v0, v1, v2, v3);
  v0 ^= last;
  v2 ^= 0xff;
  SipRounds<D>(v0, v1, v2, v3);
  return v0 ^ v1 ^ v2 ^ v3;
}

// The hash of a byte string under the process key.
inline uint64_t KeyedHash(const void* data, size_t size) {
  return SipHash<1, 3>(ProcessHashKey(), data, size);
}
inline uint64_t KeyedHash(std::string_view bytes) { return KeyedHash(bytes.data(), bytes.size()); }
inline uint64_t KeyedHash(std::u16string_view text) {
  return KeyedHash(text.data(), text.size() * sizeof(char16_t));
}
// The hash of a number (an id, say) under the process key.
inline uint64_t KeyedHash(uint64_t value) { return KeyedHash(&value, sizeof value); }

// For unordered containers keyed by text.
struct KeyedStringHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return static_cast<size_t>(KeyedHash(s)); }
  size_t operator()(std::u16string_view s) const { return static_cast<size_t>(KeyedHash(s)); }
};

}  // namespace platform
