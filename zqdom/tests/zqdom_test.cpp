// The exported operations as a host uses them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <future>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "ZQDOMU.h"
#include "doc_fixture.h"
#include "other_roots.h"

namespace zqdom_test {
namespace {

using platform::testing_support::OtherRootNames;

uint64_t Bits(double d) { return std::bit_cast<uint64_t>(d); }

class Zqdom : public DocFixture {
 protected:
  // Saves `d` under `name`, closes it and opens the file again.
  ZQDOM_HDOC Reopen(ZQDOM_HDOC d, const std::string& name = "saved.zqx") {
    const std::string path = Path(name);
    EXPECT_EQ(ZQDOM_SaveDocAs(d, path.c_str()), 1);
    EXPECT_EQ(ZQDOM_CloseDoc(d), 1);
    ZQDOM_HDOC back = ZQDOM_OpenDoc(path.c_str());
    EXPECT_TRUE(back);
    return back;
  }

  // The folder's "drives" as the drive root, with C:\Projekte\model.zqx.
  void UseDriveWithModel() const {
    std::filesystem::create_directories(Path("drives/C/Projekte"));
    WriteFile("drives/C/Projekte/model.zqx", "<zqdoc format=\"1\"><e n=\"m\"/></zqdoc>");
    ::setenv("ZQ_DRIVE_ROOT", Path("drives").c_str(), 1);
  }
};

// Every value kind survives a save and an open bit for bit: doubles at the
// edges of IEEE 754 binary64 (largest normal range, smallest subnormal
// 2^-1074 = 5e-324, signed zero, NaN, infinities), Windows-1252 names with
// blanks, umlauts (ö 0xF6, ß 0xDF) and leading digits, control characters, a
// blob of every byte value and a stored file.
TEST_F(Zqdom, EveryValueKindRoundTripsThroughTheFile) {
  ZQDOM_HDOC d = NewDoc("Gr\xc3\xb6\xc3\x9f" "e 1");  // UTF-8 in the file
  ZQDOM_HELEM root = ZQDOM_GetRootElement(d);
  ZQDOM_HELEM child = ZQDOM_AddChildElement(root, "1. Feld \xf6\xdf \x80");
  constexpr double inf = std::numeric_limits<double>::infinity();
  const double doubles[] = {0.1, 1e308, 5e-324, -0.0, std::numeric_limits<double>::quiet_NaN(),
                            inf, -inf, 2.5e-310, std::bit_cast<double>(uint64_t{0x7ff4000000000001})};
  for (size_t i = 0; i < std::size(doubles); ++i) {
    ASSERT_EQ(ZQDOM_SetDouble(child, ("d " + std::to_string(i)).c_str(), doubles[i]), 1);
  }
  ZQDOM_SetInt(child, "min", INT_MIN);
  ZQDOM_SetInt(child, "max", INT_MAX);
  const char* texts[] = {"", "  blanks  ", "Gr\xf6\xdf" "e", "CR\r LF\n CRLF\r\n tab\t",
                         "bell\x07 esc\x1b", "<&>\"'"};
  for (size_t i = 0; i < std::size(texts); ++i) {
    ZQDOM_SetString(child, ("s\xf6 " + std::to_string(i)).c_str(), texts[i]);
  }
  std::string blob;
  for (int b = 0; b < 256; ++b) blob += static_cast<char>(b);
  ZQDOM_SetBinData(child, "blob", static_cast<int>(blob.size()), blob.data(), 1);
  const std::string stored = WriteFile("x.jqz", std::string("JQZ\0\r\n\xff", 7));
  ASSERT_EQ(ZQDOM_StoreFileInAttr(child, "jqzFile", stored.c_str(), 1), 1);

  ZQDOM_HDOC back = Reopen(d);
  ZQDOM_HELEM r = ZQDOM_GetRootElement(back);
  EXPECT_STREQ(ZQDOM_GetElementName(r), "Gr\xf6\xdf" "e 1");
  ZQDOM_HELEM c = ZQDOM_FindFirstChild(r, "1. Feld \xf6\xdf \x80");
  ASSERT_TRUE(c);
  for (size_t i = 0; i < std::size(doubles); ++i) {
    EXPECT_EQ(Bits(ZQDOM_GetDouble(c, ("d " + std::to_string(i)).c_str())), Bits(doubles[i])) << i;
  }
  EXPECT_EQ(ZQDOM_GetInt(c, "min"), INT_MIN);
  EXPECT_EQ(ZQDOM_GetInt(c, "max"), INT_MAX);
  for (size_t i = 0; i < std::size(texts); ++i) {
    EXPECT_STREQ(ZQDOM_GetString(c, ("s\xf6 " + std::to_string(i)).c_str()), texts[i]) << i;
  }
  std::string got(256, '\0');
  EXPECT_EQ(ZQDOM_GetBinData(c, "blob", got.data(), 256), 256);
  EXPECT_EQ(got, blob);
  char file[16] = {};
  ASSERT_EQ(ZQDOM_GetBinDataLength(c, "jqzFile"), 7);
  EXPECT_EQ(ZQDOM_GetBinData(c, "jqzFile", file, sizeof file), 7);
  EXPECT_EQ(std::string(file, 7), std::string("JQZ\0\r\n\xff", 7));
  // The file's text is UTF-8.
  EXPECT_NE(ReadFile(Path("saved.zqx")).find("Gr\xc3\xb6\xc3\x9f" "e 1"), std::string::npos);
  ZQDOM_CloseDoc(back);
}

TEST_F(Zqdom, GetBinDataCopiesOnlyWhatFits) {
  ZQDOM_HELEM root = ZQDOM_GetRootElement(NewDoc());
  const char data[] = {1, 2, 3, 4, 5};
  ZQDOM_SetBinData(root, "b", 5, data, 1);
  char buf[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  EXPECT_EQ(ZQDOM_GetBinData(root, "b", buf, 4), -1);
  EXPECT_EQ(buf[0], 9) << "nothing copied when it does not fit";
  EXPECT_EQ(ZQDOM_GetBinData(root, "b", nullptr, 8), -1);
  EXPECT_EQ(ZQDOM_GetBinData(root, "b", buf, -1), -1);
  EXPECT_EQ(ZQDOM_GetBinData(root, "b", buf, 5), 5);
  EXPECT_EQ(std::memcmp(buf, data, 5), 0);
  EXPECT_EQ(buf[5], 9);
  EXPECT_EQ(ZQDOM_GetBinData(root, "missing", buf, 8), 0);
  ZQDOM_SetBinData(root, "empty", 0, nullptr, 1);
  EXPECT_EQ(ZQDOM_GetBinDataLength(root, "empty"), 0);
  EXPECT_EQ(ZQDOM_GetBinData(root, "empty", nullptr, 0), 0);
  EXPECT_EQ(ZQDOM_SetBinData(root, "b", -1, data, 1), 0);
  EXPECT_EQ(ZQDOM_SetBinData(root, "b", 3, nullptr, 1), 0);
  EXPECT_EQ(ZQDOM_GetBinDataLength(root, "b"), 5) << "a refused set leaves the value";
}

// A set replaces value and type; readings across types.
TEST_F(Zqdom, ReadingsAcrossTypes) {
  ZQDOM_HELEM e = ZQDOM_GetRootElement(NewDoc());
  struct Case {
    const char* what;
    void (*set)(ZQDOM_HELEM);
    const char* text;
    int i;
    double d;
    int length;
  };
  const Case cases[] = {
      {"string int", [](ZQDOM_HELEM e) { ZQDOM_SetString(e, "a", " 42 "); }, " 42 ", 42, 42.0, 0},
      {"string double", [](ZQDOM_HELEM e) { ZQDOM_SetString(e, "a", "-2.75"); }, "-2.75", -2, -2.75, 0},
      {"string no number", [](ZQDOM_HELEM e) { ZQDOM_SetString(e, "a", "abc"); }, "abc", 0, 0.0, 0},
      {"string beyond int", [](ZQDOM_HELEM e) { ZQDOM_SetString(e, "a", "1e10"); }, "1e10", 0, 1e10, 0},
      {"int", [](ZQDOM_HELEM e) { ZQDOM_SetInt(e, "a", -7); }, "-7", -7, -7.0, 0},
      {"double", [](ZQDOM_HELEM e) { ZQDOM_SetDouble(e, "a", -7.9); }, "-7.9", -7, -7.9, 0},
      {"double nan", [](ZQDOM_HELEM e) { ZQDOM_SetDouble(e, "a", NAN); }, "nan", 0, NAN, 0},
      {"double huge", [](ZQDOM_HELEM e) { ZQDOM_SetDouble(e, "a", 3e9); }, "3e+09", 0, 3e9, 0},
      {"binary", [](ZQDOM_HELEM e) { ZQDOM_SetBinData(e, "a", 3, "123", 1); }, "", 0, 0.0, 3},
  };
  for (const Case& c : cases) {
    c.set(e);
    EXPECT_STREQ(ZQDOM_GetString(e, "a"), c.text) << c.what;
    EXPECT_EQ(ZQDOM_GetInt(e, "a"), c.i) << c.what;
    const double d = ZQDOM_GetDouble(e, "a");
    EXPECT_TRUE(d == c.d || (std::isnan(d) && std::isnan(c.d))) << c.what;
    EXPECT_EQ(ZQDOM_GetBinDataLength(e, "a"), c.length) << c.what;
  }
  EXPECT_STREQ(ZQDOM_GetString(e, "missing"), "");
  EXPECT_EQ(ZQDOM_GetInt(e, "missing"), 0);
  EXPECT_EQ(ZQDOM_GetDouble(e, "missing"), 0.0);
}

TEST_F(Zqdom, SetKeepsTheAttributesPlace) {
  ZQDOM_HDOC d = NewDoc();
  ZQDOM_HELEM e = ZQDOM_GetRootElement(d);
  ZQDOM_SetInt(e, "a", 1);
  ZQDOM_SetInt(e, "b", 2);
  ZQDOM_SetString(e, "a", "x");
  ZQDOM_SaveDoc(d);
  const std::string text = ReadFile(Path("doc.zqx"));
  EXPECT_LT(text.find("<s n=\"a\">x</s>"), text.find("<i n=\"b\">2</i>")) << text;
}

// An element of 10^5 values opens (the time bound only guards against a
// hang), a name given twice refuses the file however far apart the two
// stand, set replaces a value in its place and appends a new one once, and
// the saved file keeps the order byte for byte.
TEST_F(Zqdom, AnElementOfManyValues) {
  constexpr int kCount = 100000;
  const auto value = [](const std::string& tag, int i, const std::string& text) {
    return "  <" + tag + " n=\"a" + std::to_string(i) + "\">" + text + "</" + tag + ">\n";
  };
  std::vector<std::string> values;
  for (int i = 0; i < kCount; ++i) values.push_back(value("i", i, std::to_string(i)));
  const auto file = [&] {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zqdoc format=\"1\">\n<e n=\"wide\">\n";
    for (const std::string& v : values) text += v;
    return text + "</e>\n</zqdoc>\n";
  };
  const std::string path = WriteFile("wide.zqx", file());

  const auto start = std::chrono::steady_clock::now();
  ZQDOM_HDOC d = ZQDOM_OpenDoc(path.c_str());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
  ASSERT_TRUE(d);
  ZQDOM_HELEM e = ZQDOM_GetRootElement(d);
  for (const int i : {0, 1, kCount / 2, kCount - 1}) {
    std::string name = "a";  // appended: GCC 12 warns falsely (-Wrestrict) on "a" + text
    name += std::to_string(i);
    EXPECT_EQ(ZQDOM_GetInt(e, name.c_str()), i);
  }
  EXPECT_STREQ(ZQDOM_GetString(e, "a100000"), "");
  EXPECT_STREQ(ZQDOM_GetString(e, "A1"), "");

  ASSERT_EQ(ZQDOM_SetString(e, "a50000", "x"), 1);
  ASSERT_EQ(ZQDOM_SetInt(e, "a100000", 7), 1);
  ASSERT_EQ(ZQDOM_SetInt(e, "a100000", 8), 1);
  ASSERT_EQ(ZQDOM_SaveDoc(d), 1);
  ZQDOM_CloseDoc(d);
  values[50000] = value("s", 50000, "x");
  values.push_back(value("i", 100000, "8"));
  EXPECT_TRUE(ReadFile(path) == file()) << "order or values changed";

  for (const int twice : {0, kCount / 2, kCount}) {
    values.push_back(value("d", twice, "0.5"));
    EXPECT_FALSE(ZQDOM_OpenDoc(WriteFile("twice.zqx", file()).c_str())) << twice;
    values.pop_back();
  }
}

TEST_F(Zqdom, Navigation) {
  ZQDOM_HELEM root = ZQDOM_GetRootElement(NewDoc());
  ZQDOM_HELEM f0 = ZQDOM_AddChildElement(root, "field");
  ZQDOM_HELEM x = ZQDOM_AddChildElement(root, "other");
  ZQDOM_HELEM f1 = ZQDOM_AddChildElement(root, "field");
  ZQDOM_HELEM f2 = ZQDOM_AddChildElement(root, "field");
  ZQDOM_SetString(f0, "Name", "Beton");
  ZQDOM_SetInt(f1, "Name", 3);
  ZQDOM_SetString(f2, "Name", "Beton");
  EXPECT_EQ(ZQDOM_FindFirstChild(root, "field"), f0);
  EXPECT_EQ(ZQDOM_FindNextChild(f0, "field"), f1);
  EXPECT_EQ(ZQDOM_FindNextChild(f1, "field"), f2);
  EXPECT_EQ(ZQDOM_FindNextChild(f2, "field"), nullptr);
  EXPECT_EQ(ZQDOM_FindFirstChild(root, "Field"), nullptr) << "names are case-sensitive";
  EXPECT_EQ(ZQDOM_GetFirstChild(root), f0);
  EXPECT_EQ(ZQDOM_GetNextChild(f0), x);
  EXPECT_EQ(ZQDOM_GetNextChild(f2), nullptr);
  EXPECT_EQ(ZQDOM_GetParentElement(f1), root);
  EXPECT_EQ(ZQDOM_GetParentElement(root), nullptr);
  EXPECT_EQ(ZQDOM_FindNextChild(root, "field"), nullptr) << "the root has no siblings";
  EXPECT_EQ(ZQDOM_FindFirstChildWithAttr(root, "Name", "Beton"), f0);
  EXPECT_EQ(ZQDOM_FindNextChildWithAttr(f0, "Name", "Beton"), f2);
  EXPECT_EQ(ZQDOM_FindNextChildWithAttr(f2, "Name", "Beton"), nullptr);
  EXPECT_EQ(ZQDOM_FindFirstChildWithAttr(root, "Name", "3"), f1) << "an int reads as its text";
  EXPECT_EQ(ZQDOM_FindFirstChildWithAttr(root, "Name", ""), nullptr) << "missing is no match";
  EXPECT_STREQ(ZQDOM_GetElementName(x), "other");
}

TEST_F(Zqdom, DeleteRemovesTheSubtreeButNeverTheRoot) {
  ZQDOM_HELEM root = ZQDOM_GetRootElement(NewDoc());
  ZQDOM_HELEM a = ZQDOM_AddChildElement(root, "a");
  ZQDOM_HELEM b = ZQDOM_AddChildElement(root, "b");
  ZQDOM_HELEM inner = ZQDOM_AddChildElement(a, "inner");
  EXPECT_EQ(ZQDOM_DeleteElement(root), 0);
  EXPECT_EQ(ZQDOM_GetRootElement(NewDoc("m", "second.zqx")) != nullptr, true);
  EXPECT_EQ(ZQDOM_DeleteElement(a), 1);
  EXPECT_EQ(ZQDOM_GetFirstChild(root), b);
  EXPECT_STREQ(ZQDOM_GetElementName(inner), "") << "the subtree went with it";
  EXPECT_EQ(ZQDOM_DeleteElement(a), 0);
  // A new element gets a new handle, never the deleted one's.
  ZQDOM_HELEM again = ZQDOM_AddChildElement(root, "a");
  EXPECT_NE(again, a);
  EXPECT_NE(again, inner);
}

// The writers' path "input\system": found child by child, nothing created.
TEST_F(Zqdom, SetIntByPathCreatesNothing) {
  ZQDOM_HDOC d = NewDoc();
  ZQDOM_HELEM root = ZQDOM_GetRootElement(d);
  ZQDOM_HELEM system = ZQDOM_AddChildElement(ZQDOM_AddChildElement(root, "input"), "system");
  EXPECT_EQ(ZQDOM_SetIntByPath(d, "input\\system", "iNorm", 3), 1);
  EXPECT_EQ(ZQDOM_GetInt(system, "iNorm"), 3);
  EXPECT_EQ(ZQDOM_SetIntByPath(d, "input\\system\\", "trailing", 1), 1);
  EXPECT_EQ(ZQDOM_GetInt(system, "trailing"), 1);
  EXPECT_EQ(ZQDOM_SetIntByPath(d, "input\\steu", "norm", 1), 0);
  EXPECT_EQ(ZQDOM_FindFirstChild(ZQDOM_FindFirstChild(root, "input"), "steu"), nullptr);
  EXPECT_EQ(ZQDOM_SetIntByPath(d, "", "atRoot", 5), 1);
  EXPECT_EQ(ZQDOM_GetInt(root, "atRoot"), 5);
}

TEST_F(Zqdom, CompleteFileNameIsThePathAsGiven) {
  ZQDOM_HDOC d = NewDoc();
  EXPECT_EQ(ZQDOM_GetCompleteFileName(d), Path("doc.zqx"));
  ASSERT_EQ(ZQDOM_SaveDocAs(d, (Path("") + "other.zqx").c_str()), 1);
  EXPECT_EQ(ZQDOM_GetCompleteFileName(d), Path("") + "other.zqx");
  EXPECT_EQ(ZQDOM_SaveDocAs(d, (Path("missing") + "/x.zqx").c_str()), 0);
  EXPECT_EQ(ZQDOM_GetCompleteFileName(d), Path("") + "other.zqx") << "a failed save-as keeps it";
}

// Saves write a temporary file beside the target and rename it: a failed
// save leaves the old file as it was and no stray file.
TEST_F(Zqdom, FailedSaveLeavesTheOldFile) {
  ZQDOM_HDOC d = NewDoc();
  ZQDOM_SetInt(ZQDOM_GetRootElement(d), "v", 1);
  ASSERT_EQ(ZQDOM_SaveDoc(d), 1);
  const std::string before = ReadFile(Path("doc.zqx"));
  std::filesystem::create_directory(Path("folder"));
  const std::string listing = Listing();
  ZQDOM_SetInt(ZQDOM_GetRootElement(d), "v", 2);
  EXPECT_EQ(ZQDOM_SaveDocAs(d, Path("folder").c_str()), 0) << "a folder is no file";
  EXPECT_EQ(ZQDOM_SaveDocAs(d, (Path("missing") + "/doc.zqx").c_str()), 0);
  EXPECT_EQ(ZQDOM_SaveDocAs(d, ""), 0);
  EXPECT_EQ(Listing(), listing);
  EXPECT_EQ(ReadFile(Path("doc.zqx")), before);
  ASSERT_EQ(ZQDOM_SaveDoc(d), 1);
  EXPECT_EQ(Listing(), listing);
  EXPECT_NE(ReadFile(Path("doc.zqx")), before);
}

// A document opened or saved through a symbolic link is saved to the file
// the link names, as editors do: the link stays, the target gets the
// content.
TEST_F(Zqdom, ASaveThroughALinkUpdatesItsTargetAndKeepsTheLink) {
  namespace fs = std::filesystem;
  fs::create_directory(Path("store"));
  const std::string target = WriteFile("store/model.zqx", "<zqdoc format=\"1\"><e n=\"m\"/></zqdoc>");
  fs::create_symlink("store/model.zqx", Path("link.zqx"));
  ZQDOM_HDOC d = ZQDOM_OpenDoc(Path("link.zqx").c_str());
  ASSERT_TRUE(d);
  ZQDOM_SetInt(ZQDOM_GetRootElement(d), "v", 1);
  ASSERT_EQ(ZQDOM_SaveDoc(d), 1);
  EXPECT_TRUE(fs::is_symlink(Path("link.zqx")));
  EXPECT_EQ(fs::read_symlink(Path("link.zqx")), "store/model.zqx");
  ZQDOM_SetInt(ZQDOM_GetRootElement(d), "v", 2);
  ASSERT_EQ(ZQDOM_SaveDocAs(d, Path("link.zqx").c_str()), 1);
  EXPECT_TRUE(fs::is_symlink(Path("link.zqx")));
  ZQDOM_HDOC back = ZQDOM_OpenDoc(target.c_str());
  ASSERT_TRUE(back);
  EXPECT_EQ(ZQDOM_GetInt(ZQDOM_GetRootElement(back), "v"), 2);
  EXPECT_STREQ(ZQDOM_GetCompleteFileName(d), Path("link.zqx").c_str());
  ZQDOM_CloseDoc(back);
  ZQDOM_CloseDoc(d);
}

// A file whose owner may not write it (mode 0444, the platform's read-only
// attribute) is not replaced by a save, also when root saves it: the save
// gives 0 and the file stays as it was.
TEST_F(Zqdom, AReadOnlyFileIsNotReplaced) {
  ZQDOM_HDOC d = NewDoc();
  ASSERT_EQ(ZQDOM_SaveDoc(d), 1);
  const std::string before = ReadFile(Path("doc.zqx"));
  const std::string read_only = WriteFile("read_only.zqx", before);
  for (const std::string& file : {Path("doc.zqx"), read_only}) ::chmod(file.c_str(), 0444);
  const std::string listing = Listing();
  ZQDOM_SetInt(ZQDOM_GetRootElement(d), "v", 1);
  EXPECT_EQ(ZQDOM_SaveDoc(d), 0);
  EXPECT_EQ(ZQDOM_SaveDocAs(d, read_only.c_str()), 0);
  EXPECT_STREQ(ZQDOM_GetCompleteFileName(d), Path("doc.zqx").c_str());
  EXPECT_EQ(Listing(), listing);
  for (const std::string& file : {Path("doc.zqx"), read_only}) {
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u) << file;
    EXPECT_EQ(ReadFile(file), before) << file;
    ::chmod(file.c_str(), 0644);
  }
  EXPECT_EQ(ZQDOM_SaveDoc(d), 1) << "writable again";
}

// Windows paths of the hosts: a drive path lives below $ZQ_DRIVE_ROOT; reads
// forgive letter case, writes do not; without a drive root nothing is read
// or written.
TEST_F(Zqdom, DrivePathsLiveBelowTheDriveRoot) {
  UseDriveWithModel();
  ZQDOM_HDOC d = ZQDOM_OpenDoc("c:\\PROJEKTE\\Model.zqx");
  ASSERT_TRUE(d);
  EXPECT_STREQ(ZQDOM_GetCompleteFileName(d), "c:\\PROJEKTE\\Model.zqx");
  EXPECT_EQ(ZQDOM_SaveDocAs(d, "C:\\Projekte\\Neu \xfc.zqx"), 1);
  EXPECT_TRUE(std::filesystem::exists(Path("drives/C/Projekte/Neu \xc3\xbc.zqx")));
  EXPECT_EQ(ZQDOM_SaveDocAs(d, "C:\\projekte\\x.zqx"), 0) << "a write takes the path as it is";
  ::unsetenv("ZQ_DRIVE_ROOT");
  EXPECT_EQ(ZQDOM_SaveDocAs(d, "C:\\Projekte\\y.zqx"), 0);
  EXPECT_FALSE(ZQDOM_OpenDoc("C:\\Projekte\\model.zqx"));
  EXPECT_EQ(ZQDOM_StoreFileInAttr(ZQDOM_GetRootElement(d), "f", "C:\\Projekte\\model.zqx", 1), 0);
  ZQDOM_CloseDoc(d);
}

// ".." of a drive path stays inside the drive ("C:\\..\\x" is "C:\\x"), for
// every operation that takes a path; a path from the root of the current
// drive, of a share or of a device ("//x" too) has no place here, even where
// this machine has a file of that name.
TEST_F(Zqdom, DotsStayInsideTheDriveAndOtherRootsHaveNoPlace) {
  UseDriveWithModel();
  ZQDOM_HDOC d = ZQDOM_OpenDoc("C:\\..\\..\\Projekte\\x\\..\\model.zqx");
  ASSERT_TRUE(d);
  EXPECT_EQ(ZQDOM_SaveDocAs(d, "C:\\Projekte\\..\\..\\..\\saved.zqx"), 1);
  EXPECT_TRUE(std::filesystem::exists(Path("drives/C/saved.zqx")));
  const ZQDOM_HELEM root = ZQDOM_GetRootElement(d);
  EXPECT_EQ(ZQDOM_StoreFileInAttr(root, "f", "c:\\..\\PROJEKTE\\model.zqx", 1), 1);
  EXPECT_GT(ZQDOM_GetBinDataLength(root, "f"), 0);

  // The same files named from those roots.
  for (const std::string& other_root : OtherRootNames(Path("drives/C/Projekte/model.zqx"))) {
    EXPECT_FALSE(ZQDOM_OpenDoc(other_root.c_str())) << other_root;
    EXPECT_EQ(ZQDOM_StoreFileInAttr(root, "g", other_root.c_str(), 1), 0) << other_root;
  }
  for (const std::string& other_root : OtherRootNames(Path("drives/C/Projekte/new.zqx")))
    EXPECT_EQ(ZQDOM_SaveDocAs(d, other_root.c_str()), 0) << other_root;
  EXPECT_EQ(ZQDOM_SaveDocAs(d, ("\\\\server\\share\\new.zqx")), 0);
  EXPECT_FALSE(std::filesystem::exists(Path("drives/C/Projekte/new.zqx")));
  EXPECT_STREQ(ZQDOM_GetCompleteFileName(d), "C:\\Projekte\\..\\..\\..\\saved.zqx");
  ::unsetenv("ZQ_DRIVE_ROOT");
  ZQDOM_CloseDoc(d);
}

// A FIFO is no document and no file to store: refused at once, never waited
// on for a writer.  A call that waits anyway is let go by opening the FIFO's
// other end, and fails the test.
TEST_F(Zqdom, AFifoIsRefusedWithoutWaiting) {
  const std::string fifo = Path("pipe.zqx");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ZQDOM_HDOC d = NewDoc();
  const auto refused_at_once = [&](const char* what, auto call) {
    auto result = std::async(std::launch::async, call);
    if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << what << " waited on the FIFO";
      const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
    }
    EXPECT_FALSE(result.get()) << what;
  };
  refused_at_once("ZQDOM_OpenDoc", [&] { return ZQDOM_OpenDoc(fifo.c_str()) != nullptr; });
  refused_at_once("ZQDOM_StoreFileInAttr",
                  [&] { return ZQDOM_StoreFileInAttr(ZQDOM_GetRootElement(d), "f", fifo.c_str(), 1) != 0; });
  EXPECT_EQ(ZQDOM_SaveDocAs(d, fifo.c_str()), 0) << "nor is it replaced by a save";
}

// NAME_MAX is 255 bytes: a document of a 255-byte name is saved, replaced
// and opened again, and its temporary has gone.
TEST_F(Zqdom, ANameOf255BytesIsSaved) {
  const std::string name = std::string(251, 'n') + ".zqx";
  ZQDOM_HDOC d = NewDoc();
  const std::string listing = Listing();
  ASSERT_EQ(ZQDOM_SaveDocAs(d, Path(name).c_str()), 1);
  ZQDOM_SetInt(ZQDOM_GetRootElement(d), "v", 3);
  ASSERT_EQ(ZQDOM_SaveDoc(d), 1);
  ZQDOM_HDOC again = ZQDOM_OpenDoc(Path(name).c_str());
  ASSERT_TRUE(again);
  EXPECT_EQ(ZQDOM_GetInt(ZQDOM_GetRootElement(again), "v"), 3);
  ZQDOM_CloseDoc(again);
  std::filesystem::remove(Path(name));
  EXPECT_EQ(Listing(), listing);
}

TEST_F(Zqdom, OpenRefusesWhatIsNoDocument) {
  EXPECT_FALSE(ZQDOM_OpenDoc(Path("missing.zqx").c_str()));
  EXPECT_FALSE(ZQDOM_OpenDoc(WriteFile("empty.zqx", "").c_str()));
  EXPECT_FALSE(ZQDOM_OpenDoc(Path("").c_str())) << "a folder";
  EXPECT_FALSE(ZQDOM_OpenDoc(
      WriteFile("doctype.zqx", "<!DOCTYPE zqdoc><zqdoc format=\"1\"><e n=\"a\"/></zqdoc>").c_str()));
  EXPECT_FALSE(ZQDOM_OpenDoc(WriteFile("other.xml", "<html><e n=\"a\"/></html>").c_str()));
  EXPECT_FALSE(ZQDOM_OpenDoc(nullptr));
}

// Every operation on a null element, a deleted element and an element (or
// document) of a closed document: no harm, null / "" / 0 / 0.0 / 0.
TEST_F(Zqdom, EveryOperationIsHarmlessOnDeadHandles) {
  ZQDOM_HDOC closed = NewDoc("m", "closed.zqx");
  ZQDOM_HELEM of_closed = ZQDOM_AddChildElement(ZQDOM_GetRootElement(closed), "c");
  ZQDOM_CloseDoc(closed);
  ZQDOM_HDOC live = NewDoc("m", "live.zqx");
  ZQDOM_HELEM deleted = ZQDOM_AddChildElement(ZQDOM_GetRootElement(live), "c");
  ZQDOM_DeleteElement(deleted);
  const std::string file = WriteFile("f.bin", "x");
  const std::string before = ReadFile(Path("closed.zqx"));

  struct Handles {
    const char* what;
    ZQDOM_HDOC doc;
    ZQDOM_HELEM elem;
  };
  const Handles dead[] = {{"null", nullptr, nullptr},
                          {"closed", closed, of_closed},
                          {"deleted", nullptr, deleted},
                          {"foreign", reinterpret_cast<ZQDOM_HDOC>(uintptr_t{0xdeadbeef}),
                           reinterpret_cast<ZQDOM_HELEM>(uintptr_t{0x12345678})}};
  for (const Handles& h : dead) {
    SCOPED_TRACE(h.what);
    char buf[4] = {};
    EXPECT_EQ(ZQDOM_SaveDoc(h.doc), 0);
    EXPECT_EQ(ZQDOM_SaveDocAs(h.doc, Path("x.zqx").c_str()), 0);
    EXPECT_EQ(ZQDOM_CloseDoc(h.doc), 0);
    EXPECT_STREQ(ZQDOM_GetCompleteFileName(h.doc), "");
    EXPECT_EQ(ZQDOM_GetRootElement(h.doc), nullptr);
    EXPECT_EQ(ZQDOM_SetIntByPath(h.doc, "", "a", 1), 0);
    EXPECT_EQ(ZQDOM_FindFirstChild(h.elem, "c"), nullptr);
    EXPECT_EQ(ZQDOM_FindNextChild(h.elem, "c"), nullptr);
    EXPECT_EQ(ZQDOM_GetFirstChild(h.elem), nullptr);
    EXPECT_EQ(ZQDOM_GetNextChild(h.elem), nullptr);
    EXPECT_EQ(ZQDOM_GetParentElement(h.elem), nullptr);
    EXPECT_STREQ(ZQDOM_GetElementName(h.elem), "");
    EXPECT_EQ(ZQDOM_FindFirstChildWithAttr(h.elem, "a", ""), nullptr);
    EXPECT_EQ(ZQDOM_FindNextChildWithAttr(h.elem, "a", ""), nullptr);
    EXPECT_EQ(ZQDOM_AddChildElement(h.elem, "c"), nullptr);
    EXPECT_EQ(ZQDOM_DeleteElement(h.elem), 0);
    EXPECT_STREQ(ZQDOM_GetString(h.elem, "a"), "");
    EXPECT_EQ(ZQDOM_GetInt(h.elem, "a"), 0);
    EXPECT_EQ(ZQDOM_GetDouble(h.elem, "a"), 0.0);
    EXPECT_EQ(ZQDOM_GetBinDataLength(h.elem, "a"), 0);
    EXPECT_EQ(ZQDOM_GetBinData(h.elem, "a", buf, sizeof buf), 0);
    EXPECT_EQ(ZQDOM_SetString(h.elem, "a", "v"), 0);
    EXPECT_EQ(ZQDOM_SetInt(h.elem, "a", 1), 0);
    EXPECT_EQ(ZQDOM_SetDouble(h.elem, "a", 1.0), 0);
    EXPECT_EQ(ZQDOM_SetBinData(h.elem, "a", 1, "v", 1), 0);
    EXPECT_EQ(ZQDOM_StoreFileInAttr(h.elem, "a", file.c_str(), 1), 0);
  }
  EXPECT_EQ(ReadFile(Path("closed.zqx")), before);
  EXPECT_FALSE(std::filesystem::exists(Path("x.zqx")));
  // Null names and values on a live element.
  ZQDOM_HELEM root = ZQDOM_GetRootElement(live);
  EXPECT_EQ(ZQDOM_AddChildElement(root, nullptr), nullptr);
  EXPECT_EQ(ZQDOM_FindFirstChild(root, nullptr), nullptr);
  EXPECT_EQ(ZQDOM_SetString(root, nullptr, "v"), 0);
  EXPECT_EQ(ZQDOM_SetString(root, "a", nullptr), 0);
  EXPECT_STREQ(ZQDOM_GetString(root, nullptr), "");
  EXPECT_EQ(ZQDOM_SaveDocAs(live, nullptr), 0);
  EXPECT_EQ(ZQDOM_StoreFileInAttr(root, "a", nullptr, 1), 0);
  EXPECT_EQ(ZQDOM_StoreFileInAttr(root, "a", Path("missing.bin").c_str(), 1), 0);
  EXPECT_EQ(ZQDOM_SetIntByPath(live, nullptr, "a", 1), 0);
  EXPECT_EQ(ZQDOM_GetFirstChild(root), nullptr) << "nothing was added";
}

// Handles are never reused: the element of a closed document does not reach
// into a document opened afterwards.
TEST_F(Zqdom, HandlesOfAClosedDocumentStayDead) {
  ZQDOM_HDOC first = NewDoc("m", "a.zqx");
  ZQDOM_HELEM old_root = ZQDOM_GetRootElement(first);
  ZQDOM_CloseDoc(first);
  ZQDOM_HDOC second = NewDoc("m", "b.zqx");
  EXPECT_NE(second, first);
  EXPECT_NE(ZQDOM_GetRootElement(second), old_root);
  EXPECT_STREQ(ZQDOM_GetElementName(old_root), "");
}

// Different documents on different threads (run under the sanitizers; the
// table of documents is shared).
TEST_F(Zqdom, DocumentsOnSeparateThreads) {
  constexpr int kThreads = 8;
  std::vector<std::string> paths;
  for (int t = 0; t < kThreads; ++t) {
    paths.push_back(WriteFile(std::to_string(t) + ".zqx",
                              "<zqdoc format=\"1\"><e n=\"m\"/></zqdoc>"));
  }
  std::vector<std::thread> threads;
  std::vector<int> failures(kThreads, 0);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 20; ++round) {
        ZQDOM_HDOC d = ZQDOM_OpenDoc(paths[t].c_str());
        ZQDOM_HELEM root = ZQDOM_GetRootElement(d);
        for (int i = 0; i < 50; ++i) ZQDOM_SetInt(ZQDOM_AddChildElement(root, "c"), "i", i);
        ZQDOM_DeleteElement(ZQDOM_GetFirstChild(root));
        if (std::string(ZQDOM_GetElementName(root)) != "m" || ZQDOM_SaveDoc(d) != 1 ||
            ZQDOM_CloseDoc(d) != 1) {
          ++failures[t];
        }
      }
    });
  }
  for (auto& th : threads) th.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(failures[t], 0) << t;
  ZQDOM_HDOC d = ZQDOM_OpenDoc(paths[0].c_str());
  int n = 0;
  for (ZQDOM_HELEM c = ZQDOM_GetFirstChild(ZQDOM_GetRootElement(d)); c; c = ZQDOM_GetNextChild(c)) ++n;
  EXPECT_EQ(n, 20 * 49);
  ZQDOM_CloseDoc(d);
}

// One document used by several threads while another closes it: every call
// either works on the whole document or finds the handle dead.
TEST_F(Zqdom, ClosingWhileOtherThreadsWork) {
  ZQDOM_HDOC d = NewDoc();
  ZQDOM_HELEM root = ZQDOM_GetRootElement(d);
  for (int i = 0; i < 100; ++i) ZQDOM_SetInt(ZQDOM_AddChildElement(root, "c"), "i", i);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([root] {
      for (int round = 0; round < 200; ++round) {
        for (ZQDOM_HELEM c = ZQDOM_GetFirstChild(root); c; c = ZQDOM_GetNextChild(c)) {
          ZQDOM_SetInt(c, "i", ZQDOM_GetInt(c, "i") + 1);
        }
        ZQDOM_DeleteElement(ZQDOM_AddChildElement(root, "tmp"));
      }
    });
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(ZQDOM_CloseDoc(d), 1);
  for (auto& th : threads) th.join();
  EXPECT_EQ(ZQDOM_GetFirstChild(root), nullptr);
}

}  // namespace
}  // namespace zqdom_test
