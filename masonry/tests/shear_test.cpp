#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <limits>

#include "check_fixture.h"

using namespace Murvex;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct ShearOut {
  double fvkd = -1, fvltd = -1, tau = -1, utl = -1;
};

class StandAloneShear : public Murvex::testing::CheckWall {
 protected:
  ShearOut Run(C1Murvex& wall, double V, double sigma, int inPlane, double d1, double d2, double c,
               int accidental = 0, int open = 0) {
    ShearOut o;
    EXPECT_EQ(wall.CalcShear(V, sigma, accidental, inPlane, d1, d2, c, open, o.fvkd, o.fvltd, o.tau,
                             o.utl),
              1);
    return o;
  }
};

// Beam theory (Zhuravskii, τ = V·S/(I·b)): the peak shear stress of a
// rectangle is 1.5 V / A, here with c = 1; a factor of 0 counts as 0.9.
TEST_F(StandAloneShear, PeakStressOfTheSection) {
  auto wall = Wall();
  EXPECT_NEAR(10.0 * Run(*wall, 10.0, 0.0, 0, 100.0, 24.0, 1.0).tau, 0.0625, 1e-12);
  EXPECT_NEAR(10.0 * Run(*wall, 10.0, 0.0, 0, 100.0, 24.0, 0.0).tau, 0.069444, 1e-6);
  EXPECT_NEAR(10.0 * Run(*wall, 10.0, 0.0, 0, 100.0, 24.0, 0.005).tau, 0.069444, 1e-6);
  // A shear force acting the other way is as large.
  EXPECT_NEAR(10.0 * Run(*wall, -10.0, 0.0, 0, 100.0, 24.0, 1.0).tau, 0.0625, 1e-12);
}

// The factor of the stand-alone check divides the section, while the factor
// c of DIN EN 1996-1-1/NA NCI zu 6.2 multiplies the stress: V_Rd =
// l_cal·fvd·t/c, c = 1.5 for h/l >= 2.  With l_cal = 200 cm, t = 24 cm,
// V = 30 kN the clause gives V/V_Rd = 1.5·30/(200·24·fvd); the check gives it
// with the factor 1.5/c = 1.0, and only 1/1.5 of it with the factor 1.5.
TEST_F(StandAloneShear, TheFactorDividesWhereTheClauseMultiplies) {
  auto wall = Wall();
  const ShearOut asTheClause = Run(*wall, 30.0, 0.05, 1, 200.0, 24.0, 1.5 / 1.5);
  const double fvd = std::min(asTheClause.fvkd, asTheClause.fvltd);
  EXPECT_NEAR(asTheClause.utl, 1.5 * 30.0 / (200.0 * 24.0 * fvd), 1e-12);
  EXPECT_NEAR(Run(*wall, 30.0, 0.05, 1, 200.0, 24.0, 1.5).utl, asTheClause.utl / 1.5, 1e-12);
}

// DIN EN 1996-1-1/NA (NCI zu 6.2): fvlt = 0.45 fbt sqrt(1 + σ/fbt);
// fbt = 0.1, σ = 0.05 kN/cm² gives 0.05511 kN/cm².
TEST_F(StandAloneShear, InPlaneUnitTensileRule) {
  mate.fvk0 = 1.0, mate.fbtcal = 1.0;  // kN/cm² 0.1 each
  auto wall = Wall();
  const ShearOut o = Run(*wall, 10.0, 0.05, 1, 100.0, 24.0, 1.0);
  EXPECT_NEAR(o.fvltd * 1.5, 0.055114, 1e-6);
  EXPECT_NEAR(o.fvkd * 1.5, 0.1 + 0.4 * 0.05, 1e-12);
  // The smaller of the two governs.
  EXPECT_NEAR(o.utl, o.tau / o.fvltd, 1e-12);
  // Unfilled perpend joints halve the initial shear strength; accidental
  // combinations take γM2.
  const ShearOut open = Run(*wall, 10.0, 0.05, 1, 100.0, 24.0, 1.0, 1, 1);
  EXPECT_NEAR(open.fvkd * 1.3, 0.05 + 0.02, 1e-12);
}

