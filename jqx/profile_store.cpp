/*
 * Creates the single store on first use, once even if threads race.
 */
#include "profile_store.h"

namespace jqx {

ProfileStore& ProfileStore::Instance() {
  static ProfileStore store;
  return store;
}

}  // namespace jqx
