#!/usr/bin/env bash
# The program writes nothing: a session under strace (start, browse, hide, draw, close) opens no
# file for writing and creates, renames or removes nothing. The one exception is Qt's own: with
# XDG_RUNTIME_DIR unset, as here, Qt makes the fallback runtime folder /tmp/runtime-USER while it
# chooses the display platform, and leaves it empty. Usage: no-writes.sh PROGRAM WORK_DIR
set -euo pipefail
program=$1
work=$2
mkdir -p "$work"
trace=$work/strace.log
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/checks.sh"
start_x_session

runtime_fallback=/tmp/runtime-$(id -un)
rm -rf "$runtime_fallback"
env -u XDG_RUNTIME_DIR strace -f -qq -o "$trace" -e trace=open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir,link,linkat,symlink,symlinkat,truncate,chmod,fchmodat,chown,fchownat \
    "$program" >/dev/null 2>&1 &
tracer=$!
started_pids+=($tracer)
wait_until 20 pgrep -P "$tracer" >/dev/null
app=$(pgrep -P "$tracer")
wait_for_active_window "$app"
xdotool key End
click_control RadHide
click_control Image1
click_control BtnClose
await_exit "$tracer" 60

# Calls that write: an open for writing or creating, and every call that makes, moves or
# removes a name. The path is the call's first quoted argument.
allowed="^(/dev/null|$runtime_fallback)$"
writes=$(grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|(creat|mkdir|mkdirat|rename|renameat2?|unlink|unlinkat|rmdir|link|linkat|symlink|symlinkat|truncate|chmod|fchmodat|chown|fchownat)\(' "$trace" |
    grep -v ' = -1 ' | grep -oE '"[^"]*"' | head -c 100000 | tr -d '"' | grep -vE "$allowed" || true)

check "exit code 0 (was $exit_code)" test "$exit_code" = 0
check "nothing written${writes:+: $writes}" test -z "$writes"
check "the runtime folder left empty" test -z "$(ls -A "$runtime_fallback" 2>/dev/null)"
check "the trace saw the program open its files" grep -qE 'openat\(' "$trace"
report
