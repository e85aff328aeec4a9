#!/usr/bin/env bash
# Installs the programs as a user would, and starts one from its menu entry, as a desktop would.
# Run it on a display of its own:
#
#   xvfb-run -a -s '-screen 0 1366x768x24' entry_test.sh <cmake> <build folder> quenby|vorkel
set -euo pipefail
cmake=$1 build=$2 program=$3
source "$(dirname "$0")/../support/on_display.sh"
prefix=$scratch/prefix

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/$program.desktop
key() { sed -n "s/^$1=//p" "$entry"; }

echo "The entry is valid, with a main category of the menu, and its icon is where the theme looks."
# The validator fails on errors alone, but says nothing only when it has no warning or hint either.
advice=$(desktop-file-validate "$entry" 2>&1) || true
[[ -z $advice ]] || { echo "$advice" && false; }
rsvg-convert --width 16 --height 16 "$prefix/share/icons/hicolor/scalable/apps/$(key Icon).svg" >/dev/null

echo "The entry's command starts the installed program, in a window of the entry's name and class."
openbox >/dev/null 2>&1 &
eventually wmctrl -m >/dev/null
export PATH=$prefix/bin:$PATH
read -ra command <<<"$(key Exec)"
[[ $(command -v "${command[0]}") == "$prefix/bin/$program" ]]
(cd "$scratch" && exec "${command[@]}") &
pid=$!
shown() { window=$(xdotool search --onlyvisible --name "^$(key Name)\$" | head -1) && [[ -n $window ]]; }
eventually shown
[[ $(xprop -id "$window" WM_CLASS) == *", \"$(key StartupWMClass)\"" ]]

echo "Closing the window ends the program well."
wmctrl -i -c "$window"
wait "$pid"
