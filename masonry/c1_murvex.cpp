#include "c1_murvex.h"

#include <algorithm>
#include <cmath>

using namespace Murvex;

namespace {

template <class R>
bool IsValid(const R* record) {
  return record && AllFinite(*record);
}

// A floor row the node can carry: on each present side a span of 0 m or
// more (0: no floor there), a far end free (0), pinned (1) or fixed (2 or
// more), floor loads acting downwards; with a floor on either side a modulus
// of 0 or more.  An absent side is no floor: the wall's forces zero it, and
// the conditions that read its span, load or slab all the same are not led
// astray by a negative one (its slab counts no thinner than 0), so its
// values need only be numbers; the modulus is read for the floors' stiffness
// alone, which a row without floor does not have.
bool IsFloorRow(const SFloor& f) {
  struct Side {
    bool bPresent;
    double span, width, slab, g, q;
    int code;
  };
  const Side sides[2] = {
      {IsSet(f.bLeft), f.dSpanLeft, f.dWidthLeft, f.dSlabLeft, f.dGLeft, f.dQLeft, f.iFarEndLeft},
      {IsSet(f.bRight), f.dSpanRight, f.dWidthRight, f.dSlabRight, f.dGRight, f.dQRight,
       f.iFarEndRight}};
  bool bFloor = false;
  for (const Side& s : sides) {
    if (!s.bPresent) continue;
    bFloor = true;
    // A negative width would turn the floor's loads upwards, a negative slab
    // or modulus its stiffness.
    for (double v : {s.span, s.width, s.slab, s.g, s.q})
      if (v < 0.0) return false;
    if (s.code < 0) return false;
  }
  return !bFloor || f.dE >= 0.0;
}

template <class R, std::size_t N>
const R* RowIfSet(const std::array<R, N>& rows, const std::array<bool, N>& set, int row) {
  if (row < 0 || row >= int(N) || !set[row]) return nullptr;
  return &rows[row];
}

}  // namespace

C1Murvex::C1Murvex(const WallVariant& variant, std::string_view norm, int iAnnex, double gM1,
                   double gM2, double gM3)
    : variant_(variant), komb_(variant.komb) {
  variant_.mateRows = std::clamp(variant.mateRows, 0, kMaxMateRows);
  Init();
  ClearError();
  // A factor that is not a number divides nothing soundly either.
  const bool bFinite = std::isfinite(gM1) && std::isfinite(gM2) && std::isfinite(gM3);
  if (!bFinite || gM1 < 0.001 || gM2 < 0.001) SetError(IllegalGamma, "ctor");
  gamma_ = {gM1, gM2, gM3};
  norm_ = NormCode(norm);
  if (norm_ != "EC") SetError(IllegalNorm, "ctor");
  annex_ = iAnnex;
}

void C1Murvex::Init() {
  norm_.clear();
  m4_ = 0;
  gamma_.gM1 = gamma_.gM2 = 1.0;
  rowsInUse_ = 0;
  wall_ = SWallState{};
  m2_ = 0;
  m3_ = 1;
  geomSet_.fill(false);
  floorSet_.fill(false);
  floorRefused_.fill(false);
  mateSet_.fill(false);
  OpenTrace();
}

// The trace goes to the null device: nothing is written anywhere.
void C1Murvex::OpenTrace() { trace_.Open("NUL"); }

void C1Murvex::GetLastError(char* text) { WallLastError().TakeText(text); }

void C1Murvex::ClearError() { WallLastError().Clear(); }

void C1Murvex::SetError(Murvex_ErrNo code, std::string_view method) {
  RaiseWallError(trace_, code, method);
}

int C1Murvex::SetGeom(int row, const SGeom* geom) {
  if (row < 0 || row >= kGeomRows || !IsValid(geom)) SetError(IllegalRow, "SetGeom");
  geom_[row] = *geom;
  geomSet_[row] = true;
  return 1;
}

