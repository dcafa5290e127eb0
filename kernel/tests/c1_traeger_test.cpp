/*
 * Checks the beam class C1Traeger: the positions of spans and supports, the spreading of loads
 * over spans, support stiffness, removal of spans, answers to bad indices and the text dump. The
 * load tests build a beam from span lengths with Beam, add loads to the beam's own Lasten, call
 * VerteileLasten, and then read what arrived in each span's Lasten under Felder. Spans count from
 * 1, so Felder[0] stands for no span. Calls expected to throw run through Message, which turns the
 * exception into text to compare.
 */
#include "c1_traeger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "beam_fixture.h"
#include "c1_exception.h"
#include "dump_capture.h"

namespace {

// The module follows " | " only when it is not empty, so one comparison covers both parts. Only
// C1Exception is caught; another type leaves this function and fails the test.
std::string Message(const std::function<void()>& f) {
  try {
    f();
  } catch (const C1Exception& e) {
    return e.Text() + (e.Module().empty() ? "" : " | " + e.Module());
  }
  return "no exception";
}

// A line load as one span holds it: a is the start measured from the span's own left end, b the
// length, q1 and q2 the values at the two ends of the piece.
struct Piece {
  double a, b, q1, q2;
};

std::vector<Piece> Trapezoids(const C1Feld& f) {
  std::vector<Piece> p;
  for (const auto& t : f.Lasten.TrapezLasten().Elemente()) p.push_back({t.a, t.b, t.q1, t.q2});
  return p;
}

std::vector<double> PointPositions(const C1Feld& f) {
  std::vector<double> c;
  for (const auto& e : f.Lasten.EinzelLasten().Elemente()) c.push_back(e.c);
  return c;
}

TEST(C1Traeger, PositionsOfTwoSpans) {
  C1Traeger t = Beam({4, 6});
  EXPECT_EQ(t.CalcLaengen(), 10.0);
  EXPECT_EQ(t.GetXA(1), 0.0);
  EXPECT_EQ(t.GetXA(2), 4.0);
  EXPECT_EQ(t.GetXE(1), 4.0);
  EXPECT_EQ(t.GetXE(2), 10.0);
  // Indices past the end answer 0.0. Two spans have three supports, so GetXE runs out at 3 but
  // GetXAufl only at 4.
  EXPECT_EQ(t.GetXE(3), 0.0);
  EXPECT_EQ(t.GetXAufl(1), 0.0);
  EXPECT_EQ(t.GetXAufl(2), 4.0);
  EXPECT_EQ(t.GetXAufl(3), 10.0);
  EXPECT_EQ(t.GetXAufl(4), 0.0);
  EXPECT_EQ(t.GetLaenge(2), 6.0);
  EXPECT_EQ(t.GetLaenge(3), 0.0);
  struct Case {
    double x;
    int feld;
  };
  // An inner support belongs to the span on its right, so 4.0 names span 2. Beyond the ends
  // GetFeldNr allows a small tolerance: 10.00009 is still span 2, 10.00011 is none.
  for (const Case c : {Case{3.5, 1}, Case{4.0, 2}, Case{10.00009, 2}, Case{10.00011, 0},
                       Case{-0.00011, 0}, Case{0.00005, 1}, Case{NAN, 0}})
    EXPECT_EQ(t.GetFeldNr(c.x), c.feld) << c.x;
  EXPECT_EQ(C1Traeger().GetFeldNr(0.0), 0);  // no span to name
  // Start values that no right answer has, so an output left unwritten shows up.
  int k = -1;
  double xloc = -1;
  EXPECT_EQ(t.GetFeldUndX(4.0, k, xloc), 1);
  EXPECT_EQ(k, 2);
  EXPECT_EQ(xloc, 0.0);
  // No span follows the last support, so it belongs to the last span, at its full length of 6.
  EXPECT_EQ(t.GetFeldUndX(10.0, k, xloc), 1);
  EXPECT_EQ(k, 2);
  EXPECT_EQ(xloc, 6.0);
  EXPECT_EQ(t.GetFeldUndX(10.01, k, xloc), 0);
  EXPECT_EQ(t.GetFeldUndX(NAN, k, xloc), 0);
}

TEST(C1Traeger, TrapezoidFromAPositionToTheEndOfTheBeam) {
  C1Traeger t = Beam({4, 6});
  // A length of 0 or less runs to the end of the beam. From 3 on a beam of 10 that is 7 long: 1 in
  // span 1 and 6 in span 2.
  t.Lasten.AddTrapezLast(1, 0, 3, 0, 1, 1, "", 1, 0);
  // The ramp from 0 to 7 over a length of 7 rises by 1 per unit, so it is cut at the support with
  // the value 1.
  t.Lasten.AddTrapezLast(2, 0, 3, -1, 0, 7, "", 1, 0);
  int nLf = 0;
  EXPECT_EQ(t.VerteileLasten(nLf), 1);
  EXPECT_EQ(nLf, 2);
  auto s1 = Trapezoids(t.Felder[1]);
  auto s2 = Trapezoids(t.Felder[2]);
  ASSERT_EQ(s1.size(), 2u);
  ASSERT_EQ(s2.size(), 2u);
  EXPECT_DOUBLE_EQ(s1[0].a, 3);
  EXPECT_DOUBLE_EQ(s1[0].b, 1);
  EXPECT_DOUBLE_EQ(s2[0].a, 0);
  EXPECT_DOUBLE_EQ(s2[0].b, 6);
  EXPECT_DOUBLE_EQ(s1[1].q1, 0);
  EXPECT_DOUBLE_EQ(s1[1].q2, 1);
  EXPECT_DOUBLE_EQ(s2[1].q1, 1);
  EXPECT_DOUBLE_EQ(s2[1].q2, 7);
}

// A point at an inner support goes to one span only; given to both it would
// act twice.
TEST(C1Traeger, PointLoadsGoToExactlyOneSpan) {
  struct Case {
    double x;
    int feld;
    double local;
  };
  for (const Case c : {Case{4.0, 2, 0.0}, Case{10.0, 2, 6.0}, Case{0.0, 1, 0.0},
                       Case{4.0005, 2, 0.0005}, Case{3.9995, 1, 3.9995}, Case{7.0, 2, 3.0}}) {
    // A new beam for each case, since loads left from the case before would spoil the counts.
    C1Traeger t = Beam({4, 6});
    t.Lasten.AddEinzelLast(1, 0, c.x, 5, "", 1, 0);
    t.Lasten.AddMomentLast(1, 0, c.x, 2, "", 0);
    int nLf = 0;
    t.VerteileLasten(nLf);
    const auto& feld = t.Felder[c.feld];
    // 3 - feld swaps spans 1 and 2.
    const auto& other = t.Felder[3 - c.feld];
    ASSERT_EQ(PointPositions(feld).size(), 1u) << c.x;
    EXPECT_NEAR(PointPositions(feld)[0], c.local, 1e-12) << c.x;
    EXPECT_TRUE(PointPositions(other).empty()) << c.x;
    EXPECT_EQ(feld.Lasten.MomentLasten().Anzahl(), 1) << c.x;
    EXPECT_EQ(other.Lasten.MomentLasten().Anzahl(), 0) << c.x;
  }
  // A span number makes the position relative to that span.
  C1Traeger t = Beam({4, 6});
  t.Lasten.AddEinzelLast(1, 2, 1.5, 5, "", 1, 0);
  int nLf = 0;
  t.VerteileLasten(nLf);
  EXPECT_EQ(PointPositions(t.Felder[2]), std::vector<double>{1.5});
}

TEST(C1Traeger, SettlementsOfSupportsTheBeamHas) {
  C1Traeger t = Beam({4, 6});
  t.Lasten.AddStsLast(1, 2, 1.0, "s2", 0);
  t.Lasten.AddStsLast(2, 3, 1.0, "s3", 0);
  // Beyond the last support, and before the first: skipped, not indexed.
  t.Lasten.AddStsLast(3, 4, 1.0, "", 0);
  t.Lasten.AddStsLast(3, 0, 1.0, "", 0);
  t.Lasten.AddStsLast(3, -2, 1.0, "", 0);
  int nLf = 0;
  t.VerteileLasten(nLf);
  // Load case 3 holds nothing but skipped settlements and still counts.
  EXPECT_EQ(nLf, 3);
  const auto& s1 = t.Felder[1].Lasten.StsLasten().Elemente();
  const auto& s2 = t.Felder[2].Lasten.StsLasten().Elemente();
  ASSERT_EQ(s1.size(), 1u);
  ASSERT_EQ(s2.size(), 2u);
  // In a span's copy, Feld names the end of the span: 1 the left, 2 the right. Support 2 is
  // therefore the right end of span 1 and the left end of span 2, and both spans receive its
  // settlement.
  EXPECT_EQ(s1[0].Feld, 2);
  EXPECT_EQ(s1[0].Text, "s2");
  EXPECT_EQ(s2[0].Feld, 1);
  EXPECT_EQ(s2[1].Feld, 2);
  EXPECT_EQ(s2[1].Lf, 2);
  EXPECT_EQ(t.Felder[0].Lasten.GetMaxAnz(), 0);
}

TEST(C1Traeger, LoadsThatAreNotNumbersCannotBeSpread) {
  for (int typ = 0; typ <= 5; ++typ) {
    C1Traeger t = Beam({4, 6});
    // Type 5 gets its NaN as the load value, the other types in the fourth argument. AddLast
    // stands outside Message, so it has to accept the NaN; the refusal comes only from
    // VerteileLasten.
    t.AddLast(typ, 1, 2, typ == 5 ? 0.0 : NAN, 1, typ == 5 ? NAN : 2, 2);
    int nLf = 0;
    EXPECT_EQ(Message([&] { t.VerteileLasten(nLf); }),
              "C1Traeger::VerteileLasten, ung\xFCltiger Lastwert")
        << typ;
  }
}

// The span search by bisection must agree with asking every span.
TEST(C1Traeger, SpanSearchAgreesWithAFullScan) {
  // The fixed seed keeps a failure repeatable.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> len(0.5, 3.0);
  std::vector<double> spans;
  // Span 18 has no length, so two supports share one position and the search meets equal bounds.
  for (int i = 0; i < 40; ++i) spans.push_back(i == 17 ? 0.0 : len(rng));
  C1Traeger t = Beam(spans);
  const double TL = t.CalcLaengen();
  std::vector<double> xs = {0.0, TL, -0.0005, TL + 0.0005};
  for (int k = 1; k <= 40; ++k)
    for (double d : {-0.0011, -0.0009, -0.0001, 0.0, 0.0001, 0.0009, 0.0011})
      xs.push_back(t.GetXA(k) + d);
  std::uniform_real_distribution<double> anywhere(-0.01, TL + 0.01);
  for (int i = 0; i < 200; ++i) xs.push_back(anywhere(rng));
  for (double x : xs) {
    int expectedK = 0;
    double expectedX = 0, la = 0, lb = 0;
    // GetFeldUndX has no tolerance at the ends, unlike GetFeldNr: anything below 0 or above TL
    // must give span 0.
    if (x >= 0 && x <= TL) {
      // The interval from x to x asks a span whether it takes that single point. The first span to
      // do so wins, and la is then the position within it.
      for (int k = 1; k <= 40 && !expectedK; ++k)
        if (t.GetFeldIntervall(k, x, x, la, lb) >= 1) expectedK = k, expectedX = la;
    }
    int k = 0;
    double xloc = 0;
    t.GetFeldUndX(x, k, xloc);
    EXPECT_EQ(k, expectedK) << x;
    EXPECT_EQ(xloc, expectedX) << x;
  }
  // Line loads reach exactly the spans that take a piece of them.
  for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
    const double x1 = std::min(xs[i], xs[i + 1]), x2 = std::max(xs[i], xs[i + 1]);
    // Loading a copy keeps t free of loads, so each pair of positions starts from an empty beam.
    C1Traeger l = t;
    l.Lasten.AddTrapezLast(1, 0, x1, x2 - x1, 1, 2, "", 1, 0);
    int nLf = 0;
    l.VerteileLasten(nLf);
    for (int k = 1; k <= 40; ++k) {
      double pa = 0, pb = 0;
      const bool takes = x2 - x1 > 0 && t.GetTrapezWerte(k, x1, x2, 1, 2, pa, pb) == 1;
      EXPECT_EQ(l.Felder[k].Lasten.TrapezLasten().Anzahl(), takes ? 1 : 0) << x1 << " " << x2;
    }
  }
}

