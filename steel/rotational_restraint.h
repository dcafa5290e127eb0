// The rotational restraint that a decking gives a beam (EN 1993-1-1 BB.2.2):
// 1/c = 1/c_M + 1/c_A + 1/c_P, a stiffness at or below 0.001 counting as
// rigid.
#pragma once

namespace Ferrant {

// E (N/mm²) and I (cm⁴/m) of the decking, its span a (m) and number of
// spans (k = 2 up to two spans, 4 from three), the connection and the
// distortion stiffnesses cA and cP (kNm/m per rad).  -> c (kNm/m per rad).
double DeckingRotationalRestraint(double E, double I, double a, int nSpans, double cA, double cP);

}  // namespace Ferrant
