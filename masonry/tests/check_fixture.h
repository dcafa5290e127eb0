// A wall object set up as a wall calculation leaves it for the design checks:
// the derived wall values, the calculation records and one material row.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "c1_murvex.h"

namespace Murvex::testing {

class CheckWall : public ::testing::Test {
 protected:
  SChecks checks{};
  SFire fire{};
  SFactors factors{};
  SWallData wallData{};
  SSystem sys{};
  SMate mate{};
  SInternalForces forces;
  SResult result;
  C1Murvex::SWallState state;

  void SetUp() override {
    checks = {1, 1, 1, 1};
    sys.iEdges = 2;
    mate.fk = 5.0, mate.fvk0 = 0.2, mate.fbtcal = 1.0, mate.dE = 5000.0, mate.dCreep = 1.5;
    state.h = 2.5, state.hClear = 2.4, state.t = 24.0, state.l = 1.0;
  }

  // The wall under the current inputs (γM1 1.5, γM2 1.3).
  std::unique_ptr<C1Murvex> Wall(int annex = 0, bool bMate = true) {
    auto wall = std::make_unique<C1Murvex>(MurvexGVariant::kWall, "EC", annex, 1.5, 1.3, 1.0);
    wall->SetWallState(state);
    wall->SetCalcRecords(checks, fire, factors, wallData, sys);
    if (bMate) wall->SetMate(0, &mate);
    return wall;
  }
};

}  // namespace Murvex::testing
