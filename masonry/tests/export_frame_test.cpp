#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <limits>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "c1_exception.h"
#include "murvex_export_frame.h"
#include "MurvexG.h"
#include "sample_wall.h"

using namespace Murvex;
using Murvex::testing::SampleWall;

namespace {

// The room MurvexG.h tells its hosts to give is the room the frame writes in.
static_assert(MURA_LAST_ERROR_SIZE == kLastErrorSize);
static_assert(MURA_SIMPLE_TEXT_SIZE == kSimpleTextSize);
static_assert(MURA_LOAD_TEXT_SIZE == kLoadTextSize);
static_assert(MURA_KOMB_TEXT_SIZE == kKombinationSize);
static_assert(MURA_MATE_NAME_SIZE == kMateNameSize);
static_assert(MURA_MATE_VALUES == C1MaterialStone::kMaterialValues);
static_assert(MURA_MATE_MORTARS == C1MaterialStone::kMortarSlots);
static_assert(MURA_MATE_ROWS == MurvexGVariant::kWall.mateRows);
static_assert(MURA_GOV_MAX_NO == int(Gov::MaxNo) && MURA_GOV_MIN_MO == int(Gov::MinMo));
static_assert(MURA_GOV_UTLO == int(Gov::Utlo) && MURA_GOV_UTLU == int(Gov::Utlu));
static_assert(MURA_GOV_UTLSU == int(Gov::UtlSu) && MURA_GOV_FIRE == int(Gov::UtlFire));
static_assert(MURA_GOV_T3 == int(Gov::UtlService3) && MURA_GOV_L3 == int(Gov::UtlServiceL3));

using G = Frame<MurvexGVariant>;
using M = Frame<MurvexVariant>;

std::string LastError() {
  char text[kLastErrorSize];
  G::GetLastError(text);
  return text;
}

// An open MurvexG wall with the sample rows.
int OpenSample(const SampleWall& s) {
  const int h = G::Start("EC", 0, 1.5, 1.3, 1.0);
  for (int row = 0; row < 3; ++row) G::SetGeom(h, row, &s.geom[row]);
  G::SetFloor(h, 0, &s.floor[0]);
  G::SetFloor(h, 2, &s.floor[2]);
  return h;
}

// The sample wall designed through the frame (method m2), the caller's wall
// data left as it was.
int CalcSample(const SampleWall& s, int h, SResult& summary, int m2 = 1) {
  SWallData wallData = s.wallData;
  return G::CalcWall(h, 0, m2, 1, 1, &s.checks, &s.fire, &s.factors, &wallData, 0, 0, &s.system,
                     &summary);
}

// The sample with material row 0, designed.
int OpenDesigned(const SampleWall& s) {
  const int h = OpenSample(s);
  G::SetMate(h, 0, &s.mate);
  SResult summary;
  EXPECT_EQ(CalcSample(s, h, summary), 1);
  return h;
}

TEST(WallRegistry, HandlesAreNeverZeroNorSharedByOpenObjects) {
  WallRegistry registry(INT_MAX - 1);
  auto wall = [] { return std::make_unique<C1Murvex>(MurvexGVariant::kWall, "EC", 0, 1.5, 1.3, 1.0); };
  const int a = registry.Register(wall());
  const int b = registry.Register(wall());
  const int c = registry.Register(wall());  // the counter wraps past 0
  EXPECT_EQ(a, INT_MAX - 1);
  EXPECT_EQ(b, INT_MAX);
  EXPECT_EQ(c, 1);
  EXPECT_TRUE(registry.Close(c));
  EXPECT_FALSE(registry.Close(c));
  EXPECT_EQ(registry.Find(c), nullptr);
  EXPECT_EQ(registry.Register(nullptr), 0);

  WallRegistry wrapped(INT_MAX);
  EXPECT_EQ(wrapped.Register(wall()), INT_MAX);
  EXPECT_EQ(wrapped.Register(wall()), 1);
}

TEST(MurvexExportFrame, CloseTwiceAndUnknownHandles) {
  const int h = G::Start("ec", 0, 1.5, 1.3, 1.0);
  ASSERT_NE(h, 0);
  EXPECT_EQ(G::Close(h), 1);
  EXPECT_EQ(G::Close(h), 0);
  char text[kSimpleTextSize] = "untouched";
  SSystem system{};
  EXPECT_EQ(G::CheckModeSimple(h, 0, 0, 1, 0, &system, text), 0);
  EXPECT_STREQ(text, "untouched");
  EXPECT_EQ(G::GetNoLoad(h), 0);
  EXPECT_EQ(G::GetNoLoad(0), 0);
  EXPECT_EQ(LastError(), "NoError in function:  C1Murvex::");  // nothing recorded
}

// The sample in Murvex's arrays with material row 0, designed (method 1,
// the modulus of the wall above EAbove); its handle, still open, goes to
// `handle`.  The result of the calculation.
int CalcNarrowSample(const SampleWall& s, double EAbove, int& handle) {
  const int n = M::Start("EC", 0, 1.5, 1.3, 1.0);
  handle = n;
  double geom[kDoubleCount<SGeom>], floor[kDoubleCount<SFloor>], mate[kDoubleCount<SMate>];
  for (int row = 0; row < 3; ++row) ToDoubles(s.geom[row], geom), M::SetGeom(n, row, geom);
  for (int row : {0, 2}) ToDoubles(s.floor[row], floor), M::SetFloor(n, row, floor);
  ToDoubles(s.mate, mate);
  EXPECT_EQ(M::SetMate(n, 0, mate), 1);
  double factors[kDoubleCount<SFactors>], data[kDoubleCount<SWallData>],
      system[kDoubleCount<SSystem>];
  ToDoubles(s.factors, factors), ToDoubles(s.wallData, data), ToDoubles(s.system, system);
  std::vector<double> doubles(kSummaryDoubles, 0.0);
  const int result = M::CalcWall(n, 0, 1, 1, 1, &s.checks, &s.fire, factors, data, EAbove, 0.0,
                                 system, doubles.data());
  EXPECT_EQ(doubles[79], 0.0);  // a refused calculation leaves the summary as it was
  return result;
}

TEST(MurvexExportFrame, StartRefusalsRecordTheirError) {
  EXPECT_EQ(G::Start("DIN", 0, 1.5, 1.3, 1.0), 0);
  EXPECT_EQ(LastError(), "Illegal Norm in function:  C1Murvex::ctor");
  EXPECT_EQ(G::Start("EC", 0, 0.0, 1.3, 1.0), 0);
  EXPECT_EQ(LastError(), "Illegal Gamma in function:  C1Murvex::ctor");
  EXPECT_EQ(G::Start(nullptr, 0, 1.5, 1.3, 1.0), 0);
  EXPECT_EQ(LastError(), "FatalError in function:  C1Murvex::ctor");
}

TEST(MurvexExportFrame, RowOutOfRange) {
  const SampleWall s;
  const int h = G::Start("EC", 0, 1.5, 1.3, 1.0);
  EXPECT_EQ(G::SetGeom(h, 3, &s.geom[0]), 0);
  EXPECT_EQ(LastError(), " in function:  C1Murvex::SetGeom");
  EXPECT_EQ(G::SetMate(h, 29, &s.mate), 1);
  const int n = M::Start("EC", 0, 1.5, 1.3, 1.0);
  double mate[kDoubleCount<SMate>];
  ToDoubles(s.mate, mate);
  EXPECT_EQ(M::SetMate(n, 19, mate), 1);
  EXPECT_EQ(M::SetMate(n, 20, mate), 0);
  EXPECT_EQ(LastError(), " in function:  C1Murvex::SetMate");
  G::Close(h);
  M::Close(n);
}

// A null record or buffer gives 0, writes nothing and records error 1 with
// the method, as the headers say (the rows left "NoError" before), in both
// builds; an unknown handle is looked at first and records nothing, and a
// null buffer for the last error cannot take it, which stays to be read.
TEST(MurvexExportFrame, NullPointersWriteNothing) {
  const SampleWall s;
  const int h = G::Start("EC", 0, 1.5, 1.3, 1.0), n = M::Start("EC", 0, 1.5, 1.3, 1.0);
  const struct {
    const char* method;
    bool bNarrow;  // on Murvex's wall
    int (*call)(int h);
  } calls[] = {
      {"SetGeom", false, [](int h) { return G::SetGeom(h, 0, nullptr); }},
      {"SetFloor", false, [](int h) { return G::SetFloor(h, 1, nullptr); }},
      {"SetMate", false, [](int h) { return G::SetMate(h, 0, nullptr); }},
      {"SetGeom", true, [](int h) { return M::SetGeom(h, 0, nullptr); }},
      {"SetFloor", true, [](int h) { return M::SetFloor(h, 2, nullptr); }},
      {"SetMate", true, [](int h) { return M::SetMate(h, 19, nullptr); }},
      {"SetGeom", false, [](int h) { return G::SetGeom(h, 3, nullptr); }},  // before the range
      {"SetLoadCase", false, [](int h) { return G::SetLoadCase(h, nullptr); }},
      {"SetLoadCombination", false, [](int h) { return G::SetLoadCombination(h, nullptr); }},
      {"SetLoadAdditional", false, [](int h) { return G::SetLoadAdditional(h, nullptr); }},
      {"CheckModeSimple", true,
       [](int h) { return M::CheckModeSimple(h, 0, 0, 1, 0, nullptr, nullptr); }},
      {"GetKombination", false, [](int h) { return G::GetKombination(h, 0, nullptr); }},
      {"TestFireProtectionTables", true,
       [](int h) { return M::TestFireProtectionTables(h, 1, 1, 1, 0.5, 1.0, 0.24, nullptr); }},
      {"CalcShear", true, [](int h) { return M::CalcShear(h, nullptr); }},
  };
  for (const auto& c : calls) {
    EXPECT_EQ(c.call(c.bNarrow ? n : h), 0) << c.method;
    EXPECT_EQ(LastError(), std::string("FatalError in function:  C1Murvex::") + c.method);
    EXPECT_EQ(c.call(0), 0) << c.method;  // no wall
    EXPECT_EQ(LastError(), "NoError in function:  C1Murvex::") << c.method;
  }
  EXPECT_EQ(G::SetGeom(h, 0, nullptr), 0);
  EXPECT_EQ(G::GetLastError(nullptr), 0);
  EXPECT_EQ(LastError(), "FatalError in function:  C1Murvex::SetGeom");
  M::Close(n);

  SWallData wallData = s.wallData;
  EXPECT_EQ(G::CalcWall(h, 0, 1, 1, 1, &s.checks, &s.fire, &s.factors, &wallData, 0, 0, &s.system,
                        nullptr),
            -1);
  EXPECT_EQ(LastError(), "FatalError in function:  C1Murvex::CalcWall");
  G::Close(h);
}

// After a calculation the queries of index 0 would answer: a null output or
// text buffer alone refuses them, and nothing else is written.
TEST(MurvexExportFrame, NullOutputsOfTheQueriesWriteNothing) {
  const SampleWall s;
  const int h = OpenDesigned(s);
  int action = -5;
  double f[13];
  std::fill(std::begin(f), std::end(f), -5.0);
  char text[kKombinationSize] = "untouched";
  EXPECT_EQ(G::GetLoad(h, 0, &action, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8],
                       &f[9], &f[10], &f[11], &f[12], nullptr),
            0);
  EXPECT_EQ(G::GetLoad(h, 0, &action, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8],
                       &f[9], &f[10], nullptr, &f[12], text),
            0);
  EXPECT_EQ(G::GetInternalForces(h, 0, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7],
                                 &f[8], &f[9], &f[10], nullptr),
            0);
  EXPECT_EQ(LastError(), "FatalError in function:  C1Murvex::GetInternalForces");
  EXPECT_EQ(action, -5);
  for (double v : f) EXPECT_EQ(v, -5.0);
  EXPECT_STREQ(text, "untouched");
  EXPECT_EQ(G::GetInternalForces(h, 0, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7],
                                 &f[8], &f[9], &f[10], &f[11]),
            1);
  EXPECT_EQ(f[3], 0.0);  // no in-plane shear at the top
  G::Close(h);
}

