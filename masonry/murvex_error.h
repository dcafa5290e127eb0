// Error numbers of the masonry library and its process-wide last-error
// states.  A failing method stores its code and name, then throws the code by
// value; the exports turn the throw into a return value and the host reads the
// text afterwards (which clears it).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class TraceSink;
}

namespace Murvex {

enum Murvex_ErrNo : std::int32_t {
  NoError = 0,
  FatalError = 1,
  IllegalRow = 2,          // row index of SetGeom, SetFloor, SetMate
  IllegalArray = 3,
  IllegalNorm = 4,
  IllegalGamma = 5,
  IllegalStoneHandle = 6,
  MissingMaterial = 7,
  IllegalEdgeSupport = 8,  // effective height: held edges not handled
  IllegalMaterialValue = 9,
  IllegalFireInput = 10,
  TooManyVariants = 11,    // more combination variants than one calculation checks
  UnknownLoadKind = 12,    // also a wall without positive, finite dimensions
  RefusedLoadCases = 13,
};

// The message a last-error text starts with; empty for codes without one.
std::string_view ErrorMessage(int code);

// One last-error state: the code and the name of the method that raised it.
// Unguarded, like everything process-wide here: hosts call from one thread.
class C1LastError {
 public:
  explicit C1LastError(std::string_view className) : class_name_(className) {}

  void Set(int code, std::string_view method);
  void Clear();
  int Code() const { return code_; }
  const std::string& Method() const { return method_; }

  // "<message> in function:  <class>::<method>", then the state is cleared.
  std::string TakeText();
  // TakeText into the host's buffer (no length limit, as the hosts expect);
  // a null buffer reads nothing and keeps the state.
  void TakeText(char* buffer);

 private:
  std::string class_name_;
  int code_ = NoError;
  std::string method_;
};

// The state shared by every wall object, one per thread: a threaded host
// reads its own thread's error.
C1LastError& WallLastError();
// The material catalogue's own state, one per thread as well.
C1LastError& MaterialLastError();

// The wall object's way to fail: records the error, writes it to the object's
// trace, closes that trace for good and throws the code.
[[noreturn]] void RaiseWallError(platform::TraceSink& trace, Murvex_ErrNo code, std::string_view method);

// Copies a text with its terminating null into a host buffer; null writes nothing.
void CopyToHost(std::string_view text, char* buffer);

}  // namespace Murvex
