/*
 * Maps summary fields and governing indexes to the array of doubles, and makes and writes back
 * private copies of either layout. A copy owns its storage, while an ordinary sink writes straight
 * into the host's memory. Fields without an element read as zero and ignore writes.
 */
#include "murvex_summary.h"

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <type_traits>

namespace Murvex {

int GovElement(Gov g) {
  const int slot = int(g);
  // MaxNo (0) and MaxNu (5) both give 125, so the later write stays.
  if (slot <= int(Gov::MaxQu)) return 125 + slot % 5;  // top and bottom share
  if (slot <= int(Gov::MaxQf)) return 130 + slot - int(Gov::MaxNf);
  if (slot <= int(Gov::MaxQSu)) return 135 + slot - int(Gov::MaxNuS);
  if (slot <= int(Gov::MinMSf)) return 140 + slot - int(Gov::MaxNfS);
  if (g == Gov::Reserved) return -1;
  return 145 + slot - int(Gov::Utlo);
}

double ArraySummary::Get(Sum f) const {
  const int element = PlaceOf(f).element;
  return element < 0 ? 0.0 : summary_[element];
}

void ArraySummary::Set(Sum f, double value) {
  const int element = PlaceOf(f).element;
  if (element >= 0) summary_[element] = value;
}

void ArraySummary::SetGov(Gov g, int index) {
  const int element = GovElement(g);
  if (element >= 0) summary_[element] = index;
}

std::unique_ptr<SummarySink> ResultSummary::Copy() const {
  auto own = std::make_unique<SResult>();
  std::memcpy(static_cast<void*>(own.get()), summary_, sizeof(SResult));
  // Moving the pointer below leaves the record's address unchanged, so the sink's reference to it
  // stays valid.
  auto copy = std::make_unique<ResultSummary>(*own);
  copy->own_ = std::move(own);
  return copy;
}

void ResultSummary::Assign(const SummarySink& copy) {
  // A copy of the other layout is ignored without a report.
  if (const auto* c = dynamic_cast<const ResultSummary*>(&copy); c && c != this)
    std::memcpy(static_cast<void*>(summary_), c->summary_, sizeof(SResult));
}

std::unique_ptr<SummarySink> ArraySummary::Copy() const {
  auto own = std::make_unique<std::array<double, kSummaryDoubles>>();
  std::memcpy(own->data(), summary_, sizeof(double) * kSummaryDoubles);
  auto copy = std::make_unique<ArraySummary>(own->data());
  copy->own_ = std::move(own);
  return copy;
}

void ArraySummary::Assign(const SummarySink& copy) {
  if (const auto* c = dynamic_cast<const ArraySummary*>(&copy); c && c != this)
    std::memcpy(summary_, c->summary_, sizeof(double) * kSummaryDoubles);
}

// Must run before the first fold: from a start of 0, positive values would never register as
// least.
void StartLeastValues(SummarySink& summary) {
  for (Sum f : {Sum::minNo, Sum::minMo, Sum::minNf, Sum::minMf, Sum::minNu, Sum::minMu,
                Sum::minNfS, Sum::minMSf, Sum::minNuS, Sum::minMSu})
    summary.Set(f, 9999.0);
}

}  // namespace Murvex