// A record of the calculation with an input that is no finite number is
// refused where it enters, in either layout: no calculation, the summary and
// the wall data left as the host gave them.  So are partial factors of the
// actions below 1 and combination factors outside 0 to 1 (EN 1990 A1.2): a
// C host's zeroed factors designed the sample wall without its live loads
// ("1.00*g").
TEST(MurvexExportFrame, CalcWallRefusesNumbersThatAreNotFinite) {
  static constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  static constexpr double inf = std::numeric_limits<double>::infinity();
  struct Spoiled {
    const char* what;
    void (*spoil)(SampleWall&, double&);
  };
  const Spoiled cases[] = {
      {"factor", [](SampleWall& s, double&) { s.factors.psi0Live = nan; }},
      {"wall data", [](SampleWall& s, double&) { s.wallData.dVelocityPressure = inf; }},
      {"system", [](SampleWall& s, double&) { s.system.dL = -inf; }},
      {"modulus", [](SampleWall&, double& E) { E = nan; }},
      {"zeroed factors", [](SampleWall& s, double&) { s.factors = SFactors{0, 0, 0, 0, 0, 0, 0, 0, 0}; }},
      {"gamma G below 1", [](SampleWall& s, double&) { s.factors.gG = 0.99; }},
      {"gamma Q below 1", [](SampleWall& s, double&) { s.factors.gQ = 0.0; }},
      {"psi below 0", [](SampleWall& s, double&) { s.factors.psi2Wind = -0.01; }},
      {"psi above 1", [](SampleWall& s, double&) { s.factors.psi0Live = 1.01; }},
  };
  for (const Spoiled& c : cases) {
    SampleWall s;
    double EAbove = 0.0;
    c.spoil(s, EAbove);

    const int h = OpenSample(s);
    G::SetMate(h, 0, &s.mate);
    SResult summary;
    SWallData wallData = s.wallData;
    EXPECT_EQ(G::CalcWall(h, 0, 1, 1, 1, &s.checks, &s.fire, &s.factors, &wallData, EAbove, 0.0,
                          &s.system, &summary),
              -1)
        << c.what;
    EXPECT_EQ(LastError(), "FatalError in function:  C1Murvex::CalcWall") << c.what;
    EXPECT_EQ(summary.minNo, 0.0) << c.what;  // not even started
    EXPECT_EQ(std::memcmp(&wallData, &s.wallData, sizeof wallData), 0) << c.what;
    EXPECT_EQ(G::GetNoLoad(h), 0);
    G::Close(h);

    int n = 0;
    EXPECT_EQ(CalcNarrowSample(s, EAbove, n), -1) << c.what;
    EXPECT_EQ(LastError(), "FatalError in function:  C1Murvex::CalcWall") << c.what;
    M::Close(n);
  }
}

