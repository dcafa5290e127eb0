#include "message_box.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "text1252.h"

namespace platform {
namespace {

int DefaultMessageBox(const std::string& text, const std::string& caption, unsigned) {
  std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
  return kIdOk;
}

// The installed hook; threads may show boxes while another installs one.
struct InstalledHook {
  std::mutex mutex;
  MessageBoxHook hook;
};

InstalledHook& Installed() {
  static InstalledHook installed;
  return installed;
}

int Show(const std::string& text, const std::string& caption, unsigned flags) {
  // The hook runs on a copy, outside the lock, so that it may show boxes or
  // install another hook itself.
  MessageBoxHook hook;
  {
    InstalledHook& installed = Installed();
    const std::lock_guard lock(installed.mutex);
    hook = installed.hook;
  }
  return hook ? hook(text, caption, flags) : DefaultMessageBox(text, caption, flags);
}

}  // namespace

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
  InstalledHook& installed = Installed();
  const std::lock_guard lock(installed.mutex);
  return std::exchange(installed.hook, std::move(hook));
}

int ShowMessageBox(std::string_view text, std::string_view caption, unsigned flags) {
  return Show(Cp1252ToUtf8(text), Cp1252ToUtf8(caption), flags);
}

int ShowMessageBox(std::u16string_view text, std::u16string_view caption, unsigned flags) {
  return Show(Utf16ToUtf8(text), Utf16ToUtf8(caption), flags);
}

}  // namespace platform
