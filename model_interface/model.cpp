// The model object: construction, assignment, its tables and single records.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "ZQ_TEKTRA_Interface.h"
#include "text_field.h"
#include "throw.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// Slots are addressed by the host's own point and line numbers, which start at 1, so 2000 slots
// take point numbers 1 to 1999 and 500 slots take line numbers 1 to 499.
constexpr int32_t kSlabPointSlots = 2000;
constexpr int32_t kSlabLineSlots = 500;
// The footing table has 500 slots, of which the modules read 99.
constexpr int32_t kFootingLoadsUsable = 99;

// The usable capacity of a table: its last slot is never filled.
template <class T, std::size_t N>
constexpr int32_t Usable(const T (&)[N]) {
  // The slot count is deduced from the array type: a table of 100 slots gives 99, so Append and
  // Read accept indexes 0 to 98.
  return static_cast<int32_t>(N) - 1;
}

// The helpers below serve many public methods, so each caller hands in its own texts and the
// exception names the method the host called.
struct Messages {
  const char16_t* null_pointer;
  const char16_t* limit;  // a full table or an index outside the usable slots
};

// Both checks run before the first write, so a refused record leaves the table and its counter as
// they were. The counter is at once the number of records and the next free slot.
template <class T, std::size_t N>
void Append(T (&table)[N], int32_t& counter, int32_t usable, const T* record, Messages m) {
  RequirePointer(record, m.null_pointer);
  // A counter a host set below zero is no free slot either.
  if (counter < 0 || counter >= usable) Throw(1, m.limit);
  table[counter] = *record;
  ++counter;
}

// The index is held against the usable capacity, not against the number of records appended. An
// index past the last record but below the limit is therefore no error and copies what the slot
// holds.
template <class T, std::size_t N>
void Read(const T (&table)[N], int32_t usable, int i, T* record, Messages m) {
  RequirePointer(record, m.null_pointer);
  if (i < 0 || i >= usable) Throw(3, m.limit);
  *record = table[i];
}

// Replaces the whole record, so of several calls the last one counts.
template <class T>
void Put(T& field, const T* record, const char16_t* null_pointer) {
  RequirePointer(record, null_pointer);
  field = *record;
}

// There is no mark for "was set": before the matching setter has run, the caller gets the field's
// current content.
template <class T>
void Take(const T& field, T* record, const char16_t* null_pointer) {
  RequirePointer(record, null_pointer);
  *record = field;
}

// The modules that calculate one cross-section only.
bool IsSingleSectionModule(std::string_view modul) {
  // Whole codes are compared, so "ZQ-VELK/S2" is limited to one section while "ZQ-VELK/S3" is not.
  static constexpr std::string_view kSingle[] = {"ZQ-VELK/S1", "ZQ-VELK/S2", "ZQ-ZARP/S1",
                                                 "ZQ-ZARP/S2"};
  return std::find(std::begin(kSingle), std::end(kSingle), modul) != std::end(kSingle);
}

// The model file's name without folder and extension: the text after the
// last '\' or '/', up to its first '.'; empty when it has no '.'.
std::string_view BaseName(std::string_view path) {
  // The folder has to go before the dot is looked for: in "C:\v1.2\Halle.zqx" the first '.' of the
  // full path belongs to the folder, and the result would be cut from the wrong place.
  const std::size_t slash = path.find_last_of("\\/");
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  // The first dot counts, not the last: "Halle.v2.zqx" gives "Halle".
  const std::size_t dot = path.find('.');
  return dot == std::string_view::npos ? std::string_view() : path.substr(0, dot);
}

}  // namespace

