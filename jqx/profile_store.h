// The process-wide store of the library: profiles and open databases behind
// their handles.  Safe for calls from several threads.
#pragma once

#include "fail_hook.h"
#include "handle_table.h"
#include "profile.h"
#include "profile_database.h"

namespace jqx {

class ProfileStore {
 public:
  static ProfileStore& Instance();

  HandleTable<Profile>& Profiles() { return profiles_; }
  HandleTable<ProfileDatabase>& Databases() { return databases_; }

  // True (once, in one thread) when a test program set the operation (a
  // JQX_FAIL_* flag) to fail; never in the library itself (fail_hook.h).
  static bool TakeFailure(int operation);

 private:
  HandleTable<Profile> profiles_;
  HandleTable<ProfileDatabase> databases_;
};

}  // namespace jqx
