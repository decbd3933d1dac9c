# SPDX-License-Identifier: GPL-3.0-or-later
# Two layouts of the same files.
#
# Installed (cmake --install, the .deb): the programs in bin/, the printing module in the
# project's library folder (lib/<multiarch>/tarvenock/ under /usr), the help files in
# share/tarvenock/ and the windows' translations in share/tarvenock/translations/, the desktop
# entry, the AppStream metadata, the icons, the manual pages (English and French) and the
# copyright in their usual places under share/. The programs then keep their settings in the
# user's configuration folder (settings/settings_file.h).
#
# Portable (component "portable", installed only when asked for: the .tar.gz): the programs, the
# printing module, the help files and the translations side by side in one folder, with the
# licence. The help file beside the programs is what makes them keep their settings in that folder.

set(TARVENOCK_APP_ID org.tarvenock.Tarvenock)
set(TARVENOCK_HELP_FILES ${PROJECT_SOURCE_DIR}/windows/help/Quorvane.hlp
                         ${PROJECT_SOURCE_DIR}/windows/help/VeltHelp.hlp)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)

# The help files go beside the programs in the build tree, which makes it a portable folder.
foreach(help ${TARVENOCK_HELP_FILES})
  get_filename_component(name ${help} NAME)
  configure_file(${help} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name} COPYONLY)
endforeach()

# Manual pages (English, and French in fr/) and the changelog are shipped compressed, without a
# time stamp in the gzip header. The changelog and the copyright are the Debian source package's
# (debian/), which the package built by dpkg-buildpackage ships too.
set(compressed)
foreach(source packaging/tarvenock.1 packaging/tarvenock-cli.1 packaging/fr/tarvenock.1
               packaging/fr/tarvenock-cli.1 debian/changelog)
  string(REGEX REPLACE "^(packaging|debian)/" "" name ${source})
  set(output ${PROJECT_BINARY_DIR}/packaging/${name}.gz)
  get_filename_component(output_dir ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/${source} > ${output}
    DEPENDS ${PROJECT_SOURCE_DIR}/${source} VERBATIM)
  list(APPEND compressed ${output})
endforeach()
add_custom_target(tarvenock_compressed_docs ALL DEPENDS ${compressed})

# A stripped install (cmake --install --strip, CPack) also drops the sections nothing reads at run
# time, as Debian's dh_strip does: the compilers' .comment and the .note section.
function(tarvenock_strip_sections destination component targets)
  foreach(program ${targets})
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/$<TARGET_FILE_NAME:${program}>\"
                        COMMAND_ERROR_IS_FATAL ANY)
      endif()" COMPONENT ${component} ${ARGN})
  endforeach()
endfunction()

set(programs tarvenock-cli)
if(TARVENOCK_GUI)
  list(APPEND programs tarvenock)
endif()

# ---- Installed --------------------------------------------------------------------------------
install(TARGETS ${programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT installed)
tarvenock_strip_sections(${CMAKE_INSTALL_BINDIR} installed "${programs}")
if(TARVENOCK_GUI)
  install(TARGETS tarvenock_printing_module LIBRARY DESTINATION ${TARVENOCK_MODULE_DIR}
          COMPONENT installed)
  tarvenock_strip_sections(${TARVENOCK_MODULE_DIR} installed tarvenock_printing_module)
endif()
install(FILES ${TARVENOCK_HELP_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tarvenock
        COMPONENT installed)
if(TARVENOCK_GUI)
  install(FILES ${TARVENOCK_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/tarvenock/translations
          COMPONENT installed)
endif()
# The desktop's files, the manual pages and Debian's documentation are for Linux; a Windows
# installation has its Start-menu entry from the setup (packaging/windows/) and the licence.
if(NOT WIN32)
  install(FILES ${packaging}/${TARVENOCK_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT installed)
  install(FILES ${packaging}/${TARVENOCK_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT installed)
  install(FILES ${PROJECT_SOURCE_DIR}/windows/icons/tarvenock.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${TARVENOCK_APP_ID}.svg COMPONENT installed)
  foreach(size 16 22 24 32 48 64 128 256)
    if(EXISTS ${PROJECT_SOURCE_DIR}/windows/icons/tarvenock-${size}.png)
      set(png ${PROJECT_SOURCE_DIR}/windows/icons/tarvenock-${size}.png)
    else()
      set(png ${packaging}/icons/tarvenock-${size}.png)
    endif()
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${TARVENOCK_APP_ID}.png COMPONENT installed)
  endforeach()
  install(FILES ${PROJECT_BINARY_DIR}/packaging/tarvenock.1.gz
                ${PROJECT_BINARY_DIR}/packaging/tarvenock-cli.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT installed)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/fr/tarvenock.1.gz
                ${PROJECT_BINARY_DIR}/packaging/fr/tarvenock-cli.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man1 COMPONENT installed)
  # The changelog is the package's (its versions carry a Debian revision): changelog.Debian.
  install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvenock COMPONENT installed)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvenock RENAME changelog.Debian.gz
          COMPONENT installed)
  install(FILES ${packaging}/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tarvenock
          COMPONENT installed)
else()
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvenock
          COMPONENT installed)
endif()

# ---- Portable ---------------------------------------------------------------------------------
install(TARGETS ${programs} RUNTIME DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)
tarvenock_strip_sections(. portable "${programs}" EXCLUDE_FROM_ALL)
if(TARVENOCK_GUI)
  install(TARGETS tarvenock_printing_module LIBRARY DESTINATION . COMPONENT portable
          EXCLUDE_FROM_ALL)
  tarvenock_strip_sections(. portable tarvenock_printing_module EXCLUDE_FROM_ALL)
endif()
install(FILES ${TARVENOCK_HELP_FILES} ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .
        COMPONENT portable EXCLUDE_FROM_ALL)
if(TARVENOCK_GUI)
  install(FILES ${TARVENOCK_QM_FILES} DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)
endif()

# ---- Windows ----------------------------------------------------------------------------------
include(${PROJECT_SOURCE_DIR}/cmake/WindowsRuntime.cmake)
