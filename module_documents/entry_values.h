// Several typed values onto one element, in the order given.
#pragma once

#include <initializer_list>
#include <utility>

#include "ZQDOMU.h"
#include "document_access.h"

namespace ZQ_TEKTRA_Interface {

inline void SetDoubles(ZQDOM_HELEM e, std::initializer_list<std::pair<const char*, double>> values) {
  for (const auto& [name, v] : values) SetDouble(e, name, v);
}

inline void SetInts(ZQDOM_HELEM e, std::initializer_list<std::pair<const char*, int>> values) {
  for (const auto& [name, v] : values) ZQDOM_SetInt(e, name, v);
}

}  // namespace ZQ_TEKTRA_Interface
