// Which table of EN 1993-1-1 Annex B each buckling check takes, by hand
// (the table of the full build's tests): this build answers alike.
#include <gtest/gtest.h>

#include "interaction_cases.h"

namespace {

TEST(NarrowInteractionTables, FlexuralTableB1LateralTorsionalTableB2ByHand) {
  interaction_cases::RunCases();
}

}  // namespace
