// SPDX-License-Identifier: GPL-3.0-or-later
#include "hours/decimal_separator.h"

#include <utility>

#include "hours/locale_decimal_separator.h"

namespace tarvenock {
namespace {

// Takes the separator from one shared source function if one is set, otherwise from the C locale
// at each call; the scoped class swaps that source and later puts the old one back.
DecimalSeparatorSource& Source() {
  static DecimalSeparatorSource source;
  return source;
}

}  // namespace

char32_t DecimalSeparator() {
  const DecimalSeparatorSource& source = Source();
  return source ? source() : LocaleDecimalSeparator();
}

void SetDecimalSeparatorSource(DecimalSeparatorSource source) { Source() = std::move(source); }

ScopedDecimalSeparator::ScopedDecimalSeparator(char32_t separator) : previous_(Source()) {
  // Captured by value, since the lambda outlives the constructor's parameter.
  Source() = [separator] { return separator; };
}

ScopedDecimalSeparator::~ScopedDecimalSeparator() { Source() = std::move(previous_); }

}  // namespace tarvenock
