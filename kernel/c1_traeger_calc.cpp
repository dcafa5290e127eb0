// Calculation of the continuous beam: the three-moment equations (Clapeyron)
// on reduced lengths, solved for the support moments by Gauss-Seidel sweeps.
#include <cmath>
#include <optional>
#include <vector>

#include "c1_exception.h"
#include "c1_traeger.h"

namespace {

constexpr int kMaxSweeps = 9999;
constexpr double kToleranz = 1e-9;

// A restraint counts from a tenth of a percent or a tenth of a kNm/rad.
bool Eingespannt(double grad, double cM) { return grad > 0.1 || cM > 0.1; }

}  // namespace

// A span whose outer end kind is 0 makes that end free (the span a
// cantilever).  Derived anew for every calculation, so that an end set free
// once follows the caller when the kind is given back.
int C1Traeger::AnfangsArt() const {
  int art = 1;
  double wert = 0;
  if (nFeld >= 1) Felder[1].GetAnfang(art, wert);
  return art == 0 ? -1 : Aufl_1;
}

int C1Traeger::EndArt() const {
  int art = 1;
  double wert = 0;
  if (nFeld >= 1) Felder[nFeld].GetEnde(art, wert);
  return art == 0 ? -1 : Aufl_n;
}

int C1Traeger::Calc() {
  if (nFeld < 1) return 0;
  for (int k = 1; k <= nFeld; ++k) {
    Felder[k].SetE(m_E);
    Felder[k].Lasten.RemoveAll();
  }
  CalcLaengen();
  int nLf = 0;
  VerteileLasten(nLf);
  // Load cases without loads between 1 and nLf are solved too (zero results).
  for (int Lf = 1; Lf <= nLf; ++Lf) {
    // Stale moments must not pass for a result.
    if (SolveLf(Lf) < 0) throw C1Exception("C1Traeger::Calc, keine Konvergenz");
    StoreShears(Lf);
  }
  return 1;
}

// End shears: those of the simple beam plus the share of the end moments.
void C1Traeger::StoreShears(int Lf) {
  for (int k = 1; k <= nFeld; ++k) {
    C1Feld& f = Felder[k];
    double QA = 0, QB = 0;
    f.Q0(Lf, QA, QB);
    const double dQ = (f.GetMB(Lf, 2) - f.GetMB(Lf, 1)) / FeldL[k];
    f.SetQ0(Lf, 1, QA + dQ);
    f.SetQ0(Lf, 2, QB + dQ);
  }
}

