// Interaction factors of EN 1993-1-1 Annex B (method 2, Tables B.1 and
// B.2) for members susceptible to torsional deformations.  n = N_Ed /
// (chi · N_Rd) of the axis; Cm the equivalent uniform moment factor.  The
// elastic column serves cross-section classes 3 and 4, the plastic column
// classes 1 and 2; the rectangular hollow section has rules of its own.
#pragma once

namespace Ferrant::interaction {

struct Basis {
  bool elastic = false;         // class 3 or 4
  bool hollowRectangle = false; // rectangular hollow section
};

double Kyy(const Basis& b, double lambdaBar, double n, double cm);
double Kzz(const Basis& b, double lambdaBar, double n, double cm);
double Kyz(const Basis& b, double lambdaBar, double n, double cm);
// Cm is C_mLT here; the I-section rules divide by C_mLT - 0.25.
double Kzy(const Basis& b, double lambdaBar, double n, double cm);

}  // namespace Ferrant::interaction
