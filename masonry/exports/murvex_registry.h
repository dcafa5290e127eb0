// The process-wide registry of wall objects behind the handles of one
// library.  It owns the objects: Close destroys one, and objects a host never
// closed are destroyed with the registry when the library is unloaded.  Safe
// for calls on different handles from different threads.
#pragma once

#include <cstddef>
#include <memory>

#include "c1_murvex.h"
#include "handle_map.h"

namespace Murvex {

class WallRegistry {
 public:
  // `first`: the first handle to hand out (1 in a library).
  explicit WallRegistry(int first = 1) : next_(first > 0 ? first : 1) {}

  // A handle never 0 and never one of an open object; 0 for no object.
  int Register(std::unique_ptr<C1Murvex> wall);
  // Null for an unknown (or closed) handle.
  C1Murvex* Find(int handle) const { return walls_.Find(handle); }
  // Unregisters, then destroys; false for an unknown handle.
  bool Close(int handle) { return walls_.Take(handle) != nullptr; }
  std::size_t Size() const { return walls_.Size(); }

 private:
  static constexpr std::size_t kBuckets = 103;
  platform::HandleMap<C1Murvex> walls_{kBuckets};
  int next_;  // guarded by the map's lock (Register runs it under the lock)
};

// The registry of this library.
WallRegistry& Walls();

}  // namespace Murvex
