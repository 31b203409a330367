#!/usr/bin/env bash
# Installs the Debian packages the build, the content build and the tests need, when missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git mold
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev libcli11-dev
  nlohmann-json3-dev libspdlog-dev libfmt-dev libcurl4-openssl-dev libcpp-httplib-dev
  libpng-dev libjpeg62-turbo-dev
  libkissfft-dev libsndfile1-dev libfluidsynth-dev musescore-general-soundfont-small
  librsvg2-dev libcairo2-dev libfreetype-dev espeak-ng libespeak-ng-dev fonts-dejavu-core fonts-noto-color-emoji
  xvfb xauth xdg-utils desktop-file-utils appstream
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO=sudo
  else
    echo "error: these Debian packages are missing and this script is not running as root:" >&2
    echo "  ${missing[*]}" >&2
    echo "Run it as root, or install them with: apt-get install ${missing[*]}" >&2
    exit 1
  fi
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq || true
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
