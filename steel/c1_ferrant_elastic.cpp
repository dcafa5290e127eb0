// Elastic stresses of every plate element at seven points along it, on both
// surface fibres: the governing stresses and utilisations of each element
// and of the section with their places, the classes, and the DIN plastic
// reserve of doubly symmetric I-sections.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>

#include "c1_ferrant.h"
#include "check_input.h"
#include "frt_record_ops.h"
#include "plastic_distribution.h"

using Ferrant::ThrowErrNo;

namespace {

constexpr const char* kCalcElastic = "CalcElastic";
// A bimoment (kNm²) below this warps nothing.
constexpr double kNoWarping = 1e-9;
const double kSqrt3 = std::sqrt(3.0);

// One check point along an element; the start and end of the clear width
// give the edge stresses of the classification.
struct CheckPoint {
  double x;
  bool start;
  bool end;
};

// Keeps the value of larger magnitude, sign and all; true when it changed.
bool KeepLarger(double& stored, double value) {
  if (!(std::fabs(value) > std::fabs(stored))) return false;
  stored = value;
  return true;
}

// Stable, in place and without the buffer std::stable_sort allocates: seven
// points per element and force set.
template <std::size_t N>
void SortByPlace(std::array<CheckPoint, N>& points) {
  for (std::size_t i = 1; i < N; ++i) {
    const CheckPoint p = points[i];
    std::size_t j = i;
    for (; j > 0 && p.x < points[j - 1].x; --j) points[j] = points[j - 1];
    points[j] = p;
  }
}

// Whether a point's comparison stress hypot(sigma, shear) can change what
// the element keeps.  It cannot where it is discarded (exempt, in an end
// zone) or where it stays below the element's largest, which the bound
// |sigma| + |shear| (widened for the rounding of both) shows without the
// square root.  Near the double range it is always computed, for the range
// checks that follow.
bool ComparisonStressNeeded(double sigma, double shear, double fyd, bool discarded, double largest) {
  const double bound = (std::fabs(sigma) + std::fabs(shear)) * (1.0 + 1e-14);
  const bool withinRange = bound < 1e290 && fyd > 1e-10;
  return !withinRange || !(discarded || bound < std::fabs(largest));
}

double LargestUtilisation(const FRT_ResElasticElement& s) {
  return std::max({s.utlSigma, s.utlSigmaV, s.utlTau});
}

}  // namespace

namespace Ferrant {

std::array<double, 8> JqxForces(const FRT_InternalForces& f) {
  return {f.N, f.My, f.Mz, f.Mw, f.Vy, f.Vz, f.Mx, f.Mxs};
}

}  // namespace Ferrant

int C1Ferrant::CalcElastic(double fy, const FRT_InternalForces* forces, int allowPlasticReserve,
                           Ferrant::ElasticResultRef res) {
  Ferrant::LastErrorState::Clear();
  plasticReserve_ = (allowPlasticReserve & 0xFF) != 0;
  EvaluateElastic(fy, forces, res);
  Ferrant::ElasticResultRef stored = Ferrant::RefTo(lastElastic_);
  // Entries beyond both counts are cleared in both records (the stored one
  // since the section was prepared): copying the others stores the same.
  const std::size_t used = std::size_t(std::max(stored.nElements, res.nElements));
  Ferrant::records::CopyElastic(stored, res, used);
  return 1;
}

void C1Ferrant::EvaluateElastic(double fy, const FRT_InternalForces* forces,
                                Ferrant::ElasticResultRef res) const {
  Ferrant::records::ClearElastic(res);
  const double fyd = Ferrant::DesignStrength(fy, Gamma0(), kCalcElastic);
  const FRT_InternalForces& f = Ferrant::CheckForces(forces, kCalcElastic);
  EvaluateSection(f, fyd, res);
}

void C1Ferrant::EvaluateSection(const FRT_InternalForces& f, double fyd,
                                Ferrant::ElasticResultRef res) const {
  // The element table must describe the profile as it is now.
  const int n = JQX_PRO_GetnTqe(profile_.Handle(), 0);
  if (n <= 0 || n != elementCount_ || std::size_t(n) >= res.element.size()) {
    ThrowErrNo(Ferrant::kIllegalProfil, kCalcElastic);
  }
  res.nElements = n;
  const std::array<double, 8> jqxForces = Ferrant::JqxForces(f);
  // A section checked once by its stresses (an effective section) needs no
  // plastic classes of its plates.
  const std::optional<std::vector<Ferrant::PlasticShare>> shares =
      directStresses_ ? std::nullopt : PlasticCompressedShares(f, fyd);
  for (int i = 0; i < n; ++i) {
    std::optional<Ferrant::PlasticShare> share;
    if (shares) share = (*shares)[std::size_t(i)];
    EvaluateElement(i, jqxForces, res, f.N, fyd, share);
  }
  CheckDinPlasticReserve(f, res, fyd);
}

