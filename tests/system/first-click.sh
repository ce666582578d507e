#!/usr/bin/env bash
# With no window manager the window opens without being activated, and the learner's first click
# activates it. Whatever activates it first, the display agrees with itself: a first click on
# "beginnen" shows the same window as a click on it after the activation. And a first click on
# the flag draws at random: three runs do not all draw the same verb.
# Usage: first-click.sh PROGRAM WORK_DIR
set -euo pipefail
program=$1
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/checks.sh"
source "$(dirname "$0")/pictures.sh" "$2"
# With no window manager the program is the server's only client: without -noreset the server
# would reset as each run ends, and the next run could find no display while it does.
start_display Xvfb -screen 0 1024x768x24 -nolisten tcp -noreset
start_session_bus

# click_first NAME X Y [activate]: starts the program, clicks at X, Y in its window, first
# activating it with `activate`, and captures the window as NAME once it is active.
click_first() {
    "$program" >/dev/null 2>"$work/$1.err" &
    local app=$!
    started_pids+=($app)
    wait_until 20 has_window "$app"
    window=$(window_of "$app")
    if [[ ${4:-} == activate ]]; then
        xdotool windowfocus --sync "$window"
        wait_until 10 prints "$window" xdotool getwindowfocus
        settled_capture "$1-activated"
    fi
    xdotool mousemove --window "$window" "$2" "$3" click 1
    wait_until 10 prints "$window" xdotool getwindowfocus
    settled_capture "$1"
    kill "$app"
    wait "$app" 2>/dev/null || true
}

# "beginnen" is the fourth entry of the list, 21 pixels apart from 24 down.
click_first activated 80 97 activate
click_first beginnen 80 97
check "a first click on beginnen shows what a click after the activation shows" \
    same_picture beginnen activated

# shellcheck disable=SC2046 # the flag's X and Y
for run in 1 2 3; do click_first "flag-$run" $(control_centre Image1); done
check "three first clicks on the flag do not all draw the same verb" \
    bash -c "! { cmp -s '$work/flag-1.png' '$work/flag-2.png' && cmp -s '$work/flag-2.png' '$work/flag-3.png'; }"
report
