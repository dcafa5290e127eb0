// The numbers of a model that input finishing hands to the writers.
#pragma once

#include "ZQ_TEKTRA_Interface.h"

namespace ZQ_TEKTRA_Interface {

// Code 3 "<table>[<index>].<field> = nan is not a finite number in
// FinshInputFromAD" for the first number that is not finite among the
// records the writers read: the table rows below their counters, the slab
// points in use, the materials and the component geometry.  A module
// calculating on NaN or an infinity would report its result as a success.
void RequireFiniteInput(const ZQ_Model& model);

}  // namespace ZQ_TEKTRA_Interface
