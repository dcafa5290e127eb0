// The loop a host runs per crane runway girder: for each of 1000 force sets
// on the HEB 400 of the crane runway example, the elastic check, plate buckling
// by the reduced-stress method with the wheel and crane fatigue of the web
// under the wheel.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "FerrantG.h"
#include "crane_runway_girder.h"

namespace {

std::vector<FRT_InternalForces> ForceSets() {
  std::vector<FRT_InternalForces> sets(1000);
  for (std::size_t k = 0; k < sets.size(); ++k) {
    const double s = double(k) / double(sets.size());
    FRT_InternalForces& f = sets[k];
    f = FRT_InternalForces{};
    f.My = 20.0 + 140.0 * s;
    f.Vz = 80.0 - 60.0 * s;
    f.Mz = k % 2 ? 8.0 * s : 0.0;  // every other set with a lateral moment
  }
  return sets;
}

void BM_CraneChecksPerForceSet(benchmark::State& state) {
  const int h = FRT_hStart(JQX_STANDARD_DB, "HEB", "HEB 400", "EC", 0, 1.0, 1.1, 1.25, 0.0, "");
  if (h == 0) {
    state.SkipWithError("HEB 400 not opened");
    return;
  }
  const double additional[3] = {210000.0, 81000.0, 6.0};
  FRT_hSetAdditionalValues(h, additional, 3);
  const std::vector<FRT_InternalForces> sets = ForceSets();
  FRT_KranData crane = CraneRunwayWheel();
  double tqs[23] = {};
  FRT_hGetTqsValues(h, tqs);
  auto elastic = std::make_unique<FRT_ResElastic>();
  auto buckling = std::make_unique<FRT_ResKranBuckling>();
  FRT_ResKranFat fat;
  for (auto _ : state) {
    int computed = 1;
    for (const FRT_InternalForces& given : sets) {
      FRT_InternalForces f = given;
      computed &= FRT_hCalcElastic(h, 235.0, &f, 0, elastic.get());
      f = given;
      computed &= FRT_hCalc_PlateBuckling_RedStress(h, 235.0, &f, 600.0, false, true, &crane,
                                                    nullptr, buckling.get());
      const double sigma = CraneWebTopSigma(given.My, tqs[1]);
      const double tau = CraneWebTau(given.Vz);
      computed &= FRT_hCalcKranFat(h, 0.0, sigma, tau, -tau, 1.15, 2, 3, 160, 2, 0.0, 0.0, &crane,
                                   nullptr, &fat);
    }
    if (!computed) {
      state.SkipWithError("a check was refused");
      break;
    }
    benchmark::DoNotOptimize(fat.value[7]);
  }
  state.counters["per force set"] =
      benchmark::Counter(double(state.iterations()) * double(sets.size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  FRT_hClose(h);
}
BENCHMARK(BM_CraneChecksPerForceSet)->Unit(benchmark::kMillisecond);

}  // namespace
