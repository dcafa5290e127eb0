// zqdomtool: looks into and edits documents of the document library.
//
//   zqdomtool dump FILE                       the tree, one line per element
//                                             and attribute
//   zqdomtool set FILE PATH ATTR TYPE VALUE   sets an attribute of the element
//                                             at PATH below the root ('/' or
//                                             '\' between names, "" or "/"
//                                             for the root); TYPE s (string), i (int),
//                                             d (double), b (binary, VALUE in
//                                             base64) or f (VALUE names a file
//                                             to store)
//   zqdomtool new FILE ROOT                   a new document holding an empty
//                                             root element; FILE must not exist
//
// Arguments and output are UTF-8; names and texts are Windows-1252 inside.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "base64.h"
#include "document.h"
#include "number_text.h"
#include "text1252.h"
#include "whole_file.h"
#include "xml_form.h"

namespace {

using namespace zqdom;
using platform::ReadWholeFile;
using platform::WriteFileAtomically;

int Fail(const std::string& message) {
  std::fprintf(stderr, "zqdomtool: %s\n", message.c_str());
  return 1;
}

// A command-line text as Windows-1252; false when it has characters the
// code page lacks.
bool ToCp1252(std::string_view utf8, std::string& text) {
  bool lossless = true;
  text = platform::Utf8ToCp1252(utf8, &lossless);
  return lossless;
}

// A Windows-1252 text for the terminal: quoted, controls escaped.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (b < 0x20 || b == 0x7f) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += c == '\n' ? "\\n" : c == '\r' ? "\\r" : c == '\t' ? "\\t" : "\\x";
      if (c != '\n' && c != '\r' && c != '\t') {
        out += kHex[b >> 4];
        out += kHex[b & 15];
      }
    } else {
      out += c;
    }
  }
  return platform::Cp1252ToUtf8(out + "\"");
}

std::string Describe(const Attribute& a) {
  const std::string name = Quoted(a.name);
  switch (a.type) {
    case AttributeType::kString: return name + " string " + Quoted(a.bytes);
    case AttributeType::kInt: return name + " int " + FormatInt(a.int_value);
    case AttributeType::kDouble: return name + " double " + FormatDouble(a.double_value);
    case AttributeType::kBinary: return name + " binary " + std::to_string(a.bytes.size()) + " bytes";
    case AttributeType::kFile:
      return name + " file " + Quoted(a.file_name) + " " + std::to_string(a.bytes.size()) + " bytes";
  }
  return name;
}

std::unique_ptr<Document> Load(const std::string& path) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return nullptr;
  return ParseDocument(bytes);
}

int Dump(const std::string& path) {
  const std::unique_ptr<Document> d = Load(path);
  if (!d) return Fail("cannot read a document from " + path);
  WalkTree(
      *d, d->Root(),
      [&](ElementId e, size_t depth) {
        const std::string indent(std::min<size_t>(depth, 32) * 2, ' ');
        std::printf("%s%s\n", indent.c_str(), Quoted(d->Name(e)).c_str());
        for (size_t i = 0; i < d->AttributeCount(e); ++i) {
          std::printf("%s  @%s\n", indent.c_str(), Describe(d->AttributeAt(e, i)).c_str());
        }
      },
      [](ElementId, size_t) {});
  return 0;
}

// A value from the command line; `a` views `bytes` and `file_name`.
bool SetValue(Attribute& a, std::string& bytes, std::string& file_name, std::string_view type,
              const std::string& value, std::string& error) {
  if (type == "s") {
    a.type = AttributeType::kString;
    if (!ToCp1252(value, bytes)) error = "the text has characters outside Windows-1252";
  } else if (type == "i") {
    a.type = AttributeType::kInt;
    if (!ParseInt(value, a.int_value)) error = "not an int: " + value;
  } else if (type == "d") {
    a.type = AttributeType::kDouble;
    if (!ParseDouble(value, a.double_value)) error = "not a double: " + value;
  } else if (type == "b") {
    a.type = AttributeType::kBinary;
    if (!DecodeBase64(value, bytes)) error = "not base64: " + value;
  } else if (type == "f") {
    a.type = AttributeType::kFile;
    if (!ReadWholeFile(value, bytes)) error = "cannot read " + value;
    if (!ToCp1252(value, file_name)) error = "the file name has characters outside Windows-1252";
  } else {
    error = "unknown type " + std::string(type) + " (s, i, d, b or f)";
  }
  a.bytes = bytes;
  a.file_name = file_name;
  return error.empty();
}

int Set(const std::string& path, std::string_view element_path, const std::string& attr,
        std::string_view type, const std::string& value) {
  const std::unique_ptr<Document> d = Load(path);
  if (!d) return Fail("cannot read a document from " + path);
  ElementId e = d->Root();
  while (!element_path.empty()) {
    const size_t cut = element_path.find_first_of("/\\");
    const std::string_view part = element_path.substr(0, cut);
    std::string name;
    if (!part.empty()) {
      if (!ToCp1252(part, name) || !(e = d->FindChild(e, name))) {
        return Fail("no element " + std::string(part) + " on the path");
      }
    }
    element_path = cut == std::string_view::npos ? std::string_view{} : element_path.substr(cut + 1);
  }
  std::string attr_name;
  if (!ToCp1252(attr, attr_name)) return Fail("the attribute name has characters outside Windows-1252");
  Attribute a;
  std::string bytes, file_name, error;
  if (!SetValue(a, bytes, file_name, type, value, error)) return Fail(error);
  d->SetAttribute(e, attr_name, a);
  if (!WriteFileAtomically(path, WriteDocument(*d))) return Fail("cannot write " + path);
  return 0;
}

int New(const std::string& path, const std::string& root) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return Fail(path + " exists already");
  std::string name;
  if (!ToCp1252(root, name)) return Fail("the root name has characters outside Windows-1252");
  if (!WriteFileAtomically(path, WriteDocument(Document(name)))) return Fail("cannot write " + path);
  return 0;
}

int Usage() {
  std::fputs(
      "usage: zqdomtool dump FILE\n"
      "       zqdomtool set FILE PATH ATTR s|i|d|b|f VALUE\n"
      "       zqdomtool new FILE ROOT\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "dump" && argc == 3) return Dump(argv[2]);
  if (command == "set" && argc == 7) return Set(argv[2], argv[3], argv[4], argv[5], argv[6]);
  if (command == "new" && argc == 4) return New(argv[2], argv[3]);
  return Usage();
}
