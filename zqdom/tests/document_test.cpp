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

// Elements of a few attributes up to thousands, on either side of the size
// from which an element finds its attributes through an index: every name
// is found with its value, an existing name is refused by AddAttribute and
// replaced in its place by SetAttribute, names of the sibling and names that
// differ only in letter case are not the element's, and all of it holds
// after the slots have moved (growing apart from the sibling, compaction
// after deletes).
TEST(Document, ManyAttributesFoundRefusedAndReplacedInPlace) {
  for (const int count : {1, 5, 31, 32, 33, 34, 64, 65, 129, 3000}) {
    SCOPED_TRACE(count);
    Document d("root");
    const ElementId e = d.AddChild(d.Root(), "wide");
    const ElementId other = d.AddChild(d.Root(), "other");
    for (int i = 0; i < count; ++i) {
      // Alternating with the sibling: the element's slots move as they grow.
      ASSERT_TRUE(d.AddAttribute(e, Numbered("a", i), Int(i)));
      d.SetAttribute(other, Numbered("b", i), Int(-i));
    }
    d.SetAttribute(other, "A0", Int(77));
    const auto check = [&] {
      ASSERT_EQ(d.AttributeCount(e), static_cast<size_t>(count));
      for (int i = 0; i < count; ++i) {
        ASSERT_EQ(d.AttributeAt(e, i).name, Numbered("a", i));
        ASSERT_EQ(TextOf(d, e, Numbered("a", i)), std::to_string(i));
      }
      EXPECT_EQ(TextOf(d, e, Numbered("a", count)), "(none)");
      EXPECT_EQ(TextOf(d, e, "b0"), "(none)");
      EXPECT_EQ(TextOf(d, e, "A0"), "(none)");
      EXPECT_EQ(TextOf(d, e, "never used"), "(none)");
      EXPECT_EQ(TextOf(d, other, "a0"), "(none)");
    };
    check();
    for (const int i : {0, count / 2, count - 1}) {
      EXPECT_FALSE(d.AddAttribute(e, Numbered("a", i), Int(-1)));
      d.SetAttribute(e, Numbered("a", i), Bytes(AttributeType::kString, std::to_string(i)));
    }
    check();
    EXPECT_EQ(d.AttributeAt(e, count - 1).type, AttributeType::kString);
    // Deleted elements and a replaced large value leave waste that is taken
    // back by moving every slot.
    for (int k = 0; k < 3; ++k) {
      const ElementId gone = d.AddChild(d.Root(), "gone");
      for (int i = 0; i < 3000; ++i) d.SetAttribute(gone, Numbered("g", i), Int(i));
      EXPECT_TRUE(d.Delete(gone));
    }
    d.SetAttribute(other, "big", Bytes(AttributeType::kBinary, std::string(1 << 17, 'x')));
    d.SetAttribute(other, "big", Int(0));
    check();
    ASSERT_TRUE(d.AddAttribute(e, Numbered("a", count), Int(count)));
    EXPECT_FALSE(d.AddAttribute(e, Numbered("a", count), Int(0)));
    EXPECT_EQ(TextOf(d, e, Numbered("a", count)), std::to_string(count));
    EXPECT_EQ(d.AttributeAt(e, count).name, Numbered("a", count));
  }
}

// An element's index goes with it: a deleted wide element leaves the
// document holding about what it held before.
TEST(Document, DeletedWideElementGivesItsIndexBack) {
  Document d("root");
  d.SetAttribute(d.Root(), "kept", Int(1));
  const size_t before = d.HeldBytes();
  for (int round = 0; round < 20; ++round) {
    const ElementId wide = d.AddChild(d.Root(), "wide");
    for (int i = 0; i < 5000; ++i) d.SetAttribute(wide, Numbered("w", i), Int(i));
    EXPECT_TRUE(d.Delete(wide));
  }
  // The slots and value bytes of the last round may wait for compaction;
  // twenty indexes of 5,000 names (128 KiB each) may not.
  EXPECT_LT(d.HeldBytes(), before + (1u << 20));
  EXPECT_EQ(TextOf(d, d.Root(), "kept"), "1");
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
