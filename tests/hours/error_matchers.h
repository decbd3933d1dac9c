// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Matchers for the value errors: the exact message the user sees.

#include <gmock/gmock.h>

#include <string>

#include "common/error.h"

namespace tarvenock::testing {

// Builds the matchers with which the tests check a refused input: each takes a callable, runs it,
// and requires one error type and its exact message. The message builders and constants hold the
// expected French texts, and the matchers compare them with StrEq, so a partial match is not
// enough.
inline std::string InvalidNumberMessage(const std::string& text) {
  return "'" + text + "' n'est pas une valeur flottante correcte";
}

inline std::string InvalidIntegerMessage(const std::string& text) {
  return "'" + text + "' n'est pas une valeur enti\u00e8re correcte";
}

// Being inline, these constants can sit in a header that several test files include.
inline constexpr const char* kDivisionByZeroMessage = "Division flottante par z\u00e9ro";
inline constexpr const char* kInvalidOperationMessage = "Op\u00e9ration flottante incorrecte";
inline constexpr const char* kOverflowMessage = "D\u00e9bordement flottant";

// EXPECT_THAT([&] { ... }, RaisesInvalidNumber("abc"));
inline auto RaisesInvalidNumber(const std::string& text) {
  return ::testing::ThrowsMessage<InvalidNumberError>(::testing::StrEq(InvalidNumberMessage(text)));
}

// The text is the piece the parser rejected, which may be shorter than the input: "7h3,5" is
// reported as '3,5'.
inline auto RaisesInvalidInteger(const std::string& text) {
  return ::testing::ThrowsMessage<InvalidIntegerError>(
      ::testing::StrEq(InvalidIntegerMessage(text)));
}

inline auto RaisesDivisionByZero() {
  return ::testing::ThrowsMessage<DivisionByZeroError>(::testing::StrEq(kDivisionByZeroMessage));
}

inline auto RaisesInvalidOperation() {
  return ::testing::ThrowsMessage<InvalidOperationError>(
      ::testing::StrEq(kInvalidOperationMessage));
}

inline auto RaisesOverflow() {
  return ::testing::ThrowsMessage<OverflowError>(::testing::StrEq(kOverflowMessage));
}

}  // namespace tarvenock::testing
