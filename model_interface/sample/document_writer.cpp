/*
 * Turns trees of typed attributes and children into documents on disk, and rows of a program table
 * into such trees. A row leaves ReadProgramTable as a SampleProgram, ProgramInfoDocument makes a
 * tree of it, and WriteDocument hands that tree to Fill for the recursive copy. Texts inside a
 * tree are Windows-1252, so the program name is converted on reading. A bad table line throws,
 * while a failed write is reported by a false return.
 */
#include "document_writer.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "ZQDOMU.h"
#include "text1252.h"

namespace ZQ_TEKTRA_Interface::sample {
namespace {

// The conversion to UTF-8 comes first; the bytes of its multi-byte characters are all 0x80 or
// above, so none can be taken for a character to escape. A '>' may stand as it is in a quoted
// attribute.
std::string XmlAttributeText(const std::string& cp1252) {
  std::string out;
  for (char c : platform::Cp1252ToUtf8(cp1252)) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The type the variant holds picks the setter: Set("num", 1) ends as an integer, Set("versionDoc",
// "1") as a string.
void Fill(ZQDOM_HELEM target, const DocElement& source) {
  for (const DocElement::Attribute& a : source.attributes) {
    if (const auto* s = std::get_if<std::string>(&a.value)) {
      ZQDOM_SetString(target, a.name.c_str(), s->c_str());
    } else if (const auto* i = std::get_if<int>(&a.value)) {
      ZQDOM_SetInt(target, a.name.c_str(), *i);
    } else {
      ZQDOM_SetDouble(target, a.name.c_str(), std::get<double>(a.value));
    }
  }
  for (const DocElement& child : source.children) Fill(ZQDOM_AddChildElement(target, child.name.c_str()), child);
}

}  // namespace

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  std::string field;
  while (std::getline(in, field, '\t')) fields.push_back(field);
  // getline reports no field after a final tab: "a\t" yields only "a" above, and this adds the
  // empty second field. An empty line gives no fields at all.
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

DocElement& DocElement::Set(const std::string& attribute, Value value) {
  for (Attribute& a : attributes) {
    if (a.name == attribute) {
      a.value = std::move(value);
      return *this;
    }
  }
  attributes.push_back({attribute, std::move(value)});
  return *this;
}

// The reference points into the children vector; a further AddChild on the same parent may move
// the elements and leave it dangling.
DocElement& DocElement::AddChild(const std::string& child_name) {
  children.push_back(DocElement{child_name, {}, {}});
  return children.back();
}

DocElement* DocElement::Child(const std::string& child_name) {
  for (DocElement& c : children)
    if (c.name == child_name) return &c;
  return nullptr;
}

void DocElement::RemoveChildren(const std::string& child_name) {
  std::erase_if(children, [&](const DocElement& c) { return c.name == child_name; });
}

// The document library opens documents and saves them: the root is written
// in the library's file form, everything else through the library.
bool WriteDocument(const std::string& native_path, const DocElement& root) {
  {
    // The inner scope closes the stream, so the file is flushed before the library opens it.
    std::ofstream out(native_path, std::ios::binary | std::ios::trunc);
    out << "<zqdoc format=\"1\"><e n=\"" << XmlAttributeText(root.name) << "\"/></zqdoc>\n";
    if (!out) return false;
  }
  const ZQDOM_HDOC doc = ZQDOM_OpenDoc(platform::Utf8ToCp1252(native_path).c_str());
  if (!doc) return false;
  Fill(ZQDOM_GetRootElement(doc), root);
  const bool saved = ZQDOM_SaveDoc(doc) == 1;
  ZQDOM_CloseDoc(doc);
  return saved;
}

DocElement ProgramInfoDocument(const SampleProgram& p) {
  // "ZQ-VELK/S2" gives the family "VELK" from index 3 and the variant "S2" from index 8; "ZQ-iTOV"
  // has 7 characters, so its variant is empty.
  const std::string family = p.code.size() > 3 ? p.code.substr(3, 4) : "";
  const std::string variant = p.code.size() > 8 ? p.code.substr(8, 3) : "";
  DocElement root{"ProgramInfo", {}, {}};
  // For "ZQ-VELK/S2" the template is "ZQ-VELK_S2 Vorbelegung.zqx"; make_templates saves under the
  // same pattern, so the two must change together.
  root.Set("shortProgName", family)
      .Set("progName", p.progName)
      .Set("shortModuleName", variant)
      .Set("moduleName", variant.empty() ? p.progName : variant)
      .Set("progGroup", family)
      .Set("progGroupNew", family)
      .Set("materialGroup", variant.empty() ? "" : variant.substr(0, 1))
      .Set("defaultTemplate", "ZQ-" + family + (variant.empty() ? "" : "_" + variant) + " Vorbelegung.zqx")
      .Set("progType", p.progType)
      .Set("bNeverDeleteWnds", 0)
      .Set("bOnlyForUpdate", 0)
      .Set("bInvisiblePos", 0)
      .Set("bModularisieren", p.bModularisieren)
      .Set("bUserPlugIn", 0)
      .Set("progVersion", p.progVersion)
      .Set("versionDoc", "1");
  root.AddChild("interface")
      .Set("DLLName", p.DLLName)
      .Set("ProcName", p.DLLName.empty() ? "" : "Run")
      .Set("calcDLLName", p.calcDLLName)
      .Set("calcProcName", p.calcProcName)
      .Set("rtfDLLName", "")
      .Set("rtfProcName", "");
  root.AddChild("icon").Set("index", 0);
  root.AddChild("additionalFiles").Set("num", 1).Set("mask_0", "%s.rtf");
  return root;
}

std::vector<SampleProgram> ReadProgramTable(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  std::vector<SampleProgram> programs;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string> f = SplitTabs(line);
    // The progType check leaves std::stoi below a single digit to parse, so it cannot throw. A row
    // whose last field is empty needs its closing tab to reach six fields.
    if (f.size() != 6 || (f[2] != "0" && f[2] != "1" && f[2] != "2" && f[2] != "6"))
      throw std::runtime_error(path + ":" + std::to_string(number) + ": expected 6 fields, progType 0, 1, 2 or 6");
    bool lossless = true;
    const std::string name = platform::Utf8ToCp1252(f[1], &lossless);
    if (!lossless) throw std::runtime_error(path + ":" + std::to_string(number) + ": name outside Windows-1252");
    programs.push_back({f[0], name, std::stoi(f[2]), f[3], f[4], f[5]});
  }
  return programs;
}

}  // namespace ZQ_TEKTRA_Interface::sample
