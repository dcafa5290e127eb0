// Clearing and copying the exchange records.  Templates where the record's
// size depends on the build, so that both builds share one definition.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "FerrantRecords.h"

namespace Ferrant::records {

inline void Clear(FRT_ResElasticElement& r) { r = FRT_ResElasticElement{}; }

// Every field; the name up to and including its terminator (the name is
// always terminated within its 36 bytes), so the destination's bytes after
// it stay.
inline void Copy(FRT_ResElasticElement& dest, const FRT_ResElasticElement& src) {
  if (&dest == &src) return;
  char name[sizeof dest.name];
  std::memcpy(name, dest.name, sizeof name);
  dest = src;
  const std::size_t length = strnlen(src.name, sizeof name - 1);
  std::memcpy(dest.name, name, sizeof name);
  std::memcpy(dest.name, src.name, length);
  dest.name[length] = '\0';
}

template <class ResElastic>
void ClearElastic(ResElastic& r) {
  r.nElements = 0;
  r.utl = 0.0;
  r.crossClass = 0;
  for (FRT_ResElasticElement& e : r.element) Clear(e);
  Clear(r.summary);
  r.placeSigma = r.placeTau = r.placeSigmaV = FRT_ResPlace{};
}

// The first `entries` element entries (all of them by default).
template <class ResElastic>
void CopyElastic(ResElastic& dest, const ResElastic& src, std::size_t entries = SIZE_MAX) {
  if (&dest == &src) return;
  dest.nElements = src.nElements;
  dest.utl = src.utl;
  dest.crossClass = src.crossClass;
  entries = std::min(entries, std::size(dest.element));
  for (std::size_t i = 0; i < entries; ++i) Copy(dest.element[i], src.element[i]);
  Copy(dest.summary, src.summary);
  dest.placeSigma = src.placeSigma;
  dest.placeTau = src.placeTau;
  dest.placeSigmaV = src.placeSigmaV;
}

// Every double 0.0, both curve letters blank; padding untouched.
inline void Clear(FRT_ResBuckling& r) {
  static constexpr double FRT_ResBuckling::*kDoubles[] = {
      &FRT_ResBuckling::utl,         &FRT_ResBuckling::dn_y,     &FRT_ResBuckling::dn_z,
      &FRT_ResBuckling::lambda_y,    &FRT_ResBuckling::lambdaBar_y, &FRT_ResBuckling::kappa_y,
      &FRT_ResBuckling::utl_y,       &FRT_ResBuckling::lambda_z, &FRT_ResBuckling::lambdaBar_z,
      &FRT_ResBuckling::kappa_z,     &FRT_ResBuckling::utl_z,
  };
  for (auto field : kDoubles) r.*field = 0.0;
  r.Knicklinie_y = r.Knicklinie_z = ' ';
}

inline void Clear(FRT_ResLTBuckling& r) {
  r.utl = r.lambda_K = r.lambda_M = r.kappa_M = r.kappa_N = 0.0;
  r.Knicklinie = ' ';
  Clear(r.buckling);
}

inline void Clear(FRT_ElementLagerung& r) { r = FRT_ElementLagerung{}; }

// Every double 0.0, the six element indices -1 (none).
inline void Clear(FRT_ResKranLocal& r) {
  r = FRT_ResKranLocal{};
  for (auto& pair : r.element) std::fill(std::begin(pair), std::end(pair), -1);
}

inline void Clear(FRT_ResKranFat& r) { r = FRT_ResKranFat{}; }

// Records of doubles only (plate buckling, crane buckling) and whole-record
// copies.
template <class Record>
void ClearAll(Record& r) {
  r = Record{};
}

template <class Record>
void CopyAll(Record& dest, const Record& src) {
  if (&dest != &src) dest = src;
}

}  // namespace Ferrant::records
