# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Kalkulon for a web server: build/web/site/ holds the page, its script and
# style, the icon and the program (kalkulon.js, kalkulon.wasm); and
# kalkulon-<version>-web.zip holds that folder as kalkulon-<version>-web/.
set(KALKULON_SITE ${CMAKE_BINARY_DIR}/site)
set(KALKULON_WEB_ZIP ${CMAKE_BINARY_DIR}/kalkulon-${PROJECT_VERSION}-web.zip)
# The page's policy allows what the Qt built for it needs beyond the site's
# own files, as scripts/qt-web.sh recorded it beside that Qt.
set(csp_datei ${QT6_INSTALL_PREFIX}/kalkulon-csp.txt)
if(NOT EXISTS ${csp_datei})
    message(FATAL_ERROR "${csp_datei} is missing: build Qt for the browser with scripts/qt-web.sh")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${csp_datei})
file(STRINGS ${csp_datei} csp_zeilen)
foreach(zeile IN LISTS csp_zeilen)
    if(zeile MATCHES "^(style|img)-src ?(.*)$" AND NOT CMAKE_MATCH_2 STREQUAL "")
        string(TOUPPER ${CMAKE_MATCH_1} art)
        set(KALKULON_CSP_${art} " ${CMAKE_MATCH_2}")
    endif()
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/packaging/web/index.html.in ${CMAKE_BINARY_DIR}/index.html @ONLY)
set(seitenteile ${CMAKE_BINARY_DIR}/index.html ${PROJECT_SOURCE_DIR}/packaging/web/kalkulon-seite.js
    ${PROJECT_SOURCE_DIR}/packaging/web/kalkulon.css ${PROJECT_SOURCE_DIR}/resources/kalkulon.svg)
set(zipordner kalkulon-${PROJECT_VERSION}-web)
add_custom_command(OUTPUT ${KALKULON_WEB_ZIP}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${KALKULON_SITE} ${CMAKE_BINARY_DIR}/zip
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KALKULON_SITE}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:kalkulon>/kalkulon.js $<TARGET_FILE_DIR:kalkulon>/kalkulon.wasm
            ${seitenteile} ${KALKULON_SITE}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${KALKULON_SITE} ${CMAKE_BINARY_DIR}/zip/${zipordner}
    COMMAND ${KALKULON_PYTHON} ${PROJECT_SOURCE_DIR}/tools/zip_reproduzierbar.py ${KALKULON_WEB_ZIP}
            ${CMAKE_BINARY_DIR}/zip ${zipordner}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/zip
    DEPENDS kalkulon ${seitenteile} ${PROJECT_SOURCE_DIR}/tools/zip_reproduzierbar.py VERBATIM)
add_custom_target(kalkulon_site ALL DEPENDS ${KALKULON_WEB_ZIP})
