// The host's summary of all results, in either layout: MurvexG's SResult
// record or Murvex's array of 167 doubles.  The envelope is written once over
// a SummarySink; each layout only says where a field lives.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

#include "murvex_results.h"

namespace Murvex {

inline constexpr int kSummaryDoubles = 167;

// Every summary field: the SResult member and its element in the array of
// doubles (-1: the array has none).
#define MURVEX_SUMMARY_FIELDS(X)                                                             \
  X(iIndex, -1) X(iMate, 166)                                                                \
  X(No, 1) X(Nu, 2) X(Nf, 3) X(Qo, 4) X(Qu, 5) X(Qf, 6) X(Mo, 7) X(Mu, 8) X(Mf, 9)          \
  X(QSu, 10) X(QSf, 11) X(MSu, 12) X(MSf, 13)                                                \
  X(eo, 14) X(eu, 15) X(ef, 16) X(eSu, 17) X(eSf, 18)                                        \
  X(phio, 19) X(phiu, 20) X(phif, 21) X(phiSu, 22) X(phiSf, 23)                              \
  X(Nrdo, 24) X(Nrdu, 25) X(Nrdf, 26) X(fdo, 27) X(fdu, 28) X(fdf, 29)                       \
  X(utlo, 30) X(utlu, 31) X(utlf, 32)                                                        \
  X(VrdPo, 33) X(VrdPu, 34) X(VrdPf, 35) X(fvdPo, 36) X(fvdPu, 37) X(fvdPf, 38)              \
  X(utlPo, 39) X(utlPu, 40) X(utlPf, 41)                                                     \
  X(VrdSo, 42) X(VrdSu, 43) X(VrdSf, 44) X(fvdSo, 45) X(fvdSu, 46) X(fvdSf, 47)              \
  X(utlSo, 48) X(utlSu, 49) X(utlSf, 50)                                                     \
  X(iRuleSo, 51) X(iRuleSu, 52) X(iRuleSf, 53)                                               \
  X(fireN, 54) X(fireM, 55) X(fireAl6, 56) X(fireOmega, 57) X(fireMinT, 58)                  \
  X(fireMintL, 59) X(fireUtl, 60)                                                            \
  X(t3N, 61) X(t3M, 62) X(t3E, 63) X(t3EAdm, 64) X(t3Utl, 65)                                \
  X(edgeN, 66) X(edgeM, 67) X(edgeE, 68) X(edgeEAdm, 69) X(edgeUtl, 70) X(edgeStrain, 71)    \
  X(l3N, 72) X(l3M, 73) X(l3E, 74) X(l3EAdm, 75) X(l3Utl, 76)                                \
  X(maxNo, 77) X(maxNo_Mo, 78) X(minNo, 79) X(minNo_Mo, 80) X(maxMo, 81) X(maxMo_No, 82)     \
  X(minMo, 83) X(minMo_No, 84) X(maxQo, 85) X(maxQo_No, 86)                                  \
  X(maxNf, 87) X(maxNf_Mf, 88) X(minNf, 89) X(minNf_Mf, 90) X(maxMf, 91) X(maxMf_Nf, 92)     \
  X(minMf, 93) X(minMf_Nf, 94) X(maxQf, 95) X(maxQf_Nf, 96)                                  \
  X(maxNu, 97) X(maxNu_Mu, 98) X(minNu, 99) X(minNu_Mu, 100) X(maxMu, 101) X(maxMu_Nu, 102)  \
  X(minMu, 103) X(minMu_Nu, 104) X(maxQu, 105) X(maxQu_Nu, 106)                              \
  X(maxNfS, 107) X(maxNfS_MSf, 108) X(minNfS, 109) X(minNfS_MSf, 110)                        \
  X(maxMSf, 111) X(maxMSf_Nf, 112) X(minMSf, 113) X(minMSf_Nf, 114)                          \
  X(maxNuS, 115) X(maxNuS_MSu, 116) X(minNuS, 117) X(minNuS_MSu, 118)                        \
  X(maxMSu, 119) X(maxMSu_Nu, 120) X(minMSu, 121) X(minMSu_Nu, 122)                          \
  X(maxQSu, 123) X(maxQSu_Nu, 124)                                                           \
  X(hef, 158) X(dOne, 159) X(phiSimple, 160) X(emf, 161) X(emSf, 162)                        \
  X(NBasementMax, 163) X(NBasementMin, 164) X(iBasementStatus, 165)

enum class Sum : std::uint8_t {
#define MURVEX_SUMMARY_ENUM(name, index) name,
  MURVEX_SUMMARY_FIELDS(MURVEX_SUMMARY_ENUM)
#undef MURVEX_SUMMARY_ENUM
};

// Where a summary field lives.  Inline, as the envelope reads and writes
// about a hundred fields of every result.
struct FieldPlace {
  std::size_t offset;  // in SResult
  bool isInt;
  int element;         // in the array of doubles, -1 for none
};

inline constexpr FieldPlace kFieldPlaces[] = {
#define MURVEX_SUMMARY_PLACE(name, index) \
  {offsetof(SResult, name), std::is_same_v<decltype(SResult::name), std::int32_t>, index},
    MURVEX_SUMMARY_FIELDS(MURVEX_SUMMARY_PLACE)
#undef MURVEX_SUMMARY_PLACE
};

inline const FieldPlace& PlaceOf(Sum f) { return kFieldPlaces[std::size_t(f)]; }

// A field of a result record, ints given as doubles.
inline double FieldOf(const SResult& r, Sum f) {
  const FieldPlace& p = PlaceOf(f);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&r) + p.offset;
  if (p.isInt) {
    std::int32_t v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
  }
  double v;
  std::memcpy(&v, bytes, sizeof v);
  return v;
}

