// Serviceability of the wall (eccentricity limits, edge strain of a wall bent
// in its plane) and the basement-wall rule of the simplified method
// (EN 1996-3 4.5).
#include <algorithm>
#include <cmath>
#include <optional>

#include "c1_murvex.h"

using namespace Murvex;

namespace {

// Marks a serviceability check that does not apply to the variant.
constexpr double kNotApplicable = -0.001;

// Design situations of the serviceability checks.
constexpr int kCharacteristic = 3;
constexpr int kFrequent = 4;

// Basement-wall states.
enum BasementStatus {
  kBasementApplies = 0,
  kGeneralMethod = 1,
  kNotLowestStorey = 2,
  kNoM4 = 3,
  kFillTooHigh = 11,
  kStoreyTooHigh = 12,
  kWallTooThin = 13,
  kSurchargeTooHigh = 14,
};

// Edge strain of a wall bent in its plane: the compressed length lc = 3·(Lw/2 − eS)
// carries N as a triangle with the peak stress 2N/lc; the uncompressed rest
// opens by (Lw − lc)·σ/lc over the modulus.  A wall without a compressed
// length is fully cracked: it has no strain to compute.
std::optional<double> EdgeStrain(double N, double Lw, double eS, double Ed) {
  const double lc = 3.0 * (Lw / 2.0 - eS);
  if (!(lc > 0.0) || !(Ed > 0.0)) return std::nullopt;
  const double sigma = 2.0 * N / lc;
  const double strain = ((Lw - lc) * sigma / lc) / Ed;
  if (!std::isfinite(strain)) return std::nullopt;
  return strain;
}

// The basement rule as a utilisation: the least required load over the
// design load and the design load over the greatest admissible one, the
// larger of the two.  A design load of nothing (or tension) against a
// required one fails.
double BasementUtilisation(double N, double Nmin, double Nmax) {
  const double max = AxialUtilisation(N, Nmax);
  if (!(Nmin > 0.0)) return max;
  const double min = N > 0.0 ? CheckedUtilisation(Nmin / N) : kUtilisationNotComputable;
  return std::max(min, max);
}

}  // namespace

void C1Murvex::CalcMWGebrauch(int art, int row, int /*m2*/, int /*m3*/, int /*m4*/, double /*lf*/,
                              const SInternalForces& f, SResult& r) {
  if (checks_.iService == 0) return;
  const double N = f.Nu, M = f.Mu, MS = f.MSu;
  const double e = CalcExzentrizitaet(M, N, false);
  const double eS = CalcExzentrizitaet(MS, N, false);
  const double t = wall_.t, Lw = 100.0 * wall_.l, H = 100.0 * wall_.h;
  const bool bInPlane = std::fabs(MS) > 0.01;
  const double Ed = CalcE(row, f);

  if (art == kCharacteristic) {
    r.t3N = N, r.t3M = M, r.t3E = e, r.t3EAdm = t / 3.0;
    r.t3Utl = Utilisation(e, t / 3.0);
    if (bInPlane) {
      const std::optional<double> strain = EdgeStrain(N, Lw, eS, Ed);
      r.edgeN = N, r.edgeM = MS, r.edgeE = eS, r.edgeEAdm = Lw / 6.0;
      r.edgeStrain = strain.value_or(kUtilisationNotComputable);
      if (!(eS > Lw / 6.0))
        r.edgeUtl = kNotApplicable;
      else
        r.edgeUtl = strain ? CheckedUtilisation(*strain / 0.001) : kUtilisationNotComputable;
    }
  } else if (art == kFrequent && bInPlane) {
    r.l3N = N, r.l3M = MS, r.l3E = eS, r.l3EAdm = Lw / 3.0;
    r.l3Utl = H / Lw < 0.5 ? Utilisation(eS, Lw / 3.0) : kNotApplicable;
  }
}

int C1Murvex::CalcKellerwand(int row, int m2, int m3, int m4, const SInternalForces& f,
                             SResult& r) {
  r.iBasementDone = 1;
  auto status = [&r](int code) { return r.iBasementStatus = code; };
  if (m2 == 1) return status(kGeneralMethod);
  if (m3 != 2) return status(kNotLowestStorey);
  if (m4 == 0) return status(kNoM4);

  const bool bEarth = wallData_.iEarth != 0;
  const double gammaE = bEarth ? wallData_.dSoilWeight : 0.0;  // kN/m³
  const double pq = bEarth ? wallData_.dSurchargeQ : 0.0;     // kN/m²
  const double he = wallData_.dFillHeight;                     // m
  const double fd = 10000.0 * CalcFd(row, 100.0 * wall_.l * wall_.t, f, IsSet(system_.bReducedFd));
  const double t = 0.01 * wall_.t;  // m
  // DIN EN 1996-3/NA 4.5: the limits hold for the length of wall the axial
  // forces act on (the wall's own length, over which fd is taken); the
  // distance of the cross walls enters β only.
  const double b = wall_.l;         // m
  const double bc = system_.dL;     // m, distance of the cross walls
  const double r0 = system_.dUnitHeight > 1.0 ? system_.dOverlap / system_.dUnitHeight : 0.5;

  // Clear height between the slabs: half of the thicker slab at each node.
  auto slab = [this](int floorRow) {
    const SFloor* floor = Floor(floorRow);
    return floor ? ThickerSlab(*floor) : 0.0;
  };
  const double hs = wall_.h - (slab(0) + slab(2)) * 0.005;

  if (he > 1.15 * hs) return status(kFillTooHigh);
  if (hs > 2.6) return status(kStoreyTooHigh);
  if (t < 0.2) return status(kWallTooThin);
  if (pq > 5.0) return status(kSurchargeTooHigh);

  r.NBasementMax = fd * t * b / 3.0;                                  // (4.10)
  r.NBasementMin = gammaE * hs * he * he * b / (BasementBeta(bc, hs, r0) * t);  // (4.11)
  // The rule's verdict on the design load at half the height of the fill.
  r.utlf = BasementUtilisation(f.Nf, r.NBasementMin, r.NBasementMax);
  r.fdf = fd / 1000.0;  // N/mm²
  return status(kBasementApplies);
}

// EN 1996-3 4.5 (4.11): β = 20 for cross walls at bc ≥ 2h, 40 for bc ≤ h,
// 60 − 20·bc/h between.  A wall without cross walls (no distance given, or
// three held edges, where the distance is that to the free edge and one
// cross wall stands alone) arches between none: β = 20, as for cross walls
// far apart.  Units whose overlap is less than 0.4 of their height carry no
// arching between cross walls either (DIN EN 1996-3/NA).
double C1Murvex::BasementBeta(double bc, double hs, double overlapRatio) const {
  const bool bCrossWalls = system_.iEdges != 3 && bc > 0.0 && std::isfinite(bc);
  if (!bCrossWalls || bc >= 2.0 * hs || overlapRatio < 0.4) return 20.0;
  if (bc >= hs) return 60.0 - 20.0 * bc / hs;
  return 40.0;
}
