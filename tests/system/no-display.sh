#!/usr/bin/env bash
# Started where no display can be opened, the program says so in one line and ends with exit code
# 1: no abort, no core file. Usage: no-display.sh PROGRAM WORK_DIR
set -uo pipefail
program=$(realpath "$1")
work=$2
source "$(dirname "$0")/checks.sh"
mkdir -p "$work"
cd "$work" || exit 1
ulimit -c unlimited

try() { # NAME ENVIRONMENT...
    local name=$1
    shift
    rm -f core core.*
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" >stdout.txt 2>stderr.txt
    local code=$?
    check "$name: exit code 1 (was $code)" test "$code" = 1
    check "$name: one line on standard error" test "$(wc -l <stderr.txt)" = 1
    check "$name: the line names the problem" grep -q '^Tavolen: no display could be opened' stderr.txt
    check "$name: nothing on standard output" test ! -s stdout.txt
    check "$name: no core file" test -z "$(ls core core.* 2>/dev/null)"
}

try "DISPLAY unset" -u DISPLAY
try "DISPLAY naming no server" DISPLAY=:65000
report
