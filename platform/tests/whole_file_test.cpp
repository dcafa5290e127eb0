#include "whole_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <future>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "hostile_saves.h"
#include "read_only_modes.h"
#include "scoped_environment.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::AsOtherUser;
using testing_support::AsUser;
using testing_support::FileState;
using testing_support::kNobody;
using testing_support::kNogroup;
using testing_support::kReadOnlyModes;
using testing_support::LinkedSave;
using testing_support::LinkedSaves;
using testing_support::ModeCase;
using testing_support::Names;
using testing_support::Own;
using testing_support::ReadAll;
using testing_support::StateOf;
using testing_support::TempFolder;
using testing_support::User;

// What is no regular file is refused at once: a FIFO without a writer, a
// folder, devices that give nothing or never end.  A read that waits anyway
// is let go by opening the FIFO's other end, and fails the test.
TEST(ReadWholeFile, RefusesWhatIsNoRegularFileWithoutWaiting) {
  const TempFolder folder;
  const std::string fifo = folder.str() + "/pipe.zqx";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, folder.str(), std::string("/dev/null"), std::string("/dev/zero")}) {
    auto read = std::async(std::launch::async, [&path] {
      std::string bytes;
      return ReadWholeFile(path, bytes);
    });
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << path << " was waited on";
      const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
    }
    EXPECT_FALSE(read.get()) << path;
  }
}

// NAME_MAX is 255 bytes: every name up to it can be saved, and nothing is
// left beside it.
TEST(WriteFileAtomically, NamesOfUpTo255BytesAreSaved) {
  for (size_t length = 250; length <= 255; ++length) {
    const TempFolder folder;
    const std::string name = std::string(length - 4, 'n') + ".zqx";
    ASSERT_TRUE(WriteFileAtomically(folder.str() + "/" + name, "first")) << length;
    ASSERT_TRUE(WriteFileAtomically(folder.str() + "/" + name, "second")) << length;
    EXPECT_EQ(ReadAll(folder.path() / name), "second");
    EXPECT_EQ(Names(folder.path()), std::set<std::string>{name});
  }
  const TempFolder folder;
  EXPECT_FALSE(WriteFileAtomically(folder.str() + "/" + std::string(256, 'n'), "x")) << "beyond NAME_MAX";
  EXPECT_TRUE(Names(folder.path()).empty());
}

// True when a save left a temporary in the folder.
bool HasTemporary(const fs::path& folder) {
  for (const std::string& name : Names(folder))
    if (name.starts_with(".zqsave-")) return true;
  return false;
}

// A save through a symbolic link replaces the file the link names, in that
// file's folder, as editors do: the link stays a link, the target gets the
// new content and keeps its mode.  Links to links, relative targets (from the
// link's folder) and linked folders on the way are followed.
TEST(WriteFileAtomically, ALinkIsSavedThroughAndStaysALink) {
  const TempFolder folder;
  const fs::path target = folder.Write("data/target.zqx", "old");
  fs::create_directory(folder.path() / "other");
  fs::create_symlink(target, folder.path() / "absolute.zqx");
  fs::create_symlink("target.zqx", folder.path() / "data/relative.zqx");
  fs::create_symlink("../data/target.zqx", folder.path() / "other/up.zqx");
  fs::create_symlink("absolute.zqx", folder.path() / "chain.zqx");
  fs::create_directory_symlink("data", folder.path() / "linked");
  fs::create_symlink("../linked/relative.zqx", folder.path() / "other/through_folder.zqx");
  for (const char* saved : {"absolute.zqx", "data/relative.zqx", "other/up.zqx", "chain.zqx", "linked/target.zqx",
                            "linked/relative.zqx", "other/through_folder.zqx"}) {
    SCOPED_TRACE(saved);
    std::ofstream(target, std::ios::trunc) << "old";
    fs::permissions(target, fs::perms(0640));
    const fs::path link = folder.path() / saved;
    const bool was_link = fs::is_symlink(link);
    const fs::path named = was_link ? fs::read_symlink(link) : fs::path();
    ASSERT_TRUE(WriteFileAtomically(link.string(), saved));
    EXPECT_EQ(ReadAll(target), saved);
    EXPECT_EQ(fs::is_symlink(link), was_link);
    if (was_link) {
      EXPECT_EQ(fs::read_symlink(link), named);
    }
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
    for (const char* f : {"", "data", "other"}) EXPECT_FALSE(HasTemporary(folder.path() / f)) << f;
  }
}

