// The class-4 effective cross-section through FRT_hMake_EffCrossection:
// the first build (with rebuild, closing each section it hands out) and the
// cached evaluation of further forces, on welded sections of 20, 75 and 149
// plate elements and on a cold-formed lipped channel.  Each closed section
// must take its cross-section library profile with it, so that the number of
// live profiles does not grow with the builds.  Last, the cross-section
// check of a class-4 girder against the elastic check of the same section.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "FerrantG.h"
#include "JqxReg.h"

namespace {

// A welded I whose slender web (t = 0.5, 120 cm) is drawn as n - 4 plates
// between flanges 30 x 2: n plate elements.
int WeldedI(int n) {
  const int h = FRT_hStartOnTheFly("EC", 0, 1.0, 1.0, 1.25, 0.0, "");
  FRT_hAddLine(h, 0, -15, -60, 15, -60, 2, 2, 0, 0, 0, 0);
  FRT_hAddLine(h, 0, -15, 60, 15, 60, 2, 2, 0, 0, 0, 0);
  const int web = n - 4;
  for (int k = 0; k < web; ++k) {
    FRT_hAddLine(h, 0, 0, -60 + 120.0 * k / web, 0, -60 + 120.0 * (k + 1) / web, 0.5, 0.5, 0, 0,
                 0, 0);
  }
  FRT_hCalculate(h);
  return h;
}

struct Build {
  std::unique_ptr<FRT_ResElastic> res = std::make_unique<FRT_ResElastic>();
  double util = 0, eNy = 0, eNz = 0, A = 0, Iy = 0, Iz = 0;
  int Make(int h, FRT_InternalForces f, bool rebuild) {
    return FRT_hMake_EffCrossection(h, 235.0, &f, 500.0, false, &util, res.get(), &eNy, &eNz, &A,
                                    &Iy, &Iz, nullptr, false, rebuild);
  }
};

FRT_InternalForces Forces() {
  FRT_InternalForces f{};
  f.N = -800;
  f.My = 150;
  return f;
}

void FirstBuild(benchmark::State& state, int h) {
  Build b;
  for (auto _ : state) {
    const int eff = b.Make(h, Forces(), true);
    if (eff == 0) {
      state.SkipWithError("FRT_hMake_EffCrossection failed");
      break;
    }
    const int profile = FRT_hGetIndexPro(eff);
    FRT_hClose(eff);
    if (JQX_PRO_GetnWLine(profile) != -1) {
      state.SkipWithError("a closed section kept its profile");
      break;
    }
  }
  FRT_hCloseAll();
}

void CachedEvaluation(benchmark::State& state, int h) {
  Build b;
  const int eff = b.Make(h, Forces(), false);
  if (eff == 0) state.SkipWithError("FRT_hMake_EffCrossection failed");
  FRT_InternalForces f = Forces();
  for (auto _ : state) {
    f.My += 0.001;
    if (b.Make(h, f, false) != eff) {
      state.SkipWithError("the cached section changed");
      break;
    }
    benchmark::DoNotOptimize(b.res->utl);
  }
  FRT_hCloseAll();
}

void BM_WeldedFirstBuild(benchmark::State& state) { FirstBuild(state, WeldedI(int(state.range(0)))); }
BENCHMARK(BM_WeldedFirstBuild)->Arg(20)->Arg(75)->Arg(149)->Unit(benchmark::kMillisecond);

void BM_WeldedCached(benchmark::State& state) { CachedEvaluation(state, WeldedI(int(state.range(0)))); }
BENCHMARK(BM_WeldedCached)->Arg(20)->Arg(75)->Arg(149)->Unit(benchmark::kMicrosecond);

// Lipped channel 200 x 60 x 15 x 2 mm with its cold-formed description.
struct LippedChannel {
  std::vector<FRT_ColdFormedElement> elements{
      {20, 0, 0}, {6, 0, 1}, {1.5, 0, 2}, {6, 0, 3}, {1.5, 0, 4}};
  std::vector<std::vector<int32_t>> plates{{2}, {1}, {0}, {3}, {4}};
  std::vector<FRT_ColdFormedGroup> groups;
  FRT_ColdFormedData data{};
  int handle = 0;

