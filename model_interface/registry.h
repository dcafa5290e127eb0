// The registry as the library uses it: one root, one open key at a time, every
// failure kept as the platform's error number and never thrown.  The keys and
// values live in the registry file of the platform layer (registry_file.h):
// reads use the file as last parsed while it is unchanged, writes rewrite it.
//
// Access: the mask a key is opened or created with grants its key rights,
// a generic right the key rights it stands for (GENERIC_WRITE: KEY_WRITE;
// GENERIC_ALL and MAXIMUM_ALLOWED: KEY_ALL_ACCESS).  What changes what lies
// under the open key needs the rights for it, else error 5 and nothing
// changes:
//
//   operation                                  rights on the open key
//   SetValue, the Write operations,            KEY_SET_VALUE
//   DeleteValue
//   RestoreKey, ReplaceKey, UnloadKey (they    KEY_SET_VALUE and
//   replace or remove a subtree)               KEY_CREATE_SUB_KEY
//
// Reads are not checked against the mask.  Neither is DeleteKey of a key
// below the open one: the platform does not check the parent key's rights for
// it.  CreateKey and LoadKey work below the root, not the open key.
//
// What the registry file cannot hold, and how this class answers for it:
// - A key's class text is not kept: CreateKey accepts one and drops it,
//   QueryInfo and EnumKey give an empty class and a longest class of 0.
// - There are no security descriptors: QueryInfo gives a descriptor size of 0,
//   GetKeySecurity and SetKeySecurity answer false with error 50 ("not
//   supported") and change nothing; security attributes are accepted and
//   not used.  Volatile keys (the options of CreateKey) and the flags of
//   RestoreKey are accepted and do not change what is written.
// - The last write time of every key is the registry file's modification
//   time, as a Windows file time (100 ns since 1601).
// - Hive files are files in the registry file's own text form, named by host
//   paths (drive paths below $ZQ_DRIVE_ROOT).  Any root may load and unload a
//   hive (the platform allows it under HKEY_USERS and HKEY_LOCAL_MACHINE
//   only), and ReplaceKey takes effect at once (the platform's at the next
//   restart).
// - NotifyChange watches the whole registry file: a change anywhere in it
//   signals, whatever the filter and the subtree flag say.  Its event is an
//   eventfd (eventfd(2)), signalled by adding 1.  From its first watch to
//   Close, a registry object holds one thread, one inotify instance and one
//   eventfd for all its watches; a pending watch holds a copy of its event,
//   closed when it signals.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "registry_file.h"

namespace ZQ_TEKTRA_Interface {

enum class RootKey {
  kClassesRoot,
  kCurrentUser,
  kLocalMachine,
  kUsers,
  kPerformanceData,
  kCurrentConfig,
  kDynData,
};

inline constexpr uint32_t kKeyAllAccess = 0xF003F;
inline constexpr uint32_t kKeyRead = 0x20019;
inline constexpr uint32_t kKeySetValue = 0x0002;
inline constexpr uint32_t kKeyCreateSubKey = 0x0004;
inline constexpr uint32_t kKeyWrite = 0x20006;
inline constexpr uint32_t kGenericWrite = 0x40000000;
inline constexpr uint32_t kGenericAll = 0x10000000;
inline constexpr uint32_t kMaximumAllowed = 0x02000000;

// CreateKey's disposition.
inline constexpr uint32_t kCreatedNewKey = 1;
inline constexpr uint32_t kOpenedExistingKey = 2;

// The platform's error numbers that these operations leave.
using platform::kErrorAccessDenied;
using platform::kErrorAlreadyExists;
using platform::kErrorBadDatabase;
using platform::kErrorCantWrite;
using platform::kErrorFileNotFound;
using platform::kErrorInvalidParameter;
using platform::kErrorNoSystemResources;
using platform::kErrorNotEnoughMemory;
using platform::kErrorPathNotFound;
using platform::kErrorTooManyOpenFiles;
inline constexpr uint32_t kErrorInvalidHandle = 6;
inline constexpr uint32_t kErrorNotSupported = 50;
inline constexpr uint32_t kErrorBadNetPath = 53;
inline constexpr uint32_t kErrorMoreData = 234;
inline constexpr uint32_t kErrorNoMoreItems = 259;
inline constexpr uint32_t kErrorKeyDeleted = 1018;
inline constexpr uint32_t kErrorExceptionInService = 1064;

// ReadString reads at most this many bytes of a value.
inline constexpr uint32_t kReadStringLimit = 2048;

// The class library's record of a class, as the run-time class query gives it.
struct ClassRecord {
  const char* class_name;
  size_t object_size;
};

// What QueryInfo found of the open key.
struct KeyInformation {
  std::u16string m_strClass;  // always empty: the file keeps no class
  uint32_t m_nSubKeys = 0;
  uint32_t m_nValues = 0;
  uint32_t m_nMaxSubKeyNameLen = 0;  // characters
  uint32_t m_nMaxClassLen = 0;
  uint32_t m_nMaxValueNameLen = 0;  // characters
  uint32_t m_nMaxValueLen = 0;      // bytes
  uint32_t m_nSecurityDescriptorLen = 0;
  uint64_t m_ftLastWrite = 0;  // Windows file time
};

class CRegistry {
 public:
  CRegistry();
  CRegistry(const CRegistry&) = delete;
  CRegistry& operator=(const CRegistry&) = delete;

