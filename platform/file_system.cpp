/*
 * Recognises the null device by name and converts host paths to UTF-8.
 */
#include "file_system.h"

#include "text1252.h"

namespace platform {

bool IsNullDevice(std::string_view path) {
  const size_t slash = path.find_last_of("\\/");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // Cutting at the first stop reduces "NUL.tar.gz" to "NUL".
  const size_t stop = name.find_first_of(".:");
  if (stop != std::string_view::npos) name = name.substr(0, stop);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return ToUpper1252(name) == "NUL";
}

std::string NativePath(std::string_view path) {
  std::string out = Cp1252ToUtf8(path);
  for (char& c : out) {
    // No multi-byte UTF-8 sequence contains this byte, so only real backslashes change.
    if (c == '\\') c = '/';
  }
  return out;
}

}  // namespace platform
