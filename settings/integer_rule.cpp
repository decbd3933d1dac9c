// SPDX-License-Identifier: GPL-3.0-or-later
// The integer reading rule of the settings file: an optional sign and decimal digits within the
// 32-bit range, or "$" (or a leading 0x) and at most eight significant hexadecimal digits taken as
// a 32-bit pattern; leading spaces only, nothing after the digits.

#include <cstdint>
#include <string>
#include <string_view>

#include "settings/ini_file.h"

namespace tarvenock {
namespace {

constexpr std::int64_t kMaxMagnitude = std::int64_t{1} << 31;  // |INT32_MIN|
constexpr std::uint64_t kMaxPattern = 0xFFFFFFFFu;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::int32_t ReadIntegerRule(std::string_view text, std::int32_t def) {
  // "0x1F" reads as "$1F"; "0x" alone stays as it is and fails below.
  std::string replaced;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    replaced = "$";
    replaced += text.substr(2);
    text = replaced;
  }
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  if (pos == text.size()) return def;

  if (text[pos] == '$') {
    ++pos;
    if (pos == text.size()) return def;
    std::uint64_t value = 0;
    for (; pos < text.size(); ++pos) {
      const int digit = HexDigit(text[pos]);
      if (digit < 0) return def;
      value = value * 16 + static_cast<std::uint64_t>(digit);
      if (value > kMaxPattern) return def;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  }

  bool negative = false;
  if (text[pos] == '+' || text[pos] == '-') {
    negative = text[pos] == '-';
    ++pos;
  }
  if (pos == text.size()) return def;
  std::int64_t magnitude = 0;
  for (; pos < text.size(); ++pos) {
    if (!IsDecimalDigit(text[pos])) return def;
    magnitude = magnitude * 10 + (text[pos] - '0');
    if (magnitude > kMaxMagnitude) return def;
  }
  if (!negative && magnitude == kMaxMagnitude) return def;
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace tarvenock
