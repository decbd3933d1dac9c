# SPDX-License-Identifier: GPL-3.0-or-later
# What a Windows copy needs beside the programs, in both layouts: Qt's platform and style plugins,
# Qt's own translations for the windows' languages, a qt.conf that tells Qt where they lie, and the
# DLLs the programs, the module and the plugins import (the Windows Qt's and the mingw runtime's),
# found from their import tables (packaging/windows/pe_imports.py). Nothing else of Qt: no image
# format is read from a file (the program's pictures are built in), printing is Qt's own.
#
# Installed: all of it in bin/ but the translations, which join the program's in
# share/tarvenock/translations/. Portable: all of it in the one folder.
if(NOT WIN32 OR NOT TARVENOCK_GUI)
  return()
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(qt_prefix ${QT6_INSTALL_PREFIX})
set(qt_plugins ${qt_prefix}/${QT6_INSTALL_PLUGINS})
set(qt_translations)
foreach(language IN LISTS TARVENOCK_LANGUAGES)
  list(APPEND qt_translations ${qt_prefix}/${QT6_INSTALL_TRANSLATIONS}/qtbase_${language}.qm)
endforeach()
tarvenock_windows_dll_dirs(runtime_dirs)

# component destination_of_programs destination_of_translations qt.conf
function(tarvenock_windows_runtime component bin translations conf)
  install(FILES ${qt_plugins}/platforms/qwindows.dll DESTINATION ${bin}/platforms
          COMPONENT ${component} ${ARGN})
  install(FILES ${qt_plugins}/styles/qwindowsvistastyle.dll DESTINATION ${bin}/styles
          COMPONENT ${component} ${ARGN})
  install(FILES ${qt_translations} DESTINATION ${translations} COMPONENT ${component} ${ARGN})
  install(FILES ${conf} DESTINATION ${bin} RENAME qt.conf COMPONENT ${component} ${ARGN})
  install(CODE "
    set(strip)
    if(CMAKE_INSTALL_DO_STRIP)
      set(strip --strip \"${CMAKE_STRIP}\")
      file(GLOB_RECURSE plugins \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${bin}/*/*.dll\")
      foreach(plugin \${plugins})
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${plugin}
                        COMMAND_ERROR_IS_FATAL ANY)
      endforeach()
    endif()
    execute_process(COMMAND \"${Python3_EXECUTABLE}\"
                            \"${PROJECT_SOURCE_DIR}/packaging/windows/pe_imports.py\" copy
                            \"${CMAKE_OBJDUMP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${bin}\"
                            \${strip} ${runtime_dirs}
                    COMMAND_ERROR_IS_FATAL ANY)" COMPONENT ${component} ${ARGN})
endfunction()

tarvenock_windows_runtime(installed ${CMAKE_INSTALL_BINDIR}
                          ${CMAKE_INSTALL_DATADIR}/tarvenock/translations
                          ${PROJECT_SOURCE_DIR}/packaging/windows/qt-installed.conf)
tarvenock_windows_runtime(portable . . ${PROJECT_SOURCE_DIR}/packaging/windows/qt-portable.conf
                          EXCLUDE_FROM_ALL)
