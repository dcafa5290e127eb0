// Design-standard codes per module and standard, and the two control flags.
#include <optional>

#include "document_access.h"
#include "writer_fixture.h"
#include "writer_steps.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// The value lies outside every code the tables below expect, so a written 0 stays distinct from an
// attribute that is absent.
constexpr int kNone = -999;  // attribute not written

// Builds the standard a case asks for; fields other than Code and annex keep the defaults of their
// type. Going by the rows below, Standard(1, 1) selects the Eurocode with the German annex, which
// reads "EC2 NA (DE)" for concrete and "EC3 NA (DE)" for steel.
SControlValues Standard(int code, int annex) {
  SControlValues v;
  v.Code = code;
  v.annex = annex;
  return v;
}

// Tests the text of the attribute before its number, so that a written 0 comes back as 0 and not
// as kNone. A null element short-circuits to kNone, and so does an attribute that holds an empty
// text.
int IntOr(ZQDOM_HELEM e, const char* attr) {
  return e && ZQDOM_GetString(e, attr) != std::string() ? ZQDOM_GetInt(e, attr) : kNone;
}

// The first four fields are input, the rest is expected output. steuNorm is looked up on
// input\steu, the last four on info, where kNone demands that the attribute is absent.
struct CodeCase {
  const char* family;
  const char* variant;
  int code, annex;
  int result;
  const char* steuNorm;  // null: none written
  int hubvane, laendercode, norm, lknorm;
};

class ControlValues : public WriterTest, public ::testing::WithParamInterface<CodeCase> {};

// All the parent elements the rows ask about exist here, so a result of 0 comes from the module
// and its standard, not from a missing element. For VELK/B1 with 1/1 the text is "EC2 NA (DE)",
// norm 30 and lknorm 4.
TEST_P(ControlValues, WritesTheModulesCodes) {
  const CodeCase& c = GetParam();
  ZQDOM_HDOC doc = NewDoc(c.family, c.variant, {"info", "input\\steu", "input\\system"});
  const SControlValues v = Standard(c.code, c.annex);
  EXPECT_EQ(WriteControlValues(doc, &v, false), c.result);
  ZQDOM_HELEM info = At(doc, "info");
  EXPECT_EQ(ZQDOM_GetInt(info, "bIsTemplate"), 0);
  ZQDOM_HELEM steu = At(doc, "input\\steu");
  // A null expectation needs its own branch, because EXPECT_STREQ counts a null pointer and an
  // empty string as different.
  if (c.steuNorm) {
    EXPECT_STREQ(ZQDOM_GetString(steu, "norm"), c.steuNorm);
  } else {
    EXPECT_FALSE(Has(steu, "norm"));
  }
  EXPECT_EQ(IntOr(info, "Hubvane"), c.hubvane);
  EXPECT_EQ(IntOr(info, "laendercode"), c.laendercode);
  EXPECT_EQ(IntOr(info, "norm"), c.norm);
  EXPECT_EQ(IntOr(info, "lknorm"), c.lknorm);
}

