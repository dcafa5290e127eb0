/*
 * Turns a document tree into XML text and back. Writing walks the tree once and appends everything
 * to one string, choosing escapes or base64 by the bytes each text holds. Reading feeds the text
 * in pieces to expat, whose callbacks drive a small state machine that adds elements and
 * attributes to the document as tags open and close. The first failure stops the parser and the
 * half-built document is dropped, so a caller gets a whole document or none.
 */
#include "xml_form.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "base64.h"
#include "number_text.h"
#include "text1252.h"

namespace zqdom {
namespace {

// ---------------------------------------------------------------- writing

// C0 controls that XML 1.0 cannot carry at all (tab, LF and CR it can).
bool HasForbiddenControl(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // Where char is signed, a byte such as 0xE9 is negative and would count as below 0x20 without
    // this cast.
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 && b != '\t' && b != '\n' && b != '\r';
  });
}

// Windows-1252 text as escaped UTF-8; in an attribute value also what
// attribute normalisation would turn into blanks.
void AppendEscaped(std::string& out, std::string_view text, bool in_attribute) {
  std::string escaped;  // still Windows-1252: the references are ASCII
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      // Needed in content, where XML forbids a literal "]]>".
      case '>': escaped += "&gt;"; break;
      // A parser turns a literal CR LF into a single LF, so the CR of a string would be lost on
      // reading.
      case '\r': escaped += "&#13;"; break;
      case '"': escaped += in_attribute ? "&quot;" : "\""; break;
      case '\t': escaped += in_attribute ? "&#9;" : "\t"; break;
      case '\n': escaped += in_attribute ? "&#10;" : "\n"; break;
      default: escaped += c;
    }
  }
  out += platform::Cp1252ToUtf8(escaped);
}

// ` key="text"`, or ` key64="base64"` for a text XML cannot carry.
void AppendTextAttribute(std::string& out, std::string_view key, std::string_view text) {
  out += ' ';
  out += key;
  if (HasForbiddenControl(text)) {
    // Completes the key just written, so n becomes n64 and file becomes file64, the two forms that
    // TextAttribute looks for.
    out += "64=\"";
    out += EncodeBase64(text);
  } else {
    out += "=\"";
    AppendEscaped(out, text, true);
  }
  out += '"';
}

void AppendIndent(std::string& out, size_t depth) {
  // Two blanks a level up to 64, so that a very deep tree does not grow the file by its
  // indentation: depth 40 is indented like depth 32.
  out.append(std::min<size_t>(depth, 32) * 2, ' ');
}

void AppendAttribute(std::string& out, const Attribute& a, size_t depth) {
  // Indexed by the numeric value of AttributeType, so the order must follow that enum. A new type
  // also needs its letter in Reader::Start and a case in FinishValue.
  static constexpr char kTags[] = {'s', 'i', 'd', 'b', 'f'};
  const char tag = kTags[static_cast<int>(a.type)];
  AppendIndent(out, depth);
  out += '<';
  out += tag;
  AppendTextAttribute(out, "n", a.name);
  if (a.type == AttributeType::kFile) AppendTextAttribute(out, "file", a.file_name);
  // Only strings need the marker; binary and file content is base64 in any case, and the tag says
  // so.
  const bool encoded = a.type == AttributeType::kString && HasForbiddenControl(a.bytes);
  if (encoded) out += " enc=\"base64\"";
  // No line break or indent may follow, because the reader would take it as part of a string's
  // value.
  out += '>';
  switch (a.type) {
    case AttributeType::kString:
      if (encoded) {
        out += EncodeBase64(a.bytes);
      } else {
        AppendEscaped(out, a.bytes, false);
      }
      break;
    case AttributeType::kInt: out += FormatInt(a.int_value); break;
    case AttributeType::kDouble: out += FormatDouble(a.double_value); break;
    case AttributeType::kBinary:
    case AttributeType::kFile: out += EncodeBase64(a.bytes); break;
  }
  out += "</";
  out += tag;
  out += ">\n";
}

// ---------------------------------------------------------------- reading

bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

