// The wall over its matrix: annex code (0, 1, 2) × storey (top, middle,
// basement under earth pressure) × floors (none; spans on both sides; one
// side; a cantilever beside a span fixed at its far end) × loads (g; g + q;
// g + q + wind; g + q + wind the other way) × material × method (simplified,
// general), both builds, against a reference written from EN 1996-1-1 and
// EN 1996-3 (DIN EN 1996-1-1/NA and DIN EN 1996-3/NA under annex code 1).
//
// The reference takes the design forces of every ultimate variant as the
// wall derived them (the node moments and the wall as a beam have tests of
// their own) and bounds the design axial force at the top by the floors as
// single spans; from there on it follows the clauses: effective height
// (EN 1996-1-1 5.5.1.2), eccentricities and Φ at the ends (6.1.2.2), Φm at
// mid-height (Annex G; the national formula under annex code 1), the
// simplified method's Φs (EN 1996-3 4.2.2.3) and the basement rule (EN
// 1996-3 4.5).  A cell is unsafe where the wall's governing utilisation lies
// more than 1 % below the reference's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "c1_material_stone.h"
#include "c1_murvex.h"
#include "murvex_summary.h"

using namespace Murvex;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kH = 2.75;    // storey height (m)
constexpr double kSlab = 20.0; // cm
constexpr double kG = 5.0, kQ = 2.0;  // floor loads (kN/m²)
constexpr double kFromAbove = 60.0;   // kN/m from the storeys above
constexpr double kGammaM = 1.5;
constexpr double kFill = 2.0, kSoil = 19.0;  // basement: fill height (m), kN/m³

enum class Storey { Top, Middle, Basement };
enum class Floors { None, Spans, OneSide, Cantilever };
enum class Loads { G, GQ, GQWind, GQWindBack };

struct Material {
  const char* name;
  int group, klasse, mortar;  // catalogue choice
  double t;                   // cm
  double EOverFk;             // 0: the catalogue's modulus; else E = this · fk
};

// Perforated clay, solid calcium silicate in two thicknesses, perforated
// calcium silicate with a host's own modulus of 500 fk.
const Material kMaterials[] = {{"HLzA", 0, 4, 2, 36.5, 0.0},
                               {"KSV", 10, 5, 2, 24.0, 0.0},
                               {"KSV115", 10, 5, 2, 11.5, 0.0},
                               {"KSL500fk", 4, 3, 1, 17.5, 500.0}};

struct Cell {
  int annex;
  Storey storey;
  Floors floors;
  Loads loads;
  int material;
  int m2;
  bool narrow;

  std::string Name() const {
    static const char* storeys[] = {"top", "middle", "basement"};
    static const char* floors_[] = {"none", "spans", "oneside", "cantilever"};
    static const char* loads_[] = {"g", "gq", "gqw", "gqwback"};
    return std::string(narrow ? "Murvex" : "MurvexG") + "/a" + std::to_string(annex) + "/" +
           storeys[int(storey)] + "/" + floors_[int(floors)] + "/" + loads_[int(loads)] + "/" +
           kMaterials[material].name + "/" + (m2 == 0 ? "simplified" : "general");
  }
  int M3() const { return storey == Storey::Top ? 0 : storey == Storey::Middle ? 1 : 2; }
  bool Wind() const { return loads == Loads::GQWind || loads == Loads::GQWindBack; }
  bool Earth() const { return storey == Storey::Basement; }
};

// One floor row: the floors of a node.  The absent side of a one-sided
// floor holds numbers a host may leave there; they must count for nothing.
SFloor FloorRow(const Cell& c) {
  SFloor f{};
  f.dSlabLeft = f.dSlabRight = kSlab;
  f.dWidthLeft = f.dWidthRight = 1.0;
  f.dGLeft = f.dGRight = kG;
  f.dQLeft = f.dQRight = c.loads == Loads::G ? 0.0 : kQ;
  f.dE = 30000.0;
  switch (c.floors) {
    case Floors::None: f = SFloor{}; break;
    case Floors::Spans:
      f.bLeft = f.bRight = 1;
      f.dSpanLeft = 4.5, f.dSpanRight = 5.0;
      f.iFarEndLeft = f.iFarEndRight = 1;
      break;
    case Floors::OneSide:
      f.bRight = 1;
      f.dSpanLeft = 9.0, f.dSlabLeft = 40.0, f.dQLeft = 8.0;  // absent
      f.dSpanRight = 5.0, f.iFarEndRight = 1;
      break;
    case Floors::Cantilever:
      f.bLeft = f.bRight = 1;
      f.dSpanLeft = 1.5, f.iFarEndLeft = 0;
      f.dSpanRight = 5.0, f.iFarEndRight = 2;
      break;
  }
  return f;
}

