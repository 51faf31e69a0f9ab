# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Build for the browser (WebAssembly) with Debian's emscripten, against the
# Qt that scripts/qt-web.sh and the MPFR and GMP that scripts/mpfr-web.sh
# build once per machine. Qt's own toolchain file is used, chained to
# Debian's emscripten one; Qt looks for an emsdk, which web_environment
# (scripts/lib/web-environment.sh) lays out in the cache. Programs run under node through
# cmake/node-run.sh, so ctest works as usual.
foreach(teil qt mpfr)
    execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../scripts/${teil}-web.sh --print-prefix
                    OUTPUT_VARIABLE prefix OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT EXISTS ${prefix}/.fertig)
        message(FATAL_ERROR "${prefix} is not built yet: run bash scripts/${teil}-web.sh (once per machine)")
    endif()
    set(KALKULON_WEB_${teil} ${prefix})
endforeach()

execute_process(COMMAND bash -c "source '${CMAKE_CURRENT_LIST_DIR}/../scripts/common.sh' && source \"\$ROOT/scripts/lib/web-environment.sh\" && web_environment && echo \"$EMSDK\""
                OUTPUT_VARIABLE emsdk OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(ENV{EMSDK} ${emsdk})
set(QT_CHAINLOAD_TOOLCHAIN_FILE /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
# Before emscripten's toolchain file, which would take node as it is.
set(CMAKE_CROSSCOMPILING_EMULATOR bash ${CMAKE_CURRENT_LIST_DIR}/node-run.sh)
include(${KALKULON_WEB_qt}/lib/cmake/Qt6/qt.toolchain.cmake)

# Extended computes with MPFR here: long double is not the x87's format.
# Always the build that scripts/mpfr-web.sh names now.
set(KALKULON_MPFR_INCLUDE ${KALKULON_WEB_mpfr}/include CACHE PATH "" FORCE)
set(KALKULON_MPFR ${KALKULON_WEB_mpfr}/lib/libmpfr.a CACHE FILEPATH "" FORCE)
set(KALKULON_GMP ${KALKULON_WEB_mpfr}/lib/libgmp.a CACHE FILEPATH "" FORCE)
