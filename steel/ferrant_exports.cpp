// The exports of libFerrant.so, the narrow build: the shared frame with the
// narrow traits, the older Start signatures and the flat-result exports.
#include "Ferrant.h"

#include <memory>

#include "export_frame.h"
#include "export_frame_x.h"
#include "frt_record_ops.h"
#include "message_box.h"

namespace {

using Ferrant::Family;
namespace frame = Ferrant::frame;
namespace records = Ferrant::records;

// Gives a host one set of C functions for each of two families and forwards them to the shared
// frame with this build's traits. A Start export builds a member, and the later calls name it by
// family and handle. Where the older interface wants single numbers or a shorter array, a helper
// has the frame fill a local record or buffer and copies it out only after a nonzero result. The
// exports with many plate outputs bundle the caller's pointers instead and leave the writing to
// the frame.
constexpr const Ferrant::FerrantTraits& kTraits = Ferrant::kFerrantTraits;
constexpr Family kH = Family::kH;
constexpr Family kI = Family::kI;
// A member of this build is never turned and traces nowhere.
constexpr double kNoAngle = 0.0;
constexpr const char* kNoTrace = "";

// The four corner radii follow the eleven dimensions.
constexpr int kCornerRadii = 4;
// The section values up to the extreme-fibre distances.
constexpr int kTqsValues = 21;

// Collects the eleven dimensions and the four radii in a local array and hands them over in one
// copy, so a 0 from the inner call leaves the caller's array as it was. The caller's array must
// hold 11 + 4 = 15 doubles.
int GetDimensions(Family family, int handle, double* dims) {
  return frame::OnMember(kTraits, family, handle, "GetDimensions", [&](C1Ferrant& m) {
    Ferrant::CheckPointer(dims, "GetDimensions");
    // Zeroed so that a slot the calls below do not fill reaches the caller as 0 and not as stack
    // contents.
    double all[11 + kCornerRadii] = {};
    // The inner call looks the member up by handle again instead of using m, and its last argument
    // is 0 for both families here.
    if (frame::GetDimensions(kTraits, family, handle, all, 0) == 0) return 0;
    // The radii land at indexes 11 to 14, so ShapeRadii may hold at most four values; a fifth
    // would be written past the end of the local array.
    std::copy(m.ShapeRadii().begin(), m.ShapeRadii().end(), all + 11);
    std::copy(std::begin(all), std::end(all), dims);
    return 1;
  });
}

// The frame gets a buffer of 23 values, but hosts of this interface provide room for 21, so the
// last two (indexes 21 and 22) are dropped. Passing the caller's array straight on could write
// past its end.
int GetTqsValues(Family family, int handle, double* values) {
  // A null array is passed on rather than answered here, so the frame alone decides the result for
  // it.
  if (!values) return frame::GetTqsValues(kTraits, family, handle, nullptr);
  // Left uninitialised, which holds only because the copy below is skipped when the frame returns
  // 0.
  double all[23];
  const int result = frame::GetTqsValues(kTraits, family, handle, all);
  if (result) std::copy(all, all + kTqsValues, values);
  return result;
}

// Bundles the pointers by position without reading or writing through them. The 36 block pointers
// are four groups of three plates with three values each, so ctB2 has index 1 * 9 + 1 * 3 + 0 =
// 12.
frame::ElasticX ElasticOutputs(double* sigma, double* tau, double* sigmaV, double* utl,
                               int* crossClass, std::array<double*, 36> blocks) {
  return {sigma, tau, sigmaV, utl, crossClass, blocks};
}

// Checks the outputs, calculates into a local record, then spreads the record over the thirteen
// pointers. The caller's variables change only when the calculation returns nonzero, and then all
// thirteen are written.
int CalcBucklingX(Family family, int handle, double fy, FRT_InternalForces* forces, double sky,
                  double skz, double beta_My, double beta_Mz, double* dn_y, double* dn_z,
                  double* kappa_y, double* kappa_z, int* curve_y, int* curve_z, double* lambda_y,
                  double* lambda_z, double* lambdaBar_y, double* lambdaBar_z, double* utl_y,
                  double* utl_z, double* utl) {
  // The check needs a guard of its own because the pointers are written below, outside any frame
  // call. The body can only return 1, so a 0 here means that the check did not pass, and nothing
  // is calculated.
  const bool complete = frame::Guard(kTraits, "CalcBucklingX", [&] {
    // This list must name each pointer that is written at the end of the function; add a new
    // output in both places.
    frame::RequireOutputs("CalcBucklingX", dn_y, dn_z, kappa_y, kappa_z, curve_y, curve_z,
                          lambda_y, lambda_z, lambdaBar_y, lambdaBar_z, utl_y, utl_z, utl);
    return 1;
  });
  if (!complete) return 0;
  FRT_ResBuckling r;
  // Cleared first, so a field the calculation leaves alone is copied out with its cleared value.
  records::Clear(r);
  const int result =
      frame::CalcBuckling(kTraits, family, handle, fy, forces, sky, skz, beta_My, beta_Mz, &r);
  // The two curve codes below go through signed char, which keeps a negative code negative even
  // where plain char is unsigned: a byte of 255 arrives in the caller's int as -1.
  if (result == 0) return 0;
  *dn_y = r.dn_y, *dn_z = r.dn_z, *kappa_y = r.kappa_y, *kappa_z = r.kappa_z;
  *curve_y = static_cast<signed char>(r.Knicklinie_y);
  *curve_z = static_cast<signed char>(r.Knicklinie_z);
  *lambda_y = r.lambda_y, *lambda_z = r.lambda_z;
  *lambdaBar_y = r.lambdaBar_y, *lambdaBar_z = r.lambdaBar_z;
  *utl_y = r.utl_y, *utl_z = r.utl_z, *utl = r.utl;
  return result;
}

// Works in the same order as CalcBucklingX: check the outputs, calculate into a cleared record,
// copy out on success. There is a single curve code and a single utilisation here, not one for
// each axis.
int CalcLTBucklingX(Family family, int handle, double fy, FRT_InternalForces* forces,
                    const C1Ferrant::LTInputs& in, int* curve, double* kappa_N, double* kappa_M,
                    double* lambda_K, double* lambda_M, double* utl) {
  const bool complete = frame::Guard(kTraits, "CalcLTBucklingX", [&] {
    // Six outputs are checked and the same six are written below; the two lists have to stay in
    // step.
    frame::RequireOutputs("CalcLTBucklingX", curve, kappa_N, kappa_M, lambda_K, lambda_M, utl);
    return 1;
  });
  if (!complete) return 0;
  FRT_ResLTBuckling r;
  records::Clear(r);
  const int result = frame::CalcLTBuckling(kTraits, family, handle, fy, forces, in, &r);
  // Leaving before the copies keeps the caller's earlier values intact when the calculation
  // returns 0.
  if (result == 0) return 0;
  *curve = static_cast<signed char>(r.Knicklinie);
  *kappa_N = r.kappa_N, *kappa_M = r.kappa_M, *lambda_K = r.lambda_K, *lambda_M = r.lambda_M;
  *utl = r.utl;
  return result;
}

// Calls the member's own method through OnMember, as no frame function stands in between. The
// caller's result pointer goes to the member directly, so there is no local copy that would hold
// back a partial result.
int CalcKranSchieneSchweissnaht(Family family, int handle, double a, double Hy, double qx,
                                double Vz, const FRT_KranData* kranData, double* result) {
  return frame::OnMember(kTraits, family, handle, "Calc_KranSchieneSchweissnaht",
                         [&](C1Ferrant& m) {
                           return m.Calc_KranSchieneSchweissnaht(a, Hy, qx, Vz, kranData, result);
                         });
}

}  // namespace

