// The member interaction of EN 1993-1-1 6.3.3 by hand: which table of
// Annex B each check takes and what it gives.  One table that the tests of
// both builds run through both handle families.
//
// 6.3.3(1), (4): a member not susceptible to torsional deformations takes
// Table B.1, one susceptible to them Table B.2.  The flexural buckling check
// (chi_LT = 1) stands for the first, for every section; the lateral-
// torsional buckling check for the second: Table B.2's k_zy for I-sections
// and rectangular hollow sections alike, k_yy, k_yz, k_zz of their rows.
//
// Hand values (E 210000 N/mm², G 81000 N/mm²):
// - RHS 80x40x5 by EN 10210-2 (corners 1.5 t / t): A 10.732 cm², Iy 80.281,
//   Iz 25.701 cm⁴, Wpl,y 26.127, Wpl,z 15.663 cm³, It 65.054 cm⁴; class 1
//   in S355; buckling curve b, the library's for "EC" hollow sections below
//   460 N/mm².  S355, gamma_M1 1.1: N_Rd 346.34 kN, My,Rd 8.432 kNm, Mz,Rd
//   5.055 kNm.
//   - sky 3 m, skz 6 m, C_my = C_mz = C_mLT = 0.4, My 3.37 kNm, zeta 2.55:
//     Mcr = zeta pi / L sqrt(E Iz G It) = 71.20 kNm, lambdaBar_LT 0.3609,
//     chi_LT 0.8787 (6.3.2.2, curve d); lambdaBar_y 1.4355, chi_y 0.3671,
//     lambdaBar_z 5.0742, chi_z 0.03641.  N 0: My / (chi_LT My,Rd) =
//     0.4549.  N -0.01: n_z 0.00079, Table B.2 k_zy = max(1 - 0.1
//     lambdaBar_z n_z / (C_mLT - 0.25), 1 - 0.1 n_z / (C_mLT - 0.25)) =
//     0.99947, (6.62) 0.4554.  N -1: n_z 0.07931, k_zy 0.94713, (6.62)
//     0.5101.  The check's Mcr is 0.5 % lower (c² with 0.039 for G / (pi²
//     E), Bredt's It alone): chi_LT 0.1 % lower, hence the tolerance.
//   - sky 4 m, skz 1 m, C_m 1, N -50, My 3, Mz 1 (Table B.1, plastic):
//     lambdaBar_y 1.9140, chi_y 0.2264, n_y 0.6376; lambdaBar_z 0.8457,
//     chi_z 0.6959, n_z 0.2075; k_yy 1.5101, k_zz 1.1340 (RHS row), k_yz
//     0.6804, k_zy = 0.6 k_yy = 0.9061: (6.61) 1.3095, (6.62) 0.7542.
//     The same with skz 0 and Mz 0: chi_z 1, (6.61) 1.1749.
//   - sky = skz 4 m, N -0.005 (compression: it buckles), My 3: (6.61) =
//     n_y + k_yy My / My,Rd = 0.3559.
// - IPE 270 by EN 10365: A 45.9 cm², Iy 5790, Iz 419.9 cm⁴, Wel,y 428.9,
//   Wel,z 62.2 cm³; class 3 in S355 under N -600; curves a (y) and b (z).
//   S355, gamma_M1 1.0, sky 10 m, skz 3 m, C_m 1, N -600, My 60, Mz 1
//   (Table B.1, elastic): lambdaBar_y 1.1653, chi_y 0.5523, n_y 0.6667;
//   lambdaBar_z 1.2981, chi_z 0.4278, n_z 0.8607; k_yy = min(1 + 0.6
//   lambdaBar_y n_y, 1 + 0.6 n_y) = 1.4, k_zz = k_yz 1.5164, k_zy = 0.8
//   k_yy = 1.12: (6.61) 1.2871, (6.62) 1.3708.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "lt_hollow_cases.h"

