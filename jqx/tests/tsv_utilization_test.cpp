#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "tsv_general.h"
#include "tsv_i_section.h"
#include "tsv_section.h"
#include "tsv_test_sections.h"

namespace jqx {
namespace {

constexpr double kF = 23.5;  // kN/cm², S235
const double kTauR = kF / std::sqrt(3.0);

enum Component { kN, kMy, kMz, kMw, kVy, kVz, kMx, kMxs };

TsvForces One(Component c, double value) {
  TsvForces f{};
  f[c] = value;
  return f;
}

// Utilisation of a single force at the given resistance (kN, kNm, kNm²).
double AtResistance(const TsvSection& s, Component c, double resistance) {
  return TsvUtilization(s, kF, One(c, resistance));
}

// ---------------------------------------------------------------- I-sections

TEST(TsvISection, RolledIpe300ReachesItsTabulatedPlasticValues) {
  const TsvSection ipe = test::Ipe300();
  ASSERT_TRUE(TsvIGeometry::Detect(ipe));
  // Section tables for IPE 300: A 53.81 cm², Wpl,y 628.4 cm³, Wpl,z 125.2 cm³.
  EXPECT_NEAR(ipe.A, 53.81, 0.01);
  EXPECT_NEAR(AtResistance(ipe, kN, ipe.A * kF), 1.0, 1e-9);
  EXPECT_NEAR(AtResistance(ipe, kMy, 628.4 * kF / 100), 1.0, 1e-3);
  EXPECT_NEAR(AtResistance(ipe, kMz, 125.2 * kF / 100), 1.0, 1e-3);
  // Without fillets Wpl,y = b·tf·(h - tf) + tw·(h - 2tf)²/4 = 602.1 cm³.
  EXPECT_NEAR(AtResistance(test::Ipe300(false), kMy, 602.1 * kF / 100), 1.0, 1e-3);
}

TEST(TsvISection, ShearAndTorsionAloneUseTheirPlates) {
  const TsvSection ipe = test::Ipe300();
  const double hw = 30 - 2 * 1.07, hf = 30 - 1.07;
  // Vz: the web (the method's shear area hw·tw); Vy and Mxs: the flanges.
  EXPECT_NEAR(AtResistance(ipe, kVz, hw * 0.71 * kTauR), 1.0, 1e-9);
  EXPECT_NEAR(AtResistance(ipe, kVy, 2 * 15 * 1.07 * kTauR), 1.0, 1e-9);
  EXPECT_NEAR(AtResistance(ipe, kMxs, 15 * 1.07 * kTauR * hf / 100), 1.0, 1e-9);
  // Mx: plastic plate torsion Σ l·t²/2 · τR.
  const double mx = (hw * 0.71 * 0.71 + 2 * 15 * 1.07 * 1.07) / 2 * kTauR / 100;
  EXPECT_NEAR(AtResistance(ipe, kMx, mx), 1.0, 1e-9);
  // Mw: one flange's plastic moment (with its fillets) times hf.
  const double e = 0.355 + test::FilletOffset(1.5);
  const double flange = 15 * 15 * 1.07 / 4 + 2 * test::FilletArea(1.5) * e;
  EXPECT_NEAR(AtResistance(ipe, kMw, flange * kF * hf / 1e4), 1.0, 1e-6);
}

TEST(TsvISection, WeldedIMatchesHandValues) {
  // Flanges 20 × 1, web 40 × 0.8 between the flange centre lines:
  // A = 72 cm², Npl = 1692 kN; Wpl,y = 2·20·20 + 0.8·40²/4 = 1120 cm³.
  const TsvSection s = test::WeldedI(20, 1, 40, 0.8, 20, 1);
  EXPECT_NEAR(AtResistance(s, kN, 1692), 1.0, 1e-9);
  EXPECT_NEAR(AtResistance(s, kMy, 263.2), 1.0, 1e-9);
}

TEST(TsvISection, MonoSymmetricPlasticMomentAtTheEqualAreaAxis) {
  // Top flange 30 × 2 (60 cm²), bottom 20 × 1 (20), web 40 × 1.5 (60),
  // centre lines: half the area, 70 cm², lies above the axis, so the axis is
  // 10/1.5 = 6.667 cm below the top flange and
  // Mpl/f = 60·6.667 + 1.5·6.667²/2 + 1.5·33.333²/2 + 20·33.333 = 1933.33.
  const TsvSection s = test::WeldedI(30, 2, 40, 1.5, 20, 1);
  const double z0 = 10 / 1.5;
  const double wpl = 60 * z0 + 1.5 * z0 * z0 / 2 + 1.5 * (40 - z0) * (40 - z0) / 2 + 20 * (40 - z0);
  for (double sign : {1.0, -1.0}) {
    EXPECT_NEAR(AtResistance(s, kMy, sign * wpl * kF / 100), 1.0, 1e-9);
  }
  EXPECT_NEAR(AtResistance(s, kN, -s.A * kF), 1.0, 1e-9);
  // Mz with Mw = 0: the flanges share Mz in proportion to their Iz, so the
  // stiffer top flange limits: Mo = Mz·Io/(Io + Iu), Mpl,o = 30²·2/4 · f;
  // the web adds its plastic moment across its thickness, 40·1.5²/4 · f.
  const double io = 2 * 27000.0, iu = 8000.0;
  const double mzFlanges = 450 * kF * (io + iu) / io;
  const double mzWeb = 40 * 1.5 * 1.5 / 4 * kF;
  EXPECT_NEAR(AtResistance(s, kMz, (mzFlanges + mzWeb) / 100), 1.0, 1e-9);
}

// Biaxial bending of a doubly symmetric I without fillets, by hand: Mz
// splits equally onto the flanges, each carrying its share in its outer
// parts, so a core of width c = b·sqrt(1 - Mz/(2·f·tf·b²/4)) is left for
// the flange force; the web is left whole to My:
// Mpl,y(Mz) = f·(c·tf·hf + tw·hw²/4).  (Putting part of Mz on the web across
// its thickness would cost it as much of its My.)
TEST(TsvISection, BiaxialBendingLeavesTheWebToMy) {
  const TsvSection ipe = test::Ipe300(false);
  const double b = 15, tf = 1.07, hf = 30 - tf, hw = 30 - 2 * tf, tw = 0.71;
  for (double share : {0.2, 0.5, 0.8}) {
    const double mzFlanges = share * 2 * tf * b * b / 4 * kF;  // kNcm
    const double c = b * std::sqrt(1 - share);
    TsvForces f{};
    f[kMz] = mzFlanges / 100;
    f[kMy] = (c * tf * hf + tw * hw * hw / 4) * kF / 100;
    EXPECT_NEAR(TsvUtilization(ipe, kF, f), 1.0, 1e-6) << share;
  }
}

// EN 1993-1-1 6.2.9.1 (6.36): MN,y,Rd = Mpl,y·(1 - n)/(1 - 0.5a), a =
// (A - 2·b·tf)/A.  The code's straight line is an approximation of the
// plastic neutral axis result: for IPE 300 it lies up to about 2 % outside
// it at moderate n (at n = 0.3 the axis is in the web and the exact value is
// Mpl - tw·z0²·f, 2.6 % below the code's).  Our result is the exact one, so
// the utilisation of the code's pair lies between 1.0 and 1.03: the code is
// on the unsafe side there, not we.
TEST(TsvISection, NormalForceWithBendingAgreesWithTheCodeFormula) {
  const TsvSection ipe = test::Ipe300();
  const double npl = ipe.A * kF, mpl = 628.4 * kF / 100;
  const double a = std::min((ipe.A - 2 * 15 * 1.07) / ipe.A, 0.5);
  for (double n : {0.3, 0.5, 0.7, 0.9}) {
    const double mn = std::min(mpl, mpl * (1 - n) / (1 - 0.5 * a));
    TsvForces f{};
    f[kN] = -n * npl;
    f[kMy] = mn;
    const double u = TsvUtilization(ipe, kF, f);
    EXPECT_GE(u, 1.0) << "n = " << n;
    EXPECT_LE(u, 1.03) << "n = " << n;
  }
}

TEST(TsvISection, CombinedForcesScaleLinearly) {
  const TsvSection s = test::WeldedI(30, 2, 40, 1, 20, 1);
  const TsvForces f{-400, 120, 15, 0.8, 30, 150, 0.4, 2};
  const double u = TsvUtilization(s, kF, f);
  ASSERT_GT(u, 0);
  for (double k : {0.5, 2.0, 3.7}) {
    TsvForces g = f;
    for (double& x : g) x *= k;
    EXPECT_NEAR(TsvUtilization(s, kF, g), k * u, 1e-7 * k * u);
  }
}

// The strip model is exact for N, My and Mz; on an I it must agree with the
// partial internal forces method.  Under shear it gives the fillets the
// web's reduction (the method gives them the flange's), so it may lie up to
// about 1.5 % higher there.
TEST(TsvISection, StripModelAgreesOnNormalForceAndBending) {
  const TsvSection ipe = test::Ipe300();
  const auto geometry = TsvIGeometry::Detect(ipe);
  ASSERT_TRUE(geometry);
  const TsvForces cases[] = {{-600, 80, 0, 0, 0, 0, 0, 0},
                             {300, -100, 0, 0, 0, 0, 0, 0},
                             {0, 100, 0, 0, 0, 120, 0, 0},
                             {-400, 50, 0, 0, 0, 200, 0, 0},
                             {0, 0, 20, 0, 0, 0, 0, 0}};
  for (const TsvForces& f : cases) {
    const TsvLoad load = TsvLoad::From(f);
    const double tsv = TsvIUtilization(*geometry, ipe, kF, load);
    const double strips = TsvGeneralUtilization(ipe, kF, load);
    EXPECT_NEAR(strips, tsv, 0.015 * tsv) << f[0] << " " << f[1] << " " << f[2];
  }
}

// ---------------------------------------------------------------- other shapes

TEST(TsvGeneral, HollowSectionsMatchTheirClosedForms) {
  // CHS 219.1 × 8: Wpl = (D³ - d³)/6.
  const double d = 21.91, t = 0.8, di = d - 2 * t;
  const TsvSection chs = test::Chs(d, t, 72);
  EXPECT_NEAR(AtResistance(chs, kN, chs.A * kF), 1.0, 1e-6);
  const double wpl = (d * d * d - di * di * di) / 6;
  EXPECT_NEAR(AtResistance(chs, kMy, wpl * kF / 100), 1.0, 4e-3);
  EXPECT_NEAR(AtResistance(chs, kMz, wpl * kF / 100), 1.0, 4e-3);
  // Shear: every wall at τR along itself, Vpl = 2A/π·τR (EN 1993-1-1
  // 6.2.6(3) g: Av = 2A/π), in any direction.
  EXPECT_NEAR(AtResistance(chs, kVz, 2 * chs.A / std::numbers::pi * kTauR), 1.0, 1e-3);
  EXPECT_NEAR(AtResistance(chs, kVy, -2 * chs.A / std::numbers::pi * kTauR), 1.0, 1e-3);
  TsvForces oblique{};
  oblique[kVy] = oblique[kVz] = std::sqrt(0.5) * 2 * chs.A / std::numbers::pi * kTauR;
  EXPECT_NEAR(TsvUtilization(chs, kF, oblique), 1.0, 1e-3);
  // With bending the even spread of the shear is one admissible state among
  // others: the utilisation never exceeds the sum of the single ones and
  // scales with the forces.
  TsvForces both{};
  both[kVz] = 0.5 * 2 * chs.A / std::numbers::pi * kTauR;
  both[kMy] = 0.5 * wpl * kF / 100;
  const double uBoth = TsvUtilization(chs, kF, both);
  EXPECT_GT(uBoth, 0.5);
  EXPECT_LT(uBoth, 1.0);
  TsvForces tripled = both;
  for (double& x : tripled) x *= 3;
  EXPECT_NEAR(TsvUtilization(chs, kF, tripled), 3 * uBoth, 1e-6 * uBoth);

  // RHS 300 × 200 × 10 with sharp corners: Wpl,y = b·tf·(h - tf) + tw·hw²/2,
  // Wpl,z = (b - tw)·h·tw + tf·bw²/2 (bw = b - 2tw, as in the closed form
  // the steel member uses), Vpl,z = 2·hw·tw·τR.
  const double h = 30, b = 20, tw = 1, tf = 1, hw = h - 2 * tf;
  const TsvSection rhs = test::Rhs(h, b, tw, tf);
  EXPECT_NEAR(AtResistance(rhs, kN, rhs.A * kF), 1.0, 1e-6);
  EXPECT_NEAR(AtResistance(rhs, kMy, (b * tf * (h - tf) + tw * hw * hw / 2) * kF / 100), 1.0, 2e-3);
  // About z the webs sit at full width; the flanges between them count
  // once: Wpl,z = 2·hw·tw·(b - tw)/2 + 2·tf·b²/4.
  EXPECT_NEAR(AtResistance(rhs, kMz, (hw * tw * (b - tw) + tf * b * b / 2) * kF / 100), 1.0, 2e-3);
  EXPECT_NEAR(AtResistance(rhs, kVz, 2 * hw * tw * kTauR), 1.0, 1e-6);
  // Torsion of a closed cell is carried, by a shear flow below Bredt's.
  const double bredt = 2 * (h - tf) * (b - tw) * tf * kTauR / 100;
  const double u = AtResistance(rhs, kMx, bredt);
  EXPECT_GE(u, 1.0);
  EXPECT_LT(u, 1.5);
}

TEST(TsvGeneral, OpenShapesReachTheirPlasticValues) {
  // Channel 30 × 10, tw 1, tf 1.5 (centre lines): about y the symmetric
  // axis, Wpl,y = 2·b·tf·h/2 + tw·h²/4; Vz taken mainly by the web.
  const TsvSection ch = test::Channel(30, 10, 1, 1.5);
  EXPECT_NEAR(AtResistance(ch, kN, ch.A * kF), 1.0, 1e-6);
  EXPECT_NEAR(AtResistance(ch, kMy, (10 * 1.5 * 30 + 30 * 30 / 4.0) * kF / 100), 1.0, 3e-3);
  // About z (no symmetry), with the web -0.5 < y < 0.5 and the flanges
  // 0 < y < 10 on centre lines: the axis at y0 = 15/33 halves the area, so
  // Wpl,z = 30·(0.5 + y0)²/2 + 30·(0.5 - y0)²/2 + 3·y0²/2 + 3·(10 - y0)²/2
  // = 150.68.  The strips can only lie below the exact value (each strip at
  // its middle), and by little.
  const double y0 = 15.0 / 33;
  const double wz = 15 * ((0.5 + y0) * (0.5 + y0) + (0.5 - y0) * (0.5 - y0)) +
                    1.5 * (y0 * y0 + (10 - y0) * (10 - y0));
  const double uz = AtResistance(ch, kMz, wz * kF / 100);
  EXPECT_GE(uz, 1.0);
  EXPECT_LT(uz, 1.005);

  // Angle 10 × 1 (centre lines): Npl = A·f; a pure bimoment cannot be
  // carried (all walls through the shear centre).
  const TsvSection l = test::Angle(10, 1);
  EXPECT_NEAR(AtResistance(l, kN, l.A * kF), 1.0, 1e-6);
  EXPECT_LT(AtResistance(l, kMw, 0.1), 0);

  // T: flange 20 × 2 (-1 < z < 1), web 20 × 1 (0 < z < 20), centre lines.
  // Half the area above the axis: 20·(z0 + 1) + z0 = 30, z0 = 10/21, and
  // Wpl,y = 10·((1 + z0)² + (1 - z0)²) + z0²/2 + (20 - z0)²/2 = 215.2, the
  // same for sagging and hogging.
  const TsvSection tee = test::Tee(20, 2, 20, 1);
  const double z0 = 10.0 / 21;
  const double wy = 10 * ((1 + z0) * (1 + z0) + (1 - z0) * (1 - z0)) + z0 * z0 / 2 +
                    (20 - z0) * (20 - z0) / 2;
  for (double sign : {1.0, -1.0}) {
    const double u = AtResistance(tee, kMy, sign * wy * kF / 100);
    EXPECT_GE(u, 1.0);
    EXPECT_LT(u, 1.005);
  }
}

TEST(TsvGeneral, ShearReducesTheBendingResistance) {
  const TsvSection ch = test::Channel(30, 10, 1, 1.5);
  const double mpl = (10 * 1.5 * 30 + 30 * 30 / 4.0) * kF / 100;
  TsvForces f{};
  f[kMy] = 0.8 * mpl;
  const double alone = TsvUtilization(ch, kF, f);
  f[kVz] = 200;
  const double with = TsvUtilization(ch, kF, f);
  EXPECT_GT(with, alone);
  for (double k : {0.3, 2.5}) {
    TsvForces g = f;
    for (double& x : g) x *= k;
    EXPECT_NEAR(TsvUtilization(ch, kF, g), k * with, 1e-6 * k * with);
  }
}

// The section turned by `deg` about its centroid, as a section of lines,
// and forces turned with it: (y, z) and (Vy, Vz) like coordinates, and
// (My, Mz) so that My = Σσ·z and Mz = -Σσ·y hold in the turned axes.
TsvSection Turned(TsvSection s, double deg) {
  const double c = std::cos(deg * std::numbers::pi / 180), sn = std::sin(deg * std::numbers::pi / 180);
  auto turn = [&](double& y, double& z) {
    const double dy = y - s.yS, dz = z - s.zS;
    y = s.yS + c * dy - sn * dz, z = s.zS + sn * dy + c * dz;
  };
  for (TsvPlate& p : s.plates) turn(p.ya, p.za), turn(p.ye, p.ze);
  for (TsvLump& l : s.lumps) turn(l.y, l.z);
  turn(s.yM, s.zM);
  s.shape = TsvShape::kLines;
  return s;
}
TsvForces Turned(TsvForces f, double deg) {
  const double c = std::cos(deg * std::numbers::pi / 180), sn = std::sin(deg * std::numbers::pi / 180);
  const TsvForces g = f;
  f[kMy] = c * g[kMy] - sn * g[kMz], f[kMz] = sn * g[kMy] + c * g[kMz];
  f[kVy] = c * g[kVy] - sn * g[kVz], f[kVz] = sn * g[kVy] + c * g[kVz];
  return f;
}

// The strips turn with the section, so the plastic utilisation must not
// change: a neutral-axis search that stops short of the least axis (it
// starts from the same place in every frame) would show here.  Sizes with
// strip counts away from whole numbers, which the rounding of the turned
// lengths could tip over.
TEST(TsvGeneral, TurningSectionAndForcesTogetherChangesNothing) {
  const TsvSection sections[] = {test::Channel(30, 10.3, 1, 1.5), test::Tee(20, 2, 21, 1),
                                 test::Ipe300()};
  const TsvForces loads[] = {{0, 0, 20, 0, 0, 0, 0, 0},
                             {-300, 60, 8, 0, 0, 0, 0, 0},
                             {200, -20, 15, 0, 40, 60, 0.3, 0},
                             {190, 0, -17, -0.7, 57, 125, 0.3, -1.1}};
  for (const TsvSection& section : sections) {
    const TsvSection reference = Turned(section, 30);  // an I out of its axes too
    for (const TsvForces& f : loads) {
      // (-1 for a bimoment on the T, which has no warping resistance)
      const double u = TsvUtilization(reference, kF, Turned(f, 30));
      for (double deg : {75.0, 160.0, 290.0}) {
        EXPECT_NEAR(TsvUtilization(Turned(section, deg), kF, Turned(f, deg)), u, 1e-7 * std::abs(u)) << deg;
      }
    }
  }
}

// ---------------------------------------------------------------- bad input

TEST(TsvUtilization, BadInputGivesANegativeValueNeverNaN) {
  const TsvSection ipe = test::Ipe300();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(TsvUtilization(ipe, kF, TsvForces{}), 0.0);
  for (double fyd : {0.0, -23.5, nan, inf}) {
    EXPECT_LT(TsvUtilization(ipe, fyd, One(kN, 100)), 0) << fyd;
  }
  for (int c = 0; c < 8; ++c) {
    for (double bad : {nan, inf, -inf}) {
      TsvForces f = One(kMy, 10);
      f[c] = bad;
      EXPECT_LT(TsvUtilization(ipe, kF, f), 0) << c;
    }
  }
  EXPECT_LT(TsvUtilization(TsvSection{}, kF, One(kN, 100)), 0);
  TsvSection broken = test::Channel(30, 10, 1, 1.5);
  broken.plates[1].ze = nan;
  EXPECT_LT(TsvUtilization(broken, kF, One(kN, 100)), 0);
  // A plate far thicker than long (found by fuzzing: its layer count
  // overflowed an int).
  const TsvSection lump = test::SectionBuilder().Plate(0, 0, 1, 0, 1e36).Plate(0, 0, 0, 1, 1).Finish(0, 0);
  EXPECT_FALSE(std::isnan(TsvUtilization(lump, kF, One(kN, 100))));
  TsvSection solid = test::Ipe300();
  solid.shape = TsvShape::kSolidRect;
  EXPECT_LT(TsvUtilization(solid, kF, One(kN, 100)), 0);
}

}  // namespace
}  // namespace jqx