void C1Ferrant::EvaluateElement(int i, const std::array<double, 8>& forces,
                                Ferrant::ElasticResultRef res, double N, double fyd,
                                std::optional<Ferrant::PlasticShare> share) const {
  const FRT_ElementLagerung& e = Element(i);
  FRT_ResElasticElement& entry = res.element[std::size_t(i)];
  entry.typ = e.Typ;
  std::memcpy(entry.name, e.Name, sizeof e.Name);
  entry.name[sizeof e.Name - 1] = '\0';
  if (IsLink(i)) return;

  const double l = jqxElements_[std::size_t(i)].length;
  const bool startZone = e.da > 0.0, endZone = e.de > 0.0;
  // The clear width's edges are chosen by where they lie, not by their rank:
  // an end zone longer than a third of the plate changes the order.
  std::array<CheckPoint, 7> points{{
      {0.0, !startZone, false},
      {startZone ? e.da : l / 4.0, startZone, false},
      {l / 2.0, false, false},
      {endZone ? l - e.de : 3.0 * l / 4.0, false, endZone},
      {l, false, !endZone},
      {l / 3.0, false, false},
      {2.0 * l / 3.0, false, false},
  }};
  SortByPlace(points);

  static constexpr int kSurfaces[] = {-1, 1}, kMid[] = {0};
  const std::span<const int> fibres = thickWalled_ ? std::span<const int>(kMid) : std::span<const int>(kSurfaces);
  double start[3] = {0.0, 0.0, 0.0}, end[3] = {0.0, 0.0, 0.0};
  for (const CheckPoint& p : points) {
    const double xl = l > 0.0 ? std::clamp(p.x / l, 0.0, 1.0) : 0.0;
    for (int fibre : fibres) {
      double out[2] = {0.0, 0.0};
      // The forces are finite, so only stresses beyond double range fail.
      if (!StressAt(i, fibre, xl, forces, out)) {
        ThrowErrNo(Ferrant::kIllegalInternalForce, kCalcElastic);
      }
      const double sigma = out[0], tau = out[1];
      CalcElementStress(i, fibre, sigma, tau, res, xl, fyd);
      if (p.start) start[fibre + 1] = sigma;
      if (p.end) end[fibre + 1] = sigma;
    }
  }
  SetMaxct(i, start, end, res, N, fyd, share);
}

std::optional<std::vector<Ferrant::PlasticShare>> C1Ferrant::PlasticCompressedShares(
    const FRT_InternalForces& f, double fyd) const {
  // A bimoment has no place in a plane neutral axis.
  if (thickWalled_ || std::fabs(f.Mw) > kNoWarping) return std::nullopt;
  SharesOf& last = lastShares_;
  if (last.valid && last.N == f.N && last.My == f.My && last.Mz == f.Mz && last.fyd == fyd) return last.shares;
  last = {true, f.N, f.My, f.Mz, fyd, ComputeCompressedShares(f, fyd)};
  return last.shares;
}

std::optional<std::vector<Ferrant::PlasticShare>> C1Ferrant::ComputeCompressedShares(
    const FRT_InternalForces& f, double fyd) const {
  PlasticSection& section = plasticSection_;
  if (!section.plates) {
    // The plates of the section as prepared; links carry nothing.
    std::vector<Ferrant::plastic::Plate> plates;
    for (int i = 0; i < elementCount_; ++i) {
      if (IsLink(i)) continue;
      const JqxElementValues& j = jqxElements_[std::size_t(i)];
      const FRT_ElementLagerung& e = elements_[std::size_t(i)];
      const double l = j.length;
      Ferrant::plastic::Plate p{j.ya, j.za, j.ye, j.ze, j.ta, j.te, 0.0, 1.0};
      if (l > 0.0) p.from = e.da / l, p.to = (l - e.de) / l;
      plates.push_back(p);
      section.of.push_back(i);
    }
    section.plates.emplace(plates, section_.yS, section_.zS, section_.Iy, section_.Iz, section_.Iyz);
  }
  const auto found = section.plates->Distribute(f.N, f.My, f.Mz, 0.1 * fyd);
  if (!found) return std::nullopt;
  std::vector<Ferrant::PlasticShare> byElement(std::size_t(elementCount_), {0.0, {false, false}});
  for (std::size_t k = 0; k < section.of.size(); ++k) {
    byElement[std::size_t(section.of[k])] = {found->shares[k], found->edges[k]};
  }
  return byElement;
}

