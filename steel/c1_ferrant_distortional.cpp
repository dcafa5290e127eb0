// Distortional buckling of the edge and intermediate stiffeners of a
// cold-formed member after EN 1993-1-3 5.5.3: each stiffener with the
// adjoining effective plate parts is a strut on the elastic spring of the
// plates around it; its critical stress gives chi_d, which reduces the
// thickness and the slenderness of the stiffener's plates.
#include <algorithm>
#include <cmath>

#include "c1_ferrant.h"

using Ferrant::ThrowErrNo;

namespace {

constexpr const char* kMake = "MakeColdFormedCrossection";
// Half of 3.14159, in radians; the direction tests below allow 0.01 around it, so the cut-off
// digits do not matter.
constexpr double kRightAngle = 1.570795;

// chi_d of a stiffener of critical stress sigmaCrS (kN/cm²).  A stiffener
// without a usable spring or section (sigma_cr,s not a positive number)
// carries nothing.
double DistortionalFactor(double fy, double sigmaCrS) {
  // Written as a negated comparison so that NaN is caught too.
  if (!(sigmaCrS > 0.0)) return 0.0;
  // The 10 turns kN/cm² into the N/mm² of fy: fy = 235 and sigmaCrS = 47 give sqrt(235 / 470) =
  // 0.707 and chi_d = 1.47 - 0.723 * 0.707 = 0.959.
  return Ferrant::DistortionalReduction(std::sqrt(fy / (10.0 * sigmaCrS)));
}

// A temporary JqxReg profile, deleted when it goes.
class TempProfile {
 public:
  TempProfile() : handle_(JQX_PRO_Create()) {
    if (handle_ < 0 || JQX_PRO_Init(handle_, 0) == -1) ThrowErrNo(Ferrant::kOtherError, kMake);
  }
  ~TempProfile() {
    if (handle_ >= 0) JQX_PRO_Delete(handle_);
  }
  // A copy would delete the same handle a second time.
  TempProfile(const TempProfile&) = delete;
  TempProfile& operator=(const TempProfile&) = delete;
  int Handle() const { return handle_; }

 private:
  int handle_;
};

}  // namespace

namespace Ferrant {

// Three branches over the slenderness: full strength up to 0.65, a straight line, then a hyperbola
// from 1.38 on. Negative or NaN input gives 0, so it can never pass as full strength.
double DistortionalReduction(double lambdaD) {
  if (!(lambdaD >= 0.0)) return 0.0;
  if (lambdaD <= 0.65) return 1.0;
  if (lambdaD < 1.38) return 1.47 - 0.723 * lambdaD;
  return 0.66 / lambdaD;
}

}  // namespace Ferrant

