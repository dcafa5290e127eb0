// Longitudinally stiffened plates in the reduced-stress check (EN 1993-1-5
// Annex A): the section is rebuilt in a temporary member with every
// stiffened plate cut into its sub-panels, the sub-panels are checked as
// plates, and each stiffened plate as a whole: the stiffeners as columns on
// an elastic foundation (A.2), column-like behaviour (4.5.3), shear with
// stiffeners (A.3) and the transverse stress of a wheel.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "buckling_curves.h"
#include "c1_ferrant.h"
#include "plate_buckling_din.h"
#include "reduced_stress.h"
#include "steel_ksigma.h"

using Ferrant::ThrowErrNo;
namespace rs = Ferrant::redstress;

namespace {

constexpr const char* kRedStress = "Calc_PB_RedStress";
constexpr const char* kAddStiffener = "AddStiffener";
constexpr std::size_t kMostStiffeners = 150;
constexpr int kMostPerPlate = 2;
// Stiffeners nearer than this to a plate end or to each other (cm) leave
// a sub-panel without width.
constexpr double kLeastGap = 0.001;
constexpr double kTension = 0.001;
constexpr double kThinnest = 0.001;
constexpr double kSqrt3 = 1.7320508075688772;
constexpr double kPi2 = std::numbers::pi * std::numbers::pi;
// EN 1993-1-5 4.5.3(3): alpha of open-section stiffeners; the stiffener
// record cannot tell a closed one, so the larger value is the safe one.
constexpr double kStiffenerAlpha = 0.49;

double FullWidth(const FRT_ElementLagerung& e) { return e.c + e.da + e.de; }

// A plate or a sub-panel of it in the temporary member.
struct Segment {
  int origin = -1;        // element of the member
  int index = 0;          // 0, 1, 2 from the plate's start
  double start = 0.0;     // distance of its start from the plate's start (cm)
  double width = 0.0;     // its length (cm)
  bool cutAtStart = false, cutAtEnd = false;
  double yA = 0.0, zA = 0.0;  // its start
};

// A sub-panel as the stiffened plate check walks it, from the compressed end.
struct SubPanel {
  int element = -1;       // in the temporary member
  double p0 = 0.0, p1 = 0.0, width = 0.0;
  double nearStress = 0.0, farStress = 0.0;  // kN/cm², at p0 and p1
  bool checked = false;
  double nearWidth = 0.0, farWidth = 0.0;  // plating attached to the stiffeners
};

// Second moment and area of a stiffener with its attached plating.
struct StiffenerColumn {
  double Isl = 0.0, Asl = 0.0, e = 0.0;
};

StiffenerColumn ColumnOf(const Ferrant::Stiffener& s, double batt, double t) {
  StiffenerColumn c;
  const double Ap = batt * t;
  c.Asl = s.area + Ap;
  c.e = s.ecc * s.area / c.Asl;
  c.Isl = t * t * t * batt / 12.0 + s.inertia + Ap * c.e * c.e +
          s.area * (s.ecc - c.e) * (s.ecc - c.e);
  return c;
}

}  // namespace

double C1Ferrant::Calc_PB_Calc_kSigmaZ(double a, double b, double c) {
  return rs::KSigmaZ(a, b, c);
}

void C1Ferrant::AddStiffener(int plate, double pos, double area, double inertia, double ecc) {
  Ferrant::LastErrorState::Clear();
  if (stiffeners_.size() >= kMostStiffeners) ThrowErrNo(Ferrant::kTooManyElements, kAddStiffener);
  if (plate < 0 || plate >= JQX_PRO_GetnTqe(profile_.Handle(), 0)) {
    ThrowErrNo(Ferrant::kIllegalParameter, kAddStiffener);
  }
  for (double v : {pos, area, inertia, ecc}) {
    if (!std::isfinite(v)) ThrowErrNo(Ferrant::kIllegalParameter, kAddStiffener);
  }
  if (area < 0.0 || inertia < 0.0) ThrowErrNo(Ferrant::kIllegalParameter, kAddStiffener);
  stiffeners_.push_back({plate, pos, area, inertia, ecc});
}

