// libFuzzer target of the masonry exports: the input bytes are decoded into a
// sequence of export calls as a host would make them (walls opened and
// closed, rows and loads set, records edited field by field, calculations,
// queries, the material catalogue).  Built once per library from the same
// source as the exports: MURA_TYPED_RECORDS=1 MurvexG, 0 Murvex (records as
// arrays of doubles; the caller-load calls are decoded but not made).
//
// Nothing may crash or read out of bounds, and the target aborts when
//  - a calculation answered 1 with a utilisation in the summary that is not
//    a finite number (999 is the one for "not computable"),
//  - a calculation refused or failed (a negative result) left loads to be
//    read,
//  - a wall that passed (every strength utilisation 0 to 1) has a summary
//    value or governing force that is not finite, or a negative utilisation,
//  - a shear section that passed has a stress or strength that is not finite,
//  - a text written into a host buffer has no terminating null within the
//    size the header documents (the buffers are exactly that size, so the
//    sanitizer catches a longer one).
//
// Build with clang and fuzz a copy of the corpus (keep only inputs that found
// a fault, and a few seeds, in masonry/fuzz/corpus):
//   CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DPROJECT_SANITIZE=ON -DMASONRY_FUZZ=ON
//   cmake --build build/fuzz --target masonry_fuzz_murvexg masonry_fuzz_murvex
//   cp -r masonry/fuzz/corpus /tmp/mura_corpus
//   build/fuzz/masonry/masonry_fuzz_murvexg -max_total_time=60 /tmp/mura_corpus
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

#include "fuzz_input.h"
#include "murvex_double_arrays.h"
#include "murvex_summary.h"
#include "murvex_utilisation.h"

#if MURA_TYPED_RECORDS
#include "MurvexG.h"
#else
#include "Murvex.h"
#endif

using namespace Murvex;

namespace {

constexpr bool kTyped = MURA_TYPED_RECORDS != 0;

// Bounds that keep one input well under a second: every combination of n
// load cases has 2^n variants, and each variant is checked per material row.
constexpr int kMaxCalls = 96;
constexpr int kMaxWalls = 4;
constexpr int kMaxCalcs = 4;
constexpr int kMaxCombinations = 8;
constexpr int kMaxEntriesChecked = 6;

[[noreturn]] void Fail() { std::abort(); }

// The input bytes, decoded into the values of the wall's records.
class Bytes : public FuzzInput {
 public:
  using FuzzInput::FuzzInput;

  // Small numbers mostly (rows, indexes, ids, switches), the edges of an int
  // now and then.
  int Int() {
    const uint8_t b = Byte();
    if (b < 224) return int(b % 56) - 4;
    static constexpr int kEdges[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                     -1000,  1000, 1048576, 1 << 30, -(1 << 30), 255};
    return kEdges[b % 8];
  }

  // Realistic values, zero and signs, extremes, NaN and infinities, or any
  // eight bytes.
  double Double() {
    static constexpr double kInf = std::numeric_limits<double>::infinity();
    static constexpr double kTable[] = {
        0.0,     -0.0,    1.0,     -1.0,    0.5,     2.0,     2.75,   24.0,   5.0,     20.0,
        6.5,     100.0,   0.001,   1e-9,    -0.5,    1.35,    1.5,    0.7,    30000.0, 1e6,
        -1e6,    1e300,   -1e300,  1e-300,  std::numeric_limits<double>::max(),
        std::numeric_limits<double>::denorm_min(),   std::numeric_limits<double>::quiet_NaN(),
        kInf,    -kInf,   12.5,    0.24,    9999.0};
    constexpr size_t kCount = sizeof kTable / sizeof kTable[0];
    const uint8_t b = Byte();
    return b < 240 ? kTable[b % kCount] : Raw();
  }
};

// A record as the arrays of doubles of Murvex hold it; edits put any number
// into any field.  MurvexG gets the typed record made from it: an int field
// from a whole number in range (else an edge of the int range), a bool from
// the low byte of the number.
template <class R>
struct HostRecord {
  std::array<double, kDoubleCount<R>> values;

  void Edit(Bytes& in) {
    const int edits = in.Byte() % 4;
    for (int e = 0; e < edits; ++e) {
      const size_t field = in.Byte() % values.size();
      values[field] = in.Double();
    }
  }

