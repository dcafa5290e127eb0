// The library's exception and the empty interface class.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "ZQ_TEKTRA_Interface.h"
#include "message_box.h"
#include "text1252.h"
#include "throw.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// The size counts the terminator. CopyWide receives only a pointer, so whatever it fills, a host's
// buffer included, must have room for 256 characters; a text of 300 is cut to 255.
constexpr std::size_t kTextSize = 256;

// Copies at most 255 characters and the terminator; a null source gives "".
void CopyWide(char16_t* dst, const char16_t* src) {
  std::size_t n = 0;
  if (src != nullptr) {
    while (n < kTextSize - 1 && src[n] != u'\0') ++n;
    std::copy(src, src + n, dst);
  }
  dst[n] = u'\0';
}

}  // namespace

ZQ_TEKTRA_Exception::ZQ_TEKTRA_Exception() : iCode(0), szText{} {}

ZQ_TEKTRA_Exception::ZQ_TEKTRA_Exception(int code, const char16_t* text) : iCode(code) {
  CopyWide(szText, text);
}

int ZQ_TEKTRA_Exception::GetErrorCode() const { return iCode; }

void ZQ_TEKTRA_Exception::GetErrorTxt(char16_t* buffer) const {
  if (buffer != nullptr) CopyWide(buffer, szText);
}

// When no terminator is found the length is the full 256; the view carries that length, so none
// has to be added.
void ZQ_TEKTRA_Exception::ShowMessageBox() const {
  // The text is read bounded, in case a host wrote into it.
  std::size_t n = 0;
  while (n < kTextSize && szText[n] != u'\0') ++n;
  platform::ShowMessageBox(std::u16string_view(szText, n), u"ZQ_TEKTRA_Interface", platform::kMbOk);
}

std::u16string NotFiniteText(std::string_view what, double value, std::u16string_view operation) {
  // NaN is tested first: it compares false with 0 and would otherwise come out as "-inf".
  const char16_t* number = std::isnan(value) ? u"nan" : value > 0 ? u"inf" : u"-inf";
  std::u16string text = platform::Cp1252ToUtf16(what) + u" = " + number + u" is not a finite number";
  if (!operation.empty()) (text += u" in ") += operation;
  return text;
}

// The base is built before the members, so the text is made from what before it is moved away into
// what_.
NonFiniteNumber::NonFiniteNumber(std::string what, double value)
    : ZQ_TEKTRA_Exception(2, NotFiniteText(what, value).c_str()), what_(std::move(what)), value_(value) {}

// Assignment copies nothing; the target keeps its own state.
CZQ_TEKTRA_Interface& CZQ_TEKTRA_Interface::operator=(const CZQ_TEKTRA_Interface&) { return *this; }

}  // namespace ZQ_TEKTRA_Interface
