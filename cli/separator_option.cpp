// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/separator_option.h"

#include <cstdio>
#include <string_view>

#include "cli/arguments.h"
#include "common/utf8.h"

namespace tarvenock::cli {
namespace {

// Characters with a meaning of their own: the digits and the hours letter of hour texts, the
// exponent letter of numbers (with "e" as separator, 1e5 would read both ways), the operators and
// the percent of the tape keys, and the braces of key scripts.
constexpr std::u32string_view kTaken = U"0123456789hHeE+-*/x%={}";

struct Range {
  char32_t first;
  char32_t last;
};

// Code points that show nothing by themselves, or nothing agreed upon.
constexpr Range kInvisible[] = {
    {0x0000, 0x0020},    // controls and the blank
    {0x007F, 0x00A0},    // delete, the C1 controls, no-break space
    {0x00AD, 0x00AD},    // soft hyphen
    {0x0300, 0x036F},    // combining diacritical marks
    {0x061C, 0x061C},    // Arabic letter mark
    {0x115F, 0x1160},    // Hangul fillers
    {0x1680, 0x1680},    // Ogham space mark
    {0x180E, 0x180E},    // Mongolian vowel separator
    {0x1AB0, 0x1AFF},    // combining diacritical marks extended
    {0x1DC0, 0x1DFF},    // combining diacritical marks supplement
    {0x2000, 0x200F},    // spaces, zero-width characters, direction marks
    {0x2028, 0x202F},    // line and paragraph separators, embeddings, narrow no-break space
    {0x205F, 0x206F},    // medium space, word joiner, invisible operators, isolates
    {0x20D0, 0x20FF},    // combining marks for symbols
    {0x3000, 0x3000},    // ideographic space
    {0x3164, 0x3164},    // Hangul filler
    {0xD800, 0xF8FF},    // surrogates, private use
    {0xFDD0, 0xFDEF},    // non-characters
    {0xFE00, 0xFE0F},    // variation selectors
    {0xFE20, 0xFE2F},    // combining half marks
    {0xFEFF, 0xFEFF},    // byte order mark
    {0xFFA0, 0xFFA0},    // halfwidth Hangul filler
    {0xFFF0, 0xFFFD},    // specials, U+FFFD included: it is what a broken byte reads as
    {0xE0000, 0x10FFFF}  // tags, variation selectors supplement, private use planes
};

bool Visible(char32_t cp) {
  if ((cp & 0xFFFE) == 0xFFFE) return false;  // the last two code points of every plane
  for (const Range& range : kInvisible) {
    if (cp >= range.first && cp <= range.last) return false;
  }
  return true;
}

}  // namespace

char32_t ParseSeparator(const std::string& text) {
  const auto refuse = [&](const char* why) -> char32_t {
    throw UsageError("--separator expects " + std::string(why) + ", not '" + text + "'");
  };
  if (!utf8::IsValid(text)) return refuse("UTF-8 text");
  const std::u32string decoded = utf8::Decode(text);
  if (decoded.size() != 1) return refuse("one character");
  const char32_t cp = decoded[0];
  if (!Visible(cp)) {
    // Shown by its number: the character itself would show nothing, or break the line.
    char number[16];
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(cp));
    throw UsageError("--separator expects a visible, non-blank character, not " +
                     std::string(number));
  }
  if (kTaken.find(cp) != std::u32string_view::npos) {
    return refuse("a character other than 0-9 h H e E + - * / x % = { }");
  }
  return cp;
}

}  // namespace tarvenock::cli
