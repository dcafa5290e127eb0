/*
 * Turns ints and doubles into text and back without losing a bit, NaN payloads included. The
 * parsers take the whole text or fail, and on failure leave the caller's value alone.
 */
#include "number_text.h"

#include <bit>
#include <charconv>
#include <cstdint>

namespace zqdom {
namespace {

constexpr uint64_t kQuietNan = 0x7ff8000000000000ull;
constexpr uint64_t kSignBit = 0x8000000000000000ull;
constexpr std::string_view kNanPayloadPrefix = "nan(0x";

}  // namespace

std::string FormatInt(int value) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

bool ParseInt(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  int v = 0;
  const auto r = std::from_chars(text.data(), end, v);
  // from_chars stops at the first character it cannot use, so "12a" is caught by the pointer test.
  if (text.empty() || r.ec != std::errc() || r.ptr != end) return false;
  value = v;
  return true;
}

std::string FormatDouble(double value) {
  const uint64_t bits = std::bit_cast<uint64_t>(value);
  // The sign is masked off so that both quiet NaNs take the plain path below. Bits
  // 7ff8000000000001 become "nan(0x7ff8000000000001)".
  if (value != value && (bits & ~kSignBit) != kQuietNan) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(kNanPayloadPrefix);
    for (int shift = 60; shift >= 0; shift -= 4) out += kHex[(bits >> shift) & 0xf];
    out += ')';
    return out;
  }
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

bool ParseDouble(std::string_view text, double& value) {
  if (text.starts_with(kNanPayloadPrefix) && text.ends_with(')')) {
    // The prefix ends in 'x', so the ')' is a further character and this length cannot go below
    // zero.
    const std::string_view hex =
        text.substr(kNanPayloadPrefix.size(), text.size() - kNanPayloadPrefix.size() - 1);
    uint64_t bits = 0;
    const auto r = std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
    if (hex.empty() || r.ec != std::errc() || r.ptr != hex.data() + hex.size()) return false;
    const double v = std::bit_cast<double>(bits);
    // "nan(0x3ff0000000000000)" holds the bits of 1.0 and is refused.
    if (v == v) return false;  // the form is kept for NaNs
    value = v;
    return true;
  }
  const char* end = text.data() + text.size();
  double v = 0;
  const auto r = std::from_chars(text.data(), end, v);
  // Numbers beyond the range of a double, such as "1e999", fail here too.
  if (text.empty() || r.ec != std::errc() || r.ptr != end) return false;
  // from_chars gives the quiet NaN for "nan" and "-nan" alike on some
  // libraries; the sign is part of the bits.
  if (v != v) v = std::bit_cast<double>(kQuietNan | (text.front() == '-' ? kSignBit : 0));
  value = v;
  return true;
}

// Text of blanks alone becomes empty, which ParseInt and ParseDouble refuse. The result views the
// caller's text.
std::string_view TrimBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace zqdom
