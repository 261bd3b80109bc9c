#!/usr/bin/env bash
# The Linux edition plays the game's web page in a real Chromium, on a
# virtual X display of its own (no window manager), as a person would set
# it up: the page opened as an app window a little too large and zoomed
# in, then `ticketeer --autoplay`, which finds the window, resets its zoom,
# sizes it, waits for "Monitoring game..." and presses AutoPlay itself.
# The root window's button presses are recorded (xev): a press there missed
# every window.
#
#   scripts/browser-e2e.sh [--games N] [--minutes M] [--seed S] [--shots DIR]
#
# Prints ticketeer's lines and, last, the summary every run of the project
# ends with:
#   summary: games=N gameovers=N clicks=N stray=N outside=N misreads=- real=S.SSs
# games: counted by the program; gameovers, clicks (presses the page
# received) and stray (presses that hit nothing) from the page's console;
# outside: presses on the root window. Exits 0 when games == gameovers >= N
# and outside == 0. ticketeer comes from $TK_BUILD_DIR (default
# build/native).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

games=1 minutes=8 seed=5 shots=""
usage() { echo "usage: $0 [--games N] [--minutes M] [--seed S] [--shots DIR]" >&2; exit 2; }
while [ $# -gt 0 ]; do
  case "$1" in
    --games) [ $# -ge 2 ] || usage; games="$2"; shift 2 ;;
    --minutes) [ $# -ge 2 ] || usage; minutes="$2"; shift 2 ;;
    --seed) [ $# -ge 2 ] || usage; seed="$2"; shift 2 ;;
    --shots) [ $# -ge 2 ] || usage; shots="$2"; shift 2 ;;
    *) usage ;;
  esac
done
[[ "$games" =~ ^[0-9]+$ && "$games" -ge 1 && "$minutes" =~ ^[0-9]+$ && "$minutes" -ge 1 && "$seed" =~ ^[0-9]+$ ]] ||
  usage

build="${TK_BUILD_DIR:-$here/build/native}"
ticketeer="$build/ticketeer"
[ -x "$ticketeer" ] || { echo "browser-e2e: no $ticketeer (build the native preset first)" >&2; exit 1; }
"$here/scripts/bootstrap.sh" chromium xvfb xdotool x11-apps x11-utils imagemagick fonts-dejavu-core \
  fonts-dejavu-extra >/dev/null
page="$("$here/scripts/build-web-game.sh" 2>/dev/null | tail -n 1)"
[ -f "$page" ] || { echo "browser-e2e: the page did not build" >&2; exit 1; }

web_display="${TK_WEB_DISPLAY:-:58}"
web_work="$(mktemp -d /tmp/browser-e2e.XXXXXX)"
# shellcheck source=scripts/web-page-lib.sh
. "$here/scripts/web-page-lib.sh"
xev_pid=""
finish() {
  [ -z "$xev_pid" ] || kill "$xev_pid" 2>/dev/null || true
  if [ -n "$shots" ]; then
    mkdir -p "$shots"
    web_lines >"$shots/console.log" 2>/dev/null || true
    cp "$web_work/ticketeer.log" "$web_work/root-presses.log" "$shots/" 2>/dev/null || true
  fi
  web_stop
  rm -rf "$web_work"
}
trap finish EXIT
fail() { echo "browser-e2e: FAIL: $*" >&2; exit 1; }
shot() { [ -z "$shots" ] || { mkdir -p "$shots"; xwd -root -display "$web_display" | convert xwd:- "png:$shots/$1.png"; }; }

start=$(date +%s.%N)
web_start_display || fail "no display"
# Presses that reach the root window hit no window at all.
DISPLAY="$web_display" xev -root -event button >"$web_work/root-presses.log" 2>&1 &
xev_pid=$!

web_open_page "$page" "seed=$seed"
web_wait_line 0 '^tk ready' 60 >/dev/null || fail "the page did not start"
web_wait_line 0 '^tk screen ' 30 >/dev/null || fail "the page showed no screen"
win="$(DISPLAY="$web_display" xdotool search --sync --class Chromium | tail -n 1)"
# A person's browser: a little larger than the page and zoomed in.
DISPLAY="$web_display" xdotool windowsize "$win" 860 620 windowfocus --sync "$win" key ctrl+equal
sleep 1
shot 0-before

DISPLAY="$web_display" "$ticketeer" --autoplay --games "$games" --minutes "$minutes" \
  >"$web_work/ticketeer.log" 2>&1 &
tk_pid=$!
( sleep 60; shot 1-play ) &
wait "$tk_pid" || true
shot 2-end
grep -v '^status 1: ' "$web_work/ticketeer.log" | sed 's/^/  ticketeer: /'

counted=$(grep -c '^game [0-9]* counted$' "$web_work/ticketeer.log" || true)
overs=$(web_lines | grep -c '^tk gameover ' || true)
presses=$(web_lines | grep -c '^tk press ' || true)
stray=$(web_lines | grep -c '^tk press .* hit=none ' || true)
outside=$(grep -c '^ButtonPress event' "$web_work/root-presses.log" || true)
zooms=$(web_lines | grep -c '^tk .* zoom=100' || true)
real=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }')
echo "summary: games=$counted gameovers=$overs clicks=$presses stray=$stray outside=$outside misreads=- real=${real}s"

grep -q '^status 0: Monitoring game\.\.\.$' "$web_work/ticketeer.log" || fail "ticketeer never monitored the game"
grep -q '^note: AutoPlay pressed$' "$web_work/ticketeer.log" || fail "ticketeer never pressed AutoPlay"
[ "$outside" = 0 ] || fail "$outside press(es) outside every window"
[ "$counted" = "$overs" ] || fail "ticketeer counted $counted game(s), the page reached $overs game over(s)"
[ "$overs" -ge "$games" ] || fail "only $overs game over(s) in $minutes minutes"
exit 0
