// The definition of the profile store's test hook (fail_hook.h), linked into
// the test programs only.  Exported from the program, so that the library,
// loaded as a shared object, binds its weak reference to it.
#include <atomic>

#include "fail_hook.h"

namespace {
std::atomic<int> failNext{0};
}  // namespace

extern "C" __attribute__((visibility("default"))) bool JqxTestTakeFailure(int operation) {
  // The plain read keeps the usual case free of a write to shared memory.
  if ((failNext.load(std::memory_order_relaxed) & operation) == 0) return false;
  return (failNext.fetch_and(~operation) & operation) != 0;
}

extern "C" void JQX_TEST_FailNext(int operations) { failNext.store(operations); }
