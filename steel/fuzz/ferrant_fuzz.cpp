// libFuzzer target: the exports of libFerrantG.so driven by raw bytes, as a
// careless host would drive them, and the shear buckling check of the web,
// which only the member object offers.  Each input is a short script: one byte
// picks an export, the next bytes pick its arguments from tables of
// realistic, degenerate and non-finite values (or give a raw double).  Both
// families of members are opened: from the standard database, from
// generated shapes, from wall lines, and over a JqxReg profile the target
// holds itself and may change or delete behind the member's back.
//
// Nothing may crash or read out of bounds, and the target aborts when
//   - a check that returns 1 leaves a utilisation or any other field of its
//     record (c/t and its limits, slenderness, reduction factors, delta n)
//     that is not finite,
//   - a check reports a pass (result 1, utilisation from 0 to 1) for a
//     loaded member whose buckling length or strength is beyond what can be
//     computed, or a modulus below any material is taken,
//   - a text is not terminated within its documented size (the last error
//     within FRT_LAST_ERROR_SIZE, names within their fields),
//   - a handle of one family is valid in the other.
// The records are allocated at their exact sizes, so that a write beyond
// one is caught by AddressSanitizer.
//
// Build with clang and run on a copy of the corpus (keep in steel/fuzz/corpus
// only inputs that found a fault, and a few that add the most coverage the
// kept ones lack, named coverage_N):
//   CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DPROJECT_SANITIZE=ON -DSTEEL_FUZZ=ON
//   cmake --build build/fuzz --target steel_fuzz
//   cp -r steel/fuzz/corpus /tmp/steel_corpus
//   build/fuzz/steel/steel_fuzz -max_total_time=60 /tmp/steel_corpus
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <vector>

// FRT_NARROW_BUILD 1 runs the target against the narrow build's exports.
#ifndef FRT_NARROW_BUILD
#define FRT_NARROW_BUILD 0
#endif
#if FRT_NARROW_BUILD
#include "Ferrant.h"
#else
#include "FerrantG.h"
#endif
#include "JqxReg.h"
#include "c1_ferrant.h"
#include "frt_record_ops.h"
#include "fuzz_input.h"
#include "handle_registry.h"

