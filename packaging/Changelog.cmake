# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Reads CHANGELOG.md, the one place where releases are written down. Sets
#   KALKULON_VERSION, KALKULON_RELEASE_DATE   the newest release
#   KALKULON_RELEASE_TIME                     its time (HH:MM, 00:00 unless given)
#   KALKULON_RELEASES_XML                     its <release/> lines for AppStream
#   KALKULON_DEBIAN_CHANGELOG                 the Debian changelog of all releases
# A heading is "## VERSION – YYYY-MM-DD", or "## VERSION – YYYY-MM-DD HH:MM"
# for a second release on one day (Debian wants each entry later than the
# one before); its entries are "- " lines, which may go on in lines indented
# by two spaces.

# RFC 2822 date of a day and a time (HH:MM), as the Debian changelog wants it.
function(_kalkulon_rfc2822 datum zeit ergebnis)
    string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ "${datum}")
    set(jahr ${CMAKE_MATCH_1})
    math(EXPR monat "${CMAKE_MATCH_2} - 1")
    math(EXPR tag "${CMAKE_MATCH_3}")
    # Sakamoto's day of the week, 0 being Sunday.
    set(versatz 0 3 2 5 0 3 5 1 4 6 2 4)
    list(GET versatz ${monat} v)
    set(j ${jahr})
    if(monat LESS 2)
        math(EXPR j "${j} - 1")
    endif()
    math(EXPR wochentag "(${j} + ${j} / 4 - ${j} / 100 + ${j} / 400 + ${v} + ${tag}) % 7")
    set(tage Sun Mon Tue Wed Thu Fri Sat)
    set(monate Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET tage ${wochentag} t)
    list(GET monate ${monat} m)
    set(${ergebnis} "${t}, ${CMAKE_MATCH_3} ${m} ${jahr} ${zeit}:00 +0000" PARENT_SCOPE)
endfunction()

file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/../CHANGELOG.md" _zeilen ENCODING UTF-8)
# A new entry configures the build again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/../CHANGELOG.md")
set(KALKULON_VERSION "")
set(KALKULON_RELEASES_XML "")
set(KALKULON_DEBIAN_CHANGELOG "")
set(_version "")
set(_datum "")
set(_eintraege "")

macro(_kalkulon_schliesse_release)
    if(_version)
        _kalkulon_rfc2822("${_datum}" "${_zeit}" _rfc)
        string(APPEND KALKULON_DEBIAN_CHANGELOG
            "kalkulon (${_version}) unstable; urgency=medium\n\n${_eintraege}\n"
            " -- ${KALKULON_MAINTAINER}  ${_rfc}\n\n")
        string(APPEND KALKULON_RELEASES_XML "    <release version=\"${_version}\" date=\"${_datum}\"/>\n")
    endif()
endmacro()

foreach(_zeile IN LISTS _zeilen)
    if(_zeile MATCHES "^## ([0-9.]+) – ([0-9]+-[0-9]+-[0-9]+)( ([0-9][0-9]:[0-9][0-9]))?$")
        _kalkulon_schliesse_release()
        set(_version "${CMAKE_MATCH_1}")
        set(_datum "${CMAKE_MATCH_2}")
        set(_zeit "${CMAKE_MATCH_4}")
        if(NOT _zeit)
            set(_zeit "00:00")
        endif()
        set(_eintraege "")
        if(NOT KALKULON_VERSION)
            set(KALKULON_VERSION "${_version}")
            set(KALKULON_RELEASE_DATE "${_datum}")
            set(KALKULON_RELEASE_TIME "${_zeit}")
        endif()
    elseif(_version AND _zeile MATCHES "^- (.*)$")
        string(APPEND _eintraege "  * ${CMAKE_MATCH_1}\n")
    elseif(_version AND _zeile MATCHES "^  (.+)$")
        string(APPEND _eintraege "    ${CMAKE_MATCH_1}\n")
    endif()
endforeach()
_kalkulon_schliesse_release()

if(NOT KALKULON_VERSION)
    message(FATAL_ERROR "CHANGELOG.md names no release (\"## VERSION – YYYY-MM-DD\")")
endif()
