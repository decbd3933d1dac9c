// SPDX-License-Identifier: GPL-3.0-or-later
#include "hours/operands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "error_matchers.h"
#include "hours/decimal_separator.h"

namespace tarvenock {
namespace {

using ::tarvenock::testing::RaisesDivisionByZero;
using ::tarvenock::testing::RaisesInvalidInteger;
using ::tarvenock::testing::RaisesInvalidNumber;
using ::tarvenock::testing::RaisesInvalidOperation;
using ::tarvenock::testing::RaisesOverflow;

using Operation = std::function<std::string(std::string_view, std::string_view)>;

// Checks the four operations on operands given as text, each a number, a duration or a percentage.
// The kinds of the pair decide first whether it has a meaning, and a refused pair gives an empty
// string. Otherwise the operands are read from left to right, computed in long double and written
// as a duration or a number. Tables name the operation by its character, which OperationFor turns
// into the function to call; errors are checked by direct calls, since they are exceptions and not
// results.
struct Case {
  const char* a;
  char op;
  const char* b;
  const char* expected;  // "" for a refused pair
};

// The default branch serves '/', so a mistyped operator in a table would divide instead of
// failing.
Operation OperationFor(char op) {
  switch (op) {
    case '+':
      return AddOperands;
    case '-':
      return SubtractOperands;
    case '*':
      return MultiplyOperands;
    default:
      return DivideOperands;
  }
}

void ExpectResults(const Case* begin, const Case* end) {
  for (const Case* c = begin; c != end; ++c) {
    // The trace spells out the whole calculation, because the operands alone do not tell which
    // function ran.
    SCOPED_TRACE(std::string(c->a) + " " + c->op + " " + c->b);
    EXPECT_EQ(OperationFor(c->op)(c->a, c->b), c->expected);
  }
}

class OperandsTest : public ::testing::Test {
 protected:
  ScopedDecimalSeparator separator_{U','};
};

TEST_F(OperandsTest, EachKindCombinationGivesItsKindOfResult) {
  // Order matters when a number meets a duration: "7h30" * "2" is 900 minutes, "15h00", while "2"
  // * "7h30" is 2 * 7,5, "15". Likewise "90" / "7h30" is 90 / 7,5 = 12, and "7h30" / "4" is 112,5
  // minutes, which the tie to even makes 112, "1h52".
  const Case cases[] = {
      // Durations add and subtract in minutes; numbers as numbers.
      {"7h30", '+', "1h45", "9h15"},
      {"1h00", '-', "2h30", "-1h30"},
      {"-0h30", '+', "0h15", "-0h15"},
      {"7 h 30", '+', "0h30", "8h00"},
      {"7h75", '+', "0h00", "8h15"},
      {"1,5h30", '+', "0h00", "2h00"},
      {"1,5", '+', "2,25", "3,75"},
      {"0,1", '+', "0,2", "0,3"},
      {"1", '-', "3", "-2"},
      // A duration times a number is a duration; a number times a duration counts decimal hours.
      {"7h30", '*', "2", "15h00"},
      {"2", '*', "7h30", "15"},
      {"12", '*', "7h30", "90"},
      {"2", '*', "7h45", "15,5"},
      {"3", '*', "0h20", "1"},
      {"1,5", '*', "2", "3"},
      // Ratio, number per hour, duration shared out, plain quotient.
      {"7h30", '/', "2h30", "3"},
      {"90", '/', "7h30", "12"},
      {"7h30", '/', "4", "1h52"},
      {"10", '/', "4", "2,5"},
      {"1", '/', "3", "0,333333333333333"},
      {"2", '/', "3", "0,666666666666667"},
      {"1h00", '/', "3h00", "0,333333333333333"},
      {"0h00", '/', "7h30", "0"},
      {"0", '/', "5", "0"},
  };
  ExpectResults(std::begin(cases), std::end(cases));
}

TEST_F(OperandsTest, DurationsRoundToTheEvenMinuteOnlyWhenWritten) {
  // The unrounded minutes reach the writing step, where ties go to the even minute: 465 / 2 is
  // 232,5 and gives 232, "3h52". Half a minute therefore gives "0h00", but one and a half gives
  // "0h02".
  const Case cases[] = {
      {"7h45", '/', "2", "3h52"},                                  // 232,5 minutes
      {"0h01", '*', "2,5", "0h02"},                                // 2,5
      {"0h01", '*', "3,5", "0h04"},                                // 3,5
      {"-0h01", '*', "2,5", "-0h02"},                              // -2,5
      {"0h01", '/', "3", "0h00"},     {"1h00", '/', "7", "0h09"},  // 8,57...
      {"0h01", '*', "0,5", "0h00"},   {"0h01", '*', "1,5", "0h02"},
  };
  ExpectResults(std::begin(cases), std::end(cases));
}

TEST_F(OperandsTest, RefusesMeaninglessPairsAndPercentagesWithoutReading) {
  // Refusal rests on the kinds alone: number with duration in a sum or difference, duration times
  // duration, or a percentage on either side. It also comes before the zero check, so "0" / "0%"
  // gives an empty string and not an error.
  const Case cases[] = {
      {"7h30", '+', "2", ""},
      {"2", '+', "7h30", ""},
      {"7h30", '-', "2", ""},
      {"2", '-', "7h30", ""},
      {"7h30", '*', "1h00", ""},
      {"10%", '+', "5", ""},
      {"5", '-', "10%", ""},
      {"7h30", '*', "%", ""},
      {"%", '/', "%", ""},
      // Nothing is read from a refused pair, so malformed operands raise nothing.
      {"abc", '+', "7h30", ""},
      {"7hx", '-', "abc", ""},
      {"h", '*', "h", ""},
      {"abc%", '/', "0", ""},
      {"0", '/', "0%", ""},
  };
  ExpectResults(std::begin(cases), std::end(cases));
}

TEST_F(OperandsTest, ReadsTheSeparatorInForce) {
  // The separator applies to operands and result alike, including the hours of a duration.
  ScopedDecimalSeparator dot(U'.');
  const Case cases[] = {
      {"1.5", '+', "2.25", "3.75"},
      {"2", '*', "7h45", "15.5"},
      {"1.5h30", '+', "0h00", "2h00"},
      {"1", '/', "3", "0.333333333333333"},
  };
  ExpectResults(std::begin(cases), std::end(cases));
  EXPECT_THAT([] { AddOperands("1,5", "1"); }, RaisesInvalidNumber("1,5"));
}

TEST_F(OperandsTest, DivisionByZero) {
  // The divisor may be zero as a number or as a duration, with either sign. The dividend picks the
  // error: nonzero gives a division by zero, zero an invalid operation.
  EXPECT_THAT([] { DivideOperands("5", "0"); }, RaisesDivisionByZero());
  EXPECT_THAT([] { DivideOperands("7h30", "0"); }, RaisesDivisionByZero());
  EXPECT_THAT([] { DivideOperands("7h30", "0h00"); }, RaisesDivisionByZero());
  EXPECT_THAT([] { DivideOperands("5", "0h00"); }, RaisesDivisionByZero());
  EXPECT_THAT([] { DivideOperands("-5", "-0"); }, RaisesDivisionByZero());
  EXPECT_THAT([] { DivideOperands("0", "0"); }, RaisesInvalidOperation());
  EXPECT_THAT([] { DivideOperands("0h00", "0h00"); }, RaisesInvalidOperation());
  EXPECT_THAT([] { DivideOperands("0h00", "0"); }, RaisesInvalidOperation());
  EXPECT_THAT([] { DivideOperands("0", "-0h00"); }, RaisesInvalidOperation());
}

TEST_F(OperandsTest, ResultsBeyondTheirRangeAreErrors) {
  // 40 000 000 hours are 2 400 000 000 minutes, beyond 32 bits.
  EXPECT_THAT([] { AddOperands("40000000h00", "0h00"); }, RaisesInvalidOperation());
  // 450 minutes times 1E9 is a valid long double; it fails because a duration is written from a
  // 32-bit minute count.
  EXPECT_THAT([] { MultiplyOperands("7h30", "1E9"); }, RaisesInvalidOperation());
  EXPECT_THAT([] { DivideOperands("7h30", "1E-9"); }, RaisesInvalidOperation());
  // This is the longest duration that can be written: 35791394 * 60 + 7 = 2147483647 minutes.
  EXPECT_EQ(AddOperands("35791394h07", "0h00"), "35791394h07");
  // Beyond the extended range.
  EXPECT_THAT([] { AddOperands("1E4932", "1E4932"); }, RaisesOverflow());
  EXPECT_THAT([] { SubtractOperands("-1E4932", "1E4932"); }, RaisesOverflow());
  EXPECT_THAT([] { MultiplyOperands("1E4000", "1E4000"); }, RaisesOverflow());
  EXPECT_THAT([] { DivideOperands("1E4000", "1E-4000"); }, RaisesOverflow());
  EXPECT_THAT([] { MultiplyOperands("1E4931", "1E3h"); }, RaisesOverflow());
  // One minute is 1/60 hour, so the quotient is 6E4932, beyond the range although the dividend is
  // not.
  EXPECT_THAT([] { DivideOperands("1E4931", "0h01"); }, RaisesOverflow());
  // An underflow is no error.
  EXPECT_EQ(MultiplyOperands("1E-4000", "1E-4000"), "0");
}

TEST_F(OperandsTest, ReadingErrorsNameTheFirstBadOperand) {
  // When both operands are malformed, the left one must be reported, so the reading order is part
  // of the contract.
  EXPECT_THAT([] { AddOperands("abc", "1"); }, RaisesInvalidNumber("abc"));
  EXPECT_THAT([] { AddOperands("abc", "def"); }, RaisesInvalidNumber("abc"));
  EXPECT_THAT([] { AddOperands("1", "def"); }, RaisesInvalidNumber("def"));
  EXPECT_THAT([] { AddOperands("7h3,5", "1h00"); }, RaisesInvalidInteger("3,5"));
  // The empty text is the missing hours of "h30"; reading the right operand first would report
  // "7x" instead.
  EXPECT_THAT([] { SubtractOperands("h30", "7xh30"); }, RaisesInvalidNumber(""));
  EXPECT_THAT([] { MultiplyOperands("7h30", "x"); }, RaisesInvalidNumber("x"));
  EXPECT_THAT([] { MultiplyOperands("x", "h"); }, RaisesInvalidNumber("x"));
  // The dividend is valid here, so the error comes from the divisor's minutes.
  EXPECT_THAT([] { DivideOperands("7h", "7h3x"); }, RaisesInvalidInteger("3x"));
  // A malformed dividend is read before the divisor is looked at.
  EXPECT_THAT([] { DivideOperands("abc", "0"); }, RaisesInvalidNumber("abc"));
}

}  // namespace
}  // namespace tarvenock
