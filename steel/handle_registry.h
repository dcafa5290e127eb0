// The two process-wide registries of member handles.  One counter serves
// both, so a handle of one family is never valid in the other; handles are
// never reused.  Safe for calls on different handles from different threads.
#pragma once

#include <atomic>
#include <memory>

#include "c1_ferrant.h"
#include "handle_map.h"

namespace Ferrant {

enum class Family { kH, kI };

class HandleRegistries {
 public:
  // The new handle, or 0 when the counter is exhausted.
  int Register(Family family, std::unique_ptr<C1Ferrant> member);
  // Null for an unknown handle or one of the other family.
  C1Ferrant* Find(Family family, int handle) const { return Map(family).Find(handle); }
  // The handle of a registered member; 0 when none refers to it.
  int FindHandle(Family family, const C1Ferrant* member) const {
    return Map(family).HandleOf(member, 0);
  }
  // Destroys the member; false for an unknown handle.
  bool Close(Family family, int handle);
  void CloseAll(Family family);
  std::size_t Size(Family family) const { return Map(family).Size(); }

 private:
  using Members = platform::HandleMap<C1Ferrant>;
  Members& Map(Family family) { return family == Family::kH ? h_ : i_; }
  const Members& Map(Family family) const { return family == Family::kH ? h_ : i_; }
  // The next handle of either family; 0 once the counter is exhausted.
  int NextHandle();

  static constexpr std::size_t kBuckets = 103;
  Members h_{kBuckets};
  Members i_{kBuckets};
  std::atomic<int> next_{1};
};

// The registries of this library.
HandleRegistries& Registries();

}  // namespace Ferrant