TEST(MurvexExportFrame, CombinationBeyondItsArraysIsRefused) {
  const int h = G::Start("EC", 0, 1.5, 1.3, 1.0);
  SLoadCombinationIn c{};
  c.iKind = 1;
  for (int n : {-1, 21}) {
    c.n = n;
    EXPECT_EQ(G::SetLoadCombination(h, &c), 0);
    EXPECT_EQ(LastError(), "Illegal Array in function:  C1Murvex::SetLoadCombination");
  }
  EXPECT_TRUE(Walls().Find(h)->GetKomb().LoadCombinations().empty());
  c.n = 20;
  EXPECT_EQ(G::SetLoadCombination(h, &c), 1);
  G::Close(h);
}

TEST(MurvexExportFrame, EveryExceptionBecomesFatalError) {
  auto kernel = [] () -> int { throw C1Exception("C1Komb::SetLastKomb, zu viele Lastkombinationen"); };
  EXPECT_EQ(frame::Guard(WallLastError(), "CalcWall", 0, true, kernel), -1);
  EXPECT_EQ(LastError(), "FatalError in function:  C1Murvex::CalcWall");
  auto memory = [] () -> int { throw std::bad_alloc(); };
  EXPECT_EQ(frame::Guard(WallLastError(), "GetLoad", 0, false, memory), 0);
  EXPECT_EQ(LastError(), "FatalError in function:  C1Murvex::GetLoad");
}

