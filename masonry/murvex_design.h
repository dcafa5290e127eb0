// Design values of the masonry: design compressive strength, design shear
// strength, design modulus and effective height.  The wall object hands in
// what it holds (partial factors, annex code, system options, the section of
// the current calculation, its trace); failures go through the wall's error
// mechanism.
#pragma once

#include <string>
#include <string_view>

#include "murvex_records.h"
#include "murvex_results.h"

namespace platform {
class TraceSink;
}

namespace Murvex {

struct SPartialFactors {
  double gM1 = 1.0;  // persistent and transient situations
  double gM2 = 1.0;  // accidental and fire
  double gM3 = 0.0;  // third situation, which no step raises
};

// Rule groups of the annex code: 1 effective height, 2 axial force with
// bending, 3 fire.  True selects the recommended rules (annex codes 0 and
// 2 to 7), false the rules of annex code 1 (and of unknown codes).
bool IsNotAnnex1(int iAnnex, int group);

// Characteristic shear strength by friction of the bed joints (kN/cm²) under
// the mean compressive stress sigma (kN/cm²).  Annex code 1 (DIN EN
// 1996-1-1/NA): in the plane fvk0 + 0.4·σ (unfilled perpend joints
// 0.5·fvk0), out of the plane fvk0 + 0.6·σ (unfilled 0.667·fvk0), neither
// limited here.  Every other code, in and out of the plane, EN 1996-1-1
// 3.6.2(3), (4): fvk0 + 0.4·σ at most 0.065·fb (unfilled: 0.5·fvk0 + 0.4·σ
// at most 0.045·fb), fb the units' normalised compressive strength (kN/cm²;
// 0 where not known: no limit).  In the plane the tensile strength of the
// units limits the result further under every code (fvlt, CalcFvd).
double FrictionShearStrength(int iAnnex, double fvk0, double sigma, bool bInPlane,
                             bool bPerpendOpen, double fb);
// Eccentricity |M|/|N| in cm of a moment M (kNm) and an axial force N (kN),
// 99999 without an axial force; with bLimit capped as the floor's share of a
// node moment is: 0.45·t, annex code 1 t/3 (t in cm).
double Eccentricity(int iAnnex, double t, double M, double N, bool bLimit);
// |M|/|N| without a limit; 0 where there is neither a moment nor an axial
// force (both at most 0.001), 99999 for a moment without axial force.
double LoadEccentricity(double M, double N);
// The eccentricity at the top or the bottom of the wall that the checks
// there take: annex code 1 capped at t/3, every other code without a limit.
double EndEccentricity(int iAnnex, double t, double M, double N);

// fb of a material row (kN/cm²): its unit strength dUnitStrength, where not
// given its strength class iKlasse; 0 when neither is given.
double NormalisedUnitStrength(const SMate& mate);

// The norm code as the library keeps it: upper-cased, "SIA" read as "EC".
// Only "EC" is designed to.
std::string NormCode(std::string_view norm);

class C1MurvexDesign {
 public:
  // t: wall thickness (cm), l: wall length (m) of the current calculation;
  // bFloorAtTop: a floor bears on the wall at its top node (without one,
  // nothing clamps the wall there).
  C1MurvexDesign(const SPartialFactors& gamma, int iAnnex, const SSystem& system, double t, double l,
                 platform::TraceSink& trace, bool bFloorAtTop = true)
      : gamma_(gamma), annex_(iAnnex), system_(system), t_(t), l_(l), trace_(trace),
        bFloorAtTop_(bFloorAtTop) {}

  // gM2 for accidental or fire combinations, gM3 for the third flag, else gM1.
  double GammaM(const SInternalForces& forces) const;

  // The strength routines take the material row, or null for a row never
  // set, which yields 0.0 without an error.  Results in kN/cm².

  // Design compressive strength for a section of area A (cm²).
  double CalcFd(const SMate* mate, double A, const SInternalForces& forces, bool bReduced) const;
  // Characteristic shear strength min(fvk, fvlt) at the top (place 0) or the
  // bottom (other); the design values divided by γM go to the two outputs.
  double CalcFvd(const SMate* mate, double A, const SInternalForces& forces, int place, bool bInPlane,
                 double* fvltd, double* fvkd) const;
  double CalcE(const SMate* mate, const SInternalForces& forces) const;
  // Effective height (m) of a wall of height h (m) with eccentricity e (cm) at its top.
  double CalcSk(double h, double e) const;

 private:
  [[noreturn]] void Fail(int code, const char* method) const;

  SPartialFactors gamma_;
  int annex_;
  const SSystem& system_;
  double t_;
  double l_;
  platform::TraceSink& trace_;
  bool bFloorAtTop_;
};

}  // namespace Murvex
