// File names as the hosts give them (Windows-1252, backslashes, "NUL") turned
// into names this system can open.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// True for the platform's null device: a path whose last component, without
// extension and case-insensitively, is "NUL" ("NUL", "nul:", "C:\x\NUL.txt",
// "\\.\NUL").  Such a path is never opened as a file.
bool IsNullDevice(std::string_view path_cp1252);

// UTF-8 path with '/' for every '\'.
std::string NativePath(std::string_view path_cp1252);

}  // namespace platform
