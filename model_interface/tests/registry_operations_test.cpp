// Every operation of the registry wrapper over a registry file of each
// test's own: what it leaves in the file, and its error numbers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>

#include "other_roots.h"
#include "paths.h"
#include "registry.h"
#include "scoped_environment.h"
#include "text1252.h"

namespace ZQ_TEKTRA_Interface {
namespace {

using platform::testing_support::OtherRootNames;
using platform::testing_support::ReadAll;
using platform::testing_support::ScopedEnvironment;
using platform::testing_support::TempFolder;

// Drives CRegistry over a text file that takes the place of the Windows registry and checks return
// values, error numbers and the text left behind. The main fixture writes kBase into a temporary
// folder and names the file in an environment variable, so registry objects in the test and in
// forked children work on the same file. A table takes the operations through success, missing
// items, null arguments and missing handles. Later tests cover round trips, hive files, access
// rights and watches that signal eventfds, and a second fixture counts file reads to show when
// parsed content is reused.
constexpr char16_t kTektra[] = u"software\\Quarvel\\Tektra2005";
constexpr char kKey[] = "[HKEY_CURRENT_USER\\software\\Quarvel\\Tektra2005]\n";
// Order and number matter to the tests: index 1 is "d", index 4 is past the end, and the value
// count is 4. In "m", 61,00 is the letter a, the next two bytes end the string and the last two
// end the list.
constexpr char kValues[] =
    "\"s\"=\"text\"\n"
    "\"d\"=dword:00000007\n"
    "\"b\"=hex:01,02\n"
    "\"m\"=hex(7):61,00,00,00,00,00\n";
// The leading line break is the blank line between two keys. It belongs to this part, so kKey
// followed by kValues is exactly the file without the subkey.
constexpr char kSub[] = "\n[HKEY_CURRENT_USER\\software\\Quarvel\\Tektra2005\\Sub]\n\"x\"=\"y\"\n";
const std::string kBase = std::string(kKey) + kValues + kSub;
// When this hive is loaded, restored or used as a replacement, its values appear under the target
// key's name; neither the name Hive nor the version line is carried over.
constexpr char kHive[] = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Hive]\n\"h\"=\"1\"\n";

// The file's text with a value line added to the open key.
std::string WithValue(const std::string& line) { return std::string(kKey) + kValues + line + "\n" + kSub; }

// An eventfd that a test can wait on.
class Event {
 public:
  // The counter starts at 0. Being non-blocking, the descriptor cannot hang a read that finds
  // nothing to take.
  Event() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
  ~Event() { ::close(fd_); }
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  int fd() const { return fd_; }
  // The count of signals since the last look, waiting up to `ms` for one.
  uint64_t Take(int ms) const {
    // Reading an eventfd returns its counter and sets it back to 0: two signals before a look give
    // 2, and the next look gives 0. A timeout or a failed poll also gives 0, so tests can compare
    // with exactly 1 for "signalled once". With `ms` at 0 this looks without waiting.
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, ms) != 1) return 0;
    uint64_t n = 0;
    return ::read(fd_, &n, sizeof n) == sizeof n ? n : 0;
  }

 private:
  int fd_;
};

// Runs `body` in a child process, which ends with it.
template <class F>
pid_t InChild(F&& body) {
  // The parent gets the process id and has to wait for the child itself.
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The child leaves through _exit, which runs no destructors or exit handlers, so the fixtures
    // it inherited are not torn down a second time. A failed expectation in `body` is recorded
    // only in the child's memory; to report a failure, `body` calls _exit with a code of its own.
    body();
    ::_exit(0);
  }
  return pid;
}