TEST(C1Traeger, FixityAndSpringConversions) {
  C1Traeger t = Beam({5});
  const double cm40 = t.CalcCMFromEinspanngrad(true, 40);
  EXPECT_NEAR(t.CalcEinspanngradFromCM(true, cm40), 40, 1e-9);
  // 3 E I / l gives 50 %.
  const double EI = 21000e4 * 10000e-8;
  EXPECT_NEAR(t.CalcEinspanngradFromCM(false, 3 * EI / 5), 50, 1e-9);
  EXPECT_EQ(t.CalcEinspanngradFromCM(true, 0.0), 0.0);
  // A spring at or below zero restrains nothing, however negative.
  for (double cm : {-1e-3, -10.0, -3 * EI / 5, -1e9, static_cast<double>(NAN)})
    EXPECT_EQ(t.CalcEinspanngradFromCM(true, cm), 0.0) << cm;
  EXPECT_EQ(t.CalcEinspanngradFromCM(true, 1e30), 100.0);
  // An infinite spring has to reach full fixity too, where a plain quotient of infinities would
  // give NaN.
  EXPECT_EQ(t.CalcEinspanngradFromCM(true, HUGE_VAL), 100.0);

  EXPECT_EQ(t.GetCM(1), 0.0);
  t.SetAufl1_Einspanngrad(40);
  EXPECT_NEAR(t.GetCM(1), cm40, 1e-6);
  // A spring written to the field is returned as it stands, even if negative and although a fixity
  // of 40 was set before.
  t.Aufl1_cM = -7;
  EXPECT_EQ(t.GetCM(1), -7);
  t.Aufln_cM = 123;
  EXPECT_EQ(t.GetCM(2), 123);
  EXPECT_EQ(t.GetCM(3), 0.0);

  C1Traeger leer;
  EXPECT_EQ(Message([&] { leer.CalcCMFromEinspanngrad(true, 10); }),
            "C1Traeger::CalcCMFromEinspanngrad: nFeld=0");
  EXPECT_EQ(Message([&] { leer.CalcEinspanngradFromCM(true, 10); }),
            "C1Traeger::CalcEinspanngradFromCM: nFeld=0");
  C1Traeger ohneE = Beam({5});
  // A modulus of 0.5 is already reported as E=0, so the check is not for exact zero.
  ohneE.SetE(0.5);
  EXPECT_EQ(Message([&] { ohneE.CalcCMFromEinspanngrad(false, 10); }),
            "C1Traeger::CalcCMFromEinspanngrad: E=0");
  EXPECT_EQ(Message([&] { ohneE.CalcEinspanngradFromCM(false, 10, 0); }),
            "C1Traeger::CalcEinspanngradFromCM: E=0");
}

