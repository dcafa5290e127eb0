// The answers a host reads after a wall calculation, pinned for a few
// representative walls: the summary, the wall data, every load, and the
// combination text and internal forces of every result, and the result
// records themselves.  The values were recorded from a calculation that kept
// a whole record per variant; keeping less must not change one bit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <string>

#include "c1_murvex.h"
#include "wall_calc_fixture.h"

using namespace Murvex;

namespace {

// FNV-1a, 64 bits.
struct Digest {
  std::uint64_t h = 14695981039346656037ull;
  void Bytes(const void* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) h = (h ^ static_cast<const unsigned char*>(p)[i]) * 1099511628211ull;
  }
  void Text(const std::string& s) { Bytes(s.data(), s.size() + 1); }
  void Int(int v) { Bytes(&v, sizeof v); }
  void Double(double v) { Bytes(&v, sizeof v); }
  void Forces(const SInternalForces& f) {
    for (double v : {f.No, f.Mo, f.Qo, f.Nu, f.Mu, f.Qu, f.Nf, f.Mf, f.Qf, f.MSu, f.QSu, f.MSf, f.QSf})
      Double(v);
  }
  std::string Hex() const {
    char s[17];
    std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(h));
    return s;
  }
};

constexpr std::size_t kKombinationChars = 511;  // what the exports let the text take

// What the queries answer, in the order a host might ask.
std::string QueryDigest(const C1Murvex& wall) {
  Digest d;
  d.Int(wall.GetNoLoad());
  for (int i = -1; i <= wall.GetNoLoad(); ++i) {
    SInternalForces f{};
    d.Int(wall.GetLoad(i, f));
    d.Int(f.iEinw);
    d.Forces(f);
    d.Bytes(f.strDesc, sizeof f.strDesc);
  }
  d.Int(wall.GetNoResult());
  for (int i = -1; i <= wall.GetNoResult(); ++i) {
    std::string text = "untouched";
    d.Int(wall.GetKombination(i, text, kKombinationChars));
    d.Text(text);
    SInternalForces f{};
    f.No = 7.0;
    d.Int(wall.GetInternalForces(i, f));
    d.Forces(f);
  }
  return d.Hex();
}

std::string RecordDigest(std::span<const SResult> records) {
  Digest d;
  for (const SResult& r : records) d.Bytes(&r, sizeof r);
  return d.Hex();
}

struct Answers {
  int result;
  std::string summary;  // the record, or the 167 doubles
  std::string wallData;
  std::string queries;
  std::string records;
  std::string firstText;  // combination text of result 0
  int results = 0;
  int basementRuled = 0;  // results the basement-wall rule decided
  int fireChecked = 0;    // results with a fire utilisation
};

// A 2.75 m middle-storey wall, 24 cm thick, floors with live loads on both
// sides, wind on its face.  With the built-in actions of MurvexG the imposed
// load of both floors is one action whose arrangements take its factors (EN
// 1990 with EN 1991-1-1 6.2.1(1)): fewer combinations (168 results where the
// two floors as two actions gave 240), and the governing one takes both
// sides at 1.50 where one side had ψ0 = 0.7 (1.05); the answers of those
// walls were recorded anew.  So were the summaries and records of the walls
// under annex code 0, when Φm in the middle took EN 1996-1-1 Annex G and
// the shear strength out of the plane EN 1996-1-1 3.6.2 (fvk0 + 0.4 σd),
// and the ends their eccentricity without a cap (EN 1996-1-1 (6.5)); their
// loads and forces are unchanged.
struct GoldenWall {
  const WallVariant& variant;
  std::unique_ptr<C1Murvex> wall;
  wallcalc::Records rec;

  explicit GoldenWall(const WallVariant& v = MurvexGVariant::kWall) : variant(v) {
    wall = wallcalc::MiddleWall(v);
    SFloor floor = wallcalc::Floor(5.0, 4.0, 6.5, 6.5);
    floor.iForm = 0;
    floor.dQLeft = floor.dQRight = 2.0;
    wall->SetFloor(0, &floor);
    wall->SetFloor(2, &floor);
    rec.factors = SFactors{1.35, 1.5, 1.0, 0.7, 0.5, 0.3, 0.6, 0.2, 0.0};
    rec.data.iWind = 1;
    rec.data.dVelocityPressure = 0.65;
    rec.data.dPressureCoeff = 0.8;
    rec.data.dSuctionCoeff = -0.5;
    rec.data.dWindWidth = 1.0;
  }

