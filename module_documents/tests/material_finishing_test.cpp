// Input finishing end to end on the sample installation (its templates and
// material databases): materials, grade names and component geometry as the
// modules' documents receive them.
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ZQDOMU.h"
#include "ZQ_TEKTRA_Interface.h"
#include "sample_drive.h"
#include "scoped_environment.h"

namespace ZQ_TEKTRA_Interface {
namespace {

namespace fs = std::filesystem;
using platform::testing_support::ScopedEnvironment;
using platform::testing_support::TempFolder;
using ::testing::ElementsAre;

class MaterialFinishing : public ::testing::Test {
 protected:
  // A drive root of the test's own: the sample installation's Q: (with a
  // user database of its own) and an empty C:\Modelle for the model file.
  void SetUp() override {
    // Read before the override below: the variable still names the sample installation here, and
    // the test's own drive afterwards. Without it the fatal assertion ends the set-up and the test
    // body does not run.
    const char* sample = std::getenv("ZQ_DRIVE_ROOT");
    ASSERT_TRUE(sample);
    fs::create_directories(folder_.path() / "drive/C/Modelle");
    platform::testing_support::LinkSampleInstallation(sample, folder_.path() / "drive");
    drive_.emplace("ZQ_DRIVE_ROOT", (folder_.path() / "drive").string());
  }
  void TearDown() override {
    for (ZQDOM_HDOC d : docs_) ZQDOM_CloseDoc(d);
  }

  // The material argument is 0 in the concrete tests, 1 for steel, 2 for timber and 3 for masonry.
  // Each model saves to the same file, so a test that builds several must finish and open one
  // before it finishes the next.
  static std::unique_ptr<ZQ_Model> Model(const char* modul, int material, int kind = 3) {
    auto m = std::make_unique<ZQ_Model>();
    m->SetNewModelFromAD("C:\\Modelle\\m.zqx", material, kind, 1, false, false, false, true);
    m->SetSelectedModul(modul);
    return m;
  }
  // Finishes the input and opens the saved model file.
  ZQDOM_HDOC Finish(ZQ_Model& m) {
    // Finishing writes the model file, so it has to come before the open. The tests then read what
    // was saved, not the state in memory.
    m.FinshInputFromAD();
    ZQDOM_HDOC doc = ZQDOM_OpenDoc("C:\\Modelle\\m.zqx");
    EXPECT_TRUE(doc);
    docs_.push_back(doc);
    return doc;
  }
  // Follows a backslash-separated path below the root and returns null as soon as a step is
  // missing, which lets tests probe for optional elements.
  static ZQDOM_HELEM At(ZQDOM_HDOC doc, const std::string& path) {
    ZQDOM_HELEM e = ZQDOM_GetRootElement(doc);
    size_t start = 0;
    while (e && start <= path.size()) {
      // For the last name find() returns npos, and min() turns that into the path length. With
      // "input\mate" the cuts are 5 and 10; start then becomes 11, beyond the length 10, and the
      // loop ends.
      const size_t cut = std::min(path.find('\\', start), path.size());
      e = ZQDOM_FindFirstChild(e, path.substr(start, cut - start).c_str());
      start = cut + 1;
    }
    return e;
  }
  // Counts direct children only, so the path has to lead to the element that holds the rows
  // itself: "Objekt" in most documents, but "mate" in that of HOSP.
  static size_t Rows(ZQDOM_HELEM object) {
    size_t n = 0;
    for (ZQDOM_HELEM r = ZQDOM_FindFirstChild(object, "Eigenschaft"); r; r = ZQDOM_FindNextChild(r, "Eigenschaft")) ++n;
    return n;
  }
  static std::vector<std::string> ChildNames(ZQDOM_HELEM e) {
    std::vector<std::string> out;
    for (ZQDOM_HELEM c = ZQDOM_GetFirstChild(e); c; c = ZQDOM_GetNextChild(c)) out.push_back(ZQDOM_GetElementName(c));
    return out;
  }
  // An attribute that was not written reads as "", which the tests use to check that a module did
  // not receive a value.
  static std::string Text(ZQDOM_HELEM e, const char* attr) { return ZQDOM_GetString(e, attr); }
  // Clears the whole field first and copies at most 63 characters, so the name is terminated even
  // when the text is too long.
  static void Name(char (&field)[64], const char* text) {
    std::memset(field, 0, sizeof field);
    std::strncpy(field, text, sizeof field - 1);
  }

