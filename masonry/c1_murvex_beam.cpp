// Node moments, floor reactions, the wall as a one-span beam, and the
// eccentricities that limit a wall moment to what its axial force carries.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "c1_exception.h"
#include "c1_murvex.h"
#include "c1_traeger.h"

using namespace Murvex;

namespace {

// One member at a node; code of its far end: 0 (or less) free, 1 pinned,
// 2 or more fixed.
struct Member {
  double L;  // m
  double I;  // cm⁴
  double E;
  int code;
};

// Fixed-end moment denominator and stiffness factor by the condition of the
// far end.
struct FarEnd {
  double den;
  double k;
};

FarEnd FarEndOf(int code) {
  if (code <= 0) return {2.0, 0.0};
  if (code == 1) return {8.0, 0.75};
  return {12.0, 1.0};
}

// Bending stiffness EI/L in consistent units (I from cm⁴ to m⁴); a member of
// length `minL` or less has none.
double EIOverL(const Member& m, double minL) { return m.L > minL ? m.E * m.I * 1e-8 / m.L : 0.0; }

enum { kUpper, kLower, kLeft, kRight };

// Reduction of the wall moments by the ratio k of floor to wall stiffness,
// EN 1996-1-1 Annex C: 1 - k/4 with k at most 2 (so at least 0.5); the
// stiffness factor n of C.1 is 4 for a member fixed at both ends, 3 for one
// pinned at its far end, and a cantilever adds nothing.
double AnnexCFactor(const std::array<Member, 4>& m) {
  auto n = [](const Member& leg) { return leg.L > 0.01 ? 4.0 : 0.0; };
  auto nFloor = [](const Member& span) { return span.code <= 0 ? 0.0 : span.code == 1 ? 3.0 : 4.0; };
  const double floors = nFloor(m[kLeft]) * EIOverL(m[kLeft], 0.001) +
                        nFloor(m[kRight]) * EIOverL(m[kRight], 0.001);
  const double legs =
      n(m[kUpper]) * EIOverL(m[kUpper], 0.001) + n(m[kLower]) * EIOverL(m[kLower], 0.001);
  double k = floors / legs;
  if (std::isnan(k) || k > 2.0) k = 2.0;
  return 1.0 - k / 4.0;
}

// The extreme field moment of the beam's load case 1 between 0.2 L and 0.8 L
// from 101 samples: the one of greatest magnitude, with its sign (the last of
// equal magnitudes), so that a suction load is reported as fully as a
// pressure load.
double FieldExtreme(const C1Traeger& beam, double L, double& xAt) {
  double extreme = 0.0;
  double magnitude = -1.0;
  xAt = 0.0;
  for (int i = 0; i <= 100; ++i) {
    const double x = i * L / 100;
    if (x < 0.2 * L || x > 0.8 * L) continue;
    const double m = beam.Mx(1, x);
    if (std::fabs(m) >= magnitude) magnitude = std::fabs(m), extreme = m, xAt = x;
  }
  return extreme;
}

// The slab's reaction over the wall with its continuity: the two floor spans
// as one beam over the wall on knife-edge supports (three-moment equation of
// the kernel's beam), each far end free (code 0 or less: a cantilever),
// pinned (1) or fixed (2 or more).  Not a number when the beam cannot be
// solved.
double ContinuousSlabReaction(const Member& left, const Member& right, double qLeft,
                              double qRight) {
  // Only the ratio of the spans' stiffnesses counts; without one, equal.
  const bool bStiff = left.I > 0.0 && right.I > 0.0 && std::isfinite(left.I / right.I);
  try {
    C1Traeger beam;
    beam.SetNFeld(2);
    for (int k : {1, 2}) {
      const Member& m = k == 1 ? left : right;
      const int farEnd = m.code > 0 ? 1 : 0;  // kind 0 leaves the outer end free
      C1Feld& span = beam.Felder[std::size_t(k)];
      span.SetAnfang(k == 1 ? farEnd : 1, 0.0);
      span.SetEnde(k == 2 ? farEnd : 1, 0.0);
      span.SetLaenge(m.L);
      span.SetIy(bStiff ? m.I : 1.0);
      beam.Lasten.AddTrapezLast(1, k, 0.0, m.L, k == 1 ? qLeft : qRight, k == 1 ? qLeft : qRight,
                                "", 1, 0);
    }
    beam.SetE(1000.0);
    if (left.code >= 2) beam.SetAufl_1Eingespannt();
    if (right.code >= 2) beam.SetAufl_nEingespannt();
    beam.Calc();
    return beam.AuflagerKraft(1, 2);
  } catch (const C1Exception&) {
    return std::numeric_limits<double>::quiet_NaN();
  }
}

// The reaction of the freely rotating floor (DIN 1053-1 6.2.1): each span
// simply supported at its far end, half its load; a cantilever its load and,
// through the span beside it pinned at its far end, the couple of its end
// moment w·lc²/2 over that span.
double FreelyRotatingReaction(const Member& left, const Member& right, double qLeft,
                              double qRight) {
  auto side = [](const Member& m, double q, const Member& other) {
    if (m.code > 0) return q * m.L / 2.0;
    return q * m.L + (other.code > 0 ? q * m.L * m.L / (2.0 * other.L) : 0.0);
  };
  return side(left, qLeft, right) + side(right, qRight, left);
}

}  // namespace

