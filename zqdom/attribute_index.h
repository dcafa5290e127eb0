// Finding an element's attribute by its name's number.  An element of a few
// attributes is scanned: its names lie together and a scan needs no room.
// Every element of more than kScanLimit attributes has a table of its names
// instead, which the calls below keep current: it holds each of the
// element's names with its position.
//
// The tables hash a name as the name table does, under the process's random
// key: which names sit on one element a file decides, and Fibonacci hashing
// of their numbers would let it choose numbers that crowd one run.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "keyed_hash.h"
#include "name_table.h"
#include "pod_buffer.h"

namespace zqdom {

// An element's number within its document.
using ElementId = uint32_t;

class AttributeIndex {
 public:
  // Elements of more attributes than this have a table.
  static constexpr uint32_t kScanLimit = 32;
  static constexpr uint32_t kNotFound = UINT32_MAX;

  // `names` numbers every name the index is given and outlives it.
  explicit AttributeIndex(const NameTable& names) : names_(names) {}

  // The position of `name` among the `count` attributes of `element`, whose
  // names name_at(0) ... name_at(count - 1) are; kNotFound when none.
  template <class NameAt>
  uint32_t Find(ElementId element, uint32_t count, NameId name, NameAt name_at) const {
    if (count > kScanLimit) return FindInTable(element, name);
    for (uint32_t i = 0; i < count; ++i) {
      if (name_at(i) == name) return i;
    }
    return kNotFound;
  }

  // Before the element of `count` attributes (named as for Find) gets one
  // more: room in its table for it, when it will then need one.  May throw
  // std::bad_alloc; nothing that is read has then changed (an element of
  // kScanLimit attributes may keep a table, which nothing reads).
  template <class NameAt>
  void ReserveOneMore(ElementId element, uint32_t count, NameAt name_at) {
    Table* table = TableToRebuild(element, count + 1);
    if (!table) return;
    Table built = EmptyTable(count + 1);
    for (uint32_t i = 0; i < count; ++i) Insert(built, name_at(i), i);
    *table = std::move(built);
  }
  // After: the element's new attribute `name` at `position` (its count
  // before).  Cannot fail after ReserveOneMore.
  void Added(ElementId element, uint32_t position, NameId name) {
    if (position >= kScanLimit) Insert(tables_.find(element)->second, name, position);
  }
  // The element is gone.
  void Forget(ElementId element) {
    if (!tables_.empty()) tables_.erase(element);
  }

  size_t HeldBytes() const;
  // The most entries a lookup in the element's table passes over (1 when
  // every name sits where its hash points); 0 when it has no table.
  size_t LongestProbe(ElementId element) const;

 private:
  // Open addressing over a power of two of entries, at most half of them
  // used; name NameTable::kNone in an empty entry.  A position counts from
  // the element's first attribute, so that moving the attributes leaves the
  // table as it is.
  struct Entry {
    NameId name;
    uint32_t position;
  };
  using Table = PodBuffer<Entry>;

  // Element numbers are keyed as well: a file decides which elements have a
  // table.
  struct ElementHash {
    size_t operator()(ElementId e) const {
      return static_cast<size_t>(platform::KeyedHash(uint64_t{e}));
    }
  };

  uint32_t FindInTable(ElementId element, NameId name) const;
  // The element's table when it must be built afresh for `count` attributes
  // (new, too small, or perhaps left from a failed addition); else null.
  Table* TableToRebuild(ElementId element, uint32_t count);
  // A table of room for `count` names, all entries empty.
  static Table EmptyTable(uint32_t count);
  void Insert(Table& table, NameId name, uint32_t position) const;
  // Where a search for the name of hash `hash` begins: the hash's top bits,
  // as the name table takes its bottom ones.
  static size_t Home(const Table& table, uint32_t hash);
  // The entry holding `name`, or the empty entry where it belongs.
  size_t Probe(const Table& table, NameId name) const;

  const NameTable& names_;
  std::unordered_map<ElementId, Table, ElementHash> tables_;
};

}  // namespace zqdom
