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

set(x_session python3 Xvfb openbox xprop xwininfo xdotool dbus-daemon wmctrl xdpyinfo)
option(TAVOLEN_WINE_DESKTOP_TESTS "Run the Windows exe's tests on a private X server under Wine" ON)
tavolen_tools_found(have_x_session bash ${x_session} import convert)
if(have_x_session AND TAVOLEN_WINE_DESKTOP_TESTS)
    # The closing test of the Linux build, unchanged, on the Windows exe.
    add_test(NAME wine_closing COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/closing.sh ${launcher})
    add_test(NAME wine_window COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine-window.sh ${launcher})
    add_test(NAME msi COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/msi.sh
        ${wine_run} ${wine_prefix} ${TAVOLEN_MSI} ${PROJECT_VERSION})
    # Each starts an X server and works in the one prefix.
    set_tests_properties(wine_closing wine_window msi PROPERTIES RUN_SERIAL ON)
endif()

# Qt Test writes to the debugger's log rather than to a pipe on Windows unless told otherwise.
get_property(every_test DIRECTORY PROPERTY TESTS)
list(REMOVE_ITEM every_test wine_prefix wine_stop)
set_tests_properties(${every_test} PROPERTIES FIXTURES_REQUIRED wine
    ENVIRONMENT_MODIFICATION QT_FORCE_STDERR_LOGGING=set:1)

# Every test of this build runs under Wine: each carries the label windows beside its own, and
# Wine's time limit.
get_property(every_test DIRECTORY PROPERTY TESTS)
tavolen_label(windows ${every_test})
