// The drive paths of the registry values (installation and template folder)
// and of the model file, through the catalogue, the template lookup and the
// save of input finishing: ".." stays inside the drive as on the platform,
// and a path from the root of the current drive, of a share or of a device
// has no place here, even where this machine has the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "document_writer.h"
#include "expect_error.h"
#include "input_finishing.h"
#include "other_roots.h"
#include "program_catalogue.h"
#include "registry.h"
#include "scratch.h"

namespace ZQ_TEKTRA_Interface {
namespace {

namespace fs = std::filesystem;
using platform::testing_support::OtherRootNames;

// A registry string as the registry file writes it.
std::string RegistryString(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return "\"" + out + "\"";
}

// I:\Inst with the program-info document of ZQ-BAXT/G3 and its template in
// "vorlagen" and in D:\Templ, each marked with its folder; C:\Modelle.
class DrivePaths : public ::testing::Test {
 protected:
  DrivePaths() : drive_(OwnDriveRoot({"I/Inst/pi", "I/Inst/vorlagen", "D/Templ", "C/Modelle"})) {
    sample::SampleProgram p;
    p.code = "ZQ-BAXT/G3";
    p.progName = "Fundament";
    p.progType = 1;
    sample::WriteDocument((drive_ / "I/Inst/pi/baxt.pi").string(), sample::ProgramInfoDocument(p));
    for (const char* folder : {"I/Inst/vorlagen", "D/Templ"}) {
      std::ofstream(drive_ / folder / "ZQ-BAXT_G3 Vorbelegung.zqx")
          << "<zqdoc format=\"1\"><e n=\"modul\"><s n=\"vorlage\">" << folder << "</s></e></zqdoc>\n";
    }
  }

  void Registry(const std::string& install, const std::string& templates) const {
    const fs::path file = drive_.parent_path() / "registry.reg";
    std::ofstream registry(file);
    registry << "Windows Registry Editor Version 5.00\n\n"
                "[HKEY_CURRENT_USER\\software\\Quarvel\\StartSys]\n"
                "\"QuarvelInstallDir\"="
             << RegistryString(install) << "\n";
    if (!templates.empty()) {
      registry << "\n[HKEY_CURRENT_USER\\software\\Quarvel\\ini\\Start]\n\"VorlagenDir\"=" << RegistryString(templates)
               << "\n";
    }
    ::setenv("ZQ_REGISTRY_FILE", file.c_str(), 1);
  }

  fs::path drive_;
};

TEST_F(DrivePaths, DotsStayInsideTheDriveAndOtherRootsHaveNoPlace) {
  struct Case {
    std::string install;    // "QuarvelInstallDir"
    std::string templates;  // "VorlagenDir", empty: none
    std::string model;      // the model file
    const char* outcome;    // the template's folder, "code 4" (no catalogue) or "code 2" (no template)
    const char* saved;      // below the drive root; null: nowhere
  };
  std::vector<Case> cases = {
      {"I:\\..\\..\\Inst", "", "C:\\..\\Modelle\\x\\..\\m1.zqx", "I/Inst/vorlagen", "C/Modelle/m1.zqx"},
      {"I:\\Inst", "D:\\Templ\\..\\..\\..\\Templ\\.", "C:\\Modelle\\m2.zqx", "D/Templ", "C/Modelle/m2.zqx"},
      {"\\\\server\\I\\Inst", "", "C:\\Modelle\\m4.zqx", "code 4", nullptr},
  };
  // The drive's folders and a model file of this machine named from the root
  // of the current drive, of a share or of a device ("//tmp/...", which this
  // machine would take for its root).
  for (const std::string& other : OtherRootNames((drive_ / "I/Inst").string()))
    cases.push_back({other, "", "C:\\Modelle\\m3.zqx", "code 4", nullptr});
  for (const std::string& other : OtherRootNames((drive_ / "D/Templ").string()))
    cases.push_back({"I:\\Inst", other, "C:\\Modelle\\m5.zqx", "code 2", nullptr});
  for (const std::string& other : OtherRootNames((drive_ / "C/Modelle/m6.zqx").string()))
    cases.push_back({"I:\\Inst", "", other, "I/Inst/vorlagen", nullptr});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.install + " | " + c.templates + " | " + c.model);
    Registry(c.install, c.templates);
    const CProgDB catalogue(GetInstallDir());
    const auto model = std::make_unique<ZQ_Model>();
    ZQ_Model& m = *model;
    m.SetNewModelFromAD(c.model.c_str(), 1, 3, 2, false, false, false, true);
    m.SetSelectedModul("ZQ-BAXT/G3");
    const std::string outcome = c.outcome;
    if (outcome == "code 4") {
      EXPECT_EQ(catalogue.size(), 0u);
      ExpectError([&] { FinishInput(m, catalogue, {}); }, 4, u"pInfo=NULL in OpenTemplateFile()");
    } else if (outcome == "code 2") {
      ExpectError([&] { FinishInput(m, catalogue, {}); }, 2, u"Template not found in OpenTemplateFile()");
    } else {
      ASSERT_EQ(OpenTemplateFile(m, catalogue), m.hDoc);
      EXPECT_STREQ(ZQDOM_GetString(ZQDOM_GetRootElement(m.hDoc), "vorlage"), c.outcome);
      ZQDOM_CloseDoc(m.hDoc);
      m.hDoc = nullptr;
      if (c.saved) {
        FinishInput(m, catalogue, {});
      } else {
        ExpectError([&] { FinishInput(m, catalogue, {}); }, 2, u"Model not saved in FinshInputFromAD()");
        ZQDOM_CloseDoc(m.hDoc);
      }
    }
    if (c.saved) {
      EXPECT_TRUE(fs::exists(drive_ / c.saved));
    }
  }
  // Nothing written anywhere else of the drive, nor beside it.
  for (const char* model : {"m3.zqx", "m4.zqx", "m5.zqx", "m6.zqx"}) EXPECT_FALSE(fs::exists(drive_ / "C/Modelle" / model));
  EXPECT_FALSE(fs::exists(drive_.parent_path() / "Modelle"));
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
