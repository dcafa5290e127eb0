// The process-wide last error and the export guard.
#include <gtest/gtest.h>

#include <stdexcept>

#include "export_frame.h"
#include "ferrant_errno.h"
#include "steel_test_support.h"

namespace {

using steel_test::ErrorText;
using steel_test::LastError;
using namespace Ferrant;

// Each test leaves an error pending, through LastErrorState::Store, ThrowErrNo or a failing
// frame::Guard body, and compares the text read back with what ErrorText builds. The error is
// shared by the whole process and a read consumes it, so every test starts from a cleared state.
class LastErrorTest : public ::testing::Test {
 protected:
  void SetUp() override { LastErrorState::Clear(); }
};

TEST_F(LastErrorTest, NothingPendingReadsNoErrorAndAnEmptyName) {
  EXPECT_EQ(GetLastErrorText(kFerrantGTraits), ErrorText("NoError", ""));
}

TEST_F(LastErrorTest, ThrowErrNoStoresCodeAndNameAndReadingClearsThem) {
  try {
    ThrowErrNo(kTooManyElements, "PrepareCalculation");
    // Without this line a normal return would skip the catch block and its check of the code.
    FAIL() << "ThrowErrNo returned";
  } catch (Ferrant_ErrNo code) {
    EXPECT_EQ(code, kTooManyElements);
  }
  EXPECT_EQ(GetLastErrorText(kFerrantGTraits), ErrorText("TooManyElements", "PrepareCalculation"));
  EXPECT_EQ(GetLastErrorText(kFerrantGTraits), ErrorText("NoError", ""));
}

TEST_F(LastErrorTest, LongNamesAreCutAt255BytesAndTheTextFitsTheDocumentedBuffer) {
  LastErrorState::Store(kNoClass4, std::string(400, 'n'));
  const std::string text = GetLastErrorText(kFerrantGTraits);
  // Only the name is cut, 400 bytes to 255; the message stays whole.
  EXPECT_EQ(text, ErrorText("No class4 -> a new crossection is not necessary", "") +
                      std::string(255, 'n'));
  // Strictly less, so the terminating null fits too.
  EXPECT_LT(text.size(), std::size_t(FRT_LAST_ERROR_SIZE));
}

TEST_F(LastErrorTest, ANumberWithoutMessageGivesAnEmptyMessagePart) {
  LastErrorState::Store(99, "Calc_X");
  EXPECT_EQ(GetLastErrorText(kFerrantGTraits), ErrorText("", "Calc_X"));
}

TEST_F(LastErrorTest, TheGuardTurnsAnyOtherFailureIntoFatalError) {
  // The body only throws, so its return type must be spelled out; it would otherwise deduce void.
  const int result = frame::Guard(kFerrantGTraits, "Calculate", []() -> int {
    throw std::runtime_error("library fault");
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(GetLastErrorText(kFerrantGTraits), ErrorText("FatalError", "Calculate"));

  // A thrown Ferrant_ErrNo keeps its own code instead of becoming FatalError.
  const int passed = frame::Guard(kFerrantGTraits, "AddLine", []() -> int {
    ThrowErrNo(kIllegalWLine, "AddLine");
  });
  EXPECT_EQ(passed, 0);
  EXPECT_EQ(GetLastErrorText(kFerrantGTraits), ErrorText("kIllegalWLine", "AddLine"));
}

TEST_F(LastErrorTest, NullBufferIsRefusedAndKeepsTheError) {
  LastErrorState::Store(kIllegalNorm, "ctor");
  // The refused call must not consume the pending error.
  EXPECT_EQ(FRT_hGetLastError(nullptr), 0);
  EXPECT_EQ(LastError(), ErrorText("Illegal Norm", "ctor"));
}

}  // namespace
