#include "handle_registry.h"

#include <climits>
#include <utility>

namespace Ferrant {

int HandleRegistries::NextHandle() {
  int handle = next_.load();
  do {
    if (handle == INT_MAX) return 0;
  } while (!next_.compare_exchange_weak(handle, handle + 1));
  return handle;
}

int HandleRegistries::Register(Family family, std::unique_ptr<C1Ferrant> member) {
  return Map(family).Add(std::move(member), 0, [this](auto) { return NextHandle(); });
}

bool HandleRegistries::Close(Family family, int handle) {
  // The member leaves the registry before it is destroyed, so the handle
  // never leads to a dying member.
  return Map(family).Take(handle) != nullptr;
}

void HandleRegistries::CloseAll(Family family) { Map(family).TakeAll(); }

HandleRegistries& Registries() {
  static HandleRegistries registries;
  return registries;
}

}  // namespace Ferrant