// A restrained outer end is modelled by a substitute span without loads,
// pinned at its far end, whose stiffness equals the restraint.  The
// substitute spans only enter the equations: the beam itself is never
// altered, so nothing needs restoring whatever happens, and no copy of the
// beam is made per load case.
//
// Supports are numbered over the substitute spans; s shifts them back.
// Order of the end rows: the start row is applied first, then the end row.
// On a mechanism (a single span free at one end and pinned at the other, or
// two cantilevers meeting at one support) the end row thus overwrites the
// moment the start row set; no support is solved and nothing divides.
int C1Traeger::SolveLf(int Lf) {
  if (bAlleEingespannt) return CalcEingespannt(Lf);

  const bool anfangFeder = Eingespannt(Aufl1_Einspanngrad, Aufl1_cM);
  const bool endeFeder = Eingespannt(Aufln_Einspanngrad, Aufln_cM);
  std::optional<C1Feld> ersatzAnfang, ersatzEnde;
  const auto ersatz = [this](std::optional<C1Feld>& f, int kNachbar, double laenge) {
    f.emplace(laenge);
    f->SetAnfang(1, 0.0);
    f->SetEnde(1, 0.0);
    f->SetIy(Felder[kNachbar].GetIy());
  };
  // Lengths from the unchanged beam, the start first.
  if (anfangFeder) ersatz(ersatzAnfang, 1, CalcEinspanngradFromCM(true, Aufl1_cM, Aufl1_Einspanngrad));
  if (endeFeder) ersatz(ersatzEnde, nFeld, CalcEinspanngradFromCM(false, Aufln_cM, Aufln_Einspanngrad));
  if (nFeld < 1) return 1;

  const int s = anfangFeder ? 1 : 0;
  const int n = nFeld + s + (endeFeder ? 1 : 0);
  const int a1 = anfangFeder ? 0 : AnfangsArt();
  const int an = endeFeder ? 0 : EndArt();
  std::vector<const C1Feld*> feld(n + 2, nullptr);
  std::vector<double> laenge(n + 2, 0.0);
  for (int k = 1; k <= nFeld; ++k) feld[k + s] = &Felder[k], laenge[k + s] = FeldL[k];
  if (anfangFeder) feld[1] = &*ersatzAnfang, laenge[1] = ersatzAnfang->GetLaenge();
  if (endeFeder) feld[n] = &*ersatzEnde, laenge[n] = ersatzEnde->GetLaenge();

  const int nAufl = n + 1;
  std::vector<double> M(n + 2, 0.0), R(n + 2, 0.0), D(n + 2, 0.0), G(n + 2, 0.0), H(n + 2, 0.0),
      Lr(n + 2, 0.0);

  // Rows of the outer supports.
  int iA = 1, iE = nAufl;
  if (a1 == -1) {
    iA = 3;
    M[1] = 0;
    M[2] = feld[1]->KragMoment(Lf, 1);
  } else if (a1 != 1) {
    iA = 2;
    M[1] = 0;
  }
  if (an == -1) {
    iE = nAufl - 2;
    M[nAufl] = 0;
    M[nAufl - 1] = feld[n]->KragMoment(Lf, 2);
  } else if (an != 1) {
    iE = nAufl - 1;
    M[nAufl] = 0;
  }

  // Load terms; those of a cantilever at the end are not needed.
  for (int k = 1; k <= n; ++k) {
    if (k == n && an == -1) continue;
    const int artA = k == 1 ? a1 : 1;
    const int artE = k == n ? an : 1;
    feld[k]->Lastglieder(Lf, artA, artE, G[k], H[k]);
  }
  // Reduced lengths, referred to the first span's Iy.
  const double Ic = feld[1]->GetIy();
  for (int k = 1; k <= n; ++k) Lr[k] = laenge[k] * Ic / feld[k]->GetIy();

  for (int i = iA; i <= iE; ++i) {
    if (i == 1) {
      R[1] = G[1] * Lr[1];
      D[1] = 2.0 * Lr[1];
    } else {
      // At a fixed last support the span beyond is missing: its terms are 0.
      R[i] = H[i - 1] * Lr[i - 1] + G[i] * Lr[i];
      D[i] = 2.0 * (Lr[i - 1] + Lr[i]);
    }
  }

  bool konvergiert = false;
  for (int sweep = 1; sweep <= kMaxSweeps && !konvergiert; ++sweep) {
    konvergiert = true;
    for (int i = iA; i <= iE; ++i) {
      const double alt = M[i];
      if (i == 1)
        M[1] = (-R[1] - M[2] * Lr[1]) / D[1];
      else if (i == nAufl)
        M[i] = (-R[i] - M[i - 1] * Lr[i - 1]) / D[i];
      else
        M[i] = (-R[i] - M[i - 1] * Lr[i - 1] - M[i + 1] * Lr[i]) / D[i];
      if (!(std::fabs(M[i] - alt) < kToleranz)) konvergiert = false;
    }
  }
  if (!konvergiert) return -1;

  for (int k = 1; k <= nFeld; ++k) {
    Felder[k].SetMB(Lf, 1, M[k + s]);
    Felder[k].SetMB(Lf, 2, M[k + s + 1]);
  }
  MerkeLf(Lf);
  return 1;
}

int C1Traeger::CalcEingespannt(int Lf) {
  const int a1 = AnfangsArt();
  const int an = EndArt();
  for (int k = 1; k <= nFeld; ++k) {
    C1Feld& f = Felder[k];
    double MA = 0, MB = 0;
    const bool kragAnfang = k == 1 && a1 == -1;
    const bool kragEnde = k == nFeld && an == -1;
    if (kragAnfang)
      MB = f.KragMoment(Lf, 1);
    else if (!kragEnde)
      f.EinspM(Lf, 1, 1, MA, MB);
    if (kragEnde) {
      MA = f.KragMoment(Lf, 2);
      MB = 0;
    }
    f.SetMB(Lf, 1, MA);
    f.SetMB(Lf, 2, MB);
  }
  if (nFeld >= 1) MerkeLf(Lf);
  return 1;
}
