// Plate buckling of every plate element by DIN 18800-3, and the shear
// buckling of the web by EN 1993-1-5 section 5.
#include <algorithm>
#include <array>
#include <cmath>

#include "c1_ferrant.h"
#include "check_input.h"
#include "plate_buckling_din.h"
#include "steel_ksigma.h"

using Ferrant::ThrowErrNo;

namespace {

constexpr const char* kCalcPB = "Calc_PB";
constexpr double kShortestField = 0.001;
constexpr double kNarrowestField = 0.0001;
constexpr double kTension = 0.001;
constexpr double kThinnest = 0.001;
constexpr double kGivenCoefficient = 0.01;
// Shear stresses (N/mm²) below this buckle nothing.
constexpr double kNoShear = 0.001;
constexpr double kSqrt3 = 1.7320508075688772;

// The value of the largest magnitude; the later one wins a tie.
void KeepLargest(double& kept, double value) {
  if (std::fabs(value) >= std::fabs(kept)) kept = value;
}

}  // namespace

int C1Ferrant::RunPlateBuckling(double fy, const FRT_InternalForces* forces, double sky,
                                double skz, double L, double kSigma, double kTau,
                                const PlateBucklingArrays& res) {
  Ferrant::LastErrorState::Clear();
  for (double* column : {res.utl, res.kSigma, res.kTau, res.kappaPK, res.kappaK, res.kappaP}) {
    std::fill(column, column + res.entries, 0.0);
  }
  if (!forces) ThrowErrNo(Ferrant::kIllegalParameter, kCalcPB);
  CalcPlasticValues();
  if (norm_ != "DIN") ThrowErrNo(Ferrant::kIllegalNorm, kCalcPB);
  if (profileType_ == Ferrant::kProfileCHS) ThrowErrNo(Ferrant::kIllegalProfil, kCalcPB);
  if (!(L > kShortestField) || !std::isfinite(L)) {
    ThrowErrNo(Ferrant::kIllegalPlateBuckling_L, kCalcPB);
  }
  RequireStabilityInput(kCalcPB, fy, *forces, {sky, skz}, {kSigma, kTau}, false);
  // The plate check stands on its own stresses, whatever ran before: forces
  // whose stresses cannot be computed are refused as the elastic check
  // refuses them, and the member's stored elastic result stays the caller's.
  Ferrant::ElasticResult own;
  own.element.assign(lastElastic_.element.size(), FRT_ResElasticElement{});
  Ferrant::RaiseUnder(traits_, kCalcPB, [&] {
    EvaluateElastic(fy, forces, Ferrant::RefTo(own));
    return 1;
  });

  const int count = std::min({own.nElements, elementCount_, res.entries});
  for (int i = 0; i < count; ++i) {
    lastElastic_.element[std::size_t(i)].typ = elements_[std::size_t(i)].Typ;
    if (IsLink(i)) continue;
    const FRT_ElementLagerung& e = elements_[std::size_t(i)];
    PlateField field;
    field.kind = e.nConnected;
    field.c = e.c;
    field.t = (e.ta + e.te) / 2.0;
    CalcElementEndStresses(i, forces, &field.sigmaA, &field.sigmaE, &field.tauA, &field.tauE);
    // DIN 18800-3 takes the mean shear stress of a field: at its edges a
    // web's shear stress is smallest.
    field.tauA = field.tauE = MeanFieldShear(i, *forces);
    field.kSigma = kSigma;
    field.kTau = kTau;
    if (Calc_PB_Field(i, field, fy, forces->N, sky, skz, L) == 1) {
      res.utl[i] = field.utl;
      res.kSigma[i] = field.kSigma;
      res.kTau[i] = field.kTau;
      res.kappaPK[i] = field.kappaPK;
      res.kappaK[i] = field.kappaK;
      res.kappaP[i] = field.kappaP;
    }
  }
  return 1;
}