// Rows that repeat a module show what depends on the standard: ZARP/S1 has norm 7 and lknorm 1
// under code 0, but 31 and 4 under code 1. A result of 1 does not imply that codes were written,
// since TORM/G1 with code 2 returns 1 and leaves all four attributes absent.
INSTANTIATE_TEST_SUITE_P(
    ModuleTimesStandard, ControlValues,
    ::testing::Values(
        // Concrete beam, DIN: steu text and the letter-B codes.
        CodeCase{"VELK", "B2", 0, 1, 1, "DIN 1045-I", 1, 0, 1, 0},
        CodeCase{"VELK", "B1", 1, 1, 1, "EC2 NA (DE)", 1, 0, 30, 4},
        CodeCase{"VELK", "B3", 1, 0, 1, "EC2", 1, 0, 0, 3},
        CodeCase{"MOXT", "B2", 2, 0, 1, "SIA 262:2003", 1, 0, 12, 2},
        // "ZARP/B4" states no SIA text.
        CodeCase{"ZARP", "B4", 2, 1, 1, nullptr, 1, 0, 12, 2},
        CodeCase{"ZARP", "S1", 1, 1, 1, "EC3 NA (DE)", 1, 0, 31, 4},
        CodeCase{"ZARP", "S1", 0, 1, 1, "DIN 18800", 1, 0, 7, 1},
        // "ZARP/S4" counts as a letter-B module.
        CodeCase{"ZARP", "S4", 1, 1, 1, nullptr, 1, 0, 30, 4},
        CodeCase{"QUIN", "S2", 1, 1, 1, nullptr, 1, 0, 31, 0},
        CodeCase{"LUNK", "B1", 1, 1, 1, nullptr, 1, 0, 30, 3},
        CodeCase{"MOXT", "M5", 1, 1, 1, nullptr, 1, 0, 36, 0},
        CodeCase{"MOXT", "M1", 1, 1, 1, nullptr, 1, 0, 36, 3},
        CodeCase{"MOXT", "M2", 0, 1, 1, nullptr, 1, 0, 10, 0},
        CodeCase{"ABCD", "M1", 1, 1, 1, nullptr, 1, 0, 36, 4},
        CodeCase{"ABCD", "H1", 1, 0, 1, nullptr, 1, 0, 3, 3},
        CodeCase{"ABCD", "G2", 2, 0, 1, nullptr, 1, 0, 12, 2},
        // Footing and wall families: "laendercode" 1 unless the German annex.
        CodeCase{"FOSK", "S1", 1, 0, 1, nullptr, 1, 1, 8, 3},
        CodeCase{"FOSK", "S1", 1, 1, 1, nullptr, 1, 0, 31, 4},
        CodeCase{"JALK", "G1", 2, 0, 1, nullptr, 1, 0, 1, 0},
        // Timber annex 2 with a steel module: header flags only.
        CodeCase{"VELK", "S2", 1, 2, 1, nullptr, 1, 0, kNone, kNone},
        // A variant letter no table knows: header flags, then 0.
        CodeCase{"ABCD", "X1", 1, 1, 0, nullptr, 1, 0, kNone, kNone},
        // Rows that end the writer before the header block.
        CodeCase{"KELM", "H4", 1, 1, 1, nullptr, 1, kNone, kNone, kNone},
        CodeCase{"GUSK", "G1", 1, 1, 1, nullptr, kNone, kNone, 30, 3},
        CodeCase{"VELK", "B5", 2, 1, 1, nullptr, kNone, kNone, 12, 0},
        CodeCase{"TORM", "G1", 0, 1, 1, nullptr, kNone, kNone, 7, 3},
        CodeCase{"TORM", "G1", 2, 1, 1, nullptr, kNone, kNone, kNone, kNone}));

// The same module and standard give "DIN 1045-I" and Hubvane 1 in the table above, so their
// absence here is due to the third argument alone.
TEST_F(WriterTest, EmptyModelIsMarkedTemplateAndNothingElse) {
  ZQDOM_HDOC doc = NewDoc("VELK", "B2", {"info", "input\\steu"});
  const SControlValues v = Standard(0, 1);
  EXPECT_EQ(WriteControlValues(doc, &v, true), 1);
  ZQDOM_HELEM info = At(doc, "info");
  EXPECT_EQ(ZQDOM_GetInt(info, "bIsTemplate"), 1);
  EXPECT_FALSE(Has(info, "Hubvane"));
  EXPECT_FALSE(Has(At(doc, "input\\steu"), "norm"));
}

// The result is 1 although no codes are written, so a caller cannot take 1 as a sign that info
// holds a norm.
TEST_F(WriterTest, FootingG0GetsOnlyTheTemplateFlag) {
  ZQDOM_HDOC doc = NewDoc("BAXT", "G0");
  const SControlValues v = Standard(1, 1);
  EXPECT_EQ(WriteControlValues(doc, &v, false), 1);
  EXPECT_EQ(ZQDOM_GetInt(At(doc, "info"), "bIsTemplate"), 0);
  EXPECT_FALSE(Has(At(doc, "info"), "Hubvane"));
  EXPECT_FALSE(Has(At(doc, "info"), "norm"));
}

// In the second document steu exists and info does not. The result 0 with an untouched steu shows
// that info is required before the module's own elements are written.
TEST_F(WriterTest, ControlValuesNeedDocumentRootAndInfo) {
  const SControlValues v;
  EXPECT_EQ(WriteControlValues(nullptr, &v, false), 0);
  ZQDOM_HDOC doc = NewDoc("VELK", "B1", {"input\\steu"});
  EXPECT_EQ(WriteControlValues(doc, &v, false), 0);
  EXPECT_FALSE(Has(At(doc, "input\\steu"), "norm"));
}

