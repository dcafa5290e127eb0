// The table of module codes and the best-module table, as data.
#include "module_selection.h"

#include <array>

#include "program_catalogue.h"
#include "text1252.h"
#include "text_field.h"
#include "throw.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// The values are compared directly with the model's iComponentKind, so they must stay in step with
// the numbers hosts pass. kAllComponents is used by no row: it is a model's value that fits each
// group.
enum Kind : int32_t {
  kRoof = 0,
  kColumn = 1,
  kWall = 2,
  kBeam = 3,
  kSlab = 4,
  kFooting = 5,
  kCraneRunway = 6,
  kAllComponents = 7,
  kConnections = 8,
  kSectionDesign = 9,
  kLoadsStairsDocuments = 10,
};

// The two wildcards stand on opposite sides: kAllMaterials comes from the model and fits each row,
// while kAnyMaterial stands in a row and fits each model.
enum Material : int32_t {
  kConcrete = 0,
  kSteel = 1,
  kTimber = 2,
  kMasonry = 3,
  kAllMaterials = 4,
  kAnyMaterial = -1,  // a row without material test
};

enum class When { kAlways, kSingleSpan, kContinuous, kEmptyModel, kFlag1, kFlag2, kFlag3 };

// Only the condition is tested here; component kind and material are compared by the callers.
bool Holds(When when, const ZQ_Model& m) {
  switch (when) {
    case When::kAlways: return true;
    // iSystem 0 meets both this condition and kContinuous, while 1 meets only this one and 2 only
    // the other. A concrete beam with iSystem 0 thus gets the codes of both its rows.
    case When::kSingleSpan: return m.iSystem == 0 || m.iSystem == 1;
    case When::kContinuous: return m.iSystem == 0 || m.iSystem == 2;
    case When::kEmptyModel: return m.bEmptyModel != 0;
    case When::kFlag1: return m.iModuleFlag1 != 0;
    case When::kFlag2: return m.bModuleFlag2 != 0;
    case When::kFlag3: return m.bModuleFlag3 != 0;
  }
  // Reached only for a value outside the enumeration, whose row then never fits.
  return false;
}

struct CodeRow {
  Kind kind;  // the group's component kind
  Material material;
  When when;
  // Places not listed in a row are null. The second footing row fills all 16 and has no null at
  // its end, so readers must stop at the array's bound, and a longer list needs a second row or a
  // larger array.
  std::array<const char*, 16> codes;  // in order, then null
};

