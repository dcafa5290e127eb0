// The combination object of the masonry wall that can take its load cases
// and combinations from the caller instead of generating them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "c1_komb.h"

class C1KombX : public C1Komb {
 public:
  // One caller-given load case, as the host hands it in.
  struct SLoadCase {
    std::int32_t id;    // the caller's load-case number, from 0
    std::int32_t kind;  // 1 to 8
  };

  struct SLoadCombination {
    int kind = 0;  // 1 to 7
    int n = 0;     // entries 0 .. n-1; outside 0..79 the translation refuses it
    int lc[kMaxLf] = {};
    double fac[kMaxLf] = {};
  };

  // The table size is the embedding build's; a wall build without caller
  // loads never switches to them and so works as a plain C1Komb.
  explicit C1KombX(const C1KombVariant& variant = C1KombVariant::MurvexG());

  void AddLoadCase(int id, int kind);
  // Switches to the caller's combinations for good.  At most 80 entries are
  // copied; null arrays with n above 0 keep the record as refused.
  void AddLoadCombination(int kind, int n, const int lc[], const double fac[]);
  // 1 when the caller's records became actions, slots and combinations; -1
  // when not in explicit mode or a record is refused (the combinations before
  // it stay).
  int TransformDataToC1Komb();
  int GetEinwOfLoadKind(int kind) const;
  int GetLastfall(int action, int sub);
  int Calc(int mode, int x);

  bool IsExplicit() const { return explicit_; }
  std::span<const SLoadCase> LoadCases() const { return loadCases_; }
  std::span<const SLoadCombination> LoadCombinations() const { return combinations_; }

 private:
  bool Uebernehmen(const SLoadCombination& in);

  bool explicit_ = false;
  std::vector<SLoadCase> loadCases_;
  std::vector<SLoadCombination> combinations_;
};

static_assert(sizeof(C1KombX::SLoadCase) == 8);
static_assert(offsetof(C1KombX::SLoadCase, id) == 0);
static_assert(offsetof(C1KombX::SLoadCase, kind) == 4);
