// The exports of libMurvexG.so: typed records, the caller's own loads.
// (Murvex::SResult::Init is exported from its own definition.)
#include "murvex_export_frame.h"

// Both libraries export the same MURA_ names, and C linkage leaves parameter types out of the
// symbol. A host that declares the other library's signatures therefore still links, but passes
// records in the wrong layout. Here the pointers are typed, and Frame<MurvexGVariant> reads them
// as such.
#define MURA_API extern "C" __attribute__((visibility("default")))

using namespace Murvex;
using G = Frame<MurvexGVariant>;

MURA_API int MURA_Start(const char* norm, int annex, double gM1, double gM2, double gM3) {
  return G::Start(norm, annex, gM1, gM2, gM3);
}
MURA_API int MURA_Close(int handle) { return G::Close(handle); }
MURA_API int MURA_GetLastError(char* text) { return G::GetLastError(text); }

MURA_API int MURA_SetGeom(int handle, int row, const SGeom* geom) {
  return G::SetGeom(handle, row, geom);
}
MURA_API int MURA_SetFloor(int handle, int row, const SFloor* floor) {
  return G::SetFloor(handle, row, floor);
}
MURA_API int MURA_SetMate(int handle, int row, const SMate* mate) {
  return G::SetMate(handle, row, mate);
}
// The wall gets a pointer to a copy on the frame's stack, valid only during the call. The result
// is the wall's own, not a fixed 1.
MURA_API int MURA_SetLoadAdditional(int handle, const SLoadAdditional* load) {
  return G::SetLoadAdditional(handle, load);
}
MURA_API int MURA_SetLoadCase(int handle, const C1KombX::SLoadCase* loadCase) {
  return G::SetLoadCase(handle, loadCase);
}
// An n of -1 records IllegalArray and gives 0 before the combination object is touched; an n of 0
// is passed on to it.
MURA_API int MURA_SetLoadCombination(int handle, const SLoadCombinationIn* combination) {
  return G::SetLoadCombination(handle, combination);
}

// The summary is filled through a view of the host's own SResult while the calculation runs, but
// wallData is a copy written back only at the end. After a negative result wallData is unchanged,
// while the summary is not to be relied on.
MURA_API int MURA_CalcWall(int handle, int m1, int m2, int m3, int m4, const SChecks* checks,
                           const SFire* fire, const SFactors* factors, SWallData* wallData,
                           double EAbove, double EBelow, const SSystem* system, SResult* summary) {
  return G::CalcWall(handle, m1, m2, m3, m4, checks, fire, factors, wallData, EAbove, EBelow,
                     system, summary);
}
MURA_API int MURA_CheckModeSimple(int handle, int unused1, int unused2, int m3, int wallCase,
                                  const SSystem* system, char* text) {
  return G::CheckModeSimple(handle, unused1, unused2, m3, wallCase, system, text);
}

// Also 0 for an unknown handle, and after a calculation that gave a negative result.
MURA_API int MURA_GetNoLoad(int handle) { return G::GetNoLoad(handle); }
MURA_API int MURA_GetLoad(int handle, int index, int* action, double* No, double* Nf, double* Nu,
                          double* Mo, double* Mf, double* Mu, double* Qo, double* Qf, double* Qu,
                          double* MSf, double* MSu, double* QSf, double* QSu, char* text) {
  return G::GetLoad(handle, index, action, No, Nf, Nu, Mo, Mf, Mu, Qo, Qf, Qu, MSf, MSu, QSf, QSu,
                    text);
}
MURA_API int MURA_GetKombination(int handle, int index, char* text) {
  return G::GetKombination(handle, index, text);
}
// The entries of SResult::iGov serve as index here, which leads from a governing check to its
// forces.
MURA_API int MURA_GetInternalForces(int handle, int index, double* No, double* Mo, double* Qo,
                                    double* QSo, double* Nf, double* Mf, double* Qf, double* QSf,
                                    double* Nu, double* Mu, double* Qu, double* QSu) {
  return G::GetInternalForces(handle, index, No, Mo, Qo, QSo, Nf, Mf, Qf, QSf, Nu, Mu, Qu, QSu);
}
MURA_API int MURA_TestFireProtectionTables(int handle, int column, int wallKind, int variant,
                                           double alpha6, double L, double t, double* result) {
  return G::TestFireProtectionTables(handle, column, wallKind, variant, alpha6, L, t, result);
}
// The four outputs are zeroed in the copy before the test for finite numbers, so leftovers in them
// never refuse a call; a NaN among the inputs does.
MURA_API int MURA_CalcShear(int handle, SShear* shear) { return G::CalcShear(handle, shear); }

MURA_API int MURAMate_Start(const char* norm, int annex) { return MateFrame::Start(norm, annex); }
// The catalogue keeps its error apart from the walls', so MURA_GetLastError does not report a
// failed MURAMate_ call.
MURA_API int MURAMate_GetLastError(char* text) { return MateFrame::GetLastError(text); }
MURA_API int MURAMate_GetGrpsNo() { return MateFrame::GetGrpsNo(); }
MURA_API int MURAMate_GetGrp(int group, char* name, int* nMortar, int* nClass, char* mortarNames[],
                             char* classNames[]) {
  return MateFrame::GetGrp(group, name, nMortar, nClass, mortarNames, classNames);
}
MURA_API int MURAMate_GetMaterialValues(int group, int klasse, int mortarSlot, int unused,
                                        double* values) {
  return MateFrame::GetMaterialValues(group, klasse, mortarSlot, unused, values);
}
