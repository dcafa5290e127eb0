// Speed of the continuous beam (the one-span wall beam is measured with the
// wall object, bench/wall_beam_bench.cpp).
//
// ContinuousBeam: 1 to 1000 spans times 1 to 100 load cases, pinned or with
// both ends restrained (substitute spans); the cost must grow linearly with
// spans x load cases.
#include <benchmark/benchmark.h>

#include "c1_traeger.h"

namespace {

// Every load case: a uniform load over the whole beam and a point load in
// one span, so that each case has its own support moments.
C1Traeger ContinuousBeam(int spans, int cases, bool restrained) {
  C1Traeger t;
  t.SetNFeld(spans);
  for (int k = 1; k <= spans; ++k) {
    t.Felder[k].SetLaenge(3.0 + (k % 4));
    t.Felder[k].SetIy(8000 + 500 * (k % 3));
  }
  t.SetE(21000);
  if (restrained) {
    t.SetAufl1_Einspanngrad(60);
    t.Aufln_cM = 20000;
  }
  for (int lf = 1; lf <= cases; ++lf) {
    t.Lasten.AddTrapezLast(lf, 0, 0, 0, 5.0 + lf % 7, 5.0 + lf % 7, "", 1, 0);
    t.Lasten.AddEinzelLast(lf, 1 + (lf * 7) % spans, 1.5, 20.0, "", 1, 0);
  }
  return t;
}

void ContinuousBeamCalc(benchmark::State& state, bool restrained) {
  const int spans = static_cast<int>(state.range(0));
  const int cases = static_cast<int>(state.range(1));
  C1Traeger t = ContinuousBeam(spans, cases, restrained);
  for (auto _ : state) {
    t.Calc();
    benchmark::DoNotOptimize(t.Felder[spans].GetMB(cases, 1));
  }
  state.SetComplexityN(static_cast<int64_t>(spans) * cases);
  state.SetItemsProcessed(state.iterations() * spans * cases);
}
BENCHMARK_CAPTURE(ContinuousBeamCalc, pinned, false)
    ->ArgsProduct({{1, 10, 100, 1000}, {1, 10, 100}})
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(ContinuousBeamCalc, restrained, true)
    ->ArgsProduct({{1, 10, 100, 1000}, {1, 10, 100}})
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
