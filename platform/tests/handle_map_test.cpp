// The handle map's lookups answered from the thread's last hit never reach
// an object that has left its map, nor one of another map.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "handle_map.h"

namespace {

using platform::HandleMap;

int Next(HandleMap<int>& map, int value, int handle) {
  return map.Add(std::make_unique<int>(value), 0, [handle](auto) { return handle; });
}

TEST(HandleMap, ARepeatedLookupSeesTheObjectLeave) {
  HandleMap<int> map;
  ASSERT_EQ(Next(map, 7, 1), 1);
  ASSERT_NE(map.Find(1), nullptr);
  EXPECT_EQ(*map.Find(1), 7);  // from the hit
  EXPECT_NE(map.Take(1), nullptr);
  EXPECT_EQ(map.Find(1), nullptr);
  // The handle given again (a wrapping counter) leads to the new object.
  ASSERT_EQ(Next(map, 8, 1), 1);
  EXPECT_EQ(*map.Find(1), 8);
  map.TakeAll();
  EXPECT_EQ(map.Find(1), nullptr);
  EXPECT_EQ(map.Size(), 0u);
}

// A false positive of GCC 12 at -O2: it reads the node list of the map
// emplaced after the reset as possibly uninitialised, though emplace has
// just constructed it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
TEST(HandleMap, AMapBuiltWhereAnotherLayIsNotTakenForIt) {
  std::optional<HandleMap<int>> slot;
  slot.emplace();
  ASSERT_EQ(Next(*slot, 1, 5), 5);
  ASSERT_EQ(*slot->Find(5), 1);
  slot.reset();
  slot.emplace();  // same storage, same handle, another object
  ASSERT_EQ(Next(*slot, 2, 5), 5);
  EXPECT_EQ(*slot->Find(5), 2);
}
#pragma GCC diagnostic pop

TEST(HandleMap, MapsOfOneTypeKeepTheirOwnObjects) {
  HandleMap<int> a, b;
  ASSERT_EQ(Next(a, 1, 3), 3);
  ASSERT_EQ(Next(b, 2, 3), 3);
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(*a.Find(3), 1);
    EXPECT_EQ(*b.Find(3), 2);
  }
  EXPECT_EQ(a.Add(nullptr, -1, [](auto) { return 4; }), -1);
  EXPECT_EQ(Next(a, 9, 0), 0);  // refused by the pick
  EXPECT_EQ(a.Size(), 1u);
}

}  // namespace