// Counters start at 0, which for the tables means empty and for the slab means that no number is
// in use yet. bZAxisTopDown is the one flag that starts set.
ZQ_Model::ZQ_Model()
    : pProjectCenter(nullptr),
      bEmptyModel(0),
      modelName{},
      selectedModul{},
      iMaterial(0),
      iComponentKind(0),
      iSystem(0),
      iModuleFlag1(0),
      bModuleFlag2(0),
      bModuleFlag3(0),
      bZAxisTopDown(1),
      hDoc(nullptr),
      dMemberLength(0.0),
      nSupports(0),
      nRoofSupports(0),
      nLoads(0),
      nFootingLoads(0),
      nInternalForces(0),
      nSections(0),
      nLoadTransfers(0),
      nDisplacements(0),
      nLoadCases(0),
      nSlabPoints(0),
      nSlabLines(0),
      slabPointX{},
      slabPointY{},
      slabLineStart{},
      slabLineEnd{} {}

// No close call is made for hDoc here, since operator= hands the same handle to other models.
ZQ_Model::~ZQ_Model() = default;

// Members are copied one by one, so a new member is carried over only once a line for it is added
// here. The early return keeps std::copy from running with the same array as source and target.
const ZQ_Model& ZQ_Model::operator=(const ZQ_Model& o) {
  if (this == &o) return *this;
  CopyText(modelName, o.modelName);
  CopyText(selectedModul, o.selectedModul);
  pProjectCenter = o.pProjectCenter;
  iMaterial = o.iMaterial;
  iComponentKind = o.iComponentKind;
  iSystem = o.iSystem;
  // Only the handle is copied: afterwards both models work on the same open document, and a change
  // made through one is seen through the other.
  hDoc = o.hDoc;

  materialConcrete = o.materialConcrete;
  materialReinforcement = o.materialReinforcement;
  materialSteel = o.materialSteel;
  materialTimber = o.materialTimber;

  // The counters are taken over unchecked, even when a host has set them out of range. The range
  // tests in the appenders and the clamping of the slab copy below deal with such values.
  nSupports = o.nSupports;
  nLoads = o.nLoads;
  nInternalForces = o.nInternalForces;
  nDisplacements = o.nDisplacements;
  nLoadCases = o.nLoadCases;
  nFootingLoads = o.nFootingLoads;
  nSections = o.nSections;
  nLoadTransfers = o.nLoadTransfers;
  nSlabPoints = o.nSlabPoints;
  nSlabLines = o.nSlabLines;
  iModuleFlag1 = o.iModuleFlag1;
  bModuleFlag2 = o.bModuleFlag2;
  bModuleFlag3 = o.bModuleFlag3;
  bZAxisTopDown = o.bZAxisTopDown;

  // These tables are copied whole rather than up to their counters, so a wrong counter can't lead
  // the copy outside an array.
  std::copy(std::begin(o.supports), std::end(o.supports), supports);
  std::copy(std::begin(o.sectionsConcrete), std::end(o.sectionsConcrete), sectionsConcrete);
  std::copy(std::begin(o.sectionsSteel), std::end(o.sectionsSteel), sectionsSteel);
  std::copy(std::begin(o.sectionsTimber), std::end(o.sectionsTimber), sectionsTimber);
  std::copy(std::begin(o.loadTransfers), std::end(o.loadTransfers), loadTransfers);
  std::copy(std::begin(o.loads), std::end(o.loads), loads);
  std::copy(std::begin(o.displacements), std::end(o.displacements), displacements);
  std::copy(std::begin(o.internalForces), std::end(o.internalForces), internalForces);
  std::copy(std::begin(o.footingLoadings), std::end(o.footingLoadings), footingLoadings);
  std::copy(std::begin(o.loadCases), std::end(o.loadCases), loadCases);

  // The slab entries of every number in use (0 to the highest number), held
  // inside the arrays whatever a host wrote into the counters.
  const int32_t points = std::clamp(o.nSlabPoints, -1, kSlabPointSlots - 1) + 1;
  // A highest number of 4 copies 5 entries, slots 0 to 4. A counter of 2500 is clamped to 1999 and
  // copies all 2000, and one of -3 is clamped to -1 and copies none.
  std::copy_n(o.slabPointX, points, slabPointX);
  std::copy_n(o.slabPointY, points, slabPointY);
  const int32_t lines = std::clamp(o.nSlabLines, -1, kSlabLineSlots - 1) + 1;
  std::copy_n(o.slabLineStart, lines, slabLineStart);
  std::copy_n(o.slabLineEnd, lines, slabLineEnd);
  return *this;
}