int C1Murvex::SetFloor(int row, const SFloor* floor) {
  if (row < 0 || row >= kFloorRows) SetError(IllegalRow, "SetFloor");
  const bool bFloor = floor && FloorSideCount(*floor) > 0;
  // A floor between the nodes would be designed without: its host meant the
  // floors over or under the wall.  Hosts that fill every row give this one
  // without floor, which is taken as it is.
  const bool bLost = row == kFloorRowBetween && bFloor;
  if (!IsValid(floor) || !IsFloorRow(*floor) || bLost) {
    RefuseFloorRow(row, bFloor);
    SetError(IllegalRow, "SetFloor");
  }
  floor_[row] = *floor;
  floorSet_[row] = true;
  floorRefused_[row] = false;
  return 1;
}

// A row the calculations read may have held a floor whatever the record;
// the row between the nodes only when its record named one.
void C1Murvex::RefuseFloorRow(int row, bool bFloor) {
  if (row < 0 || row >= kFloorRows) return;
  if (row != kFloorRowBetween || bFloor) floorRefused_[row] = true;
}

// The floors the calculations read are those the host last gave: a row it
// gave and the wall refused would leave the wall without that floor (or
// with the one before), and the design would pass without its loads.
void C1Murvex::RequireFloorRows(std::string_view method) {
  for (int row = 0; row < kFloorRows; ++row) {
    if (!floorRefused_[row]) continue;
    std::string text(method);
    text += " (floor row ";
    text += char('0' + row);
    text += " refused)";
    SetError(IllegalRow, text);
  }
}

int C1Murvex::SetMate(int row, const SMate* mate) {
  if (row < 0 || row >= variant_.mateRows || !IsValid(mate)) SetError(IllegalRow, "SetMate");
  rowsInUse_ = std::max(rowsInUse_, row + 1);
  mate_[row] = *mate;
  mateSet_[row] = true;
  return 1;
}

int C1Murvex::SetLoadAdditional(const SLoadAdditional* load) {
  if (!variant_.callerLoads || !load) return 0;
  const SLoadAdditional& l = *load;
  for (double v : {l.P, l.q1, l.q2, l.x, l.dLength})
    if (!std::isfinite(v)) return 0;
  if (!HasLoad(l)) return 0;
  additional_.push_back(l);
  return 1;
}

const SGeom* C1Murvex::Geom(int row) const { return RowIfSet(geom_, geomSet_, row); }
const SFloor* C1Murvex::Floor(int row) const { return RowIfSet(floor_, floorSet_, row); }

const SMate* C1Murvex::Mate(int row) const {
  return row < variant_.mateRows ? RowIfSet(mate_, mateSet_, row) : nullptr;
}

C1MurvexDesign C1Murvex::Design() {
  return C1MurvexDesign(gamma_, annex_, system_, wall_.t, wall_.l, trace_, FloorSides(0) > 0);
}

double C1Murvex::CalcFd(int row, double A, const SInternalForces& forces, bool bReduced) {
  return Design().CalcFd(Mate(row), A, forces, bReduced);
}

double C1Murvex::CalcFvd(int row, double A, const SInternalForces& forces, int place, bool bInPlane,
                         double* fvltd, double* fvkd) {
  return Design().CalcFvd(Mate(row), A, forces, place, bInPlane, fvltd, fvkd);
}

double C1Murvex::CalcE(int row, const SInternalForces& forces) {
  return Design().CalcE(Mate(row), forces);
}

double C1Murvex::CalcSk(double h, double e) { return Design().CalcSk(h, e); }

void C1Murvex::SetCalcRecords(const SChecks& checks, const SFire& fire, const SFactors& factors,
                              const SWallData& wallData, const SSystem& system) {
  checks_ = checks;
  fire_ = fire;
  factors_ = factors;
  wallData_ = wallData;
  system_ = system;
}
