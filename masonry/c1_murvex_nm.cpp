// Axial force with bending: capacity-reduction factors, design resistance
// NRd = φ1·φ2·A·fd and utilisation at the top, the bottom and the middle of
// the wall, by the general method (eccentricities, EN 1996-1-1 6.1.2.2) or
// the simplified method (slenderness and floor span, EN 1996-3 4.2.2.3).
#include <algorithm>
#include <cmath>

#include "c1_murvex.h"

using namespace Murvex;

namespace {

double BoundedPhi(double phi) { return std::clamp(phi, 0.001, 1.0); }

// The capacity-reduction factor of a section whose resultant lies e off its
// axis, EN 1996-1-1 (6.4): Φ = 1 − 2e/t, at most 1.  Nothing where e reaches
// t/2: the resultant has left the section, which then carries no force.
double SectionPhi(double e, double t) { return std::clamp(1.0 - 2.0 * e / t, 0.0, 1.0); }

// The factor Φm in the middle of the wall for one plane, from the eccentricity
// emk (cm), the height hk and the depth d of the section in that plane (cm).
//
// Annex code 1, DIN EN 1996-1-1/NA (NCI Anhang NA.G): Φm = 1.14(1 − 2emk/t)
// − 0.024 hef/t, at most 1 − 2emk/t, bounded to 0.001 .. 1.
//
// Every other code, EN 1996-1-1 Annex G (G.1)–(G.3): Φm = A1·exp(−u²/2) with
// A1 = 1 − 2emk/t, u = (λ − 0.063)/(0.73 − 1.17 emk/t) and the slenderness
// λ = hef/tef·√(fk/E) of the masonry's own stiffness (stiffness = √(fk/E));
// nothing where emk reaches t/2.
double MiddlePhiOf(bool bAnnex1, double emk, double hk, double d, double stiffness) {
  const double A1 = 1.0 - 2.0 * emk / d;
  if (bAnnex1) return BoundedPhi(std::min(1.14 * A1 - 0.024 * hk / d, A1));
  if (!(A1 > 0.0)) return 0.0;
  const double lambda = hk / d * stiffness;
  const double u = (lambda - 0.063) / (0.73 - 1.17 * emk / d);
  return std::min(A1 * std::exp(-0.5 * u * u), 1.0);
}

// EN 1996-1-1 (6.6)–(6.8) in the middle of the wall for one plane: e0 the
// first-order eccentricity, hk the height and d the depth of the section in
// that plane (cm); em = e0 + hk/450, the creep eccentricity
// ek = 0.002·φ∞·(hk/d)·√(d·em), emk = em + ek, out of the plane at least
// 0.05·d.
struct MiddlePhi {
  double emk;
  double phi;
};

MiddlePhi PhiAtTheMiddle(double e0, double hk, double d, double creep, bool bOutOfPlane,
                         bool bAnnex1, double stiffness) {
  const double em = e0 + hk / 450.0;
  const double ek = 0.002 * creep * (hk / d) * std::sqrt(d * em);
  double emk = em + ek;
  if (bOutOfPlane) emk = std::max(emk, 0.05 * d);
  return {emk, MiddlePhiOf(bAnnex1, emk, hk, d, stiffness)};
}

// √(fk/E) of a material row for the slenderness of Annex G; without a row
// (no strength either) none.
double StiffnessOf(const SMate* mate) {
  return mate && mate->dE > 0.0 ? std::sqrt(std::max(mate->fk, 0.0) / mate->dE) : 0.0;
}

}  // namespace

int C1Murvex::FloorSides(int row) const {
  const SFloor* floor = Floor(row);
  return floor ? FloorSideCount(*floor) : 0;
}

