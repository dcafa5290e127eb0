// Lateral-torsional buckling by profile and case: which sections buckle
// laterally under which forces and given ideal moment.  One table that the
// tests of both builds run through both handle families, so that the two
// builds answer alike.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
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

namespace lt_cases {

enum class Section {
  kRhs100x50x5,    // h/b = 2, bent about its major axis by My
  kShs150x150x10,  // square
  kChs168x8,       // circular
  kRhsFlat,        // RHS 50 high, 100 wide (generated): My bends it about its minor axis
  kIpe300,         // the doubly symmetric I-section, for comparison
  // Class 4 in S235 (generated, EN 10210-2 corners): walls of b/t 63.7 and
  // d/t 100, beyond 42 eps and 90 eps² of EN 1993-1-1 Table 5.2.
  kShs400x6,
  kChs500x5,
  kRhs400x200x6,
};

using both_builds::Source;

inline Source SourceOf(Section s) {
  switch (s) {
    case Section::kRhs100x50x5: return {"RHS", "RHS 100x50x5"};
    case Section::kShs150x150x10: return {"SHS", "SHS 150x150x10"};
    case Section::kChs168x8: return {"CHS", "CHS 168.3x8"};
    case Section::kRhsFlat: return {nullptr, nullptr, 9, {5.0, 0.5, 10.0, 0.5, 0.0, 0.5, 0.0}};
    case Section::kIpe300: return {"IPE", "IPE 300"};
    case Section::kShs400x6: return {nullptr, nullptr, 9, {40.0, 0.6, 40.0, 0.6, 0.0, 0.6, 0.9}};
    case Section::kChs500x5: return {nullptr, nullptr, 8, {50.0, 0.5}};
    case Section::kRhs400x200x6:
      return {nullptr, nullptr, 9, {40.0, 0.6, 20.0, 0.6, 0.0, 0.6, 0.9}};
  }
  return {};
}

enum class Expect {
  kCleared,   // 1, the record as cleared, no error
  kComputed,  // 1, a utilisation computed (hollow sections under "EC" on curve d)
  kRefused,   // 0, its refusal ("Illegal Profil") with the refusing case's name
};

// Fork supports over span (m) for lateral bending and about y, ksi = 1,
// zp = 0, no restraint, n = 2.5, gamma_M = 1, S235.
struct Case {
  Section section;
  const char* norm;
  double span;
  double N, My, Mz;  // kN, kNm
  double Mkiy;       // kNm, 0: computed
  Expect expect;
  const char* refusedBy = "";
  const char* refusal = "Illegal Profil";
};

using enum Section;
using enum Expect;

inline constexpr Case kCases[] = {
    // EN 1993-1-1 6.3.2.1(2) exempts square and circular hollow sections
    // only: a rectangular one bent about its major axis buckles laterally
    // in every case with My, its ideal moment from its own It and Iw.
    {kRhs100x50x5, "EC", 4.0, -100.0, 0.0, 0.0, 0.0, kCleared},  // flexural buckling is Calc_B's
    {kRhs100x50x5, "EC", 4.0, -100.0, 5.0, 0.0, 0.0, kComputed},
    {kRhs100x50x5, "EC", 4.0, 0.0, 5.0, 0.0, 0.0, kComputed},
    {kRhs100x50x5, "EC", 4.0, 0.0, 5.0, 1.0, 0.0, kComputed},
    {kRhs100x50x5, "EC", 4.0, -100.0, 5.0, 1.0, 0.0, kComputed},
    {kRhs100x50x5, "EC", 4.0, 20.0, 5.0, 0.0, 0.0, kComputed},  // tension
    {kRhs100x50x5, "EC", 4.0, 0.0, 5.0, 0.0, 150.0, kComputed},
    // Without My nothing buckles laterally; the biaxial interaction still
    // takes a given ideal moment.
    {kRhs100x50x5, "EC", 4.0, 0.0, 0.0, 1.0, 0.0, kCleared},
    {kRhs100x50x5, "EC", 4.0, -100.0, 0.0, 1.0, 0.0, kCleared},
    {kRhs100x50x5, "EC", 4.0, -100.0, 0.0, 1.0, 150.0, kComputed},
    // DIN 18800-2 El. 309: no check up to h / b = 10 / lambdaBar_z
    // (lambdaBar_z 2.14 at 4 m, 5.35 at 10 m); a given ideal moment in the
    // biaxial case as before.
    {kRhs100x50x5, "DIN", 4.0, 0.0, 5.0, 0.0, 0.0, kCleared},
    {kRhs100x50x5, "DIN", 4.0, -100.0, 5.0, 0.0, 0.0, kCleared},
    {kRhs100x50x5, "DIN", 4.0, -100.0, 5.0, 1.0, 0.0, kCleared},
    {kRhs100x50x5, "DIN", 4.0, -100.0, 5.0, 1.0, 150.0, kComputed},
    {kRhs100x50x5, "DIN", 10.0, 0.0, 5.0, 0.0, 0.0, kComputed},
    {kRhs100x50x5, "DIN", 10.0, -30.0, 5.0, 0.0, 0.0, kComputed},
    {kRhs100x50x5, "DIN", 10.0, -30.0, 5.0, 1.0, 0.0, kComputed},
    // Bent about its minor axis a rectangular one buckles no more than a
    // square one; the check turns the forces into the principal axes, so
    // that Mz of a flat one bends it about its major axis.
    {kRhsFlat, "EC", 4.0, 0.0, 5.0, 0.0, 0.0, kCleared},
    {kRhsFlat, "EC", 4.0, -100.0, 5.0, 0.0, 0.0, kCleared},
    {kRhsFlat, "EC", 4.0, 0.0, 0.0, 5.0, 0.0, kComputed},
    {kRhsFlat, "EC", 4.0, -100.0, 5.0, 1.0, 0.0, kComputed},
    // Square: every combination of forces, both norms.
    {kShs150x150x10, "EC", 3.0, -148.0, -117.3, 1.4, 0.0, kCleared},
    {kShs150x150x10, "DIN", 3.0, -820.3, -123.8, 17.3, 0.0, kCleared},
    {kShs150x150x10, "EC", 3.0, 0.0, 40.0, 20.0, 0.0, kCleared},
    {kShs150x150x10, "DIN", 3.0, -100.0, 0.0, 20.0, 0.0, kCleared},
    {kShs150x150x10, "EC", 3.0, 0.0, 40.0, 0.0, 0.0, kCleared},
    {kShs150x150x10, "EC", 3.0, -100.0, 40.0, 0.0, 0.0, kCleared},
    {kShs150x150x10, "EC", 12.0, 0.0, 40.0, 0.0, 0.0, kCleared},
    {kShs150x150x10, "EC", 3.0, 0.0, 40.0, 0.0, 900.0, kCleared},
    {kShs150x150x10, "EC", 3.0, -100.0, 40.0, 1.0, 900.0, kComputed},
    // Circular: the biaxial interaction takes a given ideal moment only
    // from 999999 kNm on (the flexural buckling check's way of running it
    // without lateral-torsional buckling).
    {kChs168x8, "EC", 3.0, 0.0, 20.0, 10.0, 0.0, kCleared},
    {kChs168x8, "DIN", 3.0, -100.0, 20.0, 10.0, 0.0, kCleared},
    {kChs168x8, "EC", 3.0, -100.0, 0.0, 0.0, 0.0, kCleared},
    {kChs168x8, "EC", 3.0, 0.0, 20.0, 0.0, 0.0, kCleared},
    {kChs168x8, "EC", 3.0, -100.0, 20.0, 0.0, 500.0, kCleared},
    {kChs168x8, "EC", 3.0, 0.0, 20.0, 10.0, 500.0, kRefused, "Calc_LT2"},
    {kChs168x8, "EC", 3.0, 0.0, 20.0, 10.0, 999998.0, kRefused, "Calc_LT2"},
    {kChs168x8, "EC", 3.0, 0.0, 20.0, 10.0, 999999.0, kComputed},
    // The I-section always.
    {kIpe300, "EC", 3.0, 0.0, 60.0, 0.0, 0.0, kComputed},
    {kIpe300, "DIN", 3.0, -100.0, 60.0, 0.0, 0.0, kComputed},
    // The rule is EN 1993-1-1's and DIN 18800-2's: "AISC" and "CSA" check
    // no hollow section for lateral-torsional buckling, and refuse bending
    // only where a section buckles laterally.
    {kRhs100x50x5, "AISC", 4.0, 0.0, 5.0, 0.0, 0.0, kCleared},
    {kRhs100x50x5, "CSA", 4.0, -100.0, 5.0, 0.0, 0.0, kCleared},
    {kRhs100x50x5, "CSA", 10.0, 0.0, 5.0, 1.0, 0.0, kCleared},
    {kIpe300, "AISC", 3.0, 0.0, 60.0, 0.0, 0.0, kRefused, "Calc_Kipp", "Illegal Norm"},
    {kIpe300, "CSA", 3.0, -100.0, 60.0, 0.0, 0.0, kRefused, "Calc_LT1", "Illegal Norm"},
    // Class-4 sections with nothing to check need no effective section.
    {kShs400x6, "EC", 4.0, 0.0, 50.0, 0.0, 0.0, kCleared},
    {kShs400x6, "EC", 4.0, -300.0, 0.0, 0.0, 0.0, kCleared},
    {kShs400x6, "EC", 4.0, -300.0, 50.0, 0.0, 0.0, kCleared},
    {kChs500x5, "EC", 4.0, 0.0, 50.0, 0.0, 0.0, kCleared},
    {kChs500x5, "EC", 4.0, -300.0, 0.0, 0.0, 0.0, kCleared},
    {kRhs400x200x6, "EC", 4.0, -300.0, 0.0, 0.0, 0.0, kCleared},
    {kRhs400x200x6, "EC", 4.0, 0.0, 0.0, 20.0, 0.0, kCleared},
    // What has something to check needs it, and says so.
    {kRhs400x200x6, "EC", 4.0, -600.0, 10.0, 0.0, 0.0, kRefused, "Calc_LT"},
};

// Runs every case on each member of its section and checks what the case
// expects.
inline void RunCases() {
  FRT_ResLTBuckling cleared;
  std::memset(&cleared, 0x5A, sizeof cleared);
  FRT_ResLTBucklingClear(&cleared);
  const std::string error = " in function:  C1Ferrant::";
  for (const Case& c : kCases) {
    both_builds::Members members(SourceOf(c.section), c.norm, 1.0);
    for (const auto& [member, iFamily] : members.All()) {
      ASSERT_GT(member, 0);
      FRT_ResLTBuckling res;
      std::memset(&res, 0x5A, sizeof res);
      FRT_InternalForces f{};
      f.N = c.N, f.My = c.My, f.Mz = c.Mz;
      char text[FRT_LAST_ERROR_SIZE] = {};
      FRT_hGetLastError(text);
      auto* calc = iFamily ? FRT_iCalcLTBuckling : FRT_hCalcLTBuckling;
      const int result = calc(member, 235.0, &f, c.span, c.span, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.0,
                              0.0, 2.5, c.Mkiy, &res);
      FRT_hGetLastError(text);
      const bool isCleared = std::memcmp(&res, &cleared, sizeof res) == 0;
      SCOPED_TRACE(std::string(c.norm) + " section " + std::to_string(int(c.section)) + " L " +
                   std::to_string(c.span) + " N " + std::to_string(c.N) + " My " +
                   std::to_string(c.My) + " Mz " + std::to_string(c.Mz) + " Mkiy " +
                   std::to_string(c.Mkiy) + (iFamily ? " i" : " h"));
      switch (c.expect) {
        case kCleared:
          EXPECT_EQ(result, 1);
          EXPECT_TRUE(isCleared);
          EXPECT_EQ(text, "NoError" + error);
          break;
        case kComputed:
          EXPECT_EQ(result, 1) << text;
          EXPECT_TRUE(std::isfinite(res.utl) && res.utl > 0.0) << res.utl;
          EXPECT_TRUE(res.kappa_M > 0.0 && res.kappa_M <= 1.0) << res.kappa_M;
          if (c.section != kIpe300 && std::string(c.norm) == "EC") {
            EXPECT_EQ(res.Knicklinie, 'd');
          }
          break;
        case kRefused:
          EXPECT_EQ(result, 0);
          EXPECT_EQ(text, c.refusal + error + c.refusedBy);
          EXPECT_TRUE(isCleared);
          break;
      }
    }
  }
}

}  // namespace lt_cases
