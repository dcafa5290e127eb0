#include "handle_registry.h"

#include <climits>
#include <utility>

namespace Ferrant {

int HandleRegistries::Register(Family family, std::unique_ptr<C1Ferrant> member) {
  if (!member || next_ == INT_MAX) return 0;
  const int handle = next_++;
  Map(family).emplace(handle, std::move(member));
  return handle;
}

C1Ferrant* HandleRegistries::Find(Family family, int handle) const {
  const Members& members = Map(family);
  const auto it = members.find(handle);
  return it == members.end() ? nullptr : it->second.get();
}

int HandleRegistries::FindHandle(Family family, const C1Ferrant* member) const {
  for (const auto& [handle, registered] : Map(family)) {
    if (registered.get() == member) return handle;
  }
  return 0;
}

bool HandleRegistries::Close(Family family, int handle) {
  Members& members = Map(family);
  const auto it = members.find(handle);
  if (it == members.end()) return false;
  // Unregister before destroying, so the handle never leads to a dying member.
  std::unique_ptr<C1Ferrant> member = std::move(it->second);
  members.erase(it);
  return true;
}

void HandleRegistries::CloseAll(Family family) {
  Members members = std::move(Map(family));
  Map(family).clear();
  members.clear();
}

HandleRegistries& Registries() {
  static HandleRegistries registries;
  return registries;
}

}  // namespace Ferrant
