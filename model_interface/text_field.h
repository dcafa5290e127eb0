// Bounded copies into the fixed text fields of the boundary records and the
// model: at most the field's size - 1 bytes, always terminated.
#pragma once

#include <cstddef>
#include <cstring>

namespace ZQ_TEKTRA_Interface {

// Copies the text, or as much of it as fits; a null source gives "".
inline void CopyText(char* dst, std::size_t size, const char* src) {
  const std::size_t n = src != nullptr ? ::strnlen(src, size - 1) : 0;
  if (n != 0) std::memmove(dst, src, n);
  dst[n] = '\0';
}

template <std::size_t N>
inline void CopyText(char (&dst)[N], const char* src) {
  CopyText(dst, N, src);
}

}  // namespace ZQ_TEKTRA_Interface
