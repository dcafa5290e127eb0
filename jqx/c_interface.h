// Pieces shared by the two exported interfaces (JQX_ and JqxExt).
#pragma once

#include <optional>

#include "profile.h"
#include "stresses.h"
#include "tsv_section.h"

namespace jqx {

bool FillElementValues(int profile, const Calculation& c, int element, JqxElementValues* out);
// Nothing for an unknown profile or element, a bad fibre or x/l.
std::optional<UnitStresses> PointStresses(int profile, int element, int fibre, double xl);
// fyd in kN/cm²; -1 when it cannot be computed.
double Utilization(int profile, double fyd, const TsvForces& forces);

}  // namespace jqx
