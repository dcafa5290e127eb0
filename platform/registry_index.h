// The keys of a parsed registry file, as reads find them.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "registry_file.h"
#include "registry_text.h"

namespace platform {

// Builds the keys of a parsed file: every section's key and every key above
// it, with their values (moved out of the file) and the names one level
// below.
class RegistryIndexBuilder {
 public:
  using Keys = std::unordered_map<std::u16string, RegistryKey>;

  static Keys Build(registry_internal::ParsedFile& file, int64_t last_write_ns);
};

}  // namespace platform
