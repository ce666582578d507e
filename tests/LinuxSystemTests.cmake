# Tests of the whole program, its installation and its Debian package on Linux, as shell and
# Python scripts, each on a private X server where it needs one, which tests/system/xsession.py
# starts.
set(x_session python3 Xvfb openbox xprop xwininfo xdotool dbus-daemon)

# The window's fonts where the system has no Tahoma: Wine's fonts hidden in a mount namespace of
# the test's own.
tavolen_tools_found(have_unshare unshare mount)
if(have_unshare)
    foreach(suite tst_window tst_fonts)
        add_test(NAME ${suite}_without_wine_fonts COMMAND unshare --mount sh -c
            "mount -t tmpfs none /usr/share/wine/fonts && exec \"$0\"" $<TARGET_FILE:${suite}>)
        set_tests_properties(${suite}_without_wine_fonts PROPERTIES
            ENVIRONMENT QT_QPA_PLATFORM=offscreen)
        tavolen_label(window ${suite}_without_wine_fonts)
    endforeach()
endif()
# With a fontconfig that passes another family off as Tahoma, and with one that has Wine's Tahoma
# installed: that one is the system's own, whose bold face is not heavier, so only which Tahoma
# the window takes is checked there.
set(FONTCONFIG_CACHE ${CMAKE_CURRENT_BINARY_DIR}/fontconfig-cache)
set(wine_installed_checks titlesAndTextsAreTahoma theSystemsTahomaComesFirst)
foreach(setup tahoma_alias wine_installed)
    configure_file(window/fontconfig_${setup}.conf.in fontconfig_${setup}.conf @ONLY)
    add_test(NAME tst_fonts_${setup} COMMAND tst_fonts ${${setup}_checks})
    set_tests_properties(tst_fonts_${setup} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;FONTCONFIG_FILE=${CMAKE_CURRENT_BINARY_DIR}/fontconfig_${setup}.conf")
    tavolen_label(window tst_fonts_${setup})
endforeach()

tavolen_tools_found(have_no_display_checks bash)
if(have_no_display_checks)
    add_test(NAME no_display COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/no-display.sh
        $<TARGET_FILE:tavolen> ${CMAKE_CURRENT_BINARY_DIR}/no-display)
    tavolen_label(system no_display)
endif()

tavolen_tools_found(have_x_session bash ${x_session} wmctrl xdpyinfo)
if(have_x_session)
    add_test(NAME closing COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/closing.sh $<TARGET_FILE:tavolen>)
    add_test(NAME placement COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/placement.sh $<TARGET_FILE:tavolen>)
    add_test(NAME first_click COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/first-click.sh
        $<TARGET_FILE:tavolen> ${CMAKE_CURRENT_BINARY_DIR}/first-click)
    # Each starts X servers of its own: one at a time keeps them from competing for displays.
    set_tests_properties(closing placement first_click PROPERTIES RUN_SERIAL ON)
    tavolen_label(system closing placement first_click)
endif()

# The window under each window manager of the common desktops, where that one is installed: one
# test each, as each runs an X server and its window manager of its own.
tavolen_tools_found(have_window_manager_checks bash ${x_session} wmctrl xev stdbuf)
if(have_window_manager_checks)
    foreach(manager openbox xfwm4 metacity icewm fluxbox kwin_x11)
        tavolen_tools_found(have_${manager} ${manager})
        if(have_${manager})
            add_test(NAME window_manager_${manager} COMMAND bash
                ${CMAKE_CURRENT_SOURCE_DIR}/system/window-manager.sh ${manager}
                $<TARGET_FILE:tavolen> ${CMAKE_CURRENT_BINARY_DIR}/window-manager-${manager})
            set_tests_properties(window_manager_${manager} PROPERTIES RUN_SERIAL ON)
            tavolen_label(system window_manager_${manager})
        endif()
    endforeach()
endif()

# Two monitors of different density, on Xorg's dummy driver.
tavolen_tools_found(have_two_monitors bash Xorg xrandr ${x_session} import compare)
if(have_two_monitors)
    add_test(NAME two_monitor_placement COMMAND bash
        ${CMAKE_CURRENT_SOURCE_DIR}/system/two-monitor-placement.sh $<TARGET_FILE:tavolen>)
    add_test(NAME density COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/density.sh
        $<TARGET_FILE:tavolen> ${CMAKE_CURRENT_BINARY_DIR}/density)
    set_tests_properties(two_monitor_placement density PROPERTIES RUN_SERIAL ON)
    tavolen_label(system two_monitor_placement density)
endif()

# The window on Wayland, under a headless weston.
tavolen_tools_found(have_weston bash weston)
if(have_weston)
    add_test(NAME wayland_window COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/wayland.sh
        $<TARGET_FILE:tst_window>)
    set_tests_properties(wayland_window PROPERTIES RUN_SERIAL ON)
    tavolen_label(system wayland_window)
    if(TAVOLEN_SANITIZE)
        set_tests_properties(wayland_window PROPERTIES
            ENVIRONMENT LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/system/lsan.supp)
    endif()
endif()

tavolen_tools_found(have_install_checks bash desktop-file-validate appstreamcli identify man)
if(have_install_checks)
    add_test(NAME install COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/install.sh
        ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/install
        ${TAVOLEN_VERSION_FOUR_PARTS} ${TAVOLEN_RELEASE_DATE})
    set_tests_properties(install PROPERTIES RUN_SERIAL ON)
    tavolen_label(system install)
endif()

tavolen_tools_found(have_dpkg bash dpkg dpkg-deb dpkg-query cpack ${x_session} wmctrl)
if(have_dpkg)
    add_test(NAME debian_package COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/debian-package.sh
        ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/debian-package)
    set_tests_properties(debian_package PROPERTIES RUN_SERIAL ON)
    tavolen_label(system debian_package)
endif()

tavolen_tools_found(have_lintian bash lintian cpack dpkg-deb readelf)
if(have_lintian)
    add_test(NAME debian_package_lintian COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/lintian.sh
        ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/debian-package-lintian)
    tavolen_label(system debian_package_lintian)
endif()

# One learner's session on a real X server, read through the accessibility tree. Debian's own
# python3 has the AT-SPI bindings; the D-Bus session is the test's own.
find_program(DEBIAN_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
tavolen_tools_found(have_accessibility_session ${x_session})
if(have_accessibility_session AND DEBIAN_PYTHON3)
    add_test(NAME learner_session COMMAND ${DEBIAN_PYTHON3} -W ignore::DeprecationWarning
        ${CMAKE_CURRENT_SOURCE_DIR}/e2e/learner_session.py $<TARGET_FILE:tavolen>)
    add_test(NAME screen_reader COMMAND ${DEBIAN_PYTHON3} -W ignore::DeprecationWarning
        ${CMAKE_CURRENT_SOURCE_DIR}/e2e/screen_reader.py $<TARGET_FILE:tavolen>)
    set_tests_properties(learner_session screen_reader PROPERTIES RUN_SERIAL ON)
    tavolen_label(system learner_session screen_reader)
endif()

# What the Orca screen reader says of a learner's walk. Orca will not start beside another Orca of
# the same user, so each run has a PID namespace of its own. It takes a minute, a minute and a
# half against the sanitizers' program, where it passes too; only the ordinary build runs it, to
# keep CI's time down, since it tests what the program tells and not how it uses memory.
tavolen_tools_found(have_orca orca unshare ${x_session})
if(have_orca AND DEBIAN_PYTHON3 AND NOT TAVOLEN_SANITIZE)
    add_test(NAME orca_session COMMAND unshare --pid --fork --kill-child --mount-proc
        ${DEBIAN_PYTHON3} -W ignore::DeprecationWarning
        ${CMAKE_CURRENT_SOURCE_DIR}/e2e/orca_session.py $<TARGET_FILE:tavolen>)
    set_tests_properties(orca_session PROPERTIES RUN_SERIAL ON)
    tavolen_label(system orca_session)
endif()

tavolen_tools_found(have_strace bash strace pgrep ${x_session})
if(have_strace)
    add_test(NAME no_writes COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/no-writes.sh
        $<TARGET_FILE:tavolen> ${CMAKE_CURRENT_BINARY_DIR}/no-writes)
    set_tests_properties(no_writes PROPERTIES RUN_SERIAL ON)
    tavolen_label(system no_writes)
    if(TAVOLEN_SANITIZE)
        # LeakSanitizer cannot work under strace's ptrace; the other checks still do.
        set_tests_properties(no_writes PROPERTIES ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
    endif()
endif()

tavolen_tools_found(have_valgrind bash valgrind ${x_session})
# Memcheck and the sanitizers cannot watch one program together.
if(have_valgrind AND NOT TAVOLEN_SANITIZE)
    add_test(NAME memcheck COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/memcheck.sh
        $<TARGET_FILE:tavolen> ${CMAKE_CURRENT_BINARY_DIR}/memcheck)
    set_tests_properties(memcheck PROPERTIES RUN_SERIAL ON)
    tavolen_label(system memcheck)
endif()
