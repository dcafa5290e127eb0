/*
 * Builds the text of the last failure from a code, a fixed class name and a method name.
 * RaiseWallError fills the calling thread's wall state before it throws, so the details outlive
 * the unwinding. Reading consumes them: a second TakeText on the wall state gives "NoError in
 * function:  C1Murvex::".
 */
#include "murvex_error.h"

#include <array>
#include <cstring>

#include "trace_sink.h"

namespace Murvex {

std::string_view ErrorMessage(int code) {
  static constexpr std::array<std::string_view, 8> kMessages = {
      "NoError",      "FatalError",    "",
      "Illegal Array", "Illegal Norm", "Illegal Gamma",
      "Illegal StoneHandle", "Missing Material"};
  // Codes 8 to 13 lie past the table and give an empty view, so their text starts with " in
  // function:".
  if (code < 0 || code >= int(kMessages.size())) return {};
  return kMessages[code];
}

void C1LastError::Set(int code, std::string_view method) {
  code_ = code;
  method_ = method;
}

void C1LastError::Clear() { Set(NoError, {}); }

std::string C1LastError::TakeText() {
  std::string text(ErrorMessage(code_));
  text += " in function:  ";
  text += class_name_;
  text += "::";
  text += method_;
  Clear();
  return text;
}

void C1LastError::TakeText(char* buffer) {
  if (!buffer) return;
  CopyToHost(TakeText(), buffer);
}

C1LastError& WallLastError() {
  thread_local C1LastError state("C1Murvex");
  return state;
}

C1LastError& MaterialLastError() {
  thread_local C1LastError state("C1MaterialStone");
  return state;
}

void RaiseWallError(platform::TraceSink& trace, Murvex_ErrNo code, std::string_view method) {
  WallLastError().Set(code, method);
  // The view need not end in a null, which %s relies on.
  const std::string name(method);
  trace.Print("\n\"ERROR %d in function %s\n", int(code), name.c_str());
  trace.Close();
  throw code;
}

void CopyToHost(std::string_view text, char* buffer) {
  if (!buffer) return;
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
}

}  // namespace Murvex
