// The design checks run once per combination variant, 2^n variants for a
// combination of n load cases: time and peak memory per variant as the load
// cases per combination and the combinations grow.  Both should stay flat.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "wall_calc_fixture.h"

namespace {

// Resident memory of the process in bytes ("VmRSS" now, "VmHWM" its peak).
long StatusBytes(const char* key) {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  long kb = 0;
  const std::size_t n = std::strlen(key);
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, key, n) == 0 && line[n] == ':') kb = std::atol(line + n + 1);
  std::fclose(f);
  return kb * 1024;
}

// Starts a new peak of the resident memory.
void ResetPeak() {
  if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", f);
    std::fclose(f);
  }
}

// A middle-storey wall with n caller load cases, each carrying a load of its
// own, and `combinations` ultimate combinations of all n.
std::unique_ptr<C1Murvex> Wall(int n, int combinations) {
  auto wall = wallcalc::MiddleWall();
  const Murvex::SFloor floors = wallcalc::Floor(5.0, 4.0, 20.0, 20.0);
  wall->SetFloor(0, &floors);
  C1KombX& k = wall->GetKomb();
  constexpr int kKinds[] = {1, 2, 4, 5};
  std::vector<int> ids(static_cast<std::size_t>(n));
  for (int id = 0; id < n; ++id) {
    k.AddLoadCase(id, kKinds[id % 4]);
    ids[std::size_t(id)] = id;
    const Murvex::SLoadAdditional load{id + 1, 0, 0, 1, 5.0 + id, 0.0, 0.0, 2.75, 0.0};
    wall->SetLoadAdditional(&load);
  }
  for (int c = 0; c < combinations; ++c) {
    std::vector<double> fac(std::size_t(n), 1.0 + 0.01 * c);
    k.AddLoadCombination(1, n, ids.data(), fac.data());
  }
  wallcalc::Records rec;
  wallcalc::Prepare(*wall, rec);
  return wall;
}

void BM_ChecksPerVariant(benchmark::State& state) {
  const int n = int(state.range(0));
  const int combinations = int(state.range(1));
  auto wall = Wall(n, combinations);
  const std::int64_t variants = wall->VariantCount(3);
  // The first calculation allocates the results and touches their pages;
  // its peak is the memory the checks need, the loop times them.
  ResetPeak();
  const long before = StatusBytes("VmRSS");
  wall->CalcMWNachweis(0, 1, 1, 0, 5.0);
  for (auto _ : state) {
    wall->CalcMWNachweis(0, 1, 1, 0, 5.0);
    benchmark::DoNotOptimize(wall->GetNoResult());
  }
  const long peak = StatusBytes("VmHWM");
  state.SetItemsProcessed(state.iterations() * variants);
  state.counters["variants"] = double(variants);
  state.counters["peak_bytes_per_variant"] = double(peak - before) / double(variants);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// Load cases 8, 12, 16, 20 per combination; more combinations where they fit
// the variants one calculation checks.  Under the sanitizers the largest
// cases would take gigabytes and are left out.
void Cases(benchmark::internal::Benchmark* b) {
  for (auto [n, combinations] : {std::pair{8, 1}, {8, 16}, {8, 256}, {12, 1}, {12, 16}, {16, 1},
                                  {16, 4}, {20, 1}}) {
    if (kSanitized && (std::int64_t(combinations) << n) > (std::int64_t(1) << 16)) continue;
    b->Args({n, combinations});
  }
}

BENCHMARK(BM_ChecksPerVariant)->Apply(Cases)->Unit(benchmark::kMillisecond);

// Heap bytes in use.
long HeapBytes() { return long(mallinfo2().uordblks); }

// Opening and closing a wall object as MURA_Start and MURA_Close do, and the
// heap an open wall holds before it calculates.
void BM_StartClose(benchmark::State& state) {
  for (auto _ : state) {
    auto wall = std::make_unique<C1Murvex>(Murvex::MurvexGVariant::kWall, "EC", 0, 1.5, 1.3, 1.0);
    benchmark::DoNotOptimize(wall.get());
  }
  constexpr int kOpen = 100;
  std::vector<std::unique_ptr<C1Murvex>> walls;
  const long before = HeapBytes();
  for (int i = 0; i < kOpen; ++i)
    walls.push_back(std::make_unique<C1Murvex>(Murvex::MurvexGVariant::kWall, "EC", 0, 1.5, 1.3, 1.0));
  state.counters["bytes_per_open_wall"] = double(HeapBytes() - before) / kOpen;
}
BENCHMARK(BM_StartClose)->Unit(benchmark::kMicrosecond);

// The whole wall calculation with 2^16 variants (2^10 under the sanitizers)
// and material rows that all fail (a hundredth of the strength), asked for in
// turn: every row is designed in full.  Thirty rows should take at most
// thirty times one row.
void BM_FailingMaterialRows(benchmark::State& state) {
  const int rows = int(state.range(0));
  auto wall = Wall(kSanitized ? 10 : 16, 1);
  Murvex::SMate weak = wallcalc::Mate();
  weak.fk *= 0.01;
  for (int row = 0; row < rows; ++row) wall->SetMate(row, &weak);
  wallcalc::Records rec;
  const auto calc = [&] {
    Murvex::SResult out;
    out.Init();
    Murvex::ResultSummary summary(out);
    Murvex::SWallData data = rec.data;
    wall->CalcWall(rows == 1 ? 0 : 1, 1, 1, 0, rec.checks, rec.fire, rec.factors, data, 3000.0,
                   3000.0, rec.system, summary);
    return out;
  };
  if (calc().iMate != rows - 1) {
    state.SkipWithError("the rows do not all fail");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(calc());
  state.counters["rows"] = rows;
}
BENCHMARK(BM_FailingMaterialRows)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
