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
      case '>': escaped += "&gt;"; break;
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
    out += "64=\"";
    out += EncodeBase64(text);
  } else {
    out += "=\"";
    AppendEscaped(out, text, true);
  }
  out += '"';
}

void AppendIndent(std::string& out, size_t depth) {
  out.append(std::min<size_t>(depth, 32) * 2, ' ');
}

void AppendAttribute(std::string& out, const Attribute& a, size_t depth) {
  static constexpr char kTags[] = {'s', 'i', 'd', 'b', 'f'};
  const char tag = kTags[static_cast<int>(a.type)];
  AppendIndent(out, depth);
  out += '<';
  out += tag;
  AppendTextAttribute(out, "n", a.name);
  if (a.type == AttributeType::kFile) AppendTextAttribute(out, "file", a.file_name);
  const bool encoded = a.type == AttributeType::kString && HasForbiddenControl(a.bytes);
  if (encoded) out += " enc=\"base64\"";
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

constexpr std::string_view kBlanks = " \t\r\n";

class Reader {
 public:
  std::unique_ptr<Document> Parse(std::string_view utf8);

 private:
  enum class Level { kOutside, kDocument, kElement, kValue };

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
    if (!failed_) XML_StopParser(parser_, XML_FALSE);
    failed_ = true;
  }

  // The XML attributes of a tag as key/value pairs; false for a key outside
  // `allowed` or given twice.
  bool ReadTagAttributes(const XML_Char** attrs, std::initializer_list<std::string_view> allowed);
  std::optional<std::string> TextAttribute(std::string_view key) const;
  void StartElement(const XML_Char** attrs);
  void StartValue(char tag, const XML_Char** attrs);
  bool FinishValue();

  XML_Parser parser_ = nullptr;
  bool failed_ = false;
  Level level_ = Level::kOutside;
  bool root_seen_ = false;
  std::unique_ptr<Document> document_;
  Element* current_ = nullptr;  // innermost open element
  std::vector<std::pair<std::string_view, std::string_view>> tag_attributes_;
  // The value being read.
  char value_tag_ = 0;
  Attribute value_;
  bool value_base64_ = false;
  std::string content_;
};

std::unique_ptr<Document> Reader::Parse(std::string_view utf8) {
  parser_ = XML_ParserCreate("UTF-8");  // the file's own declaration cannot change it
  if (!parser_) return nullptr;
  XML_SetUserData(parser_, this);
  XML_SetElementHandler(parser_, OnStart, OnEnd);
  XML_SetCharacterDataHandler(parser_, OnText);
  XML_SetStartDoctypeDeclHandler(parser_, OnDoctype);
  constexpr size_t kChunk = 1 << 20;
  bool ok = true;
  do {
    const size_t n = std::min(kChunk, utf8.size());
    const bool final = n == utf8.size();
    ok = XML_Parse(parser_, utf8.data(), static_cast<int>(n), final) == XML_STATUS_OK;
    utf8.remove_prefix(n);
  } while (ok && !failed_ && !utf8.empty());
  XML_ParserFree(parser_);
  parser_ = nullptr;
  if (!ok || failed_ || !root_seen_ || level_ != Level::kOutside) return nullptr;
  return std::move(document_);
}

bool Reader::ReadTagAttributes(const XML_Char** attrs,
                               std::initializer_list<std::string_view> allowed) {
  tag_attributes_.clear();
  for (; *attrs; attrs += 2) {
    const std::string_view key = attrs[0];
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) return false;
    tag_attributes_.emplace_back(key, attrs[1]);  // expat refuses a key given twice
  }
  return true;
}

// The text of `key` (or of its base64 form `key`64), as Windows-1252; none
// when absent, given both ways, undecodable or holding a NUL (which no text
// of the library can carry).
std::optional<std::string> Reader::TextAttribute(std::string_view key) const {
  std::optional<std::string> text;
  for (const auto& [k, v] : tag_attributes_) {
    if (k == key) {
      if (text) return std::nullopt;
      text = platform::Utf8ToCp1252(v);
    } else if (k.size() == key.size() + 2 && k.starts_with(key) && k.ends_with("64")) {
      if (text) return std::nullopt;
      std::string bytes;
      if (!DecodeBase64(v, bytes)) return std::nullopt;
      text = std::move(bytes);
    }
  }
  if (text && text->find('\0') != std::string::npos) return std::nullopt;
  return text;
}

