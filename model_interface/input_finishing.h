// Input finishing: the selected module's template document is opened, the
// writer steps fill it from the model, and it is saved under the model file
// name.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ZQDOMU.h"
#include "ZQ_TEKTRA_Interface.h"

namespace ZQ_TEKTRA_Interface {

class CProgDB;

// The places of the writer steps, in the order they run.  Only the control
// values are written for an empty model.
enum class StepPlace {
  kControlValues,
  kSupports,
  kCrossSections,
  kMaterials,
  kFootingGeometry,
  kWallGeometry,
  kRoofGeometry,
  kRoofSupports,
  kSlabOutline,
  kTimberConnectionGeometry,
  kLoadCases,
  kMemberLoads,
  kEmptyStep,
  kConnectionForces,
  kRoofLoads,
  kFootingLoads,
  kControlFlags,
};

// The step's name, as its messages name it ("WriteMemberLoads").
std::u16string_view StepName(StepPlace place);

// One step: it writes from the model into the model's document (hDoc); its
// result is not looked at, an exception ends input finishing.
struct WriterStep {
  StepPlace place;
  int (*write)(ZQ_Model& model);
};

// The steps built, in place order; a place without a step is skipped.
std::span<const WriterStep> WriterSteps();

// The template folder: "VorlagenDir" of the suite's start settings + "\", or
// the installation folder + "\vorlagen\".
std::u16string TemplateFolder();

// Opens the template of the selected module into hDoc and returns it.  Code 2
// for no selected module or a template that cannot be opened, code 4 for a
// module the catalogue does not hold.
ZQDOM_HDOC OpenTemplateFile(ZQ_Model& model, const CProgDB& catalogue);

// Input finishing with the given steps (the export runs WriterSteps()).  A
// model whose numbers are not all finite is refused before the template is
// opened (code 3, RequireFiniteInput), and so are supports that do not
// follow one another along the member where the module takes the static
// system (code 3, RequireSupportsInOrder) and a member load or imposed
// displacement the module would read as no load case, a place off the member
// or no support (code 3, RequireLoadsOnMember: only what the selected module
// reads); a step that writes a number that is not finite ends
// it unsaved (code 2, naming the step).
void FinishInput(ZQ_Model& model, const CProgDB& catalogue, std::span<const WriterStep> steps);

}  // namespace ZQ_TEKTRA_Interface