// Windows-1252 text of expat's UTF-8: the bytes themselves when they are
// ASCII (most names and values), else their conversion, kept in `buffer`.
std::string_view ToCp1252(std::string_view utf8, std::string& buffer) {
  // The result points into `utf8` or into `buffer` and is good only while that one stays
  // unchanged; converting another text into the same buffer ends it.
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; })) return utf8;
  buffer = platform::Utf8ToCp1252(utf8);
  return buffer;
}

// Builds the document from expat's callbacks.  Names and values go straight
// into the document; the buffers here are reused from value to value.
class Reader {
 public:
  // Good for one call per Reader: failed_ and root_seen_ are not reset afterwards.
  std::unique_ptr<Document> Parse(std::string_view utf8);

 private:
  // Where the parser stands: outside zqdoc, directly inside it, inside an e, or inside a value
  // tag. Nesting of e tags is not counted here; current_ and the tree's parent links keep track of
  // it.
  enum class Level { kOutside, kDocument, kElement, kValue };

  // expat takes plain C functions, and the pointer given to XML_SetUserData comes back as `self`
  // to reach the member.
  static void XMLCALL OnStart(void* self, const XML_Char* name, const XML_Char** attrs) {
    static_cast<Reader*>(self)->Start(name, attrs);
  }
  static void XMLCALL OnEnd(void* self, const XML_Char*) { static_cast<Reader*>(self)->End(); }
  static void XMLCALL OnText(void* self, const XML_Char* s, int len) {
    static_cast<Reader*>(self)->Text(std::string_view(s, static_cast<size_t>(len)));
  }
  static void XMLCALL OnDoctype(void* self, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    static_cast<Reader*>(self)->Fail();
  }

  void Start(std::string_view tag, const XML_Char** attrs);
  void End();
  void Text(std::string_view text);
  void Fail() {
    // The flag keeps a second failure from stopping the parser again: expat may still deliver a
    // callback after the stop, such as the end of an empty tag.
    if (!failed_) XML_StopParser(parser_, XML_FALSE);
    failed_ = true;
  }

  // The XML attributes of a tag as key/value pairs; false for a key outside
  // `allowed` or given twice.
  bool ReadTagAttributes(const XML_Char** attrs, std::initializer_list<std::string_view> allowed);
  // The text of `key` (or of its base64 form `key`64) as Windows-1252, in
  // expat's memory or in `buffer`.
  std::optional<std::string_view> TextAttribute(std::string_view key, std::string& buffer) const;
  void StartElement(const XML_Char** attrs);
  void StartValue(char tag, const XML_Char** attrs);
  bool FinishValue();

  XML_Parser parser_ = nullptr;
  size_t file_bytes_ = 0;
  bool failed_ = false;
  Level level_ = Level::kOutside;
  // Refuses a second root, and at the end a zqdoc without one; level_ cannot tell, since it is
  // kDocument both before and after the root.
  bool root_seen_ = false;
  // Null until the root's start tag, because the constructor needs the root's name.
  std::unique_ptr<Document> document_;
  ElementId current_ = kNoElement;  // innermost open element
  // Views into expat's memory, good only during the start-tag callback that filled them.
  std::vector<std::pair<std::string_view, std::string_view>> tag_attributes_;
  std::string converted_;  // a text attribute's conversion
  // The value being read.
  char value_tag_ = 0;
  bool value_base64_ = false;
  std::string value_name_;
  std::string value_file_name_;
  // Raw UTF-8 between the value's tags, gathered over one or more text callbacks.
  std::string content_;
  // The decoded or converted form of content_, kept apart because one is read while the other is
  // written.
  std::string value_bytes_;
};

std::unique_ptr<Document> Reader::Parse(std::string_view utf8) {
  parser_ = XML_ParserCreate("UTF-8");  // the file's own declaration cannot change it
  if (!parser_) return nullptr;
  file_bytes_ = utf8.size();
  XML_SetUserData(parser_, this);
  XML_SetElementHandler(parser_, OnStart, OnEnd);
  XML_SetCharacterDataHandler(parser_, OnText);
  XML_SetStartDoctypeDeclHandler(parser_, OnDoctype);
  // Small pieces: expat copies each into its buffer, which then stays small
  // and warm in the cache.
  constexpr size_t kChunk = 1 << 16;
  bool ok = true;
  // The body runs at least once, so an empty text also reaches expat, which reports it as an
  // error.
  do {
    const size_t n = std::min(kChunk, utf8.size());
    // 150000 bytes go in as 65536, 65536 and 18928, and only the last call is final, which makes
    // expat report tags left open. A piece may end inside a tag or a UTF-8 sequence; expat keeps
    // the rest for the next call.
    const bool final = n == utf8.size();
    ok = XML_Parse(parser_, utf8.data(), static_cast<int>(n), final) == XML_STATUS_OK;
    utf8.remove_prefix(n);
  } while (ok && !failed_ && !utf8.empty());
  XML_ParserFree(parser_);
  parser_ = nullptr;
  // Well-formed XML is not enough: a zqdoc with no e inside satisfies expat but leaves root_seen_
  // false.
  if (!ok || failed_ || !root_seen_ || level_ != Level::kOutside) return nullptr;
  document_->ShrinkToFit();
  return std::move(document_);
}