void C1Murvex::CalcMWNM(int place, int row, int m2, int m3, int /*m4*/, double lf,
                        const SInternalForces& f, SResult& r) {
  if (checks_.iAxial == 0) return;
  const bool bTop = place == 0;
  const double t = wall_.t, l = wall_.l, hs = wall_.hClear;
  const double N = bTop ? f.No : f.Nu;
  const double M = bTop ? f.Mo : f.Mu;
  const double MS = bTop ? 0.0 : f.MSu;
  double e = EndEccentricity(M, N);
  const double eS = CalcExzentrizitaet(MS, N, false);
  const double hef = CalcSk(hs, EndEccentricity(f.Mo, f.No));
  const double A = 100.0 * l * t;
  const double fd = CalcFd(row, A, f, IsSet(system_.bReducedFd));

  double phi1 = 1.0, phi2 = 1.0, NRd = 0.0;
  if (m2 == 1) {
    // EN 1996-1-1 (6.4), (6.5): initial eccentricity over the effective
    // height, then over the clear height; e carries over into the second
    // pass and is the value stored.  Annex code 1 takes no initial
    // eccentricity and keeps Φ at 0.001 at least; under the other codes a
    // resultant at or beyond the face (e ≥ t/2) leaves no resistance.
    for (int k = 1; k <= 2; ++k) {
      const double hk = 100.0 * (k == 1 ? hef : hs);
      const double einit = annex_ == 1 ? 0.0 : hk / 450.0;
      e = std::max(e, 0.05 * t) + einit;
      if (k == 1)
        phi1 = annex_ == 1 ? BoundedPhi(1.0 - 2.0 * e / t) : SectionPhi(e, t);
      else
        phi2 = BoundedPhi(1.0 - 2.0 * eS / (100.0 * l));
    }
    NRd = phi1 * phi2 * A * fd;
  } else if (m2 == 0) {
    // End rotation of a floor bearing on one side only.
    const bool bOneSide = FloorSides(bTop ? 2 : 0) == 1;
    const bool bTopStoreyBottom = !bTop && m3 == 0;
    double phi = 1.0;
    if (IsNotAnnex1(2)) {
      if (bOneSide) phi = bTopStoreyBottom ? 0.4 : std::min(1.3 - lf / 8.0, 0.85);
    } else if (annex_ == 1) {
      // DIN EN 1996-3/NA: Φ1 = 1.6 − lf/6 for fk ≥ 1.8 N/mm², 1.6 − lf/5 for
      // weaker masonry, both at most 0.9·a/t.
      const SMate* mate = Mate(row);
      const double span = mate && mate->fk >= 1.8 ? 6.0 : 5.0;
      if (bOneSide) phi = bTopStoreyBottom ? 0.333 : std::min(1.6 - lf / span, 0.9 * system_.dBearing / t);
    }
    phi1 = BoundedPhi(phi);
    NRd = phi1 * A * fd;
  }

  const double utl = m2 == 0 || m2 == 1 ? AxialUtilisation(N, NRd) : 0.0;
  if (bTop) {
    r.eo = e, r.fdo = 10.0 * fd, r.Nrdo = NRd, r.phio = phi1, r.utlo = utl;
  } else {
    r.eu = e, r.fdu = 10.0 * fd, r.Nrdu = NRd, r.phiu = phi1, r.utlu = utl;
    r.eSu = eS, r.phiSu = phi2;
  }
}

void C1Murvex::CalcPhiM(int row, int m2, int /*m3*/, int /*m4*/, double /*lf*/,
                        const SInternalForces& f, SResult& r) {
  if (checks_.iAxial == 0) return;
  const double t = wall_.t, l = wall_.l, hs = wall_.hClear;
  const double ef = LoadEccentricity(f.Mf, f.Nf);
  const double eSf = CalcExzentrizitaet(f.MSf, f.Nf, false);
  // EN 1996-1-1 5.5.1.2(10): the clamping floors count unless the load's
  // eccentricity at the top of the wall exceeds t/4.
  const double hef = CalcSk(hs, EndEccentricity(f.Mo, f.No));
  const double A = 100.0 * l * t;
  const double fd = CalcFd(row, A, f, IsSet(system_.bReducedFd));

  double phi1 = 1.0, phi2 = 1.0, phiSimple = 1.0, emk1 = 0.0, emk2 = 0.0, NRd = 0.0;
  if (m2 == 1) {
    const SMate* mate = Mate(row);
    const double creep = mate ? mate->dCreep : 0.0;
    const bool bAnnex1 = annex_ == 1;
    const double stiffness = StiffnessOf(mate);
    // Out of the plane, floors bearing on part of the thickness (a < t)
    // put their reaction (t − a)/2 off the wall's axis: their share of the
    // axial force, not the load from above, takes that eccentricity.
    const double bearingOffset = 0.5 * std::max(t - system_.dBearing, 0.0);
    const double floorShare =
        f.Nf > 0.001 ? std::clamp(variantFloorReaction_ / f.Nf, 0.0, 1.0) : 0.0;
    const MiddlePhi out = PhiAtTheMiddle(ef + bearingOffset * floorShare, 100.0 * hef, t, creep,
                                         true, bAnnex1, stiffness);
    const MiddlePhi in =
        PhiAtTheMiddle(eSf, 100.0 * hs, 100.0 * l, creep, false, bAnnex1, stiffness);
    phi1 = out.phi, emk1 = out.emk;
    phi2 = in.phi, emk2 = in.emk;
    NRd = phi1 * phi2 * A * fd;
  } else if (m2 == 0) {
    const double slenderness = 100.0 * hef / t;
    const double reduction = 0.0011 * slenderness * slenderness;
    if (IsNotAnnex1(2))
      phiSimple = 0.85 - reduction;
    else if (annex_ == 1)
      phiSimple = 0.85 * system_.dBearing / t - reduction;
    phi1 = BoundedPhi(phiSimple);
    NRd = phi1 * A * fd;
  }

  r.ef = ef, r.eSf = eSf, r.fdf = 10.0 * fd, r.Nrdf = NRd;
  r.phif = phi1, r.phiSf = phi2;
  r.utlf = m2 == 0 || m2 == 1 ? AxialUtilisation(f.Nf, NRd) : 0.0;
  r.hef = hef, r.dOne = 1.0, r.phiSimple = phiSimple;
  r.emf = emk1, r.emSf = emk2;
}
