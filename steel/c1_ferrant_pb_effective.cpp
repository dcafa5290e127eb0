// Plate buckling of an "EC" member by the effective-width method of EN
// 1993-1-5: the normal stresses on the effective cross-section (eta_1), the
// shear buckling of the web (eta_3), under a crane wheel also patch loading
// (section 6, eta_2) and flange-induced buckling (section 8), combined after
// section 7.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "c1_ferrant.h"
#include "check_input.h"
#include "frt_record_ops.h"

using Ferrant::ThrowErrNo;

namespace {

constexpr const char* kPbEff = "Calc_PB_EffCrossection";

}  // namespace

namespace Ferrant {

double BendingShearInteraction(double eta1, double eta1Bar, double eta3, double flangeShare) {
  if (eta3 > 0.5 && eta1Bar >= flangeShare) {
    return eta1Bar + (1.0 - flangeShare) * (2.0 * eta3 - 1.0) * (2.0 * eta3 - 1.0);
  }
  return std::max(eta1, eta3);
}

}  // namespace Ferrant

double C1Ferrant::FlangeMomentShare() {
  if (topFlangeIndex_ < 0 || bottomFlangeIndex_ < 0 || topFlangeIndex_ == bottomFlangeIndex_) {
    return 0.0;
  }
  if (!HasPlasticValues() && CalcPlasticValues() == 0) return 0.0;
  const FRT_ElementLagerung& top = elements_[std::size_t(topFlangeIndex_)];
  const FRT_ElementLagerung& bottom = elements_[std::size_t(bottomFlangeIndex_)];
  const JqxElementValues& et = jqxElements_[std::size_t(topFlangeIndex_)];
  const JqxElementValues& eb = jqxElements_[std::size_t(bottomFlangeIndex_)];
  const double Af = std::min(topWidth_ * 0.5 * (top.ta + top.te),
                             bottomWidth_ * 0.5 * (bottom.ta + bottom.te));
  const double d = std::fabs(0.5 * (et.za + et.ze) - 0.5 * (eb.za + eb.ze));
  // kNm at the reference strength, as the plastic values.
  const double Mf = Af * d * 0.1 * plastic_.fyRef / 100.0;
  const double Mpl = plastic_.values[Ferrant::kMy];
  if (!(Mpl > 0.0) || !std::isfinite(Mf)) return 0.0;
  return std::clamp(Mf / Mpl, 0.0, 1.0);
}

