// The module document writers on a template document, as input finishing
// runs them: a steel beam of 19 supports and 19 generated sections (each
// stored in two databases, the project file embedded 1 + n times) and a
// concrete beam of the same size.  Counter "bytes": the saved document.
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
#include "writer_steps.h"

namespace fs = std::filesystem;
using namespace ZQ_TEKTRA_Interface;

namespace {

// A registry and drive root of the benchmark's own, with an empty user
// cross-section database.
class Installation {
 public:
  Installation() {
    std::string pattern = (fs::temp_directory_path() / "zqbench.XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    fs::create_directories(dir_ / "drive/C/Projekte");
    std::ofstream(dir_ / "registry.reg") << "[HKEY_CURRENT_USER\\software\\Quarvel\\StartSys]\n"
                                            "\"userProfil\"=\"C:\\\\Projekte\\\\user.jqz\"\n";
    ::setenv("ZQ_REGISTRY_FILE", (dir_ / "registry.reg").c_str(), 1);
    ::setenv("ZQ_DRIVE_ROOT", (dir_ / "drive").c_str(), 1);
    const int db = JQX_DB_Open("", 1);
    JQX_DB_Save(db, (dir_ / "drive/C/Projekte/user.jqz").c_str());
    JQX_DB_Close(db);
  }
  ~Installation() { fs::remove_all(dir_); }

  // A template of the module: root, info, input with steu and system.
  std::string Template(const char* family, const char* variant) const {
    const fs::path path = dir_ / (std::string(family) + variant + ".zqx");
    std::ofstream(path) << "<zqdoc format=\"1\"><e n=\"module\"/></zqdoc>";
    ZQDOM_HDOC doc = ZQDOM_OpenDoc(path.c_str());
    ZQDOM_HELEM root = ZQDOM_GetRootElement(doc);
    ZQDOM_SetString(root, "progname", family);
    ZQDOM_SetString(root, "modulename", variant);
    ZQDOM_AddChildElement(root, "info");
    ZQDOM_HELEM input = ZQDOM_AddChildElement(root, "input");
    ZQDOM_AddChildElement(input, "steu");
    ZQDOM_AddChildElement(input, "system");
    ZQDOM_SaveDoc(doc);
    ZQDOM_CloseDoc(doc);
    return path.string();
  }
  fs::path dir() const { return dir_; }

 private:
  fs::path dir_;
};

std::unique_ptr<ZQ_Model> BeamModel(int material, const char* selected) {
  auto m = std::make_unique<ZQ_Model>();
  std::strcpy(m->modelName, "C:\\Projekte\\Hall.zqx");
  m->SetSelectedModul(selected);
  m->iMaterial = material;
  m->iComponentKind = 3;
  for (int i = 0; i < 19; ++i) {
    SSupport s;
    s.x = 5.0 * i;
    m->SetSupport(&s);
    if (material == 1) {
      SCrossSectionSteel p;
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

void Finish(benchmark::State& state, const char* family, const char* variant, int material) {
  Installation inst;
  const std::string templ = inst.Template(family, variant);
  const std::string code = std::string("ZQ-") + family + "/" + variant;
  auto m = BeamModel(material, code.c_str());
  const std::string saved = (inst.dir() / "drive/C/Projekte/Hall.zqx").string();
  for (auto _ : state) {
    m->hDoc = ZQDOM_OpenDoc(templ.c_str());
    WriteControlValues(m->hDoc, &m->controlValues, false);
    WriteSupports(*m);
    WriteCrossSections(*m);
    WriteControlFlags(*m);
    ZQDOM_SaveDocAs(m->hDoc, saved.c_str());
    ZQDOM_CloseDoc(m->hDoc);
    m->hDoc = nullptr;
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(saved));
}

void BM_FinishSteelBeam19Sections(benchmark::State& state) { Finish(state, "VELK", "S3", 1); }
BENCHMARK(BM_FinishSteelBeam19Sections)->Unit(benchmark::kMillisecond);

void BM_FinishConcreteBeam19Sections(benchmark::State& state) { Finish(state, "VELK", "B1", 0); }
BENCHMARK(BM_FinishConcreteBeam19Sections)->Unit(benchmark::kMillisecond);

}  // namespace
