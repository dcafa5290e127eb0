// The model object: about half a megabyte of records, constructed on the
// heap and assigned from one model to another.
#include <benchmark/benchmark.h>

#include <memory>

#include "ZQ_TEKTRA_Interface.h"

using ZQ_TEKTRA_Interface::ZQ_Model;

static void BM_ConstructModel(benchmark::State& state) {
  for (auto _ : state) {
    auto model = std::make_unique<ZQ_Model>();
    benchmark::DoNotOptimize(model.get());
  }
}
BENCHMARK(BM_ConstructModel);

static void BM_AssignModel(benchmark::State& state) {
  auto source = std::make_unique<ZQ_Model>();
  auto target = std::make_unique<ZQ_Model>();
  for (int i = 1; i < 1000; ++i) source->AddSlabPoint(i, i, -i);
  for (auto _ : state) {
    *target = *source;
    benchmark::DoNotOptimize(target.get());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AssignModel);
