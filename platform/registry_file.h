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
// The file is read anew for every read.  Every change (a value set or
// deleted, a key created or deleted, a subtree replaced) rewrites the file
// atomically under a lock of its folder, so that writers in several processes
// lose nothing of each other's.  A file that does not parse reads as empty and
// is never rewritten.  A key exists while it or a key below it has a section;
// a key created without values is written as a section of its own, and the
// parent of a deleted key keeps a section of its own when nothing else holds
// it.  The form has no field for a key's class and keeps no security
// descriptors.
//
// Hive files hold a key and its subtree in the same form, the key's own
// section first; their section paths say where the subtree was saved and are
// rebased onto the key it is restored or loaded to.  A subtree loaded from a
// hive file is marked by a comment line "; hive file: <path>" after its
// section header, which unloading writes the subtree back to.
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

// The platform's error numbers that the operations below answer with.
inline constexpr uint32_t kErrorSuccess = 0;
inline constexpr uint32_t kErrorFileNotFound = 2;
inline constexpr uint32_t kErrorPathNotFound = 3;
inline constexpr uint32_t kErrorAccessDenied = 5;
inline constexpr uint32_t kErrorInvalidParameter = 87;
inline constexpr uint32_t kErrorAlreadyExists = 183;
inline constexpr uint32_t kErrorBadDatabase = 1009;
inline constexpr uint32_t kErrorCantWrite = 1013;

struct RegistryKey {
  std::vector<NamedRegistryValue> values;  // in file order, a value named twice given once with its last setting
  std::vector<std::u16string> subkeys;     // names one level below, as first spelled, in file order
  int64_t last_write_ns = 0;               // the file's modification time, ns since 1970
};

// A key ("HKEY_CURRENT_USER\software\x", letter case ignored); nullopt when
// the file is missing or malformed or holds neither the key nor a key below it.
std::optional<RegistryKey> ReadRegistryKeyWithSubkeys(std::u16string_view key);
// Its values only.
std::optional<std::vector<NamedRegistryValue>> ReadRegistryKey(std::u16string_view key);

// True for a value name the file can hold (no control characters), and for a
// key path whose components are such names, not empty (a trailing '\' aside).
bool IsValidValueName(std::u16string_view name);
bool IsValidKeyPath(std::u16string_view key);

// Sets one value of an existing key.  False, with the file untouched, when the
// file is missing or malformed, the key is missing, the name is not valid or
// the rewrite fails.
bool WriteRegistryValue(std::u16string_view key, std::u16string_view name, const RegistryValue& value);

// The writes below answer an error number (0 success) and leave the file
// untouched on failure: 1009 for a malformed registry file, 1013 when it
// cannot be rewritten, 87 for a key path that is not valid.

// Creates the key (and the keys above it) unless it exists; `*created` tells
// which.  A missing registry file is created when its folder exists.
uint32_t CreateRegistryKey(std::u16string_view key, bool* created);
// Deletes a key without keys below it (5 with them, 2 when missing).
uint32_t DeleteRegistryKey(std::u16string_view key);
// Deletes every setting of a value (2 when the key or the value is missing).
uint32_t DeleteRegistryValue(std::u16string_view key, std::u16string_view name);

// Hive files, by native path.  A hive file that is missing answers 2, one
// that cannot be read 5, one that does not parse or holds no key 1009.
//
// Writes the key and its subtree to a new file (183 when it exists, 2 when
// the key is missing, 3 when its folder is missing).
uint32_t SaveRegistryTree(std::u16string_view key, const std::string& hive_path);
// Replaces the subtree of an existing key (the key included) by the hive's.
uint32_t RestoreRegistryTree(std::u16string_view key, const std::string& hive_path);
// Puts the hive's subtree in place as a new key (183 when it exists), marked
// as loaded from the file.
uint32_t LoadRegistryTree(std::u16string_view key, const std::string& hive_path);
// Writes a loaded subtree back to its hive file and removes it (87 when the
// key was not loaded from a hive file, 2 when it is missing).
uint32_t UnloadRegistryTree(std::u16string_view key);
// Saves the key's subtree to `old_hive_path` (183 when that exists) and
// replaces it by the hive of `new_hive_path`.
uint32_t ReplaceRegistryTree(std::u16string_view key, const std::string& new_hive_path,
                             const std::string& old_hive_path);

// The next change of the registry file (inotify on the folder of the file it
// resolves to: writes go to a link's target).  Watching starts at
// construction, so a change made after it is seen.
class RegistryChangeWatch {
 public:
  RegistryChangeWatch();
  ~RegistryChangeWatch();
  RegistryChangeWatch(const RegistryChangeWatch&) = delete;
  RegistryChangeWatch& operator=(const RegistryChangeWatch&) = delete;
  // False when the file's folder cannot be watched.
  bool valid() const { return inotify_ >= 0; }
  // Blocks until the file is changed, replaced or removed (true) or until
  // `stop_fd` (when not -1) becomes readable (false).
  bool Wait(int stop_fd) const;

 private:
  int inotify_ = -1;
  std::string name_;  // the file's name in the watched folder
};

}  // namespace platform
