// What the effective cross-section of a class-4 or cold-formed member is
// built from: the plate groups of the cold-formed description and the
// working arrays of one build.
#pragma once

#include <vector>

#include "trace_sink.h"

namespace Ferrant {

// Room of the description: groups, and plates per group.
inline constexpr int kMaxColdFormedGroups = 150;
inline constexpr int kMaxGroupPlates = 150;
// What the description's element list may hold.
inline constexpr int kMaxColdFormedElements = 150;

// chi_d of distortional buckling at the relative slenderness lambdaD, EN
// 1993-1-3 (5.12); 0 for NaN (no stiffness to tell it).
double DistortionalReduction(double lambdaD);

// EN 1993-1-5 7.1(1): eta1Bar + (1 - Mf,Rd / Mpl,Rd)(2 eta3 - 1)² where
// eta3 > 0.5 and eta1Bar (the moment ratio) reaches flangeShare = Mf,Rd /
// Mpl,Rd; elsewhere the larger of eta1 (the normal stress) and eta3.
double BendingShearInteraction(double eta1, double eta1Bar, double eta3, double flangeShare);

// What the cold-formed description says of one plate element of the member.
struct ColdFormedPlate {
  double width = 0.0;  // flat width (cm); below 0.001 none given
  bool corner = false;
};

// One plate group of a cold-formed member: a web, a flange or a stiffener,
// its plates (element indices of the member's profile, in the order of the
// description), its neighbours and its direction.
struct SGroup {
  int nPlates = 0;
  std::vector<int> iPlates;
  bool bPressure = false;
  int iGroupOtherFlange = -1;
  int iGroupNachbar1 = -1, iGroupNachbar2 = -1;
  int iPlateNachbar1 = -1, iPlateNachbar2 = -1;
  double yA = 0.0, zA = 0.0, yE = 0.0, zE = 0.0;
  double alpha = 0.0;
  double bOtherFlange = 0.0;
  // Taken from the description.
  int iStiffenerKind = 0;
  char cPart = 0;
  double bp = 0.0, r = 0.0, phi = 0.0;
  double flatWidth = 0.0;  // width of the first flat plate listed; 0 none

  bool IsFlange() const { return cPart == 2; }
  bool IsWeb() const { return cPart == 1; }
  bool HasPlate(int element) const;
  double GetFlatWidth() const { return flatWidth; }
  // 0 for a plain group; else the flat width plus r tan(phi / 2).
  double GetNotionalWidth() const;
  void Trace(platform::TraceSink& trace, int index) const;
};

// Where the distortional buckling of a stiffener puts its reduced thickness
// in the final effective section.
struct StiffenerPlateRecord {
  int tRedFlag = 0;  // 0 nowhere, 1 the last piece, 2 the first, 3 every piece
  int iGroup = -1;
  std::vector<int> iPlates;
};

// The wall lines of a profile under construction and the member element
// each came from (-1 for an eccentricity link).
struct PieceMap {
  std::vector<int> iOldPlate;
  int Counter() const { return static_cast<int>(iOldPlate.size()) - 1; }
  void Reset() { iOldPlate.clear(); }
};

// The working arrays of one effective-section build, one entry per plate
// element of the member's profile.
struct EffectiveWork {
  explicit EffectiveWork(int elements)
      : lambda_p(std::size_t(elements), 0.0),
        lambda_p_red(std::size_t(elements), -1.0),
        tRed(std::size_t(elements), -1.0),
        records(std::size_t(elements)),
        sigmaA(std::size_t(elements), 0.0),
        sigmaE(std::size_t(elements), 0.0) {}
  std::vector<double> lambda_p;
  std::vector<double> lambda_p_red;  // -1 none
  std::vector<double> tRed;          // -1 none
  std::vector<StiffenerPlateRecord> records;
  std::vector<double> sigmaA, sigmaE;  // N/mm², compression negative
  PieceMap map;
};

}  // namespace Ferrant
