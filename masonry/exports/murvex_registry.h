// The process-wide registry of wall objects behind the handles of one
// library.  It owns the objects: Close destroys one, and objects a host never
// closed are destroyed with the registry when the library is unloaded.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "c1_murvex.h"

namespace Murvex {

class WallRegistry {
 public:
  // `first`: the first handle to hand out (1 in a library).
  explicit WallRegistry(int first = 1) : next_(first > 0 ? first : 1) {}

  // A handle never 0 and never one of an open object; 0 for no object.
  int Register(std::unique_ptr<C1Murvex> wall);
  // Null for an unknown (or closed) handle.
  C1Murvex* Find(int handle) const;
  // Unregisters, then destroys; false for an unknown handle.
  bool Close(int handle);
  std::size_t Size() const { return walls_.size(); }

 private:
  static constexpr std::size_t kBuckets = 103;
  std::unordered_map<int, std::unique_ptr<C1Murvex>> walls_{kBuckets};
  int next_;
};

// The registry of this library.
WallRegistry& Walls();

}  // namespace Murvex
