// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The decimal separator, read afresh at every use. By default it is the process locale's
// (LC_NUMERIC), on Windows the user's locale's (hours/locale_decimal_separator.h); the windows
// install the user's locale as the source, tests and the command line install a fixed one.

#include <functional>

namespace tarvenock {

char32_t DecimalSeparator();

using DecimalSeparatorSource = std::function<char32_t()>;

// Replaces the source; an empty function restores the process locale's separator.
void SetDecimalSeparatorSource(DecimalSeparatorSource source);

// Sets a fixed separator for its lifetime and restores the previous source afterwards.
class ScopedDecimalSeparator {
 public:
  explicit ScopedDecimalSeparator(char32_t separator);
  ~ScopedDecimalSeparator();
  ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
  ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

 private:
  DecimalSeparatorSource previous_;
};

}  // namespace tarvenock