int C1Ferrant::Calc_PB_Field(int i, PlateField& f, double fy, double N, double sky, double skz,
                             double L) {
  try {
    f.kappaPK = f.kappaK = f.kappaP = f.utl = 0.0;
    const double fyd = fy / Gamma1();
    const double sigmaMax = std::max(std::fabs(f.sigmaA), std::fabs(f.sigmaE));
    const double tauMax = std::max(std::fabs(f.tauA), std::fabs(f.tauE));
    const double alpha = f.c > 0.0 ? L / f.c : 99999.0;
    if ((f.sigmaA > kTension && f.sigmaE > kTension) || f.c < kThinnest || f.t < kThinnest ||
        f.kind <= 0) {
      return 0;
    }
    const double psi = Ferrant::PlateStressRatio(f.sigmaA, f.sigmaE, traits_.stressRatioOffset);
    double kSigma = 0.0, kTau = 0.0;
    CalcKSigma(f.kind, i, norm_, &kSigma, &kTau, psi, alpha, f.sigmaA, f.sigmaE);
    // A field shorter than wide buckles in one half-wave along it: DIN
    // 18800-3 Table 1 raises k_sigma of the internal plate with 1/alpha.
    if (f.kind == 2) kSigma = Ferrant::plate::KSigmaShortInternal(psi, alpha, kSigma);
    // An outstand whose free edge is the more compressed buckles by the
    // row of that edge (DIN 18800-3 Table 1, as the grenz(b/t) of DIN
    // 18800-1 Table 13).
    if (f.kind == 1 && FreeEdgeMoreCompressed(i, f.sigmaA, f.sigmaE)) {
      kSigma = Ferrant::KSigmaOutstandFreeEdge(psi);
    }
    if (f.kSigma < kGivenCoefficient) f.kSigma = kSigma;
    if (f.kTau < kGivenCoefficient) f.kTau = kTau;

    // The slenderness takes the characteristic strength.
    const double sigmaE = Ferrant::plate::EulerStress(f.t, f.c);
    const double lambdaP = std::sqrt(fy / (f.kSigma * sigmaE));
    const double lambdaTau = std::sqrt(fy / (kSqrt3 * f.kTau * sigmaE));
    double kappaTau = 0.0;
    Calc_PB_Kappa(f.kind, &f.kappaP, &kappaTau, lambdaP, lambdaTau, psi);

    // DIN 18800-1 El. 740: a plate within the elastic-elastic grenz(b/t)
    // needs no plate check, unless its shear stress buckles it (kappa_tau
    // below 1); its stresses are checked as they are.
    const bool shearBuckles = tauMax > kNoShear && kappaTau < 1.0;
    if (!shearBuckles && !NeedsDinPlateCheck(i, f.sigmaA, f.sigmaE, N, fy / Gamma0())) {
      f.kappaPK = f.kappaK = f.kappaP = 1.0;
      f.utl = Ferrant::plate::DinStressUtilisation(sigmaMax, tauMax, fyd);
      if (!std::isfinite(f.utl)) ThrowErrNo(Ferrant::kIllegalParameter, "Calc_PB_Field");
      return 1;
    }

    f.kappaK = 1.0;
    if (N < 0.0) {
      f.kappaK = std::min(BucklingOfAxis('Y', sky, fy).chi, BucklingOfAxis('Z', skz, fy).chi);
    }
    const double lambdaC = Ferrant::plate::ColumnSlenderness(fy, sigmaE);
    // Upper-case letter: no imperfection, the elastic column curve.
    const double chiC = CalcChi('B', lambdaC, 0.0);
    // DIN 18800-3 El. 602: a short field's factor lies between the plate's
    // kappa_P and the column's chi_c and takes kappa_P's place; kappaPK
    // reports it relative to kappa_P, so that kappaPK kappaP is the field's
    // factor (1 for a long field).
    const double kappa = Ferrant::plate::ColumnLikeFactor(lambdaC, alpha, f.kappaP, chiC);
    f.kappaPK = f.kappaP > 0.0 ? kappa / f.kappaP : 1.0;

    const double uSigma = sigmaMax / (kappa * f.kappaK * fyd);
    const double uTau = tauMax / (kappaTau * fyd / kSqrt3);
    f.utl = Ferrant::plate::DinInteraction(uSigma, uTau, kappa, kappaTau);
    if (!std::isfinite(f.utl)) ThrowErrNo(Ferrant::kIllegalParameter, "Calc_PB_Field");
    return 1;
  } catch (Ferrant::Ferrant_ErrNo code) {
    ThrowErrNo(code, "Calc_PB_Field");
  } catch (...) {
    ThrowErrNo(traits_.fatalError, "Calc_PB_Field");
  }
}

bool C1Ferrant::NeedsDinPlateCheck(int i, double sigmaA, double sigmaE, double N,
                                   double fyd) const {
  // The field's edge stresses rate the plate as the elastic check rates it.
  const double start[3] = {0.0, sigmaA, 0.0}, end[3] = {0.0, sigmaE, 0.0};
  Ferrant::ElasticResult rated;
  rated.element.assign(std::size_t(i) + 1, FRT_ResElasticElement{});
  SetMaxct(i, start, end, Ferrant::RefTo(rated), N, fyd);
  return rated.element[std::size_t(i)].crossClass >= 4;
}

double C1Ferrant::MeanFieldShear(int i, const FRT_InternalForces& forces) const {
  const FRT_ElementLagerung& e = elements_[std::size_t(i)];
  const double l = jqxElements_[std::size_t(i)].length;
  if (IsLink(i) || e.c < kNarrowestField || !(l > 0.0)) return 0.0;
  const std::array<double, 8> jqxForces = Ferrant::JqxForces(forces);
  // Simpson's rule over the clear width: exact for the parabolic shear flow
  // of a straight plate.
  constexpr int kIntervals = 8;
  const double from = e.da / l, to = (l - e.de) / l;
  double sum = 0.0;
  for (int k = 0; k <= kIntervals; ++k) {
    const double xl = from + (to - from) * k / kIntervals;
    double tau = 0.0;
    for (int fibre = -1; fibre <= 1; ++fibre) {
      double out[2] = {0.0, 0.0};
      if (!StressAt(i, fibre, xl, jqxForces, out)) {
        ThrowErrNo(Ferrant::kIllegalInternalForce, "MeanFieldShear");
      }
      tau = std::max(tau, std::fabs(out[1]));
    }
    const double weight = (k == 0 || k == kIntervals) ? 1.0 : (k % 2 == 1 ? 4.0 : 2.0);
    sum += weight * tau;
  }
  return sum / (3.0 * kIntervals);
}

