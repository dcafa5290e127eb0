/*
 * Checks that a hook receives both narrow and UTF-16 texts as UTF-8, and that without one the box
 * goes to standard error.
 */
#include "message_box.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

struct Shown {
  std::string text, caption;
  unsigned flags;
};

TEST(MessageBox, RecorderSeesUtf8TextsAndTheDefaultComesBack) {
  std::vector<Shown> shown;
  auto previous = SetMessageBoxHook([&](const std::string& t, const std::string& c, unsigned f) {
    shown.push_back({t, c, f});
    return 7;
  });
  // The lone byte E4 is not valid UTF-8; the hook must still get it as "ä", two bytes.
  EXPECT_EQ(ShowMessageBox("Feldl\xE4nge <= 0", "Error", kMbIconError), 7);
  EXPECT_EQ(ShowMessageBox(u"Stütze", u"Info"), 7);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "Feldlänge <= 0");
  EXPECT_EQ(shown[0].flags, kMbIconError);
  EXPECT_EQ(shown[1].text, "Stütze");
  SetMessageBoxHook(std::move(previous));

  testing::internal::CaptureStderr();
  EXPECT_EQ(ShowMessageBox("text", "caption"), kIdOk);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[caption] text\n");
}

}  // namespace
}  // namespace platform