// A link to nothing creates its target when the target's folder exists; a
// loop of links, a link into a missing folder and a link to a folder are
// refused, and the links stay as they were.
TEST(WriteFileAtomically, DanglingLinksCreateTheirTargetLoopsAreRefused) {
  const TempFolder folder;
  fs::create_directory(folder.path() / "data");
  fs::create_symlink("data/new.zqx", folder.path() / "dangling.zqx");
  ASSERT_TRUE(WriteFileAtomically((folder.path() / "dangling.zqx").string(), "new"));
  EXPECT_TRUE(fs::is_symlink(folder.path() / "dangling.zqx"));
  EXPECT_EQ(ReadAll(folder.path() / "data/new.zqx"), "new");

  fs::create_symlink("missing/x.zqx", folder.path() / "into_missing.zqx");
  fs::create_symlink("self.zqx", folder.path() / "self.zqx");
  fs::create_symlink("b.zqx", folder.path() / "a.zqx");
  fs::create_symlink("a.zqx", folder.path() / "b.zqx");
  fs::create_directory_symlink("data", folder.path() / "folder.zqx");
  fs::create_symlink("data/", folder.path() / "slash.zqx");
  for (const char* refused : {"into_missing.zqx", "self.zqx", "a.zqx", "folder.zqx", "slash.zqx"}) {
    const fs::path link = folder.path() / refused;
    const fs::path named = fs::read_symlink(link);
    EXPECT_FALSE(WriteFileAtomically(link.string(), "x")) << refused;
    EXPECT_EQ(fs::read_symlink(link), named) << refused;
  }
  EXPECT_FALSE(fs::exists(folder.path() / "missing"));
  EXPECT_EQ(Names(folder.path() / "data"), std::set<std::string>{"new.zqx"});
  EXPECT_FALSE(HasTemporary(folder.path()));
}

// The counterpart of the platform's read-only attribute is a mode without
// write permission for the owner: such a file is not replaced, whoever saves
// it (root too, for whom the kernel would allow it), also through a link.
// Other bits do not matter.
TEST(WriteFileAtomically, AFileItsOwnerMayNotWriteIsNotReplaced) {
  for (const ModeCase& m : kReadOnlyModes) {
    SCOPED_TRACE(testing::Message() << std::oct << m.mode);
    const bool replaced = !m.read_only;
    const TempFolder folder;
    const fs::path file = folder.Write("model.zqx", "old");
    fs::create_symlink("model.zqx", folder.path() / "link.zqx");
    fs::permissions(file, fs::perms(m.mode));
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    for (const char* saved : {"model.zqx", "link.zqx"}) {
      EXPECT_EQ(WriteFileAtomically((folder.path() / saved).string(), "new"), replaced) << saved;
    }
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    if (!replaced) {
      EXPECT_EQ(after.st_ino, before.st_ino);
    }
    fs::permissions(file, fs::perms(0600));  // readable without root
    EXPECT_EQ(ReadAll(file), replaced ? "new" : "old");
    EXPECT_TRUE(fs::is_symlink(folder.path() / "link.zqx"));
    EXPECT_FALSE(HasTemporary(folder.path()));
  }
}

