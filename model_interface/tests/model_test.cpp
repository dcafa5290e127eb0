// The model object: construction, table limits and messages, the steel and
// concrete section rules, slab outline, masonry levels, the selected module,
// null pointers and assignment.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ZQ_TEKTRA_Interface.h"
#include "expect_error.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// Gives a test its own default-constructed model. Counters only grow as records are appended, so
// cases that check limits or indices each need a fresh one.
std::unique_ptr<ZQ_Model> NewModel() { return std::make_unique<ZQ_Model>(); }

TEST(Model, ConstructedEmpty) {
  const auto m = NewModel();
  EXPECT_EQ(m->pProjectCenter, nullptr);
  EXPECT_EQ(m->bEmptyModel, 0);
  EXPECT_EQ(m->dMemberLength, 0.0);
  EXPECT_EQ(m->hDoc, nullptr);
  // Starts at 1, unlike the other flags and counters checked here.
  EXPECT_EQ(m->bZAxisTopDown, 1);
  EXPECT_STREQ(m->modelName, "");
  EXPECT_STREQ(m->selectedModul, "");
  const int32_t counters[] = {m->nSupports,       m->nRoofSupports, m->nLoads,         m->nFootingLoads,
                              m->nInternalForces, m->nSections,     m->nLoadTransfers, m->nDisplacements,
                              m->nLoadCases,      m->nSlabPoints,   m->nSlabLines,     m->iMaterial,
                              m->iComponentKind,  m->iSystem,       m->iModuleFlag1};
  for (int32_t c : counters) EXPECT_EQ(c, 0);
  // The highest and a low slot stand for the whole array; 1999 is also the highest point number
  // AddSlabPoint accepts.
  EXPECT_EQ(m->slabPointX[1999] + m->slabPointY[1], 0.0);
  EXPECT_EQ(m->slabLineStart[499] + m->slabLineEnd[1], 0);
  // Unused slots hold a default record, not zeroed memory: bEnd is 1 in a default load.
  EXPECT_EQ(m->loads[499].bEnd, 1);
  EXPECT_EQ(m->footingLoadings[499].iLC, 0);
}

// One table: how to append to it and read from it, its usable capacity and
// its messages.
struct Table {
  const char* name;
  // Number of records the table accepts, and also the first index the getter refuses. It can be
  // below the array size: loads[499] exists, but only 499 loads are taken, at 0 to 498.
  int usable;
  std::function<void(ZQ_Model&)> append;
  // Takes a const model, so the getters must stay callable on one.
  std::function<void(const ZQ_Model&, int)> read;
  std::u16string full;
  std::u16string bad_index;
};

