/*
 * Compares two doubles by absolute distance; a NaN operand gives 0.
 */
#include "c1_numeric.h"

#include <cmath>

int IsNearlyEqual(double a, double b) { return std::fabs(a - b) < 0.001 ? 1 : 0; }
