// A beam of given span lengths for the tests: E = 21000 kN/cm^2,
// Iy = 10000 cm^4 in every span, positions computed.
#pragma once

#include <vector>

#include "c1_traeger.h"

inline C1Traeger Beam(const std::vector<double>& spans) {
  C1Traeger t;
  t.SetNFeld(static_cast<int>(spans.size()));
  for (std::size_t k = 0; k < spans.size(); ++k) {
    t.Felder[k + 1].SetLaenge(spans[k]);
    t.Felder[k + 1].SetIy(10000);
  }
  t.SetE(21000);
  t.CalcLaengen();
  return t;
}

// The same with a uniform load q in load case 1 over the whole beam.
inline C1Traeger Beam(const std::vector<double>& spans, double q) {
  C1Traeger t = Beam(spans);
  t.Lasten.AddTrapezLast(1, 0, 0, 0, q, q, "", 1, 0);
  return t;
}
