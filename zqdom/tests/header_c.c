/* The public headers must compile as C. */
#include "ZQDOMU.h"
#include "ZQMateU.h"

int zqdom_header_c_probe(void) { return ZQDOM_GetInt((ZQDOM_HELEM)0, "a") + ZQMATE_Close((ZQDOM_HELEM)0); }
