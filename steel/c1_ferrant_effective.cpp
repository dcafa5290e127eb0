// The class-4 effective cross-section after EN 1993-1-5 4.3: every
// compressed slender plate is replaced by its effective parts in a new
// profile, whose centroid shift e_N adds the moments N e_N; the plates are
// computed again until the second moment of area settles.  The result is a
// member of its own over the new profile, cached in the member it was made
// from (for uniform compression) or built for the caller's forces.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <utility>

#include "c1_ferrant.h"
#include "check_input.h"
#include "frt_record_ops.h"

using Ferrant::ThrowErrNo;

namespace {

constexpr const char* kMake = "Make_EffCrossection";

// A profile under construction, deleted unless a member takes it.
class NewProfile {
 public:
  explicit NewProfile(int failure) : handle_(JQX_PRO_Create()) {
    if (handle_ < 0 || JQX_PRO_Init(handle_, 0) == -1) {
      Drop();
      // The library cannot give a profile: no effective section can exist.
      ThrowErrNo(failure, kMake);
    }
  }
  ~NewProfile() { Drop(); }
  NewProfile(const NewProfile&) = delete;
  NewProfile& operator=(const NewProfile&) = delete;
  int Handle() const { return handle_; }
  int Release() { return std::exchange(handle_, -1); }

 private:
  void Drop() {
    if (handle_ >= 0) JQX_PRO_Delete(handle_);
    handle_ = -1;
  }
  int handle_;
};

// The forces with the moments of the axial force about the shifted centroid
// (EN 1993-1-1 (6.44)): N acting at e = (eNy, eNz) from the effective
// centroid stresses a fibre by N e_z z / Iy + N e_y y / Iz, and My z / Iy -
// Mz y / Iz is how the moments stress it (sigma of the cross-section library).
FRT_InternalForces Shifted(const FRT_InternalForces& f, double eNy, double eNz) {
  FRT_InternalForces s = f;
  s.My += f.N * eNz / 100.0;
  s.Mz -= f.N * eNy / 100.0;
  return s;
}

}  // namespace

C1Ferrant::~C1Ferrant() {
  if (parent_ && parent_->effCrossection_ == this) parent_->effCrossection_ = nullptr;
  if (effCrossection_) effCrossection_->parent_ = nullptr;
  if (ownedEff_) ownedEff_->parent_ = nullptr;
  effCrossection_ = nullptr;
  ownedEff_.reset();
}

std::unique_ptr<C1Ferrant> C1Ferrant::ReleaseEffCrossection(const C1Ferrant* object) {
  if (!object || ownedEff_.get() != object) return nullptr;
  return std::move(ownedEff_);
}

void C1Ferrant::DiscardEffCrossection() {
  if (effCrossection_) effCrossection_->parent_ = nullptr;
  effCrossection_ = nullptr;
  ownedEff_.reset();
}