double C1Murvex::CalcExzentrizitaet(double M, double N, bool bLimit) const {
  return Eccentricity(annex_, wall_.t, M, N, bLimit);
}

double C1Murvex::LoadEccentricity(double M, double N) const {
  return Murvex::LoadEccentricity(M, N);
}

double C1Murvex::EndEccentricity(double M, double N) const {
  return Murvex::EndEccentricity(annex_, wall_.t, M, N);
}

double C1Murvex::CalcMomentAusE(double M, double N, bool bLimit) const {
  const double NE = std::fabs(N) * 0.01 * CalcExzentrizitaet(M, N, bLimit);
  return M > 0.0 ? NE : -NE;
}

int C1Murvex::CalcKnotenMoment(double lUpper, double lLower, double lLeft, double lRight,
                               double qLeft, double qRight, int codeLeft, int codeRight,
                               double IUpper, double ILower, double ILeft, double IRight,
                               double EUpper, double ELower, double ELeft, double ERight,
                               double Mext, double& zero, double& R, double& MUpper,
                               double& MLower) const {
  zero = R = MUpper = MLower = 0.0;
  // A floor span too short to count is a cantilever.
  if (lLeft <= 0.01) codeLeft = 0;
  if (lRight <= 0.01) codeRight = 0;
  // The wall legs always count as pinned at their far ends.
  const std::array<Member, 4> m = {{{lUpper, IUpper, EUpper, 1},
                                    {lLower, ILower, ELower, 1},
                                    {lLeft, ILeft, ELeft, codeLeft},
                                    {lRight, IRight, ERight, codeRight}}};

  std::array<double, 4> s{};
  double S = 0.0;
  for (int i = 0; i < 4; ++i) {
    s[i] = m[i].L > 0.0 ? FarEndOf(m[i].code).k * EIOverL(m[i], 0.0) : 0.0;
    S += s[i];
  }
  std::array<double, 4> M0{};
  M0[kLeft] = -qLeft * lLeft * lLeft / FarEndOf(codeLeft).den;
  M0[kRight] = qRight * lRight * lRight / FarEndOf(codeRight).den;
  const double U = M0[kLeft] + M0[kRight] + Mext;

  // One distribution step; without any stiffness nothing is distributed.
  std::array<double, 4> mu{}, Mi{};
  for (int i = 0; i < 4; ++i) {
    mu[i] = S != 0.0 ? s[i] / S : 0.0;
    Mi[i] = M0[i] - U * mu[i];
  }

  // Floor reactions (DIN 1053-1 6.2.1, kept by the national annexes to EN
  // 1996-1-1 and EN 1996-3): as of single spans, half the span load, all of
  // it from a span that takes no moment; but the slab as one beam over the
  // wall where its continuity counts: at a first interior support (a far end
  // pinned), where the smaller span is less than 0.7 of the larger, and
  // where a cantilever meets a span, which must carry the cantilever's end
  // moment for the floor to be in equilibrium.  A span shorter than 1 mm
  // carries nothing.  The continuity may add to the wall's load, never take
  // from it: a far end fixed draws a span's load away from the wall (3/8
  // instead of 1/2 of it beside a cantilever), so the beam gives at least
  // what the freely rotating floor gives, for each load pattern on its own.
  // A beam that could not be solved stays no number.
  const bool bBoth = lLeft >= 0.001 && lRight >= 0.001;
  const bool bCantilevers = codeLeft <= 0 && codeRight <= 0;
  const bool bFixedSpans = codeLeft >= 2 && codeRight >= 2;
  const bool bUnequal = bBoth && (lLeft / lRight < 0.7 || lRight / lLeft < 0.7);
  if (bBoth && !bCantilevers && (!bFixedSpans || bUnequal)) {
    R = std::max(ContinuousSlabReaction(m[kLeft], m[kRight], qLeft, qRight),
                 FreelyRotatingReaction(m[kLeft], m[kRight], qLeft, qRight));
  } else {
    auto reaction = [&](int i, double q) {
      const double L = m[i].L;
      if (L < 0.001) return 0.0;
      return mu[i] == 0.0 ? q * L : q * L / 2.0;
    };
    R = reaction(kLeft, qLeft) + reaction(kRight, qRight);
  }

  double up = -Mi[kUpper];
  double low = Mi[kLower];
  if (annex_ == 1) {
    const double f = AnnexCFactor(m);
    up *= f;
    low *= f;
  }
  // Both legs take no more than the node's reaction carries at the
  // admissible eccentricity (EN 1996-1-1 Annex C, C.1 with the cap of the
  // eccentricity); the upper leg is the foot of the wall above the node.
  MUpper = CalcMomentAusE(up, R, true);
  MLower = CalcMomentAusE(low, R, true);
  return 1;
}

