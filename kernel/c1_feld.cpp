#include "c1_feld.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "c1_exception.h"
#include "trace_sink.h"

namespace {

constexpr double kMinLaenge = 0.0001;
// 0.3333 and 0.6666 stand where 1/3 and 2/3 would; results depend on them.
constexpr double kDrittel = 0.3333;
constexpr double kZweiDrittel = 0.6666;

// Right load term of a line load running linearly from p1 at x1 to p2 at x2
// on a span of length l; the left term is the same for the mirrored load.
double TrapezLastglied(double l, double x1, double x2, double p1, double p2) {
  const double dq = p1 - p2;
  const double c = p2 * x1 - p1 * x2;
  const double l2 = l * l;
  const auto T = [&](double x) {
    const double x2p = x * x, x3 = x2p * x, x4 = x3 * x, x5 = x4 * x;
    return (kDrittel * l2 * x3 - 0.2 * x5) * dq + (0.5 * l2 * x2p - 0.25 * x4) * c;
  };
  return (T(x2) - T(x1)) / (l2 * (x1 - x2));
}

}  // namespace

C1Feld::C1Feld() : m_MB(21), m_Q0(21) {}

C1Feld::C1Feld(double laenge) : C1Feld() { Laenge = laenge; }

int C1Feld::SetIy(double iy) {
  Iy = iy;
  return iy > 0 ? 1 : 0;
}

int C1Feld::SetE(double e) {
  E = e;
  return e > 0 ? 1 : 0;
}

// Written so that a length that is not a number fails the test as well; an
// infinite one would turn every result into NaN.
void C1Feld::TesteLaenge(const char* text) const {
  if (!(Laenge >= kMinLaenge) || std::isinf(Laenge)) throw C1Exception(text);
}

bool C1Feld::LaengeUeber(double grenze) const { return Laenge > grenze && !std::isinf(Laenge); }

void C1Feld::Wachse(int Lf) {
  if (Lf <= m_maxLf) return;
  // Grows in steps of 5 until Lf fits.
  const long long schritte = (static_cast<long long>(Lf) - m_maxLf + 4) / 5;
  m_maxLf = static_cast<int>(std::min<long long>(m_maxLf + 5 * schritte, INT_MAX));
  m_MB.resize(static_cast<std::size_t>(m_maxLf) + 1);
  m_Q0.resize(static_cast<std::size_t>(m_maxLf) + 1);
}

int C1Feld::SetzeEndwert(std::vector<C1Stuetzkraft>& werte, int Lf, int which, double value) {
  // A negative load case would write before the arrays: refused like a bad which.
  if (Lf < 0 || (which != 1 && which != 2)) return 0;
  Wachse(Lf);
  C1Stuetzkraft& w = werte[Lf];
  (which == 1 ? w.Anf : w.End) = value;
  AnzLf = std::max(AnzLf, Lf);
  return 1;
}

double C1Feld::Endwert(const std::vector<C1Stuetzkraft>& werte, int Lf, int which) const {
  if (Lf < 1 || Lf > AnzLf || (which != 1 && which != 2)) return 0.0;
  return which == 1 ? werte[Lf].Anf : werte[Lf].End;
}

int C1Feld::SetMB(int Lf, int which, double value) {
  TesteLaenge("C1Feld::SetMB,  Feldl\xE4nge <= 0");
  return SetzeEndwert(m_MB, Lf, which, value);
}

// GetMB and SetQ0 refuse a length of exactly 0.0001 as well.
int C1Feld::SetQ0(int Lf, int which, double value) {
  if (!LaengeUeber(kMinLaenge)) throw C1Exception("C1Feld::SetQ0, FeldL\xE4nge <= 0");
  return SetzeEndwert(m_Q0, Lf, which, value);
}

double C1Feld::GetMB(int Lf, int which) const {
  if (!LaengeUeber(kMinLaenge)) throw C1Exception("C1Feld::GetMB, FeldL\xE4nge <= 0");
  return Endwert(m_MB, Lf, which);
}

double C1Feld::GetQ0(int Lf, int which) const {
  TesteLaenge("C1Feld::GetQ0,  Feldl\xE4nge <= 0");
  return Endwert(m_Q0, Lf, which);
}

int C1Feld::DelSchnittkraefte() {
  TesteLaenge("C1Feld::DelSchnittkraefte,  Feldl\xE4nge <= 0");
  for (int lf = 1; lf <= AnzLf; ++lf) m_MB[lf] = m_Q0[lf] = C1Stuetzkraft{};
  return 1;
}

