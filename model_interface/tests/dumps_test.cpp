// The model dump and the result dump against golden files written by hand
// from the dump formats, and the dump files below the drive root.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include <sys/stat.h>

#include "dumps.h"
#include "expect_error.h"
#include "result_documents.h"
#include "scratch.h"

namespace ZQ_TEKTRA_Interface {
namespace {

std::string Golden(const std::string& name) {
  std::ifstream in(std::string(GOLDEN_DIR "/") + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What a writer printed into a stream.
template <class Write>
std::string Printed(Write write) {
  std::FILE* f = std::tmpfile();
  write(f);
  std::string text(static_cast<std::size_t>(std::ftell(f)), '\0');
  std::rewind(f);
  text.resize(std::fread(text.data(), 1, text.size(), f));
  std::fclose(f);
  return text;
}

TEST(ResultDump, SingleSpanSteelBeamInOnePass) {
  ResultModel model("VELKS1.zqx", "ZQ-VELK/S1");
  CopyText(model->modelName, "VELKS1.zqx");  // a name independent of the build folder
  model->hDoc = ZQDOM_OpenDoc(ResultDocumentPath("VELKS1.zqx").c_str());
  EXPECT_EQ(Printed([&](std::FILE* f) { model->DumpResults(f); }), Golden("results_VELKS1.txt"));
}

TEST(ResultDump, RoofInFourPasses) {
  ResultModel model("TULP.zqx", "ZQ-TULP/H1");
  CopyText(model->modelName, "TULP.zqx");
  model->hDoc = ZQDOM_OpenDoc(ResultDocumentPath("TULP.zqx").c_str());
  EXPECT_EQ(Printed([&](std::FILE* f) { model->DumpResults(f); }), Golden("results_TULP.txt"));
}

TEST(ResultDump, NullStreamAndLongCurves) {
  ResultModel model("curves.zqx", "ZQ-VELK/S1");
  model->DumpResults(nullptr);
  EXPECT_EQ(model->hDoc, nullptr);
  // The My curve has 120 points.
  ExpectError([&] { Printed([&](std::FILE* f) { model->DumpResults(f); }); }, 3, u"array to small in GetResultCurve");
}

// A steel beam of two spans with a bit of every table.
std::unique_ptr<ZQ_Model> SteelBeam() {
  auto m = std::make_unique<ZQ_Model>();
  m->SetNewModelFromAD("C:\\Projekte\\Halle.zqx", 1, 3, 2, false, false, false, true);
  m->SetSelectedModul("ZQ-VELK/S2");
  SMaterialSteel steel;
  CopyText(steel.Name, "S235");
  m->SetMaterialSteel(&steel);
  SCrossSectionSteel section;
  CopyText(section.Name, "IPE 300");
  section.iType = 1;
  const double ipe300[] = {30.0, 15.0, 0.71, 1.07, 1.5};
  std::copy(std::begin(ipe300), std::end(ipe300), section.values);
  m->SetCrossectionSteel(&section);
  for (double x : {0.0, 5.0, 10.0}) {
    SSupport s;
    s.x = x;
    s.cz = -1.0;
    m->SetSupport(&s);
  }
  SLoading selfWeight;
  selfWeight.iType = 1;
  selfWeight.loadCase = 1;
  selfWeight.l = 10.0;
  selfWeight.p1 = selfWeight.p2 = 0.422;
  m->SetLoad(&selfWeight);
  SLoading nothing;  // no value: not listed
  nothing.loadCase = 2;
  m->SetLoad(&nothing);
  SLoading imposed = selfWeight;
  imposed.loadCase = 2;
  imposed.p1 = imposed.p2 = 6.0;
  m->SetLoad(&imposed);
  SLoadingImposedDisplacement settlement;
  settlement.iNode = 2;
  settlement.loadCase = 2;
  settlement.f = -0.0125;
  m->SetLoadDisplacement(&settlement);
  SFootingLoading footing;
  footing.iLC = 1;
  footing.dN = 250.0;
  footing.dReserve[0] = 7.5;  // never printed
  m->SetFootingLoading(&footing);
  for (int lc : {1, 2}) {
    SLoadCase c;
    c.loadCase = lc;
    c.iAction = lc;
    c.iCategory = lc == 1 ? 0 : 2;
    m->SetLoadCase(&c);
  }
  return m;
}

TEST(ModelDump, SteelBeam) {
  const auto m = SteelBeam();
  EXPECT_EQ(Printed([&](std::FILE* f) { WriteModelDump(f, *m, false); }), Golden("model_steel_beam.txt"));
  const std::string after = Printed([&](std::FILE* f) { WriteModelDump(f, *m, true); });
  EXPECT_EQ(after.substr(0, after.find('\n')), "ZQ_TEKTRA_interface (nach Konvertierung)");
}

TEST(ModelDump, MaterialsAndSections) {
  auto masonry = std::make_unique<ZQ_Model>();
  masonry->iMaterial = 3;
  SCrossSectionConcreteTimber section;
  section.hy = 24.0;
  masonry->SetCrossectionTimber(&section);
  const std::string wall = Printed([&](std::FILE* f) { WriteModelDump(f, *masonry, false); });
  EXPECT_EQ(wall.find("material"), std::string::npos);
  EXPECT_EQ(wall.find("crossection"), std::string::npos);

  auto timber = std::make_unique<ZQ_Model>();
  timber->iMaterial = 2;
  timber->SetCrossectionTimber(&section);
  const std::string beam = Printed([&](std::FILE* f) { WriteModelDump(f, *timber, false); });
  EXPECT_NE(beam.find("material = timber\nMaterial-Name = C 16\n"), std::string::npos);
  EXPECT_NE(beam.find("hy= 24.00"), std::string::npos);

  auto all = std::make_unique<ZQ_Model>();
  all->iMaterial = 4;
  EXPECT_NE(Printed([&](std::FILE* f) { WriteModelDump(f, *all, false); }).find("material = all materials\n\n"),
            std::string::npos);
}

// The dump files stand below the drive root; without their folder they are
// skipped.
TEST(ModelDump, FilesBelowTheDriveRoot) {
  const std::filesystem::path folder = OwnDriveRoot() / "C" / "Projekte";
  const auto m = SteelBeam();
  DumpModel(*m, false);
  EXPECT_FALSE(std::filesystem::exists(folder));

  std::filesystem::create_directories(folder);
  DumpModel(*m, false);
  DumpModel(*m, true);
  std::ifstream before(folder / "ZQInterfaceDump-Anfang.txt");
  std::stringstream text;
  text << before.rdbuf();
  EXPECT_EQ(text.str(), Golden("model_steel_beam.txt"));
  EXPECT_TRUE(std::filesystem::exists(folder / "ZQInterfaceDump-Ende.txt"));
}

// A dump is saved as any other file: a read-only file under its name stays
// (also to root), and a FIFO under it is neither waited on nor written.
TEST(ModelDump, ItsNameIsNoWayAroundTheSaveRules) {
  namespace fs = std::filesystem;
  const fs::path folder = OwnDriveRoot({"C/Projekte"}) / "C" / "Projekte";
  const auto m = SteelBeam();
  const fs::path before = folder / "ZQInterfaceDump-Anfang.txt";
  const fs::path after = folder / "ZQInterfaceDump-Ende.txt";
  { std::ofstream(before) << "kept"; }
  fs::permissions(before, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  fs::create_symlink("pipe", after);

  DumpModel(*m, false);  // fopen "w" would have written over the read-only file
  DumpModel(*m, true);   // and waited for a reader of the FIFO
  std::ifstream in(before);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "kept");
  EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
