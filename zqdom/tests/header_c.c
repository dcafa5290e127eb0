/* The public header must compile as C. */
#include "ZQDOMU.h"

int zqdom_header_c_probe(void) { return ZQDOM_GetInt((ZQDOM_HELEM)0, "a"); }
