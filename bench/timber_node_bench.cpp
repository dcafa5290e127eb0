// Timber node classification of nodes that fit no connection, so that every
// test runs, the ridge and collar-beam pair searches over all member pairs.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "ZQ_TEKTRA_Interface.h"

using namespace ZQ_TEKTRA_Interface;

static void BM_CheckNodeForConnections(benchmark::State& state) {
  // Inclined members in scattered directions: no two mirror each other.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> direction(-1.0, 1.0);
  std::vector<STimberBeam> beams(static_cast<std::size_t>(state.range(0)));
  for (STimberBeam& b : beams) {
    b.dX = direction(rng);
    b.dY = direction(rng);
    b.dZ = 0.2 + direction(rng) * 0.1;
    b.dWidth = 10.0;
    b.dHeight = 20.0;
  }
  STimberConnection node;
  node.nBeams = static_cast<int32_t>(beams.size());
  node.pBeams = beams.data();
  auto model = std::make_unique<ZQ_Model>();
  char label[256];
  for (auto _ : state) {
    benchmark::DoNotOptimize(model->CheckNodeForConnections(&node, label));
  }
}
BENCHMARK(BM_CheckNodeForConnections)->Arg(3)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
