/*
 * Gives each distinct name a number, counted up from 0, and finds it again through a hash table of
 * numbers with linear probing. The text goes to chars_, its place and hash to entries_, and the
 * number to slots_ last, so a lookup never meets a half-stored name.
 */
#include "name_table.h"

#include <algorithm>
#include <limits>

#include "keyed_hash.h"

namespace zqdom {

uint32_t NameTable::Hash(std::string_view name) {
  return static_cast<uint32_t>(platform::KeyedHash(name));
}

// Needs a table that is not empty, a power of two in size for the mask, and at least one free slot
// to end the loop.
size_t NameTable::Probe(std::string_view name, uint32_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const NameId id = slots_[i];
    if (id == kNone || (entries_[id].hash == hash && Text(id) == name)) return i;
  }
}

NameId NameTable::Find(std::string_view name) const {
  if (slots_.size() == 0) return kNone;
  return slots_[Probe(name, Hash(name))];
}

NameId NameTable::Intern(std::string_view name) {
  const uint32_t hash = Hash(name);
  if (slots_.size() != 0) {
    const NameId found = slots_[Probe(name, hash)];
    if (found != kNone) return found;
  }
  if (name.size() > std::numeric_limits<uint32_t>::max() || entries_.size() >= (NameId{1} << kBits)) {
    throw std::bad_alloc();
  }
  // At most half full, so that every probe ends soon.
  if (2 * (entries_.size() + 1) > slots_.size()) Rehash(slots_.size() ? 2 * slots_.size() : 64);
  const uint64_t offset = chars_.size();
  chars_.AppendCopy(name.data(), name.size());
  entries_.PushBack({offset, static_cast<uint32_t>(name.size()), hash});
  const auto id = static_cast<NameId>(entries_.size() - 1);
  slots_[Probe(name, hash)] = id;
  return id;
}

// The 33rd name turns 64 slots into 128. Stored hashes are reused and the names are distinct, so
// no text is compared.
void NameTable::Rehash(size_t slot_count) {
  PodBuffer<NameId> slots;
  NameId* s = slots.Append(slot_count);
  for (size_t i = 0; i < slot_count; ++i) s[i] = kNone;
  std::swap(slots_, slots);
  for (NameId id = 0; id < entries_.size(); ++id) {
    const size_t mask = slot_count - 1;
    size_t i = entries_[id].hash & mask;
    while (slots_[i] != kNone) i = (i + 1) & mask;
    slots_[i] = id;
  }
}

size_t NameTable::LongestProbe() const {
  const size_t mask = slots_.size() - 1;
  size_t longest = 0;
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i] == kNone) continue;
    // The mask handles wrapping: in 64 slots, a name that belongs at 63 but sits at 1 is 2 steps
    // away and counts 3.
    longest = std::max(longest, ((i - entries_[slots_[i]].hash) & mask) + 1);
  }
  return longest;
}

}  // namespace zqdom
