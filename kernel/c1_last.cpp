/*
 * Keeps the loads of a beam in six lists, one per kind: normal forces, trapezoidal, point, moment
 * and temperature loads, and support settlements. The adders append a record without checking it,
 * and the getters copy one back out by its 1-based index and report whether it carries a load
 * worth counting. C1LastTr works on the same lists as C1Last and adds the span number Feld and the
 * value Zusatz to the records, which also lets it remove loads by load case or by span. Removal
 * closes the gaps, so an index obtained before it may afterwards mean another load.
 */
#include "c1_last.h"

#include <cmath>

#include "trace_sink.h"

namespace {

// Absolute limit, applied to forces, moments and settlements alike, whatever their unit.
constexpr double kNull = 1e-6;

// The sign does not matter, and a value of exactly 1e-6 still counts as zero. NaN also counts as
// zero, because the comparison is then false.
bool NichtNull(double v) { return std::fabs(v) > kNull; }

// Element i (1-based) of a list, or null when i is out of range.
template <class T>
const T* Element(const C1LastListe<T>& liste, int i) {
  // Index 0 is out of range too: with three elements, 1 to 3 are valid and 3 reads position 2. An
  // empty list gives null for every i.
  if (i < 1 || i > liste.Anzahl()) return nullptr;
  return &liste.Elemente()[i - 1];
}

// Feld and Zusatz of a beam load for the getters of C1LastTr.
template <class T>
void Kopf(const C1LastListe<T>& liste, int i, int& Feld, int& Zusatz) {
  // Both outputs are written even for a bad index, so the caller does not keep values from an
  // earlier call.
  const T* e = Element(liste, i);
  Feld = e ? e->Feld : 0;
  Zusatz = e ? e->Zusatz : 0;
}

template <class T>
void EntferneLf(C1LastListe<T>& liste, int Lf) {
  // Goes by the load case alone, so zero loads and repeated entries of that case go as well.
  liste.EntferneWenn([Lf](const T& e) { return e.Lf == Lf; });
}

// Loads of span k go, loads of later spans move down one span.
template <class T>
void FeldEntfernen(C1LastListe<T>& liste, int k) {
  // Must run before the shift below. The other way round, the loads of span k + 1 would already
  // carry the number k and be removed too.
  liste.EntferneWenn([k](const T& e) { return e.Feld == k; });
  for (T& e : liste.Bearbeiten())
    if (e.Feld > k) --e.Feld;
}

}  // namespace

// Each end is tested on its own rather than their sum: a triangular load with 0 and 5 counts, and
// so does one with -5 and 5.
bool HatLast(const C1NormalKraft& e) { return NichtNull(e.N1) || NichtNull(e.N2); }
bool HatLast(const C1TrapezLast& e) { return NichtNull(e.q1) || NichtNull(e.q2); }
bool HatLast(const C1EinzelLast& e) { return NichtNull(e.P); }
bool HatLast(const C1MomentLast& e) { return NichtNull(e.M); }
// A temperature entry counts whatever its Ke, so a Ke of 0 is still reported as a load.
bool HatLast(const C1TempLast&) { return true; }
bool HatLast(const C1StsLast& e) { return NichtNull(e.s); }

// ---------------------------------------------------------------- C1Last

int C1Last::AddNormalKraft(int Lf, double a, double b, double N1, double N2,
                           const std::string& text) {
  // The leading values are Feld, Lf and Zusatz. This class knows no spans, so Feld and Zusatz stay
  // 0.
  normal_.Anhaengen({0, Lf, 0, a, b, N1, N2, text});
  return 1;
}

int C1Last::AddTrapezLast(int Lf, double a, double b, double q1, double q2,
                          const std::string& text, int Flag) {
  trapez_.Anhaengen({0, Lf, 0, a, b, q1, q2, text, Flag});
  return 1;
}

int C1Last::AddEinzelLast(int Lf, double c, double P, const std::string& text, int Flag) {
  einzel_.Anhaengen({0, Lf, 0, c, P, text, Flag});
  return 1;
}

int C1Last::AddMomentLast(int Lf, double d, double M, const std::string& text) {
  moment_.Anhaengen({0, Lf, 0, d, M, text});
  return 1;
}

int C1Last::AddTempLast(int Lf, double a, double b, double Ke, const std::string& text) {
  temp_.Anhaengen({0, Lf, 0, a, b, Ke, text});
  return 1;
}

int C1Last::AddStsLast(int Lf, int Feld, double s, const std::string& text) {
  // Unlike the other adders of this class, this one stores a Feld, since a settlement belongs to a
  // certain support.
  sts_.Anhaengen({Feld, Lf, 0, s, text});
  return 1;
}

