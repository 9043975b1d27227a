#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing the game need; only
# the missing ones, through sudo when not run as root.
set -euo pipefail

packages=(
  g++ make cmake ninja-build pkg-config dpkg-dev
  qt6-base-dev qt6-qpa-plugins libgl-dev
  libsdl2-mixer-dev libmp3lame-dev libmpg123-dev libgif-dev
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  clang libclang-rt-14-dev
  xvfb xdotool imagemagick x11-utils
  fonts-dejavu-core fonts-dejavu-extra
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
