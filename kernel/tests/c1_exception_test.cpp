/*
 * Pins down how an exception derives its code from its texts, when reporting it reaches the
 * message box, and how the throwing condition checks fill it, then the tolerance comparison and
 * the integer matrix. Each test builds its own objects; the message box hook is the one global
 * setting changed, and that test puts it back.
 */
#include "c1_exception.h"

#include <gtest/gtest.h>

#include <vector>

#include "c1_numeric.h"
#include "message_box.h"

namespace {

TEST(C1Exception, CodeIsNegatedOnlyForADebugMarkerInAnyCase) {
  EXPECT_EQ(C1Exception().Code(), 1);
  EXPECT_EQ(C1Exception("t").Code(), 1);
  EXPECT_EQ(C1Exception("t", "m").Code(), 1);
  EXPECT_EQ(C1Exception("t", "m", "DEBUG").Code(), -1);
  EXPECT_EQ(C1Exception("t", "m", "a Debug message").Code(), -1);
  EXPECT_EQ(C1Exception("t", "m", "debu").Code(), 1);
  const C1Exception e("C1Feld::SetMB,  Feldl\xE4nge <= 0", "mod");
  const C1Exception copy(e);
  EXPECT_EQ(copy.Text(), e.Text());
  EXPECT_EQ(copy.Module(), "mod");
  EXPECT_EQ(copy.ExtraText(), "");
}

TEST(C1Exception, ReportShowsOnlyCodeOneAndAlwaysAnswersZero) {
  std::vector<std::string> shown;
  // The hook holds a reference to the local vector, so the previous one must return before this
  // test ends.
  auto previous = platform::SetMessageBoxHook(
      [&](const std::string& t, const std::string&, unsigned) { shown.push_back(t); return 1; });
  EXPECT_EQ(C1Exception("text").Report(), 0);
  EXPECT_EQ(C1Exception("text", "modul").Report(), 0);
  EXPECT_EQ(C1Exception("text", "modul", "debug").Report(), 0);
  platform::SetMessageBoxHook(std::move(previous));
  // The third report has code -1 through its debug marker and shows no box, leaving two.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "text\n\n");
  EXPECT_EQ(shown[1], "text\nim Modul: modul\n\n");
}

TEST(C1Exception, ConditionChecksThrowWithTheModule) {
  EXPECT_NO_THROW(C1Exception::ThrowIfFalse(true, "illegal field", "DeleteFeld"));
  EXPECT_NO_THROW(C1Exception::ThrowIfTrue(false, "illegal field", "DeleteFeld"));
  try {
    C1Exception::ThrowIfFalse(false, "illegal field", "C1Traeger::DeleteFeld");
    // Reached only if nothing was thrown, which would otherwise pass unnoticed.
    FAIL();
  } catch (const C1Exception& e) {
    EXPECT_EQ(e.Text(), "illegal field");
    EXPECT_EQ(e.Module(), "C1Traeger::DeleteFeld");
  }
  EXPECT_THROW(C1Exception::ThrowIfTrue(true, "x", "y"), C1Exception);
}

TEST(C1Numeric, IsNearlyEqualIsStrictAndSymmetric) {
  // A difference of exactly 0.001 already counts as unequal.
  EXPECT_EQ(IsNearlyEqual(0.0, 0.001), 0);
  EXPECT_EQ(IsNearlyEqual(0.0, 0.0009), 1);
  EXPECT_EQ(IsNearlyEqual(0.0009, 0.0), 1);
  EXPECT_EQ(IsNearlyEqual(5.0, 5.0015), 0);
}

TEST(C1Numeric, IntMatrixStartsZeroed) {
  C1IntMatrix m(50, 256);
  // Indices start at 0, so this is the last cell.
  EXPECT_EQ(m(49, 255), 0);
  m(3, 4) = 7;
  EXPECT_EQ(m(3, 4), 7);
  m.Clear();
  EXPECT_EQ(m(3, 4), 0);
}

}  // namespace
