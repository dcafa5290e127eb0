// The library's exception and the empty interface class.
#include <algorithm>
#include <string_view>

#include "ZQ_TEKTRA_Interface.h"
#include "message_box.h"

namespace ZQ_TEKTRA_Interface {
namespace {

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

void ZQ_TEKTRA_Exception::ShowMessageBox() const {
  // The text is read bounded, in case a host wrote into it.
  std::size_t n = 0;
  while (n < kTextSize && szText[n] != u'\0') ++n;
  platform::ShowMessageBox(std::u16string_view(szText, n), u"ZQ_TEKTRA_Interface", platform::kMbOk);
}

CZQ_TEKTRA_Interface& CZQ_TEKTRA_Interface::operator=(const CZQ_TEKTRA_Interface&) { return *this; }

}  // namespace ZQ_TEKTRA_Interface
