// Writes the sample installation's material databases from the material
// table: <mate folder>/ZQMateStandard.zqx and ZQMateUser.zqx.
// Usage: make_material_databases <material table> <mate folder>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "material_table.h"

using namespace ZQ_TEKTRA_Interface::sample;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_material_databases <material table> <mate folder>\n";
    return 2;
  }
  try {
    const std::vector<MaterialGrade> grades = ReadMaterialTable(argv[1]);
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder);
    for (const auto& [file, with_grades] : {std::pair{"ZQMateStandard.zqx", true}, {"ZQMateUser.zqx", false}}) {
      const std::string path = (folder / file).string();
      if (!WriteDocument(path, MaterialDatabaseDocument(grades, with_grades)))
        throw std::runtime_error(path + ": cannot be written");
    }
  } catch (const std::exception& e) {
    std::cerr << "make_material_databases: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
