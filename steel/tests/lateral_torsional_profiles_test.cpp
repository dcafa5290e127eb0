// Which profiles the lateral-torsional buckling check takes, what it gives
// for hollow sections, and that a check it cannot make always says why.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "steel_test_support.h"

namespace {

using steel_test::ErrorText;
using steel_test::Forces;
using steel_test::LastError;

constexpr double kS235 = 235.0;

// An h member and an i member over the h member's profile, gamma_M = 1.
class Pair {
 public:
  explicit Pair(int h, const char* norm)
      : h_(h), i_(FRT_iStart(FRT_hGetIndexPro(h), norm, 0, 1.0, 1.0, 1.25, 0.0, "")) {}
  Pair(const char* folder, const char* name, const char* norm)
      : Pair(FRT_hStart(JQX_STANDARD_DB, folder, name, norm, 0, 1.0, 1.0, 1.25, 0.0, ""), norm) {}
  ~Pair() {
    FRT_iClose(i_);
    FRT_hClose(h_);
  }
  Pair(const Pair&) = delete;
  Pair& operator=(const Pair&) = delete;
  int h() const { return h_; }
  int i() const { return i_; }

 private:
  int h_, i_;
};

struct Outcome {
  int result;
  FRT_ResLTBuckling res;
  std::string error;
};

// Fork supports over skz = sky = 3 m, uniform moment (ksi = 1), n = 2.5;
// the record starts out filled with a pattern, so that a clearing shows.
Outcome LT(int member, bool iFamily, FRT_InternalForces f, double Mkiy = 0.0, double zp = 0.0) {
  Outcome run{};
  std::memset(&run.res, 0x5A, sizeof run.res);
  LastError();
  auto* calc = iFamily ? FRT_iCalcLTBuckling : FRT_hCalcLTBuckling;
  run.result = calc(member, kS235, &f, 3.0, 3.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, zp, 0.0, 2.5, Mkiy,
                    &run.res);
  run.error = LastError();
  return run;
}

FRT_ResLTBuckling Cleared() {
  FRT_ResLTBuckling r;
  std::memset(&r, 0x5A, sizeof r);
  FRT_ResLTBucklingClear(&r);
  return r;
}

bool IsCleared(const FRT_ResLTBuckling& r) {
  const FRT_ResLTBuckling c = Cleared();
  return std::memcmp(&r, &c, sizeof r) == 0;
}

// EN 1993-1-1 6.3.2.1(2): square and circular hollow sections are not
// susceptible to lateral-torsional buckling, and a closed rectangular one
// hardly so; their member check is flexural buckling (FRT_hCalcBuckling).
// Every combination of forces, both norms, both families: 1, the record
// cleared (utilisation 0), no error.  The first two rows: an axial force
// with both moments, which the biaxial case takes.
TEST(LateralTorsionalProfiles, HollowSectionsDoNotBuckleLaterally) {
  struct Case {
    const char *folder, *name, *norm;
    FRT_InternalForces forces;
  };
  const Case cases[] = {
      {"SHS", "SHS 150x150x10", "EC", Forces(-148.0, -117.3, 1.4)},
      {"SHS", "SHS 150x150x10", "DIN", Forces(-820.3, -123.8, 17.3)},
      {"SHS", "SHS 150x150x10", "EC", Forces(0.0, 40.0, 20.0)},
      {"SHS", "SHS 150x150x10", "DIN", Forces(-100.0, 0.0, 20.0)},
      {"RHS", "RHS 100x50x5", "DIN", Forces(-100.0, 20.0, 5.0)},
      {"RHS", "RHS 100x50x5", "EC", Forces(-100.0, 20.0)},
      {"CHS", "CHS 168.3x8", "EC", Forces(0.0, 20.0, 10.0)},
      {"CHS", "CHS 168.3x8", "DIN", Forces(-100.0, 20.0, 10.0)},
      {"CHS", "CHS 168.3x8", "EC", Forces(-100.0)},
  };
  for (const Case& c : cases) {
    Pair member(c.folder, c.name, c.norm);
    ASSERT_TRUE(member.h() > 0 && member.i() > 0) << c.name;
    for (bool iFamily : {false, true}) {
      const Outcome run = LT(iFamily ? member.i() : member.h(), iFamily, c.forces);
      SCOPED_TRACE(std::string(c.name) + " " + c.norm + (iFamily ? " i" : " h") + " N " +
                   std::to_string(c.forces.N));
      EXPECT_EQ(run.result, 1);
      EXPECT_TRUE(IsCleared(run.res));
      EXPECT_EQ(run.error, ErrorText("NoError", ""));
    }
  }
}

// A given ideal moment still makes a rectangular hollow section take the
// biaxial interaction with it; a circular one is refused below 999999 kNm.
TEST(LateralTorsionalProfiles, HollowSectionWithGivenIdealMoment) {
  Pair rhs("RHS", "RHS 100x50x5", "EC");
  const Outcome given = LT(rhs.h(), false, Forces(-100.0, 20.0, 5.0), 150.0);
  EXPECT_EQ(given.result, 1);
  EXPECT_GT(given.res.utl, 0.0);
  EXPECT_DOUBLE_EQ(given.res.utl, given.res.buckling.utl);
  Pair chs("CHS", "CHS 168.3x8", "EC");
  const Outcome refused = LT(chs.i(), true, Forces(0.0, 20.0, 10.0), 500.0);
  EXPECT_EQ(refused.result, 0);
  EXPECT_EQ(refused.error, ErrorText("Illegal Profil", "Calc_LT2"));
}

// The ideal moment of the check is that of a doubly symmetric section:
// every profile type other than 138, 108 and 109 is refused, with the
// reason in the error, whatever the forces.
TEST(LateralTorsionalProfiles, OtherShapesAreRefused) {
  struct Case {
    const char* what;
    int shape;
    std::array<double, 7> dims;
  };
  const Case cases[] = {
      {"I with unequal flanges (130)", 0, {27.86, 0.71, 15, 1.07, 12, 1.07, 1.5}},
      {"channel (132)", 2, {20, 0.8, 8, 1.2, 8, 1.2, 0}},
      {"T (133)", 3, {10, 0.8, 12, 1.2, 0, 0, 0}},
      {"Z (134)", 4, {20, 0.8, 8, 1.2, 8, 1.2, 0}},
      {"angle (135)", 5, {10, 1.0, 6.5, 1.0, 0, 0, 0}},
      {"solid rectangle (206)", 6, {20, 10, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const auto& d = c.dims;
    Pair member(FRT_hStartGenerateProfile("EC", 0, 1.0, 1.0, 1.25, c.shape, d[0], d[1], d[2], d[3],
                                          d[4], d[5], d[6], 0.0, ""),
                "EC");
    ASSERT_TRUE(member.h() > 0 && member.i() > 0) << c.what;
    for (const FRT_InternalForces& f : {Forces(0.0, 20.0), Forces(-100.0, 20.0, 5.0)}) {
      for (bool iFamily : {false, true}) {
        const Outcome run = LT(iFamily ? member.i() : member.h(), iFamily, f);
        EXPECT_EQ(run.result, 0) << c.what;
        EXPECT_EQ(run.error, ErrorText("Illegal Profil", "Calc_LT")) << c.what;
        EXPECT_TRUE(IsCleared(run.res)) << c.what;
      }
    }
  }
  // Built from wall lines (type 0).
  const int lines = FRT_hStartOnTheFly("EC", 0, 1.0, 1.0, 1.25, 0.0, "");
  FRT_hAddLine(lines, 0, -10, -15, 10, -15, 1.0, 1.0, 0, 0, 0, 0);
  FRT_hAddLine(lines, 0, 0, -15, 0, 15, 0.6, 0.6, 0, 0, 0, 0);
  FRT_hAddLine(lines, 0, -10, 15, 10, 15, 1.0, 1.0, 0, 0, 0, 0);
  ASSERT_EQ(FRT_hCalculate(lines), 1);
  ASSERT_EQ(FRT_hGetProfTyp(lines), 0);
  const Outcome run = LT(lines, false, Forces(0.0, 20.0));
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.error, ErrorText("Illegal Profil", "Calc_LT"));
  FRT_hClose(lines);
}

// Without a usable ideal moment the check cannot compute lambdaBar_M =
// sqrt(Mpl,y / Mki): a given one of 0.01 kNm or less, or one that DIN
// 18800-2 (16) gives so, Mki = zeta N_Ki (sqrt(c² + 0.25 zp²) + 0.5 zp),
// for a load far above the shear centre (zp = -10 km: sqrt(c² + 0.25 zp²)
// + 0.5 zp is about c² / |zp|, 3e-4 cm here), is refused, never 0 without
// an error.
TEST(LateralTorsionalProfiles, NoUsableIdealMomentSaysWhy) {
  struct Case {
    const char* norm;
    FRT_InternalForces forces;
    double Mkiy, zp;
    const char* method;
  };
  const Case cases[] = {
      {"EC", Forces(0.0, 60.0), 0.005, 0.0, "Calc_Kipp"},
      {"EC", Forces(0.0, 60.0), 0.0, -1e6, "Calc_Kipp"},
      {"DIN", Forces(-100.0, 60.0), 0.01, 0.0, "Calc_LT1"},
      {"DIN", Forces(-100.0, 60.0, 5.0), 0.0, -1e6, "Calc_LT2"},
      {"EC", Forces(-100.0, 60.0, 5.0), -0.002, 0.0, "Calc_LT2"},
  };
  for (const Case& c : cases) {
    Pair ipe("IPE", "IPE 300", c.norm);
    for (bool iFamily : {false, true}) {
      const Outcome run = LT(iFamily ? ipe.i() : ipe.h(), iFamily, c.forces, c.Mkiy, c.zp);
      EXPECT_EQ(run.result, 0) << c.method;
      EXPECT_EQ(run.error, ErrorText("kIllegalParameter",
                                     (std::string(c.method) + ": ideal moment Mki at or below 0.01 kNm").c_str()));
      EXPECT_TRUE(IsCleared(run.res)) << c.method;
    }
  }
}

// Doubly symmetric I-sections keep their results: IPE 300, S235, L = 3 m,
// to the last bits in both families, and the first row also by hand: Mcr by DIN 18800-2 (16) with
// c² = (I_w + 0.039 L² I_T) / I_z and N_Ki = pi² E I_z / L² (zeta = 1, zp =
// 0), chi_LT by EN 1993-1-1 6.3.2.3 (6.57) on curve b (rolled, h/b = 2),
// Mpl,y = W_pl,y fy with W_pl,y of the plates, b tf (h - tf) + tw hw² / 4
// (EN 10365: h 300, b 150, tw 7.1, tf 10.7 mm).
TEST(LateralTorsionalProfiles, DoublySymmetricISectionsUnchanged) {
  struct Case {
    const char* norm;
    FRT_InternalForces forces;
    double utl;
  };
  const Case cases[] = {
      {"EC", Forces(0.0, 60.0), 0.50272851608592395},
      {"EC", Forces(-200.0, 30.0, 5.0), 0.72409266373743375},
      {"DIN", Forces(-200.0, 30.0, 5.0), 0.72695975907786581},
      {"DIN", Forces(-100.0, 60.0), 0.58817978874821841},
  };
  for (const Case& c : cases) {
    Pair ipe("IPE", "IPE 300", c.norm);
    for (bool iFamily : {false, true}) {
      const Outcome run = LT(iFamily ? ipe.i() : ipe.h(), iFamily, c.forces);
      EXPECT_EQ(run.result, 1) << run.error;
      EXPECT_NEAR(run.res.utl, c.utl, 1e-12 * c.utl) << c.norm << " N " << c.forces.N;
      EXPECT_EQ(run.res.Knicklinie, 'b');
    }
  }

  Pair ipe("IPE", "IPE 300", "EC");
  double tqs[23] = {};
  ASSERT_EQ(FRT_hGetTqsValues(ipe.h(), tqs), 1);
  const double Iz = tqs[2], Iw = tqs[3], It = tqs[5];
  const double pi = std::numbers::pi, E = 21000.0, L = 300.0, f = 23.5;
  const double c2 = (Iw + 0.039 * L * L * It) / Iz;
  const double mcr = pi * pi * E * Iz / (L * L) * std::sqrt(c2) / 100.0;
  const double h = 30.0, b = 15.0, tw = 0.71, tf = 1.07, hw = h - 2 * tf;
  const double mpl = (b * tf * (h - tf) + tw * hw * hw / 4.0) * f / 100.0;
  const double lambda = std::sqrt(mpl / mcr);
  const double phi = 0.5 * (1 + 0.34 * (lambda - 0.4) + 0.75 * lambda * lambda);
  const double chi = std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - 0.75 * lambda * lambda)));
  EXPECT_NEAR(cases[0].utl, 60.0 / (chi * mpl), 1e-3);
}

}  // namespace
