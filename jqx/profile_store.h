// The process-wide store of the library: profiles and open databases behind
// their handles.  Safe for calls from several threads.
#pragma once

#include "fail_hook.h"
#include "handle_table.h"
#include "profile.h"
#include "profile_database.h"

// Weak: a reference that stays null where no test defines the hook, and
// no export.
extern "C" __attribute__((weak)) bool JqxTestTakeFailure(int operation);

namespace jqx {

class ProfileStore {
 public:
  static ProfileStore& Instance();

  HandleTable<Profile>& Profiles() { return profiles_; }
  HandleTable<ProfileDatabase>& Databases() { return databases_; }

  // True when a test program set the operation (a JQX_FAIL_* flag) to
  // fail; never in a program without the test hook.
  static bool TakeFailure(int operation) {
    return JqxTestTakeFailure != nullptr && JqxTestTakeFailure(operation);
  }

 private:
  HandleTable<Profile> profiles_;
  HandleTable<ProfileDatabase> databases_;
};

}  // namespace jqx
