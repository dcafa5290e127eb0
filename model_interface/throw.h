// Every failure of the library leaves through one of these.
#pragma once

#include "ZQ_TEKTRA_Interface.h"

namespace ZQ_TEKTRA_Interface {

[[noreturn]] inline void Throw(int code, const char16_t* text) {
  throw ZQ_TEKTRA_Exception(code, text);
}

// Code 3 "null pointer in <operation>" for a null record or text.
template <class T>
inline void RequirePointer(const T* p, const char16_t* message) {
  if (p == nullptr) Throw(3, message);
}

}  // namespace ZQ_TEKTRA_Interface
