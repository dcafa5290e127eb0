// Footing load groups, and roof members, supports and loads.
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "document_access.h"
#include "writer_fixture.h"
#include "writer_steps.h"

namespace ZQ_TEKTRA_Interface {
namespace {

using ::testing::ElementsAre;

// doc_ points to the document of the latest Model call, so Groups must be called after it and
// never sees an earlier document.
class Footing : public WriterTest {
 protected:
  // The template's group gets number 9, which none of the new groups uses, so a test can tell a
  // replaced list from a kept one. Each group carries two sets of forces with different values,
  // which shows which set a module reads.
  std::unique_ptr<ZQ_Model> Model(const char* variant, int groups, uint8_t zDown = 1) {
    doc_ = NewDoc("BAXT", variant, {"input\\last\\lastgruppe"});
    ZQDOM_SetInt(At(doc_, "input\\last\\lastgruppe"), "nr", 9);
    auto m = NewModel(doc_);
    m->bZAxisTopDown = zDown;
    for (int i = 0; i < groups; ++i) {
      SFootingLoading g;
      g.iLC = i + 1;
      g.dN = 100.0, g.dHx = 5.0, g.dMx = 7.0;
      g.vertikalB = 50.0, g.horizontalB = 2.0, g.momentB = 3.0;
      // Filling the whole field leaves no terminator, so a writer that copied it as an ordinary C
      // string would read past its end.
      std::memset(g.bezeichnung, 'x', sizeof g.bezeichnung);  // unterminated
      m->SetFootingLoading(&g);
    }
    return m;
  }
  std::vector<ZQDOM_HELEM> Groups() const { return Children(At(doc_, "input\\last"), "lastgruppe"); }
  ZQDOM_HDOC doc_ = nullptr;
};

// Both axis directions run through the same checks. With zDown 0 the force of 100 is written as
// -100, while the horizontal force 5 and the moment 7 keep their sign. Numbers 1 to 3 show that
// the template's group 9 is gone.
TEST_F(Footing, GroupsAreNumberedInAFreshList) {
  for (uint8_t zDown : {uint8_t{1}, uint8_t{0}}) {
    auto m = Model("G2", 3, zDown);
    EXPECT_EQ(WriteFootingLoads(*m), 1);
    const auto g = Groups();
    ASSERT_EQ(g.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(ZQDOM_GetInt(g[i], "nr"), i + 1);
      EXPECT_EQ(ZQDOM_GetInt(g[i], "lf"), i + 1);
      // An upward z axis turns the vertical force only.
      EXPECT_EQ(ZQDOM_GetDouble(g[i], "p"), zDown ? 100.0 : -100.0);
      EXPECT_EQ(ZQDOM_GetDouble(g[i], "hx"), 5.0);
      EXPECT_EQ(ZQDOM_GetDouble(g[i], "mx"), 7.0);
    }
    // The sign is turned on the way into the document only; otherwise a second run over the same
    // model would turn it back.
    EXPECT_EQ(m->footingLoadings[0].dN, 100.0);  // the model keeps its values
  }
}

TEST_F(Footing, ActionNumbersAreTakenOver) {
  auto m = Model("G8", 3);
  EXPECT_EQ(WriteFootingLoads(*m), 1);
  const auto g = Groups();
  ASSERT_EQ(g.size(), 3u);
  for (ZQDOM_HELEM e : g) {
    // The helper sets no action number, so 0 is what the model holds by default and not the load
    // case number, which runs from 1 to 3.
    EXPECT_EQ(ZQDOM_GetInt(e, "einwnr"), 0);
    EXPECT_EQ(std::string(ZQDOM_GetString(e, "auspos")), std::string(255, 'x'));
  }
}

// This module reads the second set of forces, 50, 2 and 3, instead of 100, 5 and 7. The factor is
// written once on the parent element and not on each group.
TEST_F(Footing, StripFootingCarriesItsFactor) {
  auto m = Model("G6", 2);
  EXPECT_EQ(WriteFootingLoads(*m), 1);
  EXPECT_EQ(ZQDOM_GetDouble(At(doc_, "input\\last"), "beiwert"), 1.35);
  const auto g = Groups();
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(ZQDOM_GetDouble(g[1], "vertikal"), 50.0);
  EXPECT_EQ(ZQDOM_GetDouble(g[1], "horizontal"), 2.0);
  EXPECT_EQ(ZQDOM_GetDouble(g[1], "moment"), 3.0);
}

// With no group to write, the list is not emptied either, and the template's number 9 is still
// there.
TEST_F(Footing, WithoutGroupsTheTemplatesListStays) {
  auto m = Model("G2", 0);
  EXPECT_EQ(WriteFootingLoads(*m), 1);
  EXPECT_EQ(ZQDOM_GetInt(Groups()[0], "nr"), 9);
}

// Family and variant both count: VELK/G2 fails on its family although G2 is a valid footing
// variant, and BAXT/G12 fails on its variant.
TEST_F(WriterTest, FootingLoadsReachOnlyFootingModules) {
  ZQDOM_HDOC doc = NewDoc("VELK", "G2", {"input\\last"});
  SFootingLoading g;
  EXPECT_EQ(WriteFootingLoad(doc, &g, true), 0);
  // The call passed true, which would start a fresh list in a footing module, yet the element is
  // still there.
  EXPECT_TRUE(At(doc, "input\\last"));
  ZQDOM_HDOC unknown = NewDoc("BAXT", "G12", {"input\\last"});
  EXPECT_EQ(WriteFootingLoad(unknown, &g, false), 0);
  EXPECT_EQ(ChildCount(At(unknown, "input\\last")), 0);
}

// --- roof ------------------------------------------------------------------------

class Roof : public WriterTest {
 protected:
  // The template comes with one member and a support below it, so that leftovers would show in the
  // lists the tests read. As in the footing fixture, a new call replaces doc_.
  ZQDOM_HDOC Doc(const char* variant) {
    doc_ = NewDoc("TULP", variant, {"input\\syst\\bauteil\\lager", "input\\last"});
    return doc_;
  }
  std::vector<ZQDOM_HELEM> Members() const { return Children(At(doc_, "input\\syst"), "bauteil"); }
  // Returns the kinds in document order, so the tests check the order of the members together with
  // their number.
  std::vector<int> Arts() const {
    std::vector<int> out;
    for (ZQDOM_HELEM b : Members()) out.push_back(ZQDOM_GetInt(b, "art"));
    return out;
  }
  ZQDOM_HDOC doc_ = nullptr;
};

// Default rafters: l 5.0, h 4.0, pitch atan(4/5) = 38.66 deg.  A collar beam
// at 2.0 spans the two similar triangles: 5 * 2/4 + 5 * 2/4 = 5.0.
TEST_F(Roof, CollarBeamRoofWithDefaultRafters) {
  Doc("H1");
  SRoofGeometry g;
  // The tolerance allows for a default pitch stored with two decimals, 38.66 against a calculated
  // 38.6598.
  EXPECT_NEAR(g.alpha[0], std::atan(4.0 / 5.0) * 180.0 / M_PI, 0.005);
  g.bKehlbalken1 = 1;
  g.hKehlbalken1 = 2.0;
  g.aufhaengung1 = 1;
  // The geometry and support writers return 0 here on success, and also 0 for a module they
  // refuse, so only the document shows whether they did their work. The load writer returns 1.
  EXPECT_EQ(WriteRoofGeometry(doc_, &g), 0);
  EXPECT_THAT(Arts(), ElementsAre(1, 2, 3));
  EXPECT_EQ(ZQDOM_GetInt(At(doc_, "input\\syst"), "dachtyp"), 4);
  const auto b = Members();
  EXPECT_EQ(ZQDOM_GetDouble(b[2], "l"), 5.0);
  EXPECT_STREQ(ZQDOM_GetString(b[2], "desc"), "Kehlbalken 1");
  EXPECT_EQ(ZQDOM_GetInt(b[2], "aufhaengung"), 1);
  EXPECT_STREQ(ZQDOM_GetString(b[0], "desc"), "Sparren links");
  for (ZQDOM_HELEM m : b) {
    EXPECT_EQ(ZQDOM_GetInt(m, "exist"), 1);
    EXPECT_EQ(ZQDOM_GetInt(m, "firstgelenk"), 1);
    EXPECT_EQ(ZQDOM_GetInt(m, "kehlbalkenAussteifend"), 1);
  }
}

// One geometry with both collar beams goes through four variants. H2 writes both rafters and both
// beams, while H4, H5 and H6 write a single member each and ignore the beams.
TEST_F(Roof, MembersByVariant) {
  SRoofGeometry g;
  g.bKehlbalken1 = g.bKehlbalken2 = 1;
  g.dachtyp = 1;
  Doc("H2");
  WriteRoofGeometry(doc_, &g);
  EXPECT_THAT(Arts(), ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(ZQDOM_GetInt(At(doc_, "input\\syst"), "dachtyp"), 3);
  EXPECT_STREQ(ZQDOM_GetString(Members()[3], "desc"), "Holzbalkendecke 2");
  EXPECT_EQ(ZQDOM_GetInt(Members()[0], "firstgelenk"), 0);
  EXPECT_EQ(ZQDOM_GetInt(Members()[0], "kehlbalkenAussteifend"), 0);
  Doc("H4");
  WriteRoofGeometry(doc_, &g);
  EXPECT_THAT(Arts(), ElementsAre(1));
  Doc("H5");
  WriteRoofGeometry(doc_, &g);
  EXPECT_THAT(Arts(), ElementsAre(5));
  // Members of kind 5 carry no ridge hinge attribute at all, unlike the rafters of H2, where it is
  // written as 0.
  EXPECT_FALSE(Has(Members()[0], "firstgelenk"));
  Doc("H6");
  WriteRoofGeometry(doc_, &g);
  EXPECT_THAT(Arts(), ElementsAre(6));
  EXPECT_STREQ(ZQDOM_GetString(Members()[0], "desc"), "Kehlsparren");
}

// A collar beam on rafters without height has no share from them.
TEST_F(Roof, RaftersWithoutHeightGiveNoCollarLength) {
  Doc("H1");
  SRoofGeometry g;
  // The left share would be 5 * 2/0. It is dropped, and the right rafter still gives 5 * 2/4 =
  // 2.5.
  g.h[0] = 0.0;
  g.bKehlbalken1 = 1;
  g.hKehlbalken1 = 2.0;
  WriteRoofGeometry(doc_, &g);
  EXPECT_EQ(ZQDOM_GetDouble(Members()[2], "l"), 2.5);
}

TEST_F(Roof, SupportsHangBelowTheirMember) {
  Doc("H1");
  SRoofGeometry g;
  // Supports are hung below members that exist already, so the geometry has to be written first.
  WriteRoofGeometry(doc_, &g);
  auto m = NewModel(doc_);
  SRoofSupport ridge, middle, foot, none, nan;
  ridge.iArt = 3, ridge.iBauteil = 1;
  middle.iArt = 0, middle.iBauteil = 2, middle.x = 2.7, middle.feder_cv = 0.0, middle.feder_ch = 0.0;
  foot.iArt = 1, foot.iBauteil = 2;
  // No member has the number 9, so this support is left out without an error. Of the five
  // supports, ridge and nan land on the left rafter, middle and foot on the right one.
  none.iBauteil = 9;
  nan.iArt = 0, nan.iBauteil = 1, nan.x = std::numeric_limits<double>::quiet_NaN();
  for (const SRoofSupport* s : {&ridge, &middle, &foot, &none, &nan}) m->SetRoofSupport(s);
  EXPECT_EQ(WriteRoofSupports(*m), 0);

  const auto left = Children(Members()[0], "lager");
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(ZQDOM_GetInt(left[0], "art"), 2);
  EXPECT_STREQ(ZQDOM_GetString(left[0], "desc"), "C");
  // The ridge support sets no position of its own, and 5 is the length of the default rafter.
  EXPECT_EQ(ZQDOM_GetInt(left[0], "x"), 5);
  EXPECT_STREQ(ZQDOM_GetString(left[0], "artdesc"), "Firstlager");
  // A spring value that was not set is written as -1 and goes with vertikal 1, while the 0.0 of
  // the middle support gives vertikal 0.
  EXPECT_EQ(ZQDOM_GetInt(left[0], "vertikal"), 1);
  EXPECT_EQ(ZQDOM_GetDouble(left[0], "feder_cv"), -1.0);
  EXPECT_EQ(ZQDOM_GetInt(left[0], "horizontal"), 1);
  EXPECT_EQ(ZQDOM_GetInt(left[1], "x"), 0);  // NaN position

  const auto right = Children(Members()[1], "lager");
  ASSERT_EQ(right.size(), 2u);
  // The position is written as a whole number and cut off, not rounded: 2.7 becomes 2.
  EXPECT_EQ(ZQDOM_GetInt(right[0], "x"), 2);
  EXPECT_EQ(ZQDOM_GetInt(right[0], "vertikal"), 0);
  // Reading the text shows that the 0 was really written, which a number could not prove.
  EXPECT_STREQ(ZQDOM_GetString(right[0], "feder_cv"), "0");
  EXPECT_EQ(ZQDOM_GetInt(right[0], "horizontal"), 0);
  EXPECT_STREQ(ZQDOM_GetString(right[1], "desc"), "A");
  // The special letter is one byte of a single-byte code page. A hex escape runs on for as long as
  // hex digits follow, so the next letter must not be one of a to f.
  EXPECT_STREQ(ZQDOM_GetString(right[1], "artdesc"), "Fu\xDFlager");
  EXPECT_EQ(ZQDOM_GetInt(right[1], "bauteil"), 2);
}

// Kind 7 is treated like kind 1. The letter depends on the member: a foot support is "B" on member
// 1 here and "A" on member 2 in the test above.
TEST_F(Roof, AnyOtherSupportKindIsAFootSupport) {
  Doc("H4");
  SRoofGeometry g;
  WriteRoofGeometry(doc_, &g);
  SRoofSupport s;
  s.iArt = 7, s.iBauteil = 1;
  EXPECT_EQ(WriteRoofSupport(doc_, &s, true), 0);
  ZQDOM_HELEM lager = ZQDOM_FindFirstChild(Members()[0], "lager");
  EXPECT_STREQ(ZQDOM_GetString(lager, "desc"), "B");
  EXPECT_EQ(ZQDOM_GetInt(lager, "art"), 1);
  // A position beyond the int range is clamped to it.
  s.iArt = 0, s.x = 1e12;
  // Passing true again clears the earlier support, so the first child read next is the new one.
  EXPECT_EQ(WriteRoofSupport(doc_, &s, true), 0);
  lager = ZQDOM_FindFirstChild(Members()[0], "lager");
  EXPECT_EQ(ZQDOM_GetInt(lager, "x"), std::numeric_limits<int>::max());
}

// A null text means that the name must be absent, which is how the rows describe numbers outside a
// table.
struct ClimateCase {
  int snow, wind, terrain;
  const char* snowText;
  const char* windText;
  const char* terrainText;
};

// GoogleTest finds this function through the namespace of its argument and uses it to print a
// failing row; without it the report would show the raw bytes of the struct.
void PrintTo(const ClimateCase& c, std::ostream* os) {
  *os << "snow " << c.snow << ", wind " << c.wind << ", terrain " << c.terrain;
}

class RoofClimate : public WriterTest, public ::testing::WithParamInterface<ClimateCase> {};

// DIN EN 1991-1-3/NA snow load zones; DIN EN 1991-1-4/NA wind zones and
// terrain categories with the mixed profiles of coast and inland.
TEST_P(RoofClimate, ZonesAndCategoriesAreNamed) {
  const ClimateCase& c = GetParam();
  ZQDOM_HDOC doc = NewDoc("TULP", "H1", {"input\\last"});
  SRoofLoading r;
  r.schneeZone = c.snow, r.iWindZone = c.wind, r.windGelKat = c.terrain;
  EXPECT_EQ(WriteRoofLoadData(doc, &r), 1);
  ZQDOM_HELEM last = At(doc, "input\\last");
  auto text = [&](const char* attr, const char* expected) {
    if (expected) {
      EXPECT_STREQ(ZQDOM_GetString(last, attr), expected) << attr;
    } else {
      EXPECT_FALSE(Has(last, attr)) << attr;
    }
  };
  text("schneeZoneDesc", c.snowText);
  text("windZoneDesc", c.windText);
  text("windGelKatDesc", c.terrainText);
  // The zone's number is written even when it has no name, as with snow zone 7.
  EXPECT_EQ(ZQDOM_GetInt(last, "schneeZone"), c.snow);
}

// The tables differ in length: snow has names for 0 to 4, wind for 0 to 3 and terrain for 0 to 5.
// The last row mixes the indices, so a writer that used one index for all three would fail.
INSTANTIATE_TEST_SUITE_P(
    Tables, RoofClimate,
    ::testing::Values(ClimateCase{0, 0, 0, "Zone 1", "Windzone 1", "Gel\xE4ndekategorie I"},
                      ClimateCase{1, 1, 1, "Zone 1a", "Windzone 2", "Mischprofil K\xFCste"},
                      ClimateCase{2, 2, 2, "Zone 2", "Windzone 3", "Gel\xE4ndekategorie II"},
                      ClimateCase{3, 3, 3, "Zone 2a", "Windzone 4", "Mischprofil Binnenland"},
                      ClimateCase{4, 4, 4, "Zone 3", nullptr, "Gel\xE4ndekategorie III"},
                      ClimateCase{7, -1, 5, nullptr, nullptr, "Gel\xE4ndekategorie IV"},
                      ClimateCase{3, 1, 3, "Zone 2a", "Windzone 2", "Mischprofil Binnenland"}));

TEST_F(Roof, LoadValuesAndFixedSettings) {
  Doc("H3");
  SRoofLoading r;
  r.g[0] = 0.5, r.g[1] = 0.6, r.ga[0] = 0.1, r.ga[1] = 0.2, r.g_K1 = 0.3, r.q_K1 = 1.5;
  r.windBauH = 8.0;
  EXPECT_EQ(WriteRoofLoadData(doc_, &r), 1);
  ZQDOM_HELEM last = At(doc_, "input\\last");
  // Index 0 of each pair goes to the attributes ending in _l and index 1 to those ending in _r, so
  // ga[0] = 0.1 appears as ga_2_l and ga[1] = 0.2 as ga_1_r.
  EXPECT_EQ(ZQDOM_GetDouble(last, "g_r"), 0.6);
  EXPECT_EQ(ZQDOM_GetDouble(last, "ga_2_l"), 0.1);
  EXPECT_EQ(ZQDOM_GetDouble(last, "ga_1_r"), 0.2);
  EXPECT_EQ(ZQDOM_GetDouble(last, "ga_7_r"), 0.0);
  EXPECT_EQ(ZQDOM_GetDouble(last, "q_K1"), 1.5);
  EXPECT_EQ(ZQDOM_GetDouble(last, "schneeCest"), 2.3);
  EXPECT_EQ(ZQDOM_GetInt(last, "schneeAbminTraufe"), 1);
  EXPECT_EQ(ZQDOM_GetDouble(last, "windBauH"), 8.0);
  EXPECT_STREQ(ZQDOM_GetString(last, "txtgemeinde"), "");
}

TEST_F(WriterTest, RoofStepsWriteNothingForOtherModules) {
  ZQDOM_HDOC doc = NewDoc("VELK", "H1", {"input\\syst\\bauteil", "input\\last"});
  SRoofGeometry g;
  SRoofSupport s;
  SRoofLoading r;
  EXPECT_EQ(WriteRoofGeometry(doc, &g), 0);
  EXPECT_EQ(WriteRoofSupport(doc, &s, true), 0);
  EXPECT_EQ(WriteRoofLoadData(doc, &r), 0);
  // These counts carry the proof for geometry and supports, whose result is 0 on success as well:
  // the template's member is still there and has received no support.
  EXPECT_EQ(ChildCount(At(doc, "input\\syst")), 1);
  EXPECT_EQ(ChildCount(At(doc, "input\\syst\\bauteil")), 0);
  EXPECT_FALSE(Has(At(doc, "input\\last"), "g_l"));
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
