#!/usr/bin/env bash
# The Linux edition plays the game's web page in a real Chromium, on a
# virtual X display of its own (no window manager), as a person would set
# it up: the page opened as an app window a little too large and zoomed
# in (to --zoom P percent, one of Chromium's zoom steps, default 125),
# then `ticketeer --autoplay`, which finds the window, resets its zoom,
# sizes it, waits for "Monitoring game..." and presses AutoPlay itself.
# The root window's button presses are recorded (xev): a press there missed
# every window.
#
#   scripts/browser-e2e.sh [--games N] [--minutes M] [--seed S] [--zoom P] [--window app|normal]
#                          [--browser chromium|firefox] [--scale P] [--default-zoom P]
#                          [--bookmarks] [--notice] [--screen WxH] [--shots DIR]
#
# --window normal opens the page in a normal window instead, its tab strip
# and toolbar above the page (the page 860 x 620 again before the zoom).
# The user's own screen: --scale P draws everything at P % (display
# scaling, as Windows sets it for most laptops: 125, 150, 200, ...),
# --default-zoom P is the page zoom the user chose in Chromium's settings
# (where Ctrl+0 leads), --bookmarks shows Chromium's bookmarks bar (a
# normal window), --browser firefox plays in Firefox ESR (a normal window;
# --notice lets its data-sharing bar slide in above the page about a
# minute after the start), --screen the virtual screen's size (1920x1280
# when the scale is above 125 %, else 1280x1024). With any of these the
# page is not zoomed by the script (--zoom 100), and the page's place in
# the window is taken from the readings (the place most of the readings
# nearest in time agree on, so that a bar appearing mid-game moves it)
# instead of from the known bars; the line "page:" gives each place.
#
# Prints ticketeer's lines, a line on its readings and, last, the summary
# every run of the project ends with:
#   readings: total=N judged=N unsettled=N unstated=N searching=N before_only=N wrong_before_only=N
#   summary: games=N gameovers=N clicks=N stray=N outside=N misreads=N dropped=N real=S.SSs monitoring=S.Ss
# monitoring: seconds from ticketeer's start to its "Monitoring game...".
# games: counted by the program; gameovers, clicks (presses the page
# received) and stray (presses that hit nothing) from the page's console;
# outside: presses on the root window; dropped: presses ticketeer dropped
# because the screen had changed since its reading (its "press dropped"
# notes); misreads: readings (ticketeer
# --readings, each stamped with the wall-clock time of its screen copy)
# that differ from the truth the page logged for the frame on screen
# then. A reading is judged only when that truth had held for 300 ms
# before the copy and went on holding 300 ms after it (else: unsettled),
# when the truth states the game (not at a zoom other than 100 %, where it
# is empty: unstated), and when the reading is not discovery placing the
# game at the site's side bar while it looks for a new screen's markers
# (searching). Of the unsettled readings, those whose truth held for the
# 300 ms before the copy and changed only after it (AutoPlay's click
# right after a reading) are compared on that truth too and counted
# apart: before_only, wrong_before_only. Exits 0 when games == gameovers >= N, outside == 0 and
# misreads == 0. ticketeer comes from $TK_BUILD_DIR (default
# build/native).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

games=1 minutes=8 seed=5 zoom="" window=app shots=""
browser=chromium scale=100 default_zoom=100 bookmarks=0 notice=0 geometry=""
usage() {
  echo "usage: $0 [--games N] [--minutes M] [--seed S] [--zoom P] [--window app|normal]" \
    "[--browser chromium|firefox] [--scale P] [--default-zoom P] [--bookmarks] [--notice] [--screen WxH]" \
    "[--shots DIR]" >&2
  exit 2
}
while [ $# -gt 0 ]; do
  case "$1" in
    --games) [ $# -ge 2 ] || usage; games="$2"; shift 2 ;;
    --minutes) [ $# -ge 2 ] || usage; minutes="$2"; shift 2 ;;
    --seed) [ $# -ge 2 ] || usage; seed="$2"; shift 2 ;;
    --zoom) [ $# -ge 2 ] || usage; zoom="$2"; shift 2 ;;
    --window) [ $# -ge 2 ] || usage; window="$2"; shift 2 ;;
    --browser) [ $# -ge 2 ] || usage; browser="$2"; shift 2 ;;
    --scale) [ $# -ge 2 ] || usage; scale="$2"; shift 2 ;;
    --default-zoom) [ $# -ge 2 ] || usage; default_zoom="$2"; shift 2 ;;
    --bookmarks) bookmarks=1; window=normal; shift ;;
    --notice) notice=1; shift ;;
    --screen) [ $# -ge 2 ] || usage; geometry="$2"; shift 2 ;;
    --shots) [ $# -ge 2 ] || usage; shots="$2"; shift 2 ;;
    *) usage ;;
  esac
