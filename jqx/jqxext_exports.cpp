// The narrow build's calls (JQXEXT) over the same profiles.  They take the
// steel library's force order N, Vy, Vz, Mx, My, Mz, Mxs, Mw and work in
// N/mm² where the steel library does.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "JqxReg.h"
#include "c_interface.h"
#include "profile_store.h"

#define JQX_EXPORT extern "C" __attribute__((visibility("default")))

namespace jqx {
namespace {

// Position of each steel-order force in the library's order.
constexpr int kFromSteelOrder[kForceCount] = {kN, kVy, kVz, kMx, kMy, kMz, kMxs, kMw};
constexpr double kNmm2PerkNcm2 = 10.0;

constexpr double kSameLevel = 0.001;

void FillGroup(const Profile& p, std::string_view prefix, JqxExtGroupData* out) {
  JqxExtGroupData g{};
  // A flange drawn in pieces (its halves either side of the web) is one
  // plate: the horizontal wall lines of one level count once.
  std::vector<double> levels;
  for (size_t i = 0; i < p.Lines().size(); ++i) {
    if (p.Lines()[i].kind != 0 || !p.Group(static_cast<int>(i)).starts_with(prefix)) continue;
    const JqxWallLine& line = p.Lines()[i];
    if (std::fabs(line.zA - line.zE) < kSameLevel) {
      const auto same = [&](double z) { return std::fabs(z - line.zA) < kSameLevel; };
      if (std::ranges::any_of(levels, same)) continue;
      levels.push_back(line.zA);
    }
    if (g.nPlates < 4) {
      const double t = (p.Lines()[i].ta + p.Lines()[i].te) / 2;
      g.t[g.nPlates] = t;
      g.tSum += t;
    }
    ++g.nPlates;
  }
  *out = g;
}

int ProfileTypeCode(int shape) {
  switch (shape) {
    case 0: return 136;
    case 2: return 132;
    case 3: return 137;
    case 4: return 134;
    case 5: return 135;
    case 6: return 206;
    case 8: return 108;
    case 9: return 109;
    default: return 0;
  }
}

}  // namespace
}  // namespace jqx

using namespace jqx;

JQX_EXPORT int JqxExtGetSectionValues(int profile, JqxSectionValues* out) {
  return JQX_PRO_GetResultTqs(profile, 0, out);
}

JQX_EXPORT int JqxExtGetGroupData(int profile, JqxExtGroupData* top, JqxExtGroupData* bottom) {
  const Profile* p = ProfileStore::Instance().Profiles().Find(profile);
  if (!p || !top || !bottom) return -1;
  FillGroup(*p, "HN", top);
  FillGroup(*p, "HP", bottom);
  return 0;
}

JQX_EXPORT int JqxExtGetShapeCode(int profile, int* code) {
  const Profile* p = ProfileStore::Instance().Profiles().Find(profile);
  if (!p || !code) return -1;
  *code = p->Shape() ? ProfileTypeCode(p->Shape()->code) : 0;
  return *code;
}

JQX_EXPORT int JqxExtStressAtPoint(JqxSectionValues sv, JqxElementValues ev, int fibre, double xl,
                                   JqxExtPoint* point) {
  if (!point) return -1;
  JqxSectionValues current;
  // The records must come from the profile's current calculation.
  if (JQX_PRO_GetResultTqs(ev.profile, 0, &current) != 0 || current.A != sv.A || current.Iy != sv.Iy)
    return -1;
  const std::optional<UnitStresses> u = PointStresses(ev.profile, ev.element, fibre, xl);
  if (!u) return -1;
  JqxExtPoint p{};
  p.profile = ev.profile, p.element = ev.element, p.fibre = fibre, p.xl = xl;
  for (int i = 0; i < kForceCount; ++i) {
    p.sigma[i] = u->sigma[kFromSteelOrder[i]];
    p.tau[i] = u->tau[kFromSteelOrder[i]];
  }
  *point = p;
  return 0;
}

JQX_EXPORT int JqxExtGetSpan(int unit, const JqxSectionValues* sv, const JqxElementValues* ev, double* out,
                             const JqxExtPoint* point, const JqxExtForces* forces) {
  if ((unit != 0 && unit != 1) || !sv || !ev || !out || !point || !forces) return 0;
  if (ev->profile != point->profile || ev->element != point->element) return 0;
  const double* f = &forces->N;
  double sigma = 0, tau = 0;
  for (int i = 0; i < kForceCount; ++i) sigma += point->sigma[i] * f[i], tau += point->tau[i] * f[i];
  if (!std::isfinite(sigma) || !std::isfinite(tau)) return 0;
  const double scale = unit == 1 ? kNmm2PerkNcm2 : 1.0;
  out[0] = sigma * scale;
  out[1] = tau * scale;
  return 1;
}

JQX_EXPORT double JqxExtTSVUtilization(int profile, double fyd, const JqxExtForces* forces) {
  if (!forces) return -1.0;
  const double* f = &forces->N;
  TsvForces ordered{};
  for (int i = 0; i < kForceCount; ++i) ordered[kFromSteelOrder[i]] = f[i];
  return Utilization(profile, fyd / kNmm2PerkNcm2, ordered);
}
