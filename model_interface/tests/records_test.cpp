// Boundary records: defaults against published values, the copy rules, texts
// that do not fit, IsEmpty.  Sizes and offsets are held by the header's
// static_asserts, compiled into every test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <new>
#include <numbers>
#include <utility>
#include <vector>

#include "ZQ_TEKTRA_Interface.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// Checks the boundary records in three ways: what a default-constructed record holds, which bytes
// its assignment and copy constructor carry over, and when SInternalForces counts as empty. The
// default tests pass tables of named value pairs to ExpectDefaults. The copy tests work on raw
// bytes: KeptRuns fills source and target with patterns that differ at every offset, copies, and
// returns the stretches that still differ, which ExpectCopies compares with the runs listed for
// the record. Further tests use ordinary field values to look at reserves, borrowed pointers and
// texts that fill their field without a terminator.
struct Default {
  const char* what;
  double value;
  double expected;
};

// The tolerance is relative: an expected 20.0 may be off by 2e-11, an expected 210000.0 by 2.1e-7.
// An expected 0 would leave a tolerance of 0 and demand equality.
void ExpectDefaults(const std::vector<Default>& table) {
  for (const Default& d : table) EXPECT_NEAR(d.value, d.expected, 1e-12 * std::fabs(d.expected)) << d.what;
}

TEST(RecordDefaults, ConcreteIsC20_25) {
  const SMaterialConcrete c;
  EXPECT_STREQ(c.Name, "C20/25");
  ExpectDefaults({
      {"fck, EN 1992-1-1 Table 3.1", c.fck, 20.0},
      {"fctm = 0.30 fck^(2/3), EN 1992-1-1 Table 3.1", c.fctm, 2.2},
      {"Ecm, EN 1992-1-1 Table 3.1", c.Ecm, 30000.0},
      {"eps_c1 2.0 per mille (compression), Table 3.1", c.epsilon_c1, -2.0},
      {"eps_cu1 3.5 per mille (compression), Table 3.1", c.epsilon_c1u, -3.5},
      {"G = Ecm / (2 (1 + 0.2)), 3.1.3(4)", c.G, 30000.0 / (2.0 * 1.2)},
      {"Poisson's ratio 0.2, 3.1.3(4)", c.mue, 0.2},
      {"gamma_c persistent, Table 2.1N", c.gamma_cg, 1.5},
      {"gamma_c accidental, Table 2.1N", c.gamma_ca, 1.2},
      {"alpha_T 10e-6/K, 3.1.3(5)", c.alpha_t, 1e-05},
      {"unit weight reinforced, EN 1991-1-1 Table A.1", c.gamma, 25.0},
      {"unit weight plain, EN 1991-1-1 Table A.1", c.gamma_u, 24.0},
  });
  // The fctm of Table 3.1 follows from fck.
  EXPECT_NEAR(0.30 * std::cbrt(20.0 * 20.0), c.fctm, 0.05);  // 2.21, tabled as 2.2
}

// epsilon_yd stays out of the table because it is held rounded: 500 / 1.15 / 200000 * 1000 =
// 2.1739, and the tolerance of 0.005 admits 2.17 but not 2.2.
TEST(RecordDefaults, ReinforcementIsB500) {
  const SMaterialReinforcement r;
  EXPECT_STREQ(r.Name, "BSt 500A");
  ExpectDefaults({
      {"fyk", r.fyk, 500.0},
      {"Es, EN 1992-1-1 3.2.7(4)", r.E, 200000.0},
      {"gamma_s persistent, Table 2.1N", r.gamma_sg, 1.15},
      {"gamma_s accidental, Table 2.1N", r.gamma_sa, 1.0},
      {"unit weight of steel, EN 1991-1-1 Table A.4", r.gamma, 78.5},
  });
  // eps_yd = fyk / gamma_s / Es = 500 / 1.15 / 200000 = 2.17 per mille.
  EXPECT_NEAR(r.epsilon_yd, 500.0 / 1.15 / 200000.0 * 1000.0, 0.005);
}

