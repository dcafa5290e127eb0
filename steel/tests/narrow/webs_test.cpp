// Webs in the narrow build: the hand cases of the full build (web_cases.h).
#include <gtest/gtest.h>

#include "Ferrant.h"
#include "JqxReg.h"
#include "web_cases.h"

namespace {

TEST(NarrowWebs, ShearAreasOfTheNorm) { web_cases::CheckShearAreas(); }

TEST(NarrowWebs, Eta3ByPlasticOrBucklingResistance) { web_cases::CheckWebShear(); }

TEST(NarrowWebs, AWebOnTheNeutralAxisLimitsNothing) { web_cases::CheckNeutralAxis(); }

}  // namespace
