// The model dump that input finishing writes before and after the writers.
#pragma once

#include <cstdio>

#include "ZQ_TEKTRA_Interface.h"

namespace ZQ_TEKTRA_Interface {

// The model as text into an open stream.
void WriteModelDump(std::FILE* f, const ZQ_Model& model, bool afterConversion);

// Into "C:\Projekte\ZQInterfaceDump-Anfang.txt" (before the writers) or
// "...-Ende.txt" (after), created anew; skipped silently when the file cannot
// be created.
void DumpModel(const ZQ_Model& model, bool afterConversion);

}  // namespace ZQ_TEKTRA_Interface
