#include "c1_kombx.h"

#include <algorithm>
#include <cmath>

namespace {

struct LastfallArt {
  char cArt;
  int gruppe;
  bool brand;
  const char* desc;
};

// Load-case kinds 1 to 8 and the action each becomes; any other kind is a
// permanent action without a description.
constexpr LastfallArt kLastfallArten[] = {
    {'G', 0, false, ""},
    {'G', 0, false, "Eigengewicht"},
    {'S', 0, false, "Nutzlast links"},
    {'S', 0, false, "Nutzlast rechts"},
    {'S', 1, false, "Winddruck"},
    {'S', 1, false, "Windsog"},
    {'A', 0, true, "Feuer"},
    {'A', 0, false, "Erdbeben"},
    {'A', 0, false, "Unfall"},
};

const LastfallArt& ArtDesLastfalls(int kind) {
  return kind >= 1 && kind <= 8 ? kLastfallArten[kind] : kLastfallArten[0];
}

// Combination kinds 1 to 7 and their design situation.
int Situation(int kind) {
  constexpr int kArt[] = {0, 1, 3, 4, 5, 2, 2, 2};
  return kind >= 1 && kind <= 7 ? kArt[kind] : 0;
}

constexpr int kFeuer = 6;

}  // namespace

C1KombX::C1KombX(const C1KombVariant& variant) : C1Komb(variant) { Init(); }

void C1KombX::AddLoadCase(int id, int kind) { loadCases_.push_back({id, kind}); }

void C1KombX::AddLoadCombination(int kind, int n, const int lc[], const double fac[]) {
  explicit_ = true;
  SLoadCombination& c = combinations_.emplace_back();
  c.kind = kind;
  c.n = n;
  if (n > 0 && (lc == nullptr || fac == nullptr)) {
    c.n = -1;
    return;
  }
  const int copy = std::clamp(n, 0, kMaxLf);
  std::copy(lc, lc + copy, c.lc);
  std::copy(fac, fac + copy, c.fac);
}

int C1KombX::TransformDataToC1Komb() {
  if (!explicit_) return -1;
  Init();
  KombLoeschen();
  SetArtKomb1(2);

  for (const SLoadCase& lc : loadCases_) {
    // Actions are 1 to 49; id -1 stands for the unused entry 0.
    if (lc.id < -1 || lc.id >= kMaxEinw - 1) return -1;
    const int nr = lc.id + 1;
    const LastfallArt& art = ArtDesLastfalls(lc.kind);
    SetEinwirkungKurz(nr, art.cArt, lc.kind, 1, art.gruppe, art.brand);
    Einw(nr).EinwArt = lc.kind;  // also for a permanent action
    Einw(nr).desc = art.desc;
    SLastfall& slot = Slot(nr);
    slot.cArt = art.cArt;
    slot.einw = nr;
    slot.sub = lc.kind == 3 ? 2 : 1;
  }
  for (const SLoadCombination& c : combinations_)
    if (!Uebernehmen(c)) return -1;
  return 1;
}

bool C1KombX::Uebernehmen(const SLoadCombination& in) {
  const int k = GetLastKombAnz() + 1;
  // Refused before anything is written: more entries than a combination
  // holds, more combinations than the table, a load case that was not given
  // (id -1 passes as slot 0), and factors that are not numbers.
  if (in.n < 0 || in.n >= kMaxLf || k >= Variant().maxKomb) return false;
  const int anzLf = std::min<int>(int(LoadCases().size()), kMaxEinw - 1);
  for (int i = 0; i < in.n; ++i)
    if (in.lc[i] < -1 || in.lc[i] >= anzLf || !std::isfinite(in.fac[i])) return false;

  SLastKomb& c = NeueKomb(k);
  c = SLastKomb{};
  c.Art = Situation(in.kind);
  c.Anz = in.n;
  for (int i = 0; i < in.n; ++i) {
    c.Lf[i + 1] = in.lc[i] + 1;
    c.ga_o[i + 1] = c.ga_u[i + 1] = in.fac[i];
    c.ksi[i + 1] = 1.0;
  }
  // A fire combination needs a fire action to be found by its kind, also
  // when no load case of that kind was given.
  if (in.kind == kFeuer) SetEinwirkungKurz(GetEinwAnz() + 1, 'A', kFeuer, 1, 1, false);
  ++LastKombAnz();
  return true;
}

int C1KombX::GetEinwOfLoadKind(int kind) const {
  if (kind < 1 || kind > 8) return -1;
  if (!explicit_) return kind;  // the built-in actions are numbered after their kinds
  for (int nr = 1; nr <= GetEinwAnz(); ++nr)
    if (GetEinwirkung(nr)->EinwArt == kind) return nr;
  return -1;
}

int C1KombX::GetLastfall(int action, int sub) {
  return explicit_ ? action : SetLastfall(action, sub);
}

int C1KombX::Calc(int mode, int x) { return explicit_ ? 1 : C1Komb::Calc(mode, x); }
