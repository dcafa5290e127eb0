// The narrow build's element-indexed records: 50 entries, their published
// sizes checked at compile time, and the shared record functions at that
// capacity.
#define FRT_ELEMENT_ENTRIES 50
#include "FerrantRecords.h"

#include <gtest/gtest.h>

#include "frt_record_ops.h"

namespace {

TEST(NarrowRecords, ElasticResultHoldsFiftyEntriesAndClearsEveryOne) {
  static_assert(sizeof(FRT_ResElastic) == 7416 && offsetof(FRT_ResElastic, summary) == 7224);
  FRT_ResElastic r;
  std::memset(&r, 0x5A, sizeof r);
  Ferrant::records::ClearElastic(r);
  EXPECT_EQ(r.nElements, 0);
  EXPECT_EQ(r.element[49].shearLimit, 0.0);
  EXPECT_EQ(r.summary.name[0], '\0');
  EXPECT_EQ(r.placeSigmaV.xl, 0.0);
}

}  // namespace
