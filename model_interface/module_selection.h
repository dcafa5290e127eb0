// The table of module codes: which of the suite's design modules fit the
// model's component kind, material and static system.
#pragma once

#include <vector>

#include "ZQ_TEKTRA_Interface.h"

namespace ZQ_TEKTRA_Interface {

// At most this many codes fit one model (all of them for every component,
// every material, any system and an empty model).
constexpr int kModuleCodeCount = 100;

// The codes of every fitting module, in table order; empty when none fits.
std::vector<const char*> FittingModuleCodes(const ZQ_Model& model);

// The code of the one module that fits best, or null when there is none.
const char* BestModuleCode(const ZQ_Model& model);

class CProgDB;

// The record of one module from the catalogue: the code, the short names and
// the program name (each cut to its field), available.  Code 4
// "pInfo=NULL in ConvertToModulInfo" for a code the catalogue does not hold.
void FillModulInfo(const CProgDB& catalogue, const char* code, SModulInfos* info);

// GetAllRelevantModuls and GetRelevantModule over a catalogue.
int AllRelevantModules(const ZQ_Model& model, const CProgDB& catalogue, SModulInfos* infos);
int RelevantModule(const ZQ_Model& model, const CProgDB& catalogue, SModulInfos* info);

}  // namespace ZQ_TEKTRA_Interface
