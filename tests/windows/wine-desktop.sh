# Sourced by the Wine desktop tests: the Windows exe started in a Wine prefix on a private X server
# with a window manager, and its window read back from the screen. Coordinates are the client
# area's at 96 pixels per inch; the helpers scale them by $scale (1 unless set) to the screen's.
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../system/xsession.sh"
source "$here/../system/checks.sh"
scale=${scale:-1}
screen=$here/screen.py
shot=$(mktemp --suffix=.ppm)
trap 'rm -f "$shot"; stop_started' EXIT

# start_in_wine IN_PREFIX PROGRAM: starts PROGRAM through IN_PREFIX, which runs a Windows program
# in a Wine prefix, on a screen with room for the window at 200 %, and sets app and window.
start_in_wine() {
    start_display Xvfb -screen 0 2560x1600x24 -nolisten tcp -noreset
    start_desktop
    "$1" "$2" >/dev/null 2>&1 &
    app=$!
    started_pids+=($app)
    wait_for_active_window "$app"
}

take_shot() { import -window "$window" -depth 8 "$shot"; }
# scaled VALUE...: each value at the screen's density, rounded.
scaled() { awk -v s="$scale" 'BEGIN { for (i = 1; i < ARGC; i++) printf "%d%s", ARGV[i] * s + 0.5, (i < ARGC - 1 ? " " : "") }' "$@"; }
# scaled_region WIDTHxHEIGHT+X+Y: the region at the screen's density.
scaled_region() {
    local width height x y
    IFS='x+' read -r width height x y <<<"$1"
    read -r width height x y <<<"$(scaled "$width" "$height" "$x" "$y")"
    echo "${width}x$height+$x+$y"
}
# pixel X Y: the colour at that point, as srgb(R,G,B).
pixel() {
    local x y
    read -r x y <<<"$(scaled "$1" "$2")"
    convert "$shot" -format "%[pixel:p{$x,$y}]" info:
}
# region_darkest REGION: the darkest grey level (0 to 255) in that part of the window.
region_darkest() { convert "$shot" -crop "$(scaled_region "$1")" -colorspace gray -format '%[fx:round(minima*255)]' info:; }
region_signature() { convert "$shot" -crop "$(scaled_region "$1")" -format '%#' info:; }
# commonest REGION, nearest REGION R G B: see screen.py.
commonest() { python3 "$screen" commonest "$shot" "$scale" "$1"; }
nearest() { python3 "$screen" nearest "$shot" "$scale" "$@"; }
