// Footing results copied from the result documents of fixtures/
// result_documents.txt into a record the test pre-fills with 0xAB bytes, so
// that every byte the reader leaves alone can be seen.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "expect_error.h"
#include "result_documents.h"

namespace ZQ_TEKTRA_Interface {
namespace {

constexpr unsigned char kUntouched = 0xAB;

struct Filled {
  SFootingResults r;
  Filled() { std::memset(&r, kUntouched, sizeof r); }
  const unsigned char* Bytes() const { return reinterpret_cast<const unsigned char*>(&r); }
  bool Untouched(std::size_t from, std::size_t to) const {  // [from, to)
    for (std::size_t i = from; i < to; ++i) {
      if (Bytes()[i] != kUntouched) return false;
    }
    return true;
  }
  template <class T>
  bool Untouched(const T& field) const {
    const auto at = static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&field) - Bytes());
    return Untouched(at, at + sizeof field);
  }
};

Filled ReadFooting(const char* file, int expected = 1) {
  ResultModel model(file);
  Filled f;
  EXPECT_EQ(model->GetResultsFooting(&f.r), expected) << file;
  return f;
}

// Bytes no variant writes, whatever the document holds.
TEST(FootingResults, ReservedBytesStayUntouched) {
  for (const char* file : {"BAXTG3.zqx", "BAXTG5.zqx", "BAXTG6.zqx", "BAXTG8.zqx"}) {
    const Filled f = ReadFooting(file);
    EXPECT_TRUE(f.Untouched(3448, 3488)) << file;
    EXPECT_TRUE(f.Untouched(3568, 3608)) << file;
    EXPECT_TRUE(f.Untouched(3688, 3696)) << file;
  }
}

TEST(FootingResults, RectangularFooting) {
  const Filled f = ReadFooting("BAXTG3.zqx");
  const SFootingResults& r = f.r;
  EXPECT_EQ(r.laenge, 2.4);
  EXPECT_EQ(r.breite, 1.8);
  EXPECT_TRUE(f.Untouched(r.dicke));
  EXPECT_EQ(r.gleitenAusnutzung, 0.25);
  EXPECT_EQ(r.sohldruckVorh, 180.0);
  EXPECT_EQ(r.sohldruckZul, 300.0);
  EXPECT_EQ(r.sohldruckAusnutzung, 0.6);
  // Eccentricity blocks field by field: the fields of G5 keep their bytes.
  EXPECT_EQ(r.e6x.normalkraft, 900.0);
  EXPECT_EQ(r.e6y.moment, 27.0);
  EXPECT_EQ(r.e3x.ausnutzung, 0.0625);
  EXPECT_EQ(r.e3y.ausmitte, 0.03);
  EXPECT_TRUE(f.Untouched(r.e6x.ausnutzungsgrad));
  EXPECT_TRUE(f.Untouched(r.e6x.zul_ausmitte));
  EXPECT_TRUE(f.Untouched(r.e6x.dReserve));
  EXPECT_EQ(r.lageLinks.mstb, 1080.0);
  EXPECT_EQ(r.lageUnten.gamma, 0.93);
  EXPECT_TRUE(f.Untouched(r.lageOben.dReserve));
  EXPECT_EQ(r.vsd, 420.0);
  EXPECT_EQ(r.vrdmax, 1500.0);
  EXPECT_TRUE(f.Untouched(r.kippenG));
  EXPECT_TRUE(f.Untouched(r.breiteWand));
}

