#!/usr/bin/env bash
# The Windows exe's window under Wine, read from the screen: its client area of 562 x 484, centred;
# the flag drawn 163 x 96 with the face colour's strip at its right, the participle note in two
# lines, "Hide items" dimming the answer fields, and a click on the flag drawing another verb,
# which changes the counter. Usage: wine-window.sh PROGRAM
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../system/xsession.sh"
source "$here/../system/checks.sh"
start_x_session

"$program" >/dev/null 2>&1 &
app=$!
started_pids+=($app)
wait_for_active_window "$app"
shot=$(mktemp --suffix=.png)
trap 'rm -f "$shot"; stop_started' EXIT

# Wine centres the window by the frame that Windows would give it, whose title bar is a few pixels
# taller than the window manager's: across, the centring is exact; down, it is within the title
# bar's height.
measure_window "$window"
size="${client_width}x$client_height"
title_bar=$((client_y - outer_y))
read -r screen_width screen_height <<<"$(xdpyinfo | grep -oE 'dimensions: +[0-9]+x[0-9]+' | grep -oE '[0-9]+' | tr '\n' ' ')"
off_centre_down=$((client_y - (screen_height - 484) / 2))
check "the client area is 562 x 484 (was $size)" test "$size" = 562x484
check "centred across (client left $client_x)" test "$client_x" = $(((screen_width - 562) / 2))
check "centred down within the title bar (client top $client_y)" test "${off_centre_down#-}" -le "$title_bar"

# Coordinates are the client area's, at 96 pixels per inch.
take_shot() { import -window "$window" "$shot"; }
pixel() { convert "$shot" -format "%[pixel:p{$1,$2}]" info:; }
# region_darkest WIDTHxHEIGHT+X+Y: the darkest grey level (0 to 255) in that part of the window.
region_darkest() { convert "$shot" -crop "$1" -colorspace gray -format '%[fx:round(minima*255)]' info:; }
region_signature() { convert "$shot" -crop "$1" -format '%#' info:; }
black_band_shown() { take_shot && [[ $(pixel 268 306) == "srgb(0,0,0)" ]]; }

# Painting may still be under way when the window turns active.
check "black band" wait_until 5 black_band_shown
face_colour=$(pixel 10 10)
check "red band" test "$(pixel 268 338)" = "srgb(220,0,0)"
check "gold band" test "$(pixel 268 370)" = "srgb(254,206,0)"
check "the flag ends at x 350" test "$(pixel 350 370)" = "srgb(254,206,0)"
check "a strip of the face colour from x 351 to 355" \
    test "$(pixel 351 370) $(pixel 355 306)" = "$face_colour $face_colour"

# The participle note, 100 pixels wide from x 204, y 231: its text in two lines of 16 pixels,
# nothing in a third line under them, above the picture at y 290.
note_lines=100x32+204+231 note_third_line=100x22+204+266
check "the participle note's text in its first two lines" test "$(region_darkest $note_lines)" -lt 64
check "nothing in a third line of the note" test "$(region_darkest $note_third_line)" -ge 192

# The inside of each answer field, clear of its border.
fields=(155x19+378+28 155x19+378+87 155x19+378+147 155x19+378+207)
# Each field's darkest grey level, one a line, darkest first.
fields_darkest() { for field in "${fields[@]}"; do region_darkest "$field"; done | sort -n; }
fields_dimmed() { take_shot && (($(fields_darkest | head -n 1) >= 96)); }
check "the answers are written dark" test "$(fields_darkest | tail -n 1)" -lt 64
click_control RadHide
check "Hide items dims every field" wait_until 5 fields_dimmed

counter=61x16+64+460
take_shot
first_counter=$(region_signature "$counter")
# Two draws in a cycle differ, so at least one shows another row than the first.
counter_changed() { take_shot; [[ $(region_signature "$counter") != "$first_counter" ]]; }
click_control Image1
if ! wait_until 3 counter_changed; then
    click_control Image1
fi
check "a draw changes the counter" wait_until 3 counter_changed
report
