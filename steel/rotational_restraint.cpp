/*
 * Adds the flexibilities of three springs in series and inverts the sum; when none of them is
 * flexible the result is 0, not infinity.
 */
#include "rotational_restraint.h"

namespace Ferrant {

namespace {

constexpr double kRigid = 0.001;

double Flexibility(double stiffness) { return stiffness > kRigid ? 1.0 / stiffness : 0.0; }

}  // namespace

double DeckingRotationalRestraint(double E, double I, double a, int nSpans, double cA, double cP) {
  double cM = 0.0;
  if (I > 0.01 && nSpans >= 1 && E > 0.01 && a > 0.01) {
    const double k = nSpans > 2 ? 4.0 : 2.0;
    cM = k * (E * 1000.0) * (I * 1e-8) / a;
  }
  const double sum = Flexibility(cM) + Flexibility(cA) + Flexibility(cP);
  return sum > 1e-7 ? 1.0 / sum : 0.0;
}

}  // namespace Ferrant
