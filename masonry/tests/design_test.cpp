#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "murvex_design.h"
#include "murvex_error.h"
#include "trace_sink.h"

using namespace Murvex;

namespace {

class Design : public ::testing::Test {
 protected:
  SPartialFactors gamma{1.5, 1.3, 0.0};
  SSystem sys{};
  SMate mate{};
  SInternalForces forces;
  platform::TraceSink trace{"NUL"};

  void SetUp() override {
    mate.fk = 5.6, mate.fvk0 = 0.22, mate.fbtcal = 0.48, mate.dE = 5320.0;
    sys.iEdges = 2;
    WallLastError().Clear();
  }
  C1MurvexDesign Make(int annex = 0, double t = 24.0, double l = 4.0) {
    return C1MurvexDesign(gamma, annex, sys, t, l, trace);
  }
  // Runs a step that must fail and gives the code and method it recorded.
  template <class F>
  std::pair<int, std::string> Fails(F step) {
    try {
      step();
    } catch (Murvex_ErrNo code) {
      EXPECT_EQ(code, WallLastError().Code());
      return {code, WallLastError().Method()};
    }
    ADD_FAILURE() << "no error";
    return {0, ""};
  }
};

TEST_F(Design, PartialFactorFromTheCombinationFlags) {
  const C1MurvexDesign d = Make();
  EXPECT_EQ(d.GammaM(forces), 1.5);
  forces.bFire = 2;
  EXPECT_EQ(d.GammaM(forces), 1.3);
  forces.bFire = 0, forces.bAccidental = 1, forces.bThird = 1;
  EXPECT_EQ(d.GammaM(forces), 1.3);
  forces.bAccidental = 0;
  EXPECT_EQ(d.GammaM(forces), 0.0);
}

// EN 1996-1-1 6.1.2.1(3): below 0.1 m² the design strength is multiplied by
// (0.7 + 3A).
TEST_F(Design, SmallSectionsCarryLess) {
  const C1MurvexDesign d = Make();
  EXPECT_DOUBLE_EQ(d.CalcFd(&mate, 2400.0, forces, false), 0.1 * 5.6 / 1.5);
  EXPECT_DOUBLE_EQ(d.CalcFd(&mate, 800.0, forces, false), 0.1 * 5.6 / 1.5 * 0.94);
  EXPECT_DOUBLE_EQ(d.CalcFd(&mate, 1000.0, forces, false), 0.1 * 5.6 / 1.5);
  EXPECT_EQ(d.CalcFd(nullptr, 2400.0, forces, false), 0.0);
}

TEST_F(Design, AnnexOneTakesEtaAndTheReducedStrength) {
  EXPECT_DOUBLE_EQ(Make(1).CalcFd(&mate, 2400.0, forces, false), 0.85 * 0.56 / 1.5);
  EXPECT_DOUBLE_EQ(Make(1).CalcFd(&mate, 2400.0, forces, true), 0.8 * 0.85 * 0.56 / 1.5);
  EXPECT_DOUBLE_EQ(Make(0).CalcFd(&mate, 2400.0, forces, true), 0.56 / 1.5);
  forces.bFire = 1;
  EXPECT_DOUBLE_EQ(Make(1).CalcFd(&mate, 2400.0, forces, false), 0.56 / 1.3);
}

TEST_F(Design, ShearStrengthWithoutAxialForceIsTheInitialShearStrength) {
  double fvltd = -1, fvkd = -1;
  // Out of the plane: fvk = fvk0, no unit tension limit.
  EXPECT_DOUBLE_EQ(Make().CalcFvd(&mate, 0, forces, 0, false, &fvltd, &fvkd), 0.022);
  EXPECT_DOUBLE_EQ(fvkd, 0.022 / 1.5);
  EXPECT_DOUBLE_EQ(fvltd, 9999999.0 / 1.5);
  // In the plane with σ = 0: fvlt = 0.45 fbt, which governs here.
  EXPECT_DOUBLE_EQ(Make().CalcFvd(&mate, 0, forces, 1, true, &fvltd, &fvkd), 0.45 * 0.048);
  EXPECT_DOUBLE_EQ(fvltd, 0.45 * 0.048 / 1.5);
  sys.iPerpendOpen = 1;
  EXPECT_DOUBLE_EQ(Make().CalcFvd(&mate, 0, forces, 1, true, &fvltd, &fvkd), 0.011);
  // Out of the plane EN 1996-1-1 3.6.2(4) 0.5·fvk0; annex code 1 (DIN EN
  // 1996-1-1/NA, shear out of the plane) 0.667·fvk0.
  EXPECT_DOUBLE_EQ(Make().CalcFvd(&mate, 0, forces, 0, false, &fvltd, &fvkd), 0.5 * 0.022);
  EXPECT_DOUBLE_EQ(Make(1).CalcFvd(&mate, 0, forces, 0, false, &fvltd, &fvkd), 0.667 * 0.022);
  fvkd = -1;
  EXPECT_EQ(Make().CalcFvd(nullptr, 0, forces, 0, false, &fvltd, &fvkd), 0.0);
  EXPECT_EQ(fvkd, -1);
}

TEST_F(Design, ShearStrengthGrowsWithTheStressOnTheCompressedLength) {
  // Bottom, in the plane (DIN EN 1996-1-1/NA NCI zu 6.2): N = 200 kN and the
  // moment in the plane M = 100 kNm on l = 4 m, t = 24 cm: e = 50 cm,
  // lc = 1.5 (1 - 100/400) 400 = 450 > 400, so the whole length.  The
  // moment out of the plane does not shorten the length in the plane.
  forces.Nu = -200.0, forces.MSu = 100.0, forces.Mu = 400.0;
  double fvltd, fvkd;
  const double sigma = 200.0 / (400.0 * 24.0);
  const double fvk = 0.022 + 0.4 * sigma;
  const double fvlt = 0.45 * 0.048 * std::sqrt(sigma / 0.048 + 1.0);
  EXPECT_DOUBLE_EQ(Make().CalcFvd(&mate, 0, forces, 1, true, &fvltd, &fvkd), std::min(fvk, fvlt));
  EXPECT_DOUBLE_EQ(fvkd, fvk / 1.5);
  // A resultant exactly at the edge leaves no compressed length and no stress
  // to count on, not an infinite one.
  forces.MSu = 400.0;  // e = 200 cm = Lc/2
  EXPECT_DOUBLE_EQ(Make().CalcFvd(&mate, 0, forces, 1, true, &fvltd, &fvkd), 0.45 * 0.048);
  EXPECT_DOUBLE_EQ(fvkd, 0.022 / 1.5);
}

TEST_F(Design, ModulusAndItsRefusal) {
  EXPECT_DOUBLE_EQ(Make().CalcE(&mate, forces), 532.0 / 1.5);
  EXPECT_EQ(Make().CalcE(nullptr, forces), 0.0);
  mate.dE = 0.009;
  EXPECT_EQ(Fails([&] { Make().CalcE(&mate, forces); }), std::make_pair(9, std::string("CalcE")));
  mate.fbtcal = 0.009;
  EXPECT_EQ(Fails([&] { Make().CalcFvd(&mate, 0, forces, 0, false, nullptr, nullptr); }),
            std::make_pair(9, std::string("CalcFvd")));
}

TEST_F(Design, MaterialValuesThatAreNotNumbersAreRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  SMate bad = mate;
  bad.fk = nan;
  EXPECT_EQ(Fails([&] { Make().CalcFd(&bad, 2400, forces, false); }).first, 9);
  bad = mate, bad.fvk0 = inf;
  EXPECT_EQ(Fails([&] { Make().CalcFvd(&bad, 0, forces, 0, false, nullptr, nullptr); }).first, 9);
  bad = mate, bad.fbtcal = nan;
  EXPECT_EQ(Fails([&] { Make().CalcFvd(&bad, 0, forces, 0, false, nullptr, nullptr); }).first, 9);
  bad = mate, bad.dE = inf;
  EXPECT_EQ(Fails([&] { Make().CalcE(&bad, forces); }).first, 9);
}

// EN 1996-1-1 (5.6) and (5.8) with h = 2.5 m, L = 4 m.
TEST_F(Design, EffectiveHeightOfWallsHeldAtTheirEdges) {
  sys.dL = 4.0;
  sys.iEdges = 3;
  EXPECT_NEAR(Make().CalcSk(2.5, 0.0), 2.396, 0.0005);
  // ρ2 = 0.75: floors clamping the wall, bearing over more than 2/3 of it.
  sys.bClamp = 1, sys.dBearing = 24.0;
  sys.iEdges = 4;
  EXPECT_NEAR(Make().CalcSk(2.5, 0.0), 1.537, 0.0005);
  sys.iEdges = 2;
  EXPECT_DOUBLE_EQ(Make().CalcSk(2.5, 0.0), 0.75 * 2.5);
  EXPECT_DOUBLE_EQ(Make().CalcSk(2.5, 6.1), 2.5);  // e > t/4
  sys.dBearing = 16.0;
  EXPECT_DOUBLE_EQ(Make().CalcSk(2.5, 0.0), 2.5);  // a < 0.67 t
  sys.iEdges = 1;
  EXPECT_DOUBLE_EQ(Make().CalcSk(2.5, 0.0), 5.0);
}

TEST_F(Design, EffectiveHeightOfLongWallsWithThreeOrFourHeldEdges) {
  sys.iEdges = 3, sys.dL = 1.0;
  EXPECT_DOUBLE_EQ(Make().CalcSk(4.0, 0.0), 1.5);
  EXPECT_DOUBLE_EQ(Make().CalcSk(6.0, 0.0), 1.8);
  sys.iEdges = 4;
  EXPECT_DOUBLE_EQ(Make().CalcSk(4.0, 0.0), 0.5);
  // Annex code 1: at least 0.3 h for every h; L/2 beyond h = L.
  sys.iEdges = 3;
  EXPECT_DOUBLE_EQ(Make(1).CalcSk(4.0, 0.0), std::max(4.0 / (1.0 + std::pow(4.0 / 3.0, 2)), 1.2));
  sys.iEdges = 4;
  EXPECT_DOUBLE_EQ(Make(1).CalcSk(1.0, 0.0), 0.5);
  EXPECT_DOUBLE_EQ(Make(1).CalcSk(1.1, 0.0), 0.5);
}

TEST_F(Design, AnnexOneClampingFactorByThickness) {
  sys.bClamp = 1;
  const struct {
    double t, a, rho2;
  } cases[] = {{17.5, 17.5, 0.90}, {17.5, 17.0, 1.0}, {11.5, 11.5, 0.75}, {24.0, 24.0, 0.90},
               {25.0, 25.0, 1.0}, {30.0, 20.0, 1.0}};
  for (const auto& c : cases) {
    sys.dBearing = c.a;
    EXPECT_DOUBLE_EQ(Make(1, c.t).CalcSk(2.5, 0.0), c.rho2 * 2.5) << c.t << " " << c.a;
  }
}

TEST_F(Design, EdgeSupportsTheEffectiveHeightDoesNotHandle) {
  const std::pair<int, std::string> error8{8, "CalcSk"};
  for (int n : {0, 5, -1}) {
    sys.iEdges = n;
    EXPECT_EQ(Fails([&] { Make().CalcSk(2.5, 0.0); }), error8) << n;
  }
  sys.dL = 4.0;
  for (int n : {3, 4}) {
    sys.iEdges = n;
    EXPECT_EQ(Fails([&] { Make(8).CalcSk(2.5, 0.0); }), error8);
    EXPECT_EQ(Fails([&] { Make(-1).CalcSk(2.5, 0.0); }), error8);
  }
  // No distance to the holding walls would mean no buckling at all.
  for (double L : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    sys.dL = L;
    for (int n : {3, 4})
      for (int annex : {0, 1}) {
        sys.iEdges = n;
        EXPECT_EQ(Fails([&] { Make(annex).CalcSk(2.5, 0.0); }), error8) << L << " " << n << " " << annex;
      }
  }
  sys.iEdges = 2;
  EXPECT_EQ(Fails([&] { Make().CalcSk(std::numeric_limits<double>::infinity(), 0.0); }), error8);
}

TEST_F(Design, AnErrorRecordsAndEndsTheTrace) {
  platform::TraceSink open;
  const std::string path = ::testing::TempDir() + "design_trace.txt";
  ASSERT_TRUE(open.Open(path));
  sys.iEdges = 0;
  const C1MurvexDesign d(gamma, 0, sys, 24.0, 4.0, open);
  EXPECT_THROW(d.CalcSk(2.5, 0.0), Murvex_ErrNo);
  EXPECT_FALSE(open.IsOpen());
  std::FILE* f = std::fopen(path.c_str(), "r");
  ASSERT_NE(f, nullptr);
  char line[64] = {};
  const size_t n = std::fread(line, 1, sizeof line - 1, f);
  std::fclose(f);
  EXPECT_EQ(std::string(line, n), "\n\"ERROR 8 in function CalcSk\n");
  std::remove(path.c_str());
}

TEST(AnnexRules, RecommendedRulesForAnnexCodesZeroAndTwoToSeven) {
  for (int group : {1, 2, 3}) {
    EXPECT_TRUE(IsNotAnnex1(0, group));
    for (int annex = 2; annex <= 7; ++annex) EXPECT_TRUE(IsNotAnnex1(annex, group));
    for (int annex : {1, 8, -1}) EXPECT_FALSE(IsNotAnnex1(annex, group));
  }
  EXPECT_TRUE(IsNotAnnex1(0, 9));
  EXPECT_FALSE(IsNotAnnex1(2, 9));
}

TEST(LastError, TextNamesTheMethodAndIsClearedByReading) {
  C1LastError& state = WallLastError();
  state.Set(IllegalNorm, "ctor");
  EXPECT_EQ(state.TakeText(), "Illegal Norm in function:  C1Murvex::ctor");
  EXPECT_EQ(state.TakeText(), "NoError in function:  C1Murvex::");
  state.Set(IllegalRow, "SetGeom");
  char buffer[64];
  state.TakeText(buffer);
  EXPECT_STREQ(buffer, " in function:  C1Murvex::SetGeom");
  state.Set(MissingMaterial, "CalcWall");
  state.TakeText(nullptr);  // nothing read: the error stays
  EXPECT_EQ(state.Code(), MissingMaterial);
  EXPECT_EQ(state.TakeText(), "Missing Material in function:  C1Murvex::CalcWall");
  EXPECT_EQ(ErrorMessage(5), "Illegal Gamma");
  EXPECT_EQ(ErrorMessage(13), "");
  EXPECT_EQ(ErrorMessage(-1), "");
}

}  // namespace
