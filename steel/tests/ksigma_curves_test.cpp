// Plate buckling coefficients, the stress ratio of the plate-buckling
// checks, buckling curve letters and the reduction factor chi.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>

#include "buckling_curves.h"
#include "c1_ferrant.h"
#include "steel_ksigma.h"
#include "steel_test_support.h"

namespace {

using Ferrant::kFerrantGTraits;

struct Row {
  double psi, k;
};

TEST(KSigma, InternalPlatesFollowTable41) {
  // EN 1993-1-5 Table 4.1, and 8.2 / 1.55 between its columns.
  for (Row r : {Row{1.0, 4.0}, Row{0.5, 8.2 / 1.55}, Row{0.0, 7.81}, Row{-0.5, 13.40},
                Row{-1.0, 23.9}, Row{-2.0, 53.82}}) {
    EXPECT_NEAR(Ferrant::KSigmaInternal(r.psi), r.k, 0.005) << r.psi;
  }
  EXPECT_EQ(Ferrant::KSigmaInternal(1.01), 0.0);
  EXPECT_EQ(Ferrant::KSigmaInternal(std::nan("")), 0.0);
}

TEST(KSigma, OutstandsFollowTable42) {
  // EN 1993-1-5 Table 4.2: supported edge more compressed ...
  for (Row r : {Row{1.0, 0.43}, Row{0.0, 1.70}, Row{-1.0, 23.8}, Row{-2.0, 23.8}}) {
    EXPECT_NEAR(Ferrant::KSigmaOutstand(r.psi), r.k, 1e-9) << r.psi;
  }
  // ... and free edge more compressed, valid down to psi = -3.
  for (Row r : {Row{1.0, 0.43}, Row{0.0, 0.57}, Row{-1.0, 0.85}, Row{-3.0, 1.83}, Row{-5.0, 1.83}}) {
    EXPECT_NEAR(Ferrant::KSigmaOutstandFreeEdge(r.psi), r.k, 1e-9) << r.psi;
  }
}

TEST(KSigma, ShearFollowsAnnexA3) {
  // EN 1993-1-5 A.3 (rigid end posts omitted): 5.34 + 4/alpha², 4 + 5.34/alpha².
  EXPECT_NEAR(Ferrant::KTau(1.0), 9.34, 1e-12);
  EXPECT_NEAR(Ferrant::KTau(2.0), 6.34, 1e-12);
  EXPECT_NEAR(Ferrant::KTau(0.5), 25.36, 1e-12);
  EXPECT_TRUE(std::isinf(Ferrant::KTau(0.0)));
}

TEST(KSigma, MemberCoefficientsByNorm) {
  auto m = std::make_unique<C1Ferrant>(kFerrantGTraits, "AISC", 0, 1.0, 1.0, 1.25, 6,
                                       std::array<double, 7>{20, 10, 0, 0, 0, 0, 0}, 0.0, "");
  double kSigma = -1, kTau = -1;
  m->CalcKSigma(0, 0, "EC", &kSigma, &kTau, 1.0, 1.0, -100, -100);  // kind 0: an outstand
  EXPECT_NEAR(kSigma, 0.43, 1e-12);
  EXPECT_NEAR(kTau, 9.34, 1e-12);
  m->CalcKSigma(2, 0, "EC", &kSigma, &kTau, 1.5, 1.0, -100, -100);
  EXPECT_EQ(kSigma, 0.0);
  // The norms' own values: 4 + 2(1 - psi)³ + 2(1 - psi); the outstand's
  // tip case when the end is the more stressed.
  m->CalcKSigma(2, 0, "AISC", &kSigma, &kTau, -0.5, 1.0, -100, 50);
  EXPECT_NEAR(kSigma, 13.75, 1e-12);
  m->CalcKSigma(1, 0, "CSA", &kSigma, &kTau, 0.5, 1.0, -50, -100);
  EXPECT_NEAR(kSigma, 0.4825, 1e-12);
  m->CalcKSigma(1, 0, "AISC", &kSigma, &kTau, -2.0, 1.0, -100, 200);
  EXPECT_NEAR(kSigma, 23.8, 1e-12);
  EXPECT_THROW(m->CalcKSigma(1, 0, "EC", nullptr, &kTau, 1.0, 1.0, 0, 0), Ferrant::Ferrant_ErrNo);
  steel_test::LastError();
}

TEST(PlateStressRatio, GuardsTheDenominatorAndLimits) {
  EXPECT_NEAR(Ferrant::PlateStressRatio(-100, -50), -50 / (-100 + 0.0001), 1e-12);
  EXPECT_EQ(Ferrant::PlateStressRatio(-100, 500), -3.0);
  EXPECT_EQ(Ferrant::PlateStressRatio(50, 10), 1.0);
  // A compression of exactly -0.0001 would divide by zero.
  EXPECT_EQ(Ferrant::PlateStressRatio(-0.0001, 5), -3.0);
  EXPECT_EQ(Ferrant::PlateStressRatio(-0.0001, -0.00005), 1.0);
  EXPECT_EQ(Ferrant::PlateStressRatio(-0.0001, 0.0), 0.0);
  EXPECT_EQ(Ferrant::PlateStressRatio(std::nan(""), -5.0), 1.0);
}

TEST(BucklingCurves, ChiFollowsTheCurvesOf6312) {
  // EN 1993-1-1 6.3.1.2, Table 6.1 and Figure 6.4, at lambdaBar 0.5, 1.0, 1.5, 2.0.
  struct Curve {
    char letter;
    std::array<double, 4> chi;
  };
  const Curve curves[] = {{'a', {0.9243, 0.6656, 0.3724, 0.2229}},
                          {'b', {0.8842, 0.5970, 0.3422, 0.2095}},
                          {'c', {0.8430, 0.5399, 0.3145, 0.1962}},
                          {'d', {0.7793, 0.4671, 0.2766, 0.1766}}};
  auto m = std::make_unique<C1Ferrant>(kFerrantGTraits, "EC", 0, 1.0, 1.0, 1.25, 6,
                                       std::array<double, 7>{20, 10, 0, 0, 0, 0, 0}, 0.0, "");
  for (const Curve& c : curves) {
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(m->CalcChi(c.letter, 0.5 * (k + 1), 0.0), c.chi[std::size_t(k)], 0.00005) << c.letter << k;
    }
  }
  EXPECT_EQ(m->CalcChi('d', 0.2, 0.0), 1.0);
  EXPECT_EQ(m->CalcChi('d', std::numeric_limits<double>::infinity(), 0.0), 0.0);
  // Without imperfection the Euler curve 1/lambdaBar² above 1.
  EXPECT_NEAR(m->CalcChi('A', 2.0, 0.0), 0.25, 1e-12);
  // dAlpha moves the curve: 'a' + 0.13 is 'b'.
  EXPECT_NEAR(m->CalcChi('a', 1.0, 0.13), 0.5970, 0.00005);
  EXPECT_THROW(m->CalcChi('a', std::nan(""), 0.0), Ferrant::Ferrant_ErrNo);
  EXPECT_EQ(steel_test::LastError(), steel_test::ErrorText("kIllegalParameter", "CalcChi"));
}