  R Typed() const {
    R r{};
    auto* bytes = reinterpret_cast<uint8_t*>(&r);
    for (size_t i = 0; i < values.size(); ++i) {
      const FieldDesc f = RecordFields<R>::kFields[i];
      const double v = values[i];
      if (f.kind == FieldKind::Int || f.kind == FieldKind::Code) {
        const int32_t n = (v >= -2147483648.0 && v <= 2147483647.0) ? int32_t(v)
                          : v > 0                                  ? INT32_MAX
                                                                   : INT32_MIN;
        std::memcpy(bytes + f.offset, &n, sizeof n);
      } else if (f.kind == FieldKind::Bool) {
        bytes[f.offset] = std::isfinite(v) ? uint8_t(int64_t(std::fmod(v, 256.0))) : 0xFF;
      } else {
        std::memcpy(bytes + f.offset, &v, sizeof v);
      }
    }
    return r;
  }
};

// What one build passes for a record: the typed record or the doubles.
template <class R>
struct Passed {
  explicit Passed(const HostRecord<R>& host) : typed(host.Typed()), doubles(host.values) {}
  R typed;
  std::array<double, kDoubleCount<R>> doubles;
  auto* Get() {
    if constexpr (kTyped)
      return &typed;
    else
      return doubles.data();
  }
};

// The sample wall: a 2.75 m storey of a 24 cm wall, 5 m floors on both
// sides, wind on its face.
const HostRecord<SGeom> kGeom{{2.75, 24.0, 1.0, 0, 0.0}};
const HostRecord<SFloor> kFloor{{1, 1, 5.0, 5.0, 20.0, 20.0, 1.0, 1.0, 1, 1, 6.5, 6.5, 2.0, 2.0,
                                 0, 0, 0, 0, 0, 30000.0, 0}};
// Calcium-silicate units of class 12 with mortar group 2.
const HostRecord<SMate> kMate{{12, 2, 7.0, 0.2, 0.5, 18.0, 0.48, 1.5, 6650.0, 8e-6, 1, 0, 1800.0,
                               1, 15.0}};
const HostRecord<SSystem> kSystem{{2, 0.0, 0, 24.0, 0, 0, 23.8, 24.8, 12.5, 0, 0}};
const HostRecord<SFactors> kFactors{{1.35, 1.5, 1.0, 0.7, 0.5, 0.3, 0.6, 0.2, 0.0}};
const HostRecord<SWallData> kWallData{{1, 0.65, 0.8, -0.5, 1.0}};
const HostRecord<SShear> kShear{{10.0, 0.0, 0, 0, 100.0, 24.0, 0.0, 0}};

// A text buffer of exactly the documented size, on the heap so that the
// sanitizer sees a write past it.  Anything written must end within it.
class TextBuffer {
 public:
  explicit TextBuffer(size_t size) : bytes_(size, kUnwritten) {}
  char* Get() { return bytes_.data(); }
  void Check() const {
    const bool bWritten =
        std::any_of(bytes_.begin(), bytes_.end(), [](char c) { return c != kUnwritten; });
    if (bWritten && std::find(bytes_.begin(), bytes_.end(), '\0') == bytes_.end()) Fail();
  }

 private:
  static constexpr char kUnwritten = '\xAB';
  std::vector<char> bytes_;
};

// The summary in the build's layout, read through the library's own view.
struct Summary {
#if MURA_TYPED_RECORDS
  SResult record;
  ResultSummary view{record};
  SResult* Get() { return &record; }
  int GovIndex(Murvex::Gov g) const { return record.iGov[int(g)]; }
#else
  std::array<double, kSummaryDoubles> values{};
  ArraySummary view{values.data()};
  double* Get() { return values.data(); }
  int GovIndex(Murvex::Gov g) const {
    const int e = GovElement(g);
    return e < 0 ? -1 : int(values[size_t(e)]);
  }
#endif
};

constexpr Sum kStrength[] = {Sum::utlo,  Sum::utlu,  Sum::utlf,  Sum::utlPo, Sum::utlPu,
                             Sum::utlPf, Sum::utlSo, Sum::utlSu, Sum::utlSf, Sum::fireUtl};
constexpr Sum kService[] = {Sum::t3Utl, Sum::edgeUtl, Sum::l3Utl};
constexpr Murvex::Gov kGoverning[] = {Gov::Utlo,  Gov::Utlf,  Gov::Utlu,   Gov::UtlPo,
                                      Gov::UtlPf, Gov::UtlPu, Gov::UtlSo,  Gov::UtlSf,
                                      Gov::UtlSu, Gov::UtlFire, Gov::MaxNo, Gov::MinNo};

#define MURVEX_SUMMARY_LIST(name, index) Sum::name,
constexpr Sum kAllFields[] = {MURVEX_SUMMARY_FIELDS(MURVEX_SUMMARY_LIST)};
#undef MURVEX_SUMMARY_LIST

// The session of one input: open walls, the records it edits, the counts
// that bound its cost.
class Session {
 public:
  explicit Session(Bytes& in) : in_(in) {}
  ~Session() {
    for (int h : opened_) MURA_Close(h);
  }