// Groups in the order they are tested, rows within a group in order.
constexpr CodeRow kModuleCodes[] = {
    {kColumn, kConcrete, When::kAlways, {"ZQ-ZARP/B1", "ZQ-ZARP/B2", "ZQ-ZARP/B3", "ZQ-ZARP/B4", "ZQ-ZARP/B5"}},
    {kColumn, kTimber, When::kAlways, {"ZQ-ZARP/H1", "ZQ-ZARP/H2"}},
    {kColumn, kSteel, When::kAlways, {"ZQ-ZARP/S1", "ZQ-ZARP/S2"}},

    {kBeam, kConcrete, When::kSingleSpan,
     {"ZQ-VELK/B1", "ZQ-VELK/B2", "ZQ-VELK/B3", "ZQ-SOLK/G1", "ZQ-SOLK/G2", "ZQ-VELK/B5"}},
    {kBeam, kConcrete, When::kContinuous, {"ZQ-VELK/B4"}},
    {kBeam, kTimber, When::kSingleSpan, {"ZQ-VELK/H1", "ZQ-VELK/H4", "ZQ-VELK/H5", "ZQ-VELK/H6", "ZQ-VELK/H7"}},
    {kBeam, kTimber, When::kContinuous, {"ZQ-VELK/H2", "ZQ-VELK/H3", "ZQ-VELK/H8"}},
    {kBeam, kSteel, When::kSingleSpan, {"ZQ-VELK/S1"}},
    {kBeam, kSteel, When::kContinuous, {"ZQ-VELK/S2", "ZQ-VELK/S3", "ZQ-VELK/S4"}},

    {kWall, kConcrete, When::kAlways,
     {"ZQ-MOXT/B1", "ZQ-MOXT/B2", "ZQ-PIKO/G1", "ZQ-PIKO/G2", "ZQ-PIKO/G3", "ZQ-DERV/B2"}},
    {kWall, kMasonry, When::kAlways,
     {"ZQ-MOXT/M1", "ZQ-MOXT/M2", "ZQ-MOXT/M3", "ZQ-MOXT/M4", "ZQ-MOXT/M5", "ZQ-MOXT/M6", "ZQ-MOXT/M7",
      "ZQ-MOXT/M8", "ZQ-MOXT/M9"}},
    {kWall, kTimber, When::kEmptyModel, {"ZQ-MIRN/T1", "ZQ-MIRN/T2"}},

    {kSlab, kConcrete, When::kAlways, {"ZQ-PRAV/B1", "ZQ-PRAV/B2", "ZQ-DERV/B1", "ZQ-RIVO/B1"}},

    {kCraneRunway, kSteel, When::kAlways, {"ZQ-FOSK/S1", "ZQ-FOSK/S2"}},

    {kRoof, kTimber, When::kAlways,
     {"ZQ-TULP/H1", "ZQ-TULP/H2", "ZQ-TULP/H3", "ZQ-TULP/H4", "ZQ-TULP/H5", "ZQ-TULP/H6"}},

    {kFooting, kAnyMaterial, When::kEmptyModel, {"ZQ-BAXT/G0"}},
    {kFooting, kAnyMaterial, When::kAlways,
     {"ZQ-BAXT/G1", "ZQ-BAXT/G2", "ZQ-BAXT/G3", "ZQ-BAXT/G4", "ZQ-BAXT/G5", "ZQ-BAXT/G6", "ZQ-BAXT/G7",
      "ZQ-BAXT/G8", "ZQ-BAXT/G9", "ZQ-ZARP/S4", "ZQ-JALK/G1", "ZQ-GUSK/G1", "ZQ-GUSK/G2", "ZQ-TORM/G1",
      "ZQ-TORM/G2", "ZQ-TORM/G3"}},

    {kConnections, kTimber, When::kAlways,
     {"ZQ-KELM/H1", "ZQ-KELM/H2", "ZQ-KELM/H3", "ZQ-KELM/H4", "ZQ-KELM/H5", "ZQ-KELM/H6", "ZQ-KELM/H7",
      "ZQ-KELM/H8", "ZQ-KELM/H9", "ZQ-KELM/H10"}},
    {kConnections, kSteel, When::kAlways, {"ZQ-QUIN/S1", "ZQ-QUIN/S2", "ZQ-QUIN/S3"}},
    {kConnections, kConcrete, When::kAlways, {"ZQ-WEDO/B1", "ZQ-WEDO/B2"}},

    {kSectionDesign, kConcrete, When::kAlways, {"ZQ-DORV/B1", "ZQ-DORV/B2", "ZQ-DORV/B4"}},
    {kSectionDesign, kTimber, When::kAlways, {"ZQ-DORV/H1", "ZQ-MIRN/Q1", "ZQ-MIRN/Q2"}},
    {kSectionDesign, kSteel, When::kAlways, {"ZQ-HOSP/S1"}},

    {kLoadsStairsDocuments, kAnyMaterial, When::kEmptyModel, {"ZQ-iTOV"}},
    {kLoadsStairsDocuments, kAnyMaterial, When::kAlways, {"ZQ-NUBE/L1", "ZQ-NUBE/L2", "ZQ-LUNK/B1"}},
};

// A row with kAlways hides later rows of the same kind and material, so conditional rows must
// stand before it. A steel column gives "ZQ-VELK/S3" with bModuleFlag2 set and "ZQ-ZARP/S2"
// otherwise.
struct BestRow {
  Kind kind;
  Material material;
  When when;
  const char* code;
};

// The first row whose component kind and material equal the model's exactly
// and whose condition holds names the best module.
constexpr BestRow kBestModules[] = {
    {kColumn, kConcrete, When::kFlag2, "ZQ-ZARP/B3"},
    {kColumn, kConcrete, When::kAlways, "ZQ-ZARP/B5"},
    {kColumn, kTimber, When::kAlways, "ZQ-ZARP/H2"},
    {kColumn, kSteel, When::kFlag2, "ZQ-VELK/S3"},
    {kColumn, kSteel, When::kAlways, "ZQ-ZARP/S2"},
    {kWall, kMasonry, When::kFlag1, "ZQ-MOXT/M2"},
    {kWall, kMasonry, When::kContinuous, "ZQ-MOXT/M2"},
    {kWall, kMasonry, When::kAlways, "ZQ-MOXT/M1"},
    {kWall, kConcrete, When::kFlag2, "ZQ-ZARP/B3"},
    {kWall, kConcrete, When::kAlways, "ZQ-MOXT/B2"},
    {kWall, kTimber, When::kAlways, "ZQ-MIRN/T1"},
    {kBeam, kConcrete, When::kFlag3, "ZQ-SOLK/G1"},
    {kBeam, kConcrete, When::kAlways, "ZQ-VELK/B4"},
    {kBeam, kTimber, When::kContinuous, "ZQ-VELK/H3"},
    {kBeam, kTimber, When::kFlag2, "ZQ-VELK/H3"},
    {kBeam, kTimber, When::kAlways, "ZQ-VELK/H1"},
    {kBeam, kSteel, When::kFlag2, "ZQ-VELK/S3"},
    {kBeam, kSteel, When::kAlways, "ZQ-VELK/S2"},
    {kSlab, kConcrete, When::kAlways, "ZQ-RIVO/B1"},
    {kFooting, kConcrete, When::kFlag3, "ZQ-BAXT/G7"},
    {kFooting, kConcrete, When::kAlways, "ZQ-BAXT/G3"},
};