// Out of the plane EN 1996-1-1 3.6.2(3), (4): fvk0 + 0.4·σd, unfilled
// perpend joints 0.5·fvk0 (no fb given here, so no limit).
TEST_F(StandAloneShear, OutOfPlaneHasNoUnitTensileRule) {
  auto wall = Wall();
  const ShearOut o = Run(*wall, 10.0, 0.1, 0, 100.0, 24.0, 1.0);
  EXPECT_EQ(o.fvltd, 0.0);
  EXPECT_NEAR(o.fvkd * 1.5, 0.02 + 0.04, 1e-12);
  EXPECT_NEAR(o.utl, o.tau / o.fvkd, 1e-12);
  const ShearOut open = Run(*wall, 10.0, 0.0, 0, 100.0, 24.0, 1.0, 0, 1);
  EXPECT_NEAR(open.fvkd * 1.5, 0.5 * 0.02, 1e-12);
  // A tensile stress counts as none.
  EXPECT_NEAR(Run(*wall, 10.0, -0.5, 0, 100.0, 24.0, 1.0).fvkd * 1.5, 0.02, 1e-12);
}

// Without a tensile strength of the units the tensile rule does not govern:
// the friction rule stands alone instead of a utilisation of NaN.
TEST_F(StandAloneShear, NoUnitTensileStrength) {
  mate.fbtcal = 0.0;
  auto wall = Wall();
  const ShearOut o = Run(*wall, 10.0, 0.05, 1, 100.0, 24.0, 1.0);
  EXPECT_EQ(o.fvltd, 0.0);
  EXPECT_NEAR(o.utl, o.tau / o.fvkd, 1e-12);
}

// An unset material row has no strength and a section without area has no
// stress: the utilisation is 999, never inf or NaN.
TEST_F(StandAloneShear, NothingToComputeIsNotAPass) {
  auto unset = Wall(0, false);
  for (int inPlane : {0, 1}) {
    const ShearOut o = Run(*unset, 10.0, 0.0, inPlane, 100.0, 24.0, 1.0);
    EXPECT_EQ(o.utl, kUtilisationNotComputable);
    EXPECT_EQ(o.fvkd, 0.0);
  }

  auto wall = Wall();
  const struct {
    double V, sigma, d1, d2, c;
  } cases[] = {{10, 0, 0, 24, 1},   {10, 0, 100, 0, 1},    {10, 0, -100, 24, 1},
               {10, 0, 100, 24, -1}, {kNaN, 0, 100, 24, 1}, {10, kNaN, 100, 24, 1},
               {10, 0, 100, 24, std::numeric_limits<double>::infinity()}};
  for (const auto& k : cases) {
    const ShearOut r = Run(*wall, k.V, k.sigma, 1, k.d1, k.d2, k.c);
    EXPECT_EQ(r.utl, kUtilisationNotComputable) << k.V << " " << k.d1 << " " << k.d2 << " " << k.c;
    EXPECT_TRUE(std::isfinite(r.tau) && std::isfinite(r.fvkd) && std::isfinite(r.fvltd));
  }
  // A normal stress near the largest double over the least partial factor
  // makes the friction strength overflow: an infinite strength would pass any
  // shear force.
  C1Murvex least(MurvexGVariant::kWall, "EC", 0, 0.001, 1.3, 1.0);
  least.SetMate(0, &mate);
  const ShearOut huge = Run(least, 10.0, std::numeric_limits<double>::max(), 0, 100.0, 24.0, 1.0);
  EXPECT_EQ(huge.utl, kUtilisationNotComputable);
}

}  // namespace

namespace {

// The wall t = 24 cm, Lw = 100 cm, hs = 240 cm; fvk0 = 0.02 and
// fbt = 0.1 kN/cm², fd = 0.5/1.5 kN/cm².
class WallShear : public Murvex::testing::CheckWall {
 protected:
  static constexpr double kGM1 = 1.5;

