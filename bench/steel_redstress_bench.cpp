// Plate buckling by the reduced-stress method per force set: a welded
// girder whose web is drawn in pieces so that the section has 5, 20, 50 or
// 149 plate elements, without stiffeners and with two stiffened plates.
// The temporary sections of the stiffened check must not stay in JqxReg.
#include <benchmark/benchmark.h>

#include "FerrantG.h"
#include "JqxReg.h"

namespace {

// Flanges 30 x 2 (two elements each), the web 1 x 102 cm in `elements - 4`
// pieces; stiffened: one stiffener on the web's first piece and one on a
// bottom-flange half.
int StartGirder(int elements, bool stiffened) {
  const int h = FRT_hStartOnTheFly("EC", 0, 1.0, 1.1, 1.25, 0.0, "");
  FRT_hAddLine(h, 0, -15, 0, 15, 0, 2, 2, 0, 0, 0, 0);
  const int pieces = elements - 4;
  const double step = 102.0 / pieces;
  for (int k = 0; k < pieces; ++k) FRT_hAddLine(h, 0, 0, k * step, 0, (k + 1) * step, 1, 1, 0, 0, 0, 0);
  FRT_hAddLine(h, 0, -15, 102, 15, 102, 2, 2, 0, 0, 0, 0);
  if (FRT_hCalculate(h) != 1) return 0;
  if (stiffened) {
    FRT_ElementLagerung e{};
    int web = -1, flange = -1;
    for (int i = 0; FRT_hGetElementValues(h, i, &e) == 1; ++i) {
      if (web < 0 && (e.Typ == 3 || e.Typ == 4)) web = i;
      if (flange < 0 && e.Typ == 2) flange = i;
    }
    FRT_hCalc_PlateBucklingAddStiffener(h, web, 0.5 * step, 5, 100, 3);
    FRT_hCalc_PlateBucklingAddStiffener(h, flange, 7.5, 3, 10, 2);
  }
  return h;
}

void BM_RedStress(benchmark::State& state) {
  const int h = StartGirder(int(state.range(0)), state.range(1) != 0);
  if (h == 0) {
    state.SkipWithError("girder not calculated");
    return;
  }
  FRT_InternalForces f{};
  f.N = -300;
  f.My = 120;
  f.Vz = 150;
  FRT_ResKranBuckling r;
  for (auto _ : state) {
    if (FRT_hCalc_PlateBuckling_RedStress(h, 235, &f, 250, false, false, nullptr, nullptr, &r) != 1) {
      state.SkipWithError("check refused");
      break;
    }
    benchmark::DoNotOptimize(r.utl[0]);
  }
  FRT_hClose(h);
}
BENCHMARK(BM_RedStress)
    ->ArgNames({"elements", "stiffened"})
    ->ArgsProduct({{5, 20, 50, 149}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// 10⁴ stiffened checks: every JqxReg profile made between two probes must be
// gone again ("alive" counts the ones left).
void BM_StiffenedProfilesAlive(benchmark::State& state) {
  const int h = StartGirder(5, true);
  FRT_InternalForces f{};
  f.N = -300;
  FRT_ResKranBuckling r;
  const int first = JQX_PRO_Create();
  for (auto _ : state) {
    FRT_hCalc_PlateBuckling_RedStress(h, 235, &f, 250, false, false, nullptr, nullptr, &r);
  }
  const int last = JQX_PRO_Create();
  int alive = 0;
  for (int p = first + 1; p < last; ++p) alive += JQX_PRO_GetnTqe(p, 0) >= 0 ? 1 : 0;
  state.counters["alive"] = alive;
  if (alive != 0) state.SkipWithError("temporary profiles left in JqxReg");
  JQX_PRO_Delete(first);
  JQX_PRO_Delete(last);
  FRT_hClose(h);
}
BENCHMARK(BM_StiffenedProfilesAlive)->Iterations(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