// A child process forked at once, which runs `body` on Go(): forked while
// this process has no other thread, so that it cannot inherit a lock (of the
// sanitizers' allocator, say) that a thread held at the fork.
class ChildOnCue {
 public:
  // The child blocks reading a pipe. One byte from Go() lets it run `body`; a closed pipe ends it
  // without running anything.
  template <class F>
  explicit ChildOnCue(F&& body) {
    if (::pipe2(cue_, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    // The child gives up its own writing end first. As long as it held that end, its read could
    // never see the pipe as closed, and an uncued child would stay behind.
    if (pid_ == 0) {
      ::close(cue_[1]);
      char go = 0;
      if (::read(cue_[0], &go, 1) == 1) body();
      ::_exit(0);
    }
    ::close(cue_[0]);
  }
  // Closing the writing end releases a child that was never cued. The destructor does not wait for
  // the child; that is left to whoever called Go().
  ~ChildOnCue() {
    if (cue_[1] >= 0) ::close(cue_[1]);
  }
  ChildOnCue(const ChildOnCue&) = delete;
  ChildOnCue& operator=(const ChildOnCue&) = delete;
  // Returns without waiting for `body`; the caller passes the process id on to ExitedCleanly.
  pid_t Go() {
    [[maybe_unused]] const ssize_t n = ::write(cue_[1], "x", 1);
    return pid_;
  }

 private:
  // Index 0 is the reading end, index 1 the writing end; -1 marks an end that was never opened.
  int cue_[2] = {-1, -1};
  pid_t pid_ = -1;
};

// Blocks until the child is gone. A child ended by a signal counts as a failure, as does any exit
// code but 0.
bool ExitedCleanly(pid_t pid) {
  int status = 0;
  return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The exit code of a child, -1 when it did not end by exiting.
int ExitCode(pid_t pid) {
  int status = 0;
  return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// For /proc/self/fd the count includes the descriptor that the listing itself holds open. Callers
// compare two such counts, so it cancels out.
size_t EntriesOf(const char* folder) {
  const auto entries = std::filesystem::directory_iterator(folder);
  return static_cast<size_t>(std::distance(begin(entries), end(entries)));
}
size_t OpenDescriptors() { return EntriesOf("/proc/self/fd"); }
// The folder has one entry per thread of this process.
size_t Threads() { return EntriesOf("/proc/self/task"); }

// A change as inotify reports it, without rewriting the file.
void OpenForWritingAndClose(const std::string& path) { ::close(::open(path.c_str(), O_WRONLY | O_CLOEXEC)); }

class RegistryOperations : public ::testing::Test {
 protected:
  void SetUp() override { Install(kBase); }
  void Install(const std::string& text) { folder_.Write("registry.reg", text); }
  std::string File() const { return ReadAll(folder_.path() / "registry.reg"); }
  std::string Native(const std::string& name) const { return (folder_.path() / name).string(); }
  // The same path in UTF-16, as the wrapper takes its file arguments.
  std::u16string Path(const std::string& name) const { return platform::Utf8ToUtf16(Native(name)); }
  // A registry connected to HKEY_CURRENT_USER with the key `kTektra` open.
  void OpenTektra(CRegistry& r) {
    // A failed ASSERT leaves this helper but not the test that called it; the test is marked as
    // failed and goes on.
    ASSERT_TRUE(r.Connect(RootKey::kCurrentUser, nullptr));
    ASSERT_TRUE(r.Open(kTektra, kKeyAllAccess));
  }

  TempFolder folder_;
  // Declared after folder_ because Native() needs the folder's path. Members are destroyed in
  // reverse order, so the variable's scope ends before the folder object does.
  ScopedEnvironment env_{platform::kRegistryFileVariable, Native("registry.reg")};
};

// Says what an operation depends on, and so which failure rounds it goes through: kRoot is tried
// without a connected root, kOpenKey also with a root but no open key, kNothing with neither.
enum class Needs { kNothing, kRoot, kOpenKey };

using Call = std::function<bool(CRegistry&)>;

// One row of the table. Rows leave out trailing members they do not need, and an empty function
// skips its round.
struct Operation {
  const char* name;
  Needs needs;
  Call call;                  // the main path, on the open key kTektra
  // Compared with the whole file, so a change to some other key or a moved line fails the row as
  // well.
  std::string after;          // the file's text afterwards
  // A value other than 0 means that even the main path is expected to fail, as for GetKeySecurity
  // and SetKeySecurity.
  uint32_t error = 0;         // of the main path
  Call missing = nullptr;     // on a missing value, key, item or file
  uint32_t missing_error = 0;
  Call with_null = nullptr;   // with a null argument: error 87
  // Runs after kBase is written and before the registry object is opened. UnloadKey needs it,
  // since kBase holds no loaded hive.
  std::function<void()> prepare = nullptr;
};

// One row per operation that answers true or false; the getters, the
// class-library slots and the library's shorthands follow below.
TEST_F(RegistryOperations, EveryOperationOnItsMainPathAndItsErrors) {
  const std::u16string hive = Path("hive.reg");
  folder_.Write("hive.reg", kHive);
  const std::u16string missing_hive = Path("missing.reg");
  const Event event;
  std::u16string text, name, class_text;
  std::vector<std::u16string> strings;
  std::vector<uint8_t> bytes;
  // The rows' lambdas share these variables by reference. `length` goes in as the buffer's size
  // and comes out as the data's size, so the rows that check data set it again first; after
  // EnumValue has read "d" it holds 4.
  uint32_t n = 0, type = 0, length = 0, disposition = 0;
  uint8_t buffer[64] = {};
  // A loaded hive is entered as a key of the given name, with a comment line recording the file it
  // came from.
  const std::string loaded = "\n[HKEY_CURRENT_USER\\Loaded]\n; hive file: " + Native("hive.reg") + "\n\"h\"=\"1\"\n";
  // The number 5 as a little-endian DWORD, which the file shows as dword:00000005.
  const uint8_t four[] = {5, 0, 0, 0};
  const std::string tektra_only = std::string(kKey) + kValues;
  // Names match without regard to case: DeleteValue removes "d" when asked for "D", and Open finds
  // "Sub" as "SUB". The members are positional, so a row without a missing case but with a null
  // case has to write out nullptr and 0 in between.
  const std::vector<Operation> operations = {
      {"Close", Needs::kNothing, [](CRegistry& r) { return r.Close(); }, kBase},
      {"Connect", Needs::kNothing, [](CRegistry& r) { return r.Connect(RootKey::kCurrentUser, nullptr); }, kBase, 0,
       [](CRegistry& r) { return r.Connect(RootKey::kLocalMachine, u"OTHERPC"); }, kErrorBadNetPath},
      {"CreateKey", Needs::kRoot,
       [&](CRegistry& r) {
         // Besides creating the key, the call opens it, which the name check shows. The failing
         // case has two backslashes in a row, that is, a key name with an empty part.
         return r.CreateKey(u"software\\Quarvel\\New", u"class", 0, kKeyAllAccess, nullptr, &disposition) &&
                disposition == kCreatedNewKey && r.GetKeyName() == u"software\\Quarvel\\New";
       },
       kBase + "\n[HKEY_CURRENT_USER\\software\\Quarvel\\New]\n", 0,
       [&](CRegistry& r) { return r.CreateKey(u"a\\\\b", nullptr, 0, kKeyAllAccess, nullptr, &disposition); },
       kErrorInvalidParameter,
       [&](CRegistry& r) { return r.CreateKey(nullptr, nullptr, 0, kKeyAllAccess, nullptr, &disposition); }},
      {"DeleteKey", Needs::kOpenKey, [](CRegistry& r) { return r.DeleteKey(u"Sub"); }, tektra_only, 0,
       [](CRegistry& r) { return r.DeleteKey(u"none"); }, kErrorFileNotFound,
       [](CRegistry& r) { return r.DeleteKey(nullptr); }},
      {"DeleteValue", Needs::kOpenKey, [](CRegistry& r) { return r.DeleteValue(u"D"); },
       std::string(kKey) + "\"s\"=\"text\"\n\"b\"=hex:01,02\n\"m\"=hex(7):61,00,00,00,00,00\n" + kSub, 0,
       [](CRegistry& r) { return r.DeleteValue(u"none"); }, kErrorFileNotFound,
       [](CRegistry& r) { return r.DeleteValue(nullptr); }},
      {"EnumKey", Needs::kOpenKey,
       [&](CRegistry& r) { return r.EnumKey(0, name, class_text) && name == u"Sub" && class_text.empty(); }, kBase, 0,
       [&](CRegistry& r) { return r.EnumKey(1, name, class_text); }, kErrorNoMoreItems},
      {"EnumValue", Needs::kOpenKey,
       [&](CRegistry& r) {
         // Index 1 is "d", stored as 7; the lowest byte comes first, so buffer[0] is 7.
         length = sizeof buffer;
         return r.EnumValue(1, name, &type, buffer, &length) && name == u"d" && type == platform::kRegDword &&
                length == 4 && buffer[0] == 7;
       },
       kBase, 0, [&](CRegistry& r) { return r.EnumValue(4, name, &type, buffer, &length); }, kErrorNoMoreItems,
       [&](CRegistry& r) { return r.EnumValue(0, name, &type, buffer, nullptr); }},
      {"FlushKey", Needs::kOpenKey, [](CRegistry& r) { return r.FlushKey(); }, kBase},
      {"ReadBinary", Needs::kOpenKey,
       [&](CRegistry& r) { return r.ReadBinary(u"b", bytes) && bytes == std::vector<uint8_t>{1, 2}; }, kBase, 0,
       [&](CRegistry& r) { return r.ReadBinary(u"none", bytes); }, kErrorFileNotFound,
       [&](CRegistry& r) { return r.ReadBinary(nullptr, bytes); }},
      {"ReadDWord", Needs::kOpenKey, [&](CRegistry& r) { return r.ReadDWord(u"d", n) && n == 7; }, kBase, 0,
       [&](CRegistry& r) { return r.ReadDWord(u"none", n); }, kErrorFileNotFound,
       [&](CRegistry& r) { return r.ReadDWord(nullptr, n); }},
      {"GetKeySecurity", Needs::kOpenKey, [&](CRegistry& r) { return r.GetKeySecurity(4, buffer, &length); }, kBase,
       kErrorNotSupported, nullptr, 0, [&](CRegistry& r) { return r.GetKeySecurity(4, nullptr, &length); }},
      {"ReadString", Needs::kOpenKey, [&](CRegistry& r) { return r.ReadString(u"s", text) && text == u"text"; },
       kBase, 0, [&](CRegistry& r) { return r.ReadString(u"none", text); }, kErrorFileNotFound,
       [&](CRegistry& r) { return r.ReadString(nullptr, text); }},
      {"ReadMultiString", Needs::kOpenKey,
       [&](CRegistry& r) { return r.ReadMultiString(u"m", strings) && strings == std::vector<std::u16string>{u"a"}; },
       kBase, 0, [&](CRegistry& r) { return r.ReadMultiString(u"none", strings); }, kErrorFileNotFound,
       [&](CRegistry& r) { return r.ReadMultiString(nullptr, strings); }},
      {"Read (strings)", Needs::kOpenKey,
       [&](CRegistry& r) { return r.Read(u"m", strings) && strings == std::vector<std::u16string>{u"a"}; }, kBase, 0,
       [&](CRegistry& r) { return r.Read(u"none", strings); }, kErrorFileNotFound,
       [&](CRegistry& r) { return r.Read(nullptr, strings); }},
      {"Read (string)", Needs::kOpenKey, [&](CRegistry& r) { return r.Read(u"s", text) && text == u"text"; }, kBase,
       0, [&](CRegistry& r) { return r.Read(u"none", text); }, kErrorFileNotFound,
       [&](CRegistry& r) { return r.Read(nullptr, text); }},
      {"Read (uint32)", Needs::kOpenKey, [&](CRegistry& r) { return r.Read(u"d", n) && n == 7; }, kBase, 0,
       [&](CRegistry& r) { return r.Read(u"none", n); }, kErrorFileNotFound,
       [&](CRegistry& r) { return r.Read(nullptr, n); }},
      {"Read (bytes)", Needs::kOpenKey,
       [&](CRegistry& r) { return r.Read(u"b", bytes) && bytes == std::vector<uint8_t>{1, 2}; }, kBase, 0,
       [&](CRegistry& r) { return r.Read(u"none", bytes); }, kErrorFileNotFound,
       [&](CRegistry& r) { return r.Read(nullptr, bytes); }},
      {"LoadKey", Needs::kRoot, [&](CRegistry& r) { return r.LoadKey(u"Loaded", hive.c_str()); }, kBase + loaded, 0,
       [&](CRegistry& r) { return r.LoadKey(u"Loaded", missing_hive.c_str()); }, kErrorFileNotFound,
       [&](CRegistry& r) { return r.LoadKey(u"Loaded", nullptr); }},
      {"NotifyChange", Needs::kOpenKey, [&](CRegistry& r) { return r.NotifyChange(event.fd(), 0xF, true, true); },
       kBase, 0, nullptr, 0, [&](CRegistry& r) { return r.NotifyChange(-1, 0xF, true, true); }},
      {"Open", Needs::kRoot,
       [](CRegistry& r) { return r.Open(u"software\\Quarvel\\Tektra2005\\SUB", kKeyAllAccess); }, kBase, 0,
       [](CRegistry& r) { return r.Open(u"software\\none", kKeyAllAccess); }, kErrorFileNotFound,
       [](CRegistry& r) { return r.Open(nullptr, kKeyAllAccess); }},
      {"QueryInfo", Needs::kOpenKey,
       [](CRegistry& r) { return r.QueryInfo() && r.GetValueCount() == 4 && r.GetSubKeyCount() == 1; }, kBase},
      {"QueryValue", Needs::kOpenKey,
       [&](CRegistry& r) {
         // The length is in bytes and includes the terminator: "text" is 4 characters and a zero,
         // 5 * 2 = 10.
         length = sizeof buffer;
         return r.QueryValue(u"s", &type, buffer, &length) && type == platform::kRegSz && length == 10;
       },
       kBase, 0, [&](CRegistry& r) { return r.QueryValue(u"none", &type, buffer, &length); }, kErrorFileNotFound,
       [&](CRegistry& r) { return r.QueryValue(nullptr, &type, buffer, &length); }},
      {"ReplaceKey", Needs::kOpenKey,
       [&](CRegistry& r) { return r.ReplaceKey(u"Sub", hive.c_str(), Path("old.reg").c_str()); },
       tektra_only + "\n[HKEY_CURRENT_USER\\software\\Quarvel\\Tektra2005\\Sub]\n\"h\"=\"1\"\n", 0,
       [&](CRegistry& r) { return r.ReplaceKey(u"Sub", missing_hive.c_str(), Path("old2.reg").c_str()); },
       kErrorFileNotFound, [&](CRegistry& r) { return r.ReplaceKey(u"Sub", hive.c_str(), nullptr); }},
      {"RestoreKey", Needs::kOpenKey, [&](CRegistry& r) { return r.RestoreKey(hive.c_str(), 0); },
       std::string(kKey) + "\"h\"=\"1\"\n", 0, [&](CRegistry& r) { return r.RestoreKey(missing_hive.c_str(), 0); },
       kErrorFileNotFound, [](CRegistry& r) { return r.RestoreKey(nullptr, 0); }},
      {"SaveKey", Needs::kOpenKey, [&](CRegistry& r) { return r.SaveKey(Path("saved.reg").c_str(), nullptr); }, kBase,
       0, [&](CRegistry& r) { return r.SaveKey(hive.c_str(), nullptr); }, kErrorAlreadyExists,
       [](CRegistry& r) { return r.SaveKey(nullptr, nullptr); }},
      {"WriteBinary", Needs::kOpenKey, [](CRegistry& r) { return r.WriteBinary(u"n", {0xAB}); },
       WithValue("\"n\"=hex:ab"), 0, nullptr, 0, [](CRegistry& r) { return r.WriteBinary(nullptr, {0xAB}); }},
      {"WriteDWord", Needs::kOpenKey, [](CRegistry& r) { return r.WriteDWord(u"n", 5); },
       WithValue("\"n\"=dword:00000005"), 0, nullptr, 0, [](CRegistry& r) { return r.WriteDWord(nullptr, 5); }},
      {"SetKeySecurity", Needs::kOpenKey, [&](CRegistry& r) { return r.SetKeySecurity(4, buffer); }, kBase,
       kErrorNotSupported, nullptr, 0, [](CRegistry& r) { return r.SetKeySecurity(4, nullptr); }},
      {"WriteString", Needs::kOpenKey, [](CRegistry& r) { return r.WriteString(u"n", u"v"); },
       WithValue("\"n\"=\"v\""), 0, nullptr, 0, [](CRegistry& r) { return r.WriteString(nullptr, u"v"); }},
      {"WriteMultiString", Needs::kOpenKey, [](CRegistry& r) { return r.WriteMultiString(u"n", {u"a", u"b"}); },
       WithValue("\"n\"=hex(7):61,00,00,00,62,00,00,00,00,00"), 0, nullptr, 0,
       [](CRegistry& r) { return r.WriteMultiString(nullptr, {u"a"}); }},
      {"SetValue", Needs::kOpenKey, [&](CRegistry& r) { return r.SetValue(u"n", platform::kRegDword, four, 4); },
       WithValue("\"n\"=dword:00000005"), 0, nullptr, 0,
       [](CRegistry& r) { return r.SetValue(u"n", platform::kRegDword, nullptr, 4); }},
      {"Write (string)", Needs::kOpenKey, [](CRegistry& r) { return r.Write(u"n", std::u16string(u"v")); },
       WithValue("\"n\"=\"v\""), 0, nullptr, 0,
       [](CRegistry& r) { return r.Write(nullptr, std::u16string(u"v")); }},
      {"Write (strings)", Needs::kOpenKey,
       [](CRegistry& r) { return r.Write(u"n", std::vector<std::u16string>{u"a"}); },
       WithValue("\"n\"=hex(7):61,00,00,00,00,00"), 0, nullptr, 0,
       [](CRegistry& r) { return r.Write(nullptr, std::vector<std::u16string>{u"a"}); }},
      {"Write (uint32)", Needs::kOpenKey, [](CRegistry& r) { return r.Write(u"n", uint32_t{5}); },
       WithValue("\"n\"=dword:00000005"), 0, nullptr, 0, [](CRegistry& r) { return r.Write(nullptr, uint32_t{5}); }},
      {"Write (bytes)", Needs::kOpenKey, [](CRegistry& r) { return r.Write(u"n", std::vector<uint8_t>{0xAB}); },
       WithValue("\"n\"=hex:ab"), 0, nullptr, 0,
       [](CRegistry& r) { return r.Write(nullptr, std::vector<uint8_t>{0xAB}); }},
      {"UnloadKey", Needs::kOpenKey, [](CRegistry& r) { return r.UnloadKey(u"L"); }, kBase, 0,
       [](CRegistry& r) { return r.UnloadKey(u"Sub"); }, kErrorInvalidParameter,
       [](CRegistry& r) { return r.UnloadKey(nullptr); },
       [&] {
         // Puts a hive below the open key for the row to unload. Unloading must then bring back
         // kBase exactly, including the blank line before the removed key.
         ASSERT_EQ(platform::LoadRegistryTree(u"HKEY_CURRENT_USER\\software\\Quarvel\\Tektra2005\\L",
                                              Native("hive.reg")),
                   0u);
       }},
  };
  // Each row passes through up to five rounds: main path, missing item, null argument, no root, no
  // open key. Each round has a registry object of its own, so no handle or error number carries
  // over from the one before.
  for (const Operation& op : operations) {
    SCOPED_TRACE(op.name);
    // SaveKey refuses a file that already exists, so what earlier rows saved has to go before the
    // next row starts.
    for (const char* leftover : {"saved.reg", "old.reg", "old2.reg"}) std::filesystem::remove(Native(leftover));
    Install(kBase);
    if (op.prepare) op.prepare();
    {
      // The inner block destroys the object before kBase is written again. Otherwise the watch
      // armed by the NotifyChange row would still be pending then.
      CRegistry r;
      OpenTektra(r);
      EXPECT_EQ(op.call(r), op.error == 0);
      EXPECT_EQ(r.GetErrorCode(), op.error);
      EXPECT_EQ(File(), op.after);
    }
    if (op.missing) {
      Install(kBase);
      CRegistry r;
      OpenTektra(r);
      EXPECT_FALSE(op.missing(r));
      EXPECT_EQ(r.GetErrorCode(), op.missing_error);
      // A refused call must leave the file as it was, character for character.
      EXPECT_EQ(File(), kBase);
    }
    if (op.with_null) {
      Install(kBase);
      CRegistry r;
      OpenTektra(r);
      EXPECT_FALSE(op.with_null(r));
      EXPECT_EQ(r.GetErrorCode(), kErrorInvalidParameter);
      EXPECT_EQ(File(), kBase);
    }
    Install(kBase);
    // The call is the one that succeeds on the main path, so the error can only come from the
    // missing root.
    if (op.needs != Needs::kNothing) {
      CRegistry r;
      EXPECT_FALSE(op.call(r)) << "no root";
      EXPECT_EQ(r.GetErrorCode(), kErrorInvalidHandle) << "no root";
    }
    if (op.needs == Needs::kOpenKey) {
      CRegistry r;
      // Connecting a root does not open a key: operations on the open key still answer with an
      // invalid handle.
      ASSERT_TRUE(r.Connect(RootKey::kCurrentUser, nullptr));
      EXPECT_FALSE(op.call(r)) << "no open key";
      EXPECT_EQ(r.GetErrorCode(), kErrorInvalidHandle) << "no open key";
    }
    // Covers both rounds without a handle, which share the last Install.
    EXPECT_EQ(File(), kBase);
  }
}

// The class-library slots are called on an object that is not connected; they must work in that
// state and write nothing to the stream.
TEST_F(RegistryOperations, GettersAndTheClassLibrarySlots) {
  CRegistry r;
  EXPECT_STREQ(r.GetRuntimeClass()->class_name, "CRegistry");
  EXPECT_EQ(r.GetRuntimeClass()->object_size, sizeof(CRegistry));
  std::stringstream archive;
  r.Serialize(archive);
  r.AssertValid();
  r.Dump(archive);
  EXPECT_EQ(archive.str(), "");
  OpenTektra(r);
  EXPECT_EQ(r.GetRootName(), u"HKEY_CURRENT_USER");
  EXPECT_EQ(r.GetKeyName(), kTektra);
  EXPECT_FALSE(r.GetComputer().empty());
  EXPECT_EQ(r.GetKeyClass(), u"");
  // Open fills the counts itself; no QueryInfo call was needed to get here.
  EXPECT_EQ(r.GetSubKeyCount(), 1u);
  EXPECT_EQ(r.GetValueCount(), 4u);
  EXPECT_EQ(r.GetErrorCode(), 0u);
  // The counts are those of the last QueryInfo.
  ASSERT_TRUE(r.WriteDWord(u"n", 1));
  EXPECT_EQ(r.GetValueCount(), 4u);
  ASSERT_TRUE(r.QueryInfo());
  EXPECT_EQ(r.GetValueCount(), 5u);
  ASSERT_TRUE(r.Close());
  EXPECT_EQ(r.GetRootName(), u"");
  EXPECT_EQ(r.GetValueCount(), 0u) << "Close resets the key information";
}

TEST_F(RegistryOperations, TypedValuesRoundTrip) {
  CRegistry r;
  OpenTektra(r);
  // The two ends of the range: 0 must keep its eight digits in the file, and 4294967295 must not
  // turn negative or be cut.
  for (const uint32_t n : {0u, 0xFFFFFFFFu}) {
    ASSERT_TRUE(r.Write(u"w", n));
    // Starts with a value that is never written, so a read that left it untouched would show.
    uint32_t back = 12345;
    ASSERT_TRUE(r.Read(u"w", back));
    EXPECT_EQ(back, n);
    EXPECT_NE(File().find(n == 0 ? "\"w\"=dword:00000000\n" : "\"w\"=dword:ffffffff\n"), std::string::npos);
  }
  // UTF-16LE, each string with its zero, one more zero at the end.
  const std::vector<std::u16string> three = {u"Gr\u00f6\u00dfe", u"Stra\u00dfe", u"x"};
  ASSERT_TRUE(r.Write(u"three", three));
  // Starts non-empty to show that Read replaces the list instead of adding to it.
  std::vector<std::u16string> back = {u"old"};
  ASSERT_TRUE(r.Read(u"three", back));
  EXPECT_EQ(back, three);
  // With the terminators, the strings take 12, 14 and 4 bytes; the closing zero adds 2, which
  // makes 32 bytes.
  EXPECT_NE(File().find("\"three\"=hex(7):47,00,72,00,f6,00,df,00,65,00,00,00,53,00,74,00,72,00,61,00,df,00,65,00,"
                        "00,00,78,00,00,00,00,00\n"),
            std::string::npos);
  ASSERT_TRUE(r.Write(u"none", std::vector<std::u16string>{}));
  ASSERT_TRUE(r.Read(u"none", back));
  EXPECT_TRUE(back.empty());
  // An empty list is just the closing zero, two bytes.
  EXPECT_NE(File().find("\"none\"=hex(7):00,00\n"), std::string::npos);
  // A string that would end the list early is refused.
  EXPECT_FALSE(r.Write(u"gap", std::vector<std::u16string>{u"a", u"", u"b"}));
  EXPECT_EQ(r.GetErrorCode(), kErrorInvalidParameter);
  // Zero bytes and a value far longer than a line of the file are both stored under the same name,
  // so the second write also has to replace the first.
  for (const size_t size : {size_t{0}, size_t{4096}}) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7);
    ASSERT_TRUE(r.Write(u"bin", bytes));
    // The stale byte must be gone after the empty value has been read.
    std::vector<uint8_t> read = {9};
    ASSERT_TRUE(r.Read(u"bin", read));
    EXPECT_EQ(read, bytes);
    uint32_t type = 0, length = 0;
    // A null buffer asks for the size alone.
    r.QueryValue(u"bin", &type, nullptr, &length);
    EXPECT_EQ(length, size);
  }
  // The loop ended with the 4096-byte value: 0, 7, 14, 21 appear as 00,07,0e,15.
  EXPECT_NE(File().find("\"bin\"=hex:00,07,0e,15,"), std::string::npos);
  // A DWORD read takes at most four bytes.
  uint32_t n = 0;
  // "bin" still holds 4096 bytes, which is refused with an error rather than cut to the first
  // four.
  EXPECT_FALSE(r.ReadDWord(u"bin", n));
  EXPECT_EQ(r.GetErrorCode(), kErrorMoreData);
  // The bytes 01,02 are read with the lowest first: 1 + 2 * 256 = 513 = 0x0201.
  ASSERT_TRUE(r.ReadDWord(u"b", n));
  EXPECT_EQ(n, 0x0201u) << "two bytes, zero-extended";
}

TEST_F(RegistryOperations, QueryInfoCountsTheKeyOneLevelDown) {
  // The subkeys LongerName and SHORT have no section of their own and exist only as parts of
  // longer paths. SHORT is the same key as Short, so k has two subkeys. The long text "z" lies two
  // levels down and must not affect the maximum lengths of k.
  Install(
      "[HKEY_CURRENT_USER\\k]\n"
      "\"a\"=\"x\"\n"
      "\"longname\"=hex:01,02,03,04,05\n"
      "@=dword:00000001\n"
      "[HKEY_CURRENT_USER\\k\\Short]\n"
      "[HKEY_CURRENT_USER\\k\\LongerName\\deep]\n"
      "\"z\"=\"a longer value than any of k\"\n"
      "[HKEY_CURRENT_USER\\k\\SHORT\\again]\n");
  // 2000-01-01 00:00 UTC is the file time 125911584000000000 (0x01BF53EB256D4000).
  const timespec times[2] = {{946684800, 0}, {946684800, 0}};
  // The last write reported for a key is the modification time of the file. File times count 100
  // ns steps from 1601: (946684800 + 11644473600) * 10,000,000 gives the number in the comment
  // above.
  ASSERT_EQ(::utimensat(AT_FDCWD, Native("registry.reg").c_str(), times, 0), 0);
  CRegistry r;
  r.Connect(RootKey::kCurrentUser, nullptr);
  ASSERT_TRUE(r.Open(u"k", kKeyAllAccess));
  const KeyInformation& info = r.GetKeyInformation();
  EXPECT_EQ(info.m_nSubKeys, 2u);
  EXPECT_EQ(info.m_nValues, 3u);
  // Name lengths are counted in characters, without a terminator.
  EXPECT_EQ(info.m_nMaxSubKeyNameLen, 10u);  // "LongerName"
  EXPECT_EQ(info.m_nMaxValueNameLen, 8u);    // "longname"
  // The five bytes of "longname" win: "x" takes 4 bytes in UTF-16 with its zero, and the DWORD
  // takes 4.
  EXPECT_EQ(info.m_nMaxValueLen, 5u);
  EXPECT_EQ(info.m_strClass, u"");
  EXPECT_EQ(info.m_nMaxClassLen, 0u);
  EXPECT_EQ(info.m_nSecurityDescriptorLen, 0u);
  EXPECT_EQ(info.m_ftLastWrite, 125911584000000000u);
  std::u16string name, class_text;
  std::vector<std::u16string> names;
  // The loop ends with the first call that fails, so the error is checked afterwards to tell the
  // end of the list from a real failure.
  for (uint32_t i = 0; r.EnumKey(i, name, class_text); ++i) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::u16string>{u"Short", u"LongerName"})) << "in the file's order, once each";
  EXPECT_EQ(r.GetErrorCode(), kErrorNoMoreItems);
  names.clear();
  // Type, data and length may all be null when just the names are wanted. The default value,
  // written as @, comes back with an empty name.
  for (uint32_t i = 0; r.EnumValue(i, name, nullptr, nullptr, nullptr); ++i) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::u16string>{u"a", u"longname", u""}));
}

