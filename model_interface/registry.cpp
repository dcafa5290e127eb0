#include "registry.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <new>

#include "case_fold.h"
#include "text1252.h"

namespace ZQ_TEKTRA_Interface {
namespace {

constexpr const char16_t* kRootNames[] = {
    u"HKEY_CLASSES_ROOT",     u"HKEY_CURRENT_USER",   u"HKEY_LOCAL_MACHINE", u"HKEY_USERS",
    u"HKEY_PERFORMANCE_DATA", u"HKEY_CURRENT_CONFIG", u"HKEY_DYN_DATA",
};

std::u16string LocalComputerName() {
  char name[261] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return u"";
  return platform::Utf8ToUtf16(name);
}

// Text of a value's bytes: UTF-16LE up to the first zero character.
std::u16string TextOf(const uint8_t* data, size_t length) {
  std::u16string text;
  for (size_t i = 0; i < length; i += 2) {
    const char16_t c = static_cast<char16_t>(data[i] | (i + 1 < length ? data[i + 1] << 8 : 0));
    if (c == 0) break;
    text += c;
  }
  return text;
}

bool ParseDecimal(std::u16string_view text, int32_t& out) {
  std::string ascii;
  for (char16_t c : text) {
    if (c > 0x7F) return false;
    ascii += static_cast<char>(c);
  }
  const char* first = ascii.data();
  const char* last = first + ascii.size();
  if (first != last && *first == '+') ++first;
  int32_t n = 0;
  const auto [end, ec] = std::from_chars(first, last, n);
  if (ec != std::errc() || end != last || first == last) return false;
  out = n;
  return true;
}

}  // namespace

CRegistry::CRegistry() { ResetKeyInfo(); }

CRegistry::~CRegistry() {
  if (connected_) Close();
  ResetKeyInfo();
}

void CRegistry::ResetKeyInfo() {
  open_ = false;
  values_.clear();
  m_dwError = 0;
  m_strComputerName.clear();
  m_strKeyName.clear();
  m_strRootKeyName.clear();
}

// Failures of the class library inside an operation (here: memory) end it
// with error 1064 instead of leaving it.
template <class F>
bool CRegistry::Guarded(F&& body) {
  try {
    return body();
  } catch (...) {
    m_dwError = kErrorExceptionInService;
    return false;
  }
}

bool CRegistry::Connect(RootKey root, const char16_t* computer) {
  return Guarded([&] {
    const bool local_only = root == RootKey::kClassesRoot || root == RootKey::kCurrentUser;
    if (computer != nullptr) {
      m_dwError = local_only ? kErrorInvalidHandle : kErrorBadNetPath;
      return false;
    }
    m_dwError = 0;
    connected_ = true;
    m_strComputerName = LocalComputerName();
    m_strRootKeyName = kRootNames[static_cast<int>(root)];
    return true;
  });
}

std::u16string CRegistry::KeyPath() const { return m_strRootKeyName + u"\\" + m_strKeyName; }

bool CRegistry::Open(const char16_t* subkey, uint32_t /*access*/) {
  if (subkey == nullptr) {
    m_dwError = kErrorInvalidParameter;
    return false;
  }
  return Guarded([&] {
    open_ = false;
    values_.clear();
    if (!connected_) {
      m_dwError = kErrorInvalidHandle;
      return false;
    }
    auto values = platform::ReadRegistryKey(m_strRootKeyName + u"\\" + subkey);
    if (!values) {
      m_dwError = kErrorFileNotFound;
      return false;
    }
    values_ = std::move(*values);
    open_ = true;
    m_dwError = 0;
    m_strKeyName = subkey;
    return true;
  });
}

bool CRegistry::Close() {
  open_ = false;
  values_.clear();
  if (!connected_) return true;
  connected_ = false;
  ResetKeyInfo();
  return true;
}

bool CRegistry::RequireOpenKey() {
  if (!open_) m_dwError = kErrorInvalidHandle;
  return open_;
}

platform::RegistryValue* CRegistry::Find(const char16_t* name) {
  const std::u16string folded = platform::FoldCase(name);
  for (platform::NamedRegistryValue& v : values_)
    if (platform::FoldCase(v.name) == folded) return &v.value;
  return nullptr;
}

bool CRegistry::QueryValue(const char16_t* name, uint32_t* type, uint8_t* data, uint32_t* length) {
  if (name == nullptr || length == nullptr) {
    m_dwError = kErrorInvalidParameter;
    return false;
  }
  return Guarded([&] {
    if (!RequireOpenKey()) return false;
    const platform::RegistryValue* v = Find(name);
    if (v == nullptr) {
      m_dwError = kErrorFileNotFound;
      return false;
    }
    const auto size = static_cast<uint32_t>(v->data.size());
    if (data == nullptr || *length < size) {
      *length = size;
      m_dwError = kErrorMoreData;
      return false;
    }
    std::copy(v->data.begin(), v->data.end(), data);
    *length = size;
    if (type) *type = v->type;
    m_dwError = 0;
    return true;
  });
}

bool CRegistry::ReadString(const char16_t* name, std::u16string& text) {
  text.clear();
  return Guarded([&] {
    // Twice the room it may fill, zeroed, so that the text always ends.
    uint8_t buffer[2 * kReadStringLimit] = {};
    uint32_t type = platform::kRegSz;
    uint32_t length = kReadStringLimit;
    if (!QueryValue(name, &type, buffer, &length)) return false;
    text = TextOf(buffer, length);
    return true;
  });
}

bool CRegistry::ReadBinary(const char16_t* name, std::vector<uint8_t>& bytes) {
  return Guarded([&] {
    uint32_t length = 0;
    uint32_t type = platform::kRegBinary;
    QueryValue(name, &type, nullptr, &length);
    if (m_dwError != kErrorMoreData) return false;
    std::vector<uint8_t> buffer(std::max<uint32_t>(length, 1));
    if (!QueryValue(name, &type, buffer.data(), &length)) return false;
    buffer.resize(length);
    bytes = std::move(buffer);
    return true;
  });
}

bool CRegistry::SetValue(const char16_t* name, uint32_t type, const uint8_t* data, uint32_t length) {
  if (name == nullptr || (data == nullptr && length > 0)) {
    m_dwError = kErrorInvalidParameter;
    return false;
  }
  return Guarded([&] {
    if (!RequireOpenKey()) return false;
    platform::RegistryValue value{type, std::vector<uint8_t>(data, data + length)};
    if (!platform::WriteRegistryValue(KeyPath(), name, value)) {
      m_dwError = kErrorCantWrite;
      return false;
    }
    if (platform::RegistryValue* old = Find(name)) {
      *old = std::move(value);
    } else {
      values_.push_back({name, std::move(value)});
    }
    m_dwError = 0;
    return true;
  });
}

bool CRegistry::WriteString(const char16_t* name, const char16_t* text) {
  if (text == nullptr) {
    m_dwError = kErrorInvalidParameter;
    return false;
  }
  return Guarded([&] {
    const std::vector<uint8_t> bytes = platform::StringValueBytes(text);
    return SetValue(name, platform::kRegSz, bytes.data(), static_cast<uint32_t>(bytes.size()));
  });
}

std::u16string CRegistry::GetStringValueOr(const char16_t* name, std::u16string_view fallback) {
  std::u16string text;
  if (name == nullptr) {
    m_dwError = kErrorInvalidParameter;
    return std::u16string(fallback);
  }
  return ReadString(name, text) ? text : std::u16string(fallback);
}

int32_t CRegistry::GetIntValueOr(const char16_t* name, int32_t fallback) {
  std::vector<uint8_t> bytes;
  if (name == nullptr) {
    m_dwError = kErrorInvalidParameter;
    return fallback;
  }
  if (!ReadBinary(name, bytes)) return fallback;
  const platform::RegistryValue* v = Find(name);
  if (v != nullptr && (v->type == platform::kRegSz || v->type == platform::kRegExpandSz)) {
    int32_t n = fallback;
    return ParseDecimal(TextOf(bytes.data(), bytes.size()), n) ? n : fallback;
  }
  uint32_t n = 0;
  for (size_t i = 0; i < 4 && i < bytes.size(); ++i) n |= uint32_t{bytes[i]} << (8 * i);
  return static_cast<int32_t>(n);
}

std::u16string GetInstallDir() {
  CRegistry registry;
  registry.Connect(RootKey::kCurrentUser, nullptr);
  registry.Open(u"software\\Quarvel\\StartSys", kKeyAllAccess);
  std::u16string dir = registry.GetStringValueOr(u"QuarvelInstallDir", u"");
  registry.Close();
  return dir;
}

}  // namespace ZQ_TEKTRA_Interface
