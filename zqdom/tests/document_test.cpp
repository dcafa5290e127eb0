// The tree's compact layout under the changes a host makes: attributes
// added late, values replaced and elements deleted again and again, values
// copied within a document, siblings made apart from each other.
#include "document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zqdom {
namespace {

Attribute Int(int i) {
  Attribute a;
  a.type = AttributeType::kInt;
  a.int_value = i;
  return a;
}

Attribute Bytes(AttributeType type, std::string_view bytes) {
  Attribute a;
  a.type = type;
  a.bytes = bytes;
  return a;
}

std::string Numbered(std::string name, int i) { return name.append(std::to_string(i)); }

std::string TextOf(const Document& d, ElementId e, std::string_view name) {
  Attribute a;
  return d.FindAttribute(e, name, a) ? a.Text() : "(none)";
}

// An element whose attributes no longer end the array of attributes keeps
// them, in order, when it gets more.
TEST(Document, AttributesAddedLateKeepTheirOrder) {
  Document d("root");
  const ElementId a = d.AddChild(d.Root(), "a");
  const ElementId b = d.AddChild(d.Root(), "b");
  d.SetAttribute(a, "first", Int(1));
  d.SetAttribute(b, "other", Int(9));
  for (int i = 2; i <= 20; ++i) {
    d.SetAttribute(a, Numbered("n", i), Int(i));
    d.SetAttribute(b, Numbered("m", i), Int(-i));
  }
  d.SetAttribute(a, "first", Bytes(AttributeType::kString, "again"));  // keeps its place
  ASSERT_EQ(d.AttributeCount(a), 20u);
  EXPECT_EQ(d.AttributeAt(a, 0).name, "first");
  EXPECT_EQ(d.AttributeAt(a, 0).bytes, "again");
  for (int i = 2; i <= 20; ++i) {
    EXPECT_EQ(d.AttributeAt(a, i - 1).name, Numbered("n", i));
    EXPECT_EQ(d.AttributeAt(a, i - 1).int_value, i);
    EXPECT_EQ(TextOf(d, b, Numbered("m", i)), std::to_string(-i));
  }
  EXPECT_EQ(TextOf(d, b, "other"), "9");
  EXPECT_FALSE(d.AddAttribute(b, "other", Int(0)));
  EXPECT_EQ(TextOf(d, b, "other"), "9");
}

// Replaced values and deleted elements leave space behind that is taken
// back: a value of 64 KiB set 2,000 times (125 MiB in all) and 2,000 elements
// made and deleted leave the document holding little more than what is in
// use, every other value unchanged.
TEST(Document, SpaceLeftBehindIsTakenBack) {
  Document d("root");
  const ElementId keep = d.AddChild(d.Root(), "keep");
  d.SetAttribute(keep, "s", Bytes(AttributeType::kString, "kept text"));
  const std::string big(1 << 16, 'x');
  for (int i = 0; i < 2000; ++i) {
    std::string value = big;
    value[0] = static_cast<char>('a' + i % 26);
    d.SetAttribute(keep, "big", Bytes(AttributeType::kBinary, value));
    const ElementId gone = d.AddChild(d.Root(), "gone");
    for (int k = 0; k < 8; ++k) d.SetAttribute(gone, Numbered("k", k), Int(k));
    d.SetAttribute(gone, "text", Bytes(AttributeType::kString, big));
    EXPECT_TRUE(d.Delete(gone));
    EXPECT_FALSE(d.Contains(gone));
  }
  EXPECT_LT(d.HeldBytes(), 4u << 20);
  Attribute a;
  ASSERT_TRUE(d.FindAttribute(keep, "big", a));
  EXPECT_EQ(a.bytes.size(), big.size());
  EXPECT_EQ(a.bytes[0], 'a' + 1999 % 26);
  EXPECT_EQ(TextOf(d, keep, "s"), "kept text");
  EXPECT_EQ(d.FirstChild(d.Root()), keep);
  EXPECT_EQ(d.Next(keep), kNoElement);
}

// A value given from the document's own memory (another attribute's view)
// arrives whole, however the memory moves while it is stored.
TEST(Document, ValueCopiedWithinTheDocument) {
  Document d("root");
  const ElementId e = d.Root();
  d.SetAttribute(e, "a", Bytes(AttributeType::kString, std::string(1000, 'q')));
  for (int i = 0; i < 12; ++i) {
    Attribute a;
    ASSERT_TRUE(d.FindAttribute(e, "a", a));
    Attribute file = Bytes(AttributeType::kFile, a.bytes);
    file.file_name = a.bytes.substr(0, 10);
    d.SetAttribute(e, "f", file);  // views into the document
    ASSERT_TRUE(d.FindAttribute(e, "a", a));  // the view is new after a change
    d.SetAttribute(e, "a", Bytes(AttributeType::kString, a.bytes));
  }
  Attribute f;
  ASSERT_TRUE(d.FindAttribute(e, "f", f));
  EXPECT_EQ(f.type, AttributeType::kFile);
  EXPECT_EQ(f.file_name, std::string(10, 'q'));
  EXPECT_EQ(f.bytes, std::string(1000, 'q'));
  EXPECT_EQ(TextOf(d, e, "a"), std::string(1000, 'q'));
}

// Siblings made one after the other and siblings made apart (children of
// two parents in turn, one deleted among them) are found alike.
TEST(Document, FindChildAlongSiblingsNumberedApartOrTogether) {
  Document d("root");
  const ElementId p = d.AddChild(d.Root(), "p");
  const ElementId q = d.AddChild(d.Root(), "q");
  std::vector<ElementId> under_p;
  for (int i = 0; i < 10; ++i) under_p.push_back(d.AddChild(p, i % 3 ? "x" : "y"));
  for (int i = 0; i < 10; ++i) {
    under_p.push_back(d.AddChild(p, i % 3 ? "x" : "y"));
    d.AddChild(q, "y");
  }
  EXPECT_TRUE(d.Delete(under_p[3]));  // the second "y"
  std::vector<ElementId> found;
  for (ElementId c = d.FindChild(p, "y"); c; c = d.FindChild(p, "y", c)) found.push_back(c);
  EXPECT_EQ(found, (std::vector<ElementId>{under_p[0], under_p[6], under_p[9], under_p[10],
                                           under_p[13], under_p[16], under_p[19]}));
  EXPECT_EQ(d.FindChild(p, "never used"), kNoElement);
  EXPECT_EQ(d.FindChild(q, "x"), kNoElement);
  EXPECT_EQ(d.Parent(d.FindChild(q, "y")), q);
}

TEST(Document, NumbersThatFindNothing) {
  Document d("root");
  const ElementId a = d.AddChild(d.Root(), "a");
  const ElementId b = d.AddChild(a, "b");
  EXPECT_TRUE(d.Contains(b));
  EXPECT_FALSE(d.Delete(d.Root()));
  EXPECT_TRUE(d.Delete(a));
  for (const ElementId gone : {kNoElement, a, b, b + 1, ElementId{0xffffffff}}) {
    EXPECT_FALSE(d.Contains(gone)) << gone;
  }
  EXPECT_NE(d.AddChild(d.Root(), "c"), a);  // numbers are not reused
}

}  // namespace
}  // namespace zqdom
