#include "handle_map.h"

#include <atomic>

namespace platform {

// In the static TLS block (32 bytes per library), so that a lookup finds its
// hit without a call into the dynamic loader.
HandleHit& ThreadsHandleHit() {
  thread_local HandleHit hit [[gnu::tls_model("initial-exec")]];
  return hit;
}

std::uint64_t NewHandleMapId() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1) + 1;
}

}  // namespace platform