TEST(BucklingCurves, ImperfectionFactorsByNorm) {
  // EN 1993-1-1 Table 6.1.
  EXPECT_EQ(Ferrant::ImperfectionFactor('a'), 0.21);
  EXPECT_EQ(Ferrant::ImperfectionFactor('b'), 0.34);
  EXPECT_EQ(Ferrant::ImperfectionFactor('c'), 0.49);
  EXPECT_EQ(Ferrant::ImperfectionFactor('d'), 0.76);
  EXPECT_EQ(Ferrant::ImperfectionFactor('B'), 0.0);
  auto aisc = std::make_unique<C1Ferrant>(kFerrantGTraits, "AISC", 0, 1.0, 1.0, 1.25, 6,
                                          std::array<double, 7>{20, 10, 0, 0, 0, 0, 0}, 0.0, "");
  EXPECT_EQ(aisc->GetAlpha('a'), 1.0);
}

TEST(BucklingCurves, AutomaticLettersOfRolledISections) {
  // EN 1993-1-1 Table 6.2 and DIN 18800-2 Table 5, rolled I-sections.
  struct Case {
    const char* norm;
    double h, b, tf, fy;
    char y, z;
  };
  const Case cases[] = {
      {"DIN", 20, 20, 1.5, 235, 'b', 'c'}, {"DIN", 30, 20, 3.0, 235, 'a', 'b'},
      {"DIN", 30, 20, 8.5, 235, 'd', 'd'}, {"DIN", 24, 20, 3.0, 235, 'b', 'c'},  // h/b 1.2 exactly
      {"EC", 30, 15, 1.07, 235, 'a', 'b'}, {"EC", 30, 15, 5.0, 355, 'b', 'c'},
      {"EC", 20, 20, 1.5, 235, 'b', 'c'},  {"EC", 30, 15, 1.07, 460, 'a', 'a'},
      {"EC", 40, 40, 11.0, 235, 'd', 'd'}, {"EC", 40, 40, 11.0, 460, 'c', 'c'},
  };
  for (const Case& c : cases) {
    const Ferrant::CurveSection s{Ferrant::kProfileRolledI, c.h - 2 * c.tf, c.b, c.tf, c.b, c.tf};
    EXPECT_EQ(Ferrant::AutomaticBucklingCurve(c.norm, s, 'y', c.fy), c.y) << c.norm << c.h << c.tf;
    EXPECT_EQ(Ferrant::AutomaticBucklingCurve(c.norm, s, 'Z', c.fy), c.z) << c.norm << c.h << c.tf;
    EXPECT_EQ(Ferrant::AutomaticBucklingCurve(c.norm, s, 'x', c.fy), 'd');
  }
  const Ferrant::CurveSection rhs{Ferrant::kProfileRHS, 20, 10, 1, 10, 1};
  EXPECT_EQ(Ferrant::AutomaticBucklingCurve("DIN", rhs, 'z', 235), 'b');
  EXPECT_EQ(Ferrant::AutomaticBucklingCurve("EC", rhs, 'z', 235), 'b');
  EXPECT_EQ(Ferrant::AutomaticBucklingCurve("EC", rhs, 'z', 460), 'a');
  const Ferrant::CurveSection none{0, 0, 0, 0, 0, 0};
  EXPECT_EQ(Ferrant::AutomaticBucklingCurve("EC", none, 'y', 235), 'c');
  EXPECT_EQ(Ferrant::AutomaticBucklingCurve("AISC", none, 'y', 235), 'd');
}

