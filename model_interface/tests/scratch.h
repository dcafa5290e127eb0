// Folders of the running test alone, so that tests run side by side.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "sample_drive.h"

namespace ZQ_TEKTRA_Interface {

using platform::testing_support::LinkSampleInstallation;

namespace scratch_detail {

// Removes the process's folders at exit when every test passed; a failed
// test leaves them to be looked at.
struct Cleanup {
  std::vector<std::filesystem::path> folders;
  ~Cleanup() {
    if (!testing::UnitTest::GetInstance()->Passed()) return;
    std::error_code ec;
    for (const std::filesystem::path& f : folders) std::filesystem::remove_all(f, ec);
  }
};

}  // namespace scratch_detail

// <build>/scratch/<suite>.<test>.<process id>, emptied.  The process id keeps
// apart two runs of one test at the same time (two test runs in one build
// tree): neither empties the other's folder under its feet.
inline std::filesystem::path OwnFolder() {
  static scratch_detail::Cleanup cleanup;
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path folder =
      std::filesystem::path(SCRATCH_DIR) /
      (std::string(test->test_suite_name()) + "." + test->name() + "." + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  cleanup.folders.push_back(folder);
  return folder;
}

// The sample installation the test run was given (CTest's environment), as
// it was before any test pointed the variables at an installation of its own.
inline std::string StartingEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}
inline const std::string kSampleDriveRoot = StartingEnvironment("ZQ_DRIVE_ROOT");
inline const std::string kSampleRegistryFile = StartingEnvironment("ZQ_REGISTRY_FILE");

namespace scratch_detail {

// After each test the variables are the run's again, so that tests of one
// process (a run without CTest) see what they would see alone.
class RestoreEnvironment : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    Restore("ZQ_DRIVE_ROOT", kSampleDriveRoot);
    Restore("ZQ_REGISTRY_FILE", kSampleRegistryFile);
  }
  static void Restore(const char* name, const std::string& value) {
    if (value.empty()) {
      ::unsetenv(name);
    } else {
      ::setenv(name, value.c_str(), 1);
    }
  }
};

inline const bool kRestoresEnvironment =
    (testing::UnitTest::GetInstance()->listeners().Append(new RestoreEnvironment), true);

}  // namespace scratch_detail

// A drive root of the running test's own: ZQ_DRIVE_ROOT points at it (each
// test runs in a process of its own).  The drive folders asked for exist.
inline std::filesystem::path OwnDriveRoot(std::initializer_list<const char*> folders = {}) {
  const std::filesystem::path root = OwnFolder() / "drive";
  for (const char* f : folders) std::filesystem::create_directories(root / f);
  std::filesystem::create_directories(root);
  ::setenv("ZQ_DRIVE_ROOT", root.c_str(), 1);
  return root;
}

// A drive root of the test's own (OwnDriveRoot) with the sample
// installation's Q: linked into it, and the sample's registry file.
inline std::filesystem::path OwnDriveWithSampleInstallation(std::initializer_list<const char*> folders = {}) {
  const std::filesystem::path root = OwnDriveRoot(folders);
  LinkSampleInstallation(kSampleDriveRoot, root);
  ::setenv("ZQ_REGISTRY_FILE", kSampleRegistryFile.c_str(), 1);
  return root;
}

}  // namespace ZQ_TEKTRA_Interface
