// Speed of the wall as a one-span beam: a fresh beam per load, one
// trapezoidal and one point load, end forces and the field extreme from 101
// samples, over the end conditions the wall takes.  The wall calculation
// solves a dozen of these per load set.  Target: at least 1e5 beams per
// second on one core.
#include <benchmark/benchmark.h>

#include "c1_murvex.h"

namespace {

void WallBeam(benchmark::State& state) {
  static constexpr int kCodes[][2] = {{1, 1}, {2, 1}, {2, 2}, {-50, -50}, {-99, 1}, {0, 2}};
  const C1Murvex wall(Murvex::MurvexGVariant::kWall, "EC", 0, 1.5, 1.3, 1.0);
  double x, Mf, M1, Mn, Q1, Qn;
  int i = 0;
  for (auto _ : state) {
    const auto& c = kCodes[i % 6];
    const double L = 2.5 + 0.01 * (i % 50);
    wall.CalcEinfeldTraeger(L, c[0], c[1], i % 2 == 0, 1.2, 3.4, 2.0, 0.3 * L, 0.0, x, Mf, M1, Mn,
                            Q1, Qn);
    benchmark::DoNotOptimize(Mf);
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WallBeam);

}  // namespace
