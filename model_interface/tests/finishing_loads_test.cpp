// Input finishing on the sample installation for each family of load
// writers: the saved module document and the changed model read back.
#include <gmock/gmock.h>

#include <cfloat>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string_view>
#include <string>
#include <vector>

#include "ZQDOMU.h"
#include "ZQ_TEKTRA_Interface.h"
#include "document_access.h"
#include "document_writer.h"
#include "expect_error.h"
#include "scratch.h"

namespace ZQ_TEKTRA_Interface {
namespace {

namespace fs = std::filesystem;

class FinishingLoads : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(kSampleDriveRoot.empty());
    OwnDriveWithSampleInstallation({"C/Modelle"});
  }
  void TearDown() override {
    if (saved_) ZQDOM_CloseDoc(saved_);
  }

  // A model of the module with its component kind (1 column, 3 beam, ...).
  static std::unique_ptr<ZQ_Model> Model(const char* module, int material, int kind) {
    auto m = std::make_unique<ZQ_Model>();
    m->SetNewModelFromAD("C:\\Modelle\\m.zqx", material, kind, 2, false, false, false, true);
    m->SetSelectedModul(module);
    return m;
  }
  static void Supports(ZQ_Model& m, std::initializer_list<std::pair<double, double>> xAndSpring) {
    for (const auto& [x, spring] : xAndSpring) {
      SSupport s;
      s.x = x;
      s.cx = s.cy = s.cz = spring;
      m.SetSupport(&s);
    }
  }
  // Finishes the model and opens the saved document.
  ZQDOM_HELEM Finish(ZQ_Model& m) {
    m.FinshInputFromAD();
    EXPECT_EQ(m.hDoc, nullptr);
    saved_ = ZQDOM_OpenDoc("C:\\Modelle\\m.zqx");
    return ZQDOM_FindFirstChild(ZQDOM_GetRootElement(saved_), "input");
  }
  static ZQDOM_HELEM At(ZQDOM_HELEM e, std::initializer_list<const char*> path) {
    for (const char* n : path) e = ZQDOM_FindFirstChild(e, n);
    return e;
  }
  // The model file as the drive holds it.
  static fs::path SavedPath() { return fs::path(std::getenv("ZQ_DRIVE_ROOT")) / "C/Modelle/m.zqx"; }
  // Whether finishing the model saves its document anew.
  bool SavesItsDocument(ZQ_Model& m) {
    fs::remove(SavedPath());
    Finish(m);
    ZQDOM_CloseDoc(saved_);
    saved_ = nullptr;
    return fs::exists(SavedPath());
  }
  static std::vector<ZQDOM_HELEM> Children(ZQDOM_HELEM parent, const char* name) {
    std::vector<ZQDOM_HELEM> out;
    for (ZQDOM_HELEM c = ZQDOM_FindFirstChild(parent, name); c; c = ZQDOM_FindNextChild(c, name)) {
      out.push_back(c);
    }
    return out;
  }

  ZQDOM_HDOC saved_ = nullptr;
};

SLoadCase Case(int number, int action, int category) {
  SLoadCase c;
  c.loadCase = number, c.iAction = action, c.iCategory = category;
  return c;
}

SLoading Load(int type, int direction, double x, double l, double p1, double p2, double F,
              double M, int lc) {
  SLoading d;
  d.iType = type, d.iDirection = direction, d.x = x, d.l = l, d.p1 = p1, d.p2 = p2;
  d.F = F, d.M = M, d.iField = 1, d.loadCase = lc;
  return d;
}

// A steel beam of a grouping module: load cases 2 and 3 form action 2, the
// loads are renumbered, merged and filtered, the displacement follows them;
// load case 77 (a number above the 49 slots) heads an action of its own.
TEST_F(FinishingLoads, SteelBeamGroupedRenumberedMerged) {
  auto m = Model("ZQ-VELK/S3", 1, 3);
  Supports(*m, {{0.0, 0.0}, {3.0, 1.0}, {6.0, 0.0}});
  for (const SLoadCase& c : {Case(1, 0, 0), Case(2, 1, 3), Case(3, 1, 3), Case(77, 0, 0)}) m->SetLoadCase(&c);
  for (const SLoading& l :
       {Load(1, 2, 1.0, 1.0, 3.0, 0, 0, 0, 3), Load(1, 2, 2.0, 1.0, 3.05, 0, 0, 0, 3),
        Load(2, 2, 4.0, 1.0, 1.0, 2.0, 0, 0, 2), Load(3, 2, 3.0, 0, 0, 0, 9.0, 0, 2),
        Load(3, 2, 4.5, 0, 0, 0, 4.0, 0, 77), Load(4, 1, 2.0, 0, 0, 0, 0, 2.0, 1)}) {
    m->SetLoad(&l);
  }
  SLoadingImposedDisplacement d;
  d.iNode = 2, d.iDirection = 2, d.f = 0.01, d.loadCase = 3;
  m->SetLoadDisplacement(&d);

  ZQDOM_HELEM input = Finish(*m);
  ZQDOM_HELEM superposition = At(input, {"lastUeberlagerung"});
  const auto actions = Children(At(superposition, {"einwirkungen"}), "einwirkung");
  ASSERT_EQ(actions.size(), 3u);
  EXPECT_STREQ(ZQDOM_GetString(actions[1], "lastfaelle"), "2,3");
  EXPECT_EQ(ZQDOM_GetInt(actions[2], "einw"), 77);
  EXPECT_EQ(Children(At(superposition, {"lastfaelle"}), "lastfall").size(), 4u);

  ZQDOM_HELEM loads = At(input, {"loads"});
  EXPECT_EQ(ZQDOM_GetInt(loads, "numOfLoads"), 5);
  // Uniform 1.0-3.0 merged, trapezoid, force of load case 77, moment; the
  // force on the stiff support is gone.
  const int ltype[] = {0, 1, 10, 10, 5};
  const int lc[] = {2, 2, 77, 1, 2};
  for (int i = 0; i < 5; ++i) {
    ZQDOM_HELEM e = ZQDOM_FindFirstChild(loads, NumberedName("load", i).c_str());
    ASSERT_NE(e, nullptr) << i;
    EXPECT_EQ(ZQDOM_GetInt(e, "ltype"), ltype[i]) << i;
    EXPECT_EQ(ZQDOM_GetInt(e, "lc"), lc[i]) << i;
  }
  ZQDOM_HELEM first = ZQDOM_FindFirstChild(loads, "load_0");
  EXPECT_EQ(ZQDOM_GetDouble(first, "offset"), 1.0);
  EXPECT_DOUBLE_EQ(ZQDOM_GetDouble(first, "length"), 2.0);
  EXPECT_STREQ(ZQDOM_GetString(first, "LCGen"), "3");
  EXPECT_STREQ(ZQDOM_GetString(ZQDOM_FindFirstChild(loads, "load_2"), "LCGen"), "77");
  EXPECT_EQ(ZQDOM_FindFirstChild(loads, "load_5"), nullptr);

  // The model keeps the renumbered, transformed loads.
  EXPECT_EQ(m->loads[0].loadCase, 2);
  EXPECT_STREQ(m->loads[0].LCGen, "3");
  EXPECT_EQ(m->displacements[0].loadCase, 2);
}

