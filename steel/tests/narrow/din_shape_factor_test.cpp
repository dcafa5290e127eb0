// The narrow build: "DIN" plastic resistances with the shape factor at most
// 1.25 (DIN 18800-1 El. 755) and class-4 members left to the plate buckling
// check, by section family (the full build's table).
#include <gtest/gtest.h>

#include "din_shape_factor_cases.h"

TEST(NarrowDinShapeFactor, CrossSectionCheckByFamily) { din_cases::RunPlasticCases(); }

TEST(NarrowDinShapeFactor, MemberDesignValue) { din_cases::RunMemberDesignValue(); }

TEST(NarrowDinShapeFactor, Class4MembersRefused) { din_cases::RunClass4Cases(); }
