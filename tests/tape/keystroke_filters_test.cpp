// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual numpad and the allowed-character filter.

#include <gtest/gtest.h>

#include <string>

#include "common/utf8.h"
#include "hours/decimal_separator.h"
#include "tape/keys.h"
#include "tape/keystroke_filters.h"
#include "tests/support/recording_dialogs.h"

namespace tarvenock {
namespace {

using testing::RecordingDialogs;

// Checks the two steps a key can pass before it reaches an entry: VirtualPadKey, which turns a
// block of letters and signs into numpad keys, and FilterEntryChar, which returns an accepted key
// or opens a dialog and returns kNone. The filter depends on the decimal separator in force, so
// its tests set one with a scoped object, and recorded dialogs show the wording and position of a
// refusal.
TEST(VirtualPadKeyTest, MapsTheLetterBlockToAPad) {
  const std::u32string keysIn = U"\u00E8_\u00E7\u00E0uiopjklm,:!";
  // Paired by index with keysIn, so both strings need the same length: u gives 4, the comma gives
  // 0 and the colon gives the point.
  const std::u32string gives = U"789*456-123+0./";
  for (std::size_t i = 0; i < keysIn.size(); ++i) {
    EXPECT_EQ(VirtualPadKey(keysIn[i]), gives[i]) << utf8::Encode(keysIn[i]);
  }
  // Capitals are not mapped. The loop also visits the literal's terminating zero, which must come
  // back unchanged too.
  for (char32_t unchanged : U"UIEM;h H4+0.a\u00C8\u00C7\u00C0") {
    EXPECT_EQ(VirtualPadKey(unchanged), unchanged) << utf8::Encode(unchanged);
  }
}

TEST(VirtualPadKeyTest, IsIdempotent) {
  // The range takes in the mapped accented letters. A result must not itself be a mapped key: the
  // comma gives 0, and 0 stays 0.
  for (char32_t key = 0; key < 0x300; ++key) {
    EXPECT_EQ(VirtualPadKey(VirtualPadKey(key)), VirtualPadKey(key)) << static_cast<unsigned>(key);
  }
}

std::string Refusal(const std::string& ch) {
  return "The character '" + ch + "' can't be used\r\nto enter valid hours or numbers.";
}

TEST(FilterEntryCharTest, LetsThroughWhatWritesHoursAndNumbers) {
  const ScopedDecimalSeparator comma(U',');
  RecordingDialogs dialogs;
  for (char32_t key : U"0123456789hH,\b") {
    // Skips the terminating zero of the literal, which is not a key under test.
    if (key == 0) continue;
    EXPECT_EQ(FilterEntryChar(key, dialogs, 10, 20), key) << utf8::Encode(key);
  }
  // The point is turned into the separator in force instead of being refused.
  EXPECT_EQ(FilterEntryChar(U'.', dialogs, 10, 20), U',');
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST(FilterEntryCharTest, RefusesEverythingElseWithTheCharacterNamed) {
  const ScopedDecimalSeparator comma(U',');
  for (char32_t key : {U' ', U'a', U'+', U'-', U'%', U'\t', keys::kEscape, keys::kEnter, U'\u00E9',
                       keys::kTimes, U'\u20AC'}) {
    // A new recorder per key, so index 0 is this key's dialog.
    RecordingDialogs dialogs;
    EXPECT_EQ(FilterEntryChar(key, dialogs, 10, 20), keys::kNone);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, DialogKind::Custom);
    EXPECT_EQ(dialogs.shown()[0].buttons, DialogButtons::Ok);
    EXPECT_EQ(dialogs.shown()[0].text, Refusal(utf8::Encode(key)));
    EXPECT_EQ(dialogs.shown()[0].position, DialogPosition::At(10, 20));
  }
}

TEST(FilterEntryCharTest, FollowsTheSeparatorOfTheMoment) {
  RecordingDialogs dialogs;
  {
    const ScopedDecimalSeparator point(U'.');
    EXPECT_EQ(FilterEntryChar(U'.', dialogs, 0, 0), U'.');
    // With the point in force the comma is refused, not converted; the conversion goes one way.
    EXPECT_EQ(FilterEntryChar(U',', dialogs, 0, 0), keys::kNone);
  }
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].text, Refusal(","));
}

TEST(FilterEntryCharTest, AnAxisAtANegativeCoordinateKeepsTheDefault) {
  const ScopedDecimalSeparator comma(U',');
  RecordingDialogs dialogs;
  FilterEntryChar(U'x', dialogs, -5, 30);
  FilterEntryChar(U'x', dialogs, 40, -1);
  FilterEntryChar(U'x', dialogs, 0, 0);
  ASSERT_EQ(dialogs.shown().size(), 3u);
  // Each axis is judged alone: -5 leaves the horizontal one unset while 30 is kept. Zero is a real
  // coordinate.
  EXPECT_EQ(dialogs.shown()[0].position, (DialogPosition{std::nullopt, 30}));
  EXPECT_EQ(dialogs.shown()[1].position, (DialogPosition{40, std::nullopt}));
  EXPECT_EQ(dialogs.shown()[2].position, DialogPosition::At(0, 0));
}

}  // namespace
}  // namespace tarvenock