// A load case of a category without code ends input finishing; the model is
// unchanged and the document stays open unsaved.
TEST_F(FinishingLoads, ACategoryWithoutCodeStopsFinishing) {
  auto m = Model("ZQ-VELK/S3", 1, 3);
  Supports(*m, {{0.0, 0.0}, {6.0, 0.0}});
  const SLoadCase c = Case(5, 1, 11);
  m->SetLoadCase(&c);
  const SLoading l = Load(3, 2, 2.0, 0, 0, 0, 1.0, 0, 5);
  m->SetLoad(&l);
  ExpectError([&] { m->FinshInputFromAD(); }, 2, u"wrong loadcategory in WriteLoadCasesToZQX");
  EXPECT_EQ(m->loads[0].loadCase, 5);
  EXPECT_EQ(m->loads[0].x, 2.0);
  ASSERT_NE(m->hDoc, nullptr);
  ZQDOM_CloseDoc(m->hDoc);
  EXPECT_FALSE(fs::exists(fs::path(std::getenv("ZQ_DRIVE_ROOT")) / "C/Modelle/m.zqx"));
}

// A concrete column: a host force across the column gives the module's two
// entries; the template's list is replaced.
TEST_F(FinishingLoads, ConcreteColumn) {
  auto m = Model("ZQ-ZARP/B1", 0, 1);
  Supports(*m, {{0.0, 0.0}, {3.0, 0.0}});
  const SLoadCase c = Case(1, 1, 0);
  m->SetLoadCase(&c);
  const SLoading l = Load(3, 2, 1.5, 0, 0, 0, 10.0, 0, 1);
  m->SetLoad(&l);
  ZQDOM_HELEM input = Finish(*m);
  const auto last = Children(At(input, {"lasten"}), "last");
  ASSERT_EQ(last.size(), 2u);
  EXPECT_EQ(ZQDOM_GetDouble(last[0], "q1"), 0.0);
  EXPECT_EQ(ZQDOM_GetDouble(last[1], "q1"), 10.0);
  EXPECT_EQ(ZQDOM_GetInt(last[1], "richtung"), 2);
  EXPECT_EQ(ZQDOM_GetInt(last[1], "art"), 10);
  EXPECT_EQ(ZQDOM_GetDouble(last[1], "la"), 1.5);
  EXPECT_EQ(m->loads[0].iDirection, 1);
}

TEST_F(FinishingLoads, TimberConnections) {
  auto m = Model("ZQ-KELM/H2", 2, 8);
  for (int i = 0; i < 30; ++i) {
    SInternalForces f;
    f.iKLED = 2;
    f.dForces[0] = i, f.dForces[1] = -i, f.dForces[2] = 1.0;
    m->SetInternalForces(&f);
  }
  ZQDOM_HELEM input = Finish(*m);
  EXPECT_EQ(ZQDOM_GetInt(input, "Anzahl"), 6);
  EXPECT_EQ(ZQDOM_GetDouble(ZQDOM_FindFirstChild(input, "lasten_0"), "Nb"), 29.0);
  EXPECT_NE(ZQDOM_FindFirstChild(input, "lasten_5"), nullptr);
  EXPECT_EQ(ZQDOM_FindFirstChild(input, "lasten_6"), nullptr);
  ZQDOM_CloseDoc(saved_);
  saved_ = nullptr;

  auto skew = Model("ZQ-KELM/H6", 2, 8);
  STimberConnectionGeometry g;
  std::strcpy(g.szConnection, "ZQ-KELM/H6 Skew notch");
  g.dAngle1 = 30.0, g.dAngle2 = 15.0;
  skew->SetTimberConnectionGeometry(&g);
  for (int i = 0; i < 10; ++i) {
    SInternalForces f;
    f.iKLED = 1;
    f.dForces[0] = 1.0, f.dForces[4] = i, f.dForces[5] = 2.0 * i;
    skew->SetInternalForces(&f);
  }
  input = Finish(*skew);
  EXPECT_EQ(ZQDOM_GetDouble(ZQDOM_FindFirstChild(input, "strebe_0"), "WinkG"), 30.0);
  EXPECT_EQ(ZQDOM_GetDouble(ZQDOM_FindFirstChild(input, "strebe_1"), "Alpha"), 15.0);
  EXPECT_EQ(ZQDOM_GetInt(input, "Anzahl"), 10);
  EXPECT_EQ(ZQDOM_GetDouble(ZQDOM_FindFirstChild(input, "lasten_6"), "N1"), 9.0);
}

