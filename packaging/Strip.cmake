# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Run by CPack on the staged files: strips the program as Debian's dh_strip
# does, so that no debug symbols and no .comment or .note section ship.
file(GLOB_RECURSE programme "${CPACK_TEMPORARY_DIRECTORY}/*/bin/kalkulon")
if(NOT programme)
    message(FATAL_ERROR "no staged program under ${CPACK_TEMPORARY_DIRECTORY}")
endif()
foreach(programm IN LISTS programme)
    execute_process(COMMAND ${CPACK_STRIP_COMMAND} --strip-unneeded --remove-section=.comment
                            --remove-section=.note "${programm}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
