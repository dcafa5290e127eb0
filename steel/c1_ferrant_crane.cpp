// Crane runway girders: local stresses under a wheel on the top flange (EN
// 1993-6 5.7) and on the bottom flange (EN 1993-6 5.8, 6.7), the shear-lag
// effective width of flanges (EN 1993-1-5 3.2, 3.3) and the corner radius
// the local stresses take as the root radius.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "c1_ferrant.h"
#include "check_input.h"
#include "frt_record_ops.h"

using Ferrant::ThrowErrNo;

namespace {

constexpr const char* kKranLocal = "Calc_KranLocal";
constexpr const char* kBEff = "Calc_bEff";

// A coefficient a + b mu + c exp(d mu) of EN 1993-6 Tables 5.2 and 5.3.
struct MuCurve {
  double a, b, c, d;
  double operator()(double mu) const { return a + b * mu + c * std::exp(d * mu); }
};

// cx0, cx1, cx2, cy0, cy1 (cy2 = 0) at the root, the wheel and the tip.
struct FlangeCoefficients {
  MuCurve cx[3];
  MuCurve cy[2];
};

// EN 1993-6 Table 5.2: parallel flanges.
constexpr FlangeCoefficients kParallelFlanges{
    {{0.050, -0.580, 0.148, 3.015}, {2.230, -1.490, 1.390, -18.33}, {0.730, -1.580, 2.910, -6.00}},
    {{-2.110, 1.977, 0.0076, 6.53}, {10.108, -7.408, -10.108, -1.364}}};
// EN 1993-6 Table 5.3: tapered flanges.
constexpr FlangeCoefficients kTaperedFlanges{
    {{-0.981, -1.479, 1.120, 1.322}, {1.810, -1.150, 1.060, -7.700}, {1.990, -2.810, 0.840, -4.690}},
    {{-1.096, 1.095, 0.192, -6.000}, {3.965, -4.835, -3.965, -2.675}}};
// A flange sloping more than this (degrees) takes Table 5.3.
constexpr double kTaperedSlope = 7.9;

// The utilisation reported when the flange has no resistance left.
constexpr double kNoResistance = 999.0;

void RequireGeometry(bool ok) {
  if (!ok) ThrowErrNo(Ferrant::kIllegalParameter, kKranLocal);
}

void RequireFiniteData(std::initializer_list<double> values) {
  for (double v : values) RequireGeometry(std::isfinite(v));
}

double Thinner(const FRT_ElementLagerung& e) { return std::min(e.ta, e.te); }
double FullWidth(const FRT_ElementLagerung& e) { return e.c + e.da + e.de; }

// EN 1993-6 Table 5.1: the second moment of area (cm⁴) that spreads the
// wheel load of a rail on a flange of effective width beff and thickness tf.
// A rail rigidly fixed acts with the flange (case a); one not rigidly fixed
// or bedded on an elastomeric pad adds its own (cases b, c).
double RailFlangeInertia(const FRT_KranData& d, double beff, double tf, bool composite) {
  if (!composite) return d.Ir + beff * tf * tf * tf / 12.0;
  const double Af = beff * tf;
  const double zf = d.hr + 0.5 * tf;  // flange centre below the rail top
  const double zr = d.er;
  const double zc = (Af * zf + d.Ar * zr) / (Af + d.Ar);
  return Af * tf * tf / 12.0 + d.Ir + d.Ar * (zc - zr) * (zc - zr) + Af * (zc - zf) * (zc - zf);
}

// EN 1993-6 Table 6.2: effective length (cm) of a bottom flange under a
// wheel at xw (cm) from the member end, wheels `spacing` (cm) apart, c the
// clear width of the flange half (m + n) and m = c - n the lever.
double BottomFlangeLength(int endType, double c, double m, double xw, double spacing) {
  if (xw > 2.828 * c) return spacing >= 5.656 * c ? 5.656 * c : 2.828 * c;
  switch (endType) {
    case 0:
      return 2.0 * c;
    case 1: {
      const double q = xw / m;
      const double l1 = 2.0 * c * (std::sqrt(1.0 + q * q) + q);
      if (spacing >= 2.828 * c + xw) return std::min(1.414 * c + xw, l1);
      return std::min(0.5 * (spacing + xw) + 1.414 * c, l1);
    }
    case 2: {
      // A second wheel shares the length only while it is nearer than the
      // single wheel's own length; farther away it adds nothing.
      const double single = 2.828 * c + xw + 2.0 * c * c / xw;
      return std::min(single, 0.5 * (spacing + xw) + 2.828 * c + 2.0 * c * c / xw);
    }
    default:
      return 0.0;
  }
}

}  // namespace