TEST_F(FinishingLoads, PadFooting) {
  auto m = Model("ZQ-BAXT/G2", 0, 5);
  m->bZAxisTopDown = 0;
  for (int i = 0; i < 3; ++i) {
    SFootingLoading g;
    g.iLC = i + 1, g.dN = 100.0, g.dMy = 12.0;
    m->SetFootingLoading(&g);
  }
  ZQDOM_HELEM input = Finish(*m);
  const auto groups = Children(At(input, {"last"}), "lastgruppe");
  ASSERT_EQ(groups.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ZQDOM_GetInt(groups[i], "nr"), i + 1);
    EXPECT_EQ(ZQDOM_GetDouble(groups[i], "p"), -100.0);
    EXPECT_EQ(ZQDOM_GetDouble(groups[i], "my"), 12.0);
  }
}

TEST_F(FinishingLoads, CollarBeamRoof) {
  auto m = Model("ZQ-TULP/H1", 2, 0);
  SRoofGeometry g;
  g.bKehlbalken1 = 1, g.hKehlbalken1 = 2.0;
  m->SetRoofGeometry(&g);
  SRoofSupport ridge, foot;
  ridge.iArt = 3, ridge.iBauteil = 2;
  foot.iArt = 1, foot.iBauteil = 1;
  m->SetRoofSupport(&ridge);
  m->SetRoofSupport(&foot);
  SRoofLoading r;
  r.schneeZone = 1, r.iWindZone = 2, r.windGelKat = 1;
  m->SetRoofLoading(&r);
  ZQDOM_HELEM input = Finish(*m);
  const auto members = Children(At(input, {"syst"}), "bauteil");
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(ZQDOM_GetDouble(members[2], "l"), 5.0);
  EXPECT_EQ(ZQDOM_GetInt(At(members[1], {"lager"}), "x"), 5);
  EXPECT_STREQ(ZQDOM_GetString(At(members[0], {"lager"}), "artdesc"), "Fu\xDFlager");
  ZQDOM_HELEM last = At(input, {"last"});
  EXPECT_STREQ(ZQDOM_GetString(last, "schneeZoneDesc"), "Zone 1a");
  EXPECT_STREQ(ZQDOM_GetString(last, "windZoneDesc"), "Windzone 3");
  EXPECT_STREQ(ZQDOM_GetString(last, "windGelKatDesc"), "Mischprofil K\xFCste");
}

// Finite input whose arithmetic overflows: an axial line load of DBL_MAX
// kN/m over 4 m has the resultant F = p1 l = inf at its middle, and the
// module would calculate on -inf.  Input finishing refuses it (code 2, the
// step and the value named) and saves nothing.
const SLoading kOverflow = Load(1, 0, 1.0, 4.0, DBL_MAX, 0, 0, 0, 1);

TEST_F(FinishingLoads, AnOverflowingResultantIsRefused) {
  auto m = Model("ZQ-VELK/S2", 1, 3);
  Supports(*m, {{0.0, 0.0}, {6.0, 0.0}});
  const SLoadCase c = Case(1, 0, 0);
  m->SetLoadCase(&c);
  m->SetLoad(&kOverflow);
  ExpectError([&] { m->FinshInputFromAD(); }, 2, u"load.val0 = -inf is not a finite number in WriteMemberLoads");
  EXPECT_FALSE(fs::exists(fs::path(std::getenv("ZQ_DRIVE_ROOT")) / "C/Modelle/m.zqx"));
  ASSERT_NE(m->hDoc, nullptr);
  ZQDOM_CloseDoc(m->hDoc);
}

// Input that is not finite is refused before the template is opened.
TEST_F(FinishingLoads, ALoadThatIsNotFiniteIsRefused) {
  auto m = Model("ZQ-VELK/S2", 1, 3);
  Supports(*m, {{0.0, 0.0}, {6.0, 0.0}});
  SLoading l = Load(3, 2, 2.0, 0, 0, 0, 1.0, 0, 1);
  m->SetLoad(&l);
  l.M = std::numeric_limits<double>::quiet_NaN();
  m->SetLoad(&l);
  ExpectError([&] { m->FinshInputFromAD(); }, 3, u"loads[1].M = nan is not a finite number in FinshInputFromAD");
  EXPECT_EQ(m->hDoc, nullptr);
  EXPECT_FALSE(fs::exists(fs::path(std::getenv("ZQ_DRIVE_ROOT")) / "C/Modelle/m.zqx"));
}

// Whether a saved document holds a double written as "inf" or "nan" (a
// plain search: <regex> draws a false -Wmaybe-uninitialized from GCC 12
// under the sanitizers).
bool HoldsANumberThatIsNotFinite(std::string_view text) {
  constexpr std::string_view kDouble = "<d n=\"";
  for (std::size_t at = text.find(kDouble); at != std::string_view::npos; at = text.find(kDouble, at + 1)) {
    const std::size_t end = text.find("\">", at + kDouble.size());
    if (end == std::string_view::npos) return false;
    std::string_view value = text.substr(end + 2);
    if (value.starts_with('-')) value.remove_prefix(1);
    if (value.starts_with("inf") || value.starts_with("nan")) return true;
  }
  return false;
}

// The same beam for every module of the sample catalogue: each refuses it
// with code 2 or saves a document in which no number is infinite or NaN.
TEST_F(FinishingLoads, NoModuleSavesANumberThatIsNotFinite) {
  const fs::path saved = SavedPath();
  std::vector<std::string> refused;
  for (const sample::SampleProgram& program : sample::ReadProgramTable(ZQ_PROGRAM_TABLE)) {
    auto m = Model(program.code.c_str(), 1, 3);
    Supports(*m, {{0.0, 0.0}, {6.0, 0.0}});
    const SLoadCase c = Case(1, 0, 0);
    m->SetLoadCase(&c);
    m->SetLoad(&kOverflow);
    fs::remove(saved);
    try {
      m->FinshInputFromAD();
    } catch (const ZQ_TEKTRA_Exception& e) {
      EXPECT_EQ(e.GetErrorCode(), 2) << program.code;
      EXPECT_THAT(Narrow(e.szText), ::testing::HasSubstr(" is not a finite number in Write")) << program.code;
      EXPECT_FALSE(fs::exists(saved)) << program.code;
      ZQDOM_CloseDoc(m->hDoc);
      refused.push_back(program.code);
      continue;
    }
    std::ifstream in(saved);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_FALSE(text.empty()) << program.code;
    EXPECT_FALSE(HoldsANumberThatIsNotFinite(text)) << program.code;
  }
  // The modules whose load entries carry the resultant.
  EXPECT_EQ(refused.size(), 20u) << ::testing::PrintToString(refused);
}

