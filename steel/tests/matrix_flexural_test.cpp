// Flexural buckling (FRT_hCalcBuckling) over norm x section family x forces
// against EN 1993-1-1 6.3.1 (Table 6.2, (6.47) to (6.50)) and 6.3.3 with
// Annex B Table B.1 (a member whose lateral-torsional buckling is not
// checked: chi_LT = 1, not susceptible to torsional deformations), and DIN
// 18800-2 El. 304 to 321 (kappa, El. 314 with delta n, El. 321 with both
// moments; alpha_pl <= 1.25 of DIN 18800-1 El. 755).  The narrow build's
// tests include this file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "steel_matrix.h"

namespace matrix_flexural {
namespace {

using namespace steel_matrix;
using ref::Section;

bool IsRhs(Family f) { return f == Family::kBox || f == Family::kRhs || f == Family::kShs; }
bool IsHollow(Family f) { return IsRhs(f) || f == Family::kChs; }

// Table 6.2 / DIN 18800-2 Table 5 for the families here (tf <= 40 mm, S235);
// hollow sections: the test sets curve c (cold-formed) on the member.
std::pair<char, char> Curves(Family f, bool din) {
  switch (f) {
    case Family::kRolledI: return {'a', 'b'};  // h/b 2 > 1.2
    case Family::kWeldedI:
    case Family::kWeldedIClass3: return {'b', 'c'};
    case Family::kAngle: return din ? std::pair{'c', 'c'} : std::pair{'b', 'b'};
    default: return {'c', 'c'};
  }
}

// Principal second moments (angle: Iu, Iv).
std::pair<double, double> Principal(const Section& s) {
  const double m = (s.Iy + s.Iz) / 2, r = std::hypot((s.Iy - s.Iz) / 2, s.Iyz);
  if (std::abs(s.Iyz) < 1e-9) return {s.Iy, s.Iz};
  return {m + r, m - r};
}

struct Run {
  Family family;
  Shape shape;
  Norm norm;
};

std::vector<Cell> g_cells;
std::vector<std::unique_ptr<Members>> g_members;
std::vector<size_t> g_memberOf;

size_t NewMembers(const Shape& sh, const Norm& n, Family f) {
  g_members.push_back(std::make_unique<Members>(sh, n.name, n.g0, n.g1));
  if (IsHollow(f))
    for (const auto& [m, i] : g_members.back()->All()) (i ? FRT_iSetBLines : FRT_hSetBLines)(m, 'c', 'c');
  return g_members.size() - 1;
}

void Add(Cell c, size_t members) {
  g_cells.push_back(std::move(c));
  g_memberOf.push_back(members);
}

Cell BucklingCell(std::string what, double reference, const Norm& n, FRT_InternalForces f, double sky,
                  double skz, double by, double bz) {
  Cell c;
  c.what = std::move(what);
  c.reference = reference;
  const double fy = n.fy;
  c.run = [=](int m, bool i) { return Buckling(m, i, fy, f, sky, skz, by, bz); };
  return c;
}

std::string Len(double sky, double skz) {
  return " sky " + Fmt("%.2f", sky) + " skz " + Fmt("%.2f", skz);
}

void FamilyCells(Family fam, const Norm& n) {
  const bool din = n.Din();
  const Shape sh = ShapeOf(fam);
  const Section& s = sh.section;
  const size_t members = NewMembers(sh, n, fam);
  const double fy = n.fy, f1 = fy / n.g1 / 10;  // kN/cm² at gamma_M1
  const auto [Iy, Iz] = Principal(s);
  const auto [cy, cz] = Curves(fam, din);
  const double lambda1 = ref::kPi * std::sqrt(ref::kE / fy);
  // Lengths of lambdaBar_z 0.15 (the plateau below 0.2) and 1.0, and one
  // pair with skz < sky.
  const double iz = std::sqrt(Iz / s.A);
  const double l015 = 0.15 * lambda1 * iz / 100, l1 = 1.0 * lambda1 * iz / 100;
  const std::pair<double, double> lengths[] = {{l015, l015}, {l1, l1}, {2 * l1, 0.5 * l1}};
  const double NplRd = s.A * f1;
  // Class 3: the elastic moments (6.3.3 with W_el; DIN 18800-2 El. 314 and
  // 321 with M_el,d) and Annex B's elastic column.
  const bool elastic = fam == Family::kWeldedIClass3;
  const double MplyRd = elastic ? s.WelY() * f1 / 100 : ref::PlasticFactor(s, 0, 1, 0, f1, f1, f1);
  const double MplzRd = elastic ? s.WelZ() * f1 / 100 : ref::PlasticFactor(s, 0, 0, 1, f1, f1, f1);
  const bool oneAxisOnly = fam == Family::kT || fam == Family::kAngle || fam == Family::kSolid;
  for (const auto& [sky, skz] : lengths) {
    // The angle's principal axes need not be the library's y and z order.
    if (fam == Family::kAngle && sky != skz) continue;
    const double lby = ref::LambdaBar(s.A, Iy, sky, fy), lbz = ref::LambdaBar(s.A, Iz, skz, fy);
    const double chiY = ref::Chi(lby, cy), chiZ = ref::Chi(lbz, cz);
    const double N = -0.4 * std::min(chiY, chiZ) * NplRd;
    const double axial = -N / (std::min(chiY, chiZ) * NplRd);
    {
      Cell c = BucklingCell(std::string(n.name) + " " + Name(fam) + " N" + Len(sky, skz), axial, n,
                            Forces(N, 0, 0, 0, 0), sky, skz, 1.0, 1.0);
      c.hi = 1.01;
      Add(std::move(c), members);
    }
    if (oneAxisOnly) continue;  // T, angle, solid: flexural buckling under N only
    struct P {
      const char* name;
      double my, mz;
    };
    for (const P& p : {P{"N My", 0.35, 0}, P{"N Mz", 0, 0.35}, P{"N My Mz", 0.25, 0.2}}) {
      const double My = p.my * MplyRd, Mz = p.mz * MplzRd;
      double reference;
      Pending pending = Pending::kNone;
      double hi = 1.05;
      if (!din) {
        const double ny = -N / (chiY * NplRd), nz = -N / (chiZ * NplRd);
        const ref::K k = ref::AnnexB(false, !elastic, IsRhs(fam), lby, lbz, ny, nz, 1.0, 1.0, 1.0);
        const double ey = ny + k.yy * My / MplyRd + k.yz * Mz / MplzRd;
        const double ez = nz + k.zy * My / MplyRd + k.zz * Mz / MplzRd;
        reference = std::max({ey, ez, ny, nz});
        // I-sections take kzy of Table B.2 with chi_LT = 1: conservative but
        // for the elastic column with skz < sky.
        if (!IsRhs(fam)) hi = 1.3;
        if (elastic && p.my != 0 && skz < sky)
          pending = Pending::kIFlexuralTableB1;
        if (IsRhs(fam) && p.my != 0) {
          hi = 1.3;
          if (p.mz != 0) pending = Pending::kHollowKzyB1;
        }
      } else {
        // DIN: M_pl,d at most 1.25 M_el,d (El. 755).
        const double capY = elastic ? 1.0 : ref::DinMomentScale(s, true);
        const double capZ = elastic ? 1.0 : ref::DinMomentScale(s, false);
        const double MyR = MplyRd / capY, MzR = MplzRd / capZ;
        if ((p.my != 0 && capY > 1.0001) || (p.mz != 0 && capZ > 1.0001))
          pending = Pending::kDinAlphaPl;
        if (p.mz == 0 || p.my == 0) {
          // El. 314: N / (kappa Npl,d) + beta_m M / M_pl,d + delta n <= 1,
          // delta n = n (1 - n) kappa² lambdaBar² <= 0.1, with kappa of the
          // moment's axis; the other axis N / (kappa Npl,d) alone.
          const bool y = p.my != 0;
          const double kap = y ? chiY : chiZ, lb = y ? lby : lbz;
          const double nn = -N / (kap * NplRd);
          const double dn = std::min(0.1, nn * (1 - nn) * kap * kap * lb * lb);
          reference = std::max(nn + (y ? My / MyR : Mz / MzR) + dn, -N / ((y ? chiZ : chiY) * NplRd));
          hi = sh.rolled ? 1.04 : 1.02;  // the wide build's Mpl of rolled sections without fillets
        } else {
          // El. 321: N / (kappa Npl,d) + k_y My / M_pl,y,d + k_z Mz / M_pl,z,d,
          // k = 1 - N / (kappa Npl,d) a <= 1.5, a = lambdaBar (2 beta_M - 4)
          // + (alpha_pl - 1) <= 0.8, beta_M 1.1 of a uniform moment; the
          // library takes the larger of this and the form with delta n.
          const double aY = std::min(0.8, lby * (2 * 1.1 - 4) + (std::min(ref::AlphaPl(s, true), 1.25) - 1));
          const double aZ = std::min(0.8, lbz * (2 * 1.1 - 4) + (std::min(ref::AlphaPl(s, false), 1.25) - 1));
          const double kY = std::min(1.5, 1 + N / (chiY * NplRd) * aY);
          const double kZ = std::min(1.5, 1 + N / (chiZ * NplRd) * aZ);
          reference = -N / (std::min(chiY, chiZ) * NplRd) + kY * My / MyR + kZ * Mz / MzR;
          hi = 1.5;
        }
      }
      Cell c = BucklingCell(std::string(n.name) + " " + Name(fam) + " " + p.name + Len(sky, skz),
                            reference, n, Forces(N, 0, 0, My, Mz), sky, skz, 1.0, 1.0);
      c.hi = hi;
      c.pending = pending;
      Add(std::move(c), members);
    }
  }
}

// The axial thresholds: N above -0.001 kN buckles nothing (cleared, 0); below
// it the full interaction, also between -0.01 and -0.001 kN.
void ThresholdCells() {
  const Shape sh = ShapeOf(Family::kRolledI);
  const Section& s = sh.section;
  const size_t members = NewMembers(sh, kEC, Family::kRolledI);
  const double f1 = kEC.fy / kEC.g1 / 10;
  const double MplyRd = ref::PlasticFactor(s, 0, 1, 0, f1, f1, f1);
  const double My = 0.5 * MplyRd;
  for (double N : {-0.0005, -0.005, -0.0101}) {
    // kyy = Cmy (1 + ...) with n of order 1e-6: My / My,Rd.
    const double reference = N > -0.001 ? 0.0 : My / MplyRd;
    Cell c = BucklingCell("EC rolled I My 0.5 Mpl N " + Fmt("%.4f", N), reference, kEC,
                          Forces(N, 0, 0, My, 0), 6.0, 6.0, 1.0, 1.0);
    if (N > -0.01 && N < -0.001)
      c.pending = Pending::kOneAxialThreshold;
    Add(std::move(c), members);
  }
}

// Tension with bending buckles nothing (1, the record cleared) under both
// norms; a class-4 section has no member check of its own: "EC" without its
// effective section and "DIN" (plates beyond DIN 18800-1 Tables 12 to 14,
// left to the plate buckling check of DIN 18800-3) are refused.
void RefusalCells() {
  for (const Norm& n : {kEC, kDIN}) {
    const Shape sh = ShapeOf(Family::kRolledI);
    const size_t members = NewMembers(sh, n, Family::kRolledI);
    Add(BucklingCell(std::string(n.name) + " rolled I N+ My", 0.0, n, Forces(50, 0, 0, 60, 0), 6.0, 6.0, 1.0, 1.0),
        members);
    // Welded I, web 1200 x 8, flanges 300 x 20, fy 360.
    const Shape slender{0, {120, 0.8, 30, 2.0, 30, 2.0, 0}, ref::ISection(120, 0.8, 30, 2.0, 0)};
    const Norm n360{n.name, 360.0, n.g0, n.g1};
    const size_t m4 = NewMembers(slender, n360, Family::kWeldedI);
    for (const auto& [N, My] : {std::pair{-1500.0, 0.0}, std::pair{-1000.0, 1500.0}}) {
      Cell c = BucklingCell(std::string(n.name) + " welded I web 1200x8 class 4 N " + Fmt("%.0f", N) + " My " +
                                Fmt("%.0f", My),
                            -1, n360, Forces(N, 0, 0, My, 0), 6.0, 2.0, 1.0, 1.0);
      if (n.Din()) c.pending = Pending::kDinClass4Members;
      Add(std::move(c), m4);
    }
  }
}

TEST(SteelMatrix, FlexuralBucklingAgainstTheClauses) {
  g_cells.clear();
  g_members.clear();
  g_memberOf.clear();
  for (const Norm& n : {kEC, kDIN})
    for (Family f : {Family::kRolledI, Family::kWeldedI, Family::kWeldedIClass3, Family::kBox, Family::kRhs,
                     Family::kShs, Family::kChs, Family::kT, Family::kAngle, Family::kSolid})
      FamilyCells(f, n);
  ThresholdCells();
  RefusalCells();
  RunCells(g_cells, [](size_t c) { return g_members[g_memberOf[c]].get(); }, "flexural");
  g_members.clear();
}

}  // namespace
}  // namespace matrix_flexural
