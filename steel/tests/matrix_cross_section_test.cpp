// The cross-section check (FRT_hCalcPlastic) over norm x section family x
// forces against EN 1993-1-1 6.2 (Table 5.2, 6.2.1(6) plastic, 6.2.1(5)
// elastic, 6.2.2.5 effective, 6.2.6 shear areas, 6.2.8 shear with bending),
// EN 1993-1-5 4.4 and DIN 18800-1 El. 749 to 758 (alpha_pl <= 1.25, El.
// 755).  The narrow build's tests include this file.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "steel_matrix.h"

namespace matrix_cross_section {
namespace {

using namespace steel_matrix;
using ref::Section;

// One force pattern in fractions of the section's own resistances.
struct Pattern {
  const char* name;
  double n, vy, vz, my, mz;  // N / Npl, V / Vpl, M / Mpl
};

constexpr Pattern kPatterns[] = {
    {"N-", -0.8, 0, 0, 0, 0},
    {"N+", 0.8, 0, 0, 0, 0},
    {"My", 0, 0, 0, 0.8, 0},
    {"-My", 0, 0, 0, -0.8, 0},
    {"Mz", 0, 0, 0, 0, 0.8},
    {"Vz", 0, 0, 0.8, 0, 0},
    {"Vy", 0, 0.8, 0, 0, 0},
    {"N- My", -0.4, 0, 0, 0.5, 0},
    {"N- -My", -0.4, 0, 0, -0.5, 0},
    {"N+ My", 0.4, 0, 0, 0.5, 0},
    {"N- Mz", -0.4, 0, 0, 0, 0.5},
    {"N- -Mz", -0.4, 0, 0, 0, -0.5},
    {"My Mz", 0, 0, 0, 0.5, 0.5},
    {"My Vz 0.45", 0, 0, 0.45, 0.7, 0},   // shear below 0.5 Vpl: no reduction
    {"My Vz 0.55", 0, 0, 0.55, 0.7, 0},   // just above
    {"My Vz 0.8", 0, 0, 0.8, 0.5, 0},
    {"Mz Vy 0.8", 0, 0.8, 0, 0, 0.5},
    {"N- Vz 0.8", -0.4, 0, 0.8, 0, 0},
    {"N- My Mz", -0.3, 0, 0, 0.4, 0.3},
    {"N- My Mz Vz", -0.3, 0, 0.6, 0.4, 0.3},
};

bool HasShear(const Pattern& p) { return p.vy != 0 || p.vz != 0; }

bool IsHollowRect(Family f) { return f == Family::kBox || f == Family::kRhs || f == Family::kShs; }

Shape CompactShape(Family f) {
  Shape s = ShapeOf(f);
  if (f == Family::kWeldedI) {  // 6.2.6(3)(d): eta hw tw, eta = 1.2 (EN 1993-1-5 5.1)
    s.section.Avz = 1.2 * 30 * 1.0;
  }
  if (f == Family::kBox) {  // welded box: eta sum hw tw; parallel to the flanges A - sum hw tw
    s.section.Avz = 1.2 * 2 * 27 * 1.0;
    s.section.Avy = s.section.A - 2 * 27 * 1.0;
  }
  return s;
}

// The rule beyond the plain formulas a cell depends on (steel_matrix.h).
Pending PendingRule(const Norm& n, Family f, const Pattern& p, const Section& s) {
  const bool din = n.Din();
  if (din && ((p.my != 0 && ref::AlphaPl(s, true) > 1.2501) || (p.mz != 0 && ref::AlphaPl(s, false) > 1.2501)))
    return Pending::kDinAlphaPl;
  if (!din && IsHollowRect(f) && HasShear(p)) return Pending::kHollowShearArea;
  if (din && f == Family::kSolid && HasShear(p) && (p.n != 0 || p.my != 0)) return Pending::kSolidShear;
  return Pending::kNone;
}

std::vector<Cell> g_cells;
std::vector<std::unique_ptr<Members>> g_members;
std::vector<size_t> g_memberOf;
std::vector<std::pair<std::string, size_t>> g_keys;

void Add(Cell cell, const Shape& shape, const Norm& n) {
  // One member per shape and norm, shared by its cells.
  auto& keys = g_keys;
  std::string key = std::string(n.name) + std::to_string(n.fy) + std::to_string(shape.code);
  for (double v : shape.v) {
    key += ',';
    key += std::to_string(v);
  }
  size_t index = g_members.size();
  for (const auto& [k, i] : keys)
    if (k == key) index = i;
  if (index == g_members.size()) {
    g_members.push_back(std::make_unique<Members>(shape, n.name, n.g0, n.g0));
    keys.emplace_back(key, index);
  }
  g_cells.push_back(std::move(cell));
  g_memberOf.push_back(index);
}

Cell PlasticCell(std::string what, double reference, const Norm& n, FRT_InternalForces f) {
  Cell c;
  c.what = std::move(what);
  c.reference = reference;
  const double fy = n.fy;
  c.run = [fy, f](int m, bool i) { return Plastic(m, i, fy, f); };
  return c;
}

// Compact sections of every family under every force pattern.
void CompactCells(const Norm& n) {
  const bool din = n.Din();
  const double fyd = n.fy / n.g0, f = fyd / 10;
  for (Family fam : {Family::kRolledI, Family::kWeldedI, Family::kBox, Family::kRhs, Family::kShs,
                     Family::kChs, Family::kT, Family::kAngle, Family::kSolid}) {
    const Shape shape = CompactShape(fam);
    const Section& s = shape.section;
    const double Npl = s.A * f;
    const double Mply = ref::PlasticFactor(s, 0, 1, 0, f, f, f);
    const double Mplz = ref::PlasticFactor(s, 0, 0, 1, f, f, f);
    const double Vplz = s.Avz * f / std::sqrt(3.0), Vply = s.Avy * f / std::sqrt(3.0);
    // DIN 18800-1 El. 755: no plastic moment above 1.25 Mel; the moment about
    // an axis is scaled by alpha_pl / 1.25 before the interaction, which
    // gives the capped value for each moment alone.
    const double cy = din ? ref::DinMomentScale(s, true) : 1.0;
    const double cz = din ? ref::DinMomentScale(s, false) : 1.0;
    for (const Pattern& p : kPatterns) {
      if (din && HasShear(p)) continue;  // DIN's own shear rules (Table 16) are not the clause of 6.2.8
      if (fam == Family::kSolid && p.my != 0 && p.mz != 0) continue;  // refused (negative), as the header says
      // A T and an angle under Mz / My of their own non-principal axes stay
      // in the table; shear of the angle and T only alone.
      if ((fam == Family::kT || fam == Family::kAngle || fam == Family::kChs) && HasShear(p) &&
          (p.my != 0 || p.mz != 0 || p.n != 0))
        continue;
      const double N = p.n * Npl, Vy = p.vy * Vply, Vz = p.vz * Vplz, My = p.my * Mply, Mz = p.mz * Mplz;
      const double reference = ref::PlasticUtil(s, fyd, N, Vy, Vz, My * cy, Mz * cz);
      Cell cell = PlasticCell(std::string(n.name) + " " + Name(fam) + " " + p.name, reference, n,
                              Forces(N, Vy, Vz, My, Mz));
      cell.pending = PendingRule(n, fam, p, s);
      // The wide build leaves the root fillets out of Mpl and Vpl of rolled
      // I-sections (header): conservative by up to 6 %.
      if (shape.rolled) cell.hi = 1.08;
      // Shear: the wide build's shear area of rolled I-sections leaves the
      // fillets out (header), welded ones take (hw + tf) tw, not eta hw tw,
      // and the partial internal forces method takes the web's shear by von
      // Mises: all conservative against 6.2.6 and 6.2.8.
      if (HasShear(p)) cell.hi = 1.3;
      // "DIN": the angle's capped resultant takes Mel of the extreme fibre
      // under unsymmetric bending, the solid rectangle with N the reduced
      // moment Mpl (1.1 - 1.1 n) of the member checks: both conservative,
      // by up to 31 % and 14 %.
      if (din && fam == Family::kAngle) cell.hi = std::max(cell.hi, 1.35);
      if (din && fam == Family::kSolid && p.n != 0) cell.hi = std::max(cell.hi, 1.15);
      // Biaxial bending with N on I-sections: the partial internal forces
      // method stays up to 13 % above the exact plastic surface (and 12 %
      // above (6.41)).
      if ((fam == Family::kRolledI || fam == Family::kWeldedI) && p.n != 0 && p.my != 0 && p.mz != 0)
        cell.hi = std::max(cell.hi, 1.15);
      Add(std::move(cell), shape, n);
    }
  }
}

// An I-section with its top flange's outstands cut to rho c next to the web
// (EN 1993-1-5 Table 4.2, tip in compression): the effective section of My
// compressing the top flange.
Section EffectiveTopFlange(double hw, double tw, double b, double tf, double rho) {
  const double c = (b - tw) / 2, be = tw + 2 * rho * c, zf = (hw + tf) / 2;
  Section s;
  s.rects = {{0, -zf, be, tf}, {0, zf, b, tf}, {0, 0, tw, hw}};
  s.Finish();
  return s;
}

// Effective section under Mz: the compressed outstand of each flange (y > 0
// for Mz > 0) keeps rho c next to the web, rho of Table 4.2 with psi of its
// own stresses (root over tip).
Section EffectiveUnderMz(double hw, double tw, double b, double tf, double fy) {
  const double c = (b - tw) / 2, zf = (hw + tf) / 2;
  const double psi = (tw / 2) / (b / 2);
  const double rho = ref::Rho(c / tf, fy, ref::KSigmaOutstandTip(psi), false, psi);
  Section s;
  for (double z : {-zf, zf}) {
    s.rects.push_back({-(tw / 2 + c / 2), z, c, tf});           // tension outstand
    s.rects.push_back({0, z, tw, tf});                           // over the web
    s.rects.push_back({tw / 2 + rho * c / 2, z, rho * c, tf});  // compressed, effective part
  }
  s.rects.push_back({0, 0, tw, hw});
  s.Finish();
  return s;
}

// The class limits of EN 1993-1-1 Table 5.2 and DIN 18800-1 Tables 12 and 15
// from both sides, on welded I-sections whose flange outstand sits 3 % below
// or above the limit.
void ClassLimitCells() {
  const double fy = 235.0, f = fy / 10;
  for (double side : {0.97, 1.03}) {
    const std::string s = side < 1 ? " below" : " above";
    // Class 2 / 3 under My (flange in uniform compression, 10 eps).
    {
      const Shape sh = WeldedIWithFlange(10 * side, fy);
      const Section& sec = sh.section;
      const double Mpl = ref::PlasticFactor(sec, 0, 1, 0, f, f, f);
      const double My = 0.9 * sec.WelY() * f / 100;
      const double reference = side < 1 ? My / Mpl : ref::ElasticUtil(sec, fy, 0, My, 0);
      Add(PlasticCell("EC welded I flange 10 eps" + s + " My", reference, kEC, Forces(0, 0, 0, My, 0)),
          sh, kEC);
    }
    // Class 3 / 4 under N and under My at 0.99 fy (14 eps, raised by
    // sqrt(fy / sigma) per 5.5.2(9)).
    {
      const Shape sh = WeldedIWithFlange(14 * side, fy);
      const Section& sec = sh.section;
      const double c = (sh.v[2] - 1.0) / 2, ct = c / 1.0;
      const double rho = ref::Rho(ct, fy, 0.43, false, 1.0);
      const double N = -0.99 * sec.A * f;
      const double aeff = sec.A - 4 * (1 - rho) * c * 1.0;
      const double refN = side < 1 ? 0.99 : -N / (aeff * f);
      Add(PlasticCell("EC welded I flange 14 eps" + s + " N", refN, kEC, Forces(N, 0, 0, 0, 0)), sh, kEC);
      const double My = 0.99 * sec.WelY() * f / 100;
      double refM = 0.99;
      if (side > 1) {
        const Section eff = EffectiveTopFlange(30, 1.0, sh.v[2], 1.0, rho);
        refM = ref::ElasticUtil(eff, fy, 0, My, 0);
      }
      // My > 0 compresses the bottom flange (z down): -My the top one; the
      // section is symmetric, so either sign gives the same value.
      Add(PlasticCell("EC welded I flange 14 eps" + s + " My", refM, kEC, Forces(0, 0, 0, My, 0)), sh, kEC);
    }
    // Class 3 / 4 under Mz: the compressed outstand with psi of its own
    // stresses, k_sigma of Table 4.2 (about 0.56), 21 eps sqrt(k_sigma).
    {
      // psi = tw / b, about 0.03 for these flanges.
      const double ks = ref::KSigmaOutstandTip(0.033);
      const Shape sh = WeldedIWithFlange(21 * std::sqrt(ks) * side, fy);
      const Section& sec = sh.section;
      const double Mz = 0.99 * sec.WelZ() * f / 100;
      Cell cell;
      if (side < 1) {
        cell = PlasticCell("EC welded I flange 21 eps sqrt(k) below Mz", 0.99, kEC, Forces(0, 0, 0, 0, Mz));
      } else {
        const Section eff = EffectiveUnderMz(30, 1.0, sh.v[2], 1.0, fy);
        cell = PlasticCell("EC welded I flange 21 eps sqrt(k) above Mz", ref::ElasticUtil(eff, fy, 0, 0, Mz),
                           kEC, Forces(0, 0, 0, 0, Mz));
        cell.pending = Pending::kClass4UnderMz;
      }
      Add(std::move(cell), sh, kEC);
    }
  }
  // DIN 18800-1 Table 15 (elastic-plastic, outstand in compression 11
  // sqrt(240 / fy)) and Table 12 (elastic-elastic, 12.9 sqrt(240 / sigma1
  // gamma_M)) from both sides, fy 240, gamma_M 1.1.
  const double fyk = 240.0, fyd = fyk / 1.1, fd = fyd / 10, e = std::sqrt(240.0 / fyk);
  for (double side : {0.97, 1.03}) {
    const std::string s = side < 1 ? " below" : " above";
    {
      const Shape sh = WeldedIWithFlange(11 * e * side / ref::Eps(fyk), fyk);
      const Section& sec = sh.section;
      const double Mpl = ref::PlasticFactor(sec, 0, 1, 0, fd, fd, fd);
      const double My = 0.9 * sec.WelY() * fd / 100;
      const double cap = ref::DinMomentScale(sec, true);
      const double reference = side < 1 ? My * cap / Mpl : ref::ElasticUtil(sec, fyd, 0, My, 0);
      Add(PlasticCell("DIN welded I flange Table 15" + s + " My", reference, kDIN, Forces(0, 0, 0, My, 0)),
          sh, kDIN);
    }
    {
      const double sigma = 0.99 * fyd;
      const double limit = 12.9 * std::sqrt(240.0 / (sigma * 1.1));
      const Shape sh = WeldedIWithFlange(limit * side / ref::Eps(fyk), fyk);
      const Section& sec = sh.section;
      const double N = -0.99 * sec.A * fd;
      // Beyond elastic-elastic: refused, the plates are the plate buckling
      // check's (DIN 18800-3).
      Add(PlasticCell("DIN welded I flange Table 12" + s + " N", side < 1 ? 0.99 : -1, kDIN,
                      Forces(N, 0, 0, 0, 0)),
          sh, kDIN);
    }
  }
  // A web on the neutral axis limits nothing (Table 5.2, DIN 18800-1 Table
  // 15): IPE 400 under Mz alone is plastic about z.
  {
    const Shape sh = ShapeOf(Family::kRolledIDeep);
    const Section& sec = sh.section;
    for (const Norm& n : {kEC, kDIN}) {
      const double fyd = n.fy / n.g0, fq = fyd / 10;
      const double Mplz = ref::PlasticFactor(sec, 0, 0, 1, fq, fq, fq);
      const double Mz = 0.6 * Mplz;
      const bool din = n.Din();
      const double cap = din ? ref::DinMomentScale(sec, false) : 1.0;
      Cell cell = PlasticCell(std::string(n.name) + " rolled I 400 Mz", Mz * cap / Mplz, n, Forces(0, 0, 0, 0, Mz));
      cell.hi = 1.08;
      cell.pending = Pending::kWebOnNeutralAxis;
      Add(std::move(cell), sh, n);
    }
  }
  // HEB 300 (rolled, S235: fy 240, gamma_M 1.1) under "DIN", Mz 50 alone:
  // 50 / (1.25 W_el,z fyd) = 0.3212, not 50 / (W_pl,z fyd) = 0.2634.
  {
    const Shape sh{0, {26.2, 1.1, 30, 1.9, 30, 1.9, 2.7}, ref::ISection(26.2, 1.1, 30, 1.9, 2.7), true};
    Cell cell = PlasticCell("DIN HEB 300 Mz 50", 0.3212, kDIN, Forces(0, 0, 0, 0, 50));
    cell.lo = 0.998, cell.hi = 1.002;
    cell.pending = Pending::kDinAlphaPl;
    Add(std::move(cell), sh, kDIN);
  }
  // Class 4 in uniform compression: a box of plates c/t = 48 (42 eps), EN
  // 1993-1-5 4.4 (4.2), psi = 1, k_sigma = 4.
  {
    const Shape sh{9, {40, 0.8, 40, 0.8, 0, 0.8, 0}, ref::Rhs(40, 40, 0.8, 0.8)};
    const double c = 40 - 2 * 0.8;
    const double rho = ref::Rho(c / 0.8, fy, 4.0, true, 1.0);
    const double aeff = sh.section.A - 4 * (1 - rho) * c * 0.8;
    const double N = -0.9 * aeff * f;
    Cell cell = PlasticCell("EC box 40x40x0.8 N", 0.9, kEC, Forces(N, 0, 0, 0, 0));
    cell.hi = 1.06;  // a plate width over the centre line is conservative
    Add(std::move(cell), sh, kEC);
  }
  // Class 4 under Mz: welded I, web 60 x 0.8, flanges 40 x 1.2, S355, Mz 250.
  {
    const double fy355 = 355.0;
    const Shape sh{0, {60, 0.8, 40, 1.2, 40, 1.2, 0}, ref::ISection(60, 0.8, 40, 1.2, 0)};
    const Section eff = EffectiveUnderMz(60, 0.8, 40, 1.2, fy355);
    const Norm n355{"EC", fy355, 1.0, 1.0};
    Cell cell = PlasticCell("EC welded I 60/40 S355 Mz 250", ref::ElasticUtil(eff, fy355, 0, 0, 250), n355,
                            Forces(0, 0, 0, 0, 250));
    cell.pending = Pending::kClass4UnderMz;
    Add(std::move(cell), sh, n355);
  }
}

TEST(SteelMatrix, CrossSectionCheckAgainstTheClauses) {
  g_cells.clear();
  g_members.clear();
  g_memberOf.clear();
  g_keys.clear();
  CompactCells(kEC);
  CompactCells(kDIN);
  ClassLimitCells();
  RunCells(g_cells, [](size_t c) { return g_members[g_memberOf[c]].get(); }, "cross-section");
  g_members.clear();
}

}  // namespace
}  // namespace matrix_cross_section
