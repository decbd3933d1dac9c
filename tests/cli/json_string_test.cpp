// SPDX-License-Identifier: GPL-3.0-or-later
// JsonString keeps the output UTF-8 and one line whatever bytes it is given: well-formed text
// passes, each maximal ill-formed subpart becomes one U+FFFD, controls are escaped.

#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvenock::cli {
namespace {

struct Case {
  const char* what;
  std::string bytes;
  std::string json;
};

#define R "\xEF\xBF\xBD"  // U+FFFD

class JsonStringCases : public ::testing::TestWithParam<Case> {};

TEST_P(JsonStringCases, WritesValidJson) {
  EXPECT_EQ(JsonString(GetParam().bytes), GetParam().json) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, JsonStringCases,
    ::testing::Values(
        // The edges of each well-formed range come through untouched.
        Case{"U+007F", "\x7F", "\"\x7F\""}, Case{"U+0080", "\xC2\x80", "\"\xC2\x80\""},
        Case{"U+07FF", "\xDF\xBF", "\"\xDF\xBF\""},
        Case{"U+0800", "\xE0\xA0\x80", "\"\xE0\xA0\x80\""},
        Case{"U+D7FF", "\xED\x9F\xBF", "\"\xED\x9F\xBF\""},
        Case{"U+E000", "\xEE\x80\x80", "\"\xEE\x80\x80\""},
        Case{"U+FFFF", "\xEF\xBF\xBF", "\"\xEF\xBF\xBF\""},
        Case{"U+10000", "\xF0\x90\x80\x80", "\"\xF0\x90\x80\x80\""},
        Case{"U+10FFFF", "\xF4\x8F\xBF\xBF", "\"\xF4\x8F\xBF\xBF\""},
        // Just outside them: every byte is a subpart of its own.
        Case{"overlong U+007F", "\xC1\xBF", "\"" R R "\""},
        Case{"overlong U+07FF", "\xE0\x9F\xBF", "\"" R R R "\""},
        Case{"overlong U+FFFF", "\xF0\x8F\xBF\xBF", "\"" R R R R "\""},
        Case{"U+D800", "\xED\xA0\x80", "\"" R R R "\""},
        Case{"U+DFFF", "\xED\xBF\xBF", "\"" R R R "\""},
        Case{"U+110000", "\xF4\x90\x80\x80", "\"" R R R R "\""},
        Case{"lead F5", "\xF5\x80\x80\x80", "\"" R R R R "\""},
        // A well-formed start cut short is one subpart, at the end or before any other byte.
        Case{"cut two-byte", "a\xC3", "\"a" R "\""},
        Case{"cut three-byte", "\xE2\x82z", "\"" R "z\""},
        Case{"cut four-byte", "\xF0\x9F\x98z", "\"" R "z\""},
        Case{"cut before a lead", "\xF0\x9F\x98\xE2\x82\xAC", "\"" R "\xE2\x82\xAC\""},
        Case{"cut after E0 A0", "\xE0\xA0", "\"" R "\""},
        Case{"cut after F4 8F BF", "\xF4\x8F\xBF", "\"" R "\""},
        // The Unicode standard's example of maximal subparts.
        Case{"mixed",
             "a\xF1\x80\x80\xE1\x80\xC2"
             "b\x80"
             "c\x80\xBF"
             "d",
             "\"a" R R R "b" R "c" R R "d\""},
        // Escapes.
        Case{"quote and backslash", "\"\\", "\"\\\"\\\\\""},
        Case{"line controls", "\n\r\t", "\"\\n\\r\\t\""},
        Case{"other controls", std::string("\x00\x01\x1F", 3), "\"\\u0000\\u0001\\u001f\""},
        Case{"a control after a broken byte", "\xC3\n", "\"" R "\\n\""}));

#undef R

}  // namespace
}  // namespace tarvenock::cli
