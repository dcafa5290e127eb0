/*
 * Moves an effective section from the parent that built it into the registry, and passes a
 * cold-formed description on to a member.
 */
#include "export_frame.h"

namespace Ferrant::frame {

int RegisterEffective(const FerrantTraits& traits, C1Ferrant& parent, C1Ferrant* eff) {
  if (!eff) return 0;
  // The lookup comes before the release because ownership leaves the parent only once; a section
  // seen again returns its first handle.
  if (const int known = Registries().FindHandle(Family::kH, eff)) return known;
  std::unique_ptr<C1Ferrant> owned = parent.ReleaseEffCrossection(eff);
  if (!owned) return 0;
  const int handle = Registries().Register(Family::kH, std::move(owned));
  if (handle == 0) LastErrorState::Store(traits.fatalError, "Make_EffCrossection");
  return handle;
}

int SetColdFormedData(const FerrantTraits& traits, Family family, int handle,
                      intptr_t data) noexcept {
  return OnMember(traits, family, handle, "SetColdFormedData", [&](C1Ferrant& m) {
    m.SetColdFormedData(reinterpret_cast<const FRT_ColdFormedData*>(data));
    return 1;
  });
}

}  // namespace Ferrant::frame