TEST(C1Traeger, DeleteFeldOnlyAtTheEndsOfABeamWithSpans) {
  C1Traeger t = Beam({3, 4, 5});
  EXPECT_EQ(Message([&] { t.DeleteFeld(2); }), "illegal field | C1Traeger::DeleteFeld");
  t.Lasten.AddEinzelLast(1, 2, 1.0, 1, "", 1, 0);
  t.DeleteFeld(1);
  EXPECT_EQ(t.GetNFeld(), 2);
  EXPECT_EQ(t.GetXA(1), 0.0);
  EXPECT_EQ(t.GetXE(1), 4.0);
  EXPECT_EQ(t.GetXE(2), 9.0);
  EXPECT_EQ(t.Felder[1].GetLaenge(), 4.0);
  // The load was given for span 2 and must follow its span, which is number 1 once the first is
  // gone.
  EXPECT_EQ(t.Lasten.EinzelLasten().Elemente()[0].Feld, 1);
  t.DeleteFeld(2);
  t.DeleteFeld(1);
  EXPECT_EQ(t.GetNFeld(), 0);
  // Nothing left to remove: refused, not taken from tables that are too short.
  EXPECT_EQ(Message([&] { t.DeleteFeld(0); }), "illegal field | C1Traeger::DeleteFeld");
  EXPECT_EQ(Message([&] { t.DeleteFeld(1); }), "illegal field | C1Traeger::DeleteFeld");
  EXPECT_EQ(Message([&] { C1Traeger().DeleteFeld(0); }), "illegal field | C1Traeger::DeleteFeld");
}

