/*
 * Runs the crane-runway and section-coefficient calls on a member. Functions that take a handle go
 * through OnMember, while the load generator needs none and uses Guard directly. Where the
 * member's own result is not returned, 1 reports that the call completed.
 */
#include "export_frame.h"

namespace Ferrant::frame {

int CalcKranLocal(const FerrantTraits& traits, Family family, int handle,
                  const FRT_KranData* kranData, FRT_ResKranLocal* res, bool bKeep) noexcept {
  return OnMember(traits, family, handle, "Calc_KranLocal", [&](C1Ferrant& m) {
    // The call runs even without crane data, and the error is stored after it so that it is the
    // last one recorded; the member's return value still goes back unchanged.
    const int computed = m.Calc_KranLocal(kranData, res, bKeep);
    // Without crane data there is nothing to check: say why.
    if (!kranData) LastErrorState::Store(kIllegalParameter, "Calc_KranLocal");
    return computed;
  });
}

int CalcBEff(const FerrantTraits& traits, Family family, int handle, int element, int mode,
             int location, double L, double* width, double* factor, int* computed) noexcept {
  return OnMember(traits, family, handle, "Calc_bEff", [&](C1Ferrant& m) {
    // The member's answer goes into *computed, not into the return value, so this pointer is
    // checked before the calculation starts.
    CheckPointer(computed, "Calc_bEff");
    *computed = m.Calc_bEff(element, mode, location, L, width, factor);
    return 1;
  });
}

int CalcRyRzRw(const FerrantTraits& traits, Family family, int handle, double* ry, double* rz,
               double* rw) noexcept {
  return OnMember(traits, family, handle, "CalcRyRzRw", [&](C1Ferrant& m) {
    // All three are checked before the call, so a check that throws leaves every output unwritten.
    for (const double* p : {ry, rz, rw}) CheckPointer(p, "CalcRyRzRw");
    m.CalcRyRzRw(ry, rz, rw);
    return 1;
  });
}

int GenerateKranLoad(const FerrantTraits& traits, const FRT_KranLoadInput* input,
                     double* loads) noexcept {
  return Guard(traits, "GenerateKranLoad",
               [&] { return C1Ferrant::GenerateKranLoad(input, loads); });
}

int AddStiffener(const FerrantTraits& traits, Family family, int handle, int plate, double pos,
                 double area, double inertia, double ecc) noexcept {
  return OnMember(traits, family, handle, "AddStiffener", [&](C1Ferrant& m) {
    m.AddStiffener(plate, pos, area, inertia, ecc);
    return 1;
  });
}

}  // namespace Ferrant::frame
