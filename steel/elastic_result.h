// The elastic result as the member's checks write it: over a caller's
// FRT_ResElastic of either build's size, or over the copy the member keeps.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "FerrantRecords.h"

namespace Ferrant {

// The member's own elastic result, with as many entries as the build's
// records have.
struct ElasticResult {
  int32_t nElements = 0;
  double utl = 0.0;
  int32_t crossClass = 0;
  std::vector<FRT_ResElasticElement> element;
  FRT_ResElasticElement summary{};
  FRT_ResPlace placeSigma{};
  FRT_ResPlace placeTau{};
  FRT_ResPlace placeSigmaV{};
};

// References to the fields of one elastic result; the field names are the
// record's, so the record operations of frt_record_ops.h serve it too.
struct ElasticResultRef {
  int32_t& nElements;
  double& utl;
  int32_t& crossClass;
  std::span<FRT_ResElasticElement> element;
  FRT_ResElasticElement& summary;
  FRT_ResPlace& placeSigma;
  FRT_ResPlace& placeTau;
  FRT_ResPlace& placeSigmaV;
};

template <class Result>
ElasticResultRef RefTo(Result& r) {
  return {r.nElements, r.utl,     r.crossClass, std::span<FRT_ResElasticElement>(r.element),
          r.summary,   r.placeSigma, r.placeTau,  r.placeSigmaV};
}

}  // namespace Ferrant
