// Members the steel benchmarks share.
#pragma once

#include "FerrantG.h"

namespace steel_bench {

// A zigzag of n plates, each joined to the next.
inline int Zigzag(int n) {
  const int h = FRT_hStartOnTheFly("EC", 0, 1.0, 1.0, 1.25, 0.0, "");
  for (int i = 0; i < n; ++i) {
    FRT_hAddLine(h, 0, i, (i % 2) * 5.0, i + 1, ((i + 1) % 2) * 5.0, 0.3, 0.3, 0, 0, 0, 0);
  }
  FRT_hCalculate(h);
  return h;
}

}  // namespace steel_bench
