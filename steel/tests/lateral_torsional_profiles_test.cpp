// Which profiles the lateral-torsional buckling check takes, which of them
// buckle laterally under which forces, and that a check it cannot make
// always says why.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "lt_hollow_cases.h"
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

// Which sections buckle laterally under which forces and given ideal
// moment (the table, shared with the narrow build's tests): EN 1993-1-1
// 6.3.2.1(2) exempts square and circular hollow sections, DIN 18800-2 El.
// 309 hollow sections up to h / b = 10 / lambdaBar_z; a rectangular one
// bent about its major axis is checked by 6.3.2.2 on curve d (Table 6.4,
// "other cross-sections").
TEST(LateralTorsionalProfiles, HollowSectionsByCaseAndProfile) {
  lt_cases::RunCases();
}

// Section values of a hot-finished RHS by EN 10210-2 Annex B: outer corner
// radius 1.5 t, inner t (cm).  Each corner takes away the spandrel between
// its square R x R and the quarter circle, of area (1 - pi/4) R², first
// moment (5/6 - pi/4) R³ and second moment (1 - 5 pi/16) R⁴ about the
// outer edge.
struct HandRhs {
  double A, Iy, Iz, Wply, It;
  HandRhs(double H, double B, double t) {
    const double pi = std::numbers::pi, ro = 1.5 * t, ri = t;
    auto area = [&](double R) { return (1 - pi / 4) * R * R; };
    auto first = [&](double R) { return (5.0 / 6 - pi / 4) * R * R * R; };
    auto second = [&](double R) { return (1 - 5 * pi / 16) * R * R * R * R; };
    // The spandrel's second moment and |z| moment about an axis a from the edge.
    auto iAt = [&](double a, double R) { return a * a * area(R) - 2 * a * first(R) + second(R); };
    auto sAt = [&](double a, double R) { return a * area(R) - first(R); };
    const double b = B - 2 * t, h = H - 2 * t;
    A = B * H - b * h - 4 * area(ro) + 4 * area(ri);
    Iy = (B * H * H * H - b * h * h * h) / 12 - 4 * iAt(H / 2, ro) + 4 * iAt(h / 2, ri);
    Iz = (H * B * B * B - h * b * b * b) / 12 - 4 * iAt(B / 2, ro) + 4 * iAt(b / 2, ri);
    Wply = (B * H * H - b * h * h) / 4 - 4 * sAt(H / 2, ro) + 4 * sAt(h / 2, ri);
    // EN 10210-2 B.2: It = t³ p / 3 + 2 K Ah, K = 2 t Ah / p, over the
    // mid-line perimeter p and enclosed area Ah with Rc = (ro + ri) / 2.
    const double rc = (ro + ri) / 2;
    const double p = 2 * ((B - t) + (H - t)) - 2 * rc * (4 - pi);
    const double ah = (B - t) * (H - t) - rc * rc * (4 - pi);
    It = t * t * t * p / 3 + 2 * (2 * t * ah / p) * ah;
  }
};

// EN 1993-1-1 6.3.2.2 (6.56): chi_LT on the curve of imperfection alpha.
double ChiLTGeneral(double lambda, double alpha) {
  const double phi = 0.5 * (1 + alpha * (lambda - 0.2) + lambda * lambda);
  return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}

