#include "murvex_design.h"

#include <algorithm>
#include <cmath>

#include "murvex_error.h"
#include "text1252.h"

namespace Murvex {

bool IsNotAnnex1(int iAnnex, int group) {
  if (iAnnex == 0) return true;
  return group >= 1 && group <= 3 && iAnnex >= 2 && iAnnex <= 7;
}

double FrictionShearStrength(int iAnnex, double fvk0, double sigma, bool bInPlane,
                             bool bPerpendOpen, double fb) {
  if (iAnnex == 1) {
    if (bInPlane) return (bPerpendOpen ? 0.5 : 1.0) * fvk0 + 0.4 * sigma;
    return (bPerpendOpen ? 0.667 : 1.0) * fvk0 + 0.6 * sigma;
  }
  const double fvk = (bPerpendOpen ? 0.5 : 1.0) * fvk0 + 0.4 * sigma;
  return fb > 0.0 ? std::min(fvk, (bPerpendOpen ? 0.045 : 0.065) * fb) : fvk;
}

// The limit is that of the floor's share at a node: where the node moment
// puts the floor's reaction further off the axis, EN 1996-1-1 Annex C(5),
// C(6) lets the reaction be taken on a stress block at the face of the wall,
// here 0.1·t deep (e = 0.45·t); annex code 1 at t/3 (DIN EN 1996-1-1/NA,
// as DIN 1053-1 before it).
double Eccentricity(int iAnnex, double t, double M, double N, bool bLimit) {
  double e = std::fabs(N) > 0.001 ? std::fabs(M) * 100.0 / std::fabs(N) : 99999.0;
  if (!bLimit) return e;
  e = std::min(e, 0.45 * t);
  if (iAnnex == 1) e = std::min(e, 0.3333 * t);
  return e;
}

double LoadEccentricity(double M, double N) {
  if (std::fabs(N) <= 0.001 && std::fabs(M) <= 0.001) return 0.0;
  return Eccentricity(0, 0.0, M, N, false);
}

// EN 1996-1-1 (6.5) puts no limit on Mid/Nid: the wind's share counts in
// full, whatever the floors' share was limited to.
double EndEccentricity(int iAnnex, double t, double M, double N) {
  return iAnnex == 1 ? Eccentricity(iAnnex, t, M, N, true) : LoadEccentricity(M, N);
}

double NormalisedUnitStrength(const SMate& mate) {
  if (mate.dUnitStrength > 0.0) return 0.1 * mate.dUnitStrength;
  return mate.iKlasse > 0 ? 0.1 * mate.iKlasse : 0.0;
}

std::string NormCode(std::string_view norm) {
  std::string code = platform::ToUpper1252(norm);
  if (code == "SIA") code = "EC";
  return code;
}

void C1MurvexDesign::Fail(int code, const char* method) const {
  RaiseWallError(trace_, Murvex_ErrNo(code), method);
}

double C1MurvexDesign::GammaM(const SInternalForces& f) const {
  if (IsSet(f.bAccidental) || IsSet(f.bFire)) return gamma_.gM2;
  if (IsSet(f.bThird)) return gamma_.gM3;
  return gamma_.gM1;
}

double C1MurvexDesign::CalcFd(const SMate* mate, double A, const SInternalForces& forces, bool bReduced) const {
  if (!mate) return 0.0;
  if (!std::isfinite(mate->fk) || !std::isfinite(A)) Fail(IllegalMaterialValue, "CalcFd");
  double eta = 1.0;
  if (annex_ == 1 && !IsSet(forces.bFire)) eta = 0.85;
  double fd = eta * 0.1 * mate->fk / GammaM(forces);
  // Small sections carry less: EN 1996-1-1 6.1.2.1(3).
  const double Am = A / 10000.0;
  if (Am < 0.1) fd *= 0.7 + 3.0 * Am;
  if (annex_ == 1 && bReduced) fd *= 0.8;
  return fd;
}

double C1MurvexDesign::CalcFvd(const SMate* mate, double /*A*/, const SInternalForces& forces, int place,
                               bool bInPlane, double* fvltd, double* fvkd) const {
  if (!mate) return 0.0;
  if (!(mate->fbtcal >= 0.01) || !std::isfinite(mate->fbtcal) || !std::isfinite(mate->fvk0))
    Fail(IllegalMaterialValue, "CalcFvd");
  const double fvk0 = 0.1 * mate->fvk0;
  const double fbt = 0.1 * mate->fbtcal;

  // In the plane the compressed length comes from the moment in the plane
  // (DIN EN 1996-1-1/NA, NCI zu 6.2); the records hold none at the top,
  // where the forces in the plane act at or below it.
  const double N = place == 0 ? forces.No : forces.Nu;
  const double M = bInPlane ? (place == 0 ? 0.0 : forces.MSu) : (place == 0 ? forces.Mo : forces.Mu);
  const double Lc = bInPlane ? 100.0 * l_ : t_;
  const double width = bInPlane ? t_ : 100.0 * l_;

  const auto compressedLength = [Lc](double e) {
    return std::min(1.5 * (1.0 - 2.0 * e / Lc) * Lc, Lc);
  };
  const double e = std::fabs(N) > 0.001 ? std::fabs(100.0 * M) / std::fabs(N) : 9999.0;
  // Mean compressive stress on the compressed length; without a compressed
  // length (a resultant at or beyond the edge) there is none to count on.
  // Otherwise the stress is that on the length the shear check multiplies
  // it with: out of the plane that of the end eccentricity, which annex
  // code 1 caps at t/3.  A stress on the shorter length of the uncapped
  // eccentricity would grow without bound as e nears t/2, and the
  // resistance with it.
  double sigma = 0.0;
  if (Lc > 0.0 && width > 0.0 && compressedLength(e) > 0.0) {
    const double lc = compressedLength(bInPlane ? e : EndEccentricity(annex_, t_, M, N));
    sigma = std::fabs(N) / (lc * width);
  }

  const double fvk = FrictionShearStrength(annex_, fvk0, sigma, bInPlane, system_.iPerpendOpen != 0,
                                           NormalisedUnitStrength(*mate));
  const double fvlt = bInPlane ? 0.45 * fbt * std::sqrt(sigma / fbt + 1.0) : 9999999.0;
  const double gM = GammaM(forces);
  if (fvltd) *fvltd = fvlt / gM;
  if (fvkd) *fvkd = fvk / gM;
  return std::min(fvk, fvlt);
}

double C1MurvexDesign::CalcE(const SMate* mate, const SInternalForces& forces) const {
  if (!mate) return 0.0;
  if (!(mate->dE >= 0.01) || !std::isfinite(mate->dE)) Fail(IllegalMaterialValue, "CalcE");
  return 0.1 * mate->dE / GammaM(forces);
}

double C1MurvexDesign::CalcSk(double h, double e) const {
  const double t = t_;
  const double a = system_.dBearing;
  const double L = system_.dL;
  const int n = system_.iEdges;
  const bool bRecommended = IsNotAnnex1(annex_, 1);
  const bool bHeld = n == 3 || n == 4;
  // Unknown edge support, no distance to the holding walls (which would give
  // no buckling reduction at all) or numbers that are not numbers.
  if (n < 1 || n > 4 || (bHeld && !bRecommended && annex_ != 1) || (bHeld && !(L > 0.0)) ||
      !std::isfinite(h) || !std::isfinite(e) || !std::isfinite(t) || !std::isfinite(a) ||
      (bHeld && !std::isfinite(L)))
    Fail(IllegalEdgeSupport, "CalcSk");

  // Floors clamping the wall reduce its effective height: EN 1996-1-1
  // 5.5.1.2(10), a wall restrained by floors at its top and bottom.  With no
  // floor at the top node the switch has nothing to clamp with: ρ2 = 1.0.
  double rho2 = 1.0;
  if (IsSet(system_.bClamp) && bFloorAtTop_) {
    if (bRecommended) {
      if (a > 0.67 * t && e <= 0.25 * t) rho2 = 0.75;
    } else if (annex_ == 1) {
      const bool bFullBearing = a >= t - 0.001;
      if (t <= 17.5 && bFullBearing) rho2 = 0.75;
      if (17.5 <= t && t <= 25.0 && bFullBearing) rho2 = 0.90;
      if (t >= 25.0) rho2 = 1.0;
    }
  }

  switch (n) {
    case 1: return 2.0 * h;
    case 2: return rho2 * h;
    case 3: {
      const double hef = rho2 * h / (1.0 + std::pow(rho2 * h / (3.0 * L), 2));  // (5.6)
      if (!bRecommended) return std::max(hef, 0.3 * h);
      return h < 3.5 * L ? hef : h * std::max(1.5 * L / h, 0.3);
    }
    default: {
      const double hef = rho2 * h / (1.0 + std::pow(rho2 * h / L, 2));  // (5.8)
      if (bRecommended) return h <= 1.15 * L ? hef : 0.5 * L;
      return h / L <= 1.0 ? hef : L / 2.0;
    }
  }
}

}  // namespace Murvex
