// Every failure of the library leaves through one of these.
#pragma once

#include <string>
#include <string_view>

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

// "<what> = -inf is not a finite number in <operation>" ("inf", "-inf" or
// "nan"); the operation is left out when empty.  `what` is Windows-1252.
std::u16string NotFiniteText(std::string_view what, double value, std::u16string_view operation = {});

// A number that is not finite where the library computes or writes one (an
// overflow of a writer's arithmetic on large input): code 2, so that no
// module calculates on it.  Whoever knows the operation names it with
// NotFiniteText(What(), Value(), operation).
class NonFiniteNumber : public ZQ_TEKTRA_Exception {
 public:
  NonFiniteNumber(std::string what, double value);
  const std::string& What() const { return what_; }
  double Value() const { return value_; }

 private:
  std::string what_;
  double value_;
};

}  // namespace ZQ_TEKTRA_Interface