namespace {

// The arguments only the full build's Start functions take.
#if FRT_NARROW_BUILD
#define FULL_ONLY(...)
#else
#define FULL_ONLY(...) , __VA_ARGS__
#endif

// Closes every member of a family (the narrow build exports no CloseAll).
void CloseAll(bool hFamily) {
#if FRT_NARROW_BUILD
  Ferrant::Registries().CloseAll(hFamily ? Ferrant::Family::kH : Ferrant::Family::kI);
#else
  (hFamily ? FRT_hCloseAll : FRT_iCloseAll)();
#endif
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The input, read front to back; zeros once it is used up.  Every read is a
// statement of its own (or an initialiser), never one of several arguments
// of a call, whose order compilers choose: the kept inputs must mean the same
// under gcc as under clang.
class Script : public FuzzInput {
 public:
  using FuzzInput::FuzzInput;
  // An entry of the table, or a raw double for a byte beyond it.
  template <size_t N>
  double Pick(const double (&table)[N]) {
    const uint8_t b = Byte();
    return b < N ? table[b] : (b < 0xF0 ? table[b % N] : Raw());
  }
  template <class T, size_t N>
  T Of(const T (&table)[N]) {
    return table[Byte() % N];
  }
};

const double kForces[] = {0.0, 10.0, -10.0, 150.0, -500.0, 25.0, -3.5, 1e4, -1e4, 1e-300,
                          1e300, -1e300, kNaN, kInf, -kInf, 0.1, 2000.0, -0.0};
const double kStrengths[] = {235.0, 355.0, 275.0, 0.0, -235.0, 1e-300, 1e300, kNaN, kInf, 460.0};
const double kGammas[] = {1.0, 1.1, 1.25, 0.0, -1.0, 0.0005, 1e300, kNaN, kInf, 0.001};
const double kAngles[] = {0.0, 90.0, 45.0, -30.0, 1e300, kNaN, kInf, 360.0, 0.5};
const double kLengths[] = {0.0, 1.0, 3.5, 6.0, 12.0, -1.0, 1e-300, 1e300, kNaN, kInf, 0.001, 100.0};
const double kFactors[] = {1.0, 0.9, 0.6, 0.4, 0.0, -1.0, 1.12, 2.5, 1e-300, 1e300, kNaN, kInf};
const double kOrdinates[] = {0.0, 10.0, -10.0, 15.0, -15.0, 1e300, kNaN, kInf};
const double kField[] = {0.0, 0.0005, 50.0, 300.0, 1000.0, -10.0, 1e300, kNaN, kInf, 0.002};
const double kCoefficients[] = {0.0, 0.005, 4.0, 0.43, 5.34, -4.0, 1e300, kNaN, kInf, 23.9};
const double kCoordinates[] = {0.0, 5.0, -5.0, 10.0, -10.0, 20.0, 0.0001, 1e300, kNaN, kInf, 7.5};
const double kThicknesses[] = {1.0, 0.5, 2.0, 0.0, -1.0, 1e-300, 1e300, kNaN, 0.8, 1.5};
const double kRadii[] = {0.0, 0.0, 0.5, 1.5, -1.0, kNaN, 50.0};
const double kDimensions[] = {0.0, 1.0, 10.0, 20.0, 0.5, 0.25, 1.5, -1.0, 1e-300, 1e300, kNaN,
                              kInf, 30.0, 0.05};
const double kMaterial[] = {210000.0, 81000.0, 5.0, 0.0, -1.0, 1e-300, 1e300, kNaN, kInf};
const double kStresses[] = {0.0, 100.0, -100.0, 235.0, -235.0, 1e-300, 1e300, -1e300, kNaN, kInf};

const char* const kNorms[] = {"EC", "DIN", "DIN4114", "AISC", "CSA", "SIA", "ec", "din", "", nullptr,
                              "EN", "AISC "};
const char* const kTraces[] = {"", nullptr, "NUL"};
struct DbProfile {
  const char* folder;
  const char* name;
};
const DbProfile kDbProfiles[] = {
    {"IPE", "IPE 300"},         {"IPE", "IPE 80"},        {"HEA", "HEA 1000"},
    {"HEB", "HEB 200"},         {"HEM", "HEM 320"},       {"CHS", "CHS 139.7x5"},
    {"SHS", "SHS 90x90x6.3"},   {"RHS", "RHS 500x300x16"}, {"IPE", "IPE 999"},
    {"XYZ", "IPE 300"},         {"", ""},                 {nullptr, "IPE 300"},
    {"IPE", nullptr},           {"ipe", "ipe 300"},
};
const char* const kDbPaths[] = {JQX_STANDARD_DB, JQX_STANDARD_DB, JQX_STANDARD_DB, "", nullptr,
                                "/nonexistent/x.jqz"};

// Shape codes with dimensions JqxReg takes (cm).
struct Shape {
  int code;
  double dims[7];
};
const Shape kShapes[] = {
    {0, {27.86, 0.71, 15, 1.07, 15, 1.07, 1.5}},  {0, {30, 1, 20, 2, 10, 1, 0}},
    {2, {27, 0.7, 10, 1.5, 10, 1.5, 1.2}},         {3, {20, 1, 20, 1.5, 0, 0, 1}},
    {4, {20, 1, 10, 1, 10, 1, 0}},                 {5, {15, 1, 10, 1, 0, 0, 1}},
    {6, {20, 10, 0, 0, 0, 0, 0}},                  {8, {16.83, 0.5, 0, 0, 0, 0, 0}},
    {9, {20, 0.8, 10, 0.8, 0, 0.8, 0}},            {9, {30, 1.0, 20, 1.0, 0, 1.0, 1.5}},
    {1, {20, 1, 10, 1, 10, 1, 0}},                 {7, {20, 1, 10, 1, 10, 1, 0}},
    {-1, {20, 1, 10, 1, 10, 1, 0}},                {10, {20, 1, 10, 1, 10, 1, 0}},
};

// A shape from the table, its dimensions kept, all drawn, or one changed.
Shape DrawShape(Script& s) {
  Shape shape = s.Of(kShapes);
  const uint8_t how = s.Byte();
  if (how % 4 == 1) {
    for (double& d : shape.dims) d = s.Pick(kDimensions);
  } else if (how % 4 == 2) {
    const int k = s.Byte() % 7;
    shape.dims[k] = s.Pick(kDimensions);
  } else if (how % 4 == 3) {
    shape.code = int(int8_t(s.Byte()));
  }
  return shape;
}

FRT_InternalForces DrawForces(Script& s) {
  FRT_InternalForces f;
  const uint8_t how = s.Byte();
  if (how % 2 == 0) {
    // One force, the rest 0: the usual case of a single action.
    f = FRT_InternalForces{};
    const int k = s.Byte() % 8;
    (&f.N)[k] = s.Pick(kForces);
  } else {
    for (double* v = &f.N; v <= &f.Mw; ++v) *v = s.Pick(kForces);
  }
  return f;
}

// Crane data: a wheel on either flange, realistic or drawn values.
void DrawCrane(Script& s, FRT_KranData& d) {
  d = FRT_KranData{};
  const uint8_t how = s.Byte();
  d.mode = how % 4 == 3 ? int(int8_t(s.Byte())) : how % 2;
  d.fyFlange = s.Pick(kStrengths);
  d.F1 = s.Pick(kForces);
  d.F2 = s.Pick(kForces);
  d.spacing = s.Pick(kLengths);
  d.railFixing = int(int8_t(s.Byte())) % 3;
  d.bfr = s.Pick(kDimensions);
  d.hr = s.Pick(kDimensions);
  d.tPad = s.Pick(kThicknesses);
  d.Ar = s.Pick(kDimensions);
  d.Ir = s.Pick(kDimensions);
  d.er = s.Pick(kDimensions);
  d.bAtWeldToe = s.Byte() % 2;
  d.endType = int(int8_t(s.Byte())) % 4;
  d.xw = s.Pick(kLengths);
  d.nTip = s.Pick(kDimensions);
  d.sigmaFlange[0] = s.Pick(kStresses);
  d.sigmaFlange[1] = s.Pick(kStresses);
}

// A broken invariant: which one, then abort (the fuzzer keeps the input).
[[noreturn]] void Fail(const char* what, int line) {
  std::fprintf(stderr, "ferrant_fuzz.cpp:%d: %s\n", line, what);
  std::abort();
}
#define EXPECT(c) ((c) ? void(0) : Fail(#c, __LINE__))
#define EXPECT_FINITE(v) EXPECT(std::isfinite(v))
#define EXPECT_TERMINATED(text, size) EXPECT(std::memchr(text, 0, size) != nullptr)

// A heap block of exactly the record's size, filled with a pattern that
// makes any value left unwritten a NaN-free, recognisable number.
template <class T>
std::unique_ptr<T> Record() {
  auto r = std::make_unique<T>();
  std::memset(static_cast<void*>(r.get()), 0x41, sizeof(T));
  return r;
}

// Whether the member carries a force no check may call negligible (normal
// force, shear or bending, which stress every section).
bool Loaded(const FRT_InternalForces& f) {
  for (double v : {f.N, f.Vy, f.Vz, f.My, f.Mz})
    if (std::fabs(v) >= 1e-3) return true;
  return false;
}
// A yield strength of no steel, so small that any load exceeds it.
bool StrengthBeyondRange(double fy) { return fy > 0.0 && fy < 1e-200; }
// A buckling length (m) whose slenderness squares beyond double range.
bool LengthBeyondRange(double sk) { return sk >= 1e150; }
// A result that reads as a pass.
bool Passes(double utl) { return utl >= 0.0 && utl <= 1.0; }

void ExpectFinite(const FRT_ResBuckling& r) {
  for (double v : {r.utl, r.dn_y, r.dn_z, r.lambda_y, r.lambdaBar_y, r.kappa_y, r.utl_y, r.lambda_z,
                   r.lambdaBar_z, r.kappa_z, r.utl_z})
    EXPECT_FINITE(v);
}

void ExpectFinite(const FRT_ResElasticElement& e) {
  for (double v : {e.sigma, e.tau, e.sigmaV, e.utlSigma, e.utlSigmaV, e.utlTau, e.ct, e.limit1, e.limit2,
                   e.limit3, e.limit3b, e.shearLimit})
    EXPECT_FINITE(v);
}

void CheckLastError() {
  std::unique_ptr<char[]> text(new char[FRT_LAST_ERROR_SIZE]);
  std::memset(text.get(), 'x', FRT_LAST_ERROR_SIZE);
  EXPECT(FRT_hGetLastError(text.get()) == 1);
  EXPECT_TERMINATED(text.get(), FRT_LAST_ERROR_SIZE);
  EXPECT(FRT_iGetLastError(nullptr) == 0);
}

// The members opened so far and the target's own profiles.
// A cold-formed description, alive as long as the members that keep its
// address.
#if !FRT_NARROW_BUILD
struct ColdFormed {
  std::vector<FRT_ColdFormedElement> elements;
  std::vector<std::vector<int32_t>> plates;
  std::vector<FRT_ColdFormedGroup> groups;
  FRT_ColdFormedData data{};
};
#endif

struct Members {
  std::vector<int> h, i;
  std::vector<int> profiles;
#if !FRT_NARROW_BUILD
  std::deque<ColdFormed> descriptions;
#endif

  // A member of the family (or a handle that is no member of it).
  int Pick(Script& s, bool hFamily) {
    const std::vector<int>& own = hFamily ? h : i;
    const std::vector<int>& other = hFamily ? i : h;
    const uint8_t b = s.Byte();
    if (b < 200 && !own.empty()) return own[b % own.size()];
    if (b < 230 && !other.empty()) return other[b % other.size()];
    const int odd[] = {0, -1, 1, 2, 1 << 30, std::numeric_limits<int>::min()};
    return odd[b % 6];
  }
};

struct Args {
  const char* norm;
  int n;
  double g0, g1, g2, angle;
  const char* trace;
};

Args DrawArgs(Script& s) {
  Args a{};
  a.norm = s.Of(kNorms);
  a.n = int(int8_t(s.Byte()));
  a.g0 = s.Pick(kGammas);
  a.g1 = s.Pick(kGammas);
  a.g2 = s.Pick(kGammas);
  a.angle = s.Pick(kAngles);
  a.trace = s.Of(kTraces);
  return a;
}

void AddLine(Script& s, int h) {
  // 0 and 1 the kinds there are, 2 and 3 none.
  const int kind = s.Byte() % 4;
  const double yA = s.Pick(kCoordinates), zA = s.Pick(kCoordinates);
  const double yE = s.Pick(kCoordinates), zE = s.Pick(kCoordinates);
  const double ta = s.Pick(kThicknesses), te = s.Pick(kThicknesses);
  const double r = s.Pick(kRadii);
  const int result = FRT_hAddLine(h, kind, yA, zA, yE, zE, ta, te, r, r, 0.0, 0.0);
  EXPECT(result == 0 || result == 1);
}

// A local crane record naming the web and the top flange (or no element).
std::unique_ptr<FRT_ResKranLocal> DrawLocal(Script& s) {
  auto local = Record<FRT_ResKranLocal>();
  Ferrant::records::Clear(*local);
  local->element[0][0] = int(int8_t(s.Byte()));
  local->element[1][0] = int(int8_t(s.Byte()));
  return local;
}

const int kCategories[] = {80, 71, 160, 36, 0, -10, 1, 1 << 30};

// Ratios and ranges a fatigue check reports: finite and never negative.
void ExpectFatigueResult(const FRT_ResKranFat& out) {
  for (double v : out.value) EXPECT(std::isfinite(v) && v >= 0.0);
}

// The fatigue checks: a detail's ranges, the crane factors, the crane
// runway at a location, the damage interaction.
void CheckFatigue(Script& s, int m, bool hFamily) {
  const uint8_t what = s.Byte() % 4;
  auto out = Record<FRT_ResKranFat>();
  if (FRT_NARROW_BUILD && what < 2) return;
#if !FRT_NARROW_BUILD
  if (what == 0) {
    double st[8], f[4];
    for (double& v : st) v = s.Pick(kStresses);
    for (double& v : f) v = s.Pick(kFactors);
    const double gammaMf = s.Pick(kGammas);
    const int category = s.Of(kCategories);
    const bool reduce = s.Byte() % 2;
    const int mode = int(int8_t(s.Byte())) % 4;
    const double kNum = s.Pick(kThicknesses), kDen = s.Pick(kThicknesses);
    if ((hFamily ? FRT_hCalcFat : FRT_iCalcFat)(m, st[0], st[1], st[2], st[3], st[4], st[5], st[6],
                                                st[7], f[0], f[1], f[2], f[3], gammaMf, category,
                                                kNaN, reduce, mode, kNum, kDen, out.get()) == 1)
      ExpectFatigueResult(*out);
  } else if (what == 1) {
    double ls = kNaN, lt = kNaN;
    const int k = int(int8_t(s.Byte()));
    if ((hFamily ? FRT_hCalc_KranFatLambda : FRT_iCalc_KranFatLambda)(m, k, &ls, &lt) == 1)
      EXPECT(ls > 0.0 && lt > 0.0 && ls < 2.0 && lt < 2.0);
  } else
#endif
  if (what == 2) {
    double st[4];
    for (double& v : st) v = s.Pick(kStresses);
    const double gammaMf = s.Pick(kGammas);
    const int location = s.Byte() % 7, k = int(int8_t(s.Byte())) % 12;
    const int category = s.Of(kCategories);
    const int mode = int(int8_t(s.Byte())) % 4;
    const double kNum = s.Pick(kThicknesses), kDen = s.Pick(kThicknesses);
    auto d = Record<FRT_KranData>();
    DrawCrane(s, *d);
    d->nWheels = int(int8_t(s.Byte())) % 8;
    auto local = Record<FRT_ResKranLocal>();
    Ferrant::records::Clear(*local);
    for (int j = 0; j < 3; ++j) local->t[j][s.Byte() % 2] = s.Pick(kThicknesses);
    const uint8_t pointers = s.Byte();
    if ((hFamily ? FRT_hCalcKranFat : FRT_iCalcKranFat)(
            m, st[0], st[1], st[2], st[3], gammaMf, location, k, category, mode, kNum, kDen,
            pointers & 1 ? d.get() : nullptr, pointers & 2 ? local.get() : nullptr, out.get()) == 1) {
      ExpectFatigueResult(*out);
      auto last = std::make_unique<double[]>(100);
      EXPECT((hFamily ? FRT_hGetLastValues : FRT_iGetLastValues)(m, last.get()) == 1);
      for (int j = 0; j < 100; ++j) EXPECT_FINITE(last[j]);
    }
  } else {
    double r[4];
    for (double& v : r) v = s.Pick(kFactors);
    double sum = kNaN;
    if ((hFamily ? FRT_hCalcKranFatInteraktion : FRT_iCalcKranFatInteraktion)(m, r[0], r[1], r[2],
                                                                               r[3], &sum) == 1)
      EXPECT(std::isfinite(sum) && sum >= 0.0);
  }
}

// Every check and query on member `m` of the family.
void Check(Script& s, Members& members, bool hFamily, uint8_t op) {
  const int m = members.Pick(s, hFamily);
  switch (op) {
    case 0: {  // elastic stresses
      const double fy = s.Pick(kStrengths);
      FRT_InternalForces f = DrawForces(s);
      const int reserve = s.Byte() % 2;
      auto res = Record<FRT_ResElastic>();
      const int ok = hFamily ? FRT_hCalcElastic(m, fy, &f, reserve, res.get())
                             : FRT_iCalcElastic(m, fy, &f, reserve, res.get());
      if (ok == 1) {
        EXPECT(res->nElements >= 0 && res->nElements < FRT_ELEMENT_ENTRIES);
        EXPECT_FINITE(res->utl);
        EXPECT(res->crossClass >= 0 && res->crossClass <= 4);
        for (int e = 0; e < res->nElements; ++e) {
          const FRT_ResElasticElement& x = res->element[e];
          EXPECT_TERMINATED(x.name, sizeof x.name);
          ExpectFinite(x);
          EXPECT(x.crossClass >= 0 && x.crossClass <= 4);
        }
        const FRT_ResElasticElement& sum = res->summary;
        for (double v : {sum.utlSigma, sum.utlSigmaV, sum.utlTau, sum.ct, sum.limit1, sum.limit2, sum.limit3,
                         sum.limit3b})
          EXPECT_FINITE(v);
        if (StrengthBeyondRange(fy) && Loaded(f)) EXPECT(!Passes(res->utl));
      }
      break;
    }
    case 1: {  // width-to-thickness of one element
      const int element = int(int8_t(s.Byte()));
      const double N = s.Pick(kForces), fyd = s.Pick(kStrengths);
      double start[3], end[3];
      for (double& v : start) v = s.Pick(kStresses);
      for (double& v : end) v = s.Pick(kStresses);
      double out[6];
      const bool nulls = s.Byte() == 0xFF;
      const int ok = (hFamily ? FRT_hCalcCt : FRT_iCalcCt)(
          m, element, N, fyd, nulls ? nullptr : start, end, 0.0, &out[0], &out[1], &out[2],
          &out[3], &out[4], nulls ? nullptr : &out[5]);
      // c/t of a plate of next to no thickness is written as 999999.
      if (ok == 1)
        for (double v : out) EXPECT_FINITE(v);
      break;
    }
    case 2: {  // plastic utilisation
      const double fy = s.Pick(kStrengths);
      FRT_InternalForces f = DrawForces(s);
      const FRT_InternalForces given = f;
      double u = kNaN;
      if ((hFamily ? FRT_hCalcPlastic : FRT_iCalcPlastic)(m, fy, &f, &u) == 1) {
        EXPECT_FINITE(u);
        if (StrengthBeyondRange(fy) && Loaded(given)) EXPECT(!Passes(u));
      }
      break;
    }
    case 3: {  // plastic resistances
      auto values = std::make_unique<double[]>(8);
      if ((hFamily ? FRT_hGetPlasticValues : FRT_iGetPlasticValues)(m, s.Pick(kStrengths),
                                                                     values.get()) == 1)
        for (int k = 0; k < 8; ++k) EXPECT_FINITE(values[k]);
      break;
    }
    case 4: {  // flexural buckling
      const double fy = s.Pick(kStrengths);
      FRT_InternalForces f = DrawForces(s);
      const double sky = s.Pick(kLengths), skz = s.Pick(kLengths);
      const double bY = s.Pick(kFactors), bZ = s.Pick(kFactors);
      const FRT_InternalForces given = f;
      auto res = Record<FRT_ResBuckling>();
      if ((hFamily ? FRT_hCalcBuckling : FRT_iCalcBuckling)(m, fy, &f, sky, skz, bY, bZ,
                                                             res.get()) == 1) {
        ExpectFinite(*res);
        for (double v : {f.Vy, f.Vz, f.My, f.Mz}) EXPECT_FINITE(v);
        // A member buckles under compression over a length (below 1 mm or
        // without compression the check has nothing to do and reports 0):
        // infinitely slender, or on a strength of nothing, it never passes.
        const bool buckles = given.N <= -1e-3 && std::max(sky, skz) >= 1e-3;
        if (buckles && (LengthBeyondRange(sky) || LengthBeyondRange(skz) || StrengthBeyondRange(fy)))
          EXPECT(!Passes(res->utl));
      }
      break;
    }
    case 5: {  // lateral-torsional buckling
      const double fy = s.Pick(kStrengths);
      FRT_InternalForces f = DrawForces(s);
      const double sky = s.Pick(kLengths), skz = s.Pick(kLengths);
      const double bY = s.Pick(kFactors), bZ = s.Pick(kFactors), bLT = s.Pick(kFactors);
      const double b0 = s.Pick(kFactors), bz = s.Pick(kFactors), ksi = s.Pick(kFactors);
      const double zp = s.Pick(kOrdinates), teta = s.Pick(kLengths), n = s.Pick(kFactors);
      const double mki = s.Pick(kForces);
      const FRT_InternalForces given = f;
      auto res = Record<FRT_ResLTBuckling>();
      if ((hFamily ? FRT_hCalcLTBuckling : FRT_iCalcLTBuckling)(m, fy, &f, sky, skz, bY, bZ, bLT,
                                                                 b0, bz, ksi, zp, teta, n, mki,
                                                                 res.get()) == 1) {
        for (double v : {res->utl, res->lambda_K, res->lambda_M, res->kappa_M, res->kappa_N}) EXPECT_FINITE(v);
        ExpectFinite(res->buckling);
        for (double v : {f.Vy, f.Vz, f.My, f.Mz}) EXPECT_FINITE(v);
        // Compression or major-axis bending of an infinitely slender member,
        // or on a strength of nothing, never passes once the check has
        // checked something (a record left cleared: no length, a hollow
        // section, tension alone).
        const bool checked = res->utl != 0.0 || res->lambda_K != 0.0 || res->lambda_M != 0.0;
        const bool loaded = given.N <= -1e-3 || std::fabs(given.My) >= 1e-3;
        if (checked && loaded &&
            (LengthBeyondRange(sky) || LengthBeyondRange(skz) || StrengthBeyondRange(fy)))
          EXPECT(!Passes(res->utl));
      }
      break;
    }
    case 6: {  // plate buckling and the shear buckling of the web
      const double fy = s.Pick(kStrengths);
      const FRT_InternalForces f = DrawForces(s);
      const double sky = s.Pick(kLengths), skz = s.Pick(kLengths);
      const double a = s.Pick(kField), kS = s.Pick(kCoefficients), kT = s.Pick(kCoefficients);
      // Zeros, so that a plate left unchecked reads as the pass it would be.
      auto res = std::make_unique<FRT_ResPlateBuckling>();
      if ((hFamily ? FRT_hCalcPlateBuckling : FRT_iCalcPlateBuckling)(m, fy, &f, sky, skz, a, kS,
                                                                       kT, res.get()) == 1) {
        for (const double* field : {res->utl, res->kSigma, res->kTau, res->kappaPK, res->kappaK, res->kappaP})
          for (int e = 0; e < FRT_ELEMENT_ENTRIES; ++e) EXPECT_FINITE(field[e]);
        // Compression of an infinitely slender member or of a strength of
        // nothing (plates in tension do not buckle).
        if ((LengthBeyondRange(sky) || LengthBeyondRange(skz) || StrengthBeyondRange(fy)) && f.N <= -1e-3) {
          // Some plate of a loaded member must fail; none may read as a pass.
          double worst = 0.0;
          for (double v : res->utl) worst = std::max(worst, v);
          EXPECT(!Passes(worst));
        }
      }
      break;
    }
    case 7: {  // rotational restraint of a decking
      const double E = s.Pick(kMaterial), I = s.Pick(kDimensions), a = s.Pick(kLengths);
      const int spans = int(int8_t(s.Byte()));
      const double cA = s.Pick(kCoefficients), cP = s.Pick(kCoefficients);
      double c = kNaN;
      if ((hFamily ? FRT_hCalcDrehbettung : FRT_iCalcDrehbettung)(m, E, I, a, spans, cA, cP,
                                                                   s.Byte() == 0xFF ? nullptr : &c) == 1)
        EXPECT(std::isfinite(c) && c >= 0.0);
      break;
    }
    case 8: {  // setters
      const uint8_t what = s.Byte();
      if (what % 3 == 0) {
        double values[3] = {s.Pick(kMaterial), s.Pick(kMaterial), s.Pick(kLengths)};
        const int count = int(int8_t(s.Byte())) % 4;
        const int ok = (hFamily ? FRT_hSetAdditionalValues : FRT_iSetAdditionalValues)(
            m, s.Byte() == 0xFF ? nullptr : values, count);
        // E and G divide every slenderness: below 10 N/mm² they are no material.
        if (ok == 1)
          for (int k = 0; k < std::min(count, 2); ++k) EXPECT(std::isfinite(values[k]) && values[k] >= 10.0);
      } else if (what % 3 == 1) {
        const char y = char(s.Byte()), z = char(s.Byte());
        (hFamily ? FRT_hSetBLines : FRT_iSetBLines)(m, y, z);
      } else {
        (hFamily ? FRT_hSetLTBLines : FRT_iSetLTBLines)(m, char(s.Byte()));
      }
      break;
    }
    case 9: {  // queries
      auto last = std::make_unique<double[]>(100);
      (hFamily ? FRT_hGetLastValues : FRT_iGetLastValues)(m, last.get());
      auto tqs = std::make_unique<double[]>(23);
      (hFamily ? FRT_hGetTqsValues : FRT_iGetTqsValues)(m, tqs.get());
      auto dims = std::make_unique<double[]>(hFamily && !FRT_NARROW_BUILD ? 11 : 15);
      (hFamily ? FRT_hGetDimensions : FRT_iGetDimensions)(m, dims.get());
      const int typ = (hFamily ? FRT_hGetProfTyp : FRT_iGetProfTyp)(m);
      const int fei = (hFamily ? FRT_hGetProfTypFei : FRT_iGetProfTypFei)(m);
      EXPECT(typ >= 0 && fei >= 0);
      const int thick = (hFamily ? FRT_hIsDickwandig : FRT_iIsDickwandig)(m);
      EXPECT(thick == 0 || thick == 1);
      if (hFamily) {
        auto element = Record<FRT_ElementLagerung>();
        if (FRT_hGetElementValues(m, int(int8_t(s.Byte())), element.get()) == 1)
          EXPECT_TERMINATED(element->Name, sizeof element->Name);
      }
      // A handle is valid in one family at most.
      EXPECT(FRT_hGetIndexPro(m) == 0 || FRT_iGetIndexPro(m) == 0);
      break;
    }
    case 10:
      if (hFamily) FRT_hCalculate(m);
      break;
    case 11:
      if (hFamily) AddLine(s, m);
      break;
    case 13: {  // shear buckling of the web, over the member's own elastic result
      const double fy = s.Pick(kStrengths);
      const FRT_InternalForces f = DrawForces(s);
      const double a = s.Pick(kField);
      FRT_InternalForces given = f;
      auto elastic = Record<FRT_ResElastic>();
      if ((hFamily ? FRT_hCalcElastic : FRT_iCalcElastic)(m, fy, &given, 0, elastic.get()) != 1) break;
      C1Ferrant* member = Ferrant::Registries().Find(hFamily ? Ferrant::Family::kH : Ferrant::Family::kI, m);
      if (!member) break;
      double lambdaW = kNaN, chiW = kNaN;
      try {
        EXPECT_FINITE(member->Calc_PBSchub(&f, elastic.get(), &lambdaW, &chiW, fy, a));
        EXPECT_FINITE(lambdaW);
        EXPECT_FINITE(chiW);
      } catch (Ferrant::Ferrant_ErrNo) {
      }
      break;
    }
    case 14: {  // crane runway: local stresses, shear lag, Wagner coefficients, wheel loads, fatigue
      const uint8_t pick = s.Byte();
      const uint8_t what = pick % 4;
      if (pick >= 0xF0) {
        CheckFatigue(s, m, hFamily);
      } else if (what == 0) {
        auto d = Record<FRT_KranData>();
        DrawCrane(s, *d);
        auto res = Record<FRT_ResKranLocal>();
        const bool keep = s.Byte() % 2;
        if (keep) {
          for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 2; ++k) res->element[j][k] = int(int8_t(s.Byte()));
        }
        const bool null = s.Byte() == 0xFF;
        if ((hFamily ? FRT_hCalcKranLocal : FRT_iCalcKranLocal)(m, null ? nullptr : d.get(), res.get(),
                                                                keep) == 1) {
          for (double v : {res->leff, res->sigmaOz, res->tauOxz, res->F, res->utl[0], res->utl[1]})
            EXPECT_FINITE(v);
        }
      } else if (what == 1) {
        const int element = int(int8_t(s.Byte())), mode = s.Byte() % 16, location = s.Byte() % 5;
        const double L = s.Pick(kLengths);
        double width = kNaN, factor = kNaN;
        int computed = -1;
        if ((hFamily ? FRT_hCalc_bEff : FRT_iCalc_bEff)(m, element, mode, location, L, &width, &factor,
                                                         &computed) == 1) {
          EXPECT(computed == 0 || computed == 1);
          if (computed == 1) EXPECT(std::isfinite(width) && std::isfinite(factor));
        }
      } else if (what == 2) {
        double ry = kNaN, rz = kNaN, rw = kNaN;
        if ((hFamily ? FRT_hCalcRyRzRw : FRT_iCalcRyRzRw)(m, &ry, &rz, &rw) == 1) {
          EXPECT_FINITE(ry);
          EXPECT_FINITE(rz);
          EXPECT_FINITE(rw);
        }
      } else {
        auto in = Record<FRT_KranLoadInput>();
        in->loadCase = int(int8_t(s.Byte()));
        for (double& v : in->D) v = s.Pick(kForces);
        double loads[3] = {kNaN, kNaN, kNaN};
        if (FRT_GenerateKranLoad(in.get(), loads) == 1)
          for (double v : loads) EXPECT_FINITE(v);
      }
      break;
    }
    case 15: {  // plate buckling by the reduced-stress method
      const double fy = s.Pick(kStrengths);
      const FRT_InternalForces f = DrawForces(s);
      const double a = s.Pick(kField);
      const bool plasticFlange = s.Byte() % 2, hotRolled = s.Byte() % 2;
      auto d = Record<FRT_KranData>();
      DrawCrane(s, *d);
      auto local = DrawLocal(s);
      const uint8_t pointers = s.Byte();
      auto res = Record<FRT_ResKranBuckling>();
      if ((hFamily ? FRT_hCalc_PlateBuckling_RedStress : FRT_iCalc_PlateBuckling_RedStress)(
              m, fy, &f, a, plasticFlange, hotRolled, pointers & 1 ? d.get() : nullptr,
              pointers & 2 ? local.get() : nullptr, res.get()) == 1) {
        for (double v : {res->utlSigmaX, res->utlSigmaZ, res->utlTau, res->FyLy, res->Leff,
                         res->utlFlangeInd})
          EXPECT(std::isfinite(v) && v >= 0.0);
        EXPECT(res->utlInteraction == 0.0);
        for (double v : res->utl) EXPECT(std::isfinite(v) && v >= 0.0);
      }
      break;
    }
#if !FRT_NARROW_BUILD
    case 16: {  // a stiffener for the reduced-stress check
      const int plate = int(int8_t(s.Byte()));
      const double pos = s.Pick(kDimensions), area = s.Pick(kDimensions);
      const double inertia = s.Pick(kDimensions), ecc = s.Pick(kOrdinates);
      const int ok = (hFamily ? FRT_hCalc_PlateBucklingAddStiffener : FRT_iCalc_PlateBucklingAddStiffener)(
          m, plate, pos, area, inertia, ecc);
      EXPECT(ok == 0 || ok == 1);
      break;
    }
    case 17: {  // the effective cross-section, cold-formed or not
      if (s.Byte() % 2) {
        ColdFormed& d = members.descriptions.emplace_back();
        const int elements = s.Byte() % 6;
        for (int k = 0; k < elements; ++k) {
          d.elements.push_back({s.Pick(kDimensions), s.Byte() % 2, int(int8_t(s.Byte())) % 8});
        }
        const int groups = s.Byte() % 5;
        for (int g = 0; g < groups; ++g) {
          std::vector<int32_t>& list = d.plates.emplace_back();
          const int n = s.Byte() % 4;
          for (int k = 0; k < n; ++k) list.push_back(int(int8_t(s.Byte())) % 7);
          FRT_ColdFormedGroup group{};
          group.iStiffenerKind = s.Byte() % 4;
          group.cPart = char(s.Byte() % 3);
          group.bp = s.Pick(kDimensions);
          group.r = s.Pick(kRadii);
          group.phi = s.Pick(kAngles);
          d.groups.push_back(group);
        }
        for (std::size_t g = 0; g < d.groups.size(); ++g) {
          d.groups[g].plates = d.plates[g].data();
          // Sometimes a count beyond the list: the library must not read it.
          d.groups[g].nPlates = s.Byte() % 8 == 0 ? 151 : int32_t(d.plates[g].size());
        }
        d.data.elements = d.elements.data();
        d.data.nElements = s.Byte() % 8 == 0 ? 151 : int32_t(d.elements.size());
        d.data.groups = d.groups.data();
        d.data.nGroups = int32_t(d.groups.size());
        d.data.t = s.Pick(kThicknesses);
        const intptr_t address = s.Byte() % 8 == 0 ? 0 : reinterpret_cast<intptr_t>(&d.data);
        EXPECT((hFamily ? FRT_hSetColdFormedData : FRT_iSetColdFormedData)(m, address) <= 1);
      }
      const double fy = s.Pick(kStrengths);
      FRT_InternalForces f = DrawForces(s);
      const double a = s.Pick(kField);
      const uint8_t flags = s.Byte();
      auto res = Record<FRT_ResElastic>();
      double out[6] = {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN};
      const int eff = (hFamily ? FRT_hMake_EffCrossection : FRT_iMake_EffCrossection)(
          m, fy, &f, a, flags & 1, &out[0], res.get(), &out[1], &out[2], &out[3], &out[4], &out[5],
          nullptr, flags & 2, flags & 4);
      if (eff != 0) {
        for (double v : out) EXPECT_FINITE(v);
        EXPECT(out[3] > 0.0);
        EXPECT(res->crossClass >= 0 && res->crossClass <= 4);
        // Always a handle of the h family.
        EXPECT(FRT_hGetIndexPro(eff) != 0 && FRT_iGetIndexPro(eff) == 0);
        bool known = false;
        for (int h : members.h) known = known || h == eff;
        if (!known) members.h.push_back(eff);
      }
      break;
    }
#endif
    case 18: {  // plate buckling with the effective cross-section
      const double fy = s.Pick(kStrengths);
      const FRT_InternalForces f = DrawForces(s);
      const double a = s.Pick(kField);
      const uint8_t flags = s.Byte();
      auto d = Record<FRT_KranData>();
      DrawCrane(s, *d);
      auto local = DrawLocal(s);
      auto res = Record<FRT_ResKranBuckling>();
      if ((hFamily ? FRT_hCalc_PlateBuckling_EffCrossection : FRT_iCalc_PlateBuckling_EffCrossection)(
              m, fy, &f, a, flags & 1, flags & 2 ? d.get() : nullptr,
              flags & 4 ? local.get() : nullptr, res.get()
#if !FRT_NARROW_BUILD
              , flags & 8
#endif
              ) == 1) {
        for (double v : {res->utlSigmaX, res->utlSigmaZ, res->utlTau, res->utlInteraction,
                         res->FyLy, res->Leff, res->utlFlangeInd})
          EXPECT(std::isfinite(v) && v >= 0.0);
        EXPECT(res->utlInteraction >= res->utlSigmaX);
        for (double v : res->utl) EXPECT(std::isfinite(v) && v >= 0.0);
      }
      break;
    }
    case 12: {  // closing
      const int result = (hFamily ? FRT_hClose : FRT_iClose)(m);
      if (result == 1) {
        std::vector<int>& own = hFamily ? members.h : members.i;
        for (auto it = own.begin(); it != own.end();)
          it = *it == m ? own.erase(it) : it + 1;
      }
      break;
    }
  }
}

void Step(Script& s, Members& members) {
  const uint8_t op = s.Byte();
  // Few members per input: opening one costs the most.
  const bool full = members.h.size() + members.i.size() >= 6;
  if (full && op % 24 < 4) return;
  switch (op % 24) {
    case 0: {  // a database member
      const DbProfile p = s.Of(kDbProfiles);
      const char* path = s.Of(kDbPaths);
      const Args a = DrawArgs(s);
      const int h = FRT_hStart(path, p.folder, p.name, a.norm, a.n, a.g0, a.g1, a.g2 FULL_ONLY(a.angle, a.trace));
      if (h != 0) members.h.push_back(h);
      return;
    }
#if !FRT_NARROW_BUILD
    case 1: {  // a generated shape
      const Args a = DrawArgs(s);
      const Shape sh = DrawShape(s);
      const double* d = sh.dims;
      const int h = FRT_hStartGenerateProfile(a.norm, a.n, a.g0, a.g1, a.g2, sh.code, d[0], d[1],
                                              d[2], d[3], d[4], d[5], d[6], a.angle, a.trace);
      if (h != 0) members.h.push_back(h);
      return;
    }
#endif
    case 2: {  // a member built from wall lines
      const Args a = DrawArgs(s);
      const int h = FRT_hStartOnTheFly(a.norm, a.n, a.g0, a.g1, a.g2 FULL_ONLY(a.angle, a.trace));
      if (h == 0) return;
      members.h.push_back(h);
      const int lines = s.Byte() % 8;
      for (int k = 0; k < lines; ++k) AddLine(s, h);
      FRT_hCalculate(h);
      return;
    }
    case 3: {  // a member over the target's own profile
      int profile = -1;
      const uint8_t which = s.Byte();
      if (which % 4 != 3 || members.profiles.empty()) {
        profile = JQX_PRO_Create();
        members.profiles.push_back(profile);
        const Shape sh = DrawShape(s);
        const double* d = sh.dims;
        JQX_PRO_GenerateProfile(profile, sh.code, d[0], d[1], d[2], d[3], d[4], d[5], d[6]);
        if (s.Byte() % 4 != 0) JQX_PRO_Calculate(profile);
      } else {
        profile = members.profiles[which % members.profiles.size()];
      }
      const Args a = DrawArgs(s);
      const int i = FRT_iStart(profile, a.norm, a.n, a.g0, a.g1, a.g2 FULL_ONLY(a.angle, a.trace));
      if (i != 0) members.i.push_back(i);
      return;
    }
    case 4: {  // the host changes or deletes its profile behind the member
      if (members.profiles.empty()) return;
      const int profile = members.profiles[s.Byte() % members.profiles.size()];
      const uint8_t how = s.Byte() % 4;
      if (how == 0) {
        JQX_PRO_Delete(profile);
      } else if (how == 1) {
        JqxWallLine l{};
        l.kind = 0;
        l.yA = s.Pick(kCoordinates);
        l.zA = s.Pick(kCoordinates);
        l.yE = s.Pick(kCoordinates);
        l.zE = s.Pick(kCoordinates);
        l.ta = l.te = s.Pick(kThicknesses);
        JQX_PRO_AddWLine(profile, l);
      } else if (how == 2) {
        JQX_PRO_Rotate(profile, s.Pick(kAngles));
      } else {
        JQX_PRO_Init(profile, 0);
      }
      return;
    }
    case 5:
      CheckLastError();
      return;
    case 6:
      CloseAll(s.Byte() % 2);
      return;
    case 21:
    case 22:
      Check(s, members, op & 0x80, 14 + op % 24 - 21);
      return;
    case 23:
      // The stiffener, the effective section, plate buckling with it.
      Check(s, members, op & 0x80, 16 + s.Byte() % 3);
      return;
    default:
      Check(s, members, op & 0x80, (op % 24 - 7) % 14);
      return;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Script s(data, size);
  Members members;
  for (int step = 0; step < 48 && !s.Done(); ++step) {
    Step(s, members);
  }
  CheckLastError();
  CloseAll(true);
  CloseAll(false);
  for (int p : members.profiles) JQX_PRO_Delete(p);
  return 0;
}