TEST(C1Traeger, SetUpAndNeutralAnswersToBadIndices) {
  C1Traeger t(3);
  EXPECT_EQ(t.GetNFeld(), 3);
  // Three spans need four entries, because index 0 is not a span.
  EXPECT_EQ(t.Felder.size(), 4u);
  EXPECT_EQ(t.SetNFeld(0), 0);
  EXPECT_EQ(t.GetNFeld(), 3);
  EXPECT_EQ(C1Traeger(-4).GetNFeld(), 0);
  t.Felder[2].SetAnfang(0, 1.5);
  t.Felder[3].SetEnde(1, 2.5);
  EXPECT_EQ(t.GetAuflArt(2, 1), 0);
  EXPECT_EQ(t.GetAuflWert(2, 1), 1.5);
  EXPECT_EQ(t.GetAuflArt(2, 3), -1);
  EXPECT_EQ(t.GetAuflArt(4, 1), -1);
  EXPECT_EQ(t.GetAuflWert(0, 1), -9999.9);
  EXPECT_EQ(t.GetAuflagerArt(2), 0);
  // Supports run to one more than the spans. Support 4 has no span starting at it, so its value
  // comes from the end of span 3.
  EXPECT_EQ(t.GetAuflagerWert(4), 2.5);
  EXPECT_EQ(t.GetAuflagerArt(5), -1);
  // The bad-index answers differ: -9999.9 from GetAuflWert, -1.0 from GetAuflagerWert.
  EXPECT_EQ(t.GetAuflagerWert(0), -1.0);
  EXPECT_EQ(C1Traeger().GetAuflagerArt(1), -1);
  EXPECT_EQ(t.Mx(1, 0.0), 0.0);  // no load case calculated
  EXPECT_EQ(t.AuflagerKraft(1, 9), 0.0);
  EXPECT_EQ(Message([&] { t.Verformungen(); }), "C1Traeger::Verformungen, noch nicht implementiert");

  EXPECT_EQ(t.AddLast(6, 1, 1, 1, 1, 1, 1), 0);
  EXPECT_EQ(t.Lasten.GetMaxAnz(), 0);
  for (int typ = 0; typ <= 5; ++typ) EXPECT_EQ(t.AddLast(typ, 1, 1, 0.5, 1, 2, 3), 1);
  EXPECT_EQ(t.Lasten.EinzelLasten().Elemente()[0].P, 2.0);
  EXPECT_EQ(t.Lasten.StsLasten().Elemente()[0].s, 2.0);
  EXPECT_EQ(t.Lasten.TrapezLasten().Elemente()[0].q2, 3.0);
}

