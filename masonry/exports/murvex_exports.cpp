// The exports of libMurvex.so: records as arrays of doubles, built-in
// actions only.
#include "murvex_export_frame.h"

// C linkage keeps the plain names a host looks up, and default visibility exports them even where
// the rest is built hidden. Each function only forwards to Frame<MurvexVariant> or MateFrame,
// where exceptions become results. A wall's calls all hang on the handle that MURA_Start returns.
#define MURA_API extern "C" __attribute__((visibility("default")))

using namespace Murvex;
using M = Frame<MurvexVariant>;

MURA_API int MURA_Start(const char* norm, int annex, double gM1, double gM2, double gM3) {
  return M::Start(norm, annex, gM1, gM2, gM3);
}
// Destroys the wall and answers 1; closing the same handle again finds nothing and gives 0, unless
// a later wall has been given that number.
MURA_API int MURA_Close(int handle) { return M::Close(handle); }
MURA_API int MURA_GetLastError(char* text) { return M::GetLastError(text); }

MURA_API int MURA_SetGeom(int handle, int row, const double* geom) {
  return M::SetGeom(handle, row, geom);
}
MURA_API int MURA_SetFloor(int handle, int row, const double* floor) {
  return M::SetFloor(handle, row, floor);
}
MURA_API int MURA_SetMate(int handle, int row, const double* mate) {
  return M::SetMate(handle, row, mate);
}

// Gives 1 when calculated, 0 for an unknown handle, else the negated error number: a NaN in EAbove
// clears the old results and gives -1.
MURA_API int MURA_CalcWall(int handle, int m1, int m2, int m3, int m4, const SChecks* checks,
                           const SFire* fire, const double* factors, double* wallData,
                           double EAbove, double EBelow, const double* system, double* summary) {
  return M::CalcWall(handle, m1, m2, m3, m4, checks, fire, factors, wallData, EAbove, EBelow,
                     system, summary);
}
MURA_API int MURA_CheckModeSimple(int handle, int unused1, int unused2, int m3, int wallCase,
                                  const double* system, char* text) {
  return M::CheckModeSimple(handle, unused1, unused2, m3, wallCase, system, text);
}

MURA_API int MURA_GetNoLoad(int handle) { return M::GetNoLoad(handle); }
MURA_API int MURA_GetLoad(int handle, int index, int* action, double* No, double* Nf, double* Nu,
                          double* Mo, double* Mf, double* Mu, double* Qo, double* Qf, double* Qu,
                          double* MSf, double* MSu, double* QSf, double* QSu, char* text) {
  return M::GetLoad(handle, index, action, No, Nf, Nu, Mo, Mf, Mu, Qo, Qf, Qu, MSf, MSu, QSf, QSu,
                    text);
}
MURA_API int MURA_GetKombination(int handle, int index, char* text) {
  return M::GetKombination(handle, index, text);
}
// The outputs run section by section (No, Mo, Qo, QSo, then f and u), while MURA_GetLoad runs
// force by force (No, Nf, Nu). All are double pointers, so a swap compiles unnoticed.
MURA_API int MURA_GetInternalForces(int handle, int index, double* No, double* Mo, double* Qo,
                                    double* QSo, double* Nf, double* Mf, double* Qf, double* QSf,
                                    double* Nu, double* Mu, double* Qu, double* QSu) {
  return M::GetInternalForces(handle, index, No, Mo, Qo, QSo, Nf, Mf, Qf, QSf, Nu, Mu, Qu, QSu);
}
MURA_API int MURA_TestFireProtectionTables(int handle, int column, int wallKind, int variant,
                                           double alpha6, double L, double t, double* result) {
  return M::TestFireProtectionTables(handle, column, wallKind, variant, alpha6, L, t, result);
}
// Elements 0 to 7 are inputs, 8 to 11 receive stress, friction strength, tensile strength and
// utilisation. A stress of 0.05 kN/cm² comes back as 0.5 N/mm².
MURA_API int MURA_CalcShear(int handle, double* shear) { return M::CalcShear(handle, shear); }

MURA_API int MURAMate_Start(const char* norm, int annex) { return MateFrame::Start(norm, annex); }
MURA_API int MURAMate_GetGrpsNo() { return MateFrame::GetGrpsNo(); }
MURA_API int MURAMate_GetGrp(int group, char* name, int* nMortar, int* nClass, char* mortarNames[],
                             char* classNames[]) {
  return MateFrame::GetGrp(group, name, nMortar, nClass, mortarNames, classNames);
}
// From element 1 on, the values follow the order of the SMate record.
MURA_API int MURAMate_GetMaterialValues(int group, int klasse, int mortarSlot, int unused,
                                        double* values) {
  return MateFrame::GetMaterialValues(group, klasse, mortarSlot, unused, values);
}
