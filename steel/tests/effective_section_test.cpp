// The class-4 effective cross-section (EN 1993-1-5 4.3, 4.4, 4.5.4) and the
// cold-formed plate groups with the distortional buckling of stiffeners (EN
// 1993-1-3 5.5.3), through the exports and on the member.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "c1_ferrant.h"
#include "steel_test_support.h"

namespace {

using steel_test::Forces;
using steel_test::LastError;

struct Line {
  double yA, zA, yE, zE, t;
};

// A member built from wall lines (cm), "EC", gamma_M0 = gamma_M1 = 1.
int OnTheFly(const std::vector<Line>& lines, const char* trace = nullptr) {
  const int h = FRT_hStartOnTheFly("EC", 0, 1.0, 1.0, 1.25, 0.0, trace);
  for (const Line& l : lines) FRT_hAddLine(h, 0, l.yA, l.zA, l.yE, l.zE, l.t, l.t, 0, 0, 0, 0);
  EXPECT_EQ(FRT_hCalculate(h), 1);
  return h;
}

// Welded I: flanges bf x tf and web hw x tw between the flange centre lines.
int WeldedI(double bf, double tf, double hw, double tw, const char* trace = nullptr) {
  return OnTheFly({{-bf / 2, -hw / 2, bf / 2, -hw / 2, tf},
                   {-bf / 2, hw / 2, bf / 2, hw / 2, tf},
                   {0, -hw / 2, 0, hw / 2, tw}},
                  trace);
}

double Area(int h) {
  double v[23] = {};
  FRT_hGetTqsValues(h, v);
  return v[0];
}

struct Effective {
  int handle = 0;
  double util = 0, eNy = 0, eNz = 0, A = 0, Iy = 0, Iz = 0;
  std::unique_ptr<FRT_ResElastic> res = std::make_unique<FRT_ResElastic>();
};

Effective Make(int h, FRT_InternalForces f, double a = 1000.0, bool rebuild = false,
               bool forceClass4 = false, bool iFamily = false, double fy = 235.0) {
  Effective e;
  auto make = iFamily ? FRT_iMake_EffCrossection : FRT_hMake_EffCrossection;
  e.handle = make(h, fy, &f, a, true, &e.util, e.res.get(), &e.eNy, &e.eNz, &e.A, &e.Iy, &e.Iz,
                  nullptr, forceClass4, rebuild);
  return e;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// ---- EN 1993-1-5 4.4(2) and 4.5.4 -------------------------------------------

// Welded I, flanges 20 x 1, web 60 x 0.5 (S235, N only): the web is an
// internal plate under uniform compression, lambda_p = (60 / 0.5) / (28.4 *
// 1 * 2) = 2.113, rho = (2.113 - 0.22) / 2.113² = 0.4240 (EN 1993-1-5
// 4.4(2)); its middle (1 - rho) 60 0.5 = 17.28 cm² is lost.  The flange
// outstands (10 / 1, k_sigma 0.43, lambda_p 0.537) stay whole.
TEST(EffectiveSection, WeldedIUnderAxialForce) {
  const std::string trace = ::testing::TempDir() + "effective_welded_i.txt";
  const int h = WeldedI(20, 1, 60, 0.5, trace.c_str());
  const double A = Area(h);
  const Effective e = Make(h, Forces(-500.0));
  ASSERT_NE(e.handle, 0) << LastError();
  EXPECT_NEAR(A - e.A, 17.28, 0.01);
  EXPECT_NEAR(e.eNy, 0.0, 1e-6);
  EXPECT_NEAR(e.eNz, 0.0, 1e-6);
  EXPECT_NEAR(Area(e.handle), e.A, 1e-9);
  // The caller's forces on the effective section: sigma = N / Aeff.
  EXPECT_NEAR(std::fabs(e.res->summary.sigma), 5000.0 / e.A, 0.05);
  EXPECT_LT(e.res->crossClass, 4);  // the effective plates are no longer slender
  // No more than four passes (EN 1993-1-5 4.3(4): the shift settles).
  FRT_hClose(h);
  FRT_hClose(e.handle);
  const int passes = Count(ReadFile(trace), "MakeEff() iter=");
  EXPECT_GE(passes, 1);
  EXPECT_LE(passes, 4);
}

// rho at lambda_p = 1.0: 1 - 0.055 (3 + 1) = 0.780 (internal, psi = 1) and
// 1 - 0.188 = 0.812 (outstand), EN 1993-1-5 4.4(2).
TEST(EffectiveSection, ReductionFactorsAtSlendernessOne) {
  // Web 56.8 x 1: b / t = 28.4 * 2.
  const int web = WeldedI(30, 3, 56.8, 1.0);
  const Effective w = Make(web, Forces(-100.0));
  ASSERT_NE(w.handle, 0) << LastError();
  EXPECT_NEAR(Area(web) - w.A, (1 - 0.780) * 56.8 * 1.0, 0.01);
  // Four flange outstands 18.623 x 1: b / t = 28.4 * sqrt(0.43).
  const double c = 28.4 * std::sqrt(0.43);
  const int flanges = WeldedI(2 * c, 1.0, 20, 2.0);
  const Effective f = Make(flanges, Forces(-100.0));
  ASSERT_NE(f.handle, 0) << LastError();
  EXPECT_NEAR(Area(flanges) - f.A, 4 * (1 - 0.812) * c * 1.0, 0.01);
  FRT_hCloseAll();
}

// EN 1993-1-5 4.5.4: a short panel (sigma_cr,c above sigma_cr,p, xi = 0)
// buckles as a column: rho_c = chi_c of curve a at lambda_c = sqrt(fy /
// sigma_cr,c); a long panel keeps the plate's rho.
TEST(EffectiveSection, ColumnLikeBehaviourOfAShortPanel) {
  const int h = WeldedI(30, 3, 56.8, 1.0);
  const double sigmaCrC = 18980.0 * (1.0 / 20.0) * (1.0 / 20.0);  // kN/cm², a = 20 cm
  const double lambdaC = std::sqrt(23.5 / sigmaCrC);
  const double phi = 0.5 * (1 + 0.21 * (lambdaC - 0.2) + lambdaC * lambdaC);
  const double chiC = 1 / (phi + std::sqrt(phi * phi - lambdaC * lambdaC));
  const Effective shortPanel = Make(h, Forces(-100.0), 20.0);
  ASSERT_NE(shortPanel.handle, 0) << LastError();
  EXPECT_NEAR(Area(h) - shortPanel.A, (1 - chiC) * 56.8, 0.01);
  // Another panel length builds the section anew.
  const Effective longPanel = Make(h, Forces(-100.0), 1000.0);
  EXPECT_NE(longPanel.handle, shortPanel.handle);
  EXPECT_NEAR(Area(h) - longPanel.A, 0.22 * 56.8, 0.01);
  FRT_hCloseAll();
}

// 4.4(2) on one plate: an internal plate at psi = 1 stays whole up to
// lambda_p = 0.5 + sqrt(0.03) = 0.6732, an outstand up to 0.748; beyond, the
// ineffective part is cut out once it is wider than 2 % of the plate (rho
// 0.906 at 0.8, 0.916 at 0.85).  The slenderness is set through fy:
// lambda_p = sqrt(fy / 235) for b / t = 28.4 sqrt(k_sigma).
TEST(EffectiveSection, PlatesStayWholeUpToTheirLimitSlenderness) {
  struct Case {
    double lambdaP;
    bool outstand;
    bool whole;
  };
  const double c = 28.4 * std::sqrt(0.43);
  const Case cases[] = {{0.672, false, true}, {0.8, false, false},
                        {0.747, true, true},  {0.85, true, false}};
  for (const Case& k : cases) {
    steel_test::Profile p;
    if (k.outstand) {
      p.Line(0, 0, c, 0, 1.0);
      p.Line(0, -10, 0, 10, 1.0);
    } else {
      p.Line(0, 0, 56.8, 0, 1.0);
      p.Line(0, -10, 0, 10, 1.0);
      p.Line(56.8, -10, 56.8, 10, 1.0);
    }
    C1Ferrant m(Ferrant::kFerrantGTraits, p.handle(), "EC", 0, "", false, 1.0, 1.0, 1.25, 0.0);
    // The plate under test is element 0 or the one from (0, 0) to the right.
    int plate = -1;
    for (int i = 0; i < m.ElementCount(); ++i) {
      const JqxElementValues& e = m.ElementValues(i);
      if (std::fabs(e.za) < 1e-9 && std::fabs(e.ze) < 1e-9) plate = i;
    }
    ASSERT_GE(plate, 0);
    ASSERT_EQ(m.Element(plate).nConnected, k.outstand ? 1 : 2);
    const double fy = 235.0 * k.lambdaP * k.lambdaP;
    steel_test::Profile target;
    Ferrant::EffectiveWork work(m.ElementCount());
    const bool linked = m.AddEffectivePlate(plate, target.handle(), 1, 4, work, work.map, work.tRed,
                                            work.records, false, false, fy, 1e6, 0.0, -100.0, -100.0);
    EXPECT_EQ(!linked, k.whole) << k.lambdaP;
    EXPECT_NEAR(work.lambda_p[std::size_t(plate)], k.lambdaP, 1e-9);
  }
}

// ---- Cache, rebuild and handles ------------------------------------------------

TEST(EffectiveSection, SameHandleTwiceRebuildGivesANewSection) {
  const int h = WeldedI(20, 1, 60, 0.5);
  const Effective first = Make(h, Forces(-500.0));
  const Effective again = Make(h, Forces(-100.0, 20.0));
  ASSERT_NE(first.handle, 0);
  EXPECT_EQ(again.handle, first.handle);
  EXPECT_EQ(again.A, first.A);
  EXPECT_EQ(again.Iy, first.Iy);
  // The forces of each call: a moment now.
  EXPECT_GT(std::fabs(again.res->summary.sigma), 100.0 * 20.0 / again.Iy * 30.0);
  const Effective rebuilt = Make(h, Forces(-500.0), 1000.0, true);
  ASSERT_NE(rebuilt.handle, 0);
  EXPECT_NE(rebuilt.handle, first.handle);
  // The section handed out before answers until it is closed.
  EXPECT_NEAR(Area(first.handle), first.A, 1e-9);
  // The rebuild is not kept: the next call builds and keeps a third one.
  const Effective third = Make(h, Forces(-500.0));
  EXPECT_NE(third.handle, rebuilt.handle);
  EXPECT_NE(third.handle, first.handle);
  // With rebuild, res is the member's own result: the gross web is class 4.
  EXPECT_EQ(rebuilt.res->crossClass, 4);
  for (int handle : {h, first.handle, rebuilt.handle, third.handle}) EXPECT_EQ(FRT_hClose(handle), 1);
}

TEST(EffectiveSection, ForcedClassFourChangesTheClassOnly) {
  const int h = WeldedI(20, 1, 60, 0.5);
  const Effective plain = Make(h, Forces(-500.0));
  const Effective forced = Make(h, Forces(-500.0), 1000.0, false, true);
  EXPECT_EQ(forced.res->crossClass, 4);
  EXPECT_EQ(forced.A, plain.A);
  EXPECT_EQ(forced.res->summary.sigma, plain.res->summary.sigma);
  FRT_hCloseAll();
}

TEST(EffectiveSection, IFamilyHandleBelongsToTheHFamily) {
  steel_test::Profile p;
  p.Line(-10, -30, 10, -30, 1.0);
  p.Line(-10, 30, 10, 30, 1.0);
  p.Line(0, -30, 0, 30, 0.5);
  const int i = FRT_iStart(p.handle(), "EC", 0, 1.0, 1.0, 1.25, 0.0, nullptr);
  ASSERT_NE(i, 0);
  const Effective e = Make(i, Forces(-500.0), 1000.0, false, false, true);
  ASSERT_NE(e.handle, 0) << LastError();
  EXPECT_EQ(Make(i, Forces(-500.0), 1000.0, false, false, true).handle, e.handle);
  EXPECT_EQ(FRT_iClose(e.handle), 0);
  const int profile = FRT_hGetIndexPro(e.handle);
  EXPECT_EQ(FRT_hClose(e.handle), 1);
  // The effective section's own profile went with it; the caller's stays.
  EXPECT_EQ(JQX_PRO_GetnWLine(profile), -1);
  EXPECT_EQ(FRT_iClose(i), 1);
  EXPECT_EQ(JQX_PRO_GetnWLine(p.handle()), 3);
}

TEST(EffectiveSection, ParentAndSectionCloseInEitherOrder) {
  for (bool parentFirst : {true, false}) {
    const int h = WeldedI(20, 1, 60, 0.5);
    const Effective e = Make(h, Forces(-500.0));
    ASSERT_NE(e.handle, 0);
    if (parentFirst) {
      EXPECT_EQ(FRT_hClose(h), 1);
      // The section lives on and still computes.
      FRT_ResElastic res{};
      FRT_InternalForces f = Forces(-100.0);
      EXPECT_EQ(FRT_hCalcElastic(e.handle, 235.0, &f, 0, &res), 1);
      EXPECT_EQ(FRT_hClose(e.handle), 1);
    } else {
      EXPECT_EQ(FRT_hClose(e.handle), 1);
      // The member builds a new one.
      const Effective again = Make(h, Forces(-500.0));
      EXPECT_NE(again.handle, 0);
      EXPECT_NE(again.handle, e.handle);
      EXPECT_EQ(FRT_hClose(h), 1);
      EXPECT_EQ(FRT_hClose(again.handle), 1);
    }
  }
  // A section of a section, and CloseAll in the registry's own order.
  const int h = WeldedI(20, 1, 60, 0.5);
  const Effective e = Make(h, Forces(-500.0));
  const Effective ee = Make(e.handle, Forces(-500.0));
  EXPECT_NE(ee.handle, 0);
  EXPECT_EQ(FRT_hCloseAll(), 1);
}

// The checks inside the build evaluate without replacing the member's
// stored elastic result, which later checks read.
TEST(EffectiveSection, MemberKeepsItsStoredElasticResult) {
  steel_test::Profile p;
  p.Line(-10, -30, 10, -30, 1.0);
  p.Line(-10, 30, 10, 30, 1.0);
  p.Line(0, -30, 0, 30, 0.5);
  C1Ferrant m(Ferrant::kFerrantGTraits, p.handle(), "EC", 0, "", false, 1.0, 1.0, 1.25, 0.0);
  Ferrant::ElasticResult mine;
  mine.element.assign(151, FRT_ResElasticElement{});
  const FRT_InternalForces f = Forces(0.0, 50.0);
  m.CalcElastic(235.0, &f, 0, Ferrant::RefTo(mine));
  const double stored = m.LastElastic().summary.sigma;
  auto res = std::make_unique<FRT_ResElastic>();
  double u, ey, ez, A, Iy, Iz;
  const FRT_InternalForces n = Forces(-500.0);
  C1Ferrant* eff = m.Make_EffCrossection(235.0, &n, 1000.0, false, &u, Ferrant::RefTo(*res), &ey,
                                         &ez, &A, &Iy, &Iz, nullptr, false, false);
  ASSERT_NE(eff, nullptr);
  EXPECT_EQ(m.LastElastic().summary.sigma, stored);
  EXPECT_EQ(eff->Parent(), &m);
  EXPECT_EQ(m.EffCrossection(), eff);
}

TEST(EffectiveSection, RefusedInput) {
  const int h = WeldedI(20, 1, 60, 0.5);
  struct Case {
    double fy, a, N;
    const char* message;
  };
  const Case cases[] = {
      {0.0, 1000.0, -1.0, "kIllegalParameter"},
      {NAN, 1000.0, -1.0, "kIllegalParameter"},
      {235.0, 0.0, -1.0, "kIllegalPlateBuckling_L"},
      {235.0, INFINITY, -1.0, "kIllegalPlateBuckling_L"},
      {235.0, 1000.0, NAN, "Illegal InternalForce"},
  };
  for (const Case& c : cases) {
    const Effective e = Make(h, Forces(c.N), c.a, false, false, false, c.fy);
    EXPECT_EQ(e.handle, 0);
    EXPECT_EQ(LastError(), steel_test::ErrorText(c.message, "Make_EffCrossection"));
  }
  FRT_InternalForces f = Forces(-1.0);
  FRT_ResElastic res{};
  double out = 0.0;
  EXPECT_EQ(FRT_hMake_EffCrossection(h, 235.0, &f, 1000.0, false, nullptr, &res, &out, &out, &out,
                                     &out, &out, nullptr, false, false),
            0);
  EXPECT_EQ(FRT_hMake_EffCrossection(h, 235.0, &f, 1000.0, false, &out, nullptr, &out, &out, &out,
                                     &out, &out, nullptr, false, false),
            0);
  EXPECT_EQ(LastError(), steel_test::ErrorText("kIllegalParameter", "Make_EffCrossection"));
  // Unknown handles record nothing.
  EXPECT_EQ(Make(-7, Forces(-1.0)).handle, 0);
  EXPECT_EQ(LastError(), steel_test::ErrorText("NoError", ""));
  const double gammas[] = {0.0005, 1.0, 1.25};
  const int weak = FRT_iStart(FRT_hGetIndexPro(h), "EC", 0, gammas[0], 1.0, 1.25, 0.0, nullptr);
  EXPECT_EQ(Make(weak, Forces(-1.0), 1000.0, false, false, true).handle, 0);
  EXPECT_EQ(LastError(), steel_test::ErrorText("Illegal Gamma", "Make_EffCrossection"));
  FRT_iClose(weak);
  FRT_hClose(h);
}

// A section without class-4 plates comes back whole.
TEST(EffectiveSection, StockySectionStaysWhole) {
  const int h = WeldedI(20, 2, 30, 1.5);
  const Effective e = Make(h, Forces(-500.0, 30.0, 5.0));
  ASSERT_NE(e.handle, 0);
  EXPECT_NEAR(e.A, Area(h), 1e-9);
  EXPECT_NEAR(e.eNy, 0.0, 1e-9);
  EXPECT_NEAR(e.eNz, 0.0, 1e-9);
  FRT_hCloseAll();
}

// An effective section is checked by its elastic stresses, whatever class
// its remaining plates take (EN 1993-1-1 6.2.2.5(4), (6.44)), and its
// member resistances are elastic (W_eff, 6.3).  Welded I, web 1200 x 8,
// flanges 300 x 20, S355, built for uniform compression: the web's wall
// line b = 122 between the flanges' mid-planes, lambda_p = 152.5 / (28.4
// 0.8136 2) = 3.300, rho = (lambda_p - 0.22) / lambda_p² = 0.2828 (EN
// 1993-1-5 4.4(2), (4.2)); the flanges (c/t 7.3) stay whole.  Aeff = 216 -
// (1 - rho) 122 0.8 = 146.005 cm², Ieff = 561760 - 0.8 (0.7172 122)³ / 12 =
// 517108 cm⁴, e_N = 0.  N -500 kN, My 1800 kNm: 500 / 146.005 + 180000 62
// / 517108 = 25.006 kN/cm², 0.7044 of fy (the plastic utilisation of the
// same section, 0.667, was given before).
TEST(EffectiveSection, CheckedElasticallyWhateverItsPlatesRate) {
  C1Ferrant m(Ferrant::kFerrantGTraits, "EC", 0, 1.0, 1.0, 1.25, 0, {120.0, 0.8, 30.0, 2.0, 30.0, 2.0, 0.0},
              0.0, "");
  auto res = std::make_unique<FRT_ResElastic>();
  double util = 0, eNy = 0, eNz = 0, A = 0, Iy = 0, Iz = 0;
  const FRT_InternalForces f = Forces(-500.0, 1800.0);
  C1Ferrant* eff = m.Make_EffCrossection(355.0, &f, 1000.0, true, &util, Ferrant::RefTo(*res), &eNy,
                                         &eNz, &A, &Iy, &Iz, nullptr, false, false);
  ASSERT_NE(eff, nullptr);
  EXPECT_NEAR(A, 146.005, 0.001);
  EXPECT_NEAR(Iy, 517108, 1.0);
  EXPECT_LE(res->crossClass, 2);  // the effective plates are stocky
  const double hand = (500.0 / 146.005 + 180000.0 * 62.0 / 517108.0) / 35.5;
  EXPECT_NEAR(hand, 0.7044, 5e-5);
  EXPECT_NEAR(util, hand, 1e-4);
  EXPECT_NEAR(res->utl, hand, 1e-4);
  EXPECT_NEAR(eff->CalcTSV_Util(355.0, &f), hand, 1e-4);
  // The bending resistance of the member checks: W_eff fy, not Mpl.
  const double Weff = 517108.0 / 62.0;
  EXPECT_NEAR(eff->GetMyRdEl(355.0), Weff * 35.5 / 100, 0.5);
  EXPECT_NEAR(eff->GetMyRd(355.0, 0.0, 0.0), Weff * 35.5 / 100, 0.5);
}

// ---- EC plate buckling with the effective section ----------------------------

// The welded I under N only (gamma_M0 = gamma_M1 = 1): eta_1 = N / (Aeff fy);
// no shear, no wheel: the overall value is eta_1.
TEST(PlateBucklingEffective, WeldedIUnderAxialForce) {
  const int h = WeldedI(20, 1, 60, 0.5);
  const double A = Area(h);
  FRT_InternalForces f = Forces(-500.0);
  FRT_ResKranBuckling r{};
  ASSERT_EQ(FRT_hCalc_PlateBuckling_EffCrossection(h, 235.0, &f, 1000.0, false, nullptr, nullptr, &r,
                                                   false),
            1)
      << LastError();
  const double Aeff = A - 17.28;
  EXPECT_NEAR(r.utlSigmaX, 500.0 / (Aeff * 23.5), 0.002);
  EXPECT_EQ(r.utlSigmaZ, 0.0);
  EXPECT_EQ(r.utlTau, 0.0);
  EXPECT_EQ(r.FyLy, 0.0);
  EXPECT_EQ(r.Leff, 0.0);
  EXPECT_EQ(r.utlFlangeInd, 0.0);
  EXPECT_NEAR(r.utlInteraction, r.utlSigmaX, 1e-12);
  // Per member plate: the web (the only class-4 plate) by its effective
  // pieces; every value finite.
  for (double u : r.utl) EXPECT_TRUE(std::isfinite(u));
  FRT_hClose(h);
}

TEST(PlateBucklingEffective, OtherNormsAndInputAreRefused) {
  const int din = FRT_hStartOnTheFly("DIN", 0, 1.0, 1.0, 1.25, 0.0, nullptr);
  FRT_hAddLine(din, 0, -10, -30, 10, -30, 1, 1, 0, 0, 0, 0);
  FRT_hAddLine(din, 0, -10, 30, 10, 30, 1, 1, 0, 0, 0, 0);
  FRT_hAddLine(din, 0, 0, -30, 0, 30, 0.5, 0.5, 0, 0, 0, 0);
  ASSERT_EQ(FRT_hCalculate(din), 1);
  FRT_InternalForces f = Forces(-100.0);
  FRT_ResKranBuckling r{};
  r.utlSigmaX = 7.0;
  EXPECT_EQ(FRT_hCalc_PlateBuckling_EffCrossection(din, 235.0, &f, 1000.0, false, nullptr, nullptr,
                                                   &r, false),
            0);
  EXPECT_EQ(LastError(), steel_test::ErrorText("Illegal Norm", "Calc_PB_EffCrossection"));
  EXPECT_EQ(r.utlSigmaX, 0.0);  // cleared first
  const int h = WeldedI(20, 1, 60, 0.5);
  EXPECT_EQ(FRT_hCalc_PlateBuckling_EffCrossection(h, 235.0, &f, 0.0, false, nullptr, nullptr, &r,
                                                   false),
            0);
  EXPECT_EQ(LastError(), steel_test::ErrorText("kIllegalPlateBuckling_L", "Calc_PB_EffCrossection"));
  EXPECT_EQ(FRT_hCalc_PlateBuckling_EffCrossection(h, 235.0, &f, 1000.0, false, nullptr, nullptr,
                                                   nullptr, false),
            0);
  EXPECT_EQ(LastError(), steel_test::ErrorText("kIllegalParameter", "Calc_PB_EffCrossection"));
  FRT_hCloseAll();
}

// EN 1993-1-5 7.1(1) on a welded girder, flanges 300 x 20, web 1200 x 8,
// S235: Mf,Rd = 30 * 2 * 122 fy, Mpl,Rd = (7320 + 0.8 * 120² / 4) fy, Mf / Mpl
// = 7320 / 10200 = 0.7176; at eta1Bar = eta3 = 0.9: 0.9 + (1 - 0.7176) (2 *
// 0.9 - 1)² = 1.081 (with (1 - My / My,Rd) in place of the flanges' share the
// check would pass at 0.964).
TEST(PlateBucklingEffective, BendingAndShearInteractionOfAGirder) {
  C1Ferrant girder(Ferrant::kFerrantGTraits, "EC", 0, 1.0, 1.0, 1.25, 0,
                   {120.0, 0.8, 30.0, 2.0, 30.0, 2.0, 0.0}, 0.0, "");
  const double share = girder.FlangeMomentShare();
  EXPECT_NEAR(share, 7320.0 / 10200.0, 0.003);
  EXPECT_NEAR(Ferrant::BendingShearInteraction(0.9, 0.9, 0.9, 7320.0 / 10200.0), 1.081, 0.0005);
  // eta_3 of exactly 0.5, or a moment below the flanges' share: the larger
  // of eta_1 and eta_3.
  EXPECT_EQ(Ferrant::BendingShearInteraction(0.4, 0.9, 0.5, share), 0.5);
  EXPECT_EQ(Ferrant::BendingShearInteraction(0.6, 0.6, 0.9, share), 0.9);
  // Without a pair of flanges the factor is 1.
  EXPECT_NEAR(Ferrant::BendingShearInteraction(0.5, 0.5, 0.9, 0.0), 0.5 + 0.64, 1e-12);
}

// The check lets go of the member's effective section; a handle the caller
// holds to it stays valid until closed.
TEST(PlateBucklingEffective, HandedOutSectionOutlivesTheCheck) {
  const int h = WeldedI(20, 1, 60, 0.5);
  const Effective e = Make(h, Forces(-500.0));
  ASSERT_NE(e.handle, 0);
  FRT_InternalForces f = Forces(-500.0, 10.0);
  FRT_ResKranBuckling r{};
  ASSERT_EQ(FRT_hCalc_PlateBuckling_EffCrossection(h, 235.0, &f, 1000.0, true, nullptr, nullptr, &r,
                                                   true),
            1)
      << LastError();
  EXPECT_GT(r.utlInteraction, r.utlSigmaX - 1e-12);
  EXPECT_NEAR(Area(e.handle), e.A, 1e-9);
  // The member builds a new one now.
  EXPECT_NE(Make(h, Forces(-500.0)).handle, e.handle);
  EXPECT_EQ(FRT_hClose(e.handle), 1);
  EXPECT_EQ(FRT_hCloseAll(), 1);
}

// ---- Member buckling of a class-4 section ------------------------------------

// EN 1993-1-1 6.3.1.1 (6.48) and 6.3.1.3 (6.51): a class-4 column takes
// N_b,Rd = chi Aeff fy / gamma_M1 with lambdaBar = sqrt(Aeff fy / Ncr) =
// (L / i) / lambda_1 sqrt(Aeff / A), i of the gross section; the welded I
// (no fillets) buckles by curve b about y and c about z (Table 6.2).  The
// effective section must exist (at the check's fy) before the check.
TEST(Class4MemberBuckling, ColumnTakesTheEffectiveArea) {
  const int h = FRT_hStartGenerateProfile("EC", 0, 1.0, 1.0, 1.25, 0, 60.0, 0.5, 20.0, 1.0, 20.0,
                                          1.0, 0.0, 0.0, nullptr);
  ASSERT_NE(h, 0) << LastError();
  double v[23] = {};
  FRT_hGetTqsValues(h, v);
  const double A = v[0], Iy = v[1], Iz = v[2];
  FRT_InternalForces f = Forces(-300.0);
  auto elastic = std::make_unique<FRT_ResElastic>();
  ASSERT_EQ(FRT_hCalcElastic(h, 235.0, &f, 0, elastic.get()), 1);
  ASSERT_EQ(elastic->crossClass, 4);
  FRT_ResBuckling b{};
  EXPECT_EQ(FRT_hCalcBuckling(h, 235.0, &f, 3.0, 3.0, 1.0, 1.0, &b), 0);
  EXPECT_EQ(LastError(), steel_test::ErrorText("Illegal Profil", "Calc_B"));

  const Effective e = Make(h, Forces(-300.0));
  ASSERT_NE(e.handle, 0) << LastError();
  ASSERT_LT(e.A, A);
  f = Forces(-300.0);
  ASSERT_EQ(FRT_hCalcBuckling(h, 235.0, &f, 3.0, 3.0, 1.0, 1.0, &b), 1) << LastError();
  const double lambda1 = M_PI * std::sqrt(210000.0 / 235.0);
  auto chi = [](double alpha, double l) {
    const double phi = 0.5 * (1 + alpha * (l - 0.2) + l * l);
    return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - l * l)));
  };
  const double ly = 300.0 / std::sqrt(Iy / A) / lambda1 * std::sqrt(e.A / A);
  const double lz = 300.0 / std::sqrt(Iz / A) / lambda1 * std::sqrt(e.A / A);
  EXPECT_NEAR(b.lambdaBar_y, ly, 1e-6);
  EXPECT_NEAR(b.lambdaBar_z, lz, 1e-6);
  EXPECT_NEAR(b.utl_y, 300.0 / (chi(0.34, ly) * e.A * 23.5), 1e-4);
  EXPECT_NEAR(b.utl_z, 300.0 / (chi(0.49, lz) * e.A * 23.5), 1e-4);
  EXPECT_NEAR(b.utl, b.utl_z, 1e-12);
  // An effective section of another strength does not serve.
  f = Forces(-300.0);
  FRT_hCalcElastic(h, 355.0, &f, 0, elastic.get());
  EXPECT_EQ(FRT_hCalcBuckling(h, 355.0, &f, 3.0, 3.0, 1.0, 1.0, &b), 0);
  EXPECT_EQ(LastError(), steel_test::ErrorText("Illegal Profil", "Calc_B"));
  FRT_hCloseAll();
}

