// Identity of a combination factor at the precision at which combinations
// count as equal: its text with two decimals.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

class C1FaktorSchluessel {
 public:
  // Equal ids exactly when the two values print equal with "%.2f" (so
  // -0.001 and 0.001 differ: "-0.00" and "0.00").
  int Id(double v);
  // Forgets every id; the next ids start again at 0.
  void Clear();

 private:
  int TextId(double v);

  // Recently seen bit patterns; a generation uses a handful of distinct
  // factors, so almost every lookup ends here without formatting.
  static constexpr int kCache = 256;
  struct Eintrag {
    std::uint64_t bits = 0;
    int id = -1;
  };
  std::array<Eintrag, kCache> cache_{};
  int belegt_ = 0;
  std::unordered_map<std::string, int> texte_;
};
