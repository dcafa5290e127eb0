/*
 * Guards both ends of a steel check: the Check functions refuse bad input or results by throwing
 * under the calling check's name, while the KeepFinite overloads overwrite non-finite fields of a
 * finished record in place and throw nothing.
 */
#include "check_input.h"

#include <cmath>

#include "ferrant_errno.h"

namespace Ferrant {

double DesignStrength(double fy, double gamma0, const std::string& method) {
  CheckDesignStrength(fy, method);
  const double fyd = fy / gamma0;
  // A good fy is not enough: a gamma0 of zero makes the quotient infinite and a negative one makes
  // it negative, so the quotient is tested again.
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
  // Refers to the caller's own record, not a copy, so it is valid only as long as that record.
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

namespace {

constexpr double kBeyondRange = 999.0;

// Replaces only NaN and infinities; a finite 5000 stays 5000 even though it exceeds the 999
// marker.
void Mark(double& value, double marker) {
  if (!std::isfinite(value)) value = marker;
}

}  // namespace

void KeepFinite(FRT_ResBuckling& r) {
  for (double* v : {&r.utl, &r.dn_y, &r.dn_z, &r.lambda_y, &r.lambdaBar_y, &r.utl_y, &r.lambda_z,
                    &r.lambdaBar_z, &r.utl_z}) {
    Mark(*v, kBeyondRange);
  }
  Mark(r.kappa_y, 0.0);
  Mark(r.kappa_z, 0.0);
}

void KeepFinite(FRT_ResLTBuckling& r) {
  for (double* v : {&r.utl, &r.lambda_K, &r.lambda_M}) Mark(*v, kBeyondRange);
  Mark(r.kappa_M, 0.0);
  Mark(r.kappa_N, 0.0);
  KeepFinite(r.buckling);
}

}  // namespace Ferrant
