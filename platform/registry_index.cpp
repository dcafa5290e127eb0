#include "registry_index.h"

#include <algorithm>
#include <utility>

#include "case_fold.h"

namespace platform {

using registry_internal::Entry;
using registry_internal::ParsedFile;
using registry_internal::Section;

RegistryIndexBuilder::Keys RegistryIndexBuilder::Build(ParsedFile& file, int64_t last_write_ns) {
  Keys keys;
  RegistryNameMap<NameSet> seen_subkeys;  // folded names one level below each key
  for (Section& s : file.sections) {
    for (size_t slash = s.key.find(u'\\'); slash != std::u16string::npos; slash = s.key.find(u'\\', slash + 1)) {
      const std::u16string parent = s.key.substr(0, slash);
      const size_t first = slash + 1;
      const size_t length = s.key.find(u'\\', first) - first;  // npos - first: to the end
      RegistryKey& above = keys[parent];
      if (seen_subkeys[parent].insert(s.key.substr(first, length)).second)
        above.subkeys.push_back(s.spelled.substr(first, length));
    }
    RegistryKey& own = keys[s.key];
    own.values.reserve(own.values.size() + s.entries.size());
    own.index_.reserve(own.index_.size() + s.entries.size());
    for (Entry& e : s.entries) {
      const auto [at, added] = own.index_.try_emplace(FoldCase(e.name), own.values.size());
      if (added) {
        own.values.push_back({std::move(e.name), std::move(e.value)});
      } else {
        own.values[at->second].value = std::move(e.value);
      }
    }
  }
  for (auto& [name, key] : keys) {
    key.last_write_ns = last_write_ns;
    for (const std::u16string& sub : key.subkeys)
      key.max_subkey_name = std::max(key.max_subkey_name, static_cast<uint32_t>(sub.size()));
    for (const NamedRegistryValue& v : key.values) {
      key.max_value_name = std::max(key.max_value_name, static_cast<uint32_t>(v.name.size()));
      key.max_value_bytes = std::max(key.max_value_bytes, static_cast<uint32_t>(v.value.data.size()));
    }
  }
  return keys;
}

const RegistryValue* RegistryKey::Find(std::u16string_view name) const {
  const auto at = index_.find(FoldCase(name));
  return at == index_.end() ? nullptr : &values[at->second].value;
}

}  // namespace platform
