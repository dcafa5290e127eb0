// The registry of the platform, kept in one text file: $ZQ_REGISTRY_FILE, or
// ${XDG_CONFIG_HOME:-$HOME/.config}/quarvel/registry.reg.
//
// Form (UTF-8): an optional first line "Windows Registry Editor Version
// 5.00", comment lines starting with ';', sections "[HKEY_CURRENT_USER\key\path]"
// (letter case ignored) holding values
//   "name"="text"          string (\\ and \" inside quotes)
//   "name"=dword:0000000a  32-bit number
//   "name"=hex:01,02       binary; hex(2): expandable string, hex(7): string
//                          list, hex(N): any type; a line may go on after a
//                          trailing '\'
// "@" names a key's default value.  Values are held as type plus the bytes
// the platform keeps (strings as UTF-16LE with their terminating zero).
//
// The file is read anew for every key opened.  A write replaces or appends one
// value line and rewrites the file atomically under a lock of its folder; it
// never creates a key.  A file that does not parse reads as empty and is never
// rewritten.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr const char* kRegistryFileVariable = "ZQ_REGISTRY_FILE";

inline constexpr uint32_t kRegNone = 0;
inline constexpr uint32_t kRegSz = 1;
inline constexpr uint32_t kRegExpandSz = 2;
inline constexpr uint32_t kRegBinary = 3;
inline constexpr uint32_t kRegDword = 4;
inline constexpr uint32_t kRegMultiSz = 7;

struct RegistryValue {
  uint32_t type = kRegNone;
  std::vector<uint8_t> data;
  bool operator==(const RegistryValue&) const = default;
};

struct NamedRegistryValue {
  std::u16string name;  // as the file spells it; "" for the default value
  RegistryValue value;
};

// The bytes of a string value: UTF-16LE and a terminating zero.
std::vector<uint8_t> StringValueBytes(std::u16string_view text);

std::string RegistryFilePath();

// Values of a key ("HKEY_CURRENT_USER\software\x", letter case ignored), in
// file order, a value named twice given once with its last setting; nullopt
// when the file is missing or malformed or holds neither the key nor a key
// below it.
std::optional<std::vector<NamedRegistryValue>> ReadRegistryKey(std::u16string_view key);

// Sets one value of an existing key.  False, with the file untouched, when the
// file is missing or malformed, the key is missing, or the rewrite fails.
bool WriteRegistryValue(std::u16string_view key, std::u16string_view name, const RegistryValue& value);

}  // namespace platform
