// The material databases of the sample installation, from the table
// data/material_database.tsv (its head comment describes the form).
#pragma once

#include <string>
#include <vector>

#include "document_writer.h"

namespace ZQ_TEKTRA_Interface::sample {

struct MaterialValue {
  std::string short_name;  // "Kurzname"
  std::string name;        // long name
  std::string dimension;
  std::string unit;
  DocElement::Value value;  // double, or a text
};

struct MaterialGrade {
  std::string category;  // "Beton"
  std::string group;     // "Normalbeton"
  std::string norm;      // "EC2 NA (DE)"
  std::string name;      // "C30/37"
  int priority = 0;      // position among the grades of its norm
  std::vector<MaterialValue> values;
};

// The grades of the table, one per norm it is listed under, texts in
// Windows-1252; throws std::runtime_error naming the line it cannot read.
std::vector<MaterialGrade> ReadMaterialTable(const std::string& path);

// The database document: categories, groups and norms by "Name" and, when
// `with_grades`, the grades below their norms as "Objekt" elements with
// "Name", "Prioritaet" (text) and their "Eigenschaft" rows.
DocElement MaterialDatabaseDocument(const std::vector<MaterialGrade>& grades, bool with_grades);

}  // namespace ZQ_TEKTRA_Interface::sample
