/*
 * Factors the matrix once in the constructor, swapping rows to get the largest pivot, so that
 * Solve only has to reorder the right-hand side and substitute forward and then back.
 */
#include "linear_solve.h"

#include <cmath>
#include <utility>

namespace jqx {

LinearSolver::LinearSolver(std::vector<double> a, size_t n) : lu_(std::move(a)), perm_(n), n_(n) {
  for (size_t i = 0; i < n; ++i) perm_[i] = i;
  for (size_t c = 0; c < n; ++c) {
    size_t p = c;
    for (size_t r = c + 1; r < n; ++r)
      if (std::abs(lu_[r * n + c]) > std::abs(lu_[p * n + c])) p = r;
    if (p != c) {
      for (size_t k = 0; k < n; ++k) std::swap(lu_[p * n + k], lu_[c * n + k]);
      std::swap(perm_[p], perm_[c]);
    }
    const double piv = lu_[c * n + c];
    // With finite entries, a zero pivot after the search means the column is zero below it too, so
    // nothing is left to eliminate; Solve sets this unknown to 0.
    if (piv == 0) continue;
    for (size_t r = c + 1; r < n; ++r) {
      const double f = lu_[r * n + c] /= piv;
      for (size_t k = c + 1; k < n; ++k) lu_[r * n + k] -= f * lu_[c * n + k];
    }
  }
}

std::vector<double> LinearSolver::Solve(std::vector<double> b) const {
  const size_t n = n_;
  std::vector<double> x(n);
  for (size_t i = 0; i < n; ++i) x[i] = b[perm_[i]];
  for (size_t i = 0; i < n; ++i)
    for (size_t k = 0; k < i; ++k) x[i] -= lu_[i * n + k] * x[k];
  for (size_t i = n; i-- > 0;) {
    for (size_t k = i + 1; k < n; ++k) x[i] -= lu_[i * n + k] * x[k];
    const double piv = lu_[i * n + i];
    x[i] = piv != 0 ? x[i] / piv : 0.0;
  }
  return x;
}

}  // namespace jqx
