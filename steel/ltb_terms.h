// The terms of lateral-torsional buckling that every case of the check
// shares: the ideal-moment term c², the slenderness of flexural-torsional
// buckling with its ideal load, the ideal moment of a doubly symmetric
// I-section, and the reduction factors chi_LT (Eurocode) and kappa_M (DIN).
// Units: cm, kN, kNm; E in N/mm².  Pure functions: the member check refuses
// the inputs under which they would divide by zero.
#pragma once

namespace Ferrant::ltb {

// pi as the slenderness lambda_1 takes it, and pi² (3.14159²) as the ideal
// loads take it.
inline constexpr double kPi = 3.141592654;
inline constexpr double kPiSquared = 9.869587728099999;
// pi² · G with G = 8100 kN/cm²: turns a rotational restraint into an
// additional torsion constant.
inline constexpr double kPiSquaredG = 79943.66059761;

// The cases of the check as its forces choose them: axial force alone,
// axial force with My, biaxial bending (with or without axial force), one
// moment without axial force.
enum class LTCase { kAxial, kAxialMy, kBiaxial, kOneMoment };

// What a case makes of the member's lateral-torsional buckling.
enum class Buckling {
  kNone,        // nothing buckles laterally here: 1 with the record cleared
  kComputed,    // the check computes from the section's own terms
  kGiven,       // the caller's ideal moment Mkiy stands
  kNeedsGiven,  // no ideal moment can be computed: refused, give Mkiy
  kRefused,     // the biaxial interaction does not take this profile
};

// EN 1993-1-1 Table 6.4: the curve of lateral-torsional buckling of "other
// cross-sections" (hollow sections among them).
inline constexpr char kEcLTCurveOther = 'd';

// What the terms read of a section (principal axes; cm², cm⁴, cm⁶, cm).
struct SectionTerms {
  double A = 0.0;
  double Iy = 0.0;
  double Iz = 0.0;
  double It = 0.0;  // the torsion constant the profile type chooses
  double Iw = 0.0;
  double zM = 0.0;  // shear-centre ordinate
};

// Relative slenderness reference: lambda_1 = pi · sqrt(E / fy).
double Lambda1(double E, double fy);

// c² (cm²) of the length L (cm), the length factors beta0 (warping) and
// betaZ (lateral bending) and the rotational restraint teta (kNcm/cm).
double IdealMomentC2(const SectionTerms& s, double L, double beta0, double betaZ, double teta);

// Ideal slenderness of flexural-torsional buckling under axial force; never
// below betaZ · L / i_z.  NaN when the root term is negative (shear centre
// off the centroid with betaZ above beta0).
double LambdaKi(const SectionTerms& s, double L, double beta0, double betaZ, double c2);

// Ideal buckling load (kN) of slenderness lambdaKi.
double IdealBucklingLoad(double E, double A, double lambdaKi);

// Euler load (kN) of lateral bending over the length L itself.
double EulerLoadZ(double E, double Iz, double L);

// Ideal lateral-torsional buckling moment (kNm) of a doubly symmetric
// I-section: moment factor ksi, ideal load N (kN), load ordinate zp (cm).
double IdealMoment(double ksi, double N, double zp, double c2);

// EN 1993-1-1 6.3.2.3 (rolled and equivalent welded sections), with
// lambda_LT,0 = 0.4 and beta = 0.75; at most 1 and 1 / lambdaBar².
double ChiLTRolled(double lambdaBar, double alpha);
// EN 1993-1-1 6.3.2.2 (general case).
double ChiLTGeneral(double lambdaBar, double alpha);
// DIN 18800-2 (7): kappa_M = (1 / (1 + lambdaBar^(2n)))^(1/n) above 0.4.
double KappaMDin(double lambdaBar, double n);

// DIN 18800-2 El. 309: a member of hollow section of depth h and width b
// needs a lateral-torsional buckling check only where h / b > 10 /
// lambdaBar_z (lambdaBar_z its relative slenderness about z).
bool DinHollowNeedsCheck(double h, double b, double lambdaBarZ);

// EN 1993-1-1 Table 6.4/6.5 letter of a rolled or welded I-section of
// depth h and width b.
char EcLTCurveOfI(double h, double b, bool welded);
// The letter of a section without standard shape from its extents in z and
// in y: a section built from plates counts as welded.
char EcLTCurveOfExtents(double extentZ, double extentY);

}  // namespace Ferrant::ltb
