/*
 * Turns the sections of a parsed registry file into a tree of keys and answers lookups in it.
 * Building walks each section's folded path down from the top, adds the names not seen yet, moves
 * the section's values onto the last key and, when all sections are in, measures every key. A
 * lookup takes the same walk without adding. Keys, nodes and table entries refer to each other by
 * position, so the vectors may move as they grow, but keys_ and nodes_ must grow together.
 */
#include "registry_index.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "case_fold.h"

namespace platform {

using registry_internal::Entry;
using registry_internal::ParsedFile;
using registry_internal::Section;

namespace {

// Calls `step(first, length)` for each name of a key path, top down, while it
// returns true; false when it stopped.
template <class Step>
bool ForEachName(std::u16string_view path, Step&& step) {
  // An empty path still makes one step, of length 0. For a\b the steps are (0, 1) and (2, 1).
  for (size_t first = 0;;) {
    const size_t slash = path.find(u'\\', first);
    const size_t end = slash == std::u16string_view::npos ? path.size() : slash;
    if (!step(first, end - first)) return false;
    if (slash == std::u16string_view::npos) return true;
    first = slash + 1;
  }
}

}  // namespace

// The parent's number takes a fixed four units, highest first, so a name can never run into it:
// parent 5 and the name ab give 0, 0, 0, 5, a, b.
void RegistryKeys::TableKey(Id parent, std::u16string_view folded_name, std::u16string& key) {
  key.clear();
  for (int shift = 48; shift >= 0; shift -= 16) key += static_cast<char16_t>(static_cast<uint64_t>(parent) >> shift);
  key += folded_name;
}

RegistryKeys::Id RegistryKeys::Child(Id parent, std::u16string_view folded_name, std::u16string& scratch) const {
  const Node& above = nodes_[parent];
  // Such a parent has nothing in table_ yet, so this limit must stay the one past which AddChild
  // fills the table.
  if (above.children <= kSearched) {
    for (Id child = above.first_child; child != kNone; child = nodes_[child].next_sibling)
      if (NameOf(child) == folded_name) return child;
    return kNone;
  }
  TableKey(parent, folded_name, scratch);
  const auto found = table_.find(scratch);
  return found == table_.end() ? kNone : found->second;
}

const RegistryKey* RegistryKeys::Find(std::u16string_view folded_path) const {
  Id at = kTop;
  std::u16string scratch;
  const bool found = ForEachName(folded_path, [&](size_t first, size_t length) {
    // After a miss `at` is kNone, which is no position, so the result below is read from keys_
    // only when every name was found.
    at = Child(at, folded_path.substr(first, length), scratch);
    return at != kNone;
  });
  return found ? &keys_[at] : nullptr;
}

const RegistryKey& RegistryKeys::at(std::u16string_view folded_path) const {
  const RegistryKey* key = Find(folded_path);
  if (!key) throw std::out_of_range("registry key not found");
  return *key;
}

size_t RegistryKeys::NameCharacters() const {
  size_t characters = names_.size();
  for (const auto& [key, id] : table_) characters += key.size() - sizeof(Id) / sizeof(char16_t);
  for (const RegistryKey& key : keys_)
    for (const std::u16string& sub : key.subkeys) characters += sub.size();
  return characters;
}

RegistryKeys::Id RegistryIndexBuilder::AddChild(RegistryKeys& keys, RegistryKeys::Id parent,
                                                std::u16string_view folded_name, std::u16string_view spelled_name,
                                                std::u16string& scratch) {
  using Id = RegistryKeys::Id;
  // A name differing only in case is the same key and keeps the spelling it was first added with.
  if (const Id found = keys.Child(parent, folded_name, scratch); found != RegistryKeys::kNone) return found;
  const Id added = keys.nodes_.size();
  keys.nodes_.push_back({keys.names_.size(), folded_name.size()});
  keys.names_ += folded_name;
  keys.keys_.emplace_back();
  keys.keys_[parent].subkeys.emplace_back(spelled_name);
  // Taken only after nodes_ has grown, since push_back may move the nodes and leave an earlier
  // reference dangling.
  RegistryKeys::Node& above = keys.nodes_[parent];
  (above.first_child == RegistryKeys::kNone ? above.first_child : keys.nodes_[above.last_child].next_sibling) = added;
  above.last_child = added;
  ++above.children;
  // Past the keys searched one by one: all its subkeys go into the table,
  // once each.
  if (above.children == RegistryKeys::kSearched + 1) {
    // The ninth subkey is already linked, so this walk enters it along with the eight before it;
    // later ones go in singly below.
    for (Id child = above.first_child; child != RegistryKeys::kNone; child = keys.nodes_[child].next_sibling) {
      RegistryKeys::TableKey(parent, keys.NameOf(child), scratch);
      keys.table_.emplace(scratch, child);
    }
  } else if (above.children > RegistryKeys::kSearched) {
    RegistryKeys::TableKey(parent, folded_name, scratch);
    keys.table_.emplace(scratch, added);
  }
  return added;
}

// Room for every name of the file's sections, as if all were different:
// growing by steps would move the keys several times over, and room left
// unused is never touched.
void RegistryIndexBuilder::ReserveForNames(const ParsedFile& file, RegistryKeys& keys) {
  size_t count = 1, characters = 0;
  for (const Section& s : file.sections) {
    count += 1 + static_cast<size_t>(std::count(s.key.begin(), s.key.end(), u'\\'));
    characters += s.key.size();
  }
  keys.keys_.reserve(count);
  keys.nodes_.reserve(count);
  keys.names_.reserve(characters);
}

void RegistryIndexBuilder::MoveValues(Section& s, RegistryKey& own) {
  own.values.reserve(own.values.size() + s.entries.size());
  own.index_.reserve(own.index_.size() + s.entries.size());
  for (Entry& e : s.entries) {
    // A repeated name keeps its first place and spelling but takes the later value: Name=1
    // followed by NAME=2 leaves one entry, Name with 2. This also holds across two sections of one
    // key.
    const auto [at, added] = own.index_.try_emplace(FoldCase(e.name), own.values.size());
    if (added) {
      own.values.push_back({std::move(e.name), std::move(e.value)});
    } else {
      own.values[at->second].value = std::move(e.value);
    }
  }
}

void RegistryIndexBuilder::Measure(RegistryKey& key, int64_t last_write_ns) {
  key.last_write_ns = last_write_ns;
  for (const std::u16string& sub : key.subkeys)
    key.max_subkey_name = std::max(key.max_subkey_name, static_cast<uint32_t>(sub.size()));
  for (const NamedRegistryValue& v : key.values) {
    key.max_value_name = std::max(key.max_value_name, static_cast<uint32_t>(v.name.size()));
    key.max_value_bytes = std::max(key.max_value_bytes, static_cast<uint32_t>(v.value.data.size()));
  }
}

RegistryKeys RegistryIndexBuilder::Build(ParsedFile& file, int64_t last_write_ns) {
  RegistryKeys keys;
  ReserveForNames(file, keys);
  std::u16string scratch;
  for (Section& s : file.sections) {
    // The folded and the spelled path have their '\' at the same places.
    RegistryKeys::Id at = RegistryKeys::kTop;
    ForEachName(s.key, [&](size_t first, size_t length) {
      at = AddChild(keys, at, std::u16string_view(s.key).substr(first, length),
                    std::u16string_view(s.spelled).substr(first, length), scratch);
      return true;
    });
    MoveValues(s, keys.keys_[at]);
  }
  // Waits for the last section, because a later section can still add subkeys or values to a key
  // made earlier.
  for (RegistryKey& key : keys.keys_) Measure(key, last_write_ns);
  return keys;
}

// The pointer leads into `values` and lasts only as long as this key and its list stay unchanged.
const RegistryValue* RegistryKey::Find(std::u16string_view name) const {
  const auto at = index_.find(FoldCase(name));
  return at == index_.end() ? nullptr : &values[at->second].value;
}

}  // namespace platform
