// A host of libZQ_TEKTRA_Interface.so: a steel beam of two spans of 5 m
// (IPE 300, S235) on three supports, with its self-weight and an imposed line
// load of 10 kN/m as two load cases.  Prints the modules the suite offers for
// it with their program names, the one that fits best, the module document
// that input finishing saved, and the model dumps it wrote.
//
// The suite is found through $ZQ_REGISTRY_FILE and $ZQ_DRIVE_ROOT
// (tools/examples points them at the sample installation and a scratch
// drive C: with the folder C:\Projekte).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <iostream>
#include <memory>
#include <string>

#include "ZQ_TEKTRA_Interface.h"

using namespace ZQ_TEKTRA_Interface;

namespace {

constexpr const char* kModelFile = "C:\\Projekte\\Zweifeldtraeger.zqx";
constexpr int kSteel = 1, kBeam = 3, kContinuous = 2;

void Describe(ZQ_Model& m) {
  SMaterialSteel steel;  // S235 (EN 1993-1-1 Table 3.1)
  std::strcpy(steel.Name, "S235");
  m.SetMaterialSteel(&steel);

  // IPE 300, cm: clear web height 30 - 2 x 1.07, web 0.71, flanges 15 x 1.07,
  // fillet radius 1.5.
  SCrossSectionSteel ipe;
  std::strcpy(ipe.Name, "IPE 300");
  ipe.iType = 0;
  const double dimensions[] = {27.86, 0.71, 15.0, 1.07, 15.0, 1.07, 1.5};
  std::copy(std::begin(dimensions), std::end(dimensions), ipe.values);
  m.SetCrossectionSteel(&ipe);

  for (double x : {0.0, 5.0, 10.0}) {  // no springs given: the module's support types
    SSupport support;
    support.x = x;
    m.SetSupport(&support);
  }

  // The module weighs the section itself: a self-weight load carries no value
  // (and the model dump lists no line for it).
  SLoading selfWeight;
  selfWeight.iType = 0;
  selfWeight.loadCase = 1;
  m.SetLoad(&selfWeight);
  for (int span : {1, 2}) {
    SLoading imposed;
    imposed.iType = 1;
    imposed.iField = span;
    imposed.loadCase = 2;
    imposed.l = 5.0;
    imposed.p1 = imposed.p2 = 10.0;
    std::strcpy(imposed.LCGen, "Nutzlast");
    m.SetLoad(&imposed);
  }

  SLoadCase permanent;
  permanent.loadCase = 1;
  permanent.iAction = 1;
  permanent.iCategory = 0;
  m.SetLoadCase(&permanent);
  SLoadCase imposed;
  imposed.loadCase = 2;
  imposed.iAction = 2;
  imposed.iCategory = 2;
  m.SetLoadCase(&imposed);
}

// The dump as the host finds it below its drive root.
void PrintFile(const char* windowsPath, const char* relative) {
  const char* root = std::getenv("ZQ_DRIVE_ROOT");
  std::ifstream in(std::string(root != nullptr ? root : ".") + "/" + relative);
  std::cout << "\n--- " << windowsPath << (in ? "" : " (not written)") << "\n";
  for (std::string line; std::getline(in, line);) std::cout << line << "\n";
}

}  // namespace

int main() {
  ZQ_ProjectCenter center;
  auto model = std::make_unique<ZQ_Model>();
  ZQ_Model& m = *model;
  try {
    m.SetProjectCenter(&center);
    m.SetNewModelFromAD(kModelFile, kSteel, kBeam, kContinuous, false, false, false, true);

    auto offered = std::make_unique<SModulInfos[]>(100);
    const int n = m.GetAllRelevantModuls(offered.get());
    std::cout << "Modules for a continuous steel beam:\n";
    for (int i = 0; i < n; ++i) std::printf("  %-12s %s\n", offered[i].szModul, offered[i].szProgName);

    SModulInfos best;
    if (m.GetRelevantModule(&best) != 1) {
      std::cout << "No module fits best.\n";
      return 1;
    }
    std::printf("Best module: %s (%s)\n", best.szModul, best.szProgName);
    m.SetSelectedModul(best.szModul);

    Describe(m);
    m.FinshInputFromAD();
    std::cout << "Input finished, module document saved as " << m.modelName << "\n";
  } catch (const ZQ_TEKTRA_Exception& e) {
    char16_t text[256];
    e.GetErrorTxt(text);
    std::string ascii;
    for (const char16_t* c = text; *c != u'\0'; ++c) ascii += *c < 0x80 ? static_cast<char>(*c) : '?';
    std::cerr << "Error " << e.GetErrorCode() << ": " << ascii << "\n";
    return 1;
  }
  PrintFile("C:\\Projekte\\ZQInterfaceDump-Anfang.txt", "C/Projekte/ZQInterfaceDump-Anfang.txt");
  PrintFile("C:\\Projekte\\ZQInterfaceDump-Ende.txt", "C/Projekte/ZQInterfaceDump-Ende.txt");
  return 0;
}
