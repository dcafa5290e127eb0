// The steps that turn a model into its module's input document, in the
// order input finishing runs them.  A step reads the model's tables and
// writes into the model's open document (`hDoc`); it returns 1 when it wrote
// what the module needs (or the module needs nothing from it), 0 when the
// document or a required element is missing.  Results are informative: a
// step that fails stops only itself.
#pragma once

#include <string>
#include <string_view>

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

// Materials: objects with property tables at the module's paths, grade
// names in the material database's spelling (written back into the model's
// records), or for some concrete modules the grades' list positions.
int WriteMaterials(ZQ_Model& model);
int WriteConcreteMaterials(ZQDOM_HDOC doc, SMaterialConcrete* concrete, SMaterialReinforcement* reinforcement);
int WriteConcreteMaterialIds(ZQDOM_HDOC doc, SMaterialConcrete* concrete, SMaterialReinforcement* reinforcement);
int WriteSteelMaterials(ZQDOM_HDOC doc, const SMaterialSteel* steel);
int WriteTimberMaterials(ZQDOM_HDOC doc, SMaterialTimber* timber);
int SetTimberMaterialNames(ZQDOM_HDOC doc, SMaterialTimber* timber);
// Sets the string attribute on the element at the path ("input\balken");
// 0 when the first element is missing, 1 (nothing written) when a later one is.
int SetMaterialAtPath(ZQDOM_HDOC doc, std::string_view path, const char* attribute, const std::string& value);
int WriteMasonryMaterials(ZQDOM_HDOC doc, const SMaterialMasonry* masonry);

// Component geometry: masonry wall, footing, slab outline (the outline's two
// lists go into every document with input\system).
int WriteFootingGeometry(ZQ_Model& model);
int WriteWallGeometry(ZQ_Model& model);
int WriteSlabOutline(ZQ_Model& model);
int WriteWallGeometry(ZQDOM_HDOC doc, const SWallGeometry* wall);
int WriteFootingGeometry(ZQDOM_HDOC doc, const SFootingGeometry* footing);
int WriteSlabOutline(ZQDOM_HDOC doc, int points, int lines, const double* x, const double* y,
                     const int* line_start, const int* line_end);

}  // namespace ZQ_TEKTRA_Interface