double C1Ferrant::GetMaxCornerRadius(int element) const {
  if (element < 0 || element >= int(jqxElements_.size())) return 0.0;
  const JqxElementValues& e = jqxElements_[std::size_t(element)];
  return std::max({0.0, e.r1, e.r2, e.r3, e.r4});
}

double C1Ferrant::RootRadius(int flange, int web) const {
  return traits_.craneRadiusRecorded ? largestRadius_
                                     : std::max(GetMaxCornerRadius(flange), GetMaxCornerRadius(web));
}

bool C1Ferrant::WebStartsAtTop() const {
  const JqxElementValues& web = jqxElements_.at(std::size_t(webIndex_));
  return web.ze > web.za;
}

void C1Ferrant::RequireCraneElement(int index, std::initializer_list<int> types) const {
  const bool known = index >= 0 && index < elementCount_ &&
                     std::ranges::find(types, elements_[std::size_t(index)].Typ) != types.end();
  if (!known) ThrowErrNo(Ferrant::kIllegalParameter, kKranLocal);
}

void C1Ferrant::AdoptCraneElements(const FRT_ResKranLocal* kranLocal) {
  if (!kranLocal) return;
  const int web = kranLocal->element[0][0], flange = kranLocal->element[1][0];
  if (web >= 0) RequireCraneElement(web, {Ferrant::kPlateVerticalNegative, Ferrant::kPlateVerticalPositive});
  if (flange >= 0) RequireCraneElement(flange, {Ferrant::kPlateTopFlange});
  if (web >= 0) webIndex_ = web;
  if (flange >= 0) topFlangeIndex_ = flange;
}

int C1Ferrant::Calc_KranLocal(const FRT_KranData* kranData, FRT_ResKranLocal* res, bool bKeep) {
  Ferrant::CheckPointer(res, kKranLocal);
  if (!bKeep) Ferrant::records::Clear(*res);
  if (!kranData) return 0;
  Ferrant::LastErrorState::Clear();
  if (kranData->mode == 0) KranLocalTop(*kranData, *res, bKeep);
  if (kranData->mode == 1) KranLocalBottom(*kranData, *res, bKeep);
  return 1;
}