// Norm sits on input here, not on info, and is the code plus one. NAD is written for code 1 only,
// and annex 0, 1 and 2 map to 0, 1 and 3, so the annex number cannot be copied straight across.
TEST_F(WriterTest, TimberConnectionsWriteNormAndNad) {
  struct {
    int code, annex, norm, nad;
  } cases[] = {{0, 1, 1, kNone}, {1, 0, 2, 0}, {1, 1, 2, 1}, {1, 2, 2, 3}, {2, 0, 3, kNone}};
  for (const auto& c : cases) {
    // A fresh document for each case keeps a NAD from an earlier row from hiding that a later row
    // writes none.
    ZQDOM_HDOC doc = NewDoc("MIRN", "T1", {"info", "input"});
    const SControlValues v = Standard(c.code, c.annex);
    EXPECT_EQ(WriteControlValues(doc, &v, false), 1);
    EXPECT_EQ(ZQDOM_GetInt(At(doc, "info"), "Hubvane"), 1);
    EXPECT_EQ(IntOr(At(doc, "input"), "Norm"), c.norm) << c.code << "/" << c.annex;
    EXPECT_EQ(IntOr(At(doc, "input"), "NAD"), c.nad) << c.code << "/" << c.annex;
  }
  ZQDOM_HDOC noInput = NewDoc("KELM", "H1", {"info"});
  const SControlValues v = Standard(1, 1);
  EXPECT_EQ(WriteControlValues(noInput, &v, false), 0);
  // Hubvane is there in spite of the result 0: the header is written before input is looked for,
  // so a failed call can leave a partly written document.
  EXPECT_EQ(ZQDOM_GetInt(At(noInput, "info"), "Hubvane"), 1);
}

TEST_F(WriterTest, SystemNormsByFamily) {
  struct {
    const char* family;
    const char* variant;
    int code, annex;
    // The attribute name is part of the case because the modules differ: ZARP/B3 uses "iNorm", the
    // other rows use "Norm".
    const char* attr;
    int value;
  } cases[] = {{"ZARP", "B3", 1, 1, "iNorm", 10}, {"PRAV", "P1", 1, 1, "Norm", 11},
               {"SOLK", "G1", 2, 1, "Norm", 2},   {"RIVO", "R1", 1, 0, "Norm", 1},
               {"DORV", "B1", 0, 1, "Norm", 0}};
  for (const auto& c : cases) {
    ZQDOM_HDOC doc = NewDoc(c.family, c.variant);
    const SControlValues v = Standard(c.code, c.annex);
    EXPECT_EQ(WriteControlValues(doc, &v, false), 1) << c.family;
    EXPECT_EQ(IntOr(At(doc, "input\\system"), c.attr), c.value) << c.family;
  }
  // An unknown standard code is refused by the section-design module.
  ZQDOM_HDOC dorv = NewDoc("DORV", "B1");
  // Code 0 validly gives DORV a Norm of 0, so a refusal shows in the result and not in the
  // attribute's value.
  const SControlValues unknown = Standard(7, 0);
  EXPECT_EQ(WriteControlValues(dorv, &unknown, false), 0);
  // A system that is missing is required.
  ZQDOM_HDOC noSystem = NewDoc("PRAV", "P1", {"info", "input"});
  const SControlValues ec = Standard(1, 1);
  EXPECT_EQ(WriteControlValues(noSystem, &ec, false), 0);
}

// The code goes to info as norm, 1 or 4, while the two flags go to input\wind\last. Annex 5 has no
// flag value: NormNAD stays absent, yet the call still returns 1.
TEST_F(WriterTest, WindModuleWritesEcAndAnnexFlags) {
  struct {
    int code, annex, norm, ec, nad;
  } cases[] = {{0, 1, 1, 0, 0}, {1, 0, 4, 1, 0}, {1, 1, 4, 1, 1}, {1, 5, 4, 1, kNone}};
  for (const auto& c : cases) {
    ZQDOM_HDOC doc = NewDoc("NUBE", "W1", {"info", "input\\wind\\last"});
    const SControlValues v = Standard(c.code, c.annex);
    EXPECT_EQ(WriteControlValues(doc, &v, false), 1);
    EXPECT_EQ(IntOr(At(doc, "info"), "norm"), c.norm);
    EXPECT_EQ(IntOr(At(doc, "input\\wind\\last"), "NormEC"), c.ec);
    EXPECT_EQ(IntOr(At(doc, "input\\wind\\last"), "NormNAD"), c.nad);
  }
  // The wind element alone is not enough; the last element below it must exist already.
  ZQDOM_HDOC noLast = NewDoc("NUBE", "W1", {"info", "input\\wind"});
  const SControlValues v = Standard(1, 1);
  EXPECT_EQ(WriteControlValues(noLast, &v, false), 0);
}

