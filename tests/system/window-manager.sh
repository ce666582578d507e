#!/usr/bin/env bash
# Under the window manager WM, on a 1024 x 768 screen at 100, 150 and 200 %: the window is mapped
# in its place and never moves after, its client area has the scaled size exactly, its outer
# rectangle, frame and title bar included, stands centred (at 200 % it is larger than the screen
# and stands at its top-left), a full-screen and a maximise request leave it as it was, and the
# window manager's close ends the program with exit code 0.
# Usage: window-manager.sh WM PROGRAM WORK_DIR
set -euo pipefail
wm=$1 program=$2 work=$3
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/checks.sh"
mkdir -p "$work"
start_display
start_desktop "$wm"

# What the window manager does with the windows on the screen's top level, its frames among them.
# xev tells nothing until an event comes: a request to stay on the first desktop, sent to the
# window manager through the root window, shows when it listens.
stdbuf -oL xev -root -event substructure >"$work/root-events.txt" 2>/dev/null &
started_pids+=($!)
root_events_come() {
    xdotool set_desktop 0
    test -s "$work/root-events.txt"
}
wait_until 10 root_events_come

# The outer rectangle's place, centred with the halves rounded down, never before the top-left.
expected_place() {
    local left=$((512 - outer_width / 2)) top=$((384 - outer_height / 2))
    echo "$((left < 0 ? 0 : left)),$((top < 0 ? 0 : top))"
}

geometry() {
    measure_window "$window"
    echo "$outer_x,$outer_y ${outer_width}x$outer_height"
}

outer_place() {
    measure_window "$window"
    echo "$outer_x,$outer_y"
}

# frame_of WINDOW: the window on the screen's top level that holds WINDOW, its frame.
frame_of() {
    local child=$1 parent
    while parent=$(xwininfo -children -id "$child" | awk '/Parent window id/ { print $4 }') &&
        [[ $parent != "$(xwininfo -root | awk '/Window id/ { print $4 }')" ]]; do
        child=$parent
    done
    printf '0x%x\n' "$child"
}

# frame_places FRAME: each place that FRAME took on the screen, "mapped" where it was mapped.
frame_places() {
    awk -v frame="$1" '
        /^(CreateNotify|ConfigureNotify|MapNotify) event/ { kind = $1; line = NR; next }
        NR == line + 1 && $4 == frame "," {
            if (kind == "MapNotify") print "mapped"
            else { match($0, /\(-?[0-9]+,-?[0-9]+\)/); print substr($0, RSTART + 1, RLENGTH - 2) }
        }' "$work/root-events.txt"
}

# mapped_in_place FRAME PLACE: FRAME was mapped at PLACE and stood nowhere else from then on.
mapped_in_place() {
    local after_map
    after_map=$(frame_places "$1" | sed -n '/mapped/,$p' | grep -v mapped | sort -u)
    [[ $(frame_places "$1" | grep -B1 -m1 mapped | head -n 1) == "$2" && -z ${after_map//$2/} ]]
}

has_state() { xprop -id "$window" _NET_WM_STATE | grep -qE "$1"; }
is_enlarged() { has_state 'FULLSCREEN|MAXIMIZED'; }
not_enlarged() { ! is_enlarged; }
not_above() { ! has_state ABOVE; }

# as_it_was GEOMETRY: the window stands at GEOMETRY and is neither full-screen nor maximised.
as_it_was() { [[ $(geometry) == "$1" ]] && ! is_enlarged; }

# request_leaves_it GEOMETRY STATES: asks the window manager to add STATES to the window
# (wmctrl -b) and checks that it comes back to GEOMETRY, where it was. The window manager takes
# requests in turn: once it has put the window above the others, asked after, it has done what it
# does with STATES.
request_leaves_it() {
    local before=$1 states=$2
    wmctrl -i -r "$window" -b "add,$states"
    wmctrl -i -r "$window" -b add,above
    wait_until 10 has_state ABOVE || true
    wait_until 5 as_it_was "$before" || true
    # Anything that the window or the window manager still did on the way comes before this.
    wmctrl -i -r "$window" -b remove,above
    wait_until 10 not_above || true
    check "$wm at $factor: asked for $states, the window stands as it was, $before (is $(geometry))" \
        as_it_was "$before"
}

# opens_in_place FACTOR CLIENT: starts the program with QT_SCREEN_SCALE_FACTORS=FACTOR, checks its
# window and the requests, and closes it.
opens_in_place() {
    local factor=$1 client=$2
    QT_SCREEN_SCALE_FACTORS=$factor "$program" >/dev/null 2>&1 &
    local app=$!
    started_pids+=($app)
    if ! wait_for_active_window "$app"; then
        check "$wm at $factor: the window opens and becomes active" false
        return
    fi
    measure_window "$window"
    local place
    place=$(expected_place)
    wait_until 5 prints "$place" outer_place || true
    measure_window "$window"
    check "$wm at $factor: the client area is $client (is ${client_width}x$client_height)" \
        test "${client_width}x$client_height" = "$client"
    # xfwm4 maximises a window as large as the screen when it maps it, and takes no window that
    # cannot be resized out of that state: there it keeps the window at a place of its own.
    if [[ $wm == xfwm4 && $factor == 2 ]]; then
        skip "$wm at $factor: the outer rectangle stands at $place, and as it was after requests" \
            "xfwm4 keeps the window maximised"
        close_and_check "$app"
        return
    fi
    check "$wm at $factor: the outer rectangle stands at $place (is $outer_x,$outer_y)" \
        test "$outer_x,$outer_y" = "$place"
    check "$wm at $factor: the window is neither full-screen nor maximised" not_enlarged
    local frame frame_place
    frame=$(frame_of "$window")
    frame_place=$(xwininfo -id "$frame" | awk '/Absolute upper-left/ { place = place sep $4; sep = "," }
        END { print place }')
    local mapped_check="$wm at $factor: the frame is mapped at $frame_place and stays ($(frame_places "$frame" | tr '\n' ' '))"
    case $wm in
    # fluxbox maps its frame taller than it leaves it, and without its border, by itself: the
    # client area stays put.
    fluxbox) skip "$mapped_check" "fluxbox moves its own frame's edges after mapping" ;;
    # KWin tells the frame only once the window is mapped, and places its frame at 0, 0 first.
    kwin_x11) skip "$mapped_check" "KWin does not answer _NET_REQUEST_FRAME_EXTENTS" ;;
    *) check "$mapped_check" mapped_in_place "$frame" "$frame_place" ;;
    esac

    local before
    before=$(geometry)
    request_leaves_it "$before" fullscreen
    request_leaves_it "$before" maximized_vert,maximized_horz

    close_and_check "$app"
}

# close_and_check PID: closes $window through the window manager and checks that PID ends with
# exit code 0.
close_and_check() {
    wmctrl -i -c "$window"
    await_exit "$1" 10 || true
    check "$wm at $factor: the window manager's close ends the program with exit code 0 (was $exit_code)" \
        test "$exit_code" = 0
}

opens_in_place 1 562x484
opens_in_place 1.5 843x726
opens_in_place 2 1124x968
report
