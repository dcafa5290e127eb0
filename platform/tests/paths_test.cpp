#include "paths.h"

#include <gtest/gtest.h>

#include "read_only_modes.h"
#include "scoped_environment.h"

namespace platform {
namespace {

using testing_support::kReadOnlyModes;
using testing_support::ModeCase;
using testing_support::ScopedEnvironment;
using testing_support::TempFolder;

TEST(MapPath, DriveLettersLiveBelowTheDriveRoot) {
  ScopedEnvironment root(kDriveRootVariable, "/r");
  struct Case {
    const char* windows;
    const char* native;
  } cases[] = {
      {"C:\\x\\pi\\a.pi", "/r/C/x/pi/a.pi"},
      {"c:\\x", "/r/C/x"},
      {"C:/x/y", "/r/C/x/y"},
      {"D:", "/r/D"},
      {"C:\\", "/r/C"},
      {"rel\\a.zqx", "rel/a.zqx"},
      {"/abs/b.zqx", "/abs/b.zqx"},
      {"C:\\x\\", "/r/C/x/"},
  };
  for (const Case& c : cases) EXPECT_EQ(MapPath(c.windows).value_or("<none>"), c.native) << c.windows;
}

// The platform resolves "." and ".." of a drive path inside the drive, and
// ".." at its root stays there; a path from the root of the current drive or
// of a share has no place here.  Native and relative paths are the host's
// own and stay as written.
TEST(MapPath, DotsStayInsideTheDriveAndOtherRootsHaveNoPlace) {
  ScopedEnvironment root(kDriveRootVariable, "/r");
  struct Case {
    const char* windows;
    const char* native;
  } cases[] = {
      {"C:\\..\\..\\x.zqx", "/r/C/x.zqx"},
      {"C:\\a\\..\\..\\..\\etc\\passwd", "/r/C/etc/passwd"},
      {"C:\\a\\.\\b\\..\\c", "/r/C/a/c"},
      {"C:/a/../../b", "/r/C/b"},
      {"C:..\\x", "/r/C/x"},
      {"C:\\x\\y\\..\\", "/r/C/x/"},
      {"C:\\x\\..", "/r/C"},
      {"C:\\..\\", "/r/C"},
      {"C:\\\\a\\\\b", "/r/C/a/b"},
      {"\\data\\x", "<none>"},
      {"\\..\\x", "<none>"},
      {"\\\\server\\share\\x.zqx", "<none>"},
      {"\\\\?\\C:\\x.zqx", "<none>"},
      {"//server/share/x.zqx", "<none>"},
      {"/\\server\\x.zqx", "<none>"},
      {"\\/server/x.zqx", "<none>"},
      {"//?/C:/x.zqx", "<none>"},
      {"\\\\.\\pipe\\x", "<none>"},
      {"///x.zqx", "<none>"},
      {"\\S\\prog\\", "<none>"},
      {"/abs/../b.zqx", "/abs/../b.zqx"},
      {"rel\\..\\a.zqx", "rel/../a.zqx"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MapPath(c.windows).value_or("<none>"), c.native) << c.windows;
    EXPECT_EQ(MapPathForRead(c.windows).value_or("<none>"), c.native) << c.windows;
  }
}

TEST(MapPath, AbsolutePaths) {
  for (const char* p : {"C:\\", "c:/x", "/opt/quarvel", "/opt//quarvel"}) EXPECT_TRUE(IsAbsolutePath(p)) << p;
  for (const char* p : {"", "C:", "C:x", "x\\y", "\\x", "\\\\server\\x", ".\\x", "//server/x", "/\\server"})
    EXPECT_FALSE(IsAbsolutePath(p)) << p;
}

// Two leading separators in any mix name a share or a device, never this
// machine's root; one leading '/' is a native path.
TEST(MapPath, SharesAndDevicesBeginWithTwoSeparators) {
  struct Case {
    const char* path;
    bool share_or_device;
  } cases[] = {
      {"\\\\server\\x", true}, {"//server/x", true}, {"/\\server\\x", true}, {"\\/server/x", true},
      {"\\\\?\\C:\\x", true},  {"//?/C:/x", true},   {"\\\\.\\x", true},       {"//", true},
      {"/server/x", false},    {"/x//y", false},     {"\\x", false},         {"C:\\\\x", false},
      {"x//y", false},         {"/", false},         {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsShareOrDevicePath(c.path), c.share_or_device) << c.path;
  EXPECT_EQ(MapPath("/x//y.zqx"), "/x//y.zqx");
}

TEST(MapPath, WithoutADriveRootADrivePathIsMissing) {
  ScopedEnvironment root(kDriveRootVariable, nullptr);
  EXPECT_FALSE(MapPath("C:\\x\\a.pi"));
  EXPECT_FALSE(MapPathForRead("C:\\x\\a.pi"));
  EXPECT_FALSE(PathExists("C:\\"));
  EXPECT_EQ(MapPath("x\\a.pi"), "x/a.pi");
  ScopedEnvironment empty(kDriveRootVariable, "");
  EXPECT_FALSE(MapPath("C:\\x"));
}

TEST(MapPath, ReadsForgiveLetterCaseWritesDoNot) {
  TempFolder tmp;
  tmp.Write("C/Quarvel/PI/Velk S2.pi", "x");
  ScopedEnvironment root(kDriveRootVariable, tmp.str());
  const std::string real = tmp.str() + "/C/Quarvel/PI/Velk S2.pi";
  EXPECT_EQ(MapPathForRead("c:\\QUARVEL\\pi\\velk s2.PI"), real);
  EXPECT_TRUE(PathExists("C:\\quarvel\\Pi\\VELK S2.pi"));
  EXPECT_EQ(MapPath("c:\\QUARVEL\\pi\\velk s2.PI"), tmp.str() + "/C/QUARVEL/pi/velk s2.PI");
  EXPECT_EQ(MapPathForRead("c:\\..\\QUARVEL\\x\\..\\pi\\velk s2.PI"), real);
  // A missing component keeps its spelling, and so does what follows it.
  EXPECT_EQ(MapPathForRead("C:\\quarvel\\none\\A.pi"), tmp.str() + "/C/Quarvel/none/A.pi");
  EXPECT_FALSE(PathExists("C:\\quarvel\\none\\A.pi"));
  EXPECT_FALSE(PathExists(""));
}

TEST(MapPath, UmlautsFoldToo) {
  TempFolder tmp;
  tmp.Write("\xC3\x96lf\xC3\xA4sser.pi", "x");  // Ölfässer.pi in UTF-8
  EXPECT_TRUE(PathExists(tmp.str() + "/\xC3\xB6LF\xC3\x84SSER.PI"));  // öLFÄSSER.PI
}

std::vector<std::string> Names(const std::vector<DirectoryEntry>& entries) {
  std::vector<std::string> names;
  for (const DirectoryEntry& e : entries) names.push_back(e.name);
  return names;
}

TEST(ListDirectory, MatchesWildcardsRegardlessOfCaseInOneOrder) {
  TempFolder tmp;
  for (const char* name : {"b.pi", "a.pi", "A.pi", "C.PI", "notes.txt", "noext", "x[1].pi", ".pi"})
    tmp.Write(name, "");
  std::filesystem::create_directory(tmp.path() / "sub.pi");
  using V = std::vector<std::string>;
  // Names that fold alike follow their bytes: "A.pi" (0x41) before "a.pi".
  EXPECT_EQ(Names(ListDirectory(tmp.str(), "*.pi")), (V{".pi", "A.pi", "a.pi", "b.pi", "C.PI", "sub.pi", "x[1].pi"}));
  EXPECT_EQ(Names(ListDirectory(tmp.str(), "?.PI")), (V{"A.pi", "a.pi", "b.pi", "C.PI"}));
  EXPECT_EQ(Names(ListDirectory(tmp.str(), "x[1].pi")), (V{"x[1].pi"}));
  EXPECT_EQ(ListDirectory(tmp.str(), "*.*").size(), 9u);  // also "noext"
  EXPECT_EQ(ListDirectory(tmp.str(), "*").size(), 9u);    // never "." or ".."
  EXPECT_TRUE(ListDirectory(tmp.str(), "").empty());
  EXPECT_TRUE(ListDirectory(tmp.str() + "/missing", "*").empty());
  const std::vector<DirectoryEntry> sub = ListDirectory(tmp.str(), "sub.pi");
  ASSERT_EQ(sub.size(), 1u);
  EXPECT_TRUE(sub[0].directory);
}

// An entry is read-only by its mode, as saves judge it, not by what this
// process may do: root may write every file, yet a save refuses a 0444 one.
// A link lists what it names; a folder has the attribute too.
TEST(ListDirectory, ReadOnlyIsTheOwnersMissingWritePermission) {
  for (const ModeCase& m : kReadOnlyModes) {
    SCOPED_TRACE(testing::Message() << std::oct << m.mode);
    const TempFolder tmp;
    const std::filesystem::path file = tmp.Write("a.zqx", "x");
    std::filesystem::create_directory(tmp.path() / "dir");
    std::filesystem::create_symlink("a.zqx", tmp.path() / "link.zqx");
    for (const char* name : {"a.zqx", "dir"})
      std::filesystem::permissions(tmp.path() / name, std::filesystem::perms(m.mode));
    const std::vector<DirectoryEntry> entries = ListDirectory(tmp.str(), "*");
    ASSERT_EQ(Names(entries), (std::vector<std::string>{"a.zqx", "dir", "link.zqx"}));
    for (const DirectoryEntry& e : entries) EXPECT_EQ(e.read_only, m.read_only) << e.name;
    std::filesystem::permissions(tmp.path() / "dir", std::filesystem::perms(0700));  // removable without root
  }
}

}  // namespace
}  // namespace platform
