/*
 * Turns a filled model into a saved document: the model is dumped and checked, a template is
 * opened, the writer steps fill it, and the result is saved under the model's name and closed.
 * From OpenTemplateFile until the close, hDoc in the model is the document the steps share. Steps
 * stand in a table sorted by place, and the same place indexes their names, so a number that
 * cannot be written is reported with its step.
 */
#include "input_finishing.h"

#include <array>

#include "dumps.h"
#include "finite_input.h"
#include "model_document.h"
#include "program_catalogue.h"
#include "registry.h"
#include "text1252.h"
#include "text_field.h"
#include "throw.h"
#include "writer_steps.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// This and the next two functions adapt writers with other parameters to the one signature the
// step table holds.
int ControlValues(ZQ_Model& m) { return WriteControlValues(m.hDoc, &m.controlValues, m.bEmptyModel != 0); }
int RoofGeometry(ZQ_Model& m) { return WriteRoofGeometry(m.hDoc, &m.roofGeometry); }
int TimberConnectionGeometry(ZQ_Model& m) {
  const STimberConnectionGeometry& g = m.timberConnectionGeometry;
  return WriteTimberConnectionGeometry(m.hDoc, FieldText(g.szConnection), g.dAngle1, g.dAngle2);
}

// Each writer takes its place here once it is built.
constexpr WriterStep kWriterSteps[] = {
    {StepPlace::kControlValues, ControlValues},
    {StepPlace::kSupports, WriteSupports},
    {StepPlace::kCrossSections, WriteCrossSections},
    {StepPlace::kMaterials, WriteMaterials},
    {StepPlace::kFootingGeometry, WriteFootingGeometry},
    {StepPlace::kWallGeometry, WriteWallGeometry},
    {StepPlace::kRoofGeometry, RoofGeometry},
    {StepPlace::kRoofSupports, WriteRoofSupports},
    {StepPlace::kSlabOutline, WriteSlabOutline},
    {StepPlace::kTimberConnectionGeometry, TimberConnectionGeometry},
    {StepPlace::kLoadCases, WriteLoadCasesToZQX},
    {StepPlace::kMemberLoads, WriteMemberLoads},
    {StepPlace::kEmptyStep, WriteEmptyStep},
    {StepPlace::kConnectionForces, WriteConnectionForces},
    {StepPlace::kRoofLoads, WriteRoofLoads},
    {StepPlace::kFootingLoads, WriteFootingLoads},
    {StepPlace::kControlFlags, WriteControlFlags},
};

// By place.
constexpr std::u16string_view kStepNames[] = {
    u"WriteControlValues",   u"WriteSupports",       u"WriteCrossSections",
    u"WriteMaterials",       u"WriteFootingGeometry", u"WriteWallGeometry",
    u"WriteRoofGeometry",    u"WriteRoofSupports",   u"WriteSlabOutline",
    u"WriteTimberConnectionGeometry",                u"WriteLoadCasesToZQX",
    u"WriteMemberLoads",     u"WriteEmptyStep",      u"WriteConnectionForces",
    u"WriteRoofLoads",       u"WriteFootingLoads",   u"WriteControlFlags",
};
// Catches a missing or surplus name, but not two names swapped; their order has to be kept by
// hand.
static_assert(std::size(kStepNames) == static_cast<std::size_t>(StepPlace::kControlFlags) + 1);

// A number a step could not write ends input finishing with the step named.
void RunStep(ZQ_Model& m, const WriterStep& step) {
  try {
    step.write(m);
  } catch (const NonFiniteNumber& e) {
    // The number and its name come from the caught exception and only the step is added. Other
    // exceptions pass through unchanged.
    Throw(2, NotFiniteText(e.What(), e.Value(), StepName(step.place)).c_str());
  }
}

// The comparison is strict, so a place listed twice fails as well as one out of order; gaps are
// allowed.
constexpr bool InPlaceOrder(std::span<const WriterStep> steps) {
  for (std::size_t i = 1; i < steps.size(); ++i) {
    if (steps[i - 1].place >= steps[i].place) return false;
  }
  return true;
}
static_assert(InPlaceOrder(kWriterSteps));

}  // namespace

std::span<const WriterStep> WriterSteps() { return kWriterSteps; }

std::u16string_view StepName(StepPlace place) { return kStepNames[static_cast<std::size_t>(place)]; }

std::u16string TemplateFolder() {
  CRegistry registry;
  std::u16string folder;
  // Open is tried only after Connect succeeded. If either fails, or the value is empty, the folder
  // below the installation is used.
  if (registry.Connect(RootKey::kCurrentUser, nullptr) && registry.Open(u"software\\Quarvel\\ini\\Start", kKeyAllAccess)) {
    folder = registry.GetStringValueOr(u"VorlagenDir", u"");
    registry.Close();
  }
  return folder.empty() ? GetInstallDir() + u"\\vorlagen\\" : folder + u"\\";
}

ZQDOM_HDOC OpenTemplateFile(ZQ_Model& m, const CProgDB& catalogue) {
  const std::string_view modul = FieldText(m.selectedModul);
  if (modul.empty()) Throw(2, u"ModulName is empty in OpenTemplateFile()");
  const ProgramInfo* info = FindProgramInfo(catalogue, std::string(modul).c_str());
  if (info == nullptr) Throw(4, u"pInfo=NULL in OpenTemplateFile()");
  // Short names "A" and "B" give "ZQ-A_B Vorbelegung.zqx"; without a module name it is "ZQ-A
  // Vorbelegung.zqx".
  std::u16string name = TemplateFolder() + u"ZQ-" + info->shortProgName;
  if (!info->shortModuleName.empty()) name += u"_" + info->shortModuleName;
  name += u" Vorbelegung.zqx";
  const ZQDOM_HDOC doc = OpenDocumentAt(platform::Utf16ToCp1252(name));
  if (doc == nullptr) Throw(2, u"Template not found in OpenTemplateFile()");
  // Set only after success, so a failed open leaves hDoc as it was.
  m.hDoc = doc;
  return doc;
}

void FinishInput(ZQ_Model& m, const CProgDB& catalogue, std::span<const WriterStep> steps) {
  // Dumped before the checks, so a model they refuse can still be read in the dump.
  DumpModel(m, false);
  // An empty model's tables are not written.
  if (!m.bEmptyModel) {
    RequireFiniteInput(m);
    RequireSupportsInOrder(m);
    RequireLoadsOnMember(m);
  }
  OpenTemplateFile(m, catalogue);
  for (const WriterStep& step : steps) {
    // An empty model gets its control values only; the rest stays as the template has it.
    if (step.place == StepPlace::kControlValues || !m.bEmptyModel) RunStep(m, step);
  }
  DumpModel(m, true);
  // A document that could not be saved stays open in hDoc.
  if (!SaveDocumentAt(m.hDoc, FieldText(m.modelName))) Throw(2, u"Model not saved in FinshInputFromAD()");
  ZQDOM_CloseDoc(m.hDoc);
  // Cleared so that no one uses the closed handle.
  m.hDoc = nullptr;
}

void ZQ_Model::FinshInputFromAD() { FinishInput(*this, TheProgramCatalogue(), WriterSteps()); }

}  // namespace ZQ_TEKTRA_Interface