// Expects work.lambda_p, sigmaA and sigmaE to be filled. Leaves tRed, lambda_p_red and records for
// the AddEffectivePlate calls that build the final profile. The caller runs it with limit 0 and
// then with limit 3.
void C1Ferrant::MakeColdFormedCrossection(int iterationLimit, Ferrant::EffectiveWork& work,
                                          double fy, double a) {
  const int n = elementCount_;
  const int profile = profile_.Handle();
  if (trace_.IsOpen()) {
    trace_.Print("\nMakeColdFormedCrossection()\n");
    trace_.Print("Ga/Ge=");
    for (int i = 0; i < std::min(n, 5); ++i) {
      trace_.Print("%s%6.2lf/%6.2lf", i ? ",  " : "", work.sigmaA[std::size_t(i)],
                   work.sigmaE[std::size_t(i)]);
    }
    trace_.Print("\n");
  }

  // AddEffectivePlate overwrites work.lambda_p with the slenderness it used, reduced or not. Each
  // reduction must start from this copy, or the factors would multiply up from pass to pass.
  const std::vector<double> lambdaP0 = work.lambda_p;
  // AddEffectivePlate uses a reduced slenderness only when it is not negative, so -1 means none.
  std::fill(work.lambda_p_red.begin(), work.lambda_p_red.end(), -1.0);
  std::fill(work.records.begin(), work.records.end(), Ferrant::StiffenerPlateRecord{});
  if (iterationLimit == 0) PairFlangeWidths();

  std::vector<double> tm(std::size_t(n), 0.0);
  for (int i = 0; i < n; ++i) {
    tm[std::size_t(i)] = 0.5 * (elements_[std::size_t(i)].ta + elements_[std::size_t(i)].te);
  }
  // Passed instead of work.records, so that the thickness flags set in the loop below do not act
  // on the trial section itself.
  const std::vector<Ferrant::StiffenerPlateRecord> noReduction(static_cast<std::size_t>(n));

  double chiD = 1.0;
  for (int g = 0; g < GroupCount(); ++g) {
    const Ferrant::SGroup& group = groups_[std::size_t(g)];
    if (group.iStiffenerKind == 0) continue;

    // The stiffener's plates, then the neighbours' plates as they join on.
    std::vector<int> list = group.iPlates;
    // Positions below own are the stiffener's plates, those from own on are the neighbours'.
    const std::size_t own = list.size();
    for (int neighbour : {group.iGroupNachbar1, group.iGroupNachbar2}) {
      if (neighbour < 0) continue;
      // Repeated until a round adds nothing, because a plate may join only through one listed
      // after it: with {5, 4}, where 5 touches only 4, the first round takes 4 and the second
      // takes 5.
      for (bool grown = true; grown;) {
        grown = false;
        for (int p : groups_[std::size_t(neighbour)].iPlates) {
          if (std::find(list.begin(), list.end(), p) != list.end()) continue;
          const bool joins = std::any_of(list.begin(), list.end(), [&](int q) {
            return q != p && GetWallLineConnection(profile, p, q) > 0;
          });
          if (!joins) continue;
          list.push_back(p);
          grown = true;
        }
      }
    }

    for (int k = 1;; ++k) {
      TempProfile temp;
      Ferrant::PieceMap map;
      int previous = -1;
      bool flatSeen = false;
      for (std::size_t pos = 0; pos < list.size(); ++pos) {
        const int p = list[pos];
        Ferrant::StiffenerPlateRecord& record = work.records[std::size_t(p)];
        bool onlyLast = false, onlyFirst = false;
        // Keeps only the piece of p at the joint. AddEffectivePlate reads flag 2 as reducing the
        // first piece, 1 the last and 3 the whole plate.
        auto connect = [&](int other) {
          const int c = GetWallLineConnection(profile, p, other);
          if (c == 1) onlyFirst = true, record.tRedFlag = 2;
          if (c == 2) onlyLast = true, record.tRedFlag = 1;
        };
        if (pos < own) {
          if (group.iPlateNachbar1 == -1 && group.iPlateNachbar2 != -1) {
            record.tRedFlag = 1;
            onlyLast = true;
          } else if (group.iPlateNachbar1 != -1 && group.iPlateNachbar2 == -1) {
            record.tRedFlag = 2;
            onlyFirst = true;
          }
        } else {
          const bool corner = cfPlates_[std::size_t(p)].corner;
          if (pos == own) {
            for (std::size_t q = 0; q < own; ++q) connect(list[q]);
            // AddEffectivePlate never splits a corner, so the whole of it is reduced.
            if (corner) {
              onlyFirst = onlyLast = false;
              record.tRedFlag = 3;
            }
          } else {
            connect(previous);
          }
          // Must follow the assignments above, which it overrides: a corner after the first flat
          // neighbour plate keeps its thickness.
          if (corner && flatSeen) record.tRedFlag = 0;
          if (!corner) flatSeen = true;
          previous = p;
        }
        // BuildEffectiveSection sorts the plates by these records. A plate shared by two
        // stiffeners keeps the later group's record.
        record.iGroup = g;
        record.iPlates = list;
        // From k = 2 on, the plate's width follows from lambda_p_red of the previous pass instead
        // of its own slenderness.
        AddEffectivePlate(p, temp.Handle(), k, 4, work, map, tm, noReduction, onlyLast, onlyFirst,
                          fy, a, cfPlates_[std::size_t(p)].width, work.sigmaA[std::size_t(p)],
                          work.sigmaE[std::size_t(p)]);
      }
      JQX_PRO_SetCalcType(temp.Handle(), -1, 0, 0);
      double As = 0.0, b1 = 0.0, b2 = 0.0, K = 0.0;
      const double sigmaCrS = CalcStiffenerSpring(g, temp.Handle(), &As, &b1, &b2, &K);
      // An infinite K, as from a neighbour of zero width, would otherwise give slenderness 0 and
      // thus full strength.
      chiD = std::isfinite(K) ? DistortionalFactor(fy, sigmaCrS) : 0.0;
      trace_.Print("MakeColdFormedCrossection: iGroup=%2d,  iter=%d,  Gcrs=%7.3lf, kappa_d=%6.3lf\n",
                   g, k, sigmaCrS, chiD);
      for (int p : list) {
        // The stiffener reaches only chi_d fy, so the slenderness falls with the root: chi_d =
        // 0.81 turns 1.0 into 0.9, while the thickness falls by the full 0.81.
        work.lambda_p_red[std::size_t(p)] = lambdaP0[std::size_t(p)] * std::sqrt(chiD);
        work.tRed[std::size_t(p)] = tm[std::size_t(p)] * chiD;
      }
      // Limit 0 gives one pass, limit 3 at most four. At chi_d = 1 there is no reduction left to
      // iterate.
      if (k > iterationLimit || chiD >= 1.0) break;
    }
  }
  // The next call takes its unreduced slendernesses from here.
  work.lambda_p = lambdaP0;

  if (!trace_.IsOpen()) return;
  trace_.Print("\nErgebnisse nach MakeColdFormedCrossection()  kappa_d (Steife) = %6.2lf\n", chiD);
  const int shown = std::min(n, 21);
  trace_.Print("i       :     ");
  for (int i = 0; i < shown; ++i) trace_.Print("%s%6d", i ? ", " : "", i);
  trace_.Print("    \n");
  const std::pair<const char*, const std::vector<double>*> rows[] = {
      {"lambda_p:     ", &work.lambda_p}, {"tRed    :     ", &work.tRed},
      {"lambda_p_red: ", &work.lambda_p_red}};
  for (const auto& [head, values] : rows) {
    trace_.Print("%s", head);
    for (int i = 0; i < shown; ++i) trace_.Print("%s%6.3lf", i ? ", " : "", (*values)[std::size_t(i)]);
    trace_.Print(" \n");
  }
  trace_.Print("tRedFlag:     ");
  for (int i = 0; i < shown; ++i) trace_.Print("%s%6d", i ? ", " : "", work.records[std::size_t(i)].tRedFlag);
  trace_.Print(" \n");
}

