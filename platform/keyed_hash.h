// A keyed hash for tables that names from files fill.
//
// std::hash is the same function in every process, so a file can be built
// whose names all fall into one bucket and turn every lookup into a walk.
// SipHash-1-3 under a key drawn once per process from the system's random
// source cannot be predicted by whoever writes the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

struct SipKey {
  uint64_t k0;
  uint64_t k1;
};

// The process's key: random, drawn on first use, the same for every table.
const SipKey& ProcessHashKey();

// SipHash with `c` compression and `d` finalisation rounds (2-4 is the
// reference function, 1-3 the one the tables use).
uint64_t SipHash(const SipKey& key, const void* data, size_t size, int c = 1, int d = 3);

// The hash of a byte string under the process key.
inline uint64_t KeyedHash(const void* data, size_t size) {
  return SipHash(ProcessHashKey(), data, size);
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
