#include "whole_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

#include "access_list.h"

namespace platform {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

constexpr std::string_view kTemporaryPrefix = ".zqsave-";
constexpr std::string_view kTemporarySuffix = ".tmp";

// This machine among those that may share a folder: its host name, hashed
// (FNV-1a) to a fixed length.
const std::string& MachineTag() {
  static const std::string tag = [] {
    char host[HOST_NAME_MAX + 1] = {};
    if (::gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
    uint64_t hash = 14695981039346656037ull;
    for (const char* c = host; *c; ++c) hash = (hash ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(hex);
  }();
  return tag;
}

// A fresh name in the folder, created exclusively with `mode` (less the
// umask).
int CreateTemporary(int folder, mode_t mode, std::string& temporary) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = SaveTemporaryName(::getpid(), counter++);
    const int fd = ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// A new file is created as any: 0666 less the umask, the saving user's,
// with his group or the folder's (a setgid folder).  A temporary that
// replaces a file starts without permissions, so that no one else opens it
// before it has the replaced file's owner, group and mode: a descriptor
// opened then would keep its access to the data written later.
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kReplacingMode = 0;

// The bits that a write by a user without CAP_FSETID clears: they are
// given after the data.
constexpr mode_t kClearedByWrite = S_ISUID | S_ISGID;

// What a replaced file gives whom: its owner, group and mode, and its
// access control list where it has one beyond the mode.
struct Replaced {
  struct stat status;
  std::optional<AccessList> list;
};

// Gives the temporary `fd` the owner and group of the file it replaces where
// the saving user may (root both; another user the group where he belongs
// to it; else they stay his own), its access control list or none (not the
// one the temporary may have taken from the folder's default list), then its
// mode but the bits a write clears -> the mode given, none on failure.  The
// owner comes first: changing it clears those bits too.  Where the list
// cannot be carried over, the owning group gets what the list gave it (the
// group bits of a listed file's mode are the list's mask) and named users
// and groups nothing: no one gains access.
std::optional<mode_t> TakeOwnerAndMode(int fd, const Replaced& replaced) {
  const struct stat& st = replaced.status;
  // Where neither can be given they stay the saving user's: not a failure.
  [[maybe_unused]] const bool kept = ::fchown(fd, st.st_uid, st.st_gid) == 0 ||
                                     ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) == 0;
  const bool listed = replaced.list && replaced.list->ApplyTo(fd);
  if (!listed && !RemoveAccessList(fd)) return std::nullopt;
  const mode_t mode = (listed ? st.st_mode : ModeWithoutList(st.st_mode, replaced.list)) & 07777;
  if (::fchmod(fd, mode & ~kClearedByWrite) != 0) return std::nullopt;
  return mode;
}

// The replaced file's setuid and setgid bits, once the data is written.
bool TakeBitsClearedByWrite(int fd, mode_t mode) { return (mode & kClearedByWrite) == 0 || ::fchmod(fd, mode) == 0; }

// True when `text` is a whole decimal number that fits `value`.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// The process id in the name of a temporary of this machine; 0 for any other
// name.
pid_t TemporaryOwner(std::string_view name) {
  const std::string_view tag = MachineTag();
  if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) return 0;
  name.remove_prefix(kTemporaryPrefix.size());
  name.remove_suffix(kTemporarySuffix.size());
  if (!name.starts_with(tag) || name.size() <= tag.size() || name[tag.size()] != '-') return 0;
  name.remove_prefix(tag.size() + 1);
  const size_t dash = name.find('-');
  if (dash == std::string_view::npos) return 0;
  pid_t pid = 0;
  unsigned number = 0;
  if (!ParseWhole(name.substr(0, dash), pid) || !ParseWhole(name.substr(dash + 1), number)) return 0;
  return pid > 0 ? pid : 0;
}

// Removes the temporaries that saves of this machine left behind when their
// process ended before it renamed them: the process is gone and the file is
// older than kStaleTemporaryAge.  Errors only leave a file where it is.
void RemoveStaleTemporaries(int folder) {
  const int listed = ::dup(folder);
  if (listed < 0) return;
  DIR* dir = ::fdopendir(listed);
  if (dir == nullptr) {
    ::close(listed);
    return;
  }
  const time_t now = std::time(nullptr);
  while (const dirent* d = ::readdir(dir)) {
    const pid_t owner = TemporaryOwner(d->d_name);
    if (owner == 0 || ::kill(owner, 0) == 0 || errno != ESRCH) continue;
    struct stat st {};
    if (::fstatat(folder, d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    if (now - st.st_mtime < kStaleTemporaryAge.count()) continue;
    ::unlinkat(folder, d->d_name, 0);
  }
  ::closedir(dir);
}

// The links one save follows, the kernel's MAXSYMLINKS.
constexpr int kMaxSaveLinks = 40;

// `path` with the links of its last component followed, and the status of
// what it ends at (none for a missing name: a link to nothing ends there).
// False for a loop, more than kMaxSaveLinks links, a link that cannot be
// read and a name whose status cannot be read for another reason.
bool FollowLinks(const std::string& path, std::string& target, std::optional<struct stat>& status) {
  target = path;
  for (int links = 0; links <= kMaxSaveLinks; ++links) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) {
      status.reset();
      return errno == ENOENT;
    }
    if (!S_ISLNK(st.st_mode)) {
      status = st;
      return true;
    }
    std::string named(PATH_MAX, '\0');
    const ssize_t n = ::readlink(target.c_str(), named.data(), named.size());
    if (n <= 0 || static_cast<size_t>(n) >= named.size()) return false;
    named.resize(static_cast<size_t>(n));
    // A relative target counts from the link's folder.
    const size_t slash = target.rfind('/');
    target = named.front() == '/' || slash == std::string::npos ? named : target.substr(0, slash + 1) + named;
  }
  errno = ELOOP;
  return false;
}

// A folder fsync that the file system does not offer (EINVAL) leaves the
// rename where the file system put it; any other failure is one.
bool SyncFolder(int folder) { return ::fsync(folder) == 0 || errno == EINVAL; }

}  // namespace

