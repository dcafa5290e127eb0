// One plate element of a class-4 or cold-formed member in the effective
// profile: its effective width after EN 1993-1-5 4.4 with the column-like
// interpolation of 4.5.4 (AISC / CSA: Winter's formula), its pieces as walls
// and its ineffective parts as eccentricity links, which keep the profile
// connected but carry nothing.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "c1_ferrant.h"
#include "plate_buckling_din.h"
#include "steel_ksigma.h"

namespace {

// E pi² / (12 (1 - nu²)) in kN/cm².
constexpr double kPlateEuler = 18980.0;
constexpr double kNoCompression = -0.001;
constexpr double kThinnest = 0.001;

bool IsAiscLike(const std::string& norm) { return norm == "AISC" || norm == "CSA"; }

// JqxReg radii of a wall line: r1, r3 at its start, r2, r4 at its end.
struct Radii {
  double r1, r2, r3, r4;
};

}  // namespace

double C1Ferrant::CalcKSigmaEdgeFold(int i, int nc, const std::string& norm, double psi,
                                     double alpha, double sigmaA, double sigmaE) const {
  double kSigma = 0.0, kTau = 0.0;
  CalcKSigma(nc, i, norm, &kSigma, &kTau, psi, alpha, sigmaA, sigmaE);
  const int g = FindPlateGroup(i);
  if (g < 0 || groups_[std::size_t(g)].iStiffenerKind != 2) return kSigma;
  const Ferrant::SGroup& group = groups_[std::size_t(g)];
  const int n = group.iGroupNachbar2 >= 0 ? group.iGroupNachbar2 : group.iGroupNachbar1;
  const double bN = n >= 0 ? groups_[std::size_t(n)].bp : 0.0;
  // EN 1993-1-3 (5.13b), with the exponent as the library has always taken it.
  const double r = group.bp / bN;
  if (r <= 0.35) return 0.5;
  if (r <= 0.6) return 0.5 + 0.83 * std::pow((r - 0.35) * (r - 0.35), 0.333);
  return kSigma;
}

