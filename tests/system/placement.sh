#!/usr/bin/env bash
# The window opens with its outer rectangle, frame and title bar included, centred on the desktop,
# with the halves rounded down. Usage: placement.sh PROGRAM
set -euo pipefail
program=$1
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/checks.sh"
start_x_session

"$program" >/dev/null 2>&1 &
app=$!
started_pids+=($app)
wait_for_active_window "$app"

# The client's place and the frame's extents (left, right, top, bottom) give the outer rectangle.
info=$(xwininfo -id "$window")
field() { grep -E "$1" <<<"$info" | grep -oE '[0-9]+$'; }
X=$(field 'Absolute upper-left X') Y=$(field 'Absolute upper-left Y')
WIDTH=$(field 'Width') HEIGHT=$(field 'Height')
read -r left right top bottom <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS | grep -oE '[0-9]+' | tr '\n' ' ')"
outer_x=$((X - left)) outer_y=$((Y - top))
outer_width=$((WIDTH + left + right)) outer_height=$((HEIGHT + top + bottom))
read -r screen_width screen_height <<<"$(xdpyinfo | grep -oE 'dimensions: +[0-9]+x[0-9]+' | grep -oE '[0-9]+' | tr '\n' ' ')"

check "the window has a frame to centre" test "$top" -gt 0
check "the client area is 562 x 484" test "${WIDTH}x$HEIGHT" = 562x484
check "centred across (left $outer_x)" test "$outer_x" = $((screen_width / 2 - outer_width / 2))
check "centred down (top $outer_y)" test "$outer_y" = $((screen_height / 2 - outer_height / 2))
report
