// Text reports for tracing: the model as the host handed it over (before and
// after the writers ran) and the results a module calculated.
#include "dumps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "paths.h"
#include "whole_file.h"
#include "text_field.h"

namespace ZQ_TEKTRA_Interface {
namespace {

// Files a host would look for on its own disk; a missing folder (or no drive
// root) skips the dump.
constexpr const char* kDumpBefore = "C:\\Projekte\\ZQInterfaceDump-Anfang.txt";
// A name of its own, so the dump after conversion does not overwrite the one made before it and
// the two can be compared.
constexpr const char* kDumpAfter = "C:\\Projekte\\ZQInterfaceDump-Ende.txt";

// The entries in use of a table, whatever a host wrote into its counter.
template <class T, std::size_t N>
int InUse(int32_t counter, const T (&)[N], int usable = N - 1) {
  // The default limit is one less than the table size, so the last entry is not reached: with a
  // table of 10, a counter of 12 gives 9 and a counter of -3 gives 0. This keeps the loops inside
  // the array even when the host's counter is garbage.
  return std::clamp(counter, 0, usable);
}

// A fixed text field, bounded, for "%.*s".
#define FIELD(text) static_cast<int>(FieldText(text).size()), FieldText(text).data()

// Exactly one material record is read, the one iMaterial selects. Values without a case of their
// own, 3 among them, print nothing.
void WriteMaterial(std::FILE* f, const ZQ_Model& m) {
  switch (m.iMaterial) {
    case 0: {
      const SMaterialConcrete& c = m.materialConcrete;
      std::fprintf(f, "material = concrete\n");
      // FIELD expands to two arguments, the length and the pointer that "%.*s" takes in this
      // order, so it must not be combined with a plain "%s".
      std::fprintf(f, "Material-Name = %.*s\n", FIELD(c.Name));
      std::fprintf(f, "Ecm = %9.2lf, fck=%7.2lf, gamma_cg=%5.2lf, eps.c1 = %5.2lf, eps_c1u=%5.2lf\n\n", c.Ecm, c.fck,
                   c.gamma_cg, c.epsilon_c1, c.epsilon_c1u);
      break;
    }
    case 1: {
      const SMaterialSteel& s = m.materialSteel;
      std::fprintf(f, "material = steel\n");
      std::fprintf(f, "Material-Name = %.*s\n", FIELD(s.Name));
      std::fprintf(f, "E = %9.2lf, fyk=%7.2lf, gamma_m0=%5.2lf, gamma_m1 = %5.2lf\n\n", s.E, s.fyk, s.gamma_m,
                   s.gamma_m1);
      break;
    }
    case 2: {
      const SMaterialTimber& t = m.materialTimber;
      std::fprintf(f, "material = timber\n");
      std::fprintf(f, "Material-Name = %.*s\n", FIELD(t.Name));
      std::fprintf(f, "E0 = %9.2lf, fmk=%7.2lf, gamma_mg=%5.2lf, gamma_ma = %5.2lf\n\n", t.E0, t.fmk, t.gamma_mg,
                   t.gamma_ma);
      break;
    }
    // No single record applies here, so only the heading is written; WriteSections likewise prints
    // no section for this value.
    case 4:
      std::fprintf(f, "material = all materials\n");
      break;
    default:
      break;
  }
}

// The three section tables share the counter nSections, and iMaterial decides which of them is
// read. A material other than 0, 1 or 2 leaves just the closing blank line.
void WriteSections(std::FILE* f, const ZQ_Model& m) {
  for (int i = 0; i < InUse(m.nSections, m.sectionsConcrete); ++i) {
    if (m.iMaterial == 0) {
      const SCrossSectionConcreteTimber& s = m.sectionsConcrete[i];
      std::fprintf(f,
                   "crossection %d:, iType=%d, double x=%5.2lf m, double l=%5.2lf m, bx=%6.2lf cm, hy=%6.2lf, "
                   "hz=%6.2lf cm,  d1z=%5.2lf, d2z=%5.2lf, dx=%5.2lf, dy=%5.2lf, calcType=%d\n",
                   i, s.iType, s.x, s.l, s.bx, s.hy, s.hz, s.d1z, s.d2z, s.dx, s.dy, s.calcType);
    } else if (m.iMaterial == 2) {
      // Same record type as for concrete, but d1z, d2z, dx and dy are left out of the timber line.
      const SCrossSectionConcreteTimber& s = m.sectionsTimber[i];
      std::fprintf(f,
                   "crossection %d:, iType=%d, double x=%5.2lf m, double l=%5.2lf m, bx=%6.2lf cm, hy=%6.2lf, "
                   "hz=%6.2lf cm,  calcType=%d\n",
                   i, s.iType, s.x, s.l, s.bx, s.hy, s.hz, s.calcType);
    } else if (m.iMaterial == 1) {
      const SCrossSectionSteel& s = m.sectionsSteel[i];
      // Only the first seven entries of values are printed; what they mean depends on iType, so
      // the line gives them no names.
      const double* v = s.values;
      std::fprintf(f,
                   "crossection %d:, iType=%d, Name=%.*s, values [cm]: %6.2lf, %6.2lf, %6.2lf, %6.2lf, %6.2lf, "
                   "%6.2lf, %6.2lf,  calcType=%d, haunchType=%d\n",
                   i, s.iType, FIELD(s.Name), v[0], v[1], v[2], v[3], v[4], v[5], v[6], s.calcType, s.haunchType);
    }
  }
  std::fprintf(f, "\n");
}

// Writes supports, loads, displacements, footing loads and load cases in this order. Each block
// ends with a blank line even when its table is empty, so the layout of the report stays the same.
void WriteLoads(std::FILE* f, const ZQ_Model& m) {
  for (int i = 0; i < InUse(m.nSupports, m.supports); ++i) {
    const SSupport& s = m.supports[i];
    std::fprintf(f, "support %2d: x=%6.2lf, cx=%8.2lf, cy=%8.2lf, cz=%8.2lf, cmx=%9.2lf, cmy=%9.2lf, cmz=%9.2lf\n", i,
                 s.x, s.cx, s.cy, s.cz, s.cmx, s.cmy, s.cmz);
  }
  std::fprintf(f, "\n");
  for (int i = 0; i < InUse(m.nLoads, m.loads); ++i) {
    const SLoading& l = m.loads[i];
    // A load of no value is not worth a line.
    if (std::max({std::abs(l.p1), std::abs(l.p2), std::abs(l.F), std::abs(l.M)}) < 0.01) continue;
    // The number printed is the index in the table, so a skipped load shows as a gap: with entry 1
    // near zero, the report goes from load 0 to load 2. A load with F = -0.02 is kept, since the
    // test above uses magnitudes.
    std::fprintf(f,
                 "load %2d: bEnd=%2d, iType=%2d, iField=%2d, iDirection=%d, loadCase=%2d, x=%6.2lf, l=%6.2lf, "
                 "p1=%6.2lf, p2=%6.2lf,  F=%7.2lf, M=%7.2lf\n",
                 i, l.bEnd, l.iType, l.iField, l.iDirection, l.loadCase, l.x, l.l, l.p1, l.p2, l.F, l.M);
  }
  std::fprintf(f, "\n");
  for (int i = 0; i < InUse(m.nDisplacements, m.displacements); ++i) {
    const SLoadingImposedDisplacement& d = m.displacements[i];
    std::fprintf(f, "load-Displacement %2d: bEnd=%2d, iNode=%2d, iDirection=%d, loadCase=%2d, f=%7.4lf\n", i, d.bEnd,
                 d.iNode, d.iDirection, d.loadCase, d.f);
  }
  std::fprintf(f, "\n");
  // Passes its own limit of 99 instead of the default derived from the table size.
  for (int i = 0; i < InUse(m.nFootingLoads, m.footingLoadings, 99); ++i) {
    const SFootingLoading& l = m.footingLoadings[i];
    // The footing load has no direction of its own: the model's z axis
    // decides its signs.
    std::fprintf(f,
                 "load-footing %2d: TopToBottom=%2d, iLC=%2d, dN=%7.2lf, dHx==%6.2lf, dHy=%6.2lf, dMx==%6.2lf, "
                 "dMy=%6.2lf\n",
                 i, m.bZAxisTopDown, l.iLC, l.dN, l.dHx, l.dHy, l.dMx, l.dMy);
  }
  std::fprintf(f, "\n");
  for (int i = 0; i < InUse(m.nLoadCases, m.loadCases); ++i) {
    const SLoadCase& c = m.loadCases[i];
    // Prints the number stored in the record, not the index, because the loads above refer to
    // their load case by number.
    std::fprintf(f, "loadCase %2d, iAction=%2d, iCategory=%2d, iAlternatveGrp=%2d, bNoSeperate=%d\n", c.loadCase,
                 c.iAction, c.iCategory, c.iAlternatveGrp, c.bNoSeperate);
  }
  std::fprintf(f, "\n");
}

}  // namespace

// Takes any open stream and leaves it open; DumpModel passes one in memory. The heading tells the
// two dumps apart, and it can serve as the format string because neither text contains a percent
// sign.
void WriteModelDump(std::FILE* f, const ZQ_Model& m, bool afterConversion) {
  std::fprintf(f, afterConversion ? "ZQ_TEKTRA_interface (nach Konvertierung)\n"
                                  : "ZQ_TEKTRA_interface (vor  Konvertierung)\n");
  std::fprintf(f, "modelName = %.*s\n", FIELD(m.modelName));
  std::fprintf(f, "selected modul = %.*s\n", FIELD(m.selectedModul));
  std::fprintf(f, "control-values: Code=%d, annex=%d\n", m.controlValues.Code, m.controlValues.annex);
  std::fprintf(f, "general-values: z-Axis from top to down=%d\n\n", m.bZAxisTopDown);
  WriteMaterial(f, m);
  WriteSections(f, m);
  WriteLoads(f, m);
}

void DumpModel(const ZQ_Model& m, bool afterConversion) {
  // No mapped path means no dump: the function returns before it formats anything.
  const std::optional<std::string> path = platform::MapPath(afterConversion ? kDumpAfter : kDumpBefore);
  if (!path) return;
  // Printed into memory and saved as any other file is: the dump's fixed
  // name may be a link (to a device, say) or a file its owner made read-only.
  char* text = nullptr;
  size_t size = 0;
  // The stream allocates the buffer and grows it as needed. text and size are dependable only
  // after a flush or close, so nothing may read them while the report is being written.
  std::FILE* f = open_memstream(&text, &size);
  if (f == nullptr) return;
  WriteModelDump(f, m, afterConversion);
  // Closing comes first because it completes text and size. If it fails, for example for lack of
  // memory, the report may be cut short and is not saved.
  if (std::fclose(f) == 0) platform::WriteFileAtomically(*path, std::string_view(text, size));
  // The buffer belongs to the caller once the stream is closed, and it comes from malloc, hence
  // free and not delete. This runs whether or not the report was saved.
  std::free(text);
}

// Writes to the caller's stream and leaves it open; a null stream is ignored. All figures come
// from GetMaxMinResultValue and GetResultCurve, where a mode number selects the quantity.
void ZQ_Model::DumpResults(FILE* pFile) {
  if (pFile == nullptr) return;
  std::fprintf(pFile, "model=%.*s,  modul=%.*s\n", FIELD(modelName), FIELD(selectedModul));
  std::fprintf(pFile, "---------------------------------------------------------\n");

  // "ZQ-VELK/S2" gives "VELKS2".
  const std::string_view code = FieldText(selectedModul);
  // The start is capped at the length because substr throws when it lies beyond the end: a code of
  // "ZQ" gives an empty id instead of an exception.
  std::string id(code.substr(std::min<std::size_t>(3, code.size()), 4));
  // Position 7, the slash in the example, is skipped without being looked at. "ZQ-TULP" has only 7
  // characters, so nothing is appended and the id stays "TULP".
  if (code.size() > 8) id += code.substr(8, 2);
  // TULP matches with any suffix, VELK only with H4 to H8. "ZQ-VELK/S2" therefore gets a single
  // pass with component 0.
  const bool perComponent = id.starts_with("TULP") || id == "VELKH4" || id == "VELKH5" || id == "VELKH6" ||
                            id == "VELKH7" || id == "VELKH8";

  for (int component = 0; component < (perComponent ? 4 : 1); ++component) {
    if (perComponent) {
      std::fprintf(pFile, "\niComponent=%d (only relevant for ZQ-TULP and ZQ-VELK/H4-ZQ-VELK/H8) \n\n", component);
    }
    // The last argument picks the extreme, 1 for the maximum and 2 for the minimum; GetResultCurve
    // below uses the same two values.
    const auto max = [&](int mode) { return GetMaxMinResultValue(mode, component, 1); };
    const auto min = [&](int mode) { return GetMaxMinResultValue(mode, component, 2); };
    // The two pairs labelled Mz are different quantities, read from modes 8 and 9.
    std::fprintf(pFile,
                 "(moments)        max/min Mx=%8.2lf, %8.2lf   max/min My=%8.2lf, %8.2lf   max/min Mz=%8.2lf, "
                 "%8.2lf   max/min Mz=%8.2lf, %8.2lf\n",
                 max(6), min(6), max(7), min(7), max(8), min(8), max(9), min(9));
    std::fprintf(pFile,
                 "(forces)         max/min Nx=%8.2lf, %8.2lf   max/min Vy=%8.2lf, %8.2lf   max/min Vz=%8.2lf, "
                 "%8.2lf\n",
                 max(3), min(3), max(4), min(4), max(5), min(5));
    std::fprintf(pFile,
                 "(deflection)     max/min dx=%8.2lf, %8.2lf   max/min dy=%8.2lf, %8.2lf   max/min dz=%8.2lf, "
                 "%8.2lf\n",
                 max(10), min(10), max(11), min(11), max(12), min(12));
    // Mode 0 carries both As values: As1 is its maximum, As2 its minimum with the sign turned, so
    // -3.2 prints as 3.20. Subtracting from 0.0 instead of negating keeps a zero minimum from
    // printing as -0.00.
    std::fprintf(pFile, "(utilization/As) utl=%6.2lf, As1=%6.2lf, As2=%6.2lf, asw=%6.2lf\n", max(2), max(0), 0.0 - min(0),
                 max(1));

    constexpr int kPoints = 100;
    // The curves follow this order in the report: moments, mode 0, utilization, then forces. Mode
    // 1 and the deflections (10 to 12) appear only as extremes above.
    for (int mode : {6, 7, 8, 9, 0, 2, 3, 4, 5}) {
      // Each extreme with its own positions: a curve of maxima only gives
      // no minima and would otherwise wipe the positions.
      std::vector<double> xMax(kPoints), yMax(kPoints), xMin(kPoints), yMin(kPoints);
      char title[16];
      const int nMax = GetResultCurve(mode, component, 1, kPoints, xMax.data(), yMax.data(), title);
      const int nMin = GetResultCurve(mode, component, 2, kPoints, xMin.data(), yMin.data(), title);
      // The longer curve supplies the positions, and on a tie the maxima do. With 100 maxima and
      // no minima, x comes from the maxima.
      const std::vector<double>& x = nMax >= nMin ? xMax : xMin;
      const int n = std::max(nMax, nMin);
      // A mode without points in either curve is left out entirely, before its title is used.
      if (n == 0) continue;
      std::fprintf(pFile, "\n%.*s\n", FIELD(title));
      for (int i = 0; i < n; ++i) {
        // Maximum and minimum are paired by index, not by position. Past the end of the shorter
        // curve its column shows the 0.00 the vector was created with, unless the call wrote
        // there.
        std::fprintf(pFile, "i=%2d, x=%6.2lf, max-Z=%8.2lf,  min=%8.2lf\n", i, x[i], yMax[i], yMin[i]);
      }
    }
  }
}

#undef FIELD

}  // namespace ZQ_TEKTRA_Interface
