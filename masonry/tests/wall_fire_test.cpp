// Fire resistance of the wall: α6, the table minimum and the fire utilisation.
#include <gtest/gtest.h>

#include "check_fixture.h"
#include "murvex_fire_tables.h"

using namespace Murvex;

namespace {

class WallFire : public Murvex::testing::CheckWall {
 protected:
  void SetUp() override {
    CheckWall::SetUp();
    // Dense clay of unit group 1 in normal mortar: recommended table, wall
    // kind 1, column 4: 14 cm for α up to 0.6, 17 cm above.
    mate.Type = 1, mate.iFireGrp = 1, mate.iMrtGrp = 2;
    mate.dUnitStrength = 12.0, mate.dRohdichte = 1800.0;
    fire = {4, 1, 1, 0};
    forces.bFire = 1;
    forces.Nf = forces.Nu = forces.No = 200.0;
  }

  // The record as the middle check of the ordinary checks leaves it.
  void MiddleChecked(double utlf) { result.utlf = utlf, result.dOne = 1.0, result.Nf = 200.0; }

  int Run(C1Murvex& wall, int m2 = 1) { return wall.CalcMWFire(0, m2, 1, 0, 0.0, forces, result); }
};

TEST_F(WallFire, NotDueWithoutColumnSwitchOrFireLoad) {
  MiddleChecked(0.5);
  fire.iColumn = 0;
  EXPECT_EQ(Run(*Wall()), 0);
  fire.iColumn = 4;
  checks.iFire = 0;
  EXPECT_EQ(Run(*Wall()), 0);
  checks.iFire = 1;
  forces.bFire = 0;
  EXPECT_EQ(Run(*Wall()), 0);
  EXPECT_EQ(result.fireUtl, 0.0);
  EXPECT_EQ(result.fireMinT, 0.0);
}

TEST_F(WallFire, FourthFireInputIsRefused) {
  MiddleChecked(0.5);
  fire.iMustBeZero = 1;
  auto wall = Wall();
  const SResult before = result;
  EXPECT_THROW(Run(*wall), Murvex_ErrNo);
  char text[128];
  C1Murvex::GetLastError(text);
  EXPECT_STREQ(text, " in function:  C1Murvex::CalcMWFire");
  EXPECT_EQ(result.utlf, before.utlf);
  EXPECT_EQ(result.fireUtl, 0.0);
}

// α6 is the mid-height utilisation of the ordinary check.
TEST_F(WallFire, RecommendedTableByTheMidHeightUtilisation) {
  state.l = 2.5;
  MiddleChecked(0.5);
  EXPECT_EQ(Run(*Wall()), 1);
  EXPECT_DOUBLE_EQ(result.fireAl6, 0.5);
  EXPECT_DOUBLE_EQ(result.fireOmega, 0.0);
  EXPECT_DOUBLE_EQ(result.fireMinT, 14.0);
  EXPECT_DOUBLE_EQ(result.fireUtl, 14.0 / 24.0);
  EXPECT_DOUBLE_EQ(result.fireN, 200.0);
  // The other results leave the check as they entered it.
  EXPECT_DOUBLE_EQ(result.utlf, 0.5);

  MiddleChecked(0.8);
  Run(*Wall());
  EXPECT_DOUBLE_EQ(result.fireMinT, 17.0);
}

// A wall shorter than 1 m: the pillar entries give a minimum length, to be
// compared with the length; a wall row gives a thickness, compared with t.
TEST_F(WallFire, ShortWallByLengthOnlyFromAPillarEntry) {
  state.l = 0.8;
  MiddleChecked(0.5);
  fire.iWallKind = 0;
  Run(*Wall());
  EXPECT_DOUBLE_EQ(result.fireMinT, 0.0);
  EXPECT_DOUBLE_EQ(result.fireMintL, 30.0);  // t 0.24 m, column 4
  EXPECT_DOUBLE_EQ(result.fireUtl, 30.0 / 80.0);

  // Lcm 99.99: the recommended table still counts the wall as a pillar, and
  // a minimum length is held against the length, not against t.
  state.l = 0.9999;
  result.Init();
  MiddleChecked(0.5);
  Run(*Wall());
  EXPECT_DOUBLE_EQ(result.fireMinT, 0.0);
  EXPECT_DOUBLE_EQ(result.fireMintL, 30.0);
  EXPECT_DOUBLE_EQ(result.fireUtl, 30.0 / 99.99);

  state.l = 0.8;
  result.Init();
  MiddleChecked(0.5);
  fire.iWallKind = 1;
  Run(*Wall());
  EXPECT_DOUBLE_EQ(result.fireMinT, 14.0);
  EXPECT_DOUBLE_EQ(result.fireMintL, 0.0);
  EXPECT_DOUBLE_EQ(result.fireUtl, 14.0 / 24.0);
}

// Without a mid-height utilisation in the record, the general method's is
// taken; without any, the top α band.
TEST_F(WallFire, AlphaOfAMiddleCheckThatDidNotRun) {
  result.Nf = 200.0;
  auto wall = Wall();
  Run(*wall);
  SResult general;
  wall->CalcPhiM(0, 1, 1, 0, 0.0, forces, general);
  EXPECT_GT(general.utlf, 0.0);
  EXPECT_DOUBLE_EQ(result.fireAl6, general.utlf);
  EXPECT_EQ(result.dOne, 0.0);  // the record keeps what it had

  result.Init();
  result.Nf = 200.0;
  checks.iAxial = 0;
  Run(*Wall());
  EXPECT_DOUBLE_EQ(result.fireAl6, 1.0);
  EXPECT_DOUBLE_EQ(result.fireMinT, 17.0);

  // A middle check that followed neither method has no utilisation either.
  result.Init();
  MiddleChecked(0.0);
  checks.iAxial = 1;
  Run(*Wall(), 7);
  EXPECT_DOUBLE_EQ(result.fireAl6, general.utlf);
}

// Annex code 3 reads the recommended table (14 cm), not its own, which has
// no entry for this clay (999).
TEST_F(WallFire, AnnexThreeReadsTheRecommendedTable) {
  MiddleChecked(0.5);
  auto wall = Wall(3);
  Run(*wall);
  EXPECT_DOUBLE_EQ(result.fireMinT, 14.0);
  EXPECT_EQ(GetMinDickeNA3(mate, 4, 1, 1, 0.5, 1.0, 0.24), kFireNotCovered);

  // Clay of ρ 900 kg/m³, which both tables cover: the same object's table
  // query answers from its own table (10 cm), the fire check from the
  // recommended one (14 cm).
  mate.dRohdichte = 900.0;
  auto light = Wall(3);
  EXPECT_DOUBLE_EQ(light->TestFireProtectionTables(4, 1, 1, 0.5, 1.0, 0.24), 10.0);
  result.Init();
  MiddleChecked(0.5);
  Run(*light);
  EXPECT_DOUBLE_EQ(result.fireMinT, 14.0);
}

TEST_F(WallFire, UnknownAnnexCodeIsNotCovered) {
  MiddleChecked(0.5);
  Run(*Wall(9));
  EXPECT_DOUBLE_EQ(result.fireUtl, kFireNotCovered);
}

// Annex code 1: α6 = ω·N/R with R = A·fk/k·(1 - 2e/t), raised by
// 15/(25 - λ) above λ = 10.
TEST_F(WallFire, AnnexOneBySlenderness) {
  state.hClear = 2.4;  // λ = 240/24 = 10
  MiddleChecked(0.5);
  auto wall = Wall(1);
  Run(*wall);
  const double R = 100.0 * 24.0 * 0.5;  // kN, fk 5 N/mm², k = 1, e = 0
  EXPECT_DOUBLE_EQ(result.fireOmega, 2.2);
  EXPECT_NEAR(result.fireAl6, 2.2 * 200.0 / R, 1e-12);
  EXPECT_DOUBLE_EQ(result.fireMinT, 14.0);  // annex-1 table, α up to 0.42, column 4
  EXPECT_DOUBLE_EQ(result.fireUtl, 14.0 / 24.0);
  const double at10 = result.fireAl6;

  state.hClear = 2.41;
  Run(*Wall(1));
  const double lambda = 241.0 / 24.0;
  EXPECT_NEAR(result.fireAl6, 2.2 * 15.0 / (25.0 - lambda) * 200.0 / R, 1e-12);
  EXPECT_NEAR(result.fireAl6, at10, 0.002);

  state.hClear = 7.2;  // λ = 30
  Run(*Wall(1));
  EXPECT_EQ(result.fireAl6, 0.0);
  EXPECT_EQ(result.fireOmega, 0.0);
  EXPECT_EQ(result.fireMinT, 0.0);
  EXPECT_EQ(result.fireUtl, kFireNotCovered);
}

// Annex code 1, clay, wall kind 0: from 0.999 m on the wall rows answer with
// a thickness, which the wall's thickness must reach even though the wall
// is shorter than 1 m; a shorter wall gets a pillar length.
TEST_F(WallFire, AnnexOneWallRowOfAWallJustShorterThanOneMetre) {
  state.hClear = 2.4;  // λ = 10
  fire.iWallKind = 0;
  mate.iGrpFk = 0;  // ω = 2.2
  MiddleChecked(0.5);
  state.l = 0.9999;  // Lcm 99.99: R = 99.99·24·0.5 kN, α6 = 0.367
  Run(*Wall(1));
  EXPECT_NEAR(result.fireAl6, 2.2 * 200.0 / (99.99 * 24.0 * 0.5), 1e-12);
  EXPECT_DOUBLE_EQ(result.fireMinT, 17.5);  // clay, kind 0, variant 1, α up to 0.42, column 4
  EXPECT_DOUBLE_EQ(result.fireMintL, 0.0);
  EXPECT_DOUBLE_EQ(result.fireUtl, 17.5 / 24.0);

  result.Init();
  MiddleChecked(0.5);
  state.l = 0.8;  // R = 80·24·0.5 kN, α6 = 0.458
  Run(*Wall(1));
  EXPECT_DOUBLE_EQ(result.fireMinT, 0.0);
  EXPECT_DOUBLE_EQ(result.fireMintL, 61.5);  // pillar band t up to 0.2401 m, α up to 0.7
  EXPECT_DOUBLE_EQ(result.fireUtl, 61.5 / 80.0);
}

// A resultant at or beyond the edge leaves no resistance: never a pass.
TEST_F(WallFire, AnnexOneWithoutResistanceIsNotCovered) {
  state.hClear = 2.4;
  MiddleChecked(0.5);
  forces.Mf = 200.0 * 0.12;  // e = t/2
  Run(*Wall(1));
  EXPECT_EQ(result.fireUtl, kFireNotCovered);
  forces.Mf = 200.0 * 0.13;
  Run(*Wall(1));
  EXPECT_EQ(result.fireUtl, kFireNotCovered);
}

TEST_F(WallFire, FireFactorOmegaByTable) {
  struct Case {
    int grp, mortar, klasse;
    double omega;
  };
  for (const Case& c : {Case{0, 2, 12, 2.2}, {2, 0, 12, 3.3}, {2, 1, 12, 3.0}, {2, 3, 12, 2.6},
                        {3, 2, 20, 2.2}, {3, 2, 28, 2.6}, {9, 4, 8, 3.0}, {9, 2, 8, 2.2},
                        {10, 2, 12, 2.1}}) {
    mate.iGrpFk = c.grp, mate.iMrtGrp = c.mortar, mate.iKlasse = c.klasse;
    EXPECT_DOUBLE_EQ(Wall(1)->CalcFireOmega(0), c.omega) << c.grp << " " << c.mortar;
  }
  mate.iGrpFk = 11;
  EXPECT_THROW(Wall(1)->CalcFireOmega(0), Murvex_ErrNo);
  mate.iGrpFk = 2, mate.iMrtGrp = 5;
  EXPECT_THROW(Wall(1)->CalcFireOmega(0), Murvex_ErrNo);
  EXPECT_THROW(Wall(1, false)->CalcFireOmega(0), Murvex_ErrNo);
}

}  // namespace
