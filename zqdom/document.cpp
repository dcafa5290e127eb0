/*
 * Keeps a tree as records linked by number: a node names a range of slots, and a slot holds a
 * number or points at bytes in values_. Adding an attribute interns the name, looks for an
 * existing slot, makes room, stores the bytes and only then places the slot. Changes leave holes
 * behind rather than moving data, and CompactWhenWasteful later copies the live parts into new
 * blocks. It sizes those blocks from used_slots_ and used_values_, so every change must keep these
 * counters exact. Growing a buffer can move its records, so references into it are taken after the
 * growth.
 */
#include "document.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <utility>

#include "number_text.h"

namespace zqdom {

std::string Attribute::Text() const {
  switch (type) {
    case AttributeType::kString: return std::string(bytes);
    case AttributeType::kInt: return FormatInt(int_value);
    case AttributeType::kDouble: return FormatDouble(double_value);
    case AttributeType::kBinary:
    case AttributeType::kFile: break;
  }
  return {};
}

namespace {

// Truncation toward zero where the value has an int, else 0.
int Truncate(double d) {
  // Both bounds are exclusive and one beyond the int range, because the fraction is dropped:
  // 2147483647.9 gives 2147483647 and -2147483648.9 gives -2147483648. The test is written in the
  // negative so that NaN, which fails both comparisons, gives 0 and never reaches the cast, which
  // would be undefined for it.
  if (!(d > -2147483649.0 && d < 2147483648.0)) return 0;
  return static_cast<int>(d);
}

}  // namespace

int Attribute::Int() const {
  switch (type) {
    case AttributeType::kInt: return int_value;
    case AttributeType::kDouble: return Truncate(double_value);
    // Integer text is tried first, then any text ParseDouble takes: " 42 " gives 42, "3.9" gives 3
    // and "1e3" gives 1000. "4000000000" is too large for ParseInt, reads as a double and is then
    // out of range for Truncate, so it gives 0.
    case AttributeType::kString: {
      const std::string_view text = TrimBlanks(bytes);
      int i = 0;
      if (ParseInt(text, i)) return i;
      double d = 0.0;
      return ParseDouble(text, d) ? Truncate(d) : 0;
    }
    case AttributeType::kBinary:
    case AttributeType::kFile: break;
  }
  return 0;
}

double Attribute::Double() const {
  switch (type) {
    case AttributeType::kInt: return int_value;
    case AttributeType::kDouble: return double_value;
    case AttributeType::kString: {
      double d = 0.0;
      return ParseDouble(TrimBlanks(bytes), d) ? d : 0.0;
    }
    case AttributeType::kBinary:
    case AttributeType::kFile: break;
  }
  return 0.0;
}

// The two pushes fix the numbering: the placeholder takes number 0, which links use for "none",
// and the root takes number 1, which Root() returns as a constant.
Document::Document(std::string_view root_name) {
  nodes_.PushBack(Node{});  // number 0: no element
  Node root;
  root.name = names_.Intern(root_name);
  nodes_.PushBack(root);
}

ElementId Document::AddChild(ElementId parent, std::string_view name) {
  if (nodes_.size() >= UINT32_MAX) return kNoElement;
  Node node;
  node.name = names_.Intern(name);
  node.parent = parent;
  // The new node is completed before it is pushed, and the parent and the former last child are
  // linked to it only afterwards, so a failed push leaves the child list as it was.
  node.previous = nodes_[parent].last_child;
  nodes_.PushBack(node);
  const auto e = static_cast<ElementId>(nodes_.size() - 1);
  // Taken only now, since PushBack may have moved the records.
  Node& p = nodes_[parent];
  (p.last_child ? nodes_[p.last_child].next : p.first_child) = e;
  p.last_child = e;
  return e;
}

bool Document::Delete(ElementId element) {
  if (element == Root()) return false;
  // The subtree first, breadth first without recursion (no depth of nesting
  // can exhaust the stack); only this may fail, and before anything changed.
  std::vector<ElementId> subtree{element};
  for (size_t i = 0; i < subtree.size(); ++i) {
    for (ElementId c = nodes_[subtree[i]].first_child; c; c = nodes_[c].next) subtree.push_back(c);
  }
  // With children 2, 3 and 4, deleting 3 sets 2's next to 4 and 4's previous to 2. At either end
  // of the list the parent's first_child or last_child takes the place of the missing sibling.
  const Node& n = nodes_[element];
  Node& parent = nodes_[n.parent];
  (n.previous ? nodes_[n.previous].next : parent.first_child) = n.next;
  (n.next ? nodes_[n.next].previous : parent.last_child) = n.previous;
  for (const ElementId gone : subtree) {
    Node& e = nodes_[gone];
    // Needs first_attribute and attribute_count, so it comes before the record is reset.
    for (uint32_t i = 0; i < e.attribute_count; ++i) Release(slots_[e.first_attribute + i]);
    used_slots_ -= e.attribute_count;
    // The whole room counts, not just the slots in use: an element with 3 attributes and room for
    // 4 takes 3 off used_slots_ and adds 4 here.
    abandoned_slots_ += e.attribute_room;
    // A default Node has the name kDeleted, which is what Contains tests. The record itself stays
    // in the array, so the number is not given out again.
    e = Node{};
    index_.Forget(gone);
  }
  CompactWhenWasteful();
  return true;
}

ElementId Document::FindChild(ElementId parent, NameId name, ElementId after) const {
  if (name == NameTable::kNone) return kNoElement;
  const Node* n = nodes_.data();
  ElementId c = after ? n[after].next : n[parent].first_child;
  while (c) {
    // Along a run of siblings numbered one after the other the next number
    // is known before its record is read, so the reads overlap.
    for (;; ++c) {
      // For children 5, 6, 7 and 20 the inner loop tests 5, 6 and 7, stops because 7's next is 20,
      // and the outer loop goes on from there. The last child's next is 0, which never equals c +
      // 1, so the run ends there too.
      if (n[c].name == name) return c;
      if (n[c].next != c + 1) break;
    }
    c = n[c].next;
  }
  return kNoElement;
}

Attribute Document::View(const Slot& s) const {
  Attribute a;
  a.name = names_.Text(s.name);
  a.type = s.Type();
  switch (a.type) {
    case AttributeType::kInt: a.int_value = s.int_value; break;
    case AttributeType::kDouble: a.double_value = s.double_value; break;
    case AttributeType::kString:
    case AttributeType::kBinary: a.bytes = {values_.data() + s.offset, s.size}; break;
    case AttributeType::kFile: {
      const char* p = values_.data() + s.offset;
      uint32_t name_size = 0;
      // Copied rather than read through a pointer, because values are packed without alignment. A
      // file named "a.txt" with 3 bytes of content has size 12: the length at 0, the name at 4 and
      // the content at 9.
      std::memcpy(&name_size, p, sizeof name_size);
      a.file_name = {p + sizeof name_size, name_size};
      a.bytes = {p + sizeof name_size + name_size, s.size - sizeof name_size - name_size};
      break;
    }
  }
  return a;
}

// The position found counts from the element's first slot, so it stays right when ReserveSlot or a
// compaction moves the slots as a whole.
uint32_t Document::FindSlot(ElementId e, NameId name) const {
  if (name == NameTable::kNone) return kNoSlot;
  const Node& n = nodes_[e];
  return index_.Find(e, n.attribute_count, name, SlotNames(n));
}

bool Document::FindAttribute(ElementId e, NameId name, Attribute& found) const {
  const uint32_t i = FindSlot(e, name);
  if (i == kNoSlot) return false;
  found = AttributeAt(e, i);
  return true;
}

// Changes only the room, never attribute_count, so when a later step of AppendSlot throws, the
// element merely has a spare slot.
void Document::ReserveSlot(ElementId e) {
  Node& n = nodes_[e];
  if (n.attribute_count < n.attribute_room) return;
  // Below this limit attribute_room is under 2^31 as well, so doubling it further down cannot
  // overflow.
  if (slots_.size() >= UINT32_MAX / 2) throw std::bad_alloc();  // slot numbers are 32 bits
  // An element without room starts at the end of the array, which makes the next test true for it.
  if (n.attribute_room == 0) n.first_attribute = static_cast<uint32_t>(slots_.size());
  if (n.first_attribute + n.attribute_room == slots_.size()) {
    slots_.Append(1);  // the element's slots end the array: they grow where they are
    ++n.attribute_room;
    return;
  }
  // Elsewhere they move to the end, with room to grow there.
  const uint32_t room = std::max<uint32_t>(4, 2 * n.attribute_room);
  const auto first = static_cast<uint32_t>(slots_.size());
  // Appended before the node is touched: if this throws, the element still refers to its old
  // slots. The copy below asks for slots_.data() afresh because the array may have moved.
  slots_.Append(room);
  std::copy_n(slots_.data() + n.first_attribute, n.attribute_count, slots_.data() + first);
  abandoned_slots_ += n.attribute_room;
  n.first_attribute = first;
  n.attribute_room = room;
}

// Callers may pass views of this document's own values, such as an Attribute that AttributeAt
// returned. The addresses are compared as integers, since ordering pointers into unrelated blocks
// has no specified result.
uint64_t Document::StoreBytes(std::initializer_list<std::string_view> pieces) {
  const auto base = reinterpret_cast<uintptr_t>(values_.data());
  size_t total = 0;
  bool own = false;
  for (const std::string_view piece : pieces) {
    const auto at = reinterpret_cast<uintptr_t>(piece.data());
    own = own || (!piece.empty() && at >= base && at < base + values_.size());
    total += piece.size();
  }
  if (own) {  // a value of this document, which growing would move
    std::string copy;
    for (const std::string_view piece : pieces) copy += piece;
    // The joined copy lies outside values_, so this call goes only one level deep.
    return StoreBytes({copy});
  }
  const uint64_t offset = values_.size();
  char* to = values_.Append(total);
  for (const std::string_view piece : pieces) {
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (piece.empty()) continue;
    std::memcpy(to, piece.data(), piece.size());
    to += piece.size();
  }
  used_values_ += total;
  return offset;
}

Document::Slot Document::MakeSlot(NameId name, const Attribute& value) {
  Slot s{};
  s.name = name;
  s.type = static_cast<uint32_t>(value.type);
  switch (value.type) {
    case AttributeType::kInt: s.int_value = value.int_value; return s;
    case AttributeType::kDouble: s.double_value = value.double_value; return s;
    case AttributeType::kString:
    case AttributeType::kBinary:
      if (value.bytes.size() > UINT32_MAX) throw std::bad_alloc();
      s.size = static_cast<uint32_t>(value.bytes.size());
      s.offset = StoreBytes({value.bytes});  // last: nothing after it fails
      return s;
    case AttributeType::kFile: {
      const uint32_t name_size = static_cast<uint32_t>(value.file_name.size());
      if (value.file_name.size() > UINT32_MAX - 4 - value.bytes.size() ||
          value.bytes.size() > UINT32_MAX) {
        throw std::bad_alloc();
      }
      s.size = static_cast<uint32_t>(sizeof name_size + name_size + value.bytes.size());
      char header[sizeof name_size];
      std::memcpy(header, &name_size, sizeof name_size);
      s.offset = StoreBytes({std::string_view(header, sizeof header), value.file_name, value.bytes});
      return s;
    }
  }
  return s;
}

// The new slot is already complete when it arrives, so nothing here can fail. Position and name
// stay the same, which is why the index is not told.
void Document::ReplaceSlot(ElementId e, uint32_t index, const Slot& s) {
  Slot& old = slots_[nodes_[e].first_attribute + index];
  Release(old);
  old = s;
}

void Document::AppendSlot(ElementId e, NameId name, const Attribute& value) {
  ReserveSlot(e);
  // Comes after ReserveSlot because SlotNames captures a pointer into slots_, which that call may
  // move.
  index_.ReserveOneMore(e, nodes_[e].attribute_count, SlotNames(nodes_[e]));
  const Slot s = MakeSlot(name, value);  // the last step that can fail
  Node& n = nodes_[e];
  const uint32_t position = n.attribute_count++;
  slots_[n.first_attribute + position] = s;
  ++used_slots_;
  index_.Added(e, position, name);
}

// Only the count drops. The bytes stay in values_ as waste, which is measured as its size less
// used_values_.
void Document::Release(const Slot& s) {
  if (HasBytes(s.Type())) used_values_ -= s.size;
}

void Document::SetAttribute(ElementId e, std::string_view name, const Attribute& value) {
  const NameId id = names_.Intern(name);
  const uint32_t index = FindSlot(e, id);
  if (index == kNoSlot) {
    AppendSlot(e, id, value);
  } else {
    // MakeSlot runs before the old value is released, so a failure keeps the old value, and an
    // attribute can be set from a view of itself.
    ReplaceSlot(e, index, MakeSlot(id, value));
  }
  CompactWhenWasteful();
}

// When this returns false the name was already in the table, so Intern has added nothing.
bool Document::AddAttribute(ElementId e, std::string_view name, const Attribute& value) {
  const NameId id = names_.Intern(name);
  if (FindSlot(e, id) != kNoSlot) return false;
  AppendSlot(e, id, value);
  CompactWhenWasteful();
  return true;
}

// Waste must exceed both a fixed slack and the amount in use, so small documents are left alone
// and a copy is never larger than the waste it removes. With 5000 abandoned slots, 3000 used ones
// lead to a compaction and 6000 do not.
void Document::CompactWhenWasteful() {
  constexpr size_t kSlackSlots = 4096, kSlackBytes = 1 << 16;
  // An element's spare room is not waste: taking it away would move a large
  // element again at its next new value, and again after the compaction
  // that move set off.
  const size_t waste_bytes = values_.size() - used_values_;
  if (!(abandoned_slots_ > kSlackSlots && abandoned_slots_ > used_slots_) &&
      !(waste_bytes > kSlackBytes && waste_bytes > used_values_)) {
    return;
  }
  PodBuffer<Slot> slots;
  PodBuffer<char> values;
  try {
    // Both blocks are obtained before any node changes, so giving up here leaves the document
    // whole.
    slots.Append(used_slots_);
    values.Append(used_values_);
  } catch (const std::bad_alloc&) {
    return;  // the waste stays until memory allows
  }
  uint32_t next_slot = 0;
  uint64_t next_byte = 0;
  for (size_t e = 1; e < nodes_.size(); ++e) {
    Node& n = nodes_[e];
    if (n.name == kDeleted) continue;
    for (uint32_t i = 0; i < n.attribute_count; ++i) {
      Slot s = slots_[n.first_attribute + i];
      if (HasBytes(s.Type())) {
        if (s.size) std::memcpy(values.data() + next_byte, values_.data() + s.offset, s.size);
        s.offset = next_byte;
        next_byte += s.size;
      }
      slots[next_slot + i] = s;
    }
    n.first_attribute = next_slot;
    n.attribute_room = n.attribute_count;
    next_slot += n.attribute_count;
  }
  slots_ = std::move(slots);
  values_ = std::move(values);
  // The used counts stay as they are, because exactly what they count was copied.
  abandoned_slots_ = 0;
}

void Document::ReserveForFile(size_t file_bytes) {
  // The shortest forms: an element `<e n=""/>` 9 bytes, a value
  // `<i n="">0</i>` 13; the bytes of a value are no more than its text.
  nodes_.Reserve(file_bytes / 9 + 2);
  // A file of 9000 bytes reserves 1002 nodes, 692 slots and 9000 value bytes.
  slots_.Reserve(file_bytes / 13);
  values_.Reserve(file_bytes);
}

size_t Document::HeldBytes() const {
  return nodes_.HeldBytes() + slots_.HeldBytes() + values_.HeldBytes() + names_.HeldBytes() +
         index_.HeldBytes();
}

void Document::ShrinkToFit() {
  nodes_.ShrinkToFit();
  slots_.ShrinkToFit();
  values_.ShrinkToFit();
}

namespace {

bool SameAttribute(const Attribute& a, const Attribute& b) {
  if (a.name != b.name || a.type != b.type) return false;
  switch (a.type) {
    case AttributeType::kInt: return a.int_value == b.int_value;
    case AttributeType::kDouble:
      // Comparing bits tells 0.0 from -0.0 and lets a NaN equal itself, both of which == would get
      // wrong here.
      return std::bit_cast<uint64_t>(a.double_value) == std::bit_cast<uint64_t>(b.double_value);
    case AttributeType::kFile: return a.file_name == b.file_name && a.bytes == b.bytes;
    case AttributeType::kString:
    case AttributeType::kBinary: return a.bytes == b.bytes;
  }
  return false;
}

bool SameElement(const Document& a, ElementId x, const Document& b, ElementId y) {
  if (a.Name(x) != b.Name(y) || a.AttributeCount(x) != b.AttributeCount(y)) return false;
  for (size_t i = 0; i < a.AttributeCount(x); ++i) {
    if (!SameAttribute(a.AttributeAt(x, i), b.AttributeAt(y, i))) return false;
  }
  return true;
}

}  // namespace

// Walks both trees in step with a stack of pairs, so deep nesting cannot exhaust the call stack.
// Element numbers are not compared, as deletions may have left gaps in one document.
bool SameTree(const Document& a, const Document& b) {
  std::vector<std::pair<ElementId, ElementId>> pending{{a.Root(), b.Root()}};
  while (!pending.empty()) {
    const auto [x, y] = pending.back();
    pending.pop_back();
    if (!SameElement(a, x, b, y)) return false;
    ElementId cx = a.FirstChild(x);
    ElementId cy = b.FirstChild(y);
    for (; cx && cy; cx = a.Next(cx), cy = b.Next(cy)) pending.emplace_back(cx, cy);
    // One list of children ran out before the other.
    if (cx || cy) return false;
  }
  return true;
}

}  // namespace zqdom
