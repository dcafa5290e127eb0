#include "whole_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <set>
#include <string>

#include "scoped_environment.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadAll;
using testing_support::TempFolder;

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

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
