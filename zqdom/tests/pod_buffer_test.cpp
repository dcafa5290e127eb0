// The growable block behind the document tree, across the size where it
// turns from a malloc block into a mapping of its own.
#include "pod_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace zqdom {
namespace {

bool HoldsCount(const PodBuffer<uint64_t>& b, uint64_t n) {
  if (b.size() != n) return false;
  for (uint64_t i = 0; i < n; ++i) {
    if (b[i] != i * 7) return false;
  }
  return true;
}

// Records survive growing one by one past several sizes of mapping, a
// reservation made while records are held, shrinking and moving.
TEST(PodBuffer, RecordsSurviveGrowingReservingShrinkingAndMoving) {
  constexpr uint64_t kCount = 3u << 20;  // 24 MiB of records
  PodBuffer<uint64_t> b;
  for (uint64_t i = 0; i < kCount; ++i) b.PushBack(i * 7);
  EXPECT_TRUE(HoldsCount(b, kCount));
  b.Reserve(2 * kCount);
  EXPECT_GE(b.HeldBytes(), 2 * kCount * sizeof(uint64_t));
  EXPECT_TRUE(HoldsCount(b, kCount));
  b.ShrinkToFit();
  EXPECT_LT(b.HeldBytes(), kCount * sizeof(uint64_t) + 4096);
  EXPECT_TRUE(HoldsCount(b, kCount));
  PodBuffer<uint64_t> moved(std::move(b));
  EXPECT_EQ(b.size(), 0u);
  EXPECT_TRUE(HoldsCount(moved, kCount));
  for (uint64_t i = kCount; i < kCount + 1000; ++i) moved.PushBack(i * 7);
  EXPECT_TRUE(HoldsCount(moved, kCount + 1000));
}

// A reservation too small for a mapping, or smaller than what is held,
// changes nothing; an empty block shrinks to nothing.
TEST(PodBuffer, ReservationsThatChangeNothing) {
  PodBuffer<uint64_t> b;
  b.Reserve(10);
  EXPECT_EQ(b.HeldBytes(), 0u);
  b.Reserve(1u << 20);  // 8 MiB
  const size_t held = b.HeldBytes();
  b.Reserve(1000);
  EXPECT_EQ(b.HeldBytes(), held);
  b.ShrinkToFit();
  EXPECT_EQ(b.HeldBytes(), 0u);
  b.PushBack(7);
  EXPECT_EQ(b[0], 7u);
}

}  // namespace
}  // namespace zqdom
