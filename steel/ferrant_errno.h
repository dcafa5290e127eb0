// The steel library's error numbers and its last error (one per thread).
#pragma once

#include <string>

#include "ferrant_traits.h"

namespace Ferrant {

// Thrown by value after ThrowErrNo has stored it with the failing method.
enum Ferrant_ErrNo : int {
  kNoError = 0,
  kIllegalNorm = 1,
  kIllegalDataBase = 2,
  kIllegalProfil = 3,
  kIllegalProfHandle = 4,
  kIllegalProfCalculation = 5,
  kIllegalTSVCalculation = 6,
  kTooManyElements = 7,
  kIllegalKsi = 8,
  kIllegalInternalForce = 9,
  kIllegalGamma = 10,
  kIllegalPlateBuckling_L = 11,
  kNoFlangeTElement = 12,
  kNoFlangeBElement = 13,
  kNoWebElement = 14,
  kIllegalParameter = 15,
  kIllegalWLine = 16,
  kIllegalProfilType = 17,
  kIllegalStiffener = 18,
  kOtherError = 19,
  kFatalError = 20,
  kNoClass4 = 21,
  kTooManyStiffener = 22,
};

// The last error of the calling thread: one for all members of both
// families.  Method names longer than kMaxNameLength bytes are cut.
class LastErrorState {
 public:
  static constexpr std::size_t kMaxNameLength = 255;

  static void Store(int code, const std::string& method);
  static void Clear();
  // Clears the number only, as a member's Init does.
  static void ClearCode();
  static int Code();
  static const std::string& Method();
};

// Stores the number and the method name, then throws the number.
[[noreturn]] void ThrowErrNo(int code, const std::string& method);

// The message of the stored number (empty when the build has none), then
// " in function:  C1Ferrant::" and the method name.  Clears the state.
std::string GetLastErrorText(const FerrantTraits& traits);

// Runs body(); an error number raised inside is raised again under
// `method`, and any other exception becomes the build's fatal error there.
template <class Body>
auto RaiseUnder(const FerrantTraits& traits, const std::string& method, Body&& body) -> decltype(body()) {
  try {
    return body();
  } catch (Ferrant_ErrNo code) {
    ThrowErrNo(code, method);
  } catch (...) {
    ThrowErrNo(traits.fatalError, method);
  }
}

// |a - b| < 0.001.
bool IsEqual(double a, double b);

}  // namespace Ferrant
