// The steps that turn a model into its module's input document, in the
// order input finishing runs them.  A step reads the model's tables and
// writes into the model's open document (`hDoc`); it returns 1 when it wrote
// what the module needs (or the module needs nothing from it), 0 when the
// document or a required element is missing.  Results are informative: a
// step that fails stops only itself.
#pragma once

#include <string>
#include <string_view>

#include "ZQDOMU.h"
#include "ZQ_TEKTRA_Interface.h"

namespace ZQ_TEKTRA_Interface {

struct ModuleIdentity;

// Design standard codes and header flags; the only step for an empty model.
int WriteControlValues(ZQDOM_HDOC doc, const SControlValues* values, bool empty);
int WriteControlFlags(ZQ_Model& model);
int WriteEmptyStep(ZQ_Model& model);

// Member length, supports (mirrored for a member described from its other
// end) and the static system.
int WriteSupports(ZQ_Model& model);
// Code 3 "supports[2] stands at 4 m, not beyond supports[1] at 6 m (a span
// of -2 m), in FinshInputFromAD" for the first support that does not lie
// beyond the one before it (a span of 0 or less), checked before anything is
// written, where the module takes the static system.
void RequireSupportsInOrder(const ZQ_Model& model);
// The largest support position, 0.0 without supports or when all lie below 0.
double MemberLength(const ZQ_Model& model);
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

// Load cases into actions (Einwirkungen) with their codes; for four beam and
// column modules the member loads and displacements then name actions.
int WriteLoadCasesToZQX(ZQ_Model& model);
// Group, category and duration-class codes of a load case; false when its
// category has none.
bool MapLoadCaseToActionCodes(const ZQ_Model& model, const SLoadCase& loadCase, bool grouping,
                              int& duration, int& group, int& category);
// "3" -> "3,7"
void AppendIntToList(int number, std::string& list);
// Whether the selected module's member loads and displacements are
// renumbered to actions ("ZQ-VELK/S2", "S3", "S4", "ZQ-ZARP/S2").
bool RenumbersToActions(std::string_view selected_module);

// Member loads and imposed displacements in the module's conventions, sorted
// and merged; single entries per module family.  A force or moment the host
// counts back from the last support (iField = supports, x below 0) is
// written in the span that holds its position, from that span's first
// support.
int WriteMemberLoads(ZQ_Model& model);
// Code 3 naming the first member load or imposed displacement the module
// could not take as the host meant it, checked before anything is written
// (loads first), as far as the module reads it:
// - where the loads and displacements are renumbered to actions
//   (RenumbersToActions), every one, self-weight included, whose loadCase is
//   no load case of the model (its action would be looked up and not found);
// - where the module writes member loads (WritesMemberLoads), on a beam,
//   column or wall a load other than self-weight whose iField names no
//   support to count x from (1 to supports) or that stands off the member
//   from 0 to the member length (its position, and for a line load longer
//   than 0.001 m its end, within 0.01 m, the tolerance the member-load step
//   places end loads with);
// - where it writes imposed displacements (WritesImposedDisplacements), on a
//   beam, column or wall one whose iNode names no support (1 to supports).
// A direction outside 0 to 2 is none the modules convert: it is written as
// given, not refused.
void RequireLoadsOnMember(const ZQ_Model& model);
// Whether the module has a list for member loads, or for imposed
// displacements; the others get no entry.
bool WritesMemberLoads(const ModuleIdentity& module);
bool WritesImposedDisplacements(const ModuleIdentity& module);
int CompareLoadsByTypeAndPosition(const SLoading& a, const SLoading& b);
int WriteMemberLoad(ZQDOM_HDOC doc, const SLoading* load, bool first);
int WriteImposedDisplacement(ZQDOM_HDOC doc, const SLoadingImposedDisplacement* displacement,
                             bool first);
void RemoveTransferredLoads(ZQDOM_HDOC doc);

// Timber connections: the connection's kind and angles, and the governing
// internal-force sets.
int WriteTimberConnectionGeometry(ZQDOM_HDOC doc, std::string_view connection, double angle1,
                                  double angle2);
int WriteConnectionForces(ZQ_Model& model);
int CollectConnectionForces(const ZQ_Model& model, SInternalForces* buffer);
int WriteConnectionLoad(ZQDOM_HDOC doc, const SInternalForces* forces, bool first);

// Footing load groups.
int WriteFootingLoads(ZQ_Model& model);
int WriteFootingLoad(ZQDOM_HDOC doc, const SFootingLoading* group, bool first);

// Roof members, their supports, and the roof's loads with snow and wind.
int WriteRoofGeometry(ZQDOM_HDOC doc, const SRoofGeometry* geometry);
int WriteRoofSupports(ZQ_Model& model);
int WriteRoofSupport(ZQDOM_HDOC doc, const SRoofSupport* support, bool first);
int WriteRoofLoads(ZQ_Model& model);
int WriteRoofLoadData(ZQDOM_HDOC doc, const SRoofLoading* loading);

}  // namespace ZQ_TEKTRA_Interface