// A save follows as many links as the kernel does in one path (40) and
// writes only a regular file: a longer chain, a link to a device or to a
// FIFO is refused, and nothing is created beside the link or what it names.
TEST(WriteFileAtomically, FollowsAtMost40LinksAndWritesOnlyARegularFile) {
  const TempFolder folder;
  const fs::path target = folder.Write("target.zqx", "old");
  const std::vector<LinkedSave> cases = LinkedSaves(folder.path(), "target.zqx");
  ASSERT_FALSE(cases.empty());
  const std::set<std::string> names = Names(folder.path());
  const std::set<std::string> devices = testing_support::BesideTheNullDevice();
  for (const LinkedSave& c : cases) {
    SCOPED_TRACE(c.saved.filename().string());
    std::ofstream(target, std::ios::trunc) << "old";
    EXPECT_EQ(WriteFileAtomically(c.saved.string(), "new"), c.written);
    EXPECT_EQ(ReadAll(target), c.written ? "new" : "old");
    EXPECT_EQ(Names(folder.path()), names);
  }
  EXPECT_EQ(testing_support::BesideTheNullDevice(), devices);
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

// Replacing a file by rename asks only for the folder's permission; a user
// other than root replaces no file he may not write himself, as the platform
// would not (the user nobody, in a child; the folder open to all).  What he
// may write he replaces, and a read-only file stays refused to him too.
TEST(WriteFileAtomically, ReplacesOnlyWhatTheSavingUserMayWrite) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
  const struct {
    const char* what;
    unsigned folder_mode;
    uid_t owner;
    gid_t group;
    unsigned mode;
    const char* saved;
    bool replaced;
  } cases[] = {
      {"root's file 0644", 0777, 0, 0, 0644, "model.zqx", false},
      {"root's file 0644 through a link", 0777, 0, 0, 0644, "link.zqx", false},
      {"root's file 0644, sticky folder", 01777, 0, 0, 0644, "model.zqx", false},
      {"root's file 0666, sticky folder (the kernel refuses the rename)", 01777, 0, 0, 0666, "model.zqx", false},
      {"root's file 0666", 0777, 0, 0, 0666, "model.zqx", true},
      {"root's file 0664 of his group", 0777, 0, kNogroup, 0664, "model.zqx", true},
      {"his own file 0644", 0777, kNobody, kNogroup, 0644, "link.zqx", true},
      {"his own file 0444", 0777, kNobody, kNogroup, 0444, "model.zqx", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TempFolder folder;
    const fs::path file = folder.Write("model.zqx", "old");
    fs::create_symlink("model.zqx", folder.path() / "link.zqx");
    ASSERT_TRUE(Own(file, c.owner, c.group, c.mode));
    ASSERT_EQ(::chmod(folder.path().c_str(), c.folder_mode), 0);
    const FileState before = StateOf(file);
    const std::string saved = (folder.path() / c.saved).string();
    EXPECT_EQ(AsOtherUser([&] { return WriteFileAtomically(saved, "new"); }), c.replaced);
    if (c.replaced) {
      EXPECT_EQ(ReadAll(file), "new");
      EXPECT_EQ(StateOf(file).mode, c.mode);
    } else {
      EXPECT_EQ(StateOf(file), before);
    }
    EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"link.zqx", "model.zqx"}));
  }
}

// A user of the machine other than the one saving, and his group.
constexpr uid_t kUser = 12345;
constexpr gid_t kProject = 54321;
// nobody, a member of kProject.
const User kProjectMember{kNobody, kNogroup, {kProject}};

// Owner, group and mode of a file.
struct Ownership {
  uid_t uid = 0;
  gid_t gid = 0;
  unsigned mode = 0;
  bool operator==(const Ownership&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Ownership& o) {
  return out << o.uid << ':' << o.gid << " mode " << std::oct << o.mode << std::dec;
}

Ownership OwnershipOf(const fs::path& file) {
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0) return {};
  return {st.st_uid, st.st_gid, static_cast<unsigned>(st.st_mode & 07777)};
}

class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(old_); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t old_;
};

