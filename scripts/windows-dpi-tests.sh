#!/usr/bin/env bash
# Runs the Windows window tests that check a window at the screen's own
# density (their names hold "Density"), and the main window's keys and
# the names screen readers hear, in a Wine session started at each DPI of
# display scaling 125, 150 and 200 %, then puts the screen back to 96 dpi
# in a new session. Wine keeps the DPI a session started with, so
# each DPI needs a session of its own; the tests at 96 dpi run in the
# ordinary test run.
#
#   scripts/windows-dpi-tests.sh WINDOWS_UI_TESTS.exe [DPI ...]
#
# Runs inside scripts/with-wine-display.sh (ctest --preset win64 does):
# it stops and starts that Wine session's server, so nothing else may run
# under Wine meanwhile.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -ge 1 ] || { echo "usage: $0 WINDOWS_UI_TESTS.exe [DPI ...]" >&2; exit 2; }
tests=$1
shift
dpis=("$@")
[ ${#dpis[@]} -gt 0 ] || dpis=(120 144 192)
[ -n "${DISPLAY:-}" ] || { echo "no display: run inside scripts/with-wine-display.sh" >&2; exit 2; }

# shellcheck source=wine-dpi-session.sh
. "$here/scripts/wine-dpi-session.sh"
trap 'wine_dpi_session 96' EXIT

status=0
for dpi in "${dpis[@]}"; do
  echo "== at $dpi dpi"
  wine_dpi_session "$dpi" || { echo "could not set the screen's DPI to $dpi" >&2; exit 1; }
  "$here/scripts/wine-run" "$tests" --gtest_filter='*Density*:MainDialogKeys.*:MainDialogNames.*:OptionsDialogTest.ScreenReaders*' --gtest_brief=1 || status=1
done
exit $status
