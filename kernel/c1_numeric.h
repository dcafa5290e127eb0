// Small numeric helpers of the kernel.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// 1 when |a - b| < 0.001, else 0.  The tolerance is fixed.
int IsNearlyEqual(double a, double b);

// A zero-filled matrix of ints, rows x cols, in one block.
class C1IntMatrix {
 public:
  C1IntMatrix(int rows, int cols) : rows_(rows), cols_(cols), cells_(std::size_t(rows) * cols, 0) {}
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  int& operator()(int r, int c) { return cells_[std::size_t(r) * cols_ + c]; }
  int operator()(int r, int c) const { return cells_[std::size_t(r) * cols_ + c]; }
  void Clear() { std::fill(cells_.begin(), cells_.end(), 0); }

 private:
  int rows_;
  int cols_;
  std::vector<int> cells_;
};