// A save puts a new file under the name, which gets the old one's owner and
// group where the saving user may give them: root both (else a user's
// document that root saves in the user's folder becomes root's, and the
// user's own next save is refused), another user the group where he belongs
// to it, before the mode, whose setuid and setgid bits a change of owner
// would clear.  Where he may not, the new file is his: a user who may write
// another user's file of mode 0666 takes it over, and the owner, whom the
// kept mode lets write it, takes it back with his next save.  A new file is
// the saving user's, with the folder's group in a setgid folder.
TEST(WriteFileAtomically, KeepsTheOwnerAndGroupWhereTheSavingUserMay) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as other users";
  const User root{0, 0, {}};
  const User& other = testing_support::kNobodyUser;
  const User user{kUser, kProject, {}};
  const ScopedUmask umask(022);
  const struct {
    const char* what;
    User saver;
    unsigned folder_mode;
    std::optional<Ownership> file;  // none: the save creates it
    Ownership saved;
  } cases[] = {
      {"root, the user's document", root, 0755, Ownership{kUser, kProject, 0644}, {kUser, kProject, 0644}},
      {"root, the user's setuid and setgid file", root, 0755, Ownership{kUser, kProject, 06755},
       {kUser, kProject, 06755}},
      {"a member of the file's group", kProjectMember, 0777, Ownership{kUser, kProject, 0664}, {kNobody, kProject, 0664}},
      {"a member, a setgid file of the group", kProjectMember, 0777, Ownership{kUser, kProject, 02775},
       {kNobody, kProject, 02775}},
      {"another user, a file of mode 0666", other, 0777, Ownership{kUser, kProject, 0666}, {kNobody, kNogroup, 0666}},
      {"root, a new file in the user's folder", root, 0755, std::nullopt, {0, 0, 0644}},
      {"another user, a new file", other, 0777, std::nullopt, {kNobody, kNogroup, 0644}},
      {"another user, a new file in a setgid folder", other, 02777, std::nullopt, {kNobody, kProject, 0644}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TempFolder folder;
    ASSERT_TRUE(Own(folder.path(), kUser, kProject, c.folder_mode));
    const fs::path file = folder.path() / "model.zqx";
    if (c.file) {
      folder.Write("model.zqx", "old");
      ASSERT_TRUE(Own(file, c.file->uid, c.file->gid, c.file->mode));
    }
    EXPECT_EQ(AsUser(c.saver, [&] { return WriteFileAtomically(file.string(), "new"); }), true);
    EXPECT_EQ(OwnershipOf(file), c.saved);
    EXPECT_EQ(ReadAll(file), "new");
    if (c.file) {
      // The user whose file it was saves it next, and has it back.
      EXPECT_EQ(AsUser(user, [&] { return WriteFileAtomically(file.string(), "his"); }), true);
      EXPECT_EQ(OwnershipOf(file), (Ownership{kUser, kProject, c.file->mode}));
    }
    EXPECT_EQ(Names(folder.path()), std::set<std::string>{"model.zqx"});
  }
}

// A group of the user's other than his primary one, if he has one.
std::optional<gid_t> OtherGroupOfMine() {
  std::vector<gid_t> groups(static_cast<size_t>(::getgroups(0, nullptr)));
  groups.resize(static_cast<size_t>(::getgroups(static_cast<int>(groups.size()), groups.data())));
  for (const gid_t g : groups)
    if (g != ::getegid()) return g;
  return std::nullopt;
}

// A user's own file in another of his groups (a project's, shared with
// colleagues) keeps that group when he saves it: it does not fall back to
// his primary group.  As root, the user is nobody with the group kProject.
TEST(WriteFileAtomically, AUserKeepsTheGroupOfHisOwnFile) {
  const bool root = ::geteuid() == 0;
  const std::optional<gid_t> group = root ? std::optional<gid_t>(kProject) : OtherGroupOfMine();
  if (!group) GTEST_SKIP() << "the user has no group but his primary one";
  const uid_t owner = root ? kNobody : ::geteuid();
  const TempFolder folder;
  ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
  const fs::path file = folder.Write("model.zqx", "old");
  ASSERT_TRUE(Own(file, owner, *group, 0660));
  const auto save = [&] { return WriteFileAtomically(file.string(), "new"); };
  EXPECT_EQ(root ? AsUser(kProjectMember, save) : std::optional<bool>(save()), true);
  EXPECT_EQ(OwnershipOf(file), (Ownership{owner, *group, 0660}));
  EXPECT_EQ(ReadAll(file), "new");
}

