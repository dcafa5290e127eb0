// The distinct names of one document, each kept once: elements and
// attributes carry a name's number, so that a search compares numbers and a
// document of many like elements holds each name once.
//
// Names are hashed under the process's random key: a file cannot choose
// names that crowd one run of the table (nor of an attribute index, which
// takes the same hash), so its names cost what ordinary ones do.
#pragma once

#include <cstdint>
#include <string_view>

#include "pod_buffer.h"

namespace zqdom {

using NameId = uint32_t;

class NameTable {
 public:
  // Numbers have at most kBits bits, so that a record can keep a few more
  // bits beside one.
  static constexpr int kBits = 29;
  static constexpr NameId kNone = UINT32_MAX;

  // The number of `name`, taken in when new; throws std::bad_alloc (nothing
  // changed) when there is no memory.
  NameId Intern(std::string_view name);
  // kNone for a name never taken in.
  NameId Find(std::string_view name) const;
  size_t HeldBytes() const { return chars_.HeldBytes() + entries_.HeldBytes() + slots_.HeldBytes(); }
  std::string_view Text(NameId id) const {
    const Entry& e = entries_[id];
    return {chars_.data() + e.offset, e.size};
  }
  // The name's hash: the same throughout the process, not to be foreseen
  // by whoever writes a file.
  uint32_t HashOf(NameId id) const { return entries_[id].hash; }
  // The most slots a lookup of a name taken in passes over (1 when every
  // name sits where its hash points): how well the names are spread.
  size_t LongestProbe() const;

 private:
  struct Entry {
    uint64_t offset;  // into chars_
    uint32_t size;
    uint32_t hash;
  };
  static uint32_t Hash(std::string_view name);
  // The slot holding `name`, or the empty slot where it belongs.
  size_t Probe(std::string_view name, uint32_t hash) const;
  void Rehash(size_t slot_count);

  PodBuffer<char> chars_;
  PodBuffer<Entry> entries_;  // by number
  PodBuffer<NameId> slots_;   // open addressing, a power of two; kNone when empty
};

}  // namespace zqdom
