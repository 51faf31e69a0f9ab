# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# The one time every artefact carries, so the same commit gives the same
# bytes: SOURCE_DATE_EPOCH as the reproducible-builds convention has it.
# Kept when the builder sets it (a Debian build sets it from
# debian/changelog); otherwise the commit's time in a git checkout; outside
# one (a tarball), the newest release of CHANGELOG.md (Changelog.cmake,
# included before). Sets KALKULON_SOURCE_DATE_EPOCH and puts it into the
# environment of what reads it: every custom command of the build (rcc
# stamps its resources with it), on Windows every link (MinGW's linker
# stamps the program), CPack (its package) and this configure run. Not the
# compiles: nothing compiled reads it, and a new time with each commit would
# compile every file again.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(KALKULON_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
    if(NOT KALKULON_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
        message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${KALKULON_SOURCE_DATE_EPOCH}\", "
                            "not a number of seconds since 1970; set it to one (date +%s) or unset it")
    endif()
else()
    set(KALKULON_SOURCE_DATE_EPOCH "")
    find_program(KALKULON_GIT git)
    if(KALKULON_GIT AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/.git")
        execute_process(COMMAND ${KALKULON_GIT} -C "${CMAKE_CURRENT_SOURCE_DIR}" log -1 --format=%ct
                        OUTPUT_VARIABLE KALKULON_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE git_ergebnis ERROR_QUIET)
        if(NOT git_ergebnis EQUAL 0)
            set(KALKULON_SOURCE_DATE_EPOCH "")
        endif()
        # A new commit, or another one checked out, configures the build again.
        execute_process(COMMAND ${KALKULON_GIT} -C "${CMAKE_CURRENT_SOURCE_DIR}" rev-parse --absolute-git-dir
                        OUTPUT_VARIABLE git_ordner OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        foreach(datei HEAD logs/HEAD)
            if(git_ordner AND EXISTS "${git_ordner}/${datei}")
                set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${git_ordner}/${datei}")
            endif()
        endforeach()
    endif()
    if(NOT KALKULON_SOURCE_DATE_EPOCH)
        # The release's day and time, in UTC, as seconds since 1970.
        string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ "${KALKULON_RELEASE_DATE}")
        set(jahr ${CMAKE_MATCH_1})
        math(EXPR monat "${CMAKE_MATCH_2}")
        math(EXPR tag "${CMAKE_MATCH_3}")
        string(REGEX MATCH "^([0-9]+):([0-9]+)$" _ "${KALKULON_RELEASE_TIME}")
        math(EXPR stunde "${CMAKE_MATCH_1}")
        math(EXPR minute "${CMAKE_MATCH_2}")
        # Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's days_from_civil).
        if(monat LESS_EQUAL 2)
            math(EXPR jahr "${jahr} - 1")
        endif()
        math(EXPR aera "${jahr} / 400")
        math(EXPR jahr_der_aera "${jahr} - ${aera} * 400")
        if(monat GREATER 2)
            math(EXPR m "${monat} - 3")
        else()
            math(EXPR m "${monat} + 9")
        endif()
        math(EXPR tag_des_jahres "(153 * ${m} + 2) / 5 + ${tag} - 1")
        math(EXPR tag_der_aera "${jahr_der_aera} * 365 + ${jahr_der_aera} / 4 - ${jahr_der_aera} / 100 + ${tag_des_jahres}")
        math(EXPR tage "${aera} * 146097 + ${tag_der_aera} - 719468")
        math(EXPR KALKULON_SOURCE_DATE_EPOCH "${tage} * 86400 + ${stunde} * 3600 + ${minute} * 60")
    endif()
endif()
set(ENV{SOURCE_DATE_EPOCH} "${KALKULON_SOURCE_DATE_EPOCH}")
set(zeit_umgebung ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${KALKULON_SOURCE_DATE_EPOCH})
list(JOIN zeit_umgebung " " zeit_umgebung)
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${zeit_umgebung}")
if(WIN32)
    set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${zeit_umgebung}")
endif()
# For the test that builds the artefacts a second time with the same time.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/source-date-epoch "${KALKULON_SOURCE_DATE_EPOCH}\n")