TEST(BucklingCurves, WeldedISectionsTakeTheWeldedRows) {
  // An I-section without root fillets counts as welded.  EN 1993-1-1 Table
  // 6.2 and DIN 18800-2 Table 5, welded I: tf <= 40 mm b about y, c about z,
  // thicker c and d (S460 alike); the rolled rows stay for sections with
  // fillets.  Tables 6.4/6.5: welded I up to h/b = 2 curve c, above d.
  struct Case {
    const char* norm;
    double hw, b, tf, r, fy;
    char y, z, lt;
  };
  const Case cases[] = {
      {"EC", 27.86, 15, 1.07, 0.0, 235, 'b', 'c', 'c'},   // h/b 2.0
      {"EC", 27.86, 15, 1.07, 1.5, 235, 'a', 'b', 'b'},   // IPE 300, rolled
      {"EC", 27.86, 15, 1.07, 0.0, 460, 'b', 'c', 'c'},
      {"EC", 60.0, 20, 2.0, 0.0, 235, 'b', 'c', 'd'},     // h/b 3.2
      {"EC", 40.0, 40, 5.0, 0.0, 235, 'c', 'd', 'c'},
      {"DIN", 27.86, 15, 1.07, 0.0, 240, 'b', 'c', 'c'},  // DIN: the z curve
      {"DIN", 40.0, 40, 5.0, 0.0, 240, 'c', 'd', 'd'},
      {"DIN", 27.86, 15, 1.07, 1.5, 240, 'a', 'b', 'b'},
  };
  for (const Case& c : cases) {
    auto m = std::make_unique<C1Ferrant>(kFerrantGTraits, c.norm, 0, 1.0, 1.0, 1.25, 0,
                                         std::array<double, 7>{c.hw, 1.0, c.b, c.tf, c.b, c.tf, c.r},
                                         0.0, "");
    EXPECT_EQ(m->IsWelded(), c.r == 0.0);
    EXPECT_EQ(m->GetBucklingCurve('y', c.fy), c.y) << c.norm << " " << c.hw << " " << c.r;
    EXPECT_EQ(m->GetBucklingCurve('z', c.fy), c.z) << c.norm << " " << c.hw << " " << c.r;
    EXPECT_EQ(m->GetLTBucklingCurve(c.fy), c.lt) << c.norm << " " << c.hw << " " << c.r;
    // The caller's letters still win.
    m->SetBucklingCurves('a', 'a');
    m->SetLTBucklingCurve('a');
    EXPECT_EQ(m->GetBucklingCurve('z', c.fy), 'a');
    EXPECT_EQ(m->GetLTBucklingCurve(c.fy), 'a');
  }
}

TEST(BucklingCurves, TheCallersLetterWins) {
  auto m = std::make_unique<C1Ferrant>(kFerrantGTraits, "EC", 0, 1.0, 1.0, 1.25, 0,
                                       std::array<double, 7>{27.86, 0.71, 15, 1.07, 15, 1.07, 1.5}, 0.0, "");
  EXPECT_EQ(m->GetBucklingCurve('y', 235), 'a');
  m->SetBucklingCurves('c', ' ');
  EXPECT_EQ(m->GetBucklingCurve('Y', 235), 'c');
  EXPECT_EQ(m->GetBucklingCurve('z', 235), 'b');
}

}  // namespace