TEST(MurvexExportFrame, MissingMaterial) {
  const SampleWall s;
  const int h = OpenSample(s);
  SResult summary;
  EXPECT_EQ(CalcSample(s, h, summary), -7);
  EXPECT_EQ(LastError(), "Missing Material in function:  C1Murvex::CalcWall");
  G::Close(h);
}

TEST(MurvexExportFrame, MethodOtherThanSimplifiedOrGeneralIsRefused) {
  const SampleWall s;
  const int h = OpenSample(s);
  G::SetMate(h, 0, &s.mate);
  SResult summary;
  EXPECT_EQ(CalcSample(s, h, summary, 2), -1);
  EXPECT_EQ(LastError(), "FatalError in function:  C1Murvex::CalcWall");
  EXPECT_EQ(summary.utlo, 0.0);
  G::Close(h);
}

// The caller's own loads: ids outside 0 to 48 have no action, and a
// combination of a kind outside 1 to 7 has no design situation (no check
// would look at it and the wall would read as passed).
struct OwnLoads {
  const char* what;
  int permanentId;  // id of the permanent load case, named by the combination
  int kind;         // of the combination
  int expected;
};

TEST(MurvexExportFrame, OwnLoadCasesAndCombinationsOutsideTheirRangesAreRefused) {
  const SampleWall s;
  for (const OwnLoads& c : {OwnLoads{"id -1", -1, 1, -13}, OwnLoads{"id 49", 49, 1, -13},
                            OwnLoads{"kind -1", 0, -1, -13}, OwnLoads{"kind 0", 0, 0, -13},
                            OwnLoads{"kind 8", 0, 8, -13}, OwnLoads{"accepted", 0, 1, 1}}) {
    const int h = OpenSample(s);
    G::SetMate(h, 0, &s.mate);
    for (int kind = 1; kind <= 5; ++kind) {  // permanent, live, wind
      const C1KombX::SLoadCase lc{kind == 1 ? c.permanentId : kind - 1, kind};
      EXPECT_EQ(G::SetLoadCase(h, &lc), 1);
    }
    SLoadCombinationIn combination{};
    combination.iKind = c.kind, combination.n = 1;
    combination.iLoadCase[0] = c.permanentId, combination.dFactor[0] = 1.35;
    EXPECT_EQ(G::SetLoadCombination(h, &combination), 1);
    SResult summary;
    EXPECT_EQ(CalcSample(s, h, summary), c.expected) << c.what;
    if (c.expected == 1)
      EXPECT_GT(summary.utlo, 0.0);
    else
      EXPECT_EQ(LastError(), " in function:  C1Murvex::TransformDataToC1Komb") << c.what;
    G::Close(h);
  }
}

