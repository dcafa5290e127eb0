/*
 * Carries an error text, an optional module name and a code from the throw to whoever reports it;
 * every constructor goes through one initialiser, and the code it sets decides whether reporting
 * opens a message box.
 */
#include "c1_exception.h"

#include "message_box.h"
#include "text1252.h"

C1Exception::C1Exception() { Init("", 1, "", ""); }
C1Exception::C1Exception(const std::string& text) { Init(text, 1, "", ""); }
C1Exception::C1Exception(const std::string& text, const std::string& module) {
  Init(text, 1, module, "");
}
C1Exception::C1Exception(const std::string& text, const std::string& module,
                         const std::string& marker) {
  Init(text, 1, module, marker);
}

void C1Exception::Init(const std::string& text, int code, const std::string& module,
                       const std::string& marker) {
  text_ = text;
  module_ = module;
  extra_.clear();
  // Lowercasing first lets "Debug" match; an empty marker finds nothing, so the shorter
  // constructors keep code 1.
  code_ = platform::ToLower1252(marker).find("debug") != std::string::npos ? -code : code;
}

std::string C1Exception::Message() const {
  if (module_.empty()) return text_ + "\n\n";
  return text_ + "\n" + "im Modul: " + module_ + "\n\n";
}

int C1Exception::Report() const {
  // The result is 0 either way, so it does not tell whether a box appeared.
  if (code_ == 1) platform::ShowMessageBox(Message(), "", platform::kMbOk);
  return 0;
}

void C1Exception::ThrowIfFalse(bool condition, const std::string& text, const std::string& module) {
  // No marker is passed, so the thrown code is 1 and Report will show it.
  if (!condition) throw C1Exception(text, module);
}

void C1Exception::ThrowIfTrue(bool condition, const std::string& text, const std::string& module) {
  if (condition) throw C1Exception(text, module);
}
