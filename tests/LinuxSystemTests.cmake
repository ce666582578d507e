# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the whole program on Linux, on the GUI harness (tests/gui), each on a private X server
# where it needs one, and of its installation and its Debian package, as shell scripts.
set(x_session python3 Xvfb openbox xprop xwininfo xdotool dbus-daemon)

# Wine's fonts, linked from a folder of the build's as newer releases of Debian's fonts-wine link
# them from one of fontconfig's (/usr/share/fonts/truetype/wine).
set(WINE_FONTS /usr/share/wine/fonts)
set(WINE_FONT_LINKS ${CMAKE_CURRENT_BINARY_DIR}/wine-font-links)
set(FONTCONFIG_CACHE ${CMAKE_CURRENT_BINARY_DIR}/fontconfig-cache)
file(REMOVE_RECURSE ${WINE_FONT_LINKS})
file(MAKE_DIRECTORY ${WINE_FONT_LINKS})
file(GLOB wine_fonts ${WINE_FONTS}/*.ttf)
foreach(font ${wine_fonts})
    cmake_path(GET font FILENAME name)
    file(CREATE_LINK ${font} ${WINE_FONT_LINKS}/${name} SYMBOLIC)
endforeach()

# The window's fonts where the system has no Tahoma: Wine's fonts hidden from fontconfig, through
# which Qt finds the system's fonts, however they are installed; where none are, nothing is hidden.
tavolen_tools_found(have_fontconfig_tools fc-list readlink)
if(have_fontconfig_tools)
    configure_file(window/fontconfig_without_wine_fonts.conf.in fontconfig_without_wine_fonts.conf
        @ONLY)
    foreach(suite tst_window tst_layout tst_fonts)
        add_test(NAME ${suite}_without_wine_fonts
            COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/window/without-wine-fonts.sh
            ${CMAKE_CURRENT_BINARY_DIR}/fontconfig_without_wine_fonts.conf $<TARGET_FILE:${suite}>)
        set_tests_properties(${suite}_without_wine_fonts PROPERTIES
            ENVIRONMENT QT_QPA_PLATFORM=offscreen)
        tavolen_label(window ${suite}_without_wine_fonts)
    endforeach()
endif()
# With a fontconfig that passes another family off as Tahoma, and with Wine's Tahoma installed as
# a system font, whose bold face draws its letters with the regular outlines.
# Looked for at every configure, as the links are made, and not kept in the cache.
set(wine_tahoma ${WINE_FONTS}/tahoma.ttf)
if(NOT EXISTS ${wine_tahoma})
    set(wine_tahoma "")
endif()
tavolen_check(have_wine_tahoma fonts-wine "${wine_tahoma}")
set(font_setups tahoma_alias)
if(have_wine_tahoma)
    list(APPEND font_setups wine_installed)
endif()
foreach(setup ${font_setups})
    configure_file(window/fontconfig_${setup}.conf.in fontconfig_${setup}.conf @ONLY)
    add_test(NAME tst_fonts_${setup} COMMAND tst_fonts)
    set_tests_properties(tst_fonts_${setup} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;FONTCONFIG_FILE=${CMAKE_CURRENT_BINARY_DIR}/fontconfig_${setup}.conf")
    tavolen_label(window tst_fonts_${setup})
endforeach()

include(gui/GuiTests.cmake)
set(program $<TARGET_FILE:tavolen>)

tavolen_tools_found(have_no_display_checks python3)
if(have_no_display_checks AND have_gui_harness)
    tavolen_gui_test(no_display test_no_display ${program} LABEL system)
endif()

tavolen_tools_found(have_x_session ${x_session} wmctrl import compare)
if(have_x_session AND have_gui_harness)
    tavolen_gui_test(closing test_closing ${program} LABEL system SERIAL)
    tavolen_gui_test(placement test_placement ${program} LABEL system SERIAL)
    tavolen_gui_test(silent_window_manager test_silent_window_manager ${program} LABEL system SERIAL)
    tavolen_gui_test(first_click test_first_click ${program} LABEL system SERIAL)
endif()

# The window under each window manager of the common desktops, where that one is installed: one
# test each, as each runs an X server and its window manager of its own.
tavolen_tools_found(have_window_manager_checks ${x_session} wmctrl xev stdbuf)
if(have_window_manager_checks AND have_gui_harness)
    foreach(manager openbox xfwm4 metacity icewm fluxbox kwin_x11)
        tavolen_tools_found(have_${manager} ${manager})
        if(have_${manager})
            # The module's class of that window manager: UnderOpenbox, ..., UnderKwinX11.
            string(REPLACE "_" ";" words ${manager})
            set(class Under)
            foreach(word ${words})
                string(SUBSTRING ${word} 0 1 first)
                string(SUBSTRING ${word} 1 -1 rest)
                string(TOUPPER ${first} first)
                string(APPEND class ${first}${rest})
            endforeach()
            tavolen_gui_test(window_manager_${manager} test_window_managers.${class} ${program}
                LABEL system SERIAL)
        endif()
    endforeach()
endif()

# Two monitors of different density, on Xorg's dummy driver.
tavolen_tools_found(have_two_monitors Xorg xrandr ${x_session} import compare convert identify)
if(have_two_monitors AND have_gui_harness)
    tavolen_gui_test(two_monitor_placement test_two_monitors ${program} LABEL system SERIAL)
    tavolen_gui_test(density test_density ${program} LABEL system SERIAL)
endif()

# The window on Wayland, under a headless weston.
tavolen_tools_found(have_weston python3 weston)
# Where the program runs on Qt's Wayland platform, the sanitizers' build is told of the leaks that
# Qt's Wayland platform leaves (tests/gui/lsan.supp). They match by their callers' names: the
# stacks are taken whole, without the frame pointers that Qt's libraries are built without, with
# which a report's callers stop at the first frame or at an address that is no code's.
set(wayland_leaks)
if(TAVOLEN_SANITIZE)
    set(wayland_leaks
        LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/gui/lsan.supp:fast_unwind_on_malloc=0)
endif()
if(have_weston AND have_gui_harness)
    tavolen_gui_test(wayland_window test_wayland ${program} LABEL system SERIAL
        ENVIRONMENT TAVOLEN_TST_WINDOW=$<TARGET_FILE:tst_window> ${wayland_leaks})
endif()

# The window in GNOME's default session: a headless GNOME Shell on Wayland, with Xwayland.
tavolen_tools_found(have_gnome_shell python3 gnome-shell Xwayland dbus-daemon xprop xwininfo xdotool wmctrl)
if(have_gnome_shell AND have_gui_harness)
    tavolen_gui_test(gnome_session test_gnome ${program}
        LABEL system SERIAL ENVIRONMENT ${wayland_leaks})
endif()

# The window in Plasma's default session: a headless KWin Wayland, with Xwayland. Its input comes
# through KWin's fake-input protocol, from a small client built here.
tavolen_tools_found(have_kwin_wayland python3 kwin_wayland Xwayland dbus-daemon wayland-scanner)
tavolen_package_found(have_plasma_protocols PlasmaWaylandProtocols)
tavolen_pkg_config_found(have_wayland_client wayland-client)
if(have_kwin_wayland AND have_gui_harness AND have_plasma_protocols AND have_wayland_client)
    add_subdirectory(gui/fake-input)
    # One test a class: the accessibility tree is read from the first session bus that the
    # process meets, which is the learner's class's only where that class comes first.
    foreach(class_and_name UnderPlasma:plasma_session AtPlasmas150Percent:plasma_session_150
            AtPlasmas200Percent:plasma_session_200)
        string(REPLACE ":" ";" class_and_name ${class_and_name})
        list(GET class_and_name 0 class)
        list(GET class_and_name 1 name)
        tavolen_gui_test(${name} test_plasma.${class} ${program} LABEL system SERIAL
            ENVIRONMENT TAVOLEN_FAKE_INPUT=$<TARGET_FILE:fake-input> ${wayland_leaks})
    endforeach()
endif()

tavolen_tools_found(have_install_checks bash desktop-file-validate appstreamcli identify man)
if(have_install_checks)
    add_test(NAME install COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/install.sh
        ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/install
        ${PROJECT_VERSION} ${TAVOLEN_RELEASE_DATE})
    set_tests_properties(install PROPERTIES RUN_SERIAL ON)
    tavolen_label(system install)
endif()

tavolen_tools_found(have_dpkg bash dpkg dpkg-deb dpkg-query cpack ${x_session} wmctrl)
if(have_dpkg)
    # The installed program's window is the GUI harness's step.
    add_test(NAME debian_package COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/debian-package.sh
        ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/debian-package)
    set_tests_properties(debian_package PROPERTIES RUN_SERIAL ON
        ENVIRONMENT "${tavolen_gui_step_environment}")
    tavolen_label(system debian_package)
endif()

tavolen_tools_found(have_lintian bash lintian cpack dpkg-deb readelf)
if(have_lintian)
    add_test(NAME debian_package_lintian COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/lintian.sh
        ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/debian-package-lintian)
    tavolen_label(system debian_package_lintian)
endif()

# One learner's session on a real X server, read through the accessibility tree, and what a screen
# reader hears from the program; the D-Bus session is the test's own.
tavolen_tools_found(have_accessibility_session ${x_session})
if(have_accessibility_session AND have_gui_harness)
    tavolen_gui_test(learner_session test_learner ${program} LABEL system SERIAL
        ENVIRONMENT TAVOLEN_CATALOGUE=$<TARGET_FILE:print_catalogue>)
    tavolen_gui_test(screen_reader test_screen_reader ${program} LABEL system SERIAL)
endif()

# Letters composed as learners without a German keyboard type them, on the session's X server: one
# test for each keyboard; and the arrow keys on the mode buttons.
tavolen_tools_found(have_keyboard_checks setxkbmap xev stdbuf ${x_session})
if(have_keyboard_checks AND have_gui_harness)
    tavolen_gui_test(composed_input_dead_keys test_composed_input.DeadKeys ${program}
        LABEL system SERIAL)
    tavolen_gui_test(composed_input_compose_key test_composed_input.ComposeKey ${program}
        LABEL system SERIAL)
    tavolen_gui_test(composed_input_german_layout test_composed_input.GermanLayout ${program}
        LABEL system SERIAL)
    tavolen_tools_found(have_ibus ibus-daemon ibus)
    if(have_ibus)
        tavolen_gui_test(composed_input_ibus test_composed_input.IBusDeadKeys ${program}
            LABEL system SERIAL)
    endif()
endif()
if(have_accessibility_session AND have_gui_harness)
    tavolen_gui_test(mode_keys test_mode_keys ${program} LABEL system SERIAL)
endif()

# Every text's contrast, read from captures of the window under each colour scheme tried.
tavolen_tools_found(have_contrast_checks ${x_session} import)
if(have_contrast_checks AND have_gui_harness)
    tavolen_gui_test(scheme_contrast test_scheme_contrast ${program} LABEL system SERIAL)
endif()

# What the Orca screen reader says of a learner's walk. Orca will not start beside another Orca of
# the same user, so each run has a PID namespace of its own. It takes a minute, a minute and a
# half against the sanitizers' program, where it passes too; only the ordinary build runs it, to
# keep CI's time down, since it tests what the program tells and not how it uses memory.
tavolen_tools_found(have_orca orca unshare ${x_session})
if(have_orca AND have_gui_harness AND NOT TAVOLEN_SANITIZE)
    tavolen_gui_test(orca_session test_orca ${program} LABEL system SERIAL
        WRAPPER unshare --pid --fork --kill-child --mount-proc)
endif()

tavolen_tools_found(have_strace strace pgrep ${x_session})
if(have_strace AND have_gui_harness)
    set(no_writes_environment)
    if(TAVOLEN_SANITIZE)
        # LeakSanitizer cannot work under strace's ptrace; the other checks still do.
        set(no_writes_environment ASAN_OPTIONS=detect_leaks=0)
    endif()
    tavolen_gui_test(no_writes test_no_writes ${program}
        LABEL system SERIAL ENVIRONMENT ${no_writes_environment})
endif()

tavolen_tools_found(have_valgrind valgrind ${x_session})
# Memcheck and the sanitizers cannot watch one program together.
if(have_valgrind AND have_gui_harness AND NOT TAVOLEN_SANITIZE)
    tavolen_gui_test(memcheck test_memcheck ${program} LABEL system SERIAL)
endif()
