// The material databases found through the registry's installation folder,
// in a registry file and drive root of the test's own.
#include <gtest/gtest.h>

#include <string>

#include "ZQDOMU.h"
#include "ZQMateU.h"
#include "other_roots.h"
#include "scoped_environment.h"

namespace {

using platform::testing_support::OtherRootNames;
using platform::testing_support::ScopedEnvironment;
using platform::testing_support::TempFolder;

// Each test gets its own temporary folder, and both environment variables point into it before the
// body runs. Neither the registry file nor the drive folder is written by the fixture itself, so a
// test that writes nothing starts with no installation at all.
class MateDatabaseTest : public ::testing::Test {
 protected:
  MateDatabaseTest()
      : registry_("ZQ_REGISTRY_FILE", (folder_.path() / "registry.reg").string()),
        drive_("ZQ_DRIVE_ROOT", (folder_.path() / "drive").string()) {}

  // The value goes into the file verbatim, so callers pass it already escaped for a .reg file: the
  // literal "Q:\\\\Quarvel" is written as Q:\\Quarvel and stands for Q:\Quarvel.
  void WriteRegistry(const std::string& install_dir_value) {
    folder_.Write("registry.reg",
                  "Windows Registry Editor Version 5.00\n\n"
                  "[HKEY_CURRENT_USER\\Software\\Quarvel\\StartSys]\n"
                  "\"QuarvelInstallDir\"=\"" +
                      install_dir_value + "\"\n");
  }
  // Drive Q: is the folder drive/Q here, so the file lies where Q:\Quarvel\mate would be. A
  // different top_name per database lets a test tell which one was opened.
  void WriteDatabase(const std::string& file, const std::string& top_name) {
    folder_.Write("drive/Q/Quarvel/mate/" + file,
                  "<zqdoc format=\"1\"><e n=\"" + top_name + "\"><e n=\"kategorie\"><s n=\"Name\">Beton</s></e></e></zqdoc>");
  }

  // Must stay declared before the two variables: members are initialised in this order, and their
  // values are built from folder_.path().
  TempFolder folder_;
  ScopedEnvironment registry_;
  ScopedEnvironment drive_;
};

TEST_F(MateDatabaseTest, EachOpenGivesTheTopElementOfItsOwnDocument) {
  WriteRegistry("Q:\\\\Quarvel");
  WriteDatabase("ZQMateStandard.zqx", "standard");
  WriteDatabase("ZQMateUser.zqx", "user");

  ZQDOM_HELEM standard = ZQMATE_OpenStandard();
  ZQDOM_HELEM user = ZQMATE_OpenUser();
  ZQDOM_HELEM again = ZQMATE_OpenStandard();
  ASSERT_TRUE(standard && user && again);
  EXPECT_STREQ(ZQDOM_GetElementName(standard), "standard");
  EXPECT_STREQ(ZQDOM_GetElementName(user), "user");
  // Two opens of the same database must give separate handles, or closing the first would take the
  // second with it.
  EXPECT_NE(standard, again);
  EXPECT_STREQ(ZQDOM_GetString(ZQDOM_FindFirstChildWithAttr(user, "Name", "Beton"), "Name"), "Beton");

  // Closing one leaves the others readable; a closed top element is gone.
  EXPECT_EQ(ZQMATE_Close(standard), 1);
  // The std::string operand makes this compare contents, not pointers.
  EXPECT_EQ(ZQDOM_GetElementName(standard), std::string());
  EXPECT_STREQ(ZQDOM_GetElementName(again), "standard");
  EXPECT_EQ(ZQMATE_Close(standard), 0);
  EXPECT_EQ(ZQMATE_Close(again), 1);
  EXPECT_EQ(ZQMATE_Close(user), 1);
}

TEST_F(MateDatabaseTest, InstallationFolderWithTrailingBackslashAndValueNameInOtherCase) {
  // The key is also spelled with a small "software", and the version header is left out.
  folder_.Write("registry.reg",
                "[HKEY_CURRENT_USER\\software\\Quarvel\\StartSys]\n"
                "\"quarvelinstalldir\"=\"Q:\\\\Quarvel\\\\\"\n");
  WriteDatabase("ZQMateUser.zqx", "user");
  ZQDOM_HELEM user = ZQMATE_OpenUser();
  ASSERT_TRUE(user);
  EXPECT_EQ(ZQMATE_Close(user), 1);
}

TEST_F(MateDatabaseTest, NothingToOpenGivesNull) {
  // No registry file, then no value, then no database file, then a malformed one.
  EXPECT_EQ(ZQMATE_OpenStandard(), nullptr);
  folder_.Write("registry.reg", "[HKEY_CURRENT_USER\\software\\Quarvel\\StartSys]\n\"other\"=\"x\"\n");
  EXPECT_EQ(ZQMATE_OpenStandard(), nullptr);
  WriteRegistry("Q:\\\\Quarvel");
  EXPECT_EQ(ZQMATE_OpenStandard(), nullptr);
  folder_.Write("drive/Q/Quarvel/mate/ZQMateStandard.zqx", "<zqdoc format=\"1\"><e n=\"x\">");
  EXPECT_EQ(ZQMATE_OpenStandard(), nullptr);
  // The user database was never written in this test, so this null comes from a missing file, not
  // a malformed one.
  EXPECT_EQ(ZQMATE_OpenUser(), nullptr);
}

// An installation folder from the root of the current drive, a share or a
// device has no place here, even where this machine has the databases.
TEST_F(MateDatabaseTest, AnInstallationFolderFromAnotherRootOpensNothing) {
  WriteDatabase("ZQMateStandard.zqx", "standard");
  WriteDatabase("ZQMateUser.zqx", "user");
  for (const std::string& other : OtherRootNames((folder_.path() / "drive/Q/Quarvel").string())) {
    std::string value;
    // Doubles each backslash for the registry file, so \\host\x becomes \\\\host\\x.
    for (char c : other) value += c == '\\' ? std::string("\\\\") : std::string(1, c);
    WriteRegistry(value);
    EXPECT_EQ(ZQMATE_OpenStandard(), nullptr) << other;
    EXPECT_EQ(ZQMATE_OpenUser(), nullptr) << other;
  }
  // The same files open once the folder is on a drive, which shows that the nulls above came from
  // the folder's form.
  WriteRegistry("Q:\\\\Quarvel");
  ZQDOM_HELEM standard = ZQMATE_OpenStandard();
  ASSERT_TRUE(standard);
  EXPECT_EQ(ZQMATE_Close(standard), 1);
}

TEST_F(MateDatabaseTest, CloseOfNullOrOfAnElementNoOpenGaveDoesNothing) {
  EXPECT_EQ(ZQMATE_Close(nullptr), 0);
  folder_.Write("doc.zqx", "<zqdoc format=\"1\"><e n=\"other\"/></zqdoc>");
  ZQDOM_HDOC doc = ZQDOM_OpenDoc((folder_.path() / "doc.zqx").c_str());
  ZQDOM_HELEM root = ZQDOM_GetRootElement(doc);
  ASSERT_TRUE(root);
  // This is a real top element, but it came from ZQDOM_OpenDoc, so the close must refuse it.
  EXPECT_EQ(ZQMATE_Close(root), 0);
  EXPECT_STREQ(ZQDOM_GetElementName(root), "other");  // the caller's document stays open
  ZQDOM_CloseDoc(doc);
}

}  // namespace
