# SPDX-License-Identifier: GPL-3.0-or-later
# CPack: the .deb of the installed layout and the portable .tar.gz (cmake/Install.cmake), built
# by scripts/package.
set(CPACK_PACKAGE_NAME tarvenock)
set(CPACK_PACKAGE_VENDOR "The Tarvenock project")
set(CPACK_PACKAGE_CONTACT "The Tarvenock project <tarvenock@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for working hours")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The .deb's version is the program's with a Debian revision: 2.0-1 (debian/changelog).
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "DEB;TGZ")
# The generator decides which layout goes in (cmake/PackageLayout.cmake.in).
configure_file(${PROJECT_SOURCE_DIR}/cmake/PackageLayout.cmake.in
               ${PROJECT_BINARY_DIR}/PackageLayout.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/PackageLayout.cmake)
# The same bytes from every build of one commit (cmake/ReproducibleArchive.cmake).
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/ReproducibleArchive.cmake)

set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries do not tell: the windows' Arial is Liberation Sans, a Wayland session
# without XWayland needs Qt's Wayland platform, and Qt's own dialogs and buttons speak the
# program's languages with Qt's translations (the program's own are built into it).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tarvenock adds and subtracts durations such as 7h30 and plain numbers on a\n"
    "calculating tape, and shows the running subtotal with its gap to a weekly base\n"
    "time. Two tool windows convert between hours and minutes and decimal hours, and\n"
    "compute the duration between two clock times. tarvenock-cli is the same\n"
    "calculator from a shell.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")

include(CPack)
