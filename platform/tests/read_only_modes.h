// Modes of an existing file and whether they make it read-only, the
// platform's attribute: only the owner's write permission counts.  The tests
// run as root, whom the kernel lets write every one of them.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace platform::testing_support {

struct ModeCase {
  unsigned mode;
  bool read_only;
};

inline constexpr ModeCase kReadOnlyModes[] = {{0444, true},  {0400, true},  {0466, true}, {0000, true},
                                              {0644, false}, {0200, false}, {0600, false}};

// What a refused write leaves alone: the file's mode, its inode and bytes.
struct FileState {
  unsigned mode = 0;
  ino_t inode = 0;
  std::string bytes;
  bool operator==(const FileState&) const = default;
};

// The state of `file` (links followed); read also where the mode forbids
// it to a caller other than root, and left with the mode it had.
inline FileState StateOf(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return {};
  FileState state{static_cast<unsigned>(st.st_mode & 07777), st.st_ino, {}};
  ::chmod(file.c_str(), state.mode | S_IRUSR);
  std::ifstream in(file, std::ios::binary);
  state.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  ::chmod(file.c_str(), state.mode);
  return state;
}

}  // namespace platform::testing_support
