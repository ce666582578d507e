# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests need from the system (programs, libraries, protocol files, Python modules), and
# how the configure treats one that is missing. Tests of the whole program are added only where
# what they need is installed. Where something is missing, the configure fails in CI (CI=true)
# and with TAVOLEN_REQUIRE_ALL_TESTS, naming it and its Debian package; elsewhere it says that the
# tests that need it are left out.

# The Debian packages are those of scripts/install-deps, read from its groups: each group's array
# opens on a line of its own, and a member PACKAGE:NAME:NAME... gives the NAMEs that the configure
# looks for in PACKAGE besides the package's own name. Each is kept here as GROUP:PACKAGE:NAME...
cmake_path(SET tavolen_install_deps NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../scripts/install-deps)
file(READ ${tavolen_install_deps} tavolen_install_deps_text)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tavolen_install_deps})
string(REGEX REPLACE "#[^\n]*" "" tavolen_install_deps_text "${tavolen_install_deps_text}")
string(REGEX MATCHALL "\n[a-z]+=\\(\n[^)]*" tavolen_install_deps_groups "${tavolen_install_deps_text}")
set(tavolen_debian_packages)
foreach(group_text IN LISTS tavolen_install_deps_groups)
    string(REGEX REPLACE "[ \n]+" ";" members "${group_text}")
    list(FILTER members EXCLUDE REGEX "^$")
    list(POP_FRONT members group)
    string(REPLACE "=(" "" group ${group})
    list(TRANSFORM members PREPEND ${group}:)
    list(APPEND tavolen_debian_packages ${members})
endforeach()

# The packages that a Debian release may not carry at all (scripts/install-deps's one line).
string(REGEX MATCH "\nabsent_in_some_releases=\\(([^)]*)\\)" _ "${tavolen_install_deps_text}")
string(REGEX REPLACE "[ ]+" ";" tavolen_absent_in_some_releases "${CMAKE_MATCH_1}")
find_program(TAVOLEN_APT_CACHE apt-cache)

# tavolen_absent_from_release(RESULT PACKAGE): RESULT is true where PACKAGE may be absent and this
# Debian release's archive, as apt's lists have it, carries no such package: its tests are then a
# setup precondition that the release does not meet, said by name and not run, in CI too.
function(tavolen_absent_from_release result package)
    set(${result} FALSE PARENT_SCOPE)
    if(NOT package IN_LIST tavolen_absent_in_some_releases OR NOT TAVOLEN_APT_CACHE)
        return()
    endif()
    # Installable where apt has a candidate version of it (a package that others only name, as
    # testing's wine, has none); it has one of bash wherever it has lists at all.
    foreach(name bash ${package})
        execute_process(COMMAND ${TAVOLEN_APT_CACHE} policy ${name} OUTPUT_VARIABLE policy
            ERROR_QUIET)
        string(REGEX MATCH "Candidate: [^(\n]" candidate "${policy}")
        set(installable_${name} ${candidate})
    endforeach()
    if(installable_bash AND NOT installable_${package})
        set(${result} TRUE PARENT_SCOPE)
    endif()
endfunction()

# tavolen_debian_package(PACKAGE GROUP NAME): PACKAGE is the Debian package that gives NAME, and
# GROUP its group in scripts/install-deps. A NAME that no package there gives is an error of the
# project's own: the configure fails, whatever is installed.
function(tavolen_debian_package package_result group_result name)
    foreach(member IN LISTS tavolen_debian_packages)
        string(REPLACE ":" ";" fields ${member})
        list(POP_FRONT fields group)
        if(name IN_LIST fields)
            list(GET fields 0 package)
            set(${package_result} ${package} PARENT_SCOPE)
            set(${group_result} ${group} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "No Debian package in ${tavolen_install_deps} gives ${name}: add it to its "
        "group there, as PACKAGE:${name} where ${name} is not the package's name")
endfunction()

# tavolen_check(RESULT NAME FOUND [NAME FOUND]...): RESULT is true where every FOUND is, as a CMake
# condition; each NAME whose FOUND is not is missing, and the configure fails or says so. Each
# NAME's package is looked up either way, so that one which scripts/install-deps lacks fails the
# configure on every machine.
function(tavolen_check result)
    set(all_found TRUE)
    set(pairs "${ARGN}")
    while(NOT pairs STREQUAL "")
        list(POP_FRONT pairs name found)
        tavolen_debian_package(package group ${name})
        if(found)
            continue()
        endif()
        set(all_found FALSE)
        tavolen_absent_from_release(absent ${package})
        if(absent)
            get_property(reported GLOBAL PROPERTY tavolen_absent)
            if(NOT name IN_LIST reported)
                message(NOTICE "NOT RUN HERE: the tests that need ${name}: this release has no "
                    "Debian package ${package}")
                set_property(GLOBAL APPEND PROPERTY tavolen_absent ${name})
            endif()
            continue()
        endif()
        set(missing "${name} is missing (Debian package ${package}, scripts/install-deps ${group})")
        if(TAVOLEN_REQUIRE_ALL_TESTS OR "$ENV{CI}" STREQUAL "true")
            message(FATAL_ERROR "${missing}: the tests that need it cannot run")
        endif()
        # Said once, though several groups of tests may need it.
        get_property(reported GLOBAL PROPERTY tavolen_missing)
        if(NOT name IN_LIST reported)
            message(NOTICE "${missing}: the tests that need it are left out")
            set_property(GLOBAL APPEND PROPERTY tavolen_missing ${name})
        endif()
    endwhile()
    set(${result} ${all_found} PARENT_SCOPE)
endfunction()

# tavolen_tools_found(RESULT TOOL...): RESULT is true when every TOOL is on the path; the path of
# each is in TOOL_<TOOL>, as a C identifier.
function(tavolen_tools_found result)
    set(pairs)
    foreach(tool ${ARGN})
        string(MAKE_C_IDENTIFIER "TOOL_${tool}" variable)
        find_program(${variable} ${tool})
        list(APPEND pairs ${tool} "${${variable}}")
    endforeach()
    tavolen_check(found "${pairs}")
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# tavolen_python_modules_found(RESULT PYTHON MODULE...): RESULT is true when the interpreter
# PYTHON imports every MODULE.
function(tavolen_python_modules_found result python)
    set(pairs)
    foreach(module ${ARGN})
        execute_process(COMMAND ${python} -c "import ${module}" RESULT_VARIABLE exit_code
            OUTPUT_QUIET ERROR_QUIET)
        string(COMPARE EQUAL "${exit_code}" 0 imported)
        list(APPEND pairs ${module} ${imported})
    endforeach()
    tavolen_check(found "${pairs}")
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# tavolen_pkg_config_found(RESULT MODULE): RESULT is true when pkg-config knows the library MODULE;
# its target is then PkgConfig::MODULE.
function(tavolen_pkg_config_found result module)
    find_package(PkgConfig QUIET)
    tavolen_check(found pkg-config "${PKG_CONFIG_FOUND}")
    if(found)
        pkg_check_modules(${module} QUIET IMPORTED_TARGET ${module})
        tavolen_check(found ${module} "${${module}_FOUND}")
    endif()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# tavolen_package_found(RESULT PACKAGE): find_package(PACKAGE), its variables set where it is
# called; RESULT is true when the package is found.
macro(tavolen_package_found result package)
    find_package(${package} QUIET)
    tavolen_check(${result} ${package} "${${package}_FOUND}")
endmacro()
