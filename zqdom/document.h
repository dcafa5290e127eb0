// The document tree: elements with a name, ordered typed attributes and
// children in insertion order.  The document owns every element; an element
// is known by its number, which is never reused within the document, so a
// stale number finds nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zqdom {

enum class AttributeType : uint8_t { kString, kInt, kDouble, kBinary, kFile };

struct Attribute {
  std::string name;
  AttributeType type = AttributeType::kString;
  std::string bytes;      // string text, binary bytes or stored file content
  std::string file_name;  // stored file: the path it came from, as given
  int int_value = 0;
  double double_value = 0.0;

  // Readings across types (see ZQDOMU.h).
  std::string Text() const;
  int Int() const;
  double Double() const;
  bool IsBinary() const { return type == AttributeType::kBinary || type == AttributeType::kFile; }
};

struct Element {
  std::string name;
  uint32_t number = 0;
  Element* parent = nullptr;
  Element* first_child = nullptr;
  Element* last_child = nullptr;
  Element* previous = nullptr;
  Element* next = nullptr;
  std::vector<Attribute> attributes;

  const Attribute* FindAttribute(std::string_view attribute) const;
  // The attribute of that name with its value cleared (an empty string),
  // appended when missing; the caller sets type and value.
  Attribute& ResetAttribute(std::string_view attribute);

  Element* FindChild(std::string_view child_name, Element* after = nullptr) const;
};

class Document {
 public:
  explicit Document(std::string root_name);
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  Element* Root() const { return root_; }
  // Null for a number never given out or of a deleted element.
  Element* Find(uint32_t number) const;
  // Appends a child; null when the element numbers are exhausted.
  Element* AddChild(Element* parent, std::string name);
  // Removes the element with its subtree; false for the root.
  bool Delete(Element* element);

 private:
  Element* NewElement(std::string name);
  std::vector<std::unique_ptr<Element>> elements_;  // index = number - 1
  Element* root_;
};

// Visits the subtree of `root` depth first in document order, without
// recursion (no nesting depth can exhaust the stack): enter(element, depth)
// before its children, leave(element, depth) after them.
template <class Enter, class Leave>
void WalkTree(const Element& root, Enter enter, Leave leave) {
  struct Step {
    const Element* element;
    size_t depth;
    bool leaving;
  };
  std::vector<Step> pending{{&root, 0, false}};
  while (!pending.empty()) {
    const Step s = pending.back();
    pending.pop_back();
    if (s.leaving) {
      leave(*s.element, s.depth);
      continue;
    }
    enter(*s.element, s.depth);
    pending.push_back({s.element, s.depth, true});
    for (const Element* c = s.element->last_child; c; c = c->previous) {
      pending.push_back({c, s.depth + 1, false});
    }
  }
}

// Same names, attributes (type, name, value bits) and children, in order.
bool SameTree(const Document& a, const Document& b);

}  // namespace zqdom
