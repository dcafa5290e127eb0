// Fire resistance of the wall in the combinations that hold the fire action:
// a utilisation in fire α6 chooses the minimum thickness (or, for a pillar,
// the minimum length) in the fire tables, which the wall must reach.
#include <cmath>

#include "c1_murvex.h"
#include "murvex_fire_tables.h"
#include "murvex_utilisation.h"

using namespace Murvex;

namespace {

// α6 of a wall whose utilisation was never computed: the highest band of the
// recommended table, so that the wall is not rated better than it may be.
constexpr double kTopAlphaBand = 1.0;

// Which table value the wall must reach: a pillar entry gives a minimum
// length, every other entry a minimum thickness.
void TakeMinimum(double minimum, bool bPillar, double t, double Lcm, SResult& r) {
  if (bPillar) {
    r.fireMintL = minimum;
    r.fireUtl = CheckedUtilisation(minimum / Lcm);
  } else {
    r.fireMinT = minimum;
    r.fireUtl = CheckedUtilisation(minimum / t);
  }
}

void NotCovered(SResult& r) {
  r.fireAl6 = 0.0;
  r.fireOmega = 0.0;
  r.fireMinT = 0.0;
  r.fireUtl = kFireNotCovered;
}

}  // namespace

double C1Murvex::CalcFireOmega(int row) {
  const SMate* m = Mate(row);
  if (m) {
    switch (m->iGrpFk) {
      case 0: return 2.2;
      case 1: return 1.8;
      case 2:
        if (m->iMrtGrp == 0) return 3.3;
        if (m->iMrtGrp == 1) return 3.0;
        if (m->iMrtGrp == 2 || m->iMrtGrp == 3) return 2.6;
        break;
      case 3: return m->iKlasse < 28 ? 2.2 : 2.6;
      case 4: return 2.2;
      case 5: return 2.1;
      case 6: return 2.5;
      case 7: return 2.8;
      case 8: return 2.2;
      case 9: return (m->iKlasse == 6 || m->iKlasse == 8) && m->iMrtGrp == 4 ? 3.0 : 2.2;
      case 10: return 2.1;
      default: break;
    }
  }
  SetError(IllegalMaterialValue, "CalcFireOmega");
}

int C1Murvex::CalcMWFire(int row, int m2, int m3, int m4, double lf, const SInternalForces& f,
                         SResult& r) {
  if (checks_.iFire == 0 || !IsSet(f.bFire) || fire_.iColumn == 0) return 0;
  if (fire_.iMustBeZero != 0) SetError(IllegalFireInput, "CalcMWFire");

  const double t = wall_.t, L = wall_.l, Lcm = 100.0 * L, hs = wall_.hClear;
  const double A = Lcm * t;
  const int column = fire_.iColumn, kind = fire_.iWallKind, variant = fire_.iVariant;
  const SMate* mate = Mate(row);

  // The general method at mid-height gives the eccentricity in fire; the
  // record keeps its own results.
  const SResult entered = r;
  CalcPhiM(row, 1, m3, m4, lf, f, r);
  const SResult general = r;
  r = entered;
  r.fireN = entered.Nf;
  r.fireM = f.Mf;

  bool bPillar = false;
  if (IsNotAnnex1(3)) {
    // α6 is the utilisation at mid-height; where the record has none (the
    // check did not run, or followed neither method) that of the general
    // method, and where that did not run either the top band.
    const bool bEntered = entered.dOne == 1.0 && (m2 == 0 || m2 == 1);
    const double al6 = bEntered               ? entered.utlf
                       : general.dOne == 1.0 ? general.utlf
                                             : kTopAlphaBand;
    r.fireAl6 = al6;
    r.fireOmega = 0.0;
    r.fireMinT = 0.0;
    const double minimum =
        mate ? GetMinDickeEC(*mate, column, kind, variant, al6, L, t / 100.0, &bPillar)
             : kFireNotCovered;
    TakeMinimum(minimum, bPillar, t, Lcm, r);
    return 1;
  }
  if (annex_ != 1) {
    // No rule of this annex code: a fire resistance that cannot be shown is
    // not there.
    r.fireUtl = kFireNotCovered;
    return 1;
  }

  // Annex code 1: α6 from the slenderness, the factor ω of the masonry and
  // the resistance of the section with the eccentricity in fire.
  const double fk = mate ? 0.1 * mate->fk : 0.0;
  const double e = general.ef;
  const double Am = A / 10000.0;
  const double k = Am < 0.1 ? 0.7 + 3.0 * Am : 1.0;
  const double hk = 100.0 * CalcSk(hs, e);
  const double omega = CalcFireOmega(row);
  const double N = r.fireN;
  const double lambda = hk / t;
  const double R = Lcm * t * fk / k * (1.0 - 2.0 * e / t);
  // Too slender, or a resultant at or beyond the edge (no resistance):
  // not covered by the tables.
  if (!(lambda <= 25.0) || !(R > 0.0) || !std::isfinite(R)) {
    NotCovered(r);
    return 1;
  }
  const double al6 = lambda > 10.0 ? omega * 15.0 / (25.0 - lambda) * N / R : omega * N / R;
  r.fireAl6 = al6;
  r.fireOmega = omega;
  const double minimum =
      GetMinDickeNA1(*mate, column, kind, variant, al6, L, t / 100.0, &bPillar);
  TakeMinimum(minimum, bPillar, t, Lcm, r);
  return 1;
}