int C1Last::GetNormalKraft(int i, int& Lf, double& a, double& b, double& N1, double& N2,
                           std::string& text) const {
  // The outputs are reset first, so a bad index leaves defined values behind. The other getters do
  // the same.
  Lf = 0, a = b = N1 = N2 = 0, text.clear();
  const C1NormalKraft* e = Element(normal_, i);
  if (!e) return 0;
  Lf = e->Lf, a = e->a, b = e->b, N1 = e->N1, N2 = e->N2, text = e->Text;
  // A result of 0 has two meanings: no such element, or an element whose values are all within the
  // zero limit. In the second case the outputs are filled all the same, so 0 must not be taken as
  // the end of the list.
  return HatLast(*e);
}

int C1Last::GetTrapezLast(int i, int& Lf, double& a, double& b, double& q1, double& q2,
                          std::string& text, int& Flag) const {
  // Flag falls back to 1, not 0, when there is no such element.
  Lf = 0, a = b = q1 = q2 = 0, text.clear(), Flag = 1;
  const C1TrapezLast* e = Element(trapez_, i);
  if (!e) return 0;
  Lf = e->Lf, a = e->a, b = e->b, q1 = e->q1, q2 = e->q2, text = e->Text, Flag = e->Flag;
  return HatLast(*e);
}

int C1Last::GetEinzelLast(int i, int& Lf, double& c, double& P, std::string& text,
                          int& Flag) const {
  Lf = 0, c = P = 0, text.clear(), Flag = 1;
  const C1EinzelLast* e = Element(einzel_, i);
  if (!e) return 0;
  Lf = e->Lf, c = e->c, P = e->P, text = e->Text, Flag = e->Flag;
  return HatLast(*e);
}

int C1Last::GetMomentLast(int i, int& Lf, double& d, double& M, std::string& text) const {
  Lf = 0, d = M = 0, text.clear();
  const C1MomentLast* e = Element(moment_, i);
  if (!e) return 0;
  Lf = e->Lf, d = e->d, M = e->M, text = e->Text;
  return HatLast(*e);
}

int C1Last::GetTempLast(int i, int& Lf, double& a, double& b, double& Ke,
                        std::string& text) const {
  Lf = 0, a = b = Ke = 0, text.clear();
  const C1TempLast* e = Element(temp_, i);
  if (!e) return 0;
  Lf = e->Lf, a = e->a, b = e->b, Ke = e->Ke, text = e->Text;
  return HatLast(*e);
}

int C1Last::GetStsLast(int i, int& Lf, int& Feld, double& s, std::string& text) const {
  Lf = Feld = 0, s = 0, text.clear();
  const C1StsLast* e = Element(sts_, i);
  if (!e) return 0;
  Lf = e->Lf, Feld = e->Feld, s = e->s, text = e->Text;
  return HatLast(*e);
}

// Length of the longest list, not the sum. One loop from 1 to this value reaches every load of
// every kind; with three trapezoidal loads and one point load it gives 3, and GetEinzelLast simply
// returns 0 for 2 and 3.
int C1Last::GetMaxAnz() const {
  return std::max({normal_.Anzahl(), trapez_.Anzahl(), einzel_.Anzahl(), moment_.Anzahl(),
                   temp_.Anzahl(), sts_.Anzahl()});
}

int C1Last::RemoveAll() {
  normal_.Leeren();
  trapez_.Leeren();
  einzel_.Leeren();
  moment_.Leeren();
  temp_.Leeren();
  sts_.Leeren();
  return 0;
}

void C1Last::Dump(platform::TraceSink* out, const std::string& name) const {
  if (!out) return;
  // The printed i starts at 0, so the load shown with i=0 is the one the getters return for index
  // 1.
  out->Print("\nC1Last-Dump %s\n", name.c_str());
  int i = 0;
  for (const auto& e : einzel_.Elemente())
    out->Print("P -Last: i=%2d, Feld=%2d, Lf=%2d, c=%8.2lf, P=%8.2lf                       \n",
               i++, e.Feld, e.Lf, e.c, e.P);
  i = 0;
  for (const auto& e : moment_.Elemente())
    out->Print("M -Last: i=%2d, Feld=%2d, Lf=%2d, d=%8.2lf, M=%8.2lf                       \n",
               i++, e.Feld, e.Lf, e.d, e.M);
  i = 0;
  for (const auto& e : trapez_.Elemente())
    out->Print("T -Last: i=%2d, Feld=%2d, Lf=%2d, a=%8.2lf, b=%8.2lf, q1=%8.2lf,  q2=%8.2lf\n",
               i++, e.Feld, e.Lf, e.a, e.b, e.q1, e.q2);
  i = 0;
  for (const auto& e : normal_.Elemente())
    out->Print("N -Last: i=%2d, Feld=%2d, Lf=%2d, a=%8.2lf, b=%8.2lf, N1=%8.2lf,  N2=%8.2lf\n",
               i++, e.Feld, e.Lf, e.a, e.b, e.N1, e.N2);
  i = 0;
  for (const auto& e : temp_.Elemente())
    out->Print("Te-Last: i=%2d, Feld=%2d, Lf=%2d, a=%8.2lf, b=%8.2lf, Ke=%8.2lf            \n",
               i++, e.Feld, e.Lf, e.a, e.b, e.Ke);
}

