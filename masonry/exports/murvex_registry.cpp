#include "murvex_registry.h"

#include <climits>
#include <utility>

namespace Murvex {

int WallRegistry::Register(std::unique_ptr<C1Murvex> wall) {
  // The counter wraps after INT_MAX handles; it skips 0 and every handle
  // still open, so no two open objects ever share one.
  return walls_.Add(std::move(wall), 0, [this](auto isOpen) {
    int handle = next_;
    while (isOpen(handle)) handle = handle == INT_MAX ? 1 : handle + 1;
    next_ = handle == INT_MAX ? 1 : handle + 1;
    return handle;
  });
}

WallRegistry& Walls() {
  static WallRegistry registry;
  return registry;
}

}  // namespace Murvex