  // The answers of a calculation that keeps no records, with the records of
  // the same calculation run once more keeping them: keeping them changes no
  // answer.
  Answers Calc(int m1, int m2, int m3, int m4) {
    Answers a = Once(m1, m2, m3, m4);
    wall->KeepResultRecords(true);
    const Answers kept = Once(m1, m2, m3, m4);
    wall->KeepResultRecords(false);
    EXPECT_EQ(kept.result, a.result);
    EXPECT_EQ(kept.summary, a.summary);
    EXPECT_EQ(kept.wallData, a.wallData);
    EXPECT_EQ(kept.queries, a.queries);
    EXPECT_EQ(kept.results, a.results);
    EXPECT_EQ(a.records, RecordDigest({}));
    a.records = kept.records;
    a.basementRuled = kept.basementRuled;
    a.fireChecked = kept.fireChecked;
    return a;
  }

  Answers Once(int m1, int m2, int m3, int m4) {
    Answers a;
    SWallData data = rec.data;
    if (variant.callerLoads) {
      SResult out;
      out.Init();
      ResultSummary sink(out);
      a.result = Run(m1, m2, m3, m4, data, sink);
      Digest d;
      d.Bytes(&out, sizeof out);
      a.summary = d.Hex();
    } else {
      double out[kSummaryDoubles] = {};
      ArraySummary sink(out);
      a.result = Run(m1, m2, m3, m4, data, sink);
      Digest d;
      d.Bytes(out, sizeof out);
      a.summary = d.Hex();
    }
    Digest w;
    w.Bytes(&data, sizeof data);
    a.wallData = w.Hex();
    a.queries = QueryDigest(*wall);
    a.records = RecordDigest(wall->Results());
    wall->GetKombination(0, a.firstText, kKombinationChars);
    a.results = wall->GetNoResult();
    for (const SResult& r : wall->Results()) {
      a.basementRuled += r.iBasementDone == 1 && r.iBasementStatus == 0;
      a.fireChecked += r.fireUtl > 0.0;
    }
    return a;
  }

  int Run(int m1, int m2, int m3, int m4, SWallData& data, SummarySink& sink) {
    try {
      return wall->CalcWall(m1, m2, m3, m4, rec.checks, rec.fire, rec.factors, data, 3000.0, 3000.0,
                            rec.system, sink);
    } catch (const Murvex_ErrNo& e) {
      return -int(e);
    }
  }
};

void ExpectAnswers(const Answers& a, const Answers& expected) {
  EXPECT_EQ(a.result, expected.result);
  EXPECT_EQ(a.summary, expected.summary);
  EXPECT_EQ(a.wallData, expected.wallData);
  EXPECT_EQ(a.queries, expected.queries);
  EXPECT_EQ(a.records, expected.records);
  EXPECT_EQ(a.firstText, expected.firstText);
  EXPECT_EQ(a.results, expected.results);
  EXPECT_EQ(a.basementRuled, expected.basementRuled);
  EXPECT_EQ(a.fireChecked, expected.fireChecked);
}

TEST(WallAnswers, BuiltInActionsGeneralMethod) {
  GoldenWall w;
  const Answers a = w.Calc(0, 1, 1, 1);
  ExpectAnswers(a, {1, "125d0404ce0368da", "c07787b804df689d", "046cf807b16b1827", "9d27dff39c7c516d", "1.35*g + 1.50*ql + 1.50*qr + 0.90*wd", 168, 0, 0});
}

TEST(WallAnswers, BuiltInActionsWithFireSimplifiedMethod) {
  GoldenWall w;
  w.rec.fire = SFire{2, 1, 0, 0};
  const Answers a = w.Calc(0, 0, 1, 2);
  ExpectAnswers(a, {1, "2bf7eb62dceb22aa", "6f4ccf037b8c5844", "21b91e5854a8143e", "a511eb0f86159406", "1.35*g + 1.50*ql + 1.50*qr + 0.90*wd", 192, 0, 64});
}