// G is compared with the rounded 81000. The formula itself gives 210000 / 2.6 = 80769, which the
// relative tolerance of 1e-12 would refuse.
TEST(RecordDefaults, SteelIsS235) {
  const SMaterialSteel s;
  EXPECT_STREQ(s.Name, "C20/25");  // the default grade text is the concrete's
  ExpectDefaults({
      {"fy t <= 40 mm, EN 1993-1-1 Table 3.1", s.fyk, 235.0},
      {"fy 40 < t <= 80 mm, EN 1993-1-1 Table 3.1", s.fykt, 215.0},
      {"fu t <= 40 mm, EN 1993-1-1 Table 3.1", s.fuk, 360.0},
      {"E, EN 1993-1-1 3.2.6", s.E, 210000.0},
      {"G = E / (2 (1 + 0.3)) ~ 81000, 3.2.6", s.G, 81000.0},
      {"alpha 12e-6/K, 3.2.6", s.alpha_t, 1.2e-05},
      {"gamma_M0, 6.1", s.gamma_m, 1.0},
      {"gamma_M1, 6.1", s.gamma_m1, 1.0},
      {"gamma_M2, 6.1", s.gamma_m2, 1.25},
      {"gamma_Mf safe-life high consequence, EN 1993-1-9 Table 3.1", s.gamma_mf, 1.35},
      {"unit weight, EN 1991-1-1 Table A.4", s.gamma, 78.5},
  });
}

TEST(RecordDefaults, TimberIsC16) {
  const SMaterialTimber t;
  EXPECT_STREQ(t.Name, "C 16");
  EXPECT_EQ(t.Holzart, 0);
  ExpectDefaults({
      {"fm,k, EN 338 Table 1", t.fmk, 16.0},
      {"ft,0,k, EN 338:2009 Table 1", t.ft0k, 10.0},
      {"fc,0,k, EN 338 Table 1", t.fc0k, 17.0},
      {"fc,90,k, EN 338 Table 1", t.fc90k, 2.2},
      {"E0,mean, EN 338 Table 1", t.E0, 8000.0},
      {"E90,mean, EN 338 Table 1", t.E90, 270.0},
      {"Gmean, EN 338 Table 1", t.G, 500.0},
      {"gamma_M solid timber, EN 1995-1-1 Table 2.3", t.gamma_mg, 1.3},
  });
}

TEST(RecordDefaults, GeometryAndLoads) {
  const SRoofGeometry roof;
  // Rise 4 m over 5 m: atan(4/5) = 38.66 degrees.
  for (double a : roof.alpha) EXPECT_NEAR(a, std::atan2(4.0, 5.0) * 180.0 / std::numbers::pi, 0.005);

  const SWallGeometry wall;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(wall.hoehe[i], 3.0);
    EXPECT_EQ(wall.dicke[i], 16.0);
    EXPECT_EQ(wall.breite[i], 3.0);
  }
  // The four end flags are checked through their sum, which is 4 when each is 1.
  EXPECT_EQ(wall.decke_l_ende[0] + wall.decke_l_ende[1] + wall.decke_r_ende[0] + wall.decke_r_ende[1], 4);

  const SLoading load;
  EXPECT_EQ(load.bEnd, 1);
  EXPECT_STREQ(load.LCGen, "");
  EXPECT_EQ(load.iField + load.iType + load.iDirection + load.loadCase, 0);
  EXPECT_EQ(load.x + load.l + load.p1 + load.p2 + load.F + load.M, 0.0);
  const SLoadingImposedDisplacement disp;
  EXPECT_EQ(disp.bEnd, 1);
  EXPECT_STREQ(disp.LCGen, "");

  const SRoofSupport rs;
  EXPECT_EQ(rs.feder_cv, -1.0);
  EXPECT_EQ(rs.feder_ch, -1.0);
  const SCrossSectionConcreteTimber cs;
  EXPECT_EQ(cs.calcType, 1);
  EXPECT_EQ(cs.d1z + cs.d2z + cs.dx + cs.dy, 16.0);
  const SModulInfos info;
  EXPECT_EQ(info.iAvailable, 1);
  EXPECT_STREQ(info.szModul, "");
  EXPECT_STREQ(info.szProgName, "");
}