// --- Loads the module could not take as the host meant them ---------------------

SLoading InSpan(SLoading l, int field) {
  l.iField = field;
  return l;
}

SLoading SelfWeight(int lc) {
  SLoading l;
  l.iType = 0, l.loadCase = lc;  // iField 0: self-weight has no place
  return l;
}

// A settlement of 1 cm (direction 2) at the support numbered `node`.
SLoadingImposedDisplacement Settlement(int node, int lc, bool fromEnd = true) {
  SLoadingImposedDisplacement d;
  d.bEnd = fromEnd, d.iNode = node, d.iDirection = 2, d.loadCase = lc, d.f = 0.01;
  return d;
}

// On a module that renumbers them to actions, a load or imposed
// displacement of a load case the model does not have would have its action
// looked up and not found; a load whose span or position
// lies off the member, or a displacement whose iNode (1-based) names no
// support, stands nowhere the module knows.  All are refused before the
// template is opened, naming the load or displacement: nothing saved, hDoc
// null, the model's loads and displacements as the host gave them.
// Supports at 0, 5 and 10 m (two spans, three supports), load case 1;
// loads[0] is a self-weight, loads[1] the load under test, the
// displacements follow.
TEST_F(FinishingLoads, ALoadOfNoLoadCaseOrOffTheMemberIsRefused) {
  struct Refused {
    const char* module;
    int kind;
    SLoading load;
    const char16_t* text;
    std::vector<SLoadingImposedDisplacement> displacements = {};
  };
  const SLoading uniform = Load(1, 2, 0.0, 5.0, 2.0, 2.0, 0, 0, 1);
  const SLoading force = Load(3, 2, 1.0, 0, 0, 0, 5.0, 0, 1);
  const Refused cases[] = {
      {"ZQ-VELK/S2", 3, Load(1, 2, 0.0, 5.0, 2.0, 2.0, 0, 0, 2),
       u"loads[1].loadCase = 2 names no load case of the model in FinshInputFromAD"},
      {"ZQ-VELK/S2", 3, InSpan(force, 0),
       u"loads[1].iField = 0 names no span of the member (2 spans) in FinshInputFromAD"},
      {"ZQ-VELK/S2", 3, InSpan(force, -1),
       u"loads[1].iField = -1 names no span of the member (2 spans) in FinshInputFromAD"},
      // From the last support: it would have been written as a 5 m load
      // from 9.999 m on the 10 m beam.
      {"ZQ-VELK/S2", 3, InSpan(uniform, 3),
       u"loads[1] ends at 15 m, beyond the member end at 10 m, in FinshInputFromAD"},
      {"ZQ-VELK/S2", 3, InSpan(Load(3, 2, 6.0, 0, 0, 0, 5.0, 0, 1), 2),
       u"loads[1] starts at 11 m, off the member from 0 to 10 m, in FinshInputFromAD"},
      {"ZQ-VELK/S2", 3, Load(4, 1, -0.5, 0, 0, 0, 0, 3.0, 1),
       u"loads[1] starts at -0.5 m, off the member from 0 to 10 m, in FinshInputFromAD"},
      {"ZQ-VELK/S2", 3, InSpan(Load(1, 2, 2.0, 5.0, 2.0, 2.0, 0, 0, 1), 2),
       u"loads[1] ends at 12 m, beyond the member end at 10 m, in FinshInputFromAD"},
      {"ZQ-ZARP/S2", 1, InSpan(Load(2, 1, 4.0, 1.5, 1.0, 3.0, 0, 0, 1), 2),
       u"loads[1] ends at 10.5 m, beyond the member end at 10 m, in FinshInputFromAD"},
      {"ZQ-ZARP/S2", 1, InSpan(force, 4),
       u"loads[1].iField = 4 names no span of the member (2 spans) in FinshInputFromAD"},
      {"ZQ-ZARP/S2", 1, InSpan(force, 3),
       u"loads[1] starts at 11 m, off the member from 0 to 10 m, in FinshInputFromAD"},
      // The module would have taken it under no action.
      {"ZQ-VELK/S2", 3, uniform, u"displacements[0].loadCase = 4 names no load case of the model in FinshInputFromAD",
       {Settlement(2, 4)}},
      // The record's default 0, as a host counting from 0 would give the
      // first support: written as node -1.
      {"ZQ-VELK/S2", 3, uniform,
       u"displacements[0].iNode = 0 names no support of the member (3 supports) in FinshInputFromAD",
       {Settlement(0, 1)}},
      {"ZQ-VELK/S2", 3, uniform,
       u"displacements[1].iNode = 4 names no support of the member (3 supports) in FinshInputFromAD",
       {Settlement(3, 1), Settlement(4, 1)}},
      {"ZQ-VELK/S3", 3, uniform,
       u"displacements[0].iNode = -1 names no support of the member (3 supports) in FinshInputFromAD",
       {Settlement(-1, 1)}},
      // A column described from its other end: the host's numbers are
      // checked, before 4 would have been mirrored to 0 and INT_MIN to
      // INT_MAX.
      {"ZQ-ZARP/S2", 1, uniform,
       u"displacements[0].iNode = 4 names no support of the member (3 supports) in FinshInputFromAD",
       {Settlement(4, 1, false)}},
      {"ZQ-ZARP/S2", 1, uniform,
       u"displacements[0].iNode = -2147483648 names no support of the member (3 supports) in FinshInputFromAD",
       {Settlement(INT_MIN, 1, false)}},
      // The loads are checked first.
      {"ZQ-VELK/S2", 3, Load(1, 2, 0.0, 5.0, 2.0, 2.0, 0, 0, 2),
       u"loads[1].loadCase = 2 names no load case of the model in FinshInputFromAD", {Settlement(9, 4)}},
  };
  const fs::path saved = SavedPath();
  for (const Refused& c : cases) {
    auto m = Model(c.module, 1, c.kind);
    Supports(*m, {{0.0, 0.0}, {5.0, 0.0}, {10.0, 0.0}});
    const SLoadCase lc = Case(1, 1, 0);
    m->SetLoadCase(&lc);
    const SLoading selfWeight = SelfWeight(1);
    m->SetLoad(&selfWeight);
    m->SetLoad(&c.load);
    for (const SLoadingImposedDisplacement& d : c.displacements) m->SetLoadDisplacement(&d);
    ExpectError([&] { m->FinshInputFromAD(); }, 3, c.text);
    EXPECT_EQ(m->hDoc, nullptr) << Narrow(c.text);
    EXPECT_FALSE(fs::exists(saved)) << Narrow(c.text);
    EXPECT_EQ(m->loads[1].iField, c.load.iField) << Narrow(c.text);
    EXPECT_EQ(m->loads[1].x, c.load.x) << Narrow(c.text);
    EXPECT_EQ(m->loads[1].loadCase, c.load.loadCase) << Narrow(c.text);
    EXPECT_EQ(m->supports[1].x, 5.0) << Narrow(c.text);
    for (std::size_t i = 0; i < c.displacements.size(); ++i) {
      EXPECT_EQ(m->displacements[i].iNode, c.displacements[i].iNode) << Narrow(c.text);
      EXPECT_EQ(m->displacements[i].iDirection, 2) << Narrow(c.text);
      EXPECT_EQ(m->displacements[i].loadCase, c.displacements[i].loadCase) << Narrow(c.text);
      EXPECT_EQ(m->displacements[i].f, 0.01) << Narrow(c.text);
    }
  }
}