void C1Ferrant::KranLocalTop(const FRT_KranData& d, FRT_ResKranLocal& res, bool keep) {
  if (keep) AdoptCraneElements(&res);
  if (topFlangeIndex_ < 0) ThrowErrNo(Ferrant::kNoFlangeTElement, kKranLocal);
  if (webIndex_ < 0) ThrowErrNo(Ferrant::kNoWebElement, kKranLocal);
  Ferrant::CheckFinite(d.F1, kKranLocal);
  Ferrant::CheckFinite(d.F2, kKranLocal);
  RequireFiniteData({d.spacing, d.bfr, d.hr, d.tPad, d.Ar, d.Ir, d.er});

  const FRT_ElementLagerung& web = elements_[std::size_t(webIndex_)];
  const FRT_ElementLagerung& flange = elements_[std::size_t(topFlangeIndex_)];
  const double r = RootRadius(topFlangeIndex_, webIndex_);
  const double tf = Thinner(flange);
  const double tw = Thinner(web);
  const double webWidth = FullWidth(web);
  const double hw = webWidth - tf;
  RequireGeometry(tw > 0.0);

  // EN 1993-6 Table 5.1.
  const bool noRail = d.railFixing == -1;
  const bool pad = d.tPad >= 0.6;  // case (c): at least 6 mm elastomeric bearing pad
  double leff = 0.0;
  if (noRail) {
    RequireGeometry(d.bfr > 0.0);
    leff = d.bfr;
  } else {
    const double beff = std::min(d.bfr + d.hr + tf, topWidth_);
    // A rail on a resilient pad cannot act with the flange, whatever its fixing.
    const bool composite = d.railFixing != 0 && !pad;
    const double I = RailFlangeInertia(d, beff, tf, composite);
    RequireGeometry(I > 0.0);
    leff = (pad ? 4.25 : 3.25) * std::cbrt(I / tw);
  }

  // Two wheels whose spreads overlap load the web together.
  const double spread = 2.0 * r + leff;
  const double F = spread > 100.0 * d.spacing ? d.F1 + d.F2 : d.F1;
  // EN 1993-6 5.7.1: dispersion at 45 degrees through the root radius.
  double sigmaOz = F / (spread * tw);
  const bool webStartsAtTop = WebStartsAtTop();
  if (d.bAtWeldToe != 0) {
    RequireGeometry(hw > 0.0);
    const double z = (webStartsAtTop ? web.da : web.de) + r;
    sigmaOz *= std::max(0.0, 1.0 - (z / hw) * (z / hw));
  }
  const double tauOxz = 0.2 * sigmaOz;  // EN 1993-6 5.7.2
  Ferrant::CheckResults({leff, sigmaOz, tauOxz}, kKranLocal);

  res.leff = leff;
  res.sigmaOz = -10.0 * sigmaOz;
  res.tauOxz = 10.0 * tauOxz;
  res.F = F;
  if (keep) return;

  res.element[0][0] = webIndex_;
  res.t[0][0] = tw;
  res.pos[0][0] = webStartsAtTop ? web.da / webWidth : (webWidth - web.de) / webWidth;
  // The top-flange halves beside the web: the rail foot's edge on each.
  const std::vector<int32_t> webNodes = WebNodes();
  auto atWeb = [&](int32_t node) { return std::ranges::find(webNodes, node) != webNodes.end(); };
  int half = 0;
  for (int i = 0; i < elementCount_ && half < 2; ++i) {
    const FRT_ElementLagerung& e = elements_[std::size_t(i)];
    if (e.Typ != Ferrant::kPlateTopFlange) continue;
    const double b = FullWidth(e);
    if (!atWeb(e.nodeA) && !atWeb(e.nodeB)) continue;
    const double x = atWeb(e.nodeB) ? b - 0.5 * d.bfr : 0.5 * d.bfr;
    res.element[1][half] = i;
    res.pos[1][half] = b > 0.0 ? std::clamp(x / b, 0.0, 1.0) : 0.0;
    res.t[1][half] = Thinner(e);
    ++half;
  }
}

