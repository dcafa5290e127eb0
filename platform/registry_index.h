// The keys of a parsed registry file, as reads find them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>

#include "registry_file.h"
#include "registry_text.h"

namespace platform {

// Builds the keys of a parsed file: every section's key and every key above
// it, with their values (moved out of the file) and the names one level
// below.
class RegistryIndexBuilder {
 public:
  using Keys = RegistryNameMap<RegistryKey>;  // by folded path
  using NameSet = std::unordered_set<std::u16string, KeyedStringHash, std::equal_to<>>;

  static Keys Build(registry_internal::ParsedFile& file, int64_t last_write_ns);
};

}  // namespace platform
