// Module records from the catalogue, the template lookup and input finishing
// on an installation of each test's own (registry file, program-info
// documents, templates below its own drive root), with writer steps the
// tests register.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "document_writer.h"
#include "expect_error.h"
#include "input_finishing.h"
#include "module_selection.h"
#include "program_catalogue.h"
#include "result_documents.h"
#include "scratch.h"
#include "throw.h"

namespace ZQ_TEKTRA_Interface {
namespace {

namespace fs = std::filesystem;

// I:\Inst with the program-info documents of the codes, templates in its
// "vorlagen" (each marked with its own name) and, when given, in D:\Templ.
struct Installation {
  // Folder that stands for the root above the drive letters: "I:\Inst" is the folder I/Inst below
  // it.
  fs::path drive;
  // Held by pointer because it can be built only at the end of the constructor, once the
  // program-info documents exist.
  std::unique_ptr<CProgDB> catalogue;

  // Writes the registry file first, then one program-info document and two templates for each
  // code, and reads the catalogue last. A document added after construction is not in this
  // catalogue.
  explicit Installation(const std::vector<std::string>& codes, const char* templateDir = nullptr) {
    // C/Modelle must exist for the model file to be saved. C/Projekte, where the dumps go, is left
    // out; the tests that look at dumps create it.
    drive = OwnDriveRoot({"I/Inst/pi", "I/Inst/vorlagen", "D/Templ", "C/Modelle"});
    std::ofstream registry(drive.parent_path() / "registry.reg");
    // The registry format doubles backslashes inside quoted values, and the C++ literal doubles
    // them once more: four in the source are two in the file and stand for one in the path.
    registry << "Windows Registry Editor Version 5.00\n\n"
                "[HKEY_CURRENT_USER\\software\\Quarvel\\StartSys]\n"
                "\"QuarvelInstallDir\"=\"I:\\\\Inst\"\n";
    // The folder is copied into the file as it is given, so the caller passes it already escaped
    // for the registry format. Without it the key is absent and the templates come from the
    // installation's own folder.
    if (templateDir != nullptr) {
      registry << "\n[HKEY_CURRENT_USER\\software\\Quarvel\\ini\\Start]\n\"VorlagenDir\"=\"" << templateDir << "\"\n";
    }
    // Closing flushes the text to disk, so the file is complete before anything opens it through
    // the variable set next.
    registry.close();
    ::setenv("ZQ_REGISTRY_FILE", (drive.parent_path() / "registry.reg").c_str(), 1);
    for (const std::string& code : codes) {
      sample::SampleProgram p;
      p.code = code;
      p.progName = "Programm " + code;
      p.progType = 1;
      // Drops the "ZQ-" prefix and turns the slash into an underscore, since a slash would name a
      // subfolder: "ZQ-VELK/S1" becomes "VELK_S1.pi".
      std::string file = code.substr(3);
      for (char& c : file) c = c == '/' ? '_' : c;
      sample::WriteDocument((drive / "I/Inst/pi" / (file + ".pi")).string(), sample::ProgramInfoDocument(p));
      // Relies on a family of four letters. In "ZQ-KELM/H10" the family is at 3 to 6, the slash at
      // 7 and the variant from 8 on; "ZQ-iTOV" has seven characters and so an empty variant.
      const std::string family = code.substr(3, 4), variant = code.size() > 8 ? code.substr(8) : "";
      const std::string name = "ZQ-" + family + (variant.empty() ? "" : "_" + variant) + " Vorbelegung.zqx";
      // The same file name is put into both folders, so the name alone cannot show which one was
      // used. The folder is passed on as the mark inside the document.
      for (const char* folder : {"I/Inst/vorlagen", "D/Templ"}) WriteTemplate(drive / folder / name, folder);
    }
    catalogue = std::make_unique<CProgDB>(u"I:\\Inst");
  }

