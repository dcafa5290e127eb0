// Webs in the full build: shear areas by norm, eta_3 of the EC plate
// buckling check and the class of a web on the neutral axis (hand cases in
// web_cases.h).
#include <gtest/gtest.h>

#include "FerrantG.h"
#include "JqxReg.h"
#include "web_cases.h"

namespace {

TEST(Webs, ShearAreasOfTheNorm) { web_cases::CheckShearAreas(); }

TEST(Webs, Eta3ByPlasticOrBucklingResistance) { web_cases::CheckWebShear(); }

TEST(Webs, AWebOnTheNeutralAxisLimitsNothing) { web_cases::CheckNeutralAxis(); }

}  // namespace
