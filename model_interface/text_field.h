// Bounded copies into the fixed text fields of the boundary records and the
// model: at most the field's size - 1 bytes, always terminated.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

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

// The text of a field up to its terminator, or the whole field when a host
// left it unterminated.
inline std::string_view FieldText(const char* text, std::size_t size) {
  return std::string_view(text, ::strnlen(text, size));
}

template <std::size_t N>
inline std::string_view FieldText(const char (&text)[N]) {
  return FieldText(text, N);
}

}  // namespace ZQ_TEKTRA_Interface
