#!/usr/bin/env bash
# Starts the program under valgrind's memcheck, browses, hides, draws and closes it, and checks
# that memcheck found no error and no definite leak in the program's own code, and that the
# program still ended with exit code 0. Usage: memcheck.sh PROGRAM WORK_DIR
set -euo pipefail
program=$1
work=$2
mkdir -p "$work"
report=$work/memcheck.xml
here=$(dirname "$0")
source "$here/xsession.sh"
start_x_session

valgrind --xml=yes --xml-file="$report" --leak-check=full --show-leak-kinds=definite \
    "$program" >/dev/null 2>&1 &
app=$!
started_pids+=($app)
wait_for_active_window "$app"
# Positions in the window's client area: "Hide items", the flag, then the Close button.
xdotool key End
xdotool mousemove --window "$window" 410 364 click 1
xdotool mousemove --window "$window" 250 330 click 1
xdotool mousemove --window "$window" 360 430 click 1
await_exit "$app" 120

failures=0
if [[ $exit_code == 0 ]]; then echo "PASS exit code 0"; else echo "FAIL exit code $exit_code"; failures=1; fi
if python3 "$here/own_valgrind_errors.py" "$report" "$program"; then
    echo "PASS no error or definite leak in the program's own code"
else
    echo "FAIL memcheck found the errors above"
    failures=$((failures + 1))
fi
echo "$((2 - failures)) passed, $failures failed"
((failures == 0))
