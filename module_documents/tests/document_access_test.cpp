// The shared element walks and list replacement of the module-document writers.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "document_access.h"
#include "throw.h"
#include "writer_fixture.h"

namespace ZQ_TEKTRA_Interface {
namespace {

std::vector<std::string> ChildNames(ZQDOM_HELEM parent) {
  std::vector<std::string> names;
  for (ZQDOM_HELEM c = ZQDOM_GetFirstChild(parent); c; c = ZQDOM_GetNextChild(c)) {
    names.emplace_back(ZQDOM_GetElementName(c));
  }
  return names;
}

using Names = std::vector<std::string>;

// Only base + "_" + one or more decimal digits is a numbered entry; gaps in
// the numbering do not stop the deletion.
TEST_F(WriterTest, NumberedChildrenAreDeletedWhateverTheGaps) {
  struct Case {
    const char* name;
    bool numbered;
  } const cases[] = {
      {"field_0", true}, {"field_2", true},  {"field_17", true}, {"field_", false},
      {"field_x", false}, {"field_1a", false}, {"field", false},  {"fields_2", false},
      {"xfield_3", false}, {"field_-1", false},
  };
  ZQDOM_HDOC doc = NewDoc("VELK", "S3", {"input\\system"});
  ZQDOM_HELEM system = At(doc, "input\\system");
  for (const Case& c : cases) ZQDOM_AddChildElement(system, c.name);

  DeleteNumberedChildren(system, "field");
  Names kept;
  for (const Case& c : cases) {
    if (!c.numbered) kept.emplace_back(c.name);
  }
  EXPECT_EQ(ChildNames(system), kept);
}

TEST_F(WriterTest, DeletingChildrenByNameByTestAndAll) {
  ZQDOM_HDOC doc = NewDoc("VELK", "B1", {"input\\lasten"});
  ZQDOM_HELEM list = At(doc, "input\\lasten");
  for (int art : {11, 0, 11, 2}) ZQDOM_SetInt(ZQDOM_AddChildElement(list, "last"), "art", art);
  ZQDOM_AddChildElement(list, "kopf");

  DeleteChildrenIf(list, "last", [](ZQDOM_HELEM e) { return ZQDOM_GetInt(e, "art") == 11; });
  EXPECT_EQ(ChildNames(list), (Names{"last", "last", "kopf"}));
  EXPECT_EQ(ZQDOM_GetInt(ZQDOM_FindFirstChild(list, "last"), "art"), 0);

  DeleteChildren(list, "last");
  EXPECT_EQ(ChildNames(list), (Names{"kopf"}));
  DeleteChildren(list);
  EXPECT_TRUE(ChildNames(list).empty());

  // A missing list is passed over.
  DeleteChildren(nullptr, "last");
  DeleteNumberedChildren(nullptr, "field");
}

// A number that is not finite never reaches a document: it is refused with
// the element and attribute named, and the attribute keeps what it held.
TEST_F(WriterTest, NumbersThatAreNotFiniteAreNotSet) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  ZQDOM_HDOC doc = NewDoc("VELK", "S3", {"input\\last"});
  ZQDOM_HELEM last = At(doc, "input\\last");
  SetDouble(last, "q1", 2.5);
  const double block[] = {1.0, 2.0, 3.0};
  SetDoubleBlock(last, "contourX", block);
  const struct {
    void (*set)(ZQDOM_HELEM);
    const char* what;
    double value;
  } cases[] = {
      {[](ZQDOM_HELEM e) { SetDouble(e, "q1", -inf); }, "last.q1", -inf},
      {[](ZQDOM_HELEM e) { SetDouble(e, "q1", std::nan("")); }, "last.q1", std::nan("")},
      {[](ZQDOM_HELEM e) {
         const double b[] = {1.0, inf};
         SetDoubleBlock(e, "contourX", b);
       },
       "last.contourX", inf},
  };
  for (const auto& c : cases) {
    try {
      c.set(last);
      ADD_FAILURE() << c.what;
    } catch (const NonFiniteNumber& e) {
      EXPECT_EQ(e.GetErrorCode(), 2);
      EXPECT_EQ(e.What(), c.what);
      EXPECT_EQ(std::isnan(e.Value()), std::isnan(c.value));
      if (!std::isnan(c.value)) {
        EXPECT_EQ(e.Value(), c.value);
      }
    }
  }
  EXPECT_EQ(ZQDOM_GetDouble(last, "q1"), 2.5);
  EXPECT_EQ(ZQDOM_GetBinDataLength(last, "contourX"), static_cast<int>(sizeof block));
  // A missing element takes nothing and refuses nothing.
  SetDouble(nullptr, "q1", inf);
  SetDoubleBlock(nullptr, "contourX", std::vector<double>{inf});
}

TEST(FixedTextFields, AreReadUpToTheTerminatorOrTheFieldsEnd) {
  char terminated[8] = "IPE";
  char full[4] = {'H', 'E', 'A', 'B'};  // a host left it unterminated
  EXPECT_EQ(FieldText(terminated), "IPE");
  EXPECT_EQ(FieldText(full), "HEAB");
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
