// Input finishing of the slab module "ZQ-RIVO/B1" with n slab points and n/4
// lines (up to the model's 1999 points and 499 lines), on the sample
// installation: template opened, every writer step, document saved.  Run
// with the sample installation's ZQ_REGISTRY_FILE and ZQ_DRIVE_ROOT (the
// smoke test sets them); the model file goes to a drive root of its own.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ZQ_TEKTRA_Interface.h"

namespace fs = std::filesystem;
using namespace ZQ_TEKTRA_Interface;

namespace {

// C:\Modelle in a folder of the benchmark's own, Q: the sample installation.
class OwnDrive {
 public:
  OwnDrive() {
    const char* sample = ::getenv("ZQ_DRIVE_ROOT");
    if (!sample) return;
    std::string pattern = (fs::temp_directory_path() / "zqslab.XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    fs::create_directories(dir_ / "C/Modelle");
    fs::create_directory_symlink(fs::path(sample) / "Q", dir_ / "Q");
    ::setenv("ZQ_DRIVE_ROOT", dir_.c_str(), 1);
  }
  ~OwnDrive() {
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  bool ready() const { return !dir_.empty(); }

 private:
  fs::path dir_;
};

void BM_FinishSlabOutline(benchmark::State& state) {
  static OwnDrive drive;
  if (!drive.ready()) {
    state.SkipWithError("ZQ_DRIVE_ROOT names no sample installation");
    return;
  }
  const int points = static_cast<int>(state.range(0));
  auto m = std::make_unique<ZQ_Model>();
  m->SetNewModelFromAD("C:\\Modelle\\slab.zqx", 0, 4, 0, false, false, false, true);
  m->SetSelectedModul("ZQ-RIVO/B1");
  for (int i = 1; i <= points; ++i) m->AddSlabPoint(i, 0.1 * i, 0.05 * i);
  for (int j = 1; j <= points / 4; ++j) m->AddSlabLine(j, j, j + 1);
  for (auto _ : state) {
    try {
      m->FinshInputFromAD();
    } catch (const ZQ_TEKTRA_Exception&) {
      state.SkipWithError("input finishing failed");
      break;
    }
  }
  state.SetComplexityN(points);
}
BENCHMARK(BM_FinishSlabOutline)->Arg(250)->Arg(1000)->Arg(1999)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