// One entry per appendable table, so that a single test can put all of them through the same
// limits. The lambdas append and read default records because only counts and errors matter here.
// The expected messages are literal and do not always match the method name, such as "GetLoadcase"
// for GetLoadCase; a changed wording in the model has to be changed here too.
std::vector<Table> Tables() {
  return {
      {"supports", 19, [](ZQ_Model& m) { SSupport r; m.SetSupport(&r); },
       [](const ZQ_Model& m, int i) { SSupport r; m.GetSupport(i, &r); },
       u"Too many supports in SetSupport", u"illegal index in GetSupport"},
      {"roof supports", 19, [](ZQ_Model& m) { SRoofSupport r; m.SetRoofSupport(&r); },
       [](const ZQ_Model& m, int i) { SRoofSupport r; m.GetRoofSupport(i, &r); },
       u"Too many supports in SetRoofSupport", u"illegal index in GetRoofSupport"},
      {"concrete sections", 19, [](ZQ_Model& m) { SCrossSectionConcreteTimber r; m.SetCrossectionConcrete(&r); },
       [](const ZQ_Model& m, int i) { SCrossSectionConcreteTimber r; m.GetCrossectionConcrete(i, &r); },
       u"Too many cross-sections in SetCrossectionConcrete", u"illegal index in GetCrossectionConcrete"},
      {"timber sections", 19, [](ZQ_Model& m) { SCrossSectionConcreteTimber r; m.SetCrossectionTimber(&r); },
       [](const ZQ_Model& m, int i) { SCrossSectionConcreteTimber r; m.GetCrossectionTimber(i, &r); },
       u"Too many cross-sections in SetCrossectionTimber", u"illegal index in GetCrossectionTimber"},
      {"steel sections", 19, [](ZQ_Model& m) { SCrossSectionSteel r; m.SetCrossectionSteel(&r); },
       [](const ZQ_Model& m, int i) { SCrossSectionSteel r; m.GetCrossectionSteel(i, &r); },
       u"Too many cross-sections in  SetCrossectionSteel", u"illegal index in GetCrossectionSteel"},
      {"load transfers", 19, [](ZQ_Model& m) { SLoadTransfer r; m.SetLoadTransfer(&r); },
       [](const ZQ_Model& m, int i) { SLoadTransfer r; m.GetLoadTranfer(i, &r); },
       u"Too many loadTransfers in SetLoadTransfer", u"illegal index in GetLoadTransfer"},
      {"loads", 499, [](ZQ_Model& m) { SLoading r; m.SetLoad(&r); },
       [](const ZQ_Model& m, int i) { SLoading r; m.GetLoad(i, &r); }, u"Too many loadings in SetLoad",
       u"illegal index in GetLoad"},
      {"displacements", 499, [](ZQ_Model& m) { SLoadingImposedDisplacement r; m.SetLoadDisplacement(&r); },
       [](const ZQ_Model& m, int i) { SLoadingImposedDisplacement r; m.GetLoadDisplacement(i, &r); },
       u"Too many loadings in SetLoadDisplacement", u"illegal index in GetLoadDisplacement"},
      {"internal forces", 99, [](ZQ_Model& m) { SInternalForces r; m.SetInternalForces(&r); },
       [](const ZQ_Model& m, int i) { SInternalForces r; m.GetInternalForces(i, &r); },
       u"Too many internal forces in SetInternalForces", u"illegal index in GetInternalForces"},
      {"footing loads (99 of 500 slots)", 99, [](ZQ_Model& m) { SFootingLoading r; m.SetFootingLoading(&r); },
       [](const ZQ_Model& m, int i) { SFootingLoading r; m.GetFootingLoading(i, &r); },
       u"Too many internal forces in SetFootingLoadings", u"illegal index in GetFootingLoading"},
      {"load cases", 49, [](ZQ_Model& m) { SLoadCase r; m.SetLoadCase(&r); },
       [](const ZQ_Model& m, int i) { SLoadCase r; m.GetLoadCase(i, &r); }, u"Too many loadcases in SetLoadCase",
       u"illegal index in GetLoadcase"},
  };
}

TEST(ModelTables, LastUsableSlotIsTakenTheNextRefused) {
  for (const Table& t : Tables()) {
    SCOPED_TRACE(t.name);
    // Needed for each table, because the three section kinds share one counter and would use up
    // each other's places.
    auto m = NewModel();
    for (int i = 0; i < t.usable; ++i) t.append(*m);
    // Code 1 stands for a full table, code 3 below for an argument out of range.
    ExpectError([&] { t.append(*m); }, 1, t.full);
    t.read(*m, 0);
    t.read(*m, t.usable - 1);
    // With 19 usable places, indices 0 to 18 can be read and 19 is refused, although the table is
    // full at this point.
    ExpectError([&] { t.read(*m, t.usable); }, 3, t.bad_index);
    ExpectError([&] { t.read(*m, -1); }, 3, t.bad_index);
  }
}

TEST(ModelTables, RecordsComeBackInOrder) {
  auto m = NewModel();
  for (int i = 0; i < 3; ++i) {
    SLoading load;
    load.loadCase = i + 1;
    // Gives each record its own value: the one at index 2 has load case 3 and p1 = 5.0.
    load.p1 = 2.5 * i;
    std::strcpy(load.LCGen, "Nutzlast");
    m->SetLoad(&load);
  }
  EXPECT_EQ(m->nLoads, 3);
  SLoading back;
  m->GetLoad(2, &back);
  EXPECT_EQ(back.loadCase, 3);
  EXPECT_EQ(back.p1, 5.0);
  EXPECT_STREQ(back.LCGen, "Nutzlast");
  // A slot not appended yet gives its default record; the counter is not asked.
  back.p1 = 9.0;
  // Only three loads were appended, yet index 10 is readable. The 9.0 set before shows that the
  // getter overwrites the caller's record rather than leaving it alone.
  m->GetLoad(10, &back);
  EXPECT_EQ(back.bEnd, 1);
  EXPECT_EQ(back.p1, 0.0);
  EXPECT_EQ(back.loadCase, 0);
}

