/*
 * Reads a line-based table of material grades into a flat list and arranges that list as a
 * document tree. TableReader carries state from line to line: a block line sets category, group
 * and norms, and the property, fixed and grade lines after it apply to that block. Properties must
 * be declared before a fixed or grade line uses them, since values are resolved as each line is
 * read. MaterialDatabaseDocument then groups the list by category, group and norm.
 */
#include "material_table.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "text1252.h"

namespace ZQ_TEKTRA_Interface::sample {
namespace {

// Empty parts are dropped, so doubled separators do no harm, whereas SplitTabs keeps empty fields.
std::vector<std::string> SplitOn(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator))
    if (!part.empty()) parts.push_back(part);
  return parts;
}

DocElement::Value ParseValue(const std::string& text) {
  double d = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
  // Only a text consumed to its end counts as a number: "2.2" becomes a double, while "2,2" and ""
  // stay texts. from_chars ignores the locale.
  if (ec == std::errc() && end == text.data() + text.size()) return d;
  return text;
}

class TableReader {
 public:
  explicit TableReader(std::string path) : path_(std::move(path)) {}

  std::vector<MaterialGrade> Read() {
    std::ifstream in(path_);
    if (!in) throw std::runtime_error(path_ + ": cannot be read");
    std::string line;
    for (line_ = 1; std::getline(in, line); ++line_) {
      if (line.empty() || line.front() == '#') continue;
      bool lossless = true;
      const std::vector<std::string> f = SplitTabs(platform::Utf8ToCp1252(line, &lossless));
      if (!lossless) Fail("text outside Windows-1252");
      Take(f);
    }
    return std::move(grades_);
  }

 private:
  [[noreturn]] void Fail(const std::string& why) const {
    throw std::runtime_error(path_ + ":" + std::to_string(line_) + ": " + why);
  }

  void Take(const std::vector<std::string>& f) {
    const std::string& kind = f[0];
    if (kind == "block" && f.size() == 4) {
      category_ = f[1];
      group_ = f[2];
      norms_ = SplitOn(f[3], '|');
      // Fixed values end with their block, but declared properties stay, so a later block of the
      // same category and group can use them without declaring them again.
      fixed_.clear();
    } else if (kind == "property" && (f.size() == 5 || f.size() == 3)) {
      RequireBlock();
      properties_[{category_, group_}].push_back(
          {f[1], f[2], f.size() == 5 ? f[3] : "", f.size() == 5 ? f[4] : "", 0.0});
    } else if (kind == "fixed" && f.size() == 2) {
      RequireBlock();
      fixed_ = Values(f[1]);
    } else if (kind == "grade" && (f.size() == 2 || f.size() == 3)) {
      RequireBlock();
      const std::vector<MaterialValue> values = InDeclaredOrder(Values(f.size() == 3 ? f[2] : ""));
      // Each norm counts its priorities from 0 and goes on across blocks: two grades under "A|B"
      // get 0 and 1 in both norms, and a third under "A" alone gets 2 there.
      for (const std::string& norm : norms_)
        grades_.push_back({category_, group_, norm, f[1], next_priority_[{category_, group_, norm}]++, values});
    } else {
      Fail("expected block, property, fixed or grade with its fields");
    }
  }

  void RequireBlock() const {
    if (norms_.empty()) Fail("no block with a norm before this line");
  }

  // The block's fixed values and the grade's own (which win), in the order
  // the group declares its properties.
  std::vector<MaterialValue> InDeclaredOrder(const std::vector<MaterialValue>& own) const {
    std::vector<MaterialValue> values;
    const auto known = properties_.find({category_, group_});
    if (known == properties_.end()) return values;
    for (const MaterialValue& p : known->second) {
      // Own values are searched first and the break stops there: with a and b declared, fixed "a=1
      // b=2" and own "b=3" give a=1, b=3. A property in neither list is left out.
      for (const std::vector<MaterialValue>* source : {&own, &fixed_}) {
        const auto v = std::find_if(source->begin(), source->end(),
                                    [&](const MaterialValue& x) { return x.short_name == p.short_name; });
        if (v != source->end()) {
          values.push_back(*v);
          break;
        }
      }
    }
    return values;
  }

  // "fck=20 fctm=2.2": each a property of the block's group.
  std::vector<MaterialValue> Values(const std::string& text) const {
    std::vector<MaterialValue> values;
    const auto& known = properties_.find({category_, group_});
    for (const std::string& item : SplitOn(text, ' ')) {
      const size_t eq = item.find('=');
      if (eq == std::string::npos || known == properties_.end()) Fail("'" + item + "' is no name=value of a property");
      const std::string short_name = item.substr(0, eq);
      const MaterialValue* p = nullptr;
      for (const MaterialValue& k : known->second)
        if (k.short_name == short_name) p = &k;
      if (!p) Fail("no property '" + short_name + "' in this group");
      // Name, dimension and unit come from the declaration; only the value is the line's own. The
      // first '=' splits the item, so a value may itself contain one.
      MaterialValue v = *p;
      v.value = ParseValue(item.substr(eq + 1));
      values.push_back(std::move(v));
    }
    return values;
  }

  std::string path_;
  int line_ = 0;
  std::string category_, group_;
  std::vector<std::string> norms_;
  std::vector<MaterialValue> fixed_;
  std::map<std::pair<std::string, std::string>, std::vector<MaterialValue>> properties_;
  std::map<std::tuple<std::string, std::string, std::string>, int> next_priority_;
  std::vector<MaterialGrade> grades_;
};

// The child whose "Name" is `name`, added when missing.
DocElement& NamedChild(DocElement& parent, const std::string& element, const std::string& name) {
  // The element name is tested first because front() and get need a first attribute that holds a
  // string; setting "Name" first on the added child keeps that true.
  for (DocElement& c : parent.children)
    if (c.name == element && std::get<std::string>(c.attributes.front().value) == name) return c;
  return parent.AddChild(element).Set("Name", name);
}

}  // namespace

std::vector<MaterialGrade> ReadMaterialTable(const std::string& path) { return TableReader(path).Read(); }

DocElement MaterialDatabaseDocument(const std::vector<MaterialGrade>& grades, bool with_grades) {
  DocElement root{"ZQMate", {}, {}};
  for (const MaterialGrade& g : grades) {
    // The lookup is repeated for each grade, because adding a child may move its siblings and
    // invalidate references from earlier rounds.
    DocElement& norm =
        NamedChild(NamedChild(NamedChild(root, "Kategorie", g.category), "Gruppe", g.group), "Norm", g.norm);
    // Skipping only after the lookup keeps categories, groups and norms in a document without
    // grades.
    if (!with_grades) continue;
    DocElement& object = norm.AddChild("Objekt").Set("Name", g.name).Set("Prioritaet", std::to_string(g.priority));
    for (const MaterialValue& v : g.values) {
      object.AddChild("Eigenschaft")
          .Set("Name", v.name)
          .Set("Kurzname", v.short_name)
          .Set("Dimension", v.dimension)
          .Set("Einheit", v.unit)
          .Set("Wert01", v.value);
    }
  }
  return root;
}

}  // namespace ZQ_TEKTRA_Interface::sample
