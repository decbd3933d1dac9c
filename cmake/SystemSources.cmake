# SPDX-License-Identifier: GPL-3.0-or-later
# The few files that meet the operating system come in two forms, <name>_posix.cpp and
# <name>_windows.cpp, behind one header; the target gets the host's form of each name.
function(tarvenock_system_sources target)
  foreach(name IN LISTS ARGN)
    if(WIN32)
      target_sources(${target} PRIVATE ${name}_windows.cpp)
    else()
      target_sources(${target} PRIVATE ${name}_posix.cpp)
    endif()
  endforeach()
endfunction()
