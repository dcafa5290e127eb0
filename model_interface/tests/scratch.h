// Folders of the running test alone, so that tests run side by side.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace ZQ_TEKTRA_Interface {

// <build>/scratch/<suite>.<test>, emptied.
inline std::filesystem::path OwnFolder() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path folder =
      std::filesystem::path(SCRATCH_DIR) / (std::string(test->test_suite_name()) + "." + test->name());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// A drive root of the running test's own: ZQ_DRIVE_ROOT points at it (each
// test runs in a process of its own).  The drive folders asked for exist.
inline std::filesystem::path OwnDriveRoot(std::initializer_list<const char*> folders = {}) {
  const std::filesystem::path root = OwnFolder() / "drive";
  for (const char* f : folders) std::filesystem::create_directories(root / f);
  std::filesystem::create_directories(root);
  ::setenv("ZQ_DRIVE_ROOT", root.c_str(), 1);
  return root;
}

}  // namespace ZQ_TEKTRA_Interface