TEST(ModelTables, TablesCountOnTheirOwn) {
  auto m = NewModel();
  SLoading load;
  // 450 loads are far more than the 99 internal forces allowed, so a shared counter would refuse
  // the forces that follow.
  for (int i = 0; i < 450; ++i) m->SetLoad(&load);
  SInternalForces forces;
  for (int i = 0; i < 99; ++i) m->SetInternalForces(&forces);
  EXPECT_EQ(m->nInternalForces, 99);
  EXPECT_EQ(m->nLoads, 450);
}

TEST(ModelSections, ThreeKindsShareOneNumbering) {
  auto m = NewModel();
  for (int i = 0; i < 10; ++i) {
    SCrossSectionConcreteTimber c;
    m->SetCrossectionConcrete(&c);
  }
  SCrossSectionConcreteTimber timber;
  timber.bx = 12.0;
  // Ten concrete sections hold numbers 0 to 9, so this one gets number 10 in the timber array. The
  // timber slots below it keep their defaults, and a section number is therefore unique across the
  // kinds.
  m->SetCrossectionTimber(&timber);
  EXPECT_EQ(m->nSections, 11);
  EXPECT_EQ(m->sectionsTimber[10].bx, 12.0);
  EXPECT_EQ(m->sectionsTimber[0].bx, 0.0);
}

TEST(ModelSections, ConcreteCoversAtOrBelowOneHundredthBecomeFourCentimetres) {
  auto m = NewModel();
  SCrossSectionConcreteTimber c;
  // Exactly on the limit and replaced; 0.02 just above it is kept. Negative and zero covers are
  // replaced as well.
  c.d1z = 0.01;
  c.d2z = 0.02;
  c.dx = -1.0;
  c.dy = 0.0;
  m->SetCrossectionConcrete(&c);
  // The correction is made in the caller's record too, not only in the stored one.
  EXPECT_EQ(c.d1z, 4.0);
  EXPECT_EQ(c.d2z, 0.02);
  EXPECT_EQ(c.dx, 4.0);
  EXPECT_EQ(c.dy, 4.0);
  EXPECT_EQ(m->sectionsConcrete[0].dy, 4.0);
}

// The stored name is the model file's base name, an underscore and the section name. The base name
// runs from the last path separator of either kind to the first dot after it, so "Hall.v2.zqx"
// gives "Hall". Without a dot it is empty, but the underscore stays.
TEST(ModelSections, SteelNamesTakeTheModelFilesBaseName) {
  struct Case {
    const char* model_name;
    const char* section;
    std::string stored;
  };
  // In the last case the joined text is cut to 63 characters: 19 of the base name, the underscore,
  // and 43 of the section name, which end with the blank after "warmgefertigt".
  const std::vector<Case> cases = {
      {"C:\\Proj\\Hall 1.zqx", "HEB 200", "Hall 1_HEB 200"},
      {"C:\\P\\Hall.zqx", "IPE 300", "Hall_IPE 300"},
      {"/home/user/projects/Hall.v2.zqx", "IPE 300", "Hall_IPE 300"},
      {"C:\\P\\Hall", "IPE 300", "_IPE 300"},  // no extension: no base name
      {"", "IPE 300", "_IPE 300"},
      {"C:\\P\\Stahlbau-Halle-Nord.zqx", "Rechteckhohlprofil 200x100x8 warmgefertigt nach EN 10210",
       std::string("Stahlbau-Halle-Nord_Rechteckhohlprofil 200x100x8 warmgefertigt nach EN 10210").substr(0, 63)},
  };
  for (const Case& c : cases) {
    auto m = NewModel();
    // Set directly, since only the text of the name matters and no file has to exist.
    std::strcpy(m->modelName, c.model_name);
    SCrossSectionSteel s;
    std::strcpy(s.Name, c.section);
    m->SetCrossectionSteel(&s);
    EXPECT_EQ(std::string(m->sectionsSteel[0].Name), c.stored) << c.model_name;
    // The caller sees the changed name as well, so passing the same record again would put the
    // prefix on twice.
    EXPECT_EQ(std::string(s.Name), c.stored) << "caller's record";
  }
}

