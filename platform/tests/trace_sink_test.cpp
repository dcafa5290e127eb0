#include "trace_sink.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "file_system.h"
#include "hostile_saves.h"
#include "other_roots.h"
#include "paths.h"
#include "read_only_modes.h"
#include "scoped_environment.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::FileState;
using testing_support::kReadOnlyModes;
using testing_support::ModeCase;
using testing_support::OtherRootNames;
using testing_support::StateOf;
using testing_support::ReadAll;
using testing_support::ScopedEnvironment;
using testing_support::TempFolder;

TEST(TraceSink, NullDeviceNamesAreRecognised) {
  for (const char* p : {"NUL", "nul", "Nul:", "C:\\temp\\NUL.txt", "\\\\.\\NUL", "x/nul.log", "NUL "}) {
    EXPECT_TRUE(IsNullDevice(p)) << p;
  }
  for (const char* p : {"", "NULL", "null.txt", "C:\\NULx\\a.txt", "annul"}) {
    EXPECT_FALSE(IsNullDevice(p)) << p;
  }
}

// Opening "NUL" in a fresh folder must leave the folder empty.
TEST(TraceSink, TracingToNowhereCreatesNoFileAndFormatsNothing) {
  const TempFolder folder;
  const fs::path& dir = folder.path();
  const fs::path old = fs::current_path();
  fs::current_path(dir);
  for (const char* p : {"NUL", "nul", "", "sub\\NUL"}) {
    TraceSink sink(p);
    EXPECT_FALSE(sink.IsOpen());
    // %n tells whether the line was formatted at all: it must not be.
    int formatted = -1;
    sink.Print("%s %d\n%n", "never", 1, &formatted);
    EXPECT_EQ(formatted, -1) << p;
  }
  fs::current_path(old);
  EXPECT_TRUE(fs::is_empty(dir));
}

TEST(TraceSink, WritesFormattedLinesToAFile) {
  const TempFolder folder;
  const fs::path file = folder.path() / "trace.txt";
  {
    TraceSink sink(file.string());
    ASSERT_TRUE(sink.IsOpen());
    int formatted = -1;
    sink.Print("N = %8.2f kN\n%n", -300.0, &formatted);
    EXPECT_EQ(formatted, 16);
    sink.Write("Feldl\xE4nge\n");
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), "N =  -300.00 kN\nFeldl\xE4nge\n");
}

// A host's drive path lies below the drive root, as the documents' do;
// without a drive root it has no place here and nothing is written.
TEST(TraceSink, DrivePathsLieBelowTheDriveRoot) {
  const TempFolder root;
  const TempFolder cwd;
  const fs::path old = fs::current_path();
  fs::current_path(cwd.path());
  fs::create_directories(root.path() / "C" / "Projekte");
  {
    const ScopedEnvironment drive(kDriveRootVariable, root.str());
    TraceSink sink("c:\\Projekte\\St\xFCtze.txt");
    EXPECT_TRUE(sink.IsOpen());
    sink.Write("x\n");
  }
  EXPECT_EQ(ReadAll(root.path() / "C" / "Projekte" / "St\xC3\xBCtze.txt"), "x\n");
  {
    const ScopedEnvironment drive(kDriveRootVariable, nullptr);
    TraceSink sink("C:\\trace.txt");
    EXPECT_FALSE(sink.IsOpen());
  }
  fs::current_path(old);
  EXPECT_TRUE(fs::is_empty(cwd.path()));
}

// ".." of a drive path stays inside the drive; a path from another root
// ("\\x", a share or a device, "//x" too) has no place here: nothing is
// written, neither below the drive root nor at this machine's root.
TEST(TraceSink, DotsStayInsideTheDriveAndOtherRootsTraceNowhere) {
  const TempFolder root;
  fs::create_directories(root.path() / "C");
  const ScopedEnvironment drive(kDriveRootVariable, root.str());
  struct Case {
    std::string path;
    const char* lands;  // below the drive root; null: nowhere
  };
  std::vector<Case> cases = {{"C:\\..\\..\\trace.txt", "C/trace.txt"}};
  // A file of this machine named from those roots.
  for (const std::string& other : OtherRootNames((root.path() / "native.txt").string()))
    cases.push_back({other, nullptr});
  for (const Case& c : cases) {
    TraceSink sink(c.path);
    EXPECT_EQ(sink.IsOpen(), c.lands != nullptr) << c.path;
    if (c.lands) {
      EXPECT_TRUE(fs::exists(root.path() / c.lands)) << c.path;
    }
  }
  EXPECT_FALSE(fs::exists(root.path() / "native.txt"));
}

