#include "interaction_factors.h"

#include <algorithm>

namespace Ferrant::interaction {

namespace {

// Cm · (1 + a · n), capped by Cm · (1 + cap · n).
double Capped(double cm, double a, double cap, double n) {
  return std::min(cm * (1.0 + a * n), cm * (1.0 + cap * n));
}

double ElasticKyy(double lambdaBar, double n, double cm) {
  return Capped(cm, 0.6 * lambdaBar, 0.6, n);
}

double PlasticKyy(double lambdaBar, double n, double cm) {
  return Capped(cm, lambdaBar - 0.2, 0.8, n);
}

double PlasticKzz(const Basis& b, double lambdaBar, double n, double cm) {
  if (b.hollowRectangle) return PlasticKyy(lambdaBar, n, cm);
  return Capped(cm, 2.0 * lambdaBar - 0.6, 1.4, n);
}

// The tables hold for n up to 1; beyond it (an overloaded member) their
// terms in n can turn a factor negative, which would let a moment relieve
// the check.  No factor falls below 0.
double NotNegative(double k) { return std::max(0.0, k); }

// Table B.2's k_zy, the same for every section.
double SusceptibleKzy(const Basis& b, double lambdaBar, double n, double cmLT) {
  const double d = cmLT - 0.25;
  if (b.elastic) return std::max(1.0 - 0.05 * lambdaBar * n / d, 1.0 - 0.05 * n / d);
  if (lambdaBar < 0.4) return std::min(0.6 + lambdaBar, 1.0 - 0.1 * lambdaBar * n / d);
  return std::max(1.0 - 0.1 * lambdaBar * n / d, 1.0 - 0.1 * n / d);
}

}  // namespace

double Kyy(const Basis& b, double lambdaBar, double n, double cm) {
  return NotNegative(b.elastic ? ElasticKyy(lambdaBar, n, cm) : PlasticKyy(lambdaBar, n, cm));
}

double Kzz(const Basis& b, double lambdaBar, double n, double cm) {
  return NotNegative(b.elastic ? ElasticKyy(lambdaBar, n, cm) : PlasticKzz(b, lambdaBar, n, cm));
}

double Kyz(const Basis& b, double lambdaBar, double n, double cm) {
  return b.elastic ? Kzz(b, lambdaBar, n, cm) : NotNegative(0.6 * PlasticKzz(b, lambdaBar, n, cm));
}

double Kzy(const Basis& b, const Axis& y, const Axis& z, double cmLT) {
  if (b.table == Table::kB1) return (b.elastic ? 0.8 : 0.6) * Kyy(b, y.lambdaBar, y.n, y.cm);
  return NotNegative(SusceptibleKzy(b, z.lambdaBar, z.n, cmLT));
}

}  // namespace Ferrant::interaction
