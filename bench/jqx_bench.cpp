// Speed of the cross-section library: calculation of a rolled I-section, a
// hollow section with rounded corners and a profile of 149 plates, stresses
// at a point, the standard database, the plastic utilisation through the
// library's own call.
#include <benchmark/benchmark.h>

#include "JqxReg.h"

namespace {

int Ipe300() {
  const int p = JQX_PRO_Create();
  JQX_PRO_GenerateProfile(p, 0, 27.86, 0.71, 15, 1.07, 15, 1.07, 1.5);
  return p;
}

// A closed cell with stiffening ribs: 149 plate elements, the most a steel
// member takes.
int ManyPlates() {
  const int p = JQX_PRO_Create();
  const int ribs = 49;
  auto line = [&](double ya, double za, double ye, double ze, double t) {
    JqxWallLine l{};
    l.yA = ya, l.zA = za, l.yE = ye, l.zE = ze, l.ta = l.te = t;
    JQX_PRO_AddWLine(p, l);
  };
  for (int i = 0; i < ribs; ++i) line(i * 2.0, 0, (i + 1) * 2.0, 0, 1.0);  // top plate
  line(0, 0, 0, 40, 1.0);
  line(ribs * 2.0, 0, ribs * 2.0, 40, 1.0);
  for (int i = 0; i < ribs; ++i) line(i * 2.0, 40, (i + 1) * 2.0, 40, 1.0);  // bottom plate
  for (int i = 1; i < ribs; ++i) line(i * 2.0, 0, i * 2.0, 3, 0.5);          // ribs under the top plate
  line(ribs - 1.0, 40, ribs - 1.0, 37, 0.5);                                 // one on the bottom plate
  return p;
}

void BM_CalculateIpe(benchmark::State& state) {
  const int p = Ipe300();
  for (auto _ : state) {
    JQX_PRO_Move(p, 0, 0);  // marks the profile changed
    benchmark::DoNotOptimize(JQX_PRO_Calculate(p));
  }
  JQX_PRO_Delete(p);
}
BENCHMARK(BM_CalculateIpe);

// Hot-finished SHS 100 × 100 × 10: 36 plates round one cell and four corner areas.
void BM_CalculateRoundedRhs(benchmark::State& state) {
  const int p = JQX_PRO_Create();
  JQX_PRO_GenerateProfile(p, 9, 10, 1, 10, 1, 0, 1, 1.5);
  for (auto _ : state) {
    JQX_PRO_Move(p, 0, 0);
    benchmark::DoNotOptimize(JQX_PRO_Calculate(p));
  }
  JQX_PRO_Delete(p);
}
BENCHMARK(BM_CalculateRoundedRhs);

void BM_Calculate149Plates(benchmark::State& state) {
  const int p = ManyPlates();
  state.counters["plates"] = JQX_PRO_GetnTqe(p, 0);
  for (auto _ : state) {
    JQX_PRO_Move(p, 0, 0);
    benchmark::DoNotOptimize(JQX_PRO_Calculate(p));
  }
  JQX_PRO_Delete(p);
}
BENCHMARK(BM_Calculate149Plates);

void BM_GetSpan(benchmark::State& state) {
  const int p = Ipe300();
  JQX_PRO_Calculate(p);
  const double forces[8] = {-100, 50, 5, 1, 20, 80, 2, 1};
  double out[2];
  int element = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(JQX_PRO_GetSpan(p, 0, element, 1, 0.3, out, forces));
    element = (element + 1) % 5;
  }
  state.SetItemsProcessed(state.iterations());
  JQX_PRO_Delete(p);
}
BENCHMARK(BM_GetSpan);

// One plastic utilisation of an IPE under all eight forces, as the steel
// library's plastic check makes it.
void BM_UtilizationIpe(benchmark::State& state) {
  const int p = Ipe300();
  JQX_PRO_Calculate(p);
  const double forces[8] = {-300, 60, 8, 0.5, 20, 90, 0.5, 3};
  for (auto _ : state) benchmark::DoNotOptimize(JQX_TSV_Utilization(p, 0, 23.5, forces));
  JQX_PRO_Delete(p);
}
BENCHMARK(BM_UtilizationIpe);

// The seventy calls with which the steel member finds the plastic values of
// a section: seven components, ten trial forces each.
void PlasticValueSearch(benchmark::State& state, int p) {
  for (auto _ : state) {
    for (int k = 1; k < 8; ++k) {
      double force = 10;
      for (int i = 0; i < 10; ++i, force *= 3) {
        double f[8] = {};
        f[k] = force;
        benchmark::DoNotOptimize(JQX_TSV_Utilization(p, 0, 23.5, f));
      }
    }
  }
  JQX_PRO_Delete(p);
}

void BM_PlasticValueSearchIpe(benchmark::State& state) { PlasticValueSearch(state, Ipe300()); }
BENCHMARK(BM_PlasticValueSearchIpe)->Unit(benchmark::kMicrosecond);

// A channel goes through the strip model instead.
void BM_PlasticValueSearchChannel(benchmark::State& state) {
  const int p = JQX_PRO_Create();
  JQX_PRO_GenerateProfile(p, 2, 27, 0.7, 10, 1.5, 10, 1.5, 0);
  PlasticValueSearch(state, p);
}
BENCHMARK(BM_PlasticValueSearchChannel)->Unit(benchmark::kMillisecond);

void BM_StandardDatabase(benchmark::State& state) {
  const int p = JQX_PRO_Create();
  for (auto _ : state) {
    const int db = JQX_DB_Open(JQX_STANDARD_DB, 0);
    benchmark::DoNotOptimize(JQX_DB_GetProject(db, "\\HEB\\HEB 200", p));
    JQX_DB_Close(db);
  }
  JQX_PRO_Delete(p);
}
BENCHMARK(BM_StandardDatabase);

void BM_GetProject(benchmark::State& state) {
  const int p = JQX_PRO_Create();
  const int db = JQX_DB_Open(JQX_STANDARD_DB, 0);
  for (auto _ : state) benchmark::DoNotOptimize(JQX_DB_GetProject(db, "IPE\\IPE 300", p));
  JQX_DB_Close(db);
  JQX_PRO_Delete(p);
}
BENCHMARK(BM_GetProject);

}  // namespace