int C1Murvex::CalcEinfeldTraeger(double L, int code1, int coden, bool bSoften, double q1,
                                 double q2, double P, double a, double b, double& xField,
                                 double& MField, double& M1, double& Mn, double& Q1,
                                 double& Qn) const {
  xField = MField = M1 = Mn = Q1 = Qn = 0.0;
  // A wall without a finite height is no beam (its samples would not be
  // numbers either).
  if (!std::isfinite(L)) return 0;
  // A degree of fixity stays below 100 %: a full restraint is code 2.
  code1 = std::max(code1, -99);
  coden = std::max(coden, -99);
  try {
    C1Traeger beam;
    beam.SetNFeld(1);
    C1Feld& span = beam.Felder[1];
    span.SetAnfang(code1 != 0 ? 1 : 0, 0.0);
    span.SetEnde(coden != 0 ? 1 : 0, 0.0);
    span.SetLaenge(L);
    span.SetIy(1000.0);
    beam.SetE(1000.0);
    if (bSoften && code1 == 2 && coden == 2) {
      beam.SetAufl1_Einspanngrad(50.0);
      beam.SetAufln_Einspanngrad(50.0);
    } else {
      if (code1 == 2) beam.SetAufl_1Eingespannt();
      if (coden == 2) beam.SetAufl_nEingespannt();
    }
    if (code1 < 0) beam.SetAufl1_Einspanngrad(-code1);
    if (coden < 0) beam.SetAufln_Einspanngrad(-coden);
    beam.Lasten.AddTrapezLast(1, 1, a, b, q1, q2, "", 1, 0);
    beam.Lasten.AddEinzelLast(1, 1, a, P, "", 1, 0);
    beam.Calc();

    // End forces just inside the supports, where the beam is defined.
    const double q1End = beam.Qx(1, 0.001), qnEnd = beam.Qx(1, L - 0.001);
    const double m1End = beam.Mx(1, 0.001), mnEnd = beam.Mx(1, L - 0.001);
    double x = 0.0;
    const double mField = FieldExtreme(beam, L, x);
    // Loads the beam cannot carry to numbers solve nothing.
    for (double v : {q1End, qnEnd, m1End, mnEnd, mField})
      if (!std::isfinite(v)) return 0;
    Q1 = q1End, Qn = qnEnd, M1 = m1End, Mn = mnEnd, MField = mField, xField = x;
  } catch (const C1Exception&) {
    return 0;
  }
  return 1;
}

double C1Murvex::BaseFixity() const {
  const SFloor* base = Floor(2);
  return base ? std::clamp(base->dFixity, 0.0, 100.0) : 0.0;
}

double C1Murvex::CalcEinspannMoment(double S) const {
  return S * (BaseFixity() / 100.0) * 0.01 * wall_.t / 3.0;
}

int C1Murvex::FixityEndCode(int code) const {
  const double p = std::min(BaseFixity(), 99.0);
  return p > 1.0 ? -int(p) : code;
}
