#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and makes its demo content with.
# Idempotent; run as root (or with sudo available).
set -euo pipefail
PKGS=(
  build-essential cmake ninja-build g++ clang pkg-config clang-format clang-tidy
  libgtest-dev libgmock-dev libbenchmark-dev
  libpugixml-dev nlohmann-json3-dev libcli11-dev
  libcurl4-openssl-dev libmpg123-dev libsdl2-dev
  libcairo2-dev librsvg2-dev libpango1.0-dev libpng-dev libxml2-dev
  fonts-dejavu-core fonts-comic-neue fonts-quicksand
  espeak-ng lame sox libsox-fmt-mp3
  festival festvox-us-slt-hts
  xvfb xauth x11-utils python3
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