void Reader::Start(std::string_view tag, const XML_Char** attrs) {
  switch (level_) {
    case Level::kOutside:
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
      if (tag.size() == 1 && std::string_view("sidbf").find(tag[0]) != std::string_view::npos) {
        return StartValue(tag[0], attrs);
      }
      return Fail();
    case Level::kValue: return Fail();
  }
}

void Reader::StartElement(const XML_Char** attrs) {
  if (!ReadTagAttributes(attrs, {"n", "n64"})) return Fail();
  std::optional<std::string> name = TextAttribute("n");
  if (!name) return Fail();
  if (!document_) {
    document_ = std::make_unique<Document>(std::move(*name));
    current_ = document_->Root();
  } else {
    current_ = document_->AddChild(current_, std::move(*name));
    if (!current_) return Fail();
  }
  level_ = Level::kElement;
}

void Reader::StartValue(char tag, const XML_Char** attrs) {
  const bool ok = tag == 's'   ? ReadTagAttributes(attrs, {"n", "n64", "enc"})
                  : tag == 'f' ? ReadTagAttributes(attrs, {"n", "n64", "file", "file64"})
                               : ReadTagAttributes(attrs, {"n", "n64"});
  if (!ok) return Fail();
  std::optional<std::string> name = TextAttribute("n");
  if (!name || current_->FindAttribute(*name)) return Fail();
  value_ = Attribute{};
  value_.name = std::move(*name);
  value_base64_ = false;
  for (const auto& [k, v] : tag_attributes_) {
    if (k == "enc") {
      if (v != "base64") return Fail();
      value_base64_ = true;
    }
  }
  if (tag == 'f') {
    std::optional<std::string> file = TextAttribute("file");
    if (!file) return Fail();
    value_.file_name = std::move(*file);
  }
  value_tag_ = tag;
  content_.clear();
  level_ = Level::kValue;
}

bool Reader::FinishValue() {
  switch (value_tag_) {
    case 's':
      value_.type = AttributeType::kString;
      if (value_base64_) {
        if (!DecodeBase64(content_, value_.bytes)) return false;
      } else {
        value_.bytes = platform::Utf8ToCp1252(content_);
      }
      return value_.bytes.find('\0') == std::string::npos;
    case 'i':
      value_.type = AttributeType::kInt;
      return ParseInt(TrimBlanks(content_), value_.int_value);
    case 'd':
      value_.type = AttributeType::kDouble;
      return ParseDouble(TrimBlanks(content_), value_.double_value);
    default:
      value_.type = value_tag_ == 'b' ? AttributeType::kBinary : AttributeType::kFile;
      // Lengths cross the interface as int.
      return DecodeBase64(TrimBlanks(content_), value_.bytes) && value_.bytes.size() <= INT_MAX;
  }
}

void Reader::End() {
  switch (level_) {
    case Level::kValue:
      if (!FinishValue()) return Fail();
      current_->attributes.push_back(std::move(value_));
      level_ = Level::kElement;
      return;
    case Level::kElement:
      current_ = current_->parent;
      if (!current_) level_ = Level::kDocument;
      return;
    case Level::kDocument: level_ = Level::kOutside; return;
    case Level::kOutside: return Fail();
  }
}

void Reader::Text(std::string_view text) {
  if (level_ == Level::kValue) {
    content_ += text;
  } else if (text.find_first_not_of(kBlanks) != std::string_view::npos) {
    Fail();  // only blanks between tags
  }
}

}  // namespace

std::unique_ptr<Document> ParseDocument(std::string_view utf8) {
  return Reader().Parse(utf8);
}

std::string WriteDocument(const Document& document) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zqdoc format=\"1\">\n";
  WalkTree(
      *document.Root(),
      [&](const Element& e, size_t depth) {
        AppendIndent(out, depth);
        out += "<e";
        AppendTextAttribute(out, "n", e.name);
        if (e.attributes.empty() && !e.first_child) {
          out += "/>\n";
          return;
        }
        out += ">\n";
        for (const Attribute& a : e.attributes) AppendAttribute(out, a, depth + 1);
      },
      [&](const Element& e, size_t depth) {
        if (e.attributes.empty() && !e.first_child) return;
        AppendIndent(out, depth);
        out += "</e>\n";
      });
  out += "</zqdoc>\n";
  return out;
}

}  // namespace zqdom
