// The process-wide store of the library: profiles and open databases behind
// their handles, and the test hook that makes the next Create, Init or
// Calculate fail.  Safe for calls from several threads.
#pragma once

#include <atomic>

#include "handle_table.h"
#include "profile.h"
#include "profile_database.h"

namespace jqx {

class ProfileStore {
 public:
  static ProfileStore& Instance();

  HandleTable<Profile>& Profiles() { return profiles_; }
  HandleTable<ProfileDatabase>& Databases() { return databases_; }

  // operations: a sum of JQX_FAIL_* flags.
  void FailNext(int operations) { failNext_.store(operations); }
  // True (once, in one thread) when the operation was set to fail.  The
  // plain read keeps the usual case free of a write to shared memory.
  bool TakeFailure(int operation) {
    if ((failNext_.load(std::memory_order_relaxed) & operation) == 0) return false;
    return (failNext_.fetch_and(~operation) & operation) != 0;
  }

 private:
  HandleTable<Profile> profiles_;
  HandleTable<ProfileDatabase> databases_;
  std::atomic<int> failNext_{0};
};

}  // namespace jqx
