// Base64 of RFC 4648 section 4 (standard alphabet, '=' padding).
#pragma once

#include <string>
#include <string_view>

namespace zqdom {

std::string EncodeBase64(std::string_view bytes);

// Strict: only the alphabet, complete quanta with their padding and zero pad
// bits (the canonical form, so a decoded value encodes back to the same
// text).  False for anything else; `bytes` is then unspecified.
bool DecodeBase64(std::string_view text, std::string& bytes);

}  // namespace zqdom
