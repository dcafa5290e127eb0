#include "c1_komb_schluessel.h"

#include <bit>
#include <cstdio>

int C1FaktorSchluessel::Id(double v) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  // Linear probing over a half-filled table; once it is half full the rest
  // goes through the texts directly.
  std::size_t i = (bits * 0x9E3779B97F4A7C15ull) >> 56;
  for (;; i = (i + 1) % kCache) {
    Eintrag& e = cache_[i];
    if (e.id >= 0 && e.bits == bits) return e.id;
    if (e.id < 0) {
      const int id = TextId(v);
      if (belegt_ < kCache / 2) {
        e = {bits, id};
        ++belegt_;
      }
      return id;
    }
  }
}

int C1FaktorSchluessel::TextId(double v) {
  char text[512];
  std::snprintf(text, sizeof text, "%.2f", v);
  return texte_.try_emplace(text, int(texte_.size())).first->second;
}

void C1FaktorSchluessel::Clear() {
  cache_.fill({});
  belegt_ = 0;
  texte_.clear();
}
