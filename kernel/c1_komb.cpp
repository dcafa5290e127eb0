#include "c1_komb.h"

#include <algorithm>
#include <bit>

#include "c1_exception.h"
#include "text1252.h"
#include "trace_sink.h"

namespace {

// Design situations 0 to 6; 6, equilibrium, has no name.
constexpr const char* kArtNamen[] = {
    "", "Tragf\xE4higkeit", "Au\xDF" "ergew\xF6hnliche Situation", "selten", "h\xE4ufig",
    "quasi-st\xE4ndig", ""};
constexpr const char* kKLEDNamen[] = {"", "st\xE4ndig", "lang", "mittel", "kurz", "sehr kurz"};

bool IstListe(char c) { return c == 'G' || c == 'Q' || c == 'S' || c == 'A'; }

}  // namespace

C1Komb::C1Komb(const C1KombVariant& variant) : variant_(variant) {
  // Mode 1 writes combinations 1 and 2 unconditionally.
  if (variant.maxKomb < 3) throw C1Exception("C1Komb::C1Komb, unzul. Anzahl Lastkombinationen");
  // The combination table and the duplicate search grow with what a
  // generation writes: an open object holds only a few records.
  RadlastenMerken();
  Init();
}

const char* C1Komb::GetArtName(int Art) { return Art >= 0 && Art <= 6 ? kArtNamen[Art] : ""; }

const char* C1Komb::GetKLEDName(int KLED) {
  return KLED >= 1 && KLED <= kKLEDAnz ? kKLEDNamen[KLED] : "";
}

int C1Komb::Init() {
  ArtKomb1 = 0;
  mLastKombAnz = 0;
  mEinwAnz = mGEinwAnz = mQEinwAnz = mAEinwAnz = 0;
  mLfAnz = 0;
  VorhandeneAusschlussEinwirkungen = 0;
  MaxAusschlussGruppe = 0;
  konvertiert_ = false;
  kledMode_ = "kurz";
  art_ = {false, true, true, false, false, true, false};
  for (SLastKomb& k : komb_) k.Leeren();
  einw_.fill(SEinwirkung{});
  gListe_.fill(0);
  qListe_.fill(0);
  aListe_.fill(0);
  lf_.fill(SLastfall{});
  gruppen_.Clear();
  zulaessig_.Clear();
  return 1;
}

int C1Komb::SetSicherheitsbeiwerte(const C1SicherheitsbeiwerteEinw& t) {
  beiwerte_ = t;
  RadlastenMerken();
  return 1;
}

void C1Komb::RadlastenMerken() {
  // Wheel loads carry their own upper factor, told by the row's description.
  for (int row = 1; row < kMaxEinw; ++row) {
    const std::string desc = beiwerte_.GetDesc(row);
    radGa_o_[row] = desc.find("Radpr") != std::string::npos     ? 1.1
                    : desc.find("Radlast") != std::string::npos ? 1.35
                                                                : 0.0;
  }
}

int C1Komb::SetEinwirkung(int nr, char cArt, int kind, int KLED, const std::string& desc, int group,
                          bool fire, bool notDesigned, bool temperature) {
  // A group beyond the group table cannot be decoded: refuse it.
  if (!IstEinw(nr) || group < 0 || group >= kMaxGruppe) return 0;
  // After a generation in mode 1 (all loads as they are) an accidental
  // action joins the variable ones.
  const bool konv = ArtKomb1 == 1 && (cArt == 'A' || cArt == 'a');
  if (konv) {
    cArt = 'S';
    konvertiert_ = true;
  }
  cArt = platform::ToUpper1252(cArt);
  if (!IstListe(cArt)) return 0;

  if (!Auflisten(nr, cArt)) return 0;
  mEinwAnz = std::max(mEinwAnz, nr);
  SEinwirkung& e = einw_[nr];
  if (cArt == 'G') kind = 0;
  if (kind < 0) kind = 1;
  e.EinwArt = kind;
  e.use = 1;
  e.KLED = std::max(KLED, 1);
  e.alternativgruppe = group;
  e.cArt = cArt;
  e.desc = desc;
  e.konvertiert = konv;
  e.Brandlast = fire;
  e.Temperaturlast = temperature;
  e.NichtBemessen = notDesigned;
  return 1;
}

bool C1Komb::Auflisten(int nr, char cArt) {
  int* anz = cArt == 'G' ? &mGEinwAnz : cArt == 'A' ? &mAEinwAnz : &mQEinwAnz;
  Liste50& liste = cArt == 'G' ? gListe_ : cArt == 'A' ? aListe_ : qListe_;
  // An action is listed once, in the list of its letter, however often it is
  // defined: listed twice its load cases would act twice in every
  // combination, and left in the list of an earlier letter (switched off or
  // in use) it would combine by that letter's rules and take its slots as
  // if no variable action existed, over a permanent action's slot.
  const auto listed = Liste(liste, *anz);
  if (std::find(listed.begin(), listed.end(), nr) != listed.end()) return true;
  if (*anz >= kMaxEinw - 1) return false;
  for (auto [l, n] : {std::pair{&gListe_, &mGEinwAnz}, {&qListe_, &mQEinwAnz}, {&aListe_, &mAEinwAnz}}) {
    const auto first = l->begin() + 1, last = first + *n;
    const auto rest = std::remove(first, last, nr);
    std::fill(rest, last, 0);
    *n = int(rest - first);
  }
  liste[++*anz] = nr;
  return true;
}

