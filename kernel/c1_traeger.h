// The continuous beam: spans in a row, the caller's loads in beam
// coordinates, the conditions at its two outer ends (pinned, fixed, free, or
// restrained by a degree of fixity or a rotational spring) and the positions
// of spans and supports.  Calc solves every load case for the support
// moments (three-moment equations) and stores end moments and end shears in
// the spans, which the queries read.
//
// Spans are 1 to nFeld, supports 1 to nFeld + 1 (support i lies between span
// i - 1 and span i); entry 0 of each table exists and takes no part.
// Units as in C1Feld; degrees of fixity in percent, springs in kNm/rad.
#pragma once

#include <vector>

#include "c1_feld.h"
#include "c1_last.h"

namespace platform {
class TraceSink;
}

class C1Traeger {
 public:
  C1Traeger();
  explicit C1Traeger(int nFeld);
  virtual ~C1Traeger() = default;
  C1Traeger(const C1Traeger&) = default;
  C1Traeger& operator=(const C1Traeger&) = default;

  // Open to the caller, who sets up the spans and adds the loads through them.
  std::vector<C1Feld> Felder;
  C1LastTr Lasten;
  // Rotational springs of the outer ends; they have no setter of their own.
  double Aufl1_cM = 0;
  double Aufln_cM = 0;
  // Gives every span its fixed-end moments in place of the solution.
  bool bAlleEingespannt = false;

  int Init();
  int SetNFeld(int n);
  int GetNFeld() const { return nFeld; }
  void SetE(double e) { m_E = e; }
  int SetAufl_1Eingespannt();
  int SetAufl_nEingespannt();
  void SetAufl1_Einspanngrad(double prozent) { Aufl1_Einspanngrad = prozent; }
  void SetAufln_Einspanngrad(double prozent) { Aufln_Einspanngrad = prozent; }

  // Typ 0 axial force, 1 trapezoidal, 2 point, 3 moment, 4 temperature,
  // 5 settlement; 1 when a load was added.
  int AddLast(int Typ, int Lf, int Feld, double w1, double w2, double w3, double w4);
  int AddEinheitsLast(int Lf, int Feld, double x);

  double CalcLaengen();
  double GetLaenge(int k);
  double GetXA(int k) const;
  double GetXE(int k) const;
  double GetXAufl(int i) const;
  int GetFeldNr(double x) const;
  int GetFeldUndX(double x, int& k, double& xloc) const;

  double Nx(int Lf, double x) const;
  double Mx(int Lf, double x) const;
  double Qx(int Lf, double x) const;

  // The largest load-case count of the spans, walked over all of them.
  int GetMaxAnzLf() const;
  double AuflagerKraft(int Lf, int i) const;
  double AuflagerMoment(int Lf, int i) const;
  int GetAuflArt(int k, int Ende) const;
  double GetAuflWert(int k, int Ende) const;
  int GetAuflagerArt(int i) const;
  double GetAuflagerWert(int i) const;

  double CalcCMFromEinspanngrad(bool bAnfang, double Einspanngrad) const;
  double CalcEinspanngradFromCM(bool bAnfang, double cM) const;
  // Length of the substitute span, pinned at its far end, whose stiffness
  // equals the restraint of the beam's start (bAnfang) or end.
  double CalcEinspanngradFromCM(bool bAnfang, double cM, double Einspanngrad) const;
  double GetCM(int i) const;

  virtual int VerteileLasten(int& nLf);
  int GetFeldIntervall(int k, double x1, double x2, double& la, double& lb) const;
  int GetTrapezWerte(int k, double x1, double x2, double p1, double p2, double& pa,
                     double& pb) const;
  int DelSchnittkraefte();
  void DeleteFeld(int k);
  [[noreturn]] void Verformungen() const;
  void Dump(platform::TraceSink* out) const;

  // 0 for a beam without spans, else 1.
  int Calc();
  // 1 when the support moments of Lf were found and stored, -1 when the
  // iteration did not converge (nothing stored).
  int SolveLf(int Lf);
  int CalcEingespannt(int Lf);

 private:
  void Groesse(int n);
  void PruefeFuerEinspannung(const char* nFeldText, const char* eText) const;
  double FeldWert(bool bAnfang, double& I, double& Em) const;
  int AnfangsArt() const;
  int EndArt() const;
  void KandidatenFelder(double x1, double x2, int& kVon, int& kBis) const;
  int ErstesFeld(double x1, double x2, double& la, double& lb) const;
  const C1Feld* FeldBei(int Lf, double x, double& xloc) const;
  void StoreShears(int Lf);
  void MerkeLf(int Lf);

  double TL = 0;
  int nFeld = 0;
  int Aufl_1 = 0;
  int Aufl_n = 0;
  double Aufl1_Einspanngrad = 0;
  double Aufln_Einspanngrad = 0;
  double m_E = 0;
  std::vector<double> FeldL;
  std::vector<double> xA;
  std::vector<double> xE;
  std::vector<double> xAufl;
  // Whether xA and xE rise along the beam, so that a span can be found by bisection.
  bool m_bGeordnet = false;
  // GetMaxAnzLf kept by every operation of the beam that stores end values or
  // changes the spans, so that a query need not walk all spans.
  int m_maxAnzLf = 0;
};