TEST_F(RegistryOperations, SaveDeleteRestoreGivesBackTheSameText) {
  const std::string text =
      "Windows Registry Editor Version 5.00\n"
      "\n"
      "[HKEY_CURRENT_USER\\software\\Quarvel\\StartSys]\n"
      "\"QuarvelInstallDir\"=\"Q:\\\\Quarvel\"\n"
      "\n"
      + std::string(kKey) + kValues + kSub;
  // The key under test comes last in this text. A key created anew is added at the end of the
  // file, so the restored text can equal the original.
  Install(text);
  // Writing this file brings the folder C/hives into being, which C:\hives stands for once the
  // drive root is set to the temporary folder.
  folder_.Write("C/hives/keep.txt", "");
  ScopedEnvironment drive(platform::kDriveRootVariable, folder_.str());
  CRegistry r;
  OpenTektra(r);
  ASSERT_TRUE(r.SaveKey(u"C:\\hives\\tektra.reg", nullptr));
  EXPECT_TRUE(std::filesystem::exists(Native("C/hives/tektra.reg")));
  EXPECT_FALSE(r.SaveKey(u"C:\\hives\\tektra.reg", nullptr));
  EXPECT_EQ(r.GetErrorCode(), kErrorAlreadyExists);
  EXPECT_FALSE(r.DeleteKey(u"software\\Quarvel\\Tektra2005"));
  EXPECT_EQ(r.GetErrorCode(), kErrorAccessDenied) << "a key with a key below it stays";
  EXPECT_EQ(r.GetKeyName(), u"software\\Quarvel") << "the part before the last '\\' is open now";
  // A name with a backslash counts from the connected root and not from the open key:
  // software\Quarvel is open at this point, and the full path still finds Sub. The subkey has to
  // go first, as the refusal above showed.
  ASSERT_TRUE(r.DeleteKey(u"software\\Quarvel\\Tektra2005\\Sub"));
  ASSERT_TRUE(r.DeleteKey(u"software\\Quarvel\\Tektra2005"));
  EXPECT_FALSE(r.Open(kTektra, kKeyAllAccess));
  uint32_t disposition = 0;
  // RestoreKey fills the open key and does not create it, so the deleted key has to be made again
  // first.
  ASSERT_TRUE(r.CreateKey(kTektra, nullptr, 0, kKeyAllAccess, nullptr, &disposition));
  EXPECT_EQ(disposition, kCreatedNewKey);
  // The path is spelled with other capitals than the one it was saved under, and the file is found
  // all the same.
  ASSERT_TRUE(r.RestoreKey(u"C:\\Hives\\Tektra.reg", 0));
  // The whole file is compared: the StartSys key and the version line must have come through the
  // deletion and the restore unchanged.
  EXPECT_EQ(File(), text);
  ASSERT_TRUE(r.CreateKey(kTektra, nullptr, 0, kKeyAllAccess, nullptr, &disposition));
  // The disposition tells the two outcomes of CreateKey apart; with an existing key nothing is
  // written.
  EXPECT_EQ(disposition, kOpenedExistingKey);
  EXPECT_EQ(File(), text);
  // Nor has a path from the root of the current drive, a share or a device.
  for (const std::string& other : OtherRootNames(Native("C/hives/tektra.reg"))) {
    const std::u16string file = platform::Utf8ToUtf16(other);
    // The two directions report different errors: reading finds no file (kErrorFileNotFound),
    // writing finds no folder to put one in (kErrorPathNotFound).
    EXPECT_FALSE(r.RestoreKey(file.c_str(), 0)) << other;
    EXPECT_EQ(r.GetErrorCode(), kErrorFileNotFound) << other;
    EXPECT_FALSE(r.SaveKey((file + u".new").c_str(), nullptr)) << other;
    EXPECT_EQ(r.GetErrorCode(), kErrorPathNotFound) << other;
  }
  EXPECT_FALSE(std::filesystem::exists(Native("C/hives/tektra.reg.new")));
  // A drive path without a drive root has no place here.
  ScopedEnvironment no_drive(platform::kDriveRootVariable, nullptr);
  EXPECT_FALSE(r.SaveKey(u"C:\\hives\\other.reg", nullptr));
  EXPECT_EQ(r.GetErrorCode(), kErrorPathNotFound);
  EXPECT_FALSE(r.RestoreKey(u"C:\\hives\\tektra.reg", 0));
  EXPECT_EQ(r.GetErrorCode(), kErrorFileNotFound);
}

