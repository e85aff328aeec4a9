#!/usr/bin/env bash
# Tries a real program in a real window, as a pupil would. Run it on a display of its own:
#
#   xvfb-run -a -s '-screen 0 1366x768x24' window_test.sh <build folder> quenby|vorkel
set -euo pipefail
build=$1 program=$2
case $program in
  quenby) title=Quenby last_item=9 ;;
  vorkel) title=Vorkel last_item=8 ;;
esac
source "$(dirname "$0")/../support/on_display.sh"

has_focus() { window=$(xdotool getactivewindow) && [[ $(xdotool getwindowname "$window") == "$title" ]]; }

# start [<screen's pixel ratio> [<environment>...]]
start() {
  ratio=${1:-1}
  env QT_SCALE_FACTOR="$ratio" "${@:2}" "$build/$program" &
  pid=$!
  eventually has_focus
}

# The page as large as the window allows, centred on whole pixels, and white around it: the
# picture that a replay at that scale ends on. With a pixel ratio, the window's backing store may be
# a pixel wider or higher than the window, since Qt rounds its size in logical pixels.
expected_window() {
  local store scale page
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  read -r store scale page < <(awk -v w="$WIDTH" -v h="$HEIGHT" -v r="$ratio" 'BEGIN {
    w = int(int(w / r + 0.5) * r + 0.5); h = int(int(h / r + 0.5) * r + 0.5)
    s = w / 1344 < h / 700 ? w / 1344 : h / 700
    pw = int(1344 * s + 0.5); ph = int(700 * s + 0.5)
    if (pw > w) pw = w; if (ph > h) ph = h
    printf "%dx%d %.17g +%d+%d\n", w, h, s, (w - pw) / 2, (h - ph) / 2 }')
  rm -rf "$scratch/frames"
  printf '%b' "$1" | "$build/replay" "$program" --frames "$scratch/frames" --scale "$scale" >/dev/null
  local frames=("$scratch"/frames/*)
  convert -size "$store" xc:white "${frames[-1]}" -geometry "$page" -composite \
    -crop "${WIDTH}x$HEIGHT+0+0" +repage "$scratch/expected.png"
}

# Whether the window shows, pixel for pixel, what it should.
matches() {
  import -window "$window" "$scratch/window.png"
  compare -metric AE "$scratch/window.png" "$scratch/expected.png" null:
}

shows_page_after() {
  expected_window "$1"
  eventually matches || { expected_window "$1" && matches; }
}

openbox >/dev/null 2>&1 &
eventually wmctrl -m >/dev/null

echo "The menu shows, and its last item ends the program."
start
shows_page_after ''
xdotool key "$last_item" Return
wait "$pid"

echo "Keys typed ahead and on the keypad arrive in order; a lone modifier is no key."
start
xdotool key --delay 0 7 BackSpace KP_1 KP_Enter Shift_L Control_L
shows_page_after '1\n'

echo "The page outlasts hiding, and fills the window at every size."
xdotool windowminimize --sync "$window"
wmctrl -i -a "$window"
shows_page_after '1\n'
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
xdotool windowsize --sync "$window" 600 400
shows_page_after '1\n'
xdotool windowsize --sync "$window" 1000 300
shows_page_after '1\n'
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
shows_page_after '1\n'

echo "Closing the window is no failure."
wmctrl -i -c "$window"
wait "$pid"

echo "On a denser screen the page is just as large, and as sharp."
start 1.5
shows_page_after ''
wmctrl -i -c "$window"
wait "$pid"

echo "Without a display or a Japanese font the program says what to do."
fails_saying() { ! env "$1" "$build/$program" 2>"$scratch/advice" && grep -q "$2" "$scratch/advice"; }
fails_saying DISPLAY= 'set DISPLAY'
echo '<fontconfig><dir>/usr/share/fonts/truetype/liberation2</dir></fontconfig>' >"$scratch/fonts.conf"
fails_saying FONTCONFIG_FILE="$scratch/fonts.conf" fonts-morisawa-bizud-gothic