  SResult Run(C1Murvex& wall, int m2, int m3 = 1) {
    SResult r;
    wall.CalcMWSchub(0, m2, m3, 0, 0.0, forces, r);
    return r;
  }
  // The shear distribution factor the in-plane friction rule divided by
  // (no eccentricity in the middle: lcal = 1.125·Lw).
  static double FactorOf(const SResult& r) { return 0.1 * r.fvdSu * 24.0 * 112.5 / r.VrdSu; }
};

TEST_F(WallShear, SwitchAndAnnexCodeOne) {
  forces.Qo = forces.Qu = forces.QSu = forces.QSf = 5.0;
  forces.No = forces.Nu = forces.Nf = 100.0;
  // The records compared in place: a copy need not carry the padding bytes.
  const SResult fresh;
  checks.iShear = 0;
  Wall()->CalcMWSchub(0, 1, 1, 0, 0.0, forces, result);
  EXPECT_EQ(std::memcmp(&fresh, &result, sizeof fresh), 0);
  checks.iShear = 1;
  Wall(1)->CalcMWSchub(0, 0, 1, 0, 0.0, forces, result);
  EXPECT_EQ(std::memcmp(&fresh, &result, sizeof fresh), 0);
  EXPECT_GT(Run(*Wall(1), 1).utlPo, 0.0);
}

// Out of the plane on the compressed thickness: with e = 0.45·t,
// lc = 1.5(1 − 0.9)t = 0.15·t and lcal = 1.25·lc = 0.1875·t; VRd = fv·lcal·Lw/1.5.
// Each end takes the strength of its own forces, fvk = fvk0 + 0.4·σd
// (EN 1996-1-1 3.6.2(3)): at the top No = 10 kN on lc = 3.6 cm, σd =
// 10/360 kN/cm².  At e = 500 cm no thickness is compressed: no resistance
// (annex code 1 caps e at t/3: lc = 0.5·t, lcal = 0.625·t, and with no
// compressed length for the strength fvk = fvk0).
TEST_F(WallShear, OutOfThePlane) {
  forces.No = 10.0, forces.Mo = 1.08, forces.Qo = 3.0;
  forces.Nu = 200.0, forces.Qu = -4.0;
  SResult r = Run(*Wall(), 1);
  EXPECT_NEAR(r.VrdPo / (0.1 * r.fvdPo * 100.0 / 1.5), 0.1875 * 24.0, 1e-9);
  EXPECT_NEAR(r.utlPo, 3.0 / r.VrdPo, 1e-12);
  EXPECT_NEAR(0.1 * r.fvdPo * kGM1, 0.02 + 0.4 * 10.0 / 360.0, 1e-12);
  // No moment at the bottom: the whole thickness, and the shear as a magnitude.
  EXPECT_NEAR(r.VrdPu / (0.1 * r.fvdPu * 100.0 / 1.5), 24.0, 1e-9);
  EXPECT_NEAR(r.utlPu, 4.0 / r.VrdPu, 1e-12);
  // σ = 200/(24·100) kN/cm² on the whole thickness: fvk = fvk0 + 0.4σ.
  EXPECT_NEAR(0.1 * r.fvdPu * kGM1, 0.02 + 0.4 * 200.0 / 2400.0, 1e-12);

  forces.Mo = 50.0;
  r = Run(*Wall(), 1);
  EXPECT_EQ(r.VrdPo, 0.0);
  EXPECT_EQ(r.utlPo, kUtilisationNotComputable);
  r = Run(*Wall(1), 1);
  EXPECT_NEAR(r.VrdPo / (0.1 * r.fvdPo * 100.0 / 1.5), 1.25 * 1.5 * (1.0 - 2.0 * 0.3333) * 24.0, 1e-9);
  EXPECT_NEAR(0.1 * r.fvdPo * kGM1, 0.02, 1e-12);
}

// The stress of the strength lies on the thickness the resistance takes.
// Annex code 1 caps e at t/3 (0.3333·24 = 7.9992 cm, DIN EN 1996-1-1/NA):
// No = 10 kN with e = 0.45·t = 10.8 cm at the top gives lc = 1.5·(24 −
// 2·7.9992) = 12.0024 cm, lcal = 1.25·lc = 15.003 cm, σd = 10/(12.0024·100)
// = 0.0083317 kN/cm², fvd = (0.02 + 0.6·σd)/1.5 = 0.016666 kN/cm², VRd =
// fvd·lcal·Lw/1.5 = 16.669 kN: friction 0.6·N·lcal/lc/(1.5·γM) = 3.333 kN
// beside fvk0's share 13.336 kN.  The stress on the 3.6 cm of the uncapped
// e gave fvd 0.024444 and VRd 24.449 kN, and without bound as e nears t/2
// (e = 0.49·t: 68.9 kN).  Beyond t/2 no stress counts (fvk = fvk0).
TEST_F(WallShear, OutOfThePlaneStressOnTheThicknessOfTheCheck) {
  forces.No = 10.0, forces.Qo = 3.0;
  for (const auto& [Mo, fvd, VRd] : {std::tuple{1.08, 0.16666, 16.66933},
                                     {0.49 * 2.4, 0.16666, 16.66933}, {1.2, 0.13333, 13.33600}}) {
    forces.Mo = Mo;
    const SResult r = Run(*Wall(1), 1);
    EXPECT_NEAR(r.fvdPo, fvd, 1e-5) << Mo;
    EXPECT_NEAR(r.VrdPo, VRd, 1e-4) << Mo;
    EXPECT_NEAR(r.utlPo, 3.0 / VRd, 1e-5) << Mo;
  }
  // Annex code 0 takes e as it is: 10.8 cm on 3.6 cm, σd = 10/360 kN/cm².
  forces.Mo = 1.08;
  const SResult r = Run(*Wall(), 1);
  EXPECT_NEAR(0.1 * r.fvdPo * kGM1, 0.02 + 0.4 * 10.0 / 360.0, 1e-12);
  EXPECT_NEAR(r.VrdPo, 0.1 * r.fvdPo * 0.1875 * 24.0 * 100.0 / 1.5, 1e-9);
}

// c = 1 up to hs/Lw = 1, then 1 + (hs/Lw − 1)/0.5 below 2, and 2 from 2 on;
// the geometry row of the storey position may set c = 1 throughout.
TEST_F(WallShear, InPlaneShearDistributionFactor) {
  forces.QSu = 5.0;
  for (const auto& [hs, c] :
       {std::pair{0.8, 1.0}, {1.0, 1.0}, {1.5, 2.0}, {1.9, 2.8}, {2.0, 2.0}, {2.4, 2.0}}) {
    state.hClear = hs;
    const SResult r = Run(*Wall(), 1);
    EXPECT_NEAR(FactorOf(r), c, 1e-9) << hs;
    EXPECT_EQ(r.iRuleSu, 0);
  }
  state.hClear = 1.9;
  SGeom flagged{2.5, 24.0, 1.0, 1, 0.0};
  for (const auto& [row, m3, c] : {std::tuple{1, 1, 1.0}, {1, 7, 1.0}, {1, -1, 1.0}, {0, 0, 1.0},
                                   {0, 1, 2.8}, {2, 0, 2.8}}) {
    auto wall = Wall();
    wall->SetGeom(row, &flagged);
    EXPECT_NEAR(FactorOf(Run(*wall, 1, m3)), c, 1e-9) << row << " " << m3;
  }
}

// Simplified in-plane rule (m2 = 0): VRd = min(V1, V2) on the length outside
// the kern, e = Lw/6 here: V1 = (Lw/2 − e)·1.5·t·fvk0/γM + 0.4·N/γM,
// V2 = (Lw/2 − e)·3·t·fv.  A shear force of the bottom over 0.01 kN hands
// the bottom to the friction rule.
TEST_F(WallShear, SimplifiedInPlaneRule) {
  forces.Nf = forces.Nu = 100.0, forces.QSf = 4.0;
  const double arm = 50.0 - 100.0 / 6.0;
  const double V1 = arm * 1.5 * 24.0 * 0.02 / kGM1 + 0.4 * 100.0 / kGM1;  // 42.667
  const double V2 = arm * 3.0 * 24.0 * (0.02 + 0.4 * 100.0 / 2400.0) / kGM1;  // 58.67
  SResult r = Run(*Wall(), 0);
  EXPECT_NEAR(r.VrdSf, std::min(V1, V2), 1e-9);
  EXPECT_NEAR(r.utlSf, 4.0 / r.VrdSf, 1e-12);
  EXPECT_NEAR(r.fvdSf, 10.0 * 0.02 / kGM1, 1e-12);
  EXPECT_NEAR(r.VrdSu, r.VrdSf, 1e-9);
  EXPECT_EQ(r.utlSu, 0.0);
  EXPECT_EQ(r.iRuleSu, -1);

  forces.QSu = 0.02;
  r = Run(*Wall(), 0);
  EXPECT_EQ(r.iRuleSu, 0);
  EXPECT_NEAR(FactorOf(r), 2.0, 1e-9);

  // An accidental combination takes γM2 in the friction term; a fire
  // combination does not.
  forces.QSu = 0.0, forces.bAccidental = 1;
  EXPECT_NEAR(Run(*Wall(), 0).fvdSf, 10.0 * 0.02 / 1.3, 1e-12);
  forces.bAccidental = 0, forces.bFire = 1;
  EXPECT_NEAR(Run(*Wall(), 0).fvdSf, 10.0 * 0.02 / kGM1, 1e-12);
}

// Shear compression of the units: V3 = (l'·t·fd − Nu)·lol/(hu·c); it governs
// only where its utilisation is strictly greater.  It is the check of small
// overlaps (DIN EN 1996-1-1/NA NCI zu 6.2, element masonry with lol/hu < 0.4)
// and runs whenever the unit height is known.
TEST_F(WallShear, ShearCompression) {
  sys.dUnitHeight = 25.0, sys.dOverlap = 12.5;  // lol/hu = 0.5
  forces.QSu = 2.0, forces.Nu = forces.Nf = 790.0;  // 800 kN on the whole length
  SResult r = Run(*Wall(), 1);
  EXPECT_EQ(r.iRuleSu, 1);
  EXPECT_NEAR(r.VrdSu, (2400.0 * 0.5 / 1.5 - 790.0) * 12.5 / (25.0 * 2.0), 1e-6);
  EXPECT_NEAR(r.utlSu, 2.0 / r.VrdSu, 1e-12);
  // The friction rule's strength stays, that of the bottom forces:
  // σ = 790/2400, fvlt = 0.45·fbt·sqrt(1 + σ/fbt) governs.
  EXPECT_NEAR(r.fvdSu, 10.0 * 0.45 * 0.1 * std::sqrt(1.0 + 790.0 / 2400.0 / 0.1) / kGM1, 1e-12);
  forces.Nu = forces.Nf = 100.0;
  EXPECT_EQ(Run(*Wall(), 1).iRuleSu, 0);
  // lol/hu = 0.2: (800 − 790)·5/(25·2) = 1 kN against the friction rule's
  // 83.9 kN.
  sys.dOverlap = 5.0;
  forces.Nu = forces.Nf = 790.0;
  r = Run(*Wall(), 1);
  EXPECT_EQ(r.iRuleSu, 1);
  EXPECT_NEAR(r.VrdSu, 1.0, 1e-6);
  // Without a unit height: the friction rule alone.
  sys.dUnitHeight = 0.0;
  EXPECT_EQ(Run(*Wall(), 1).iRuleSu, 0);
}

// Rotation of units taller than long: V4 = (lu/hu + lu/hs)·Nf.
TEST_F(WallShear, UnitRotation) {
  sys.dUnitHeight = 25.0, sys.dUnitLength = 10.0;
  forces.QSf = 5.0, forces.Nf = 100.0;
  SResult r = Run(*Wall(), 1);
  EXPECT_EQ(r.iRuleSf, 2);
  EXPECT_NEAR(r.VrdSf, (10.0 / 25.0 + 10.0 / 240.0) * 100.0, 1e-9);
  EXPECT_NEAR(r.utlSf, 5.0 / r.VrdSf, 1e-12);
  EXPECT_NEAR(r.fvdSf, 10.0 * 0.02 / kGM1, 1e-12);  // fvk0 below 0.45·fbt
  sys.dUnitLength = 25.0;  // hu/lu = 1: not checked
  r = Run(*Wall(), 1);
  EXPECT_EQ(r.iRuleSf, -1);
  EXPECT_EQ(r.utlSf, 0.0);
}

// Out of the plane, each section with its own axial force, fvk = fvk0 + 0.4·σd
// (EN 1996-1-1 3.6.2(3)) on the whole thickness: at the top
// No = 100 kN (e = 2 cm, lc = min(1.5·(1 − 4/24)·24, 24) = 24 cm),
// σ = 100/2400, fvd = (0.02 + 0.016667)/1.5 = 0.024444, VRd = 0.024444·24·100/1.5
// = 39.111 kN; at the bottom Nu = 150 kN, fvd = (0.02 + 0.025)/1.5 = 0.03,
// VRd = 48 kN.
TEST_F(WallShear, OutOfThePlaneReadsTheForcesOfEachSection) {
  forces.No = 100.0, forces.Mo = 2.0, forces.Qo = 6.0;
  forces.Nu = 150.0, forces.Qu = 6.0;
  const SResult r = Run(*Wall(), 1);
  EXPECT_NEAR(r.fvdPo, 0.244444, 1e-6);
  EXPECT_NEAR(r.VrdPo, 39.111111, 1e-6);
  EXPECT_NEAR(r.utlPo, 6.0 / r.VrdPo, 1e-12);
  EXPECT_NEAR(r.fvdPu, 0.3, 1e-12);
  EXPECT_NEAR(r.VrdPu, 48.0, 1e-9);
}

// A wall 2.5 m long (t = 24 cm, hs = 2.4 m, so hs/Lw < 1 and c = 1) under
// N = 150 kN and a force H in its plane at its top (h = 2.5 m): MSu = 2.5·H.
// DIN EN 1996-1-1/NA NCI zu 6.2: e = MSu/N, lc = 1.5·Lw − 3·e ≤ Lw,
// σd = N/(lc·t), fvd = min(fvk0 + 0.4·σd, 0.45·fbt·sqrt(1 + σd/fbt))/γM,
// lcal = min(1.125·Lw, 1.333·lc), VRd = fvd·t·lcal/c.
//   H = 40 kN: e = 66.67 cm, lc = 175 cm, σd = 0.035714 kN/cm²,
//              fvd = 0.034286/1.5, lcal = 233.275 cm, VRd = 127.968 kN;
//   H = 60 kN: e = 100 cm, lc = 75 cm, σd = 0.083333, fvd = 0.053333/1.5,
//              lcal = 99.975 cm, VRd = 85.312 kN;
//   H = 80 kN: e = 133.3 cm > Lw/2: no compressed length, utilisation 999.
TEST_F(WallShear, InPlaneForceAtTheTopOfAWall) {
  state.l = 2.5;
  struct Case {
    double H, VRd, utl;
  };
  for (const Case& c : {Case{40.0, 127.968, 40.0 / 127.968}, Case{60.0, 85.312, 60.0 / 85.312},
                        Case{80.0, 0.0, kUtilisationNotComputable}}) {
    forces = SInternalForces{};
    forces.No = forces.Nf = forces.Nu = 150.0;
    forces.QSu = forces.QSf = c.H;
    forces.MSu = 2.5 * c.H, forces.MSf = 1.25 * c.H;
    const SResult r = Run(*Wall(), 1);
    EXPECT_NEAR(r.VrdSu, c.VRd, 0.001) << c.H;
    EXPECT_NEAR(r.utlSu, c.utl, 1e-4) << c.H;
    EXPECT_EQ(r.iRuleSu, 0) << c.H;
  }
}

// The simplified rule takes the eccentricity in the plane as well: for
// H = 60 kN at the top of the same wall, at the middle MSf = 75 kNm,
// e = 50 cm (above Lw/6), arm Lw/2 − e = 75 cm:
// V1 = 75·1.5·24·0.02/1.5 + 0.4·150/1.5 = 76 kN, V2 = 75·3·24·0.03/1.5 = 108 kN.
// H = 160 kN: e = 133.3 cm > Lw/2, utilisation 999.
TEST_F(WallShear, SimplifiedRuleTakesTheEccentricityInThePlane) {
  state.l = 2.5;
  forces.No = forces.Nf = forces.Nu = 150.0;
  forces.QSf = 60.0, forces.MSf = 75.0;
  SResult r = Run(*Wall(), 0);
  EXPECT_NEAR(r.VrdSf, 76.0, 1e-9);
  EXPECT_NEAR(r.utlSf, 60.0 / 76.0, 1e-12);
  forces.QSf = 160.0, forces.MSf = 200.0;
  r = Run(*Wall(), 0);
  EXPECT_EQ(r.utlSf, kUtilisationNotComputable);
}

}  // namespace
