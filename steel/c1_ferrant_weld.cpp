// The fillet welds that join a crane rail to the top flange of a crane
// runway girder (narrow build).
#include <algorithm>
#include <cmath>

#include "c1_ferrant.h"
#include "frt_record_ops.h"

using Ferrant::ThrowErrNo;

namespace {

// The checks of crane runway girders report the norm under this name.
constexpr const char* kNormName = "Calc_KranFat";
constexpr const char* kWeld = "Calc_KranSchieneSchweissnaht";
// Below this (cm) a throat or a rail foot carries nothing.
constexpr double kLeastDimension = 0.001;

// EN 1993-1-8 Table 4.1: ultimate strength fu and correlation factor beta_w
// of the steel grades by their yield strength (kN/cm²).
struct WeldRow {
  double fy, fu, betaW;
};
constexpr WeldRow kWeldRows[] = {
    {23.5, 36.0, 0.8}, {27.5, 43.0, 0.85}, {35.5, 49.0, 0.9}, {42.0, 52.0, 1.0}, {46.0, 54.0, 1.0},
};

}  // namespace

double C1Ferrant::WeldDesignStrength() const {
  const double fy = plastic_.fyRef * Gamma0() / 10.0;
  WeldRow row = kWeldRows[0];
  for (const WeldRow& r : kWeldRows) {
    if (std::fabs(fy - r.fy) < 0.01) row = r;
  }
  return row.fu / (std::sqrt(3.0) * row.betaW * Gamma2());
}

int C1Ferrant::Calc_KranSchieneSchweissnaht(double a, double Hy, double qx, double Vz,
                                            const FRT_KranData* kranData, double* result) {
  if (!kranData) return 0;
  if (norm_ != "EC") ThrowErrNo(Ferrant::kIllegalNorm, kNormName);
  if (kranData->mode != 0) return 0;
  Ferrant::CheckPointer(result, kWeld);
  // A throat or a rail foot of no width carries no stress at all.
  if (!(a > kLeastDimension) || !(kranData->bfr > kLeastDimension) || !std::isfinite(a)) {
    ThrowErrNo(Ferrant::kIllegalParameter, kWeld);
  }
  for (double v : {Hy, qx, Vz}) Ferrant::CheckFinite(v, kWeld);
  Hy = std::fabs(Hy);
  qx = std::fabs(qx);
  Vz = std::fabs(Vz);

  FRT_ResKranLocal local;
  Ferrant::records::Clear(local);
  Calc_KranLocal(kranData, &local, false);
  // A rail that is not rigidly fixed takes no shear flow off the flange.
  if (kranData->railFixing < 1) Vz = 0.0;

  // EN 1993-6 5.7.1: the wheel pressure over the effective length leff of
  // Table 5.1, taken by the two throats.  The welds lie above the flange:
  // neither the spread through the web's root radius nor the reduction
  // towards the weld toe of the web reaches them.
  const double w1 = std::fabs(local.F) / (2.0 * a * local.leff);
  double w2 = Hy / (2.0 * a * kranData->bfr);
  // Shear flow V S / I of the rail at the welds.
  const JqxElementValues& flange = jqxElements_.at(std::size_t(topFlangeIndex_));
  const double lever = std::fabs(flange.za + kranData->er - section_.zS);
  if (Vz > 0.0 && !(section_.Iy > 0.0)) ThrowErrNo(Ferrant::kIllegalProfil, kWeld);
  const double w3 = Vz > 0.0 ? Vz * kranData->Ar * lever / (2.0 * section_.Iy * a) : 0.0;
  const double w4 = qx / (2.0 * a);
  double T = w4 + w3;
  if (weld_) {
    const double k = weldH_ > 0.01 ? (weldH_ + weldE_) / weldH_ : 1.0;
    T = (2.0 * w4 + w3) * k;
    w2 *= k;
  }
  const double R = std::sqrt(T * T + w2 * w2 + w1 * w1);
  const double utl = std::max({R, w1, w2, T}) / WeldDesignStrength();
  Ferrant::CheckResults({utl, R, w1, w2, T}, kWeld);
  const double out[6] = {utl, R, w1, w2, T, local.F};
  std::copy(std::begin(out), std::end(out), result);
  return 1;
}
