// Generation of the combinations: the partial-factor rules per design
// situation, alternative groups, and the clean-up that follows.
#include <algorithm>
#include <bit>
#include <string>

#include "c1_exception.h"
#include "c1_komb.h"
#include "text1252.h"

namespace {

constexpr double kNull = 0.001;  // factors at or below this do not act

bool IstModus(int m) { return (m >= 1 && m <= 5) || m == 11; }

}  // namespace

// ---- Factors ----

int C1Komb::GetKsiGamma(int Art, int iEinw, int leading, double& ksi, double& ga_o,
                        double& ga_u) const {
  ksi = ga_o = ga_u = 0.0;
  if (Art < 1 || Art > 6 || !InUse(iEinw)) return 0;
  const SEinwirkung& e = einw_[iEinw];
  const bool staendig = e.cArt == 'G';
  if (ArtKomb1 == 1) {  // the loads as they are
    ksi = ga_o = 1.0;
    ga_u = staendig ? 1.0 : 0.0;
    return 1;
  }
  const int row = FaktorZeile(e);
  const C1SicherheitsbeiwerteEinw& t = beiwerte_;
  const double psi0 = t.GetKsi(row, 1), psi1 = t.GetKsi(row, 2), psi2 = t.GetKsi(row, 3);
  auto override = [](double& factor, double value) {
    if (value > 0.01) factor = value;
  };

  if (staendig) {
    ksi = 1.0;
    if (Art == 1) {
      ga_o = t.GetGamma_go();
      ga_u = t.GetGamma_gu();
    } else if (Art == 6) {
      ga_o = t.GetGamma_g_equ_o();
      ga_u = t.GetGamma_g_equ_u();
    } else {
      // Accidental (EN 1990 (6.11b): G at 1.0) and serviceability: every
      // mode alike.
      ga_o = ga_u = 1.0;
    }
    if (Art == 5) {
      override(ga_o, t.GetGamma_go_qs());
      override(ga_u, t.GetGamma_gu_qs());
    }
  } else if (e.cArt == 'Q' || e.cArt == 'S') {
    const bool lead = leading == 1;
    if (Art == 1 || Art == 6) {
      // EN 1990 (6.10): accompanying actions at gamma_Q psi0 in every mode.
      ksi = lead ? 1.0 : psi0;
      ga_o = t.GetGamma_qo();
      ga_u = t.GetGamma_qu();
    } else {
      const double psi[6] = {0.0, 0.0, lead ? psi1 : psi2, lead ? 1.0 : psi0, lead ? psi1 : psi2,
                             psi2};
      ksi = psi[Art];
      ga_o = 1.0;
      if (Art == 5) {
        override(ga_o, t.GetGamma_qo_qs());
        override(ga_u, t.GetGamma_qu_qs());
      }
    }
  } else if (e.cArt == 'A' && Art == 2) {
    ksi = ga_o = ga_u = 1.0;
  }

  // Caller-given load cases may carry any kind; rows outside the table have
  // no factors and no wheel load.
  if (row >= 1 && row < kMaxEinw && radGa_o_[row] > 0.0) ga_o = radGa_o_[row];
  return 1;
}

// ---- Appending ----

int C1Komb::SetLastKomb(int k, int e, double ksi, double ga_o, double ga_u) {
  if (IstEinw(e) && einw_[e].use == 0) return 0;
  KombPruefen(k);
  if (e >= kMaxEinw) throw C1Exception("C1Komb::SetLastKomb, zu viele Einwirkungen");
  if (k < 1 || e < 1) return 0;
  SLastKomb& c = NeueKomb(k);
  const SEinwirkung& a = einw_[e];
  if (c.Anz + a.AnzLf > kMaxLf - 1) throw C1Exception("C1Komb::SetLastKomb, zu viele Lastf\xE4lle");
  for (int i = 1; i <= a.AnzLf; ++i) {
    if (a.Lf[i] <= 0) continue;
    ++c.Anz;
    c.Lf[c.Anz] = a.Lf[i];
    c.ga_o[c.Anz] = ga_o;
    c.ga_u[c.Anz] = ga_u;
    c.ksi[c.Anz] = ksi;
  }
  return 1;
}

void C1Komb::Hinzu(int k, int a, int S, bool leading) {
  double ksi, ga_o, ga_u;
  GetKsiGamma(S, a, leading ? 1 : 0, ksi, ga_o, ga_u);
  SetLastKomb(k, a, ksi, ga_o, ga_u);
}

void C1Komb::KombBeginnen(int k, int S) {
  // The record is checked against the table before anything is written,
  // also when no permanent action is in use.
  SLastKomb& c = NeueKomb(k);
  for (int g : GetGEinwListe()) Hinzu(k, g, S, false);
  c.Art = S;
}

// ---- Generation ----