// A read-only file (root may open it for writing all the same) is no trace:
// the sink traces nowhere and the file, also one named through a link, stays
// as it was.  Any other file is truncated and traced to.
TEST(TraceSink, AReadOnlyFileIsLeftAlone) {
  for (const ModeCase& m : kReadOnlyModes) {
    SCOPED_TRACE(testing::Message() << std::oct << m.mode);
    const TempFolder folder;
    const fs::path file = folder.Write("trace.txt", "old trace\n");
    fs::create_symlink("trace.txt", folder.path() / "link.txt");
    fs::permissions(file, fs::perms(m.mode));
    const FileState before = StateOf(file);
    for (const char* traced : {"trace.txt", "link.txt"}) {
      {
        TraceSink sink((folder.path() / traced).string());
        EXPECT_EQ(sink.IsOpen(), !m.read_only) << traced;
        sink.Write("new\n");
      }
      const FileState after = StateOf(file);
      if (m.read_only) {
        EXPECT_EQ(after, before) << traced;
      } else {
        EXPECT_EQ(after.bytes, "new\n") << traced;
        EXPECT_EQ(after.mode, m.mode) << traced;
      }
    }
  }
}

// A user other than root traces into no file he may not write, as the
// platform would not (the user nobody, in a child; the folder open to all):
// the file stays as it was.  One he may write is traced to.
TEST(TraceSink, AUserTracesOnlyIntoAFileHeMayWrite) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
  for (const auto& [mode, traced] : {std::pair{0644u, false}, std::pair{0666u, true}}) {
    SCOPED_TRACE(testing::Message() << "root's file " << std::oct << mode);
    const TempFolder folder;
    const fs::path file = folder.Write("trace.txt", "old trace\n");
    ASSERT_TRUE(testing_support::Own(file, 0, 0, mode));
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
    const FileState before = StateOf(file);
    EXPECT_EQ(testing_support::AsOtherUser([&] {
                TraceSink sink(file.string());
                sink.Write("new\n");
                return sink.IsOpen();
              }),
              traced);
    const FileState after = StateOf(file);
    if (traced) {
      EXPECT_EQ(after.bytes, "new\n");
    } else {
      EXPECT_EQ(after, before);
    }
  }
}

// A trace that does not exist yet is created, also where the umask takes
// the owner's write permission from it.
TEST(TraceSink, ANewFileIsCreatedWhateverTheUmask) {
  const TempFolder folder;
  for (const mode_t mask : {mode_t{022}, mode_t{0222}}) {
    const fs::path file = folder.path() / ("trace" + std::to_string(mask) + ".txt");
    const mode_t old = ::umask(mask);
    {
      TraceSink sink(file.string());
      EXPECT_TRUE(sink.IsOpen()) << std::oct << mask;
      sink.Write("x\n");
    }
    ::umask(old);
    EXPECT_EQ(StateOf(file).bytes, "x\n") << std::oct << mask;
    EXPECT_EQ(StateOf(file).mode, 0666u & ~mask) << std::oct << mask;
  }
}

TEST(TraceSink, UnopenablePathTracesNowhere) {
  TraceSink sink("/nonexistent-folder/x/trace.txt");
  EXPECT_FALSE(sink.IsOpen());
  sink.Print("%d", 1);
}

TEST(FileSystem, NativePathTurnsBackslashesAndConvertsText) {
  EXPECT_EQ(NativePath("Projekte\\St\xFCtze.txt"), "Projekte/Stütze.txt");
}

}  // namespace
// A FIFO that nobody reads is no trace: refused at once, never waited on.
TEST(TraceSink, AFifoWithoutAReaderIsRefusedAtOnce) {
  const TempFolder folder;
  const fs::path fifo = folder.path() / "trace.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto open = std::async(std::launch::async, [&fifo] { return TraceSink(fifo.string()).IsOpen(); });
  if (open.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << "the trace waited for a reader";
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    if (reader >= 0) ::close(reader);
  }
  EXPECT_FALSE(open.get());
}

}  // namespace platform
