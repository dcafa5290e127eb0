// What the tests on the sample installation share: its registry values and
// a drive root of the test's own.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "document_access.h"
#include "paths.h"
#include "registry.h"
#include "sample_drive.h"
#include "scoped_environment.h"

namespace ZQ_TEKTRA_Interface {

// A string value below HKEY_CURRENT_USER; empty when there is none.
inline std::string SampleRegistryString(const char16_t* key, const char16_t* name) {
  CRegistry reg;
  reg.Connect(RootKey::kCurrentUser, nullptr);
  reg.Open(key, kKeyAllAccess);
  const std::string value = ToStdString(reg.GetStringValueOr(name, u""));
  reg.Close();
  return value;
}

// The template folder of the sample installation, as a native path.
inline std::string SampleTemplateFolder() {
  const std::string folder = SampleRegistryString(u"software\\Quarvel\\ini\\Start", u"VorlagenDir");
  return platform::MapPathForRead(folder).value_or("");
}

// A drive root of the test's own with the sample installation's Q: (and a
// user database of its own, which finishing saves) and the folder C:\<folder>:
// tests side by side never share a file.
class OwnSampleDrive {
 public:
  explicit OwnSampleDrive(const char* folder) {
    if (const char* sample = std::getenv("ZQ_DRIVE_ROOT")) {
      platform::testing_support::LinkSampleInstallation(sample, drive_folder_.path() / "drive");
    }
    drive_.emplace("ZQ_DRIVE_ROOT", (drive_folder_.path() / "drive").string());
    std::filesystem::create_directories(*platform::MapPath(std::string("C:/") + folder));
  }

 private:
  platform::testing_support::TempFolder drive_folder_;
  std::optional<platform::testing_support::ScopedEnvironment> drive_;
};

}  // namespace ZQ_TEKTRA_Interface
