// Designs a sample storey wall through libMurvexG.so: a 2.75 m storey, a
// 24 cm calcium-silicate wall between two storeys, 5 m floors on both sides,
// wind on its face, the library's built-in actions, the German national annex
// (annex code 1).  Prints the governing utilisation of each check with its
// combination, the material row kept and whether the simplified method may be
// used.
#include <cstdio>
#include <cstring>
#include <string>

#include "MurvexG.h"
#include "text1252.h"

namespace {

using namespace Murvex;

constexpr int kAnnex = 1;

// The library's texts are Windows-1252; the terminal takes UTF-8.
std::string Utf8(const char* text) { return platform::Cp1252ToUtf8(text); }

struct Check {
  const char* name;
  double SResult::*utilisation;
  int governing;  // its slot among the summary's governing indexes
};

const Check kChecks[] = {
    {"axial force + bending, top", &SResult::utlo, MURA_GOV_UTLO},
    {"axial force + bending, middle", &SResult::utlf, MURA_GOV_UTLF},
    {"axial force + bending, bottom", &SResult::utlu, MURA_GOV_UTLU},
    {"shear out of plane, top", &SResult::utlPo, MURA_GOV_UTLPO},
    {"shear out of plane, bottom", &SResult::utlPu, MURA_GOV_UTLPU},
    {"shear in plane, middle", &SResult::utlSf, MURA_GOV_UTLSF},
    {"shear in plane, bottom", &SResult::utlSu, MURA_GOV_UTLSU},
    {"serviceability e < t/3", &SResult::t3Utl, MURA_GOV_T3},
};

int Fail(const char* step) {
  char text[MURA_LAST_ERROR_SIZE];
  MURA_GetLastError(text);
  std::fprintf(stderr, "%s failed: %s\n", step, Utf8(text).c_str());
  return 1;
}

}  // namespace

int main() {
  // Material row 0 from the catalogue: solid calcium-silicate units, class 12,
  // mortar NM III.
  const int group = 10, klasse = 4, mortar = 2;
  char groupName[MURA_MATE_NAME_SIZE], mortarNames[MURA_MATE_MORTARS][MURA_MATE_NAME_SIZE],
      classNames[MURA_MATE_CLASSES][MURA_MATE_NAME_SIZE];
  char* mortarPtr[MURA_MATE_MORTARS];
  char* classPtr[MURA_MATE_CLASSES];
  for (int i = 0; i < MURA_MATE_MORTARS; ++i) mortarPtr[i] = mortarNames[i];
  for (int i = 0; i < MURA_MATE_CLASSES; ++i) classPtr[i] = classNames[i];
  int nMortar = 0, nClass = 0;
  double v[MURA_MATE_VALUES];
  MURAMate_Start("EC", kAnnex);
  MURAMate_GetGrp(group, groupName, &nMortar, &nClass, mortarPtr, classPtr);
  MURAMate_GetMaterialValues(group, klasse, mortar, 0, v);
  const SMate mate{12, int(v[1]), v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9],
                   int(v[10]), int(v[11]), v[12], 1, 15.0};

  const SGeom geom{2.75, 24.0, 1.0, 0, 0.0};
  SFloor floor{};
  floor.bLeft = floor.bRight = 1;
  floor.dSpanLeft = floor.dSpanRight = 5.0;
  floor.dSlabLeft = floor.dSlabRight = 20.0;
  floor.dWidthLeft = floor.dWidthRight = 1.0;
  floor.iFarEndLeft = floor.iFarEndRight = 1;
  floor.dGLeft = floor.dGRight = 6.5;  // 20 cm slab and finishes
  floor.dQLeft = floor.dQRight = 2.0;  // dwellings
  floor.dE = 30000.0;

  const int wall = MURA_Start("EC", kAnnex, 1.5, 1.3, 1.0);
  if (wall == 0) return Fail("MURA_Start");
  for (int row = 0; row < 3; ++row) MURA_SetGeom(wall, row, &geom);
  MURA_SetFloor(wall, 0, &floor);
  MURA_SetFloor(wall, 2, &floor);
  MURA_SetMate(wall, 0, &mate);

  const SChecks checks{1, 1, 1, 1};
  const SFire fire{0, 0, 0, 0};  // no fire-resistance class asked for
  const SFactors factors{1.35, 1.5, 1.0, 0.7, 0.5, 0.3, 0.6, 0.2, 0.0};
  SWallData wallData{};
  wallData.iWind = 1;
  wallData.dVelocityPressure = 0.65;
  wallData.dPressureCoeff = 0.8;
  wallData.dSuctionCoeff = -0.5;
  wallData.dWindWidth = 1.0;
  SSystem system{};
  system.iEdges = 2;
  system.dBearing = 24.0;
  system.dUnitHeight = 23.8;
  system.dUnitLength = 24.8;
  system.dOverlap = 12.5;
  SResult summary;
  summary.Init();
  if (MURA_CalcWall(wall, 0, 1, 1, 1, &checks, &fire, &factors, &wallData, 0.0, 0.0, &system,
                    &summary) != 1)
    return Fail("MURA_CalcWall");

  std::printf("Masonry wall: storey 2.75 m, t = 24 cm, floors 5.0 m both sides, wind %.2f kN/m\n",
              wallData.outWindPressure);
  std::printf("Material row %d: %s, class %s, %s (fk = %.1f N/mm2)\n\n", summary.iMate,
              Utf8(groupName).c_str(), classNames[klasse], Utf8(mortarNames[mortar]).c_str(),
              mate.fk);
  std::printf("%-32s %12s  %s\n", "check", "utilisation", "governing combination");
  std::printf("%-32s %12s  %s\n", "--------------------------------", "-----------",
              "---------------------");
  for (const Check& c : kChecks) {
    char komb[MURA_KOMB_TEXT_SIZE] = "";
    const double utl = summary.*c.utilisation;
    if (utl > 0.0) MURA_GetKombination(wall, summary.iGov[c.governing], komb);
    std::printf("%-32s %12.3f  %s\n", c.name, utl, utl > 0.0 ? Utf8(komb).c_str() : "-");
  }

  char reason[MURA_SIMPLE_TEXT_SIZE];
  const int simple = MURA_CheckModeSimple(wall, 0, 0, 1, 1, &system, reason);
  std::printf("\nSimplified method (exterior wall, DIN EN 1996-3/NA): %s\n",
              simple == 1 ? "allowed, every condition holds" : "not allowed");
  if (simple != 1) std::printf("  reason: %s\n", Utf8(reason).c_str());

  MURA_Close(wall);
  return 0;
}
