// Plate buckling by the reduced-stress method (EN 1993-1-5 section 10): each
// plate element under its longitudinal and shear stresses, and the web of a
// crane runway girder also under the wheel's transverse stress, with its
// patch-loading length (section 6) and flange-induced buckling (section 8).
#include <algorithm>
#include <cmath>

#include "c1_ferrant.h"
#include "check_input.h"
#include "frt_record_ops.h"
#include "plate_buckling_din.h"
#include "reduced_stress.h"
#include "steel_ksigma.h"

using Ferrant::ThrowErrNo;
namespace rs = Ferrant::redstress;

namespace {

constexpr const char* kRedStress = "Calc_PB_RedStress";
constexpr double kNoCriticalStress = 999999.0;
constexpr double kTension = 0.001;
constexpr double kThinnest = 0.001;
constexpr double kShortestField = 0.001;
constexpr double kLeastGamma = 0.001;
constexpr double kSqrt3 = 1.7320508075688772;

double Thinner(const FRT_ElementLagerung& e) { return std::min(e.ta, e.te); }
double Thicker(const FRT_ElementLagerung& e) { return std::max(e.ta, e.te); }
double FullWidth(const FRT_ElementLagerung& e) { return e.c + e.da + e.de; }

void ClearRecord(Ferrant::KranBucklingRef r) {
  for (double* v : {&r.utlSigmaX, &r.utlSigmaZ, &r.utlTau, &r.utlInteraction, &r.FyLy, &r.Leff,
                    &r.utlFlangeInd}) {
    *v = 0.0;
  }
  std::ranges::fill(r.utl, 0.0);
}

}  // namespace

int C1Ferrant::RunRedStress(double fy, const FRT_InternalForces* forces, double a,
                            bool bPlasticFlange, bool bHotRolled, const FRT_KranData* kranData,
                            const FRT_ResKranLocal* kranLocal, Ferrant::KranBucklingRef res) {
  ClearRecord(res);
  Ferrant::LastErrorState::Clear();
  if (norm_ != "EC") ThrowErrNo(Ferrant::kIllegalNorm, kRedStress);
  const FRT_InternalForces& f = Ferrant::CheckForces(forces, kRedStress);
  if (!(Gamma0() >= kLeastGamma) || !(Gamma1() >= kLeastGamma)) {
    ThrowErrNo(Ferrant::kIllegalGamma, kRedStress);
  }
  if (!(fy > 0.0) || !std::isfinite(fy)) ThrowErrNo(Ferrant::kIllegalParameter, kRedStress);
  if (!(a > kShortestField) || !std::isfinite(a)) {
    ThrowErrNo(Ferrant::kIllegalPlateBuckling_L, kRedStress);
  }
  // The stresses of every element, evaluated once: its refusals (forces out
  // of range, a section changed behind the member) are the check's.  The
  // member's stored elastic result stays the caller's.
  Ferrant::ElasticResult elastic;
  elastic.element.assign(lastElastic_.element.size(), FRT_ResElasticElement{});
  EvaluateElastic(fy, &f, Ferrant::RefTo(elastic));
  AdoptCraneElements(kranLocal);

  const RedStressInput in{fy, &f, a, bPlasticFlange, bHotRolled, kranData};
  double utlMax = 0.0;
  int governing = -1;
  if (!stiffeners_.empty()) {
    StiffenedRedStress(in, res, utlMax, governing);
  } else {
    const CraneWebLoad crane = CraneWebUnderWheel(in, kranLocal);
    const int n = std::min(elastic.nElements, static_cast<int>(res.utl.size()));
    for (int i = 0; i < n; ++i) {
      RedStressPlate p;
      if (Calc_PB_RedStressPlate(i, in, crane, p) != 1) continue;
      res.utl[std::size_t(i)] = p.utl;
      if (traits_.narrowRedStress) continue;
      res.utlSigmaX = std::max(res.utlSigmaX, p.etaX);
      res.utlSigmaZ = std::max(res.utlSigmaZ, p.etaZ);
      res.utlTau = std::max(res.utlTau, p.etaTau);
      res.FyLy = std::max(res.FyLy, p.FyLy);
      res.Leff = std::max(res.Leff, p.Leff);
      res.utlFlangeInd = std::max(res.utlFlangeInd, p.flangeInd);
    }
    if (traits_.narrowRedStress && crane.active) {
      res.FyLy = crane.FyLy;
      res.Leff = crane.Leff;
      res.utlFlangeInd = crane.flangeInd;
      res.utlSigmaZ = crane.patchRatio;
    }
  }
  Ferrant::CheckResults({res.utlSigmaX, res.utlSigmaZ, res.utlTau, res.FyLy, res.Leff,
                         res.utlFlangeInd},
                        kRedStress);
  for (double u : res.utl) Ferrant::CheckResults({u}, kRedStress);

  const double F1 = kranData ? kranData->F1 : 0.0, F2 = kranData ? kranData->F2 : 0.0;
  trace_.Print("RedStress,  utlMax=%5.2lf Blech=%2d:  ss=%7.1lf, %7.1lf, %7.1lf, %7.1lf, %7.1lf, "
               "%7.1lf, %7.1lf, a=%6.2lf, Fzd1=%5.1lf, Fzd2=%5.1lf, \n",
               utlMax, governing, f.N, f.Vy, f.Vz, f.Mx, f.My, f.Mz, f.Mxs, a, F1, F2);
  return 1;
}

