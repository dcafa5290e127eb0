// A file's POSIX access control list as the kernel stores it, in the
// extended attribute system.posix_acl_access: read, written and removed
// without libacl.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace platform {

class AccessList {
 public:
  // The list of the file at `path` (no link followed) into `list`; nothing
  // where it has none beyond its mode (no attribute, or one of the three
  // entries the mode bits stand for).  False where it has an attribute that
  // cannot be read or makes no list.
  static bool OfFile(const std::string& path, std::optional<AccessList>& list);

  // The permissions (rwx bits) of the owning group's entry, limited by the
  // mask: what the owning group may do.  A file with an extended list shows
  // the mask, not that entry, in the group bits of its mode.
  unsigned OwningGroupPermissions() const;

  // Gives the open file this list; false where the file system or the
  // caller may not.
  bool ApplyTo(int fd) const;

 private:
  explicit AccessList(std::string bytes) : bytes_(std::move(bytes)) {}
  std::string bytes_;
};

// Removes an extended list from the open file (one it inherited from its
// folder's default list); true where it then has none.
bool RemoveAccessList(int fd);

// The mode `mode` of a file with the list `old` (none: a file without one),
// for a file without a list: the group bits then give the owning group
// what the list gave it, not the mask that a listed file's group bits show.
mode_t ModeWithoutList(mode_t mode, const std::optional<AccessList>& old);

}  // namespace platform
