// Whether the simplified method of masonry design may be used for this wall:
// limits on spans, live loads, bearing depth, creep, slenderness, bond and
// wall size.  Every condition that holds replaces the reason, so the last one
// found is reported.
#include <algorithm>
#include <string_view>

#include "c1_murvex.h"

using namespace Murvex;

namespace {

// The reasons, Windows-1252.
#define MURVEX_NOT_SIMPLE "Vereinfachtes Verfahren ist nicht erlaubt, da"
constexpr std::string_view kSpan7 = MURVEX_NOT_SIMPLE ", St\xFCtzweite > 7.0m";
constexpr std::string_view kLive5Comma = MURVEX_NOT_SIMPLE ", ver\xE4nderliche Last > 5.0 kN/m2";
constexpr std::string_view kBearing75 = MURVEX_NOT_SIMPLE " Auflagertiefe < 7.5 cm";
constexpr std::string_view kBearing04t = MURVEX_NOT_SIMPLE " Auflagertiefe < 0.4*t";
constexpr std::string_view kCreep = MURVEX_NOT_SIMPLE " Endkriechwert phi > 2.0";
constexpr std::string_view kSpanTooLong = MURVEX_NOT_SIMPLE " St\xFCtzweite zu gro\xDF";
constexpr std::string_view kSlender = MURVEX_NOT_SIMPLE ", Schlankheit>27";
constexpr std::string_view kBearing10 = MURVEX_NOT_SIMPLE " Auflagertiefe < 10 cm";
constexpr std::string_view kBearingHalf = MURVEX_NOT_SIMPLE " Auflagertiefe < t/2";
constexpr std::string_view kBearing045 = MURVEX_NOT_SIMPLE " Auflagertiefe < 0.45*t/2";
constexpr std::string_view kOverlap02 = MURVEX_NOT_SIMPLE " \xDC" "berbindma\xDF < 0.2*hu";
constexpr std::string_view kOverlap04 = MURVEX_NOT_SIMPLE " \xDC" "berbindma\xDF < 0.4*hu";
constexpr std::string_view kOverlap125 = MURVEX_NOT_SIMPLE " \xDC" "berbindma\xDF < 12.5 cm";
constexpr std::string_view kThin = MURVEX_NOT_SIMPLE " Wanddicke < 11.5 cm";
constexpr std::string_view kThinComma = MURVEX_NOT_SIMPLE " Wanddicke < 11,5";
constexpr std::string_view kHigh = MURVEX_NOT_SIMPLE " Wandh\xF6he > 2.75 m";
constexpr std::string_view kFloorLong = MURVEX_NOT_SIMPLE " Deckenl\xE4nge > 6.0 m";
constexpr std::string_view kLive5 = MURVEX_NOT_SIMPLE " Nutzlasten > 5.0 kN/m2";
constexpr std::string_view kLive3 = MURVEX_NOT_SIMPLE " Nutzlasten > 3.0 kN/m2";
// A basement wall: the conditions of EN 1996-3 4.5 and its two limits.
constexpr std::string_view kFillHigh = MURVEX_NOT_SIMPLE " Ansch\xFCtth\xF6he > 1.15*h";
constexpr std::string_view kBasementHigh = MURVEX_NOT_SIMPLE " lichte Kellerwandh\xF6he > 2.6 m";
constexpr std::string_view kBasementThin = MURVEX_NOT_SIMPLE " Kellerwanddicke < 20 cm";
constexpr std::string_view kSurcharge = MURVEX_NOT_SIMPLE " Gel\xE4ndeverkehrslast > 5.0 kN/m2";
constexpr std::string_view kBasementNoRule =
    MURVEX_NOT_SIMPLE " Kellerwand ohne Erddrucknachweis (m4 = 0)";
constexpr std::string_view kBasementLight = MURVEX_NOT_SIMPLE " Auflast der Kellerwand < min N";
constexpr std::string_view kBasementHeavy = MURVEX_NOT_SIMPLE " Auflast der Kellerwand > t*b*fd/3";
#undef MURVEX_NOT_SIMPLE

// What the conditions read of the wall.
struct SimpleInput {
  double h, t, l;    // storey height (m), thickness (cm), length (m) of the wall
  double L1, L2;     // spans of the top floors (m)
  double q1, q2;     // their live loads (kN/m²)
  double hs;         // clear height (m)
  double a;          // bearing depth (cm)
  double hu, ov;     // unit height and overlap (cm)
  double fk;         // kN/cm²
  double phi, E0;
  int group;         // fk table group
  double Lmax() const { return std::max(L1, L2); }
  double qmax() const { return std::max(q1, q2); }
};

// Live loads given per m of wall are spread over half the span.
double PerArea(double q, double L) { return L > 0.1 ? q / (0.5 * L) : 0.0; }

// The last condition that holds gives the reason.
class Reason {
 public:
  explicit Reason(std::string& text) : text_(text) { text_.clear(); }
  void If(bool condition, std::string_view message) {
    if (condition) text_.assign(message);
  }

