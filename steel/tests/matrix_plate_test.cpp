// Plate buckling over norm x web x forces: the effective-width method's
// shear (FRT_hCalc_PlateBuckling_EffCrossection, eta_3 of EN 1993-1-5 5.1(2),
// 5.2, 5.3, Table 5.1; V / Vpl,Rd of EN 1993-1-1 6.2.6 where the web needs
// no shear buckling check), the reduced-stress method under shear (EN
// 1993-1-5 10 with chi_w of 5.3) and the DIN check (DIN 18800-3 Table 1,
// interaction (9)).  The narrow build's tests include this file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "steel_matrix.h"

namespace matrix_plate {
namespace {

using namespace steel_matrix;

std::vector<Cell> g_cells;
std::vector<std::unique_ptr<Members>> g_members;
std::vector<size_t> g_memberOf;

size_t NewMembers(const Shape& sh, const char* norm, double g0, double g1) {
  g_members.push_back(std::make_unique<Members>(sh, norm, g0, g1));
  return g_members.size() - 1;
}

void Add(Cell c, size_t members) {
  g_cells.push_back(std::move(c));
  g_memberOf.push_back(members);
}

double EffShear(int m, bool i, double fy, FRT_InternalForces f, double a) {
  FRT_ResKranBuckling r{};
#if defined(FRT_NARROW_BUILD)
  const int ok = (i ? FRT_iCalc_PlateBuckling_EffCrossection : FRT_hCalc_PlateBuckling_EffCrossection)(
      m, fy, &f, a, false, nullptr, nullptr, &r);
#else
  const int ok = (i ? FRT_iCalc_PlateBuckling_EffCrossection : FRT_hCalc_PlateBuckling_EffCrossection)(
      m, fy, &f, a, false, nullptr, nullptr, &r, false);
#endif
  return ok ? r.utlTau : kNaN;
}

double RedStressShear(int m, bool i, double fy, FRT_InternalForces f, double a) {
  FRT_ResKranBuckling r{};
  const int ok = (i ? FRT_iCalc_PlateBuckling_RedStress : FRT_hCalc_PlateBuckling_RedStress)(
      m, fy, &f, a, false, false, nullptr, nullptr, &r);
  // The web's own utilisation (the narrow build leaves utlTau 0).
  return ok ? std::max(r.utlTau, *std::max_element(std::begin(r.utl), std::end(r.utl))) : kNaN;
}

double DinPlate(int m, bool i, double fy, FRT_InternalForces f, double a) {
  FRT_ResPlateBuckling r{};
  const int ok = (i ? FRT_iCalcPlateBuckling : FRT_hCalcPlateBuckling)(m, fy, &f, 0.0, 0.0, a, 0.0, 0.0, &r);
  if (!ok) return kNaN;
  return *std::max_element(std::begin(r.utl), std::end(r.utl));
}

// EN 1993-1-5: a stocky web (hw / tw <= 72 eps / eta) and a slender one, at
// gamma_M1 = gamma_M0 and above it, a / hw 0.5 (plateau chi_w = eta) and 1.0
// (chi_w = 0.83 / lambdaBar_w).
void EcCells() {
  const double fy = 235.0, f = fy / 10, eta = 1.2;
  // Welded I 500 x 250 x 16 / 10: hw 46.8 cm, 46.8 <= 60.
  {
    const Shape sh{0, {46.8, 1.0, 25, 1.6, 25, 1.6, 0}, ref::ISection(46.8, 1.0, 25, 1.6, 0)};
    for (double g1 : {1.0, 1.1}) {
      const size_t members = NewMembers(sh, "EC", 1.0, g1);
      const double vpl = eta * 46.8 * 1.0 * f / std::sqrt(3.0);  // 6.2.6(3)(d), gamma_M0 1.0
      for (double V : {300.0, 762.0}) {
        Cell c;
        c.what = "EC welded I 500 stocky web V " + Fmt("%.0f", V) + " gM1 " + Fmt("%.1f", g1);
        c.reference = V / vpl;
        c.pending = Pending::kEta3Stocky;
        const FRT_InternalForces fr = Forces(0, 0, V, 0, 0);
        c.run = [=](int m, bool i) { return EffShear(m, i, fy, fr, 93.6); };
        Add(std::move(c), members);
      }
    }
  }
  // Welded I 1000 x 300 x 20 / 8: hw 96 cm, hw / tw 120.
  {
    const double hw = 96, tw = 0.8;
    const Shape sh{0, {hw, tw, 30, 2.0, 30, 2.0, 0}, ref::ISection(hw, tw, 30, 2.0, 0)};
    for (double g1 : {1.0, 1.1}) {
      const size_t members = NewMembers(sh, "EC", 1.0, g1);
      for (double aOverHw : {0.5, 1.0}) {
        const double lw = hw / (37.4 * tw * ref::Eps(fy) * std::sqrt(ref::KTau(aOverHw)));  // (5.6)
        // Non-rigid end post; below lambdaBar_w 1.08 the two rows agree.
        const double chiW = std::min(eta, lw < 0.83 / eta ? eta : 0.83 / lw);
        const double vbw = chiW * f * hw * tw / (std::sqrt(3.0) * g1);  // (5.2), flanges left out
        for (double V : {300.0, 900.0}) {
          const FRT_InternalForces fr = Forces(0, 0, V, 0, 0);
          Cell c;
          c.what = "EC welded I 1000 V " + Fmt("%.0f", V) + " a/hw " + Fmt("%.1f", aOverHw) + " gM1 " +
                   Fmt("%.1f", g1) + " lambda_w " + Fmt("%.3f", lw);
          c.reference = V / vbw;
          c.hi = 1.03;
          if (g1 != 1.0) c.pending = Pending::kEta3GammaM1;
          c.run = [=](int m, bool i) { return EffShear(m, i, fy, fr, aOverHw * hw); };
          Add(std::move(c), members);
          // Section 10: lambdaBar_p = sqrt(fy / (sqrt 3 tau_cr)), the same
          // lambdaBar_w; tau the mean web shear V / (hw tw).
          Cell r;
          r.what = "EC reduced stress welded I 1000 V " + Fmt("%.0f", V) + " a/hw " + Fmt("%.1f", aOverHw) +
                   " gM1 " + Fmt("%.1f", g1);
          r.reference = (V / (hw * tw)) / (chiW * f / (std::sqrt(3.0) * g1));
          r.hi = 1.05;
          r.run = [=](int m, bool i) { return RedStressShear(m, i, fy, fr, aOverHw * hw); };
          Add(std::move(r), members);
        }
      }
    }
  }
}

// DIN 18800-3: web 60 x 0.6 of a welded I (flanges 30 x 2), panels a = 120
// cm (alpha = 2): uniform compression (k_sigma 4, kappa = c (1/lambdaBar -
// 0.22/lambdaBar²), c = 1.13 at psi 1) and shear (k_tau = 5.34 + 4 / alpha²,
// kappa_tau = 0.84 / lambdaBar).  The forces give ratios of 1.0 and 1.2 in
// (9): the exponents play no part.
void DinCells() {
  const double fyk = 240.0, g = 1.1, fyd = fyk / g;
  const double hw = 60, tw = 0.6, a = 120;
  const Shape sh{0, {hw, tw, 30, 2.0, 30, 2.0, 0}, ref::ISection(hw, tw, 30, 2.0, 0)};
  const size_t members = NewMembers(sh, "DIN", g, g);
  const double se = ref::SigmaE(hw, tw);
  const double lbS = std::sqrt(fyk / (4 * se)), kapS = ref::KappaDinInternal(lbS, 1.0);
  const double lbT = std::sqrt(fyk / (std::sqrt(3.0) * (5.34 + 4 / (2.0 * 2.0)) * se));
  const double kapT = std::min(1.0, 0.84 / lbT);
  for (double r : {1.0, 1.2}) {
    {
      const double sigma = r * kapS * fyd;  // N/mm²
      const FRT_InternalForces fr = Forces(-sigma / 10 * sh.section.A, 0, 0, 0, 0);
      Cell c;
      c.what = "DIN web 60x0.6 N ratio " + Fmt("%.1f", r) + " kappa " + Fmt("%.3f", kapS);
      c.reference = r;
      c.hi = 1.05;
      c.pending = Pending::kDinPlateFactorC;
      c.run = [=](int m, bool i) { return DinPlate(m, i, fyk, fr, a); };
      Add(std::move(c), members);
    }
    {
      // tau: the mean of the elastic shear stress over the panel, the web's
      // share of V (V S / (I t) integrated over hw) over hw tw.
      const ref::Section& s = sh.section;
      const double sf = 30 * 2.0 * (hw + 2.0) / 2;
      const double share = (sf * hw + tw * hw * hw * hw / 12) / s.Iy;
      const double tau = r * kapT * fyd / std::sqrt(3.0);
      const FRT_InternalForces fr = Forces(0, 0, tau / 10 * hw * tw / share, 0, 0);
      Cell c;
      c.what = "DIN web 60x0.6 Vz ratio " + Fmt("%.1f", r) + " kappa_tau " + Fmt("%.3f", kapT);
      c.reference = r;
      c.hi = 1.05;
      c.run = [=](int m, bool i) { return DinPlate(m, i, fyk, fr, a); };
      Add(std::move(c), members);
    }
  }
}

TEST(SteelMatrix, PlateBucklingAgainstTheClauses) {
  g_cells.clear();
  g_members.clear();
  g_memberOf.clear();
  EcCells();
  DinCells();
  RunCells(g_cells, [](size_t c) { return g_members[g_memberOf[c]].get(); }, "plate buckling");
  g_members.clear();
}

}  // namespace
}  // namespace matrix_plate
