// Input finishing of a concrete beam with every table of the model full, on
// an installation of the benchmark's own (temporary folder): template opened,
// the writers built so far run, the model file saved.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "document_writer.h"
#include "input_finishing.h"
#include "program_catalogue.h"

using namespace ZQ_TEKTRA_Interface;
namespace fs = std::filesystem;

namespace {

std::unique_ptr<CProgDB> Installation(const fs::path& root) {
  const fs::path drive = root / "drive";
  for (const char* folder : {"I/Inst/pi", "I/Inst/vorlagen", "C/Modelle"}) fs::create_directories(drive / folder);
  std::ofstream(root / "registry.reg") << "[HKEY_CURRENT_USER\\software\\Quarvel\\StartSys]\n"
                                          "\"QuarvelInstallDir\"=\"I:\\\\Inst\"\n";
  ::setenv("ZQ_REGISTRY_FILE", (root / "registry.reg").c_str(), 1);
  ::setenv("ZQ_DRIVE_ROOT", drive.c_str(), 1);
  sample::SampleProgram p;
  p.code = "ZQ-VELK/B4";
  p.progType = 1;
  sample::WriteDocument((drive / "I/Inst/pi/VELK_B4.pi").string(), sample::ProgramInfoDocument(p));
  std::ofstream(drive / "I/Inst/vorlagen/ZQ-VELK_B4 Vorbelegung.zqx")
      << "<zqdoc format=\"1\"><e n=\"modul\"><s n=\"progname\">VELK</s><s n=\"modulename\">B4</s>"
         "<e n=\"info\"/><e n=\"input\"><e n=\"steu\"/><e n=\"system\"/><e n=\"lastUeberlagerung\"/></e></e></zqdoc>\n";
  return std::make_unique<CProgDB>(u"I:\\Inst");
}

std::unique_ptr<ZQ_Model> FullModel() {
  auto m = std::make_unique<ZQ_Model>();
  m->SetNewModelFromAD("C:\\Modelle\\bench.zqx", 0, 3, 2, false, false, false, true);
  m->SetSelectedModul("ZQ-VELK/B4");
  for (int i = 0; i < 19; ++i) {
    SSupport s;
    s.x = 2.0 * i;
    m->SetSupport(&s);
    SRoofSupport r;
    m->SetRoofSupport(&r);
    SCrossSectionConcreteTimber c;
    c.x = 2.0 * i;
    c.l = 2.0;
    c.bx = 30.0;
    c.hy = 60.0;
    m->SetCrossectionConcrete(&c);
    SLoadTransfer t;
    m->SetLoadTransfer(&t);
  }
  for (int i = 0; i < 499; ++i) {
    SLoading l;
    l.iType = 1;
    l.iField = 1 + i % 18;
    l.loadCase = 1 + i % 49;
    l.p1 = l.p2 = 1.0 + i;
    m->SetLoad(&l);
    SLoadingImposedDisplacement d;
    d.iNode = 1 + i % 19;
    d.loadCase = 1 + i % 49;
    m->SetLoadDisplacement(&d);
  }
  for (int i = 0; i < 99; ++i) {
    SInternalForces f;
    m->SetInternalForces(&f);
    SFootingLoading fl;
    m->SetFootingLoading(&fl);
  }
  for (int i = 0; i < 49; ++i) {
    SLoadCase c;
    c.loadCase = 1 + i;
    c.iAction = 1 + i;
    m->SetLoadCase(&c);
  }
  for (int i = 1; i < 2000; ++i) m->AddSlabPoint(i, i, -i);
  for (int i = 1; i < 500; ++i) m->AddSlabLine(i, i, i + 1);
  return m;
}

}  // namespace

static void BM_FinshInputFromAD(benchmark::State& state) {
  // A folder of this run's own: runs side by side never share one.
  std::string pattern = (fs::temp_directory_path() / "zqfinishbench.XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const fs::path root = pattern;
  const std::unique_ptr<CProgDB> catalogue = Installation(root);
  const std::unique_ptr<ZQ_Model> source = FullModel();
  auto m = std::make_unique<ZQ_Model>();
  for (auto _ : state) {
    // The supports step changes the model in place: every run starts anew.
    state.PauseTiming();
    *m = *source;
    state.ResumeTiming();
    FinishInput(*m, *catalogue, WriterSteps());
  }
  fs::remove_all(root);
}
BENCHMARK(BM_FinshInputFromAD)->Unit(benchmark::kMillisecond);