TEST_F(RegistryOperations, AKeyOpenedWithATrailingBackslashTakesNamesBelowIt) {
  CRegistry r;
  r.Connect(RootKey::kCurrentUser, nullptr);
  // Joining "Sub" to this name must not produce two backslashes in a row, which would be a path
  // with an empty part.
  ASSERT_TRUE(r.Open(u"software\\Quarvel\\Tektra2005\\", kKeyAllAccess));
  ASSERT_TRUE(r.DeleteKey(u"Sub"));
  EXPECT_EQ(File(), std::string(kKey) + kValues);
}

TEST_F(RegistryOperations, DeleteKeyThatCannotOpenItsParentKeepsTheKeyName) {
  CRegistry r;
  OpenTektra(r);
  // DeleteKey has to open software\none before it can delete x below it. When that fails, the key
  // that was open before is closed as well, although GetKeyName still returns its name. A caller
  // cannot take the name as a sign that a key is open and has to call Open again.
  EXPECT_FALSE(r.DeleteKey(u"software\\none\\x"));
  EXPECT_EQ(r.GetErrorCode(), kErrorFileNotFound);
  EXPECT_EQ(r.GetKeyName(), kTektra);
  EXPECT_FALSE(r.DeleteValue(u"s"));
  EXPECT_EQ(r.GetErrorCode(), kErrorInvalidHandle) << "no key stays open";
}

