#!/usr/bin/env bash
# usage: replay_test.sh <build folder>
set -euo pipefail
replay=$1/replay
frames=$(mktemp -d)
trap 'rm -r "$frames"' EXIT
trap 'echo "failed: $BASH_COMMAND"' ERR

menu=$(printf '9\n' | "$replay" quenby --frames "$frames")
while read -r line; do
  grep -qxF "$line" <<<"$menu" || { echo "missing: $line" && exit 1; }
done <<'END'
{"op":"box","x1":22,"y1":10,"x2":1342,"y2":610,"colour":15,"fill":10,"pen":3}
{"op":"text","x":44,"y":120,"across":3,"down":3,"size":16,"face":"gothic","bold":true,"italic":false,"colour":13,"text":"1"}
{"op":"text","x":528,"y":540,"across":3,"down":3,"size":16,"face":"gothic","bold":true,"italic":false,"colour":13,"text":"9"}
{"op":"polyline","points":[[136,276],[140,264],[148,280],[156,236],[164,236]],"colour":13,"fill":null,"pen":3}
{"op":"line","x1":160,"y1":236,"x2":187,"y2":236,"colour":13,"pen":3}
{"op":"circle","x":1064,"y":656,"radius":4,"from":0,"to":0,"colour":5,"fill":5,"pen":3}
END
[[ $(grep -cxF '{"op":"key"}' <<<"$menu") == 2 ]]
[[ $(ls "$frames" | xargs) == '0001.png 0002.png' ]]

# The problems depend on the sum of the clock's fields alone, and the end of input is no failure.
drill() { printf '6\n8\n   2\n   2\n   2\n' | "$replay" quenby --clock "$1"; }
first=$(drill 10:20:30)
[[ $first == "$(drill 10:30:20)" ]]
[[ $first != "$(drill 10:20:31)" ]]

if "$replay" quenby --clock noon </dev/null 2>/dev/null; then exit 1; fi
