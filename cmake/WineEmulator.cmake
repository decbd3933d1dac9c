# SPDX-License-Identifier: GPL-3.0-or-later
# A Windows build made on Linux runs its programs (the tests, the test discovery) under Wine,
# through <build>/wine-run, which CMake puts in front of every command of a Windows executable.
if(WIN32 AND CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(TARVENOCK_WINEPREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)
endif()

# Sets out to the folders of the DLLs a Windows program of this build loads beyond the system's:
# the mingw runtime's and, once it is found, the Windows Qt's. wine-run puts them on the program's
# PATH; the install layouts copy from them (WindowsRuntime.cmake).
function(tarvenock_windows_dll_dirs out)
  set(dirs)
  foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(found_dir ${found} DIRECTORY)
    get_filename_component(found_dir ${found_dir} REALPATH)
    list(APPEND dirs ${found_dir})
  endforeach()
  if(TARGET Qt6::Core)
    get_target_property(qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
    get_filename_component(qt_bin ${qt_core} DIRECTORY)
    list(APPEND dirs ${qt_bin})
  endif()
  set(${out} ${dirs} PARENT_SCOPE)
endfunction()

# Writes the wrapper once the Windows Qt is known: its DLLs, and the mingw runtime's, must be on
# the program's PATH.
function(tarvenock_write_wine_run)
  if(NOT CMAKE_CROSSCOMPILING_EMULATOR STREQUAL "${PROJECT_BINARY_DIR}/wine-run")
    return()
  endif()
  tarvenock_windows_dll_dirs(path)
  list(JOIN path ";" TARVENOCK_WINEPATH)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/wine-run.in ${PROJECT_BINARY_DIR}/wine-run @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
endfunction()

# Sets out to a command that runs target from a script or another program: the target's file, or
# on a Windows build a small script beside it that runs it through the emulator.
function(tarvenock_runnable out target)
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}-emulated)
    file(GENERATE OUTPUT ${script}
         CONTENT "#!/bin/sh\nexec ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${target}> \"$@\"\n"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set(${out} ${script} PARENT_SCOPE)
  else()
    set(${out} $<TARGET_FILE:${target}> PARENT_SCOPE)
  endif()
endfunction()