// Saves `file` in a child that the kernel kills (seccomp) at its first call
// of `syscall`, with the umask `mask`: the save's temporary stays as it was
// at that moment.  False when the child did not die there.
bool SaveKilledAt(const fs::path& file, long syscall, mode_t mask) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::umask(mask);
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(syscall), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    const rlimit no_core{0, 0};
    if (::setrlimit(RLIMIT_CORE, &no_core) != 0 || ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
      ::_exit(2);
    WriteFileAtomically(file.string(), "new");
    ::_exit(0);
  }
  int status = 0;
  return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGSYS;
}

// The temporary of a save can be opened by no one else until it has the
// owner, group and mode the file will have, and only then receives data: a
// descriptor opened on it earlier would keep its access to the data written
// later, whatever the mode becomes.  The save is killed where it gives the
// temporary its owner or writes its first byte, and the temporary it leaves
// is looked at; the file stays as it was.
TEST(WriteFileAtomically, TheTemporaryIsOpenToNoOneElseBeforeItHasTheFilesOwnerAndMode) {
  const bool root = ::geteuid() == 0;
  const Ownership saving{::geteuid(), ::getegid(), 0};
  const Ownership replaced = root ? Ownership{kUser, kProject, 0640} : Ownership{saving.uid, saving.gid, 0640};
  const struct {
    const char* what;
    bool replacing;
    long killed_at;
    mode_t umask;
    Ownership temporary;
  } cases[] = {
      {"replacing, before its owner is set", true, __NR_fchown, 0, saving},
      {"replacing, at its first byte", true, __NR_write, 0, replaced},
      {"a new file, at its first byte", false, __NR_write, 027, {saving.uid, saving.gid, 0640}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TempFolder folder;
    const fs::path file = folder.path() / "model.zqx";
    if (c.replacing) {
      folder.Write("model.zqx", "old");
      ASSERT_TRUE(Own(file, replaced.uid, replaced.gid, replaced.mode));
    }
    ASSERT_TRUE(SaveKilledAt(file, c.killed_at, c.umask));
    std::vector<std::string> temporaries;
    for (const std::string& name : Names(folder.path()))
      if (name.starts_with(".zqsave-")) temporaries.push_back(name);
    ASSERT_EQ(temporaries.size(), 1u);
    EXPECT_EQ(OwnershipOf(folder.path() / temporaries.front()), c.temporary);
    EXPECT_EQ(fs::file_size(folder.path() / temporaries.front()), 0u);
    if (c.replacing) {
      EXPECT_EQ(OwnershipOf(file), replaced);
      EXPECT_EQ(StateOf(file).bytes, "old");
    } else {
      EXPECT_FALSE(fs::exists(file));
    }
  }
}

// A replaced file keeps its mode exactly, whatever the saving process's
// umask: neither narrowed by it nor widened.  A new file gets 0666 less the
// umask.
TEST(WriteFileAtomically, KeepsTheModeWhateverTheUmask) {
  for (const mode_t mask : {0, 022, 077}) {
    const ScopedUmask umask(mask);
    for (const unsigned mode : {0600u, 0604u, 0640u, 0644u, 0660u, 0666u, 0755u, 04755u, 02755u}) {
      SCOPED_TRACE(testing::Message() << "umask " << std::oct << mask << ", mode " << mode);
      const TempFolder folder;
      const fs::path file = folder.Write("model.zqx", "old");
      ASSERT_EQ(::chmod(file.c_str(), mode), 0);
      ASSERT_TRUE(WriteFileAtomically(file.string(), "new"));
      EXPECT_EQ(OwnershipOf(file).mode, mode);
    }
    const TempFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder.str() + "/new.zqx", "new"));
    EXPECT_EQ(OwnershipOf(folder.path() / "new.zqx").mode, 0666u & ~mask) << std::oct << mask;
  }
}

