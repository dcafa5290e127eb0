/*
 * Feeds results one by one into two summaries, a typed record and the host's flat array of
 * doubles, and checks that both keep the same extremes, governing indexes and accompanying values.
 * The least values must be started at 9999 before the first result is enveloped; the greatest
 * start at 0. Each result carries its own index, which is stored for every extreme it sets. The
 * array has fewer places for indexes than the record, because top and bottom share some, so there
 * the order of writing decides.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "murvex_summary.h"

using namespace Murvex;

namespace {

// Both layouts of the host's summary, filled side by side.
struct Summaries {
  SResult typed;
  // Parentheses matter: braces would make a list of two numbers instead of kSummaryDoubles copies
  // of -7. The vector must stay above arraySink, which takes its data pointer during construction,
  // and must not be resized afterwards.
  std::vector<double> doubles = std::vector<double>(kSummaryDoubles, -7.0);  // -7: never written
  ResultSummary typedSink{typed};
  ArraySummary arraySink{doubles.data()};

  Summaries() {
    // Stands in for the host, which clears the array before use. Elements 0 and 144 keep -7, so a
    // later test can show that nothing writes to them.
    std::fill(doubles.begin() + 1, doubles.end(), 0.0);
    doubles[144] = -7.0;
    StartLeastValues(typedSink);
    StartLeastValues(arraySink);
  }
  // Both sinks take the same results in the same order, which is what makes their contents
  // comparable.
  void Envelope(const SResult& r) {
    r.Envelope(typed);
    r.Envelope(arraySink);
  }
};

// The index is what the summary stores as governing; other fields keep their fresh values, so a
// test sets only what it is about.
SResult ResultAt(int index) {
  SResult r;
  r.iIndex = index;
  r.iMate = 2;
  return r;
}

TEST(Summary, LeastValuesStartAt9999InBothLayouts) {
  Summaries s;
  EXPECT_EQ(s.typed.minNo, 9999.0);
  EXPECT_EQ(s.typed.minMSu, 9999.0);
  EXPECT_EQ(s.typed.maxNo, 0.0);
  for (int element : {79, 83, 89, 93, 99, 103, 109, 113, 117, 121}) EXPECT_EQ(s.doubles[element], 9999.0);
  // Counting over the whole array shows that no element besides the ten above was started at 9999.
  int started = 0;
  for (double v : s.doubles) started += v == 9999.0;
  EXPECT_EQ(started, 10);
}

TEST(Summary, GreatestStartsAtZeroAndLeastAt9999SoOneSidedValuesKeepTheStart) {
  Summaries s;
  for (int i = 0; i < 3; ++i) {
    SResult r = ResultAt(i);
    r.Mo = -1.0 - i;
    r.No = 50.0 + i;
    s.Envelope(r);
  }
  EXPECT_EQ(s.typed.maxMo, 0.0);
  // This 0 is the start value, as no moment exceeded 0; an index of 0 alone does not tell it from
  // result 0, which really governs MinNo below.
  EXPECT_EQ(s.typed.iGov[int(Gov::MaxMo)], 0);
  EXPECT_EQ(s.typed.minMo, -3.0);
  EXPECT_EQ(s.typed.minMo_No, 52.0);
  EXPECT_EQ(s.typed.iGov[int(Gov::MinMo)], 2);
  EXPECT_EQ(s.typed.maxNo, 52.0);
  EXPECT_EQ(s.typed.minNo, 50.0);
  EXPECT_EQ(s.typed.iGov[int(Gov::MinNo)], 0);
  EXPECT_EQ(s.doubles[81], 0.0);
  EXPECT_EQ(s.doubles[83], -3.0);
  // The summary also carries the index of the result enveloped last.
  EXPECT_EQ(s.typed.iIndex, 2);
  EXPECT_EQ(s.doubles[166], 2.0);
}

TEST(Summary, FirstOfEqualUtilisationsGovernsAndCarriesItsFields) {
  Summaries s;
  SResult a = ResultAt(4);
  a.utlo = 0.8, a.No = 100, a.Mo = 3, a.eo = 3, a.phio = 0.8, a.fdo = 2.1, a.Nrdo = 125;
  SResult b = ResultAt(5);
  b.utlo = 0.8, b.No = 200;
  s.Envelope(a);
  s.Envelope(b);
  // Only a strictly greater utilisation replaces the governing one, so result 5 with the same 0.8
  // leaves index 4 and its Nrdo of 125 in place.
  EXPECT_EQ(s.typed.iGov[int(Gov::Utlo)], 4);
  EXPECT_EQ(s.typed.Nrdo, 125.0);
  EXPECT_EQ(s.doubles[24], 125.0);
  EXPECT_EQ(s.doubles[145], 4.0);
  // The extremes follow their own values, not the utilisation.
  EXPECT_EQ(s.typed.maxNo, 200.0);
  EXPECT_EQ(s.typed.iGov[int(Gov::MaxNo)], 5);
}

TEST(Summary, ShearMagnitudesAndInPlaneRulesOfEachSection) {
  Summaries s;
  SResult r = ResultAt(1);
  r.Qo = -4.0, r.No = 30.0, r.Nu = 40.0;
  r.utlSu = 0.3, r.QSu = -2.0, r.iRuleSu = 1, r.VrdSu = 7.0;
  r.utlSf = 0.2, r.iRuleSf = 2;
  r.edgeUtl = 0.5, r.edgeStrain = 1e-4;
  s.Envelope(r);
  EXPECT_EQ(s.typed.maxQo, 4.0);
  EXPECT_EQ(s.typed.maxQo_No, 30.0);
  EXPECT_EQ(s.typed.maxQSu, 2.0);
  EXPECT_EQ(s.typed.maxQSu_Nu, 40.0);
  EXPECT_EQ(s.typed.iRuleSu, 1);
  EXPECT_EQ(s.typed.iRuleSf, 2);
  EXPECT_EQ(s.typed.iRuleSo, -1);  // the top is never checked in the plane
  // Not the friction rule, for which 0 stands in the sections that are checked.
  EXPECT_EQ(s.doubles[51], 0.0);  // the host's cleared value
  EXPECT_EQ(s.doubles[52], 1.0);
  EXPECT_EQ(s.doubles[53], 2.0);
  EXPECT_EQ(s.doubles[85], 4.0);
  EXPECT_EQ(s.doubles[123], 2.0);
  EXPECT_EQ(s.doubles[70], 0.5);  // edge strain: utilisation before strain
  EXPECT_EQ(s.doubles[71], 1e-4);
}

// The flag iBasementDone decides, not the status: the first pass leaves 9999, and the second takes
// the limits over although status 3 is not 0.
TEST(Summary, BasementLimitsOnlyFromAResultThatEvaluatedTheRule) {
  Summaries s;
  SResult r = ResultAt(0);
  r.NBasementMax = 80.0, r.NBasementMin = 20.0, r.iBasementStatus = 3;
  s.Envelope(r);
  EXPECT_EQ(s.typed.NBasementMax, 9999.0);
  r.iBasementDone = 1;
  s.Envelope(r);
  EXPECT_EQ(s.typed.NBasementMax, 80.0);
  EXPECT_EQ(s.typed.iBasementStatus, 3);
  EXPECT_EQ(s.doubles[163], 80.0);
  EXPECT_EQ(s.doubles[164], 20.0);
  EXPECT_EQ(s.doubles[165], 3.0);
}

TEST(Summary, TheArrayHoldsTheSameValuesAndSharesTopAndBottomIndexes) {
  Summaries s;
  for (int i = 0; i < 6; ++i) {
    SResult r = ResultAt(i);
    // No runs through 0, 20, 40, 10, 30, 0 and Nu through 0, 30, 20, 10, 0, 30, so the greatest No
    // comes from result 2 and the greatest Nu from result 1, which the equal value of result 5
    // does not displace.
    r.No = 10.0 * ((i * 7) % 5), r.Nu = 10.0 * ((i * 3) % 4), r.Nf = i, r.Mo = i - 2.5, r.Mu = 2.5 - i;
    r.Qu = i % 2 ? -i : i, r.MSf = i * 0.5, r.MSu = -i * 0.25, r.QSu = i;
    r.utlu = (i % 3) * 0.4, r.utlf = i * 0.1, r.utlPo = 0.05 * i, r.fireUtl = i == 3, r.l3Utl = 0.01;
    r.hef = 2.4, r.emf = i;
    s.Envelope(r);
  }
  // Every summary field of the record has its element, or none.
  const struct {
    Sum f;
    int element;
  } places[] = {{Sum::Nu, 2}, {Sum::utlu, 31}, {Sum::maxNo, 77}, {Sum::minNo, 79}, {Sum::maxQu, 105},
                {Sum::minMSu, 121}, {Sum::maxNfS, 107}, {Sum::hef, 158}, {Sum::emf, 161}, {Sum::fireUtl, 60},
                {Sum::l3Utl, 76}};
  for (const auto& p : places) EXPECT_EQ(s.doubles[p.element], FieldOf(s.typed, p.f)) << p.element;
  for (int slot = 0; slot < kGoverningIndexes; ++slot) {
    const int element = GovElement(Gov(slot));
    // Leaves out the reserved slot, which has no element, and the slots up to MaxQu, whose
    // elements top and bottom share. This relies on the shared slots being numbered first.
    if (element < 0 || slot <= int(Gov::MaxQu)) continue;
    EXPECT_EQ(s.doubles[element], s.typed.iGov[slot]) << slot;
  }
  // The top and the bottom share elements 125 to 129, which hold whichever
  // was written last: greatest Nu by result 1, then greatest No by result 2;
  // greatest |Qo| never left 0, greatest |Qu| came from result 5.
  EXPECT_EQ(s.typed.iGov[int(Gov::MaxNo)], 2);
  EXPECT_EQ(s.typed.iGov[int(Gov::MaxNu)], 1);
  EXPECT_EQ(s.doubles[125], 2.0);
  EXPECT_EQ(s.typed.iGov[int(Gov::MaxQo)], 0);
  EXPECT_EQ(s.doubles[129], 5.0);
  EXPECT_EQ(s.doubles[0], -7.0);
  EXPECT_EQ(s.doubles[144], -7.0);
  EXPECT_EQ(s.typed.iGov[int(Gov::Reserved)], 0);
}

// The elements of the array of doubles that hold the governing indexes, as
// the host's table of the 167 elements gives them.
TEST(Summary, GoverningIndexesHaveTheirElementsOfTheArray) {
  const struct {
    Gov g;
    int element;
  } table[] = {
      {Gov::MaxNo, 125},   {Gov::MaxNu, 125},   {Gov::MinNo, 126},   {Gov::MinNu, 126},
      {Gov::MaxMo, 127},   {Gov::MaxMu, 127},   {Gov::MinMo, 128},   {Gov::MinMu, 128},
      {Gov::MaxQo, 129},   {Gov::MaxQu, 129},   {Gov::MaxNf, 130},   {Gov::MinNf, 131},
      {Gov::MaxMf, 132},   {Gov::MinMf, 133},   {Gov::MaxQf, 134},   {Gov::MaxNuS, 135},
      {Gov::MinNuS, 136},  {Gov::MaxMSu, 137},  {Gov::MinMSu, 138},  {Gov::MaxQSu, 139},
      {Gov::MaxNfS, 140},  {Gov::MinNfS, 141},  {Gov::MaxMSf, 142},  {Gov::MinMSf, 143},
      {Gov::Reserved, -1}, {Gov::Utlo, 145},    {Gov::Utlf, 146},    {Gov::Utlu, 147},
      {Gov::UtlPo, 148},   {Gov::UtlPf, 149},   {Gov::UtlPu, 150},   {Gov::UtlSo, 151},
      {Gov::UtlSf, 152},   {Gov::UtlSu, 153},   {Gov::UtlFire, 154}, {Gov::UtlService3, 155},
      {Gov::UtlEdge, 156}, {Gov::UtlServiceL3, 157},
  };
  // A slot added to the count without a row here stops the build.
  static_assert(std::size(table) == kGoverningIndexes);
  for (const auto& t : table) EXPECT_EQ(GovElement(t.g), t.element) << int(t.g);
}

}  // namespace