TEST_F(RegistryOperations, AKeyDeletedBehindAnOpenOneReadsAsDeleted) {
  CRegistry r;
  OpenTektra(r);
  // The file is replaced while r holds the key open. The open key is not a snapshot: its next use
  // looks into the new file, where the key is gone.
  Install("[HKEY_CURRENT_USER\\other]\n");
  std::u16string text;
  EXPECT_FALSE(r.ReadString(u"s", text));
  EXPECT_EQ(r.GetErrorCode(), kErrorKeyDeleted);
  // A write does not bring the missing key back; it fails, with a different error than the read.
  EXPECT_FALSE(r.WriteString(u"s", u"x"));
  EXPECT_EQ(r.GetErrorCode(), kErrorCantWrite);
  EXPECT_EQ(File(), "[HKEY_CURRENT_USER\\other]\n");
}

TEST_F(RegistryOperations, NamesTheFileCannotHoldAreRefused) {
  CRegistry r;
  OpenTektra(r);
  // A value takes up a line of its own, so a name with a line break would split into two.
  EXPECT_FALSE(r.WriteString(u"a\nb", u"x"));
  EXPECT_EQ(r.GetErrorCode(), kErrorInvalidParameter);
  // Written out as it stands, this name would close its bracket early and add a value line "x"="y"
  // below the key.
  EXPECT_FALSE(r.CreateKey(u"a]\n\"x\"=\"y\"", nullptr, 0, kKeyAllAccess, nullptr, nullptr));
  EXPECT_EQ(r.GetErrorCode(), kErrorInvalidParameter);
  EXPECT_EQ(File(), kBase);
}

