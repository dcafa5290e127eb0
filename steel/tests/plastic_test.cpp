// Plastic values by closed form and by the search over the plastic
// utilisation, the plastic check and the design resistances.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <limits>
#include <memory>
#include <numbers>

#include "c1_ferrant.h"
#include "fail_hook.h"
#include "steel_test_support.h"

namespace {

using Ferrant::kFerrantGTraits;
using steel_test::ErrorText;
using steel_test::Ipe300;
using steel_test::LastError;
using steel_test::kF;
using steel_test::kSqrt3;

class Plastic : public ::testing::Test {
 protected:
  void SetUp() override { LastError(); }
  void TearDown() override { FRT_hCloseAll(); }
  static std::unique_ptr<C1Ferrant> Member(int shape, std::array<double, 7> dims, double gamma0 = 1.0,
                                           const Ferrant::FerrantTraits& traits = kFerrantGTraits) {
    return std::make_unique<C1Ferrant>(traits, "EC", 0, gamma0, 1.1, 1.25, shape, dims, 0.0, "");
  }
  static std::unique_ptr<C1Ferrant> DatabaseIpe300(const Ferrant::FerrantTraits& traits) {
    return std::make_unique<C1Ferrant>(traits, JQX_STANDARD_DB, "IPE", "IPE 300", "EC", 0, "", 1.0, 1.0,
                                       1.25, 0.0);
  }
};

TEST_F(Plastic, DatabaseIpe300InBothFilletConventions) {
  // EN 10365, IPE 300: A = 53.81 cm², Wpl,y = 628.4 cm³, Avz = 25.68 cm².
  auto m = DatabaseIpe300(kFerrantGTraits);
  ASSERT_TRUE(m->HasPlasticValues());
  EXPECT_NEAR(m->FyRef(), 235.0, 1e-12);
  EXPECT_NEAR(m->PlasticValue(Ferrant::kN), 53.81 * kF, 0.005 * 53.81 * kF);  // 1264 kN
  // The full build's closed form counts the plates alone (r = 0): Wpl,y =
  // b tf (h - tf) + tw hw² / 4 = 602.1 cm³, 141.5 kNm.
  EXPECT_NEAR(m->PlasticValue(Ferrant::kMy), 602.1 * kF / 100, 0.05);
  EXPECT_NEAR(m->PlasticValue(Ferrant::kVy), 2 * Ipe300::b * Ipe300::tf * kF / kSqrt3, 1e-9);
  // With the fillets (as the narrow build takes them): 628.4 cm³, 147.7 kNm,
  // and Av = A - 2 b tf + (tw + 2 r) tf.
  Ferrant::FerrantTraits withFillets = kFerrantGTraits;
  withFillets.closedFormFillets = true;
  auto f = DatabaseIpe300(withFillets);
  EXPECT_NEAR(f->PlasticValue(Ferrant::kMy), 628.4 * kF / 100, 0.005 * 628.4 * kF / 100);
  EXPECT_NEAR(f->PlasticValue(Ferrant::kVz), 25.68 * kF / kSqrt3, 0.005 * 25.68 * kF / kSqrt3);
  // The search over JqxReg's utilisation (which counts the fillets) agrees
  // with the fillet convention for the values the closed form replaces.
  EXPECT_NEAR(f->FindPlasticValue(Ferrant::kMy), f->PlasticValue(Ferrant::kMy), 0.005 * f->PlasticValue(Ferrant::kMy));
  // Torsion and warping come from the search.
  EXPECT_GT(m->PlasticValue(Ferrant::kMx), 0.0);
  EXPECT_GT(m->PlasticValue(Ferrant::kMw), 0.0);
}

TEST_F(Plastic, PlasticCheckAtTheSquashLoadIsOne) {
  const int h = FRT_hStart(JQX_STANDARD_DB, "IPE", "IPE 300", "EC", 0, 1.0, 1.0, 1.25, 0.0, "");
  double values[8] = {};
  ASSERT_EQ(FRT_hGetPlasticValues(h, 235.0, values), 1);
  FRT_InternalForces f{};
  f.N = -values[0];
  double u = -1;
  ASSERT_EQ(FRT_hCalcPlastic(h, 235.0, &f, &u), 1);
  EXPECT_NEAR(u, 1.0, 1e-6);
  // Torsion alone at its plastic value: the search evaluates every
  // component at fy_ref (JqxReg applies 1/sqrt 3 to shear and torsion
  // itself), so the value found is exactly JqxReg's resistance.
  f = {};
  f.Mx = values[Ferrant::kMx];
  ASSERT_EQ(FRT_hCalcPlastic(h, 235.0, &f, &u), 1);
  EXPECT_NEAR(u, 1.0, 0.001);
  // Values at twice the strength are twice the values.
  double twice[8] = {};
  FRT_hGetPlasticValues(h, 470.0, twice);
  for (int k = 0; k < 8; ++k) EXPECT_NEAR(twice[k], 2 * values[k], 1e-9 * (1 + values[k]));
  f = {};
  f.My = std::numeric_limits<double>::infinity();
  EXPECT_EQ(FRT_hCalcPlastic(h, 235.0, &f, &u), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal InternalForce", "CalcTSV_Util"));
  f.My = 10;
  EXPECT_EQ(FRT_hCalcPlastic(h, std::nan(""), &f, &u), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "CalcTSV_Util"));
  EXPECT_EQ(FRT_hGetPlasticValues(h, 0.0, values), 0);
  EXPECT_EQ(FRT_iCalcPlastic(h, 235.0, &f, &u), 0);
}

// The cross-section check of FRT_hCalcPlastic by class: the plastic
// utilisation for classes 1 and 2, the elastic one from class 3 on under
// either norm (EN 1993-1-1 6.2.1(6) and (7); DIN 18800-1 7.5.3).
// HEA 300 after EN 10365: A 112.5 cm², Wel,y 1260, Wel,z 420.6, Wpl,y 1383
// cm³; flange c/t = (300 - 8.5 - 2 * 27) / 2 / 14 = 8.48: class 1 at S235
// (9 eps = 9), class 3 at S355 (10 eps = 8.14 < 8.48, EN 1993-1-1 Table
// 5.2), class 2 under "DIN" at fy,k 360 (11 e = 9.04, DIN 18800-1 Table 15).
// Welded I, web 400 x 10, flanges 300 x 12: Iy = 35896 cm⁴, Wel,y = Iy /
// 21.2 = 1693.2 cm³, Wpl,y = 30 * 1.2 * 41.2 + 40² / 4 = 1883.2 cm³; flange
// c/t = 14.5 / 1.2 = 12.08: class 3 under "EC" (10 < 12.08 <= 21 sqrt(0.43)
// = 13.8) and under "DIN" (11 e = 11 < 12.08 <= 12.9 k, Tables 15 and 13).
TEST_F(Plastic, CrossSectionCheckPlasticUpToClassTwoElasticBeyond) {
  struct Case {
    bool welded;
    const char* norm;
    double gamma0, fy, N, My, Mz;
    int cls;
    // The hand value; negative: the plastic utilisation of the
    // cross-section library itself.
    double expected, tolerance;
  };
  const double hea = 1.0 / 35.5 * (700 / 112.5 + 12000 / 1260.0 + 2000 / 420.6);
  const Case cases[] = {
      // 6.2.1(7) for class 3: N / (A fy) + My / (Wel,y fy) + Mz / (Wel,z
      // fy) = 0.5775 (the plastic utilisation, 0.430, was given before).
      {false, "EC", 1.0, 355.0, -700.0, 120.0, 20.0, 3, hea, 1e-3},
      // Class 1 keeps the plastic utilisation: My / (Wpl,y fy) (6.2.5).
      {false, "EC", 1.0, 235.0, 0.0, 120.0, 0.0, 1, 12000 / (1383 * 23.5), 1e-3},
      {false, "EC", 1.0, 235.0, -700.0, 120.0, 20.0, 1, -1.0, 1e-12},
      // "DIN": plastic up to Table 15, elastic beyond; Mz scaled by
      // alpha_pl,z / 1.25 before the interaction (DIN 18800-1 El. 755:
      // alpha_pl,z = Mpl,z / (Wel,z fyd) = 1.5 > 1.25), My not (1.10).
      {false, "DIN", 1.1, 360.0, -700.0, 120.0, 20.0, 2, -1.0, 1e-4},
      {false, "DIN", 1.1, 240.0, 0.0, 120.0, 0.0, 1, 12000 / (1383 * 24 / 1.1), 1e-3},
      {true, "DIN", 1.1, 240.0, 0.0, 200.0, 0.0, 3, 20000 / (1693.2 * 24 / 1.1), 1e-3},
      // My / (Wel,y fy) (was My / (Wpl,y fy) = 0.452).
      {true, "EC", 1.0, 235.0, 0.0, 200.0, 0.0, 3, 20000 / (1693.2 * 23.5), 1e-3},
  };
  EXPECT_NEAR(hea, 0.5775, 5e-5);
  for (const Case& c : cases) {
    const int h = c.welded ? FRT_hStartGenerateProfile(c.norm, 0, c.gamma0, c.gamma0, 1.25, 0, 40.0, 1.0,
                                                       30.0, 1.2, 30.0, 1.2, 0.0, 0.0, "")
                           : FRT_hStart(JQX_STANDARD_DB, "HEA", "HEA 300", c.norm, 0, c.gamma0, c.gamma0,
                                        1.25, 0.0, "");
    ASSERT_NE(h, 0) << LastError();
    const std::string what = std::string(c.norm) + (c.welded ? " welded " : " HEA 300 ") + std::to_string(c.fy);
    FRT_InternalForces f = steel_test::Forces(c.N, c.My, c.Mz);
    auto elastic = std::make_unique<FRT_ResElastic>();
    ASSERT_EQ(FRT_hCalcElastic(h, c.fy, &f, 0, elastic.get()), 1) << LastError();
    EXPECT_EQ(elastic->crossClass, c.cls) << what;
    double u = -1.0;
    ASSERT_EQ(FRT_hCalcPlastic(h, c.fy, &f, &u), 1) << LastError();
    double expected = c.expected;
    if (expected < 0.0) {
      const int profile = FRT_hGetIndexPro(h);
      const double fyd = c.fy / c.gamma0 / 10.0;  // kN/cm²
      double scaleZ = 1.0;
      if (std::string(c.norm) == "DIN") {
        const double mz[8] = {0.0, 0.0, c.Mz, 0.0, 0.0, 0.0, 0.0, 0.0};
        const double plastic = JQX_TSV_Utilization(profile, 0, fyd, mz);
        scaleZ = std::max(1.0, c.Mz * 100 / (1.25 * 420.6 * fyd) / plastic);
        EXPECT_NEAR(scaleZ, 1.2, 0.03) << what;
      }
      const double forces[8] = {c.N, c.My, c.Mz * scaleZ, 0.0, 0.0, 0.0, 0.0, 0.0};
      expected = JQX_TSV_Utilization(profile, 0, fyd, forces);
    }
    EXPECT_NEAR(u, expected, c.tolerance) << what;
    // From class 3 on the check is the elastic one under the same forces.
    if (c.cls >= 3) {
      EXPECT_EQ(u, elastic->utl) << what;
    }
    FRT_hClose(h);
  }
}

// Class 4 under "EC": the elastic utilisation of the effective section for
// these forces (EN 1993-1-5 4.3(5), iterated), with the moments N e_N of
// its shift (EN 1993-1-1 6.2.2.5(4), (6.44)), never the gross section's.
// Under "DIN" the plates beyond the elastic-elastic grenz(b/t) are the plate
// check's (DIN 18800-3): a negative value, the reason in the last error.
// By hand, N only (the plates stay uniformly compressed, one pass):
// - welded I, web 78 x 0.5, flanges 25 x 2.0, S355, N -1500 kN (A 139 cm²,
//   gross 0.304): the web (c/t 156 > 42 eps sqrt(355 / 107.9) = 62.0, EN
//   1993-1-1 5.5.2(9)) over its wall line b = 80 between the flanges'
//   mid-planes, k_sigma 4: lambda_p = 160 / (28.4 0.8136 2) = 3.462, rho =
//   (lambda_p - 0.22) / lambda_p² = 0.2705 (EN 1993-1-5 4.4(2), (4.2));
//   Aeff = 139 - (1 - rho) 80 0.5 = 109.82, e_N = 0 by symmetry: 1500 /
//   109.82 / 35.5 = 0.3848 (the clear width 78 gives 0.381);
// - top flange 40 x 1, web 40 x 1, bottom flange 20 x 2, S235, N -1500 kN
//   (gross 0.532): the top outstands (c/t 19.5 > 21 sqrt(0.43) sqrt(235 /
//   125) = 18.9) over b = 20 from the web's line, k_sigma 0.43: lambda_p =
//   20 / (28.4 sqrt(0.43)) = 1.0739, rho = (lambda_p - 0.188) / lambda_p² =
//   0.7682 (4.4(2), (4.3)); the web (c/t 40 <= 42) and the bottom flange
//   stay whole.  Aeff = 120 - 2 (1 - rho) 20 = 110.726 cm², the centroid 1.731
//   cm farther from the top flange (e_N), Ieff = 35503 cm⁴; the top fibre
//   22.898 cm from it: (1500 / 110.726 + 1500 1.731 22.898 / 35503) / 23.5
//   = 0.6477 ((6.44); N / Aeff alone 0.5765).
TEST_F(Plastic, ClassFourIsCheckedOnItsEffectiveSection) {
  struct Case {
    double hw, tw, b1, t1, b2, t2, fy, N, gross, expected, eNz;
  };
  const Case cases[] = {
      {78.0, 0.5, 25.0, 2.0, 25.0, 2.0, 355.0, -1500.0, 0.304, 0.3848, 0.0},
      {40.0, 1.0, 40.0, 1.0, 20.0, 2.0, 235.0, -1500.0, 0.532, 0.6477, 1.731},
  };
  for (const Case& c : cases) {
    for (const char* norm : {"EC", "DIN"}) {
      const std::string what = std::string(norm) + " web " + std::to_string(c.hw);
      const int h = FRT_hStartGenerateProfile(norm, 0, 1.0, 1.0, 1.25, 0, c.hw, c.tw, c.b1, c.t1, c.b2,
                                              c.t2, 0.0, 0.0, "");
      ASSERT_NE(h, 0) << LastError();
      FRT_InternalForces f = steel_test::Forces(c.N);
      auto elastic = std::make_unique<FRT_ResElastic>();
      ASSERT_EQ(FRT_hCalcElastic(h, c.fy, &f, 0, elastic.get()), 1) << LastError();
      EXPECT_EQ(elastic->crossClass, 4) << what;
      EXPECT_NEAR(elastic->utl, c.gross, 0.0005) << what;
      double u = 0.0;
      ASSERT_EQ(FRT_hCalcPlastic(h, c.fy, &f, &u), 1) << what;
      if (std::string(norm) == "DIN") {
        EXPECT_EQ(u, -1.0) << what;
        EXPECT_EQ(LastError(), ErrorText("Illegal Profil", "CalcTSV_Util")) << what;
      } else {
        EXPECT_NEAR(u, c.expected, 1e-4) << what;
        EXPECT_EQ(LastError(), ErrorText("NoError", "")) << what;
        // The same section of the caller's, i family.
        const int i = FRT_iStart(FRT_hGetIndexPro(h), norm, 0, 1.0, 1.0, 1.25, 0.0, "");
        double ui = 0.0;
        ASSERT_EQ(FRT_iCalcPlastic(i, c.fy, &f, &ui), 1);
        EXPECT_EQ(ui, u) << what;
        FRT_iClose(i);
        // The shift the check took is the effective section's own.
        double util = 0, eNy = 0, eNz = 0, A = 0, Iy = 0, Iz = 0;
        auto res = std::make_unique<FRT_ResElastic>();
        const int eff = FRT_hMake_EffCrossection(h, c.fy, &f, 1000.0, false, &util, res.get(), &eNy, &eNz,
                                                 &A, &Iy, &Iz, nullptr, false, false);
        ASSERT_NE(eff, 0) << LastError();
        EXPECT_NEAR(std::fabs(eNz), c.eNz, 0.001) << what;
      }
      FRT_hCloseAll();
    }
  }
}

// The check builds its effective section for itself: the member's own (the
// one its buckling checks take, built by FRT_hMake_EffCrossection) is
// neither made nor replaced.  A section the library cannot build leaves a
// negative value and the reason.
TEST_F(Plastic, ClassFourCheckKeepsTheMembersEffectiveSection) {
  const int h = FRT_hStartGenerateProfile("EC", 0, 1.0, 1.0, 1.25, 0, 78.0, 0.5, 25.0, 2.0, 25.0, 2.0,
                                          0.0, 0.0, "");
  FRT_InternalForces f = steel_test::Forces(-1500.0);
  double u = 0.0;
  ASSERT_EQ(FRT_hCalcPlastic(h, 355.0, &f, &u), 1);
  FRT_ResBuckling b{};
  EXPECT_EQ(FRT_hCalcBuckling(h, 355.0, &f, 1.0, 1.0, 1.0, 1.0, &b), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal Profil", "Calc_B"));
  double util = 0, eNy = 0, eNz = 0, A = 0, Iy = 0, Iz = 0;
  auto res = std::make_unique<FRT_ResElastic>();
  auto make = [&] {
    return FRT_hMake_EffCrossection(h, 355.0, &f, 1000.0, false, &util, res.get(), &eNy, &eNz, &A, &Iy,
                                    &Iz, nullptr, false, false);
  };
  const int eff = make();
  ASSERT_NE(eff, 0) << LastError();
  double again = 0.0;
  ASSERT_EQ(FRT_hCalcPlastic(h, 355.0, &f, &again), 1);
  EXPECT_EQ(again, u);
  EXPECT_EQ(make(), eff);
  f = steel_test::Forces(-1500.0);
  EXPECT_EQ(FRT_hCalcBuckling(h, 355.0, &f, 1.0, 1.0, 1.0, 1.0, &b), 1) << LastError();

  // Forces not checked before: the section must be built (a repeated force
  // set takes the last check's result).
  JQX_TEST_FailNext(JQX_FAIL_CREATE);
  f = steel_test::Forces(-1400.0);
  ASSERT_EQ(FRT_hCalcPlastic(h, 355.0, &f, &u), 1);
  JQX_TEST_FailNext(0);
  EXPECT_EQ(u, -1.0);
  EXPECT_EQ(LastError(), ErrorText("kOtherError", "Make_EffCrossection"));
}

// A tube of 20 equal sides (circumradius 100 cm, t 0.5), each an internal
// plate of b = 2 100 sin(9°) = 31.287 cm: lambda_p = 62.57 / (28.4 2) =
// 1.1016, rho = (lambda_p - 0.22) / lambda_p² = 0.7265 (EN 1993-1-5
// (4.2)); Aeff = rho A = 227.29 cm², N -5000 kN: 5000 / 227.29 / 23.5 =
// 0.936.  Its effective section has 60 plates: the narrow build (49 at
// most) cannot build it.
TEST_F(Plastic, ClassFourPolygonTube) {
  const int h = FRT_hStartOnTheFly("EC", 0, 1.0, 1.0, 1.25, 0.0, nullptr);
  for (int k = 0; k < 20; ++k) {
    const double a0 = std::numbers::pi * k / 10, a1 = std::numbers::pi * (k + 1) / 10;
    FRT_hAddLine(h, 0, 100 * std::cos(a0), 100 * std::sin(a0), 100 * std::cos(a1), 100 * std::sin(a1), 0.5,
                 0.5, 0, 0, 0, 0);
  }
  ASSERT_EQ(FRT_hCalculate(h), 1) << LastError();
  FRT_InternalForces f = steel_test::Forces(-5000.0);
  double u = 0.0;
  ASSERT_EQ(FRT_hCalcPlastic(h, 235.0, &f, &u), 1);
  EXPECT_NEAR(u, 0.936, 0.0005);
}

TEST_F(Plastic, SolidRectangleByClosedForms) {
  // h = 20, b = 10: Npl = A f, Vpl = A f / sqrt 3, Mpl,y = b h² / 4 f, Mpl,z = h b² / 4 f.
  auto m = Member(6, {20, 10, 0, 0, 0, 0, 0});
  EXPECT_NEAR(m->PlasticValue(Ferrant::kN), 200 * kF, 1e-9);
  EXPECT_NEAR(m->PlasticValue(Ferrant::kVz), 200 * kF / kSqrt3, 1e-9);
  EXPECT_NEAR(m->PlasticValue(Ferrant::kMy), 10 * 400 / 4.0 * kF / 100, 1e-9);
  EXPECT_NEAR(m->PlasticValue(Ferrant::kMz), 20 * 100 / 4.0 * kF / 100, 1e-9);
  EXPECT_EQ(m->PlasticValue(Ferrant::kMx), 0.0);
  EXPECT_EQ(m->GetProfTypFei(), 0);
  const double Npl = m->GetNplRd(235), Mpl = m->GetMplyRd(235);
  FRT_InternalForces f{};
  f.My = 0.5 * Mpl;
  EXPECT_NEAR(m->CalcTSV_Util(235, &f), 0.5, 1e-12);
  // EN 1993-1-1 (6.32): M_N = Mpl (1 - n²), all forces raised together:
  // n = 0.5, M = 0.75 Mpl reaches it; N = 0.5 Npl with M = 0.55 Mpl by
  // 0.25 l² + 0.55 l = 1, l = 1.18254.
  f.N = -0.5 * Npl;
  f.My = 0.75 * Mpl;
  EXPECT_NEAR(m->CalcTSV_Util(235, &f), 1.0, 1e-12);
  f.My = 0.55 * Mpl;
  EXPECT_NEAR(m->CalcTSV_Util(235, &f), 1.0 / 1.1825424421, 1e-9);
  // With shear beyond 0.5 Vpl the whole rectangle (Av = A, 6.2.6(3)(h))
  // yields at (1 - rho) fy, 6.2.8(3): My 0.5 Mpl with Vz 0.8 Vpl reaches
  // 0.5 l = 1 - (1.6 l - 1)², so 2.56 l² = 2.7 l, l = 1.0546875.
  const double Vpl = m->GetVplzRd(235);
  f.N = 0.0;
  f.My = 0.5 * Mpl;
  f.Vz = 0.8 * Vpl;
  EXPECT_NEAR(m->CalcTSV_Util(235, &f), 2.56 / 2.7, 1e-9);
  f.My = 0.0;
  EXPECT_NEAR(m->CalcTSV_Util(235, &f), 0.8, 1e-12);
  f.Vz = 0.0;
  // Beyond the squash load: never a pass.
  f.N = -1.2 * Npl;
  f.My = 1.0;
  EXPECT_GT(m->CalcTSV_Util(235, &f), 1.2);
  EXPECT_EQ(m->GetMyRdNV(235, 1.2 * Npl, 0.0), 0.0);
  // Shear below 0.3 Vpl and axial force up to 0.1 Npl are ignored.
  EXPECT_EQ(m->GetMyRdNV(235, 0.1 * Npl, 0.3 * m->GetVplzRd(235)), Mpl);
  // Bending in both planes, and torsion, cannot be computed: negative.
  f = {};
  f.My = 1.0;
  f.Mz = 1.0;
  EXPECT_LT(m->CalcTSV_Util(235, &f), 0.0);
  f.Mz = 0.0;
  f.Mx = 1.0;
  EXPECT_LT(m->CalcTSV_Util(235, &f), 0.0);
}

TEST_F(Plastic, CircularHollowSectionByItsDiameterAndWall) {
  // EN 10210-2, CHS 168.3 x 5: Wpl = (D³ - d³) / 6 = 133.4 cm³, Av = 2 A / pi.
  auto m = Member(8, {16.83, 0.5, 0, 0, 0, 0, 0});
  const double D = 16.83, d = D - 2 * 0.5, A = m->SectionValues().A;
  EXPECT_NEAR(A, 25.65, 0.01);
  const double Wpl = (D * D * D - d * d * d) / 6;
  EXPECT_NEAR(m->PlasticValue(Ferrant::kMy), Wpl * kF / 100, 0.002 * Wpl * kF / 100);
  EXPECT_NEAR(m->PlasticValue(Ferrant::kMz), m->PlasticValue(Ferrant::kMy), 1e-12);
  EXPECT_NEAR(m->PlasticValue(Ferrant::kVz), 2 * A / std::numbers::pi * kF / kSqrt3, 0.001 * A * kF);
  // Torsion of a thin tube: 2 Am t fy / sqrt 3 with Am = pi dm² / 4.
  const double dm = D - 0.5;
  EXPECT_NEAR(m->PlasticValue(Ferrant::kMx), std::numbers::pi / 2 * dm * dm * 0.5 * kF / kSqrt3 / 100,
              0.001 * m->PlasticValue(Ferrant::kMx));
  EXPECT_EQ(m->GetProfTypFei(), 51);
}

TEST_F(Plastic, RectangularHollowSections) {
  // Rectangular tube 200 x 100 x 8: Wpl,y = (b h² - bi hi²) / 4, Wpl,z likewise.
  auto m = Member(9, {20, 0.8, 10, 0.8, 0, 0.8, 0});
  EXPECT_NEAR(m->PlasticValue(Ferrant::kMy), (10 * 400 - 8.4 * 18.4 * 18.4) / 4 * kF / 100, 1e-9);
  EXPECT_NEAR(m->PlasticValue(Ferrant::kMz), (20 * 100 - 18.4 * 8.4 * 8.4) / 4 * kF / 100, 1e-9);
  // EN 1993-1-1 6.2.6(3)(f): Av = A h / (b + h), A = 2 t (b + h - 2 t).
  EXPECT_NEAR(m->PlasticValue(Ferrant::kVz), 2 * 0.8 * 28.4 * 20 / 30 * kF / kSqrt3, 1e-9);
  EXPECT_EQ(m->GetProfTypFei(), 41);
  // Flanges of 8 and 12 mm: the plastic neutral axis lies 11.05 cm below
  // the top, Wpl,y = 317.5 cm³ (not the 283 of the symmetric closed form).
  auto u = Member(9, {20, 0.8, 10, 0.8, 0, 1.2, 0});
  EXPECT_NEAR(u->PlasticValue(Ferrant::kMy), 317.5 * kF / 100, 0.01 * 317.5 * kF / 100);
}

TEST_F(Plastic, ReferenceStrengthFollowsGamma0) {
  auto m = Member(0, {Ipe300::hw, Ipe300::tw, Ipe300::b, Ipe300::tf, Ipe300::b, Ipe300::tf, Ipe300::r}, 1.1);
  EXPECT_NEAR(m->FyRef(), 235.0 / 1.1, 1e-12);
  EXPECT_NEAR(m->GetNplRd(300.0), m->SectionValues().A * 30.0, 1e-9);
  EXPECT_EQ(m->GetProfTypFei(), 6);
}

TEST_F(Plastic, TheSearchAndTheIClosedFormAreTraced) {
  namespace fs = std::filesystem;
  const fs::path trace = fs::temp_directory_path() / "steel_plastic_trace.txt";
  {
    C1Ferrant m(kFerrantGTraits, "EC", 0, 1.0, 1.0, 1.25, 0,
                {Ipe300::hw, Ipe300::tw, Ipe300::b, Ipe300::tf, Ipe300::b, Ipe300::tf, Ipe300::r}, 0.0,
                trace.c_str());
  }
  std::ifstream in(trace);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\nPlastic-Values (mit TSV)  fyd=235.00 N/mm2\nfyd  =     235.00 N/mm2\nNpl  = "),
            std::string::npos);
  EXPECT_NE(text.find("Mwpl = "), std::string::npos);
  EXPECT_NE(text.find("\nPlastic-Values (Korrektur: I-Profile\nNpl  = "), std::string::npos);
  fs::remove(trace);
}

TEST_F(Plastic, AMemberWithoutASectionHasNoPlasticValues) {
  C1Ferrant m(kFerrantGTraits, "", "", "", "EC", 0, "", 1.0, 1.0, 1.25, 0.0);
  EXPECT_EQ(m.CalcPlasticValues(), 0);
  EXPECT_THROW(m.GetNplRd(235), Ferrant::Ferrant_ErrNo);
  EXPECT_EQ(LastError(), ErrorText("Illegal Profil", "GetNplRd"));
  // Built from lines and calculated, it has them.
  m.AddLine(0, -5, 0, 5, 0, 1, 1, 0, 0, 0, 0);
  m.AddLine(0, -5, 20, 5, 20, 1, 1, 0, 0, 0, 0);
  m.AddLine(0, 0, 0, 0, 20, 1, 1, 0, 0, 0, 0);
  m.Calculate();
  EXPECT_TRUE(m.HasPlasticValues());
  EXPECT_NEAR(m.GetNplRd(235), m.SectionValues().A * kF, 1e-9);
}

}  // namespace
