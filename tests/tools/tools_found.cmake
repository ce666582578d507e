# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How the configure treats a test's tool that is missing: in CI (CI=true) and with
# TAVOLEN_REQUIRE_ALL_TESTS it fails, naming the tool and its package; elsewhere it leaves the
# tests out and says so. Each case runs this script again, as cmake -P, with CASE_TOOLS set.
cmake_minimum_required(VERSION 3.25)
if(DEFINED CASE_TOOLS)
    include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/TavolenTools.cmake)
    list(APPEND tavolen_tool_packages tavolen-no-such-tool=tavolen-no-such-package)
    string(REPLACE "," ";" tools "${CASE_TOOLS}")
    tavolen_tools_found(found ${tools})
    message(STATUS "found: ${found}")
    return()
endif()

set(missing_message "tavolen-no-such-tool is missing \\(Debian package tavolen-no-such-package")
# CI | TAVOLEN_REQUIRE_ALL_TESTS | tools, by commas | what follows
set(cases
    "true|OFF|sh,tavolen-no-such-tool|fails"
    "|ON|sh,tavolen-no-such-tool|fails"
    "|OFF|sh,tavolen-no-such-tool|left out"
    "false|OFF|tavolen-no-such-tool|left out"
    "true|ON|sh|found")
set(failures 0)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 ci)
    list(GET fields 1 require)
    list(GET fields 2 tools)
    list(GET fields 3 expected)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env CI=${ci} ${CMAKE_COMMAND}
        -DTAVOLEN_REQUIRE_ALL_TESTS=${require} "-DCASE_TOOLS=${tools}" -P ${CMAKE_CURRENT_LIST_FILE}
        RESULT_VARIABLE exit_code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REGEX REPLACE "[ \n]+" " " err "${err}") # CMake wraps its errors' lines
    set(passed FALSE)
    if(expected STREQUAL "fails")
        if(NOT exit_code EQUAL 0 AND err MATCHES "${missing_message}, [^)]*\\): the tests that need it cannot run")
            set(passed TRUE)
        endif()
    elseif(expected STREQUAL "left out")
        if(exit_code EQUAL 0 AND out MATCHES "found: FALSE" AND err MATCHES "${missing_message}.*are left out")
            set(passed TRUE)
        endif()
    else()
        if(exit_code EQUAL 0 AND out MATCHES "found: TRUE" AND err STREQUAL "")
            set(passed TRUE)
        endif()
    endif()
    if(passed)
        message(STATUS "PASS CI=${ci} TAVOLEN_REQUIRE_ALL_TESTS=${require} tools=${tools}: ${expected}")
    else()
        math(EXPR failures "${failures} + 1")
        message(STATUS "FAIL CI=${ci} TAVOLEN_REQUIRE_ALL_TESTS=${require} tools=${tools}: expected ${expected}, "
            "got exit code ${exit_code}\n${out}${err}")
    endif()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} cases failed")
endif()