TEST(MurvexExportFrame, LoadQueriesRefuseTheCount) {
  const SampleWall s;
  const int h = OpenDesigned(s);
  const int n = G::GetNoLoad(h);
  ASSERT_GT(n, 0);
  int action;
  double f[13];
  char text[kLoadTextSize] = "stale";
  auto get = [&](int i) {
    return G::GetLoad(h, i, &action, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7],
                      &f[8], &f[9], &f[10], &f[11], &f[12], text);
  };
  EXPECT_EQ(get(n), 0);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(get(-1), 0);
  EXPECT_EQ(get(0), 1);
  EXPECT_STREQ(text, "Wandgewicht (incl. Putz)");
  EXPECT_EQ(action, 1);
  G::Close(h);
}

TEST(MurvexExportFrame, MaterialCatalogue) {
  EXPECT_EQ(MateFrame::Start("DIN", 0), 0);
  char text[kLastErrorSize];
  EXPECT_EQ(MateFrame::GetLastError(text), 1);
  EXPECT_EQ(std::string(text).rfind("Illegal Norm", 0), 0u);
  EXPECT_EQ(MateFrame::Start("sia", 1), 1);
  EXPECT_EQ(MateFrame::GetGrpsNo(), 27);
  // A null pointer gives 0 and error 1, as the wall objects' exports do.
  auto lastError = [] {
    char text[kLastErrorSize];
    EXPECT_EQ(MateFrame::GetLastError(text), 1);
    return std::string(text);
  };
  char name[kMateNameSize];
  int nMortar = -1, nClass = -1;
  EXPECT_EQ(MateFrame::GetGrp(0, name, &nMortar, &nClass, nullptr, nullptr), 0);
  EXPECT_EQ(nMortar, -1);
  EXPECT_EQ(lastError(), "FatalError in function:  C1MaterialStone::GetGrp");
  EXPECT_EQ(MateFrame::GetMaterialValues(0, 0, 0, 0, nullptr), 0);
  EXPECT_EQ(lastError(), "FatalError in function:  C1MaterialStone::GetMaterialValues");
  EXPECT_EQ(MateFrame::Start(nullptr, 1), 0);
  EXPECT_EQ(lastError(), "FatalError in function:  C1MaterialStone::Start");
  EXPECT_EQ(MateFrame::GetLastError(nullptr), 0);
  EXPECT_EQ(MateFrame::GetGrpsNo(), 27);  // the catalogue as it was
}

