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
// Reads keep the file as last parsed, one copy per process shared by all
// threads, under the stamp the file had when it was read: its identity
// (device and inode), size, modification and change times.  At each read:
//
//   at the read                                       the read
//   ------------------------------------------------  ------------------------
//   the file missing (or, when it is read, not        finds no key
//   readable)
//   the file's stamp is the copy's, that stamp had    reuse: takes the copy;
//   settled (the file changed kRegistrySettleTime     the file is not read
//   or more before the copy was read) and it held
//   while the copy was read
//   otherwise, when the text read and its             re-read: reads the file,
//   modification time are the copy's                  takes the copy
//   otherwise                                         re-parse: reads the file
//                                                     and parses it anew
//
// A change within one step of the file system's clock may leave the stamp as
// it was, hence the settle time.  A write of this layer replaces the file, so
// the next read of any process sees it.  Every change (a value set or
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
//
// The parts: registry_text (the form), registry_edit and registry_hive
// (changes), registry_index and registry_read_cache (reads), registry_watch
// (watches).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "keyed_hash.h"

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
inline constexpr uint32_t kErrorTooManyOpenFiles = 4;
inline constexpr uint32_t kErrorAccessDenied = 5;
inline constexpr uint32_t kErrorNotEnoughMemory = 8;
inline constexpr uint32_t kErrorInvalidParameter = 87;
inline constexpr uint32_t kErrorAlreadyExists = 183;
inline constexpr uint32_t kErrorBadDatabase = 1009;
inline constexpr uint32_t kErrorCantWrite = 1013;
inline constexpr uint32_t kErrorNoSystemResources = 1450;

// The error number for a system call's errno: 2 (missing), 5 (no right), 4
// (no descriptor left, also inotify's instance limit), 8 (no memory), else
// 1450 (a system limit, such as inotify's watch limit, or threads).
uint32_t ErrorNumberOf(int errno_value);

// How long a file must have stood unchanged for its parse to be used again
// (above): longer than the step of any file system's clock (FAT: 2 s).
inline constexpr std::chrono::seconds kRegistrySettleTime{2};

// A table keyed by names that a registry file gives, hashed under the
// process's key (keyed_hash.h): std::hash is the same in every process, and
// a file of names that it puts into one bucket would make every look-up a
// walk through them all.
template <class T>
using RegistryNameMap = std::unordered_map<std::u16string, T, KeyedStringHash, std::equal_to<>>;

struct RegistryKey {
  std::vector<NamedRegistryValue> values;  // in file order, a value named twice given once with its last setting
  std::vector<std::u16string> subkeys;     // names one level below, as first spelled, in file order
  int64_t last_write_ns = 0;               // the file's modification time, ns since 1970
  uint32_t max_subkey_name = 0;            // characters
  uint32_t max_value_name = 0;             // characters
  uint32_t max_value_bytes = 0;

  // The value of that name (letter case ignored); null when there is none.
  const RegistryValue* Find(std::u16string_view name) const;

  using Index = RegistryNameMap<size_t>;  // folded name -> position in `values`

 private:
  friend class RegistryIndexBuilder;
  Index index_;
};

// A key ("HKEY_CURRENT_USER\software\x", letter case ignored), shared with
// the parsed file that holds it; null when the file is missing or malformed
// or holds neither the key nor a key below it.
std::shared_ptr<const RegistryKey> FindRegistryKey(std::u16string_view key);
// The same as a copy.
std::optional<RegistryKey> ReadRegistryKeyWithSubkeys(std::u16string_view key);
// Its values only.
std::optional<std::vector<NamedRegistryValue>> ReadRegistryKey(std::u16string_view key);
// How often this process has read and parsed the registry file for a read
// (writes always read it afresh and are not counted).
uint64_t RegistryFileReads();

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
  // False when the file's folder cannot be watched; error() then tells why
  // (an error number as ErrorNumberOf gives it, 2 without a registry file
  // path).
  bool valid() const { return inotify_ >= 0; }
  uint32_t error() const { return error_; }
  // Blocks until the file is changed, replaced or removed (true) or until
  // `stop_fd` (when not -1) becomes readable (false).
  bool Wait(int stop_fd);
  // Without waiting: takes the changes queued so far; true when one of them
  // concerns the file.  fd() becomes readable when there are some.
  bool TakeChanges();
  int fd() const { return inotify_; }
  // True while it watches the file the registry file resolves to now.
  bool IsCurrent() const;

 private:
  int inotify_ = -1;
  uint32_t error_ = 0;
  bool lost_ = false;  // the folder went, with it the watch
  std::string path_;  // the file watched
  std::string name_;  // the file's name in the watched folder
};

}  // namespace platform
