// Input finishing end to end on the sample installation: the template of
// the selected module is filled by the writers and saved under the model's
// name; the saved document, the cross-section project file and the user's
// database are read back.
#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "JqxReg.h"
#include "ZQDOMU.h"
#include "ZQ_TEKTRA_Interface.h"
#include "document_access.h"
#include "paths.h"
#include "registry.h"
#include "sample_installation.h"
#include "../writer_fixture.h"

namespace ZQ_TEKTRA_Interface {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// IPE 300 and HEA 200 (EN 10365), clear web heights between the flanges.
constexpr double kIpe300[7] = {27.86, 0.71, 15.0, 1.07, 15.0, 1.07, 1.5};
// In centimetres: web height and thickness, width and thickness of each flange, root radius. For
// HEA 200 the web 17.0 x 0.65 = 11.05, the flanges 2 x 20.0 = 40.0 and the four fillets 0.86 x
// 1.8² = 2.78 add up to 53.83 cm².
constexpr double kHea200[7] = {17.0, 0.65, 20.0, 1.0, 20.0, 1.0, 1.8};

// Each test builds a model with Model, describes it through the setters, then calls Finish and
// compares the returned document with what was set. Handles from Finish belong to saved_ and end
// with it.
class FinishInput : public ::testing::Test {
 protected:
  // On a drive of the test's own (the user database read back is its own),
  // models in C:\Projekte\e2e.
  FinishInput() : drive_("Projekte/e2e") {}
  ~FinishInput() override {
    if (saved_) ZQDOM_CloseDoc(saved_);
  }

  // A model of the module, named C:\Projekte\e2e\<name>.zqx.
  std::unique_ptr<ZQ_Model> Model(const char* code, int material, int kind, const std::string& name) {
    auto m = std::make_unique<ZQ_Model>();
    // Finish opens the document by this name, so the model finished must be the one created last.
    name_ = "C:\\Projekte\\e2e\\" + name + ".zqx";
    m->SetNewModelFromAD(name_.c_str(), material, kind, 0, false, false, false, true);
    m->SetSelectedModul(code);
    return m;
  }

  static void Supports(ZQ_Model& m, std::initializer_list<double> xs) {
    for (double x : xs) {
      SSupport s;
      s.x = x;
      s.cz = 1e10;
      m.SetSupport(&s);
    }
  }

  // Finishes the input and opens the saved document.
  ZQDOM_HELEM Finish(ZQ_Model& m) {
    // The model has to let go of its document here, before the saved file is opened a second time
    // below.
    m.FinshInputFromAD();
    EXPECT_EQ(m.hDoc, nullptr);
    // SteelBeams finishes two models in one fixture; elements taken from the first document must
    // not be used after this.
    if (saved_) ZQDOM_CloseDoc(saved_);
    saved_ = ZQDOM_OpenDoc(FileSystemPath(name_).c_str());
    EXPECT_NE(saved_, nullptr) << name_;
    return ZQDOM_GetRootElement(saved_);
  }

  static ZQDOM_HELEM At(ZQDOM_HELEM e, std::initializer_list<const char*> names) {
    return ChildPath(e, names);
  }
  // Collects the direct children of that name in the order the document gives them; the result is
  // empty if there is none.
  static std::vector<ZQDOM_HELEM> Children(ZQDOM_HELEM parent, const char* name) {
    std::vector<ZQDOM_HELEM> out;
    for (ZQDOM_HELEM c = ZQDOM_FindFirstChild(parent, name); c; c = ZQDOM_FindNextChild(c, name)) {
      out.push_back(c);
    }
    return out;
  }
  static std::vector<double> Doubles(const std::vector<ZQDOM_HELEM>& es, const char* attr) {
    std::vector<double> out;
    for (ZQDOM_HELEM e : es) out.push_back(ZQDOM_GetDouble(e, attr));
    return out;
  }

  // Looks the path up in the sample registry and turns it into one the host's file system can
  // open.
  static std::string UserDatabase() {
    return FileSystemPath(SampleRegistryString(u"software\\Quarvel\\StartSys", u"userProfil"));
  }