TEST(ModelSections, SingleSectionModulesTakeOne) {
  struct Case {
    const char* modul;
    int accepted;
  };
  // The module code is compared exactly: "ZQ-VELK/S1" with a trailing blank is not a
  // single-section module and gets the usual 19.
  for (const Case& c : {Case{"ZQ-VELK/S1", 1}, Case{"ZQ-VELK/S2", 1}, Case{"ZQ-ZARP/S1", 1},
                        Case{"ZQ-ZARP/S2", 1}, Case{"ZQ-VELK/S3", 19}, Case{"ZQ-VELK/S1 ", 19}}) {
    SCOPED_TRACE(c.modul);
    auto m = NewModel();
    // Must precede the sections, as the limit depends on the module selected when a section is
    // added.
    m->SetSelectedModul(c.modul);
    for (int i = 0; i < c.accepted; ++i) {
      SCrossSectionSteel s;
      m->SetCrossectionSteel(&s);
    }
    SCrossSectionSteel s;
    std::strcpy(s.Name, "IPE 300");
    ExpectError([&] { m->SetCrossectionSteel(&s); }, 1,
                c.accepted == 1 ? u"in actual modul is only 1 cross-section possible : SetCrossectionSteel"
                                : u"Too many cross-sections in  SetCrossectionSteel");
    // The limit is checked before the name is built. With the empty model name used here, an
    // accepted record would read "_IPE 300".
    EXPECT_STREQ(s.Name, "IPE 300") << "a refused record is left unchanged";
  }
}

TEST(ModelSlab, PointAndLineNumbers) {
  auto m = NewModel();
  m->AddSlabPoint(5, 1.0, 2.0);
  m->AddSlabPoint(2, 3.0, 4.0);
  m->AddSlabPoint(1999, 7.0, 8.0);
  // The counter holds the highest number used, not how many points were added: three calls give
  // 1999. Adding 5 and then 2 to a fresh model leaves it at 5, so a lower number never reduces it.
  EXPECT_EQ(m->nSlabPoints, 1999);
  EXPECT_EQ(m->slabPointX[5], 1.0);
  EXPECT_EQ(m->slabPointY[2], 4.0);
  auto fresh = NewModel();
  fresh->AddSlabPoint(5, 0.0, 0.0);
  fresh->AddSlabPoint(2, 0.0, 0.0);
  EXPECT_EQ(fresh->nSlabPoints, 5);

  // Point 1 was never added. Only the range of the two point numbers is checked, so lines may be
  // given before their points.
  m->AddSlabLine(3, 1, 1999);
  EXPECT_EQ(m->nSlabLines, 3);
  EXPECT_EQ(m->slabLineStart[3], 1);
  EXPECT_EQ(m->slabLineEnd[3], 1999);

  struct Bad {
    std::function<void()> call;
    std::u16string text;
  };
  // Numbers start at 1, so 0 is refused everywhere, as is the first number past the end: 2000 for
  // points and 500 for lines.
  const std::vector<Bad> bad = {
      {[&] { m->AddSlabPoint(2000, 0, 0); }, u"illegal Point-No. in AddSlabPoint"},
      {[&] { m->AddSlabPoint(0, 0, 0); }, u"illegal Point-No. in AddSlabPoint"},
      {[&] { m->AddSlabLine(500, 1, 2); }, u"illegal Line-No. in AddSlabLine"},
      {[&] { m->AddSlabLine(0, 1, 2); }, u"illegal Line-No. in AddSlabLine"},
      {[&] { m->AddSlabLine(3, 0, 2); }, u"illegal StartPoint. in AddSlabLine"},
      {[&] { m->AddSlabLine(3, 1, 0); }, u"illegal EndPoint. in AddSlabLine"},
      // The slab writer looks the points up by these numbers.
      {[&] { m->AddSlabLine(3, 2000, 1); }, u"illegal StartPoint. in AddSlabLine"},
      {[&] { m->AddSlabLine(3, 1, 2000); }, u"illegal EndPoint. in AddSlabLine"},
  };
  for (const Bad& b : bad) ExpectError(b.call, 3, b.text);
  EXPECT_EQ(m->slabLineEnd[3], 1999);
}

