/*
 * Tests the load collections C1Last and C1LastTr: loads go in through the Add calls and come back
 * through one-based getters, per-type lists, visits by load case and a text dump. A getter's
 * result says whether a load counts, and its outputs are filled apart from that, so both are
 * checked. Every test builds its own collections, so the tests can run in any order.
 */
#include "c1_last.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "dump_capture.h"

namespace {

// The start values match no expected result, so an output the getter leaves untouched shows up as
// -7 or "old".
struct TrapezOut {
  int Lf = -7, Feld = -7, Flag = -7, Zusatz = -7;
  double a = -7, b = -7, q1 = -7, q2 = -7;
  std::string text = "old";
};

int GetTrapez(const C1LastTr& l, int i, TrapezOut& o) {
  return l.GetTrapezLast(i, o.Lf, o.Feld, o.a, o.b, o.q1, o.q2, o.text, o.Flag, o.Zusatz);
}

TEST(C1Last, LoadCountsFromOneMillionthOnButTemperatureAlways) {
  struct Case {
    double q1, q2;
    int expected;
  };
  // The limit applies to the magnitude and is itself still too small: 1e-6 and -1e-6 give 0, while
  // 1.1e-6 at either end is enough for 1.
  for (const Case c : {Case{0, 0, 0}, Case{1e-6, -1e-6, 0}, Case{1.1e-6, 0, 1}, Case{0, -1.1e-6, 1}}) {
    C1Last l;
    l.AddTrapezLast(1, 0, 1, c.q1, c.q2, "t", 1);
    int Lf, Flag;
    double a, b, q1, q2;
    std::string text;
    EXPECT_EQ(l.GetTrapezLast(1, Lf, a, b, q1, q2, text, Flag), c.expected) << c.q1 << " " << c.q2;
    EXPECT_EQ(q1, c.q1);  // the values are written either way
    EXPECT_EQ(text, "t");
  }
  C1Last l;
  l.AddTempLast(2, 0, 1, 0.0, "");
  l.AddStsLast(2, 2, 1e-6, "");
  l.AddEinzelLast(2, 1, 1.1e-6, "", 0);
  l.AddMomentLast(2, 1, -1e-6, "");
  l.AddNormalKraft(2, 0, 1, 0, 2e-6, "");
  int Lf, Feld, Flag;
  double a, b, v1, v2;
  std::string text;
  EXPECT_EQ(l.GetTempLast(1, Lf, a, b, v1, text), 1);
  EXPECT_EQ(l.GetStsLast(1, Lf, Feld, v1, text), 0);
  // The settlement of 1e-6 gave 0 just above, yet its Feld is still written.
  EXPECT_EQ(Feld, 2);
  EXPECT_EQ(l.GetEinzelLast(1, Lf, a, v1, text, Flag), 1);
  EXPECT_EQ(Flag, 0);
  EXPECT_EQ(l.GetMomentLast(1, Lf, a, v1, text), 0);
  EXPECT_EQ(l.GetNormalKraft(1, Lf, a, b, v1, v2, text), 1);
}

TEST(C1Last, IndexOutOfRangeGivesZeroAndResetsTheOutputs) {
  C1LastTr l;
  TrapezOut o;
  EXPECT_EQ(l.GetMaxAnz(), 0);
  for (int i : {0, 1, 2}) {
    // Fresh start values for each index; otherwise zeros left by the pass before would hide an
    // output that is no longer reset.
    o = TrapezOut{};
    EXPECT_EQ(GetTrapez(l, i, o), 0);
    EXPECT_EQ(o.Lf, 0);
    EXPECT_EQ(o.Feld, 0);
    EXPECT_EQ(o.a, 0);
    EXPECT_EQ(o.q2, 0);
    EXPECT_EQ(o.text, "");
    EXPECT_EQ(o.Flag, 1);
    EXPECT_EQ(o.Zusatz, 0);
  }
  // Three point loads and one trapezoid: the walk runs to 3 and the
  // trapezoid getter answers 0 past its own count.
  for (int i = 0; i < 3; ++i) l.AddEinzelLast(1, 1, i, 5, "", 1, 0);
  l.AddTrapezLast(4, 2, 0.5, 1.5, 3, 4, "tx", 0, 77);
  // The largest count of a single type, not the sum: 3 point loads and 1 trapezoid give 3, not 4.
  EXPECT_EQ(l.GetMaxAnz(), 3);
  EXPECT_EQ(GetTrapez(l, 1, o), 1);
  EXPECT_EQ(o.Lf, 4);
  EXPECT_EQ(o.Feld, 2);
  EXPECT_EQ(o.b, 1.5);
  EXPECT_EQ(o.text, "tx");
  EXPECT_EQ(o.Flag, 0);
  EXPECT_EQ(o.Zusatz, 77);
  EXPECT_EQ(GetTrapez(l, 2, o), 0);
  EXPECT_EQ(GetTrapez(l, 3, o), 0);
  // o is carried over without fresh start values, so the 77 read at index 1 has to be cleared by
  // the later calls.
  EXPECT_EQ(o.Zusatz, 0);
}

TEST(C1LastTr, DeleteFeldDropsAndRenumbersSpansButKeepsSettlements) {
  C1LastTr l;
  for (int feld = 1; feld <= 3; ++feld) {
    // Zusatz holds the original span number, so a load can still be recognised after Feld is
    // renumbered.
    l.AddTrapezLast(1, feld, 0, 1, 1, 1, "", 1, feld);
    l.AddEinzelLast(1, feld, 0.5, 1, "", 1, feld);
    l.AddMomentLast(1, feld, 0.5, 1, "", feld);
    l.AddNormalKraft(1, feld, 0, 1, 1, 1, "", feld);
    l.AddTempLast(1, feld, 0, 1, 1, "", feld);
  }
  l.AddStsLast(1, 2, 1.0, "", 0);
  l.AddStsLast(1, 3, 1.0, "", 0);
  l.DeleteFeld(2);
  TrapezOut o;
  ASSERT_EQ(l.TrapezLasten().Anzahl(), 2);
  GetTrapez(l, 1, o);
  EXPECT_EQ(o.Feld, 1);
  GetTrapez(l, 2, o);
  EXPECT_EQ(o.Feld, 2);
  EXPECT_EQ(o.Zusatz, 3);  // the former span 3
  for (int n : {l.EinzelLasten().Anzahl(), l.MomentLasten().Anzahl(), l.NormalKraefte().Anzahl(),
                l.TempLasten().Anzahl()})
    EXPECT_EQ(n, 2);
  // The settlement at 2 stays and the one at 3 moves down to 2, so both end with the same Feld.
  ASSERT_EQ(l.StsLasten().Anzahl(), 2);
  EXPECT_EQ(l.StsLasten().Elemente()[0].Feld, 2);
  EXPECT_EQ(l.StsLasten().Elemente()[1].Feld, 2);
}

TEST(C1LastTr, RemoveLfAndGetLastenLf) {
  C1LastTr l;
  l.AddTrapezLast(1, 0, 0, 1, 1, 1, "a", 1, 0);
  l.AddTrapezLast(2, 0, 0, 1, 2, 2, "b", 1, 0);
  l.AddEinzelLast(2, 0, 1, 3, "c", 1, 0);
  l.AddEinzelLast(1, 0, 1, 4, "d", 1, 0);
  l.AddStsLast(2, 1, 1, "", 0);
  l.AddTempLast(2, 0, 0, 1, 1, "", 0);
  std::vector<C1TrapezLast> t;
  std::vector<C1EinzelLast> e;
  EXPECT_EQ(l.GetLastenLf(2, t, e), 2);  // point loads of the whole collection
  // The result 2 counts the point loads of both cases, while e receives the single one of case 2;
  // the matches are given by the size of e.
  ASSERT_EQ(t.size(), 1u);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(t[0].Text, "b");
  EXPECT_EQ(e[0].Text, "c");

  l.RemoveLf(9);
  EXPECT_EQ(l.GetMaxAnz(), 2);
  l.RemoveLf(2);
  EXPECT_EQ(l.TrapezLasten().Anzahl(), 1);
  EXPECT_EQ(l.EinzelLasten().Anzahl(), 1);
  EXPECT_EQ(l.StsLasten().Anzahl(), 0);
  EXPECT_EQ(l.TempLasten().Anzahl(), 0);
  l.RemoveAllEinzelLast();
  EXPECT_EQ(l.EinzelLasten().Anzahl(), 0);
  EXPECT_EQ(l.TrapezLasten().Anzahl(), 1);
  EXPECT_EQ(l.RemoveAll(), 0);
  EXPECT_EQ(l.GetMaxAnz(), 0);
}

// The calculations reach the loads of one load case through the load-case
// order; it must keep collection order within a case and follow changes.
TEST(C1LastListe, LoadCaseOrderFollowsChanges) {
  C1Last l;
  // The position encodes load case and insertion index, the count being read before the load is
  // added: 30, 11, 32, 23, 14.
  for (int lf : {3, 1, 3, 2, 1}) l.AddEinzelLast(lf, lf * 10 + l.EinzelLasten().Anzahl(), 1, "", 1);
  const auto positions = [&](int lf) {
    std::vector<double> c;
    l.EinzelLasten().FuerLf(lf, [&](const C1EinzelLast& e) { c.push_back(e.c); });
    return c;
  };
  EXPECT_EQ(positions(3), (std::vector<double>{30, 32}));
  EXPECT_EQ(positions(1), (std::vector<double>{11, 14}));
  EXPECT_TRUE(positions(4).empty());
  // Added after the order was already queried, so an order built earlier has to take in the new
  // load.
  l.AddEinzelLast(1, 15, 1, "", 1);
  EXPECT_EQ(positions(1), (std::vector<double>{11, 14, 15}));
  C1Last copy = l;
  l.RemoveAll();
  EXPECT_TRUE(positions(1).empty());
  // The empty collection was queried just before, so the assignment must not leave that empty
  // order in place.
  l = copy;
  EXPECT_EQ(positions(2), (std::vector<double>{23}));
}

// Load cases asked for in any order (again, next, backwards, missing) find
// exactly the elements of that case, in collection order, whether the
// elements were added in load-case order or not.
TEST(C1LastListe, LoadCasesInAnyOrderMatchAFullScan) {
  std::mt19937 rng(11);
  for (bool sortiert : {true, false}) {
    C1Last l;
    std::vector<int> lfs;
    for (int i = 0; i < 60; ++i) lfs.push_back(std::uniform_int_distribution<int>(-1, 12)(rng));
    if (sortiert) std::sort(lfs.begin(), lfs.end());
    for (int i = 0; i < 60; ++i) l.AddEinzelLast(lfs[i], i, 1, "", 1);
    std::vector<int> fragen = {1, 1, 2, 3, 5, 4, 4, -1, 12, 13, 0, 7, 6, 12, -3};
    // The range reaches one below and two above the cases drawn for the loads, so queries for
    // missing cases are mixed in.
    for (int i = 0; i < 200; ++i) fragen.push_back(std::uniform_int_distribution<int>(-2, 14)(rng));
    for (int lf : fragen) {
      std::vector<double> found, expected;
      l.EinzelLasten().FuerLf(lf, [&](const C1EinzelLast& e) { found.push_back(e.c); });
      for (int i = 0; i < 60; ++i)
        if (lfs[i] == lf) expected.push_back(i);
      ASSERT_EQ(found, expected) << sortiert << " " << lf;
    }
  }
}

TEST(C1Last, DumpListsEveryTypeButSettlements) {
  C1Last l;
  l.AddEinzelLast(1, 2.5, 10, "", 1);
  l.AddTrapezLast(2, 0, 3, 1, 2, "", 1);
  l.AddStsLast(1, 1, 5, "");
  // Compared byte for byte, trailing blanks included. Indices in the dump start at 0, unlike those
  // of the getters, and the settlement leaves no line.
  EXPECT_EQ(CaptureDump([&](platform::TraceSink* s) { l.Dump(s, "F1"); }),
            "\nC1Last-Dump F1\n"
            "P -Last: i= 0, Feld= 0, Lf= 1, c=    2.50, P=   10.00                       \n"
            "T -Last: i= 0, Feld= 0, Lf= 2, a=    0.00, b=    3.00, q1=    1.00,  q2=    2.00\n");
  l.Dump(nullptr, "nothing");

  C1LastTr tr;
  // Added first but printed last: the dump goes by type, not by order of insertion.
  tr.AddTempLast(1, 2, 0, 1, 0.00123, "", 0);
  tr.AddEinzelLast(3, 1, 0.25, 7, "", 1, 0);
  EXPECT_EQ(CaptureDump([&](platform::TraceSink* s) { tr.Dump(s, "B"); }),
            "C1LastTr-Dump B\n"
            "Einzel: i= 0, Lf= 3, Feld= 1, c= 0.25, P=    7.00\n"
            "Temperatur: i= 0, Lf= 1, Feld= 2, a= 0.00, b= 1.00, Ke= 0.00123 \n");
}

}  // namespace
