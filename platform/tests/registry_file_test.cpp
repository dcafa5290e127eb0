/*
 * Checks a registry kept as a text file: reading and writing values, creating and deleting keys,
 * moving whole trees to and from hive files, and choosing the file's path. The functions under
 * test take key paths but no registry file path, so the fixture names a file in a fresh folder
 * through an environment variable, which they look up themselves. A typical test installs a text,
 * calls the functions and compares the file byte for byte, so blank lines, line ends, comments and
 * order are part of the contract. The tests of name tables and deep keys also call the parser and
 * index builder directly, because bucket sizes and stored characters cannot be seen through the
 * key functions.
 */
#include "registry_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>

#include "case_fold.h"
#include "registry_index.h"
#include "scoped_environment.h"
#include "std_hash_collisions.h"
#include "text1252.h"

namespace platform {
namespace {

using testing_support::ReadAll;
using testing_support::ScopedEnvironment;
using testing_support::TempFolder;

// Spelled with a small "software" while the first test's file has "Software", so the reads there
// also depend on case folding.
constexpr char16_t kStartSys[] = u"HKEY_CURRENT_USER\\software\\Quarvel\\StartSys";

// A registry file in a folder of its own, named by ZQ_REGISTRY_FILE.
class RegistryFileTest : public ::testing::Test {
 protected:
  // Replaces the whole file without going through the registry functions. A test may call it again
  // and again; the next registry call must then see the new text, not what it read before.
  std::filesystem::path Install(const std::string& text) {
    file_ = folder_.Write("registry.reg", text);
    return file_;
  }
  // Gives nullopt for a missing key and for a missing name alike. The name is compared exactly, so
  // a test must spell it as the read returns it; the key goes through the library's own
  // case-insensitive lookup.
  std::optional<RegistryValue> Value(std::u16string_view key, std::u16string_view name) {
    auto values = ReadRegistryKey(key);
    if (!values) return std::nullopt;
    for (const NamedRegistryValue& v : *values)
      if (v.name == name) return v.value;
    return std::nullopt;
  }
  // The order of a directory listing is unspecified, so compare the result only where at most one
  // entry is expected.
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder_.path())) names.push_back(e.path().filename());
    return names;
  }

  // The order of these three members matters: the file path is built from the folder, and the
  // variable from the file path. Destruction runs the other way, so the variable is restored
  // before the folder goes.
  TempFolder folder_;
  // Only a path so far: no file exists until a test writes one, which the tests of a missing file
  // and of a link rely on.
  std::filesystem::path file_ = folder_.path() / "registry.reg";
  ScopedEnvironment env_{kRegistryFileVariable, file_.string()};
};

RegistryValue Sz(std::u16string_view text) { return {kRegSz, StringValueBytes(text)}; }
// Lays the number out in little-endian order, whatever the machine: 11 becomes 0B 00 00 00.
RegistryValue Dword(uint32_t n) {
  return {kRegDword, {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)}};
}

// Uses CRLF line ends, a comment, a value continued over two lines and a name set twice, so one
// read passes through each of these.
TEST_F(RegistryFileTest, ReadsEveryValueForm) {
  Install(
      "Windows Registry Editor Version 5.00\r\n"
      "\r\n"
      "; the suite's start values\r\n"
      "[HKEY_CURRENT_USER\\Software\\Quarvel\\StartSys]\r\n"
      "\"QuarvelInstallDir\"=\"C:\\\\Quarvel\\\\\"\r\n"
      "\"quoted\"=\"say \\\"hi\\\"\"\r\n"
      "\"n\"=dword:0000000a\r\n"
      "\"bin\"=hex:01,ff,\\\r\n"
      "  00\r\n"
      "\"exp\"=hex(2):25,00,00,00\r\n"
      "\"multi\"=hex(7):61,00,00,00,00,00\r\n"
      "\"empty\"=hex:\r\n"
      "@=\"default\"\r\n"
      "\"n\"=dword:0000000b\r\n");
  EXPECT_EQ(Value(kStartSys, u"QuarvelInstallDir"), Sz(u"C:\\Quarvel\\"));
  EXPECT_EQ(Value(kStartSys, u"quoted"), Sz(u"say \"hi\""));
  EXPECT_EQ(Value(kStartSys, u"n"), Dword(11)) << "the last setting counts";
  // The backslash ends the first line of the value and the indentation of the next is skipped, so
  // 01,ff and 00 join into three bytes.
  EXPECT_EQ(Value(kStartSys, u"bin"), (RegistryValue{kRegBinary, {1, 0xFF, 0}}));
  EXPECT_EQ(Value(kStartSys, u"exp"), (RegistryValue{kRegExpandSz, {0x25, 0, 0, 0}}));
  EXPECT_EQ(Value(kStartSys, u"multi"), (RegistryValue{kRegMultiSz, {0x61, 0, 0, 0, 0, 0}}));
  EXPECT_EQ(Value(kStartSys, u"empty"), (RegistryValue{kRegBinary, {}}));
  // The @ line sets the key's default value, which is read under the empty name.
  EXPECT_EQ(Value(kStartSys, u""), Sz(u"default"));
  // The file holds nine settings, but n is set twice and counts once, which leaves eight.
  EXPECT_EQ(ReadRegistryKey(kStartSys)->size(), 8u);
  // Keys compare regardless of case; a key with only keys below it exists.
  EXPECT_TRUE(ReadRegistryKey(u"hkey_current_user\\SOFTWARE\\quarvel\\startsys\\"));
  // No section names this key; it exists through StartSys below it and so has no values.
  EXPECT_EQ(ReadRegistryKey(u"HKEY_CURRENT_USER\\software\\Quarvel")->size(), 0u);
  // "Quarv" starts the text of an existing path but is no whole component of it, so a plain prefix
  // comparison would wrongly find it.
  EXPECT_FALSE(ReadRegistryKey(u"HKEY_CURRENT_USER\\software\\Quarv"));
  EXPECT_FALSE(ReadRegistryKey(u"HKEY_CURRENT_USER\\software\\Quarvel\\Tektra2005"));
}