// What stands on the member is written: the ends within the 0.01 m the
// member-load step pulls end loads on with, a line load of no length (to
// the member end), positions reaching into the next span, self-weight
// without a span.  A component other than a beam, column or wall is not
// placed, and an empty model's loads are not written at all.
TEST_F(FinishingLoads, ALoadOnTheMemberIsWritten) {
  const SLoading accepted[] = {
      SelfWeight(1),
      InSpan(Load(3, 2, 5.005, 0, 0, 0, 5.0, 0, 1), 2),
      Load(4, 2, -0.005, 0, 0, 0, 0, 2.0, 1),
      InSpan(Load(1, 2, 0.0, 5.0, 2.0, 2.0, 0, 0, 1), 2),
      InSpan(Load(1, 1, 3.0, 0.0, 2.0, 2.0, 0, 0, 1), 2),
      Load(2, 2, 4.0, 6.005, 1.0, 3.0, 0, 0, 1),
      Load(3, 2, 7.5, 0, 0, 0, 4.0, 0, 1),
  };
  for (const SLoading& l : accepted) {
    auto m = Model("ZQ-VELK/S2", 1, 3);
    Supports(*m, {{0.0, 0.0}, {5.0, 0.0}, {10.0, 0.0}});
    const SLoadCase lc = Case(1, 1, 0);
    m->SetLoadCase(&lc);
    m->SetLoad(&l);
    EXPECT_TRUE(SavesItsDocument(*m)) << l.iType << " at " << l.x;
  }

  // A timber connection's model: its loads are not placed on a member.
  auto connection = Model("ZQ-KELM/H2", 2, 8);
  const SLoadCase lc = Case(1, 1, 0);
  connection->SetLoadCase(&lc);
  const SLoading nowhere = InSpan(Load(3, 2, 99.0, 0, 0, 0, 1.0, 0, 1), 0);
  connection->SetLoad(&nowhere);
  const SLoadingImposedDisplacement atNoSupport = Settlement(0, 1);
  connection->SetLoadDisplacement(&atNoSupport);
  EXPECT_TRUE(SavesItsDocument(*connection));

  // An empty model writes only its control values.
  auto empty = Model("ZQ-VELK/S2", 1, 3);
  empty->SetNewEmptyModel("C:\\Modelle\\m.zqx", 1, 3, 2, false, false, false, true);
  const SLoading orphan = InSpan(Load(3, 2, 99.0, 0, 0, 0, 1.0, 0, 7), 9);
  empty->SetLoad(&orphan);
  const SLoadingImposedDisplacement orphanSettlement = Settlement(9, 7);
  empty->SetLoadDisplacement(&orphanSettlement);
  EXPECT_TRUE(SavesItsDocument(*empty));
}

