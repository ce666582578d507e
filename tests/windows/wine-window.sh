#!/usr/bin/env bash
# The Windows exe's window under Wine at a density, read from the screen: its client area of
# 562 x 484 scaled; its window rectangle, as Windows keeps it, centred on the desktop; the frames
# of the answer fields, the verb list, the Close button and the bevel, each side at its scaled
# edge; the participle note in two lines; the flag's bands, and at 96 ppi the flag drawn 163 x 96
# with the face colour's strip at its right; "Hide items" dimming the answer fields, and a click
# on the flag drawing another verb, which changes the counter.
# Usage: wine-window.sh IN_PREFIX PROGRAM WINDOW_RECT PPI
#   IN_PREFIX runs a Windows program in a Wine prefix set to PPI; WINDOW_RECT is the probe that
#   prints where Windows keeps a window (window_rect.cpp).
set -euo pipefail
in_prefix=$1 program=$2 window_rect=$3 ppi=$4
scale=$(awk -v ppi="$ppi" 'BEGIN { print ppi / 96 }')
source "$(dirname "$0")/wine-desktop.sh"
start_in_wine "$in_prefix" "$program"

measure_window "$window"
size="${client_width}x$client_height"
check "at $ppi ppi the client area is $(scaled 562 484 | tr ' ' x) (was $size)" \
    test "$size" = "$(scaled 562 484 | tr ' ' x)"

# Windows' own record of the window, which the X server does not see: Wine shows the window
# manager's frame in place of Windows'.
rectangles=$("$in_prefix" "$window_rect" Tavolen | tr -d '\r' || true)
check "Windows tells where it keeps the window" test -n "$rectangles"
rectangle() { grep "^$1 " <<<"$rectangles" | cut -d' ' -f2-; }
centred() { # DESKTOP_START DESKTOP_END LENGTH
    local start=$(($1 + ($2 - $1) / 2 - $3 / 2))
    echo $((start < $1 ? $1 : start))
}
if [[ -n $rectangles ]]; then
    read -r left top right bottom <<<"$(rectangle window)"
    read -r inner_left inner_top inner_right inner_bottom <<<"$(rectangle client)"
    read -r desktop_left desktop_top desktop_right desktop_bottom <<<"$(rectangle desktop)"
    centre_left=$(centred "$desktop_left" "$desktop_right" $((right - left)))
    centre_top=$(centred "$desktop_top" "$desktop_bottom" $((bottom - top)))
    check "the window rectangle $left,$top to $right,$bottom is centred: at $centre_left,$centre_top" \
        test "$left,$top" = "$centre_left,$centre_top"
    check "the X server shows the client area where Windows has it ($client_x,$client_y)" \
        test "$client_x,$client_y" = "$inner_left,$inner_top"
    echo "frame (left, top, right, bottom): Windows' $((inner_left - left)) $((inner_top - top))" \
        "$((right - inner_right)) $((bottom - inner_bottom)); the window manager's" \
        "$((client_x - outer_x)) $((client_y - outer_y))" \
        "$((outer_width - client_width - client_x + outer_x))" \
        "$((outer_height - client_height - client_y + outer_y))"
fi

black_band_shown() { take_shot && [[ $(pixel 268 306) == "srgb(0,0,0)" ]]; }
# Painting may still be under way when the window turns active.
check "black band" wait_until 5 black_band_shown
check "red band" test "$(pixel 268 338)" = "srgb(220,0,0)"
check "gold band" test "$(pixel 268 370)" = "srgb(254,206,0)"
if [[ $ppi == 96 ]]; then
    face_colour=$(pixel 10 10)
    check "the flag ends at x 350" test "$(pixel 350 370)" = "srgb(254,206,0)"
    check "a strip of the face colour from x 351 to 355" \
        test "$(pixel 351 370) $(pixel 355 306)" = "$face_colour $face_colour"
fi

# Wine's theme draws the answer fields and the Close button in one grey line, and the bevel in
# one line; the list's grey line has a line of the face colour inside it, and the list's right side
# is its scroll bar's.
frame_shown() { python3 "$screen" frame "$shot" "$scale" "$@"; }
for control in EdtMeaning EdtPresent EdtPast EdtParticiple BtnClose Listbox Bevel1; do
    for side in left top right bottom; do
        lines=1
        [[ $control == Listbox ]] && lines=2
        [[ $control == Listbox && $side == right ]] && continue
        check "at $ppi ppi $control's $side side: $lines frame lines at its edge" \
            frame_shown "$control" "$side" "$lines"
    done
done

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
click_control RadHide "$scale"
check "Hide items dims every field" wait_until 5 fields_dimmed

counter=61x16+64+460
take_shot
first_counter=$(region_signature "$counter")
# Two draws in a cycle differ, so at least one shows another row than the first.
counter_changed() { take_shot; [[ $(region_signature "$counter") != "$first_counter" ]]; }
click_control Image1 "$scale"
if ! wait_until 3 counter_changed; then
    click_control Image1 "$scale"
fi
check "a draw changes the counter" wait_until 3 counter_changed
report