 private:
  std::string& text_;
};

void WallSizeCase0(const SimpleInput& in, Reason& reason) {
  reason.If(in.t < 11.5, kThin);
  if (in.t >= 11.5 && in.t < 24.0) reason.If(in.hs > 2.75, kHigh);
  reason.If(in.Lmax() > 6.0, kFloorLong);
  reason.If(in.qmax() > 5.0, kLive5);
}

// Exterior walls: thick ones may be as high as 12 t.
void WallSizeCase1(const SimpleInput& in, Reason& reason) {
  reason.If(in.t < 11.5, kThinComma);
  const bool bMiddle = in.t >= 11.5 && in.t < 24.0;
  reason.If(bMiddle ? in.hs > 2.75 : in.hs > 0.12 * in.t, kHigh);
  reason.If(in.Lmax() > 6.0, kFloorLong);
  if (in.t >= 11.5 && in.t < 17.5)
    reason.If(in.qmax() > 3.0, kLive5);  // the limit is 3.0 as for 17.5 cm, the text says 5.0
  else if (bMiddle)
    reason.If(in.qmax() > 3.0, kLive3);
  else
    reason.If(in.qmax() > 5.0, kLive5);
}

// What the basement rule said of the wall.  The simplified method bends no
// wall: under earth pressure it holds only by that rule (EN 1996-3 4.5).
void BasementConditions(const C1Murvex::BasementVerdict& v, Reason& reason) {
  switch (v.status) {
    case 3: reason.If(true, kBasementNoRule); break;
    case 11: reason.If(true, kFillHigh); break;
    case 12: reason.If(true, kBasementHigh); break;
    case 13: reason.If(true, kBasementThin); break;
    case 14: reason.If(true, kSurcharge); break;
    default: break;
  }
  reason.If(v.bBelowMin, kBasementLight);
  reason.If(v.bAboveMax, kBasementHeavy);
}

}  // namespace

int C1Murvex::CheckModeSimple(int /*unused1*/, int /*unused2*/, int m3, int wallCase,
                              const SSystem& system, std::string& text) {
  system_ = system;
  RequireFloorRows("CheckModeSimple");
  Reason reason(text);

  const SGeom geom = Geom(1) ? *Geom(1) : SGeom{};
  const SFloor top = Floor(0) ? PresentSides(*Floor(0)) : SFloor{};
  const SMate mate = Mate(0) ? *Mate(0) : SMate{};
  SimpleInput in{};
  in.h = geom.dHeight;
  in.t = geom.dThickness;
  in.l = geom.dLength;
  in.L1 = top.dSpanLeft;
  in.L2 = top.dSpanRight;
  in.q1 = top.dQLeft;
  in.q2 = top.dQRight;
  if (Floor(0) && top.iForm == 1) {
    in.q1 = PerArea(in.q1, in.L1);
    in.q2 = PerArea(in.q2, in.L2);
  }
  in.hs = in.h - 0.01 * ThickerSlab(top);
  in.a = system_.dBearing;
  in.hu = system_.dUnitHeight;
  in.ov = system_.dOverlap;
  in.fk = 0.1 * mate.fk;
  in.phi = mate.dCreep;
  in.E0 = mate.dE;
  in.group = mate.iGrpFk;

  // The span limit of the recommended rules and the basement rule rest on a
  // calculation of the wall by the simplified method; its results stay for
  // the queries.  The narrower build checks only axial force with bending
  // there.
  const bool bSpanLimit = annex_ != 1 && m4_ == 1;
  const bool bBasement = m3 == 2 && wallData_.iEarth == 1;
  if (bSpanLimit || bBasement) {
    const SChecks checks = variant_.callerLoads ? SChecks{1, 1, 1, 1} : SChecks{1, 0, 0, 0};
    SWallData wallData = wallData_;
    const SFire fire = fire_;
    const SFactors factors = factors_;
    const SSystem options = system_;
    SResult summary;
    ResultSummary sink(summary);
    CalcWall(0, 0, m3, m4_, checks, fire, factors, wallData, in.E0, in.E0, options, sink);
  }

  if (annex_ != 1) {
    reason.If(in.L1 > 7.0 || in.L2 > 7.0, kSpan7);
    reason.If(in.q1 > 5.0 || in.q2 > 5.0, kLive5Comma);
    reason.If(in.a < 7.5, kBearing75);
    reason.If(in.a < 0.4 * in.t, kBearing04t);
    reason.If(in.phi > 2.0, kCreep);
    if (bSpanLimit) {
      const double L0 = std::min(0.1 * in.t + 4.5, in.fk > 0.25 ? 7.0 : 6.0);
      reason.If(in.Lmax() > L0, kSpanTooLong);
    }
  } else {
    // Effective height of this wall: the design values read the thickness of
    // geometry row 1, also before any calculation has derived it.
    const C1MurvexDesign design(gamma_, annex_, system_, in.t, in.l, trace_, FloorSides(0) > 0);
    const double hef = design.CalcSk(in.hs, 0.0);
    // A wall without thickness has no slenderness to speak for it.
    reason.If(!(100.0 * hef / in.t <= 27.0), kSlender);
    reason.If(in.a < 10.0, kBearing10);
    reason.If(in.t < 36.5 && in.a < 0.5 * in.t, kBearingHalf);
    reason.If(in.t >= 36.5 && in.a < 0.45 * in.t, kBearing045);
    if (in.group == 3) {
      reason.If(in.ov < 0.2 * in.hu, kOverlap02);
      reason.If(in.ov < 12.5, kOverlap125);
    } else if (in.ov > 0.1) {
      reason.If(in.ov < 0.4 * in.hu, kOverlap04);
      reason.If(in.ov < 12.5, kOverlap125);
    }
    if (wallCase == 0) WallSizeCase0(in, reason);
    if (wallCase == 1) WallSizeCase1(in, reason);
  }
  if (bBasement) BasementConditions(basement_, reason);
  return text.empty() ? 1 : 0;
}
