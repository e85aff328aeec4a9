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
scratch=$(mktemp -d)
export XDG_RUNTIME_DIR=$scratch QT_QPA_PLATFORM=xcb
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
trap 'echo "failed at line $LINENO: $BASH_COMMAND"' ERR

eventually() {
  for _ in {1..300}; do
    if "$@" 2>/dev/null; then return 0; fi
    sleep 0.1
  done
  return 1
}

has_focus() { window=$(xdotool getactivewindow) && [[ $(xdotool getwindowname "$window") == "$title" ]]; }

start() {
  "$build/$program" &
  pid=$!
  eventually has_focus
}

# Whether the window shows, pixel for pixel, the picture that a replay ends on.
matches() {
  import -window "$window" -crop 1344x700+0+0 +repage "$scratch/window.png"
  compare -metric AE "$scratch/window.png" "$1" null:
}

shows_page_after() {
  rm -rf "$scratch/frames"
  printf '%b' "$1" | "$build/replay" "$program" --frames "$scratch/frames" >/dev/null
  local frames=("$scratch"/frames/*)
  eventually matches "${frames[-1]}"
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

echo "The page outlasts hiding and resizing."
xdotool windowminimize --sync "$window"
wmctrl -i -a "$window"
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
xdotool windowsize --sync "$window" 600 400
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
shows_page_after '1\n'

echo "Closing the window is no failure."
wmctrl -i -c "$window"
wait "$pid"

echo "Without a display or a Japanese font the program says what to do."
fails_saying() { ! env "$1" "$build/$program" 2>"$scratch/advice" && grep -q "$2" "$scratch/advice"; }
fails_saying DISPLAY= 'set DISPLAY'
echo '<fontconfig><dir>/usr/share/fonts/truetype/liberation2</dir></fontconfig>' >"$scratch/fonts.conf"
fails_saying FONTCONFIG_FILE="$scratch/fonts.conf" fonts-morisawa-bizud-gothic
