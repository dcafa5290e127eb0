// Input finishing of members with a full load table (499 member loads) on an
// installation of the benchmark's own: a steel beam ("ZQ-VELK/S3", a
// numbered "load_%i" list) whose loads all merge into one entry or none
// merge, and a concrete column ("ZQ-ZARP/B1") whose loads across the column
// each give two entries (998).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "finishing_installation.h"

using namespace ZQ_TEKTRA_Interface;
namespace fs = std::filesystem;

namespace {

constexpr int kLoads = 499;

// Loads of 0.01 m each side by side: one intensity and load case (they all
// merge) or a load case each (none merge).
std::unique_ptr<ZQ_Model> Beam(bool mergeable) {
  auto m = std::make_unique<ZQ_Model>();
  m->SetNewModelFromAD("C:\\Modelle\\bench.zqx", 1, 3, 2, false, false, false, true);
  m->SetSelectedModul("ZQ-VELK/S3");
  for (double x : {0.0, 5.0, 10.0}) {
    SSupport s;
    s.x = x;
    m->SetSupport(&s);
  }
  for (int i = 0; i < 49; ++i) {
    SLoadCase c;
    c.loadCase = 1 + i;
    c.iAction = 1;
    c.iCategory = i % 11;
    m->SetLoadCase(&c);
  }
  for (int i = 0; i < kLoads; ++i) {
    SLoading l;
    l.iType = 1;
    l.iDirection = 2;
    l.iField = 1;
    l.x = 0.01 + 0.02 * i;
    l.l = 0.02;
    l.loadCase = mergeable ? 1 : 1 + i % 49;
    l.p1 = l.p2 = mergeable ? 2.0 : 2.0 + i;
    m->SetLoad(&l);
  }
  return m;
}

std::unique_ptr<ZQ_Model> Column() {
  auto m = std::make_unique<ZQ_Model>();
  m->SetNewModelFromAD("C:\\Modelle\\bench.zqx", 0, 1, 1, false, false, false, true);
  m->SetSelectedModul("ZQ-ZARP/B1");
  for (double x : {0.0, 6.0}) {
    SSupport s;
    s.x = x;
    m->SetSupport(&s);
  }
  SLoadCase c;
  c.loadCase = 1;
  c.iAction = 1;
  m->SetLoadCase(&c);
  for (int i = 0; i < kLoads; ++i) {
    SLoading l;
    l.iType = 3;
    l.iDirection = 2;  // across the column: two entries each
    l.iField = 1;
    l.x = 0.05 + 0.01 * i;
    l.loadCase = 1;
    l.F = 1.0 + i;
    m->SetLoad(&l);
  }
  return m;
}

void Finish(benchmark::State& state, std::unique_ptr<ZQ_Model> (*make)()) {
  const fs::path root = bench::OwnTemporaryFolder("zq_bench_load_writers");
  if (root.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  // Templates with a load list for the steps to replace.
  const char* input =
      "<e n=\"steu\"/><e n=\"system\"/><e n=\"lastUeberlagerung\"/><e n=\"lasten\"/>"
      "<e n=\"loads\"><i n=\"numOfLoads\">1</i><e n=\"load_0\"><i n=\"ltype\">11</i></e></e>";
  const std::unique_ptr<CProgDB> catalogue =
      bench::FinishingInstallation(root, {{"ZQ-VELK/S3", input}, {"ZQ-ZARP/B1", input}});
  bench::FinishCopies(state, *catalogue, *make());
  fs::remove_all(root);
}

}  // namespace

static void BM_FinshInputFromAD_BeamAllMerge(benchmark::State& state) {
  Finish(state, [] { return Beam(true); });
}
static void BM_FinshInputFromAD_BeamNoneMerge(benchmark::State& state) {
  Finish(state, [] { return Beam(false); });
}
static void BM_FinshInputFromAD_Column998Entries(benchmark::State& state) { Finish(state, Column); }
BENCHMARK(BM_FinshInputFromAD_BeamAllMerge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinshInputFromAD_BeamNoneMerge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinshInputFromAD_Column998Entries)->Unit(benchmark::kMillisecond);
