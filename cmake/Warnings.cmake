# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings for every target of the project; TARVENOCK_WERROR turns them into errors (the test build).
option(TARVENOCK_WERROR "Treat warnings as errors" OFF)

function(tarvenock_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(TARVENOCK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
