/*
 * Models a continuous beam as a row of spans numbered from 1 and translates between beam positions
 * and span positions. Loads are collected on the beam, and VerteileLasten cuts them at the
 * supports and hands the pieces to the spans. The queries for section forces go the other way:
 * they locate the span at a beam position and ask it with the local coordinate. Both directions
 * read the positions xA, xE and TL, so CalcLaengen has to run after the spans have their lengths
 * and before loads are spread or forces read.
 */
#include "c1_traeger.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>

#include "c1_exception.h"
#include "c1_numeric.h"
#include "trace_sink.h"

namespace {

// NaN fails this test as well as both infinities.
bool Endlich(std::initializer_list<double> werte) {
  return std::all_of(werte.begin(), werte.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

C1Traeger::C1Traeger() {
  Groesse(0);
  Init();
}

C1Traeger::C1Traeger(int n) {
  // A negative count is treated as an empty beam.
  Groesse(std::max(n, 0));
  nFeld = std::max(n, 0);
  Init();
}

int C1Traeger::Init() {
  Aufl1_Einspanngrad = Aufln_Einspanngrad = 0;
  Aufl1_cM = Aufln_cM = 0;
  m_E = 0;
  bAlleEingespannt = false;
  return 1;
}

// Index 0 is a spare entry, so n spans need n + 1 entries and their n + 1 supports need n + 2.
// With n = 0 entry 0 still exists, which code touching xE[0] relies on. Both ways a resize can
// fail, no memory or a size beyond the vector's limit, surface as C1Exception.
void C1Traeger::Groesse(int n) {
  const std::size_t felder = static_cast<std::size_t>(n) + 1;
  try {
    Felder.resize(felder);
    FeldL.resize(felder);
    xA.resize(felder);
    xE.resize(felder);
    xAufl.resize(felder + 1);
  } catch (const std::bad_alloc&) {
    throw C1Exception("zuwenig Speicher in C1Traeger");
  } catch (const std::length_error&) {
    throw C1Exception("zuwenig Speicher in C1Traeger");
  }
}

int C1Traeger::SetNFeld(int n) {
  if (n < 1) return 0;
  // Resizing comes first, so a throw leaves the old span count in force. Spans that remain keep
  // their data.
  Groesse(n);
  nFeld = n;
  m_bGeordnet = false;  // until CalcLaengen has placed the new spans
  // Recounted rather than kept, because spans cut off at the end may have held the highest load
  // case.
  m_maxAnzLf = GetMaxAnzLf();
  return 1;
}

int C1Traeger::SetAufl_1Eingespannt() {
  Aufl_1 = 1;
  return 1;
}

int C1Traeger::SetAufl_nEingespannt() {
  Aufl_n = 1;
  return 1;
}

// The meaning of w1 to w4 depends on Typ. Line loads use w1 and w2 as a and b, while a point load
// or moment takes its position from w1 and its value from w3; w2 and w4 are then ignored. Type 2
// with w1 = 1.5 and w3 = 10 is a force of 10 at 1.5. A settlement uses w3 alone, with Feld as the
// support. An unknown type adds nothing and gives 0.
int C1Traeger::AddLast(int Typ, int Lf, int Feld, double w1, double w2, double w3, double w4) {
  switch (Typ) {
    case 0: return Lasten.AddNormalKraft(Lf, Feld, w1, w2, w3, w4, "", 0);
    case 1: return Lasten.AddTrapezLast(Lf, Feld, w1, w2, w3, w4, "", 1, 0);
    case 2: return Lasten.AddEinzelLast(Lf, Feld, w1, w3, "", 1, 0);
    case 3: return Lasten.AddMomentLast(Lf, Feld, w1, w3, "", 0);
    case 4: return Lasten.AddTempLast(Lf, Feld, w1, w2, w3, "", 0);
    case 5: return Lasten.AddStsLast(Lf, Feld, w3, "", 0);
    default: return 0;
  }
}

// Here x is a beam position even when Feld names a span, but the load is stored with the local
// one: with spans of 4 and 5, Feld 2 and x = 6 give 2. A Feld below 1 means the span is searched
// for.
int C1Traeger::AddEinheitsLast(int Lf, int Feld, double x) {
  if (Feld > nFeld) return 0;
  int k = Feld;
  double xloc = 0;
  if (Feld >= 1) {
    // Written as a negated range test so that a NaN position is refused too.
    if (!(x >= xA[Feld] && x <= xE[Feld])) return 0;
    xloc = x - xA[Feld];
  } else if (!GetFeldUndX(x, k, xloc)) {
    return 0;
  }
  return Lasten.AddEinzelLast(Lf, k, xloc, 1.0, "", 1, 0);
}

// ------------------------------------------------------------- positions

double C1Traeger::CalcLaengen() {
  // Chains the spans end to end: lengths 4 and 5 give xA = 0, 4, xE = 4, 9 and TL = 9.
  TL = 0;
  if (nFeld < 1) return 0.0;
  xE[0] = 0;
  m_bGeordnet = true;
  for (int k = 1; k <= nFeld; ++k) {
    FeldL[k] = Felder[k].GetLaenge();
    TL += FeldL[k];
    xA[k] = xE[k - 1];
    xE[k] = xA[k] + FeldL[k];
    // A negative or NaN length clears the flag for good in this pass, since the binary search in
    // KandidatenFelder needs positions that never fall.
    m_bGeordnet = m_bGeordnet && FeldL[k] >= 0;
  }
  return TL;
}

double C1Traeger::GetLaenge(int k) {
  if (k < 1 || k > nFeld) return 0.0;
  // Refreshes the stored length only; positions and TL change in CalcLaengen.
  return FeldL[k] = Felder[k].GetLaenge();
}

double C1Traeger::GetXA(int k) const { return k >= 1 && k <= nFeld ? xA[k] : 0.0; }
double C1Traeger::GetXE(int k) const { return k >= 1 && k <= nFeld ? xE[k] : 0.0; }
// Support i is the end of span i - 1. Support 1 lies at 0, which is also the answer for a number
// outside the beam.
double C1Traeger::GetXAufl(int i) const { return i >= 2 && i <= nFeld + 1 ? xE[i - 1] : 0.0; }

// Positions up to 0.0001 beyond either end still count as on the beam. An inner support belongs to
// the span on its right: with spans of 4 and 5, x = 4 gives 2, while 3.9995 gives 1 because span 1
// is tested first.
int C1Traeger::GetFeldNr(double x) const {
  if (nFeld < 1) return 0;
  if (x < -0.0001 || x > TL + 0.0001) return 0;
  if (x < 0.0001) return 1;
  if (x > TL - 0.0001) return nFeld;
  for (int k = 1; k <= nFeld; ++k)
    if (IsNearlyEqual(xA[k], x) || (xA[k] <= x && x < xE[k])) return k;
  return 0;
}

int C1Traeger::GetFeldUndX(double x, int& k, double& xloc) const {
  k = 0;
  xloc = 0;
  // No slack at the ends here, unlike GetFeldNr; NaN is refused as well.
  if (!(x >= 0 && x <= TL)) return 0;
  double lb = 0;
  k = ErstesFeld(x, x, xloc, lb);
  return k > 0 ? 1 : 0;
}

// The spans that may overlap x1..x2.  The margin covers the 0.001 tolerance
// of GetFeldIntervall twice over; without rising positions every span is a
// candidate.
void C1Traeger::KandidatenFelder(double x1, double x2, int& kVon, int& kBis) const {
  if (x1 > x2) std::swap(x1, x2);
  kVon = 1;
  kBis = nFeld;
  if (!m_bGeordnet || nFeld < 1) return;
  constexpr double kRand = 0.002;
  const auto anfang = xA.begin() + 1, ende = xA.begin() + 1 + nFeld;
  // First span whose end lies beyond x1 less the margin; below it, the last span that starts
  // before x2 plus the margin. If nothing qualifies, kVon exceeds kBis and the callers' loops do
  // not run.
  kVon = 1 + static_cast<int>(std::upper_bound(xE.begin() + 1, xE.begin() + 1 + nFeld, x1 - kRand) -
                              (xE.begin() + 1));
  kBis = static_cast<int>(std::lower_bound(anfang, ende, x2 + kRand) - anfang);
}

// The first span that takes the interval (a point: the span it lies in).
int C1Traeger::ErstesFeld(double x1, double x2, double& la, double& lb) const {
  int kVon = 0, kBis = 0;
  KandidatenFelder(x1, x2, kVon, kBis);
  for (int k = kVon; k <= kBis; ++k)
    if (GetFeldIntervall(k, x1, x2, la, lb) >= 1) return k;
  return 0;
}

// Gives the part of x1..x2 inside span k as local positions la and lb. The result is 0 for no
// overlap, 1 for an overlap and 2 for a point at an outer end of the beam. With spans of 4 and 5,
// the interval 3..6 gives 3..4 in span 1 and 0..2 in span 2.
int C1Traeger::GetFeldIntervall(int k, double x1, double x2, double& la, double& lb) const {
  la = lb = 0;
  if (k < 1 || k > nFeld) return 0;
  if (x1 >= x2) std::swap(x1, x2);
  const bool punkt = IsNearlyEqual(x1, x2);
  int r = 1;
  // The point cases must precede the overlap test: a point at the beam's end satisfies x1 >= xE[k]
  // and would otherwise find no span.
  if (punkt && IsNearlyEqual(x1, 0) && k == 1) {
    la = lb = x1;
    r = 2;
  } else if (punkt && IsNearlyEqual(x1, TL) && k == nFeld) {
    la = lb = x1 - xA[k];
    r = 2;
  } else if (punkt && IsNearlyEqual(x1, xA[k])) {
    la = lb = x1 - xA[k];
  } else if (xA[k] >= x2 || x1 >= xE[k]) {
    return 0;
  } else {
    la = xA[k] >= x1 ? 0 : x1 - xA[k];
    lb = x2 - xA[k];
  }
  const double len = xE[k] - xA[k];
  const auto begrenze = [len](double& v) {
    if (v < 0) v = 0;
    if (v > len) v = len;
  };
  // Trims what reaches past the span, such as lb = 6 in a span of 4, and the slightly negative
  // values the point tolerance lets through.
  begrenze(la);
  begrenze(lb);
  return r;
}

int C1Traeger::GetTrapezWerte(int k, double x1, double x2, double p1, double p2, double& pa,
                              double& pb) const {
  // A reversed interval is refused, because GetFeldIntervall would swap the positions without
  // swapping p1 and p2.
  if (x2 - x1 < 0) return 0;
  double la = 0, lb = 0;
  const int r = GetFeldIntervall(k, x1, x2, la, lb);
  if (r == 1) {
    // A load without length has no slope (and would give 0/0).
    const double steigung = x2 > x1 ? (p2 - p1) / (x2 - x1) : 0.0;
    // Interpolates at the supports: a load rising from 3 at x = 3 to 6 at x = 6 over spans of 4
    // and 5 gives 3 to 4 in span 1 and 4 to 6 in span 2. For results other than 1, pa and pb stay
    // untouched.
    pa = x1 >= xA[k] ? p1 : p1 + (xA[k] - x1) * steigung;
    pb = xE[k] >= x2 ? p2 : p1 + (xE[k] - x1) * steigung;
  }
  return r;
}

// ------------------------------------------------------- spreading loads

int C1Traeger::VerteileLasten(int& nLf) {
  nLf = 0;
  // Offset from a load's own origin to beam coordinates: a = 1 in span 2 behind a span of 4 is
  // beam position 5. A Feld outside the spans means the position is already a beam position.
  const auto basis = [this](int feld) { return feld >= 1 && feld <= nFeld ? xA[feld] : 0.0; };
  const auto lf = [&nLf](int Lf) { nLf = std::max(nLf, Lf); };
  // A number that is not finite would be spread to wrong spans or dropped
  // unseen: such a beam cannot be computed.
  const auto pruefe = [](std::initializer_list<double> werte) {
    if (!Endlich(werte)) throw C1Exception("C1Traeger::VerteileLasten, ung\xFCltiger Lastwert");
  };
  // A line load over a..a+b (b <= 0: to the beam's end), cut at the supports,
  // each piece keeping the linear variation.
  const auto verteileLinie = [this](double a, double b, double p1, double p2, auto&& add) {
    // With TL = 9 a load starting at 6 gets length 3. One starting behind the beam's end gets a
    // negative length, which GetTrapezWerte refuses.
    if (b <= 0) b = TL - a;
    const double e = a + b;
    int kVon = 0, kBis = 0;
    KandidatenFelder(a, e, kVon, kBis);
    for (int k = kVon; k <= kBis; ++k) {
      double pa = 0, pb = 0, la = 0, lb = 0;
      // Result 2, a load shrunk to a point at an outer end, is skipped as well.
      if (GetTrapezWerte(k, a, e, p1, p2, pa, pb) != 1) continue;
      GetFeldIntervall(k, a, e, la, lb);
      // Span loads are stored as start and length, hence lb - la.
      add(Felder[k].Lasten, la, lb - la, pa, pb);
    }
  };

  for (const C1NormalKraft& n : Lasten.NormalKraefte().Elemente()) {
    lf(n.Lf);
    pruefe({n.a, n.b, n.N1, n.N2});
    if (!HatLast(n)) continue;
    verteileLinie(n.a + basis(n.Feld), n.b, n.N1, n.N2,
                  [&](C1Last& l, double a, double b, double pa, double pb) {
                    l.AddNormalKraft(n.Lf, a, b, pa, pb, "");
                  });
  }
  for (const C1TrapezLast& t : Lasten.TrapezLasten().Elemente()) {
    lf(t.Lf);
    pruefe({t.a, t.b, t.q1, t.q2});
    if (!HatLast(t)) continue;
    verteileLinie(t.a + basis(t.Feld), t.b, t.q1, t.q2,
                  [&](C1Last& l, double a, double b, double pa, double pb) {
                    l.AddTrapezLast(t.Lf, a, b, pa, pb, "", 1);
                  });
  }
  for (const C1TempLast& t : Lasten.TempLasten().Elemente()) {
    lf(t.Lf);
    pruefe({t.a, t.b, t.Ke});
    // The curvature is constant over its length, so the interpolated end values are not needed.
    verteileLinie(t.a + basis(t.Feld), t.b, t.Ke, t.Ke,
                  [&](C1Last& l, double a, double b, double, double) {
                    l.AddTempLast(t.Lf, a, b, t.Ke, "");
                  });
  }
  for (const C1StsLast& s : Lasten.StsLasten().Elemente()) {
    lf(s.Lf);
    pruefe({s.s});
    // A support that the beam does not have takes no settlement.
    const int j = s.Feld;
    if (!HatLast(s) || j < 1 || j > nFeld + 1) continue;
    // Support j is the end of span j - 1 and the start of span j, so both adjoining spans must
    // receive the settlement; the outer supports have only one.
    if (j > 1) Felder[j - 1].Lasten.AddStsLast(s.Lf, 2, s.s, s.Text);
    if (j <= nFeld) Felder[j].Lasten.AddStsLast(s.Lf, 1, s.s, s.Text);
  }
  // A point or moment at an inner support goes to one span only, the first
  // that takes it; given to both it would act twice.
  double la = 0, lb = 0;
  for (const C1EinzelLast& p : Lasten.EinzelLasten().Elemente()) {
    lf(p.Lf);
    pruefe({p.c, p.P});
    const double c = p.c + basis(p.Feld);
    if (!HatLast(p)) continue;
    // ErstesFeld also fills la with the local position. A load off the beam finds no span and is
    // left out.
    if (const int k = ErstesFeld(c, c, la, lb)) Felder[k].Lasten.AddEinzelLast(p.Lf, la, p.P, "", 1);
  }
  for (const C1MomentLast& m : Lasten.MomentLasten().Elemente()) {
    lf(m.Lf);
    pruefe({m.d, m.M});
    const double d = m.d + basis(m.Feld);
    if (!HatLast(m)) continue;
    if (const int k = ErstesFeld(d, d, la, lb)) Felder[k].Lasten.AddMomentLast(m.Lf, la, m.M, "");
  }
  return 1;
}

// --------------------------------------------------------------- queries

int C1Traeger::GetMaxAnzLf() const {
  int n = 0;
  for (int k = 1; k <= nFeld; ++k) n = std::max(n, Felder[k].GetAnzLf());
  return n;
}

// Only ever raises the count; GetMaxAnzLf is what can lower it.
void C1Traeger::MerkeLf(int Lf) { m_maxAnzLf = std::max(m_maxAnzLf, Lf); }

// The span at beam position x for a calculated load case, or null.  The
// count kept by the beam, or the span's own where a caller stored end values
// in the span directly.
const C1Feld* C1Traeger::FeldBei(int Lf, double x, double& xloc) const {
  // The pointer returned refers into Felder and does not survive a change in the number of spans.
  int k = 0;
  if (Lf < 1 || !GetFeldUndX(x, k, xloc)) return nullptr;
  if (Lf > m_maxAnzLf && Lf > Felder[k].GetAnzLf()) return nullptr;
  return &Felder[k];
}

double C1Traeger::Nx(int Lf, double x) const {
  double xloc = 0;
  const C1Feld* f = FeldBei(Lf, x, xloc);
  return f ? f->Nx(Lf, xloc) : 0.0;
}

double C1Traeger::Mx(int Lf, double x) const {
  double xloc = 0;
  const C1Feld* f = FeldBei(Lf, x, xloc);
  // The span superimposes its own loads on the two end moments, so these are passed in from the
  // same load case.
  return f ? f->Mx(Lf, f->GetMB(Lf, 1), f->GetMB(Lf, 2), xloc) : 0.0;
}

double C1Traeger::Qx(int Lf, double x) const {
  double xloc = 0;
  const C1Feld* f = FeldBei(Lf, x, xloc);
  return f ? f->qx(Lf, f->GetQ0(Lf, 1), f->GetQ0(Lf, 2), xloc) : 0.0;
}

// The support force is the jump in shear across the support: -6 at the end of the left span and 4
// at the start of the right one give 10. At an outer support the missing side contributes nothing.
double C1Traeger::AuflagerKraft(int Lf, int i) const {
  double r = 0;
  if (i - 1 >= 1 && i - 1 <= nFeld) r -= Felder[i - 1].GetQ0(Lf, 2);
  if (i >= 1 && i <= nFeld) r += Felder[i].GetQ0(Lf, 1);
  return r;
}

// The jump in moment across the support; equal moments on both sides cancel to 0, and at an outer
// support the end moment remains.
double C1Traeger::AuflagerMoment(int Lf, int i) const {
  double m = 0;
  if (i - 1 >= 1 && i - 1 <= nFeld) m += Felder[i - 1].GetMB(Lf, 2);
  if (i >= 1 && i <= nFeld) m -= Felder[i].GetMB(Lf, 1);
  return m;
}

int C1Traeger::GetAuflArt(int k, int Ende) const {
  if (k < 1 || k > nFeld || (Ende != 1 && Ende != 2)) return -1;
  int art = 0;
  double wert = 0;
  Ende == 1 ? Felder[k].GetAnfang(art, wert) : Felder[k].GetEnde(art, wert);
  return art;
}

double C1Traeger::GetAuflWert(int k, int Ende) const {
  // Invalid arguments give -9999.9 here, but -1.0 in GetAuflagerWert.
  if (k < 1 || k > nFeld || (Ende != 1 && Ende != 2)) return -9999.9;
  int art = 0;
  double wert = 0;
  Ende == 1 ? Felder[k].GetAnfang(art, wert) : Felder[k].GetEnde(art, wert);
  return wert;
}

int C1Traeger::GetAuflagerArt(int i) const {
  if (nFeld < 1 || i < 1 || i > nFeld + 1) return -1;
  // Each support is read from the span that starts there; the last one has no such span and is
  // read from the end of the last span.
  return i == nFeld + 1 ? GetAuflArt(nFeld, 2) : GetAuflArt(i, 1);
}

double C1Traeger::GetAuflagerWert(int i) const {
  if (nFeld < 1 || i < 1 || i > nFeld + 1) return -1.0;
  return i == nFeld + 1 ? GetAuflWert(nFeld, 2) : GetAuflWert(i, 1);
}

// ------------------------------------------------------ fixity and springs

void C1Traeger::PruefeFuerEinspannung(const char* nFeldText, const char* eText) const {
  if (nFeld < 1) throw C1Exception(nFeldText);
  // The negated comparison also stops a NaN modulus. Init sets m_E to 0, so it has to be assigned
  // before any fixity is converted.
  if (!(m_E >= 1.0)) throw C1Exception(eText);
}

// Length of the end span (m), with its I in m^4 and the modulus in kN/m^2.
double C1Traeger::FeldWert(bool bAnfang, double& I, double& Em) const {
  const int k = bAnfang ? 1 : nFeld;
  // From cm^4 to m^4; the modulus goes from kN/cm^2 to kN/m^2, so 21000 becomes 2.1e8.
  I = Felder[k].GetIy() * 1e-8;
  Em = 10000.0 * m_E;
  // This is the stored length, current only after CalcLaengen or GetLaenge.
  return FeldL[k];
}

double C1Traeger::CalcCMFromEinspanngrad(bool bAnfang, double Einspanngrad) const {
  PruefeFuerEinspannung("C1Traeger::CalcCMFromEinspanngrad: nFeld=0",
                        "C1Traeger::CalcCMFromEinspanngrad: E=0");
  double I = 0, Em = 0;
  const double l = FeldWert(bAnfang, I, Em);
  const double eps = 0.01 * Einspanngrad;
  // At 50 percent the spring is 3EI/l. At 100 percent the divisor is 0 and the spring infinite,
  // which CalcEinspanngradFromCM maps back to 100.
  return 3.0 * Em * I * eps / ((1.0 - eps) * l);
}

double C1Traeger::CalcEinspanngradFromCM(bool bAnfang, double cM) const {
  PruefeFuerEinspannung("C1Traeger::CalcEinspanngradFromCM: nFeld=0",
                        "C1Traeger::CalcEinspanngradFromCM: E=0");
  // A spring at or below zero restrains nothing (a negative one would
  // otherwise come out as full fixity).
  if (!(cM > 0)) return 0.0;
  if (std::isinf(cM)) return 100.0;  // a rigid spring; the ratio would be inf/inf
  double I = 0, Em = 0;
  const double l = FeldWert(bAnfang, I, Em);
  const double grad = 100.0 * cM * l / (3.0 * Em * I + cM * l);
  return std::clamp(grad, 0.0, 100.0);
}

// This overload returns a length, not a degree: 3EI divided by the spring stiffness. At 50 percent
// that is the span length itself; with neither a spring nor a degree above 0.01 it stays at
// 9999999.
double C1Traeger::CalcEinspanngradFromCM(bool bAnfang, double cM, double Einspanngrad) const {
  PruefeFuerEinspannung("C1Traeger::CalcEinspanngradFromCM: nFeld=0",
                        "C1Traeger::CalcEinspanngradFromCM: E=0");
  double I = 0, Em = 0;
  const double l = FeldWert(bAnfang, I, Em);
  const double steifigkeit = 3.0 * Em * I;
  double laenge = 9999999.0;
  if (Einspanngrad > 0.01) {
    const double eps = 0.01 * Einspanngrad;
    laenge = steifigkeit / (steifigkeit * eps / ((1.0 - eps) * l));
  }
  // A given spring wins over a degree of fixity.
  if (cM > 0.01) laenge = steifigkeit / cM;
  return laenge;
}

// Only the two outer supports can have a spring. One above 0.1 in magnitude wins, otherwise the
// degree of fixity is converted, which throws if the modulus is not set.
double C1Traeger::GetCM(int i) const {
  if (i == 1 && (Aufl1_Einspanngrad > 0.1 || std::fabs(Aufl1_cM) > 0.1))
    return std::fabs(Aufl1_cM) > 0.1 ? Aufl1_cM : CalcCMFromEinspanngrad(true, Aufl1_Einspanngrad);
  if (i == nFeld + 1 && (Aufln_Einspanngrad > 0.1 || std::fabs(Aufln_cM) > 0.1))
    return std::fabs(Aufln_cM) > 0.1 ? Aufln_cM : CalcCMFromEinspanngrad(false, Aufln_Einspanngrad);
  return 0.0;
}

// ------------------------------------------------------------ other

int C1Traeger::DelSchnittkraefte() {
  for (int k = 1; k <= nFeld; ++k) {
    Felder[k].Lasten.RemoveAll();
    Felder[k].DelSchnittkraefte();
  }
  Lasten.RemoveAll();
  return 1;
}

void C1Traeger::DeleteFeld(int k) {
  // Without spans there is nothing to remove (and the tables are too short).
  C1Exception::ThrowIfFalse(nFeld >= 1 && (k == 1 || k == nFeld), "illegal field",
                            "C1Traeger::DeleteFeld");
  --nFeld;
  // Entry 0 is the spare one, so index k is span k itself.
  FeldL.erase(FeldL.begin() + k);
  xAufl.erase(xAufl.begin() + k);
  Felder.erase(Felder.begin() + k);
  xA.resize(static_cast<std::size_t>(nFeld) + 1);
  xE.resize(static_cast<std::size_t>(nFeld) + 1);
  xE[0] = 0;
  m_bGeordnet = true;
  // Positions are rebuilt from the stored lengths and start at 0 again: removing the first of
  // spans 4 and 5 leaves one span at 0..5.
  for (int i = 1; i <= nFeld; ++i) {
    xA[i] = xE[i - 1];
    xE[i] = xA[i] + FeldL[i];
    xAufl[i] = xA[i];
    m_bGeordnet = m_bGeordnet && FeldL[i] >= 0;
  }
  xAufl[nFeld + 1] = xE[nFeld];
  // The loads name their spans by number and have to follow the renumbering.
  Lasten.DeleteFeld(k);
  m_maxAnzLf = GetMaxAnzLf();
}

void C1Traeger::Verformungen() const {
  throw C1Exception("C1Traeger::Verformungen, noch nicht implementiert");
}

void C1Traeger::Dump(platform::TraceSink* out) const {
  if (!out) return;
  out->Print("\n\nC1Tr\xE4ger-Dump\n");
  out->Print("TL=%8.3lf,  nFeld=%d,  m_E=%10.2lf\n", TL, nFeld, m_E);
  out->Print("Aufl_1=%d,  Aufl_n=%d,  Aufl1_Einspanngrad=%10.2lf,  Aufln_Einspanngrad=%10.2lf,  "
             "Aufl1_cM=%10.2lf,  Aufln_cM=%10.2lf\n",
             Aufl_1, Aufl_n, Aufl1_Einspanngrad, Aufln_Einspanngrad, Aufl1_cM, Aufln_cM);
  for (int k = 1; k <= nFeld; ++k) Felder[k].Dump(out);
}
