// Combination variants: every combination of n load cases is checked once per
// choice of the upper or lower partial factor of each load case, 2^n times.
#include <algorithm>
#include <iterator>
#include <limits>

#include "c1_murvex.h"

using namespace Murvex;

namespace {

// The design situations a selection mode takes: 1 ultimate, accidental and
// equilibrium; 2 the serviceability situations; 3 all.
bool Takes(int mode, int art) {
  // Art 0 is refused before the mode is looked at, so even mode 3 leaves such a combination out.
  if (art == 0) return false;
  const bool bService = art == 3 || art == 4 || art == 5;
  switch (mode) {
    case 1: return !bService;
    case 2: return bService;
    case 3: return true;
    default: return false;
  }
}

// Counts stop at this value instead of overflowing, which would be undefined for a signed type.
constexpr std::int64_t kSaturated = std::numeric_limits<std::int64_t>::max();

// 2^n, saturating where it would not fit.
std::int64_t VariantsOf(int n) {
  // A combination without load cases still counts as one variant.
  if (n <= 0) return 1;
  // A shift by 63 would reach the sign bit, so n = 62 is the last exact count.
  return n >= 63 ? kSaturated : std::int64_t(1) << n;
}

std::int64_t AddSaturating(std::int64_t a, std::int64_t b) {
  // Comparing against the difference keeps the test itself from overflowing; it needs b >= 0,
  // which holds for variant counts.
  return a > kSaturated - b ? kSaturated : a + b;
}

char PatternAt(std::string_view pattern, int lf) {
  // A load case outside the pattern reads as '0' and so takes its lower factor.
  return lf >= 0 && lf < int(pattern.size()) ? pattern[std::size_t(lf)] : '0';
}

// Variant j (1 .. 2^n) gives load case i (1 .. n) the i-th binary digit,
// most significant first, of 2^n - j: j = 1 all upper factors, j = 2^n all
// lower.  2^n - j = (2^n - 1) - (j - 1), so the digits are those of j - 1
// inverted, which holds for any n.
bool TakesUpper(int n, int i, std::int64_t j) {
  // With n = 3 and j = 2, j - 1 is binary 001: entries 1 and 2 find a 0 and take the upper factor,
  // entry 3 finds the 1 and takes the lower.
  const int bit = n - i;
  // j - 1 has no digit at position 63 or above, so the answer there is upper; testing first also
  // avoids shifting by the full width of the type or more.
  return bit >= 63 || (((j - 1) >> bit) & 1) == 0;
}

}  // namespace

// The pattern is indexed by load case number, not by position in the combination; load cases that
// do not take part keep '0'.
void C1Murvex::VariantPattern(const C1Komb::SLastKomb& c, std::int64_t j, Pattern& pattern) {
  pattern.fill('0');
  for (int i = 1; i <= c.Anz; ++i) {
    const int lf = c.Lf[std::size_t(i)];
    if (lf >= 0 && lf < C1Murvex::kPatternLength)
      pattern[std::size_t(lf)] = TakesUpper(c.Anz, i, j) ? '1' : '0';
  }
}

// Adds up the loads of each entry once, unfactored, so that the variants only have to scale and
// add them. Slot 0 stays zero because the entries count from 1. loadFloorTop_ is read with the
// index of loads_, so the two must stay parallel.
void C1Murvex::EntrySums(const C1Komb::SLastKomb& c, std::vector<SInternalForces>& sums,
                         std::vector<double>* floorSums) const {
  const std::size_t n = std::size_t(std::max(c.Anz, 0)) + 1;
  sums.assign(n, SInternalForces{});
  if (floorSums) floorSums->assign(n, 0.0);
  for (int i = 1; i <= c.Anz; ++i) {
    const int lf = c.Lf[std::size_t(i)];
    const int action = komb_.GetEinwOfLastfall(lf);
    for (std::size_t k = 0; k < loads_.size(); ++k) {
      const SInternalForces& load = loads_[k];
      if (load.iEinw != action || load.iLf != lf) continue;
      sums[std::size_t(i)] += load;
      if (floorSums) (*floorSums)[std::size_t(i)] += loadFloorTop_[k];
    }
  }
}

namespace {

// The factor of entry e of a combination under a pattern.
double EntryFactor(const C1Komb::SLastKomb& c, std::size_t e, std::string_view pattern) {
  const bool bUpper = PatternAt(pattern, c.Lf[e]) == '1';
  return (bUpper ? c.ga_o[e] : c.ga_u[e]) * c.ksi[e];
}

}  // namespace

// The sums must come from EntrySums for the same combination, since they are matched to its
// factors by entry number.
void C1Murvex::SumVariant(const C1Komb::SLastKomb& c, std::span<const SInternalForces> sums,
                          std::string_view pattern, SInternalForces& forces) {
  forces.Init();
  for (int i = 1; i <= c.Anz; ++i)
    forces.AddScaled(sums[std::size_t(i)], EntryFactor(c, std::size_t(i), pattern));
}

double C1Murvex::VariantFloorReaction(const C1Komb::SLastKomb& c, std::span<const double> sums,
                                      std::string_view pattern) {
  double R = 0.0;
  for (int i = 1; i <= c.Anz; ++i)
    R += sums[std::size_t(i)] * EntryFactor(c, std::size_t(i), pattern);
  return R;
}

