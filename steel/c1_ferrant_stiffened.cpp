// Longitudinally stiffened plates in the reduced-stress check (EN 1993-1-5
// Annex A): the stiffeners of a member and the buckling coefficient of a
// stiffened plate under a transverse load.
#include "c1_ferrant.h"
#include "reduced_stress.h"

double C1Ferrant::Calc_PB_Calc_kSigmaZ(double a, double b, double c) {
  return Ferrant::redstress::KSigmaZ(a, b, c);
}