// Finds the spring stiffness K from the kind of stiffener and returns its critical stress in
// kN/cm². It also changes groups_, so the result can depend on the stiffeners handled before.
double C1Ferrant::CalcStiffenerSpring(int g, int profile, double* As, double* b1, double* b2,
                                      double* K) {
  // Zeroed, so that values left unset end in 0 / 0 and DistortionalFactor returns 0.
  JqxSectionValues s{};
  JQX_PRO_GetResultTqs(profile, 0, &s);
  *As = s.A;
  const Ferrant::SGroup& group = groups_[std::size_t(g)];
  auto groupAt = [&](int h) -> const Ferrant::SGroup* {
    return h >= 0 && h < GroupCount() ? &groups_[std::size_t(h)] : nullptr;
  };
  const int firstIndex = group.iGroupNachbar1 != -1 ? group.iGroupNachbar1 : group.iGroupNachbar2;
  const Ferrant::SGroup* first = groupAt(firstIndex);
  *b2 = first && first->IsFlange() ? first->bOtherFlange : 0.0;
  const double t = cfThickness_;
  const double E1 = 0.1 * E_;  // kN/cm²

  // The reference flange and its direction.
  const Ferrant::SGroup* f = nullptr;
  if (groupAt(group.iGroupNachbar1) && groupAt(group.iGroupNachbar1)->IsFlange()) {
    f = groupAt(group.iGroupNachbar1);
  }
  // If both neighbours are flanges, the second one is the reference.
  if (groupAt(group.iGroupNachbar2) && groupAt(group.iGroupNachbar2)->IsFlange()) {
    f = groupAt(group.iGroupNachbar2);
  }
  const bool horizontal =
      f && (std::fabs(f->alpha) < 0.01 || std::fabs(3.14159 - f->alpha) < 0.01);
  const bool vertical = f && (std::fabs(f->alpha - kRightAngle) < 0.01 ||
                              std::fabs(f->alpha - 3.0 * kRightAngle) < 0.01);

  auto bpOf = [&](int h) { return groupAt(h) ? groupAt(h)->bp : 0.0; };
  auto alphaOf = [&](int h) { return groupAt(h) ? groupAt(h)->alpha : 0.0; };
  // Second moment of area about a turned axis; theta is twice the angle of turn. Theta 0 gives Iy,
  // and pi gives Iz.
  auto rotated = [&](double theta) {
    return 0.5 * (s.Iy + s.Iz) + 0.5 * (s.Iy - s.Iz) * std::cos(theta) + s.Iyz * std::sin(theta);
  };
  const double plate = E1 * t * t * t;
  double k = 0.0, Is = 0.0;
  if (group.iStiffenerKind == 1) {
    const double w1 = bpOf(group.iGroupNachbar1), w2 = bpOf(group.iGroupNachbar2);
    // Inverse deflection of a simply supported strip under a unit load; 10.92 is 12 (1 - 0.3²).
    // With w1 = w2 = 10 and plate = 168 the deflection is 166.7 * 0.065 = 10.83, so k = 0.092.
    k = 1.0 / (w1 * w1 * w2 * w2 / (3.0 * (w1 + w2)) * 10.92 / plate);
    Is = rotated(alphaOf(group.iGroupNachbar1) + alphaOf(group.iGroupNachbar2));
    *b1 = w1;
  } else if (group.iStiffenerKind == 2) {
    // EN 1993-1-3 (5.10b).
    double kf = 0.0;
    // kf is 1 once the opposite flange is in compression, which softens the spring through the
    // last term of k.
    for (int h : {group.iGroupNachbar1, group.iGroupNachbar2}) {
      const Ferrant::SGroup* neighbour = groupAt(h);
      const Ferrant::SGroup* other = neighbour ? groupAt(neighbour->iGroupOtherFlange) : nullptr;
      if (other && other->bPressure) kf = 1.0;
    }
    double hw = kf;
    for (const Ferrant::SGroup& web : groups_) {
      if (web.IsWeb()) hw = web.bp;
    }
    // b1 runs from the flange's junction with the web (the flange's end
    // away from this stiffener) to the stiffener's centroid, EN 1993-1-3
    // Figure 5.10.
    double yJ = 0.0, zJ = 0.0;
    if (f && groupAt(f->iGroupNachbar1) == &group) yJ = f->yE, zJ = f->zE;
    if (f && groupAt(f->iGroupNachbar2) == &group) yJ = f->yA, zJ = f->zA;
    double B1 = kf, B2 = *b2;
    // b1 is measured along the flange, and the stiffener bends out of the flange's plane, hence Iy
    // for a horizontal flange and Iz for a vertical one.
    if (horizontal) {
      B1 = std::fabs(s.yS - yJ);
      Is = s.Iy;
    } else if (vertical) {
      B1 = std::fabs(s.zS - zJ);
      Is = s.Iz;
    } else {
      // Without a flange in either direction Is stays 0, which ends in chi_d = 0.
      B2 = kf;
      *b2 = B2;
      Is = 0.0;
    }
    *b1 = B1;
    // 3.64 is 4 (1 - 0.3²). With plate = 168, B1 = B2 = 5 and hw = 20, k is 46.15 / 625 = 0.074
    // for kf = 0 and 46.15 / 875 = 0.053 for kf = 1.
    k = (plate / 3.64) / (B1 * B1 * hw + B1 * B1 * B1 + 0.5 * B1 * B2 * hw * kf);
    if (first && first->IsFlange()) {
      const int otherIndex = first->iGroupOtherFlange;
      if (groupAt(otherIndex) && groupAt(otherIndex)->IsFlange()) {
        // The stiffener on the opposite flange reads this as its b2 when its turn comes or in the
        // next pass.
        groups_[std::size_t(otherIndex)].bOtherFlange = B1;
      }
    }
  } else {
    int h = group.iGroupNachbar2 >= 0 ? group.iGroupNachbar2
                                      : (group.iGroupNachbar1 >= 0 ? group.iGroupNachbar1 : 0);
    const double w = bpOf(h);
    // Inverse tip deflection of a cantilever strip of length w under a unit load.
    k = 1.0 / (10.92 / plate * w * w * w / 3.0);
    Is = rotated(2.0 * alphaOf(h));
  }
  *K = k;
  // EN 1993-1-3 (5.15).
  return 2.0 * std::sqrt(k * E1 * Is) / s.A;
}