// --- Appenders ---------------------------------------------------------------

void ZQ_Model::SetSupport(const SSupport* p) {
  // Supports are numbered by the order of the calls: the first gets index 0, which is the index
  // GetSupport takes.
  Append(supports, nSupports, Usable(supports), p,
         {u"null pointer in SetSupport", u"Too many supports in SetSupport"});
}

void ZQ_Model::SetRoofSupport(const SRoofSupport* p) {
  // Roof supports have their own counter, so their indexes run independently of those of the other
  // supports.
  Append(roofSupports, nRoofSupports, Usable(roofSupports), p,
         {u"null pointer in SetRoofSupport", u"Too many supports in SetRoofSupport"});
}

// The host's record is not const because missing covers are filled in there too, so the host sees
// the values used. The capacity is tested first, so a refused record comes back unchanged.
void ZQ_Model::SetCrossectionConcrete(SCrossSectionConcreteTimber* p) {
  RequirePointer(p, u"null pointer in SetCrossectionConcrete");
  // nSections is shared by the concrete, timber and steel tables. A concrete section followed by a
  // timber one lands in slot 0 of sectionsConcrete and slot 1 of sectionsTimber, so an index is
  // used by one material only.
  if (nSections < 0 || nSections >= Usable(sectionsConcrete))
    Throw(1, u"Too many cross-sections in SetCrossectionConcrete");
  // A cover the host left at zero means the module's usual 4 cm.
  for (double* cover : {&p->d1z, &p->d2z, &p->dx, &p->dy}) {
    // The limit also catches negative values and tiny remainders: 0.01 becomes 4.0, while 0.5
    // stays. The four covers are tested separately, so those the host did set are kept.
    if (*cover <= 0.01) *cover = 4.0;
  }
  sectionsConcrete[nSections] = *p;
  ++nSections;
}

void ZQ_Model::SetCrossectionTimber(const SCrossSectionConcreteTimber* p) {
  // This takes the same record type as the concrete setter but stores the covers as given, without
  // the 4 cm default. It advances the shared nSections.
  Append(sectionsTimber, nSections, Usable(sectionsTimber), p,
         {u"null pointer in SetCrossectionTimber", u"Too many cross-sections in SetCrossectionTimber"});
}

// Stores the section under a name prefixed with the model's file name, so modelName must be set
// before this call. The new name is written into the host's record as well; passing the same
// record again adds the prefix again.
void ZQ_Model::SetCrossectionSteel(SCrossSectionSteel* p) {
  RequirePointer(p, u"null pointer in SetCrossectionSteel");
  // The module has to be selected before the sections are added for its limit to apply; with no
  // module selected only the table's capacity counts.
  const bool single = IsSingleSectionModule(FieldText(selectedModul));
  if (nSections < 0 || nSections >= Usable(sectionsSteel))
    Throw(1, u"Too many cross-sections in  SetCrossectionSteel");
  // Since nSections counts all materials, a concrete or timber section already stored also uses up
  // the single place.
  if (single && nSections >= 1)
    Throw(1, u"in actual modul is only 1 cross-section possible : SetCrossectionSteel");

  // Profile names are unique per model file in the cross-section project.
  std::string name(BaseName(FieldText(modelName)));
  // For the model file "C:\Projekte\Halle.zqx" the profile "P1" becomes "Halle_P1". A model name
  // without a '.' has an empty base name and gives "_P1".
  name += '_';
  name += FieldText(p->Name);
  // The text is put together in its own string first because p->Name is both a source and the
  // target.
  CopyText(p->Name, name.c_str());
  sectionsSteel[nSections] = *p;
  ++nSections;
}

