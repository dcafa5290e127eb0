// Helpers shared by the steel tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "FerrantG.h"
#include "JqxReg.h"

namespace steel_test {

inline const double kSqrt3 = std::sqrt(3.0);
inline constexpr double kF = 23.5;  // kN/cm² at fy = 235 N/mm²

// The last-error text, read (and so cleared) through the export.
inline std::string LastError() {
  char text[FRT_LAST_ERROR_SIZE] = {};
  FRT_hGetLastError(text);
  return text;
}

inline std::string ErrorText(const char* message, const char* method) {
  return std::string(message) + " in function:  C1Ferrant::" + method;
}

// EN 1993-1-1 6.3.1.2 (6.49) and DIN 18800-2 (4): chi (kappa) of a buckling
// curve with imperfection alpha, phi = 0.5 (1 + alpha (lambda - 0.2) +
// lambda²).
inline double ChiOfCurve(double lambdaBar, double alpha) {
  if (lambdaBar <= 0.2) return 1.0;
  const double phi = 0.5 * (1 + alpha * (lambdaBar - 0.2) + lambdaBar * lambdaBar);
  return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lambdaBar * lambdaBar)));
}

// Axial force (kN) and moments (kNm); everything else 0.
inline FRT_InternalForces Forces(double N, double My = 0.0, double Mz = 0.0) {
  FRT_InternalForces f{};
  f.N = N;
  f.My = My;
  f.Mz = Mz;
  return f;
}

// A JqxReg profile of the test's own, deleted at the end.
class Profile {
 public:
  Profile() : handle_(JQX_PRO_Create()) {}
  ~Profile() { JQX_PRO_Delete(handle_); }
  Profile(const Profile&) = delete;
  Profile& operator=(const Profile&) = delete;
  int handle() const { return handle_; }
  void Line(double yA, double zA, double yE, double zE, double t, const char* group = nullptr,
            char kind = 0) {
    JqxWallLine l{};
    l.kind = kind;
    l.yA = yA, l.zA = zA, l.yE = yE, l.zE = zE, l.ta = l.te = t;
    const int index = JQX_PRO_AddWLine(handle_, l);
    if (group) JQX_PRO_SetWLineGroup(handle_, index, group);
  }

 private:
  int handle_;
};

// IPE 300 after EN 10365 (cm): h 30, b 15, tw 0.71, tf 1.07, r 1.5.
struct Ipe300 {
  static constexpr double h = 30.0, b = 15.0, tw = 0.71, tf = 1.07, r = 1.5;
  static constexpr double hw = h - 2 * tf;
};

}  // namespace steel_test