int C1Ferrant::Calc_PB_Kappa(int kind, double* kappa, double* kappaTau, double lambdaP,
                             double lambdaTau, double psi) const {
  namespace plate = Ferrant::plate;
  if (kind == 1) {
    *kappa = plate::KappaOutstand(lambdaP, IsISection());
  } else if (kind == 2) {
    *kappa = plate::KappaInternal(lambdaP, psi);
  }
  *kappaTau = plate::KappaTau(lambdaTau);
  return 1;
}

int C1Ferrant::CalcElementEndStresses(int i, const FRT_InternalForces* forces, double* sigmaA,
                                      double* sigmaE, double* tauA, double* tauE) {
  if (i < 0 || i >= elementCount_ || !forces || !sigmaA || !sigmaE || !tauA || !tauE) {
    ThrowErrNo(Ferrant::kIllegalParameter, "CalcElementEndStresses");
  }
  *sigmaA = *sigmaE = *tauA = *tauE = 0.0;
  const std::array<double, 8> jqxForces = Ferrant::JqxForces(*forces);
  const FRT_ElementLagerung& e = elements_[std::size_t(i)];
  lastElastic_.element[std::size_t(i)].typ = e.Typ;
  if (IsLink(i) || e.c < kNarrowestField) return 0;
  const double l = jqxElements_[std::size_t(i)].length;
  const double positions[2] = {e.da / l, (l - e.de) / l};
  double* sigma[2] = {sigmaA, sigmaE};
  double* tau[2] = {tauA, tauE};
  for (int end = 0; end < 2; ++end) {
    for (int fibre = -1; fibre <= 1; ++fibre) {
      double out[2] = {0.0, 0.0};
      // A stress beyond double range has no place in any check.
      if (!StressAt(i, fibre, positions[end], jqxForces, out)) {
        ThrowErrNo(Ferrant::kIllegalInternalForce, "CalcElementEndStresses");
      }
      KeepLargest(*sigma[end], out[0]);
      KeepLargest(*tau[end], out[1]);
    }
  }
  return 1;
}

double C1Ferrant::WebShearBuckling(const FRT_InternalForces* forces,
                                   const FRT_ResElasticElement* entries, int count,
                                   double* lambdaW, double* chiW, double fy, double a) {
  constexpr const char* kName = "Calc_PBSchub";
  if (!forces || !lambdaW || !chiW || !entries) ThrowErrNo(Ferrant::kIllegalParameter, kName);
  *lambdaW = *chiW = 0.0;
  if (webIndex_ < 0) ThrowErrNo(traits_.fatalError, kName);
  if (!std::isfinite(forces->Vz)) ThrowErrNo(Ferrant::kIllegalInternalForce, kName);
  const FRT_ElementLagerung& web = elements_[std::size_t(webIndex_)];
  const double tw = std::min(web.ta, web.te);
  const double hw = web.c;
  if (!(fy > 0.0) || !std::isfinite(fy) || !(a > 0.0) || !std::isfinite(a) || !(tw > 0.0) ||
      !(hw > 0.0)) {
    ThrowErrNo(Ferrant::kIllegalParameter, kName);
  }
  // Members over a caller's profile take any factors; gamma_M0 and gamma_M1
  // divide here.
  if (!(Gamma0() > 0.0) || !(Gamma1() > 0.0)) ThrowErrNo(Ferrant::kIllegalGamma, kName);
  // The largest ratio of c/t to its shear-buckling limit.
  double m = 0.0;
  for (int k = 0; k < count; ++k) {
    if (entries[k].shearLimit > 0.0) m = std::max(m, entries[k].ct / entries[k].shearLimit);
  }
  double kSigma = 0.0, kTau = 0.0;
  CalcKSigma(2, webIndex_, norm_, &kSigma, &kTau, 1.0, a / hw, 1.0, 1.0);
  const Ferrant::plate::WebShear w = Ferrant::plate::WebShearBuckling(fy, Gamma1(), kTau, tw, hw);
  // A web within hw / tw <= 72 eps / eta needs no shear buckling check (EN
  // 1993-1-5 5.1(2)): it yields in shear first, eta_3 = VEd / Vpl,Rd (EN
  // 1993-1-1 6.2.6).  Beyond it VEd / Vbw,Rd.
  const double V = std::fabs(forces->Vz);
  const double resistance = m <= 1.0 ? GetVplzRd(fy / Gamma0()) : w.VbRd;
  if (V > 0.0 && !(resistance > 0.0)) ThrowErrNo(Ferrant::kIllegalProfil, kName);
  const double eta3 = V > 0.0 ? V / resistance : 0.0;
  Ferrant::CheckResults({w.lambdaW, w.chiW, w.VbRd, eta3}, kName);
  *lambdaW = w.lambdaW;
  *chiW = w.chiW;
  return eta3;
}
