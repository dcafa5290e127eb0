// "DIN" plastic resistances with the shape factor at most 1.25 (DIN 18800-1
// El. 755) and class-4 members left to the plate buckling check, by section
// family (the table shared with the narrow build's tests).
#include <gtest/gtest.h>

#include "din_shape_factor_cases.h"

TEST(DinShapeFactor, CrossSectionCheckByFamily) { din_cases::RunPlasticCases(); }

TEST(DinShapeFactor, MemberDesignValue) { din_cases::RunMemberDesignValue(); }

TEST(DinShapeFactor, Class4MembersRefused) { din_cases::RunClass4Cases(); }
