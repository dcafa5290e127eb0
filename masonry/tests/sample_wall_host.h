/* The sample wall of the programs that know only MurvexG.h (the C host, the
 * two-library test, the benchmark): a 2.75 m storey, a 24 cm calcium-silicate
 * wall, 5 m floors on both sides, wind on its face.  C and C++. */
#ifndef SAMPLE_WALL_HOST_H
#define SAMPLE_WALL_HOST_H

#include <string.h>

#include "MurvexG.h"

/* Both floor rows: 20 cm slabs of 5 m, dwellings. */
static inline void SampleWallFloor(MURA_NS(SFloor)* f) {
  memset(f, 0, sizeof *f);
  f->bLeft = f->bRight = 1;
  f->dSpanLeft = f->dSpanRight = 5.0;
  f->dSlabLeft = f->dSlabRight = 20.0;
  f->dWidthLeft = f->dWidthRight = 1.0;
  f->iFarEndLeft = f->iFarEndRight = 1;
  f->dGLeft = f->dGRight = 6.5; /* slab and finishes, kN/m2 */
  f->dQLeft = f->dQRight = 2.0; /* dwellings */
  f->dE = 30000.0;
}

/* Material row from the catalogue's values of group 10, class 12, NM III
 * (MURAMate_GetMaterialValues(10, 4, 2, 0, v)). */
static inline void SampleWallMate(const double* v, MURA_NS(SMate)* m) {
  memset(m, 0, sizeof *m);
  m->iKlasse = 12;
  m->iMrtGrp = (int)v[1];
  m->fk = v[2], m->fvk0 = v[3], m->fbtcal = v[4], m->dWichte = v[5];
  m->dPlaster = v[6], m->dCreep = v[7], m->dE = v[8], m->dAfterE = v[9];
  m->iGrpFk = (int)v[10], m->Type = (int)v[11], m->dRohdichte = v[12];
  m->iFireGrp = 1, m->dUnitStrength = 15.0;
}

/* Wind on the wall's face. */
static inline void SampleWallData(MURA_NS(SWallData)* w) {
  memset(w, 0, sizeof *w);
  w->iWind = 1;
  w->dVelocityPressure = 0.65;
  w->dPressureCoeff = 0.8;
  w->dSuctionCoeff = -0.5;
  w->dWindWidth = 1.0;
}

static inline void SampleWallSystem(MURA_NS(SSystem)* s) {
  memset(s, 0, sizeof *s);
  s->iEdges = 2;
  s->dBearing = 24.0;
  s->dUnitHeight = 23.8;
  s->dUnitLength = 24.8;
  s->dOverlap = 12.5;
}

#ifdef __cplusplus
/* The sample wall's records, a wall object opened over them, and its
 * calculation (1 when designed; the summary into *out when given). */
struct SampleWall {
  MURA_NS(SGeom) geom{2.75, 24.0, 1.0, 0, 0.0};
  MURA_NS(SFloor) floor{};
  MURA_NS(SMate) mate{};
  MURA_NS(SChecks) checks{1, 1, 1, 1};
  MURA_NS(SFire) fire{};
  MURA_NS(SFactors) factors{1.35, 1.5, 1.0, 0.7, 0.5, 0.3, 0.6, 0.2, 0.0};
  MURA_NS(SWallData) wallData{};
  MURA_NS(SSystem) system{};

  SampleWall() {
    SampleWallFloor(&floor);
    double v[MURA_MATE_VALUES];
    MURAMate_GetMaterialValues(10, 4, 2, 0, v);
    SampleWallMate(v, &mate);
    SampleWallData(&wallData);
    SampleWallSystem(&system);
  }

  int Open() const {
    const int h = MURA_Start("EC", 0, 1.5, 1.3, 1.0);
    for (int row = 0; row < 3; ++row) MURA_SetGeom(h, row, &geom);
    MURA_SetFloor(h, 0, &floor);
    MURA_SetFloor(h, 2, &floor);
    MURA_SetMate(h, 0, &mate);
    return h;
  }

  int Calc(int h, int m1 = 0, MURA_NS(SResult)* out = nullptr) const {
    MURA_NS(SResult) summary;
    summary.Init();
    MURA_NS(SWallData) data = wallData;
    const int result = MURA_CalcWall(h, m1, 1, 1, 1, &checks, &fire, &factors, &data, 0.0, 0.0,
                                     &system, &summary);
    if (out) *out = summary;
    return result;
  }
};
#endif

#endif /* SAMPLE_WALL_HOST_H */