  void Run() {
    for (int calls = 0; calls < kMaxCalls && !in_.Done(); ++calls) Call(in_.Byte() % 20);
  }

 private:
  void Call(int op) {
    switch (op) {
      case 0: Start(); break;
      case 1: MURA_Close(Handle()); break;
      case 2: SetRow(geom_, &MURA_SetGeom); break;
      case 3: SetRow(floor_, &MURA_SetFloor); break;
      case 4: SetRow(mate_, &MURA_SetMate); break;
      case 5: MateFromCatalogue(); break;
      case 6: LoadCase(); break;
      case 7: LoadCombination(); break;
      case 8: LoadAdditional(); break;
      case 9: EditCalcRecords(); break;
      case 10: CalcWall(); break;
      case 11: GetLoad(); break;
      case 12: GetKombination(); break;
      case 13: GetInternalForces(); break;
      case 14: CheckModeSimple(); break;
      case 15: CalcShear(); break;
      case 16: FireTable(); break;
      case 17: Catalogue(); break;
      case 18: LastError(); break;
      default: SampleRows(); break;
    }
  }

  int Handle() {
    const uint8_t b = in_.Byte();
    if (b % 8 == 7) return in_.Int();
    return opened_.empty() ? 0 : opened_[b % opened_.size()];
  }

  void Start() {
    static const char* const kNorms[] = {"EC", "ec", "SIA", "sia", "DIN", "", "EC ", nullptr};
    const char* norm = kNorms[in_.Byte() % 8];
    const int annex = in_.Int();
    const double g1 = in_.Byte() % 2 ? in_.Double() : 1.5;
    const double g2 = in_.Byte() % 2 ? in_.Double() : 1.3;
    const double g3 = in_.Byte() % 2 ? in_.Double() : 1.0;
    if (int(opened_.size()) >= kMaxWalls) return;
    const int h = MURA_Start(norm, annex, g1, g2, g3);
    if (h != 0) opened_.push_back(h);
  }

  // Row 1 of the geometry, rows 0 and 2 of the floors and row 0 of the
  // material, as the sample wall has them.
  void SampleRows() {
    const int h = Handle();
    for (int row = 0; row < 3; ++row) MURA_SetGeom(h, row, Passed<SGeom>(kGeom).Get());
    MURA_SetFloor(h, 0, Passed<SFloor>(kFloor).Get());
    MURA_SetFloor(h, 2, Passed<SFloor>(kFloor).Get());
    MURA_SetMate(h, 0, Passed<SMate>(kMate).Get());
  }

  template <class R, class Set>
  void SetRow(HostRecord<R>& record, Set set) {
    const int h = Handle();
    const int row = in_.Int();
    record.Edit(in_);
    const bool bNull = in_.Byte() == 0xFF;
    Passed<R> passed(record);
    set(h, row, bNull ? nullptr : passed.Get());
  }

  void MateFromCatalogue() {
    const int h = Handle();
    const int row = in_.Int();
    const int group = in_.Int(), klasse = in_.Int(), slot = in_.Int();
    std::vector<double> v(MURA_MATE_VALUES, std::numeric_limits<double>::quiet_NaN());
    if (MURAMate_GetMaterialValues(group, klasse, slot, 0, v.data()) != 1) return;
    HostRecord<SMate> m = mate_;
    // The class value and the fire fields stay the record's; the others are
    // the catalogue's, in record order.
    for (int i = 1; i < MURA_MATE_VALUES; ++i) m.values[size_t(i)] = v[size_t(i)];
    MURA_SetMate(h, row, Passed<SMate>(m).Get());
  }

  void LoadCase() {
    const int h = Handle();
    SLoadCase lc{in_.Int(), in_.Int()};
#if MURA_TYPED_RECORDS
    MURA_SetLoadCase(h, &lc);
#else
    (void)h, (void)lc;
#endif
  }

