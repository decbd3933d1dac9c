// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The standard output and error in binary mode on Windows, so that a line ends in "\n" there as
// on every other system (the C runtime's text mode writes "\r\n"); elsewhere there is nothing to
// do.

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

namespace tarvenock {

inline void UseBinaryStandardStreams() {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
}

}  // namespace tarvenock