// -------------------------------------------------------------- C1LastTr

int C1LastTr::AddNormalKraft(int Lf, int Feld, double a, double b, double N1, double N2,
                             const std::string& text, int Zusatz) {
  // The record begins with Feld, then Lf, while the parameters come as Lf, then Feld. Both are
  // int, so the compiler would accept a mix-up silently.
  normal_.Anhaengen({Feld, Lf, Zusatz, a, b, N1, N2, text});
  return 1;
}

int C1LastTr::AddTrapezLast(int Lf, int Feld, double a, double b, double q1, double q2,
                            const std::string& text, int Flag, int Zusatz) {
  trapez_.Anhaengen({Feld, Lf, Zusatz, a, b, q1, q2, text, Flag});
  return 1;
}

int C1LastTr::AddEinzelLast(int Lf, int Feld, double c, double P, const std::string& text,
                            int Flag, int Zusatz) {
  einzel_.Anhaengen({Feld, Lf, Zusatz, c, P, text, Flag});
  return 1;
}

int C1LastTr::AddMomentLast(int Lf, int Feld, double d, double M, const std::string& text,
                            int Zusatz) {
  moment_.Anhaengen({Feld, Lf, Zusatz, d, M, text});
  return 1;
}

int C1LastTr::AddTempLast(int Lf, int Feld, double a, double b, double Ke,
                          const std::string& text, int Zusatz) {
  temp_.Anhaengen({Feld, Lf, Zusatz, a, b, Ke, text});
  return 1;
}

int C1LastTr::AddStsLast(int Lf, int Feld, double s, const std::string& text, int Zusatz) {
  sts_.Anhaengen({Feld, Lf, Zusatz, s, text});
  return 1;
}

int C1LastTr::GetNormalKraft(int i, int& Lf, int& Feld, double& a, double& b, double& N1,
                             double& N2, std::string& text, int& Zusatz) const {
  // The base getter fills the common values and decides the result; Kopf then reads the same index
  // of the same list, so both parts describe one element. Feld and Zusatz are set even when the
  // result is 0.
  const int r = C1Last::GetNormalKraft(i, Lf, a, b, N1, N2, text);
  Kopf(normal_, i, Feld, Zusatz);
  return r;
}

int C1LastTr::GetTrapezLast(int i, int& Lf, int& Feld, double& a, double& b, double& q1,
                            double& q2, std::string& text, int& Flag, int& Zusatz) const {
  const int r = C1Last::GetTrapezLast(i, Lf, a, b, q1, q2, text, Flag);
  Kopf(trapez_, i, Feld, Zusatz);
  return r;
}

int C1LastTr::GetEinzelLast(int i, int& Lf, int& Feld, double& c, double& P, std::string& text,
                            int& Flag, int& Zusatz) const {
  const int r = C1Last::GetEinzelLast(i, Lf, c, P, text, Flag);
  Kopf(einzel_, i, Feld, Zusatz);
  return r;
}

int C1LastTr::GetMomentLast(int i, int& Lf, int& Feld, double& d, double& M, std::string& text,
                            int& Zusatz) const {
  const int r = C1Last::GetMomentLast(i, Lf, d, M, text);
  Kopf(moment_, i, Feld, Zusatz);
  return r;
}

int C1LastTr::GetTempLast(int i, int& Lf, int& Feld, double& a, double& b, double& Ke,
                          std::string& text, int& Zusatz) const {
  const int r = C1Last::GetTempLast(i, Lf, a, b, Ke, text);
  Kopf(temp_, i, Feld, Zusatz);
  return r;
}

int C1LastTr::GetStsLast(int i, int& Lf, int& Feld, double& s, std::string& text,
                         int& Zusatz) const {
  // The base getter already delivers Feld here; Kopf writes the same value again and adds Zusatz.
  const int r = C1Last::GetStsLast(i, Lf, Feld, s, text);
  Kopf(sts_, i, Feld, Zusatz);
  return r;
}

