// Division of a class-4 plate into effective and ineffective parts across
// its width, after EN 1993-1-5 Tables 4.1 (internal) and 4.2 (outstand), and
// for internal plates under "AISC" and "CSA" after those norms.
#include <algorithm>
#include <cmath>
#include <utility>

#include "c1_ferrant.h"

namespace {

constexpr double kNoCompression = -0.0001;
constexpr double kUnreduced = 0.999;
// Below this width a part of an (almost) unreduced plate is dropped.
constexpr double kTinyPart = 0.02;
constexpr double kTinyPartRho = 0.99;
// Stress ratio from which the AISC/CSA rule treats the plate as mainly
// compressed.
constexpr double kAiscReversal = -0.236;

class Parts {
 public:
  Parts(double* w, bool* effective) : w_(w), effective_(effective) {}
  Parts& Add(double width, bool effective) {
    w_[n_] = width;
    effective_[n_] = effective;
    ++n_;
    return *this;
  }
  // Moves every part of width at most kTinyPart to the end and drops it;
  // the scan does not revisit the position a part was moved away from.
  void DropTinyParts() {
    int last = n_ - 1;
    int dropped = 0;
    for (int k = 0; k < n_; ++k) {
      if (k > last || w_[k] > kTinyPart) continue;
      ++dropped;
      for (int j = k; j < last; ++j) {
        std::swap(w_[j], w_[j + 1]);
        std::swap(effective_[j], effective_[j + 1]);
      }
      --last;
    }
    n_ -= dropped;
  }
  int Count() const { return n_; }

 private:
  double* w_;
  bool* effective_;
  int n_ = 0;
};

bool IsAiscLike(const std::string& norm) { return norm == "AISC" || norm == "CSA"; }

void SplitInternalEc(Parts& p, double rho, double psi, bool compressionAtA, double c) {
  if (psi < 0.0) {
    if (compressionAtA) {
      p.Add(0.4 * rho * c, true).Add((1 - rho) * c, false).Add(0.6 * rho * c, true).Add(1 - c, true);
    } else {
      p.Add(1 - c, true).Add(0.6 * rho * c, true).Add((1 - rho) * c, false).Add(0.4 * rho * c, true);
    }
    return;
  }
  if (std::fabs(psi - 1.0) < 0.0001) {
    p.Add(0.5 * rho, true).Add(1 - rho, false).Add(0.5 * rho, true);
    return;
  }
  const double b1 = 2 * rho / (5 - psi);
  if (compressionAtA) {
    p.Add(b1, true).Add(1 - rho, false).Add(rho - b1, true);
  } else {
    p.Add(rho - b1, true).Add(1 - rho, false).Add(b1, true);
  }
}

void SplitInternalAisc(Parts& p, double rho, double psi, bool compressionAtA, double c) {
  const double b1 = rho / (3 - psi);
  const double b2 = 0.5 * rho;
  if (psi <= kAiscReversal) {
    const double gap = std::max(0.0, c - b1 - b2);
    if (compressionAtA) {
      p.Add(b1, true).Add(gap, false).Add(b2, true).Add(1 - c, true);
    } else {
      p.Add(1 - c, true).Add(b2, true).Add(gap, false).Add(b1, true);
    }
    return;
  }
  if (std::fabs(psi) < 0.0001) {
    p.Add(0.5 * rho, true).Add(1 - rho, false).Add(0.5 * rho, true);
  } else if (compressionAtA) {
    p.Add(b1, true).Add(1 - rho, false).Add(rho - b1, true);
  } else {
    p.Add(rho - b1, true).Add(1 - rho, false).Add(b1, true);
  }
}

void SplitOutstand(Parts& p, double rho, double psi, bool supportedAtA, bool compressionAtA,
                   double c) {
  if (psi >= 0.0) {
    if (supportedAtA) {
      p.Add(rho, true).Add(1 - rho, false);
    } else {
      p.Add(1 - rho, false).Add(rho, true);
    }
    return;
  }
  if (supportedAtA) {
    if (compressionAtA) {
      p.Add(rho * c, true).Add((1 - rho) * c, false).Add(1 - c, true);
    } else {
      p.Add(1 - c, true).Add(rho * c, true).Add((1 - rho) * c, false);
    }
  } else if (compressionAtA) {
    p.Add((1 - rho) * c, false).Add(rho * c, true).Add(1 - c, true);
  } else {
    p.Add(1 - c, true).Add((1 - rho) * c, false).Add(rho * c, true);
  }
}

}  // namespace

int C1Ferrant::SplitEffectiveWidth(bool ba, bool be, const std::string& norm, bool coldFormed,
                                   double* w, bool* effective, double rho, double psi,
                                   double sigmaA, double sigmaE) {
  const bool finite = std::isfinite(rho) && std::isfinite(psi) && std::isfinite(sigmaA) &&
                      std::isfinite(sigmaE);
  if (!w || !effective || !finite) Ferrant::ThrowErrNo(Ferrant::kIllegalParameter, "SplitEffectiveWidth");
  if ((!coldFormed && rho >= kUnreduced) || (!ba && !be) ||
      std::min(sigmaA, sigmaE) > kNoCompression) {
    return 0;
  }
  // A reduction factor outside 0 to 1 would give parts of negative width.
  if (rho < 0.0 || rho > 1.0) Ferrant::ThrowErrNo(Ferrant::kIllegalParameter, "SplitEffectiveWidth");
  const bool compressionAtA = sigmaE > sigmaA;
  const double a = std::fabs(sigmaA);
  const double e = std::fabs(sigmaE);
  // Compressed fraction of the width under a stress reversal.
  const double c = (compressionAtA ? a : e) / (a + e);

  Parts parts(w, effective);
  if (ba && be) {
    if (IsAiscLike(norm)) {
      SplitInternalAisc(parts, rho, psi, compressionAtA, c);
    } else {
      SplitInternalEc(parts, rho, psi, compressionAtA, c);
    }
  } else {
    SplitOutstand(parts, rho, psi, ba, compressionAtA, c);
  }
  if (rho >= kTinyPartRho) parts.DropTinyParts();
  return parts.Count();
}
