#include "document.h"

#include <bit>
#include <limits>
#include <utility>

#include "number_text.h"

namespace zqdom {

std::string Attribute::Text() const {
  switch (type) {
    case AttributeType::kString: return bytes;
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
  if (!(d > -2147483649.0 && d < 2147483648.0)) return 0;
  return static_cast<int>(d);
}

}  // namespace

int Attribute::Int() const {
  switch (type) {
    case AttributeType::kInt: return int_value;
    case AttributeType::kDouble: return Truncate(double_value);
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

const Attribute* Element::FindAttribute(std::string_view attribute) const {
  for (const Attribute& a : attributes) {
    if (a.name == attribute) return &a;
  }
  return nullptr;
}

Attribute& Element::ResetAttribute(std::string_view attribute) {
  for (Attribute& a : attributes) {
    if (a.name == attribute) {
      std::string name = std::move(a.name);
      a = Attribute{};
      a.name = std::move(name);
      return a;
    }
  }
  Attribute& a = attributes.emplace_back();
  a.name = attribute;
  return a;
}

Element* Element::FindChild(std::string_view child_name, Element* after) const {
  for (Element* c = after ? after->next : first_child; c; c = c->next) {
    if (c->name == child_name) return c;
  }
  return nullptr;
}

Document::Document(std::string root_name) : root_(NewElement(std::move(root_name))) {}

Element* Document::NewElement(std::string name) {
  if (elements_.size() >= std::numeric_limits<uint32_t>::max()) return nullptr;
  auto e = std::make_unique<Element>();
  e->name = std::move(name);
  e->number = static_cast<uint32_t>(elements_.size() + 1);
  elements_.push_back(std::move(e));
  return elements_.back().get();
}

Element* Document::Find(uint32_t number) const {
  if (number == 0 || number > elements_.size()) return nullptr;
  return elements_[number - 1].get();
}

Element* Document::AddChild(Element* parent, std::string name) {
  Element* e = NewElement(std::move(name));
  if (!e) return nullptr;
  e->parent = parent;
  e->previous = parent->last_child;
  if (parent->last_child) {
    parent->last_child->next = e;
  } else {
    parent->first_child = e;
  }
  parent->last_child = e;
  return e;
}

bool Document::Delete(Element* element) {
  if (element == root_) return false;
  Element* parent = element->parent;
  (element->previous ? element->previous->next : parent->first_child) = element->next;
  (element->next ? element->next->previous : parent->last_child) = element->previous;
  // Iteratively, so that no depth of nesting can exhaust the stack.
  std::vector<Element*> pending{element};
  while (!pending.empty()) {
    Element* e = pending.back();
    pending.pop_back();
    for (Element* c = e->first_child; c; c = c->next) pending.push_back(c);
    elements_[e->number - 1].reset();
  }
  return true;
}

namespace {

bool SameAttribute(const Attribute& a, const Attribute& b) {
  if (a.name != b.name || a.type != b.type) return false;
  switch (a.type) {
    case AttributeType::kInt: return a.int_value == b.int_value;
    case AttributeType::kDouble:
      return std::bit_cast<uint64_t>(a.double_value) == std::bit_cast<uint64_t>(b.double_value);
    case AttributeType::kFile: return a.file_name == b.file_name && a.bytes == b.bytes;
    case AttributeType::kString:
    case AttributeType::kBinary: return a.bytes == b.bytes;
  }
  return false;
}

bool SameElement(const Element& a, const Element& b) {
  if (a.name != b.name || a.attributes.size() != b.attributes.size()) return false;
  for (size_t i = 0; i < a.attributes.size(); ++i) {
    if (!SameAttribute(a.attributes[i], b.attributes[i])) return false;
  }
  return true;
}

}  // namespace

bool SameTree(const Document& a, const Document& b) {
  std::vector<std::pair<const Element*, const Element*>> pending{{a.Root(), b.Root()}};
  while (!pending.empty()) {
    const auto [x, y] = pending.back();
    pending.pop_back();
    if (!SameElement(*x, *y)) return false;
    const Element* cx = x->first_child;
    const Element* cy = y->first_child;
    for (; cx && cy; cx = cx->next, cy = cy->next) pending.emplace_back(cx, cy);
    if (cx || cy) return false;
  }
  return true;
}

}  // namespace zqdom