bool C1Ferrant::AddEffectivePlate(int i, int newProfile, int iteration, int elementClass,
                                  Ferrant::EffectiveWork& work, Ferrant::PieceMap& map,
                                  const std::vector<double>& tRed,
                                  const std::vector<Ferrant::StiffenerPlateRecord>& records,
                                  bool onlyLast, bool onlyFirst, double fy, double a,
                                  double width, double sigmaA, double sigmaE) {
  const FRT_ElementLagerung& rec = elements_[std::size_t(i)];
  const JqxElementValues& ev = jqxElements_[std::size_t(i)];
  const bool coldFormed = IsColdFormed();
  const bool aisc = traits_.aiscRules && IsAiscLike(norm_);

  // 1. Width and thickness.
  const double b = width >= 0.001 ? width : ev.length;
  const double t = 0.5 * (rec.ta + rec.te);
  const int nc = rec.nConnected;
  const double alpha = b > 0.0 ? a / b : 99999.0;

  // 2. Cold-formed context.
  const int g = coldFormed ? FindPlateGroup(i) : -1;
  const Ferrant::SGroup* group = g >= 0 ? &groups_[std::size_t(g)] : nullptr;
  const double bG = group && group->bp >= 0.001 ? group->bp : b;
  const bool inStiffener = group && group->iStiffenerKind != 0;
  const bool corner = coldFormed && cfPlates_[std::size_t(i)].corner;

  // 3. A plate without a supported edge (every link among them) is left out.
  if (nc <= 0) return false;

  // 4. Stress ratio, the more compressed end as reference (below -0.001 N/mm²
  // wherever the ratio is used), so that equal end stresses give psi = 1.
  const double reference = std::min(sigmaA, sigmaE);
  const double other = std::max(sigmaA, sigmaE);
  double psi = reference < 0.0 ? other / reference : 1.0;
  // End stresses equal but for rounding are uniform compression (Table 4.2
  // steps at psi = 1).
  if (std::isnan(psi) || psi > 1.0 - 1e-9) psi = 1.0;
  psi = std::clamp(psi, -1.0, 1.0);

  double fractions[4] = {0.0, 0.0, 0.0, 0.0};
  bool effective[4] = {true, true, true, true};
  int pieces = 0;
  const bool whole = corner || (sigmaA > kNoCompression && sigmaE > kNoCompression);
  if (!whole) {
    // 6. Buckling factor.
    double kSigma = 0.0, kTau = 0.0;
    CalcKSigma(nc, i, norm_, &kSigma, &kTau, psi, alpha, sigmaA, sigmaE);
    // An outstand whose free edge is the more compressed (a flange under Mz)
    // takes the first half of EN 1993-1-5 Table 4.2: 0.57 at psi = 0.
    if (!aisc && nc == 1 && FreeEdgeMoreCompressed(i, sigmaA, sigmaE)) {
      kSigma = Ferrant::KSigmaOutstandFreeEdge(psi);
    }
    if (inStiffener && !aisc) kSigma = CalcKSigmaEdgeFold(i, nc, norm_, psi, alpha, sigmaA, sigmaE);

    // 7. Slenderness (EN 1993-1-5 4.4(2)).
    const double bBar = coldFormed ? bG : b;
    double lambdaP = Ferrant::plate::PlateSlenderness(bBar / t, fy, kSigma);
    if (iteration > 1 && work.lambda_p_red[std::size_t(i)] >= 0.0) {
      lambdaP = work.lambda_p_red[std::size_t(i)];
    }
    // 8. Reduction factor.
    double rho = nc == 2 ? Ferrant::plate::RhoInternal(lambdaP, psi)
                         : Ferrant::plate::RhoOutstand(lambdaP);
    rho = std::clamp(rho, 0.0, 1.0);
    // 9. Column-like behaviour (EN 1993-1-5 4.5.4).
    const double sigmaCrP = kPlateEuler * (t / b) * (t / b) * kSigma;
    const double sigmaCrC = kPlateEuler * (t / a) * (t / a);
    double xi = sigmaCrP / sigmaCrC - 1.0;
    if (xi < 1.0) {
      xi = std::max(xi, 0.0);
      const double lambdaC = std::sqrt(0.1 * fy / sigmaCrC);
      const double chiC = CalcChi('a', lambdaC, 0.0);
      rho = (rho - chiC) * xi * (2.0 - xi) + chiC;
    }
    // 10. Winter's formula.
    if (aisc) {
      double w = group ? group->GetFlatWidth() : 0.0;
      if (w < 0.001) w = ev.length;
      const double lambda = (1.052 / std::sqrt(kSigma)) * (w / t) * std::sqrt(fy / 200000.0);
      rho = lambda > 0.673 ? (lambda - 0.22) / (lambda * lambda) : 1.0;
    }
    // 11. Plates that keep their width.
    if (rec.Typ == Ferrant::kPlateLink || (elementClass < 4 && !coldFormed) || b < kThinnest ||
        t < kThinnest || !std::isfinite(rho)) {
      rho = 1.0;
    }
    rho = std::clamp(rho, 0.0, 1.0);
    // 12. Pieces.
    work.lambda_p[std::size_t(i)] = lambdaP;
    if (!(aisc && rho == 1.0)) {
      pieces = SplitEffectiveWidth(rec.ba != 0, rec.be != 0, norm_, coldFormed, fractions,
                                   effective, rho, psi, sigmaA, sigmaE);
      if (coldFormed && rho >= 0.99) std::fill_n(effective, 4, true);
    }
  }

  // 13. Adding.
  const double tr = tRed[std::size_t(i)];
  const int flag = records[std::size_t(i)].tRedFlag;
  const Radii radii{ev.r1, ev.r2, ev.r3, ev.r4};
  auto add = [&](char kind, double f0, double f1, double ta, double te, bool first, bool last) {
    JqxWallLine w{};
    w.kind = kind;
    w.yA = ev.ya + f0 * (ev.ye - ev.ya);
    w.zA = ev.za + f0 * (ev.ze - ev.za);
    w.yE = last ? ev.ye : ev.ya + f1 * (ev.ye - ev.ya);
    w.zE = last ? ev.ze : ev.za + f1 * (ev.ze - ev.za);
    w.ta = ta;
    w.te = te;
    // A fillet belongs to the joint at the element's own end only.
    if (first) w.r1 = radii.r1, w.r3 = radii.r3;
    if (last) w.r2 = radii.r2, w.r4 = radii.r4;
    const int line = JQX_PRO_AddWLine(newProfile, w);
    if (line >= 0 && kind == 0 && rec.Name[0] != '\0') {
      char name[sizeof rec.Name] = {};
      std::memcpy(name, rec.Name, sizeof rec.Name - 1);
      JQX_PRO_SetWLineGroup(newProfile, line, name);
    }
    map.iOldPlate.push_back(kind == 0 ? i : -1);
  };
  if (pieces == 0) {
    const bool reduced = tr >= 0.0 && flag >= 1 && flag <= 3;
    add(0, 0.0, 1.0, reduced ? tr : rec.ta, reduced ? tr : rec.te, true, true);
    return false;
  }

  // The last piece of any width closes at the element's end.
  int lastPiece = -1, firstPiece = -1;
  for (int k = 0; k < pieces; ++k) {
    if (fractions[k] < 0.001) continue;
    if (firstPiece < 0) firstPiece = k;
    lastPiece = k;
  }
  bool linked = false;
  double cursor = 0.0;
  for (int k = 0; k < pieces; ++k) {
    if (fractions[k] < 0.001) continue;
    const double f0 = cursor;
    const double f1 = k == lastPiece ? 1.0 : std::min(1.0, cursor + fractions[k]);
    cursor = f1;
    const char kind = effective[k] ? 0 : 1;
    if (kind == 1) linked = true;
    if ((onlyLast && k != lastPiece) || (onlyFirst && k != firstPiece)) continue;
    double ta = rec.ta + f0 * (rec.te - rec.ta);
    double te = rec.ta + f1 * (rec.te - rec.ta);
    const bool reduced = tr >= 0.0 && ((flag == 2 && k == firstPiece) ||
                                       (flag == 1 && k == lastPiece) || flag == 3);
    if (reduced) ta = te = tr;
    add(kind, f0, f1, ta, te, k == firstPiece, k == lastPiece);
  }
  return linked;
}