// Runs during compilation; each comparison adds 1 for a code and 0 for an empty place.
constexpr int CountCodes() {
  int n = 0;
  for (const CodeRow& row : kModuleCodes) {
    for (const char* code : row.codes) n += code != nullptr;
  }
  return n;
}
// Adding or removing a code stops the build until kModuleCodeCount is changed too. One model can
// get all the codes: component kind 7, material 4, iSystem 0 and bEmptyModel set pass each row.
static_assert(CountCodes() == kModuleCodeCount);

}  // namespace

// Collects the codes of each row that passes three tests, in table order. A steel beam (3, 1) with
// iSystem 2 gets "ZQ-VELK/S2", "ZQ-VELK/S3" and "ZQ-VELK/S4". The pointers lead to string literals
// and stay valid after the vector is gone.
std::vector<const char*> FittingModuleCodes(const ZQ_Model& m) {
  std::vector<const char*> codes;
  for (const CodeRow& row : kModuleCodes) {
    if (m.iComponentKind != row.kind && m.iComponentKind != kAllComponents) continue;
    // A footing row has no material test, so a timber footing passes here as well as a concrete
    // one.
    if (row.material != kAnyMaterial && m.iMaterial != row.material && m.iMaterial != kAllMaterials) continue;
    if (!Holds(row.when, m)) continue;
    for (const char* code : row.codes) {
      if (code != nullptr) codes.push_back(code);
    }
  }
  return codes;
}

// The wildcards of the full list don't work here: a model with component kind 7 or material 4
// equals no row and gives null, as does a kind without a row, such as a roof.
const char* BestModuleCode(const ZQ_Model& m) {
  for (const BestRow& row : kBestModules) {
    if (m.iComponentKind == row.kind && m.iMaterial == row.material && Holds(row.when, m)) return row.code;
  }
  return nullptr;
}

// The code is looked up before the first write, so for an unknown code the record stays untouched
// and code 4 is thrown.
void FillModulInfo(const CProgDB& catalogue, const char* code, SModulInfos* info) {
  RequirePointer(code, u"null pointer in ConvertToModulInfo");
  RequirePointer(info, u"null pointer in ConvertToModulInfo");
  const ProgramInfo* program = FindProgramInfo(catalogue, code);
  if (program == nullptr) Throw(4, u"pInfo=NULL in ConvertToModulInfo");
  CopyText(info->szModul, code);
  // The catalogue holds its names as UTF-16 while the record has 8-bit fields, hence the
  // conversion to code page 1252.
  CopyText(info->szShortProgName, platform::Utf16ToCp1252(program->shortProgName).c_str());
  CopyText(info->szShortModuleName, platform::Utf16ToCp1252(program->shortModuleName).c_str());
  CopyText(info->szProgName, platform::Utf16ToCp1252(program->progName).c_str());
  info->iAvailable = 1;
}

// The array comes without a size, so the caller must provide a record for each fitting code;
// kModuleCodeCount records are enough for any model.
int AllRelevantModules(const ZQ_Model& model, const CProgDB& catalogue, SModulInfos* infos) {
  RequirePointer(infos, u"null pointer in GetAllRelevantModuls");
  const std::vector<const char*> codes = FittingModuleCodes(model);
  // A steel roof gets here, for example, because the roof group has timber codes only.
  if (codes.empty()) Throw(2, u"No moduls found in GetRelevantModuls()");
  // A code missing from the catalogue ends the walk; the records before it stay filled.
  for (std::size_t i = 0; i < codes.size(); ++i) FillModulInfo(catalogue, codes[i], &infos[i]);
  return static_cast<int>(codes.size());
}

int RelevantModule(const ZQ_Model& model, const CProgDB& catalogue, SModulInfos* info) {
  RequirePointer(info, u"null pointer in GetRelevantModule");
  const char* code = BestModuleCode(model);
  // Finding no best module is an ordinary result, returned as 0 with the record untouched, whereas
  // AllRelevantModules throws when nothing fits.
  if (code == nullptr) return 0;
  FillModulInfo(catalogue, code, info);
  return 1;
}

// The public methods add only the program's own catalogue; the functions behind them take it as a
// parameter and so work with another one too.
int ZQ_Model::GetAllRelevantModuls(SModulInfos* pInfos) {
  return AllRelevantModules(*this, TheProgramCatalogue(), pInfos);
}

int ZQ_Model::GetRelevantModule(SModulInfos* pInfo) { return RelevantModule(*this, TheProgramCatalogue(), pInfo); }

// Needs no model: the code is looked up as given, whether or not it would fit a selection.
void ZQ_ProjectCenter::ConvertToModulInfo(const char* pszModul, SModulInfos* pInfo) {
  FillModulInfo(TheProgramCatalogue(), pszModul, pInfo);
}

}  // namespace ZQ_TEKTRA_Interface
