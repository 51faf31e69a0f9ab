# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Cross build for 64-bit ARM Linux (Debian arm64) with Debian's
# g++-aarch64-linux-gnu against the sysroot of the machine's Debian arm64 packages that
# scripts/sysroot-arm64.sh makes once per machine. Qt's tools (moc, uic, rcc)
# are the build machine's own. Programs run under qemu-aarch64 (package
# qemu-user) through CMAKE_CROSSCOMPILING_EMULATOR, so ctest works as usual.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc) # GoogleTest enables C too
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../scripts/sysroot-arm64.sh --print-path
                OUTPUT_VARIABLE KALKULON_SYSROOT OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT EXISTS ${KALKULON_SYSROOT}/.fertig)
    message(FATAL_ERROR "The arm64 sysroot is not made yet: run bash scripts/sysroot-arm64.sh (once per machine)")
endif()
set(CMAKE_SYSROOT ${KALKULON_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's build tools from the build machine.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
# Debian's hardening flags as they are for arm64.
set(KALKULON_DEB_HOST_ARCH arm64)
set(CMAKE_CROSSCOMPILING_EMULATOR bash ${CMAKE_CURRENT_LIST_DIR}/qemu-run.sh ${KALKULON_SYSROOT})