// Two processes at once, each writing values of its own into one key.
TEST_F(RegistryOperations, TwoProcessesWritingOneKeyLoseNothing) {
  constexpr int kValuesEach = 40;
  // Makes a child's body that writes p0 to p39 or q0 to q39, depending on the tag. The exit codes
  // tell a failed Open (1) from a failed write (2).
  auto writer = [](char16_t tag) {
    return [tag] {
      CRegistry r;
      r.Connect(RootKey::kCurrentUser, nullptr);
      if (!r.Open(kTektra, kKeyAllAccess)) ::_exit(1);
      for (int i = 0; i < kValuesEach; ++i) {
        std::u16string name(1, tag);
        name += platform::Utf8ToUtf16(std::to_string(i));
        if (!r.WriteDWord(name.c_str(), static_cast<uint32_t>(i))) ::_exit(2);
      }
    };
  };
  // Both children are started before either is waited for, so that their writes can overlap.
  const pid_t first = InChild(writer(u'p'));
  const pid_t second = InChild(writer(u'q'));
  ASSERT_TRUE(ExitedCleanly(first));
  ASSERT_TRUE(ExitedCleanly(second));
  CRegistry r;
  OpenTektra(r);
  // 4 + 2 * 40 = 84. A write replaces the whole file, so if one process wrote back a text it had
  // read before the other's write, that value would be missing from the count.
  EXPECT_EQ(r.GetValueCount(), 4u + 2 * kValuesEach);
  uint32_t n = 0;
  EXPECT_TRUE(r.ReadDWord(u"p39", n) && n == 39);
  EXPECT_TRUE(r.ReadDWord(u"q39", n) && n == 39);
}

TEST_F(RegistryOperations, NotifyChangeSeesAWriteOfAnotherProcess) {
  // Has to be built before NotifyChange, which starts a thread in this process.
  ChildOnCue writer([] {
    CRegistry w;
    w.Connect(RootKey::kCurrentUser, nullptr);
    w.Open(u"software\\Quarvel\\Tektra2005\\Sub", kKeyAllAccess);
    w.WriteString(u"x", u"changed");
  });
  const Event event;
  CRegistry r;
  OpenTektra(r);
  // The child will write below Sub while this object has the parent key open. The signal comes all
  // the same, because what is watched is the file.
  ASSERT_TRUE(r.NotifyChange(event.fd(), 0x4, false, true));
  EXPECT_EQ(event.Take(0), 0u) << "nothing changed yet";
  ASSERT_TRUE(ExitedCleanly(writer.Go()));
  // Ten seconds is just the limit; the wait ends as soon as the signal arrives.
  EXPECT_EQ(event.Take(10000), 1u) << "a change anywhere in the file";
  // The watch was used up by its first signal. To show that nothing more comes, the next line has
  // to wait out its full 200 ms.
  ASSERT_TRUE(r.WriteString(u"s", u"again"));
  EXPECT_EQ(event.Take(200), 0u) << "one signal per call";
}

TEST_F(RegistryOperations, NotifyChangeWaitsForAChangeWhenNotAsynchronous) {
  // The other process writes again and again until the wait is over, so that
  // the test does not depend on which starts first.
  const pid_t child = InChild([] {
    CRegistry w;
    w.Connect(RootKey::kCurrentUser, nullptr);
    w.Open(kTektra, kKeyAllAccess);
    // 200 writes, 50 ms apart, keep changes coming for at least ten seconds.
    for (int i = 0; i < 200; ++i) {
      w.WriteDWord(u"tick", static_cast<uint32_t>(i));
      ::usleep(50'000);
    }
  });
  CRegistry r;
  OpenTektra(r);
  // In the waiting form no event is needed, hence -1; the call returns once it has seen a change.
  EXPECT_TRUE(r.NotifyChange(-1, 0, true, false));
  ::kill(child, SIGTERM);
  // Collects the child, which has normally been ended by the signal in the middle of its loop, so
  // its status is not checked.
  int status = 0;
  ::waitpid(child, &status, 0);
}

TEST_F(RegistryOperations, PendingWatchesEndSignallingOnCloseAndDestruction) {
  const Event closed, destroyed;
  {
    CRegistry r;
    OpenTektra(r);
    ASSERT_TRUE(r.NotifyChange(closed.fd(), 0, true, true));
    ASSERT_TRUE(r.Close());
    // A wait of 0 suffices because Close has signalled by the time it returns. Whoever waits on
    // the event is woken and not left hanging.
    EXPECT_EQ(closed.Take(0), 1u);
    ASSERT_TRUE(r.Connect(RootKey::kCurrentUser, nullptr));
    ASSERT_TRUE(r.Open(kTektra, kKeyAllAccess));
    // Still pending when the block ends, so here it is the destructor that has to signal.
    ASSERT_TRUE(r.NotifyChange(destroyed.fd(), 0, true, true));
  }
  EXPECT_EQ(destroyed.Take(0), 1u);
  // Not an eventfd: refused, never written to.
  CRegistry r;
  OpenTektra(r);
  // An open descriptor of the wrong kind, so it is not enough to check that the number is valid.
  EXPECT_FALSE(r.NotifyChange(STDIN_FILENO, 0, true, true));
  EXPECT_EQ(r.GetErrorCode(), kErrorInvalidParameter);
}

TEST_F(RegistryOperations, HiveFilesThatCannotBeUsedChangeNothing) {
  std::filesystem::create_directory(Native("folder.reg"));
  // The file can be read, but its second line is neither a key nor a value.
  folder_.Write("bad.reg", "[HKEY_CURRENT_USER\\h]\nnot a value\n");
  struct Case {
    const char* file;
    uint32_t error;
  } cases[] = {{"missing.reg", kErrorFileNotFound}, {"folder.reg", kErrorAccessDenied}, {"bad.reg", kErrorBadDatabase}};
  CRegistry r;
  OpenTektra(r);
  // All three operations that read a hive must give the same error for the same file.
  for (const Case& c : cases) {
    const std::u16string path = Path(c.file);
    EXPECT_FALSE(r.RestoreKey(path.c_str(), 0));
    EXPECT_EQ(r.GetErrorCode(), c.error) << c.file;
    EXPECT_FALSE(r.LoadKey(u"L", path.c_str()));
    EXPECT_EQ(r.GetErrorCode(), c.error) << c.file;
    // Sub must survive, so the new hive has to be read and understood before the old subtree is
    // removed.
    EXPECT_FALSE(r.ReplaceKey(u"Sub", path.c_str(), Path("old.reg").c_str()));
    EXPECT_EQ(r.GetErrorCode(), c.error) << c.file;
    EXPECT_EQ(File(), kBase) << c.file;
  }
}

// A host that re-arms its watch after each signal: a watch that has
// signalled holds nothing, so 10,000 rounds hold what one watch holds, and
// Close gives back the rest (before, each round kept three descriptors and a
// thread until Close, and round 129 failed at inotify's limit of 128
// instances per user).
TEST_F(RegistryOperations, ReArmedWatchesHoldWhatOneWatchHolds) {
  constexpr int kRounds = 10'000;
  const Event event;
  // Both counts are taken before the registry object exists and serve as the base for all later
  // comparisons.
  const size_t descriptors = OpenDescriptors();
  const size_t threads = Threads();
  {
    CRegistry r;
    OpenTektra(r);
    for (int round = 0; round < kRounds; ++round) {
      ASSERT_TRUE(r.NotifyChange(event.fd(), 0x4, false, true)) << "round " << round << ", error " << r.GetErrorCode();
      // Looks in rounds 999, 1999 and so on, ten times in all, while the watch just armed is still
      // pending.
      if (round % 1000 == 999) {
        // The registry object's inotify instance, thread and wake-up event;
        // the pending watch's copy of the event.
        EXPECT_EQ(OpenDescriptors(), descriptors + 3) << "round " << round;
        EXPECT_EQ(Threads(), threads + 1) << "round " << round;
      }
      OpenForWritingAndClose(Native("registry.reg"));
      // The signal must have arrived before the next round arms its watch, as the counts above
      // assume one watch at a time.
      ASSERT_EQ(event.Take(10000), 1u) << "round " << round;
    }
    ASSERT_TRUE(r.Close());
    // Checked while r is still in scope, so it is Close and not the destructor that gives back the
    // thread and the descriptors.
    EXPECT_EQ(Threads(), threads);
    EXPECT_EQ(OpenDescriptors(), descriptors);
  }
}

// A change made while no watch was pending is not reported to the next one:
// the watches of a registry object share one inotify instance, which queues
// such changes too.
TEST_F(RegistryOperations, AWatchSeesOnlyTheChangesAfterIt) {
  const Event event;
  CRegistry r;
  OpenTektra(r);
  // This first watch sets up the inotify instance, which goes on collecting changes after the
  // signal; the rounds below depend on that.
  ASSERT_TRUE(r.NotifyChange(event.fd(), 0, true, true));
  OpenForWritingAndClose(Native("registry.reg"));
  ASSERT_EQ(event.Take(10000), 1u);
  for (int round = 0; round < 20; ++round) {
    OpenForWritingAndClose(Native("registry.reg"));  // no watch pending
    ASSERT_TRUE(r.NotifyChange(event.fd(), 0, true, true));
    // Waits 20 ms for a signal that must not come. The same watch then has to report the next
    // change, which shows that it was armed and not merely silent.
    ASSERT_EQ(event.Take(20), 0u) << "round " << round;
    OpenForWritingAndClose(Native("registry.reg"));
    ASSERT_EQ(event.Take(10000), 1u) << "round " << round;
  }
}

// Without a descriptor to spare (inotify answers so at its instance limit
// too), a watch fails with error 4, not 2 ("file not found"): for the
// inotify instance of a registry object's first watch, for the copy of the
// event of a later one, and for a watch that waits.
TEST_F(RegistryOperations, AWatchTheSystemRefusesSaysWhy) {
  // The limit on descriptors applies to a whole process, so it is lowered in a child and the test
  // program keeps its own.
  const pid_t child = InChild([this] {
    const Event first, second;
    CRegistry armed, fresh;
    OpenTektra(armed);
    OpenTektra(fresh);
    // Has to come before the limit drops: this object then owns its inotify instance, and its next
    // watch fails at copying the event instead.
    if (!armed.NotifyChange(first.fd(), 0, true, true)) ::_exit(1);
    // The system hands out the lowest free number, so this finds it; the descriptor is closed
    // again at once.
    const int lowest_free = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(lowest_free);
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit before = limit;
    // The limit is one above the highest number allowed. If 9 is the lowest free one, a limit of 9
    // allows 0 to 8, which are all taken, so the next descriptor is refused.
    limit.rlim_cur = static_cast<rlim_t>(lowest_free);
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) ::_exit(2);
    const std::pair<CRegistry*, bool> refused[] = {{&fresh, true}, {&armed, true}, {&fresh, false}};
    for (int i = 0; i < 3; ++i) {
      CRegistry& r = *refused[i].first;
      // The exit code names the case: 10 to 12 for a watch that was not refused, 20 to 22 for one
      // refused with another error.
      if (r.NotifyChange(refused[i].second ? second.fd() : -1, 0, true, refused[i].second)) ::_exit(10 + i);
      if (r.GetErrorCode() != kErrorTooManyOpenFiles) ::_exit(20 + i);
    }
    // The sanitizers' checks need descriptors of their own.
    ::setrlimit(RLIMIT_NOFILE, &before);
  });
  EXPECT_EQ(ExitCode(child), 0);
}

