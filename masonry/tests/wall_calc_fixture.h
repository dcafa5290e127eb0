// A wall set up as the wall calculation sets it up: rows, records, the
// built-in actions of the build, the characteristic loads and the generated
// combinations.  Shared by the tests of the loads, the variants and the
// checks, and by the checks benchmark.
#pragma once

#include <memory>

#include "c1_murvex.h"

namespace wallcalc {

inline Murvex::SGeom Geom(double h, double t, double l) { return {h, t, l, 0, 0.0}; }

// Floors on both sides in the simplified form: line loads per m of wall.
inline Murvex::SFloor Floor(double spanLeft, double spanRight, double gLeft, double gRight) {
  Murvex::SFloor f{};
  f.bLeft = f.bRight = 1;
  f.dSpanLeft = spanLeft, f.dSpanRight = spanRight;
  f.dSlabLeft = f.dSlabRight = 20.0;
  f.dWidthLeft = f.dWidthRight = 1.0;
  f.dGLeft = gLeft, f.dGRight = gRight;
  f.iForm = 1;
  f.dE = 30000.0;
  return f;
}

// Solid clay masonry: fk 6.0 N/mm², weight 18 kN/m³, E 3000 N/mm².
inline Murvex::SMate Mate() {
  Murvex::SMate m{};
  m.iKlasse = 12;
  m.iMrtGrp = 2;
  m.fk = 6.0;
  m.fvk0 = 0.2;
  m.fbtcal = 0.4;
  m.dWichte = 18.0;
  m.dPlaster = 0.2;
  m.dCreep = 1.0;
  m.dE = 3000.0;
  m.dAfterE = 8.0e-6;
  m.iGrpFk = 0;
  m.Type = 1;
  m.dRohdichte = 1800.0;
  m.iFireGrp = 1;
  m.dUnitStrength = 12.0;
  return m;
}

inline Murvex::SSystem System() {
  Murvex::SSystem s{};
  s.iEdges = 2;
  s.dBearing = 24.0;
  s.dUnitHeight = 23.8;
  s.dUnitLength = 24.8;
  s.dOverlap = 10.0;
  return s;
}

struct Records {
  Murvex::SChecks checks{};
  Murvex::SFire fire{};
  Murvex::SFactors factors{};
  Murvex::SWallData data{};
  Murvex::SSystem system = System();
};

// Makes the combination object ready for the loads as the wall calculation
// does, with the records set before: permanent on, live and wind off until a
// load switches them on, fire on when asked for.
inline void DefineActions(C1Murvex& wall, const Records&, int m4) { wall.StartCombinations(m4); }

// After the loads: every action with a load takes part; the ultimate,
// accidental, rare and frequent combinations are generated.
inline void Generate(C1Murvex& wall) {
  C1KombX& k = wall.GetKomb();
  for (const Murvex::SInternalForces& f : wall.Loads())
    if (f.IsNonZero()) k.SetEinwirkungUse(f.iEinw, true);
  k.SetArt1(true), k.SetArt2(true), k.SetArt3(true), k.SetArt4(true), k.SetArt5(false);
  k.Calc(2, 3);
}

// A middle-storey wall 2.75 m high, 24 cm thick, 1 m long between walls of
// the same section, material row 0 set.
inline std::unique_ptr<C1Murvex> MiddleWall(const Murvex::WallVariant& v = Murvex::MurvexGVariant::kWall,
                                            int annex = 0) {
  auto wall = std::make_unique<C1Murvex>(v, "EC", annex, 1.5, 1.3, 1.0);
  for (int row = 0; row < 3; ++row) {
    const Murvex::SGeom g = Geom(2.75, 24.0, 1.0);
    wall->SetGeom(row, &g);
  }
  const Murvex::SMate m = Mate();
  wall->SetMate(0, &m);
  return wall;
}

// Records, actions, loads and combinations, in the order of a calculation.
inline void Prepare(C1Murvex& wall, const Records& r, int m3 = 1, int m4 = 0) {
  wall.SetCalcRecords(r.checks, r.fire, r.factors, r.data, r.system);
  DefineActions(wall, r, m4);
  wall.CalcSchnittgr(0, m3, m4, 3000.0, 3000.0);
  Generate(wall);
}

}  // namespace wallcalc
