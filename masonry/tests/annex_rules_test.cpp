// The rules of the annex codes other than 1 (the recommended values of EN
// 1996-1-1) against the clauses, beside those of annex code 1 (DIN EN
// 1996-1-1/NA): the eccentricity at the wall's ends, Φm in the middle, the
// effective height under clamping floors, floors bearing on part of the
// thickness, and the shear strength out of and in the plane.
#include <gtest/gtest.h>

#include <cmath>

#include "check_fixture.h"
#include "sample_wall.h"

using namespace Murvex;

namespace {

// One row of the shear tables: σd in N/mm², the unit strength fb given
// (dUnitStrength) or the class, perpend joints unfilled or not.
struct ShearInput {
  int annex;
  double sigma;
  int open;
  double fb;
  int klasse;
};

class AnnexCodeRules : public Murvex::testing::CheckWall {
 protected:
  struct StandAlone {
    double fvkd, fvltd, tau, utl;
  };

  void SetShearInput(const ShearInput& in) {
    mate.dUnitStrength = in.fb, mate.iKlasse = in.klasse;
    sys.iPerpendOpen = in.open;
  }

  // The stand-alone check: 10 kN on a section 100 × 24 cm.
  StandAlone StandAloneShear(const ShearInput& in, bool bInPlane) {
    SetShearInput(in);
    StandAlone o{};
    Wall(in.annex)->CalcShear(10.0, 0.1 * in.sigma, 0, bInPlane ? 1 : 0, 100.0, 24.0, 1.0, in.open,
                              o.fvkd, o.fvltd, o.tau, o.utl);
    return o;
  }