done
[[ "$window" =~ ^(app|normal)$ && "$games" =~ ^[0-9]+$ && "$games" -ge 1 && "$minutes" =~ ^[0-9]+$ && "$minutes" -ge 1 && "$seed" =~ ^[0-9]+$ ]] ||
  usage
[[ "$browser" =~ ^(chromium|firefox)$ && "$scale" =~ ^[0-9]+$ && "$scale" -ge 50 && "$scale" -le 300 &&
  "$default_zoom" =~ ^[0-9]+$ && "$default_zoom" -ge 25 && "$default_zoom" -le 500 ]] || usage
[ -z "$geometry" ] || [[ "$geometry" =~ ^[0-9]+x[0-9]+$ ]] || usage
[ "$browser" = chromium ] || window=normal
# The setups a user brings: the page's place in the window is not known
# beforehand.
own_screen=0
[ "$browser$scale$default_zoom$bookmarks" = chromium1001000 ] || own_screen=1
if [ -z "$zoom" ]; then
  zoom=125
  [ "$own_screen" = 0 ] || zoom=100
fi
if [ -z "$geometry" ]; then
  geometry=1280x1024
  [ "$scale" -le 125 ] || geometry=1920x1280
fi
# Chromium's zoom steps; Ctrl+plus and Ctrl+minus move one step.
zoom_steps=(25 33 50 67 75 80 90 100 110 125 150 175 200 250 300 400 500)
zoom_presses=""
for i in "${!zoom_steps[@]}"; do
  [ "${zoom_steps[$i]}" = "$zoom" ] && zoom_presses=$((i - 7))
done
[ -n "$zoom_presses" ] || { echo "browser-e2e: --zoom $zoom is not one of Chromium's zoom steps (${zoom_steps[*]})" >&2; usage; }

build="${TK_BUILD_DIR:-$here/build/native}"
ticketeer="$build/ticketeer"
[ -x "$ticketeer" ] || { echo "browser-e2e: no $ticketeer (build the native preset first)" >&2; exit 1; }
browser_package=chromium
[ "$browser" = chromium ] || browser_package=firefox-esr
"$here/scripts/bootstrap.sh" "$browser_package" xvfb xdotool x11-apps x11-utils imagemagick fonts-dejavu-core \
  fonts-dejavu-extra >/dev/null
page="$("$here/scripts/build-web-game.sh" 2>/dev/null | tail -n 1)"
[ -f "$page" ] || { echo "browser-e2e: the page did not build" >&2; exit 1; }

web_display="${TK_WEB_DISPLAY:-:58}"
web_work="$(mktemp -d /tmp/browser-e2e.XXXXXX)"
# shellcheck source=scripts/web-page-lib.sh
. "$here/scripts/web-page-lib.sh"
web_geometry="$geometry" web_browser="$browser" web_scale="$scale" web_default_zoom="$default_zoom"
web_bookmarks="$bookmarks" web_notice="$notice"
xev_pid=""
finish() {
  [ -z "$xev_pid" ] || kill "$xev_pid" 2>/dev/null || true
  if [ -n "$shots" ]; then
    mkdir -p "$shots"
    web_lines >"$shots/console.log" 2>/dev/null || true
    cp "$web_work/ticketeer.log" "$web_work/root-presses.log" "$web_work/readings.jsonl" "$web_work/misreads.log" \
      "$shots/" 2>/dev/null || true
  fi
  web_stop
  rm -rf "$web_work"
}
trap finish EXIT
fail() { echo "browser-e2e: FAIL: $*" >&2; exit 1; }
shot() { [ -z "$shots" ] || { mkdir -p "$shots"; xwd -root -display "$web_display" | convert xwd:- "png:$shots/$1.png"; }; }