// The records are declared without an initialiser, so nothing zeroes their memory first; the
// values seen here are there because the types set them.
TEST(RecordDefaults, FieldsAFreshRecordMustNotLeaveUnset) {
  const SFootingGeometry f;
  EXPECT_EQ(f.anschluss, 0);
  EXPECT_EQ(f.berart, 1);
  const STimberConnection c;
  EXPECT_EQ(c.iValue1, 0);
  EXPECT_EQ(c.iValue2, 0);
  EXPECT_EQ(c.pBeams, nullptr);
  const STimberBeam b;
  // A fresh beam points at an empty text, not at null, so code that reads pszName from an unfilled
  // record finds a valid string.
  ASSERT_NE(b.pszName, nullptr);
  EXPECT_STREQ(b.pszName, "");
  EXPECT_EQ(b.dRole, -1.0);
  EXPECT_EQ(b.bAngleSense, 1);
  EXPECT_EQ(b.bValid, 1);
}

// --- Copy rules -----------------------------------------------------------------
//
// The source is filled with a pattern of non-zero bytes (its texts ended at
// their last byte), the target with a different one; after the assignment the
// bytes the target kept must be exactly the padding and the reserve the
// record keeps.

struct Run {
  // {12, 4} stands for the bytes 12 to 15. The defaulted comparison lets whole lists of runs be
  // compared at once.
  std::size_t offset, length;
  bool operator==(const Run&) const = default;
};

// The remainder is at most 0x5C, so the bytes lie between 0x21 and 0x7D: none is zero and the top
// bit is clear. Offset 7 gives 0x21 + 91 = 0x7C, offset 8 wraps to 0x21 + 11 = 0x2C. KeptRuns
// relies on the clear top bit to build target bytes that differ.
unsigned char SourceByte(std::size_t i) { return static_cast<unsigned char>(0x21 + (i * 13) % 0x5D); }

// Returns, in ascending order, the stretches in which a copied T differs from its source. Pointer
// members hold pattern bytes here, so neither the copy operations nor the destructor of T may read
// through them.
template <class T>
std::vector<Run> KeptRuns(const std::function<void(T&)>& end_texts, bool by_copy_constructor) {
  T src;
  auto* s = reinterpret_cast<unsigned char*>(&src);
  for (std::size_t i = 0; i < sizeof(T); ++i) s[i] = SourceByte(i);
  // This has to come after the fill and before the copy. The pattern contains no zero, so a text
  // would otherwise have no end within its field, and a copy that ends it itself would differ in
  // the last byte.
  end_texts(src);

  alignas(T) unsigned char storage[sizeof(T)];
  T* dst;
  if (by_copy_constructor) {
    // Bytes the copy constructor does not write stay 0xFF, a value SourceByte never yields, so
    // they show up as differences.
    std::memset(storage, 0xFF, sizeof storage);
    dst = new (storage) T(src);
  } else {
    dst = new (storage) T;
    auto* d = reinterpret_cast<unsigned char*>(dst);
    // Setting the top bit moves the pattern to 0xA1 to 0xFD. It therefore differs from the source
    // at every offset, also where end_texts wrote a zero, and a byte that assignment skips cannot
    // look copied.
    for (std::size_t i = 0; i < sizeof(T); ++i) d[i] = SourceByte(i) ^ 0x80;
    *dst = src;
  }
  const auto* d = reinterpret_cast<const unsigned char*>(dst);
  std::vector<Run> runs;
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    if (d[i] == s[i]) continue;
    // Adjoining differences grow one run: bytes 172 to 175 and 256 to 295 come out as {172, 4} and
    // {256, 40}.
    if (!runs.empty() && runs.back().offset + runs.back().length == i)
      ++runs.back().length;
    else
      runs.push_back({i, 1});
  }
  // The object was built by placement new in a local buffer, so its destructor has to be called by
  // hand.
  dst->~T();
  return runs;
}

