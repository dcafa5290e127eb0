// Design wheel forces of the load groups of a crane (EN 1991-3 Table 2.2 for
// groups 1 to 10, further combinations 11 to 15), as a table of products of
// the characteristic actions and their dynamic factors.
#include <array>
#include <cmath>

#include "c1_ferrant.h"
#include "check_input.h"

namespace {

// Indices of the input doubles D0 to D20.
enum Input : int {
  Qc = 0,   // self-weight part of the wheel load
  Qh,       // hoist-load part
  HL,       // longitudinal force from acceleration of the crane bridge
  HT,       // transverse force from acceleration of the crane bridge
  HS,       // transverse force from skewing
  HT3,      // transverse force from acceleration or braking of the crab
  Wind,     // transverse in-service wind force
  QT,       // test load
  BufferL,  // buffer force, longitudinal
  BufferT,  // buffer force, transverse
  HTA,      // tilting force
  Phi1, Phi2, Phi3, Phi4, Phi5, Phi6, Phi7,
  FactorQc,  // on Qc in groups 14 and 15
  FactorQh,  // on Qh in groups 14 and 15, and on HT in group 15
  Eta,       // proportion of the hoist load in group 7
  One,       // no factor
};

// value * factor.
struct Term {
  Input value;
  Input factor;
};
// A sum of at most two terms; an empty slot has value One.
using Sum = std::array<Term, 2>;
constexpr Term kNone{One, One};
constexpr Sum kZero{kNone, kNone};
constexpr Sum Of(Term a, Term b = kNone) { return {a, b}; }

// out[0] vertical, out[1] longitudinal, out[2] transverse.
using Group = std::array<Sum, 3>;

constexpr Sum kBridgeLong = Of({HL, Phi5});
constexpr Sum kBridgeTrans = Of({HT, Phi5}, {Wind, One});
constexpr Sum kBothPhi4 = Of({Qc, Phi4}, {Qh, Phi4});
constexpr Sum kQcQh = Of({Qc, One}, {Qh, One});

constexpr Group kGroups[15] = {
    {Of({Qc, Phi1}, {Qh, Phi2}), kBridgeLong, kBridgeTrans},            // 1
    {Of({Qc, Phi1}, {Qh, Phi3}), kBridgeLong, kBridgeTrans},            // 2
    {Of({Qc, One}), kBridgeLong, kBridgeTrans},                         // 3
    {kBothPhi4, kBridgeLong, kBridgeTrans},                             // 4
    {kBothPhi4, kZero, Of({HS, One}, {Wind, One})},                     // 5
    {kBothPhi4, kZero, Of({HT3, One})},                                 // 6
    {Of({Qc, One}, {Qh, Eta}), kZero, kZero},                           // 7
    {Of({Qc, Phi1}, {QT, Phi6}), kBridgeLong, kBridgeTrans},            // 8
    {kQcQh, Of({BufferL, Phi7}), Of({BufferT, Phi7})},                  // 9
    {kQcQh, kZero, Of({HTA, One})},                                     // 10
    {kQcQh, kZero, kZero},                                              // 11
    {kQcQh, kZero, Of({HS, One}, {Wind, One})},                         // 12
    {kQcQh, Of({HL, One}), Of({HT, One}, {Wind, One})},                 // 13
    {Of({Qc, FactorQc}, {Qh, FactorQh}), kZero, kZero},                 // 14
    {Of({Qc, FactorQc}, {Qh, FactorQh}), kZero, Of({HT, FactorQh})},    // 15
};

double Evaluate(const Sum& sum, const double* D) {
  auto at = [&](Input i) { return i == One ? 1.0 : D[i]; };
  double total = 0.0;
  for (const Term& t : sum) {
    if (t.value != One) total += at(t.value) * at(t.factor);
  }
  return total;
}

}  // namespace

int C1Ferrant::GenerateKranLoad(const FRT_KranLoadInput* input, double* out) {
  Ferrant::CheckPointer(input, "GenerateKranLoad");
  Ferrant::CheckPointer(out, "GenerateKranLoad");
  out[0] = out[1] = out[2] = 0.0;
  const int group = input->loadCase;
  if (group < 1 || group > 15) return 1;
  double loads[3];
  for (int k = 0; k < 3; ++k) {
    loads[k] = Evaluate(kGroups[group - 1][std::size_t(k)], input->D);
    // A load out of double range (or from a non-finite action) is no load.
    Ferrant::CheckFinite(loads[k], "GenerateKranLoad");
  }
  for (int k = 0; k < 3; ++k) out[k] = loads[k];
  return 1;
}