TEST(FootingResults, StripsOfStaggeredReinforcement) {
  const Filled f = ReadFooting("BAXTG3.zqx");
  // "streifen1" to "streifen4", then "streifen8" down to "streifen5".
  const double moments[8] = {1, 2, 3, 4, 8, 7, 6, 5};
  for (int i = 0; i < 8; ++i) {
    const SFootingStrip& s = f.r.xOben[i];
    EXPECT_EQ(s.bGestaffelt, 1) << i;
    EXPECT_EQ(s.moment, moments[i]) << i;
    EXPECT_EQ(s.as, moments[i] / 10.0) << i;  // "aso" on top
    EXPECT_EQ(s.dReserve[4], 0.0) << i;
  }
  // Uniform reinforcement below: strip 0 only, "asu".
  EXPECT_EQ(f.r.xUnten[0].bGestaffelt, 0);
  EXPECT_EQ(f.r.xUnten[0].moment, 210.0);
  EXPECT_EQ(f.r.xUnten[0].as, 6.5);
  EXPECT_EQ(f.r.xUnten[0].breite, 1.8);
  for (int i = 1; i < 8; ++i) EXPECT_TRUE(f.Untouched(f.r.xUnten[i])) << i;
  // A missing strip of staggered reinforcement reads as a zeroed strip.
  const SFootingStrip& missing = f.r.yUnten[6];
  EXPECT_EQ(missing.bGestaffelt, 1);
  EXPECT_EQ(missing.moment, 0.0);
  EXPECT_EQ(missing.as, 0.0);
  EXPECT_EQ(f.r.yUnten[7].moment, 15.0);
  // Transverse reinforcement: one strip each, read from "x" and "y".
  EXPECT_EQ(f.r.quertragX.bGestaffelt, 0);
  EXPECT_EQ(f.r.quertragX.moment, 21.0);
  EXPECT_EQ(f.r.quertragX.as, 2.1);
  EXPECT_EQ(f.r.quertragY.breite, 1.8);
  EXPECT_EQ(f.r.quertragY.dReserve[0], 0.0);
}

TEST(FootingResults, CircularFooting) {
  const Filled f = ReadFooting("BAXTG5.zqx");
  const SFootingResults& r = f.r;
  EXPECT_EQ(r.dicke, 0.6);
  EXPECT_EQ(r.radius, 1.25);
  EXPECT_TRUE(f.Untouched(r.laenge));
  EXPECT_EQ(r.sohldruckVorh, 150.0);
  EXPECT_EQ(r.sohldruckAusnutzung, 0.6);
  // Whole blocks: the normal force is the vertical load; the rest zeroed.
  EXPECT_EQ(r.kippenG.normalkraft, 700.0);
  EXPECT_EQ(r.kippenG.ausnutzungsgrad, 0.32);
  EXPECT_EQ(r.kippenG.zul_ausmitte, 0.3125);
  EXPECT_EQ(r.kippenG.ausnutzung, 0.0);
  EXPECT_EQ(r.kippenG.dReserve[4], 0.0);
  EXPECT_EQ(r.kippenGq.moment, 97.5);
  EXPECT_EQ(r.lageRechtsG5.mdst, 97.5);
  EXPECT_TRUE(f.Untouched(r.lageRechtsG5.dReserve));
  EXPECT_EQ(r.vertikal, 700.0);
  EXPECT_EQ(r.vorh_as, 7.85);
  EXPECT_TRUE(f.Untouched(r.e6x));
}

TEST(FootingResults, FootingWithFixedColumn) {
  const Filled f = ReadFooting("BAXTG6.zqx");
  const SFootingResults& r = f.r;
  EXPECT_EQ(r.laenge, 2.0);
  EXPECT_EQ(r.dicke, 0.8);
  EXPECT_EQ(r.grenzmoment, 300.0);
  EXPECT_EQ(r.grenzmomentStand, 450.0);
  EXPECT_EQ(r.ausnutzung_muStand, 0.55);
  EXPECT_EQ(r.normalkraftG6, 1200.0);
  EXPECT_EQ(r.mindestbewehrung, 4.5);
  EXPECT_TRUE(f.Untouched(r.gleitenAusnutzung));
  EXPECT_TRUE(f.Untouched(r.sohldruckVorh));
}

