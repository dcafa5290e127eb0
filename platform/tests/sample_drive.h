// The sample installation of the build tree under a test's own drive root.
#pragma once

#include <filesystem>

namespace platform::testing_support {

// The sample installation's drive Q: below `drive`, its folders linked, but
// with a copy of its own of the user's cross-section database, which input
// finishing saves: tests running side by side never write the shared one
// (a reader could take half a write).  `sample` is the sample's drive root.
inline void LinkSampleInstallation(const std::filesystem::path& sample, const std::filesystem::path& drive) {
  namespace fs = std::filesystem;
  const fs::path from = sample / "Q" / "Quarvel", to = drive / "Q" / "Quarvel";
  fs::create_directories(to);
  for (const fs::directory_entry& e : fs::directory_iterator(from)) {
    if (e.path().filename() == "user") {
      fs::copy(e.path(), to / "user", fs::copy_options::recursive);
    } else {
      fs::create_directory_symlink(e.path(), to / e.path().filename());
    }
  }
}

}  // namespace platform::testing_support
