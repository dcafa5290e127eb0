/* The public header must compile as C. */
#include "JqxReg.h"

int jqx_header_c_probe(void) { return (int)sizeof(JqxSectionValues); }
