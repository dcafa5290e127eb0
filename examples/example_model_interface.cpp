// A host of libZQ_TEKTRA_Interface.so: a steel beam of two spans of 5 m
// (IPE 300, S235) on three supports, with its self-weight and an imposed line
// load of 10 kN/m as two load cases.  Prints the modules the suite offers for
// it with their program names, the one that fits best, the actions and load
// entries of the module document that input finishing saved, the loads as
// input finishing left them in the model, and the model dumps it wrote.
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

#include "ZQDOMU.h"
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
    imposed.iDirection = 2;  // downwards, across the beam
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

// The actions of the saved module document and its load entries (the steel
// modules' "impact" list of "load", or the "lasten" list of "last").
void PrintActionsAndLoads(const char* file) {
  const ZQDOM_HDOC doc = ZQDOM_OpenDoc(file);
  const ZQDOM_HELEM input = ZQDOM_FindFirstChild(ZQDOM_GetRootElement(doc), "input");
  const ZQDOM_HELEM actions =
      ZQDOM_FindFirstChild(ZQDOM_FindFirstChild(input, "lastUeberlagerung"), "einwirkungen");
  std::cout << "\nActions of the module document:\n";
  for (ZQDOM_HELEM a = ZQDOM_FindFirstChild(actions, "einwirkung"); a; a = ZQDOM_FindNextChild(a, "einwirkung")) {
    std::printf("  action %d: load cases \"%s\", group %d, category %d, duration class %d\n",
                ZQDOM_GetInt(a, "einw"), ZQDOM_GetString(a, "lastfaelle"), ZQDOM_GetInt(a, "indexGruppe"),
                ZQDOM_GetInt(a, "indexKategorie"), ZQDOM_GetInt(a, "indexKLED"));
  }
  std::cout << "Load entries of the module document:\n";
  for (ZQDOM_HELEM e = ZQDOM_FindFirstChild(ZQDOM_FindFirstChild(input, "impact"), "load"); e;
       e = ZQDOM_FindNextChild(e, "load")) {
    std::printf("  action %d (load case %s): type %d in span %d, direction %d, from %.3f m over %.3f m, "
                "values %.2f / %.2f\n",
                ZQDOM_GetInt(e, "lc"), ZQDOM_GetString(e, "LCGen"), ZQDOM_GetInt(e, "ltype"),
                ZQDOM_GetInt(e, "node") + 1, ZQDOM_GetInt(e, "direction"), ZQDOM_GetDouble(e, "offset"),
                ZQDOM_GetDouble(e, "length"), ZQDOM_GetDouble(e, "val0"), ZQDOM_GetDouble(e, "val1"));
  }
  for (ZQDOM_HELEM e = ZQDOM_FindFirstChild(ZQDOM_FindFirstChild(input, "lasten"), "last"); e;
       e = ZQDOM_FindNextChild(e, "last")) {
    std::printf("  action %d: kind %d in span %d, from %.3f m over %.3f m, values %.2f / %.2f\n",
                ZQDOM_GetInt(e, "einwirkung"), ZQDOM_GetInt(e, "art"), ZQDOM_GetInt(e, "feld"),
                ZQDOM_GetDouble(e, "la"), ZQDOM_GetDouble(e, "ll"), ZQDOM_GetDouble(e, "q1"),
                ZQDOM_GetDouble(e, "q2"));
  }
  ZQDOM_CloseDoc(doc);
}

// The member loads as input finishing left them: in the module's order and
// positions, numbered by action with the load case as text.
void PrintModelLoads(const ZQ_Model& m) {
  std::cout << "Member loads of the model after input finishing:\n";
  for (int i = 0; i < m.nLoads; ++i) {
    SLoading l;
    m.GetLoad(i, &l);
    std::printf("  action %d (load case \"%s\"): type %d, x %.3f m, l %.3f m, p %.2f / %.2f kN/m\n",
                l.loadCase, l.LCGen, l.iType, l.x, l.l, l.p1, l.p2);
  }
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
    PrintActionsAndLoads(kModelFile);
    PrintModelLoads(m);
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
