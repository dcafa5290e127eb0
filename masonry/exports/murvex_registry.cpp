#include "murvex_registry.h"

#include <climits>
#include <utility>

namespace Murvex {

int WallRegistry::Register(std::unique_ptr<C1Murvex> wall) {
  if (!wall) return 0;
  // The counter wraps after INT_MAX handles; it skips 0 and every handle
  // still open, so no two open objects ever share one.
  int handle = next_;
  while (walls_.contains(handle)) handle = handle == INT_MAX ? 1 : handle + 1;
  next_ = handle == INT_MAX ? 1 : handle + 1;
  walls_.emplace(handle, std::move(wall));
  return handle;
}

C1Murvex* WallRegistry::Find(int handle) const {
  const auto it = walls_.find(handle);
  return it == walls_.end() ? nullptr : it->second.get();
}

bool WallRegistry::Close(int handle) {
  const auto it = walls_.find(handle);
  if (it == walls_.end()) return false;
  std::unique_ptr<C1Murvex> wall = std::move(it->second);
  walls_.erase(it);
  return true;  // the object goes with `wall`, after it left the registry
}

WallRegistry& Walls() {
  static WallRegistry registry;
  return registry;
}

}  // namespace Murvex
