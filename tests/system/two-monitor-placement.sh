#!/usr/bin/env bash
# On two 1280 x 800 monitors side by side, the window opens with its outer rectangle centred on
# the whole desktop, 2560 x 800 device pixels, at every density: both monitors at 100, 150 and
# 200 %, and the right one alone at 200 %. A top that would fall above the desktop is its top.
# At 150 % Qt places a window only to whole device-independent pixels, which are 1.5 device pixels
# apart: there the outer rectangle may stand one pixel off. Usage: two-monitor-placement.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/checks.sh"
start_two_monitor_session

# centred_within SLACK: the window's outer rectangle is centred to within SLACK pixels.
centred_within() {
    measure_window "$window"
    local left=$((1280 - outer_width / 2)) top=$((400 - outer_height / 2))
    ((top < 0)) && top=0
    ((outer_height > client_height && outer_x - left <= $1 && left - outer_x <= $1 &&
        outer_y - top <= $1 && top - outer_y <= $1))
}

# opens_centred FACTORS CLIENT SLACK: with QT_SCREEN_SCALE_FACTORS=FACTORS the window opens with a
# client area of CLIENT device pixels, centred to within SLACK pixels.
opens_centred() {
    QT_SCREEN_SCALE_FACTORS=$1 "$program" >/dev/null 2>&1 &
    local app=$!
    started_pids+=($app)
    wait_for_active_window "$app"
    wait_until 5 centred_within "$3" || true
    check "at \"$1\" the window is centred (outer $outer_x,$outer_y ${outer_width}x$outer_height)" \
        centred_within "$3"
    check "at \"$1\" the client area is $2 (was ${client_width}x$client_height)" \
        test "${client_width}x$client_height" = "$2"
    kill "$app"
    wait "$app" 2>/dev/null || true
}

opens_centred "1;1" 562x484 0
opens_centred "1.5;1.5" 843x726 1
opens_centred "2;2" 1124x968 0
# The window is as wide on each side of the line between the monitors; its centre, and so the
# density it takes, is on the left one.
opens_centred "1;2" 562x484 0
report
