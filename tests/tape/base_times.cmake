# SPDX-License-Identifier: GPL-3.0-or-later
# The base-time list and the gap switch, without a window.
tarvenock_gtest(base_times_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/base_times_test.cpp
  LIBS tarvenock_tape)