  // The virtual operations, in the order of the platform's class.  Names,
  // subkeys and data pointers that are null: error 87; without a connected
  // root or an open key: error 6.

  virtual const ClassRecord* GetRuntimeClass() const;
  // Ends pending change watches (signalling their events) and closes.
  virtual ~CRegistry();
  virtual void Serialize(std::iostream& archive);
  virtual void AssertValid() const;
  virtual void Dump(std::ostream& context) const;

  virtual bool Close();
  // HKEY_CLASSES_ROOT and HKEY_CURRENT_USER only on this computer (error 6
  // with a computer name); no other computer is reachable (error 53).  A root
  // outside RootKey: error 6.  A key open before keeps the root it was opened
  // below until it is closed.
  virtual bool Connect(RootKey root, const char16_t* computer);
  // Opens the key below the root, creating it (as a section of its own) when
  // missing; `*disposition` 1 created, 2 opened.  The class is not kept.
  virtual bool CreateKey(const char16_t* subkey, const char16_t* class_text, uint32_t options, uint32_t access,
                         const void* security_attributes, uint32_t* disposition);
  // "a\b\c" opens "a\b" below the root and deletes "c" there (on failure no
  // key stays open and the key name is kept); a name without '\' is deleted
  // below the open key.  A key with keys below it is refused (error 5).
  virtual bool DeleteKey(const char16_t* subkey);
  virtual bool DeleteValue(const char16_t* name);
  // The index-th key one level below the open key, in the file's order;
  // error 259 past the end.
  virtual bool EnumKey(uint32_t index, std::u16string& name, std::u16string& class_text);
  // The index-th value of the open key, in the file's order (259 past the
  // end); type, data and length as QueryValue.  Without `length` only the
  // name and type.
  virtual bool EnumValue(uint32_t index, std::u16string& name, uint32_t* type, uint8_t* data, uint32_t* length);
  // Every write has reached the file already.
  virtual bool FlushKey();
  virtual bool ReadBinary(const char16_t* name, std::vector<uint8_t>& bytes);
  virtual const std::u16string& GetKeyClass() const { return m_info.m_strClass; }
  virtual const std::u16string& GetComputer() const { return m_strComputerName; }
  // A value's first four bytes, little-endian (fewer zero-extended; more:
  // error 234); the type is not tested.
  virtual bool ReadDWord(const char16_t* name, uint32_t& value);
  virtual uint32_t GetErrorCode() const { return m_dwError; }
  virtual const std::u16string& GetKeyName() const { return m_strKeyName; }
  virtual uint32_t GetSubKeyCount() const { return m_info.m_nSubKeys; }
  virtual uint32_t GetValueCount() const { return m_info.m_nValues; }
  virtual const std::u16string& GetRootName() const { return m_strRootKeyName; }
  // Error 50: the file keeps no security descriptors.
  virtual bool GetKeySecurity(uint32_t information, void* descriptor, uint32_t* length);
  // The value's bytes as text up to the first zero; at most 2048 bytes, the
  // type not tested.  Emptied on failure.
  virtual bool ReadString(const char16_t* name, std::u16string& text);
  // The zero-terminated strings of the value up to the empty one.
  virtual bool ReadMultiString(const char16_t* name, std::vector<std::u16string>& strings);
  virtual bool Read(const char16_t* name, std::vector<std::u16string>& strings);
  virtual bool Read(const char16_t* name, std::u16string& text);
  virtual bool Read(const char16_t* name, uint32_t& value);
  virtual bool Read(const char16_t* name, std::vector<uint8_t>& bytes);
  // Puts a hive file's keys below the root as the new key `subkey` (error
  // 183 when it exists); UnloadKey writes them back to the file and removes
  // them.
  virtual bool LoadKey(const char16_t* subkey, const char16_t* file);
  // Signals `event` (an eventfd) at the registry file's next change; with
  // `asynchronous` false waits for that change instead (the event unused).
  // One signal per call; Close and destruction end a pending watch,
  // signalling.  A watch the system refuses: error 4 (no descriptor or
  // inotify instance left), 8 or 1450 (another limit).
  virtual bool NotifyChange(int event, uint32_t filter, bool watch_subtree, bool asynchronous);
  // Closes the key opened before and opens the subkey of the root; QueryInfo
  // follows.
  virtual bool Open(const char16_t* subkey, uint32_t access);
  virtual bool QueryInfo();
  // The value's type and bytes; with `data` too small (or null) for them,
  // error 234 and `*length` set to the size needed.
  virtual bool QueryValue(const char16_t* name, uint32_t* type, uint8_t* data, uint32_t* length);
  // Saves the open key's subkey to `old_file` (error 183 when it exists) and
  // gives it the keys of `new_file` at once.
  virtual bool ReplaceKey(const char16_t* subkey, const char16_t* new_file, const char16_t* old_file);
  // Replaces the open key and everything below it by a hive file's keys.
  virtual bool RestoreKey(const char16_t* file, uint32_t flags);
  // Writes the open key and everything below it to a new hive file (error 183
  // when it exists).
  virtual bool SaveKey(const char16_t* file, const void* security_attributes);
  virtual bool WriteBinary(const char16_t* name, const std::vector<uint8_t>& bytes);
  virtual bool WriteDWord(const char16_t* name, uint32_t value);
  // Error 50: the file keeps no security descriptors.
  virtual bool SetKeySecurity(uint32_t information, const void* descriptor);
  // A string value: the UTF-16 text and its terminating zero.
  virtual bool WriteString(const char16_t* name, const char16_t* text);
  // Each string with its zero, then one more; a string that is empty or holds
  // a zero would end the list early and is refused (error 87).
  virtual bool WriteMultiString(const char16_t* name, const std::vector<std::u16string>& strings);
  virtual bool SetValue(const char16_t* name, uint32_t type, const uint8_t* data, uint32_t length);
  virtual bool Write(const char16_t* name, const std::u16string& text);
  virtual bool Write(const char16_t* name, const std::vector<std::u16string>& strings);
  virtual bool Write(const char16_t* name, uint32_t value);
  virtual bool Write(const char16_t* name, const std::vector<uint8_t>& bytes);
  // Removes a key below the open key that LoadKey put there (error 87 for
  // any other key).
  virtual bool UnloadKey(const char16_t* subkey);