// What input finishing refuses is what the selected module's own steps
// would read as nothing it knows.  Only the renumbering modules (VELK/S2 to
// S4, ZARP/S2) look up the action of each load's and displacement's load
// case; the others write the number as it comes, and a module without a
// load or displacement list writes none of them.  Supports at 0, 5 and
// 10 m, load case 1; a row that finishes names the first entry written and
// one of its values.
TEST_F(FinishingLoads, WhatIsRefusedIsWhatTheModuleReads) {
  struct Row {
    const char* reason;
    const char* module;
    int material, kind;
    std::vector<SLoading> loads;
    std::vector<SLoadingImposedDisplacement> displacements;
    const char16_t* refusal;  // null: finishes
    std::vector<const char*> entry = {};
    const char* attribute = nullptr;
    double value = 0.0;
  };
  auto direction = [](auto record, int d) {
    record.iDirection = d;
    return record;
  };
  const Row rows[] = {
      {"renumbering: each member load's loadCase becomes action number [n], self-weight too", "ZQ-VELK/S2",
       1, 3, {SelfWeight(0)}, {}, u"loads[0].loadCase = 0 names no load case of the model in FinshInputFromAD"},
      {"renumbering: each imposed displacement's the same", "ZQ-ZARP/S2", 1, 1, {}, {Settlement(2, 5)},
       u"displacements[0].loadCase = 5 names no load case of the model in FinshInputFromAD"},
      {"renumbering: VELK/S3 as VELK/S2", "ZQ-VELK/S3", 1, 3, {SelfWeight(0)}, {},
       u"loads[0].loadCase = 0 names no load case of the model in FinshInputFromAD"},
      {"renumbering: VELK/S4 as VELK/S2", "ZQ-VELK/S4", 1, 3, {Load(3, 2, 1.0, 0, 0, 0, 5.0, 0, 9)}, {},
       u"loads[0].loadCase = 9 names no load case of the model in FinshInputFromAD"},
      {"L1: a self-weight load is the module's own entry, \"einwirkung\" = loadCase", "ZQ-VELK/B1", 0, 3,
       {SelfWeight(0)}, {}, nullptr, {"lasten", "last"}, "einwirkung", 0.0},
      {"L4: \"lc\" = loadCase, written as it comes outside the renumbering modules", "ZQ-VELK/S1", 1, 3,
       {Load(3, 2, 1.0, 0, 0, 0, 5.0, 0, 7)}, {}, nullptr, {"impact", "load"}, "lc", 7.0},
      {"D4: \"lc\" = loadCase of a grouping module that does not renumber", "ZQ-FOSK/S1", 1, 6, {},
       {Settlement(2, 7)}, nullptr, {"loads", "load_0"}, "lc", 7.0},
      {"footing modules write no member loads", "ZQ-BAXT/G2", 0, 5,
       {InSpan(Load(3, 7, 99.0, 0, 0, 0, 1.0, 0, 7), 9)}, {direction(Settlement(0, 7), 7)}, nullptr},
      {"a beam module of no load list writes no member loads", "ZQ-VELK/H4", 2, 3,
       {InSpan(Load(3, 7, 99.0, 0, 0, 0, 1.0, 0, 7), 9)}, {}, nullptr},
      {"a module of no displacement list writes no displacements", "ZQ-VELK/S1", 1, 3, {},
       {direction(Settlement(0, 7), 7)}, nullptr},
      {"end loads: |L - a| < 0.01 stands in span 1 at L - 0.001", "ZQ-VELK/S2", 1, 3,
       {InSpan(Load(3, 2, 0.0, 0, 0, 0, 5.0, 0, 1), 3)}, {}, nullptr, {"impact", "load"}, "offset", 9.999},
      {"the same within the 0.01 m tolerance", "ZQ-ZARP/S2", 1, 1,
       {InSpan(Load(3, 1, -0.005, 0, 0, 0, 5.0, 0, 1), 3)}, {}, nullptr, {"impact", "load"}, "offset", 9.999},
      {"counted back from the last support: at 8 m, on the member, 3 m into the last span", "ZQ-VELK/S2",
       1, 3, {InSpan(Load(3, 2, -2.0, 0, 0, 0, 5.0, 0, 1), 3)}, {}, nullptr, {"impact", "load"}, "offset", 3.0},
      {"counted back further than the last span: at 2 m, 2 m into span 1", "ZQ-VELK/S2", 1, 3,
       {InSpan(Load(3, 2, -8.0, 0, 0, 0, 5.0, 0, 1), 3)}, {}, nullptr, {"impact", "load"}, "offset", 2.0},
      {"beyond the member end from the last support", "ZQ-VELK/S2", 1, 3,
       {InSpan(Load(3, 2, 0.5, 0, 0, 0, 5.0, 0, 1), 3)}, {},
       u"loads[0] starts at 10.5 m, off the member from 0 to 10 m, in FinshInputFromAD"},
      {"no support to count from", "ZQ-VELK/S2", 1, 3, {InSpan(Load(3, 2, 0.0, 0, 0, 0, 5.0, 0, 1), 4)}, {},
       u"loads[0].iField = 4 names no span of the member (2 spans) in FinshInputFromAD"},
      {"L4: self-weight is written in direction 2 whatever it gives", "ZQ-VELK/S2", 1, 3,
       {direction(SelfWeight(1), 7)}, {}, nullptr, {"impact", "load"}, "direction", 2.0},
  };
  const fs::path saved = SavedPath();
  for (const Row& r : rows) {
    auto m = Model(r.module, r.material, r.kind);
    Supports(*m, {{0.0, 0.0}, {5.0, 0.0}, {10.0, 0.0}});
    const SLoadCase lc = Case(1, 1, 0);
    m->SetLoadCase(&lc);
    for (const SLoading& l : r.loads) m->SetLoad(&l);
    for (const SLoadingImposedDisplacement& d : r.displacements) m->SetLoadDisplacement(&d);
    fs::remove(saved);
    if (r.refusal != nullptr) {
      ExpectError([&] { m->FinshInputFromAD(); }, 3, r.refusal);
      EXPECT_EQ(m->hDoc, nullptr) << r.reason;
      EXPECT_FALSE(fs::exists(saved)) << r.reason;
      continue;
    }
    ZQDOM_HELEM input = nullptr;
    EXPECT_NO_THROW(input = Finish(*m)) << r.module << ": " << r.reason;
    EXPECT_TRUE(fs::exists(saved)) << r.module << ": " << r.reason;
    if (r.attribute != nullptr) {
      ZQDOM_HELEM e = input;
      for (const char* name : r.entry) e = ZQDOM_FindFirstChild(e, name);
      EXPECT_NE(e, nullptr) << r.module << ": " << r.reason;
      EXPECT_DOUBLE_EQ(ZQDOM_GetDouble(e, r.attribute), r.value) << r.module << ": " << r.reason;
    }
    ZQDOM_CloseDoc(saved_);
    saved_ = nullptr;
  }
}

