// The registry as the library uses it: one root, one open key at a time, every
// failure kept as the platform's error number and never thrown.  The values
// live in the registry file of the platform layer (registry_file.h).
#pragma once

#include <cstdint>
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

// The platform's error numbers that these operations leave.
inline constexpr uint32_t kErrorFileNotFound = 2;
inline constexpr uint32_t kErrorInvalidHandle = 6;
inline constexpr uint32_t kErrorBadNetPath = 53;
inline constexpr uint32_t kErrorInvalidParameter = 87;
inline constexpr uint32_t kErrorMoreData = 234;
inline constexpr uint32_t kErrorCantWrite = 1013;
inline constexpr uint32_t kErrorExceptionInService = 1064;

// ReadString reads at most this many bytes of a value.
inline constexpr uint32_t kReadStringLimit = 2048;

class CRegistry {
 public:
  CRegistry();
  ~CRegistry();
  CRegistry(const CRegistry&) = delete;
  CRegistry& operator=(const CRegistry&) = delete;

  // HKEY_CLASSES_ROOT and HKEY_CURRENT_USER only on this computer (error 6
  // with a computer name); no other computer is reachable (error 53).
  bool Connect(RootKey root, const char16_t* computer);
  // Reads the key's values as the registry holds them now.
  bool Open(const char16_t* subkey, uint32_t access);
  bool Close();

  // The value's type and bytes; with `data` too small (or null) for them,
  // error 234 and `*length` set to the size needed.
  bool QueryValue(const char16_t* name, uint32_t* type, uint8_t* data, uint32_t* length);
  // The value's bytes as text up to the first zero; at most 2048 bytes, the
  // type not tested.  Emptied on failure.
  bool ReadString(const char16_t* name, std::u16string& text);
  bool ReadBinary(const char16_t* name, std::vector<uint8_t>& bytes);
  bool SetValue(const char16_t* name, uint32_t type, const uint8_t* data, uint32_t length);
  // A string value: the UTF-16 text and its terminating zero.
  bool WriteString(const char16_t* name, const char16_t* text);

  std::u16string GetStringValueOr(const char16_t* name, std::u16string_view fallback);
  // A string value as a decimal int32 (else the fallback), any other value's
  // first four bytes as a little-endian int32 (fewer bytes zero-extended);
  // the fallback when there is no value.
  int32_t GetIntValueOr(const char16_t* name, int32_t fallback);

  uint32_t GetErrorCode() const { return m_dwError; }
  const std::u16string& GetKeyName() const { return m_strKeyName; }
  const std::u16string& GetRootName() const { return m_strRootKeyName; }
  const std::u16string& GetComputer() const { return m_strComputerName; }

 private:
  bool RequireOpenKey();
  platform::RegistryValue* Find(const char16_t* name);
  std::u16string KeyPath() const;
  void ResetKeyInfo();
  template <class F>
  bool Guarded(F&& body);

  bool connected_ = false;
  bool open_ = false;
  std::vector<platform::NamedRegistryValue> values_;  // of the open key
  uint32_t m_dwError = 0;
  std::u16string m_strComputerName;
  std::u16string m_strKeyName;
  std::u16string m_strRootKeyName;
};

// The suite's installation folder ("QuarvelInstallDir" below
// HKEY_CURRENT_USER\software\Quarvel\StartSys) as stored; empty when missing.
std::u16string GetInstallDir();

}  // namespace ZQ_TEKTRA_Interface
