// The steel checks over the matrix of clause_reference.h in the narrow build
// (its i family), the same tables as the full build's.
#include "../matrix_cross_section_test.cpp"
#include "../matrix_flexural_test.cpp"
#include "../matrix_lateral_test.cpp"
#include "../matrix_plate_test.cpp"
