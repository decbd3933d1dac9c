// SPDX-License-Identifier: GPL-3.0-or-later
#include "hours/decimal_separator.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace tarvenock {
namespace {

TEST(DecimalSeparatorTest, DefaultsToTheProcessLocale) {
#ifdef _WIN32
  GTEST_SKIP() << "the Windows default is the user's locale, whatever the C library's says";
#else
  SetDecimalSeparatorSource({});
  ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);
  EXPECT_EQ(DecimalSeparator(), U'.');
#endif
}

// TARVENOCK_USER_DECIMAL names the separator of the user's locale that the test runs under
// (tests/hours/CMakeLists.txt: Wine takes the user's locale from LC_ALL); the C library's locale
// is set to "C" and must not matter.
TEST(DecimalSeparatorTest, OnWindowsDefaultsToTheUsersLocale) {
#ifndef _WIN32
  GTEST_SKIP() << "the POSIX default is the process locale's";
#else
  const char* expected = std::getenv("TARVENOCK_USER_DECIMAL");
  if (expected == nullptr) GTEST_SKIP() << "no user locale named for this run";
  SetDecimalSeparatorSource({});
  ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
  EXPECT_EQ(DecimalSeparator(), static_cast<char32_t>(expected[0]));
#endif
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
