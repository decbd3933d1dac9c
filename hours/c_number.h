// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading a number written in the C library's own notation ("-12.5e3", a point as separator),
// whatever the process locale says: the one call of the number reading that meets the system.

namespace tarvenock {

// strtold's contract (end, errno = ERANGE on overflow and underflow), for text that uses '.' as
// its decimal separator in every locale.
long double StrToLongDoubleC(const char* text, char** end);

}  // namespace tarvenock
