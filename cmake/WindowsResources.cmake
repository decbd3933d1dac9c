# SPDX-License-Identifier: GPL-3.0-or-later
# A Windows program's resources (packaging/windows/version.rc.in): its version information and its
# application manifest, and for the GUI program its icon and the DPI awareness Windows needs to
# leave the drawing at each monitor's scale to Qt. Compiled by the mingw windres as CMake's RC
# language.
if(WIN32)
  enable_language(RC)
  find_program(TARVENOCK_ICOTOOL icotool REQUIRED)
endif()

# The program icon in the sizes Explorer, the taskbar and the Start menu ask for, made from the
# pictures the Linux icons come from. The 256-pixel picture stays a PNG inside the icon, as Windows
# expects; the others become bitmaps. icotool writes no time stamp: the same pictures give the
# same bytes.
function(tarvenock_windows_icon out)
  set(pictures)
  foreach(size 16 24 32 48 64 128)
    if(EXISTS ${PROJECT_SOURCE_DIR}/windows/icons/tarvenock-${size}.png)
      list(APPEND pictures ${PROJECT_SOURCE_DIR}/windows/icons/tarvenock-${size}.png)
    else()
      list(APPEND pictures ${PROJECT_SOURCE_DIR}/packaging/icons/tarvenock-${size}.png)
    endif()
  endforeach()
  set(large ${PROJECT_SOURCE_DIR}/packaging/icons/tarvenock-256.png)
  set(icon ${PROJECT_BINARY_DIR}/packaging/windows/tarvenock.ico)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging/windows
    COMMAND ${TARVENOCK_ICOTOOL} --create --output=${icon} ${pictures} --raw=${large}
    DEPENDS ${pictures} ${large}
    COMMENT "Making the Windows program icon"
    VERBATIM)
  set(${out} ${icon} PARENT_SCOPE)
endfunction()

# tarvenock_windows_resources(TARGET DESCRIPTION [GUI]): TARGET's resources; GUI adds the icon and
# the per-monitor DPI awareness and makes it a windowed program (no console of its own).
function(tarvenock_windows_resources target description)
  if(NOT WIN32)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 2 arg "GUI" "" "")
  set(TARVENOCK_RC_NAME ${target})
  set(TARVENOCK_RC_DESCRIPTION ${description})
  # Four numbers, as Windows writes a version: 2.0 is 2,0,0,0.
  set(numbers ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR})
  foreach(part PATCH TWEAK)
    if(PROJECT_VERSION_${part} STREQUAL "")
      list(APPEND numbers 0)
    else()
      list(APPEND numbers ${PROJECT_VERSION_${part}})
    endif()
  endforeach()
  list(JOIN numbers "," TARVENOCK_RC_VERSION_COMMAS)
  list(JOIN numbers "." TARVENOCK_RC_VERSION_DOTS)
  set(dir ${PROJECT_BINARY_DIR}/packaging/windows)
  set(TARVENOCK_RC_ICON "")
  set(TARVENOCK_RC_DPI "")
  set(depends)
  if(arg_GUI)
    tarvenock_windows_icon(icon)
    set(TARVENOCK_RC_ICON "1 ICON \"${icon}\"")
    list(APPEND depends ${icon})
    # Per-monitor v2 where Windows has it (10, 1703 on), per-monitor before; dpiAware is read by
    # the Windows versions that know no dpiAwareness.
    string(CONCAT TARVENOCK_RC_DPI
      "      <dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>\n"
      "      <dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2, PerMonitor</dpiAwareness>\n")
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  endif()
  set(TARVENOCK_RC_MANIFEST ${dir}/${target}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.manifest.in
                 ${TARVENOCK_RC_MANIFEST} @ONLY)
  list(APPEND depends ${TARVENOCK_RC_MANIFEST})
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version.rc.in ${dir}/${target}.rc @ONLY)
  set_source_files_properties(${dir}/${target}.rc PROPERTIES OBJECT_DEPENDS "${depends}")
  target_sources(${target} PRIVATE ${dir}/${target}.rc)
endfunction()