int C1Feld::Lastglieder(int Lf, int ArtA, int ArtE, double& L, double& R) const {
  TesteLaenge("C1Feld::Lastglieder,  Feldl\xE4nge <= 0");
  const double l = Laenge;
  double links = 0, rechts = 0;
  const auto add = [&](double tl, double tr) {
    if (ArtA == 1) links += tl;
    if (ArtE == 1) rechts += tr;
  };
  // Temperature and settlement loads need the stiffness.
  const auto testeSteifigkeit = [this] {
    if (!(Iy >= 1.0)) throw C1Exception("C1Feld::Lastglieder; Iy = 0");
    if (!(E >= 1.0)) throw C1Exception("C1Feld::Lastglieder; E  = 0");
  };
  Lasten.TrapezLasten().FuerLf(Lf, [&](const C1TrapezLast& t) {
    const double e = std::min(t.a + t.b, l);
    // A load without length carries nothing (its terms would be 0/0).
    if (!HatLast(t) || e == t.a) return;
    add(TrapezLastglied(l, l - e, l - t.a, t.q2, t.q1), TrapezLastglied(l, t.a, e, t.q1, t.q2));
  });
  Lasten.TempLasten().FuerLf(Lf, [&](const C1TempLast& t) {
    testeSteifigkeit();
    const double m = 3.0 * t.Ke * E * Iy * 0.0001;
    add(m, m);
  });
  Lasten.StsLasten().FuerLf(Lf, [&](const C1StsLast& s) {
    if (!HatLast(s)) return;
    testeSteifigkeit();
    const double sA = s.Feld == 1 ? s.s * 0.01 : 0.0;
    const double sE = s.Feld == 2 ? s.s * 0.01 : 0.0;
    const double k = 6.0 * 10000.0 * E * 1e-8 * Iy / (l * l);
    add((sE - sA) * k, -(sE - sA) * k);
  });
  Lasten.EinzelLasten().FuerLf(Lf, [&](const C1EinzelLast& p) {
    if (!HatLast(p)) return;
    const double b = l - p.c;
    const double m = p.P * p.c * b / l;
    add(m * (1.0 + b / l), m * (1.0 + p.c / l));
  });
  Lasten.MomentLasten().FuerLf(Lf, [&](const C1MomentLast& m) {
    if (!HatLast(m)) return;
    const double beta = (l - m.d) / l, alpha = m.d / l;
    add(-m.M * (1.0 - 3.0 * beta * beta), m.M * (1.0 - 3.0 * alpha * alpha));
  });
  L = links;
  R = rechts;
  return 1;
}

int C1Feld::EinspM(int Lf, int ArtA, int ArtE, double& MA, double& MB) const {
  TesteLaenge("C1Feld::EinspM,  Feldl\xE4nge <= 0");
  double L = 0, R = 0;
  Lastglieder(Lf, ArtA, ArtE, L, R);
  MA = MB = 0;
  if (ArtA == 1 && ArtE == 1) {
    MA = (2.0 * L - R) * -0.3333333;
    MB = (2.0 * R - L) * -0.3333333;
  } else if (ArtA == 0 && ArtE == 1) {
    MB = -0.5 * R;
  } else if (ArtA == 1 && ArtE == 0) {
    MA = -0.5 * L;
  }
  return 1;
}

double C1Feld::KragMoment(int Lf, int Seite) const {
  if (Seite != 1 && Seite != 2) return 0.0;
  const bool anfangFrei = Seite == 1;
  const double l = Laenge;
  double m = 0;
  // A trapezoid as the rectangle of its smaller end value and a triangle.
  Lasten.TrapezLasten().FuerLf(Lf, [&](const C1TrapezLast& t) {
    if (!HatLast(t)) return;
    const double e = std::min(t.a + t.b, l);
    const double len = e - t.a;
    const double dist = anfangFrei ? l - e : t.a;
    const bool steigend = std::fabs(t.q1) < std::fabs(t.q2);
    const double qr = steigend ? t.q1 : t.q2;
    const double dq = steigend ? t.q2 - t.q1 : t.q1 - t.q2;
    const double tri = (steigend == anfangFrei) ? len / 3.0 : 2.0 * len / 3.0;
    m += -qr * len * (len / 2.0 + dist) - (dq * len / 2.0) * (tri + dist);
  });
  Lasten.EinzelLasten().FuerLf(Lf, [&](const C1EinzelLast& p) {
    if (HatLast(p)) m += -p.P * (anfangFrei ? l - p.c : p.c);
  });
  Lasten.MomentLasten().FuerLf(Lf, [&](const C1MomentLast& mo) {
    if (HatLast(mo)) m += anfangFrei ? mo.M : -mo.M;
  });
  return m;
}

