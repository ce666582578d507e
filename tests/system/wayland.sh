#!/usr/bin/env bash
# On Wayland, under weston, whose windows take Qt's own title bar: the window carries no maximise
# button hint and a fixed size, and the maximise that Qt's title bar offers all the same leaves it
# as it is. Runs those cases of the window suite there. Usage: wayland.sh TST_WINDOW
set -euo pipefail
suite=$1
source "$(dirname "$0")/xsession.sh"

runtime=$(mktemp -d)
chmod 700 "$runtime"
stop_weston() {
    stop_started
    rm -rf "$runtime"
}
trap stop_weston EXIT
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=tavolen-test QT_QPA_PLATFORM=wayland
weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --width=1280 \
    --height=800 --idle-time=0 >/dev/null 2>&1 &
started_pids+=($!)
wait_until 10 test -S "$runtime/$WAYLAND_DISPLAY"
"$suite" windowIsFixedWithoutMaximiseBox maximisingLeavesTheWindowAsItIs