// Must run before the first Next of a combination. valid_ = 0 marks only the empty sum in
// prefix_[0] as usable, so the first Next computes every entry.
void C1Murvex::RunningSums::Start(int anz) {
  const std::size_t n = std::size_t(std::max(anz, 0)) + 1;
  prefix_.resize(n);
  prefix_[0].Init();
  upper_.assign(n, 0);
  valid_ = 0;
}

// prefix_[i] holds the factored sum of entries 1 to i, so only the entries from the first changed
// factor onwards are added again. Going from pattern 110 to 101 with three entries, entry 2 is the
// first change and prefix_[1] is reused. The returned reference is to internal storage that the
// next call may overwrite.
const SInternalForces& C1Murvex::RunningSums::Next(const C1Komb::SLastKomb& c,
                                                   std::span<const SInternalForces> sums,
                                                   std::string_view pattern) {
  const int anz = int(prefix_.size()) - 1;
  int from = valid_ + 1;
  for (int i = 1; i <= anz; ++i) {
    const std::size_t e = std::size_t(i);
    const char bUpper = PatternAt(pattern, c.Lf[e]) == '1';
    if (bUpper != upper_[e]) {
      upper_[e] = bUpper;
      from = std::min(from, i);
    }
  }
  for (int i = from; i <= anz; ++i) {
    const std::size_t e = std::size_t(i);
    // Rebuilding from the preceding prefix, rather than subtracting the old share, keeps rounding
    // errors from piling up over many variants.
    prefix_[e] = prefix_[e - 1];
    prefix_[e].AddScaled(sums[e], (upper_[e] ? c.ga_o[e] : c.ga_u[e]) * c.ksi[e]);
  }
  valid_ = anz;
  return prefix_[std::size_t(anz)];
}

// Returns 1 on success and 0 for an unknown combination, the reverse of
// CalcSchnittgrUeberlagerung; on 0 the forces are left as they were.
int C1Murvex::CalcSchnittgrKomb(int k, std::string_view pattern, SInternalForces& forces) const {
  const C1Komb::SLastKomb* c = komb_.GetLastKombPtr(k);
  if (!c) return 0;
  std::vector<SInternalForces> sums;
  EntrySums(*c, sums);
  SumVariant(*c, sums, pattern, forces);
  return 1;
}

std::int64_t C1Murvex::VariantCount(int mode) const {
  std::int64_t total = 0;
  for (int k = 1; k <= komb_.GetLastKombAnz(); ++k) {
    const C1Komb::SLastKomb* c = komb_.GetLastKombPtr(k);
    if (Takes(mode, c->Art)) total = AddSaturating(total, VariantsOf(c->Anz));
  }
  return total;
}

// Finds variant n, counted from 1 through all combinations the mode takes. If these have 2 and 3
// load cases, they hold 4 and 8 variants, and n = 6 is variant 2 of the second. When n is out of
// range it returns 1 with k = 0, an empty pattern and untouched forces.
int C1Murvex::CalcSchnittgrUeberlagerung(std::int64_t n, int mode, int& k, std::string& pattern,
                                         SInternalForces& forces) const {
  k = 0;
  pattern.clear();
  if (n < 1) return 1;
  std::int64_t before = 0;
  for (int kk = 1; kk <= komb_.GetLastKombAnz(); ++kk) {
    const C1Komb::SLastKomb* c = komb_.GetLastKombPtr(kk);
    if (!Takes(mode, c->Art)) continue;
    const std::int64_t count = VariantsOf(c->Anz);
    // before stays below n here, so the difference is at least 1 and serves directly as the
    // variant number.
    if (n - before > count) {
      before = AddSaturating(before, count);
      continue;
    }
    Pattern p;
    VariantPattern(*c, n - before, p);
    pattern.assign(p.begin(), p.end());
    CalcSchnittgrKomb(kk, pattern, forces);
    k = kk;
    return 0;
  }
  return 1;
}

// Maps a result index, counted from 0, to its combination and variant, counted from 1. runs_ must
// be ordered by first: with runs starting at 0 and 4, index 5 belongs to the second run and is its
// variant 2.
bool C1Murvex::ResultVariant(int i, int& k, std::int64_t& j) const {
  if (i < 0 || i >= resultCount_) return false;
  const auto run = std::upper_bound(runs_.begin(), runs_.end(), i,
                                    [](int index, const VariantRun& r) { return index < r.first; });
  if (run == runs_.begin()) return false;
  k = std::prev(run)->komb;
  j = std::int64_t(i - std::prev(run)->first) + 1;
  return true;
}

// 0 can stand for "no such result" because combinations count from 1.
int C1Murvex::ResultKombination(int i) const {
  int k = 0;
  std::int64_t j = 0;
  return ResultVariant(i, k, j) ? k : 0;
}

// The pattern is worked out again from the variant number; an index without a result gives an
// empty string.
std::string C1Murvex::ResultPattern(int i) const {
  int k = 0;
  std::int64_t j = 0;
  const C1Komb::SLastKomb* c = ResultVariant(i, k, j) ? komb_.GetLastKombPtr(k) : nullptr;
  if (!c) return {};
  Pattern p;
  VariantPattern(*c, j, p);
  return std::string(p.data(), p.size());
}