TEST(C1Traeger, UnitLoadsWithinTheBeam) {
  C1Traeger t = Beam({4, 6});
  EXPECT_EQ(t.AddEinheitsLast(1, 3, 1.0), 0);
  // The position counts from the start of the beam even when a span is named: 3.0 lies in span 1,
  // so span 2 refuses it, while 5.0 is stored as 5 - 4 = 1. AddEinzelLast instead takes it
  // relative to the named span.
  EXPECT_EQ(t.AddEinheitsLast(1, 2, 3.0), 0);
  EXPECT_EQ(t.AddEinheitsLast(1, 0, 10.5), 0);
  EXPECT_EQ(t.AddEinheitsLast(1, 2, 5.0), 1);
  EXPECT_EQ(t.AddEinheitsLast(1, 0, 7.0), 1);
  const auto& e = t.Lasten.EinzelLasten().Elemente();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].Feld, 2);
  EXPECT_EQ(e[0].c, 1.0);
  EXPECT_EQ(e[1].Feld, 2);
  EXPECT_EQ(e[1].c, 3.0);
  EXPECT_EQ(e[1].P, 1.0);
}

TEST(C1Traeger, Dump) {
  C1Traeger t = Beam({2});
  t.SetAufl_1Eingespannt();
  t.Aufln_cM = 5;
  const std::string text = CaptureDump([&](platform::TraceSink* s) { t.Dump(s); });
  // rfind with start 0 can match only at the beginning, so this compares the head of the dump and
  // leaves the span details after it open. The umlaut is a single Latin-1 byte.
  EXPECT_EQ(text.rfind("\n\nC1Tr\xE4ger-Dump\nTL=   2.000,  nFeld=1,  m_E=  21000.00\n"
                       "Aufl_1=1,  Aufl_n=0,  Aufl1_Einspanngrad=      0.00,  Aufln_Einspanngrad="
                       "      0.00,  Aufl1_cM=      0.00,  Aufln_cM=      5.00\n\n\nC1Feld-Dump\n",
                       0),
            0u);
}

}  // namespace
