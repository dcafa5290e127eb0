// Which modules fit a model: the table of module codes walked in order, and
// the one module that fits best.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZQ_TEKTRA_Interface.h"
#include "module_selection.h"

namespace ZQ_TEKTRA_Interface {
namespace {

using Codes = std::vector<std::string>;

// Sets no module flags, so a test that needs them assigns them on the returned model, as
// BestModule does before it asks for the code.
std::unique_ptr<ZQ_Model> Model(int kind, int material, int system, bool empty = false) {
  auto m = std::make_unique<ZQ_Model>();
  m->iComponentKind = kind;
  m->iMaterial = material;
  m->iSystem = system;
  m->bEmptyModel = empty;
  return m;
}

// Copies each C string into a std::string so that the comparisons look at text, not at pointer
// addresses. Order and duplicates survive, so a list compared with this also checks the table
// order.
Codes Fitting(const ZQ_Model& m) {
  Codes codes;
  for (const char* c : FittingModuleCodes(m)) codes.emplace_back(c);
  return codes;
}

// "ZQ-MOXT/M" 1 to 3 gives ZQ-MOXT/M1, ZQ-MOXT/M2, ZQ-MOXT/M3.
Codes Series(const std::string& stem, int first, int last) {
  // Both ends count and the numbers are not padded, so 1 to 10 ends in H9, H10. A first above last
  // would give an empty list.
  Codes codes;
  for (int i = first; i <= last; ++i) codes.push_back(stem + std::to_string(i));
  return codes;
}

Codes Join(std::initializer_list<Codes> parts) {
  Codes all;
  for (const Codes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(ModuleSelection, EveryComponentEveryMaterialGivesAllHundredCodesInTableOrder) {
  // The order is the table's and not alphabetical: B5 stands before B4, and H1, H4 to H7 come
  // before H2, H3 and H8. Sorting this list would break the comparison.
  const Codes expected = Join({
      Series("ZQ-ZARP/B", 1, 5), Series("ZQ-ZARP/H", 1, 2), Series("ZQ-ZARP/S", 1, 2),
      Series("ZQ-VELK/B", 1, 3), Series("ZQ-SOLK/G", 1, 2), {"ZQ-VELK/B5", "ZQ-VELK/B4", "ZQ-VELK/H1"},
      Series("ZQ-VELK/H", 4, 7), {"ZQ-VELK/H2", "ZQ-VELK/H3", "ZQ-VELK/H8"}, Series("ZQ-VELK/S", 1, 4),
      Series("ZQ-MOXT/B", 1, 2), Series("ZQ-PIKO/G", 1, 3), {"ZQ-DERV/B2"}, Series("ZQ-MOXT/M", 1, 9),
      Series("ZQ-MIRN/T", 1, 2),
      Series("ZQ-PRAV/B", 1, 2), {"ZQ-DERV/B1", "ZQ-RIVO/B1"},
      Series("ZQ-FOSK/S", 1, 2),
      Series("ZQ-TULP/H", 1, 6),
      Series("ZQ-BAXT/G", 0, 9), {"ZQ-ZARP/S4", "ZQ-JALK/G1"}, Series("ZQ-GUSK/G", 1, 2), Series("ZQ-TORM/G", 1, 3),
      Series("ZQ-KELM/H", 1, 10), Series("ZQ-QUIN/S", 1, 3), Series("ZQ-WEDO/B", 1, 2),
      Series("ZQ-DORV/B", 1, 2), {"ZQ-DORV/B4", "ZQ-DORV/H1"}, Series("ZQ-MIRN/Q", 1, 2), {"ZQ-HOSP/S1"},
      {"ZQ-iTOV"}, Series("ZQ-NUBE/L", 1, 2), {"ZQ-LUNK/B1"},
  });
  // Checks the handwritten list itself first, so that a slip in a Series range shows up as a wrong
  // count and not as a long mismatch.
  ASSERT_EQ(expected.size(), 100u);
  // Kind 7 takes in every group and material 4 every material. The model must be empty, because
  // codes such as ZQ-iTOV and ZQ-BAXT/G0 are left out for a filled one.
  EXPECT_EQ(Fitting(*Model(7, 4, 0, true)), expected);

  // The groups alone, in table order: column, beam, wall, slab, crane runway,
  // roof, footing and soil, connections, section design, loads.
  const int kinds[] = {1, 3, 2, 4, 6, 0, 5, 8, 9, 10};
  // Paired with kinds by index: 9 codes for kind 1, 19 for kind 3, and so on. The sizes add up to
  // 100, the length of the full list, so a new table row changes both this array and the list
  // above.
  const std::size_t sizes[] = {9, 19, 17, 4, 2, 6, 17, 15, 7, 4};
  for (int g = 0; g < 10; ++g) EXPECT_EQ(Fitting(*Model(kinds[g], 4, 0, true)).size(), sizes[g]) << kinds[g];
}

TEST(ModuleSelection, FittingModules) {
  struct Case {
    int kind, material, system;
    bool empty;
    Codes codes;
  };
  // The first three rows differ only in the system: 1 gives S1, 2 gives S2 to S4, and 0 does not
  // filter, so all four come back. Kind 11 stays without codes even with every material allowed
  // and an empty model.
  const Case cases[] = {
      {3, 1, 1, false, {"ZQ-VELK/S1"}},
      {3, 1, 2, false, {"ZQ-VELK/S2", "ZQ-VELK/S3", "ZQ-VELK/S4"}},
      {3, 1, 0, false, {"ZQ-VELK/S1", "ZQ-VELK/S2", "ZQ-VELK/S3", "ZQ-VELK/S4"}},
      {2, 2, 0, true, {"ZQ-MIRN/T1", "ZQ-MIRN/T2"}},
      {2, 2, 0, false, {}},
      {6, 0, 0, false, {}},
      {6, 1, 1, false, {"ZQ-FOSK/S1", "ZQ-FOSK/S2"}},
      {10, 3, 0, true, {"ZQ-iTOV", "ZQ-NUBE/L1", "ZQ-NUBE/L2", "ZQ-LUNK/B1"}},
      {10, 3, 0, false, {"ZQ-NUBE/L1", "ZQ-NUBE/L2", "ZQ-LUNK/B1"}},
      {1, 3, 0, false, {}},
      {11, 4, 0, true, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Fitting(*Model(c.kind, c.material, c.system, c.empty)), c.codes)
        << c.kind << " " << c.material << " " << c.system << " " << c.empty;
  }
}

// The footing group has no material test: G0 only for an empty model.
TEST(ModuleSelection, FootingModulesWhateverTheMaterial) {
  for (int material = 0; material <= 4; ++material) {
    const Codes empty = Fitting(*Model(5, material, 0, true));
    // Stops before the indexing below if the count is off. G0 to G9 fill places 0 to 9, which puts
    // ZQ-ZARP/S4 at 10; a filled model loses G0, so 16 remain and G1 moves to the front.
    ASSERT_EQ(empty.size(), 17u);
    EXPECT_EQ(empty[0], "ZQ-BAXT/G0");
    EXPECT_EQ(empty[10], "ZQ-ZARP/S4");
    const Codes full = Fitting(*Model(5, material, 1, false));
    ASSERT_EQ(full.size(), 16u);
    EXPECT_EQ(full[0], "ZQ-BAXT/G1");
  }
}

TEST(ModuleSelection, BestModule) {
  struct Case {
    int kind, material, system, flag1;
    bool flag2, flag3;
    const char* code;  // null: none
  };
  // Neighbouring rows mostly change one input. For kind 2 with material 3, M1 needs system 1 and
  // flag1 at 0; system 0, system 2 or flag1 at 1 each lead to M2. The best code need not come from
  // the kind's own group: kind 1 with flag2 gives ZQ-VELK/S3, a beam code.
  const Case cases[] = {
      {1, 0, 0, 0, false, false, "ZQ-ZARP/B5"}, {1, 0, 0, 0, true, false, "ZQ-ZARP/B3"},
      {1, 2, 0, 0, false, false, "ZQ-ZARP/H2"}, {1, 1, 0, 0, false, false, "ZQ-ZARP/S2"},
      {1, 1, 0, 0, true, false, "ZQ-VELK/S3"},  {1, 3, 0, 0, false, false, nullptr},
      {2, 3, 1, 0, false, false, "ZQ-MOXT/M1"}, {2, 3, 0, 0, false, false, "ZQ-MOXT/M2"},
      {2, 3, 2, 0, false, false, "ZQ-MOXT/M2"}, {2, 3, 1, 1, false, false, "ZQ-MOXT/M2"},
      {2, 0, 1, 0, true, false, "ZQ-ZARP/B3"},  {2, 0, 1, 0, false, false, "ZQ-MOXT/B2"},
      {2, 2, 1, 0, false, false, "ZQ-MIRN/T1"}, {2, 1, 1, 0, false, false, nullptr},
      {3, 0, 1, 0, false, true, "ZQ-SOLK/G1"},  {3, 0, 1, 0, false, false, "ZQ-VELK/B4"},
      {3, 2, 1, 0, false, false, "ZQ-VELK/H1"}, {3, 2, 1, 0, true, false, "ZQ-VELK/H3"},
      {3, 2, 0, 0, false, false, "ZQ-VELK/H3"}, {3, 2, 2, 0, false, false, "ZQ-VELK/H3"},
      {3, 1, 1, 0, false, false, "ZQ-VELK/S2"}, {3, 1, 1, 0, true, false, "ZQ-VELK/S3"},
      {3, 3, 1, 0, false, false, nullptr},      {4, 0, 0, 0, false, false, "ZQ-RIVO/B1"},
      {4, 1, 0, 0, false, false, nullptr},      {5, 0, 0, 0, false, false, "ZQ-BAXT/G3"},
      {5, 0, 0, 0, false, true, "ZQ-BAXT/G7"},  {5, 2, 0, 0, false, false, nullptr},
  };
  for (const Case& c : cases) {
    auto m = Model(c.kind, c.material, c.system);
    m->iModuleFlag1 = c.flag1;
    m->bModuleFlag2 = c.flag2;
    m->bModuleFlag3 = c.flag3;
    const char* best = BestModuleCode(*m);
    // Null is turned into "none" on both sides, since a std::string must not be built from a null
    // pointer and a plain pointer comparison would not compare the text.
    EXPECT_EQ(best != nullptr ? std::string(best) : "none", c.code != nullptr ? c.code : "none")
        << c.kind << " " << c.material << " " << c.system;
  }
}

// "All materials" never names a best module, nor do the kinds without a row.
TEST(ModuleSelection, NoBestModule) {
  // Runs one step past the known kinds at both ends, -1 and 11, so values out of range must also
  // give null and not a neighbouring row.
  for (int kind = -1; kind <= 11; ++kind) {
    EXPECT_EQ(BestModuleCode(*Model(kind, 4, 0)), nullptr) << kind;
    EXPECT_EQ(BestModuleCode(*Model(kind, 4, 0, true)), nullptr) << kind;
  }
  for (int kind : {0, 6, 7, 8, 9, 10}) {
    for (int material = 0; material <= 3; ++material) EXPECT_EQ(BestModuleCode(*Model(kind, material, 0)), nullptr);
  }
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