TEST(FootingResults, StripFootingTakesTheMomentAtTheFooting) {
  const Filled f = ReadFooting("BAXTG8.zqx");
  const SFootingResults& r = f.r;
  EXPECT_EQ(r.sohldruckVorh, 140.0);
  EXPECT_EQ(r.sohldruckAusnutzung, 0.5);
  EXPECT_EQ(r.breiteWand, 0.8);
  EXPECT_EQ(r.momentWand, 24.5);  // "moment_fundament", not "moment"
  EXPECT_EQ(r.as1_fund, 3.35);
  EXPECT_EQ(r.moment_oben, 12.5);
  EXPECT_EQ(r.as2_wand, 2.5);
  EXPECT_TRUE(f.Untouched(r.sohlmoment));
  EXPECT_TRUE(f.Untouched(r.breite));
}

// The variants of a group read alike, by the id's first six characters:
// the fixtures of G3 and G8 relabelled.
TEST(FootingResults, VariantsOfAGroupReadAlike) {
  for (const char* variant : {"G1", "G2", "G4"}) {
    ResultModel model("");
    CopyText(model->modelName, Relabelled("BAXTG3.zqx", "BAXT", variant).c_str());
    Filled f;
    ASSERT_EQ(model->GetResultsFooting(&f.r), 1) << variant;
    EXPECT_EQ(f.r.laenge, 2.4) << variant;
    EXPECT_EQ(f.r.sohldruckVorh, 180.0) << variant;
    EXPECT_EQ(f.r.xUnten[0].moment, 210.0) << variant;
    EXPECT_EQ(f.r.vrdmax, 1500.0) << variant;
    EXPECT_TRUE(f.Untouched(f.r.breiteWand)) << variant;
  }
  // The wall's moment: "moment" for G7, "mittenmoment" for G9 (G8 above).
  struct Case {
    const char* variant;
    double momentWand;
    bool top, base;  // G8's wall and G9's base fields written
  };
  for (const Case& c : {Case{"G7", 11.0, false, false}, Case{"G9", 98.0, false, true}}) {
    ResultModel model("");
    CopyText(model->modelName, Relabelled("BAXTG8.zqx", "BAXT", c.variant).c_str());
    Filled f;
    ASSERT_EQ(model->GetResultsFooting(&f.r), 1) << c.variant;
    EXPECT_EQ(f.r.sohldruckVorh, 140.0) << c.variant;
    EXPECT_EQ(f.r.normalkraftWand, 320.0) << c.variant;
    EXPECT_EQ(f.r.momentWand, c.momentWand) << c.variant;
    EXPECT_EQ(!f.Untouched(f.r.moment_oben), c.top) << c.variant;
    EXPECT_EQ(!f.Untouched(f.r.sohlmoment), c.base) << c.variant;
    if (c.base) {
      EXPECT_EQ(f.r.sohlmoment, 99.0);
    }
    EXPECT_TRUE(f.Untouched(f.r.laenge)) << c.variant;
  }
  // A footing document of another letter is a footing without results.
  ResultModel other("");
  CopyText(other->modelName, Relabelled("BAXTG3.zqx", "BAXT", "X3").c_str());
  Filled f;
  EXPECT_EQ(other->GetResultsFooting(&f.r), 1);
  EXPECT_TRUE(f.Untouched(0, sizeof(SFootingResults)));
}

TEST(FootingResults, OtherDocumentsWriteNothing) {
  EXPECT_TRUE(ReadFooting("BAXTG0.zqx", 1).Untouched(0, sizeof(SFootingResults)));
  EXPECT_TRUE(ReadFooting("VELKS1.zqx", 0).Untouched(0, sizeof(SFootingResults)));
  EXPECT_TRUE(ReadFooting("missing.zqx", 0).Untouched(0, sizeof(SFootingResults)));
  ResultModel model("BAXTG3.zqx");
  ExpectError([&] { model->GetResultsFooting(nullptr); }, 3, u"null pointer in GetResultsFooting");
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