  // Members are destroyed in reverse order, so drive_ goes before the folder its path points into.
  TempFolder folder_;
  std::optional<ScopedEnvironment> drive_;
  std::vector<ZQDOM_HDOC> docs_;
};

TEST_F(MaterialFinishing, ConcreteBeamReplacesTheTemplatesRowsAndKeepsTheDatabasesGradeName) {
  auto m = Model("ZQ-VELK/B1", 0);
  SMaterialReinforcement r;
  Name(r.Name, "BSt 500B");
  m->SetMaterialReinforcement(&r);
  ZQDOM_HDOC doc = Finish(*m);
  // The count has to be exactly the database's 22. Rows added to the template's would give 52, and
  // rows overwritten in place would leave 30.
  EXPECT_EQ(Rows(At(doc, "input\\mate\\beton\\Objekt")), 22u);  // the template held 30
  for (const char* p : {"input\\mate\\stahl_biegebewehrung", "input\\mate\\stahl_schubbewehrung"}) {
    EXPECT_EQ(Text(At(doc, p), "spez"), "B500B");
    EXPECT_EQ(Rows(At(doc, std::string(p) + "\\Objekt")), 10u);
  }
  // The finishing step also writes the database's spelling back into the model, so later readers
  // of the record see "B500B" and not the "BSt 500B" that was set.
  SMaterialReinforcement back;
  m->GetMaterialReinforcement(&back);
  EXPECT_STREQ(back.Name, "B500B");
}

TEST_F(MaterialFinishing, IdModulesFindTheirNormFromTheCodesTheyWereGiven) {
  // EC with the German annex (the default control values): PRAV writes "Norm"
  // 11, SOLK 10, DERV "norm" 30 -- all "EC2 NA (DE)", where C30/37 is the
  // fifth grade (EN 1992-1-1 Table 3.1 order) and B500B the second.
  SMaterialConcrete c;
  Name(c.Name, "C30/37");
  SMaterialReinforcement r;
  Name(r.Name, "BSt 500B");
  struct Case {
    const char* modul;
    std::vector<std::pair<const char*, int>> ids;
    const char* absent;
  };
  const Case cases[] = {
      {"ZQ-PRAV/B2", {{"BetonID", 4}, {"BetontahlID", 1}}, "BiegeStahlID"},
      {"ZQ-SOLK/G1", {{"BetonID", 4}, {"BiegeStahlID", 1}, {"SchubStahlID", 1}}, "BetontahlID"},
      {"ZQ-DERV/B1", {{"BetonID", 4}, {"BiegeStahlID", 1}}, "SchubStahlID"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.modul);
    // A fresh model for each module, since the norm code and the set of id attributes depend on
    // the module. The ids are zero-based positions in the norm's grade list: the fifth grade gives
    // 4, the second gives 1.
    auto m = Model(k.modul, 0);
    m->SetMaterialConcrete(&c);
    m->SetMaterialReinforcement(&r);
    ZQDOM_HDOC doc = Finish(*m);
    ZQDOM_HELEM system = At(doc, "input\\system");
    for (const auto& [attr, id] : k.ids) EXPECT_EQ(ZQDOM_GetInt(system, attr), id) << attr;
    // The modules differ in how they split the steel: PRAV has one id for it, SOLK separate ones
    // for bending and shear, DERV only the one for bending. An attribute that belongs to another
    // module must not appear.
    EXPECT_EQ(Text(system, k.absent), "");
  }
  // A grade the database does not list.
  Name(c.Name, "C100/115");
  auto m = Model("ZQ-PRAV/B2", 0);
  m->SetMaterialConcrete(&c);
  // An unknown grade gives -1, because 0 is a valid id, that of the first grade.
  EXPECT_EQ(ZQDOM_GetInt(At(Finish(*m), "input\\system"), "BetonID"), -1);
}

TEST_F(MaterialFinishing, ColumnWithFootingAndFootingReinforcement) {
  auto m = Model("ZQ-ZARP/S4", 0, 1);
  ZQDOM_HDOC doc = Finish(*m);
  // ElementsAre checks the order and that there are no further children, so a material left over
  // from the template would fail here as well.
  EXPECT_THAT(ChildNames(At(doc, "input\\mate")), ElementsAre("beton_fundament", "baustahl_stuetze"));
  EXPECT_EQ(Rows(At(doc, "input\\mate\\baustahl_stuetze\\objekt")), 15u);

  auto g4 = Model("ZQ-BAXT/G4", 0, 5);
  EXPECT_THAT(ChildNames(At(Finish(*g4), "input\\mate")),
              ElementsAre("beton_fundament", "beton_stuetze", "betonstahl_fundament", "betonstahl_buegel",
                          "betonstahl_stuetze"));
  // G5 differs from G4 only in the missing "betonstahl_buegel"; the other four keep their order.
  auto g5 = Model("ZQ-BAXT/G5", 0, 5);
  EXPECT_THAT(ChildNames(At(Finish(*g5), "input\\mate")),
              ElementsAre("beton_fundament", "beton_stuetze", "betonstahl_fundament", "betonstahl_stuetze"));
}

TEST_F(MaterialFinishing, SteelModules) {
  auto m = Model("ZQ-VELK/S3", 1);
  SSupport s;
  // Supports at 0, 4 and 9 give the beam its spans; the loop over the fields below depends on
  // them.
  for (double x : {0.0, 4.0, 9.0}) {
    s.x = x;
    m->SetSupport(&s);
  }
  SMaterialSteel steel;
  Name(steel.Name, "S355");
  m->SetMaterialSteel(&steel);
  ZQDOM_HDOC doc = Finish(*m);
  int fields = 0;
  // Fields are numbered from 1 without gaps, so the first missing number ends the loop.
  for (int n = 1; ZQDOM_HELEM field = At(doc, "input\\system\\field_" + std::to_string(n)); ++n, ++fields) {
    EXPECT_EQ(Text(ZQDOM_FindFirstChild(field, "section"), "strMaterial"), "S355");
    EXPECT_EQ(Rows(At(doc, "input\\system\\field_" + std::to_string(n) + "\\section\\mate\\Objekt")), 15u);
  }
  // Without this check the loop would pass unnoticed if no field had been written at all.
  EXPECT_GE(fields, 1);

  auto hosp = Model("ZQ-HOSP/S1", 1);
  hosp->SetMaterialSteel(&steel);
  ZQDOM_HDOC h = Finish(*hosp);
  // HOSP keeps the grade name and the rows directly in "mate", where the beam has an "Objekt"
  // element for the rows in each field's section.
  EXPECT_EQ(Text(At(h, "input\\mate"), "matName"), "S355");
  EXPECT_EQ(Rows(At(h, "input\\mate")), 15u);
}

TEST_F(MaterialFinishing, TimberConnectionAndBeam) {
  auto m = Model("ZQ-KELM/H8", 2, 8);
  SMaterialTimber t;
  // Set without spaces on purpose: the database spells the grade "GL 24 h", and that spelling has
  // to reach both the document and the model's record.
  Name(t.Name, "GL24h");
  m->SetMaterialTimber(&t);
  ZQDOM_HDOC doc = Finish(*m);
  int named = 0;
  for (ZQDOM_HELEM e = ZQDOM_GetFirstChild(At(doc, "input")); e; e = ZQDOM_GetNextChild(e))
    named += Text(e, "Mat") == "GL 24 h" ? 1 : 0;
  // The exact number catches members left out as well as elements that should not have received a
  // material.
  EXPECT_EQ(named, 13);
  EXPECT_EQ(Text(At(doc, "input\\Mittelpfette"), "Mat"), "GL 24 h");
  EXPECT_EQ(Text(At(doc, "input\\balken"), "Mat"), "");  // not a member of H8
  SMaterialTimber back;
  m->GetMaterialTimber(&back);
  EXPECT_STREQ(back.Name, "GL 24 h");

  // Kind 3 is written as "FSH"; 9 has no text and must give an empty value, not one left over from
  // the template.
  for (const auto& [kind, text] : {std::pair{3, "FSH"}, {9, ""}}) {
    auto beam = Model("ZQ-VELK/H5", 2);
    t.Holzart = kind;
    beam->SetMaterialTimber(&t);
    ZQDOM_HDOC b = Finish(*beam);
    EXPECT_EQ(Text(At(b, "input\\quer\\material"), "kategorie"), "Holz");
    ZQDOM_HELEM object = At(b, "input\\quer\\material\\objekt");
    // The type of wood is not an attribute of the object but the value "Wert01" of the row whose
    // "Kurzname" is "Art".
    EXPECT_EQ(Text(ZQDOM_FindFirstChildWithAttr(object, "Kurzname", "Art"), "Wert01"), text);
  }
}

TEST_F(MaterialFinishing, MasonryWallMortarsAndGeometry) {
  auto m = Model("ZQ-MOXT/M1", 3, 2);
  SMaterialMasonry level;
  // The level chooses the target element: 0 is "nago", 1 is "geso" and 2 is "gesu". Three
  // different mortars show that no level overwrites another.
  level.iLevel = 0;
  level.indexMrt = 5;
  m->SetMaterialMasonry(&level);
  level.iLevel = 1;
  level.indexMrt = 7;
  m->SetMaterialMasonry(&level);
  level.iLevel = 2;
  level.indexMrt = 0;
  m->SetMaterialMasonry(&level);
  ZQDOM_HDOC doc = Finish(*m);
  // The document's index is not the one that was set: 5 becomes 1 with the name "LM 36", and 7
  // becomes 0 with the name for thin-bed mortar. In "nago" the element sits one level deeper than
  // in the other two.
  EXPECT_EQ(ZQDOM_GetInt(At(doc, "input\\nago\\mateEC\\mateEC"), "indexMrt"), 1);
  EXPECT_EQ(Text(At(doc, "input\\nago\\mateEC\\mateEC"), "nameMrt"), "LM 36");
  EXPECT_EQ(ZQDOM_GetInt(At(doc, "input\\geso\\mateEC"), "indexMrt"), 0);
  // The expected text is Latin-1, one byte for each umlaut; a UTF-8 literal would not match.
  EXPECT_EQ(Text(At(doc, "input\\geso\\mateEC"), "nameMrt"), "D\xFCnnbettm\xF6rtel");
  EXPECT_EQ(Text(At(doc, "input\\gesu\\mateEC"), "nameMrt"), "NM II");
  // The default wall record.
  ZQDOM_HELEM nago = At(doc, "input\\nago");
  EXPECT_EQ(ZQDOM_GetInt(nago, "nseitig"), 1);
  EXPECT_EQ(ZQDOM_GetDouble(nago, "hoehe"), 3.0);
  EXPECT_EQ(ZQDOM_GetDouble(nago, "a"), 17.5);
  EXPECT_EQ(ZQDOM_GetInt(At(doc, "input\\steu"), "berart"), 1);
}

TEST_F(MaterialFinishing, FootingGeometryByVariant) {
  SFootingGeometry f;
  struct Shape {
    double afu, bfu;
    int fform;
  };
  // Equal sides give shape 1, a second side of 0 gives 2, and two different sides give 0. The 0
  // has to be recognised as a missing side, or 1.5 by 0 would count as an ordinary rectangle.
  for (const Shape& s : {Shape{1.5, 1.5, 1}, Shape{1.5, 0.0, 2}, Shape{2.0, 1.5, 0}}) {
    auto m = Model("ZQ-BAXT/G6", 0, 5);
    f.afu = s.afu;
    f.bfu = s.bfu;
    m->SetFootingGeometry(&f);
    EXPECT_EQ(ZQDOM_GetInt(At(Finish(*m), "input\\geom"), "fform"), s.fform);
  }
  auto strip = Model("ZQ-BAXT/G7", 0, 5);
  // The record still holds bfu = 1.5 from the last pass of the loop; only width and thickness
  // change.
  f.afu = 1.2;
  f.hfu = 0.5;
  strip->SetFootingGeometry(&f);
  ZQDOM_HDOC doc = Finish(*strip);
  // The strip footing's document takes values a hundred times those of the record: 1.2 becomes 120
  // and 0.5 becomes 50.
  EXPECT_DOUBLE_EQ(ZQDOM_GetDouble(At(doc, "input\\geom"), "fundbreite"), 120.0);
  EXPECT_DOUBLE_EQ(ZQDOM_GetDouble(At(doc, "input\\geom"), "funddicke"), 50.0);
  EXPECT_EQ(Text(At(doc, "input\\wahl"), "berart"), "");  // the strip footing's control element is steu
  EXPECT_EQ(ZQDOM_GetInt(At(doc, "input\\steu"), "berart"), f.berart);

  auto pad = Model("ZQ-BAXT/G2", 0, 5);
  // With ax at 0, the 0.1 in ay alone has to be enough to set "kauschk".
  f.ax = 0.0;
  f.ay = 0.1;
  pad->SetFootingGeometry(&f);
  EXPECT_EQ(ZQDOM_GetInt(At(Finish(*pad), "input\\geom"), "kauschk"), 1);
}

TEST_F(MaterialFinishing, SlabOutlinePoints) {
  auto m = Model("ZQ-RIVO/B1", 0, 4);
  m->AddSlabPoint(1, 0.0, 0.0);
  m->AddSlabPoint(2, 6.0, 0.0);
  // The numbering jumps from 2 to 5 to show how gaps are handled: the document receives five
  // points, although only three were added.
  m->AddSlabPoint(5, 6.0, 4.0);
  m->AddSlabLine(1, 1, 2);
  m->AddSlabLine(2, 2, 5);
  ZQDOM_HDOC doc = Finish(*m);
  std::vector<int> uids;
  for (ZQDOM_HELEM p = ZQDOM_FindFirstChild(At(doc, "input\\system\\DXFPunktDaten"), "DXFPunkt"); p;
       p = ZQDOM_FindNextChild(p, "DXFPunkt"))
    uids.push_back(ZQDOM_GetInt(p, "DXFPunktUID"));
  // The ids follow 9 * n + 7 for point number n: 1 gives 16, 2 gives 25 and 5 gives 52. The 34 and
  // 43 belong to the numbers 3 and 4, which are filled in so that the sequence has no holes.
  EXPECT_THAT(uids, ElementsAre(16, 25, 34, 43, 52));
  // Only points are filled up; the lines stay at the two that were added.
  EXPECT_EQ(ChildNames(At(doc, "input\\system\\DXFLinienDaten")).size(), 2u);

  // Another module's document gets the two lists, empty.
  auto beam = Model("ZQ-VELK/B1", 0);
  ZQDOM_HDOC b = Finish(*beam);
  EXPECT_TRUE(At(b, "input\\system\\DXFPunktDaten"));
  EXPECT_TRUE(ChildNames(At(b, "input\\system\\DXFPunktDaten")).empty());
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