C1Ferrant* C1Ferrant::Make_EffCrossection(double fy, const FRT_InternalForces* forces, double a,
                                          bool bPlastic, double* utilPlastic,
                                          Ferrant::ElasticResultRef res, double* eNy, double* eNz,
                                          double* Aeff, double* Iyeff, double* Izeff,
                                          const char* tracePath, bool bForceClass4,
                                          bool bRebuild) {
  for (const double* out : {utilPlastic, eNy, eNz, Aeff, Iyeff, Izeff}) {
    Ferrant::CheckPointer(out, kMake);
  }
  const FRT_InternalForces& given = Ferrant::CheckForces(forces, kMake);
  if (!(Gamma0() >= 0.001) || !std::isfinite(Gamma0())) ThrowErrNo(Ferrant::kIllegalGamma, kMake);
  Ferrant::DesignStrength(fy, Gamma0(), kMake);
  // Without a panel length every plate would count as a short stocky column.
  if (!(a > 0.001) || !std::isfinite(a)) ThrowErrNo(Ferrant::kIllegalPlateBuckling_L, kMake);
  if (!IsPrepared()) ThrowErrNo(Ferrant::kIllegalProfil, kMake);

  // 1, 2.
  *utilPlastic = *eNy = *eNz = *Aeff = *Iyeff = *Izeff = 0.0;
  const bool coldFormed = IsColdFormed();
  if (coldFormed) PrepareColdFormedCalculation();

  // 3. Starting forces; the cache serves the same strength and panel only.
  FRT_InternalForces F{};
  if (bRebuild) {
    F = given;
    DiscardEffCrossection();
  } else if (effCrossection_ && effFy_ == fy && effPanel_ == a) {
    C1Ferrant& eff = *effCrossection_;
    *Aeff = eff.section_.A;
    *Iyeff = eff.section_.Iy;
    *Izeff = eff.section_.Iz;
    *eNy = eNyStored_;
    *eNz = eNzStored_;
    const FRT_InternalForces Fs = Shifted(given, eNyStored_, eNzStored_);
    eff.CalcElastic(fy, &Fs, 0, res);
    if (bForceClass4) res.crossClass = 4;
    if (bPlastic) *utilPlastic = eff.CalcTSV_Util(fy, &Fs);
    return &eff;
  } else {
    DiscardEffCrossection();
    F.N = -0.05 * fy / Gamma0() * section_.A;
  }

  // 4 to 6: the member's stresses, then the iterations.
  *Aeff = section_.A;
  *Iyeff = section_.Iy;
  *Izeff = section_.Iz;
  EffectiveBuild built = BuildEffectiveSection(fy, F, a, tracePath, res);
  if (bForceClass4) res.crossClass = 4;
  *eNy = built.eNy;
  *eNz = built.eNz;

  // 7. Finish.
  C1Ferrant& eff = *built.section;
  if (!bRebuild) {
    const FRT_InternalForces Fs = Shifted(given, *eNy, *eNz);
    eff.CalcElastic(fy, &Fs, 0, res);
    if (bForceClass4) res.crossClass = 4;
    if (bPlastic) *utilPlastic = eff.CalcTSV_Util(fy, &Fs);
    eff.parent_ = this;
    effCrossection_ = &eff;
    eNyStored_ = *eNy;
    eNzStored_ = *eNz;
    effFy_ = fy;
    effPanel_ = a;
  } else {
    // The new section keeps the caller's forces as its elastic result.
    Ferrant::ElasticResult own;
    own.element.assign(std::size_t(traits_.maxElements) + 1, FRT_ResElasticElement{});
    eff.CalcElastic(fy, &built.forces, 0, Ferrant::RefTo(own));
    if (bPlastic) *utilPlastic = eff.CalcTSV_Util(fy, &built.forces);
  }
  TraceCrossSection(eff.ProfileHandle(),
                    "\nErmittelter Ersatz-Querschnitt (Klasse 4) in Make_EffCrossection()", nullptr);
  *Aeff = eff.section_.A;
  *Iyeff = eff.section_.Iy;
  *Izeff = eff.section_.Iz;
  ownedEff_ = std::move(built.section);
  return ownedEff_.get();
}

