// Names a file chose to crowd one run of a table, as they would under a hash
// that is the same in every process, spread out under the tables' keyed hash.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "attribute_index.h"
#include "name_table.h"

namespace zqdom {
namespace {

constexpr int kCount = 1000;
// Room for kCount names in either table: at most half full.
constexpr uint32_t kSlots = 2048;
constexpr int kSlotBits = std::countr_zero(kSlots);
// With every name where its hash points, random hashing of 1,000 names into
// 2,048 slots gives a longest probe of about 12, beyond 50 about once in
// 10^5 tables and beyond 128 practically never; names that all start in one
// slot give 1,000.
constexpr size_t kSpread = 128;

std::string Name(uint64_t i) {
  char text[24];
  std::snprintf(text, sizeof text, "n%07llx", static_cast<unsigned long long>(i));
  return text;
}

// The first `count` names whose slot in a table of kSlots is 0 under
// std::hash folded to 32 bits, the same for a name in every process.
std::vector<std::string> NamesOfOneSlot(int count) {
  std::vector<std::string> names;
  for (uint64_t i = 0; static_cast<int>(names.size()) < count; ++i) {
    std::string name = Name(i);
    const size_t h = std::hash<std::string_view>{}(name);
    if (((h ^ (h >> 32)) & (kSlots - 1)) == 0) names.push_back(std::move(name));
  }
  return names;
}

TEST(HashSpread, NamesOfOneSlotUnderStdHash) {
  const std::vector<std::string> names = NamesOfOneSlot(kCount);
  NameTable table;
  for (int i = 0; i < kCount; ++i) ASSERT_EQ(table.Intern(names[i]), NameId(i));
  EXPECT_LT(table.LongestProbe(), kSpread);
  for (int i = 0; i < kCount; ++i) {
    ASSERT_EQ(table.Find(names[i]), NameId(i));
    ASSERT_EQ(table.Text(NameId(i)), names[i]);
  }
  EXPECT_EQ(table.Find(Name(1)), NameTable::kNone);
}

// An element's names are numbered in the order the file first gives them;
// names given first elsewhere take the numbers the file wants.  These are
// the numbers that Fibonacci hashing puts into the first 16 entries of the
// element's table.
TEST(HashSpread, NameNumbersOfOneRunUnderFibonacciHashing) {
  NameTable names;
  std::vector<NameId> chosen;
  for (uint64_t i = 0; chosen.size() < kCount; ++i) {
    const NameId id = names.Intern(Name(i));
    if (((id * 0x9E3779B9u) >> (32 - kSlotBits)) < 16) chosen.push_back(id);
  }
  AttributeIndex index(names);
  constexpr ElementId kElement = 7;
  const auto name_at = [&](uint32_t i) { return chosen[i]; };
  for (uint32_t i = 0; i < kCount; ++i) {
    index.ReserveOneMore(kElement, i, name_at);
    index.Added(kElement, i, chosen[i]);
  }
  EXPECT_LT(index.LongestProbe(kElement), kSpread);
  for (uint32_t i = 0; i < kCount; ++i) {
    ASSERT_EQ(index.Find(kElement, kCount, chosen[i], name_at), i);
  }
  const NameId elsewhere = names.Intern("elsewhere");
  EXPECT_EQ(index.Find(kElement, kCount, elsewhere, name_at), AttributeIndex::kNotFound);
}

}  // namespace
}  // namespace zqdom
