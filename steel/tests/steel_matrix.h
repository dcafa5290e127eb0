// The steel checks over norm x section family x forces, against the values
// of clause_reference.h.  One table per check; the tests of both builds run
// it (the narrow build on the i family, the wide build on both families).
//
// Each cell compares the library's utilisation with the clause's: below
// lo (by default 0.99, the unsafe side) or above hi fails.  A cell whose
// rule stands in kOpen may still differ (a correction of the library that
// is on its way, or a reported difference); it is run and printed, never
// failed.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#if defined(FRT_NARROW_BUILD)
#include "Ferrant.h"
#else
#include "FerrantG.h"
#endif
#include "JqxReg.h"
#include "clause_reference.h"

namespace steel_matrix {

namespace ref = clause_ref;

// A norm with its yield strength (N/mm²) and partial factors gamma_M0,
// gamma_M1 (DIN: gamma_M for both).
struct Norm {
  const char* name;
  double fy, g0, g1;
  bool Din() const { return std::string(name) == "DIN"; }
};
inline constexpr Norm kEC{"EC", 235.0, 1.0, 1.1};
inline constexpr Norm kDIN{"DIN", 240.0, 1.1, 1.1};

// ---- Section families -------------------------------------------------------

enum class Family {
  kRolledI, kRolledIDeep, kWeldedI, kWeldedIClass3, kBox, kRhs, kShs, kChs, kT, kAngle, kSolid
};

inline const char* Name(Family f) {
  switch (f) {
    case Family::kRolledI: return "rolled I";
    case Family::kRolledIDeep: return "rolled I 400";
    case Family::kWeldedI: return "welded I";
    case Family::kWeldedIClass3: return "welded I class 3";
    case Family::kBox: return "box";
    case Family::kRhs: return "RHS";
    case Family::kShs: return "SHS";
    case Family::kChs: return "CHS";
    case Family::kT: return "T";
    case Family::kAngle: return "angle";
    case Family::kSolid: return "solid";
  }
  return "";
}

// A generated shape (code and seven values of JQX_PRO_GenerateProfile, cm)
// and the same section built from its plates for the reference.
struct Shape {
  int code;
  double v[7];
  ref::Section section;
  bool rolled = false;  // root fillets: rolled rows of the tables
};

// A welded I of web 30 x 1 and flanges b x 1 whose outstand c/t is ctOverEps
// times eps at fy (the classification sweeps).
inline Shape WeldedIWithFlange(double ctOverEps, double fy, double hw = 30, double tw = 1.0) {
  const double tf = 1.0, b = 2 * ctOverEps * ref::Eps(fy) * tf + tw;
  return {0, {hw, tw, b, tf, b, tf, 0}, ref::ISection(hw, tw, b, tf, 0)};
}

// Compact sections (class 1 or 2 under every force of the matrix at S235 in
// both norms) of each family; and one welded I of class 3.
inline Shape ShapeOf(Family f) {
  switch (f) {
    case Family::kRolledI:  // IPE 300 after EN 10365
      return {0, {27.86, 0.71, 15, 1.07, 15, 1.07, 1.5}, ref::ISection(27.86, 0.71, 15, 1.07, 1.5), true};
    case Family::kRolledIDeep:  // IPE 400: web c/t above 38 eps, on the neutral axis under Mz
      return {0, {37.3, 0.86, 18, 1.35, 18, 1.35, 2.1}, ref::ISection(37.3, 0.86, 18, 1.35, 2.1), true};
    case Family::kWeldedI:
      return {0, {30, 1.0, 20, 1.2, 20, 1.2, 0}, ref::ISection(30, 1.0, 20, 1.2, 0)};
    case Family::kWeldedIClass3:  // flange outstands 12 eps at 235 N/mm²: class 3 (DIN: beyond Table 15)
      return WeldedIWithFlange(12, 235.0);
    case Family::kBox:  // welded box: webs 1.0, flanges 1.5
      return {9, {30, 1.0, 20, 1.5, 0, 1.5, 0}, ref::Rhs(30, 20, 1.0, 1.5)};
    case Family::kRhs:
      return {9, {20, 0.63, 10, 0.63, 0, 0.63, 0}, ref::Rhs(20, 10, 0.63, 0.63)};
    case Family::kShs:
      return {9, {15, 1.0, 15, 1.0, 0, 1.0, 0}, ref::Rhs(15, 15, 1.0, 1.0)};
    case Family::kChs:
      return {8, {16.83, 0.8, 0, 0, 0, 0, 0}, ref::Chs(16.83, 0.8)};
    case Family::kT:
      return {3, {14, 1.6, 15, 1.6, 0, 0, 0}, ref::TSection(14, 1.6, 15, 1.6)};
    case Family::kAngle:
      return {5, {10, 1.2, 10, 1.2, 0, 0, 0}, ref::Angle(10, 1.2, 10, 1.2)};
    case Family::kSolid:
      return {6, {10, 5, 0, 0, 0, 0, 0}, ref::Solid(10, 5)};
  }
  return {};
}

// ---- Members in both builds -------------------------------------------------

// The i member over a generated profile and, in the wide build, the h member
// of the same shape.
class Members {
 public:
  Members(const Shape& s, const char* norm, double g0, double g1) {
    profile_ = JQX_PRO_Create();
    JQX_PRO_GenerateProfile(profile_, s.code, s.v[0], s.v[1], s.v[2], s.v[3], s.v[4], s.v[5], s.v[6]);
    JQX_PRO_Calculate(profile_);
#if defined(FRT_NARROW_BUILD)
    members_.emplace_back(FRT_iStart(profile_, norm, 0, g0, g1, 1.25), true);
#else
    members_.emplace_back(FRT_iStart(profile_, norm, 0, g0, g1, 1.25, 0.0, ""), true);
    members_.emplace_back(FRT_hStartGenerateProfile(norm, 0, g0, g1, 1.25, s.code, s.v[0], s.v[1], s.v[2],
                                                    s.v[3], s.v[4], s.v[5], s.v[6], 0.0, ""),
                          false);
#endif
  }
  ~Members() {
    for (const auto& [member, iFamily] : members_) (iFamily ? FRT_iClose : FRT_hClose)(member);
    JQX_PRO_Delete(profile_);
  }
  Members(const Members&) = delete;
  Members& operator=(const Members&) = delete;
  // (handle, i family) of each member.
  const std::vector<std::pair<int, bool>>& All() const { return members_; }

