// Buckling curves: the automatic choice of a curve letter from the section,
// the imperfection factor of a letter and the reduction factor chi.
#pragma once

#include <string>

namespace Ferrant {

// What the automatic choice reads of a section: its profile type and its
// standard-shape dimensions (cm).
struct CurveSection {
  int profileType;
  double d1;  // clear web height
  double b1, t1, b2, t2;  // flange widths and thicknesses
  bool welded = false;  // an I-section without root fillets
};

// The curve letter of the axis 'y' or 'z' (any other letter: 'd') under
// `norm`, for a steel of yield strength fy (N/mm²): steels of 460 N/mm² and
// more take the letters of the high-strength column under "EC".
char AutomaticBucklingCurve(const std::string& norm, const CurveSection& section, char axis,
                            double fy);

// Imperfection factor of 'a' to 'd'; 0 for any other character.
double ImperfectionFactor(char curve);

// chi of the relative slenderness lambdaBar for imperfection factor alpha
// (at least 0): 1 up to 0.2, at most 1, and 0 for an infinite slenderness.
// A NaN slenderness gives NaN; the member's CalcChi refuses it.
double ReductionFactor(double alpha, double lambdaBar);

}  // namespace Ferrant
