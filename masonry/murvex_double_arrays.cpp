/*
 * Moves records between arrays of doubles and typed structs by walking a table of field offsets
 * and kinds, so the same loops serve each record type. Reading takes separate passes, checks first
 * and writes last, so a rejected array never leaves a half-filled record. The table must belong to
 * the record passed in, as the untyped pointer allows no check of that here.
 */
#include "murvex_double_arrays.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace Murvex {

namespace {

bool ToInt(double value, std::int32_t& out) {
  // Truncating before the range test lets 2147483647.9 pass as 2147483647, while 2147483648.0
  // fails; casting an out-of-range double would be undefined behaviour.
  const double whole = std::trunc(value);
  if (!(whole >= std::numeric_limits<std::int32_t>::min() &&
        whole <= std::numeric_limits<std::int32_t>::max()))
    return false;  // also NaN
  out = static_cast<std::int32_t>(whole);
  return true;
}

}  // namespace

bool FieldsFromDoubles(std::span<const FieldDesc> fields, const double* in, void* record) {
  if (!in) return false;
  // Needs its own pass before readIf is used: a NaN flag compares unequal to 0.0 and would count
  // as set.
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].kind != FieldKind::Output && !std::isfinite(in[i])) return false;
  std::int32_t whole = 0;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].readIf >= 0 && in[fields[i].readIf] == 0.0) continue;
    const bool bCode = fields[i].kind == FieldKind::Code;
    if ((fields[i].kind == FieldKind::Int || bCode) && !ToInt(in[i], whole)) return false;
    if (bCode && double(whole) != in[i]) return false;
  }

  auto* bytes = static_cast<unsigned char*>(record);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    unsigned char* at = bytes + fields[i].offset;
    switch (fields[i].kind) {
      case FieldKind::Double: std::memcpy(at, &in[i], sizeof(double)); break;
      case FieldKind::Int:
      case FieldKind::Code:
        if (!ToInt(in[i], whole)) whole = 0;  // a field not read
        std::memcpy(at, &whole, sizeof whole);
        break;
      // Stored as exactly 0 or 1, so an input of 0.5 comes back from FieldsToDoubles as 1.0.
      case FieldKind::Bool: *at = in[i] != 0.0 ? 1 : 0; break;
      case FieldKind::Output: {
        const double zero = 0.0;
        std::memcpy(at, &zero, sizeof zero);
        break;
      }
    }
  }
  return true;
}

void FieldsToDoubles(std::span<const FieldDesc> fields, const void* record, double* out) {
  if (!out) return;
  const auto* bytes = static_cast<const unsigned char*>(record);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const unsigned char* at = bytes + fields[i].offset;
    switch (fields[i].kind) {
      case FieldKind::Double:
      case FieldKind::Output: std::memcpy(&out[i], at, sizeof(double)); break;
      case FieldKind::Int:
      case FieldKind::Code: {
        std::int32_t v;
        std::memcpy(&v, at, sizeof v);
        out[i] = v;
        break;
      }
      case FieldKind::Bool: out[i] = *at != 0 ? 1.0 : 0.0; break;
    }
  }
}

bool FieldsFinite(std::span<const FieldDesc> fields, const void* record) {
  const auto* bytes = static_cast<const unsigned char*>(record);
  for (const FieldDesc& f : fields) {
    // Ints and bools cannot hold NaN or infinity, and outputs are not input.
    if (f.kind != FieldKind::Double) continue;
    double v;
    std::memcpy(&v, bytes + f.offset, sizeof v);
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace Murvex
