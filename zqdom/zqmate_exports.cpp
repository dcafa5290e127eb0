// The material databases: each open opens the database's document through the
// document library and hands out its top element; the table of open
// documents lets ZQMATE_Close find the document of a top element.
#include <exception>
#include <mutex>
#include <string>
#include <unordered_map>

#include "ZQMateU.h"
#include "case_fold.h"
#include "registry_file.h"
#include "text1252.h"

#define ZQMATE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr char16_t kStartSysKey[] = u"HKEY_CURRENT_USER\\software\\Quarvel\\StartSys";
constexpr char16_t kInstallDirValue[] = u"QuarvelInstallDir";

// The installation folder as the registry holds it (UTF-16LE up to the first
// zero); empty when the registry has none.
std::u16string InstallDir() {
  const auto values = platform::ReadRegistryKey(kStartSysKey);
  if (!values) return {};
  const std::u16string wanted = platform::FoldCase(kInstallDirValue);
  for (const platform::NamedRegistryValue& v : *values) {
    if (platform::FoldCase(v.name) != wanted) continue;
    std::u16string text;
    const std::vector<uint8_t>& b = v.value.data;
    for (size_t i = 0; i + 1 < b.size(); i += 2) {
      const char16_t c = static_cast<char16_t>(b[i] | (b[i + 1] << 8));
      if (c == 0) break;
      text += c;
    }
    return text;
  }
  return {};
}

class OpenDatabases {
 public:
  ZQDOM_HELEM Open(const char16_t* file_name) {
    const std::u16string dir = InstallDir();
    if (dir.empty()) return nullptr;
    std::u16string path = dir;
    if (path.back() != u'\\' && path.back() != u'/') path += u'\\';
    path += u"mate\\";
    path += file_name;
    bool lossless = true;
    const std::string path1252 = platform::Utf16ToCp1252(path, &lossless);
    if (!lossless) return nullptr;  // a path the code page cannot spell names no file
    ZQDOM_HDOC doc = ZQDOM_OpenDoc(path1252.c_str());
    ZQDOM_HELEM root = ZQDOM_GetRootElement(doc);
    if (!root) {
      ZQDOM_CloseDoc(doc);
      return nullptr;
    }
    std::lock_guard lock(mutex_);
    documents_[root] = doc;
    return root;
  }

  int Close(ZQDOM_HELEM root) {
    ZQDOM_HDOC doc = nullptr;
    {
      std::lock_guard lock(mutex_);
      const auto it = documents_.find(root);
      if (it == documents_.end()) return 0;
      doc = it->second;
      documents_.erase(it);
    }
    ZQDOM_CloseDoc(doc);
    return 1;
  }

 private:
  std::mutex mutex_;
  std::unordered_map<ZQDOM_HELEM, ZQDOM_HDOC> documents_;
};

OpenDatabases& Databases() {
  static OpenDatabases databases;
  return databases;
}

template <class F>
auto Guarded(F&& f, decltype(f()) failure) noexcept {
  try {
    return f();
  } catch (const std::exception&) {
    return failure;
  }
}

}  // namespace

ZQMATE_EXPORT ZQDOM_HELEM ZQMATE_OpenStandard(void) {
  return Guarded([] { return Databases().Open(u"ZQMateStandard.zqx"); }, nullptr);
}

ZQMATE_EXPORT ZQDOM_HELEM ZQMATE_OpenUser(void) {
  return Guarded([] { return Databases().Open(u"ZQMateUser.zqx"); }, nullptr);
}

ZQMATE_EXPORT int ZQMATE_Close(ZQDOM_HELEM root) {
  if (!root) return 0;
  return Guarded([&] { return Databases().Close(root); }, 0);
}
