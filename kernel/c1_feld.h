// One span of the continuous beam: length, stiffness, end conditions, its
// loads in span coordinates, and per load case the moments and shears at its
// two ends, which the beam's solver sets.
//
// Positions are measured from the span's start (m); Iy cm^4, E kN/cm^2.
// Loads act downwards when positive; a moment is positive when it sags the
// span; the shear at a cut is the sum of the forces left of it, upward
// positive (start shear = left reaction, end shear = -right reaction).
#pragma once

#include <vector>

#include "c1_last.h"

namespace platform {
class TraceSink;
}

class C1Feld {
 public:
  C1Feld();
  explicit C1Feld(double laenge);

  // The span's loads; the beam empties and refills them on every calculation.
  C1Last Lasten;

  void SetLaenge(double laenge) { Laenge = laenge; }
  double GetLaenge() const { return Laenge; }
  int SetIy(double iy);
  // Iy, or 1.0 for an Iy of 0.001 or less.
  double GetIy() const { return Iy > 0.001 ? Iy : 1.0; }
  int SetE(double e);
  double GetE() const { return E; }
  // Kind 1 = supported, 0 = free end; the value is carried, not used.
  void SetAnfang(int art, double wert) { AnfangArt = art, AnfangWert = wert; }
  void SetEnde(int art, double wert) { EndeArt = art, EndeWert = wert; }
  void GetAnfang(int& art, double& wert) const { art = AnfangArt, wert = AnfangWert; }
  void GetEnde(int& art, double& wert) const { art = EndeArt, wert = EndeWert; }

  // End moments and end shears of load case Lf; which 1 = start, 2 = end.
  int SetMB(int Lf, int which, double value);
  int SetQ0(int Lf, int which, double value);
  double GetMB(int Lf, int which) const;
  double GetQ0(int Lf, int which) const;
  int GetAnzLf() const { return AnzLf; }
  int GetMaxLf() const { return m_maxLf; }
  int DelSchnittkraefte();

  // ArtA/ArtE: 1 = that end is continuous or fixed (its term is wanted),
  // 0 = pinned, anything else (-1 for a free end) neither.
  int Lastglieder(int Lf, int ArtA, int ArtE, double& L, double& R) const;
  int EinspM(int Lf, int ArtA, int ArtE, double& MA, double& MB) const;
  // Seite 1: the start is free and the end supported; 2: the other way round.
  double KragMoment(int Lf, int Seite) const;
  // Simple-beam end shears.
  int Q0(int Lf, double& QA, double& QB) const;
  double Nx(int Lf, double x) const;
  double Mx(int Lf, double MA, double MB, double x) const;
  double qx(int Lf, double QA, double QB, double x) const;
  double QNullstelle(int Lf, double QA, double QB, double xa, double xb, int n, int depth,
                     int maxDepth) const;
  int MaxFeldMoment(int Lf, double MA, double MB, double QA, double QB, double& Mmax,
                    double& xMax) const;
  int SetSchnittkraefte(int Lf, double MA, double MB, double& Mmax, double& xMax);

  void Dump(platform::TraceSink* out) const;

 private:
  void TesteLaenge(const char* text) const;
  bool LaengeUeber(double grenze) const;
  void Wachse(int Lf);
  int SetzeEndwert(std::vector<C1Stuetzkraft>& werte, int Lf, int which, double value);
  double Endwert(const std::vector<C1Stuetzkraft>& werte, int Lf, int which) const;

  std::vector<C1Stuetzkraft> m_MB;
  std::vector<C1Stuetzkraft> m_Q0;
  int m_maxLf = 20;
  int AnzLf = 0;
  double Iy = 0;
  double E = 0;
  double Laenge = 0;
  double AnfangWert = 24.0;
  int AnfangArt = 1;
  double EndeWert = 24.0;
  int EndeArt = 1;
};