TEST_F(RegistryFileTest, UmlautsAndOtherTextsRoundTrip) {
  Install("[HKEY_CURRENT_USER\\k]\n");
  // Each round replaces the value of the round before, so after the loop the file holds the text
  // with the tab, whose bytes the next check looks for.
  for (std::u16string text : {u"", u"Gr\u00f6\u00dfe \\ \"x\"", u"line\nbreak", u"tab\there"}) {
    ASSERT_TRUE(WriteRegistryValue(u"HKEY_CURRENT_USER\\k", u"v", Sz(text)));
    EXPECT_EQ(Value(u"HKEY_CURRENT_USER\\k", u"v"), Sz(text));
  }
  // A string the quoted form cannot hold keeps its bytes in hex(1) form.
  EXPECT_NE(ReadAll(file_).find("\"v\"=hex(1):74,00,61,00,62,00,09,00"), std::string::npos);
  // Three bytes are no whole number of UTF-16 characters and have no terminator; they must come
  // back neither padded nor cut.
  const RegistryValue odd{kRegSz, {0x31, 0x00, 0x32}};
  ASSERT_TRUE(WriteRegistryValue(u"HKEY_CURRENT_USER\\k", u"odd", odd));
  EXPECT_EQ(Value(u"HKEY_CURRENT_USER\\k", u"odd"), odd);
}

TEST_F(RegistryFileTest, WritesReplaceOrAppendOneLineAndKeepTheRest) {
  Install(
      "Windows Registry Editor Version 5.00\n"
      "; kept\n"
      "[HKEY_CURRENT_USER\\software\\Quarvel\\Tektra2005]\n"
      "\"BSTANDALONE\"=dword:00000001\n"
      "\"other\"=\"x\"\n"
      "\n"
      "[HKEY_CURRENT_USER\\software\\Quarvel\\StartSys\\Sub]\n"
      "\"y\"=\"z\"\n");
  constexpr char16_t kTektra[] = u"HKEY_CURRENT_USER\\software\\Quarvel\\Tektra2005";
  // The name matches regardless of case. The line keeps its place and the file's spelling
  // BSTANDALONE, while the type changes from a number to a string.
  ASSERT_TRUE(WriteRegistryValue(kTektra, u"bStandAlone", Sz(u"1")));
  // A new name goes after the last value of its section and before the blank line that parts it
  // from the next.
  ASSERT_TRUE(WriteRegistryValue(kTektra, u"new", Dword(0xA)));
  // StartSys exists here only through its subkey Sub, so the write is allowed but finds no section
  // to extend; it appends one at the end of the file.
  ASSERT_TRUE(WriteRegistryValue(kStartSys, u"QuarvelInstallDir", Sz(u"Q:\\Quarvel")));
  EXPECT_EQ(ReadAll(file_),
            "Windows Registry Editor Version 5.00\n"
            "; kept\n"
            "[HKEY_CURRENT_USER\\software\\Quarvel\\Tektra2005]\n"
            "\"BSTANDALONE\"=\"1\"\n"
            "\"other\"=\"x\"\n"
            "\"new\"=dword:0000000a\n"
            "\n"
            "[HKEY_CURRENT_USER\\software\\Quarvel\\StartSys\\Sub]\n"
            "\"y\"=\"z\"\n"
            "\n"
            "[HKEY_CURRENT_USER\\software\\Quarvel\\StartSys]\n"
            "\"QuarvelInstallDir\"=\"Q:\\\\Quarvel\"\n");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"registry.reg"}) << "no temporary file left";
}

