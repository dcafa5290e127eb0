// The sample wall of the calculation tests: a 2.75 m storey, a 24 cm
// calcium-silicate wall (solid units of class 12 in mortar NM III, 1 m of it)
// between two storeys, 5 m floors on both sides at its top and bottom, wind on
// its face; built-in actions.
#pragma once

#include <memory>

#include "c1_material_stone.h"
#include "c1_murvex.h"

namespace Murvex::testing {

struct SampleWall {
  SGeom geom[3]{};
  SFloor floor[3]{};
  SMate mate{};
  SChecks checks{1, 1, 1, 1};
  SFire fire{};
  SFactors factors{};
  SWallData wallData{};
  SSystem system{};

  SampleWall() {
    for (SGeom& g : geom) g = SGeom{2.75, 24.0, 1.0, 0, 0.0};
    for (int row : {0, 2}) {
      SFloor& f = floor[row];
      f.bLeft = f.bRight = 1;
      f.dSpanLeft = f.dSpanRight = 5.0;
      f.dSlabLeft = f.dSlabRight = 20.0;
      f.dWidthLeft = f.dWidthRight = 1.0;
      f.iFarEndLeft = f.iFarEndRight = 1;
      f.dGLeft = f.dGRight = 6.5;  // slab and finishes, kN/m²
      f.dQLeft = f.dQRight = 2.0;  // dwellings
      f.dE = 30000.0;
    }
    // "Kalksandstein-Vollstein mit Normalmörtel", class "12", NM III.
    double v[C1MaterialStone::kMaterialValues];
    C1MaterialStone::Instance().GetMaterialValues(10, 4, 2, 0, v);
    mate = SMate{12, int(v[1]), v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], int(v[10]),
                 int(v[11]), v[12], 1, 15.0};
    wallData.iWind = 1;
    wallData.dVelocityPressure = 0.65;
    wallData.dPressureCoeff = 0.8;
    wallData.dSuctionCoeff = -0.5;
    wallData.dWindWidth = 1.0;
    system.iEdges = 2;
    system.dBearing = 24.0;
    system.dUnitHeight = 23.8;
    system.dUnitLength = 24.8;
    system.dOverlap = 12.5;
  }

  // A wall object with these rows (γM1 1.5, γM2 1.3).
  std::unique_ptr<C1Murvex> Open(const WallVariant& variant = MurvexGVariant::kWall,
                                 int annex = 0) const {
    auto wall = std::make_unique<C1Murvex>(variant, "EC", annex, 1.5, 1.3, 1.0);
    for (int row = 0; row < 3; ++row) wall->SetGeom(row, &geom[row]);
    wall->SetFloor(0, &floor[0]);
    wall->SetFloor(2, &floor[2]);
    wall->SetMate(0, &mate);
    return wall;
  }
};

}  // namespace Murvex::testing
