// Murvex.h against the library: the array sizes and summary elements it gives
// its hosts are those the narrower build reads and writes.  (Its prototypes
// cannot share a translation unit with MurvexG.h's.)
#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "Murvex.h"
#include "murvex_double_arrays.h"
#include "murvex_export_frame.h"
#include "murvex_summary.h"

using namespace Murvex;

namespace {

// Hosts size their arrays with the MURA_ constants, while the library counts elements from its own
// records. A constant smaller than the record's count would let the library run past the end of a
// host's array, so a mismatch stops the build.
static_assert(MURA_GEOM_DOUBLES == kDoubleCount<SGeom>);
static_assert(MURA_FLOOR_DOUBLES == kDoubleCount<SFloor>);
static_assert(MURA_MATE_DOUBLES == kDoubleCount<SMate>);
static_assert(MURA_SYSTEM_DOUBLES == kDoubleCount<SSystem>);
static_assert(MURA_FACTORS_DOUBLES == kDoubleCount<SFactors>);
static_assert(MURA_WALLDATA_DOUBLES == kDoubleCount<SWallData>);
static_assert(MURA_SHEAR_DOUBLES == kDoubleCount<SShear>);
static_assert(MURA_SUMMARY_DOUBLES == kSummaryDoubles);
// Compared with the row count of MurvexVariant, the build whose hosts pass double arrays, and not
// with that of MurvexGVariant.
static_assert(MURA_MATE_ROWS == MurvexVariant::kWall.mateRows);
static_assert(MURA_LAST_ERROR_SIZE == kLastErrorSize && MURA_SIMPLE_TEXT_SIZE == kSimpleTextSize);
static_assert(MURA_LOAD_TEXT_SIZE == kLoadTextSize && MURA_KOMB_TEXT_SIZE == kKombinationSize);

TEST(NarrowHeader, SummaryElementsAreThoseTheLibraryWrites) {
  const std::pair<Sum, int> fields[] = {
      {Sum::No, MURA_SUM_NO},          {Sum::Nu, MURA_SUM_NU},
      {Sum::Nf, MURA_SUM_NF},          {Sum::utlo, MURA_SUM_UTLO},
      {Sum::utlu, MURA_SUM_UTLU},      {Sum::utlf, MURA_SUM_UTLF},
      {Sum::utlPo, MURA_SUM_UTLPO},    {Sum::utlPu, MURA_SUM_UTLPU},
      {Sum::utlPf, MURA_SUM_UTLPF},    {Sum::utlSo, MURA_SUM_UTLSO},
      {Sum::utlSu, MURA_SUM_UTLSU},    {Sum::utlSf, MURA_SUM_UTLSF},
      {Sum::fireUtl, MURA_SUM_FIRE_UTL}, {Sum::t3Utl, MURA_SUM_T3_UTL},
      {Sum::edgeUtl, MURA_SUM_EDGE_UTL}, {Sum::l3Utl, MURA_SUM_L3_UTL},
      {Sum::hef, MURA_SUM_HEF},        {Sum::NBasementMax, MURA_SUM_BASEMENT_MAX},
      {Sum::NBasementMin, MURA_SUM_BASEMENT_MIN},
      {Sum::iBasementStatus, MURA_SUM_BASEMENT_STATUS}, {Sum::iMate, MURA_SUM_MATE_ROW}};
  // Each pair gets a fresh zeroed array. In a shared one, a 7.0 left by an earlier field could
  // satisfy a later pair whose own value went to another element.
  for (const auto& [field, element] : fields) {
    std::vector<double> summary(kSummaryDoubles, 0.0);
    ArraySummary sink(summary.data());
    sink.Set(field, 7.0);
    EXPECT_EQ(summary[element], 7.0) << element;
  }
  // The governing indexes of the utilisations follow one another from utlo.
  const Gov governing[] = {Gov::Utlo,  Gov::Utlf,  Gov::Utlu,    Gov::UtlPo,       Gov::UtlPf,
                           Gov::UtlPu, Gov::UtlSo, Gov::UtlSf,   Gov::UtlSu,       Gov::UtlFire,
                           Gov::UtlService3, Gov::UtlEdge, Gov::UtlServiceL3};
  // The position in the list is the expected offset from MURA_SUM_GOV_UTLO: Utlf must land at +1,
  // Utlu at +2 and UtlServiceL3 at +12. The order of the list is therefore what is being tested
  // and must not be rearranged; it puts f before u, unlike the fields above.
  for (int i = 0; i < int(std::size(governing)); ++i) {
    std::vector<double> summary(kSummaryDoubles, 0.0);
    ArraySummary sink(summary.data());
    sink.SetGov(governing[i], 5);
    EXPECT_EQ(summary[MURA_SUM_GOV_UTLO + i], 5.0) << i;
  }
}

}  // namespace