void ZQ_Model::SetLoadTransfer(const SLoadTransfer* p) {
  Append(loadTransfers, nLoadTransfers, Usable(loadTransfers), p,
         {u"null pointer in SetLoadTransfer", u"Too many loadTransfers in SetLoadTransfer"});
}

void ZQ_Model::SetLoad(const SLoading* p) {
  // Loads and imposed displacements are kept in separate tables with separate counters, so load 0
  // and displacement 0 can both exist.
  Append(loads, nLoads, Usable(loads), p, {u"null pointer in SetLoad", u"Too many loadings in SetLoad"});
}

void ZQ_Model::SetLoadDisplacement(const SLoadingImposedDisplacement* p) {
  Append(displacements, nDisplacements, Usable(displacements), p,
         {u"null pointer in SetLoadDisplacement", u"Too many loadings in SetLoadDisplacement"});
}

void ZQ_Model::SetInternalForces(const SInternalForces* p) {
  Append(internalForces, nInternalForces, Usable(internalForces), p,
         {u"null pointer in SetInternalForces", u"Too many internal forces in SetInternalForces"});
}

void ZQ_Model::SetFootingLoading(const SFootingLoading* p) {
  // The limit here is 99 and not the table size: indexes 0 to 98 are filled, and the call for a
  // 100th record throws code 1.
  Append(footingLoadings, nFootingLoads, kFootingLoadsUsable, p,
         {u"null pointer in SetFootingLoading", u"Too many internal forces in SetFootingLoadings"});
}

void ZQ_Model::SetLoadCase(const SLoadCase* p) {
  Append(loadCases, nLoadCases, Usable(loadCases), p,
         {u"null pointer in SetLoadCase", u"Too many loadcases in SetLoadCase"});
}

// --- Indexed getters ---------------------------------------------------------

void ZQ_Model::GetSupport(int i, SSupport* p) const {
  Read(supports, Usable(supports), i, p, {u"null pointer in GetSupport", u"illegal index in GetSupport"});
}

void ZQ_Model::GetRoofSupport(int i, SRoofSupport* p) const {
  Read(roofSupports, Usable(roofSupports), i, p,
       {u"null pointer in GetRoofSupport", u"illegal index in GetRoofSupport"});
}

void ZQ_Model::GetCrossectionConcrete(int i, SCrossSectionConcreteTimber* p) const {
  // The caller has to know the section's material: because the index is shared, a section added as
  // timber or steel is not found in this table's slot of the same number.
  Read(sectionsConcrete, Usable(sectionsConcrete), i, p,
       {u"null pointer in GetCrossectionConcrete", u"illegal index in GetCrossectionConcrete"});
}

void ZQ_Model::GetCrossectionTimber(int i, SCrossSectionConcreteTimber* p) const {
  Read(sectionsTimber, Usable(sectionsTimber), i, p,
       {u"null pointer in GetCrossectionTimber", u"illegal index in GetCrossectionTimber"});
}

void ZQ_Model::GetCrossectionSteel(int i, SCrossSectionSteel* p) const {
  Read(sectionsSteel, Usable(sectionsSteel), i, p,
       {u"null pointer in GetCrossectionSteel", u"illegal index in GetCrossectionSteel"});
}

void ZQ_Model::GetLoadTranfer(int i, SLoadTransfer* p) const {
  Read(loadTransfers, Usable(loadTransfers), i, p,
       {u"null pointer in GetLoadTransfer", u"illegal index in GetLoadTransfer"});
}

void ZQ_Model::GetLoad(int i, SLoading* p) const {
  Read(loads, Usable(loads), i, p, {u"null pointer in GetLoad", u"illegal index in GetLoad"});
}

void ZQ_Model::GetLoadDisplacement(int i, SLoadingImposedDisplacement* p) const {
  Read(displacements, Usable(displacements), i, p,
       {u"null pointer in GetLoadDisplacement", u"illegal index in GetLoadDisplacement"});
}