namespace interaction_cases {

enum class Check { kFlexural, kLateralTorsional };

inline const both_builds::Source kRhs80x40x5{"RHS", "RHS 80x40x5"};
inline const both_builds::Source kIpe270{"IPE", "IPE 270"};
inline const both_builds::Source kShs400x6 = lt_cases::SourceOf(lt_cases::Section::kShs400x6);

// gamma_M0 = gamma_M1 = gammaM1 (the member checks take gamma_M1 alone).
struct Case {
  const char* clause;
  Check check;
  const both_builds::Source* section;
  double fy, gammaM1;
  double N, My, Mz;        // kN, kNm
  double sky, skz;         // m
  double cmy, cmz, cmLT;   // C_my, C_mz, C_mLT
  double ksi;              // zeta of Mcr (lateral-torsional buckling)
  double utl;              // expected utilisation; below 0: refused
  double eta62;            // expected (6.62) in utl_z; 0: not compared
  double tolerance;        // relative
};

using enum Check;

inline const Case kCases[] = {
    {"6.3.2.1 (6.54), no axial force", kLateralTorsional, &kRhs80x40x5, 355, 1.1, 0.0, 3.37, 0,
     3, 6, 0.4, 0.4, 0.4, 2.55, 0.4549, 0.0, 2e-3},
    {"(6.62), Table B.2 k_zy", kLateralTorsional, &kRhs80x40x5, 355, 1.1, -0.01, 3.37, 0, 3, 6,
     0.4, 0.4, 0.4, 2.55, 0.4554, 0.4554, 2e-3},
    {"(6.62), Table B.2 k_zy", kLateralTorsional, &kRhs80x40x5, 355, 1.1, -1.0, 3.37, 0, 3, 6,
     0.4, 0.4, 0.4, 2.55, 0.5101, 0.5101, 2e-3},
    {"Table B.2 divides by C_mLT - 0.25: below Table B.3's 0.4 refused", kLateralTorsional,
     &kRhs80x40x5, 355, 1.1, -1.0, 3.37, 0.1, 3, 6, 0.4, 0.4, 0.3, 2.55, -1.0, 0.0, 0.0},
    {"(6.61), Table B.1, RHS rows", kFlexural, &kRhs80x40x5, 355, 1.1, -50, 3, 1, 4, 1, 1, 1, 1,
     1, 1.3095, 0.7542, 5e-4},
    {"(6.61) with skz 0: nothing buckles about z", kFlexural, &kRhs80x40x5, 355, 1.1, -50, 3, 0,
     4, 0, 1, 1, 1, 1, 1.1749, 0.0, 5e-4},
    {"(6.61) from N -0.001 on", kFlexural, &kRhs80x40x5, 355, 1.1, -0.005, 3, 0, 4, 4, 1, 1, 1, 1,
     0.3559, 0.0, 5e-4},
    {"(6.62), Table B.1, elastic", kFlexural, &kIpe270, 355, 1.0, -600, 60, 1, 10, 3, 1, 1, 1, 1,
     1.3708, 1.3708, 5e-4},
    // Tension buckles nothing: the class-4 section needs no effective one.
    {"6.3.1, tension", kFlexural, &kShs400x6, 235, 1.0, 10, 50, 0, 4, 4, 1, 1, 1, 1, 0.0, 0.0, 0.0},
};

struct Outcome {
  int result = 0;
  double utl = 0.0, eta62 = 0.0;
  std::string error;
};

inline Outcome Run(const Case& c, int member, bool iFamily) {
  FRT_InternalForces f{};
  f.N = c.N, f.My = c.My, f.Mz = c.Mz;
  char text[FRT_LAST_ERROR_SIZE] = {};
  Outcome run;
  if (c.check == kFlexural) {
    FRT_ResBuckling r{};
    auto* calc = iFamily ? FRT_iCalcBuckling : FRT_hCalcBuckling;
    run.result = calc(member, c.fy, &f, c.sky, c.skz, c.cmy, c.cmz, &r);
    run.utl = r.utl, run.eta62 = r.utl_z;
  } else {
    FRT_ResLTBuckling r{};
    auto* calc = iFamily ? FRT_iCalcLTBuckling : FRT_hCalcLTBuckling;
    run.result = calc(member, c.fy, &f, c.sky, c.skz, c.cmy, c.cmz, c.cmLT, 1.0, 1.0, c.ksi, 0.0,
                      0.0, 2.5, 0.0, &r);
    run.utl = r.utl, run.eta62 = r.buckling.utl_z;
  }
  FRT_hGetLastError(text);
  run.error = text;
  return run;
}

// Runs every case on each member of its section ("EC").
inline void RunCases() {
  for (const Case& c : kCases) {
    both_builds::Members members(*c.section, "EC", c.gammaM1);
    for (const auto& [member, iFamily] : members.All()) {
      const std::string name = c.section->name ? c.section->name : "generated";
      ASSERT_GT(member, 0) << name;
      SCOPED_TRACE(name + ", EN 1993-1-1 " + c.clause + ", N " +
                   std::to_string(c.N) + (iFamily ? " i" : " h"));
      const Outcome run = Run(c, member, iFamily);
      if (c.utl < 0.0) {
        EXPECT_EQ(run.result, 0);
        // The builds name error 15 differently; the method is the same.
        const std::string method = " in function:  C1Ferrant::Calc_LT2";
        EXPECT_TRUE(run.error.ends_with(method)) << run.error;
        continue;
      }
      ASSERT_EQ(run.result, 1) << run.error;
      EXPECT_NEAR(run.utl, c.utl, c.tolerance * c.utl);
      if (c.eta62 > 0.0) {
        EXPECT_NEAR(run.eta62, c.eta62, c.tolerance * c.eta62);
      }
    }
  }
}

}  // namespace interaction_cases
