/*
 * Draws 16 bytes once per process and splits them into the two halves of the shared hash key.
 */
#include "keyed_hash.h"

#include <sys/random.h>

#include <chrono>
#include <cstring>

namespace platform {
namespace {

SipKey DrawKey() {
  SipKey key{};
  unsigned char bytes[sizeof key];
  size_t got = 0;
  while (got < sizeof bytes) {
    // A call may deliver fewer bytes than asked, so the next one continues at the offset reached.
    const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  if (got < sizeof bytes) {
    // No random source: the clock and an address still differ between runs.
    const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const auto here = reinterpret_cast<uintptr_t>(&got);
    std::memcpy(bytes, &now, 8);
    std::memcpy(bytes + 8, &here, sizeof here < 8 ? sizeof here : 8);
  }
  key.k0 = sip_detail::Load64(bytes);
  key.k1 = sip_detail::Load64(bytes + 8);
  return key;
}

}  // namespace

const SipKey& ProcessHashKey() {
  // Initialised once even when threads race here; a changed key would make filled tables miss
  // their entries.
  static const SipKey key = DrawKey();
  return key;
}

}  // namespace platform