# Judges ticketeer's readings (file $1) against the page's console lines
# (file $2), the page's top-left corner at ($3, $4) in the window. Prints
# the readings line and misreads=N; each misread on stderr.
judge_readings() {
  PYTHONDONTWRITEBYTECODE=1 PYTHONPATH="$here/scripts" python3 - "$@" <<'EOF'
import bisect, json, re, sys
from web_truth import moved
from collections import Counter
readings_path, console_path = sys.argv[1], sys.argv[2]
MARGIN = 300  # ms the truth must hold before and after a copy
SITE = (8, 9)

# The truth on screen from each change on: (time, screen name, truth).
changes, screen = [], "?"
for line in open(console_path):
    m = re.match(r"tk (screen|truth) t=(\d+) (?:name=(\S+) )?truth=(.*)$", line.rstrip("\n"))
    if m:
        screen = m.group(3) or screen
        changes.append((int(m.group(2)), screen, json.loads(m.group(4))))
times = [c[0] for c in changes]

# The page's top-left corner in the window: given, or where most of the
# readings nearest in time (made on a settled, stated truth) put the game:
# a bar that appears mid-game moves the page down, and a reading that puts
# the game anywhere else than its neighbours do is a misread.
NEIGHBOURS = 7  # readings on each side
if sys.argv[3] == "auto":
    seen = []  # (time, the place the reading puts the page at)
    for line in open(readings_path):
        read = json.loads(line)
        i = bisect.bisect_right(times, read["t"]) - 1
        if i >= 0 and read["t"] - times[i] >= MARGIN and changes[i][2]["kind"] != 0 and "origin" in read:
            seen.append((read["t"], (read["origin"][0] - changes[i][2]["origin"][0],
                                     read["origin"][1] - changes[i][2]["origin"][1])))
    seen.sort()
    seen_times = [t for t, _ in seen]

    def place_at(t):
        j = bisect.bisect_left(seen_times, t)
        near = seen[max(0, j - NEIGHBOURS):j + NEIGHBOURS + 1]
        return Counter(p for _, p in near).most_common(1)[0][0] if near else (0, 0)

    places = []
    for t, _ in seen:
        here = place_at(t)
        if not places or places[-1] != here:
            places.append(here)
    print("page: " + (" then ".join(f"x={x} y={y}" for x, y in places) or "x=0 y=0"))
else:
    fixed = (int(sys.argv[3]), int(sys.argv[4]))

    def place_at(t):
        return fixed

total = judged = unsettled = unstated = searching = misreads = 0
# AutoPlay clicks soon after most copies, so the truth changes within
# 300 ms after them. A change after the copy cannot be on a screen copied
# before it was made: such readings are also judged on the 300 ms before
# the copy alone, and counted apart (before_only, wrong_before_only).
before_only = wrong_before_only = 0
for line in open(readings_path):
    read = json.loads(line)
    t = read.pop("t")
    total += 1
    i = bisect.bisect_right(times, t) - 1
    if i < 0 or t - times[i] < MARGIN:
        unsettled += 1
        continue
    settled_after = i + 1 == len(times) or times[i + 1] - t >= MARGIN
    _, name, truth = changes[i]
    truth = moved(truth, *place_at(t))
    if truth["kind"] == 0:
        unstated += 1
        continue
    if read["kind"] in SITE and truth["kind"] not in SITE:
        searching += 1
        continue
    wrong = [k for k in truth if k in read and read[k] != truth[k]]
    if settled_after:
        judged += 1
        misreads += bool(wrong)
    else:
        unsettled += 1
        before_only += 1
        wrong_before_only += bool(wrong)
    if wrong:
        print(f"misread{'' if settled_after else ' (settled before only)'} t={t} screen={name} "
              f"fields={','.join(wrong)} read={json.dumps({k: read[k] for k in wrong})} "
              f"truth={json.dumps({k: truth[k] for k in wrong})}", file=sys.stderr)
print(f"readings: total={total} judged={judged} unsettled={unsettled} unstated={unstated} searching={searching} "
      f"before_only={before_only} wrong_before_only={wrong_before_only}")
print(f"misreads={misreads}")
EOF
}

start=$(date +%s.%N)
web_start_display || fail "no display"
# Presses that reach the root window hit no window at all.
DISPLAY="$web_display" xev -root -event button >"$web_work/root-presses.log" 2>&1 &
xev_pid=$!

