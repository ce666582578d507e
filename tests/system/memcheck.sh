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
source "$here/checks.sh"
start_x_session

valgrind --xml=yes --xml-file="$report" --leak-check=full --show-leak-kinds=definite \
    "$program" >/dev/null 2>&1 &
app=$!
started_pids+=($app)
wait_for_active_window "$app"
xdotool key End
click_control RadHide
click_control Image1
click_control BtnClose
await_exit "$app" 120

check "exit code 0 (was $exit_code)" test "$exit_code" = 0
check "no error or definite leak in the program's own code" \
    python3 "$here/own_valgrind_errors.py" "$report" "$program"
report