 private:
  int profile_ = 0;
  std::vector<std::pair<int, bool>> members_;
};

// ---- Known differences ------------------------------------------------------

// What a cell's value depends on beyond the plain formulas: a correction of
// the library that is under way, or a difference reported and not mended
// here.  A cell tagged with a rule listed in kOpen is run and printed, never
// failed; once the library takes the rule, its row goes and the cells count.
enum class Pending {
  kNone,
  kHollowKzyB1,        // flexural check of RHS: kzy = 0.6 kyy of Table B.1 (y axis values)
  kIFlexuralTableB1,   // flexural check of I-sections (chi_LT = 1): Table B.1
  kDinAlphaPl,         // DIN 18800-1 El. 755: M_pl <= 1.25 M_el
  kClass4UnderMz,      // EN 1993-1-5 4.4 effective widths from all forces, Table 4.2 outstands
  kDinClass4Members,   // DIN member checks of class-4 sections refused
  kOneAxialThreshold,  // flexural check: N above -0.001 kN buckles nothing, below it all counts
  kHollowShearArea,    // EN 1993-1-1 6.2.6(3)(f): A h / (b + h), A b / (b + h)
  kWebOnNeutralAxis,   // Table 5.2: a plate without compression limits nothing
  kEta3Stocky,         // EN 1993-1-5 5.1(2): eta_3 = V / Vpl,Rd without shear buckling
  kEta3GammaM1,        // EN 1993-1-5 5.2: eta_3 with gamma_M1
  kExemptCleared,      // 1 with the record cleared where nothing buckles laterally
  kSolidShear,         // reported: the solid rectangle's M and N not reduced for V (6.2.8)
  kDinPlateFactorC,    // reported: DIN 18800-3 Table 1 kappa without c = 1.25 - 0.12 psi
};

struct OpenRow {
  Pending rule;
  const char* reason;
};

inline constexpr OpenRow kOpen[] = {
    {Pending::kSolidShear, "reported: solid rectangle under DIN, its own reduced moment, not (1 - rho) fy of 6.2.8(3)"},
    {Pending::kDinPlateFactorC, "reported: kappa of DIN 18800-3 Table 1 without c = 1.25 - 0.12 psi (conservative)"},
};

inline const char* OpenReason(Pending rule) {
  for (const OpenRow& row : kOpen)
    if (row.rule == rule) return row.reason;
  return nullptr;
}

// ---- Cells --------------------------------------------------------------------

struct Cell {
  std::string what;       // norm, family, forces
  double reference;       // the clause's utilisation; 0: nothing to check; < 0: refused
  double lo = 0.99, hi = 1.05;
  Pending pending = Pending::kNone;  // a rule of kOpen: printed only
  // The library's value on one member: utilisation, or NaN when it refused.
  std::function<double(int member, bool iFamily)> run;
};

inline std::string Fmt(const char* f, double a) {
  char buf[64];
  std::snprintf(buf, sizeof buf, f, a);
  return buf;
}

// Runs every cell on every member and reports the cells outside their band;
// open cells are printed with both values (every cell with STEEL_MATRIX_PRINT
// set in the environment).
inline void RunCells(const std::vector<Cell>& cells, const std::function<Members*(size_t)>& membersOf,
                     const char* check) {
  int failed = 0, open = 0, openDiffer = 0;
  for (size_t c = 0; c < cells.size(); ++c) {
    const Cell& cell = cells[c];
    Members* members = membersOf(c);
    for (const auto& [member, iFamily] : members->All()) {
      const double got = cell.run(member, iFamily);
      bool ok;
      if (cell.reference < 0) {
        ok = std::isnan(got);
      } else if (cell.reference == 0) {
        ok = got == 0;  // nothing to check: the record cleared
      } else {
        const double ratio = got / cell.reference;
        ok = std::isfinite(got) && ratio >= cell.lo && ratio <= cell.hi;
      }
      const std::string line = std::string(check) + " | " + cell.what + (iFamily ? " | i" : " | h") +
                               " | library " + Fmt("%.4f", got) + " clause " +
                               Fmt("%.4f", cell.reference) + " ratio " +
                               Fmt("%.3f", got / cell.reference);
      if (const char* reason = OpenReason(cell.pending)) {
        ++open;
        if (!ok) ++openDiffer;
        std::printf("[open%s] %s | %s\n", ok ? ", agrees" : "", line.c_str(), reason);
        continue;
      }
      if (std::getenv("STEEL_MATRIX_PRINT")) std::printf("%s\n", line.c_str());
      if (!ok) {
        ++failed;
        ADD_FAILURE() << line << " (band " << cell.lo << " to " << cell.hi << ")";
      }
    }
  }
  std::printf("%s: %zu cells; member runs: %d outside their band, %d open (%d differing)\n", check,
              cells.size(), failed, open, openDiffer);
}

// ---- Calls ----------------------------------------------------------------------

inline FRT_InternalForces Forces(double N, double Vy, double Vz, double My, double Mz) {
  FRT_InternalForces f{};
  f.N = N, f.Vy = Vy, f.Vz = Vz, f.My = My, f.Mz = Mz;
  return f;
}

inline const double kNaN = std::nan("");

inline double Plastic(int m, bool i, double fy, FRT_InternalForces f) {
  double u = 0;
  const int ok = (i ? FRT_iCalcPlastic : FRT_hCalcPlastic)(m, fy, &f, &u);
  return ok && u >= 0 ? u : kNaN;
}

inline double Buckling(int m, bool i, double fy, FRT_InternalForces f, double sky, double skz,
                       double by, double bz) {
  FRT_ResBuckling r{};
  const int ok = (i ? FRT_iCalcBuckling : FRT_hCalcBuckling)(m, fy, &f, sky, skz, by, bz, &r);
  return ok ? r.utl : kNaN;
}

inline double Lateral(int m, bool i, double fy, FRT_InternalForces f, double sky, double skz,
                      double cmy, double cmz, double cmlt, double ksi, double n, double zp = 0.0) {
  FRT_ResLTBuckling r{};
  const int ok = (i ? FRT_iCalcLTBuckling : FRT_hCalcLTBuckling)(
      m, fy, &f, sky, skz, cmy, cmz, cmlt, 1.0, 1.0, ksi, zp, 0.0, n, 0.0, &r);
  return ok ? r.utl : kNaN;
}

}  // namespace steel_matrix