TEST(ModelMasonry, StoredAtItsLevel) {
  auto m = NewModel();
  SMaterialMasonry unit;
  // The level is the array index and may be 0 to 2; nothing is appended or counted.
  unit.iLevel = 2;
  unit.fk = 3.4;
  m->SetMaterialMasonry(&unit);
  EXPECT_EQ(m->materialMasonry[2].fk, 3.4);
  // Level 0 still has the default, so only the chosen level was written.
  EXPECT_EQ(m->materialMasonry[0].fk, 2.1);

  SMaterialMasonry back;
  back.fk = 99.0;
  // The getter ignores a level out of range and leaves the caller's record as it was, here with
  // 99.0. It reports no error, so callers cannot tell this from a successful read. The setter
  // below refuses the same levels with code 3.
  m->GetMaterialMasonry(3, &back);
  EXPECT_EQ(back.fk, 99.0);
  m->GetMaterialMasonry(-1, &back);
  EXPECT_EQ(back.fk, 99.0);
  m->GetMaterialMasonry(2, &back);
  EXPECT_EQ(back.fk, 3.4);

  unit.iLevel = 3;
  ExpectError([&] { m->SetMaterialMasonry(&unit); }, 3, u"illegal level in SetMaterialMasonry");
  unit.iLevel = -1;
  ExpectError([&] { m->SetMaterialMasonry(&unit); }, 3, u"illegal level in SetMaterialMasonry");
}

TEST(ModelSelectedModul, CodeInAndOut) {
  auto m = NewModel();
  m->SetSelectedModul("ZQ-VELK/S2");
  // GetSelectedModul is given no buffer size. The caller must provide 256 bytes, enough for the
  // longest code of 255 characters and its terminator.
  char buffer[256] = "xxx";
  m->GetSelectedModul(buffer);
  EXPECT_STREQ(buffer, "ZQ-VELK/S2");
  // Null is accepted silently here, unlike in the getters listed in the null pointer test.
  m->GetSelectedModul(nullptr);

  const std::string longest(255, 'A');
  m->SetSelectedModul(longest.c_str());
  m->GetSelectedModul(buffer);
  EXPECT_EQ(std::string(buffer), longest);

  const std::string too_long(256, 'B');
  // A code that is too long is refused as a whole, and the one selected before stays.
  ExpectError([&] { m->SetSelectedModul(too_long.c_str()); }, 3, u"illegal text in SetSelectedModul");
  EXPECT_EQ(std::string(m->selectedModul), longest);
}

TEST(ModelSingleRecords, InAndOut) {
  auto m = NewModel();
  SControlValues cv;
  // Differs from the default of 1, so reading back 0 shows that the value really went in and out.
  cv.Code = 0;
  m->SetControlValues(&cv);
  SControlValues cv_back;
  m->GetControlValues(&cv_back);
  EXPECT_EQ(cv_back.Code, 0);

  SRoofLoading roof;
  roof.windBauH = 12.0;
  m->SetRoofLoading(&roof);
  SRoofLoading roof_back;
  m->GetRoofLoading(&roof_back);
  EXPECT_EQ(roof_back.windBauH, 12.0);

  ZQ_ProjectCenter center{};
  m->SetProjectCenter(&center);
  // The model keeps the address and makes no copy, so the object must live as long as the model
  // uses it.
  EXPECT_EQ(m->pProjectCenter, &center);
}

