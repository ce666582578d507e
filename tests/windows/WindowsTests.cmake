# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the Windows build, run here under Wine: the Qt Test suites above as Windows exes, the
# real program on a private X server with a window manager, its resources read back from the exe,
# and its packages. The tests share a Wine prefix that each test run makes afresh.
tavolen_tools_found(have_wine wine wineserver)
if(NOT CMAKE_CROSSCOMPILING OR NOT have_wine)
    return()
endif()

add_test(NAME wine_prefix COMMAND ${wine_run} --new ${wine_prefix})
add_test(NAME wine_stop COMMAND ${wine_run} --stop ${wine_prefix})
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine)

tavolen_tools_found(have_wrestool python3 wrestool)
if(have_wrestool)
    add_test(NAME windows_exe_resources COMMAND ${TOOL_python3}
        ${CMAKE_CURRENT_SOURCE_DIR}/resources/check_windows_resources.py --exe $<TARGET_FILE:tavolen>)
    set_tests_properties(windows_exe_resources PROPERTIES
        ENVIRONMENT TAVOLEN_VERSION=${TAVOLEN_VERSION_FOUR_PARTS})
endif()

include(gui/GuiTests.cmake)

add_test(NAME portable_zip COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/portable-zip.sh
    ${TAVOLEN_ZIP} $<TARGET_FILE:tavolen> ${PROJECT_VERSION} ${CMAKE_CURRENT_BINARY_DIR}/portable-zip)

# wine_in(NAME PREFIX [PROGRAM]): the script NAME in the build folder, which runs PROGRAM in PREFIX
# with the arguments that it is given, or, without PROGRAM, a Windows program given with its
# arguments. Run so, the process is the program's own: the GUI tests start the exe through one.
function(wine_in name prefix)
    file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}
        CONTENT "#!/bin/sh\nexec ${wine_run} ${prefix} ${ARGN} \"$@\"\n"
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE)
endfunction()
wine_in(tavolen-under-wine ${wine_prefix} $<TARGET_FILE:tavolen>)
wine_in(wine-in-prefix ${wine_prefix})

set(x_session python3 Xvfb openbox xprop xwininfo xdotool dbus-daemon wmctrl)
option(TAVOLEN_WINE_DESKTOP_TESTS "Run the Windows exe's tests on a private X server under Wine" ON)
tavolen_tools_found(have_x_session bash ${x_session} import convert)
# The tests that work in a prefix of their own.
set(setting_tests)
if(have_x_session AND TAVOLEN_WINE_DESKTOP_TESTS AND have_gui_harness)
    # Where Windows keeps a window, which the X server does not show.
    add_executable(window_rect ${CMAKE_CURRENT_SOURCE_DIR}/windows/window_rect.cpp)
    target_compile_options(window_rect PRIVATE -municode)
    target_link_options(window_rect PRIVATE -municode)
    target_link_libraries(window_rect PRIVATE dwmapi)

    # The closing tests of the Linux build, unchanged, on the Windows exe.
    tavolen_gui_test(wine_closing test_closing ${CMAKE_CURRENT_BINARY_DIR}/tavolen-under-wine SERIAL)
    tavolen_gui_test(wine_window test_wine_window ${CMAKE_CURRENT_BINARY_DIR}/tavolen-under-wine SERIAL
        ENVIRONMENT TAVOLEN_IN_PREFIX=${CMAKE_CURRENT_BINARY_DIR}/wine-in-prefix
        TAVOLEN_WINDOW_RECT=$<TARGET_FILE:window_rect> TAVOLEN_PPI=96)
    # The installed program's window is the GUI harness's step.
    add_test(NAME msi COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/msi.sh
        ${wine_run} ${wine_prefix} ${TAVOLEN_MSI} ${PROJECT_VERSION})
    set_tests_properties(msi PROPERTIES RUN_SERIAL ON ENVIRONMENT "${tavolen_gui_step_environment}")

    # The same window at other settings that a program reads when it starts, each in a prefix of
    # its own with the setting in place before the first start: three densities and a
    # high-contrast colour scheme. Each prefix is made once per test run (25 seconds).
    set(settings)
    foreach(ppi 120 144 192)
        math(EXPR log_pixels "${ppi}" OUTPUT_FORMAT HEXADECIMAL)
        string(REPLACE "0x" "" log_pixels ${log_pixels})
        file(CONFIGURE OUTPUT density-${ppi}.reg @ONLY CONTENT
            "REGEDIT4\n\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n\"LogPixels\"=dword:@log_pixels@\n")
        list(APPEND settings ${ppi}ppi)
        set(settings_file_${ppi}ppi ${CMAKE_CURRENT_BINARY_DIR}/density-${ppi}.reg)
        set(test_${ppi}ppi test_wine_window TAVOLEN_IN_PREFIX=${CMAKE_CURRENT_BINARY_DIR}/wine-in-${ppi}ppi
            TAVOLEN_WINDOW_RECT=$<TARGET_FILE:window_rect> TAVOLEN_PPI=${ppi})
    endforeach()
    list(APPEND settings high_contrast)
    set(settings_file_high_contrast ${CMAKE_CURRENT_SOURCE_DIR}/windows/high-contrast.reg)
    set(test_high_contrast test_wine_scheme TAVOLEN_SCHEME=${settings_file_high_contrast})
    foreach(setting ${settings})
        set(prefix ${CMAKE_CURRENT_BINARY_DIR}/wine-prefix-${setting})
        wine_in(wine-in-${setting} ${prefix})
        wine_in(tavolen-in-${setting} ${prefix} $<TARGET_FILE:tavolen>)
        add_test(NAME wine_prefix_${setting}
            COMMAND ${wine_run} --new ${prefix} ${settings_file_${setting}})
        add_test(NAME wine_stop_${setting} COMMAND ${wine_run} --stop ${prefix})
        set_tests_properties(wine_prefix_${setting} PROPERTIES FIXTURES_SETUP wine_${setting})
        set_tests_properties(wine_stop_${setting} PROPERTIES FIXTURES_CLEANUP wine_${setting})
        list(POP_FRONT test_${setting} module)
        tavolen_gui_test(wine_window_${setting} ${module} ${CMAKE_CURRENT_BINARY_DIR}/tavolen-in-${setting}
            SERIAL ENVIRONMENT ${test_${setting}})
        set_tests_properties(wine_window_${setting} PROPERTIES FIXTURES_REQUIRED wine_${setting})
        list(APPEND setting_tests wine_prefix_${setting} wine_stop_${setting} wine_window_${setting})
    endforeach()
endif()

# Qt Test writes to the debugger's log rather than to a pipe on Windows unless told otherwise.
get_property(every_test DIRECTORY PROPERTY TESTS)
list(REMOVE_ITEM every_test wine_prefix wine_stop ${setting_tests})
set_tests_properties(${every_test} PROPERTIES FIXTURES_REQUIRED wine
    ENVIRONMENT_MODIFICATION QT_FORCE_STDERR_LOGGING=set:1)

# Every test of this build runs under Wine: each carries the label windows beside its own, and
# Wine's time limit.
get_property(every_test DIRECTORY PROPERTY TESTS)
tavolen_label(windows ${every_test})
