// Full generations of load combinations near the capacity of each build.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "c1_komb.h"

namespace {

struct Belastung {
  std::vector<int> gruppen;  // sizes of the alternative groups
  int ungrouped;             // variable actions without a group
  int accidental;
  bool art[6];  // situations 1..5 switched on
};

void Definieren(C1Komb& k, const Belastung& b) {
  int nr = 1;
  auto einw = [&](char art, int kind, int group) {
    k.SetEinwirkungKurz(nr, art, kind, 1 + nr % 5, group, false);
    k.SetLastfall(nr++, 1);
  };
  einw('G', 0, 0);
  for (int g = 0; g < int(b.gruppen.size()); ++g)
    for (int m = 0; m < b.gruppen[g]; ++m) einw('Q', 1 + m % 6, g + 1);
  for (int i = 0; i < b.ungrouped; ++i) einw('Q', 1 + i % 6, 0);
  for (int i = 0; i < b.accidental; ++i) einw('A', 0, 0);
  k.SetArt1(b.art[1]);
  k.SetArt2(b.art[2]);
  k.SetArt3(b.art[3]);
  k.SetArt4(b.art[4]);
  k.SetArt5(b.art[5]);
}

void Generation(benchmark::State& state, C1KombVariant variant, const Belastung& b) {
  auto komb = std::make_unique<C1Komb>(variant);
  for (auto _ : state) {
    komb->Init();
    Definieren(*komb, b);
    komb->Calc(2, 0);
    benchmark::DoNotOptimize(komb->GetLastKombAnz());
  }
  state.counters["combinations"] = komb->GetLastKombAnz();
}

// One G and 48 variable actions, 11 of them in four groups: 2268 combinations.
const Belastung kGruppenG{{3, 3, 3, 2}, 37, 0, {false, true, false, false, false, true}};
// One G and 48 variable actions, 8 in four pairs: 1424 combinations.
const Belastung kGruppen{{2, 2, 2, 2}, 40, 0, {false, true, false, true, false, true}};
// 24 variable and 24 accidental actions, the wall's situations 1 to 4.
const Belastung kUnfall{{}, 24, 24, {false, true, true, true, true, false}};

BENCHMARK_CAPTURE(Generation, MurvexG_48_grouped, C1KombVariant::MurvexG(), kGruppenG)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Generation, Murvex_48_grouped, C1KombVariant::Murvex(), kGruppen)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Generation, MurvexG_24Q_24A, C1KombVariant::MurvexG(), kUnfall)
    ->Unit(benchmark::kMillisecond);

}  // namespace
