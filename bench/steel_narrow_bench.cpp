// The per-force-set loops of a host on an IPE 300 under 1000 force sets
// (elastic stresses with flexural and lateral-torsional buckling; plate
// buckling by the reduced-stress method) through each steel library, side
// by side: the narrow build should be no slower than the full one.
#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <vector>

// Must stand before the include below, since a header sees only macros defined ahead of it.
#define FRT_ELEMENT_ENTRIES 150
#include "FerrantRecords.h"

namespace {

using StartG = int(const char*, const char*, const char*, const char*, int, double, double, double,
                   double, const char*);
using StartNarrow = int(const char*, const char*, const char*, const char*, int, double, double,
                        double);
using CloseFn = int(int);
using ElasticFn = int(int, double, FRT_InternalForces*, int, void*);
using BucklingFn = int(int, double, FRT_InternalForces*, double, double, double, double,
                       FRT_ResBuckling*);
using LTFn = int(int, double, FRT_InternalForces*, double, double, double, double, double, double,
                 double, double, double, double, double, double, FRT_ResLTBuckling*);
using RedStressFn = int(int, double, const FRT_InternalForces*, double, bool, bool, FRT_KranData*,
                        FRT_ResKranLocal*, void*);

// One loaded steel library with an open IPE 300 in it. Nothing is released automatically: the
// benchmark that called Open closes the member and then unloads the library.
struct Library {
  void* so = nullptr;
  // Handle from FRT_hStart; 0 means that the library or the section did not open, and callers test
  // it before timing.
  int member = 0;
  // Entry points looked up by name. They point into the loaded library, so they must not be called
  // after dlclose.
  ElasticFn* elastic = nullptr;
  BucklingFn* buckling = nullptr;
  LTFn* lt = nullptr;
  RedStressFn* redStress = nullptr;
  CloseFn* close = nullptr;
};

// The flag narrow must match the library at path: it picks the signature through which FRT_hStart
// is called, and the casts from dlsym leave the compiler nothing to check. If loading fails, the
// result keeps member 0 and null pointers.
Library Open(const char* path, bool narrow) {
  Library lib;
  // RTLD_LOCAL keeps this library's symbols out of the global scope, which matters because both
  // builds export the same names. RTLD_NOW binds functions at load, so no lazy binding falls into
  // the timed loops.
  lib.so = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (!lib.so) return lib;
  lib.elastic = reinterpret_cast<ElasticFn*>(dlsym(lib.so, "FRT_hCalcElastic"));
  lib.buckling = reinterpret_cast<BucklingFn*>(dlsym(lib.so, "FRT_hCalcBuckling"));
  lib.lt = reinterpret_cast<LTFn*>(dlsym(lib.so, "FRT_hCalcLTBuckling"));
  lib.redStress =
      reinterpret_cast<RedStressFn*>(dlsym(lib.so, "FRT_hCalc_PlateBuckling_RedStress"));
  lib.close = reinterpret_cast<CloseFn*>(dlsym(lib.so, "FRT_hClose"));
  void* start = dlsym(lib.so, "FRT_hStart");
  // The narrow FRT_hStart takes eight arguments; the full one takes a further double and string at
  // the end.
  lib.member = narrow ? reinterpret_cast<StartNarrow*>(start)(JQX_STANDARD_DB, "IPE", "IPE 300",
                                                              "EC", 0, 1.0, 1.1, 1.25)
                      : reinterpret_cast<StartG*>(start)(JQX_STANDARD_DB, "IPE", "IPE 300", "EC",
                                                         0, 1.0, 1.1, 1.25, 0.0, "");
  return lib;
}

std::vector<FRT_InternalForces> ForceSets() {
  std::vector<FRT_InternalForces> sets(1000);
  for (std::size_t k = 0; k < sets.size(); ++k) {
    const double s = double(k) / double(sets.size());
    FRT_InternalForces& f = sets[k];
    f = FRT_InternalForces{};
    f.N = -50.0 - 450.0 * s;
    f.My = 10.0 + 80.0 * s;
    f.Mz = k % 2 ? 3.0 * s : 0.0;
    f.Vz = 20.0 + 30.0 * s;
  }
  return sets;
}

// One iteration is a pass over all 1000 sets with three checks each, so a reported millisecond per
// iteration equals a microsecond per force set.
void ChecksPerForceSet(benchmark::State& state, const char* path, bool narrow) {
  Library lib = Open(path, narrow);
  if (lib.member == 0) {
    state.SkipWithError("library or IPE 300 not opened");
    return;
  }
  const std::vector<FRT_InternalForces> sets = ForceSets();
  // Room for the full build's record serves the narrow one's too.
  static FRT_ResElastic elastic;
  FRT_ResBuckling buckling;
  FRT_ResLTBuckling lt;
  for (auto _ : state) {
    // Stays 1 only while the checks return 1; a single 0 clears it for the rest of the pass. It is
    // tested once after the pass, which keeps error branches out of the inner loop.
    int computed = 1;
    for (const FRT_InternalForces& given : sets) {
      // The checks take a non-const pointer, so they work on a copy and sets stays the same for
      // every pass. The buckling check receives this copy after the elastic check has had it.
      FRT_InternalForces f = given;
      computed &= lib.elastic(lib.member, 235.0, &f, 0, &elastic);
      computed &= lib.buckling(lib.member, 235.0, &f, 5.0, 5.0, 1.0, 1.0, &buckling);
      // Copied afresh so that the lateral-torsional check starts from the given forces, whatever
      // the two calls before did to f.
      f = given;
      computed &= lib.lt(lib.member, 235.0, &f, 5.0, 5.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.0, 0.0,
                         2.0, 0.0, &lt);
      benchmark::DoNotOptimize(lt.utl);
    }
    if (computed != 1) {
      state.SkipWithError("a check was refused");
      break;
    }
  }
  // Counts force sets rather than passes, so the items rate reads as force sets per second.
  state.SetItemsProcessed(state.iterations() * int64_t(sets.size()));
  // The member is closed first because the close function itself lies in the library that dlclose
  // unloads.
  lib.close(lib.member);
  dlclose(lib.so);
}
// Plate buckling by the reduced-stress method per force set.
void RedStressPerForceSet(benchmark::State& state, const char* path, bool narrow) {
  // This loop also needs the reduced-stress entry point, which ChecksPerForceSet never calls,
  // hence the additional null test.
  Library lib = Open(path, narrow);
  if (lib.member == 0 || !lib.redStress) {
    state.SkipWithError("library or IPE 300 not opened");
    return;
  }
  const std::vector<FRT_InternalForces> sets = ForceSets();
  // Room for the full build's record serves the narrow one's too.
  static FRT_ResKranBuckling result;
  for (auto _ : state) {
    int computed = 1;
    for (const FRT_InternalForces& f : sets) {
      // The forces are passed as const here, so the set is used directly without a copy. The
      // record goes through a void pointer, which lets one signature serve both builds.
      computed &= lib.redStress(lib.member, 235.0, &f, 300.0, false, true, nullptr, nullptr, &result);
      benchmark::DoNotOptimize(result.utl[0]);
    }
    if (computed != 1) {
      state.SkipWithError("a check was refused");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * int64_t(sets.size()));
  lib.close(lib.member);
  dlclose(lib.so);
}
// The last argument must be false for the full library and true for the narrow one, as Open relies
// on it.
BENCHMARK_CAPTURE(RedStressPerForceSet, FerrantG, FERRANTG_LIBRARY, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedStressPerForceSet, Ferrant, FERRANT_LIBRARY, true)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(ChecksPerForceSet, FerrantG, FERRANTG_LIBRARY, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChecksPerForceSet, Ferrant, FERRANT_LIBRARY, true)->Unit(benchmark::kMillisecond);

// The cross-section check of the class-4 welded girder of
// steel_effective_bench (web 1200 x 8, flanges 300 x 20, S355, N -500, My
// 1800) in each build: the elastic check (0), FRT_hCalcPlastic with a new
// force set each call (1) and with the same one (2).
using StartOnTheFlyG = int(const char*, int, double, double, double, double, const char*);
using StartOnTheFlyNarrow = int(const char*, int, double, double, double);
using AddLineFn = int(int, int, double, double, double, double, double, double, double, double,
                      double, double);
using CalculateFn = int(int);
using PlasticFn = int(int, double, FRT_InternalForces*, double*);

// Open supplies the library handle and the common functions; its IPE 300 is not used in the
// measurement, but is closed at the end. The girder is built from plates through entry points
// looked up here.
void GirderCrossSection(benchmark::State& state, const char* path, bool narrow) {
  Library lib = Open(path, narrow);
  void* fly = dlsym(lib.so, "FRT_hStartOnTheFly");
  auto add = reinterpret_cast<AddLineFn*>(dlsym(lib.so, "FRT_hAddLine"));
  auto calculate = reinterpret_cast<CalculateFn*>(dlsym(lib.so, "FRT_hCalculate"));
  auto plastic = reinterpret_cast<PlasticFn*>(dlsym(lib.so, "FRT_hCalcPlastic"));
  if (!fly || !add || !calculate || !plastic) {
    state.SkipWithError("library not opened");
    return;
  }
  // As with FRT_hStart, the full build takes an additional double and string.
  const int h = narrow ? reinterpret_cast<StartOnTheFlyNarrow*>(fly)("EC", 0, 1.0, 1.0, 1.25)
                       : reinterpret_cast<StartOnTheFlyG*>(fly)("EC", 0, 1.0, 1.0, 1.25, 0.0, "");
  // Coordinates are in centimetres along the plate centrelines. Flanges 2 thick centred at -61 and
  // 61 leave a clear web height of 122 - 2 = 120, while the web line runs to the flange
  // centrelines so that the plates meet. All plates are added before FRT_hCalculate.
  add(h, 0, -15, -61, 15, -61, 2, 2, 0, 0, 0, 0);
  add(h, 0, -15, 61, 15, 61, 2, 2, 0, 0, 0, 0);
  add(h, 0, 0, -61, 0, 61, 0.8, 0.8, 0, 0, 0, 0);
  calculate(h);
  static FRT_ResElastic elastic;
  const int mode = int(state.range(0));
  int k = 0;
  for (auto _ : state) {
    FRT_InternalForces f{};
    f.N = -500.0;
    // Modes 0 and 1 step My from 1800 to 1809.99 and repeat after 1000 calls; in mode 2 k is never
    // advanced and My stays 1800.
    f.My = 1800.0 + (mode == 2 ? 0.0 : 0.01 * double(k++ % 1000));
    double u = 0.0;
    if (mode == 0) {
      lib.elastic(h, 355.0, &f, 0, &elastic);
      u = elastic.utl;
    } else {
      plastic(h, 355.0, &f, &u);
    }
    // Written as a negated comparison so that NaN is rejected along with zero and negative values.
    // In the plastic modes u starts at 0, so a call that leaves it unwritten also ends the run.
    if (!(u > 0.0)) {
      state.SkipWithError("no utilisation");
      break;
    }
    benchmark::DoNotOptimize(u);
  }
  // Both handles are closed while the library is still loaded.
  lib.close(h);
  lib.close(lib.member);
  dlclose(lib.so);
}
// The arguments 0, 1 and 2 arrive as state.range(0) and select the mode.
BENCHMARK_CAPTURE(GirderCrossSection, FerrantG, FERRANTG_LIBRARY, false)
    ->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GirderCrossSection, Ferrant, FERRANT_LIBRARY, true)
    ->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