void ZQ_Model::GetInternalForces(int i, SInternalForces* p) const {
  Read(internalForces, Usable(internalForces), i, p,
       {u"null pointer in GetInternalForces", u"illegal index in GetInternalForces"});
}

void ZQ_Model::GetFootingLoading(int i, SFootingLoading* p) const {
  // This must use the same limit as SetFootingLoading, so that each record that could be stored
  // can also be read and no slot beyond.
  Read(footingLoadings, kFootingLoadsUsable, i, p,
       {u"null pointer in GetFootingLoading", u"illegal index in GetFootingLoading"});
}

void ZQ_Model::GetLoadCase(int i, SLoadCase* p) const {
  Read(loadCases, Usable(loadCases), i, p, {u"null pointer in GetLoadCase", u"illegal index in GetLoadcase"});
}

// --- Single records -------------------------------------------------------------

void ZQ_Model::SetControlValues(const SControlValues* p) {
  Put(controlValues, p, u"null pointer in SetControlValues");
}
void ZQ_Model::GetControlValues(SControlValues* p) const {
  Take(controlValues, p, u"null pointer in GetControlValues");
}
void ZQ_Model::SetMaterialConcrete(const SMaterialConcrete* p) {
  Put(materialConcrete, p, u"null pointer in SetMaterialConcrete");
}
void ZQ_Model::GetMaterialConcrete(SMaterialConcrete* p) const {
  Take(materialConcrete, p, u"null pointer in GetMaterialConcrete");
}
void ZQ_Model::SetMaterialReinforcement(const SMaterialReinforcement* p) {
  Put(materialReinforcement, p, u"null pointer in SetMaterialReinforcement");
}
void ZQ_Model::GetMaterialReinforcement(SMaterialReinforcement* p) const {
  Take(materialReinforcement, p, u"null pointer in GetMaterialReinforcement");
}
void ZQ_Model::SetMaterialSteel(const SMaterialSteel* p) {
  Put(materialSteel, p, u"null pointer in SetMaterialSteel");
}
void ZQ_Model::GetMaterialSteel(SMaterialSteel* p) const {
  Take(materialSteel, p, u"null pointer in GetMaterialSteel");
}
void ZQ_Model::SetMaterialTimber(const SMaterialTimber* p) {
  Put(materialTimber, p, u"null pointer in SetMaterialTimber");
}
void ZQ_Model::GetMaterialTimber(SMaterialTimber* p) const {
  Take(materialTimber, p, u"null pointer in GetMaterialTimber");
}
void ZQ_Model::SetFootingGeometry(const SFootingGeometry* p) {
  Put(footingGeometry, p, u"null pointer in SetFootingGeometry");
}
void ZQ_Model::GetFootingGeometry(SFootingGeometry* p) const {
  Take(footingGeometry, p, u"null pointer in GetFootingGeometry");
}
void ZQ_Model::SetRoofGeometry(const SRoofGeometry* p) {
  Put(roofGeometry, p, u"null pointer in SetRoofGeometry");
}
void ZQ_Model::GetRoofGeometry(SRoofGeometry* p) const {
  Take(roofGeometry, p, u"null pointer in GetRoofGeometry");
}
void ZQ_Model::SetRoofLoading(const SRoofLoading* p) {
  Put(roofLoading, p, u"null pointer in SetRoofLoading");
}
void ZQ_Model::GetRoofLoading(SRoofLoading* p) const {
  Take(roofLoading, p, u"null pointer in GetRoofLoading");
}
void ZQ_Model::SetMasonryWallGeometry(const SWallGeometry* p) {
  Put(wallGeometry, p, u"null pointer in SetMasonryWallGeometry");
}
void ZQ_Model::GetMasonryWallGeometry(SWallGeometry* p) const {
  Take(wallGeometry, p, u"null pointer in GetMasonryWallGeometry");
}
void ZQ_Model::SetTimberConnectionGeometry(const STimberConnectionGeometry* p) {
  Put(timberConnectionGeometry, p, u"null pointer in SetTimberConnectionGeometry");
}
void ZQ_Model::GetTimberConnectionGeometry(STimberConnectionGeometry* p) const {
  Take(timberConnectionGeometry, p, u"null pointer in GetTimberConnectionGeometry");
}