  // The wall's own check at its bottom under σd on the whole section (Nu =
  // σd·2400 cm², no moment) and 1 kN of shear out of or in its plane.
  SResult WallShearAtTheBottom(const ShearInput& in, bool bInPlane) {
    SetShearInput(in);
    forces = SInternalForces{};
    forces.Nu = 0.1 * in.sigma * 2400.0;
    (bInPlane ? forces.QSu : forces.Qu) = 1.0;
    result.Init();
    Wall(in.annex)->CalcMWSchub(0, 1, 1, 0, 0.0, forces, result);
    return result;
  }
};

// EN 1996-1-1 (6.4), (6.5): Φi = 1 − 2ei/t, ei = Mid/Nid + einit ≥ 0.05 t,
// einit = hef/450 = 240/450 cm; t = 24 cm, N = 100 kN, fd = 0.5/1.5 kN/cm²
// (annex code 1: η = 0.85), A = 2400 cm².  No limit on Mid/Nid: e = 11 cm
// gives Φ = 1 − 2·11.5333/24 = 0.038889 (a cap at 0.45 t gave 0.055556),
// and e ≥ t/2 leaves no resistance, as does a moment without axial force.
// Annex code 1 keeps its cap t/3 (0.3333·24 = 7.9992 cm) without einit.
TEST_F(AnnexCodeRules, EccentricityAtTheEnds) {
  const struct {
    int annex;
    double N, M, phi, utl;
  } cases[] = {
      {0, 100.0, 10.0, 0.122222, 1.022727},
      {0, 100.0, 11.0, 0.038889, 3.214286},
      {0, 100.0, 11.5, 0.0, kUtilisationNotComputable},  // e = 12.0333 cm > t/2
      {0, 0.0, 0.5, 0.0, kUtilisationNotComputable},     // a moment, no axial force
      {0, 0.0, 0.0, 0.855556, 0.0},                      // neither: e = 0.05 t + einit
      {1, 100.0, 11.0, 0.3334, 0.441088},
  };
  for (const auto& c : cases) {
    auto wall = Wall(c.annex);
    forces.No = forces.Nu = c.N, forces.Mo = forces.Mu = c.M;
    for (int place : {0, 1}) {
      result.Init();
      wall->CalcMWNM(place, 0, 1, 1, 0, 0.0, forces, result);
      const double phi = place == 0 ? result.phio : result.phiu;
      const double utl = place == 0 ? result.utlo : result.utlu;
      EXPECT_NEAR(phi, c.phi, 1e-6) << c.annex << " M " << c.M << " place " << place;
      EXPECT_NEAR(utl, c.utl, 1e-6) << c.annex << " M " << c.M << " place " << place;
    }
  }
}

// EN 1996-1-1 Annex G: Φm = A1·exp(−u²/2), A1 = 1 − 2emk/t,
// u = (λ − 0.063)/(0.73 − 1.17 emk/t), λ = hef/t·√(fk/E), with (6.6)–(6.8)
// em = e0 + hef/450, ek = 0.002·φ∞·(hef/t)·√(t·em), φ∞ = 1.5, fk = 5 N/mm².
// Annex code 1 takes DIN EN 1996-1-1/NA NA.G, 1.14(1 − 2emk/t) − 0.024 hef/t
// ≤ 1 − 2emk/t, whatever E.  Worked by hand:
//   t 24 cm, hef 2.4 m, em 2.0 cm: emk 2.20785; E 1000 fk: λ 0.31623,
//     u 0.40688, Φm 0.751187; NA 0.690255.
//   t 11.5 cm, hef/t 26.7, e0 0: em 0.68233, emk 0.90671; E 500 fk:
//     λ 1.19406, Φm 0.174771; E 950 fk: λ 0.86626, Φm 0.381058; NA 0.319435.
TEST_F(AnnexCodeRules, PhiInTheMiddle) {
  const struct {
    int annex;
    double t, hs, em, E, phi;
  } cases[] = {
      {0, 24.0, 2.4, 2.0, 5000.0, 0.751187},   {1, 24.0, 2.4, 2.0, 5000.0, 0.690255},
      {0, 11.5, 3.0705, 0.0, 2500.0, 0.174771}, {0, 11.5, 3.0705, 0.0, 4750.0, 0.381058},
      {1, 11.5, 3.0705, 0.0, 2500.0, 0.319435}, {1, 11.5, 3.0705, 0.0, 4750.0, 0.319435},
  };
  for (const auto& c : cases) {
    state.t = c.t, state.hClear = c.hs, sys.dBearing = c.t;
    mate.dE = c.E;
    auto wall = Wall(c.annex);
    forces.Nf = 300.0;
    forces.Mf = c.em > 0.0 ? 300.0 * (c.em - 100.0 * c.hs / 450.0) / 100.0 : 0.0;
    wall->CalcPhiM(0, 1, 1, 0, 0.0, forces, result);
    EXPECT_NEAR(result.phif, c.phi, 2e-6) << c.annex << " t " << c.t << " E " << c.E;
    EXPECT_NEAR(result.utlf, 300.0 / result.Nrdf, 1e-12);
  }
  // emk reaching t/2: no resistance under Annex G.
  forces.Nf = 100.0, forces.Mf = 12.0;
  Wall()->CalcPhiM(0, 1, 1, 0, 0.0, forces, result);
  EXPECT_EQ(result.phif, 0.0);
  EXPECT_EQ(result.utlf, kUtilisationNotComputable);
}

// EN 1996-1-1 5.5.1.2(10): floors clamping the wall (bearing over 2/3 t)
// give ρ2 = 0.75 unless the eccentricity at the top of the wall exceeds
// t/4 = 6 cm; then ρ2 = 1.0 and hef = hs, also for the middle, whose own
// eccentricity is small, and einit takes hef/450: em = 2 + 240/450 (ρ2 1.0)
// or 2 + 180/450 (ρ2 0.75), emk = em + 0.002·1.5·(hef/t)·√(t·em).
TEST_F(AnnexCodeRules, ClampingTakesTheEccentricityAtTheTop) {
  sys.bClamp = 1, sys.dBearing = 24.0;
  const struct {
    double Mo, hef, emf;
  } cases[] = {{7.0, 2.4, 2.767256}, {5.0, 1.8, 2.570763}};
  for (const auto& c : cases) {
    forces.No = 100.0, forces.Mo = c.Mo;
    forces.Nf = 100.0, forces.Mf = 2.0;
    auto wall = Wall();
    SFloor floors{};
    floors.bLeft = floors.bRight = 1;  // what clamps the wall at its top
    wall->SetFloor(0, &floors);
    wall->CalcPhiM(0, 1, 1, 0, 0.0, forces, result);
    EXPECT_NEAR(result.hef, c.hef, 1e-12) << c.Mo;
    EXPECT_NEAR(result.emf, c.emf, 1e-6) << c.Mo;
  }
}

// Floors bearing on a = 20 cm of t = 24 cm put their reaction (t − a)/2
// = 2 cm off the axis: Nf = 300 kN at em = 2.0 cm from the forces; the
// floors' share R adds 2·R/Nf: R 300 kN em 4.0, R 60 kN em 2.4, R 0 em 2.0;
// emk = em + 0.002·1.5·10·√(24·em).
TEST_F(AnnexCodeRules, PartialBearingTakesTheFloorsShare) {
  sys.dBearing = 20.0;
  forces.Nf = 300.0, forces.Mf = 300.0 * (2.0 - 240.0 / 450.0) / 100.0;
  const struct {
    double R, emf;
  } cases[] = {{300.0, 4.293939}, {60.0, 2.627684}, {0.0, 2.207846}};
  for (const auto& c : cases) {
    auto wall = Wall();
    wall->SetVariantFloorReaction(c.R);
    wall->CalcPhiM(0, 1, 1, 0, 0.0, forces, result);
    EXPECT_NEAR(result.emf, c.emf, 1e-6) << c.R;
  }
}

// Shear out of the plane, EN 1996-1-1 3.6.2(3), (4): fvk = fvk0 + 0.4·σd
// ≤ 0.065 fb, unfilled perpend joints 0.5·fvk0 + 0.4·σd ≤ 0.045 fb; fb the
// unit strength given, else the class; annex code 1, DIN EN 1996-1-1/NA
// (shear out of the plane): fvk0 + 0.6·σd (0.667·fvk0 unfilled), no limit.
// fvk0 0.2 N/mm², γM 1.5; fvd in N/mm².
TEST_F(AnnexCodeRules, ShearStrengthOutOfThePlane) {
  const struct {
    ShearInput in;
    double fvd;
  } cases[] = {
      {{0, 0.1, 0, 10.0, 0}, 0.24 / 1.5},  {{0, 2.0, 0, 10.0, 0}, 0.65 / 1.5},
      {{0, 2.0, 1, 10.0, 0}, 0.45 / 1.5},  {{0, 2.0, 0, 0.0, 12}, 0.78 / 1.5},
      {{0, 2.0, 0, 0.0, 0}, 1.0 / 1.5},    {{1, 2.0, 0, 10.0, 0}, 1.4 / 1.5},
      {{1, 2.0, 1, 10.0, 0}, 1.3334 / 1.5}, {{7, 0.5, 0, 10.0, 0}, 0.4 / 1.5},
  };
  for (const auto& [in, fvd] : cases) {
    const StandAlone o = StandAloneShear(in, false);
    EXPECT_NEAR(10.0 * o.fvkd, fvd, 1e-12) << in.annex << " σ " << in.sigma << " open " << in.open;
    EXPECT_NEAR(o.utl, o.tau / o.fvkd, 1e-12);
    // The wall's own check takes the same strength (σ on the whole thickness).
    EXPECT_NEAR(WallShearAtTheBottom(in, false).fvdPu, fvd, 1e-12)
        << in.annex << " σ " << in.sigma;
  }
}

// Shear in the plane, EN 1996-1-1 3.6.2(3), (4): fvk = fvk0 + 0.4·σd
// ≤ 0.065 fb, unfilled perpend joints 0.5·fvk0 + 0.4·σd ≤ 0.045 fb (fb the
// unit strength given, else the class, neither: no limit); annex code 1,
// DIN EN 1996-1-1/NA: fvk0 + 0.4·σd (0.5·fvk0 unfilled) without that limit.
// Under every code the tensile strength of the units limits as well,
// fvlt = 0.45·fbt·√(1 + σd/fbt) (DIN EN 1996-1-1/NA; fbt 1.0 N/mm² here).
// fvk0 0.2 N/mm², γM 1.5; strengths in N/mm² before γM.  Worked by hand:
//   σ 2.0, fb 10: 1.0 > 0.065·10 = 0.65, fvlt 0.45·√3 = 0.779423: 0.65;
//   σ 0.1, fb 10: 0.24 below 0.65 and below fvlt 0.471964: 0.24;
//   σ 2.0, class 12: 0.78, so fvlt 0.779423 governs by a hair.
TEST_F(AnnexCodeRules, ShearStrengthInThePlane) {
  const struct {
    ShearInput in;
    double fvk, fvlt, f;
  } cases[] = {
      {{0, 2.0, 0, 10.0, 0}, 0.65, 0.779423, 0.65},
      {{0, 0.1, 0, 10.0, 0}, 0.24, 0.471964, 0.24},
      {{0, 2.0, 1, 10.0, 0}, 0.45, 0.779423, 0.45},
      {{0, 2.0, 0, 0.0, 12}, 0.78, 0.779423, 0.779423},
      {{0, 2.0, 0, 0.0, 0}, 1.0, 0.779423, 0.779423},
      {{1, 2.0, 0, 10.0, 0}, 1.0, 0.779423, 0.779423},
      {{1, 2.0, 1, 10.0, 0}, 0.9, 0.779423, 0.779423},
      {{7, 0.5, 0, 10.0, 0}, 0.4, 0.551135, 0.4},
      {{3, 1.5, 0, 8.0, 0}, 0.52, 0.711512, 0.52},
  };
  for (const auto& [in, fvk, fvlt, f] : cases) {
    const StandAlone o = StandAloneShear(in, true);
    EXPECT_NEAR(10.0 * o.fvkd * 1.5, fvk, 1e-6)
        << in.annex << " σ " << in.sigma << " open " << in.open;
    EXPECT_NEAR(10.0 * o.fvltd * 1.5, fvlt, 1e-6) << in.annex << " σ " << in.sigma;
    EXPECT_NEAR(o.utl * f / 1.5, 10.0 * o.tau, 1e-6) << in.annex << " σ " << in.sigma;
    // The wall's check at its bottom: VRd = fvd·t·lcal/c with lcal = 1.125·Lw
    // and c = 2.0 (hs/Lw = 2.4).
    const SResult r = WallShearAtTheBottom(in, true);
    EXPECT_NEAR(r.fvdSu, f / 1.5, 1e-6) << in.annex << " σ " << in.sigma << " open " << in.open;
    EXPECT_NEAR(r.VrdSu, 0.1 * f / 1.5 * 24.0 * 112.5 / 2.0, 1e-4) << in.annex;
  }
}

// The sample wall as an exterior top-storey wall of 17.5 cm (floor on one
// side, annex code 0): the floor's node moment reaches its limit at the top,
// and the wind's moment must still count there.
TEST(AnnexCodeRulesWall, TheWindCountsAtTheTop) {
  for (const WallVariant* variant : {&MurvexGVariant::kWall, &MurvexVariant::kWall}) {
    double previous = -1.0;
    for (double wind : {0.0, 0.65, 1.1}) {
      Murvex::testing::SampleWall s;
      for (SGeom& g : s.geom) g.dThickness = 17.5;
      s.system.dBearing = 17.5;
      s.floor[0].bRight = 0;
      s.wallData.dVelocityPressure = wind;
      auto wall = s.Open(*variant, 0);
      SResult summary;
      summary.Init();
      ResultSummary sink(summary);
      ASSERT_EQ(wall->CalcWall(0, 1, 0, 1, s.checks, s.fire, s.factors, s.wallData, 0.0, 0.0,
                               s.system, sink),
                1);
      EXPECT_GT(summary.utlo, previous) << wind;
      previous = summary.utlo;
    }
  }
}

// Floors that carry nothing add no bearing eccentricity in the middle,
// however little of the thickness they bear on: the load from above passes
// through the wall's axis.
TEST(AnnexCodeRulesWall, TheLoadFromAboveTakesNoBearingEccentricity) {
  double utlf[2] = {};
  for (int k = 0; k < 2; ++k) {
    Murvex::testing::SampleWall s;
    for (int row : {0, 2}) {
      SFloor& f = s.floor[row];
      f.dGLeft = f.dGRight = f.dQLeft = f.dQRight = 0.0;
      f.dNG = 200.0;
    }
    s.system.dBearing = k == 0 ? 24.0 : 12.0;
    s.wallData.iWind = 0;
    auto wall = s.Open(MurvexGVariant::kWall, 0);
    SResult summary;
    summary.Init();
    ResultSummary sink(summary);
    ASSERT_EQ(wall->CalcWall(0, 1, 1, 1, s.checks, s.fire, s.factors, s.wallData, 0.0, 0.0,
                             s.system, sink),
              1);
    utlf[k] = summary.utlf;
  }
  EXPECT_GT(utlf[0], 0.1);
  EXPECT_NEAR(utlf[1], utlf[0], 1e-9);
}

}  // namespace
