// The document tree: elements with a name, ordered typed attributes and
// children in insertion order.  An element is known by its number, which is
// never reused within the document, so a stale number finds nothing.
//
// The layout is compact, for documents of many small elements: elements are
// fixed-size records in one array indexed by number (siblings made one after
// the other lie side by side), names are kept once per document, an
// element's attributes lie together in one array of records, and texts and
// bytes of values lie in one block per document.  Space that changes leave
// behind is taken back once it outweighs what is in use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "attribute_index.h"
#include "name_table.h"
#include "pod_buffer.h"

namespace zqdom {

enum class AttributeType : uint8_t { kString, kInt, kDouble, kBinary, kFile };

// An attribute's value with its name.  Read from a document, the texts view
// the document's memory and stay valid until the document next changes.
struct Attribute {
  std::string_view name;
  AttributeType type = AttributeType::kString;
  std::string_view bytes;      // string text, binary bytes or stored file content
  std::string_view file_name;  // stored file: the path it came from, as given
  int int_value = 0;
  double double_value = 0.0;

  // Readings across types (see ZQDOMU.h).
  std::string Text() const;
  int Int() const;
  double Double() const;
  bool IsBinary() const { return type == AttributeType::kBinary || type == AttributeType::kFile; }
};

constexpr ElementId kNoElement = 0;

// Every ElementId handed to a member is one the document contains, unless
// the member says otherwise.  Members that add may throw std::bad_alloc; the
// document is then as before.
class Document {
 public:
  explicit Document(std::string_view root_name);
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  static constexpr ElementId Root() { return 1; }
  // False for kNoElement, a number never given out and a deleted element's.
  bool Contains(ElementId e) const {
    return e != kNoElement && e < nodes_.size() && nodes_[e].name != kDeleted;
  }
  std::string_view Name(ElementId e) const { return names_.Text(nodes_[e].name); }
  ElementId Parent(ElementId e) const { return nodes_[e].parent; }
  ElementId FirstChild(ElementId e) const { return nodes_[e].first_child; }
  ElementId LastChild(ElementId e) const { return nodes_[e].last_child; }
  ElementId Next(ElementId e) const { return nodes_[e].next; }
  ElementId Previous(ElementId e) const { return nodes_[e].previous; }

  // Appends a child; kNoElement when the element numbers are exhausted.
  ElementId AddChild(ElementId parent, std::string_view name);
  // Removes the element with its subtree; false for the root.
  bool Delete(ElementId e);

  // The number of a name some element or attribute of the document has
  // carried; NameTable::kNone for any other name (which nothing matches).
  NameId FindName(std::string_view name) const { return names_.Find(name); }
  // The first child named `name` after the child `after`, or from the first
  // child when `after` is kNoElement.
  ElementId FindChild(ElementId parent, NameId name, ElementId after = kNoElement) const;
  ElementId FindChild(ElementId parent, std::string_view name, ElementId after = kNoElement) const {
    return FindChild(parent, FindName(name), after);
  }

  size_t AttributeCount(ElementId e) const { return nodes_[e].attribute_count; }
  Attribute AttributeAt(ElementId e, size_t i) const {
    return View(slots_[nodes_[e].first_attribute + i]);
  }
  // False when the element has no attribute of that name.
  bool FindAttribute(ElementId e, NameId name, Attribute& found) const;
  bool FindAttribute(ElementId e, std::string_view name, Attribute& found) const {
    return FindAttribute(e, FindName(name), found);
  }
  // Gives the attribute `value`'s type and value (its name is not used):
  // in its place when the element has one of that name, else appended.
  void SetAttribute(ElementId e, std::string_view name, const Attribute& value);
  // Appends the attribute; false (nothing changed) when the element has one
  // of that name already.
  bool AddAttribute(ElementId e, std::string_view name, const Attribute& value);

  // Makes room for the tree of a document file of `file_bytes` bytes, as
  // large as the file could hold: its elements and values then fill it
  // without moving.  ShrinkToFit gives back what is not used.
  void ReserveForFile(size_t file_bytes);
  // Gives spare room back (after a document has been read).
  void ShrinkToFit();
  // The memory the document holds, in bytes.
  size_t HeldBytes() const;