bool Reader::ReadTagAttributes(const XML_Char** attrs,
                               std::initializer_list<std::string_view> allowed) {
  tag_attributes_.clear();
  // The list alternates key and value and ends with a null pointer, hence the steps of two.
  for (; *attrs; attrs += 2) {
    const std::string_view key = attrs[0];
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) return false;
    tag_attributes_.emplace_back(key, attrs[1]);  // expat refuses a key given twice
  }
  return true;
}

// None when absent, given both ways, undecodable or holding a NUL (which no
// text of the library can carry).
std::optional<std::string_view> Reader::TextAttribute(std::string_view key,
                                                      std::string& buffer) const {
  std::optional<std::string_view> text;
  for (const auto& [k, v] : tag_attributes_) {
    if (k == key) {
      if (text) return std::nullopt;
      text = ToCp1252(v, buffer);
    } else if (k.size() == key.size() + 2 && k.starts_with(key) && k.ends_with("64")) {
      if (text) return std::nullopt;
      if (!DecodeBase64(v, buffer)) return std::nullopt;
      text = buffer;
    }
  }
  // Tested after decoding, as base64 can carry a NUL while XML cannot, not even as a character
  // reference.
  if (text && text->find('\0') != std::string_view::npos) return std::nullopt;
  return text;
}

void Reader::Start(std::string_view tag, const XML_Char** attrs) {
  switch (level_) {
    case Level::kOutside:
      // The size is tested before element 0 is read, so a zqdoc without a format is refused and
      // nothing is read past the end.
      if (tag != "zqdoc" || !ReadTagAttributes(attrs, {"format"}) || tag_attributes_.size() != 1 ||
          tag_attributes_[0].second != "1") {
        return Fail();
      }
      level_ = Level::kDocument;
      return;
    case Level::kDocument:
      if (tag != "e" || root_seen_) return Fail();
      root_seen_ = true;
      return StartElement(attrs);
    case Level::kElement:
      if (tag == "e") return StartElement(attrs);
      // The length comes first, since the search looks at one character and would accept a tag
      // like "sx" by its first letter.
      if (tag.size() == 1 && std::string_view("sidbf").find(tag[0]) != std::string_view::npos) {
        return StartValue(tag[0], attrs);
      }
      return Fail();
    case Level::kValue: return Fail();
  }
}

void Reader::StartElement(const XML_Char** attrs) {
  if (!ReadTagAttributes(attrs, {"n", "n64"})) return Fail();
  const std::optional<std::string_view> name = TextAttribute("n", converted_);
  if (!name) return Fail();
  if (!document_) {
    document_ = std::make_unique<Document>(*name);
    document_->ReserveForFile(file_bytes_);
    current_ = document_->Root();
  } else {
    // The new child becomes current, so the tags that follow land inside it until End steps back
    // to the parent.
    current_ = document_->AddChild(current_, *name);
    if (!current_) return Fail();
  }
  level_ = Level::kElement;
}

