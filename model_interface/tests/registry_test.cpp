// The registry helpers, the file helpers and the project centre over a
// registry file of each test's own.
#include "registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <iterator>

#include "ZQ_TEKTRA_Interface.h"
#include "cfile_system.h"
#include "other_roots.h"
#include "paths.h"
#include "read_only_modes.h"
#include "scoped_environment.h"
#include "text1252.h"

namespace ZQ_TEKTRA_Interface {
namespace {

using platform::testing_support::OtherRootNames;
using platform::testing_support::ReadAll;
using platform::testing_support::ScopedEnvironment;
using platform::testing_support::TempFolder;

// Each test reads and writes a registry.reg in a temporary folder of its own. The file is there
// only once Install has written it, so every test installs its text before it touches a key.
class RegistryTest : public ::testing::Test {
 protected:
  void Install(const std::string& text) { folder_.Write("registry.reg", text); }
  // The raw text of the file, so that comparisons with it also cover the order of the lines, the
  // escaping and the type each value was written as.
  std::string File() const { return ReadAll(folder_.path() / "registry.reg"); }

  TempFolder folder_;
  // Built from folder_, which therefore has to stay declared above it: members are initialised in
  // the order of their declaration.
  ScopedEnvironment env_{platform::kRegistryFileVariable, folder_.str() + "/registry.reg"};
};

constexpr char kStartSys[] = "[HKEY_CURRENT_USER\\software\\Quarvel\\StartSys]\n";
constexpr char kTektra[] = "[HKEY_CURRENT_USER\\software\\Quarvel\\Tektra2005]\n";

TEST_F(RegistryTest, InstallFolderAsStored) {
  // Two layers of escaping: the C++ literal leaves doubled backslashes in the file, and reading
  // the file halves them again to C:\Quarvel\.
  Install(std::string(kStartSys) + "\"QuarvelInstallDir\"=\"C:\\\\Quarvel\\\\\"\n");
  EXPECT_EQ(GetInstallDir(), u"C:\\Quarvel\\") << "the trailing backslash stays";
  // A key without the value and, below, a file without the key both give an empty string rather
  // than an error.
  Install(kStartSys);
  EXPECT_EQ(GetInstallDir(), u"");
  Install("");
  EXPECT_EQ(GetInstallDir(), u"");
}

TEST_F(RegistryTest, ReadStringStopsAt2048Bytes) {
  // 1023 characters and the terminator are 2048 bytes; 1024 and it 2050.
  const std::string fits(1023, 'x');
  const std::string too_long(1024, 'y');
  Install(std::string(kStartSys) + "\"fits\"=\"" + fits + "\"\n\"long\"=\"" + too_long + "\"\n");
  CRegistry r;
  ASSERT_TRUE(r.Connect(RootKey::kCurrentUser, nullptr));
  ASSERT_TRUE(r.Open(u"software\\Quarvel\\StartSys", kKeyAllAccess));
  std::u16string text = u"old";
  EXPECT_TRUE(r.ReadString(u"fits", text));
  EXPECT_EQ(text.size(), 1023u);
  // The failed read empties text; the 1023 characters of the read before do not survive in it.
  EXPECT_FALSE(r.ReadString(u"long", text));
  EXPECT_EQ(r.GetErrorCode(), kErrorMoreData);
  EXPECT_EQ(text, u"");
  EXPECT_EQ(r.GetStringValueOr(u"long", u"default"), u"default");
  std::vector<uint8_t> bytes;
  // The 2048 byte limit is that of the string read only: as binary the same value comes back
  // whole, 1024 characters and the terminator at two bytes each.
  EXPECT_TRUE(r.ReadBinary(u"long", bytes));
  EXPECT_EQ(bytes.size(), 2050u);
}

TEST_F(RegistryTest, ValuesOfEveryTypeAsTheLibraryReadsThem) {
  Install(std::string(kStartSys) +
          "\"s1\"=\"1\"\n\"s0\"=\"0\"\n\"neg\"=\"-12\"\n\"word\"=\"yes\"\n\"d1\"=dword:00000001\n"
          "\"big\"=dword:ffffffff\n\"short\"=hex:05,01\n\"long\"=hex:01,00,00,00,ff\n\"none\"=hex:\n");
  CRegistry r;
  r.Connect(RootKey::kCurrentUser, nullptr);
  ASSERT_TRUE(r.Open(u"SOFTWARE\\quarvel\\startsys", kKeyAllAccess));
  // The default 77 marks the values that give no number, "word" and "missing". Binary data counts
  // as little-endian and only its first four bytes matter: 05,01 is 0x105, and the fifth byte of
  // "long" is dropped. Empty data is 0, not the default, and dword ffffffff comes back signed as
  // -1.
  struct Case {
    const char16_t* name;
    int32_t value;
  } cases[] = {
      {u"s1", 1},      {u"s0", 0},          {u"neg", -12},  {u"word", 77}, {u"d1", 1},   {u"big", -1},
      {u"short", 0x105}, {u"long", 1},      {u"none", 0},   {u"missing", 77}, {u"S1", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(r.GetIntValueOr(c.name, 77), c.value) << platform::Utf16ToUtf8(c.name);
  // The dword is stored as the bytes 01 00 00 00, two UTF-16 units of which the second is zero and
  // ends the text after one character.
  EXPECT_EQ(r.GetStringValueOr(u"d1", u"x"), u"\x0001") << "bytes taken as text, type not tested";
  uint32_t type = 0, length = 0;
  // Without a buffer and with a length of 0 the call fails, but still reports the size needed: "1"
  // and its terminator, two units of two bytes.
  EXPECT_FALSE(r.QueryValue(u"s1", &type, nullptr, &length));
  EXPECT_EQ(length, 4u);
  EXPECT_EQ(r.GetErrorCode(), kErrorMoreData);
}

TEST_F(RegistryTest, FailuresLeaveErrorNumbersNotExceptions) {
  Install(kStartSys);
  CRegistry r;
  std::u16string text;
  // Nothing is connected yet, so there is no root to open a key below.
  EXPECT_FALSE(r.Open(u"software", kKeyAllAccess));
  EXPECT_EQ(r.GetErrorCode(), kErrorInvalidHandle);
  EXPECT_FALSE(r.Connect(RootKey::kCurrentUser, u"OTHERPC"));
  EXPECT_EQ(r.GetErrorCode(), kErrorInvalidHandle);
  EXPECT_FALSE(r.Connect(RootKey::kLocalMachine, u"OTHERPC"));
  EXPECT_EQ(r.GetErrorCode(), kErrorBadNetPath);
  ASSERT_TRUE(r.Connect(RootKey::kCurrentUser, nullptr));
  EXPECT_EQ(r.GetRootName(), u"HKEY_CURRENT_USER");
  EXPECT_FALSE(r.ReadString(u"x", text));
  EXPECT_EQ(r.GetErrorCode(), kErrorInvalidHandle) << "no key open";
  EXPECT_FALSE(r.Open(nullptr, kKeyAllAccess));
  EXPECT_EQ(r.GetErrorCode(), kErrorInvalidParameter);
  EXPECT_FALSE(r.Open(u"software\\Quarvel\\Tektra2005", kKeyAllAccess));
  EXPECT_EQ(r.GetErrorCode(), kErrorFileNotFound);
  // The failed Open leaves no key to write to; the comparison at the end of the test shows that
  // nothing reached the file.
  EXPECT_FALSE(r.WriteString(u"bStandAlone", u"1"));
  ASSERT_TRUE(r.Open(u"software\\Quarvel", kKeyAllAccess)) << "exists through the key below it";
  EXPECT_EQ(r.GetKeyName(), u"software\\Quarvel");
  EXPECT_FALSE(r.ReadString(nullptr, text));
  EXPECT_EQ(r.GetErrorCode(), kErrorInvalidParameter);
  EXPECT_FALSE(r.WriteString(u"a", nullptr));
  EXPECT_EQ(r.GetErrorCode(), kErrorInvalidParameter);
  EXPECT_FALSE(r.ReadString(u"missing", text));
  EXPECT_EQ(r.GetErrorCode(), kErrorFileNotFound);
  EXPECT_TRUE(r.Close());
  // Closing again with nothing open still succeeds.
  EXPECT_TRUE(r.Close());
  EXPECT_EQ(File(), kStartSys);
}

TEST_F(RegistryTest, WrittenStringsReadBackAndReachTheFile) {
  Install(kTektra);
  CRegistry r;
  r.Connect(RootKey::kCurrentUser, nullptr);
  ASSERT_TRUE(r.Open(u"software\\Quarvel\\Tektra2005", kKeyAllAccess));
  ASSERT_TRUE(r.WriteString(u"VorlagenDir", u"C:\\Vorlagen \u00c4"));
  EXPECT_EQ(r.GetStringValueOr(u"VorlagenDir", u""), u"C:\\Vorlagen \u00c4");
  // The bytes are in little-endian order, so the file shows them as dword:00000002.
  const uint8_t dword[] = {2, 0, 0, 0};
  ASSERT_TRUE(r.SetValue(u"n", platform::kRegDword, dword, 4));
  EXPECT_EQ(r.GetIntValueOr(u"n", 0), 2);
  // New values follow the key in the order they were written. The backslash is doubled again and
  // U+00C4 is stored as UTF-8, the bytes C3 84.
  EXPECT_EQ(File(), std::string(kTektra) + "\"VorlagenDir\"=\"C:\\\\Vorlagen \xC3\x84\"\n\"n\"=dword:00000002\n");
}

// The flag while a project centre lives and after it, from each starting
// state.
TEST_F(RegistryTest, ProjectCenterRestoresTheFlagItFound) {
  // Only a saved 1 comes back as "1". A saved 2 ends as "0", and so does a missing value, which is
  // not removed again. A dword is replaced by a string in either case.
  struct Case {
    const char* before;  // value line, "" for none
    int32_t saved;
    const char* after;
  } cases[] = {
      {"", 0, "\"0\""},
      {"\"bStandAlone\"=\"1\"\n", 1, "\"1\""},  // the string it writes itself
      {"\"bStandAlone\"=\"0\"\n", 0, "\"0\""},
      {"\"bStandAlone\"=dword:00000001\n", 1, "\"1\""},
      {"\"bStandAlone\"=dword:00000000\n", 0, "\"0\""},
      {"\"bStandAlone\"=dword:00000002\n", 2, "\"0\""},
  };
  for (const Case& c : cases) {
    Install(std::string(kTektra) + c.before);
    {
      // The inner block ends the centre's life before the last comparison, since the flag is put
      // back on destruction.
      ZQ_ProjectCenter center;
      EXPECT_EQ(center.iStandAloneSaved, c.saved) << c.before;
      EXPECT_EQ(File(), std::string(kTektra) + "\"bStandAlone\"=\"1\"\n") << c.before;
    }
    EXPECT_EQ(File(), std::string(kTektra) + "\"bStandAlone\"=" + c.after + "\n") << c.before;
  }
  // Two centres in turn keep the flag of the first.
  Install(std::string(kTektra) + "\"bStandAlone\"=\"0\"\n");
  { ZQ_ProjectCenter first; }
  { ZQ_ProjectCenter second; }
  // The first centre has put back "0" before the second one reads the flag; had its "1" stayed,
  // the second would have saved and restored that.
  EXPECT_EQ(File(), std::string(kTektra) + "\"bStandAlone\"=\"0\"\n");
}

TEST_F(RegistryTest, ProjectCenterWithoutTheKeyWritesNothing) {
  Install(kStartSys);
  {
    // The file has no Tektra2005 key. The saved flag is then 0, and neither construction nor
    // destruction creates the key.
    ZQ_ProjectCenter center;
    EXPECT_EQ(center.iStandAloneSaved, 0);
  }
  EXPECT_EQ(File(), kStartSys);
}

TEST(FileSystem, DirectoryPartKeepsItsSeparator) {
  // The cut comes after the last separator, a backslash or a slash; a name without one has an
  // empty directory part.
  EXPECT_EQ(CFileSystem::GetDirectoryPart(u"C:\\x\\pi\\*.pi"), u"C:\\x\\pi\\");
  EXPECT_EQ(CFileSystem::GetDirectoryPart(u"/tmp/x/*.pi"), u"/tmp/x/");
  EXPECT_EQ(CFileSystem::GetDirectoryPart(u"a.pi"), u"");
  EXPECT_EQ(CFileSystem::GetDirectoryPart(u""), u"");
}

TEST(FileSystem, ListsFullPathsOfADrivePattern) {
  TempFolder tmp;
  tmp.Write("C/x/pi/b.pi", "");
  tmp.Write("C/x/pi/A.PI", "");
  tmp.Write("C/x/pi/c.txt", "");
  // A directory whose name fits the pattern, to tell apart the listings by attribute below.
  std::filesystem::create_directory(tmp.path() / "C/x/pi/dir.pi");
  // Drive C: is the folder C below this root.
  ScopedEnvironment root(platform::kDriveRootVariable, tmp.str());
  CFileSystem fs;
  using V = std::vector<std::u16string>;
  // Attribute 0 does not filter, so the directory is listed too. The pattern ignores case and
  // finds A.PI.
  EXPECT_EQ(fs.GetDirectoryContents(u"C:\\x\\pi\\*.pi", 0),
            (V{u"C:\\x\\pi\\A.PI", u"C:\\x\\pi\\b.pi", u"C:\\x\\pi\\dir.pi"}));
  // The folder part of each result keeps the caller's spelling, while the name is spelled as on
  // disk.
  EXPECT_EQ(fs.GetDirectoryContents(u"c:\\X\\PI\\*.pi", kFileAttributeDirectory), (V{u"c:\\X\\PI\\dir.pi"}));
  EXPECT_EQ(fs.GetDirectoryContents(u"C:\\x\\pi\\*.pi", kFileAttributeArchive).size(), 2u);
  EXPECT_TRUE(fs.GetDirectoryContents(u"C:\\x\\none\\*.pi", 0).empty());
  EXPECT_TRUE(fs.GetDirectoryContents(u"", 0).empty());
  EXPECT_TRUE(fs.GetDirectoryContents(u"C:\\x\\pi\\", 0).empty());
  EXPECT_TRUE(fs.FileExists(u"C:\\X\\Pi\\a.pi"));
  EXPECT_FALSE(fs.FileExists(u"C:\\x\\pi\\d.pi"));
  // The same folder from the root of the current drive, a share or a device.
  for (const std::string& other : OtherRootNames((tmp.path() / "C/x/pi/b.pi").string())) {
    const std::u16string file = platform::Utf8ToUtf16(other);
    EXPECT_FALSE(fs.FileExists(file)) << other;
    // The directory part keeps its separator, so the pattern can be appended directly.
    EXPECT_TRUE(fs.GetDirectoryContents(CFileSystem::GetDirectoryPart(file) + u"*.pi", 0).empty()) << other;
  }
  // Without a drive root a drive path leads nowhere, although the files still exist.
  ScopedEnvironment unset(platform::kDriveRootVariable, nullptr);
  EXPECT_TRUE(fs.GetDirectoryContents(u"C:\\x\\pi\\*.pi", 0).empty());
  EXPECT_FALSE(fs.FileExists(u"C:\\x\\pi\\b.pi"));
}

// The read-only attribute is the mode's, as saves judge it: a 0444 file
// is listed read-only also to root, who may write it.
TEST(FileSystem, TheReadOnlyAttributeFollowsTheMode) {
  TempFolder tmp;
  for (const platform::testing_support::ModeCase& m : platform::testing_support::kReadOnlyModes) {
    char name[16];
    // Each file is named after its mode in four octal digits, so the expected listing below reads
    // as a list of modes.
    std::snprintf(name, sizeof name, "%04o.pi", m.mode);
    ::chmod(tmp.Write(std::string("C/x/pi/") + name, "").c_str(), m.mode);
  }
  ScopedEnvironment root(platform::kDriveRootVariable, tmp.str());
  CFileSystem fs;
  using V = std::vector<std::u16string>;
  // The owner's write bit decides: 0466 counts as read-only although group and others may write
  // it.
  EXPECT_EQ(fs.GetDirectoryContents(u"C:\\x\\pi\\*.pi", kFileAttributeReadOnly),
            (V{u"C:\\x\\pi\\0000.pi", u"C:\\x\\pi\\0400.pi", u"C:\\x\\pi\\0444.pi", u"C:\\x\\pi\\0466.pi"}));
  // Combined attributes are alternatives: a file with either one is listed, which here takes in
  // every mode of the table.
  EXPECT_EQ(fs.GetDirectoryContents(u"C:\\x\\pi\\*.pi", kFileAttributeReadOnly | kFileAttributeArchive).size(),
            std::size(platform::testing_support::kReadOnlyModes));
}

TEST(FileSystem, PathsLongerThan1024CharactersAreListedWhole) {
  TempFolder tmp;
  std::string relative;
  // Six folders of 200 characters and a slash make 1206 characters, past 1024 in all, while each
  // single name stays below the usual limit of 255.
  for (int i = 0; i < 6; ++i) relative += std::string(200, char('a' + i)) + "/";
  tmp.Write(relative + "m.pi", "");
  CFileSystem fs;
  // An absolute path without a drive letter, so this test needs no drive root.
  const std::u16string folder = platform::Utf8ToUtf16(tmp.str() + "/" + relative);
  const std::vector<std::u16string> found = fs.GetDirectoryContents(folder + u"*.pi", 0);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_GT(found[0].size(), 1024u);
  EXPECT_EQ(found[0], folder + u"m.pi");
  EXPECT_TRUE(fs.FileExists(found[0]));
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