// --- Masonry by storey level -------------------------------------------------------

void ZQ_Model::SetMaterialMasonry(const SMaterialMasonry* p) {
  // The pointer has to be tested first, since the record itself names its slot through iLevel. A
  // second record for the same level replaces the first.
  RequirePointer(p, u"null pointer in SetMaterialMasonry");
  if (p->iLevel < 0 || p->iLevel > 2) Throw(3, u"illegal level in SetMaterialMasonry");
  materialMasonry[p->iLevel] = *p;
}

void ZQ_Model::GetMaterialMasonry(int i, SMaterialMasonry* p) const {
  RequirePointer(p, u"null pointer in GetMaterialMasonry");
  // Unlike the other indexed getters, an index outside 0 to 2 raises nothing and leaves the
  // caller's record as it was, so the caller must check the index or preset the record.
  if (i >= 0 && i <= 2) *p = materialMasonry[i];
}

// --- Slab outline ----------------------------------------------------------------------

void ZQ_Model::AddSlabPoint(int no, double x, double y) {
  // Points may come in any order and a repeated number overwrites the earlier point. Slot 0 is
  // never written here.
  if (no < 1 || no >= kSlabPointSlots) Throw(3, u"illegal Point-No. in AddSlabPoint");
  // This is the highest number in use, not a count: points 1, 2 and 7 give 7, and slots 3 to 6
  // keep their zeros from the constructor.
  nSlabPoints = std::max(nSlabPoints, no);
  slabPointX[no] = x;
  slabPointY[no] = y;
}

// Only the range of the point numbers is tested, not whether the points exist, so lines may be
// added before their points.
void ZQ_Model::AddSlabLine(int no, int startPoint, int endPoint) {
  if (no < 1 || no >= kSlabLineSlots) Throw(3, u"illegal Line-No. in AddSlabLine");
  // The slab writer looks the points up by these numbers.
  if (startPoint < 1 || startPoint >= kSlabPointSlots) Throw(3, u"illegal StartPoint. in AddSlabLine");
  // The last check comes before the first write, so a refused line changes neither nSlabLines nor
  // an entry.
  if (endPoint < 1 || endPoint >= kSlabPointSlots) Throw(3, u"illegal EndPoint. in AddSlabLine");
  nSlabLines = std::max(nSlabLines, no);
  slabLineStart[no] = startPoint;
  slabLineEnd[no] = endPoint;
}

// --- Selected module and project centre ----------------------------------------------------

void ZQ_Model::SetSelectedModul(const char* modul) {
  // Null must be refused before strnlen reads the text. A text that fills the field leaves no room
  // for its terminator: a field of 16 bytes would take 15 characters at most.
  RequirePointer(modul, u"null pointer in SetSelectedModul");
  // A cut code would name another module.
  if (::strnlen(modul, sizeof selectedModul) == sizeof selectedModul)
    Throw(3, u"illegal text in SetSelectedModul");
  CopyText(selectedModul, modul);
}

void ZQ_Model::GetSelectedModul(char* modul) const {
  // A null buffer is passed over without an exception. The size given is that of the model's own
  // field, not of the caller's buffer, so that buffer must have room for the longest code
  // SetSelectedModul accepts.
  if (modul != nullptr) CopyText(modul, sizeof selectedModul, selectedModul);
}

// The pointer is only stored, and null is accepted. The model does not own the object, and an
// assigned copy points to the same one.
void ZQ_Model::SetProjectCenter(ZQ_ProjectCenter* p) { pProjectCenter = p; }

}  // namespace ZQ_TEKTRA_Interface