// RHS 100x50x5 (EN 10210-2), S355, My = Mpl,y alone, uniformly distributed
// load (zeta = C1 = 1.127), fork supports over L = 4.0 m, gamma_M1 = 1.
// Warping is negligible for a closed section: Mcr = C1 pi / L sqrt(E Iz G
// It) (E 210000, G 81000 N/mm²); lambdaBar_LT = sqrt(Wpl,y fy / Mcr) by
// 6.3.2.2 (6.56) with Table 6.4's curve d (alpha_LT = 0.76): Mcr = 98.74
// kNm, lambdaBar_LT = 0.3914, Phi_LT = 0.6493, chi_LT = 0.8566, utilisation
// 1 / chi_LT = 1.167 where the check used to give 0.  The check's c² takes
// G / (pi² E) as 0.039 and the Bredt constant without t³ p / 3: its Mcr is
// 0.5 % lower, chi_LT 0.1 %.  An axial force with My, and both moments,
// take the same ideal moment and chi_LT.
TEST(LateralTorsionalProfiles, RectangularHollowSectionByHand) {
  const HandRhs s(10.0, 5.0, 0.5);
  Pair rhs("RHS", "RHS 100x50x5", "EC");
  double tqs[23] = {}, plastic[8] = {};
  ASSERT_EQ(FRT_hGetTqsValues(rhs.h(), tqs), 1);
  ASSERT_EQ(FRT_hGetPlasticValues(rhs.h(), 355.0, plastic), 1);
  EXPECT_NEAR(tqs[0], s.A, 1e-3 * s.A);
  EXPECT_NEAR(tqs[2], s.Iz, 1e-3 * s.Iz);
  EXPECT_NEAR(tqs[5], s.It, 1e-3 * s.It);
  const double pi = std::numbers::pi, L = 400.0, C1 = 1.127, fy = 35.5;
  const double mpl = s.Wply * fy / 100.0;  // kNm
  EXPECT_NEAR(plastic[4], mpl, 1e-3 * mpl);
  const double mcr = C1 * pi / L * std::sqrt(21000.0 * s.Iz * 8100.0 * s.It) / 100.0;
  const double lambda = std::sqrt(mpl / mcr);
  const double chi = ChiLTGeneral(lambda, 0.76);
  EXPECT_NEAR(mcr, 98.74, 0.01);
  EXPECT_NEAR(chi, 0.8566, 1e-4);

  auto run = [&](int member, bool iFamily, FRT_InternalForces f) {
    FRT_ResLTBuckling r{};
    auto* calc = iFamily ? FRT_iCalcLTBuckling : FRT_hCalcLTBuckling;
    EXPECT_EQ(calc(member, 355.0, &f, 4.0, 4.0, 1.0, 1.0, 1.0, 1.0, 1.0, C1, 0.0, 0.0, 2.5, 0.0,
                   &r),
              1)
        << LastError();
    return r;
  };
  for (bool iFamily : {false, true}) {
    const int member = iFamily ? rhs.i() : rhs.h();
    const FRT_ResLTBuckling alone = run(member, iFamily, Forces(0.0, plastic[4]));
    EXPECT_EQ(alone.Knicklinie, 'd');
    EXPECT_NEAR(alone.lambda_M, lambda, 3e-3 * lambda);
    EXPECT_NEAR(alone.kappa_M, chi, 1e-3 * chi);
    EXPECT_NEAR(alone.utl, 1.0 / chi, 1e-3 / chi);
    for (const FRT_InternalForces& f : {Forces(-50.0, 5.0), Forces(-50.0, 5.0, 1.0)}) {
      const FRT_ResLTBuckling r = run(member, iFamily, f);
      EXPECT_DOUBLE_EQ(r.kappa_M, alone.kappa_M) << "N " << f.N << " Mz " << f.Mz;
      EXPECT_DOUBLE_EQ(r.lambda_M, alone.lambda_M);
      EXPECT_EQ(r.Knicklinie, 'd');
    }
  }
}

// A given ideal moment of a rectangular hollow section takes 6.3.2.2 on
// curve d as well, not 6.3.2.3 (rolled and welded I-sections): RHS
// 400x200x16, S355, My 300 kNm, Mcr 900 kNm: Mpl,y = Wpl,y fy = 800.7 kNm
// (EN 10210-2 Annex B), lambdaBar_LT = 0.9432, chi_LT = 0.4969 (6.3.2.3 on
// curve c gave 0.674), utilisation 300 / (chi_LT Mpl,y) = 0.754.
TEST(LateralTorsionalProfiles, RectangularHollowSectionWithGivenIdealMoment) {
  const HandRhs s(40.0, 20.0, 1.6);
  const double mpl = s.Wply * 35.5 / 100.0;
  const double lambda = std::sqrt(mpl / 900.0);
  const double chi = ChiLTGeneral(lambda, 0.76);
  EXPECT_NEAR(chi, 0.4969, 1e-4);
  Pair rhs("RHS", "RHS 400x200x16", "EC");
  for (bool iFamily : {false, true}) {
    for (const FRT_InternalForces& forces : {Forces(0.0, 300.0), Forces(-10.0, 300.0, 1.0)}) {
      FRT_InternalForces f = forces;
      FRT_ResLTBuckling r{};
      auto* calc = iFamily ? FRT_iCalcLTBuckling : FRT_hCalcLTBuckling;
      ASSERT_EQ(calc(iFamily ? rhs.i() : rhs.h(), 355.0, &f, 4.0, 4.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0,
                     0.0, 0.0, 2.5, 900.0, &r),
                1)
          << LastError();
      EXPECT_NEAR(r.kappa_M, chi, 1e-6);
      EXPECT_EQ(r.Knicklinie, 'd');
      if (forces.N == 0.0) {
        EXPECT_NEAR(r.utl, 300.0 / (chi * mpl), 1e-5);
      }
    }
  }
}