 private:
  static constexpr NameId kDeleted = NameTable::kNone;

  struct Node {
    NameId name = kDeleted;
    ElementId parent = kNoElement;
    ElementId first_child = kNoElement;
    ElementId last_child = kNoElement;
    ElementId previous = kNoElement;
    ElementId next = kNoElement;
    uint32_t first_attribute = 0;  // into slots_
    uint32_t attribute_count = 0;
    uint32_t attribute_room = 0;  // slots from first_attribute on that are the element's
  };
  // An attribute in 16 bytes.  A string, binary or stored-file value keeps
  // its bytes in values_; a stored file there its name's length (4 bytes),
  // its name, then its content.
  struct Slot {
    uint32_t name : NameTable::kBits;
    uint32_t type : 32 - NameTable::kBits;
    uint32_t size;  // bytes in values_
    union {
      int int_value;
      double double_value;
      uint64_t offset;  // into values_
    };
    AttributeType Type() const { return static_cast<AttributeType>(type); }
  };
  static_assert(sizeof(Slot) == 16 && 32 - NameTable::kBits >= 3);

  static constexpr uint32_t kNoSlot = AttributeIndex::kNotFound;
  static bool HasBytes(AttributeType t) { return t != AttributeType::kInt && t != AttributeType::kDouble; }

  Attribute View(const Slot& s) const;
  // The element's slot of that name (counted from its first), or kNoSlot.
  uint32_t FindSlot(ElementId e, NameId name) const;
  // The names of the element's slots by position, for the index.
  auto SlotNames(const Node& n) const {
    return [s = slots_.data() + n.first_attribute](uint32_t i) -> NameId { return s[i].name; };
  }
  // Room for one more slot after the element's last.
  void ReserveSlot(ElementId e);
  // Appends a new attribute after the element's last.
  void AppendSlot(ElementId e, NameId name, const Attribute& value);
  // A slot holding `value`, its bytes stored, not yet placed.
  Slot MakeSlot(NameId name, const Attribute& value);
  // Appends the pieces to values_ one after the other: their offset.
  uint64_t StoreBytes(std::initializer_list<std::string_view> pieces);
  void ReplaceSlot(ElementId e, uint32_t index, const Slot& s);
  void Release(const Slot& s);
  // Copies what is in use into new blocks once the waste outweighs it.
  void CompactWhenWasteful();

  PodBuffer<Node> nodes_;   // by number; nodes_[0] is no element
  PodBuffer<Slot> slots_;   // each element's slots lie together
  PodBuffer<char> values_;  // bytes of string, binary and stored-file values
  NameTable names_;
  AttributeIndex index_{names_};
  size_t used_slots_ = 0;       // slots of elements' attributes
  size_t abandoned_slots_ = 0;  // slots no element owns: left by moves and deletions
  size_t used_values_ = 0;      // bytes of values_ that slots refer to
};

// Visits the subtree of `root` depth first in document order, without
// recursion (no nesting depth can exhaust the stack): enter(element, depth)
// before its children, leave(element, depth) after them.
template <class Enter, class Leave>
void WalkTree(const Document& d, ElementId root, Enter enter, Leave leave) {
  struct Step {
    ElementId element;
    size_t depth;
    bool leaving;
  };
  std::vector<Step> pending{{root, 0, false}};
  while (!pending.empty()) {
    const Step s = pending.back();
    pending.pop_back();
    if (s.leaving) {
      leave(s.element, s.depth);
      continue;
    }
    enter(s.element, s.depth);
    pending.push_back({s.element, s.depth, true});
    for (ElementId c = d.LastChild(s.element); c; c = d.Previous(c)) {
      pending.push_back({c, s.depth + 1, false});
    }
  }
}

// Same names, attributes (type, name, value bits) and children, in order.
bool SameTree(const Document& a, const Document& b);

}  // namespace zqdom