extern "C" {

// The member is built inside the callable, so construction runs under the frame and not in the
// export itself, and the unique_ptr hands over ownership. The callable refers to the parameters of
// this function and must not be kept after Start returns.
FRT_API int FRT_hStart(const char* dbPath, const char* folder, const char* name, const char* norm,
                       int n, double gamma0, double gamma1, double gamma2) {
  return frame::Start(kTraits, kH, [&] {
    return std::make_unique<C1Ferrant>(kTraits, dbPath, folder, name, norm, n, kNoTrace, gamma0,
                                       gamma1, gamma2, kNoAngle);
  });
}

// Shares FRT_hStart with empty database strings, so a change to the start sequence there applies
// here too.
FRT_API int FRT_hStartOnTheFly(const char* norm, int n, double gamma0, double gamma1, double gamma2) {
  return FRT_hStart("", "", "", norm, n, gamma0, gamma1, gamma2);
}

// The int after the traits selects the constructor that takes a profile number; the H family
// passes strings there and gets another one. The literal false is the same in both builds.
FRT_API int FRT_iStart(int profile, const char* norm, int n, double gamma0, double gamma1,
                       double gamma2) {
  return frame::Start(kTraits, kI, [&] {
    return std::make_unique<C1Ferrant>(kTraits, profile, norm, n, kNoTrace, false, gamma0, gamma1,
                                       gamma2, kNoAngle);
  });
}

FRT_API int FRT_hGetTqsValues(int handle, double* values) { return GetTqsValues(kH, handle, values); }
FRT_API int FRT_iGetTqsValues(int handle, double* values) { return GetTqsValues(kI, handle, values); }
// The caller's array needs 15 doubles in this build, as the radii follow the dimensions for both
// families.
FRT_API int FRT_hGetDimensions(int handle, double* dims) { return GetDimensions(kH, handle, dims); }
FRT_API int FRT_iGetDimensions(int handle, double* dims) { return GetDimensions(kI, handle, dims); }
// The caller's record goes straight to the frame, without the local copy that the flat exports
// use.
FRT_API int FRT_iGetElementValues(int handle, int element, FRT_ElementLagerung* out) {
  return frame::GetElementValues(kTraits, kI, handle, element, out);
}

// The outputs are long runs of double pointers, so two exchanged names would still compile and
// swap results without notice. Keep the order equal to that of CalcBucklingX.
FRT_API int FRT_hCalcBucklingX(int handle, double fy, FRT_InternalForces* forces, double sky,
                               double skz, double beta_My, double beta_Mz, double* dn_y,
                               double* dn_z, double* kappa_y, double* kappa_z, int* curve_y,
                               int* curve_z, double* lambda_y, double* lambda_z,
                               double* lambdaBar_y, double* lambdaBar_z, double* utl_y,
                               double* utl_z, double* utl) {
  return CalcBucklingX(kH, handle, fy, forces, sky, skz, beta_My, beta_Mz, dn_y, dn_z, kappa_y,
                       kappa_z, curve_y, curve_z, lambda_y, lambda_z, lambdaBar_y, lambdaBar_z,
                       utl_y, utl_z, utl);
}
FRT_API int FRT_iCalcBucklingX(int handle, double fy, FRT_InternalForces* forces, double sky,
                               double skz, double beta_My, double beta_Mz, double* dn_y,
                               double* dn_z, double* kappa_y, double* kappa_z, int* curve_y,
                               int* curve_z, double* lambda_y, double* lambda_z,
                               double* lambdaBar_y, double* lambdaBar_z, double* utl_y,
                               double* utl_z, double* utl) {
  return CalcBucklingX(kI, handle, fy, forces, sky, skz, beta_My, beta_Mz, dn_y, dn_z, kappa_y,
                       kappa_z, curve_y, curve_z, lambda_y, lambda_z, lambdaBar_y, lambdaBar_z,
                       utl_y, utl_z, utl);
}
// The braces fill LTInputs by position with twelve doubles, from sky to Mkiy. The temporary lives
// until the call returns, which is enough for the helper's reference to it.
FRT_API int FRT_hCalcLTBucklingX(int handle, double fy, FRT_InternalForces* forces, double sky,
                                 double skz, double beta_My, double beta_Mz, double beta_lt,
                                 double beta0, double betaZ, double ksi, double zp, double teta,
                                 double n, double Mkiy, int* curve, double* kappa_N,
                                 double* kappa_M, double* lambda_K, double* lambda_M, double* utl) {
  return CalcLTBucklingX(kH, handle, fy, forces,
                         {sky, skz, beta_My, beta_Mz, beta_lt, beta0, betaZ, ksi, zp, teta, n, Mkiy},
                         curve, kappa_N, kappa_M, lambda_K, lambda_M, utl);
}
FRT_API int FRT_iCalcLTBucklingX(int handle, double fy, FRT_InternalForces* forces, double sky,
                                 double skz, double beta_My, double beta_Mz, double beta_lt,
                                 double beta0, double betaZ, double ksi, double zp, double teta,
                                 double n, double Mkiy, int* curve, double* kappa_N,
                                 double* kappa_M, double* lambda_K, double* lambda_M, double* utl) {
  return CalcLTBucklingX(kI, handle, fy, forces,
                         {sky, skz, beta_My, beta_Mz, beta_lt, beta0, betaZ, ksi, zp, teta, n, Mkiy},
                         curve, kappa_N, kappa_M, lambda_K, lambda_M, utl);
}

// Shared by both families so that their signatures cannot drift apart. It stands for 4 * 3 * 3 =
// 36 pointers, and FRT_ELASTIC_X_BLOCKS has to list the same names.
#define FRT_ELASTIC_X_PARAMETERS                                                                  \
  double *ctA1, double *limA1, double *sigA1, double *ctB1, double *limB1, double *sigB1,         \
      double *ctC1, double *limC1, double *sigC1, double *ctA2, double *limA2, double *sigA2,     \
      double *ctB2, double *limB2, double *sigB2, double *ctC2, double *limC2, double *sigC2,     \
      double *ctA3, double *limA3, double *sigA3, double *ctB3, double *limB3, double *sigB3,     \
      double *ctC3, double *limC3, double *sigC3, double *ctA4, double *limA4, double *sigA4,     \
      double *ctB4, double *limB4, double *sigB4, double *ctC4, double *limC4, double *sigC4
// The order sets each pointer's index in the block array. It expands to bare parameter names, so
// it works only inside a function declared with FRT_ELASTIC_X_PARAMETERS.
#define FRT_ELASTIC_X_BLOCKS                                                                      \
  {ctA1, limA1, sigA1, ctB1, limB1, sigB1, ctC1, limC1, sigC1, ctA2, limA2, sigA2,                \
   ctB2, limB2, sigB2, ctC2, limC2, sigC2, ctA3, limA3, sigA3, ctB3, limB3, sigB3,                \
   ctC3, limC3, sigC3, ctA4, limA4, sigA4, ctB4, limB4, sigB4, ctC4, limC4, sigC4}

// Nothing is written here: five single outputs and 36 block pointers go to the frame in one
// bundle. The template argument names the result record of this build.
FRT_API int FRT_hCalcElasticX(int handle, double fy, FRT_InternalForces* forces,
                              int allowPlasticReserve, double* sigma, double* tau, double* sigmaV,
                              double* utl, int* crossClass, FRT_ELASTIC_X_PARAMETERS) {
  return frame::CalcElasticX<FRT_ResElastic>(
      kTraits, kH, handle, fy, forces, allowPlasticReserve,
      ElasticOutputs(sigma, tau, sigmaV, utl, crossClass, FRT_ELASTIC_X_BLOCKS));
}
FRT_API int FRT_iCalcElasticX(int handle, double fy, FRT_InternalForces* forces,
                              int allowPlasticReserve, double* sigma, double* tau, double* sigmaV,
                              double* utl, int* crossClass, FRT_ELASTIC_X_PARAMETERS) {
  return frame::CalcElasticX<FRT_ResElastic>(
      kTraits, kI, handle, fy, forces, allowPlasticReserve,
      ElasticOutputs(sigma, tau, sigmaV, utl, crossClass, FRT_ELASTIC_X_BLOCKS));
}

// Eighteen pointers, six for each of the plates A, B and C. kSigmaA and its like are outputs,
// while the plain kSigma and kTau of the exports are inputs passed by value.
#define FRT_PLATE_X_PARAMETERS                                                                   \
  double *kappaA, double *kappaKA, double *kappaPKA, double *kSigmaA, double *kTauA,            \
      double *utlA, double *kappaB, double *kappaKB, double *kappaPKB, double *kSigmaB,          \
      double *kTauB, double *utlB, double *kappaC, double *kappaKC, double *kappaPKC,            \
      double *kSigmaC, double *kTauC, double *utlC
// Brings its own braces, because the exports write it directly after the type name to build a
// temporary. kSigmaB, for example, lands in group 1 at position 3.
#define FRT_PLATE_X_GROUPS                                                                       \
  {{{kappaA, kappaKA, kappaPKA, kSigmaA, kTauA, utlA},                                           \
    {kappaB, kappaKB, kappaPKB, kSigmaB, kTauB, utlB},                                           \
    {kappaC, kappaKC, kappaPKC, kSigmaC, kTauC, utlC}}}

FRT_API int FRT_hCalcPlateBucklingX(int handle, double fy, const FRT_InternalForces* forces,
                                    double sky, double skz, double a, double kSigma, double kTau,
                                    FRT_PLATE_X_PARAMETERS) {
  return frame::CalcPlateBucklingX<FRT_ResPlateBuckling>(
      kTraits, kH, handle, fy, forces, sky, skz, a, kSigma, kTau,
      frame::PlateBucklingX FRT_PLATE_X_GROUPS);
}
FRT_API int FRT_iCalcPlateBucklingX(int handle, double fy, const FRT_InternalForces* forces,
                                    double sky, double skz, double a, double kSigma, double kTau,
                                    FRT_PLATE_X_PARAMETERS) {
  return frame::CalcPlateBucklingX<FRT_ResPlateBuckling>(
      kTraits, kI, handle, fy, forces, sky, skz, a, kSigma, kTau,
      frame::PlateBucklingX FRT_PLATE_X_GROUPS);
}

// The notice comes before the frame sees the handle, so it also appears when the calculation then
// fails. The return value is that of the frame call alone.
FRT_API int FRT_iCalcRyRzRw(int handle, double* ry, double* rz, double* rw) {
  // Hosts of the older interface expect this notice on every call.
  platform::ShowMessageBox("FRT_iCalcRy...", "Ferrant");
  return frame::CalcRyRzRw(kTraits, kI, handle, ry, rz, rw);
}
// The three unnamed ints are ignored but must stay, since they fix the places of kranData and
// result in the call. Removing one would make existing hosts pass the wrong arguments.
FRT_API int FRT_hCalcKranSchieneSchweissnaht(int handle, double a, double Hy, double qx, double Vz,
                                             int /*unused*/, int /*unused*/,
                                             const FRT_KranData* kranData, int /*unused*/,
                                             double* result) {
  return CalcKranSchieneSchweissnaht(kH, handle, a, Hy, qx, Vz, kranData, result);
}
FRT_API int FRT_iCalcKranSchieneSchweissnaht(int handle, double a, double Hy, double qx, double Vz,
                                             int /*unused*/, int /*unused*/,
                                             const FRT_KranData* kranData, int /*unused*/,
                                             double* result) {
  return CalcKranSchieneSchweissnaht(kI, handle, a, Hy, qx, Vz, kranData, result);
}

// The older interface has no forced class 4: the section is effective where
// its plates are class 4.
FRT_API int FRT_hCalc_PlateBuckling_EffCrossection(int handle, double fy,
                                                  const FRT_InternalForces* forces, double a,
                                                  bool bPlastic, FRT_KranData* kranData,
                                                  FRT_ResKranLocal* kranLocal,
                                                  FRT_ResKranBuckling* result) {
  // The closing false fills the place where the full build passes the host's bForceClass4.
  return frame::CalcPlateBucklingEffCrossection(kTraits, kH, handle, fy, forces, a, bPlastic,
                                                kranData, kranLocal, result, false);
}
FRT_API int FRT_iCalc_PlateBuckling_EffCrossection(int handle, double fy,
                                                  const FRT_InternalForces* forces, double a,
                                                  bool bPlastic, FRT_KranData* kranData,
                                                  FRT_ResKranLocal* kranLocal,
                                                  FRT_ResKranBuckling* result) {
  // Has to keep the same fixed false as the H export, or the two families would treat class 4
  // differently.
  return frame::CalcPlateBucklingEffCrossection(kTraits, kI, handle, fy, forces, a, bPlastic,
                                                kranData, kranLocal, result, false);
}

}  // extern "C"
