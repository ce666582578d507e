# Tests of the whole program, its installation and its Debian package on Linux, as shell and
# Python scripts, each on a private X server where it needs one.
set(x_session Xvfb openbox xprop xwininfo xdotool dbus-daemon)

tavolen_tools_found(have_x_session bash ${x_session} wmctrl xdpyinfo)
if(have_x_session)
    add_test(NAME closing COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/closing.sh $<TARGET_FILE:tavolen>)
    add_test(NAME placement COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/placement.sh $<TARGET_FILE:tavolen>)
    # Each starts X servers of its own: one at a time keeps them from competing for displays.
    set_tests_properties(closing placement PROPERTIES RUN_SERIAL ON)
endif()

tavolen_tools_found(have_install_checks bash desktop-file-validate appstreamcli identify)
if(have_install_checks)
    add_test(NAME install COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/install.sh
        ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/install)
    set_tests_properties(install PROPERTIES RUN_SERIAL ON)
endif()

tavolen_tools_found(have_dpkg bash dpkg dpkg-deb dpkg-query cpack ${x_session} wmctrl)
if(have_dpkg)
    add_test(NAME debian_package COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/debian-package.sh
        ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/debian-package)
    set_tests_properties(debian_package PROPERTIES RUN_SERIAL ON)
endif()

# One learner's session on a real X server, read through the accessibility tree. Debian's own
# python3 has the AT-SPI bindings; the D-Bus session is the test's own.
find_program(DEBIAN_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
tavolen_tools_found(have_accessibility_session dbus-run-session ${x_session})
if(have_accessibility_session AND DEBIAN_PYTHON3)
    add_test(NAME learner_session COMMAND dbus-run-session -- ${DEBIAN_PYTHON3} -W ignore::DeprecationWarning
        ${CMAKE_CURRENT_SOURCE_DIR}/e2e/learner_session.py $<TARGET_FILE:tavolen>)
    set_tests_properties(learner_session PROPERTIES RUN_SERIAL ON)
endif()

tavolen_tools_found(have_strace bash strace pgrep ${x_session})
if(have_strace)
    add_test(NAME no_writes COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/no-writes.sh
        $<TARGET_FILE:tavolen> ${CMAKE_CURRENT_BINARY_DIR}/no-writes)
    set_tests_properties(no_writes PROPERTIES RUN_SERIAL ON)
    if(TAVOLEN_SANITIZE)
        # LeakSanitizer cannot work under strace's ptrace; the other checks still do.
        set_tests_properties(no_writes PROPERTIES ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
    endif()
endif()

tavolen_tools_found(have_valgrind bash valgrind python3 ${x_session})
# Memcheck and the sanitizers cannot watch one program together.
if(have_valgrind AND NOT TAVOLEN_SANITIZE)
    add_test(NAME memcheck COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/memcheck.sh
        $<TARGET_FILE:tavolen> ${CMAKE_CURRENT_BINARY_DIR}/memcheck)
    set_tests_properties(memcheck PROPERTIES RUN_SERIAL ON)
endif()
