#!/usr/bin/env bash
# What watching the game costs the Linux edition on a real X server: the
# game's web page in Chromium on a virtual display of its own, and
# `ticketeer` (without AutoPlay) monitoring it for S seconds. Prints
# ticketeer's lines, its resources line (the process's CPU time while it
# monitored, as a share of one core, and the screen copies' count and
# mean wall time), then one copy of an 849 x 601 area through the X11
# adapter as the benchmark measures it.
#
#   scripts/x11-monitor-cost.sh [--seconds S]
#
# Uses the optimised build ($TK_BUILD_DIR, default build/bench: cmake
# --preset bench && cmake --build --preset bench); display :59 unless
# TK_WEB_DISPLAY names another.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

seconds=60
usage() {
  echo "usage: $0 [--seconds S]" >&2
  exit 2
}
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) [ $# -ge 2 ] || usage; seconds="$2"; shift 2 ;;
    *) usage ;;
  esac
done
[[ "$seconds" =~ ^[0-9]+$ ]] && [ "$seconds" -ge 10 ] || { echo "x11-monitor-cost: --seconds must be 10 or more" >&2; usage; }

build="${TK_BUILD_DIR:-$here/build/bench}"
for program in ticketeer ticketeer_bench; do
  [ -x "$build/$program" ] || { echo "x11-monitor-cost: no $build/$program (build the bench preset first)" >&2; exit 1; }
done
"$here/scripts/bootstrap.sh" chromium xvfb xdotool x11-utils fonts-dejavu-core fonts-dejavu-extra >/dev/null
page="$("$here/scripts/build-web-game.sh" 2>/dev/null | tail -n 1)"
[ -f "$page" ] || { echo "x11-monitor-cost: the page did not build" >&2; exit 1; }

web_display="${TK_WEB_DISPLAY:-:59}"
web_work="$(mktemp -d /tmp/x11-monitor-cost.XXXXXX)"
# shellcheck source=scripts/web-page-lib.sh
. "$here/scripts/web-page-lib.sh"
trap 'web_stop; rm -rf "$web_work"' EXIT

web_start_display || exit 1
# A window a little larger than the page, as a person's might be:
# ticketeer sizes it, as it does before it plays.
web_open_page "$page" "seed=5" app 860,620
web_wait_line 0 '^tk ready' 60 >/dev/null || { echo "x11-monitor-cost: the page did not start" >&2; exit 1; }
web_wait_line 0 '^tk screen ' 30 >/dev/null || { echo "x11-monitor-cost: the page showed no screen" >&2; exit 1; }

# ticketeer's minutes: the S seconds of monitoring and a little for
# finding the game first.
minutes="$(awk -v s="$seconds" 'BEGIN { printf "%.2f", (s + 5) / 60 }')"
DISPLAY="$web_display" "$build/ticketeer" --minutes "$minutes" | sed 's/^/ticketeer: /'
DISPLAY="$web_display" "$build/ticketeer_bench" --benchmark_filter=X11 --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true 2>/dev/null | grep -E '^BM_X11'
