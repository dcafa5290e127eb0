// Materials of the module documents: grade names, material objects with
// their property tables, the concrete modules' list positions, and the steel,
// timber and masonry writers.
#include <gmock/gmock.h>

#include <cstring>

#include "ZQMateU.h"
#include "document_access.h"
#include "material_objects.h"
#include "writer_fixture.h"
#include "writer_steps.h"

namespace ZQ_TEKTRA_Interface {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The "Eigenschaft" rows' short names, in order.
std::vector<std::string> ShortNames(ZQDOM_HELEM object) {
  // Rows come out in document order, so a comparison with ElementsAre checks the order of a
  // property table as well as its contents.
  std::vector<std::string> out;
  for (ZQDOM_HELEM r : WriterTest::Children(object, "Eigenschaft")) out.push_back(ZQDOM_GetString(r, "Kurzname"));
  return out;
}
// Matches on the "Kurzname" attribute alone and returns the first hit, which is enough because a
// property table holds one row for each short name the tests look up.
ZQDOM_HELEM Row(ZQDOM_HELEM object, const char* short_name) {
  return ZQDOM_FindFirstChildWithAttr(object, "Kurzname", short_name);
}
std::string Text(ZQDOM_HELEM e, const char* attr) { return ZQDOM_GetString(e, attr); }
// Taking the array by reference ties the helper to fields of exactly 64 bytes. The field is zeroed
// first and at most 63 characters are copied, so the last byte stays zero and a longer text is cut
// but still terminated.
void Name(char (&field)[64], const char* text) {
  std::memset(field, 0, sizeof field);
  std::strncpy(field, text, sizeof field - 1);
}

// --- Grade names --------------------------------------------------------------

struct GradeCase {
  // `host` is the spelling put in and `database` the one expected back from NormalizeGradeName.
  std::u16string host, database;
};
// Two host spellings can share one target: "C24" and "NH C24" both become "NH C 24". Both tests
// below read this table, so a new row must also name a grade that exists in the standard database.
const GradeCase kGradeCases[] = {
    {u"D30", u"LH D30"},       {u"D35", u"LH D35"},       {u"D40", u"LH D40"},   {u"D50", u"LH D50"},
    {u"D60", u"LH D60"},       {u"D70", u"LH D70"},       {u"GL24c", u"GL 24 c"}, {u"GL24h", u"GL 24 h"},
    {u"GL28c", u"GL 28 c"},    {u"GL28h", u"GL 28 h"},    {u"GL32c", u"GL 32 c"}, {u"GL32h", u"GL 32 h"},
    {u"GL36c", u"GL 36 c"},    {u"GL36h", u"GL 36 h"},    {u"C24", u"NH C 24"},   {u"NH C24", u"NH C 24"},
    {u"C30", u"NH C 30"},      {u"NH C30", u"NH C 30"},   {u"C40", u"NH C 40"},   {u"NH C40", u"NH C 40"},
    {u"BSt 500A", u"B500A"},   {u"BSt 500B", u"B500B"},
};

// Normalising twice matters because the writers store the normalised name back in the record, so a
// later step can meet a name that has already been converted.
TEST(GradeNames, EveryRowAndNormalisingTwiceIsNormalisingOnce) {
  for (const GradeCase& c : kGradeCases) {
    std::u16string name = c.host;
    NormalizeGradeName(name);
    EXPECT_EQ(name, c.database);
    NormalizeGradeName(name);
    EXPECT_EQ(name, c.database);
  }
  // Matching is exact, including case and blanks: "C24" is converted, while "c24" and "C24 " are
  // left as they are. Names outside the table and the empty name pass through unchanged too.
  for (std::u16string other : {u"C 16", u"c24", u"C24 ", u"C20/25", u"S235", u""}) {
    const std::u16string before = other;
    NormalizeGradeName(other);
    EXPECT_EQ(other, before);
  }
}

TEST(GradeNames, EveryNormalisedNameIsAGradeOfTheStandardDatabase) {
  // The sample installation's database, as the material database library opens it.
  ZQDOM_HELEM standard = ZQMATE_OpenStandard();
  // An assertion rather than an expectation, since each lookup below starts from this handle.
  ASSERT_TRUE(standard);
  // Walks three levels down, from category to group to norm, choosing the child at each level by
  // its "Name" attribute.
  auto norm = [&](const char* category, const char* group, const char* name) {
    return ZQDOM_FindFirstChildWithAttr(
        ZQDOM_FindFirstChildWithAttr(ZQDOM_FindFirstChildWithAttr(standard, "Name", category), "Name", group),
        "Name", name);
  };
  ZQDOM_HELEM timber = norm("Holz", "Natur- u. Brettschichtholz", "EC5 NA (DE)");
  ZQDOM_HELEM reinforcement = norm("Stahl", "Betonstahl", "EC2 NA (DE)");
  for (const GradeCase& c : kGradeCases) {
    const std::string name = ToStdString(c.database);
    // The prefix picks the branch to search: "B500A" and "B500B" are looked up under the
    // reinforcement norm, the other names under the timber norm.
    ZQDOM_HELEM in = c.database.starts_with(u"B500") ? reinforcement : timber;
    EXPECT_TRUE(ZQDOM_FindFirstChildWithAttr(in, "Name", name.c_str())) << name;
  }
  // The model's default timber grade, which normalising leaves as it is.
  EXPECT_TRUE(ZQDOM_FindFirstChildWithAttr(timber, "Name", SMaterialTimber().Name));
  // Closed after the last lookup, because `timber` and `reinforcement` are elements found inside
  // this document.
  ZQMATE_Close(standard);
}

TEST(GradeNames, RecordNameIsReadWithinItsFieldAndWrittenBackTerminated) {
  SMaterialTimber t;
  // All 64 bytes are 'x', so reading up to a terminator would run past the field. The expected
  // result keeps 63 characters and gives the last byte to the terminator.
  std::memset(t.Name, 'x', sizeof t.Name);  // no terminator in the field
  EXPECT_EQ(NormalizeRecordName(t.Name), std::string(63, 'x'));
  EXPECT_EQ(t.Name[63], '\0');
  Name(t.Name, "GL24h");
  // The normalised name arrives twice, as the return value and in the record's own field, and
  // callers may rely on either.
  EXPECT_EQ(NormalizeRecordName(t.Name), "GL 24 h");
  EXPECT_STREQ(t.Name, "GL 24 h");
}

// --- Element paths and property tables ----------------------------------------

TEST_F(WriterTest, FindOrAddPathAddsWhatIsMissing) {
  ZQDOM_HDOC doc = NewDoc("VELK", "B1", {"input"});
  ZQDOM_HELEM root = ZQDOM_GetRootElement(doc);
  ZQDOM_HELEM object = FindOrAddPath(root, "input\\mate\\beton\\Objekt");
  EXPECT_EQ(object, At(doc, "input\\mate\\beton\\Objekt"));
  // A second call with the same path finds the element made by the first instead of adding a
  // sibling beside it.
  EXPECT_EQ(FindOrAddPath(root, "input\\mate\\beton\\Objekt"), object);
  // A trailing backslash adds no further level: the result is the "mate" element itself.
  EXPECT_EQ(FindOrAddPath(root, "input\\mate\\"), At(doc, "input\\mate"));
  EXPECT_EQ(FindOrAddPath(nullptr, "input\\mate"), nullptr);
}

TEST_F(WriterTest, PropertyTablesReplaceTheTemplatesRows) {
  ZQDOM_HDOC doc = NewDoc("VELK", "B1");
  ZQDOM_HELEM object = Make(doc, "input\\mate\\beton\\Objekt");
  // Thirty rows are more than the longest table, which has 22, so a writer that only overwrote
  // rows from the start would leave some behind and fail the count.
  for (int i = 0; i < 30; ++i) ZQDOM_AddChildElement(object, "Eigenschaft");
  // The temporary record lives until the end of the full expression, so the raw pointer stays
  // valid for the whole call.
  WriteConcreteProperties(object, std::make_unique<SMaterialConcrete>().get());
  EXPECT_EQ(Children(object, "Eigenschaft").size(), 22u);
  // The same object is reused on purpose: the count falls from 22 to 10 and then rises to 15,
  // which shows that each writer removes its predecessor's rows instead of appending to them.
  WriteReinforcementProperties(object, std::make_unique<SMaterialReinforcement>().get());
  EXPECT_EQ(Children(object, "Eigenschaft").size(), 10u);
  WriteSteelProperties(object, std::make_unique<SMaterialSteel>().get());
  EXPECT_EQ(Children(object, "Eigenschaft").size(), 15u);
  WriteTimberProperties(object, std::make_unique<SMaterialTimber>().get());
  EXPECT_EQ(Children(object, "Eigenschaft").size(), 15u);
  WriteTimberProperties(nullptr, std::make_unique<SMaterialTimber>().get());  // no element: nothing
}

TEST_F(WriterTest, PropertyRowsCarryTheRecordAndTheTextsInWindows1252) {
  ZQDOM_HDOC doc = NewDoc("VELK", "B1");
  ZQDOM_HELEM object = Make(doc, "o");
  SMaterialConcrete c;
  // A value the formula would not give: with Ecm = 30000, Ecm/(2*(1+mue)) equals 1234.5 only for
  // mue of about 11.15. Reading 1234.5 back therefore proves that the record's number was written.
  c.G = 1234.5;
  c.Ecm = 30000.0;
  WriteConcreteProperties(object, &c);
  EXPECT_THAT(ShortNames(object),
              ElementsAre("Ecm", "G", "Ec0m", "fck", "tau_cm", "fctm", "epsilon_c1u", "epsilon_c1", "epsilon_c2u",
                          "epsilon_c2", "phi", "fbd", "gamma_cg", "gamma_ca", "gamma_cgu", "gamma_cau", "gamma_cgf",
                          "gamma_caf", "gamma", "gamma_u", "mue", "alpha_t"));
  ZQDOM_HELEM ecm = Row(object, "Ecm");
  // The escapes are single Windows-1252 bytes, so the comparison would fail if the writer stored
  // UTF-8, where this letter takes two bytes.
  EXPECT_EQ(Text(ecm, "Name"), "Mittlerer Elastizit\xE4tsmodul");
  EXPECT_EQ(Text(ecm, "Dimension"), "F/L2");
  EXPECT_EQ(Text(ecm, "Einheit"), "MN/m\xB2");
  EXPECT_EQ(ZQDOM_GetDouble(ecm, "Wert01"), 30000.0);
  // The formula is text beside the record's own value, not evaluated.
  EXPECT_EQ(Text(Row(object, "G"), "Formel"), "Ecm/(2*(1+mue))");
  EXPECT_EQ(ZQDOM_GetDouble(Row(object, "G"), "Wert01"), 1234.5);
  EXPECT_EQ(Text(Row(object, "Ec0m"), "Formel"), "1.1*Ecm");
  EXPECT_EQ(Text(Row(object, "gamma"), "Einheit"), "KN/m\xB3");
  // The literal is split after \xDF because a hex escape takes in all the hex digits that follow,
  // and the "e" of the next word would be read as one of them.
  EXPECT_EQ(Text(Row(object, "gamma_ca"), "Name"), "Teilsicherheitsbeiwert au\xDF" "ergew\xF6hnlich");
  EXPECT_EQ(ZQDOM_GetDouble(Row(object, "tau_cm"), "Wert01"), 0.0);
  // Text alone cannot tell an empty attribute from an absent one, so Has checks that "Name" is
  // really there, and below that "fck" has no "Formel" at all.
  EXPECT_TRUE(Has(Row(object, "phi"), "Name"));
  EXPECT_EQ(Text(Row(object, "phi"), "Dimension"), "");
  EXPECT_FALSE(Has(Row(object, "fck"), "Formel"));

  SMaterialReinforcement r;
  r.duk = 2;
  WriteReinforcementProperties(object, &r);
  // The blank at the end belongs to the expected text; trimming it would break the comparison.
  EXPECT_EQ(Text(Row(object, "fyk"), "Name"), "Streckgrenze ");
  // An integer field is stored without decimals, so the raw text is checked as well as the parsed
  // number.
  EXPECT_EQ(Text(Row(object, "duk"), "Wert01"), "2");
  EXPECT_EQ(ZQDOM_GetInt(Row(object, "duk"), "Wert01"), 2);
}

TEST_F(WriterTest, TimberKindIsWrittenAsItsText) {
  ZQDOM_HDOC doc = NewDoc("VELK", "H2");
  ZQDOM_HELEM object = Make(doc, "o");
  SMaterialTimber t;
  // The first entry names the pair type and the others convert to it. Codes 0, 2, 3 and 6 have a
  // text; 9 and -1 lie outside the known kinds and must give an empty text rather than a read
  // beyond the table.
  for (const auto& [kind, text] : {std::pair{0, "NH"}, {2, "BS"}, {3, "FSH"}, {6, "OSB4"}, {9, ""}, {-1, ""}}) {
    t.Holzart = kind;
    WriteTimberProperties(object, &t);
    EXPECT_EQ(Text(Row(object, "Art"), "Wert01"), text) << kind;
  }
  EXPECT_EQ(ZQDOM_GetInt(Row(object, "NAD"), "Wert01"), 0);
  EXPECT_EQ(Text(Row(object, "rho"), "Einheit"), "MN/m\xB3");
}

// --- The material step ----------------------------------------------------------

TEST_F(WriterTest, AllMaterialsWriteNothing) {
  ZQDOM_HDOC doc = NewDoc("VELK", "B1", {"input"});
  auto m = NewModel(doc);
  // Values 0, 2 and 3 lead to the concrete, timber and masonry writers in the tests below. With 4
  // no writer adds anything, and the step still reports success.
  m->iMaterial = 4;
  EXPECT_EQ(WriteMaterials(*m), 1);
  EXPECT_EQ(ChildCount(At(doc, "input")), 0);
}

TEST_F(WriterTest, ConcreteBeamGetsConcreteAndTwoReinforcementObjects) {
  ZQDOM_HDOC doc = NewDoc("VELK", "B1", {"input"});  // no input\mate in the template
  auto m = NewModel(doc, "ZQ-VELK/B1");
  m->iMaterial = 0;
  // Only the reinforcement gets a name here; the "C20/25" expected below is the default of the
  // model's concrete record.
  Name(m->materialReinforcement.Name, "BSt 500B");
  EXPECT_EQ(WriteMaterials(*m), 1);
  ZQDOM_HELEM beton = At(doc, "input\\mate\\beton");
  EXPECT_EQ(Text(beton, "unterkategorie"), "Normalbeton");
  EXPECT_EQ(Text(beton, "kategorie"), "Beton");
  EXPECT_EQ(Text(beton, "gruppe"), "Normalbeton");
  EXPECT_EQ(Text(beton, "din"), "EC2 NA (DE)");
  EXPECT_EQ(Text(beton, "spez"), "C20/25");
  EXPECT_EQ(Text(At(doc, "input\\mate\\beton\\Objekt"), "Name"), "C20/25");
  EXPECT_EQ(Children(At(doc, "input\\mate\\beton\\Objekt"), "Eigenschaft").size(), 22u);
  // Bending and shear reinforcement are two separate objects filled from the one reinforcement
  // record, so both carry the same grade and the same ten rows.
  for (const char* path : {"input\\mate\\stahl_biegebewehrung", "input\\mate\\stahl_schubbewehrung"}) {
    EXPECT_EQ(Text(At(doc, path), "spez"), "B500B") << path;
    EXPECT_EQ(Text(At(doc, path), "kategorie"), "Stahl");
    EXPECT_EQ(Text(At(doc, path), "gruppe"), "Betonstahl");
    EXPECT_EQ(Text(At(doc, std::string(path) + "\\Objekt"), "Name"), "B500B");
    EXPECT_EQ(Children(At(doc, std::string(path) + "\\Objekt"), "Eigenschaft").size(), 10u);
  }
  EXPECT_STREQ(m->materialReinforcement.Name, "B500B");  // the model keeps the database's spelling
}

TEST_F(WriterTest, ConcreteObjectPathsByModule) {
  struct Case {
    const char* family;
    const char* variant;
    // The whole list is compared, so a missing, additional or reordered element fails the case.
    std::vector<std::string> mate_children;  // in document order
  };
  const Case cases[] = {
      {"BAXT", "G4", {"beton_fundament", "beton_stuetze", "betonstahl_fundament", "betonstahl_buegel",
                      "betonstahl_stuetze"}},
      {"BAXT", "G5", {"beton_fundament", "beton_stuetze", "betonstahl_fundament", "betonstahl_stuetze"}},
      {"BAXT", "G7", {"beton_fundament", "beton_wand", "betonstahl_fundament", "betonstahl_wand"}},
      {"WEDO", "B1", {"beton_konsole", "beton_balken", "betonstahl_konsole", "betonstahl_balken"}},
      {"VELK", "B5", {"beton", "betonstahl_oben", "betonstahl_unten"}},
      {"LUNK", "B1", {"beton_lauf", "beton_pode", "betonstahl_lauf", "betonstahl_pode"}},
      {"GUSK", "G2", {"beton", "betonstahl"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.family) + "/" + c.variant);
    // "input\mate" starts out empty, which means the children collected below come from the writer
    // alone.
    ZQDOM_HDOC doc = NewDoc(c.family, c.variant, {"input\\mate"});
    SMaterialConcrete concrete;
    SMaterialReinforcement reinforcement;
    EXPECT_EQ(WriteConcreteMaterials(doc, &concrete, &reinforcement), 1);
    std::vector<std::string> names;
    for (ZQDOM_HELEM e = ZQDOM_GetFirstChild(At(doc, "input\\mate")); e; e = ZQDOM_GetNextChild(e))
      names.push_back(ZQDOM_GetElementName(e));
    EXPECT_EQ(names, c.mate_children);
    EXPECT_TRUE(At(doc, "input\\mate\\" + c.mate_children[0] + "\\objekt"));  // lower case here
  }
  // Kept out of the table because this module's concrete values lie outside "input\mate"; the path
  // below "input" is created by the writer.
  ZQDOM_HDOC quin = NewDoc("QUIN", "S3", {"input"});
  SMaterialConcrete concrete;
  SMaterialReinforcement reinforcement;
  EXPECT_EQ(WriteConcreteMaterials(quin, &concrete, &reinforcement), 1);
  EXPECT_TRUE(At(quin, "input\\fusspunkte\\platte\\betonwerte\\objekt"));
}

TEST_F(WriterTest, ColumnWithFootingTakesTheFootingConcreteThenTheColumnSteel) {
  ZQDOM_HDOC doc = NewDoc("ZARP", "S4", {"input\\mate"});
  auto m = NewModel(doc, "ZQ-ZARP/S4");
  // The concrete kind is chosen, yet the step also writes the column's structural steel. The list
  // below shows that the footing concrete comes first and that no reinforcement element is added.
  m->iMaterial = 0;
  Name(m->materialSteel.Name, "S355");
  EXPECT_EQ(WriteMaterials(*m), 1);
  std::vector<std::string> names;
  for (ZQDOM_HELEM e = ZQDOM_GetFirstChild(At(doc, "input\\mate")); e; e = ZQDOM_GetNextChild(e))
    names.push_back(ZQDOM_GetElementName(e));
  EXPECT_THAT(names, ElementsAre("beton_fundament", "baustahl_stuetze"));
  ZQDOM_HELEM steel = At(doc, "input\\mate\\baustahl_stuetze");
  // The steel labels have no "unterkategorie", unlike those of a concrete object.
  EXPECT_FALSE(Has(steel, "unterkategorie"));
  EXPECT_EQ(Text(steel, "din"), "EC3 NA (DE)");
  EXPECT_EQ(Text(steel, "gruppe"), "Baustahl");
  EXPECT_EQ(Children(At(doc, "input\\mate\\baustahl_stuetze\\objekt"), "Eigenschaft").size(), 15u);
}

TEST_F(WriterTest, ConcreteModulesThatTakeNoObject) {
  SMaterialConcrete c;
  SMaterialReinforcement r;
  // The spelling in `r.Name` serves as a probe: it turns into "B500A" once a call has normalised
  // the record, and stays "BSt 500A" when the call returned before that.
  Name(r.Name, "BSt 500A");
  // A timber variant: nothing written, nothing normalised.
  ZQDOM_HDOC timber = NewDoc("VELK", "H2", {"input"});
  EXPECT_EQ(WriteConcreteMaterials(timber, &c, &r), 0);
  EXPECT_STREQ(r.Name, "BSt 500A");
  // Modules without concrete objects.
  EXPECT_EQ(WriteConcreteMaterials(nullptr, &c, &r), 0);
  EXPECT_STREQ(r.Name, "BSt 500A");
  // Returns 1 and normalises the name, in contrast to the refused calls around it, which return 0.
  EXPECT_EQ(WriteConcreteMaterials(NewDoc("BAXT", "G0", {"input"}), &c, &r), 1);
  EXPECT_STREQ(r.Name, "B500A");
  EXPECT_EQ(WriteConcreteMaterials(NewDoc("NUBE", "B1", {"input"}), &c, &r), 0);
  // Puts the host's spelling back, so that the "B500A" read from the document below must come from
  // this next call.
  Name(r.Name, "BSt 500A");
  // The column with names only.
  ZQDOM_HDOC zarp = NewDoc("ZARP", "B3", {"input\\system"});
  Name(c.Name, "C30/37");
  // The grades become two attributes of the existing "input\system" element and no child is added.
  // Without that element the same module returns 0, as the last call shows.
  EXPECT_EQ(WriteConcreteMaterials(zarp, &c, &r), 1);
  EXPECT_EQ(Text(At(zarp, "input\\system"), "sBeton"), "C30/37");
  EXPECT_EQ(Text(At(zarp, "input\\system"), "sStahl"), "B500A");
  EXPECT_EQ(ChildCount(At(zarp, "input\\system")), 0);
  EXPECT_EQ(WriteConcreteMaterials(NewDoc("ZARP", "B3", {"input"}), &c, &r), 0);
}

// --- List positions of the id modules, against the sample installation's
// material database (C12/15 at 0 ... C30/37 at 4; B500A 0, B500B 1) ------------

TEST_F(WriterTest, IdModulesTakeTheGradesPositions) {
  // Both records are shared by the four modules. After the first call `r.Name` holds "B500B", so
  // the later calls also show that an already normalised name finds its position.
  SMaterialConcrete c;
  SMaterialReinforcement r;
  Name(c.Name, "C30/37");
  Name(r.Name, "BSt 500B");
  // PRAV: "Norm" 11 is the German annex.
  ZQDOM_HDOC prav = NewDoc("PRAV", "B2", {"info", "input\\system"});
  ZQDOM_SetInt(At(prav, "input\\system"), "Norm", 11);
  EXPECT_EQ(WriteConcreteMaterials(prav, &c, &r), 1);
  // Positions count from 0 in the database's order: C12/15 is 0, C16/20 is 1, C20/25 is 2, C25/30
  // is 3 and C30/37 is 4.
  EXPECT_EQ(ZQDOM_GetInt(At(prav, "input\\system"), "BetonID"), 4);
  // PRAV holds one reinforcement position under this key, spelled exactly so, while SOLK below
  // holds one for bending and one for shear.
  EXPECT_EQ(ZQDOM_GetInt(At(prav, "input\\system"), "BetontahlID"), 1);
  EXPECT_FALSE(Has(At(prav, "input\\system"), "BiegeStahlID"));
  EXPECT_STREQ(r.Name, "B500B");

  // SOLK: "Norm" 10 plus one names the German annex too.
  ZQDOM_HDOC solk = NewDoc("SOLK", "G1", {"info", "input\\system"});
  ZQDOM_SetInt(At(solk, "input\\system"), "Norm", 10);
  EXPECT_EQ(WriteConcreteMaterials(solk, &c, &r), 1);
  EXPECT_EQ(ZQDOM_GetInt(At(solk, "input\\system"), "BetonID"), 4);
  EXPECT_EQ(ZQDOM_GetInt(At(solk, "input\\system"), "BiegeStahlID"), 1);
  EXPECT_EQ(ZQDOM_GetInt(At(solk, "input\\system"), "SchubStahlID"), 1);

  // DERV: the info "norm"; no shear reinforcement id.
  ZQDOM_HDOC derv = NewDoc("DERV", "B1", {"info", "input\\system"});
  // This module takes its norm from the "info" element, so "input\system" needs no "Norm"
  // attribute.
  ZQDOM_SetInt(At(derv, "info"), "norm", 30);
  Name(c.Name, "C12/15");
  EXPECT_EQ(WriteConcreteMaterials(derv, &c, &r), 1);
  EXPECT_EQ(ZQDOM_GetInt(At(derv, "input\\system"), "BetonID"), 0);
  EXPECT_EQ(ZQDOM_GetInt(At(derv, "input\\system"), "BiegeStahlID"), 1);
  EXPECT_FALSE(Has(At(derv, "input\\system"), "SchubStahlID"));

  // DORV/B: the "Norm" of input\system, 0 for DIN 1045-1.
  ZQDOM_HDOC dorv = NewDoc("DORV", "B1", {"info", "input\\system"});
  ZQDOM_SetInt(At(dorv, "input\\system"), "Norm", 0);
  Name(c.Name, "C50/60");
  EXPECT_EQ(WriteConcreteMaterials(dorv, &c, &r), 1);
  // Counting on from C30/37 at 4, the classes C35/45, C40/50 and C45/55 take 5 to 7, which puts
  // C50/60 at 8.
  EXPECT_EQ(ZQDOM_GetInt(At(dorv, "input\\system"), "BetonID"), 8);
  EXPECT_EQ(ZQDOM_GetInt(At(dorv, "input\\system"), "SchubStahlID"), 1);
}

TEST_F(WriterTest, IdOfAGradeTheDatabaseLacksIsMinusOne) {
  SMaterialConcrete c;
  SMaterialReinforcement r;
  Name(c.Name, "C55/67");
  ZQDOM_HDOC prav = NewDoc("PRAV", "B2", {"info", "input\\system"});
  ZQDOM_SetInt(At(prav, "input\\system"), "Norm", 2);
  // An unknown grade is no failure of the step: it returns 1 and stores -1, while the
  // reinforcement position is still looked up on its own.
  EXPECT_EQ(WriteConcreteMaterialIds(prav, &c, &r), 1);
  EXPECT_EQ(ZQDOM_GetInt(At(prav, "input\\system"), "BetonID"), -1);
  EXPECT_EQ(ZQDOM_GetInt(At(prav, "input\\system"), "BetontahlID"), 0);  // BSt 500A -> B500A
  // An empty name is no grade, whatever gaps the list has.
  Name(c.Name, "");
  EXPECT_EQ(WriteConcreteMaterialIds(prav, &c, &r), 1);
  EXPECT_EQ(ZQDOM_GetInt(At(prav, "input\\system"), "BetonID"), -1);
}

TEST_F(WriterTest, IdModulesRequiredElements) {
  SMaterialConcrete c;
  SMaterialReinforcement r;
  // Compare this with the last call of the test: an "input" that lacks "system" gives 0, whereas a
  // document without "input" gives 1.
  EXPECT_EQ(WriteConcreteMaterialIds(NewDoc("PRAV", "B1", {"info", "input"}), &c, &r), 0);  // input without system
  EXPECT_EQ(WriteConcreteMaterialIds(NewDoc("DERV", "B1", {"input\\system"}), &c, &r), 0);  // no info
  EXPECT_EQ(WriteConcreteMaterialIds(nullptr, &c, &r), 0);
  // No input at all: the norm stays empty, and nothing can be set.
  EXPECT_EQ(WriteConcreteMaterialIds(NewDoc("PRAV", "B1", {"info"}), &c, &r), 1);
}

// --- Structural steel -------------------------------------------------------------

TEST_F(WriterTest, SteelObjectPerNumberedField) {
  // The three fields start in different states: a section without material, no section, and a
  // complete path. The writer must fill in what is absent and reuse what is there, ending with the
  // same result for each.
  ZQDOM_HDOC doc = NewDoc("VELK", "S3", {"input\\system\\field_1\\section", "input\\system\\field_2",
                                          "input\\system\\field_3\\section\\mate\\Objekt"});
  SMaterialSteel s;
  Name(s.Name, "S355");
  EXPECT_EQ(WriteSteelMaterials(doc, &s), 1);
  for (const char* field : {"field_1", "field_2", "field_3"}) {
    const std::string section = std::string("input\\system\\") + field + "\\section";
    EXPECT_EQ(Text(At(doc, section), "strMaterial"), "S355") << field;
    EXPECT_EQ(Text(At(doc, section + "\\mate\\Objekt"), "Name"), "S355");
    EXPECT_EQ(Children(At(doc, section + "\\mate\\Objekt"), "Eigenschaft").size(), 15u);
  }
  // Numbered fields count from 1, so a document holding only "field_0" has no field to write to.
  EXPECT_EQ(WriteSteelMaterials(NewDoc("VELK", "S3", {"input\\system\\field_0"}), &s), 0);
}

TEST_F(WriterTest, SteelBeamObjectAndFieldsThatHaveANumber) {
  ZQDOM_HDOC doc = NewDoc("VELK", "S2", {"input\\system"});
  ZQDOM_HELEM system = At(doc, "input\\system");
  // In this module the fields share one element name and are told apart by "fieldNr". The field
  // numbered 0 is passed over, which leaves the first of the three grades below empty.
  for (int nr : {0, 1, 2}) ZQDOM_SetInt(ZQDOM_AddChildElement(system, "field"), "fieldNr", nr);
  SMaterialSteel s;
  Name(s.Name, "S235");
  EXPECT_EQ(WriteSteelMaterials(doc, &s), 1);
  EXPECT_EQ(Text(At(doc, "input\\system\\mate"), "kategorie"), "Stahl");
  EXPECT_EQ(Text(At(doc, "input\\system\\mate\\Objekt"), "Name"), "S235");
  std::vector<std::string> materials;
  for (ZQDOM_HELEM f : Children(system, "field")) materials.push_back(Text(f, "strMaterial"));
  EXPECT_THAT(materials, ElementsAre("", "S235", "S235"));
}

TEST_F(WriterTest, SteelOnTheBareMaterialElementAndModulesWithout) {
  ZQDOM_HDOC hosp = NewDoc("HOSP", "S1", {"input"});
  SMaterialSteel s;
  Name(s.Name, "S275");
  EXPECT_EQ(WriteSteelMaterials(hosp, &s), 1);
  // Here the grade name and the property rows sit directly on the "mate" element: there is no
  // object below it to hold them, and the labels such as "kategorie" are not written.
  EXPECT_EQ(Text(At(hosp, "input\\mate"), "matName"), "S275");
  EXPECT_EQ(Children(At(hosp, "input\\mate"), "Eigenschaft").size(), 15u);
  EXPECT_FALSE(Has(At(hosp, "input\\mate"), "kategorie"));

  EXPECT_EQ(WriteSteelMaterials(NewDoc("VELK", "B1", {"input"}), &s), 0);   // not a steel variant
  EXPECT_EQ(WriteSteelMaterials(NewDoc("NUBE", "S1", {"input"}), &s), 0);   // no row
  ZQDOM_HDOC quin = NewDoc("QUIN", "S1", {"input"});
  EXPECT_EQ(WriteSteelMaterials(quin, &s), 1);
  EXPECT_TRUE(At(quin, "input\\rahmenecke\\stuetze\\stahlwerte\\objekt"));
  // The host's grade text stands as given.
  Name(s.Name, "BSt 500B");
  ZQDOM_HDOC zarp = NewDoc("ZARP", "S1", {"input"});
  EXPECT_EQ(WriteSteelMaterials(zarp, &s), 1);
  EXPECT_EQ(Text(At(zarp, "input\\mate\\Objekt"), "Name"), "BSt 500B");
}

// --- Timber -------------------------------------------------------------------------

TEST_F(WriterTest, TimberObjectPlacesByModule) {
  struct Case {
    const char* family;
    const char* variant;
    const char* material;  // element with the labels
    const char* object;
  };
  // The place follows the family and variant together: VELK uses "quer\material" for H5 but "mate"
  // for H2. The object's spelling changes along with it, "objekt" in the first and "Objekt" in the
  // second.
  for (const Case& c : {Case{"VELK", "H5", "input\\quer\\material", "input\\quer\\material\\objekt"},
                        Case{"VELK", "H2", "input\\mate", "input\\mate\\Objekt"},
                        Case{"TULP", "H3", "input\\quer\\material", "input\\quer\\material\\objekt"},
                        Case{"ZARP", "H1", "input\\mate", "input\\mate\\Objekt"}}) {
    SCOPED_TRACE(std::string(c.family) + "/" + c.variant);
    ZQDOM_HDOC doc = NewDoc(c.family, c.variant, {"input"});
    // A fresh record for each case, because the writer replaces the name in it: "GL28h" would
    // already read "GL 28 h" in the second round.
    SMaterialTimber t;
    Name(t.Name, "GL28h");
    EXPECT_EQ(WriteTimberMaterials(doc, &t), 1);
    EXPECT_EQ(Text(At(doc, c.material), "kategorie"), "Holz");
    EXPECT_EQ(Text(At(doc, c.material), "gruppe"), "Natur- u. Brettschichtholz");
    EXPECT_EQ(Text(At(doc, c.material), "din"), "EC5 NA (DE)");
    EXPECT_EQ(Text(At(doc, c.material), "spez"), "GL 28 h");
    EXPECT_EQ(Text(At(doc, c.object), "Name"), "GL 28 h");
    EXPECT_EQ(Children(At(doc, c.object), "Eigenschaft").size(), 15u);
    EXPECT_STREQ(t.Name, "GL 28 h");
  }
  ZQDOM_HDOC dorv = NewDoc("DORV", "H1", {"input\\mate"});
  // Left at its defaults, so the "C 16" expected below is the record's own default grade, which
  // normalising does not change.
  SMaterialTimber t;
  EXPECT_EQ(WriteTimberMaterials(dorv, &t), 1);
  EXPECT_EQ(Text(At(dorv, "input\\mate"), "matName"), "C 16");
  EXPECT_EQ(Children(At(dorv, "input\\mate"), "Eigenschaft").size(), 15u);
  EXPECT_FALSE(Has(At(dorv, "input\\mate"), "kategorie"));

  // A steel variant is refused by the timber writer even though the document has an "input"
  // element.
  EXPECT_EQ(WriteTimberMaterials(NewDoc("FOSK", "S1", {"input"}), &t), 0);
  EXPECT_EQ(WriteTimberMaterials(NewDoc("VELK", "H2", {"info"}), &t), 0);  // no input
}

TEST_F(WriterTest, TimberConnectionMembersNameTheirGrade) {
  const char* members[] = {"Sparren_links", "Sparren_rechts", "Sparren_Kehl1", "Sparren_Kehl2", "Sparren_Fuss",
                           "Sparren_Auskl", "Kehlbalken1",    "Kehlbalken2",   "Firstlasche",   "KBLaschen1",
                           "KBLaschen2",    "Fusspfette",     "Mittelpfette"};
  ZQDOM_HDOC doc = NewDoc("KELM", "H8", {"input"});
  // The members have to exist beforehand, since this module's writer only names the grade on
  // members it finds and adds none.
  for (const char* member : members) Make(doc, std::string("input\\") + member);
  auto m = NewModel(doc, "ZQ-KELM/H8");
  m->iMaterial = 2;
  Name(m->materialTimber.Name, "GL24h");
  EXPECT_EQ(WriteMaterials(*m), 1);
  for (const char* member : members) EXPECT_EQ(Text(At(doc, std::string("input\\") + member), "Mat"), "GL 24 h");
  EXPECT_STREQ(m->materialTimber.Name, "GL 24 h");
  // A connection member gets the grade name alone, with no property rows as a timber object would
  // have.
  EXPECT_EQ(Children(At(doc, "input\\Firstlasche"), "Eigenschaft").size(), 0u);

  // A member the template lacks is skipped; no input ends with 0.
  ZQDOM_HDOC mirn = NewDoc("MIRN", "Q2", {"input\\Q1", "input\\Q3"});
  SMaterialTimber t;
  EXPECT_EQ(WriteTimberMaterials(mirn, &t), 1);
  EXPECT_EQ(Text(At(mirn, "input\\Q3"), "Mat"), "C 16");
  EXPECT_EQ(SetTimberMaterialNames(NewDoc("KELM", "H1", {"info"}), &t), 0);
  ZQDOM_HDOC other = NewDoc("MIRN", "T1", {"input"});
  // With none of the expected members present the call still succeeds and leaves "input" without
  // children.
  EXPECT_EQ(WriteTimberMaterials(other, &t), 1);
  EXPECT_EQ(ChildCount(At(other, "input")), 0);
}

TEST_F(WriterTest, SetMaterialAtPathAddsNothing) {
  ZQDOM_HDOC doc = NewDoc("KELM", "H2", {"input\\balken"});
  EXPECT_EQ(SetMaterialAtPath(doc, "input\\balken", "Mat", "NH C 24"), 1);
  EXPECT_EQ(Text(At(doc, "input\\balken"), "Mat"), "NH C 24");
  // The parent "input" exists and only the last element is absent: the call counts as done and
  // creates nothing.
  EXPECT_EQ(SetMaterialAtPath(doc, "input\\lasche", "Mat", "x"), 1);
  EXPECT_FALSE(At(doc, "input\\lasche"));
  // Here the first step of the path is already absent, and that is reported as 0.
  EXPECT_EQ(SetMaterialAtPath(doc, "ausgabe\\balken", "Mat", "x"), 0);
  EXPECT_EQ(SetMaterialAtPath(nullptr, "input\\balken", "Mat", "x"), 0);
}

// --- Masonry --------------------------------------------------------------------------

TEST_F(WriterTest, MasonryLevelsAndMortars) {
  // The levels differ in depth: "nago" keeps its values in a "mateEC" nested in another, "geso"
  // and "gesu" in a single one.
  ZQDOM_HDOC doc = NewDoc("MOXT", "M1", {"input\\nago\\mateEC\\mateEC", "input\\geso\\mateEC", "input\\gesu\\mateEC"});
  SMaterialMasonry m;
  m.iLevel = 0;
  // The mortar index is translated, not copied: 5 is stored as 1 with the name "LM 36", and 7
  // further down as 0 with the thin-bed mortar's name.
  m.indexMrt = 5;
  m.fk = 3.4;
  EXPECT_EQ(WriteMasonryMaterials(doc, &m), 1);
  ZQDOM_HELEM nago = At(doc, "input\\nago\\mateEC\\mateEC");
  EXPECT_EQ(ZQDOM_GetInt(nago, "indexMrt"), 1);
  EXPECT_EQ(Text(nago, "nameMrt"), "LM 36");
  EXPECT_EQ(Text(nago, "nameGrp"), "Hochlochziegel HLzA");
  EXPECT_EQ(ZQDOM_GetDouble(nago, "fk"), 3.4);
  EXPECT_EQ(ZQDOM_GetInt(nago, "nameKlasse"), m.nameKlasse);
  EXPECT_EQ(ZQDOM_GetDouble(nago, "EDecke"), m.EDecke);

  // The same record moves on to the next level with only its level and mortar changed, so `fk`
  // stays 3.4 up to the last check.
  m.iLevel = 1;
  m.indexMrt = 7;
  EXPECT_EQ(WriteMasonryMaterials(doc, &m), 1);
  EXPECT_EQ(ZQDOM_GetInt(At(doc, "input\\geso\\mateEC"), "indexMrt"), 0);
  EXPECT_EQ(Text(At(doc, "input\\geso\\mateEC"), "nameMrt"), "D\xFCnnbettm\xF6rtel");

  // A negative index names no mortar: the rest is written.
  m.iLevel = 2;
  m.indexMrt = -3;
  EXPECT_EQ(WriteMasonryMaterials(doc, &m), 1);
  EXPECT_FALSE(Has(At(doc, "input\\gesu\\mateEC"), "indexMrt"));
  EXPECT_FALSE(Has(At(doc, "input\\gesu\\mateEC"), "nameMrt"));
  EXPECT_EQ(ZQDOM_GetDouble(At(doc, "input\\gesu\\mateEC"), "fk"), 3.4);
}

TEST_F(WriterTest, MasonryStepNeedsItsModuleAndItsElements) {
  // nago with a single mateEC level: its record writes nothing, the step gives 0.
  ZQDOM_HDOC doc = NewDoc("MOXT", "M2", {"input\\nago\\mateEC", "input\\geso\\mateEC", "input\\gesu\\mateEC"});
  auto m = NewModel(doc, "ZQ-MOXT/M2");
  m->iMaterial = 3;
  // One record for each level, 0 to 2, so the step tries "nago", "geso" and "gesu" in turn.
  for (int i = 0; i < 3; ++i) m->materialMasonry[i].iLevel = i;
  // One failed record turns the result into 0 but does not stop the others: "gesu", the last
  // level, still receives its `fk`.
  EXPECT_EQ(WriteMaterials(*m), 0);
  EXPECT_FALSE(Has(At(doc, "input\\nago\\mateEC"), "fk"));
  EXPECT_TRUE(Has(At(doc, "input\\gesu\\mateEC"), "fk"));

  // The nested element that M1 fills is present here, yet the step gives 0 and writes no `fk`: for
  // this variant the elements alone are not enough.
  ZQDOM_HDOC m3 = NewDoc("MOXT", "M3", {"input\\nago\\mateEC\\mateEC"});
  auto other = NewModel(m3, "ZQ-MOXT/M3");
  other->iMaterial = 3;
  EXPECT_EQ(WriteMaterials(*other), 0);
  EXPECT_FALSE(Has(At(m3, "input\\nago\\mateEC\\mateEC"), "fk"));
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
