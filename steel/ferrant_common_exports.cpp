// The exports both steel libraries share with one signature, compiled into
// each library with its own header and traits: FRT_NARROW_BUILD 1 gives
// libFerrant.so's, 0 (the default) libFerrantG.so's.
#ifndef FRT_NARROW_BUILD
#define FRT_NARROW_BUILD 0
#endif

#if FRT_NARROW_BUILD
#include "Ferrant.h"
#else
#include "FerrantG.h"
#endif

#include "export_frame.h"
#include "frt_record_ops.h"

namespace {

using Ferrant::Family;
namespace frame = Ferrant::frame;
namespace records = Ferrant::records;

// A reference to the build's traits object, chosen at compile time: FRT_NARROW_BUILD 1 binds
// kFerrantTraits, 0 binds kFerrantGTraits. Every export below that calls into frame passes it on,
// so a fault without an error number is stored with the fatal number of the library it happened
// in.
constexpr const Ferrant::FerrantTraits& kTraits =
    FRT_NARROW_BUILD ? Ferrant::kFerrantTraits : Ferrant::kFerrantGTraits;
// The family is fixed by the export and not by the handle: FRT_h functions search kH, FRT_i
// functions kI. A handle therefore has to go back to exports of the family that issued it.
constexpr Family kH = Family::kH;
constexpr Family kI = Family::kI;

}  // namespace

