// The load-combination object: actions with their load cases (slots), the
// factor table, and the combinations of every design situation generated
// from them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "c1_komb_schluessel.h"
#include "c1_numeric.h"
#include "c1_sicherheitsbeiwerte.h"

namespace platform {
class TraceSink;
}

// What distinguishes the builds that embed the object: the size of the
// combination table and whether the duplicate removal first drops accidental
// loads from fire combinations.
struct C1KombVariant {
  int maxKomb;              // records 0 .. maxKomb - 1; combination 0 takes no part
  bool unfallAusBrandKomb;  // pre-pass of the duplicate removal

  static constexpr C1KombVariant MurvexG() { return {2500, true}; }
  static constexpr C1KombVariant Murvex() { return {1500, false}; }
};

class C1Komb {
 public:
  static constexpr int kMaxEinw = 50;    // actions 1 to 49
  static constexpr int kMaxLf = 80;      // slots 1 to 79, entries per combination 1 to 79
  static constexpr int kMaxGruppe = 50;  // alternative groups 1 to 49
  static constexpr int kKLEDAnz = 5;     // duration classes 1 to 5

  struct SEinwirkung {
    char cArt = ' ';  // 'G', 'Q', 'S', 'A'; ' ' never defined
    int alternativgruppe = 0;
    int EinwArt = 0;  // row of the factor table; 0 is read as row 1
    int AnzLf = 0;
    std::array<int, kMaxLf> Lf{};  // slots at 1 .. AnzLf
    int use = 0;
    int KLED = 1;
    std::string desc;
    bool konvertiert = false;  // given as 'A', stored as 'S'
    bool Brandlast = false;
    bool Temperaturlast = false;
    bool NichtBemessen = false;
  };

  struct SLastfall {
    char cArt = 0;
    int used = 0;
    int einw = 0;  // action number
    int sub = 0;   // sub-index of the load case within its action
    int KLED = 0;
  };

  struct SLastKomb {
    int Art = 0;  // design situation 1 to 6; 0 an empty record
    int KLED = 1;
    int Anz = 0;
    std::array<int, kMaxLf> Lf{};  // entries at 1 .. Anz
    std::array<double, kMaxLf> ga_o{};
    std::array<double, kMaxLf> ga_u{};
    std::array<double, kMaxLf> ksi{};

    void Leeren() {
      Art = 0;
      KLED = 1;
      Anz = 0;
    }
  };

  explicit C1Komb(const C1KombVariant& variant);
  C1Komb(const C1Komb&) = delete;
  C1Komb& operator=(const C1Komb&) = delete;

  const C1KombVariant& Variant() const { return variant_; }

  // Names of the design situations and duration classes ("" when none).
  static const char* GetArtName(int Art);
  static const char* GetKLEDName(int KLED);

  // Actions and load cases.
  int Init();
  int SetSicherheitsbeiwerte(const C1SicherheitsbeiwerteEinw& t);
  const C1SicherheitsbeiwerteEinw& GetSicherheitsbeiwerte() const { return beiwerte_; }
  int SetEinwirkung(int nr, char cArt, int kind, int KLED, const std::string& desc, int group,
                    bool fire, bool notDesigned, bool temperature);
  int SetEinwirkungKurz(int nr, char cArt, int kind, int KLED, int group, bool fire);
  int SetEinwirkungUse(int nr, bool use);
  int SetLastfall(int nr, int sub);
  int GetEinwOfLastfall(int slot) const;

  const SEinwirkung* GetEinwirkung(int nr) const;
  const SLastfall* GetLastfallRec(int slot) const;
  std::span<const int> GetGEinwListe() const { return Liste(gListe_, mGEinwAnz); }
  std::span<const int> GetQEinwListe() const { return Liste(qListe_, mQEinwAnz); }
  std::span<const int> GetAEinwListe() const { return Liste(aListe_, mAEinwAnz); }
  int GetEinwAnz() const { return mEinwAnz; }
  int GetLfAnz() const { return mLfAnz; }
  bool IstKonvertiert() const { return konvertiert_; }

  // Generation.
  void SetArt1(bool on) { art_[1] = on; }
  void SetArt2(bool on) { art_[2] = on; }
  void SetArt3(bool on) { art_[3] = on; }
  void SetArt4(bool on) { art_[4] = on; }
  void SetArt5(bool on) { art_[5] = on; }
  // Situation switch 1..6: before a generation what to generate, after it
  // what is present.
  bool GetArt(int Art) const { return Art >= 1 && Art <= 6 && art_[Art]; }
  // Modes: 1 the loads as they are; 2 the partial-factor rules of EN 1990
  // (6.10), (6.11b) and (6.14b) to (6.16b) for the situations switched on; 4
  // and 5 are names of 2 kept for older callers; 3 the simplified rules (all
  // variable actions together at 0.9, at least psi0, and each alone at full),
  // with the characteristic and frequent combinations of 2; 11 a marker mode.
  // Modes 2 to 5 throw before anything changes when a variable action in use
  // has a factor row that was never given.
  int Calc(int mode, int unused);
  int GetArtKomb1() const { return ArtKomb1; }
  int GetVorhandeneAusschlussEinwirkungen() const { return VorhandeneAusschlussEinwirkungen; }
  int GetMaxAusschlussGruppe() const { return MaxAusschlussGruppe; }

  int GetKsiGamma(int Art, int iEinw, int leading, double& ksi, double& ga_o, double& ga_u) const;
  int SetLastKomb(int k, int e, double ksi, double ga_o, double ga_u);