int C1Komb::SetEinwirkungKurz(int nr, char cArt, int kind, int KLED, int group, bool fire) {
  return SetEinwirkung(nr, cArt, kind, KLED, std::string(), group, fire, false, false);
}

int C1Komb::SetEinwirkungUse(int nr, bool use) {
  if (!IstEinw(nr)) return 0;
  einw_[nr].use = use ? 1 : 0;
  return 1;
}

int C1Komb::FreierSlot(int from) const {
  for (int s = from; s < kMaxLf; ++s)
    if (lf_[s].used == 0) return s;
  return 0;
}

int C1Komb::SetLastfall(int nr, int sub) {
  if (!IstEinw(nr)) return 0;
  SEinwirkung& e = einw_[nr];
  auto first = [&](auto match) {
    for (int s = 1; s < kMaxLf; ++s)
      if (match(lf_[s])) return s;
    return 0;
  };
  int slot = 0;
  switch (e.cArt) {
    case 'G':
      // All load cases of one permanent action share its slot.
      if (mGEinwAnz > 1) {
        slot = first([&](const SLastfall& l) { return l.einw == nr; });
        if (slot == 0) slot = FreierSlot(1);
      } else {
        slot = 1;
      }
      break;
    case 'Q':
    case 'S':
    case 'A':
      if (mQEinwAnz + mAEinwAnz > 0) {
        // 'Q' keeps its load cases apart, 'S' and 'A' gather them in one slot.
        slot = first(
            [&](const SLastfall& l) { return l.einw == nr && (e.cArt != 'Q' || l.sub == sub); });
        if (slot == 0) slot = FreierSlot(2);  // slot 1 is the permanent action's
      } else {
        // Beyond the slot table (compared before adding, so that no sub
        // overflows): no slot.
        slot = sub >= -1 && sub < kMaxLf - 1 ? sub + 1 : 0;
      }
      break;
    default:
      break;
  }
  const auto listed = std::span<const int>(e.Lf).subspan(1, std::size_t(e.AnzLf));
  const bool neu = std::find(listed.begin(), listed.end(), slot) == listed.end();
  // An action lists at most 79 slots; the 80th (slot 0 besides 1..79) is
  // refused rather than written past its list.
  if (neu && e.AnzLf >= kMaxLf - 1) return 0;

  lf_[slot] = {e.cArt, 1, nr, sub, e.KLED};
  if (neu) e.Lf[++e.AnzLf] = slot;
  mLfAnz = std::max(mLfAnz, slot);
  return slot;
}

int C1Komb::GetEinwOfLastfall(int slot) const {
  return slot >= 0 && slot < kMaxLf ? lf_[slot].einw : 0;
}

const C1Komb::SEinwirkung* C1Komb::GetEinwirkung(int nr) const {
  return nr >= 0 && nr < kMaxEinw ? &einw_[nr] : nullptr;
}

const C1Komb::SLastfall* C1Komb::GetLastfallRec(int slot) const {
  return slot >= 0 && slot < kMaxLf ? &lf_[slot] : nullptr;
}

// ---- Queries on the combinations ----

void C1Komb::KombPruefen(int k) const {
  if (k >= variant_.maxKomb) throw C1Exception("C1Komb::SetLastKomb, zu viele Lastkombinationen");
}

C1Komb::SLastKomb& C1Komb::NeueKomb(int k) {
  KombPruefen(k);
  Wachsen(k);
  return komb_[std::size_t(k)];
}

void C1Komb::Wachsen(int k) {
  // Records never written read as emptied ones, as after Init.
  if (k >= int(komb_.size())) komb_.resize(std::size_t(k) + 1);
}

void C1Komb::KombLoeschen() {
  // Records beyond the table read as cleared ones: only those that combinations
  // 0 .. mLastKombAnz need stay.
  komb_.assign(std::min(komb_.size(), std::size_t(std::max(mLastKombAnz, 0)) + 1), SLastKomb{});
}

int C1Komb::GetLastKomb(int k, SLastKomb& out) const {
  const SLastKomb* p = GetLastKombPtr(k);
  if (p == nullptr) return 0;
  out = *p;
  return 1;
}

const C1Komb::SLastKomb* C1Komb::GetLastKombPtr(int k) const {
  return k >= 1 && k <= mLastKombAnz ? &komb_[std::size_t(k)] : nullptr;
}

