// Opening a steel member over a database IPE 300 (profile calculation,
// plate elements and plastic values), and the elastic check of a member of
// 5 and of 149 plate elements.
#include <benchmark/benchmark.h>

#include <memory>

#include "FerrantG.h"
#include "JqxReg.h"
#include "steel_members.h"

namespace {

void BM_StartDatabaseIpe300(benchmark::State& state) {
  for (auto _ : state) {
    const int h = FRT_hStart(JQX_STANDARD_DB, "IPE", "IPE 300", "EC", 0, 1.0, 1.0, 1.25, 0.0, "");
    if (h == 0) state.SkipWithError("FRT_hStart failed");
    FRT_hClose(h);
  }
}
BENCHMARK(BM_StartDatabaseIpe300)->Unit(benchmark::kMicrosecond);

// The member's own share of the Start: preparation and plastic values over
// an IPE 300 already read from the database.
void BM_StartOverLoadedIpe300(benchmark::State& state) {
  const int db = JQX_DB_Open(JQX_STANDARD_DB, 0);
  const int profile = JQX_PRO_Create();
  JQX_DB_GetProject(db, "IPE\\IPE 300", profile);
  JQX_PRO_Calculate(profile);
  for (auto _ : state) {
    const int h = FRT_iStart(profile, "EC", 0, 1.0, 1.0, 1.25, 0.0, "");
    if (h == 0) state.SkipWithError("FRT_iStart failed");
    FRT_iClose(h);
  }
  JQX_PRO_Delete(profile);
  JQX_DB_Close(db);
}
BENCHMARK(BM_StartOverLoadedIpe300)->Unit(benchmark::kMicrosecond);

void CalcElastic(benchmark::State& state, int h) {
  auto res = std::make_unique<FRT_ResElastic>();
  FRT_InternalForces f{};
  f.N = -200;
  f.Vz = 50;
  f.My = 40;
  f.Mz = 5;
  for (auto _ : state) {
    if (FRT_hCalcElastic(h, 235.0, &f, 0, res.get()) != 1) state.SkipWithError("FRT_hCalcElastic failed");
    benchmark::DoNotOptimize(res->utl);
  }
  FRT_hClose(h);
}

void BM_CalcElasticIpe300(benchmark::State& state) {
  CalcElastic(state, FRT_hStart(JQX_STANDARD_DB, "IPE", "IPE 300", "EC", 0, 1.0, 1.0, 1.25, 0.0, ""));
}
BENCHMARK(BM_CalcElasticIpe300)->Unit(benchmark::kMicrosecond);

// A host's loop: every force set a new one, so that nothing derived from the
// forces (the plastic distribution of the classification) is asked again.
void BM_CalcElasticIpe300NewForces(benchmark::State& state) {
  const int h = FRT_hStart(JQX_STANDARD_DB, "IPE", "IPE 300", "EC", 0, 1.0, 1.0, 1.25, 0.0, "");
  auto res = std::make_unique<FRT_ResElastic>();
  FRT_InternalForces f{};
  f.Vz = 50;
  f.My = 40;
  f.Mz = 5;
  int k = 0;
  for (auto _ : state) {
    f.N = -200.0 - 0.01 * (k++ % 1000);
    if (FRT_hCalcElastic(h, 235.0, &f, 0, res.get()) != 1) state.SkipWithError("FRT_hCalcElastic failed");
    benchmark::DoNotOptimize(res->utl);
  }
  FRT_hClose(h);
}
BENCHMARK(BM_CalcElasticIpe300NewForces)->Unit(benchmark::kMicrosecond);

void BM_CalcElastic149Plates(benchmark::State& state) { CalcElastic(state, steel_bench::Zigzag(149)); }
BENCHMARK(BM_CalcElastic149Plates)->Unit(benchmark::kMicrosecond);

}  // namespace