int C1Ferrant::CalcElementStress(int i, int fibre, double sigma, double tau,
                                 Ferrant::ElasticResultRef res, double xl, double fyd) const {
  const FRT_ElementLagerung& e = Element(i);
  const double width = e.c + e.da + e.de;
  const bool inEndZone =
      width > 0.0 && (xl < e.da / width - 0.001 || xl > (width - e.de) / width + 0.001);
  // DIN 18800-1 El. 748 exempts the comparison stress where either stress
  // is low; EN 1993-1-1 (6.1) knows no such exemption.
  const bool exempt = IsDin() && (std::fabs(sigma) < 0.5 * fyd || std::fabs(tau) < 0.5 * fyd / kSqrt3);
  FRT_ResElasticElement& entry = res.element[std::size_t(i)];
  // Finite forces may still give stresses beyond double range; a design
  // strength near zero, utilisations beyond it.
  const double shear = kSqrt3 * tau;
  double sigmaV = ComparisonStressNeeded(sigma, shear, fyd, exempt || inEndZone, entry.sigmaV)
                      ? std::hypot(sigma, shear)
                      : 0.0;
  if (!std::isfinite(sigmaV)) ThrowErrNo(Ferrant::kIllegalInternalForce, kCalcElastic);
  const double utlSigma = std::fabs(sigma) / fyd;
  double utlSigmaV = sigmaV / fyd;
  double utlTau = std::fabs(tau) / (fyd / kSqrt3);
  if (!std::isfinite(utlSigmaV) || !std::isfinite(utlTau)) {
    ThrowErrNo(Ferrant::kIllegalParameter, kCalcElastic);
  }
  if (exempt) {
    sigmaV = 0.0;
    utlSigmaV = 0.0;
  }
  // Shear at the joints is the fillets' and the other plate's.
  if (inEndZone) {
    tau = sigmaV = utlSigmaV = utlTau = 0.0;
  }

  KeepLarger(entry.sigma, sigma);
  KeepLarger(entry.tau, tau);
  KeepLarger(entry.sigmaV, sigmaV);
  KeepLarger(entry.utlSigma, utlSigma);
  KeepLarger(entry.utlSigmaV, utlSigmaV);
  KeepLarger(entry.utlTau, utlTau);

  FRT_ResElasticElement& summary = res.summary;
  const FRT_ResPlace here{i, fibre, xl};
  if (KeepLarger(summary.sigma, entry.sigma)) res.placeSigma = here;
  if (KeepLarger(summary.tau, entry.tau)) res.placeTau = here;
  if (KeepLarger(summary.sigmaV, entry.sigmaV)) res.placeSigmaV = here;
  KeepLarger(summary.utlSigma, entry.utlSigma);
  KeepLarger(summary.utlSigmaV, entry.utlSigmaV);
  KeepLarger(summary.utlTau, entry.utlTau);
  res.utl = LargestUtilisation(summary);
  return 1;
}

int C1Ferrant::CheckDinPlasticReserve(const FRT_InternalForces& given, Ferrant::ElasticResultRef res,
                                      double fyd) const {
  const bool applies = hasShape_ && norm_ == "DIN" && plasticReserve_ &&
                       profileType_ == Ferrant::kProfileRolledI;
  if (!applies) return 1;
  if (std::fabs(given.Mxs) > 0.1 || std::fabs(given.Mw) > 0.1) return 0;
  // The shape factors 1.14 and 1.25 belong to the I-section's own axes.
  FRT_InternalForces f = given;
  RotateForces(&f);
  const double fk = fyd / 10.0;
  const double Wy = ElasticModulus(Ferrant::kMy);
  const double Wz = ElasticModulus(Ferrant::kMz);
  const double n = f.N / section_.A, my = 100.0 * f.My / Wy, mz = 100.0 * f.Mz / Wz;
  const double elastic = (std::fabs(n) + std::fabs(my) + std::fabs(mz)) / fk;
  const double plastic = (std::fabs(n) + std::fabs(my) / 1.14 + std::fabs(mz) / 1.25) / fk;
  FRT_ResElasticElement& summary = res.summary;
  // DIN 18800-1 El. 750: the reserve alpha_pl needs plates within the
  // elastic-plastic grenz(b/t) of Table 15 (classes 1 and 2).
  if (res.crossClass <= 2) summary.utlSigma = std::min({summary.utlSigma, elastic, plastic});
  // DIN 18800-1 El. 749: sigma_v may reach 1.1 fyd where the stresses of N
  // and M are small, |sigma_N| + |sigma_M| <= 0.8 fyd (magnitudes: signed
  // sums would let every compressive combination pass).
  const double an = std::fabs(n);
  if (elastic > 1.0 && an + std::fabs(my) <= 0.8 * fk && an + std::fabs(mz) <= 0.8 * fk) {
    summary.utlSigmaV /= 1.1;
  }
  res.utl = LargestUtilisation(summary);
  return 1;
}