  // Queries.
  int GetLastKombAnz() const { return mLastKombAnz; }
  int GetLastKomb(int k, SLastKomb& out) const;
  const SLastKomb* GetLastKombPtr(int k) const;
  bool KombHatAEinwirkung(int k) const;
  bool KombHatBrandlast(int k) const;

  // Duration classes.
  int SetKLED(const std::string& mode);
  const std::string& GetKLEDMode() const { return kledMode_; }
  // 1 when slot s does not act in duration class c (c 0..6, s 0..79), else 0.
  int GetZulaessigkeit(int c, int s) const;

  int Dump(platform::TraceSink* out) const;

 protected:
  // Every record with every entry zeroed, not only emptied.
  void KombLoeschen();
  SLastKomb& NeueKomb(int k);  // record k, throws beyond the table
  void KombPruefen(int k) const;
  SEinwirkung& Einw(int nr) { return einw_[nr]; }
  SLastfall& Slot(int nr) { return lf_[nr]; }
  int& LastKombAnz() { return mLastKombAnz; }
  void SetArtKomb1(int mode) { ArtKomb1 = mode; }

 private:
  using Liste50 = std::array<int, kMaxEinw>;
  static std::span<const int> Liste(const Liste50& l, int n) {
    return std::span<const int>(l).subspan(1, n);
  }
  static bool IstEinw(int nr) { return nr >= 1 && nr < kMaxEinw; }
  bool InUse(int nr) const { return IstEinw(nr) && einw_[nr].use != 0; }
  bool Gruppiert() const { return VorhandeneAusschlussEinwirkungen >= 2; }
  int Gruppe(int nr) const { return IstEinw(nr) ? einw_[nr].alternativgruppe : 0; }
  int SlotKLED(int s) const { return s >= 0 && s < kMaxLf ? lf_[s].KLED : 0; }
  bool Auflisten(int nr, char cArt);
  int FreierSlot(int from) const;
  void RadlastenMerken();
  bool KombHat(int k, bool (*test)(const SEinwirkung&)) const;

  // Generation steps.
  void Hinzu(int k, int a, int S, bool leading);
  void KombBeginnen(int k, int S);
  int GenKombArt(int S, int A, int first);
  int GenKombArtSimpel(int S, int first);
  // How a variant adds an action: accompanying, or with the simplified factor.
  using Begleitend = void (C1Komb::*)(int k, int a, int S);
  int GenKombAlternativ(int first, int S, Begleitend begleitend = &C1Komb::HinzuBegleitend);
  void HinzuBegleitend(int k, int a, int S);
  void HinzuSimpel(int k, int a, int S);
  void BeiwertePruefen() const;
  // The action's row of the factor table; kind 0 is read as row 1.
  static int FaktorZeile(const SEinwirkung& e) { return e.EinwArt == 0 ? 1 : e.EinwArt; }
  void GenKombUnfall(int& last);
  void GenKombEinheit(double faktor1, double faktor2);
  void GruppenTabelle(int L, int A);
  std::int64_t VariantenAnz() const;
  void VarianteWaehlen(std::int64_t j);
  bool IstMitglied(int a, int L) const;
  void RemoveDoubles();
  void EntferneUnfallAusBrand();
  void EntferneWirkungslose();
  void EntferneDoppelte();
  bool GleicheKomb(const SLastKomb& a, const SLastKomb& b);
  std::uint64_t KombHash(const SLastKomb& k);
  void SituationenMerken();
  void Wachsen(int k);  // the table holds record k
  void ZulaessigkeitBerechnen();

  C1KombVariant variant_;
  std::array<SEinwirkung, kMaxEinw> einw_;
  // Records 0 .. the highest written; grown on demand up to variant_.maxKomb.
  std::vector<SLastKomb> komb_;
  C1SicherheitsbeiwerteEinw beiwerte_;
  std::array<double, kMaxEinw> radGa_o_{};  // upper factor of a wheel-load row, 0 for none
  int ArtKomb1 = 0;
  int mLastKombAnz = 0;
  int mEinwAnz = 0;
  int mGEinwAnz = 0;
  int mQEinwAnz = 0;
  int mAEinwAnz = 0;
  int mLfAnz = 0;
  std::array<bool, 7> art_{};  // situation switches 1..6
  bool konvertiert_ = false;
  std::string kledMode_ = "kurz";
  std::array<SLastfall, kMaxLf> lf_;
  Liste50 gListe_{};
  Liste50 qListe_{};
  Liste50 aListe_{};
  int VorhandeneAusschlussEinwirkungen = 0;
  int MaxAusschlussGruppe = 0;
  C1IntMatrix gruppen_{kMaxGruppe, kMaxGruppe};  // [g][0] member count, [g][1..] members
  C1IntMatrix zulaessig_{7, kMaxLf};

  // Work buffers of a generation, sized once.
  std::array<int, kMaxGruppe> gewaehlt_{};  // chosen member per group of the current variant
  C1FaktorSchluessel faktorSchluessel_;
  std::vector<int> hashTab_;  // open addressing over combination numbers, 0 free
};

// Sets flags[1..n] to the binary digits, most significant first, of the
// n-digit number 2^n - k, so that k = 1 .. 2^n runs through every on/off
// pattern of n items (k = 1 all on).  k above 2^n gives all off, k below 1
// all on.  n from 0 to 62; flags holds n + 1 entries.  Result 1.
int GetLastMuster(int n, std::int64_t k, int flags[]);
