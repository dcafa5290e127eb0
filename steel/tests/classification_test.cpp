// Width-to-thickness classification: the limits by norm for the stress
// distribution across a plate, c/t and the class.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "c1_ferrant.h"
#include "steel_test_support.h"

namespace {

using Ferrant::kFerrantGTraits;
using steel_test::ErrorText;
using steel_test::Ipe300;
using steel_test::LastError;

struct Limits {
  double ct, l1, l2, l3, l4, shear;
};

class Classification : public ::testing::Test {
 protected:
  static std::unique_ptr<C1Ferrant> Member(const char* norm, int shape, std::array<double, 7> dims) {
    return std::make_unique<C1Ferrant>(kFerrantGTraits, norm, 0, 1.0, 1.1, 1.25, shape, dims, 0.0, "");
  }
  static std::unique_ptr<C1Ferrant> Ipe(const char* norm = "EC") {
    return Member(norm, 0, {Ipe300::hw, Ipe300::tw, Ipe300::b, Ipe300::tf, Ipe300::b, Ipe300::tf, Ipe300::r});
  }
  // The same stresses on every fibre.
  static Limits Ct(const C1Ferrant& m, int element, double sa, double sb, double fyd, double N = 0.0) {
    const double start[3] = {sa, sa, sa}, end[3] = {sb, sb, sb};
    Limits l{};
    m.Calc_ct(element, start, end, N, fyd, &l.ct, &l.l1, &l.l2, &l.l3, &l.l4, &l.shear);
    return l;
  }
  // The flange outstand whose start edge is the supported one.
  static int Outstand(const C1Ferrant& m) {
    const int i = m.TopFlangeIndex();
    EXPECT_EQ(m.Element(i).nConnected, 1);
    EXPECT_TRUE(m.Element(i).ba);
    return i;
  }
  void SetUp() override { LastError(); }
};

// EN 1993-1-1 Table 5.2, epsilon = sqrt(235 / fy).
TEST_F(Classification, InternalPlatesByStressDistribution) {
  auto m = Ipe();
  const int web = m->WebIndex();
  for (double fy : {235.0, 355.0}) {
    const double eps = std::sqrt(235.0 / fy);
    if (fy == 355.0) {
      EXPECT_NEAR(eps, 0.8136, 0.00005);
    }
    // Compression.
    Limits l = Ct(*m, web, -100, -100, fy);
    EXPECT_NEAR(l.l1, 33 * eps, 1e-9);
    EXPECT_NEAR(l.l2, 38 * eps, 1e-9);
    EXPECT_NEAR(l.l3, 42 * eps, 1e-9);
    // Class 3 raised for the actual stress, EN 1993-1-1 5.5.2(9).
    EXPECT_NEAR(l.l4, 42 * eps * std::sqrt(fy / 100), 1e-9);
    // Bending.
    l = Ct(*m, web, -100, 100, fy);
    EXPECT_NEAR(l.l1, 72 * eps, 1e-9);
    EXPECT_NEAR(l.l2, 83 * eps, 1e-9);
    EXPECT_NEAR(l.l3, 124 * eps, 1e-9);
    // Compression and tension, psi = -0.5, alpha 0.5 without axial force.
    l = Ct(*m, web, -100, 50, fy);
    EXPECT_NEAR(l.l1, 72 * eps, 1e-9);
    EXPECT_NEAR(l.l3, 42 * eps / (0.67 + 0.33 * -0.5), 1e-9);
    // psi = -2: 62 eps (1 - psi) sqrt(-psi).
    l = Ct(*m, web, -50, 100, fy);
    EXPECT_NEAR(l.l3, 62 * eps * 3 * std::sqrt(2.0), 1e-9);
  }
  // EN 1993-1-5 5.1(2): 72 eps / eta with eta = 1.2, here divided by gamma1/gamma0 = 1.1.
  EXPECT_NEAR(Ct(*m, web, -100, -100, 235).shear, 72 / (1.2 * 1.1), 1e-9);
  // c/t = (h - 2 tf - 2 r) / tw.
  EXPECT_NEAR(Ct(*m, web, -100, -100, 235).ct, (Ipe300::hw - 2 * Ipe300::r) / Ipe300::tw, 1e-9);
}

// EN 1993-1-1 Table 5.2 and DIN 18800-1 Tables 12 to 15 rate a plate from
// its own stress, the mean of its faces (fibres -1 and +1; fibre 0 where a
// caller gives that alone).  Faces of -50 and +50 N/mm² across the
// thickness (a web on the neutral axis of Mz) leave it nothing to limit; a
// mean of -20 N/mm² rates it by its more compressed face, uniform
// compression: 33, 38, 42 eps at S235.
TEST_F(Classification, APlateIsRatedByItsOwnStress) {
  auto m = Ipe();
  const int web = m->WebIndex();
  auto limits = [&](const C1Ferrant& member, std::array<double, 3> s) {
    Limits l{};
    member.Calc_ct(web, s.data(), s.data(), 0.0, 235.0, &l.ct, &l.l1, &l.l2, &l.l3, &l.l4, &l.shear);
    return l;
  };
  for (const char* norm : {"EC", "DIN"}) {
    auto member = Ipe(norm);
    const Limits across = limits(*member, {-50.0, 0.0, 50.0});
    for (double limit : {across.l1, across.l2, across.l3, across.l4}) EXPECT_EQ(limit, 999999.0) << norm;
    EXPECT_LT(limits(*member, {-50.0, 0.0, 10.0}).l3, 999999.0) << norm;
  }
  for (const std::array<double, 3>& s : {std::array<double, 3>{-50.0, 0.0, 10.0}, {0.0, -50.0, 0.0}}) {
    const Limits l = limits(*m, s);
    EXPECT_NEAR(l.l1, 33.0, 1e-9);
    EXPECT_NEAR(l.l2, 38.0, 1e-9);
    EXPECT_NEAR(l.l3, 42.0, 1e-9);
  }
}

TEST_F(Classification, CompressedShareOfAPlateWithATensionEdge) {
  auto m = Ipe();
  const int web = m->WebIndex();
  // A compressive force shifts the plastic neutral axis: alpha = 0.5 (1 + |N| / (fyd t c)).
  const double t = Ipe300::tw, c = Ipe300::hw - 2 * Ipe300::r;
  const double N = -0.2 * 23.5 * t * c;
  const double alpha = 0.5 * 1.2;
  Limits l = Ct(*m, web, -100, 50, 235, N);
  EXPECT_NEAR(l.l1, 396 / (13 * alpha - 1), 1e-9);
  EXPECT_NEAR(l.l2, 456 / (13 * alpha - 1), 1e-9);
}

TEST_F(Classification, OutstandsUnderCompressionAndByTheirMoreCompressedEdge) {
  auto m = Ipe();
  const int i = Outstand(*m);
  // Uniform compression: 9 eps, 10 eps, 21 eps sqrt(0.43) (14 eps rounded in Table 5.2).
  Limits l = Ct(*m, i, -100, -100, 235);
  EXPECT_NEAR(l.l1, 9, 1e-9);
  EXPECT_NEAR(l.l2, 10, 1e-9);
  EXPECT_NEAR(l.l3, 21 * std::sqrt(0.43), 1e-9);
  // A gradient of 0.01 N/mm² is still uniform compression for classes 1 and 2.
  l = Ct(*m, i, -100, -100.01, 235);
  EXPECT_NEAR(l.l1, 9, 1e-9);
  EXPECT_NEAR(l.l2, 10, 1e-9);
  // Supported edge more compressed, psi = 0: k_sigma 1.70 (EN 1993-1-5 Table 4.2).
  l = Ct(*m, i, -100, 0, 235);
  EXPECT_NEAR(l.l3, 21 * std::sqrt(1.70), 1e-9);
  // Free edge (the end) more compressed, psi = 0: k_sigma 0.57, psi = 0.5: 0.4825.
  l = Ct(*m, i, 0, -100, 235);
  EXPECT_NEAR(l.l3, 21 * std::sqrt(0.57), 1e-9);
  EXPECT_NEAR(l.l1, 9, 1e-9);
  l = Ct(*m, i, -50, -100, 235);
  EXPECT_NEAR(l.l3, 21 * std::sqrt(0.4825), 1e-9);
  // Bending across the outstand.
  l = Ct(*m, i, -100, 100, 235);
  EXPECT_NEAR(l.l1, 9, 1e-9);
  EXPECT_NEAR(l.l3, 14, 1e-9);
  // EN 1993-1-1 Table 5.2 sheet 2: c = (b - tw - 2 r) / 2 for the flange of
  // an I-section, IPE 300: (150 - 7.1 - 30) / 2 = 56.45 mm, c/t = 5.276.
  EXPECT_NEAR(m->Element(i).c, 5.645, 1e-9);
  EXPECT_NEAR(l.ct, 5.645 / 1.07, 1e-9);
  EXPECT_NEAR(l.ct, 5.276, 0.0005);
  // The plate checks read the same width (EN 1993-1-5 4.4(2)): the end zone
  // at the web is tw / 2 + r = 1.855 cm, no longer tf / 2 + r (5.465 cm).
  EXPECT_NEAR(m->Element(i).da + m->Element(i).de, Ipe300::tw / 2 + Ipe300::r, 1e-9);
  // The web's c stays the clear depth between the fillets.
  EXPECT_NEAR(m->Element(m->WebIndex()).c, Ipe300::hw - 2 * Ipe300::r, 1e-9);
}

// Classes 1 and 2 of an outstand take "tip in compression" or "tip in
// tension" from the plastic distribution that gives alpha (EN 1993-1-1
// Table 5.2 sheet 2: 9 eps / alpha, 10 eps / alpha or 9 eps / (alpha sqrt
// alpha), 10 eps / (alpha sqrt alpha); DIN 18800-1 Tables 18 and 15 with 9
// e and 11 e, e = sqrt(240 / (1.1 fyd))); class 3 keeps the case of the
// elastic stresses: 21 eps sqrt(k_sigma), k_sigma of EN 1993-1-5 Table 4.2
// at psi = -0.5, 0.57 - 0.21 psi + 0.07 psi² = 0.6925 with the free edge
// more compressed, 1.7 - 5 psi + 17.1 psi² = 8.475 with the supported edge;
// DIN 18800-1 Table 13 with the same roots, 19.7 k sqrt(...), k = sqrt(240 /
// (gamma0 |sigma1|)).  IPE 300 flange outstand (supported at its start),
// fyd 235, alpha 0.4.
TEST_F(Classification, OutstandTipOfClassesOneAndTwoFromThePlasticDistribution) {
  struct Case {
    const char* norm;
    double root, tip;  // elastic edge stresses, N/mm²
    bool plasticTip;   // the plastic distribution compresses the tip
    double kSigmaRoot;  // the root of the elastic case (sqrt k_sigma)
  };
  const double alpha = 0.4, flat = std::sqrt(8.475), tipFirst = std::sqrt(0.6925);
  const Case cases[] = {
      {"EC", -100, 50, true, flat},      {"EC", -100, 50, false, flat},
      {"EC", 50, -100, true, tipFirst},  {"EC", 50, -100, false, tipFirst},
      {"DIN", -100, 50, true, flat},     {"DIN", 50, -100, false, tipFirst},
  };
  for (const Case& c : cases) {
    auto m = Ipe(c.norm);
    const int i = Outstand(*m);
    const double start[3] = {c.root, c.root, c.root}, end[3] = {c.tip, c.tip, c.tip};
    const Ferrant::PlasticShare share{alpha, {!c.plasticTip, c.plasticTip}};
    Ferrant::ElasticResult r;
    r.element.assign(std::size_t(i) + 1, FRT_ResElasticElement{});
    ASSERT_EQ(m->SetMaxct(i, start, end, Ferrant::RefTo(r), 0.0, 235.0, share), 1);
    const FRT_ResElasticElement& e = r.element[std::size_t(i)];
    const bool din = std::string(c.norm) == "DIN";
    const double de = std::sqrt(240.0 / (1.1 * 235.0));
    const double divisor = c.plasticTip ? alpha : alpha * std::sqrt(alpha);
    EXPECT_NEAR(e.limit1, (din ? 9 * de : 9.0) / divisor, 1e-9) << c.norm << c.root << c.plasticTip;
    EXPECT_NEAR(e.limit2, (din ? 11 * de : 10.0) / divisor, 1e-9) << c.norm << c.root << c.plasticTip;
    const double limit3 = din ? 19.7 * std::sqrt(240.0 / 100.0) * c.kSigmaRoot : 21.0 * c.kSigmaRoot;
    EXPECT_NEAR(e.limit3, limit3, 1e-9) << c.norm << c.root << c.plasticTip;
  }
}

TEST_F(Classification, OutstandWidthsOfChannelsTeesAndWeldedSections) {
  // EN 1993-1-1 Table 5.2 sheet 2, c of the outstand flange (cm):
  // welded I (r = 0) 30 x 20 x 0.8 x 1.2: c = (20 - 0.8) / 2 = 9.6;
  // channel 20 x 8 x 0.6 x 1.0, r 1.0: c = b - tw - r = 8 - 0.6 - 1.0 = 6.4;
  // T 19 x 8 x 0.6 x 1.0, r 0.5: flange c = (8 - 0.6 - 1.0) / 2 = 3.2, the
  // stem from the root of its fillet: 18 - 0.5 = 17.5.
  auto welded = Member("EC", 0, {27.6, 0.8, 20.0, 1.2, 20.0, 1.2, 0.0});
  EXPECT_NEAR(welded->Element(welded->TopFlangeIndex()).c, 9.6, 1e-9);
  struct Case {
    int shape;
    std::array<double, 7> dims;
    double flange, stem;
  };
  for (const Case& c : {Case{2, {18.0, 0.6, 8.0, 1.0, 8.0, 1.0, 1.0}, 6.4, 0.0},
                        Case{3, {18.0, 0.6, 8.0, 1.0, 0.0, 0.0, 0.5}, 3.2, 17.5}}) {
    auto m = Member("EC", c.shape, c.dims);
    int outstands = 0;
    for (int i = 0; i < m->ElementCount(); ++i) {
      if (m->Element(i).nConnected != 1) continue;
      ++outstands;
      const bool stem = m->Element(i).Typ == 3 || m->Element(i).Typ == 4;
      EXPECT_NEAR(m->Element(i).c, stem ? c.stem : c.flange, 1e-9) << c.shape << " " << i;
    }
    EXPECT_EQ(outstands, c.shape == 2 ? 2 : 3);
  }
}

TEST_F(Classification, DinGrenzBtAndNormsWithoutLimits) {
  // DIN 18800-1 Table 12 (elastic-elastic, internal, psi = 1): 37.8
  // sqrt(240 / (sigma1 gamma_M)), here gamma_M = 1; Table 15 (elastic-
  // plastic): 37 sqrt(240 / fy) / alpha; Table 18 (plastic-plastic): 32
  // sqrt(240 / fy) / alpha.  The elastic limit holds for the actual stress
  // already: limit 4 is the same (it was 999999, which let every c/t pass as
  // class 3).
  auto din = Ipe("DIN");
  Limits l = Ct(*din, din->WebIndex(), -100, -100, 240);
  EXPECT_NEAR(l.l1, 32 * std::sqrt(240 / (1.1 * 240)), 1e-9);
  EXPECT_NEAR(l.l2, 37 * std::sqrt(240 / (1.1 * 240)), 1e-9);
  EXPECT_NEAR(l.l3, 37.8 * std::sqrt(240 / 100.0), 1e-9);
  EXPECT_EQ(l.l4, l.l3);
  EXPECT_EQ(l.shear, 999999.0);
  // Outstand with the free edge more compressed, psi = 0.5 (Table 13).
  const int i = Outstand(*din);
  l = Ct(*din, i, -50, -100, 240);
  EXPECT_NEAR(l.l3, 19.7 * std::sqrt(240 / 100.0) * std::sqrt(0.4825), 1e-9);
  for (const char* norm : {"AISC", "CSA", "DIN4114"}) {
    auto m = Ipe(norm);
    l = Ct(*m, m->WebIndex(), -100, -100, 235);
    EXPECT_EQ(l.l1, 999999.0) << norm;
    EXPECT_EQ(l.l3, 999999.0) << norm;
  }
}

TEST_F(Classification, PlatesInTensionKeepNoLimits) {
  auto m = Ipe();
  Limits l = Ct(*m, m->WebIndex(), 100, 0.0005, 235);
  EXPECT_EQ(l.l1, 999999.0);
  EXPECT_EQ(l.l4, 999999.0);
}

TEST_F(Classification, CircularHollowSectionsByDiameterOverWall) {
  // EN 1993-1-1 Table 5.2 sheet 3: d/t <= 50 eps², 70 eps², 90 eps².
  auto chs = Member("EC", 8, {16.83, 0.5, 0, 0, 0, 0, 0});
  EXPECT_NEAR(chs->ShapeValues().d1, 16.83, 1e-12);
  EXPECT_NEAR(chs->ShapeValues().d2, 0.5, 1e-12);
  Limits l = Ct(*chs, 0, -100, -100, 355);
  const double eps2 = 235.0 / 355.0;
  EXPECT_NEAR(l.ct, 16.83 / 0.5, 1e-9);
  EXPECT_NEAR(l.l1, 50 * eps2, 1e-9);
  EXPECT_NEAR(l.l2, 70 * eps2, 1e-9);
  EXPECT_NEAR(l.l3, 90 * eps2, 1e-9);
}

TEST_F(Classification, ElasticCheckRatesACircularHollowSectionByItsSteel) {
  // CHS 168.3 x 5, d/t = 33.7: class 1 in S235 (50), class 2 in S355 (50 eps² = 33.1).
  auto chs = Member("EC", 8, {16.83, 0.5, 0, 0, 0, 0, 0});
  auto res = std::make_unique<FRT_ResElastic>();
  FRT_InternalForces f{};
  f.N = -300.0;
  Ferrant::ElasticResultRef r = Ferrant::RefTo(*res);
  chs->CalcElastic(235.0, &f, 0, r);
  EXPECT_EQ(res->crossClass, 1);
  chs->CalcElastic(355.0, &f, 0, r);
  EXPECT_EQ(res->crossClass, 2);
  EXPECT_NEAR(res->summary.ct, 16.83 / 0.5, 1e-9);
}

TEST_F(Classification, BadArguments) {
  auto m = Ipe();
  const double s[3] = {-100, -100, -100};
  Limits l{};
  EXPECT_THROW(m->Calc_ct(m->ElementCount(), s, s, 0, 235, &l.ct, &l.l1, &l.l2, &l.l3, &l.l4, &l.shear),
               Ferrant::Ferrant_ErrNo);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_ct"));
  EXPECT_THROW(m->Calc_ct(-1, s, s, 0, 235, &l.ct, &l.l1, &l.l2, &l.l3, &l.l4, &l.shear), Ferrant::Ferrant_ErrNo);
  EXPECT_THROW(m->Calc_ct(0, s, s, 0, 0.0, &l.ct, &l.l1, &l.l2, &l.l3, &l.l4, &l.shear), Ferrant::Ferrant_ErrNo);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "Calc_ct"));
  const double bad[3] = {-100, std::nan(""), -100};
  EXPECT_THROW(m->Calc_ct(0, s, bad, 0, 235, &l.ct, &l.l1, &l.l2, &l.l3, &l.l4, &l.shear), Ferrant::Ferrant_ErrNo);
  EXPECT_EQ(LastError(), ErrorText("Illegal InternalForce", "Calc_ct"));
  EXPECT_THROW(m->Calc_ct(0, s, s, 0, 235, nullptr, &l.l1, &l.l2, &l.l3, &l.l4, &l.shear), Ferrant::Ferrant_ErrNo);
  // A thick-walled section is not classified.
  auto solid = Member("EC", 6, {20, 10, 0, 0, 0, 0, 0});
  l = Ct(*solid, 0, -100, -100, 235);
  EXPECT_EQ(l.ct, 0.0);
  EXPECT_EQ(l.l1, 0.0);
}

}  // namespace
