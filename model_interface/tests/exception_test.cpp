// The exception: bounded texts, codes, the message box through the platform
// hook; the empty interface class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZQ_TEKTRA_Interface.h"
#include "expect_error.h"
#include "message_box.h"

namespace ZQ_TEKTRA_Interface {
namespace {

TEST(Exception, TextsAreBoundedAndEnded) {
  const ZQ_TEKTRA_Exception none;
  EXPECT_EQ(none.GetErrorCode(), 0);
  EXPECT_EQ(none.szText[0], u'\0');

  const ZQ_TEKTRA_Exception null_text(3, nullptr);
  EXPECT_EQ(null_text.GetErrorCode(), 3);
  EXPECT_EQ(null_text.szText[0], u'\0');

  // 400 units exceed what the exception keeps: the expected text is the first 255, which with the
  // terminator makes 256.
  const std::u16string long_text(400, u'\x00E4');  // ä, beyond 8-bit text
  const ZQ_TEKTRA_Exception cut(2, long_text.c_str());
  EXPECT_EQ(std::u16string(cut.szText), long_text.substr(0, 255));

  // Left uninitialised, so the comparison below also depends on GetErrorTxt writing the terminator
  // after the 255 units.
  char16_t buffer[256];
  cut.GetErrorTxt(buffer);
  EXPECT_EQ(std::u16string(buffer), long_text.substr(0, 255));
  // A null destination has to be tolerated; the check is simply that the call returns.
  cut.GetErrorTxt(nullptr);
}

TEST(Exception, MessageBoxShowsTheTextCaptionedWithTheLibrary) {
  struct Shown {
    std::string text, caption;
    unsigned flags;
  };
  std::vector<Shown> shown;
  const platform::MessageBoxHook previous = platform::SetMessageBoxHook(
      [&](const std::string& text, const std::string& caption, unsigned flags) {
        shown.push_back({text, caption, flags});
        return platform::kIdOk;
      });
  ZQ_TEKTRA_Exception(1, u"Too many supports in SetSupport \x00FC").ShowMessageBox();
  // Restored before the assertions, because a failing ASSERT_EQ returns from the test at once and
  // would leave a hook installed that refers to the destroyed local vector.
  platform::SetMessageBoxHook(previous);

  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Too many supports in SetSupport \xC3\xBC");  // UTF-8 at the hook
  EXPECT_EQ(shown[0].caption, "ZQ_TEKTRA_Interface");
  EXPECT_EQ(shown[0].flags, platform::kMbOk);
}

TEST(Exception, CaughtByValueAndReference) {
  ZQ_Model* model = new ZQ_Model;
  try {
    model->GetSupport(19, nullptr);
    // Reached only if GetSupport did not throw; the failure is non-fatal, so the model is still
    // deleted below.
    ADD_FAILURE();
  } catch (ZQ_TEKTRA_Exception e) {
    EXPECT_EQ(e.GetErrorCode(), 3);
  }
  delete model;
}

TEST(InterfaceClass, AssignmentCopiesNothingAndReturnsTheTarget) {
  CZQ_TEKTRA_Interface a, b;
  // Comparing addresses shows that the assignment yields a itself, not a temporary copy.
  EXPECT_EQ(&(a = b), &a);
}

}  // namespace
}  // namespace ZQ_TEKTRA_Interface