// The buffers of the sizes the header gives hold the longest texts the
// library writes (the buffers here have exactly those sizes, so a longer text
// would overrun them): the last error of every code under the longest method
// names recorded, every name of the catalogue, and the combination text of
// entries too long to fit together.
TEST(MurvexExportFrame, TextsFitTheRoomTheHeaderGives) {
  for (int code = NoError; code <= RefusedLoadCases; ++code) {
    char text[kLastErrorSize];
    WallLastError().Set(code, "TestFireProtectionTables");
    EXPECT_EQ(G::GetLastError(text), 1);
    MaterialLastError().Set(code, "GetMaterialValues");
    EXPECT_EQ(MateFrame::GetLastError(text), 1);
  }

  ASSERT_EQ(MateFrame::Start("EC", 1), 1);
  char name[kMateNameSize], mortars[C1MaterialStone::kMortarSlots][kMateNameSize],
      classes[MURA_MATE_CLASSES][kMateNameSize];
  char* mortarPtr[C1MaterialStone::kMortarSlots];
  char* classPtr[MURA_MATE_CLASSES];
  for (int i = 0; i < C1MaterialStone::kMortarSlots; ++i) mortarPtr[i] = mortars[i];
  for (int i = 0; i < MURA_MATE_CLASSES; ++i) classPtr[i] = classes[i];
  for (int grp = 0; grp < MateFrame::GetGrpsNo(); ++grp) {
    int nMortar = 0, nClass = 0;
    ASSERT_EQ(MateFrame::GetGrp(grp, name, &nMortar, &nClass, mortarPtr, classPtr), 1);
    EXPECT_LE(nMortar, C1MaterialStone::kMortarSlots) << grp;
    EXPECT_LE(nClass, MURA_MATE_CLASSES) << grp;
  }

  // Ten actions of factors with 56 digits each: about 65 characters an entry.
  const SampleWall s;
  const int h = OpenSample(s);
  G::SetMate(h, 0, &s.mate);
  SLoadCombinationIn c{};
  c.iKind = 1, c.n = 10;
  for (int id = 0; id < c.n; ++id) {
    const C1KombX::SLoadCase lc{id, 1 + id % 5};
    G::SetLoadCase(h, &lc);
    c.iLoadCase[id] = id, c.dFactor[id] = 1.0e55;
  }
  G::SetLoadCombination(h, &c);
  SResult summary;
  ASSERT_EQ(CalcSample(s, h, summary), 1);
  std::string full;
  ASSERT_EQ(Walls().Find(h)->GetKombination(0, full, 100000), 1);
  ASSERT_GE(full.size(), kKombinationSize);
  char komb[kKombinationSize];
  ASSERT_EQ(G::GetKombination(h, 0, komb), 1);
  const std::string text = komb;
  EXPECT_GT(text.size(), kKombinationSize - 70);  // only what did not fit is left out
  const std::string lastCode = text.substr(text.rfind('*') + 1);
  EXPECT_TRUE(lastCode == "g" || lastCode == "qr" || lastCode == "ql" || lastCode == "wd" ||
              lastCode == "ws")
      << "no entry is cut: " << text;
  G::Close(h);
}

TEST(MurvexExportFrame, ShearOfOneSection) {
  const SampleWall s;
  const int h = OpenSample(s);
  G::SetMate(h, 0, &s.mate);
  SShear shear{};
  shear.dV = 10.0, shear.dDim1 = 100.0, shear.dDim2 = 24.0;  // factor 0 counts as 0.9
  shear.outUtl = std::numeric_limits<double>::quiet_NaN();   // outputs are not read
  EXPECT_EQ(G::CalcShear(h, &shear), 1);
  EXPECT_NEAR(shear.outTau, 0.069444, 1e-6);  // 1.5 V / (d1 d2 c) in N/mm²
  EXPECT_GT(shear.outUtl, 0.0);
  // An input that is no finite number: 0, nothing written, error 1.
  shear.dV = std::numeric_limits<double>::infinity();
  shear.outUtl = -5.0;
  EXPECT_EQ(G::CalcShear(h, &shear), 0);
  EXPECT_EQ(shear.outUtl, -5.0);
  EXPECT_EQ(LastError(), "FatalError in function:  C1Murvex::CalcShear");
  G::Close(h);
  const int n = M::Start("EC", 0, 1.5, 1.3, 1.0);
  double inputs[kDoubleCount<SShear>] = {10.0, std::numeric_limits<double>::quiet_NaN(), 0, 0,
                                         100.0, 24.0, 1.0, 0};
  EXPECT_EQ(M::CalcShear(n, inputs), 0);
  EXPECT_EQ(LastError(), "FatalError in function:  C1Murvex::CalcShear");
  M::Close(n);
}