int C1Komb::Calc(int mode, int /*unused*/) {
  if (!IstModus(mode)) throw C1Exception("C1Komb::Calc, unzul. Parameter ArtKomb1");
  if (mode >= 2 && mode <= 5) BeiwertePruefen();
  ArtKomb1 = mode;
  for (int nr = 1; nr < kMaxEinw; ++nr)
    if (einw_[nr].AnzLf < 1) einw_[nr].use = 0;
  for (int nr = 1; nr < kMaxEinw; ++nr) {
    if (einw_[nr].use == 0 || einw_[nr].alternativgruppe == 0) continue;
    ++VorhandeneAusschlussEinwirkungen;
    MaxAusschlussGruppe = std::max(MaxAusschlussGruppe, einw_[nr].alternativgruppe);
  }

  int last = 0;
  switch (mode) {
    case 1:
      if (!Gruppiert()) {
        GenKombEinheit(1.0, 1.0);
        last = 2;
      } else {
        last = GenKombAlternativ(1, 1);
        last = GenKombAlternativ(last + 1, 5);
      }
      break;
    case 3:
      last = GenKombArtSimpel(1, 1);
      GenKombUnfall(last);
      // The characteristic and frequent combinations have no simplified form.
      for (int S = 3; S <= 4; ++S)
        if (art_[S]) last = GenKombArt(S, 0, last + 1);
      last = GenKombArtSimpel(5, last + 1);
      break;
    case 11:
      // Marker mode: the two unit combinations with the factors 2 and 3 of
      // which only the first counts, or the group variants of situation 1
      // without a count.
      if (!Gruppiert()) {
        GenKombEinheit(2.0, 3.0);
        last = 1;
      } else {
        GenKombAlternativ(1, 1);
        last = mLastKombAnz;
      }
      break;
    default:  // 2, 4, 5
      if (art_[1]) last = GenKombArt(1, 0, last + 1);
      if (art_[6]) last = GenKombArt(6, 0, last + 1);
      if (art_[2]) GenKombUnfall(last);
      for (int S = 3; S <= 5; ++S)
        if (art_[S]) last = GenKombArt(S, 0, last + 1);
      break;
  }
  Wachsen(last);
  mLastKombAnz = last;

  RemoveDoubles();
  SituationenMerken();
  ZulaessigkeitBerechnen();
  return 1;
}

void C1Komb::GenKombEinheit(double faktor1, double faktor2) {
  const double faktor[3] = {0.0, faktor1, faktor2};
  for (int k = 1; k <= 2; ++k) {
    SLastKomb& c = NeueKomb(k);
    c.Art = k == 1 ? 1 : 5;
    c.Anz = mLfAnz;
    // Every slot given out acts, whatever its action's use.
    for (int s = 1; s < kMaxLf; ++s) {
      c.Lf[s] = s;
      c.ga_o[s] = faktor[k];
      c.ga_u[s] = s == 1 ? faktor[k] : 0.0;
      c.ksi[s] = 1.0;
    }
  }
}

void C1Komb::GenKombUnfall(int& last) {
  // One block per accidental action, each combination closed by it.
  for (int A : GetAEinwListe()) {
    const int first = last + 1;
    last = GenKombArt(2, A, first);
    for (int k = first; k <= last; ++k) Hinzu(k, A, 2, false);
  }
}

int C1Komb::GenKombArt(int S, int A, int first) {
  if (S < 1 || S > 6) return 0;
  const auto q = GetQEinwListe();
  if (S == 5) {
    if (Gruppiert()) return GenKombAlternativ(first, 5);
    KombBeginnen(first, 5);
    for (int a : q) Hinzu(first, a, 5, false);
    KombBeginnen(first + 1, 5);
    return first + 1;
  }
  if (q.empty()) {
    KombBeginnen(first, S);
    return first;
  }
  if (!Gruppiert()) {
    int k = first;
    for (int L : q) {
      KombBeginnen(k, S);
      Hinzu(k, L, S, true);
      const int gL = Gruppe(L);
      for (int a : q)
        if (a != L && !(gL > 0 && Gruppe(a) == gL)) Hinzu(k, a, S, false);
      ++k;
    }
    return k - 1;
  }
  const int AG = Gruppe(A);
  int k = first - 1;
  for (int L : q) {
    if (!InUse(L)) continue;
    GruppenTabelle(L, A);
    const std::int64_t v = VariantenAnz();
    for (std::int64_t j = 0; j < v; ++j) {
      ++k;
      KombBeginnen(k, S);
      if (!(Gruppe(L) > 0 && Gruppe(L) == AG)) Hinzu(k, L, S, true);
      VarianteWaehlen(j);
      for (int a : q)
        if (a != L && IstMitglied(a, L)) Hinzu(k, a, S, false);
    }
  }
  return k;
}

