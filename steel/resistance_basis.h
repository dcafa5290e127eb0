// What a cross-section resists a set of forces with: its plastic
// resistance, its elastic stresses, the elastic stresses of its effective
// section, or nothing this library can compute (with the error that says
// why).  C1Ferrant::BasisOfClass decides it, for the cross-section check
// and the member checks alike.
#pragma once

namespace Ferrant {

struct ResistanceBasis {
  enum Kind {
    kPlastic,    // classes 1 and 2 (EN 1993-1-1 6.2.1(6); DIN 18800-1 7.5.3)
    kElastic,    // class 3, and every effective section (6.2.1(5), 6.2.2.5(4))
    kEffective,  // class 4 under "EC": the effective section (EN 1993-1-5 4.3)
    kNone,       // no resistance the library computes; error says why
  };
  // Who asks: the cross-section check, or the resistances of the member
  // (buckling) checks.
  enum Use { kCrossSection, kMember };
  Kind kind = kPlastic;
  int error = 0;  // kNone: the error number the refusal reports
  // kNone: what the refusal adds to the name of the refused check, or null.
  const char* reason = nullptr;

  static ResistanceBasis None(int error, const char* reason = nullptr) {
    return {kNone, error, reason};
  }
};

}  // namespace Ferrant