// Registry files in folders of their own, one per case, old enough for
// their reads to be reused.
class RegistryReadCache : public ::testing::Test {
 protected:
  // Runs once for the suite, so the wait for the files to settle is paid once and not per case.
  // The extra 200 ms keep the files clearly past the limit.
  static void SetUpTestSuite() {
    folders_ = new platform::testing_support::TempFolder;
    for (int i = 0; i < kCases; ++i) folders_->Write(Case(i) + "/registry.reg", kBase);
    std::this_thread::sleep_for(platform::kRegistrySettleTime + std::chrono::milliseconds(200));
  }
  static void TearDownTestSuite() {
    delete folders_;
    folders_ = nullptr;
  }
  static std::string Case(int i) { return "case" + std::to_string(i); }
  static std::string File(int i) { return (folders_->path() / Case(i) / "registry.reg").string(); }

  // One folder per row of the table of changes; a static_assert in the test holds the two
  // together.
  static constexpr int kCases = 6;
  // Static because the folder outlives the single test object: it is made in SetUpTestSuite and
  // deleted in TearDownTestSuite.
  static platform::testing_support::TempFolder* folders_;
};

platform::testing_support::TempFolder* RegistryReadCache::folders_ = nullptr;

// The open key's value "s" ("text") written in place with another text.
void WriteInPlace(const std::string& path, const std::string& text) {
  // The six characters replaced are "text" with its quotes, so a new text of four letters leaves
  // the size of the file unchanged.
  std::string content = kBase;
  content.replace(content.find("\"text\""), 6, "\"" + text + "\"");
  // Opens the existing file and overwrites it, so path and inode stay. The stream is a temporary
  // and is closed at the end of this statement, before anything reads the file again.
  std::ofstream(path, std::ios::binary) << content;
}

// While the file is unchanged, reads use it as parsed before; each way of
// changing it is seen by the next read.
TEST_F(RegistryReadCache, ReadsReuseTheParsedFileUntilItChanges) {
  struct Change {
    const char* name;
    std::function<void(const std::string& path, CRegistry& r)> change;
    std::optional<std::u16string> expected;  // nullopt: the read fails with error 1018
    uint64_t reads;                          // of the file, by the change and the read after it
  };
  const Change changes[] = {
      {"another process writes (the file is replaced)",
       [](const std::string&, CRegistry&) {
         // Writing through a CRegistry in another process leaves this process no knowledge of the
         // change except through the file itself.
         const pid_t child = InChild([] {
           CRegistry w;
           w.Connect(RootKey::kCurrentUser, nullptr);
           if (!w.Open(kTektra, kKeyAllAccess) || !w.WriteString(u"s", u"other")) ::_exit(1);
         });
         ASSERT_TRUE(ExitedCleanly(child));
       },
       u"other", 1},
      {"written in place, longer", [](const std::string& path, CRegistry&) { WriteInPlace(path, "longer text"); },
       u"longer text", 1},
      {"written in place, same size", [](const std::string& path, CRegistry&) { WriteInPlace(path, "tExt"); },
       u"tExt", 1},
      {"replaced by a file of the same size and times",
       [](const std::string& path, CRegistry&) {
         struct stat old {};
         ASSERT_EQ(::stat(path.c_str(), &old), 0);
         const std::string other = path + ".new";
         WriteInPlace(other, "TEXT");
         // With size, access time and modification time equal, a check of those alone would take
         // the new file for the old one. The rename puts a different inode under the path.
         const timespec times[2] = {old.st_atim, old.st_mtim};
         ASSERT_EQ(::utimensat(AT_FDCWD, other.c_str(), times, 0), 0);
         ASSERT_EQ(::rename(other.c_str(), path.c_str()), 0);
       },
       u"TEXT", 1},
      {"written in place twice within one step of the file clock",
       [](const std::string& path, CRegistry& r) {
         // The first write makes the file young again, so the parsed result of the read below must
         // not be kept: the second write has the same size and may carry the same time. Hence two
         // reads of the file, one here and one after the change.
         WriteInPlace(path, "tExt");
         std::u16string text;
         ASSERT_TRUE(r.ReadString(u"s", text));
         ASSERT_EQ(text, u"tExt");
         WriteInPlace(path, "teXt");
       },
       u"teXt", 2},
      {"removed", [](const std::string& path, CRegistry&) { ASSERT_EQ(::unlink(path.c_str()), 0); }, std::nullopt,
       0},
  };
  static_assert(std::size(changes) == kCases);
  for (int i = 0; i < kCases; ++i) {
    const Change& c = changes[i];
    SCOPED_TRACE(c.name);
    // Each case has a file of its own, since changing a file makes it too young for its reads to
    // be reused by the next case.
    const ScopedEnvironment env(platform::kRegistryFileVariable, File(i));
    CRegistry r;
    ASSERT_TRUE(r.Connect(RootKey::kCurrentUser, nullptr));
    ASSERT_TRUE(r.Open(kTektra, kKeyAllAccess));
    std::u16string text;
    // Taken after Connect and Open, so reads done by them do not count.
    const uint64_t reads = platform::RegistryFileReads();
    for (int n = 0; n < 3; ++n) {
      ASSERT_TRUE(r.ReadString(u"s", text));
      EXPECT_EQ(text, u"text");
    }
    EXPECT_EQ(platform::RegistryFileReads(), reads) << "the parsed file is used again";
    c.change(File(i), r);
    EXPECT_EQ(r.ReadString(u"s", text), c.expected.has_value());
    // After a failed read the text must be empty, not the "text" left from the loop above.
    EXPECT_EQ(text, c.expected.value_or(u""));
    // With the file gone the open key reads as deleted; there is no separate error for a missing
    // registry file.
    EXPECT_EQ(r.GetErrorCode(), c.expected ? 0u : kErrorKeyDeleted);
    EXPECT_EQ(platform::RegistryFileReads(), reads + c.reads);
  }
}

