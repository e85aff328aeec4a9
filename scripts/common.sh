# What the other scripts share. Sourcing it moves to the project's root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

PROGRAM_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins
  fonts-morisawa-bizud-gothic fonts-liberation2)
TEST_PACKAGES=(libgtest-dev libgmock-dev xvfb xauth xdotool openbox wmctrl imagemagick
  desktop-file-utils librsvg2-bin x11-utils)

# install_missing <Debian package>...
install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    if [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) != installed ]]; then
      missing+=("$package")
    fi
  done
  ((${#missing[@]} > 0)) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure <build folder> [<CMake option>...]
configure() {
  local folder=$1 generator=()
  shift
  # A folder that is already configured keeps its generator.
  [[ -f $folder/CMakeCache.txt ]] || generator=(-G Ninja)
  cmake -S . -B "$folder" "${generator[@]}" --log-level=WARNING "$@"
}
