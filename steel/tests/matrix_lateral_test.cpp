// Lateral-torsional buckling (FRT_hCalcLTBuckling) over norm x section family
// x forces against EN 1993-1-1 6.3.2.2, 6.3.2.3 ((6.56), (6.57), Table 6.5)
// and 6.3.3 with Annex B Table B.2, and DIN 18800-2 El. 311 (kappa_M),
// El. 320 to 323 (k_y, k_z), with the critical moment of a doubly symmetric
// section on fork supports (load at the shear centre, uniform moment).  The
// narrow build's tests include this file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "steel_matrix.h"

namespace matrix_lateral {
namespace {

using namespace steel_matrix;
using ref::Section;

std::vector<Cell> g_cells;
std::vector<std::unique_ptr<Members>> g_members;
std::vector<size_t> g_memberOf;

// The span (m) at which lambdaBar_LT = sqrt(Mpl / Mcr) reaches target; 0 if
// beyond 40 m.
double SpanFor(const Section& s, double Mpl, double target) {
  double lo = 0.05, hi = 40.0;
  if (std::sqrt(Mpl / ref::Mcr(s, hi, 1.0)) < target) return 0;
  for (int i = 0; i < 60; ++i) {
    const double mid = (lo + hi) / 2;
    (std::sqrt(Mpl / ref::Mcr(s, mid, 1.0)) < target ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

void FamilyCells(Family fam, const Norm& n) {
  const bool din = n.Din();
  const bool rhs = fam == Family::kRhs;
  const Shape sh = ShapeOf(fam);
  const Section& s = sh.section;
  g_members.push_back(std::make_unique<Members>(sh, n.name, n.g0, n.g1));
  const size_t members = g_members.size() - 1;
  // The RHS as cold-formed: Table 6.2 curve c about both axes, set on the
  // member (its own letter for a hollow section is b).
  if (rhs)
    for (const auto& [m, i] : g_members.back()->All()) (i ? FRT_iSetBLines : FRT_hSetBLines)(m, 'c', 'c');
  const double fy = n.fy, f1 = fy / n.g1 / 10, fk = fy / 10;
  const double NplRd = s.A * f1;
  const double MplyK = ref::PlasticFactor(s, 0, 1, 0, fk, fk, fk);
  // Class 3: W_el in the resistances and in lambdaBar_LT (6.3.2.2 (6.56));
  // DIN keeps lambdaBar_M = sqrt(M_pl / M_ki) (El. 311) with M_el,d.
  const bool elastic = fam == Family::kWeldedIClass3;
  const double MyK = elastic ? s.WelY() * fk / 100 : MplyK;
  const double MplyRd = MyK * f1 / fk;
  const double MplzRd = elastic ? s.WelZ() * f1 / 100 : ref::PlasticFactor(s, 0, 0, 1, f1, f1, f1);
  // Curves: Table 6.2 (rolled I a about y, b about z; welded I b, c; the
  // cold-formed RHS c, c), lateral-torsional of Table 6.5 (rolled h/b <= 2:
  // b; welded h/b <= 2: c) and 6.3.2.2 "other" d for the RHS.
  const char cz = fam == Family::kRolledI ? 'b' : 'c';
  const char cy = fam == Family::kRolledI ? 'a' : rhs ? 'c' : 'b';
  const char clt = fam == Family::kRolledI ? 'b' : rhs ? 'd' : 'c';
  const double nExp = fam == Family::kRolledI ? 2.5 : 2.0;  // DIN 18800-2 El. 311
  const double capZ = din && !elastic ? ref::DinMomentScale(s, false) : 1.0;
  const double targets[] = {0.35, 0.45, 1.2};
  for (double target : targets) {
    const double L = SpanFor(s, MplyK, target);
    if (L <= 0) continue;
    const double mcr = ref::Mcr(s, L, 1.0);
    const double lbLT = std::sqrt((din ? MplyK : MyK) / mcr);
    const double chiLT = din ? ref::KappaM(lbLT, nExp)
                             : rhs ? ref::ChiLTGeneral(lbLT, clt) : ref::ChiLTRolled(lbLT, clt);
    const double lby = ref::LambdaBar(s.A, s.Iy, L, fy), lbz = ref::LambdaBar(s.A, s.Iz, L, fy);
    // DIN: lambdaBar_K of lateral bending with torsion (El. 304, c² against
    // i_p²); EN: flexural buckling about z in (6.62).
    const double ip2 = (s.Iy + s.Iz) / s.A;
    const double c2 = (s.Iw + ref::kG / (ref::kPi * ref::kPi * ref::kE) * (L * 100) * (L * 100) * s.It) / s.Iz;
    const double lbK = lbz * std::sqrt(std::max(1.0, ip2 / c2));
    const double chiY = ref::Chi(lby, cy), chiZ = ref::Chi(din ? lbK : lbz, cz);
    const double bMy = din ? 1.1 : 1.0;  // DIN beta_M,psi = 1.1 of a uniform moment (Table 10)
    struct P {
      const char* name;
      double n, my, mz;
    };
    for (const P& p : {P{"My", 0, 0.6, 0}, P{"N My", 0.3, 0.3, 0}, P{"N My Mz", 0.3, 0.3, 0.15},
                       P{"My Mz", 0, 0.4, 0.2}, P{"N+ My", -0.3, 0.6, 0}}) {
      if (rhs && (din || p.mz != 0)) continue;
      if (din && p.n < 0) continue;  // tension: DIN 18800-2 El. 320 to 323 are for compression
      const double N = -p.n * chiZ * NplRd, My = p.my * chiLT * MplyRd, Mz = p.mz * MplzRd;
      double reference;
      Pending pending = Pending::kNone;
      double hi = 1.05;
      if (!din) {
        if (p.n <= 0 && p.mz == 0) {
          reference = My / (chiLT * MplyRd);  // (6.54); tension counts as N = 0
        } else {
          const double ny = -N / (chiY * NplRd), nz = -N / (chiZ * NplRd);
          const ref::K k = ref::AnnexB(true, !elastic, rhs, lby, lbz, ny, nz, 1.0, 1.0, 1.0);
          const double ey = ny + k.yy * My / (chiLT * MplyRd) + k.yz * Mz / MplzRd;
          const double ez = nz + k.zy * My / (chiLT * MplyRd) + k.zz * Mz / MplzRd;
          reference = std::max(ey, ez);
        }
      } else {
        if (p.n == 0 && p.mz == 0) {
          reference = My / (chiLT * MplyRd);  // El. 311
        } else if (p.n == 0) {
          continue;  // DIN without axial force and both moments: El. 323 with N = 0 below
        } else {
          // El. 323: N / (kappa_z Npl,d) + k_y My / (kappa_M Mpl,y,d) + k_z Mz /
          // Mpl,z,d; a_y = 0.15 lambdaBar_z beta_M,y - 0.15 <= 0.9, a_z =
          // lambdaBar_z (2 beta_M,z - 4) + (alpha_pl - 1) <= 0.8, k_z <= 1.5.
          const double nz = -N / (chiZ * NplRd);
          const double aY = std::min(0.9, 0.15 * lbK * bMy - 0.15);
          const double aZ = std::min(0.8, lbK * (2 * 1.1 - 4) + (std::min(ref::AlphaPl(s, false), 1.25) - 1));
          const double kY = std::min(1.0, 1 - nz * aY), kZ = std::min(1.5, 1 - nz * aZ);
          reference = nz + kY * My / (chiLT * MplyRd) + kZ * Mz * capZ / MplzRd;
          if (p.mz != 0) {
            hi = 1.3;  // a_z of the library takes 1.14 - 1: conservative
            if (capZ > 1.0001) pending = Pending::kDinAlphaPl;
          }
        }
      }
      // Class 3 under "EC": the library's lambdaBar_LT takes M_pl, not W_el
      // fy of (6.56): conservative, up to 7 % at lambdaBar_LT 1.1.
      if (elastic && !din) hi = std::max(hi, 1.1);
      Cell c;
      c.what = std::string(n.name) + " " + Name(fam) + " " + p.name + " L " + Fmt("%.2f", L) +
               " lambdaLT " + Fmt("%.2f", lbLT);
      c.reference = reference;
      c.hi = hi;
      c.pending = pending;
      const FRT_InternalForces f = Forces(N, 0, 0, My, Mz);
      c.run = [=](int m, bool i) { return Lateral(m, i, fy, f, L, L, bMy, bMy, 1.0, 1.0, nExp); };
      g_cells.push_back(std::move(c));
      g_memberOf.push_back(members);
    }
  }
}

// The ideal moment's factor zeta and the load's ordinate zp: IPE 300, 4 m,
// My alone, a load on the top flange (zp = -15 cm) and on the bottom one.
void LoadPositionCells() {
  const Shape sh = ShapeOf(Family::kRolledI);
  const Section& s = sh.section;
  for (const Norm& n : {kEC, kDIN}) {
    g_members.push_back(std::make_unique<Members>(sh, n.name, n.g0, n.g1));
    const double fk = n.fy / 10, f1 = n.fy / n.g1 / 10;
    const double Mpl = ref::PlasticFactor(s, 0, 1, 0, fk, fk, fk);
    for (const auto& [zeta, zp] : {std::pair{1.12, -15.0}, std::pair{1.35, 15.0}, std::pair{1.77, -15.0}}) {
      const double lb = std::sqrt(Mpl / ref::Mcr(s, 4.0, zeta, zp));
      const double chi = n.Din() ? ref::KappaM(lb, 2.5) : ref::ChiLTRolled(lb, 'b');
      const double My = 0.6 * chi * Mpl * f1 / fk;
      Cell c;
      c.what = std::string(n.name) + " rolled I My L 4 zeta " + Fmt("%.2f", zeta) + " zp " + Fmt("%.0f", zp) +
               " lambdaLT " + Fmt("%.2f", lb);
      c.reference = 0.6;
      const double fy = n.fy;
      const FRT_InternalForces f = Forces(0, 0, 0, My, 0);
      c.run = [=](int m, bool i) { return Lateral(m, i, fy, f, 4.0, 4.0, 1.0, 1.0, 1.0, zeta, 2.5, zp); };
      g_cells.push_back(std::move(c));
      g_memberOf.push_back(g_members.size() - 1);
    }
  }
}

// Sections with nothing to check laterally give 1 with the record cleared
// (utilisation 0): a class-4 square hollow section under "EC" (6.3.2.1(2)),
// a rectangular one under N alone, and a rectangular one under "AISC".
void ExemptCells() {
  struct E {
    const char* what;
    Norm norm;
    Shape shape;
    FRT_InternalForces f;
  };
  const Shape shs40{9, {40, 0.6, 40, 0.6, 0, 0.6, 0}, ref::Rhs(40, 40, 0.6, 0.6)};
  const Shape rhs{9, {40, 0.6, 20, 0.6, 0, 0.6, 0}, ref::Rhs(40, 20, 0.6, 0.6)};
  const E cases[] = {
      {"EC SHS 400x6 class 4 My", kEC, shs40, Forces(0, 0, 0, 50, 0)},
      {"EC SHS 400x6 class 4 N", kEC, shs40, Forces(-100, 0, 0, 0, 0)},
      {"EC RHS 400x200x6 class 4 N", kEC, rhs, Forces(-100, 0, 0, 0, 0)},
      {"AISC RHS 200x100x6.3 My", Norm{"AISC", 235.0, 1.0, 1.1}, ShapeOf(Family::kRhs), Forces(0, 0, 0, 20, 0)},
  };
  for (const E& e : cases) {
    g_members.push_back(std::make_unique<Members>(e.shape, e.norm.name, e.norm.g0, e.norm.g1));
    Cell c;
    c.what = e.what;
    c.reference = 0.0;
    c.pending = Pending::kExemptCleared;
    const double fy = e.norm.fy;
    const FRT_InternalForces f = e.f;
    c.run = [=](int m, bool i) { return Lateral(m, i, fy, f, 4.0, 4.0, 1.0, 1.0, 1.0, 1.0, 2.0); };
    g_cells.push_back(std::move(c));
    g_memberOf.push_back(g_members.size() - 1);
  }
}

TEST(SteelMatrix, LateralTorsionalBucklingAgainstTheClauses) {
  g_cells.clear();
  g_members.clear();
  g_memberOf.clear();
  for (const Norm& n : {kEC, kDIN})
    for (Family f : {Family::kRolledI, Family::kWeldedI, Family::kWeldedIClass3, Family::kRhs}) FamilyCells(f, n);
  LoadPositionCells();
  ExemptCells();
  RunCells(g_cells, [](size_t c) { return g_members[g_memberOf[c]].get(); }, "lateral-torsional");
  g_members.clear();
}

}  // namespace
}  // namespace matrix_lateral
