// The parts of a module code ("ZQ-VELK/S2"): the catalogue finds a module's
// record by them, the writers tell its document apart by them.
#pragma once

#include <string_view>
#include <utility>

namespace ZQ_TEKTRA_Interface {

// Family and variant by position: the 4 characters from position 3 and the
// up to 3 from position 8, where a three-character variant ending in a blank
// keeps its first 2 ("ZQ-VELK/S2" -> VELK, S2; "ZQ-VELK/S1 " -> VELK, S1;
// "ZQ-iTOV" -> iTOV and no variant).  "ZQ-" and the "/" are not looked at.
template <class Char>
std::pair<std::basic_string_view<Char>, std::basic_string_view<Char>> SplitModuleCode(
    std::basic_string_view<Char> code) {
  const std::basic_string_view<Char> family = code.size() > 3 ? code.substr(3, 4) : code.substr(0, 0);
  std::basic_string_view<Char> variant = code.size() > 8 ? code.substr(8, 3) : code.substr(0, 0);
  if (variant.size() == 3 && variant.back() == Char(' ')) variant.remove_suffix(1);
  return {family, variant};
}

}  // namespace ZQ_TEKTRA_Interface
