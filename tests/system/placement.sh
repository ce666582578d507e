#!/usr/bin/env bash
# The window opens with its outer rectangle, frame and title bar included, centred on the desktop,
# with the halves rounded down, every time: over 50 starts on a 1280 x 800 screen, 25 of them
# one after another and 25 in batches of five started at once. Usage: placement.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/checks.sh"
start_display Xvfb -screen 0 1280x800x24 -nolisten tcp -noreset
start_desktop

# centred WINDOW: the window is framed, 562 x 484, and its outer rectangle centred.
centred() {
    measure_window "$1"
    ((outer_height > client_height)) && test "${client_width}x$client_height" = 562x484 &&
        ((outer_x == 640 - outer_width / 2 && outer_y == 400 - outer_height / 2))
}

starts=0
wrong=()
# start_at_once COUNT: starts COUNT programs at once and checks that each window comes to stand
# centred and stays there while the others open.
start_at_once() {
    local pids=() windows=() pid window
    for ((i = 0; i < $1; i++)); do
        "$program" >/dev/null 2>&1 &
        pids+=($!)
        started_pids+=($!)
    done
    for pid in "${pids[@]}"; do
        wait_until 20 has_window "$pid"
        window=$(window_of "$pid")
        windows+=("$window")
        wait_until 5 centred "$window" || true
    done
    for window in "${windows[@]}"; do
        starts=$((starts + 1))
        centred "$window" || wrong+=("outer $outer_x,$outer_y ${outer_width}x$outer_height")
    done
    kill "${pids[@]}"
    wait "${pids[@]}" 2>/dev/null || true
}

for ((round = 0; round < 5; round++)); do
    start_at_once 5
    for ((single = 0; single < 5; single++)); do start_at_once 1; done
done

check "all $starts windows centred (outer 358,148 564x505)${wrong:+; not: ${wrong[*]}}" \
    test "${#wrong[@]}" = 0
report
