// The keys of a parsed registry file, as reads find them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "registry_file.h"
#include "registry_text.h"

namespace platform {

// Every key of a file as a tree: each key is found from its parent by its
// folded name, so that a path of any depth costs one walk of its names, and
// the index holds each name once however deep the file's keys go.  A key of
// few subkeys is searched through them (a deep chain of keys lies in order
// in memory); the subkeys of a key of more are looked up in one table.
class RegistryKeys {
 public:
  // The key of a folded path (without trailing '\'); null when the file holds
  // neither the key nor a key below it.
  const RegistryKey* Find(std::u16string_view folded_path) const;
  // The same; throws std::out_of_range when there is none.
  const RegistryKey& at(std::u16string_view folded_path) const;

  // The table of the subkeys of keys of many, by parent and name (how its
  // names spread over its buckets).
  size_t bucket_count() const { return table_.bucket_count(); }
  size_t bucket_size(size_t bucket) const { return table_.bucket_size(bucket); }
  // Characters of the key names it holds: no more than three times the
  // characters of the file's sections.
  size_t NameCharacters() const;

 private:
  friend class RegistryIndexBuilder;
  using Id = size_t;  // position in keys_ and nodes_
  static constexpr Id kTop = 0;
  static constexpr Id kNone = static_cast<Id>(-1);
  // Subkeys searched one by one; a key of more has them in table_.
  static constexpr size_t kSearched = 8;

  // Where a key stands in the tree.
  struct Node {
    size_t name_at = 0;  // its folded name in names_
    size_t name_length = 0;
    Id first_child = kNone;
    Id last_child = kNone;
    Id next_sibling = kNone;
    size_t children = 0;
  };

  std::u16string_view NameOf(Id key) const {
    return std::u16string_view(names_).substr(nodes_[key].name_at, nodes_[key].name_length);
  }
  // The table's key of a name below `parent` (the parent's number, then the
  // name) into `key`.
  static void TableKey(Id parent, std::u16string_view folded_name, std::u16string& key);
  // The subkey of that folded name; kNone when there is none.
  Id Child(Id parent, std::u16string_view folded_name, std::u16string& scratch) const;

  std::vector<RegistryKey> keys_{1};  // [kTop] stands above the file's top keys and is never found
  std::vector<Node> nodes_{1};
  std::u16string names_;       // the folded names of all keys, one after the other
  RegistryNameMap<Id> table_;  // TableKey -> subkey, for keys of more than kSearched subkeys
};

// Builds the keys of a parsed file: every section's key and every key above
// it, with their values (moved out of the file) and the names one level
// below.
class RegistryIndexBuilder {
 public:
  // A set of names from a file, hashed as the index's tables hash them.
  using NameSet = std::unordered_set<std::u16string, KeyedStringHash, std::equal_to<>>;

  static RegistryKeys Build(registry_internal::ParsedFile& file, int64_t last_write_ns);

 private:
  // The key `folded_name` below `parent`, added (spelled as given) when new.
  static RegistryKeys::Id AddChild(RegistryKeys& keys, RegistryKeys::Id parent, std::u16string_view folded_name,
                                   std::u16string_view spelled_name, std::u16string& scratch);
  static void ReserveForNames(const registry_internal::ParsedFile& file, RegistryKeys& keys);
  static void MoveValues(registry_internal::Section& section, RegistryKey& key);
  static void Measure(RegistryKey& key, int64_t last_write_ns);
};

}  // namespace platform
