// SPDX-License-Identifier: GPL-3.0-or-later
#include "hours/decimal_separator.h"

#include <gtest/gtest.h>

#include <clocale>

namespace tarvenock {
namespace {

// Checks where the decimal separator comes from: the process locale when no source is set,
// otherwise the source, with scoped objects laid over either. The source is shared by the whole
// process, so each test sets or clears it first.
TEST(DecimalSeparatorTest, DefaultsToTheProcessLocale) {
  SetDecimalSeparatorSource({});
  ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);
  EXPECT_EQ(DecimalSeparator(), U'.');
}

TEST(DecimalSeparatorTest, SourceIsAskedAtEveryCall) {
  char32_t current = U',';
  // The lambda holds a reference to a local variable, so the source must be cleared before the
  // test returns.
  SetDecimalSeparatorSource([&current] { return current; });
  EXPECT_EQ(DecimalSeparator(), U',');
  current = U'\u066B';
  EXPECT_EQ(DecimalSeparator(), U'\u066B');
  SetDecimalSeparatorSource({});
  EXPECT_EQ(DecimalSeparator(), U'.');
}

TEST(DecimalSeparatorTest, ScopedSeparatorsNestAndRestore) {
  SetDecimalSeparatorSource({});
  {
    ScopedDecimalSeparator comma(U',');
    EXPECT_EQ(DecimalSeparator(), U',');
    {
      ScopedDecimalSeparator dot(U'.');
      EXPECT_EQ(DecimalSeparator(), U'.');
    }
    EXPECT_EQ(DecimalSeparator(), U',');
  }
  EXPECT_EQ(DecimalSeparator(), U'.');
}

}  // namespace
}  // namespace tarvenock
