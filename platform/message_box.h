// The platform's message box.  Libraries never block on one: the default
// writes the caption and text to stderr; tests install a recorder.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Buttons and icons, as the platform numbers them.
inline constexpr unsigned kMbOk = 0x0;
inline constexpr unsigned kMbIconError = 0x10;
inline constexpr unsigned kMbIconExclamation = 0x30;
inline constexpr unsigned kMbIconInformation = 0x40;
inline constexpr int kIdOk = 1;

// Texts reach the hook as UTF-8; the result is the button "pressed".
using MessageBoxHook =
    std::function<int(const std::string& text_utf8, const std::string& caption_utf8, unsigned flags)>;

// Installs a hook and returns the one it replaces; an empty hook restores
// the default.  Safe while other threads show boxes: each box runs the hook
// installed when it was shown (a replaced hook may still be running in
// another thread when this returns).
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

int ShowMessageBox(std::string_view text_cp1252, std::string_view caption_cp1252,
                   unsigned flags = kMbOk);
int ShowMessageBox(std::u16string_view text, std::u16string_view caption, unsigned flags = kMbOk);

}  // namespace platform