void Reader::StartValue(char tag, const XML_Char** attrs) {
  // Keys are strict per tag: enc on an i, or a file name on a b, fails the whole parse.
  const bool ok = tag == 's'   ? ReadTagAttributes(attrs, {"n", "n64", "enc"})
                  : tag == 'f' ? ReadTagAttributes(attrs, {"n", "n64", "file", "file64"})
                               : ReadTagAttributes(attrs, {"n", "n64"});
  if (!ok) return Fail();
  const std::optional<std::string_view> name = TextAttribute("n", converted_);
  if (!name) return Fail();
  // Copied, because the view may lie in converted_, which the file name lookup below reuses, or in
  // expat's memory, while the value is added only at its end tag.
  value_name_ = *name;
  value_base64_ = false;
  for (const auto& [k, v] : tag_attributes_) {
    if (k == "enc") {
      if (v != "base64") return Fail();
      value_base64_ = true;
    }
  }
  if (tag == 'f') {
    const std::optional<std::string_view> file = TextAttribute("file", converted_);
    if (!file) return Fail();
    value_file_name_ = *file;
  }
  value_tag_ = tag;
  content_.clear();
  level_ = Level::kValue;
}

// Adds the value read to the current element; false for a malformed value
// or a name the element has already.
bool Reader::FinishValue() {
  Attribute value;
  switch (value_tag_) {
    case 's':
      value.type = AttributeType::kString;
      if (value_base64_) {
        if (!DecodeBase64(content_, value_bytes_)) return false;
        value.bytes = value_bytes_;
      } else {
        // Not trimmed, unlike the numbers and binary content below: blanks and line breaks around
        // a string belong to it.
        value.bytes = ToCp1252(content_, value_bytes_);
      }
      if (value.bytes.find('\0') != std::string_view::npos) return false;
      break;
    case 'i':
      value.type = AttributeType::kInt;
      if (!ParseInt(TrimBlanks(content_), value.int_value)) return false;
      break;
    case 'd':
      value.type = AttributeType::kDouble;
      if (!ParseDouble(TrimBlanks(content_), value.double_value)) return false;
      break;
    // Stands for b and f, the only other tags Start lets through.
    default:
      value.type = value_tag_ == 'b' ? AttributeType::kBinary : AttributeType::kFile;
      value.file_name = value_file_name_;
      // Lengths cross the interface as int.
      if (!DecodeBase64(TrimBlanks(content_), value_bytes_) || value_bytes_.size() > INT_MAX) {
        return false;
      }
      value.bytes = value_bytes_;
  }
  return document_->AddAttribute(current_, value_name_, value);
}

void Reader::End() {
  switch (level_) {
    case Level::kValue:
      if (!FinishValue()) return Fail();
      level_ = Level::kElement;
      return;
    case Level::kElement:
      // Closing a child makes its parent current again. Closing the root leaves no element, and
      // that is the sign to return to the level of zqdoc.
      current_ = document_->Parent(current_);
      if (!current_) level_ = Level::kDocument;
      return;
    case Level::kDocument: level_ = Level::kOutside; return;
    // Reached when the very first tag was refused and empty, such as <x/>, whose end expat still
    // reports after the stop.
    case Level::kOutside: return Fail();
  }
}

void Reader::Text(std::string_view text) {
  if (level_ == Level::kValue) {
    // expat may split one run of text, for instance at a character reference or at the edge of a
    // piece, so it is joined here and judged only in FinishValue.
    content_ += text;
  } else if (!std::all_of(text.begin(), text.end(), IsBlank)) {
    Fail();  // only blanks between tags
  }
}

}  // namespace

std::unique_ptr<Document> ParseDocument(std::string_view utf8) {
  return Reader().Parse(utf8);
}

std::string WriteDocument(const Document& document) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zqdoc format=\"1\">\n";
  // Both callbacks below must ask the same question: for an empty element the first writes a
  // self-closing tag, and the second must then write no end tag.
  const auto empty = [&](ElementId e) {
    return document.AttributeCount(e) == 0 && !document.FirstChild(e);
  };
  WalkTree(
      document, document.Root(),
      [&](ElementId e, size_t depth) {
        AppendIndent(out, depth);
        out += "<e";
        AppendTextAttribute(out, "n", document.Name(e));
        if (empty(e)) {
          out += "/>\n";
          return;
        }
        out += ">\n";
        for (size_t i = 0; i < document.AttributeCount(e); ++i) {
          AppendAttribute(out, document.AttributeAt(e, i), depth + 1);
        }
      },
      [&](ElementId e, size_t depth) {
        if (empty(e)) return;
        AppendIndent(out, depth);
        out += "</e>\n";
      });
  out += "</zqdoc>\n";
  return out;
}

}  // namespace zqdom
