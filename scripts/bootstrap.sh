#!/usr/bin/env bash
# Installs every Debian package that building and testing Ticketeer needs,
# and any further packages named as arguments (scripts that need more than
# the test command does name theirs). Safe to run again: packages already
# present are left as they are.
#
#   scripts/bootstrap.sh [--with-opencv] [PACKAGE ...]
#
# --with-opencv adds OpenCV, which only the benchmark comparing our
# template search with matchTemplate uses (left out by default: the tests
# and CI do not need it).
set -euo pipefail

PACKAGES=(
  # native build, tests and benchmarks
  cmake ninja-build g++ libgtest-dev libgmock-dev googletest libbenchmark-dev
  # the fuzz targets: clang and its libFuzzer runtime
  clang libclang-rt-14-dev
  # picture files
  libstb-dev
  # the CPU and memory a test run of the tool uses (tests/tool/hostile_inputs.sh)
  time
  # the X11 adapter and its tests on a virtual display
  libx11-dev libxtst-dev libxext-dev
  # the Windows build and running it
  g++-mingw-w64-x86-64 wine xvfb
  # driving the real windows under Wine (scripts/windows-e2e.sh,
  # scripts/windows-screenshots.sh): synthesised X input, screen grabs and
  # their conversion to PNG
  xdotool x11-apps imagemagick
  # the Windows installer (makensis), the portable zip, and the checks of
  # the program's resources and icons (wrestool, icotool)
  nsis icoutils zip
  # the glyph and picture generators (not needed by the program itself)
  libfreetype-dev fonts-dejavu-core pkg-config
  # the game as a web page (emscripten and the faces it prints its digits
  # in) and the Linux edition playing it in Chromium
  # (scripts/browser-e2e.sh; x11-utils for xev)
  emscripten fonts-dejavu-extra chromium x11-utils
)

for arg in "$@"; do
  case "$arg" in
    --with-opencv) PACKAGES+=(libopencv-dev) ;;
    -*) echo "bootstrap: unknown option '$arg' (only --with-opencv)" >&2; exit 2 ;;
    *) PACKAGES+=("$arg") ;;
  esac
done

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "bootstrap: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
echo "bootstrap: all packages present"
