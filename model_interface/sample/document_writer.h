// Writing documents of the document library from a description: the sample
// installation's program-info documents, and the documents tests build.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace ZQ_TEKTRA_Interface::sample {

// An element to be written: typed attributes in order, children in order.
// Texts are Windows-1252.
struct DocElement {
  using Value = std::variant<std::string, int, double>;
  struct Attribute {
    std::string name;
    Value value;
  };

  std::string name;
  std::vector<Attribute> attributes;
  std::vector<DocElement> children;

  DocElement& Set(const std::string& attribute, Value value);
  DocElement& AddChild(const std::string& child_name);
  // The first child of that name, or null.
  DocElement* Child(const std::string& child_name);
  void RemoveChildren(const std::string& child_name);
};

// Writes the document to a native path through the document library.
bool WriteDocument(const std::string& native_path, const DocElement& root);

// The tab-separated fields of a table line; a trailing tab ends in an empty
// field.
std::vector<std::string> SplitTabs(const std::string& line);

// One line of the sample installation's program table.
struct SampleProgram {
  std::string code;       // "ZQ-VELK/S2"
  std::string progName;
  int progType = 0;
  std::string DLLName;
  std::string calcDLLName;
  std::string calcProcName;
  double progVersion = 1.0;
  int bModularisieren = 1;
};

// The program-info document of a module: family and variant of its code as
// the short names, its names, types and libraries, one additional file.
DocElement ProgramInfoDocument(const SampleProgram& program);

// The lines of a program table file (see data/programs.tsv); throws
// std::runtime_error naming the line that cannot be read.
std::vector<SampleProgram> ReadProgramTable(const std::string& path);

}  // namespace ZQ_TEKTRA_Interface::sample