int C1Ferrant::RunPbEffective(double fy, double a, const FRT_InternalForces* forces, bool bPlastic,
                              const FRT_KranData* kranData, const FRT_ResKranLocal* kranLocal,
                              Ferrant::KranBucklingRef res, bool bForceClass4) {
  // 1, 2.
  res.utlSigmaX = res.utlSigmaZ = res.utlTau = res.utlInteraction = 0.0;
  res.FyLy = res.Leff = res.utlFlangeInd = 0.0;
  std::fill(res.utl.begin(), res.utl.end(), 0.0);
  Ferrant::LastErrorState::Clear();
  if (norm_ != "EC") ThrowErrNo(Ferrant::kIllegalNorm, kPbEff);
  const FRT_InternalForces& f = Ferrant::CheckForces(forces, kPbEff);
  for (double g : {Gamma0(), Gamma1()}) {
    if (!(g >= 0.001) || !std::isfinite(g)) ThrowErrNo(Ferrant::kIllegalGamma, kPbEff);
  }
  const double fyd = Ferrant::DesignStrength(fy, Gamma0(), kPbEff);
  if (!(a > 0.001) || !std::isfinite(a)) ThrowErrNo(Ferrant::kIllegalPlateBuckling_L, kPbEff);

  // 3. The member's resistances.
  RequirePlasticValues(kPbEff);
  double MyRd = Scaled(Ferrant::kMy, fyd), MzRd = Scaled(Ferrant::kMz, fyd);

  // 4. The effective section; the member lets go of it afterwards (a handle
  // the caller holds keeps it alive).
  auto res1 = std::make_unique<Ferrant::ElasticResult>();
  res1->element.assign(std::size_t(traits_.maxElements) + 1, FRT_ResElasticElement{});
  Ferrant::ElasticResultRef elastic = Ferrant::RefTo(*res1);
  double util = 0, eNy = 0, eNz = 0, A = 0, Iy = 0, Iz = 0;
  C1Ferrant* eff = nullptr;
  try {
    eff = Make_EffCrossection(fy, &f, a, bPlastic, &util, elastic, &eNy, &eNz, &A, &Iy, &Iz,
                              nullptr, bForceClass4, false);
  } catch (Ferrant::Ferrant_ErrNo code) {
    // No profile from the cross-section library: the check itself fails.
    // A description that cannot be read keeps its own name.
    const std::string& method = Ferrant::LastErrorState::Method();
    if (code == NoProfileError() &&
        (method == "Make_EffCrossection" || method == "MakeColdFormedCrossection")) {
      ThrowErrNo(code, kPbEff);
    }
    throw;
  }
  eff->RequirePlasticValues(kPbEff);
  MyRd = eff->Scaled(Ferrant::kMy, fyd);
  MzRd = eff->Scaled(Ferrant::kMz, fyd);
  // 6. Per member element: the largest of the effective elements it gave.
  const int effCount = std::min(elastic.nElements, eff->elementCount_);
  for (int j = 0; j < effCount; ++j) {
    const int i = eff->SourceElement(j);
    if (i < 0 || i >= elementCount_ || i >= int(res.utl.size())) continue;
    if (elements_[std::size_t(i)].Typ == Ferrant::kPlateLink) continue;
    const FRT_ResElasticElement& e = elastic.element[std::size_t(j)];
    const double limit = bPlastic ? e.limit2 : e.limit3b;
    const double value = elastic.crossClass == 4 ? e.utlSigma : (limit > 0.0 ? e.ct / limit : 0.0);
    res.utl[std::size_t(i)] = std::max(res.utl[std::size_t(i)], value);
  }
  // 5.
  const double eta1 = elastic.summary.utlSigma * Gamma1() / Gamma0();
  DiscardEffCrossection();

  // 7. The caller's web and top flange.
  AdoptCraneElements(kranLocal);

  // 8. Shear buckling belongs to the gross web (EN 1993-1-5 5.1(2)): its
  // slenderness from the member's own plates.
  auto own = std::make_unique<Ferrant::ElasticResult>();
  own->element.assign(std::size_t(traits_.maxElements) + 1, FRT_ResElasticElement{});
  EvaluateElastic(fy, &f, Ferrant::RefTo(*own));
  double lambdaW = 0.0, chiW = 0.0;
  const double eta3 = WebShearBuckling(&f, own->element.data(), own->nElements, &lambdaW, &chiW, fy, a);

  // 9. Patch loading and flange-induced buckling under the wheel.
  double eta2 = 0.0;
  const RedStressInput in{fy, &f, a, bPlastic, false, kranData};
  const CraneWebLoad wheel = CraneWebUnderWheel(in, kranLocal);
  if (wheel.active) {
    eta2 = wheel.patchRatio;
    res.FyLy = wheel.FyLy;
    res.Leff = wheel.Leff;
    res.utlFlangeInd = wheel.flangeInd;
  }

  // 10. Interaction (EN 1993-1-5 7.1(1), 7.2(1)).
  if ((f.My != 0.0 && !(MyRd > 0.0)) || (f.Mz != 0.0 && !(MzRd > 0.0))) {
    ThrowErrNo(Ferrant::kIllegalProfil, kPbEff);
  }
  // The moments by magnitude: a hogging moment loads the section as much.
  const double s = (f.My != 0.0 ? std::fabs(f.My) / MyRd : 0.0) +
                   (f.Mz != 0.0 ? std::fabs(f.Mz) / MzRd : 0.0);
  const double eta1Bar = std::max(eta1, s);
  const double etaV = Ferrant::BendingShearInteraction(eta1, eta1Bar, eta3, FlangeMomentShare());
  const double etaP = std::max({eta1, eta2, (eta2 + 0.8 * eta1) / 1.4});
  const double overall = std::max(etaV, etaP);
  Ferrant::CheckResults({eta1, eta2, eta3, overall, res.FyLy, res.Leff, res.utlFlangeInd}, kPbEff);
  for (double u : res.utl) Ferrant::CheckResults({u}, kPbEff);

  // 11.
  res.utlSigmaX = eta1;
  res.utlSigmaZ = eta2;
  res.utlTau = eta3;
  res.utlInteraction = overall;
  trace_.Print("PB_EffCrossection: eta1=%6.3lf, eta2=%6.3lf, eta3=%6.3lf, eta=%6.3lf\n", eta1, eta2,
               eta3, overall);
  return 1;
}