  // n 0 to 6 (or refused), so that one combination has at most 64 variants.
  void LoadCombination() {
    const int h = Handle();
    SLoadCombinationIn c{};
    c.iKind = in_.Int();
    const uint8_t nb = in_.Byte();
    static constexpr int kRefused[] = {-1, 21, INT32_MAX, INT32_MIN};
    c.n = nb < 240 ? nb % (kMaxEntriesChecked + 1) : kRefused[nb % 4];
    for (int i = 0; i < kMaxEntriesChecked; ++i) {
      c.iLoadCase[i] = in_.Int();
      c.dFactor[i] = in_.Double();
    }
    if (++combinations_ > kMaxCombinations) return;
#if MURA_TYPED_RECORDS
    MURA_SetLoadCombination(h, &c);
#else
    (void)h, (void)c;
#endif
  }

  void LoadAdditional() {
    const int h = Handle();
    SLoadAdditional a{};
    a.iEinw = in_.Int(), a.iType = in_.Int(), a.iEccentric = in_.Int();
    a.P = in_.Double(), a.q1 = in_.Double(), a.q2 = in_.Double();
    a.x = in_.Double(), a.dLength = in_.Double();
#if MURA_TYPED_RECORDS
    MURA_SetLoadAdditional(h, &a);
#else
    (void)h, (void)a;
#endif
  }

  void EditCalcRecords() {
    switch (in_.Byte() % 6) {
      case 0: factors_.Edit(in_); break;
      case 1: wallData_.Edit(in_); break;
      case 2: system_.Edit(in_); break;
      case 3: for (int& c : checks_) c = in_.Int(); break;
      case 4: for (int& f : fire_) f = in_.Int(); break;
      default: {
        const int which = in_.Byte() % 2;
        E_[which] = in_.Double();
        break;
      }
    }
  }

  void CalcWall() {
    const int h = Handle();
    const int m1 = in_.Int(), m2 = in_.Int(), m3 = in_.Int(), m4 = in_.Int();
    const uint8_t nulls = in_.Byte();
    if (++calcs_ > kMaxCalcs) return;
#if MURA_TYPED_RECORDS
    SChecks checksRecord{checks_[0], checks_[1], checks_[2], checks_[3]};
    SFire fireRecord{fire_[0], fire_[1], fire_[2], fire_[3]};
    SChecks* checks = &checksRecord;
    SFire* fire = &fireRecord;
#else
    int* checks = checks_;
    int* fire = fire_;
#endif
    Passed<SFactors> factors(factors_);
    Passed<SWallData> wallData(wallData_);
    Passed<SSystem> system(system_);
    Summary summary;
    auto unless = [&](int bit, auto* p) { return (nulls & 0xC0) == 0xC0 && (nulls & (1 << bit)) ? nullptr : p; };
    const int result =
        MURA_CalcWall(h, m1, m2, m3, m4, unless(0, checks), unless(1, fire),
                      unless(2, factors.Get()), unless(3, wallData.Get()), E_[0], E_[1],
                      unless(4, system.Get()), unless(5, summary.Get()));
    if (result == 1) CheckSummary(h, summary);
    if (result < 0 && MURA_GetNoLoad(h) != 0) Fail();
  }

  void CheckSummary(int h, const Summary& s) {
    bool bPassed = true;
    for (Sum f : kStrength) {
      const double u = s.view.Get(f);
      if (!std::isfinite(u)) Fail();
      bPassed = bPassed && !UtilisationFails(u);
    }
    for (Sum f : kService)
      if (!std::isfinite(s.view.Get(f))) Fail();
    if (!bPassed) return;
    for (Sum f : kStrength)
      if (s.view.Get(f) < 0.0) Fail();
    for (Sum f : kAllFields)
      if (!std::isfinite(s.view.Get(f))) Fail();
    for (Murvex::Gov g : kGoverning) {
      double v[12];
      if (MURA_GetInternalForces(h, s.GovIndex(g), &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                                 &v[7], &v[8], &v[9], &v[10], &v[11]) == 1)
        for (double x : v)
          if (!std::isfinite(x)) Fail();
    }
  }

  void GetLoad() {
    const int h = Handle();
    const int index = in_.Byte() % 2 ? in_.Int() : MURA_GetNoLoad(h) - 1;
    int action;
    double v[13];
    TextBuffer text(MURA_LOAD_TEXT_SIZE);
    MURA_GetLoad(h, index, &action, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
                 &v[9], &v[10], &v[11], &v[12], text.Get());
    text.Check();
  }