std::string SaveTemporaryName(pid_t pid, unsigned number) {
  return std::string(kTemporaryPrefix) + MachineTag() + '-' + std::to_string(pid) + '-' + std::to_string(number) +
         std::string(kTemporarySuffix);
}

bool IsReadOnly(const struct stat& status) { return (status.st_mode & S_IWUSR) == 0; }

bool MayWriteOver(const std::string& path, const struct stat& status) {
  if (IsReadOnly(status)) return false;
  // The kernel's own judgment (ACLs included) for the ids the process acts
  // with; root it would let write a read-only file too.
  return ::geteuid() == 0 || ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0;
}

namespace {

// Where a save writes: the saved path with the links of its last component
// followed, and the status of the file found there, none for a name the
// save creates.
struct SaveTarget {
  std::string path;
  std::optional<struct stat> existing;
};

// The target of a save of `path`, or nothing when no save may write there
// (what WriteFileAtomically refuses).  Writing through a link never reaches
// further than the link itself would.
std::optional<SaveTarget> FindSaveTarget(const std::string& path) {
  SaveTarget target;
  if (path.empty() || !FollowLinks(path, target.path, target.existing) || target.path.back() == '/')
    return std::nullopt;
  if (target.existing && (!S_ISREG(target.existing->st_mode) || !MayWriteOver(target.path, *target.existing)))
    return std::nullopt;
  return target;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  // Not blocking: opening a FIFO would wait for a writer.  The opened file is
  // tested, not the name, which may change in between.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat st {};
  if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  bytes.clear();
  bytes.reserve(static_cast<size_t>(st.st_size));
  char buf[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.append(buf, static_cast<size_t>(n));
  }
}

bool WriteFileAtomically(const std::string& saved, std::string_view bytes) {
  const std::optional<SaveTarget> target = FindSaveTarget(saved);
  if (!target) return false;
  const std::string& path = target->path;
  const size_t slash = path.rfind('/');
  const std::string folder_name = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  Descriptor folder(::open(folder_name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) return false;
  // A list that is there but cannot be read is never dropped: without it the
  // group bits (its mask) would widen the owning group's access.
  std::optional<AccessList> list;
  if (target->existing && !AccessList::OfFile(path, list)) return false;
  const std::optional<Replaced> replaced =
      target->existing ? std::optional<Replaced>({*target->existing, std::move(list)}) : std::nullopt;
  std::string temporary;
  Descriptor fd(CreateTemporary(folder.get(), replaced ? kReplacingMode : kNewFileMode, temporary));
  if (fd.get() < 0) return false;
  const std::optional<mode_t> mode = replaced ? TakeOwnerAndMode(fd.get(), *replaced) : std::optional<mode_t>(0);
  const bool ok = mode && WriteAll(fd.get(), bytes) && TakeBitsClearedByWrite(fd.get(), *mode) &&
                  ::fsync(fd.get()) == 0 && fd.Close() &&
                  ::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) == 0;
  if (!ok) {
    ::unlinkat(folder.get(), temporary.c_str(), 0);
    return false;
  }
  const bool synced = SyncFolder(folder.get());
  RemoveStaleTemporaries(folder.get());
  return synced;
}

}  // namespace platform