TEST(ModelNullPointers, RefusedWithTheOperationsName) {
  auto m = NewModel();
  // Getters are called through a const reference, setters through the model itself.
  const ZQ_Model& c = *m;
  struct Case {
    std::function<void()> call;
    std::u16string text;
  };
  // Indexed getters are called with index 0, which is valid, so the null pointer is the only
  // reason for the refusal. Each method must name itself in the message, which is how a host finds
  // the failing call.
  const std::vector<Case> cases = {
      {[&] { m->SetSupport(nullptr); }, u"null pointer in SetSupport"},
      {[&] { m->SetRoofSupport(nullptr); }, u"null pointer in SetRoofSupport"},
      {[&] { m->SetCrossectionConcrete(nullptr); }, u"null pointer in SetCrossectionConcrete"},
      {[&] { m->SetCrossectionTimber(nullptr); }, u"null pointer in SetCrossectionTimber"},
      {[&] { m->SetCrossectionSteel(nullptr); }, u"null pointer in SetCrossectionSteel"},
      {[&] { m->SetLoadTransfer(nullptr); }, u"null pointer in SetLoadTransfer"},
      {[&] { m->SetLoad(nullptr); }, u"null pointer in SetLoad"},
      {[&] { m->SetLoadDisplacement(nullptr); }, u"null pointer in SetLoadDisplacement"},
      {[&] { m->SetInternalForces(nullptr); }, u"null pointer in SetInternalForces"},
      {[&] { m->SetFootingLoading(nullptr); }, u"null pointer in SetFootingLoading"},
      {[&] { m->SetLoadCase(nullptr); }, u"null pointer in SetLoadCase"},
      {[&] { c.GetSupport(0, nullptr); }, u"null pointer in GetSupport"},
      {[&] { c.GetRoofSupport(0, nullptr); }, u"null pointer in GetRoofSupport"},
      {[&] { c.GetCrossectionConcrete(0, nullptr); }, u"null pointer in GetCrossectionConcrete"},
      {[&] { c.GetCrossectionTimber(0, nullptr); }, u"null pointer in GetCrossectionTimber"},
      {[&] { c.GetCrossectionSteel(0, nullptr); }, u"null pointer in GetCrossectionSteel"},
      {[&] { c.GetLoadTranfer(0, nullptr); }, u"null pointer in GetLoadTransfer"},
      {[&] { c.GetLoad(0, nullptr); }, u"null pointer in GetLoad"},
      {[&] { c.GetLoadDisplacement(0, nullptr); }, u"null pointer in GetLoadDisplacement"},
      {[&] { c.GetInternalForces(0, nullptr); }, u"null pointer in GetInternalForces"},
      {[&] { c.GetFootingLoading(0, nullptr); }, u"null pointer in GetFootingLoading"},
      {[&] { c.GetLoadCase(0, nullptr); }, u"null pointer in GetLoadCase"},
      {[&] { m->SetControlValues(nullptr); }, u"null pointer in SetControlValues"},
      {[&] { c.GetControlValues(nullptr); }, u"null pointer in GetControlValues"},
      {[&] { m->SetMaterialConcrete(nullptr); }, u"null pointer in SetMaterialConcrete"},
      {[&] { c.GetMaterialConcrete(nullptr); }, u"null pointer in GetMaterialConcrete"},
      {[&] { m->SetMaterialReinforcement(nullptr); }, u"null pointer in SetMaterialReinforcement"},
      {[&] { c.GetMaterialReinforcement(nullptr); }, u"null pointer in GetMaterialReinforcement"},
      {[&] { m->SetMaterialSteel(nullptr); }, u"null pointer in SetMaterialSteel"},
      {[&] { c.GetMaterialSteel(nullptr); }, u"null pointer in GetMaterialSteel"},
      {[&] { m->SetMaterialTimber(nullptr); }, u"null pointer in SetMaterialTimber"},
      {[&] { c.GetMaterialTimber(nullptr); }, u"null pointer in GetMaterialTimber"},
      {[&] { m->SetFootingGeometry(nullptr); }, u"null pointer in SetFootingGeometry"},
      {[&] { c.GetFootingGeometry(nullptr); }, u"null pointer in GetFootingGeometry"},
      {[&] { m->SetRoofGeometry(nullptr); }, u"null pointer in SetRoofGeometry"},
      {[&] { c.GetRoofGeometry(nullptr); }, u"null pointer in GetRoofGeometry"},
      {[&] { m->SetRoofLoading(nullptr); }, u"null pointer in SetRoofLoading"},
      {[&] { c.GetRoofLoading(nullptr); }, u"null pointer in GetRoofLoading"},
      {[&] { m->SetMasonryWallGeometry(nullptr); }, u"null pointer in SetMasonryWallGeometry"},
      {[&] { c.GetMasonryWallGeometry(nullptr); }, u"null pointer in GetMasonryWallGeometry"},
      {[&] { m->SetTimberConnectionGeometry(nullptr); }, u"null pointer in SetTimberConnectionGeometry"},
      {[&] { c.GetTimberConnectionGeometry(nullptr); }, u"null pointer in GetTimberConnectionGeometry"},
      {[&] { m->SetMaterialMasonry(nullptr); }, u"null pointer in SetMaterialMasonry"},
      {[&] { c.GetMaterialMasonry(0, nullptr); }, u"null pointer in GetMaterialMasonry"},
      {[&] { m->SetSelectedModul(nullptr); }, u"null pointer in SetSelectedModul"},
  };
  for (const Case& k : cases) ExpectError(k.call, 3, k.text);
  // No refused call may have taken a place in its table before it noticed the null pointer.
  EXPECT_EQ(m->nSupports + m->nSections + m->nLoads, 0);
}