// A value write needs an existing key, unlike CreateRegistryKey, and a refused write must leave
// the text as it was, CRLF line ends included.
TEST_F(RegistryFileTest, AMissingKeyIsNeverCreated) {
  const std::string text = "[HKEY_CURRENT_USER\\software\\Quarvel\\StartSys]\r\n\"a\"=\"b\"\r\n";
  Install(text);
  EXPECT_FALSE(WriteRegistryValue(u"HKEY_CURRENT_USER\\software\\Quarvel\\Tektra2005", u"bStandAlone", Sz(u"1")));
  // The same path below another root is another key.
  EXPECT_FALSE(WriteRegistryValue(u"HKEY_LOCAL_MACHINE\\software\\Quarvel\\StartSys", u"a", Sz(u"1")));
  EXPECT_EQ(ReadAll(file_), text);
}

// Nothing is installed here, so the variable names a file that does not exist; neither the read
// nor the refused write may bring it into being.
TEST_F(RegistryFileTest, AMissingFileReadsEmptyAndIsNotCreated) {
  EXPECT_FALSE(ReadRegistryKey(kStartSys));
  EXPECT_FALSE(WriteRegistryValue(kStartSys, u"a", Sz(u"1")));
  EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(RegistryFileTest, AMalformedFileReadsEmptyAndIsNeverRewritten) {
  // Each text breaks one rule, such as a ninth digit in a dword, a single-digit hex byte or a
  // header line after a section. The deletion forms of .reg files, a value of - and a key starting
  // with -, count as malformed too.
  const char* malformed[] = {
      "\"a\"=\"value before any key\"\n",
      "[HKEY_CURRENT_USER\\k]\n\"a\"=\"unterminated\n",
      "[HKEY_CURRENT_USER\\k]\n\"a\"=\"bad \\escape\"\n",
      "[HKEY_CURRENT_USER\\k]\n\"a\"=dword:123456789\n",
      "[HKEY_CURRENT_USER\\k]\n\"a\"=dword:xyz\n",
      "[HKEY_CURRENT_USER\\k]\n\"a\"=hex:1,2\n",
      "[HKEY_CURRENT_USER\\k]\n\"a\"=-\n",
      "[-HKEY_CURRENT_USER\\k]\n",
      "[HKEY_CURRENT_USER\\k\n",
      "[HKEY_CURRENT_USER\\k]\nplain text\n",
      "[HKEY_CURRENT_USER\\k]\nWindows Registry Editor Version 5.00\n",
  };
  for (const char* text : malformed) {
    Install(text);
    // One bad line rejects the whole file: the key is not found even where its own header is well
    // formed. This keeps a later write from dropping lines that could not be understood.
    EXPECT_FALSE(ReadRegistryKey(u"HKEY_CURRENT_USER\\k")) << text;
    EXPECT_FALSE(WriteRegistryValue(u"HKEY_CURRENT_USER\\k", u"a", Sz(u"1"))) << text;
    EXPECT_EQ(ReadAll(file_), text);
  }
}

// A write reads the whole file, changes a line and puts the whole file back. Unless that runs as
// one step, two threads starting from the same text would lose one of their lines.
TEST_F(RegistryFileTest, ConcurrentWritersLoseNothing) {
  Install("[HKEY_CURRENT_USER\\k]\n");
  std::vector<std::thread> writers;
  for (int t = 0; t < 8; ++t) {
    writers.emplace_back([t] {
      for (int i = 0; i < 10; ++i) {
        // Names run from va0 to vh9, so no two writes share one and each must leave a value of its
        // own: 8 threads times 10 writes make the 80 counted below.
        const std::u16string name{u'v', char16_t(u'a' + t), char16_t(u'0' + i)};
        WriteRegistryValue(u"HKEY_CURRENT_USER\\k", name, Dword(t * 10 + i));
      }
    });
  }
  for (std::thread& w : writers) w.join();
  EXPECT_EQ(ReadRegistryKey(u"HKEY_CURRENT_USER\\k")->size(), 80u);
}

TEST_F(RegistryFileTest, ALinkedFileStaysALink) {
  const auto target = folder_.Write("dotfiles/registry.reg", "[HKEY_CURRENT_USER\\k]\n");
  // The link can be made only because nothing was installed at this path. A write that renames a
  // new file onto the link itself would turn it into a plain file and leave the target unchanged.
  std::filesystem::create_symlink(target, file_);
  ASSERT_TRUE(WriteRegistryValue(u"HKEY_CURRENT_USER\\k", u"v", Dword(1)));
  EXPECT_TRUE(std::filesystem::is_symlink(file_));
  EXPECT_EQ(ReadAll(target), "[HKEY_CURRENT_USER\\k]\n\"v\"=dword:00000001\n");
}

TEST_F(RegistryFileTest, CreatedKeysAreSectionsOfTheirOwn) {
  Install("[HKEY_CURRENT_USER\\a\\b]\n\"v\"=\"1\"\n");
  bool created = false;
  // The path differs from the section in letter case and has a trailing backslash; both must lead
  // to the existing key.
  ASSERT_EQ(CreateRegistryKey(u"HKEY_CURRENT_USER\\a\\B\\", &created), kErrorSuccess);
  EXPECT_FALSE(created) << "exists, letter case aside";
  ASSERT_EQ(CreateRegistryKey(u"HKEY_CURRENT_USER\\a", &created), kErrorSuccess);
  EXPECT_FALSE(created) << "exists through the key below it";
  ASSERT_EQ(CreateRegistryKey(u"HKEY_CURRENT_USER\\a\\c\\d", &created), kErrorSuccess);
  EXPECT_TRUE(created);
  // One section is added, for the full path. The key c above it gets none, since the section below
  // is enough to make it exist.
  EXPECT_EQ(ReadAll(file_), "[HKEY_CURRENT_USER\\a\\b]\n\"v\"=\"1\"\n\n[HKEY_CURRENT_USER\\a\\c\\d]\n");
  EXPECT_TRUE(ReadRegistryKey(u"HKEY_CURRENT_USER\\a\\c")) << "the keys above exist with it";
  // An empty component, a leading backslash, an empty path, and a name with a bracket and line
  // break, which written into a header would end it early and add a value line.
  for (const char16_t* bad : {u"HKEY_CURRENT_USER\\a\\\\b", u"\\HKEY_CURRENT_USER\\a", u"HKEY_CURRENT_USER\\a]\n\"x\"=\"y\"", u""})
    EXPECT_EQ(CreateRegistryKey(bad, &created), kErrorInvalidParameter);
}

// Creating a key may start the file, header line first, where writing a value may not.
TEST_F(RegistryFileTest, AMissingRegistryFileIsCreatedWithTheFirstKey) {
  bool created = false;
  ASSERT_EQ(CreateRegistryKey(u"HKEY_CURRENT_USER\\k", &created), kErrorSuccess);
  EXPECT_TRUE(created);
  EXPECT_EQ(ReadAll(file_), "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\k]\n");
}

// The key to delete has two sections, spelled k and K, with another key between them, and its
// parent p has no section at all.
TEST_F(RegistryFileTest, DeletedKeysTakeTheirSectionsAndKeepTheirParent) {
  Install(
      "Windows Registry Editor Version 5.00\n"
      "\n"
      "[HKEY_CURRENT_USER\\p\\k]\n"
      "\"a\"=\"1\"\n"
      "\n"
      "[HKEY_CURRENT_USER\\q]\n"
      "\"b\"=\"2\"\n"
      "\n"
      "[HKEY_CURRENT_USER\\p\\K]\n"
      "\"c\"=\"3\"\n");
  EXPECT_EQ(DeleteRegistryKey(u"HKEY_CURRENT_USER\\p"), kErrorAccessDenied) << "has a key below it";
  EXPECT_EQ(DeleteRegistryKey(u"HKEY_CURRENT_USER\\none"), kErrorFileNotFound);
  ASSERT_EQ(DeleteRegistryKey(u"HKEY_CURRENT_USER\\p\\k"), kErrorSuccess);
  // Both sections are gone. Since p existed only through k, it gets an empty section where the
  // first one stood; otherwise deleting the child would delete the parent too.
  EXPECT_EQ(ReadAll(file_),
            "Windows Registry Editor Version 5.00\n"
            "\n"
            "[HKEY_CURRENT_USER\\p]\n"
            "\n"
            "[HKEY_CURRENT_USER\\q]\n"
            "\"b\"=\"2\"\n");
  EXPECT_TRUE(ReadRegistryKey(u"HKEY_CURRENT_USER\\p"));
  ASSERT_EQ(DeleteRegistryKey(u"HKEY_CURRENT_USER\\q"), kErrorSuccess);
  EXPECT_EQ(ReadAll(file_), "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\p]\n")
      << "a key right below a root leaves no parent section";
}

// Names a and A are the same value, so both lines must go; removing just the last would bring the
// earlier setting back. The continued hex value between them has to stay whole.
TEST_F(RegistryFileTest, DeletedValuesLoseEverySetting) {
  Install("[HKEY_CURRENT_USER\\k]\n\"a\"=\"1\"\n\"b\"=hex:01,\\\n  02\n\"A\"=\"2\"\n");
  ASSERT_EQ(DeleteRegistryValue(u"HKEY_CURRENT_USER\\k", u"a"), kErrorSuccess);
  EXPECT_EQ(ReadAll(file_), "[HKEY_CURRENT_USER\\k]\n\"b\"=hex:01,\\\n  02\n");
  // This value spans two lines, and both must go: a leftover continuation line would make the file
  // malformed.
  ASSERT_EQ(DeleteRegistryValue(u"HKEY_CURRENT_USER\\k", u"b"), kErrorSuccess);
  EXPECT_EQ(ReadAll(file_), "[HKEY_CURRENT_USER\\k]\n") << "the key stays";
  EXPECT_EQ(DeleteRegistryValue(u"HKEY_CURRENT_USER\\k", u"b"), kErrorFileNotFound);
  EXPECT_EQ(DeleteRegistryValue(u"HKEY_CURRENT_USER\\none", u"b"), kErrorFileNotFound);
}

TEST_F(RegistryFileTest, NoWriteRewritesAMalformedFile) {
  const std::string text = "[HKEY_CURRENT_USER\\k]\n\"a\"=dword:xyz\n";
  Install(text);
  // The hive file is well formed, so the error can come only from the registry file.
  const std::string hive = folder_.Write("hive.reg", "[HKEY_CURRENT_USER\\h]\n").string();
  bool created = false;
  EXPECT_EQ(CreateRegistryKey(u"HKEY_CURRENT_USER\\n", &created), kErrorBadDatabase);
  EXPECT_EQ(DeleteRegistryKey(u"HKEY_CURRENT_USER\\k"), kErrorBadDatabase);
  EXPECT_EQ(DeleteRegistryValue(u"HKEY_CURRENT_USER\\k", u"a"), kErrorBadDatabase);
  EXPECT_EQ(RestoreRegistryTree(u"HKEY_CURRENT_USER\\k", hive), kErrorBadDatabase);
  EXPECT_EQ(LoadRegistryTree(u"HKEY_CURRENT_USER\\n", hive), kErrorBadDatabase);
  // Saving does not change the registry, yet it reports the bad file as well, instead of saving
  // what could be read.
  EXPECT_EQ(SaveRegistryTree(u"HKEY_CURRENT_USER\\k", (folder_.path() / "saved.reg").string()), kErrorBadDatabase);
  EXPECT_EQ(ReadAll(file_), text);
}

// A value line that goes on over several lines and a comment inside a
// section travel with it.
constexpr char kTreeSections[] =
    "[HKEY_CURRENT_USER\\t]\n"
    "\"a\"=hex:01,\\\n"
    "  02\n"
    "; note\n"
    "\"b\"=\"x\"\n"
    "\n"
    "[HKEY_CURRENT_USER\\t\\Sub]\n"
    "\"c\"=dword:00000003\n";
constexpr char kHeaderLines[] = "Windows Registry Editor Version 5.00\n\n";
// The tree t stands between two other keys, so restoring it must put the text back in its place
// and not merely somewhere in the file.
const std::string kTree = std::string(kHeaderLines) + "[HKEY_CURRENT_USER\\other]\n\"o\"=\"1\"\n\n" + kTreeSections +
                          "\n[HKEY_CURRENT_USER\\last]\n";

TEST_F(RegistryFileTest, SavedTreesRestoreToTheSameText) {
  Install(kTree);
  const std::string hive = (folder_.path() / "t.reg").string();
  ASSERT_EQ(SaveRegistryTree(u"HKEY_CURRENT_USER\\t", hive), kErrorSuccess);
  // The saved file is the header followed by the sections exactly as they stood, with the
  // continued line and the comment.
  EXPECT_EQ(ReadAll(hive), std::string(kHeaderLines) + kTreeSections);
  EXPECT_EQ(SaveRegistryTree(u"HKEY_CURRENT_USER\\t", hive), kErrorAlreadyExists);
  EXPECT_EQ(SaveRegistryTree(u"HKEY_CURRENT_USER\\none", (folder_.path() / "n.reg").string()), kErrorFileNotFound);
  // The folder "no" does not exist, and saving does not create it.
  EXPECT_EQ(SaveRegistryTree(u"HKEY_CURRENT_USER\\t", (folder_.path() / "no/n.reg").string()), kErrorPathNotFound);
  // Takes Sub out first, so that the restore has something to bring back.
  ASSERT_EQ(DeleteRegistryKey(u"HKEY_CURRENT_USER\\t\\sub"), kErrorSuccess);
  ASSERT_EQ(RestoreRegistryTree(u"HKEY_CURRENT_USER\\t", hive), kErrorSuccess);
  EXPECT_EQ(ReadAll(file_), kTree);
  // Restored onto another key, the sections move with it.
  ASSERT_EQ(RestoreRegistryTree(u"HKEY_CURRENT_USER\\last", hive), kErrorSuccess);
  EXPECT_EQ(Value(u"HKEY_CURRENT_USER\\last\\sub", u"c"), Dword(3));
  EXPECT_EQ(Value(u"HKEY_CURRENT_USER\\last", u"b"), Sz(u"x"));
}

TEST_F(RegistryFileTest, LoadedTreesGoBackToTheirFileOnUnload) {
  Install("[HKEY_USERS\\u]\n");
  // The sections in the hive are named for h; loading puts the mounted key's name in place of that
  // top key.
  const std::string hive = folder_.Write("h.reg", "[HKEY_CURRENT_USER\\h]\n\"a\"=\"1\"\n[HKEY_CURRENT_USER\\h\\s]\n").string();
  ASSERT_EQ(LoadRegistryTree(u"HKEY_USERS\\Mounted", hive), kErrorSuccess);
  EXPECT_EQ(LoadRegistryTree(u"HKEY_USERS\\mounted", hive), kErrorAlreadyExists);
  // The loaded section records its hive file in a comment line. Unloading is given the key alone,
  // and a key without such a record, like u below, is refused.
  EXPECT_EQ(ReadAll(file_), "[HKEY_USERS\\u]\n\n[HKEY_USERS\\Mounted]\n; hive file: " + hive +
                                "\n\"a\"=\"1\"\n\n[HKEY_USERS\\Mounted\\s]\n");
  ASSERT_TRUE(WriteRegistryValue(u"HKEY_USERS\\Mounted", u"b", Sz(u"2")));
  EXPECT_EQ(UnloadRegistryTree(u"HKEY_USERS\\u"), kErrorInvalidParameter) << "not loaded";
  EXPECT_EQ(UnloadRegistryTree(u"HKEY_USERS\\none"), kErrorFileNotFound);
  ASSERT_EQ(UnloadRegistryTree(u"HKEY_USERS\\Mounted"), kErrorSuccess);
  EXPECT_EQ(ReadAll(file_), "[HKEY_USERS\\u]\n");
  // The hive now carries the mounted key's name instead of h, and the comment that recorded the
  // path is not saved with it.
  EXPECT_EQ(ReadAll(hive),
            "Windows Registry Editor Version 5.00\n\n[HKEY_USERS\\Mounted]\n\"a\"=\"1\"\n\"b\"=\"2\"\n\n"
            "[HKEY_USERS\\Mounted\\s]\n")
      << "the change made while loaded is kept in the hive file";
}

TEST_F(RegistryFileTest, ReplacedTreesLeaveTheOldContentInTheOldFile) {
  Install("[HKEY_CURRENT_USER\\k]\n\"a\"=\"old\"\n");
  const std::string fresh = folder_.Write("new.reg", "[HKEY_CURRENT_USER\\x]\n\"a\"=\"new\"\n").string();
  const std::string old = (folder_.path() / "old.reg").string();
  // The new content takes the name of the replaced key, x becoming k, while the former content is
  // saved under its own name.
  ASSERT_EQ(ReplaceRegistryTree(u"HKEY_CURRENT_USER\\k", fresh, old), kErrorSuccess);
  EXPECT_EQ(ReadAll(file_), "[HKEY_CURRENT_USER\\k]\n\"a\"=\"new\"\n");
  EXPECT_EQ(ReadAll(old), "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\k]\n\"a\"=\"old\"\n");
  EXPECT_EQ(ReplaceRegistryTree(u"HKEY_CURRENT_USER\\k", fresh, old), kErrorAlreadyExists);
  // A failed call must not leave the file for the old content behind, hence the check that
  // follows.
  EXPECT_EQ(ReplaceRegistryTree(u"HKEY_CURRENT_USER\\none", fresh, old + "2"), kErrorFileNotFound);
  EXPECT_FALSE(std::filesystem::exists(old + "2"));
}

// Every operation that reads a hive file answers for a bad one alike and
// leaves the registry as it was.
TEST_F(RegistryFileTest, BadHiveFilesChangeNothing) {
  const std::string text = "[HKEY_CURRENT_USER\\k]\n\"a\"=\"1\"\n";
  Install(text);
  std::filesystem::create_directory(folder_.path() / "folder.reg");
  struct Case {
    std::string path;
    uint32_t error;
  } cases[] = {
      {(folder_.path() / "missing.reg").string(), kErrorFileNotFound},
      {(folder_.path() / "folder.reg").string(), kErrorAccessDenied},  // cannot be read as a file
      {folder_.Write("bad.reg", "[HKEY_CURRENT_USER\\h]\n\"a\"=dword:xyz\n").string(), kErrorBadDatabase},
      {folder_.Write("empty.reg", "Windows Registry Editor Version 5.00\n").string(), kErrorBadDatabase},
      {folder_.Write("two.reg", "[HKEY_CURRENT_USER\\h]\n[HKEY_CURRENT_USER\\other]\n").string(), kErrorBadDatabase},
  };
  // The same three calls run for each file. Key k exists and n does not, so neither a missing nor
  // an already present key can hide the error expected from the hive file.
  for (const Case& c : cases) {
    EXPECT_EQ(RestoreRegistryTree(u"HKEY_CURRENT_USER\\k", c.path), c.error) << c.path;
    EXPECT_EQ(LoadRegistryTree(u"HKEY_CURRENT_USER\\n", c.path), c.error) << c.path;
    EXPECT_EQ(ReplaceRegistryTree(u"HKEY_CURRENT_USER\\k", c.path, (folder_.path() / "old.reg").string()), c.error)
        << c.path;
    EXPECT_EQ(ReadAll(file_), text) << c.path;
    // Also keeps the passes independent: a leftover old.reg would make the next replace answer
    // that the file already exists.
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "old.reg"));
  }
}