inline void SetField(SResult& r, Sum f, double value) {
  const FieldPlace& p = PlaceOf(f);
  auto* bytes = reinterpret_cast<unsigned char*>(&r) + p.offset;
  if (p.isInt) {
    // Int fields only ever receive int values (indexes, rows, codes).
    const auto v = static_cast<std::int32_t>(value);
    std::memcpy(bytes, &v, sizeof v);
  } else {
    std::memcpy(bytes, &value, sizeof value);
  }
}

// Element of the array of doubles that holds a governing index; -1 for none.
// The top and the bottom extremes share elements 125 to 129.
int GovElement(Gov g);

class SummarySink {
 public:
  virtual ~SummarySink() = default;
  virtual double Get(Sum f) const = 0;
  virtual void Set(Sum f, double value) = 0;
  virtual void SetGov(Gov g, int index) = 0;
  // A sink over a private copy of this summary, and writing such a copy back
  // byte for byte: a calculation folds each material row into a copy and
  // keeps the one of the row it keeps.
  virtual std::unique_ptr<SummarySink> Copy() const = 0;
  virtual void Assign(const SummarySink& copy) = 0;
};

// MurvexG: the host's SResult.
class ResultSummary final : public SummarySink {
 public:
  explicit ResultSummary(SResult& summary) : summary_(&summary) {}
  double Get(Sum f) const override { return FieldOf(*summary_, f); }
  void Set(Sum f, double value) override { SetField(*summary_, f, value); }
  void SetGov(Gov g, int index) override { summary_->iGov[int(g)] = index; }
  std::unique_ptr<SummarySink> Copy() const override;
  void Assign(const SummarySink& copy) override;

 private:
  std::unique_ptr<SResult> own_;  // a copy's record
  SResult* summary_;
};

// Murvex: the host's 167 doubles (element 0 and 144 are never written).
class ArraySummary final : public SummarySink {
 public:
  explicit ArraySummary(double* summary) : summary_(summary) {}
  double Get(Sum f) const override;
  void Set(Sum f, double value) override;
  void SetGov(Gov g, int index) override;
  std::unique_ptr<SummarySink> Copy() const override;
  void Assign(const SummarySink& copy) override;

 private:
  std::unique_ptr<std::array<double, kSummaryDoubles>> own_;  // a copy's doubles
  double* summary_;
};

// The wall calculation starts the ten least values of a summary at 9999.0;
// the greatest values and utilisations keep the host's reset.
void StartLeastValues(SummarySink& summary);

}  // namespace Murvex