void C1Komb::HinzuSimpel(int k, int a, int S) {
  double ksi, ga_o, ga_u;
  GetKsiGamma(S, a, 0, ksi, ga_o, ga_u);
  if (S == 5) {
    // A single variable action acts fully in the quasi-permanent combination.
    ksi = mQEinwAnz < 2 ? 1.0 : 0.9;
  } else {
    // One factor for all variable actions together, never below the action's
    // own psi0: a category E load (psi0 1.0) keeps its full value.
    ksi = std::max(0.9, ksi);
  }
  SetLastKomb(k, a, ksi, ga_o, ga_u);
}

int C1Komb::GenKombArtSimpel(int S, int first) {
  const auto q = GetQEinwListe();
  int last = first;
  if (!Gruppiert()) {
    KombBeginnen(first, S);
    for (int a : q) HinzuSimpel(first, a, S);
  } else if (S == 1) {
    // The variants of the alternative groups take the simplified factor too,
    // not the accompanying psi0.
    last = GenKombAlternativ(first, S, &C1Komb::HinzuSimpel);
  } else {
    last = GenKombAlternativ(first, S);
  }
  if (S == 1) {
    for (int L : q) {
      ++last;
      KombBeginnen(last, 1);
      Hinzu(last, L, 1, true);
    }
  }
  return last;
}

int C1Komb::GenKombAlternativ(int first, int S, Begleitend begleitend) {
  GruppenTabelle(0, 0);
  const std::int64_t v = VariantenAnz();
  for (std::int64_t j = 0; j < v; ++j) {
    const int k = int(first + j);  // KombBeginnen stops at the end of the table
    KombBeginnen(k, S);
    VarianteWaehlen(j);
    for (int a : GetQEinwListe())
      if (IstMitglied(a, 0)) (this->*begleitend)(k, a, S);
  }
  return int(first + v - 1);
}

void C1Komb::HinzuBegleitend(int k, int a, int S) { Hinzu(k, a, S, false); }

void C1Komb::BeiwertePruefen() const {
  // A variable action whose row of the factor table was never given would
  // act with every psi 0, that is not at all where it accompanies.
  for (int a : GetQEinwListe()) {
    const SEinwirkung& e = einw_[std::size_t(a)];
    if (e.use == 0 || e.AnzLf < 1) continue;
    const int row = FaktorZeile(e);
    if (!beiwerte_.HatBeiwerte(row))
      throw C1Exception("C1Komb::Calc, Einwirkung " + std::to_string(a) +
                        " ohne Kombinationsbeiwerte (Zeile " + std::to_string(row) + ")");
  }
}

// ---- Alternative groups ----

void C1Komb::GruppenTabelle(int L, int A) {
  gruppen_.Clear();
  const int AG = Gruppe(A);
  // Members are listed whether in use or not.
  for (int a : GetQEinwListe()) {
    const int g = Gruppe(a);
    if (g <= 0 || g == AG) continue;
    gruppen_(g, ++gruppen_(g, 0)) = a;
  }
  const int gL = Gruppe(L);
  if (gL > 0) {
    gruppen_(gL, 0) = 1;
    gruppen_(gL, 1) = L;
  }
}

std::int64_t C1Komb::VariantenAnz() const {
  // At most 49 members in all keep the product below 3^16.
  std::int64_t v = 1;
  for (int g = 1; g < kMaxGruppe; ++g)
    if (gruppen_(g, 0) > 0) v *= gruppen_(g, 0);
  return v;
}

void C1Komb::VarianteWaehlen(std::int64_t j) {
  // Variant j picks one member per group, the lowest group changing fastest.
  gewaehlt_.fill(0);
  std::int64_t n = 1;
  for (int g = 1; g <= MaxAusschlussGruppe; ++g)
    if (gruppen_(g, 0) > 0) n *= gruppen_(g, 0);
  if (j >= n) return;  // beyond the groups of the actions in use: none chosen
  for (int g = 1; g <= MaxAusschlussGruppe; ++g) {
    const int count = gruppen_(g, 0);
    if (count == 0) continue;
    gewaehlt_[g] = gruppen_(g, int(j % count) + 1);
    j /= count;
  }
}

bool C1Komb::IstMitglied(int a, int L) const {
  const int g = Gruppe(a);
  if (g == 0) return true;
  return gewaehlt_[g] == a && g != Gruppe(L);
}

// ---- Clean-up ----

void C1Komb::RemoveDoubles() {
  // Modes 4 and 5 are names of mode 2.
  if (variant_.unfallAusBrandKomb && (ArtKomb1 == 2 || ArtKomb1 == 4 || ArtKomb1 == 5)) EntferneUnfallAusBrand();
  EntferneWirkungslose();
  EntferneDoppelte();
}