TEST_F(RegistryFileTest, AWatchSeesTheNextRewrite) {
  Install("[HKEY_CURRENT_USER\\k]\n");
  // Made after Install and before the write it is to report. The change comes before Wait is
  // called, so the watch has to remember it.
  RegistryChangeWatch watch;
  ASSERT_TRUE(watch.valid());
  folder_.Write("unrelated.txt", "x");
  ASSERT_TRUE(WriteRegistryValue(u"HKEY_CURRENT_USER\\k", u"v", Dword(1)));
  EXPECT_TRUE(watch.Wait(-1));
}

template <class Table>
size_t LongestBucket(const Table& table) {
  size_t longest = 0;
  for (size_t b = 0; b < table.bucket_count(); ++b) longest = std::max(longest, table.bucket_size(b));
  return longest;
}

// Names that std::hash gives one value (std_hash_collisions.h) would put
// every entry of a table hashed with it into one bucket.  The tables that
// reads fill hash names under the process's key: such names spread over the
// buckets as any names do, and each is found.
TEST(RegistryNameTables, NamesOfOneStdHashSpreadOverTheBuckets) {
  constexpr size_t kNames = 2000;
  // Already folded, and 19 characters long: with the backslash added below it makes 20, a whole
  // number of four-character blocks, as NamesOfOneStdHash needs of its prefix.
  const std::u16string key = u"hkey_current_user\\k";
  const std::vector<std::u16string> values = testing_support::NamesOfOneStdHash(u"", kNames);
  const std::vector<std::u16string> paths = testing_support::NamesOfOneStdHash(key + u"\\", kNames);
  for (const std::vector<std::u16string>* names : {&values, &paths}) {
    ASSERT_EQ(names->size(), kNames);
    const std::hash<std::u16string> hash;
    // The colliding names are built for one particular std::hash; with another one the spread
    // measured below would show nothing, so the test stops here.
    for (const std::u16string& name : *names) ASSERT_EQ(hash(name), hash(names->front())) << "std::hash is another";
  }
  std::string text = "[HKEY_CURRENT_USER\\k]\n";
  for (size_t i = 0; i < kNames; ++i)
    text += registry_internal::FormatValueLine(values[i], Dword(static_cast<uint32_t>(i))) + "\n";
  for (const std::u16string& path : paths) text += registry_internal::SectionHeader(path) + "\n";
  std::optional<registry_internal::ParsedFile> file = registry_internal::Parse(text);
  ASSERT_TRUE(file);
  const RegistryKeys keys = RegistryIndexBuilder::Build(*file, 0);
  const RegistryKey& k = keys.at(key);
  ASSERT_EQ(k.values.size(), kNames);
  ASSERT_EQ(k.subkeys.size(), kNames);
  for (size_t i = 0; i < kNames; ++i) {
    const RegistryValue* found = k.Find(values[i]);
    ASSERT_TRUE(found && *found == Dword(static_cast<uint32_t>(i))) << i;
    // Subkeys keep the order of the file. The substr drops the 20 characters of the parent path
    // and its backslash, leaving the name alone.
    ASSERT_EQ(k.subkeys[i], paths[i].substr(key.size() + 1)) << i;
  }
  // A key's values and the names below a key, filled as reads fill them.
  RegistryKey::Index index;
  // Room for all names up front keeps the load at 1 or below, which the bound on bucket length
  // assumes.
  index.reserve(kNames);
  RegistryIndexBuilder::NameSet below;
  for (size_t i = 0; i < kNames; ++i) {
    index.try_emplace(values[i], i);
    below.insert(values[i]);
  }
  // Random hashes put at most 4 to 7 of 2000 names into one bucket at a
  // load of 1 or below; 13 or more happens about once in 10^7 processes.
  const std::pair<const char*, size_t> longest[] = {
      {"keys by path", LongestBucket(keys)},
      {"a key's values by name", LongestBucket(index)},
      {"names below a key", LongestBucket(below)},
  };
  // A table hashed with std::hash would show 2000 here, so the limit of 12 tells the two apart
  // clearly.
  for (const auto& [table, bucket] : longest) EXPECT_LE(bucket, 12u) << table;
}

