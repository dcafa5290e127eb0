// Stands in for the plastic utilisation until its implementation is part of
// the library: "cannot compute".
#include "tsv_section.h"

namespace jqx {

double TsvUtilization(const TsvSection&, double, const TsvForces&) { return -1.0; }

}  // namespace jqx