SMate MaterialRow(const Material& m) {
  double v[C1MaterialStone::kMaterialValues] = {};
  EXPECT_EQ(C1MaterialStone::Instance().GetMaterialValues(m.group, m.klasse, m.mortar, 0, v), 1)
      << m.name;
  SMate row{12, int(v[1]), v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], int(v[10]),
            int(v[11]), v[12], 1, 15.0};
  if (m.EOverFk > 0.0) row.dE = m.EOverFk * row.fk;
  return row;
}

// What the floors of a node are, as the clauses read them.
struct Node {
  int sides = 0;
  double longer = 0.0;  // longer span (m)
  double slab = 0.0;    // thicker slab (cm)
  double G = 0.0, Q = 0.0;  // single-span reactions (kN per m of wall)
};

Node NodeOf(const SFloor& f) {
  Node n;
  auto side = [&](bool present, double L, double slab, double g, double q, int far) {
    if (!present) return;
    ++n.sides;
    n.longer = std::max(n.longer, L);
    n.slab = std::max(n.slab, slab);
    const double share = far == 0 ? L : L / 2.0;  // a cantilever carries all
    n.G += g * share, n.Q += q * share;
  };
  side(f.bLeft, f.dSpanLeft, f.dSlabLeft, f.dGLeft, f.dQLeft, f.iFarEndLeft);
  side(f.bRight, f.dSpanRight, f.dSlabRight, f.dGRight, f.dQRight, f.iFarEndRight);
  return n;
}

struct Reference {
  const Cell& c;
  int annex;
  double t, a, fk, E, creep, fd, A;  // cm, cm, N/mm², N/mm², -, kN/cm², cm²
  Node top, bottom;
  double hs;  // clear height (m)

  Reference(const Cell& cell, const SMate& mate, const SFloor& floor)
      : c(cell), annex(cell.annex), t(kMaterials[cell.material].t), a(t), fk(mate.fk),
        E(mate.dE), creep(mate.dCreep) {
    // EN 1996-1-1 (2.4): fd = fk/γM; DIN EN 1996-1-1/NA: ζ = 0.85 for lasting loads.
    fd = (annex == 1 ? 0.85 : 1.0) * 0.1 * fk / kGammaM;
    A = 100.0 * 1.0 * t;  // ≥ 0.1 m²: no small-section factor
    top = NodeOf(floor);
    bottom = top;
    hs = kH - 0.01 * top.slab;
  }

  // EN 1996-1-1 5.5.1.2(10): ρ2 = 0.75 for a wall restrained by floors at
  // its top and bottom bearing at least 2/3 t, unless e at the top exceeds
  // 0.25 t.  DIN EN 1996-1-1/NA: 0.75 up to t = 17.5 cm, 0.90 up to 25 cm,
  // 1.0 beyond, with full bearing.  Clamping switch set in every cell.
  double Hef(double eTop) const {
    double rho2 = 1.0;
    if (top.sides > 0) {
      if (annex != 1) {
        if (a > 0.67 * t && eTop <= 0.25 * t) rho2 = 0.75;
      } else {
        rho2 = t <= 17.5 ? 0.75 : t <= 25.0 ? 0.90 : 1.0;
      }
    }
    return rho2 * hs;  // m
  }

  double Utl(double N, double phi) const {
    if (N <= 0.001) return 0.0;
    if (!(phi > 0.0)) return kInf;
    return N / (std::min(phi, 1.0) * A * fd);
  }

  // EN 1996-1-1 (6.4), (6.5): Φi = 1 − 2 ei/t, ei = Mi/Ni + einit ≥ 0.05 t,
  // einit = hef/450 (5.5.1.1(4)); DIN EN 1996-1-1/NA: no einit at the ends,
  // a floor eccentricity beyond t/3 taken as t/3.
  double EndUtl(double N, double M, double hef) const {
    if (N <= 0.001) return std::fabs(M) > 0.001 ? kInf : 0.0;
    double e = 100.0 * std::fabs(M) / N;
    if (annex == 1) e = std::min(e, t / 3.0);
    const double einit = annex == 1 ? 0.0 : 100.0 * hef / 450.0;
    e = std::max(e + einit, 0.05 * t);
    return Utl(N, 1.0 - 2.0 * e / t);
  }

