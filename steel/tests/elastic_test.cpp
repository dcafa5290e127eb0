// Elastic stresses: stresses and utilisations per element and for the
// section, the places, the classes, the DIN plastic reserve and the copy the
// member keeps.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "c1_ferrant.h"
#include "frt_record_ops.h"
#include "steel_test_support.h"

namespace {

using Ferrant::kFerrantGTraits;
using steel_test::ErrorText;
using steel_test::Ipe300;
using steel_test::LastError;

class Elastic : public ::testing::Test {
 protected:
  void SetUp() override {
    LastError();
    res = std::make_unique<FRT_ResElastic>();
  }
  void TearDown() override { FRT_hCloseAll(); }
  static std::unique_ptr<C1Ferrant> Member(const char* norm, int shape, std::array<double, 7> dims) {
    return std::make_unique<C1Ferrant>(kFerrantGTraits, norm, 0, 1.0, 1.1, 1.25, shape, dims, 0.0, "");
  }
  static std::unique_ptr<C1Ferrant> Ipe(const char* norm = "EC") {
    return Member(norm, 0, {Ipe300::hw, Ipe300::tw, Ipe300::b, Ipe300::tf, Ipe300::b, Ipe300::tf, Ipe300::r});
  }
  std::unique_ptr<FRT_ResElastic> res;
};

TEST_F(Elastic, DatabaseIpe300UnderMyIsStressedByItsElasticModulus) {
  const int h = FRT_hStart(JQX_STANDARD_DB, "IPE", "IPE 300", "EC", 0, 1.0, 1.0, 1.25, 0.0, "");
  ASSERT_NE(h, 0);
  FRT_InternalForces f{};
  f.My = 100.0;
  ASSERT_EQ(FRT_hCalcElastic(h, 235.0, &f, 0, res.get()), 1);
  // EN 10365: Wel,y = 557 cm³; sigma = M / Wel at the flange faces.
  const double sigma = 100.0 * 100.0 / 557.1 * 10.0;
  EXPECT_EQ(res->nElements, 5);
  EXPECT_NEAR(std::fabs(res->summary.sigma), sigma, 0.005 * sigma);
  EXPECT_NEAR(res->summary.utlSigma, std::fabs(res->summary.sigma) / 235.0, 1e-12);
  EXPECT_NEAR(res->utl, res->summary.utlSigma, 1e-12);  // no shear
  EXPECT_EQ(res->summary.tau, 0.0);
  // EN 1993-1-1 (6.1): the comparison stress always counts, here |sigma|.
  EXPECT_NEAR(res->summary.sigmaV, std::fabs(res->summary.sigma), 1e-9);
  // EN 1993-1-1 Table 5.2: web in bending c/t 35 < 72, flanges 5.3 < 9: class 1.
  EXPECT_EQ(res->crossClass, 1);
  FRT_ElementLagerung web{}, element{};
  for (int i = 0; i < res->nElements; ++i) {
    ASSERT_EQ(FRT_hGetElementValues(h, i, &element), 1);
    if (element.Typ == 4 || element.Typ == 3) web = element;
    EXPECT_EQ(res->element[i].crossClass, 1) << i;
    EXPECT_EQ(res->element[i].typ, element.Typ);
    EXPECT_STREQ(res->element[i].name, element.Name);
  }
  // The flange stress is found on a flange element's outer face.
  const FRT_ResPlace place = res->placeSigma;
  EXPECT_NE(res->element[place.element].typ, 4);
  EXPECT_NE(place.fibre, 0);
  // The web is stressed in bending (psi = -1) and limited by 72 eps.
  EXPECT_NEAR(web.c / web.ta, 24.86 / 0.71, 0.05);
}

TEST_F(Elastic, ShearStressesCountWithinTheClearWidthOnly) {
  auto m = Ipe();
  FRT_InternalForces f{};
  f.Vz = 200.0;
  Ferrant::ElasticResultRef r = Ferrant::RefTo(*res);
  m->CalcElastic(235.0, &f, 0, r);
  const FRT_ResElasticElement& web = res->element[m->WebIndex()];
  // tau = V S / (I t) at the centroid (Juravski); IPE 300: S = Wpl,y / 2.
  const double S = 0.5 * 628.4, I = m->SectionValues().Iy;
  EXPECT_NEAR(std::fabs(web.tau), 200.0 * S / (I * Ipe300::tw) * 10.0, 0.03 * std::fabs(web.tau));
  EXPECT_EQ(res->placeTau.element, m->WebIndex());
  EXPECT_NEAR(res->utl, std::fabs(web.tau) / (235.0 / std::sqrt(3.0)), 1e-12);
  // EN 1993-1-1 (6.1) with sigma = 0: sigma_v = sqrt(3) tau.
  EXPECT_NEAR(res->summary.sigmaV, std::sqrt(3.0) * std::fabs(web.tau), 1e-9);
  // DIN 18800-1 El. 748 needs both stresses high: here sigma is zero.
  auto din = Ipe("DIN");
  din->CalcElastic(235.0 * 1.1, &f, 0, r);
  EXPECT_EQ(res->summary.sigmaV, 0.0);
}

TEST_F(Elastic, OnePointOfAnElement) {
  auto m = Ipe("DIN");
  Ferrant::ElasticResultRef r = Ferrant::RefTo(*res);
  const int web = m->WebIndex();
  const double fyd = 235.0;
  // EN 1993-1-1 6.2.1(5), criterion (6.1), has no exemption: sigma = -0.4
  // fyd with tau = 0.5 fyd gives sigma_v = fyd sqrt(0.16 + 0.75).
  Ipe("EC")->CalcElementStress(web, 1, -0.4 * fyd, 0.5 * fyd, r, 0.5, fyd);
  EXPECT_NEAR(res->element[web].sigmaV, fyd * std::sqrt(0.91), 1e-9);
  EXPECT_NEAR(res->utl, std::sqrt(0.91), 1e-12);
  FRT_ResElasticClear(res.get());
  // DIN 18800-1 El. 748: |sigma| below half the strength, no comparison
  // stress whatever tau.
  m->CalcElementStress(web, 1, -0.4 * fyd, 0.5 * fyd, r, 0.5, fyd);
  EXPECT_EQ(res->element[web].sigmaV, 0.0);
  EXPECT_NEAR(res->element[web].utlTau, 0.5 * std::sqrt(3.0), 1e-12);
  // Both high: sigmaV = sqrt(sigma² + 3 tau²).
  m->CalcElementStress(web, -1, 0.6 * fyd, 0.35 * fyd, r, 0.5, fyd);
  EXPECT_NEAR(res->element[web].sigmaV, fyd * std::sqrt(0.36 + 3 * 0.35 * 0.35), 1e-9);
  EXPECT_EQ(res->placeSigmaV.fibre, -1);
  // In the end zone (the fillet at the start) only sigma counts.
  const FRT_ElementLagerung& e = m->Element(web);
  const double xl = 0.5 * e.da / (e.c + e.da + e.de);
  m->CalcElementStress(web, 1, 0.9 * fyd, 0.9 * fyd, r, xl, fyd);
  EXPECT_NEAR(res->element[web].sigma, 0.9 * fyd, 1e-9);
  EXPECT_NEAR(res->element[web].utlTau, 0.5 * std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(res->utl, 0.9, 1e-12);
  EXPECT_EQ(res->placeSigma.element, web);
  EXPECT_EQ(res->placeSigma.xl, xl);
}

TEST_F(Elastic, EdgeStressesAreTakenWhereTheClearWidthEnds) {
  // A squat welded I whose web end zones (tf/2 + r = 1.8 cm) exceed a third
  // of its 4 cm: the edges of the clear width lie at 1.8 and 2.2 cm.
  auto m = Member("EC", 0, {2.0, 1.0, 20.0, 2.0, 20.0, 2.0, 0.8});
  const int web = m->WebIndex();
  const FRT_ElementLagerung& e = m->Element(web);
  ASSERT_NEAR(e.da, 1.8, 1e-9);
  ASSERT_NEAR(e.c, 0.4, 1e-9);
  FRT_InternalForces f{};
  f.N = -5.0;
  f.My = -30.0;
  Ferrant::ElasticResultRef r = Ferrant::RefTo(*res);
  m->CalcElastic(235.0, &f, 0, r);
  const double forces[8] = {f.N, f.My, f.Mz, f.Mw, f.Vy, f.Vz, f.Mx, f.Mxs};
  const double l = e.c + e.da + e.de;
  auto sigma = [&](double x) {
    double out[2];
    JQX_PRO_GetSpan(m->ProfileHandle(), 0, web, 1, x / l, out, forces);
    return 10 * out[0];
  };
  const double sa = sigma(e.da), sb = sigma(l - e.de);
  ASSERT_LT(std::min(sa, sb), 0.0);
  ASSERT_GT(std::max(sa, sb), 0.0);
  const double psi = std::max(sa, sb) / std::min(sa, sb);
  ASSERT_GT(psi, -1.0);
  EXPECT_NEAR(res->element[web].limit3, 42.0 / (0.67 + 0.33 * psi), 1e-6);
}

TEST_F(Elastic, ThickWalledSectionsOnTheMidFibre) {
  auto m = Member("EC", 6, {20, 10, 0, 0, 0, 0, 0});
  FRT_InternalForces f{};
  f.N = -100.0;
  Ferrant::ElasticResultRef r = Ferrant::RefTo(*res);
  m->CalcElastic(235.0, &f, 0, r);
  // sigma = N / A.
  EXPECT_NEAR(res->summary.sigma, -100.0 / 200.0 * 10.0, 1e-9);
  EXPECT_EQ(res->placeSigma.fibre, 0);
  EXPECT_EQ(res->crossClass, 0);
}

TEST_F(Elastic, DinPlasticReserveOfRolledISections) {
  auto m = Ipe("DIN");
  FRT_InternalForces f{};
  f.My = 120.0;
  Ferrant::ElasticResultRef r = Ferrant::RefTo(*res);
  m->CalcElastic(240.0, &f, 1, r);
  // DIN 18800-1 El. 749: the plastic reserve 1.14 of I-sections about y.
  const JqxSectionValues& s = m->SectionValues();
  const double Wy = s.Iy / std::max(std::fabs(s.zMin), std::fabs(s.zMax));
  EXPECT_NEAR(res->summary.utlSigma, 100.0 * 120.0 / Wy / 1.14 / 24.0, 1e-9);
  EXPECT_TRUE(m->AllowsPlasticReserve());
  // Warping excludes it.
  f.Mw = 0.2;
  m->CalcElastic(240.0, &f, 1, r);
  EXPECT_GT(res->summary.utlSigma, 100.0 * 120.0 / Wy / 1.14 / 24.0 * 1.1);
  // Only the low byte of the flag counts.
  m->CalcElastic(240.0, &f, 0x100, r);
  EXPECT_FALSE(m->AllowsPlasticReserve());
}

TEST_F(Elastic, TheMemberKeepsACopyAndBadInputIsRefused) {
  const int h = FRT_hStartGenerateProfile("EC", 0, 1.0, 1.1, 1.25, 0, Ipe300::hw, Ipe300::tw, Ipe300::b,
                                          Ipe300::tf, Ipe300::b, Ipe300::tf, Ipe300::r, 0.0, "");
  FRT_InternalForces f{};
  f.N = -500.0;
  ASSERT_EQ(FRT_hCalcElastic(h, 235.0, &f, 0, res.get()), 1);
  EXPECT_EQ(FRT_iCalcElastic(h, 235.0, &f, 0, res.get()), 0);  // the other family
  EXPECT_EQ(LastError(), ErrorText("NoError", ""));
  const double utl = res->utl;
  EXPECT_GT(utl, 0.0);
  f.N = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(FRT_hCalcElastic(h, 235.0, &f, 0, res.get()), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal InternalForce", "CalcElastic"));
  EXPECT_EQ(res->utl, 0.0);  // cleared, never NaN
  f.N = -500.0;
  for (double fy : {0.0, -235.0, std::numeric_limits<double>::infinity()}) {
    EXPECT_EQ(FRT_hCalcElastic(h, fy, &f, 0, res.get()), 0);
    EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "CalcElastic"));
  }
  EXPECT_EQ(FRT_hCalcElastic(h, 235.0, nullptr, 0, res.get()), 0);
  EXPECT_EQ(FRT_hCalcElastic(h, 235.0, &f, 0, nullptr), 0);
  EXPECT_EQ(LastError(), ErrorText("kIllegalParameter", "CalcElastic"));
  // An empty member has nothing to check: an error, not a pass.
  const int empty = FRT_hStartOnTheFly("EC", 0, 1.0, 1.0, 1.25, 0.0, "");
  EXPECT_EQ(FRT_hCalcElastic(empty, 235.0, &f, 0, res.get()), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal Profil", "CalcElastic"));
}

TEST_F(Elastic, StoredCopyGovernsTheBendingResistance) {
  // A welded I with slender flanges: c/t = (12 - 0.5 - 0.4) / 1 = 11.1 lies
  // between 10 eps and 21 eps sqrt(0.43): class 3 under My.
  auto m = Member("EC", 0, {40.0, 0.8, 24.0, 1.0, 24.0, 1.0, 0.0});
  FRT_InternalForces f{};
  f.My = 100.0;
  Ferrant::ElasticResultRef r = Ferrant::RefTo(*res);
  EXPECT_EQ(m->GoverningClass(), 0);
  EXPECT_NEAR(m->GetMyRdEl(235.0), m->PlasticValue(Ferrant::kMy), 1e-9);
  m->CalcElastic(235.0, &f, 0, r);
  EXPECT_EQ(res->crossClass, 3);
  EXPECT_EQ(m->GoverningClass(), 3);
  EXPECT_EQ(m->LastElastic().utl, res->utl);
  const JqxSectionValues& s = m->SectionValues();
  const double Wel = s.Iy / std::max(std::fabs(s.zMin), std::fabs(s.zMax));
  EXPECT_NEAR(m->GetMyRdEl(235.0), Wel * 23.5 / 100.0, 1e-9);
  EXPECT_NEAR(m->GetMyRd(235.0, 0.0, 0.0), Wel * 23.5 / 100.0, 1e-9);
}

TEST_F(Elastic, StressesAreTheCrossSectionLibrarysToTheLastBit) {
  // The member prepares each stress point once and combines its stresses per
  // unit force itself: the governing stresses must still be exactly what
  // JQX_PRO_GetSpan gives at their places (times 10: kN/cm² to N/mm²).
  auto m = Ipe("EC");
  Ferrant::ElasticResultRef r = Ferrant::RefTo(*res);
  const FRT_InternalForces sets[] = {
      {-500.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},        {-120.0, 8.0, 55.0, 0.3, 71.0, 9.5, 0.02, 1.7},
      {333.3, -4.4, 12.1, -0.7, -18.9, 2.2, -0.05, -3.3}, {0.0, 1e-3, 0.0, 0.0, 1e-6, 0.0, 0.0, 0.0}};
  for (const FRT_InternalForces& given : sets) {
    FRT_InternalForces f = given;
    ASSERT_EQ(m->CalcElastic(235.0, &f, 0, r), 1);
    const std::array<double, 8> jqx{f.N, f.My, f.Mz, f.Mw, f.Vy, f.Vz, f.Mx, f.Mxs};
    const auto at = [&](const FRT_ResPlace& p) {
      double out[2] = {0.0, 0.0};
      EXPECT_EQ(JQX_PRO_GetSpan(m->ProfileHandle(), 0, p.element, p.fibre, p.xl, out, jqx.data()), 1);
      return std::array<double, 2>{10.0 * out[0], 10.0 * out[1]};
    };
    EXPECT_EQ(res->summary.sigma, at(res->placeSigma)[0]);
    EXPECT_EQ(res->summary.tau, at(res->placeTau)[1]);
    // A second check with the same forces gives the same record.
    const FRT_ResElasticElement first = res->summary;
    ASSERT_EQ(m->CalcElastic(235.0, &f, 0, r), 1);
    EXPECT_EQ(std::memcmp(&first, &res->summary, sizeof first), 0);
  }
}

TEST_F(Elastic, ARecalculatedSectionIsCheckedAsItIsNow) {
  // Stress points prepared for the section before more lines were added must
  // not serve the recalculated one: the result equals a fresh member's.
  const auto start = [](int lines) {
    const int h = FRT_hStartOnTheFly("EC", 0, 1.0, 1.1, 1.25, 0.0, "");
    const double l[3][4] = {{-7.5, 0, 7.5, 0}, {0, 0, 0, 30}, {-7.5, 30, 7.5, 30}};
    for (int k = 0; k < lines; ++k) FRT_hAddLine(h, 0, l[k][0], l[k][1], l[k][2], l[k][3], 1.0, 1.0, 0, 0, 0, 0);
    EXPECT_EQ(FRT_hCalculate(h), 1) << LastError();
    return h;
  };
  FRT_InternalForces f{};
  f.My = 40.0;
  f.Vz = 60.0;
  const int grown = start(2);
  ASSERT_EQ(FRT_hCalcElastic(grown, 235.0, &f, 0, res.get()), 1);
  const double tee = res->summary.sigma;
  ASSERT_EQ(FRT_hAddLine(grown, 0, -7.5, 30, 7.5, 30, 1.0, 1.0, 0, 0, 0, 0), 1);
  ASSERT_EQ(FRT_hCalculate(grown), 1) << LastError();
  ASSERT_EQ(FRT_hCalcElastic(grown, 235.0, &f, 0, res.get()), 1);
  const FRT_ResElasticElement afterGrowing = res->summary;
  ASSERT_EQ(FRT_hCalcElastic(start(3), 235.0, &f, 0, res.get()), 1);
  EXPECT_NE(afterGrowing.sigma, tee);
  EXPECT_EQ(std::memcmp(&afterGrowing, &res->summary, sizeof afterGrowing), 0);
}

}  // namespace
