// Dense linear systems of the closed cells of a profile (a handful of
// unknowns): LU decomposition with partial pivoting, solved for several
// right-hand sides.
#pragma once

#include <cstddef>
#include <vector>

namespace jqx {

class LinearSolver {
 public:
  // a: n x n, row-major.
  LinearSolver(std::vector<double> a, size_t n);
  // A singular system gives zeros for the unknowns it cannot determine.
  std::vector<double> Solve(std::vector<double> b) const;

 private:
  std::vector<double> lu_;
  std::vector<size_t> perm_;
  size_t n_;
};

}  // namespace jqx