  // Mid-height: emk = em + ek ≥ 0.05 t (6.6), em = Mm/Nm + einit (6.7), ek
  // (6.8), neglected up to hef/t = 15 (6.1.2.2(2)); Φm by Annex G (G.1) with
  // λ = hef/t·√(fk/E); DIN EN 1996-1-1/NA: 1.14(1 − 2emk/t) − 0.024 hef/t,
  // at most 1 − 2emk/t.
  double MiddleUtl(double N, double M, double hef) const {
    if (N <= 0.001) return std::fabs(M) > 0.001 ? kInf : 0.0;
    const double hk = 100.0 * hef;
    const double em = 100.0 * std::fabs(M) / N + hk / 450.0;
    const double ek =
        annex != 1 && hk / t <= 15.0 ? 0.0 : 0.002 * creep * (hk / t) * std::sqrt(t * em);
    const double emk = std::max(em + ek, 0.05 * t);
    const double A1 = 1.0 - 2.0 * emk / t;
    if (annex == 1) return Utl(N, std::min(1.14 * A1 - 0.024 * hk / t, A1));
    const double lambda = hk / t * std::sqrt(fk / E);
    const double u = (lambda - 0.063) / (0.73 - 1.17 * emk / t);
    return Utl(N, A1 * std::exp(-u * u / 2.0));
  }

  // EN 1996-3 4.2.2.3: Φs = 0.85 − 0.0011 (hef/t)² over the height; where a
  // floor bears from one side only, at that end Φs ≤ 1.3 − lf/8 ≤ 0.85, and
  // 0.4 at the head of a top-storey wall.  DIN EN 1996-3/NA: Φ2 = 0.85 a/t −
  // 0.0011 (hef/t)²; Φ1 = 1.6 − lf/6 ≤ 0.9 a/t (lf/5 below fk 1.8 N/mm²),
  // 0.333 under the roof.
  double EndPhiSimple(const Node& n, bool bHeadOfTopStorey) const {
    if (n.sides != 1) return 1.0;
    if (annex != 1) return bHeadOfTopStorey ? 0.4 : std::min(1.3 - n.longer / 8.0, 0.85);
    if (bHeadOfTopStorey) return 0.333;
    return std::min(1.6 - n.longer / (fk >= 1.8 ? 6.0 : 5.0), 0.9 * a / t);
  }

  double SimplifiedUtl(const SResult& r) const {
    const double hef = Hef(0.0);
    const double slender = 0.0011 * std::pow(100.0 * hef / t, 2);
    const double phiM = (annex == 1 ? 0.85 * a / t : 0.85) - slender;
    return std::max({Utl(r.No, EndPhiSimple(top, c.storey == Storey::Top)),
                     Utl(r.Nu, EndPhiSimple(bottom, false)), Utl(r.Nf, phiM)});
  }

  // EN 1996-3 4.5: within its conditions (clear height ≤ 2.6 m, t ≥ 20 cm,
  // fill ≤ 1.15 h, surcharge ≤ 5 kN/m²) the design load at half the fill
  // height lies between ρe·b·h·he²/(β·t) and t·b·fd/3; no cross walls: β = 20.
  bool BasementInScope() const { return hs <= 2.6 && t >= 20.0 && kFill <= 1.15 * hs; }
  double BasementUtl(const SResult& r) const {
    const double tm = 0.01 * t;
    const double nMax = tm * 1.0 * 10000.0 * fd / 3.0;
    const double nMin = kSoil * 1.0 * hs * kFill * kFill / (20.0 * tm);
    const double N = r.Nu - (r.Nu - r.No) * 0.5 * kFill / hs;  // the weight over the clear height
    if (!(N > 0.0)) return kInf;
    return std::max(nMin / N, N / nMax);
  }

  double GeneralUtl(const SResult& r) const {
    const double eTop = r.No > 0.001 ? 100.0 * std::fabs(r.Mo) / r.No : kInf;
    const double hef = Hef(eTop);
    return std::max({EndUtl(r.No, r.Mo, hef), EndUtl(r.Nu, r.Mu, hef), MiddleUtl(r.Nf, r.Mf, hef)});
  }
};

struct Outcome {
  bool bRefused = false;  // the simplified method cannot show the wall
  double lib = 0.0, ref = 0.0;
  double libNo = 0.0, refNo = 0.0;
  std::string error;

  // The wall reports more than 1 % less than the reference, or passes what
  // the reference fails (Φ ≤ 0 there).
  bool Unsafe() const { return std::isinf(ref) ? !(lib > 1.0) : lib < 0.99 * ref; }
};