// The load combination element gets its own lknorm, which differs by module under one standard: 0
// for QUIN/S2, as in its info row above, and 4 for VELK/S1.
TEST_F(WriterTest, LetterSAlsoSetsTheCombinationNorm) {
  ZQDOM_HDOC doc = NewDoc("QUIN", "S2", {"info", "input\\lastUeberlagerung"});
  const SControlValues v = Standard(1, 1);
  EXPECT_EQ(WriteControlValues(doc, &v, false), 1);
  EXPECT_EQ(ZQDOM_GetInt(At(doc, "input\\lastUeberlagerung"), "lknorm"), 0);
  ZQDOM_HDOC s1 = NewDoc("VELK", "S1", {"info", "input\\lastUeberlagerung"});
  EXPECT_EQ(WriteControlValues(s1, &v, false), 1);
  EXPECT_EQ(ZQDOM_GetInt(At(s1, "input\\lastUeberlagerung"), "lknorm"), 4);
}

TEST_F(WriterTest, SteelFieldSectionsGetTheirNormFromField0Upwards) {
  // field_2 is left out on purpose, so that the walk has a gap to stop at before field_3.
  ZQDOM_HDOC doc = NewDoc("VELK", "S3", {"info", "input\\system\\field_0\\section",
                                         "input\\system\\field_1", "input\\system\\field_3"});
  const SControlValues v = Standard(0, 1);
  EXPECT_EQ(WriteControlValues(doc, &v, false), 1);
  EXPECT_EQ(ZQDOM_GetInt(At(doc, "input\\system\\field_0\\section"), "iNorm"), 7);
  // A field without a section gets one.
  EXPECT_EQ(ZQDOM_GetInt(At(doc, "input\\system\\field_1\\section"), "iNorm"), 7);
  // Numbering stops at the first gap.
  EXPECT_EQ(At(doc, "input\\system\\field_3\\section"), nullptr);
  EXPECT_EQ(ZQDOM_GetInt(At(doc, "info"), "norm"), 7);

  // Without field_0 the walk ends at once. The section of field_1 stays untouched, and the result
  // is still 1.
  ZQDOM_HDOC gap = NewDoc("VELK", "S4", {"info", "input\\system\\field_1\\section"});
  EXPECT_EQ(WriteControlValues(gap, &v, false), 1);
  EXPECT_FALSE(Has(At(gap, "input\\system\\field_1\\section"), "iNorm"));
}

// The two documents differ in one element with opposite outcomes. With no input at all the steu
// text is skipped and the header follows; with input but no steu the call returns 0 before Hubvane
// is written.
TEST_F(WriterTest, ConcreteBeamWithoutInputStillGetsTheHeader) {
  ZQDOM_HDOC doc = NewDoc("VELK", "B1", {"info"});
  const SControlValues v = Standard(0, 1);
  EXPECT_EQ(WriteControlValues(doc, &v, false), 1);
  EXPECT_EQ(ZQDOM_GetInt(At(doc, "info"), "norm"), 1);
  // With input but no steu the writer stops.
  ZQDOM_HDOC noSteu = NewDoc("VELK", "B1", {"info", "input"});
  EXPECT_EQ(WriteControlValues(noSteu, &v, false), 0);
  EXPECT_FALSE(Has(At(noSteu, "info"), "Hubvane"));
}

TEST_F(WriterTest, ControlFlagsOfSingleModules) {
  struct {
    const char* family;
    const char* variant;
    const char* selected;
    int lkManuell, protBrandSchutz;
  } cases[] = {{"VELK", "S2", "ZQ-VELK/S2", 1, kNone},
               {"ZARP", "S2", "ZQ-ZARP/S2", 1, kNone},
               {"ZARP", "B5", "ZQ-ZARP/B5", kNone, 0},
               {"VELK", "S1", "ZQ-VELK/S1", kNone, kNone}};
  for (const auto& c : cases) {
    ZQDOM_HDOC doc = NewDoc(c.family, c.variant, {"input\\ctrl", "input\\ausg"});
    // Seeding the attribute with kNone makes a module that leaves it alone read back as kNone,
    // while ZARP/B5 has to overwrite it with 0.
    ZQDOM_SetInt(At(doc, "input\\ausg"), "protBrandSchutz", kNone);
    auto m = NewModel(doc, c.selected);
    EXPECT_EQ(WriteControlFlags(*m), 1);
    EXPECT_EQ(IntOr(At(doc, "input\\ctrl"), "LKManuell"), c.lkManuell) << c.selected;
    EXPECT_EQ(IntOr(At(doc, "input\\ausg"), "protBrandSchutz"), c.protBrandSchutz) << c.selected;
  }
  // Missing elements and a missing document write nothing and fail nothing.
  auto none = NewModel(nullptr, "ZQ-VELK/S2");
  // Unlike WriteControlValues, which returns 0 for a null document, this step reports 1.
  EXPECT_EQ(WriteControlFlags(*none), 1);
  EXPECT_EQ(WriteEmptyStep(*none), 1);
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
