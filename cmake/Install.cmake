# The installed layout and the Debian package.
#
# The executable goes to bin; the modules it loads go to lib/clockmark, the
# folder RunDesktop and the workbook, calendar and salvage loaders look in
# beside ../bin. That path is the program's own, not a library folder for the
# linker, so it stays lib/clockmark rather than the multiarch
# CMAKE_INSTALL_LIBDIR.
set(CLOCKMARK_MODULE_DIR lib/clockmark)
install(TARGETS clockmark RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS clockmark-workbook clockmark-calendar clockmark-salvage
  LIBRARY DESTINATION ${CLOCKMARK_MODULE_DIR})
if(CLOCKMARK_GUI)
  # The desktop module loads the sound and report chart modules from its own folder.
  install(TARGETS clockmark-desktop clockmark-sound clockmark-report-chart
    LIBRARY DESTINATION ${CLOCKMARK_MODULE_DIR})
endif()

set(CLOCKMARK_MAINTAINER "Clockmark maintainers <clockmark@example.org>" CACHE STRING
  "The Debian package's maintainer")

set(CPACK_PACKAGE_NAME clockmark)
set(CPACK_PACKAGE_VENDOR "Clockmark")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal work-time clock for the desktop")
set(CPACK_PACKAGE_DESCRIPTION
  "Punch IN when the working day starts and OUT when it ends, and around breaks.
Clockmark keeps every day's punches in one XML file, shows one day at a time
with its total, tells you how much of the working day is left and when you may
go home, or how much overtime you have worked. It has reminders, exports to
text, CSV and spreadsheet workbooks, a command line, a tray icon and a D-Bus
automation service.")
set(CPACK_PACKAGE_CONTACT "${CLOCKMARK_MAINTAINER}")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
# The package installs where the configured paths point (the D-Bus activation
# file names the installed executable): configure with -DCMAKE_INSTALL_PREFIX=/usr.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME clockmark)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CLOCKMARK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CLOCKMARK_MAKER_URL}")
# dpkg-shlibdeps reads every ELF file of the package, the modules included, so
# the Qt Widgets, Multimedia, libxlsxwriter, libical and libxml2 they need are
# listed too.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR})
# The icons are drawn by Qt's SVG icon plug-in and a Wayland session is
# spoken to by Qt's Wayland platform plug-in, both loaded at run time where
# dpkg-shlibdeps cannot see them (without the latter the program would run
# through XWayland); xdg-open shows the help and opens exports.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-wayland")
# Qt's own words (Yes, No, Cancel) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, bash-completion, qt6-translations-l10n")
include(CPack)
