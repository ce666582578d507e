#!/usr/bin/env bash
# Every road that closes the program ends it at once with exit code 0: the Close button, the
# window's close box (the window manager's close), Alt+F4, and Enter on the focused Close button.
# Usage: closing.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/checks.sh"
start_x_session

# close_by ROAD COMMAND...: starts the program, closes it by running COMMAND once its window is
# active ($window), and checks that it ended at once with exit code 0.
close_by() {
    local road=$1
    shift
    "$program" >/dev/null 2>&1 &
    local app=$!
    if ! wait_for_active_window "$app"; then
        check "$road: the window became active" false
        kill "$app" 2>/dev/null || true
        return
    fi
    "$@"
    await_exit "$app" 10 || true
    check "$road ends the program with exit code 0 (was $exit_code)" test "$exit_code" = 0
}

click_close_button() { click_control BtnClose; }
close_box() { wmctrl -i -c "$window"; }
alt_f4() { xdotool key alt+F4; }
more_top_level_windows_than() { (($(top_level_windows) > $1)); }
system_menu_close() {
    # Alt+Space opens the window menu; Close is its last item, one step up from the first.
    local before
    before=$(top_level_windows)
    xdotool key alt+space
    wait_until 5 more_top_level_windows_than "$before"
    xdotool key Up Return
}
enter_on_close() {
    # From the list, Tab reaches "Show items", then Close.
    xdotool key Tab Tab Return
}

close_by "Close button" click_close_button
close_by "close box" close_box
close_by "Alt+F4" alt_f4
close_by "window menu Close" system_menu_close
close_by "Enter on the focused Close button" enter_on_close

report