// Assignment copies names, selection, counters and tables, but some records remain the target's
// own. The source sets each of these to something other than the default, so that a copy made by
// mistake would show in the target.
TEST(ModelAssignment, CopiesTablesKeepsTheTargetsOwnRecords) {
  auto source = NewModel();
  std::strcpy(source->modelName, "C:\\P\\Hall.zqx");
  source->SetSelectedModul("ZQ-VELK/S3");
  source->iMaterial = 1;
  source->bZAxisTopDown = 0;
  SLoading load;
  load.p1 = 4.5;
  source->SetLoad(&load);
  source->SetLoad(&load);
  SControlValues din;
  din.Code = 0;
  source->SetControlValues(&din);
  SWallGeometry wall;
  wall.hoehe[0] = 2.75;
  source->SetMasonryWallGeometry(&wall);
  source->AddSlabPoint(3, 1.0, 2.0);
  source->AddSlabLine(2, 1, 3);
  source->bEmptyModel = 1;
  source->dMemberLength = 8.0;

  auto target = NewModel();
  // Above the source's highest point number 3, to show what happens to entries beyond it.
  target->AddSlabPoint(7, 5.0, 6.0);
  *target = *source;
  EXPECT_STREQ(target->modelName, "C:\\P\\Hall.zqx");
  EXPECT_STREQ(target->selectedModul, "ZQ-VELK/S3");
  EXPECT_EQ(target->iMaterial, 1);
  EXPECT_EQ(target->bZAxisTopDown, 0);
  EXPECT_EQ(target->nLoads, 2);
  EXPECT_EQ(target->loads[1].p1, 4.5);
  // Drops from 7 to 3 with the source's counter, although point 7 keeps its coordinates in the
  // array.
  EXPECT_EQ(target->nSlabPoints, 3);
  EXPECT_EQ(target->slabPointY[3], 2.0);
  EXPECT_EQ(target->slabLineEnd[2], 3);
  // Entries above the source's highest number stay the target's.
  EXPECT_EQ(target->slabPointX[7], 5.0);
  // Kept: control values, wall geometry, bEmptyModel, dMemberLength.
  EXPECT_EQ(target->controlValues.Code, 1);
  // The default; the source has 2.75.
  EXPECT_EQ(target->wallGeometry.hoehe[0], 3.0);
  EXPECT_EQ(target->bEmptyModel, 0);
  EXPECT_EQ(target->dMemberLength, 0.0);

  *target = *target;
  // Assigning a model to itself must leave its tables as they were.
  EXPECT_EQ(target->nLoads, 2);
}

TEST(ModelAssignment, SlabCountersOutsideTheArraysAreHeldInside) {
  auto source = NewModel();
  // Counters are public and can hold any value. Used unchecked as a copy length, this one would
  // run far past the 2000 slab points, and a negative one is no valid length either.
  source->nSlabPoints = 1 << 30;
  source->nSlabLines = -7;
  auto target = NewModel();
  *target = *source;
  // The counter itself is copied unchanged; only the range of array entries copied has to be
  // limited.
  EXPECT_EQ(target->nSlabPoints, 1 << 30);
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