// The lowest storey with earth pressure under the simplified method: the
// basement-wall rule decides.
TEST(WallAnswers, BasementWall) {
  GoldenWall w;
  w.rec.data.iEarth = 1;
  w.rec.data.dFillHeight = 2.0;
  w.rec.data.dSoilWeight = 19.0;
  w.rec.data.dSurchargeQ = 5.0;
  w.rec.data.dEarthCoeff = 0.33;
  const Answers a = w.Calc(0, 0, 2, 1);
  ExpectAnswers(a, {1, "bd6aa03489f68ec9", "d8700f4f8654c571", "805cf5aa2127fd7e", "f860c7be45a1efe3", "1.35*g + 1.50*ql + 1.50*qr + 0.90*wd", 168, 64, 0});
}

// The caller's own load cases and combinations, one of ten entries (1024
// variants).
TEST(WallAnswers, CallerCombinations) {
  GoldenWall w;
  C1KombX& k = w.wall->GetKomb();
  constexpr int kKinds[] = {1, 2, 3, 4, 5};
  for (int id = 0; id < 12; ++id) {
    k.AddLoadCase(id, kKinds[id % 5]);
    const SLoadAdditional load{id + 1, 0, id % 3 == 2 ? 1 : 0, id % 2, 4.0 + id, 1.0, 0.5, 0.5, 0.0};
    w.wall->SetLoadAdditional(&load);
  }
  int ids[10];
  double factors[10];
  for (int e = 0; e < 10; ++e) ids[e] = e + 1, factors[e] = e == 0 ? 1.35 : 1.5 - 0.05 * e;
  k.AddLoadCombination(1, 10, ids, factors);
  k.AddLoadCombination(3, 4, ids, factors);
  k.AddLoadCombination(2, 3, ids + 5, factors);
  const Answers a = w.Calc(0, 1, 1, 1);
  ExpectAnswers(a, {1, "ba8e9cfc27f067fb", "c07787b804df689d", "61ff76794f663ce5", "7267c65d324f1ef5", "1.35*qr + 1.45*ql + 1.40*wd + 1.35*ws + 1.30*g + 1.25*qr + 1.20*ql + 1.15*wd + 1.10*ws + 1.05*g", 1048, 0, 0});
}

// Material rows in turn: row 0 fails, row 1 is unset and skipped, row 2
// fails, row 3 passes and is kept; and rows that all fail keep the last.
TEST(WallAnswers, MaterialRowsInTurn) {
  GoldenWall w;
  SMate weak = wallcalc::Mate();
  weak.fk *= 0.05;
  w.wall->SetMate(0, &weak);
  w.wall->SetMate(2, &weak);
  const SMate strong = wallcalc::Mate();
  w.wall->SetMate(3, &strong);
  ExpectAnswers(w.Calc(1, 1, 1, 1),
                {1, "602e3ecdd4a60b31", "c07787b804df689d", "046cf807b16b1827", "eb5efc3c786d7115", "1.35*g + 1.50*ql + 1.50*qr + 0.90*wd", 168, 0, 0});
  w.wall->SetMate(3, &weak);
  ExpectAnswers(w.Calc(1, 1, 1, 1),
                {1, "0eb52ded946bc731", "c07787b804df689d", "046cf807b16b1827", "37436f16203916ce", "1.35*g + 1.50*ql + 1.50*qr + 0.90*wd", 168, 0, 0});
}

// A fire input the check refuses stops the calculation at the first
// combination with the fire action, after the loads and 64 results.  A
// failed calculation leaves no results, neither its own nor those of the
// calculation before: the queries answer as on a wall never calculated, and
// the summary and the wall data stay as the host gave them.
TEST(WallAnswers, StoppedByAnError) {
  GoldenWall w;
  const std::string neverCalculated = QueryDigest(*w.wall);
  ASSERT_EQ(w.Calc(0, 1, 1, 1).results, 168);
  w.rec.fire = SFire{2, 1, 0, 1};
  SResult given;
  given.Init();
  Digest summary, data;
  summary.Bytes(&given, sizeof given);
  data.Bytes(&w.rec.data, sizeof w.rec.data);
  ExpectAnswers(w.Calc(0, 1, 1, 1),
                {-10, summary.Hex(), data.Hex(), neverCalculated, RecordDigest({}), "", 0, 0, 0});
}

TEST(WallAnswers, NarrowBuild) {
  GoldenWall w(MurvexVariant::kWall);
  w.rec.fire = SFire{2, 1, 0, 0};
  ExpectAnswers(w.Calc(1, 1, 1, 1),
                {1, "670f17b63fb53a15", "c07787b804df689d", "1d7f76630a64a29e", "12329ffbce592415", "1.35*g + 1.50*q + 0.90*wd", 496, 0, 160});
}

}  // namespace
