// Int arithmetic on numbers a host or a template gives (field, node and
// support numbers, the counts a document keeps): whatever int comes in, the
// result is the int nearest to the true one, never an overflow.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ZQ_TEKTRA_Interface {

inline int NearestInt(std::int64_t v) {
  return static_cast<int>(
      std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// a + b, INT_MIN or INT_MAX where it leaves the range.
inline int SaturatingAdd(int a, int b) { return NearestInt(std::int64_t{a} + b); }

}  // namespace ZQ_TEKTRA_Interface