// MURA_CalcShear in the plane, in both layouts.  EN 1996-1-1 3.6.2(3) under
// annex code 0: fvk0 0.2, fb 10, fbt 1.0 N/mm², σd 2.0 N/mm² (0.2 kN/cm²):
// fvk0 + 0.4·σd = 1.0 > 0.065·10 = 0.65 N/mm²; the units' tensile rule of
// DIN EN 1996-1-1/NA, fvlt = 0.45·√(1 + 2) = 0.779423 N/mm², stays a further
// limit.  Annex code 1 keeps 1.0, and fvlt governs.  τ = 1.5·30/(100·24)
// kN/cm² = 0.1875 N/mm²; γM1 1.5.
TEST(MurvexExportFrame, ShearInThePlaneOfOneSection) {
  SMate mate = SampleWall().mate;
  mate.fvk0 = 0.2, mate.fbtcal = 1.0, mate.dUnitStrength = 10.0;
  constexpr double kFvlt = 0.779423;
  for (const auto& [annex, fvk] : {std::pair{0, 0.65}, {1, 1.0}}) {
    SShear shear{};
    shear.dV = 30.0, shear.dSigma = 0.2, shear.iInPlane = 1;
    shear.dDim1 = 100.0, shear.dDim2 = 24.0, shear.dFactor = 1.0;
    const auto expect = [&, annex = annex, fvk = fvk](const SShear& out, const char* build) {
      EXPECT_NEAR(out.outTau, 0.1875, 1e-12) << build << " annex " << annex;
      EXPECT_NEAR(out.outFvdFriction * 1.5, fvk, 1e-9) << build << " annex " << annex;
      EXPECT_NEAR(out.outFvdTensile * 1.5, kFvlt, 1e-6) << build << " annex " << annex;
      EXPECT_NEAR(out.outUtl, 0.1875 * 1.5 / std::min(fvk, kFvlt), 1e-5)
          << build << " annex " << annex;
    };

    const int h = G::Start("EC", annex, 1.5, 1.3, 1.0);
    ASSERT_EQ(G::SetMate(h, 0, &mate), 1);
    SShear wide = shear;
    ASSERT_EQ(G::CalcShear(h, &wide), 1);
    expect(wide, "MurvexG");
    G::Close(h);

    const int n = M::Start("EC", annex, 1.5, 1.3, 1.0);
    double mateDoubles[kDoubleCount<SMate>], shearDoubles[kDoubleCount<SShear>];
    ToDoubles(mate, mateDoubles);
    ASSERT_EQ(M::SetMate(n, 0, mateDoubles), 1);
    ToDoubles(shear, shearDoubles);
    ASSERT_EQ(M::CalcShear(n, shearDoubles), 1);
    SShear narrow{};
    ASSERT_TRUE(FromDoubles(shearDoubles, narrow));
    expect(narrow, "Murvex");
    M::Close(n);
  }
}

// The wall's own check in its plane (MURA_CalcWall) takes the same limit.
// The sample wall with units of fb 1.0 N/mm² and 10 kN of the imposed action
// in its plane at mid-height (5 kN at the bottom, no moment there): under
// annex code 0 the friction rule is 0.065·1.0 = 0.065 N/mm² in every
// variant, below fvk0 0.26 N/mm² and the units' tensile rule (at least
// 0.45·fbt = 0.45·0.384 N/mm²), so fvd = 0.065/1.5.  Annex code 1 has no
// such limit: fvd stays min(fvk0 + 0.4·σd, fvlt)/1.5, at least 0.1728/1.5.
// Murvex takes no additional loads, so its wall has no shear in its plane.
TEST(MurvexExportFrame, WallShearInThePlaneUnderTheRecommendedLimit) {
  SampleWall s;
  s.mate.dUnitStrength = 1.0;
  for (int annex : {0, 1}) {
    const int h = G::Start("EC", annex, 1.5, 1.3, 1.0);
    for (int row = 0; row < 3; ++row) G::SetGeom(h, row, &s.geom[row]);
    G::SetFloor(h, 0, &s.floor[0]);
    G::SetFloor(h, 2, &s.floor[2]);
    ASSERT_EQ(G::SetMate(h, 0, &s.mate), 1);
    SLoadAdditional load{};
    load.iEinw = 2, load.iType = 2, load.P = 10.0, load.x = 1.375;
    ASSERT_EQ(G::SetLoadAdditional(h, &load), 1);
    SResult summary;
    ASSERT_EQ(CalcSample(s, h, summary), 1) << annex;
    EXPECT_NEAR(summary.QSu, 1.5 * 5.0, 1e-9) << annex;
    if (annex == 0)
      EXPECT_NEAR(summary.fvdSu, 0.065 / 1.5, 1e-12);
    else
      EXPECT_GE(summary.fvdSu, 0.45 * 0.384 / 1.5 - 1e-9);
    G::Close(h);
  }
}

