#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
set -euo pipefail
packages=(
  cmake ninja-build g++ python3
  qt6-base-dev qt6-base-dev-tools libgl-dev
  g++-mingw-w64-i686 binutils-mingw-w64-i686
  libgtest-dev googletest
  xvfb openbox xdotool x11-utils imagemagick
  dbus-x11 at-spi2-core python3-pyatspi python3-pefile
  fonts-liberation2 fonts-dejavu-core libxcb1-dev
  valgrind heaptrack
  clang libclang-rt-14-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
