/*
 * Checks how a document is read from and written to its XML file. Test bodies go through Parse,
 * which puts the usual XML declaration in front; tests that need the exact bytes or another
 * declaration call ParseDocument themselves. A null result means that the file was refused. Round
 * trips write a tree, read it back and compare both the trees and the text.
 */
#include "xml_form.h"

#include <gtest/gtest.h>

#include <string>

namespace zqdom {
namespace {

// Must equal the writer's first line byte for byte, line end included, because one test compares a
// file built from it with WriteDocument's output.
constexpr const char* kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::unique_ptr<Document> Parse(const std::string& body) { return ParseDocument(kHead + body); }

TEST(XmlForm, ReadsEveryValueKind) {
  const auto d = Parse(
      "<zqdoc format=\"1\">\n<e n=\"model\">\n"
      "  <s n=\"a\">text &amp; more</s>\n  <i n=\"b\">-7</i>\n  <d n=\"c\">0.1</d>\n"
      "  <b n=\"d\">Zm9vYmFy</b>\n  <f n=\"e\" file=\"x.jqz\">Zg==</f>\n"
      "  <e n=\"child\"/>\n</e>\n</zqdoc>\n");
  ASSERT_TRUE(d);
  const ElementId root = d->Root();
  EXPECT_EQ(d->Name(root), "model");
  // The five value tags become attributes 0 to 4 in file order, while the nested e becomes a child
  // and is not counted. The line breaks and blanks between the tags are accepted and add nothing.
  ASSERT_EQ(d->AttributeCount(root), 5u);
  EXPECT_EQ(d->AttributeAt(root, 0).bytes, "text & more");
  EXPECT_EQ(d->AttributeAt(root, 1).int_value, -7);
  EXPECT_EQ(d->AttributeAt(root, 2).double_value, 0.1);
  EXPECT_EQ(d->AttributeAt(root, 3).type, AttributeType::kBinary);
  EXPECT_EQ(d->AttributeAt(root, 3).bytes, "foobar");
  EXPECT_EQ(d->AttributeAt(root, 4).type, AttributeType::kFile);
  EXPECT_EQ(d->AttributeAt(root, 4).file_name, "x.jqz");
  EXPECT_EQ(d->AttributeAt(root, 4).bytes, "f");
  ASSERT_TRUE(d->FirstChild(root));
  EXPECT_EQ(d->Name(d->FirstChild(root)), "child");
}

TEST(XmlForm, TextsAreWindows1252InMemoryAndUtf8InTheFile) {
  // Each character shrinks to one byte in memory: C3 B6 becomes F6, C3 9F becomes DF and E2 82 AC
  // becomes 80. The literal is split before "e" because a hex escape would otherwise take that
  // letter as a further digit.
  const auto d = Parse("<zqdoc format=\"1\"><e n=\"Gr\xc3\xb6\xc3\x9f" "e \xe2\x82\xac\"/></zqdoc>");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Name(d->Root()), "Gr\xf6\xdf" "e \x80");
  EXPECT_NE(WriteDocument(*d).find("Gr\xc3\xb6\xc3\x9f" "e \xe2\x82\xac"), std::string::npos);
}

// Names and values that an XML parser would change or cannot carry come back
// unchanged after a write and a read.
TEST(XmlForm, AwkwardTextsRoundTrip) {
  Document d("1st name \xf6\xdf\t\r\n<&>\"'");
  const ElementId root = d.Root();
  // An XML parser turns CR and CRLF into LF, and tabs and line ends inside attribute values into
  // blanks. XML 1.0 cannot carry characters such as 0x01 at all, and Windows-1252 assigns no
  // character to 0x81, 0x8D, 0x8F, 0x90 and 0x9D.
  const char* texts[] = {"", " lead and trail ", "CR\r LF\n CRLF\r\n tab\t", "\x01\x1f bell\x07",
                         "]]> <![CDATA[ &amp; \"'", "\x80\x81\x8d\x8f\x90\x9d\xff", "   "};
  int n = 0;
  for (const char* t : texts) {
    Attribute a;
    a.bytes = t;
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "s" + text.
    std::string name = "s";
    name += std::to_string(n++);
    // Each text serves as part of an attribute name here, and below as an element name, a whole
    // attribute name and a file name, since all of these must survive.
    name += t;
    d.SetAttribute(root, name, a);
    const ElementId c = d.AddChild(root, t);
    Attribute f;
    f.type = AttributeType::kFile;
    f.file_name = t;
    // The explicit length keeps the leading NUL, which would otherwise end the view at once.
    f.bytes = std::string_view("\0\x01\xff", 3);
    d.SetAttribute(c, t, f);
  }
  const std::string text = WriteDocument(d);
  const auto back = ParseDocument(text);
  ASSERT_TRUE(back) << text;
  EXPECT_TRUE(SameTree(d, *back)) << text;
  // Writing the tree that was read must give the same bytes again, so repeated saves do not alter
  // the file.
  EXPECT_EQ(WriteDocument(*back), text);
}

TEST(XmlForm, DeepNestingNeedsNoStack) {
  Document d("root");
  ElementId e = d.Root();
  // Recursion with only 64 bytes a level would need 12.8 MB for 200,000 levels, more than the
  // usual 8 MiB stack on Linux. This holds for writing, reading, comparing and deleting alike.
  for (int i = 0; i < 200000; ++i) e = d.AddChild(e, "e");
  const auto back = ParseDocument(WriteDocument(d));
  ASSERT_TRUE(back);
  EXPECT_TRUE(SameTree(d, *back));
  // The root's first child heads the whole chain, so this deletes all 200,000 elements in one
  // call.
  EXPECT_TRUE(d.Delete(d.FirstChild(d.Root())));
}

TEST(XmlForm, RefusesWhatIsNotTheForm) {
  // Parse adds the declaration, so the empty body stands for a file with nothing after it. The
  // repeated name b has two different types, which does not make it acceptable.
  const char* refused[] = {
      "",
      "<zqdoc format=\"1\"></zqdoc>",                                  // no root element
      "<zqdoc format=\"2\"><e n=\"a\"/></zqdoc>",                      // unknown format
      "<zqdoc><e n=\"a\"/></zqdoc>",                                   // no format
      "<other format=\"1\"><e n=\"a\"/></other>",                      // another root
      "<zqdoc format=\"1\"><e n=\"a\"/><e n=\"b\"/></zqdoc>",          // two roots
      "<zqdoc format=\"1\"><e/></zqdoc>",                              // nameless
      "<zqdoc format=\"1\"><e n=\"a\" x=\"1\"/></zqdoc>",              // unknown key
      "<zqdoc format=\"1\"><e n=\"a\" n64=\"YQ==\"/></zqdoc>",         // name twice
      "<zqdoc format=\"1\"><e n=\"a\">text</e></zqdoc>",               // text between tags
      "<zqdoc format=\"1\"><e n=\"a\"><x n=\"b\"/></e></zqdoc>",       // unknown tag
      "<zqdoc format=\"1\"><e n=\"a\"><s n=\"b\"><e n=\"c\"/></s></e></zqdoc>",
      "<zqdoc format=\"1\"><e n=\"a\"><s n=\"b\">1</s><i n=\"b\">2</i></e></zqdoc>",
      "<zqdoc format=\"1\"><e n=\"a\"><i n=\"b\">1.5</i></e></zqdoc>",
      "<zqdoc format=\"1\"><e n=\"a\"><i n=\"b\">99999999999</i></e></zqdoc>",
      "<zqdoc format=\"1\"><e n=\"a\"><d n=\"b\">x</d></e></zqdoc>",
      "<zqdoc format=\"1\"><e n=\"a\"><b n=\"b\">Zg=</b></e></zqdoc>",
      "<zqdoc format=\"1\"><e n=\"a\"><f n=\"b\">Zg==</f></e></zqdoc>",  // no file name
      "<zqdoc format=\"1\"><e n=\"a\"><s n=\"b\" enc=\"hex\">00</s></e></zqdoc>",
      "<zqdoc format=\"1\"><e n=\"a\"><s n=\"b\" enc=\"base64\">AGE=</s></e></zqdoc>",  // NUL
      "<zqdoc format=\"1\"><e n=\"a\"><s n=\"b\">&#0;</s></e></zqdoc>",
      "<zqdoc format=\"1\"><e n=\"a\"></zqdoc>",                        // malformed
      "<zqdoc format=\"1\"><e n=\"a\"/>",                               // cut short
      "<zqdoc format=\"1\"><e n=\"&undefined;\"/></zqdoc>",
  };
  for (const char* body : refused) EXPECT_FALSE(Parse(body)) << body;
}

// A name given twice on one element refuses the file, wherever the two
// stand among few or many values; without it the file reads and writes back
// byte for byte, its values in their order.
TEST(XmlForm, RefusesANameTwiceAmongManyValues) {
  for (const int count : {2, 33, 500}) {
    std::string values;
    for (int i = 0; i < count; ++i) {
      values += "  <i n=\"v" + std::to_string(i) + "\">" + std::to_string(i) + "</i>\n";
    }
    // Laid out exactly as the writer does it, so that the plain file can be compared byte for
    // byte. The extra value goes after all the others and before the child.
    const auto file = [&](const std::string& more) {
      return std::string(kHead) + "<zqdoc format=\"1\">\n<e n=\"wide\">\n" + values + more +
             "  <e n=\"child\"/>\n</e>\n</zqdoc>\n";
    };
    const std::string plain = file("");
    const auto d = ParseDocument(plain);
    ASSERT_TRUE(d) << count;
    EXPECT_EQ(d->AttributeCount(d->Root()), static_cast<size_t>(count));
    EXPECT_EQ(WriteDocument(*d), plain);
    // The repeat stands at the end, so the distance to its first use varies: with 33 values the
    // first use is number 0, 16 or 32, the last directly before the repeat.
    for (const int twice : {0, count / 2, count - 1}) {
      const std::string again = "  <s n=\"v" + std::to_string(twice) + "\">x</s>\n";
      EXPECT_FALSE(ParseDocument(file(again))) << count << " " << twice;
    }
    // Also shows that an extra s at this place is accepted, so the refusals above come from the
    // repeated name.
    EXPECT_TRUE(ParseDocument(file("  <s n=\"V0\">x</s>\n"))) << "letter case tells names apart";
  }
}

// A DOCTYPE is refused before any entity is declared, let alone expanded:
// the "billion laughs" file (ten levels of ten references) stays harmless.
TEST(XmlForm, RefusesDoctypeAndBillionLaughs) {
  // No entity is declared here, so the DOCTYPE alone must be enough for a refusal.
  EXPECT_FALSE(Parse("<!DOCTYPE zqdoc><zqdoc format=\"1\"><e n=\"a\"/></zqdoc>"));
  std::string laughs = "<!DOCTYPE zqdoc [\n<!ENTITY l0 \"ha\">\n";
  // Every level names the one before it ten times, so l9 would expand to 10^9 copies of "ha",
  // about 2 GB.
  for (int i = 1; i < 10; ++i) {
    laughs += "<!ENTITY l" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k) laughs += "&l" + std::to_string(i - 1) + ";";
    laughs += "\">\n";
  }
  laughs += "]>\n<zqdoc format=\"1\"><e n=\"a\"><s n=\"b\">&l9;</s></e></zqdoc>";
  EXPECT_FALSE(Parse(laughs));
}

TEST(XmlForm, DeclaredEncodingCannotOverrideUtf8) {
  // Read as ISO-8859-1, the bytes C3 B6 would be two characters; the single F6 expected below
  // shows that they were read as UTF-8. Parse is not used because it would put a second
  // declaration in front.
  const auto d = ParseDocument(
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><zqdoc format=\"1\"><e n=\"\xc3\xb6\"/></zqdoc>");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->Name(d->Root()), "\xf6");
}

}  // namespace
}  // namespace zqdom
