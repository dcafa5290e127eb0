// Crane runway girders: local wheel stresses on the top flange (EN 1993-6
// 5.7, Table 5.1) and on the bottom flange (EN 1993-6 5.8, Tables 5.2 and
// 5.3, 6.7 Table 6.2), and the shear-lag effective width of flanges (EN
// 1993-1-5 3.2, Table 3.1, and 3.3).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "steel_test_support.h"

namespace {

using steel_test::ErrorText;
using steel_test::LastError;

// A welded girder built from its centre lines (cm): top flange bt x tt at
// z = 0, web tw from z = 0 to z = hWeb (the flanges' centre lines), bottom
// flange of two halves from the web outwards, thickness tRoot at the web and
// tTip at the tip; fillet radius rWeb at both ends of the web.
struct Girder {
  double bt = 30.0, tt = 2.0, tw = 1.0, hWeb = 102.0;
  double bb = 30.0, tRoot = 2.0, tTip = 2.0, rWeb = 0.0;
  int n = 0;
  const char* norm = "EC";

  int Start() const {
    const int h = FRT_hStartOnTheFly(norm, n, 1.0, 1.0, 1.25, 0.0, "");
    const double r = rWeb;
    FRT_hAddLine(h, 0, -0.5 * bt, 0, 0.5 * bt, 0, tt, tt, 0, 0, 0, 0);
    FRT_hAddLine(h, 0, 0, 0, 0, hWeb, tw, tw, r, r, r, r);
    FRT_hAddLine(h, 0, 0, hWeb, -0.5 * bb, hWeb, tRoot, tTip, 0, 0, 0, 0);
    FRT_hAddLine(h, 0, 0, hWeb, 0.5 * bb, hWeb, tRoot, tTip, 0, 0, 0, 0);
    return FRT_hCalculate(h) == 1 ? h : 0;
  }
};

// The elements of one plate type, in element order.
std::vector<int> ElementsOfType(int h, int typ) {
  std::vector<int> found;
  FRT_ElementLagerung e{};
  for (int i = 0; FRT_hGetElementValues(h, i, &e) == 1; ++i) {
    if (e.Typ == typ) found.push_back(i);
  }
  return found;
}

// The rail of the EN 1993-6 Table 5.1 cases: Ir 1000 cm⁴, bfr 10, hr 8 cm.
FRT_KranData TopFlangeWheel() {
  FRT_KranData d{};
  d.mode = 0;
  d.F1 = 100.0;
  d.F2 = 80.0;
  d.spacing = 3.0;
  d.railFixing = 0;
  d.bfr = 10.0;
  d.hr = 8.0;
  d.Ir = 1000.0;
  return d;
}

class CraneRunway : public ::testing::Test {
 protected:
  void SetUp() override { LastError(); }
  void TearDown() override {
    FRT_hCloseAll();
    FRT_iCloseAll();
  }
};

// EN 1993-6 Table 5.1 with beff = bfr + hr + tf = 20 cm, tf 2, tw 1: If,eff
// = 20 * 2³/12 = 13.333, Ir + If,eff = 1013.33 cm⁴; rigidly fixed with Ar
// 50 cm², er 4 cm: Irf = 1568.89 cm⁴ about the combined centroid.
TEST_F(CraneRunway, EffectiveLoadedLengthOfTable51) {
  const int h = Girder{}.Start();
  ASSERT_NE(h, 0);
  struct Case {
    const char* name;
    int railFixing;
    double tPad, Ar, er, leff;
  } cases[] = {
      {"(b) not rigidly fixed: 3.25 (1013.33/1)^(1/3)", 0, 0.0, 0, 0, 32.644},
      {"(b) pad thinner than 6 mm", 0, 0.59, 0, 0, 32.644},
      {"(c) 6 mm elastomeric pad: 4.25 (1013.33/1)^(1/3)", 0, 0.6, 0, 0, 42.687},
      {"(a) rigidly fixed: 3.25 (1568.89/1)^(1/3)", 1, 0.0, 50, 4, 37.763},
      {"(c) a rail on a pad does not act with the flange", 1, 0.6, 50, 4, 42.687},
  };
  for (const Case& c : cases) {
    FRT_KranData d = TopFlangeWheel();
    d.railFixing = c.railFixing;
    d.tPad = c.tPad;
    d.Ar = c.Ar;
    d.er = c.er;
    FRT_ResKranLocal r{};
    ASSERT_EQ(FRT_hCalcKranLocal(h, &d, &r, false), 1) << c.name << LastError();
    EXPECT_NEAR(r.leff, c.leff, 0.002) << c.name;
    // EN 1993-6 5.7.1 and 5.7.2: sigma_oz = F / (leff tw), tau = 0.2 sigma_oz.
    EXPECT_NEAR(r.sigmaOz, -10.0 * 100.0 / c.leff, 0.002) << c.name;
    EXPECT_NEAR(r.tauOxz, 0.2 * 10.0 * 100.0 / c.leff, 0.001) << c.name;
    EXPECT_EQ(r.F, 100.0) << c.name;
  }
  // The first case by hand: sigma_oz 30.634, tau 6.127 N/mm².
  FRT_KranData d = TopFlangeWheel();
  FRT_ResKranLocal r{};
  ASSERT_EQ(FRT_hCalcKranLocal(h, &d, &r, false), 1);
  EXPECT_NEAR(r.sigmaOz, -30.634, 0.001);
  EXPECT_NEAR(r.tauOxz, 6.127, 0.001);
}

TEST_F(CraneRunway, TopFlangeWheelElementsAndPositions) {
  const int h = Girder{}.Start();
  ASSERT_NE(h, 0);
  FRT_KranData d = TopFlangeWheel();
  FRT_ResKranLocal r{};
  ASSERT_EQ(FRT_hCalcKranLocal(h, &d, &r, false), 1);
  ASSERT_EQ(ElementsOfType(h, 3).size() + ElementsOfType(h, 4).size(), 1u);
  const std::vector<int> top = ElementsOfType(h, 1);
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(r.t[0][0], 1.0);
  // The web's top end lies half the flange thickness below its start node.
  EXPECT_NEAR(r.pos[0][0], 1.0 / 102.0, 1e-12);
  // The rail foot's edge, bfr/2 from the web on each 15 cm half.
  EXPECT_EQ((std::set<int>{r.element[1][0], r.element[1][1]}), (std::set<int>(top.begin(), top.end())));
  EXPECT_NEAR(r.pos[1][0] + r.pos[1][1], 1.0, 1e-12);
  EXPECT_NEAR(std::fabs(r.pos[1][0] - r.pos[1][1]), 1.0 / 3.0, 1e-12);
  EXPECT_EQ(r.t[1][0], 2.0);
  EXPECT_EQ(r.t[1][1], 2.0);
  // Mode 0 writes nothing of the bottom flange.
  EXPECT_EQ(r.element[2][0], -1);
  EXPECT_EQ(r.sigmaOx[1][0], 0.0);
}

TEST_F(CraneRunway, TwoWheelsCountWhenTheirSpreadsOverlap) {
  const int h = Girder{}.Start();
  ASSERT_NE(h, 0);
  FRT_KranData d = TopFlangeWheel();
  d.railFixing = -1;  // no rail: the caller gives leff itself
  d.spacing = 1.0;
  for (auto [bfr, F] : {std::pair{100.0, 100.0}, std::pair{100.1, 180.0}}) {
    d.bfr = bfr;
    FRT_ResKranLocal r{};
    ASSERT_EQ(FRT_hCalcKranLocal(h, &d, &r, false), 1);
    EXPECT_EQ(r.leff, bfr);
    EXPECT_EQ(r.F, F) << bfr;
    EXPECT_NEAR(r.sigmaOz, -10.0 * F / bfr, 1e-9);
  }
}

// The root radius widens the spread by 2r (EN 1993-6 5.7.1(3), 45 degrees);
// at the weld toe the stress falls with (1 - (z/hw)²).
TEST_F(CraneRunway, RootRadiusAndWeldToe) {
  Girder g;
  g.rWeb = 1.0;
  const int h = g.Start();
  ASSERT_NE(h, 0);
  FRT_KranData d = TopFlangeWheel();
  d.railFixing = -1;
  d.bfr = 30.0;
  FRT_ResKranLocal r{};
  ASSERT_EQ(FRT_hCalcKranLocal(h, &d, &r, false), 1);
  EXPECT_NEAR(r.sigmaOz, -10.0 * 100.0 / 32.0, 1e-9);
  FRT_ElementLagerung web{};
  ASSERT_EQ(FRT_hGetElementValues(h, r.element[0][0], &web), 1);
  d.bAtWeldToe = 1;
  ASSERT_EQ(FRT_hCalcKranLocal(h, &d, &r, false), 1);
  const double z = web.da + 1.0;
  EXPECT_NEAR(r.sigmaOz, -10.0 * 100.0 / 32.0 * (1.0 - (z / 100.0) * (z / 100.0)), 1e-9);
}

TEST_F(CraneRunway, KeptIndicesMustNameTheRightPlates) {
  const int h = Girder{}.Start();
  ASSERT_NE(h, 0);
  const int web = ElementsOfType(h, 4).empty() ? ElementsOfType(h, 3)[0] : ElementsOfType(h, 4)[0];
  const int top = ElementsOfType(h, 1)[0];
  const int bottom = ElementsOfType(h, 2)[0];
  FRT_KranData d = TopFlangeWheel();
  struct Case {
    int webIndex, flangeIndex, result;
  } cases[] = {
      {web, top, 1}, {-1, -1, 1}, {top, -1, 0}, {web, bottom, 0}, {150, top, 0}, {web, 7, 0},
  };
  for (const Case& c : cases) {
    FRT_ResKranLocal r{};
    FRT_ResKranLocalClear(&r);
    r.element[0][0] = c.webIndex;
    r.element[1][0] = c.flangeIndex;
    EXPECT_EQ(FRT_hCalcKranLocal(h, &d, &r, true), c.result) << c.webIndex << " " << c.flangeIndex;
    if (c.result == 0) {
      EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_KranLocal"));
    }
    // Kept indices are not rewritten.
    EXPECT_EQ(r.element[0][0], c.webIndex);
  }
}

TEST_F(CraneRunway, RefusedTopFlangeInput) {
  const int h = Girder{}.Start();
  ASSERT_NE(h, 0);
  FRT_ResKranLocal r{};
  EXPECT_EQ(FRT_hCalcKranLocal(h, nullptr, &r, false), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_KranLocal"));
  EXPECT_EQ(r.element[0][0], -1);  // cleared all the same
  FRT_KranData d = TopFlangeWheel();
  EXPECT_EQ(FRT_hCalcKranLocal(h, &d, nullptr, false), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_KranLocal"));

  struct Case {
    const char* name;
    void (*edit)(FRT_KranData&);
    const char* message;
  } cases[] = {
      {"no second moment", [](FRT_KranData& k) { k.Ir = -20.0; }, "kIllegalParameter"},
      {"no rail, no length", [](FRT_KranData& k) { k.railFixing = -1, k.bfr = 0.0; }, "kIllegalParameter"},
      {"NaN rail", [](FRT_KranData& k) { k.hr = NAN; }, "kIllegalParameter"},
      {"infinite wheel", [](FRT_KranData& k) { k.F1 = INFINITY; }, "Illegal InternalForce"},
  };
  for (const Case& c : cases) {
    FRT_KranData k = TopFlangeWheel();
    c.edit(k);
    EXPECT_EQ(FRT_hCalcKranLocal(h, &k, &r, false), 0) << c.name;
    EXPECT_EQ(LastError(), ErrorText(c.message, "Calc_KranLocal")) << c.name;
  }
  // A section without a top flange: a single plate.
  const int plate = FRT_hStartOnTheFly("EC", 0, 1.0, 1.0, 1.25, 0.0, "");
  FRT_hAddLine(plate, 0, 0, 0, 0, 20, 1, 1, 0, 0, 0, 0);
  ASSERT_EQ(FRT_hCalculate(plate), 1);
  EXPECT_EQ(FRT_hCalcKranLocal(plate, &d, &r, false), 0);
  EXPECT_EQ(LastError(), ErrorText("kNoFlangeTElement", "Calc_KranLocal"));
}

// ---- A wheel on the bottom flange ------------------------------------------

// EN 1993-6 Table 5.2 (parallel flanges) and Table 5.3 (tapered flanges) at
// mu = 0.5: cx0, cx1, cx2, cy0, cy1.
constexpr double kTable52[5] = {0.42828, 1.48515, 0.08488, -0.92253, 1.29335};
constexpr double kTable53[5] = {0.44864, 1.25756, 0.66551, -0.53894, 0.50668};

// mu = 2 n / (b - tw) = 0.5 on a 30 cm flange with a 1 cm web: n = 7.25.
FRT_KranData BottomFlangeWheel() {
  FRT_KranData d{};
  d.mode = 1;
  d.fyFlange = 235.0;
  d.F1 = 100.0;
  d.F2 = 100.0;
  d.spacing = 10.0;
  d.nTip = 7.25;
  d.endType = 0;
  d.xw = 5.0;
  return d;
}

// The half whose tip lies at its start carries its points mirrored.
void ExpectPointStresses(const FRT_ResKranLocal& r, const double* c, double t, double f,
                         const char* name) {
  const double perT2 = 10.0 * f * 100.0 / (t * t);
  for (int k = 0; k < 2; ++k) {
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(r.sigmaOx[j][k], c[j] * perT2, 3e-4 * perT2) << name << " point " << j;
    }
    EXPECT_NEAR(r.sigmaOy[0][k], c[3] * perT2, 3e-4 * perT2) << name;
    EXPECT_NEAR(r.sigmaOy[1][k], c[4] * perT2, 3e-4 * perT2) << name;
    EXPECT_EQ(r.sigmaOy[2][k], 0.0) << name;
  }
}

TEST_F(CraneRunway, BottomFlangeStressesOfTables52And53) {
  Girder parallel;
  const int h = parallel.Start();
  ASSERT_NE(h, 0);
  FRT_KranData d = BottomFlangeWheel();
  FRT_ResKranLocal r{};
  ASSERT_EQ(FRT_hCalcKranLocal(h, &d, &r, false), 1) << LastError();
  ExpectPointStresses(r, kTable52, 2.0, 1.0, "parallel");
  EXPECT_EQ(r.F, 100.0);  // wheels 10 m apart
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(r.t[0][k], 2.0);
    // Root at the web's face (tw / 2 = 0.5 cm from its centre line, EN
    // 1993-1-5 4.4(2), as the classification takes it), wheel 7.25 from the
    // tip, tip at the element's free end.
    const bool tipAtStart = r.pos[2][k] == 0.0;
    EXPECT_NEAR(r.pos[0][k], tipAtStart ? 14.5 / 15.0 : 0.5 / 15.0, 1e-12);
    EXPECT_NEAR(r.pos[1][k], tipAtStart ? 7.25 / 15.0 : 7.75 / 15.0, 1e-12);
    EXPECT_EQ(r.pos[2][k], tipAtStart ? 0.0 : 1.0);
  }
  // A flange 3.2 cm at the web and 1 cm at the tip slopes atan(2.2/14.5) =
  // 8.6 degrees over its clear width: Table 5.3, every point at the
  // thickness under the wheel (EN 1993-6 5.8(1)): 1 + 2.2 * 7.25/15.
  Girder tapered;
  tapered.tRoot = 3.2;
  tapered.tTip = 1.0;
  const int t = tapered.Start();
  ASSERT_NE(t, 0);
  ASSERT_EQ(FRT_hCalcKranLocal(t, &d, &r, false), 1) << LastError();
  ExpectPointStresses(r, kTable53, 1.0 + 2.2 * 7.25 / 15.0, 1.0, "tapered");
  // 2.8 cm at the web: 7.1 degrees, still Table 5.2.
  tapered.tRoot = 2.8;
  const int nearly = tapered.Start();
  ASSERT_NE(nearly, 0);
  ASSERT_EQ(FRT_hCalcKranLocal(nearly, &d, &r, false), 1) << LastError();
  ExpectPointStresses(r, kTable52, 1.0 + 1.8 * 7.25 / 15.0, 1.0, "7.6 degrees");
}

// EN 1993-6 6.7 (6.2): Ff,Rd = leff tf² fy / (4 m gamma_M0) (1 - (sigma_f
// gamma_M0/fy)²).  tf 1.5 and m = (b - tw) / 2 - n = 14.5 - 7.25 = 7.25
// (6.7(2), r = 0); end type 1 with the wheels far apart: leff = 1.414 c +
// xw = 40 cm (Table 6.2): Ff,Rd = 40 * 1.5² * 23.5 / 29 = 72.93 kN.
TEST_F(CraneRunway, BottomFlangeResistanceOf67) {
  Girder g;
  g.tRoot = g.tTip = 1.5;
  FRT_KranData d = BottomFlangeWheel();
  d.endType = 1;
  d.xw = (40.0 - 1.414 * 14.5) / 100.0;
  struct Case {
    const char* name;
    int n;
    double sigmaFlange, utl;
  } cases[] = {
      {"6.7 by hand", 0, 0.0, 100.0 / 72.931},
      {"flange stress fy/2: (1 - 0.25)", 0, -117.5, 100.0 / (72.931 * 0.75)},
      {"Start option n = 1: 0.75", 1, 0.0, 0.75 * 100.0 / 72.931},
      {"no resistance left", 0, 235.0, 999.0},
  };
  for (const Case& c : cases) {
    g.n = c.n;
    const int h = g.Start();
    ASSERT_NE(h, 0);
    d.sigmaFlange[0] = d.sigmaFlange[1] = c.sigmaFlange;
    FRT_ResKranLocal r{};
    ASSERT_EQ(FRT_hCalcKranLocal(h, &d, &r, false), 1) << c.name << LastError();
    EXPECT_NEAR(r.utl[0], c.utl, 2e-4 * c.utl) << c.name;
    EXPECT_NEAR(r.utl[1], c.utl, 2e-4 * c.utl) << c.name;
  }
}

// EN 1993-6 6.7(2) for a rolled flange: m = (b - tw)/2 - 0.8 r - n.  The
// same girder with r = 1 cm: m = 14.5 - 0.8 - 7.25 = 6.45, m + n = 13.7;
// leff = 1.414 (m + n) + xw = 19.372 + 19.497 = 38.869 cm (Table 6.2);
// Ff,Rd = 38.869 * 1.5² * 23.5 / (4 * 6.45) = 79.66 kN.  (The clear width
// c = 13.5 alone as m + n would give 81.61 kN, on the unsafe side.)
TEST_F(CraneRunway, BottomFlangeLeverOfARolledFlange) {
  Girder g;
  g.tRoot = g.tTip = 1.5;
  g.rWeb = 1.0;
  const int h = g.Start();
  ASSERT_NE(h, 0);
  FRT_KranData d = BottomFlangeWheel();
  d.endType = 1;
  d.xw = (40.0 - 1.414 * 14.5) / 100.0;
  const double toRoot = 14.5 - 0.8, m = toRoot - 7.25;
  const double FfRd = (1.414 * toRoot + 100.0 * d.xw) * 1.5 * 1.5 * 23.5 / (4.0 * m);
  EXPECT_NEAR(FfRd, 79.66, 0.01);
  FRT_ResKranLocal r{};
  ASSERT_EQ(FRT_hCalcKranLocal(h, &d, &r, false), 1) << LastError();
  EXPECT_NEAR(r.utl[0], 100.0 / FfRd, 2e-4 * 100.0 / FfRd);
  EXPECT_NEAR(r.utl[1], 100.0 / FfRd, 2e-4 * 100.0 / FfRd);
}

// Table 6.2 end lengths: 2c at an unstiffened end; with end type 2 a second
// wheel far away adds nothing to 2.828 c + xw + 2c²/xw.
TEST_F(CraneRunway, BottomFlangeEffectiveLengthAtTheEnd) {
  Girder g;
  g.tRoot = g.tTip = 1.5;
  const int h = g.Start();
  ASSERT_NE(h, 0);
  const double c = 14.5, m = 7.25, xw = 20.0;
  const double unit = 1.5 * 1.5 * 23.5 / (4.0 * m);  // Ff,Rd per cm of length
  struct Case {
    int endType;
    double spacing, leff;
  } cases[] = {
      {0, 10.0, 2.0 * c},
      {2, 10.0, 2.828 * c + xw + 2.0 * c * c / xw},
      {2, 0.1, 0.5 * (10.0 + xw) + 2.828 * c + 2.0 * c * c / xw},
  };
  for (const Case& k : cases) {
    FRT_KranData d = BottomFlangeWheel();
    d.endType = k.endType;
    d.xw = xw / 100.0;
    d.spacing = k.spacing;
    d.F2 = 0.0;
    FRT_ResKranLocal r{};
    ASSERT_EQ(FRT_hCalcKranLocal(h, &d, &r, false), 1) << LastError();
    EXPECT_NEAR(r.utl[0], 100.0 / (k.leff * unit), 1e-9) << k.endType << " " << k.spacing;
  }
}

TEST_F(CraneRunway, RefusedBottomFlangeInput) {
  const int h = Girder{}.Start();
  ASSERT_NE(h, 0);
  struct Case {
    const char* name;
    void (*edit)(FRT_KranData&);
  } cases[] = {
      {"wheel beyond the clear width", [](FRT_KranData& k) { k.nTip = 14.5; }},
      {"wheel off the flange", [](FRT_KranData& k) { k.nTip = -0.5; }},
      {"no flange strength", [](FRT_KranData& k) { k.fyFlange = 0.0; }},
      {"end type 2 at the end", [](FRT_KranData& k) { k.endType = 2, k.xw = 0.0; }},
      {"unknown end type", [](FRT_KranData& k) { k.endType = 3, k.xw = 0.1; }},
  };
  for (const Case& c : cases) {
    FRT_KranData k = BottomFlangeWheel();
    c.edit(k);
    FRT_ResKranLocal r{};
    EXPECT_EQ(FRT_hCalcKranLocal(h, &k, &r, false), 0) << c.name;
    EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_KranLocal")) << c.name;
  }
  FRT_KranData d = BottomFlangeWheel();
  FRT_ResKranLocal r{};
  FRT_ResKranLocalClear(&r);  // kept index -1: no bottom flange named
  EXPECT_EQ(FRT_hCalcKranLocal(h, &d, &r, true), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_KranLocal"));
  Girder din;
  din.norm = "DIN";
  const int dh = din.Start();
  EXPECT_EQ(FRT_hCalcKranLocal(dh, &d, &r, false), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal Norm", "Calc_KranLocal"));
  // Other modes compute nothing.
  d.mode = 2;
  EXPECT_EQ(FRT_hCalcKranLocal(dh, &d, &r, false), 1);
  EXPECT_EQ(r.F, 0.0);
}

// ---- Shear-lag effective width ----------------------------------------------

// EN 1993-1-5 Table 3.1 at kappa = b0/Le = 0.3 (b0 15 cm, Le 0.5 m):
// beta1 = 1/(1 + 6.4 kappa²) = 0.63452, beta2 = 0.34060, beta0 = (0.55 +
// 0.025/kappa) beta1 = 0.40186; 3.3: beta^kappa; 3.2.2: sigma2/sigma1 =
// 1.25 (beta - 0.2).
TEST_F(CraneRunway, ShearLagWidthOfTable31) {
  const int h = Girder{}.Start();
  ASSERT_NE(h, 0);
  const int flange = ElementsOfType(h, 1)[0];
  struct Case {
    int location, mode;
    double L, width, factor;
    int computed;
  } cases[] = {
      {0, 0, 0.5, 15.0 * std::pow(0.63452, 0.3), 1.0, 1},
      {1, 0, 0.5, 15.0 * std::pow(0.34060, 0.3), 1.0, 1},
      {2, 0, 0.5, 15.0 * std::pow(0.40186, 0.3), 1.0, 1},
      {3, 0, 0.5, 15.0 * std::pow(0.34060, 0.3), 1.0, 1},
      {0, 11, 0.5, 15.0 * 0.63452, 1.25 * (0.63452 - 0.2), 1},
      {1, 11, 0.5, 15.0 * 0.34060, 1.25 * (0.34060 - 0.2), 1},
      {0, 0, 0.3, 15.0 * 0.62017, 1.0, 1},  // kappa 0.5: (1/2.6)^0.5
      {0, 0, 15.0, 15.0, 1.0, 0},           // kappa 0.01: no shear lag
      {4, 0, 0.5, 15.0, 1.0, 0},            // no such location
  };
  for (const Case& c : cases) {
    double width = -1.0, factor = -1.0;
    int computed = -1;
    ASSERT_EQ(FRT_hCalc_bEff(h, flange, c.mode, c.location, c.L, &width, &factor, &computed), 1);
    EXPECT_NEAR(width, c.width, 2e-5 * c.width) << c.location << " " << c.mode << " " << c.L;
    EXPECT_NEAR(factor, c.factor, 2e-5) << c.location << " " << c.mode;
    EXPECT_EQ(computed, c.computed);
  }
  // The web has no shear lag; an index past the elements reads nothing.
  double width = -1.0, factor = -1.0;
  int computed = -1;
  const int web = ElementsOfType(h, 4).empty() ? ElementsOfType(h, 3)[0] : ElementsOfType(h, 4)[0];
  ASSERT_EQ(FRT_hCalc_bEff(h, web, 0, 0, 0.5, &width, &factor, &computed), 1);
  EXPECT_EQ(computed, 0);
  EXPECT_EQ(width, 102.0);
  width = -1.0;
  ASSERT_EQ(FRT_hCalc_bEff(h, 5, 0, 0, 0.5, &width, &factor, &computed), 1);
  EXPECT_EQ(computed, 0);
  EXPECT_EQ(width, -1.0);
  EXPECT_EQ(factor, 1.0);
  EXPECT_EQ(FRT_hCalc_bEff(h, flange, 0, 0, 0.0, &width, &factor, &computed), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_bEff"));
  EXPECT_EQ(FRT_hCalc_bEff(h, flange, 0, 0, 0.5, &width, &factor, nullptr), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_bEff"));
  Girder din;
  din.norm = "DIN";
  EXPECT_EQ(FRT_hCalc_bEff(din.Start(), flange, 0, 0, 0.5, &width, &factor, &computed), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal Norm", "Calc_bEff"));
  EXPECT_EQ(FRT_iCalc_bEff(h, flange, 0, 0, 0.5, &width, &factor, &computed), 0);
}

}  // namespace
