// Shear checks: the wall's shear out of its plane and in its plane for one
// combination variant, and the stand-alone check of a given section.
#include <algorithm>
#include <cmath>

#include "c1_murvex.h"

using namespace Murvex;

namespace {

// The design shear strength of the stand-alone check in kN/cm², before the
// partial factor.
struct StandAloneShear {
  double fvk;   // friction rule
  double fvlt;  // unit tensile rule; 0 where it does not apply
  double f;     // the one that governs
};

// Friction (FrictionShearStrength, under annex codes other than 1 at most
// 0.065 fb) and, in the plane, the tensile strength of the units (DIN EN
// 1996-1-1/NA: fvlt = 0.45 fbt sqrt(1 + σ/fbt)), which every annex code
// keeps as a further limit.
// Without a tensile strength of the units that rule is not evaluated and
// does not govern.
StandAloneShear StandAloneStrength(int iAnnex, double fvk0, double fbt, double fb, double sigma,
                                   bool bInPlane, bool bPerpendOpen) {
  const double fvk = FrictionShearStrength(iAnnex, fvk0, sigma, bInPlane, bPerpendOpen, fb);
  if (!bInPlane || !(fbt > 0.0)) return {fvk, 0.0, fvk};
  const double fvlt = 0.45 * fbt * std::sqrt(sigma / fbt + 1.0);
  return {fvk, fvlt, std::min(fvk, fvlt)};
}

}  // namespace

int C1Murvex::CalcShear(double V, double sigma, int iAccidental, int iInPlane, double d1,
                        double d2, double c, int iPerpendOpen, double& fvkd, double& fvltd,
                        double& tau, double& utl) {
  fvkd = fvltd = 0.0;
  tau = utl = kUtilisationNotComputable;
  for (double v : {V, sigma, d1, d2, c})
    if (!std::isfinite(v)) return 1;
  if (std::fabs(c) < 0.01) c = 0.9;
  sigma = std::max(sigma, 0.0);

  const SMate* mate = Mate(0);  // a row never set has no strengths
  const double fvk0 = mate ? 0.1 * mate->fvk0 : 0.0;
  const double fbt = mate ? 0.1 * mate->fbtcal : 0.0;
  const double fb = mate ? NormalisedUnitStrength(*mate) : 0.0;
  const double gM = iAccidental != 0 ? gamma_.gM2 : gamma_.gM1;
  const StandAloneShear s =
      StandAloneStrength(annex_, fvk0, fbt, fb, sigma, iInPlane != 0, iPerpendOpen != 0);
  fvkd = s.fvk / gM;
  fvltd = s.fvlt / gM;

  // Peak shear stress of the section; the shear force acts either way.
  const double area = d1 * d2 * c;
  if (!(d1 > 0.0 && d2 > 0.0 && area > 0.0)) return 1;
  tau = CheckedUtilisation(1.5 * std::fabs(V) / area);
  utl = Utilisation(tau, s.f / gM);
  return 1;
}

// The design shear strength min(fvk, fvlt)/γM at the top (place 0, the top
// forces) or the bottom (any other place, the bottom forces).
double C1Murvex::ShearStrength(int row, double A, const SInternalForces& f, int place,
                               bool bInPlane) {
  double fvltd = 0.0, fvkd = 0.0;
  CalcFvd(row, A, f, place, bInPlane, &fvltd, &fvkd);
  return std::min(fvltd, fvkd);
}

// The in-plane shear flag of the geometry row of the storey position; a
// position outside the rows reads the wall being designed.
bool C1Murvex::InPlaneShearFlag(int m3) const {
  const SGeom* geom = Geom(m3 >= 0 && m3 < kGeomRows ? m3 : 1);
  return geom && geom->iShearFlag != 0;
}

namespace {

// Shear distribution factor of the in-plane check by the slenderness hs/Lw.
double InPlaneShearFactor(bool bFlag, double hs, double Lw) {
  if (bFlag) return 1.0;
  const double ratio = hs / Lw;
  if (ratio >= 2.0) return 2.0;
  if (ratio > 1.0) return 1.0 + (ratio - 1.0) / 0.5;
  return 1.0;
}

// Compressed length of the wall in its plane, DIN EN 1996-1-1/NA NCI zu 6.2:
// lc = 1.5·Lw − 3·e ≤ Lw with the eccentricity e = |M|/N in the plane (cm);
// none (0) when the resultant lies at or beyond the wall's end.  Without a
// moment in the plane the whole length counts.
double InPlaneCompressedLength(double eS, double Lw) {
  return std::max(std::min(1.5 * Lw - 3.0 * eS, Lw), 0.0);
}

// The places of the design shear strength: the forces at the top or at the
// bottom of the wall.
constexpr int kTopForces = 0;
constexpr int kBottomForces = 2;

// Governing rules of the in-plane check.
enum ShearRule { kFriction = 0, kShearCompression = 1, kUnitRotation = 2 };

enum class Place { Top, Bottom, Middle };

// Resistance (kN), design shear strength (N/mm²) and utilisation of one
// place, as the result record keeps them.
struct ShearFields {
  double& Vrd;
  double& fvd;
  double& utl;

  void Set(double VrdValue, double fvdValue, double utlValue) const {
    Vrd = VrdValue, fvd = fvdValue, utl = utlValue;
  }
};

ShearFields PlateFields(SResult& r, Place place) {
  if (place == Place::Top) return {r.VrdPo, r.fvdPo, r.utlPo};
  return {r.VrdPu, r.fvdPu, r.utlPu};
}

ShearFields InPlaneFields(SResult& r, Place place) {
  if (place == Place::Middle) return {r.VrdSf, r.fvdSf, r.utlSf};
  return {r.VrdSu, r.fvdSu, r.utlSu};
}

}  // namespace

