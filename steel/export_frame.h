// What every export of both builds shares: finding the member of a handle
// in the export's own family, and turning every failure into the result 0
// with the reason in the last-error state.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "c1_ferrant.h"
#include "check_input.h"
#include "ferrant_errno.h"
#include "handle_registry.h"

namespace Ferrant::frame {

// body() -> int.  An error number is already stored when it arrives here;
// anything else (out of memory, a library fault) is stored as the build's
// fatal error under `method`.
template <class Body>
int Guard(const FerrantTraits& traits, const char* method, Body&& body) noexcept {
  try {
    return body();
  } catch (Ferrant_ErrNo) {
    return 0;
  } catch (...) {
    LastErrorState::Store(traits.fatalError, method);
    return 0;
  }
}

// body(C1Ferrant&) -> int on the member of `handle`; 0, recording nothing,
// for a handle unknown to the family.
template <class Body>
int OnMember(const FerrantTraits& traits, Family family, int handle, const char* method,
             Body&& body) noexcept {
  return Guard(traits, method, [&] {
    C1Ferrant* member = Registries().Find(family, handle);
    return member ? body(*member) : 0;
  });
}

// make() -> std::unique_ptr<C1Ferrant>; registers the member and returns its
// handle.  A constructor that fails releases what it opened.
template <class Make>
int Start(const FerrantTraits& traits, Family family, Make&& make) noexcept {
  return Guard(traits, "ctor", [&] {
    const int handle = Registries().Register(family, make());
    if (handle == 0) LastErrorState::Store(traits.fatalError, "ctor");
    return handle;
  });
}

int Close(const FerrantTraits& traits, Family family, int handle) noexcept;
int CloseAll(const FerrantTraits& traits, Family family) noexcept;
// The last-error text into `text` (which must hold the build's
// FRT_LAST_ERROR_SIZE bytes); 0 for a null buffer, which leaves the state.
int GetLastError(const FerrantTraits& traits, char* text) noexcept;

// The setters and queries both families share.
int GetLastValues(const FerrantTraits& traits, Family family, int handle, double* values) noexcept;
int GetIndexPro(const FerrantTraits& traits, Family family, int handle) noexcept;
int SetAdditionalValues(const FerrantTraits& traits, Family family, int handle,
                        const double* values, int count) noexcept;
int GetProfTyp(const FerrantTraits& traits, Family family, int handle) noexcept;
int GetProfTypFei(const FerrantTraits& traits, Family family, int handle) noexcept;
int SetBLines(const FerrantTraits& traits, Family family, int handle, char curveY,
              char curveZ) noexcept;
int SetLTBLines(const FerrantTraits& traits, Family family, int handle, char curve) noexcept;

// The checks and queries of the cross-section both families share.
template <class ResElastic>
int CalcElastic(const FerrantTraits& traits, Family family, int handle, double fy,
                const FRT_InternalForces* forces, int allowPlasticReserve, ResElastic* res) noexcept {
  return OnMember(traits, family, handle, "CalcElastic", [&](C1Ferrant& m) {
    CheckPointer(res, "CalcElastic");
    return m.CalcElastic(fy, forces, allowPlasticReserve, RefTo(*res));
  });
}
int CalcCt(const FerrantTraits& traits, Family family, int handle, int element, double N,
           double fyd, const double* sigmaStart, const double* sigmaEnd, double* ct,
           double* limit1, double* limit2, double* limit3, double* limit3b,
           double* shearLimit) noexcept;
int CalcPlastic(const FerrantTraits& traits, Family family, int handle, double fy,
                const FRT_InternalForces* forces, double* utilisation) noexcept;
int GetPlasticValues(const FerrantTraits& traits, Family family, int handle, double fy,
                     double* values) noexcept;
int GetTqsValues(const FerrantTraits& traits, Family family, int handle, double* values) noexcept;
// The eleven standard-shape dimensions, then `zeros` further zeros.
int GetDimensions(const FerrantTraits& traits, Family family, int handle, double* dims,
                  int zeros) noexcept;
int IsDickwandig(const FerrantTraits& traits, Family family, int handle) noexcept;
int GetElementValues(const FerrantTraits& traits, Family family, int handle, int element,
                     FRT_ElementLagerung* out) noexcept;
// The buckling checks both families share.
int CalcBuckling(const FerrantTraits& traits, Family family, int handle, double fy,
                 FRT_InternalForces* forces, double sky, double skz, double beta_My,
                 double beta_Mz, FRT_ResBuckling* res) noexcept;
int CalcLTBuckling(const FerrantTraits& traits, Family family, int handle, double fy,
                   FRT_InternalForces* forces, const C1Ferrant::LTInputs& in,
                   FRT_ResLTBuckling* res) noexcept;
template <class ResPlateBuckling>
int CalcPlateBuckling(const FerrantTraits& traits, Family family, int handle, double fy,
                      const FRT_InternalForces* forces, double sky, double skz, double a,
                      double kSigma, double kTau, ResPlateBuckling* res) noexcept {
  return OnMember(traits, family, handle, "Calc_PB", [&](C1Ferrant& m) {
    return m.Calc_PB(fy, forces, sky, skz, a, kSigma, kTau, res);
  });
}
// The rotational restraint of a decking; the member is only looked up.
int CalcDrehbettung(const FerrantTraits& traits, Family family, int handle, double E, double I,
                    double a, int nSpans, double cA, double cP, double* c) noexcept;

// The crane runway checks and the section coefficients both families share.
int CalcKranLocal(const FerrantTraits& traits, Family family, int handle,
                  const FRT_KranData* kranData, FRT_ResKranLocal* res, bool bKeep) noexcept;
int CalcBEff(const FerrantTraits& traits, Family family, int handle, int element, int mode,
             int location, double L, double* width, double* factor, int* computed) noexcept;
int CalcRyRzRw(const FerrantTraits& traits, Family family, int handle, double* ry, double* rz,
               double* rw) noexcept;
// Takes no handle; a null pointer gives 0 with error 15.
int GenerateKranLoad(const FerrantTraits& traits, const FRT_KranLoadInput* input,
                     double* loads) noexcept;

// Plate buckling by the reduced-stress method, and its stiffeners.
template <class ResKranBuckling>
int CalcPlateBucklingRedStress(const FerrantTraits& traits, Family family, int handle, double fy,
                               const FRT_InternalForces* forces, double a, bool bPlasticFlange,
                               bool bHotRolled, const FRT_KranData* kranData,
                               const FRT_ResKranLocal* kranLocal, ResKranBuckling* res) noexcept {
  return OnMember(traits, family, handle, "Calc_PB_RedStress", [&](C1Ferrant& m) {
    return m.Calc_PB_RedStress(fy, forces, a, bPlasticFlange, bHotRolled, kranData, kranLocal, res);
  });
}
int AddStiffener(const FerrantTraits& traits, Family family, int handle, int plate, double pos,
                 double area, double inertia, double ecc) noexcept;

// The effective cross-section: the member of `handle` builds it, and it is
// registered in the h family (once: the cached section keeps its handle).
struct EffectiveOutputs {
  double* utilPlastic;
  double* eNy;
  double* eNz;
  double* Aeff;
  double* Iyeff;
  double* Izeff;
};
// The handle of the effective section `eff` that `parent` built; 0 when
// there is none.
int RegisterEffective(const FerrantTraits& traits, C1Ferrant& parent, C1Ferrant* eff);
template <class ResElastic>
int MakeEffCrossection(const FerrantTraits& traits, Family family, int handle, double fy,
                       const FRT_InternalForces* forces, double a, bool bPlastic, ResElastic* res,
                       const EffectiveOutputs& out, const char* tracePath, bool bForceClass4,
                       bool bRebuild) noexcept {
  return OnMember(traits, family, handle, "Make_EffCrossection", [&](C1Ferrant& m) {
    CheckPointer(res, "Make_EffCrossection");
    C1Ferrant* eff = m.Make_EffCrossection(fy, forces, a, bPlastic, out.utilPlastic, RefTo(*res),
                                           out.eNy, out.eNz, out.Aeff, out.Iyeff, out.Izeff,
                                           tracePath, bForceClass4, bRebuild);
    return RegisterEffective(traits, m, eff);
  });
}
// Plate buckling with the effective cross-section.
template <class ResKranBuckling>
int CalcPlateBucklingEffCrossection(const FerrantTraits& traits, Family family, int handle,
                                    double fy, const FRT_InternalForces* forces, double a,
                                    bool bPlastic, const FRT_KranData* kranData,
                                    const FRT_ResKranLocal* kranLocal, ResKranBuckling* res,
                                    bool bForceClass4) noexcept {
  return OnMember(traits, family, handle, "Calc_PB_EffCrossection", [&](C1Ferrant& m) {
    return m.Calc_PB_EffCrossection(fy, a, forces, bPlastic, kranData, kranLocal, res,
                                    bForceClass4);
  });
}
// The caller's cold-formed description by address; 0 clears it.
int SetColdFormedData(const FerrantTraits& traits, Family family, int handle,
                      intptr_t data) noexcept;
// The fatigue checks.  The arguments of Calc_Fat after the handle.
struct FatInput {
  double sxMax, sxMin, syMax, syMin, szMax, szMin, dTau, dTauWheel;
  double fSigma, fTau, fSigmaLoc, fTauLoc, gammaMf;
  int detailCat;
  bool bReduceCompression;
  int iMode;
  double kNum, kDen;
};
int CalcFat(const FerrantTraits& traits, Family family, int handle, const FatInput& in,
            FRT_ResKranFat* res) noexcept;
int CalcKranFatLambda(const FerrantTraits& traits, Family family, int handle, int iClass,
                      double* lambdaSigma, double* lambdaTau) noexcept;
// The arguments of Calc_KranFat after the handle.
struct KranFatInput {
  double sigMax, sigMin, tauMax, tauMin, gammaMf;
  int iLocation, iClass, detailCat, iMode;
  double kNum, kDen;
  const FRT_KranData* kranData;
  const FRT_ResKranLocal* kranLocal;
};
int CalcKranFat(const FerrantTraits& traits, Family family, int handle, const KranFatInput& in,
                FRT_ResKranFat* res) noexcept;
int CalcKranFatInteraktion(const FerrantTraits& traits, Family family, int handle, double a,
                           double b, double c, double d, double* out) noexcept;

}  // namespace Ferrant::frame