// Displacements at the first and the last of three supports reach the
// module's list as nodes 0 and 2 (it counts from 0).  A column described
// from its other end has its supports numbered from there: the host's
// support 3 is the module's node 0.
TEST_F(FinishingLoads, ADisplacementAtASupportIsWritten) {
  struct Accepted {
    const char* module;
    int kind;
    bool fromEnd;
    int nodes[2];  // written for iNode 1 and 3
  };
  for (const Accepted& c : {Accepted{"ZQ-VELK/S2", 3, true, {0, 2}}, Accepted{"ZQ-ZARP/S2", 1, false, {2, 0}}}) {
    auto m = Model(c.module, 1, c.kind);
    Supports(*m, {{0.0, 0.0}, {5.0, 0.0}, {10.0, 0.0}});
    const SLoadCase lc = Case(1, 1, 0);
    m->SetLoadCase(&lc);
    const SLoading uniform = Load(1, 2, 0.0, 5.0, 2.0, 2.0, 0, 0, 1);
    m->SetLoad(&uniform);
    for (int node : {1, 3}) {
      const SLoadingImposedDisplacement d = Settlement(node, 1, c.fromEnd);
      m->SetLoadDisplacement(&d);
    }
    std::vector<int> written;
    for (ZQDOM_HELEM e : Children(At(Finish(*m), {"impact"}), "load")) {
      if (ZQDOM_GetInt(e, "ltype") != 5) continue;
      EXPECT_EQ(ZQDOM_GetInt(e, "lc"), 1) << c.module;
      written.push_back(ZQDOM_GetInt(e, "node"));
    }
    EXPECT_THAT(written, ::testing::ElementsAre(c.nodes[0], c.nodes[1])) << c.module;
    ZQDOM_CloseDoc(saved_);
    saved_ = nullptr;
  }
}

// The two-span beam of examples/example_model_interface.cpp (the README
// shows its output): self-weight without a span, 10 kN/m in each span, two
// load cases; its input finishes as before, into two entries.
TEST_F(FinishingLoads, TheExampleBeamFinishesAsBefore) {
  auto m = Model("ZQ-VELK/S2", 1, 3);
  Supports(*m, {{0.0, 0.0}, {5.0, 0.0}, {10.0, 0.0}});
  const SLoading selfWeight = SelfWeight(1);
  m->SetLoad(&selfWeight);
  for (int span : {1, 2}) {
    SLoading imposed = InSpan(Load(1, 2, 0.0, 5.0, 10.0, 10.0, 0, 0, 2), span);
    std::strcpy(imposed.LCGen, "Nutzlast");
    m->SetLoad(&imposed);
  }
  for (const SLoadCase& c : {Case(1, 1, 0), Case(2, 2, 2)}) m->SetLoadCase(&c);

  ZQDOM_HELEM input = Finish(*m);
  const auto actions = Children(At(input, {"lastUeberlagerung", "einwirkungen"}), "einwirkung");
  ASSERT_EQ(actions.size(), 2u);
  const int action[2][4] = {{1, 1, 0, 2}, {2, 3, 1, 3}};  // einw, group, category, duration
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(ZQDOM_GetInt(actions[i], "einw"), action[i][0]) << i;
    EXPECT_EQ(ZQDOM_GetInt(actions[i], "indexGruppe"), action[i][1]) << i;
    EXPECT_EQ(ZQDOM_GetInt(actions[i], "indexKategorie"), action[i][2]) << i;
    EXPECT_EQ(ZQDOM_GetInt(actions[i], "indexKLED"), action[i][3]) << i;
  }
  const auto entries = Children(At(input, {"impact"}), "load");
  ASSERT_EQ(entries.size(), 2u);
  struct Entry {
    int lc;
    const char* text;
    int ltype;
    double offset, length, val0;
  };
  const Entry expected[] = {{1, "1", 11, 0.001, 0.0, 0.0}, {2, "2", 0, 0.001, 9.999, 10.0}};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(ZQDOM_GetInt(entries[i], "lc"), expected[i].lc) << i;
    EXPECT_STREQ(ZQDOM_GetString(entries[i], "LCGen"), expected[i].text) << i;
    EXPECT_EQ(ZQDOM_GetInt(entries[i], "ltype"), expected[i].ltype) << i;
    EXPECT_EQ(ZQDOM_GetInt(entries[i], "node"), 0) << i;
    EXPECT_EQ(ZQDOM_GetInt(entries[i], "direction"), 2) << i;
    EXPECT_DOUBLE_EQ(ZQDOM_GetDouble(entries[i], "offset"), expected[i].offset) << i;
    EXPECT_DOUBLE_EQ(ZQDOM_GetDouble(entries[i], "length"), expected[i].length) << i;
    EXPECT_DOUBLE_EQ(ZQDOM_GetDouble(entries[i], "val0"), expected[i].val0) << i;
  }
}

