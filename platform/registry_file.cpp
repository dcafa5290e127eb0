/*
 * Finds the registry file's path from the environment, checks key paths and value names, and turns
 * errno values into the platform's error numbers.
 */
#include "registry_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "registry_text.h"

namespace platform {

std::string RegistryFilePath() {
  // A variable set to nothing counts as unset here and below; with none usable the path is empty,
  // which EditRegistryFile answers with 2.
  if (const char* file = std::getenv(kRegistryFileVariable); file && *file) return file;
  std::string config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    config = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    config = std::string(home) + "/.config";
  } else {
    return "";
  }
  return config + "/quarvel/registry.reg";
}

bool IsValidValueName(std::u16string_view name) {
  return std::none_of(name.begin(), name.end(), [](char16_t c) { return c < 0x20 || c == 0x7F; });
}

bool IsValidKeyPath(std::u16string_view key) {
  key = registry_internal::Unslashed(key);
  if (key.empty() || !IsValidValueName(key)) return false;
  // Two adjacent '\' enclose an empty component; with i + 1 as the bound, a one-character key is
  // not read past its end.
  for (size_t i = 0; i + 1 < key.size(); ++i)
    if (key[i] == u'\\' && key[i + 1] == u'\\') return false;
  return key.front() != u'\\';
}

uint32_t ErrorNumberOf(int errno_value) {
  switch (errno_value) {
    case ENOENT:
    case ENOTDIR:
      return kErrorFileNotFound;
    case EACCES:
    case EPERM:
      return kErrorAccessDenied;
    case EMFILE:
    case ENFILE:
      return kErrorTooManyOpenFiles;
    case ENOMEM:
      return kErrorNotEnoughMemory;
    default:
      return kErrorNoSystemResources;
  }
}

}  // namespace platform