  void GetKombination() {
    const int h = Handle();
    const int index = in_.Int();
    TextBuffer text(MURA_KOMB_TEXT_SIZE);
    MURA_GetKombination(h, index, text.Get());
    text.Check();
  }

  void GetInternalForces() {
    const int h = Handle();
    const int index = in_.Int();
    double v[12];
    MURA_GetInternalForces(h, index, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                           &v[8], &v[9], &v[10], &v[11]);
  }

  void CheckModeSimple() {
    const int h = Handle();
    const int m3 = in_.Int(), wallCase = in_.Int();
    system_.Edit(in_);
    Passed<SSystem> system(system_);
    TextBuffer text(MURA_SIMPLE_TEXT_SIZE);
    MURA_CheckModeSimple(h, 0, 0, m3, wallCase, system.Get(), text.Get());
    text.Check();
  }

  void CalcShear() {
    const int h = Handle();
    HostRecord<SShear> shear = kShear;
    shear.Edit(in_);
    Passed<SShear> passed(shear);
    if (MURA_CalcShear(h, passed.Get()) != 1) return;
    // Outputs: stress, the two design strengths, the utilisation.
    const double out[4] = {
        kTyped ? passed.typed.outTau : passed.doubles[8],
        kTyped ? passed.typed.outFvdFriction : passed.doubles[9],
        kTyped ? passed.typed.outFvdTensile : passed.doubles[10],
        kTyped ? passed.typed.outUtl : passed.doubles[11]};
    if (!std::isfinite(out[3])) Fail();
    if (UtilisationFails(out[3])) return;
    // A section that passes has a stress and strengths that are numbers.
    if (out[3] < 0.0 || !std::all_of(out, out + 4, [](double v) { return std::isfinite(v); }))
      Fail();
  }

  void FireTable() {
    const int h = Handle();
    const int column = in_.Int(), kind = in_.Int(), variant = in_.Int();
    const double alpha = in_.Double(), L = in_.Double(), t = in_.Double();
    double result;
    if (MURA_TestFireProtectionTables(h, column, kind, variant, alpha, L, t, &result) == 1 &&
        std::isnan(result))
      Fail();
  }

  void Catalogue() {
    switch (in_.Byte() % 4) {
      case 0: {
        static const char* const kNorms[] = {"EC", "SIA", "xx", nullptr};
        const char* norm = kNorms[in_.Byte() % 4];
        MURAMate_Start(norm, in_.Int());
        break;
      }
      case 1: MURAMate_GetGrpsNo(); break;
      case 2: {
        std::vector<TextBuffer> texts(1 + MURA_MATE_MORTARS + MURA_MATE_CLASSES,
                                      TextBuffer(MURA_MATE_NAME_SIZE));
        std::vector<char*> names;
        for (TextBuffer& t : texts) names.push_back(t.Get());
        int nMortar = -1, nClass = -1;
        MURAMate_GetGrp(in_.Int(), names[0], &nMortar, &nClass, &names[1],
                        &names[1 + MURA_MATE_MORTARS]);
        if (nMortar > MURA_MATE_MORTARS || nClass > MURA_MATE_CLASSES) Fail();
        for (const TextBuffer& t : texts) t.Check();
        break;
      }
      default: {
        std::vector<double> v(MURA_MATE_VALUES);
        const int group = in_.Int(), klasse = in_.Int(), slot = in_.Int();
        MURAMate_GetMaterialValues(group, klasse, slot, 0, v.data());
        break;
      }
    }
  }

  void LastError() {
    TextBuffer text(MURA_LAST_ERROR_SIZE);
#if MURA_TYPED_RECORDS
    if (in_.Byte() % 2) {
      MURAMate_GetLastError(text.Get());
      text.Check();
      return;
    }
#else
    in_.Byte();
#endif
    MURA_GetLastError(text.Get());
    text.Check();
  }

  Bytes& in_;
  std::vector<int> opened_;
  int calcs_ = 0;
  int combinations_ = 0;
  HostRecord<SGeom> geom_ = kGeom;
  HostRecord<SFloor> floor_ = kFloor;
  HostRecord<SMate> mate_ = kMate;
  HostRecord<SSystem> system_ = kSystem;
  HostRecord<SFactors> factors_ = kFactors;
  HostRecord<SWallData> wallData_ = kWallData;
  int checks_[4] = {1, 1, 1, 1};
  int fire_[4] = {0, 0, 0, 0};
  double E_[2] = {0.0, 0.0};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bytes in(data, size);
  Session(in).Run();
  return 0;
}
