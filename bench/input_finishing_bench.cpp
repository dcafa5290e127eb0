// Input finishing of a concrete beam with every table of the model full, on
// an installation of the benchmark's own (temporary folder): template opened,
// the writers built so far run, the model file saved.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "finishing_installation.h"

using namespace ZQ_TEKTRA_Interface;
namespace fs = std::filesystem;

namespace {

// Supports stand at x = 0, 2 to 36, so the 19 of them bound 18 fields, and the loads below must
// stay within these counts. The same index drives each table, so every run finishes an identical
// model.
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
  // The remainders keep each reference inside what the model holds: fields 1 to 18, nodes 1 to 19,
  // load cases 1 to 49. For i = 498 that gives field 13, load case 9 and node 5.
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
  // Line i names i and i + 1, at most 500, which the point numbers 1 to 1999 cover.
  for (int i = 1; i < 500; ++i) m->AddSlabLine(i, i, i + 1);
  return m;
}

}  // namespace

static void BM_FinshInputFromAD(benchmark::State& state) {
  const fs::path root = bench::OwnTemporaryFolder("zq_bench_input_finishing");
  if (root.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::unique_ptr<CProgDB> catalogue = bench::FinishingInstallation(
      root, {{"ZQ-VELK/B4", "<e n=\"steu\"/><e n=\"system\"/><e n=\"lastUeberlagerung\"/>"}});
  // The temporary model lives until this call returns, so the source that each iteration copies
  // stays valid throughout the loop.
  bench::FinishCopies(state, *catalogue, *FullModel());
  fs::remove_all(root);
}
BENCHMARK(BM_FinshInputFromAD)->Unit(benchmark::kMillisecond);