int C1Feld::Q0(int Lf, double& QA, double& QB) const {
  TesteLaenge("C1Feld::Q0,  Feldl\xE4nge <= 0");
  const double l = Laenge;
  double qa = 0, qb = 0;
  Lasten.TrapezLasten().FuerLf(Lf, [&](const C1TrapezLast& t) {
    if (!HatLast(t)) return;
    const double e = std::min(t.a + t.b, l);
    const double len = e - t.a;
    const bool fallend = t.q2 < t.q1;
    const double xT = t.a + (fallend ? kDrittel : kZweiDrittel) * len;
    const double dq = fallend ? t.q1 - t.q2 : t.q2 - t.q1;
    const double q0 = fallend ? t.q2 : t.q1;
    const double Rr = q0 * len, xR = t.a + 0.5 * len, Rt = dq * len * 0.5;
    qb += (Rr * xR + Rt * xT) / l;
    qa += (Rr * (l - xR) + Rt * (l - xT)) / l;
  });
  Lasten.EinzelLasten().FuerLf(Lf, [&](const C1EinzelLast& p) {
    if (!HatLast(p)) return;
    qb += p.P * p.c / l;
    qa += p.P * (l - p.c) / l;
  });
  Lasten.MomentLasten().FuerLf(Lf, [&](const C1MomentLast& m) {
    if (!HatLast(m)) return;
    qa -= m.M / l;
    qb += m.M / l;
  });
  QA = qa;
  QB = -qb;
  return 0;
}

double C1Feld::Nx(int Lf, double x) const {
  TesteLaenge("C1Feld::Nx,  Feldl\xE4nge <= 0");
  double n = 0;
  // Where several cover x, the last one gives the result.  One without
  // length has no slope and is passed over.
  Lasten.NormalKraefte().FuerLf(Lf, [&](const C1NormalKraft& k) {
    if (!HatLast(k) || k.b == 0 || x < k.a || x > k.a + k.b) return;
    n = (k.N2 - k.N1) / k.b * (x - k.a) + k.N1;
  });
  return n;
}

double C1Feld::Mx(int Lf, double MA, double MB, double x) const {
  TesteLaenge("C1Feld::Mx,  Feldl\xE4nge <= 0");
  const double l = Laenge;
  double m = (MB - MA) * x / l + MA;
  Lasten.TrapezLasten().FuerLf(Lf, [&](const C1TrapezLast& t) {
    if (!HatLast(t)) return;
    const double a = t.a, e = std::min(t.a + t.b, l);
    const double K = 6.0 * l * (a - e);
    if (K == 0) return;
    const double c = t.q2 * a - t.q1 * e;
    const double dq = t.q1 - t.q2;
    // The part of the load between x1 and x2 left of x, and right of x.
    const auto links = [&](double x1, double x2) {
      return (l - x) / K *
             (2.0 * dq * (x2 * x2 * x2 - x1 * x1 * x1) + 3.0 * c * (x2 * x2 - x1 * x1));
    };
    const auto rechts = [&](double x1, double x2) {
      const double d2 = x2 * x2 - x1 * x1, d3 = x2 * x2 * x2 - x1 * x1 * x1;
      return x / K * ((3.0 * l * d2 - 2.0 * d3) * dq + 3.0 * c * (2.0 * l * (x2 - x1) - d2));
    };
    if (x >= a && x >= e)
      m += links(a, e);
    else if (x < a)
      m += rechts(a, e);
    else
      m += links(a, x) + rechts(x, e);
  });
  Lasten.EinzelLasten().FuerLf(Lf, [&](const C1EinzelLast& p) {
    if (!HatLast(p)) return;
    m += x >= p.c ? p.P * p.c * (1.0 - x / l) : p.P * x * (1.0 - p.c / l);
  });
  // A couple at the span's end counts like any other: Q0 includes it in the
  // end shears, so the moment line must too, or it would break equilibrium.
  Lasten.MomentLasten().FuerLf(Lf, [&](const C1MomentLast& mo) {
    if (!HatLast(mo)) return;
    m += x > mo.d + 1e-5 ? (l - x) * mo.M / l : -mo.M * x / l;
  });
  return m;
}

