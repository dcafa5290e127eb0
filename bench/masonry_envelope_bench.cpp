// The envelope runs once per combination variant and material row tried, so
// a wall with many combinations folds tens of thousands of results.
#include <benchmark/benchmark.h>

#include <vector>

#include "murvex_summary.h"

namespace {

// The differing moduli spread the peaks over different results, so no single one governs every
// component: No first reaches 100 at i = 30, Nu its 96 at i = 86. The moments take both signs or
// zero, and the utilisations stay below 1.
std::vector<Murvex::SResult> Results(int n) {
  std::vector<Murvex::SResult> results(n);
  for (int i = 0; i < n; ++i) {
    Murvex::SResult& r = results[i];
    r.iIndex = i;
    r.No = (i * 37) % 101, r.Nu = (i * 53) % 97, r.Nf = (i * 11) % 89;
    r.Mo = (i % 13) - 6.0, r.Mu = 6.0 - (i % 7), r.Mf = (i % 5) - 2.0;
    r.utlo = (i % 17) * 0.05, r.utlu = (i % 19) * 0.05, r.utlPo = (i % 23) * 0.04;
  }
  return results;
}

// The summary is built and seeded inside the loop, so no pass starts from the extremes of the one
// before.
void BM_EnvelopeTyped(benchmark::State& state) {
  const auto results = Results(int(state.range(0)));
  for (auto _ : state) {
    Murvex::SResult summary;
    Murvex::ResultSummary sink(summary);
    Murvex::StartLeastValues(sink);
    for (const auto& r : results) r.Envelope(sink);
    benchmark::DoNotOptimize(summary);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same fold into a plain array of doubles; its time includes allocating and zeroing the vector
// in each iteration.
void BM_EnvelopeDoubles(benchmark::State& state) {
  const auto results = Results(int(state.range(0)));
  for (auto _ : state) {
    std::vector<double> summary(Murvex::kSummaryDoubles, 0.0);
    Murvex::ArraySummary sink(summary.data());
    Murvex::StartLeastValues(sink);
    for (const auto& r : results) r.Envelope(sink);
    benchmark::DoNotOptimize(summary.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_EnvelopeTyped)->Arg(2499)->Arg(40000);
BENCHMARK(BM_EnvelopeDoubles)->Arg(2499)->Arg(40000);

}  // namespace
