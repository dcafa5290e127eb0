/*
 * Unpacks the fatigue argument structs into the member's long positional calls and returns what
 * the member returns. The lambda factors are the exception: they come from a static function, so
 * the wrapper supplies the 1 itself.
 */
#include "export_frame.h"

namespace Ferrant::frame {

int CalcFat(const FerrantTraits& traits, Family family, int handle, const FatInput& in,
            FRT_ResKranFat* res) noexcept {
  return OnMember(traits, family, handle, "Calc_Fat", [&](C1Ferrant& m) {
    // FatInput has no field for the argument after detailCat, so 0.0 is fixed here. The other
    // values must keep the member's order, since two swapped doubles would compile unnoticed.
    return m.Calc_Fat(in.sxMax, in.sxMin, in.syMax, in.syMin, in.szMax, in.szMin, in.dTau,
                      in.dTauWheel, in.fSigma, in.fTau, in.fSigmaLoc, in.fTauLoc, in.gammaMf,
                      in.detailCat, 0.0, in.bReduceCompression, in.iMode, in.kNum, in.kDen, res);
  });
}

int CalcKranFatLambda(const FerrantTraits& traits, Family family, int handle, int iClass,
                      double* lambdaSigma, double* lambdaTau) noexcept {
  // No member data is used, but the lookup still decides: an unknown handle gives 0 and leaves
  // both outputs unwritten.
  return OnMember(traits, family, handle, "Calc_KranFatLambda", [&](C1Ferrant&) {
    C1Ferrant::Calc_KranFatLambda(iClass, lambdaSigma, lambdaTau);
    return 1;
  });
}

int CalcKranFat(const FerrantTraits& traits, Family family, int handle, const KranFatInput& in,
                FRT_ResKranFat* res) noexcept {
  return OnMember(traits, family, handle, "Calc_KranFat", [&](C1Ferrant& m) {
    return m.Calc_KranFat(in.sigMax, in.sigMin, in.tauMax, in.tauMin, in.gammaMf, in.iLocation,
                          in.iClass, in.detailCat, in.iMode, in.kNum, in.kDen, in.kranData,
                          in.kranLocal, res);
  });
}

int CalcKranFatInteraktion(const FerrantTraits& traits, Family family, int handle, double a,
                           double b, double c, double d, double* out) noexcept {
  return OnMember(traits, family, handle, "Calc_KranFatInteraktion",
                  [&](C1Ferrant& m) { return m.Calc_KranFatInteraktion(a, b, c, d, out); });
}

}  // namespace Ferrant::frame
