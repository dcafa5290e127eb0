// The input of a fuzz target, read front to back; zeros once it is used up.
// The targets of the other libraries decode their calls from it too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Done() const { return at_ >= size_; }
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  // The next eight bytes as a double, whatever they hold.
  double Raw() {
    uint8_t bytes[sizeof(double)] = {};
    for (uint8_t& b : bytes) b = Byte();
    double v = 0.0;
    std::memcpy(&v, bytes, sizeof v);
    return v;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};