// EN 1993-1-1 6.3.2 / 6.3.3 with the effective section: the beam-column
// check runs (Weff in place of Wel, the moments N e_N added) where it
// refused the section before; more compression never lowers the result.
TEST(Class4MemberBuckling, BeamColumnRunsWithTheEffectiveSection) {
  const int h = FRT_hStartGenerateProfile("EC", 0, 1.0, 1.0, 1.25, 0, 60.0, 0.5, 20.0, 1.0, 20.0,
                                          1.0, 0.0, 0.0, nullptr);
  FRT_InternalForces f = Forces(-200.0, 40.0);
  auto elastic = std::make_unique<FRT_ResElastic>();
  FRT_hCalcElastic(h, 235.0, &f, 0, elastic.get());
  ASSERT_EQ(elastic->crossClass, 4);
  ASSERT_NE(Make(h, Forces(-200.0)).handle, 0);
  FRT_ResLTBuckling lt{};
  double previous = 0.0;
  for (double N : {-100.0, -200.0, -300.0}) {
    f = Forces(N, 40.0);
    ASSERT_EQ(FRT_hCalcLTBuckling(h, 235.0, &f, 4.0, 4.0, 0.9, 0.9, 0.9, 1.0, 1.0, 1.12, 0.0, 0.0,
                                  2.5, 0.0, &lt),
              1)
        << LastError();
    EXPECT_GT(lt.utl, previous);
    previous = lt.utl;
  }
  FRT_hCloseAll();
}

}  // namespace
