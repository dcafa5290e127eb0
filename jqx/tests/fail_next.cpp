// The definition of the profile store's test hook (fail_hook.h), linked into
// the test programs in place of the library's jqx/no_test_failures.cpp.
#include <atomic>

#include "fail_hook.h"
#include "profile_store.h"

namespace {
std::atomic<int> failNext{0};
}  // namespace

bool jqx::ProfileStore::TakeFailure(int operation) {
  // The plain read keeps the usual case free of a write to shared memory.
  if ((failNext.load(std::memory_order_relaxed) & operation) == 0) return false;
  return (failNext.fetch_and(~operation) & operation) != 0;
}

extern "C" void JQX_TEST_FailNext(int operations) { failNext.store(operations); }