// A POSIX access control list as the kernel stores it in the attribute
// system.posix_acl_access (version 2; entries of tag, permissions, id), set
// here without libacl.
constexpr const char* kAccessList = "system.posix_acl_access";
constexpr uint32_t kAnyId = 0xffffffff;
struct AclEntry {
  uint16_t tag;  // 1 owner, 2 named user, 4 owning group, 0x10 mask, 0x20 others
  uint16_t permissions;
  uint32_t id;
};

std::string AclBytes(std::initializer_list<AclEntry> entries) {
  std::string bytes(4, '\0');
  const uint32_t version = 2;
  std::memcpy(bytes.data(), &version, 4);
  for (const AclEntry& e : entries) bytes.append(reinterpret_cast<const char*>(&e), sizeof e);
  return bytes;
}

// The file's list as stored; empty where it has none.
std::string AclOf(const fs::path& file) {
  std::string bytes(1024, '\0');
  const ssize_t n = ::lgetxattr(file.c_str(), kAccessList, bytes.data(), bytes.size());
  bytes.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return bytes;
}

// Whether `user` may open `file` with `flags`.
std::optional<bool> MayOpen(const User& user, const fs::path& file, int flags) {
  return AsUser(user, [&] {
    const int fd = ::open(file.c_str(), flags | O_CLOEXEC);
    return fd >= 0 && ::close(fd) == 0;
  });
}

// A user who is no one's special case: a member of kProject, not named in
// any list.
const User kGroupMember{23456, kNogroup, {kProject}};

// The file's access control list is carried over, mask included: a file
// 0600 whose list lets nobody read and write it shows the mask (rw) in its
// group bits, 0660; copying the mode alone would let the owning group read
// and write the new file.  A file without a list gets none, also in a folder
// whose default list would give nobody access to a new file there.
TEST(WriteFileAtomically, ASaveGivesNoOneAccessTheOldFileDidNotGive) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as other users";
  const std::string listed = AclBytes({{0x01, 6, kAnyId}, {0x02, 6, kNobody}, {0x04, 0, kAnyId},
                                       {0x10, 6, kAnyId}, {0x20, 0, kAnyId}});
  const struct {
    const char* what;
    std::string file_list, folder_default;  // empty: none
    unsigned mode;                          // of the file, as stat shows it
    bool member_reads, nobody_writes;
  } cases[] = {
      {"a file 0600 with user:nobody:rw", listed, "", 0660, false, true},
      {"a file 0660 without a list, in a folder whose default list names nobody", "", listed, 0660, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TempFolder folder;
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
    const fs::path file = folder.Write("model.zqx", "old");
    if (!c.folder_default.empty()) {
      ASSERT_EQ(::setxattr(folder.path().c_str(), "system.posix_acl_default", c.folder_default.data(),
                           c.folder_default.size(), 0), 0);
    }
    ASSERT_TRUE(Own(file, kUser, kProject, c.mode));
    if (!c.file_list.empty()) {
      ASSERT_EQ(::setxattr(file.c_str(), kAccessList, c.file_list.data(), c.file_list.size(), 0), 0);
    }
    ASSERT_EQ(OwnershipOf(file), (Ownership{kUser, kProject, c.mode}));
    for (const bool root : {true, false}) {
      // Root, and the named user where the list lets him write.
      if (!root && !c.nobody_writes) continue;
      const User saver = root ? User{0, 0, {}} : testing_support::kNobodyUser;
      ASSERT_EQ(AsUser(saver, [&] { return WriteFileAtomically(file.string(), "new"); }), true);
      EXPECT_EQ(ReadAll(file), "new");
      EXPECT_EQ(AclOf(file), c.file_list);
      EXPECT_EQ(OwnershipOf(file).mode, c.mode);
      EXPECT_EQ(MayOpen(kGroupMember, file, O_RDONLY), c.member_reads);
      EXPECT_EQ(MayOpen(testing_support::kNobodyUser, file, O_WRONLY), c.nobody_writes);
    }
  }
}