void C1Ferrant::KranLocalBottom(const FRT_KranData& d, FRT_ResKranLocal& res, bool keep) {
  int halves[2] = {bottomFlangeIndex_, -1};
  if (keep) {
    halves[0] = res.element[0][0];
    halves[1] = res.element[0][1];
    RequireCraneElement(halves[0], {Ferrant::kPlateBottomFlange});
    if (halves[1] >= 0) RequireCraneElement(halves[1], {Ferrant::kPlateBottomFlange});
    bottomFlangeIndex_ = halves[0];
  }
  if (norm_ != "EC") ThrowErrNo(Ferrant::kIllegalNorm, kKranLocal);
  if (bottomFlangeIndex_ < 0) ThrowErrNo(Ferrant::kNoFlangeBElement, kKranLocal);
  if (gamma_[0] < 0.001) ThrowErrNo(Ferrant::kIllegalGamma, kKranLocal);
  Ferrant::CheckFinite(d.F1, kKranLocal);
  Ferrant::CheckFinite(d.F2, kKranLocal);
  Ferrant::CheckFinite(d.sigmaFlange[0], kKranLocal);
  Ferrant::CheckFinite(d.sigmaFlange[1], kKranLocal);
  RequireFiniteData({d.fyFlange, d.spacing, d.xw, d.nTip});
  RequireGeometry(d.fyFlange > 0.0);
  RequireGeometry(d.endType != 2 || d.xw > 0.0);
  if (!keep) {
    int found = 0;
    for (int i = 0; i < elementCount_ && found < 2; ++i) {
      if (elements_[std::size_t(i)].Typ == Ferrant::kPlateBottomFlange) halves[found++] = i;
    }
  }

  const double B = bottomWidth_;
  const double F = 1.5 * B > 100.0 * d.spacing ? d.F1 + d.F2 : d.F1;
  const double fyd = 0.1 * d.fyFlange / gamma_[0];
  const double xw = 100.0 * d.xw, spacing = 100.0 * d.spacing;
  // The factor the Start option n = 1 asks for.
  const double f = n_ == 1 ? 0.75 : 1.0;

  for (int k = 0; k < 2; ++k) {
    const int idx = halves[k];
    if (idx < 0) continue;
    const FRT_ElementLagerung& e = elements_[std::size_t(idx)];
    const double b = FullWidth(e), c = e.c, tf = Thinner(e);
    const bool webAtEnd = e.be != 0;
    const int neighbour = FindVerticalNeighbour(idx);
    const int webOfHalf = neighbour >= 0 ? neighbour : webIndex_;
    if (webOfHalf < 0) ThrowErrNo(Ferrant::kNoWebElement, kKranLocal);
    const double tw = Thinner(elements_[std::size_t(webOfHalf)]);

    // Points 0 root, 1 wheel, 2 tip, from the element's start; n the
    // wheel's distance from the tip.
    double p[3], n;
    if (keep) {
      for (int j = 0; j < 3; ++j) p[j] = res.pos[j][k] * b;
      n = webAtEnd ? p[1] : b - p[1];
    } else {
      n = d.nTip;
      p[0] = webAtEnd ? b - e.de : e.da;
      p[1] = webAtEnd ? n : b - n;
      p[2] = webAtEnd ? 0.0 : b;
    }
    RequireGeometry(std::isfinite(n) && n >= 0.0 && n < c && B - tw > 0.0);

    // EN 1993-6 5.8(2).
    const double mu = 2.0 * n / (B - tw);
    const double slope = std::atan(std::fabs(e.ta - e.te) / c) * 180.0 / std::numbers::pi;
    const bool tapered = slope > kTaperedSlope;
    const FlangeCoefficients& table = tapered ? kTaperedFlanges : kParallelFlanges;
    double cx[3] = {table.cx[0](mu), table.cx[1](mu), table.cx[2](mu)};
    double cy[3] = {table.cy[0](mu), table.cy[1](mu), 0.0};
    if (!tapered && 0.2 * b > n) {
      cx[0] = 0.2;
      cy[1] = 0.6;
      const bool narrow = mu <= 0.1;
      cx[1] = narrow ? 2.3 : 2.1;
      cx[2] = narrow ? 2.2 : 1.7;
      cy[0] = narrow ? -1.9 : -1.8;
    }
    // EN 1993-6 5.8(1): every point takes the flange thickness at the wheel.
    const double tRoot = webAtEnd ? e.te : e.ta;
    const double tTip = webAtEnd ? e.ta : e.te;
    const double tWheel = tTip + (tRoot - tTip) * n / b;
    RequireGeometry(tWheel > 0.0);
    const double perT2 = F / (tWheel * tWheel);

    // EN 1993-6 6.7: resistance of the flange half.  6.7(2) measures m from
    // the root at 0.8 r from the web face, where the clear width c ends at
    // r: the lever is m = c + 0.2 r - n, and the lengths of Table 6.2 take
    // m + n.
    const double toRoot = c + 0.2 * RootRadius(idx, webOfHalf);
    const double m = toRoot - n;
    const double l = BottomFlangeLength(d.endType, toRoot, m, xw, spacing);
    RequireGeometry(l > 0.0);
    const double sigmaF = 0.1 * d.sigmaFlange[k];
    const double reduction = 1.0 - (sigmaF / fyd) * (sigmaF / fyd);
    const double FfRd = reduction > 0.0 ? l * tf * tf * fyd / (4.0 * m) * reduction : 0.0;
    const double utl = FfRd > 0.0 ? f * std::fabs(F) / FfRd : kNoResistance;
    Ferrant::CheckResults({perT2, FfRd, utl}, kKranLocal);

    if (!keep) {
      for (int j = 0; j < 3; ++j) {
        res.element[j][k] = idx;
        res.pos[j][k] = b > 0.0 ? p[j] / b : 0.0;
        res.t[j][k] = tf;
      }
    }
    for (int j = 0; j < 3; ++j) {
      res.sigmaOx[j][k] = 10.0 * f * cx[j] * perT2;
      res.sigmaOy[j][k] = 10.0 * f * cy[j] * perT2;
      Ferrant::CheckResults({res.sigmaOx[j][k], res.sigmaOy[j][k]}, kKranLocal);
    }
    res.utl[k] = utl;
  }
  res.F = F;
}

