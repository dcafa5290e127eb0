// Expectations on the library's exception, for the tests and the host test
// alike (only the public header).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "ZQ_TEKTRA_Interface.h"

namespace ZQ_TEKTRA_Interface {

// The ASCII texts of the messages, readable in a failure report.
inline std::string Narrow(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

inline void ExpectError(const std::function<void()>& call, int code, std::u16string_view text) {
  try {
    call();
    ADD_FAILURE() << "no exception, expected " << code << " \"" << Narrow(text) << "\"";
  } catch (const ZQ_TEKTRA_Exception& e) {
    EXPECT_EQ(e.GetErrorCode(), code) << Narrow(text);
    EXPECT_EQ(Narrow(e.szText), Narrow(text));
  }
}

}  // namespace ZQ_TEKTRA_Interface
