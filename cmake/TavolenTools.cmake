# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The tools that the tests drive, and how the configure treats one that is missing.

# The Debian package of each tool that a test drives, as TOOL=PACKAGE; scripts/install-deps test
# installs them all.
set(tavolen_tool_packages
    bash=bash cpp=cpp mount=mount unshare=util-linux python3=python3 cpack=cmake
    x86_64-w64-mingw32-windres=binutils-mingw-w64-x86-64 wrestool=icoutils
    Xvfb=xvfb Xorg=xserver-xorg-core xrandr=x11-xserver-utils xprop=x11-utils xwininfo=x11-utils
    xdpyinfo=x11-utils xev=x11-utils stdbuf=coreutils xdotool=xdotool wmctrl=wmctrl openbox=openbox dbus-daemon=dbus-daemon
    xfwm4=xfwm4 metacity=metacity icewm=icewm fluxbox=fluxbox kwin_x11=kwin-x11 orca=orca
    import=imagemagick compare=imagemagick convert=imagemagick identify=imagemagick weston=weston
    gnome-shell=gnome-shell Xwayland=xwayland kwin_wayland=kwin-wayland
    wayland-scanner=libwayland-bin
    desktop-file-validate=desktop-file-utils appstreamcli=appstream dpkg=dpkg dpkg-deb=dpkg
    dpkg-query=dpkg readelf=binutils lintian=lintian man=man-db strace=strace pgrep=procps
    valgrind=valgrind wine=wine wineserver=wine setxkbmap=x11-xkb-utils ibus-daemon=ibus ibus=ibus)

# tavolen_tools_found(RESULT TOOL...): RESULT is true when every TOOL is on the path. Tests of the
# whole program are added only where the tools that they drive are installed. Where one is
# missing, the configure fails in CI (CI=true) and with TAVOLEN_REQUIRE_ALL_TESTS, naming the tool
# and its package; elsewhere it says that the tests that need it are left out.
function(tavolen_tools_found result)
    foreach(tool ${ARGN})
        string(MAKE_C_IDENTIFIER "TOOL_${tool}" variable)
        find_program(${variable} ${tool})
        if(NOT ${variable})
            list(FILTER tavolen_tool_packages INCLUDE REGEX "^${tool}=")
            string(REPLACE "${tool}=" "" package "${tavolen_tool_packages}")
            set(missing "${tool} is missing (Debian package ${package}, scripts/install-deps test)")
            if(TAVOLEN_REQUIRE_ALL_TESTS OR "$ENV{CI}" STREQUAL "true")
                message(FATAL_ERROR "${missing}: the tests that need it cannot run")
            endif()
            # Said once, though several groups of tests may need the tool.
            get_property(reported GLOBAL PROPERTY tavolen_missing_tools)
            if(NOT tool IN_LIST reported)
                message(NOTICE "${missing}: the tests that need it are left out")
                set_property(GLOBAL APPEND PROPERTY tavolen_missing_tools ${tool})
            endif()
            set(${result} FALSE PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${result} TRUE PARENT_SCOPE)
endfunction()