// DIN 18800-2 El. 309: a hollow section needs the check only where h / b >
// 10 / lambdaBar_z.  RHS 100x50x5, S235 (lambda_a = pi sqrt(E / fy) =
// 93.91), i_z = sqrt(Iz / A) = 1.989 cm, My = Mpl,y alone, zeta = 1:
// - L = 4 m: lambdaBar_z = 2.142, 10 / 2.142 = 4.67 >= 2: no check, the
//   cleared record as before;
// - L = 10 m: lambdaBar_z = 5.355, 10 / 5.355 = 1.87 < 2: Mcr = pi / L
//   sqrt(E Iz G It) = 35.05 kNm; alpha_pl,y = Wpl,y / Wel,y = 42.61 /
//   33.30 = 1.28 counts 1.25 (DIN 18800-1 El. 755): M_R = 1.25 Wel,y fy,
//   lambdaBar_M = sqrt(M_R / Mcr) = 0.5283, kappa_M = (1 / (1 +
//   lambdaBar_M^5))^0.4 = 0.9840 (El. 311, n = 2.5), utilisation Mpl,y /
//   (kappa_M M_R) = 1.040 (with Mpl,y in both places 1.017; the check's
//   Mcr is 0.5 % lower, as in the Eurocode case above).
TEST(LateralTorsionalProfiles, RectangularHollowSectionByDin18800Element309) {
  const HandRhs s(10.0, 5.0, 0.5);
  const double pi = std::numbers::pi, fy = 23.5;
  const double mpl = s.Wply * fy / 100.0;
  const double lambdaA = pi * std::sqrt(21000.0 / fy), iz = std::sqrt(s.Iz / s.A);
  Pair rhs("RHS", "RHS 100x50x5", "DIN");
  for (double L : {400.0, 1000.0}) {
    const double lambdaZ = L / iz / lambdaA;
    const bool check = 10.0 / 5.0 > 10.0 / lambdaZ;  // h / b > 10 / lambdaBar_z
    EXPECT_EQ(check, L > 500.0);
    const double mcr = pi / L * std::sqrt(21000.0 * s.Iz * 8100.0 * s.It) / 100.0;
    const double mR = std::min(mpl, 1.25 * s.Iy / 5.0 * fy / 100.0);
    EXPECT_LT(mR, mpl);
    const double lambdaM = std::sqrt(mR / mcr);
    const double kappa = std::pow(1.0 / (1.0 + std::pow(lambdaM, 5.0)), 0.4);
    for (bool iFamily : {false, true}) {
      FRT_InternalForces f = Forces(0.0, mpl);
      FRT_ResLTBuckling r;
      std::memset(&r, 0x5A, sizeof r);
      auto* calc = iFamily ? FRT_iCalcLTBuckling : FRT_hCalcLTBuckling;
      ASSERT_EQ(calc(iFamily ? rhs.i() : rhs.h(), 235.0, &f, L / 100, L / 100, 1.0, 1.0, 1.0, 1.0,
                     1.0, 1.0, 0.0, 0.0, 2.5, 0.0, &r),
                1)
          << LastError();
      SCOPED_TRACE("L " + std::to_string(L));
      if (!check) {
        EXPECT_TRUE(IsCleared(r));
        continue;
      }
      EXPECT_NEAR(kappa, 0.9840, 1e-4);
      EXPECT_NEAR(r.kappa_M, kappa, 5e-4);
      EXPECT_NEAR(r.utl, mpl / (kappa * mR), 5e-4);
    }
  }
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
      // Mz,R = 1.25 Wel,z fy (DIN 18800-1 El. 755: alpha_pl,z 1.5): k_z Mz
      // (1 / (1.25 Wel,z fy) - 1 / Mpl,z) more than the 0.72696 with Mpl,z.
      {"DIN", Forces(-200.0, 30.0, 5.0), 0.78325325018484171},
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
