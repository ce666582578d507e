#!/usr/bin/env bash
# Moved onto a monitor of another density, the window scales with it: its client area takes the
# new density's size, every control is drawn in it in full, and the learner's state stays; moved
# back, it is as it was. On two monitors side by side, the right one at 200 % and then at 150 %.
# Usage: density.sh PROGRAM WORK_DIR
set -euo pipefail
program=$1
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/pictures.sh" "$2"
start_two_monitor_session

client_size() {
    measure_window "$window"
    echo "${client_width}x$client_height"
}

# like_picture SCALED PLAIN FACTOR: the capture at FACTOR, brought down to the other's density,
# differs from the other only in how text is drawn: by less than 10 % (root mean square). A
# window cut off at its old size differs by far more. The monitor's lower edge cuts the larger
# window, so only the rows that show on it count.
like_picture() {
    local rows difference
    rows=$(awk -v h="$(identify -format %h "$work/$1.png")" -v f="$3" 'BEGIN { print int(h / f) }')
    convert "$work/$1.png" -resize "562x$rows!" "$work/$1-down.png"
    convert "$work/$2.png" -crop "562x$rows+0+0" +repage "$work/$2-top.png"
    difference=$(compare -metric RMSE "$work/$1-down.png" "$work/$2-top.png" null: 2>&1 |
        grep -oE '\([0-9.e-]+\)' | tr -d '()')
    echo "difference $difference"
    awk -v d="$difference" 'BEGIN { exit !(d < 0.10) }'
}

# moves_with_density FACTOR SIZE: starts the program with the right monitor at FACTOR, browses
# three verbs down, moves the window onto the right monitor, where its client area must become
# SIZE, and back.
moves_with_density() {
    local factor=$1 size=$2
    QT_SCREEN_SCALE_FACTORS="1;$factor" "$program" >/dev/null 2>&1 &
    local app=$!
    started_pids+=($app)
    wait_for_active_window "$app"
    xdotool key Down Down Down
    xdotool windowmove "$window" 100 100
    wait_until 5 prints 562x484 client_size
    settled_capture left

    xdotool windowmove "$window" 1400 21
    wait_until 5 prints "$size" client_size || true
    check "at $factor the client area is $size (was $(client_size))" test "$(client_size)" = "$size"
    settled_capture right || true
    check "at $factor every control is drawn, scaled ($(like_picture right left "$factor"))" \
        like_picture right left "$factor"

    xdotool windowmove "$window" 100 100
    wait_until 5 prints 562x484 client_size || true
    check "back at 1 the client area is 562x484 (was $(client_size))" test "$(client_size)" = 562x484
    settled_capture back || true
    check "back at 1 the window shows what it showed, the third verb down" same_picture back left

    kill "$app"
    wait "$app" 2>/dev/null || true
}

moves_with_density 2 1124x968
moves_with_density 1.5 843x726
report