int C1Ferrant::Calc_bEff(int elem, int mode, int location, double L, double* width, double* factor) {
  Ferrant::CheckPointer(width, kBEff);
  Ferrant::CheckPointer(factor, kBEff);
  *factor = 1.0;
  if (elem < 0 || elem >= elementCount_) return 0;
  const FRT_ElementLagerung& e = elements_[std::size_t(elem)];
  const double b0 = FullWidth(e);
  *width = b0;
  Ferrant::LastErrorState::Clear();
  if (norm_ != "EC") ThrowErrNo(Ferrant::kIllegalNorm, kBEff);
  if (e.Typ != Ferrant::kPlateTopFlange && e.Typ != Ferrant::kPlateBottomFlange) return 0;
  if (!(std::isfinite(L) && L > 0.0)) ThrowErrNo(Ferrant::kIllegalParameter, kBEff);

  // EN 1993-1-5 Table 3.1 (alpha0 = 1).
  const double kappa = b0 / (100.0 * L);
  double beta1 = 1.0, beta2 = 1.0;
  if (kappa > 0.7) {
    beta1 = 1.0 / (5.9 * kappa);
    beta2 = 1.0 / (8.6 * kappa);
  } else if (kappa > 0.02) {
    beta1 = 1.0 / (1.0 + 6.4 * kappa * kappa);
    beta2 = 1.0 / (1.0 + 6.0 * (kappa - 1.0 / (2500.0 * kappa)) + 1.6 * kappa * kappa);
  }
  double beta = 1.0;
  switch (location) {
    case 0: beta = beta1; break;                                          // sagging
    case 1: beta = beta2; break;                                          // hogging
    case 2: beta = std::min(beta1, (0.55 + 0.025 / kappa) * beta1); break;  // end support
    case 3: beta = beta2; break;                                          // cantilever
    default: return 0;
  }
  if (beta > 0.999) return 0;
  if (mode > 10) {
    // EN 1993-1-5 3.2.2 (3.3): sigma2 = 1.25 (beta - 0.20) sigma1.
    *factor = beta > 0.2 ? 1.25 * (beta - 0.2) : 0.0;
    *width = b0 * beta;
  } else {
    *width = b0 * std::max(std::pow(beta, kappa), beta);  // EN 1993-1-5 (3.5)
  }
  return 1;
}
