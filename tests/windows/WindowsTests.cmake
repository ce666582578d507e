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
endif()

add_test(NAME portable_zip COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/portable-zip.sh
    ${TAVOLEN_ZIP} $<TARGET_FILE:tavolen> ${PROJECT_VERSION} ${CMAKE_CURRENT_BINARY_DIR}/portable-zip)

# The program as the system tests start it: one command whose process is the program's own.
set(launcher ${CMAKE_CURRENT_BINARY_DIR}/tavolen-under-wine)
file(GENERATE OUTPUT ${launcher}
    CONTENT "#!/bin/sh\nexec ${wine_run} ${wine_prefix} $<TARGET_FILE:tavolen> \"$@\"\n"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE)

# wine_in(NAME PREFIX): the script NAME in the build folder, which runs a Windows program, given
# with its arguments, in PREFIX.
function(wine_in name prefix)
    file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}
        CONTENT "#!/bin/sh\nexec ${wine_run} ${prefix} \"$@\"\n"
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE)
endfunction()
wine_in(wine-in-prefix ${wine_prefix})

set(x_session python3 Xvfb openbox xprop xwininfo xdotool dbus-daemon wmctrl xdpyinfo)
option(TAVOLEN_WINE_DESKTOP_TESTS "Run the Windows exe's tests on a private X server under Wine" ON)
tavolen_tools_found(have_x_session bash ${x_session} import convert)
# The tests that work in a prefix of their own.
set(setting_tests)
if(have_x_session AND TAVOLEN_WINE_DESKTOP_TESTS)
    # Where Windows keeps a window, which the X server does not show.
    add_executable(window_rect ${CMAKE_CURRENT_SOURCE_DIR}/windows/window_rect.cpp)
    target_compile_options(window_rect PRIVATE -municode)
    target_link_options(window_rect PRIVATE -municode)
    target_link_libraries(window_rect PRIVATE dwmapi)

    # The closing test of the Linux build, unchanged, on the Windows exe.
    add_test(NAME wine_closing COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/closing.sh ${launcher})
    add_test(NAME wine_window COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine-window.sh
        ${CMAKE_CURRENT_BINARY_DIR}/wine-in-prefix $<TARGET_FILE:tavolen> $<TARGET_FILE:window_rect> 96)
    add_test(NAME msi COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/msi.sh
        ${wine_run} ${wine_prefix} ${TAVOLEN_MSI} ${PROJECT_VERSION})
    set(desktop_tests wine_closing wine_window msi)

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
        set(test_${ppi}ppi windows/wine-window.sh $<TARGET_FILE:tavolen> $<TARGET_FILE:window_rect> ${ppi})
    endforeach()
    list(APPEND settings high_contrast)
    set(settings_file_high_contrast ${CMAKE_CURRENT_SOURCE_DIR}/windows/high-contrast.reg)
    set(test_high_contrast windows/wine-scheme.sh $<TARGET_FILE:tavolen> ${settings_file_high_contrast})
    foreach(setting ${settings})
        set(prefix ${CMAKE_CURRENT_BINARY_DIR}/wine-prefix-${setting})
        wine_in(wine-in-${setting} ${prefix})
        add_test(NAME wine_prefix_${setting}
            COMMAND ${wine_run} --new ${prefix} ${settings_file_${setting}})
        add_test(NAME wine_stop_${setting} COMMAND ${wine_run} --stop ${prefix})
        set_tests_properties(wine_prefix_${setting} PROPERTIES FIXTURES_SETUP wine_${setting})
        set_tests_properties(wine_stop_${setting} PROPERTIES FIXTURES_CLEANUP wine_${setting})
        list(POP_FRONT test_${setting} script)
        add_test(NAME wine_window_${setting} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/${script}
            ${CMAKE_CURRENT_BINARY_DIR}/wine-in-${setting} ${test_${setting}})
        set_tests_properties(wine_window_${setting} PROPERTIES FIXTURES_REQUIRED wine_${setting})
        list(APPEND desktop_tests wine_window_${setting})
        list(APPEND setting_tests wine_prefix_${setting} wine_stop_${setting} wine_window_${setting})
    endforeach()
    # Each starts an X server.
    set_tests_properties(${desktop_tests} PROPERTIES RUN_SERIAL ON)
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
