// Which table of EN 1993-1-1 Annex B each buckling check takes, by hand
// (the table, shared with the narrow build's tests).
#include <gtest/gtest.h>

#include "interaction_cases.h"

namespace {

TEST(InteractionTables, FlexuralTableB1LateralTorsionalTableB2ByHand) {
  interaction_cases::RunCases();
}

}  // namespace
