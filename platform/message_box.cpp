#include "message_box.h"

#include <cstdio>
#include <utility>

#include "text1252.h"

namespace platform {
namespace {

int DefaultMessageBox(const std::string& text, const std::string& caption, unsigned) {
  std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
  return kIdOk;
}

MessageBoxHook& Hook() {
  static MessageBoxHook hook;
  return hook;
}

int Show(const std::string& text, const std::string& caption, unsigned flags) {
  const MessageBoxHook& hook = Hook();
  return hook ? hook(text, caption, flags) : DefaultMessageBox(text, caption, flags);
}

}  // namespace

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
  return std::exchange(Hook(), std::move(hook));
}

int ShowMessageBox(std::string_view text, std::string_view caption, unsigned flags) {
  return Show(Cp1252ToUtf8(text), Cp1252ToUtf8(caption), flags);
}

int ShowMessageBox(std::u16string_view text, std::u16string_view caption, unsigned flags) {
  return Show(Utf16ToUtf8(text), Utf16ToUtf8(caption), flags);
}

}  // namespace platform