extern "C" {

// These are C entry points, so no exception may leave them; the noexcept frame functions take care
// of that. An effective section is registered in the h family even when an i member built it, so
// its handle is closed here and not with FRT_iClose.
FRT_API int FRT_hClose(int handle) { return frame::Close(kTraits, kH, handle); }
FRT_API int FRT_iClose(int handle) { return frame::Close(kTraits, kI, handle); }
// Neither variant takes a handle or passes a family, so both read the same last-error state: an
// error raised by an i call can be fetched through the h function and the other way round.
FRT_API int FRT_hGetLastError(char* text) { return frame::GetLastError(kTraits, text); }
FRT_API int FRT_iGetLastError(char* text) { return frame::GetLastError(kTraits, text); }
FRT_API int FRT_hAddLine(int handle, int kind, double yA, double zA, double yE, double zE,
                         double ta, double te, double r1, double r2, double r3, double r4) {
  // AddLine gives no result of its own, so 1 stands for a call that ran to its end. If it throws,
  // Guard turns that into 0. The coordinates, ta, te and the four r values are all doubles, so a
  // changed order here would compile without a warning.
  return frame::OnMember(kTraits, kH, handle, "AddLine", [&](C1Ferrant& m) {
    m.AddLine(kind, yA, zA, yE, zE, ta, te, r1, r2, r3, r4);
    return 1;
  });
}
FRT_API int FRT_hCalculate(int handle) {
  // As with AddLine, 1 means only that Calculate returned without throwing; an unknown handle
  // gives 0 and leaves the last error as it was.
  return frame::OnMember(kTraits, kH, handle, "Calculate", [](C1Ferrant& m) {
    m.Calculate();
    return 1;
  });
}
FRT_API int FRT_hGetLastValues(int handle, double* values) {
  return frame::GetLastValues(kTraits, kH, handle, values);
}
FRT_API int FRT_iGetLastValues(int handle, double* values) {
  return frame::GetLastValues(kTraits, kI, handle, values);
}
FRT_API int FRT_hGetIndexPro(int handle) { return frame::GetIndexPro(kTraits, kH, handle); }
FRT_API int FRT_iGetIndexPro(int handle) { return frame::GetIndexPro(kTraits, kI, handle); }
// The count is the only length information that travels with the array, so it must not exceed the
// number of entries the caller provides.
FRT_API int FRT_hSetAdditionalValues(int handle, const double* values, int count) {
  return frame::SetAdditionalValues(kTraits, kH, handle, values, count);
}
FRT_API int FRT_iSetAdditionalValues(int handle, const double* values, int count) {
  return frame::SetAdditionalValues(kTraits, kI, handle, values, count);
}
FRT_API int FRT_hGetProfTyp(int handle) { return frame::GetProfTyp(kTraits, kH, handle); }
FRT_API int FRT_iGetProfTyp(int handle) { return frame::GetProfTyp(kTraits, kI, handle); }
FRT_API int FRT_hGetProfTypFei(int handle) { return frame::GetProfTypFei(kTraits, kH, handle); }
FRT_API int FRT_iGetProfTypFei(int handle) { return frame::GetProfTypFei(kTraits, kI, handle); }
// Both curves are plain characters, so the order Y before Z is the only thing that tells them
// apart on the way to the member.
FRT_API int FRT_hSetBLines(int handle, char curveY, char curveZ) {
  return frame::SetBLines(kTraits, kH, handle, curveY, curveZ);
}
FRT_API int FRT_iSetBLines(int handle, char curveY, char curveZ) {
  return frame::SetBLines(kTraits, kI, handle, curveY, curveZ);
}
FRT_API int FRT_hSetLTBLines(int handle, char curve) {
  return frame::SetLTBLines(kTraits, kH, handle, curve);
}
FRT_API int FRT_iSetLTBLines(int handle, char curve) {
  return frame::SetLTBLines(kTraits, kI, handle, curve);
}
// The frame template deduces the record type from the result pointer, so the header included above
// decides which layout is filled. The handle is looked up before that pointer is checked: with an
// unknown handle and a null result the answer is 0 and no error is recorded.
FRT_API int FRT_hCalcElastic(int handle, double fy, FRT_InternalForces* forces,
                             int allowPlasticReserve, FRT_ResElastic* result) {
  return frame::CalcElastic(kTraits, kH, handle, fy, forces, allowPlasticReserve, result);
}
FRT_API int FRT_iCalcElastic(int handle, double fy, FRT_InternalForces* forces,
                             int allowPlasticReserve, FRT_ResElastic* result) {
  return frame::CalcElastic(kTraits, kI, handle, fy, forces, allowPlasticReserve, result);
}
// The unnamed double between sigmaEnd and ct is dropped before forwarding, so its value has no
// effect. It still holds its place in the exported signature: removing it would shift the
// arguments of callers already built against it.
FRT_API int FRT_hCalcCt(int handle, int element, double N, double fyd, const double* sigmaStart,
                        const double* sigmaEnd, double /*unused*/, double* ct, double* limit1,
                        double* limit2, double* limit3, double* limit3b, double* shearLimit) {
  return frame::CalcCt(kTraits, kH, handle, element, N, fyd, sigmaStart, sigmaEnd, ct, limit1,
                       limit2, limit3, limit3b, shearLimit);
}
FRT_API int FRT_iCalcCt(int handle, int element, double N, double fyd, const double* sigmaStart,
                        const double* sigmaEnd, double /*unused*/, double* ct, double* limit1,
                        double* limit2, double* limit3, double* limit3b, double* shearLimit) {
  return frame::CalcCt(kTraits, kI, handle, element, N, fyd, sigmaStart, sigmaEnd, ct, limit1,
                       limit2, limit3, limit3b, shearLimit);
}
FRT_API int FRT_hCalcPlastic(int handle, double fy, FRT_InternalForces* forces, double* utilisation) {
  return frame::CalcPlastic(kTraits, kH, handle, fy, forces, utilisation);
}
FRT_API int FRT_iCalcPlastic(int handle, double fy, FRT_InternalForces* forces, double* utilisation) {
  return frame::CalcPlastic(kTraits, kI, handle, fy, forces, utilisation);
}
FRT_API int FRT_hGetPlasticValues(int handle, double fy, double* values) {
  return frame::GetPlasticValues(kTraits, kH, handle, fy, values);
}
FRT_API int FRT_iGetPlasticValues(int handle, double fy, double* values) {
  return frame::GetPlasticValues(kTraits, kI, handle, fy, values);
}
// A failed call also comes back as 0, so 0 alone does not tell a negative answer from an unknown
// handle.
FRT_API int FRT_hIsDickwandig(int handle) { return frame::IsDickwandig(kTraits, kH, handle); }
FRT_API int FRT_iIsDickwandig(int handle) { return frame::IsDickwandig(kTraits, kI, handle); }
FRT_API int FRT_hGetElementValues(int handle, int element, FRT_ElementLagerung* out) {
  return frame::GetElementValues(kTraits, kH, handle, element, out);
}
// Unlike the elastic and plastic checks, this one hands the forces on as a non-const pointer, so
// the signature does not promise a caller that the record is unchanged afterwards.
FRT_API int FRT_hCalcBuckling(int handle, double fy, FRT_InternalForces* forces, double sky,
                              double skz, double beta_My, double beta_Mz, FRT_ResBuckling* res) {
  return frame::CalcBuckling(kTraits, kH, handle, fy, forces, sky, skz, beta_My, beta_Mz, res);
}
FRT_API int FRT_iCalcBuckling(int handle, double fy, FRT_InternalForces* forces, double sky,
                              double skz, double beta_My, double beta_Mz, FRT_ResBuckling* res) {
  return frame::CalcBuckling(kTraits, kI, handle, fy, forces, sky, skz, beta_My, beta_Mz, res);
}
FRT_API int FRT_hCalcLTBuckling(int handle, double fy, FRT_InternalForces* forces, double sky,
                                double skz, double beta_My, double beta_Mz, double beta_lt,
                                double beta0, double betaZ, double ksi, double zp, double teta,
                                double n, double Mkiy, FRT_ResLTBuckling* res) {
  // The braces fill C1Ferrant::LTInputs by position with twelve doubles, sky first and Mkiy last.
  // Reordering the struct's fields without changing both this list and the one in the i variant
  // would compile and give wrong inputs. The temporary lives until the call returns.
  return frame::CalcLTBuckling(
      kTraits, kH, handle, fy, forces,
      {sky, skz, beta_My, beta_Mz, beta_lt, beta0, betaZ, ksi, zp, teta, n, Mkiy}, res);
}
FRT_API int FRT_iCalcLTBuckling(int handle, double fy, FRT_InternalForces* forces, double sky,
                                double skz, double beta_My, double beta_Mz, double beta_lt,
                                double beta0, double betaZ, double ksi, double zp, double teta,
                                double n, double Mkiy, FRT_ResLTBuckling* res) {
  return frame::CalcLTBuckling(
      kTraits, kI, handle, fy, forces,
      {sky, skz, beta_My, beta_Mz, beta_lt, beta0, betaZ, ksi, zp, teta, n, Mkiy}, res);
}
FRT_API int FRT_hCalcPlateBuckling(int handle, double fy, const FRT_InternalForces* forces,
                                   double sky, double skz, double a, double kSigma, double kTau,
                                   FRT_ResPlateBuckling* res) {
  // A fault without an error number is recorded under the member's method name, Calc_PB, so the
  // last-error text does not show the name of this export.
  return frame::CalcPlateBuckling(kTraits, kH, handle, fy, forces, sky, skz, a, kSigma, kTau, res);
}
FRT_API int FRT_iCalcPlateBuckling(int handle, double fy, const FRT_InternalForces* forces,
                                   double sky, double skz, double a, double kSigma, double kTau,
                                   FRT_ResPlateBuckling* res) {
  return frame::CalcPlateBuckling(kTraits, kI, handle, fy, forces, sky, skz, a, kSigma, kTau, res);
}
FRT_API int FRT_hCalcDrehbettung(int handle, double E, double I, double a, int nSpans, double cA,
                                 double cP, double* c) {
  return frame::CalcDrehbettung(kTraits, kH, handle, E, I, a, nSpans, cA, cP, c);
}
FRT_API int FRT_iCalcDrehbettung(int handle, double E, double I, double a, int nSpans, double cA,
                                 double cP, double* c) {
  return frame::CalcDrehbettung(kTraits, kI, handle, E, I, a, nSpans, cA, cP, c);
}
FRT_API int FRT_hCalcKranLocal(int handle, FRT_KranData* kranData, FRT_ResKranLocal* result,
                               bool bKeep) {
  // Without crane data, error 15 is recorded but the return value is still the member's, so the
  // last error is what explains such a call.
  return frame::CalcKranLocal(kTraits, kH, handle, kranData, result, bKeep);
}
FRT_API int FRT_iCalcKranLocal(int handle, FRT_KranData* kranData, FRT_ResKranLocal* result,
                               bool bKeep) {
  return frame::CalcKranLocal(kTraits, kI, handle, kranData, result, bKeep);
}
// Two results have to be read: the return value says whether the call completed, and *computed
// holds the member's answer. A return of 1 with *computed at 0 is thus a completed call whose
// answer was 0, while a return of 0 leaves *computed unwritten.
FRT_API int FRT_hCalc_bEff(int handle, int element, int mode, int location, double L,
                           double* width, double* factor, int* computed) {
  return frame::CalcBEff(kTraits, kH, handle, element, mode, location, L, width, factor, computed);
}
FRT_API int FRT_iCalc_bEff(int handle, int element, int mode, int location, double L,
                           double* width, double* factor, int* computed) {
  return frame::CalcBEff(kTraits, kI, handle, element, mode, location, L, width, factor, computed);
}
// A return of 1 means that all three pointers passed their check and the member's call completed.
FRT_API int FRT_hCalcRyRzRw(int handle, double* ry, double* rz, double* rw) {
  return frame::CalcRyRzRw(kTraits, kH, handle, ry, rz, rw);
}
// Works without any member, so it can be called before a handle exists; the traits are needed only
// for the error number of an unexpected fault.
FRT_API int FRT_GenerateKranLoad(const FRT_KranLoadInput* input, double* loads) {
  return frame::GenerateKranLoad(kTraits, input, loads);
}
FRT_API int FRT_hCalc_PlateBuckling_RedStress(int handle, double fy,
                                              const FRT_InternalForces* forces, double a,
                                              bool bPlasticFlange, bool bHotRolled,
                                              FRT_KranData* kranData, FRT_ResKranLocal* kranLocal,
                                              FRT_ResKranBuckling* result) {
  // The kranLocal record has the type that FRT_hCalcKranLocal fills, so a caller that wants to
  // pass local crane results runs that check first. Both crane pointers become pointers to const
  // in the frame.
  return frame::CalcPlateBucklingRedStress(kTraits, kH, handle, fy, forces, a, bPlasticFlange,
                                           bHotRolled, kranData, kranLocal, result);
}
FRT_API int FRT_iCalc_PlateBuckling_RedStress(int handle, double fy,
                                              const FRT_InternalForces* forces, double a,
                                              bool bPlasticFlange, bool bHotRolled,
                                              FRT_KranData* kranData, FRT_ResKranLocal* kranLocal,
                                              FRT_ResKranBuckling* result) {
  return frame::CalcPlateBucklingRedStress(kTraits, kI, handle, fy, forces, a, bPlasticFlange,
                                           bHotRolled, kranData, kranLocal, result);
}

FRT_API int FRT_hCalcKranFat(int handle, double sigMax, double sigMin, double tauMax, double tauMin,
                             double gammaMf, int iLocation, int iClass, int detailCat, int iMode,
                             double kNum, double kDen, FRT_KranData* kranData,
                             FRT_ResKranLocal* kranLocal, FRT_ResKranFat* out) {
  // The list follows the field order of KranFatInput: five doubles, four ints, two doubles, two
  // pointers. A double moved into an int position is refused by the compiler as narrowing, but two
  // swapped ints, such as iClass and detailCat, would go unnoticed.
  return frame::CalcKranFat(kTraits, kH, handle,
                            {sigMax, sigMin, tauMax, tauMin, gammaMf, iLocation, iClass, detailCat,
                             iMode, kNum, kDen, kranData, kranLocal},
                            out);
}
FRT_API int FRT_iCalcKranFat(int handle, double sigMax, double sigMin, double tauMax, double tauMin,
                             double gammaMf, int iLocation, int iClass, int detailCat, int iMode,
                             double kNum, double kDen, FRT_KranData* kranData,
                             FRT_ResKranLocal* kranLocal, FRT_ResKranFat* out) {
  return frame::CalcKranFat(kTraits, kI, handle,
                            {sigMax, sigMin, tauMax, tauMin, gammaMf, iLocation, iClass, detailCat,
                             iMode, kNum, kDen, kranData, kranLocal},
                            out);
}
FRT_API int FRT_hCalcKranFatInteraktion(int handle, double a, double b, double c, double d,
                                        double* out) {
  // The return value is the member's own, passed through unchanged, whereas FRT_hCalc_bEff
  // replaces it with 1.
  return frame::CalcKranFatInteraktion(kTraits, kH, handle, a, b, c, d, out);
}
FRT_API int FRT_iCalcKranFatInteraktion(int handle, double a, double b, double c, double d,
                                        double* out) {
  return frame::CalcKranFatInteraktion(kTraits, kI, handle, a, b, c, d, out);
}

// Record functions: a null record is ignored.
FRT_API void FRT_ResElasticElementClear(FRT_ResElasticElement* r) {
  // The record functions use no handle and no Guard; they return nothing, so a caller gets no sign
  // that a null record was skipped.
  if (r) records::Clear(*r);
}
FRT_API void FRT_ResElasticElementCopy(FRT_ResElasticElement* dest, const FRT_ResElasticElement* src) {
  // Both pointers must be set. With a null source the destination keeps its old contents and is
  // not cleared.
  if (dest && src) records::Copy(*dest, *src);
}
FRT_API void FRT_ResElasticClear(FRT_ResElastic* r) {
  // The elastic record nests FRT_ResElasticElement entries, so it has its own clear and copy
  // functions beside those for a single element.
  if (r) records::ClearElastic(*r);
}
FRT_API void FRT_ResElasticCopy(FRT_ResElastic* dest, const FRT_ResElastic* src) {
  if (dest && src) records::CopyElastic(*dest, *src);
}
FRT_API void FRT_ResBucklingClear(FRT_ResBuckling* r) {
  if (r) records::Clear(*r);
}
FRT_API void FRT_ResLTBucklingClear(FRT_ResLTBuckling* r) {
  if (r) records::Clear(*r);
}
FRT_API void FRT_ResPlateBucklingClear(FRT_ResPlateBuckling* r) {
  // Goes through ClearAll, not through the Clear used for the two buckling records above, so the
  // calls are not interchangeable at a glance.
  if (r) records::ClearAll(*r);
}
FRT_API void FRT_ElementLagerungClear(FRT_ElementLagerung* r) {
  if (r) records::Clear(*r);
}

}  // extern "C"
