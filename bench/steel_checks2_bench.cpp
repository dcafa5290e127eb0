// The loop a host runs per member: elastic stresses, flexural and lateral-
// torsional buckling for each of 1000 force sets on an open IPE 300; and
// what a new force set costs against the same one repeated (the plastic
// distribution that classifies the plates is found anew only for new
// forces), as ratios measured in one run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "FerrantG.h"
#include "steel_members.h"

namespace {

std::vector<FRT_InternalForces> ForceSets() {
  std::vector<FRT_InternalForces> sets(1000);
  for (std::size_t k = 0; k < sets.size(); ++k) {
    const double s = double(k) / double(sets.size());
    FRT_InternalForces& f = sets[k];
    f = FRT_InternalForces{};
    f.N = -50.0 - 450.0 * s;
    f.My = 10.0 + 80.0 * s;
    f.Mz = k % 2 ? 3.0 * s : 0.0;  // every other set biaxial
    f.Vz = 20.0 + 30.0 * s;
  }
  return sets;
}

void BM_ChecksPerForceSet(benchmark::State& state) {
  const int h = FRT_hStart(JQX_STANDARD_DB, "IPE", "IPE 300", "EC", 0, 1.0, 1.1, 1.25, 0.0, "");
  if (h == 0) {
    state.SkipWithError("IPE 300 not opened");
    return;
  }
  const std::vector<FRT_InternalForces> sets = ForceSets();
  auto elastic = std::make_unique<FRT_ResElastic>();
  FRT_ResBuckling buckling;
  FRT_ResLTBuckling lt;
  for (auto _ : state) {
    int computed = 1;
    for (const FRT_InternalForces& given : sets) {
      FRT_InternalForces f = given;
      computed &= FRT_hCalcElastic(h, 235.0, &f, 0, elastic.get());
      computed &= FRT_hCalcBuckling(h, 235.0, &f, 5.0, 5.0, 1.0, 1.0, &buckling);
      f = given;
      computed &= FRT_hCalcLTBuckling(h, 235.0, &f, 5.0, 5.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.0,
                                      0.0, 2.0, 0.0, &lt);
      benchmark::DoNotOptimize(lt.utl);
    }
    // A refused check returns early and would pass for a fast one.
    if (computed != 1) {
      state.SkipWithError("a check was refused");
      break;
    }
  }
  // Items are force sets: the time per item is the time per force set.
  state.SetItemsProcessed(state.iterations() * int64_t(sets.size()));
  FRT_hClose(h);
}
BENCHMARK(BM_ChecksPerForceSet)->Unit(benchmark::kMillisecond);

using Clock = std::chrono::steady_clock;

// Seconds one call takes.
double Timed(const std::function<int()>& call, int& computed) {
  const Clock::time_point start = Clock::now();
  computed &= call();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A check over the force sets, each called twice in a row: the first call
// meets new forces, the second the same again.  The mean time of a call
// with new forces (µs) and the ratio of the two sums.
struct NewAndRepeated {
  double newMicroseconds = 0.0, ratio = 0.0;
};
NewAndRepeated NewOverRepeated(const std::vector<FRT_InternalForces>& sets,
                               const std::function<int(const FRT_InternalForces&)>& check, int& computed) {
  double fresh = 0.0, repeated = 0.0;
  for (const FRT_InternalForces& f : sets) {
    fresh += Timed([&] { return check(f); }, computed);
    repeated += Timed([&] { return check(f); }, computed);
  }
  return {1e6 * fresh / double(sets.size()), fresh / repeated};
}

// The counters are ratios: each check's time per new force set over its
// time with repeated forces (elastic, buckling, lateral-torsional buckling
// on the IPE 300, the elastic check of a section of 149 plates), with the
// time per new force set itself, and the elastic check's slowest direction
// of a 360-direction sweep of the moment over its median direction (the
// least of five rounds for each).
void BM_NewForceSetRatios(benchmark::State& state) {
  const int h = FRT_hStart(JQX_STANDARD_DB, "IPE", "IPE 300", "EC", 0, 1.0, 1.1, 1.25, 0.0, "");
  const int girder = steel_bench::Zigzag(149);
  if (h == 0 || girder == 0) {
    state.SkipWithError("members not opened");
    return;
  }
  const std::vector<FRT_InternalForces> sets = ForceSets();
  std::vector<FRT_InternalForces> girderSets(200);
  for (std::size_t k = 0; k < girderSets.size(); ++k) {
    girderSets[k] = FRT_InternalForces{};
    girderSets[k].N = -200.0 - 0.5 * double(k);
    girderSets[k].Vz = 50.0;
    girderSets[k].My = 40.0;
    girderSets[k].Mz = 5.0;
  }
  auto elastic = std::make_unique<FRT_ResElastic>();
  FRT_ResBuckling buckling;
  FRT_ResLTBuckling lt;
  auto elasticOf = [&](int member) {
    return [&, member](const FRT_InternalForces& given) {
      FRT_InternalForces f = given;
      return FRT_hCalcElastic(member, 235.0, &f, 0, elastic.get());
    };
  };
  auto bucklingOf = [&](const FRT_InternalForces& given) {
    FRT_InternalForces f = given;
    return FRT_hCalcBuckling(h, 235.0, &f, 5.0, 5.0, 1.0, 1.0, &buckling);
  };
  auto ltOf = [&](const FRT_InternalForces& given) {
    FRT_InternalForces f = given;
    return FRT_hCalcLTBuckling(h, 235.0, &f, 5.0, 5.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 2.0, 0.0, &lt);
  };
  constexpr int kDirections = 360, kRounds = 5;
  std::vector<FRT_InternalForces> sweep(kDirections);
  for (int k = 0; k < kDirections; ++k) {
    const double w = 2.0 * std::numbers::pi * k / kDirections;
    sweep[std::size_t(k)] = FRT_InternalForces{};
    sweep[std::size_t(k)].N = -200.0;
    sweep[std::size_t(k)].My = 40.0 * std::cos(w);
    sweep[std::size_t(k)].Mz = 40.0 * std::sin(w);
  }
  NewAndRepeated checks[4];
  double sweepRatio = 0.0;
  int computed = 1;
  for (auto _ : state) {
    checks[0] = NewOverRepeated(sets, elasticOf(h), computed);
    checks[1] = NewOverRepeated(sets, bucklingOf, computed);
    checks[2] = NewOverRepeated(sets, ltOf, computed);
    checks[3] = NewOverRepeated(girderSets, elasticOf(girder), computed);
    std::vector<double> least(kDirections, 1e9);
    for (int round = 0; round < kRounds; ++round) {
      for (int k = 0; k < kDirections; ++k) {
        const double t = Timed([&] { return elasticOf(h)(sweep[std::size_t(k)]); }, computed);
        least[std::size_t(k)] = std::min(least[std::size_t(k)], t);
      }
    }
    std::vector<double> sorted = least;
    std::nth_element(sorted.begin(), sorted.begin() + kDirections / 2, sorted.end());
    sweepRatio = *std::max_element(least.begin(), least.end()) / sorted[kDirections / 2];
    if (computed != 1) {
      state.SkipWithError("a check was refused");
      break;
    }
  }
  const char* names[4] = {"elastic", "buckling", "lt", "girder149"};
  for (int k = 0; k < 4; ++k) {
    state.counters[std::string(names[k]) + "_new/repeated"] = checks[k].ratio;
    state.counters[std::string(names[k]) + "_new_us"] = checks[k].newMicroseconds;
  }
  state.counters["sweep_slowest/median"] = sweepRatio;
  FRT_hClose(girder);
  FRT_hClose(h);
}
BENCHMARK(BM_NewForceSetRatios)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
