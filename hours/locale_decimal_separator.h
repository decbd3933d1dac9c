// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The system's decimal separator, where the default separator meets the system.

namespace tarvenock {

// The process locale's LC_NUMERIC separator on POSIX; on Windows the user's locale's (its
// LOCALE_SDECIMAL, with the user's own changes), whatever the C library's locale is set to, since
// the C library there knows the separator only in the ANSI code page. '.' when the locale has
// none or it is not a single character.
char32_t LocaleDecimalSeparator();

}  // namespace tarvenock