C1Ferrant::EffectiveBuild C1Ferrant::BuildEffectiveSection(double fy, const FRT_InternalForces& F,
                                                           double a, const char* tracePath,
                                                           Ferrant::ElasticResultRef res,
                                                           bool evaluated) {
  const bool coldFormed = IsColdFormed();
  // 4. The member's stresses and classes, kept out of its stored result.
  if (!evaluated) EvaluateElastic(fy, &F, res);
  int highest = 0;
  for (int i = 0; i < res.nElements; ++i) {
    FRT_ResElasticElement& e = res.element[std::size_t(i)];
    // Class 3 only by the limit raised for the actual stress: the plates
    // are reduced all the same.
    if (e.crossClass > 0 && e.ct > e.limit3 && e.ct < e.limit3b) e.crossClass = 4;
    highest = std::max(highest, e.crossClass);
  }
  res.crossClass = highest;

  // 5. Set-up.
  const int n = res.nElements;
  Ferrant::EffectiveWork work(n);
  double IyOld = section_.Iy, IzOld = section_.Iz;
  const double yOri = section_.yS, zOri = section_.zS;
  const int iterationLimit = coldFormed ? 0 : 3;
  for (int i = 0; i < n; ++i) {
    MembraneEndStresses(i, F, &work.sigmaA[std::size_t(i)], &work.sigmaE[std::size_t(i)]);
  }
  for (Ferrant::SGroup& group : groups_) {
    for (int p : group.iPlates) {
      if (work.sigmaA[std::size_t(p)] < -0.001 || work.sigmaE[std::size_t(p)] < -0.001) {
        group.bPressure = true;
      }
    }
  }

  // 6. Iterations.
  std::unique_ptr<C1Ferrant> object;
  FRT_InternalForces Fp = F;
  double eNy = 0.0, eNz = 0.0;
  auto widthOf = [&](int i) { return coldFormed ? cfPlates_[std::size_t(i)].width : 0.0; };
  for (int k = 1;; ++k) {
    if (k >= 2) {
      object.reset();
      std::fill(work.lambda_p_red.begin(), work.lambda_p_red.end(), -1.0);
    }
    auto profile = std::make_unique<NewProfile>(NoProfileError());
    trace_.Print("\nMakeEff() iter=%d, N=%8.2lf, My=%7.2lf, Mz=%7.2lf\n", k, Fp.N, Fp.My, Fp.Mz);
    work.map.Reset();
    for (int i = 0; i < n; ++i) {
      AddEffectivePlate(i, profile->Handle(), k, res.element[std::size_t(i)].crossClass, work,
                        work.map, work.tRed, work.records, false, false, fy, a, widthOf(i),
                        work.sigmaA[std::size_t(i)], work.sigmaE[std::size_t(i)]);
    }
    if (coldFormed) {
      JQX_PRO_SetCalcType(profile->Handle(), -1, 0, 0);
      TraceCrossSection(profile->Handle(), "\nErsatz-Querschnitt vor MakeColdFormed(), iter=1",
                        &work.map.iOldPlate);
      MakeColdFormedCrossection(0, work, fy, a);
      MakeColdFormedCrossection(3, work, fy, a);
      profile = std::make_unique<NewProfile>(NoProfileError());
      work.map.Reset();
      // The plates of each stiffener follow one another.
      std::vector<int> key(static_cast<std::size_t>(n));
      std::iota(key.begin(), key.end(), 0);
      for (int r = 0; r < n; ++r) {
        const Ferrant::StiffenerPlateRecord& record = work.records[std::size_t(r)];
        if (record.iGroup < 0 || groups_[std::size_t(record.iGroup)].iStiffenerKind < 1) continue;
        for (std::size_t j = 0; j < record.iPlates.size(); ++j) {
          key[std::size_t(record.iPlates[j])] = GroupCount() * record.iGroup + int(j);
        }
      }
      std::vector<int> order(static_cast<std::size_t>(n));
      std::iota(order.begin(), order.end(), 0);
      std::stable_sort(order.begin(), order.end(),
                       [&](int x, int y) { return key[std::size_t(x)] < key[std::size_t(y)]; });
      for (int i : order) {
        AddEffectivePlate(i, profile->Handle(), k, res.element[std::size_t(i)].crossClass, work,
                          work.map, work.tRed, work.records, false, false, fy, a, widthOf(i),
                          work.sigmaA[std::size_t(i)], work.sigmaE[std::size_t(i)]);
      }
      std::fill(work.tRed.begin(), work.tRed.end(), -1.0);
    }

    // 7, 8.
    JQX_PRO_SetCalcType(profile->Handle(), -1, 0, 0);
    if (trace_.IsOpen()) {
      char head[96];
      std::snprintf(head, sizeof head,
                    "\nErsatz-Querschnitt in Iteration (Klasse 4) in Make_EffCrossection(), iter=%d", k);
      TraceCrossSection(profile->Handle(), head, &work.map.iOldPlate);
    }
    JqxSectionValues sv{};
    if (JQX_PRO_GetResultTqs(profile->Handle(), 0, &sv) != 0 || !(sv.A > 0.0)) {
      ThrowErrNo(Ferrant::kIllegalProfCalculation, kMake);
    }
    const double yNew = sv.yS, zNew = sv.zS, IyNew = sv.Iy, IzNew = sv.Iz;
    trace_.Print(
        "MakeEff()  IyOld=%8.0lf,  IyNew=%8.0lf,  yOri=%6.2lf, yNew=%6.2lf, zOri=%6.2lf, "
        "zNew=%6.2lf\n",
        IyOld, IyNew, yOri, yNew, zOri, zNew);

    // 9, 10.  Under Mz the section settles about z as well.
    const bool settled = std::fabs(IyNew - IyOld) < 0.005 * IyNew &&
                         (F.Mz == 0.0 || std::fabs(IzNew - IzOld) < 0.005 * IzNew);
    const bool converged = coldFormed || k > iterationLimit || settled;
    eNy = yOri - yNew;
    eNz = zOri - zNew;
    IyOld = IyNew;
    IzOld = IzNew;
    Fp = Shifted(F, eNy, eNz);

    // 11. The profile is centred before the member is built over it.
    if (std::fabs(yNew) > 0.01 || std::fabs(zNew) > 0.01) {
      JQX_PRO_Move(profile->Handle(), -yNew, -zNew);
      JQX_PRO_Calculate(profile->Handle());
    }
    object = std::make_unique<C1Ferrant>(traits_, profile->Handle(), norm_.c_str(), n_, tracePath,
                                         true, gamma_[0], gamma_[1], gamma_[2], angle_);
    object->profile_.TakeOwnership();
    profile->Release();
    object->E_ = E_;
    object->G_ = G_;
    object->additionalLength_ = additionalLength_;
    object->curveY_ = curveY_;
    object->curveZ_ = curveZ_;
    object->curveLT_ = curveLT_;
    object->sourceElements_.assign(std::size_t(object->elementCount_), -1);
    for (int j = 0; j < object->elementCount_; ++j) {
      const int line = object->jqxElements_[std::size_t(j)].wallLine;
      if (line >= 0 && line <= work.map.Counter()) {
        object->sourceElements_[std::size_t(j)] = work.map.iOldPlate[std::size_t(line)];
      }
    }
    if (converged) break;

    // 12. Stresses of the next iteration: each member plate from the first
    // and the last of its pieces.
    std::fill(work.sigmaA.begin(), work.sigmaA.end(), 0.0);
    std::fill(work.sigmaE.begin(), work.sigmaE.end(), 0.0);
    std::vector<bool> seen(std::size_t(n), false);
    for (int j = 0; j < object->elementCount_; ++j) {
      const int e = object->SourceElement(j);
      if (e < 0 || e >= n) continue;
      double sA = 0.0, sE = 0.0;
      object->MembraneEndStresses(j, Fp, &sA, &sE);
      if (!seen[std::size_t(e)]) work.sigmaA[std::size_t(e)] = sA;
      work.sigmaE[std::size_t(e)] = sE;
      seen[std::size_t(e)] = true;
    }
  }
  return {std::move(object), eNy, eNz, Fp};
}