// Numbers that describe no masonry wall are refused by the calculation in
// either layout (error 2), which then leaves no results, before anything
// could come out infinite or not a number.
TEST(MurvexExportFrame, CalcWallRefusesInputWithoutMeaning) {
  const struct {
    const char* what;
    void (*spoil)(SampleWall&);
    const char* method;
  } cases[] = {
      {"fk 0", [](SampleWall& s) { s.mate.fk = 0.0; }, "CalcWall (material row 0 refused)"},
      {"fk < 0", [](SampleWall& s) { s.mate.fk = -5.0; }, "CalcWall (material row 0 refused)"},
      {"fk 1e308", [](SampleWall& s) { s.mate.fk = 1e308; }, "CalcWall (material row 0 refused)"},
      {"E 1e308", [](SampleWall& s) { s.mate.dE = 1e308; }, "CalcWall (material row 0 refused)"},
      {"bearing < 0", [](SampleWall& s) { s.system.dBearing = -24.0; }, "CalcWall (bearing refused)"},
      {"bearing 1e308", [](SampleWall& s) { s.system.dBearing = 1e308; }, "CalcWall (bearing refused)"},
      {"t 1e-10", [](SampleWall& s) { s.geom[1].dThickness = 1e-10; },
       "CalcWall (geometry row 1 refused)"},
      {"t 1e308", [](SampleWall& s) { s.geom[1].dThickness = 1e308; },
       "CalcWall (geometry row 1 refused)"},
  };
  for (const auto& c : cases) {
    SampleWall s;
    c.spoil(s);
    const std::string text = std::string(" in function:  C1Murvex::") + c.method;

    const int h = OpenSample(s);
    ASSERT_EQ(G::SetMate(h, 0, &s.mate), 1) << c.what;
    SResult summary;
    EXPECT_EQ(CalcSample(s, h, summary), -2) << c.what;
    EXPECT_EQ(LastError(), text) << c.what;
    EXPECT_EQ(summary.minNo, 0.0) << c.what;
    EXPECT_EQ(G::GetNoLoad(h), 0) << c.what;
    G::Close(h);

    int n = 0;
    EXPECT_EQ(CalcNarrowSample(s, 0.0, n), -2) << c.what;
    EXPECT_EQ(LastError(), text) << c.what;
    EXPECT_EQ(M::GetNoLoad(n), 0) << c.what;
    M::Close(n);
  }
}

// Loads whose forces, or whose sum in a combination, leave the range of
// doubles give error 12 instead of infinite forces in a summary that passes.
TEST(MurvexExportFrame, ForcesBeyondTheRangeOfDoublesAreRefused) {
  const SampleWall s;
  for (double P : {1.4e308, std::numeric_limits<double>::max()}) {  // times 1.35
    const int h = OpenSample(s);
    G::SetMate(h, 0, &s.mate);
    SLoadAdditional load{};
    load.iEinw = 1, load.iType = 0, load.P = P;
    ASSERT_EQ(G::SetLoadAdditional(h, &load), 1);
    SResult summary;
    EXPECT_EQ(CalcSample(s, h, summary), -12) << P;
    G::Close(h);
  }
}

// A material whose strength lies near the largest double has, over a partial
// factor below 1, a design strength beyond the range of N/mm²: the section is
// not checked, and nothing the host reads is infinite.
TEST(MurvexExportFrame, ShearStrengthBeyondTheRangeOfDoublesIsNoPass) {
  const SampleWall s;
  const int h = G::Start("EC", 0, 0.5, 0.5, 1.0);
  SMate mate = s.mate;
  mate.fvk0 = std::numeric_limits<double>::max();
  mate.dUnitStrength = 0.0, mate.iKlasse = 0;  // no fb: no limit 0.065 fb out of the plane
  ASSERT_EQ(G::SetMate(h, 0, &mate), 1);
  SShear shear{};
  shear.dV = 10.0, shear.dDim1 = 100.0, shear.dDim2 = 24.0;
  EXPECT_EQ(G::CalcShear(h, &shear), 1);
  EXPECT_EQ(shear.outUtl, 999.0);
  for (double out : {shear.outTau, shear.outFvdFriction, shear.outFvdTensile}) EXPECT_TRUE(std::isfinite(out));
  G::Close(h);
}

}  // namespace
