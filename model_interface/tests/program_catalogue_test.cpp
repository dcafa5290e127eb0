// The program catalogue over the sample installation and over folders built
// for one case each.
#include "program_catalogue.h"

#include <gtest/gtest.h>

#include "document_writer.h"
#include "scoped_environment.h"
#include "text1252.h"

namespace ZQ_TEKTRA_Interface {
namespace {

using platform::testing_support::TempFolder;
using sample::DocElement;
using sample::ProgramInfoDocument;
using sample::SampleProgram;

// Equal counts together with a successful lookup for each table row show that the catalogue holds
// these programs and no others, as long as the codes in the table differ.
TEST(SampleCatalogue, HoldsEveryProgramOfTheTable) {
  const std::vector<SampleProgram> table = sample::ReadProgramTable(ZQ_PROGRAM_TABLE);
  ASSERT_EQ(table.size(), 100u);
  EXPECT_EQ(TheProgramCatalogue().size(), 100u);
  for (const SampleProgram& p : table) {
    const ProgramInfo* info = FindProgramInfo(p.code.c_str());
    ASSERT_NE(info, nullptr) << p.code;
    EXPECT_EQ(info->progName, platform::Cp1252ToUtf16(p.progName)) << p.code;
    EXPECT_EQ(info->calcProcName, platform::Cp1252ToUtf16(p.calcProcName)) << p.code;
    EXPECT_EQ(info->progType, p.progType) << p.code;
  }
  // The expected text is spelled out with an escape, so this line checks the decoding of the
  // umlaut without relying on Cp1252ToUtf16, which the loop above uses for its expected values.
  EXPECT_EQ(FindProgramInfo("ZQ-iTOV")->progName, u"Document overview (Dokumenten\u00fcbersicht)");
}

TEST(FindProgramInfo, SplitsTheCodeByPosition) {
  const CProgDB& db = TheProgramCatalogue();
  // Three characters are skipped, four form the program name, one separator is passed over and the
  // rest is the module name: ZQ-KELM/H10 gives KELM and H10. A trailing blank is dropped, but
  // letter case counts, so velk finds nothing. ZQ-VELK splits well enough yet has no record
  // without a module name.
  struct Case {
    const char* code;
    const char16_t* key;  // null: no record
  } cases[] = {
      {"ZQ-KELM/H10", u"KELMH10"}, {"ZQ-VELK/S1", u"VELKS1"}, {"ZQ-VELK/S1 ", u"VELKS1"},
      {"ZQ-iTOV", u"iTOV"},        {"XX-VELK-S2", u"VELKS2"},  // prefix and '/' are not tested
      {"ZQ-velk/s1", nullptr},     {"ZQ-VELK/S9", nullptr},    {"ZQ-VELK", nullptr},
      {"ZQ-VE", nullptr},          {"", nullptr},              {nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const ProgramInfo* info = FindProgramInfo(db, c.code);
    if (c.key == nullptr) {
      EXPECT_EQ(info, nullptr) << (c.code ? c.code : "(null)");
    } else {
      ASSERT_NE(info, nullptr) << c.code;
      EXPECT_EQ(info->shortProgName + info->shortModuleName, c.key) << c.code;
    }
  }
}

// An installation folder of its own: pi/ with the documents written, prog/
// with the files named.
struct Installation {
  TempFolder folder;

  // The ASSERT leaves only this function when it fails, not the calling test, which then goes on
  // with the document missing.
  void Write(const std::string& file, const DocElement& doc) const {
    std::filesystem::create_directories(folder.path() / "pi");
    ASSERT_TRUE(sample::WriteDocument((folder.path() / "pi" / file).string(), doc));
  }
  // The content is a dummy: the tests depend on whether a file of that name exists, not on a
  // loadable library.
  void Program(const std::string& file) const { folder.Write("prog/" + file, "x"); }
  // Call it after the documents and programs are written, since the catalogue is built from what
  // the folder holds.
  CProgDB Load() const { return CProgDB(platform::Utf8ToUtf16(folder.str())); }
  const ProgramInfo* FindIn(const CProgDB& db, const char* code) const { return FindProgramInfo(db, code); }
};

// The default type 1 enters the catalogue without its library being present, so tests about other
// rules need no files in prog. The version is set separately because the braces fill only the
// leading fields.
DocElement Module(const char* code, const std::string& progName, int progType = 1, const std::string& dll = "",
                  double version = 1.0) {
  SampleProgram p{code, progName, progType, dll, "calc.dll", "Calc"};
  p.progVersion = version;
  return ProgramInfoDocument(p);
}

// Both rounds keep version 2.0, so the version alone would not tell which document won; the
// program name does. Running both orders rules out a catalogue that simply keeps the first or the
// last one read.
TEST(Catalogue, TheHigherVersionStaysWhicheverIsReadFirst) {
  for (bool higher_first : {true, false}) {
    Installation in;
    in.Write("a.pi", Module("ZQ-VELK/S2", "first", 1, "", higher_first ? 2.0 : 1.5));
    in.Write("b.pi", Module("ZQ-VELK/S2", "second", 1, "", higher_first ? 1.5 : 2.0));
    const CProgDB db = in.Load();
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(db.Find(u"VELK", u"S2")->progVersion, 2.0);
    EXPECT_EQ(db.Find(u"VELK", u"S2")->progName, higher_first ? u"first" : u"second");
  }
}

TEST(Catalogue, OnEqualVersionsTheFirstInTheListingStays) {
  // The listing ignores letter case: "a.pi" comes before "B.pi".
  Installation in;
  // B.pi is written first and would also come first by character code, 'B' being 66 and 'a' 97.
  // Only a listing that ignores case lets a.pi win.
  in.Write("B.pi", Module("ZQ-VELK/S2", "B"));
  in.Write("a.pi", Module("ZQ-VELK/S2", "a"));
  EXPECT_EQ(in.Load().Find(u"VELK", u"S2")->progName, u"a");
}

TEST(Catalogue, OnlyUsableModularProgramsEnter) {
  Installation in;
  in.Program("present.dll");
  in.Program("UPPER.DLL");
  DocElement not_modular = Module("ZQ-MOXT/M1", "not modular");
  not_modular.Set("bModularisieren", 0);
  in.Write("m1.pi", not_modular);
  in.Write("m2.pi", Module("ZQ-MOXT/M2", "type 0, library missing", 0, "missing.dll"));
  in.Write("m3.pi", Module("ZQ-MOXT/M3", "type 0, no library", 0, ""));
  in.Write("m4.pi", Module("ZQ-MOXT/M4", "type 0, library present", 0, "present.dll"));
  in.Write("m5.pi", Module("ZQ-MOXT/M5", "type 0, library in other case", 0, "upper.dll"));
  in.Write("m6.pi", Module("ZQ-MOXT/M6", "type 2", 2, ""));
  in.Write("m7.pi", Module("ZQ-MOXT/M7", "type 6", 6, "present.dll"));
  in.Write("m8.pi", Module("ZQ-MOXT/M8", "type 1, library missing", 1, "missing.dll"));
  // Expected to stay are M3, M4, M5 and M8. For type 0 a named library must exist, with case
  // ignored, so upper.dll matches UPPER.DLL; an empty name asks for nothing. Type 1 passes even
  // with its library missing, while types 2 and 6 stay out, type 6 despite present.dll being
  // there.
  const CProgDB db = in.Load();
  for (const char* code : {"ZQ-MOXT/M3", "ZQ-MOXT/M4", "ZQ-MOXT/M5", "ZQ-MOXT/M8"})
    EXPECT_NE(in.FindIn(db, code), nullptr) << code;
  for (const char* code : {"ZQ-MOXT/M1", "ZQ-MOXT/M2", "ZQ-MOXT/M6", "ZQ-MOXT/M7"})
    EXPECT_EQ(in.FindIn(db, code), nullptr) << code;
  EXPECT_EQ(db.size(), 4u);
}

// DLLName and calcDLLName name files of the installation's "prog" folder:
// a name with a path separator or ".." (which reaches any file of the
// machine), or the folder itself, makes the module unavailable, even where
// the file it leads to exists.
TEST(Catalogue, LibraryNamesThatLeaveTheProgramFolderAreRefused) {
  Installation in;
  in.Program("present.dll");
  // Lies beside prog, not in it, so that ..\elsewhere.dll leads to a real file and the refusal
  // must come from the name, not from a missing file.
  in.folder.Write("elsewhere.dll", "x");
  // No calc.dll is ever created, yet the first two rows are available: a missing calculation
  // library does not shut a module out, only a name that leaves the folder does. The row with
  // ..\pi\m0.pi points at the document that the first row itself writes.
  struct Case {
    const char* DLLName;
    const char* calcDLLName;
    bool available;
  } cases[] = {
      {"present.dll", "calc.dll", true},
      {"", "calc.dll", true},
      {"present.dll", "", true},
      {"..\\elsewhere.dll", "calc.dll", false},
      {"..\\pi\\m0.pi", "calc.dll", false},
      {"../elsewhere.dll", "calc.dll", false},
      {"..", "calc.dll", false},
      {".", "calc.dll", false},
      {"present.dll", "..\\..\\..\\..\\bin\\sh", false},
      {"present.dll", "/bin/sh", false},
      {"present.dll", "sub\\calc.dll", false},
      {"present.dll", "C:\\calc.dll", false},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string number = std::to_string(n++);
    const std::string code = std::string("ZQ-MOXT/M").append(number);
    // Type 0 is needed here, because for it the library decides whether the module is available.
    // The library name doubles as the program name.
    SampleProgram p{code, c.DLLName, 0, c.DLLName, c.calcDLLName, "Calc"};
    in.Write(std::string("m").append(number).append(".pi"), ProgramInfoDocument(p));
  }
  const CProgDB db = in.Load();
  // Restarted so that each row meets the code it was written under, M0 to M11.
  n = 0;
  for (const Case& c : cases) {
    const std::string code = "ZQ-MOXT/M" + std::to_string(n++);
    EXPECT_EQ(in.FindIn(db, code.c_str()) != nullptr, c.available) << c.DLLName << " | " << c.calcDLLName;
  }
}

TEST(Catalogue, DocumentsWithoutARequiredChildAreSkipped) {
  Installation in;
  // All three documents carry the same code but lie in separate files, each lacking one child. If
  // any of them were accepted, the catalogue would have one entry instead of none.
  for (const char* child : {"icon", "interface", "additionalFiles"}) {
    DocElement doc = Module("ZQ-KELM/H1", child);
    doc.RemoveChildren(child);
    in.Write(std::string(child) + ".pi", doc);
  }
  in.folder.Write("pi/broken.pi", "<zqdoc format=\"1\"><e n=\"ProgramInfo\">");
  in.folder.Write("pi/empty.pi", "");
  // A directory whose name ends in .pi must be passed over like the unclosed and the zero-byte
  // document.
  std::filesystem::create_directories(in.folder.path() / "pi" / "folder.pi");
  EXPECT_EQ(in.Load().size(), 0u);
}

TEST(Catalogue, AdditionalFileCountsAreBounded) {
  struct Case {
    int num;
    size_t masks;
  } cases[] = {{0, 0}, {2, 2}, {-3, 0}, {5000, 1000}};
  // A negative count becomes 0 and 5000 is cut to 1000. The document always holds two masks, so
  // with 0 they are ignored, and with 5000 the places 2 to 999 have no entry to read.
  for (const Case& c : cases) {
    Installation in;
    DocElement doc = Module("ZQ-KELM/H1", "k");
    doc.Child("additionalFiles")->Set("num", c.num).Set("mask_0", "%s.rtf").Set("mask_1", "%s_2.pdf");
    in.Write("k.pi", doc);
    const CProgDB db = in.Load();
    const ProgramInfo* info = db.Find(u"KELM", u"H1");
    ASSERT_NE(info, nullptr) << c.num;
    ASSERT_EQ(info->additionalFileMasks.size(), c.masks) << c.num;
    if (c.masks >= 2) {
      EXPECT_EQ(info->additionalFileMasks[0], u"%s.rtf");
      EXPECT_EQ(info->additionalFileMasks[1], u"%s_2.pdf");
    }
    if (c.masks > 2) {
      EXPECT_EQ(info->additionalFileMasks[999], u"") << "a missing mask reads empty";
    }
  }
}

TEST(Catalogue, ReadsEveryFieldOfTheDocument) {
  Installation in;
  DocElement doc = Module("ZQ-QUIN/S3", "Stahlanschlu\xDF", 1, "quin.dll", 2.5);
  doc.AddChild("contextmenue").Set("desc", "\xD6" "ffnen").Set("command", "open");
  doc.AddChild("contextmenue").Set("desc", "Drucken").Set("command", "print");
  doc.Child("interface")->Set("plugInExe", "never read for type 1");
  in.Write("q.pi", doc);
  const CProgDB db = in.Load();
  const ProgramInfo* info = db.Find(u"QUIN", u"S3");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->progName, u"Stahlanschlu\u00df");
  EXPECT_EQ(info->shortModuleName, u"S3");
  EXPECT_EQ(info->DLLName, u"quin.dll");
  EXPECT_EQ(info->calcDLLName, u"calc.dll");
  EXPECT_EQ(info->calcProcName, u"Calc");
  // The expected name carries the program code with '_' where the code has '/', which cannot stand
  // in a file name.
  EXPECT_EQ(info->defaultTemplate, u"ZQ-QUIN_S3 Vorbelegung.zqx");
  EXPECT_EQ(info->progVersion, 2.5);
  EXPECT_EQ(info->bModularisieren, 1);
  EXPECT_EQ(info->plugInExe, u"");
  // Descriptions and commands are parallel lists in document order: entry 0 of both belongs to the
  // first contextmenue child, so they must keep the same length and order.
  EXPECT_EQ(info->contextMenuDescs, (std::vector<std::u16string>{u"\u00d6ffnen", u"Drucken"}));
  EXPECT_EQ(info->contextMenuCommands, (std::vector<std::u16string>{u"open", u"print"}));
}

TEST(Catalogue, NoInstallationFolderGivesAnEmptyCatalogue) {
  EXPECT_EQ(CProgDB(u"").size(), 0u);
  EXPECT_EQ(CProgDB(u"/nonexistent/quarvel").size(), 0u);
  // A library has to be named here, since a record without one counts as available whatever the
  // folder, as the next test shows.
  ProgramInfo needs_library;
  needs_library.DLLName = u"velk.dll";
  EXPECT_EQ(IsProgramAvailable(needs_library, u""), 0) << "no program folder at '/'";
}

TEST(Catalogue, ARecordDefaultsAsConstructed) {
  const ProgramInfo info;
  // A fresh record has one mask, whereas a document with a count of 0 ends up with none, so
  // loading must replace this default and not add to it.
  EXPECT_EQ(info.additionalFileMasks, std::vector<std::u16string>{u"%s.rtf"});
  EXPECT_EQ(info.progVersion, 0.01);
  EXPECT_EQ(info.progType, 0);
  EXPECT_EQ(IsProgramAvailable(info, u"C:\\x"), 1) << "no library named";
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