// HKEY_CLASSES_ROOT to HKEY_DYN_DATA are the roots there are.
TEST_F(RegistryOperations, ARootOutsideTheEnumerationIsRefused) {
  CRegistry r;
  for (const int root : {7, 8, -1, 1 << 30}) {
    SCOPED_TRACE(root);
    EXPECT_FALSE(r.Connect(static_cast<RootKey>(root), nullptr));
    EXPECT_EQ(r.GetErrorCode(), kErrorInvalidHandle);
    // The root is checked before the computer name: with a valid root, OTHERPC gives
    // kErrorBadNetPath instead.
    EXPECT_FALSE(r.Connect(static_cast<RootKey>(root), u"OTHERPC"));
    EXPECT_EQ(r.GetErrorCode(), kErrorInvalidHandle);
    EXPECT_EQ(r.GetRootName(), u"");
  }
  EXPECT_FALSE(r.Open(kTektra, kKeyAllAccess));
  EXPECT_EQ(r.GetErrorCode(), kErrorInvalidHandle) << "no root connected";
  EXPECT_TRUE(r.Connect(RootKey::kDynData, nullptr));
  EXPECT_EQ(r.GetRootName(), u"HKEY_DYN_DATA");
}

// Connect names the root of keys opened from then on; the open key stays
// below the root it was opened below.
TEST_F(RegistryOperations, AKeyOpenBeforeConnectKeepsItsRoot) {
  // The same key path below a second root, with another "s", so the value read tells which root
  // was used.
  const std::string machine = "\n[HKEY_LOCAL_MACHINE\\software\\Quarvel\\Tektra2005]\n\"s\"=\"machine\"\n";
  Install(kBase + machine);
  CRegistry r;
  OpenTektra(r);
  // Changes the root's name at once but does not close the open key.
  ASSERT_TRUE(r.Connect(RootKey::kLocalMachine, nullptr));
  EXPECT_EQ(r.GetRootName(), u"HKEY_LOCAL_MACHINE");
  std::u16string text;
  ASSERT_TRUE(r.ReadString(u"s", text));
  EXPECT_EQ(text, u"text");
  ASSERT_TRUE(r.WriteString(u"n", u"v"));
  EXPECT_EQ(File(), WithValue("\"n\"=\"v\"") + machine) << "written below HKEY_CURRENT_USER";
  // Opening the same path again now resolves it below HKEY_LOCAL_MACHINE.
  ASSERT_TRUE(r.Open(kTektra, kKeyAllAccess));
  ASSERT_TRUE(r.ReadString(u"s", text));
  EXPECT_EQ(text, u"machine");
}

// What changes what lies under the open key needs the rights for it: its
// values KEY_SET_VALUE, a subtree replaced or removed KEY_SET_VALUE and
// KEY_CREATE_SUB_KEY too; a generic right counts as the key rights it stands
// for.  Refused: error 5 and nothing changed.  Reads need no write access.
TEST_F(RegistryOperations, AKeyOpenedWithoutWriteAccessRefusesWrites) {
  // A subtree needs both rights: kKeySetValue alone allows changes to values and no more,
  // kKeyCreateSubKey alone allows neither. Opening succeeds with each mask, even 0; the refusal
  // comes with the change.
  struct Mask {
    uint32_t access;
    bool values;    // may change the key's values
    bool subtrees;  // may replace or remove a subtree
  } masks[] = {
      {kKeyRead, false, false},
      {0, false, false},
      {0x80000000 /* GENERIC_READ */, false, false},
      {kKeyCreateSubKey, false, false},
      {kKeySetValue, true, false},
      {kKeyWrite, true, true},
      {kKeyAllAccess, true, true},
      {kGenericWrite, true, true},
      {kGenericAll, true, true},
      {kMaximumAllowed, true, true},
  };
  const std::u16string hive = Path("hive.reg");
  const std::u16string old = Path("old.reg");
  const uint8_t four[] = {5, 0, 0, 0};
  struct Change {
    const char* name;
    // Selects the column of the mask table that applies to this change.
    bool subtree;
    Call call;
  };
  const Change changes[] = {
      {"WriteString", false, [](CRegistry& r) { return r.WriteString(u"n", u"v"); }},
      {"WriteDWord", false, [](CRegistry& r) { return r.WriteDWord(u"n", 5); }},
      {"WriteBinary", false, [](CRegistry& r) { return r.WriteBinary(u"n", {0xAB}); }},
      {"WriteMultiString", false, [](CRegistry& r) { return r.WriteMultiString(u"n", {u"a"}); }},
      {"SetValue", false, [&](CRegistry& r) { return r.SetValue(u"n", platform::kRegDword, four, 4); }},
      {"Write (string)", false, [](CRegistry& r) { return r.Write(u"s", std::u16string(u"v")); }},
      {"DeleteValue", false, [](CRegistry& r) { return r.DeleteValue(u"s"); }},
      {"RestoreKey", true, [&](CRegistry& r) { return r.RestoreKey(hive.c_str(), 0); }},
      {"ReplaceKey", true, [&](CRegistry& r) { return r.ReplaceKey(u"Sub", hive.c_str(), old.c_str()); }},
      {"UnloadKey", true, [](CRegistry& r) { return r.UnloadKey(u"Loaded"); }},
  };
  for (const Mask& mask : masks) {
    // Ten masks times ten changes give 100 combinations, each starting from the same files,
    // because an allowed change alters the registry file and ReplaceKey also writes old.reg.
    for (const Change& change : changes) {
      SCOPED_TRACE(std::string(change.name) + " with access " + std::to_string(mask.access));
      std::filesystem::remove(Native("old.reg"));
      folder_.Write("hive.reg", kHive);
      Install(kBase);
      // Gives UnloadKey something to unload. It is done directly on the file, so the access mask
      // under test plays no part in it.
      ASSERT_EQ(platform::LoadRegistryTree(u"HKEY_CURRENT_USER\\software\\Quarvel\\Tektra2005\\Loaded",
                                           Native("hive.reg")),
                0u);
      // Taken after the load, since the file now holds more than kBase.
      const std::string before = File();
      const bool allowed = change.subtree ? mask.subtrees : mask.values;
      CRegistry r;
      ASSERT_TRUE(r.Connect(RootKey::kCurrentUser, nullptr));
      ASSERT_TRUE(r.Open(kTektra, mask.access));
      EXPECT_EQ(change.call(r), allowed);
      EXPECT_EQ(r.GetErrorCode(), allowed ? 0u : kErrorAccessDenied);
      if (allowed) {
        EXPECT_NE(File(), before);
      } else {
        EXPECT_EQ(File(), before);
        // A refusal has to come before any side effect: no backup of the old subtree may be
        // written and the hive must be untouched.
        EXPECT_FALSE(std::filesystem::exists(Native("old.reg")));
        EXPECT_EQ(ReadAll(Native("hive.reg")), kHive);
      }
    }
  }
  // A key created for reading: created, but not written to; it reads.
  Install(kBase);
  CRegistry r;
  ASSERT_TRUE(r.Connect(RootKey::kCurrentUser, nullptr));
  uint32_t disposition = 0;
  // Read access limits what may be done through the new key, not its creation.
  ASSERT_TRUE(r.CreateKey(u"software\\New", nullptr, 0, kKeyRead, nullptr, &disposition));
  EXPECT_EQ(disposition, kCreatedNewKey);
  EXPECT_FALSE(r.WriteString(u"n", u"v"));
  EXPECT_EQ(r.GetErrorCode(), kErrorAccessDenied);
  ASSERT_TRUE(r.Open(kTektra, kKeyRead));
  std::u16string text;
  EXPECT_TRUE(r.ReadString(u"s", text));
  // The platform does not check the parent key's rights when a key below it
  // is deleted.
  EXPECT_TRUE(r.DeleteKey(u"Sub"));
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
