# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How the configure treats what a test needs and the system lacks, of every kind (a program, a
# Python module, a pkg-config library, a CMake package): in CI (CI=true) and with
# TAVOLEN_REQUIRE_ALL_TESTS it fails, naming it and its package; elsewhere it leaves the tests out
# and says so. A name that no package of scripts/install-deps gives fails the configure anywhere.
# Each case configures the project in probe/ in a folder of its own under WORK_DIR.
cmake_minimum_required(VERSION 3.25)

set(missing "tavolen-no-such-name is missing \\(Debian package tavolen-no-such-package, scripts/install-deps test\\)")
# CI | TAVOLEN_REQUIRE_ALL_TESTS | kind | names, by commas | what follows
set(cases
    "true|OFF|tools|sh,tavolen-no-such-name|fails"
    "|ON|tools|sh,tavolen-no-such-name|fails"
    "|OFF|tools|sh,tavolen-no-such-name|left out"
    "false|OFF|tools|tavolen-no-such-name|left out"
    "true|ON|tools|sh|found"
    "|ON|python_modules|sys,tavolen-no-such-name|fails"
    "|OFF|python_modules|tavolen-no-such-name|left out"
    "true|ON|python_modules|sys|found"
    "|ON|pkg_config|tavolen-no-such-name|fails"
    "|OFF|pkg_config|tavolen-no-such-name|left out"
    "|ON|package|tavolen-no-such-name|fails"
    "|OFF|package|tavolen-no-such-name|left out"
    "|OFF|tools|tavolen-nameless|has no package"
    "|OFF|python_modules|sys,tavolen-nameless|has no package")
set(failures 0)
set(index 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 ci)
    list(GET fields 1 require)
    list(GET fields 2 kind)
    list(GET fields 3 names)
    list(GET fields 4 expected)
    math(EXPR index "${index} + 1")
    file(REMOVE_RECURSE ${WORK_DIR}/${index})
    execute_process(COMMAND ${CMAKE_COMMAND} -E env CI=${ci} ${CMAKE_COMMAND} --no-warn-unused-cli
        -S ${CMAKE_CURRENT_LIST_DIR}/probe -B ${WORK_DIR}/${index} -DTAVOLEN_REQUIRE_ALL_TESTS=${require}
        -DCASE_KIND=${kind} "-DCASE_NAMES=${names}"
        RESULT_VARIABLE exit_code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REGEX REPLACE "[ \n]+" " " err "${err}") # CMake wraps its errors' lines
    set(passed FALSE)
    if(expected STREQUAL "fails")
        if(NOT exit_code EQUAL 0 AND err MATCHES "${missing}: the tests that need it cannot run")
            set(passed TRUE)
        endif()
    elseif(expected STREQUAL "left out")
        if(exit_code EQUAL 0 AND out MATCHES "found: FALSE" AND err MATCHES "${missing}: the tests that need it are left out")
            set(passed TRUE)
        endif()
    elseif(expected STREQUAL "has no package")
        if(NOT exit_code EQUAL 0 AND err MATCHES "No Debian package in [^ ]*/scripts/install-deps gives tavolen-nameless")
            set(passed TRUE)
        endif()
    else()
        if(exit_code EQUAL 0 AND out MATCHES "found: TRUE" AND err STREQUAL "")
            set(passed TRUE)
        endif()
    endif()
    set(described "CI=${ci} TAVOLEN_REQUIRE_ALL_TESTS=${require} ${kind} ${names}")
    if(passed)
        message(STATUS "PASS ${described}: ${expected}")
    else()
        math(EXPR failures "${failures} + 1")
        message(STATUS "FAIL ${described}: expected ${expected}, got exit code ${exit_code}\n${out}${err}")
    endif()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} cases failed")
endif()