  // The "vorlage" text records folder and file name for TemplateOf. The empty "info" element has
  // to be there, because Record hangs its "step" elements below it.
  static void WriteTemplate(const fs::path& path, const std::string& folder) {
    std::ofstream(path) << "<zqdoc format=\"1\"><e n=\"modul\"><s n=\"vorlage\">" << folder << "/"
                        << path.filename().string() << "</s><e n=\"info\"/><e n=\"input\"/></e></zqdoc>\n";
  }
};

// Both branches pass the same arguments, so the models differ only in being empty or not. An empty
// modul leaves the model without a selected module, which the lookup refuses.
std::unique_ptr<ZQ_Model> Model(const char* modul, bool empty = false) {
  auto m = std::make_unique<ZQ_Model>();
  if (empty) {
    m->SetNewEmptyModel("C:\\Modelle\\m.zqx", 1, 3, 2, false, false, false, true);
  } else {
    m->SetNewModelFromAD("C:\\Modelle\\m.zqx", 1, 3, 2, false, false, false, true);
  }
  m->SetSelectedModul(modul);
  return m;
}

// Reads the mark that WriteTemplate left, from the document the model currently holds open; hDoc
// must not be null here.
std::string TemplateOf(const ZQ_Model& m) { return ZQDOM_GetString(ZQDOM_GetRootElement(m.hDoc), "vorlage"); }

// --- Module records -------------------------------------------------------------

TEST(ModuleRecords, FilledFromTheCatalogue) {
  Installation inst({"ZQ-VELK/S1", "ZQ-KELM/H10", "ZQ-iTOV"});
  SModulInfos info;
  FillModulInfo(*inst.catalogue, "ZQ-KELM/H10", &info);
  EXPECT_STREQ(info.szModul, "ZQ-KELM/H10");
  EXPECT_STREQ(info.szShortProgName, "KELM");
  EXPECT_STREQ(info.szShortModuleName, "H10");
  EXPECT_STREQ(info.szProgName, "Programm ZQ-KELM/H10");
  EXPECT_EQ(info.iAvailable, 1);
  // A trailing blank names the same module; a code without variant.
  FillModulInfo(*inst.catalogue, "ZQ-VELK/S1 ", &info);
  EXPECT_STREQ(info.szShortModuleName, "S1");
  FillModulInfo(*inst.catalogue, "ZQ-iTOV", &info);
  EXPECT_STREQ(info.szShortProgName, "iTOV");
  EXPECT_STREQ(info.szShortModuleName, "");
  // S2 is a well-formed code that this installation lacks, which is code 4. A null code or a null
  // record is a caller's error and gives code 3.
  ExpectError([&] { FillModulInfo(*inst.catalogue, "ZQ-VELK/S2", &info); }, 4, u"pInfo=NULL in ConvertToModulInfo");
  ExpectError([&] { FillModulInfo(*inst.catalogue, nullptr, &info); }, 3, u"null pointer in ConvertToModulInfo");
  ExpectError([&] { FillModulInfo(*inst.catalogue, "ZQ-iTOV", nullptr); }, 3, u"null pointer in ConvertToModulInfo");
}

// Texts longer than their fields are cut to the field.
TEST(ModuleRecords, TextsAreCutToTheirFields) {
  // Only the folders and the registry file are wanted here. The catalogue built with them is empty
  // and is not used.
  Installation inst({});
  sample::SampleProgram p;
  p.code = "ZQ-VELK/S1";
  p.progName = std::string(300, 'n');
  p.progType = 1;
  sample::WriteDocument((inst.drive / "I/Inst/pi/long.pi").string(), sample::ProgramInfoDocument(p));
  // The document above was written after the installation's catalogue had been read, so a second
  // catalogue is needed to find it.
  const CProgDB catalogue(u"I:\\Inst");
  SModulInfos info;
  FillModulInfo(catalogue, "ZQ-VELK/S1 ", &info);
  // Of 300 characters 255 remain, which leaves room for the terminating zero in a field of 256.
  EXPECT_EQ(std::string(info.szProgName), std::string(255, 'n'));
  // The record keeps the code as it was asked for, trailing blank included, although the lookup
  // ignores the blank.
  EXPECT_STREQ(info.szModul, "ZQ-VELK/S1 ");
}

TEST(ModuleRecords, AllFittingModulesUntilOneIsMissing) {
  Installation inst({"ZQ-VELK/S1", "ZQ-VELK/S2", "ZQ-VELK/S4"});
  auto m = Model("");
  m->iSystem = 0;
  SModulInfos infos[100];
  // The fitting modules are converted one after the other, and S3 ends the call although S4 is
  // installed. The records filled before the exception keep their contents.
  ExpectError([&] { AllRelevantModules(*m, *inst.catalogue, infos); }, 4, u"pInfo=NULL in ConvertToModulInfo");
  EXPECT_STREQ(infos[0].szModul, "ZQ-VELK/S1");
  EXPECT_STREQ(infos[1].szModul, "ZQ-VELK/S2");
  EXPECT_STREQ(infos[2].szModul, "");  // S3 is not installed
  m->iSystem = 1;
  // With system 1 a single module fits, and it is installed, so the same catalogue now gives a
  // count instead of an exception.
  EXPECT_EQ(AllRelevantModules(*m, *inst.catalogue, infos), 1);
  // No module fits this kind and material. For the list that is an error with code 2, while
  // RelevantModule below answers the same situation with 0.
  m->iComponentKind = 6;
  m->iMaterial = 0;
  ExpectError([&] { AllRelevantModules(*m, *inst.catalogue, infos); }, 2, u"No moduls found in GetRelevantModuls()");
  ExpectError([&] { AllRelevantModules(*m, *inst.catalogue, nullptr); }, 3, u"null pointer in GetAllRelevantModuls");
}

TEST(ModuleRecords, BestModule) {
  Installation inst({"ZQ-VELK/S2"});
  auto m = Model("");
  SModulInfos info;
  EXPECT_EQ(RelevantModule(*m, *inst.catalogue, &info), 1);
  EXPECT_STREQ(info.szModul, "ZQ-VELK/S2");
  m->bModuleFlag2 = 1;  // "ZQ-VELK/S3", not installed
  ExpectError([&] { RelevantModule(*m, *inst.catalogue, &info); }, 4, u"pInfo=NULL in ConvertToModulInfo");
  // No module fits this material. The marker put into the record shows that a result of 0 leaves
  // the caller's record as it was.
  m->iMaterial = 4;
  CopyText(info.szModul, "untouched");
  EXPECT_EQ(RelevantModule(*m, *inst.catalogue, &info), 0);
  EXPECT_STREQ(info.szModul, "untouched");
}

// --- Template lookup ------------------------------------------------------------------

TEST(TemplateLookup, NameWithAndWithoutShortModuleName) {
  Installation inst({"ZQ-BAXT/G3", "ZQ-iTOV"});
  // The folder comes back with a trailing backslash, so a file name can be appended directly.
  EXPECT_EQ(TemplateFolder(), u"I:\\Inst\\vorlagen\\");
  auto m = Model("ZQ-BAXT/G3");
  // The return value is the handle that is also stored in the model. The document stays open
  // afterwards, so the test has to close it.
  EXPECT_EQ(OpenTemplateFile(*m, *inst.catalogue), m->hDoc);
  EXPECT_EQ(TemplateOf(*m), "I/Inst/vorlagen/ZQ-BAXT_G3 Vorbelegung.zqx");
  ZQDOM_CloseDoc(m->hDoc);
  // Without a short module name the underscore is left out as well: "ZQ-iTOV Vorbelegung.zqx",
  // against "ZQ-BAXT_G3 Vorbelegung.zqx" above.
  auto doc = Model("ZQ-iTOV");
  OpenTemplateFile(*doc, *inst.catalogue);
  EXPECT_EQ(TemplateOf(*doc), "I/Inst/vorlagen/ZQ-iTOV Vorbelegung.zqx");
  ZQDOM_CloseDoc(doc->hDoc);
}

TEST(TemplateLookup, FolderFromTheStartSettings) {
  Installation inst({"ZQ-BAXT/G3"}, "D:\\\\Templ");
  EXPECT_EQ(TemplateFolder(), u"D:\\Templ\\");
  auto m = Model("ZQ-BAXT/G3");
  OpenTemplateFile(*m, *inst.catalogue);
  // A template of the same name also lies in I:\Inst\vorlagen; the mark shows that the folder from
  // the start settings wins.
  EXPECT_EQ(TemplateOf(*m), "D/Templ/ZQ-BAXT_G3 Vorbelegung.zqx");
  ZQDOM_CloseDoc(m->hDoc);
}

TEST(TemplateLookup, Failures) {
  Installation inst({"ZQ-BAXT/G3", "ZQ-VELK/S1"});
  // The module stays in the catalogue and only its template goes, so the last case gets past the
  // module lookup and fails at the file.
  fs::remove(inst.drive / "I/Inst/vorlagen/ZQ-VELK_S1 Vorbelegung.zqx");
  ExpectError([&] { OpenTemplateFile(*Model(""), *inst.catalogue); }, 2, u"ModulName is empty in OpenTemplateFile()");
  ExpectError([&] { OpenTemplateFile(*Model("ZQ-BAXT/G4"), *inst.catalogue); }, 4, u"pInfo=NULL in OpenTemplateFile()");
  auto m = Model("ZQ-VELK/S1");
  ExpectError([&] { OpenTemplateFile(*m, *inst.catalogue); }, 2, u"Template not found in OpenTemplateFile()");
  // A failed lookup must leave no handle behind, since callers take a null hDoc to mean that no
  // document is open.
  EXPECT_EQ(m->hDoc, nullptr);
}

// --- Input finishing ----------------------------------------------------------------

// The places the registered steps ran at, and what they wrote.
std::vector<StepPlace>& Ran() {
  // The steps are plain functions that receive only the model, so their log has to be shared
  // state. It outlives a test, which is why the tests clear it before they call FinishInput.
  static std::vector<StepPlace> ran;
  return ran;
}

// The place is a template argument because a step gets no other hint of where it was registered;
// every place thus has a function of its own.
template <StepPlace place>
int Record(ZQ_Model& m) {
  Ran().push_back(place);
  // Needs the open template with its "info" element. New elements are appended, so the document
  // keeps the order in which the steps ran.
  ZQDOM_HELEM step = ZQDOM_AddChildElement(ZQDOM_FindFirstChild(ZQDOM_GetRootElement(m.hDoc), "info"), "step");
  ZQDOM_SetInt(step, "place", static_cast<int>(place));
  return 0;  // results are not looked at
}

// Logs its place before it throws, so the step counts as run, but it writes nothing into the
// document.
int Throwing(ZQ_Model&) {
  Ran().push_back(StepPlace::kLoadCases);
  throw ZQ_TEKTRA_Exception(2, u"wrong loadcategory in WriteLoadCasesToZQX");
}

// A step that changes the model, as the load-case step renumbers loads.
int Renumber(ZQ_Model& m) {
  // Only the loads are changed, not the table of load cases. A load in load case 1 ends up in 11,
  // which the second dump then shows.
  for (int i = 0; i < m.nLoads; ++i) m.loads[i].loadCase += 10;
  return 1;
}

// Expands the list of places into one entry each, in the order given: Steps<A, B>() returns {A,
// Record<A>} and {B, Record<B>}.
template <StepPlace... places>
std::vector<WriterStep> Steps() {
  return {WriterStep{places, Record<places>}...};
}

// Seventeen places, listed by their numeric values 0 to 16; the order test compares each value
// with its position.
const std::vector<WriterStep> kAllPlaces =
    Steps<StepPlace::kControlValues, StepPlace::kSupports, StepPlace::kCrossSections, StepPlace::kMaterials,
          StepPlace::kFootingGeometry, StepPlace::kWallGeometry, StepPlace::kRoofGeometry, StepPlace::kRoofSupports,
          StepPlace::kSlabOutline, StepPlace::kTimberConnectionGeometry, StepPlace::kLoadCases,
          StepPlace::kMemberLoads, StepPlace::kEmptyStep, StepPlace::kConnectionForces, StepPlace::kRoofLoads,
          StepPlace::kFootingLoads, StepPlace::kControlFlags>();

// The places written into the saved model file, in document order.
std::vector<int> SavedPlaces(const fs::path& file) {
  // Opens the file anew, so that what is counted is what reached the disk and not what the model
  // still had in memory.
  const ZQDOM_HDOC doc = ZQDOM_OpenDoc(file.c_str());
  std::vector<int> places;
  const ZQDOM_HELEM info = ZQDOM_FindFirstChild(ZQDOM_GetRootElement(doc), "info");
  for (ZQDOM_HELEM e = ZQDOM_FindFirstChild(info, "step"); e != nullptr; e = ZQDOM_FindNextChild(e, "step")) {
    places.push_back(ZQDOM_GetInt(e, "place"));
  }
  ZQDOM_CloseDoc(doc);
  return places;
}

TEST(InputFinishing, StepsRunInTheirOrderAndTheModelFileIsSaved) {
  Installation inst({"ZQ-VELK/S2"});
  auto m = Model("ZQ-VELK/S2");
  Ran().clear();
  FinishInput(*m, *inst.catalogue, kAllPlaces);
  ASSERT_EQ(Ran().size(), 17u);
  // The number of a place is also its position in the run, so a new place in the middle of the
  // enumeration shifts the expected numbers after it.
  for (int i = 0; i < 17; ++i) EXPECT_EQ(static_cast<int>(Ran()[i]), i);
  // A successful save also closes the document and resets the handle; after an exception from a
  // step the handle stays set instead.
  EXPECT_EQ(m->hDoc, nullptr);
  const fs::path saved = inst.drive / "C/Modelle/m.zqx";
  EXPECT_EQ(SavedPlaces(saved).size(), 17u);
  // The readers open it again.
  double x[4], y[4];
  char title[16];
  // There is no curve in the saved file, hence 0, but the call has opened the document again and
  // leaves it open. The test closes it.
  EXPECT_EQ(m->GetResultCurve(7, 0, 1, 4, x, y, title), 0);
  EXPECT_NE(m->hDoc, nullptr);
  ZQDOM_CloseDoc(m->hDoc);
}

TEST(InputFinishing, AnEmptyModelGetsTheControlValuesOnly) {
  Installation inst({"ZQ-VELK/S2"});
  auto m = Model("ZQ-VELK/S2", true);
  // The support gives the model something that a step could write, so the missing steps are due to
  // the empty model and not to empty tables.
  SSupport s;
  m->SetSupport(&s);
  Ran().clear();
  FinishInput(*m, *inst.catalogue, kAllPlaces);
  EXPECT_EQ(Ran(), std::vector<StepPlace>{StepPlace::kControlValues});
  // The value 0 is the number of kControlValues, the only place found in the saved file.
  EXPECT_EQ(SavedPlaces(inst.drive / "C/Modelle/m.zqx"), std::vector<int>{0});
}

TEST(InputFinishing, AStepsExceptionEndsItUnsaved) {
  Installation inst({"ZQ-VELK/S2"});
  auto m = Model("ZQ-VELK/S2");
  std::vector<WriterStep> steps = Steps<StepPlace::kControlValues, StepPlace::kSupports>();
  // Placed between steps that record: two run before it and one is registered after it, which
  // shows that the exception ends the sequence.
  steps.push_back({StepPlace::kLoadCases, Throwing});
  steps.push_back({StepPlace::kMemberLoads, Record<StepPlace::kMemberLoads>});
  Ran().clear();
  ExpectError([&] { FinishInput(*m, *inst.catalogue, steps); }, 2, u"wrong loadcategory in WriteLoadCasesToZQX");
  // Control values, supports and the throwing step make three; the member loads were not reached.
  EXPECT_EQ(Ran().size(), 3u);
  EXPECT_FALSE(fs::exists(inst.drive / "C/Modelle/m.zqx"));
  // The document stays open with what the steps before wrote.
  ASSERT_NE(m->hDoc, nullptr);
  const ZQDOM_HELEM info = ZQDOM_FindFirstChild(ZQDOM_GetRootElement(m->hDoc), "info");
  // A second "step" element proves that both steps before the exception wrote, as the throwing
  // step adds none.
  EXPECT_NE(ZQDOM_FindNextChild(ZQDOM_FindFirstChild(info, "step"), "step"), nullptr);
  ZQDOM_CloseDoc(m->hDoc);
}

TEST(InputFinishing, AFailedSaveIsReported) {
  Installation inst({"ZQ-VELK/S2"});
  auto m = Model("ZQ-VELK/S2");
  // The name is replaced after the model is set up, so template lookup and steps succeed and only
  // the save can fail.
  CopyText(m->modelName, "C:\\Fehlt\\m.zqx");  // no such folder
  ExpectError([&] { FinishInput(*m, *inst.catalogue, kAllPlaces); }, 2, u"Model not saved in FinshInputFromAD()");
  // The document is kept open when saving fails, so nothing written so far is lost; closing it is
  // then up to the caller.
  ASSERT_NE(m->hDoc, nullptr);
  ZQDOM_CloseDoc(m->hDoc);
}

TEST(InputFinishing, NoTemplateNothingSavedAfterTheFirstDump) {
  Installation inst({"ZQ-VELK/S2"});
  // The dumps need this folder. Only the first one appears, because it is written before the
  // template is opened and the second follows the steps.
  fs::create_directories(inst.drive / "C/Projekte");
  fs::remove(inst.drive / "I/Inst/vorlagen/ZQ-VELK_S2 Vorbelegung.zqx");
  auto m = Model("ZQ-VELK/S2");
  ExpectError([&] { FinishInput(*m, *inst.catalogue, kAllPlaces); }, 2, u"Template not found in OpenTemplateFile()");
  EXPECT_TRUE(fs::exists(inst.drive / "C/Projekte/ZQInterfaceDump-Anfang.txt"));
  EXPECT_FALSE(fs::exists(inst.drive / "C/Projekte/ZQInterfaceDump-Ende.txt"));
  EXPECT_FALSE(fs::exists(inst.drive / "C/Modelle/m.zqx"));
  auto none = Model("");
  ExpectError([&] { FinishInput(*none, *inst.catalogue, kAllPlaces); }, 2, u"ModulName is empty in OpenTemplateFile()");
}

// --- Numbers that are not finite ---------------------------------------------------

constexpr double kInf = std::numeric_limits<double>::infinity();
// Error texts spell the three special values "nan", "inf" and "-inf"; the cases below use all of
// them.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A model whose loads, coordinates, dimensions or materials hold a number
// that is not finite is refused before the template is opened: no step runs,
// nothing is saved, hDoc stays as it was.
TEST(InputFinishing, ANumberThatIsNotFiniteIsRefusedBeforeWriting) {
  // The setters are lambdas without captures, so they convert to a plain function pointer and the
  // cases fit into a constant array.
  struct Case {
    void (*set)(ZQ_Model&);
    const char16_t* text;
  };
  // Each text names the table, the index in it, the field and the value, so that a host can find
  // the offending record. Array fields carry an index of their own, as in values[3].
  const Case cases[] = {
      {[](ZQ_Model& m) {
         // The first load is stored with its default numbers before p1 is changed. The text must
         // therefore say loads[1], which proves that the index is the record's and not a constant
         // 0.
         SLoading l;
         m.SetLoad(&l);
         l.p1 = kNaN;
         m.SetLoad(&l);
       },
       u"loads[1].p1 = nan is not a finite number in FinshInputFromAD"},
      {[](ZQ_Model& m) {
         SLoading l;
         l.x = -kInf;
         m.SetLoad(&l);
       },
       u"loads[0].x = -inf is not a finite number in FinshInputFromAD"},
      {[](ZQ_Model& m) {
         SSupport s;
         m.SetSupport(&s);
         s.x = kInf;
         m.SetSupport(&s);
       },
       u"supports[1].x = inf is not a finite number in FinshInputFromAD"},
      {[](ZQ_Model& m) {
         SLoadingImposedDisplacement d;
         d.f = kNaN;
         m.SetLoadDisplacement(&d);
       },
       u"displacements[0].f = nan is not a finite number in FinshInputFromAD"},
      {[](ZQ_Model& m) {
         SCrossSectionSteel s;
         s.values[3] = -kInf;
         m.SetCrossectionSteel(&s);
       },
       u"sectionsSteel[0].values[3] = -inf is not a finite number in FinshInputFromAD"},
      {[](ZQ_Model& m) {
         SCrossSectionConcreteTimber s;
         s.hy = kNaN;
         m.SetCrossectionTimber(&s);
       },
       u"sectionsTimber[0].hy = nan is not a finite number in FinshInputFromAD"},
      {[](ZQ_Model& m) {
         SInternalForces f;
         f.dForces[14] = kInf;
         m.SetInternalForces(&f);
       },
       u"internalForces[0].dForces[14] = inf is not a finite number in FinshInputFromAD"},
      {[](ZQ_Model& m) {
         SFootingLoading f;
         f.dMy = kNaN;
         m.SetFootingLoading(&f);
       },
       u"footingLoadings[0].dMy = nan is not a finite number in FinshInputFromAD"},
      {[](ZQ_Model& m) {
         // The first argument is the number of the point and also its index: point 7 is reported
         // as slabPointY[7], although it is only the second one added.
         m.AddSlabPoint(1, 0.0, 0.0);
         m.AddSlabPoint(7, 1.0, kNaN);
       },
       u"slabPointY[7] = nan is not a finite number in FinshInputFromAD"},
      {[](ZQ_Model& m) { m.wallGeometry.hoehe[1] = kInf; },
       u"wallGeometry.hoehe[1] = inf is not a finite number in FinshInputFromAD"},
      {[](ZQ_Model& m) { m.footingGeometry.afu = -kInf; },
       u"footingGeometry.afu = -inf is not a finite number in FinshInputFromAD"},
      {[](ZQ_Model& m) { m.roofGeometry.alpha[0] = kNaN; },
       u"roofGeometry.alpha[0] = nan is not a finite number in FinshInputFromAD"},
      {[](ZQ_Model& m) { m.roofLoading.windBauH = kInf; },
       u"roofLoading.windBauH = inf is not a finite number in FinshInputFromAD"},
      {[](ZQ_Model& m) { m.materialSteel.fyk = kNaN; },
       u"materialSteel.fyk = nan is not a finite number in FinshInputFromAD"},
      {[](ZQ_Model& m) { m.materialMasonry[2].fk = kInf; },
       u"materialMasonry[2].fk = inf is not a finite number in FinshInputFromAD"},
      {[](ZQ_Model& m) { m.timberConnectionGeometry.dAngle2 = kNaN; },
       u"timberConnectionGeometry.dAngle2 = nan is not a finite number in FinshInputFromAD"},
  };
  // One installation serves the whole table. A model file saved by any case would still be there
  // for the checks that follow.
  Installation inst({"ZQ-VELK/S2"});
  for (const Case& c : cases) {
    auto m = Model("ZQ-VELK/S2");
    c.set(*m);
    Ran().clear();
    // Code 3 marks bad input that is refused up front. A number that turns up only while a step is
    // writing gives code 2, as a later test shows.
    ExpectError([&] { FinishInput(*m, *inst.catalogue, kAllPlaces); }, 3, c.text);
    EXPECT_TRUE(Ran().empty()) << Narrow(c.text);
    EXPECT_EQ(m->hDoc, nullptr) << Narrow(c.text);
    EXPECT_FALSE(fs::exists(inst.drive / "C/Modelle/m.zqx")) << Narrow(c.text);
  }
}

// Only what the writers read counts: a slot above its table's counter, a
// slab point above the highest number, the reserves, and every table of an
// empty model (only its control values are written).
TEST(InputFinishing, NumbersTheWritersDoNotReadAreNotChecked) {
  Installation inst({"ZQ-VELK/S2"});
  auto m = Model("ZQ-VELK/S2");
  SLoadCase c;  // load case 0, that of a default load
  m->SetLoadCase(&c);
  SLoading l;
  m->SetLoad(&l);
  // Written straight into the array, because SetLoad would raise the counter. With one load set,
  // slot 1 lies above the counter and is not looked at.
  m->loads[1].p1 = kNaN;
  m->loads[0].dReserve[0] = kNaN;
  m->AddSlabPoint(2, 1.0, 1.0);
  // The highest point number is 2, so index 3 lies outside the outline.
  m->slabPointX[3] = kInf;
  m->controlValues.dReserve[4] = kInf;
  FinishInput(*m, *inst.catalogue, kAllPlaces);
  EXPECT_TRUE(fs::exists(inst.drive / "C/Modelle/m.zqx"));

  auto empty = Model("ZQ-VELK/S2", true);
  empty->SetLoad(&l);
  // Slot 0 does count here, as SetLoad was called, and the same value would be refused in an
  // ordinary model. It passes because an empty model's loads are not written.
  empty->loads[0].F = kInf;
  FinishInput(*empty, *inst.catalogue, kAllPlaces);
  // Both models use the same file name. Finding place 0 alone shows that the second save replaced
  // the seventeen steps of the first.
  EXPECT_EQ(SavedPlaces(inst.drive / "C/Modelle/m.zqx"), std::vector<int>{0});
}

// A step that would write a number that is not finite ends input finishing
// as any step's exception does, the step and the value named.
TEST(InputFinishing, AStepsNumberThatIsNotFiniteEndsItUnsaved) {
  Installation inst({"ZQ-VELK/S2"});
  auto m = Model("ZQ-VELK/S2");
  std::vector<WriterStep> steps = Steps<StepPlace::kControlValues>();
  // The step knows only the field and the value. The writer's name at the end of the expected
  // text, WriteMemberLoads, is added by input finishing from the place the step is registered at.
  steps.push_back({StepPlace::kMemberLoads, [](ZQ_Model&) -> int { throw NonFiniteNumber("load_0.val0", -kInf); }});
  steps.push_back({StepPlace::kControlFlags, Record<StepPlace::kControlFlags>});
  Ran().clear();
  ExpectError([&] { FinishInput(*m, *inst.catalogue, steps); }, 2,
              u"load_0.val0 = -inf is not a finite number in WriteMemberLoads");
  // The control flags come after the failing step and must not run; the lambda does not log
  // itself, so only the first place is left.
  EXPECT_EQ(Ran(), std::vector<StepPlace>{StepPlace::kControlValues});
  EXPECT_FALSE(fs::exists(inst.drive / "C/Modelle/m.zqx"));
  ASSERT_NE(m->hDoc, nullptr);
  ZQDOM_CloseDoc(m->hDoc);
}

// Reads the file in one piece, so line breaks are compared too. A file that cannot be opened gives
// an empty text.
std::string FileText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The dumps before and after the steps, the second with what they changed.
TEST(InputFinishing, BothModelDumps) {
  Installation inst({"ZQ-VELK/S1"});
  fs::create_directories(inst.drive / "C/Projekte");
  auto m = Model("ZQ-VELK/S1");
  SSupport support;
  m->SetSupport(&support);
  support.x = 5.0;
  // The setter stores a copy, so the table holds a default support and one with x = 5.
  m->SetSupport(&support);
  SLoading load;
  load.iType = 3;
  load.iField = 1;
  load.loadCase = 1;
  load.x = 2.5;
  load.F = 12.5;
  m->SetLoad(&load);
  SLoadCase loadCase;
  loadCase.loadCase = 1;
  m->SetLoadCase(&loadCase);
  // The only step moves the load from load case 1 to 11. This is what the second golden file has
  // to show against the first, while the table of load cases keeps its 1.
  const WriterStep renumber[] = {{StepPlace::kLoadCases, Renumber}};
  FinishInput(*m, *inst.catalogue, renumber);
  EXPECT_EQ(FileText(inst.drive / "C/Projekte/ZQInterfaceDump-Anfang.txt"), FileText(GOLDEN_DIR "/finishing_before.txt"));
  EXPECT_EQ(FileText(inst.drive / "C/Projekte/ZQInterfaceDump-Ende.txt"), FileText(GOLDEN_DIR "/finishing_after.txt"));
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface

namespace ZQ_TEKTRA_Interface {
namespace {

// The whole road on the sample installation: the catalogue read at load, the
// template written for the module, the writers built so far.
TEST(InputFinishing, SampleInstallation) {
  // Without the sample drive root there is no installation to work on, so the test stops here
  // instead of failing later with a misleading text.
  ASSERT_FALSE(kSampleDriveRoot.empty());
  OwnDriveWithSampleInstallation({"C/Modelle"});

  auto m = std::make_unique<ZQ_Model>();
  // The umlaut is a single byte, written as an escape to be independent of the source encoding.
  // The escape ends before the g, which is not a hexadecimal digit.
  m->SetNewModelFromAD("C:\\Modelle\\Tr\xE4ger.zqx", 1, 3, 2, false, false, false, true);
  SModulInfos best;
  ASSERT_EQ(m->GetRelevantModule(&best), 1);
  EXPECT_STREQ(best.szModul, "ZQ-VELK/S2");
  // The choice made by GetRelevantModule is not taken over by itself; input finishing needs the
  // selected module to find its template.
  m->SetSelectedModul(best.szModul);
  SCrossSectionSteel ipe;
  CopyText(ipe.Name, "IPE 300");
  m->SetCrossectionSteel(&ipe);
  // Takes neither catalogue nor steps: the public method works with the catalogue read at load and
  // the library's own writers.
  m->FinshInputFromAD();
  EXPECT_EQ(m->hDoc, nullptr);

  const ZQDOM_HDOC doc = ZQDOM_OpenDoc("C:\\Modelle\\Tr\xE4ger.zqx");
  const ZQDOM_HELEM root = ZQDOM_GetRootElement(doc);
  EXPECT_STREQ(ZQDOM_GetString(root, "progname"), "VELK");
  EXPECT_STREQ(ZQDOM_GetString(root, "modulename"), "S2");
  // The flag has to be 0 in the saved file, so that the finished model is not taken for a template
  // itself.
  EXPECT_EQ(ZQDOM_GetInt(ZQDOM_FindFirstChild(root, "info"), "bIsTemplate"), 0);
  ZQDOM_CloseDoc(doc);

  SModulInfos all[100];
  m->iComponentKind = 7;
  m->iMaterial = 4;
  m->iSystem = 0;
  m->bEmptyModel = 1;
  // The result is exactly the length of the array, so index 99 is the last record. The fields set
  // above widen the choice to this many modules.
  EXPECT_EQ(m->GetAllRelevantModuls(all), 100);
  EXPECT_STREQ(all[99].szModul, "ZQ-LUNK/B1");
  ZQ_ProjectCenter center;
  center.ConvertToModulInfo("ZQ-iTOV", &best);
  EXPECT_STREQ(best.szShortProgName, "iTOV");
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
