// Input finishing with the writers built: a steel beam of 19 supports and
// 19 generated sections (each stored in two databases, the project file
// embedded 1 + n times) and a concrete beam of the same size.  Counter
// "bytes": the saved document.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "JqxReg.h"
#include "ZQDOMU.h"
#include "ZQ_TEKTRA_Interface.h"
#include "document_writer.h"
#include "input_finishing.h"
#include "program_catalogue.h"

namespace fs = std::filesystem;
using namespace ZQ_TEKTRA_Interface;

namespace {

// An installation of the benchmark's own: registry, program-info documents
// and templates of the two modules, an empty user cross-section database.
class Installation {
 public:
  // The folders must stand before files are written into them, the two environment variables are
  // set before the database and catalogue calls, and the catalogue comes last because it reads
  // what the earlier steps wrote.
  Installation() {
    std::string pattern = (fs::temp_directory_path() / "zqbench.XXXXXX").string();
    // mkdtemp overwrites the six X in place, so it needs a writable string rather than a literal.
    dir_ = ::mkdtemp(pattern.data());
    const fs::path drive = dir_ / "drive";
    for (const char* folder : {"I/Inst/pi", "I/Inst/vorlagen", "C/Projekte"}) {
      fs::create_directories(drive / folder);
    }
    // Backslashes are escaped twice, for C++ and for the .reg format: four in the source are two
    // in the file and mean one, so the value reads I:\Inst.
    std::ofstream(dir_ / "registry.reg") << "[HKEY_CURRENT_USER\\software\\Quarvel\\StartSys]\n"
                                            "\"QuarvelInstallDir\"=\"I:\\\\Inst\"\n"
                                            "\"userProfil\"=\"I:\\\\Inst\\\\user.jqz\"\n";
    ::setenv("ZQ_REGISTRY_FILE", (dir_ / "registry.reg").c_str(), 1);
    ::setenv("ZQ_DRIVE_ROOT", drive.c_str(), 1);
    const int db = JQX_DB_Open("", 1);
    JQX_DB_Save(db, (drive / "I/Inst/user.jqz").c_str());
    JQX_DB_Close(db);
    for (const char* variant : {"S3", "B1"}) {
      sample::SampleProgram p;
      p.code = std::string("ZQ-VELK/") + variant;
      p.progType = 1;
      sample::WriteDocument((drive / "I/Inst/pi" / (std::string("VELK_") + variant + ".pi")).string(),
                            sample::ProgramInfoDocument(p));
      // A slash cannot stand in a file name, so the template of ZQ-VELK/S3 is called ZQ-VELK_S3
      // Vorbelegung.zqx. The temporary stream closes at the end of the statement, before the
      // catalogue is built.
      std::ofstream(drive / "I/Inst/vorlagen" / (std::string("ZQ-VELK_") + variant + " Vorbelegung.zqx"))
          << "<zqdoc format=\"1\"><e n=\"modul\"><s n=\"progname\">VELK</s><s n=\"modulename\">"
          << variant
          << "</s><e n=\"info\"/><e n=\"input\"><e n=\"steu\"/><e n=\"system\"/>"
             "<e n=\"lastUeberlagerung\"/></e></e></zqdoc>\n";
    }
    catalogue_ = std::make_unique<CProgDB>(u"I:\\Inst");
  }
  ~Installation() { fs::remove_all(dir_); }

  const CProgDB& catalogue() const { return *catalogue_; }
  fs::path dir() const { return dir_; }

 private:
  fs::path dir_;
  // A pointer, because the catalogue can be constructed only at the end of the constructor body,
  // after its files exist.
  std::unique_ptr<CProgDB> catalogue_;
};

std::unique_ptr<ZQ_Model> BeamModel(int material, const char* selected) {
  auto m = std::make_unique<ZQ_Model>();
  m->SetNewModelFromAD("C:\\Projekte\\Hall.zqx", material, 3, 2, false, false, false, true);
  m->SetSelectedModul(selected);
  m->iMaterial = material;
  m->iComponentKind = 3;
  for (int i = 0; i < 19; ++i) {
    SSupport s;
    s.x = 5.0 * i;
    m->SetSupport(&s);
    if (material == 1) {
      SCrossSectionSteel p;
      // The names run from IPE 200 to IPE 560 in steps of 20, so no two of the 19 sections share
      // one.
      std::snprintf(p.Name, sizeof p.Name, "IPE %d", 200 + 20 * i);
      const double v[7] = {18.0 + i, 0.6, 10.0 + 0.5 * i, 0.9, 10.0 + 0.5 * i, 0.9, 1.2};
      std::memcpy(p.values, v, sizeof v);
      m->SetCrossectionSteel(&p);
    } else {
      SCrossSectionConcreteTimber c;
      c.bx = 30.0;
      c.hy = 50.0 + i;
      c.x = 5.0 * i;
      c.l = 5.0;
      m->SetCrossectionConcrete(&c);
    }
  }
  return m;
}

// The installation comes first, so that its environment variables are in force before the model is
// made. One model is finished again in each iteration, and only that call is timed. file_size
// throws if no document stands at the path behind C:\Projekte\Hall.zqx.
void Finish(benchmark::State& state, const char* code, int material) {
  Installation inst;
  auto m = BeamModel(material, code);
  for (auto _ : state) FinishInput(*m, inst.catalogue(), WriterSteps());
  state.counters["bytes"] = static_cast<double>(fs::file_size(inst.dir() / "drive/C/Projekte/Hall.zqx"));
}

void BM_FinishSteelBeam19Sections(benchmark::State& state) { Finish(state, "ZQ-VELK/S3", 1); }
BENCHMARK(BM_FinishSteelBeam19Sections)->Unit(benchmark::kMillisecond);

void BM_FinishConcreteBeam19Sections(benchmark::State& state) { Finish(state, "ZQ-VELK/B1", 0); }
BENCHMARK(BM_FinishConcreteBeam19Sections)->Unit(benchmark::kMillisecond);

}  // namespace
