// Speed of the continuous beam.
//
// OneSpanBeam: a fresh one-span beam per load with one trapezoidal and one
// point load, over pinned, fixed, partly fixed and free ends, solved and
// sampled at 101 points as the masonry wall does with its beam (which
// bench/wall_beam_bench.cpp measures through the wall object).  Target: at
// least 1e5 beams per second on one core.
//
// ContinuousBeam: 1 to 1000 spans times 1 to 100 load cases, pinned or with
// both ends restrained (substitute spans); the cost must grow linearly with
// spans x load cases.
//
// SampledBeam: Calc of one load case plus 101 samples of Mx and Qx per span
// at 10, 100 and 1000 spans; a query must not depend on the number of
// spans, so the whole stays linear in spans.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "c1_traeger.h"

namespace {

void OneSpanBeam(benchmark::State& state) {
  // End kinds: pinned, fixed, 50 % and 99 % fixity, free.
  static constexpr int kEnden[][2] = {{0, 0}, {1, 0}, {1, 1}, {-50, -50}, {-99, 0}, {2, 1}};
  int i = 0;
  for (auto _ : state) {
    const auto& e = kEnden[i % 6];
    const double l = 2.5 + 0.01 * (i % 50);
    C1Traeger t;
    t.SetNFeld(1);
    C1Feld& f = t.Felder[1];
    f.SetAnfang(e[0] == 2 ? 0 : 1, 0.0);  // 2: a free start, the span a cantilever
    f.SetEnde(1, 0.0);
    f.SetLaenge(l);
    f.SetIy(1000.0);
    t.SetE(1000.0);
    if (e[0] == 1) t.SetAufl_1Eingespannt();
    if (e[1] == 1) t.SetAufl_nEingespannt();
    if (e[0] < 0) t.SetAufl1_Einspanngrad(-e[0]);
    if (e[1] < 0) t.SetAufln_Einspanngrad(-e[1]);
    t.Lasten.AddTrapezLast(1, 1, 0.0, l, 1.2, 3.4, "", 1, 0);
    t.Lasten.AddEinzelLast(1, 1, 0.3 * l, 2.0, "", 1, 0);
    t.Calc();
    double extreme = 0.0;
    for (int s = 0; s <= 100; ++s) {
      const double x = l * s / 100.0;
      extreme = std::max(extreme, std::fabs(t.Mx(1, x)) + std::fabs(t.Qx(1, x)));
    }
    benchmark::DoNotOptimize(extreme);
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(OneSpanBeam);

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

void SampledBeam(benchmark::State& state) {
  const int spans = static_cast<int>(state.range(0));
  C1Traeger t = ContinuousBeam(spans, 1, false);
  for (auto _ : state) {
    t.Calc();
    double summe = 0.0;
    for (int k = 1; k <= spans; ++k) {
      const double xa = t.GetXA(k), l = t.GetXE(k) - xa;
      for (int s = 0; s <= 100; ++s) {
        const double x = xa + l * s / 100.0;
        summe += t.Mx(1, x) + t.Qx(1, x);
      }
    }
    benchmark::DoNotOptimize(summe);
  }
  state.SetComplexityN(spans);
  state.SetItemsProcessed(state.iterations() * spans);
}
BENCHMARK(SampledBeam)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

}  // namespace