  // Not of the platform's class: the library's own shorthands.
  std::u16string GetStringValueOr(const char16_t* name, std::u16string_view fallback);
  // A string value as a decimal int32 (else the fallback), any other value's
  // first four bytes as a little-endian int32 (fewer bytes zero-extended);
  // the fallback when there is no value.
  int32_t GetIntValueOr(const char16_t* name, int32_t fallback);
  const KeyInformation& GetKeyInformation() const { return m_info; }

 private:
  class Watcher;

  bool RequireRoot();
  bool RequireOpenKey();
  bool RequireRights(uint32_t rights);
  void KeyOpened(const char16_t* subkey, uint32_t access);
  std::shared_ptr<const platform::RegistryKey> ReadOpenKey();
  std::shared_ptr<const platform::RegistryValue> ReadValue(const char16_t* name);
  bool CopyValue(const platform::RegistryValue& value, uint32_t* type, uint8_t* data, uint32_t* length);
  bool Done(uint32_t error);
  std::u16string RootPath(std::u16string_view subkey) const;
  std::u16string KeyPath(std::u16string_view subkey = {}) const;
  bool WithHivePath(const char16_t* file, bool for_write, std::string& native);
  void EndWatches();
  void ResetKeyInfo();
  template <class F>
  bool Guarded(F&& body);

  bool connected_ = false;
  bool open_ = false;
  std::u16string open_root_;  // the root the open key was opened below
  uint32_t open_access_ = 0;
  std::unique_ptr<Watcher> watcher_;  // from the first NotifyChange to Close
  uint32_t m_dwError = 0;
  std::u16string m_strComputerName;
  std::u16string m_strKeyName;
  std::u16string m_strRootKeyName;
  KeyInformation m_info;
};

// The suite's installation folder ("QuarvelInstallDir" below
// HKEY_CURRENT_USER\software\Quarvel\StartSys) as stored; empty when missing.
std::u16string GetInstallDir();

}  // namespace ZQ_TEKTRA_Interface
