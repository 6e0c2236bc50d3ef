#!/usr/bin/env bash
# Installs what the build, the programs and the tests need on Debian 12, when it is missing.
set -euo pipefail
packages=(
  build-essential cmake pkg-config libx11-dev
  libsdl2-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-serial python3-pyvisa-py
  xvfb xdotool x11-apps x11-utils imagemagick
  libgtk-3-dev mscompress desktop-file-utils
  clang libclang-rt-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
