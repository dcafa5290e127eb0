#include "check_input.h"

#include <cmath>

#include "ferrant_errno.h"

namespace Ferrant {

double DesignStrength(double fy, double gamma0, const std::string& method) {
  CheckDesignStrength(fy, method);
  const double fyd = fy / gamma0;
  CheckDesignStrength(fyd, method);
  return fyd;
}

void CheckDesignStrength(double fyd, const std::string& method) {
  if (!(std::isfinite(fyd) && fyd > 0.0)) ThrowErrNo(kIllegalParameter, method);
}

const FRT_InternalForces& CheckForces(const FRT_InternalForces* forces, const std::string& method) {
  CheckPointer(forces, method);
  for (double f : {forces->N, forces->Vy, forces->Vz, forces->Mx, forces->My, forces->Mz,
                   forces->Mxs, forces->Mw}) {
    CheckFinite(f, method);
  }
  return *forces;
}

void CheckFinite(double value, const std::string& method) {
  if (!std::isfinite(value)) ThrowErrNo(kIllegalInternalForce, method);
}

void CheckPointer(const void* p, const std::string& method) {
  if (!p) ThrowErrNo(kIllegalParameter, method);
}

void CheckResults(std::initializer_list<double> values, const std::string& method) {
  for (double v : values) {
    if (!std::isfinite(v)) ThrowErrNo(kIllegalParameter, method);
  }
}

}  // namespace Ferrant