web_open_page "$page" "seed=$seed" "$window"
web_wait_line 0 '^tk ready' 60 >/dev/null || fail "the page did not start"
web_wait_line 0 '^tk screen ' 30 >/dev/null || fail "the page showed no screen"
browser_class=Chromium
[ "$browser" = chromium ] || browser_class=firefox
win="$(DISPLAY="$web_display" xdotool search --sync --onlyvisible --class "$browser_class" | tail -n 1)"
# A person's browser: a little larger than the page and zoomed in. The
# page's place in the window: (0, 0) in an app window, below the toolbar
# in a normal one.
page_top=0
[ "$window" = normal ] && page_top=$web_toolbar_height
[ "$own_screen" = 0 ] || page_top=auto
if [ "$own_screen" = 0 ]; then
  DISPLAY="$web_display" xdotool windowsize "$win" 860 $((620 + page_top)) windowfocus --sync "$win"
else
  DISPLAY="$web_display" xdotool windowfocus --sync "$win"
fi
zoom_key=ctrl+equal
[ "$zoom_presses" -ge 0 ] || zoom_key=ctrl+minus
for ((i = 0; i < ${zoom_presses#-}; ++i)); do
  DISPLAY="$web_display" xdotool key "$zoom_key"
  sleep 0.2
done
[ "$zoom_presses" = 0 ] || web_wait_line 0 "^tk zoom .* percent=$zoom\$" 10 >/dev/null ||
  fail "the page did not reach $zoom % zoom"
sleep 1
shot 0-before

DISPLAY="$web_display" "$ticketeer" --autoplay --games "$games" --minutes "$minutes" \
  --readings "$web_work/readings.jsonl" >"$web_work/ticketeer.log" 2>&1 &
tk_pid=$!
tk_start=$(date +%s.%N)
# How long ticketeer takes to find the game and bring it to 1:1.
( until grep -q '^status 0: Monitoring game\.\.\.$' "$web_work/ticketeer.log" 2>/dev/null; do
    kill -0 "$tk_pid" 2>/dev/null || exit 0
    sleep 0.2
  done
  awk -v a="$tk_start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }' >"$web_work/monitoring" ) &
( sleep 60; shot 1-play ) &
wait "$tk_pid" || true
shot 2-end
grep -v '^status 1: ' "$web_work/ticketeer.log" | sed 's/^/  ticketeer: /'

counted=$(grep -c '^game [0-9]* counted$' "$web_work/ticketeer.log" || true)
overs=$(web_lines | grep -c '^tk gameover ' || true)
presses=$(web_lines | grep -c '^tk press ' || true)
stray=$(web_lines | grep -c '^tk press .* hit=none ' || true)
outside=$(grep -c '^ButtonPress event' "$web_work/root-presses.log" || true)
web_lines >"$web_work/console.log"
dx=0
[ "$page_top" != auto ] || dx=auto
judge_readings "$web_work/readings.jsonl" "$web_work/console.log" "$dx" "$page_top" >"$web_work/judged" 2>"$web_work/misreads.log" ||
  fail "the readings could not be judged: $(tail -n 1 "$web_work/misreads.log")"
head -n 5 "$web_work/misreads.log" | sed 's/^/  /'
grep -E '^(page|readings): ' "$web_work/judged"
misreads=$(sed -n 's/^misreads=//p' "$web_work/judged")
real=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }')
monitoring=$(cat "$web_work/monitoring" 2>/dev/null || echo -)
dropped=$(grep -c 'press dropped' "$web_work/ticketeer.log" || true)
echo "summary: games=$counted gameovers=$overs clicks=$presses stray=$stray outside=$outside misreads=$misreads dropped=$dropped real=${real}s monitoring=${monitoring}s"

grep -q '^status 0: Monitoring game\.\.\.$' "$web_work/ticketeer.log" || fail "ticketeer never monitored the game"
grep -q '^note: AutoPlay pressed$' "$web_work/ticketeer.log" || fail "ticketeer never pressed AutoPlay"
[ "$outside" = 0 ] || fail "$outside press(es) outside every window"
[ "$counted" = "$overs" ] || fail "ticketeer counted $counted game(s), the page reached $overs game over(s)"
[ "$overs" -ge "$games" ] || fail "only $overs game over(s) in $minutes minutes"
[ "$misreads" = 0 ] || fail "$misreads reading(s) differ from the page's truth (first ones above)"
exit 0