// Keys thousands of levels deep, as a crafted file may hold them: each level
// is found by one walk of the path, and the index holds each name once, here
// within twice the file's characters however deep the sections go (holding
// every path above a key would take the square of its depth).
TEST_F(RegistryFileTest, DeepKeysAreFoundAndHeldOnce) {
  // Spells n nested levels: 2 gives \Aa\Aa.
  const auto levels = [](size_t n) {
    std::string spelled;
    for (size_t i = 0; i < n; ++i) spelled += "\\Aa";
    return spelled;
  };
  const std::string top = "HKEY_CURRENT_USER\\Deep";
  struct Case {
    const char* what;
    size_t shared;      // levels below `top` that every section goes through
    size_t branches;    // sections from there, each through a key "B<i>"
    size_t own_levels;  // levels of each section below its branch key
  };
  // The branch key is a level too: 19,999 + 1 + 0 makes 20,000 levels, and 5,000 + 1 + 499 makes
  // 5,500.
  const Case cases[] = {
      {"one section of 20,000 levels", 19'999, 1, 0},
      {"50 sections of 5,500 levels sharing 5,000", 5'000, 50, 499},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string shared = top + levels(c.shared);
    std::string text = "Windows Registry Editor Version 5.00\n";
    for (size_t b = 0; b < c.branches; ++b)
      text += "\n[" + shared + "\\B" + std::to_string(b) + levels(c.own_levels) + "]\n" +
              registry_internal::FormatValueLine(u"v", Dword(static_cast<uint32_t>(b))) + "\n";
    Install(text);

    const std::u16string shared_key = FoldCase(Utf8ToUtf16(shared));
    // The path to the last section, b49 in the second case. FindRegistryKey is handed folded paths
    // here, so the "Aa" and "B" of the file are looked up as "aa" and "b".
    const std::u16string deepest = shared_key + u"\\b" + Utf8ToUtf16(std::to_string(c.branches - 1)) +
                                   FoldCase(Utf8ToUtf16(levels(c.own_levels)));
    const std::shared_ptr<const RegistryKey> leaf = FindRegistryKey(deepest);
    ASSERT_TRUE(leaf);
    ASSERT_EQ(leaf->values.size(), 1u);
    EXPECT_EQ(leaf->values[0].value, Dword(static_cast<uint32_t>(c.branches - 1)));
    EXPECT_TRUE(leaf->subkeys.empty());
    EXPECT_FALSE(FindRegistryKey(deepest + u"\\aa"));

    // A key halfway down the shared levels has no section of its own: it holds no values and just
    // one subkey, even when 50 sections pass through it. The subkey's name keeps the spelling of
    // the file.
    const std::shared_ptr<const RegistryKey> middle =
        FindRegistryKey(FoldCase(Utf8ToUtf16(top + levels(c.shared / 2))));
    ASSERT_TRUE(middle);
    EXPECT_TRUE(middle->values.empty());
    EXPECT_EQ(middle->subkeys, std::vector<std::u16string>{u"Aa"});
    EXPECT_EQ(middle->max_subkey_name, 2u);

    const std::shared_ptr<const RegistryKey> fork = FindRegistryKey(shared_key);
    ASSERT_TRUE(fork);
    ASSERT_EQ(fork->subkeys.size(), c.branches);
    for (size_t b = 0; b < c.branches; ++b) {
      const std::u16string branch = Utf8ToUtf16(std::to_string(b));
      EXPECT_EQ(fork->subkeys[b], u"B" + branch);
      EXPECT_TRUE(FindRegistryKey(shared_key + u"\\b" + branch)) << b;
    }

    std::optional<registry_internal::ParsedFile> file = registry_internal::Parse(text);
    ASSERT_TRUE(file);
    // For the single deep section the text has some 60,000 characters, so the limit is about
    // 120,000; storing the full path of each level would take about 600 million.
    EXPECT_LE(RegistryIndexBuilder::Build(*file, 0).NameCharacters(), 2 * text.size());
  }
}

// The registry file variable comes first, then XDG_CONFIG_HOME, then .config below HOME. Each step
// sets or unsets one variable, so the next choice in the order shows.
TEST(RegistryFilePath, FollowsTheVariablesInOrder) {
  ScopedEnvironment file(kRegistryFileVariable, nullptr);
  ScopedEnvironment home("HOME", "/home/u");
  {
    ScopedEnvironment xdg("XDG_CONFIG_HOME", "/cfg");
    EXPECT_EQ(RegistryFilePath(), "/cfg/quarvel/registry.reg");
  }
  ScopedEnvironment xdg("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(RegistryFilePath(), "/home/u/.config/quarvel/registry.reg");
  // Sets the variable that the first object of this test unset. Destructors run in reverse, so the
  // unset state comes back first and the value from before the test last.
  ScopedEnvironment set(kRegistryFileVariable, "/x/r.reg");
  EXPECT_EQ(RegistryFilePath(), "/x/r.reg");
}

}  // namespace
}  // namespace platform
