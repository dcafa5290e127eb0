// "DIN" resistances by section family: the plastic shape factor counts at
// most 1.25 (DIN 18800-1 El. 755), and a member whose plates lie beyond
// the elastic-elastic grenz(b/t) (DIN 18800-1 Tables 12 to 14) is left to
// the plate buckling check of DIN 18800-3.  One table that the tests of
// both builds run through both handle families, so that the two builds
// answer alike.
//
// Hand values: fy 240 N/mm², gamma_M 1.1, fyd = 218.18 N/mm²; Wel of the
// gross outline (rectangles; I / e, or for a moment about a non-principal
// axis the extreme fibre of sigma = My (Iz z - Iyz y) / det + Mz (Iyz z -
// Iy y) / det); where alpha_pl = Wpl / Wel > 1.25 the resistance is
// 1.25 Wel fyd.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#if defined(FRT_NARROW_BUILD)
#include "Ferrant.h"
#else
#include "FerrantG.h"
#endif
#include "JqxReg.h"
#include "both_builds_members.h"

namespace din_cases {

using both_builds::Members;
using both_builds::Source;

// A welded box of wall lines: flanges 30 x 1.5, webs 30 x 1.0 at y = +-8 cm.
inline void BuildBox(int profile) {
  auto line = [profile](double yA, double zA, double yE, double zE, double t) {
    JqxWallLine l{};
    l.yA = yA, l.zA = zA, l.yE = yE, l.zE = zE, l.ta = l.te = t;
    JQX_PRO_AddWLine(profile, l);
  };
  line(-15.0, -15.75, 15.0, -15.75, 1.5);
  line(-15.0, 15.75, 15.0, 15.75, 1.5);
  line(-8.0, -15.75, -8.0, 15.75, 1.0);
  line(8.0, -15.75, 8.0, 15.75, 1.0);
}

inline constexpr Source kHeb300{"HEB", "HEB 300"};
inline constexpr Source kWeldedI{nullptr, nullptr, 0, {30.0, 1.0, 20.0, 1.6, 20.0, 1.6, 0.0}};
inline constexpr Source kBoxLines{nullptr, nullptr, -1, {}, BuildBox};
inline constexpr Source kRhs200x100x10{nullptr, nullptr, 9, {20.0, 1.0, 10.0, 1.0, 0.0, 1.0, 0.0}};
inline constexpr Source kRhs120x60x10{nullptr, nullptr, 9, {12.0, 1.0, 6.0, 1.0, 0.0, 1.0, 0.0}};
inline constexpr Source kShs100x12{nullptr, nullptr, 9, {10.0, 1.2, 10.0, 1.2, 0.0, 1.2, 0.0}};
inline constexpr Source kChs200x8{nullptr, nullptr, 8, {20.0, 0.8}};
inline constexpr Source kTee{nullptr, nullptr, 3, {10.0, 1.2, 20.0, 1.6}};
inline constexpr Source kAngle80x12{nullptr, nullptr, 5, {8.0, 1.2, 8.0, 1.2}};
inline constexpr Source kSolid200x100{nullptr, nullptr, 6, {20.0, 10.0}};
// Class 4 under "DIN": web 1200 x 8, flanges 300 x 20; RHS 400 x 200 x 4.
inline constexpr Source kGirder{nullptr, nullptr, 0, {120.0, 0.8, 30.0, 2.0, 30.0, 2.0, 0.0}};
inline constexpr Source kRhs400x200x4{nullptr, nullptr, 9, {40.0, 0.4, 20.0, 0.4, 0.0, 0.4, 0.0}};

inline std::string LastError() {
  char text[FRT_LAST_ERROR_SIZE] = {};
  FRT_hGetLastError(text);
  return text;
}

inline FRT_InternalForces Forces(double N, double My, double Mz) {
  FRT_InternalForces f{};
  f.N = N, f.My = My, f.Mz = Mz;
  return f;
}

// The cross-section check at fy 240.
inline double Plastic(int member, bool iFamily, const FRT_InternalForces& given) {
  FRT_InternalForces f = given;
  double u = -2.0;
  const int result = (iFamily ? FRT_iCalcPlastic : FRT_hCalcPlastic)(member, 240.0, &f, &u);
  EXPECT_EQ(result, 1) << LastError();
  return u;
}

inline int Buckling(int member, bool iFamily, FRT_InternalForces f, double sk, FRT_ResBuckling* r) {
  return (iFamily ? FRT_iCalcBuckling : FRT_hCalcBuckling)(member, 240.0, &f, sk, sk, 1.0, 1.0, r);
}

inline int LTBuckling(int member, bool iFamily, FRT_InternalForces f, double sk, FRT_ResLTBuckling* r) {
  return (iFamily ? FRT_iCalcLTBuckling : FRT_hCalcLTBuckling)(
      member, 240.0, &f, sk, sk, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 2.0, 0.0, r);
}

// The cross-section check: `expected` exactly (within tol, relative) where
// `atLeast` is false; with several forces never below the check of each
// moment alone, nor below `expected`.
struct PlasticCase {
  const char* what;
  Source src;
  const char* norm;
  double N, My, Mz;
  double expected;
  double tol;
  bool atLeast = false;
};

inline constexpr PlasticCase kPlasticCases[] = {
    // Rolled I about z: 50 / (1.25 Wel,z fyd), Wel,z = 8563 / 15 = 570.9 cm³
    // (it was Mz / (Wpl,z fyd) = 0.2634).
    {"HEB 300 Mz", kHeb300, "DIN", 0.0, 0.0, 50.0, 0.3212, 5e-4},
    // With N and with My: never below Mz alone; My alone (alpha_pl,y 1.11)
    // at least My / (Wpl,y fyd) with the table's Wpl,y = 1869 cm³.
    {"HEB 300 N Mz", kHeb300, "DIN", -800.0, 0.0, 50.0, 0.3212, 0.0, true},
    {"HEB 300 My Mz", kHeb300, "DIN", 0.0, 150.0, 50.0, 0.3679, 0.0, true},
    {"HEB 300 N My Mz", kHeb300, "DIN", -500.0, 150.0, 50.0, 0.3679, 0.0, true},
    // "EC" keeps Mpl,z: 50 / (Wpl,z fyd) with the table's Wpl,z = 870 cm³.
    {"HEB 300 Mz EC", kHeb300, "EC", 0.0, 0.0, 50.0, 0.2634, 5e-3},
    // Welded I about z: Wel,z = 2 (1.6 · 20³ / 12) / 10 + 30 · 1.0³ / 12 / 10
    // = 213.58 cm³ (alpha_pl,z 1.53).
    {"welded I Mz", kWeldedI, "DIN", 0.0, 0.0, 20.0, 0.3433, 5e-3},
    {"welded I N Mz", kWeldedI, "DIN", -400.0, 0.0, 20.0, 0.3433, 0.0, true},
    // Box of lines about z: Wel,z = 10595 / 15 = 706.3 cm³ (alpha_pl,z 1.64).
    {"box Mz", kBoxLines, "DIN", 0.0, 0.0, 60.0, 0.3115, 5e-3},
    // RHS 200 x 100 x 10, sharp corners: Wel,y = 2778.7 / 10 = 277.9 cm³,
    // alpha_pl,y 1.267; RHS 120 x 60 x 10: 88.44 cm³, 1.312; SHS 100 x 12:
    // 111.06 cm³, 1.263.
    {"RHS 200x100x10 My", kRhs200x100x10, "DIN", 0.0, 40.0, 0.0, 0.5278, 5e-3},
    {"RHS 120x60x10 My", kRhs120x60x10, "DIN", 0.0, 12.0, 0.0, 0.4975, 5e-3},
    {"RHS 120x60x10 N My Mz", kRhs120x60x10, "DIN", -200.0, 12.0, 3.0, 0.4975, 0.0, true},
    {"SHS 100x12 My", kShs100x12, "DIN", 0.0, 15.0, 0.0, 0.4953, 5e-3},
    // CHS 200 x 8: Wel = pi (D^4 - d^4) / (32 D) = 222.74 cm³, alpha_pl 1.325
    // (48 plates on the mean circle: within 1 %).
    {"CHS 200x8 My", kChs200x8, "DIN", 0.0, 10.0, 0.0, 0.1646, 0.01},
    // T, stem 100 x 12 under a flange 200 x 16, about y: Wel,y = 400.4 /
    // 9.218 = 43.44 cm³ (the stem's tip), alpha_pl,y 1.86.
    {"T My", kTee, "DIN", 0.0, 5.0, 0.0, 0.4221, 5e-3},
    {"T N My", kTee, "DIN", -100.0, 5.0, 0.0, 0.4221, 0.0, true},
    // Angle 80 x 80 x 12, My about the horizontal leg (a non-principal
    // axis): Iy = Iz = 103.17, Iyz = -59.99 cm⁴, the extreme fibre by
    // unsymmetric bending gives Wel = 14.10 cm³.
    {"angle My", kAngle80x12, "DIN", 0.0, 1.5, 0.0, 0.3900, 0.01},
    {"angle N My", kAngle80x12, "DIN", -50.0, 1.5, 0.0, 0.3900, 0.0, true},
    // Both moments: their resultant about its own axis, Wel = 17.23 cm³ by
    // the same stresses: 1.581 / (1.25 Wel fyd) = 0.3364.
    {"angle My Mz", kAngle80x12, "DIN", 0.0, 1.5, 0.5, 0.3364, 0.01},
    {"angle N My Mz", kAngle80x12, "DIN", -50.0, 1.5, 0.5, 0.3364, 0.0, true},
    // Solid rectangle 200 x 100: alpha_pl 1.5; 1.25 b h² / 6 fyd.
    {"solid My", kSolid200x100, "DIN", 0.0, 20.0, 0.0, 0.1100, 1e-4},
    {"solid Mz", kSolid200x100, "DIN", 0.0, 0.0, 10.0, 0.1100, 1e-4},
    {"solid N My", kSolid200x100, "DIN", -300.0, 20.0, 0.0, 0.1100, 0.0, true},
    {"solid My EC", kSolid200x100, "EC", 0.0, 20.0, 0.0, 0.09167, 1e-4},
};

inline void RunPlasticCases() {
  for (const PlasticCase& c : kPlasticCases) {
    Members members(c.src, c.norm, 1.1);
    for (const auto& [member, iFamily] : members.All()) {
      SCOPED_TRACE(std::string(c.what) + (iFamily ? " (i)" : " (h)"));
      ASSERT_GT(member, 0) << LastError();
      const double u = Plastic(member, iFamily, Forces(c.N, c.My, c.Mz));
      if (!c.atLeast) {
        EXPECT_NEAR(u, c.expected, c.tol * c.expected);
        continue;
      }
      EXPECT_GE(u, c.expected * (1.0 - 5e-4));  // the hand value is rounded
      // Never below the moments alone (with the cap): each of them, or
      // where the principal axes are turned (unsymmetric bending) their
      // resultant.
      double tqs[23] = {};
      (iFamily ? FRT_iGetTqsValues : FRT_hGetTqsValues)(member, tqs);
      std::vector<FRT_InternalForces> alone{Forces(0.0, c.My, c.Mz)};
      if (std::fabs(tqs[4]) < 0.01) {
        alone = {Forces(0.0, c.My, 0.0), Forces(0.0, 0.0, c.Mz)};
      }
      for (const FRT_InternalForces& m : alone) {
        EXPECT_GE(u, Plastic(member, iFamily, m) * (1.0 - 1e-9));
      }
    }
  }
}

// DIN 18800-2 El. 314 with the capped Mz,R,d: HEB 300, N -500 kN, Mz 50
// kNm, sk 3 m, beta_m 1.  lambda_K = 300 / 7.58 = 39.57, lambda_a = 92.93,
// lambdaBar 0.4258, curve c: kappa 0.8835; Npl,d = 149.1 · 24 / 1.1 = 3253
// kN, n = 0.1740, delta n = n (1 - n) kappa² lambdaBar² = 0.0203; Mz,R,d =
// 155.69 kNm: 0.3212 + 0.1740 + 0.0203 = 0.5155 (it was 0.4599 with Mpl,z).
inline void RunMemberDesignValue() {
  Members members(kHeb300, "DIN", 1.1);
  for (const auto& [member, iFamily] : members.All()) {
    SCOPED_TRACE(iFamily ? "i" : "h");
    FRT_ResBuckling r{};
    ASSERT_EQ(Buckling(member, iFamily, Forces(-500.0, 0.0, 50.0), 3.0, &r), 1) << LastError();
    EXPECT_NEAR(r.kappa_z, 0.8835, 5e-4);
    EXPECT_NEAR(r.utl, 0.5155, 1e-3);
  }
}

// Class 4 under "DIN": the member checks are refused with the reason,
// FRT_hCalcPlateBuckling checks the plates.
// Before: the girder 0.3415 (N) and 0.9713 (N, My), the RHS 0.2955, all
// passing.  A hollow section under N alone has no lateral-torsional
// buckling to check.  `bending`: a moment alone (kNm) that takes the web
// beyond grenz(b/t) (My 2000: sigma1 = 243 N/mm² with gamma_M, 133
// sqrt(240 / 243) = 132 < 146), or 0.
struct Class4Case {
  const char* what;
  Source src;
  double fy, N, My;
  bool lateral;
  double bending;
};

inline constexpr Class4Case kClass4Cases[] = {
    {"girder N", kGirder, 360.0, -1500.0, 0.0, true, 0.0},
    {"girder N My", kGirder, 360.0, -1000.0, 1500.0, true, 2000.0},
    {"RHS 400x200x4 N", kRhs400x200x4, 240.0, -300.0, 0.0, false, 0.0},
};

inline void RunClass4Cases() {
  const std::string reason =
      ": plates beyond grenz(b/t) of DIN 18800-1 Tables 12 to 14, check them by "
      "FRT_hCalcPlateBuckling (DIN 18800-3)";
  for (const Class4Case& c : kClass4Cases) {
    Members members(c.src, "DIN", 1.1);
    for (const auto& [member, iFamily] : members.All()) {
      SCOPED_TRACE(std::string(c.what) + (iFamily ? " (i)" : " (h)"));
      ASSERT_GT(member, 0) << LastError();
      const FRT_InternalForces f = Forces(c.N, c.My, 0.0);
      FRT_ResBuckling b{};
      EXPECT_EQ(Buckling(member, iFamily, f, 2.0, &b), 0);
      EXPECT_EQ(LastError(), "Illegal Profil in function:  C1Ferrant::Calc_B" + reason);
      EXPECT_EQ(b.utl, 0.0);
      if (c.lateral) {
        FRT_ResLTBuckling lt{};
        EXPECT_EQ(LTBuckling(member, iFamily, f, 2.0, &lt), 0);
        EXPECT_EQ(LastError(), "Illegal Profil in function:  C1Ferrant::Calc_LT" + reason);
        EXPECT_EQ(lt.utl, 0.0);
      }
      // The plate check still runs on them.
      FRT_InternalForces g = f;
      auto elastic = std::make_unique<FRT_ResElastic>();
      ASSERT_EQ((iFamily ? FRT_iCalcElastic : FRT_hCalcElastic)(member, c.fy, &g, false, elastic.get()), 1);
      EXPECT_EQ(elastic->crossClass, 4);
      auto plates = std::make_unique<FRT_ResPlateBuckling>();
      ASSERT_EQ((iFamily ? FRT_iCalcPlateBuckling : FRT_hCalcPlateBuckling)(member, c.fy, &g, 2.0, 2.0,
                                                                            100.0, 0.0, 0.0, plates.get()),
                1)
          << LastError();
      EXPECT_GT(*std::max_element(std::begin(plates->utl), std::end(plates->utl)), 0.0);
      // Nothing buckles flexurally without compression (N above -0.001
      // kN): 1 with the record cleared, though bending leaves the web
      // beyond grenz(b/t), which the lateral-torsional check of the same
      // forces refuses.
      if (c.bending != 0.0) {
        const FRT_InternalForces bending = Forces(-0.0005, c.bending, 0.0);
        EXPECT_EQ(Buckling(member, iFamily, bending, 2.0, &b), 1) << LastError();
        EXPECT_EQ(b.utl, 0.0);
        FRT_ResLTBuckling lt{};
        EXPECT_EQ(LTBuckling(member, iFamily, bending, 2.0, &lt), 0);
        EXPECT_EQ(LastError(), "Illegal Profil in function:  C1Ferrant::Calc_LT" + reason);
      }
    }
  }
}

}  // namespace din_cases
