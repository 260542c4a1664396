#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# only those that are missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqt6opengl6-dev qt6-svg-dev
  qt6-tools-dev qt6-l10n-tools
  libgl-dev libglu1-mesa-dev freeglut3-dev libgif-dev libpng-dev libxcb1-dev
  libgl1-mesa-dri fonts-liberation2 qt6-translations-l10n
)
if [ "${1:-}" = "--tests" ] || [ "${1:-}" = "--bench" ]; then
  # The package checks call desktop-file-validate, appstreamcli, xmllint,
  # update-mime-database, dpkg-deb and file.
  packages+=(xvfb xauth libgtest-dev desktop-file-utils appstream libxml2-utils shared-mime-info
             dpkg-dev file)
fi
if [ "${1:-}" = "--tests" ]; then
  # The accessibility test reads the window over a private accessibility bus.
  packages+=(dbus dbus-daemon at-spi2-core python3-pyatspi)
  # The handouts and figures are read back by outside readers: pdftotext and
  # pdfimages; rsvg-convert rasterises the SVG figure.
  packages+=(poppler-utils librsvg2-bin)
fi
if [ "${1:-}" = "--tests" ] || [ "${1:-}" = "--bench" ]; then
  # The test build compiles the benchmarks too (one test builds them).
  packages+=(libbenchmark-dev)
fi
if [ "${1:-}" = "--docs" ]; then
  packages+=(xvfb xauth optipng)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