C1Ferrant::CraneWebLoad C1Ferrant::CraneWebUnderWheel(const RedStressInput& in,
                                                      const FRT_ResKranLocal* kranLocal) {
  CraneWebLoad w;
  if (!in.kranData || in.kranData->mode != 0 || webIndex_ < 0 || topFlangeIndex_ < 0) return w;
  // The effective load length under the wheel (EN 1993-6 5.7), on the
  // caller's elements when they were given.
  FRT_ResKranLocal local{};
  if (kranLocal) local = *kranLocal;
  Calc_KranLocal(in.kranData, &local, kranLocal != nullptr);

  const FRT_ElementLagerung& web = elements_[std::size_t(webIndex_)];
  const FRT_ElementLagerung& flange = elements_[std::size_t(topFlangeIndex_)];
  const double tf = Thinner(flange), tw = Thinner(web);
  const double hw = FullWidth(web) - tf;
  if (!(hw > 0.0) || !(tw > 0.0) || !(local.leff > 0.0)) {
    ThrowErrNo(Ferrant::kIllegalParameter, kRedStress);
  }
  // EN 1993-1-5 6.3: the stiff bearing length ss at the flange, leff less
  // the dispersion through the flange; not less than 0.
  const double ss = std::max(0.0, local.leff - 2.0 * tf);
  const rs::PatchLoading p = rs::PatchLoadingOfWeb(hw, tw, tf, topWidth_, in.a, ss, E_, in.fy);
  w.active = true;
  w.sigmaZ = std::fabs(local.F) / (local.leff * tw);
  w.Leff = p.Leff;
  w.FyLy = p.ly * tw * 0.1 * in.fy / Gamma1();
  // EN 1993-1-5 (6.14): F / (fyw Leff tw / gamma_M1); no effective length
  // carries nothing.
  w.patchRatio = p.Leff > 0.0 ? std::fabs(local.F) / (p.Leff * tw * 0.1 * in.fy / Gamma1())
                              : kNoCriticalStress;

  // EN 1993-1-5 8: the compressed flange by the sign of My.
  const bool topCompressed = in.forces->My > 0.0;
  const int compressed = topCompressed ? topFlangeIndex_ : bottomFlangeIndex_;
  const double Afc = compressed < 0 ? 0.0
                                    : (topCompressed ? topWidth_ : bottomWidth_) *
                                          Thinner(elements_[std::size_t(compressed)]);
  const double k = in.plasticFlange ? 0.4 : 0.55;
  w.flangeInd = rs::FlangeInducedRatio(hw, tw, Afc, k, E_, in.fy);
  return w;
}

