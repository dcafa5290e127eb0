// The narrow build's flat-result exports: a check run into a record of its
// own, then fields of that record written through the caller's pointers.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>

#include "export_frame.h"

namespace Ferrant::frame {

// Plate groups of the flat results: A top flanges (type 1), B bottom
// flanges (type 2), C webs (types 3 and 4); -1 for any other type.
int FlatResultGroup(int32_t typ);

// The value an elastic flat-result output keeps when its group has no
// element.
inline constexpr double kNoGroupValue = 999999.0;

// Refuses (error 15 under `method`) a null output.
template <class... P>
void RequireOutputs(const char* method, P*... outputs) {
  if (((outputs == nullptr) || ...)) ThrowErrNo(kIllegalParameter, method);
}

// Outputs of the elastic flat result: the five head values, then the 36
// block outputs at [limit * 9 + group * 3 + value] (value 0 c/t, 1 limit,
// 2 sigma).
struct ElasticX {
  double* sigma;
  double* tau;
  double* sigmaV;
  double* utl;
  int* crossClass;
  std::array<double*, 36> blocks;
};

template <class ResElastic>
void WriteElasticX(const ResElastic& r, const ElasticX& out) {
  *out.sigma = r.summary.sigma;
  *out.tau = r.summary.tau;
  *out.sigmaV = r.summary.sigmaV;
  *out.utl = r.utl;
  *out.crossClass = r.crossClass;
  for (double* p : out.blocks) *p = kNoGroupValue;
  const int count = std::clamp(r.nElements, 0, static_cast<int>(std::size(r.element)));
  for (int i = 0; i < count; ++i) {
    const FRT_ResElasticElement& e = r.element[i];
    const int group = FlatResultGroup(e.typ);
    if (group < 0) continue;
    const double limits[4] = {e.limit1, e.limit2, e.limit3, e.limit3b};
    for (int block = 0; block < 4; ++block) {
      double* const* slot = &out.blocks[std::size_t(block * 9 + group * 3)];
      *slot[0] = e.ct;
      if (limits[block] <= *slot[1]) {
        *slot[1] = limits[block];
        *slot[2] = e.sigma;
      }
    }
  }
}

template <class ResElastic>
int CalcElasticX(const FerrantTraits& traits, Family family, int handle, double fy,
                 const FRT_InternalForces* forces, int allowPlasticReserve, const ElasticX& out) noexcept {
  const bool complete = Guard(traits, "CalcElasticX", [&] {
    RequireOutputs("CalcElasticX", out.sigma, out.tau, out.sigmaV, out.utl, out.crossClass);
    for (double* p : out.blocks) RequireOutputs("CalcElasticX", p);
    return 1;
  });
  if (!complete) return 0;
  ResElastic local;
  const int result = CalcElastic(traits, family, handle, fy, forces, allowPlasticReserve, &local);
  // A failed check has filled nothing that could be passed on.
  if (result != 0) WriteElasticX(local, out);
  return result;
}

// Outputs of the plate-buckling flat result per group: kappaP, kappaK,
// kappaPK, kSigma, kTau, utl.
using PlateBucklingX = std::array<std::array<double*, 6>, 3>;

template <class ResPlateBuckling>
int CalcPlateBucklingX(const FerrantTraits& traits, Family family, int handle, double fy,
                       const FRT_InternalForces* forces, double sky, double skz, double a,
                       double kSigma, double kTau, const PlateBucklingX& out) noexcept {
  constexpr const char* kName = "CalcPlateBucklingX";
  const bool complete = Guard(traits, kName, [&] {
    for (const auto& group : out) {
      for (double* p : group) RequireOutputs(kName, p);
    }
    return 1;
  });
  if (!complete) return 0;
  ResPlateBuckling local{};
  const int result = CalcPlateBuckling(traits, family, handle, fy, forces, sky, skz, a, kSigma,
                                       kTau, &local);
  if (result == 0) return 0;
  C1Ferrant* member = Registries().Find(family, handle);
  if (!member) return 0;
  // Every plate the check rated, by its plate type.
  for (const auto& group : out) *group[5] = 0.0;
  const int count = std::clamp(member->ElementCount(), 0, static_cast<int>(std::size(local.utl)));
  for (int i = 0; i < count; ++i) {
    const int group = FlatResultGroup(member->Element(i).Typ);
    if (group < 0 || !(local.utl[i] >= *out[std::size_t(group)][5])) continue;
    const double values[6] = {local.kappaP[i], local.kappaK[i], local.kappaPK[i],
                              local.kSigma[i], local.kTau[i],   local.utl[i]};
    for (int k = 0; k < 6; ++k) *out[std::size_t(group)][std::size_t(k)] = values[k];
  }
  return result;
}

}  // namespace Ferrant::frame
