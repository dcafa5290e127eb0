// Lateral-torsional buckling terms and the Annex B interaction factors.
#include "ltb_terms.h"

#include <gtest/gtest.h>

#include <cmath>

#include "interaction_factors.h"

namespace {

using namespace Ferrant::ltb;

// IPE 300 after EN 10365 (A, Iy, Iz, It, Iw).
constexpr SectionTerms kIpe300{53.8, 8356, 604, 20.1, 125900, 0.0};

TEST(LTBTerms, IdealMomentTermAndRestraint) {
  EXPECT_NEAR(IdealMomentC2(kIpe300, 300, 1, 1, 0), 325.25, 1e-9);
  // A restraint of 10 kNcm/cm over 100 cm adds 10 · 100² / (pi² G) to It.
  const double withRestraint = IdealMomentC2(kIpe300, 100, 1, 1, 10);
  const double without = IdealMomentC2(kIpe300, 100, 1, 1, 0);
  EXPECT_NEAR((withRestraint - without) * 604 / (0.039 * 100 * 100), 1.2509, 1e-4);
}

TEST(LTBTerms, FlexuralTorsionalSlendernessNeverBelowFlexural) {
  // Flexural buckling about z governs: X = 1.
  EXPECT_NEAR(LambdaKi(kIpe300, 300, 1, 1, 325.25), 89.5352, 1e-3);
  // HEB 300 over 1 m: torsional buckling governs, X = 1.1014.
  const SectionTerms heb300{149, 25170, 8563, 185, 1688000, 0.0};
  const double c2 = IdealMomentC2(heb300, 100, 1, 1, 0);
  EXPECT_NEAR(c2, 205.553, 1e-3);
  EXPECT_NEAR(LambdaKi(heb300, 100, 1, 1, c2), 13.8437, 1e-3);
}

TEST(LTBTerms, IdealMomentOfIpe300UnderUniformMoment) {
  // IPE 300, L = 3 m, fork supports, load at the shear centre (SN003a,
  // closed form Mcr = pi² E Iz / L² · sqrt(Iw/Iz + L² G It / (pi² E Iz))).
  const SectionTerms ipe{53.81, 8356, 603.8, 20.12, 125900, 0.0};
  const double nCr = EulerLoadZ(210000, ipe.Iz, 300);
  EXPECT_NEAR(nCr, 1390.5, 0.1);
  const double mCr = IdealMoment(1.0, nCr, 0.0, IdealMomentC2(ipe, 300, 1, 1, 0));
  EXPECT_NEAR(mCr, 250.9, 0.05);
  // Load on the top flange (zp < 0 towards it) lowers it.
  EXPECT_LT(IdealMoment(1.0, nCr, -15.0, IdealMomentC2(ipe, 300, 1, 1, 0)), mCr);
  // With Wpl,y = 628.4 cm³ and S235: lambdaBar_LT = 0.767, chi_LT = 0.835
  // (EN 1993-1-1 6.3.2.3, curve b).
  const double lambdaLT = std::sqrt(628.4 * 23.5 / 100 / mCr);
  EXPECT_NEAR(lambdaLT, 0.767, 5e-4);
  EXPECT_NEAR(ChiLTRolled(lambdaLT, 0.34), 0.835, 5e-4);
}

TEST(LTBTerms, ReductionFactors) {
  struct Row {
    double lambdaBar, alpha, chi;
  };
  // EN 1993-1-1 (6.57) with lambda_LT,0 = 0.4, beta = 0.75, capped by 1/lambdaBar².
  for (const Row& r : {Row{0.2, 0.34, 1.0}, Row{0.3, 0.34, 1.0}, Row{0.5, 0.34, 0.96019},
                       Row{1.0, 0.34, 0.69967}, Row{2.0, 0.34, 0.25}, Row{0.5, 0.49, 0.94381},
                       Row{1.0, 0.49, 0.63911}}) {
    EXPECT_NEAR(ChiLTRolled(r.lambdaBar, r.alpha), r.chi, 1e-5) << r.lambdaBar << " " << r.alpha;
  }
  // EN 1993-1-1 (6.56), curve b at 1.0 as flexural buckling: 0.5970.
  EXPECT_NEAR(ChiLTGeneral(1.0, 0.34), 0.5970, 1e-4);
  EXPECT_EQ(ChiLTGeneral(0.2, 0.76), 1.0);
  // DIN 18800-2 (7): kappa_M at lambdaBar_M = 1 is 2^(-1/n).
  EXPECT_NEAR(KappaMDin(1.0, 2.5), 0.75786, 1e-5);
  EXPECT_NEAR(KappaMDin(1.0, 2.0), 0.70711, 1e-5);
  EXPECT_EQ(KappaMDin(0.4, 2.5), 1.0);
}

TEST(LTBTerms, EurocodeCurveLetters) {
  // EN 1993-1-1 Table 6.5: rolled I up to h/b = 2 curve b, above c; welded
  // I up to h/b = 2 curve c, above d (Table 6.4 gives the welded rows alike).
  EXPECT_EQ(EcLTCurveOfI(30.0, 15.0, false), 'b');
  EXPECT_EQ(EcLTCurveOfI(31.5, 15.0, false), 'c');
  EXPECT_EQ(EcLTCurveOfI(30.0, 15.0, true), 'c');
  EXPECT_EQ(EcLTCurveOfI(31.5, 15.0, true), 'd');
  // A section built from plates counts as welded.
  EXPECT_EQ(EcLTCurveOfExtents(20.0, 10.0), 'c');
  EXPECT_EQ(EcLTCurveOfExtents(21.0, 10.0), 'd');
}

// DIN 18800-2 El. 309: a hollow section needs the check only where h / b >
// 10 / lambdaBar_z; at the limit itself, and for a slenderness of 0, none.
TEST(LTBTerms, DinHollowSectionCheckFromHOverBAgainstSlenderness) {
  EXPECT_FALSE(DinHollowNeedsCheck(10.0, 5.0, 5.0));
  EXPECT_TRUE(DinHollowNeedsCheck(10.0, 5.0, 5.01));
  EXPECT_FALSE(DinHollowNeedsCheck(10.0, 5.0, 0.0));
  EXPECT_FALSE(DinHollowNeedsCheck(40.0, 20.0, 4.9));
  EXPECT_TRUE(DinHollowNeedsCheck(40.0, 10.0, 2.6));
}

TEST(InteractionFactors, AnnexBMethod2) {
  using namespace Ferrant::interaction;
  const Basis plasticI{false, false}, elasticI{true, false}, plasticRhs{false, true};
  // Table B.1, plastic: kyy = Cm (1 + (lambdaBar - 0.2) n) <= Cm (1 + 0.8 n).
  EXPECT_NEAR(Kyy(plasticI, 1.5, 0.5, 1.0), 1.4, 1e-12);
  EXPECT_NEAR(Kyy(plasticI, 0.6, 0.5, 0.9), 0.9 * 1.2, 1e-12);
  // Elastic: Cm (1 + 0.6 lambdaBar n) <= Cm (1 + 0.6 n).
  EXPECT_NEAR(Kyy(elasticI, 0.5, 0.5, 1.0), 1.15, 1e-12);
  // kzz of I-sections: Cm (1 + (2 lambdaBar - 0.6) n) <= Cm (1 + 1.4 n);
  // of RHS as kyy.
  EXPECT_NEAR(Kzz(plasticI, 1.0, 0.5, 1.0), 1.7, 1e-12);
  EXPECT_NEAR(Kzz(plasticRhs, 1.0, 0.5, 1.0), 1.4, 1e-12);
  // kyz = 0.6 kzz (plastic), = kzz (elastic).
  EXPECT_NEAR(Kyz(plasticI, 1.0, 0.5, 1.0), 0.6 * 1.7, 1e-12);
  EXPECT_NEAR(Kyz(elasticI, 1.0, 0.5, 1.0), Kzz(elasticI, 1.0, 0.5, 1.0), 1e-12);
  // Table B.2 kzy (members susceptible to torsional deformations), of the
  // z axis and C_mLT, the same for I-sections and RHS: lambdaBar_z < 0.4:
  // 0.6 + lambdaBar_z <= 1 - 0.1 lambdaBar_z n_z / (C_mLT - 0.25); else the
  // larger of 1 - 0.1 lambdaBar_z n_z / (C_mLT - 0.25) and 1 - 0.1 n_z /
  // (C_mLT - 0.25) (elastic: 0.05).  The y axis plays no part.
  const Axis anyY{3.0, 0.9, 1.0};
  for (const Basis& rowOf : {plasticI, plasticRhs}) {
    EXPECT_NEAR(Kzy(rowOf, anyY, {0.3, 0.5}, 0.6), 0.9, 1e-12);
    EXPECT_NEAR(Kzy(rowOf, anyY, {0.8, 0.5}, 0.6), 1 - 0.04 / 0.35, 1e-12);
  }
  EXPECT_NEAR(Kzy(elasticI, anyY, {0.8, 0.5}, 0.6), 1 - 0.02 / 0.35, 1e-12);
  EXPECT_NEAR(Kzy(Basis{true, true}, anyY, {0.8, 0.5}, 0.6), 1 - 0.02 / 0.35, 1e-12);
  // Table B.1 kzy (not susceptible): 0.6 kyy (plastic), 0.8 kyy (elastic),
  // kyy of the y axis with C_my; the z axis and C_mLT play no part.
  const Axis anyZ{0.1, 0.7, 0.4};
  for (bool rhs : {false, true}) {
    EXPECT_NEAR(Kzy(Basis{false, rhs, Table::kB1}, {1.5, 0.5, 1.0}, anyZ, 0.3), 0.6 * 1.4, 1e-12);
    EXPECT_NEAR(Kzy(Basis{true, rhs, Table::kB1}, {0.5, 0.5, 0.9}, anyZ, 0.3), 0.8 * 0.9 * 1.15,
                1e-12);
  }
}

TEST(InteractionFactors, NeverNegativeForAnOverloadedMember) {
  using namespace Ferrant::interaction;
  const Basis plasticI{false, false}, elasticI{true, false};
  // n = 10: kzz = 1 + (2 · 0.1 - 0.6) · 10 = -3, kyy = 1 + (0.1 - 0.2) · 10
  // = 0, kzy = 1 - 0.1 · 10 / 0.15 < 0.
  EXPECT_EQ(Kzz(plasticI, 0.1, 10.0, 1.0), 0.0);
  EXPECT_EQ(Kyz(plasticI, 0.1, 10.0, 1.0), 0.0);
  EXPECT_EQ(Kyy(plasticI, 0.05, 10.0, 1.0), 0.0);
  EXPECT_EQ(Kzy(plasticI, {}, {1.5, 10.0}, 0.4), 0.0);
  EXPECT_EQ(Kzy(elasticI, {}, {1.5, 40.0}, 0.4), 0.0);
  EXPECT_EQ(Kzy(Basis{false, false, Table::kB1}, {0.05, 10.0, 1.0}, {}, 0.4), 0.0);
  // Up to n = 1 the tables give positive factors and stay as they are.
  EXPECT_NEAR(Kzz(plasticI, 0.1, 1.0, 1.0), 0.6, 1e-12);
  EXPECT_NEAR(Kzy(plasticI, {}, {1.5, 1.0}, 0.4), 1 - 0.1 / 0.15, 1e-12);
}

}  // namespace
