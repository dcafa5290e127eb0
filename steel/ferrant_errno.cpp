#include "ferrant_errno.h"

#include <cmath>

namespace Ferrant {

namespace {

struct State {
  int code = 0;
  std::string method;
};

// One per thread: a threaded host reads its own thread's error, a host of
// one thread sees one state for all members.  In the static TLS block, as
// every check clears it.
State& TheState() {
  thread_local State state [[gnu::tls_model("initial-exec")]];
  return state;
}

}  // namespace

void LastErrorState::Store(int code, const std::string& method) {
  TheState().code = code;
  TheState().method = method.substr(0, kMaxNameLength);
}

void LastErrorState::Clear() { Store(kNoError, ""); }
void LastErrorState::ClearCode() { TheState().code = kNoError; }
int LastErrorState::Code() { return TheState().code; }
const std::string& LastErrorState::Method() { return TheState().method; }

void ThrowErrNo(int code, const std::string& method) {
  LastErrorState::Store(code, method);
  throw static_cast<Ferrant_ErrNo>(code);
}

std::string GetLastErrorText(const FerrantTraits& traits) {
  const int code = LastErrorState::Code();
  std::string text;
  if (code >= 0 && code < static_cast<int>(traits.errorTexts.size()) && traits.errorTexts[code]) {
    text = traits.errorTexts[code];
  }
  text += " in function:  C1Ferrant::";
  text += LastErrorState::Method();
  LastErrorState::Clear();
  return text;
}

bool IsEqual(double a, double b) { return std::fabs(a - b) < 0.001; }

}  // namespace Ferrant
