// The exports of libFerrantG.so, the full build.
#include "FerrantG.h"

#include <memory>

#include "export_frame.h"
#include "frt_record_ops.h"

namespace {

using Ferrant::Family;
namespace frame = Ferrant::frame;
namespace records = Ferrant::records;

// Forwards a host's C calls to the shared frame with the full build's traits, once for each
// family. A Start export creates a member, the exports that take a handle work on it, and the
// CloseAll pair ends a family's members. The functions need no buffers of their own: the frame
// gets the caller's pointers directly, and long argument lists are packed into one braced value.
// The record functions at the end stand apart from members and work on the caller's records alone.
constexpr const Ferrant::FerrantTraits& kTraits = Ferrant::kFerrantGTraits;
constexpr Family kH = Family::kH;
constexpr Family kI = Family::kI;

}  // namespace

extern "C" {

// The narrow build exports the same name with two parameters fewer. C linkage keeps no parameter
// types in the symbol, so a host compiled for the other header would still link and pass wrong
// arguments. Note the changed order too: the constructor takes tracePath before the gammas and the
// angle last.
FRT_API int FRT_hStart(const char* dbPath, const char* folder, const char* name, const char* norm,
                       int n, double gamma0, double gamma1, double gamma2, double angle,
                       const char* tracePath) {
  return frame::Start(kTraits, kH, [&] {
    return std::make_unique<C1Ferrant>(kTraits, dbPath, folder, name, norm, n, tracePath, gamma0,
                                       gamma1, gamma2, angle);
  });
}

// Goes through FRT_hStart with empty database strings, so both exports share one start sequence.
FRT_API int FRT_hStartOnTheFly(const char* norm, int n, double gamma0, double gamma1, double gamma2,
                               double angle, const char* tracePath) {
  return FRT_hStart("", "", "", norm, n, gamma0, gamma1, gamma2, angle, tracePath);
}

// Starts a member from a shape code and seven numbers; p1 becomes index 0 of the array and p7
// index 6. This constructor takes the angle before tracePath, the reverse of the one in
// FRT_hStart.
FRT_API int FRT_hStartGenerateProfile(const char* norm, int n, double gamma0, double gamma1,
                                      double gamma2, int shape, double p1, double p2, double p3,
                                      double p4, double p5, double p6, double p7, double angle,
                                      const char* tracePath) {
  // The callable captures the parameters by reference, so it has to run before Start returns.
  return frame::Start(kTraits, kH, [&] {
    return std::make_unique<C1Ferrant>(kTraits, norm, n, gamma0, gamma1, gamma2, shape,
                                       std::array<double, 7>{p1, p2, p3, p4, p5, p6, p7}, angle,
                                       tracePath);
  });
}

// The profile number in second place selects the constructor; tracePath again comes before the
// gammas, and false is fixed as in the narrow build.
FRT_API int FRT_iStart(int profile, const char* norm, int n, double gamma0, double gamma1,
                       double gamma2, double angle, const char* tracePath) {
  return frame::Start(kTraits, kI, [&] {
    return std::make_unique<C1Ferrant>(kTraits, profile, norm, n, tracePath, false, gamma0, gamma1,
                                       gamma2, angle);
  });
}

// Closes one family only, so a host that started both kinds of member has to call both exports.
FRT_API int FRT_hCloseAll(void) { return frame::CloseAll(kTraits, kH); }
FRT_API int FRT_iCloseAll(void) { return frame::CloseAll(kTraits, kI); }

// The frame writes into the caller's array directly. The narrow build gives the same call a buffer
// of 23 doubles, so provide as many here.
FRT_API int FRT_hGetTqsValues(int handle, double* values) {
  return frame::GetTqsValues(kTraits, kH, handle, values);
}
FRT_API int FRT_iGetTqsValues(int handle, double* values) {
  return frame::GetTqsValues(kTraits, kI, handle, values);
}
FRT_API int FRT_hGetDimensions(int handle, double* dims) {
  return frame::GetDimensions(kTraits, kH, handle, dims, 0);
}
FRT_API int FRT_iGetDimensions(int handle, double* dims) {
  return frame::GetDimensions(kTraits, kI, handle, dims, 4);
}

FRT_API int FRT_iCalcRyRzRw(int handle, double* ry, double* rz, double* rw) {
  return frame::CalcRyRzRw(kTraits, kI, handle, ry, rz, rw);
}
// The last four arguments are all doubles, so an exchanged pair would compile; keep the order of
// the frame call.
FRT_API int FRT_hCalc_PlateBucklingAddStiffener(int handle, int plate, double pos, double area,
                                                double inertia, double ecc) {
  return frame::AddStiffener(kTraits, kH, handle, plate, pos, area, inertia, ecc);
}
FRT_API int FRT_iCalc_PlateBucklingAddStiffener(int handle, int plate, double pos, double area,
                                                double inertia, double ecc) {
  return frame::AddStiffener(kTraits, kI, handle, plate, pos, area, inertia, ecc);
}

// intptr_t carries a pointer-sized value whole, where an int would cut it on a 64-bit host. The
// value is passed on without being interpreted.
FRT_API int FRT_hSetColdFormedData(int handle, intptr_t data) {
  return frame::SetColdFormedData(kTraits, kH, handle, data);
}
FRT_API int FRT_iSetColdFormedData(int handle, intptr_t data) {
  return frame::SetColdFormedData(kTraits, kI, handle, data);
}
// The six single outputs are regrouped for the frame: in the signature res stands between
// utilPlastic and eNy, in the braces they are neighbours. The order in the braces decides which
// pointer receives which value. tracePath belongs to this call and is separate from the one given
// at Start.
FRT_API int FRT_hMake_EffCrossection(int handle, double fy, FRT_InternalForces* forces, double a,
                                     bool bPlastic, double* utilPlastic, FRT_ResElastic* res,
                                     double* eNy, double* eNz, double* Aeff, double* Iyeff,
                                     double* Izeff, const char* tracePath, bool bForceClass4,
                                     bool bRebuild) {
  return frame::MakeEffCrossection(kTraits, kH, handle, fy, forces, a, bPlastic, res,
                                   {utilPlastic, eNy, eNz, Aeff, Iyeff, Izeff}, tracePath,
                                   bForceClass4, bRebuild);
}
FRT_API int FRT_iMake_EffCrossection(int handle, double fy, FRT_InternalForces* forces, double a,
                                     bool bPlastic, double* utilPlastic, FRT_ResElastic* res,
                                     double* eNy, double* eNz, double* Aeff, double* Iyeff,
                                     double* Izeff, const char* tracePath, bool bForceClass4,
                                     bool bRebuild) {
  return frame::MakeEffCrossection(kTraits, kI, handle, fy, forces, a, bPlastic, res,
                                   {utilPlastic, eNy, eNz, Aeff, Iyeff, Izeff}, tracePath,
                                   bForceClass4, bRebuild);
}

// Here the host chooses bForceClass4, which the narrow build fixes at false.
FRT_API int FRT_hCalc_PlateBuckling_EffCrossection(int handle, double fy,
                                                  const FRT_InternalForces* forces, double a,
                                                  bool bPlastic, FRT_KranData* kranData,
                                                  FRT_ResKranLocal* kranLocal,
                                                  FRT_ResKranBuckling* result, bool bForceClass4) {
  return frame::CalcPlateBucklingEffCrossection(kTraits, kH, handle, fy, forces, a, bPlastic,
                                                kranData, kranLocal, result, bForceClass4);
}
FRT_API int FRT_iCalc_PlateBuckling_EffCrossection(int handle, double fy,
                                                  const FRT_InternalForces* forces, double a,
                                                  bool bPlastic, FRT_KranData* kranData,
                                                  FRT_ResKranLocal* kranLocal,
                                                  FRT_ResKranBuckling* result, bool bForceClass4) {
  return frame::CalcPlateBucklingEffCrossection(kTraits, kI, handle, fy, forces, a, bPlastic,
                                                kranData, kranLocal, result, bForceClass4);
}
// The unnamed double after detailCat is ignored, but it holds the place that keeps kNum and kDen
// where hosts pass them.
FRT_API int FRT_hCalcFat(int handle, double sxMax, double sxMin, double syMax, double syMin,
                         double szMax, double szMin, double dTau, double dTauWheel, double fSigma,
                         double fTau, double fSigmaLoc, double fTauLoc, double gammaMf,
                         int detailCat, double /*unused*/, bool bReduceCompression, int iMode,
                         double kNum, double kDen, FRT_ResKranFat* out) {
  // Eighteen values are packed by position, the maximum before the minimum for each direction. Two
  // exchanged doubles would compile and give a wrong result.
  return frame::CalcFat(kTraits, kH, handle,
                        {sxMax, sxMin, syMax, syMin, szMax, szMin, dTau, dTauWheel, fSigma, fTau,
                         fSigmaLoc, fTauLoc, gammaMf, detailCat, bReduceCompression, iMode, kNum,
                         kDen},
                        out);
}
FRT_API int FRT_iCalcFat(int handle, double sxMax, double sxMin, double syMax, double syMin,
                         double szMax, double szMin, double dTau, double dTauWheel, double fSigma,
                         double fTau, double fSigmaLoc, double fTauLoc, double gammaMf,
                         int detailCat, double /*unused*/, bool bReduceCompression, int iMode,
                         double kNum, double kDen, FRT_ResKranFat* out) {
  return frame::CalcFat(kTraits, kI, handle,
                        {sxMax, sxMin, syMax, syMin, szMax, szMin, dTau, dTauWheel, fSigma, fTau,
                         fSigmaLoc, fTauLoc, gammaMf, detailCat, bReduceCompression, iMode, kNum,
                         kDen},
                        out);
}
// The class is the only input besides the handle; both lambda values come back through the
// caller's pointers.
FRT_API int FRT_hCalc_KranFatLambda(int handle, int iClass, double* lambdaSigma, double* lambdaTau) {
  return frame::CalcKranFatLambda(kTraits, kH, handle, iClass, lambdaSigma, lambdaTau);
}
FRT_API int FRT_iCalc_KranFatLambda(int handle, int iClass, double* lambdaSigma, double* lambdaTau) {
  return frame::CalcKranFatLambda(kTraits, kI, handle, iClass, lambdaSigma, lambdaTau);
}

// Record functions: a null record is ignored.
FRT_API void FRT_ResKranLocalClear(FRT_ResKranLocal* r) {
  if (r) records::Clear(*r);
}
FRT_API void FRT_ResKranLocalCopy(FRT_ResKranLocal* dest, const FRT_ResKranLocal* src) {
  // Both pointers are needed: with either one null, dest keeps its contents, and the caller gets
  // no sign of it because nothing is returned.
  if (dest && src) records::CopyAll(*dest, *src);
}
FRT_API void FRT_ResKranBucklingClear(FRT_ResKranBuckling* r) {
  // This record type is cleared with ClearAll, while the other two use Clear; keep the difference
  // when adding a record.
  if (r) records::ClearAll(*r);
}
FRT_API void FRT_ResKranBucklingCopy(FRT_ResKranBuckling* dest, const FRT_ResKranBuckling* src) {
  if (dest && src) records::CopyAll(*dest, *src);
}
FRT_API void FRT_ResKranFatClear(FRT_ResKranFat* r) {
  if (r) records::Clear(*r);
}
FRT_API void FRT_ResKranFatCopy(FRT_ResKranFat* dest, const FRT_ResKranFat* src) {
  if (dest && src) records::CopyAll(*dest, *src);
}

}  // extern "C"

// Assignment copies nothing: after a = b, a still has its own state. Code must not use it to
// duplicate an object.
CFerrant& CFerrant::operator=(const CFerrant&) { return *this; }
