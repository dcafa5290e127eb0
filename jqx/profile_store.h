// The process-wide store of the library: profiles and open databases behind
// their handles, and the test hook that makes the next Create, Init or
// Calculate fail.
#pragma once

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
  void FailNext(int operations) { failNext_ = operations; }
  // True (once) when the operation was set to fail.
  bool TakeFailure(int operation) {
    const bool fail = (failNext_ & operation) != 0;
    failNext_ &= ~operation;
    return fail;
  }

 private:
  HandleTable<Profile> profiles_;
  HandleTable<ProfileDatabase> databases_;
  int failNext_ = 0;
};

}  // namespace jqx