Outcome RunCell(const Cell& c) {
  Outcome out;
  const Material& m = kMaterials[c.material];
  const WallVariant& variant = c.narrow ? MurvexVariant::kWall : MurvexGVariant::kWall;
  C1Murvex wall(variant, "EC", c.annex, kGammaM, 1.3, 1.0);
  const SGeom geom{kH, m.t, 1.0, 0, 0.0};
  for (int row = 0; row < 3; ++row) wall.SetGeom(row, &geom);
  SFloor floor = FloorRow(c);
  if (c.storey != Storey::Top) floor.dNG = kFromAbove;
  wall.SetFloor(0, &floor);
  SFloor base = floor;
  base.dNG = 0.0;
  wall.SetFloor(2, &base);
  const SMate mate = MaterialRow(m);
  wall.SetMate(0, &mate);

  SSystem sys{};
  sys.iEdges = 2;
  sys.dBearing = m.t;
  sys.bClamp = 1;
  sys.dUnitHeight = 23.8, sys.dUnitLength = 24.8, sys.dOverlap = 12.5;
  SWallData data{};
  if (c.Wind()) {
    const double s = c.loads == Loads::GQWind ? 1.0 : -1.0;
    data.iWind = 1, data.dVelocityPressure = 1.1, data.dWindWidth = 1.0;
    data.dPressureCoeff = 0.8 * s, data.dSuctionCoeff = -0.5 * s;
  }
  if (c.Earth()) {
    data.iEarth = 1, data.dFillHeight = kFill, data.dSoilWeight = kSoil;
    data.dSurchargeQ = 2.0, data.dEarthCoeff = 0.33;
  }
  const SChecks checks{1, 1, 1, 1};
  const SFire fire{};
  const SFactors factors{};
  SResult summary;
  ResultSummary sink(summary);
  wall.KeepResultRecords(true);
  try {
    wall.CalcWall(0, c.m2, c.M3(), 1, checks, fire, factors, data, mate.dE, mate.dE, sys, sink);
  } catch (const Murvex_ErrNo& e) {
    out.error = "error " + std::to_string(int(e));
    return out;
  }

  const Reference ref(c, mate, floor);
  out.lib = std::max({summary.utlo, summary.utlu, summary.utlf});
  out.libNo = summary.maxNo;
  // Design N at the top, floors as single spans (EN 1990 6.10, γG 1.35, γQ 1.5).
  const double fromAbove = c.storey == Storey::Top ? 0.0 : kFromAbove;
  out.refNo = 1.35 * (ref.top.G + fromAbove) + 1.5 * ref.top.Q;
  const bool bBasementRule = c.m2 == 0 && c.Earth();
  for (const SResult& r : wall.Results()) {
    const C1Komb::SLastKomb* k = wall.GetKomb().GetLastKombPtr(r.iKomb);
    if (!k || (k->Art != 1 && k->Art != 2)) continue;
    double utl;
    if (bBasementRule)
      utl = ref.BasementInScope() ? ref.BasementUtl(r) : 0.0;
    else if (c.m2 == 0)
      utl = ref.SimplifiedUtl(r);
    else
      utl = ref.GeneralUtl(r);
    out.ref = std::max(out.ref, utl);
  }
  if (bBasementRule && !ref.BasementInScope()) {
    std::string text;
    wall.CheckModeSimple(0, 0, c.M3(), 0, sys, text);
    out.bRefused = !text.empty();
  }
  return out;
}

std::vector<Cell> Matrix() {
  std::vector<Cell> cells;
  for (bool narrow : {false, true})
    for (int annex : {0, 1, 2})
      for (Storey s : {Storey::Top, Storey::Middle, Storey::Basement})
        for (Floors f : {Floors::None, Floors::Spans, Floors::OneSide, Floors::Cantilever})
          for (Loads l : {Loads::G, Loads::GQ, Loads::GQWind, Loads::GQWindBack})
            for (int mat = 0; mat < int(std::size(kMaterials)); ++mat)
              for (int m2 : {0, 1}) cells.push_back({annex, s, f, l, mat, m2, narrow});
  return cells;
}

TEST(WallMatrix, AgreesWithTheClauses) {
  int checked = 0;
  for (const Cell& c : Matrix()) {
    const std::string name = c.Name();
    const Outcome o = RunCell(c);
    ++checked;
    EXPECT_TRUE(o.error.empty()) << name << ": " << o.error;
    if (!o.error.empty()) continue;
    const bool bBasementOutOfScope = c.m2 == 0 && c.Earth() && o.ref == 0.0;
    if (bBasementOutOfScope) {
      EXPECT_TRUE(o.bRefused) << name << ": the simplified method cannot show this basement wall";
      continue;
    }
    EXPECT_FALSE(o.Unsafe()) << name << ": lib " << o.lib << ", reference " << o.ref;
    EXPECT_GE(o.libNo, 0.99 * o.refNo) << name << ": greatest No below the single spans'";
  }
  std::printf("wall matrix: %d cells checked\n", checked);
}

}  // namespace