bool C1Komb::KombHat(int k, bool (*test)(const SEinwirkung&)) const {
  const SLastKomb* p = GetLastKombPtr(k);
  if (p == nullptr) return false;
  for (int i = 1; i <= p->Anz; ++i) {
    const int a = GetEinwOfLastfall(p->Lf[i]);
    if (a > 0 && test(einw_[a])) return true;
  }
  return false;
}

bool C1Komb::KombHatAEinwirkung(int k) const {
  return KombHat(
      k, [](const SEinwirkung& e) { return e.konvertiert || e.cArt == 'A' || e.cArt == 'a'; });
}

bool C1Komb::KombHatBrandlast(int k) const {
  return KombHat(k, [](const SEinwirkung& e) { return e.Brandlast; });
}

// ---- Duration classes ----

int C1Komb::SetKLED(const std::string& mode) {
  kledMode_ = mode;
  const std::string m = platform::ToLower1252(mode);
  const bool kurz = m == "kurz";
  const bool lang = m == "lang";
  for (int k = 1; k <= mLastKombAnz; ++k) {
    SLastKomb& c = komb_[std::size_t(k)];
    int kled = c.KLED;
    for (int i = 1; i <= c.Anz; ++i) {
      if (!(kurz || lang)) throw C1Exception("C1Komb::SetKLED, Parameter unzul\xE4ssig");
      // A combination lasts as long as its shortest load (kurz) or its
      // longest one (lang).
      kled = kurz ? std::max(kled, SlotKLED(c.Lf[i])) : std::min(kled, SlotKLED(c.Lf[i]));
    }
    c.KLED = kled;
  }
  return 1;
}

int C1Komb::GetZulaessigkeit(int c, int s) const {
  return c >= 0 && c < zulaessig_.Rows() && s >= 0 && s < kMaxLf ? zulaessig_(c, s) : 0;
}

// ---- Listing ----

int C1Komb::Dump(platform::TraceSink* out) const {
  if (out == nullptr) return 0;
  if (!out->IsOpen()) return 1;
  out->Print("\n------------   \n");
  out->Print("Einwirkungen   \n");
  out->Print("------------   \n");
  for (int nr = 1; nr < kMaxEinw; ++nr) {
    const SEinwirkung& e = einw_[nr];
    if (e.use <= 0) continue;
    out->Print(
        "%3d   cArt =%c   Art =%3d   AnzLf =%3d  use =%3d  Brandlast=%3d  NichtBemessen=%3d  "
        "Tempeaturlast=%3d  desc=%s ",
        nr, e.cArt, e.EinwArt, e.AnzLf, e.use, int(e.Brandlast), int(e.NichtBemessen),
        int(e.Temperaturlast), e.desc.c_str());
    for (int i = 1; i <= e.AnzLf; ++i) out->Print(" Lf=%3d", e.Lf[i]);
    out->Print(" \n");
  }
  out->Print("mEinwAnz  %d\n", mEinwAnz);
  out->Print("mGEinwAnz %d\n", mGEinwAnz);
  out->Print("mQEinwAnz %d\n", mQEinwAnz);
  out->Print("mAEinwAnz %d\n", mAEinwAnz);
  out->Print("mLfAnz    %d\n", mLfAnz);
  out->Print("VorhandeneAusschlussEinwirkungen %d\n", VorhandeneAusschlussEinwirkungen);
  out->Print("MaxAusschlussGruppe %d\n", MaxAusschlussGruppe);
  out->Print("\n------------------   \n");
  out->Print("Kombinationsregeln   \n");
  out->Print("------------------   \n");
  for (int k = 1; k <= mLastKombAnz; ++k) {
    const SLastKomb& c = komb_[std::size_t(k)];
    out->Print("%3d    Art =%3d    Anz =%3d   KLED =%3d  \n", k, c.Art, c.Anz, c.KLED);
    for (int i = 1; i <= c.Anz; ++i)
      out->Print("    Einw=%3d |  Lf =%3d |  ga_o =%7.2f |  ga_u = %7.2f |  ksi = %7.2f \n",
                 GetEinwOfLastfall(c.Lf[i]), c.Lf[i], c.ga_o[i], c.ga_u[i], c.ksi[i]);
  }
  out->Print("\n");
  return 1;
}

// ---- Factor patterns ----

int GetLastMuster(int n, std::int64_t k, int flags[]) {
  // 2^n must fit in 64 bits with room for the subtraction.
  if (n < 0 || n > 62) throw C1Exception("GetLastMuster, unzul. Anzahl Lastf\xE4lle");
  if (n == 0) return 1;
  if (flags == nullptr) throw C1Exception("GetLastMuster, kein Feld");
  std::fill(flags, flags + n, 0);
  const std::int64_t alle = std::int64_t(1) << n;
  // k below 1 would need an (n+1)-th digit: all on; k above 2^n: all off.
  const std::int64_t v = k < 1 ? alle - 1 : k > alle ? 0 : alle - k;
  for (int j = 1; j <= n; ++j) flags[j] = int((v >> (n - j)) & 1);
  return 1;
}
