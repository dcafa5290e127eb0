// The loop a host runs per member: elastic stresses, flexural and lateral-
// torsional buckling for each of 1000 force sets on an open IPE 300.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "FerrantG.h"

namespace {

std::vector<FRT_InternalForces> ForceSets() {
  std::vector<FRT_InternalForces> sets(1000);
  for (std::size_t k = 0; k < sets.size(); ++k) {
    const double s = double(k) / double(sets.size());
    FRT_InternalForces& f = sets[k];
    f = FRT_InternalForces{};
    f.N = -50.0 - 450.0 * s;
    f.My = 10.0 + 80.0 * s;
    f.Mz = k % 2 ? 3.0 * s : 0.0;  // every other set biaxial
    f.Vz = 20.0 + 30.0 * s;
  }
  return sets;
}

void BM_ChecksPerForceSet(benchmark::State& state) {
  const int h = FRT_hStart(JQX_STANDARD_DB, "IPE", "IPE 300", "EC", 0, 1.0, 1.1, 1.25, 0.0, "");
  if (h == 0) {
    state.SkipWithError("IPE 300 not opened");
    return;
  }
  const std::vector<FRT_InternalForces> sets = ForceSets();
  auto elastic = std::make_unique<FRT_ResElastic>();
  FRT_ResBuckling buckling;
  FRT_ResLTBuckling lt;
  for (auto _ : state) {
    int computed = 1;
    for (const FRT_InternalForces& given : sets) {
      FRT_InternalForces f = given;
      computed &= FRT_hCalcElastic(h, 235.0, &f, 0, elastic.get());
      computed &= FRT_hCalcBuckling(h, 235.0, &f, 5.0, 5.0, 1.0, 1.0, &buckling);
      f = given;
      computed &= FRT_hCalcLTBuckling(h, 235.0, &f, 5.0, 5.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.0,
                                      0.0, 2.0, 0.0, &lt);
      benchmark::DoNotOptimize(lt.utl);
    }
    // A refused check returns early and would pass for a fast one.
    if (computed != 1) {
      state.SkipWithError("a check was refused");
      break;
    }
  }
  // Items are force sets: the time per item is the time per force set.
  state.SetItemsProcessed(state.iterations() * int64_t(sets.size()));
  FRT_hClose(h);
}
BENCHMARK(BM_ChecksPerForceSet)->Unit(benchmark::kMillisecond);

}  // namespace
