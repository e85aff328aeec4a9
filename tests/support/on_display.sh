# What the tests of real windows share. Sourcing it makes a scratch folder, $scratch, that goes
# with every program started in the background when the test ends.

set -euo pipefail
scratch=$(mktemp -d)
export XDG_RUNTIME_DIR=$scratch QT_QPA_PLATFORM=xcb
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
trap 'echo "failed at line $LINENO: $BASH_COMMAND"' ERR

# eventually <command>...: whether the command succeeds within half a minute.
eventually() {
  for _ in {1..300}; do
    if "$@" 2>/dev/null; then return 0; fi
    sleep 0.1
  done
  return 1
}