void C1Murvex::CalcMWSchub(int row, int m2, int m3, int /*m4*/, double /*lf*/,
                           const SInternalForces& f, SResult& r) {
  if (checks_.iShear == 0 || (annex_ == 1 && m2 != 1)) return;
  const double t = wall_.t, Lw = 100.0 * wall_.l, hs = 100.0 * wall_.hClear;
  const double A = Lw * t;
  // The compressed thickness out of the plane takes the eccentricity of the
  // axial check at the ends (none left where it reaches t/2).
  const double eo = EndEccentricity(f.Mo, f.No);
  const double eu = EndEccentricity(f.Mu, f.Nu);
  const auto inPlaneE = [this](double MS, double N) {
    return MS == 0.0 ? 0.0 : CalcExzentrizitaet(MS, N, false);
  };
  const double eSf = inPlaneE(f.MSf, f.Nf), eSu = inPlaneE(f.MSu, f.Nu);
  const double fd = CalcFd(row, A, f, IsSet(system_.bReducedFd));
  const SMate* mate = Mate(row);
  const double fvk0 = mate ? 0.1 * mate->fvk0 : 0.0;
  const double hu = system_.dUnitHeight, lu = system_.dUnitLength, lol = system_.dOverlap;
  const double QSu = std::fabs(f.QSu), QSf = std::fabs(f.QSf);

  // In the plane, simplified: friction on the compressed length against the
  // limit of three times the design shear strength; the arm Lw/2 − e is a
  // third of the compressed length.  A resultant at or beyond the wall's end
  // leaves nothing to carry the shear.
  if (m2 == 0) {
    const double gM = IsSet(f.bAccidental) ? gamma_.gM2 : gamma_.gM1;
    const double fvd0 = fvk0 / gM;
    const double c = system_.iPerpendOpen == 1 ? 3.0 : 1.5;
    for (int k = 1; k <= 2; ++k) {
      const ShearFields fields = InPlaneFields(r, k == 1 ? Place::Middle : Place::Bottom);
      const double eS = k == 1 ? eSf : eSu;
      if (InPlaneCompressedLength(eS, Lw) <= 0.0) {
        fields.Set(0.0, 10.0 * fvd0, kUtilisationNotComputable);
        continue;
      }
      const double fv = ShearStrength(row, A, f, k, false);
      const double e = std::max(eS, Lw / 6.0);
      const double N = k == 1 ? f.Nf : f.Nu;
      const double V1 = (Lw / 2.0 - e) * c * t * fvd0 + 0.4 * N / gM;
      const double V2 = (Lw / 2.0 - e) * 3.0 * t * fv;
      const double VRd = std::max(std::min(V1, V2), 0.001);
      fields.Set(VRd, 10.0 * fvd0, Utilisation(k == 1 ? QSf : QSu, VRd));
    }
  }

  // In the plane at the bottom (DIN EN 1996-1-1/NA NCI zu 6.2): friction or
  // unit tension on the compressed length, with the stress of the bottom
  // forces; then shear compression of the units wherever their height is
  // known, the smaller resistance governing.
  if (QSu > 0.01) {
    const double lc = InPlaneCompressedLength(eSu, Lw);
    const double fv = ShearStrength(row, A, f, kBottomForces, true);
    r.iRuleSu = kFriction;
    if (lc <= 0.0) {
      InPlaneFields(r, Place::Bottom).Set(0.0, 10.0 * fv, kUtilisationNotComputable);
    } else {
      const double c = InPlaneShearFactor(InPlaneShearFlag(m3), hs, Lw);
      const double lcal = std::min(1.125 * Lw, 1.333 * lc);
      const double VRd = std::max(fv * t * lcal / c, 0.001);
      InPlaneFields(r, Place::Bottom).Set(VRd, 10.0 * fv, Utilisation(QSu, VRd));
      if (hu > 0.001) {
        const double l1 = std::min(Lw - 2.0 * eSu, Lw);
        const double V3 = std::max((l1 * t * fd - f.Nu) * lol / (hu * c), 0.001);
        const double utl = Utilisation(QSu, V3);
        if (utl > r.utlSu) r.VrdSu = V3, r.utlSu = utl, r.iRuleSu = kShearCompression;
      }
    }
  }

  // In the plane at the middle: rotation of tall units.
  if (QSf > 0.01 && lu > 0.001 && hu / lu > 1.0) {
    const double V4 = std::max((lu / hu + lu / hs) * f.Nf, 0.001);
    const double utl = Utilisation(QSf, V4);
    if (utl > r.utlSf) {
      r.fvdSf = 10.0 * ShearStrength(row, A, f, kTopForces, true);
      r.utlSf = utl, r.VrdSf = V4, r.iRuleSf = kUnitRotation;
    }
  }

  // Out of the plane at the top and the bottom, on the compressed thickness,
  // each with the strength of its own forces.
  for (int k = 1; k <= 2; ++k) {
    const double fv = ShearStrength(row, A, f, k == 1 ? kTopForces : kBottomForces, false);
    const double e = k == 1 ? eo : eu;
    const double lc = std::min(1.5 * (1.0 - 2.0 * e / t) * t, t);
    const ShearFields fields = PlateFields(r, k == 1 ? Place::Top : Place::Bottom);
    // A resultant at or beyond the face leaves no compressed thickness.
    if (!(lc > 0.0)) {
      fields.Set(0.0, 10.0 * fv, kUtilisationNotComputable);
      continue;
    }
    const double lcal = std::min(1.25 * lc, t);
    const double VRd = std::max(fv * lcal * Lw / 1.5, 0.001);
    fields.Set(VRd, 10.0 * fv, Utilisation(std::fabs(k == 1 ? f.Qo : f.Qu), VRd));
  }
}