  LippedChannel() {
    const int kinds[] = {2, 0, 0, 0, 2};
    const char parts[] = {0, 2, 1, 2, 0};
    for (int g = 0; g < 5; ++g) {
      FRT_ColdFormedGroup group{};
      group.plates = plates[g].data();
      group.nPlates = 1;
      group.iStiffenerKind = kinds[g];
      group.cPart = parts[g];
      group.bp = elements[std::size_t(plates[g][0])].width;
      groups.push_back(group);
    }
    data = {elements.data(), 5, 5, groups.data(), 0.2};
    handle = FRT_hStartOnTheFly("EC", 0, 1.0, 1.0, 1.25, 0.0, "");
    const double lines[5][4] = {{0, -10, 0, 10}, {0, -10, 6, -10}, {6, -10, 6, -8.5},
                                {0, 10, 6, 10},  {6, 10, 6, 8.5}};
    for (const auto& l : lines) FRT_hAddLine(handle, 0, l[0], l[1], l[2], l[3], 0.2, 0.2, 0, 0, 0, 0);
    FRT_hCalculate(handle);
    FRT_hSetColdFormedData(handle, reinterpret_cast<intptr_t>(&data));
  }
};

void BM_LippedChannelFirstBuild(benchmark::State& state) {
  LippedChannel c;
  FirstBuild(state, c.handle);
}
BENCHMARK(BM_LippedChannelFirstBuild)->Unit(benchmark::kMillisecond);

void BM_LippedChannelCached(benchmark::State& state) {
  LippedChannel c;
  CachedEvaluation(state, c.handle);
}
BENCHMARK(BM_LippedChannelCached)->Unit(benchmark::kMicrosecond);

// The cross-section check of a class-4 welded girder (web 1200 x 8,
// flanges 300 x 20, S355; N -500 kN, My 1800 kNm): FRT_hCalcPlastic builds
// its effective section for each force set.  Beside it the elastic check of
// the same section with the same forces, the yardstick of the other two.
int Girder() {
  return FRT_hStartGenerateProfile("EC", 0, 1.0, 1.0, 1.25, 0, 120.0, 0.8, 30.0, 2.0, 30.0, 2.0,
                                   0.0, 0.0, "");
}

FRT_InternalForces GirderForces(int k) {
  FRT_InternalForces f{};
  f.N = -500.0;
  f.My = 1800.0 + 0.01 * double(k % 1000);  // a new force set each call
  return f;
}

void BM_GirderElasticCheck(benchmark::State& state) {
  const int h = Girder();
  auto res = std::make_unique<FRT_ResElastic>();
  int k = 0;
  for (auto _ : state) {
    FRT_InternalForces f = GirderForces(k++);
    FRT_hCalcElastic(h, 355.0, &f, 0, res.get());
    benchmark::DoNotOptimize(res->utl);
  }
  FRT_hCloseAll();
}
BENCHMARK(BM_GirderElasticCheck)->Unit(benchmark::kMicrosecond);

void GirderClass4Check(benchmark::State& state, bool repeated) {
  const int h = Girder();
  int k = 0;
  for (auto _ : state) {
    FRT_InternalForces f = GirderForces(repeated ? 0 : k++);
    double u = 0.0;
    FRT_hCalcPlastic(h, 355.0, &f, &u);
    if (!(u > 0.0)) {
      state.SkipWithError("no utilisation of the effective section");
      break;
    }
    benchmark::DoNotOptimize(u);
  }
  FRT_hCloseAll();
}

void BM_GirderClass4CheckNewForces(benchmark::State& state) { GirderClass4Check(state, false); }
BENCHMARK(BM_GirderClass4CheckNewForces)->Unit(benchmark::kMicrosecond);

void BM_GirderClass4CheckRepeatedForces(benchmark::State& state) { GirderClass4Check(state, true); }
BENCHMARK(BM_GirderClass4CheckRepeatedForces)->Unit(benchmark::kMicrosecond);

}  // namespace
