/*
 * Keeps linear-probing hash tables, one per element, each a power of two in size. A table that
 * must grow is built afresh and filled before it replaces the old one. Entries are never removed
 * singly, so a probe may stop at the first empty entry.
 */
#include "attribute_index.h"

#include <algorithm>
#include <bit>

namespace zqdom {

uint32_t AttributeIndex::FindInTable(ElementId element, NameId name) const {
  // The element must have a table, as find's result is used unchecked; Find comes here only above
  // kScanLimit.
  const Table& table = tables_.find(element)->second;
  const Entry& entry = table[Probe(table, name)];
  return entry.name == name ? entry.position : kNotFound;
}

AttributeIndex::Table* AttributeIndex::TableToRebuild(ElementId element, uint32_t count) {
  if (count <= kScanLimit) return nullptr;
  // An element without a table gets one of size 0 here, which fails the size test below and so is
  // built.
  Table& table = tables_[element];
  // At the threshold whatever is there may be left from a failed addition.
  if (count > kScanLimit + 1 && 2 * size_t{count} <= table.size()) return nullptr;
  return &table;
}

AttributeIndex::Table AttributeIndex::EmptyTable(uint32_t count) {
  // For 33 names 64 is less than 66, so the table gets 128 entries and lasts until the 65th name.
  size_t size = 64;
  while (size < 2 * size_t{count}) size *= 2;
  Table table;
  std::fill_n(table.Append(size), size, Entry{NameTable::kNone, 0});
  return table;
}

void AttributeIndex::Insert(Table& table, NameId name, uint32_t position) const {
  table[Probe(table, name)] = {name, position};
}

size_t AttributeIndex::Home(const Table& table, uint32_t hash) {
  return size_t{hash} >> (32 - std::countr_zero(table.size()));
}

size_t AttributeIndex::Probe(const Table& table, NameId name) const {
  const size_t mask = table.size() - 1;
  // Ends because at least half of the entries are empty.
  for (size_t i = Home(table, names_.HashOf(name));; i = (i + 1) & mask) {
    if (table[i].name == name || table[i].name == NameTable::kNone) return i;
  }
}

size_t AttributeIndex::HeldBytes() const {
  size_t bytes = 0;
  for (const auto& [element, table] : tables_) bytes += table.HeldBytes();
  return bytes;
}

size_t AttributeIndex::LongestProbe(ElementId element) const {
  const auto found = tables_.find(element);
  if (found == tables_.end()) return 0;
  const Table& table = found->second;
  const size_t mask = table.size() - 1;
  size_t longest = 0;
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i].name == NameTable::kNone) continue;
    // The mask undoes wrapping: in 128 entries, home 126 and slot 1 give 3, so 4 entries.
    longest = std::max(longest, ((i - Home(table, names_.HashOf(table[i].name))) & mask) + 1);
  }
  return longest;
}

}  // namespace zqdom