// Covers all six lists. A new kind of load needs its own line here, or its entries would outlive
// their load case.
void C1LastTr::RemoveLf(int Lf) {
  RemoveLfTrapezLast(Lf);
  RemoveLfEinzelLast(Lf);
  RemoveLfStsLast(Lf);
  RemoveLfNormalKraft(Lf);
  RemoveLfMomentLast(Lf);
  RemoveLfTempLast(Lf);
}

void C1LastTr::RemoveLfNormalKraft(int Lf) { EntferneLf(normal_, Lf); }
void C1LastTr::RemoveLfTrapezLast(int Lf) { EntferneLf(trapez_, Lf); }
void C1LastTr::RemoveLfEinzelLast(int Lf) { EntferneLf(einzel_, Lf); }
void C1LastTr::RemoveLfMomentLast(int Lf) { EntferneLf(moment_, Lf); }
void C1LastTr::RemoveLfTempLast(int Lf) { EntferneLf(temp_, Lf); }
void C1LastTr::RemoveLfStsLast(int Lf) { EntferneLf(sts_, Lf); }

void C1LastTr::RemoveAllNormalKraft() { normal_.Leeren(); }
void C1LastTr::RemoveAllTrapezLast() { trapez_.Leeren(); }
void C1LastTr::RemoveAllEinzelLast() { einzel_.Leeren(); }
void C1LastTr::RemoveAllMomentLast() { moment_.Leeren(); }
void C1LastTr::RemoveAllTempLast() { temp_.Leeren(); }
void C1LastTr::RemoveAllStsLast() { sts_.Leeren(); }

// Example with k = 2: loads of span 2 go, those of spans 3 and 4 move to 2 and 3, and span 1
// stays. Loads with Feld 0 are untouched as long as k is at least 1. Settlements bypass
// FeldEntfernen because their Feld is a support: those at supports 2 and 3 both end up at support
// 2.
void C1LastTr::DeleteFeld(int k) {
  FeldEntfernen(moment_, k);
  FeldEntfernen(normal_, k);
  FeldEntfernen(einzel_, k);
  FeldEntfernen(trapez_, k);
  FeldEntfernen(temp_, k);
  // Support k + 1 becomes support k; no settlement is dropped.
  for (C1StsLast& e : sts_.Bearbeiten())
    if (e.Feld > k) --e.Feld;
}

int C1LastTr::GetLastenLf(int Lf, std::vector<C1TrapezLast>& trapez,
                          std::vector<C1EinzelLast>& einzel) const {
  // Matches are appended and the vectors are not cleared first, so a caller can gather several
  // load cases in one pair of vectors.
  for (const auto& e : trapez_.Elemente())
    if (e.Lf == Lf) trapez.push_back(e);
  for (const auto& e : einzel_.Elemente())
    if (e.Lf == Lf) einzel.push_back(e);
  return einzel_.Anzahl();
}

void C1LastTr::Dump(platform::TraceSink* out, const std::string& name) const {
  if (!out) return;
  out->Print("C1LastTr-Dump %s\n", name.c_str());
  int i = 0;
  for (const auto& e : trapez_.Elemente())
    out->Print("Trapez: i=%2d, Lf=%2d, Feld=%2d, a=%5.2lf, b=%5.2lf, q1=%8.2lf, q2=%8.2lf\n", i++,
               e.Lf, e.Feld, e.a, e.b, e.q1, e.q2);
  i = 0;
  for (const auto& e : einzel_.Elemente())
    out->Print("Einzel: i=%2d, Lf=%2d, Feld=%2d, c=%5.2lf, P=%8.2lf\n", i++, e.Lf, e.Feld, e.c,
               e.P);
  i = 0;
  for (const auto& e : moment_.Elemente())
    out->Print("Moment: i=%2d, Lf=%2d, Feld=%2d, d=%5.2lf, M=%8.2lf\n", i++, e.Lf, e.Feld, e.d,
               e.M);
  i = 0;
  for (const auto& e : normal_.Elemente())
    out->Print("Normal: i=%2d, Lf=%2d, Feld=%2d, a=%5.2lf, b=%5.2lf, N1=%8.2lf, N2=%8.2lf\n", i++,
               e.Lf, e.Feld, e.a, e.b, e.N1, e.N2);
  i = 0;
  // Ke is printed with five decimals here: 0.00125 stays readable, where the two decimals of the
  // C1Last dump show 0.00.
  for (const auto& e : temp_.Elemente())
    out->Print("Temperatur: i=%2d, Lf=%2d, Feld=%2d, a=%5.2lf, b=%5.2lf, Ke=%8.5lf \n", i++, e.Lf,
               e.Feld, e.a, e.b, e.Ke);
}
