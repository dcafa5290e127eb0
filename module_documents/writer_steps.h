// The steps that turn a model into its module's input document, in the
// order input finishing runs them.  A step reads the model's tables and
// writes into the model's open document (`hDoc`); it returns 1 when it wrote
// what the module needs (or the module needs nothing from it), 0 when the
// document or a required element is missing.  Results are informative: a
// step that fails stops only itself.
#pragma once

#include <string>

#include "ZQ_TEKTRA_Interface.h"

namespace ZQ_TEKTRA_Interface {

// Design standard codes and header flags; the only step for an empty model.
int WriteControlValues(ZQDOM_HDOC doc, const SControlValues* values, bool empty);
int WriteControlFlags(ZQ_Model& model);
int WriteEmptyStep(ZQ_Model& model);

// Member length, supports (mirrored for a member described from its other
// end) and the static system.
int WriteSupports(ZQ_Model& model);
int WriteSystem(ZQDOM_HDOC doc, const SSupport* support, bool first);
bool HasLoadWithEndFlagCleared(const ZQ_Model& model);
bool IsMemberReversed(const ZQ_Model& model);

// Cross-sections of the model's material; steel through the cross-section
// library with the cross-section project file.
int WriteCrossSections(ZQ_Model& model);
int WriteConcreteSections(ZQDOM_HDOC doc, int i, const SCrossSectionConcreteTimber* section,
                          double member_length, bool first);
int WriteTimberSections(ZQDOM_HDOC doc, int i, const SCrossSectionConcreteTimber* section,
                        double member_length, bool first);
ZQDOM_HELEM FindSectionElement(ZQDOM_HDOC doc, int i, const std::string& joined_id);
int WriteSteelSection(ZQDOM_HDOC doc, int i, const SCrossSectionSteel* section, int user_db,
                      int project_db);
// The cross-section project file of a model file: the name up to its first
// ".zqx", then ".temp.jqz" ("halle.zqx" -> "halle.temp.jqz"; a name without
// ".zqx" keeps its whole name: "halle.ZQX" -> "halle.ZQX.temp.jqz").
std::string ProjectFileName(const std::string& model_name);

}  // namespace ZQ_TEKTRA_Interface
