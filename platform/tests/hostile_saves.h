// Places a save must not reach: long chains of links, and files of another
// user.  The tests run as root; the other user is "nobody" in a child.
#pragma once

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "scoped_environment.h"

namespace platform::testing_support {

// "nobody" and "nogroup" on Debian.
inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNogroup = 65534;

// A chain of `count` links in `folder`, "<stem>1" -> "<stem>2" -> ... ->
// `target` (relative to the folder); the path of the first.
inline std::filesystem::path LinkChain(const std::filesystem::path& folder, const std::string& stem, int count,
                                       const std::string& target) {
  for (int i = count; i >= 1; --i) {
    const std::string named = i == count ? target : stem + std::to_string(i + 1);
    std::filesystem::create_symlink(named, folder / (stem + std::to_string(i)));
  }
  return folder / (stem + "1");
}

// What a save must do with a name in `folder`, beside the regular file
// `target` there.
struct LinkedSave {
  std::filesystem::path saved;
  bool written;  // the target takes the save; false: refused
};

// Saves as the kernel would follow them (at most 40 links in one path), and
// the ones that reach no regular file: 41 links, a link to a device or to a
// FIFO (created here as "pipe").
inline std::vector<LinkedSave> LinkedSaves(const std::filesystem::path& folder, const std::string& target) {
  if (::mkfifo((folder / "pipe").c_str(), 0600) != 0) return {};
  return {
      {folder / target, true},
      {LinkChain(folder, "one", 1, target), true},
      {LinkChain(folder, "forty", 40, target), true},
      {LinkChain(folder, "fortyone", 41, target), false},
      {LinkChain(folder, "null", 1, "/dev/null"), false},
      {LinkChain(folder, "fifo", 1, "pipe"), false},
  };
}

// What a save through a link to the null device could have created beside
// it: the names in /dev that begin with "null" or with a save's temporary
// prefix (other names there come and go with the machine's devices).
inline std::set<std::string> BesideTheNullDevice() {
  std::set<std::string> names;
  for (const std::string& name : Names("/dev"))
    if (name.starts_with("null") || name.starts_with(".zqsave-")) names.insert(name);
  return names;
}

// A user a child process becomes: its ids and its only supplementary groups.
struct User {
  uid_t uid;
  gid_t gid;
  std::vector<gid_t> groups;
};

inline const User kNobodyUser{kNobody, kNogroup, {}};

// What `work` (bool()) returns when run in a child process as `user`;
// nothing when the child could not become that user (the test then does not
// run as root) or did not end by itself.
template <class Work>
std::optional<bool> AsUser(const User& user, Work work) {
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    const bool dropped =
        ::setgroups(user.groups.size(), user.groups.data()) == 0 && ::setgid(user.gid) == 0 && ::setuid(user.uid) == 0;
    ::_exit(!dropped ? 2 : work() ? 1 : 0);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1) return std::nullopt;
  return WEXITSTATUS(status) == 1;
}

// AsUser as nobody:nogroup without other groups.
template <class Work>
std::optional<bool> AsOtherUser(Work work) {
  return AsUser(kNobodyUser, work);
}

// Gives `path` (not a link) to `owner` and `group` with `mode`.
inline bool Own(const std::filesystem::path& path, uid_t owner, gid_t group, unsigned mode) {
  return ::chown(path.c_str(), owner, group) == 0 && ::chmod(path.c_str(), mode) == 0;
}

}  // namespace platform::testing_support