double C1Feld::qx(int Lf, double QA, double /*QB*/, double x) const {
  TesteLaenge("C1Feld::qx,  Feldl\xE4nge <= 0");
  const double l = Laenge;
  double q = QA;
  Lasten.TrapezLasten().FuerLf(Lf, [&](const C1TrapezLast& t) {
    if (!HatLast(t) || !(t.a < x)) return;
    const double e = std::min(t.a + t.b, l);
    const double len = e - t.a;
    if (x <= e) {
      const double qxWert = (t.q2 - t.q1) / len * (x - t.a) + t.q1;
      q += -(qxWert + t.q1) / 2.0 * (x - t.a);
    } else {
      q += -(len * t.q1 + (t.q2 - t.q1) * len / 2.0);
    }
  });
  Lasten.EinzelLasten().FuerLf(Lf, [&](const C1EinzelLast& p) {
    if (HatLast(p) && p.c < x) q -= p.P;
  });
  return q;
}

// Samples xa to xb in n steps, the end included so that a zero in the last
// step is not lost, and narrows down on the first change of sign; below
// maxDepth the zero is interpolated.
double C1Feld::QNullstelle(int Lf, double QA, double QB, double xa, double xb, int n, int depth,
                           int maxDepth) const {
  TesteLaenge("C1Feld::QNullstelle,  Feldl\xE4nge <= 0");
  const auto q = [&](double x) { return qx(Lf, QA, QB, x); };
  if (++depth > maxDepth) {
    const double qa = q(xa);
    const double x0 = xa - qa / ((q(xb) - qa) / (xb - xa));
    return (x0 >= 0 && x0 <= Laenge) ? x0 : -1.0;
  }
  if (n < 1) return -1.0;
  const double h = (xb - xa) / n;
  double qVor = 0;
  for (int k = 1; k <= n + 1; ++k) {
    const double x = xa + (k - 1) * h;
    const double qk = q(x);
    if (std::fabs(qk) <= 0.001) return x;
    if (k > 1 && qk * qVor <= 0) return QNullstelle(Lf, QA, QB, x - h, x, n, depth, maxDepth);
    qVor = qk;
  }
  return -1.0;
}

int C1Feld::MaxFeldMoment(int Lf, double MA, double MB, double QA, double QB, double& Mmax,
                          double& xMax) const {
  TesteLaenge("C1Feld::MaxFeldMoment,  Feldl\xE4nge <= 0");
  double mMax = 0, xM = 0;
  int gefunden = 0;
  // Every step moves on by at least a thousandth of the span.
  for (double xs = 0; xs <= Laenge; ) {
    const double x0 = QNullstelle(Lf, QA, QB, xs, Laenge, 11, 0, 3);
    if (x0 < 0 || x0 > Laenge) break;
    ++gefunden;
    const double m = Mx(Lf, MA, MB, x0);
    if (m > mMax) mMax = m, xM = x0;
    xs = x0 + 0.001 * Laenge;
  }
  Mmax = mMax;
  xMax = xM;
  return gefunden > 0 ? 1 : 0;
}

int C1Feld::SetSchnittkraefte(int Lf, double MA, double MB, double& Mmax, double& xMax) {
  SetMB(Lf, 1, MA);
  SetMB(Lf, 2, MB);
  double QA = 0, QB = 0;
  Q0(Lf, QA, QB);
  const double dQ = (MB - MA) / Laenge;
  SetQ0(Lf, 1, QA + dQ);
  SetQ0(Lf, 2, QB + dQ);
  return MaxFeldMoment(Lf, MA, MB, QA + dQ, QB + dQ, Mmax, xMax);
}

void C1Feld::Dump(platform::TraceSink* out) const {
  if (!out) return;
  out->Print("\n\nC1Feld-Dump\n");
  out->Print("m_maxLf=%d,  Iy=%10.2lf,  E=%10.2lf\n", m_maxLf, Iy, E);
  for (int lf = 0; lf < m_maxLf; ++lf)
    out->Print("Lf=%2d,  MB(Lf).Anf=%8.2lf,  MB(Lf).End=%8.2lf,  Q0(Lf).Anf=%8.2lf,  "
               "Q0(Lf).End=%8.2lf\n",
               lf, m_MB[lf].Anf, m_MB[lf].End, m_Q0[lf].Anf, m_Q0[lf].End);
  Lasten.Dump(out, "");
}
