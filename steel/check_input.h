// The input checks every steel check makes before it computes: a refused
// value stores its error under the check's name and throws.
#pragma once

#include <initializer_list>
#include <string>

#include "FerrantRecords.h"

namespace Ferrant {

// fy / gamma0 (N/mm²).  A yield strength or design strength that is not
// finite and positive: error 15.
double DesignStrength(double fy, double gamma0, const std::string& method);
// A design strength given directly: the same test.
void CheckDesignStrength(double fyd, const std::string& method);
// A null record: error 15; a force that is not finite: error 9.
const FRT_InternalForces& CheckForces(const FRT_InternalForces* forces, const std::string& method);
// A value that is not finite: error 9.
void CheckFinite(double value, const std::string& method);
// A null pointer: error 15.
void CheckPointer(const void* p, const std::string& method);
// Utilisations or resistances a check found: one that is not finite (finite
// input near the ends of double range) is error 15, never a result.
void CheckResults(std::initializer_list<double> values, const std::string& method);

// Writes 999 in place of a slenderness, utilisation or DIN term that left
// double range, and 0 in place of such a reduction factor, so that a record
// a check returns holds finite numbers only.
void KeepFinite(FRT_ResBuckling& r);
void KeepFinite(FRT_ResLTBuckling& r);

}  // namespace Ferrant
