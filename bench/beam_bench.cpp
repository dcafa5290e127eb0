// Speed of the continuous beam.
//
// WallBeam: one-span beams with one trapezoidal and one point load, solved and
// sampled the way the masonry wall beam does it (a fresh beam each time, end
// forces just inside the supports, the field extreme from 101 samples).
// Target: at least 1e5 beams per second on one core.
//
// ContinuousBeam: 1 to 1000 spans times 1 to 100 load cases, pinned or with
// both ends restrained (substitute spans); the cost must grow linearly with
// spans x load cases.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "c1_traeger.h"

namespace {

struct WallResult {
  double xExtrem, mExtrem, m1, mn, q1, qn;
};

// End codes: 0 free, 1 pinned, 2 fixed, negative: degree of fixity.
WallResult SolveWallBeam(double L, int code1, int coden, double q1, double q2, double P, double a,
                         double b) {
  WallResult r{};
  C1Traeger t;
  t.SetNFeld(1);
  C1Feld& f = t.Felder[1];
  f.SetAnfang(code1 != 0 ? 1 : 0, 0.0);
  f.SetEnde(coden != 0 ? 1 : 0, 0.0);
  f.SetLaenge(L);
  f.SetIy(1000.0);
  t.SetE(1000.0);
  if (code1 == 2) t.SetAufl_1Eingespannt();
  if (coden == 2) t.SetAufl_nEingespannt();
  if (code1 < 0) t.SetAufl1_Einspanngrad(-code1);
  if (coden < 0) t.SetAufln_Einspanngrad(-coden);
  t.Lasten.AddTrapezLast(1, 1, a, b, q1, q2, "", 1, 0);
  t.Lasten.AddEinzelLast(1, 1, a, P, "", 1, 0);
  t.Calc();
  r.q1 = t.Qx(1, 0.001);
  r.qn = t.Qx(1, L - 0.001);
  r.m1 = t.Mx(1, 0.001);
  r.mn = t.Mx(1, L - 0.001);
  const bool kleinstes = r.m1 > 0.1 || r.mn > 0.1;
  r.mExtrem = kleinstes ? 9999.0 : -9999.0;
  for (int i = 0; i <= 100; ++i) {
    const double x = i * L / 100;
    if (x < 0.2 * L || x > 0.8 * L) continue;
    const double m = t.Mx(1, x);
    if (kleinstes ? m <= r.mExtrem : m >= r.mExtrem) r.mExtrem = m, r.xExtrem = x;
  }
  return r;
}

void WallBeam(benchmark::State& state) {
  static constexpr int kCodes[][2] = {{1, 1}, {2, 1}, {2, 2}, {-50, -50}, {-99, 1}, {0, 2}};
  int i = 0;
  for (auto _ : state) {
    const auto& c = kCodes[i % 6];
    const double L = 2.5 + 0.01 * (i % 50);
    benchmark::DoNotOptimize(SolveWallBeam(L, c[0], c[1], 1.2, 3.4, 2.0, 0.3 * L, 0.0));
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WallBeam);

// Every load case: a uniform load over the whole beam and a point load in
// one span, so that each case has its own support moments.
C1Traeger ContinuousBeam(int spans, int cases, bool restrained) {
  C1Traeger t;
  t.SetNFeld(spans);
  for (int k = 1; k <= spans; ++k) {
    t.Felder[k].SetLaenge(3.0 + (k % 4));
    t.Felder[k].SetIy(8000 + 500 * (k % 3));
  }
  t.SetE(21000);
  if (restrained) {
    t.SetAufl1_Einspanngrad(60);
    t.Aufln_cM = 20000;
  }
  for (int lf = 1; lf <= cases; ++lf) {
    t.Lasten.AddTrapezLast(lf, 0, 0, 0, 5.0 + lf % 7, 5.0 + lf % 7, "", 1, 0);
    t.Lasten.AddEinzelLast(lf, 1 + (lf * 7) % spans, 1.5, 20.0, "", 1, 0);
  }
  return t;
}

void ContinuousBeamCalc(benchmark::State& state, bool restrained) {
  const int spans = static_cast<int>(state.range(0));
  const int cases = static_cast<int>(state.range(1));
  C1Traeger t = ContinuousBeam(spans, cases, restrained);
  for (auto _ : state) {
    t.Calc();
    benchmark::DoNotOptimize(t.Felder[spans].GetMB(cases, 1));
  }
  state.SetComplexityN(static_cast<int64_t>(spans) * cases);
  state.SetItemsProcessed(state.iterations() * spans * cases);
}
BENCHMARK_CAPTURE(ContinuousBeamCalc, pinned, false)
    ->ArgsProduct({{1, 10, 100, 1000}, {1, 10, 100}})
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(ContinuousBeamCalc, restrained, true)
    ->ArgsProduct({{1, 10, 100, 1000}, {1, 10, 100}})
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