void C1Komb::EntferneUnfallAusBrand() {
  // A fire combination leaves out the accidental loads of kind 8.
  auto kind = [&](int slot) {
    const int a = GetEinwOfLastfall(slot);
    return IstEinw(a) ? einw_[a].EinwArt : 0;
  };
  for (int k = 1; k <= mLastKombAnz; ++k) {
    SLastKomb& c = komb_[std::size_t(k)];
    if (c.Anz <= 2 || kind(c.Lf[2]) != 6) continue;
    for (int i = 3; i <= c.Anz; ++i)
      if (kind(c.Lf[i]) == 8) c.ksi[i] = c.ga_u[i] = c.ga_o[i] = 0.0;
  }
}

void C1Komb::EntferneWirkungslose() {
  for (int k = 1; k <= mLastKombAnz; ++k) {
    SLastKomb& c = komb_[std::size_t(k)];
    int n = 0;
    for (int i = 1; i <= c.Anz; ++i) {
      if (c.ksi[i] <= kNull || (c.ga_o[i] <= kNull && c.ga_u[i] <= kNull)) continue;
      ++n;
      c.Lf[n] = c.Lf[i];
      c.ga_o[n] = c.ga_o[i];
      c.ga_u[n] = c.ga_u[i];
      c.ksi[n] = c.ksi[i];
    }
    c.Anz = n;
  }
}

std::uint64_t C1Komb::KombHash(const SLastKomb& c) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  auto mix = [&h](std::uint64_t v) {
    h ^= v;
    h *= 0x100000001b3ull;
    h ^= h >> 29;
  };
  mix(std::uint64_t(unsigned(c.Art)));
  mix(std::uint64_t(unsigned(c.Anz)));
  mix(std::uint64_t(unsigned(c.KLED)));
  for (int i = 1; i <= c.Anz; ++i) {
    mix(std::uint64_t(unsigned(c.Lf[i])));
    mix(std::uint64_t(unsigned(faktorSchluessel_.Id(c.ga_o[i]))) << 40 |
        std::uint64_t(unsigned(faktorSchluessel_.Id(c.ga_u[i]))) << 20 |
        std::uint64_t(unsigned(faktorSchluessel_.Id(c.ksi[i]))));
  }
  return h;
}

bool C1Komb::GleicheKomb(const SLastKomb& a, const SLastKomb& b) {
  if (a.Art != b.Art || a.Anz != b.Anz || a.KLED != b.KLED) return false;
  auto& id = faktorSchluessel_;
  for (int i = 1; i <= a.Anz; ++i) {
    if (a.Lf[i] != b.Lf[i] || id.Id(a.ga_o[i]) != id.Id(b.ga_o[i]) ||
        id.Id(a.ga_u[i]) != id.Id(b.ga_u[i]) || id.Id(a.ksi[i]) != id.Id(b.ksi[i]))
      return false;
  }
  return true;
}

void C1Komb::EntferneDoppelte() {
  // Combinations count as equal when situation, count, duration class, slots
  // and the factors to two decimals agree.  The first stays, a later one is
  // emptied in place so that the numbering holds.  Kept combinations are
  // found through a hash table over their numbers.
  faktorSchluessel_.Clear();
  // Twice the combinations, rounded up to a power of two, keeps the probing
  // short.
  hashTab_.assign(std::bit_ceil(2u * unsigned(std::max(mLastKombAnz, 1))), 0);
  const std::size_t mask = hashTab_.size() - 1;
  for (int k = 1; k <= mLastKombAnz; ++k) {
    SLastKomb& c = komb_[std::size_t(k)];
    std::size_t i = KombHash(c) & mask;
    bool doppelt = false;
    for (; hashTab_[i] != 0; i = (i + 1) & mask) {
      if (GleicheKomb(komb_[std::size_t(hashTab_[i])], c)) {
        doppelt = true;
        break;
      }
    }
    if (doppelt) {
      c.Art = c.Anz = c.KLED = 0;
    } else {
      hashTab_[i] = k;
    }
  }
}

void C1Komb::SituationenMerken() {
  for (int S = 1; S <= 5; ++S) art_[S] = false;
  for (int k = 1; k <= mLastKombAnz; ++k) {
    const int Art = komb_[std::size_t(k)].Art;
    if (Art >= 1 && Art <= 6) art_[Art] = true;
  }
}

void C1Komb::ZulaessigkeitBerechnen() {
  // Row c marks the slots that do not act in duration class c: with "kurz"
  // the loads of longer classes, otherwise those of shorter ones.
  const bool kurz = platform::ToLower1252(kledMode_) == "kurz";
  zulaessig_.Clear();
  for (int c = 1; c <= kKLEDAnz; ++c)
    for (int s = 1; s < kMaxLf; ++s) {
      const int kled = lf_[std::size_t(s)].KLED;
      zulaessig_(c, s) = (kurz ? kled > c : kled < c) ? 1 : 0;
    }
}
