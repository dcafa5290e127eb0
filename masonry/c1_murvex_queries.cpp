// What a host reads after a wall calculation: the characteristic loads, the
// text of a result's combination and its internal forces.  Texts and forces
// are recomputed from the variant's whole factor pattern, so that load cases
// numbered 64 and more take the factor the checks used.
#include <array>
#include <bitset>
#include <cstdio>
#include <string_view>

#include "c1_murvex.h"
#include "murvex_fire_tables.h"

using namespace Murvex;

namespace {

// Codes of the combination text, by action number of the built-in actions
// or by load-case kind of the caller's (which number the same way), but a
// load case of the built-in actions that has a code of its own.
struct ActionCodes {
  std::array<std::string_view, 9> code;  // index 0 to 8; any other: "g"
  int fire;                              // left out of the text
  struct {
    int action, sub;
    std::string_view code;
  } loadCase;
  std::string_view Of(int key) const {
    return key >= 0 && key < int(code.size()) && !code[key].empty() ? code[key] : "g";
  }
};

// MurvexG: the imposed load of the floors is one action; its arrangement on
// the left floors (load case 2) shows as "ql", on the right ones as "qr".
constexpr ActionCodes kFullBuild{
    {"", "g", "qr", "ql", "wd", "ws", "", "E", "A"}, 6, {2, 2, "ql"}};
constexpr ActionCodes kNarrowBuild{{"", "g", "q", "wd", "ws", "", "", "", ""}, 5, {0, 0, ""}};

}  // namespace

const C1Komb::SLastKomb* C1Murvex::ResultCombination(int index, std::string& pattern) const {
  pattern = ResultPattern(index);
  return komb_.GetLastKombPtr(ResultKombination(index));
}

int C1Murvex::GetLoad(int index, SInternalForces& load) const {
  if (index < 0 || index >= GetNoLoad()) return 0;
  load = loads_[index];
  return 1;
}

int C1Murvex::GetKombination(int index, std::string& text, std::size_t maxChars) const {
  text.clear();
  std::string pattern;
  const C1Komb::SLastKomb* komb = ResultCombination(index, pattern);
  if (!komb) return index >= 0 && index < GetNoResult() ? 1 : 0;

  const ActionCodes& codes = variant_.callerLoads ? kFullBuild : kNarrowBuild;
  // One entry per action, with the factor of its first load case in the
  // combination (none when that does not act); a load case with a code of its
  // own counts as an action of its own.
  std::bitset<C1Komb::kMaxEinw> met, metLoadCase;
  for (int i = 1; i <= komb->Anz; ++i) {
    const int lf = komb->Lf[i];
    const int action = komb_.GetEinwOfLastfall(lf);
    if (action < 0 || action >= C1Komb::kMaxEinw) continue;
    // The caller's actions are named by their kind, whatever their number.
    const C1Komb::SEinwirkung* einw = komb_.GetEinwirkung(action);
    const int key = komb_.IsExplicit() && einw ? einw->EinwArt : action;
    const C1Komb::SLastfall* slot = komb_.GetLastfallRec(lf);
    const bool bOwnCode = !komb_.IsExplicit() && slot && action == codes.loadCase.action &&
                          slot->sub == codes.loadCase.sub;
    auto& seen = bOwnCode ? metLoadCase : met;
    if (seen[action]) continue;
    seen[action] = true;
    const bool bUpper = lf >= 0 && lf < int(pattern.size()) && pattern[lf] == '1';
    const double factor = komb->ksi[i] * (bUpper ? komb->ga_o[i] : komb->ga_u[i]);
    if (!(factor > 0.001) || key == codes.fire) continue;

    char number[64];
    const int n = std::snprintf(number, sizeof number, text.empty() ? "%4.2lf*" : " + %4.2lf*", factor);
    std::string_view entry(number, n > 0 && n < int(sizeof number) ? std::size_t(n) : 0);
    if (entry.empty()) continue;  // a factor too large to write
    const std::string_view code = bOwnCode ? codes.loadCase.code : codes.Of(key);
    // Entries that would not fit the host's buffer are left out.
    if (text.size() + entry.size() + code.size() > maxChars) continue;
    text.append(entry).append(code);
  }
  return 1;
}

int C1Murvex::GetInternalForces(int index, SInternalForces& forces) const {
  std::string pattern;
  if (index < 0 || index >= GetNoResult()) return 0;
  SInternalForces sum;
  if (ResultCombination(index, pattern)) CalcSchnittgrKomb(ResultKombination(index), pattern, sum);
  forces = sum;
  return 1;
}

double C1Murvex::TestFireProtectionTables(int iColumn, int iWallKind, int iVariant, double dAlpha,
                                          double dL, double dT) const {
  const SMate mate = Mate(0) ? *Mate(0) : SMate{};
  return Murvex::TestFireProtectionTables(annex_, mate, iColumn, iWallKind, iVariant, dAlpha, dL, dT);
}
