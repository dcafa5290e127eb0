// The wall calculation through the exports of libMurvexG.so: the sample wall
// with built-in actions, with the caller's own combinations, with material
// rows that all fail, and opening and closing wall objects.  Peak memory is
// reported as the process's resident high-water mark.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstring>

#include "MurvexG.h"
#include "sample_wall_host.h"

namespace {

using namespace Murvex;

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

// Times only designs that succeed: a refused call returns early and would
// pass for a fast design.
bool Designs(benchmark::State& state, const SampleWall& s, int h, int m1 = 0) {
  if (s.Calc(h, m1) == 1) return true;
  char text[MURA_LAST_ERROR_SIZE];
  MURA_GetLastError(text);
  state.SkipWithError(text);
  return false;
}

void BM_SampleWallBuiltInActions(benchmark::State& state) {
  const SampleWall s;
  const int h = s.Open();
  if (Designs(state, s, h))
    for (auto _ : state) benchmark::DoNotOptimize(s.Calc(h));
  MURA_Close(h);
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_SampleWallBuiltInActions)->Unit(benchmark::kMicrosecond);

// n combinations of the caller over 12 load cases (permanent, live left and
// right, wind pressure and suction, repeated): combination i holds 1 + i % 4
// of them, so the variants checked (2 to 16 per combination) grow linearly
// with n.  Wider combinations are timed one at a time below: 2499 of up to
// 12 entries would ask for some ten million variants, seconds a calculation.
void BM_CallerCombinations(benchmark::State& state) {
  const SampleWall s;
  const int h = s.Open();
  for (int id = 0; id < 12; ++id) {
    const SLoadCase lc{id, 1 + id % 5};
    MURA_SetLoadCase(h, &lc);
  }
  const int n = int(state.range(0));
  for (int i = 0; i < n; ++i) {
    SLoadCombinationIn c{};
    c.iKind = 1;
    c.n = 1 + i % 4;
    for (int e = 0; e < c.n; ++e) {
      c.iLoadCase[e] = (i + e) % 12;
      c.dFactor[e] = e == 0 ? 1.35 : 1.5;
    }
    MURA_SetLoadCombination(h, &c);
  }
  if (Designs(state, s, h))
    for (auto _ : state) benchmark::DoNotOptimize(s.Calc(h));
  MURA_Close(h);
  state.SetComplexityN(n);
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_CallerCombinations)->Arg(10)->Arg(100)->Arg(1000)->Arg(2499)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// One combination of k load cases: 2^k variants.
void BM_CombinationWidth(benchmark::State& state) {
  const SampleWall s;
  const int h = s.Open();
  const int k = int(state.range(0));
  for (int id = 0; id < 12; ++id) {
    const SLoadCase lc{id, 1 + id % 5};
    MURA_SetLoadCase(h, &lc);
  }
  SLoadCombinationIn c{};
  c.iKind = 1;
  c.n = k;
  for (int e = 0; e < k; ++e) c.iLoadCase[e] = e, c.dFactor[e] = 1.35;
  MURA_SetLoadCombination(h, &c);
  if (Designs(state, s, h))
    for (auto _ : state) benchmark::DoNotOptimize(s.Calc(h));
  MURA_Close(h);
  state.counters["variants"] = double(1 << k);
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_CombinationWidth)->Arg(1)->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kMillisecond);

// 30 material rows that all fail (a hundredth of the strength): every row is
// designed in full.
void BM_ThirtyFailingRows(benchmark::State& state) {
  SampleWall s;
  s.mate.fk *= 0.01;
  const int h = s.Open();
  for (int row = 1; row < MURA_MATE_ROWS; ++row) MURA_SetMate(h, row, &s.mate);
  SResult summary;
  if (s.Calc(h, 1, &summary) != 1 || summary.iMate != MURA_MATE_ROWS - 1)
    state.SkipWithError("the rows do not all fail");
  else
    for (auto _ : state) benchmark::DoNotOptimize(s.Calc(h, 1));
  MURA_Close(h);
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_ThirtyFailingRows)->Unit(benchmark::kMillisecond);

void BM_StartClose(benchmark::State& state) {
  for (auto _ : state) {
    const int h = MURA_Start("EC", 0, 1.5, 1.3, 1.0);
    benchmark::DoNotOptimize(MURA_Close(h));
  }
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_StartClose);

}  // namespace
