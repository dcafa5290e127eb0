// The kernel's one exception type.  The kernel throws it by value and never
// catches it.
#pragma once

#include <string>

class C1Exception {
 public:
  C1Exception();
  explicit C1Exception(const std::string& text);
  C1Exception(const std::string& text, const std::string& module);
  // A marker that contains "debug" in any case marks a debug message: the
  // code is then -1 and Report shows nothing.
  C1Exception(const std::string& text, const std::string& module, const std::string& marker);

  // Composes the user message, shows it in a message box when the code is 1,
  // and returns 0.
  int Report() const;
  // The message Report shows.
  std::string Message() const;

  static void ThrowIfFalse(bool condition, const std::string& text, const std::string& module);
  static void ThrowIfTrue(bool condition, const std::string& text, const std::string& module);

  const std::string& Text() const { return text_; }
  const std::string& Module() const { return module_; }
  const std::string& ExtraText() const { return extra_; }
  int Code() const { return code_; }

 private:
  void Init(const std::string& text, int code, const std::string& module, const std::string& marker);

  std::string text_;
  std::string module_;
  std::string extra_;
  int code_ = 1;
};