  void TwoProfiles();
  void SingleSpan();

  // Members are destroyed after the destructor's body, so the saved document is closed while this
  // drive still exists.
  OwnSampleDrive drive_;
  std::string name_;
  ZQDOM_HDOC saved_ = nullptr;
};

TEST_F(FinishInput, ConcreteBeam) {
  auto m = Model("ZQ-VELK/B1", 0, 3, "velk_b1");
  SControlValues din;
  din.Code = 0;
  m->SetControlValues(&din);
  Supports(*m, {0.0, 5.0, 8.0});
  SCrossSectionConcreteTimber s;
  s.bx = 30.0, s.hy = 60.0, s.x = 0.0, s.l = 5.0;
  m->SetCrossectionConcrete(&s);
  // The struct is reused, so all four values are set again. This section starts where the first
  // ends, 0 + 5 = 5, and reaches the last support at 5 + 3 = 8.
  s.bx = 120.0, s.hy = 25.0, s.x = 5.0, s.l = 3.0;
  m->SetCrossectionConcrete(&s);
  ZQDOM_HELEM root = Finish(*m);

  EXPECT_STREQ(ZQDOM_GetString(At(root, {"input", "steu"}), "norm"), "DIN 1045-I");
  EXPECT_EQ(ZQDOM_GetInt(At(root, {"info"}), "norm"), 1);
  const auto fields = Children(At(root, {"input", "system"}), "field");
  // There is one field per support, holding the distance from the support before: 0, then 5 - 0 =
  // 5, then 8 - 5 = 3. The first has no predecessor and stays at zero.
  EXPECT_THAT(Doubles(fields, "length"), ElementsAre(0.0, 5.0, 3.0));
  const auto q = Children(At(root, {"input", "querschnitte"}), "quer");
  ASSERT_EQ(q.size(), 2u);
  EXPECT_STREQ(ZQDOM_GetString(q[0], "desc"), "Balken, b= 30.00, h= 60.00");
  EXPECT_STREQ(ZQDOM_GetString(q[1], "desc"), "Platte, b= 120.00, h= 25.00");
  EXPECT_STREQ(ZQDOM_GetString(ZQDOM_FindFirstChild(q[1], "l"), "exp"), "");
  EXPECT_EQ(m->dMemberLength, 8.0);
}

TEST_F(FinishInput, ReversedConcreteColumn) {
  auto m = Model("ZQ-ZARP/B1", 0, 1, "zarp_b1");
  SSupport foot;
  // Six different values, 1 to 3 here and 4 to 6 at the head, so that each one found in the
  // document tells both its support and its axis.
  foot.x = 0.0, foot.cx = 1, foot.cy = 2, foot.cz = 3;
  SSupport head;
  head.x = 3.0, head.cx = 4, head.cy = 5, head.cz = 6;
  m->SetSupport(&foot);
  m->SetSupport(&head);
  SLoading l;
  l.bEnd = 0;
  l.iType = 3;
  l.iField = 1;
  l.F = 100.0;
  m->SetLoad(&l);
  SLoadCase c;  // load case 0, the load's
  m->SetLoadCase(&c);
  SCrossSectionConcreteTimber s;
  s.bx = 30.0, s.hy = 40.0, s.x = 0.0, s.l = 3.0;
  m->SetCrossectionConcrete(&s);
  ZQDOM_HELEM root = Finish(*m);

  const auto fields = Children(At(root, {"input", "system"}), "field");
  ASSERT_EQ(fields.size(), 2u);
  // The former head support comes first, its axes turned.
  ZQDOM_HELEM s0 = ZQDOM_FindFirstChild(fields[0], "support");
  // The head had cx 4, cy 5, cz 6. Turned, cx takes the old cy, cy the old cz and cz the old cx.
  EXPECT_EQ(ZQDOM_GetDouble(s0, "cx"), 5.0);
  EXPECT_EQ(ZQDOM_GetDouble(s0, "cy"), 6.0);
  EXPECT_EQ(ZQDOM_GetDouble(s0, "cz"), 4.0);
  EXPECT_EQ(ZQDOM_GetDouble(At(root, {"input", "system"}), "h"), 3.0);
  ZQDOM_HELEM q = At(root, {"input", "querBeton", "querschnitt"});
  // The section turns with the axes: the 30 by 40 given above is saved as 40 by 30.
  EXPECT_EQ(ZQDOM_GetDouble(q, "bx"), 40.0);
  EXPECT_EQ(ZQDOM_GetDouble(q, "by"), 30.0);
  // Finishing reorders and turns the model's own supports too, not just those in the document.
  EXPECT_EQ(m->supports[0].cx, 5.0);
}

// The steel modules write into the installation's one user database, so
// they run one after the other.
TEST_F(FinishInput, SteelBeams) {
  // A failed ASSERT_ leaves just the helper it stands in, so SingleSpan still runs after one in
  // TwoProfiles.
  TwoProfiles();
  SingleSpan();
}

void FinishInput::TwoProfiles() {
  auto m = Model("ZQ-VELK/S3", 1, 3, "velk_s3");
  SControlValues ec;
  ec.Code = 1, ec.annex = 0;
  m->SetControlValues(&ec);
  Supports(*m, {0.0, 6.0, 12.0});
  for (const auto& [name, v] : {std::pair{"IPE 300", kIpe300}, std::pair{"HEA 200", kHea200}}) {
    SCrossSectionSteel s;
    std::strcpy(s.Name, name);
    s.iType = 0;
    // v is a pointer here, because std::pair decays the arrays, and sizeof v would give the
    // pointer's size. Both tables hold seven doubles, so the size of either fits.
    std::memcpy(s.values, v, sizeof kIpe300);
    m->SetCrossectionSteel(&s);
  }
  ZQDOM_HELEM root = Finish(*m);

  const fs::path project = *platform::MapPath("C:/Projekte/e2e/velk_s3.temp.jqz");
  ASSERT_TRUE(fs::exists(project));
  // The root's copy and the copy in each field are compared with this size, so both must have been
  // taken from the project file in its final state.
  const int size = static_cast<int>(fs::file_size(project));
  EXPECT_EQ(Children(root, "dataFile").size(), 1u);
  EXPECT_EQ(ZQDOM_GetBinDataLength(At(root, {"dataFile"}), "jqzFile"), size);
  ZQDOM_HELEM system = At(root, {"input", "system"});
  const char* names[] = {"velk_s3_IPE 300", "velk_s3_HEA 200"};
  for (int k = 0; k < 2; ++k) {
    // Fields count from 1 in the element names: k = 0 reads field_1 with the IPE 300, k = 1 reads
    // field_2 with the HEA 200.
    ZQDOM_HELEM section = At(system, {NumberedName("field", k + 1).c_str(), "section"});
    EXPECT_EQ(ZQDOM_GetInt(section, "iNorm"), 31);
    EXPECT_STREQ(ZQDOM_GetString(section, "profName"), names[k]);
    ZQDOM_HELEM data = ZQDOM_FindFirstChild(section, "profData");
    EXPECT_EQ(ZQDOM_GetBinDataLength(data, "jqzFile"), size);
    EXPECT_TRUE(DatabaseHolds(project.string(), std::string("\\") + names[k]));
    // The same profile name is filed at the top level of the project file but under Hubvane in the
    // user's database.
    EXPECT_TRUE(DatabaseHolds(UserDatabase(), std::string("\\Hubvane\\") + names[k]));
  }
  // EN 10365: HEA 200 A = 53.83 cm², Iy = 3692 cm⁴.
  ZQDOM_HELEM hea = At(system, {"field_2", "section", "profData"});
  EXPECT_NEAR(ZQDOM_GetDouble(hea, "A"), 53.83, 0.005 * 53.83);
  EXPECT_NEAR(ZQDOM_GetDouble(hea, "Azz"), 3692.0, 0.005 * 3692.0);
  EXPECT_EQ(ZQDOM_GetInt(At(root, {"info"}), "norm"), 8);
}

void FinishInput::SingleSpan() {
  auto m = Model("ZQ-VELK/S1", 1, 3, "velk_s1");
  Supports(*m, {0.0, 6.0});
  SCrossSectionSteel s;
  std::strcpy(s.Name, "IPE 300");
  std::memcpy(s.values, kIpe300, sizeof kIpe300);
  m->SetCrossectionSteel(&s);
  ZQDOM_HELEM root = Finish(*m);
  ZQDOM_HELEM profile = At(root, {"input", "system", "profile"});
  EXPECT_STREQ(ZQDOM_GetString(profile, "strProfile"), "velk_s1_IPE 300");
  // The document keeps the Windows form of the path, not the mapped one the host opens.
  EXPECT_STREQ(ZQDOM_GetString(profile, "DBPath"), "C:\\Projekte\\e2e\\velk_s1.temp.jqz");
  EXPECT_GT(ZQDOM_GetBinDataLength(profile, "jqzFile"), 0);
}

TEST_F(FinishInput, Slab) {
  auto m = Model("ZQ-SOLK/G1", 0, 4, "solk_g1");
  Supports(*m, {0.0, 4.0, 9.0});
  SCrossSectionConcreteTimber s;
  s.bx = 100.0, s.hy = 20.0, s.x = 0.0, s.l = 9.0;
  m->SetCrossectionConcrete(&s);
  ZQDOM_HELEM root = Finish(*m);
  ZQDOM_HELEM system = At(root, {"input", "system"});
  const auto fields = Children(system, "field");
  ASSERT_EQ(fields.size(), 3u);
  // Three supports give three field elements, but the first stands for the start support and has
  // no section, so two spans are counted.
  EXPECT_EQ(ZQDOM_GetInt(system, "nFields"), 2);
  EXPECT_EQ(ZQDOM_FindFirstChild(fields[0], "quer"), nullptr);
  // One section from 0 to 9 covers both spans, so the second span, 4 to 9, carries its height as
  // well.
  EXPECT_EQ(ZQDOM_GetDouble(ZQDOM_FindFirstChild(fields[2], "quer"), "hoehe"), 20.0);
}

TEST_F(FinishInput, TimberConnection) {
  auto m = Model("ZQ-KELM/H7", 2, 3, "kelm_h7");
  for (double member : {1.0, 2.0}) {
    SCrossSectionConcreteTimber s;
    // For this module x carries the member's number, not a position.
    s.x = member;
    s.bx = 10.0 * member;
    s.hy = 20.0 * member;
    m->SetCrossectionTimber(&s);
  }
  ZQDOM_HELEM root = Finish(*m);
  EXPECT_EQ(ZQDOM_GetDouble(At(root, {"input", "balken_1"}), "b"), 10.0);
  // Member 2 is saved as balken_0, with h = 20 x 2 = 40, while member 1 keeps its number.
  EXPECT_EQ(ZQDOM_GetDouble(At(root, {"input", "balken_0"}), "h"), 40.0);
  EXPECT_EQ(ZQDOM_GetInt(At(root, {"input"}), "Norm"), 2);
  EXPECT_EQ(ZQDOM_GetInt(At(root, {"input"}), "NAD"), 1);
}

TEST_F(FinishInput, EmptyModelIsOnlyMarked) {
  auto m = std::make_unique<ZQ_Model>();
  // Model would call SetNewModelFromAD, so the name Finish needs is set by hand here.
  name_ = "C:\\Projekte\\e2e\\empty.zqx";
  m->SetNewEmptyModel(name_.c_str(), 0, 3, 0, false, false, false, true);
  m->SetSelectedModul("ZQ-VELK/B1");
  Supports(*m, {0.0, 5.0});
  ZQDOM_HELEM root = Finish(*m);
  EXPECT_EQ(ZQDOM_GetInt(At(root, {"info"}), "bIsTemplate"), 1);
  EXPECT_EQ(ZQDOM_GetString(At(root, {"info"}), "Hubvane"), std::string());
  // Two supports written out would give two fields, as in the column test; a single one shows that
  // they did not reach the document.
  EXPECT_EQ(Children(At(root, {"input", "system"}), "field").size(), 1u);  // the template's
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
