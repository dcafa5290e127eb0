// Plastic utilisation of an IPE 300 under all eight forces, and the seventy
// calls with which the steel member finds its plastic values.
#include <benchmark/benchmark.h>

#include "tsv_section.h"
#include "tests/tsv_test_sections.h"

namespace {

constexpr double kF = 23.5;

void BM_IpeAllEightForces(benchmark::State& state) {
  const jqx::TsvSection ipe = jqx::test::Ipe300();
  const jqx::TsvForces forces{-300, 60, 8, 0.5, 20, 90, 0.5, 3};
  for (auto _ : state) benchmark::DoNotOptimize(jqx::TsvUtilization(ipe, kF, forces));
}
BENCHMARK(BM_IpeAllEightForces);

// Seven components, ten trial forces each, as in the plastic-value search.
void BM_IpePlasticValueSearch(benchmark::State& state) {
  const jqx::TsvSection ipe = jqx::test::Ipe300();
  for (auto _ : state) {
    for (int k = 1; k < 8; ++k) {
      double force = 10;
      for (int i = 0; i < 10; ++i) {
        jqx::TsvForces f{};
        f[k] = force;
        benchmark::DoNotOptimize(jqx::TsvUtilization(ipe, kF, f));
        force *= 3;
      }
    }
  }
}
BENCHMARK(BM_IpePlasticValueSearch)->Unit(benchmark::kMicrosecond);

void BM_ChannelAllEightForces(benchmark::State& state) {
  const jqx::TsvSection ch = jqx::test::Channel(30, 10, 1, 1.5);
  const jqx::TsvForces forces{-300, 60, 8, 0.5, 20, 90, 0.5, 3};
  for (auto _ : state) benchmark::DoNotOptimize(jqx::TsvUtilization(ch, kF, forces));
}
BENCHMARK(BM_ChannelAllEightForces)->Unit(benchmark::kMicrosecond);

}  // namespace