int C1Ferrant::Calc_PB_RedStressPlate(int i, const RedStressInput& in, const CraneWebLoad& crane,
                                      RedStressPlate& out) {
  out = RedStressPlate{};
  if (i < 0 || i >= elementCount_ || IsLink(i)) return 0;
  const FRT_ElementLagerung& e = elements_[std::size_t(i)];
  const double t = (e.ta + e.te) / 2.0, c = e.c;
  const double alpha = c > 0.0 ? in.a / c : 99999.0;
  double s1 = 0.0, s2 = 0.0, t1 = 0.0, t2 = 0.0;
  CalcElementEndStresses(i, in.forces, &s1, &s2, &t1, &t2);
  s1 *= 0.1, s2 *= 0.1, t1 *= 0.1, t2 *= 0.1;
  const double sigmaX = traits_.narrowRedStress ? std::max(std::fabs(s1), std::fabs(s2))
                                                : std::fabs(std::min(s1, s2));
  if ((s1 > kTension && s2 > kTension) || c < kThinnest || t < kThinnest || e.nConnected <= 0) {
    return 0;
  }
  const double tau = RedStressShear(i, *in.forces, std::max(std::fabs(t1), std::fabs(t2)));
  const double psi = Ferrant::PlateStressRatio(s1, s2, traits_.stressRatioOffset);

  // The crane web carries the wheel; sigma_x at its edge under the wheel,
  // compression positive, enters (10.5) with sigma_z.
  double sigmaZ = 0.0, sigmaXAtZ = 0.0;
  if (crane.active && i == webIndex_) {
    sigmaZ = crane.sigmaZ;
    sigmaXAtZ = -(WebStartsAtTop() ? s1 : s2);
    out.Leff = crane.Leff;
    out.FyLy = crane.FyLy;
    out.flangeInd = crane.flangeInd;
  }

  double kSigma = 0.0, kTau = 0.0;
  CalcKSigma(e.nConnected, i, norm_, &kSigma, &kTau, psi, alpha, s1, s2);
  const double sigmaE = rs::EulerStress(t, c);
  const double sigmaCrX = kSigma * sigmaE;
  const double tauCr = kTau * sigmaE;
  const double sigmaCrZ = out.Leff > 0.001 ? 2.0 * sigmaE * c / out.Leff : kNoCriticalStress;

  // EN 1993-1-5 (10.6) with the three critical factors.
  const double sigmaV = std::sqrt(sigmaZ * sigmaZ + sigmaX * sigmaX - sigmaZ * sigmaX + 3.0 * tau * tau);
  out.alphaCrX = rs::CriticalFactor(sigmaCrX, sigmaX);
  out.alphaCrZ = rs::CriticalFactor(sigmaCrZ, sigmaZ);
  out.alphaCrTau = rs::CriticalFactor(tauCr, tau);
  out.alphaCr = rs::FieldCriticalFactor(out.alphaCrX, out.alphaCrZ, out.alphaCrTau);
  if (!(out.alphaCr * sigmaV >= 0.0001)) {
    out = RedStressPlate{};
    return 0;
  }
  const double fyk = 0.1 * in.fy, fyd = fyk / Gamma1();
  // (10.2): one slenderness of the whole stress field for rho_x, rho_z and
  // chi_w (10(5)).
  const double lambdaP = std::sqrt(fyk / (out.alphaCr * sigmaV));

  // EN 1993-1-5 4.4(2), then column-like behaviour over the panel length (4.5.4).
  out.rhoX = e.nConnected == 2 ? Ferrant::plate::RhoInternal(lambdaP, psi)
                               : Ferrant::plate::RhoOutstand(lambdaP);
  const double sigmaCrC = rs::EulerStress(t, in.a);
  const double chiCX = CalcChi('a', std::sqrt(fyk / sigmaCrC), 0.0);
  out.rhoX = rs::ColumnLikeInterpolation(out.rhoX, chiCX, sigmaCrX / sigmaCrC - 1.0);

  // Annex B for the transverse stress, column-like as a strip over 0.7 c.
  const double alphaP = in.hotRolled ? 0.13 : 0.34;
  out.rhoZ = rs::RhoAnnexB(lambdaP, alphaP, rs::kTransversePlateau);
  const double sigmaCrCZ = sigmaE / 0.49;
  const double chiCZ = CalcChi('a', std::sqrt(fyk / sigmaCrCZ), 0.0);
  out.rhoZ = rs::ColumnLikeInterpolation(out.rhoZ, chiCZ, sigmaCrZ / sigmaCrCZ - 1.0);

  // EN 1993-1-5 5.2, Table 5.1 with a non-rigid end post.
  out.chiW = rs::ChiW(lambdaP, rs::ShearEta(in.fy), false);

  // EN 1993-1-5 (10.5).
  out.etaX = sigmaX / (out.rhoX * fyd);
  out.etaZ = sigmaZ / (out.rhoZ * fyd);
  out.etaTau = tau / (out.chiW * fyd / kSqrt3);
  const double etaV = rs::InteractionRatio(out.etaX, out.etaZ, out.etaTau,
                                           sigmaXAtZ / (out.rhoX * fyd), out.rhoX, out.rhoZ);
  out.utl = std::max({etaV, out.etaX, out.etaZ, out.etaTau});
  Ferrant::CheckResults({out.utl, out.etaX, out.etaZ, out.etaTau}, kRedStress);
  return 1;
}

bool C1Ferrant::IsSoleWeb(int i) const {
  if (i != webIndex_ || topFlangeIndex_ < 0 || bottomFlangeIndex_ < 0) return false;
  for (int k = 0; k < elementCount_; ++k) {
    const int typ = elements_[std::size_t(k)].Typ;
    const bool vertical = typ == Ferrant::kPlateVerticalNegative || typ == Ferrant::kPlateVerticalPositive;
    if (k != i && vertical && !IsLink(k)) return false;
  }
  return true;
}

double C1Ferrant::RedStressShear(int i, const FRT_InternalForces& forces, double endTau) const {
  // At its ends the shear of a web is smallest: EN 1993-1-5 10 takes the
  // mean, not less than the largest at the ends.
  double tau = std::max(endTau, 0.1 * MeanFieldShear(i, forces));
  if (IsSoleWeb(i)) {
    // 5.1: tau = VEd / (hw tw) with the whole Vz over the depth between the
    // flanges (at the thicker end of a sloping flange: the safe side).
    const FRT_ElementLagerung& web = elements_[std::size_t(i)];
    const double hw = FullWidth(web) - 0.5 * (Thicker(elements_[std::size_t(topFlangeIndex_)]) +
                                              Thicker(elements_[std::size_t(bottomFlangeIndex_)]));
    const double tw = (web.ta + web.te) / 2.0;
    if (hw > 0.0 && tw > 0.0) tau = std::max(tau, std::fabs(forces.Vz) / (hw * tw));
  }
  return tau;
}