// `kept` must be sorted and merged the way KeptRuns returns it, since the lists are compared
// element by element. By default there are no texts to end.
template <class T>
void ExpectCopies(std::vector<Run> kept, std::function<void(T&)> end_texts = [](T&) {}) {
  EXPECT_EQ(KeptRuns<T>(end_texts, false), kept) << "assignment";
  // The copy constructor copies the same bytes; what it does not copy may
  // differ from the source or not (defaults of 0.0 in the reserve do).
  for (const Run& r : KeptRuns<T>(end_texts, true)) {
    // One listed run has to hold the whole difference: {260, 8} ends at 268 and fits into {256,
    // 40}, which ends at 296.
    const bool inside = std::any_of(kept.begin(), kept.end(), [&](const Run& k) {
      return r.offset >= k.offset && r.offset + r.length <= k.offset + k.length;
    });
    EXPECT_TRUE(inside) << "copy constructor differs at " << r.offset;
  }
}

// Kept runs: alignment padding (from the offsets) and the reserve doubles of
// the records that do not copy them.
TEST(RecordCopies, CopyExactlyTheirFields) {
  // An empty list demands that assignment carries over every byte of the record.
  ExpectCopies<SControlValues>({});
  ExpectCopies<SCrossSectionConcreteTimber>({{12, 4}, {76, 4}});
  ExpectCopies<SCrossSectionSteel>({{172, 4}, {256, 40}}, [](auto& r) { r.Name[63] = 0; });
  ExpectCopies<SMaterialConcrete>({{224, 40}}, [](auto& r) { r.Name[63] = 0; });
  // The 44 bytes are 4 of padding and five reserve doubles behind them. They adjoin, so they count
  // as one run from 140 to 183.
  ExpectCopies<SMaterialReinforcement>({{140, 44}}, [](auto& r) { r.Name[63] = 0; });
  ExpectCopies<SMaterialSteel>({{176, 40}}, [](auto& r) { r.Name[63] = 0; });
  ExpectCopies<SMaterialTimber>({{172, 44}}, [](auto& r) { r.Name[63] = 0; });
  // Only padding is listed because this record does copy its reserve, as the next test confirms
  // with a value.
  ExpectCopies<SMaterialMasonry>({{84, 4}}, [](auto& r) { r.Name[63] = 0; });
  ExpectCopies<SModulInfos>({}, [](auto& r) {
    r.szModul[15] = r.szShortProgName[15] = r.szShortModuleName[15] = r.szProgName[255] = 0;
  });
  ExpectCopies<SSupport>({{64, 40}});
  ExpectCopies<SRoofSupport>({});
  ExpectCopies<SLoading>({{1, 3}}, [](auto& r) { r.LCGen[51] = 0; });
  ExpectCopies<SLoadingImposedDisplacement>({{1, 3}}, [](auto& r) { r.LCGen[55] = 0; });
  ExpectCopies<SLoadCase>({{17, 7}});
  ExpectCopies<SInternalForces>({{4, 4}});
  ExpectCopies<SLoadTransfer>({{364, 44}}, [](auto& r) { r.szName[255] = r.szShortName[63] = 0; });
  ExpectCopies<SFootingGeometry>({{4, 4}, {132, 4}, {161, 7}, {217, 7}});
  ExpectCopies<SFootingLoading>({{4, 4}}, [](auto& r) { r.bezeichnung[255] = 0; });
  ExpectCopies<SRoofGeometry>({{5, 3}, {161, 7}});
  ExpectCopies<SRoofLoading>({{68, 4}, {92, 4}});
  ExpectCopies<SWallGeometry>({{52, 4}});
  ExpectCopies<STimberBeam>({{26, 2}, {77, 3}});
  ExpectCopies<STimberConnection>({});
  ExpectCopies<STimberConnectionGeometry>({}, [](auto& r) { r.szConnection[255] = 0; });
}

TEST(RecordCopies, ReserveCopiedOrKeptAsTheRecordSays) {
  SSupport support;
  support.dReserve[2] = 7.0;
  SSupport support_target;
  support_target = support;
  EXPECT_EQ(support_target.dReserve[2], 0.0);

  SMaterialConcrete concrete;
  concrete.dReserve[0] = 1.0;
  SMaterialConcrete concrete_target;
  // The target starts with a value other than the default 0.0, which tells a reserve left alone
  // from one that was reset.
  concrete_target.dReserve[0] = 2.0;
  concrete_target = concrete;
  EXPECT_EQ(concrete_target.dReserve[0], 2.0);

  SMaterialMasonry masonry;
  masonry.dReserve[4] = 3.0;
  SMaterialMasonry masonry_target;
  masonry_target = masonry;
  EXPECT_EQ(masonry_target.dReserve[4], 3.0);

  SCrossSectionSteel steel;
  for (int i = 0; i < 10; ++i) steel.values[i] = steel.values2[i] = i + 1.0;
  steel.dReserve[1] = 5.0;
  SCrossSectionSteel steel_target;
  steel_target = steel;
  EXPECT_EQ(steel_target.values[9], 10.0);
  EXPECT_EQ(steel_target.values2[9], 10.0);
  EXPECT_EQ(steel_target.dReserve[1], 0.0);
}