// sigma = N / A + (My (Iz z - Iyz y) + Mz (Iyz z - Iy y)) / (Iy Iz - Iyz²) at
// the plate's mid-plane, as the cross-section library sums it; a bimoment
// takes the library's own stresses (its sectorial coordinates).  A plate's
// bending about its own weak axis (the web of an I under Mz) varies across
// its thickness only and does not buckle it.
void C1Ferrant::MembraneEndStresses(int i, const FRT_InternalForces& F, double* sigmaA,
                                    double* sigmaE) const {
  constexpr const char* kName = "CalcElementEndStresses";
  constexpr double kNarrowestField = 0.0001;
  *sigmaA = *sigmaE = 0.0;
  const FRT_ElementLagerung& e = elements_[std::size_t(i)];
  const JqxElementValues& plate = jqxElements_[std::size_t(i)];
  if (IsLink(i) || e.c < kNarrowestField) return;
  const double l = plate.length;
  const double at[2] = {e.da / l, (l - e.de) / l};
  double* sigma[2] = {sigmaA, sigmaE};
  const JqxSectionValues& s = section_;
  const double det = s.Iy * s.Iz - s.Iyz * s.Iyz;
  const bool warping = F.Mw != 0.0;
  for (int end = 0; end < 2; ++end) {
    double value = 0.0;
    if (warping) {
      double out[2] = {0.0, 0.0};
      if (!StressAt(i, 0, at[end], Ferrant::JqxForces(F), out)) {
        ThrowErrNo(Ferrant::kIllegalInternalForce, kName);
      }
      value = out[0];
    } else {
      const double y = plate.ya + at[end] * (plate.ye - plate.ya) - s.yS;
      const double z = plate.za + at[end] * (plate.ze - plate.za) - s.zS;
      value = 10.0 * (F.N / s.A + 100.0 * (F.My * (s.Iz * z - s.Iyz * y) +
                                           F.Mz * (s.Iyz * z - s.Iy * y)) / det);
    }
    if (!std::isfinite(value)) ThrowErrNo(Ferrant::kIllegalInternalForce, kName);
    *sigma[end] = value;
  }
}

void C1Ferrant::TraceCrossSection(int profile, const char* text, const std::vector<int>* map) {
  if (!trace_.IsOpen()) return;
  trace_.Print("\n Crossection indexPro=%d   %s\n", profile, text);
  const int lines = JQX_PRO_GetnWLine(profile);
  for (int i = 0; i < lines; ++i) {
    JqxWallLine w{};
    JQX_PRO_GetWLine(profile, i, &w);
    const int old = map && i < int(map->size()) ? (*map)[std::size_t(i)] : -1;
    const double l = std::hypot(w.yE - w.yA, w.zE - w.zA);
    trace_.Print(
        "iOldPlate=%2d, %s=%2d: l=%7.3lf,   yA/yE= %8.3lf /%8.3lf,  zA/zE= =%8.3lf /%8.3lf,   "
        "ta=%6.3lf, te=%6.3lf,  r1,r2,r3,r4=%5.2lf, %5.2lf, %5.2lf, %5.2lf\n",
        old, w.kind == 0 ? "Wand" : "Exz.", i, l, w.yA, w.yE, w.zA, w.zE, w.ta, w.te, w.r1, w.r2,
        w.r3, w.r4);
  }
  JqxSectionValues s{};
  JQX_PRO_GetResultTqs(profile, 0, &s);
  trace_.Print("A=%7.2lf, Iy=%10.2lf, Iz=%10.2lf, phi=%6.2lf,   yS=%6.2lf, zS=%6.2lf\n", s.A, s.Iy,
               s.Iz, s.phi, s.yS, s.zS);
}