// The rest of what `fd` reads.
std::string ReadRest(int fd) {
  std::string bytes;
  char buf[4096];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) bytes.append(buf, static_cast<size_t>(n));
  return bytes;
}

// A save puts a new file under the name and leaves the old one to whoever
// still holds it: another hard link keeps the old content, and a program
// that has the old file open goes on reading the old content, whole.
TEST(WriteFileAtomically, HardLinksAndOpenReadersKeepTheOldContent) {
  const TempFolder folder;
  const std::string old_content(200000, 'o');
  const fs::path file = folder.Write("model.zqx", old_content);
  const fs::path link = folder.path() / "linked.zqx";
  fs::create_hard_link(file, link);
  const int reader = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  std::string head(10, '\0');
  ASSERT_EQ(::read(reader, head.data(), head.size()), 10);
  ASSERT_TRUE(WriteFileAtomically(file.string(), "new"));
  EXPECT_EQ(head + ReadRest(reader), old_content);
  ::close(reader);
  EXPECT_EQ(ReadAll(file), "new");
  EXPECT_EQ(ReadAll(link), old_content);
  EXPECT_EQ(fs::hard_link_count(file), 1u);
  EXPECT_EQ(fs::hard_link_count(link), 1u);
}

// A process id that no process has now: a child that has ended and been
// collected.
pid_t GonePid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

// A save removes from its folder the temporaries that saves of this machine
// left when their process was killed, once they are older than the stated
// age; anything else stays: another machine's (the folder may be shared), a
// live process's, a younger one, the old naming, other names and folders.
TEST(WriteFileAtomically, RemovesStaleTemporariesOfThisMachine) {
  const TempFolder folder;
  const pid_t gone = GonePid();
  std::string other_machine = SaveTemporaryName(gone, 1);
  other_machine[8] = other_machine[8] == '0' ? '1' : '0';  // the first digit of the machine's part
  std::string malformed = SaveTemporaryName(gone, 1);
  malformed.replace(malformed.size() - 5, 1, "x");  // "...-x.tmp"
  const auto old = kStaleTemporaryAge + std::chrono::seconds(60);
  const auto young = kStaleTemporaryAge - std::chrono::seconds(60);
  struct Case {
    std::string name;
    std::chrono::seconds age;
    bool removed;
  } cases[] = {
      {SaveTemporaryName(gone, 7), old, true},
      {SaveTemporaryName(gone, 8), young, false},
      {SaveTemporaryName(::getpid(), 9), old, false},
      {other_machine, old, false},
      {malformed, old, false},
      {"doc.zqx.tmp" + std::to_string(gone) + "_0", old, false},
      {"doc.zqx", old, false},
  };
  const auto now = fs::file_time_type::clock::now();
  for (const Case& c : cases) {
    folder.Write(c.name, "left behind");
    fs::last_write_time(folder.path() / c.name, now - c.age);
  }
  const std::string stale_folder = SaveTemporaryName(gone, 10);
  fs::create_directory(folder.path() / stale_folder);
  fs::last_write_time(folder.path() / stale_folder, now - old);

  ASSERT_TRUE(WriteFileAtomically(folder.str() + "/saved.zqx", "x"));
  const std::set<std::string> names = Names(folder.path());
  for (const Case& c : cases) EXPECT_EQ(names.count(c.name), c.removed ? 0u : 1u) << c.name;
  EXPECT_EQ(names.count(stale_folder), 1u) << "a folder is never removed";
  EXPECT_EQ(names.count("saved.zqx"), 1u);
  EXPECT_EQ(names.size(), std::size(cases) - 1 + 2);
}

TEST(WriteFileAtomically, TemporaryNamesAreBoundedAndRecognisable) {
  const std::string name = SaveTemporaryName(2147483647, 4294967295u);
  EXPECT_EQ(name.size(), 50u);
  EXPECT_TRUE(name.starts_with(".zqsave-") && name.ends_with("-2147483647-4294967295.tmp")) << name;
}

}  // namespace
}  // namespace platform
