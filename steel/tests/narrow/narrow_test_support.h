// Helpers shared by the narrow build's tests.
#pragma once

#include <string>

#include "Ferrant.h"
#include "JqxReg.h"

namespace narrow_test {

inline std::string LastError() {
  char text[FRT_LAST_ERROR_SIZE] = {};
  FRT_hGetLastError(text);
  return text;
}

inline FRT_InternalForces Forces(double N, double My = 0.0, double Mz = 0.0) {
  FRT_InternalForces f{};
  f.N = N, f.My = My, f.Mz = Mz;
  return f;
}

inline int StartDb(const char* folder, const char* name, const char* norm = "EC") {
  return FRT_hStart(JQX_STANDARD_DB, folder, name, norm, 0, 1.0, 1.1, 1.25);
}

// A welded I of the caller's own (cm): flanges 20 x 1 (groups "HN_" top,
// "HP_" bottom), web 61 x 0.5 between the flanges' mid-planes ("V__");
// with withBottom false a T.
class WeldedI {
 public:
  explicit WeldedI(bool withBottom = true) : profile_(JQX_PRO_Create()) {
    // Each flange in two halves that meet the web.
    Line(-10, -30.5, 0, -30.5, 1.0, "HN_");
    Line(0, -30.5, 10, -30.5, 1.0, "HN_");
    Line(0, -30.5, 0, 30.5, 0.5, "V__");
    if (withBottom) {
      Line(-10, 30.5, 0, 30.5, 1.0, "HP_");
      Line(0, 30.5, 10, 30.5, 1.0, "HP_");
    }
    JQX_PRO_Calculate(profile_);
  }
  ~WeldedI() { JQX_PRO_Delete(profile_); }
  int profile() const { return profile_; }

 private:
  void Line(double yA, double zA, double yE, double zE, double t, const char* group) {
    JqxWallLine l{};
    l.yA = yA, l.zA = zA, l.yE = yE, l.zE = zE, l.ta = l.te = t;
    JQX_PRO_SetWLineGroup(profile_, JQX_PRO_AddWLine(profile_, l), group);
  }
  int profile_;
};

// Two wheels of 100 kN, 10 m apart, on a rail of Ir = 1000 cm⁴, bfr 10,
// hr 8 cm, loosely fixed (railFixing 0), without pad.
inline FRT_KranData Wheel() {
  FRT_KranData d{};
  d.mode = 0, d.fyFlange = 235.0, d.F1 = 100.0, d.F2 = 100.0, d.spacing = 10.0, d.nWheels = 2;
  d.railFixing = 0, d.bfr = 10.0, d.hr = 8.0, d.Ar = 50.0, d.Ir = 1000.0, d.er = 4.0;
  return d;
}

}  // namespace narrow_test
