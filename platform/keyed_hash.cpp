#include "keyed_hash.h"

#include <sys/random.h>

#include <chrono>
#include <cstring>

namespace platform {
namespace {

uint64_t Rotl(uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

struct SipState {
  uint64_t v0, v1, v2, v3;
  void Round() {
    v0 += v1; v1 = Rotl(v1, 13); v1 ^= v0; v0 = Rotl(v0, 32);
    v2 += v3; v3 = Rotl(v3, 16); v3 ^= v2;
    v0 += v3; v3 = Rotl(v3, 21); v3 ^= v0;
    v2 += v1; v1 = Rotl(v1, 17); v1 ^= v2; v2 = Rotl(v2, 32);
  }
  void Compress(uint64_t m, int c) {
    v3 ^= m;
    for (int i = 0; i < c; ++i) Round();
    v0 ^= m;
  }
};

uint64_t Load64(const unsigned char* p) {
  uint64_t m = 0;
  for (int i = 0; i < 8; ++i) m |= uint64_t{p[i]} << (8 * i);  // little-endian by definition
  return m;
}

SipKey DrawKey() {
  SipKey key{};
  unsigned char bytes[sizeof key];
  size_t got = 0;
  while (got < sizeof bytes) {
    const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  if (got < sizeof bytes) {
    // No random source: the clock and an address still differ between runs.
    const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const auto here = reinterpret_cast<uintptr_t>(&got);
    std::memcpy(bytes, &now, 8);
    std::memcpy(bytes + 8, &here, sizeof here < 8 ? sizeof here : 8);
  }
  key.k0 = Load64(bytes);
  key.k1 = Load64(bytes + 8);
  return key;
}

}  // namespace

const SipKey& ProcessHashKey() {
  static const SipKey key = DrawKey();
  return key;
}

uint64_t SipHash(const SipKey& key, const void* data, size_t size, int c, int d) {
  SipState s{key.k0 ^ 0x736f6d6570736575ull, key.k1 ^ 0x646f72616e646f6dull,
             key.k0 ^ 0x6c7967656e657261ull, key.k1 ^ 0x7465646279746573ull};
  const auto* p = static_cast<const unsigned char*>(data);
  const size_t whole = size - size % 8;
  for (size_t i = 0; i < whole; i += 8) s.Compress(Load64(p + i), c);
  uint64_t last = uint64_t{size & 0xff} << 56;
  for (size_t i = whole; i < size; ++i) last |= uint64_t{p[i]} << (8 * (i - whole));
  s.Compress(last, c);
  s.v2 ^= 0xff;
  for (int i = 0; i < d; ++i) s.Round();
  return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

}  // namespace platform
