// Designs a sample storey wall through libMurvexG.so: a 2.75 m storey, a
// 24 cm calcium-silicate wall between two storeys, 5 m floors on both sides,
// wind on its face, the library's built-in actions, the German national annex
// (annex code 1).  Prints, for each check, the governing design values next
// to its utilisation and combination (axial force with bending: N, e, Phi and
// N_Rd; shear: N, V, f_vd and V_Rd; serviceability: N, e and its limit), the
// effective height the checks took, the material row kept and whether the
// simplified method may be used.  Every call's result is checked: a refused
// input (a floor row, say) leaves the wall without it, and the library then
// refuses the design, which the example reports instead of results.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "MurvexG.h"

namespace {

using namespace Murvex;

constexpr int kAnnex = 1;

// The library's texts are Windows-1252; the terminal takes UTF-8.  The code
// page is Latin-1 but for the bytes 0x80 to 0x9F, which hold the euro sign,
// typographic quotes and dashes and a few letters (the five it leaves
// undefined stay the C1 controls of the same value).
std::string Utf8(const char* text) {
  static constexpr char16_t kHigh[32] = {
      u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
      u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
      u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
      u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178'};
  std::string out;
  for (const char* p = text; *p; ++p) {
    const auto byte = static_cast<unsigned char>(*p);
    const char16_t c = byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : char16_t(byte);
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// A check of one section: its utilisation in the summary and its slot among
// the summary's governing indexes.
struct Check {
  const char* name;
  double SResult::*utilisation;
  int governing;
};

// Axial force with bending (EN 1996-1-1 6.1.2): the design values the summary
// keeps with each governing utilisation.  At the middle e is e_mk and Phi is
// Phi_m (6.1.2.2); at the ends e is the eccentricity as used and Phi Phi_i.
struct AxialCheck {
  Check check;
  double SResult::*N;
  double SResult::*e;
  double SResult::*phi;
  double SResult::*NRd;
};

const AxialCheck kAxialChecks[] = {
    {{"top", &SResult::utlo, MURA_GOV_UTLO}, &SResult::No, &SResult::eo, &SResult::phio, &SResult::Nrdo},
    {{"middle", &SResult::utlf, MURA_GOV_UTLF}, &SResult::Nf, &SResult::emf, &SResult::phif, &SResult::Nrdf},
    {{"bottom", &SResult::utlu, MURA_GOV_UTLU}, &SResult::Nu, &SResult::eu, &SResult::phiu, &SResult::Nrdu},
};

// Shear (DIN EN 1996-1-1/NA NCI zu 6.2): the shear force, strength and
// resistance the summary keeps; the axial force, whose friction the strength
// counts on, is that of the governing combination at the same section.
enum class Section { Top, Middle, Bottom };

struct ShearCheck {
  Check check;
  Section section;
  double SResult::*V;
  double SResult::*fvd;
  double SResult::*VRd;
};

const ShearCheck kShearChecks[] = {
    {{"out of plane, top", &SResult::utlPo, MURA_GOV_UTLPO}, Section::Top, &SResult::Qo, &SResult::fvdPo,
     &SResult::VrdPo},
    {{"out of plane, bottom", &SResult::utlPu, MURA_GOV_UTLPU}, Section::Bottom, &SResult::Qu,
     &SResult::fvdPu, &SResult::VrdPu},
    {{"in plane, middle", &SResult::utlSf, MURA_GOV_UTLSF}, Section::Middle, &SResult::QSf, &SResult::fvdSf,
     &SResult::VrdSf},
    {{"in plane, bottom", &SResult::utlSu, MURA_GOV_UTLSU}, Section::Bottom, &SResult::QSu, &SResult::fvdSu,
     &SResult::VrdSu},
};

// Ends the example with the library's reason when a call did not succeed.
void Require(bool bDone, const char* step, int (*lastError)(char*) = MURA_GetLastError) {
  if (bDone) return;
  char text[MURA_LAST_ERROR_SIZE] = "";
  lastError(text);
  std::fprintf(stderr, "%s failed: %s\n", step, Utf8(text).c_str());
  std::exit(1);
}

// The combination of a governing result, "-" where the check found nothing.
std::string Combination(int wall, const SResult& summary, const Check& c) {
  if (!(summary.*c.utilisation > 0.0)) return "-";
  char komb[MURA_KOMB_TEXT_SIZE] = "";
  Require(MURA_GetKombination(wall, summary.iGov[c.governing], komb) == 1, "MURA_GetKombination");
  return Utf8(komb);
}

// The design axial force of a governing result at one section.
double AxialForceAt(int wall, int index, Section section) {
  double f[12] = {};
  Require(MURA_GetInternalForces(wall, index, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7],
                                 &f[8], &f[9], &f[10], &f[11]) == 1,
          "MURA_GetInternalForces");
  return section == Section::Top ? f[0] : section == Section::Middle ? f[4] : f[8];
}

}  // namespace

int main() {
  // Material row 0 from the catalogue: solid calcium-silicate units, class 12,
  // mortar NM III.
  const int group = 10, klasse = 4, mortar = 2;
  char groupName[MURA_MATE_NAME_SIZE], mortarNames[MURA_MATE_MORTARS][MURA_MATE_NAME_SIZE],
      classNames[MURA_MATE_CLASSES][MURA_MATE_NAME_SIZE];
  char* mortarPtr[MURA_MATE_MORTARS];
  char* classPtr[MURA_MATE_CLASSES];
  for (int i = 0; i < MURA_MATE_MORTARS; ++i) mortarPtr[i] = mortarNames[i];
  for (int i = 0; i < MURA_MATE_CLASSES; ++i) classPtr[i] = classNames[i];
  int nMortar = 0, nClass = 0;
  double v[MURA_MATE_VALUES];
  Require(MURAMate_Start("EC", kAnnex) == 1, "MURAMate_Start", MURAMate_GetLastError);
  Require(MURAMate_GetGrp(group, groupName, &nMortar, &nClass, mortarPtr, classPtr) == 1 &&
              klasse < nClass && mortar < nMortar,
          "MURAMate_GetGrp", MURAMate_GetLastError);
  Require(MURAMate_GetMaterialValues(group, klasse, mortar, 0, v) == 1, "MURAMate_GetMaterialValues",
          MURAMate_GetLastError);
  const SMate mate{12, int(v[1]), v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9],
                   int(v[10]), int(v[11]), v[12], 1, 15.0};

  const SGeom geom{2.75, 24.0, 1.0, 0, 0.0};
  // Floors pinned at their far ends: the wall is their first interior
  // support, which takes the continuous slab's reaction, 1.25 q l (DIN 1053-1
  // 6.2.1, kept by DIN EN 1996-1-1/NA).  The imposed loads of both floors are
  // one action, arranged left ("ql"), right ("qr") or on both sides, each at
  // its factors (EN 1990 with EN 1991-1-1 6.2.1(1)).
  SFloor floor{};
  floor.bLeft = floor.bRight = 1;
  floor.dSpanLeft = floor.dSpanRight = 5.0;
  floor.dSlabLeft = floor.dSlabRight = 20.0;
  floor.dWidthLeft = floor.dWidthRight = 1.0;
  floor.iFarEndLeft = floor.iFarEndRight = 1;
  floor.dGLeft = floor.dGRight = 6.5;  // 20 cm slab and finishes
  floor.dQLeft = floor.dQRight = 2.0;  // dwellings
  floor.dE = 30000.0;

  const int wall = MURA_Start("EC", kAnnex, 1.5, 1.3, 1.0);
  Require(wall != 0, "MURA_Start");
  for (int row = 0; row < 3; ++row) Require(MURA_SetGeom(wall, row, &geom) == 1, "MURA_SetGeom");
  Require(MURA_SetFloor(wall, 0, &floor) == 1, "MURA_SetFloor");
  Require(MURA_SetFloor(wall, 2, &floor) == 1, "MURA_SetFloor");
  Require(MURA_SetMate(wall, 0, &mate) == 1, "MURA_SetMate");

  const SChecks checks{1, 1, 1, 1};
  const SFire fire{0, 0, 0, 0};  // no fire-resistance class asked for
  const SFactors factors{1.35, 1.5, 1.0, 0.7, 0.5, 0.3, 0.6, 0.2, 0.0};
  SWallData wallData{};
  wallData.iWind = 1;
  wallData.dVelocityPressure = 0.65;
  wallData.dPressureCoeff = 0.8;
  wallData.dSuctionCoeff = -0.5;
  wallData.dWindWidth = 1.0;
  SSystem system{};
  system.iEdges = 2;
  system.dBearing = 24.0;
  system.dUnitHeight = 23.8;
  system.dUnitLength = 24.8;
  system.dOverlap = 12.5;
  SResult summary;
  summary.Init();
  Require(MURA_CalcWall(wall, 0, 1, 1, 1, &checks, &fire, &factors, &wallData, 0.0, 0.0, &system,
                        &summary) == 1,
          "MURA_CalcWall");

  std::printf("Masonry wall: storey 2.75 m, t = 24 cm, floors 5.0 m both sides, wind %.2f kN/m\n",
              wallData.outWindPressure);
  std::printf("Material row %d: %s, class %s, %s (fk = %.1f N/mm2)\n\n", summary.iMate,
              Utf8(groupName).c_str(), classNames[klasse], Utf8(mortarNames[mortar]).c_str(),
              mate.fk);
  // The floors' edge restraint (SSystem.bClamp) is left off: rho2 = 1, so the
  // effective height is the clear height (EN 1996-1-1 5.5.1.2).
  std::printf("Edge restraint by the floors (clamping switch SSystem.bClamp) off: rho2 = 1,\n"
              "effective height hef = clear height = %.2f m (EN 1996-1-1 5.5.1.2)\n\n",
              summary.hef);

  std::printf("Axial force with bending (EN 1996-1-1 6.1.2, general method)\n");
  std::printf("%-22s %9s %7s %6s %9s %11s  %s\n", "section", "N_Ed kN", "e cm", "Phi", "N_Rd kN",
              "utilisation", "governing combination");
  for (const AxialCheck& a : kAxialChecks) {
    const double utl = summary.*a.check.utilisation;
    std::printf("%-22s %9.1f %7.2f %6.3f %9.1f %11.3f  %s\n", a.check.name, summary.*a.N, summary.*a.e,
                summary.*a.phi, summary.*a.NRd, utl, Combination(wall, summary, a.check).c_str());
  }
  std::printf("  (middle: e = e_mk with creep, Phi = Phi_m; ends: e as used, Phi = Phi_i)\n\n");

  std::printf("Shear (DIN EN 1996-1-1/NA NCI zu 6.2)\n");
  std::printf("%-22s %9s %7s %6s %9s %11s  %s\n", "section", "N_Ed kN", "V_Ed kN", "f_vd", "V_Rd kN",
              "utilisation", "governing combination");
  for (const ShearCheck& s : kShearChecks) {
    const double utl = summary.*s.check.utilisation;
    if (!(utl > 0.0)) {
      std::printf("%-22s %9s %7s %6s %9s %11.3f  -\n", s.check.name, "-", "-", "-", "-", utl);
      continue;
    }
    const double N = AxialForceAt(wall, summary.iGov[s.check.governing], s.section);
    std::printf("%-22s %9.1f %7.2f %6.3f %9.1f %11.3f  %s\n", s.check.name, N, std::fabs(summary.*s.V),
                summary.*s.fvd, summary.*s.VRd, utl, Combination(wall, summary, s.check).c_str());
  }
  std::printf("  (f_vd in N/mm2; no in-plane load in this example)\n\n");

  const Check t3{"e < t/3", &SResult::t3Utl, MURA_GOV_T3};
  std::printf("Serviceability, characteristic (DIN EN 1996-1-1/NA)\n");
  std::printf("%-22s %9s %7s %6s %9s %11s  %s\n", "check", "N_k kN", "e cm", "", "e_adm cm",
              "utilisation", "governing combination");
  std::printf("%-22s %9.1f %7.2f %6s %9.2f %11.3f  %s\n", t3.name, summary.t3N, summary.t3E, "",
              summary.t3EAdm, summary.t3Utl, Combination(wall, summary, t3).c_str());

  // 0 with a reason: not allowed; 0 without one: the test itself failed.
  char reason[MURA_SIMPLE_TEXT_SIZE] = "";
  const int simple = MURA_CheckModeSimple(wall, 0, 0, 1, 1, &system, reason);
  Require(simple == 1 || reason[0] != '\0', "MURA_CheckModeSimple");
  std::printf("\nSimplified method (exterior wall, DIN EN 1996-3/NA): %s\n",
              simple == 1 ? "allowed, every condition holds" : "not allowed");
  if (simple != 1) std::printf("  reason: %s\n", Utf8(reason).c_str());

  Require(MURA_Close(wall) == 1, "MURA_Close");
  return 0;
}