void C1Ferrant::StiffenedRedStress(const RedStressInput& in, Ferrant::KranBucklingRef res, double& utlMax, int& governing) {
  // 1. Each element's stiffeners in order along it, refused where they
  //    leave a sub-panel without width.
  const int n = elementCount_;
  std::vector<std::vector<Ferrant::Stiffener>> onPlate(static_cast<std::size_t>(n));
  for (const Ferrant::Stiffener& s : stiffeners_) {
    if (s.plate < 0 || s.plate >= n || IsLink(s.plate)) ThrowErrNo(Ferrant::kIllegalParameter, kRedStress);
    onPlate[std::size_t(s.plate)].push_back(s);
  }
  for (int i = 0; i < n; ++i) {
    auto& list = onPlate[std::size_t(i)];
    if (list.empty()) continue;
    if (int(list.size()) > kMostPerPlate) ThrowErrNo(Ferrant::kTooManyStiffener, kRedStress);
    std::ranges::sort(list, {}, &Ferrant::Stiffener::pos);
    const double L = jqxElements_[std::size_t(i)].length;
    double previous = 0.0;
    for (const Ferrant::Stiffener& s : list) {
      if (!(s.pos - previous >= kLeastGap)) ThrowErrNo(Ferrant::kIllegalParameter, kRedStress);
      previous = s.pos;
    }
    if (!(L - previous >= kLeastGap)) ThrowErrNo(Ferrant::kIllegalParameter, kRedStress);
  }

  // 2, 3. The temporary section from the elements as they lie now, links
  //    left out, stiffened plates cut at their stiffeners.  The profile goes
  //    with the member on every exit (members are destroyed first).
  Ferrant::JqxProfile profile;
  if (!profile.CreateOwn()) ThrowErrNo(Ferrant::kIllegalProfil, kRedStress);
  std::vector<Segment> lines;
  for (int i = 0; i < n; ++i) {
    if (IsLink(i)) continue;
    const JqxElementValues& v = jqxElements_[std::size_t(i)];
    const auto& list = onPlate[std::size_t(i)];
    std::vector<double> cuts{0.0};
    for (const Ferrant::Stiffener& s : list) cuts.push_back(s.pos);
    cuts.push_back(v.length);
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
      const double s0 = cuts[k] / v.length, s1 = cuts[k + 1] / v.length;
      JqxWallLine l{};
      l.kind = 0;
      l.yA = v.ya + (v.ye - v.ya) * s0;
      l.zA = v.za + (v.ze - v.za) * s0;
      l.yE = v.ya + (v.ye - v.ya) * s1;
      l.zE = v.za + (v.ze - v.za) * s1;
      l.ta = v.ta + (v.te - v.ta) * s0;
      l.te = v.ta + (v.te - v.ta) * s1;
      // Fillets belong to the plate's own ends, not to the cuts.
      const bool first = k == 0, last = k + 2 == cuts.size();
      l.r1 = first ? v.r1 : 0.0;
      l.r3 = first ? v.r3 : 0.0;
      l.r2 = last ? v.r2 : 0.0;
      l.r4 = last ? v.r4 : 0.0;
      if (JQX_PRO_AddWLine(profile.Handle(), l) == -1) ThrowErrNo(Ferrant::kIllegalWLine, "AddLine");
      lines.push_back({i, int(k), cuts[k], cuts[k + 1] - cuts[k], !first, !last, l.yA, l.zA});
    }
  }
  if (JQX_PRO_Calculate(profile.Handle()) == 0) ThrowErrNo(Ferrant::kIllegalProfCalculation, kRedStress);
  // Each stiffener adds a sub-panel; the temporary member's results never
  // reach a caller's record.
  Traits wide = traits_;
  wide.maxElements += int(stiffeners_.size());
  C1Ferrant temp(wide, profile.Handle(), norm_.c_str(), n_, "", true, gamma_[0], gamma_[1],
                 gamma_[2], 0.0);

  // What each element of the temporary member stands for.
  const int m = temp.elementCount_;
  std::vector<int> segmentOf(std::size_t(m), -1);
  for (int k = 0; k < m; ++k) {
    const int line = temp.jqxElements_[std::size_t(k)].wallLine;
    if (line < 0 || line >= int(lines.size())) ThrowErrNo(Ferrant::kIllegalProfCalculation, kRedStress);
    segmentOf[std::size_t(k)] = line;
  }
  auto originOf = [&](int k) { return lines[std::size_t(segmentOf[std::size_t(k)])].origin; };
  // The temporary member takes the member's plate types, material and
  // widths; its web is the web's sub-panel at the top flange.
  temp.E_ = E_;
  temp.G_ = G_;
  temp.topWidth_ = topWidth_;
  temp.bottomWidth_ = bottomWidth_;
  for (int k = 0; k < m; ++k) temp.elements_[std::size_t(k)].Typ = elements_[std::size_t(originOf(k))].Typ;
  const bool webStartsAtTopFlange =
      webIndex_ >= 0 && topFlangeIndex_ >= 0 &&
      (jqxElements_[std::size_t(webIndex_)].nodeA == jqxElements_[std::size_t(topFlangeIndex_)].nodeA ||
       jqxElements_[std::size_t(webIndex_)].nodeA == jqxElements_[std::size_t(topFlangeIndex_)].nodeB);
  auto translate = [&](int index, bool atEnd) {
    int found = -1;
    for (int k = 0; k < m; ++k) {
      if (originOf(k) != index) continue;
      if (found < 0 || atEnd) found = k;
    }
    return found;
  };
  // A cut is no joint: the sub-panel's clear width runs to the stiffener.
  for (int k = 0; k < m; ++k) {
    const Segment& seg = lines[std::size_t(segmentOf[std::size_t(k)])];
    const JqxElementValues& v = temp.jqxElements_[std::size_t(k)];
    const bool reversed = std::hypot(v.ya - seg.yA, v.za - seg.zA) > std::hypot(v.ye - seg.yA, v.ze - seg.zA);
    FRT_ElementLagerung& e = temp.elements_[std::size_t(k)];
    if (reversed ? seg.cutAtEnd : seg.cutAtStart) e.c += std::exchange(e.da, 0.0);
    if (reversed ? seg.cutAtStart : seg.cutAtEnd) e.c += std::exchange(e.de, 0.0);
  }
  temp.webIndex_ = webIndex_ < 0 ? -1 : translate(webIndex_, !webStartsAtTopFlange);
  temp.topFlangeIndex_ = topFlangeIndex_ < 0 ? -1 : translate(topFlangeIndex_, false);
  temp.bottomFlangeIndex_ = bottomFlangeIndex_ < 0 ? -1 : translate(bottomFlangeIndex_, false);

  // 4. Every sub-panel and unstiffened plate as a plate.
  const CraneWebLoad crane = temp.CraneWebUnderWheel(in, nullptr);
  std::vector<RedStressPlate> plate(static_cast<std::size_t>(m));
  std::vector<bool> checked(std::size_t(m), false);
  for (int k = 0; k < m; ++k) {
    checked[std::size_t(k)] = temp.Calc_PB_RedStressPlate(k, in, crane, plate[std::size_t(k)]) == 1;
  }
  auto raise = [&](int element, double utl) {
    if (utl > utlMax) {
      utlMax = utl;
      governing = element;
    }
  };
  // 6. Plates without stiffeners: their own check; sub-panels of the web
  //    raise the patch-loading fields.
  for (int k = 0; k < m; ++k) {
    if (!checked[std::size_t(k)]) continue;
    const RedStressPlate& p = plate[std::size_t(k)];
    const int c = originOf(k);
    res.FyLy = std::max(res.FyLy, p.FyLy);
    res.Leff = std::max(res.Leff, p.Leff);
    if (!onPlate[std::size_t(c)].empty()) continue;
    if (std::size_t(c) < res.utl.size()) res.utl[std::size_t(c)] = p.utl;
    raise(c, p.utl);
    res.utlSigmaX = std::max(res.utlSigmaX, p.etaX);
    res.utlSigmaZ = std::max(res.utlSigmaZ, p.etaZ);
    res.utlTau = std::max(res.utlTau, p.etaTau);
    res.utlFlangeInd = std::max(res.utlFlangeInd, p.flangeInd);
  }

  // 5. Each stiffened plate as a whole.
  const double fyk = 0.1 * in.fy, fyd = fyk / Gamma1(), Ek = 0.1 * E_;
  const CraneWebLoad ownCrane = CraneWebUnderWheel(in, nullptr);
  for (int i = 0; i < n; ++i) {
    const auto& list = onPlate[std::size_t(i)];
    if (list.empty()) continue;
    const FRT_ElementLagerung& e = elements_[std::size_t(i)];
    double s1 = 0.0, s2 = 0.0, t1 = 0.0, t2 = 0.0;
    CalcElementEndStresses(i, in.forces, &s1, &s2, &t1, &t2);
    s1 *= 0.1, s2 *= 0.1, t1 *= 0.1, t2 *= 0.1;
    const double tauMax = RedStressShear(i, *in.forces, std::max(std::fabs(t1), std::fabs(t2)));
    const double b = FullWidth(e), t = (e.ta + e.te) / 2.0;
    const double L = jqxElements_[std::size_t(i)].length;

    // 5.2 The compressed end, and the compressed width bc from it.
    const bool fromStart = !(s1 > s2);
    double bc = b;
    if (std::fabs(s2) > 0.001 && s1 / s2 < 0.0) {
      const double x0 = std::fabs(s1) * b / std::fabs(s2 - s1);
      bc = fromStart ? x0 : b - x0;
    }
    // EN 1993-1-5 4.5.3(3), A.2.1: a stiffener's critical stress is
    // extrapolated to the compressed edge along the linear stress, bc /
    // b_sl,1 from the zero-stress line, inside the plate or beyond it (1
    // under uniform compression).  0: no compression at p.
    const double edgeStress = fromStart ? s1 : s2, farStress = fromStart ? s2 : s1;
    auto toEdge = [&](double p) {
      const double atP = edgeStress + (farStress - edgeStress) * p / b;
      return edgeStress < 0.0 && atP < 0.0 ? edgeStress / atP : 0.0;
    };

    // 5.3 The sub-panels from the compressed end.
    std::vector<SubPanel> panels;
    for (int k = 0; k < m; ++k) {
      if (originOf(k) != i) continue;
      const Segment& seg = lines[std::size_t(segmentOf[std::size_t(k)])];
      SubPanel sp;
      sp.element = k;
      sp.width = seg.width;
      sp.p0 = fromStart ? seg.start : L - seg.start - seg.width;
      sp.p1 = sp.p0 + seg.width;
      double a0 = 0.0, a1 = 0.0, u0 = 0.0, u1 = 0.0;
      temp.CalcElementEndStresses(k, in.forces, &a0, &a1, &u0, &u1);
      sp.nearStress = 0.1 * (fromStart ? a0 : a1);
      sp.farStress = 0.1 * (fromStart ? a1 : a0);
      panels.push_back(sp);
    }
    std::ranges::sort(panels, {}, &SubPanel::p0);
    const int count = int(panels.size());
    for (int s = 0; s < count; ++s) {
      SubPanel& sp = panels[std::size_t(s)];
      const bool tension = sp.nearStress > kTension && sp.farStress > kTension;
      sp.checked = !tension && sp.width >= kThinnest && t >= kThinnest;
      if (!sp.checked) continue;
      const double psi = Ferrant::PlateStressRatio(sp.nearStress, sp.farStress);
      const double W = sp.width;
      if (s == 0) {
        sp.farWidth = (3.0 - psi) / (5.0 - psi) * W;
      } else if (s == 1) {
        sp.nearWidth = 2.0 * W / (5.0 - psi);
        sp.farWidth = (3.0 - psi) * W / (5.0 - psi);
      } else {
        sp.nearWidth = 0.4 * std::max(0.0, bc - sp.p0);
      }
    }

    // 5.4 Each stiffener as a column on the plate (A.2.2).
    double sigmaCrP = INFINITY;
    std::vector<rs::PlateStiffener> asPlateSees;
    double sumI = 0.0, sumA = 0.0, sumSigma = 0.0, sumSigmaP = 0.0;
    bool lumped = false;
    StiffenerColumn nearest{};
    double nearestEcc = 0.0;
    for (int j = 0; j + 1 < count; ++j) {
      const SubPanel& before = panels[std::size_t(j)];
      const SubPanel& after = panels[std::size_t(j + 1)];
      const Ferrant::Stiffener& st = list[std::size_t(fromStart ? j : count - 2 - j)];
      const double batt = before.farWidth + t + after.nearWidth;
      const StiffenerColumn col = ColumnOf(st, batt, t);
      sumI += col.Isl;
      sumA += col.Asl;
      if (j == 0) {
        nearest = col;
        nearestEcc = st.ecc;
      }
      const double sigmaCrSl =
          rs::StiffenerCriticalStress(col.Isl, col.Asl, t, before.width, after.width, in.a, Ek);
      const double extrapolate = toEdge(before.p1);
      if (before.checked && extrapolate > 0.0) sigmaCrP = std::min(sigmaCrP, sigmaCrSl * extrapolate);
      asPlateSees.push_back({before.p1, Ek * (st.inertia + st.area * st.ecc * st.ecc), st.area});
      // The stress at the stiffener, compression negative.
      const double sigma = before.farStress;
      if (sigma < 0.0) {
        lumped = true;
        sumSigma += sigma;
        sumSigmaP += sigma * before.p1;
      }
    }
    // 5.5 The compressed stiffeners lumped into one (A.2.1(4)).
    double pStar = 0.0;
    if (lumped) {
      pStar = sumSigmaP / sumSigma;
      const double sigmaCrSl = rs::StiffenerCriticalStress(sumI, sumA, t, pStar, b - pStar, in.a, Ek);
      if (toEdge(pStar) > 0.0) sigmaCrP = std::min(sigmaCrP, sigmaCrSl * toEdge(pStar));
    }
    // The plate checked without its stiffeners (section 10).
    RedStressPlate own;
    const bool ownChecked = Calc_PB_RedStressPlate(i, in, ownCrane, own) == 1;
    const double sigmaX = std::fabs(std::min(s1, s2));
    // The strut on its elastic foundation (A.2.1) ignores the plate's own
    // buckling: near the zero-stress line its extrapolation grows without
    // bound, however weak the stiffener.  The plate's sigma_cr,p (4.5.2,
    // A.1(2)) is not above the Rayleigh quotient of the plain plate's
    // buckled shapes with the stiffeners in them (a plate supported on both
    // edges; at or below the plain plate's sigma_cr the floor on rho below
    // decides anyway).
    if (edgeStress < 0.0 && e.nConnected == 2 && !(ownChecked && sigmaCrP <= own.alphaCrX * sigmaX)) {
      sigmaCrP = std::min(sigmaCrP, rs::StiffenedPlateRayleighStress(in.a, b, t, farStress / edgeStress,
                                                                     Ek, asPlateSees));
    }
    // 5.6 The plate slenderness of 4.5.2 (fy itself, not the design value).
    const double lambdaP = std::sqrt(fyk / sigmaCrP);
    const double psi = Ferrant::PlateStressRatio(s1, s2);
    double rho = e.nConnected == 2 ? Ferrant::plate::RhoInternal(lambdaP, psi)
                                   : Ferrant::plate::RhoOutstand(lambdaP);
    // 5.7 Column-like behaviour (4.5.3) with the stiffener nearest the
    //     compressed end.
    if (lumped && toEdge(pStar) > 0.0) {
      const double sigmaCrC = kPi2 * Ek * nearest.Isl / (nearest.Asl * in.a * in.a) * toEdge(pStar);
      const double xi = sigmaCrP / sigmaCrC - 1.0;
      if (xi > 0.0 && xi < 1.0) {
        const double lambdaC = std::sqrt(fyk / sigmaCrC);
        const double i = std::sqrt(nearest.Isl / nearest.Asl);
        const double ecc = std::max(std::fabs(nearestEcc), std::fabs(nearest.e));
        const double alphaE = kStiffenerAlpha + 0.09 * ecc / i;
        rho = rs::ColumnLikeInterpolation(rho, Ferrant::ReductionFactor(alphaE, lambdaC), xi);
      }
    }
    // A stiffener never weakens its plate: the plate checked without its
    // stiffeners bounds rho from below.
    if (ownChecked) rho = std::max(rho, own.rhoX);
    const bool isWeb = i == webIndex_;
    // 5.8 The web is never better than its sub-panels.
    double rhoZ = 1.0, flangeInd = 0.0, etaXPanels = 0.0, etaZPanels = 0.0, etaTauPanels = 0.0;
    std::vector<double> widths;
    for (const SubPanel& sp : panels) {
      widths.push_back(sp.width);
      if (!isWeb || !checked[std::size_t(sp.element)]) continue;
      const RedStressPlate& p = plate[std::size_t(sp.element)];
      rho = std::min(rho, p.rhoX);
      rhoZ = std::min(rhoZ, p.rhoZ);
      flangeInd = std::max(flangeInd, p.flangeInd);
      etaXPanels = std::max(etaXPanels, p.etaX);
      etaZPanels = std::max(etaZPanels, p.etaZ);
      etaTauPanels = std::max(etaTauPanels, p.etaTau);
    }
    // 5.9 Shear (A.3, 5.2, 5.3).
    const double kTau = rs::StiffenedShearCoefficient(in.a, b, t, sumI, widths);
    const double lambdaW = b / (37.4 * t * std::sqrt(235.0 / in.fy) * std::sqrt(kTau));
    const double chiW = rs::ChiW(lambdaW, rs::ShearEta(in.fy), true);

    // 5.10 The wheel's transverse stress on the crane web: rho_z of Annex B
    //      with the slenderness (10.2) of the whole stress field, column-like
    //      as a strip of the plate's width.
    double sigmaZ = 0.0, leff = 0.0;
    if (in.kranData && isWeb && in.kranData->mode == 0) {
      FRT_ResKranLocal local{};
      Calc_KranLocal(in.kranData, &local, false);
      sigmaZ = std::fabs(local.sigmaOz * 0.1);
      leff = std::max(local.leff, 0.1);
    }
    if (sigmaZ > 0.0) {
      const double sigmaE = rs::EulerStress(t, b);
      const double sigmaCrZ = rs::KSigmaZ(in.a, b, leff) * sigmaE * in.a / leff;
      const double alphaCr =
          rs::FieldCriticalFactor(rs::CriticalFactor(sigmaCrP, sigmaX), rs::CriticalFactor(sigmaCrZ, sigmaZ),
                                  rs::CriticalFactor(kTau * sigmaE, tauMax));
      const double sigmaV =
          std::sqrt(sigmaZ * sigmaZ + sigmaX * sigmaX - sigmaZ * sigmaX + 3.0 * tauMax * tauMax);
      const double lambdaField = std::sqrt(fyk / (alphaCr * sigmaV));
      const double rhoZp = rs::RhoAnnexB(lambdaField, in.hotRolled ? 0.13 : 0.34, rs::kTransversePlateau);
      const double chiC = CalcChi('a', std::sqrt(fyk / sigmaE), 0.0);
      const double xi = std::clamp(sigmaCrZ / sigmaE - 1.0, 0.0, 1.0);
      rhoZ = std::min(rhoZ, (rhoZp - chiC) * xi * (2.0 - xi) + chiC);
    }

    // 5.11, 5.12 The interaction of (10.5), sigma_x at the web's edge under
    // the wheel.
    const double etaX = std::max(sigmaX / (rho * fyd), etaXPanels);
    const double etaZ = std::max(sigmaZ / (rhoZ * fyd), etaZPanels);
    const double etaTau = std::max(tauMax / (chiW * fyd / kSqrt3), etaTauPanels);
    const double sigmaXAtZ = isWeb ? -(WebStartsAtTop() ? s1 : s2) : sigmaX;
    const double etaV = rs::InteractionRatio(etaX, etaZ, etaTau, sigmaXAtZ / (rho * fyd), rho, rhoZ);
    const double utl = std::max({etaV, etaX, etaZ, etaTau});
    Ferrant::CheckResults({utl, etaX, etaZ, etaTau}, kRedStress);
    if (std::size_t(i) < res.utl.size()) res.utl[std::size_t(i)] = utl;
    raise(i, utl);
    res.utlSigmaX = std::max(res.utlSigmaX, etaX);
    res.utlSigmaZ = std::max(res.utlSigmaZ, etaZ);
    res.utlTau = std::max(res.utlTau, etaTau);
    res.utlFlangeInd = std::max(res.utlFlangeInd, flangeInd);
  }
}