// Directions 0 to 2 are the ones the modules convert; any other is written
// as the host gave it, in each list: unchanged as "richtung" by the beam
// and column lists, as "direction" by the steel lists, with the values
// neither turned nor re-signed.  On a column it keeps its force and moment
// in one entry (directions 0 and 1 are split into two).  Supports at 0, 5
// and 10 m, load case 1; a force of 5 kN (or moment of 3 kNm) at 1.5 m in
// span 1, a displacement of 0.01 m at support 2.
TEST_F(FinishingLoads, ADirectionTheModulesDoNotKnowIsWrittenAsGiven) {
  struct Row {
    const char* list;  // kind
    const char* module;
    int material, kind;
    int type;  // of the load; -1: a displacement
    std::vector<const char*> path;  // to the list below input
    const char* directionAttribute;
    const char* valueAttribute;
    double value;
  };
  const Row rows[] = {
      {"L1 column", "ZQ-ZARP/B1", 0, 1, 3, {"lasten"}, "richtung", "q1", 5.0},
      {"L1 column moment", "ZQ-ZARP/B1", 0, 1, 4, {"lasten"}, "richtung", "q2", -3.0},
      {"L1 beam", "ZQ-MOXT/B1", 0, 3, 3, {"lasten"}, "richtung", "q1", 5.0},
      {"L2 beam", "ZQ-VELK/H1", 2, 3, 3, {"lasten"}, "richtung", "qa", 5.0},
      {"L3 column", "ZQ-ZARP/B3", 0, 1, 3, {"impact", "BauZustand"}, "direction", "val0", 5.0},
      {"L4 column", "ZQ-ZARP/S2", 1, 1, 4, {"impact"}, "direction", "val1", 3.0},
      {"L4 beam", "ZQ-VELK/S2", 1, 3, 3, {"impact"}, "direction", "val0", 5.0},
      {"L5 beam", "ZQ-VELK/S3", 1, 3, 3, {"loads"}, "direction", "val0", 5.0},
      {"D1 column", "ZQ-ZARP/B1", 0, 1, -1, {"lasten"}, "richtung", "q1", 0.01},
      {"D2 beam", "ZQ-VELK/B1", 0, 3, -1, {"lasten"}, "richtung", "q1", 0.01},
      {"D3 beam", "ZQ-VELK/S2", 1, 3, -1, {"impact"}, "direction", "val0", 0.01},
      {"D4 beam", "ZQ-VELK/S3", 1, 3, -1, {"loads"}, "direction", "val0", 0.01},
      {"D4, a slab not placed on a member", "ZQ-FOSK/S1", 1, 6, -1, {"loads"}, "direction", "val0", 0.01},
  };
  for (const Row& r : rows) {
    for (int given : {7, -1}) {
      auto m = Model(r.module, r.material, r.kind);
      Supports(*m, {{0.0, 0.0}, {5.0, 0.0}, {10.0, 0.0}});
      const SLoadCase lc = Case(1, 1, 0);
      m->SetLoadCase(&lc);
      if (r.type < 0) {
        SLoadingImposedDisplacement d = Settlement(2, 1);
        d.iDirection = given;
        m->SetLoadDisplacement(&d);
      } else {
        SLoading l = r.type == 3 ? Load(3, given, 1.5, 0, 0, 0, 5.0, 0, 1) : Load(4, given, 1.5, 0, 0, 0, 0, 3.0, 1);
        m->SetLoad(&l);
      }
      ZQDOM_HELEM list = Finish(*m);
      for (const char* name : r.path) list = ZQDOM_FindFirstChild(list, name);
      ZQDOM_HELEM entry = ZQDOM_GetFirstChild(list);
      ASSERT_NE(entry, nullptr) << r.list << " " << given;
      EXPECT_EQ(ZQDOM_GetNextChild(entry), nullptr) << r.list << " " << given << ": one entry";
      EXPECT_EQ(ZQDOM_GetInt(entry, r.directionAttribute), given) << r.list;
      EXPECT_DOUBLE_EQ(ZQDOM_GetDouble(entry, r.valueAttribute), r.value) << r.list << " " << given;
      EXPECT_EQ(r.type < 0 ? m->displacements[0].iDirection : m->loads[0].iDirection, given) << r.list;
      ZQDOM_CloseDoc(saved_);
      saved_ = nullptr;
    }
  }
}

// Each span is written as the distance from the support before it: supports
// at 0, 6 and 4 m would give a span of -2 m on a member of 6 m, two at the
// same place a span of 0.  Where the module takes the static system they
// are refused before the template is opened, naming the support; a module
// without one (a footing, VELK/B5) finishes.
TEST_F(FinishingLoads, SupportsThatDoNotFollowOneAnotherAreRefused) {
  struct Row {
    const char* module;
    int material, kind;
    std::vector<double> supports;
    const char16_t* refusal;  // null: finishes
  };
  const Row rows[] = {
      {"ZQ-VELK/S2", 1, 3, {0.0, 6.0, 4.0},
       u"supports[2] stands at 4 m, not beyond supports[1] at 6 m (a span of -2 m), in FinshInputFromAD"},
      {"ZQ-VELK/B1", 0, 3, {0.0, 5.0, 5.0},
       u"supports[2] stands at 5 m, not beyond supports[1] at 5 m (a span of 0 m), in FinshInputFromAD"},
      {"ZQ-FOSK/S1", 1, 6, {2.0, 1.5},
       u"supports[1] stands at 1.5 m, not beyond supports[0] at 2 m (a span of -0.5 m), in FinshInputFromAD"},
      {"ZQ-SOLK/G1", 0, 6, {0.0, 3.0, 8.0, 7.0},
       u"supports[3] stands at 7 m, not beyond supports[2] at 8 m (a span of -1 m), in FinshInputFromAD"},
      // Mirrored, the supports of a column described from its other end
      // would not ascend either.
      {"ZQ-ZARP/B1", 0, 1, {4.0, 0.0},
       u"supports[1] stands at 0 m, not beyond supports[0] at 4 m (a span of -4 m), in FinshInputFromAD"},
      // The first span runs from the member start: a first support before it
      // would give a span of -1 m.
      {"ZQ-VELK/B1", 0, 3, {-1.0, 5.0, 10.0},
       u"supports[0] stands at -1 m, before the member start at 0 m (a span of -1 m), in FinshInputFromAD"},
      {"ZQ-VELK/S2", 1, 3, {0.0, 0.001, 6.0}, nullptr},
      {"ZQ-BAXT/G2", 0, 5, {0.0, 6.0, 4.0}, nullptr},
      {"ZQ-VELK/B5", 0, 3, {0.0, 6.0, 4.0}, nullptr},
  };
  for (const Row& r : rows) {
    auto m = Model(r.module, r.material, r.kind);
    for (double x : r.supports) Supports(*m, {{x, 0.0}});
    if (r.refusal == nullptr) {
      EXPECT_TRUE(SavesItsDocument(*m)) << r.module;
      continue;
    }
    fs::remove(SavedPath());
    ExpectError([&] { m->FinshInputFromAD(); }, 3, r.refusal);
    EXPECT_EQ(m->hDoc, nullptr) << r.module;
    EXPECT_FALSE(fs::exists(SavedPath())) << r.module;
    for (std::size_t i = 0; i < r.supports.size(); ++i) EXPECT_EQ(m->supports[i].x, r.supports[i]) << r.module;
    EXPECT_EQ(m->dMemberLength, 0.0) << r.module;
  }
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
