# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# The Windows files for schools, built with the program: the Windows
# Installer package kalkulon-<version>.msi (wixl, from Debian's msitools) and
# the portable kalkulon-<version>-portable.zip (kalkulon.exe, LICENSE.txt,
# LIESMICH.txt). Both hold the stripped program.
find_program(KALKULON_WIXL wixl REQUIRED)
set(verteilung ${CMAKE_BINARY_DIR}/verteilung)
set(KALKULON_VERTEILUNG ${verteilung}) # the files as shipped, for the tests
set(verteilt_exe ${verteilung}/kalkulon.exe)
add_custom_command(OUTPUT ${verteilt_exe}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${verteilung}
    COMMAND ${CMAKE_STRIP} -o ${verteilt_exe} $<TARGET_FILE:kalkulon>
    DEPENDS kalkulon VERBATIM)

# Texts for Windows: CRLF line ends, UTF-8 with its byte-order mark.
function(kalkulon_windows_text quelle ziel)
    file(READ ${quelle} text)
    string(REPLACE "\n" "\r\n" text "${text}")
    string(ASCII 239 187 191 bom)
    file(WRITE ${ziel} "${bom}${text}")
endfunction()
kalkulon_windows_text(${PROJECT_SOURCE_DIR}/LICENSE ${verteilung}/LICENSE.txt)
kalkulon_windows_text(${PROJECT_SOURCE_DIR}/packaging/LIESMICH.txt ${verteilung}/LIESMICH.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/packaging/LIESMICH.txt)

# kalkulon_msi(FILE VERSION): the package for VERSION (the tests build a
# newer one to upgrade to). wixl takes the files from the folder it runs in:
# the one with the files as shipped, not the build folder with the
# unstripped program.
configure_file(${PROJECT_SOURCE_DIR}/packaging/kalkulon.wxs ${verteilung}/kalkulon.wxs COPYONLY)
# The icon beside them once, for both packages (the two are built side by side).
add_custom_command(OUTPUT ${verteilung}/kalkulon.ico
    COMMAND ${CMAKE_COMMAND} -E copy ${KALKULON_ICO} ${verteilung}/kalkulon.ico
    DEPENDS ${KALKULON_ICO} VERBATIM)
# The same files give the same bytes (tools/msi_reproduzierbar.py: the codes
# derived from the version and the files, the build's time for every time).
function(kalkulon_msi datei version)
    add_custom_command(OUTPUT ${datei}
        COMMAND ${KALKULON_PYTHON} ${PROJECT_SOURCE_DIR}/tools/msi_reproduzierbar.py ${datei} kalkulon.wxs
                ${version} ${KALKULON_WIXL} -D Homepage=${KALKULON_HOMEPAGE}
        WORKING_DIRECTORY ${verteilung}
        DEPENDS ${verteilt_exe} ${verteilung}/kalkulon.ico ${verteilung}/kalkulon.wxs
                ${verteilung}/LICENSE.txt ${verteilung}/LIESMICH.txt ${PROJECT_SOURCE_DIR}/tools/msi_reproduzierbar.py
        VERBATIM)
endfunction()
set(KALKULON_HOMEPAGE "https://kalkulon.example.org" CACHE STRING "Home page named in the package")
set(KALKULON_MSI ${CMAKE_BINARY_DIR}/kalkulon-${PROJECT_VERSION}.msi)
kalkulon_msi(${KALKULON_MSI} ${PROJECT_VERSION})

set(KALKULON_ZIP ${CMAKE_BINARY_DIR}/kalkulon-${PROJECT_VERSION}-portable.zip)
add_custom_command(OUTPUT ${KALKULON_ZIP}
    COMMAND ${KALKULON_PYTHON} ${PROJECT_SOURCE_DIR}/tools/zip_reproduzierbar.py ${KALKULON_ZIP} ${verteilung}
            kalkulon.exe LICENSE.txt LIESMICH.txt
    DEPENDS ${verteilt_exe} ${verteilung}/LICENSE.txt ${verteilung}/LIESMICH.txt
            ${PROJECT_SOURCE_DIR}/tools/zip_reproduzierbar.py VERBATIM)

add_custom_target(kalkulon_windows_dateien ALL DEPENDS ${KALKULON_MSI} ${KALKULON_ZIP})

# A newer package of the same program, for the upgrade test.
math(EXPR naechster "${PROJECT_VERSION_PATCH} + 1")
set(KALKULON_NEUERE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${naechster})
set(KALKULON_NEUERES_MSI ${CMAKE_BINARY_DIR}/tests/kalkulon-${KALKULON_NEUERE_VERSION}.msi)
kalkulon_msi(${KALKULON_NEUERES_MSI} ${KALKULON_NEUERE_VERSION})
add_custom_target(kalkulon_neueres_msi ALL DEPENDS ${KALKULON_NEUERES_MSI})
