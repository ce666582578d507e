# Sourced by the system tests: a private X server with a window manager and a session bus, started
# by xsession.py, and helpers that wait on states rather than sleeping. Everything started here is
# stopped when the sourcing script exits.

started_pids=()

stop_started() {
    local pid
    for pid in "${started_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    if [[ -n ${xorg_logs:-} ]]; then rm -rf "$xorg_logs"; fi
}
trap stop_started EXIT

# wait_until SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds; fails after SECONDS.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

# prints EXPECTED COMMAND...: whether COMMAND prints EXPECTED. Waiting on a state that a command
# reads takes `wait_until SECONDS prints ...`: a "$(COMMAND)" among wait_until's arguments is
# read once, before the first try.
prints() { [[ $("${@:2}" 2>/dev/null) == "$1" ]]; }

# start_part PART ARGUMENTS...: starts that part of the session (xsession.py tells the parts) and
# takes in what it sets, DISPLAY or DBUS_SESSION_BUS_ADDRESS, once it is ready.
start_part() {
    local ready
    ready=$(mktemp -u)
    python3 "$(dirname "${BASH_SOURCE[0]}")/xsession.py" "$ready" "$@" &
    started_pids+=($!)
    wait_until 30 ready_or_ended "$ready" $!
    # shellcheck source=/dev/null # the assignments that the part wrote
    source "$ready"
    rm -f "$ready"
}

ready_or_ended() { [[ -f $1 ]] || ! is_running "$2"; }

# start_display [SERVER ARGUMENTS...]: an X server on a free display, in DISPLAY; Xvfb at
# 1024 x 768 unless told.
start_display() { start_part display "$@"; }

# start_desktop [WINDOW_MANAGER]: a window manager, openbox unless told which (xsession.py names
# those it can run), and a session bus of its own, as a desktop session has.
start_desktop() {
    start_part window-manager "$@"
    start_session_bus
}

start_session_bus() { start_part session-bus; }

start_x_session() {
    start_display
    start_desktop
}

# start_two_monitor_session: two 1280 x 800 monitors side by side, from Xorg's dummy driver. Qt
# takes each RandR output for a screen; Xvfb cannot serve here, as it stacks its Xinerama screens
# all at 0, 0.
start_two_monitor_session() {
    # Xorg keeps its log, and the previous one beside it, in a folder of the test's own.
    xorg_logs=$(mktemp -d)
    start_display Xorg -config "$(dirname "${BASH_SOURCE[0]}")/two-monitors.conf" -noreset \
        -nolisten tcp -logfile "$xorg_logs/Xorg.log"
    xrandr --output DUMMY0 --mode 1280x800 --pos 0x0
    xrandr --addmode DUMMY1 1280x800
    xrandr --output DUMMY1 --mode 1280x800 --right-of DUMMY0
    start_desktop
}

# The number of windows on the screen's top level, menus included.
top_level_windows() {
    xwininfo -root -children | grep -c '^ *0x'
}

# window_of PID: the visible window of that process, if it has one yet.
window_of() {
    xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1
}

has_window() { [[ -n $(window_of "$1") ]]; }

# control_centre NAME [SCALE]: prints X Y, the middle of the form's control NAME in the window's
# client area, drawn at SCALE (1 unless told).
control_centre() { python3 "$(dirname "${BASH_SOURCE[0]}")/form_control.py" "$@"; }

# click_control NAME [SCALE]: clicks the middle of the form's control NAME in $window.
click_control() {
    local x y
    read -r x y < <(control_centre "$@")
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

is_running() { kill -0 "$1" 2>/dev/null; }

# await_exit PID SECONDS: waits for the process to end and sets exit_code; fails, killing the
# process, if it is still running after SECONDS.
await_exit() {
    if ! wait_until "$2" bash -c "! kill -0 $1 2>/dev/null"; then
        kill "$1" 2>/dev/null || true
        exit_code=timeout
        return 1
    fi
    exit_code=0
    wait "$1" || exit_code=$?
}

# wait_for_active_window PID: waits until the process's window is shown, active and holds the
# keyboard focus, and sets window.
wait_for_active_window() {
    wait_until 20 has_window "$1" || return 1
    window=$(window_of "$1")
    wait_until 10 prints "$window" xdotool getactivewindow &&
        wait_until 10 prints "$window" xdotool getwindowfocus
}

# measure_window WINDOW: sets client_x, client_y, client_width and client_height to the client
# area's place and size on the screen, and outer_x, outer_y, outer_width and outer_height to the
# same of the outer rectangle, the window manager's frame (_NET_FRAME_EXTENTS) included.
measure_window() {
    local info extents left right top bottom
    info=$(xwininfo -id "$1")
    client_x=$(grep 'Absolute upper-left X' <<<"$info" | grep -oE '[-0-9]+$')
    client_y=$(grep 'Absolute upper-left Y' <<<"$info" | grep -oE '[-0-9]+$')
    client_width=$(grep 'Width:' <<<"$info" | grep -oE '[0-9]+$')
    client_height=$(grep 'Height:' <<<"$info" | grep -oE '[0-9]+$')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | grep -oE '[0-9]+' | tr '\n' ' ')
    read -r left right top bottom <<<"${extents:-0 0 0 0}"
    outer_x=$((client_x - left)) outer_y=$((client_y - top))
    outer_width=$((client_width + left + right)) outer_height=$((client_height + top + bottom))
}
