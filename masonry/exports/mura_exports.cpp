// The exports of both masonry libraries, built once per library:
// MURA_TYPED_RECORDS=1 gives libMurvexG.so (typed records, the caller's own
// loads, the material catalogue's last error), 0 gives libMurvex.so (records
// as arrays of doubles, built-in actions only).  The check switches and fire
// inputs are typed records in both.  Murvex::SResult::Init is exported from
// its own definition.
#include <type_traits>

#include "murvex_export_frame.h"

#ifndef MURA_TYPED_RECORDS
#error "MURA_TYPED_RECORDS must be 0 or 1"
#endif

// C linkage keeps the names unmangled so that a host can look them up, and default visibility
// exports them even when the library is built with hidden symbols.
#define MURA_EXPORT extern "C" __attribute__((visibility("default")))

using namespace Murvex;

namespace {
// This one switch picks both the frame variant and the record types in the signatures, so the two
// cannot drift apart within a library.
constexpr bool kTyped = MURA_TYPED_RECORDS != 0;
using Build = Frame<std::conditional_t<kTyped, MurvexGVariant, MurvexVariant>>;
// A host record: the typed record, or the first of its doubles.
template <class T>
using Host = std::conditional_t<kTyped, T, double>;
}  // namespace

// Like the other exports, this one only forwards; the behaviour and the meaning of the return
// value are set in the frame.
MURA_EXPORT int MURA_Start(const char* norm, int annex, double gM1, double gM2, double gM3) {
  return Build::Start(norm, annex, gM1, gM2, gM3);
}
MURA_EXPORT int MURA_Close(int handle) { return Build::Close(handle); }
// Takes no handle, so it can also be called when MURA_Start has not given a usable one.
MURA_EXPORT int MURA_GetLastError(char* text) { return Build::GetLastError(text); }

// In the build with arrays the pointer is to the first double and no length is passed, so the
// caller must supply the whole record in the layout the frame expects.
MURA_EXPORT int MURA_SetGeom(int handle, int row, const Host<SGeom>* geom) {
  return Build::SetGeom(handle, row, geom);
}
MURA_EXPORT int MURA_SetFloor(int handle, int row, const Host<SFloor>* floor) {
  return Build::SetFloor(handle, row, floor);
}
MURA_EXPORT int MURA_SetMate(int handle, int row, const Host<SMate>* mate) {
  return Build::SetMate(handle, row, mate);
}

#if MURA_TYPED_RECORDS
// The three setters up to the #endif exist only in the typed library; a host that looks them up in
// the other one will not find them.
MURA_EXPORT int MURA_SetLoadAdditional(int handle, const SLoadAdditional* load) {
  return Build::SetLoadAdditional(handle, load);
}
MURA_EXPORT int MURA_SetLoadCase(int handle, const C1KombX::SLoadCase* loadCase) {
  return Build::SetLoadCase(handle, loadCase);
}
MURA_EXPORT int MURA_SetLoadCombination(int handle, const SLoadCombinationIn* combination) {
  return Build::SetLoadCombination(handle, combination);
}
#endif

// wallData and summary are the only records not const here, so the caller must pass writable
// memory for them. checks and fire keep their typed form in both builds and are not wrapped in
// Host.
MURA_EXPORT int MURA_CalcWall(int handle, int m1, int m2, int m3, int m4, const SChecks* checks,
                           const SFire* fire, const Host<SFactors>* factors,
                           Host<SWallData>* wallData, double EAbove, double EBelow,
                           const Host<SSystem>* system, Host<SResult>* summary) {
  return Build::CalcWall(handle, m1, m2, m3, m4, checks, fire, factors, wallData, EAbove, EBelow,
                         system, summary);
}
// C1Murvex::CheckModeSimple ignores the two unused arguments, but dropping them would shift the
// later ones for existing callers. No size is passed for text, so the caller must provide room for
// the longest reason.
MURA_EXPORT int MURA_CheckModeSimple(int handle, int unused1, int unused2, int m3, int wallCase,
                                  const Host<SSystem>* system, char* text) {
  return Build::CheckModeSimple(handle, unused1, unused2, m3, wallCase, system, text);
}

MURA_EXPORT int MURA_GetNoLoad(int handle) { return Build::GetNoLoad(handle); }
// The outputs are ordered by kind: axial forces, moments, shear forces, then the in-plane values.
// All are double pointers, so a swapped pair would compile without complaint.
MURA_EXPORT int MURA_GetLoad(int handle, int index, int* action, double* No, double* Nf, double* Nu,
                          double* Mo, double* Mf, double* Mu, double* Qo, double* Qf, double* Qu,
                          double* MSf, double* MSu, double* QSf, double* QSu, char* text) {
  return Build::GetLoad(handle, index, action, No, Nf, Nu, Mo, Mf, Mu, Qo, Qf, Qu, MSf, MSu, QSf,
                        QSu, text);
}
MURA_EXPORT int MURA_GetKombination(int handle, int index, char* text) {
  return Build::GetKombination(handle, index, text);
}
// Here the order goes by place instead: top, middle, then bottom, each with N, M, Q and QS.
// Arguments cannot be copied over from MURA_GetLoad.
MURA_EXPORT int MURA_GetInternalForces(int handle, int index, double* No, double* Mo, double* Qo,
                                    double* QSo, double* Nf, double* Mf, double* Qf, double* QSf,
                                    double* Nu, double* Mu, double* Qu, double* QSu) {
  return Build::GetInternalForces(handle, index, No, Mo, Qo, QSo, Nf, Mf, Qf, QSf, Nu, Mu, Qu,
                                  QSu);
}
MURA_EXPORT int MURA_TestFireProtectionTables(int handle, int column, int wallKind, int variant,
                                           double alpha6, double L, double t, double* result) {
  return Build::TestFireProtectionTables(handle, column, wallKind, variant, alpha6, L, t, result);
}
// There is no separate output argument, so the record is passed writable and is the only way back
// besides the return value.
MURA_EXPORT int MURA_CalcShear(int handle, Host<SShear>* shear) {
  return Build::CalcShear(handle, shear);
}

// The catalogue calls go to MateFrame directly, not through Build, so the record switch does not
// change their signatures.
MURA_EXPORT int MURAMate_Start(const char* norm, int annex) { return MateFrame::Start(norm, annex); }
#if MURA_TYPED_RECORDS
// Exported by the typed library only, unlike the other catalogue calls.
MURA_EXPORT int MURAMate_GetLastError(char* text) { return MateFrame::GetLastError(text); }
#endif
MURA_EXPORT int MURAMate_GetGrpsNo() { return MateFrame::GetGrpsNo(); }
// Neither name array comes with a length, so the caller must size both for the group it asks
// about.
MURA_EXPORT int MURAMate_GetGrp(int group, char* name, int* nMortar, int* nClass, char* mortarNames[],
                             char* classNames[]) {
  return MateFrame::GetGrp(group, name, nMortar, nClass, mortarNames, classNames);
}
MURA_EXPORT int MURAMate_GetMaterialValues(int group, int klasse, int mortarSlot, int unused,
                                        double* values) {
  return MateFrame::GetMaterialValues(group, klasse, mortarSlot, unused, values);
}
