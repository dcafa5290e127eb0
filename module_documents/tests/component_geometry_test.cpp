// Masonry wall, footing and slab-outline geometry.
#include <gmock/gmock.h>

#include "writer_fixture.h"
#include "writer_steps.h"

namespace ZQ_TEKTRA_Interface {
namespace {

using ::testing::ElementsAre;

// Slab 0 belongs to "geso" and slab 1 to "gesu", and hoehe[2] is the wall height of "gesu". The
// three values set differ, so a mixed-up index shows.
TEST_F(WriterTest, WallGeometryOfTheDefaultRecord) {
  ZQDOM_HDOC doc = NewDoc("MOXT", "M1", {"input\\steu", "input\\nago", "input\\geso", "input\\gesu"});
  SWallGeometry w;
  w.decke_l_spannw[0] = 3.25;
  w.decke_l_spannw[1] = 4.5;
  w.hoehe[2] = 2.75;
  EXPECT_EQ(WriteWallGeometry(doc, &w), 1);
  EXPECT_EQ(ZQDOM_GetInt(At(doc, "input\\steu"), "berart"), 1);
  ZQDOM_HELEM nago = At(doc, "input\\nago");
  EXPECT_EQ(ZQDOM_GetInt(nago, "nseitig"), 1);
  // Nothing above sets this height, nor the two values after it: they are what an otherwise
  // untouched record yields.
  EXPECT_EQ(ZQDOM_GetDouble(nago, "hoehe"), 3.0);
  EXPECT_EQ(ZQDOM_GetDouble(nago, "a"), 17.5);
  EXPECT_EQ(ZQDOM_GetDouble(nago, "dicke"), 16.0);
  for (const char* level : {"input\\geso", "input\\gesu"}) {
    EXPECT_EQ(ZQDOM_GetInt(At(doc, level), "decke_l_ende"), 1) << level;
    EXPECT_EQ(ZQDOM_GetInt(At(doc, level), "decke_r_ende"), 1) << level;
  }
  EXPECT_EQ(ZQDOM_GetDouble(At(doc, "input\\gesu"), "decke_l_spannw"), 4.5);  // slab 1 under gesu
  EXPECT_EQ(ZQDOM_GetDouble(At(doc, "input\\geso"), "decke_l_spannw"), 3.25);
  EXPECT_EQ(ZQDOM_GetDouble(At(doc, "input\\gesu"), "wand_hoehe"), 2.75);
}

// M2 without "geso" still gives 1, and the absent storey is not created.
TEST_F(WriterTest, WallGeometrySkipsAMissingStorey) {
  ZQDOM_HDOC doc = NewDoc("MOXT", "M2", {"input\\nago", "input\\gesu"});
  SWallGeometry w;
  EXPECT_EQ(WriteWallGeometry(doc, &w), 1);
  EXPECT_TRUE(Has(At(doc, "input\\nago"), "hoehe"));
  EXPECT_TRUE(Has(At(doc, "input\\gesu"), "wand_hoehe"));
  EXPECT_FALSE(At(doc, "input\\geso"));
  // The three refusals: a variant the writer does not serve, a document without "input", and no
  // document.
  EXPECT_EQ(WriteWallGeometry(NewDoc("MOXT", "M3", {"input\\nago"}), &w), 0);
  EXPECT_EQ(WriteWallGeometry(NewDoc("MOXT", "M1", {"info"}), &w), 0);
  EXPECT_EQ(WriteWallGeometry(nullptr, &w), 0);
}

TEST_F(WriterTest, StripFootingInCentimetres) {
  ZQDOM_HDOC doc = NewDoc("BAXT", "G7", {"input\\steu", "input\\geom", "input\\beme"});
  SFootingGeometry f;
  f.afu = 1.2;
  f.hfu = 0.5;
  f.berart = 2;
  EXPECT_EQ(WriteFootingGeometry(doc, &f), 1);
  // The record's 1.2 and 0.5 arrive multiplied by 100, as 120 and 50. The product may be off in
  // the last bits, hence the tolerant comparison; the values compared exactly are not scaled here.
  EXPECT_DOUBLE_EQ(ZQDOM_GetDouble(At(doc, "input\\geom"), "fundbreite"), 120.0);
  EXPECT_DOUBLE_EQ(ZQDOM_GetDouble(At(doc, "input\\geom"), "funddicke"), 50.0);
  EXPECT_EQ(ZQDOM_GetDouble(At(doc, "input\\geom"), "rundung"), 5.0);
  EXPECT_EQ(ZQDOM_GetInt(At(doc, "input\\steu"), "berart"), 2);
  EXPECT_EQ(ZQDOM_GetDouble(At(doc, "input\\beme"), "bedu"), f.bedu);
}

TEST_F(WriterTest, FootingShapeByItsPlan) {
  struct Case {
    double afu, bfu;
    int fform;
  };
  // Equal sides give form 1, a second side of 0 gives 2 and unequal sides give 0.
  for (const Case& c : {Case{1.5, 1.5, 1}, Case{1.5, 0.0, 2}, Case{2.0, 1.5, 0}}) {
    ZQDOM_HDOC doc = NewDoc("BAXT", "G6", {"input\\wahl", "input\\geom", "input\\beme"});
    SFootingGeometry f;
    f.afu = c.afu;
    f.bfu = c.bfu;
    EXPECT_EQ(WriteFootingGeometry(doc, &f), 1);
    EXPECT_EQ(ZQDOM_GetInt(At(doc, "input\\geom"), "fform"), c.fform) << c.afu << " " << c.bfu;
    // Unlike the strip footing's width, this length keeps the record's unit: 1.5 stays 1.5.
    EXPECT_EQ(ZQDOM_GetDouble(At(doc, "input\\geom"), "flaenge"), c.afu);
  }
}

TEST_F(WriterTest, PadFootingEccentricityAndMissingDesignElement) {
  struct Case {
    double ax, ay;
    int kauschk;
  };
  // An offset on either axis sets the flag, whatever its sign; it is 0 just when both are 0.
  for (const Case& c : {Case{0.0, 0.1, 1}, Case{0.0, 0.0, 0}, Case{-0.2, 0.0, 1}}) {
    ZQDOM_HDOC doc = NewDoc("BAXT", "G2", {"input\\wahl", "input\\geom"});  // no "beme"
    SFootingGeometry f;
    f.ax = c.ax;
    f.ay = c.ay;
    f.berart = 3;
    // A missing "beme" turns the result to 0, yet "geom" and "wahl" are written all the same, so 0
    // does not mean an untouched document.
    EXPECT_EQ(WriteFootingGeometry(doc, &f), 0);
    EXPECT_EQ(ZQDOM_GetInt(At(doc, "input\\geom"), "kauschk"), c.kauschk);
    EXPECT_EQ(ZQDOM_GetInt(At(doc, "input\\wahl"), "berart"), 3);
    EXPECT_EQ(ZQDOM_GetInt(At(doc, "input\\geom"), "anschluss"), 0);  // the record's default
  }
  SFootingGeometry f;
  ZQDOM_HDOC ring = NewDoc("BAXT", "G5", {"input\\wahl", "input\\geom", "input\\beme"});
  f.afu = 2.5;
  EXPECT_EQ(WriteFootingGeometry(ring, &f), 1);
  // For G5 the same afu that is a side length elsewhere is written as the radius.
  EXPECT_EQ(ZQDOM_GetDouble(At(ring, "input\\geom"), "radius"), 2.5);
  EXPECT_EQ(ZQDOM_GetInt(At(ring, "input\\geom"), "anzahl"), 2);
  EXPECT_EQ(WriteFootingGeometry(NewDoc("VELK", "B1", {"input\\geom"}), &f), 0);
  EXPECT_FALSE(Has(At(NewDoc("VELK", "B1", {"input\\geom"}), "input\\geom"), "afu"));
}

TEST_F(WriterTest, SlabOutlineWritesEveryNumberUpToTheHighest) {
  ZQDOM_HDOC doc = NewDoc("RIVO", "B1");
  auto m = NewModel(doc, "ZQ-RIVO/B1");
  // Point and line numbers count from 1. Points 3 and 4 are left unset on purpose, to show that
  // gaps below the highest number are filled.
  for (int i : {1, 2, 5}) {
    m->slabPointX[i] = i * 1.5;
    m->slabPointY[i] = -i;
  }
  m->nSlabPoints = 5;
  m->nSlabLines = 2;
  m->slabLineStart[1] = 1;
  m->slabLineEnd[1] = 2;
  m->slabLineStart[2] = 2;
  m->slabLineEnd[2] = 5;
  EXPECT_EQ(WriteSlabOutline(*m), 1);
  std::vector<int> uids;
  std::vector<double> xs;
  for (ZQDOM_HELEM p : Children(At(doc, "input\\system\\DXFPunktDaten"), "DXFPunkt")) {
    uids.push_back(ZQDOM_GetInt(p, "DXFPunktUID"));
    xs.push_back(ZQDOM_GetDouble(p, "XKoord"));
    EXPECT_EQ(ZQDOM_GetInt(p, "DXFPunktColor"), 7);
  }
  // The ids follow 7 + 9 * number: point 1 gets 16 and point 5 gets 52. The unset points 3 and 4
  // keep their ids and stand at 0.0.
  EXPECT_THAT(uids, ElementsAre(16, 25, 34, 43, 52));
  EXPECT_THAT(xs, ElementsAre(1.5, 3.0, 0.0, 0.0, 7.5));
  const auto lines = Children(At(doc, "input\\system\\DXFLinienDaten"), "DXFLinie");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(ZQDOM_GetInt(lines[1], "DXFLinienNummer"), 2);
  // A line's ends refer to point numbers, here 5, not to the ids such as 52.
  EXPECT_EQ(ZQDOM_GetInt(lines[1], "EndDXFPunkt"), 5);
}

TEST_F(WriterTest, EveryDocumentWithASystemGetsEmptyOutlineLists) {
  ZQDOM_HDOC doc = NewDoc("VELK", "S1", {"input\\system\\DXFPunktDaten\\DXFPunkt"});
  auto m = NewModel(doc, "ZQ-VELK/S1");
  m->nSlabPoints = 3;
  // A module other than the slab one reports 0 and ignores the point count, but the template's old
  // point is removed and one empty list of each kind remains.
  EXPECT_EQ(WriteSlabOutline(*m), 0);
  ZQDOM_HELEM system = At(doc, "input\\system");
  EXPECT_EQ(Children(system, "DXFPunktDaten").size(), 1u);
  EXPECT_EQ(Children(system, "DXFLinienDaten").size(), 1u);
  EXPECT_EQ(ChildCount(At(doc, "input\\system\\DXFPunktDaten")), 0);
  // Without input\system the slab module still ends with 1, having written nothing.
  ZQDOM_HDOC bare = NewDoc("RIVO", "B1", {"info"});
  auto rivo = NewModel(bare, "ZQ-RIVO/B1");
  rivo->nSlabPoints = 2;
  EXPECT_EQ(WriteSlabOutline(*rivo), 1);
  EXPECT_FALSE(At(bare, "input"));
  // The overload taking separate tables gives 0 when there is no document.
  EXPECT_EQ(WriteSlabOutline(nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(WriterTest, SlabOutlineCountsBeyondTheModelsTablesStopAtTheirEnd) {
  ZQDOM_HDOC doc = NewDoc("RIVO", "B1");
  auto m = NewModel(doc, "ZQ-RIVO/B1");
  m->nSlabPoints = 5000;
  m->nSlabLines = -4;
  EXPECT_EQ(WriteSlabOutline(*m), 1);
  // Numbers run from 1, so a count of 5000 is cut to the points 1 to 1999. The negative line count
  // writes no line, and the call still succeeds.
  EXPECT_EQ(Children(At(doc, "input\\system\\DXFPunktDaten"), "DXFPunkt").size(), 1999u);
  EXPECT_EQ(ChildCount(At(doc, "input\\system\\DXFLinienDaten")), 0);
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