// Copies take over the pointer and not what it points to. The caller's beams and names must
// therefore outlive every record copied from them.
TEST(RecordCopies, TimberRecordsShareTheCallersArrays) {
  STimberBeam beams[2];
  const char name[] = "Pfette";
  beams[1].pszName = name;
  STimberConnection node;
  node.nBeams = 2;
  node.pBeams = beams;
  const STimberConnection copy(node);
  EXPECT_EQ(copy.pBeams, beams);
  STimberBeam beam_copy;
  beam_copy = beams[1];
  EXPECT_EQ(beam_copy.pszName, name);
}

TEST(RecordCopies, TextsThatDoNotFitAreCutAndEnded) {
  struct Case {
    std::size_t field;
    std::function<const char*(const std::string&)> copy;
  };
  // 300 characters exceed the largest field, 256 bytes, so each memcpy below finds enough to fill
  // its field without a terminator.
  const std::string long_text(300, 'x');
  const std::vector<Case> cases = {
      {52, [](const std::string& t) {
         // The target is static because the lambda returns a pointer into it, which strlen reads
         // after the lambda has ended.
         static SLoading to;
         SLoading from;
         std::memcpy(from.LCGen, t.data(), sizeof from.LCGen);  // no terminator
         to = from;
         return to.LCGen;
       }},
      {56, [](const std::string& t) {
         static SLoadingImposedDisplacement to;
         SLoadingImposedDisplacement from;
         std::memcpy(from.LCGen, t.data(), sizeof from.LCGen);
         to = from;
         return to.LCGen;
       }},
      {64, [](const std::string& t) {
         static SMaterialSteel to;
         SMaterialSteel from;
         std::memcpy(from.Name, t.data(), sizeof from.Name);
         to = from;
         return to.Name;
       }},
      {256, [](const std::string& t) {
         static STimberConnectionGeometry to;
         STimberConnectionGeometry from;
         std::memcpy(from.szConnection, t.data(), sizeof from.szConnection);
         to = from;
         return to.szConnection;
       }},
  };
  // The last byte of the field must have become the terminator: 51 characters remain of a field of
  // 52.
  for (const Case& c : cases) EXPECT_EQ(std::strlen(c.copy(long_text)), c.field - 1) << c.field;
}

// The limit itself still counts as empty: 0.01 does, 0.0101 does not, whatever the sign. A NaN
// fails every ordered comparison, so its result depends on how the check is phrased; the last case
// fixes it as not empty.
TEST(InternalForces, IsEmptyUpToOneHundredthInMagnitude) {
  struct Case {
    const char* what;
    std::function<void(SInternalForces&)> set;
    bool empty;
  };
  const std::vector<Case> cases = {
      {"all zero, iKLED 3", [](SInternalForces& f) { f.iKLED = 3; }, true},
      {"fifteenth component 0.5", [](SInternalForces& f) { f.dForces[14] = 0.5; }, false},
      {"every component +-0.01",
       [](SInternalForces& f) {
         for (int i = 0; i < 15; ++i) f.dForces[i] = i % 2 ? 0.01 : -0.01;
       },
       true},
      {"first component -0.0101", [](SInternalForces& f) { f.dForces[0] = -0.0101; }, false},
      {"reserve only", [](SInternalForces& f) { f.dReserve[0] = 9.0; }, true},
      {"a NaN component", [](SInternalForces& f) { f.dForces[3] = std::nan(""); }, false},
  };
  for (const Case& c : cases) {
    SInternalForces f;
    c.set(f);
    EXPECT_EQ(f.IsEmpty(), c.empty) << c.what;
  }
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
