// Support moments, reactions and internal forces of continuous beams, checked
// against closed-form results of elastic beam theory that do not come from
// the solver: the fixed-end moments and reactions of single spans as in any
// table of beam formulas, the three-moment equation (Clapeyron) solved by
// hand for equal spans, and the slope-deflection equations for end springs
// and support settlements.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "beam_fixture.h"
#include "c1_exception.h"
#include "c1_traeger.h"

namespace {

constexpr double kTol = 1e-6;

std::string Message(C1Traeger& t) {
  try {
    t.Calc();
  } catch (const C1Exception& e) {
    return e.Text();
  }
  return "no exception";
}

// Fixed-fixed beam under uniform load: M = -q l^2 / 12 at both ends.
TEST(C1TraegerCalc, FixedFixedUniformLoad) {
  C1Traeger t = Beam({6}, 10);
  t.SetAufl_1Eingespannt();
  t.SetAufl_nEingespannt();
  EXPECT_EQ(t.Calc(), 1);
  EXPECT_NEAR(t.Felder[1].GetMB(1, 1), -30.0, kTol);
  EXPECT_NEAR(t.Felder[1].GetMB(1, 2), -30.0, kTol);
  EXPECT_NEAR(t.AuflagerKraft(1, 1), 30.0, kTol);
  EXPECT_NEAR(t.AuflagerKraft(1, 2), 30.0, kTol);
  EXPECT_NEAR(t.Mx(1, 3.0), 10 * 36 / 24.0, kTol);  // q l^2 / 24 at midspan
  EXPECT_NEAR(t.AuflagerMoment(1, 1), 30.0, kTol);
}

// Propped cantilever (fixed start, pinned end) under uniform load:
// M = -q l^2 / 8, reactions 5/8 q l and 3/8 q l, span maximum 9/128 q l^2
// at 3/8 l from the pinned end.
TEST(C1TraegerCalc, ProppedCantileverUniformLoad) {
  C1Traeger t = Beam({6}, 10);
  t.SetAufl_1Eingespannt();
  t.Calc();
  EXPECT_NEAR(t.Felder[1].GetMB(1, 1), -45.0, kTol);
  EXPECT_NEAR(t.Felder[1].GetMB(1, 2), 0.0, kTol);
  EXPECT_NEAR(t.AuflagerKraft(1, 1), 37.5, kTol);
  EXPECT_NEAR(t.AuflagerKraft(1, 2), 22.5, kTol);
  EXPECT_NEAR(t.Mx(1, 6 - 2.25), 25.3125, kTol);
  double Mmax = 0, xMax = 0;
  C1Feld& f = t.Felder[1];
  EXPECT_EQ(f.MaxFeldMoment(1, f.GetMB(1, 1), f.GetMB(1, 2), f.GetQ0(1, 1), f.GetQ0(1, 2), Mmax, xMax), 1);
  EXPECT_NEAR(Mmax, 25.31, 0.005);
  EXPECT_NEAR(xMax, 6 - 2.25, 0.002);
}

// Two equal spans under uniform load: inner support -q l^2 / 8, reactions
// 3/8, 10/8, 3/8 q l.  Three equal spans: -q l^2 / 10 at both inner
// supports, reactions 0.4, 1.1, 1.1, 0.4 q l.
TEST(C1TraegerCalc, EqualSpansUniformLoad) {
  C1Traeger zwei = Beam({5, 5}, 10);
  zwei.Calc();
  EXPECT_NEAR(zwei.Felder[1].GetMB(1, 2), -31.25, kTol);
  EXPECT_NEAR(zwei.Felder[2].GetMB(1, 1), -31.25, kTol);
  EXPECT_NEAR(zwei.Felder[1].GetQ0(1, 1), 18.75, kTol);
  EXPECT_NEAR(zwei.Felder[1].GetQ0(1, 2), -31.25, kTol);
  const double r2[] = {18.75, 62.5, 18.75};
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(zwei.AuflagerKraft(1, i), r2[i - 1], kTol) << i;
  EXPECT_NEAR(zwei.AuflagerMoment(1, 2), 0.0, kTol);
  EXPECT_NEAR(zwei.Mx(1, 5.0), -31.25, kTol);
  EXPECT_NEAR(zwei.Qx(1, 5.0), 31.25, kTol);  // right of the support

  C1Traeger drei = Beam({4, 4, 4}, 10);
  drei.Calc();
  EXPECT_NEAR(drei.Felder[2].GetMB(1, 1), -16.0, kTol);
  EXPECT_NEAR(drei.Felder[2].GetMB(1, 2), -16.0, kTol);
  const double r3[] = {16, 44, 44, 16};
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(drei.AuflagerKraft(1, i), r3[i - 1], kTol) << i;
}

// Fixed-fixed beam with a point load: MA = -P a b^2 / l^2, MB = -P a^2 b / l^2.
TEST(C1TraegerCalc, FixedFixedPointLoad) {
  C1Traeger t = Beam({6});
  t.AddLast(2, 1, 0, 2.0, 0, 10.0, 0);
  t.SetAufl_1Eingespannt();
  t.SetAufl_nEingespannt();
  t.Calc();
  EXPECT_NEAR(t.Felder[1].GetMB(1, 1), -10.0 * 2 * 16 / 36, kTol);
  EXPECT_NEAR(t.Felder[1].GetMB(1, 2), -10.0 * 4 * 4 / 36, kTol);
  EXPECT_NEAR(t.Felder[1].GetMB(1, 1), -8.889, 0.0005);
  EXPECT_NEAR(t.Felder[1].GetMB(1, 2), -4.444, 0.0005);
}

// Rotational springs 3EI/l at both ends (fixity 50 %) under uniform load:
// the span's symmetric end stiffness is 2EI/l, so M = -q l^2/12 * 3/5
// = -q l^2 / 20.  A 50 % degree of fixity is the same restraint.
TEST(C1TraegerCalc, SpringsAndDegreesOfFixity) {
  const double q = 10, l = 5, EI = 21000e4 * 10000e-8;
  C1Traeger feder = Beam({l}, q);
  feder.Aufl1_cM = feder.Aufln_cM = 3 * EI / l;
  feder.Calc();
  EXPECT_NEAR(feder.Felder[1].GetMB(1, 1), -q * l * l / 20, kTol);
  EXPECT_NEAR(feder.Felder[1].GetMB(1, 2), -q * l * l / 20, kTol);
  EXPECT_NEAR(feder.CalcEinspanngradFromCM(true, feder.Aufl1_cM), 50.0, 1e-9);
  EXPECT_NEAR(feder.CalcEinspanngradFromCM(true, 0, 50), l, 1e-9);

  C1Traeger grad = Beam({l}, q);
  grad.SetAufl1_Einspanngrad(50);
  grad.SetAufln_Einspanngrad(50);
  grad.Calc();
  EXPECT_NEAR(grad.Felder[1].GetMB(1, 1), -q * l * l / 20, kTol);
  EXPECT_EQ(grad.GetNFeld(), 1);  // the substitute spans are gone again

  grad.SetAufl1_Einspanngrad(99);
  grad.SetAufln_Einspanngrad(99);
  grad.Calc();
  EXPECT_NEAR(grad.Felder[1].GetMB(1, 1), -q * l * l / 12, 0.01 * q * l * l / 12);
  grad.SetAufl1_Einspanngrad(0.1);
  grad.SetAufln_Einspanngrad(0.1);
  grad.Calc();
  EXPECT_NEAR(grad.Felder[1].GetMB(1, 1), 0.0, kTol);

  // A negative spring restrains nothing.
  C1Traeger negativ = Beam({l}, q);
  negativ.Aufl1_cM = -3 * EI / l;
  negativ.Calc();
  EXPECT_NEAR(negativ.Felder[1].GetMB(1, 1), 0.0, kTol);
}

// A restrained start is the same as one more, unloaded, span of the
// substitute length pinned at its far end.
TEST(C1TraegerCalc, RestrainedEndsMatchTheExplicitSubstituteSpans) {
  C1Traeger t = Beam({4, 6, 5});
  t.Lasten.AddTrapezLast(1, 0, 0, 0, 10, 10, "", 1, 0);
  t.Lasten.AddEinzelLast(2, 2, 1.0, 30, "", 1, 0);
  t.Felder[2].SetIy(20000);
  t.SetAufl1_Einspanngrad(30);
  t.Aufln_cM = 5000;
  t.Calc();
  const double lAnf = t.CalcEinspanngradFromCM(true, 0, 30);
  const double lEnd = t.CalcEinspanngradFromCM(false, 5000, 0);
  EXPECT_NEAR(lAnf, 0.7 * 4 / 0.3, 1e-9);

  C1Traeger x = Beam({lAnf, 4, 6, 5, lEnd});
  x.Felder[3].SetIy(20000);
  x.Lasten.AddTrapezLast(1, 2, 0, 4, 10, 10, "", 1, 0);
  x.Lasten.AddTrapezLast(1, 3, 0, 6, 10, 10, "", 1, 0);
  x.Lasten.AddTrapezLast(1, 4, 0, 5, 10, 10, "", 1, 0);
  x.Lasten.AddEinzelLast(2, 3, 1.0, 30, "", 1, 0);
  x.Calc();
  for (int lf = 1; lf <= 2; ++lf)
    for (int k = 1; k <= 3; ++k)
      for (int end = 1; end <= 2; ++end)
        EXPECT_NEAR(t.Felder[k].GetMB(lf, end), x.Felder[k + 1].GetMB(lf, end), 1e-7)
            << lf << " " << k << " " << end;
  EXPECT_NE(t.Felder[1].GetMB(1, 1), 0.0);
}

// Fixed-fixed span, one end settling by D: M = 6 E I D / l^2 at both ends,
// of opposite signs.  E = 21000 kN/cm^2, I = 10000 cm^4, D = 1 cm, l = 5 m.
TEST(C1TraegerCalc, SettlementOfAFixedEnd) {
  C1Traeger t = Beam({5});
  t.SetAufl_1Eingespannt();
  t.SetAufl_nEingespannt();
  t.AddLast(5, 1, 2, 0, 0, 1.0, 0);
  t.Calc();
  EXPECT_NEAR(t.Felder[1].GetMB(1, 1), -50.4, kTol);
  EXPECT_NEAR(t.Felder[1].GetMB(1, 2), 50.4, kTol);
  EXPECT_NEAR(t.AuflagerKraft(1, 1), 2 * 50.4 / 5, kTol);  // (MB - MA) / l
  // A settlement at a support the beam lacks changes nothing.
  C1Traeger ohne = Beam({5});
  ohne.SetAufl_1Eingespannt();
  ohne.AddLast(5, 1, 3, 0, 0, 1.0, 0);
  EXPECT_EQ(ohne.Calc(), 1);
  EXPECT_EQ(ohne.Felder[1].GetMB(1, 1), 0.0);
}

// Simple span under a load rising from 0 to q: maximum q l^2 / (9 sqrt 3)
// at l / sqrt 3 (the load terms use 0.3333 and 0.6666 for thirds).
TEST(C1TraegerCalc, TriangularLoadOnASimpleSpan) {
  const double q = 12, l = 6;
  C1Traeger t = Beam({l});
  t.AddLast(1, 1, 0, 0, l, 0, q);
  t.Calc();
  C1Feld& f = t.Felder[1];
  EXPECT_NEAR(f.GetQ0(1, 1), q * l / 6, 0.005);
  EXPECT_NEAR(f.GetQ0(1, 2), -q * l / 3, 0.005);
  double Mmax = 0, xMax = 0;
  EXPECT_EQ(f.MaxFeldMoment(1, 0, 0, f.GetQ0(1, 1), f.GetQ0(1, 2), Mmax, xMax), 1);
  EXPECT_NEAR(Mmax, q * l * l / (9 * std::sqrt(3.0)), 2e-3);
  EXPECT_NEAR(xMax, l / std::sqrt(3.0), 2e-3);
}

TEST(C1TraegerCalc, PinnedSpanAndEmptyLoadCases) {
  C1Traeger t = Beam({4});
  EXPECT_EQ(C1Traeger().Calc(), 0);
  t.AddLast(1, 1, 0, 0, 0, 5, 5);
  t.AddLast(2, 3, 0, 1.0, 0, 7, 0);
  EXPECT_EQ(t.Calc(), 1);
  EXPECT_EQ(t.GetMaxAnzLf(), 3);
  EXPECT_EQ(t.Felder[1].GetMB(1, 1), 0.0);
  EXPECT_DOUBLE_EQ(t.Felder[1].GetQ0(1, 1), 10.0);
  EXPECT_DOUBLE_EQ(t.Felder[1].GetQ0(1, 2), -10.0);
  for (double x : {0.0, 2.0, 4.0}) EXPECT_EQ(t.Mx(2, x), 0.0);
  EXPECT_EQ(t.AuflagerKraft(2, 1), 0.0);
  EXPECT_NEAR(t.AuflagerKraft(3, 1), 7.0 * 3 / 4, kTol);
  EXPECT_NEAR(t.AuflagerKraft(3, 2), 7.0 / 4, kTol);
}

// A point load at an inner support acts once: the reactions add up to it.
TEST(C1TraegerCalc, PointLoadNextToAnInnerSupportActsOnce) {
  for (double x : {3.9995, 4.0, 4.0005}) {
    C1Traeger t = Beam({4, 6});
    t.AddLast(2, 1, 0, x, 0, 10.0, 0);
    t.Calc();
    double sum = 0;
    for (int i = 1; i <= 3; ++i) sum += t.AuflagerKraft(1, i);
    EXPECT_NEAR(sum, 10.0, kTol) << x;
  }
}

// A first span whose start is free is a cantilever: support 2 takes its
// moment -q c^2 / 2, the rest is solved with it.
TEST(C1TraegerCalc, CantileverAtTheStartAndItsRestoredKind) {
  C1Traeger t = Beam({2, 5}, 10);
  t.Felder[1].SetAnfang(0, 0.0);
  t.Calc();
  EXPECT_NEAR(t.Felder[1].GetMB(1, 1), 0.0, kTol);
  EXPECT_NEAR(t.Felder[1].GetMB(1, 2), -20.0, kTol);
  EXPECT_NEAR(t.Felder[2].GetMB(1, 1), -20.0, kTol);
  EXPECT_NEAR(t.Mx(1, 4.5), 10 * 25 / 8.0 - 10.0, kTol);
  EXPECT_NEAR(t.AuflagerKraft(1, 1), 0.0, kTol);
  EXPECT_NEAR(t.AuflagerKraft(1, 2), 20 + 25 + 4, kTol);

  // Given its support back, the start is pinned again: two spans 2 and 5,
  // three-moment equation 2 M (2 + 5) = -q (2^3 + 5^3) / 4.
  t.Felder[1].SetAnfang(1, 0.0);
  t.Calc();
  EXPECT_NEAR(t.Felder[1].GetMB(1, 2), -10.0 * (8 + 125) / (4 * 2 * 7), kTol);

  // Cantilever at the end of a beam fixed at its start.
  C1Traeger k = Beam({3}, 4);
  k.SetAufl_1Eingespannt();
  k.Felder[1].SetEnde(0, 0.0);
  k.Calc();
  EXPECT_NEAR(k.Felder[1].GetMB(1, 1), -18.0, kTol);
  EXPECT_NEAR(k.AuflagerKraft(1, 1), 12.0, kTol);
}

// Mechanisms: the start row is applied first, then the end row; nothing is
// solved and nothing divides.
TEST(C1TraegerCalc, MechanismsApplyTheEndRowLast) {
  C1Traeger frei = Beam({3}, 4);
  frei.Felder[1].SetAnfang(0, 0.0);  // free start, pinned end
  EXPECT_EQ(frei.Calc(), 1);
  EXPECT_EQ(frei.Felder[1].GetMB(1, 1), 0.0);
  EXPECT_EQ(frei.Felder[1].GetMB(1, 2), 0.0);

  C1Traeger beide = Beam({3}, 4);
  beide.Felder[1].SetAnfang(0, 0.0);
  beide.Felder[1].SetEnde(0, 0.0);
  EXPECT_EQ(beide.Calc(), 1);
  EXPECT_NEAR(beide.Felder[1].GetMB(1, 1), -18.0, kTol);
  EXPECT_EQ(beide.Felder[1].GetMB(1, 2), 0.0);

  C1Traeger zwei = Beam({3, 2}, 4);
  zwei.Felder[1].SetAnfang(0, 0.0);
  zwei.Felder[2].SetEnde(0, 0.0);
  EXPECT_EQ(zwei.Calc(), 1);
  EXPECT_NEAR(zwei.Felder[1].GetMB(1, 2), -8.0, kTol);  // the end's cantilever
}

TEST(C1TraegerCalc, AllSpansFixed) {
  C1Traeger t = Beam({6, 2}, 10);
  t.bAlleEingespannt = true;
  t.Felder[2].SetEnde(0, 0.0);
  t.Calc();
  EXPECT_NEAR(t.Felder[1].GetMB(1, 1), -0.25 * 0.3333333 * 360, kTol);
  EXPECT_NEAR(t.Felder[1].GetMB(1, 2), -0.25 * 0.3333333 * 360, kTol);
  EXPECT_NEAR(t.Felder[2].GetMB(1, 1), -20.0, kTol);
  EXPECT_EQ(t.Felder[2].GetMB(1, 2), 0.0);
}

// A load case that does not converge must not keep stale moments while the
// calculation reports success.
TEST(C1TraegerCalc, NoConvergenceThrows) {
  C1Traeger t = Beam({5});
  t.SetAufl_1Eingespannt();
  t.SetAufl_nEingespannt();
  t.AddLast(4, 1, 0, 0, 0, 1e300, 0);
  EXPECT_EQ(Message(t), "C1Traeger::Calc, keine Konvergenz");
  EXPECT_EQ(t.SolveLf(1), -1);
  EXPECT_EQ(t.Felder[1].GetAnzLf(), 0);
}

// An exception while the substitute spans take part leaves the beam as it
// was; a later calculation gives the plain result.
TEST(C1TraegerCalc, FailedCalculationWithSubstituteSpansLeavesTheBeam) {
  C1Traeger t = Beam({5, 5}, 10);
  t.SetAufl1_Einspanngrad(100);  // substitute span of length 0
  t.Aufln_cM = 1e3;
  EXPECT_EQ(Message(t), "C1Feld::Lastglieder,  Feldl\xE4nge <= 0");
  EXPECT_EQ(t.GetNFeld(), 2);
  EXPECT_EQ(t.Felder.size(), 3u);
  EXPECT_EQ(t.GetXE(2), 10.0);
  int art = 0;
  double wert = 0;
  t.Felder[1].GetAnfang(art, wert);
  EXPECT_EQ(art, 1);
  EXPECT_EQ(wert, 24.0);

  t.SetAufl1_Einspanngrad(0);
  t.Aufln_cM = 0;
  EXPECT_EQ(t.Calc(), 1);
  EXPECT_NEAR(t.Felder[1].GetMB(1, 2), -31.25, kTol);

  C1Traeger ohneE = Beam({5}, 10);
  ohneE.SetE(0);
  ohneE.SetAufln_Einspanngrad(30);
  EXPECT_EQ(Message(ohneE), "C1Traeger::CalcEinspanngradFromCM: E=0");
}

TEST(C1TraegerCalc, ShortSpansAndMissingStiffness) {
  C1Traeger kurz = Beam({5, 0.00005}, 10);
  EXPECT_EQ(Message(kurz), "C1Feld::Lastglieder,  Feldl\xE4nge <= 0");
  C1Traeger temp = Beam({5});
  temp.SetE(0);
  temp.AddLast(4, 1, 0, 0, 0, 0.001, 0);
  EXPECT_EQ(Message(temp), "C1Feld::Lastglieder; E  = 0");
}

// Several load cases on many spans: every case is solved on its own loads.
TEST(C1TraegerCalc, LoadCasesAreIndependent) {
  C1Traeger t = Beam({5, 5, 5, 5});
  t.AddLast(1, 2, 0, 0, 0, 10, 10);  // case 2 first: load cases out of order
  t.AddLast(1, 1, 0, 0, 10, 10, 10);
  t.AddLast(1, 1, 3, 0, 10, 10, 10);
  t.Calc();
  C1Traeger zwei = Beam({5, 5, 5, 5}, 10);
  zwei.Calc();
  for (int k = 1; k <= 4; ++k)
    EXPECT_NEAR(t.Felder[k].GetMB(2, 1), zwei.Felder[k].GetMB(1, 1), 1e-9) << k;
  // Load case 1 is symmetric: loads on spans 1, 2 and 3, 4.
  EXPECT_NEAR(t.Felder[1].GetMB(1, 2), t.Felder[4].GetMB(1, 1), 1e-8);
}

// A couple at a span's end, by statics.  Cantilever of 3 m fixed at its
// start with a couple of 20 kNm at its free tip: the moment is -20 kNm over
// the whole length.  Simple span of 4 m with a couple of 10 kNm at its end:
// reactions -+M/l, M(x) = -M x / l, so -M/2 at mid-span; the support
// reactions give the same line.
TEST(C1TraegerCalc, CoupleAtTheEndOfASpanFollowsStatics) {
  C1Traeger krag = Beam({3});
  krag.SetAufl_1Eingespannt();
  krag.Felder[1].SetEnde(0, 0.0);
  krag.AddLast(3, 1, 0, 3.0, 0, 20.0, 0);
  krag.Calc();
  for (double x : {0.0, 1.0, 2.0, 2.999, 3.0}) EXPECT_NEAR(krag.Mx(1, x), -20.0, kTol) << x;
  EXPECT_NEAR(krag.AuflagerMoment(1, 1), 20.0, kTol);
  EXPECT_NEAR(krag.AuflagerKraft(1, 1), 0.0, kTol);

  C1Traeger einfeld = Beam({4});
  einfeld.AddLast(3, 1, 0, 4.0, 0, 10.0, 0);
  einfeld.Calc();
  const double A = einfeld.AuflagerKraft(1, 1);
  EXPECT_NEAR(A, -2.5, kTol);
  EXPECT_NEAR(einfeld.AuflagerKraft(1, 2), 2.5, kTol);
  for (double x : {1.0, 2.0, 3.0, 3.9995}) EXPECT_NEAR(einfeld.Mx(1, x), A * x, kTol) << x;
  EXPECT_NEAR(einfeld.Mx(1, 2.0), -5.0, kTol);
}

// Two spans of their own stiffness under q: the three-moment equation with
// reduced lengths gives M_B = -q (L1^3/I1 + L2^3/I2) / (8 (L1/I1 + L2/I2)).
// L1 = 4 m, I1 = 10000 cm^4, L2 = 6 m, I2 = 30000 cm^4, q = 10 kN/m:
// M_B = -10 (0.0064 + 0.0072) / (8 * 0.0006) = -28.333 kNm (equal Iy would
// give -10 (64 + 216) / (8 * 10) = -35.0).
TEST(C1TraegerCalc, TwoSpansOfDifferentStiffness) {
  C1Traeger t = Beam({4, 6}, 10);
  t.Felder[2].SetIy(30000);
  t.Calc();
  EXPECT_NEAR(t.Felder[1].GetMB(1, 2), -28.3333333, 1e-6);
  EXPECT_NEAR(t.Felder[2].GetMB(1, 1), -28.3333333, 1e-6);
  EXPECT_NEAR(t.Mx(1, 4.0), -28.3333333, 1e-6);
  // Reaction at the inner support: q L1/2 + q L2/2 + |M_B|/L1 + |M_B|/L2.
  EXPECT_NEAR(t.AuflagerKraft(1, 2), 20 + 30 + 28.3333333 / 4 + 28.3333333 / 6, 1e-6);
}

// The queries answer for every load case the beam has calculated and 0.0
// above it, also after a span is removed and for end values a caller wrote
// into a span itself.
TEST(C1TraegerCalc, QueriesKnowTheCalculatedLoadCases) {
  C1Traeger t = Beam({4, 4, 4});
  t.AddLast(1, 4, 0, 0, 0, 10, 10);
  t.Calc();
  EXPECT_EQ(t.GetMaxAnzLf(), 4);
  EXPECT_NEAR(t.Mx(4, 4.0), -16.0, kTol);  // -q l^2 / 10, three equal spans
  EXPECT_EQ(t.Mx(5, 4.0), 0.0);
  C1Traeger kopie = t;
  EXPECT_NEAR(kopie.Mx(4, 4.0), -16.0, kTol);
  t.DeleteFeld(3);
  EXPECT_NEAR(t.Mx(4, 4.0), -16.0, kTol);  // stored values of the remaining spans

  C1Traeger direkt = Beam({4});
  direkt.Felder[1].SetMB(7, 1, -12.0);
  EXPECT_EQ(direkt.GetMaxAnzLf(), 7);
  EXPECT_NEAR(direkt.Mx(7, 0.0), -12.0, kTol);
  EXPECT_EQ(direkt.Mx(8, 0.0), 0.0);
}

}  // namespace
