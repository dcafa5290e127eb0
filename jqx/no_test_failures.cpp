// The library's own answer to the store's test hook (fail_hook.h): nothing
// fails.  The test programs link tests/fail_next.cpp in its place.
#include "profile_store.h"

namespace jqx {

bool ProfileStore::TakeFailure(int) { return false; }

}  // namespace jqx
