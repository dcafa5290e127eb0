#include "whole_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <string>

#include "hostile_saves.h"
#include "read_only_modes.h"
#include "scoped_environment.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::AsOtherUser;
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
