// libFuzzer target: wall lines from raw bytes, then calculation, stresses,
// the plastic utilisation and the queries a steel member makes.  Nothing may
// crash, every value reported as a success must be finite, and the
// utilisation is never NaN.
//
// Build with clang and run on a copy of the corpus (it grows while it runs;
// keep only inputs that found a fault in jqx/fuzz/corpus):
//   CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DPROJECT_SANITIZE=ON -DJQX_FUZZ=ON
//   cmake --build build/fuzz --target jqx_fuzz
//   cp -r jqx/fuzz/corpus /tmp/jqx_corpus
//   build/fuzz/jqx/jqx_fuzz -max_total_time=60 /tmp/jqx_corpus
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "JqxReg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int p = JQX_PRO_Create();
  // One wall line per 1 + 10 * 8 bytes; 32 lines at most.
  constexpr size_t kLine = 1 + 10 * sizeof(double);
  for (size_t at = 0; at + kLine <= size && at < 32 * kLine; at += kLine) {
    JqxWallLine l{};
    l.kind = static_cast<char>(data[at] % 3);
    std::memcpy(&l.yA, data + at + 1, 10 * sizeof(double));
    JQX_PRO_AddWLine(p, l);
  }
  // Too short for a line: a generated shape, its code from the first byte
  // and its seven dimensions from the next 56 (small positive numbers more
  // often than not, so that the shapes get built).
  constexpr size_t kShape = 1 + 7 * sizeof(double);
  if (size >= kShape && size < kLine) {
    double v[7];
    std::memcpy(v, data + 1, sizeof(v));
    if (size > kShape && data[kShape] % 2 == 0)
      for (double& x : v) x = std::fmod(std::abs(x), 64.0);
    JQX_PRO_GenerateProfile(p, data[0] % 11, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
  }
  if (JQX_PRO_Calculate(p) == 1) {
    JqxSectionValues v;
    if (JQX_PRO_GetResultTqs(p, 0, &v) != 0) std::abort();
    const double* all = &v.yMin;
    for (size_t i = 0; i < sizeof(v) / sizeof(double); ++i)
      if (!std::isfinite(all[i])) std::abort();
    const double forces[8] = {10, 5, 5, 1, 3, 3, 1, 1};
    const int n = JQX_PRO_GetnTqe(p, 0);
    for (int e = 0; e < n; ++e)
      for (int fibre = -1; fibre <= 1; ++fibre) {
        double out[2];
        if (JQX_PRO_GetSpan(p, 0, e, fibre, 0.5, out, forces) == 1 &&
            (!std::isfinite(out[0]) || !std::isfinite(out[1])))
          std::abort();
      }
    // The plastic utilisation: a number or a negative failure, never NaN.
    const double u = JQX_TSV_Utilization(p, 0, 23.5, forces);
    if (std::isnan(u)) std::abort();
    JqxDrawingPoint points[JQX_MAX_DRAWING_POINTS];
    int count = 0;
    JQX_PRO_GetDrawingPoints(p, points, &count);
    if (count > JQX_MAX_DRAWING_POINTS) std::abort();
  }
  JQX_PRO_Delete(p);
  return 0;
}
