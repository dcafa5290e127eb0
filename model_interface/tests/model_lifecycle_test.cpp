// A model's identity: new models for a file, module documents opened and
// saved, through Windows-form paths below the drive root of the tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "expect_error.h"
#include "result_documents.h"
#include "scratch.h"

namespace ZQ_TEKTRA_Interface {
namespace {

namespace fs = std::filesystem;

// C:\Modelle of the test's own drive root.
fs::path ModelFolder() { return OwnDriveRoot({"C/Modelle"}) / "C" / "Modelle"; }

// Both calls replace name, material, kind, system and flags, but leave supports and the selected
// module alone. A host may therefore fill in parts of the model before it names the file.
TEST(ModelLifecycle, NewModelKeepsWhatTheHostSetBefore) {
  auto m = std::make_unique<ZQ_Model>();
  SSupport s;
  m->SetSupport(&s);
  m->SetSelectedModul("ZQ-VELK/S2");
  // The numbers are material, component kind and system; the booleans are module flags 1 to 3 and
  // the direction of the z axis. The last one is passed as false because a new model starts with
  // 1, so the 0 below must come from this call.
  m->SetNewModelFromAD("C:\\P\\a.zqx", 1, 3, 2, true, true, false, false);
  EXPECT_STREQ(m->modelName, "C:\\P\\a.zqx");
  EXPECT_EQ(m->bEmptyModel, 0);
  EXPECT_EQ(m->iMaterial, 1);
  EXPECT_EQ(m->iComponentKind, 3);
  EXPECT_EQ(m->iSystem, 2);
  EXPECT_EQ(m->iModuleFlag1, 1);
  EXPECT_EQ(m->bModuleFlag2, 1);
  EXPECT_EQ(m->bModuleFlag3, 0);
  EXPECT_EQ(m->bZAxisTopDown, 0);
  m->SetSupport(&s);
  m->SetNewEmptyModel("C:\\P\\b.zqx", 0, 1, 0, false, false, true, true);
  EXPECT_EQ(m->bEmptyModel, 1);
  EXPECT_EQ(m->iModuleFlag1, 0);
  EXPECT_EQ(m->bModuleFlag3, 1);
  // One support was added before each of the two calls, and neither reset the counter.
  EXPECT_EQ(m->nSupports, 2);
  EXPECT_STREQ(m->selectedModul, "ZQ-VELK/S2");
  EXPECT_EQ(m->hDoc, nullptr);
}

// A name that does not fit would be cut and the document saved elsewhere.
TEST(ModelLifecycle, FileNamesMustFit) {
  auto m = std::make_unique<ZQ_Model>();
  // Lengths on either side of the limit: 255 characters are stored whole, 256 are refused.
  const std::string fits(255, 'a'), tooLong(256, 'a');
  m->SetNewModelFromAD(fits.c_str(), 0, 0, 0, false, false, false, true);
  EXPECT_EQ(std::string(m->modelName), fits);
  // The refused calls pass 1 for the material while the accepted one passed 0. The check of
  // iMaterial at the end thus shows that the name is tested before anything is stored.
  ExpectError([&] { m->SetNewModelFromAD(tooLong.c_str(), 1, 1, 1, false, false, false, true); }, 3,
              u"illegal fileName in SetNewModelFromAD");
  ExpectError([&] { m->SetNewEmptyModel(tooLong.c_str(), 1, 1, 1, false, false, false, true); }, 3,
              u"illegal fileName in SetNewEmptyModel");
  ExpectError([&] { m->OpenModel(tooLong.c_str()); }, 3, u"illegal fileName in OpenModel");
  ExpectError([&] { m->SetNewModelFromAD(nullptr, 1, 1, 1, false, false, false, true); }, 3,
              u"null pointer in SetNewModelFromAD");
  ExpectError([&] { m->SetNewEmptyModel(nullptr, 1, 1, 1, false, false, false, true); }, 3,
              u"null pointer in SetNewEmptyModel");
  ExpectError([&] { m->OpenModel(nullptr); }, 3, u"null pointer in OpenModel");
  EXPECT_EQ(std::string(m->modelName), fits);
  EXPECT_EQ(m->iMaterial, 0);
}

TEST(ModelLifecycle, OpenModelSelectsTheDocumentsModule) {
  const fs::path folder = ModelFolder();
  fs::copy_file(ResultDocumentPath("VELKS3.zqx"), folder / "Träger.zqx");
  auto m = std::make_unique<ZQ_Model>();
  // The path is given in Windows-1252, where \xE4 is "ä", and must find the file created above
  // under its Unicode name.
  m->OpenModel("C:\\Modelle\\Tr\xE4ger.zqx");
  EXPECT_STREQ(m->selectedModul, "ZQ-VELK/S3");
  EXPECT_STREQ(m->modelName, "C:\\Modelle\\Tr\xE4ger.zqx");
  ASSERT_NE(m->hDoc, nullptr);
  ZQDOM_CloseDoc(m->hDoc);
}

TEST(ModelLifecycle, OpenModelOfAFileThatCannotBeOpened) {
  // Called only to set up the folder, so that the file is the one thing missing.
  ModelFolder();
  auto m = std::make_unique<ZQ_Model>();
  m->SetNewModelFromAD("C:\\Modelle\\a.zqx", 1, 3, 2, false, false, false, true);
  m->SetSelectedModul("ZQ-VELK/S2");
  ExpectError([&] { m->OpenModel("C:\\Modelle\\missing.zqx"); }, 2, u"Model not found in OpenModel()");
  // A failed open leaves the earlier name and module in place.
  EXPECT_STREQ(m->modelName, "C:\\Modelle\\a.zqx");
  EXPECT_STREQ(m->selectedModul, "ZQ-VELK/S2");
  EXPECT_EQ(m->hDoc, nullptr);
}

TEST(ModelLifecycle, OpenModelWithoutOrWithOverlongModuleNames) {
  const fs::path folder = ModelFolder();
  // The element has neither a program nor a module name, so only the fixed parts "ZQ-" and "/"
  // remain.
  std::ofstream(folder / "bare.zqx") << "<zqdoc format=\"1\"><e n=\"modul\"/></zqdoc>\n";
  std::ofstream(folder / "long.zqx") << "<zqdoc format=\"1\"><e n=\"modul\"><s n=\"progname\">" << std::string(300, 'P')
                                      << "</s><s n=\"modulename\">S1</s></e></zqdoc>\n";
  auto m = std::make_unique<ZQ_Model>();
  m->OpenModel("C:\\Modelle\\bare.zqx");
  EXPECT_STREQ(m->selectedModul, "ZQ-/");
  // Closed before the next OpenModel puts another handle into hDoc.
  ZQDOM_CloseDoc(m->hDoc);
  m->OpenModel("C:\\Modelle\\long.zqx");
  // Cut to 255 characters, 3 for "ZQ-" and 252 of the 300 letters, which drops the module part.
  // SetSelectedModul refuses such a length instead of cutting it.
  EXPECT_EQ(std::string(m->selectedModul), "ZQ-" + std::string(252, 'P'));
  ZQDOM_CloseDoc(m->hDoc);
}

TEST(ModelLifecycle, SaveModelWritesTheOpenDocumentInPlace) {
  const fs::path folder = ModelFolder();
  fs::copy_file(ResultDocumentPath("VELKS1.zqx"), folder / "a.zqx");
  auto m = std::make_unique<ZQ_Model>();
  m->OpenModel("C:\\Modelle\\a.zqx");
  ASSERT_NE(m->hDoc, nullptr);
  ZQDOM_SetInt(ZQDOM_GetRootElement(m->hDoc), "berechnet", 1);
  m->SaveModel();
  // Closed before reading back, so the value checked below comes from the file and not from the
  // document in memory. The reopening uses the real path, which shows that SaveModel wrote to the
  // place the Windows path stands for.
  ZQDOM_CloseDoc(m->hDoc);
  const ZQDOM_HDOC saved = ZQDOM_OpenDoc((folder / "a.zqx").c_str());
  EXPECT_EQ(ZQDOM_GetInt(ZQDOM_GetRootElement(saved), "berechnet"), 1);
  ZQDOM_CloseDoc(saved);

  auto none = std::make_unique<ZQ_Model>();
  none->SaveModel();  // no document: nothing happens
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
