// Writes the sample installation's template documents: for every line of the
// program table, the template source of its module family
// (data/templates/<family>.zqx, or <family>_<variant>.zqx or
// <family>_<letter>.zqx where the variant has one) with the module's "progname" and
// "modulename", saved as "ZQ-<family>[_<variant>] Vorbelegung.zqx".
// Usage: make_templates <program table> <template sources> <template folder>
#include <iostream>
#include <string>

#include "ZQDOMU.h"
#include "document_writer.h"

using namespace ZQ_TEKTRA_Interface::sample;

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: make_templates <program table> <template sources> <template folder>\n";
    return 2;
  }
  try {
    const std::string sources = argv[2], folder = argv[3];
    for (const SampleProgram& p : ReadProgramTable(argv[1])) {
      const std::string family = p.code.substr(3, 4);
      const std::string variant = p.code.size() > 8 ? p.code.substr(8, 3) : "";
      // A variant whose document differs from its family's has a source of
      // its own (<family>_<variant>.zqx), or shares one with the variants of
      // its letter (<family>_<letter>.zqx: the steel variants S1 and S2 of
      // VELK_S.zqx).
      ZQDOM_HDOC doc = nullptr;
      for (const std::string& own : {variant, variant.substr(0, 1)}) {
        if (doc == nullptr && !own.empty())
          doc = ZQDOM_OpenDoc((sources + "/" + family + "_" + own + ".zqx").c_str());
      }
      if (doc == nullptr) doc = ZQDOM_OpenDoc((sources + "/" + family + ".zqx").c_str());
      const ZQDOM_HELEM root = ZQDOM_GetRootElement(doc);
      if (root == nullptr) {
        std::cerr << "make_templates: " << p.code << " has no template source " << family << ".zqx\n";
        return 1;
      }
      ZQDOM_SetString(root, "progname", family.c_str());
      ZQDOM_SetString(root, "modulename", variant.c_str());
      const std::string name = folder + "/ZQ-" + family + (variant.empty() ? "" : "_" + variant) + " Vorbelegung.zqx";
      const bool saved = ZQDOM_SaveDocAs(doc, name.c_str()) == 1;
      ZQDOM_CloseDoc(doc);
      if (!saved) {
        std::cerr << "make_templates: " << name << " cannot be written\n";
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::cerr << "make_templates: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
